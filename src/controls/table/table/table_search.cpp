// Searching a table's rows by the value of one column: the search entry and its options, the linear scan of the
// memory rows, the binary search of a sorted column, the index of one column's texts for repeated exact searches
// from the first row, the key-list comparison of a sorted range, and the incremental text search of a combo box.
//
// The index answers exact searches only (the mode that compares whole texts ignoring case): its keys are the cell
// texts folded to one case, so a prefix or a nearest search never finds an exact key where the scan would find a
// row that begins with the text.
#include <windows.h>

#include <stdint.h>

#include <wchar.h>

#include <memory>
#include <string>

#include "bridge/foundation/column_value_index.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/vm_calc_binding.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_text_fold.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/strings/text_compare.h"
#include "core/strings/wide_string.h"
#include "draw/markup/markup_drawing.h"
#include "draw/markup/markup_reading.h"
#include "draw/text/text_style.h"

namespace ox {
// The search index of one column: the values of its cells, each to the first row that holds it, compared as texts
// without case. The table answers the index's questions about its rows and cells.
struct IndexRechercheTable final : SourceValeursColonne {
  IndexRechercheTable(CChampTable& table, int32_t nColonne)
      : table(table), nColonne(nColonne), valeurs(*this, nColonne, kModeTextes) {}
  int64_t nGetNbLignes() override { return table.nGetNbLignes(); }
  const CValeur* pclGetValeurCellule(int32_t c, int64_t r) override { return table.pclGetValeurCellule(c, r, 1); }
  bool bIndiceColonneValide(int32_t c) override { return table.bIndiceColonneValide(c); }

  static constexpr int32_t kModeTextes = 0;
  CChampTable& table;
  const int32_t nColonne;
  CIndexValeurLigne valeurs;
};
}  // namespace ox

namespace {
// The runtime's option words of the text comparisons: the current language, case ignored; case kept; case and
// width ignored.
constexpr uint32_t kTexteSansCasse = ox::kFlagCurrentLocale | NORM_IGNORECASE;
constexpr uint32_t kTexteAvecCasse = ox::kFlagCurrentLocale;
constexpr uint32_t kTexteSansCasseNiLargeur = ox::kFlagCurrentLocale | ox::kIgnoreCaseAndWidth;
// The marked-up text interpreter's mode that keeps only the plain text.
constexpr uint32_t kBaliseTexteSimple = 0x1000;
// The type codes of values that are not texts: the search compares them as values.
constexpr uint8_t kCodeValeurPremier = 2;
constexpr uint8_t kCodeValeurDernier = 15;

int32_t nSigne(int32_t n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

const wchar_t* pszSansEspacesDebut(const wchar_t* psz) {
  if (!psz) return L"";
  while (*psz == L' ') ++psz;
  return psz;
}

// A text folded to one case, as the index keeps its keys.
std::wstring sCle(const wchar_t* psz) { return ox::sTextePlie(psz); }

// The runtime's comparison of two values: -1, 0 or 1; values that it cannot compare are different (1).
int32_t nCompareValeursVM(const CValeur& a, const CValeur& b) {
  int32_t bEgal = 0, bSuperieur = 0;
  if (nEgaliteValeurs(a, b, &bEgal) != 0) return 1;
  if (bEgal) return 0;
  if (nSuperieurValeurs(a, b, &bSuperieur) != 0) return 1;
  return bSuperieur ? 1 : -1;
}
}  // namespace

// ---- The index's life

void CChampTable::OublieIndexRecherche() {
  delete std::exchange(m_recherche.pclIndex, nullptr);
  m_recherche.nDerniereColonne = -1;
}

void CChampTable::MajIndexRechercheLigne(int64_t nLigne, int32_t nColonne, uint32_t nOptions) {
  ox::IndexRechercheTable* pclIndex = m_recherche.pclIndex;
  if (!pclIndex) return;
  if (nOptions & ox::kTableRefreshInserted) {
    // The rows after the new one move down by one; the new row's value goes in unless a row holds it already.
    pclIndex->valeurs.Ajoute(nLigne, true);
    // A value that a later row held before now has its first row here, which the index does not follow: it is
    // built again by a later search rather than answer another row than the scan would.
    const CValeur* pclValeur = pclGetValeurCellule(pclIndex->nColonne, nLigne, 1);
    int64_t nIndexee = -1;
    if (pclValeur && pclIndex->valeurs.bCherche(*pclValeur, nIndexee) && nIndexee > nLigne) OublieIndexRecherche();
    return;
  }
  if ((nOptions & ox::kTableRefreshCellOnly) && nColonne != pclIndex->nColonne) return;
  // Any other change forbids the index for the rest of the table's life: its searches scan the rows.
  OublieIndexRecherche();
  m_recherche.nEtat = ox::kTableSearchIndexDropped;
  m_recherche.bInterdit = 1;
}

// ---- The search entry

int64_t CChampTable::nCherche(const CValeur& valeur, int32_t nColonne, uint32_t nOptions, int64_t nDepuis,
                              CXError* pclErreur) {
  const bool bIndexPermis = (nOptions & ox::kTableSearchIndex) && nDepuis <= 0 && !m_recherche.bInterdit;
  if (!bIndiceColonneValide(nColonne)) return -1;
  if (nGetModeContenu() == ox::kListRowsBound) {
    if (nOptions & ox::kTableSearchContains) {
      if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorContainsOnBoundTable, pszGetNom());
      return -1;
    }
    const wchar_t* pszRubrique = m_tabColonnes[nColonne]->pszGetNomLiaison();
    if (!pszRubrique || !*pszRubrique) return -1;
    return nChercheLigneLiee(pszRubrique, valeur, nOptions & ox::kTableSearchModeMask);
  }
  if (nGetModeContenu() != ox::kListRowsInMemory) ChargeLignesJusqua(-1);
  const bool bTrie = (nOptions & (ox::kTableSearchSorted | ox::kTableSearchSortedExact)) != 0;
  const uint8_t nCode = valeur.nCode();
  if (nCode >= kCodeValeurPremier && nCode <= kCodeValeurDernier) {
    if (bTrie) return nChercheDichotomie(nullptr, &valeur, nColonne, nOptions);
    // The index holds texts: a value is searched as a value, row by row.
    return nChercheLineaireValeur(valeur, nColonne, nOptions, nDepuis);
  }
  CValeur porteur;
  const wchar_t* pszTexte = pszSansEspacesDebut(pszValeurTexte(valeur, porteur, nullptr));
  if (bTrie) return nChercheDichotomie(pszTexte, nullptr, nColonne, nOptions);
  int64_t nLigne = -1;
  if (bIndexPermis && bChercheParIndex(pszTexte, nColonne, nOptions, nLigne)) return nLigne;
  return nChercheLineaire(pszTexte, nColonne, nOptions, nDepuis);
}

