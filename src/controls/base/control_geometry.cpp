// Lengths of a control in its three forms (96 dpi, device pixels, the application's units), its DPI, zoom and
// code pages, and the geometry setters that keep the forms together.
#include "controls/base/control_geometry.h"

#include <algorithm>

#include "bridge/context/display_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/standard_control.h"
#include "core/containers/hash_table.h"
#include "draw/elements/style_element.h"
#include "draw/services/scaling_memory.h"

namespace {
// Converts a control's lengths between design values at 96 DPI, device pixels and the units the
// application reads and writes, and keeps the stored forms in step. The DPI, zoom and code page
// come from the surroundings: a control asks its model, owner or parent window, with a test
// against itself so that the climb ends. Setters work through the 96 DPI form and derive the
// reference point or size from it; they do not move the window. On a DPI change, ChangeEchelle
// rescales the device fields first, then places the window from them.
constexpr int32_t kDpiQuery = 1;         // the ordinary DPI query
constexpr int32_t kDpiQueryCurrent = 2;  // the current DPI, without a kept value
constexpr int32_t kConversionProbe = 1000;
constexpr int32_t kRealProbe = 100;

// The image density index for a DPI ratio: 1x, 1.5x, 2x, 3x, 4x; beyond 4x there is no variant and the plain
// one is used.
int32_t nIndiceDensitePour(double rRapport) {
  // The bounds are inclusive and a ratio between two variants takes the denser one: 120 DPI gives
  // 1.25 and index 1, 168 DPI gives 1.75 and index 2.
  if (rRapport <= 1.0) return 0;
  if (rRapport <= 1.5) return 1;
  if (rRapport <= 2.0) return 2;
  if (rRapport <= 3.0) return 3;
  if (rRapport <= 4.0) return 4;
  return 0;
}

// Clamps one side of a proposed rectangle: above the maximum it is cut, and a size that came in below the minimum
// is raised to it (the minimum wins).
void LimiteCote(LONG nDebut, LONG& nFin, int32_t nMinimum, int32_t nMaximum) {
  // Both tests use the size as it came in, not the cut one. With a maximum of 100 and a minimum of
  // 200, a size of 150 ends at 200 but one of 250 ends at 100.
  const int32_t nPropose = nFin - nDebut;
  if (nPropose > nMaximum) nFin = nDebut + nMaximum;
  if (nPropose < nMinimum) nFin = nDebut + nMinimum;
}
}  // namespace

namespace ox {
ScaleTableHolder::~ScaleTableHolder() {
  // The table is a counted object, so it is released rather than deleted; a control that never met
  // a DPI change has none.
  if (m_pclTable) m_pclTable->Libere();
}

// Asking for the table creates it, so code that just wants to know whether one exists must go
// through bExiste.
CCompteurRef& ScaleTableHolder::Table() {
  if (!m_pclTable) m_pclTable = new CCompteurRef;
  return *m_pclTable;
}
}  // namespace ox

// DPI and scales.

int32_t CChamp::nGetHauteur96() const { return m_geometrie.nHauteur96; }

int32_t CChamp::nGetHauteurReference() const { return m_geometrie.nHauteurReference; }

bool CChamp::bATableEchelle() const { return m_tableEchelle.bExiste(); }

// The neutral zoom. Descendants read this from their window's control, through nGetZoomFenetre and
// nZoomFenetre, not from themselves.
int32_t CChamp::nGetZoomPropre() { return ox::kZoomNone; }

int32_t CChamp::nGetReferenceEchellePropre() { return ox::kDesignDpi; }

int32_t CChamp::nGetPageCodePropre() { return ox::kCodePageNone; }

int32_t CChamp::nGetDpi(int32_t nMode) {
  // A control that stands for a model takes the model's DPI.
  CChamp* pclModele = nullptr;
  // The model comes before the owner and the window. A control that is its own model falls
  // through, otherwise the call would never end.
  if (bGetChampModele(pclModele) && pclModele && pclModele != this) return pclModele->nGetDpi(nMode);
  // A control placed inside another control (not a window) takes the DPI of that control.
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  if (pclProprietaire && pclProprietaire != this &&
      pclProprietaire->nGetTypeChamp() != static_cast<int32_t>(ox::ControlType::Window))
    return pclProprietaire->nGetDpi(nMode);
  // A looper's template controls and their copies in its rows have the looper as owner: they took its DPI above,
  // which is their rows'.
  return nGetDpiFenetre(nMode);
}

