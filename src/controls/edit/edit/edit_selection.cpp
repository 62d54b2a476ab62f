// The edit's selection, caret and text length, read from and given to its window.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <string>
#include <utility>

#include "bridge/values/value.h"
#include "controls/base/controller.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_html_view.h"
#include "controls/edit/edit/edit_view.h"

void CChampSaisie::GetSelection(int32_t& nDebut, int32_t& nFin) {
  // An HTML edit's window hosts a document, which counts its selection in characters of its body's text.
  if (bEstHTML()) {
    nDebut = nFin = 0;
    if (CInterfaceVueSaisie* pclVue = hGetHwnd() ? pclGetFenetreVue() : nullptr) pclVue->GetSelection(nDebut, nFin);
    return;
  }
  DWORD nDebutFenetre = 0, nFinFenetre = 0;
  const WPARAM wDebut = reinterpret_cast<WPARAM>(&nDebutFenetre);
  const LPARAM lFin = reinterpret_cast<LPARAM>(&nFinFenetre);
  // On the window's thread the system's procedure answers directly: the selection is read at every key, and a
  // message through the control's own handling would cost more than the answer.
  if (const HWND hWnd = hGetHwnd();
      hWnd && pclGetControleur() && GetWindowThreadProcessId(hWnd, nullptr) == GetCurrentThreadId())
    pclGetControleur()->nProcDefaut(EM_GETSEL, wDebut, lFin);
  else if (hWnd)
    SendMessageW(hWnd, EM_GETSEL, wDebut, lFin);
  nDebut = static_cast<int32_t>(nDebutFenetre);
  nFin = static_cast<int32_t>(nFinFenetre);
}

void CChampSaisie::SetSelection(int32_t nDebut, int32_t nFin, bool bDefile) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  if (bEstHTML()) {
    if (CInterfaceVueSaisie* pclVue = pclGetFenetreVue()) pclVue->SetSelection(nDebut, nFin, bDefile);
    return;
  }
  SendMessageW(hWnd, EM_SETSEL, static_cast<WPARAM>(nDebut), static_cast<LPARAM>(nFin));
  if (bDefile) SendMessageW(hWnd, EM_SCROLLCARET, 0, 0);
}

int32_t CChampSaisie::nGetPositionCurseur() {
  // The caret of a selection is its start, as the window's view answers it.
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  return nDebut;
}

void CChampSaisie::SetPositionCurseur(int32_t nPosition) {
  if (!hGetHwnd()) return;
  // Another thread hands the 1-based position to the window's thread, which places the caret through the caret
  // property, on the same character.
  if (bThreadDifferent()) {
    CValeur position(nPosition + 1);
    bRedirigeEcriture(Property::ColumnValue28, position);
    return;
  }
  SetSelection(nPosition, nPosition, true);
}

int32_t CChampSaisie::nGetLongueurTexte() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return 0;
  if (bEstHTML()) {
    CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
    return pclVue ? pclVue->nGetLongueurTexte() : 0;
  }
  return static_cast<int32_t>(GetWindowTextLengthW(hWnd));
}

int32_t CChampSaisie::nOptionTexteSelection() {
  // A rich edit counts one character at the end of a paragraph, where its window text may have two.
  return ox::kTexteTelQuAffiche | (bEstRTF() ? ox::kTexteLignesSimples : 0);
}

void CChampSaisie::GetTexteSelectionBrut(CChaine& sTexte, bool bRepli) {
  // An HTML edit's selection is its document's: the characters of the body's text do not count its markup.
  if (bEstHTML()) {
    CVueChampSaisieHTML_Win32* pclHTML = pclGetVueHTML();
    sTexte.Affecte(pclHTML ? pclHTML->GetTexteSelection().c_str() : L"");
    return;
  }
  CChaine sFenetre;
  GetTexteFenetre(sFenetre, nOptionTexteSelection());
  const std::wstring sTout = sFenetre.pszOuVide();
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  if (bRepli && nDebut == nFin && !bAFocus()) {
    nDebut = m_nSelDebutSauve;
    nFin = m_nSelFinSauve;
  }
  const auto n = static_cast<int32_t>(sTout.size());
  nDebut = std::clamp(nDebut, 0, n);
  nFin = std::clamp(nFin, nDebut, n);
  std::wstring sSelection = sTout.substr(static_cast<size_t>(nDebut), static_cast<size_t>(nFin - nDebut));
  if (bEstRTF()) {
    // Its paragraphs leave as lines of plain text, each ended by CR LF.
    std::wstring sLignes;
    for (size_t i = 0; i < sSelection.size(); ++i) {
      const wchar_t c = sSelection[i];
      if (c == L'\r' || c == L'\n') {
        sLignes += L"\r\n";
        if (c == L'\r' && i + 1 < sSelection.size() && sSelection[i + 1] == L'\n') ++i;
      } else {
        sLignes += c;
      }
    }
    sSelection = std::move(sLignes);
  }
  sTexte.Affecte(sSelection.c_str());
}

void CChampSaisie::GetTexteSelection(CChaine& sTexte) { GetTexteSelectionBrut(sTexte, true); }
