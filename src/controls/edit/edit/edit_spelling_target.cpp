// The edit as the target of the automatic spell check, and a word ignored in all the edits of a window.
#include "controls/edit/edit/edit_spelling_target.h"

#include <ox220obj/private_messages.h>

#include "controls/base/control_display_state.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_view.h"

namespace {
// A rich edit's marks reach beyond their words' box: the rectangle redrawn is this much larger on each side.
constexpr int32_t kMargeRedessinRiche = 4;
// Redrawn with its children, at once.
constexpr UINT kRedessinHTML = RDW_INVALIDATE | RDW_ALLCHILDREN;
// The control's update flag of a redraw that the spell check asked (its marks changed).
constexpr uint32_t kMiseAJourMarques = 0x10000;
}  // namespace

const wchar_t* CCibleOrthographeSaisie::pszGetTexte(CChaine& sTexte) {
  m_saisie.GetTexteFenetre(sTexte, ox::kTexteLignesSimples);
  return sTexte.pszOuVide();
}

int32_t CCibleOrthographeSaisie::nGetDebutSelection() {
  int32_t nDebut = 0, nFin = 0;
  m_saisie.GetSelection(nDebut, nFin);
  return nDebut;
}

void CCibleOrthographeSaisie::RemplacePlage(int32_t nDebut, int32_t nFin, const wchar_t* pszTexte) {
  m_saisie.SetSelection(nDebut, nFin, true);
  // The insertion goes through the edit's change detection, which reports the change by the user once.
  m_saisie.InsereTexte(pszTexte ? pszTexte : L"");
  // TODO(dialogs): the spell-check object is told that its text changed.
}

void CCibleOrthographeSaisie::Notifie(LPARAM nArgument) {
  m_saisie.InvalideTout(0, 1u);
  CChamp* pclFenetre = m_saisie.pclGetChampFenetreMere();
  if (pclFenetre && pclFenetre->hGetHwnd())
    SendMessageW(pclFenetre->hGetHwnd(), ox::kMessageSpellingStateChanged,
                 reinterpret_cast<WPARAM>(m_saisie.hGetHwnd()), nArgument);
}

void CCibleOrthographeSaisie::GetPositionCaractere(int32_t nIndex, POINT& point) {
  point = m_saisie.GetPositionCaractere(nIndex);
}

int32_t CCibleOrthographeSaisie::nGetHauteurLigne(int32_t nIndex) {
  CInterfaceVueSaisie* pclVue = m_saisie.pclGetFenetreVue();
  return pclVue ? pclVue->nGetHauteurLigneDe(nIndex) : 0;
}

void CCibleOrthographeSaisie::RedessineRectangle(const RECT& rect) {
  // A window still being made paints its marks with its first painting.
  if (m_saisie.bEnCreation()) return;
  RECT rc = rect;
  if (m_saisie.bEstRTF()) InflateRect(&rc, kMargeRedessinRiche, kMargeRedessinRiche);
  m_saisie.Invalide(&rc, kMiseAJourMarques);
  // The browser's document paints in windows of its own, which the control's invalidation does not reach; a
  // static display skips live refreshes.
  const bool bStatique = (m_saisie.EtatAffichage().nDrapeauxChamp & ox::kControlFlagStaticDisplay) != 0;
  if (m_saisie.bEstHTML() && !bStatique && m_saisie.hGetHwnd())
    RedrawWindow(m_saisie.hGetHwnd(), &rc, nullptr, kRedessinHTML);
}

void CCibleOrthographeSaisie::GetRectangleClient(RECT& rect) {
  rect = RECT{};
  if (const HWND hWnd = m_saisie.hGetHwnd()) GetClientRect(hWnd, &rect);
}

// ---- A word ignored in the whole window

void CChampSaisie::IgnoreMot(const wchar_t* /*pszMot*/) {
  // TODO(dialogs): with its spell-check object the edit adds the word to the object's ignored words and takes it
  // from its unknown ones; when either changed, the check runs again and the window is told
  // (`ox::kMessageSpellingStateChanged` with the word). Until the spell checker exists no edit has that object.
}
