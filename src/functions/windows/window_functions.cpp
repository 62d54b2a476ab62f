// The language functions that open and close windows, answer their names, and read and change where a window is,
// how large it is, how it is displayed and its state code.
#include <utility>

#include <ox220obj/vm_code_context.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "core/system/windows_probes.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "functions/mdi/mdi_functions.h"
#include "functions/opening/window_designation.h"
#include "functions/opening/window_opening_by_name.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_modal.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_remembered.h"

namespace {

using ox::fn::Fonction;

// Display states answered by language function 90.
constexpr int32_t kAffichageNormal = 0;
constexpr int32_t kAffichageIconise = 1;
constexpr int32_t kAffichageAgrandi = 2;
constexpr int32_t kSansChangement = -1;

// Window state codes of language function 75.
constexpr int32_t kEtatFerme = 0x8;
constexpr int32_t kEtatHorsEcran = 0x10;
constexpr int32_t kEtatDessus = 0x100;
constexpr int32_t kEtatToujoursDessus = 0x200;
constexpr int32_t kEtatPasToujoursDessus = 0x400;
constexpr int32_t kEtatAuPremierPlan = 0x800;
// The two z-order constants as the language passes them, one character each.
constexpr wchar_t kTexteToujoursDessus = L'\x0002';
constexpr wchar_t kTexteDessus = L'\x0001';
// SetWindowPos flags of the z-order changes: no size, no move, no activation.
constexpr UINT kOrdreSeul = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;

// The kind of a code context that is a window's code.
constexpr int32_t kGenreContexteFenetre = 2;

// Records the call's window-code context as the application's last one.
void RetientContexteCode(CObjetComposante& appelant) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  IContexteCode* pclCode = pclVM != nullptr ? pclVM->pclGetContexteCode() : nullptr;
  if (pclCode == nullptr || gpclContexteApplication == nullptr) return;
  if (pclCode->nGetGenre() == kGenreContexteFenetre)
    gpclContexteApplication->SetDernierContexteCodeFenetre(pclCode->nGetIdentifiant());
}

// ---- Opening and closing

// The first parameter of an opened window: the argument after its name.
constexpr int32_t kPremierParametreOuverture = 2;

// Opens the window that the call names with its further arguments as parameters; null when it did not open. An error
// of the opening goes into the calling object's error record.
CFenetre* pclOuvreFenetreAppel(CObjetComposante& appelant, const wchar_t* pszNom, CFenetre* pclParent,
                               uint32_t nDrapeaux) {
  try {
    return pclOuvreFenetre(&appelant, kPremierParametreOuverture, nullptr, pszOuVide(pszNom), pclParent, nDrapeaux,
                           nullptr, 0);
  } catch (const CXError& erreur) {
    // A window that serves an internal window may open where the window itself did not; otherwise the first
    // failure stands.
    if (CFenetre* pclSupport = pclOuvreFenetreDansHote(appelant, pszOuVide(pszNom), pclParent, nDrapeaux))
      return pclSupport;
    if (erreur.nIdentifiant == ox::kErrorMdiChildNotModal && !(nDrapeaux & ox::kOpenModal)) {
      // An MDI child opened without waiting opens inside the MDI frame, with the designation's options; the
      // alias that it gets is not answered.
      CChaine sNom;
      OptionsOuverture options;
      AnalyseNomOuverture(pszOuVide(pszNom), sNom, options);
      sOuvreFilleMDI(appelant, sNom.pszOuVide(), nullptr, nullptr, kPremierParametreOuverture, &options);
      return nullptr;
    }
    ox::fn::RecueilleErreur(appelant, erreur);
    return nullptr;
  }
}

