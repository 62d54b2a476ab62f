// Changing the internal window of an internal-window control while its host window is open: the checks and the
// release before the change, the load, the new window's initialisation with or without parameters, the control's
// own events around them, and the closing check of the window it shows.
#include <ox220obj/events.h>
#include <ox220obj/vm_runtime.h>

#include <wchar.h>

#include <algorithm>

#include "bridge/component/component_object.h"
#include "bridge/context/application_context.h"
#include "bridge/context/message_event_registry.h"
#include "bridge/values/value.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_services.h"
#include "controls/base/event_raising.h"
#include "controls/base/keep_alive.h"
#include "controls/base/window_display_services.h"
#include "controls/container/group.h"
#include "controls/container/internal_window.h"
#include "core/objects/reference_snapshot.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_menus.h"

namespace {

// The focus goes back into the control after its window was reloaded: to its first child by tab order.
constexpr int32_t kFocusFirstChild = 1;

// The application context holds a running event of every object on the window.
bool bEvenementEnCoursSur(const CFenetre* pclFenetre) {
  if (!gpclContexteApplication || !pclFenetre) return false;
  for (const CEnregistrementEvenement* pclEnregistrement : gpclContexteApplication->tabGetEvenements())
    if (pclEnregistrement && pclEnregistrement->nGenre == int32_t(ox::MessageEventKind::kEveryObject) &&
        pclEnregistrement->pclFenetre == pclFenetre)
      return true;
  return false;
}

// An edit field holds an input that was not validated yet: the user changed its text and the keyboard focus is
// still in it.
bool bSaisieEnAttente(CChamp& champ) {
  if (!bEstDeType(&champ, ox::ControlType::Edit) || !champ.bEstModifie()) return false;
  const HWND hWnd = champ.hGetHwnd();
  const HWND hFocus = GetFocus();
  return hWnd && hFocus && (hFocus == hWnd || IsChild(hWnd, hFocus));
}

}  // namespace

const wchar_t* CChampFenInterne::pszNomFenetrePropriete() const {
  if (m_fen.bEvenementEnCours && !m_fen.sNomFenetreChargee.bVide()) return m_fen.sNomFenetreChargee.pszOuVide();
  return m_fen.sNomFenetre.pszOuVide();
}

void CChampFenInterne::SetParametresStockes(const CListeValeurs* pclParametres) {
  if (!pclParametres) {
    m_pclParametres.reset();
    return;
  }
  auto copie = std::make_unique<CListeValeurs>();
  copie->Copie(*pclParametres);
  m_pclParametres = std::move(copie);
}

// ---- The control's own events

bool CChampFenInterne::bExecuteEvenement(int32_t nEvenement) {
  CChamp* pclParent = pclGetChampFenetreMere();
  if ((pclParent && !pclParent->hGetHwnd()) || m_fen.nIdentiteEvenements == 0) return true;
  const ox::KeepAlive alive(*this);
  // The events run under the identity the control had when its description was read.
  const uint64_t nIdentifiant = nGetIdentifiant();
  SetIdentifiant(m_fen.nIdentiteEvenements);
  try {
    nEnvoieNotification(nEvenement);
  } catch (...) {
    if (!alive.ObjectGone()) SetIdentifiant(nIdentifiant);
    throw;
  }
  if (alive.ObjectGone()) return false;
  SetIdentifiant(nIdentifiant);
  return alive.HasNativeWindow();
}

bool CChampFenInterne::bEvenementGarde(int32_t nEvenement, CXError* pclErreur) {
  if (m_fen.bEvenementEnCours) {
    if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorInternalWindowEventRunning);
    return false;
  }
  const ox::KeepAlive alive(*this);
  m_fen.bEvenementEnCours = true;
  bool bSuite = false;
  try {
    bSuite = bExecuteEvenement(nEvenement);
  } catch (...) {
    if (!alive.ObjectGone()) m_fen.bEvenementEnCours = false;
    throw;
  }
  if (alive.ObjectGone()) return false;
  m_fen.bEvenementEnCours = false;
  return bSuite;
}

bool CChampFenInterne::bEvenementApresChargement(CXError* pclErreur) {
  return bEvenementGarde(ox::kEventAfterWindowLoad, pclErreur);
}

