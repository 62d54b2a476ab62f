/*
 * Turns mouse input on a range scroll bar into changes of its window of values. A press on a
 * handle records the coordinate and the window and takes the capture; each move works out the
 * dragged end from those recorded values, and the release ends the drag. Presses elsewhere go to
 * the base scroll bar controller, while a double click on the thumb switches between the whole
 * range and the window saved before. The values live in the bar: this code changes them through
 * SetPosition and SetFin, then reports through NotifieChangement. Handles are found by the bands
 * stored in the bar.
 */
#include "controls/simple/range_scroll_bar/range_scroll_bar_controller.h"

#include <math.h>

#include <algorithm>
#include <utility>

#include "controls/base/keep_alive.h"
#include "controls/simple/range_scroll_bar/range_scroll_bar.h"
#include "controls/simple/range_scroll_bar/range_scroll_bar_view.h"
#include "draw/elements/scroll_bar_element.h"

namespace {
// The handle's redraw: the bar and its place in the owner.
constexpr uint32_t kRedessinPoignee = 0x10;

// Edges included; a band that was never drawn holds no point.
bool bDansRect(const RECT& r, int32_t x, int32_t y) {
  if (r.right <= r.left || r.bottom <= r.top) return false;
  return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

int32_t nTronque(double d) {
  if (!(d == d)) return 0;
  return int32_t(std::clamp(trunc(d), double(INT32_MIN), double(INT32_MAX)));
}
}  // namespace

CControleurType72::CControleurType72(CChampAscenseurPlage* pclPlage) : CControleurAscenseur(pclPlage) {}

CControleurType72::~CControleurType72() = default;

// Dereferences m_pclChamp unchecked, so callers must know it is set; bSaisiePermise and
// pclGetPeintre test it first.
CChampAscenseurPlage& CControleurType72::Plage() const { return *static_cast<CChampAscenseurPlage*>(m_pclChamp); }

CVueChampType72_Win32* CControleurType72::pclGetPeintre() const {
  return m_pclChamp ? Plage().pclGetVuePlage() : nullptr;
}

bool CControleurType72::bSaisiePermise() const {
  // The qualified call runs CChamp's own bEstActif and bypasses any override in the scroll bar
  // classes.
  return m_pclChamp && Plage().CChamp::bEstActif() && !Plage().bEstGrise();
}

void CControleurType72::OnInitialisation() {
  CControleurAscenseur::OnInitialisation();
  Plage().FenetrePlageCreee();
}

// The start is tested first, so a point that lies in bands of both handles drags the start.
int32_t CControleurType72::nTestPoignees(int32_t x, int32_t y) const {
  const CChampAscenseurPlage& p = Plage();
  if (bDansRect(p.GetZone(ox::kBandFirstInner), x, y) || bDansRect(p.GetZone(ox::kBandFirstOuter), x, y))
    return ox::kHandleDragStart;
  if (bDansRect(p.GetZone(ox::kBandSecondInner), x, y) || bDansRect(p.GetZone(ox::kBandSecondOuter), x, y))
    return ox::kHandleDragEnd;
  return ox::kHandleDragNone;
}

void CControleurType72::CommenceGlisse(int32_t nCoordonnee, int32_t nMode) {
  CChampAscenseurPlage& p = Plage();
  m_nMode = nMode;
  m_nCoordonneeDepart = nCoordonnee;
  m_nDebutDepart = p.nGetDebut();
  // The recorded end is exclusive, 50 for a start of 20 and a count of 30. The sum is made in 64
  // bits because it can pass INT32_MAX.
  m_nFinDepart = int32_t(std::min<int64_t>(int64_t(m_nDebutDepart) + p.nGetNbValeurs(), INT32_MAX));
  if (CVueChampType72_Win32* pclPeintre = pclGetPeintre())
    pclPeintre->SetPoigneesPressees(nMode == ox::kHandleDragStart, nMode == ox::kHandleDragEnd);
  p.Redessine(kRedessinPoignee);
}

// Clears the drag state but leaves the capture alone; giving that back is up to the caller.
void CControleurType72::ArreteGlisse() {
  m_nMode = ox::kHandleDragNone;
  if (CVueChampType72_Win32* pclPeintre = pclGetPeintre()) pclPeintre->SetPoigneesPressees(false, false);
}

bool CControleurType72::bCurseurEnPoint(int32_t x, int32_t y) {
  // A bar that takes no input offers no handle to drag: the control's own cursor shows.
  if (!bSaisiePermise()) return false;
  LPCWSTR pszCurseur = IDC_ARROW;
  // During a drag the resize cursor stays even when the mouse leaves the handle's band.
  if (m_nMode != ox::kHandleDragNone || nTestPoignees(x, y) != ox::kHandleDragNone)
    pszCurseur = Plage().bEstVerticale() ? IDC_SIZENS : IDC_SIZEWE;
  SetCursor(LoadCursorW(nullptr, pszCurseur));
  return true;
}

ox::Handled CControleurType72::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  if (!bSaisiePermise()) return ox::Handled::Yes;
  const int32_t nPoignee = nTestPoignees(evenement.x, evenement.y);
  if (nPoignee == ox::kHandleDragNone) {
    // Clears any drag state left over, so that the moves after this press go to the base
    // controller.
    ArreteGlisse();
    return CControleurAscenseur::OnBoutonGaucheEnfonce(evenement);
  }
  const HWND hWnd = Plage().hGetHwnd();
  const HWND hAvant = GetCapture();
  // Read before SetCapture, which replaces the holder. The bar's own window isn't recorded, as it
  // is no earlier holder to return to.
  m_hCaptureAvant = hAvant != hWnd ? hAvant : nullptr;
  SetCapture(hWnd);
  CommenceGlisse(Plage().nCoordonnee(evenement.x, evenement.y), nPoignee);
  return ox::Handled::Yes;
}

