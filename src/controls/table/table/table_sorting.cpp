// The sort of a table's memory rows on keys: the comparison of two rows on a column, the sort that keeps the rows'
// selection and current row with their records, the memorised sort that a removed filter applies again, the text
// of the current sort and the saved sort text that is read back.
#include <windows.h>

#include <stdint.h>

#include <wchar.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "bridge/values/vm_calc_binding.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_warnings.h"
#include "controls/base/keep_alive.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_data_source.h"
#include "core/strings/text_compare.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/cell_attributes.h"

namespace {
// Options of the sort: memorise it to apply it again, record the keys of a sort on two or more.
constexpr uint32_t kTriMemorise = 0x1;
constexpr uint32_t kTriEnregistreCles = 0x2;
// The option of a bound table's sort on an item that its keys were asked to be recorded; the browse carries it to
// the list's sort on the item.
constexpr uint32_t kTriSurRubriqueCles = 0x40;
// How cells compare in a sort: by value, or by the texts that a combo box column shows.
constexpr int32_t kComparaisonValeurs = 0;
constexpr int32_t kComparaisonTextesAffiches = 1;
// The runtime's text comparison in the current language, case and width ignored.
constexpr uint32_t kComparaisonTexteVM = ox::kFlagCurrentLocale | ox::kIgnoreCaseAndWidth;
// The value type of a text, to which values that the runtime cannot compare are converted.
constexpr uint16_t kTypeTexte = 110;
// The value type of a duration, to which the texts of a duration column are converted to compare them.
constexpr uint16_t kTypeDuree = 27;
// The character that starts a marked-up segment of a text.
constexpr wchar_t kCaractereBalise = 0x1B;
// A saved sort text carries at most this many keys.
constexpr int32_t kClesTriSauveMax = 16;
// Merge flags of a cell: merged with the cell below, covered by the cell above.
constexpr uint32_t kFusionBas = 0x40;
constexpr uint32_t kFusionCouverteHaut = 0x80;

int32_t nSigne(int32_t n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }
int32_t nSigneLignes(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Value types that hold UTF-16 or byte texts in a cell.
bool bCelluleTexte(const CValeur& valeur) {
  switch (valeur.nCode()) {
    case 0x10:
    case 0x12:
    case 0x13:
    case 0x6E:
      return true;
    default:
      return false;
  }
}
bool bTexteLarge(uint8_t nCode) { return nCode == 0x10 || nCode == 0x14 || nCode == 0x51 || nCode == 0x6E; }
bool bTexteOctets(uint8_t nCode) {
  return nCode == 0x11 || nCode == 0x12 || nCode == 0x13 || nCode == 0x86 || (nCode >= 0x15 && nCode <= 0x17);
}

// The runtime's comparison of two values: true with -1, 0 or 1 in r when it can compare them.
bool bCompareParVM(const CValeur& a, const CValeur& b, int32_t& r) {
  int32_t bEgal = 0, bSuperieur = 0;
  if (nEgaliteValeurs(a, b, &bEgal) != 0) return false;
  if (bEgal) {
    r = 0;
    return true;
  }
  if (nSuperieurValeurs(a, b, &bSuperieur) != 0) return false;
  r = bSuperieur ? 1 : -1;
  return true;
}

// A copy of the value as text; a null or blank value is the empty text. False when it does not convert.
bool bEnTexte(const CValeur& valeur, CValeur& texte) {
  if (valeur.bNull() || (valeur.nType() & VAL_BLANC)) {
    texte.SetChaine(L"");
    return true;
  }
  texte.Affecte(valeur);
  return texte.nConvertitType(kTypeTexte) == 0;
}

// Two texts by the runtime as values; when even the runtime cannot, by the runtime's string service.
int32_t nCompareTextesVM(const CValeur& a, const CValeur& b) {
  int32_t r = 0;
  if (bCompareParVM(a, b, r)) return r;
  CValeur porteurA, porteurB;
  return nSigne(
      nCompareTexteVM(pszValeurTexte(a, porteurA, nullptr), pszValeurTexte(b, porteurB, nullptr), kComparaisonTexteVM));
}
// Two byte texts, byte by byte when bOrdinal, else by the runtime ignoring case.
int32_t nCompareOctets(const CValeur& a, const CValeur& b, bool bOrdinal) {
  CChaineVMA sA, sB;
  a.nLitType19(sA);
  b.nLitType19(sB);
  const char* pszA = sA.pszTexte() ? sA.pszTexte() : "";
  const char* pszB = sB.pszTexte() ? sB.pszTexte() : "";
  return nSigne(bOrdinal ? strcmp(pszA, pszB) : nCompareTexteVMA(pszA, pszB, kComparaisonTexteVM));
}

// Two texts as UTF-16, code unit by code unit when bOrdinal, else by the runtime ignoring case.
int32_t nCompareLarges(const CValeur& a, const CValeur& b, bool bOrdinal) {
  CValeur porteurA, porteurB;
  const wchar_t* pszA = pszValeurTexte(a, porteurA, nullptr);
  const wchar_t* pszB = pszValeurTexte(b, porteurB, nullptr);
  if (bOrdinal) return CChampTable::nCompareOrdinal(pszA, pszB);
  return nSigne(nCompareTexteVM(pszA ? pszA : L"", pszB ? pszB : L"", kComparaisonTexteVM));
}
// Two values of a duration column compared as durations. A text that is no duration (an empty cell) comes before
// every duration, and such texts compare as texts among themselves: were they equal to everything, the sort would
// have no consistent order to go by.
int32_t nCompareDurees(const CValeur& a, const CValeur& b, bool bOrdinal) {
  CValeur dureeA(a), dureeB(b);
  const bool bDureeA = dureeA.nConvertitType(kTypeDuree) == 0;
  const bool bDureeB = dureeB.nConvertitType(kTypeDuree) == 0;
  int32_t r = 0;
  if (bDureeA && bDureeB && bCompareParVM(dureeA, dureeB, r)) return r;
  if (bDureeA != bDureeB) return bDureeA ? 1 : -1;
  return nCompareLarges(a, b, bOrdinal);
}

// The plannings hear of the new order of the rows as the exchanges of two rows that lead to it: each place in turn
// takes its row from where the exchanges before left it.
void EchangeLignesPlanningsSelon(CChampTable& table, const std::vector<int32_t>& ordre) {
  std::vector<int32_t> ligneEnPlace(ordre.size()), placeDeLigne(ordre.size());
  for (size_t i = 0; i < ordre.size(); ++i) ligneEnPlace[i] = placeDeLigne[i] = static_cast<int32_t>(i);
  for (size_t i = 0; i < ordre.size(); ++i) {
    const int32_t j = placeDeLigne[static_cast<size_t>(ordre[i])];
    if (j == static_cast<int32_t>(i)) continue;
    table.EchangeLignesPlannings(static_cast<int64_t>(i), j);
    std::swap(ligneEnPlace[i], ligneEnPlace[static_cast<size_t>(j)]);
    placeDeLigne[static_cast<size_t>(ligneEnPlace[i])] = static_cast<int32_t>(i);
    placeDeLigne[static_cast<size_t>(ligneEnPlace[static_cast<size_t>(j)])] = j;
  }
}
}  // namespace

// ---- The sort record

namespace ox {
void CTriTable::Copie(CTriTable& destination, const CTriTable& source, int32_t nCles) {
  destination.tabCles.Libere();
  for (int32_t k = 0; k < nCles; ++k)
    destination.tabCles.Ajoute(k < source.tabCles.nNombre() ? source.tabCles[k] : CleTriTable{});
  destination.pclTable = source.pclTable;
  destination.nComparaison = source.nComparaison;
  destination.nPorte = source.nPorte;
}

void CTriTable::Vide(CTriTable& tri) {
  tri.pclTable = nullptr;
  tri.tabCles.Libere();
  tri.nComparaison = kComparaisonValeurs;
  tri.nPorte = -1;
}
}  // namespace ox

// ---- Comparisons

int32_t CChampTable::nCompareOrdinal(const wchar_t* psz1, const wchar_t* psz2) {
  const wchar_t* a = psz1 ? psz1 : L"";
  const wchar_t* b = psz2 ? psz2 : L"";
  for (; *a && *a == *b; ++a, ++b) {
  }
  return *a == *b ? 0 : (static_cast<uint16_t>(*a) < static_cast<uint16_t>(*b) ? -1 : 1);
}

int32_t CChampTable::nCompareTextesCellules(const CCelluleTable& cellule1, const CCelluleTable& cellule2,
                                            int32_t nColonne) {
  const CValeur& a = cellule1.valeur;
  const CValeur& b = cellule2.valeur;
  CColonne* pclColonne = bIndiceColonneValide(nColonne) ? m_tabColonnes[nColonne] : nullptr;
  const int32_t nOptions = pclColonne ? pclColonne->m_nOptionsComparaison : ox::kColumnCompareDefault;
  const bool bDefaut = nOptions == ox::kColumnCompareDefault;
  // A column bound to an item of the source compares its cells as any other: the rows hold the records' values, and
  // neither the source nor an edit's pattern gives a comparison of its own.
  // A duration edit keeps its durations as texts of digits, which only compare rightly as durations.
  if (bDefaut && pclColonne && pclColonne->m_nTypeCellule == ox::kColumnKindEdit && pclColonne->bEstSaisieDuree())
    return nCompareDurees(a, b, m_bModeEdition != 0);
  const bool bTexteBrut = !bDefaut && (static_cast<uint32_t>(nOptions) & ox::kColumnCompareMarkedUpAsPlain) != 0;
  const uint32_t nBits = static_cast<uint32_t>(nOptions) & ~ox::kColumnCompareMarkedUpAsPlain;
  if (bTexteOctets(a.nCode()) && bTexteOctets(b.nCode())) {
    if (bDefaut) return nCompareOctets(a, b, m_bModeEdition != 0);
    CChaineVMA sA, sB;
    a.nLitType19(sA);
    b.nLitType19(sB);
    if (bTexteBrut) {
      CChaineVMA sBrutA, sBrutB;
      ExtraitTexteBaliseA(sA.pszTexte() ? sA.pszTexte() : "", sBrutA, pclGetFenetreMere());
      ExtraitTexteBaliseA(sB.pszTexte() ? sB.pszTexte() : "", sBrutB, pclGetFenetreMere());
      return nSigne(nCompareTexteOptionsA(sBrutA.pszTexte() ? sBrutA.pszTexte() : "", -1,
                                          sBrutB.pszTexte() ? sBrutB.pszTexte() : "", -1, nBits));
    }
    return nSigne(
        nCompareTexteOptionsA(sA.pszTexte() ? sA.pszTexte() : "", -1, sB.pszTexte() ? sB.pszTexte() : "", -1, nBits));
  }
  // TODO(draw): a multilingual text gives its text in the table's current language, once such texts are resolved.
  if (bDefaut) return nCompareLarges(a, b, m_bModeEdition != 0);
  CValeur porteurA, porteurB;
  const wchar_t* pszA = pszValeurTexte(a, porteurA, nullptr);
  const wchar_t* pszB = pszValeurTexte(b, porteurB, nullptr);
  if (!pszA) pszA = L"";
  if (!pszB) pszB = L"";
  if (bTexteBrut && (wcschr(pszA, kCaractereBalise) || wcschr(pszB, kCaractereBalise))) {
    CChaine sBrutA, sBrutB;
    ExtraitTexteBalise(pszA, sBrutA, pclGetFenetreMere(), ox::kExtraitSansSeparateurs);
    ExtraitTexteBalise(pszB, sBrutB, pclGetFenetreMere(), ox::kExtraitSansSeparateurs);
    return nSigne(nCompareTexteOptions(sBrutA.pszOuVide(), -1, sBrutB.pszOuVide(), -1, nBits));
  }
  return nSigne(nCompareTexteOptions(pszA, -1, pszB, -1, nBits));
}

int32_t CChampTable::nCompareLignes(int64_t nLigne1, int64_t nLigne2, int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return 0;
  // TODO(schedule): a planning column's control compares the rows' items by their start, then their order; until
  // then the rows have no item and their numbers decide.
  if (m_tabColonnes[nColonne]->m_nTypeCellule == ox::kTableKindPlanning) return nSigneLignes(nLigne1, nLigne2);
  const CCelluleTable* pclCellules1 = pclGetCellulesMemoire(nLigne1);
  const CCelluleTable* pclCellules2 = pclGetCellulesMemoire(nLigne2);
  // A row without cells sorts first.
  if (!pclCellules1 || !pclCellules2) return (pclCellules1 ? 1 : 0) - (pclCellules2 ? 1 : 0);
  const CCelluleTable& cellule1 = pclCellules1[nColonne];
  const CCelluleTable& cellule2 = pclCellules2[nColonne];
  if (bCelluleTexte(cellule1.valeur) && bCelluleTexte(cellule2.valeur))
    return nCompareTextesCellules(cellule1, cellule2, nColonne);
  int32_t r = 0;
  if (bCompareParVM(cellule1.valeur, cellule2.valeur, r)) return r;
  CValeur texte1, texte2;
  const bool b1 = bEnTexte(cellule1.valeur, texte1);
  const bool b2 = bEnTexte(cellule2.valeur, texte2);
  if (b1 && b2) return nCompareTextesVM(texte1, texte2);
  if (b1) return 1;
  if (b2) return -1;
  if (cellule1.valeur.nCode() == 0 && cellule2.valeur.nCode() == 0) return 0;
  return nSigneLignes(nLigne1, nLigne2);
}

bool CChampTable::bColonneTrieeParTexteAffiche(int32_t nColonne) {
  if (!bIndiceColonneValide(nColonne)) return false;
  // A column with comparison options of its own compares its values' texts by them.
  if (m_tabColonnes[nColonne]->m_nOptionsComparaison != ox::kColumnCompareDefault) return false;
  CChamp* pclChamp = m_tabColonnes[nColonne]->pclGetChampCellule();
  if (!pclChamp || pclChamp->nGetType() != ox::kComboType) return false;
  const CChampListe* pclListe = static_cast<CChampCombo*>(pclChamp)->pclGetListe();
  return pclListe && pclListe->m_bValeurMemorisee;
}

int32_t CChampTable::nCompareTextesAffiches(int64_t nLigne1, int64_t nLigne2, int32_t nColonne) {
  if (!bColonneTrieeParTexteAffiche(nColonne)) return nCompareLignes(nLigne1, nLigne2, nColonne);
  const CCelluleTable* pclCellules1 = pclGetCellulesMemoire(nLigne1);
  const CCelluleTable* pclCellules2 = pclGetCellulesMemoire(nLigne2);
  if (!pclCellules1 || !pclCellules2) return (pclCellules1 ? 1 : 0) - (pclCellules2 ? 1 : 0);
  auto* pclCombo = static_cast<CChampCombo*>(m_tabColonnes[nColonne]->pclGetChampCellule());
  CChaine s1, s2;
  pclCombo->GetTexteAfficheValeur(pclCellules1[nColonne].valeur, s1);
  pclCombo->GetTexteAfficheValeur(pclCellules2[nColonne].valeur, s2);
  if (m_bModeEdition) return nCompareOrdinal(s1.pszOuVide(), s2.pszOuVide());
  return nSigne(nCompareTexteVM(s1.pszOuVide(), s2.pszOuVide(), kComparaisonTexteVM));
}

int32_t CChampTable::nCompareValeursCellules(const CValeur& valeur1, const CValeur& valeur2) {
  if (bTexteLarge(valeur1.nCode()) && bTexteLarge(valeur2.nCode()))
    return nCompareLarges(valeur1, valeur2, m_bModeEdition != 0);
  if (bTexteOctets(valeur1.nCode()) && bTexteOctets(valeur2.nCode()))
    return nCompareOctets(valeur1, valeur2, m_bModeEdition != 0);
  int32_t r = 0;
  if (bCompareParVM(valeur1, valeur2, r)) return r;
  CValeur texte1, texte2;
  if (!bEnTexte(valeur1, texte1)) return -1;
  if (!bEnTexte(valeur2, texte2)) return 1;
  return nCompareTextesVM(texte1, texte2);
}

// ---- The order of the rows

bool CChampTable::bLignesTriees(int32_t nColonne) {
  if (nGetModeContenu() == ox::kListRowsBound) {
    // Only a table that read all its records, browsed upwards on the column's item, holds its rows in its order.
    if (!bChargeToutesLignes() || !m_bParcoursCroissant || !bIndiceColonneValide(nColonne)) return false;
    const wchar_t* pszRubrique = m_tabColonnes[nColonne]->pszGetRubriqueLiee(-1);
    return pszRubrique && *pszRubrique && m_sRubriqueParcours.bEgalSansCasse(pszRubrique);
  }
  const bool bTextes = bColonneTrieeParTexteAffiche(nColonne);
  const int64_t n = nGetNbLignes();
  for (int64_t i = 1; i < n; ++i) {
    const int32_t r = bTextes ? nCompareTextesAffiches(i - 1, i, nColonne) : nCompareLignes(i - 1, i, nColonne);
    if (r == 1) return false;
  }
  return true;
}

bool CChampTable::bOrdreCroissantColonne(int32_t nColonne, const int32_t* pnColonnesExternes, int32_t nExternes) {
  const int64_t n = nGetNbLignes();
  if (n < 2 || !bIndiceColonneValide(nColonne)) return true;
  for (int64_t r = 1; r < n; ++r) {
    bool bAutreGroupe = false;
    for (int32_t k = 0; k < nExternes && !bAutreGroupe; ++k)
      bAutreGroupe = nCompareLignes(r - 1, r, pnColonnesExternes[k]) != 0;
    if (bAutreGroupe) continue;
    const int32_t c = nCompareLignes(r - 1, r, nColonne);
    if (c != 0) return c < 0;
  }
  return true;
}

// ---- Sorting

void CChampTable::DetacheFusionsLigne(int64_t nLigne, int64_t /*nPorte*/) {
  if (!m_bCellulesFusionnees || nLigne < 0) return;
  const int64_t n = m_tabLignes.nNombre();
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CInfoCellule* pclInfo = pclGetInfoCellule(nLigne, c);
    if (!pclInfo) continue;
    if (pclInfo->nFusion & kFusionCouverteHaut) {
      pclInfo->nFusion &= ~kFusionCouverteHaut;
      if (nLigne > 0)
        if (CInfoCellule* pclDessus = pclGetInfoCellule(nLigne - 1, c)) pclDessus->nFusion &= ~kFusionBas;
    }
    if (pclInfo->nFusion & kFusionBas) {
      pclInfo->nFusion &= ~kFusionBas;
      if (nLigne + 1 < n)
        if (CInfoCellule* pclDessous = pclGetInfoCellule(nLigne + 1, c)) pclDessous->nFusion &= ~kFusionCouverteHaut;
    }
  }
}

