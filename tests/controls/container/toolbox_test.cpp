// The toolbox's layout, description and state count, without a window.
#include <gtest/gtest.h>

#include <utility>

#include "bridge/context/display_services.h"
#include "bridge/values/value.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/container/toolbox.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"
#include "pane_texts.h"
#include "support/description_copy.h"
#include "support/new_control.h"

namespace ox::test {
namespace {

// Each test starts with a new toolbox from the control factory and a null check guards its release
// at the end. With no window to supply a size, tests add panes, write the client size into the
// geometry and run the layout, then read the rectangles that it left in the panes. Panes are
// indexed from zero, with -1 for no open pane, while the toolbox's value counts from one.
class ToolBox : public ::testing::Test {
 protected:
  void SetUp() override { box = static_cast<CChampBoiteAOutils*>(NewControl(kToolBoxType)); }
  void TearDown() override {
    if (box) box->nLibereReference();
  }
  // The pointer is borrowed: the tests never release a pane obtained here. The cast is unchecked
  // and relies on the toolbox making panes of its own kind.
  CChampVoletBoiteAOutils* AddPane(const wchar_t* caption, int32_t buttons = 0) {
    CChampVolet* pane = AddPaneWithButtons(*box, buttons);
    pane->SetLibelle(caption);
    return static_cast<CChampVoletBoiteAOutils*>(pane);
  }
  // Lays the toolbox out in a client area of that size.
  void LayOut(int32_t width, int32_t height) {
    box->Geometrie().nLargeurClient = width;
    box->Geometrie().nHauteurClient = height;
    // Must follow both size writes, since the layout places the bottom headers from the height.
    box->RafraichitDisposition();
  }
  CChampBoiteAOutils* box = nullptr;
};

TEST_F(ToolBox, HeadersStackAboveAndBelowTheOpenPaneAndHiddenPanesTakeNone) {
  CChampVoletBoiteAOutils* panes[] = {AddPane(L"A"), AddPane(L"B"), AddPane(L"C"), AddPane(L"D")};
  EXPECT_EQ(panes[0]->nGetType(), 63);
  EXPECT_EQ(box->nGetType(), 29);
  // Opens B. With a header height of 26, say, A and B would start at 0 and 26, C and D at 248 and
  // 274, and B's body would fill 52 to 248.
  box->SetVoletCourant(1, kPaneReasonProgram);
  LayOut(200, 300);
  const int32_t h = kToolBoxHeaderHeight;
  EXPECT_EQ(panes[0]->rectEntete.top, 0);
  EXPECT_EQ(panes[1]->rectEntete.top, h);
  EXPECT_EQ(panes[2]->rectEntete.top, 300 - 2 * h);
  EXPECT_EQ(panes[3]->rectEntete.top, 300 - h);
  EXPECT_EQ(panes[1]->rectCorps.top, 2 * h);
  EXPECT_EQ(panes[1]->rectCorps.bottom, 300 - 2 * h);
  EXPECT_EQ(panes[1]->rectEntete.right, 200);
  // A hidden pane leaves no header and keeps its rectangles; the others close up.
  const RECT before = panes[2]->rectEntete;
  // Setting the flag does not stand in for a layout, so the next call runs it again.
  panes[2]->EtatAffichage().bVisible = false;
  LayOut(200, 300);
  EXPECT_TRUE(EqualRect(&panes[2]->rectEntete, &before));
  EXPECT_EQ(panes[3]->rectEntete.top, 300 - h);
  EXPECT_EQ(panes[1]->rectCorps.bottom, 300 - h);
  // D is still pane 3, although only three headers remain: hiding a pane does not renumber the
  // others.
  EXPECT_EQ(box->nVoletSousPoint(POINT{10, 300 - h + 2}), 3);
  // This point still lies in the rectangle that hidden C kept, so the hit test has to pass over
  // hidden panes rather than rely on rectangles alone.
  EXPECT_EQ(box->nVoletSousPoint(POINT{10, 300 - 2 * h + 2}), -1) << "the open pane's body, not a header";
  // Without an open pane every header lies at the bottom.
  box->SetVoletCourant(-1, kPaneReasonProgram);
  LayOut(200, 300);
  EXPECT_EQ(panes[0]->rectEntete.top, 300 - 3 * h);
}

TEST_F(ToolBox, TheStateCountStaysWithinOneToFiveAndTheValueOpensOnlySelectablePanes) {
  // The first element spells out its type so that the bare pairs after it can convert to it.
  for (const auto& [given, kept] : {std::pair{7, 5}, {0, 1}, {3, 3}}) {
    CValeur value;
    value.SetEntier(given);
    box->bSetProprieteParId(Property::ImageStateCount, value, nullptr);
    EXPECT_EQ(box->nGetNombreEtats(), kept) << given;
  }
  AddPane(L"A");
  AddPane(L"B")->SetEtat(kStateGreyed);
  // 2 names the greyed pane, 0 names none and 5 is past the end; each leaves the toolbox without
  // an open pane.
  for (const int32_t given : {2, 0, 5}) {
    CValeur value;
    value.SetEntier(given);
    box->EcritValeurBoite(value);
    EXPECT_EQ(box->nGetVoletCourant(), -1) << given;
  }
  CValeur value;
  value.SetEntier(1);
  box->EcritValeurBoite(value);
  EXPECT_EQ(box->nGetVoletCourant(), 0);
}

TEST_F(ToolBox, ItIsNeverLowerThanItsShownHeadersNorKeepsThePixelsOfItsBorderOnASizeChange) {
  AddPane(L"A");
  AddPane(L"B");
  // Hidden, so the least height below counts two headers, not three.
  AddPane(L"C")->EtatAffichage().bVisible = false;
  for (const auto& [given, wanted] :
       {std::pair{SIZE{-5, 10}, SIZE{0, 2 * kToolBoxHeaderHeight}}, {SIZE{80, 200}, SIZE{80, 200}}}) {
    // The call corrects the size in place, hence the copy.
    SIZE size = given;
    ASSERT_TRUE(box->bCalculeTailleMinimale(size, 0, 0, 0));
    EXPECT_EQ(size.cx, wanted.cx);
    EXPECT_EQ(size.cy, wanted.cy);
  }
  // The border's margin (2 pixels) is drawn again, inside it the shared part keeps its pixels.
  RECT destination{}, source{};
  // The two sizes share 100 by 80; taking 2 pixels off each side leaves 2,2 to 98,78. Source and
  // destination agree because the kept pixels do not move.
  box->CalculeRectsValides(RECT{0, 0, 100, 100}, RECT{0, 0, 120, 80}, destination, source);
  const RECT kept{2, 2, 98, 78};
  EXPECT_TRUE(EqualRect(&destination, &kept));
  EXPECT_TRUE(EqualRect(&source, &kept));
}

TEST_F(ToolBox, TheDescriptionKeepsThePanesAndRefusesVersionsOutsideItsRange) {
  AddPane(L"First", 2);
  AddPane(L"Second");
  box->SetAnimation(false);
  box->SetHauteurEntete96(30);
  CChampBoiteAOutils* copy = CopyThroughDescription(*box);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->nGetNombreVoletsListe(), 2);
  EXPECT_STREQ(copy->pclGetVoletListe(1)->sLibelle().pszOuVide(), L"Second");
  EXPECT_EQ(copy->pclGetVoletListe(0)->Conteneur().nGetNbChamps(), 2);
  EXPECT_EQ(copy->pclGetVoletListe(1)->nGetType(), 63);
  EXPECT_FALSE(copy->bAnimation());
  EXPECT_EQ(copy->nGetHauteurEntete96(), 30);
  copy->nLibereReference();

