#include "controls/edit/edit/edit_rich_view.h"

#include <wchar.h>

#include <algorithm>

#include <string>

#include "bridge/context/application_context.h"
#include "controls/base/control_display_state.h"
#include "controls/edit/edit/edit.h"
#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "draw/rich_text/rich_text_streams.h"

namespace {
// Rich text reaches the window as bytes of the Western code page, whatever the system's.
constexpr UINT kPageCodeRTF = 1252;
// The formats that stop later fonts in a column's editor: bold, italics, size and face.
constexpr DWORD kMasqueFormatPolice = CFM_BOLD | CFM_ITALIC | CFM_SIZE | CFM_FACE;
// The line that a view scrolls back to: as far up as the window goes.
constexpr LPARAM kRemonteTout = -999999;
// The libraries that the application context found: the newer rich edit, and ink.
constexpr uint32_t kRichEdit41 = 0x2;
constexpr uint32_t kEncre = 0x40;

bool bCommenceRTF(const wchar_t* pszTexte) { return pszTexte && wcsncmp(pszTexte, L"{\\rtf1", 6) == 0; }

uint32_t nBibliotheques() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  return pclContexte && pclContexte->bChargeRichEdit() ? pclContexte->nGetRichEditDisponible() : 0;
}
}  // namespace

CVueChampSaisieRTF_Win32::CVueChampSaisieRTF_Win32(CChampSaisie* pclSaisie)
    : CVueChampSaisie_Win32(pclSaisie, true), m_nCouleurFondRiche(ox::kCouleurDefaut) {}

const wchar_t* CVueChampSaisieRTF_Win32::pszGetClasseFenetre() const {
  const uint32_t nDisponible = nBibliotheques();
  if (!(nDisponible & kRichEdit41)) return RICHEDIT_CLASSW;
  CChampSaisie* pclSaisie = pclGetSaisie();
  if ((nDisponible & kEncre) && pclSaisie && pclSaisie->m_bEncre) return L"INKEDIT";
  return MSFTEDIT_CLASS;
}

void CVueChampSaisieRTF_Win32::EnvoieFlux(WPARAM nFormat, const void* pOctets, size_t nOctets) {
  const HWND hWnd = hFenetre();
  ox::FluxEntrantRTF flux(std::string_view(static_cast<const char*>(pOctets), nOctets));
  // Another thread's window reads the stream on its own thread, the call waiting for it.
  if (GetWindowThreadProcessId(hWnd, nullptr) != GetCurrentThreadId())
    SendMessageW(hWnd, EM_STREAMIN, nFormat, flux.lParam());
  else
    nEnvoie(EM_STREAMIN, nFormat, flux.lParam());
}

void CVueChampSaisieRTF_Win32::SetTexte(const wchar_t* pszTexte, int32_t nLongueur) {
  const HWND hWnd = hFenetre();
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!hWnd || !bCommenceRTF(pszTexte) || pclSaisie->bThreadDifferent())
    return CVueChampSaisie_Win32::SetTexte(pszTexte, nLongueur);
  SetTexteEnCours(true);
  const bool bLectureSeule = (GetWindowLongW(hWnd, GWL_STYLE) & ES_READONLY) != 0;
  if (bLectureSeule) nEnvoie(EM_SETREADONLY, FALSE);
  // A justified text needs the window's advanced typography to be laid out as such.
  if (wcsstr(pszTexte, L"\\pard\\qj")) nEnvoie(EM_SETTYPOGRAPHYOPTIONS, TO_ADVANCEDTYPOGRAPHY, TO_ADVANCEDTYPOGRAPHY);
  SetSelection(0, 0, true);
  const std::string octets = ox::OctetsDepuisTexte(pszTexte, kPageCodeRTF);
  EnvoieFlux(SF_RTF, octets.data(), octets.size());
  if (bLectureSeule) nEnvoie(EM_SETREADONLY, TRUE);
  pclSaisie->m_nCacheV = pclSaisie->m_nCacheH = -1;
  SetTexteEnCours(false);
  // A control drawn at another resolution than the screen's shows its text at its own scale.
  const int32_t nDpi = pclSaisie->nGetDpi(1), nDpiEcran = CChamp::nGetDpiSysteme(1);
  if (nDpi > 0 && nDpiEcran > 0 && nDpi != nDpiEcran) bSetZoom(nDpi, nDpiEcran);
}

void CVueChampSaisieRTF_Win32::GetTexte(CChaine& sTexte) {
  sTexte.Vide();
  if (!hFenetre()) return;
  ox::FluxSortantRTF flux;
  nEnvoie(EM_STREAMOUT, SF_RTF, flux.lParam());
  const std::wstring texte = ox::TexteDepuisOctets(flux.octets(), kPageCodeRTF);
  sTexte.AffecteN(texte.c_str(), static_cast<int32_t>(texte.size()));
}