int32_t CChamp::nGetDpiFenetre(int32_t nMode) {
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  // A window that is its own parent window stops here and takes the screen's DPI.
  if (pclFenetre && pclFenetre != this) return pclFenetre->nGetDpi(nMode);
  return nGetDpiSysteme(nMode);
}

// Of the mode's bits just kDPIRelire reaches the screen query; the others are dropped.
int32_t CChamp::nGetDpiSysteme(int32_t nMode) { return nDPIEcran((nMode & kDPIRelire) ? kDPIRelire : 0); }

int32_t CChamp::nGetIndiceDensite() {
  return nIndiceDensitePour(static_cast<double>(nGetDpi(kDpiQueryCurrent)) / ox::kDesignDpi);
}

int32_t CChamp::nDpiDepuis96(int32_t nValeur) { return MulDiv(nValeur, nGetDpi(kDpiQuery), ox::kDesignDpi); }

// The divisor is what nDpiDepuis96 makes of 96, so the inverse follows that conversion. At 120
// DPI, 13 pixels give 10.4, hence 10.
int32_t CChamp::nDpiVers96(int32_t nValeur) { return MulDiv(nValeur, ox::kDesignDpi, nDpiDepuis96(ox::kDesignDpi)); }

int32_t CChamp::nDpiDepuis96Force(int32_t nValeur) { return nDpiDepuis96(nValeur); }

int32_t CChamp::nDpiVers96Force(int32_t nValeur) {
  return MulDiv(nValeur, ox::kDesignDpi, nDpiDepuis96Force(ox::kDesignDpi));
}

float CChamp::rDpiVers96(float rValeur) { return static_cast<float>(rValeur * kRealProbe / nDpiDepuis96(kRealProbe)); }

int32_t CChamp::nDpiDepuisEchelle(double rEchelleImage, int32_t nValeur) {
  // The image's own density replaces 96 as the reference; a scale of zero or less counts as 1x. A
  // length of 64 in a 2x image has reference 192 and gives 48 at 144 DPI.
  const int32_t nReference = rEchelleImage > 0 ? static_cast<int32_t>(ox::kDesignDpi * rEchelleImage) : ox::kDesignDpi;
  return MulDiv(nValeur, nGetDpi(kDpiQueryCurrent), nReference);
}

int32_t CChamp::nGetZoomFenetre() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  return pclFenetre ? pclFenetre->nGetZoomPropre() : ox::kZoomNone;
}

int32_t CChamp::nGetZoomContenu() { return ox::kZoomNone; }

int32_t CChamp::nGetZoomPolices() {
  int32_t nZoom = nGetZoomFenetre();
  // Owners never loop, but a bad chain must not hang: a few levels are all that a control can be hosted in.
  constexpr int32_t kNiveauxHotes = 8;
  int32_t nNiveau = 0;
  // The content zooms of the hosts multiply: a window at 150 percent and a host whose content is
  // at 200 give 300. The walk also ends if it comes back to this control.
  for (CChamp* pclHote = m_hierarchie.pclProprietaire; pclHote && pclHote != this && nNiveau < kNiveauxHotes;
       pclHote = pclHote->m_hierarchie.pclProprietaire, ++nNiveau)
    if (const int32_t nContenu = pclHote->nGetZoomContenu(); nContenu != ox::kZoomNone)
      nZoom = MulDiv(nZoom, nContenu, ox::kZoomNone);
  return nZoom;
}

// Zero means that the window has no fixed scale, and is also the answer without a window.
int32_t CChamp::nGetEchelleFixeFenetre() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  return pclFenetre ? pclFenetre->nGetEchelleFixePropre() : 0;
}

bool CChamp::bEchelleFixe() { return nGetEchelleFixeFenetre() != 0; }

bool CChamp::bEstZoome() {
  CChamp* pclModele = nullptr;
  // With a model the answer is final: a model without a support, or with one at 100 percent, is
  // not zoomed, and the window is not asked.
  if (bGetChampModele(pclModele) && pclModele && pclModele != this) {
    CChampStandard* pclStandard = pclModele->pclGetSupport();
    return pclStandard && pclStandard->nGetZoom() != ox::kZoomNone;
  }
  CChamp* pclFenetre = pclGetChampFenetreMere();
  return pclFenetre && pclFenetre != this && pclFenetre->bEstZoome();
}

