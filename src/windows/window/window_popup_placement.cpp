// A window opened as the popup of a control: glued to its anchor control, below it by default, flipped to the other
// side when the work area has no room, and kept on its side when it is later moved or resized.
#include <windows.h>

#include <algorithm>

#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/simple/window_controls/window_controls.h"
#include "controls/table/table/table.h"
#include "windows/window/monitors.h"
#include "windows/window/window.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"

namespace {
// The table whose column holds the control: a table, a hierarchical table or a tree view that owns it.
CChampTable* pclTableDeColonne(CChamp& champ) {
  CChamp* pclProprietaire = champ.Hierarchie().pclProprietaire;
  if (!pclProprietaire) return nullptr;
  const int32_t nType = pclProprietaire->nGetTypeChamp();
  if (nType != ox::nIdType(ox::ControlType::Table) && nType != ox::nIdType(ox::ControlType::HierarchicalTable) &&
      nType != ox::nIdType(ox::ControlType::TreeView))
    return nullptr;
  return pclProprietaire->pclGetChampTable();
}
}  // namespace

void CFenetre::DeclarePopup(CChamp* pclOuvreur, uint32_t nOptions, CChamp* pclAncre) {
  m_ouverture.nOptionsPopup = nOptions;
  m_ouverture.pclChampOuvreur = pclOuvreur;
  m_ouverture.bFenetrePopup = 1;
  m_ouverture.pclChampAncre = pclAncre ? pclAncre : pclOuvreur;
}

void CFenetre::PlacePopup(RECT& rect, bool bGardeDirection) {
  using namespace ox;
  CChamp* pclAncre = m_ouverture.pclChampAncre;
  if (m_effets.nOptionsFenetreOutil != 0 || !pclAncre || !pclAncre->hGetHwnd()) return;

  RECT ancre{};
  GetWindowRect(pclAncre->hGetHwnd(), &ancre);
  pclAncre->AjusteRectAncre(this, m_ouverture.nOptionsPopup, ancre);
  // An anchor that belongs to an edit control or a combo box glues the popup to that control's input zone; a
  // window laid out right to left moves it left by the popup's width when no direction is asked.
  if (CChamp* pclSaisie = pclAncre->pclGetChampSaisieAncre()) {
    pclSaisie->GetRectZoneSaisieEcran(ancre);
    if (bDroiteAGauche() && m_ouverture.nOptionsPopup == 0)
      OffsetRect(&ancre, -nDpiDepuis96(Geometrie().nLargeur96), 0);
  } else if (CChampTable* pclTable = pclTableDeColonne(*pclAncre)) {
    // An anchor that is a table column's control glues the popup to that column's cell in the current row, as
    // much of it as the table shows.
    const int32_t nColonne = pclTable->nGetIndiceColonneDuChamp(pclAncre);
    const int64_t nLigne = pclTable->nGetLigneEnCoursValide();
    if (nColonne >= 0 && nLigne >= 0 && pclTable->hGetHwnd()) {
      const RECT cellule = pclTable->rcGetCellule(nLigne, pclTable->nGetPositionAffichageColonne(nColonne), nullptr);
      RECT table{};
      GetClientRect(pclTable->hGetHwnd(), &table);
      IntersectRect(&ancre, &cellule, &table);
      MapWindowPoints(pclTable->hGetHwnd(), nullptr, reinterpret_cast<POINT*>(&ancre), 2);
    }
  }

  const int32_t w = rect.right - rect.left;
  const int32_t h = rect.bottom - rect.top;
  uint32_t& nOptions = m_ouverture.nOptionsPopup;
  if (bGardeDirection && !(nOptions & kPopupFixe)) {
    const uint32_t nCote = nOptions;
    nOptions &= ~uint32_t(kPopupVersGauche | kPopupVersHaut);
    if (nCote & kPopupAligneDroite) nOptions |= kPopupVersGauche;
    if (nCote & kPopupAuDessus) nOptions |= kPopupVersHaut;
  }
  nOptions &= kPopupOptionsGardees;
  uint32_t nEtat = 0;
  int32_t x = ancre.left;
  if (nOptions & kPopupVersGauche) {
    x = ancre.right - w;
    nEtat |= kPopupAligneDroite;
  }
  int32_t y = ancre.bottom;
  if (nOptions & kPopupVersHaut) {
    y = ancre.top - h;
    nEtat |= kPopupAuDessus;
  }
  int32_t nHauteur = h;

  if (!(nOptions & kPopupFixe) && !bGardeDirection) {
    // The work area of the window the popup belongs to; without one, that of the anchor's monitor.
    HWND hParente = m_mdi.pclFenetreParente ? m_mdi.pclFenetreParente->hGetHwnd() : nullptr;
    if (!hParente) hParente = hGetParentNatif();
    if (!hParente) hParente = pclAncre->hGetHwnd();
    RECT travail{};
    GetRectTravailMoniteur(hParente, travail, false);
    const bool bDroiteAGauche = this->bDroiteAGauche();
    uint32_t nNouvelEtat = 0;
    if (x < travail.left) {
      x = travail.left;
    } else if (x + w > travail.right || bDroiteAGauche) {
      x = std::max<int32_t>(ancre.right - w, travail.left);
      nNouvelEtat = kPopupAligneDroite;
    } else {
      nNouvelEtat = nEtat & kPopupAligneDroite;
    }
    if (y < travail.top) {
      y = ancre.bottom;
    } else if (y + h > travail.bottom) {
      const int32_t yDessus = ancre.top - h;
      const int32_t nHauteurMin96 = Geometrie().nHauteurMin96;
      if (yDessus >= travail.top) {
        y = yDessus;
        nNouvelEtat |= kPopupAuDessus;
      } else if (m_cadre.bRedimensionnable && nHauteurMin96 < Geometrie().nHauteur96) {
        // Neither side has room: the popup shrinks to the room above its anchor, down to its minimum height.
        nHauteur = std::max<int32_t>(ancre.top - travail.top, nDpiDepuis96(nHauteurMin96));
        y = ancre.top - nHauteur;
      }
    } else {
      nNouvelEtat |= nEtat & kPopupAuDessus;
    }
    nEtat = nNouvelEtat;
  }
  nOptions = (nOptions & kPopupOptionsGardees) | nEtat;

  rect = RECT{x, y, x + w, y + nHauteur};
  m_ouverture.rcPopup = rect;

  if ((nOptions & kPopupAuDessus) && m_menus.pclPoignee) {
    // Above its anchor the popup's bottom edge is glued: its grip neither shows nor sizes it.
    if (auto* pclPoignee = dynamic_cast<CPoigneeFenetre*>(m_menus.pclPoignee)) {
      pclPoignee->SetActive(false);
      pclPoignee->SetSansDessin(true);
    }
  }
}
