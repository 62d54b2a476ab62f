// A label on a real window: the window's container holds it, and a caption that the application sets at run time
// reaches the screen without anyone asking for a repaint.
#include "bridge/lifecycle/process_lifecycle.h"
#include "label_fixture.h"

#include "bridge/context/application_context.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "core/system/clock.h"
#include "core/system/owned_handle.h"
#include "draw/elements/style_element.h"
#include "support/stepped_clock.h"
#include "windows/window/window.h"
#include "windows/window/window_frame.h"

namespace ox::test {
namespace {

// Each test gets its own frameless window from the control factory, adds labels with Ajoute and
// judges them by the pixels on screen. Encre copies those pixels as they stand, so Settle has to
// run first, or the count may describe the text before the change.
class LabelInWindow : public ::testing::Test {
 protected:
  // The application context and the window classes belong to the process, so they are set up once
  // per suite; a context that already exists is kept.
  static void SetUpTestSuite() {
    if (!gpclContexteApplication) CContexteApplication::pclCree();
    bEnregistreClassesFenetres(GetModuleHandleW(nullptr));
  }
  void SetUp() override {
    if (!BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is needed for value conversions";
    RemplaceSourceModuleDessin(&HostDrawingModule);
    CObjet* objet = nullptr;
    ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
    fenetre = dynamic_cast<CFenetre*>(objet);
    ASSERT_NE(fenetre, nullptr);
    RECT rc{60, 60, 60 + kLargeur, 60 + kHauteur};
    fenetre->bCreeEx(L"Labels", WS_POPUP | WS_VISIBLE, nullptr, nullptr, GetModuleHandleW(nullptr), rc);
    // A popup without a border has a client area as large as the window, so the same 320 by 120
    // serves for both.
    fenetre->Geometrie().nLargeurClient = kLargeur;
    fenetre->Geometrie().nHauteurClient = kHauteur;
  }
  void TearDown() override {
    // TearDown also runs after a skip or a failed assertion in SetUp, when fenetre can still be
    // null.
    if (fenetre) {
      fenetre->Detruit();
      fenetre->nLibereReference();
    }
    RemplaceSourceModuleDessin(nullptr);
  }

  // The label gets its parent and its place in the container before its text and native window.
  // The returned reference is valid only as long as the container keeps the label.
  CChampLibelle& Ajoute(RECT rect, const wchar_t* texte) {
    Libelle libelle = NouveauLibelle();
    CChampLibelle& l = *libelle;
    l.Hierarchie().pclFenetreMere = fenetre;
    fenetre->Conteneur().AjouteChamp(&l, 0);
    const CRectangle rc = PlaceLabel(l, rect);
    Ecrit(l, Property::Caption, texte);
    EXPECT_TRUE(l.bCreeFenetre(fenetre->hGetHwnd(), 1, nullptr, &rc));
    static_cast<void>(libelle.release());  // the container holds it
    // release() merely disarms the smart pointer; the reference it owned is given up here, leaving
    // the container's.
    l.nLibereReference();
    return l;
  }

  void Settle(CChampLibelle& l) {
    // GetUpdateRect returns zero once nothing is left to paint; FALSE keeps the query itself from
    // erasing the background.
    PumpUntil([&] { return !GetUpdateRect(l.hGetHwnd(), nullptr, FALSE); });
    PumpPending();
  }

  // The pixels of the label that differ from its top-left corner; with a sheet name, the label is kept as a sheet.
  int Encre(CChampLibelle& l, const wchar_t* sheet) {
    RECT r{};
    GetClientRect(l.hGetHwnd(), &r);
    MemoryBitmap image(r.right, r.bottom);
    BitBlt(image.Dc(), 0, 0, r.right, r.bottom, ox::WindowDc(l.hGetHwnd()).get(), 0, 0, SRCCOPY);
    if (sheet) EXPECT_TRUE(SaveSheet(image, sheet));
    // The corner pixel stands for the background, so the count means something only while no text
    // or border covers that corner.
    const COLORREF fond = image.Pixel(0, 0);
    int n = 0;
    for (int y = 0; y < r.bottom; ++y)
      for (int x = 0; x < r.right; ++x) n += image.Pixel(x, y) != fond ? 1 : 0;
    return n;
  }

  static constexpr int kLargeur = 320;
  static constexpr int kHauteur = 120;
  CFenetre* fenetre = nullptr;
};

TEST_F(LabelInWindow, ACaptionSetAtRunTimeReachesTheScreen) {
  CChampLibelle& l = Ajoute(RECT{16, 16, 300, 44}, L"Waiting");
  // The first paint is forced to get a sound "before" count. After the new caption no redraw is
  // requested, which is what the test is about.
  RedrawWindow(l.hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  Settle(l);
  const int avant = Encre(l, L"label_window_before");
  EXPECT_GT(avant, 0);
  CValeur texte(L"Sent to the kitchen at noon");
  l.SetProprieteParId(Property::Caption, texte);
  Settle(l);
  // The new caption has 27 characters against 7, so more than twice the ink leaves room for narrow
  // letters.
  EXPECT_GT(Encre(l, L"label_window_after"), avant * 2);
}

TEST_F(LabelInWindow, AWindowWithoutCaptionHasItsTitleLabel) {
  fenetre->Cadre().nCadre = static_cast<int32_t>(ox::WindowFrameKind::kBorderless);
  // Both labels start empty on the same window, so the name is what tells the title label from the
  // other.
  CChampLibelle& titre = Ajoute(RECT{0, 0, 300, 20}, L"");
  titre.SetNom(L"radtitre");
  CChampLibelle& autre = Ajoute(RECT{0, 30, 300, 50}, L"");
  autre.SetNom(L"Other");
  EXPECT_TRUE(titre.bEstTitreRAD());
  EXPECT_FALSE(autre.bEstTitreRAD());
  titre.SetOptionGroupe(true);
  EXPECT_FALSE(titre.bEstTitreRAD()) << "a label that a group drives is no title";
  titre.SetOptionGroupe(false);
  CValeur texte(L"Order 42");
  titre.SetProprieteParId(Property::Value, texte);
  EXPECT_STREQ(titre.pszGetLibelle(), L"Order 42");
  // The label's text is the window's title: the window's property and its native text follow.
  const auto titreFenetre = [&] {
    // The converted text may live in porteur, so it is copied into a wstring before both values go
    // out of scope.
    CValeur lu, porteur;
    fenetre->GetProprieteParId(Property::Title, lu);
    const wchar_t* psz = pszValeurEnChaine(lu, porteur);
    return std::wstring(psz ? psz : L"");
  };
  EXPECT_EQ(titreFenetre(), L"Order 42");
  wchar_t natif[64] = {};
  GetWindowTextW(fenetre->hGetHwnd(), natif, 64);
  EXPECT_STREQ(natif, L"Order 42");
  CValeur autreTexte(L"Not a title");
  autre.SetProprieteParId(Property::Value, autreTexte);
  EXPECT_EQ(titreFenetre(), L"Order 42") << "only the title label sets the title";

  fenetre->Cadre().nCadre = 0;
  EXPECT_FALSE(titre.bEstTitreRAD()) << "a window with its caption has no title label";
}

TEST_F(LabelInWindow, ItsOwnChangeAnimationPlaysATransitionToTheNewText) {
  CChampLibelle& l = Ajoute(RECT{10, 10, 210, 40}, L"Before");
  Settle(l);
  SteppedClock clock;
  // Declared after clock, so it is destroyed first and never outlives the clock it refers to.
  const ox::ScopedClock scoped(clock);
  Ecrit(l, Property::Caption, L"Plain");
  const int withoutSetting = clock.reads;
  // The label's own setting for a change of its value: a cross-fade of 200 ms.
  l.pclGetStyle()->pclGetAnimations()->SetValeurs(34, 1, 200);
  // Reset so that only the animated change is counted: 200 ms in steps of 10 ms gives the 20 reads
  // expected below. They are checked with no message pumped in between, so the transition has to
  // play inside the write.
  clock.reads = 0;
  Ecrit(l, Property::Caption, L"After");
  EXPECT_GE(clock.reads, 20) << "the frames of 200 ms, read 10 ms apart";
  EXPECT_LT(withoutSetting, 5) << "without a setting no transition plays";
  EXPECT_EQ(Texte(l, Property::Caption), L"After");
  EXPECT_FALSE(l.bCaptureEnCours());
  Settle(l);
  EXPECT_GT(Encre(l, nullptr), 0);
}

// The first row of a label's client area that holds pixels differing from its top-left corner.
int PremiereLigneEncree(CChampLibelle& l) {
  RECT r{};
  GetClientRect(l.hGetHwnd(), &r);
  MemoryBitmap image(r.right, r.bottom);
  BitBlt(image.Dc(), 0, 0, r.right, r.bottom, ox::WindowDc(l.hGetHwnd()).get(), 0, 0, SRCCOPY);
  const COLORREF fond = image.Pixel(0, 0);
  for (int y = 0; y < r.bottom; ++y)
    for (int x = 0; x < r.right; ++x)
      if (image.Pixel(x, y) != fond) return y;
  // A blank label gives -1, which the caller can tell from ink on row 0.
  return -1;
}

TEST_F(LabelInWindow, ACaptionThatFlipsOverItsTopOrBottomEdgeIsDrawnCentredAndTheStyleGainsNoSettings) {
  struct Cas {
    int32_t genre;
    bool centre;
  };
  for (const Cas cas : {Cas{-1, false}, Cas{1, false}, Cas{30, true}, Cas{31, true}}) {
    CChampLibelle& l = Ajoute(RECT{10, 10, 210, 110}, L"Flip");
    // Top alignment makes the two outcomes distinct: text that ends up in the middle can only have
    // been moved there by the animation setting.
    l.pclGetStyleLibelle()->cadre().SetAlignement(ox::kHaut, ox::kAlignementInchange);
    // For -1 the animations are not even asked for, so the style stays as the label was created.
    if (cas.genre >= 0) l.pclGetStyle()->pclGetAnimations()->SetValeurs(34, cas.genre, 200);
    // Noted before the paint, so that a table found afterwards can be blamed on drawing; labels
    // that already have one skip that check.
    const bool bSansTable = l.pclGetStyle()->pclGetAnimationsExistantes() == nullptr;
    InvalidateRect(l.hGetHwnd(), nullptr, TRUE);
    Settle(l);
    const int haut = PremiereLigneEncree(l);
    ASSERT_GE(haut, 0) << cas.genre;
    if (cas.centre) {
      // One line of some 15 pixels in a label 100 high: its ink starts some 40 pixels down.
      EXPECT_GT(haut, 30) << cas.genre;
      EXPECT_LT(haut, 50) << cas.genre;
    } else {
      EXPECT_LT(haut, 15) << "a caption aligned at the top stays there: " << cas.genre;
    }
    if (bSansTable) EXPECT_EQ(l.pclGetStyle()->pclGetAnimationsExistantes(), nullptr) << "drawing made a table";
    // Every pass puts its label on the same rectangle of the same window, so the finished one is
    // hidden to keep it out of the next measurement.
    ShowWindow(l.hGetHwnd(), SW_HIDE);
  }
}

}  // namespace
}  // namespace ox::test