void CChampTable::LitTextesCle(int32_t nColonne, int32_t nLignes, std::vector<const wchar_t*>& textes) {
  textes.clear();
  if (!bIndiceColonneValide(nColonne) || m_tabColonnes[nColonne]->m_nTypeCellule == ox::kTableKindPlanning) return;
  // Texts compared by the column's own options, or as durations, compare one by one too.
  CColonne& colonne = *m_tabColonnes[nColonne];
  if (colonne.m_nOptionsComparaison != ox::kColumnCompareDefault ||
      (colonne.m_nTypeCellule == ox::kColumnKindEdit && colonne.bEstSaisieDuree()))
    return;
  textes.resize(static_cast<size_t>(nLignes));
  for (int32_t i = 0; i < nLignes; ++i) {
    const CCelluleTable* pclCellules = pclGetCellulesMemoire(i);
    const CValeur* pclValeur = pclCellules ? &pclCellules[nColonne].valeur : nullptr;
    // A row without cells, a cell of another type or a text that is not held as such: the rows compare one by one.
    const wchar_t* pszTexte = nullptr;
    if (!pclValeur || !bCelluleTexte(*pclValeur) || bTexteOctets(pclValeur->nCode()) ||
        pclValeur->Conv().nGetTexteW(&pszTexte) != ox::kResultOk || !pszTexte) {
      textes.clear();
      return;
    }
    textes[static_cast<size_t>(i)] = pszTexte;
  }
}

