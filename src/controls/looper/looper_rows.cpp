// The looper's live row: the support window that hosts the template controls' windows, its placing over a row and
// its parking, a row's values given to the template controls and a cell's value written back, and the anchoring
// of the template controls to a repetition's size.
#include <algorithm>
#include <new>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/keep_alive.h"
#include "controls/base/row_loading.h"
#include "controls/base/window_options.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/looper/input_state.h"
#include "controls/looper/looper.h"
#include "controls/looper/looper_row_control.h"
#include "controls/looper/looper_support.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_painter.h"
#include "controls/table/table/table_repeated_controls.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "draw/elements/table_element.h"

namespace {
// SetWindowPos flags of the support window's move: no size, Z order (its own or its owner's), activation, copied
// bits or redraw.
constexpr UINT kDeplacementSupport =
    SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOREDRAW | SWP_NOOWNERZORDER;
// The anchoring bits that make a template control follow a repetition's size: its width and its height.
constexpr uint16_t kAncrageTaille = 0x4 | 0x8;
// The value types that keep a value per row: edit, check box, radio button, list box, combo box, tab, calendar;
// and the label, whose value is its caption.
constexpr int32_t kTypesAValeur[] = {2, 5, 6, 7, 14, 16, 47};
constexpr int32_t kTypeLibelle = ox::nIdType(ox::ControlType::Label);
constexpr int32_t kTypeSaisie = ox::nIdType(ox::ControlType::Edit);
constexpr int32_t kTypeImage = ox::nIdType(ox::ControlType::Image);
constexpr int32_t kTypeCombo = ox::nIdType(ox::ControlType::ComboBox);
constexpr int32_t kTypeInterrupteur = ox::nIdType(ox::ControlType::CheckBox);
// The redraw mode of a row whose cell changed, as the table's cell writers pass it: 5, its background erased.
constexpr uint32_t kRedessinLigneEfface = 0x5;

// The control core's row-mode query that says a control has one copy per row (any of its two kinds).
constexpr int32_t kEnModeRangee = 0;

bool bTypeAValeur(CChamp& champ) {
  const int32_t nType = champ.nGetTypeChamp();
  return std::find(std::begin(kTypesAValeur), std::end(kTypesAValeur), nType) != std::end(kTypesAValeur);
}
}  // namespace

// ---- Windows

void CChampZoneRepetee::CreeFenetres(HWND, int32_t) {
  if (!hGetHwnd()) return;
  POINT cadre{};
  GetDecalageCadre(cadre);
  const ox::ControlGeometry& g = Geometrie();
  // (In 64 bits: the frame of a damaged description may be wider than any control.)
  const auto interieur = [](int32_t nTaille, LONG nCadre) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{nTaille} - 2 * int64_t{nCadre}, INT32_MIN, INT32_MAX));
  };
  MemoriseTailleRepetitionDefaut(interieur(g.nLargeur, cadre.x), interieur(g.nHauteur, cadre.y));
  if (!m_pclSupportDefaut) {
    // Without memory for it the looper stays without a support window; every use tests for one.
    CChampLigneZoneRepetee* pclSupport = nullptr;
    try {
      pclSupport = new CChampLigneZoneRepetee(this);
    } catch (const std::bad_alloc&) {
      return;
    }
    m_pclSupportDefaut = pclSupport;
    pclSupport->SetFenetreMere(pclGetChampFenetreMere());
    pclSupport->Hierarchie().pclProprietaire = this;
  }
  const int32_t nLargeur = std::max(nGetTailleRepetitionDefaut(), 0);
  const int32_t nHauteur = nGetHauteurLigneDefaut();
  m_pclSupportDefaut->SetPosition(ox::kLooperParked, ox::kLooperParked);
  m_pclSupportDefaut->SetTailleDpi(m_bTransposee ? nHauteur : nLargeur, m_bTransposee ? nLargeur : nHauteur);
  SuitProprietesModeles();
  if (!m_pclSupportDefaut->bCreeFenetre(hGetHwnd(), 0, nullptr, nullptr)) return;
  const ox::KeepAlive alive(*this);
  // No exception leaves a window procedure: a template control whose window cannot be made stays without one.
  try {
    m_clConteneurModeles.CreeFenetresChamps(m_pclSupportDefaut->hGetHwnd(), 1);
  } catch (const CXError&) {
  }
  if (!alive.HasNativeWindow() || !m_pclSupportDefaut) return;
  // The break zones' controls stand on the caret row's bands: what is typed into them reaches the looper too, which
  // writes it to the row. They belong to the looper's window as its templates do, and take its zoom with them.
  for (int32_t n = 0; n < nGetNbRuptures(); ++n)
    for (bool bEntete : {true, false}) {
      ox::ReferenceSnapshot<CChamp> champs;
      pclGetRupture(n)->Zone(bEntete).Conteneur().CopieDescendants(champs);
      for (CChamp* pclChamp : champs) {
        if (!pclChamp->Hierarchie().pclProprietaire) pclChamp->Hierarchie().pclProprietaire = this;
        if (!pclChamp->pclGetChampFenetreMere()) pclChamp->SetFenetreMere(pclGetChampFenetreMere());
      }
    }
  RangeFenSupport();
  if (m_bAscenseurVertical && bDepasseHauteur(Geometrie().nHauteurClient)) {
    // The bar's width comes off the width; the frame stays off both extents.
    MemoriseTailleRepetitionDefaut(interieur(g.nLargeur, cadre.x) - GetSystemMetrics(SM_CXVSCROLL),
                                   interieur(g.nHauteur, cadre.y));
    MetAJourAscenseurs();
  }
  ShowWindow(m_pclSupportDefaut->hGetHwnd(), SW_SHOWNA);
  PlaceSupportsVisibles();
  // An unbound looper in a window that asks for them starts with empty rows.
  ox::WindowOptions* pclOptions = pclGetOptionsFenetreMere();
  if (pclOptions && !bFenetreMarquee() && pclOptions->bLignesVidesZoneRepetee() &&
      m_nModeContenu != ox::kListRowsBound && nGetNbLignes() == 0) {
    for (int32_t i = 0; i < ox::kLooperEmptyRows; ++i) nAjouteLigneTexte(L"", 0);
  }
}

