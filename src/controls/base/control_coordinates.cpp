// Where a control is: its frame offsets, the conversions of points and rectangles between its client area, its
// outer rectangle, its parent, its window and the screen (mirrored for right-to-left windows), and the handlers
// that keep its fields in step with its native window's moves, sizes and non-client computation.
#include <algorithm>

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_type.h"
#include "core/system/owned_handle.h"
#include "draw/elements/style_element.h"

namespace {
// SetWindowPos flags of a size change: no move, no Z-order, no activation, no owner Z-order.
constexpr UINT kSizeOnlyFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
// Of a move of a control whose painting is redirected: no size, no Z-order, no redraw, no activation.
constexpr UINT kQuietMoveFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

// While the library moves or sizes the window itself, its own handlers do not correct the move.
class MovingItself {
 public:
  explicit MovingItself(ox::ControlGeometry& g) : m_g(g), m_avant(g.nDrapeauxPlacement) {
    g.nDrapeauxPlacement |= ox::kMovingItself;
  }
  ~MovingItself() {
    m_g.nDrapeauxPlacement = (m_g.nDrapeauxPlacement & ~ox::kMovingItself) | (m_avant & ox::kMovingItself);
  }

 private:
  ox::ControlGeometry& m_g;
  uint8_t m_avant;
};

// Moves a rectangle by an origin (sens 1) or back (sens -1); in a right-to-left window the horizontal axis runs
// from the origin leftwards, so the rectangle is mirrored about it and keeps its width.
void DecaleRect(RECT& rc, POINT origine, bool bMiroir, int32_t sens) {
  if (bMiroir) {
    const LONG largeur = rc.right - rc.left;
    rc.left = origine.x - rc.right;
    rc.right = rc.left + largeur;
    OffsetRect(&rc, 0, sens * origine.y);
    return;
  }
  OffsetRect(&rc, sens * origine.x, sens * origine.y);
}

}  // namespace

