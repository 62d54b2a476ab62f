#include "controls/looper/looper_painter.h"

#include <new>
#include <utility>
#include <vector>

#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/paint_options.h"
#include "controls/looper/looper.h"
#include "controls/looper/looper_row_control.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/table_element.h"

namespace {
// A template control painted into a row: frame, client and background, whatever its window shows.
constexpr uint32_t kOptionsRepetition = ox::kPaintInto | ox::kPaintHidden | ox::kPaintForCapture;
}  // namespace

CPeintreZoneRepetee::CPeintreZoneRepetee(CChampZoneRepetee* pclZone) : CPeintreTable(pclZone) {}

CChampZoneRepetee* CPeintreZoneRepetee::pclGetZoneRepetee() const {
  return static_cast<CChampZoneRepetee*>(pclGetTable());
}

void CPeintreZoneRepetee::DessineContenu(CContexteDessin& contexte) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone || !contexte.hDC || m_bPeintureEnCours) return;
  m_bPeintureEnCours = 1;
  RECT client{};
  GetRectClientContexte(contexte, client);
  const int32_t nEtat = contexte.nRestreintRect(client, 0);
  contexte.RemplitRect(client, nGetCouleurFond());
  std::vector<std::pair<int64_t, RECT>> lignes;
  pclZone->ListeLignesVisibles(lignes);
  const bool bZonesDansBande = pclZone->nGetNbNiveauxRupture() > 0 && !pclZone->bPlusieursParLigneAvecRuptures();
  for (auto& [nLigne, rect] : lignes) {
    if (!contexte.bRectVisible(&rect)) continue;
    // A row's band holds the header zones of the groups it opens and the footer zones of those it closes.
    RECT corps = rect;
    if (bZonesDansBande) pclZone->DessineBandesRupture(*this, contexte, nLigne, corps);
    if (corps.bottom > corps.top) DessineRepetition(contexte, nLigne, corps);
  }
  pclZone->DessineBandesMosaique(*this, contexte);
  pclZone->SetCouleurLigne(ox::kCouleurNonFixee);
  // The live controls show the caret row again.
  if (pclZone->m_nLigneCurseur >= 0) pclZone->ChargeLigne(pclZone->m_nLigneCurseur, -1);
  contexte.RestaureDC(nEtat, 0);
  m_bPeintureEnCours = 0;
}

void CPeintreZoneRepetee::DessineRepetition(CContexteDessin& contexte, int64_t nLigne, const RECT& rect) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  uint32_t nFond = nGetCouleurFond();
  pclZone->GetCouleurFondLigne(nLigne, nFond);
  if (pclZone->bEstLigneSelectionnee(nLigne)) {
    if (CElementStyleTable* pclStyle = pclZone->pclGetStyleTable()) {
      const uint32_t nSelection = ox::styleLigneSelectionnee(*pclStyle).nGetCouleurFond();
      if (!bCouleurParDefaut(nSelection)) nFond = nSelection;
    }
  }
  pclZone->SetCouleurLigne(nFond);
  contexte.RemplitRect(rect, nFond);
  // The live row's controls are the support window's own; with windows per row, every row's are.
  if (nLigne == pclZone->nGetLigneSupport() || pclZone->bAvecFenetresSupport()) return;
  pclZone->ChargeLigne(nLigne, -1);
  const HDC hdc = contexte.hDC;
  const ox::ScopedDcState etat(hdc);
  IntersectClipRect(hdc, rect.left, rect.top, rect.right, rect.bottom);
  CConteneurChamps& modeles = pclZone->ConteneurModeles();
  for (int32_t i = 0; i < modeles.nGetNbPlans(); ++i) {
    CChamp* pclChamp = modeles.pclGetChampPlan(i);
    if (!pclChamp || !pclChamp->EtatAffichage().bVisible) continue;
    const ox::ControlGeometry& g = pclChamp->Geometrie();
    pclChamp->PeintDans(contexte, rect.left + g.nX, rect.top + g.nY, 0, kOptionsRepetition);
  }
}

void CPeintreZoneRepetee::DessineFocus(CContexteDessin& contexte) {
  CChampZoneRepetee* pclZone = pclGetZoneRepetee();
  if (!pclZone || !contexte.hDC || pclZone->m_bEnSaisie) return;
  const int64_t nLigne = pclZone->m_nLigneCurseur;
  if (nLigne < 0) {
    pclZone->CChamp::DessineRectFocus(contexte, 0);
    return;
  }
  RECT rect{};
  pclZone->GetRectangleLigne(nLigne, rect);
  if (IsRectEmpty(&rect)) return;
  // The last pixel line and, between repetitions of a line, the last pixel column are the grid's.
  if (CElementStyleTable* pclStyle = pclZone->pclGetStyleTable()) {
    if (ox::bGrilleHorizontale(*pclStyle)) --rect.bottom;
    if (pclZone->bPlusieursParLigne() && ox::bGrilleVerticale(*pclStyle)) --rect.right;
  }
  RECT client{};
  GetRectClientContexte(contexte, client);
  const int32_t nEtat = contexte.nRestreintRect(client, 0);
  contexte.DecaleRect(rect);
  DrawFocusRect(contexte.hDC, &rect);
  contexte.RestaureDC(nEtat, 0);
}
