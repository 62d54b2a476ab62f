// The language functions that delete and count the rows of a table, read and change which of them are displayed,
// and read the record behind the current row of a table bound to data. Rows are 1-based in the language and 0-based in
// the table.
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
#include "functions/lists/list_access.h"
#include "functions/tables/table_access.h"

namespace {

using namespace ox;
using namespace ox::fn;

// The table of a designated control, or null after error 10010.
CChampTable* pclTableDesignee(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = nullptr;
  return bVerifieChampTable(appelant, pclChampDesigne(pclObjet), true, pclTable) ? pclTable : nullptr;
}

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

// 22: every row of a table in memory deleted; a table bound to data keeps its rows, with a warning.
void SupprimeToutTable(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return;
  if (bEstListeLiee(*pclTable)) {
    SignaleAvertissementVM(appelant, kWarningTableNotInMemory);
    return;
  }
  pclTable->SupprimeTout();
  pclTable->Invalide(nullptr, 0);
}

// 24: the number of rows, every row loaded first.
int32_t nCompteLignesTable(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return 0;
  pclTable->ChargeLignesJusqua(-1);
  return static_cast<int32_t>(pclTable->nGetNbLignes());
}

// 24 with a mode: 1 the rows, 2 the displayed columns, 3 the rows that the visible area holds, 4 the rows shown
// from the first displayed one; -1 for any other mode.
constexpr int32_t kCompteLignes = 1, kCompteColonnes = 2, kCompteLignesPage = 3, kCompteLignesVisibles = 4;
int32_t nCompteTable(CObjetComposante& appelant, CObjet* pclObjet, int32_t nMode) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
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

// 79: the record identifier of the current row of a table bound to data; 0 without a current row or a binding.
int64_t nGetIdentifiantLigneTable(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return 0;
  const int64_t nLigne = pclTable->nGetLigneEnCours();
  if (nLigne == -1 || !bEstListeLiee(*pclTable)) return 0;
  return pclTable->m_clLiaison.nGetIdentifiantLigne(nLigne);
}

// 80, syntax 1: the first displayed row; 0 for a control without a table.
int32_t nGetPremiereLigneAfficheeTable(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  return pclTable != nullptr ? static_cast<int32_t>(pclTable->m_nPremiereLigneVisible + 1) : 0;
}

// 80, syntax 2: the row becomes the first displayed one (a memory table's last row when it lies beyond), the rows
// it then shows loaded.
void AffichePremiereLigneTable(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr || bTableVide(*pclTable)) return;
  const ox::KeepAlive garde(*pclTable);
  int64_t nLigne = n - 1 < 0 ? 0 : int64_t{n} - 1;
  if (nLigne >= pclTable->nGetNbLignes() && !bEstListeLiee(*pclTable)) nLigne = pclTable->nGetNbLignes() - 1;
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
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr || bTableVide(*pclTable) || n < 1 || n > pclTable->nGetNbLignes()) return;
  pclTable->AfficheLigne(int64_t{n} - 1);
  pclTable->Invalide(nullptr, 0);
}

using ox::fn::Syntaxe;
constexpr uint32_t kAucun = arg::kNone, kEntier = arg::kInteger, kEntier64 = arg::kInteger64,
                   kDesigne = arg::kControlDesignation, kMot = arg::kText;

constexpr DescSyntaxe k22[] = {Syntaxe<Fonction::kTableDeleteAll, SupprimeToutTable, kAucun, kDesigne>()};
constexpr DescSyntaxe k24[] = {Syntaxe<Fonction::kTableCount, nCompteLignesTable, kEntier, kDesigne>(),
                               Syntaxe<Fonction::kTableCount, nCompteTable, kEntier, kDesigne, kEntier>()};
constexpr DescSyntaxe k79[] = {
    Syntaxe<Fonction::kTableRowIdentifier, nGetIdentifiantLigneTable, kEntier64, kDesigne>()};
constexpr DescSyntaxe k80[] = {
    Syntaxe<Fonction::kTableFirstDisplayed, nGetPremiereLigneAfficheeTable, kEntier, kDesigne>(),
    Syntaxe<Fonction::kTableFirstDisplayed, AffichePremiereLigneTable, kAucun, kDesigne, kEntier>(),
    Syntaxe<Fonction::kTableFirstDisplayed, AfficheLigneOptionTable, kAucun, kDesigne, kEntier, kMot>()};

constexpr LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kTableDeleteAll, k22),
    ox::fn::Ligne(Fonction::kTableCount, k24),
    ox::fn::Ligne(Fonction::kTableRowIdentifier, k79),
    ox::fn::Ligne(Fonction::kTableFirstDisplayed, k80),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleAffichageTable = {"table counts and display", kLignes};
}  // namespace ox::fn
