// What a person does with check boxes and radio buttons: clicks options, walks them with the keys, sees them laid
// out in columns at 96 and 144 dpi; and what the controls keep of their options and values.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../../base/dpi_fixture.h"
#include "bridge/context/action_recorder.h"
#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/event_raising.h"
#include "controls/base/property_not_implemented.h"
#include "controls/base/row_loading.h"
#include "controls/base/standard_control.h"
#include "controls/simple/options/check_box.h"
#include "controls/simple/options/check_box_controller.h"
#include "controls/simple/options/check_box_interface.h"
#include "controls/simple/options/radio_button.h"
#include "controls/simple/options/recorded_action.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/check_box_element.h"
#include "draw/images/image_parameters.h"
#include "support/fake_painter.h"
#include "support/fake_picture.h"
#include "support/fake_string_service.h"
#include "support/input.h"
#include "support/memory_bitmap.h"
#include "support/pump.h"
#include "support/screen.h"
#include "windows/window/window_fixture.h"

namespace ox::test {
namespace {

int32_t Value(CObjet& object) {
  CValeur value;
  object.GetProprieteParId(Property::Value, value);
  return nValeurEntier(value);
}

class OptionsTest : public ControlsAtDpi<CChampInterrupteur, testing::Test, Drawing::kLibraryAlone> {
 protected:
  // A check box (type 5) or radio button (type 6) of the window with options, at a rectangle given at 96 dpi.
  template <class T = CChampInterrupteur>
  T& Add(int32_t type, std::vector<const wchar_t*> captions, RECT rect96, int32_t columns = 1) {
    CChampInterrupteur& control = Make(type);
    control.SetNom(L"CB1");
    const CRectangle place = Place(control, rect96);
    control.SetNbOptions(int32_t(captions.size()));
    for (size_t i = 0; i < captions.size(); ++i) control.pclGetOption(int32_t(i))->SetLibelle(captions[i]);
    control.SetNbColonnes(columns);
    GiveDescriptionFont(control, 0);
    Show(control, place, true);
    control.PositionneOptions(true, false);
    Settle();
    return static_cast<T&>(control);
  }

  void Settle() { Repaint(); }

  // Gives the focus to a control; a control given as configured is marked so by its owner for the time of the move.
  void FocusOn(CChampInterrupteur& control, CChampInterrupteur* configured = nullptr) {
    const HWND target = control.hGetHwnd();
    {
      std::optional<ChargementParLigne> configuring;
      if (configured) configuring.emplace(*configured);
      SetFocus(target);
    }
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == target; }));
  }

  // The middle of an option's glyph, on the screen.
  POINT Glyph(CChampInterrupteur& control, int32_t option) {
    const RECT& glyph = control.pclGetOption(option)->GetRectCoche();
    return At(control, (glyph.left + glyph.right) / 2, (glyph.top + glyph.bottom) / 2);
  }
  POINT Outside(CChampInterrupteur& control) { return At(control, control.Geometrie().nLargeurClient + 40, -30); }
  int32_t OptionValue(CChampInterrupteur& control, int32_t number) {
    return int32_t(SendMessageW(control.hGetHwnd(), ox::kMessageOptionValue, WPARAM(number), 0));
  }

  Mouse mouse;
  Keyboard keyboard;
};

// The process-wide caches that the first options drawn fill: the shared glyph strip and the fonts.
class WarmUp : public OptionsTest {};
TEST_F(WarmUp, TheFirstOptionsDrawnFillTheSharedCaches) {
  Open();
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"A", L"B"}, RECT{10, 10, 200, 60});
  Add(ox::kRadioButtonType, {L"C", L"D"}, RECT{10, 70, 200, 120});
  EXPECT_NE(box.hGetBitmapCoche(), nullptr);
}
// The first rich caption measured loads the rich-edit library and makes the hidden window of its editors.
TEST_F(WarmUp, TheFirstRichCaptionMeasuredLoadsTheRichEditor) {
  Open();
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"{\\rtf1 A}"}, RECT{10, 10, 200, 60});
  box.SetDispositionTexte(2);
  EXPECT_GE(box.pclGetOption(0)->nGetLargeurIdeale(), 0);
}

// ---- Layout

class OptionsLayout : public OptionsTest, public testing::WithParamInterface<int> {};

TEST_P(OptionsLayout, SevenOptionsInThreeColumnsFillThreeTwoAndTwo) {
  Open(GetParam());
  CChampInterrupteur& box =
      Add(ox::kCheckBoxType, {L"Red", L"Green", L"Blue", L"Cyan", L"Magenta", L"Yellow", L"Black"},
          RECT{10, 10, 310, 90}, 3);
  std::vector<LONG> lefts;
  for (int32_t i = 0; i < 7; ++i) lefts.push_back(box.pclGetOption(i)->GetRectCoche().left);
  EXPECT_EQ(lefts[0], lefts[1]);
  EXPECT_EQ(lefts[1], lefts[2]);
  EXPECT_EQ(lefts[3], lefts[4]);
  EXPECT_EQ(lefts[5], lefts[6]);
  EXPECT_LT(lefts[2], lefts[3]);
  EXPECT_LT(lefts[4], lefts[5]);
  // Each column starts again at the top, and goes down.
  const auto top = [&](int32_t i) { return box.pclGetOption(i)->GetRectCoche().top; };
  EXPECT_EQ(top(0), top(3));
  EXPECT_EQ(top(3), top(5));
  EXPECT_LT(top(0), top(1));
  EXPECT_LT(top(1), top(2));
  EXPECT_EQ(top(1), top(4));
  // The glyph takes the control's scale, and every option's name says its number.
  const RECT& glyph = box.pclGetOption(0)->GetRectCoche();
  EXPECT_EQ(glyph.right - glyph.left, MulDiv(13, GetParam(), 96));
  // The glyphs come from the strip whose cells are nearest their size: 13 pixels at 96 dpi, 20 at 144.
  BITMAP strip{};
  ASSERT_TRUE(GetObjectW(box.hGetBitmapCoche(), sizeof strip, &strip));
  EXPECT_EQ(strip.bmWidth, 12 * (GetParam() == 144 ? 20 : 13));
  EXPECT_STREQ(box.pclGetOption(2)->CObjet::pszGetNom(), L"CB1[3]");
  box.SetEtatCoche(0, ox::kOptionChecked);
  box.SetEtatOption(4, ox::kOptionGreyed);
  Settle();
  ox::test::SaveWindowSheet(window->hGetHwnd(), (L"options_" + std::to_wstring(GetParam())).c_str());
}

TEST_P(OptionsLayout, AHiddenOptionTakesNoPlace) {
  Open(GetParam());
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"A", L"B", L"C", L"D"}, RECT{10, 10, 300, 90}, 2);
  const auto left = [&](int32_t i) { return box.pclGetOption(i)->GetRectCoche().left; };
  EXPECT_NE(left(2), left(0));
  CValeur hidden;
  hidden.SetType1(0);
  box.pclGetOption(1)->SetProprieteParId(Property::Visible, hidden);
  // Three placed options in two columns: the third one closes up into the first column.
  EXPECT_EQ(left(2), left(0));
  EXPECT_NE(left(3), left(0));
}

// Options with a second text take the general layout. With content-sized columns the spare width goes between the
// columns, so the last column ends at the control's right edge; in a control too narrow for them the columns are
// narrowed in proportion and each starts where the one before ends, all inside the control.
TEST_P(OptionsLayout, ContentSizedColumnsShareTheSpareWidthOrShrinkInProportion) {
  Open(GetParam());
  for (const LONG width : {420, 120}) {
    SCOPED_TRACE(width);
    CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"Short", L"A much longer caption", L"Mid caption", L"Tiny"},
                                  RECT{10, 10, 10 + width, 110}, 2);
    box.pclGetOption(0)->SetSecondaire(L"second");
    box.PositionneOptions(true, false);
    const auto rect = [&](int32_t i) { return box.pclGetOption(i)->GetRectOption(); };
    const LONG client = box.Geometrie().nLargeurClient;
    // Two to a column, each column starting at the top.
    EXPECT_EQ(rect(0).left, rect(1).left);
    EXPECT_EQ(rect(2).left, rect(3).left);
    EXPECT_EQ(rect(2).top, rect(0).top);
    const LONG firstRight = std::max(rect(0).right, rect(1).right);
    const LONG lastRight = std::max(rect(2).right, rect(3).right);
    if (width > 200) {
      EXPECT_GT(rect(2).left, firstRight) << "a gap between the columns";
      EXPECT_NEAR(lastRight, client, 1) << "the gap takes all the spare width";
    } else {
      EXPECT_EQ(rect(2).left, firstRight) << "the second column starts at the first one's right edge";
      EXPECT_LE(lastRight, client);
      EXPECT_LT(rect(1).right - rect(1).left, MulDiv(width, GetParam(), 96)) << "narrowed";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dpi, OptionsLayout, testing::Values(96, 144));

