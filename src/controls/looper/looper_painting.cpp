// What a looper gives its painter: the parts of the clip that its rows' painting must leave alone, the template
// controls drawn into a row's image, the controls of a container drawn at their places, and the colours of its rows.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/base/paint_options.h"
#include "controls/looper/looper.h"
#include "controls/looper/looper_row_control.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_painter.h"
#include "core/colours/colour.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/list_element.h"
#include "draw/elements/table_element.h"
#include "draw/text/text_style.h"

namespace {
// A context in which the looper is painted as a table's cell: the caller's clip stays as it is.
constexpr uint32_t kContexteCellule = 0x20;
// A template control painted into a row: frame, client and background, whatever its window shows, as an image
// for the looper (without the focus that the live control may have).
constexpr uint32_t kOptionsRepetition = ox::kPaintInto | ox::kPaintHidden | ox::kPaintForCapture | ox::kPaintForAnother;

bool bCouleurAbsente(uint32_t nCouleur) { return nCouleur == ox::kCouleurDefaut || nCouleur == ox::kSansCouleur; }
}  // namespace

// ---- The clip

namespace {
// What each window of the live row still had to repaint when the looper's paint began.
using RepeintsEnAttente = std::vector<std::pair<HWND, ox::GdiObject<HRGN>>>;

BOOL CALLBACK NoteRepeintEnAttente(HWND hWnd, LPARAM lListe) {
  ox::GdiObject<HRGN> region(CreateRectRgn(0, 0, 0, 0));
  if (region && GetUpdateRgn(hWnd, region.get(), FALSE) > NULLREGION)
    reinterpret_cast<RepeintsEnAttente*>(lListe)->emplace_back(hWnd, std::move(region));
  return TRUE;
}
}  // namespace

void CChampZoneRepetee::Peint(CContexteDessin& contexte, bool bPrepare, HRGN hRegion) {
  if (bSousChampZoneEnDessin(contexte)) return;
  // The rows' pass paints the other rows through the live row's controls, which drops what those windows still had
  // to repaint (the text just typed, say): it is given back to them once the pass is over.
  RepeintsEnAttente aRepeindre;
  if (m_pclSupportDefaut && m_pclSupportDefaut->hGetHwnd())
    EnumChildWindows(m_pclSupportDefaut->hGetHwnd(), &NoteRepeintEnAttente, reinterpret_cast<LPARAM>(&aRepeindre));
  CChampTable::Peint(contexte, bPrepare, hRegion);
  for (const auto& [h, region] : aRepeindre)
    if (IsWindow(h)) InvalidateRgn(h, region.get(), TRUE);
  if (!contexte.hDC || (contexte.nDrapeaux & kContexteCellule)) return;
  // What the caller paints after the looper (its overlay) leaves the live row and the pull window alone. The
  // caller restores its context around the paint: no state of the looper's own is saved on it.
  int32_t nEtat = -1;
  ExclutZonesClip(contexte.hDC, false, nEtat, POINT{contexte.nOrigineX, contexte.nOrigineY});
}

void CChampZoneRepetee::ExclutZonesClip(HDC hdc, bool bAvecLigneCourante, int32_t& nEtatSauve, POINT decalage) {
  if (!hdc) return;
  const auto exclut = [&](RECT rect) {
    if (IsRectEmpty(&rect)) return;
    OffsetRect(&rect, decalage.x, decalage.y);
    if (nEtatSauve == 0) nEtatSauve = SaveDC(hdc);
    ExcludeClipRect(hdc, rect.left, rect.top, rect.right, rect.bottom);
  };
  // The pull window, while it shows, stands over the rows it pushes down.
  CChamp* pclTirer = pclGetFenetreTirer();
  const HWND hTirer = pclTirer ? pclTirer->hGetHwnd() : nullptr;
  if (hTirer && hGetHwnd() && IsWindowVisible(hTirer)) {
    RECT rect{};
    GetWindowRect(hTirer, &rect);
    MapWindowPoints(nullptr, hGetHwnd(), reinterpret_cast<POINT*>(&rect), 2);
    exclut(rect);
  }
  // The row typed into shows its live controls: nothing is painted over them. Its row line stays the looper's.
  const int64_t nCurseur = m_nLigneCurseur;
  if (!m_bEnSaisie || bAvecLigneCourante || nCurseur < 0 || nCurseur >= nGetNbRepetitions()) return;
  RECT rect{};
  if (!bGetRectangleLigneEnVue(nCurseur, rect)) return;
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (pclStyle && ox::bGrilleHorizontale(*pclStyle) && rect.bottom > rect.top) --rect.bottom;
  exclut(rect);
}

