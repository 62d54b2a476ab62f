// The list box's own drag and drop of rows: dropped text becomes rows at the row under the mouse, the selected rows
// leave as lines of text, a move within the list or from another list of the program moves them, an insertion mark
// shows where they go, and the list scrolls by itself near its top and bottom edges.
#include <windows.h>

#include <ole2.h>

#include <ox220obj/vm_runtime.h>

#include <string>
#include <string_view>
#include <vector>

#include "bridge/context/application_context.h"
#include "controls/base/control_services.h"
#include "controls/base/keep_alive.h"
#include "controls/list/list/list.h"
#include "core/system/clock.h"
#include "core/system/owned_handle.h"
#include "draw/drag_drop/data_source.h"
#include "draw/drag_drop/drag_control.h"
#include "functions/drag_drop/drag_drop_data.h"

namespace {
// The copy text of a dragged row: its value as text.
constexpr uint32_t kCopyForDrag = 0x8;
// One automatic scroll step at most in this many milliseconds, for every list of the process.
constexpr uint64_t kDragScrollStep = 100;
bool gbTickDefilementPris = false;
uint64_t gnTickDefilement = 0;
// The row count's update after the dropped lines were added one by one.
constexpr uint32_t kCountDropped = ox::kAddRedraw;
// `Trie`: no redraw, the list's own sort option.
constexpr uint32_t kSortAgain = ox::kSortAscending;
constexpr int32_t kCurrentSortOption = -1;
// The caret mode of the first dropped row, as a click's.
constexpr uint32_t kCaretOfDrop = 0x112;

// The source of a move keeps the rows whose lines the target refused: its dragged text holds one line per selected
// row, in their order, and only the rows left selected leave. False when the lines can't be matched with the rows:
// then every row stays.
bool GardeLignesRefusees(CChampListe& source, const std::vector<int64_t>& vRefusees, int64_t nLignes) {
  if (vRefusees.empty()) return true;
  if (source.m_lstSelection.nNombre() != nLignes) return false;
  std::vector<int64_t> vGardees;
  for (const int64_t k : vRefusees)
    if (k >= 0 && k < nLignes) vGardees.push_back(source.nGetNiemeSelectionOrdonnee(k));
  for (const int64_t nLigne : vGardees) source.DeselectionneLigne(nLigne);
  return true;
}
}  // namespace

CLIPFORMAT CChampListe::nFormatTexteGlisser() const {
  // An application that runs with 8-bit strings drags 8-bit text, in the control's code page.
  IMachineVirtuelle* pclVM = ox::ContexteExecution(const_cast<CChampListe&>(*this));
  return pclVM && ox::bModeChaineOctets(pclVM->nGetModeChaine()) ? static_cast<CLIPFORMAT>(CF_TEXT)
                                                                 : static_cast<CLIPFORMAT>(CF_UNICODETEXT);
}

int64_t CChampListe::nNbSelectionneesAvant(int64_t nLigne) {
  int64_t n = 0;
  for (const int64_t nSelection : m_lstSelection)
    if (nSelection < nLigne) ++n;
  return n;
}

// ---- Drag over and leave

DWORD CChampListe::nSurvolDepotAuto(IDataObject* pclDonnees, DWORD nTouches, POINT point) {
  if (m_nModeContenu != ox::kListRowsInMemory) return DROPEFFECT_NONE;
  const DWORD nEffet = nAccepteGlisser(pclDonnees, nTouches);
  if (nEffet == DROPEFFECT_NONE) return nEffet;
  DefileDepot(point.y);
  int64_t nLigne = nGetLigneEnPoint(point.x, point.y);
  if (nLigne < 0) nLigne = nGetNbLignes();
  if (nLigne != m_nLigneMarqueDepot) {
    DessineMarqueDepot(m_nLigneMarqueDepot);
    DessineMarqueDepot(nLigne);
    m_nLigneMarqueDepot = nLigne;
  }
  return nEffet;
}