// ---- The linear scan

bool CChampTable::bTexteBrutDeRTF(CChaine& sTexte) {
  if (!bEstTexteRTF(sTexte.pszOuVide())) return false;
  // One hidden rich-text editor serves every text the table reads, under its window's parent, else the
  // application's: a search or a filter over many rows makes no editor a row.
  if (!m_pclStyleTexteBrut) {
    m_pclStyleTexteBrut = std::make_unique<CStyleTexte>();
    m_pclStyleTexteBrut->SetRTF(1, this);
  }
  if (!m_pclStyleTexteBrut->bChargeTexteRiche(sTexte.pszOuVide())) return false;
  CChaine sBrut;
  m_pclStyleTexteBrut->TexteBrutRiche(sBrut);
  sTexte.Affecte(sBrut.pszOuVide());
  return true;
}

void CChampTable::GetTexteCelluleCherchee(int32_t nColonne, int64_t nLigne, uint32_t nOptions, CChaine& sTexte) {
  sTexte.Affecte(L"");
  const CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 1);
  if (!pclCellule) return;
  if (nOptions & ox::kTableSearchComboText) {
    static_cast<CChampCombo*>(m_tabColonnes[nColonne]->pclGetChampCellule())
        ->GetTexteAfficheValeur(pclCellule->valeur, sTexte);
  } else {
    CValeur porteur;
    sTexte.Affecte(pszValeurTexte(pclCellule->valeur, porteur, nullptr));
  }
  if ((nOptions & ox::kTableSearchPlainMarkup) && wcschr(sTexte.pszOuVide(), ox::kEchappement)) {
    CChaine sSimple;
    ExtraitTexteBalise(sTexte.pszOuVide(), sSimple, hGetFenetreParente(), kBaliseTexteSimple);
    sTexte.Affecte(sSimple.pszOuVide());
  }
  if (nOptions & ox::kTableSearchRichText) bTexteBrutDeRTF(sTexte);
  const wchar_t* psz = sTexte.pszOuVide();
  if (*psz == L' ') {
    CChaine sRogne(pszSansEspacesDebut(psz));
    sTexte.Affecte(sRogne.pszOuVide());
  }
}

bool CChampTable::bColonneComboRecherche(int32_t nColonne) {
  CChamp* pclChamp = m_tabColonnes[nColonne]->pclGetChampCellule();
  return pclChamp && pclChamp->nGetType() == ox::kComboType;
}

