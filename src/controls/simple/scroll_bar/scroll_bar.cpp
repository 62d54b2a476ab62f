// The scroll bar: construction, bounds and position rules, thumb geometry, hit testing, notifications, the
// messages of its own window, its properties and its description record.
#include "controls/simple/scroll_bar/scroll_bar.h"

#include <algorithm>
#include <new>
#include <utility>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/simple/scroll_bar/scroll_bar_controller.h"
#include "controls/simple/scroll_bar/scroll_bar_interface.h"
#include "controls/simple/scroll_bar/scroll_bar_view.h"
#include "core/colours/colour.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/services/scaling_memory.h"
#include "draw/styles/versioned_record.h"
#include "windows/window/window.h"

namespace {
// The events the scroll bar raises: change, position changed by the user, end of the user's action.
const int32_t kEvenementsAscenseur[] = {ox::kEventReset, ox::kEventScrollChange, ox::kEventScrollEnd,
                                        ox::kEndOfIdentifierList};
// The setting that stands for the system's value.
constexpr int32_t kValeurSysteme = -1;
// The page that asks for a range without page.
constexpr int32_t kSansPage = -1;
// The thumb's least length at 96 dpi, plain and with a skin image.
constexpr int32_t kCurseurMin = 6;
constexpr int32_t kCurseurMinImage = 16;
// A track of this length or less has no thumb.
constexpr int32_t kPisteSansCurseur = 6;
// The record's reserved word.
constexpr uint32_t kMotReserve = 0;

const ox::FactoryRegistration gEnregistrement(ox::kScrollBarType, &CChampAscenseur::pclCreeAscenseur);

}  // namespace

// Multiplies in 64 bits, then divides with rounding to nearest, halves away from zero: 7 * 1 / 2
// gives (7 + 1) / 2 = 4, and -7 * 1 / 2 gives -4. The product must fit in 64 bits, as it does for
// two 32-bit factors. A zero divisor gives -1, so callers keep theirs at 1 or more.
int32_t ox::nMulDivArrondi(int64_t a, int64_t b, int64_t c) {
  if (c == 0) return -1;
  const int64_t produit = a * b;
  // The sign is put aside because integer division truncates towards zero: adding half the divisor
  // rounds correctly on absolute values alone.
  const bool bNegatif = (produit < 0) != (c < 0);
  const int64_t absProduit = produit < 0 ? -produit : produit;
  const int64_t absDiviseur = c < 0 ? -c : c;
  int64_t q = (absProduit + absDiviseur / 2) / absDiviseur;
  if (bNegatif) q = -q;
  // A quotient beyond 32 bits is held at the nearest limit instead of wrapping to the other sign.
  return int32_t(std::clamp<int64_t>(q, INT32_MIN, INT32_MAX));
}

// ---- Construction and creation

HRESULT CChampAscenseur::pclCreeAscenseur(CObjet** ppObjet) {
  // hrInitialise is passed along because the style can fail to be made, and a constructor has no
  // HRESULT to report that with.
  return ox::hrCreeObjet<CChampAscenseur>(ppObjet, &CChampAscenseur::hrInitialise, 1);
}

// The bar starts as a square whose side is the system's scroll bar thickness, in pixels and in its
// 96 dpi equivalent; a later layout gives it its length.
CChampAscenseur::CChampAscenseur(int32_t nOrientation) : m_nOrientation(nOrientation) {
  // A scroll bar takes the focus only when the application asks for it.
  Focus().bFocusAuClic = false;
  SetDansOrdreTab(false);
  const int32_t nCote = GetSystemMetrics(bEstVerticale() ? SM_CXVSCROLL : SM_CXHSCROLL);
  // Brings the system's pixels back to the design scale: with a design dpi of 96, 26 pixels at 144
  // dpi become 26 * 96 / 144, rounded to 17.
  const int32_t nCote96 = MulDiv(nCote, ox::kDesignDpi, nGetDpiSysteme(1));
  ox::ControlGeometry& g = Geometrie();
  g.nLargeur96 = g.nHauteur96 = nCote96;
  g.nLargeur = g.nHauteur = nCote;
}

CChampAscenseur::~CChampAscenseur() {
  DetruitFenetre();
  LibereRendu();
  ArreteRepetition();
  ArreteClignotement();
  // The list is emptied before the first release, so a listener that calls RetireEcouteur while it
  // is being released finds nothing and is not released twice.
  for (IEcouteurAscenseur* pclEcouteur : std::exchange(m_ecouteurs, {})) pclEcouteur->Libere();
}

// The style must exist before CalculeCouleurs, which returns without filling the colour table when
// there is none. A missing style therefore fails the creation.
HRESULT CChampAscenseur::hrInitialise() {
  ValeurInitiale().SetChaine(L"1");
  if (FAILED(hrInitialiseStyle()) || !pclGetStyleEtats()) return E_FAIL;
  CalculeCouleurs();
  return S_OK;
}

// The style made here is a CElementStyleEtats, which pclGetStyleEtats counts on when it casts
// without a check.
HRESULT CChampAscenseur::hrCreeStyle() {
  AdopteStyle(new CElementStyleEtats(pclGetMesure()));
  return S_OK;
}

CElementStyleEtats* CChampAscenseur::pclGetStyleEtats() const {
  return static_cast<CElementStyleEtats*>(pclGetStyle());
}

// The bar takes a reference of its own, and the caller keeps the one it had. Null and the style
// already in place change nothing. The cached colours come from the style, so they are computed
// again after the exchange.
void CChampAscenseur::SetObjetAttache(CElementStyleEtats* pclStyle) {
  if (!pclStyle || pclStyle == pclGetStyle()) return;
  pclStyle->AjouteReference();
  SetStyle(pclStyle);
  CalculeCouleurs();
}

// Gives the bar a private copy, so later colour changes on this bar do not reach the style it was
// copied from. The reference from the creation is dropped once SetObjetAttache has taken its own.
void CChampAscenseur::AttacheCopieEtats(const CElementStyleEtats& etats) {
  auto* pclEtats = new CElementStyleEtats(pclGetMesure());
  pclEtats->Copie(etats);
  SetObjetAttache(pclEtats);
  pclEtats->nLibereReference();  // the bar holds it now
}

const int32_t* CChampAscenseur::pnGetListeNumeros1() const { return kEvenementsAscenseur; }

// The cast to CInterfaceChamp comes before the conversion to void*: whoever receives the pointer
// can turn it back into that base class only if the address is that of the base part.
void* OXTHISCALL CChampAscenseur::pclCreeInterface() {
  return static_cast<CInterfaceChamp*>(new CInterfaceChampAscenseur(*this));
}

CVueChamp* CChampAscenseur::pclCreeVue() { return new CVueChampAscenseur_Win32(this); }

// Any other kind gets null, meaning that the bar offers no controller of that kind.
CControleur* CChampAscenseur::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurAscenseur(this) : nullptr;
}

