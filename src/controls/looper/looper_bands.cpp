// Rows with windows of their own under breaks: the bands of a row (its pinned headers, its other headers, its
// footers), the copies of the break zones' controls in each band's window, their levels, places and values, and
// the rows that keep their windows for a header pinned at the top of the view.
#include <windows.h>

#include <algorithm>

#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/keep_alive.h"
#include "controls/looper/looper.h"
#include "controls/looper/looper_support.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_painter.h"
#include "draw/context/drawing_context.h"

namespace {
constexpr int32_t kBandeEntetesEpinglees = 1;
constexpr int32_t kBandeEntetes = 2;
constexpr int32_t kBandePieds = 3;
// The table's painter draws a zone's background and line, not its controls: the band's copies are its controls.
constexpr uint32_t kZoneEnteteSansControles = 1 | 2;
constexpr uint32_t kZonePiedSansControles = 2;
// The redraw of the caret row for its state (the focus that comes or goes), not for its content.
constexpr uint32_t kRedessinEtatLigne = 0x4;
}  // namespace

// ---- The areas of a row's bands

int32_t CChampZoneRepetee::RectangleEntetes(int64_t nLigne, int32_t nMode, RECT& rect) {
  rect = RECT{};
  if (nGetNbNiveauxRupture() <= 0 || m_bTransposee || nLigne < 0 || nLigne >= nGetNbLignes()) return 0;
  RECT zone{};
  if (bPlusieursParLigneAvecRuptures()) {
    GetRectangleBandeRupture(nLigne, true, zone);
  } else {
    RECT corps{};
    GetRectangleLigne(nLigne, corps);
    // A row out of view has no place (a row in view has one as wide as the row, even with no body of its own).
    if (corps.right <= corps.left) return 0;
    zone = RECT{-m_nPositionHorizontale, corps.top - nGetHauteurEntetesOuvertes(nLigne), Geometrie().nLargeurClient,
                corps.top};
  }
  if (zone.bottom <= zone.top) return 0;
  const int32_t hEpinglees = nGetHauteurEntetes(nLigne, -1, ox::kBreakGapPinnedOnly);
  if (nMode == ox::kBreakGapPinnedOnly)
    zone.bottom = std::min<LONG>(zone.bottom, zone.top + hEpinglees);
  else if (nMode == ox::kBreakGapBelowPinned)
    zone.top = std::min<LONG>(zone.bottom, zone.top + hEpinglees);
  if (zone.bottom <= zone.top) return 0;
  rect = zone;
  return rect.bottom - rect.top;
}

int32_t CChampZoneRepetee::RectanglePieds(int64_t nLigne, RECT& rect) {
  rect = RECT{};
  if (nGetNbNiveauxRupture() <= 0 || m_bTransposee || nLigne < 0 || nLigne >= nGetNbLignes()) return 0;
  RECT zone{};
  if (bPlusieursParLigneAvecRuptures()) {
    GetRectangleBandeRupture(nLigne, false, zone);
  } else {
    RECT corps{};
    GetRectangleLigne(nLigne, corps);
    if (corps.right <= corps.left) return 0;
    zone = RECT{-m_nPositionHorizontale, corps.bottom, Geometrie().nLargeurClient,
                corps.bottom + nGetHauteurPiedsFermes(nLigne)};
  }
  if (zone.bottom <= zone.top) return 0;
  rect = zone;
  return rect.bottom - rect.top;
}

void CChampZoneRepetee::RectangleEnteteEpinglee(int64_t nLigne, bool& bEpingle, RECT& rect) {
  rect = RECT{};
  bEpingle = bAEntetesFixes() && bGetRectEntetesFixesLigne(nLigne, rect);
  if (!bEpingle) RectangleEntetes(nLigne, ox::kBreakGapPinnedOnly, rect);
}