int64_t CChampTable::nChercheLineaire(const wchar_t* pszTexte, int32_t nColonne, uint32_t nOptions, int64_t nDepuis) {
  if (!bIndiceColonneValide(nColonne)) return -1;
  if ((nOptions & ox::kTableSearchComboText) && !bColonneComboRecherche(nColonne)) return -1;
  const wchar_t* pszCherche = pszTexte ? pszTexte : L"";
  const int32_t n = static_cast<int32_t>(wcslen(pszCherche));
  const uint32_t nMode = nOptions & ox::kTableSearchModeMask;
  const bool bContient = (nOptions & ox::kTableSearchContains) != 0;
  const std::wstring sPlie = bContient ? sCle(pszCherche) : std::wstring();
  const int64_t nLignes = nGetNbLignes();
  CChaine sCellule;
  for (int64_t r = std::max<int64_t>(nDepuis, 0); r < nLignes; ++r) {
    if (!pclGetCellule(nColonne, r, 1)) continue;  // a missing cell matches nothing
    GetTexteCelluleCherchee(nColonne, r, nOptions, sCellule);
    const wchar_t* psz = sCellule.pszOuVide();
    bool bTrouve = false;
    if (bContient) {
      bTrouve = sCle(psz).find(sPlie) != std::wstring::npos;
    } else {
      switch (nMode) {
        case ox::kTableSearchEquals:
          bTrouve = nCompareTexteVM(psz, pszCherche, kTexteSansCasse) == 0;
          break;
        case ox::kTableSearchNearest: {
          const int32_t c = nCompareTextes(psz, pszCherche, n, kTexteSansCasse);
          bTrouve = m_bParcoursCroissant ? c >= 0 : c <= 0;
          break;
        }
        case ox::kTableSearchStartsWithCase:
          bTrouve = nCompareTextes(psz, pszCherche, n, kTexteAvecCasse) == 0;
          break;
        case ox::kTableSearchStartsWithOption:
          bTrouve = nCompareTextes(psz, pszCherche, n, kTexteSansCasseNiLargeur) == 0;
          break;
        default:
          bTrouve = nCompareTextes(psz, pszCherche, n, kTexteSansCasse) == 0;
          break;
      }
    }
    if (bTrouve) return r;
  }
  return -1;
}

int64_t CChampTable::nChercheLineaireValeur(const CValeur& valeur, int32_t nColonne, uint32_t nOptions,
                                            int64_t nDepuis) {
  // Values are found by the runtime's equality; the text modes read the value as a text.
  if ((nOptions & ox::kTableSearchModeMask) != ox::kTableSearchEquals || (nOptions & ox::kTableSearchContains)) {
    CValeur porteur;
    return nChercheLineaire(pszValeurTexte(valeur, porteur, nullptr), nColonne, nOptions, nDepuis);
  }
  const int64_t nLignes = nGetNbLignes();
  for (int64_t r = std::max<int64_t>(nDepuis, 0); r < nLignes; ++r) {
    const CCelluleTable* pclCellule = pclGetCellule(nColonne, r, 1);
    if (pclCellule && nCompareValeursVM(valeur, pclCellule->valeur) == 0) return r;
  }
  return -1;
}

// ---- The binary search of a sorted column

int32_t CChampTable::nCompareTexteCellule(const wchar_t* pszTexte, int32_t nColonne, int64_t nLigne) {
  CChaine sCellule;
  GetTexteCelluleCherchee(nColonne, nLigne, 0, sCellule);
  return nSigne(nCompareTexteVM(pszTexte ? pszTexte : L"", sCellule.pszOuVide(), kTexteSansCasse));
}

int32_t CChampTable::nCompareValeurCellule(const CValeur& valeur, int32_t nColonne, int64_t nLigne) {
  const CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 1);
  if (!pclCellule) return 1;
  return nCompareValeursVM(valeur, pclCellule->valeur);
}

namespace {
// The binary search over the rows first to first + n - 1 with a comparison of the searched entry with a row: the
// equal row (or -1) with `bExact`, else the place where the entry would go, after an equal row that it met.
template <typename Compare>
int64_t nDichotomieLignes(int64_t nPremiere, int64_t n, bool bExact, bool bVidePlace, Compare compare) {
  if (n <= 0) return bVidePlace && !bExact ? nPremiere : -1;
  int64_t lo = nPremiere, mid = nPremiere;
  int32_t c = 0;
  do {
    mid = lo + n / 2;
    c = compare(mid);
    if (c == 0) break;
    if (c > 0) {
      lo = mid + 1;
      --n;
    }
    n /= 2;
  } while (n != 0);
  if (bExact) return c == 0 ? mid : -1;
  return c >= 0 ? mid + 1 : mid;
}
}  // namespace