// The unchecked cast rests on pclCreeVue, which makes this type. The result is null as long as no
// view has been created, so callers test it.
CVueChampAscenseur_Win32* CChampAscenseur::pclGetVueAscenseur() const {
  return static_cast<CVueChampAscenseur_Win32*>(pclGetVue());
}

void CChampAscenseur::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChampStandard::AjusteStyles(nStyle, nStyleEtendu);
  // A horizontal bar needs no bit of its own, since SBS_HORZ is zero.
  if (bEstVerticale()) nStyle |= SBS_VERT;
}

// ---- Bounds, position, orientation, timing

int32_t CChampAscenseur::nGetPositionMax() const {
  // A bar of its own can reach the maximum itself. An embedded one stops where the last page is
  // wholly in view.
  if (m_bAutonome) return m_plage.Maximum();
  // With a maximum of 99 and a page of 10 the last position is 99 - 10 + 1 = 90. A page larger
  // than the range would give a value under the minimum, which the clamp below brings back to it.
  const int64_t nMax = int64_t(m_plage.Maximum()) - m_plage.Page() + 1;
  return int32_t(std::clamp<int64_t>(nMax, m_plage.Minimum(), INT32_MAX));
}

// Stores the bounds, then brings window, layout and painting in line with them. A page of 0 counts
// as 1, and unchanged bounds end the call at once. With bRedessine false the caller has to
// repaint, as the property table does.
void CChampAscenseur::SetBornes(int32_t nMinimum, int32_t nMaximum, int32_t nPage, bool bRedessine) {
  if (nPage == 0) nPage = 1;
  if (nMinimum == m_plage.Minimum() && nMaximum == m_plage.Maximum() && nPage == m_plage.Page()) return;
  // Kept to recognise growth by exactly one. With a page of 10 and a height of 80, going from 1000
  // to 1001 gives 1000 / 10 = 100, more than 80, so the call stops after storing the bounds and
  // leaves layout and window as they were.
  const int32_t nAncienMaximum = m_plage.Maximum();
  m_plage.SetBornes(nMinimum, nMaximum);
  m_plage.SetPage(nPage);
  // A list that grows by one row at a time does not redraw its bar for every row.
  if (m_plage.Minimum() == 0 && int64_t(m_plage.Maximum()) == int64_t(nAncienMaximum) + 1 && m_plage.Page() > 0 &&
      nAncienMaximum / m_plage.Page() > Geometrie().nHauteur)
    return;
  if (!hGetHwnd()) return;
  // Taken before the layout is computed again: afterwards the old offset and length are gone, and
  // the old thumb could not be repainted.
  const RECT avant = RectCurseur();
  if (m_bAutonome) AppliqueBornesFenetre(nMaximum);
  ActualiseDisposition();
  // The bar's own window shows the thumb where the new bounds put it; the echo of the window's bounds repaints
  // nothing of its own.
  if (bRedessine) InvalideCurseurDeplace(avant);
}

// Hands the bounds to the Windows scroll bar in its own terms, where the maximum is this object's
// maximum less the page. nTraiteSetScrollInfo adds the page back when others set the range, so the
// two must change together.
void CChampAscenseur::AppliqueBornesFenetre(int32_t nMaximumDonne) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // The window's own scroll information is this object's: the echo of these calls is not applied again.
  const bool bAncien = std::exchange(m_bAppliqueFenetre, true);
  // Without a page only the range is set: the -1 would become a huge number in the unsigned nPage.
  if (m_plage.Page() == kSansPage) {
    SetScrollRange(hWnd, SB_CTL, m_plage.Minimum(), nMaximumDonne, TRUE);
  } else {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, m_plage.Minimum(), 0, 0, 0, 0};
    // For 0 to 100 with a page of 10, the window gets a maximum of 90 and a page of 10.
    const int64_t nMax = int64_t(m_plage.Maximum()) - m_plage.Page();
    // The page exceeds the range here. For 0 to 5 with a page of 10, the difference is -5, so the
    // window gets a maximum of 0 and a page of 5.
    if (nMax < m_plage.Minimum()) {
      info.nMax = m_plage.Minimum();
      info.nPage = UINT(std::max<int64_t>(int64_t(m_plage.Maximum()) - m_plage.Minimum(), 0));
    } else {
      info.nMax = int32_t(nMax);
      info.nPage = UINT(m_plage.Page());
    }
    SetScrollInfo(hWnd, SB_CTL, &info, TRUE);
  }
  // The former value is put back rather than false, so that a call nested in another one does not
  // end the outer one's protection early.
  m_bAppliqueFenetre = bAncien;
}

// Pushes the stored state to the window, for use when values were set without it, as
// AppliqueEnTete does. The position comes last because SetPosition compares against the thumb
// rectangle the new layout has just produced.
void CChampAscenseur::AppliqueEtatFenetre() {
  if (!hGetHwnd()) return;
  if (m_bAutonome) AppliqueBornesFenetre(m_plage.Maximum());
  ActualiseDisposition();
  SetPosition(m_plage.Valeur(), true);
}

// Stores the bounded position even when there is no window, then updates layout and window. With
// bRedessine false nothing is invalidated here and the caller repaints, as DeplaceCurseur does.
void CChampAscenseur::SetPosition(int32_t nPosition, bool bRedessine) {
  const RECT avant = RectCurseur();
  // The maximum bounds it, also for an embedded bar.
  m_plage.SetValeurBornee(nPosition);
  ActualiseDisposition();
  if (const HWND hWnd = hGetHwnd()) {
    // SetScrollPos comes back as SBM_SETPOS on this same window. The flag makes nTraiteSetPos
    // leave the value alone, as it is already stored.
    const bool bAncien = std::exchange(m_bAppliqueFenetre, true);
    SetScrollPos(hWnd, SB_CTL, m_plage.Valeur(), bRedessine ? TRUE : FALSE);
    m_bAppliqueFenetre = bAncien;
    // The window's echo of the call is this object's own and repaints nothing: the thumb's old and new places are
    // repainted here.
    if (bRedessine) InvalideCurseurDeplace(avant);
  }
}

// Covers the bar's full thickness. The offset already includes the first arrow, because
// CalculeCurseur adds it: a vertical bar 17 wide with an offset of 92 and a length of 17 gives {0,
// 92, 17, 109}.
RECT CChampAscenseur::RectCurseur() {
  const ox::ControlGeometry& g = Geometrie();
  const int32_t nFin = m_nDecalageCurseur + m_nLongueurCurseur;
  return bEstVerticale() ? RECT{0, m_nDecalageCurseur, g.nLargeur, nFin}
                         : RECT{m_nDecalageCurseur, 0, nFin, g.nHauteur};
}

