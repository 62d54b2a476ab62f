// The edit's interface object through the real DLL: the settings it reads and writes, the value kind and type it
// answers, a value formatted as the edit shows it, and the scrolling it applies to an open edit's window.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include <ox220obj/currency_converter_interface.h>
#include <ox220obj/edit_interface.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>

#include "authoring.h"
#include "controls/edit.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

// Calls the edit's interface object directly and checks what it answers and what it does to the
// edit's window. Tests of plain settings take the object from Alone(), which makes a field without
// a window; tests that need formatting or scrolling open a window and take the object from Face().
// The two differ in ownership: TearDown gives the field of Alone() back to the module, while a
// test that used Face() must call nLibere itself.
class EditInterface : public AuthoredWindowTest {
 protected:
  // The field goes back to the module before the base fixture takes down its own part; the pointer
  // is null in tests that did not call Alone().
  void TearDown() override {
    if (alone) TheHost().Module()->LibereObjet(alone);
    AuthoredWindowTest::TearDown();
  }
  // An edit made by its factory type, without a window.
  IInterfaceChampSaisie* Alone() {
    void* face = nullptr;
    // 0 is the answer for success. A failure is only noted here, because a fatal assertion cannot
    // be used in a function that returns a value; the callers stop on a null pointer instead.
    EXPECT_EQ(TheHost().Module()->bCreeChamp(static_cast<int32_t>(ControlType::kEdit), &face), 0);
    alone = face;
    // The untyped address is first given the type it was handed out as, and only then converted to
    // the derived interface, so that the compiler can adjust the pointer if the two differ.
    return static_cast<IInterfaceChampSaisie*>(static_cast<IInterfaceChampType*>(face));
  }
  // The interface object of an edit of an open window; the test releases it.
  static IInterfaceChampSaisie* Face(const ControlHandle& control) {
    // A missing object or interface comes out as null, which the tests check before use.
    auto* root = static_cast<IObjetRacine*>(control.Object());
    void* face = root ? root->pclGetInterface() : nullptr;
    return face ? static_cast<IInterfaceChampSaisie*>(static_cast<IInterfaceChampType*>(face)) : nullptr;
  }
  // Kept as the address that bCreeChamp gave, which is what LibereObjet gets back.
  void* alone = nullptr;
};

// The system keeps the bitmaps and regions of the scroll bars' arrows once a first bar is shown and drawn.
class WarmUp : public EditInterface {};
TEST_F(WarmUp, TheFirstBarShownFillsTheSystemsCaches) {
  Control design = Edit(L"Notes").At(20, 20, 200, 80);
  design.Own<EditPart>().Multiline();
  OpenWindow& window = Open(Window(L"Scrolling").Size(320, 160).Add(std::move(design)));
  window[L"Notes"].Set(Property::kValue, L"a line long enough to be wrapped when the edit wraps its lines");
  IInterfaceChampSaisie* edit = Face(window[L"Notes"]);
  ASSERT_NE(edit, nullptr);
  // Turning the horizontal scrolling off makes the window again, so the handle is asked for only
  // afterwards, at UpdateWindow. The bar must really be painted for the caches to fill, hence the
  // update and the 50 ms of messages.
  edit->SetDefilementAutoH(OXFALSE);
  edit->SetModeAscenseur(0, OXTRUE);
  UpdateWindow(window[L"Notes"].Hwnd());
  ox::test::PumpFor(std::chrono::milliseconds(50));
  edit->nLibere();
}