// 2 and 633: opens the window modally and answers its return value once it closes.
void OuvreFenetreModale(CObjetComposante& appelant, CValeur& resultat, CChaineVM sNom) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM != nullptr && pclVM->nTestOuvertureModale() != 0) {
    SignaleErreur(appelant, ox::kErrorModalOpeningRefused);
    return;
  }
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte != nullptr && pclContexte->bEstFermetureGenerale() != 0) return;
  CFenetre* pclParent = pclGetFenetreCourante(appelant);
  if (pclParent == nullptr && pclContexte != nullptr && pclContexte->hGetFenetreHote() != nullptr) {
    // Code that runs without a window of its own, in a host program built on the MFC runtime: the host's library
    // window is the parent.
    CFenetre* pclHote = pclGetFenetreParente(pclContexte->hGetFenetreHote());
    if (pclHote != nullptr && pclHote->Ouverture().bOuverteParHote && bMFCChargee()) pclParent = pclHote;
  }
  if (pclParent != nullptr && !pclParent->hGetHwnd() && pclParent->Liens().pclProjet == nullptr) pclParent = nullptr;
  if (pclParent != nullptr) RetientContexteCode(appelant);
  // The code of a control shown in an internal window for a host control: the host's window becomes the
  // application's host window when it holds none yet.
  CChamp* pclHoteCode = nullptr;
  if (CChamp* pclChamp = pclGetChampCourant(appelant, ox::fn::kChampSeul);
      pclContexte != nullptr && pclContexte->hGetFenetreHote() == nullptr && pclChamp &&
      pclChamp->bChercheHote(pclHoteCode))
    if (CFenetre* pclFenetreHote = pclHoteCode->pclGetFenetreMere(); pclFenetreHote && pclFenetreHote->hGetHwnd())
      pclContexte->SetFenetreHote(pclFenetreHote->hGetHwnd());
  CFenetre* pclFenetre = pclOuvreFenetreAppel(appelant, sNom.pszTexte(), pclParent, ox::kOpenModal);
  if (pclFenetre == nullptr) return;
  if (!pclFenetre->hGetHwnd() && pclFenetre->Modal().nNiveauModal > 0) {
    // The window went before its run while other windows wait in its loop: a window of the same loop that is still
    // there takes the loop over and runs it.
    CFenetre* pclAutre = pclFenetre->pclAutreFenetreMemeBoucle();
    if (pclAutre != nullptr && pclAutre->hGetHwnd()) {
      pclAutre->AjouteReference();
      pclFenetre->TransfereModalite(pclAutre, pclFenetre->Modal().hFenetreCourantePrecedente);
      pclAutre->Modal().bReferenceBoucle = 1;
      pclAutre->BoucleModale();
    }
  }
  if (!pclFenetre->hGetHwnd()) {
    // A window that went is no longer the application's current one.
    if (pclContexte != nullptr && pclContexte->pclGetFenetreEnCours() == pclFenetre) SetFenetreEnCours(nullptr);
  } else {
    // A wait that opened the window must not make it swallow the user's keys while it runs.
    const HWND hFocusSauve = pclContexte != nullptr ? pclContexte->hGetFocusForce() : nullptr;
    const int32_t bAttenteSauvee = pclContexte != nullptr ? pclContexte->SetAttenteAvecMessages(0) : 0;
    pclFenetre->BoucleModale();
    if (pclContexte != nullptr) {
      if (hFocusSauve != nullptr && pclContexte->hGetFocusForce() == nullptr) pclContexte->SetFocusForce(hFocusSauve);
      pclContexte->SetAttenteAvecMessages(bAttenteSauvee & 1);
    }
  }
  resultat = pclFenetre->Liens().valeurFenetre;
  pclFenetre->nLibereReference();
}

// After an opening without waiting: a window with a system window releases itself when it is destroyed.
void LaisseFenetreOuverte(CFenetre* pclFenetre) {
  if (pclFenetre == nullptr) return;
  if (pclFenetre->hGetHwnd())
    pclFenetre->SetLibereADestruction(true);
  else
    pclFenetre->nLibereReference();
}

// 12 and 570: opens the window without waiting.
void OuvreFenetreNonModale(CObjetComposante& appelant, CChaineVM sNom) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  CFenetre* pclParent =
      pclContexte != nullptr && pclContexte->hGetFenetreHote() != nullptr ? nullptr : pclGetFenetreCourante(appelant);
  const ox::Reference<CFenetre> parent(pclParent);
  CFenetre* pclFenetre = pclOuvreFenetreAppel(appelant, sNom.pszTexte(), pclParent, ox::kOpenFlag2);
  if (pclParent != nullptr && pclParent->hGetHwnd()) RetientContexteCode(appelant);
  LaisseFenetreOuverte(pclFenetre);
}

