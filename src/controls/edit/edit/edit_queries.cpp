// The edit's answers to the control interface and to the layers that use it: the value kind read off a mask, the
// VM type of its value property, its font, colours and code page, its memory estimate, its text area on the
// screen and a few questions about its mask and its password.
#include <windows.h>

#include <stdint.h>
#include <wchar.h>

#include <algorithm>
#include <string>
#include <utility>

#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_transparency.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_links.h"
#include "controls/edit/edit/edit_rich_view.h"
#include "controls/edit/edit/edit_view.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/elements/edit_element.h"
#include "draw/fonts/font.h"
#include "draw/images/theme_loader.h"
#include "masks/date_mask.h"
#include "masks/mask.h"
#include "masks/text_mask.h"

namespace {

// The edit's input timer: the delayed refresh of a rich-text edit's links.
constexpr UINT_PTR kMinuterieSaisie = 0x346;
// The VM types under which the value property is declared: date and time, date, time, and any other.
constexpr uint16_t kTypeValeurHorodatage = 26;
constexpr uint16_t kTypeValeurDate = 24;
constexpr uint16_t kTypeValeurHeure = 25;
constexpr uint16_t kTypeValeurQuelconque = 31;
constexpr int32_t kProprieteValeur = 1;
// The VM codes of a UTF-16 text and of a VM string.
constexpr uint16_t kCodeTexte = ox::kVmTypeText;
constexpr uint16_t kCodeChaineVM = 16;
// The currency of the edit's currency conversion.
constexpr int32_t kProprieteDevise = 18;
// What the memory estimate counts for a mask object, and the part of the estimate without the object itself.
constexpr int32_t kOctetsMasque = 24;
constexpr uint32_t kMemoireSansObjet = 0x1;
// Scrolling: the redraw option after a scroll, and the mode of a scroll back to a recorded position.
constexpr uint32_t kInvalideDefilement = 0x2000;
constexpr int32_t kDefilementRestauration = 2;
// The storage formats that a date or a time read off its mask takes.
constexpr const wchar_t* kFormatDate = L"AAAAMMJJ";
constexpr const wchar_t* kFormatHeure = L"HHMMSS";

// A mask value that names a predefined text mask by its integer code, not a mask text.
bool bCodeMasque(const CValeur& valeur) { return valeur.nCode() >= 2 && valeur.nCode() <= 15; }

int32_t nLongueur(const wchar_t* psz) { return psz ? static_cast<int32_t>(wcslen(psz)) : 0; }

int32_t nTailleValeur(const CValeur& valeur) {
  CValeur porteur;
  return static_cast<int32_t>(sizeof(CValeur)) + nLongueur(pszValeurEnChaine(valeur, porteur));
}

}  // namespace

// ---- Value kind and VM type

void CChampSaisie::DeduitTypeSaisieDuMasque() {
  CChaine sTexte;
  if (m_pszOptionMasque && m_pszOptionMasque[0]) {
    sTexte.Affecte(m_pszOptionMasque);
  } else {
    // An integer mask code is no text: the kind stays.
    if (m_clMasqueSaisie.bNull() || bCodeMasque(m_clMasqueSaisie)) return;
    CValeur porteur;
    sTexte.Affecte(pszValeurEnChaine(m_clMasqueSaisie, porteur));
  }
  const wchar_t* psz = sTexte.pszOuVide();
  const bool bSansChiffre = !wcschr(psz, L'9') && !wcschr(psz, L'0');
  const bool bPlus = psz[0] == L'+';
  const bool bAvecFormat = pszGetFormatStockage()[0] != 0;
  if (bSansChiffre && (wcsstr(psz, L"AA") || wcsstr(psz, L"YY"))) {
    if (m_eTypeSaisie == ox::kEditDate && bAvecFormat) return;
    SetTypeSaisie(ox::kEditDate);
    SetFormatStockage(kFormatDate);
  } else if (bSansChiffre && !bPlus && wcsstr(psz, L"HH")) {
    if (m_eTypeSaisie == ox::kEditTime && bAvecFormat) return;
    SetTypeSaisie(ox::kEditTime);
    SetFormatStockage(kFormatHeure);
  } else if (bSansChiffre && bPlus) {
    if (m_eTypeSaisie != ox::kEditDuration) SetTypeSaisie(ox::kEditDuration);
  }
}