void CVueChampSaisieRTF_Win32::SetSelection(int32_t nDebut, int32_t nFin, bool bDefile) {
  if (!hFenetre()) return;
  CHARRANGE plage = {nDebut, nFin};
  if (nGetLongueurTexte() == 0) plage = {0, 0};
  nEnvoie(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&plage));
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (bDefile)
    nEnvoie(EM_SCROLLCARET);
  else if (!(pclSaisie->EtatAffichage().nDrapeauxChamp & ox::kControlFlagStaticDisplay))
    nEnvoie(EM_LINESCROLL, 0, kRemonteTout);
}

void CVueChampSaisieRTF_Win32::GetSelection(int32_t& nDebut, int32_t& nFin) {
  CHARRANGE plage = {0, 0};
  if (hFenetre()) nEnvoie(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&plage));
  nDebut = plage.cpMin;
  nFin = plage.cpMax;
}

void CVueChampSaisieRTF_Win32::GetPositionDepuisCaractere(int32_t nIndex, POINT& point) {
  point = POINT{0, 0};
  if (!hFenetre()) return;
  // The newer library fills the point itself; the older answers it packed, as a plain edit does.
  if (!(nBibliotheques() & kRichEdit41)) return CVueChampSaisie_Win32::GetPositionDepuisCaractere(nIndex, point);
  nEnvoie(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), nIndex);
}

int32_t CVueChampSaisieRTF_Win32::nGetCaractereDepuisPosition(int32_t x, int32_t y) {
  POINTL point = {x, y};
  return static_cast<int32_t>(nEnvoie(EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&point)));
}

void CVueChampSaisieRTF_Win32::SetCouleurFond(uint32_t nCouleur) {
  if (bCouleurParDefaut(nCouleur) || nCouleur == ox::kSansCouleur) return;
  nEnvoie(EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(nCouleurRGB(nCouleur)));
  m_nCouleurFondRiche = nCouleur;
}

void CVueChampSaisieRTF_Win32::InsereTexteRiche(const wchar_t* pszTexte) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!hFenetre() || !pclSaisie->bEstRTF()) return;
  if (!pszTexte) pszTexte = L"";
  SetTexteEnCours(true);
  if (bCommenceRTF(pszTexte)) {
    const std::string octets = ox::OctetsDepuisTexte(pszTexte, kPageCodeRTF);
    EnvoieFlux(SF_RTF | SFF_SELECTION, octets.data(), octets.size());
  } else {
    EnvoieFlux(SF_TEXT | SF_UNICODE | SFF_SELECTION, pszTexte, wcslen(pszTexte) * sizeof(wchar_t));
  }
  pclSaisie->m_nCacheV = pclSaisie->m_nCacheH = -1;
  SetTexteEnCours(false);
  InvalidateRect(hFenetre(), nullptr, TRUE);
}

bool CVueChampSaisieRTF_Win32::bGetZoom(int32_t& nNumerateur, int32_t& nDenominateur) {
  nNumerateur = nDenominateur = 0;
  if (!hFenetre()) return false;
  int nNum = 0, nDen = 0;
  if (!nEnvoie(EM_GETZOOM, reinterpret_cast<WPARAM>(&nNum), reinterpret_cast<LPARAM>(&nDen))) return false;
  if (nNum == nDen || nNum < 1 || nDen < 1) return false;
  nNumerateur = nNum;
  nDenominateur = nDen;
  return true;
}

bool CVueChampSaisieRTF_Win32::bSetZoom(int32_t nNumerateur, int32_t nDenominateur) {
  return hFenetre() && nEnvoie(EM_SETZOOM, static_cast<WPARAM>(nNumerateur), nDenominateur) != 0;
}

void CVueChampSaisieRTF_Win32::GetFormatSelection(CHARFORMAT2W& format) {
  format = {};
  format.cbSize = sizeof(format);
  if (hFenetre()) nEnvoie(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

void CVueChampSaisieRTF_Win32::SetFormatSelection(CHARFORMAT2W& format) {
  const HWND hWnd = hFenetre();
  if (!hWnd) return;
  nEnvoie(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (pclSaisie->bEstEditeurDeColonne() && (format.dwMask & kMasqueFormatPolice)) m_bFormate = true;
  // TODO(edit): the automatic spelling check and the link detector's copy follow the new format.
  RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void CVueChampSaisieRTF_Win32::SetFormatParagraphe(PARAFORMAT2& format) {
  const HWND hWnd = hFenetre();
  if (!hWnd) return;
  nEnvoie(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
  RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}
