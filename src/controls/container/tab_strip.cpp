// The tab's strip: the lengths and rows of its headers, and the strip and page rectangles.
#include <wchar.h>

#include <algorithm>
#include <optional>

#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_images.h"
#include "controls/container/tab.h"
#include "controls/container/tab_pane.h"
#include "controls/container/tab_style.h"
#include "controls/simple/button/button.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/button_element.h"
#include "draw/images/image_parameters.h"
#include "draw/images/theme_loader.h"
#include "ox220obj/painter.h"
#include "ox220obj/painter_image.h"

namespace {
// The pane frame's thickness around the page (the system's raised edge, in pixels), and how far the headers stand in
// from the strip's outer edge and start at 96 dpi.
constexpr int32_t kEpaisseurCadrePage = 2;
constexpr int32_t kChevauchement = 2;
}  // namespace

// ---- Measures

int32_t CChampOnglet::nGenreBandeau() const {
  // The scrolling kind can come out for a horizontal strip alone: a vertical one falls back to
  // rows here. Code that tests for `kStripScrolling` may therefore measure along x, and callers
  // must ask this method rather than read `m_nModeBandeau`.
  if (m_bModeDynamique) return bHorizontal() ? ox::kStripScrolling : ox::kStripRows;
  if (m_nModeBandeau == ox::kStripScrolling && !bHorizontal()) return ox::kStripRows;
  return m_nModeBandeau;
}

int32_t CChampOnglet::nHauteurOnglet() {
  // A strip of kind none has headers of height 0, so the thickness worked out from this height is
  // 0 too and the page gets that room.
  return nGenreBandeau() == ox::kStripNone ? 0 : nDpiDepuis96(m_nHauteurOnglet96);
}

bool CChampOnglet::bAspectPlat() {
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  return pclStyle && pclStyle->cadreVolet.nGenre == ox::kTabPaneFrameFlat;
}

int32_t CChampOnglet::nEspacementBandeau() {
  // The gap between strip and page disappears in the flat look alone; a strip image brings it
  // back. The strip and page rectangles both add this value to the thickness, which keeps them
  // edge to edge.
  if (m_sImageBandeau.bVide() && bAspectPlat()) return 0;
  return nDpiDepuis96(ox::kStripSpacing);
}

int32_t CChampOnglet::nChevauchement() { return bAspectPlat() ? 0 : nDpiDepuis96(kChevauchement); }

int32_t CChampOnglet::nMargeOnglet() { return nDpiDepuis96(m_nMargeOnglet96); }

int32_t CChampOnglet::nMargeOngletFermeture(int32_t n) {
  // A dynamic pane's header keeps room for its close cross and the gap after it.
  CVoletOnglet* pclVolet = pclGetVoletDynamique(n);
  // 0 for a pane that is not dynamic or cannot be closed, so the sum in `nMesureOnglet` needs no
  // test of its own.
  if (!pclVolet || !pclVolet->bFermable()) return 0;
  return TailleBoutonFermeture().cx + nDpiDepuis96(ox::kCloseCrossGap);
}

int32_t CChampOnglet::nLongueurBandeau() {
  int32_t nLongueur = 0;
  if (bHorizontal()) {
    // Before the window exists there is no client size to read, so the designed size at 96 dpi is
    // scaled instead.
    nLongueur = hGetHwnd() ? Geometrie().nLargeurClient : nDpiDepuis96(Geometrie().nLargeur96);
    if (nGenreBandeau() == ox::kStripScrolling) {
      const int32_t nFleche =
          std::min(nHauteurOnglet() - nDpiDepuis96(2 * ox::kArrowInset), nDpiDepuis96(ox::kArrowSideMaximum));
      // Both arrows lose their room whether or not they are active, so the length does not change
      // as the strip scrolls. `nFleche` can be negative for very low headers, hence the floor at
      // 0.
      nLongueur -= 2 * std::max(nFleche, 0) + nDpiDepuis96(ox::kArrowReserve);
    }
  } else {
    nLongueur = hGetHwnd() ? Geometrie().nHauteurClient : nDpiDepuis96(Geometrie().nHauteur96);
  }
  // The result is a length, not a coordinate: the indent at the start is already taken off, and
  // callers that need a position add `m_nRetrait96` back.
  nLongueur -= nEspacementBandeau() + nDpiDepuis96(m_nRetrait96);
  return std::max(nLongueur, 0);
}