// Asks SetPosition not to repaint, then invalidates the old and new places itself. Unlike
// InvalideCurseurDeplace it does so whether or not the owner is suspended or the thumb has moved.
void CChampAscenseur::DeplaceCurseur(int32_t nPosition) {
  const RECT avant = RectCurseur();
  SetPosition(nPosition, false);
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  const RECT apres = RectCurseur();
  InvalidateRect(hWnd, &avant, FALSE);
  InvalidateRect(hWnd, &apres, FALSE);
}

// Repaints where the thumb was and where it is now. The caller must have taken the old rectangle
// before the layout changed. Nothing is invalidated while the owner is suspended.
void CChampAscenseur::InvalideCurseurDeplace(const RECT& avant) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  if (const CChamp* pclProprietaire = Hierarchie().pclProprietaire; pclProprietaire && pclProprietaire->bEstSuspendu())
    return;
  const RECT apres = RectCurseur();
  // Many positions can share one pixel on a long range, so a change of position often leaves the
  // thumb where it was.
  if (EqualRect(&avant, &apres)) return;
  InvalidateRect(hWnd, &avant, FALSE);
  InvalidateRect(hWnd, &apres, FALSE);
}

// The window's style bit is set even when the orientation is unchanged, so that it agrees with the
// request in any case. The layout follows only a real change.
void CChampAscenseur::SetOrientation(bool bVerticale) {
  if (hGetHwnd()) DefinitStyleVertical(bVerticale);
  const int32_t nOrientation = bVerticale ? 1 : 0;
  // Compared as true or false because a loaded record can hold any number: a stored 2 already
  // counts as vertical and stays 2.
  if ((m_nOrientation != 0) == bVerticale) return;
  m_nOrientation = nOrientation;
  ActualiseDisposition();
}

// Changes the one bit and keeps the rest of the style. The window must exist, which SetOrientation
// checks before the call.
void CChampAscenseur::DefinitStyleVertical(bool bVerticale) {
  const HWND hWnd = hGetHwnd();
  const DWORD nStyle = DWORD(GetWindowLongW(hWnd, GWL_STYLE));
  SetStyleFenetre(bVerticale ? (nStyle | SBS_VERT) : (nStyle & ~DWORD(SBS_VERT)));
}

// Each time is held twice: the setting, where -1 stands for the system's value, and the effective
// milliseconds. Keeping the -1 lets GetRepetition and the record return the choice rather than
// this machine's figure. Any value below 1 selects the system's.
void CChampAscenseur::SetRepetition(int32_t nDelai, int32_t nIntervalle) {
  if (nDelai < 1) {
    m_nDelai = kValeurSysteme;
    m_nDelaiEffectif = int32_t(GetDoubleClickTime());
  } else {
    m_nDelai = m_nDelaiEffectif = nDelai;
  }
  if (nIntervalle < 1) {
    m_nIntervalle = kValeurSysteme;
    DWORD nVitesse = 0;
    // A failed query and a speed of 0 both count as 1, which keeps the division below from
    // dividing by zero.
    if (!SystemParametersInfoW(SPI_GETKEYBOARDSPEED, 0, &nVitesse, 0) || nVitesse == 0) nVitesse = 1;
    // Takes the speed as repeats per second: the highest setting, 31, gives 32 ms, and 1 gives
    // 1000 ms.
    m_nIntervalleEffectif = int32_t(1000 / nVitesse);
  } else {
    m_nIntervalle = m_nIntervalleEffectif = nIntervalle;
  }
}

// Returns the settings, not the effective times: -1 comes back where the system's value is in use.
void CChampAscenseur::GetRepetition(int32_t& nDelai, int32_t& nIntervalle) const {
  nDelai = m_nDelai;
  nIntervalle = m_nIntervalle;
}

void CChampAscenseur::SetPas(int32_t nPas) {
  // A step under 1 is ignored and the former one stays.
  if (nPas >= 1) m_plage.SetPas(nPas);
}

// ---- Geometry

int32_t CChampAscenseur::nGetLongueur() { return bEstVerticale() ? Geometrie().nHauteur : Geometrie().nLargeur; }

// Hidden arrows count as length 0, so the track, hit testing and thumb offset need no separate
// case for them.
int32_t CChampAscenseur::nGetLongueurFleche() { return bAfficheFleches() ? m_nLongueurFleche : 0; }

// A bar of 200 with arrows of 17 has a track of 166. The result can be negative on a very short
// bar, which CalculeCurseur treats as a track without thumb.
int32_t CChampAscenseur::nGetLongueurPiste() { return nGetLongueur() - 2 * nGetLongueurFleche(); }

// The plain or image minimum is scaled to the control's dpi and four times the grip thickness is
// added: at 96 dpi without image, a thickness of 1 gives 6 + 4 = 10.
int32_t CChampAscenseur::nGetLongueurMinCurseur() {
  const CElementStyleEtats* pclStyle = pclGetStyleEtats();
  const bool bImage = pclStyle && pclStyle->bANomImage(bEstVerticale());
  return nDpiDepuis96(bImage ? kCurseurMinImage : kCurseurMin) + 4 * nGetEpaisseurPoignee();
}

// Derives the thumb's length, number of positions and offset from the range. For an embedded bar
// from 0 to 99, page 10, value 45, track 166 and arrows of 17: length 166 * 10 / 100 = 17,
// positions 99 - 10 + 1 = 90, offset 45 * 149 / 90 = 75, plus 17 gives 92.
void CChampAscenseur::CalculeCurseur(int32_t nLongueurPiste) {
  const int64_t nPlage = int64_t(m_plage.Maximum()) - m_plage.Minimum();
  // Without a page this is -1, which makes the proportional length negative; the thumb then takes
  // its least length.
  int64_t nVisible = std::min<int64_t>(m_plage.Page(), nPlage);
  // A range of a single value shows one part out of one, so the thumb fills the track.
  if (nPlage == 0 && m_plage.Page() > 0) nVisible = 1;
  if (nLongueurPiste <= kPisteSansCurseur) {
    m_nLongueurCurseur = 0;
    m_nDecalageCurseur = nGetLongueurFleche();
    return;
  }
  // Inverted bounds would make the divisor below zero or negative, so the previous thumb is kept.
  if (nPlage + 1 <= 0) return;
  m_nLongueurCurseur = std::max(ox::nMulDivArrondi(nLongueurPiste, nVisible, nPlage + 1), nGetLongueurMinCurseur());
  // This count matches nGetPositionMax, so that the last position puts the thumb at the very end
  // of the track: in the embedded example, value 90 gives 90 * 149 / 90 = 149, the whole free
  // length.
  const int64_t nPositions = m_bAutonome ? nPlage : nPlage - nVisible + 1;
  // At least one position, as the count serves as a divisor in the next statement.
  m_nNombrePositions = int32_t(std::clamp<int64_t>(nPositions, 1, INT32_MAX));
  m_nDecalageCurseur = ox::nMulDivArrondi(int64_t(m_plage.Valeur()) - m_plage.Minimum(),
                                          nLongueurPiste - m_nLongueurCurseur, m_nNombrePositions) +
                       nGetLongueurFleche();
}

