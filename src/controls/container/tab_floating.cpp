// Floating and docking the dynamic tab's panes: a pane torn off the strip lives in a frame of its own, previews
// itself in the strip while its frame rests there, and docks back at a header's place.
#include <algorithm>
#include <utility>
#include <vector>

#include <ox220obj/application_observer.h>

#include "controls/base/keep_alive.h"
#include "controls/container/floating_pane_frame.h"
#include "controls/container/tab.h"
#include "controls/container/tab_pane.h"
#include "controls/container/tab_style.h"
#include "core/objects/counted_reference.h"
#include "draw/elements/control_elements.h"
#include "windows/window/window.h"
#include "windows/window/window_menus.h"

namespace {
// The window that holds the tab: it owns the frames of the tab's floating panes, and their saved rectangles are
// relative to it.
HWND hFenetreRacine(CChamp& onglet) { return onglet.hGetHwnd() ? GetAncestor(onglet.hGetHwnd(), GA_ROOT) : nullptr; }

bool bMemeEcran(POINT a, POINT b) {
  MONITORINFO ma{};
  MONITORINFO mb{};
  ma.cbSize = mb.cbSize = sizeof(MONITORINFO);
  if (!GetMonitorInfoW(MonitorFromPoint(a, MONITOR_DEFAULTTONEAREST), &ma) ||
      !GetMonitorInfoW(MonitorFromPoint(b, MONITOR_DEFAULTTONEAREST), &mb))
    return false;
  return EqualRect(&ma.rcMonitor, &mb.rcMonitor) != FALSE;
}

// The order with the pane moved to that index (kept within the list).
std::vector<CChampVolet*> OrdreAvec(const std::vector<CChampVolet*>& ordre, CChampVolet* pclVolet, int32_t nIndice) {
  std::vector<CChampVolet*> resultat = ordre;
  resultat.erase(std::remove(resultat.begin(), resultat.end(), pclVolet), resultat.end());
  const size_t n = std::clamp<size_t>(size_t(std::max(nIndice, 0)), 0, resultat.size());
  resultat.insert(resultat.begin() + std::ptrdiff_t(n), pclVolet);
  return resultat;
}
}  // namespace

// ---- The pane

CChampOnglet* CVoletOnglet::pclOngletDynamique() const { return dynamic_cast<CChampOnglet*>(pclGetOngletBase()); }

bool CVoletOnglet::bFermeVoletParClavier() {
  CChampOnglet* pclOnglet = pclOngletDynamique();
  if (!pclOnglet || !pclOnglet->bModeDynamique() || pclOnglet->nIndiceVolet(this) < 0) return false;
  pclOnglet->FermeVoletDynamique(pclOnglet->nIndiceVolet(this));
  return true;
}

