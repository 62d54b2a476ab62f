/*
 * Turns mouse and key input on a row of marks into changes of the control's value. A press starts
 * a drag, moves keep the value under the pointer in `m_dSurvol`, and the release ends the drag and
 * then writes the value through `SetValeurUtilisateur`. The view turns points into values and
 * paints the hovered range while `bGlisse` holds. Taking the focus and running the hover event can
 * end the control's life, so both are followed by a check before it is touched again.
 */
#include "controls/simple/rating/rating_controller.h"

#include <math.h>

#include <algorithm>

#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/simple/rating/rating.h"
#include "controls/simple/rating/rating_view.h"

namespace {
// Lies outside the values, which go from 0 to the number of marks, so it cannot be taken for a
// hovered one.
constexpr double kSansSurvol = -1.0;
}  // namespace

CControleurNotation::CControleurNotation(CChampNotation* pclNotation) : CControleurStandard(pclNotation) {}

CChampNotation& CControleurNotation::Notation() const { return *static_cast<CChampNotation*>(m_pclChamp); }

bool CControleurNotation::bSaisiePermise() {
  CChampNotation& notation = Notation();
  return notation.CChamp::bEstActif() && notation.bSaisieAutorisee();
}

void CControleurNotation::RafraichitVue() {
  if (CVueChampNotation_Win32* pclVue = Notation().pclGetVueNotation()) pclVue->Rafraichit();
}

void CControleurNotation::SetBulleCourante(const CChaine& sTexte) {
  // The tooltip shows the text and the control keeps its own, which the value texts come from.
  m_sBulleCourante.Affecte(sTexte.pszOuVide());
  // `m_sBulleCourante` has to be written first, because the text asked for here depends on it.
  Notation().MontreTexteBulle(Notation().pszGetBulleAffichee());
}

// ---- Mouse

ox::Handled CControleurNotation::OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) {
  if (!m_pclChamp || !bSaisiePermise()) return ox::Handled::No;
  CChampNotation& notation = Notation();
  // When the control does not survive taking the focus, or the focus is refused, the press is
  // answered without starting a drag.
  const ox::KeepAlive alive(notation);
  if (notation.Focus().bFocusAuClic && !notation.bAFocus()) {
    const bool bPris = notation.DonneFocus(ox::kFocusReasonClick, nullptr);
    if (!alive.Continue() || !bPris) return ox::Handled::Yes;
  }
  CVueChampNotation_Win32* pclVue = notation.pclGetVueNotation();
  const double v = pclVue ? pclVue->ValeurAuPoint(evenement.x, evenement.y) : -1.0;
  if (v < 0) return ox::Handled::Yes;
  // Set before `SuitValeur`, whose repaint shows the hovered range only while a drag is on.
  m_bGlisse = 1;
  // The pointer may leave the marks while the button is held: the release still ends the drag.
  if (const HWND hWnd = notation.hGetHwnd()) SetCapture(hWnd);
  m_sBulleCourante.Vide();
  SuitValeur(v);
  return ox::Handled::Yes;
}

ox::Handled CControleurNotation::OnSourisDeplacee(ox::MouseEvent& evenement) {
  if (!m_pclChamp) return ox::Handled::No;
  SurvolDebut();
  if (m_bGlisse) {
    // The button is up although no release has ended the drag: it ends here and the value stays as
    // it was.
    if (GetKeyState(VK_LBUTTON) >= 0) {
      FinSuivi();
      return ox::Handled::No;
    }
    CVueChampNotation_Win32* pclVue = Notation().pclGetVueNotation();
    const double v = pclVue ? pclVue->ValeurAuPoint(evenement.x, evenement.y) : -1.0;
    if (v < 0) return ox::Handled::No;
    SuitValeur(v);
  }
  MetAJourBulle(evenement.x, evenement.y);
  return ox::Handled::No;
}

ox::Handled CControleurNotation::OnBoutonGaucheRelache(ox::MouseEvent& evenement) {
  if (!m_pclChamp || !m_bGlisse) return ox::Handled::No;
  CVueChampNotation_Win32* pclVue = Notation().pclGetVueNotation();
  const double v = pclVue ? pclVue->ValeurAuPoint(evenement.x, evenement.y) : -1.0;
  // The drag ends before the value is written, so code run by the change finds no drag under way.
  // A release outside the marks gives -1 and leaves the value alone.
  FinSuivi();
  if (v >= 0) Notation().SetValeurUtilisateur(v);
  return ox::Handled::Yes;
}

