// The window's interface object.
#include "windows/window/window_interface.h"

#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <string>

#include <ox220obj/control_reference.h>

#include "bridge/context/application_context.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/container/internal_window.h"
#include "controls/simple/window_controls/window_controls.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "core/strings/text_compare.h"
#include "draw/elements/style_element.h"
#include "draw/layouts/window_layouts.h"
#include "draw/styles/style_list.h"
#include "windows/menu/menu.h"
#include "windows/message_bar/message_bar.h"
#include "windows/message_bar/status_bar_pane.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_layout_set.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"
#include "windows/window/window_title.h"
#include "windows/window/window_validation.h"

namespace {
// Every name lookup in this code goes through bNomsEgaux with this one option: additional menus,
// named sub-objects and direct child controls. Changing it changes which names count as equal in
// all of those lookups at once.
constexpr uint32_t kComparaisonNoms = 3;

// A null name equals nothing, not even another null, so an unnamed object cannot be found by
// passing a null name, and the comparison itself is not called with null text.
bool bNomsEgaux(const wchar_t* pszA, const wchar_t* pszB) {
  return pszA && pszB && nCompareTexteVM(pszA, pszB, kComparaisonNoms) == 0;
}

// Reduces a flag to exactly 0 or 1 before it is stored. The setters that compare the old value
// with the new one depend on this: 5 and 1 both become 1, so passing 5 over a stored 1 counts as
// no change.
int32_t Valeur01(OXBOOL b) { return b != OXFALSE ? 1 : 0; }

// The object behind an interface object of the library: every table answers it in slot 3.
CObjet* pclObjetDe(void* pInterface) {
  // The cast from void* checks nothing, so the pointer has to be the address of an interface
  // object whose table begins like IReferenceChamp. A plain object pointer passed here would call
  // the wrong slot. Null gives null.
  return pInterface ? static_cast<IReferenceChamp*>(pInterface)->pclGetElement() : nullptr;
}

// An interface that belongs to something other than a window gives null, exactly like a null
// input, so callers cannot tell the two cases apart.
CFenetre* pclFenetreDe(void* pInterface) { return dynamic_cast<CFenetre*>(pclObjetDe(pInterface)); }

// Null is stored as empty text, which lets callers clear a field by passing null. The matching
// getters read with pszOuVide.
void AffecteTexte(CChaine& sChamp, const wchar_t* pszTexte) { sChamp.Affecte(pszTexte ? pszTexte : L""); }
}  // namespace

CInterfaceFenetre::CInterfaceFenetre(CFenetre& fenetre) : CInterfaceChampTete(fenetre) {}

// The unchecked downcast holds because the constructor takes a CFenetre and gives that same object
// to the base class, from which Champ() returns it.
CFenetre& CInterfaceFenetre::Fenetre() const { return static_cast<CFenetre&>(Champ()); }

// The lowest bit alone decides whether the memory is released: flags 1 and 3 delete the object, 0
// and 2 leave it alone. After a call with that bit set, the interface pointer is dead.
void CInterfaceFenetre::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}

// ---- Restyling