void CChampListe::DefileDepot(int32_t y) {
  if (m_nModeContenu != ox::kListRowsInMemory) return;
  const uint64_t nMaintenant = ox::Horloge().TickCount();
  if (!gbTickDefilementPris) {
    gbTickDefilementPris = true;
    gnTickDefilement = nMaintenant;
  } else if (nMaintenant - gnTickDefilement < kDragScrollStep) {
    return;
  }
  gnTickDefilement = nMaintenant;
  const int32_t nDemi = nHauteurLigneDefaut() / 2;
  RECT client{};
  if (hGetHwnd()) GetClientRect(hGetHwnd(), &client);
  if (m_nPremiereLigneVisible > 0 && y < nDemi) {
    // The redraw erases the mark, which the next move draws again.
    m_nLigneMarqueDepot = -1;
    InvalideTout(0, 0);
    DefileHaut(0);
  } else if (m_nPremiereLigneVisible + m_nNbLignesAffichees < nGetNbLignes() && y > client.bottom - nDemi) {
    m_nLigneMarqueDepot = -1;
    InvalideTout(0, 0);
    DefileBas(0);
  }
}

void CChampListe::DessineMarqueDepot(int64_t nLigne) {
  const HWND hWnd = hGetHwnd();
  if (nLigne < 0 || !hWnd) return;
  if (nLigne < m_nPremiereLigneVisible || nLigne > m_nPremiereLigneVisible + m_nNbLignesAffichees) return;
  RECT rect{};
  if (nLigne < nGetNbLignes()) {
    RectangleLigne(nLigne, rect);
  } else if (nLigne > 0) {
    // Under the last row: the line below it.
    RectangleLigne(nLigne - 1, rect);
    if (bEnGrille()) {
      OffsetRect(&rect, rect.right - rect.left, 0);
    } else {
      OffsetRect(&rect, 0, rect.bottom - rect.top);
    }
  } else {
    // An empty list: the top of its client area.
    GetClientRect(hWnd, &rect);
  }
  if (bEnGrille()) {
    rect.right = rect.left + 1;
  } else {
    rect.bottom = rect.top + 1;
  }
  if (rect.right <= rect.left) return;
  const ox::WindowDc dc(hWnd);
  if (dc) InvertRect(dc.get(), &rect);
}

void CChampListe::QuitteDepot() {
  DessineMarqueDepot(m_nLigneMarqueDepot);
  m_nLigneMarqueDepot = -1;
}

// ---- The drop

bool CChampListe::bLitTexteDepose(IDataObject* pclDonnees, CChaine& sTexte) {
  for (const CLIPFORMAT nFormat : {nFormatTexteGlisser(), static_cast<CLIPFORMAT>(CF_TEXT)}) {
    const ox::GlobalMemory hBloc(hGetDonneesFormat(pclDonnees, nFormat));
    if (!hBloc) continue;
    const SIZE_T nOctets = GlobalSize(hBloc.get());
    const ox::LockedGlobal<const char> pOctets(hBloc.get());
    if (!pOctets) continue;
    // The text ends at its terminator or at the end of the block, whichever comes first.
    if (nFormat == CF_UNICODETEXT) {
      const auto* psz = reinterpret_cast<const wchar_t*>(pOctets.get());
      const std::wstring_view s(psz, wcsnlen(psz, nOctets / sizeof(wchar_t)));
      sTexte.Affecte(std::wstring(s).c_str());
    } else {
      const int32_t nLongueur = static_cast<int32_t>(strnlen(pOctets.get(), nOctets));
      const UINT nPage = static_cast<UINT>(nGetPageCodeListe());
      const int32_t nUnites = MultiByteToWideChar(nPage, 0, pOctets.get(), nLongueur, nullptr, 0);
      std::wstring s(static_cast<size_t>(nUnites), L'\0');
      if (nUnites > 0) MultiByteToWideChar(nPage, 0, pOctets.get(), nLongueur, s.data(), nUnites);
      sTexte.Affecte(s.c_str());
    }
    return true;
  }
  return false;
}

