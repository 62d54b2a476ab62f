// The window object's life: the factory makes it under type 1 with its defaults and its style element, it gets a
// native window bound to itself, and it goes with everything it made.
#include <gtest/gtest.h>

#include <ox220obj/procedure_call.h>

#include "bridge/context/application_context.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "draw/elements/window_elements.h"
#include "windows/message_bar/message_bar.h"
#include "windows/message_bar/status_bar_pane.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_interface.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_size.h"
#include "windows/window/window_title.h"

namespace {

// The factory test compares this with nGetIdTexteType and the next constant with the style's
// background colour, so a change to either default shows up there.
constexpr int32_t kWindowTypeText = 737;
constexpr uint32_t kWindowBackgroundColour = 0xF2000000;

// A window from the factory, with the caller's one reference.
CFenetre* pclNouvelleFenetre() {
  // Starts null so that a failed creation makes the cast below yield null. The check is an EXPECT
  // because an ASSERT can't be used in a function that returns a value; callers assert on the
  // pointer instead.
  CObjet* objet = nullptr;
  EXPECT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
  return dynamic_cast<CFenetre*>(objet);
}

TEST(WindowLifetime, TheFactoryMakesAWindowWithItsDefaults) {
  CFenetre* fenetre = pclNouvelleFenetre();
  ASSERT_NE(fenetre, nullptr);
  EXPECT_EQ(fenetre->nGetReferences(), 1);
  EXPECT_EQ(fenetre->nGetType(), static_cast<int32_t>(ox::ControlType::Window));
  EXPECT_EQ(fenetre->nGetIdTexteType(), kWindowTypeText);
  // Checks both directions of the link: the window hands out its own container, and that container
  // names the window as its owner.
  EXPECT_EQ(fenetre->pclGetConteneurEnfants(), &fenetre->Conteneur());
  EXPECT_EQ(fenetre->Conteneur().pclGetChampProprietaire(), fenetre);
  EXPECT_FALSE(fenetre->bEnDestruction());
  // A window without a parent window is not in design mode.
  EXPECT_FALSE(fenetre->bFenetreMarquee());
  // These seven getters must each answer the window itself, seen through one of its base classes.
  // The static_cast gives the address of that base within the object, which is what the getter's
  // result is compared with.
  EXPECT_EQ(fenetre->pclGetSaisieFenetre(), static_cast<ox::WindowInput*>(fenetre));
  EXPECT_EQ(fenetre->pclGetMenusFenetre(), static_cast<ox::WindowMenuHost*>(fenetre));
  EXPECT_EQ(fenetre->pclGetAideFenetre(), static_cast<ox::WindowHelp*>(fenetre));
  EXPECT_EQ(fenetre->pclGetEvenementsFenetre(), static_cast<ox::WindowEventHost*>(fenetre));
  EXPECT_EQ(fenetre->pclGetHotePeinture(), static_cast<ox::WindowPaintHost*>(fenetre));
  EXPECT_EQ(fenetre->pclGetOptionsFenetre(), static_cast<ox::WindowOptions*>(fenetre));
  EXPECT_EQ(fenetre->pclGetServicesAffichage(), static_cast<ox::WindowDisplayServices*>(fenetre));

  // The cast checks the class of the style element and gives access to its fond member; the ASSERT
  // stops the test before a null pointer is read.
  auto* style = dynamic_cast<CElementStyleFondFenetre*>(fenetre->pclGetStyle());
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->fond.nCouleurFond, kWindowBackgroundColour);
  EXPECT_EQ(fenetre->Geometrie().nLargeurMax96, ox::kNoMaximumSize);
  EXPECT_EQ(fenetre->Geometrie().nHauteurMax96, ox::kNoMaximumSize);
  // The resolution depends on the machine that runs the test, so only its sign and the equality of
  // both axes are checked.
  EXPECT_GT(fenetre->Taille().nDpiX, 0);
  EXPECT_EQ(fenetre->Taille().nDpiX, fenetre->Taille().nDpiY);
  EXPECT_EQ(fenetre->Ouverture().nEtatOuverture, static_cast<int32_t>(ox::OpeningState::kCentredOnParent));
  EXPECT_FALSE(fenetre->Ouverture().bChargee());
  // This system has layered windows.
  EXPECT_TRUE(CFenetre::bFenetresEnCoucheDisponibles());
  fenetre->nLibereReference();
}