TEST_F(OptionsTest, WritesLayOutOrRepaintOnlyWhenTheyChangeSomething) {
  Open();
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"A", L"B", L"C", L"D"}, RECT{10, 10, 300, 90}, 2);
  COptionInterrupteur& option = *box.pclGetOption(1);
  const auto left = [&](int32_t i) { return box.pclGetOption(i)->GetRectCoche().left; };
  const auto write = [&](CObjet& object, Property property, CValeur value) {
    Settle();
    ValidateRect(box.hGetHwnd(), nullptr);
    object.SetProprieteParId(property, value);
    RECT update{};
    GetUpdateRect(box.hGetHwnd(), &update, FALSE);
    return update;
  };
  // A column count that the options cannot fill changes nothing; one that they can lays them out again.
  write(box, Property::ColumnCount, CValeur(4));
  EXPECT_NE(left(2), left(0));
  write(box, Property::ColumnCount, CValeur(1));
  EXPECT_EQ(left(2), left(0));
  // The option's check state repaints its own rectangle, a value that does not convert nothing; a colour repaints
  // the whole control.
  const RECT checked = write(option, Property::Value, CValeur(1));
  EXPECT_TRUE(EqualRect(&checked, &option.GetRectOption()));
  const RECT refused = write(option, Property::Value, CValeur(L"maybe"));
  EXPECT_TRUE(IsRectEmpty(&refused));
  const RECT colour = write(option, Property::TextColour, CValeur(int32_t(RGB(200, 0, 0))));
  EXPECT_EQ(colour.right - colour.left, box.Geometrie().nLargeurClient);
  // A longer caption lays the options out again around it.
  const LONG before = option.GetRectLibelle().right;
  write(option, Property::Caption, CValeur(L"A much longer caption"));
  EXPECT_GT(option.GetRectLibelle().right, before);
}

TEST_F(OptionsTest, AnOptionsStateChangeRepaintsAsItDeclaresOnlyWhenItsLookChanges) {
  Open();
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"A", L"B"}, RECT{10, 10, 300, 60});
  COptionInterrupteur& option = *box.pclGetOption(1);
  const auto change = [&](const ox::OptionStateChange& changement, bool& bChange) {
    Settle();
    ValidateRect(box.hGetHwnd(), nullptr);
    bChange = option.MetAJourEtat(changement);
    RECT update{};
    GetUpdateRect(box.hGetHwnd(), &update, FALSE);
    return !IsRectEmpty(&update);
  };
  bool bChange = false;
  // Pressed and held: the look changes and the option repaints.
  EXPECT_TRUE(change({.enfonce = true, .bRetient = true, .nRedessin = ox::kRedrawOptionPress}, bChange));
  EXPECT_TRUE(bChange);
  EXPECT_TRUE(option.bEnfonce());
  // The same again changes nothing and repaints nothing, unless the change asks for it in any case.
  EXPECT_FALSE(change({.nRedessin = ox::kRedrawOptionPress}, bChange));
  EXPECT_FALSE(bChange);
  EXPECT_TRUE(change({.nRedessin = ox::kRedrawOptionPress, .bToujours = true}, bChange));
  // A look shown without being held leaves the held flag, and a change that declares no repaint makes none.
  EXPECT_FALSE(change({.bSurvol = true, .enfonce = false}, bChange));
  EXPECT_TRUE(bChange);
  EXPECT_TRUE(option.bEnfonce());
  EXPECT_EQ(option.nGetEtatDessinCourant(), ox::kDrawUncheckedHot);
}

// A framed option whose look changes becomes the one the glyph animation plays for when it is pressed while
// unchecked or in the third state, or hot and not pressed; any other change stops the animation.
TEST_F(OptionsTest, TheGlyphAnimationFollowsTheOptionWhoseLookChanges) {
  Open();
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"A", L"B"}, RECT{10, 10, 300, 60});
  ASSERT_TRUE(box.bAnimationCochePermise());
  box.SetStyleCadre1(1);
  struct Case {
    int32_t value;
    ox::OptionStateChange change;
    int32_t animating;
  };
  const Case cases[] = {
      {ox::kOptionUnchecked, {.bSurvol = true, .enfonce = false}, 1},
      {ox::kOptionUnchecked, {.enfonce = true}, 1},
      {ox::kOptionChecked, {.enfonce = true}, ox::kNoOption},
      {ox::kOptionChecked, {.bSurvol = true, .enfonce = false}, 1},
      {ox::kOptionThirdState, {.enfonce = true}, 1},
  };
  COptionInterrupteur& option = *box.pclGetOption(1);
  for (const Case& c : cases) {
    option.SetValeur(c.value);
    option.MetAJourEtat({.enfonce = false});
    box.DemarreAnimationCoche(0);
    option.MetAJourEtat(c.change);
    EXPECT_EQ(box.nGetOptionAnimee(), c.animating) << c.value << (c.change.bSurvol ? " hot" : "");
  }
  // A greyed option never animates.
  option.SetEtatBrut(ox::kOptionGreyed);
  box.DemarreAnimationCoche(0);
  option.MetAJourEtat({.enfonce = true});
  EXPECT_EQ(box.nGetOptionAnimee(), ox::kNoOption);
}

// A toggle puts the option's own animated image back before its first run, whichever state it last played for;
// its neighbours' images keep theirs.
TEST_F(OptionsTest, AToggleSetsTheOptionsOwnImageAnimationBack) {
  Open();
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"A", L"B"}, RECT{10, 10, 300, 60});
  box.SetCocheOptionEntiere(true);
  for (int32_t i = 0; i < 2; ++i) box.pclGetOption(i)->ImageAnimee().SetEtatPrecedent(ox::kAnimationHover);
  box.BasculeOption(1);
  EXPECT_EQ(box.pclGetOption(1)->ImageAnimee().nGetEtatPrecedent(), 0);
  EXPECT_EQ(box.pclGetOption(0)->ImageAnimee().nGetEtatPrecedent(), ox::kAnimationHover);
  // No option's image owns a timer that was never started: the tick is left to the common handling.
  EXPECT_FALSE(box.bMinuterieAnimationCoche(0x4242));
  // Every option's image goes back to its first frame, with no state drawn.
  box.ReinitialiseImagesOptions();
  EXPECT_EQ(box.pclGetOption(0)->ImageAnimee().nGetEtatPrecedent(), ox::kAnimationNone);
}

TEST_F(OptionsTest, ColumnSearchesFindTheOptionBesideOnTheSameRow) {
  Open();
  CChampInterrupteur& box =
      Add(ox::kCheckBoxType, {L"1", L"2", L"3", L"4", L"5", L"6", L"7"}, RECT{10, 10, 310, 90}, 3);
  // Seven options in three columns stand three, two and two to a column: Right and Left find the option on the
  // same row of the next or previous column, where the layout placed it.
  struct Case {
    int32_t from, right, left;
  } const cases[] = {{0, 3, -1}, {1, 4, -1}, {2, -1, -1}, {3, 5, 0}, {4, 6, 1}, {5, -1, 3}, {6, -1, 4}};
  const auto rect = [&](int32_t i) { return box.pclGetOption(i)->GetRectOption(); };
  for (const Case& c : cases) {
    EXPECT_EQ(box.nOptionColonneSuivante(c.from), c.right) << "option " << c.from + 1;
    EXPECT_EQ(box.nOptionColonnePrecedente(c.from), c.left) << "option " << c.from + 1;
    for (const int32_t beside : {c.right, c.left}) {
      if (beside < 0) continue;
      EXPECT_EQ(rect(beside).top, rect(c.from).top) << "options " << c.from + 1 << " and " << beside + 1;
      EXPECT_NE(rect(beside).left, rect(c.from).left) << "options " << c.from + 1 << " and " << beside + 1;
    }
  }
  // Stale indexes find nothing.
  EXPECT_EQ(box.nOptionColonnePrecedente(40), -1);
  EXPECT_EQ(box.nOptionSuivante(-5), 0);
  EXPECT_EQ(box.nOptionPrecedente(40), 6);
}

// ---- Mouse and keys

class OptionsInput : public OptionsTest, public testing::WithParamInterface<int> {};