int32_t CChamp::nZoomFenetre(int32_t nValeur) {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  // At 150 percent, 40 becomes 60; without a window the value passes unchanged.
  return pclFenetre ? MulDiv(nValeur, pclFenetre->nGetZoomPropre(), ox::kZoomNone) : nValeur;
}

int32_t CChamp::nAppliqueZoom(int32_t nValeur) {
  // The owner is asked just when there is no window, so the window's zoom is applied once and not
  // again at each level of ownership.
  if (pclGetChampFenetreMere()) return nZoomFenetre(nValeur);
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  if (pclProprietaire && pclProprietaire != this) return pclProprietaire->nAppliqueZoom(nValeur);
  return nValeur;
}

int32_t CChamp::nZoomPolice(int32_t nValeur) {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre) return nValeur;
  const int32_t nZoom = pclFenetre->nGetZoomPolicePropre();
  // A font zoom of 0 means unset and counts as 100; used as it is, it would reduce every font size
  // to 0.
  return MulDiv(nValeur, nZoom == 0 ? ox::kZoomNone : nZoom, ox::kZoomNone);
}

int32_t CChamp::nZoomPoliceVariable(int32_t nValeur) { return bEchelleFixe() ? nValeur : nZoomPolice(nValeur); }

int32_t CChamp::nDezoomPoliceVariable(int32_t nValeur) {
  // Undoes nZoomPoliceVariable by measuring it on 96: at 150 percent the probe gives 144, so 30
  // returns to 20. With a fixed scale the probe stays 96 and the value is unchanged.
  return MulDiv(nValeur, ox::kDesignDpi, nZoomPoliceVariable(ox::kDesignDpi));
}

int32_t CChamp::nEchelleFenetre96(int32_t nValeur) {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  // A window whose reference is 192 turns 10 into 20; a reference of 96 changes nothing.
  return pclFenetre ? MulDiv(nValeur, pclFenetre->nGetReferenceEchellePropre(), ox::kDesignDpi) : nValeur;
}

int32_t CChamp::nLongueurVersEcran(int32_t nValeur) {
  // In a fixed-scale window the application's lengths are 96 DPI lengths, so 100 gives 150 at 144
  // DPI. Elsewhere they are already pixels before zoom, and the DPI must not be applied.
  if (bEchelleFixe()) return MulDiv(nValeur, nGetDpi(kDpiQuery), ox::kDesignDpi);
  return nAppliqueZoom(nValeur);
}

int32_t CChamp::nLongueurDepuisEcran(int32_t nValeur) {
  // Inverts whichever branch nLongueurVersEcran takes. At 150 percent the probe of 1000 gives
  // 1500, so 30 returns to 20; the large probe keeps the rounding error of the ratio small.
  return MulDiv(nValeur, kConversionProbe, nLongueurVersEcran(kConversionProbe));
}

int32_t CChamp::nValeurEnLongueurEchelle(const CValeur& valeur) {
  // A length beyond any screen would overflow the sums of positions and sizes: it is brought within bounds.
  return nLongueurVersEcran(std::clamp(nValeurEntier(valeur), -ox::kLargestLength, ox::kLargestLength));
}

int32_t CChamp::nValeurEnLongueur(const CValeur& valeur, int32_t nMode) {
  constexpr int32_t kModeAsItIs = 2;
  // This mode returns the integer with neither conversion nor bounds. The other modes go through
  // pixels: without zoom or fixed scale, 150 at 144 DPI gives 100.
  if (nMode == kModeAsItIs) return nValeurEntier(valeur);
  return nDpiVers96(nValeurEnLongueurEchelle(valeur));
}

void CChamp::SetLongueurDansValeur(CValeur& valeur, int32_t nLongueur96) {
  // The reverse path of nValeurEnLongueur, again through pixels: with the same settings, 100 at 96
  // DPI is written as 150.
  valeur.SetEntier(nLongueurDepuisEcran(nDpiDepuis96(nLongueur96)));
}