ox::Handled CControleurType72::OnSourisDeplacee(ox::MouseEvent& evenement) {
  if (m_nMode == ox::kHandleDragNone) return CControleurAscenseur::OnSourisDeplacee(evenement);
  CChampAscenseurPlage& p = Plage();
  // A bar that became inactive during the drag stops following the mouse.
  if (!bSaisiePermise()) {
    ArreteGlisse();
    p.TermineSuivi();
    return ox::Handled::Yes;
  }
  const double s = p.dGetPixelsParValeur();
  // An empty range has no scale: nothing to move.
  if (s <= 0.0) return ox::Handled::Yes;
  const int32_t c = p.nCoordonnee(evenement.x, evenement.y);
  // The distance is taken from the press, not from the previous move, so truncation doesn't add up
  // over a long drag.
  const double d = double(m_nCoordonneeDepart) - c;
  const int64_t nDebut = p.nGetDebut();
  const int64_t nNombre = p.nGetNbValeurs();
  const int64_t nMaxFin = int64_t(p.Plage().Maximum()) + 1;
  const int64_t nNombreMin = p.nGetNbValeursMin();
  if (m_nMode == ox::kHandleDragStart) {
    int64_t nNouveau = nTronque(double(m_nDebutDepart) - d / s);
    // Such a move is ignored, not clamped. At 2 pixels per value, with a window from 20 to 50 and
    // a least count of 22, dragging 10 pixels right gives a start of 25 and leaves 25 values; 20
    // pixels would leave 20, so the window stays as it was.
    if (nDebut + nNombre - nNouveau < nNombreMin || nDebut - nNouveau + nNombre > nMaxFin) return ox::Handled::Yes;
    nNouveau = std::max<int64_t>(nNouveau, p.Plage().Minimum());
    p.SetPosition(int32_t(nNouveau));
    if (p.nGetDebut() != nDebut) p.NotifieChangement(ox::kRangeStartDragged);
    return ox::Handled::Yes;
  }
  const int64_t nDemande = nTronque(double(m_nFinDepart) - d / s);
  if (nDemande - nDebut < nNombreMin) return ox::Handled::Yes;
  int64_t nFin = nDemande;
  // Past the least count the end is limited, not refused: it stops at maximum + 1, the exclusive
  // end of the range.
  if (nFin - nDebut > nMaxFin) nFin = nDebut + nMaxFin;
  if (nFin > nMaxFin) nFin = nMaxFin;
  p.SetFin(int32_t(std::clamp<int64_t>(nFin, INT32_MIN, INT32_MAX)));
  if (nDemande != nDebut + nNombre) p.NotifieChangement(ox::kRangeEndDragged);
  return ox::Handled::Yes;
}