HFONT CChampOnglet::hPoliceBandeau(bool bSelection) {
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  if (!pclStyle) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  // The selected style may have a wider font, so the current header is measured with it; a change
  // of pane can thus change lengths and calls for a new layout.
  return (bSelection ? pclStyle->styleSelection : pclStyle->styleNormal).police().hGetFont();
}

int32_t CChampOnglet::nAngleLibelle(bool bSelection) {
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  // 0 means an upright caption, which is also the answer without a style.
  return pclStyle ? (bSelection ? pclStyle->styleSelection : pclStyle->styleNormal).police().nEchappement() : 0;
}

// Adds up the caption, image, margins and close cross along the strip, then applies the two
// ceilings. The result is in device pixels, before any slack or justification, and is 0 for an
// index without a pane.
int32_t CChampOnglet::nMesureOnglet(int32_t n, bool& bTronque) {
  bTronque = false;
  CChampVolet* pclVolet = pclGetVoletListe(n);
  if (!pclVolet) return 0;
  CElementStyleOngletBase* pclStyle = pclGetStyleOnglet();
  const int32_t nBandeau = nLongueurBandeau();
  int32_t nLongueur = 0;
  {
    ox::WindowDc dc(hGetHwnd());
    const ox::ScopedSelect police(dc.get(), hPoliceBandeau(n == nGetVoletCourant()));
    const CChaine& sLibelle = pclVolet->sLibelle();
    SIZE taille{};
    if (ox::bLibelleMultiligneOnglet(sLibelle)) {
      // A caption of several lines is as wide as its longest line.
      RECT mesure{};
      DrawTextW(dc.get(), sLibelle.pszOuVide(), sLibelle.nLongueur(), &mesure, DT_CALCRECT | DT_NOPREFIX);
      taille = SIZE{mesure.right - mesure.left, mesure.bottom - mesure.top};
    } else if (!sLibelle.bVide()) {
      GetTextExtentPoint32W(dc.get(), sLibelle.pszOuVide(), sLibelle.nLongueur(), &taille);
    }
    // Along a vertical strip an upright caption is as long as its lines are high; one turned with the strip, as
    // its longest line is wide.
    nLongueur = bHorizontal() || nAngleLibelle(n == nGetVoletCourant()) != 0 ? taille.cx : taille.cy;
  }
  SIZE image{};
  // The image's size is in pixels at 96 dpi and is scaled here. The gap is added only between an
  // image and a caption; an image alone takes just its own length.
  if (pclVolet->pclImageEntete(image) && (bHorizontal() ? image.cx : image.cy) > 0)
    nLongueur += nDpiDepuis96(bHorizontal() ? image.cx : image.cy) +
                 (pclVolet->sLibelle().bVide() ? 0 : nDpiDepuis96(ox::kTabImageCaptionGap));
  nLongueur += nDpiDepuis96(ox::kTabExtraLength);
  if (pclStyle) {
    nLongueur += 2 * nDpiDepuis96(pclStyle->nMargeHorizontale);
    if (pclStyle->nOptionEntete3) nLongueur += nDpiDepuis96(ox::kTabHeaderWidening);
  }
  nLongueur += nMargeOnglet() + nMargeOngletFermeture(n);
  // The strip's own length is the first ceiling and does not mark the header as truncated; only
  // the configured maximum below does. With a maximum of 100 at 144 dpi, a header measured at 180
  // becomes 150 and is marked.
  if (nLongueur > nBandeau) nLongueur = nBandeau;
  if (m_nLongueurMax96 > 0 && nLongueur > nDpiDepuis96(m_nLongueurMax96)) {
    nLongueur = nDpiDepuis96(m_nLongueurMax96);
    bTronque = true;
  }
  return nLongueur;
}

// ---- Layout