bool CChampZoneRepetee::bGetRectangleLigneEnVue(int64_t nLigne, RECT& rect) {
  rect = RECT{};
  const int64_t nPremiere = std::max<int64_t>(m_nPremiereLigneVisible, 0);
  if (nLigne < nPremiere || nLigne >= nGetNbRepetitions()) return false;
  if (bPlusieursParLigneAvecRuptures()) {
    // The layout walk stops at the end of the client area.
    std::vector<std::pair<int64_t, RECT>> cellules;
    ListeCellulesPosees(nLigne + 1, cellules);
    if (cellules.empty() || cellules.back().first != nLigne) return false;
    rect = cellules.back().second;
    return !IsRectEmpty(&rect);
  }
  // The lines above the row's are summed only while they leave it room in the view.
  const ox::ControlGeometry& g = Geometrie();
  const int32_t nFinClient = m_bTransposee ? g.nLargeurClient : g.nHauteurClient;
  const int64_t n = std::max(m_nRepetitionsParLigne, 1);
  int32_t nLong = -m_nDecalagePixels;
  for (int64_t nDebut = m_nPremiereLigneVisible; nDebut + n <= nLigne; nDebut += n)
    if ((nLong += nGetHauteurLigneRepetitions(nDebut)) >= nFinClient) return false;
  GetRectangleLigne(nLigne, rect);
  return !IsRectEmpty(&rect);
}

bool CChampZoneRepetee::bFondsLignesPropres() {
  CElementStyleTable* pclStyle = pclGetStyleTable();
  return pclStyle && !bCouleurAbsente(ox::styleLigne(*pclStyle).nGetCouleurFond()) &&
         !bCouleurAbsente(ox::styleLigneImpaire(*pclStyle).nGetCouleurFond());
}

int32_t CChampZoneRepetee::nExclutLignesDuFond(HDC hdc, POINT decalage) {
  if (!hdc || !bFondsLignesPropres()) return 0;
  std::vector<std::pair<int64_t, RECT>> lignes;
  ListeLignesVisibles(lignes);
  const int32_t nEtat = SaveDC(hdc);
  for (auto& [nLigne, rect] : lignes) {
    OffsetRect(&rect, decalage.x, decalage.y);
    ExcludeClipRect(hdc, rect.left, rect.top, rect.right, rect.bottom);
  }
  return nEtat;
}

bool CChampZoneRepetee::bSousChampZoneEnDessin(const CContexteDessin& contexte) const {
  return m_bChampsZoneEnDessin && (contexte.nDrapeaux & ox::kContextFromParent);
}

bool CChampZoneRepetee::bPeintCouleurFond(CContexteDessin& contexte, const RECT& rect) {
  if (bSousChampZoneEnDessin(contexte)) return true;
  // Rows that all have a colour of their own cover what the background fill would paint under them.
  const int32_t nEtat = nExclutLignesDuFond(contexte.hDC, POINT{contexte.nOrigineX, contexte.nOrigineY});
  const bool bPeint = CChampTable::bPeintCouleurFond(contexte, rect);
  if (nEtat) RestoreDC(contexte.hDC, nEtat);
  return bPeint;
}

// ---- Drawing the controls