// 13: opens the window beside the window of the running code, with the same parent.
void OuvreFenetreSoeur(CObjetComposante& appelant, CChaineVM sNom) {
  CFenetre* pclCourante = pclGetFenetreCourante(appelant);
  if (pclCourante == nullptr) {
    SignaleErreur(appelant, ox::kErrorNoRunningWindow);
    return;
  }
  RetientContexteCode(appelant);
  CFenetre* pclFenetre = pclOuvreFenetreAppel(appelant, sNom.pszTexte(), pclCourante->Mdi().pclFenetreParente, 0);
  LaisseFenetreOuverte(pclFenetre);
}

// 3: closes the window; a second argument with a value becomes the window's return value.
void FermeFenetre(CObjetComposante& appelant, const wchar_t* pszNom, bool bValeur) {
  CFenetre* pclFenetre = pclFenetreNommee(appelant, pszNom);
  if (pclFenetre == nullptr) return;
  if (bValeur) {
    CValeur valeur;
    IMachineVirtuelle* pclVM = appelant.pclGetVM();
    if (pclVM != nullptr && pclVM->bGetParametreValeur(2, appelant.nGetAppel(), &valeur, appelant.pclGetErreur()) &&
        valeur.nCode() != 0)
      pclFenetre->Liens().valeurFenetre = valeur;
  }
  FermeFenetreEtReveille(appelant, *pclFenetre);
}
void FermeFenetreCourante(CObjetComposante& appelant) { FermeFenetre(appelant, nullptr, false); }
void FermeFenetreNommee(CObjetComposante& appelant, CChaineVM sNom) { FermeFenetre(appelant, sNom.pszTexte(), false); }
void FermeFenetreValeur(CObjetComposante& appelant, CChaineVM sNom) { FermeFenetre(appelant, sNom.pszTexte(), true); }

// 20: the main window's name in upper case.
void sNomFenetrePrincipale(CObjetComposante&, CChaineVM& sResultat) {
  CChaine sNom;
  sNom.Affecte(pszGetNomFenetrePrincipale());
  CharUpperW(const_cast<wchar_t*>(sNom.pszOuVide()));
  sResultat.nAffecte(sNom.pszOuVide());
}

// 63: the name by which the window of the running code is known; a null string without one.
void sNomFenetreCourante(CObjetComposante& appelant, CChaineVM& sResultat) {
  CFenetre* pclFenetre = pclGetFenetreCourante(appelant);
  if (pclFenetre == nullptr) return;
  // An alias that the opening of a second copy made up is not a name the code knows the window by.
  sResultat.nAffecte(pclFenetre->pszGetNomOuAliasNonGenere());
}

// 74: when the named window exists, every open window closes.
void RemplaceFenetres(CObjetComposante& appelant, CChaineVM sNom) {
  RemplaceToutesFenetres(&appelant, pszOuVide(sNom.pszTexte()));
}

// 64: the name that the main window had before the latest opening, while a window of that name or alias is open;
// a null string otherwise.
void sNomFenetrePrecedente(CObjetComposante&, CChaineVM& sResultat) {
  if (gpclContexteApplication == nullptr) return;
  const wchar_t* pszNom = gpclContexteApplication->sGetNomPrincipaleAvantOuverture().pszOuVide();
  if (pszNom[0] != L'\0' && pclTrouveFenetre(pszNom) != nullptr) sResultat.nAffecte(pszNom);
}

// 148: the window of that name made without being opened writes its image to bitmap files; the number of files
// written, 0 when the window could not be made.
int32_t nEnregistreImagesFenetre(CObjetComposante& appelant, CChaineVM sNom, const wchar_t* pszFichier) {
  CFenetre* pclFenetre = pclCreeFenetreImage(appelant, pszOuVide(sNom.pszTexte()));
  if (pclFenetre == nullptr) return 0;
  const int32_t nEcrits = pclFenetre->nEnregistreImages(pszOuVide(pszFichier));
  // The window served only for its image.
  if (pclFenetre->hGetHwnd()) pclFenetre->DetruitFenetre();
  pclFenetre->nLibereReference();
  return nEcrits;
}