void CChampOnglet::CalculeBandeau() {
  // The measures cover the whole list, hidden and floating panes included, so the indices of
  // `mesures` and `tronques` are those of the list.
  const int32_t nNombre = nGetNombreVoletsListe();
  const int32_t nBandeau = nLongueurBandeau();
  const int32_t nHauteur = nHauteurOnglet();
  const int32_t nEpaisseurAvant = m_nEpaisseur;
  std::vector<int32_t> mesures(size_t(std::max(nNombre, 0)), 0);
  std::vector<bool> tronques(mesures.size(), false);
  int32_t nSomme = 0;
  int32_t nPlusLong = 0;
  for (int32_t i = 0; i < nNombre; ++i) {
    bool bTronque = false;
    mesures[size_t(i)] = nMesureOnglet(i, bTronque);
    tronques[size_t(i)] = bTronque;
    nSomme += mesures[size_t(i)];
    nPlusLong = std::max(nPlusLong, mesures[size_t(i)]);
  }
  // 1. The slack shared by the headers; without a pane there is none.
  m_nJeu = nNombre > 0 ? std::clamp((nBandeau - nSomme) / nNombre, 0, nDpiDepuis96(ox::kTabSlackMaximum)) : 0;
  m_nRangees = 1;
  // 2.
  if (nGenreBandeau() == ox::kStripThree) {
    for (int32_t i = 0; i < nNombre; ++i) {
      CChampVolet* pclVolet = pclGetVoletListe(i);
      // Two half-lengths fill the strip: one whole header in the middle and half of another at
      // either end. `bGetPlaceOnglet` relies on this length when it shifts the start by a quarter.
      pclVolet->nLongueurOnglet = nBandeau / 2;
      pclVolet->bTronque = false;
      pclVolet->nRangee = 0;
    }
    m_nEpaisseur = nHauteur;
    return;
  }
  // 3.
  for (int32_t i = 0; i < nNombre; ++i) {
    CChampVolet* pclVolet = pclGetVoletListe(i);
    // A fixed number of headers per row overrides the measures, except in the dynamic mode. The
    // divisor is never more than the number of panes, so two panes with four per row still share
    // the whole length; inside this loop it is at least 1.
    if (m_nOngletsParRangee > 0 && !m_bModeDynamique) {
      pclVolet->nLongueurOnglet = (nBandeau - nEspacementBandeau()) / std::min(m_nOngletsParRangee, nNombre);
      pclVolet->bTronque = false;
    } else if (m_bLargeursInegales) {
      pclVolet->nLongueurOnglet = mesures[size_t(i)] + m_nJeu;
      pclVolet->bTronque = tronques[size_t(i)];
    } else {
      pclVolet->nLongueurOnglet = nPlusLong + m_nJeu;
      pclVolet->bTronque = false;
    }
    // Rows start again from 0 at each layout, because `CoupeEnRangees` writes only the headers it
    // shows and would leave old numbers on the others.
    pclVolet->nRangee = 0;
  }
  // 4.
  if (nGenreBandeau() == ox::kStripRows && m_sImageBandeau.bVide()) CoupeEnRangees(nBandeau);
  // 5.
  m_nEpaisseur = nHauteur * m_nRangees;
  const int32_t nCote = bHorizontal() ? Geometrie().nHauteurClient : Geometrie().nLargeurClient;
  // A small window can be lower than its rows of headers; the strip then takes the whole side and
  // the page comes out empty. Without a window the client size means nothing, so the limit is not
  // applied.
  if (hGetHwnd() && m_nEpaisseur > nCote) m_nEpaisseur = nCote;
  // The page rectangle depends on the thickness, so the panes have to move when the number of rows
  // or the header height changes.
  if (hGetHwnd() && m_nEpaisseur != nEpaisseurAvant) PlaceVolets();
}

void CChampOnglet::CoupeEnRangees(int32_t nLongueur) {
  const int32_t nNombre = nGetNombreVoletsListe();
  int32_t nRangee = 0;
  int32_t nSomme = 0;
  bool bRangeeVide = true;
  for (int32_t i = 0; i < nNombre; ++i) {
    CChampVolet* pclVolet = pclGetVoletListe(i);
    // Headers that are not shown take no room and keep row 0; the same conditions exclude them in
    // `JustifieRangee` and `bGetPlaceOnglet`, and the three must agree.
    if (!pclVolet->bVisibleVolet() || pclVolet->nGetEtatVolet() == ox::kStateHidden || bEstFlottant(i)) continue;
    // A header that would go past the end opens a new row: three headers of 120 on a strip of 300
    // give 120, 240, then 360, so the third goes to row 1. The flag keeps the first header in row
    // 0 even when it is too long, which avoids an empty first row.
    if (!bRangeeVide && nSomme + pclVolet->nLongueurOnglet > nLongueur) {
      ++nRangee;
      nSomme = 0;
    }
    pclVolet->nRangee = nRangee;
    nSomme += pclVolet->nLongueurOnglet;
    bRangeeVide = false;
  }
  m_nRangees = nRangee + 1;
  if (m_nRangees > 1) {
    // The current header's row goes next to the page.
    const int32_t nRangeePage =
        m_nOrientation == ox::kStripBottom || m_nOrientation == ox::kStripRight ? 0 : m_nRangees - 1;
    CChampVolet* pclCourant = pclGetVoletCourant();
    const int32_t nRangeeCourante = pclCourant ? pclCourant->nRangee : nRangeePage;
    // The two rows trade places whole, so that the other rows do not move. On a top strip of three
    // rows with the current header in row 0, rows 0 and 2 are exchanged and row 1 stays. Without a
    // current pane nothing moves.
    if (nRangeeCourante != nRangeePage) {
      for (int32_t i = 0; i < nNombre; ++i) {
        CChampVolet* pclVolet = pclGetVoletListe(i);
        if (pclVolet->nRangee == nRangeeCourante)
          pclVolet->nRangee = nRangeePage;
        else if (pclVolet->nRangee == nRangeePage)
          pclVolet->nRangee = nRangeeCourante;
      }
    }
  }
  if (!m_sImageBandeau.bVide()) return;
  const int32_t nRangeePage =
      m_nOrientation == ox::kStripBottom || m_nOrientation == ox::kStripRight ? 0 : m_nRangees - 1;
  // This comes after the exchange, since the row beside the page is the one that may stay ragged.
  // A single row is left as measured.
  for (int32_t r = 0; r < m_nRangees; ++r)
    if (m_nRangees > 1 && (r != nRangeePage || m_bJustifieRangeePage)) JustifieRangee(r, nLongueur);
}

