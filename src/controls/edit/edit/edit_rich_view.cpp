#include "controls/edit/edit/edit_rich_view.h"

#include <wchar.h>

#include <tom.h>

#include <algorithm>

#include <string>

#include "bridge/context/application_context.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_links.h"
#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"
#include "draw/fonts/font.h"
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

// The screen's colour codes that a font's colour may hold for "the control's own colour": no format to give.
constexpr uint32_t kCouleurPoliceAutomatique = 0xF4000000;
constexpr uint32_t kCouleurPoliceSysteme = 0xF6000000;
// The whole story of the text object model, and the text object model's "no option".
constexpr long kFinHistoire = 0x7FFFFFFF;
// The option of SetPolice that also colours the selection.
constexpr int32_t kOptionPoliceColoree = 5;
// Twips per inch, and the extra room below a rendered rectangle so that its last line is not cut.
constexpr int32_t kTwipsParPouce = 1440;
constexpr int32_t kMargeBasRendu = 1024;
// The text object model's document, which the SDK's import library leaves out.
constexpr GUID kIIDDocumentTexte = {0x8CC497C0, 0xA1DF, 0x11CE, {0x80, 0x98, 0x00, 0xAA, 0x00, 0x47, 0xBE, 0x5D}};

bool bCommenceRTF(const wchar_t* pszTexte) {
  return pszTexte && (wcsncmp(pszTexte, L"{\\rtf1", 6) == 0 || wcsncmp(pszTexte, L"{\\rtf{", 6) == 0);
}

}  // namespace

int32_t ox::nEnTwips(int32_t nPixels, int32_t nResolution) {
  return nResolution > 0 ? MulDiv(nPixels, kTwipsParPouce, nResolution) : 0;
}

RECT ox::RectEnTwips(HDC hdc, RECT rect) {
  const int32_t nX = GetDeviceCaps(hdc, LOGPIXELSX), nY = GetDeviceCaps(hdc, LOGPIXELSY);
  return RECT{nEnTwips(rect.left, nX), nEnTwips(rect.top, nY), nEnTwips(rect.right, nX), nEnTwips(rect.bottom, nY)};
}

uint32_t ox::nBibliothequesRTF() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  return pclContexte && pclContexte->bChargeRichEdit() ? pclContexte->nGetRichEditDisponible() : 0;
}

namespace {
using ox::nEnTwips;
using ox::RectEnTwips;
uint32_t nBibliotheques() { return ox::nBibliothequesRTF(); }
}  // namespace

CVueChampSaisieRTF_Win32::CVueChampSaisieRTF_Win32(CChampSaisie* pclSaisie)
    : CVueChampSaisie_Win32(pclSaisie, true), m_nCouleurFondRiche(ox::kCouleurDefaut) {}