TEST_P(OptionsInput, EachClickTogglesOnceAndRaisesOneChange) {
  Open(GetParam());
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"Send a copy", L"Keep"}, RECT{10, 10, 200, 60});
  mouse.Click(Glyph(box, 0));
  ASSERT_TRUE(PumpUntil([&] { return recorder.Count(ox::kEventOptionChanged) == 1; }));
  EXPECT_EQ(Value(box), 1);
  mouse.Click(Glyph(box, 1));
  ASSERT_TRUE(PumpUntil([&] { return recorder.Count(ox::kEventOptionChanged) == 2; }));
  EXPECT_EQ(OptionValue(box, 2), 1);
  mouse.Click(Glyph(box, 0));
  ASSERT_TRUE(PumpUntil([&] { return recorder.Count(ox::kEventOptionChanged) == 3; }));
  EXPECT_EQ(Value(box), 0);
}

// A control owned by another (a table's cell control, a looper's row) tells its owner of the user's changes.
TEST_P(OptionsInput, AUserChangeReachesTheOwner) {
  Open(GetParam());
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"A", L"B"}, RECT{10, 10, 200, 60});
  struct Owner : CChampStandard {
    int32_t nGetType() const override { return 2; }
    int32_t nGetIdTexteType() const override { return 738; }
    void SousChampModifie(CChamp* changed, int32_t code) override { changes.push_back({changed, code}); }
    std::vector<std::pair<CChamp*, int32_t>> changes;
  };
  const auto release = [](CChamp* control) { control->nLibereReference(); };
  std::unique_ptr<Owner, decltype(release)> owner(new Owner, release);
  box.Hierarchie().pclProprietaire = owner.get();
  EXPECT_TRUE(box.bTraiteCommandeMenu(ox::kCommandCheckAll));
  box.Hierarchie().pclProprietaire = nullptr;
  const std::vector<std::pair<CChamp*, int32_t>> expected{{&box, ox::kEventOptionChanged}};
  EXPECT_EQ(owner->changes, expected);
}

TEST_P(OptionsInput, APressReleasedOnAnotherOptionTogglesNothing) {
  Open(GetParam());
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"A", L"B"}, RECT{10, 10, 200, 60});
  mouse.Press(Glyph(box, 0));
  ASSERT_TRUE(PumpUntil([&] { return box.pclGetOption(0)->bEnfonce(); }));
  mouse.MoveTo(Glyph(box, 1));
  mouse.Release(Glyph(box, 1));
  ASSERT_TRUE(PumpUntil([&] { return !box.pclGetOption(0)->bEnfonce(); }));
  EXPECT_EQ(recorder.Count(ox::kEventOptionChanged), 0);
  EXPECT_EQ(OptionValue(box, 1), 0);
  EXPECT_EQ(OptionValue(box, 2), 0);
}

TEST_P(OptionsInput, APressBesideEveryOptionLeavesNoneCurrent) {
  Open(GetParam());
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"A", L"B"}, RECT{10, 10, 200, 60});
  mouse.Click(Glyph(box, 1));
  ASSERT_TRUE(PumpUntil([&] { return recorder.Count(ox::kEventOptionChanged) == 1; }));
  ASSERT_EQ(box.nGetOptionCourante(), 1);
  // The options start a few pixels in from the control's corner.
  mouse.Click(At(box, 1, 1));
  ASSERT_TRUE(PumpUntil([&] { return box.nGetOptionCourante() == -1; }));
  EXPECT_FALSE(box.pclGetOption(1)->bFocus());
  // With no option current, Space presses nothing and toggles nothing.
  keyboard.Press(VK_SPACE);
  Settle();
  EXPECT_EQ(recorder.Count(ox::kEventOptionChanged), 1);
  EXPECT_EQ(OptionValue(box, 2), 1);
  EXPECT_EQ(OptionValue(box, 1), 0);
}

// What other modules read and set of the options through window messages: the first option's check as a boolean,
// and an option's state, shown flag and value by its number.
TEST_P(OptionsInput, MessagesReadAndSetTheOptionsByNumber) {
  Open(GetParam());
  CChampInterrupteur& empty = Add(ox::kCheckBoxType, {}, RECT{10, 100, 200, 130});
  EXPECT_EQ(SendMessageW(empty.hGetHwnd(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"A", L"B", L"C"}, RECT{10, 10, 200, 90});
  const HWND hWnd = box.hGetHwnd();
  EXPECT_EQ(SendMessageW(hWnd, BM_SETCHECK, BST_CHECKED, 0), 0);
  EXPECT_EQ(OptionValue(box, 1), 1);
  EXPECT_EQ(SendMessageW(hWnd, BM_GETCHECK, 0, 0), BST_CHECKED);
  SendMessageW(hWnd, BM_SETCHECK, BST_UNCHECKED, 0);
  EXPECT_EQ(SendMessageW(hWnd, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  // Set from outside, the check raises no change.
  EXPECT_EQ(recorder.Count(ox::kEventOptionChanged), 0);
  // A three-state option in its third state reads -1 as its value, and as checked.
  box.SetTroisEtats(true);
  box.SetEtatCoche(0, ox::kOptionThirdState);
  EXPECT_EQ(SendMessageW(hWnd, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(OptionValue(box, 1), -1);
  box.SetEtatOption(1, ox::kOptionHidden);
  struct Case {
    UINT message;
    WPARAM number;
    LRESULT answer;
  };
  const Case cases[] = {
      {ox::kMessageOptionState, 2, ox::kOptionHidden},
      {ox::kMessageOptionState, 3, ox::kOptionActive},
      {ox::kMessageOptionState, 9, 1},
      {ox::kMessageOptionShown, 1, 1},
      {ox::kMessageOptionShown, 2, 0},
      {ox::kMessageOptionShown, 0, 0},
      {ox::kMessageOptionValue, 3, 0},
      {ox::kMessageOptionValue, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.message << " " << c.number);
    EXPECT_EQ(SendMessageW(hWnd, c.message, c.number, 0), c.answer);
  }
}

TEST_P(OptionsInput, ArrowsSkipGreyedOptionsAndSpaceTogglesTheCurrentOne) {
  Open(GetParam());
  CChampInterrupteur& box =
      Add(ox::kCheckBoxType, {L"1", L"2", L"3", L"4", L"5", L"6", L"7"}, RECT{10, 10, 310, 90}, 3);
  box.SetEtatOption(3, ox::kOptionGreyed);
  box.SetEtatOption(1, ox::kOptionGreyed);
  mouse.Click(Glyph(box, 0));
  ASSERT_TRUE(PumpUntil([&] { return recorder.Count(ox::kEventOptionChanged) == 1; }));
  ASSERT_TRUE(PumpUntil([&] { return box.bAFocus(); }));
  // The columns hold 1-3, 4-5 and 6-7. Right goes along the row, past the greyed fourth option; Up and Down go
  // to the previous or next selectable option.
  keyboard.Press(VK_RIGHT);
  ASSERT_TRUE(PumpUntil([&] { return box.nGetOptionCourante() == 5; }));
  keyboard.Press(VK_UP);
  ASSERT_TRUE(PumpUntil([&] { return box.nGetOptionCourante() == 4; }));
  keyboard.Press(VK_RIGHT);
  ASSERT_TRUE(PumpUntil([&] { return box.nGetOptionCourante() == 6; }));
  keyboard.Press(VK_LEFT);
  ASSERT_TRUE(PumpUntil([&] { return box.nGetOptionCourante() == 4; }));
  keyboard.Press(VK_UP);
  ASSERT_TRUE(PumpUntil([&] { return box.nGetOptionCourante() == 2; }));
  keyboard.Press(VK_UP);
  ASSERT_TRUE(PumpUntil([&] { return box.nGetOptionCourante() == 0; }));
  keyboard.Press(VK_DOWN);
  ASSERT_TRUE(PumpUntil([&] { return box.nGetOptionCourante() == 2; }));
  keyboard.Press(VK_SPACE);
  ASSERT_TRUE(PumpUntil([&] { return recorder.Count(ox::kEventOptionChanged) == 2; }));
  EXPECT_EQ(OptionValue(box, 3), 1);
  EXPECT_EQ(OptionValue(box, 4), 0);
  EXPECT_EQ(SendMessageW(box.hGetHwnd(), ox::kMessageOptionState, 4, 0), ox::kOptionGreyed);
}

TEST_P(OptionsInput, AControlMadeInactiveWhilePressedLetsTheMouseGo) {
  Open(GetParam());
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"A", L"B"}, RECT{10, 10, 200, 60});
  mouse.Press(Glyph(box, 0));
  ASSERT_TRUE(PumpUntil([&] { return GetCapture() == box.hGetHwnd(); }));
  box.SetEtat(ox::kStateGreyed);
  EXPECT_NE(GetCapture(), box.hGetHwnd());
  EXPECT_FALSE(box.pclGetOption(0)->bEnfonce());
  mouse.Release(Glyph(box, 0));
  PumpPending();
  EXPECT_EQ(recorder.Count(ox::kEventOptionChanged), 0);
}

TEST_P(OptionsInput, ARadioButtonSelectsTheClickedOptionAndTheArrowsMoveTheSelection) {
  Open(GetParam());
  auto& radio = Add<CChampSelecteur>(ox::kRadioButtonType, {L"Small", L"Medium", L"Large"}, RECT{10, 10, 200, 80});
  EXPECT_EQ(Value(radio), 1);
  mouse.Click(Glyph(radio, 2));
  ASSERT_TRUE(PumpUntil([&] { return Value(radio) == 3; }));
  EXPECT_EQ(recorder.Count(ox::kEventOptionChanged), 1);
  EXPECT_EQ(radio.nGetOptionCochee(), 2);
  keyboard.Press(VK_UP);
  ASSERT_TRUE(PumpUntil([&] { return Value(radio) == 2; }));
  EXPECT_EQ(recorder.Count(ox::kEventOptionChanged), 2);
  // A press on one option released over another keeps the selection.
  mouse.Press(Glyph(radio, 0));
  mouse.MoveTo(Glyph(radio, 2));
  mouse.Release(Glyph(radio, 2));
  PumpUntil([&] { return GetCapture() == nullptr; });
  PumpPending();
  EXPECT_EQ(Value(radio), 2);
  EXPECT_EQ(radio.nGetOptionCochee(), 1);
}

// While an owner (a table's column, a looper's row) configures a check box, the focus that comes or goes leaves
// its options as they were: no option becomes current and the current one keeps its focus mark.
TEST_P(OptionsInput, WhileItsOwnerConfiguresACheckBoxTheFocusLeavesItsOptionsAlone) {
  Open(GetParam());
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"A", L"B", L"C"}, RECT{10, 10, 200, 80});
  CChampInterrupteur& other = Add(ox::kCheckBoxType, {L"D"}, RECT{10, 90, 200, 120});
  // A press beside every option leaves none current.
  mouse.Click(At(box, 1, 1));
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == box.hGetHwnd(); }));
  ASSERT_EQ(box.nGetOptionCourante(), -1);
  FocusOn(other);
  FocusOn(box, &box);
  EXPECT_EQ(box.nGetOptionCourante(), -1) << "focus gained while configured";
  FocusOn(other);
  FocusOn(box);
  EXPECT_EQ(box.nGetOptionCourante(), 0) << "focus gained";
  keyboard.Press(VK_DOWN);
  ASSERT_TRUE(PumpUntil([&] { return box.nGetOptionCourante() == 1; }));
  FocusOn(other, &box);
  EXPECT_TRUE(box.pclGetOption(1)->bFocus()) << "focus lost while configured";
  FocusOn(box);
  FocusOn(other);
  EXPECT_FALSE(box.pclGetOption(1)->bFocus()) << "focus lost";
  EXPECT_EQ(recorder.Count(ox::kEventOptionChanged), 0);
}