// ---- Size and position

template <int32_t (*Lit)(CFenetre&)>
int32_t nLitFenetre(CObjetComposante& appelant, const wchar_t* pszNom) {
  CFenetre* pclFenetre = pclFenetreNommee(appelant, pszNom);
  return pclFenetre != nullptr ? Lit(*pclFenetre) : 0;
}
template <int32_t (*Lit)(CFenetre&)>
int32_t nLitFenetreCourante(CObjetComposante& appelant) {
  return nLitFenetre<Lit>(appelant, nullptr);
}
template <int32_t (*Lit)(CFenetre&)>
int32_t nLitFenetreNommee(CObjetComposante& appelant, CChaineVM sNom) {
  return nLitFenetre<Lit>(appelant, sNom.pszTexte());
}

RECT RectEcran(CFenetre& fenetre) {
  RECT rc{};
  if (HWND hFenetre = fenetre.hGetHwnd()) GetWindowRect(hFenetre, &rc);
  return rc;
}
// Where the client area starts within the screen rectangle.
POINT DecalageClient(CFenetre& fenetre) {
  POINT pt{};
  HWND hFenetre = fenetre.hGetHwnd();
  if (!hFenetre) return pt;
  const RECT rc = RectEcran(fenetre);
  ClientToScreen(hFenetre, &pt);
  return {pt.x - rc.left, pt.y - rc.top};
}

int32_t nHauteur(CFenetre& f) { return f.Geometrie().nHauteur; }
int32_t nLargeur(CFenetre& f) { return f.Geometrie().nLargeur; }
int32_t nXEcran(CFenetre& f) { return RectEcran(f).left; }
int32_t nYEcran(CFenetre& f) { return RectEcran(f).top; }
int32_t nY(CFenetre& f) { return f.Geometrie().nY; }
int32_t nX(CFenetre& f) { return f.Geometrie().nX; }
int32_t nXEcranDecale(CFenetre& f) { return RectEcran(f).left + DecalageClient(f).x; }
int32_t nYEcranDecale(CFenetre& f) { return RectEcran(f).top + DecalageClient(f).y; }

// 90 syntax 1: the window's new size.
void RedimensionneFenetre(CObjetComposante& appelant, CChaineVM sNom, int32_t nNouvelleLargeur,
                          int32_t nNouvelleHauteur) {
  CFenetre* pclFenetre = pclFenetreNommee(appelant, sNom.pszTexte());
  if (pclFenetre == nullptr) return;
  pclFenetre->Redimensionne(nNouvelleLargeur, nNouvelleHauteur, 0);
}

// 90 syntax 2: moves the window unless x or y is -1, then resizes it, -1 keeping the current width or height.
void DeplaceFenetre(CObjetComposante& appelant, CChaineVM sNom, int32_t x, int32_t y, int32_t nNouvelleLargeur,
                    int32_t nNouvelleHauteur) {
  CFenetre* pclFenetre = pclFenetreNommee(appelant, sNom.pszTexte());
  if (pclFenetre == nullptr) return;
  if (x != kSansChangement || y != kSansChangement) {
    const ox::ControlGeometry& g = pclFenetre->Geometrie();
    pclFenetre->Deplace(x != kSansChangement ? x : g.nX, y != kSansChangement ? y : g.nY, 0);
  }
  if (nNouvelleLargeur == kSansChangement && nNouvelleHauteur == kSansChangement) return;
  const ox::ControlGeometry& g = pclFenetre->Geometrie();
  pclFenetre->Redimensionne(nNouvelleLargeur != kSansChangement ? nNouvelleLargeur : g.nLargeur,
                            nNouvelleHauteur != kSansChangement ? nNouvelleHauteur : g.nHauteur, 0);
}

// Applies a show command (SW_MINIMIZE, SW_MAXIMIZE or SW_RESTORE) to the window.
void AppliqueAffichageFenetre(CFenetre& fenetre, int32_t nCommande) { fenetre.ChangeEtatFenetre(nCommande); }