const wchar_t* CVueChampSaisieRTF_Win32::pszGetClasseFenetre() const {
  const uint32_t nDisponible = nBibliotheques();
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!(nDisponible & kRichEdit41) || (pclSaisie && pclSaisie->m_bRichEditAncien)) return RICHEDIT_CLASSW;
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
  if (!hWnd) return;
  CChampSaisie* pclSaisie = pclGetSaisie();
  // Another thread's text reaches the window through the window's own thread (the plain view's request).
  if (pclSaisie->bThreadDifferent()) return CVueChampSaisie_Win32::SetTexte(pszTexte, nLongueur);
  if (!pszTexte) pszTexte = L"";
  std::wstring copie;
  if (nLongueur >= 0) {
    copie.assign(pszTexte, wcsnlen(pszTexte, static_cast<size_t>(nLongueur)));
    pszTexte = copie.c_str();
  }
  const int32_t nDpi = pclSaisie->nGetDpi(1), nDpiEcran = CChamp::nGetDpiSysteme(1);
  const bool bAutreDpi = nDpi > 0 && nDpiEcran > 0 && nDpi != nDpiEcran;
  if (!bCommenceRTF(pszTexte)) {
    // A plain text: the window is emptied first, so that no format of the former text carries over.
    CVueChampSaisie_Win32::SetTexte(L"", -1);
    if (GetScrollPos(hWnd, SB_VERT) > 0) nEnvoie(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0));
    CVueChampSaisie_Win32::SetTexte(pszTexte, -1);
    if (bAutreDpi) bSetZoom(nDpi, nDpiEcran);
    return;
  }
  if (nGetLongueurTexte() == 0) {
    // An empty window answers some RTF already: the same RTF again changes nothing.
    CChaine sActuel;
    GetTexte(sActuel);
    if (wcscmp(sActuel.pszOuVide(), pszTexte) == 0) return;
  }
  SetTexteEnCours(true);
  const LONG nStyle = GetWindowLongW(hWnd, GWL_STYLE);
  // A justified text needs the window's advanced typography to be laid out as such; the window starts afresh.
  if (wcsstr(pszTexte, L"\\pard\\qj") && nEnvoie(EM_GETTYPOGRAPHYOPTIONS) != TO_ADVANCEDTYPOGRAPHY) {
    nEnvoie(EM_SETTYPOGRAPHYOPTIONS, TO_ADVANCEDTYPOGRAPHY, TO_ADVANCEDTYPOGRAPHY);
    nEnvoie(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    nEnvoie(WM_PAINT);
  }
  const bool bLectureSeule = (nStyle & ES_READONLY) != 0;
  if (bLectureSeule) nEnvoie(EM_SETREADONLY, FALSE);
  // The window zooms itself to the control's resolution: the intermediate states are not shown.
  const bool bGele = bAutreDpi && !pclSaisie->Geometrie().bRegionGelee;
  if (bGele) pclSaisie->GeleRegion(0);
  // TODO(bridge): before Windows 8, whose rich edit reads no PNG pictures, a text with "\pngblip" goes through the
  // host's RTF converter first; until the converter's call is there the text goes in as it is, as without the host's
  // converter.
  SetSelection(0, 0, true);
  const std::string octets = ox::OctetsDepuisTexte(pszTexte, kPageCodeRTF);
  EnvoieFlux(SF_RTF, octets.data(), octets.size());
  if (bGele) pclSaisie->DegeleRegion();
  if (bLectureSeule) nEnvoie(EM_SETREADONLY, TRUE);
  // The rich edit may have changed its style (its own scroll bars) while it read the text: the control decides.
  if (!IsWindow(hWnd)) return;
  if (GetWindowLongW(hWnd, GWL_STYLE) != nStyle) SetWindowLongW(hWnd, GWL_STYLE, nStyle);
  pclSaisie->m_nCacheV = pclSaisie->m_nCacheH = -1;
  pclSaisie->MetAJourApresChangement(0, 1);
  SetTexteEnCours(false);
  // A control drawn at another resolution than the screen's shows its text at its own scale.
  if (bAutreDpi) bSetZoom(nDpi, nDpiEcran);
}

void CVueChampSaisieRTF_Win32::GetTexte(CChaine& sTexte) {
  sTexte.Vide();
  if (!hFenetre()) return;
  ox::FluxSortantRTF flux;
  nEnvoie(EM_STREAMOUT, SF_RTF, flux.lParam());
  const std::wstring texte = ox::TexteDepuisOctets(flux.octets(), kPageCodeRTF);
  sTexte.AffecteN(texte.c_str(), static_cast<int32_t>(texte.size()));
}

void CVueChampSaisieRTF_Win32::GetRTFSelection(CChaine& sRTF) {
  sRTF.Vide();
  if (!hFenetre()) return;
  ox::FluxSortantRTF flux;
  nEnvoie(EM_STREAMOUT, SF_RTF | SFF_SELECTION, flux.lParam());
  const std::wstring texte = ox::TexteDepuisOctets(flux.octets(), kPageCodeRTF);
  sRTF.AffecteN(texte.c_str(), static_cast<int32_t>(texte.size()));
}