uint16_t CChampSaisie::nGetTypeValeur(int32_t nPropriete) {
  if (nPropriete != kProprieteValeur) return kTypeValeurQuelconque;
  if (m_eTypeSaisie == ox::kEditDate) {
    // A date stored with its time of day is a date and time.
    CMasqueDate* pclDate = m_pclMasque ? m_pclMasque->pclGetMasqueDate() : nullptr;
    const bool bHorodatage = pclDate ? pclDate->bHorodatage() : ox::bEstMasqueHorodatage(m_sFormatStockage.pszOuVide());
    return bHorodatage ? kTypeValeurHorodatage : kTypeValeurDate;
  }
  if (m_eTypeSaisie == ox::kEditTime) return kTypeValeurHeure;
  return kTypeValeurQuelconque;
}

// ---- The value handed to a receiver

void CChampSaisie::LitValeur(CRecepteurValeur& recepteur) {
  CValeur& cible = recepteur.Cible();
  CChaine sTexte;
  if (hGetHwnd()) GetTexteFenetre(sTexte, 0);
  // A text that counts as empty under property 266 is no value at all.
  if (hGetHwnd() && bSaisieVideEquivalente(sTexte.pszOuVide())) {
    cible.Vide();
    cible.AjouteDrapeaux(VAL_NULL | VAL_BLANC);
    return;
  }
  CValeur valeur;
  GetValeur(valeur);
  const uint16_t nCode = valeur.nType() & 0xFF;
  const bool bTexteUnicode = nCode == kCodeTexte || nCode == kCodeChaineVM;
  // An 8-bit execution, or a rich or HTML text, takes its texts in the edit's code page.
  if (bTexteUnicode && !m_bTextesUTF8 && (bFenetreActive(this) || bEstTexteMisEnForme())) {
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
    const UINT nPageCode = nGetPageCode();
    const int nOctets = WideCharToMultiByte(nPageCode, 0, pszTexte, -1, nullptr, 0, nullptr, nullptr);
    std::string octets(static_cast<size_t>(std::max(nOctets, 1)), '\0');
    if (nOctets > 0) WideCharToMultiByte(nPageCode, 0, pszTexte, -1, octets.data(), nOctets, nullptr, nullptr);
    recepteur.SetTexte8(octets.c_str());
    return;
  }
  recepteur.Affecte(valeur, 0);
}

// ---- Bound data

bool CChampSaisie::bFichierVersEcran(int32_t nDrapeaux, CXError* pclErreur) {
  return AffecteSansDoublon(static_cast<uint32_t>(nDrapeaux), pclErreur);
}

bool CChampSaisie::AffecteSansDoublon(uint32_t nDrapeaux, CXError* pclErreur) {
  // The flag holds for the whole transfer, the named link's included, and nests with an outer one; the
  // application's code that the value's change runs may let the edit go meanwhile.
  const ox::KeepAlive alive(*this);
  const bool bAvant = std::exchange(m_bIgnoreSiEgal, m_bIgnoreSiEgal || (nDrapeaux & ox::kTransfertSansDoublon) != 0);
  const ox::ScopeExit retablit([&] { m_bIgnoreSiEgal = bAvant; });
  return CChampWin32::bFichierVersEcran(static_cast<int32_t>(nDrapeaux), pclErreur);
}

// ---- Font, colours and code page

CPolice* CChampSaisie::pclGetPolice() {
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  return pclStyle ? &pclStyle->police : nullptr;
}

void CChampSaisie::SetPolice(const LOGFONTW& police, uint32_t nCouleur) {
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  if (!pclStyle) return;
  const bool bAnsiAvant = bFenetreAnsi();
  pclStyle->police.SetLogFont(&police);
  if (nCouleur != ox::kKeepColour) pclStyle->police.SetCouleur(nCouleur);
  if (!hGetHwnd()) return;
  // A window that may no longer work with 8-bit texts, or may now, is made again with the font.
  if (bFenetreAnsi() != bAnsiAvant) {
    CChamp::RecreeFenetre(nullptr);
    return;
  }
  DonnePoliceVue(6);
  MetAJourZoneTexteVue();
  Invalide(nullptr, 1);
}