void CControleurNotation::MetAJourBulle(int32_t x, int32_t y) {
  CChampNotation& notation = Notation();
  CChaine sTexte;
  if (bSaisiePermise()) {
    CVueChampNotation_Win32* pclVue = notation.pclGetVueNotation();
    const double v = pclVue ? pclVue->ValeurAuPoint(x, y) : -1.0;
    if (v >= 0) notation.TexteValeur(v, sTexte);
  } else {
    sTexte.Affecte(notation.pszGetBulle());
    notation.bTexteBulleValeur(sTexte, notation.ArrondiValeur(notation.Plage().Valeur()));
  }
  // Compared first, so that moves within the same value do not set the tooltip again.
  if (wcscmp(sTexte.pszOuVide(), m_sBulleCourante.pszOuVide()) != 0) SetBulleCourante(sTexte);
}

// ---- Hover

void CControleurNotation::SuitValeur(double v) {
  if (v == m_dSurvol) return;
  CChampNotation& notation = Notation();
  const ox::KeepAlive alive(notation);
  // Without a hover yet, the previous value is the control's own: with value 2, a press on 4 sends
  // (4, 2) to the event, and a move on to 5 sends (5, 4).
  const double dPrecedent = m_dSurvol == kSansSurvol ? notation.ArrondiValeur(notation.Plage().Valeur()) : m_dSurvol;
  if (dPrecedent != v) {
    if (const OXMOT nProcedure = notation.nGetProcedureSurvol()) notation.DeclencheSurvol(v, dPrecedent, nProcedure);
    if (!alive.Continue()) return;
  }
  m_dSurvol = v;
  RafraichitVue();
}

void CControleurNotation::FinSuivi() {
  m_bGlisse = 0;
  m_dSurvol = kSansSurvol;
  if (m_pclChamp && GetCapture() == Notation().hGetHwnd()) ReleaseCapture();
  if (!m_pclChamp) return;
  RafraichitVue();
  if (!m_sBulleCourante.bVide()) {
    // The tooltip of the current value comes back rather than none at all.
    m_sBulleCourante.Vide();
    Notation().MontreTexteBulle(Notation().pszGetBulleAffichee());
  }
}

// ---- Keys

ox::Handled CControleurNotation::OnToucheEnfoncee(ox::KeyEvent& evenement) {
  if (!m_pclChamp || !bSaisiePermise()) return ox::Handled::No;
  CChampNotation& notation = Notation();
  UINT nTouche = evenement.nCodeTouche;
  if (notation.bEstDroiteAGauche()) {
    if (nTouche == VK_LEFT)
      nTouche = VK_RIGHT;
    else if (nTouche == VK_RIGHT)
      nTouche = VK_LEFT;
  }
  if (nTouche == VK_ESCAPE && m_bGlisse) {
    FinSuivi();
    return ox::Handled::No;
  }
  // Halves are stepped by doubling: 2.5 goes up to floor(6) * 0.5 = 3 and down to floor(4) * 0.5 =
  // 2. An unrounded value also lands on a half, as from 2.3 up to floor(5.6) * 0.5 = 2.5.
  const double y = notation.ArrondiValeur(notation.Plage().Valeur());
  const bool bEntiers = notation.nGetModeValeur() == ox::kRatingWhole;
  const double dMarques = notation.Plage().Maximum();
  switch (nTouche) {
    case VK_UP:
    case VK_RIGHT:
    case VK_ADD:
      notation.SetValeurUtilisateur(std::min(dMarques, bEntiers ? floor(y + 1) : floor(2 * y + 1) * 0.5));
      break;
    case VK_DOWN:
    case VK_LEFT:
    case VK_SUBTRACT:
      notation.SetValeurUtilisateur(std::max(0.0, bEntiers ? floor(y - 1) : floor(2 * y - 1) * 0.5));
      break;
    default:
      break;
  }
  return ox::Handled::Yes;
}