void CVueChampSaisieRTF_Win32::InsereTexteBrut(const wchar_t* pszTexte) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!hFenetre() || !pszTexte) return;
  SetTexteEnCours(true);
  EnvoieFlux(SF_TEXT | SF_UNICODE | SFF_SELECTION, pszTexte, wcslen(pszTexte) * sizeof(wchar_t));
  pclSaisie->m_nCacheV = pclSaisie->m_nCacheH = -1;
  InvalidateRect(hFenetre(), nullptr, TRUE);
  pclSaisie->MetAJourApresChangement(0, 1);
  SetTexteEnCours(false);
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

LRESULT CVueChampSaisieRTF_Win32::nTraiteMessage(ox::EditMessage& message) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  try {
    return CVueChampSaisie_Win32::nTraiteMessage(message);
  } catch (...) {
    // Only the library's own exceptions can be caught here (this compiler has no structured exception handling):
    // those that a callback of the rich edit raised through it. Its state is unknown after that.
    if (!pclSaisie || !pclSaisie->hGetHwnd()) return 0;
    const ox::KeepAlive alive(pclSaisie);
    pclSaisie->OublieProcedurePrecedente();
    // This view goes with the old window: nothing of it is used after.
    pclSaisie->RecreeFenetre(nullptr);
    return 0;
  }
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
  } else if (CChamp::bFenetreActive(pclSaisie)) {
    // A window of 8-bit texts takes the text in the Western code page, as it takes RTF.
    const std::string octets = ox::OctetsDepuisTexte(pszTexte, kPageCodeRTF);
    EnvoieFlux(SF_TEXT | SFF_SELECTION, octets.data(), octets.size());
  } else {
    EnvoieFlux(SF_TEXT | SF_UNICODE | SFF_SELECTION, pszTexte, wcslen(pszTexte) * sizeof(wchar_t));
  }
  pclSaisie->m_nCacheV = pclSaisie->m_nCacheH = -1;
  if (pclSaisie->bFondNonUni() || bCouleurParDefaut(m_nCouleurFondRiche)) InvalidateRect(hFenetre(), nullptr, TRUE);
  pclSaisie->MetAJourApresChangement(0, 1);
  SetTexteEnCours(false);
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
  if (!hFenetre()) return;
  nEnvoie(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (pclSaisie->bEstEditeurDeColonne() && (format.dwMask & kMasqueFormatPolice)) m_bFormate = true;
  ApresFormat();
}

void CVueChampSaisieRTF_Win32::ApresFormat() {
  const HWND hWnd = hFenetre();
  CChampSaisie* pclSaisie = pclGetSaisie();
  pclSaisie->ActualiseVerificationOrthographe();
  if (!(pclSaisie->EtatAffichage().nDrapeauxChamp & ox::kControlFlagStaticDisplay))
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  // The links' copy of the text takes the new format, so that they show it under their underline.
  if (CLiensSaisie* pclLiens = pclSaisie->m_pclLiens; pclLiens && pclSaisie->bLiensActifs()) {
    pclLiens->MetAJourCopieRTF();
    pclLiens->MetAJourRegionRTF();
  }
}

void CVueChampSaisieRTF_Win32::SetFormatParagraphe(PARAFORMAT2& format) {
  if (!hFenetre()) return;
  nEnvoie(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
  ApresFormat();
}

void CVueChampSaisieRTF_Win32::BasculeSouligne() {
  if (!hFenetre()) return;
  CHARFORMATW actuel = {};
  actuel.cbSize = sizeof(actuel);
  nEnvoie(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&actuel));
  CHARFORMAT2W format = {};
  format.cbSize = sizeof(format);
  format.dwMask = CFM_UNDERLINE;
  format.dwEffects = (actuel.dwEffects & CFE_UNDERLINE) ? 0 : CFE_UNDERLINE;
  SetFormatSelection(format);
}