void CChampSaisie::SetCouleurTexte(uint32_t nCouleur) {
  if (CElementStyleSaisie* pclStyle = pclGetStyleSaisie()) pclStyle->police.SetCouleur(nCouleur);
  if (auto* pclVueRiche = dynamic_cast<CVueChampSaisieRTF_Win32*>(pclGetFenetreVue()))
    pclVueRiche->SetCouleurTexte(nCouleur);
  if (const HWND hWnd = hGetHwnd()) InvalidateRect(hWnd, nullptr, TRUE);
}

void CChampSaisie::GetCouleurTrait(uint32_t& nCouleur) {
  const CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  nCouleur = pclStyle ? pclStyle->police.nGetCouleur() : ox::kCouleurDefaut;
}

void CChampSaisie::SetCouleurTrait(uint32_t nCouleur) { SetCouleurTexte(nCouleur); }

void CChampSaisie::SetCouleurFond(uint32_t nCouleur) {
  CElementStyleSaisie* pclStyle = pclGetStyleSaisie();
  if (!pclStyle) return;
  const uint32_t nAvant = pclStyle->cadreChamp.nCouleurFond;
  pclStyle->cadreChamp.nCouleurFond = nCouleur;
  if (nAvant != nCouleur) AppliqueCouleurFond();
}

uint32_t CChampSaisie::nGetCouleurFondPourImage() {
  if (CElementStyleSaisie* pclStyle = pclGetStyleSaisie()) {
    const uint32_t nStyle = pclStyle->cadreChamp.nCouleurFond;
    if (nStyle != ox::kCouleurDefaut && nStyle != ox::kSansCouleur) return nStyle;
  }
  uint32_t nPropre = ox::kCouleurDefaut;
  nGetCouleurFond(nPropre);
  if (nPropre != ox::kCouleurDefaut) return nPropre;
  return ox::kSansCouleur;
}

void CChampSaisie::SetPageCodeSaisie(int32_t nPageCode) { m_nPageCode = nPageCode; }

// ---- Window, loading and memory

void CChampSaisie::ReappliqueDevise() {
  // Read and set again, the currency of the conversion reaches the mask again.
  CValeur devise;
  if (bGetProprieteParId(static_cast<Property>(kProprieteDevise), devise, nullptr))
    bSetProprieteParId(static_cast<Property>(kProprieteDevise), devise, nullptr);
}

void CChampSaisie::ArreteMinuterieSaisie() {
  if (!m_nMinuterieLiens) return;
  if (const HWND hWnd = hGetHwnd()) KillTimer(hWnd, kMinuterieSaisie);
  m_nMinuterieLiens = 0;
}

void CChampSaisie::GetRectangleTexteEcran(RECT& rect) {
  rect = RECT{};
  if (CElementStyleSaisie* pclStyle = pclGetStyleSaisie()) rect = pclStyle->cadreChamp.GetRect();
  // The frames are laid out from the control's corner, which the window rectangle gives on the screen.
  RECT fenetre{};
  if (const HWND hWnd = hGetHwnd(); hWnd && GetWindowRect(hWnd, &fenetre)) OffsetRect(&rect, fenetre.left, fenetre.top);
}

void CChampSaisie::ReinitialiseCadres() {
  // The frames keep no drawing between paints: the window made again draws them afresh.
  RecreeFenetre();
}

void CChampSaisie::SetChargement(bool bChargement) {
  m_bChargement = bChargement;
  // Once loaded, the occurrences found in the displayed text are dropped.
  if (!bChargement) OublieOccurrences();
}