void AppliqueAffichageFenetreNommee(CObjetComposante& appelant, const wchar_t* pszNom, int32_t nCommande) {
  if (CFenetre* pclFenetre = pclFenetreNommee(appelant, pszNom)) AppliqueAffichageFenetre(*pclFenetre, nCommande);
}
template <int32_t Commande>
void AfficheFenetreCourante(CObjetComposante& appelant) {
  AppliqueAffichageFenetreNommee(appelant, nullptr, Commande);
}
template <int32_t Commande>
void AfficheFenetreNommee(CObjetComposante& appelant, CChaineVM sNom) {
  AppliqueAffichageFenetreNommee(appelant, sNom.pszTexte(), Commande);
}

// 90 syntaxes 3 to 5: answers the display state (0 normal, 1 iconised, 2 maximised) and applies a new one.
int32_t nEtatAffichageFenetre(CObjetComposante& appelant, const wchar_t* pszNom, int32_t nNouvel) {
  CFenetre* pclFenetre = pclFenetreNommee(appelant, pszNom);
  if (pclFenetre == nullptr) return 0;
  HWND hFenetre = pclFenetre->hGetHwnd();
  const int32_t nPrecedent = hFenetre && IsZoomed(hFenetre)   ? kAffichageAgrandi
                             : hFenetre && IsIconic(hFenetre) ? kAffichageIconise
                                                              : kAffichageNormal;
  switch (nNouvel) {
    case kAffichageNormal:
      if (!pclFenetre->bEstVisible()) pclFenetre->EtatAffichage().bVisible = true;
      AppliqueAffichageFenetre(*pclFenetre, nPrecedent == kAffichageAgrandi ? SW_RESTORE : SW_SHOWNORMAL);
      break;
    case kAffichageIconise:
      AppliqueAffichageFenetre(*pclFenetre, SW_MINIMIZE);
      break;
    case kAffichageAgrandi:
      AppliqueAffichageFenetre(*pclFenetre, SW_MAXIMIZE);
      break;
    default:
      break;
  }
  return nPrecedent;
}
int32_t nEtatAffichageCourante(CObjetComposante& appelant) {
  return nEtatAffichageFenetre(appelant, nullptr, kSansChangement);
}
int32_t nEtatAffichageNommee(CObjetComposante& appelant, CChaineVM sNom) {
  return nEtatAffichageFenetre(appelant, sNom.pszTexte(), kSansChangement);
}
int32_t nChangeEtatAffichage(CObjetComposante& appelant, CChaineVM sNom, int32_t nNouvel) {
  return nEtatAffichageFenetre(appelant, sNom.pszTexte(), nNouvel);
}

// ---- The state code

bool bHorsEcran(CFenetre& fenetre) {
  const ox::ControlGeometry& g = fenetre.Geometrie();
  return ox::bPositionNonDefinie(g.nX, g.nY);
}

// The window's state code; 8 for a window that does not exist, 0x10 for one parked off screen.
int32_t nGetEtatFenetre(CObjetComposante& appelant, const wchar_t* pszNom) {
  CFenetre* pclFenetre = pclChercheFenetre(appelant, pszOuVide(pszNom));
  if (pclFenetre == nullptr || !pclFenetre->hGetHwnd()) return kEtatFerme;
  if (bHorsEcran(*pclFenetre)) return kEtatHorsEcran;
  return pclFenetre->EtatAffichage().nEtat;
}

void MontreFenetre(CFenetre& fenetre) { fenetre.SetVisible(true, nullptr, nullptr); }