void CChampTable::TrieSelon(const ox::CTriTable& tri, int64_t nLignes) {
  const int32_t n = static_cast<int32_t>(std::min<int64_t>(nLignes, m_tabLignes.nNombre()));
  const int32_t nCles = tri.tabCles.nNombre();
  if (n < 2 || nCles == 0) return;
  OublieIndexRecherche();
  // The rows are ordered as a snapshot of their numbers, which every comparison reads at their places of before;
  // rows that compare equal keep their order. The order is then applied at once, and every stored row number (the
  // selection, the current row) follows its row.
  std::vector<int32_t> ordre(static_cast<size_t>(m_tabLignes.nNombre()));
  for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = static_cast<int32_t>(i);
  const bool bTextes = tri.nComparaison == kComparaisonTextesAffiches;
  // A key whose cells all hold UTF-16 texts has each row's text read once, before the sort, rather than at each
  // of the comparisons of the row: they compare as `nCompareLignes` compares them.
  std::vector<std::vector<const wchar_t*>> textesCles(static_cast<size_t>(nCles));
  if (!bTextes)
    for (int32_t k = 0; k < nCles; ++k) LitTextesCle(tri.tabCles[k].nColonne, n, textesCles[static_cast<size_t>(k)]);
  const bool bOrdinal = m_bModeEdition != 0;
  std::sort(ordre.begin(), ordre.begin() + n, [&](int32_t a, int32_t b) {
    for (int32_t k = 0; k < nCles; ++k) {
      const ox::CleTriTable& cle = tri.tabCles[k];
      const std::vector<const wchar_t*>& textes = textesCles[static_cast<size_t>(k)];
      int32_t r = 0;
      if (!textes.empty()) {
        const wchar_t* pszA = textes[static_cast<size_t>(a)];
        const wchar_t* pszB = textes[static_cast<size_t>(b)];
        r = bOrdinal ? nCompareOrdinal(pszA, pszB) : nSigne(nCompareTexteVM(pszA, pszB, kComparaisonTexteVM));
      } else {
        r = bTextes ? nCompareTextesAffiches(a, b, cle.nColonne) : nCompareLignes(a, b, cle.nColonne);
      }
      if (r != 0) return cle.bCroissant ? r < 0 : r > 0;
    }
    return a < b;
  });
  // A row that moves leaves the cells merged with it above and below.
  if (m_bCellulesFusionnees)
    for (int32_t i = 0; i < n; ++i)
      if (ordre[static_cast<size_t>(i)] != i) DetacheFusionsLigne(i, tri.nPorte);
  if (m_bColonnePlanning) EchangeLignesPlanningsSelon(*this, ordre);
  ReordonneLignes(ordre.data());
}