void CChampZoneRepetee::TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) {
  // The template controls' attributes are there before a bound looper reads its first records, which then hold
  // their values: an attribute added to a bound table afterwards makes it read its records again.
  SuitProprietesModeles();
  CChampTable::TraiteCreationFenetre(bTraite, wPremier, lSecond);
}

void CChampZoneRepetee::OnFenetreCreee() {
  CChampTable::OnFenetreCreee();
  CreeFenetres(nullptr, 0);
}

void CChampZoneRepetee::DetruitFenetres() {
  LibereSupports();
  if (CChampLigneZoneRepetee* pclSupport = std::exchange(m_pclSupportDefaut, nullptr)) {
    pclSupport->DetruitFenetre();
    pclSupport->OublieZoneRepetee();
    pclSupport->nLibereReference();
  }
  m_nLigneSupportDefaut = -1;
}

void CChampZoneRepetee::LibereObjets() {
  // The rows' own windows and copies go, and the support window with the template controls' windows: it lives
  // exactly as long as the looper's own window. The template controls stay for a new window.
  DetruitFenetres();
  CChampTable::LibereObjets();
}

void CChampZoneRepetee::RangeFenSupport() {
  // No row is live any more: the row whose controls were active is told so.
  SetLigneControlesActifs(-1);
  m_nLigneSupportDefaut = -1;
  if (!m_pclSupportDefaut || !m_pclSupportDefaut->hGetHwnd()) return;
  // A window already parked stays where it is: a move, even to the same place, goes through the system and tells
  // the window and its controls of it, and the caret row parks it again at each move of the caret.
  const HWND hSupport = m_pclSupportDefaut->hGetHwnd();
  RECT place{};
  GetWindowRect(hSupport, &place);
  MapWindowPoints(nullptr, GetParent(hSupport), reinterpret_cast<POINT*>(&place), 1);
  if (place.left != ox::kLooperParked || place.top != ox::kLooperParked)
    SetWindowPos(hSupport, nullptr, ox::kLooperParked, ox::kLooperParked, 0, 0, kDeplacementSupport);
  m_pclSupportDefaut->Geometrie().nX = ox::kLooperParked;
  m_pclSupportDefaut->Geometrie().nY = ox::kLooperParked;
  PlaceControlesRuptures(-1);
}

RECT CChampZoneRepetee::rcGetZoneRuptureLigne(int64_t nLigne, int32_t nNiveau, bool bEntete) {
  const int32_t h = nGetHauteurZone(nNiveau, bEntete);
  if (nLigne < 0 || nLigne >= nGetNbLignes() || h <= 0 || !bEstBorne(nLigne, nNiveau, bEntete ? ox::kBreakStart : 0))
    return RECT{};
  // The bands of the row: its header zones above its controls, its footer zones below them.
  RECT bande{};
  if (bPlusieursParLigneAvecRuptures()) {
    GetRectangleBandeRupture(nLigne, bEntete, bande);
  } else {
    RECT corps{};
    GetRectangleLigne(nLigne, corps);
    bande = bEntete ? RECT{corps.left, corps.top - nGetHauteurEntetesOuvertes(nLigne), corps.right, corps.top}
                    : RECT{corps.left, corps.bottom, corps.right, corps.bottom + nGetHauteurPiedsFermes(nLigne)};
  }
  int32_t y = 0;
  if (bEntete) {
    y = bande.top + GetPositionZone(nLigne, nNiveau, true, 0);
  } else {
    // The footers stack up from the band's bottom: the outer one lowest.
    y = bande.bottom;
    for (int32_t k = 0; k <= nNiveau; ++k)
      if (bEstBorne(nLigne, k, 0)) y -= nGetHauteurZone(k, false);
  }
  // The zones span the client area: the looper's attributes take no width.
  const int32_t x = -m_nPositionHorizontale;
  return RECT{x, y, x + Geometrie().nLargeurClient, y + h};
}

