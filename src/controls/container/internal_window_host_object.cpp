#include "controls/container/internal_window_host_object.h"

#include <utility>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/control_container.h"
#include "controls/base/control_factory.h"
#include "controls/base/keep_alive.h"
#include "controls/container/internal_window.h"
#include "core/errors/error.h"
#include "windows/window/window.h"
#include "windows/window/window_interface.h"
#include "windows/window/window_opening.h"

namespace {
// The load options of the control while it takes the internal window into the host's own window: the window's
// link stays when a window is released. They go back to none once it is loaded.
constexpr uint32_t kOptionsChargementSepare = ox::internal_window::kKeepLink;
// The parenting mode of the control's native window: visible.
constexpr int32_t kFenetreVisible = 1;
// The system's arrow cursor, by number.
constexpr int32_t kCurseurFleche = 0x7F00;
}  // namespace

namespace ox {
IHoteFenetreInterne* pclCreeHoteFenetreInterne(CFenetre& fenetre) {
  if (fenetre.bEnDestruction()) return nullptr;
  return new CHoteFenetreInterne(fenetre);
}
}  // namespace ox

CHoteFenetreInterne::CHoteFenetreInterne(CFenetre& fenetre) : m_fenetre(&fenetre) {}

CHoteFenetreInterne::~CHoteFenetreInterne() {
  LibereControle();
  m_fenetrePropre.Reset();
  m_parametres.Vide();
}

int32_t OXSTDCALL CHoteFenetreInterne::nAjouteReference() { return InterlockedIncrement(&m_nReferences); }

int32_t OXSTDCALL CHoteFenetreInterne::nLibere() {
  const int32_t nReste = InterlockedDecrement(&m_nReferences);
  if (nReste == 0) delete this;
  return nReste;
}

CChampFenInterne* CHoteFenetreInterne::pclNouveauControle() {
  CObjet* pclObjet = nullptr;
  if (FAILED(CChampFenInterne::hrCree(&pclObjet)) || !pclObjet) return nullptr;
  return static_cast<CChampFenInterne*>(pclObjet);
}

void CHoteFenetreInterne::PlaceDans(CFenetre& fenetre) {
  m_pclControle->SetFenetreMere(&fenetre);
  m_pclControle->SetConteneur(&fenetre.Conteneur());
}

void CHoteFenetreInterne::RetireDeSaFenetre() {
  if (!m_pclControle) return;
  if (CConteneurChamps* pclConteneur = m_pclControle->pclGetConteneur()) {
    m_pclControle->DesindexeEnfantsDans(*pclConteneur);
    m_pclControle->SetConteneur(nullptr);
  }
  m_pclControle->SetFenetreMere(nullptr);
}

void CHoteFenetreInterne::LibereControle() {
  if (!m_pclControle) return;
  RetireDeSaFenetre();
  CChampFenInterne* pclControle = std::exchange(m_pclControle, nullptr);
  if (pclControle->hGetHwnd()) pclControle->DetruitFenetre();
  pclControle->nLibereReference();
}

OXBOOL OXSTDCALL CHoteFenetreInterne::bOuvreDansFenetre(const wchar_t* pszNom, IMachineVirtuelle* pclSource,
                                                        CXError* pErreur) {
  m_pclSource = pclSource;
  m_sNom.Affecte(pszNom ? pszNom : L"");
  CFenetre& fenetre = *m_fenetre;
  if (fenetre.bEnDestruction()) return OXFALSE;
  // A second opening replaces the internal window shown so far.
  LibereControle();
  m_nLargeur = m_nHauteur = 0;
  CChampFenInterne* pclControle = pclNouveauControle();
  if (!pclControle) return OXFALSE;
  m_pclControle = pclControle;
  PlaceDans(fenetre);
  pclControle->SetSource(pclSource);
  CXError erreur;
  CXError& cible = pErreur ? *pErreur : erreur;
  pclControle->EtatFenetre().sNomFenetre.Affecte(m_sNom.pszOuVide());
  const ox::KeepAlive alive(fenetre);
  const bool bOuverte = pclControle->bOuvreFenetreSource(&cible) && pclControle->pclGetFenetreChargee();
  if (!bOuverte || alive.ObjectGone()) {
    LibereControle();
    return OXFALSE;
  }
  // The designed size of the internal window, at the DPI of the control.
  const ox::InternalWindowState& etat = pclControle->EtatFenetre();
  m_nLargeur = pclControle->nDpiDepuis96(etat.nLargeurVirtuelle96);
  m_nHauteur = pclControle->nDpiDepuis96(etat.nHauteurVirtuelle96);
  pclControle->SetTaille(m_nLargeur, m_nHauteur);
  if (const HWND hFenetre = fenetre.hGetHwnd()) pclControle->CreeFenetreSysteme(true, hFenetre, nullptr);
  return OXTRUE;
}

