// Items leaving and entering a tree view as text: the selected branches written as item transfer records beside the
// rows' plain text, the column signature that a drop must match, the mark of where a drop goes (before an item, at
// the end of a branch, onto an item), and the items made again from records where they land.
#include <windows.h>

#include <ole2.h>
#include <wchar.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bridge/context/registered_formats.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table_column.h"
#include "controls/tree/tree_view/tree_view.h"
#include "core/system/owned_handle.h"
#include "draw/drag_drop/data_source.h"
#include "draw/drag_drop/drag_control.h"
#include "functions/drag_drop/drag_drop_data.h"

namespace {
constexpr wchar_t kTab = L'\t';
constexpr wchar_t kFinEnregistrement = L'\n';
constexpr size_t kLongueurSeparateur = 4;
// The control's drag-source setting under which a drag without text still goes.
constexpr int32_t kSourceSansTexte = ox::kDragDropProgrammed;
// The position words of the records put back: appended as last children; inserted before, homonyms allowed.
constexpr uint32_t kPositionColle = ox::kTreeAddLast;
constexpr uint32_t kPositionInsereAvant = ox::kTreeAddDuplicate | ox::kTreeInsertBefore;
// The row count's update after the items went in.
constexpr uint32_t kCompteAjoutees = ox::kAddRedraw;

// A text in global memory, UTF-16, ended at its terminator or at the end of its block.
bool bLitTexteFormat(IDataObject* pclDonnees, CLIPFORMAT nFormat, std::wstring& sTexte) {
  const ox::GlobalMemory hBloc(hGetDonneesFormat(pclDonnees, nFormat));
  if (!hBloc) return false;
  const SIZE_T nOctets = GlobalSize(hBloc.get());
  const ox::LockedGlobal<const wchar_t> pTexte(hBloc.get());
  if (!pTexte) return false;
  sTexte.assign(pTexte.get(), wcsnlen(pTexte.get(), nOctets / sizeof(wchar_t)));
  return true;
}

void RemplaceCrLf(std::wstring& s) {
  for (size_t i = s.find(L"\r\n"); i != std::wstring::npos; i = s.find(L"\r\n", i)) s.erase(i, 1);
}

std::vector<std::wstring> Decoupe(const std::wstring& s, std::wstring_view separateur) {
  std::vector<std::wstring> morceaux;
  size_t nDebut = 0;
  for (;;) {
    const size_t nFin = s.find(separateur, nDebut);
    morceaux.push_back(s.substr(nDebut, nFin == std::wstring::npos ? std::wstring::npos : nFin - nDebut));
    if (nFin == std::wstring::npos) break;
    nDebut = nFin + separateur.size();
  }
  return morceaux;
}
}  // namespace

uint16_t CChampArbre::nGetFormatPressePapier() { return gnFormatElementArbre; }

// ---- Writing items

bool CChampArbre::bEcritElement(const CNoeudTableHierarchique* pclNoeud, std::wstring& sTexte,
                                const std::wstring& sPrefixe) {
  if (!pclNoeud) return false;
  std::wstring sChemin = sGetCheminNoeud(pclNoeud, false);
  if (!sPrefixe.empty() && sChemin.compare(0, sPrefixe.size(), sPrefixe) == 0) sChemin.erase(0, sPrefixe.size());
  const auto texteVM = [](const CChaineVM& s) { return s.pszTexte() ? s.pszTexte() : L""; };
  sTexte.append(sChemin)
      .append(ox::kTreeTransferSeparator)
      .append(texteVM(pclNoeud->sValeurImage1))
      .append(ox::kTreeTransferSeparator)
      .append(texteVM(pclNoeud->sValeurImage2))
      .append(ox::kTreeTransferSeparator)
      .append(pclNoeud->sIdentifiant.pszOuVide());
  return true;
}