// Tests the arrows first, then the thumb, along the bar's axis. For a length of 200, arrows of 17
// and a thumb at 92 of length 17: 17 is the first arrow, 18 to 91 lie before the thumb, 92 to 109
// are the thumb, 110 to 182 lie after it, and 183 starts the second arrow.
int32_t CChampAscenseur::nGetZone(int32_t x, int32_t y) {
  const ox::ControlGeometry& g = Geometrie();
  if (x < 0 || y < 0 || x >= g.nLargeur || y >= g.nHauteur) return ox::kPartNone;
  const int32_t c = nCoordonnee(x, y);
  const int32_t e = nGetLongueur();
  const int32_t a = nGetLongueurFleche();
  if (c <= a) return ox::kPartFirstArrow;
  if (c >= e - a) return ox::kPartSecondArrow;
  if (c < m_nDecalageCurseur) return ox::kPartBeforeThumb;
  if (c > m_nDecalageCurseur + m_nLongueurCurseur) return ox::kPartAfterThumb;
  return ox::kPartThumb;
}

// The inverse of the offset computed in CalculeCurseur, so the point stands for the thumb's
// leading edge. With a length of 200, arrows and thumb of 17 and 90 positions, coordinate 92 gives
// 75 * 90 / 149 = 45. Points beyond either end give the first or last position.
int32_t CChampAscenseur::nPositionDepuisPoint(int32_t x, int32_t y) {
  const int32_t c = nCoordonnee(x, y);
  const int32_t a = nGetLongueurFleche();
  // When the thumb fills the track no free length remains; 1 keeps the divisor from being zero.
  const int32_t nUtile = std::max(nGetLongueur() - 2 * a - m_nLongueurCurseur, 1);
  const int32_t p = ox::nMulDivArrondi(std::max(c - a, 0), m_nNombrePositions, nUtile);
  const int64_t nPosition = int64_t(m_plage.Minimum()) + p;
  // The upper limit is raised to the minimum if needed, since std::clamp requires its limits in
  // order and a bar of its own returns its maximum unadjusted.
  return int32_t(std::clamp<int64_t>(nPosition, m_plage.Minimum(), std::max(nGetPositionMax(), m_plage.Minimum())));
}

// Without window and view there is nothing to lay out. A window without view gets one here, on
// first need. SetPosition and SetBornes read the thumb rectangle right after this call and need it
// up to date.
void CChampAscenseur::ActualiseDisposition() {
  if (!hGetHwnd() && !pclGetVue()) return;
  if (!pclGetVue()) CreeVue();
  if (CVueChampAscenseur_Win32* pclVue = pclGetVueAscenseur()) pclVue->CalculeDisposition();
}

void CChampAscenseur::ChangeEchelle(const stEchelle& changement) {
  // The bar's own pixel lengths are converted before the base class handles the change, so that
  // any layout it starts meets lengths of the new scale.
  AdapteValeurDpi(m_nLongueurCurseur, changement);
  AdapteValeurDpi(m_nLongueurFleche, changement);
  CChampWin32::ChangeEchelle(changement);
}

// ---- Timers

void CChampAscenseur::LanceRepetition(UINT nDelai) {
  // A running repeat is stopped first, so the new delay starts from now and the flag reflects the
  // new timer alone.
  ArreteRepetition();
  if (const HWND hWnd = hGetHwnd()) m_bRepetition = SetTimer(hWnd, ox::kTimerRepeat, nDelai, nullptr) != 0;
}

void CChampAscenseur::ArreteRepetition() {
  if (!m_bRepetition) return;
  // Cleared even if the window is gone: Windows removes a window's timers along with it, and
  // nothing is left to kill.
  m_bRepetition = false;
  if (const HWND hWnd = hGetHwnd()) KillTimer(hWnd, ox::kTimerRepeat);
}

void CChampAscenseur::LanceClignotement() {
  // Blinking replaces the press repeat.
  ArreteRepetition();
  ArreteClignotement();
  if (const HWND hWnd = hGetHwnd())
    m_nMinuterieClignotement = SetTimer(hWnd, ox::kTimerBlink, ox::kBlinkPeriod, nullptr);
}

void CChampAscenseur::ArreteClignotement() {
  if (!m_nMinuterieClignotement) return;
  m_nMinuterieClignotement = 0;
  if (const HWND hWnd = hGetHwnd()) KillTimer(hWnd, ox::kTimerBlink);
}

void CChampAscenseur::RendCapture() {
  // Emptied before the capture changes hands. SetCapture and ReleaseCapture send WM_CAPTURECHANGED
  // to this window at once, and nTraiteCaptureChangee would otherwise find the saved window and
  // give it the capture a second time.
  const HWND hSauvee = std::exchange(m_hCaptureSauvee, nullptr);
  // The saved window may have been destroyed during the press, in which case the capture is simply
  // released.
  if (hSauvee && IsWindow(hSauvee))
    SetCapture(hSauvee);
  else
    ReleaseCapture();
}

// Ends a press or drag: timer, tracking state, capture, then painting. It can be called when
// nothing is being tracked, and then does not repaint.
void CChampAscenseur::TermineSuivi() {
  ArreteRepetition();
  const bool bSuivi = std::exchange(m_nSuivi, ox::kTrackingNone) != ox::kTrackingNone;
  const HWND hWnd = hGetHwnd();
  // The capture is given back only if this window still holds it, so another window's capture is
  // left alone.
  if (hWnd && GetCapture() == hWnd) RendCapture();
  if (bSuivi) Redessine(ox::kScrollRedrawWhole);
}

void CChampAscenseur::SetEtat(int32_t nEtat) {
  CChampWin32::SetEtat(nEtat);
  // A bar that stops accepting input in the middle of a drag would otherwise keep its repeat timer
  // and the mouse capture.
  if (!bAccepteSaisie()) TermineSuivi();
}

// Also decides the greyed look, through bEstGrise. Where the base rule says no, one case is still
// let through: a container that refuses input for being read-only, whose contents can then still
// be scrolled, provided owner, window and bar are active themselves.
bool CChampAscenseur::bAccepteSaisie() {
  if (CChamp::bEstActif()) return true;
  // The control core's rule without its container test, when that container refuses input for being read-only.
  CConteneurChamps* pclConteneur = Hierarchie().pclConteneur;
  // No container, an active one, or one that is inactive for another reason: the base rule's
  // refusal stands, since the container was not its cause or is truly disabled.
  if (!pclConteneur || pclConteneur->Proprietaire().bProprietaireActif() ||
      !pclConteneur->Proprietaire().bProprietaireSansSaisie())
    return false;
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  if (pclProprietaire && pclProprietaire != this && !pclProprietaire->bEstActif()) return false;
  if (CChamp* pclFenetre = Hierarchie().pclFenetreMere; pclFenetre && pclFenetre != this) {
    if (!bCreationDiffereePossible() || pclFenetre->EtatAffichage().nEtat != ox::kStateActive) return false;
  }
  return EtatAffichage().nEtat == ox::kStateActive;
}

