// A window with scrolled content: when its bars show, how the requests of its bars and the wheel move the
// children, that no empty band remains below the content after a resize, and the right-to-left start.
#include <gtest/gtest.h>

#include "controls/base/content_scrolling.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "core/system/windows_probes.h"
#include "geometry_fixture.h"
#include "support/pump.h"

using ox::test::ChampAncre;
using ox::test::FenetreGeometrie;
using ox::test::ProprietaireGeometrie;

namespace {

// A plain native window of 200 x 200 client pixels whose content the test sizes, with one child at (10, 100).
class Defilement : public CDefilementTexte {
 public:
  Defilement() {
    RECT rc{0, 0, 200, 200};
    AdjustWindowRectEx(&rc, WS_OVERLAPPEDWINDOW, FALSE, 0);
    hFenetre = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, rc.right - rc.left, rc.bottom - rc.top,
                               nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    champ->Hierarchie().pclFenetreMere = fenetre;
    conteneur.AjouteChamp(champ, 0);
    champ->nLibereReference();
    champ->Attache(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 100, 50, 20, hFenetre, nullptr,
                                   GetModuleHandleW(nullptr), nullptr));
    champ->Geometrie().nX = 10;
    champ->Geometrie().nY = 100;
    champ->Geometrie().nLargeur = 50;
    champ->Geometrie().nHauteur = 20;
    champ->FixeReference(0);
    SetActif(true);
  }
  ~Defilement() override {
    conteneur.LibereChamps(0);
    fenetre->nLibereReference();
    DestroyWindow(hFenetre);
  }

  HWND hGetFenetreDefilee() override { return hFenetre; }
  void GetTailleClientDefilee(SIZE& taille) override {
    RECT rc{};
    GetClientRect(hFenetre, &rc);
    taille = SIZE{rc.right, rc.bottom};
  }
  void GetTailleContenuDefile(SIZE& taille) override { taille = contenu; }
  CConteneurChamps* pclGetConteneurDefile() override { return &conteneur; }
  CChamp* pclGetChampDefile() override { return nullptr; }
  bool bDefilementDroiteAGauche() override { return droiteAGauche; }
  void OnVisibiliteBarres() override { ++changementsBarres; }

  POINT Enfant() const {
    RECT rc{};
    GetWindowRect(champ->hGetHwnd(), &rc);
    MapWindowPoints(nullptr, hFenetre, reinterpret_cast<POINT*>(&rc), 1);
    return POINT{rc.left, rc.top};
  }
  void TailleClient(int32_t w, int32_t h) {
    RECT rc{0, 0, w, h};
    AdjustWindowRectEx(&rc, DWORD(GetWindowLongW(hFenetre, GWL_STYLE)), FALSE, 0);
    SetWindowPos(hFenetre, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER);
  }

  HWND hFenetre = nullptr;
  SIZE contenu{150, 150};
  bool droiteAGauche = false;
  int changementsBarres = 0;
  FenetreGeometrie* fenetre = new FenetreGeometrie;
  ChampAncre* champ = new ChampAncre;
  ProprietaireGeometrie proprietaire{*fenetre};
  CConteneurChamps conteneur{proprietaire};
};

TEST(ContentScrolling, ContentThatFitsShowsNoBarAndLeavesTheWheel) {
  Defilement d;
  d.Initialise();
  EXPECT_FALSE(d.bVerticaleAffichee());
  EXPECT_FALSE(d.bHorizontaleAffichee());
  EXPECT_FALSE(d.bOnMolette(-WHEEL_DELTA));
  EXPECT_EQ(d.Enfant().y, 100);
}