bool CChampArbre::bEcritBranche(int64_t nLigne, std::wstring& sTexte, const std::wstring& sPrefixe) {
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return false;
  // The branch's rows are the item and its descendants in pre-order: one pass over them.
  const int64_t nFin = nLigne + 1 + pclNoeud->nDescendants;
  for (int64_t r = nLigne; r < nFin; ++r) {
    const CNoeudTableHierarchique* p = pclGetNoeudLigne(r);
    if (!p) continue;
    m_lignesEcrites.insert(r);
    bEcritElement(p, sTexte, sPrefixe);
    sTexte += kFinEnregistrement;
  }
  return true;
}

void CChampArbre::GetTexteLigneCopie(int64_t nLigne, uint32_t nGenre, std::wstring& sTexte) {
  if (!(nGenre & ox::kTreeRowTextTransfer)) {
    const std::wstring sLibelle = sLibelleNoeud(pclGetNoeudLigne(nLigne));
    sTexte += sLibelle;
    return;
  }
  const int64_t nParent = nGetLigneParent(nLigne);
  // A row inside a branch already written is in it.
  if (nParent >= 0 && m_lignesEcrites.count(nParent)) {
    m_lignesEcrites.insert(nLigne);
    return;
  }
  std::wstring sPrefixe;
  if (nParent >= 0) sPrefixe = sGetCheminLigne(nParent, false) + kTab;
  bEcritBranche(nLigne, sTexte, sPrefixe);
}

std::wstring CChampArbre::sTexteSelection(uint32_t nGenre) {
  std::wstring sTexte;
  const int64_t nSelection = m_lstSelection.nNombre();
  for (int64_t i = 0; i < nSelection; ++i) {
    const int64_t nLigne = nGetNiemeSelectionOrdonnee(i);
    if (nLigne < 0) continue;
    if (!(nGenre & ox::kTreeRowTextTransfer) && !sTexte.empty()) sTexte += L"\r\n";
    GetTexteLigneCopie(nLigne, nGenre, sTexte);
  }
  return sTexte;
}

std::wstring CChampArbre::sSignatureColonnes() {
  std::wstring s;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    const CColonne* pclColonne = pclGetColonne(c);
    if (c > 0) s += L"\r\n";
    const int32_t nFormat = 0;  // the input format of an edit column of input type 0; the tree's column has none
    s += std::to_wstring(pclColonne->nGetTypeCellule()) + L";" + (pclColonne->bEstAffichee() ? L"1" : L"0") + L";" +
         std::to_wstring(nFormat);
  }
  return s;
}

void CChampArbre::RemplitDonneesGlisser(CSourceDonnees* pclDonnees, POINT /*point*/, DWORD& nEffets) {
  m_lignesEcrites.clear();
  const std::wstring sTexte = sTexteSelection(ox::kTreeRowTextPlain);
  const std::wstring sElements = sTexteSelection(ox::kTreeRowTextTransfer);
  if (sTexte.empty()) {
    if (nGetModeSource() != kSourceSansTexte) nEffets = DROPEFFECT_NONE;
    return;
  }
  if (!pclDonnees) return;
  AjouteTexteHGlobal(pclDonnees, sTexte.c_str(), !bUnicodeAutorise(), static_cast<UINT>(nGetPageCodeListe()));
  HGLOBAL hBloc = nullptr;
  if (gnFormatElementArbre && bCreeHGlobal(&hBloc, sElements.c_str(), (sElements.size() + 1) * sizeof(wchar_t)))
    pclAjouteFormatHGlobal(pclDonnees, gnFormatElementArbre, hBloc);
  // The columns' signature lets only a control of the same columns take the rows.
  const CLIPFORMAT nFormatTables = ox::ReglagesGlisserDeposer().nFormatTables;
  const std::wstring sSignature = sSignatureColonnes();
  HGLOBAL hSignature = nullptr;
  if (nFormatTables && bCreeHGlobal(&hSignature, sSignature.c_str(), (sSignature.size() + 1) * sizeof(wchar_t)))
    pclAjouteFormatHGlobal(pclDonnees, nFormatTables, hSignature);
}

// ---- Drag over