void CChampOnglet::JustifieRangee(int32_t nRangee, int32_t nLongueur) {
  std::vector<CChampVolet*> rangee;
  int32_t nSomme = 0;
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i) {
    CChampVolet* pclVolet = pclGetVoletListe(i);
    if (pclVolet->nRangee != nRangee || !pclVolet->bVisibleVolet() || pclVolet->nGetEtatVolet() == ox::kStateHidden ||
        bEstFlottant(i))
      continue;
    rangee.push_back(pclVolet);
    nSomme += pclVolet->nLongueurOnglet;
  }
  if (rangee.empty()) return;
  // A row already longer than the strip has nothing to share out and keeps its lengths.
  const int32_t nReste = std::max(nLongueur - nSomme, 0);
  const int32_t nPart = nReste / int32_t(rangee.size());
  int32_t nSurplus = nReste % int32_t(rangee.size());
  for (CChampVolet* pclVolet : rangee) {
    // The remainder goes one pixel at a time to the first headers, so the row ends exactly at the
    // strip's end: 10 pixels over three headers give 4, 3 and 3.
    pclVolet->nLongueurOnglet += nPart + (nSurplus > 0 ? 1 : 0);
    if (nSurplus > 0) --nSurplus;
  }
}

void CChampOnglet::Redispose() {
  if (!hGetHwnd()) return;
  CalculeBandeau();
  // A scrolling strip that has grown takes back the headers scrolled out before its start while every header from
  // there still fits, with room left for the add button in the dynamic mode.
  if (nGenreBandeau() == ox::kStripScrolling && m_nPremierVisible > 0) {
    // The test below uses the lengths just computed, so `CalculeBandeau` has to run first.
    const int32_t nPlace = nLongueurBandeau() - nDpiDepuis96(m_bModeDynamique && m_bNouveauVolet
                                                                 ? ox::kArrowReserve + ox::kNewPaneButtonLength
                                                                 : ox::kArrowReserve);
    const auto nLongueurDepuis = [&](int32_t nDebut) {
      int32_t nSomme = 0;
      for (int32_t i = nDebut; i < nGetNombreVoletsListe(); ++i)
        if (bOngletMontrable(i)) nSomme += pclGetVoletListe(i)->nLongueurOnglet;
      return nSomme;
    };
    // With room for 300, five headers of 100 and the first shown at 3, the loop steps back to 2
    // (300 fits) and stops there, as 1 would need 400. A hidden header adds nothing and is stepped
    // over.
    const int32_t nAvant = m_nPremierVisible;
    while (m_nPremierVisible > 0 && nLongueurDepuis(m_nPremierVisible - 1) <= nPlace) --m_nPremierVisible;
    if (m_nPremierVisible != nAvant) CalculeBandeau();
  }
  MetAJourBoutonNouveau();
  // `CalculeBandeau` places the pages only when the thickness changes; the control may also have
  // been resized with the same thickness, so they are placed again here.
  PlaceVolets();
  InvalideTout(0, 0);
}