  // A version below the range and one above it give different error codes.
  EXPECT_EQ(VersionAloneError(*box, 599), 10014u);
  EXPECT_EQ(VersionAloneError(*box, 701), 10084u);
}

// A pane's caption and text in 8-bit characters are read in the application's code page, its image name as the
// stream reads names.
TEST_F(ToolBox, APanesCaptionAndTextIn8BitCharactersAreReadInTheApplicationsCodePage) {
  // The code page is global to the process, so it is put back after the load for the tests that
  // follow.
  const uint32_t before = std::exchange(nPageCodeApplication, kPaneTextsCodePage);
  // Version, a block without a size, caption, image name, initial state, text, initial visibility, no controls.
  CFluxMemoire stream;
  stream.EcritEntier(601u);
  stream.EcritEntier(0u);
  WritePaneTexts(stream);
  stream.EcritEntier(1u);
  stream.EcritEntier(0u);
  // Writing left the stream at its end; loading has to start from the version.
  stream.Positionne(0, ox::kSeekFromStart);
  CChampVoletBoiteAOutils* pane = AddPane(L"");
  pane->ChargeDescriptionBoite(stream);
  nPageCodeApplication = before;
  EXPECT_STREQ(pane->sLibelle().pszOuVide(), kPaneCaptionRead);
  EXPECT_STREQ(pane->sTexte().pszOuVide(), kPaneTextRead);
  // Nothing left over shows that the load consumed every field written, down to the count of
  // controls.
  EXPECT_EQ(stream.nReste(), 0u);
}

TEST(ToolBoxPane, AFactoryPaneHasNoToolBoxAndAnswersNeutrally) {
  auto* pane = static_cast<CChampVoletBoiteAOutils*>(NewControl(kToolBoxPaneType));
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->nGetType(), 63);
  EXPECT_EQ(pane->pclGetOnglet(), nullptr);
  EXPECT_FALSE(pane->bProprietaireVisible());
  CValeur value;
  value.SetEntier(0);
  // Without a toolbox, the pane still records its own visibility, while its owner counts as not
  // visible.
  pane->bSetProprieteParId(Property::Visible, value, nullptr);
  EXPECT_FALSE(pane->bVisibleVolet());
  value.SetEntier(1);
  pane->bSetProprieteParId(Property::Visible, value, nullptr);
  EXPECT_TRUE(pane->bVisibleVolet());
  // Made directly by the factory, this pane is the test's to release, unlike those added to a
  // toolbox.
  pane->nLibereReference();
}

}  // namespace
}  // namespace ox::test
