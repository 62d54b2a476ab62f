// The dynamic tab's controller: the add and close buttons, reordering the panes by dragging their headers, and
// tearing a pane off the strip into a floating frame.
#include <stdlib.h>

#include <algorithm>

#include "controls/base/keep_alive.h"
#include "controls/container/floating_pane_frame.h"
#include "controls/container/tab.h"
#include "controls/container/tab_header_positions.h"
#include "controls/container/tab_pane.h"
#include "windows/drag_feedback/drag_feedback_window.h"

namespace {
// The preview is a translucent layered window that lets the mouse through to what lies under it.
constexpr int32_t kOptionsApercu = ox::kGhostLayeredTranslucent | ox::kGhostMouseTransparent;

bool bMemePartie(const ox::PartieOnglet& a, const ox::PartieOnglet& b) {
  return a.nGenre == b.nGenre && a.nIndice == b.nIndice;
}
}  // namespace

CControleurOngletDynamique::CControleurOngletDynamique(CChampOnglet* pclOnglet) : CControleurOnglet(pclOnglet) {}

CControleurOngletDynamique::~CControleurOngletDynamique() { DetruitApercu(); }

void CControleurOngletDynamique::MetAJourBoutons() {
  CChampOnglet* pclTab = pclOnglet();
  if (!pclTab) return;
  ox::EtatBoutonsOnglet etat = m_etat;
  if (!m_bPresse) etat.presse = ox::PartieOnglet{};
  // Nothing under the mouse lights while a header is dragged.
  if (m_bGlisse) etat.survol = ox::PartieOnglet{};
  pclTab->SetEtatBoutons(etat);
}

// ---- Pressing

ox::Handled CControleurOngletDynamique::OnBoutonDroitEnfonce(ox::MouseEvent& evenement) {
  if (CChampOnglet* pclTab = pclOnglet())
    pclTab->SetVoletClicDroit(pclTab->PartiePoint(POINT{evenement.x, evenement.y}).nIndice);
  return CControleurOnglet::OnBoutonDroitEnfonce(evenement);
}

ox::Handled CControleurOngletDynamique::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  CChampOnglet* pclTab = pclOnglet();
  if (!pclTab || !pclTab->bModeDynamique()) return CControleurOnglet::OnBoutonGaucheEnfonce(evenement);
  if (!pclTab->bEstActif()) return ox::Handled::Yes;
  const POINT point{evenement.x, evenement.y};
  const ox::PartieOnglet partie = pclTab->PartiePoint(point);
  const HWND hWnd = pclTab->hGetHwnd();
  switch (partie.nGenre) {
    case ox::kTabPartHeader: {
      const bool bEtaitCourant = partie.nIndice == pclTab->nGetVoletCourant();
      const ox::KeepAlive alive(*pclTab);
      CControleurOnglet::OnBoutonGaucheEnfonce(evenement);
      if (!alive.Continue() || !pclTab->hGetHwnd()) return ox::Handled::Yes;
      // A press on a header that was not current only selects it; the next press may drag it.
      CVoletOnglet* pclVolet = pclTab->pclGetVoletDynamique(partie.nIndice);
      if (!pclVolet || !bEtaitCourant || partie.nIndice != pclTab->nGetVoletCourant()) return ox::Handled::Yes;
      // The tab holds the focus while the header is dragged, so that Escape reaches it.
      if (!pclTab->bAFocus()) SetFocus(hWnd);
      if (!alive.Continue() || !pclTab->hGetHwnd()) return ox::Handled::Yes;
      SetCapture(hWnd);
      m_bGlisse = true;
      m_depart = point;
      m_pclGlisse = pclVolet;
      m_nIndiceDepot = partie.nIndice;
      pclTab->bGetRectOnglet(partie.nIndice, m_rectEntete);
      m_instantane.Construit(*pclTab);
      m_travail.Copie(m_instantane);
      MetAJourBoutons();
      return ox::Handled::Yes;
    }
    case ox::kTabPartAddButton:
    case ox::kTabPartCloseButton:
      SetCapture(hWnd);
      m_bPresse = true;
      m_etat.presse = partie;
      MetAJourBoutons();
      return ox::Handled::Yes;
    default:
      return CControleurOnglet::OnBoutonGaucheEnfonce(evenement);
  }
}

