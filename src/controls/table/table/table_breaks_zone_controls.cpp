// The controls of a table's break zones: the mouse over a zone and the presses it passes on to a zone's controls,
// a zone control's own messages, the keyboard leaving a zone, and the controls that each zone shows for its rows.
#include "controls/table/table/table_breaks.h"

#include <windowsx.h>

#include <wchar.h>

#include <utility>
#include <vector>

#include <ox220obj/events.h>

#include "bridge/context/application_context.h"
#include "bridge/foundation/value_tables.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/vm_calc_binding.h"
#include "controls/base/container_child_fields.h"
#include "controls/base/control.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/controller.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/base/name_index.h"
#include "controls/base/property.h"
#include "controls/base/standard_control.h"
#include "controls/base/windowed_control.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "core/geometry/rectangle.h"
#include "core/objects/reference_snapshot.h"
#include "draw/context/drawing_context.h"

namespace {
// The bound properties that a hit test gives a zone's controls one pass after the other.
constexpr int32_t kProprieteEtat = static_cast<int32_t>(Property::State);
constexpr int32_t kProprieteVisibilite = static_cast<int32_t>(Property::Visible);
}  // namespace

// ---- The mouse over a zone

CZoneRupture* CChampTable::pclGetZoneAuPoint(POINT point, int64_t& nLigne, int32_t& nNiveau, RECT& rect) {
  nLigne = -1;
  nNiveau = -1;
  if (!bRupturesActives()) return nullptr;
  // A pinned header covers the rows under it.
  CZoneRupture* pclFixe = nullptr;
  bVisiteEntetesFixes(
      [&](int64_t r, int32_t n, const RECT& rc) {
        if (!pclFixe && PtInRect(&rc, point)) {
          pclFixe = &pclGetRupture(n)->Entete();
          nLigne = r;
          nNiveau = n;
          rect = rc;
        }
      },
      1, nullptr);
  if (pclFixe) return pclFixe;
  const int64_t r = nGetLigneEnPoint(point.x, point.y);
  if (r < 0) return nullptr;
  for (int32_t n = 0; n < nGetNbRuptures(); ++n)
    for (bool bEntete : {true, false}) {
      const RECT rc = rcGetRectangleZone(r, n, bEntete);
      if (IsRectEmpty(&rc) || !PtInRect(&rc, point)) continue;
      nLigne = r;
      nNiveau = n;
      rect = rc;
      return &pclGetRupture(n)->Zone(bEntete);
    }
  return nullptr;
}

bool CChampTable::bRupturesRepliables() {
  const int32_t nType = nGetType();
  return (nType == nIdType(ox::ControlType::Table) || nType == nIdType(ox::ControlType::Looper)) &&
         bRupturesActives() && m_ruptures.bBoitesRepli;
}

POINT CChampTable::ptPlaceDansZone(CChamp& champ) {
  POINT place{};
  champ.GetPosition96(place);
  // Designed at 100 %, shown at the window's zoom as the zone is.
  return POINT{champ.nZoomFenetre(place.x), champ.nZoomFenetre(place.y)};
}

RECT CChampTable::rcChampDansZone(CChamp& champ, int32_t x, int32_t y) {
  const POINT place = ptPlaceDansZone(champ);
  const ox::ControlGeometry& g = champ.Geometrie();
  return RECT{x + place.x, y + place.y, x + place.x + g.nLargeur, y + place.y + g.nHauteur};
}

CChamp* CChampTable::pclGetChampZoneAuPoint(CZoneRupture& zone, const RECT& rectZone, POINT point, RECT& rectChamp) {
  CChamp* pclTrouve = nullptr;
  CConteneurChamps& conteneur = zone.Conteneur();
  // The controls as the zone shows them at that row, each at its place in the zone; the last one drawn, the
  // topmost, wins.
  for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i) {
    CChamp* pclChamp = conteneur.pclGetChamp(i);
    if (!pclChamp || !pclChamp->bVisibleHorsRangee()) continue;
    const RECT rc = rcChampDansZone(*pclChamp, rectZone.left, rectZone.top);
    if (!PtInRect(&rc, point)) continue;
    pclTrouve = pclChamp;
    rectChamp = rc;
  }
  return pclTrouve;
}