bool CChamp::bFenetreDroiteAGauche(HWND hWnd) {
  return hWnd && (GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

bool CChamp::bEstDroiteAGauche() { return bFenetreDroiteAGauche(hGetHwnd()); }

// The frame.

void CChamp::GetDecalageCadre(POINT& decalage) {
  const ox::ControlGeometry& g = m_geometrie;
  decalage.x = bEstDroiteAGauche() ? g.nLargeur - g.nCadreX - g.nLargeurClient : g.nCadreX;
  decalage.y = g.nCadreY;
}

void CChamp::AjouteDecalageCadre(RECT& rc) {
  POINT d{};
  GetDecalageCadre(d);
  OffsetRect(&rc, d.x, d.y);
}

void CChamp::AjouteDecalageCadrePoint(POINT& point) {
  POINT d{};
  GetDecalageCadre(d);
  point.x += d.x;
  point.y += d.y;
}

void CChamp::RetireDecalageCadre(POINT& point) {
  POINT d{};
  GetDecalageCadre(d);
  point.x -= d.x;
  point.y -= d.y;
}

void CChamp::RetireDecalageCadreRect(RECT& rc) {
  POINT d{};
  GetDecalageCadre(d);
  OffsetRect(&rc, -d.x, -d.y);
}

void CChamp::GetRectangleInterieur(RECT& rc) {
  POINT d{};
  GetDecalageCadre(d);
  rc = RECT{-d.x, -d.y, m_geometrie.nLargeur - d.x, m_geometrie.nHauteur - d.y};
}

void CChamp::GetRectangleClient0(RECT& rc) { rc = RECT{0, 0, m_geometrie.nLargeurClient, m_geometrie.nHauteurClient}; }

void CChamp::GetTailleClient(SIZE& taille) {
  if (const HWND hWnd = hGetHwnd()) {
    RECT rc{};
    GetClientRect(hWnd, &rc);
    taille = SIZE{rc.right - rc.left, rc.bottom - rc.top};
    return;
  }
  taille = SIZE{m_geometrie.nLargeurClient, m_geometrie.nHauteurClient};
}

bool CChamp::bPointDansControle(int32_t x, int32_t y) {
  RECT rc{};
  GetRectangleInterieur(rc);
  return PtInRect(&rc, POINT{x, y}) != FALSE;
}

void CChamp::GetEpaisseurCadre(int32_t& nHorizontale, int32_t& nVerticale) {
  RECT rc{0, 0, m_geometrie.nLargeur, m_geometrie.nHauteur};
  AjusteRectCadre(rc);
  nHorizontale = m_geometrie.nLargeur - (rc.right - rc.left);
  nVerticale = m_geometrie.nHauteur - (rc.bottom - rc.top);
}

void CChamp::AjusteRectCadre(RECT& rc) {
  if (bEstDeType(this, ox::ControlType::Label) || !m_pclStyle) return;
  RECT contenu{};
  m_pclStyle->cadre().GetRectInterieur(rc, &contenu);
  if (bEstDroiteAGauche()) {
    // The frame measured its margins left to right: mirror them in the rectangle.
    const LONG gauche = contenu.left - rc.left;
    const LONG droite = rc.right - contenu.right;
    contenu.left = rc.left + droite;
    contenu.right = rc.right - gauche;
  }
  // Never enlarged.
  rc.left = std::max(rc.left, contenu.left);
  rc.top = std::max(rc.top, contenu.top);
  rc.right = std::max(rc.left, std::min(rc.right, contenu.right));
  rc.bottom = std::max(rc.top, std::min(rc.bottom, contenu.bottom));
  RetireBandesCadre(rc);
}

void CChamp::AgranditPourCadre(RECT& rc) {
  RECT contenu = rc;
  AjusteRectCadre(contenu);
  // The frame's margins must leave a content of at least nothing.
  const LONG margeLargeur = (rc.right - rc.left) - (contenu.right - contenu.left);
  const LONG margeHauteur = (rc.bottom - rc.top) - (contenu.bottom - contenu.top);
  if (rc.right - rc.left < margeLargeur) rc.right = rc.left + margeLargeur;
  if (rc.bottom - rc.top < margeHauteur) rc.bottom = rc.top + margeHauteur;
}

void CChamp::CalculeTailleClient() {
  if (hGetHwnd()) {
    DemandeRedessin();
    return;
  }
  int32_t nHorizontale = 0, nVerticale = 0;
  GetEpaisseurCadre(nHorizontale, nVerticale);
  m_geometrie.nLargeurClient = m_geometrie.nLargeur - nHorizontale;
  m_geometrie.nHauteurClient = m_geometrie.nHauteur - nVerticale;
}

// The control and its parent.

void CChamp::AjouteOrigineClient(POINT& point) {
  POINT d{};
  GetDecalageCadre(d);
  point.x += m_geometrie.nX + d.x;
  point.y += m_geometrie.nY + d.y;
}

void CChamp::RetireOrigineClient(POINT& point) {
  point.x -= m_geometrie.nX + m_geometrie.nCadreX;
  point.y -= m_geometrie.nY + m_geometrie.nCadreY;
}

HWND CChamp::hGetFenetreParente() {
  // A control in a caret-and-selection element lives under the element's host control, whatever its own window.
  CObjet* pclElement = nullptr;
  if (bDansElementSelection(0, pclElement) && pclElement) {
    CChamp* pclHote = ox::pclHoteElementSelection(*pclElement);
    if (pclHote && pclHote != this) return pclHote->hGetHwnd();
  }
  HWND hWnd = hGetHwnd();
  if (!hWnd || (GetWindowLongW(hWnd, GWL_STYLE) & WS_POPUP)) return nullptr;
  return GetParent(hWnd);
}

HWND CChamp::hGetHwndHote() {
  if (m_hierarchie.pclConteneur)
    if (HWND hHote = m_hierarchie.pclConteneur->Proprietaire().hGetHwndProprietaire()) return hHote;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  return pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
}

void CChamp::EcranVersClientParent(POINT& point) {
  HWND hWnd = hGetHwnd();
  HWND hParent = hWnd ? GetParent(hWnd) : nullptr;
  const POINT ecran = point;
  if (hParent) ScreenToClient(hParent, &point);
  point.x -= m_geometrie.nX;
  point.y -= m_geometrie.nY;
  if (hParent && bFenetreDroiteAGauche(hParent) != bFenetreDroiteAGauche(hWnd)) {
    POINT propre = ecran;
    ScreenToClient(hWnd, &propre);
    point.x = propre.x + m_geometrie.nCadreX;
  }
}

void CChamp::EcranVersClientParentPoint(POINT& point) {
  if (HWND hParent = hGetFenetreParente()) ScreenToClient(hParent, &point);
}

void CChamp::MemoriseOrigineFenetre() {
  HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  RECT rc{};
  GetWindowRect(hWnd, &rc);
  POINT coin{rc.left, rc.top};
  HWND hParent = hGetFenetreParente();
  // A mirrored parent counts from its right edge: the window's origin is its right corner there.
  if (bFenetreDroiteAGauche(hParent) && !bEstDeType(this, ox::ControlType::Window)) coin.x = rc.right;
  EcranVersClientParentPoint(coin);
  m_geometrie.nX = coin.x;
  m_geometrie.nY = coin.y;
}

void CChamp::MemoriseTailleFenetre() {
  HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  RECT rc{};
  GetWindowRect(hWnd, &rc);
  m_geometrie.nLargeur = rc.right - rc.left;
  m_geometrie.nHauteur = rc.bottom - rc.top;
}

// The control and the screen.

void CChamp::ClientVersEcran(POINT& point) {
  if (HWND hWnd = hGetHwnd()) ClientToScreen(hWnd, &point);
}

void CChamp::RectClientVersEcran(RECT& rc) {
  POINT origine{0, 0};
  ClientVersEcran(origine);
  DecaleRect(rc, origine, bEstDroiteAGauche(), 1);
}

void CChamp::RectEcranVersClient(RECT& rc) {
  POINT origine{0, 0};
  ClientVersEcran(origine);
  DecaleRect(rc, origine, bEstDroiteAGauche(), -1);
}

void CChamp::EcranVersClientPoint(POINT& point) {
  EcranVersClient(point);
  AjouteDecalageCadrePoint(point);
}

void CChamp::GetRectangleFenetre(RECT& rc, int32_t nMode) {
  GetRectangleInterieur(rc);
  GetOrigineDansFenetre(rc, nMode);
}

void CChamp::GetRectangleClient(RECT& rc, bool bInterieur) {
  if (bInterieur) {
    GetRectangleInterieur(rc);
  } else {
    GetRectangleClient0(rc);
  }
  HWND hWnd = hGetHwnd();
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (hWnd && pclFenetre && pclFenetre->hGetHwnd())
    MapWindowPoints(hWnd, pclFenetre->hGetHwnd(), reinterpret_cast<POINT*>(&rc), 2);
}

// Placement of the native window.

void CChamp::SetTailleFenetre(int32_t nLargeur, int32_t nHauteur) {
  ox::ControlGeometry& g = m_geometrie;
  const SIZE ancienne{g.nLargeur, g.nHauteur};
  const ox::ScopeExit signale([&] { SignaleTailleAuConteneur(ancienne); });
  g.nLargeur = std::max(nLargeur, 0);
  g.nHauteur = std::max(nHauteur, 0);
  HWND hWnd = hGetHwnd();
  if (!hWnd || bDansHoteFenetreInterne()) return;
  // TODO(draw): the control's frame object adds its extra width and height, once frames keep an extent outside
  // the window.
  RECT actuel{};
  GetWindowRect(hWnd, &actuel);
  if (actuel.right - actuel.left == g.nLargeur && actuel.bottom - actuel.top == g.nHauteur) return;
  UINT nDrapeaux = kSizeOnlyFlags;
  if (bEstSuspendu()) nDrapeaux |= SWP_NOREDRAW;
  const MovingItself moving(g);
  SetWindowPos(hWnd, nullptr, 0, 0, g.nLargeur, g.nHauteur, nDrapeaux);
}

void CChamp::DeplaceFenetreControle(int32_t x, int32_t y) {
  ox::ControlGeometry& g = m_geometrie;
  g.nX = x;
  g.nY = y;
  HWND hWnd = hGetHwnd();
  // While its move is deferred, the control records its new place and its window stays where it is.
  if (!hWnd || (g.nDrapeauxPlacement & ox::kMoveDeferred)) return;
  // A scrolling container places its children by its scroll offset.
  POINT decalage{};
  GetDecalageParent(decalage);
  const POINT point{x + decalage.x, y + decalage.y};
  CChamp* pclFenetre = pclGetChampFenetreMere();
  const bool bRedirige = bEstSuspendu() || (pclFenetre && pclFenetre != this && pclFenetre->bEstSuspendu());
  const MovingItself moving(g);
  if (!bRedirige) {
    MoveWindow(hWnd, point.x, point.y, g.nLargeur, g.nHauteur, TRUE);
  } else {
    SetWindowPos(hWnd, nullptr, point.x, point.y, 0, 0, kQuietMoveFlags);
  }
}

void CChamp::TailleChangee(int32_t nLargeur, int32_t nHauteur) {
  HWND hWnd = hGetHwnd();
  if (hWnd && IsIconic(hWnd)) return;
  if (!(m_geometrie.nDrapeauxPlacement & ox::kPlacedByContainer)) MemoriseTailleFenetre();
  SetTailleClient(nLargeur, nHauteur);
}

// Handlers.

LRESULT CChamp::nTraiteTaille(WPARAM wParam, LPARAM lParam) {
  TailleChangee(static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)));
  const bool bComboSousChamp = bEstDeType(this, ox::ControlType::ComboBox) && bEstSousChamp();
  if (bComboSousChamp || bEstDeType(this, ox::ControlType::ListBoxVariant) ||
      bEstDeType(this, ox::ControlType::Spreadsheet) || bEstDeType(this, ox::ControlType::HierarchicalTable))
    return 0;
  return ProcDefaut(hGetHwnd(), WM_SIZE, wParam, lParam);
}