int32_t CChampSaisie::nGetTailleMemoire(uint32_t nDrapeaux) {
  int32_t nTaille = CChampWin32::nGetTailleMemoire(nDrapeaux | kMemoireSansObjet);
  if (!(nDrapeaux & kMemoireSansObjet)) nTaille += static_cast<int32_t>(sizeof(CChampSaisie));
  nTaille += nTailleValeur(m_clValeur) + nTailleValeur(m_clValeurMin) + nTailleValeur(m_clValeurMax);
  nTaille += nGetLongueurTexte();
  nTaille += nLongueur(m_pszTexteInvite) + m_szTexteCompletion.nLongueur() + nLongueur(m_pszOptionMasque) +
             m_sTexteSauve.nLongueur();
  if (m_pclMasque) nTaille += kOctetsMasque;
  return nTaille;
}

// ---- Vertical scrolling

LRESULT CChampSaisie::DefilementVertical(WPARAM wParam, LPARAM lParam, int32_t nMode) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return 0;
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical);
  if (!pclBarre || !pclBarre->hGetHwnd()) return ProcDefaut(hWnd, WM_VSCROLL, wParam, lParam);

  // The window scrolls over the range, page and position that the control's own bar shows.
  SCROLLINFO avant{};
  nLitInfoDefilement(SB_VERT, SIF_ALL, avant);
  SCROLLINFO barre{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(pclBarre->hGetHwnd(), SB_CTL, &barre);
  SCROLLINFO copie{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, barre.nMax, barre.nPage, barre.nPos, 0};
  SetScrollInfo(hWnd, SB_VERT, &copie, FALSE);
  // The top and the bottom are a page up and a page down.
  const WORD nCode = LOWORD(wParam);
  if (nCode == SB_TOP) wParam = SB_PAGEUP;
  if (nCode == SB_BOTTOM) wParam = SB_PAGEDOWN;

  // The system's edit only scrolls its own pixels: a control that shows what lies behind it, or that is partly
  // hidden, is drawn transparently meanwhile, and its window's own scroll notices change nothing.
  bool& bTransparent = Peinture().bTransparent;
  const bool bTransparentAvant = bTransparent;
  uint32_t nFond = ox::kCouleurDefaut;
  GetCouleurFond(nFond);
  const bool bLeve = bEstPartiellementMasque() || bCouleurParDefaut(nFond) || (bEstRTF() && bUtiliseThemeSysteme());
  if (bLeve) bTransparent = true;
  const bool bPouce = nCode == SB_THUMBPOSITION || nCode == SB_THUMBTRACK;
  const LRESULT lResultat = ProcDefaut(hWnd, WM_VSCROLL, wParam, lParam);
  const bool bChange = static_cast<int32_t>(HIWORD(wParam)) != avant.nPos;
  if (bChange && !bTransparentAvant) {
    ActualiseVerificationOrthographe();
    if (bEstRTF() && m_pclLiens) {
      m_pclLiens->RecalculeRectangles();
      Invalide(nullptr, kInvalideDefilement);
    }
  }
  if (bLeve) bTransparent = bTransparentAvant;
  if (bChange || nCode != SB_THUMBTRACK) Invalide(nullptr, kInvalideDefilement);
  if (!bTransparentAvant) MetAJourFenetre();
  if (bPouce && nMode != kDefilementRestauration) UpdateWindow(hWnd);
  ActualiseBarreVerticale(false);
  return lResultat;
}

void CChampSaisie::ActualiseVerificationOrthographe() {
  // TODO(dialogs): an automatic spell check that is not busy looks at the text again and the edit is redrawn; until
  // edits check their spelling, none has a checker.
}

// ---- Questions about the mask, the password and the drawing

bool CChampSaisie::bPasMotDePasse() { return !(m_bMotDePasse && m_eTypeSaisie == ox::kEditText); }

bool CChampSaisie::bMasqueChoixFichier() {
  return m_eTypeSaisie == ox::kEditText && m_pclMasque && m_pclMasque->nGetType() == ox::kMaskPathKeepingQuotes;
}

bool CChampSaisie::bDessinPersonnalise() {
  return bThemeActif() || (!bEstRTF() && m_pclLiens && m_pclLiens->nGetNombreZones() > 0);
}