bool CChampFenInterne::bEvenementAvantLiberation(CXError* pclErreur) {
  if (!m_fen.pclFenetreChargee) return true;
  return bEvenementGarde(ox::kEventBeforeWindowRelease, pclErreur);
}

// ---- Initialisation and closing

bool CChampFenInterne::bInitialiseAvecParametres(CObjetComposante* pclAppel, const CListeValeurs* pclParametres,
                                                 CXError* pclErreur, int32_t nPremier) {
  if (m_bInitialisationNotifiee) return true;
  const ox::KeepAlive alive(*this);
  // The receiver of the parameters: the window of the control.
  IMachineVirtuelle* pclRecepteur = m_fen.pclSource ? m_fen.pclSource : ox::ContexteExecution(*this);
  int32_t nPasses = 0;
  if (pclRecepteur && pclParametres) {
    for (const CValeur* pclValeur : *pclParametres) {
      pclRecepteur->bEmpileParametre(pclValeur, pclErreur);
      ++nPasses;
    }
  } else if (pclRecepteur && pclAppel && pclAppel->pclGetVM()) {
    IMachineVirtuelle* pclVM = pclAppel->pclGetVM();
    for (int32_t n = nPremier; n <= ox::kLastWindowParameter; ++n) {
      CValeur valeur;
      if (!pclVM->bGetParametre(n, pclAppel->nGetAppel(), &valeur, pclAppel->pclGetErreur())) break;
      pclRecepteur->bEmpileParametre(&valeur, pclErreur);
      ++nPasses;
    }
  }
  // The count goes with the notification: the window's initialisation takes that many of what was handed.
  NotifieChamp(ox::kEventInitialise, this, pclRecepteur, static_cast<OXMOT>(nPasses), 0);
  if (!alive.HasNativeWindow()) return false;
  if (pclErreur && !pclErreur->bVide()) return false;
  m_bInitialisationNotifiee = true;
  return true;
}

bool CChampFenInterne::bInitialiseDescendants(CXError* pclErreur) {
  const ox::KeepAlive alive(*this);
  CXError erreurLocale;
  CXError* pclCible = pclErreur ? pclErreur : &erreurLocale;
  ox::ReferenceSnapshot<CChamp> descendants;
  Conteneur().CopieDescendants(descendants);
  for (CChamp* pclChamp : descendants) {
    if (!alive.Continue()) return false;
    auto* pclFenetre = dynamic_cast<CChampFenInterne*>(pclChamp);
    if (!pclFenetre || pclFenetre->m_fen.bIncorpore) {
      pclChamp->ExecuteInitialisation();
      continue;
    }
    // A nested internal window that refuses, fails or goes makes the change fail with its error. Its native window
    // comes later, with the others': that it has none yet is no refusal, but losing the one it had is.
    const ox::KeepAlive imbrique(*pclFenetre);
    const bool bAvaitFenetre = imbrique.HasNativeWindow();
    if (pclFenetre->bInitialise(pclCible)) continue;
    if (!alive.Continue()) return false;
    if (imbrique.ObjectGone() || !pclCible->bVide() || bAvaitFenetre) return false;
  }
  return alive.Continue();
}

bool CChampFenInterne::bInitialise(CXError* pclErreur) {
  const ox::KeepAlive alive(*this);
  if (m_fen.pclSource) return true;
  if (!m_bInitialisationNotifiee) {
    if (m_pclParametres) {
      if (!bInitialiseAvecParametres(nullptr, m_pclParametres.get(), pclErreur, ox::kFirstStoredParameter))
        return false;
    } else {
      nEnvoieNotification(ox::kEventInitialise);
      if (alive.ObjectGone()) return false;
    }
    m_bInitialisationNotifiee = true;
  }
  return alive.HasNativeWindow();
}

