// The application's open windows and the lookups by name.
#include "windows/window/open_windows.h"

#include <windows.h>

#include <commctrl.h>

#include <utility>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/context/open_window_services.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_type.h"
#include "controls/base/interface_object.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/listeners/listener_list.h"
#include "core/objects/counted_reference.h"
#include "core/strings/text_compare.h"
#include "draw/tooltips/tooltip.h"
#include "windows/window/window.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_mdi.h"

namespace {

// Shows and activates the window.
constexpr uint32_t kAfficheActive = 0x2;

// Names compare without regard to case and to non-spacing marks.
constexpr uint32_t kComparaisonNoms = 3;

bool bNomsEgaux(const wchar_t* pszA, const wchar_t* pszB) {
  return pszA && *pszA && nCompareTexteVM(pszA, pszB, kComparaisonNoms) == 0;
}

}  // namespace

void AjouteFenetreOuverte(CFenetre& fenetre) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte || bContientFenetre(&fenetre)) return;
  const ox::WindowListLock verrou(*pclContexte);
  CListeChainee<CFenetre*>& liste = verrou.Windows();
  if (liste.nNombre() > 0) liste.pVaA(liste.nNombre() - 1);
  liste.pInsere(&fenetre, false);
}

void RetireFenetre(CFenetre& fenetre) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return;
  const ox::WindowListLock verrou(*pclContexte);
  CListeChainee<CFenetre*>& liste = verrou.Windows();
  for (int32_t i = 0; i < liste.nNombre(); ++i) {
    if (*liste.pVaA(i) == &fenetre) {
      liste.SupprimeCourant();
      break;
    }
  }
  if (pclContexte->pclGetFenetreCreee() == &fenetre) pclContexte->SetFenetreCreee(nullptr);
  pclContexte->OublieFenetreEndormie(fenetre);
  // A window that leaves is current no more; a window being destroyed has no reference left to give back.
  if (pclContexte->pclGetFenetreEnCours() == &fenetre) {
    pclContexte->pclRemplaceFenetreEnCours(nullptr);
    if (!fenetre.bEnDestruction()) fenetre.nLibereReference();
  }
}

bool bContientFenetre(const CFenetre* pclFenetre) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte || !pclFenetre) return false;
  const ox::WindowListLock verrou(*pclContexte);
  for (CFenetre* pclOuverte : verrou.Windows())
    if (pclOuverte == pclFenetre) return true;
  return false;
}

void CContexteApplication::CopieListe(ox::ReferenceSnapshot<CFenetre>& destination, const CFenetre* exclue) {
  const ox::WindowListLock verrou(*this);
  // A window being destroyed has no reference left to give: it is not copied.
  for (CFenetre* pclFenetre : lstFenetres)
    if (pclFenetre != exclue && !pclFenetre->bEnDestruction()) destination.Add(pclFenetre);
}

void InstantaneFenetres(ox::ReferenceSnapshot<CFenetre>& fenetres) {
  if (CContexteApplication* pclContexte = gpclContexteApplication) pclContexte->CopieListe(fenetres, nullptr);
}

void ListeFenetresAgrandies(ox::ReferenceSnapshot<CFenetre>& fenetres) {
  ox::ReferenceSnapshot<CFenetre> ouvertes;
  InstantaneFenetres(ouvertes);
  for (CFenetre* pclFenetre : ouvertes) {
    const HWND hWnd = pclFenetre->hGetHwnd();
    if (!hWnd || pclFenetre->EtatFermeture().bFerme() || pclFenetre->Mdi().bFilleMdi()) continue;
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    const bool bVersAgrandie =
        !IsZoomed(hWnd) && GetWindowPlacement(hWnd, &placement) && (placement.flags & WPF_RESTORETOMAXIMIZED);
    if (bVersAgrandie || pclFenetre->Cadre().bEtaitAgrandie) fenetres.Add(pclFenetre);
  }
}