int32_t CChampOnglet::nRetraitApercu(bool bDebut) {
  if (nGenreBandeau() != ox::kStripScrolling || !bHorizontal()) return 0;
  // The preview at the start hints at headers scrolled out before it; once none is left there, the
  // headers move back to the strip's start.
  if (bDebut) return bDefileAuDebut() ? 0 : nDpiDepuis96(ox::kTabEdgePreview);
  // The end keeps room for the preview unless every header from the first shown one fits without it.
  int32_t nFin = nDpiDepuis96(m_nRetrait96) + nRetraitApercu(true);
  for (int32_t i = m_nPremierVisible; i < nGetNombreVoletsListe(); ++i)
    if (bOngletMontrable(i)) nFin += pclGetVoletListe(i)->nLongueurOnglet;
  return nFin <= nLongueurBandeau() + nDpiDepuis96(m_nRetrait96) ? 0 : nDpiDepuis96(ox::kTabEdgePreview);
}

// The headers start at the overlap from the strip's start: their room ends as far beyond.
int32_t CChampOnglet::nFinPlaceOnglets() {
  return nLongueurBandeau() + nDpiDepuis96(m_nRetrait96) + nChevauchement() - nRetraitApercu(false);
}

bool CChampOnglet::bOngletMontrable(int32_t n) {
  CChampVolet* pclVolet = pclGetVoletListe(n);
  // The pane test must come first, as the others dereference it. A header can be withheld in three
  // independent ways: invisible, in the hidden state, or floating.
  return pclVolet && pclVolet->bVisibleVolet() && pclVolet->nGetEtatVolet() != ox::kStateHidden && !bEstFlottant(n);
}

// ---- The scroll arrows of a scrolling strip

bool CChampOnglet::bGetRectFleche(int32_t nFleche, RECT& rect) {
  if (nGenreBandeau() != ox::kStripScrolling || !bHorizontal()) return false;
  // With a client width of 500, an inset of 2 and a side of 16, the next arrow spans 482 to 498
  // and the previous one 466 to 482. A header too low for the two insets has no arrow at all.
  const int32_t nBord = nDpiDepuis96(ox::kArrowInset);
  const int32_t nCote = std::min(nHauteurOnglet() - 2 * nBord, nDpiDepuis96(ox::kArrowSideMaximum));
  if (nCote <= 0) return false;
  // At the far end of the strip, 2 pixels in from its outer edge: arrow 0 on the right, arrow 1 beside it.
  const int32_t nDroite = Geometrie().nLargeurClient - nBord;
  const int32_t y = m_nOrientation == ox::kStripBottom ? Geometrie().nHauteurClient - nBord - nCote : nBord;
  const int32_t nGauche = nFleche == ox::kArrowNext ? nDroite - nCote : nDroite - 2 * nCote;
  rect = RECT{nGauche, y, nGauche + nCote, y + nCote};
  return true;
}

int32_t CChampOnglet::nFlecheSousPoint(POINT point) {
  // A greyed arrow is found as well; whether it may scroll is asked separately with
  // `bFlecheActive`.
  for (int32_t nFleche : {ox::kArrowNext, ox::kArrowPrevious}) {
    RECT rect{};
    if (bGetRectFleche(nFleche, rect) && PtInRect(&rect, point)) return nFleche;
  }
  return -1;
}

bool CChampOnglet::bDefileAuDebut() {
  // Headers that are not shown do not count as something to scroll back to: with panes 0 and 1
  // hidden, a first index of 2 is already the start.
  for (int32_t i = m_nPremierVisible - 1; i >= 0; --i)
    if (bOngletMontrable(i)) return false;
  return true;
}

bool CChampOnglet::bDefileAuBout() { return nFinOngletsVisibles() >= nGetNombreVoletsListe(); }

bool CChampOnglet::bFlecheActive(int32_t nFleche) {
  if (!bEstActif()) return false;
  return nFleche == ox::kArrowNext ? !bDefileAuBout() : !bDefileAuDebut();
}

void CChampOnglet::DefileSuivant() {
  if (bDefileAuBout()) return;
  // The next first header must be one that shows, otherwise a click would appear to do nothing.
  // When only hidden panes follow, the strip stays where it is.
  for (int32_t i = m_nPremierVisible + 1; i < nGetNombreVoletsListe(); ++i) {
    if (!bOngletMontrable(i)) continue;
    DefileAnime(i, true);
    return;
  }
}

void CChampOnglet::DefilePrecedent() {
  for (int32_t i = m_nPremierVisible - 1; i >= 0; --i) {
    if (!bOngletMontrable(i)) continue;
    DefileAnime(i, false);
    return;
  }
}

