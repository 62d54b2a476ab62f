// The tab's dynamic panes: made and closed at run time, each showing an internal window, named by alias.
#include <stdio.h>
#include <wchar.h>

#include "bridge/context/runtime_settings.h"
#include "controls/base/control_display_state.h"
#include "controls/base/keep_alive.h"
#include "controls/container/internal_window.h"
#include "controls/container/tab.h"
#include "controls/container/tab_pane.h"
#include "controls/table/table/table_event_answer.h"
#include "core/errors/error.h"
#include "core/objects/counted_reference.h"

namespace {
// The alias of a dynamic pane, from the library's counter of automatic aliases.
constexpr wchar_t kFormatAlias[] = L"ALIAS_%d";

// Flags of a notification: the answer read as a boolean, recorded as the application's current event.
constexpr uint32_t kNotifieReponseEtCourant = 0x3;
// Flags of `DemandeVolet`: the new pane floats in the request's rectangle; the focus moves into the new pane.
constexpr uint32_t kDemandeFlottant = 0x1;
constexpr uint32_t kDemandeFocus = 0x2;
// Flag of `bSupprimeVoletDynamique`: the strip is not refreshed (a caller deleting several refreshes once).
constexpr uint32_t kSuppressionSansRafraichir = 0x2;

bool bNomsAliasEgaux(const wchar_t* a, const wchar_t* b) { return a && b && _wcsicmp(a, b) == 0; }
}  // namespace

CChampVolet* CChampOnglet::pclCreeVolet() {
  if (!m_bModeDynamique || bEtatFenetre()) return CChampOngletBase::pclCreeVolet();
  CObjet* pclObjet = nullptr;
  if (FAILED(CVoletOnglet::hrCreeDynamique(&pclObjet)) || !pclObjet) return nullptr;
  return static_cast<CVoletOnglet*>(pclObjet);
}

CVoletOnglet* CChampOnglet::pclGetVoletDynamique(int32_t n) const {
  return m_bModeDynamique ? dynamic_cast<CVoletOnglet*>(pclGetVoletListe(n)) : nullptr;
}

int32_t CChampOnglet::nNombreVoletsGenre(int32_t nGenre) {
  if (nGenre != ox::kPaneCountStatic) return CChampOngletBase::nNombreVoletsGenre(nGenre);
  int32_t nStatiques = 0;
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i)
    if (!pclGetVoletDynamique(i)) ++nStatiques;
  return nStatiques;
}

int32_t CChampOnglet::nChercheVoletParAlias(const wchar_t* pszAlias) const {
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i)
    if (CVoletOnglet* pclVolet = pclGetVoletDynamique(i);
        pclVolet && bNomsAliasEgaux(pclVolet->sAlias().pszOuVide(), pszAlias))
      return i;
  return -1;
}

CVoletOnglet* CChampOnglet::pclGetVoletParAlias(const wchar_t* pszAlias) const {
  return pclGetVoletDynamique(nChercheVoletParAlias(pszAlias));
}

int32_t CChampOnglet::nAjouteVoletDynamique(const DemandeVolet& demande, CXError* pclErreur) {
  if (!m_bModeDynamique) return -1;
  CObjet* pclObjet = nullptr;
  if (FAILED(CVoletOnglet::hrCreeDynamique(&pclObjet)) || !pclObjet) return -1;
  auto* pclVolet = static_cast<CVoletOnglet*>(pclObjet);
  const ox::Reference<CChamp> garde(pclVolet);
  pclVolet->nLibereReference();
  // Only a request without a caption takes the default one: an empty caption stays empty.
  pclVolet->SetLibelle(demande.pszLibelle ? demande.pszLibelle : m_sLibelleDefaut.pszOuVide());
  if (bIndexValide(demande.nIndice))
    InsereVolet(pclVolet, demande.nIndice, 0);
  else
    AjouteVolet(pclVolet, 0);
  CalculeBandeau();
  PlaceVolets();
  wchar_t szAlias[32];
  swprintf(szAlias, 32, kFormatAlias, ox::nAliasAutomatiqueSuivant());
  pclVolet->SetAlias(szAlias);
  const wchar_t* pszFenetre =
      demande.pszFenetre && demande.pszFenetre[0] ? demande.pszFenetre : m_sFenetreDefaut.pszOuVide();
  const ox::KeepAlive alive(*this);
  if (!pclVolet->bChargeFenetreInterne(pszFenetre, demande.pclParametres, pclErreur)) return -1;
  if (!alive.Continue()) return -1;
  const int32_t n = nIndiceVolet(pclVolet);
  // A floating pane takes its frame and leaves the page to the current pane.
  if ((demande.nDrapeaux & kDemandeFlottant) && !IsRectEmpty(&demande.rectFlottant) &&
      bDetacheVolet(n, demande.rectFlottant)) {
    if ((demande.nDrapeaux & kDemandeFocus) && alive.Continue() && pclVolet->pclGetCadre())
      SetFocus(pclVolet->pclGetCadre()->hGetHwnd());
    return n;
  }
  SetVoletCourant(n, ox::kPaneReasonProgram);
  if ((demande.nDrapeaux & kDemandeFocus) && alive.Continue()) {
    CChamp* pclCible = nullptr;
    pclVolet->DonneFocus(1, &pclCible);
  }
  return n;
}