TEST(WindowLifetime, ItsNativeWindowIsBoundToItAndGoesWithIt) {
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  CFenetre* fenetre = pclNouvelleFenetre();
  ASSERT_NE(fenetre, nullptr);
  // An outer rectangle of 320 by 200 pixels. Without WS_VISIBLE the window exists but isn't shown,
  // which is enough for this test.
  fenetre->bCreeEx(L"Window", WS_OVERLAPPEDWINDOW, nullptr, nullptr, GetModuleHandleW(nullptr), RECT{40, 40, 360, 240});
  // The handle is copied now because the object can't be asked for it once its last reference is
  // gone.
  const HWND hWnd = fenetre->hGetHwnd();
  EXPECT_TRUE(IsWindow(hWnd));
  EXPECT_EQ(CFenetreWin::pclGetObjetFenetre(hWnd), static_cast<CFenetreWin*>(fenetre));
  // Releasing the last reference destroys the native window with the object.
  fenetre->nLibereReference();
  EXPECT_FALSE(IsWindow(hWnd));
}

// An application procedure that only counts how often it is let go.
class ProcedureComptee : public ISourceProcedureVM {
 public:
  // Keeps a reference to the test's counter, not a copy, so the count outlives the procedure. The
  // counter must therefore outlive every procedure built on it.
  explicit ProcedureComptee(int& liberations) : m_liberations(liberations) {}
  virtual ~ProcedureComptee() = default;
  // The object deletes itself here, so it must be made with new and nobody may touch it after this
  // call.
  void OXTHISCALL Libere() override {
    ++m_liberations;
    delete this;
  }
  // These three do no work; only the count kept by Libere matters to the test.
  OXBOOL OXTHISCALL bUtilisable() override { return 1; }
  int32_t OXTHISCALL nPrepare() override { return 0; }
  IAppelVM* OXTHISCALL pclCreeAppel(CXError*) override { return nullptr; }

 private:
  int& m_liberations;
};

TEST(WindowLifetime, ClosingTheWindowLetsGoOfTheProceduresThatInterceptItsMessages) {
  // The test above registers the same classes and nothing here deregisters them, so a repeated
  // registration in one process must also answer true.
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  CFenetre* fenetre = pclNouvelleFenetre();
  ASSERT_NE(fenetre, nullptr);
  fenetre->bCreeEx(L"Window", WS_OVERLAPPEDWINDOW, nullptr, nullptr, GetModuleHandleW(nullptr), RECT{40, 40, 360, 240});
  int liberations = 0;
  // The window takes charge of the raw pointer; the test never deletes it. Two messages with a
  // procedure each let the count tell one release from two.
  fenetre->InterceptMessage(WM_KEYDOWN, new ProcedureComptee(liberations));
  fenetre->InterceptMessage(WM_CHAR, new ProcedureComptee(liberations));
  EXPECT_TRUE(fenetre->bEstIntercepte(WM_KEYDOWN));
  // The object outlives its native window; the procedures go with the window.
  DestroyWindow(fenetre->hGetHwnd());
  // DestroyWindow sends its destruction messages before it returns, so the count can be read at
  // once, without pumping messages.
  EXPECT_EQ(liberations, 2);
  EXPECT_FALSE(fenetre->bEstIntercepte(WM_KEYDOWN));
  fenetre->nLibereReference();
  // Still 2: the end of the object must not release the procedures again, since they deleted
  // themselves when the native window went.
  EXPECT_EQ(liberations, 2);
}