// While an owner configures a radio button, a value written is shown at once and does nothing else: 0 stands for
// the first option, the focus mark stays where it was, and the focus that comes leaves the options alone.
TEST_P(OptionsInput, WhileItsOwnerConfiguresARadioButtonAValueIsShownAndNothingElse) {
  Open(GetParam());
  auto& radio = Add<CChampSelecteur>(ox::kRadioButtonType, {L"Small", L"Medium", L"Large"}, RECT{10, 10, 200, 80});
  CChampInterrupteur& other = Add(ox::kCheckBoxType, {L"D"}, RECT{10, 90, 200, 120});
  mouse.Click(Glyph(radio, 1));
  ASSERT_TRUE(PumpUntil([&] { return Value(radio) == 2; }));
  ASSERT_TRUE(radio.pclGetOption(1)->bFocus());
  const auto write = [&](int32_t written, bool configured) {
    CValeur value(written);
    std::optional<ChargementParLigne> configuring;
    if (configured) configuring.emplace(radio);
    radio.SetProprieteParId(Property::Value, value);
  };
  const auto checks = [&] {
    std::vector<int32_t> states;
    for (int32_t i = 0; i < 3; ++i) states.push_back(radio.pclGetOption(i)->nGetValeur());
    return states;
  };
  FocusOn(other);
  ASSERT_FALSE(radio.pclGetOption(1)->bFocus());
  FocusOn(radio, &radio);
  EXPECT_FALSE(radio.pclGetOption(1)->bFocus()) << "focus gained while configured";
  FocusOn(other);
  FocusOn(radio);
  EXPECT_TRUE(radio.pclGetOption(1)->bFocus()) << "focus gained";

  const int32_t on = ox::kOptionChecked, off = ox::kOptionUnchecked;
  write(3, true);
  EXPECT_EQ(Value(radio), 3);
  EXPECT_EQ(checks(), (std::vector<int32_t>{off, off, on}));
  EXPECT_TRUE(radio.pclGetOption(1)->bFocus()) << "the focus mark stays while configured";
  EXPECT_FALSE(radio.pclGetOption(2)->bFocus());
  write(0, true);
  EXPECT_EQ(Value(radio), 1) << "0 selects the first option while configured";
  EXPECT_EQ(checks(), (std::vector<int32_t>{on, off, off}));
  write(0, false);
  EXPECT_EQ(Value(radio), 1);
  write(3, false);
  EXPECT_EQ(checks(), (std::vector<int32_t>{off, off, on}));
  EXPECT_TRUE(radio.pclGetOption(2)->bFocus()) << "a value written to the focused control moves the focus mark";
  EXPECT_EQ(recorder.Count(ox::kEventOptionChanged), 1) << "the user's click alone";
}

// The application's recorder hears of each toggle and each radio selection that the user makes: the control, the
// option and, for a toggle, the option's new state.
TEST_P(OptionsInput, TheActionRecorderHearsOfEachToggleAndSelection) {
  struct Recorder : IEnregistreurActions {
    void EnregistreAction(CActionEnregistree& action) override {
      const auto* toggle = static_cast<const CActionBascule::Donnees*>(action.pGetDonnees());
      // The interface object comes with a reference on its control, which a recorder that keeps it owns.
      if (auto* face = static_cast<CInterfaceChamp*>(action.pclGetInterfaceChamp())) face->Champ().nLibereReference();
      entries.push_back({action.nGetGenre(), nValeurEntier(const_cast<CValeur&>(action.GetValeur())),
                         toggle ? toggle->nNouvelEtat : -1, action.pszGetNomChamp()});
    }
    struct Entry {
      int32_t kind, index, state;
      std::wstring name;
    };
    std::vector<Entry> entries;
  } recorder;
  Open(GetParam());
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"A", L"B"}, RECT{10, 10, 200, 60});
  box.SetTroisEtats(true);
  auto& radio = Add<CChampSelecteur>(ox::kRadioButtonType, {L"Small", L"Large"}, RECT{10, 70, 200, 120});
  gpclContexteApplication = new CContexteApplication();
  gpclContexteApplication->SetEnregistreurActions(&recorder);
  mouse.Click(Glyph(box, 1));
  EXPECT_TRUE(PumpUntil([&] { return recorder.entries.size() == 1; }));
  keyboard.Press(VK_SPACE);
  EXPECT_TRUE(PumpUntil([&] { return recorder.entries.size() == 2; }));
  mouse.Click(Glyph(radio, 1));
  EXPECT_TRUE(PumpUntil([&] { return recorder.entries.size() == 3; }));
  delete gpclContexteApplication;
  gpclContexteApplication = nullptr;
  const auto& e = recorder.entries;
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].kind, ox::kRecordedCheckBoxToggle);
  EXPECT_EQ(e[0].index, 1);
  EXPECT_EQ(e[0].state, ox::kOptionChecked);
  EXPECT_EQ(e[0].name, L"CB1");
  EXPECT_EQ(e[1].index, 1);
  EXPECT_EQ(e[1].state, ox::kOptionThirdState);
  EXPECT_EQ(e[2].kind, ox::kRecordedRadioSelection);
  EXPECT_EQ(e[2].index, 1);
  EXPECT_EQ(e[2].state, -1);
}

