// The language functions that delete and count the rows of a table, read and change which of them are displayed,
// read the record behind the current row of a table bound to data, search a column for a value and raise a table's
// own flag. Rows are 1-based in the language and 0-based in the table.
#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include <algorithm>
#include <cwchar>

#include "controls/base/control.h"
#include "controls/base/keep_alive.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "functions/lists/list_access.h"
#include "functions/tables/table_access.h"

namespace {

using namespace ox;
using namespace ox::fn;

// The indexes (number - 1) of the looper functions that share these bodies: the record identifier, the first
// displayed row and the search, and the two older looper functions 109 (delete every row) and 108 (count).
constexpr int32_t nIndice(Fonction f) { return static_cast<int32_t>(f) - 1; }
constexpr int32_t kIndiceIdentifiantLooper = nIndice(Fonction::kLooperRecordId);
constexpr int32_t kIndicePremiereLooper = nIndice(Fonction::kLooperFirstDisplayed);
constexpr int32_t kIndiceRechercheLooper = nIndice(Fonction::kLooperSearch);
constexpr int32_t kIndiceSuppressionLooper = 108;
constexpr int32_t kIndiceCompteLooper = 107;

// A table without rows, or with one row that holds nothing, shows nothing to scroll to.
bool bTableVide(CChampTable& table) {
  const int64_t nLignes = table.nGetNbLignes();
  if (nLignes == 0) return true;
  if (nLignes > 1 || bEstListeLiee(table)) return false;
  for (int32_t i = 0; i < table.nGetNbColonnes(); ++i) {
    const CValeur* pclValeur = table.pclGetValeurCellule(i, 0, 0);
    if (pclValeur != nullptr && !pclValeur->bNull()) return false;
  }
  return true;
}

// 22: every row of a table filled by the program deleted; a table whose rows come from data or a variable keeps
// them, with a warning.
void SupprimeToutTable(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet, true, kIndiceSuppressionLooper);
  if (pclTable == nullptr) return;
  if (bEstListeAvecSource(*pclTable)) {
    SignaleAvertissementVM(appelant, kWarningTableNotInMemory);
    return;
  }
  pclTable->SupprimeTout();
  pclTable->Invalide(nullptr, 0);
}

// 24: the number of rows, every row loaded first.
int32_t nCompteLignesTable(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet, true, kIndiceCompteLooper);
  if (pclTable == nullptr) return 0;
  pclTable->ChargeLignesJusqua(-1);
  return static_cast<int32_t>(pclTable->nGetNbLignes());
}

// 24 with a mode: 1 the rows, 2 the displayed columns, 3 the rows that the visible area holds, 4 the rows shown
// from the first displayed one; -1 for any other mode.
constexpr int32_t kCompteLignes = 1, kCompteColonnes = 2, kCompteLignesPage = 3, kCompteLignesVisibles = 4;
int32_t nCompteTable(CObjetComposante& appelant, CObjet* pclObjet, int32_t nMode) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet, true, kIndiceCompteLooper);
  if (pclTable == nullptr) return 0;
  switch (nMode) {
    case kCompteLignes:
      return nCompteLignesTable(appelant, pclObjet);
    case kCompteColonnes: {
      // A looper answers its attributes, shown or not.
      if (pclTable->nGetType() == kTypeZoneRepetee) return pclTable->nGetNbColonnes();
      int32_t n = 0;
      for (int32_t i = 0; i < pclTable->nGetNbColonnes(); ++i)
        if (pclTable->pclGetColonne(i)->bEstAffichee()) ++n;
      return n;
    }
    case kCompteLignesPage:
      return pclTable->m_nNbLignesPage;
    case kCompteLignesVisibles: {
      const int64_t nSuivantes = pclTable->nGetNbLignes() - pclTable->m_nPremiereLigneVisible;
      return static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(pclTable->m_nNbLignesPage, nSuivantes)));
    }
    default:
      return -1;
  }
}

// 79: the record identifier of the current row of a table whose rows come from data; 0 without a current row or for
// a table filled by the program.
int64_t nGetIdentifiantLigneTable(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet, true, kIndiceIdentifiantLooper);
  if (pclTable == nullptr) return 0;
  const int64_t nLigne = pclTable->nGetLigneEnCours();
  if (nLigne == -1 || !bEstListeAvecSource(*pclTable)) return 0;
  return pclTable->m_clLiaison.nGetIdentifiantLigne(nLigne);
}

// 80, syntax 1: the first displayed row; 0 for a control without a table.
int32_t nGetPremiereLigneAfficheeTable(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet, true, kIndicePremiereLooper);
  return pclTable != nullptr ? static_cast<int32_t>(pclTable->m_nPremiereLigneVisible + 1) : 0;
}