void SetEtatFenetre(CObjetComposante& appelant, CFenetre& fenetre, int32_t nEtat) {
  // A window whose opening effect still plays is on screen first.
  if (fenetre.nGetNbTraitementsEnCours()) fenetre.AttendFinTraitements();
  HWND hFenetre = fenetre.hGetHwnd();
  switch (nEtat) {
    case ox::kStateActive:
      if (bHorsEcran(fenetre)) {
        const POINT pt = fenetre.EtatFermeture().ptPositionSauvee;
        fenetre.Deplace(pt.x, pt.y, 0);
      }
      fenetre.SetEtat(nEtat);
      MontreFenetre(fenetre);
      break;
    case 1:
    case 4:
      fenetre.SetEtat(nEtat);
      MontreFenetre(fenetre);
      break;
    case 2:
      fenetre.SetEtat(nEtat);
      fenetre.SetVisible(false, nullptr, nullptr);
      break;
    case kEtatFerme:
      FermeFenetreEtReveille(appelant, fenetre);
      break;
    case kEtatHorsEcran:
      if (!bHorsEcran(fenetre)) fenetre.DeplaceHorsEcran();
      break;
    case kEtatDessus:
      if (hFenetre) SetWindowPos(hFenetre, HWND_TOP, 0, 0, 0, 0, kOrdreSeul);
      break;
    case kEtatToujoursDessus:
      if (!hFenetre) break;
      SetWindowPos(hFenetre, HWND_TOPMOST, 0, 0, 0, 0, kOrdreSeul);
      // The window's own code puts a window with notes on top: it takes the activation, so that its notes come
      // above the others with it.
      if (fenetre.bEstVisible() && (GetWindowLongW(hFenetre, GWL_EXSTYLE) & WS_EX_NOACTIVATE) == 0 &&
          pclGetChampCourant(appelant, ox::fn::kChampSeul) == static_cast<CChamp*>(&fenetre) && fenetre.bAPostIt())
        SetActiveWindow(hFenetre);
      break;
    case kEtatPasToujoursDessus:
      if (hFenetre) SetWindowPos(hFenetre, HWND_NOTOPMOST, 0, 0, 0, 0, kOrdreSeul);
      break;
    case kEtatAuPremierPlan:
      fenetre.SetEtat(ox::kStateActive);
      if (hFenetre) BringWindowToTop(hFenetre);
      fenetre.EtatAffichage().bVisible = true;
      break;
    default:
      SignaleErreur(appelant, ox::kErrorInvalidWindowState, nEtat);
      break;
  }
}

// 75 syntax 3: applies a state code and answers the previous one.
int32_t nChangeEtat(CObjetComposante& appelant, const wchar_t* pszNom, int32_t nEtat) {
  const int32_t nPrecedent = nGetEtatFenetre(appelant, pszNom);
  CFenetre* pclFenetre = pclFenetreNommee(appelant, pszNom);
  if (pclFenetre == nullptr) return 0;
  SetEtatFenetre(appelant, *pclFenetre, nEtat);
  return nPrecedent;
}
int32_t nChangeEtatFenetre(CObjetComposante& appelant, CChaineVM sNom, int32_t nEtat) {
  return nChangeEtat(appelant, sNom.pszTexte(), nEtat);
}

// 75 syntaxes 1 and 2: reads the state, or applies a z-order constant to the current window.
int32_t nEtatFenetre(CObjetComposante& appelant, const wchar_t* pszNom) {
  const wchar_t* psz = pszOuVide(pszNom);
  if (psz[0] != L'\0' && psz[1] == L'\0') {
    if (psz[0] == kTexteToujoursDessus) return nChangeEtat(appelant, nullptr, kEtatToujoursDessus);
    if (psz[0] == kTexteDessus) return nChangeEtat(appelant, nullptr, kEtatDessus);
  }
  return nGetEtatFenetre(appelant, psz);
}
int32_t nEtatFenetreCourante(CObjetComposante& appelant) { return nEtatFenetre(appelant, nullptr); }
int32_t nEtatFenetreNommee(CObjetComposante& appelant, CChaineVM sNom) {
  return nEtatFenetre(appelant, sNom.pszTexte());
}

// 75 syntax 4: the state of the window of the running code, changed.
int32_t nChangeEtatFenetreCourante(CObjetComposante& appelant, int32_t nEtat) {
  CFenetre* pclFenetre = pclGetFenetreCourante(appelant);
  if (pclFenetre == nullptr) return kEtatFerme;
  const int32_t nPrecedent = nGetEtatFenetre(appelant, nullptr);
  SetEtatFenetre(appelant, *pclFenetre, nEtat);
  return nPrecedent;
}

