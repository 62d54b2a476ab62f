// The ordinary-control layer: its list of numbers, the initial value, the enclosing controls of the owner chain,
// the decorations and the removal notice.
#include <gtest/gtest.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_view.h"
#include "controls/base/formatting_rules.h"
#include "core/colours/colour.h"
#include "draw/elements/style_element.h"
#include "draw/palette/palette_colours.h"
#include "draw/text/text_style.h"
#include "standard_fixture.h"

namespace {

using ox::test::ChampStandardTest;
using ox::test::FenetreTest;

// Keeps the reported controls in call order, repeats included, so a test can check both who was
// reported and how many times. The pointers are only compared; the list owns nothing.
class RemovalWindow : public FenetreTest {
 public:
  RemovalWindow() : FenetreTest(L"Fenetre", nullptr) {}
  void OnChampSupprime(CChamp* champ) override { removed.push_back(champ); }
  std::vector<CChamp*> removed;
};

TEST(StandardControl, AnswersTheHoverEventsAsItsSecondList) {
  auto* champ = new ChampStandardTest();
  // The second argument picks the list, 1 being the second one. 152 and 153 are in it; 154 and -1
  // check the number just past them and a negative one.
  EXPECT_TRUE(champ->bEstDansListe(152, 1));
  EXPECT_TRUE(champ->bEstDansListe(153, 1));
  EXPECT_FALSE(champ->bEstDansListe(154, 1));
  EXPECT_FALSE(champ->bEstDansListe(-1, 1));
  champ->nLibereReference();
}

TEST(StandardControl, TheInitialValueIsWrittenOnlyWhenTheDescriptionGaveOne) {
  if (!ox::test::BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is not available";
  auto* champ = new ChampStandardTest();
  // With no initial value the call must report false and leave the value property unwritten. The
  // counter sees this because the fixture's SetProprieteParId increments it on each write of that
  // property.
  EXPECT_FALSE(champ->bAppliqueValeurInitiale());
  EXPECT_EQ(champ->ecrituresValeur, 0);
  champ->ValeurInitiale().SetChaine(L"12");
  EXPECT_TRUE(champ->bAppliqueValeurInitiale());
  EXPECT_EQ(champ->ecrituresValeur, 1);
  CValeur porteur;
  EXPECT_STREQ(pszValeurEnChaine(champ->m_valeur, porteur), L"12");
  champ->nLibereReference();
}

TEST(StandardControl, EnclosingControlsFollowTheOwnerChain) {
  auto* cellule = new ChampStandardTest();
  auto* ligne = new ChampStandardTest(30);
  auto* zone = new ChampStandardTest(43);
  CChamp* englobant = nullptr;
  EXPECT_FALSE(cellule->bGetEnglobant(englobant));
  EXPECT_FALSE(cellule->bDansChampType43());
  // The owners are linked by hand as cellule, then ligne (type 30), then zone (type 43).
  // bGetEnglobant stops at the direct owner, while bDansChampType43 has to climb past ligne to
  // find zone.
  cellule->Hierarchie().pclProprietaire = ligne;
  ligne->Hierarchie().pclProprietaire = zone;
  EXPECT_TRUE(cellule->bGetEnglobant(englobant));
  EXPECT_EQ(englobant, ligne);
  EXPECT_TRUE(cellule->bDansChampType43());
  // The search covers the owners and not the control itself: zone is of type 43 but has no owner,
  // so the answer is false.
  EXPECT_FALSE(zone->bDansChampType43());
  // A cell editor outside any table has no model control.
  CChamp* modele = cellule;
  // modele starts out non-null on purpose: the null check that follows then proves that a failed
  // lookup clears its output instead of leaving the old pointer in it.
  EXPECT_FALSE(cellule->bGetChampModele(modele));
  EXPECT_EQ(modele, nullptr);
  EXPECT_FALSE(cellule->bGetEnglobantModele(englobant, 0));
  // Released from the innermost control outwards, because the owner links are still set: no
  // control is left pointing at an owner that has already been released.
  for (CChamp* champ : {static_cast<CChamp*>(cellule), static_cast<CChamp*>(ligne), static_cast<CChamp*>(zone)})
    champ->nLibereReference();
}

TEST(StandardControl, DecorationsAreMadeOnFirstUseAndMarkARedrawPending) {
  auto* champ = new ChampStandardTest();
  EXPECT_EQ(champ->pclGetDecorations(), nullptr);
  champ->RedessineDecorations(false);  // nothing to redraw yet
  EXPECT_FALSE(champ->bDecorationsEnAttente());
  CListeDecorations* decorations = champ->pclCreeDecorations();
  ASSERT_NE(decorations, nullptr);
  // A second call must hand back the same list, not replace it, or pointers obtained earlier would
  // no longer be the control's decorations.
  EXPECT_EQ(champ->pclCreeDecorations(), decorations);
  champ->InvalideAvecDecorations();
  EXPECT_TRUE(champ->bDecorationsEnAttente());
  EXPECT_TRUE(champ->bRedessinDemande());
  champ->nLibereReference();
}

TEST(StandardControl, OnlyAControlWithANativeWindowTellsItsWindowOfItsRemoval) {
  auto* fenetre = new RemovalWindow();
  auto* champ = new ChampStandardTest();
  // The notice is tried in three situations: with no window at all, with a parent window but no
  // native handle, and with both. Only the last may be recorded.
  champ->SignaleSuppression();
  champ->Place(*fenetre);
  champ->SignaleSuppression();
  EXPECT_TRUE(fenetre->removed.empty());
  // A real handle is needed, but nothing has to appear on screen: the popup is created without
  // WS_VISIBLE.
  HWND h = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  champ->Attache(h);
  champ->SignaleSuppression();
  // Comparing the whole list also shows that there was exactly one notice, so the two earlier
  // calls were not queued and delivered late.
  EXPECT_EQ(fenetre->removed, std::vector<CChamp*>{champ});
  // Detached before the native window is destroyed, so that the control does not hold a dead
  // handle when it is released.
  champ->Detache();
  DestroyWindow(h);
  champ->nLibereReference();
  fenetre->nLibereReference();
}

}  // namespace

namespace {

// The reading orders that a control keeps (`ox::ControlGeometry::nOrdreLecture`).
constexpr int32_t kReadingLeftToRight = 1;
constexpr int32_t kReadingRightToLeft = 2;

// A control whose view is the plain one.
class ChampAvecVue : public ChampStandardTest {
 public:
  CVueChamp* pclCreeVue() override { return new CVueChamp(this); }
};

TEST(StandardControl, AControlReadingRightToLeftMirrorsItsNativeWindow) {
  auto* champ = new ChampAvecVue();
  champ->Geometrie().nOrdreLecture = kReadingRightToLeft;
  DWORD style = 0, etendu = 0;
  champ->AjusteStyles(style, etendu);  // no view yet: nothing says the window mirrors
  EXPECT_EQ(etendu & (WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT), 0u);
  champ->CreeVue();
  champ->AjusteStyles(style, etendu);
  // WS_EX_LAYOUTRTL mirrors the window and WS_EX_NOINHERITLAYOUT keeps its child windows from
  // inheriting that, so both bits are expected together.
  EXPECT_EQ(etendu & (WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT),
            static_cast<DWORD>(WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT));
  // Cleared because the same variable still holds the mirroring bits of the previous call; the
  // zero expected below then shows that left-to-right reading adds none.
  etendu = 0;
  champ->Geometrie().nOrdreLecture = kReadingLeftToRight;
  champ->AjusteStyles(style, etendu);
  EXPECT_EQ(etendu, 0u);
  champ->nLibereReference();
}

TEST(StandardControl, InputIsAllowedOutsideTheNoInputStates) {
  auto* champ = new ChampStandardTest();
  EXPECT_TRUE(champ->bSaisieAutorisee());
  champ->EtatAffichage().nEtat = ox::kStateNoInput;
  EXPECT_FALSE(champ->bSaisieAutorisee());
  champ->nLibereReference();
}

TEST(StandardControl, TheContainerRectangleIsTheDesignRectangleInDevicePixels) {
  auto* champ = new ChampStandardTest();
  champ->SetPosition96(10, 20, 0);
  champ->SetTaille96(30, 40);
  CRectangle rc;
  champ->GetRectangleConteneur(rc);
  // The expected values go through the control's own conversion rather than fixed pixels, so the
  // test holds at whatever DPI it runs.
  EXPECT_EQ(rc.x, champ->nDpiDepuis96(10));
  EXPECT_EQ(rc.y, champ->nDpiDepuis96(20));
  EXPECT_EQ(rc.nLargeur, champ->nDpiDepuis96(30));
  EXPECT_EQ(rc.nHauteur, champ->nDpiDepuis96(40));
  // The design values give the reference geometry again.
  champ->Geometrie().ptReferenceHautGauche = POINT{};
  // The reference corner was just zeroed, so it can only come back from the stored 96-DPI
  // position, not from a value left over from the first placement.
  champ->ReappliqueDpi();
  EXPECT_EQ(champ->Geometrie().ptReferenceHautGauche.x, champ->nDpiDepuis96(10));
  EXPECT_EQ(champ->Geometrie().nLargeurReference, champ->nDpiDepuis96(30));
  EXPECT_EQ(champ->Geometrie().nX, champ->nDpiDepuis96(10));
  champ->nLibereReference();
}

}  // namespace

namespace {

// The member initialisers run before the constructor body, so the window and the control exist
// before the application context does. The context is released last because releasing a control
// can still touch it: a dying control is cleared from it as the current caller.
class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    CContexteApplication::pclCree();
    champ->SetNom(L"Client");
    champ->Place(*fenetre);
  }
  ~MenuTest() override {
    champ->nLibereReference();
    fenetre->nLibereReference();
    gpclContexteApplication->nLibereReference();
  }
  FenetreTest* fenetre = new FenetreTest(L"Commandes", nullptr);
  ChampStandardTest* champ = new ChampStandardTest();
};

