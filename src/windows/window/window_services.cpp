// Small services of the window to the control layer and to the language: its DPI as a control, the notifications
// it accepts, its help file and kind, the transparency of pictures and the signal that the user changed a control.
#include <windows.h>

#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <vector>

#include "bridge/context/application_context.h"
#include "controls/base/change_observer.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/controller.h"
#include "controls/base/keep_alive.h"
#include "controls/base/shortcut_code.h"
#include "core/objects/counted_reference.h"
#include "core/objects/reference_snapshot.h"
#include "windows/menu/menu.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_size.h"

namespace {

// The notification that the user changed a control (sent to its enclosing control and to the window).
constexpr int32_t kNotificationModified = ox::kEventModified;
// The DPI of a capture drawn at high resolution, and the loading values that ask for it.
constexpr int32_t kDpiCaptureHauteResolution = 192;
// The first four bytes of a PNG file, read as a little-endian word.
constexpr uint32_t kSignaturePng = 0x474E5089;

bool bExtension(const wchar_t* pszChemin, const wchar_t* pszExtension) {
  if (!pszChemin) return false;
  const wchar_t* pszPoint = wcsrchr(pszChemin, L'.');
  return pszPoint && CompareStringOrdinal(pszPoint, -1, pszExtension, -1, TRUE) == CSTR_EQUAL;
}

// The first search mode of a menu's shortcut lookup.
constexpr uint32_t kRaccourciRechercheMenu = 3;
// The kind of a menu's attachment to a window that shows it for a window it hosts.
constexpr int32_t kMenuHostedWindow = 2;

}  // namespace

CFenetre* CChamp::pclGetFenetreMere() {
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  // The internal tool windows of the control layer hold controls too, and are no window objects.
  return dynamic_cast<CFenetre*>(pclFenetre);
}

void CChamp::FinCreation() {
  // A control made before its window's controls heard of the native window hears of it with them.
  CFenetre* pclFenetre = pclGetFenetreMere();
  if (pclFenetre && pclFenetre->Ouverture().bChampsAvertisCreation && hGetHwnd()) OnFenetreCreee();
}

bool CChamp::bMiseAJourRetenue() const {
  const CChamp* pclMere = m_hierarchie.pclFenetreMere;
  if (!pclMere) return true;
  const auto* pclFenetre = dynamic_cast<const CFenetre*>(pclMere);
  return pclFenetre && pclFenetre->bAnimationsInactives();
}

// ---- The window as a control

int32_t CFenetre::nGetDpi(int32_t /*nMode*/) {
  const int32_t nChargement = Ouverture().nValeurChargement;
  if (Ouverture().bCaptureEnCours && (nChargement == 2 || nChargement == 4 || nChargement == 5))
    return kDpiCaptureHauteResolution;
  if (Liens().bFenetreMarquee) return 96;
  return Taille().bSuitDpiMoniteur ? Taille().nDpiX : 96;
}

bool CFenetre::bAccepteNotification(CChamp* /*pclChamp*/, int32_t nCode) {
  // Until the controls' initialisation has run, only notification 0 goes through.
  return Ouverture().bChampsInitialises || nCode == 0;
}

CConteneurChamps* CFenetre::pclGetConteneurChamps() { return &Conteneur(); }

// ---- Help

const wchar_t* CFenetre::pszGetFichierAide() { return Liens().sFichierAide.pszOuVide(); }

int32_t CFenetre::nGetGenreFenetre() { return Mdi().nTypeFenetre; }

// A refresh of a tooltip text leaves the pending mouse move in the queue for an MDI parent and for a child window
// that is not an MDI child: there the move still has to reach the control under the mouse.
bool CFenetre::bInfoBulleGardeMouvement() {
  if (Mdi().bParentMdi()) return true;
  if (Mdi().bFilleMdi() || !bAFenetreSysteme()) return false;
  return (GetWindowLongW(hGetHwnd(), GWL_STYLE) & WS_CHILD) != 0;
}

bool CFenetre::bEstFenetreIncluse() {
  if (Mdi().bFilleMdi() || !bAFenetreSysteme()) return false;
  const HWND hFenetre = hGetHwnd();
  return GetParent(hFenetre) != nullptr && !(GetWindowLongW(hFenetre, GWL_STYLE) & WS_POPUP);
}