TEST_F(EditInterface, TheKindChangesOnlyToAnotherKnownKindAndCurrencyIsANumericOfType10) {
  IInterfaceChampSaisie* edit = Alone();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->nGetTypeChamp(), static_cast<int32_t>(ControlType::kEdit));
  EXPECT_EQ(edit->nGetTypeSaisie(), 0);
  EXPECT_EQ(edit->nGetTypeVMValeur(), 110);
  // An unknown kind is ignored without an error: the kind stays 0.
  edit->SetTypeSaisie(6);
  EXPECT_EQ(edit->nGetTypeSaisie(), 0);
  edit->SetTypeSaisie(1);
  EXPECT_EQ(edit->nGetTypeSaisie(), 1);
  // Only a numeric edit takes a VM type.
  edit->SetTypeVMValeur(4);
  EXPECT_EQ(edit->nGetTypeVMValeur(), 4);
  // Type 10 changes the kind as well, from numeric (1) to currency (4).
  edit->SetTypeVMValeur(10);
  EXPECT_EQ(edit->nGetTypeSaisie(), 4);
  // Leaves the currency kind for one that is not numeric, so that type 8 is refused and the
  // conversion below has a kind to change.
  edit->SetTypeSaisie(2);
  edit->SetTypeVMValeur(8);
  EXPECT_NE(edit->nGetTypeVMValeur(), 8);

  // A currency conversion makes a currency edit.
  edit->SetConversion(1);
  EXPECT_EQ(edit->nGetConversion(), 1);
  EXPECT_EQ(edit->nGetTypeSaisie(), 4);
  auto* conversion = static_cast<IInterfaceConvertisseurMonetaire*>(edit->pclGetInterfaceConversion());
  ASSERT_NE(conversion, nullptr);
  // The converter's interface is released apart from the edit, which TearDown frees.
  conversion->Libere();
}

TEST_F(EditInterface, EachOptionReadsBackWhatWasWritten) {
  IInterfaceChampSaisie* edit = Alone();
  ASSERT_NE(edit, nullptr);
  // One setter and getter pair per option, so that a single loop can test them all. The calling
  // convention is part of a member pointer's type and has to be written out where the platform has
  // several.
  struct Option {
    const char* name;
    void (OXSTDCALL IInterfaceChampSaisie::*set)(OXBOOL);
    OXBOOL (OXSTDCALL IInterfaceChampSaisie::*get)();
  };
  const Option options[] = {
      {"select all", &IInterfaceChampSaisie::SetSelectionneTout, &IInterfaceChampSaisie::bGetSelectionneTout},
      {"next when full", &IInterfaceChampSaisie::SetChampSuivantAuto, &IInterfaceChampSaisie::bGetChampSuivantAuto},
      {"mandatory", &IInterfaceChampSaisie::SetObligatoire, &IInterfaceChampSaisie::bGetObligatoire},
      {"zero is empty", &IInterfaceChampSaisie::SetZeroEstVide, &IInterfaceChampSaisie::bGetZeroEstVide},
      {"null when empty", &IInterfaceChampSaisie::SetVideSiNull, &IInterfaceChampSaisie::bGetVideSiNull},
      {"disabled background", &IInterfaceChampSaisie::SetFondInactif, &IInterfaceChampSaisie::bGetFondInactif},
      {"file completion", &IInterfaceChampSaisie::SetCompletionFichier, &IInterfaceChampSaisie::bGetCompletionFichier},
      {"history", &IInterfaceChampSaisie::SetMemoriserHistorique, &IInterfaceChampSaisie::bGetMemoriserHistorique},
      {"toolbar", &IInterfaceChampSaisie::SetBarreOutils, &IInterfaceChampSaisie::bGetBarreOutils},
      {"keep toolbar", &IInterfaceChampSaisie::SetGardeBarreOutils, &IInterfaceChampSaisie::bGetGardeBarreOutils},
      {"path completion", &IInterfaceChampSaisie::SetCompletionChemin, &IInterfaceChampSaisie::bGetCompletionChemin},
  };
  // Each option is written both ways, so a setter that does nothing fails whatever the option's
  // first value is.
  for (const Option& option : options) {
    (edit->*option.set)(OXTRUE);
    EXPECT_TRUE((edit->*option.get)()) << option.name;
    (edit->*option.set)(OXFALSE);
    EXPECT_FALSE((edit->*option.get)()) << option.name;
  }
  // The description's options: A is 1 and the others 0 at first.
  EXPECT_EQ(edit->nGetOptionA(), 1);
  EXPECT_EQ(edit->nGetOptionB(), 0);
  EXPECT_EQ(edit->nGetOptionC(), 0);
  edit->SetOptionB(3);
  EXPECT_EQ(edit->nGetOptionB(), 3);
  EXPECT_STREQ(edit->pszGetOptionTexte(), L"");
  edit->SetOptionTexte(L"kept");
  EXPECT_STREQ(edit->pszGetOptionTexte(), L"kept");
  // A null text clears the option, and the reading gives an empty string, never null.
  edit->SetOptionTexte(nullptr);
  EXPECT_STREQ(edit->pszGetOptionTexte(), L"");
  EXPECT_NE(edit->pszGetTexteMasque(), nullptr);
  EXPECT_NE(edit->pclGetReglageImage(), nullptr);
  // Two calls must answer the same object, not a new one each time.
  EXPECT_EQ(edit->pclGetReglageImage(), edit->pclGetReglageImage());
  // The edit is still of its first kind, which has no calendar and is no date or time.
  EXPECT_EQ(edit->pclGetCalendrier(), nullptr);
  EXPECT_FALSE(edit->bEstDateHeure());
}