bool CChampTable::bTraiteSourisZone(uint32_t nMessage, POINT point) {
  int64_t nLigne = -1;
  int32_t nNiveau = -1;
  RECT rect{};
  CZoneRupture* pclZone = pclGetZoneAuPoint(point, nLigne, nNiveau, rect);
  if (!pclZone) return false;
  if (nMessage != WM_LBUTTONDOWN && nMessage != WM_LBUTTONDBLCLK && nMessage != WM_MOUSEMOVE) return true;
  const ox::KeepAlive alive(*this);
  RECT rectChamp{};
  ChargeZonesPourRecherche(nLigne);
  CChamp* pclSousPoint = pclGetChampZoneAuPoint(*pclZone, rect, point, rectChamp);
  if (!alive.Continue()) return true;
  RendZonesApresRecherche();
  if (!alive.Continue()) return true;
  if (nMessage == WM_MOUSEMOVE) {
    // The pointer moving over a zone control reaches its window.
    const HWND hChamp = pclSousPoint ? pclSousPoint->hGetHwnd() : nullptr;
    if (hChamp && IsWindow(hChamp) && IsWindowVisible(hChamp)) TransmetSourisZone(hChamp, nMessage, point);
    return true;
  }
  if (CChamp* pclChamp = pclSousPoint) {
    // A control of another row's zone: that row becomes current, and the zone's controls come to it.
    if (nLigne >= 0 && nLigne != m_nLigneCurseur) {
      SetLigneCurseur(nLigne, 0);
      if (!alive.Continue()) return true;
    }
    ReplaceControlesZones();
    // A control whose window stays hidden (a label) takes no press: its row alone becomes current.
    const HWND hChamp = pclChamp->hGetHwnd();
    if (!hChamp || !IsWindow(hChamp) || !IsWindowVisible(hChamp)) return true;
    // The press goes on to the control's window, where it now stands under the pointer.
    TransmetSourisZone(hChamp, nMessage, point);
    return true;
  }
  if (pclZone->bEstEntete() && bRupturesRepliables()) {
    RECT boite = rcGetBoiteRepli(rect);
    const int32_t c = boite.right - boite.left;
    InflateRect(&boite, c, c);
    if (PtInRect(&boite, point)) {
      const int64_t nPremiere = nGetLigneBorne(nNiveau, nLigne, true);
      const int64_t nGroupe = nPremiere >= 0 ? nPremiere : nLigne;
      // The header's own procedure may refuse the change.
      if (!bExecuteProcedureZone(nGroupe, nNiveau) || !alive.Continue()) return true;
      bool bReplie = false;
      InverseEtatGroupe(nGroupe, nNiveau, &bReplie);
      // An expanded group gives its rows back: the current row is drawn again with them.
      if (alive.Continue() && !bReplie && m_nLigneCurseur >= 0) RedessineLigne(m_nLigneCurseur, 0);
      return true;
    }
  }
  // A click on a zone makes its row current.
  if (nLigne >= 0 && nLigne != m_nLigneCurseur) SetLigneCurseur(nLigne, 0);
  return true;
}

void CChampTable::ChargeZonesPourRecherche(int64_t nLigne) {
  // The controls that attribute columns make show or hide by row are searched as that row shows them.
  for (const int32_t nExclue : {kProprieteEtat, kProprieteVisibilite}) RemplitZonesRuptureSauf(nLigne, nExclue);
}

void CChampTable::RendZonesApresRecherche() {
  // Each zone's controls take back the values of the group that they stand over.
  const int64_t nPlacee = nGetLigneZonesPlacees() >= 0 ? nGetLigneZonesPlacees() : m_nLigneCurseur;
  if (nPlacee < 0) return;
  for (const int32_t nExclue : {kProprieteEtat, kProprieteVisibilite})
    for (int32_t n = 0; n < nGetNbRuptures(); ++n)
      for (bool bEntete : {true, false})
        if (const int64_t nBorne = nGetLigneBorne(n, nPlacee, bEntete); nBorne >= 0)
          DonneValeursColonnesLiees(nBorne, &pclGetRupture(n)->Zone(bEntete), nExclue, true, true);
}

void CChampTable::TransmetSourisZone(HWND hChamp, uint32_t nMessage, POINT point) {
  // In the control's own coordinates, with the keys and the left button as they stand.
  const ox::KeepAlive alive(*this);
  POINT local = point;
  MapWindowPoints(hGetHwnd(), hChamp, &local, 1);
  const WPARAM wEtat = (GetKeyState(VK_CONTROL) < 0 ? MK_CONTROL : 0) | (GetKeyState(VK_SHIFT) < 0 ? MK_SHIFT : 0) |
                       (nMessage != WM_MOUSEMOVE || GetKeyState(VK_LBUTTON) < 0 ? MK_LBUTTON : 0);
  m_ruptures.bTransmission = 1;
  SendMessageW(hChamp, nMessage, wEtat, MAKELPARAM(local.x, local.y));
  if (alive.Continue()) m_ruptures.bTransmission = 0;
}

// ---- A zone control's own messages

namespace {
// A control that takes typed text keeps the focus that a click gave it: an edit, or a combo box (its edit part, or
// its list's keys).
bool bPrendSaisie(CChamp& champ) {
  return dynamic_cast<CChampSaisie*>(&champ) != nullptr || champ.nGetType() == ox::nIdType(ox::ControlType::ComboBox);
}
}  // namespace