// 75 syntax 5: a z-order constant given as text; any other text changes nothing.
int32_t nChangeEtatFenetreTexte(CObjetComposante& appelant, CChaineVM sNom, const wchar_t* pszTexte) {
  const wchar_t* psz = pszOuVide(pszTexte);
  if (psz[0] == kTexteToujoursDessus && psz[1] == L'\0')
    return nChangeEtat(appelant, sNom.pszTexte(), kEtatToujoursDessus);
  if (psz[0] == kTexteDessus && psz[1] == L'\0') return nChangeEtat(appelant, sNom.pszTexte(), kEtatDessus);
  return -1;
}

// 196: the state code of the window in which the running code acts (in the project's own code, the main window); the
// codes 3 and 9 are answered as 2. 0 without such a window.
constexpr int32_t kEtatsLusCommeCache[] = {ox::kStateNoInputGreyed, 9};
int32_t nEtatFenetreDuCode(CObjetComposante& appelant) {
  CFenetre* pclFenetre = pclGetFenetreCouranteOuProjet(appelant);
  if (pclFenetre == nullptr) return 0;
  const int32_t nEtat = pclFenetre->EtatAffichage().nEtat;
  for (int32_t nLuCommeCache : kEtatsLusCommeCache)
    if (nEtat == nLuCommeCache) return ox::kStateHidden;
  return nEtat;
}

// ---- The table

using ox::fn::Syntaxe;
using ox::fn::SyntaxeVariable;
constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger, kTexte = ox::arg::kText,
                   kChaine = ox::arg::kString79, kValeur = ox::arg::kTypedValue;
constexpr uint32_t kNom = ox::arg::kWindowName;
constexpr uint32_t kValeurLue = 0x404A;

constexpr DescSyntaxe k2[] = {SyntaxeVariable<Fonction::kOpenModal, OuvreFenetreModale, kValeur, kNom>()};
constexpr DescSyntaxe k3[] = {Syntaxe<Fonction::kCloseWindow, FermeFenetreCourante, kRien>(),
                              Syntaxe<Fonction::kCloseWindow, FermeFenetreNommee, kRien, kNom>(),
                              {&ox::fn::Adaptateur<Fonction::kCloseWindow, FermeFenetreValeur, kRien, kNom>::Entree, 0,
                               0, ox::fn::kListeTypes<kRien, kNom, kValeurLue>, 2 | ox::kVariableArguments}};
constexpr DescSyntaxe k12[] = {SyntaxeVariable<Fonction::kOpenModeless, OuvreFenetreNonModale, kRien, kNom>()};
constexpr DescSyntaxe k13[] = {SyntaxeVariable<Fonction::kOpenSister, OuvreFenetreSoeur, kRien, kNom>()};
constexpr DescSyntaxe k20[] = {Syntaxe<Fonction::kMainWindowName, sNomFenetrePrincipale, kChaine>()};
constexpr DescSyntaxe k63[] = {Syntaxe<Fonction::kCurrentWindowName, sNomFenetreCourante, kChaine>()};
constexpr DescSyntaxe k74[] = {Syntaxe<Fonction::kReplaceAllWindows, RemplaceFenetres, kRien, kNom>()};
constexpr DescSyntaxe k148[] = {
    Syntaxe<Fonction::kWindowImageFiles, nEnregistreImagesFenetre, kEntier, kNom, kTexte>()};
constexpr DescSyntaxe k64[] = {Syntaxe<Fonction::kPreviousWindowName, sNomFenetrePrecedente, kChaine>()};

#define OX_LECTURE(NUMERO, LIT)                                                                        \
  constexpr DescSyntaxe k##NUMERO[] = {Syntaxe<Fonction(NUMERO), nLitFenetreCourante<LIT>, kEntier>(), \
                                       Syntaxe<Fonction(NUMERO), nLitFenetreNommee<LIT>, kEntier, kNom>()}
OX_LECTURE(65, nHauteur);
OX_LECTURE(66, nLargeur);
OX_LECTURE(67, nXEcran);
OX_LECTURE(68, nYEcran);
OX_LECTURE(69, nY);
OX_LECTURE(70, nX);
OX_LECTURE(71, nXEcranDecale);
OX_LECTURE(72, nYEcranDecale);
#undef OX_LECTURE

