// The edit's part in the drag and drop of text: whether a point lies on the selection, what a drop inserts and
// where, a move within the edit or from another, and whether the edit takes drops now.
#include <windows.h>

#include <ole2.h>
#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <string>

#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_view.h"
#include "core/system/owned_handle.h"
#include "draw/drag_drop/drag_control.h"
#include "functions/drag_drop/drag_drop_data.h"

namespace {
// The reason given when a drop takes the focus.
constexpr int32_t kFocusDepot = 2;
// The drop-target modes: none, and the one in which a rich edit keeps its own drop target.
constexpr int32_t kDepotAucun = 0;
constexpr int32_t kDepotAutomatique = 1;
constexpr int32_t kDepotRichePropre = 2;
// A marked-up text holds this unit: it is inserted whole, never cut.
constexpr wchar_t kEchappementBalise = L'\x1B';
}  // namespace

bool CChampSaisie::bPointDansSelection(POINT point) {
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
  if (nDebut == nFin || !pclVue) return false;
  const int32_t nCaractere = pclVue->nGetCaractereDepuisPosition(point.x, point.y);
  return nCaractere >= nDebut && nCaractere <= nFin;
}

void CChampSaisie::DonneDonneesGlisser(CSourceDonnees* pclDonnees) {
  if (!pclDonnees) return;
  CChaine sTexte;
  GetTexteSelectionBrut(sTexte, false);
  AjouteTexteHGlobal(pclDonnees, sTexte.pszOuVide(), bFenetreAnsi(), nGetPageCode());
}

void CChampSaisie::RemplitDonneesGlisser(CSourceDonnees* pclDonnees, POINT /*point*/, DWORD& nEffets) {
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  // Nothing selected, nothing to drag; a password never leaves its edit in clear, as the system's edit refuses to
  // copy it.
  if (nDebut == nFin || m_bMotDePasse) {
    nEffets = DROPEFFECT_NONE;
    return;
  }
  DonneDonneesGlisser(pclDonnees);
}

bool CChampSaisie::bGlisseSelection(POINT point) {
  if (nGetModeGlisser() == ox::kDragDropNone || !bPointDansSelection(point)) return false;
  const ox::KeepAlive alive(*this);
  if (!bDemarreGlisser(point)) return false;
  // The selection stayed while the drop's target had the focus; an edit left by the drag collapses it now, as
  // leaving it does.
  if (alive.Continue() && hGetHwnd() && !bAFocus() && !bGardeSelectionSansFocus()) {
    int32_t nDebut = 0, nFin = 0;
    GetSelection(nDebut, nFin);
    SetSelection(nDebut, nDebut, true);
  }
  return true;
}

void CChampSaisie::FinDeplacementSource() { SupprimeSelectionDeplacee(); }

void CChampSaisie::SupprimeSelection() {
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  CChaine sTexte;
  GetTexteFenetre(sTexte, nOptionTexteSelection());
  std::wstring s = sTexte.pszOuVide();
  const auto n = static_cast<int32_t>(s.size());
  nDebut = std::clamp(nDebut, 0, n);
  nFin = std::clamp(nFin, nDebut, n);
  s.erase(static_cast<size_t>(nDebut), static_cast<size_t>(nFin - nDebut));
  SetTexteFenetre(s.c_str());
  SetPositionCurseur(nDebut);
}

void CChampSaisie::SupprimeSelectionDeplacee() {
  SupprimeSelection();
  OnModification(true, 0, nullptr, nullptr, -1);
}

int32_t CChampSaisie::nInsereTexte(const wchar_t* pszTexte, int32_t nPosition) {
  std::wstring sInsere = pszTexte ? pszTexte : L"";
  // A single line takes the first line of what is dropped.
  if (!m_bMultiligne) {
    if (const size_t nFinLigne = sInsere.find(L"\r\n"); nFinLigne != std::wstring::npos) sInsere.resize(nFinLigne);
  }
  // A rich text ends its paragraphs with one character.
  if (bEstRTF()) {
    for (size_t i = sInsere.find(L"\r\n"); i != std::wstring::npos; i = sInsere.find(L"\r\n", i))
      sInsere.erase(i + 1, 1);
  }
  CChaine sFenetre;
  GetTexteFenetre(sFenetre, nOptionTexteSelection());
  std::wstring s = sFenetre.pszOuVide();
  const auto nLongueur = static_cast<int32_t>(s.size());
  nPosition = std::clamp(nPosition, 0, nLongueur);
  auto nInsere = static_cast<int32_t>(sInsere.size());
  const int32_t nMax = nGetTailleSaisieMax();
  if (nMax > 0 && nLongueur + nInsere > nMax) {
    const int32_t nPlace = nMax - nLongueur;
    if (nPlace <= 0) return 0;
    // A single line keeps to its room; several lines take the whole text and count the room.
    if (!m_bMultiligne && sInsere.find(kEchappementBalise) == std::wstring::npos)
      sInsere.resize(static_cast<size_t>(nPlace));
    nInsere = nPlace;
  }
  s.insert(static_cast<size_t>(nPosition), sInsere);
  SetTexteFenetre(s.c_str());
  return nInsere;
}

