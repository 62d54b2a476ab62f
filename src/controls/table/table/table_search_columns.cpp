// Searching a table's rows in every searchable column at once: which columns take part, and how one cell's text
// is compared with the searched text in each mode.
#include <windows.h>

#include <stdint.h>
#include <wchar.h>

#include <algorithm>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error.h"
#include "core/strings/text_compare.h"
#include "draw/markup/markup_drawing.h"
#include "draw/markup/markup_reading.h"

namespace {
// The comparisons in the runtime's language: case ignored, case kept.
constexpr uint32_t kTexteSansCasse = ox::kFlagCurrentLocale | NORM_IGNORECASE;
constexpr uint32_t kTexteAvecCasse = ox::kFlagCurrentLocale;
// The marked-up text interpreter's mode that keeps only the plain text.
constexpr uint32_t kBaliseTexteSimple = 0x1000;
// The modes of the search over every column.
constexpr uint32_t kModeDebut = 0;
constexpr uint32_t kModeEgal = 1;
constexpr uint32_t kModeProche = 2;
constexpr uint32_t kModeDebutCasse = 4;
constexpr uint32_t kModeContient = 0x10000;
// The kinds of attribute column that are searched: the bound control's caption, value and displayed text.
constexpr int32_t kAttributsCherches[] = {1, 5, 164};

bool bAttributCherche(const CElementBase907& attribut) {
  // An attribute column with no bound field name takes no part, whatever its property number.
  if (attribut.m_sNomChampLie.bVide()) return false;
  return std::find(std::begin(kAttributsCherches), std::end(kAttributsCherches), attribut.m_nProprieteLiee) !=
         std::end(kAttributsCherches);
}

// The text in upper case, as CharUpperW makes it.
CChaine sMajuscules(const wchar_t* psz) {
  // CharUpperW writes in place, so the conversion works on this local string; a null text counts
  // as empty, and an empty one is returned as it is.
  CChaine s(psz ? psz : L"");
  if (wchar_t* p = const_cast<wchar_t*>(s.pszOuVide()); *p) CharUpperW(p);
  return s;
}
}  // namespace

// Rows are the outer loop and columns the inner one, so the result is the first row with a match
// in any retained column, not the first match of the leftmost column. A bound table gives -1, the
// same answer as no match.
int64_t CChampTable::nChercheDansColonnes(const CValeur& valeur, uint32_t nOptions, int64_t nDepuis) {
  if (bEstLiee()) return -1;
  const int64_t nLignes = nGetNbLignes();
  CValeur copie(valeur);
  CValeur porteur;
  CChaine sCherche(pszValeurEnChaine(copie, porteur));
  const wchar_t* pszCherche = sCherche.pszOuVide();
  const auto n = static_cast<int32_t>(wcslen(pszCherche));
  CTableau<ox::ColonneRecherche> colonnes(8);
  // The options are resolved once per column here, so the scan only reads the prepared entries for
  // each cell.
  PrepareColonnesRecherche(nOptions, colonnes);
  // A negative start scans from row 0; a start at or past the row count gives -1.
  for (int64_t r = std::max<int64_t>(nDepuis, 0); r < nLignes; ++r)
    for (const ox::ColonneRecherche& colonne : colonnes)
      if (bCelluleCorrespond(r, colonne, pszCherche, n)) return r;
  return -1;
}

void CChampTable::PrepareColonnesRecherche(uint32_t nOptions, CTableau<ox::ColonneRecherche>& colonnes) {
  for (int32_t c = 0; c < m_tabColonnes.nNombre(); ++c) {
    CColonne* pclColonne = m_tabColonnes[c];
    // An attribute column is judged by its binding alone, even when not displayed; any other
    // column must be displayed.
    if (CElementBase907* pclAttribut = pclColonne->pclEstAttribut()) {
      if (!bAttributCherche(*pclAttribut)) continue;
    } else if (!pclColonne->bEstAffichee()) {
      continue;
    }
    ox::ColonneRecherche colonne;
    colonne.nColonne = c;
    colonne.bBalises = (nOptions & ox::kTableSearchPlainMarkup) ? 1 : 0;
    colonne.bRTF = (nOptions & ox::kTableSearchRichText) ? 1 : 0;
    CChamp* pclChamp = pclColonne->pclGetChampCellule();
    // Only a combo cell control is stored here, which is what makes the cast in bCelluleCorrespond
    // valid. Columns of other kinds stay in the search and are read by value.
    if ((nOptions & ox::kTableSearchComboText) && pclChamp && pclChamp->nGetType() == ox::kComboType)
      colonne.pclCombo = pclChamp;
    // The masked value is compared whole in bCelluleCorrespond's switch, not bit by bit.
    colonne.nMode = nOptions & ox::kTableSearchAllModeMask;
    colonne.bCroissant = m_bParcoursCroissant;
    colonnes.Ajoute(colonne);
  }
}

bool CChampTable::bCelluleCorrespond(int64_t nLigne, const ox::ColonneRecherche& colonne, const wchar_t* pszTexte,
                                     int32_t n) {
  const CCelluleTable* pclCellule = pclGetCellule(colonne.nColonne, nLigne, 1);
  if (!pclCellule) return false;  // a missing cell matches nothing
  CChaine sTexte;
  if (colonne.pclCombo) {
    static_cast<CChampCombo*>(colonne.pclCombo)->GetTexteAfficheValeur(pclCellule->valeur, sTexte);
  } else {
    CValeur porteur;
    sTexte.Affecte(pszValeurEnChaine(pclCellule->valeur, porteur));
  }
  // Markup is reduced first, then rich text, and leading spaces are skipped last, since either
  // conversion can leave some at the front.
  if (colonne.bBalises && wcschr(sTexte.pszOuVide(), ox::kEchappement)) {
    CChaine sSimple;
    ExtraitTexteBalise(sTexte.pszOuVide(), sSimple, hGetFenetreParente(), kBaliseTexteSimple);
    sTexte.Affecte(sSimple.pszOuVide());
  }
  // The result is ignored: a text that is not RTF, or fails to load, is compared as it stands.
  if (colonne.bRTF) bTexteBrutDeRTF(sTexte);
  // This points into sTexte, which must not change from here on.
  const wchar_t* psz = sTexte.pszOuVide();
  while (*psz == L' ') ++psz;
  switch (colonne.nMode) {
    case kModeDebut:
      return nCompareTextes(psz, pszTexte, n, kTexteSansCasse) == 0;
    case kModeEgal:
      return nCompareTexteVM(psz, pszTexte, kTexteSansCasse) == 0;
    // The nearest row depends on the cells being ordered in the traversal direction. Searching "m"
    // in ascending cells "a", "k", "p" passes the first two (c < 0) and stops at "p".
    case kModeProche: {
      const int32_t c = nCompareTextes(psz, pszTexte, n, kTexteSansCasse);
      return colonne.bCroissant ? c >= 0 : c <= 0;
    }
    case kModeDebutCasse:
      return nCompareTextes(psz, pszTexte, n, kTexteAvecCasse) == 0;
    case kModeContient:
      // Both upper-case copies live until the end of the full expression, so wcsstr reads valid
      // buffers. "bc" is found in "Abcd" as "BC" in "ABCD"; an empty searched text matches every
      // existing cell.
      return wcsstr(sMajuscules(psz).pszOuVide(), sMajuscules(pszTexte).pszOuVide()) != nullptr;
    default:
      return true;
  }
}
