// A table as plain text: cells separated by tabs and rows by CR LF, for the clipboard copies and the functions that
// return a table's content. A row's text holds all its columns, a table shown transposed gives one line per column,
// and a selection of cells gives the selected cells only. Each cell's text follows a word of options.
#include <windows.h>

#include <wchar.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/values/value_readers.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/strings/wide_string.h"
#include "draw/markup/markup_drawing.h"
#include "draw/markup/markup_reading.h"

namespace {
constexpr wchar_t kFinLigne[] = L"\r\n";
constexpr wchar_t kTabulation = L'\t';

// The escaped forms of option `ox::kTableTextEscaped`.
void Echappe(std::wstring& s) {
  std::wstring r;
  r.reserve(s.size());
  for (wchar_t c : s) {
    switch (c) {
      case L'\\':
        r += L"\\\\";
        break;
      case L'\t':
        r += L"\\t";
        break;
      case L'\n':
        r += L"\\n";
        break;
      default:
        r += c;
    }
  }
  s.swap(r);
}

void Joint(std::wstring& s, const CChaine& sPartie, const wchar_t* pszSeparateur, bool bPremiere) {
  if (!bPremiere) s += pszSeparateur;
  s += sPartie.pszOuVide();
}
}  // namespace

std::vector<int32_t> CChampTable::tabColonnesTexte(uint32_t nOptions) {
  std::vector<int32_t> colonnes;
  for (int32_t i = 0; i < m_nNbColonnes; ++i) {
    const int32_t c = (nOptions & ox::kTableTextEscaped) ? i : nGetColonneAffichee(i);
    if (!bIndiceColonneValide(c)) continue;
    if ((nOptions & ox::kTableTextShown) && !m_tabColonnes[c]->bEstAffichee()) continue;
    colonnes.push_back(c);
  }
  return colonnes;
}

const CCelluleTable* CChampTable::pclGetCelluleTexte(int32_t nColonne, int64_t nLigne) {
  const CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 1);
  // A bound table holds the records of the rows around those shown: another row's record is read from the source.
  if (!pclCellule && m_nModeContenu == ox::kListRowsBound && nLigne >= 0 && CacheLignes(nLigne))
    pclCellule = pclGetCellule(nColonne, nLigne, 1);
  return pclCellule;
}

void CChampTable::sGetTexteCellule(int64_t nLigne, int32_t nColonne, CChaine& sTexte, uint32_t nOptions) {
  sTexte.Vide();
  if (!bIndiceColonneValide(nColonne)) return;
  // TODO(sheet): a pivot table gives the pivot's column of the cell, with the pivot table.
  CColonne& colonne = *m_tabColonnes[nColonne];
  const CCelluleTable* pclCellule = pclGetCelluleTexte(nColonne, nLigne);
  if (!pclCellule) return;
  CChaine sCellule;
  if (nOptions & ox::kTableTextShown) {
    // A masked entry copies as nothing; the table's own columns have no sub-elements to add.
    if (!colonne.bMotDePasse()) colonne.ValeurEnTexte(nLigne, pclCellule->valeur, sCellule);
  } else {
    CValeur porteur;
    const wchar_t* psz = pszValeurEnChaine(pclCellule->valeur, porteur);
    sCellule.Affecte(psz ? psz : L"");
  }
  // A rich text column's cell holding RTF reads as the text that the user sees, without its codes.
  if ((nOptions & ox::kTableTextRichToPlain) && colonne.bEstSaisieRTF()) bTexteBrutDeRTF(sCellule);
  // A marked-up text reads as the text that it shows, without its codes.
  if ((nOptions & ox::kTableTextMultilingual) && wcschr(sCellule.pszOuVide(), ox::kEchappement)) {
    CChaine sSimple;
    ExtraitTexteBalise(sCellule.pszOuVide(), sSimple, hGetFenetreParente(), ox::kExtraitSansSeparateurs);
    sCellule.Affecte(sSimple.pszOuVide());
  }
  // TODO(draw): with option 0x04 a multilingual text gives the current language's, once the drawing services
  // resolve the languages of a text.
  std::wstring s = sCellule.pszOuVide();
  if (nOptions & ox::kTableTextEscaped) Echappe(s);
  if ((nOptions & ox::kTableTextTrimSpaces) && gpclContexteApplication &&
      gpclContexteApplication->bEstSupprimeEspacesFin())
    s.erase(std::min(s.size(), s.find_last_not_of(L' ') + 1));
  sTexte.Affecte(s.c_str());
}

void CChampTable::sGetTexteLigne(int64_t nLigne, CChaine& sTexte, uint32_t nOptions) {
  std::wstring s;
  CChaine sCellule;
  bool bPremiere = true;
  for (int32_t c : tabColonnesTexte(nOptions)) {
    sGetTexteCellule(nLigne, c, sCellule, nOptions);
    if (!bPremiere) s += kTabulation;
    s += sCellule.pszOuVide();
    bPremiere = false;
  }
  sTexte.Affecte(s.c_str());
}