bool CChamp::bTraitePositionEnCours() { return false; }

LRESULT CChamp::nTraitePositionEnCours(WPARAM wParam, LPARAM lParam) {
  if (m_geometrie.nDrapeauxPlacement & ox::kPlacedByContainer) return 0;
  auto* pPosition = reinterpret_cast<WINDOWPOS*>(lParam);
  if (pPosition && !(pPosition->flags & SWP_NOSIZE)) {
    RECT rc{pPosition->x, pPosition->y, pPosition->x + pPosition->cx, pPosition->y + pPosition->cy};
    AgranditPourCadre(rc);
    if (!(m_geometrie.nDrapeauxPlacement & ox::kMovingItself)) LimiteRectangle(rc);
    pPosition->x = rc.left;
    pPosition->y = rc.top;
    pPosition->cx = rc.right - rc.left;
    pPosition->cy = rc.bottom - rc.top;
    if (bTraitePositionEnCours()) return 0;
  }
  return ProcDefaut(hGetHwnd(), WM_WINDOWPOSCHANGING, wParam, lParam);
}

LRESULT CChamp::nTraitePositionChangee(WPARAM wParam, LPARAM lParam) {
  ox::ControlGeometry& g = m_geometrie;
  if ((g.nDrapeauxPlacement & ox::kPlacedByContainer) || pclGetCellule()) return 0;
  const auto* pPosition = reinterpret_cast<const WINDOWPOS*>(lParam);
  if (pPosition && !(pPosition->flags & SWP_NOMOVE)) MemoriseOrigineFenetre();
  MemoriseTailleFenetre();
  // A forward that comes back through a nested call reaches the original procedure once.
  if (!(g.nDrapeauxPlacement & ox::kForwardingPosChanged) || bEstDeType(this, ox::ControlType::Window)) {
    g.nDrapeauxPlacement |= ox::kForwardingPosChanged;
    const LRESULT lResultat = ProcDefaut(hGetHwnd(), WM_WINDOWPOSCHANGED, wParam, lParam);
    g.nDrapeauxPlacement &= ~ox::kForwardingPosChanged;
    return lResultat;
  }
  return 0;
}