void CChamp::SetEcranDansValeur(CValeur& valeur, int32_t nLongueur) {
  // The length is in device pixels already, so only the step to the application's units is left.
  valeur.SetEntier(nLongueurDepuisEcran(nLongueur));
}

// Code pages and character sets.

int32_t CChamp::nGetJeuCaracteresPropre() { return nJeuCaracteresPolices; }

uint32_t CChamp::nGetPageCode() {
  // The application's code page wins here, while nGetPageCodeParent puts the window's first. Zero
  // means that neither is set.
  if (nPageCodeApplication != 0) return nPageCodeApplication;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (pclFenetre && pclFenetre->nGetPageCodePropre() != ox::kCodePageNone)
    return static_cast<uint32_t>(pclFenetre->nGetPageCodePropre());
  return 0;
}

uint32_t CChamp::nGetPageCodeParent() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  // The "none" mark is tested while the value is still signed; cast to unsigned, -1 would pass for
  // a huge code page number.
  if (pclFenetre && pclFenetre->nGetPageCodePropre() != ox::kCodePageNone)
    return static_cast<uint32_t>(pclFenetre->nGetPageCodePropre());
  return nPageCodeApplication;
}

uint32_t CChamp::nGetPageCodeFenetre() { return nGetPageCodeParent(); }

CTableImagesFenetre* CChamp::pclGetTableImages() {
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  // Passed up from window to window; the outermost one ends the climb with null unless it answers
  // for itself.
  return pclFenetre && pclFenetre != this ? pclFenetre->pclGetTableImages() : nullptr;
}

bool CChamp::bImagesALEchelle() {
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  return pclFenetre && pclFenetre != this && pclFenetre->bImagesALEchelle();
}

int32_t CChamp::nGetJeuCaracteres() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  return pclFenetre ? pclFenetre->nGetJeuCaracteresPropre() : nJeuCaracteresPolices;
}

// Conversions of pairs and rectangles.

void CChamp::GetTailleDpi(int32_t& nLargeur, int32_t& nHauteur) {
  nLargeur = nDpiDepuis96(nLargeur);
  nHauteur = nDpiDepuis96(nHauteur);
}

void CChamp::GetPositionDpi(int32_t& x, int32_t& y) {
  // Takes device pixels and leaves 96 DPI values in the same variables, the opposite direction to
  // GetTailleDpi.
  x = nDpiVers96(x);
  y = nDpiVers96(y);
}

void CChamp::RectDepuis96(CRectangle& rc) {
  // Position and size are rounded separately, so the right edge can differ from a scaled right
  // edge: at 144 DPI, x 1 and width 1 become 2 and 2, which ends at 4, while edge 2 alone gives 3.
  rc = CRectangle(nDpiDepuis96(rc.x), nDpiDepuis96(rc.y), nDpiDepuis96(rc.nLargeur), nDpiDepuis96(rc.nHauteur));
}

void CChamp::RectVers96(CRectangle& rc) {
  rc = CRectangle(nDpiVers96(rc.x), nDpiVers96(rc.y), nDpiVers96(rc.nLargeur), nDpiVers96(rc.nHauteur));
}

void CChamp::GetTailleMin(SIZE& taille) {
  taille.cx = nDpiDepuis96(m_geometrie.nLargeurMin96);
  taille.cy = nDpiDepuis96(m_geometrie.nHauteurMin96);
}

void CChamp::GetTailleMax(SIZE& taille) {
  const auto echelle = [this](int32_t nMaximum) {
    // The "no maximum" mark must pass unscaled. Above 96 DPI its scaling overflows 32 bits and
    // MulDiv returns -1, which LimiteRectangle would then take as the maximum.
    return nMaximum == ox::kNoMaximumLength ? nMaximum : nDpiDepuis96(nMaximum);
  };
  taille.cx = echelle(m_geometrie.nLargeurMax96);
  taille.cy = echelle(m_geometrie.nHauteurMax96);
}

// Setters and getters.

void CChamp::SetPosition96(int32_t x96, int32_t y96, uint32_t nDrapeaux) {
  m_geometrie.nX96 = x96;
  m_geometrie.nY96 = y96;
  // The flags protect the reference point alone; both 96 DPI coordinates have been replaced by
  // now, whatever the flags say.
  SetReferencePosition(nDpiDepuis96(x96), nDpiDepuis96(y96), nDrapeaux);
}

