// A vertical splitter between two controls of a library window, without the runtime: what it attaches and the
// limits it takes while the window's updates are withheld, and its lengths after a change of DPI.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdint.h>

#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_container.h"
#include "controls/base/control_hierarchy.h"
#include "controls/simple/splitter/splitter.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/style_element.h"
#include "draw/services/scaling_memory.h"
#include "draw/styles/versioned_record.h"
#include "support/property_access.h"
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

// The place, the image and the orientation read back by number; the place stays between the bar's limits.
TEST_F(SplitterBetweenTwoControls, ItsPlaceImageAndOrientationReadBackByNumber) {
  CChampSeparateur* bar = Bar(false);
  const auto read = [&](Property property) {
    CValeur v;
    bar->GetProprieteParId(property, v);
    return v;
  };
  CValeur place(150);
  bar->SetProprieteParId(Property::Value, place);
  EXPECT_EQ(nValeurEntier(read(Property::Value)), 150);
  EXPECT_EQ(bar->Geometrie().nX, 150);
  for (int32_t distant : {-500, 5000}) {
    CValeur beyond{distant};
    bar->SetProprieteParId(Property::Value, beyond);
    const int32_t at = nValeurEntier(read(Property::Value));
    EXPECT_GE(at, nValeurEntier(read(Property::Minimum))) << distant;
    EXPECT_LE(at, nValeurEntier(read(Property::Maximum))) << distant;
    EXPECT_EQ(bar->Geometrie().nX, at) << distant;
  }
  CValeur image(L"grip.png");
  bar->SetProprieteParId(Property::Image, image);
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(read(Property::Image), holder), L"grip.png");
  const bool vertical = nValeurEntier(read(Property::Vertical)) != 0;
  CValeur flipped;
  flipped.SetType1(vertical ? 0 : 1);
  bar->SetProprieteParId(Property::Vertical, flipped);
  EXPECT_EQ(nValeurEntier(read(Property::Vertical)), vertical ? 0 : 1);
  EXPECT_EQ(read(Property::Vertical).nCode(), 1);
}

// The limits written are the fixed ones, and -1 is none. A window whose updates are withheld reads them back as
// they are; a live one reads the limits that it computes from them.
TEST_F(SplitterBetweenTwoControls, ItsLimitsReadFixedWhileWithheldAndComputedWhenLive) {
  CChampSeparateur* withheld = Bar(true);
  const ox::test::ReadBack steps[] = {
      {Property::Minimum, CValeur(40), 40},   {Property::Maximum, CValeur(300), 300},
      {Property::Minimum, CValeur(-1), -1},   {Property::Maximum, CValeur(-1), -1},
      {Property::Minimum, CValeur(120), 120},
  };
  ox::test::ExpectEachReadsBack(*withheld, steps);
  CChampSeparateur* live = Bar(false);
  SetLimit(*live, Property::Minimum, 40);
  SetLimit(*live, Property::Maximum, 300);
  CValeur place(150);
  live->SetProprieteParId(Property::Value, place);
  const auto read = [&](Property property) {
    CValeur v;
    live->GetProprieteParId(property, v);
    return nValeurEntier(v);
  };
  EXPECT_EQ(read(Property::Minimum), live->nPositionMin(0));
  EXPECT_EQ(read(Property::Maximum), live->nPositionMax(0));
  SetLimit(*live, Property::Value, 10);
  EXPECT_EQ(read(Property::Value), 40) << "the fixed minimum holds the bar";
  SetLimit(*live, Property::Value, 390);
  EXPECT_EQ(read(Property::Value), 300);
}

// The bar's description: what it writes reads back the same into a new bar, which writes the same part again.
TEST_F(SplitterBetweenTwoControls, ItsDescriptionReadsBackWhole) {
  CChampSeparateur* bar = Bar(false);
  CValeur v;
  v.SetType1(0);
  bar->SetProprieteParId(Property::Vertical, v);
  SetLimit(*bar, Property::Minimum, 40);
  SetLimit(*bar, Property::Maximum, 300);
  bar->SetMemorisePosition(true);
  v.SetChaine(L"grip\u00e9.png");
  bar->SetProprieteParId(Property::Image, v);
  // The bar's own part, after the part that every control writes.
  const auto ownPart = [](CChampSeparateur* of, const CFluxMemoire& flux) {
    CFluxMemoire common;
    of->SauveDescription(common, of);
    return std::vector<uint8_t>(flux.pDonnees() + common.nTaille(), flux.pDonnees() + flux.nTaille());
  };
  CFluxMemoire written;
  bar->SauveDescriptionType(written);
  written.nRembobine();
  ASSERT_EQ(ox::nLitMot(written), uint32_t(ox::kSplitterType));
  CObjet* object = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kSplitterType, &object), S_OK);
  auto* read = static_cast<CChampSeparateur*>(object);
  read->ChargeDescriptionType(written);
  EXPECT_EQ(written.nReste(), 0u);
  EXPECT_FALSE(read->bVertical());
  EXPECT_TRUE(read->bMemorisePosition());
  EXPECT_STREQ(read->sGetNomImage().pszOuVide(), L"grip\u00e9.png");
  const auto limit = [&](Property property) {
    CValeur out;
    read->GetProprieteParId(property, out);
    return nValeurEntier(out);
  };
  EXPECT_EQ(limit(Property::Minimum), 40);
  EXPECT_EQ(limit(Property::Maximum), 300);
  CFluxMemoire again;
  read->SauveDescriptionType(again);
  EXPECT_EQ(ownPart(read, again), ownPart(bar, written));
  read->nLibereReference();
}

// An old record of one word holds the orientation alone; versions outside 800 to 900 are refused.
TEST(SplitterRecord, AnOldRecordGivesTheOrientationAndOtherVersionsAreRefused) {
  struct Case {
    int32_t first;
    uint32_t error;
    bool vertical;
  };
  const Case cases[] = {{0, 0, false}, {1, 0, true}, {799, 10014, true}, {901, 10084, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(ox::kSplitterType, &object), S_OK);
    auto* bar = static_cast<CChampSeparateur*>(object);
    CFluxMemoire flux;
    bar->SauveDescription(flux, bar);
    flux.EcritEntier(uint32_t(c.first));
    flux.EcritEntier(0u);
    flux.nRembobine();
    ox::nLitMot(flux);
    uint32_t error = 0;
    try {
      bar->ChargeDescriptionType(flux);
    } catch (CXError& e) {
      error = e.nIdentifiant;
    }
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(bar->bVertical(), c.vertical);
    bar->nLibereReference();
  }
}

}  // namespace