// The owner of the container of an internal-window control's children.
class BaseOwner : public ox::IProprietaireConteneur {
 public:
  explicit BaseOwner(CChamp& champ) : champ_(champ) {}
  CChamp* pclGetChampProprietaire() override { return &champ_; }
  bool bProprietaireVisible() override { return true; }
  void AjouteOrigineClient(POINT&) override {}
  CChamp* pclGetChampConteneurBase() override { return &champ_; }

 private:
  CChamp& champ_;
};

TEST_F(MenuTest, TheCallerOfAMenuIsNamedInTheApplicationContext) {
  champ->MemoriseAppelantMenu();
  EXPECT_EQ(gpclContexteApplication->pclGetChampCourant(), champ);
  EXPECT_STREQ(gpclContexteApplication->sGetNomChampCourant().pszOuVide(), L"Client");
  // Inside a container-base control the name is qualified by it.
  auto* interne = new ChampStandardTest(86);
  interne->SetNom(L"FI");
  BaseOwner proprietaire(*interne);
  CConteneurChamps conteneur(proprietaire);
  // Both the owner and the container are locals of this test while champ lives until the fixture
  // is destroyed, so this link has to be taken off again before the test ends.
  champ->Hierarchie().pclConteneur = &conteneur;
  champ->MemoriseAppelantMenu();
  EXPECT_STREQ(gpclContexteApplication->sGetNomChampCourant().pszOuVide(), L"FI.Client");
  champ->Hierarchie().pclConteneur = nullptr;
  // A control held by a table lets the table be the caller; in a looper the control stays the caller.
  auto* table = new ChampStandardTest(9);
  table->SetNom(L"Table");
  champ->Hierarchie().pclProprietaire = table;
  champ->MemoriseAppelantMenu();
  EXPECT_EQ(gpclContexteApplication->pclGetChampCourant(), table);
  // The same owner object changes from type 9 to type 30 with its link untouched, so the type
  // alone decides whether the owner or the control is recorded as the caller.
  table->m_nType = 30;
  champ->MemoriseAppelantMenu();
  EXPECT_EQ(gpclContexteApplication->pclGetChampCourant(), champ);
  champ->Hierarchie().pclProprietaire = nullptr;
  // A control that dies is no caller any more.
  table->MemoriseAppelantMenu();
  // The link from champ was cut beforehand because champ outlives table. This release must also
  // drop the context's pointer to table, which would otherwise dangle.
  table->nLibereReference();
  EXPECT_EQ(gpclContexteApplication->pclGetChampCourant(), nullptr);
  interne->nLibereReference();
}