ox::Handled CControleurOngletDynamique::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  CChampOnglet* pclTab = pclOnglet();
  if (!pclTab) return ox::Handled::No;
  if (!pclTab->bModeDynamique() && !m_bGlisse && !m_bPresse) return CControleurOnglet::OnBoutonGaucheRelache(evenement);
  const HWND hWnd = pclTab->hGetHwnd();
  if (m_bGlisse) {
    const bool bApercu = m_bApercuAffiche;
    const RECT rectApercu = m_rectApercu;
    CChampVolet* pclGlisse = m_pclGlisse;
    FinGlisser(false);
    if (bApercu) {
      // The pane floats where its preview was.
      const int32_t n = pclTab->nIndiceVolet(pclGlisse);
      if (n >= 0) pclTab->bDetacheVolet(n, rectApercu);
    }
    return ox::Handled::Yes;
  }
  const bool bCapture = hWnd && GetCapture() == hWnd;
  if (bCapture) ReleaseCapture();
  if (!m_bPresse) return ox::Handled::No;
  m_bPresse = false;
  const ox::PartieOnglet presse = m_etat.presse;
  m_etat.presse = ox::PartieOnglet{};
  MetAJourBoutons();
  const ox::PartieOnglet partie = pclTab->PartiePoint(POINT{evenement.x, evenement.y});
  // A release away from the part that was pressed does nothing.
  if (!bCapture || !bMemePartie(partie, presse)) return ox::Handled::Yes;
  if (presse.nGenre == ox::kTabPartAddButton)
    pclTab->NouveauVoletUtilisateur();
  else if (presse.nGenre == ox::kTabPartCloseButton)
    pclTab->FermeVoletDynamique(presse.nIndice);
  return ox::Handled::Yes;
}

// ---- Moving

ox::Handled CControleurOngletDynamique::OnSourisDeplacee(ox::MouseEvent& evenement) {
  CChampOnglet* pclTab = pclOnglet();
  if (!pclTab || !pclTab->bModeDynamique()) return CControleurOnglet::OnSourisDeplacee(evenement);
  const POINT point{evenement.x, evenement.y};
  const ox::PartieOnglet partie = pclTab->PartiePoint(point);
  // A new part, or a move inside a header, whose highlight follows the mouse.
  const bool bChange =
      !bMemePartie(partie, m_etat.survol) || (partie.nGenre == ox::kTabPartHeader && point.x != m_dernierPoint.x);
  m_etat.survol = partie;
  m_etat.nSourisX = point.x;
  m_dernierPoint = point;
  if (bChange) MetAJourBoutons();
  if (!m_bGlisse) return CControleurOnglet::OnSourisDeplacee(evenement);
  const HWND hWnd = pclTab->hGetHwnd();
  const bool bTenu = (evenement.wParam & MK_LBUTTON) && hWnd && GetCapture() == hWnd;
  if (!bTenu) {
    FinGlisser(true);
    return ox::Handled::Yes;
  }
  EtapeGlisser(point);
  return ox::Handled::Yes;
}

ox::Handled CControleurOngletDynamique::OnSourisSortie() {
  if (m_etat.survol.nGenre != ox::kTabPartNone) {
    m_etat.survol = ox::PartieOnglet{};
    MetAJourBoutons();
  }
  return CControleurOnglet::OnSourisSortie();
}

ox::Handled CControleurOngletDynamique::OnToucheEnfoncee(ox::KeyEvent& evenement) {
  if (m_bGlisse) {
    if (evenement.nCodeTouche == VK_ESCAPE) FinGlisser(true);
    return ox::Handled::Yes;
  }
  return CControleurOnglet::OnToucheEnfoncee(evenement);
}

void CControleurOngletDynamique::EtapeGlisser(POINT point) {
  CChampOnglet* pclTab = pclOnglet();
  if (!pclTab) return;
  int32_t dx = point.x - m_depart.x;
  int32_t dy = point.y - m_depart.y;
  RECT bandeau{};
  pclTab->GetRectangleBandeau(bandeau, 0);
  const bool bHorizontal = pclTab->bHorizontal();
  const bool bDetachable = pclTab->bDetachable();
  // 1. Far enough across the strip, or out of it, the pane tears off.
  const int32_t nTravers = bHorizontal ? abs(dy) : abs(dx);
  if ((nTravers > ox::kTabTearOffDistance && bDetachable) || !PtInRect(&bandeau, point)) {
    // Without detaching, the header stays where it was until the mouse comes back.
    if (bDetachable) MontreApercu(dx, dy);
    return;
  }
  if (bHorizontal)
    dy = 0;
  else
    dx = 0;
  // 2. Back in the strip after a preview, the drag ends.
  if (m_bApercuAffiche) {
    FinGlisser(true);
    return;
  }
  // 3. The dragged header, moved along the strip, held within the span of the headers shown.
  RECT r = m_rectEntete;
  OffsetRect(&r, dx, dy);
  RECT span{};
  bool bSpan = false;
  m_instantane.Parcourt([&](const PositionOnglet& position) {
    const RECT entete{position.nGauche, position.nHaut, position.nDroite, position.nBas};
    if (IsRectEmpty(&entete)) return true;
    if (!bSpan)
      span = entete;
    else
      UnionRect(&span, &span, &entete);
    bSpan = true;
    return true;
  });
  if (!bSpan) return;
  if (bHorizontal) {
    if (r.left < span.left)
      OffsetRect(&r, span.left - r.left, 0);
    else if (r.left > span.right)
      OffsetRect(&r, span.right - r.right, 0);
  } else {
    if (r.top < span.top)
      OffsetRect(&r, 0, span.top - r.top);
    else if (r.top > span.bottom)
      OffsetRect(&r, 0, span.bottom - r.bottom);
  }
  // 4. The first header of the working layout, floating panes passed over, that the moved header reaches.
  if (m_nIndiceDepot < 0 || m_nIndiceDepot >= m_travail.nNombre()) return;
  CPositionsOnglets::Depot depot{r, m_travail[m_nIndiceDepot].nIndice, bHorizontal};
  m_travail.Parcourt([&](const PositionOnglet& position) { return CPositionsOnglets::bTestDepot(depot, position); });
  if (depot.nIndiceTrouve < 0) return;
  int32_t nDepot = -1;
  for (int32_t k = 0; k < m_travail.nNombre(); ++k)
    if (m_travail[k].nIndice == depot.nIndiceTrouve) nDepot = k;
  // 5. The panes take the new order at once, so that the strip shows where the pane would go; the headers glide
  // there from where they stood when the tab has a transition kind.
  if (nDepot < 0 || nDepot == m_nIndiceDepot) return;
  m_travail.Deplace(m_nIndiceDepot, nDepot, bHorizontal);
  m_nIndiceDepot = nDepot;
  const ox::KeepAlive alive(*pclTab);
  pclTab->PrepareGlissement();
  AppliqueDisposition(m_travail);
  if (alive.Continue()) pclTab->JoueGlissement();
}