void CChampZoneRepetee::RectangleBande(int64_t nLigne, int32_t nBande, RECT& rect, bool& bEpingle) {
  rect = RECT{};
  bEpingle = false;
  switch (nBande) {
    case 0:
      break;
    case kBandeEntetesEpinglees:
      if (nGetNbNiveauxRupture() > 0) RectangleEnteteEpinglee(nLigne, bEpingle, rect);
      return;
    case kBandeEntetes:
      RectangleEntetes(nLigne, ox::kBreakGapBelowPinned, rect);
      return;
    case kBandePieds:
      RectanglePieds(nLigne, rect);
      return;
    default:
      return;
  }
  GetRectangleLigne(nLigne, rect);
  if (!IsRectEmpty(&rect)) return;
  // Out of view: the size of the first visible row's body, out of sight, so that the control keeps its size.
  RECT premiere{};
  GetRectangleLigne(std::max<int64_t>(m_nPremiereLigneVisible, 0), premiere);
  rect = RECT{ox::kLooperParked, ox::kLooperParked, ox::kLooperParked + (premiere.right - premiere.left),
              ox::kLooperParked + (premiere.bottom - premiere.top)};
}

// ---- The zones of a band

int32_t CChampZoneRepetee::nGetBandeZone(CZoneRupture& zone) {
  if (!zone.bEstEntete()) return kBandePieds;
  return zone.bEpinglee() ? kBandeEntetesEpinglees : kBandeEntetes;
}

bool CChampZoneRepetee::bNiveauOuvertDansBande(int64_t nLigne, int32_t nNiveau, int32_t nBande) {
  CRuptureTable* pclRupture = pclGetRupture(nNiveau);
  if (!pclRupture || nBande < kBandeEntetesEpinglees || nBande > kBandePieds) return false;
  const bool bEntete = nBande != kBandePieds;
  CZoneRupture& zone = pclRupture->Zone(bEntete);
  if (nGetBandeZone(zone) != nBande || nGetHauteurZone(nNiveau, bEntete) <= 0) return false;
  return bEstBorne(nLigne, nNiveau, bEntete ? ox::kBreakStart : 0);
}

