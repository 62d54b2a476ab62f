// The dockable bar at its window's edges: the bars that stand on each edge, the free area they leave, the edge and
// the rectangle where a bar dropped at a point docks, and the arrangement of an edge's bars.
#include "controls/container/toolbar_dock.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"

namespace {

// A window without a native handle measures 0 by 0, since the rectangle is zeroed and never
// filled.
SIZE TailleClientFenetre(CChamp& fenetre) {
  RECT rect{};
  if (const HWND hWnd = fenetre.hGetHwnd()) GetClientRect(hWnd, &rect);
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

// The height of the window's status bar, at most its client height.
int32_t nHauteurBarreEtat(CChamp& fenetre) {
  // Only a CFenetre can have a status bar to reserve; any other parent gives 0, and the bottom
  // edge is then the client area's own.
  auto* pclFenetre = dynamic_cast<CFenetre*>(&fenetre);
  if (!pclFenetre) return 0;
  return std::min<int32_t>(pclFenetre->nGetHauteurBarreEtatVisible(), TailleClientFenetre(fenetre).cy);
}

// Reads the control's own style bit. IsWindowVisible would also require visible parents, so the
// controls of a hidden bar would all drop out of its measured size.
bool bFenetreVisibleStyle(HWND hWnd) { return (GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE) != 0; }

}  // namespace

// ---- The bars of an edge and the free area

std::vector<CChampBarreOutils*> CChampBarreOutils::ListeBarres(CChamp& fenetre, int32_t nCote,
                                                               CChampBarreOutils* pclExclue) {
  std::vector<CChampBarreOutils*> barres;
  CConteneurChamps* pclConteneur = fenetre.pclGetConteneurEnfants();
  if (!pclConteneur) return barres;
  for (int32_t i = 0; i < pclConteneur->nGetNbChamps(); ++i) {
    CChamp* pclChamp = pclConteneur->pclGetChamp(i);
    // The type number is tested before the dynamic cast, so other controls are dismissed cheaply.
    // The excluded bar is usually the one being placed, whose present position must not influence
    // its own target.
    if (!pclChamp || pclChamp == pclExclue || pclChamp->nGetTypeChamp() != ox::kDockableBarType) continue;
    auto* pclBarre = dynamic_cast<CChampBarreOutils*>(pclChamp);
    if (!pclBarre || !pclBarre->EtatAffichage().bVisible || pclBarre->m_nPosition != nCote) continue;
    barres.push_back(pclBarre);
  }
  // Bars nearest the edge come first, which means descending coordinates at the bottom and the
  // right: at the bottom, a bar at y 570 precedes one at y 540. Bars at the same depth follow
  // their order along the edge. RangeCote relies on this order to build its lines from the edge
  // inwards.
  std::sort(barres.begin(), barres.end(), [nCote](CChampBarreOutils* a, CChampBarreOutils* b) {
    const ox::ControlGeometry& ga = a->Geometrie();
    const ox::ControlGeometry& gb = b->Geometrie();
    switch (nCote) {
      case ox::kDockTop:
        return ga.nY != gb.nY ? ga.nY < gb.nY : ga.nX < gb.nX;
      case ox::kDockBottom:
        return ga.nY != gb.nY ? ga.nY > gb.nY : ga.nX < gb.nX;
      case ox::kDockLeft:
        return ga.nX != gb.nX ? ga.nX < gb.nX : ga.nY < gb.nY;
      default:
        return ga.nX != gb.nX ? ga.nX > gb.nX : ga.nY < gb.nY;
    }
  });
  return barres;
}

// Starts from the bare edge and keeps the furthest reach inwards, not a sum of thicknesses, so
// bars side by side count once. Two top bars at y 0 and y 30, each 30 high, give 60; with no bar
// the result is 0.
int32_t CChampBarreOutils::nBordLibre(CChamp& fenetre, int32_t nCote, CChampBarreOutils* pclExclue) {
  const SIZE client = TailleClientFenetre(fenetre);
  int32_t nBord = 0;
  if (nCote == ox::kDockRight) nBord = client.cx;
  if (nCote == ox::kDockBottom) nBord = client.cy - nHauteurBarreEtat(fenetre);
  for (CChampBarreOutils* pclBarre : ListeBarres(fenetre, nCote, pclExclue)) {
    const ox::ControlGeometry& g = pclBarre->Geometrie();
    switch (nCote) {
      case ox::kDockTop:
        nBord = std::max(nBord, g.nY + g.nHauteur);
        break;
      case ox::kDockBottom:
        nBord = std::min(nBord, g.nY);
        break;
      case ox::kDockLeft:
        nBord = std::max(nBord, g.nX + g.nLargeur);
        break;
      default:
        nBord = std::min(nBord, g.nX);
        break;
    }
  }
  return nBord;
}

ox::ZoneLibre CChampBarreOutils::GetZoneLibre(CChamp& fenetre, CChampBarreOutils* pclExclue) {
  ox::ZoneLibre zone;
  zone.gauche = nBordLibre(fenetre, ox::kDockLeft, pclExclue);
  zone.haut = nBordLibre(fenetre, ox::kDockTop, pclExclue);
  zone.droite = nBordLibre(fenetre, ox::kDockRight, pclExclue);
  zone.bas = nBordLibre(fenetre, ox::kDockBottom, pclExclue);
  return zone;
}

bool CChampBarreOutils::bPositionInterdite(int32_t nPosition) const {
  // The range test comes first so that the shift only sees positions 0 to 3. With allowed
  // positions 0x1D, bit 1 is clear and the bottom is refused.
  return nPosition >= ox::kDockTop && nPosition <= ox::kDockRight && !(m_nPositionsAutorisees & (1 << nPosition));
}

// ---- Positions, sizes and targets

int32_t CChampBarreOutils::nPositionDepuisPoint(CChamp& fenetre, int32_t x, int32_t y, bool bAutorisees) {
  int32_t nPosition = ox::kDockFloating;
  // The whole window counts, its frame and caption too: a bar dropped on the caption docks at the top.
  RECT rectFenetre{};
  if (const HWND hFenetre = fenetre.hGetHwnd()) {
    // The rectangle is brought from the screen to client coordinates, where the caption lies at
    // negative y. Its two corners are converted together, hence the count of 2.
    GetWindowRect(hFenetre, &rectFenetre);
    MapWindowPoints(nullptr, hFenetre, reinterpret_cast<POINT*>(&rectFenetre), 2);
  }
  if (PtInRect(&rectFenetre, POINT{x, y})) {
    // The bar leaves itself out, otherwise the space it already occupies would narrow the area it
    // is tested against.
    const ox::ZoneLibre zone = GetZoneLibre(fenetre, this);
    const int32_t W = zone.droite - zone.gauche;
    const int32_t H = zone.bas - zone.haut;
    SIZE haut{};
    SIZE gauche{};
    bGetTailleAncree(ox::kDockTop, haut);
    bGetTailleAncree(ox::kDockLeft, gauche);
    // The docking bands are as thick as the bar would be at each edge: its height as a row for the
    // top and bottom, its width as a column for the sides. A point inside what remains floats the
    // bar.
    const RECT interieur{zone.gauche + gauche.cx, zone.haut + haut.cy, zone.droite - gauche.cx, zone.bas - haut.cy};
    if (PtInRect(&interieur, POINT{x, y})) {
      nPosition = ox::kDockFloating;
    } else if (m_nPosition == ox::kDockTop && y < interieur.top) {
      // A bar already at the top stays there throughout the top band, corners included, so sliding
      // it along the edge does not flip it to a side.
      nPosition = ox::kDockTop;
    } else if (y < H / 2) {
      // The upper half is split by diagonals from the corners. With W 800, H 600 and a side band
      // 30 wide, the point (10, 50) fails x >= y but passes W - x >= y, which gives the left edge.
      const bool a = x >= y;
      const bool b = W - x >= y;
      nPosition = a && b ? ox::kDockTop : a ? ox::kDockRight : b ? ox::kDockLeft : ox::kDockBottom;
    } else {
      // The lower half mirrors this with the distance to the bottom, but the comparisons are
      // strict, so a point exactly on a diagonal goes to the side instead of the bottom.
      const int32_t d = H - y;
      const bool a = x > d;
      const bool b = W - x > d;
      nPosition = a && b ? ox::kDockBottom : b ? ox::kDockLeft : a ? ox::kDockRight : ox::kDockTop;
    }
  }
  if (!bAutorisees) return nPosition;
  const bool bFlottantPermis = (m_nPositionsAutorisees & (1 << ox::kDockFloating)) != 0;
  // When floating is not allowed, a drop in the middle leaves the bar at its current position.
  if (nPosition == ox::kDockFloating) return bFlottantPermis ? nPosition : m_nPosition;
  // A refused edge turns into floating if that is allowed, otherwise into the current position.
  // With 0x1D a drop at the bottom floats; with 0x0D it changes nothing.
  if (bPositionInterdite(nPosition)) return bFlottantPermis ? ox::kDockFloating : m_nPosition;
  return nPosition;
}

std::vector<CChampBarreOutils::ChampMesure> CChampBarreOutils::ChampsVisibles(bool bTrie) {
  std::vector<ChampMesure> champs;
  CConteneurChamps& conteneur = Conteneur();
  // The sorted array is rebuilt before the loop reads it by index.
  if (bTrie) conteneur.ReconstruitTableEmpilement();
  const int32_t n = conteneur.nGetNbChamps();
  for (int32_t i = 0; i < n; ++i) {
    CChamp* pclChamp = bTrie ? conteneur.pclGetChampTrie(i) : conteneur.pclGetChamp(i);
    if (!pclChamp) continue;
    SIZE taille{};
    // A control with a native window is judged by that window's style and real size. One without
    // falls back on its display state and its 96 dpi design size, scaled to the current
    // resolution.
    if (const HWND hWnd = pclChamp->hGetHwnd()) {
      if (!bFenetreVisibleStyle(hWnd)) continue;
      RECT rect{};
      GetWindowRect(hWnd, &rect);
      taille = SIZE{rect.right - rect.left, rect.bottom - rect.top};
    } else {
      if (!pclChamp->EtatAffichage().bVisible) continue;
      const ox::ControlGeometry& g = pclChamp->Geometrie();
      taille = SIZE{pclChamp->nDpiDepuis96(g.nLargeur96), pclChamp->nDpiDepuis96(g.nHauteur96)};
    }
    champs.push_back(ChampMesure{pclChamp, taille});
  }
  return champs;
}

bool CChampBarreOutils::bGetTailleAncree(int32_t nPosition, SIZE& taille) {
  const ox::ControlGeometry& g = Geometrie();
  SIZE client{g.nLargeurClient, g.nHauteurClient};
  if (const HWND hWnd = hGetHwnd()) {
    RECT rect{};
    GetClientRect(hWnd, &rect);
    client = SIZE{rect.right, rect.bottom};
  }
  // A bar that does not size itself to its controls keeps its client size, turned so that the long
  // side follows the edge: 300 by 30 at the top becomes 30 by 300 at the left. The minimum and
  // maximum are not applied here. A bar with no width yet is measured from its controls instead.
  if (!m_bTailleAuto && client.cx > 0) {
    taille = client;
    if (ox::bCoteHorizontal(nPosition) && client.cy > client.cx) std::swap(taille.cx, taille.cy);
    if ((nPosition == ox::kDockLeft || nPosition == ox::kDockRight) && client.cx > client.cy)
      std::swap(taille.cx, taille.cy);
    return true;
  }
  int32_t n = 0;
  int32_t nSommeL = 0, nSommeH = 0, nMaxL = 0, nMaxH = 0;
  for (const ChampMesure& champ : ChampsVisibles(false)) {
    ++n;
    nSommeL += champ.taille.cx;
    nSommeH += champ.taille.cy;
    nMaxL = std::max<int32_t>(nMaxL, champ.taille.cx);
    nMaxH = std::max<int32_t>(nMaxH, champ.taille.cy);
  }
  // There is one gap fewer than controls, and the test keeps an empty bar from getting a negative
  // gap. Three controls of 80 by 24 with spacing 1 give 256 by 30 at the top (240 + 14 + 2, 24 +
  // 6) and 86 by 88 at the left.
  const int32_t nEspaces = n > 0 ? (n - 1) * m_nEspacement : 0;
  if (nPosition == ox::kDockFloating) {
    // A bar already floating keeps the size its frame has now; the single row without margins is
    // for one about to float.
    if (bFlottante() && client.cx > 0) {
      taille = client;
      return true;
    }
    taille = SIZE{nSommeL + nEspaces, nMaxH};
  } else if (ox::bCoteHorizontal(nPosition)) {
    taille = SIZE{nSommeL + ox::kDockMarginsAlong + nEspaces, nMaxH + ox::kDockMarginsAcross};
  } else if (nPosition == ox::kDockLeft || nPosition == ox::kDockRight) {
    taille = SIZE{nMaxL + ox::kDockMarginsAcross, nSommeH + ox::kDockMarginsAlong + nEspaces};
  } else {
    return false;
  }
  SIZE minimum{};
  SIZE maximum{};
  GetTailleMin(minimum);
  GetTailleMax(maximum);
  // The maximum is applied after the minimum and so wins if they conflict; a maximum of 0 means no
  // limit.
  taille.cx = std::max<LONG>(taille.cx, minimum.cx);
  taille.cy = std::max<LONG>(taille.cy, minimum.cy);
  if (maximum.cx > 0) taille.cx = std::min<LONG>(taille.cx, maximum.cx);
  if (maximum.cy > 0) taille.cy = std::min<LONG>(taille.cy, maximum.cy);
  return true;
}

RECT CChampBarreOutils::GetRectAncrage(CChamp& fenetre, int32_t nPosition, int32_t x, int32_t y) {
  SIZE taille{};
  bGetTailleAncree(nPosition, taille);
  const int32_t cx = taille.cx;
  const int32_t cy = taille.cy;
  const SIZE client = TailleClientFenetre(fenetre);
  const int32_t nBarreEtat = nHauteurBarreEtat(fenetre);
  // The window's insets: none, as windows here draw no title zone of their own inside the client area.
  constexpr int32_t nMarge = 0;
  RECT rect{};
  switch (nPosition) {
    case ox::kDockTop:
    case ox::kDockBottom: {
      int32_t nGauche = x;
      // The bar is pushed back inside the right side first, then held at the left margin, so one
      // wider than the window starts at 0. With a client width of 800, a 300 wide bar dropped at x
      // 600 lands at 500.
      if (nGauche + cx > client.cx) nGauche = client.cx - cx;
      nGauche = std::max(nGauche, nMarge);
      int32_t nHaut = 0;
      if (nPosition == ox::kDockTop) {
        nHaut = nMarge;
        for (CChampBarreOutils* pclBarre : ListeBarres(fenetre, ox::kDockTop, this)) {
          const ox::ControlGeometry& g = pclBarre->Geometrie();
          // Only bars that end at or above the point push the target inwards. With bars at 0 to 30
          // and 30 to 60, a drop at y 40 lands at 30, on the second bar's line.
          if (g.nY + g.nHauteur <= y) nHaut = std::max(nHaut, g.nY + g.nHauteur);
        }
      } else {
        nHaut = client.cy - cy - nBarreEtat - nMarge;
        for (CChampBarreOutils* pclBarre : ListeBarres(fenetre, ox::kDockBottom, this)) {
          const ox::ControlGeometry& g = pclBarre->Geometrie();
          // At the bottom, bars that start at or below the point push the target up by this bar's
          // own height: above a bar at y 570, a 30 high bar lands at 540.
          if (g.nY >= y) nHaut = std::min(nHaut, g.nY - cy);
        }
        nHaut = std::min<int32_t>(nHaut, client.cy - nBarreEtat - cy);
      }
      rect = RECT{nGauche, nHaut, nGauche + cx, nHaut + cy};
      break;
    }
    case ox::kDockLeft:
    case ox::kDockRight: {
      int32_t nGauche = 0;
      if (nPosition == ox::kDockLeft) {
        nGauche = nMarge;
        for (CChampBarreOutils* pclBarre : ListeBarres(fenetre, ox::kDockLeft, this)) {
          const ox::ControlGeometry& g = pclBarre->Geometrie();
          if (g.nX + g.nLargeur <= x) nGauche = std::max(nGauche, g.nX + g.nLargeur);
        }
      } else {
        nGauche = client.cx - cx - nMarge;
        for (CChampBarreOutils* pclBarre : ListeBarres(fenetre, ox::kDockRight, this)) {
          const ox::ControlGeometry& g = pclBarre->Geometrie();
          if (g.nX >= x) nGauche = std::min(nGauche, g.nX - cx);
        }
      }
      const ox::ZoneLibre zone = GetZoneLibre(fenetre, this);
      // A side bar fits between the top and bottom bars. Taking the upper limit last means that a
      // bar too tall for the area starts under the top bars and overflows downwards.
      int32_t nHaut = std::min(y, zone.bas - cy);
      nHaut = std::max(nHaut, zone.haut);
      rect = RECT{nGauche, nHaut, nGauche + cx, nHaut + cy};
      break;
    }
    default:
      rect = RECT{x, y, x + cx, y + cy};
      {
        // The measured size is that of the client area, so a floating target is enlarged to the
        // frame's outer size, its corner staying at the point.
        const SIZE exterieur = m_pclCadre->TailleExterieure(cx, cy);
        rect.right = rect.left + exterieur.cx;
        rect.bottom = rect.top + exterieur.cy;
      }
      break;
  }
  return rect;
}

RECT CChampBarreOutils::GetRectCible(CChamp& fenetre, int32_t x, int32_t y, int32_t& nPosition) {
  // The edge is chosen from the point left after removing the grab offset, not from the pointer: a
  // bar held at (4, 10) with the pointer at (204, 110) is tested at (200, 100). The same point
  // then serves for the rectangle.
  x -= m_prise.x;
  y -= m_prise.y;
  nPosition = nPositionDepuisPoint(fenetre, x, y, true);
  return GetRectAncrage(fenetre, nPosition, x, y);
}

// ---- Arranging an edge

void CChampBarreOutils::RangeCote(CChamp& fenetre, int32_t nCote, uint32_t nDrapeaux) {
  // Nothing is arranged without a native window, whose client size would read as 0, or while the
  // window is being recreated.
  if (!fenetre.hGetHwnd() || fenetre.EtatAffichage().bRecreation) return;
  const std::vector<CChampBarreOutils*> barres = ListeBarres(fenetre, nCote, nullptr);
  if (barres.empty()) return;
  auto* pclFenetreObjet = dynamic_cast<CFenetre*>(&fenetre);
  if (pclFenetreObjet && pclFenetreObjet->Description().bZonesAncrage) nDrapeaux |= ox::kDockArrangePacked;
  const bool bPacke = (nDrapeaux & ox::kDockArrangePacked) != 0;
  const SIZE client = TailleClientFenetre(fenetre);
  const int32_t nBarreEtat = nHauteurBarreEtat(fenetre);
  constexpr int32_t nMarge = 0;
  const bool bHoriz = ox::bCoteHorizontal(nCote);
  // Along the edge (u) and across it (v): rows of a horizontal edge, columns of a vertical one.
  auto u = [bHoriz](const ox::ControlGeometry& g) { return bHoriz ? g.nX : g.nY; };
  auto v = [bHoriz](const ox::ControlGeometry& g) { return bHoriz ? g.nY : g.nX; };
  auto longueur = [bHoriz](const ox::ControlGeometry& g) { return bHoriz ? g.nLargeur : g.nHauteur; };
  auto epaisseur = [bHoriz](const ox::ControlGeometry& g) { return bHoriz ? g.nHauteur : g.nLargeur; };
  const bool bVersInterieurPositif = nCote == ox::kDockTop || nCote == ox::kDockLeft;
  const int32_t nLimite = bHoriz ? client.cx - nMarge : client.cy;
  const int32_t nDebutLigne = bHoriz ? nMarge : 0;
  // This refers to the first bar's live geometry, which the loop moves; from then on only its
  // thickness is used.
  const ox::ControlGeometry& premier = barres.front()->Geometrie();
  int32_t nLigne = 0;
  switch (nCote) {
    case ox::kDockTop:
      nLigne = nMarge;
      break;
    case ox::kDockBottom:
      nLigne = client.cy - premier.nHauteur - nBarreEtat - nMarge;
      break;
    case ox::kDockLeft:
      nLigne = nMarge;
      break;
    default:
      nLigne = client.cx - premier.nLargeur - nMarge;
      break;
  }
  int32_t nEpaisseurLigne = epaisseur(premier);
  int32_t nSuivant = std::max(u(premier), nDebutLigne);
  bool bPremierDeLigne = true;
  auto avance = [&](int32_t nEpaisseur) {
    // The step uses the thickness of the line being left, so it must come before that thickness is
    // replaced by the new bar's.
    nLigne += bVersInterieurPositif ? nEpaisseurLigne : -nEpaisseurLigne;
    nEpaisseurLigne = nEpaisseur;
  };
  for (CChampBarreOutils* pclBarre : barres) {
    const ox::ControlGeometry& g = pclBarre->Geometrie();
    int32_t nPos = u(g);
    if (bHoriz) nPos = std::max(nPos, nMarge);
    if (bPremierDeLigne) {
      bPremierDeLigne = false;
    } else {
      bool bNouvelleLigne = false;
      switch (nCote) {
        case ox::kDockTop:
          // At the top, a bar placed at least half a line down starts a new line: for a line at 0
          // that is 31 thick, y 16 starts one and y 15 stays. The left edge asks for the full
          // thickness.
          bNouvelleLigne = v(g) >= nLigne + (nEpaisseurLigne - nEpaisseurLigne / 2);
          break;
        case ox::kDockBottom:
          bNouvelleLigne = v(g) < nLigne;
          break;
        case ox::kDockLeft:
          bNouvelleLigne = v(g) >= nLigne + nEpaisseurLigne;
          break;
        default:
          bNouvelleLigne = v(g) < nLigne;
          break;
      }
      if (bNouvelleLigne) {
        avance(epaisseur(g));
      } else {
        // Overlapping bars are pushed along, and packing also closes the gaps. With the previous
        // bar ending at 200, a bar at 150 moves to 200, while one at 260 moves there only when
        // packed.
        if (bPacke || nPos < nSuivant) nPos = nSuivant;
        // The line counts as full once the previous bar reaches the limit, whatever this bar's
        // length; the bar then opens the next line at its start.
        if (nSuivant >= nLimite) {
          nPos = nDebutLigne;
          avance(epaisseur(g));
          bPremierDeLigne = true;
        } else if (epaisseur(g) > nEpaisseurLigne) {
          // A line is as thick as its thickest bar, so that the next line clears them all.
          nEpaisseurLigne = epaisseur(g);
        }
      }
    }
    // A bar of the far edge stands with its far side on the line.
    int32_t nTravers = nLigne;
    if (!bVersInterieurPositif && epaisseur(g) != epaisseur(premier))
      nTravers = nLigne + epaisseur(premier) - epaisseur(g);
    const int32_t x = bHoriz ? nPos : nTravers;
    const int32_t y = bHoriz ? nTravers : nPos;
    pclBarre->SetPosition(x, y);
    pclBarre->SetReferencePosition(x, y, 0);
    // This call takes no coordinates, so it comes after the bar has received its new place.
    if (nDrapeaux & ox::kDockArrangeStore96) pclBarre->MemorisePosition96();
    nSuivant = nPos + longueur(g);
  }
}

void CChampBarreOutils::RangeBarresDuCote(int32_t nCote, uint32_t nDrapeaux) {
  // Without a usable window there is no edge to arrange, and the call does nothing.
  if (CChamp* pclFenetre = pclFenetreUtilisable()) RangeCote(*pclFenetre, nCote, nDrapeaux);
}