TEST(ContentScrolling, TheBarsRequestsMoveTheChildrenByTheScrolledDistance) {
  Defilement d;
  d.contenu = SIZE{150, 1000};
  d.Initialise();
  ASSERT_TRUE(d.bVerticaleAffichee());
  SIZE client{};
  d.GetTailleClientDefilee(client);
  // At the bottom the content's last pixel shows at the page's end.
  const int32_t nPlusHaute = 1000 - client.cy;

  d.OnDefilementVertical(SB_LINEDOWN, false);
  EXPECT_EQ(d.nGetPositionV(), 10);
  EXPECT_EQ(d.Enfant().y, 90);
  d.OnDefilementVertical(MAKEWPARAM(SB_THUMBTRACK, 300), false);
  EXPECT_EQ(d.Enfant().y, 100 - 300);
  d.OnDefilementVertical(SB_PAGEUP, false);
  EXPECT_EQ(d.nGetPositionV(), 300 - client.cy * 4 / 5);
  d.OnDefilementVertical(SB_BOTTOM, false);
  EXPECT_EQ(d.nGetPositionV(), nPlusHaute);
  // At the bottom a line down changes nothing.
  d.OnDefilementVertical(SB_LINEDOWN, false);
  EXPECT_EQ(d.nGetPositionV(), nPlusHaute);
  EXPECT_EQ(d.Enfant().y, 100 - nPlusHaute);
  d.OnDefilementVertical(SB_TOP, false);
  EXPECT_EQ(d.Enfant().y, 100);
  EXPECT_TRUE(d.bOnMolette(-WHEEL_DELTA));
  EXPECT_GT(d.nGetPositionV(), 0);
}

// A child scrolled out of view is brought back into it, unless a table holds it: that is the table's in-place
// editor, which the table places itself.
TEST(ContentScrolling, AChildOutOfViewIsBroughtIntoItUnlessATableHoldsIt) {
  class Table : public CChampStandard {
   public:
    int32_t nGetType() const override { return ox::nIdType(ox::ControlType::Table); }
    int32_t nGetIdTexteType() const override { return 738; }
  };
  for (const bool held : {false, true}) {
    Defilement d;
    d.contenu = SIZE{150, 1000};
    d.Initialise();
    d.OnDefilementVertical(MAKEWPARAM(SB_THUMBTRACK, 300), false);
    ASSERT_EQ(d.Enfant().y, 100 - 300);
    auto* table = new Table;
    if (held) d.champ->Hierarchie().pclProprietaire = table;
    d.RendVisibleV(*d.champ);
    d.champ->Hierarchie().pclProprietaire = nullptr;
    table->nLibereReference();
    EXPECT_EQ(d.nGetPositionV(), held ? 300 : 100) << held;
    EXPECT_EQ(d.Enfant().y, held ? -200 : 0) << held;
  }
}

TEST(ContentScrolling, AFineWheelAddsUpItsSmallTurnsIntoLines) {
  Defilement d;
  d.contenu = SIZE{150, 1000};
  d.Initialise();
  ASSERT_TRUE(d.bVerticaleAffichee());
  const int32_t nParCran = nLignesDefilementMolette(MAKEWPARAM(0, WHEEL_DELTA), nullptr);
  ASSERT_GT(nParCran, 0);
  // Six turns of a sixth of a notch scroll as one notch does, none of them lost.
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(d.bOnMolette(-WHEEL_DELTA / 6));
  EXPECT_EQ(d.nGetPositionV(), nParCran * 10);
  EXPECT_EQ(d.Enfant().y, 100 - nParCran * 10);
  // A turn back starts from nothing: what was left of a turn down does not take from a notch up.
  d.bOnMolette(-WHEEL_DELTA / 6);
  d.bOnMolette(WHEEL_DELTA);
  EXPECT_EQ(d.nGetPositionV(), 0);
}