bool CChampTable::bFiltreMessageZone(HWND hFils, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  if ((nMessage != WM_LBUTTONUP && nMessage != WM_NCHITTEST) || !bRupturesActives()) return false;
  // Only the zones' own controls: the table passes presses on to them alone, so the controls that the columns' cells
  // host answer their hit test and take their release themselves, with the table's current row as it stands.
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hFils);
  if (!pclChamp || nGetIndiceColonneDuChamp(pclChamp) >= 0 || !pclGetZoneControle(*pclChamp)) return false;
  if (nMessage == WM_NCHITTEST) {
    // The pointer over a zone control reaches the table, which passes the control its presses, moves and double
    // clicks itself, as it does over the zones of the other rows; a message that the table passes on lets the
    // control answer for itself. An edit or a combo box answers for itself: over it the pointer keeps the text
    // cursor, and a right click opens its own menu of cut, copy and paste.
    if (m_ruptures.bTransmission || bPrendSaisie(*pclChamp) || !hGetHwnd()) return false;
    // A control that stands out of its zone (anchored past the columns' width) takes the part outside the zone
    // itself: the table would find no zone there to pass the press to.
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(hGetHwnd(), &point);
    int64_t nLigne = -1;
    int32_t nNiveau = -1;
    RECT zone{};
    if (!pclGetZoneAuPoint(point, nLigne, nNiveau, zone)) return false;
    lResultat = HTTRANSPARENT;
    return true;
  }
  // With no row placed the zones' windows are parked away from the pointer: a release that still reaches one has
  // no row to read and is the control's own.
  if (m_ruptures.nLignePlacee < 0) return false;
  const ox::KeepAlive alive(*this);
  const ox::Reference<CChamp> champ(pclChamp);
  const bool bAvaitFocus = GetFocus() == hFils;
  {
    // The control's click code reads the table's current row: the row whose zones the control stands over, which
    // is not the first selected row when several are. The release goes straight to the control's own handling, so
    // that the control's interceptions and the table's, which have already seen it, see it once.
    const ox::Restaure<int64_t> attente(alive, m_nLigneEnAttente, m_ruptures.nLignePlacee);
    CControleur* pclControleur = pclChamp->pclGetControleur();
    if (CControleur* pclObjet = pclControleur ? pclControleur->pclGetObjet() : nullptr)
      pclObjet->OnLButtonUp(wParam, lParam);
    else if (CChampWin32* pclWin32 = pclChamp->pclGetChampWin32())
      pclWin32->ClicGaucheRelache(wParam, lParam);
  }
  lResultat = 0;
  if (!alive.Continue() || !bAvaitFocus || !IsWindow(hFils) || bPrendSaisie(*pclChamp)) return true;
  // On the application's main window the keyboard goes back to the rows after a click on a button of a zone; the
  // zones' windows leave, and the painter draws the controls in their zones again.
  CChamp* pclFenetre = pclGetChampFenetreMere();
  const bool bPrincipale =
      pclFenetre && gpclContexteApplication && !gpclContexteApplication->sGetNomPremiereFenetre().bVide() &&
      ox::bNomsEgaux(pclFenetre->pszGetNom(), gpclContexteApplication->sGetNomPremiereFenetre().pszOuVide());
  if (!bPrincipale || !hGetHwnd()) return true;
  DonneFocus(ox::kFocusReasonClick, nullptr);
  if (!alive.Continue()) return true;
  RedessineElementLigne(hFils);
  PlaceControlesZones(ox::kBreakRowNone);
  return true;
}

void CChampTable::RedessineElementLigne(HWND hChamp) {
  const HWND hTable = hGetHwnd();
  if (m_ruptures.nLignePlacee < 0 || !hTable || !hChamp || !IsWindow(hChamp)) return;
  RECT rect{};
  GetWindowRect(hChamp, &rect);
  MapWindowPoints(nullptr, hTable, reinterpret_cast<POINT*>(&rect), 2);
  InvalidateRect(hTable, &rect, FALSE);
}

// ---- The keyboard leaving a zone

bool CChampTable::bQuitteZone(CZoneRupture& zone, bool bArriere) {
  if (!hGetHwnd()) return false;
  const ox::KeepAlive alive(*this);
  DonneFocus(ox::kFocusReasonClick, nullptr);
  if (!alive.Continue()) return true;
  // A header leads forwards into the caret row below it, a footer backwards into the row above it: its first (last)
  // cell that takes input, while the table edits its cells. The other way the table moves on by a row.
  if (zone.bEstEntete() != bArriere) {
    const int64_t nLigne = m_nLigneCurseur;
    const int32_t nColonne = m_bModeEdition && nLigne >= 0 ? nColonneSaisissableVoisine(nLigne, -1, bArriere) : -1;
    if (nColonne >= 0) bEntreCellule(nLigne, nColonne);
    return true;
  }
  // As the arrow keys move it, from the zone's own row: the row past the footer, or before the header.
  const int32_t nNiveau = nGetNiveauZone(&zone);
  const int64_t nBorne = nNiveau >= 0 && m_nLigneCurseur >= 0 ? nGetLigneBorne(nNiveau, m_nLigneCurseur, bArriere) : -1;
  if (nBorne >= 0 && nBorne != m_nLigneCurseur) SetLigneCurseur(nBorne, 0);
  if (!alive.Continue()) return true;
  ExecuteAction(bArriere ? &CChampListe::ActionLignePrecedente : &CChampListe::ActionLigneSuivante, 1, 0);
  return true;
}

bool CChampTable::bQuitteZoneAvant(CZoneRupture& zone) { return bQuitteZone(zone, false); }
bool CChampTable::bQuitteZoneArriere(CZoneRupture& zone) { return bQuitteZone(zone, true); }

// ---- The zone controls

bool CChampTable::bZoneMontreeLigne(int64_t nLigne, int32_t nNiveau, bool bEntete) {
  if (bLigneMasqueeRupture(nLigne)) return false;
  if (!bLigneDeGroupeReplie(nLigne)) return true;
  // A collapsed group's first row shows the headers down to its level, its last row the footers above it.
  const uint32_t nMarques = nGetDrapeauxLigne(nLigne);
  const int32_t nNiveauLigne = nGetNiveauLigne(nLigne);
  if (bEntete) return (nMarques & ox::kRowCollapsedFirst) && nNiveau <= nNiveauLigne;
  return (nMarques & ox::kRowCollapsedLast) && nNiveau < nNiveauLigne;
}