void CChamp::CalculeRectsValides(const RECT& ancienClient, const RECT& nouveauClient, RECT& destination, RECT& source) {
  // The top-left part that both client areas share keeps its pixels.
  const LONG largeur = std::min(ancienClient.right - ancienClient.left, nouveauClient.right - nouveauClient.left);
  const LONG hauteur = std::min(ancienClient.bottom - ancienClient.top, nouveauClient.bottom - nouveauClient.top);
  destination = RECT{nouveauClient.left, nouveauClient.top, nouveauClient.left + std::max(largeur, 0L),
                     nouveauClient.top + std::max(hauteur, 0L)};
  source = RECT{ancienClient.left, ancienClient.top, ancienClient.left + std::max(largeur, 0L),
                ancienClient.top + std::max(hauteur, 0L)};
}

LRESULT CChamp::nCalculeZoneNonClient(WPARAM wParam, LPARAM lParam) {
  ox::ControlGeometry& g = m_geometrie;
  const bool bValides = wParam != 0;
  auto* pParametres = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
  RECT* pPremier = bValides ? &pParametres->rgrc[0] : reinterpret_cast<RECT*>(lParam);
  if (!pPremier) return 0;
  const RECT ancienneFenetre = bValides ? pParametres->rgrc[1] : RECT{};
  const RECT ancienClient = bValides ? pParametres->rgrc[2] : RECT{};
  if (bValides && pParametres->lppos && !(pParametres->lppos->flags & SWP_NOMOVE)) {
    g.nX = pPremier->left;
    g.nY = pPremier->top;
  }
  const bool bSePlace = !(g.nDrapeauxPlacement & ox::kPlacedByContainer);
  if (bSePlace) {
    g.nLargeur = pPremier->right - pPremier->left;
    g.nHauteur = pPremier->bottom - pPremier->top;
  }
  // TODO(draw): the control's frame object adjusts the outer rectangle first, once frames keep an extent outside
  // the window.
  const RECT exterieur = *pPremier;
  RECT client = exterieur;
  AjusteRectCadre(client);
  g.nCadreX = client.left - exterieur.left;
  g.nCadreY = client.top - exterieur.top;
  if (!bValides) {
    *pPremier = client;
    return 0;
  }
  if (bSePlace) SetTailleClient(client.right - client.left, client.bottom - client.top);
  const bool bBarreVerticale = bBarreVerticaleNecessaire();
  g.nDrapeauxPlacement = bBarreVerticale ? (g.nDrapeauxPlacement | ox::kVerticalBarAtNcCalc)
                                         : (g.nDrapeauxPlacement & ~ox::kVerticalBarAtNcCalc);
  RECT destination{}, source{};
  CalculeRectsValides(ancienClient, client, destination, source);
  const bool bMemesTailles = (destination.right - destination.left) == (client.right - client.left) &&
                             (destination.bottom - destination.top) == (client.bottom - client.top);
  if (bEstDroiteAGauche() && bMemesTailles) {
    *pPremier = client;
    return 0;
  }
  (void)ancienneFenetre;
  pParametres->rgrc[0] = client;
  pParametres->rgrc[1] = destination;
  pParametres->rgrc[2] = source;
  return WVR_VALIDRECTS;
}