void CChampZoneRepetee::PlaceControlesRuptures(int64_t nLigne) {
  const int32_t nNiveaux = nGetNbNiveauxRupture();
  if (nNiveaux <= 0) return;
  // With windows per row the zones' own controls wait out of sight: each row's band windows hold copies of them.
  const bool bPlace = nLigne >= 0 && nLigne < nGetNbLignes() && !bAvecFenetresSupport();
  m_nLigneZonesPlacees = bPlace ? nLigne : ox::kBreakRowNone;
  int32_t nFenetres = 0;
  for (int32_t n = 0; n < nNiveaux; ++n)
    for (bool bEntete : {true, false}) nFenetres += pclGetRupture(n)->Zone(bEntete).Conteneur().nGetNbChamps();
  HDWP hdwp = BeginDeferWindowPos(std::max(nFenetres, 1));
  // The last break first: the outer zones are laid over the inner ones.
  for (int32_t n = nNiveaux - 1; n >= 0; --n) {
    for (bool bEntete : {true, false}) {
      CZoneRupture& zone = pclGetRupture(n)->Zone(bEntete);
      const RECT rc = bPlace ? rcGetZoneRuptureLigne(nLigne, n, bEntete) : RECT{};
      CConteneurChamps& conteneur = zone.Conteneur();
      for (int32_t c = 0; c < conteneur.nGetNbChamps(); ++c) {
        CChamp* pclChamp = conteneur.pclGetChamp(c);
        const HWND h = pclChamp ? pclChamp->hGetHwnd() : nullptr;
        if (!h) continue;
        POINT place{ox::kLooperParked, ox::kLooperParked};
        if (!IsRectEmpty(&rc)) {
          // The control's place in its zone, as designed: its window's own place may be the parked one.
          POINT dessin{};
          pclChamp->GetPosition96(dessin);
          place = POINT{rc.left + nZoomFenetre(dessin.x), rc.top + nZoomFenetre(dessin.y)};
        }
        // A control's window shows where it is placed when the control itself is visible, so that it takes the
        // mouse and the keys there; parked, it hides.
        const bool bVisible = !IsRectEmpty(&rc) && pclChamp->bVisibleHorsRangee();
        UINT nDrapeaux = SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOSENDCHANGING;
        if (bVisible != ((GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0))
          nDrapeaux = (nDrapeaux & ~SWP_NOREDRAW) | (bVisible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
        if (hdwp) hdwp = DeferWindowPos(hdwp, h, nullptr, place.x, place.y, 0, 0, nDrapeaux);
        if (!hdwp) SetWindowPos(h, nullptr, place.x, place.y, 0, 0, nDrapeaux);
      }
      // The windows show the values of the row they are placed on.
      if (!IsRectEmpty(&rc)) RemplitChampsZone(zone, n, nLigne, false);
    }
  }
  if (hdwp) EndDeferWindowPos(hdwp);
}

int64_t CChampZoneRepetee::nGetLigneZonesPlacees() { return m_nLigneZonesPlacees; }

void CChampZoneRepetee::PlaceFenSupport(int64_t nLigne) {
  if (bAvecFenetresSupport() || !m_pclSupportDefaut || !m_pclSupportDefaut->hGetHwnd()) return;
  RECT rect{};
  GetRectangleLigne(nLigne, rect);
  // A row out of view (above the first row shown, say) has no place: its live controls wait out of sight rather
  // than over another row.
  if (IsRectEmpty(&rect) && rect.left == 0 && rect.top == 0 && rect.right == 0 && rect.bottom == 0)
    rect = RECT{ox::kLooperParked, ox::kLooperParked, ox::kLooperParked, ox::kLooperParked};
  m_nLigneSupportDefaut = nLigne;
  const HWND hSupport = m_pclSupportDefaut->hGetHwnd();
  // The row's window spans the client's width, the bars' strips included, and clips itself by the windows above
  // it: it goes below the looper's scroll bars, which are made at the bottom whenever they show again. What it
  // covered of them is repainted.
  if (GetWindow(hSupport, GW_HWNDNEXT))
    SetWindowPos(hSupport, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  SetWindowPos(hSupport, nullptr, rect.left, rect.top, 0, 0, kDeplacementSupport);
  m_pclSupportDefaut->Geometrie().nX = rect.left;
  m_pclSupportDefaut->Geometrie().nY = rect.top;
  RedrawWindow(hSupport, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  // A template control hidden by code stays hidden on the next row, and one shown again shows.
  for (int32_t i = 0; i < m_clConteneurModeles.nGetNbChamps(); ++i) {
    CChamp* pclChamp = m_clConteneurModeles.pclGetChamp(i);
    const HWND hChamp = pclChamp ? pclChamp->hGetHwnd() : nullptr;
    if (!hChamp) continue;
    const bool bVisible = pclChamp->EtatAffichage().bVisible;
    if ((IsWindowVisible(hChamp) != FALSE) != bVisible) ShowWindow(hChamp, bVisible ? SW_SHOWNA : SW_HIDE);
  }
  // The break zones' controls go to this row's zones.
  if (!m_bTransposee) PlaceControlesRuptures(nLigne);
}

void CChampZoneRepetee::AjusteFenSupport() {
  if (bPlusieursParLigne()) Invalide(nullptr, 0);
  const int64_t nLigne = m_nLigneCurseur;
  if (m_pclSupportDefaut && m_pclSupportDefaut->hGetHwnd() && nLigne >= 0) {
    // The caret row's extent by the support window's own height.
    const int32_t w = nGetTailleRepetition(nLigne);
    RECT support{};
    GetClientRect(m_pclSupportDefaut->hGetHwnd(), &support);
    const int32_t h = m_bTransposee ? support.right : support.bottom;
    SetWindowPos(m_pclSupportDefaut->hGetHwnd(), nullptr, 0, 0, m_bTransposee ? h : w, m_bTransposee ? w : h,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (bChampModeleAncre() && nLigne >= 0) {
    SIZE d{};
    GetAgrandissementRepetition(nLigne, d);
    AncreChampsModeles(d.cx, d.cy);
    // With windows of its own, the caret row's controls follow its growth too.
    if (bAvecFenetresSupport()) AncreLigneInterne(nLigne);
    if (!m_bTransposee) PlaceControlesRuptures(m_nLigneSupportDefaut);
    Invalide(nullptr, 0);
  }
  if (bPlusieursParLigne() && m_bEnSaisie && nLigne >= 0 && nLigne < nGetNbLignes()) PlaceFenSupport(nLigne);
}

void CChampZoneRepetee::AjusteEtendueSupportDefaut() {
  if (bAvecFenetresSupport() || !m_pclSupportDefaut || !m_pclSupportDefaut->hGetHwnd()) return;
  // The extent of the row it shows, or the default one; its other side stays.
  const int64_t nLigne = m_nLigneCurseur;
  const int32_t w =
      std::max(nLigne >= 0 && nLigne < nGetNbLignes() ? nGetTailleRepetition(nLigne) : nGetTailleRepetitionDefaut(), 0);
  RECT support{};
  GetClientRect(m_pclSupportDefaut->hGetHwnd(), &support);
  if ((m_bTransposee ? support.bottom : support.right) == w) return;
  const int32_t h = m_bTransposee ? support.right : support.bottom;
  SetWindowPos(m_pclSupportDefaut->hGetHwnd(), nullptr, 0, 0, m_bTransposee ? h : w, m_bTransposee ? w : h,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CChamp* CChampZoneRepetee::pclGetHoteLigne(int64_t nLigne) { return pclGetSupportLigne(nLigne); }

// ---- Row values

void CChampZoneRepetee::ChargeLigne(int64_t nLigne, int32_t nFiltre, CChampInterneZoneRepetee* pclSupport) {
  // The input row holds no values: its controls (or, with windows per row, its window's copies) show empty ones,
  // and keep their other properties.
  const bool bLigneSaisie = bEstLigneSaisie(nLigne);
  if (nLigne < 0 || (nLigne >= nGetNbLignes() && !bLigneSaisie)) return;
  if (nGetNbColonnes() == 0) return;
  std::vector<ox::AttributRepete> entrees;
  for (int32_t c = 0; c < nGetNbColonnes(); ++c) {
    CElementBase907* pclAttribut = pclGetColonne(c)->pclEstAttribut();
    if (!pclAttribut || !pclAttribut->pclGetChampLie()) continue;
    if (nFiltre != -1 && pclAttribut->m_nProprieteLiee != nFiltre) continue;
    // A row's support control gives the value to its own copy of the control.
    CChamp* pclCible =
        pclSupport ? pclSupport->pclGetCopie(pclAttribut->pclGetChampLie()) : pclAttribut->pclGetChampLie();
    if (!pclCible) continue;
    entrees.push_back(ox::AttributRepete{c, pclAttribut->m_nProprieteLiee, pclCible});
  }
  std::sort(entrees.begin(), entrees.end(),
            [](const ox::AttributRepete& a, const ox::AttributRepete& b) { return ox::nCompareAttributs(a, b) < 0; });
  const int32_t nChargementPrecedent = std::exchange(m_tabEtatAttributsLigne[0], 1);
  const CValeur vide;
  for (const ox::AttributRepete& entree : entrees) {
    const bool bValeur = entree.nPropriete == ox::kAttributeValue || entree.nPropriete == ox::kLooperAlternativeValue;
    if (bLigneSaisie && !bValeur) continue;
    // A control of a break zone shows its group's values: a header's those of the group's first row, a footer's
    // those of its last, whichever row of the group is loaded.
    const int64_t nBorne = bLigneSaisie || pclSupport ? -1 : nGetLigneBorneControle(*entree.pclChamp, nLigne, 0);
    const int64_t nLigneValeur = nBorne >= 0 ? nBorne : nLigne;
    const CValeur* pclValeur = bLigneSaisie ? &vide : pclGetValeurCellule(entree.nIndice, nLigneValeur, 0);
    if (!pclValeur) continue;
    // The row's internal window itself takes no value: the table keeps the row's copy in its cell.
    if (entree.nPropriete == ox::kAttributeInternalWindow) continue;
    CChamp* pclCible = pclInstanceLigne(entree.pclChamp, nLigne);
    if (!pclCible) continue;
    // The row's copy whose value is being typed keeps what is typed.
    if (pclCible != entree.pclChamp && entree.nPropriete == ox::kAttributeValue && pclCible->bEditionEnCours())
      continue;
    CChamp& champ = *pclCible;
    const ox::KeepAlive alive(champ);
    CValeur valeur(*pclValeur);
    // The control's change while it takes the row's value is no user's change.
    const int32_t bChargement = std::exchange(m_bChargementLigne, 1);
    const ChargementParLigne chargement(champ);
    // An image bound by its value or its picture that loads in the background waits for the picture that the
    // table converts for the row.
    const bool bImage = entree.nPropriete == ox::kAttributeValue || entree.nPropriete == int32_t(Property::Image);
    try {
      if (!bImage || bLigneSaisie || !bDonneImageLigne(&champ, nLigneValeur, entree.nIndice, valeur))
        champ.bSetProprieteParId(static_cast<Property>(entree.nPropriete), valeur, nullptr);
    } catch (const CXError&) {
    }
    m_bChargementLigne = bChargement;
    if (!alive.Continue()) break;
  }
  m_tabEtatAttributsLigne[0] = nChargementPrecedent;
}

CChamp* CChampZoneRepetee::pclInstanceLigne(CChamp* pclChamp, int64_t nLigne) {
  if (!pclChamp || !pclChamp->bEstEnModeRangee(kEnModeRangee)) return pclChamp;
  // A control in row mode has one copy per row, which its row-window attribute keeps in the row's cell.
  CElementBase907* pclAttribut = pclGetAttributDuChamp(pclChamp, ox::kAttributeInternalWindow, nullptr);
  return pclAttribut ? pclAttribut->pclGetFenetreInterneLigne(nLigne) : nullptr;
}

void CChampZoneRepetee::AfficheLigneCourante() {
  if (bAvecFenetresSupport()) return;
  int64_t nLigne = m_nLigneCurseur;
  if (nLigne < 0) nLigne = nGetLigneSelectionnee(0);
  if (nLigne < 0) return;
  ChargeLigne(nLigne, -1);
  DimensionneHoteLigne(nLigne, false);
}

void CChampZoneRepetee::SetValeurCelluleZR(int32_t nAttribut, int64_t nLigne, const CValeur& valeur) {
  if (!bIndiceColonneValide(nAttribut) || nLigne < 0) return;
  // The row being added to the source stands after the rows.
  if (nLigne >= nGetNbLignes() && !bEstLigneEnAjout(nLigne)) return;
  // The attribute converts the value once, as it writes it into the cell.
  SetValeurCellule(nAttribut, nLigne, valeur);
}

void CChampZoneRepetee::SetValeurCellule(int32_t nColonne, int64_t nLigne, const CValeur& valeur) {
  CChampTable::SetValeurCellule(nColonne, nLigne, valeur);
  // A new value may open or close a group: the line starts and the total extent are found again, and the rows'
  // windows go where the groups put them now.
  if (nGetNbNiveauxRupture() <= 0) return;
  InvalideDebutsDeLigne();
  if (bAvecFenetresSupport()) PlaceSupportsVisibles();
}

void CChampZoneRepetee::NotifieLigneModifiee(int64_t nLigne, uint32_t nDrapeaux) {
  const ox::KeepAlive alive(*this);
  CChampTable::NotifieLigneModifiee(nLigne, nDrapeaux);
  if (!alive.Continue()) return;
  if (!(nDrapeaux & ox::kRowChangeAdded)) {
    m_clPlageSupport.Notifie(ox::SupportRangeEvent::kRowChanged, nLigne);
    return;
  }
  // A new row: the places of the rows, and the groups they open and close, are found again before any row's windows
  // go to theirs.
  if (bAvecFenetresSupport() && nGetNbNiveauxRupture() > 0) LibereCacheRuptures();
  InvalideDebutsDeLigne();
  if ((nDrapeaux & ox::kRowChangeInserted) == ox::kRowChangeInserted) {
    m_clPlageSupport.Notifie(ox::SupportRangeEvent::kRowInserted, nLigne);
    if (alive.Continue()) PlaceSupportsVisibles();
  } else {
    m_clPlageSupport.Notifie(ox::SupportRangeEvent::kRowAppended, nLigne);
    // The input row after the rows moved down with them, and its window with it.
    if (alive.Continue() && bAvecFenetresSupport()) PlaceSupportSaisie();
  }
}

void CChampZoneRepetee::SetValeurCelluleEtChamp(int32_t nAttribut, int64_t nLigne, const CValeur& valeur) {
  SetValeurCelluleZR(nAttribut, nLigne, valeur);
  const ox::KeepAlive alive(*this);
  // A control in row mode shows the row's value in the row's own copy, which takes the property at once.
  CElementBase907* pclAttribut = bIndiceColonneValide(nAttribut) ? pclGetColonne(nAttribut)->pclEstAttribut() : nullptr;
  CChamp* pclChamp = pclAttribut ? pclAttribut->pclGetChampLie() : nullptr;
  if (pclChamp && pclAttribut->m_nProprieteLiee != ox::kAttributeInternalWindow) {
    CChamp* pclCopie = pclInstanceLigne(pclChamp, nLigne);
    if (pclCopie && pclCopie != pclChamp) {
      const ox::KeepAlive copie(*pclCopie);
      CValeur valeurCopie(valeur);
      try {
        pclCopie->bSetProprieteParId(static_cast<Property>(pclAttribut->m_nProprieteLiee), valeurCopie, nullptr);
      } catch (const CXError&) {
      }
      if (!alive.Continue()) return;
    }
  }
  // The table keeps no copy of a bound row apart from its binding's, so a data item's attribute has nothing more to
  // drop: the row's cell holds the value.
  // The row is drawn again with its background erased.
  RedessineLigne(nLigne, kRedessinLigneEfface);
}

bool CChampZoneRepetee::bAttributsValeursSeules() {
  for (int32_t c = 0; c < nGetNbColonnes(); ++c) {
    CElementBase907* pclAttribut = pclGetColonne(c)->pclEstAttribut();
    if (pclAttribut && pclAttribut->pclGetChampLie() && pclAttribut->m_nProprieteLiee != ox::kAttributeValue)
      return false;
  }
  return true;
}

void CChampZoneRepetee::ChargeLigneEtPlace(int64_t nLigne, uint32_t nMode) {
  AmeneLigneEnVue(nLigne, nMode);
  if (nLigne >= 0 && nLigne < nGetNbLignes()) ChargeLigne(nLigne, -1);
}

void CChampZoneRepetee::TexteValeurPourChamp(CChamp* pclChamp, const CValeur& valeur, CChaine& sTexte) {
  sTexte.Vide();
  if (!pclChamp) return;
  CValeur porteur;
  switch (pclChamp->nGetTypeChamp()) {
    case kTypeInterrupteur:
      sTexte.Formate(L"%d", nValeurEntier(valeur));
      return;
    case kTypeSaisie:
      // An edit shows the value through its currency conversion and its mask.
      if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclChamp)) {
        pclSaisie->FormateValeurConvertie(valeur, sTexte, false);
        return;
      }
      break;
    case kTypeCombo:
      // A combo box shows the text that a table's cell shows for the value: its edit part's, or its list's row for
      // it.
      if (auto* pclCombo = dynamic_cast<CChampCombo*>(pclChamp)) {
        pclCombo->GetTexteAfficheValeur(valeur, sTexte);
        return;
      }
      break;
    case kTypeImage:
      // An image shows its value's text as it stands.
      sTexte.Affecte(pszValeurEnChaine(valeur, porteur));
      return;
    default:
      break;
  }
  // Every other kind shows the value's text, an 8-bit one read in the control's code page.
  sTexte.Affecte(pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(pclChamp->nGetPageCode())));
}

// ---- Size and anchoring of the repetition

void CChampZoneRepetee::DimensionneHoteLigne(int64_t nLigne, bool bPlace) {
  if (bAvecFenetresSupport()) return;
  CChamp* pclHote = pclGetHoteLigne(nLigne);
  if (!pclHote || !pclHote->hGetHwnd()) return;
  int32_t h = nHauteurTable(nLigne);
  if (CElementStyleTable* pclStyle = pclGetStyleTable(); pclStyle && ox::bGrilleHorizontale(*pclStyle)) h -= 1;
  RECT actuel{};
  GetClientRect(pclHote->hGetHwnd(), &actuel);
  // Rows of their own heights or extents, or breaks, may change the host's size whatever its present extent along
  // the flow of the rows (its width when they follow each other across).
  const LONG nActuel = m_bTransposee ? actuel.right : actuel.bottom;
  if (!m_bHauteursVariablesZR && !bHauteursVariables() && nActuel == h && nGetNbNiveauxRupture() == 0) return;
  const int32_t w = nGetTailleRepetition(nLigne);
  const SIZE taille = m_bTransposee ? SIZE{h, w} : SIZE{w, h};
  if (bChampModeleAncre()) {
    // The anchored controls follow the row's size whether or not the host is resized here; placed, they first take
    // back the places their windows really have.
    if (bPlace) RelitPositionsModeles();
    if (bPlace)
      SetWindowPos(pclHote->hGetHwnd(), nullptr, 0, 0, taille.cx, taille.cy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SIZE d{};
    GetAgrandissementRepetition(nLigne, d);
    AncreChampsModeles(d.cx, d.cy);
  } else if (bPlace) {
    SetWindowPos(pclHote->hGetHwnd(), nullptr, 0, 0, taille.cx, taille.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void CChampZoneRepetee::LitProprieteChampLigne(CChamp* pclChamp, int64_t nLigne, CValeur& valeur) {
  if (!pclChamp) return;
  const ox::KeepAlive alive(*this);
  const ox::KeepAlive champ(*pclChamp);
  ox::InputStateRecord etat;
  SauveEtatChampsZones(etat);
  DimensionneHoteLigne(nLigne, true);
  if (!pclChamp->bGetProprieteParId(Property::X, valeur, nullptr)) valeur.SetChaine(L"");
  if (alive.ObjectGone()) return;
  // The live row's host takes back the live row's size.
  const int64_t nVivante = m_nLigneCurseur >= 0 ? m_nLigneCurseur : nGetLigneSelectionnee(0);
  if (nVivante >= 0 && nVivante != nLigne) DimensionneHoteLigne(nVivante, true);
  RestaureEtatChampsZones(etat);
}

void CChampZoneRepetee::ListeChampsHeberges(ox::ReferenceSnapshot<CChamp>& champs) {
  ox::ReferenceSnapshot<CChamp> modeles;
  m_clConteneurModeles.CopieListeChamps(modeles);
  for (CChamp* pclChamp : modeles) champs.Add(pclChamp);
  CChampTable::ListeChampsHeberges(champs);
}

void CChampZoneRepetee::AncreChampsModeles(int32_t dx, int32_t dy) {
  // The anchoring counts from the template's own layout: no change puts back a row stretched before.
  if (!m_pclSupportDefaut || !m_pclSupportDefaut->hGetHwnd()) return;
  m_clConteneurModeles.AppliqueAncrageDiffere(m_pclSupportDefaut->hGetHwnd(), dx, dy, true);
  // Zones laid out by the walk follow the repetition's new size when one of their controls is anchored.
  const bool bDisposition = bPlusieursParLigneAvecRuptures() || (m_bColonnesSelonLargeur && nGetNbNiveauxRupture() > 0);
  if (bDisposition && bZoneRuptureAncree()) PlaceControlesRuptures(m_nLigneSupportDefaut);
}

void CChampZoneRepetee::AncreLigneInterne(int64_t nLigne) {
  if (!bAvecFenetresSupport()) return;
  SIZE d{};
  GetAgrandissementRepetition(nLigne, d);
  // The body's window and, under breaks, the row's header and footer windows: each band's copies follow the row's
  // growth from their places in their band.
  const int32_t nBandes = nGetNbNiveauxRupture() > 0 ? 4 : 1;
  for (int32_t b = 0; b < nBandes; ++b) {
    CChampInterneZoneRepetee* pclSupport = nGetInfoFenSupport(nLigne, b);
    if (!pclSupport || !pclSupport->hGetHwnd()) continue;
    const ox::KeepAlive support(*pclSupport);
    pclSupport->Conteneur().AppliqueAncrageDiffere(pclSupport->hGetHwnd(), d.cx, d.cy, true);
    if (support.ObjectGone() || nGetInfoFenSupport(nLigne, b) != pclSupport) return;
  }
}

void CChampZoneRepetee::AncreBandeNeuve(CChampInterneZoneRepetee& support) {
  if (!bAvecFenetresSupport() || support.nGetBande() == 0 || !support.hGetHwnd()) return;
  // A header or footer window made after the looper grew starts with its copies at their designed places: they go
  // where the anchoring passes so far have put those of the other bands.
  SIZE d{};
  GetAgrandissementRepetition(support.nGetLigne(), d);
  if (d.cx != 0 || d.cy != 0) support.Conteneur().AppliqueAncrageDiffere(support.hGetHwnd(), d.cx, d.cy, true);
}

void RelitPositionsChamps(ox::ReferenceSnapshot<CChamp>& champs) {
  for (CChamp* pclChamp : champs) {
    if (!pclChamp || !pclChamp->hGetHwnd()) continue;
    pclChamp->MemoriseOrigineFenetre();
    pclChamp->MemoriseTailleFenetre();
    // The control learns its new client size, and its copies at 96 dpi follow.
    pclChamp->RecalculeTailleClient();
    pclChamp->MemorisePosition96();
  }
}

void CChampZoneRepetee::RelitPositionsModeles() {
  ox::ReferenceSnapshot<CChamp> modeles;
  m_clConteneurModeles.CopieListeChamps(modeles);
  RelitPositionsChamps(modeles);
}

void CChampZoneRepetee::AppliqueAncrage(const CParamAncrage& parametres) {
  const ox::KeepAlive alive(*this);
  CChampTable::AppliqueAncrage(parametres);
  if (!alive.Continue()) return;
  // The rows with windows of their own keep their copies laid out for their extents.
  if (bAvecFenetresSupport()) {
    const CPlageLignesSupport::Plage plage = m_clPlageSupport.GetPlage();
    for (int64_t r = plage.nPremiere; r < plage.nFin; ++r) AncreLigneInterne(r);
  }
  const bool bDisposition = bPlusieursParLigneAvecRuptures() || (m_bColonnesSelonLargeur && nGetNbNiveauxRupture() > 0);
  if (bDisposition && bZoneRuptureAncree()) PlaceControlesRuptures(m_nLigneSupportDefaut);
}

void CChampZoneRepetee::Redimensionne(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions) {
  SetTaille(nLargeur, nHauteur, nOptions);
}

void CChampZoneRepetee::SetTaille(int32_t nLargeur, int32_t nHauteur, uint32_t nDrapeaux) {
  const int32_t nAncienneLargeur = Geometrie().nLargeur;
  const int32_t nAncienneRepetition = nGetTailleRepetitionDefaut();
  CChampTable::SetTaille(nLargeur, nHauteur);
  POINT cadre{};
  GetDecalageCadre(cadre);
  const ox::ControlGeometry& g = Geometrie();
  if (!(nDrapeaux & ox::kLooperSizeKeepExtent)) {
    const uint32_t nGarde = m_bTransposee ? ox::kLooperSizeKeepTransposed : ox::kLooperSizeKeepExtent;
    if (!(nDrapeaux & nGarde)) MemoriseTailleRepetitionDefaut(g.nLargeur - 2 * cadre.x, g.nHauteur - 2 * cadre.y);
  }
  if (!(nDrapeaux & ox::kLooperSizeTemplates)) return;
  // The template controls follow the change of the repetition's extent along the line, or of the looper's width.
  const int32_t d = nGetTailleRepetitionDefaut() - nAncienneRepetition;
  const int32_t dx = m_bTransposee ? g.nLargeur - nAncienneLargeur : d;
  const int32_t dy = m_bTransposee ? d : 0;
  AncreChampsModeles(dx, dy);
  // Then every control the looper lists takes its own size again, from where it now stands.
  const auto retaille = [](CConteneurChamps& conteneur) {
    ox::ReferenceSnapshot<CChamp> champs;
    conteneur.CopieListeChamps(champs);
    for (CChamp* pclChamp : champs) {
      const ox::ControlGeometry& gc = pclChamp->Geometrie();
      pclChamp->Redimensionne(gc.nLargeur, gc.nHauteur, 0);
      pclChamp->SetReferencePosition(gc.nX, gc.nY, 0);
    }
  };
  retaille(m_clConteneurModeles);
  for (int32_t n = 0; n < nGetNbNiveauxRupture(); ++n)
    for (bool bEntete : {true, false}) retaille(pclGetRupture(n)->Zone(bEntete).Conteneur());
}

namespace {
bool bConteneurAncre(CConteneurChamps& conteneur) {
  for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i) {
    CChamp* pclChamp = conteneur.pclGetChamp(i);
    const ox::Anchoring* pclAncrage = pclChamp ? pclChamp->pclGetAncrage() : nullptr;
    if (pclAncrage && (pclAncrage->nDrapeaux & kAncrageTaille)) return true;
  }
  return false;
}
}  // namespace

bool CChampZoneRepetee::bZoneRuptureAncree() {
  for (int32_t n = 0; n < nGetNbNiveauxRupture(); ++n)
    for (bool bEntete : {true, false})
      if (bConteneurAncre(pclGetRupture(n)->Zone(bEntete).Conteneur())) return true;
  return false;
}

bool CChampZoneRepetee::bChampModeleAncre() { return bConteneurAncre(m_clConteneurModeles) || bZoneRuptureAncree(); }

// ---- Tracked properties

void CChampZoneRepetee::SuitProprietesChamp(CChamp& champ) {
  const auto suit = [&](int32_t nPropriete) {
    if (!pclChercheAttribut(&champ, nPropriete, nullptr)) pclAjouteAttributChamp(&champ, nPropriete, nullptr, nullptr);
  };
  // A control in row mode keeps a copy of itself per row, and that copy keeps its own values.
  if (champ.bEstEnModeRangee(kEnModeRangee)) {
    suit(ox::kAttributeInternalWindow);
    return;
  }
  // Every control that shows a value keeps it per row; the looper keeps its labels' captions too.
  if (bTypeAValeur(champ) || champ.nGetTypeChamp() == kTypeLibelle) suit(ox::kAttributeValue);
  // A toggle button keeps its checked state.
  if (nGenreValeur(champ) == ox::kLooperAlternativeValue) suit(ox::kLooperAlternativeValue);
}

void CChampZoneRepetee::SuitProprietesModeles() {
  // TODO(tree): the property set that the row-service interface hands out (has, add, and its own test of a
  // control) records the tracked properties, with the pair (control, -100) for an embedded control and (control, 132)
  // for a button whose type option is set. What the set is and what its own test accepts are not defined yet;
  // until they are, the looper's attributes are the set and its own answers are the value controls, the labels, the
  // toggle buttons and the controls in row mode.
  for (int32_t i = 0; i < m_clConteneurModeles.nGetNbChamps(); ++i)
    if (CChamp* pclChamp = m_clConteneurModeles.pclGetChamp(i)) SuitProprietesChamp(*pclChamp);
  // With windows per row, each row's support controls are filed under the hidden support attribute.
  if (bAvecFenetresSupport() && m_nIndiceAttributSupport == -1) AjouteAttributSupport();
}

void CChampZoneRepetee::SetSuspendu(bool bSuspendu) {
  CChampTable::SetSuspendu(bSuspendu);
  if (m_pclSupportDefaut) m_pclSupportDefaut->SetSuspendu(bSuspendu);
  ox::ReferenceSnapshot<CChamp> modeles;
  m_clConteneurModeles.CopieListeChamps(modeles);
  for (CChamp* pclChamp : modeles) pclChamp->SetSuspendu(bSuspendu);
  // Paint messages were skipped meanwhile: once drawing resumes the looper is drawn again, unless its window
  // still holds drawing or the rows are being filled (the filling draws them when done).
  if (bSuspendu || m_bRemplissageEnCours) return;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (pclFenetre && pclFenetre->bEstSuspendu()) return;
  Invalide(nullptr, 0);
}