// ---- Notifications

void CChampAscenseur::NotifieProprietaire(int32_t nCode, int32_t nPosition) {
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  // Without an owner nobody is told, the listeners included.
  if (!pclProprietaire) return;
  // The message has room for 16 bits of position, as WM_VSCROLL and WM_HSCROLL define it: 70000
  // arrives as 4464. The listeners below receive the whole number.
  if (const HWND hProprietaire = pclProprietaire->hGetHwnd())
    SendMessageW(hProprietaire, bEstVerticale() ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(WORD(nCode), WORD(nPosition)),
                 reinterpret_cast<LPARAM>(hGetHwnd()));
  // The listeners may leave the list while they are told: a copy holds each of them.
  std::vector<IEcouteurAscenseur*> copie = m_ecouteurs;
  // Every reference is taken before the first call, because one listener's code may remove another
  // that has not been told yet.
  for (IEcouteurAscenseur* pclEcouteur : copie) pclEcouteur->AjouteReference();
  for (IEcouteurAscenseur* pclEcouteur : copie) pclEcouteur->Defilement(nCode, nPosition);
  for (IEcouteurAscenseur* pclEcouteur : copie) pclEcouteur->Libere();
}

// The list holds a reference until RetireEcouteur or the destructor gives it up. A listener added
// twice is told twice and has to be removed twice.
void CChampAscenseur::AjouteEcouteur(IEcouteurAscenseur* pclEcouteur) {
  if (!pclEcouteur) return;
  pclEcouteur->AjouteReference();
  m_ecouteurs.push_back(pclEcouteur);
}

void CChampAscenseur::RetireEcouteur(IEcouteurAscenseur* pclEcouteur) {
  const auto it = std::find(m_ecouteurs.begin(), m_ecouteurs.end(), pclEcouteur);
  // An unknown listener is left alone: releasing it would drop a reference this list does not
  // hold.
  if (it == m_ecouteurs.end()) return;
  // Taken out before the release, so code run by the release no longer sees it in the list.
  m_ecouteurs.erase(it);
  pclEcouteur->Libere();
}

// Raises the event, then for a bar of its own informs the owner, or the window if there is no
// owner. When bDetruite comes back true the caller must not touch this object any more.
void CChampAscenseur::NotifieModification(int32_t nNotification, bool& bDetruite) {
  // Read before the event, as the object can no longer be asked for it if the event destroyed it.
  const HWND hWnd = hGetHwnd();
  const ox::KeepAlive alive(*this);
  nEnvoieNotification(nNotification);
  // The event's code may have closed the window, and this control with it.
  bDetruite = !alive.Continue() || (hWnd && !IsWindow(hWnd));
  // An embedded bar is its owner's business: the owner follows its scroll messages.
  if (bDetruite || !m_bAutonome) return;
  if (CChamp* pclProprietaire = Hierarchie().pclProprietaire) {
    pclProprietaire->SousChampModifie(this, nNotification);
  } else if (CFenetre* pclFenetre = pclGetFenetreMere()) {
    // The window hears that one of its controls was changed by the user, and may run code that closes it.
    pclFenetre->SignaleModificationChamp(this, ox::kChangeStarts);
  } else {
    return;
  }
  // Checked again because the owner or the window may also have run code that closes things.
  bDetruite = !alive.Continue() || (hWnd && !IsWindow(hWnd));
}

// ---- Drawing state

void CChampAscenseur::CalculeCouleurs() {
  CElementStyleEtats* pclStyle = pclGetStyleEtats();
  // With a skin image the table is not computed and keeps its previous contents.
  if (!pclStyle || pclStyle->bANomImage(bEstVerticale())) return;
  // The default is replaced in the style itself, so nGetCouleurTexte returns the window background
  // from then on.
  if (bCouleurParDefaut(pclStyle->curseur.nCouleurFond)) pclStyle->curseur.nCouleurFond = ox::kCouleurFondFenetre;
  const uint32_t nFondPiste = pclStyle->piste.nCouleurFond;
  m_anCouleurs[0] = nCouleurRGB(nFondPiste);
  m_anCouleurs[1] = nCouleurRGB(pclStyle->curseur.nCouleur2);
  m_anCouleurs[2] = m_anCouleurs[0];
  // A track colour with a zero top byte uses its own colour here, as entry 0 does; any other takes
  // the track's line colour.
  m_anCouleurs[3] = (nFondPiste >> 24) == 0 ? m_anCouleurs[0] : nCouleurRGB(pclStyle->piste.nCouleurLigne);
  m_anCouleurs[4] = nCouleurRGB(pclStyle->curseur.nCouleurFond);
  m_anCouleurs[5] = nCouleurRGB(ox::kCouleur3DTresClair);
  m_anCouleurs[6] = nCouleurRGB(ox::kCouleurTexteBouton);
}

// The table comes first, then the view's patterns, which are made again to follow it. Any change
// to the style's colours has to pass through here to show.
void CChampAscenseur::MetAJourCouleurs() {
  CalculeCouleurs();
  if (CVueChampAscenseur_Win32* pclVue = pclGetVueAscenseur()) pclVue->RefaitMotifs();
}

void CChampAscenseur::Redessine(uint32_t nDrapeaux) {
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  // Tells the owner's painting code that the request comes from a bar it owns.
  if (pclProprietaire) nDrapeaux |= ox::kScrollRedrawOwned;
  if (const HWND hWnd = hGetHwnd()) {
    InvalidateRect(hWnd, nullptr, FALSE);
    // Invalidation alone waits for the next WM_PAINT; this flag has it painted before the call
    // returns.
    if (nDrapeaux & ox::kScrollRedrawNow) UpdateWindow(hWnd);
  }
  // The owner repaints the bar's rectangle only when one of these flags asks for it.
  if (pclProprietaire && (nDrapeaux & (ox::kScrollRedrawTimer | ox::kScrollRedrawOwner))) {
    RECT rect{};
    GetRectangle(rect);
    pclProprietaire->RedessineRect(rect, nDrapeaux | ox::kScrollRedrawWhole);
  }
}

void CChampAscenseur::PeintMaintenant() {
  // UpdateWindow paints what is already invalid and does nothing otherwise, so Redessine has to
  // come first.
  if (const HWND hWnd = hGetHwnd()) UpdateWindow(hWnd);
}

bool CChampAscenseur::bEstGrise() { return !bAccepteSaisie(); }

