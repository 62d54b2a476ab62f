// What a move or a resize of a control leaves to repaint: its own window tree, the strips of its parent that it
// uncovered, its scroll bars. Everything joins an update list that runs once the whole layout pass has moved.
#include <algorithm>
#include <cmath>

#include "controls/base/control.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_type.h"
#include "controls/base/standard_control.h"
#include "draw/services/deferred_updates.h"

namespace {
// The horizontal extent that covers a mirrored child whole.
constexpr LONG kMirroredExtent = 4000;
constexpr uint32_t kRateMoveRepaintTransparent = 0x2;
constexpr UINT kRateMoveFlags = SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

bool bDroiteAGauche(HWND hWnd) { return hWnd && (GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0; }

RECT Decale(RECT rect, LONG dx, LONG dy) {
  OffsetRect(&rect, dx, dy);
  return rect;
}
}  // namespace

void CChamp::GetRectDansFenetre(HWND hFenetre, HWND hParent, const RECT& rect, RECT& sortie) {
  sortie = rect;
  MapWindowPoints(hParent, hFenetre, reinterpret_cast<POINT*>(&sortie), 2);
  // A mirrored window maps the corners swapped.
  if (sortie.left > sortie.right) std::swap(sortie.left, sortie.right);
}

void CChamp::RedessineArbre(CListeMajDifferee* pclListe, HWND hFenetre, const RECT& rect) {
  if (!pclListe || !hFenetre) return;
  pclListe->Ajoute(ox::kDeferRedrawWithFrame, hFenetre, rect);
  for (HWND hEnfant = GetWindow(hFenetre, GW_CHILD); hEnfant; hEnfant = GetWindow(hEnfant, GW_HWNDNEXT)) {
    RECT local{};
    GetRectDansFenetre(hEnfant, hFenetre, rect, local);
    if (bDroiteAGauche(hFenetre) || bDroiteAGauche(hEnfant)) {
      local.left = -kMirroredExtent;
      local.right = kMirroredExtent;
    }
    RedessineArbre(pclListe, hEnfant, local);
  }
}

void CChamp::NotifieDeplacement(int32_t dx, int32_t dy, CListeMajDifferee* pclListe, uint32_t /*nOptions*/) {
  HWND hWnd = hGetHwnd();
  if (!hWnd || !pclListe || (dx == 0 && dy == 0)) return;
  // TODO(usermodif): the end-user edit layer hides its handles first.
  const ox::ControlGeometry& g = m_geometrie;
  POINT cadre{};
  GetDecalageCadre(cadre);
  RECT interieur{-cadre.x, -cadre.y, g.nLargeur - cadre.x, g.nHauteur - cadre.y};
  if (bDroiteAGauche(hWnd)) {
    interieur.left = g.nLargeurClient - g.nLargeur + cadre.x;
    interieur.right = cadre.x + g.nLargeurClient;
  }
  RedessineArbre(pclListe, hWnd, interieur);

  // The strips of the parent that the move uncovered, from the old place.
  const RECT horizontale = dx > 0 ? RECT{0, 0, dx, g.nHauteur} : RECT{g.nLargeur + dx, 0, g.nLargeur, g.nHauteur};
  const RECT verticale = dy > 0 ? RECT{0, 0, g.nLargeur, dy} : RECT{0, g.nHauteur + dy, g.nLargeur, g.nHauteur};
  HWND hParent = GetParent(hWnd);
  // TODO(windows): a parent window whose painting follows its content also invalidates the control's
  // rectangle, extended by the vertical move.
  pclListe->Ajoute(ox::kDeferInvalidateWithChildren, hParent, Decale(horizontale, g.nX, g.nY));
  pclListe->Ajoute(ox::kDeferInvalidateWithChildren, hParent, Decale(verticale, g.nX, g.nY));
  // The strips are invalidated with the child windows over them, so those are redrawn too.
}

void CChamp::CalculeZonesTaille(int32_t dw, int32_t dh, RECT& bas, RECT& droite) {
  const ox::ControlGeometry& g = m_geometrie;
  const int32_t nAncienneLargeur = g.nLargeurClient - dw;
  const int32_t nAncienneHauteur = g.nHauteurClient - dh;
  bas = RECT{0, std::min(nAncienneHauteur, g.nHauteurClient), g.nLargeurClient, g.nHauteurClient};
  droite = RECT{std::min(nAncienneLargeur, g.nLargeurClient), 0, g.nLargeurClient, g.nHauteurClient};
}

void CChamp::NotifieRedimensionnement(int32_t dw, int32_t dh, CListeMajDifferee* pclListe) {
  HWND hWnd = hGetHwnd();
  // A control that paints through another object leaves its repaint to that object.
  if (!pclListe || bPeintParDelegue()) return;
  ox::ControlGeometry& g = m_geometrie;
  const int32_t nAncienneLargeurClient = g.nLargeurClient;
  const int32_t nAncienneHauteurClient = g.nHauteurClient;
  const int32_t nAncienneLargeur = g.nLargeur;
  const int32_t nAncienneHauteur = g.nHauteur;
  RECT nouveau{0, 0, g.nLargeur + dw, g.nHauteur + dh};
  RECT contenu = nouveau;
  AjusteRectCadre(contenu);
  g.nLargeurClient = contenu.right - contenu.left;
  g.nHauteurClient = contenu.bottom - contenu.top;
  g.nLargeur = nouveau.right;
  g.nHauteur = nouveau.bottom;

  const bool bSuspendu = bEstSuspendu();
  SetSuspendu(true);
  CadreModifie(g.nLargeurClient - nAncienneLargeurClient, g.nHauteurClient - nAncienneHauteurClient);
  SetSuspendu(bSuspendu);

  MajBarresApresTaille(dw, dh, nAncienneLargeurClient, nAncienneHauteurClient, g.nLargeurClient, g.nHauteurClient,
                       pclListe);
  if (!hWnd) return;
  RECT bas{}, droite{};
  CalculeZonesTaille(g.nLargeurClient - nAncienneLargeurClient, g.nHauteurClient - nAncienneHauteurClient, bas, droite);
  POINT cadre{};
  GetDecalageCadre(cadre);
  if (dh != 0) RedessineArbre(pclListe, hWnd, Decale(bas, cadre.x, cadre.y));
  if (dw != 0) RedessineArbre(pclListe, hWnd, Decale(droite, cadre.x, cadre.y));

  // What the control no longer covers of its parent.
  HWND hParent = GetParent(hWnd);
  if (dh < 0)
    pclListe->Ajoute(ox::kDeferInvalidateWithChildren, hParent,
                     RECT{g.nX, g.nY + g.nHauteur, g.nX + nAncienneLargeur, g.nY + nAncienneHauteur});
  if (dw < 0)
    pclListe->Ajoute(ox::kDeferInvalidateWithChildren, hParent,
                     RECT{g.nX + g.nLargeur, g.nY, g.nX + nAncienneLargeur, g.nY + nAncienneHauteur});
  // TODO(windows): an area of the control that the window paints itself is invalidated.
}

void CChamp::MajBarresApresTaille(int32_t /*dw*/, int32_t /*dh*/, int32_t nAncienneLargeurClient,
                                  int32_t nAncienneHauteurClient, int32_t nLargeurClient, int32_t nHauteurClient,
                                  CListeMajDifferee* pclListe) {
  HWND hWnd = hGetHwnd();
  if (!pclListe || !hWnd) return;
  const bool bHorizontaleAvant = bBesoinBarreHorizontale(nAncienneLargeurClient);
  const bool bHorizontale = bBesoinBarreHorizontale(nLargeurClient);
  const bool bVerticaleAvant = bBesoinBarreVerticale(nAncienneHauteurClient);
  const bool bVerticale = bBesoinBarreVerticale(nHauteurClient);
  bool bVerticaleChange = bVerticaleAvant != bVerticale;
  // In a mirrored window the vertical bar moves with the horizontal one.
  if (bDroiteAGauche(hWnd) && pclGetBarreDefilement(ox::kScrollBarHorizontal)) bVerticaleChange = true;
  const bool bHorizontaleChange = bHorizontaleAvant != bHorizontale;
  if (bVerticaleChange || bHorizontaleChange) pclListe->AjouteAction4(0, hWnd);
  if (bVerticale || bVerticaleChange) {
    RECT rect{};
    GetRectBarreVerticale(rect);
    pclListe->Ajoute(ox::kDeferRedrawWithFrame, hWnd, rect);
  }
  if (bHorizontale || bHorizontaleChange) {
    RECT rect{};
    GetRectBarreHorizontale(rect);
    pclListe->Ajoute(ox::kDeferRedrawWithFrame, hWnd, rect);
  }
}

void CChamp::DecaleReference(const RECT& ancien, const RECT& nouveau) {
  const int32_t nDrapeaux = nGetAncrage();
  ox::ControlGeometry& g = m_geometrie;
  const LONG dGauche = nouveau.left - ancien.left;
  const LONG dHaut = nouveau.top - ancien.top;
  if (nDrapeaux & ox::kAnchorLeft) g.ptReferenceHautGauche.x += dGauche;
  if (nDrapeaux & ox::kAnchorTop) g.ptReferenceHautGauche.y += dHaut;
  if (nDrapeaux & ox::kAnchorWidth)
    g.nLargeurReference += (nouveau.right - nouveau.left) - (ancien.right - ancien.left) - dGauche;
  if (nDrapeaux & ox::kAnchorHeight)
    g.nHauteurReference += (nouveau.bottom - nouveau.top) - (ancien.bottom - ancien.top) - dHaut;
}

void CChamp::FixeReference(uint32_t nOptions) {
  SetReferencePosition(m_geometrie.nX, m_geometrie.nY, nOptions);
  SetReferenceTaille(m_geometrie.nLargeur, m_geometrie.nHauteur, nOptions);
}

bool CChamp::bATauxVerticaux() {
  const ox::Anchoring* pclAncrage = pclGetAncrage();
  return pclAncrage && (pclAncrage->nTauxDeplacementVertical != 0 || pclAncrage->nTauxHauteurVertical != 0);
}

void CChamp::DeplaceAvecTaux(int32_t dx, int32_t dy, uint32_t nOptions) {
  ox::ControlGeometry& g = m_geometrie;
  int32_t nDeplacement = dy;
  int32_t nTaille = 0;
  if (bATauxVerticaux()) {
    ox::Anchoring& ancrage = *pclGetAncrage();
    // The fractions lost to whole pixels are kept for the next move, so that small moves add up.
    const double m = (ox::kFullRate - ancrage.nTauxDeplacementVertical) * static_cast<double>(dy) / ox::kFullRate +
                     ancrage.rResteDeplacement;
    nDeplacement = static_cast<int32_t>(std::floor(m + 0.5));
    ancrage.rResteDeplacement = m - nDeplacement;
    const double z = ancrage.nTauxHauteurVertical * static_cast<double>(dy) / ox::kFullRate + ancrage.rResteTaille;
    nTaille = std::min(static_cast<int32_t>(std::floor(z + 0.5)), g.nHauteur);
    ancrage.rResteTaille = z - nTaille;
  }
  g.ptReferenceHautGauche.x -= dx;
  g.ptReferenceHautGauche.y -= nDeplacement;
  g.nX -= dx;
  g.nY -= nDeplacement;
  if (nTaille != 0) {
    SetReferenceTaille(g.nLargeurReference, g.nHauteurReference - nTaille, ox::kKeepFirst);
    g.nHauteur -= nTaille;
  }
  if (HWND hWnd = hGetHwnd()) {
    UINT nDrapeaux = kRateMoveFlags;
    if (nTaille != 0) nDrapeaux &= ~SWP_NOSIZE;
    if (g.nY != 0) nDrapeaux &= ~SWP_NOREDRAW;
    SetWindowPos(hWnd, nullptr, g.nX, g.nY, g.nLargeur, g.nHauteur, nDrapeaux);
    if (nTaille != 0) {
      InvalideFenetre(nullptr, 0);
      if (nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::Html))
        RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
    }
  }
  // A control that shows what lies under it repaints at its new place.
  if (nOptions & kRateMoveRepaintTransparent) {
    if (bFondTransparent()) {
      InvalideTout(1, 0u);
    } else if (bTranslucide()) {
      InvalideFenetre(nullptr, 0);
    }
  }
}

void CChamp::DeplacePourDefilement(int32_t dx, int32_t dy, bool /*bHtmlVisible*/) {
  ox::ControlGeometry& g = m_geometrie;
  g.ptReferenceHautGauche.x -= dx;
  g.ptReferenceHautGauche.y -= dy;
  g.ptReferenceBasDroite.x -= dx;
  g.ptReferenceBasDroite.y -= dy;
  DeplaceFenetreControle(g.nX - dx, g.nY - dy);
}

void CChamp::RafraichitCadre() {
  if (const HWND hWnd = hGetHwnd())
    SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