TEST_P(OptionsInput, TheAutomaticCommandsCheckAllNoneOrTheOptionUnderTheMenu) {
  Open(GetParam());
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"A", L"B", L"C"}, RECT{10, 10, 200, 80});
  EXPECT_TRUE(box.bAMenuAutomatique());
  EXPECT_TRUE(box.bTraiteCommandeMenu(ox::kCommandCheckAll));
  for (int32_t n = 1; n <= 3; ++n) EXPECT_EQ(OptionValue(box, n), 1) << n;
  EXPECT_TRUE(box.bTraiteCommandeMenu(ox::kCommandUncheckAll));
  for (int32_t n = 1; n <= 3; ++n) EXPECT_EQ(OptionValue(box, n), 0) << n;
  // The menu opened over the second option: "check only" checks it alone.
  const POINT over = Glyph(box, 1);
  box.MemoriseOptionMenu(over);
  EXPECT_EQ(box.nGetOptionMenu(), 1);
  EXPECT_TRUE(box.bTraiteCommandeMenu(ox::kCommandCheckOnly));
  EXPECT_EQ(OptionValue(box, 1), 0);
  EXPECT_EQ(OptionValue(box, 2), 1);
  EXPECT_EQ(recorder.Count(ox::kEventOptionChanged), 3);
  // A radio button has no check-all entries.
  auto& radio = Add<CChampSelecteur>(ox::kRadioButtonType, {L"X", L"Y"}, RECT{10, 90, 200, 140});
  EXPECT_FALSE(radio.bTraiteCommandeMenu(ox::kCommandCheckAll));
}

// The window's reset (and the language's) reaches every control through the common operation: a check box
// unchecks all its options, a radio button selects its first one.
TEST_P(OptionsInput, TheCommonResetUnchecksEveryOptionAndSelectsTheFirstRadioOption) {
  Open(GetParam());
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"A", L"B", L"C"}, RECT{10, 10, 200, 80});
  EXPECT_TRUE(box.bTraiteCommandeMenu(ox::kCommandCheckAll));
  static_cast<CChamp&>(box).ReinitialiseValeur(0);
  for (int32_t n = 1; n <= 3; ++n) EXPECT_EQ(OptionValue(box, n), 0) << n;
  auto& radio = Add<CChampSelecteur>(ox::kRadioButtonType, {L"X", L"Y", L"Z"}, RECT{10, 90, 200, 160});
  CValeur third(3);
  radio.SetProprieteParId(Property::Value, third);
  ASSERT_EQ(Value(radio), 3);
  static_cast<CChamp&>(radio).ReinitialiseValeur(0);
  EXPECT_EQ(Value(radio), 1);
}

INSTANTIATE_TEST_SUITE_P(Dpi, OptionsInput, testing::Values(96, 144));

// ---- Values

TEST_F(OptionsTest, OptionValuesConvertAndRefuseWhatTheyCannotHold) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kCheckBoxType, &object), S_OK);
  auto* box = static_cast<CChampInterrupteur*>(object);
  box->SetNom(L"CB1");
  box->SetNbOptions(2);
  COptionInterrupteur& option = *box->pclGetOption(0);
  struct Case {
    CValeur value;
    int32_t expected;
  };
  const Case cases[] = {{CValeur(L"Oui"), 1}, {CValeur(L"non"), 0}, {CValeur(7), 1}, {CValeur(0), 0}};
  for (const Case& c : cases) {
    CValeur value(c.value);
    option.SetProprieteParId(Property::Value, value);
    EXPECT_EQ(Value(option), c.expected);
  }
  CValeur minusOne(-1);
  try {
    option.SetProprieteParId(Property::Value, minusOne);
    ADD_FAILURE() << "-1 needs the third state";
  } catch (const CXError& error) {
    EXPECT_EQ(uint32_t(error.nIdentifiant), uint32_t(ox::kErrorThirdStateRefused));
  }
  CValeur yes;
  yes.SetType1(1);
  box->SetProprieteParId(Property::ThreeState, yes);
  option.SetProprieteParId(Property::Value, minusOne);
  EXPECT_EQ(Value(option), -1);
  CValeur no;
  no.SetType1(0);
  EXPECT_THROW(option.SetProprieteParId(Property::ThreeState, no), CXError);
  // The state's show bit makes a hidden option active; out-of-range states change nothing.
  CValeur hidden{int32_t(ox::kOptionHidden)};
  option.SetProprieteParId(Property::State, hidden);
  CValeur show{int32_t(ox::kOptionStateShow)};
  option.SetProprieteParId(Property::State, show);
  EXPECT_EQ(option.nGetEtat(), ox::kOptionActive);
  CValeur seven(7);
  option.SetProprieteParId(Property::State, seven);
  EXPECT_EQ(option.nGetEtat(), ox::kOptionActive);
  box->nLibereReference();
}

TEST_F(OptionsTest, TheRememberedTextHoldsEveryCheckState) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kCheckBoxType, &object), S_OK);
  auto* box = static_cast<CChampInterrupteur*>(object);
  box->SetNbOptions(3);
  box->SetTroisEtats(true);
  box->SetEtatCoche(0, ox::kOptionChecked);
  box->SetEtatCoche(2, ox::kOptionThirdState);
  CValeur remembered;
  box->GetValeurChamp(remembered);
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(remembered, holder), L"x, ,?");
  CValeur back(L" ,Z,x");
  box->SetValeurChamp(back);
  EXPECT_EQ(box->pclGetOption(0)->nGetValeur(), ox::kOptionUnchecked);
  EXPECT_EQ(box->pclGetOption(1)->nGetValeur(), ox::kOptionUnchecked);
  EXPECT_EQ(box->pclGetOption(2)->nGetValeur(), ox::kOptionChecked);
  box->nLibereReference();
}

TEST_F(OptionsTest, ARadioButtonsValueIsItsSelection) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kRadioButtonType, &object), S_OK);
  auto* radio = static_cast<CChampSelecteur*>(object);
  radio->SetNbOptions(3);
  EXPECT_EQ(Value(*radio), 1);
  struct Case {
    int32_t written;
    int32_t read;
  };
  // 5 is past the options and 0 selects nothing of a control that is not bound: both are ignored.
  for (const Case& c : {Case{2, 2}, Case{5, 2}, Case{0, 2}, Case{3, 3}}) {
    CValeur value(c.written);
    radio->SetProprieteParId(Property::Value, value);
    EXPECT_EQ(Value(*radio), c.read) << c.written;
  }
  CValeur null;
  null.AjouteDrapeaux(VAL_NULL);
  radio->SetProprieteParId(Property::Value, null);
  EXPECT_EQ(radio->nGetOptionCochee(), -1);
  radio->SetNull(false);
  EXPECT_EQ(Value(*radio), -1);
  radio->ReinitialiseValeur(0);
  EXPECT_EQ(Value(*radio), 1);
  // The return-value mode: the text selects the option whose return value it equals, case included.
  radio->SetModeValeurRenvoyee(true);
  const wchar_t* values[] = {L"A", L"B", L"C"};
  for (int32_t i = 0; i < 3; ++i) {
    CValeur value(values[i]);
    radio->pclGetOption(i)->SetProprieteParId(Property::ReturnedValue, value);
  }
  CValeur b(L"B");
  radio->SetProprieteParId(Property::Value, b);
  CValeur read, holder;
  radio->GetProprieteParId(Property::Value, read);
  EXPECT_STREQ(pszValeurEnChaine(read, holder), L"B");
  CValeur lower(L"b");
  radio->SetProprieteParId(Property::Value, lower);
  EXPECT_EQ(Value(*radio), -1);
  // Deleting the selected option moves the selection to the first selectable one.
  radio->SetModeValeurRenvoyee(false);
  CValeur second(2);
  radio->SetProprieteParId(Property::Value, second);
  EXPECT_TRUE(radio->bSupprimeOption(1, true));
  EXPECT_EQ(Value(*radio), 1);
  EXPECT_EQ(radio->nGetOptionCochee(), 0);
  // A radio option's value is read, never written.
  EXPECT_THROW(radio->pclGetOption(0)->SetProprieteParId(Property::Value, b), CXPropNomImplemente);
  radio->nLibereReference();
}