TEST_F(MenuTest, TheMemoryReportAddsTheOrdinaryLayer) {
  const int32_t avec = champ->nGetTailleMemoire(0);
  const int32_t sans = champ->nGetTailleMemoire(1);
  // Argument 0 counts 968 more than argument 1. The figure is exact, so a change to what the
  // ordinary layer reports has to be matched here.
  EXPECT_EQ(avec - sans, 968);
  champ->SetBulle(L"abc", 0);
  // The tip adds one per character: "abc" gives 3, not the 6 bytes that its wide characters take,
  // and the terminator is not counted.
  EXPECT_EQ(champ->nGetTailleMemoire(1), sans + 3);
}

TEST_F(MenuTest, OnlyTheControlsOwnWindowsBelongToIt) {
  HWND h = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_FALSE(champ->bEstFenetreDuChamp(h));
  // The control has no native window yet, so a plain comparison of handles would match null with
  // null; the answer must still be false.
  EXPECT_FALSE(champ->bEstFenetreDuChamp(nullptr));
  champ->Attache(h);
  EXPECT_TRUE(champ->bEstFenetreDuChamp(h));
  champ->Detache();
  DestroyWindow(h);
  EXPECT_FALSE(champ->bPlaceParCellule());
}

}  // namespace

namespace {

TEST(StandardControl, ASecondDefaultBackgroundTakesTheControlsDefaultColour) {
  auto* champ = new ChampStandardTest();
  EXPECT_EQ(champ->nGetCouleurDefaut(), static_cast<uint32_t>(ox::kCouleurDefaut));
  CStyleTexte style;
  style.SetCouleurFond(ox::kCouleurDefaut2);
  // 7 is an arbitrary marker: finding it unchanged afterwards shows that the call did not write
  // the output.
  uint32_t ancienne = 7;
  // Nothing around the control gives a background of its own.
  EXPECT_FALSE(champ->bAppliqueCouleurFond(style, ancienne));
  EXPECT_EQ(ancienne, 7u);
  // Unlike the call above, this one falls back to the control's own default colour and hands the
  // replaced colour back through ancienne.
  champ->AppliqueCouleurFond(style, ancienne);
  EXPECT_EQ(ancienne, static_cast<uint32_t>(ox::kCouleurDefaut2));
  EXPECT_EQ(style.nGetCouleurFond(), static_cast<uint32_t>(ox::kCouleurDefaut));
  // A plain background is left alone.
  style.SetCouleurFond(0x00FF00);
  ancienne = 7;
  champ->AppliqueCouleurFond(style, ancienne);
  EXPECT_EQ(style.nGetCouleurFond(), 0x00FF00u);
  EXPECT_EQ(ancienne, 7u);
  champ->nLibereReference();
}

}  // namespace

namespace {

TEST(StandardControl, OnlyASetBackgroundJoinsThePaletteColoursAndOnlyOnce) {
  auto* champ = new ChampStandardTest();
  champ->AdopteStyle(new CElementStyle(nullptr));
  CListeCouleursPalette liste;
  struct Case {
    uint32_t fond;
    int32_t nombre;
  } cases[] = {
      {ox::kCouleurDefaut, 0}, {ox::kSansCouleur, 0}, {0x00123456, 1}, {0x00123456, 1},  // already there
      {0x00654321, 2},
  };
  // The cases share one list, so each count is a running total and their order matters: two
  // colours that add nothing keep it at 0, 0x00123456 makes 1 and stays at 1 when repeated, and
  // 0x00654321 makes 2.
  for (const Case& c : cases) {
    champ->SetCouleurFond(c.fond);
    champ->AjouteCouleurs(liste);
    EXPECT_EQ(liste.nNombre, c.nombre) << std::hex << c.fond;
  }
  EXPECT_EQ(liste.tabCouleurs[0], 0x00123456u);
  champ->nLibereReference();
}

}  // namespace
