// The edit's value and the text of its window.
#include <windows.h>

#include <stdint.h>

#include <vector>

#include "controls/edit/edit/edit.h"

void CChampSaisie::SetTexteFenetre(const wchar_t* pszTexte) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // TODO(edit): a marked-up text (holding the escape character) is kept as the source and shown as the
  // interpreter draws it; trailing blanks go when the application asks for it.
  SetWindowTextW(hWnd, pszTexte ? pszTexte : L"");
}

void CChampSaisie::GetTexteFenetre(CChaine& sTexte, int32_t nOption) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  const int32_t nLongueur = static_cast<int32_t>(GetWindowTextLengthW(hWnd));
  std::vector<wchar_t> tampon(static_cast<size_t>(nLongueur) + 1);
  const int32_t nLu = GetWindowTextW(hWnd, tampon.data(), nLongueur + 1);
  sTexte.AffecteN(tampon.data(), nLu);
  if ((nOption & 1) && (bEstRTF() || bEstHTML())) sTexte.Remplace(L"\r\n", L"\n");
}