void CInterfaceFenetre::Restyle() {
  // Recomputes both style words from the window's present state and makes the system apply them.
  // Setters must therefore store their new value before calling this, or the frame is rebuilt from
  // the old one.
  CFenetre& fenetre = Fenetre();
  const HWND hWnd = fenetre.hGetHwnd();
  // With no system window yet, there is nothing to restyle. The value that the setter stored stays
  // in its field.
  if (!hWnd) return;
  // The window's own bits of the current style stay (visibility, child state, enabled state, and whether it is
  // maximised or minimised now); the computed ones are applied.
  DWORD nStyle = static_cast<DWORD>(GetWindowLongW(hWnd, GWL_STYLE)) &
                 (WS_VISIBLE | WS_CHILD | WS_DISABLED | WS_MAXIMIZE | WS_MINIMIZE);
  // Unlike the normal style, the extended style starts from zero instead of from the window's
  // current bits, so whatever AjusteStyles does not set is absent from the value written below.
  DWORD nStyleEtendu = 0;
  fenetre.AjusteStyles(nStyle, nStyleEtendu);
  SetWindowLongW(hWnd, GWL_STYLE, static_cast<LONG>(nStyle));
  SetWindowLongW(hWnd, GWL_EXSTYLE, static_cast<LONG>(nStyleEtendu));
  // Windows caches frame data, so new style words do not show until SWP_FRAMECHANGED forces the
  // non-client area to be recalculated. The other flags make the call ignore its zero position and
  // size and leave stacking order and activation as they are.
  SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

// Shared by the title bar, minimise, maximise and help button setters. The field is passed by
// reference, so the assignment goes straight into the window's own state.
void CInterfaceFenetre::SetOptionCadre(int32_t& nChamp, OXBOOL bValeur) {
  const int32_t nValeur = Valeur01(bValeur);
  // An unchanged option stops here, which spares the window a full frame recalculation and
  // repaint.
  if (nChamp == nValeur) return;
  nChamp = nValeur;
  Restyle();
}

// ---- Loading, opening, running

void CInterfaceFenetre::EcritDansTampon(ITampon* pTampon) {
  // The window is saved into a local buffer first because the size is known only afterwards. The
  // caller's buffer is then allocated once, at exactly that size, and filled in one copy.
  if (!pTampon) return;
  CTampon tampon;
  Fenetre().SauveDansTampon(tampon);
  pTampon->Alloue(tampon.nTaille());
  // An empty save or a buffer left without memory skips the copy, so memcpy does not receive a
  // null destination.
  if (tampon.nTaille() && pTampon->pDonnees) memcpy(pTampon->pDonnees, tampon.pOctets(), tampon.nTaille());
}

void CInterfaceFenetre::LitDepuisTampon(ITampon* pTampon) {
  if (!pTampon) return;
  // When there is no data pointer, the size is forced to 0 whatever nTaille says, so the load sees
  // an empty buffer and not a length with no bytes behind it.
  CTampon tampon(pTampon->pDonnees, pTampon->pDonnees ? pTampon->nTaille : 0);
  Fenetre().ChargeDepuisTampon(tampon);
}

int32_t CInterfaceFenetre::bCreeEtOuvre(OXBOOL bFenetrePrincipale, void* pContexteAppelant) {
  // A CXError raised while the window is created or opened stops here and becomes the result 0, so
  // callers of the interface learn of it through the return value.
  try {
    return Fenetre().bCreeEtOuvre(bFenetrePrincipale != OXFALSE, pContexteAppelant);
  } catch (const CXError&) {
    return 0;
  }
}

void CInterfaceFenetre::BoucleModale() { Fenetre().BoucleModale(); }

void CInterfaceFenetre::DeplaceChampOrdre(CObjet* pChamp, int32_t nPosition, int32_t nMode) {
  // The cast filters both null and objects that are not controls. In either case the order of the
  // controls stays as it was and nothing is reported.
  if (auto* pclChamp = dynamic_cast<CChamp*>(pChamp)) Fenetre().DeplaceChampOrdre(pclChamp, nPosition, nMode);
}

void CInterfaceFenetre::SetEtatOuverture(int32_t nEtat) { Fenetre().Ouverture().nEtatOuverture = nEtat; }
int32_t CInterfaceFenetre::nGetEtatOuverture() { return Fenetre().Ouverture().nEtatOuverture; }
CObjet* CInterfaceFenetre::pclGetFenetreMere() { return Fenetre().pclGetFenetreMere(); }
void CInterfaceFenetre::SetApercu(OXBOOL bApercu) { Fenetre().Ouverture().bApercu = Valeur01(bApercu); }
OXBOOL CInterfaceFenetre::bGetApercu() { return Booleen(Fenetre().Ouverture().bApercu != 0); }

// ---- Frame image, style, icon

void CInterfaceFenetre::SetImageCadre(const wchar_t* pszImage) {
  AffecteTexte(Fenetre().Cadre().sImageCadre, pszImage);
}
const wchar_t* CInterfaceFenetre::pszGetImageCadre() { return Fenetre().Cadre().sImageCadre.pszOuVide(); }

void CInterfaceFenetre::ChargeImageCadre() { Fenetre().ChargeImageCadre(1); }

void* CInterfaceFenetre::pclGetInterfaceStyle() {
  CElementStyle* pclStyle = Fenetre().pclGetStyle();
  return pclStyle ? pclStyle->pclGetInterface() : nullptr;
}

void CInterfaceFenetre::SetIcone(const wchar_t* pszIcone) {
  CChaine& sIcone = Fenetre().TitreIcones().sIcone;
  // Null is treated as an empty name before the comparison, so passing null while no icon is set
  // counts as unchanged.
  const wchar_t* pszNouvelle = pszIcone ? pszIcone : L"";
  // The comparison is exact, including case: the same path written with other capitals counts as a
  // new icon and is applied again.
  if (wcscmp(sIcone.pszOuVide(), pszNouvelle) == 0) return;
  sIcone.Affecte(pszNouvelle);
  // Before the system window exists, the name is just kept. Icons are refreshed here only for a
  // window that has a handle.
  if (Fenetre().hGetHwnd()) Fenetre().MetAJourIcones();
}

const wchar_t* CInterfaceFenetre::pszGetIcone() { return Fenetre().TitreIcones().sIcone.pszOuVide(); }

// ---- Frame options

void CInterfaceFenetre::SetBarreEtat(OXBOOL bActive) {
  // Bound by reference, so the assignment below changes the window's field and the later test of
  // nChamp reads the new state.
  int32_t& nChamp = Fenetre().Menus().bBarreEtat;
  if (nChamp == Valeur01(bActive)) return;
  nChamp = Valeur01(bActive);
  // For a window not yet created, storing the flag is the whole job. The steps below act on
  // existing system windows.
  if (!Fenetre().hGetHwnd()) return;
  // Applies when the bar is being switched on and its object already exists. The default pane is
  // requested with the window's identifier plus 2, so a window numbered 1000 passes 1002.
  if (nChamp && Fenetre().Menus().pclBarreEtat)
    Fenetre().Menus().pclBarreEtat->AjouteCaseParDefaut(Fenetre().nGetIdentifiant() + 2);
  // The order matters: the bar changes first, then the grip, and the resize runs once both are in
  // their new state. The frame styles are recomputed last.
  Fenetre().MetAJourBarreEtat();
  Fenetre().MetAJourPoignee();
  Fenetre().Redimensionne(0);
  Restyle();
}

OXBOOL CInterfaceFenetre::bGetBarreEtat() { return Booleen(Fenetre().Menus().bBarreEtat != 0); }
void CInterfaceFenetre::SetBarreTitre(OXBOOL bActive) { SetOptionCadre(Fenetre().Cadre().bBarreTitre, bActive); }
OXBOOL CInterfaceFenetre::bGetBarreTitre() { return Booleen(Fenetre().Cadre().bBarreTitre != 0); }
// Unlike the neighbouring frame options, this one is neither compared nor restyled here. The
// window's own method carries the whole change.
void CInterfaceFenetre::SetMenuSysteme(OXBOOL bActive) { Fenetre().SetMenuSysteme(bActive != 0); }
OXBOOL CInterfaceFenetre::bGetMenuSysteme() { return Booleen(Fenetre().Cadre().bMenuSysteme != 0); }
void CInterfaceFenetre::SetBoutonIconiser(OXBOOL bActive) {
  SetOptionCadre(Fenetre().Cadre().bBoutonIconiser, bActive);
}
OXBOOL CInterfaceFenetre::bGetBoutonIconiser() { return Booleen(Fenetre().Cadre().bBoutonIconiser != 0); }
void CInterfaceFenetre::SetBoutonAgrandir(OXBOOL bActive) {
  SetOptionCadre(Fenetre().Cadre().bBoutonAgrandir, bActive);
}
OXBOOL CInterfaceFenetre::bGetBoutonAgrandir() { return Booleen(Fenetre().Cadre().bBoutonAgrandir != 0); }
// Stores the flag and nothing more: no restyle or redraw follows, so this call alone does not
// alter a window that is already displayed.
void CInterfaceFenetre::SetAscenseurs(OXBOOL bAscenseurs) { Fenetre().Taille().bAscenseurs = Valeur01(bAscenseurs); }
OXBOOL CInterfaceFenetre::bGetAscenseurs() { return Booleen(Fenetre().Taille().bAscenseurs != 0); }
void CInterfaceFenetre::SetTypeFenetre(int32_t nType) { Fenetre().SetTypeMDI(nType); }
int32_t CInterfaceFenetre::nGetTypeFenetre() { return Fenetre().Mdi().nTypeFenetre; }

// ---- Menus

void* CInterfaceFenetre::pclGetInterfaceMenuPrincipal() {
  CMenu* pclMenu = Fenetre().Menus().pclMenuPrincipal;
  return pclMenu ? pclMenu->pclGetInterface() : nullptr;
}

void* CInterfaceFenetre::pclGetInterfaceMenuSupplementaire(const wchar_t* pszNom, void* pProprietaire) {
  // The owner is an optional filter. When it is null, the first menu in list order with the right
  // name is returned.
  CObjet* pclProprietaire = pclObjetDe(pProprietaire);
  for (CMenu* pclMenu : Fenetre().Menus().lstMenusSupplementaires) {
    if (!bNomsEgaux(pclMenu->pszGetNom(), pszNom)) continue;
    // Lets menus of the same name be told apart by window. If two entries are both called "Edit",
    // asking with the second one's window skips the first entry, while asking with no owner
    // returns the first.
    if (pclProprietaire && pclMenu->pclGetFenetre() != pclProprietaire) continue;
    return pclMenu->pclGetInterface();
  }
  return nullptr;
}

void CInterfaceFenetre::AjouteMenuSupplementaire(void* pInterfaceMenu) {
  auto* pclMenu = dynamic_cast<CMenu*>(pclObjetDe(pInterfaceMenu));
  if (!pclMenu) return;
  // The list holds one counted reference for each entry, and bRetireMenuSupplementaire gives it
  // back. Adding the same menu twice therefore stores two entries and takes two references.
  pclMenu->AjouteReference();
  CListeChainee<CMenu*>& menus = Fenetre().Menus().lstMenusSupplementaires;
  // Insertion works from the list's current entry, so the last one is made current first. An empty
  // list has no such entry, and the index would be -1, hence the test.
  if (menus.nNombre() > 0) menus.pVaA(menus.nNombre() - 1);
  menus.pInsere(pclMenu, false);
}

void CInterfaceFenetre::GetRectZoneChamps(RECT* prc) {
  if (prc) *prc = Fenetre().Taille().rcZoneChamps;
}

void CInterfaceFenetre::SetOptionA(int32_t nOption) { Fenetre().Liens().nOptionA = nOption; }
int32_t CInterfaceFenetre::nGetOptionA() { return Fenetre().Liens().nOptionA; }
void CInterfaceFenetre::SetFenetreParente(void* pInterfaceFenetre) {
  // An interface that is null or does not belong to a window is not ignored: it is passed on as a
  // null parent.
  Fenetre().SetFenetreParente(pclFenetreDe(pInterfaceFenetre));
}

const wchar_t* CInterfaceFenetre::pszGetMenuSupplementaire(int32_t nIndice) {
  CListeChainee<CMenu*>& menus = Fenetre().Menus().lstMenusSupplementaires;
  // Out-of-range indices give null. For a valid one, pVaA moves the list's current position, so
  // even this read changes state that insertion and removal depend on.
  if (nIndice < 0 || nIndice >= menus.nNombre()) return nullptr;
  return (*menus.pVaA(nIndice))->pszGetNom();
}

void CInterfaceFenetre::SetRectZoneChamps(const RECT* prc) {
  if (!prc) return;
  // The window works on a local copy, so whatever SetZoneChamps does with its argument does not
  // reach the caller's rectangle.
  RECT zone = *prc;
  Fenetre().SetZoneChamps(zone);
}

OXBOOL CInterfaceFenetre::bRetireMenuSupplementaire(const wchar_t* pszNom) {
  CListeChainee<CMenu*>& menus = Fenetre().Menus().lstMenusSupplementaires;
  for (int32_t i = 0; i < menus.nNombre(); ++i) {
    CMenu* pclMenu = *menus.pVaA(i);
    if (!bNomsEgaux(pclMenu->pszGetNom(), pszNom)) continue;
    // Removes the entry that pVaA(i) made current just above, so nothing that moves the list
    // position may be put between the two. The method returns after this one removal, which is why
    // the shifted indices do not disturb the loop.
    menus.SupprimeCourant();
    // The menu is detached from the window while it is certainly still alive. The release that
    // follows gives back the list's reference and may destroy the menu, so pclMenu must not be
    // used after it.
    pclMenu->SetFenetre(nullptr, 0);
    pclMenu->nLibereReference();
    return OXTRUE;
  }
  return OXFALSE;
}

void CInterfaceFenetre::AppliqueMenu() { Fenetre().AppliqueMenu(); }

// ---- Groups

void CInterfaceFenetre::AjouteGroupe(const wchar_t* pszNom) { Fenetre().AjouteGroupe(pszNom); }

void CInterfaceFenetre::RetireGroupe(const wchar_t* pszNom) {
  // RetireGroupeRappel is reached only for names that the window recognises as groups; other names
  // are dropped without an error.
  if (Fenetre().bEstGroupe(pszNom)) Fenetre().RetireGroupeRappel(pszNom);
}

void CInterfaceFenetre::RenommeGroupe(const wchar_t* pszAncien, const wchar_t* pszNouveau) {
  Fenetre().RenommeGroupe(pszAncien, pszNouveau);
}

const wchar_t* CInterfaceFenetre::pszGetGroupe(int32_t nIndice) { return Fenetre().pszGetGroupe(nIndice); }
OXBOOL CInterfaceFenetre::bEstGroupe(const wchar_t* pszNom) { return Booleen(Fenetre().bEstGroupe(pszNom)); }

// ---- Status bar, resizing, frame kind, child windows

int32_t CInterfaceFenetre::nGetHauteurBarreEtatVisible() {
  const HWND hBarre = Fenetre().Menus().hBarreEtat;
  // A hidden bar counts as height 0, so the result can be subtracted from the window's height
  // directly. IsWindowVisible also answers false when a parent is hidden, which makes the height 0
  // while the window itself is not shown.
  if (!hBarre || !IsWindowVisible(hBarre)) return 0;
  RECT rc{};
  GetWindowRect(hBarre, &rc);
  // Both edges are screen coordinates, so their difference is the height: a top of 700 and a
  // bottom of 722 give 22.
  return rc.bottom - rc.top;
}

OXBOOL CInterfaceFenetre::bGetRedimensionnable() { return Booleen(Fenetre().Cadre().bRedimensionnable != 0); }

void CInterfaceFenetre::SetRedimensionnable(OXBOOL bRedimensionnable) {
  Fenetre().SetRedimensionnable(bRedimensionnable != 0);
  // The sizing border lies outside the client area, which plain invalidation does not cover, so
  // RDW_FRAME is added. Without an immediate-update flag, the painting waits for the next paint
  // message.
  if (const HWND hWnd = Fenetre().hGetHwnd()) RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void CInterfaceFenetre::SetCadre(int32_t nCadre) { Fenetre().SetCadre(nCadre); }

int32_t CInterfaceFenetre::nGetCadre() { return Fenetre().Cadre().nCadre; }

void CInterfaceFenetre::FermeFenetresFilles() {
  // Over a snapshot: a child that closes leaves the open windows during the walk.
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  // Matches direct children only, by comparing their parent pointer with this window. A child's
  // own child windows are not matched here, and the window itself is excluded.
  for (CFenetre* pclFenetre : fenetres)
    if (pclFenetre != &Fenetre() && pclFenetre->Mdi().pclFenetreParente == &Fenetre()) pclFenetre->Ferme(0);
}

void CInterfaceFenetre::SetPoigneeTaille(OXBOOL bPoignee) {
  int32_t& nChamp = Fenetre().Menus().bPoigneeTaille;
  if (nChamp == Valeur01(bPoignee)) return;
  nChamp = Valeur01(bPoignee);
  // Without a system window, the new flag is enough. There is no status window to replace and no
  // frame to refresh.
  if (!Fenetre().hGetHwnd()) return;
  // The status window is made again with or without its grip style.
  if (CBarreMessage* pclBarre = Fenetre().Menus().pclBarreEtat; pclBarre && pclBarre->hGetHwnd()) {
    // The window's separate copy of the handle is cleared together with the destruction. Other
    // methods here test hBarreEtat to decide whether a bar exists, and a stale value would send
    // them to a destroyed window.
    pclBarre->DetruitFenetre();
    Fenetre().Menus().hBarreEtat = nullptr;
  }
  // Must follow the destruction above, since this is the step that brings the status window back
  // with the new setting. The grip and the frame styles are then brought into line.
  Fenetre().MetAJourBarreEtat();
  Fenetre().MetAJourPoignee();
  Restyle();
}

OXBOOL CInterfaceFenetre::bGetPoigneeTaille() { return Booleen(Fenetre().Menus().bPoigneeTaille != 0); }
void CInterfaceFenetre::SetSuitDpiMoniteur(OXBOOL bSuit) { Fenetre().Taille().bSuitDpiMoniteur = Valeur01(bSuit); }
OXBOOL CInterfaceFenetre::bGetSuitDpiMoniteur() { return Booleen(Fenetre().Taille().bSuitDpiMoniteur != 0); }

void CInterfaceFenetre::SetImageCadreActive(OXBOOL bActive) { Fenetre().SetImageCadreActive(bActive != 0); }

OXBOOL CInterfaceFenetre::bGetImageCadre() { return Booleen(Fenetre().Cadre().bImageCadre != 0); }
void* CInterfaceFenetre::pclGetInterfaceImageCadre() { return Fenetre().Cadre().imageCadre.pclGetInterface(); }
void CInterfaceFenetre::SetOptionB(int32_t nOption) { Fenetre().Description().nOptionB = nOption; }
int32_t CInterfaceFenetre::nGetOptionB() { return Fenetre().Description().nOptionB; }

void CInterfaceFenetre::Duplique(void* pInterfaceCible) {
  // This window is the source and the argument is the target. An argument that is not a window is
  // ignored.
  if (CFenetre* pclCible = pclFenetreDe(pInterfaceCible)) Fenetre().DupliqueDans(pclCible);
}

void CInterfaceFenetre::SetBoutonAide(OXBOOL bActive) { SetOptionCadre(Fenetre().Cadre().bBoutonAide, bActive); }
OXBOOL CInterfaceFenetre::bGetBoutonAide() { return Booleen(Fenetre().Cadre().bBoutonAide != 0); }
void CInterfaceFenetre::SetFichierAide(const wchar_t* pszFichier) {
  AffecteTexte(Fenetre().Liens().sFichierAide, pszFichier);
}
const wchar_t* CInterfaceFenetre::pszGetFichierAide() { return Fenetre().Liens().sFichierAide.pszOuVide(); }

void CInterfaceFenetre::SetPoigneeSansDessin(OXBOOL bSansDessin) {
  // Keeps the caller's request as it was given, separate from the state worked out for the grip
  // just below.
  Fenetre().Menus().bPoigneeSansDessin = Valeur01(bSansDessin);
  // The grip is told not to draw either when asked to or while it is inactive. Passing false to an
  // inactive grip therefore still yields true, while an active one gets false and draws.
  if (auto* pclPoignee = static_cast<CPoigneeFenetre*>(Fenetre().Menus().pclPoignee))
    pclPoignee->SetSansDessin(bSansDessin != 0 || !pclPoignee->bActive());
  if (const HWND hWnd = Fenetre().hGetHwnd()) {
    InvalidateRect(hWnd, nullptr, TRUE);
    // The grip is a control with its own invalidation, so it is asked to repaint in addition to
    // the window's client area.
    if (CChamp* pclPoignee = Fenetre().Menus().pclPoignee) pclPoignee->Invalide(nullptr, 0);
  }
}

OXBOOL CInterfaceFenetre::bGetPoigneeSansDessin() { return Booleen(Fenetre().Menus().bPoigneeSansDessin != 0); }
// Both axes receive the same value, which is why the getter can read just one of them. The scaling
// methods use the two fields separately.
void CInterfaceFenetre::SetDpi(int32_t nDpi) { Fenetre().Taille().nDpiX = Fenetre().Taille().nDpiY = nDpi; }
int32_t CInterfaceFenetre::nGetDpi() { return Fenetre().Taille().nDpiY; }

void CInterfaceFenetre::SetValidationAuto(const wchar_t* pszBouton, int32_t nDelai) {
  // Stored, then the count-down starts again from the full delay (a delay of 0 only stops it).
  Fenetre().SetValidationAuto(pszBouton, nDelai);
  Fenetre().DemarreDecompte();
}

int32_t CInterfaceFenetre::nGetDelaiValidationAuto() { return Fenetre().Validation().nDelaiValidationAuto; }
const wchar_t* CInterfaceFenetre::pszGetBoutonValidationAuto() {
  return Fenetre().Validation().sBoutonValidationAuto.pszOuVide();
}

void CInterfaceFenetre::GetRectPoignee(RECT* prc) {
  if (prc) Fenetre().GetRectPoignee(*prc);
}

void CInterfaceFenetre::SetMemoriseTaillePosition(OXBOOL bMemorise) {
  Fenetre().Memorisation().bMemoriseTaillePosition = Valeur01(bMemorise);
}
OXBOOL CInterfaceFenetre::bGetMemoriseTaillePosition() {
  return Booleen(Fenetre().Memorisation().bMemoriseTaillePosition != 0);
}
void CInterfaceFenetre::SetGroupeCadreMDI(const wchar_t* pszGroupe) {
  AffecteTexte(Fenetre().Description().sGroupeCadreMDI, pszGroupe);
}
const wchar_t* CInterfaceFenetre::pszGetGroupeCadreMDI() { return Fenetre().Description().sGroupeCadreMDI.pszOuVide(); }
void CInterfaceFenetre::Marque() { Fenetre().Liens().bFenetreMarquee = 1; }
void CInterfaceFenetre::SetValidationAutoActive(OXBOOL bActive) {
  Fenetre().Validation().bValidationAutoActive = Valeur01(bActive);
}
OXBOOL CInterfaceFenetre::bGetValidationAutoActive() {
  return Booleen(Fenetre().Validation().bValidationAutoActive != 0);
}

void CInterfaceFenetre::SetImagePoignee(const wchar_t* pszImage) {
  // The name is stored first and the grip is then given the stored text, so a null argument
  // reaches it as an empty string. With no grip yet, the name simply stays in the description.
  AffecteTexte(Fenetre().Description().sImageGrippe, pszImage);
  if (auto* pclPoignee = static_cast<CPoigneeFenetre*>(Fenetre().Menus().pclPoignee))
    pclPoignee->SetImage(Fenetre().Description().sImageGrippe.pszOuVide());
  if (const HWND hWnd = Fenetre().hGetHwnd()) {
    InvalidateRect(hWnd, nullptr, TRUE);
    if (CChamp* pclPoignee = Fenetre().Menus().pclPoignee) pclPoignee->Invalide(nullptr, 0);
  }
}

const wchar_t* CInterfaceFenetre::pszGetImagePoignee() { return Fenetre().Description().sImageGrippe.pszOuVide(); }

// ---- Status-bar panes

int32_t CInterfaceFenetre::nAjoutePanneau(const wchar_t* pszNom, int32_t nLargeur, uint32_t nCouleur) {
  CBarreMessage* pclBarre = Fenetre().Menus().pclBarreEtat;
  // A window without a status bar object answers -1, so callers can treat a negative index as the
  // sign that no pane was added.
  if (!pclBarre) return -1;
  const int32_t nIndice = pclBarre->nAjouteCase(pszNom, nLargeur, nCouleur);
  // The panes are refreshed only after a successful addition; a refused one leaves the display
  // untouched.
  if (nIndice >= 0) pclBarre->RafraichitCases();
  return nIndice;
}

void CInterfaceFenetre::SupprimePanneau(int32_t nIndice) { Fenetre().SupprimePanneau(nIndice); }

int32_t CInterfaceFenetre::nChercheIndicePanneau(const wchar_t* pszNom) {
  return Fenetre().nChercheIndicePanneau(pszNom);
}

int32_t CInterfaceFenetre::nGetNbPanneaux() {
  CBarreMessage* pclBarre = Fenetre().Menus().pclBarreEtat;
  return pclBarre ? pclBarre->nGetNbCases() : 0;
}

void* CInterfaceFenetre::pclGetInterfacePanneau(int32_t nIndice) {
  CBarreMessage* pclBarre = Fenetre().Menus().pclBarreEtat;
  // Checks the bar, the index range and then the pane itself, since a valid index may still give a
  // null pane. Each failure answers null.
  if (!pclBarre || nIndice < 0 || nIndice >= pclBarre->nGetNbCases()) return nullptr;
  CCaseBarreEtat* pclCase = pclBarre->pclGetCase(nIndice);
  return pclCase ? pclCase->pclGetInterface() : nullptr;
}

void CInterfaceFenetre::GetRectPanneau(int32_t nIndice, RECT* prc) {
  // Without a status window, the caller's rectangle is left untouched. With one, it is zeroed
  // first, so an invalid index yields an empty rectangle.
  if (!prc || !Fenetre().Menus().hBarreEtat) return;
  *prc = RECT{};
  // This range check also protects the dereference below: nGetNbPanneaux answers 0 when there is
  // no bar object, so every index is rejected in that case.
  if (nIndice < 0 || nIndice >= nGetNbPanneaux()) return;
  Fenetre().Menus().pclBarreEtat->RectCase(nIndice, *prc);
}

void CInterfaceFenetre::SetFormePersonnalisee(OXBOOL bForme) { Fenetre().SetFormePersonnalisee(bForme != 0); }

OXBOOL CInterfaceFenetre::bGetFormePersonnalisee() { return Booleen(Fenetre().Cadre().bFormePersonnalisee != 0); }

void CInterfaceFenetre::SetGenreCadrePanneau(int32_t nIndice, int32_t nGenre) {
  // Only values listed in kPaneFrameKinds are accepted. Anything else leaves the pane's present
  // kind as it is; it is not replaced by a default.
  if (std::find(std::begin(ox::kPaneFrameKinds), std::end(ox::kPaneFrameKinds), nGenre) ==
      std::end(ox::kPaneFrameKinds))
    return;
  CBarreMessage* pclBarre = Fenetre().Menus().pclBarreEtat;
  if (!pclBarre || nIndice < 0 || nIndice >= pclBarre->nGetNbCases()) return;
  if (CCaseBarreEtat* pclCase = pclBarre->pclGetCase(nIndice)) pclCase->nBordure = nGenre;
}

int32_t CInterfaceFenetre::nGetGenreCadrePanneau(int32_t nIndice) {
  CBarreMessage* pclBarre = Fenetre().Menus().pclBarreEtat;
  // One answer covers three situations: no bar, an index out of range and, below, a null pane.
  if (!pclBarre || nIndice < 0 || nIndice >= pclBarre->nGetNbCases()) return ox::kPaneFrameKindMissing;
  CCaseBarreEtat* pclCase = pclBarre->pclGetCase(nIndice);
  return pclCase ? pclCase->nBordure : ox::kPaneFrameKindMissing;
}

void CInterfaceFenetre::AjouteObjetPanneau(void* pInterfacePanneau) {
  CBarreMessage* pclBarre = Fenetre().Menus().pclBarreEtat;
  CObjet* pclObjet = pclObjetDe(pInterfacePanneau);
  // The type test is what makes the unchecked cast on the next line valid. Without it, an
  // interface of some other kind of object would be treated as a pane.
  if (!pclBarre || !pclObjet || pclObjet->nGetType() != ox::kPaneType) return;
  if (pclBarre->nAdopteCase(static_cast<CCaseBarreEtat&>(*pclObjet)) < 0) return;
  // A refused pane has already returned above. An adopted one is displayed now only if the bar has
  // a system window; otherwise it just remains in the bar's list.
  if (pclBarre->hGetHwnd()) pclBarre->RafraichitCases();
}

void* CInterfaceFenetre::pclGetObjetEdite() {
  // TODO(usermodif): the interface of the window's end-user editing object, when one exists.
  return nullptr;
}

// ---- Named sub-objects

CObjet* CInterfaceFenetre::pclAjouteObjetNomme(const wchar_t* pszNom) {
  return Fenetre().pclAjouteElementNomme(pszNom);
}
CObjet* CInterfaceFenetre::pclChercheObjetNomme(const wchar_t* pszNom) {
  return Fenetre().pclChercheElementNomme(pszNom);
}

OXBOOL CInterfaceFenetre::bRetireObjetNomme(const wchar_t* pszNom) {
  CTableau<CObjet*>& objets = Fenetre().Liens().tabObjetsNommes;
  for (int32_t i = 0; i < objets.nNombre(); ++i) {
    CObjet* pclObjet = objets[i];
    // Empty slots are skipped, not treated as the end of the array. The first object with a
    // matching name is the one removed.
    if (!pclObjet || !bNomsEgaux(pclObjet->pszGetNom(), pszNom)) continue;
    // The slot goes first and the array's reference is given up second, so the array does not hold
    // a pointer to an object that the release may have destroyed.
    objets.Supprime(i);
    pclObjet->nLibereReference();
    return OXTRUE;
  }
  return OXFALSE;
}

int32_t CInterfaceFenetre::nGetNbObjetsNommes() { return Fenetre().Liens().tabObjetsNommes.nNombre(); }
CObjet* CInterfaceFenetre::pclGetObjetNomme(int32_t nIndice) { return Fenetre().pclGetElementNomme(nIndice); }

int32_t CInterfaceFenetre::nChercheIndiceObjetNomme(const wchar_t* pszNom) {
  CTableau<CObjet*>& objets = Fenetre().Liens().tabObjetsNommes;
  // The result is the raw position in the array, with empty slots counted, which matches the count
  // given by nGetNbObjetsNommes.
  for (int32_t i = 0; i < objets.nNombre(); ++i)
    if (objets[i] && bNomsEgaux(objets[i]->pszGetNom(), pszNom)) return i;
  return -1;
}

void CInterfaceFenetre::SetModeAffichage(int32_t nMode) {
  // Restyles on every call, even when the mode is unchanged, because there is no comparison as in
  // SetOptionCadre.
  Fenetre().Ouverture().nModeAffichage = nMode;
  Restyle();
}
int32_t CInterfaceFenetre::nGetModeAffichage() { return Fenetre().Ouverture().nModeAffichage; }
void CInterfaceFenetre::SetValeur2Version7016(int32_t nValeur) {
  Fenetre().Description().nValeur2Version7016 = nValeur;
  Restyle();
}
int32_t CInterfaceFenetre::nGetValeur2Version7016() { return Fenetre().Description().nValeur2Version7016; }
void CInterfaceFenetre::SetSansAncrage(OXBOOL bSansAncrage) {
  Fenetre().Taille().bSansAncrage = Valeur01(bSansAncrage);
}

void CInterfaceFenetre::SetTailleReference(int32_t nLargeur, int32_t nHauteur) {
  // Turns an outer size into a client size by subtracting the frame's present thickness, taken as
  // the outer minus the client dimension. With a window 816 wide whose client is 800, the frame
  // takes 16, so a requested width of 1016 is stored as 1000. The height is treated the same way.
  const ox::ControlGeometry& geometrie = Fenetre().Geometrie();
  ox::WindowSize& taille = Fenetre().Taille();
  taille.nLargeurReference = nLargeur - (geometrie.nLargeur - geometrie.nLargeurClient);
  taille.nHauteurReference = nHauteur - (geometrie.nHauteur - geometrie.nHauteurClient);
}

// ---- Activity registrations, shortcuts

void CInterfaceFenetre::EnregistreChampQRV(uint32_t nIdBas, uint32_t nIdHaut, uint32_t nOptions, int32_t nValeur) {
  Fenetre().EnregistreChampQRV(nIdBas, nIdHaut, nOptions, nValeur);
}
void CInterfaceFenetre::SetActiveQRV(OXBOOL bActive) { Fenetre().Liens().bActiveQRV = Valeur01(bActive); }
OXBOOL CInterfaceFenetre::bGetActiveQRV() { return Booleen(Fenetre().Liens().bActiveQRV != 0); }
void CInterfaceFenetre::RetireChampQRV(uint32_t nIdBas, uint32_t nIdHaut, uint32_t nOptions, int32_t nValeur) {
  Fenetre().RetireChampQRV(nIdBas, nIdHaut, nOptions, nValeur);
}

OXBOOL CInterfaceFenetre::bChercheChampRaccourci(int32_t nTouche, int32_t /*nOptions*/, CChaineVM* psNom) {
  CChaine sNom;
  // The last argument says whether the name is wanted, so a caller passing null just asks whether
  // the shortcut exists. When nothing is found, the caller's string is left unchanged.
  if (!Fenetre().bNomRaccourci(nTouche, sNom, psNom != nullptr)) return OXFALSE;
  if (psNom) psNom->nAffecte(sNom.pszOuVide(), -1);
  return OXTRUE;
}

// Ignores its argument, as do the other numbered Neutre methods below. The numbered nZero and
// pclNul methods likewise do no work and answer 0 or null.
void CInterfaceFenetre::Neutre1(intptr_t) {}

void CInterfaceFenetre::GetRectNonClient(RECT* prc) {
  if (!prc) return;
  *prc = RECT{};
  // Only a frame that the desktop window manager draws has one: the widths of its four sides around the client area.
  CFenetre& fenetre = Fenetre();
  // The rectangle was zeroed beforehand, so this exit and the failure exit below both report four
  // widths of 0.
  if (!fenetre.bRenduNonClientDWM()) return;
  const HWND hWnd = fenetre.hGetHwnd();
  RECT fenetreEcran{};
  RECT client{};
  if (!GetWindowRect(hWnd, &fenetreEcran) || !GetClientRect(hWnd, &client)) return;
  // The client rectangle starts at 0,0, so it is moved to screen coordinates to be comparable with
  // the window's. Passing two points makes the system treat them as a rectangle and keep left and
  // right in order in mirrored windows. The result holds widths, not positions: a window from 100
  // to 916 with a client from 108 to 908 gives 8 on the left and 8 on the right.
  MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
  *prc = RECT{client.left - fenetreEcran.left, client.top - fenetreEcran.top, fenetreEcran.right - client.right,
              fenetreEcran.bottom - client.bottom};
}

// ---- Effects

void CInterfaceFenetre::SetEffetOuverture(int32_t nEffet) { Fenetre().Effets().nEffetOuverture = nEffet; }
int32_t CInterfaceFenetre::nGetEffetOuverture() { return Fenetre().Effets().nEffetOuverture; }
void CInterfaceFenetre::SetDureeEffetOuverture(int32_t nCentiemes) {
  // The field holds the scaled duration, not the caller's unit. Code that reads the field directly
  // must not scale it a second time.
  Fenetre().Effets().nDureeEffetOuverture = nCentiemes * ox::kEffectDurationScale;
}
int32_t CInterfaceFenetre::nGetDureeEffetOuverture() {
  // Integer division: a duration set through this interface comes back unchanged, while a field
  // value that is not a multiple of the scale loses its remainder.
  return Fenetre().Effets().nDureeEffetOuverture / ox::kEffectDurationScale;
}
void CInterfaceFenetre::SetEffetFermeture(int32_t nEffet) { Fenetre().Effets().nEffetFermeture = nEffet; }
int32_t CInterfaceFenetre::nGetEffetFermeture() { return Fenetre().Effets().nEffetFermeture; }
void CInterfaceFenetre::SetDureeEffetFermeture(int32_t nCentiemes) {
  Fenetre().Effets().nDureeEffetFermeture = nCentiemes * ox::kEffectDurationScale;
}
int32_t CInterfaceFenetre::nGetDureeEffetFermeture() {
  return Fenetre().Effets().nDureeEffetFermeture / ox::kEffectDurationScale;
}

// ---- Further description fields

void CInterfaceFenetre::SetTailleAuContenu(OXBOOL bActive) {
  Fenetre().Description().bTailleAuContenu = Valeur01(bActive);
}
OXBOOL CInterfaceFenetre::bGetTailleAuContenu() { return Booleen(Fenetre().Description().bTailleAuContenu != 0); }
void CInterfaceFenetre::SetDZRActif(OXBOOL bActive) { Fenetre().Description().bDZRActif = Valeur01(bActive); }
OXBOOL CInterfaceFenetre::bGetDZRActif() { return Booleen(Fenetre().Description().bDZRActif != 0); }
void CInterfaceFenetre::SetTexteVersion7023(const wchar_t* pszTexte) {
  AffecteTexte(Fenetre().Description().sTexteVersion7023, pszTexte);
}
const wchar_t* CInterfaceFenetre::pszGetTexteVersion7023() {
  return Fenetre().Description().sTexteVersion7023.pszOuVide();
}

void CInterfaceFenetre::SetMargesForme(int32_t x, int32_t y) {
  Fenetre().Cadre().nMargeFormeX = x;
  Fenetre().Cadre().nMargeFormeY = y;
  if (const HWND hWnd = Fenetre().hGetHwnd()) {
    InvalidateRect(hWnd, nullptr, TRUE);
    // The menu bar is destroyed before it is updated, so the update does not keep a bar laid out
    // with the previous margins.
    Fenetre().DetruitBarreMenu();
    Fenetre().MetAJourBarreMenu();
  }
}

void CInterfaceFenetre::GetMargesForme(int32_t* px, int32_t* py) {
  // Each output is optional, so a caller interested in one margin may pass null for the other.
  if (px) *px = Fenetre().Cadre().nMargeFormeX;
  if (py) *py = Fenetre().Cadre().nMargeFormeY;
}

void CInterfaceFenetre::GetRectZoneClient(RECT* prc) {
  if (!prc) return;
  Fenetre().GetRectZoneClient(*prc, false);
}

void CInterfaceFenetre::SetSourisSurBoutonDefaut(OXBOOL bActive) {
  Fenetre().Description().bSourisSurBoutonDefaut = Valeur01(bActive);
}
OXBOOL CInterfaceFenetre::bGetSourisSurBoutonDefaut() {
  return Booleen(Fenetre().Description().bSourisSurBoutonDefaut != 0);
}
void CInterfaceFenetre::SetCadreVista(OXBOOL bActive) { Fenetre().Description().bCadreVista = Valeur01(bActive); }
OXBOOL CInterfaceFenetre::bGetCadreVista() { return Booleen(Fenetre().Description().bCadreVista != 0); }

void CInterfaceFenetre::SetMargesCadre(const RECT* prc) {
  if (!prc) return;
  // Stored before the handle is tested, so margins given to a window not yet created are kept.
  Fenetre().Cadre().rcMargesCadre = *prc;
  const HWND hWnd = Fenetre().hGetHwnd();
  if (!hWnd) return;
  Restyle();
  // The style words are read and written back so that the system recomputes the frame.
  SetWindowLongW(hWnd, GWL_STYLE, GetWindowLongW(hWnd, GWL_STYLE));
  SetWindowLongW(hWnd, GWL_EXSTYLE, GetWindowLongW(hWnd, GWL_EXSTYLE));
  SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

void CInterfaceFenetre::GetMargesCadre(RECT* prc) {
  if (prc) *prc = Fenetre().Cadre().rcMargesCadre;
}

OXBOOL CInterfaceFenetre::bInterrogeProjet(intptr_t /*nQuestion*/) {
  if (!Fenetre().Liens().pclProjet) return OXFALSE;
  // TODO(bridge): the project object's answer, once its question operation is part of the VM's window object.
  return OXFALSE;
}

void CInterfaceFenetre::SetFenetresLiees(const wchar_t* pszNoms) {
  AffecteTexte(Fenetre().Description().sFenetresLiees, pszNoms);
}
const wchar_t* CInterfaceFenetre::pszGetFenetresLiees() { return Fenetre().Description().sFenetresLiees.pszOuVide(); }
void CInterfaceFenetre::Neutre2(intptr_t) {}
int32_t CInterfaceFenetre::nZero3() { return 0; }
OXBOOL CInterfaceFenetre::bGetCadreEtendu() { return Booleen(Fenetre().Description().bCadreEtendu != 0); }
void CInterfaceFenetre::SetCadreEtendu(OXBOOL bEtendu) { Fenetre().Description().bCadreEtendu = Valeur01(bEtendu); }

void CInterfaceFenetre::SetFond(OXBOOL bFond) {
  Fenetre().PeintureFenetre().bFond = Valeur01(bFond);
  // The last argument asks for the background to be erased as well, so that traces of the previous
  // background do not remain when it is switched on or off.
  if (const HWND hWnd = Fenetre().hGetHwnd()) InvalidateRect(hWnd, nullptr, TRUE);
}

OXBOOL CInterfaceFenetre::bGetFond() { return Booleen(Fenetre().PeintureFenetre().bFond != 0); }
void* CInterfaceFenetre::pclGetInterfaceFond() { return Fenetre().PeintureFenetre().fond.pclGetInterface(); }

void CInterfaceFenetre::SetAffichageRegles(OXBOOL bAffichage) {
  Fenetre().SetModeAffichageRegles(bAffichage != OXFALSE);
}
OXBOOL CInterfaceFenetre::bGetAffichageRegles() { return Booleen(Fenetre().bModeAffichageRegles()); }

void CInterfaceFenetre::SetValeurApplication(int32_t nValeur) {
  // This value belongs to the application context and not to this window, so setting it through
  // one window's interface changes the shared value. Without a context, the call does nothing.
  if (CContexteApplication* pclContexte = gpclContexteApplication) pclContexte->SetValeurApplicationFenetres(nValeur);
}

void CInterfaceFenetre::Neutre4(intptr_t) {}
void CInterfaceFenetre::SetRectVersion7032(const RECT* prc) {
  if (prc) Fenetre().Description().rcVersion7032 = *prc;
}
void CInterfaceFenetre::GetRectVersion7032(RECT* prc) {
  if (prc) *prc = Fenetre().Description().rcVersion7032;
}

const int32_t* CInterfaceFenetre::pclGetListeStyles() {
  // Must come first, because the next line dereferences pclListeStyles without a test.
  Fenetre().CreeListeStyles();
  std::vector<int32_t>& entrees = Fenetre().Description().pclListeStyles->Entrees();
  // An empty list is filled with the starting entries on demand, and a list that already has
  // entries is kept as it is.
  if (entrees.empty()) entrees.assign(std::begin(ox::kFirstStyleItems), std::end(ox::kFirstStyleItems));
  // The pointer leads into the vector's own storage. The caller must not free it and should ask
  // again after the list changes, since growth can move the storage.
  return entrees.data();
}

void CInterfaceFenetre::SetZonesAncrage(OXBOOL bZones) { Fenetre().Description().bZonesAncrage = Valeur01(bZones); }
OXBOOL CInterfaceFenetre::bGetZonesAncrage() { return Booleen(Fenetre().Description().bZonesAncrage != 0); }
OXBOOL CInterfaceFenetre::bContientBarreAncrable() { return Booleen(Fenetre().bContientBarreAncrable()); }

void CInterfaceFenetre::SetOptionBarreTaches(int32_t nOption) {
  ox::WindowLinks& liens = Fenetre().Liens();
  liens.nOptionBarreTaches = nOption;
  // Registers the message that the taskbar sends once a window's button exists, the point from
  // which the button can be customised. Zero means not registered yet; as a failed registration
  // also returns 0, the next call tries again.
  if (!liens.nMessageBoutonBarreTaches)
    liens.nMessageBoutonBarreTaches = RegisterWindowMessageW(L"TaskbarButtonCreated");
}

void CInterfaceFenetre::AppliqueATousChamps(OXPFN_RappelChampFenetre pfnRappel, OXMOT nArgument) {
  if (!pfnRappel) return;
  // Over a snapshot that holds references: the callback may close controls.
  ox::ReferenceSnapshot<CChamp> champs;
  Fenetre().pclGetConteneurChamps()->CopieListeChamps(champs);
  for (CChamp* pclChamp : champs) {
    // The interface is guaranteed to the callback only for the length of the call, because its
    // reference is released right afterwards. A callback that wants to keep it has to take a
    // reference of its own.
    void* pInterface = pclChamp->pclGetInterface();
    pfnRappel(pInterface, nArgument);
    pclChamp->nLibereReference();  // the reference that the interface request added
  }
}

void CInterfaceFenetre::Neutre5(intptr_t) {}

void CInterfaceFenetre::DessineTexteBalise(HDC hdc, const wchar_t* pszTexte, const RECT* prc, uint32_t nOptions) {
  if (prc) Fenetre().DessineTexteBaliseDC(hdc, pszTexte, *prc, static_cast<int32_t>(nOptions));
}

void CInterfaceFenetre::SetPageCodeFenetre(uint32_t nPageCode) { Fenetre().SetPageCode(nPageCode, false); }
void CInterfaceFenetre::Neutre6(intptr_t) {}
int32_t CInterfaceFenetre::nZero7() { return 0; }
void CInterfaceFenetre::Neutre8(intptr_t) {}
int32_t CInterfaceFenetre::nZero9() { return 0; }
void CInterfaceFenetre::Ferme() { Fenetre().Ferme(0); }
void CInterfaceFenetre::MetAuPremierPlan() { Fenetre().MetAuPremierPlan(); }
void CInterfaceFenetre::Neutre10(intptr_t) {}
int32_t CInterfaceFenetre::nZero11() { return 0; }
void CInterfaceFenetre::Neutre12(intptr_t) {}
int32_t CInterfaceFenetre::nZero13() { return 0; }
int32_t CInterfaceFenetre::nZero14() { return 0; }
int32_t CInterfaceFenetre::nGetValeurVersion7117() { return Fenetre().Description().nValeurVersion7117; }
void CInterfaceFenetre::SetValeurVersion7117(int32_t nValeur) { Fenetre().Description().nValeurVersion7117 = nValeur; }
void CInterfaceFenetre::SetValeurVersion7127(int32_t nValeur) { Fenetre().Description().nValeurVersion7127 = nValeur; }
int32_t CInterfaceFenetre::nZero15() { return 0; }
int32_t CInterfaceFenetre::nGetValeurVersion7120() { return Fenetre().Description().nValeurVersion7120; }
void CInterfaceFenetre::SetValeurVersion7120(int32_t nValeur) { Fenetre().Description().nValeurVersion7120 = nValeur; }
int32_t CInterfaceFenetre::nGetValeurVersion7121() { return Fenetre().Description().nValeurVersion7121; }
void CInterfaceFenetre::SetValeurVersion7121(int32_t nValeur) { Fenetre().Description().nValeurVersion7121 = nValeur; }
const wchar_t* CInterfaceFenetre::pszGetTexteVersion7121() {
  return Fenetre().Description().sTexteVersion7121.pszOuVide();
}
void CInterfaceFenetre::SetTexteVersion7121(const wchar_t* pszTexte) {
  AffecteTexte(Fenetre().Description().sTexteVersion7121, pszTexte);
}
int32_t CInterfaceFenetre::nGetPourcentage() { return Fenetre().Description().nPourcentage; }

void CInterfaceFenetre::SetPourcentage(int32_t nPourcentage) {
  // Both limits are accepted values. A number outside them is ignored and not clamped, so the
  // getter keeps answering the previous percentage.
  if (nPourcentage < ox::kPercentageLowest || nPourcentage > ox::kPercentageHighest) return;
  Fenetre().Description().nPourcentage = nPourcentage;
}

void CInterfaceFenetre::Neutre16(intptr_t) {}

void* CInterfaceFenetre::pclGetEnsembleAgencements() {
  CFenetre& fenetre = Fenetre();
  // A window whose only control is an internal window with layouts of its own (an internal window's
  // description) answers that control's set.
  if (CConteneurChamps& conteneur = fenetre.Conteneur(); conteneur.nGetNbChamps() == 1)
    if (auto* pclInterne = dynamic_cast<CChampFenInterne*>(conteneur.pclGetChamp(0));
        pclInterne && pclInterne->bAAgencementsPropres())
      return pclInterne->pclGetAgencements();
  ox::WindowLayouts& agencements = fenetre.Agencements();
  // The link back to the window is set on each request and before the list is built, because the
  // list is constructed from the address of this structure.
  agencements.pclFenetre = &fenetre;
  // Created on the first request and then kept in the description, so later calls return the same
  // object. Callers receive a pointer to the window's stored list, not one of their own.
  if (!fenetre.Description().pclSousBloc) fenetre.Description().pclSousBloc = new CListeAgencements(&agencements);
  return fenetre.Description().pclSousBloc;
}

void* CInterfaceFenetre::pclNul17(intptr_t) { return nullptr; }
int32_t CInterfaceFenetre::nZero18() { return 0; }
int32_t CInterfaceFenetre::nZero19() { return 0; }
void CInterfaceFenetre::SetValeurVersion7125(int32_t nValeur) { Fenetre().Description().nValeurVersion7125 = nValeur; }
int32_t CInterfaceFenetre::nGetValeurVersion7125() { return Fenetre().Description().nValeurVersion7125; }

void* CInterfaceFenetre::pclNouvelleListeValeurs() {
  // TODO(draw): a reference-counted value list bound to the window, once value lists are counted objects.
  return nullptr;
}

void CInterfaceFenetre::Neutre20(intptr_t) {}

void CInterfaceFenetre::SetTexteVersion7126(int32_t nValeur) {
  // Only the distinction between zero and non-zero survives: 1 and 5 both store "?", and 0 stores
  // empty text. The number itself cannot be read back.
  Fenetre().Description().sTexteVersion7126.Affecte(nValeur ? L"?" : L"");
}

void CInterfaceFenetre::Neutre21(intptr_t) {}

void CInterfaceFenetre::EnumereGroupes(OXPFN_RappelGroupe pfnRappel, OXMOT nArgument) {
  if (!pfnRappel) return;
  // Each line of the group names (CR LF after each).
  const std::wstring groupes = Fenetre().Liens().sGroupes.pszOuVide();
  size_t nDebut = 0;
  while (nDebut < groupes.size()) {
    size_t nFin = groupes.find(L"\r\n", nDebut);
    // Accepts a last line without its CR LF by letting it run to the end of the text.
    if (nFin == std::wstring::npos) nFin = groupes.size();
    const std::wstring ligne = groupes.substr(nDebut, nFin - nDebut);
    if (!ligne.empty()) {
      // This string lives only for the duration of one callback, so a callback that wants the name
      // later must copy it.
      CChaineVM sGroupe(ligne.c_str());
      pfnRappel(&sGroupe, nArgument);
    }
    // Steps over the two separator characters. For "Ab\r\nCd" the first line ends at 2 and the
    // next starts at 4; the second ends at 6, the text's length, so the start becomes 8 and the
    // loop stops.
    nDebut = nFin + 2;
  }
}

void* CInterfaceFenetre::pclGetObjetTransmis() { return Fenetre().Liens().pclObjetTransmis; }
int32_t CInterfaceFenetre::nGetDpiEcran() { return Fenetre().nGetDpi(0); }
void* CInterfaceFenetre::pclNul22(intptr_t) { return nullptr; }
int32_t CInterfaceFenetre::nZero23(intptr_t, intptr_t) { return 0; }

void CInterfaceFenetre::ConvertitPoint(POINT* pPoint, int32_t nMode) {
  if (!pPoint) return;
  // Mode 1 adds the frame offset and mode 2 takes it away. For other modes, the point is returned
  // unchanged.
  if (nMode == 1)
    Fenetre().AjouteDecalageCadrePoint(*pPoint);
  else if (nMode == 2)
    Fenetre().RetireDecalageCadre(*pPoint);
}

void CInterfaceFenetre::ConvertitRect(RECT* prc, int32_t nMode) {
  if (!prc) return;
  // Uses the same mode numbers as ConvertitPoint; the two have to stay in step, or points and
  // rectangles would be converted in opposite directions.
  if (nMode == 1)
    Fenetre().AjouteDecalageCadre(*prc);
  else if (nMode == 2)
    Fenetre().RetireDecalageCadreRect(*prc);
}

int32_t CInterfaceFenetre::nZero24(intptr_t, intptr_t, intptr_t) { return 0; }
void CInterfaceFenetre::SetConfigTelemetrie(void* pConfiguration) {
  Fenetre().Liens().pclConfigTelemetrie = pConfiguration;
}
int32_t CInterfaceFenetre::nGetModeHauteResolution() { return Fenetre().Description().nModeHauteResolution; }
int32_t CInterfaceFenetre::nEchelleDpi(int32_t nValeur) {
  // Scales with the horizontal resolution. MulDiv keeps a 64-bit product and rounds to the nearest
  // integer: with nDpiX at one and a half times kDesignDpi, 100 gives 150 and 5 gives 8. It
  // answers -1 if the result overflows.
  return MulDiv(nValeur, Fenetre().Taille().nDpiX, ox::kDesignDpi);
}

void CInterfaceFenetre::EchelleRectDpi(RECT* prc) {
  if (!prc) return;
  // Left and right use the horizontal resolution, top and bottom the vertical one. Edges are
  // scaled, not sizes, so rectangles that touch still touch afterwards, but a width may differ by
  // one: at a factor of 1.5, edges 1 and 4 become 2 and 6, a width of 4, while 3 scaled alone
  // gives 5.
  prc->left = nEchelleDpi(prc->left);
  prc->top = MulDiv(prc->top, Fenetre().Taille().nDpiY, ox::kDesignDpi);
  prc->right = nEchelleDpi(prc->right);
  prc->bottom = MulDiv(prc->bottom, Fenetre().Taille().nDpiY, ox::kDesignDpi);
}

void* CInterfaceFenetre::pclNouveauDessin(intptr_t, intptr_t, intptr_t) {
  // TODO(draw): a reference-counted drawing object bound to the window, once drawing objects are built.
  return nullptr;
}

void CInterfaceFenetre::Neutre25(intptr_t, intptr_t) {}

IHoteFenetreInterne* CInterfaceFenetre::pclCreeHoteFenetreInterne() { return ox::pclCreeHoteFenetreInterne(Fenetre()); }
int32_t CInterfaceFenetre::nGetValeurVersion7154() { return Fenetre().Description().nValeurVersion7154; }
void CInterfaceFenetre::SetValeurVersion7154(int32_t nValeur) { Fenetre().Description().nValeurVersion7154 = nValeur; }
int32_t CInterfaceFenetre::nGetValeurVersion7255() { return Fenetre().Description().nValeurVersion7255; }
void CInterfaceFenetre::SetValeurVersion7255(int32_t nValeur) { Fenetre().Description().nValeurVersion7255 = nValeur; }

// ---- The container table

CConteneurChamps& CInterfaceConteneurFenetre::Conteneur() const { return *m_face.Fenetre().pclGetConteneurChamps(); }

// This table has no lifetime of its own. Destruction, reference counting and the element all go to
// m_face, so a reference taken through one interface can be released through the other.
void CInterfaceConteneurFenetre::Detruit() { m_face.Detruit(); }
int32_t CInterfaceConteneurFenetre::nAjouteReference() { return m_face.nAjouteReference(); }
int32_t CInterfaceConteneurFenetre::nLibere() { return m_face.nLibere(); }
CObjet* CInterfaceConteneurFenetre::pclGetElement() { return m_face.pclGetElement(); }
int32_t CInterfaceConteneurFenetre::nGetNbChamps() { return Conteneur().nGetNbChamps(); }

CChamp* CInterfaceConteneurFenetre::pclGetChamp(int32_t nIndice) {
  CConteneurChamps& conteneur = Conteneur();
  // The range check lives here so that the other methods can pass an index one step outside the
  // list and simply get null.
  return nIndice >= 0 && nIndice < conteneur.nGetNbChamps() ? conteneur.pclGetChamp(nIndice) : nullptr;
}

CChamp* CInterfaceConteneurFenetre::pclGetChampSuivant(CChamp* pclChamp) {
  CConteneurChamps& conteneur = Conteneur();
  // A null argument starts the walk at the first control, so a caller can loop from null until
  // null comes back.
  if (!pclChamp) return pclGetChamp(0);
  // Finds the current control again by a linear search at each step. After the last control the
  // index i + 1 is out of range and gives null, and a control that is no longer in the container
  // also gives null, so a walk ends early if its current control is removed.
  for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i)
    if (conteneur.pclGetChamp(i) == pclChamp) return pclGetChamp(i + 1);
  return nullptr;
}

CChamp* CInterfaceConteneurFenetre::pclChercheParNom(const wchar_t* pszNom) {
  return pszNom ? Conteneur().pclChercheParNom(pszNom) : nullptr;
}

CChamp* CInterfaceConteneurFenetre::pclChercheParObjet(CObjet* pclObjet) {
  auto* pclChamp = dynamic_cast<CChamp*>(pclObjet);
  // The object is returned only if it is a control and the container reports it as a descendant,
  // which makes this a membership test as much as a lookup.
  return pclChamp && Conteneur().bContientDescendant(pclChamp) ? pclChamp : nullptr;
}

CChamp* CInterfaceConteneurFenetre::pclChercheEnfantParNom(const wchar_t* pszNom) {
  if (!pszNom) return nullptr;
  CConteneurChamps& conteneur = Conteneur();
  // Looks at the container's direct entries only and returns the first match, whereas
  // pclChercheParNom leaves the search to the container.
  for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i)
    if (CChamp* pclChamp = conteneur.pclGetChamp(i); pclChamp && bNomsEgaux(pclChamp->pszGetNom(), pszNom))
      return pclChamp;
  return nullptr;
}

void CInterfaceConteneurFenetre::IndexeEnfants() {
  CConteneurChamps& conteneur = Conteneur();
  // Indexes the direct entries one by one in container order. DesindexeChamp is the opposite
  // operation for a single control.
  for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i) conteneur.IndexeChamp(conteneur.pclGetChamp(i));
}