// Asks three sources in turn: the theme, if it has an answer, then the skin's parts, of which one
// transparent part is enough, then the base class.
bool CChampAscenseur::bTransparent() {
  CVueChampAscenseur_Win32* pclVue = pclGetVueAscenseur();
  if (bUtiliseTheme() && pclVue) {
    bool bTransparent = false;
    if (pclVue->bThemeTransparent(bTransparent)) return bTransparent;
  }
  CElementStyleEtats* pclStyle = pclGetStyleEtats();
  if (pclStyle && pclStyle->bANomImage(bEstVerticale()) &&
      (pclStyle->piste.bEstTransparent() || pclStyle->fleche1.bEstTransparent() || pclStyle->fleche2.bEstTransparent()))
    return true;
  return CChampWin32::bFondTransparent();
}

bool CChampAscenseur::bAfficheTexte() {
  CElementStyleEtats* pclStyle = pclGetStyleEtats();
  return pclStyle && pclStyle->cadre().bLibelleVisible && !Description().sTexteAffiche.bVide();
}

// ---- Colours

uint32_t CChampAscenseur::nGetCouleurTexte() {
  CElementStyleEtats* pclStyle = pclGetStyleEtats();
  return pclStyle ? pclStyle->curseur.nCouleurFond : ox::kCouleurDefaut;
}

// Refreshes the cached colours but does not call Redessine: the property table repaints after its
// setter, and a direct caller has to do the same. SetCouleurFond, by contrast, repaints itself.
void CChampAscenseur::SetCouleurTexte(uint32_t nCouleur) {
  CElementStyleEtats* pclStyle = pclGetStyleEtats();
  if (!pclStyle) return;
  // The arrows and the thumb take the colour, their lines its second shade.
  pclStyle->SetCouleurBoutons(nCouleur);
  MetAJourCouleurs();
}

uint32_t CChampAscenseur::nGetCouleurFondPiste() {
  CElementStyleEtats* pclStyle = pclGetStyleEtats();
  return pclStyle ? pclStyle->piste.nCouleurFond : ox::kCouleurDefaut;
}

void CChampAscenseur::SetCouleurFond(uint32_t nCouleur) {
  CElementStyleEtats* pclStyle = pclGetStyleEtats();
  if (!pclStyle) return;
  pclStyle->piste.nCouleurFond = nCouleur;
  MetAJourCouleurs();
  Redessine(ox::kScrollRedrawWhole);
}

void CChampAscenseur::CopieStyleAscenseur(const CChampAscenseur& autre) {
  CElementStyleEtats* pclStyle = pclGetStyleEtats();
  const CElementStyleEtats* pclAutre = autre.pclGetStyleEtats();
  // Copies the contents and keeps the bar's own style object. Two bars that share one style have
  // nothing to copy.
  if (pclStyle && pclAutre && pclStyle != pclAutre) pclStyle->Copie(*pclAutre);
  MetAJourCouleurs();
}

// ---- Showing and the owner

void CChampAscenseur::Affiche() {
  if (hGetHwnd()) {
    SetVisible(true, nullptr, nullptr);
    return;
  }
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  CChamp* pclFenetre = Hierarchie().pclFenetreMere;
  // An owned bar is a child of its owner's window, any other of the window that contains it. If
  // that parent has no window yet nothing is created, and the call has to be repeated later.
  const HWND hParent = pclProprietaire ? pclProprietaire->hGetHwnd() : pclFenetre ? pclFenetre->hGetHwnd() : nullptr;
  if (!hParent) return;
  // Set before the creation, so that the window is made with the state already visible.
  EtatAffichage().bVisible = true;
  bCreeFenetreSimple(hParent, 1);
}

void CChampAscenseur::MetAJourDepuisProprietaire(int32_t nBarre) {
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  if (!pclProprietaire) return;
  // The owner can synchronise only a bar whose window exists, so it is created first if needed.
  if (!hGetHwnd()) Affiche();
  pclProprietaire->SynchroniseBarre(nBarre == ox::kScrollBarVertical ? SB_VERT : SB_HORZ, this);
}

void CChampAscenseur::PrepareBarreIntegree(bool bVerticale) {
  // Comes before SetOrientation, whose layout counts the positions differently for an embedded
  // bar.
  m_bAutonome = false;
  SetOrientation(bVerticale);
  const int32_t nCote = GetSystemMetrics(bVerticale ? SM_CXVSCROLL : SM_CXHSCROLL);
  ox::ControlGeometry& g = Geometrie();
  // Sets only the 96 dpi sizes; the pixel sizes stay as they are.
  g.nLargeur96 = g.nHauteur96 = MulDiv(nCote, ox::kDesignDpi, nGetDpiSysteme(1));
}

// ---- Messages of the bar's own window

const CFenetreWin::Carte& CChampAscenseur::CarteMessages() const {
  // Built on the first call from the base class's map and the entries below, then shared by all
  // bars.
  static const Carte carte(CChampWin32::CarteMessages(),
                           {
                               Entree(WM_SYSCOLORCHANGE, &CChampAscenseur::nTraiteCouleursSysteme),
                               Entree(SBM_SETSCROLLINFO, &CChampAscenseur::nTraiteSetScrollInfo),
                               Entree(SBM_GETSCROLLINFO, &CChampAscenseur::nTraiteGetScrollInfo),
                               Entree(SBM_SETPOS, &CChampAscenseur::nTraiteSetPos),
                               Entree(SBM_GETPOS, &CChampAscenseur::nTraiteGetPos),
                               Entree(SBM_GETRANGE, &CChampAscenseur::nTraiteGetRange),
                               Entree(WM_CTLCOLORSCROLLBAR, &CChampAscenseur::nTraiteCouleurAscenseur),
                               Entree(WM_CAPTURECHANGED, &CChampAscenseur::nTraiteCaptureChangee),
                               Entree(WM_PRINTCLIENT, &CChampAscenseur::nTraiteImpressionClient),
                           });
  return carte;
}

LRESULT CChampAscenseur::nTraiteCouleursSysteme(WPARAM, LPARAM) {
  MetAJourCouleurs();
  return 0;
}