void CChamp::SetPositionDpi(int32_t x, int32_t y, uint32_t nDrapeaux) {
  // The reference is recomputed from the rounded 96 DPI value and can differ from the pixels
  // given: at 144 DPI, 10 becomes 7, and the reference 11.
  SetPosition96(nDpiVers96(x), nDpiVers96(y), nDrapeaux);
}

void CChamp::SetTaille96(int32_t nLargeur, int32_t nHauteur) {
  m_geometrie.nLargeur96 = nLargeur;
  m_geometrie.nHauteur96 = nHauteur;
  SetReferenceTaille(nDpiDepuis96(nLargeur), nDpiDepuis96(nHauteur), 0);
}

void CChamp::SetTailleDpi(int32_t nLargeur, int32_t nHauteur) {
  SetTaille96(nDpiVers96(nLargeur), nDpiVers96(nHauteur));
}

void CChamp::SetReferencePosition(int32_t x, int32_t y, uint32_t nDrapeaux) {
  if (!(nDrapeaux & ox::kKeepFirst)) m_geometrie.ptReferenceHautGauche.x = x;
  if (!(nDrapeaux & ox::kKeepSecond)) m_geometrie.ptReferenceHautGauche.y = y;
}

void CChamp::SetReferenceTaille(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions) {
  // Of the option bits, the two "keep" ones alone are read here.
  if (!(nOptions & ox::kKeepFirst)) m_geometrie.nLargeurReference = nLargeur;
  if (!(nOptions & ox::kKeepSecond)) m_geometrie.nHauteurReference = nHauteur;
}

void CChamp::SetTailleEtPosition() {
  // Takes the current device rectangle as the new design values and as the new reference.
  // MemorisePosition96 refreshes the design values without touching the reference.
  SetPositionDpi(m_geometrie.nX, m_geometrie.nY, 0);
  SetTailleDpi(m_geometrie.nLargeur, m_geometrie.nHauteur);
}

void CChamp::GetRectangle(RECT& rc) {
  rc = RECT{m_geometrie.nX, m_geometrie.nY, m_geometrie.nX + m_geometrie.nLargeur,
            m_geometrie.nY + m_geometrie.nHauteur};
}

void CChamp::GetRectangleDpi(RECT& rc) {
  rc.left = nDpiDepuis96(m_geometrie.nX96);
  rc.top = nDpiDepuis96(m_geometrie.nY96);
  // The width is scaled by itself and added to the left edge, so the size matches GetTaille96
  // wherever the control stands.
  rc.right = rc.left + nDpiDepuis96(m_geometrie.nLargeur96);
  rc.bottom = rc.top + nDpiDepuis96(m_geometrie.nHauteur96);
}

void CChamp::GetRectangleTaille96(RECT& rc) {
  // The result is in device pixels; it is the stored size that is at 96 DPI.
  rc = RECT{0, 0, nDpiDepuis96(m_geometrie.nLargeur96), nDpiDepuis96(m_geometrie.nHauteur96)};
}

void CChamp::GetOrigineClient(POINT& point) { point = m_geometrie.ptOrigineClient; }

void CChamp::SetTailleClient(int32_t nLargeur, int32_t nHauteur) {
  const int32_t nAncienneLargeur = m_geometrie.nLargeurClient;
  const int32_t nAncienneHauteur = m_geometrie.nHauteurClient;
  // An unchanged size must not reach CadreModifie, which receives differences.
  if (nLargeur == nAncienneLargeur && nHauteur == nAncienneHauteur) return;
  m_geometrie.nLargeurClient = nLargeur;
  m_geometrie.nHauteurClient = nHauteur;
  // Called after the new size is stored, with signed growth: a client width going from 200 to 180
  // gives -20.
  CadreModifie(nLargeur - nAncienneLargeur, nHauteur - nAncienneHauteur);
}

int32_t CChamp::nGetLargeurMin() {
  // What the frame takes is a lower bound too, so that the client area cannot become negative.
  // With an outer width of 200, a client width of 180 and a minimum of 50 at 144 DPI, the result
  // is the larger of 20 and 75.
  const int32_t nCadre = std::max(m_geometrie.nLargeur - m_geometrie.nLargeurClient, 0);
  return std::max(nCadre, nDpiDepuis96(m_geometrie.nLargeurMin96));
}