TEST(WindowLifetime, GeneratedAliasesAreThePrefixAnUnderscoreAndSevenHexDigits) {
  // Upper and lower case digits both count. Text after the seventh digit is ignored, so
  // FEN_0123abcXYZ passes, while FEN_0123ab has only six digits and FEN_0123abg has a g as its
  // seventh. The other three fail on the separator, on the prefix, and on ending before the
  // underscore.
  const struct {
    const wchar_t* text;
    bool generated;
  } cases[] = {
      {L"FEN_0123abc", true},  {L"FEN_ABCDEF0", true},  {L"FEN_0123abcXYZ", true}, {L"FEN_0123ab", false},
      {L"FEN-0123abc", false}, {L"FEN_0123abg", false}, {L"FEX_0123abc", false},   {L"FEN", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CFenetre::bEstAliasGenere(c.text, L"FEN"), c.generated) << c.text;
  // A null text answers false instead of being read.
  EXPECT_FALSE(CFenetre::bEstAliasGenere(nullptr, L"FEN"));
}

TEST(WindowLifetime, ACopyOfTheOpenWindowsKeepsAWindowThatClosesDuringTheWalk) {
  // Remembers whether this test has to make the application context, so that it releases only one
  // it made. The counts below also assume that no other window is in the context's list.
  const bool bContexte = gpclContexteApplication == nullptr;
  if (bContexte) ASSERT_NE(CContexteApplication::pclCree(), nullptr);
  CFenetre* fenetres[3] = {pclNouvelleFenetre(), pclNouvelleFenetre(), pclNouvelleFenetre()};
  for (CFenetre* fenetre : fenetres) AjouteFenetreOuverte(*fenetre);
  {
    // The inner block ends the copy's life, which releases its references; the reference counts
    // checked after the block depend on that.
    ox::ReferenceSnapshot<CFenetre> copie;
    // The second argument is the window to leave out: of three open windows the copy holds the
    // first and the third, in the order they were added.
    gpclContexteApplication->CopieListe(copie, fenetres[1]);
    ASSERT_EQ(copie.Count(), 2);
    EXPECT_EQ(copie[0], fenetres[0]);
    EXPECT_EQ(copie[1], fenetres[2]);
    // One reference is the creator's and one the copy's.
    EXPECT_EQ(fenetres[0]->nGetReferences(), 2);
    // This window is in the open list but was left out of the copy. Its count of 1 shows that the
    // list itself holds no reference.
    EXPECT_EQ(fenetres[1]->nGetReferences(), 1);
    // The first window closes and its owner lets it go: the copy still holds it, and the list is left as it was.
    RetireFenetre(*fenetres[0]);
    fenetres[0]->nLibereReference();
    // The count went from 2 to 1, so the copy's reference is now the last. The window dies with
    // the copy at the end of the block, and fenetres[0] must not be used after it.
    EXPECT_EQ(copie[0]->nGetReferences(), 1);
    EXPECT_EQ(copie[0]->nGetType(), static_cast<int32_t>(ox::ControlType::Window));
    EXPECT_FALSE(bContientFenetre(copie[0]));
  }
  ox::ReferenceSnapshot<CFenetre> ouvertes;
  InstantaneFenetres(ouvertes);
  EXPECT_EQ(ouvertes.Count(), 2);
  // Drops the snapshot's references first; otherwise the loop below would read 2 for each window
  // instead of 1.
  ouvertes.Clear();
  for (CFenetre* fenetre : {fenetres[1], fenetres[2]}) {
    EXPECT_EQ(fenetre->nGetReferences(), 1);
    // The list holds no reference of its own, so a window is taken out of it before its last
    // reference goes.
    RetireFenetre(*fenetre);
    fenetre->nLibereReference();
  }
  if (bContexte) gpclContexteApplication->nLibereReference();
}

}  // namespace