void CChampZoneRepetee::DessineChampsModeles(int64_t nLigne, CContexteDessin& image, CContexteDessin& cible,
                                             const RECT& rect) {
  if (bAvecFenetresSupport()) return;
  // The controls drawn show the row drawn: its embedded controls are the active ones meanwhile, and the row that
  // was active is so again afterwards.
  const ox::KeepAlive alive(*this);
  const int64_t nActive = nGetLigneControlesActifs();
  SetLigneControlesActifs(nLigne);
  ox::ReferenceSnapshot<CChamp> modeles;
  for (int32_t i = 0; i < m_clConteneurModeles.nGetNbPlans(); ++i)
    if (CChamp* pclChamp = m_clConteneurModeles.pclGetChampPlan(i)) modeles.Add(pclChamp);
  for (CChamp* pclChamp : modeles) {
    if (!pclChamp->EtatAffichage().bVisible) continue;
    // Only the controls that reach what the target shows are drawn.
    const ox::ControlGeometry& g = pclChamp->Geometrie();
    RECT zone{rect.left + g.nX, rect.top + g.nY, rect.left + g.nX + g.nLargeur, rect.top + g.nY + g.nHauteur};
    if (IsRectEmpty(&zone) || !cible.bRectVisible(&zone)) continue;
    pclChamp->PeintDans(image, g.nX, g.nY, 0, kOptionsRepetition);
    if (!alive.Continue()) return;
  }
  SetLigneControlesActifs(nActive);
}

void CChampZoneRepetee::PeintZone(CZoneRupture& zone, CContexteDessin& contexte, int32_t dx, int32_t dy) {
  DessineChampsConteneur(contexte, zone.Conteneur(), POINT{dx, dy});
}

RECT CChampZoneRepetee::rcChampZone(CChamp& champ, int32_t x, int32_t y) {
  POINT place{};
  champ.GetPosition96(place);
  const ox::ControlGeometry& g = champ.Geometrie();
  const int32_t gauche = x + champ.nZoomFenetre(place.x), haut = y + champ.nZoomFenetre(place.y);
  return RECT{gauche, haut, gauche + g.nLargeur, haut + g.nHauteur};
}

CChamp* CChampZoneRepetee::pclChampZoneAuPoint(CZoneRupture& zone, int64_t nLigne, const RECT& rectZone, POINT point,
                                               RECT& rectChamp) {
  const ox::KeepAlive alive(*this);
  // A control that the row's attributes show or hide is found as that row shows it.
  ChargeZonesPourRecherche(nLigne);
  if (!alive.Continue()) return nullptr;
  CChamp* pclTrouve = nullptr;
  CConteneurChamps& conteneur = zone.Conteneur();
  // The last one drawn, the topmost, wins.
  for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i) {
    CChamp* pclChamp = conteneur.pclGetChamp(i);
    if (!pclChamp || !pclChamp->bVisibleHorsRangee()) continue;
    const RECT rc = rcChampZone(*pclChamp, rectZone.left, rectZone.top);
    if (!PtInRect(&rc, point)) continue;
    pclTrouve = pclChamp;
    rectChamp = rc;
  }
  RendZonesApresRecherche();
  return alive.Continue() ? pclTrouve : nullptr;
}

void CChampZoneRepetee::DessineChampsConteneur(CContexteDessin& contexte, CConteneurChamps& conteneur, POINT decalage) {
  // The controls of a zone show their own backgrounds, not the colour of the row being drawn.
  const uint32_t nCouleurLigne = std::exchange(m_clCouleurLigne, ox::kCouleurTexteBouton);
  const bool bAvant = std::exchange(m_bChampsZoneEnDessin, true);
  ox::ReferenceSnapshot<CChamp> champs;
  for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i)
    if (CChamp* pclChamp = conteneur.pclGetChamp(i)) champs.Add(pclChamp);
  for (CChamp* pclChamp : champs) {
    if (!pclChamp->bVisibleHorsRangee()) continue;
    RECT rect = rcChampZone(*pclChamp, decalage.x, decalage.y);
    if (!contexte.bRectVisible(&rect)) continue;
    pclChamp->PeintDans(contexte, rect.left, rect.top, 0, 0);
  }
  m_bChampsZoneEnDessin = bAvant;
  m_clCouleurLigne = nCouleurLigne;
}

// ---- The colours of the rows

const CAttributsLigne* CChampZoneRepetee::pclAttributsExistants(int64_t nLigne) {
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return nullptr;
  const ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  return pclLigne ? static_cast<const CAttributsLigne*>(pclLigne->pObjet) : nullptr;
}