int32_t CChamp::nGetHauteurMin() {
  const int32_t nCadre = std::max(m_geometrie.nHauteur - m_geometrie.nHauteurClient, 0);
  return std::max(nCadre, nDpiDepuis96(m_geometrie.nHauteurMin96));
}

void CChamp::LimiteRectangle(RECT& rc) {
  SIZE minimum{}, maximum{};
  GetTailleMin(minimum);
  GetTailleMax(maximum);
  // The left and top edges stay where they are; limits are applied by moving the right and bottom
  // ones.
  LimiteCote(rc.left, rc.right, minimum.cx, maximum.cx);
  LimiteCote(rc.top, rc.bottom, minimum.cy, maximum.cy);
}

// DPI changes.

void CChamp::AdapteValeurDpi(int32_t& nChamp, const stEchelle& changement) {
  // Takes the field's address, as the value is rescaled in place: ChangeEchelle reads the fields
  // straight afterwards.
  m_tableEchelle.Table().table.Ajoute(this, &nChamp, changement);
}

void CChamp::AdaptePaireDpi(int32_t* pnChamps, const stEchelle& changement) {
  // The two values must be adjacent in memory; AdapteRectDpi needs four in a row.
  AdapteValeurDpi(pnChamps[0], changement);
  AdapteValeurDpi(pnChamps[1], changement);
}

void CChamp::AdapteRectDpi(int32_t* pnChamps, const stEchelle& changement) {
  AdaptePaireDpi(pnChamps, changement);
  AdaptePaireDpi(pnChamps + 2, changement);
}

void CChamp::AdapteGeometrieDpi(const stEchelle& changement) {
  ox::ControlGeometry& g = m_geometrie;
  // A control not placed yet keeps its marks.
  const bool bNonPlace = g.nX == ox::kPositionNotPlaced && g.nY == ox::kPositionNotPlaced &&
                         g.ptReferenceHautGauche.x == ox::kPositionNotPlaced &&
                         g.ptReferenceHautGauche.y == ox::kPositionNotPlaced;
  // Rescaling would destroy the mark: from 96 to 144 DPI, -4000 would become -6000 and the control
  // would count as placed. All four coordinates must carry the mark for it to be kept.
  if (!bNonPlace) {
    AdapteValeurDpi(g.nX, changement);
    AdapteValeurDpi(g.nY, changement);
  }
  // Sizes are rescaled even for a control not placed yet. The 96 DPI fields and limits are left
  // alone, as they do not depend on the DPI.
  AdapteValeurDpi(g.nLargeurClient, changement);
  AdapteValeurDpi(g.nHauteurClient, changement);
  AdapteValeurDpi(g.nLargeur, changement);
  AdapteValeurDpi(g.nHauteur, changement);
  if (!bNonPlace) {
    // POINT holds LONG, a distinct type from int32_t but also 32 bits wide on Windows, hence the
    // cast.
    AdapteValeurDpi(*reinterpret_cast<int32_t*>(&g.ptReferenceHautGauche.x), changement);
    AdapteValeurDpi(*reinterpret_cast<int32_t*>(&g.ptReferenceHautGauche.y), changement);
  }
  AdapteValeurDpi(g.nHauteurReference, changement);
  AdapteValeurDpi(g.nLargeurReference, changement);
  AdapteValeurDpi(*reinterpret_cast<int32_t*>(&g.ptOrigineClient.x), changement);
  AdapteValeurDpi(*reinterpret_cast<int32_t*>(&g.ptOrigineClient.y), changement);
}