void CChampTable::Trie(const int32_t* pnColonnes, const int32_t* pnSens, int32_t nCles, uint32_t nOptions,
                       int64_t nPorte) {
  if (nGetModeContenu() != ox::kListRowsInMemory) ChargeLignesJusqua(-1);
  // The plannings list their items by row, so that the items follow their rows through the exchanges; the list
  // goes with the sort.
  IndexePlannings(true);
  const ox::KeepAlive alive(*this);
  TrieLignesIndexees(pnColonnes, pnSens, nCles, nOptions, nPorte);
  if (!alive.ObjectGone()) IndexePlannings(false);
}

void CChampTable::TrieLignesIndexees(const int32_t* pnColonnes, const int32_t* pnSens, int32_t nCles, uint32_t nOptions,
                                     int64_t nPorte) {
  m_bReordonnee = 1;
  // A row that the user modified is validated first; a refusal leaves the rows as they are.
  m_bTriRefuse = 0;
  const ox::KeepAlive alive(*this);
  if (!bValideLigneModifiee(ox::RowCheckReason::Sort) || !alive.Continue()) {
    m_bTriRefuse = 1;
    return;
  }
  SetDerniereModification(ox::kTableChangeSorted);
  ox::CTriTable tri;
  tri.pclTable = this;
  for (int32_t k = 0; k < nCles; ++k) tri.tabCles.Ajoute(ox::CleTriTable{pnColonnes[k], pnSens[k] ? 1 : 0});
  tri.nPorte = nPorte;
  if (nCles == 1 && bColonneTrieeParTexteAffiche(pnColonnes[0])) tri.nComparaison = kComparaisonTextesAffiches;
  // The marks name cells by row: they would name other cells once the rows move.
  EffaceMarquesCellules();
  TrieSelon(tri, m_tabLignes.nNombre());
  RetientTri(tri, pnColonnes, pnSens, nCles, nOptions);
  // The break groups are found again in the new order: the rows that the layout put inside a group go, then their
  // collapsed groups and their footers to compute.
  if (bRupturesActives()) {
    EffaceMarquesInsertion();
    RecalculeGroupesReplies();
    RecalculeMarquesRupture();
    // Every row is prepared again as it shows: its break zones belong to other groups now.
    for (int64_t r = 0; r < m_tabLignes.nNombre(); ++r) MarqueLigne(r, true);
  }
  // The cell being edited is now on another row: the columns' controls follow the current row, and the rows' own
  // windows their rows.
  if (m_bEnSaisie) ReplaceControlesEdition(0);
  PlaceFenetresInternesLignes();
  if (hGetHwnd()) {
    InvalideTout(0);
    RedessineZoneTitres();
  }
}