void CChampArbre::InverseLigne(int64_t nLigne) {
  const HWND hWnd = hGetHwnd();
  if (nLigne < 0 || !hWnd) return;
  if (nLigne < m_nPremiereLigneVisible || nLigne >= m_nPremiereLigneVisible + m_nNbLignesAffichees) return;
  RECT rect{};
  RectangleLigne(nLigne, rect);
  const ox::WindowDc dc(hWnd);
  if (dc) InvertRect(dc.get(), &rect);
}

void CChampArbre::MarqueDepot(int64_t nLigne, int32_t nMarque) {
  // A row inverted is inverted back by the same call; an insertion line is the painter's, drawn or erased by the
  // repaint of its place from the row and mark stored when it runs.
  if (nMarque == ox::kTreeDropOnto) {
    InverseLigne(nLigne);
    return;
  }
  RECT rect{};
  if (bRectangleLigneDepot(nLigne, rect)) RedrawWindow(hGetHwnd(), &rect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

bool CChampArbre::bRectangleLigneDepot(int64_t nLigne, RECT& rect) {
  const HWND hWnd = hGetHwnd();
  if (nLigne < 0 || !hWnd) return false;
  if (nLigne < m_nPremiereLigneVisible || nLigne > m_nPremiereLigneVisible + m_nNbLignesAffichees) return false;
  if (nLigne < nGetNbLignes()) {
    RectangleLigne(nLigne, rect);
  } else if (nLigne > 0) {
    // Below the last row: the line under it.
    RectangleLigne(nLigne - 1, rect);
    OffsetRect(&rect, 0, rect.bottom - rect.top);
  } else {
    // An empty tree: the top of its client area.
    GetClientRect(hWnd, &rect);
  }
  rect.bottom = rect.top + 1;
  return rect.right > rect.left;
}

bool CChampArbre::bGetLigneDepotDessinee(RECT& rect) {
  if (m_nLigneDepot < 0 || m_nMarqueDepot == ox::kTreeDropOnto) return false;
  return bRectangleLigneDepot(m_nLigneDepot, rect);
}

DWORD CChampArbre::nSurvolDepotAuto(IDataObject* pclDonnees, DWORD nTouches, POINT point) {
  // A tree fed from a data source takes no drop.
  if (nGetModeContenu() != ox::kListRowsInMemory) return DROPEFFECT_NONE;
  const CLIPFORMAT nFormatTables = ox::ReglagesGlisserDeposer().nFormatTables;
  if (nFormatTables && bFormatDisponible(pclDonnees, nFormatTables)) {
    std::wstring sSignature;
    if (!bLitTexteFormat(pclDonnees, nFormatTables, sSignature)) return DROPEFFECT_NONE;
    const std::vector<std::wstring> lignes = Decoupe(sSignature, L"\r\n");
    const std::vector<std::wstring> propres = Decoupe(sSignatureColonnes(), L"\r\n");
    if (lignes.size() != propres.size() || lignes != propres) return DROPEFFECT_NONE;
  }
  const DWORD nEffet = nEffetDepot(pclDonnees, nTouches);
  if (nEffet == DROPEFFECT_NONE) return nEffet;
  const int64_t nPremiere = m_nPremiereLigneVisible;
  DefileDepot(point.y);
  // The scroll repaints every row: an inverted row is gone with it, while the painter draws the insertion line
  // again at its row's new place.
  if (m_nPremiereLigneVisible != nPremiere && m_nMarqueDepot == ox::kTreeDropOnto) m_nLigneDepot = -1;
  int64_t nLigne = nGetLigneEnPoint(point.x, point.y);
  if (nLigne < 0) nLigne = nGetNbLignes();
  int32_t nMarque = ox::kTreeDropBefore;
  if (nLigne > 0) {
    const CNoeudTableHierarchique* pclAuDessus = pclGetNoeudLigne(nLigne - 1);
    if (pclAuDessus && pclAuDessus->pclParent && pclAuDessus->pclParent->pclDernierFils == pclAuDessus)
      nMarque = ox::kTreeDropBeforeAfterLast;
  }
  if (nLigne < nGetNbLignes()) {
    const int32_t nZone = nTestePoint(point.x, point.y);
    if (nZone == ox::kTreeZoneEditor || nZone == ox::kTreeZoneText) nMarque = ox::kTreeDropOnto;
  }
  if (nLigne != m_nLigneDepot || nMarque != m_nMarqueDepot) {
    // The new row and mark are stored first: the old line's place is then repainted without it.
    const int64_t nAncienne = std::exchange(m_nLigneDepot, nLigne);
    const int32_t nAncienneMarque = std::exchange(m_nMarqueDepot, nMarque);
    if (nAncienne >= 0) MarqueDepot(nAncienne, nAncienneMarque);
    MarqueDepot(nLigne, nMarque);
  }
  return nEffet;
}

void CChampArbre::QuitteDepot() {
  const int64_t nAncienne = std::exchange(m_nLigneDepot, -1);
  if (nAncienne >= 0) MarqueDepot(nAncienne, m_nMarqueDepot);
}

// ---- The drop

bool CChampArbre::bDepotAuto(IDataObject* pclDonnees, DWORD nEffet, POINT point) {
  int64_t nCible = nGetLigneEnPoint(point.x, point.y);
  if (nCible < 0) nCible = nGetNbLignes();
  QuitteDepot();
  if (nGetModeContenu() != ox::kListRowsInMemory) return false;
  CChampStandard* pclSource = pclSourceDepot(pclDonnees);
  // Image names are loaded only from a drag of this process: a text from elsewhere could name any file.
  const bool bImagesSures = pclSource != nullptr;
  std::wstring sTexte;
  if (!bLitTexteFormat(pclDonnees, gnFormatElementArbre, sTexte)) return false;
  const bool bDeplacement = nEffet == DROPEFFECT_MOVE && pclSource;
  if (bDeplacement && pclSource == this) {
    // A branch does not move into itself: neither onto, nor before, nor at the end of one of its own rows. The move
    // deletes the selected branches afterwards, and the copies with them.
    const bool bFinDeBranche = bDepotEnFinDeBranche(nCible);
    const int64_t nParentFin = bFinDeBranche ? nGetLigneParent(nCible - 1) : int64_t{-1};
    for (int64_t i = 0; i < m_lstSelection.nNombre(); ++i) {
      const int64_t nLigne = nGetNiemeSelectionOrdonnee(i);
      const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
      const int64_t nDerniere = nLigne + (pclNoeud ? pclNoeud->nDescendants : 0);
      const auto dansBranche = [&](int64_t r) { return r >= nLigne && r <= nDerniere; };
      if (bFinDeBranche && dansBranche(nParentFin)) return false;
      // At the end of a branch the rows go under the row above's parent, outside the one dropped on.
      if (!bFinDeBranche && nCible == nLigne) return false;
      if (dansBranche(nCible) && (m_nMarqueDepot == ox::kTreeDropOnto || nCible > nLigne)) return false;
    }
  }
  const ox::KeepAlive alive(*this);
  int64_t nPremiere = -1;
  const int64_t n = nColleElements(sTexte.c_str(), nCible, &nPremiere, bImagesSures);
  if (!alive.Continue() || n <= 0) return false;
  if (bDeplacement) {
    const ox::KeepAlive source(*pclSource);
    pclSource->FinDeplacementSource();
    if (!alive.Continue()) return false;
  }
  if (const CNoeudTableHierarchique* pclPremiere = pclGetNoeudLigne(nPremiere)) {
    const int64_t nLigne = nLigneNoeud(pclPremiere);
    SelectionneLigne(nLigne);
    SetLigneCurseur(nLigne, 0);
  }
  return alive.Continue();
}

bool CChampArbre::bDepotEnFinDeBranche(int64_t nCible) {
  if (nCible <= 0 || nCible >= nGetNbLignes() || m_nMarqueDepot != ox::kTreeDropBeforeAfterLast) return false;
  // The target is a top-level row (no parent row) and the row above it has a parent.
  return nGetLigneParent(nCible) < 0 && nGetLigneParent(nCible - 1) >= 0;
}

int64_t CChampArbre::nColleElements(const wchar_t* pszTexte, int64_t nCible, int64_t* pnPremiere, bool bImagesSures) {
  if (pnPremiere) *pnPremiere = nCible;
  if (!pszTexte || !*pszTexte) return 0;
  const int64_t nAvant = nGetNbLignes();
  std::wstring sTexte = pszTexte;
  RemplaceCrLf(sTexte);
  const auto parentDe = [&](int64_t r) {
    const int64_t p = nGetLigneParent(r);
    return p < 0 ? int64_t{-1} : p;
  };
  int64_t nParent = nCible < nAvant ? parentDe(nCible) : -1;
  // At the end of a branch: the records go under the branch that the row above closes.
  const bool bCasParticulier = bDepotEnFinDeBranche(nCible);
  if (bCasParticulier) nParent = parentDe(nCible - 1);
  std::wstring sPrefixe = nParent >= 0 ? sGetCheminLigne(nParent, false) + kTab : std::wstring();
  const CNoeudTableHierarchique* pclCible = nCible < nAvant ? pclGetNoeudLigne(nCible) : nullptr;
  int64_t nCompte = 0;
  int64_t nPremiere = -1;
  bool bPremier = true;
  for (const std::wstring& sEnregistrement : Decoupe(sTexte, L"\n")) {
    if (sEnregistrement.empty()) continue;
    std::wstring sReference;
    bool bReference = false;
    if (!bCasParticulier && (bPremier || m_nMarqueDepot == ox::kTreeDropOnto)) {
      if (m_nMarqueDepot == ox::kTreeDropBeforeAfterLast) {
        const int64_t nParentCible = pclCible ? parentDe(nLigneNoeud(pclCible)) : -1;
        sPrefixe = nParentCible >= 0 ? sGetCheminLigne(nParentCible, false) + kTab : std::wstring();
      }
      // The target is found again from its node: the records before may have moved it.
      if (pclCible) sReference = sGetCheminNoeud(pclCible, true);
      bReference = true;
    }
    bPremier = false;
    int64_t nLigne = -1;
    if (bCreeElementTexte(sEnregistrement, sPrefixe, bReference ? &sReference : nullptr, bImagesSures, nLigne)) {
      ++nCompte;
      if (nPremiere < 0) nPremiere = nLigne;
    }
  }
  if (pnPremiere && nPremiere >= 0) *pnPremiere = nPremiere;
  MetAJourNbLignes(kCompteAjoutees, nAvant, 0, 0);
  if (hGetHwnd()) Rafraichit();
  return nCompte;
}

bool CChampArbre::bCreeElementTexte(const std::wstring& sEnregistrement, const std::wstring& sPrefixe,
                                    const std::wstring* pReference, bool bImagesSures, int64_t& nLigne) {
  nLigne = -1;
  std::vector<std::wstring> champs =
      Decoupe(sEnregistrement, std::wstring_view(ox::kTreeTransferSeparator, kLongueurSeparateur));
  champs.resize(std::max<size_t>(champs.size(), 4));
  const std::wstring& sChemin = champs[0];
  if (sChemin.empty()) return false;
  // An image field names the image to load, empty for the default one; from another process only the defaults.
  ArgumentImage image1{bImagesSures ? champs[1].c_str() : L"", nullptr};
  ArgumentImage image2{bImagesSures ? champs[2].c_str() : L"", nullptr};
  const wchar_t* pszIdentifiant = champs[3].c_str();
  if (!pReference || pReference->empty()) {
    const std::wstring sComplet = sPrefixe + sChemin;
    return bAjouteElement(sComplet.c_str(), &image1, &image2, pszIdentifiant, kPositionColle, nullptr, &nLigne) != 0;
  }
  if (m_nMarqueDepot != ox::kTreeDropOnto)
    return bInsereElement(pReference->c_str(), sChemin.c_str(), &image1, &image2, pszIdentifiant, kPositionInsereAvant,
                          nullptr, &nLigne) != 0;
  const std::wstring sComplet = *pReference + kTab + sChemin;
  return bAjouteElement(sComplet.c_str(), &image1, &image2, pszIdentifiant, kPositionColle, nullptr, &nLigne) != 0;
}