// Options added or inserted one at a time take the texts given (and keep their own where none is), and are numbered
// by their place; the current option stays on its option when one is inserted at its place or before it.
TEST_F(OptionsTest, AddedAndInsertedOptionsTakeTheirTextsAndTheirPlace) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kCheckBoxType, &object), S_OK);
  auto* box = static_cast<CChampInterrupteur*>(object);
  box->SetNbOptions(1);
  const std::wstring own = box->pclGetOption(0)->sGetLibelle().pszOuVide();
  box->pclGetOption(0)->SetLibelle(L"First");
  box->AjouteOption(L"Second", L"Its tip", nullptr);
  box->AjouteOption(nullptr, nullptr, nullptr);
  ASSERT_EQ(box->nGetNbOptions(), 3);
  EXPECT_STREQ(box->pclGetOption(1)->sGetLibelle().pszOuVide(), L"Second");
  EXPECT_STREQ(box->pclGetOption(1)->sGetBulle().pszOuVide(), L"Its tip");
  EXPECT_STREQ(box->pclGetOption(1)->sGetNomImage().pszOuVide(), L"");
  EXPECT_EQ(box->pclGetOption(2)->sGetLibelle().pszOuVide(), own);
  box->SetOptionCouranteBrute(1);
  box->InsereOption(1, true, L"Between", nullptr, nullptr);
  EXPECT_EQ(box->nGetOptionCourante(), 2) << "the current option moves on with its option";
  box->InsereOption(0, true, L"Before", nullptr, nullptr);
  EXPECT_EQ(box->nGetOptionCourante(), 3) << "an insertion before it moves it on too";
  box->InsereOption(99, false, L"Last", nullptr, nullptr);
  EXPECT_EQ(box->nGetOptionCourante(), 3) << "an insertion after it moves nothing";
  const std::wstring expected[] = {L"Before", L"First", L"Between", L"Second", own, L"Last"};
  ASSERT_EQ(box->nGetNbOptions(), 6);
  for (int32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(box->pclGetOption(i)->sGetLibelle().pszOuVide(), expected[size_t(i)]) << i;
    EXPECT_EQ(box->pclGetOption(i)->nGetIndice(), i);
  }
  box->nLibereReference();
}

TEST_F(OptionsTest, CaptionsComeFromATextCutAtTabs) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kCheckBoxType, &object), S_OK);
  auto* box = static_cast<CChampInterrupteur*>(object);
  box->SetNbOptions(3);
  CValeur text(L"Red\tGreen\nColours");
  box->SetProprieteParId(Property::Caption, text);
  EXPECT_STREQ(box->pclGetOption(0)->sGetLibelle().psz(), L"Red");
  EXPECT_STREQ(box->pclGetOption(1)->sGetLibelle().psz(), L"Green");
  EXPECT_STREQ(box->Description().sTexteAffiche.psz(), L"Colours");
  CValeur gaps(L"A\t\tC");
  box->SetProprieteParId(Property::Caption, gaps);
  EXPECT_STREQ(box->pclGetOption(1)->sGetLibelle().psz(), L"Green");
  EXPECT_STREQ(box->pclGetOption(2)->sGetLibelle().psz(), L"C");
  box->nLibereReference();
}

// A painter that only counts the pictures that it is asked to draw.
class CountingPainter : public FakePainter {
 public:
  void OXTHISCALL DessineImage(IImagePeintre*, IParamImage*, const RectPeintre*) override { ++drawn; }

  int drawn = 0;
};

class GlyphStrip : public FakePicture {
 public:
  GlyphStrip(bool vector, int32_t width) : vector_(vector), width_(width) {}
  OXBOOL OXTHISCALL bEstVectorielle() override { return vector_ ? 1 : 0; }
  int32_t OXTHISCALL nGetLargeur() override { return width_; }
  int32_t OXTHISCALL nGetHauteur() override { return 40; }

 private:
  bool vector_;
  int32_t width_;
};

// Drawn at another scale, a vector glyph strip at least 144 units wide is drawn twice, so that its faded edges
// get their strength back; any other glyph, or any glyph at 96 dpi, once.
class OptionGlyphPasses : public OptionsTest, public testing::WithParamInterface<int> {};
TEST_P(OptionGlyphPasses, AScaledLargeVectorStripIsDrawnTwice) {
  const int dpi = GetParam();
  Open(dpi);
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"A"}, RECT{10, 10, 200, 40});
  COptionInterrupteur& option = *box.pclGetOption(0);
  struct Case {
    bool vector;
    int32_t width;
    int passesScaled;
  };
  for (const Case& c : {Case{true, 240, 2}, Case{true, 144, 2}, Case{true, 143, 1}, Case{false, 240, 1}}) {
    GlyphStrip strip(c.vector, c.width);
    CountingPainter painter;
    MemoryBitmap target(40, 40);
    CContexteDessin context(&painter);
    context.hDC = target.Dc();
    CParamImage parameters;
    option.DessineCocheImage(context, RECT{0, 0, 20, 20}, &strip, nullptr, 0, false, &parameters);
    EXPECT_EQ(painter.drawn, dpi == 96 ? 1 : c.passesScaled) << c.vector << " " << c.width << " at " << dpi;
  }
}
INSTANTIATE_TEST_SUITE_P(Dpi, OptionGlyphPasses, testing::Values(96, 144));

// With a caption layout set, a rich-text caption measures as the text that it shows, not as its codes; laid on
// several lines and measured without a limit, it is as wide as its content asks.
TEST_F(OptionsTest, ARichCaptionMeasuresAsWhatItShows) {
  Open();
  const wchar_t* rich = L"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Bold}";
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {rich, L"Bold"}, RECT{10, 10, 400, 80});
  const auto ideal = [&](int32_t i) { return box.pclGetOption(i)->nGetLargeurIdeale(); };
  box.SetDispositionTexte(0);
  const int32_t asCodes = ideal(0);
  box.SetDispositionTexte(1);
  EXPECT_LT(ideal(0), asCodes / 2) << "measured as rich text";
  EXPECT_EQ(ideal(1), box.pclGetOption(1)->nGetLargeurIdeale()) << "a plain caption is measured as before";
  box.SetDispositionTexte(2);
  EXPECT_GT(ideal(0), 0) << "the rich content's own width";
  EXPECT_LT(ideal(0), asCodes / 2);
}

TEST_F(OptionsTest, AMarkedUpCaptionTakesTheRoomOfWhatItShows) {
  Open();
  CChampInterrupteur& box =
      Add(ox::kCheckBoxType, {L"\x1BPG+Bold\x1BPG-", L"PG+BoldPG-", L"Bold"}, RECT{10, 10, 300, 120});
  const auto ideal = [&](int32_t i) { return box.pclGetOption(i)->nGetLargeurIdeale(); };
  const auto caption = [&](int32_t i) {
    const RECT& r = box.pclGetOption(i)->GetRectLibelle();
    return r.right - r.left;
  };
  // Its escape sequences take no room: it measures as its bold word, not as the letters of its codes.
  EXPECT_LT(ideal(0), ideal(1));
  EXPECT_GE(ideal(0), ideal(2));
  EXPECT_LT(caption(0), caption(1));
  EXPECT_GE(caption(0), caption(2));
}

// In framed mode an option whose image name holds ESC 'B' shows that marked-up text in its image's place, and the
// caption of an option without its glyph starts after that place.
TEST_F(OptionsTest, AFramedOptionsMarkedUpImageNameShowsAsTextInTheImagesPlace) {
  Open();
  CChampInterrupteur& box = Add(ox::kCheckBoxType, {L"Text", L"Picture"}, RECT{10, 10, 300, 110});
  box.SetStyleCadre1(1);
  box.pclGetStyleInterrupteur()->nTaille = 60;
  box.pclGetOption(0)->SetNomImage(
      L"\x1B"
      L"BWW");
  box.pclGetOption(1)->SetNomImage(L"plain-name-without-a-picture");
  box.PositionneOptions(true, false);
  InvalidateRect(box.hGetHwnd(), nullptr, TRUE);
  Settle();
  const Capture look = Capture::Window(box.hGetHwnd());
  const auto ink = [&](int32_t option) {
    const RECT r = box.pclGetOption(option)->GetRectImage();
    const COLORREF ground = look.Pixel(POINT{r.right - 1, r.bottom - 1});
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += look.Pixel(POINT{x, y}) != ground ? 1 : 0;
    return n;
  };
  ASSERT_GT(box.pclGetOption(0)->GetRectImage().right, box.pclGetOption(0)->GetRectImage().left);
  EXPECT_GT(ink(0), 10) << "the marked-up name is drawn";
  // Nothing else lies there: the caption follows the image's place.
  EXPECT_EQ(ink(1), 0) << "a name that loads no picture draws nothing";
  EXPECT_GE(box.pclGetOption(1)->GetRectLibelle().left, box.pclGetOption(1)->GetRectImage().right);
}