void CChampZoneRepetee::AfficheNiveaux(CChampInterneZoneRepetee& support) {
  const int32_t nBande = support.nGetBande();
  const int32_t N = nGetNbNiveauxRupture();
  if (nBande == 0 || N <= 0) return;
  const int64_t nLigne = support.nGetLigne();
  // The headers stack down from the band's top, the outer first; the footers up from its bottom, the outer lowest,
  // so that a footer's place is the height of the inner footers the row closes above it.
  int32_t y = 0;
  for (int32_t n = 0; n < N; ++n) {
    const bool bEntete = nBande != kBandePieds;
    CZoneRupture& zone = pclGetRupture(n)->Zone(bEntete);
    if (nGetBandeZone(zone) != nBande) continue;
    const bool bOuvert = bNiveauOuvertDansBande(nLigne, n, nBande);
    int32_t yZone = y;
    if (!bEntete) {
      yZone = 0;
      for (int32_t k = n + 1; k < N; ++k)
        if (bNiveauOuvertDansBande(nLigne, k, nBande)) yZone += nGetHauteurZone(k, false);
    } else if (bOuvert) {
      y += nGetHauteurZone(n, true);
    }
    CConteneurChamps& conteneur = zone.Conteneur();
    for (int32_t c = 0; c < conteneur.nGetNbChamps(); ++c) {
      CChamp* pclModele = conteneur.pclGetChamp(c);
      CChamp* pclCopie = pclModele ? support.pclGetCopie(pclModele) : nullptr;
      if (!pclCopie) continue;
      const bool bVisible = bOuvert && pclModele->EtatAffichage().bVisible;
      if (bVisible) {
        POINT dessin{};
        pclModele->GetPosition96(dessin);
        // In the band window's own coordinates, as the copy was made. The copy keeps its own x, where the
        // anchoring may have put it; its reference follows its zone's place in the band, so that the next
        // anchoring counts from there.
        ox::ControlGeometry& g = pclCopie->Geometrie();
        const int32_t yReference = yZone + pclModele->Geometrie().ptReferenceHautGauche.y;
        const int32_t yAncre = yReference + (g.nY - g.ptReferenceHautGauche.y);
        pclCopie->SetReferencePosition(0, yReference, ox::kKeepFirst);
        const int32_t yCible = (pclCopie->nGetAncrage() & ox::kAnchorTop) ? yAncre : yZone + nZoomFenetre(dessin.y);
        if (g.nY != yCible) {
          g.nY = yCible;
          if (pclCopie->hGetHwnd())
            SetWindowPos(pclCopie->hGetHwnd(), nullptr, g.nX, g.nY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
      }
      if (pclCopie->EtatAffichage().bVisible != bVisible) pclCopie->SetVisible(bVisible, nullptr, nullptr);
    }
  }
}

void CChampZoneRepetee::DessineFondBande(CChampInterneZoneRepetee& support, CContexteDessin& contexte,
                                         int32_t nLargeur) {
  const int32_t nBande = support.nGetBande();
  const int32_t N = nGetNbNiveauxRupture();
  CPeintreTable* pclPeintre = pclGetPeintreTable();
  if (nBande == 0 || N <= 0 || !pclPeintre) return;
  const int64_t nLigne = support.nGetLigne();
  if (nBande == kBandePieds) {
    int32_t y = support.Geometrie().nHauteurClient;
    if (support.hGetHwnd()) {
      RECT client{};
      GetClientRect(support.hGetHwnd(), &client);
      y = client.bottom;
    }
    for (int32_t n = 0; n < N; ++n) {
      if (!bNiveauOuvertDansBande(nLigne, n, nBande)) continue;
      y -= nGetHauteurZone(n, false);
      pclPeintre->DessineZoneLigne(nLigne, n, kZonePiedSansControles, contexte, 0, y, nLargeur);
    }
    return;
  }
  int32_t y = 0;
  for (int32_t n = 0; n < N; ++n) {
    if (nGetBandeZone(pclGetRupture(n)->Entete()) != nBande) continue;
    if (!bNiveauOuvertDansBande(nLigne, n, nBande)) continue;
    pclPeintre->DessineZoneLigne(nLigne, n, kZoneEnteteSansControles, contexte, 0, y, nLargeur);
    y += nGetHauteurZone(n, true);
  }
}

void CChampZoneRepetee::RemplitCopiesBande(CChampInterneZoneRepetee& support) {
  const int32_t nBande = support.nGetBande();
  const int32_t N = nGetNbNiveauxRupture();
  if (nBande == 0 || N <= 0) return;
  const int64_t nLigne = support.nGetLigne();
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return;
  for (int32_t n = 0; n < N; ++n) {
    const bool bEntete = nBande != kBandePieds;
    CZoneRupture& zone = pclGetRupture(n)->Zone(bEntete);
    if (nGetBandeZone(zone) != nBande) continue;
    // The header's values are its group's first row's, the footer's its last row's: the row of a pinned header.
    const int64_t nBorne = nGetLigneBorne(n, nLigne, bEntete);
    const int64_t r = nBorne >= 0 ? nBorne : nLigne;
    CConteneurChamps& conteneur = zone.Conteneur();
    for (int32_t c = 0; c < conteneur.nGetNbChamps(); ++c) {
      CChamp* pclModele = conteneur.pclGetChamp(c);
      CChamp* pclCopie = pclModele ? support.pclGetCopie(pclModele) : nullptr;
      const int32_t nColonne = pclCopie ? nGetColonneChampZone(*pclModele) : -1;
      if (nColonne < 0) continue;
      CValeur valeur;
      AfficheValeurCellule(r, nColonne, valeur);
      pclCopie->SetValeurChamp(valeur);
    }
  }
  // The attribute columns bound to the zones' controls give their copies the row's values.
  ChargeLigne(nLigne, -1, &support);
}

// ---- The rows kept for their pinned headers

void CChampZoneRepetee::ConstruitLignesGardees(bool bActif) {
  if (m_tabLignesGardees.nNombre() > 0) m_tabLignesGardees.SupprimePlage(0, m_tabLignesGardees.nNombre());
  m_bLignesGardeesValides = 0;
  if (!bActif) return;
  if (bAEntetesFixes())
    bVisiteEntetesFixes([&](int64_t r, int32_t, const RECT&) { m_tabLignesGardees.Ajoute(r); }, ox::kBreakGapWhole,
                        nullptr);
  m_bLignesGardeesValides = 1;
}

// ---- What the table asks of a looper's rows

void CChampZoneRepetee::ActualiseSupports() {
  if (!bAvecFenetresSupport()) return;
  PlaceSupportsVisibles();
  RedessineSupportsVisibles();
}

void CChampZoneRepetee::RedessineLigneCourante(uint32_t nDrapeaux) {
  if (!(nDrapeaux & kRedessinEtatLigne) || m_nLigneCurseur < 0 || m_nLigneCurseur >= nGetNbLignes()) return;
  // A row's controls show its state themselves: only a selection drawn from pictures of several states changes with
  // it.
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (!pclStyle) return;
  const CCadre& cadre = ox::cadreSelection(*pclStyle);
  if (cadre.nGenre != ox::kFrameImage || cadre.nNombreImages <= 1) return;
  RedessineLigne(m_nLigneCurseur, nDrapeaux);
}

void CChampZoneRepetee::AvantOuvertureGroupe(ox::ChangementGroupe& groupe) {
  if (!bAvecFenetresSupport() || !bAEntetesFixes()) return;
  // A walk over several groups lays the rows out once, at its end: the places in between mean nothing.
  if (groupe.nLigne < 0 || groupe.nNiveau < 0 || (groupe.nDrapeaux & ox::kBreakChangeNoLayout)) return;
  // The group's header as the walk pins it now, when it does.
  RECT garde{};
  bVisiteEntetesFixes(
      [&](int64_t r, int32_t n, const RECT& rect) {
        if (r == groupe.nLigne && n == groupe.nNiveau) garde = rect;
      },
      ox::kBreakGapBelowPinned, nullptr);
  if (IsRectEmpty(&garde) || groupe.nLigne > m_nPremiereLigneVisible) return;
  // The view is brought to where the group's first row shows that header at the pinned one's top. In that row the
  // header stands below the pinned headers of the outer levels that the row opens too: the row itself scrolls by
  // the rest when they are taller, and when the outer levels' pinned headers stand over it, the rows above it (which
  // do not change with the group) fill the gap.
  const int32_t nAuDessus =
      groupe.nNiveau > 0 ? nGetHauteurEntetes(groupe.nLigne, groupe.nNiveau - 1, ox::kBreakGapPinnedOnly) : 0;
  const int32_t nHaut = garde.top - nAuDessus;
  int64_t nRetour = groupe.nLigne;
  int64_t nSomme = 0;
  // Lines of several rows are not walked back: the group's row is brought to the top.
  if (!bPlaceSesLignes())
    while (nSomme < nHaut && nRetour > 0) nSomme += nHauteurLigne(--nRetour);
  groupe.nLigneRetour = nRetour;
  groupe.nDecalage = static_cast<int32_t>(std::max<int64_t>(nSomme - nHaut, 0));  // less than a row's extent
  groupe.bPlace = true;
}

void CChampZoneRepetee::ApresOuvertureGroupe(ox::ChangementGroupe& groupe) {
  if (!bAvecFenetresSupport()) return;
  if (groupe.bPlace && !groupe.bFait) {
    const ox::KeepAlive alive(*this);
    SetPremiereLigne(groupe.nLigneRetour, 0);
    if (!alive.Continue()) return;
    // The bar follows the offset too.
    if (groupe.nDecalage != 0) SetDecalagePixel(groupe.nDecalage, true);
    if (!alive.Continue()) return;
    groupe.bFait = true;
  }
  // A walk over several groups places the rows' windows once, at its end, over the rows laid out again.
  if (groupe.nDrapeaux & ox::kBreakChangeNoLayout) return;
  ActualiseSupports();
}

void CChampZoneRepetee::ListeChampsLigne(uint32_t nMode, int64_t nLigne, ox::ReferenceSnapshot<CChamp>& liste) {
  const auto ajoute = [&](CConteneurChamps& conteneur) {
    if (nMode & kChampsLigneDescendants)
      conteneur.CopieDescendants(liste);
    else if (nMode & kChampsLigneEnfants)
      conteneur.CopieListeChamps(liste);
  };
  if (nLigne == -1) {
    ajoute(m_clConteneurModeles);
    return;
  }
  const int32_t nBandes = nGetNbNiveauxRupture() > 0 ? 4 : 1;
  for (int32_t b = 0; b < nBandes; ++b)
    if (CChampInterneZoneRepetee* pclSupport = nGetInfoFenSupport(nLigne, b)) ajoute(pclSupport->Conteneur());
}

void CChampZoneRepetee::PourChaqueChampLigne(int64_t nLigne, const std::function<void(CChamp&)>& visiteur) {
  ox::ReferenceSnapshot<CChamp> liste;
  ListeChampsLigne(kChampsLigneDescendants, nLigne, liste);
  for (CChamp* pclChamp : liste)
    if (pclChamp) visiteur(*pclChamp);
}

bool CChampZoneRepetee::bEstModele(const CChamp* pclChamp) const {
  return pclChamp && pclChamp->Hierarchie().pclConteneur == &m_clConteneurModeles;
}