void CVueChampSaisieRTF_Win32::SetPolice(CPolice& police, int32_t nOption) {
  const HWND hWnd = hFenetre();
  if (!hWnd || m_bFormate) return;
  const int32_t nDpiEcran = CChamp::nGetDpiSysteme(1);
  // The window zooms to the control's resolution: it takes the font at the screen's.
  if (const int32_t nDpi = police.nGetDPI(); nDpi > 0 && nDpiEcran > 0 && nDpi != nDpiEcran) {
    CPolice copie(police);
    copie.SetDPI(nDpiEcran);
    return SetPolice(copie, nOption);
  }
  // An empty rich edit keeps the format of its former text for what is typed next: it starts afresh.
  if (nGetLongueurTexte() == 0 && !ox::g_nCreationFenetreEnCours) nEnvoie(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  SendMessageW(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(police.hGetFont()), nOption == kOptionPoliceColoree);
  const uint32_t nCouleur = police.nGetCouleur();
  if (nOption == kOptionPoliceColoree && nCouleur != kCouleurPoliceAutomatique && nCouleur != kCouleurPoliceSysteme) {
    CHARFORMAT2W format = {};
    format.cbSize = sizeof(CHARFORMATW);
    format.dwMask = CFM_COLOR;
    format.crTextColor = nCouleurRGB(nCouleur);
    SetFormatSelection(format);
  }
}

void CVueChampSaisieRTF_Win32::SetCouleurTexte(uint32_t nCouleur) {
  CChampSaisie* pclSaisie = pclGetSaisie();
  if (!hFenetre() || !pclSaisie->bEstRTF()) return;
  CHARFORMAT2W format = {};
  format.cbSize = sizeof(format);
  format.dwMask = CFM_COLOR;
  format.crTextColor = nCouleurRGB(nCouleur);
  nEnvoie(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  ITextDocument* pclDocument = pclGetDocument();
  ITextRange* pclPlage = nullptr;
  if (pclDocument && SUCCEEDED(pclDocument->Range(0, kFinHistoire, &pclPlage)) && pclPlage) {
    ITextFont* pclPolice = nullptr;
    if (SUCCEEDED(pclPlage->GetFont(&pclPolice)) && pclPolice) {
      pclPolice->SetForeColor(static_cast<long>(format.crTextColor));
      pclPolice->Release();
    }
    pclPlage->Release();
  } else {
    // Without the text object model the whole text is selected and coloured, the selection put back.
    int32_t nDebut = 0, nFin = 0;
    GetSelection(nDebut, nFin);
    CHARRANGE tout = {0, -1};
    nEnvoie(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&tout));
    nEnvoie(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    CHARRANGE avant = {nDebut, nFin};
    nEnvoie(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&avant));
  }
  if (pclDocument) pclDocument->Release();
}

ITextDocument* CVueChampSaisieRTF_Win32::pclGetDocument() {
  if (!hFenetre()) return nullptr;
  IUnknown* pclOle = nullptr;
  if (!nEnvoie(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&pclOle)) || !pclOle) return nullptr;
  ITextDocument* pclDocument = nullptr;
  if (FAILED(pclOle->QueryInterface(kIIDDocumentTexte, reinterpret_cast<void**>(&pclDocument)))) pclDocument = nullptr;
  pclOle->Release();
  return pclDocument;
}

void CVueChampSaisieRTF_Win32::GetTailleContenu(SIZE& taille) {
  taille = SIZE{0, 0};
  const HWND hWnd = hFenetre();
  if (!hWnd) return;
  // The newer text object model (Windows 8 on) measures the width of the lines themselves; the SDK here declares
  // only its older interfaces, which cannot, and the rich edit's own resize request answers the width as well.
  m_rcDemande = RECT{};
  nEnvoie(EM_REQUESTRESIZE);
  CChampSaisie* pclSaisie = pclGetSaisie();
  if ((nBibliotheques() & kRichEdit41) && pclSaisie->bEstRTF() && GetFocus() == hWnd) ShowCaret(hWnd);
  taille.cx = m_rcDemande.right - m_rcDemande.left;
  taille.cy = m_rcDemande.bottom - m_rcDemande.top;
}

