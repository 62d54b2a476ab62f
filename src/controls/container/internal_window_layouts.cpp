// An internal window's own size-dependent layouts: reading and writing them in its description, taking those of the
// window it loads, and choosing among them by the control's size.
#include "controls/container/internal_window_layouts.h"

#include <windows.h>

#include <utility>

#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/container/internal_window.h"
#include "core/objects/counted_reference.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "draw/layouts/control_layout.h"
#include "draw/layouts/window_layouts.h"
#include "draw/styles/versioned_record.h"
#include "windows/window/window.h"

namespace {
// The presence word of the layouts block: the set follows in a sized block.
constexpr uint32_t kAvecAgencements = 1;
// The event the control raises once it has chosen its layout at creation.
constexpr int32_t kEvenementAgencement = 264;
}  // namespace

namespace ox {

InternalWindowLayouts::InternalWindowLayouts(CChampFenInterne& champ) : champ(champ) {}
InternalWindowLayouts::~InternalWindowLayouts() = default;

CFenetre* InternalWindowLayouts::pclGetFenetreHote() { return champ.pclGetFenetreMere(); }

CChamp* InternalWindowLayouts::pclChampIdentifiant(uint64_t nIdentifiant) {
  std::vector<CChamp*> champs;
  ListeChamps(champs);
  for (CChamp* pclChamp : champs)
    if (pclChamp->nGetIdentifiant() == nIdentifiant) return pclChamp;
  return nullptr;
}

void InternalWindowLayouts::ListeChamps(std::vector<CChamp*>& champs) {
  ReferenceSnapshot<CChamp> descendants;
  champ.Conteneur().CopieDescendants(descendants);
  // The control holds its children for as long as it lives: the snapshot's references can go.
  for (CChamp* pclChamp : descendants) champs.push_back(pclChamp);
}

int32_t InternalWindowLayouts::nGetDpiHote() {
  const int32_t nDpi = champ.nGetDpi(0);
  return nDpi > 0 ? nDpi : kDesignDpi;
}

void InternalWindowLayouts::GetLongueursCadre(int32_t& nLargeur, int32_t& nHauteur) { nLargeur = nHauteur = 0; }

void InternalWindowLayouts::ReplaceChamps() {
  // The control places its children's native windows itself: they take the places that the layout gave them, in
  // one batch.
  std::vector<CChamp*> champs;
  ListeChamps(champs);
  HDWP hLot = BeginDeferWindowPos(int(champs.size()));
  for (CChamp* pclChamp : champs) {
    const HWND hWnd = pclChamp->hGetHwnd();
    if (!hWnd) continue;
    const ControlGeometry& g = pclChamp->Geometrie();
    const int32_t x = g.nX + pclChamp->nGetBordureX();
    const int32_t y = g.nY + pclChamp->nGetBordureY();
    constexpr UINT kDrapeaux = SWP_NOZORDER | SWP_NOACTIVATE;
    if (hLot) hLot = DeferWindowPos(hLot, hWnd, nullptr, x, y, g.nLargeur, g.nHauteur, kDrapeaux);
    if (!hLot) SetWindowPos(hWnd, nullptr, x, y, g.nLargeur, g.nHauteur, kDrapeaux);
  }
  if (hLot) EndDeferWindowPos(hLot);
  Redessine();
}

void InternalWindowLayouts::GetTailleCourante(int32_t& nLargeur, int32_t& nHauteur) {
  // The native window's size, which a resize gives before the control's geometry follows it.
  if (HWND hWnd = champ.hGetHwnd()) {
    RECT rc{};
    GetWindowRect(hWnd, &rc);
    nLargeur = rc.right - rc.left;
    nHauteur = rc.bottom - rc.top;
    return;
  }
  nLargeur = champ.Geometrie().nLargeur;
  nHauteur = champ.Geometrie().nHauteur;
}

int32_t InternalWindowLayouts::nRequeteAnimation(int32_t, int32_t& nValeur) {
  nValeur = 0;
  return kEffetSansAnimation;
}

void InternalWindowLayouts::Redessine() {
  if (HWND hWnd = champ.hGetHwnd()) RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

CChamp* InternalWindowLayouts::pclGetChampPlace() { return &champ; }

}  // namespace ox

// ---- The control's side.

CListeAgencements* CChampFenInterne::pclGetAgencements() const {
  return m_pclAgencements ? m_pclAgencements->pclListe.get() : nullptr;
}

bool CChampFenInterne::bAAgencementsPropres() {
  const CListeAgencements* pclListe = pclGetAgencements();
  return pclListe && pclListe->nNombre() >= 2;
}

CListeAgencements& CChampFenInterne::Agencements() {
  if (!m_pclAgencements) m_pclAgencements = std::make_unique<ox::InternalWindowLayouts>(*this);
  if (!m_pclAgencements->pclListe)
    m_pclAgencements->pclListe = std::make_unique<CListeAgencements>(m_pclAgencements.get());
  return *m_pclAgencements->pclListe;
}

void CChampFenInterne::EcritAgencements(CFluxMemoire& flux) const {
  flux.EcritEntier(0);
  const CListeAgencements* pclListe = pclGetAgencements();
  const bool bAvec = pclListe && pclListe->nNombre() >= 2;
  flux.EcritEntier(bAvec ? kAvecAgencements : 0u);
  if (!bAvec) return;
  const ox::BlocEcrit bloc(flux);
  pclListe->Ecrit(flux);
}

void CChampFenInterne::LitAgencements(CFluxMemoire& flux) {
  ox::nLitMot(flux);
  if (ox::nLitMot(flux) != kAvecAgencements) {
    m_pclAgencements.reset();
    return;
  }
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  Agencements().Lit(flux);
  bloc.Ferme();
}

void CChampFenInterne::CopieAgencements(const CListeAgencements* pclSource) {
  if (!pclSource || pclSource->nNombre() < 2) {
    m_pclAgencements.reset();
    return;
  }
  // Through a record, so that the copy holds its own layouts bound to this control's children.
  CFluxMemoire flux;
  pclSource->Ecrit(flux);
  flux.Positionne(0, ox::kSeekFromStart);
  CListeAgencements& liste = Agencements();
  liste.Lit(flux);
  liste.SetHote(m_pclAgencements.get());
  liste.Prepare();
}

void CChampFenInterne::AppliqueAgencementPropre(int32_t nGenre, int32_t nLargeur96) {
  if (!bAAgencementsPropres() || m_pclAgencements->bChangement) return;
  CListeAgencements& liste = *m_pclAgencements->pclListe;
  if (liste.bVerrouille() && nGenre == ox::kAgencementPropreTaille) return;
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  m_pclAgencements->GetTailleCourante(nLargeur, nHauteur);
  const int32_t nDpi = m_pclAgencements->nGetDpiHote();
  ox::ContexteChoix contexte;
  contexte.nMasqueGenre = ox::nMasqueDeGenre(ox::kCritereTaille);
  contexte.nLargeur = nGenre == ox::kAgencementPropreLargeur ? nLargeur96 : MulDiv(nLargeur, ox::kDesignDpi, nDpi);
  contexte.nHauteur = MulDiv(nHauteur, ox::kDesignDpi, nDpi);
  contexte.bPaysage = contexte.nHauteur <= contexte.nLargeur;
  const int32_t nIndice = liste.nMeilleur(contexte);
  const ox::KeepAlive alive(*this);
  // At creation the chosen layout is applied even when a load already chose it: the children's native windows were
  // not there to take its places then.
  const bool bCreation = nGenre == ox::kAgencementPropreCreation;
  if (nIndice >= 0 && (nIndice != liste.nGetCourant() || bCreation)) {
    liste.SetHote(m_pclAgencements.get());
    liste.Prepare();
    const auto pclAgencement = ox::Reference<CDispositionChamps>::Adopt(liste.pclAgencement(nIndice));
    if (!pclAgencement) return;
    m_pclAgencements->bChangement = true;
    pclAgencement->Applique();
    if (alive.ObjectGone()) return;
    if (m_pclAgencements) m_pclAgencements->bChangement = false;
    if (!alive.Continue()) return;
  }
  if (nGenre != ox::kAgencementPropreCreation) return;
  // The creation tells the control's code which layout it opens with. A window that is being opened creates its
  // controls before their initialisation and drops their notifications until then: the event waits for the display's
  // preparation, which follows the initialisations.
  CChamp* pclFenetre = pclGetFenetreNotification();
  if (pclFenetre && pclFenetre->hGetHwnd() && !pclFenetre->bAccepteNotification(this, kEvenementAgencement)) {
    m_fen.bAgencementAAnnoncer = true;
    return;
  }
  bExecuteEvenement(kEvenementAgencement);
}

void CChampFenInterne::AnnonceAgencementCreation() {
  if (std::exchange(m_fen.bAgencementAAnnoncer, false)) bExecuteEvenement(kEvenementAgencement);
}

void CChampFenInterne::RecoitModeAgencement(int32_t /*nMode*/) {
  AppliqueAgencementPropre(ox::kAgencementPropreTaille, 0);
}

void CChampFenInterne::ApresTaille() { AppliqueAgencementPropre(ox::kAgencementPropreTaille, 0); }
