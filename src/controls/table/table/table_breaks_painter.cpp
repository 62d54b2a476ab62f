// The drawing of a table's break zones: inside the area of the row that they belong to (headers on top, footers at
// the bottom, the cells in the height left), and as pinned headers at the top of the rows for the top row's groups.
#include <windows.h>

#include <algorithm>

#include "controls/base/control_geometry.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_painter.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/table_element.h"
#include "draw/frames/frame_caption.h"

namespace {
// The collapse box: its frame, its inside and its sign.
constexpr COLORREF kCouleurBoiteBord = RGB(128, 128, 128);
constexpr COLORREF kCouleurBoiteFond = RGB(255, 255, 255);
constexpr COLORREF kCouleurBoiteSigne = RGB(0, 0, 0);
}  // namespace

void CPeintreTable::DessineZonesLigne(int64_t nLigne, CContexteDessin& contexte, int32_t x, int32_t& y,
                                      int32_t& nHauteur) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || nLigne < 0 || !pclTable->bRupturesActives()) return;
  const int32_t N = pclTable->nGetNbRuptures();
  // A row of a collapsed group shows the headers up to its group's level on its first row and the footers of the
  // outer levels on its last row.
  int32_t nDernierEntete = N - 1;
  int32_t nDernierPied = N - 1;
  if (pclTable->bLigneDeGroupeReplie(nLigne)) {
    const uint32_t nMarques = pclTable->nGetDrapeauxLigne(nLigne);
    // A level of -1 allows none.
    const int32_t L = pclTable->nGetNiveauLigne(nLigne);
    nDernierEntete = (nMarques & ox::kRowCollapsedFirst) ? L : -1;
    nDernierPied = (nMarques & ox::kRowCollapsedLast) ? L - 1 : -1;
  }
  const ox::ControlGeometry& geometrie = pclTable->Geometrie();
  const RECT zone{0, 0, geometrie.nLargeurClient, geometrie.nHauteurClient};
  const int32_t nEtat = contexte.nRestreintRect(zone, 0);
  const int32_t w = pclTable->nGetLargeurZones(geometrie.nLargeurClient);
  const int32_t x0 = pclTable->bPremiereColonneFigee() ? x : -pclTable->m_nPositionHorizontale;
  for (int32_t n = 0; n < N; ++n) {
    if (n <= nDernierEntete && pclTable->bEstBorne(nLigne, n, ox::kBreakStart)) {
      const int32_t h = pclTable->nGetHauteurZone(n, true);
      DessineZoneLigne(nLigne, n, 1, contexte, x0, y, w);
      y += h;
      nHauteur -= h;
    }
  }
  // The footers stack up from the bottom, the outer one lowest, as their controls are placed.
  for (int32_t n = 0; n < N; ++n) {
    if (n <= nDernierPied && pclTable->bEstBorne(nLigne, n, 0)) {
      const int32_t h = pclTable->nGetHauteurZone(n, false);
      nHauteur -= h;
      DessineZoneLigne(nLigne, n, 0, contexte, x0, y + nHauteur, w);
    }
  }
  contexte.RestaureDC(nEtat, 0);
}