OXBOOL OXSTDCALL CHoteFenetreInterne::bGetTaille(SIZE* pTaille) {
  if (pTaille) *pTaille = SIZE{m_nLargeur, m_nHauteur};
  return OXTRUE;
}

void OXSTDCALL CHoteFenetreInterne::Deplace(int32_t x, int32_t y) {
  if (!m_pclControle) return;
  m_pclControle->SetPositionDpi(x, y, 0);
  m_pclControle->SetPosition(x, y);
  if (const HWND hWnd = m_pclControle->hGetHwnd())
    SetWindowPos(hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

OXBOOL OXSTDCALL CHoteFenetreInterne::bAjouteParametre(const CValeur* pValeur) {
  m_parametres.Ajoute(pValeur ? *pValeur : CValeur());
  return OXTRUE;
}

OXBOOL OXSTDCALL CHoteFenetreInterne::bOuvreFenetreSeparee(HWND hParent, CXError* pErreur) {
  if (!m_pclControle) {
    m_pclControle = pclNouveauControle();
    if (!m_pclControle) return OXFALSE;
  }
  // The window shown so far goes; the control's native window is made again under the caller's parent.
  const ox::Reference<CChampFenInterne> controle(m_pclControle);
  controle->ChargeFenetreNommee(L"");
  RetireDeSaFenetre();
  if (controle->hGetHwnd()) controle->DetruitFenetre();
  if (!hParent || !controle->bCreeFenetreSimple(hParent, kFenetreVisible)) {
    const CXError& propre = controle->EtatFenetre().erreurChargement;
    if (pErreur && pErreur != &propre) pErreur->Affecte(propre);
    return OXFALSE;
  }
  // The internal window's parameters go to its source: the running one when the caller named none, since the
  // host's own window has no code that would receive them.
  IMachineVirtuelle* pclSource = m_pclSource;
  if (!pclSource && gpclContexteApplication) pclSource = gpclContexteApplication->pclGetRuntimeVM();
  controle->SetSource(pclSource);
  controle->SetOptions(kOptionsChargementSepare);
  // The host's own window: the control's window, which a host program opened.
  CObjet* pclObjet = nullptr;
  if (!m_fenetrePropre) {
    if (FAILED(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &pclObjet)) || !pclObjet)
      return OXFALSE;
    auto* pclFenetre = dynamic_cast<CFenetre*>(pclObjet);
    if (!pclFenetre) {
      pclObjet->nLibereReference();
      return OXFALSE;
    }
    m_fenetrePropre = ox::Reference<CFenetre>::Adopt(pclFenetre);
    m_fenetrePropre->Ouverture().bOuverteParHote = 1;
  }
  PlaceDans(*m_fenetrePropre);
  CXError erreur;
  CXError& cible = pErreur ? *pErreur : erreur;
  if (!controle->bChargeFenetre(m_sNom.pszOuVide(), nullptr, &m_parametres, &cible)) return OXFALSE;
  controle->SetOptions(0);
  CValeur fleche(kCurseurFleche);
  controle->SetCurseur(fleche);
  return OXTRUE;
}