// Takes over bounds set by others through the Windows API, whose maximum leaves out the page
// unless m_bMaximumDirect is set. The message is then passed on, so that the window's own record
// agrees.
LRESULT CChampAscenseur::nTraiteSetScrollInfo(WPARAM wParam, LPARAM lParam) {
  const auto* pInfo = reinterpret_cast<const SCROLLINFO*>(lParam);
  // During this object's own calls the values are already stored; reading them back would replace
  // the real bounds with the window's reduced ones.
  if (!pInfo || m_bAppliqueFenetre) return ProcDefaut(hGetHwnd(), SBM_SETSCROLLINFO, wParam, lParam);
  bool bChange = false;
  if (pInfo->fMask & SIF_RANGE) {
    // A received maximum of 90 with a page of 10 is stored as 100. If the same message changes the
    // page, the step below corrects the sum.
    const int64_t nMax = int64_t(pInfo->nMax) + (m_bMaximumDirect ? 0 : m_plage.Page());
    const int32_t nMaximum = int32_t(std::clamp<int64_t>(nMax, INT32_MIN, INT32_MAX));
    bChange |= pInfo->nMin != m_plage.Minimum() || nMaximum != m_plage.Maximum();
    m_plage.RestaureBornes(pInfo->nMin, nMaximum);
  }
  if ((pInfo->fMask & SIF_PAGE) && int32_t(pInfo->nPage) != m_plage.Page()) {
    const int32_t nPage = std::max(int32_t(std::min<UINT>(pInfo->nPage, INT32_MAX)), 1);
    if (!m_bMaximumDirect) {
      // Exchanges the old page for the new one inside the stored maximum: 100 with the page going
      // from 10 to 20 becomes 110, and the window's view of it stays 90.
      const int64_t nMax = int64_t(m_plage.Maximum()) - m_plage.Page() + nPage;
      m_plage.RestaureBornes(m_plage.Minimum(), int32_t(std::clamp<int64_t>(nMax, INT32_MIN, INT32_MAX)));
    }
    m_plage.SetPage(nPage);
    bChange = true;
  }
  if ((pInfo->fMask & SIF_POS) && pInfo->nPos != m_plage.Valeur()) {
    m_plage.RestaureValeur(pInfo->nPos);
    bChange = true;
  }
  if (bChange) {
    // One layout after all the fields, so that it does not run on a half-updated range.
    ActualiseDisposition();
    if (wParam) Redessine(ox::kScrollRedrawWhole);
  }
  return ProcDefaut(hGetHwnd(), SBM_SETSCROLLINFO, wParam, lParam);
}

LRESULT CChampAscenseur::nTraiteGetScrollInfo(WPARAM, LPARAM lParam) {
  auto* pInfo = reinterpret_cast<SCROLLINFO*>(lParam);
  if (!pInfo) return FALSE;
  // The inverse of what SBM_SETSCROLLINFO reads: a reader that gives the answer back keeps the bounds.
  const int32_t nPage = std::max(m_plage.Page(), 0);
  // Only the requested fields are written. A stored maximum of 100 with a page of 10 is answered
  // as 90 and 10.
  if (pInfo->fMask & SIF_RANGE) {
    pInfo->nMin = m_plage.Minimum();
    pInfo->nMax = m_bMaximumDirect ? m_plage.Maximum()
                                   : int32_t(std::max<int64_t>(int64_t(m_plage.Maximum()) - nPage, INT32_MIN));
  }
  if (pInfo->fMask & SIF_PAGE) pInfo->nPage = UINT(nPage);
  if (pInfo->fMask & SIF_POS) pInfo->nPos = m_plage.Valeur();
  // No separate tracking position is kept, so the current one is the answer.
  if (pInfo->fMask & SIF_TRACKPOS) pInfo->nTrackPos = m_plage.Valeur();
  return TRUE;
}

LRESULT CChampAscenseur::nTraiteSetPos(WPARAM wParam, LPARAM lParam) {
  // SBM_SETPOS answers with the position before the change.
  const int32_t nAncienne = m_plage.Valeur();
  if (!m_bAppliqueFenetre) {
    m_plage.SetValeurBornee(int32_t(wParam));
    ActualiseDisposition();
    if (lParam) Redessine(ox::kScrollRedrawWhole);
  }
  return nAncienne;
}

LRESULT CChampAscenseur::nTraiteGetPos(WPARAM, LPARAM) { return m_plage.Valeur(); }

LRESULT CChampAscenseur::nTraiteGetRange(WPARAM wParam, LPARAM lParam) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
  // Goes through the same answer as SBM_GETSCROLLINFO, so both messages report the same reduced
  // maximum. Either pointer may be null.
  nTraiteGetScrollInfo(0, reinterpret_cast<LPARAM>(&info));
  if (auto* pMin = reinterpret_cast<LPINT>(wParam)) *pMin = info.nMin;
  if (auto* pMax = reinterpret_cast<LPINT>(lParam)) *pMax = info.nMax;
  return 0;
}

LRESULT CChampAscenseur::nTraiteCouleurAscenseur(WPARAM, LPARAM) { return 0; }

LRESULT CChampAscenseur::nTraiteCaptureChangee(WPARAM, LPARAM lParam) {
  // A capture lost to no window goes back to the window that held it before the press.
  const HWND hSauvee = std::exchange(m_hCaptureSauvee, nullptr);
  // If lParam names a window, that window has just taken the capture: it keeps it, and the saved
  // one is forgotten.
  if (lParam == 0 && hSauvee && IsWindow(hSauvee)) SetCapture(hSauvee);
  return 0;
}

LRESULT CChampAscenseur::nTraiteImpressionClient(WPARAM wParam, LPARAM lParam) {
  // A bar of its own prints as every control does; a control's scroll bar is printed by its control.
  if (m_bAutonome) return CChampWin32::nTraiteImpressionClient(wParam, lParam);
  return 0;
}

// ---- Properties