bool CChampSaisie::bAccepteDepot() const {
  auto& saisie = const_cast<CChampSaisie&>(*this);
  const int32_t nMode = nGetModeCible();
  if (nMode == kDepotAucun) return false;
  // A rich edit takes no automatic drops: no table gives its column editors an answer of its own.
  if (saisie.bEstRTF() && nMode == kDepotAutomatique) return false;
  return true;
}

void CChampSaisie::SetModeDepot(int32_t nMode) {
  // A rich edit that keeps its own drop target gives up the rich window's one first.
  if (bEstRTF() && nMode == kDepotRichePropre && nGetModeCible() != kDepotRichePropre) {
    SetModeCible(kDepotAucun);
    if (const HWND hWnd = hGetHwnd()) RevokeDragDrop(hWnd);
  }
  SetModeCible(nMode);
}

bool CChampSaisie::bDeposeTexte(const wchar_t* pszTexte, POINT point, bool bDeplacement, CChampStandard* pclSource) {
  CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
  int32_t nPosition = pclVue ? pclVue->nGetCaractereDepuisPosition(point.x, point.y) : -1;
  if (nPosition < 0) nPosition = 0;
  const ox::KeepAlive alive(*this);
  if (bPeutPrendreFocus() && !bAFocus() && !bPrendFocus(kFocusDepot, hGetHwnd(), nullptr, nullptr)) return false;
  if (alive.ObjectGone() || !hGetHwnd()) return false;

  if (bDeplacement && pclSource == this) {
    int32_t nDebut = 0, nFin = 0;
    GetSelection(nDebut, nFin);
    if (nPosition >= nDebut && nPosition <= nFin) return false;
    const int32_t nLongueur = nFin - nDebut;
    SendMessageW(hGetHwnd(), WM_CUT, 0, 0);
    if (nPosition > nFin) nPosition -= nLongueur;
    SetPositionCurseur(nPosition);
    SendMessageW(hGetHwnd(), WM_PASTE, 0, 0);
    SetSelection(nPosition, nPosition + nLongueur, true);
    return true;
  }
  // A move from another control: the source lets go of what it gave (an edit its selection, a list its rows)
  // before the text arrives here.
  if (bDeplacement && pclSource) {
    const ox::KeepAlive source(*pclSource);
    pclSource->FinDeplacementSource();
    if (alive.ObjectGone() || !hGetHwnd()) return false;
  }
  if (!pszTexte) return false;
  const int32_t nInsere = nInsereTexte(pszTexte, nPosition);
  SetSelection(nPosition, nPosition + nInsere, true);
  OnModification(true, 0, nullptr, nullptr, -1);
  return true;
}

// ---- The control layer's automatic drop

DWORD CChampSaisie::nSurvolDepotAuto(IDataObject* pclDonnees, DWORD nTouches, POINT /*point*/) {
  if (!bAccepteDepot()) return DROPEFFECT_NONE;
  const CLIPFORMAT nFormat = bFenetreAnsi() ? CLIPFORMAT(CF_TEXT) : CLIPFORMAT(CF_UNICODETEXT);
  if (!pclDonnees || !bFormatDisponible(pclDonnees, nFormat)) return DROPEFFECT_NONE;
  return nAccepteGlisser(pclDonnees, nTouches);
}

bool CChampSaisie::bLitTexteDepose(IDataObject* pclDonnees, CChaine& sTexte) {
  const bool bAnsi = bFenetreAnsi();
  const ox::GlobalMemory hBloc(hGetDonneesFormat(pclDonnees, bAnsi ? CLIPFORMAT(CF_TEXT) : CLIPFORMAT(CF_UNICODETEXT)));
  if (!hBloc) return false;
  const SIZE_T nOctets = GlobalSize(hBloc.get());
  const ox::LockedGlobal<const char> pOctets(hBloc.get());
  if (!pOctets) return false;
  // The text ends at its terminator or at the end of the block, whichever comes first.
  if (!bAnsi) {
    const auto* psz = reinterpret_cast<const wchar_t*>(pOctets.get());
    sTexte.Affecte(std::wstring(psz, wcsnlen(psz, nOctets / sizeof(wchar_t))).c_str());
    return true;
  }
  const auto nLongueur = static_cast<int32_t>(strnlen(pOctets.get(), nOctets));
  const UINT nPage = nGetPageCode();
  const int32_t nUnites = MultiByteToWideChar(nPage, 0, pOctets.get(), nLongueur, nullptr, 0);
  std::wstring s(static_cast<size_t>(std::max(nUnites, 0)), L'\0');
  if (nUnites > 0) MultiByteToWideChar(nPage, 0, pOctets.get(), nLongueur, s.data(), nUnites);
  sTexte.Affecte(s.c_str());
  return true;
}

bool CChampSaisie::bDepotAuto(IDataObject* pclDonnees, DWORD nEffet, POINT point) {
  if (!bAccepteDepot()) return false;
  const bool bDeplacement = nEffet == DROPEFFECT_MOVE;
  CChampStandard* pclSource = bDeplacement ? pclSourceDepot(pclDonnees) : nullptr;
  CChaine sTexte;
  const bool bTexte = bLitTexteDepose(pclDonnees, sTexte);
  // Data without text is refused before a move takes anything away from its source.
  if (!bTexte && pclSource != this) return false;
  return bDeposeTexte(bTexte ? sTexte.pszOuVide() : nullptr, point, bDeplacement, pclSource);
}