// 80, syntax 2: the row becomes the first displayed one (a memory table's last row when it lies beyond), the rows
// it then shows loaded.
void AffichePremiereLigneTable(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet, true, kIndicePremiereLooper);
  if (pclTable == nullptr || bTableVide(*pclTable)) return;
  const ox::KeepAlive garde(*pclTable);
  int64_t nLigne = n - 1 < 0 ? 0 : int64_t{n} - 1;
  if (nLigne >= pclTable->nGetNbLignes() && !bEstListeAvecSource(*pclTable)) nLigne = pclTable->nGetNbLignes() - 1;
  pclTable->AffichePremiereLigne(nLigne);
  if (!garde.Continue()) return;
  pclTable->ChargeLignesVisibles();
  pclTable->Invalide(nullptr, 0);
}

// 80, syntax 3: "Visible" brings the row into view, "Premier" makes it the first displayed one; the option is
// compared with its case. Any other option is error 10042.
void AfficheLigneOptionTable(CObjetComposante& appelant, CObjet* pclObjet, int32_t n, const wchar_t* pszOption) {
  const wchar_t* pszTexte = pszOuVide(pszOption);
  if (wcscmp(pszTexte, L"Premier") == 0) {
    AffichePremiereLigneTable(appelant, pclObjet, n);
    return;
  }
  if (wcscmp(pszTexte, L"Visible") != 0) {
    SignaleErreur(appelant, kErrorInvalidValue, static_cast<int32_t>(wcstol(pszTexte, nullptr, 10)));
    return;
  }
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet, true, kIndicePremiereLooper);
  if (pclTable == nullptr || bTableVide(*pclTable) || n < 1 || n > pclTable->nGetNbLignes()) return;
  pclTable->AfficheLigne(int64_t{n} - 1);
  pclTable->Invalide(nullptr, 0);
}

// ---- Searching a column

// The search words of a column search: the language's modes (1 an equal value, 0 a value that begins with it, 2 a
// value that contains it) and the table's option words they stand for. The bit `kMotLignesEntieres` searches every
// column of the rows (a looper's rows).
constexpr int32_t kMotDebut = 0, kMotEgal = 1, kMotContient = 4, kMotLignesEntieres = 0x10;
uint32_t nOptionsMot(int32_t nMot) {
  switch (nMot & ~kMotLignesEntieres) {
    case 0:
      return kTableSearchStartsWith;
    case 2:
      return kTableSearchSorted | kTableSearchEquals;
    case 3:
      return kTableSearchSortedExact | kTableSearchEquals;
    case kMotContient:
      return kTableSearchContains;
    default:
      return kTableSearchIndex | kTableSearchEquals;
  }
}

// The first row from row s (from 1; below 1 counts as 1) whose cell of the column matches the value by the search
// word; the row from 1, or -1.
int32_t nChercheDansTable(CChampTable& table, CColonne* pclColonne, const CValeur& valeur, int32_t nMot, int32_t s,
                          CXError* pclErreur) {
  const int64_t nDepart = std::max<int64_t>(int64_t{s} - 1, 0);
  const uint32_t nOptions = nOptionsMot(nMot);
  int64_t nLigne = -1;
  if (nMot & kMotLignesEntieres) {
    nLigne = bEstListeLiee(table) ? -1 : table.nChercheDansColonnes(valeur, nOptions, nDepart);
  } else {
    const int32_t nColonne = pclColonne != nullptr ? table.nGetIndiceColonne(pclColonne) : -1;
    // A hierarchical table's own search walks its nodes: here its rows are searched as they stand.
    nLigne = table.nGetType() == kTypeTableHierarchique
                 ? table.CChampTable::nCherche(valeur, nColonne, nOptions, nDepart, pclErreur)
                 : table.nCherche(valeur, nColonne, nOptions, nDepart, pclErreur);
  }
  return nLigne < 0 ? -1 : static_cast<int32_t>(nLigne + 1);
}