const ox::PropertyTable& CChampAscenseur::ProprietesClasse() {
  using ox::PropertyEffect;
  // Built once, on first use, from the base class's properties and the bar's own.
  static const ox::PropertyTable table = [] {
    // The position and the bounds: the layout and the window follow at once, the whole bar painted (so the bounds'
    // setter leaves the thumb to that paint).
    ox::PropertyTable t = ox::PropertyTable::De<CChampAscenseur>(
        CChampWin32::ProprietesClasse(),
        [](CChampAscenseur& barre) {
          if (barre.hGetHwnd()) barre.ActualiseDisposition();
        },
        [](CChampAscenseur& barre, Property propriete) {
          if (!barre.hGetHwnd()) return;
          // A change of value asks for its own kind of redraw; new bounds repaint the whole bar.
          barre.Redessine(propriete == Property::Value ? ox::kScrollRedrawValue : ox::kScrollRedrawWhole);
          barre.PeintMaintenant();
        },
        {
            {Property::Value,
             [](CChampAscenseur& barre, CValeur& resultat) { resultat.SetEntier(barre.m_plage.Valeur()); },
             [](CChampAscenseur& barre, CValeur& valeur) { barre.SetPosition(nValeurEntier(valeur), true); },
             PropertyEffect::LayoutAndRepaint},
            {Property::Page,
             [](CChampAscenseur& barre, CValeur& resultat) { resultat.SetEntier(barre.m_plage.Page()); },
             [](CChampAscenseur& barre, CValeur& valeur) {
               barre.SetBornes(barre.m_plage.Minimum(), barre.m_plage.Maximum(), nValeurEntier(valeur), false);
             },
             PropertyEffect::LayoutAndRepaint},
            {Property::Minimum,
             [](CChampAscenseur& barre, CValeur& resultat) { resultat.SetEntier(barre.m_plage.Minimum()); },
             [](CChampAscenseur& barre, CValeur& valeur) {
               const int32_t n = nValeurEntier(valeur);
               // A minimum above the maximum takes the maximum along: 50 on a bar from 0 to 10
               // gives 50 to 50.
               barre.SetBornes(n, std::max(barre.m_plage.Maximum(), n), barre.m_plage.Page(), false);
             },
             PropertyEffect::LayoutAndRepaint},
            {Property::Maximum,
             [](CChampAscenseur& barre, CValeur& resultat) { resultat.SetEntier(barre.m_plage.Maximum()); },
             [](CChampAscenseur& barre, CValeur& valeur) {
               const int32_t n = nValeurEntier(valeur);
               // The mirror of the minimum's rule: -5 on a bar from 0 to 10 gives -5 to -5.
               barre.SetBornes(std::min(barre.m_plage.Minimum(), n), n, barre.m_plage.Page(), false);
             },
             PropertyEffect::LayoutAndRepaint},
        });
    // The look: repainted whole, and an embedded bar's colours through its host (its orientation is only the
    // window's); the background colour's setter repaints itself, as every caller of `SetCouleurFond` needs.
    t.DeclareEffets<CChampAscenseur>([](CChampAscenseur&) {},
                                     [](CChampAscenseur& barre, Property propriete) {
                                       if (propriete == Property::Vertical && !barre.hGetHwnd()) return;
                                       barre.Redessine(ox::kScrollRedrawWhole);
                                     });
    t.Declare<CChampAscenseur>({
        {Property::Vertical,
         [](CChampAscenseur& barre, CValeur& resultat) { resultat.SetType1(barre.bEstVerticale() ? 1 : 0); },
         [](CChampAscenseur& barre, CValeur& valeur) { barre.SetOrientation(bValeurBooleen(valeur) != 0); },
         PropertyEffect::Repaint},
        {Property::LineStep, [](CChampAscenseur& barre, CValeur& resultat) { resultat.SetEntier(barre.m_plage.Pas()); },
         [](CChampAscenseur& barre, CValeur& valeur) { barre.SetPas(nValeurEntier(valeur)); }},
        {Property::TextColour,
         [](CChampAscenseur& barre, CValeur& resultat) { resultat.SetEntier(int32_t(barre.nGetCouleurTexte())); },
         [](CChampAscenseur& barre, CValeur& valeur) { barre.SetCouleurTexte(uint32_t(nValeurEntier(valeur))); },
         PropertyEffect::Repaint},
        {Property::BackgroundColour,
         [](CChampAscenseur& barre, CValeur& resultat) { resultat.SetEntier(int32_t(barre.nGetCouleurFondPiste())); },
         [](CChampAscenseur& barre, CValeur& valeur) { barre.SetCouleurFond(uint32_t(nValeurEntier(valeur))); }},
    });
    return t;
  }();
  return table;
}

// ---- Description record

void CChampAscenseur::SauveDescriptionType(CFluxMemoire& flux) {
  // The common description comes first, then the bar's part; ChargeDescriptionType reads them in
  // the same order.
  SauveDescription(flux, this);
  SauveDescriptionAscenseur(flux);
}

void CChampAscenseur::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  ChargeDescriptionAscenseur(flux);
}

// LitEnTete reads these words in this order, so both must change together. Signed values are
// written as their bits and come back unchanged, -1 included. The position is not part of the
// record.
void CChampAscenseur::EcritEnTete(CFluxMemoire& flux, uint32_t nVersion) {
  flux.EcritEntier(nVersion);
  flux.EcritEntier(uint32_t(m_nOrientation));
  flux.EcritEntier(uint32_t(m_plage.Minimum()));
  flux.EcritEntier(uint32_t(m_plage.Maximum()));
  flux.EcritEntier(uint32_t(m_plage.Page()));
  // The setting is saved, not the effective time, so a bar that follows the system does so on the
  // machine that loads it too.
  flux.EcritEntier(uint32_t(m_nDelai));
  flux.EcritEntier(uint32_t(m_nIntervalle));
  flux.EcritEntier(kMotReserve);
}

CChampAscenseur::EnTeteDescription CChampAscenseur::LitEnTete(CFluxMemoire& flux, uint32_t nVersion) {
  EnTeteDescription e;
  e.nOrientation = ox::nLitMotSigne(flux);
  e.nMinimum = ox::nLitMotSigne(flux);
  e.nMaximum = ox::nLitMotSigne(flux);
  e.nPage = ox::nLitMotSigne(flux);
  e.nDelai = ox::nLitMotSigne(flux);
  e.nIntervalle = ox::nLitMotSigne(flux);
  // Older versions lack this word; reading it there would shift everything that follows by one
  // word.
  if (nVersion >= ox::kScrollBarVersionReserved) ox::nLitMot(flux);
  return e;
}

// Sets the fields without touching layout or window; AppliqueEtatFenetre brings those in line.
void CChampAscenseur::AppliqueEnTete(const EnTeteDescription& e) {
  m_nOrientation = e.nOrientation;
  // A record whose maximum lies under its minimum is read as a range of one value.
  m_plage.RestaureBornes(e.nMinimum, std::max(e.nMaximum, e.nMinimum));
  m_plage.SetPage(e.nPage);
  SetRepetition(e.nDelai, e.nIntervalle);
  // The current position may lie outside the restored bounds, so it is bounded again once they are
  // set.
  m_plage.SetValeurBornee(m_plage.Valeur());
}

void CChampAscenseur::SauveDescriptionAscenseur(CFluxMemoire& flux) {
  const bool bAvecPas = m_plage.Pas() != 1;
  // The version with a step is used only when the step differs from 1. Otherwise the earlier
  // layout is enough, because loading it gives a step of 1.
  EcritEnTete(flux, bAvecPas ? ox::kScrollBarVersionLineStep : ox::kScrollBarVersionBlock);
  // Opened before the step is written, so that the step lies inside the block.
  ox::BlocEcrit bloc(flux);
  if (bAvecPas) flux.EcritEntier(uint32_t(m_plage.Pas()));
}

void CChampAscenseur::ChargeDescriptionAscenseur(CFluxMemoire& flux) {
  const uint32_t v = nLitVersion(flux, ox::kScrollBarVersionOldest, ox::kScrollBarVersionNewest);
  // Read whole before anything is applied: a record cut short changes nothing.
  const EnTeteDescription entete = LitEnTete(flux, v);
  // The value for records too old to hold a step.
  int32_t nPas = 1;
  if (v >= ox::kScrollBarVersionBlock) {
    ox::BlocLu bloc(flux);
    bloc.Ouvre();
    if (v >= ox::kScrollBarVersionLineStep) nPas = ox::nLitMotSigne(flux);
    if (bloc.nTaille() != 0) bloc.Ferme();
  }
  AppliqueEnTete(entete);
  // Set directly on the range: the bar's SetPas would ignore a value under 1 and keep the step
  // from before the load, where 1 is wanted.
  m_plage.SetPas(nPas >= 1 ? nPas : 1);
}