void RestaureFenetres() {
  ox::ReferenceSnapshot<CFenetre> ouvertes;
  InstantaneFenetres(ouvertes);
  for (CFenetre* pclFenetre : ouvertes) {
    const HWND hWnd = pclFenetre->hGetHwnd();
    if (!hWnd || pclFenetre->Mdi().bFilleMdi()) continue;
    ox::WindowFrame& cadre = pclFenetre->Cadre();
    if (IsIconic(hWnd) && cadre.bIconiseAvecProprietaire) ShowWindow(hWnd, SW_SHOWNOACTIVATE);
    cadre.bEtaitAgrandie = 0;
  }
}

CFenetre* pclPremierActif() {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres)
    if (!pclFenetre->EtatFermeture().bFerme()) return pclFenetre;
  return nullptr;
}

CFenetre* pclTrouveFenetre(const wchar_t* pszNom) {
  if (!pszNom || !*pszNom) return nullptr;
  CChaine sNom;
  sNom.Affecte(pszNom);
  for (wchar_t* p = sNom.pszTampon(); p && *p; ++p)
    if (*p == L'.') *p = L'_';
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (int32_t i = fenetres.Count(); i-- > 0;) {
    CFenetre* pclFenetre = fenetres[i];
    if (!pclFenetre->hGetHwnd() || pclFenetre->bExcluRecherche()) continue;
    if (bNomsEgaux(pclFenetre->pszGetNomOuAlias(), sNom.pszOuVide()) ||
        bNomsEgaux(pclFenetre->pszGetNom(), sNom.pszOuVide()))
      return pclFenetre;
  }
  return nullptr;
}

void SetFenetreEnCours(CFenetre* pclFenetre) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return;
  if (pclFenetre && (pclFenetre->bEnDestruction() || pclFenetre->bRefuseFenetreCourante())) return;
  if (pclFenetre) pclFenetre->AjouteReference();
  if (CFenetre* pclAncienne = pclContexte->pclRemplaceFenetreEnCours(pclFenetre)) pclAncienne->nLibereReference();
}

CFenetre* pclFenetreThreadPrincipal() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return nullptr;
  const auto bDuThreadPrincipal = [pclContexte](CFenetre* pclFenetre) {
    return pclFenetre && pclFenetre->hGetHwnd() &&
           GetWindowThreadProcessId(pclFenetre->hGetHwnd(), nullptr) == pclContexte->nGetThreadPrincipal();
  };
  if (bDuThreadPrincipal(pclContexte->pclGetFenetreEnCours())) return pclContexte->pclGetFenetreEnCours();
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres)
    if (bDuThreadPrincipal(pclFenetre)) return pclFenetre;
  return nullptr;
}

namespace {
// The application's listener containers post their signals to the main thread's window, whose frame handler
// notifies their listeners.
HWND hFenetreThreadPrincipal() {
  CFenetre* pclFenetre = pclFenetreThreadPrincipal();
  return pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
}
[[maybe_unused]] const bool kEcouteursVersFenetrePrincipale =
    (CListeEcouteursApplication::FixeFenetrePrincipale(&hFenetreThreadPrincipal), true);
}  // namespace

void SetInfoBullesActives(bool bActives) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return;
  pclContexte->SetInfoBullesActives(bActives ? 1 : 0);
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres) {
    CInfoBulle* pclInfoBulle = pclFenetre->pclGetInfoBulle();
    if (pclInfoBulle && pclInfoBulle->hGetFenetre())
      SendMessageW(pclInfoBulle->hGetFenetre(), TTM_ACTIVATE, bActives ? TRUE : FALSE, 0);
  }
}

void NotifieFenetres(int32_t nValeur) {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres) pclFenetre->Notifie(nValeur, kNotificationEffets);
}

void DesactiveFenetresListees() {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres) {
    const HWND hWnd = pclFenetre->hGetHwnd();
    if (!hWnd || pclFenetre->EtatFermeture().bFerme()) continue;
    const HWND hProprietaire = GetWindow(hWnd, GW_OWNER);
    CFenetre* pclProprietaire =
        hProprietaire ? dynamic_cast<CFenetre*>(CChamp::pclGetChampParHwnd(hProprietaire)) : nullptr;
    if (pclProprietaire && !pclProprietaire->Cadre().bEtaitAgrandie && IsIconic(hProprietaire)) continue;
    pclFenetre->RedesactiveFenetres();
  }
}