bool CChampFenInterne::bInitialiseAvecEnfants(std::unordered_set<CChamp*>& inities) {
  const ox::KeepAlive alive(*this);
  inities.insert(this);
  if (m_fen.bIncorpore) {
    CChampConteneurBase::ExecuteInitialisation();
    return alive.HasNativeWindow();
  }
  ox::ReferenceSnapshot<CChamp> descendants;
  Conteneur().CopieDescendants(descendants);
  for (CChamp* pclChamp : descendants) {
    if (!alive.HasNativeWindow()) return false;
    // A group of the shown window initialises its own children; one that an earlier one's code took away is not
    // asked.
    if (inities.count(pclChamp) || !Conteneur().bContientDescendant(pclChamp)) continue;
    if (CChamp* pclGroupe = pclChamp->pclGetParentType42(true, nullptr);
        pclGroupe && Conteneur().bContientDescendant(pclGroupe))
      continue;
    bool bAccepte = true;
    if (auto* pclGroupe = dynamic_cast<CChampType42*>(pclChamp)) {
      inities.insert(pclChamp);
      bAccepte = pclGroupe->bInitialise();
    } else if (auto* pclFenetre = dynamic_cast<CChampFenInterne*>(pclChamp)) {
      bAccepte = pclFenetre->bInitialiseAvecEnfants(inities);
    } else {
      inities.insert(pclChamp);
      pclChamp->ExecuteInitialisation();
    }
    if (!bAccepte || alive.ObjectGone()) return false;
  }
  if (!alive.HasNativeWindow()) return false;
  CXError erreur;
  return bInitialise(&erreur);
}

void CChampFenInterne::ExecuteInitialisation() {
  // The host window initialises each of the control's children itself; the control's own initialisation hands the
  // window the parameters that its host stored.
  if (m_fen.bIncorpore) {
    CChampConteneurBase::ExecuteInitialisation();
    return;
  }
  CXError erreur;
  bInitialise(&erreur);
}

bool CChampFenInterne::bAutoriseFermeture() {
  if (!m_bInitialisationNotifiee) return true;
  const ox::KeepAlive alive(*this);
  if (!alive.HasNativeWindow()) return true;
  nEnvoieNotification(ox::kEventClosing);
  if (!alive.HasNativeWindow()) return true;
  // While an event of the host window runs, its internal window stays initialised.
  if (!bEvenementEnCoursSur(pclGetFenetreMere())) m_bInitialisationNotifiee = false;
  return true;
}

// ---- Changing the window

bool CChampFenInterne::bFocusDedans() {
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  CChamp* pclCourant = pclServices ? pclServices->pclGetChampEnCours() : nullptr;
  return pclCourant && Conteneur().bContientDescendant(pclCourant);
}

bool CChampFenInterne::bPrepareChangement(EtatChangement& etat, CXError* pclErreur) {
  if (bRetenue()) return false;
  const ox::KeepAlive alive(*this);
  // A change waits for the processing calls of the window to end before anything goes.
  if (CFenetre* pclFenetre = pclGetFenetreMere(); pclFenetre && pclFenetre->nGetNbTraitementsEnCours() > 0)
    pclFenetre->AttendFinTraitements();
  if (alive.ObjectGone()) return false;
  etat.hParent = hGetHwnd() ? GetParent(hGetHwnd()) : nullptr;
  etat.nLargeur = Geometrie().nLargeur;
  etat.nHauteur = Geometrie().nHauteur;
  if (m_fen.bEvenementEnCours) {
    if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorInternalWindowEventRunning);
    return false;
  }
  if (!bEvenementAvantLiberation(pclErreur) || alive.ObjectGone()) return false;
  etat.bFocusDedans = bFocusDedans();
  if (etat.bFocusDedans)
    if (ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere()) pclServices->SetChampEnCours(nullptr);
  return bLibereFenetre();
}