namespace {
using PFN_HtmlHelp = HWND(WINAPI*)(HWND, const wchar_t*, UINT, DWORD_PTR);

// The compiled-help viewer, loaded on first use and kept for the process.
PFN_HtmlHelp pfnHtmlHelp() {
  static const PFN_HtmlHelp pfn = [] {
    HMODULE hModule = LoadLibraryW(L"hhctrl.ocx");
    return hModule ? reinterpret_cast<PFN_HtmlHelp>(reinterpret_cast<void*>(GetProcAddress(hModule, "HtmlHelpW")))
                   : nullptr;
  }();
  return pfn;
}
}  // namespace

bool CFenetre::bAppelleHtmlHelp(HWND hFenetre, const wchar_t* pszFichier, UINT nCommande, DWORD_PTR nDonnees) {
  const PFN_HtmlHelp pfn = pfnHtmlHelp();
  if (!pfn) return false;
  pfn(hFenetre, pszFichier, nCommande, nDonnees);
  return true;
}

const wchar_t* CFenetre::pszGetFichierAidePremierActif() {
  CFenetre* pclPremier = pclPremierActif();
  return pclPremier ? pclPremier->pszGetFichierAide() : nullptr;
}

// ---- Pictures

bool CFenetre::bImageAvecTransparence(const wchar_t* pszChemin) {
  // Only these two formats are taken as carrying transparency; the window has no test of its own for others.
  return bExtension(pszChemin, L".png") || bExtension(pszChemin, L".ico");
}

bool CFenetre::bDonneesAvecTransparence(const void* pDonnees, int32_t nTaille) {
  if (!pDonnees || nTaille < 4) return false;
  uint32_t nSignature = 0;
  memcpy(&nSignature, pDonnees, sizeof(nSignature));
  return nSignature == kSignaturePng;
}

// ---- A control changed by the user

void CFenetre::SignaleModificationChamp(CChamp* pclChamp, uint32_t nDrapeaux) {
  if (!pclChamp) return;
  // The control's change observer follows the change: it hears that it ended, or that it starts.
  ox::Reference<ox::ChangeObserver> observateur(pclChamp->pclGetObservateurModification());
  if (!(nDrapeaux & ox::kChangeStarts)) {
    if (observateur) observateur->ModificationTerminee(*pclChamp);
    return;
  }
  ArreteDecompte();
  if (nDrapeaux & ox::kChangeQuiet) return;

  const ox::KeepAlive alive(*this);
  // The control that encloses the changed one: the container's owner when it is a container control. An internal
  // window shown in a host control stands for the host there: the host's container is the one asked.
  CChamp* pclEnglobant = nullptr;
  CConteneurChamps* pclConteneur = pclChamp->pclGetConteneur();
  if (CChamp* pclInterne = pclConteneur ? pclConteneur->Proprietaire().pclGetChampConteneur() : nullptr)
    if (CChamp* pclHote = pclInterne->pclGetChampHoteFenInterne()) pclConteneur = pclHote->pclGetConteneur();
  if (pclConteneur) {
    // A container has no current row element and designates no element: its own control encloses the change.
    pclEnglobant = pclConteneur->Proprietaire().pclGetChampConteneur();
  }
  if (pclEnglobant) {
    pclEnglobant->nEnvoieNotification(kNotificationModified);
    if (!alive.Continue()) return;
  }
  if (observateur) observateur->ModificationCommence(*pclChamp);
  if (!alive.Continue()) return;
  nEnvoieNotification(kNotificationModified);
}

// ---- The native menu and the further menus

HMENU CFenetre::hGetMenuNatif() {
  CMenu* pclMenu = Menus().pclMenuPrincipal;
  if (Liens().bFenetreMarquee || !pclMenu || pclMenu->nGetNbOptions() == 0) return nullptr;
  // The automatic help menu joined the main menu when the native window was made (`FusionneMenuAide`).
  if (bMenuDessine()) return nullptr;
  if (!pclMenu->MenuNatif().bExiste() && !pclMenu->bCreeMenuNatifSimple()) return nullptr;
  return pclMenu->hGetMenuNatif();
}

uint16_t CFenetre::nGetIdMenuMax() {
  uint16_t nMax = Menus().pclMenuPrincipal ? Menus().pclMenuPrincipal->nGetIdMax() : 0;
  for (CMenu* pclMenu : Menus().lstMenusSupplementaires) nMax = std::max(nMax, pclMenu->nGetIdMax());
  return nMax;
}