void CInterfaceConteneurFenetre::DesindexeChamp(CChamp* pclChamp) {
  if (pclChamp) Conteneur().DesindexeChamp(pclChamp);
}

int32_t CInterfaceConteneurFenetre::nCompteChamps() { return Conteneur().nCompteChamps(); }
// Numbers start at 1 here, while indices start at 0: number 1 is index 0, and number 0 becomes -1,
// which pclGetChamp answers with null.
CChamp* CInterfaceConteneurFenetre::pclGetChampNumero(int32_t nNumero) { return pclGetChamp(nNumero - 1); }

void CInterfaceConteneurFenetre::SauveChamps(ITampon* pTampon) {
  if (!pTampon) return;
  // The controls are written to a memory stream first, so the caller's buffer can be allocated
  // once at the final size.
  CFluxMemoire flux;
  Conteneur().SauveChamps(flux);
  pTampon->Alloue(flux.nTaille());
  // Nothing is copied when the stream is empty or the buffer has no memory after the allocation.
  if (flux.nTaille() && pTampon->pDonnees) memcpy(pTampon->pDonnees, flux.pDonnees(), flux.nTaille());
}

void CInterfaceConteneurFenetre::AjouteChampSimple(CChamp* pclChamp) {
  // A control already in the container is left where it is, so repeating the call does not create
  // a second entry.
  if (pclChamp && !Conteneur().bContient(pclChamp)) Conteneur().AjouteChampSimple(pclChamp);
}

CChamp* CInterfaceConteneurFenetre::pclGetPremierChamp() { return pclGetChamp(0); }