RECT CVueChampSaisieRTF_Win32::FormateZone(HDC hdc, RECT rectTwips, bool bRendu, int32_t nDebut, int32_t nFin,
                                           bool bMargeBas) {
  FORMATRANGE zone = {};
  zone.hdc = hdc;
  zone.hdcTarget = hdc;
  zone.rc = rectTwips;
  zone.rcPage = rectTwips;
  zone.chrg = CHARRANGE{nDebut, nFin};
  if (bRendu && bMargeBas) {
    // Room below, so that the rich edit does not stop at a line that the rectangle cuts.
    POINT origine = {};
    GetWindowOrgEx(hdc, &origine);
    const int32_t nY = GetDeviceCaps(hdc, LOGPIXELSY);
    zone.rc.bottom += nEnTwips(kMargeBasRendu, nY) + (origine.y > 0 ? nEnTwips(origine.y, nY) : 0);
  }
  const LRESULT nSuivant = nEnvoie(EM_FORMATRANGE, bRendu ? TRUE : FALSE, reinterpret_cast<LPARAM>(&zone));
  // A rich edit that lays out no range at all (some systems' rich edit answers the message with nothing) is
  // printed whole where a range was to be rendered. A rectangle without room fits no character on any system.
  const bool bPlace = rectTwips.right > rectTwips.left && rectTwips.bottom > rectTwips.top;
  if (nSuivant <= 0 && bPlace && nFin != nDebut && nGetLongueurTexte() > nDebut) m_bSansRendu = true;
  // The rich edit keeps what it formatted for the device until told to let it go.
  nEnvoie(EM_FORMATRANGE, FALSE, 0);
  return zone.rc;
}

int32_t CVueChampSaisieRTF_Win32::nMesureHauteur(HDC hdc, int32_t nLargeur) {
  if (!hFenetre() || nLargeur <= 0 || !hdc || m_bSansRendu) return 0;
  const int32_t nX = GetDeviceCaps(hdc, LOGPIXELSX), nY = GetDeviceCaps(hdc, LOGPIXELSY);
  const RECT rect = {0, 0, nEnTwips(nLargeur, nX), 0x7FFFFF};
  const RECT pris = FormateZone(hdc, rect, false, 0, -1);
  if (m_bSansRendu) return 0;
  return MulDiv(pris.bottom - pris.top, nY, kTwipsParPouce);
}

int32_t CVueChampSaisieRTF_Win32::nCalculeHauteurLigne(int32_t nIndex) {
  const HWND hWnd = hFenetre();
  if (!hWnd) return 0;
  const auto nLigne = static_cast<int32_t>(nEnvoie(EM_LINEFROMCHAR, static_cast<WPARAM>(nIndex)));
  // The last line has no next line to measure against: its height is measured below. (Taking the character
  // after the index as the next line's start would answer the window font's height for a last line of any size.)
  const auto nSuivant = static_cast<int32_t>(nEnvoie(EM_LINEINDEX, static_cast<WPARAM>(nLigne + 1)));
  POINT p1 = {};
  GetPositionDepuisCaractere(nIndex, p1);
  if (nSuivant > nIndex) {
    POINT p2 = {};
    GetPositionDepuisCaractere(nSuivant, p2);
    return p2.y > p1.y ? p2.y - p1.y : nGetHauteurLigne();
  }
  RECT client = {};
  GetClientRect(hWnd, &client);
  if (p1.y >= client.bottom) return nGetHauteurLigne();
  // The last line: the text's height measured at 100 %, brought back to the zoom.
  int32_t nNum = 1, nDen = 1;
  if (!bGetZoom(nNum, nDen)) nNum = nDen = 1;
  int32_t nHauteur = 0;
  {
    ox::WindowDc dc(hWnd);
    nHauteur = MulDiv(nMesureHauteur(dc.get(), MulDiv(client.right - client.left, nDen, nNum)), nNum, nDen);
  }
  if (nHauteur <= 0) {
    // Where the rich edit measures no range, its resize request gives the content's height, zoom and all.
    SIZE taille = {};
    GetTailleContenu(taille);
    nHauteur = taille.cy;
  }
  if (nHauteur <= 0) return nGetHauteurLigne();
  if (nLigne == 0) return nHauteur;
  const int32_t nDefilement = (GetWindowLongW(hWnd, GWL_STYLE) & WS_VSCROLL) ? GetScrollPos(hWnd, SB_VERT) : 0;
  return nHauteur - nDefilement - p1.y;
}