ox::Handled CControleurType72::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  CChampAscenseurPlage& p = Plage();
  // A bar made inactive or greyed during the press gives the capture back and raises nothing.
  if (!bSaisiePermise()) {
    ArreteGlisse();
    p.SetCaptureSauvee(std::exchange(m_hCaptureAvant, nullptr));
    p.TermineSuivi();
    return ox::Handled::Yes;
  }
  // Read now because ArreteGlisse, which resets the mode, runs only at the end.
  const bool bGlisse = m_nMode != ox::kHandleDragNone;
  // After a handle drag the capture goes back to the window that held it before the press on the handle.
  if (bGlisse) p.SetCaptureSauvee(m_hCaptureAvant);
  m_hCaptureAvant = nullptr;
  const ox::KeepAlive alive(p);
  const HWND hWnd = p.hGetHwnd();
  CControleurAscenseur::OnBoutonGaucheRelache(evenement);
  // The base call and the notification can destroy the bar, so no member is touched after either
  // until this test passes.
  if (!alive.Continue() || !IsWindow(hWnd)) return ox::Handled::Yes;
  if (bGlisse) {
    p.NotifieChangement(ox::kRangeDragEnded);
    if (!alive.Continue() || !IsWindow(hWnd)) return ox::Handled::Yes;
  }
  ArreteGlisse();
  return ox::Handled::Yes;
}

ox::Handled CControleurType72::OnDoubleClicGauche(ox::MouseEvent& evenement) {
  if (!bSaisiePermise()) return ox::Handled::Yes;
  CChampAscenseurPlage& p = Plage();
  CElementStyleEtats* pclStyle = p.pclGetStyleEtats();
  // Only the thumb reacts; a double click on the rest of the track is consumed without effect.
  if (!pclStyle || !bDansRect(pclStyle->curseur.GetRect(), evenement.x, evenement.y)) return ox::Handled::Yes;
  const int64_t nDebut = p.nGetDebut();
  const int64_t nMaxFin = int64_t(p.Plage().Maximum()) + 1;
  if (nDebut == p.Plage().Minimum() && nDebut + p.nGetNbValeurs() == nMaxFin) {
    // The whole range shows: back to the window before the switch, at least the least count long.
    int64_t nFin = m_nFinSauve;
    // The least count may have grown since the save, for instance on a shorter track: a saved
    // window from 20 to 50 with a least count of 40 comes back as 20 to 60.
    if (nFin - m_nDebutSauve < p.nGetNbValeursMin()) nFin = int64_t(m_nDebutSauve) + p.nGetNbValeursMin();
    if (nFin - m_nDebutSauve > nMaxFin) nFin = m_nDebutSauve + nMaxFin;
    p.SetPosition(m_nDebutSauve);
    p.SetFin(int32_t(std::clamp<int64_t>(nFin, INT32_MIN, INT32_MAX)));
  } else {
    m_nDebutSauve = int32_t(nDebut);
    m_nFinSauve = int32_t(std::clamp<int64_t>(nDebut + p.nGetNbValeurs(), INT32_MIN, INT32_MAX));
    // SetPosition keeps the end, so over 0 to 99 a window from 20 to 50 first becomes 0 to 50,
    // then SetFin stretches it to 100.
    p.SetPosition(p.Plage().Minimum());
    p.SetFin(int32_t(std::min<int64_t>(nMaxFin, INT32_MAX)));
  }
  p.NotifieChangement(ox::kRangeSwitched);
  return ox::Handled::Yes;
}

ox::Handled CControleurType72::OnMolette(ox::WheelEvent& evenement) {
  return bOnMoletteAvant(evenement) ? ox::Handled::Yes : ox::Handled::No;
}