bool CChampListe::bDepotAuto(IDataObject* pclDonnees, DWORD nEffet, POINT point) {
  int64_t nLigne = nGetLigneEnPoint(point.x, point.y);
  QuitteDepot();
  if (m_nModeContenu != ox::kListRowsInMemory) return false;
  CChampStandard* pclSource = nEffet == DROPEFFECT_MOVE ? pclSourceDepot(pclDonnees) : nullptr;
  const bool bDansLaListe = pclSource == this;
  CChaine sTexte;
  if (bDansLaListe && nLigne >= 0) {
    // The rows would land where they are.
    if (m_lstSelection.nNombre() > 0 && nLigne == nGetNiemeSelectionOrdonnee(0)) return false;
  }
  // A table gives the text of its rows as they are now.
  const bool bTexte = bDansLaListe && nGetType() == ox::nIdType(ox::ControlType::Table)
                          ? (GetTexteGlisser(sTexte), true)
                          : bLitTexteDepose(pclDonnees, sTexte);
  // Without text nothing is inserted, and a move takes nothing away either.
  if (!bTexte) return false;
  const ox::KeepAlive alive(*this);
  if (bDansLaListe) {
    // The rows go in first and the moved ones leave after, so that a failure loses none: the selection still names
    // the moved rows, which the insertion shifted.
    if (nLigne < 0 || nLigne > nGetNbLignes()) nLigne = nGetNbLignes();
    int64_t nPremiere = 0;
    m_vPlacesDeposees.clear();
    m_vLignesRefusees.clear();
    const int64_t n = nInsereTexteLignes(sTexte.pszOuVide(), nLigne, nPremiere);
    std::vector<int64_t> vPlaces = std::move(m_vPlacesDeposees);
    m_vPlacesDeposees.clear();
    const std::vector<int64_t> vRefusees = std::move(m_vLignesRefusees);
    m_vLignesRefusees.clear();
    // A table that a row's code let go is left alone, and with no row in, the moved rows stay where they were.
    if (!alive.Continue() || n <= 0) return false;
    // Rows numbered anew on the way can no longer be told apart: the moved ones stay too, and none is selected.
    if (nPremiere < 0) return true;
    // The originals of refused lines stay; when they can't be told, all of them do and the new rows are selected.
    if (!GardeLignesRefusees(*this, vRefusees, n + static_cast<int64_t>(vRefusees.size()))) {
      if (!vPlaces.empty())
        SelectionneLignesDeposees(vPlaces);
      else
        SelectionneLignesDeposees(nLigne, n);
      return true;
    }
    const int64_t nPartants = nNbSelectionneesAvant(nLigne);
    // Rows that went to places of their own move up by the moved rows that leave above them.
    for (int64_t& nPlace : vPlaces) nPlace -= nNbSelectionneesAvant(nPlace);
    FinDeplacementSource();
    if (!alive.Continue()) return false;
    if (!vPlaces.empty())
      SelectionneLignesDeposees(vPlaces);
    else
      SelectionneLignesDeposees(nLigne - nPartants, n);
    return true;
  }
  m_vLignesRefusees.clear();
  const int64_t n = InsereTexteDepose(nLigne, sTexte.pszOuVide());
  const std::vector<int64_t> vRefusees = std::move(m_vLignesRefusees);
  m_vLignesRefusees.clear();
  // The source gives up only the rows that went in.
  if (pclSource && n > 0 && alive.Continue()) {
    const ox::KeepAlive source(*pclSource);
    auto* pclListe = dynamic_cast<CChampListe*>(pclSource);
    const bool bRetire = pclListe
                             ? GardeLignesRefusees(*pclListe, vRefusees, n + static_cast<int64_t>(vRefusees.size()))
                             : vRefusees.empty();
    if (bRetire && source.Continue()) pclSource->FinDeplacementSource();
  }
  return alive.Continue();
}

void CChampListe::FinDeplacementSource() {
  SupprimeSelection(false);
  ApresDeplacementSource();
}

// ---- Dropped text to rows