bool CChampTable::bValideLigneModifiee(ox::RowCheckReason nRaison) {
  if (!CChampListe::bValideLigneModifiee(nRaison)) return false;
  if (!m_bEnSaisie || m_nLigneCurseur < 0) return true;
  const ox::KeepAlive alive(*this);
  // The cell being edited takes in what was typed; the editor stays over its row, which the rows carry along.
  if (!bQuitteCellule(m_nLigneCurseur, m_nColonneSaisie, 0, true)) return false;
  if (!alive.Continue() || !hGetHwnd() || m_nLigneCurseur < 0) return alive.Continue();
  // A bound table that writes a row only when it is left, and a new row of any bound table, are written now: the
  // engine's refusal is reported and keeps the row as it is.
  const bool bNouvelle = bLigneSansEnregistrement(m_nLigneCurseur);
  if ((m_bEcritureImmediate && !bNouvelle) || m_nModeContenu == ox::kListRowsInMemory || !m_clLiaison.bEstLiee())
    return true;
  if (bNouvelle && bLigneVide(m_nLigneCurseur)) return true;
  CXError erreur;
  if (EnregistreLigne(ox::kWriteRowModify, false, &erreur)) return alive.Continue();
  if (alive.Continue()) ::SignaleErreur(this, false, erreur);
  return false;
}