RECT CChampTable::rcGetZonePlacee(int64_t nLigne, int32_t nNiveau, bool bEntete, int64_t& nBorne) {
  nBorne = nLigne >= 0 ? nGetLigneBorne(nNiveau, nLigne, bEntete) : -1;
  if (nBorne < 0 || !bZoneMontreeLigne(nBorne, nNiveau, bEntete)) return RECT{};
  // A pinned header of that group covers the rows at the top: its controls wait there.
  if (bEntete && bEnteteFixe(nNiveau)) {
    RECT fixe{};
    bool bFixe = false;
    bVisiteEntetesFixes(
        [&](int64_t r, int32_t n, const RECT& rc) {
          if (n == nNiveau && r == nBorne) {
            fixe = rc;
            bFixe = true;
          }
        },
        ox::kBreakGapWhole, nullptr);
    if (bFixe) return fixe;
  }
  return rcGetRectangleZone(nBorne, nNiveau, bEntete);
}

void CChampTable::PlaceControlesZones(int64_t nLigne) {
  if (m_ruptures.nLignePlacee == nLigne && m_ruptures.pclZonePlacee) return;
  m_ruptures.nLignePlacee = nLigne;
  m_ruptures.bPlacement = 1;
  // Every control moves in one batch, without size, order, redraw, activation, copied bits or the changing message.
  constexpr UINT kDrapeaux = SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS |
                             SWP_NOOWNERZORDER | SWP_NOSENDCHANGING;
  HDWP hLot = BeginDeferWindowPos(4);
  std::vector<HWND> deplaces;
  // A control's window shows where it is placed when the control itself is visible.
  auto deplace = [&](HWND h, int32_t x, int32_t y, bool bVisible) {
    RECT avant{};
    GetWindowRect(h, &avant);
    MapWindowPoints(nullptr, GetParent(h), reinterpret_cast<POINT*>(&avant), 1);
    const bool bVisibleAvant = IsWindowVisible(h) != 0;
    if (avant.left == x && avant.top == y && bVisibleAvant == bVisible) return;
    UINT nDrapeaux = kDrapeaux;
    if (bVisible != bVisibleAvant) nDrapeaux |= bVisible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW;
    if (hLot) hLot = DeferWindowPos(hLot, h, nullptr, x, y, 0, 0, nDrapeaux);
    // A batch that failed is dropped by the system: the rest move one by one.
    if (!hLot) SetWindowPos(h, nullptr, x, y, 0, 0, nDrapeaux);
    if (bVisible) deplaces.push_back(h);
  };
  struct ARemplir {
    CZoneRupture* pclZone;
    int32_t nNiveau;
    int64_t nBorne;
  };
  std::vector<ARemplir> aRemplir;
  // The controls of each zone wait over the zone of the row's group: the header above the group's first row, the
  // footer below its last one, where a click on them reaches their windows.
  for (int32_t n = 0; n < nGetNbRuptures(); ++n)
    for (bool bEntete : {true, false}) {
      CZoneRupture& zone = pclGetRupture(n)->Zone(bEntete);
      int64_t nBorne = -1;
      const RECT rc = nLigne == ox::kBreakRowNone ? RECT{} : rcGetZonePlacee(nLigne, n, bEntete, nBorne);
      CConteneurChamps& conteneur = zone.Conteneur();
      for (int32_t c = 0; c < conteneur.nGetNbChamps(); ++c) {
        CChamp* pclChamp = conteneur.pclGetChamp(c);
        HWND h = pclChamp ? pclChamp->hGetHwnd() : nullptr;
        if (!h) continue;
        // A label takes no input: the painter draws it in every zone alike, and its window stays parked.
        if (IsRectEmpty(&rc) || pclChamp->nGetType() == nIdType(ox::ControlType::Label)) {
          deplace(h, ox::kBreakParkedAt, ox::kBreakParkedAt, false);
          continue;
        }
        // The control's place in its zone, as designed: its window's own place may be the parked one.
        const POINT place = ptPlaceDansZone(*pclChamp);
        deplace(h, rc.left + place.x, rc.top + place.y, pclChamp->bVisibleHorsRangee());
      }
      m_ruptures.pclZonePlacee = &zone;
      if (nBorne >= 0 && !IsRectEmpty(&rc)) aRemplir.push_back({&zone, n, nBorne});
    }
  if (hLot) EndDeferWindowPos(hLot);
  // The windows show the values of the row they are placed on, and are drawn where they now stand.
  for (const ARemplir& a : aRemplir) RemplitChampsZone(*a.pclZone, a.nNiveau, a.nBorne, false);
  for (HWND h : deplaces) InvalidateRect(h, nullptr, TRUE);
  m_ruptures.bPlacement = 0;
}

bool CChampTable::bZonesAvecFenetres() {
  for (CRuptureTable* pclRupture : m_ruptures.tabRuptures)
    for (bool bEntete : {true, false}) {
      CConteneurChamps& conteneur = pclRupture->Zone(bEntete).Conteneur();
      for (int32_t c = 0; c < conteneur.nGetNbChamps(); ++c)
        if (CChamp* pclChamp = conteneur.pclGetChamp(c); pclChamp && pclChamp->hGetHwnd()) return true;
    }
  return false;
}

