// The tab's animated changes: a change of pane (a picture of the page with the old pane, one with the new pane,
// and one of the view transitions' effects played between them over the page), a scrolling strip that moves by
// one header, and the headers gliding from one layout of the strip to the next. The pictures are painted through
// the tab's draw-into-context and its painting codes.
#include <windows.h>

#include <algorithm>
#include <memory>

#include "bridge/context/application_context.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_animation.h"
#include "controls/base/control_geometry.h"
#include "controls/container/tab.h"
#include "controls/container/tab_pane.h"
#include "core/objects/counted_reference.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/transitions/transition_runner.h"
#include "draw/transitions/view_transition.h"

namespace {
// The pause between two frames: the effect follows the clock, so a slow frame shortens the next pause.
constexpr DWORD kTabTransitionPause = 10;
// The tab's own painting under a pane's picture: its background and client, without the windows of its panes.
constexpr uint32_t kPeintureSansFenetres = ox::kPaintClient | ox::kPaintBackground | ox::kPaintForAnother |
                                           ox::kPaintOriginOuter | ox::kPaintCallerPaintsChildren;

// A window's rectangle in the client coordinates of another window.
RECT RectDansClient(HWND hFenetre, HWND hClient) {
  RECT rect{};
  GetWindowRect(hFenetre, &rect);
  MapWindowPoints(HWND_DESKTOP, hClient, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The headers of a strip on their way between two layouts: each frame paints the strip with the headers at the
// frame's progress into the runner's picture.
class CTransitionEntetes : public CTransitionVue {
 public:
  CTransitionEntetes(CChampOnglet& onglet, const RECT& rect) : m_onglet(onglet), m_rect(rect) {}

  void Calcule(double p) override {
    CDCMemoire* pclImage = pclRunner ? pclRunner->pclCreeImage() : nullptr;
    if (!pclImage || !pclImage->hDC) return;
    m_onglet.Glissement().dProgression = p;
    m_onglet.PeintPourTransition(pclImage->hDC, -m_rect.left, -m_rect.top, ox::kTabPaintStripLayout, CValeur());
  }

 private:
  CChampOnglet& m_onglet;
  RECT m_rect;
};
}  // namespace

int32_t CChampOnglet::nGenreEffetChangement(int32_t nAncien, int32_t n) {
  const bool bSuivant = n > nAncien;
  // A change to the neighbouring header pushes the old page out; a jump over shown headers covers it.
  int32_t nEntre = 0;
  for (int32_t i = std::min(nAncien, n) + 1; i < std::max(nAncien, n); ++i)
    if (CChampVolet* pclVolet = pclGetVoletListe(i); pclVolet && pclVolet->bVisibleVolet()) ++nEntre;
  const bool bVoisin = nEntre == 0;
  if (bHorizontal()) {
    if (bVoisin) return bSuivant ? ox::kTransitionPushLeft : ox::kTransitionPushRight;
    return bSuivant ? ox::kTransitionCoverFromRight : ox::kTransitionCoverFromLeft;
  }
  if (bVoisin) return bSuivant ? ox::kTransitionPushUp : ox::kTransitionPushDown;
  return bSuivant ? ox::kTransitionCoverFromBottom : ox::kTransitionCoverFromTop;
}

// ---- The current pane in a picture

void CChampOnglet::CaptureVolet(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLargeur, int32_t nHauteur) {
  CChampVolet* pclVolet = pclGetVoletCourant();
  const HDC hdc = contexte.hDC;
  if (!pclVolet || !hdc || !hGetHwnd()) return;
  const HWND hVolet = pclVolet->hGetHwnd();
  if (!hVolet) return;
  // The pane's window where it stands in the tab's client area, and so in the picture.
  const RECT fenetre = RectDansClient(hVolet, hGetHwnd());
  const int32_t xVolet = x + fenetre.left;
  const int32_t yVolet = y + fenetre.top;
  if (!bDessinCapture() || bEstDroiteAGauche()) {
    // A picture that someone else asks of the tab, or a tab laid out right to left: the pane paints itself and its
    // windows through the ordinary draw-into-context, which mirrors what must be, within the rectangle.
    const ox::ScopedDcState etat(hdc);
    IntersectClipRect(hdc, x, y, x + nLargeur, y + nHauteur);
    pclVolet->PeintDans(contexte, xVolet, yVolet, 0, ox::kPaintForCapture);
    return;
  }
  // 1. A pane whose window paints its own background (a dynamic pane's is opaque) draws itself, clipped to the
  // page, then the tab's page goes under what its windows print.
  if (pclVolet->bEstVoletOnglet()) {
    const ox::ScopedDcState etat(hdc);
    RECT page{};
    GetRectanglePage(page, 0);
    IntersectClipRect(hdc, x + page.left, y + page.top, x + page.right, y + page.bottom);
    pclVolet->PeintDans(contexte, xVolet, yVolet, 0, ox::kPaintForCapture);
    DessineFondVolet(hdc, POINT{x, y});
  }
  // 2. The pane's window prints its child windows where they stand: the window's origin lands at its place.
  const ox::ScopedDcState etat(hdc);
  POINT origine{};
  OffsetWindowOrgEx(hdc, -xVolet, -yVolet, &origine);
  IntersectClipRect(hdc, 0, 0, fenetre.right - fenetre.left, fenetre.bottom - fenetre.top);
  if (CChamp* pclFenetre = CChamp::pclGetChampParHwnd(hVolet)) {
    CContexteDessin contexteVolet(hdc, POINT{}, contexte.nDrapeaux);
    pclFenetre->PeintAvecOptions(contexteVolet, ox::kPaintPaneCapture, nullptr);
  } else {
    SendMessageW(hVolet, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hdc), ox::kPrintClientPaneCapture);
  }
  SetWindowOrgEx(hdc, origine.x, origine.y, nullptr);
}

void CChampOnglet::PeintPourTransition(HDC hdc, int32_t x, int32_t y, int32_t nEffet, CValeur valeur) {
  const bool bVoletNumero = nEffet >= ox::kTabPaintPaneFirst && nEffet <= ox::kTabPaintPaneLast;
  const bool bCodeOnglet = nEffet == ox::kTabPaintCurrentPane || nEffet == ox::kTabPaintStrip ||
                           nEffet == ox::kTabPaintStripLayout || nEffet == ox::kTabPaintStripWithoutCurrent ||
                           nEffet == ox::kTabPaintStripWithoutCurrentBackTwo;
  if (!hdc || (!bVoletNumero && !bCodeOnglet)) {
    CChamp::PeintPourTransition(hdc, x, y, nEffet, valeur);
    return;
  }
  const int32_t nDemande = valeur.nCode() ? nValeurEntier(valeur) : 0;
  // The strip as the code asks it: scrolled to a first shown header, and without one header; the tab's ordinary
  // painting then draws it, and its state comes back.
  const auto peintBandeau = [&](int32_t nPremier, int32_t nOmise) {
    const int32_t nPremierAvant = std::exchange(m_nPremierVisible, std::clamp(nPremier, 0, nGetNombreVoletsListe()));
    const int32_t nOmiseAvant = std::exchange(m_nEnteteOmise, nOmise);
    CChamp::PeintPourTransition(hdc, x, y, ox::kTransitionPaintCode, CValeur());
    m_nEnteteOmise = nOmiseAvant;
    m_nPremierVisible = nPremierAvant;
  };
  switch (nEffet) {
    case ox::kTabPaintStrip:
      peintBandeau(nDemande, -1);
      return;
    case ox::kTabPaintStripWithoutCurrent:
    case ox::kTabPaintStripWithoutCurrentBackTwo: {
      const int32_t nCourant = nGetVoletCourant();
      const int32_t nRecul = nEffet == ox::kTabPaintStripWithoutCurrentBackTwo && nCourant == nDemande ? 2 : 1;
      peintBandeau(m_nPremierVisible - nRecul, nCourant);
      return;
    }
    case ox::kTabPaintStripLayout:
      // The glide of the moment, when one runs, places the headers.
      peintBandeau(m_nPremierVisible, -1);
      return;
    default:
      break;
  }
  CContexteDessin contexte(hdc, POINT{}, 0);
  if (nEffet == ox::kTabPaintCurrentPane) {
    // The tab's strip and page as the tab shows, then the current pane on them when there is one: a tab without a
    // pane yet is its strip and empty page.
    PeintSansFenetres(hdc, x, y);
    if (pclGetVoletCourant() && hGetHwnd())
      CaptureVolet(contexte, x, y, Geometrie().nLargeurClient, Geometrie().nHauteurClient);
    return;
  }
  const int32_t n = nDemande - 1;
  CChampVolet* pclVolet = pclGetVoletListe(n);
  if (!pclVolet || !hGetHwnd()) return;
  if (n == nGetVoletCourant()) {
    PeintSansFenetres(hdc, x, y);
    CaptureVolet(contexte, x, y, Geometrie().nLargeurClient, Geometrie().nHauteurClient);
    return;
  }
  // Another pane: its window is hidden, at the page's place; it paints there with its windows all the same.
  if (const HWND hVolet = pclVolet->hGetHwnd()) {
    const RECT fenetre = RectDansClient(hVolet, hGetHwnd());
    pclVolet->PeintDans(contexte, x + fenetre.left, y + fenetre.top, 0, ox::kPaintForCapture);
  }
}

// ---- Change of pane

bool CChampOnglet::bPrepareTransition(int32_t nAncien, int32_t n, int32_t nRaison) {
  m_pclTransition.reset();
  if (m_nGenreTransition == 0 || !hGetHwnd() || !IsWindowVisible(hGetHwnd())) return false;
  if (!bIndexValide(nAncien) || !bIndexValide(n) || nAncien == n) return false;
  if (m_nAccostage > 0) return false;
  if (nRaison != ox::kPaneReasonKeyboard && nRaison != ox::kPaneReasonClick && nRaison != ox::kPaneReasonScroll)
    return false;
  if (gpclContexteApplication && gpclContexteApplication->bAnimationsCoupees()) return false;
  if (bEstFlottant(nAncien) || bEstFlottant(n)) return false;
  CChampVolet* pclAncien = pclGetVoletListe(nAncien);
  CChampVolet* pclNouveau = pclGetVoletListe(n);
  if (!pclAncien || !pclNouveau || !pclAncien->bAccepteTransition() || !pclNouveau->bAccepteTransition()) return false;
  RECT page{};
  GetRectanglePage(page, 0);
  const int32_t w = page.right - page.left;
  const int32_t h = page.bottom - page.top;
  if (w <= 0 || h <= 0) return false;
  m_rectTransition = page;
  auto transition = std::make_unique<CTransitionVueGdi>(nGenreEffetChangement(nAncien, n), RECT{0, 0, w, h});
  const ox::WindowDc dc(hGetHwnd());
  if (!dc || !transition->pclImageAvant()->bCree(dc.get(), w, h, 0, 0)) return false;
  ImagePage(transition->pclImageAvant()->hDC);
  m_pclTransition = std::move(transition);
  return true;
}

void CChampOnglet::ImagePage(HDC hdc) {
  const RECT& page = m_rectTransition;
  m_bDessinCapture = 1;
  // The tab's own page under the pane: its background and its frame, as the tab paints them.
  const RECT tout{0, 0, page.right - page.left, page.bottom - page.top};
  FillRect(hdc, &tout, GetSysColorBrush(COLOR_3DFACE));
  PeintSansFenetres(hdc, -page.left, -page.top);
  CContexteDessin contexte(hdc, POINT{}, 0);
  CaptureVolet(contexte, -page.left, -page.top, tout.right, tout.bottom);
  m_bDessinCapture = 0;
}

void CChampOnglet::PeintSansFenetres(HDC hdc, int32_t x, int32_t y) {
  POINT origine{};
  OffsetWindowOrgEx(hdc, -x, -y, &origine);
  CContexteDessin contexte(hdc, POINT{}, 0);
  PeintAvecOptions(contexte, kPeintureSansFenetres, nullptr);
  SetWindowOrgEx(hdc, origine.x, origine.y, nullptr);
}

void CChampOnglet::TermineTransition(int32_t n) {
  const std::unique_ptr<CTransitionVueGdi> transition = std::move(m_pclTransition);
  if (!transition || !hGetHwnd()) return;
  const RECT page = m_rectTransition;
  const int32_t w = page.right - page.left;
  const int32_t h = page.bottom - page.top;
  // The frames cover the new pane's windows, which paint again once the effect ends.
  const ox::WindowDc dc(hGetHwnd(), GetDCEx(hGetHwnd(), nullptr, DCX_CACHE | DCX_CLIPSIBLINGS));
  CDCMemoire image;
  if (!dc || !transition->pclImageApres()->bCree(dc.get(), w, h, 0, 0) || !image.bCree(dc.get(), w, h, 0, 0)) return;
  ImagePage(transition->pclImageApres()->hDC);
  const ULONGLONG nDebut = GetTickCount64();
  for (;;) {
    const double p = std::min(1.0, double(GetTickCount64() - nDebut) / double(ox::kTransitionDefaultDuration));
    transition->DessineDans(image.hDC, transition->Adoucit(p));
    BitBlt(dc.get(), page.left, page.top, w, h, image.hDC, 0, 0, SRCCOPY);
    GdiFlush();
    if (p >= 1.0) break;
    Sleep(kTabTransitionPause);
  }
  if (CChampVolet* pclVolet = pclGetVoletListe(n); pclVolet && pclVolet->hGetHwnd())
    RedrawWindow(pclVolet->hGetHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

// ---- The strip's own animations

bool CChampOnglet::bAnimeBandeau() const {
  const HWND hWnd = const_cast<CChampOnglet*>(this)->hGetHwnd();
  if (m_nGenreTransition == 0 || !hWnd || !IsWindowVisible(hWnd)) return false;
  return !(gpclContexteApplication && gpclContexteApplication->bAnimationsCoupees());
}

void CChampOnglet::DefileAnime(int32_t nPremier, bool bSuivant) {
  // The headers' part of the strip: the arrows stay where they are, and repaint in their new state.
  RECT bandeau{};
  GetRectangleBandeau(bandeau, 0);
  if (RECT fleche{}; bGetRectFleche(ox::kArrowPrevious, fleche)) {
    if (bHorizontal()) bandeau.right = std::min(bandeau.right, fleche.left);
  }
  const RECT client{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  if (!IntersectRect(&bandeau, &bandeau, &client)) {
    m_nPremierVisible = nPremier;
    Redispose();
    return;
  }
  const CValeur premierAvant(m_nPremierVisible);
  const int32_t nGenre = bSuivant ? ox::kTabTransitionStripForward : ox::kTabTransitionStripBack;
  const bool bCapture = bAnimeBandeau() && bCaptureAvantTransition(nGenre, bandeau, ox::kTabPaintStrip, &premierAvant);
  m_nPremierVisible = nPremier;
  Redispose();
  if (!bCapture) return;
  // The new headers push the old ones out of the strip, the way the strip moves.
  ox::EnregAnimation enregistrement;
  enregistrement.nIndice = nGenre;
  enregistrement.nEffet = bSuivant ? ox::kTransitionPushLeft : ox::kTransitionPushRight;
  enregistrement.nDuree = int32_t(ox::kTransitionDefaultDuration);
  enregistrement.nCodeApres = ox::kTabPaintStrip;
  enregistrement.valeurApres = CValeur(m_nPremierVisible);
  JoueTransition(enregistrement);
}

std::vector<CChampOnglet::PlaceEntete> CChampOnglet::PlacesEntetes() {
  std::vector<PlaceEntete> places;
  if (!hGetHwnd()) return places;
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i) {
    RECT rect{};
    if (bGetRectOnglet(i, rect)) places.push_back(PlaceEntete{pclGetVoletListe(i), rect});
  }
  return places;
}

bool CChampOnglet::bGetRectOngletDessin(int32_t n, RECT& rect) {
  if (!m_glissement.bActif) return bGetRectOnglet(n, rect);
  CChampVolet* pclVolet = pclGetVoletListe(n);
  const auto cherche = [pclVolet](const std::vector<PlaceEntete>& places) -> const RECT* {
    for (const PlaceEntete& place : places)
      if (pclVolet && place.pclVolet == pclVolet) return &place.rect;
    return nullptr;
  };
  const RECT* pAvant = cherche(m_glissement.avant);
  if (m_glissement.apres.empty()) {
    // The change is under way: the headers stay where they stood; a new one has no place yet.
    if (!pAvant) return false;
    rect = *pAvant;
    return true;
  }
  // Each header from its old rectangle to its new one; a new header grows from its start; one that has gone has no
  // place.
  const RECT* pApres = cherche(m_glissement.apres);
  if (!pApres) return false;
  const double p = m_glissement.dProgression;
  const auto entre = [p](LONG a, LONG b) { return LONG(std::lround(double(a) + (double(b) - double(a)) * p)); };
  RECT depart = *pApres;
  if (pAvant)
    depart = *pAvant;
  else if (bHorizontal())
    depart.right = depart.left;
  else
    depart.bottom = depart.top;
  rect = RECT{entre(depart.left, pApres->left), entre(depart.top, pApres->top), entre(depart.right, pApres->right),
              entre(depart.bottom, pApres->bottom)};
  return true;
}

void CChampOnglet::PrepareGlissement() {
  m_glissement = GlissementEntetes{};
  if (!bAnimeBandeau()) return;
  m_glissement.avant = PlacesEntetes();
  m_glissement.bActif = !m_glissement.avant.empty();
}

void CChampOnglet::JoueGlissement() {
  if (!m_glissement.bActif) return;
  m_glissement.bActif = false;
  m_glissement.apres = PlacesEntetes();
  // Only headers that move, come or go make a glide; the rectangle that they all cover is animated.
  const std::vector<PlaceEntete>& avant = m_glissement.avant;
  const std::vector<PlaceEntete>& apres = m_glissement.apres;
  bool bBouge = avant.size() != apres.size();
  for (size_t i = 0; !bBouge && i < apres.size(); ++i)
    bBouge = avant[i].pclVolet != apres[i].pclVolet || !EqualRect(&avant[i].rect, &apres[i].rect);
  RECT zone{};
  for (const auto* pclPlaces : {&avant, &apres})
    for (const PlaceEntete& place : *pclPlaces) UnionRect(&zone, &zone, &place.rect);
  const RECT client{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  if (!bBouge || apres.empty() || !bAnimeBandeau() || !IntersectRect(&zone, &zone, &client)) {
    if (const HWND hWnd = hGetHwnd()) InvalidateRect(hWnd, nullptr, FALSE);
    m_glissement = GlissementEntetes{};
    return;
  }
  m_glissement.bActif = true;
  {
    const auto runner = ox::Reference<CMinuterieRappels>::Adopt(new CMinuterieRappels);
    runner->SetHote(new CHoteTransitionChamp(*this, true));
    runner->SetRect(zone);
    runner->SetDuree(uint32_t(ox::kTabStripLayoutDuration));
    runner->AjouteTransition(new CTransitionEntetes(*this, zone));
    runner->bJoue();
  }
  m_glissement = GlissementEntetes{};
}