void CChamp::ChangeEchelle(const stEchelle& changement) {
  AdapteGeometrieDpi(changement);
  const HWND hWnd = hGetHwnd();
  const ox::ControlGeometry& g = m_geometrie;
  // Without a window the rescaled fields are all there is to do; an unplaced control must not be
  // sent to its mark's coordinates.
  if (!hWnd || (g.nX == ox::kPositionNotPlaced && g.nY == ox::kPositionNotPlaced)) return;
  // The new place is the rescaled one as it stands: the control's own size limits are at 96 DPI and would undo it.
  m_geometrie.nDrapeauxPlacement |= ox::kMovingItself;
  SetWindowPos(hWnd, nullptr, g.nX, g.nY, g.nLargeur, g.nHauteur, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  // SetWindowPos sends its position messages to the window before it returns, so the flag has to
  // stay up until here.
  m_geometrie.nDrapeauxPlacement &= ~ox::kMovingItself;
}

int32_t CChamp::SetLargeurMax(int32_t nLargeur96) { return m_geometrie.nLargeurMax96 = nLargeur96; }
int32_t CChamp::SetHauteurMax(int32_t nHauteur96) { return m_geometrie.nHauteurMax96 = nHauteur96; }

void CChamp::sGetSignatureModif(CChaine& sSignature) {
  const ox::ControlGeometry& g = m_geometrie;
  const int32_t nSomme = static_cast<int32_t>(nHacheTexte(pszGetBulle()));
  // The order is top, left, right, bottom, then the tooltip's hash: x 10, y 20, width 100 and
  // height 30 start with "20,10,110,50". Changing the order or the separators changes every
  // signature.
  sSignature.Formate(L"%d,%d,%d,%d %d", g.nY96, g.nX96, g.nX96 + g.nLargeur96, g.nY96 + g.nHauteur96, nSomme);
}

void CChamp::AppliqueJeuCaracteres(uint32_t nPageCode, int32_t nMode) {
  CHARSETINFO info{};
  // With TCI_SRCCODEPAGE the pointer argument carries the code page number itself. UTF-8 has no
  // matching character set, so it and unknown pages leave the style as it was.
  if (nPageCode == CP_UTF8 ||
      !TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<uintptr_t>(nPageCode)), &info, TCI_SRCCODEPAGE))
    return;
  if (m_pclStyle) m_pclStyle->SetJeuCaracteresDerive(static_cast<uint8_t>(info.ciCharset));
  // Mode 1 changes the style without asking for a redraw.
  if (bAFenetreSysteme() && nMode != 1) InvalideTout(1, 0);
}

int32_t CChamp::nGetPageCodeFenetreDefini() {
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  if (!pclFenetre || pclFenetre == this) return -1;
  // The window's own setting, not the application's that `nGetPageCode` would put first.
  const int32_t nPageCode = pclFenetre->nGetPageCodePropre();
  // A code page of 0 is reported as -1, the same answer as for a control without a parent window.
  return nPageCode != 0 ? nPageCode : ox::kCodePageNone;
}

uint32_t CChamp::nGetPageCodeEffectif() {
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  // Climbs to the outermost owner before asking for the window's code page, so that a control and
  // its owner agree.
  return pclProprietaire && pclProprietaire != this ? pclProprietaire->nGetPageCodeEffectif() : nGetPageCodeParent();
}

void CChamp::GetTaille96(SIZE& taille) {
  // Returns device pixels, scaled from the stored 96 DPI size; GetPosition96 does the same for the
  // position.
  taille = SIZE{nDpiDepuis96(m_geometrie.nLargeur96), nDpiDepuis96(m_geometrie.nHauteur96)};
}

void CChamp::GetPosition96(POINT& point) {
  point = POINT{nDpiDepuis96(m_geometrie.nX96), nDpiDepuis96(m_geometrie.nY96)};
}

void CChamp::MemorisePosition96() {
  ox::ControlGeometry& g = m_geometrie;
  // All four values come from the current device rectangle, so an earlier 96 DPI value is replaced
  // by a rounded one.
  g.nX96 = nDpiVers96(g.nX);
  g.nY96 = nDpiVers96(g.nY);
  g.nLargeur96 = nDpiVers96(g.nLargeur);
  g.nHauteur96 = nDpiVers96(g.nHauteur);
  // TODO(usermodif): the saved copies of the visible flag and of the frame offset that end-user modification
  // compares.
}

void CChamp::GetRectangle96(CRectangle& rc) {
  RECT rect{};
  GetRectangle(rect);
  // CRectangle takes a width and a height where RECT holds edges, hence the differences.
  rc = CRectangle(nDpiVers96(rect.left), nDpiVers96(rect.top), nDpiVers96(rect.right - rect.left),
                  nDpiVers96(rect.bottom - rect.top));
}

// Uses the outer size in device pixels, not the client size, with the origin at zero.
void CChamp::GetRectClientZero(CRectangle& rc) { rc = CRectangle(0, 0, m_geometrie.nLargeur, m_geometrie.nHauteur); }