bool CChampTable::bPlaceSesZones() { return !pclCommeZoneRepetee(); }

void CChampTable::ReplaceControlesZones() {
  // The rows' copies of a column's control follow their cells wherever the rows moved.
  PlaceFenetresInternesLignes();
  // A new current row: the zones' bound controls take its groups' values.
  if (bRupturesActives() && m_nLigneCurseur >= 0 && m_nLigneCurseur != m_ruptures.nLigneZonesRemplies)
    RafraichitZonesRupture(m_nLigneCurseur);
  if (!bPlaceSesZones() || !hGetHwnd() || !bRupturesActives() || m_ruptures.bPlacement || !bZonesAvecFenetres()) return;
  m_ruptures.pclZonePlacee = nullptr;
  PlaceControlesZones(m_nLigneCurseur >= 0 ? m_nLigneCurseur : ox::kBreakRowNone);
}

void CChampTable::ChangeEchelleZones(const stEchelle& changement) {
  if (nGetNbRuptures() == 0) return;
  // The zones' heights follow the window's zoom where they are read; the rows under them are laid out again.
  InvalideHauteurTotale();
  // The window leaves the zones' controls out of its own change: they take it from the table, the last level first,
  // as the table's own zoom gives it to them, then stand over the current row's zones at their new places.
  const ox::KeepAlive alive(*this);
  for (int32_t n = nGetNbRuptures() - 1; n >= 0; --n)
    for (const bool bEntete : {true, false}) {
      ox::ReferenceSnapshot<CChamp> champs;
      pclGetRupture(n)->Zone(bEntete).AjouteChampsDans(champs);
      for (CChamp* pclChamp : champs) {
        pclChamp->ChangeEchelle(changement);
        if (!alive.Continue()) return;
      }
    }
  ReplaceControlesZones();
}

void CChampTable::DecaleControlesZones(int32_t dx) {
  if (dx == 0 || !bPlaceSesZones()) return;
  bool bAvecChamps = false;
  for (CRuptureTable* pclRupture : m_ruptures.tabRuptures)
    for (bool bEntete : {true, false}) bAvecChamps |= pclRupture->Zone(bEntete).Conteneur().nGetNbChamps() > 0;
  if (!bAvecChamps) return;
  for (CRuptureTable* pclRupture : m_ruptures.tabRuptures)
    for (bool bEntete : {true, false}) pclRupture->Zone(bEntete).DecaleChampsLateralement(dx);
  // The windows wait over the current row's zones: placed there again from their new places.
  ReplaceControlesZones();
}

bool CChampTable::bZonesAvecChamps() {
  for (CRuptureTable* pclRupture : m_ruptures.tabRuptures)
    for (bool bEntete : {true, false}) {
      CConteneurChamps& conteneur = pclRupture->Zone(bEntete).Conteneur();
      for (int32_t c = 0; c < conteneur.nGetNbChamps(); ++c)
        if (CChamp* pclChamp = conteneur.pclGetChamp(c);
            pclChamp && (pclChamp->nGetAncrage() & (ox::kAnchorLeft | ox::kAnchorWidth)))
          return true;
    }
  return false;
}

void CChampTable::ReancreZonesRuptures() {
  const HWND hWnd = hGetHwnd();
  const int32_t nReference = m_tabEtatLargeurs[ox::kTableWidthSlotReferenceWidth];
  if (!hWnd || nReference <= 0 || !bZonesAvecChamps()) return;
  RECT client{};
  GetRectClient(client);
  const int32_t dx = (m_bTransposee ? client.bottom - client.top : client.right - client.left) - nReference;
  ox::ReferenceSnapshot<CChamp> champs;
  for (CRuptureTable* pclRupture : m_ruptures.tabRuptures)
    for (bool bEntete : {true, false}) {
      CConteneurChamps& conteneur = pclRupture->Zone(bEntete).Conteneur();
      conteneur.AppliqueAncrageDiffere(hWnd, dx, 0, true);
      conteneur.CopieListeChamps(champs);
    }
  // The controls keep their new places in their zones, from which they are placed over the rows and drawn.
  for (CChamp* pclChamp : champs) {
    if (!pclChamp->hGetHwnd()) continue;
    pclChamp->MemoriseOrigineFenetre();
    pclChamp->MemoriseTailleFenetre();
    pclChamp->RecalculeTailleClient();
    pclChamp->MemorisePosition96();
  }
  ReplaceControlesZones();
  Invalide(nullptr, 0);
}

void CChampTable::PeintZone(CZoneRupture& zone, CContexteDessin& contexte, int32_t dx, int32_t dy) {
  CConteneurChamps& conteneur = zone.Conteneur();
  // Each control at its place in the zone: its window, when it has one, waits elsewhere for the row it serves.
  for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i) {
    CChamp* pclChamp = conteneur.pclGetChamp(i);
    if (!pclChamp || !pclChamp->bVisibleHorsRangee()) continue;
    RECT rect = rcChampDansZone(*pclChamp, dx, dy);
    if (!contexte.bRectVisible(&rect)) continue;
    pclChamp->PeintDans(contexte, rect.left, rect.top, 0, 0);
  }
}