void AttendFinEffets() {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres)
    if (pclFenetre->nGetNbTraitementsEnCours() != 0) pclFenetre->AttendFinTraitements();
}

void DemasqueFenetres() {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres) pclFenetre->SetMasque(false);
}

void FermeToutesFenetres() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return;
  pclContexte->SetFermetureGenerale(1);
  // The style template that the windows shared goes, with its name.
  if (pclContexte->pfnGetLibereGabarit()) pclContexte->pfnGetLibereGabarit()();
  pclContexte->SetGabarit(L"");
  // TODO(dialogs): the voice commands stop.
  // The native windows are collected first: closing one may close or open others.
  std::vector<HWND> fenetres;
  {
    const ox::WindowListLock verrou(*pclContexte);
    for (CFenetre* pclFenetre : verrou.Windows())
      if (pclFenetre->hGetHwnd()) fenetres.push_back(pclFenetre->hGetHwnd());
  }
  for (HWND hWnd : fenetres) {
    if (!IsWindow(hWnd)) continue;
    if (GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId()) {
      PostMessageW(hWnd, WM_CLOSE, 0, 0);
      continue;
    }
    if (auto* pclFenetre = dynamic_cast<CFenetre*>(CFenetreWin::pclGetObjetFenetre(hWnd)))
      pclFenetre->Ferme(0);
    else
      SendMessageW(hWnd, WM_CLOSE, 0, 0);
  }
  pclContexte->SetFermetureGenerale(0);
}

namespace {

// What the services below answer the application context.
void RafraichitValeursChamps() {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres) {
    // A control that shows its value again may run the application's code, which may delete controls.
    const ox::ReferenceSnapshot<CChamp> champs(pclFenetre->FocusFenetre().lstChamps);
    for (CChamp* pclChamp : champs) pclChamp->RafraichitValeur();
  }
}

bool bDonneTitreFenetres(const wchar_t* pszTitre, bool bTitreCommunSeulement) {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  // A window takes every title that it is given: none refuses.
  for (CFenetre* pclFenetre : fenetres)
    if (!bTitreCommunSeulement || pclFenetre->bPrendTitreCommun()) pclFenetre->SetTitre(pszTitre);
  return true;
}

// Hands the controls of every open window, in list order, to the visitor: all of them, or those of one type. A
// visit may run the application's code, which may close windows or delete controls: both walks hold references.
void VisiteChampsFenetres(ox::ControlVisitor& visiteur, bool bCamerasSeulement) {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres) {
    const ox::ReferenceSnapshot<CChamp> champs(pclFenetre->FocusFenetre().lstChamps);
    for (CChamp* pclChamp : champs)
      if (!bCamerasSeulement || pclChamp->nGetType() == ox::nIdType(ox::ControlType::Camera))
        visiteur.Visite(*pclChamp);
  }
}

void AttendTraitementsFenetres() {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres)
    if (pclFenetre->nGetNbTraitementsEnCours() != 0) pclFenetre->AttendFinTraitements();
}

void MetAJourFenetresThread() {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres) {
    const HWND hWnd = pclFenetre->hGetHwnd();
    // A window whose drawing is suspended, or that a transition effect paints meanwhile, waits.
    if (!hWnd || pclFenetre->bEstSuspendu() || pclFenetre->bMiseAJourSuspendue()) continue;
    if (GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId() || !IsWindowVisible(hWnd)) continue;
    UpdateWindow(hWnd);
  }
}

}  // namespace

