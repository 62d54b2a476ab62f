// The edit's clipboard texts: what a paste may put into the field, the text that the clipboard offers, and a text
// put at the caret as a paste would put it, without going through the clipboard.
#include <windows.h>

#include <stdint.h>

#include <string.h>

#include "controls/edit/edit/edit.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"
#include "draw/markup/markup_reading.h"
#include "masks/mask.h"

namespace {

// Hands a filled block to the clipboard; the clipboard owns it once it took it.
void PlaceBloc(UINT nFormat, ox::GlobalMemory& bloc) {
  if (bloc && SetClipboardData(nFormat, bloc.get())) static_cast<void>(bloc.release());
}

}  // namespace

void EcritTextePressePapier(const wchar_t* pszTexte) {
  if (!pszTexte) pszTexte = L"";
  const size_t n = wcslen(pszTexte);
  EmptyClipboard();
  // The 8-bit form for the programs that read only that one, in the system's code page.
  const int nOctets = WideCharToMultiByte(CP_ACP, 0, pszTexte, -1, nullptr, 0, nullptr, nullptr);
  if (nOctets > 0) {
    ox::GlobalMemory bloc(GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(nOctets)));
    bool bRempli = false;
    if (ox::LockedGlobal<char> pOctets(bloc.get()); pOctets)
      bRempli = WideCharToMultiByte(CP_ACP, 0, pszTexte, -1, pOctets.get(), nOctets, nullptr, nullptr) > 0;
    if (bRempli) PlaceBloc(CF_TEXT, bloc);
  }
  ox::GlobalMemory bloc(GlobalAlloc(GMEM_MOVEABLE, (n + 1) * sizeof(wchar_t)));
  bool bRempli = false;
  if (ox::LockedGlobal<wchar_t> pTexte(bloc.get()); pTexte) {
    wmemcpy(pTexte.get(), pszTexte, n + 1);
    bRempli = true;
  }
  if (bRempli) PlaceBloc(CF_UNICODETEXT, bloc);
  CloseClipboard();
}

void CChampSaisie::LitTextePressePapier(CChaine& sTexte) {
  sTexte.Vide();
  if (!OpenClipboard(hGetHwnd())) return;
  const HANDLE hUnicode = GetClipboardData(CF_UNICODETEXT);
  if (const ox::LockedGlobal<wchar_t> pTexte(hUnicode); pTexte) {
    // A block is not always terminated: the text stops at its size.
    const SIZE_T nUnites = GlobalSize(hUnicode) / sizeof(wchar_t);
    sTexte.AffecteN(pTexte.get(), static_cast<int32_t>(wcsnlen(pTexte.get(), nUnites)));
  } else if (const HANDLE hOctets = GetClipboardData(CF_TEXT)) {
    if (const ox::LockedGlobal<char> pOctets(hOctets); pOctets) {
      const int nOctets = static_cast<int>(strnlen(pOctets.get(), GlobalSize(hOctets)));
      const UINT nPageCode = nGetPageCode();
      const int nUnites = MultiByteToWideChar(nPageCode, 0, pOctets.get(), nOctets, nullptr, 0);
      if (nUnites > 0) {
        sTexte.Redimensionne(nUnites);
        if (wchar_t* pszBloc = sTexte.pszTampon()) {
          MultiByteToWideChar(nPageCode, 0, pOctets.get(), nOctets, pszBloc, nUnites);
          pszBloc[nUnites] = 0;
        }
      }
    }
  }
  CloseClipboard();
}

void CChampSaisie::InsereTexte(const wchar_t* pszTexte) {
  // The selection is replaced as a paste replaces it, through the change detection; the user's clipboard, with
  // every format it holds, is left alone.
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  ox::EditMessage message{hWnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(pszTexte ? pszTexte : L"")};
  nTraiteMessageTexte(message);
}

void CChampSaisie::FiltreTexteColle(const wchar_t* pszColle, int32_t nCurseur, CChaine& sResultat) {
  if (!pszColle) pszColle = L"";
  sResultat.Affecte(pszColle);
  if (m_pclMasque) {
    CChaine sTexte;
    GetTexteFenetre(sTexte, 0);
    m_pclMasque->bFiltreTexte(pszColle, sResultat, reinterpret_cast<intptr_t>(sTexte.pszOuVide()), nCurseur);
  }
  if (!m_bMultiligne) {
    // A single line keeps the pasted text's first line; the index is the pasted text's, as the filter leaves the
    // lines in place.
    if (const wchar_t* pszSaut = wcsstr(pszColle, L"\r\n")) {
      const auto nIndex = static_cast<int32_t>(pszSaut - pszColle);
      if (sResultat.nLongueur() > nIndex) sResultat.Tronque(nIndex);
    }
  }
  LimiteTexteColle(sResultat);
}

void CChampSaisie::LimiteTexteColle(CChaine& sTexte) {
  const int32_t nMax = nGetTailleSaisieMax();
  if (nMax == 0) return;
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  const int32_t nLongueur = sTexte.nLongueur();
  const int32_t nApres = nGetLongueurTexte() - (nFin - nDebut) + nLongueur;
  if (nApres <= nMax) return;
  const int32_t nGarde = nLongueur - (nApres - nMax);
  if (nGarde > 0 && !m_bMultiligne && !wcschr(sTexte.pszOuVide(), ox::kEchappement)) sTexte.Tronque(nGarde);
}