int32_t CChampTable::nGetColonneChampZone(CChamp& champ) {
  if (!champ.bAUneLiaison()) return -1;
  CChampStandard* pclStandard = champ.pclGetSupport();
  return pclStandard ? nChercheColonne(pclStandard->FormuleLiee().sRubrique().pszOuVide()) : -1;
}

namespace {
// The user may be typing into the control: it keeps what it shows until the focus leaves it.
bool bSaisieEnCours(CChamp& champ) { return champ.bAFocus(); }

// The control shows that value already: the same value, or, as an edit reads back a number as text, the same text.
// An edit is asked what its window shows, which its value may not be yet.
bool bMontreDeja(CChamp& champ, const CValeur& montree, const CValeur& valeur) {
  CValeur porteur;
  if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(&champ); pclSaisie && pclSaisie->hGetHwnd()) {
    CChaine sTexte;
    pclSaisie->GetTexteFenetre(sTexte, 0);
    return wcscmp(sTexte.pszOuVide(), pszValeurEnChaine(valeur, porteur)) == 0;
  }
  if (bValeursEgales(montree, valeur)) return true;
  CValeur porteur2;
  return wcscmp(pszValeurEnChaine(montree, porteur2), pszValeurEnChaine(valeur, porteur)) == 0;
}
}  // namespace

void CChampTable::RemplitChampsZone(CZoneRupture& zone, int32_t nNiveau, int64_t nLigne, bool bPeinture,
                                    bool bSiDifferente) {
  CConteneurChamps& conteneur = zone.Conteneur();
  if (conteneur.nGetNbChamps() == 0 || nLigne < 0 || m_ruptures.bRemplissage) return;
  const int64_t nBorne = nGetLigneBorne(nNiveau, nLigne, zone.bEstEntete());
  const int64_t r = nBorne >= 0 ? nBorne : nLigne;
  m_ruptures.bRemplissage = 1;
  for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i) {
    CChamp* pclChamp = conteneur.pclGetChamp(i);
    const int32_t c = pclChamp ? nGetColonneChampZone(*pclChamp) : -1;
    if (c < 0) continue;
    CValeur valeur;
    AfficheValeurCellule(r, c, valeur);
    if (bSiDifferente) {
      if (bSaisieEnCours(*pclChamp)) continue;
      CValeur montree;
      GetValeurControleCellule(pclChamp, montree);
      if (bMontreDeja(*pclChamp, montree, valeur)) continue;
    }
    if (bPeinture) {
      pclChamp->SetSuspendu(true);
      pclChamp->SetRedessinBloque(true);
    }
    SetValeurControleCellule(pclChamp, valeur);
    if (bPeinture) {
      pclChamp->SetRedessinBloque(false);
      pclChamp->SetSuspendu(false);
    }
  }
  // The zone's controls that attribute columns are bound to take those columns' values at the same row.
  DonneValeursColonnesLiees(r, &zone, -1, bPeinture, bPeinture, bSiDifferente);
  m_ruptures.bRemplissage = 0;
}

void CChampTable::ListeColonnesLieesZones(std::vector<int32_t>& colonnes) {
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    const CElementBase907* pclAttribut = m_tabColonnes[c]->pclEstAttribut();
    CChamp* pclLie = pclAttribut ? pclAttribut->pclGetChampLie() : nullptr;
    if (pclLie && pclGetZoneControle(*pclLie)) colonnes.push_back(c);
  }
}

void CChampTable::DonneValeursColonnesLiees(int64_t nLigne, CZoneRupture* pclZone, int32_t nProprieteExclue,
                                            bool bRetenue, bool bPret, bool bSiDifferente) {
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return;
  std::vector<int32_t> colonnes;
  ListeColonnesLieesZones(colonnes);
  for (const int32_t c : colonnes) {
    CElementBase907* pclAttribut = m_tabColonnes[c]->pclEstAttribut();
    CChamp* pclLie = pclAttribut->pclGetChampLie();
    const int32_t nPropriete = pclAttribut->m_nProprieteLiee;
    if ((pclZone && pclGetZoneControle(*pclLie) != pclZone) || nPropriete == nProprieteExclue) continue;
    const CValeur* pclValeur = pclGetValeurCellule(c, nLigne, 0);
    if (!pclValeur) continue;
    if (bPret && pclLie->bAbandonne()) continue;
    if (bSiDifferente) {
      if (bSaisieEnCours(*pclLie)) continue;
      CValeur montree;
      const bool bLue = pclLie->bGetProprieteParId(static_cast<Property>(nPropriete), montree, nullptr);
      if (bLue && bMontreDeja(*pclLie, montree, *pclValeur)) continue;
    }
    const ox::KeepAlive alive(*pclLie);
    const bool bSuspendu = pclLie->bEstSuspendu();
    if (bRetenue) pclLie->SetSuspendu(true);
    AppliqueProprieteControle(pclLie, c, nPropriete, *pclValeur);
    if (bRetenue && !alive.ObjectGone()) pclLie->SetSuspendu(bSuspendu);
  }
}