// While its window's updates are withheld (the window is being built by the runtime), a check box takes more columns
// than it has options, lets its last option go and plays no glyph animation; once they flow, neither.
class OptionsOfAWindow : public WindowTest {};
TEST_F(OptionsOfAWindow, WhileTheWindowsUpdatesAreWithheldColumnsAndTheLastOptionWait) {
  CFenetre* window = Fenetre(300, 120);
  for (const bool withheld : {false, true}) {
    SCOPED_TRACE(withheld);
    window->SetAnimationsInactives(withheld);
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(ox::kCheckBoxType, &object), S_OK);
    auto* box = static_cast<CChampInterrupteur*>(object);
    box->Hierarchie().pclFenetreMere = window;
    box->SetNbOptions(2);
    box->SetNbColonnes(5);
    CValeur columns;
    box->GetProprieteParId(Property::ColumnCount, columns);
    EXPECT_EQ(nValeurEntier(columns), withheld ? 5 : 2);
    box->AutoriseAnimationCoche();
    EXPECT_EQ(box->bAnimationCochePermise(), !withheld);
    EXPECT_TRUE(box->bSupprimeOption(1, true));
    EXPECT_EQ(box->bSupprimeOption(0, true), withheld);
    EXPECT_EQ(box->nGetNbOptions(), withheld ? 0 : 1);
    box->Hierarchie().pclFenetreMere = nullptr;
    box->nLibereReference();
  }
  window->SetAnimationsInactives(false);
}

TEST_F(OptionsTest, DeletingAnOptionNeverLeavesAStaleCurrentOption) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kCheckBoxType, &object), S_OK);
  auto* box = static_cast<CChampInterrupteur*>(object);
  box->SetNbOptions(3);
  box->SetOptionCouranteBrute(2);
  box->SetOptionSurvolee(2);
  EXPECT_TRUE(box->bSupprimeOption(2, true));
  EXPECT_EQ(box->nGetOptionCourante(), -1);
  EXPECT_EQ(box->nGetOptionSurvolee(), -1);
  EXPECT_FALSE(box->bSupprimeOption(7, true));
  box->SetOptionCourante(-1, true, false);
  box->SetOptionCourante(9, true, false);
  EXPECT_EQ(box->nGetOptionCourante(), -1);
  // The index access hands the option out with a reference of the caller's; the control keeps its own.
  CObjet* second = box->pclGetElementIndice(2);
  EXPECT_EQ(second, box->pclGetOption(1));
  EXPECT_EQ(second->nLibereReference(), 1);
  // Outside the options: 10038 with the number, the control's name and the option count.
  box->SetNom(L"CBX_Sizes");
  for (const int32_t number : {3, 0, -1}) {
    try {
      CObjet* none = box->pclGetElementIndice(number);
      ADD_FAILURE() << "option " << number << " of 2";
      if (none) none->nLibereReference();
    } catch (const CXError& error) {
      EXPECT_EQ(uint32_t(error.nIdentifiant), uint32_t(ox::kErrorElementNumberOutOfRange));
      const std::wstring message = error.pszMessage ? error.pszMessage : L"";
      for (const std::wstring& part : {std::to_wstring(number), std::wstring(L"CBX_Sizes"), std::wstring(L"2")})
        EXPECT_NE(message.find(part), std::wstring::npos)
            << number << ": " << std::string(message.begin(), message.end());
    }
    // The control's element operation answers the same into the caller's record.
    CXError record;
    EXPECT_EQ(box->pclGetElement(number, &record), nullptr) << number;
    EXPECT_EQ(uint32_t(record.nIdentifiant), uint32_t(ox::kErrorElementNumberOutOfRange)) << number;
  }
  box->InsereOption(0, true, L"First", nullptr, nullptr);
  EXPECT_STREQ(box->pclGetOption(0)->sGetLibelle().psz(), L"First");
  EXPECT_EQ(box->pclGetOption(2)->nGetIndice(), 2);
  // The current, hot and menu options follow their options when one is inserted at their place or before them,
  // refreshed or not; one inserted after them moves nothing.
  box->SetOptionCouranteBrute(1);
  box->SetOptionSurvolee(2);
  box->SetOptionMenu(0);
  box->InsereOption(1, true, L"Second", nullptr, nullptr);
  EXPECT_EQ(box->nGetOptionCourante(), 2);
  EXPECT_EQ(box->nGetOptionSurvolee(), 3);
  EXPECT_EQ(box->nGetOptionMenu(), 0);
  box->InsereOption(0, false, L"Zeroth", nullptr, nullptr);
  EXPECT_EQ(box->nGetOptionCourante(), 3);
  EXPECT_EQ(box->nGetOptionSurvolee(), 4);
  EXPECT_EQ(box->nGetOptionMenu(), 1);
  EXPECT_STREQ(box->pclGetOption(box->nGetOptionMenu())->sGetLibelle().psz(), L"First");
  EXPECT_EQ(box->nGetNbOptions(), 5);
  box->nLibereReference();
}

// ---- Interface objects

TEST_F(OptionsTest, OtherModulesWorkOnTheOptionsThroughTheTypeTables) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kCheckBoxType, &object), S_OK);
  auto* box = static_cast<CChampInterrupteur*>(object);
  auto* table = static_cast<IInterfaceChampInterrupteur*>(static_cast<IInterfaceChampType*>(box->pclGetInterface()));
  table->SetNbOptions(4);
  table->SetNbColonnes(3);
  EXPECT_EQ(table->nGetNbOptions(), 4);
  // Two options deleted: the requested columns stay 3 while the layout uses 2.
  table->SupprimeOption(3);
  table->SupprimeOption(2);
  EXPECT_EQ(table->nGetNbColonnes(), 3);
  EXPECT_EQ(box->nGetNbColonnes(), 2);
  table->SetAnimationOptions(0);
  EXPECT_EQ(table->nGetAnimationOptions(), 1);
  table->SetLignesImageCoche(0);
  EXPECT_EQ(table->nGetLignesImageCoche(), 1);
  EXPECT_TRUE(table->bSetBulleOption(1, L"tip"));
  EXPECT_STREQ(table->pszGetBulleOption(1), L"tip");
  EXPECT_TRUE(table->bSetBulleOption(1, L""));
  EXPECT_STREQ(table->pszGetBulleOption(1), L"");
  EXPECT_FALSE(table->bSetBulleOption(9, L"tip"));
  EXPECT_EQ(table->pclGetInterfaceOption(9), nullptr);
  // An option made alone joins the control, which becomes its owner.
  CObjet* alone = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kOptionType, &alone), S_OK);
  void* aloneInterface = alone->pclGetInterface();
  table->InsereObjetOption(0, aloneInterface);
  EXPECT_EQ(box->pclGetOption(0), alone);
  EXPECT_EQ(box->pclGetOption(0)->pclGetProprietaire(), box);
  EXPECT_EQ(box->pclGetOption(1)->nGetIndice(), 1);
  static_cast<IReferenceChamp*>(aloneInterface)->nLibere();
  alone->nLibereReference();
  table->nLibere();
  box->nLibereReference();

  ASSERT_EQ(pclCreeChampParType(ox::kRadioButtonType, &object), S_OK);
  auto* radio = static_cast<CChampSelecteur*>(object);
  auto* radioTable =
      static_cast<IInterfaceChampSelecteur*>(static_cast<IInterfaceChampType*>(radio->pclGetInterface()));
  radioTable->SetNbOptions(3);
  CValeur two(2);
  radio->SetProprieteParId(Property::Value, two);
  EXPECT_EQ(radioTable->nGetOptionSelectionnee(), 1);
  // The block goes out as a check box's and comes back.
  const uint32_t size = radioTable->nExporteBlocInterrupteur(nullptr, 0);
  std::vector<uint8_t> bytes(sizeof(uint32_t) + size);
  EXPECT_EQ(radioTable->nExporteBlocInterrupteur(bytes.data() + sizeof(uint32_t), size), size);
  radioTable->SetNbOptions(1);
  radio->pclGetOption(0)->SetLibelle(L"Kept");
  // A block cut short is refused and changes nothing.
  EXPECT_THROW(radioTable->ImporteBlocInterrupteur(bytes.data(), uint32_t(bytes.size()) - 6), CXError);
  EXPECT_EQ(radioTable->nGetNbOptions(), 1);
  EXPECT_STREQ(radio->pclGetOption(0)->sGetLibelle().pszOuVide(), L"Kept");
  radioTable->ImporteBlocInterrupteur(bytes.data(), uint32_t(bytes.size()));
  EXPECT_EQ(radioTable->nGetNbOptions(), 3);
  radioTable->nLibere();
  radio->nLibereReference();
}