void CChampTable::sGetTexteToutesLignes(CChaine& sTexte, uint32_t nOptions) {
  if (m_bTransposee && nGetTypeChamp() != ox::nIdType(ox::ControlType::Looper)) {
    sGetTexteToutesLignesTransposees(sTexte, nOptions);
    return;
  }
  std::wstring s;
  CChaine sLigne;
  const int64_t n = nGetNbLignes();
  for (int64_t r = 0; r < n; ++r) {
    sGetTexteLigne(r, sLigne, nOptions);
    Joint(s, sLigne, kFinLigne, r == 0);
  }
  sTexte.Affecte(s.c_str());
}

void CChampTable::sGetTexteToutesLignesTransposees(CChaine& sTexte, uint32_t nOptions) {
  std::vector<int64_t> lignes(static_cast<size_t>(std::max<int64_t>(nGetNbLignes(), 0)));
  for (size_t r = 0; r < lignes.size(); ++r) lignes[r] = static_cast<int64_t>(r);
  sGetTexteTranspose(lignes, sTexte, nOptions);
}

void CChampTable::sGetTexteTranspose(const std::vector<int64_t>& lignes, CChaine& sTexte, uint32_t nOptions) {
  std::wstring s;
  CChaine sCellule;
  bool bPremiereLigne = true;
  for (int32_t c : tabColonnesTexte(nOptions)) {
    std::wstring sColonne;
    for (size_t i = 0; i < lignes.size(); ++i) {
      sGetTexteCellule(lignes[i], c, sCellule, nOptions);
      Joint(sColonne, sCellule, L"\t", i == 0);
    }
    if (!bPremiereLigne) s += kFinLigne;
    s += sColonne;
    bPremiereLigne = false;
  }
  sTexte.Affecte(s.c_str());
}

void CChampTable::sGetTexteLignesSelectionnees(CChaine& sTexte, uint32_t nOptions) {
  if (m_bTransposee && !(nOptions & ox::kTableTextEscaped) && nGetTypeChamp() != ox::nIdType(ox::ControlType::Looper)) {
    sGetTexteLignesSelectionneesTransposees(sTexte, nOptions);
    return;
  }
  if (m_tabCellulesSelectionnees.nNombre() > 0) {
    sGetTexteCellulesSelectionnees(sTexte, nOptions);
    return;
  }
  std::wstring s;
  CChaine sLigne;
  const int64_t n = m_lstSelection.nNombre();
  for (int64_t i = 0; i < n; ++i) {
    sGetTexteLigne(nGetLigneSelectionnee(i), sLigne, nOptions);
    Joint(s, sLigne, kFinLigne, i == 0);
  }
  sTexte.Affecte(s.c_str());
}

void CChampTable::sGetTexteLignesSelectionneesTransposees(CChaine& sTexte, uint32_t nOptions) {
  std::vector<int64_t> lignes;
  const int64_t n = m_lstSelection.nNombre();
  for (int64_t i = 0; i < n; ++i) lignes.push_back(nGetLigneSelectionnee(i));
  sGetTexteTranspose(lignes, sTexte, nOptions);
}

void CChampTable::sGetTexteCellulesSelectionnees(CChaine& sTexte, uint32_t nOptions) {
  std::wstring s;
  CChaine sCellule;
  int64_t nLignePrecedente = -1;
  for (const ox::CelluleSelectionnee& cellule : m_tabCellulesSelectionnees) {
    sGetTexteCellule(cellule.nLigne, cellule.nColonne, sCellule, nOptions);
    // The separator goes only between texts: a first cell with an empty text adds none.
    if (!s.empty()) s += cellule.nLigne == nLignePrecedente ? L"\t" : kFinLigne;
    s += sCellule.pszOuVide();
    nLignePrecedente = cellule.nLigne;
  }
  sTexte.Affecte(s.c_str());
}

void CChampTable::sGetTexteColonne(int32_t nColonne, CChaine& sTexte) {
  // Shown transposed, a memory table's column is a line of the screen: its rows marked for a later fill are filled
  // first.
  if (m_bTransposee && m_nModeContenu == ox::kListRowsInMemory) bCompleteLignesMarquees(0);
  std::wstring s;
  CChaine sCellule;
  const int64_t n = nGetNbLignes();
  for (int64_t r = 0; r < n; ++r) {
    sGetTexteCellule(r, nColonne, sCellule, ox::kTableTextCopy);
    Joint(s, sCellule, kFinLigne, r == 0);
  }
  sTexte.Affecte(s.c_str());
}

// ---- The list's copies

void CChampTable::CopieSelection() {
  CChaine sTexte;
  sGetTexteLignesSelectionnees(sTexte, ox::kTableTextCopy);
  CopieTextePressePapier(sTexte.pszOuVide());
}

void CChampTable::CopieTout() {
  if (nGetNbLignes() == 0) return;
  CChaine sTexte;
  sGetTexteToutesLignes(sTexte, ox::kTableTextCopy);
  CopieTextePressePapier(sTexte.pszOuVide());
}