void CFenetre::TransfereMenus(CFenetre* pclCible, CChamp* pclProprietaire) {
  if (!pclCible || pclCible == this) return;
  // The menus take identifiers after every one the target already uses.
  int32_t nCompteur = pclCible->nGetIdMenuMax() + 1;
  CListeChainee<CMenu*>& liste = Menus().lstMenusSupplementaires;
  CListeChainee<CMenu*>& cible = pclCible->Menus().lstMenusSupplementaires;
  for (CMenu* pclMenu : liste) {
    if (cible.nNombre() > 0) cible.pVaA(cible.nNombre() - 1);
    cible.pInsere(pclMenu, false);
    pclMenu->SetFenetre(pclCible, kMenuHostedWindow);
    pclMenu->SetControleContexte(pclProprietaire);
    pclMenu->AjouteReference();
    pclMenu->nRenumerote(nCompteur);
    if (bDpiNonStandard()) pclMenu->SetDPI(Taille().nDpiX);
  }
  // The list's own references go with it.
  for (CMenu* pclMenu : liste) pclMenu->nLibereReference();
  liste.Vide();
}

CFenetre* CFenetre::pclChercheFenetreMenu(CMenu* pclMenu, CFenetre* pclExclue) {
  if (!pclMenu) return nullptr;
  // Among the controls that show another window, the first whose window holds a menu of the same identifier.
  for (CChamp* pclChamp : FocusFenetre().lstChamps) {
    auto* pclHebergee = pclChamp ? dynamic_cast<CFenetre*>(pclChamp->pclGetFenetreInterneAffichee()) : nullptr;
    if (!pclHebergee || pclHebergee == pclExclue) continue;
    for (CMenu* pclPresent : pclHebergee->Menus().lstMenusSupplementaires)
      if (pclPresent->nGetIdentifiant() == pclMenu->nGetIdentifiant()) return pclHebergee;
  }
  return nullptr;
}

void CFenetre::RetireMenus(CChamp* pclProprietaire) {
  if (!pclProprietaire) return;
  CListeChainee<CMenu*>& liste = Menus().lstMenusSupplementaires;
  const std::vector<CMenu*> menus(liste.begin(), liste.end());
  auto* pclPropre = dynamic_cast<CFenetre*>(pclProprietaire->pclGetFenetreInterneAffichee());
  for (CMenu* pclMenu : menus) {
    CChamp* pclControle = pclMenu->pclGetControleContexte();
    if (pclControle != pclProprietaire && !pclProprietaire->bEstDescendant(pclControle)) continue;
    // Another hosted window that still shows the same menu becomes its owner.
    if (CFenetre* pclAutre = pclChercheFenetreMenu(pclMenu, pclPropre)) {
      pclMenu->SetControleContexte(pclAutre);
      continue;
    }
    int32_t nIndice = 0;
    for (CMenu* pclPresent : liste) {
      if (pclPresent == pclMenu) {
        liste.pVaA(nIndice);
        liste.SupprimeCourant();
        break;
      }
      ++nIndice;
    }
    pclMenu->nLibereReference();
  }
}

// ---- The status-bar gauge's window

HWND CFenetre::hGetFenetreJauge() { return hGetHwnd(); }

// ---- Sizing

void CFenetre::RedimensionneAvecAscenseurs(int32_t nLargeur, int32_t nHauteur) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  SetWindowPos(hWnd, nullptr, 0, 0, nLargeur, nHauteur, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Content that the new size reveals past its end is taken from before the scroll positions instead.
  if (!bAscenseursActifs()) return;
  RECT rc{};
  GetWindowRect(hWnd, &rc);
  OffsetRect(&rc, -rc.left, -rc.top);
  AjusteDefilementVertical(rc, WMSZ_BOTTOM, true);
  AjusteDefilementHorizontal(rc, WMSZ_RIGHT, true);
}

// ---- Shortcuts

bool CFenetre::bRaccourciClavierPris(int32_t nTouche, LPARAM nDonnees) {
  const bool bAlt = (static_cast<uint32_t>(nDonnees) & (1u << 29)) != 0;
  const uint32_t nCode = ox::nCodeRaccourci(static_cast<uint32_t>(nTouche), ox::bToucheEnfoncee(VK_SHIFT),
                                            ox::bToucheEnfoncee(VK_CONTROL), bAlt);
  return pclChercheChampRaccourci(static_cast<int32_t>(nCode), 0) != nullptr;
}