CStyleTexte* CChampZoneRepetee::pclGetStyleLigneRepetee(int64_t nLigne, bool bSelection) {
  CElementStyleTable* pclStyle = pclGetStyleTable();
  CAttributsLigne* pclAttributs = const_cast<CAttributsLigne*>(pclAttributsExistants(nLigne));
  if (bSelection) {
    if (pclAttributs && nGetLigneSpeciale(nLigne) < 0) return &pclAttributs->styleSecond;
    return pclStyle ? &ox::styleLigneSelectionnee(*pclStyle) : nullptr;
  }
  if (pclAttributs) return &pclAttributs->styleNormal;
  return pclGetStyleLigne(nLigne);
}

void CChampZoneRepetee::GetCouleurFondLigne(int64_t nLigne, uint32_t& nCouleur) {
  if (nLigne < 0) return;
  CStyleTexte* pclStyle = pclGetStyleLigneRepetee(nLigne, false);
  uint32_t n = pclStyle ? pclStyle->nGetCouleurFond() : ox::kCouleurDefaut;
  if (bCouleurAbsente(n)) {
    // The row's own record has no colour: the stripes' colour.
    CStyleTexte* pclRayure = pclGetStyleLigne(nLigne);
    if (pclRayure) n = pclRayure->nGetCouleurFond();
    if (!pclStyle) pclStyle = pclRayure;
  }
  if (!pclStyle) return;
  // A greyed looper paints the rows of the window's background in the colour of greyed faces.
  const int32_t nEtat = EtatAffichage().nEtat;
  if ((nEtat == ox::kStateGreyed || nEtat == ox::kStateNoInputGreyed) && n == ox::kCouleurFondFenetre)
    n = ox::kCouleur3DFace;
  if (bCouleurAbsente(n) && !bFondParDefaut()) n = nGetCouleurFondZone();
  if (bCouleurAbsente(n) && bEstLigneSelectionnee(nLigne)) {
    if (CStyleTexte* pclSelection = pclGetStyleLigneRepetee(nLigne, true)) n = pclSelection->nGetCouleurFond();
  }
  if (!bCouleurAbsente(n)) nCouleur = n;
}

void CChampZoneRepetee::SetCouleurFondLigne(int64_t nLigne, uint32_t nCouleur) {
  CChampTable::SetCouleurFondLigne(nLigne, nCouleur);
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return;
  CAttributsLigne* pclAttributs = pclCreeAttributsLigne(nLigne);
  if (!pclAttributs) return;
  pclAttributs->styleNormal.SetCouleurFond(nCouleur);
  RedessineLigne(nLigne, 0);
}

void CChampZoneRepetee::GetCouleurFondLigneOuDefaut(int64_t nLigne, uint32_t& nCouleur) {
  uint32_t n = ox::kCouleurDefaut;
  GetCouleurFondLigne(nLigne, n);
  CElementStyleTable* pclStyle = pclGetStyleTable();
  if (bCouleurAbsente(n) && pclStyle) n = ox::styleLigne(*pclStyle).nGetCouleurFond();
  if (bCouleurAbsente(n) && pclStyle) n = ox::styleLigneImpaire(*pclStyle).nGetCouleurFond();
  nCouleur = n;
}

void CChampZoneRepetee::GetCouleurTexteLigne(int64_t nLigne, uint32_t& nCouleur) {
  CStyleTexte* pclStyle = nLigne >= 0 ? pclGetStyleLigneRepetee(nLigne, false) : nullptr;
  nCouleur = pclStyle ? pclStyle->nGetCouleur() : 0;
}

void CChampZoneRepetee::GetCouleurPourChamp(int64_t nLigne, uint32_t& nCouleur) {
  nCouleur = ox::kCouleurNonFixee;
  if (nLigne < 0 || nLigne >= nGetNbRepetitions()) return;
  uint32_t n = 0;
  GetCouleurTexteLigne(nLigne, n);
  if (n != ox::kCouleurTexteBouton) nCouleur = n;
}

uint32_t CChampZoneRepetee::nGetCouleurFondZone() {
  uint32_t nCouleur = ox::kCouleurDefaut;
  CChamp::GetCouleurFond(nCouleur);
  return nCouleur;
}

bool CChampZoneRepetee::bFondParDefaut() {
  // Rows without a colour of their own let what lies under the looper show through.
  if (!bFondsLignesPropres()) return true;
  // A picture for a background is no default background.
  if (pclGetStyle() && pclGetStyle()->cadre().nGenre == ox::kFrameImage) return false;
  return bCouleurAbsente(nGetCouleurFondZone());
}