// 73: the value searched in the column that the reference designates, equal (mode 1 or -1), beginning with it (0)
// or containing it (2), from row s on; the row from 1, -1 for none. A reference to a table itself searches its
// rows for the value in every column.
int32_t nChercheTable(CObjetComposante& appelant, IReferenceChamp* pclReference, CValeur* pValeur, int32_t nMode,
                      int32_t s) {
  const CValeur valeur = pValeur != nullptr ? *pValeur : CValeur();
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclElement != nullptr && !bEstTypeColonne(pclElement->nGetType()) && pclChampDesigne(pclElement) != nullptr) {
    CChampTable* pclTable = nullptr;
    if (!bVerifieChampTable(appelant, pclChampDesigne(pclElement), true, pclTable, kIndiceRechercheLooper)) return -1;
    const int64_t nLigne = pclTable->nChercheDansColonnes(valeur, kTableSearchEquals, 0);
    return nLigne < 0 ? -1 : static_cast<int32_t>(nLigne + 1);
  }
  CColonne* pclColonne = pclColonneDeReference(appelant, pclReference);
  CChampTable* pclTable = pclColonne != nullptr ? pclGetTableDeColonne(*pclColonne) : nullptr;
  if (pclTable == nullptr) return -1;
  int32_t nMot = kMotEgal;
  switch (nMode) {
    case -1:
    case 1:
      break;
    case 0:
      nMot = kMotDebut;
      break;
    case 2:
      nMot = kMotContient;
      break;
    default:
      SignaleErreur(appelant, kErrorInvalidValue, nMode);
      return -1;
  }
  return nChercheDansTable(*pclTable, pclColonne, valeur, nMot, s, appelant.pclGetErreur());
}
int32_t nChercheTableEgal(CObjetComposante& a, IReferenceChamp* r, CValeur* v) { return nChercheTable(a, r, v, 1, 1); }
int32_t nChercheTableMode(CObjetComposante& a, IReferenceChamp* r, CValeur* v, int32_t m) {
  return nChercheTable(a, r, v, m, 1);
}

// ---- The table's own flag

// 81: the flag of the table whose code runs raised; error 10010 when no control's code runs or the control is no
// table.
void PoseIndicateurTable(CObjetComposante& appelant) {
  CChamp* pclChamp = pclGetChampCourant(appelant, kChampSeul);
  if (pclChamp == nullptr || pclChamp->nGetType() != kTableType) {
    SignaleErreur(appelant, kErrorWrongControlType, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
    return;
  }
  static_cast<CChampTable*>(pclChamp)->m_bIndicateurProgramme = 1;
}
// 81 with a control: the same flag of the designated control's table.
void PoseIndicateurTableDesignee(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = nullptr;
  if (bVerifieChampTable(appelant, pclChampDesigne(pclObjet), true, pclTable)) pclTable->m_bIndicateurProgramme = 1;
}

using ox::fn::Syntaxe;
constexpr uint32_t kAucun = arg::kNone, kEntier = arg::kInteger, kEntier64 = arg::kInteger64,
                   kDesigne = arg::kControlDesignation, kMot = arg::kText, kValeur = arg::kTypedValue,
                   kReference = arg::kControlReference;

constexpr DescSyntaxe k22[] = {Syntaxe<Fonction::kTableDeleteAll, SupprimeToutTable, kAucun, kDesigne>()};
constexpr DescSyntaxe k24[] = {Syntaxe<Fonction::kTableCount, nCompteLignesTable, kEntier, kDesigne>(),
                               Syntaxe<Fonction::kTableCount, nCompteTable, kEntier, kDesigne, kEntier>()};
constexpr DescSyntaxe k79[] = {
    Syntaxe<Fonction::kTableRowIdentifier, nGetIdentifiantLigneTable, kEntier64, kDesigne>()};
constexpr DescSyntaxe k80[] = {
    Syntaxe<Fonction::kTableFirstDisplayed, nGetPremiereLigneAfficheeTable, kEntier, kDesigne>(),
    Syntaxe<Fonction::kTableFirstDisplayed, AffichePremiereLigneTable, kAucun, kDesigne, kEntier>(),
    Syntaxe<Fonction::kTableFirstDisplayed, AfficheLigneOptionTable, kAucun, kDesigne, kEntier, kMot>()};
constexpr DescSyntaxe k73[] = {
    Syntaxe<Fonction::kTableSearch, nChercheTableEgal, kEntier, kReference, kValeur>(),
    Syntaxe<Fonction::kTableSearch, nChercheTableMode, kEntier, kReference, kValeur, kEntier>(),
    Syntaxe<Fonction::kTableSearch, nChercheTable, kEntier, kReference, kValeur, kEntier, kEntier>()};
constexpr DescSyntaxe k81[] = {Syntaxe<Fonction::kTableMark, PoseIndicateurTable, kAucun>(),
                               Syntaxe<Fonction::kTableMark, PoseIndicateurTableDesignee, kAucun, kDesigne>()};

constexpr LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kTableDeleteAll, k22),     ox::fn::Ligne(Fonction::kTableCount, k24),
    ox::fn::Ligne(Fonction::kTableRowIdentifier, k79), ox::fn::Ligne(Fonction::kTableFirstDisplayed, k80),
    ox::fn::Ligne(Fonction::kTableSearch, k73),        ox::fn::Ligne(Fonction::kTableMark, k81),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleAffichageTable = {"table counts, display, search and flag", kLignes};
}  // namespace ox::fn