bool CFenetre::bNomRaccourci(int32_t nCode, CChaine& sNom, bool bNomVoulu) {
  // The control that takes the shortcut comes first, then the main menu's option that has it.
  CObjet* pclTrouve = pclChercheChampRaccourci(nCode, 0);
  if (CMenu* pclMenu = Menus().pclMenuPrincipal; pclMenu && !pclTrouve) {
    pclTrouve = pclMenu->pclChercheRaccourci(static_cast<uint32_t>(nCode), kRaccourciRechercheMenu);
    if (!pclTrouve) pclTrouve = pclMenu->pclChercheRaccourci(static_cast<uint32_t>(nCode), 0);
  }
  if (!pclTrouve) return false;
  if (bNomVoulu) sNom.Affecte(pclTrouve->pszGetNom());
  return true;
}

// ---- Layout direction

void CFenetre::AppliqueDroiteAGauche() {
  // The direction is asked again from the forced one and the project's setting.
  m_cadre.nSensCache = 0;
  const HWND hWnd = hGetHwnd();
  const bool bDesactivee = hWnd && (GetWindowLongW(hWnd, GWL_STYLE) & WS_DISABLED);
  AppliqueStyles();
  if (!hWnd || !hGetHwnd()) return;
  const ox::KeepAlive alive(*this);
  // Re-applying the computed styles enabled a disabled window: it is disabled again.
  if (bDesactivee) ActiveFenetreSysteme(hWnd, 0);
  // A native control takes its mirroring when its window is made: the window's own controls are made again. One
  // whose native window holds others (a container) only follows through its styles, as its children do below:
  // making it again would take their native windows with it.
  ox::ReferenceSnapshot<CChamp> enfants;
  Conteneur().CopieListeChamps(enfants);
  for (CChamp* pclChamp : enfants) {
    const HWND hChamp = pclChamp->hGetHwnd();
    if (hChamp && !GetWindow(hChamp, GW_CHILD)) pclChamp->RecreeFenetre(nullptr);
    if (!alive.Continue()) return;
  }
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    pclChamp->AppliqueStyleFenetre();
    pclChamp->AppliqueStyleEtenduFenetre();
  }
  if (CChamp* pclBarre = m_menus.pclBarreMenu; pclBarre && pclBarre->hGetHwnd()) {
    pclBarre->AppliqueStyleFenetre();
    const ox::ControlGeometry& g = pclBarre->Geometrie();
    SetWindowPos(pclBarre->hGetHwnd(), nullptr, g.nX, g.nY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The grip takes its mirroring and its corner when its window is made again.
  if (CChamp* pclPoignee = m_menus.pclPoignee; pclPoignee && pclPoignee->hGetHwnd()) pclPoignee->DetruitFenetre();
  MetAJourPoignee();
}

// ---- Sizes that the window's hosts read

// TODO(usermodif): the control-enumeration interface that the end-user modification code gets with the window's
// host interface: the window's factory type number, 1, the client rectangle at 96 DPI, a callback with each
// control's element interface in control order, and 0 for its other operations.

// TODO(schedule): the board and the org chart size their drawing from these two once they exist.
int32_t CFenetre::nGetLargeurUtile() {
  const int32_t nClient = Geometrie().nLargeurClient;
  const int32_t nContenu = m_taille.nLargeurDescriptionDpi;
  return m_taille.bAscenseurs && nContenu > nClient ? nContenu : nClient;
}

int32_t CFenetre::nGetHauteurUtile() {
  const int32_t nClient = Geometrie().nHauteurClient;
  const int32_t nContenu = m_taille.nHauteurDescriptionDpi;
  return m_taille.bAscenseurs && nContenu > nClient ? nContenu : nClient;
}

void CFenetre::SetTailleContenuBrute(int32_t nLargeur, int32_t nHauteur) {
  m_taille.nLargeurDescriptionDpi = nLargeur;
  m_taille.nHauteurDescriptionDpi = nHauteur;
}

// ---- Objects that the window keeps by index

int32_t CFenetre::nAjouteObjetIndexe(CObjet* pclObjet, CChaine& sIndice) {
  CTableau<CObjet*>& objets = m_liens.tabObjetsNommes;
  int32_t nIndice = -1;
  for (int32_t i = objets.nNombre(); i-- > 0;) {
    if (objets[i] == pclObjet) {
      nIndice = i;
      break;
    }
  }
  if (nIndice < 0 && pclObjet) {
    // The window keeps the object until it goes.
    pclObjet->AjouteReference();
    objets.Ajoute(pclObjet);
    nIndice = objets.nNombre() - 1;
  }
  wchar_t szIndice[16] = {};
  swprintf(szIndice, 16, L"%d", nIndice);
  sIndice.Affecte(szIndice);
  return nIndice;
}