void CChampOnglet::DessineFleche(HDC hdc, const RECT& rect, int32_t nFleche, bool bActive) {
  // A raised square with a triangle pointing the way it scrolls, greyed when it cannot.
  {
    const ox::GdiObject<HBRUSH> fond(CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
    FillRect(hdc, &rect, fond.get());
  }
  RECT bord = rect;
  DrawEdge(hdc, &bord, EDGE_RAISED, BF_RECT | BF_SOFT);
  const int32_t nCote = rect.right - rect.left;
  const int32_t nDemi = std::max<int32_t>(nCote / 4, 1);
  const int32_t xCentre = (rect.left + rect.right) / 2;
  const int32_t yCentre = (rect.top + rect.bottom) / 2;
  // The sign turns the triangle round. With a side of 16, `nDemi` is 4 and the offset 3: the next
  // arrow has its tip 3 pixels right of the centre and its base 3 pixels left of it, 8 pixels
  // high.
  const int32_t nPointe = nFleche == ox::kArrowNext ? nDemi / 2 + 1 : -(nDemi / 2 + 1);
  const POINT triangle[3] = {
      {xCentre + nPointe, yCentre}, {xCentre - nPointe, yCentre - nDemi}, {xCentre - nPointe, yCentre + nDemi}};
  // Declared before the selection that uses it, the brush is destroyed after it. The null pen
  // leaves the triangle without an outline.
  const ox::GdiObject<HBRUSH> brosse(CreateSolidBrush(GetSysColor(bActive ? COLOR_BTNTEXT : COLOR_GRAYTEXT)));
  const ox::ScopedSelect pinceau(hdc, GetStockObject(NULL_PEN));
  const ox::ScopedSelect remplissage(hdc, brosse.get());
  Polygon(hdc, triangle, 3);
}

bool CChampOnglet::bCliqueFleche(POINT point) {
  const int32_t nFleche = nFlecheSousPoint(point);
  if (nFleche < 0) return false;
  // A click on a greyed arrow still counts as handled, though it scrolls nothing.
  if (!bFlecheActive(nFleche)) return true;
  if (nFleche == ox::kArrowNext)
    DefileSuivant();
  else
    DefilePrecedent();
  return true;
}

void CChampOnglet::PlaceVolets() {
  if (!hGetHwnd()) return;
  RECT page{};
  // Flag 2 asks for the rectangle inside the page's frame. Floating panes are passed over, as
  // their window lies in a frame of its own and not on this page.
  GetRectanglePage(page, 2);
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i)
    if (CChampVolet* pclVolet = pclGetVoletListe(i); pclVolet && !bEstFlottant(i)) pclVolet->PlaceDans(page);
}

// ---- Rectangles

void CChampOnglet::GetRectangleBandeau(RECT& rect, uint32_t /*nDrapeaux*/) {
  const int32_t nLargeur = Geometrie().nLargeurClient;
  const int32_t nHauteur = Geometrie().nHauteurClient;
  // The same sum as in `GetRectanglePage`: a change to one needs the same change in the other, or
  // strip and page would overlap or part.
  const int32_t nBande = m_nEpaisseur + nEspacementBandeau();
  const int32_t nRetrait = nDpiDepuis96(m_nRetrait96);
  switch (m_nOrientation) {
    case ox::kStripBottom:
      rect = RECT{nRetrait, nHauteur - nBande, nLargeur, nHauteur};
      break;
    case ox::kStripLeft:
      rect = RECT{0, nRetrait, nBande, nHauteur};
      break;
    case ox::kStripRight:
      rect = RECT{nLargeur - nBande, nRetrait, nLargeur, nHauteur};
      break;
    default:
      rect = RECT{nRetrait, 0, nLargeur, nBande};
      break;
  }
}

void CChampOnglet::GetRectanglePage(RECT& rect, uint32_t nDrapeaux) {
  int32_t nLargeur = Geometrie().nLargeurClient;
  int32_t nHauteur = Geometrie().nHauteurClient;
  int32_t nEpaisseur = m_nEpaisseur;
  // Without a window both the size and the thickness are worked out afresh: the client size is not
  // there yet, and `m_nEpaisseur` may not have been limited to it.
  if (!hGetHwnd()) {
    nLargeur = nDpiDepuis96(Geometrie().nLargeur96);
    nHauteur = nDpiDepuis96(Geometrie().nHauteur96);
    nEpaisseur = nHauteurOnglet() * m_nRangees;
  }
  rect = RECT{0, 0, nLargeur, nHauteur};
  const int32_t nBande = nEpaisseur + nEspacementBandeau();
  switch (m_nOrientation) {
    case ox::kStripBottom:
      rect.bottom -= nBande;
      break;
    case ox::kStripLeft:
      rect.left += nBande;
      break;
    case ox::kStripRight:
      rect.right -= nBande;
      break;
    default:
      rect.top += nBande;
      break;
  }
  // A control smaller than its strip gives an empty rectangle, not an inverted one. The inset can
  // invert it again, so the test is repeated after it. For a 400 x 300 control with 32 pixels of
  // top strip, the page is {0, 32, 400, 300}, and {2, 34, 398, 298} with flag 2.
  if (rect.right < rect.left) rect.right = rect.left;
  if (rect.bottom < rect.top) rect.bottom = rect.top;
  if (nDrapeaux & 2) {
    InflateRect(&rect, -kEpaisseurCadrePage, -kEpaisseurCadrePage);
    if (rect.right < rect.left) rect.right = rect.left;
    if (rect.bottom < rect.top) rect.bottom = rect.top;
  }
}

