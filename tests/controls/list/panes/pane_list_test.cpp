// The list of panes' own record as the library reads and writes it, without a window: designed panes, the template
// held apart and the host's option.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/paint_fixture.h"
#include "controls/list/panes/pane.h"
#include "controls/list/panes/pane_list.h"
#include "controls/panes.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/services/scaling_memory.h"
#include "draw/styles/versioned_record.h"
#include "support/saved_description.h"

namespace ox::test {
namespace {

using ox::authoring::Button;
using ox::authoring::Label;
using ox::authoring::PaneListPart;

CChampListePanneaux* NewPaneList() {
  CObjet* pclObjet = nullptr;
  EXPECT_EQ(pclCreeChampParType(kPaneListType, &pclObjet), S_OK);
  return pclObjet ? static_cast<CChampListePanneaux*>(pclObjet->pclGetChamp()) : nullptr;
}

PaneListPart Orders() {
  PaneListPart part;
  part.Pane(30, {Label(L"Title").Caption(L"Order").At(8, 4, 200, 20)}, 1);
  part.Pane(24, {});
  part.Template(40, {Label(L"Line").Caption(L"Line").At(8, 58, 200, 20)}, 0);
  part.hostOption = 7;
  return part;
}

TEST(PaneListControlRecord, TheTemplateIsHeldApartAndTheRecordComesBackAsItWasWritten) {
  CChampListePanneaux* list = NewPaneList();
  ASSERT_NE(list, nullptr);
  const std::vector<uint8_t> own = OwnPart(Orders());
  ASSERT_EQ(Load(*list, own), 0u);
  EXPECT_EQ(list->nGetNbLignes(), 2) << "without a window being edited the template is no row";
  EXPECT_EQ(list->nGetPositionModele(), 2);
  ASSERT_NE(list->pclGetModele(), nullptr);
  EXPECT_EQ(list->pclGetModele()->nGetLigne(), -1);
  EXPECT_EQ(list->pclGetModele()->Conteneur().nGetNbChamps(), 1);
  EXPECT_EQ(list->pclGetModele()->Champs().nModeSelection, 0);
  EXPECT_EQ(list->pclGetPanneau(0)->Conteneur().nGetNbChamps(), 1);
  EXPECT_EQ(list->pclGetPanneau(1)->nGetHauteur96(), 24);
  EXPECT_EQ(list->nGetOptionHote(), 7u);
  EXPECT_EQ(list->nHauteurLigne(0), 30);
  // Saved, read into another list and saved again, the record keeps every byte.
  const std::vector<uint8_t> saved = Saved(*list);
  CChampListePanneaux* again = NewPaneList();
  ASSERT_EQ(Load(*again, saved), 0u);
  EXPECT_EQ(Saved(*again), saved);
  EXPECT_EQ(again->nGetNbLignes(), 2);
  again->nLibereReference();
  list->nLibereReference();
}

// A row of a list of panes holds its pane, not a text: a new text for it (the list's interface object offers the
// change to every list) leaves the pane in its row.
TEST(PaneListControlRecord, ANewRowTextLeavesThePaneInItsRow) {
  CChampListePanneaux* list = NewPaneList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(Load(*list, OwnPart(Orders())), 0u);
  CElementPanneauListe* first = list->pclGetPanneau(0);
  ASSERT_NE(first, nullptr);
  list->ModifieTexteLigne(0, L"Text");
  list->SetTexteLigne(1, ox::pszNouveauTexteLigne(L"Other"));
  EXPECT_EQ(list->pclGetPanneau(0), first);
  EXPECT_EQ(list->pclGetPanneau(0)->Conteneur().nGetNbChamps(), 1);
  EXPECT_EQ(list->pclGetPanneau(1)->nGetHauteur96(), 24);
  EXPECT_EQ(list->nGetNbLignes(), 2);
  list->nLibereReference();
}

// A row marked to stand for the selection is the list's value, follows a value written while it is marked, and goes
// with a click that asks for a refresh.
TEST(PaneListControlRecord, TheMarkedRowIsTheValueUntilARefreshingClickClearsIt) {
  CChampListePanneaux* list = NewPaneList();
  ASSERT_EQ(Load(*list, OwnPart(Orders())), 0u);
  const auto value = [list] {
    CValeur v;
    list->GetProprieteParId(Property::Value, v);
    return nValeurEntier64(v);
  };
  CValeur first(1);
  list->SetProprieteParId(Property::Value, first);
  const int64_t unmarked = value();
  EXPECT_FALSE(list->bLigneDesigneeMarquee());

  list->MarqueLigneDesignee(1);
  EXPECT_EQ(value(), 2) << "the marked row, 1-based";
  CValeur written(1);
  list->SetProprieteParId(Property::Value, written);
  EXPECT_EQ(list->nGetLigneDesignee(), 0) << "a value written moves the mark";
  EXPECT_EQ(value(), 1);

  list->bSelectionSouris(1, true);
  EXPECT_FALSE(list->bLigneDesigneeMarquee());
  EXPECT_EQ(list->nGetLigneDesignee(), -1);
  CValeur again(1);
  list->SetProprieteParId(Property::Value, again);
  EXPECT_FALSE(list->bLigneDesigneeMarquee()) << "without the mark a value marks nothing";
  EXPECT_EQ(value(), unmarked);
  list->nLibereReference();
}

TEST(PaneListControlRecord, HidingAPaneAtRunTimeShrinksTheListOnceAndItsColourReadsBack) {
  CChampListePanneaux* list = NewPaneList();
  ASSERT_EQ(Load(*list, OwnPart(Orders())), 0u);
  list->SetTailleDpi(300, 60);
  list->SetTaille(300, 60);
  CElementPanneauListe* pane = list->pclGetPanneau(1);
  CValeur hidden(0);
  pane->SetProprieteParId(Property::Visible, hidden);
  EXPECT_EQ(list->nHauteurLigne(1), 0);
  EXPECT_EQ(list->Geometrie().nHauteur, 36) << "the list shrinks by the pane's row";
  pane->SetProprieteParId(Property::Visible, hidden);
  EXPECT_EQ(list->Geometrie().nHauteur, 36) << "hiding it again changes nothing";
  CValeur shown(1);
  pane->SetProprieteParId(Property::Visible, shown);
  EXPECT_EQ(list->nHauteurLigne(1), 24);
  EXPECT_EQ(list->Geometrie().nHauteur, 60);

  CValeur colour;
  pane->GetProprieteParId(Property::BackgroundColour, colour);
  EXPECT_EQ(nValeurEntier(colour), -1) << "a row without a colour of its own";
  CValeur red(0x0000FF);
  pane->SetProprieteParId(Property::BackgroundColour, red);
  pane->GetProprieteParId(Property::BackgroundColour, colour);
  EXPECT_EQ(nValeurEntier(colour), 0x0000FF);
  list->nLibereReference();
}

// A pane's control whose background is its parent's takes the panes' background of the list's style, or the list's
// own background while the style leaves it to the list.
TEST(PaneListControlRecord, APanesControlTakesThePanesBackground) {
  CChampListePanneaux* list = NewPaneList();
  ASSERT_EQ(Load(*list, OwnPart(Orders())), 0u);
  CChamp* label = list->pclGetPanneau(0)->Conteneur().pclGetChamp(0);
  ASSERT_NE(label, nullptr);
  ASSERT_NE(label->pclGetStyle(), nullptr);
  label->pclGetStyle()->cadre().nCouleurFond = ox::kCouleurDefaut2;
  list->pclGetStyle()->cadre().nCouleurFond = 0x00C0FFEE;
  uint32_t colour = 0;
  label->GetCouleurFond(colour);
  EXPECT_EQ(colour, 0x00C0FFEEu) << "the list's own background while the style leaves it";
  list->pclGetStyleListePanneaux()->panneaux.nCouleurFondPanneau = 0x00123456;
  label->GetCouleurFond(colour);
  EXPECT_EQ(colour, 0x00123456u);
  list->nLibereReference();
}

// The height at first display is one of the list's lengths that a change of DPI rescales.
TEST(PaneListControlRecord, TheHeightAtFirstDisplayFollowsTheDpi) {
  CChampListePanneaux* list = NewPaneList();
  ASSERT_EQ(Load(*list, OwnPart(Orders())), 0u);
  list->SetTailleDpi(300, 60);
  list->SetTaille(300, 60);
  // The client height that the list's window would give it.
  list->Geometrie().nHauteurClient = 40;
  CValeur hidden(0);
  list->pclGetPanneau(1)->SetProprieteParId(Property::Visible, hidden);
  const int32_t height = list->nGetHauteurInitiale();
  EXPECT_EQ(height, 40) << "a change of height at run time brings it up to date";
  const stEchelle up{1, 96, 144, 1, 1};
  list->ChangeEchelle(up);
  EXPECT_EQ(list->nGetHauteurInitiale(), MulDiv(height, 144, 96));
  list->nLibereReference();
}

// A pane added while the list is zoomed keeps the list's default row height unzoomed: back at 100 % its row is as
// high as one added at 100 %.
TEST(PaneListControlRecord, APaneAddedInAZoomedListKeepsTheDefaultHeight) {
  CChampListePanneaux* list = NewPaneList();
  ASSERT_EQ(Load(*list, OwnPart(Orders())), 0u);
  const int32_t unzoomed = list->nHauteurLigneDefaut();
  list->SetZoom(150);
  ASSERT_NE(list->nHauteurLigneDefaut(), unzoomed);
  CElementPanneauListe* pane = list->pclInserePanneauHote(static_cast<int32_t>(list->nGetNbLignes()));
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->nGetHauteur96(), list->nDpiVers96(unzoomed));
  list->SetZoom(100);
  EXPECT_EQ(list->nHauteurLigne(pane->nGetLigne()), unzoomed);
  list->nLibereReference();
}

// A list of panes resized through the primary interface in a window shown for editing (the test's window has an
// origin of its own): the panes' controls follow its width at once, there and back.
TEST(PaneListControlRecord, ResizedInAWindowShownForEditingThePanesControlsFollowTheWidth) {
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  auto* window = new TestWindow;
  window->Open(POINT{40, 40});
  CChampListePanneaux* list = NewPaneList();
  ASSERT_NE(list, nullptr);
  PaneListPart part;
  part.Pane(40, {Button(L"Act").Caption(L"Act").At(200, 8, 80, 24).AnchorRight(),
                 Label(L"Still").Caption(L"Still").At(8, 8, 80, 20)});
  ASSERT_EQ(Load(*list, OwnPart(part)), 0u);
  list->SetFenetreMere(window);
  CChaine reason;
  ASSERT_TRUE(PlaceOnWindow(*list, *window, RECT{10, 10, 310, 54}, reason)) << reason.pszOuVide();
  ASSERT_TRUE(list->bEdition());
  CChamp* button = list->pclGetPanneau(0)->Conteneur().pclGetChamp(0);
  CChamp* label = list->pclGetPanneau(0)->Conteneur().pclGetChamp(1);
  ASSERT_NE(button, nullptr);
  // Their windows, which the list leaves to be made when they show.
  for (CChamp* control : {button, label})
    if (!control->hGetHwnd()) ASSERT_TRUE(control->bCreeFenetre(list->hGetHwnd(), 0, &reason, nullptr));
  const int32_t x = button->Geometrie().nX;
  const int32_t still = label->Geometrie().nX;
  list->Redimensionne(360, 44, 0);
  EXPECT_EQ(list->Geometrie().nLargeur, 360);
  EXPECT_EQ(button->Geometrie().nX, x + 60) << "the right-anchored button moved with the right side";
  RECT placed{};
  GetWindowRect(button->hGetHwnd(), &placed);
  MapWindowPoints(nullptr, list->hGetHwnd(), reinterpret_cast<POINT*>(&placed), 2);
  EXPECT_EQ(placed.left, button->Geometrie().nX) << "its window too";
  EXPECT_EQ(label->Geometrie().nX, still);
  list->Redimensionne(300, 44, 0);
  EXPECT_EQ(button->Geometrie().nX, x) << "back";
  list->DetruitFenetre();
  list->nLibereReference();
  window->DetruitFenetre();
  window->nLibereReference();
}

// The colour given to the panes' controls is kept as its code: the list's own colour until one is given.
TEST(PaneListProperties, ThePanesBackgroundColourReadsBackItsCode) {
  CChampListePanneaux* list = NewPaneList();
  ASSERT_NE(list, nullptr);
  auto read = [&] {
    CValeur value;
    list->GetProprieteParId(Property::Colour323, value);
    return nValeurEntier(value);
  };
  EXPECT_EQ(read(), int32_t(0xFF000001));
  for (int32_t colour : {int32_t(RGB(200, 10, 30)), int32_t(0xFF000001), 0}) {
    CValeur value(colour);
    list->SetProprieteParId(Property::Colour323, value);
    EXPECT_EQ(read(), colour);
    EXPECT_EQ(list->pclGetStyleListePanneaux()->panneaux.nCouleurFondPanneau, uint32_t(colour));
  }
  list->nLibereReference();
}

}  // namespace
}  // namespace ox::test