bool CChampTable::bRemplitZonesRupture() {
  if (!bRupturesActives() || m_ruptures.bRemplissage) return false;
  // A window shown in its window mode gives the program no rows to show: a table whose rows it fills itself leaves
  // its zones' controls as they are designed.
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (pclFenetre && pclFenetre->bModeFenetre() && nGetModeContenu() == ox::kListRowsInMemory) return false;
  // TODO(base): in that mode a table with a source fills them only once its source is loaded. Waits on the table's
  // source-loaded flag: nothing says what sets or clears it, so such a table fills them as in the ordinary mode.
  return true;
}

void CChampTable::RemplitZonesRupture(int64_t nLigne, CZoneRupture* pclZone) {
  if (!bRemplitZonesRupture()) return;
  m_ruptures.bRemplissage = 1;
  // Each control takes its value without telling of the change: the table writes, not the user.
  DonneValeursColonnesLiees(nLigne, pclZone, -1, true, false);
  m_ruptures.bRemplissage = 0;
}

void CChampTable::RafraichitZonesRupture(int64_t nLigne) {
  if (!bRupturesActives() || nLigne < 0 || nLigne >= nGetNbLignes()) return;
  m_ruptures.nLigneZonesRemplies = nLigne;
  // Each zone shows the values of the row's group: a header those of its first row, a footer those of its last.
  for (int32_t n = 0; n < nGetNbRuptures(); ++n) {
    CRuptureTable* pclRupture = pclGetRupture(n);
    for (bool bEntete : {true, false}) {
      if (!(bEntete ? pclRupture->bEnteteAffiche : pclRupture->bPiedAffiche)) continue;
      const int64_t nBorne = nGetLigneBorne(n, nLigne, bEntete);
      if (nBorne >= 0) RemplitZonesRupture(nBorne, &pclRupture->Zone(bEntete));
    }
  }
}

void CChampTable::RemplitZonesRuptureSauf(int64_t nLigne, int32_t nProprieteExclue) {
  if (nLigne < 0 || !bRemplitZonesRupture()) return;
  m_ruptures.bRemplissage = 1;
  DonneValeursColonnesLiees(nLigne, nullptr, nProprieteExclue, true, true);
  m_ruptures.bRemplissage = 0;
}

void CChampTable::RetablitChampsZone(CZoneRupture& zone, int32_t nNiveau, int64_t nLigne) {
  const int64_t nPlacee = nGetLigneZonesPlacees();
  if (nPlacee < 0 || nPlacee == nLigne) return;
  RemplitChampsZone(zone, nNiveau, nPlacee, true);
}

int64_t CChampTable::nGetLigneZonesPlacees() { return m_ruptures.nLignePlacee; }

bool CChampTable::bZonePlaceeSur(CZoneRupture& zone, int32_t nNiveau, int64_t nLigne) {
  const int64_t nPlacee = nGetLigneZonesPlacees();
  if (nPlacee < 0 || nLigne < 0) return false;
  // Drawn into another control's image (a capture, a print), the windows show nothing of their own there.
  if (Peinture().bPeintPourAutre) return false;
  const bool bEntete = zone.bEstEntete();
  const int64_t nBorne = nGetLigneBorne(nNiveau, nLigne, bEntete);
  return nBorne >= 0 && nBorne == nGetLigneBorne(nNiveau, nPlacee, bEntete);
}

void CChampTable::RattacheZonesRuptures() {
  if (!bPlaceSesZones()) return;
  for (int32_t n = 0; n < m_ruptures.tabRuptures.nNombre(); ++n) RattacheZones(*m_ruptures.tabRuptures[n]);
}

void CChampTable::RattacheZones(CRuptureTable& rupture) {
  CConteneurChamps* pclParent = pclGetConteneur();
  for (bool bEntete : {true, false}) {
    CConteneurChamps& conteneur = rupture.Zone(bEntete).Conteneur();
    for (int32_t c = 0; c < conteneur.nGetNbChamps(); ++c) {
      CChamp* pclChamp = conteneur.pclGetChamp(c);
      if (!pclChamp) continue;
      // The table answers for its zones' controls: their events reach the table's window.
      pclChamp->SetProprietaire(this);
      if (pclParent) pclParent->IndexeChamp(pclChamp);
    }
  }
}

void CChampTable::DetacheZones(CRuptureTable& rupture, CConteneurChamps* pclIndex) {
  if (!pclIndex) return;
  for (bool bEntete : {true, false}) {
    CConteneurChamps& conteneur = rupture.Zone(bEntete).Conteneur();
    for (int32_t c = 0; c < conteneur.nGetNbChamps(); ++c) {
      CChamp* pclChamp = conteneur.pclGetChamp(c);
      if (!pclChamp) continue;
      pclIndex->DesindexeNom(pclChamp, pclChamp->pszGetNomIndex());
      if (pclChamp->bNomAvecIndice()) pclIndex->DesindexeNom(pclChamp, pclChamp->pszGetNom());
    }
  }
}

void CChampTable::RetireZonesDuFocus(CRuptureTable& rupture) {
  const HWND hFocus = GetFocus();
  for (bool bEntete : {true, false}) {
    CConteneurChamps& conteneur = rupture.Zone(bEntete).Conteneur();
    for (int32_t c = 0; c < conteneur.nGetNbChamps(); ++c) {
      CChamp* pclChamp = conteneur.pclGetChamp(c);
      if (!pclChamp) continue;
      // A control about to lose its window hands the focus to the table first, and leaves the navigation order.
      const HWND h = pclChamp->hGetHwnd();
      if (h && hFocus && (hFocus == h || IsChild(h, hFocus)) && hGetHwnd()) SetFocus(hGetHwnd());
      if (ox::bDansOrdreTab(*pclChamp)) conteneur.QuitteOrdre(pclChamp);
    }
  }
}