constexpr DescSyntaxe k75[] = {Syntaxe<Fonction::kWindowState, nEtatFenetreCourante, kEntier>(),
                               Syntaxe<Fonction::kWindowState, nEtatFenetreNommee, kEntier, kNom>(),
                               Syntaxe<Fonction::kWindowState, nChangeEtatFenetre, kEntier, kNom, kEntier>(),
                               Syntaxe<Fonction::kWindowState, nChangeEtatFenetreCourante, kEntier, kEntier>(),
                               Syntaxe<Fonction::kWindowState, nChangeEtatFenetreTexte, kEntier, kNom, kTexte>()};
constexpr DescSyntaxe k90[] = {
    Syntaxe<Fonction::kWindowSize, RedimensionneFenetre, kRien, kNom, kEntier, kEntier>(),
    Syntaxe<Fonction::kWindowSize, DeplaceFenetre, kRien, kNom, kEntier, kEntier, kEntier, kEntier>(),
    Syntaxe<Fonction::kWindowSize, nEtatAffichageCourante, kEntier>(),
    Syntaxe<Fonction::kWindowSize, nEtatAffichageNommee, kEntier, kNom>(),
    Syntaxe<Fonction::kWindowSize, nChangeEtatAffichage, kEntier, kNom, kEntier>()};

constexpr DescSyntaxe k196[] = {Syntaxe<Fonction::kRunningWindowState, nEtatFenetreDuCode, kEntier>()};

#define OX_AFFICHAGE(NUMERO, COMMANDE)                                                                       \
  constexpr DescSyntaxe k##NUMERO[] = {Syntaxe<Fonction(NUMERO), AfficheFenetreCourante<COMMANDE>, kRien>(), \
                                       Syntaxe<Fonction(NUMERO), AfficheFenetreNommee<COMMANDE>, kRien, kNom>()}
OX_AFFICHAGE(134, SW_MINIMIZE);
OX_AFFICHAGE(135, SW_MAXIMIZE);
OX_AFFICHAGE(136, SW_RESTORE);
#undef OX_AFFICHAGE

// The kind word that the VM reads for the closing, modeless opening and state functions.
constexpr uint32_t kGenreFenetre = 0x01;

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kOpenModal, k2),
    ox::fn::Ligne(Fonction::kOpenModalTwin, k2),
    ox::fn::Ligne(Fonction::kCloseWindow, k3, ox::fn::kDrapeauxCourants, kGenreFenetre),
    ox::fn::Ligne(Fonction::kOpenModeless, k12, ox::fn::kDrapeauxCourants, kGenreFenetre),
    ox::fn::Ligne(Fonction::kOpenModelessTwin, k12, ox::fn::kDrapeauxCourants, kGenreFenetre),
    ox::fn::Ligne(Fonction::kOpenSister, k13),
    ox::fn::Ligne(Fonction::kMainWindowName, k20),
    ox::fn::Ligne(Fonction::kCurrentWindowName, k63),
    ox::fn::Ligne(Fonction::kPreviousWindowName, k64),
    ox::fn::Ligne(Fonction::kWindowHeight, k65),
    ox::fn::Ligne(Fonction::kWindowWidth, k66),
    ox::fn::Ligne(Fonction::kWindowScreenX, k67),
    ox::fn::Ligne(Fonction::kWindowScreenY, k68),
    ox::fn::Ligne(Fonction::kWindowY, k69),
    ox::fn::Ligne(Fonction::kWindowX, k70),
    ox::fn::Ligne(Fonction::kWindowScreenShiftedX, k71),
    ox::fn::Ligne(Fonction::kWindowScreenShiftedY, k72),
    ox::fn::Ligne(Fonction::kReplaceAllWindows, k74),
    ox::fn::Ligne(Fonction::kWindowImageFiles, k148),
    ox::fn::Ligne(Fonction::kWindowState, k75, ox::fn::kDrapeauxCourants, kGenreFenetre),
    ox::fn::Ligne(Fonction::kWindowSize, k90),
    ox::fn::Ligne(Fonction::kIconiseWindow, k134),
    ox::fn::Ligne(Fonction::kMaximiseWindow, k135),
    ox::fn::Ligne(Fonction::kRestoreWindow, k136),
    ox::fn::Ligne(Fonction::kRunningWindowState, k196),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleFenetres = {"windows", kLignes};
}  // namespace ox::fn