void CVoletOnglet::PlaceEnHaut(int32_t nLargeur, int32_t nHauteur) {
  CVoletOnglet::PlaceDans(RECT{0, 0, nLargeur, nHauteur});
  if (const HWND hWnd = hGetHwnd())
    SetWindowPos(hWnd, nullptr, 0, 0, nLargeur, nHauteur, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CVoletOnglet::Detache(const RECT& rectEcran) {
  CChampOnglet* pclOnglet = pclOngletDynamique();
  if (!pclOnglet || m_bFlottant || !hGetHwnd()) return;
  const int32_t nLargeur = std::max<int32_t>(rectEcran.right - rectEcran.left, 0);
  const int32_t nHauteur = std::max<int32_t>(rectEcran.bottom - rectEcran.top, 0);
  auto* pclCadre = new CFenetreVoletFlottant(this);
  pclCadre->SetPosition(rectEcran.left, rectEcran.top);
  pclCadre->SetTaille(nLargeur, nHauteur);
  // The frame stays above the window that holds the tab.
  if (!pclCadre->CreeFenetreSysteme(false, hFenetreRacine(*pclOnglet), nullptr) || !pclCadre->hGetHwnd()) {
    pclCadre->DetruitFenetre();
    pclCadre->nLibereReference();
    return;
  }
  LibereCadre();
  m_pclCadre = pclCadre;
  const HWND hCadre = pclCadre->hGetHwnd();
  SetWindowPos(hCadre, nullptr, rectEcran.left, rectEcran.top, nLargeur, nHauteur, SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowTextW(hCadre, sLibelle().pszOuVide());
  m_bFlottant = true;
  SetParent(hGetHwnd(), hCadre);
  RECT client{};
  GetClientRect(hCadre, &client);
  PlaceEnHaut(client.right, client.bottom);
  MontrePage(true);
  ShowWindow(hCadre, SW_SHOW);
}

void CVoletOnglet::Rattache() {
  if (!m_bFlottant) return;
  m_bFlottant = false;
  CChampOnglet* pclOnglet = pclOngletDynamique();
  if (pclOnglet && pclOnglet->hGetHwnd() && hGetHwnd()) {
    // Hidden until the tab selects it, so that it does not show over the current pane.
    MontrePage(false);
    SetParent(hGetHwnd(), pclOnglet->hGetHwnd());
    RECT page{};
    pclOnglet->GetRectanglePage(page, 2);
    PlaceDans(page);
    SetWindowPos(hGetHwnd(), nullptr, page.left, page.top, page.right - page.left, page.bottom - page.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  LibereCadre();
}

void CVoletOnglet::LibereCadre() {
  if (CFenetreVoletFlottant* pclCadre = std::exchange(m_pclCadre, nullptr)) {
    pclCadre->DetruitFenetre();
    pclCadre->nLibereReference();
  }
}

void CVoletOnglet::MontreDansOnglet(const RECT& page) {
  CChampOnglet* pclOnglet = pclOngletDynamique();
  if (!m_bFlottant || !pclOnglet || !pclOnglet->hGetHwnd() || !hGetHwnd()) return;
  SetParent(hGetHwnd(), pclOnglet->hGetHwnd());
  PlaceDans(page);
  SetWindowPos(hGetHwnd(), HWND_TOP, page.left, page.top, page.right - page.left, page.bottom - page.top,
               SWP_NOACTIVATE);
  MontrePage(true);
}

void CVoletOnglet::RemetDansCadre() {
  if (!m_bFlottant || !m_pclCadre || !m_pclCadre->hGetHwnd() || !hGetHwnd()) return;
  const HWND hCadre = m_pclCadre->hGetHwnd();
  SetParent(hGetHwnd(), hCadre);
  RECT client{};
  GetClientRect(hCadre, &client);
  PlaceEnHaut(client.right, client.bottom);
  MontrePage(true);
}

void CVoletOnglet::GetRectFlottant(RECT& rect, bool& bRelatif) {
  RECT cadre{};
  if (m_pclCadre && m_pclCadre->hGetHwnd()) GetWindowRect(m_pclCadre->hGetHwnd(), &cadre);
  RECT fenetre{};
  CChampOnglet* pclOnglet = pclOngletDynamique();
  if (const HWND hFenetre = pclOnglet ? hFenetreRacine(*pclOnglet) : nullptr) GetWindowRect(hFenetre, &fenetre);
  bRelatif = bMemeEcran(POINT{cadre.left, cadre.top}, POINT{fenetre.left, fenetre.top});
  rect = cadre;
  if (bRelatif) OffsetRect(&rect, -fenetre.left, -fenetre.top);
}

bool CVoletOnglet::bFermable() {
  CChampOnglet* pclOnglet = pclOngletDynamique();
  return pclOnglet && pclOnglet->bModeDynamique() && pclOnglet->bBoutonsFermeture();
}

bool CVoletOnglet::bRectBoutonFermeture(const RECT& entete, RECT& rect) {
  CChampOnglet* pclOnglet = pclOngletDynamique();
  if (!pclOnglet || !bFermable()) return false;
  // As wide as one state of the style's picture and centred by that picture's height; a square either way.
  const SIZE bouton = pclOnglet->TailleBoutonFermeture();
  const int32_t nTaille = bouton.cx;
  CElementStyleOngletBase* pclStyle = pclOnglet->pclGetStyleOnglet();
  const int32_t nMarge = std::max(pclOnglet->nDpiDepuis96(pclStyle ? pclStyle->nMargeHorizontale : 0), 0) +
                         pclOnglet->nDpiDepuis96(ox::kCloseCrossGap);
  rect.left = entete.right - nTaille - nMarge;
  rect.right = rect.left + nTaille;
  rect.top = entete.top + (entete.bottom - entete.top - bouton.cy) / 2;
  rect.bottom = rect.top + nTaille;
  return true;
}

// What the frame asks.

CChamp& CVoletOnglet::ChampOnglet() {
  // A frame is made only for a pane of a tab.
  return *pclGetOngletBase();
}

uint32_t CVoletOnglet::nCouleurFondVolet() {
  if (nGetCouleurFond() != ox::kCouleurNonFixee) return nGetCouleurFond();
  auto* pclStyle = dynamic_cast<CElementStyleConteneurBase*>(pclGetStyle());
  return pclStyle ? pclStyle->nCouleur : ox::kCouleur3DFace;
}

int32_t CVoletOnglet::nIndiceVolet() {
  CChampOnglet* pclOnglet = pclOngletDynamique();
  return pclOnglet ? pclOnglet->nIndiceVolet(this) : -1;
}

uint32_t CVoletOnglet::nCodeAncrageOnglet() {
  CChampOnglet* pclOnglet = pclOngletDynamique();
  return pclOnglet ? uint32_t(pclOnglet->nGetAncrage()) : 0;
}

SIZE CVoletOnglet::TailleZoneVolets() {
  CChampOnglet* pclOnglet = pclOngletDynamique();
  RECT page{};
  if (pclOnglet) pclOnglet->GetRectanglePage(page, 2);
  return SIZE{page.right - page.left, page.bottom - page.top};
}

void CVoletOnglet::PlaceVolet(int32_t nLargeur, int32_t nHauteur) {
  if (m_bFlottant) PlaceEnHaut(nLargeur, nHauteur);
}

void CVoletOnglet::SignaleDeplacementHote() {
  // The floating formatting bar of an edit of the pane follows its edit.
  CChampOnglet* pclOnglet = pclOngletDynamique();
  if (auto* pclFenetre = pclOnglet ? dynamic_cast<CFenetre*>(pclOnglet->pclGetChampFenetreMere()) : nullptr)
    ox::ReplaceBarreRTF(pclFenetre->Menus().pclBarreRTF);
}

RECT CVoletOnglet::RectBandeauEcran() {
  CChampOnglet* pclOnglet = pclOngletDynamique();
  RECT bandeau{};
  if (!pclOnglet || !pclOnglet->hGetHwnd()) return bandeau;
  pclOnglet->GetRectangleBandeau(bandeau, 0);
  MapWindowPoints(pclOnglet->hGetHwnd(), nullptr, reinterpret_cast<POINT*>(&bandeau), 2);
  return bandeau;
}

int32_t CVoletOnglet::nEnteteSousPoint(POINT ecran) {
  CChampOnglet* pclOnglet = pclOngletDynamique();
  if (!pclOnglet || !pclOnglet->hGetHwnd()) return -1;
  ScreenToClient(pclOnglet->hGetHwnd(), &ecran);
  return pclOnglet->nVoletSousPoint(ecran);
}

void CVoletOnglet::SurligneCible(bool bAllume) {
  if (CChampOnglet* pclOnglet = pclOngletDynamique()) pclOnglet->SetCibleRattachement(bAllume);
}

void CVoletOnglet::ApercuVolet(int32_t nIndice) {
  if (CChampOnglet* pclOnglet = pclOngletDynamique()) pclOnglet->ApercuRattachement(this, nIndice);
}

void CVoletOnglet::TermineApercu() {
  if (CChampOnglet* pclOnglet = pclOngletDynamique()) pclOnglet->FinApercuRattachement();
}

void CVoletOnglet::AncreVolet(int32_t nIndice) {
  if (CChampOnglet* pclOnglet = pclOngletDynamique()) pclOnglet->RattacheVolet(this, nIndice);
}

void CVoletOnglet::FermeVolet(int32_t nIndice) {
  if (CChampOnglet* pclOnglet = pclOngletDynamique()) pclOnglet->FermeVoletDynamique(nIndice);
}

// ---- The tab

bool CChampOnglet::bDetachable() const { return m_bFlottantPermis && m_bModeDynamique && nGetNombreVoletsListe() > 1; }

bool CChampOnglet::bEstFlottant(int32_t n) {
  // The pane previewed in the strip has its header there while it still floats.
  CVoletOnglet* pclVolet = pclGetVoletDynamique(n);
  return pclVolet && pclVolet->bEstFlottant() && pclVolet != m_pclApercu;
}

bool CChampOnglet::bDetacheVolet(int32_t n, const RECT& rectEcran) {
  const AccostageEnCours accostage(m_nAccostage);
  CVoletOnglet* pclVolet = pclGetVoletDynamique(n);
  if (!pclVolet || pclVolet->bEstFlottant() || !m_bFlottantPermis || !hGetHwnd()) return false;
  const ox::KeepAlive alive(*this);
  NotifieObservateur(kNotificationPaneDetached, pclVolet->sAlias().pszOuVide(), -1, &rectEcran);
  if (!alive.Continue() || nIndiceVolet(pclVolet) != n || pclVolet->bEstFlottant()) return false;
  const bool bCourant = n == nGetVoletCourant();
  // The headers after the floated one glide back into its room.
  PrepareGlissement();
  pclVolet->Detache(rectEcran);
  if (!pclVolet->bEstFlottant()) {
    JoueGlissement();
    return false;
  }
  m_bDispositionModifiee = true;
  if (bCourant) {
    // The nearest pane that can be selected takes the page: after it, else before it, else the first one.
    int32_t nSuivant = nPremierVoletSelectionnable(n + 1);
    for (int32_t i = n - 1; nSuivant < 0 && i >= 0; --i)
      if (bVoletSelectionnable(i)) nSuivant = i;
    if (nSuivant < 0) nSuivant = nPremierVoletSelectionnable(0);
    SetVoletCourant(nSuivant, ox::kPaneReasonClick);
    if (!alive.Continue()) return true;
  }
  Redispose();
  JoueGlissement();
  // The frame comes forward last: the selection may have activated the tab's window, which Wine then raises over
  // the windows it owns.
  if (CFenetreVoletFlottant* pclCadre = pclVolet->pclGetCadre(); pclCadre && pclCadre->hGetHwnd()) {
    SetWindowPos(pclCadre->hGetHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetActiveWindow(pclCadre->hGetHwnd());
  }
  bExecuteChangementVolet();
  return true;
}

void CChampOnglet::RattacheVolet(CVoletOnglet* pclVolet, int32_t nIndice) {
  const AccostageEnCours accostage(m_nAccostage);
  if (!pclVolet || nIndiceVolet(pclVolet) < 0 || !pclVolet->bEstFlottant()) return;
  const ox::KeepAlive alive(*this);
  const ox::Reference<CChampVolet> garde(pclVolet);
  NotifieObservateur(kNotificationPaneAttached, pclVolet->sAlias().pszOuVide(), nIndice, nullptr);
  if (!alive.Continue() || nIndiceVolet(pclVolet) < 0 || !pclVolet->bEstFlottant()) return;
  // The headers after the docking pane's place glide aside for it.
  PrepareGlissement();
  if (m_pclApercu == pclVolet) FinApercuRattachement();
  pclVolet->Rattache();
  m_bDispositionModifiee = true;
  const int32_t n = nIndiceVolet(pclVolet);
  if (bIndexValide(nIndice) && nIndice != n) {
    std::vector<CChampVolet*> ordre;
    for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i) ordre.push_back(pclGetVoletListe(i));
    AppliqueOrdre(OrdreAvec(ordre, pclVolet, nIndice));
  }
  Redispose();
  SetVoletCourant(nIndiceVolet(pclVolet), ox::kPaneReasonClick);
  if (!alive.Continue()) return;
  JoueGlissement();
  bExecuteChangementVolet();
}

void CChampOnglet::ApercuRattachement(CVoletOnglet* pclVolet, int32_t nIndice) {
  const AccostageEnCours accostage(m_nAccostage);
  if (m_pclApercu || !pclVolet || !pclVolet->bEstFlottant() || nIndiceVolet(pclVolet) < 0 || !hGetHwnd()) return;
  m_ordreAvantApercu.clear();
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i) m_ordreAvantApercu.push_back(pclGetVoletListe(i));
  m_pclCourantAvantApercu = pclGetVoletCourant();
  m_pclApercu = pclVolet;
  // The pane comes to that index in the strip, and shows over the page in place of the current one.
  if (m_pclCourantAvantApercu) m_pclCourantAvantApercu->Masque();
  ReordonneVolets(OrdreAvec(m_ordreAvantApercu, pclVolet, bIndexValide(nIndice) ? nIndice : nIndiceVolet(pclVolet)),
                  -1);
  FixeVoletCourant(nIndiceVolet(pclVolet));
  CalculeBandeau();
  RECT page{};
  GetRectanglePage(page, 2);
  pclVolet->MontreDansOnglet(page);
  InvalideTout(0, 0);
}

void CChampOnglet::FinApercuRattachement() {
  const AccostageEnCours accostage(m_nAccostage);
  CVoletOnglet* pclVolet = std::exchange(m_pclApercu, nullptr);
  if (!pclVolet) return;
  pclVolet->RemetDansCadre();
  // The panes go back to their order, and the pane that was current before shows again.
  if (m_ordreAvantApercu.size() == size_t(nGetNombreVoletsListe())) {
    const auto position = std::find(m_ordreAvantApercu.begin(), m_ordreAvantApercu.end(), pclVolet);
    ReordonneVolets(m_ordreAvantApercu,
                    position == m_ordreAvantApercu.end() ? -1 : int32_t(position - m_ordreAvantApercu.begin()));
  }
  m_ordreAvantApercu.clear();
  CChampVolet* pclAvant = std::exchange(m_pclCourantAvantApercu, nullptr);
  CalculeBandeau();
  SetVoletCourant(nIndiceVolet(pclAvant), ox::kPaneReasonProgram);
  Redispose();
}

void CChampOnglet::SetCibleRattachement(bool bAllume) {
  if (bAllume == m_bCibleRattachement) return;
  m_bCibleRattachement = bAllume;
  // The page's frame shows the target: the pane's window covers the rest of the page.
  InvalideTout(0, 0);
}

void CChampOnglet::AppliqueOrdre(const std::vector<CChampVolet*>& ordre) {
  bool bChange = int32_t(ordre.size()) != nGetNombreVoletsListe();
  for (size_t k = 0; !bChange && k < ordre.size(); ++k) bChange = ordre[k] != pclGetVoletListe(int32_t(k));
  if (!bChange) return;
  CChampVolet* pclCourant = pclGetVoletCourant();
  const auto courant = std::find(ordre.begin(), ordre.end(), pclCourant);
  const int32_t nCourant = courant == ordre.end() ? -1 : int32_t(courant - ordre.begin());
  ReordonneVolets(ordre, nCourant);
  m_bDispositionModifiee = true;
  Redispose();
}