bool CChampFenInterne::bLibereFenetre() {
  if (bRetenue()) return false;
  const ox::KeepAlive alive(*this);
  if (m_bInitialisationNotifiee && !(m_fen.nOptions & ox::internal_window::kDetached)) {
    if (!bAutoriseFermeture() || alive.ObjectGone()) return false;
  }
  // The remembered values of the controls that go are kept for the next time they show.
  {
    ox::ReferenceSnapshot<CChamp> descendants;
    Conteneur().CopieDescendants(descendants);
    for (CChamp* pclChamp : descendants) {
      if (alive.ObjectGone()) return false;
      pclChamp->SauveValeur();
    }
    // TODO(usermodif): the end-user modifications of the children are undone, their state saved under the control's
    // key, and the modification set let go.
    // The window's formatting bar lets go of the edit of this window that it serves, rather than keeping it and
    // showing again for it when the window is next activated.
    if (CFenetre* pclFenetre = pclGetFenetreMere()) {
      CFenBarreRTF* pclBarre = pclFenetre->Menus().pclBarreRTF;
      CChamp* pclServi = ox::pclChampBarreRTF(pclBarre);
      if (pclServi && Conteneur().bContientDescendant(pclServi)) ox::DetacheBarreRTF(pclBarre);
    }
    // The text that the user typed into an edit field and has not left yet is validated before its field goes:
    // the field's exit checks and exit event run as if the user had left it.
    for (CChamp* pclChamp : descendants) {
      if (alive.ObjectGone()) return false;
      if (bSaisieEnAttente(*pclChamp)) pclChamp->bEvenementSortie();
    }
    if (alive.ObjectGone()) return false;
  }
  ox::ReferenceSnapshot<CChamp> enfants;
  Conteneur().CopieListeChamps(enfants);
  if (CConteneurChamps* pclConteneur = pclGetConteneur()) {
    RetireAlias(*pclConteneur);
    for (CChamp* pclEnfant : enfants) pclConteneur->DesindexeChamp(pclEnfant);
  }
  // Each control that goes lets go of the controls that it keeps in its cells first.
  for (CChamp* pclEnfant : enfants) {
    pclEnfant->SignaleRetraitControlesCellules();
    if (pclEnfant->hGetHwnd()) pclEnfant->DetruitFenetre();
  }
  if (alive.ObjectGone()) return false;
  // The window's current, previous or last focused control may be one of those that go. Their native windows are
  // gone by now, so the records are read as they stand: the current-control query would pass over them.
  if (CFenetre* pclFenetre = pclGetFenetreMere()) {
    ox::WindowFocus& focus = pclFenetre->FocusFenetre();
    for (CChamp** ppclChamp : {&focus.pclChampEnCours, &focus.pclChampPrecedent, &focus.pclChampFocusDemande,
                               &focus.pclDernierChampFocus, &focus.pclChampDistingue})
      if (*ppclChamp && Conteneur().bContientDescendant(*ppclChamp)) *ppclChamp = nullptr;
  } else if (ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere()) {
    CChamp* pclCourant = pclServices->pclGetDernierChampFocus();
    if (pclCourant && Conteneur().bContientDescendant(pclCourant)) pclServices->SetChampEnCours(nullptr);
  }
  // The layouts of the window that goes name its controls: they go with them.
  CopieAgencements(nullptr);
  Conteneur().LibereChamps(0);
  m_fen.sNomFenetreChargee.Vide();
  m_bInitialisationNotifiee = false;
  LibereFenetreChargee();
  return true;
}

void CChampFenInterne::CreeFenetresDescendants() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  const ox::KeepAlive alive(*this);
  nEnvoieNotification(ox::kEventAfterOpening);
  if (!alive.HasNativeWindow()) return;
  Conteneur().CreeFenetresChamps(hGetHwnd(), 1);
  if (!alive.HasNativeWindow()) return;
  AppliqueEcartsTaille();
  Defilement().Initialise();
  AccordeBarresCompagnes();
  InvalidateRect(hGetHwnd(), nullptr, TRUE);
}

void CChampFenInterne::TermineCreationDescendants() {
  if (m_fen.bInitialisationPropreSautee || !hGetHwnd()) return;
  const ox::KeepAlive alive(*this);
  ox::ReferenceSnapshot<CChamp> descendants;
  Conteneur().CopieDescendants(descendants);
  for (CChamp* pclChamp : descendants) {
    if (!alive.HasNativeWindow()) return;
    pclChamp->FinCreation();
  }
}

void CChampFenInterne::AppliqueEcartsTaille() {
  const HWND hWnd = hGetHwnd();
  m_fen.anEcartsTaille[0] = m_fen.anEcartsTaille[1] = 0;
  if (!hWnd || m_fen.bIncorpore || !m_fen.pclFenetreChargee) return;
  RECT client{};
  GetClientRect(hWnd, &client);
  int32_t dx = client.right - nDpiDepuis96(m_fen.nLargeurVirtuelle96);
  int32_t dy = client.bottom - nDpiDepuis96(m_fen.nHauteurVirtuelle96);
  // A control that scrolls shows a larger window through its scroll bars rather than squeezing it.
  if (bDefilementActif()) {
    dx = std::max(dx, 0);
    dy = std::max(dy, 0);
  }
  m_fen.anEcartsTaille[0] = dx;
  m_fen.anEcartsTaille[1] = dy;
  if (dx != 0 || dy != 0) Conteneur().AppliqueAncrageDiffere(hWnd, dx, dy, true);
}