// The options' animation setting lives in the style element, which the options draw and save with, and which a
// description reads back: the interface object sets and reads that value.
TEST_F(OptionsTest, TheOptionAnimationSettingIsTheStyleElementsCount) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kCheckBoxType, &object), S_OK);
  auto* box = static_cast<CChampInterrupteur*>(object);
  auto* table = static_cast<IInterfaceChampInterrupteur*>(static_cast<IInterfaceChampType*>(box->pclGetInterface()));
  CElementStyleInterrupteur* style = box->pclGetStyleInterrupteur();
  ASSERT_NE(style, nullptr);
  table->SetAnimationOptions(3);
  EXPECT_EQ(style->nNombre, 3);
  table->SetAnimationOptions(-2);
  EXPECT_EQ(style->nNombre, 1);
  style->SetNombre(5);
  EXPECT_EQ(table->nGetAnimationOptions(), 5);
  table->nLibere();
  box->nLibereReference();
}

// ---- Description

TEST_F(OptionsTest, TheBlockKeepsSettingsAndOptionsButNotValues) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kCheckBoxType, &object), S_OK);
  auto* box = static_cast<CChampInterrupteur*>(object);
  box->SetNbOptions(2);
  box->SetTroisEtats(true);
  COptionInterrupteur& option = *box->pclGetOption(1);
  option.SetLibelle(L"Wrapped");
  option.SetBulle(L"tip");
  option.SetSecondaire(L"second line");
  option.SetHauteurBrute(30);
  option.SetEtatBrut(ox::kOptionGreyed);
  option.SetValeur(ox::kOptionChecked);
  CFluxMemoire stream;
  box->EcritBlocInterrupteur(stream);

  CObjet* copyObject = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kCheckBoxType, &copyObject), S_OK);
  auto* copy = static_cast<CChampInterrupteur*>(copyObject);
  stream.Positionne(0, ox::kSeekFromStart);
  copy->LitBlocInterrupteur(stream);
  EXPECT_EQ(stream.nPosition(), stream.nTaille());
  ASSERT_EQ(copy->nGetNbOptions(), 2);
  EXPECT_TRUE(copy->bTroisEtats());
  const COptionInterrupteur& read = *copy->pclGetOption(1);
  EXPECT_STREQ(read.sGetLibelle().psz(), L"Wrapped");
  EXPECT_STREQ(read.sGetBulle().psz(), L"tip");
  EXPECT_STREQ(read.sGetSecondaire().psz(), L"second line");
  EXPECT_EQ(read.nGetHauteurBrute(), 30);
  EXPECT_EQ(read.nGetEtatDessinCourant(), ox::kDrawUncheckedNormal);
  EXPECT_EQ(const_cast<COptionInterrupteur&>(read).nGetEtat(), ox::kOptionGreyed);
  EXPECT_EQ(read.nGetValeur(), ox::kOptionUnchecked);
  EXPECT_TRUE(read.bTroisEtats());
  box->nLibereReference();
  copy->nLibereReference();
}

TEST_F(OptionsTest, AnOptionsEightBitCaptionReadsInTheRuntimesCodePage) {
  // The same bytes read as Cyrillic or as Greek, as the runtime's string service says; with no service bound,
  // in the system's code page.
  struct Case {
    bool bService;
    uint32_t nPageCode;
    std::wstring sLibelle;
  };
  const Case cases[] = {{true, 1251, L"\u0410\u0431"}, {true, 1253, L"\u0390\u03b1"}, {false, 0, L""}};
  for (const Case& c : cases) {
    std::optional<ServiceChainesTest> service;
    if (c.bService) service.emplace(c.nPageCode);
    CFluxMemoire stream;
    stream.Ecrit("\xC0\xE1", 3);  // an 8-bit caption and its zero byte
    stream.EcritEntier(0);        // an option of an old version: active
    stream.EcritEntier(1);
    stream.Positionne(0, ox::kSeekFromStart);
    COptionInterrupteur option(nullptr, 0, ox::kOptionActive, ox::kOptionUnchecked);
    option.Lit(stream);
    std::wstring sAttendu = c.sLibelle;
    if (!c.bService) {
      wchar_t sz[3] = {};
      MultiByteToWideChar(CP_ACP, 0, "\xC0\xE1", 2, sz, 2);
      sAttendu = sz;
    }
    EXPECT_EQ(std::wstring(option.sGetLibelle().pszOuVide()), sAttendu) << c.nPageCode;
  }
}

TEST_F(OptionsTest, HandWrittenRecordsOfOlderAndNewerVersionsRead) {
  // An option of version 9: its version word is its state, and its check state follows.
  {
    CFluxMemoire stream;
    stream.EcritChaineUTF8(L"Old", true);
    stream.EcritEntier(4);
    stream.EcritEntier(1);
    stream.Positionne(0, ox::kSeekFromStart);
    COptionInterrupteur option(nullptr, 0, ox::kOptionActive, ox::kOptionUnchecked);
    option.Lit(stream);
    EXPECT_STREQ(option.sGetLibelle().psz(), L"Old");
    EXPECT_EQ(option.nGetEtat(), ox::kOptionGreyed);
    EXPECT_EQ(option.nGetValeur(), ox::kOptionUnchecked);
    EXPECT_EQ(stream.nReste(), 0u);
  }
  // A check box block of version 16 with one option: the fields of version 15 are read, the rest skipped.
  CFluxMemoire stream;
  stream.EcritEntier(16);  // version
  stream.EcritEntier(2);   // requested columns
  stream.EcritEntier(1);   // option count
  stream.EcritChaineUTF8(L"Only", true);
  stream.EcritEntier(0);  // an option of an old version: its version word 0 is its state, active
  stream.EcritEntier(2);
  stream.EcritChaineUTF8(L"", true);  // glyph image name
  stream.EcritEntier(0);              // two-state word 0: three states
  stream.EcritEntier(0);              // single-row spread
  const uint32_t start = stream.nPosition();
  stream.EcritEntier(0);  // block size, patched below
  for (uint32_t word : {0u, 0u, 0u, 3u, 0u, 1u, 1u, 0u, 0u, 0u, 0u}) stream.EcritEntier(word);
  stream.Ecrit("\0", 1);           // no blocked members
  stream.EcritEntier(1);           // unchecked-cell flag
  stream.EcritEntier(0xDEADBEEF);  // a field of a newer writer
  const uint32_t end = stream.nPosition();
  stream.Positionne(int32_t(start), ox::kSeekFromStart);
  stream.EcritEntier(end - start);
  stream.Positionne(int32_t(end), ox::kSeekFromStart);
  stream.EcritEntier(0xCAFE);  // what follows the block
  stream.Positionne(0, ox::kSeekFromStart);
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kCheckBoxType, &object), S_OK);
  auto* box = static_cast<CChampInterrupteur*>(object);
  box->LitBlocInterrupteur(stream);
  EXPECT_EQ(box->nGetNbOptions(), 1);
  EXPECT_TRUE(box->bTroisEtats());
  EXPECT_TRUE(box->pclGetOption(0)->bTroisEtats());
  EXPECT_FALSE(box->bColonnesAuContenu());
  EXPECT_EQ(box->nGetLignesDemandees(), 3);
  EXPECT_FALSE(box->bPlaceesSeules());
  EXPECT_EQ(stream.nPosition(), end);
  box->nLibereReference();
}

TEST_F(OptionsTest, ABlockOutOfRangeIsRefusedAndACountThatCannotFitReadsNothing) {
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kCheckBoxType, &object), S_OK);
  auto* box = static_cast<CChampInterrupteur*>(object);
  for (uint32_t version : {1u, 105u}) {
    CFluxMemoire stream;
    stream.EcritEntier(version);
    stream.Positionne(0, ox::kSeekFromStart);
    EXPECT_THROW(box->LitBlocInterrupteur(stream), CXError) << version;
  }
  CFluxMemoire huge;
  huge.EcritEntier(15);
  huge.EcritEntier(1);
  huge.EcritEntier(0x7FFFFFFF);
  huge.Positionne(0, ox::kSeekFromStart);
  EXPECT_THROW(box->LitBlocInterrupteur(huge), CXError);
  EXPECT_EQ(box->nGetNbOptions(), 0);
  box->nLibereReference();
}

}  // namespace
}  // namespace ox::test