int64_t CChampListe::InsereTexteDepose(int64_t nLigne, const wchar_t* pszTexte) {
  if (nLigne < 0 || nLigne > nGetNbLignes()) nLigne = nGetNbLignes();
  int64_t nPremiere = 0;
  m_vPlacesDeposees.clear();
  // A row's code may let the table go: then nothing is selected, not even the rows that went in before.
  const ox::KeepAlive alive(*this);
  const int64_t n = nInsereTexteLignes(pszTexte, nLigne, nPremiere);
  const std::vector<int64_t> vPlaces = std::move(m_vPlacesDeposees);
  m_vPlacesDeposees.clear();
  if (!alive.Continue()) return 0;
  if (n <= 0) return 0;
  if (nPremiere >= 0) {
    if (!vPlaces.empty())
      SelectionneLignesDeposees(vPlaces);
    else
      SelectionneLignesDeposees(nPremiere, n);
  }
  return n;
}

void CChampListe::SelectionneLignesDeposees(const std::vector<int64_t>& vPlaces) {
  if (vPlaces.empty()) return;
  SelectionneLigne(vPlaces[0]);
  SetLigneCurseur(vPlaces[0], kCaretOfDrop);
  if (bMultiSelectionPossible())
    for (size_t i = 1; i < vPlaces.size(); ++i) AjouteSelection(vPlaces[i]);
  if (m_bTrie) Trie(kSortAgain, kCurrentSortOption);
}

void CChampListe::SelectionneLignesDeposees(int64_t nPremiere, int64_t n) {
  if (n <= 0) return;
  SelectionneLigne(nPremiere);
  SetLigneCurseur(nPremiere, kCaretOfDrop);
  if (bMultiSelectionPossible())
    for (int64_t i = 1; i < n; ++i) AjouteSelection(nPremiere + i);
  if (m_bTrie) Trie(kSortAgain, kCurrentSortOption);
}

int64_t CChampListe::nInsereTexteLignes(const wchar_t* pszTexte, int64_t nLigne, int64_t& nPremiere) {
  nPremiere = nLigne;
  const int64_t nAncien = nGetNbLignes();
  std::wstring s = pszTexte ? pszTexte : L"";
  for (size_t i = s.find(L"\r\n"); i != std::wstring::npos; i = s.find(L"\r\n", i)) s.erase(i, 1);
  const bool bAjout = nLigne < 0 || nLigne >= nAncien;
  int64_t n = 0;
  size_t nDebut = 0;
  while (true) {
    const size_t nFin = s.find(L'\n', nDebut);
    const std::wstring sLigne = s.substr(nDebut, nFin == std::wstring::npos ? std::wstring::npos : nFin - nDebut);
    wchar_t* pszLigne = ox::pszNouveauTexteLigne(sLigne.c_str());
    if (bAjout) {
      nAjoute(pszLigne, ox::kAddCountOnly);
    } else {
      nInsere(pszLigne, nLigne + n, 0);
    }
    ++n;
    if (nFin == std::wstring::npos) break;
    nDebut = nFin + 1;
  }
  if (bAjout && nLigne < 0) nPremiere = nAncien;
  MetAJourNbLignes(kCountDropped, nAncien, 0, 0);
  InvalideTout(0, 0);
  return n;
}

// ---- The drag source

void CChampListe::GetTexteGlisser(CChaine& sTexte) { GetTexteSelection(sTexte, kCopyForDrag); }

void CChampListe::RemplitDonneesGlisser(CSourceDonnees* pclDonnees, POINT /*point*/, DWORD& nEffets) {
  CChaine sTexte;
  GetTexteGlisser(sTexte);
  if (!bDeplacementGlisserPermis()) nEffets = DROPEFFECT_COPY;
  if (m_lstSelection.nNombre() == 0 && nGetModeSource() != ox::kDragDropProgrammed) {
    nEffets = DROPEFFECT_NONE;
    return;
  }
  if (pclDonnees)
    AjouteTexteHGlobal(pclDonnees, sTexte.pszOuVide(), nFormatTexteGlisser() == CF_TEXT,
                       static_cast<UINT>(nGetPageCodeListe()));
}