void CChampFenInterne::RestaureValeursDescendants() {
  const ox::KeepAlive alive(*this);
  ox::ReferenceSnapshot<CChamp> descendants;
  Conteneur().CopieDescendants(descendants);
  for (CChamp* pclChamp : descendants) {
    if (!alive.Continue()) return;
    if (pclChamp->bRestaureValeur()) pclChamp->RafraichitValeur();
  }
}

void CChampFenInterne::InitialiseEnfantsApresChangement() {
  const ox::KeepAlive alive(*this);
  if (!m_bInitialisationNotifiee && !m_fen.pclSource) {
    nEnvoieNotification(ox::kEventInitialise);
    if (!alive.Continue()) return;
    m_bInitialisationNotifiee = true;
  }
  if (m_fen.bInitialisationPropreSautee) return;
  nEnvoieNotification(ox::kEventReset);
}

bool CChampFenInterne::bChargeFenetre(const wchar_t* pszNom, CObjetComposante* pclAppel,
                                      const CListeValeurs* pclParametres, CXError* pclErreur) {
  const ox::KeepAlive alive(*this);
  EtatChangement etat;
  if (!bPrepareChangement(etat, pclErreur) || alive.ObjectGone()) return false;
  m_fen.sNomFenetre.Affecte(pszNom ? pszNom : L"");
  m_fen.erreurChargement.VideInfos();
  m_fen.bChargement = true;
  bOuvreFenetreSource(&m_fen.erreurChargement);
  m_fen.bChargement = false;
  if (alive.ObjectGone()) return false;
  if (!m_fen.erreurChargement.bVide()) {
    if (pclErreur) {
      CChaine sGenre;
      const CChaine sMessage(m_fen.erreurChargement.pszMessage ? m_fen.erreurChargement.pszMessage : L"");
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorInternalWindowChange, pszGetNom(),
                         sGetTexteHote(sGenre).pszOuVide(), sMessage.pszOuVide());
    }
    m_fen.erreurChargement.VideInfos();
    return false;
  }
  if (!m_fen.pclFenetreChargee) {
    if (m_fen.sNomFenetre.bVide() && pclErreur)
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorInternalWindowNoName, pszGetNom());
    return false;
  }

  m_fen.bCreationEnfants = true;
  bool bInitialise = false;
  try {
    // The new window's controls run their initialisation before the window's own.
    if (!bInitialiseDescendants(pclErreur)) {
      if (!alive.ObjectGone()) m_fen.bCreationEnfants = false;
      return false;
    }
    if (pclAppel)
      bInitialise = bInitialiseAvecParametres(pclAppel, nullptr, pclErreur, ox::kFirstWindowParameter);
    else if (pclParametres)
      bInitialise = bInitialiseAvecParametres(nullptr, pclParametres, pclErreur, 0);
    else
      bInitialise = this->bInitialise(pclErreur);
    if (alive.ObjectGone()) return false;
    if (!bInitialise) {
      m_fen.bCreationEnfants = false;
      return false;
    }
    InitialiseEnfantsApresChangement();
    if (alive.Continue()) CreeFenetresDescendants();
    if (alive.Continue()) TermineCreationDescendants();
    if (alive.Continue() && !(m_fen.nOptions & ox::internal_window::kNotIndexedEarly)) RestaureValeursDescendants();
  } catch (const CXError& erreur) {
    if (!alive.ObjectGone()) m_fen.bCreationEnfants = false;
    if (pclErreur) pclErreur->Affecte(erreur);
    return false;
  }
  if (!alive.HasNativeWindow()) return false;
  if (etat.bFocusDedans) {
    CChamp* pclCible = nullptr;
    DonneFocus(kFocusFirstChild, &pclCible);
    if (alive.ObjectGone()) return false;
  }
  m_fen.bCreationEnfants = false;
  return bEvenementApresChargement(pclErreur);
}