void CChampTable::CreeFenetresZones() {
  HWND h = hGetHwnd();
  if (!h) return;
  RattacheZonesRuptures();
  for (int32_t n = nGetNbRuptures() - 1; n >= 0; --n) pclGetRupture(n)->AttacheBandes(h);
  m_ruptures.pclZonePlacee = nullptr;
  PlaceControlesZones(ox::kBreakRowNone);
}

void CChampTable::SetLigneRupturePendante(int64_t nLigne) {
  m_ruptures.bPiedEnAttente = 1;
  m_ruptures.nLignePiedEnAttente = nLigne;
}

bool CChampTable::bValeursRuptureCalculees(int64_t nLigne) {
  const ox::RowRecord* pclLigne = nLigne >= 0 ? pclGetLigne(nLigne) : nullptr;
  return pclLigne && (pclLigne->nDrapeaux & ox::kRowBreakValuesComputed);
}

void CChampTable::SetValeursRuptureCalculees(int64_t nLigne, bool bCalculees) {
  ox::RowRecord* pclLigne = nLigne >= 0 ? pclGetLigne(nLigne) : nullptr;
  if (!pclLigne) return;
  if (bCalculees)
    pclLigne->nDrapeaux |= ox::kRowBreakValuesComputed;
  else
    pclLigne->nDrapeaux &= ~ox::kRowBreakValuesComputed;
}

void CChampTable::MajPiedsDifferee() {
  if (!bRupturesActives() || !m_ruptures.bPiedEnAttente || m_ruptures.bGarde) return;
  m_ruptures.bPiedEnAttente = 0;
  const int64_t nLigne = m_ruptures.nLignePiedEnAttente;
  m_ruptures.nLignePiedEnAttente = -1;
  if (nLigne < 0 || !pclGetLigne(nLigne) || bValeursRuptureCalculees(nLigne)) return;
  const ox::KeepAlive alive(*this);
  m_ruptures.bGarde = 1;
  // The application's footer code reads the table's current row: the footer's row meanwhile.
  const int64_t nPrecedente = std::exchange(m_nLigneEnAttente, nLigne);
  for (int32_t n = nGetNbRuptures() - 1; n >= 0; --n) {
    CRuptureTable* pclRupture = pclGetRupture(n);
    CZoneRupture& pied = pclRupture->Pied();
    if (pied.Conteneur().nGetNbChamps() > 0) {
      if (!pied.bCalcule(nLigne, -1)) {
        SetLigneRupturePendante(nLigne);
        break;
      }
      pied.Notifie(ox::kBreakZoneEvent);
      // The footer's code may have closed the window, or let the table go with it.
      if (alive.ObjectGone()) return;
      if (!hGetHwnd()) break;
      SetValeursRuptureCalculees(nLigne, true);
    }
    CZoneRupture& entete = pclRupture->Entete();
    if (pclRupture->bEnteteAffiche && entete.nGetEtatZone() != ox::kBreakZoneInactive &&
        entete.Conteneur().nGetNbChamps() > 0) {
      const int64_t nPremiere = nGetLigneBorne(n, nLigne, true);
      if (!entete.bCalcule(nPremiere, -1)) {
        SetValeursRuptureCalculees(nLigne, false);
        SetLigneRupturePendante(nLigne);
        break;
      }
    }
  }
  m_nLigneEnAttente = nPrecedente;
  m_ruptures.bGarde = 0;
}

void CChampTable::RecalculeMarquesRupture() {
  LibereCacheRuptures();
  if (!bRupturesActives()) return;
  const int64_t n = nGetNbLignes();
  if (n > 0) {
    SetLigneRupturePendante(n - 1);
    SetValeursRuptureCalculees(n - 1, false);
  }
  InvalideHauteurTotale();
  // Every zone that is there and active is refreshed at each group that it heads or closes.
  if (bZonesActivesPresentes()) {
    const ox::KeepAlive alive(*this);
    for (int64_t r = 0; r < n; ++r)
      for (int32_t k = 0; k < nGetNbRuptures(); ++k)
        for (bool bEntete : {true, false}) {
          CZoneRupture& zone = pclGetRupture(k)->Zone(bEntete);
          if (zone.nGetEtatZone() == ox::kBreakZoneInactive || zone.Conteneur().nGetNbChamps() == 0) continue;
          if (!bBorneRupture(r, k, bEntete)) continue;
          RemplitZonesRupture(r, &zone);
          if (!alive.Continue()) return;
        }
  }
  // The rows moved under the zones' controls: their windows go to the caret row's groups and take their values.
  m_ruptures.nLigneZonesRemplies = -1;
  ReplaceControlesZones();
}

bool CChampTable::bZonesActivesPresentes() {
  for (CRuptureTable* pclRupture : m_ruptures.tabRuptures)
    for (bool bEntete : {true, false}) {
      CZoneRupture& zone = pclRupture->Zone(bEntete);
      if (zone.nGetEtatZone() != ox::kBreakZoneInactive && zone.Conteneur().nGetNbChamps() > 0) return true;
    }
  return false;
}