void CVueChampSaisieRTF_Win32::DessineParMetafichier(HDC hdc, RECT rect, int32_t nDebut, int32_t nFin,
                                                     int32_t nNumerateur, int32_t nDenominateur) {
  if (rect.right <= rect.left || nNumerateur < 1 || nDenominateur < 1) return;
  const int nSauve = SaveDC(hdc);
  POINT origine = {};
  SetWindowOrgEx(hdc, 0, 0, &origine);
  OffsetRect(&rect, -origine.x, -origine.y);
  const SIZE taille = {MulDiv(rect.right - rect.left, nDenominateur, nNumerateur),
                       MulDiv(rect.bottom - rect.top, nDenominateur, nNumerateur)};
  const int nHorzRes = GetDeviceCaps(hdc, HORZRES), nVertRes = GetDeviceCaps(hdc, VERTRES);
  const RECT cadre = {0, 0, nHorzRes ? MulDiv(taille.cx, GetDeviceCaps(hdc, HORZSIZE) * 100, nHorzRes) : 0,
                      nVertRes ? MulDiv(taille.cy, GetDeviceCaps(hdc, VERTSIZE) * 100, nVertRes) : 0};
  if (HDC hdcMeta = CreateEnhMetaFileW(hdc, nullptr, &cadre, nullptr)) {
    // At 100 %: the size taken as pixels of a 96-dpi screen.
    const RECT twips = {0, 0, nEnTwips(taille.cx, USER_DEFAULT_SCREEN_DPI),
                        nEnTwips(taille.cy, USER_DEFAULT_SCREEN_DPI)};
    FormateZone(hdcMeta, twips, true, nDebut, nFin, false);
    if (HENHMETAFILE hMeta = CloseEnhMetaFile(hdcMeta)) {
      SetMapMode(hdc, MM_ANISOTROPIC);
      SetGraphicsMode(hdc, GM_ADVANCED);
      SetViewportExtEx(hdc, rect.right - rect.left, rect.bottom - rect.top, nullptr);
      SetViewportOrgEx(hdc, rect.left, rect.top, nullptr);
      SetWindowExtEx(hdc, taille.cx, taille.cy, nullptr);
      const RECT cible = {0, 0, taille.cx, taille.cy};
      PlayEnhMetaFile(hdc, hMeta, &cible);
      DeleteEnhMetaFile(hMeta);
    }
  }
  RestoreDC(hdc, nSauve);
}

void CVueChampSaisieRTF_Win32::DessineRTFDans(HDC hdc, RECT rect) {
  if (!hFenetre() || !hdc) return;
  POINT origine = {};
  GetWindowOrgEx(hdc, &origine);
  OffsetRect(&rect, origine.x, origine.y);
  const bool bCouleur = !bCouleurParDefaut(m_nCouleurFondRiche) && m_nCouleurFondRiche != ox::kSansCouleur;
  if (bCouleur) SetBkColor(hdc, nCouleurRGB(m_nCouleurFondRiche));
  CChampSaisie* pclSaisie = pclGetSaisie();
  int32_t nNum = 0, nDen = 0;
  const int32_t nDpi = pclSaisie->nGetDpi(1), nDpiEcran = CChamp::nGetDpiSysteme(1);
  if (m_bSansRendu) return ImprimeFenetre(hdc, POINT{rect.left - origine.x, rect.top - origine.y});
  if (bGetZoom(nNum, nDen)) return DessineParMetafichier(hdc, rect, 0, -1, nNum, nDen);
  if (nDpi > 0 && nDpiEcran > 0 && nDpi != nDpiEcran) return DessineParMetafichier(hdc, rect, 0, -1, nDpi, nDpiEcran);
  FormateZone(hdc, RectEnTwips(hdc, rect), true, 0, -1);
  if (m_bSansRendu) ImprimeFenetre(hdc, POINT{rect.left - origine.x, rect.top - origine.y});
}