void CChampOnglet::AjouteVoletVide(const wchar_t* pszLibelle) {
  if (!m_bModeDynamique) return;
  CObjet* pclObjet = nullptr;
  if (FAILED(CVoletOnglet::hrCreeDynamique(&pclObjet)) || !pclObjet) return;
  auto* pclVolet = static_cast<CVoletOnglet*>(pclObjet);
  pclVolet->SetLibelle(pszLibelle && pszLibelle[0] ? pszLibelle : m_sLibelleDefaut.pszOuVide());
  AjouteVolet(pclVolet, 0);
  pclVolet->nLibereReference();
  Redispose();
  SetVoletCourant(nGetNombreVoletsListe() - 1, ox::kPaneReasonProgram);
}

bool CChampOnglet::bSupprimeVoletDynamique(int32_t n, uint32_t nDrapeaux) {
  CVoletOnglet* pclVolet = pclGetVoletDynamique(n);
  if (!pclVolet || !pclVolet->bDechargeFenetreInterne()) return false;
  // A floating pane leaves with its frame.
  if (pclVolet == m_pclApercu) FinApercuRattachement();
  pclVolet->Rattache();
  const bool bSupprime = bSupprimeVolet(n, nDrapeaux);
  if (bSupprime && !(nDrapeaux & kSuppressionSansRafraichir)) Redispose();
  return bSupprime;
}

void CChampOnglet::SupprimeVoletsDynamiques() {
  for (int32_t i = nGetNombreVoletsListe() - 1; i >= 0; --i)
    if (pclGetVoletDynamique(i)) bSupprimeVoletDynamique(i, kSuppressionSansRafraichir);
  Redispose();
}

void CChampOnglet::FermeVoletDynamique(int32_t n) {
  CVoletOnglet* pclVolet = pclGetVoletDynamique(n);
  if (!pclVolet || EtatAffichage().nEtat != ox::kStateActive) return;
  const ox::KeepAlive alive(*this);
  CChampFenInterne* pclFen = pclVolet->pclGetFenInterne();
  const ox::Reference<CChamp> gardeFen(pclFen);
  m_nVoletEvenement = n;
  const OXMOT nArgument = 1;
  bool bAccepte = false;
  {
    const ox::ReponseEvenement reponse(*this);
    bNotifie(ox::kEventTabPaneClosed, kNotifieReponseEtCourant, 1, &nArgument);
    bAccepte = reponse.bAccepte();
  }
  if (!alive.Continue()) return;
  m_nVoletEvenement = -1;
  if (!bAccepte) return;
  m_bDispositionModifiee = true;
  if (pclFen && !pclFen->hGetHwnd()) return;
  // The headers left glide into the room of the closed one.
  PrepareGlissement();
  bSupprimeVoletDynamique(nIndiceVolet(pclVolet), ox::kPaneDeleteRaisesChange);
  if (alive.Continue()) JoueGlissement();
}

void CChampOnglet::NouveauVoletUtilisateur() {
  if (!m_bModeDynamique || EtatAffichage().nEtat != ox::kStateActive) return;
  const ox::KeepAlive alive(*this);
  const int32_t nAvant = nGetNombreVoletsListe();
  bool bAccepte = false;
  {
    const ox::ReponseEvenement reponse(*this);
    bNotifie(ox::kEventTabPaneAdded, kNotifieReponseEtCourant, 0, nullptr);
    bAccepte = reponse.bAccepte();
  }
  if (!alive.Continue()) return;
  if (bAccepte && nGetNombreVoletsListe() == nAvant) {
    // The headers make room for the new one: they glide from where they stand once the event is over, so that the
    // strip shows what the event's code did to it (under a message box, say) while it runs.
    PrepareGlissement();
    CXError erreur;
    if (nAjouteVoletDynamique(DemandeVolet{}, &erreur) >= 0) m_bDispositionModifiee = true;
    if (alive.Continue()) JoueGlissement();
  } else if (bAccepte) {
    m_bDispositionModifiee = true;
  }
}

bool CChampOnglet::bEvenementChangementVolet() {
  // TODO(bridge): in the dynamic mode the current pane's internal window is published to the window's execution
  // context (entry 57) before the event, once the context holds it.
  const OXMOT nArgument = pclGetVoletDynamique(nGetVoletCourant()) ? 1 : 0;
  return bNotifie(ox::kEventModified, 0x2, 1, &nArgument);
}

CObjet* CChampOnglet::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  if (m_bModeDynamique)
    if (CVoletOnglet* pclVolet = pclGetVoletParAlias(pszNom); pclVolet && pclVolet->pclGetFenInterne())
      return pclVolet->pclGetFenInterne();
  return CChampOngletBase::pclChercheObjet(pszNom, nMode);
}

void CChampOnglet::ListeFenetresInternes(std::vector<HWND>& fenetres) {
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i) {
    CVoletOnglet* pclVolet = pclGetVoletDynamique(i);
    if (!pclVolet) continue;
    if (pclVolet->pclGetFenInterne())
      if (const HWND hWnd = pclVolet->pclGetFenInterne()->hGetHwnd()) fenetres.push_back(hWnd);
    // A floating pane's frame is a window of its own, which the window's state reaches only through its tab.
    if (CFenetreVoletFlottant* pclCadre = pclVolet->pclGetCadre())
      if (const HWND hCadre = pclCadre->hGetHwnd()) fenetres.push_back(hCadre);
  }
}