TEST(ContentScrolling, EnlargingFromTheBottomAtTheEndLeavesNoEmptyBand) {
  Defilement d;
  d.contenu = SIZE{150, 1000};
  d.Initialise();
  d.OnDefilementVertical(SB_BOTTOM, false);
  const int32_t nAvant = d.nGetPositionV();
  d.TailleClient(200, 400);
  d.AjusteApresTaille(WMSZ_BOTTOM);
  // The content left below the position fills the taller client area again.
  EXPECT_EQ(d.nGetPositionV(), 1000 - 400);
  EXPECT_EQ(d.Enfant().y, 100 - d.nGetPositionV());
  EXPECT_LT(d.nGetPositionV(), nAvant);
  // The bars follow the new size: none is needed any more for a content of 300.
  d.contenu = SIZE{150, 300};
  d.MetAJourAscenseurs();
  EXPECT_FALSE(d.bVerticaleAffichee());
  EXPECT_EQ(d.changementsBarres, 1);
}

// Across the width, in both directions of reading: scrolled to the far end of the content, a wider window takes
// back the band that would stay empty, and the child sits where the new position puts it. Right to left, the
// position counts from the right end and the bar stands at the maximum less it.
TEST(ContentScrolling, EnlargingFromTheRightAtTheFarEndLeavesNoEmptyBand) {
  for (const bool rightToLeft : {false, true}) {
    Defilement d;
    d.droiteAGauche = rightToLeft;
    d.contenu = SIZE{1000, 150};
    d.Initialise();
    ASSERT_TRUE(d.bHorizontaleAffichee());
    // The far end: the bar's highest position left to right, its lowest right to left.
    d.OnDefilementHorizontal(rightToLeft ? SB_TOP : SB_BOTTOM, false);
    SIZE client{};
    d.GetTailleClientDefilee(client);
    ASSERT_EQ(d.nGetPositionH(), 1000 - client.cx) << rightToLeft;
    ASSERT_EQ(d.Enfant().x, 10 - d.nGetPositionH()) << rightToLeft;

    d.TailleClient(400, client.cy);
    d.AjusteApresTaille(WMSZ_RIGHT);
    EXPECT_EQ(d.nGetPositionH(), 1000 - 400) << rightToLeft;
    EXPECT_EQ(d.Enfant().x, 10 - (1000 - 400)) << rightToLeft;
    EXPECT_EQ(GetScrollPos(d.hFenetre, SB_HORZ), rightToLeft ? 0 : 1000 - 400) << rightToLeft;
  }
}

// Right to left the bar stands at the maximum less the position, and a new size changes the maximum: the bar
// follows, so that the next request moves the content from where it is.
TEST(ContentScrolling, ARightToLeftBarKeepsItsPlaceInTheContentWhenTheWindowGrows) {
  Defilement d;
  d.droiteAGauche = true;
  d.contenu = SIZE{1000, 150};
  d.Initialise();
  SIZE client{};
  d.GetTailleClientDefilee(client);
  d.OnDefilementHorizontal(MAKEWPARAM(SB_THUMBTRACK, 1000 - client.cx - 100), false);
  ASSERT_EQ(d.nGetPositionH(), 100);

  d.TailleClient(400, client.cy);
  d.OnTaille();
  EXPECT_EQ(d.nGetPositionH(), 100);
  EXPECT_EQ(GetScrollPos(d.hFenetre, SB_HORZ), 1000 - 400 - 100);
  EXPECT_EQ(d.Enfant().x, 10 - 100);
  d.OnDefilementHorizontal(SB_LINEUP, false);
  EXPECT_EQ(d.nGetPositionH(), 110);
  EXPECT_EQ(d.Enfant().x, 10 - 110);
}

TEST(ContentScrolling, ARightToLeftWindowOpensWithItsHorizontalBarAtTheRightEnd) {
  Defilement d;
  d.droiteAGauche = true;
  d.contenu = SIZE{1000, 150};
  d.Initialise();
  ASSERT_TRUE(d.bHorizontaleAffichee());
  EXPECT_EQ(GetScrollPos(d.hFenetre, SB_HORZ), d.nGetMaxHorizontal());
  EXPECT_EQ(d.nGetPositionH(), 0);
}

}  // namespace