bool CChampTable::bTrieColonneLiee(int32_t nColonne, int32_t nCroissant, uint32_t nOptions) {
  if (!bColonneTriable(nColonne)) return false;
  const CChaine sRubrique(L"%s", m_tabColonnes[nColonne]->pszGetRubriqueLiee(-1));
  uint32_t nTri = 0;
  if (!(nOptions & kTriMemorise)) nTri |= ox::kSortItemDefault;
  if (nOptions & kTriEnregistreCles) nTri |= kTriSurRubriqueCles;
  // While the source is being read, the sort is only recorded for the next browse.
  const ox::KeepAlive garde(*this);
  TrieSurRubrique(sRubrique.pszOuVide(), nCroissant, nTri);
  if (!garde.Continue()) return false;
  // A browse that the source refused leaves the order recorded before.
  if (!m_sRubriqueParcours.bEgalSansCasse(sRubrique.pszOuVide()) || (m_bParcoursCroissant != 0) != (nCroissant != 0))
    return false;
  m_nColonneTri = nColonne;
  if (hGetHwnd()) RedessineZoneTitres();
  return true;
}

// ---- The binding's sort questions

int32_t CCibleParcoursTable::nGetColonneTri(const wchar_t* pszRubrique) {
  // The rows stand in the item's order when the column bound to the item leads the table's sort.
  const int32_t nColonne = m_table.nChercheColonneLiee(pszRubrique);
  return nColonne >= 0 && nColonne == m_table.m_nColonneTri ? nColonne : -1;
}