int64_t CChampTable::nChercheDichotomie(const wchar_t* pszTexte, const CValeur* pValeur, int32_t nColonne,
                                        uint32_t nOptions) {
  return nDichotomieLignes(0, nGetNbLignes(), (nOptions & ox::kTableSearchSortedExact) != 0,
                           (nOptions & ox::kTableSearchSorted) != 0, [&](int64_t r) {
                             return pValeur ? nCompareValeurCellule(*pValeur, nColonne, r)
                                            : nCompareTexteCellule(pszTexte, nColonne, r);
                           });
}

// ---- The index of one column

bool CChampTable::bChercheParIndex(const wchar_t* pszTexte, int32_t nColonne, uint32_t nOptions, int64_t& nLigne) {
  if (bThreadDifferent() || nGetType() == ox::nIdType(ox::ControlType::HierarchicalTable)) return false;
  // Only an exact search can look a whole key up; the other modes match rows that hold other keys.
  if ((nOptions & ox::kTableSearchModeMask) != ox::kTableSearchEquals ||
      (nOptions &
       (ox::kTableSearchContains | ox::kTableSearchComboText | ox::kTableSearchPlainMarkup | ox::kTableSearchRichText)))
    return false;
  // The index serves the column searched just before: a first search on a column scans.
  if (nColonne != m_recherche.nDerniereColonne) {
    OublieIndexRecherche();
    m_recherche.nDerniereColonne = nColonne;
    return false;
  }
  ox::IndexRechercheTable* pclIndex = m_recherche.pclIndex;
  if (!pclIndex) {
    if (m_recherche.nEtat == ox::kTableSearchIndexNever) return false;
    pclIndex = new ox::IndexRechercheTable(*this, nColonne);
    pclIndex->valeurs.Construit();
    m_recherche.pclIndex = pclIndex;
  }
  if (pclIndex->nColonne != nColonne) return false;
  // Absent, the row is -1 and the index is the answer; a row whose cell is gone lets the scan answer.
  return pclIndex->valeurs.bCherche(CValeur(pszTexte), nLigne);
}

// ---- Sorted ranges searched by keys

int32_t CChampTable::nCompareCles(const CleRechercheTable& cles, int64_t nLigne) {
  for (int32_t k = 0; k < cles.nCles; ++k) {
    const CCelluleTable* pclCellule = pclGetCellule(cles.pnColonnes[k], nLigne, 1);
    if (!pclCellule) return 1;  // a missing cell matches nothing
    int32_t bEgal = 0;
    if (nEgaliteValeurs(cles.pValeurs[k], pclCellule->valeur, &bEgal) == 0 && bEgal) continue;
    int32_t bSuperieur = 0;
    const int32_t r = nSuperieurValeurs(cles.pValeurs[k], pclCellule->valeur, &bSuperieur) == 0 && bSuperieur ? 1 : -1;
    return cles.pnCroissant[k] ? r : -r;
  }
  return 0;
}

int64_t CChampTable::nChercheParCles(const CleRechercheTable& cles, uint32_t nOptions, int64_t nPremiere,
                                     int64_t nFin) {
  return nDichotomieLignes(nPremiere, nFin - nPremiere, (nOptions & ox::kTableSearchSortedExact) != 0,
                           (nOptions & ox::kTableSearchSorted) != 0, [&](int64_t r) { return nCompareCles(cles, r); });
}

// ---- The incremental search of a combo box

int64_t CChampTable::nChercheTexte(const wchar_t* pszTexte, int32_t nColonne, bool bReessaie) {
  if (!pszTexte || !*pszTexte) return -1;
  CValeur valeur;
  valeur.SetChaine(pszTexte);
  int64_t r = nCherche(valeur, nColonne, ox::kTableSearchStartsWith, 0, nullptr);
  if (r == -1 && bReessaie) {
    // The last letter in the other case: upper case for a lower-case or uncased letter, lower for an upper one.
    std::wstring s(pszTexte);
    wchar_t& c = s.back();
    c = iswupper(c) ? static_cast<wchar_t>(towlower(c)) : static_cast<wchar_t>(towupper(c));
    valeur.SetChaine(s.c_str());
    r = nCherche(valeur, nColonne, ox::kTableSearchStartsWith, 0, nullptr);
  }
  if (r != -1) SelectionneEtMontre(r);
  return r;
}