void CControleurOngletDynamique::AppliqueDisposition(const CPositionsOnglets& disposition) {
  CChampOnglet* pclTab = pclOnglet();
  if (!pclTab || disposition.nNombre() != pclTab->nGetNombreVoletsListe()) return;
  std::vector<CChampVolet*> ordre;
  for (int32_t k = 0; k < disposition.nNombre(); ++k) ordre.push_back(disposition[k].pclVolet);
  pclTab->AppliqueOrdre(ordre);
}

// ---- The tear-off preview

RECT CControleurOngletDynamique::RectFenetreFlottante() {
  CChampOnglet* pclTab = pclOnglet();
  RECT rect{};
  if (!pclTab || !pclTab->hGetHwnd()) return rect;
  pclTab->GetRectanglePage(rect, 0);
  MapWindowPoints(pclTab->hGetHwnd(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
  DWORD nStyle = 0;
  DWORD nStyleEtendu = 0;
  auto* pclVolet = dynamic_cast<CVoletOnglet*>(m_pclGlisse);
  CFenetreVoletFlottant::StylesCadre(pclVolet, nStyle, nStyleEtendu);
  // The frame's client area lies where the page did.
  AdjustWindowRectEx(&rect, nStyle, FALSE, nStyleEtendu);
  return rect;
}

void CControleurOngletDynamique::MontreApercu(int32_t dx, int32_t dy) {
  RECT rect = RectFenetreFlottante();
  OffsetRect(&rect, dx, dy);
  m_rectApercu = rect;
  if (!m_pclApercu) {
    m_pclApercu = new CFenetreFantome;
    m_pclApercu->SetDessinateur(this);
    m_pclApercu->SetOpacite(ox::kTabTearOffPreviewOpacity);
    m_pclApercu->SetOptions(kOptionsApercu);
  }
  m_pclApercu->Affiche(&m_rectApercu, nullptr);
  m_bApercuAffiche = true;
}

void CControleurOngletDynamique::DetruitApercu() {
  m_bApercuAffiche = false;
  if (CFenetreFantome* pclApercu = std::exchange(m_pclApercu, nullptr)) {
    pclApercu->Efface();
    pclApercu->SetDessinateur(nullptr);
    pclApercu->nLibereReference();
  }
}

void OXTHISCALL CControleurOngletDynamique::Dessine(HDC hdc, const RECT* pRect, void*, int32_t) {
  CChampOnglet* pclTab = pclOnglet();
  if (!hdc || !pRect || !pclTab) return;
  const int32_t n = pclTab->nIndiceVolet(m_pclGlisse);
  RECT rect{0, 0, pRect->right - pRect->left, pRect->bottom - pRect->top};
  pclTab->DessineOngletSeul(hdc, n, rect);
}

void CControleurOngletDynamique::FinGlisser(bool bAnnule) {
  CChampOnglet* pclTab = pclOnglet();
  const bool bEtait = m_bGlisse;
  m_bGlisse = false;
  DetruitApercu();
  if (pclTab && pclTab->hGetHwnd() && GetCapture() == pclTab->hGetHwnd()) ReleaseCapture();
  // Escape puts the panes back as they were when the drag started.
  if (bEtait && bAnnule) AppliqueDisposition(m_instantane);
  m_instantane.Copie(CPositionsOnglets());
  m_travail.Copie(CPositionsOnglets());
  m_pclGlisse = nullptr;
  MetAJourBoutons();
}