void CCibleParcoursTable::Trie(const wchar_t* pszRubrique, int32_t nSens) {
  const int32_t nColonne = m_table.nChercheColonneLiee(pszRubrique);
  if (nColonne < 0) return;
  // The direction word is the binding's: 0 ascending.
  std::vector<int32_t> colonnes{nColonne}, sens{nSens == 0 ? 1 : 0};
  // A sort on several columns led by this one keeps its further keys.
  const CTableau<ox::CleTriTable>& cles = m_table.m_tabTriMultiple;
  if (cles.nNombre() >= 2 && cles[0].nColonne == nColonne)
    for (int32_t k = 1; k < cles.nNombre(); ++k) {
      colonnes.push_back(cles[k].nColonne);
      sens.push_back(cles[k].bCroissant);
    }
  m_table.Trie(colonnes.data(), sens.data(), static_cast<int32_t>(colonnes.size()),
               m_table.m_bTriMemorise ? kTriMemorise : 0, -1);
}

void CChampTable::TrieSurToutesColonnes(int32_t nColonneSautee) {
  if (nGetModeContenu() == ox::kListRowsBound) return;
  std::vector<int32_t> colonnes;
  for (int32_t c = 0; c < nGetNbColonnes(); ++c)
    if (c != nColonneSautee) colonnes.push_back(c);
  if (nGetNbLignes() >= 2 && !colonnes.empty()) {
    const std::vector<int32_t> sens(colonnes.size(), 1);
    Trie(colonnes.data(), sens.data(), static_cast<int32_t>(colonnes.size()), 0, -1);
  }
  // As after the list's sort, the combo box whose drop-down the table is shows its current row again.
  if (m_pclComboProprietaire) m_pclComboProprietaire->MajLigneCourante();
}

void CChampTable::RetientTri(const ox::CTriTable& tri, const int32_t* pnColonnes, const int32_t* pnSens, int32_t nCles,
                             uint32_t nOptions) {
  if (nOptions & kTriEnregistreCles) {
    m_tabTriMultiple.Libere();
    if (nCles >= 2)
      for (int32_t k = 0; k < nCles; ++k) m_tabTriMultiple.Ajoute(ox::CleTriTable{pnColonnes[k], pnSens[k]});
  }
  // A window in window mode shows no sort in its titles.
  if (nCles > 0 && !bModeFenetre()) {
    m_nColonneTri = pnColonnes[0];
    m_bParcoursCroissant = pnSens[0] ? 1 : 0;
  }
  if (nOptions & kTriMemorise)
    MemoriseTri(tri);
  else
    OublieTri(0);
}