TEST_F(EditInterface, AValueIsFormattedAsTheEditShowsIt) {
  Control design = Edit(L"Date").At(20, 20, 200, 24);
  design.Own<EditPart>().Kind(EditKind::kDate).Mask(L"JJ/MM/AAAA");
  OpenWindow& window = Open(Window(L"Format").Size(320, 120).Add(std::move(design)));
  IInterfaceChampSaisie* edit = Face(window[L"Date"]);
  ASSERT_NE(edit, nullptr);
  // The value is in the stored form, year first: 20241231 comes out under the mask as day 31,
  // month 12, year 2024.
  host::HostValue value(L"20241231");
  host::HostValue shown;
  // The result goes into the second value; the first is only read.
  edit->FormateValeur(static_cast<const CValeur*>(value.Raw()), static_cast<CValeur*>(shown.Raw()));
  EXPECT_EQ(shown.Read().text, L"31/12/2024");
  EXPECT_STREQ(edit->pszGetTexteMasque(), L"JJ/MM/AAAA");
  edit->nLibere();
}

TEST_F(EditInterface, ScrollingAppliedToAnOpenEditKeepsItsText) {
  Control design = Edit(L"Notes").At(20, 20, 200, 80);
  design.Own<EditPart>().Multiline();
  OpenWindow& window = Open(Window(L"Scrolling").Size(320, 160).Add(std::move(design)));
  ControlHandle notes = window[L"Notes"];
  notes.Set(Property::kValue, L"a line long enough to be wrapped when the edit wraps its lines");
  IInterfaceChampSaisie* edit = Face(notes);
  ASSERT_NE(edit, nullptr);
  // Scrolling sideways is the starting state; without this check the change below could pass
  // without doing anything.
  ASSERT_TRUE(edit->bGetDefilementAutoH());
  EXPECT_TRUE(GetWindowLongW(notes.Hwnd(), GWL_STYLE) & ES_AUTOHSCROLL);

  // Wrapping is a style the system's edit takes only when it is made: the window is made again.
  edit->SetDefilementAutoH(OXFALSE);
  EXPECT_FALSE(edit->bGetDefilementAutoH());
  // The handle is asked for again, as the one from before the call belongs to the window that was
  // replaced. The text has to be carried over to the new one.
  EXPECT_FALSE(GetWindowLongW(notes.Hwnd(), GWL_STYLE) & ES_AUTOHSCROLL);
  EXPECT_EQ(notes.Text(Property::kValue), L"a line long enough to be wrapped when the edit wraps its lines");

  edit->SetModeAscenseur(0, OXTRUE);
  EXPECT_EQ(edit->nGetModeAscenseur(OXTRUE), 0);
  // The three values checked below start as the opposite of what is expected, so a call that
  // writes nothing fails.
  OXBOOL autoV = OXTRUE, autoH = OXTRUE, barV = OXFALSE, barH = OXTRUE;
  edit->GetEtatDefilement(&autoV, &autoH, &barV, &barH);
  EXPECT_FALSE(autoH);
  EXPECT_TRUE(barV);
  EXPECT_FALSE(barH);
  // Each of the four results may be left out with a null pointer.
  edit->GetEtatDefilement(nullptr, nullptr, nullptr, nullptr);
  edit->nLibere();
}

}  // namespace
}  // namespace ox::authoring
