#include "controls/table/table/table_check_box_cell.h"

#include <windows.h>

#include "controls/base/control_geometry.h"
#include "core/colours/colour.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/check_box_element.h"
#include "draw/images/theme_loader.h"

namespace {
// The "BUTTON" theme's check-box part, whatever the style's glyph kind.
constexpr int32_t kPartieCaseACocher = 3;
// The glyph strip's row of the check-box glyphs.
constexpr int32_t kLigneCaseACocher = 0;

// One edge of the glyph box along one axis: the start, the middle, the end, or 0 for an unknown code.
int32_t nPlaceCoche(int32_t nCode, int32_t nDebut, int32_t nFin, int32_t nTaille) {
  switch (nCode) {
    case ox::kCellGlyphStartBis:
    case ox::kCellGlyphStart:
    case ox::kCellGlyphStartJustified:
      return nDebut;
    case ox::kCellGlyphCentre:
      return nDebut + (nFin - nDebut - nTaille) / 2;
    case ox::kCellGlyphEnd:
      return nFin - nTaille;
    default:
      return 0;
  }
}
}  // namespace

// A single option in a single column; the option itself is made by the initialisation.
CChampInterrupteurColonne::CChampInterrupteurColonne() : CChampInterrupteur(1, 1) {}

CChampInterrupteurColonne::~CChampInterrupteurColonne() = default;

HRESULT CChampInterrupteurColonne::hrInitialise() { return FAILED(CChampInterrupteur::hrInitialise()) ? E_FAIL : S_OK; }

CVueChamp* CChampInterrupteurColonne::pclCreeVue() { return new CVueChampInterrupteurColonne_Win32(this); }

CControleur* CChampInterrupteurColonne::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurInterrupteurColonne(this) : nullptr;
}

RECT CChampInterrupteurColonne::GetRectCoche(const RECT& rect) {
  const int32_t w = nDpiDepuis96Force(ox::kCellGlyphSide);
  const int32_t h = nDpiDepuis96Force(ox::kCellGlyphSide);
  const int32_t x = nPlaceCoche(m_nAlignementH, rect.left, rect.right, w);
  const int32_t y = nPlaceCoche(m_nAlignementV, rect.top, rect.bottom, h);
  // Only the left and top edges are kept in the cell: a cell smaller than the glyph cuts it.
  RECT coche{x, y, x + w, y + h};
  if (coche.left < rect.left) coche.left = rect.left;
  if (coche.top < rect.top) coche.top = rect.top;
  return coche;
}

void CChampInterrupteurColonne::PositionneOptions(bool /*bRedessine*/, bool /*bForce*/) {
  COptionInterrupteur* pclOption = pclGetOption(0);
  CElementStyleInterrupteur* pclStyle = pclGetStyleInterrupteur();
  if (!pclOption || !pclStyle) return;
  const RECT client{0, 0, Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  const RECT coche = GetRectCoche(client);
  CContexteDessin sansDC(nullptr, POINT{}, 0);
  pclOption->Positionne(&sansDC, coche.left, coche.top, coche.right, coche.bottom, *pclStyle, 0);
}

void CChampInterrupteurColonne::AjusteRectangleMin(RECT& /*rect*/) {}

void CChampInterrupteurColonne::AjusteRectCadre(RECT& /*rect*/) {}

bool CChampInterrupteurColonne::bDonneCouleurFond(uint32_t& nCouleur) {
  // In a cell, the table's own background shows: the default colour gives none.
  if (bFondDeTable()) return false;
  CElementStyle* pclStyle = pclGetStyle();
  if (!pclStyle) return false;
  const uint32_t nFond = pclStyle->cadre().nCouleurFond;
  if (nFond == ox::kCouleurDefaut || nFond == ox::kSansCouleur) return false;
  nCouleur = nFond;
  return true;
}

void CChampInterrupteurColonne::SetCouleurFond(uint32_t nCouleur) {
  if (CElementStyle* pclStyle = pclGetStyle()) pclStyle->cadre().nCouleurFond = nCouleur;
}

void CChampInterrupteurColonne::DessineRectFocus(CContexteDessin& contexte, int32_t /*nRetrait*/) {
  if (!contexte.hDC || !hGetHwnd()) return;
  RECT rect{};
  GetClientRect(hGetHwnd(), &rect);
  InflateRect(&rect, -1, -1);
  contexte.DecaleRect(rect);
  DrawFocusRect(contexte.hDC, &rect);
}

void CChampInterrupteurColonne::Peint(CContexteDessin& /*contexte*/, bool /*bPrepare*/, HRGN /*hRegion*/) {}

CVueChampInterrupteurColonne_Win32::CVueChampInterrupteurColonne_Win32(CChampInterrupteurColonne* pclChamp)
    : CVueChampInterrupteur_Win32(pclChamp) {}

CVueChampInterrupteurColonne_Win32::~CVueChampInterrupteurColonne_Win32() = default;

CChampInterrupteurColonne& CVueChampInterrupteurColonne_Win32::Cellule() const {
  return *static_cast<CChampInterrupteurColonne*>(m_pclChamp);
}

void CVueChampInterrupteurColonne_Win32::PeintContenu(CContexteDessin& contexte) {
  CChampInterrupteurColonne& cellule = Cellule();
  const RECT client{0, 0, cellule.Geometrie().nLargeurClient, cellule.Geometrie().nHauteurClient};
  DessineCoche(contexte, client, cellule.bEstInactif());
}

void CVueChampInterrupteurColonne_Win32::DessineCoche(CContexteDessin& contexte, const RECT& rect, bool bDesactive) {
  CChampInterrupteurColonne& cellule = Cellule();
  COptionInterrupteur* pclOption = cellule.pclGetOption(0);
  if (!pclOption) return;
  if (!cellule.bImageCocheAJour()) cellule.ConstruitImageCoche();
  IImagePeintre* pclImage = cellule.pclGetImageCoche();
  const HBITMAP hBitmap = cellule.hGetBitmapCoche();
  // Without the built-in strip nothing is drawn, even over a glyph image of the application's.
  if (!hBitmap) return;
  const RECT coche = cellule.GetRectCoche(rect);
  if (cellule.bUtiliseThemeSysteme() && bThemeActif()) {
    CTheme theme;
    // A theme that does not open closes what it got and leaves the glyph to the strip.
    if (bOuvreTheme(theme, cellule.hGetHwnd(), L"BUTTON")) {
      pclOption->DessineCocheTheme(contexte, theme.hTheme, kPartieCaseACocher, bDesactive, coche);
      return;
    }
  }
  if (pclImage)
    pclOption->DessineCocheImage(contexte, coche, pclImage, nullptr, kLigneCaseACocher, bDesactive,
                                 cellule.pclGetParamImageCoche());
  else
    pclOption->DessineCocheImage(contexte, coche, nullptr, hBitmap, kLigneCaseACocher, bDesactive, nullptr);
}

CControleurInterrupteurColonne::CControleurInterrupteurColonne(CChampInterrupteurColonne* pclChamp)
    : CControleurInterrupteur(pclChamp) {}

ox::Handled CControleurInterrupteurColonne::OnBoutonGaucheEnfonce(ox::MouseEvent& /*evenement*/) {
  CChampInterrupteur& champ = Champ();
  if (!champ.CChamp::bEstActif()) return ox::Handled::Yes;
  SetCapture(champ.hGetHwnd());
  champ.SetOptionCourante(0, true, true);
  return ox::Handled::Yes;
}