// ---- The memorised sort

void CChampTable::MemoriseTri(const ox::CTriTable& tri) {
  ox::CTriTable::Vide(m_triMemorise);
  m_bTriMemorise = 1;
  ox::CTriTable::Copie(m_triMemorise, tri, tri.tabCles.nNombre());
  m_triMemorise.pclTable = this;
}

void CChampTable::OublieTri(uint32_t nOptions) {
  m_bTriMemorise = 0;
  ox::CTriTable::Vide(m_triMemorise);
  if (nOptions & 0x1) m_nColonneTri = -1;
}

void CChampTable::AnnuleTri(uint32_t nOptions) {
  m_tabTriMultiple.Libere();
  OublieTri(nOptions);
  if ((nOptions & 0x1) && hGetHwnd()) RedessineZoneTitres();
}

ox::CTriTable* CChampTable::pclCreeTriMemorise() {
  // Nor when the only row is the input row.
  if (m_nColonneTri == -1 || bEstVide()) return nullptr;
  auto* pclTri = new ox::CTriTable;
  ox::CTriTable::Copie(*pclTri, m_triMemorise, std::max(1, m_triMemorise.tabCles.nNombre()));
  pclTri->pclTable = this;
  pclTri->tabCles[0] = ox::CleTriTable{m_nColonneTri, m_bParcoursCroissant ? 1 : 0};
  pclTri->nComparaison = kComparaisonValeurs;
  return pclTri;
}

void CChampTable::RetrieEtLibere(ox::CTriTable* pclTri) {
  if (!pclTri) return;
  TrieSelon(*pclTri, nGetNbLignes());
  delete pclTri;
}

// ---- The text of the sort

CChaine CChampTable::sGetTriEnCours() {
  CChaine sTri;
  const auto AjouteCle = [&](int32_t nColonne, int32_t bCroissant) {
    if (!bIndiceColonneValide(nColonne)) return;
    if (!sTri.bVide()) sTri.Ajoute(L"\t");
    if (!bCroissant) sTri.Ajoute(L"-");
    sTri.Ajoute(m_tabColonnes[nColonne]->pszGetNom());
  };
  if (m_tabTriMultiple.nNombre() > 0) {
    for (const ox::CleTriTable& cle : m_tabTriMultiple) AjouteCle(cle.nColonne, cle.bCroissant);
  } else if (nGetModeContenu() == ox::kListRowsBound || !m_bTriMemorise) {
    if (m_nColonneTri != -1) AjouteCle(m_nColonneTri, m_bParcoursCroissant);
  } else {
    for (const ox::CleTriTable& cle : m_triMemorise.tabCles) AjouteCle(cle.nColonne, cle.bCroissant);
  }
  return sTri;
}

bool CChampTable::bLitCleTri(const wchar_t* pszCle, int32_t& nColonne, int32_t& bCroissant) {
  bCroissant = 1;
  if (*pszCle == L'+') ++pszCle;
  if (*pszCle == L'-') {
    bCroissant = 0;
    ++pszCle;
  }
  // The names of the table's window are those of its columns: a column is found by its own name.
  nColonne = nChercheColonne(pszCle);
  return nColonne >= 0;
}

bool CChampTable::bAppliqueTriSauve(const wchar_t* pszTri) {
  std::vector<int32_t> colonnes, sens;
  const wchar_t* p = pszTri ? pszTri : L"";
  for (int32_t i = 0; i < kClesTriSauveMax && *p; ++i) {
    const wchar_t* pFin = wcschr(p, L'\t');
    const size_t nLongueur = pFin ? static_cast<size_t>(pFin - p) : wcslen(p);
    const std::wstring sCle(p, nLongueur);
    int32_t nColonne = -1, bCroissant = 1;
    if (!bLitCleTri(sCle.c_str(), nColonne, bCroissant)) return false;
    colonnes.push_back(nColonne);
    sens.push_back(bCroissant);
    if (!pFin) break;
    p = pFin + 1;
  }
  if (colonnes.empty()) return true;
  // A bound table browses its source on the first key alone.
  if (nGetModeContenu() == ox::kListRowsBound)
    return bTrieColonneLiee(colonnes[0], sens[0], kTriMemorise | kTriEnregistreCles);
  Trie(colonnes.data(), sens.data(), static_cast<int32_t>(colonnes.size()), kTriMemorise | kTriEnregistreCles, -1);
  return true;
}