void CPeintreTable::DessineZoneLigne(int64_t nLigne, int32_t nNiveau, uint32_t nDrapeaux, CContexteDessin& contexte,
                                     int32_t x, int32_t y, int32_t nLargeur) {
  CChampTable* pclTable = pclGetTable();
  CRuptureTable* pclRupture = pclTable ? pclTable->pclGetRupture(nNiveau) : nullptr;
  if (!pclRupture) return;
  const bool bEntete = (nDrapeaux & 1) != 0;
  CZoneRupture& zone = pclRupture->Zone(bEntete);
  const int32_t h = zone.nHauteurPixels();
  if (h <= 0) return;
  const RECT rect{x, y, x + nLargeur, y + h};
  if (!contexte.bRectVisible(const_cast<RECT*>(&rect))) return;
  CCadreLibelle& cadre = zone.Cadre();
  // Without a background of its own the zone shows what lies under it: nothing is filled.
  cadre.SetRect(RECT{x, y, x + nLargeur + 1, y + h});
  if (!zone.bFondAbsent() || cadre.nGenre != ox::kFrameBackground) cadre.Dessine(contexte);
  if (m_bZonesDirectes) return;
  if (bEntete) DessineContenuZone(contexte, nNiveau, rect, nLigne);
  if (!(nDrapeaux & 2)) {
    // The zone of the group where the controls stand is filled too, so that a value the program changed shows; but
    // a control there takes only a value it does not show yet, and keeps what is being typed into it: a value set
    // again would make its window paint again, and the drawing under it would set it again, without end.
    const bool bPlacee = pclTable->bZonePlaceeSur(zone, nNiveau, nLigne);
    pclTable->RemplitChampsZone(zone, nNiveau, nLigne, true, bPlacee);
    pclTable->PeintZone(zone, contexte, x, y);
    if (!bPlacee) pclTable->RetablitChampsZone(zone, nNiveau, nLigne);
  }
  DessineLigneHorizontale(contexte, x, y + h - 1, nLargeur, false);
  // A table's footer also closes the cells above it; a looper's repetitions keep their own separation.
  if (!bEntete && !pclTable->pclCommeZoneRepetee()) DessineLigneHorizontale(contexte, x, y, nLargeur, false);
}

void CPeintreTable::DessineContenuZone(CContexteDessin& contexte, int32_t nNiveau, const RECT& zone, int64_t nLigne) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || !pclTable->bRupturesRepliables() || !contexte.hDC) return;
  RECT boite = pclTable->rcGetBoiteRepli(zone);
  const bool bReplie = pclTable->bEstReplie(nLigne, nNiveau);
  contexte.DecaleRect(boite);
  HDC hdc = contexte.hDC;
  const ox::GdiObject<HBRUSH> bord(CreateSolidBrush(kCouleurBoiteBord));
  const ox::GdiObject<HBRUSH> fond(CreateSolidBrush(kCouleurBoiteFond));
  const ox::GdiObject<HBRUSH> signe(CreateSolidBrush(kCouleurBoiteSigne));
  FillRect(hdc, &boite, bord.get());
  RECT interieur = boite;
  InflateRect(&interieur, -1, -1);
  FillRect(hdc, &interieur, fond.get());
  // A minus for an expanded group, a plus for a collapsed one.
  const int32_t c = boite.right - boite.left;
  const int32_t e = std::max(1, pclTable->nDpiDepuis96(1));
  const int32_t m = std::max(2, c / 4);
  const int32_t cx = boite.left + c / 2;
  const int32_t cy = boite.top + c / 2;
  RECT horizontal{boite.left + m, cy - e / 2, boite.right - m, cy - e / 2 + e};
  FillRect(hdc, &horizontal, signe.get());
  if (bReplie) {
    RECT vertical{cx - e / 2, boite.top + m, cx - e / 2 + e, boite.bottom - m};
    FillRect(hdc, &vertical, signe.get());
  }
}

int32_t CPeintreTable::nDessineEnteteFixe(CContexteDessin& contexte) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable || !pclTable->bRupturesActives()) return 0;
  RECT rect{};
  if (!bDessineEntetesFixes(contexte, rect) || IsRectEmpty(&rect)) return 0;
  return contexte.nExclutRect(rect, 0);
}

bool CPeintreTable::bDessineEntetesFixes(CContexteDessin& contexte, RECT& rect) {
  CChampTable* pclTable = pclGetTable();
  if (!pclTable) return false;
  int32_t nNombre = 0;
  RECT couvert{};
  pclTable->bVisiteEntetesFixes(
      [&](int64_t nLigne, int32_t nNiveau, const RECT& rc) {
        ++nNombre;
        DessineZoneLigne(nLigne, nNiveau, 1, contexte, rc.left, rc.top, rc.right - rc.left);
        couvert.left = nNombre == 1 ? rc.left : std::min<LONG>(couvert.left, rc.left);
        couvert.right = std::max<LONG>(couvert.right, rc.right);
        couvert.bottom = std::max<LONG>(couvert.bottom, rc.bottom);
      },
      ox::kBreakGapWhole, nullptr);
  if (nNombre == 0) return false;
  couvert.top = 0;
  rect = couvert;
  return true;
}
