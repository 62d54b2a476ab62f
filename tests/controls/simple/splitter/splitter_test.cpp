// A vertical splitter between two controls of a library window, without the runtime: what it attaches and the
// limits it takes while the window's updates are withheld, and its lengths after a change of DPI.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "controls/simple/splitter/splitter.h"
#include "draw/elements/style_element.h"
#include "draw/services/scaling_memory.h"
#include "windows/window/window_fixture.h"

namespace {

class SplitterBetweenTwoControls : public ox::test::WindowTest {
 protected:
  // Left 0..195 and right 201..400 both stretching; the bar 195..201.
  CChampSeparateur* Bar(bool withheld) {
    CFenetre* window = Fenetre(400, 200);
    window->SetAnimationsInactives(withheld);
    Champ(window, 0, 0, 195, 200, ox::kAnchorWidth);
    Champ(window, 201, 0, 199, 200, ox::kAnchorWidth);
    CObjet* object = nullptr;
    EXPECT_EQ(pclCreeChampParType(ox::kSplitterType, &object), S_OK);
    auto* bar = static_cast<CChampSeparateur*>(object);
    bar->Hierarchie().pclFenetreMere = window;
    window->Conteneur().AjouteChamp(bar, 0);
    bar->nLibereReference();
    ox::ControlGeometry& g = bar->Geometrie();
    g.nX = 195;
    g.nY = 0;
    g.nLargeur = g.nLargeurClient = 6;
    g.nHauteur = g.nHauteurClient = 200;
    bar->FixeReference(0);
    return bar;
  }
  static void SetLimit(CChampSeparateur& bar, Property property, int32_t value) {
    CValeur v;
    v.SetEntier(value);
    bar.SetProprieteParId(property, v);
  }
};

TEST_F(SplitterBetweenTwoControls, AWindowWhoseUpdatesAreWithheldGetsNoAttachmentAndTheNeutralLimits) {
  for (const bool withheld : {false, true}) {
    CChampSeparateur* bar = Bar(withheld);
    bar->CollecteControles(ox::kSplitterSideBefore);
    bar->CollecteControles(ox::kSplitterSideAfter);
    EXPECT_EQ(bar->ChampsAvant().size(), withheld ? 0u : 1u) << withheld;
    EXPECT_EQ(bar->ChampsApres().size(), withheld ? 0u : 1u) << withheld;
    EXPECT_EQ(bar->nPositionMin(0), 0) << withheld;
    // Live, the room of the window less the bar (neighbours never shown set no limit); withheld, the neutral room.
    EXPECT_EQ(bar->nPositionMax(0), withheld ? ox::kSplitterRoom : 400 - 6) << withheld;
    // Attaching by force still works there: the window asks for it while it is resized withheld.
    bar->PrepareRedimensionnement();
    EXPECT_EQ(bar->ChampsAvant().size(), 1u) << withheld;
    bar->Detache();
  }
}

TEST_F(SplitterBetweenTwoControls, AControlOrABarOfOneOfTheBarsGroupsStaysOutOfItsAttachment) {
  CChampSeparateur* bar = Bar(false);
  CConteneurChamps& controls = bar->pclGetFenetreMere()->Conteneur();
  CChamp* left = controls.pclGetChamp(0);
  bar->Hierarchie().sGroupes.Affecte(L"Panneau,Outils");
  left->Hierarchie().sGroupes.Affecte(L"Autre");
  EXPECT_FALSE(bar->bPartageGroupe(*left));
  bar->CollecteControles(ox::kSplitterSideBefore);
  EXPECT_EQ(bar->ChampsAvant().size(), 1u) << "groups that do not meet";
  bar->Detache();

  left->Hierarchie().sGroupes.Affecte(L"outils");
  EXPECT_TRUE(bar->bPartageGroupe(*left));
  EXPECT_TRUE(left->bPartageGroupe(*bar));
  bar->CollecteControles(ox::kSplitterSideBefore);
  EXPECT_EQ(bar->ChampsAvant().size(), 0u);
  bar->CollecteControles(ox::kSplitterSideAfter);
  EXPECT_EQ(bar->ChampsApres().size(), 1u) << "the control without groups is attached";
  bar->Detache();
}

TEST_F(SplitterBetweenTwoControls, AChangeOfDpiRescalesTheFixedLimits) {
  CChampSeparateur* bar = Bar(false);
  SetLimit(*bar, Property::Minimum, 40);
  SetLimit(*bar, Property::Maximum, 300);
  bar->ChangeEchelle(stEchelle{0, 100, 100, 96, 144});
  EXPECT_EQ(bar->nPositionMin(0), 60);
  EXPECT_EQ(bar->nPositionMax(0), 450);
  EXPECT_EQ(bar->Geometrie().nX, 293);  // the bar's own place follows as every control's does
}

TEST_F(SplitterBetweenTwoControls, ItsFramesPictureIsReadAndSetOnlyWhenTheFrameIsDrawnFromAPicture) {
  CChampSeparateur* bar = Bar(false);
  const auto picture = [&] {
    CValeur v;
    bar->GetProprieteParId(Property::ButtonImage, v);
    CValeur porteur;
    return std::wstring(pszValeurEnChaine(v, porteur));
  };
  const auto setPicture = [&](const wchar_t* name) {
    CValeur v;
    v.SetChaine(name);
    bar->SetProprieteParId(Property::ButtonImage, v);
  };
  setPicture(L"bar.png");
  EXPECT_EQ(picture(), L"") << "a raised frame has no picture";
  bar->pclGetStyle()->cadre().SetGenre(ox::kFrameImage);
  setPicture(L"bar.png");
  EXPECT_EQ(picture(), L"bar.png");
  EXPECT_STREQ(bar->pclGetStyle()->cadre().sNomImage.pszOuVide(), L"bar.png");
}

}  // namespace
