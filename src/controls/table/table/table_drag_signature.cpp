// Rows dragged out of a table land only on a table whose columns are laid out the same way: every drag that a table
// starts carries its column signature, one line "type;visible;rich text" per column in creation order, and a table
// accepts a drop only when the signature it carries is its own. Two commands copy a row of the selected cells and a
// whole column to the clipboard. Rows that a drag moved out leave as the selection does.
#include <windows.h>

#include <ole2.h>

#include <string>
#include <utility>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/system/owned_handle.h"
#include "draw/drag_drop/data_source.h"
#include "functions/drag_drop/drag_drop_data.h"

namespace {
constexpr wchar_t kFinLigne[] = L"\r\n";
}  // namespace

CChaine CChampTable::sGetSignatureColonnes() {
  std::wstring s;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne& colonne = *m_tabColonnes[c];
    if (c > 0) s += kFinLigne;
    s += std::to_wstring(colonne.nGetType()) + L";" + (colonne.bEstAffichee() ? L"1" : L"0") + L";" +
         (colonne.bEstSaisieRTF() ? L"1" : L"0");
  }
  return CChaine(s.c_str());
}

void CChampTable::AjouteSignatureColonnes(CSourceDonnees* pclDonnees) {
  const CLIPFORMAT nFormat = ox::ReglagesGlisserDeposer().nFormatTables;
  if (!pclDonnees || !nFormat) return;
  const CChaine sSignature = sGetSignatureColonnes();
  HGLOBAL hBloc = nullptr;
  // A drag without the table format reaches no table: a failed allocation leaves it so.
  if (!bCreeHGlobal(&hBloc, sSignature.pszOuVide(),
                    (static_cast<size_t>(sSignature.nLongueur()) + 1) * sizeof(wchar_t)))
    return;
  pclAjouteFormatHGlobal(pclDonnees, nFormat, hBloc);
}

void CChampTable::RemplitDonneesGlisser(CSourceDonnees* pclDonnees, POINT point, DWORD& nEffets) {
  CChampListe::RemplitDonneesGlisser(pclDonnees, point, nEffets);
  if (pclDonnees && nEffets != DROPEFFECT_NONE) AjouteSignatureColonnes(pclDonnees);
}

bool CChampTable::bSignatureAcceptee(IDataObject* pclDonnees) {
  // Rows that come from a data binding or a variable take no table's rows.
  if (nGetModeContenu() != ox::kListRowsInMemory) return false;
  const CLIPFORMAT nFormat = ox::ReglagesGlisserDeposer().nFormatTables;
  if (!nFormat) return false;
  const ox::GlobalMemory hBloc(hGetDonneesFormat(pclDonnees, nFormat));
  if (!hBloc) return false;
  std::wstring sTexte;
  {
    const SIZE_T nOctets = GlobalSize(hBloc.get());
    const ox::LockedGlobal<const wchar_t> pTexte(hBloc.get());
    if (!pTexte) return false;
    // The text ends at its terminator or at the end of the block, whichever comes first: a block from another
    // program need not hold a terminator.
    sTexte.assign(pTexte.get(), wcsnlen(pTexte.get(), nOctets / sizeof(wchar_t)));
  }
  // Line by line the dragged signature must be this table's, with as many lines as the table has columns: the two
  // texts are the same.
  const CChaine sSignature = sGetSignatureColonnes();
  return m_nNbColonnes > 0 && sTexte == sSignature.pszOuVide();
}

DWORD CChampTable::nSurvolDepotAuto(IDataObject* pclDonnees, DWORD nTouches, POINT point) {
  if (!bSignatureAcceptee(pclDonnees)) return DROPEFFECT_NONE;
  return CChampListe::nSurvolDepotAuto(pclDonnees, nTouches, point);
}

bool CChampTable::bDepotAuto(IDataObject* pclDonnees, DWORD nEffet, POINT point) {
  if (!bSignatureAcceptee(pclDonnees)) {
    QuitteDepot();
    return false;
  }
  return CChampListe::bDepotAuto(pclDonnees, nEffet, point);
}

void CChampTable::GetTexteGlisser(CChaine& sTexte) {
  std::wstring s;
  bool bPremiere = true;
  for (int64_t i = 0; i < m_lstSelection.nNombre(); ++i) {
    const int64_t nLigne = nGetNiemeSelectionOrdonnee(i);
    // The input row holds no row of the table yet.
    if (bEstLigneSaisie(nLigne)) continue;
    CValeur valeur, porteur;
    GetValeurLigne(nLigne, valeur, 0);
    const wchar_t* psz = valeur.nCode() != 0 ? pszValeurEnChaine(valeur, porteur) : nullptr;
    if (!std::exchange(bPremiere, false)) s += L"\r\n";
    s += psz ? psz : L"";
  }
  sTexte.Affecte(s.c_str());
}

int64_t CChampTable::nInsereTexteLignes(const wchar_t* pszTexte, int64_t nLigne, int64_t& nPremiere) {
  const int64_t nAncien = nGetNbLignes();
  const bool bAjout = nLigne < 0 || nLigne >= nAncien;
  nPremiere = bAjout ? nAncien : nLigne;
  // Lines that another program ends with LF alone end as the table's own, with CR LF.
  std::wstring sTexte;
  for (const wchar_t* psz = pszTexte ? pszTexte : L""; *psz; ++psz) {
    if (*psz == L'\r' && psz[1] == L'\n') continue;
    if (*psz == L'\n') sTexte += L'\r';
    sTexte += *psz;
  }
  // A table kept sorted puts the rows at their sorted places: the first one's is the one the drop names, and the
  // selection names each row where it went.
  int64_t nPlace = -1;
  std::vector<int64_t> vPlaces;
  const ox::KeepAlive alive(*this);
  const int64_t n = nAjouteLignesTexte(sTexte.c_str(), bAjout ? -1 : nLigne, &nPlace, &vPlaces, &m_vLignesRefusees);
  if (n <= 0 || !alive.Continue()) return n;
  // A filtered table that a row failing its filter made show its rows again (the condition on the column whose menu
  // was opened goes) numbers them anew: the places found on the way name other rows.
  if (nGetNbLignes() != nAncien + n) {
    nPremiere = -1;
    return n;
  }
  if (nPlace != -1) nPremiere = nPlace;
  CTableau<ox::CleTriTable> cles(4);
  if (bGetTriConserve(cles)) m_vPlacesDeposees = std::move(vPlaces);
  return n;
}

void CChampTable::FinDeplacementSource() {
  const ox::KeepAlive alive(*this);
  CChampTable::SupprimeSelection();
  if (alive.Continue()) ApresDeplacementSource();
}

// ---- Copies of a row and of a column

void CChampTable::CopieLigneSelection() {
  if (m_tabCellulesSelectionnees.nNombre() == 0) return;
  CChaine sTexte;
  sGetTexteLigne(m_tabCellulesSelectionnees[0].nLigne, sTexte, ox::kTableTextShown);
  CopieTextePressePapier(sTexte.pszOuVide());
}

void CChampTable::CopieColonne() {
  const int32_t nColonne = m_tabEtatMenuXev[0];
  if (nColonne == -1) return;
  CChaine sTexte;
  sGetTexteColonne(nColonne, sTexte);
  CopieTextePressePapier(sTexte.pszOuVide());
}