bool CChampOnglet::bGetRectOnglet(int32_t n, RECT& rect) {
  // `bGetPlaceOnglet` gives the place in the layout, this method the rectangle as shown. Positions
  // of neighbours must come from the former, because the enlarged current header overlaps them.
  if (!bGetPlaceOnglet(n, rect)) return false;
  if (n != nGetVoletCourant()) return true;
  // The current header is larger by the overlap on every side; in the flat look it reaches one pixel into the page.
  if (!bAspectPlat()) {
    const int32_t o = nChevauchement();
    InflateRect(&rect, o, o);
    return true;
  }
  switch (m_nOrientation) {
    case ox::kStripBottom:
      --rect.top;
      break;
    case ox::kStripLeft:
      ++rect.right;
      break;
    case ox::kStripRight:
      --rect.left;
      break;
    default:
      ++rect.bottom;
      break;
  }
  return true;
}

bool CChampOnglet::bGetPlaceOnglet(int32_t n, RECT& rect) {
  CChampVolet* pclCible = pclGetVoletListe(n);
  if (!pclCible || !pclCible->bVisibleVolet() || pclCible->nGetEtatVolet() == ox::kStateHidden || bEstFlottant(n) ||
      n == m_nEnteteOmise)
    return false;
  const int32_t nGenre = nGenreBandeau();
  if (nGenre == ox::kStripNone) return false;
  // Rows do not scroll, so a first index left over from a scrolling strip is ignored for them.
  const int32_t nPremier = nGenre == ox::kStripScrolling || nGenre == ox::kStripThree ? m_nPremierVisible : 0;
  if (n < nPremier) return false;
  // The headers start at the overlap from the strip's start, and lie at it from the strip's outer edge: they meet
  // the page.
  const int32_t o = nChevauchement();
  // With no indent or preview and an overlap of 2, headers of 80, 90 and 70 in one row start at 2,
  // 82 and 172; the third ends at 242.
  int32_t nDebut = nDpiDepuis96(m_nRetrait96) + nRetraitApercu(true) + o;
  if (nGenre == ox::kStripThree) {
    // The current header stands in the middle of the strip, its neighbours half out at either end: the first shown
    // header starts a quarter of the strip in when it is the current one, a quarter before the strip otherwise.
    RECT bandeau{};
    GetRectangleBandeau(bandeau, 0);
    const int32_t nQuart = (bHorizontal() ? bandeau.right - bandeau.left : bandeau.bottom - bandeau.top) / 4;
    // On a strip of 400, overlap and spacing aside, headers are 200 long and the quarter is 100.
    // With pane 1 current and pane 0 first shown, they span -100 to 100, 100 to 300 and 300 to
    // 500; with pane 0 current, it starts at 100 and is centred alone.
    nDebut += nGetVoletCourant() == 0 ? nQuart : -nQuart;
  }
  for (int32_t i = nPremier; i < n; ++i) {
    CChampVolet* pclVolet = pclGetVoletListe(i);
    // Only headers of the same row push this one along. The omitted header takes no room, so those
    // after it close up.
    if (pclVolet->nRangee != pclCible->nRangee || !pclVolet->bVisibleVolet() ||
        pclVolet->nGetEtatVolet() == ox::kStateHidden || bEstFlottant(i) || i == m_nEnteteOmise)
      continue;
    nDebut += pclVolet->nLongueurOnglet;
  }
  const int32_t nFin = nDebut + pclCible->nLongueurOnglet;
  if (nGenre == ox::kStripThree && n > nPremier + 2) return false;
  // A header that does not fit whole has no rectangle instead of a cut one. `nFinOngletsVisibles`
  // and `AmeneOngletEnVue` depend on that refusal to find where the strip ends.
  if (nGenre == ox::kStripScrolling && nFin > nFinPlaceOnglets()) return false;
  const int32_t nHauteur = nHauteurOnglet();
  const int32_t nTravers = nTraversRangee(pclCible->nRangee);
  if (bHorizontal()) {
    rect = RECT{nDebut, nTravers, nFin, nTravers + nHauteur};
  } else {
    // A vertical strip's header ends at the control's bottom.
    const int32_t nBas = hGetHwnd() ? Geometrie().nHauteurClient : nDpiDepuis96(Geometrie().nHauteur96);
    rect = RECT{nTravers, nDebut, nTravers + nHauteur, std::min(nFin, nBas)};
  }
  return true;
}