// Conversions through the holding window.

void CChamp::GetDecalageParent(POINT& decalage) { decalage = POINT{}; }

void CChamp::RetireOrigineDessin(POINT& point) {
  POINT d{};
  GetDecalageParent(d);
  point.x -= d.x;
  point.y -= d.y;
}

void CChamp::AjouteOrigineDessin(RECT& rc) {
  POINT d{};
  GetDecalageParent(d);
  OffsetRect(&rc, d.x, d.y);
}

bool CChamp::bOrigineParCellule(int32_t nMode, POINT& origine) {
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  if (nMode == kOrigineSansCellule || !pclFenetre || pclFenetre == this || !pclGetCellule()) return false;
  // A cell places the control without a native window of its own where it is: its origin comes from its stored
  // position in the window, which the cell may shift, and not from the window system.
  const ox::ControlGeometry& g = m_geometrie;
  origine = POINT{g.nX + g.nCadreX, g.nY + g.nCadreY};
  if (bEstDroiteAGauche()) origine.x = g.nX + g.nLargeur + g.nCadreX;
  AjusteOrigineCellule(origine);
  pclFenetre->ClientVersEcran(origine);
  return true;
}

void CChamp::GetOrigineDansFenetre(RECT& rc, int32_t nMode) {
  POINT origine{};
  if (!bOrigineParCellule(nMode, origine)) {
    RectClientVersEcran(rc);
    return;
  }
  DecaleRect(rc, origine, m_hierarchie.pclFenetreMere->bEstDroiteAGauche(), 1);
}