int32_t nOuvreFenetreModale(ITampon* pclDescription, OXPFN_RappelFenetreModale pfnRappel, OXMOT nArgument) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte || !pclDescription) return 0;
  struct OuvertureHote {
    CContexteApplication& contexte;
    explicit OuvertureHote(CContexteApplication& c) : contexte(c) { contexte.SetOuvertureModaleHote(1); }
    ~OuvertureHote() { contexte.SetOuvertureModaleHote(0); }
  } ouverture(*pclContexte);
  CObjet* pclObjet = nullptr;
  if (FAILED(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &pclObjet)) || !pclObjet) return 0;
  auto* pclFenetre = static_cast<CFenetre*>(pclObjet->pclGetChamp());
  const ox::Reference<CFenetre> reference = ox::Reference<CFenetre>::Adopt(pclFenetre);
  try {
    CTampon tampon(pclDescription->pDonnees, pclDescription->nTaille);
    pclFenetre->ChargeDepuisTampon(tampon);
    // A window that only holds an internal window is its support.
    if (pclFenetre->bSupportFenInterne() || pclFenetre->bSupportFenInterne42()) pclFenetre->PrepareSupportFenInterne();
    const auto Rappelle = [&] {
      if (!pfnRappel) return;
      CInterfaceChampTete* pclInterface = pclFenetre->pclGetInterfaceChamp();
      pfnRappel(pclInterface, nArgument);
      pclInterface->nLibere();
    };
    Rappelle();
    pclFenetre->bCree(false, nullptr, true, nullptr);
    if (pclFenetre->hGetHwnd()) Rappelle();
  } catch (const CXError&) {
    // A description that cannot be read or a window that cannot be made opens nothing.
    pclFenetre->FinOuverture();
    return 0;
  }
  if (pclFenetre->hGetHwnd()) pclFenetre->Affiche(kAfficheActive);
  pclFenetre->FinOuverture();
  if (pclFenetre->hGetHwnd()) pclFenetre->BoucleModale();
  return 1;
}

namespace {

// The open windows' answers to the application context, handed over when the library starts.
const bool gServicesDonnes = [] {
  ox::OpenWindowServices& services = ox::ServicesFenetresOuvertes();
  services.pfnInterfaceParNom = [](const wchar_t* pszNom) -> void* {
    CFenetre* pclFenetre = pclTrouveFenetre(pszNom);
    return pclFenetre ? pclFenetre->pclGetInterface() : nullptr;
  };
  services.pfnObjetParNom = [](const wchar_t* pszNom) -> void* {
    return static_cast<CObjet*>(pclTrouveFenetre(pszNom));
  };
  services.pfnFermeToutes = &FermeToutesFenetres;
  services.pfnOuvreModale = [](void* pDescription, OXPFN_RappelFenetreModale pfnRappel, OXMOT nArgument) {
    return nOuvreFenetreModale(static_cast<ITampon*>(pDescription), pfnRappel, nArgument);
  };
  services.pfnInterfaceCourante = []() -> void* {
    CFenetre* pclFenetre = gpclContexteApplication ? gpclContexteApplication->pclGetFenetreEnCours() : nullptr;
    return pclFenetre ? pclFenetre->pclGetInterface() : nullptr;
  };
  services.pfnHwndCourante = []() -> HWND {
    CFenetre* pclFenetre = gpclContexteApplication ? gpclContexteApplication->pclGetFenetreEnCours() : nullptr;
    return pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  };
  services.pfnHwndThreadPrincipal = []() -> HWND {
    CFenetre* pclFenetre = pclFenetreThreadPrincipal();
    return pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  };
  services.pfnRafraichitValeurs = &RafraichitValeursChamps;
  services.pfnDonneTitre = &bDonneTitreFenetres;
  services.pfnMetAJour = &MetAJourFenetresThread;
  services.pfnPourChaqueChamp = [](ox::ControlVisitor& visiteur) { VisiteChampsFenetres(visiteur, false); };
  services.pfnPourChaqueCamera = [](ox::ControlVisitor& visiteur) { VisiteChampsFenetres(visiteur, true); };
  services.pfnAttendTraitements = &AttendTraitementsFenetres;
  return true;
}();

}  // namespace