int32_t CChampOnglet::nTraversRangee(int32_t nRangee) {
  // Rows are numbered from the outer edge for a top or left strip, from the page for a bottom or right one.
  const int32_t nRang = nRangee * nHauteurOnglet();
  // With a client height of 300, two rows of 28 and a spacing of 4, a bottom strip has row 0 at
  // 240, beside the page, and row 1 at 268. A top strip with an overlap of 2 has them at 2 and 30,
  // row 1 beside the page. `CoupeEnRangees` picks the page's row by the same numbering.
  switch (m_nOrientation) {
    case ox::kStripBottom:
      return Geometrie().nHauteurClient - m_nEpaisseur - nEspacementBandeau() + nRang;
    case ox::kStripRight:
      return Geometrie().nLargeurClient - m_nEpaisseur - nEspacementBandeau() + nRang;
    default:
      return nRang + nChevauchement();
  }
}

void CChampOnglet::AmeneOngletEnVue(int32_t n) {
  // Only the first index moves here; nothing is laid out or repainted. Going back, the header
  // becomes the first shown; going forward, the loop stops at `n` at the latest, even for a header
  // that never gets a rectangle.
  if (!bIndexValide(n)) return;
  if (n < m_nPremierVisible) {
    m_nPremierVisible = n;
    return;
  }
  // Forward one header at a time: a header beyond the strip's end has no rectangle until it fits.
  RECT rect{};
  while (m_nPremierVisible < n && !bGetRectOnglet(n, rect)) ++m_nPremierVisible;
}

int32_t CChampOnglet::nFinOngletsVisibles() {
  // Returns the first header that should show but has no place, or the number of panes when all
  // fit. Headers that are not shown are skipped, as their lack of a rectangle says nothing about
  // the room left.
  for (int32_t i = m_nPremierVisible; i < nGetNombreVoletsListe(); ++i) {
    CChampVolet* pclVolet = pclGetVoletListe(i);
    RECT rect{};
    if (pclVolet->bVisibleVolet() && pclVolet->nGetEtatVolet() != ox::kStateHidden && !bEstFlottant(i) &&
        !bGetRectOnglet(i, rect))
      return i;
  }
  return nGetNombreVoletsListe();
}

bool CChampOnglet::bGetRectBoutonNouveau(RECT& rect) {
  if (!m_bModeDynamique || !m_bNouveauVolet || nGenreBandeau() != ox::kStripScrolling) return false;
  // While headers remain beyond the end, the button has no place after the last one.
  if (nFinOngletsVisibles() < nGetNombreVoletsListe()) return false;
  int32_t nFin = nDpiDepuis96(m_nRetrait96) + nChevauchement();
  for (int32_t i = m_nPremierVisible; i < nGetNombreVoletsListe(); ++i) {
    RECT onglet{};
    // The place in the layout is used, not the enlarged rectangle, so the button does not shift
    // when the last header becomes current. Without a header it stands at the strip's start.
    if (bGetPlaceOnglet(i, onglet)) nFin = std::max<int32_t>(nFin, onglet.right);
  }
  const int32_t nTravers = nTraversRangee(0);
  rect = RECT{nFin, nTravers, nFin + nDpiDepuis96(ox::kNewPaneButtonLength), nTravers + nHauteurOnglet()};
  return true;
}

int32_t CChampOnglet::nVoletSousPoint(POINT point) {
  for (int32_t i = 0; i < nGetNombreVoletsListe(); ++i) {
    RECT rect{};
    // Where the enlarged current header overlaps a neighbour, the lower index wins. Headers
    // without a rectangle cannot be hit, and -1 means that the point is on none.
    if (bGetRectOnglet(i, rect) && PtInRect(&rect, point)) return i;
  }
  return -1;
}