void CChamp::RectFenetreVersChamp(RECT& rc) {
  POINT origine{};
  if (!bOrigineParCellule(0, origine)) {
    RectEcranVersClient(rc);
    return;
  }
  DecaleRect(rc, origine, m_hierarchie.pclFenetreMere->bEstDroiteAGauche(), -1);
}

void CChamp::GetRectangleClientFenetre(RECT& rc) {
  GetRectangleClient0(rc);
  GetOrigineDansFenetre(rc, 0);
}

void CChamp::GetRectangleInterieurFenetre(RECT& rc) {
  GetRectangleInterieur(rc);
  HWND hWnd = hGetHwnd();
  CChamp* pclFenetre = pclGetChampFenetreMere();
  HWND hFenetre = pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  if (hWnd && hFenetre) MapWindowPoints(hWnd, hFenetre, reinterpret_cast<POINT*>(&rc), 2);
}

void CChamp::GetRectangleTexte(RECT& rc, uint32_t /*nDrapeaux*/) {
  rc = RECT{0, 0, m_geometrie.nLargeurClient, m_geometrie.nHauteurClient};
}

void CChamp::GetRectangleContenu(RECT& rc) {
  int32_t nLargeur = m_geometrie.nLargeur;
  int32_t nHauteur = m_geometrie.nHauteur;
  if (!hGetHwnd()) {
    nLargeur = nDpiDepuis96(m_geometrie.nLargeur96);
    nHauteur = nDpiDepuis96(m_geometrie.nHauteur96);
  }
  rc = RECT{0, 0, nLargeur, nHauteur};
  AjusteRectCadre(rc);
}

void CChamp::GetRectDessin(RECT& rc) {
  if (hGetHwnd() && m_geometrie.nLargeurClient != 0) {
    GetRectangleClient0(rc);
    return;
  }
  GetRectangleContenu(rc);
  OffsetRect(&rc, -rc.left, -rc.top);
}

void CChamp::ClientFenetreVersClient(POINT& point) {
  HWND hWnd = hGetHwnd();
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!hWnd || !pclFenetre || !pclFenetre->hGetHwnd()) return;
  ClientToScreen(hWnd, &point);
  ScreenToClient(pclFenetre->hGetHwnd(), &point);
}

void CChamp::DecaleSiParentDroiteAGauche(RECT& rc) {
  HWND hWnd = hGetHwnd();
  CChamp* pclFenetre = pclGetChampFenetreMere();
  HWND hFenetre = pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  if (!hWnd || !hFenetre) return;
  // The origin of a mirrored parent is at the control's right edge.
  POINT origine{bFenetreDroiteAGauche(hFenetre) ? m_geometrie.nLargeur : 0, 0};
  MapWindowPoints(hWnd, hFenetre, &origine, 1);
  OffsetRect(&rc, origine.x, origine.y);
}

void CChamp::RectFenetreVersClient(RECT& rc) {
  HWND hWnd = hGetHwnd();
  CChamp* pclFenetre = pclGetChampFenetreMere();
  HWND hFenetre = pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  if (hWnd && hFenetre) MapWindowPoints(hFenetre, hWnd, reinterpret_cast<POINT*>(&rc), 2);
}

void CChamp::PointParentVersClient(POINT& point) {
  HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  if (HWND hParent = GetParent(hWnd)) ClientToScreen(hParent, &point);
  EcranVersClient(point);
}

void CChamp::PlaceFenetre(int32_t x, int32_t y) { DeplaceFenetreControle(x, y); }

void CChamp::Deplace(int32_t x, int32_t y, int32_t nMode) {
  constexpr int32_t kModePlacesItself = 1;
  if (nMode == kModePlacesItself) {
    PlaceFenetre(x, y);
    return;
  }
  DeplaceFenetreControle(x, y);
}

LPARAM nEcranVersClientLParam(CChamp& champ, LPARAM lParam) {
  POINT point{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
  champ.EcranVersClient(point);
  return MAKELPARAM(static_cast<int16_t>(point.x), static_cast<int16_t>(point.y));
}