namespace {

TEST(WindowInterface, TheWindowsInterfaceObjectFrontsItsFields) {
  CFenetre* fenetre = pclNouvelleFenetre();
  ASSERT_NE(fenetre, nullptr);
  // Called by place, as the language functions do.
  auto* face = static_cast<IInterfaceFenetre*>(fenetre->pclGetInterface());
  EXPECT_EQ(fenetre->pclGetInterface(), static_cast<void*>(face));
  // Each of the two calls to pclGetInterface added a reference to the window itself: 1 + 2 = 3.
  // The two releases below bring it back to 1, and face stays usable for as long as the window
  // lives.
  EXPECT_EQ(fenetre->nGetReferences(), 3);
  face->nLibere();
  face->nLibere();

  // Values out of range are dropped, not brought to the nearest bound: 99 and 201 both leave the
  // 150 set before.
  face->SetPourcentage(150);
  face->SetPourcentage(99);
  face->SetPourcentage(201);
  EXPECT_EQ(face->nGetPourcentage(), 150);
  // The interface works in units ten times larger than the stored field: 15 is stored as 150 and
  // read back as 15.
  face->SetDureeEffetOuverture(15);
  EXPECT_EQ(fenetre->Effets().nDureeEffetOuverture, 150);
  EXPECT_EQ(face->nGetDureeEffetOuverture(), 15);
  // The negative right and bottom come back as 0, while the left edge stays as given.
  const RECT demande{1, 2, -3, -4};
  face->SetRectZoneChamps(&demande);
  RECT zone{};
  face->GetRectZoneChamps(&zone);
  EXPECT_EQ(zone.left, 1);
  EXPECT_EQ(zone.right, 0);
  EXPECT_EQ(zone.bottom, 0);
  const int32_t* styles = face->pclGetListeStyles();
  EXPECT_EQ(styles[0], 3);
  EXPECT_EQ(styles[1], 4);

  // An empty name makes no object. Lookup and removal below ignore case, and a negative index
  // answers null.
  EXPECT_EQ(face->pclAjouteObjetNomme(L""), nullptr);
  CObjet* groupe = face->pclAjouteObjetNomme(L"Flux1");
  ASSERT_NE(groupe, nullptr);
  EXPECT_EQ(face->pclChercheObjetNomme(L"FLUX1"), groupe);
  EXPECT_EQ(face->pclGetObjetNomme(-1), nullptr);
  EXPECT_EQ(face->nGetNbObjetsNommes(), 1);
  EXPECT_TRUE(face->bRetireObjetNomme(L"flux1"));
  EXPECT_EQ(face->nGetNbObjetsNommes(), 0);

  // The answer is the new pane's index, 0 for the first. The width of -5 is stored as 0.
  EXPECT_EQ(face->nAjoutePanneau(L"Message", -5, 0), 0);
  EXPECT_EQ(face->nChercheIndicePanneau(L"MESSAGE"), 0);
  EXPECT_EQ(fenetre->Menus().pclBarreEtat->pclGetCase(0)->nLargeur, 0);

  // A copy reads this window's description and controls.
  fenetre->TitreIcones().sTitreDescription.Affecte(L"Copied");
  CFenetre* copie = pclNouvelleFenetre();
  // Asking copie for its interface adds a reference to it, so it needs two releases. The title was
  // written straight into the window and the percentage through face; both must reach the copy.
  face->Duplique(copie->pclGetInterface());
  copie->nLibereReference();  // the interface object's reference
  EXPECT_STREQ(copie->TitreIcones().sTitreDescription.pszOuVide(), L"Copied");
  EXPECT_EQ(copie->Description().nPourcentage, 150);
  copie->nLibereReference();
  fenetre->nLibereReference();
}

TEST(WindowInterface, GroupsKindGripAndReferenceSizeGoThroughTheInterfaceObject) {
  CFenetre* fenetre = pclNouvelleFenetre();
  ASSERT_NE(fenetre, nullptr);
  auto* face = static_cast<IInterfaceFenetre*>(fenetre->pclGetInterface());
  // From here the interface's reference alone keeps the window alive; the release at the end of
  // the test gives that one back.
  fenetre->nLibereReference();

  face->AjouteGroupe(L"Alpha");
  face->AjouteGroupe(L"Beta");
  face->AjouteGroupe(L"Gamma");
  // Rename and removal find groups without regard to case, and removing an unknown name changes
  // nothing. Alpha, Beta, Gamma becomes Alpha, Beta, Delta, then Alpha, Delta, so index 2 answers
  // null.
  face->RenommeGroupe(L"gamma", L"Delta");
  EXPECT_TRUE(face->bEstGroupe(L"DELTA"));
  face->RetireGroupe(L"Missing");
  face->RetireGroupe(L"beta");
  EXPECT_FALSE(face->bEstGroupe(L"Beta"));
  EXPECT_STREQ(face->pszGetGroupe(0), L"Alpha");
  EXPECT_STREQ(face->pszGetGroupe(1), L"Delta");
  EXPECT_EQ(face->pszGetGroupe(2), nullptr);

  // The reference client size is the outer size less the frame; the grip sits in the client's corner.
  ox::ControlGeometry& geometrie = fenetre->Geometrie();
  // Sizes are written by hand as there is no native window. The frame takes 416 - 400 = 16 across
  // and 339 - 300 = 39 down, so an outer 516 by 439 gives a reference of 500 by 400.
  geometrie.nLargeur = 416;
  geometrie.nHauteur = 339;
  geometrie.nLargeurClient = 400;
  geometrie.nHauteurClient = 300;
  face->SetTailleReference(516, 439);
  EXPECT_EQ(fenetre->Taille().nLargeurReference, 500);
  EXPECT_EQ(fenetre->Taille().nHauteurReference, 400);
  // At 144 dpi the grip is 24 pixels square, 16 scaled by 144 / 96. It ends at the current client
  // corner, 400 by 300, not at the reference size, so it starts at 376, 276.
  face->SetDpi(144);
  RECT poignee{};
  face->GetRectPoignee(&poignee);
  EXPECT_EQ(poignee.left, 376);
  EXPECT_EQ(poignee.top, 276);
  EXPECT_EQ(poignee.right, 400);
  EXPECT_EQ(poignee.bottom, 300);

  // Other modes than 1 and 2 leave a point as it is; 2 undoes 1.
  POINT point{10, 20};
  face->ConvertitPoint(&point, 7);
  EXPECT_EQ(point.x, 10);
  // Only the round trip is checked, not the point's value between the two conversions.
  face->ConvertitPoint(&point, 1);
  face->ConvertitPoint(&point, 2);
  EXPECT_EQ(point.x, 10);
  EXPECT_EQ(point.y, 20);

  // Without a native window the icon's name is only stored.
  face->SetIcone(L"app.ico");
  EXPECT_STREQ(face->pszGetIcone(), L"app.ico");
  // A null name clears the icon, which then reads as an empty string and not as null.
  face->SetIcone(nullptr);
  EXPECT_STREQ(face->pszGetIcone(), L"");

  face->SetGroupeCadreMDI(L"Tools");
  EXPECT_STREQ(fenetre->Description().sGroupeCadreMDI.pszOuVide(), L"Tools");
  face->SetMemoriseTaillePosition(false);
  EXPECT_FALSE(face->bGetMemoriseTaillePosition());

  face->SetTexteVersion7126(5);
  EXPECT_STREQ(fenetre->Description().sTexteVersion7126.pszOuVide(), L"?");
  // Passing 0 empties the text again rather than leaving the question mark.
  face->SetTexteVersion7126(0);
  EXPECT_STREQ(fenetre->Description().sTexteVersion7126.pszOuVide(), L"");
  fenetre->nLibereReference();
}

// A pane made outside the bar joins it through the window's interface object, once, and only while the bar holds
// fewer than 256 panes; anything that is not a free pane leaves the bar as it was.
TEST(WindowInterface, APaneMadeElsewhereJoinsTheStatusBarOnce) {
  CFenetre* fenetre = pclNouvelleFenetre();
  ASSERT_NE(fenetre, nullptr);
  auto* face = static_cast<IInterfaceFenetre*>(fenetre->pclGetInterface());
  // The interface's reference now holds the window, and the status bar with it, until
  // face->nLibere at the end.
  fenetre->nLibereReference();
  CBarreMessage* barre = fenetre->Menus().pclBarreEtat;
  ASSERT_NE(barre, nullptr);

  auto* libre = new CCaseBarreEtat();
  libre->SetNom(L"Free");
  void* faceLibre = libre->pclGetInterface();
  // Counted after pclGetInterface, so that whatever reference that call takes is already included
  // and the difference below is the bar's alone.
  const int32_t nReferences = libre->nGetReferences();
  face->AjouteObjetPanneau(faceLibre);
  ASSERT_EQ(face->nGetNbPanneaux(), 1);
  EXPECT_EQ(barre->pclGetCase(0), libre);
  // The pane's link back to its bar is set when it joins; a pane refused for lack of room keeps it
  // null, as checked further down.
  EXPECT_EQ(libre->pclBarre, barre);
  EXPECT_EQ(libre->nGetReferences(), nReferences + 1);
  EXPECT_EQ(face->nChercheIndicePanneau(L"free"), 0);

  // Again, the window's own interface, nothing: the bar keeps its one pane.
  face->AjouteObjetPanneau(faceLibre);
  // None of these calls may change the pane count or the reference count: a refused pane must not
  // be left with an extra reference.
  face->AjouteObjetPanneau(face);
  face->AjouteObjetPanneau(nullptr);
  EXPECT_EQ(face->nGetNbPanneaux(), 1);
  EXPECT_EQ(libre->nGetReferences(), nReferences + 1);

  // A pane of another bar stays there.
  CFenetre* autre = pclNouvelleFenetre();
  // AjoutePanneau returns the index of the pane it made in the other window's bar, which
  // pclGetCase turns into the pane whose interface is offered here.
  void* faceAutre = autre->Menus().pclBarreEtat->pclGetCase(autre->AjoutePanneau(L"Other", 0, 0))->pclGetInterface();
  face->AjouteObjetPanneau(faceAutre);
  EXPECT_EQ(face->nGetNbPanneaux(), 1);
  static_cast<IReferenceChamp*>(faceAutre)->nLibere();
  autre->nLibereReference();

  while (barre->nGetNbCases() < ox::kMaxMessageBarCells) barre->nAjouteCase(L"Filler", 10, 0);
  // The bar is now full: the pane that joined first and 255 fillers make 256.
  auto* deTrop = new CCaseBarreEtat();
  void* faceDeTrop = deTrop->pclGetInterface();
  face->AjouteObjetPanneau(faceDeTrop);
  EXPECT_EQ(face->nGetNbPanneaux(), ox::kMaxMessageBarCells);
  EXPECT_EQ(deTrop->pclBarre, nullptr);

  // Gives back the interface's reference, then the creator's; the one the bar took when the pane
  // joined remains.
  static_cast<IReferenceChamp*>(faceLibre)->nLibere();
  libre->nLibereReference();  // the bar keeps the pane alive
  EXPECT_EQ(barre->pclGetCase(0), libre);
  static_cast<IReferenceChamp*>(faceDeTrop)->nLibere();
  deTrop->nLibereReference();
  // The window's last reference, kept since the start of the test.
  face->nLibere();
}

}  // namespace
