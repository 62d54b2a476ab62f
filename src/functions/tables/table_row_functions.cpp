// The language functions that add, insert, change, delete, move and save the rows of the tables, and tell what
// lies under a point and which column has a number. Rows are 1-based in the language and 0-based in the table;
// a function that answers a row answers 0 for no row.
#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include <wchar.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "functions/lists/list_access.h"
#include "functions/tables/table_access.h"
#include "functions/trees/tree_table_access.h"

namespace {

using namespace ox;
using namespace ox::fn;
using ox::fn::Fonction;

// The option words that the functions hand to the table's row operations.
constexpr uint32_t kOptionsAjout = 5;
constexpr uint32_t kOptionsInsertionTexte = 1;
constexpr uint32_t kOptionsAjoutOption = 0x8005;
constexpr uint32_t kOptionsRemplacement = 1;
constexpr uint32_t kOptionsInsertionOption = 0x8001;
constexpr int32_t kOptionSuppressionEcartee = 0x40000;
constexpr int32_t kModeSuppressionEcartee = 2;
constexpr int32_t kOptionEchangeLignes = static_cast<int32_t>(0x80000000u);
// The kind of point information in screen coordinates.
constexpr int32_t kPointEcran = 0x10000;
constexpr int32_t kInfoLigne = 1, kInfoColonne = 2, kInfoNomColonne = 3;
// The run-time option that lowers a failed row argument of a deletion to a lesser error.
constexpr uint32_t kOptionRuntimeErreurMineure = 0x1;

// Error 10027 for a row of the table that could not be made.
void SignaleMemoireLigne(CObjetComposante& appelant, const CChampTable& table) {
  SignaleErreur(appelant, kErrorOutOfMemoryRow, table.nGetNbColonnes() * kTailleCelluleTable);
}

// Whether the VM refuses a row change of a table filled from a source: error 10139.
bool bChangementRefuse(CObjetComposante& appelant, CChampTable& table) {
  if (table.nGetModeContenu() == kListRowsInMemory) return false;
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM == nullptr || pclVM->bInterrogeEtat(kQueryStateDeleteRow, 0) == 0) return false;
  SignaleErreur(appelant, kErrorRowChangeRefused);
  return true;
}

// A row argument that may be -1: the current row, else the row count (one past the last row).
int64_t nLigneOuDefaut(CChampTable& table, int32_t n) {
  if (n != -1) return int64_t{n} - 1;
  const int64_t nCourante = table.nGetLigneEnCours();
  return nCourante != -1 ? nCourante : table.nGetNbLignes();
}

// The row of values read from the call's arguments from nPremier on, one per column.
bool bLitLigne(CObjetComposante& appelant, CChampTable& table, int32_t nPremier, std::vector<CValeur>& valeurs) {
  valeurs.assign(static_cast<size_t>(std::max(table.nGetNbColonnes(), 1)), CValeur());
  return bLitValeursLigne(appelant, table, nPremier, valeurs.data(), table.nGetNbColonnes());
}

// The list box or plain combo box that a designation names, null for any other control: the functions that work
// on any list-like control reach these through their list, a row of values being the text of its first value.
CChamp* pclListeSimpleDesignee(CObjet* pclObjet) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  if (pclChamp == nullptr) return nullptr;
  const int32_t nType = pclChamp->nGetType();
  return nType == kTypeListe || nType == kTypeCombo ? pclChamp : nullptr;
}

// The text of a list row from the call's argument at nPremier (empty when it is missing); false after an argument
// that could not be read.
bool bLitTexteLigneListe(CObjetComposante& appelant, int32_t nPremier, CChaine& sTexte) {
  CValeur valeur;
  if (!bLitParametreAppel(appelant, nPremier, valeur)) {
    CXError* pclErreur = appelant.pclGetErreur();
    if (pclErreur != nullptr && !pclErreur->bVide()) return false;
    sTexte = CChaine(L"");
    return true;
  }
  CValeur porteur;
  sTexte = CChaine(pszOuVide(pszValeurEnChaine(valeur, porteur)));
  return true;
}

}  // namespace

// The bodies that the looper's functions share.
namespace ox::fn {

// ---- Deleting rows

// 8: a row, or without one every selected row; option 0x40000 deletes in the mode that sets the row aside.
void SupprimeLigneTable(CObjetComposante& appelant, CObjet* pclObjet, int32_t n, int32_t nOption) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr || bChangementRefuse(appelant, *pclTable)) return;
  const int32_t nSelectionnees = pclTable->m_lstSelection.nNombre();
  if (n == -1 && nSelectionnees == 0) return;
  int64_t nLigne = -1;
  if (!bGetLigneListe(appelant, *pclTable, n, nLigne)) {
    CContexteApplication* pclContexte = gpclContexteApplication;
    if (pclContexte != nullptr && (pclContexte->nOptionsRuntime() & kOptionRuntimeErreurMineure) != 0 &&
        appelant.pclGetErreur() != nullptr)
      appelant.pclGetErreur()->SetNiveau(kErrorLevelMinor);
    return;
  }
  if (n == -1 && nSelectionnees > 1) {
    CXError erreur;
    pclTable->SupprimeSelection(&erreur);
    if (!erreur.bVide()) RecueilleErreur(appelant, erreur);
    return;
  }
  CXError erreur;
  if (!pclTable->bSupprimeLigne(nLigne, nOption == kOptionSuppressionEcartee ? kModeSuppressionEcartee : 0, &erreur) &&
      !erreur.bVide())
    RecueilleErreur(appelant, erreur);
}
void SupprimeLigneSelection(CObjetComposante& a, CObjet* o) { SupprimeLigneTable(a, o, -1, 0); }
void SupprimeLigne(CObjetComposante& a, CObjet* o, int32_t n) { SupprimeLigneTable(a, o, n, 0); }
// 711: the row (the current one without a row) of any list-like control deleted in the mode that sets it aside;
// error 10139 when the control refuses.
void SupprimeLigneEcartee(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  if (CChamp* pclChamp = pclListeSimpleDesignee(pclObjet)) {
    int64_t nLigne = -1;
    if (!bRefuseListeLiee(appelant, *pclChamp) || !bGetLigneListe(appelant, *pclChamp, n, nLigne)) return;
    if (CChampCombo* pclCombo = pclComboDeChamp(*pclChamp)) {
      pclCombo->SupprimeLigne(static_cast<int32_t>(nLigne));
      return;
    }
    if (CChampListe* pclListe = pclListeDeChamp(*pclChamp)) {
      pclListe->SupprimeLigne(nLigne, 0);
      pclListe->Invalide(nullptr, 0);
    }
    return;
  }
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr || bChangementRefuse(appelant, *pclTable)) return;
  int64_t nLigne = -1;
  if (!bGetLigneListe(appelant, *pclTable, n, nLigne)) return;
  CXError erreur;
  if (!pclTable->bSupprimeLigne(nLigne, kModeSuppressionEcartee, &erreur) && !erreur.bVide())
    SignaleErreur(appelant, kErrorRowChangeRefused);
}
void SupprimeLigneEcarteeSelection(CObjetComposante& a, CObjet* o) { SupprimeLigneEcartee(a, o, -1); }

// ---- Adding rows

// 39, 338 and 709: a row of the further arguments' values, appended; the new row from 1, 0 when it was refused.
int32_t nAjouteLigneValeursOption(CObjetComposante& appelant, CObjet* pclObjet, uint32_t nOptions) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return -1;
  // A table on a variable is not read again first: its binding reaches no virtual machine through which a variable
  // is read, so there is nothing to read, and the row goes after the rows the table has.
  try {
    std::vector<CValeur> valeurs;
    if (!bLitLigne(appelant, *pclTable, 2, valeurs)) return -1;
    const int64_t nLigne = pclTable->nAjouteLigne(valeurs.data(), nOptions);
    // A refusal of a table whose source is loaded (a row already being added) was warned about by the table.
    if (nLigne == -1 && pclTable->nGetModeContenu() != kListRowsInMemory && !pclTable->m_clLiaison.bEstLiee())
      SignaleErreur(appelant, kErrorRowNotAdded, pclTable->pszGetNom());
    return static_cast<int32_t>(nLigne + 1);
  } catch (const std::bad_alloc&) {
    SignaleMemoireLigne(appelant, *pclTable);
    return 0;
  }
}
int32_t nAjouteLigneValeurs(CObjetComposante& a, CObjet* o) { return nAjouteLigneValeursOption(a, o, kOptionsAjout); }
// 709: the same on any list-like control; -1 when the row was not added.
int32_t nAjouteLigneValeursAvecOption(CObjetComposante& appelant, CObjet* pclObjet) {
  if (CChamp* pclChamp = pclListeSimpleDesignee(pclObjet)) {
    CChaine sTexte;
    if (!bRefuseListeLiee(appelant, *pclChamp) || !bLitTexteLigneListe(appelant, 2, sTexte)) return -1;
    int64_t nLigne = -1;
    if (CChampCombo* pclCombo = pclComboDeChamp(*pclChamp)) {
      if (pclCombo->pclGetListe() != nullptr) nLigne = pclCombo->nAjouteLigne(sTexte.pszOuVide(), kAddRedraw);
    } else if (CChampListe* pclListe = pclListeDeChamp(*pclChamp)) {
      nLigne = pclListe->nAjouteTexte(sTexte.pszOuVide(), kAddRedraw);
    }
    if (nLigne < 0) SignaleErreur(appelant, kErrorRowNotAdded, pszOuVide(pclChamp->pszGetNom()));
    return nLigne < 0 ? -1 : static_cast<int32_t>(nLigne + 1);
  }
  const int32_t nLigne = nAjouteLigneValeursOption(appelant, pclObjet, kOptionsAjoutOption);
  return nLigne <= 0 ? -1 : nLigne;
}
// Whether the end user may add rows to the table (its description's input row): never to a combo box's drop-down.
static bool bAjoutLignesPermis(CChampTable& table) {
  return !table.bEstDeroulanteOuPopup() && table.m_bLigneSaisie != 0;
}

// 338: the same where the table lets rows be added.
int32_t nAjouteLigneValeursSaisie(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  if (!bEstChampFamilleTable(pclChamp)) {
    SignaleErreur(appelant, kErrorWrongControlType, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
    return -1;
  }
  CChampTable* pclTable = pclChamp->pclGetChampTable();
  if (pclTable != nullptr && !bAjoutLignesPermis(*pclTable)) {
    SignaleErreur(appelant, kErrorRowEditOff, pszOuVide(pclChamp->pszGetNom()));
    return -1;
  }
  return nAjouteLigneValeursOption(appelant, pclObjet, kOptionsAjout);
}

// 21: a row from a text whose tabulations separate the columns' values.
bool bAjouteLigneTexteTable(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszTexte) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return false;
  try {
    pclTable->nAjouteLigneTexte(pszOuVide(pszTexte), kOptionsAjout);
  } catch (const std::bad_alloc&) {
    SignaleMemoireLigne(appelant, *pclTable);
    return false;
  }
  return true;
}
bool bAjouteLigneVideTable(CObjetComposante& a, CObjet* o) { return bAjouteLigneTexteTable(a, o, L""); }

// ---- Replacing rows

// 145: a row replaced by a text; the current row (else one past the last) without a row.
bool bModifieLigneTexteTable(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszTexte, int32_t n) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return false;
  try {
    pclTable->nModifieLigneTexte(pszOuVide(pszTexte), nLigneOuDefaut(*pclTable, n));
  } catch (const std::bad_alloc&) {
    SignaleMemoireLigne(appelant, *pclTable);
  }
  return true;
}
bool bModifieLigneVideTable(CObjetComposante& a, CObjet* o) { return bModifieLigneTexteTable(a, o, L"", -1); }
bool bModifieLigneCouranteTable(CObjetComposante& a, CObjet* o, const wchar_t* t) {
  return bModifieLigneTexteTable(a, o, t, -1);
}

// 77 and 341: a row replaced by the values of the further arguments.
void ModifieLigneValeursOption(CObjetComposante& appelant, CObjet* pclObjet, int32_t n, uint32_t nOptions) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return;
  try {
    std::vector<CValeur> valeurs;
    if (!bLitLigne(appelant, *pclTable, 3, valeurs)) return;
    const int64_t nLigne = std::max<int64_t>(nLigneOuDefaut(*pclTable, n), 0);
    // The table replaces a row with no options of its own: the option word changes nothing in the replacement.
    static_cast<void>(nOptions);
    pclTable->nModifieLigne(valeurs.data(), nLigne);
  } catch (const std::bad_alloc&) {
    SignaleMemoireLigne(appelant, *pclTable);
  }
}
void ModifieLigneValeurs(CObjetComposante& a, CObjet* o, int32_t n) {
  ModifieLigneValeursOption(a, o, n, kOptionsRemplacement);
}
void ModifieLigneCouranteValeurs(CObjetComposante& a, CObjet* o) {
  ModifieLigneValeursOption(a, o, -1, kOptionsRemplacement);
}
void ModifieLigneValeursSaisie(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return;
  if (!bAjoutLignesPermis(*pclTable)) {
    SignaleErreur(appelant, kErrorRowEditOff, pszOuVide(pclChampDesigne(pclObjet)->pszGetNom()));
    return;
  }
  ModifieLigneValeursOption(appelant, pclObjet, n, kOptionsRemplacement);
}
void ModifieLigneCouranteValeursSaisie(CObjetComposante& a, CObjet* o) { ModifieLigneValeursSaisie(a, o, -1); }

// ---- Inserting rows

// 95 and 342: a row of values inserted at a row.
void InsereLigneValeurs(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return;
  int64_t nLigne = -1;
  if (!bGetLigneListe(appelant, *pclTable, n, nLigne)) return;
  try {
    std::vector<CValeur> valeurs;
    if (!bLitLigne(appelant, *pclTable, 3, valeurs)) return;
    // From another thread the window's thread inserts the row: the VM lets it run while the call waits.
    if (pclTable->bThreadDifferent())
      if (IMachineVirtuelle* pclVM = appelant.pclGetVM()) pclVM->DebutTraitementImbrique(appelant.pclContexteAppel());
    pclTable->nInsereLigne(valeurs.data(), nLigne, kOptionsAjout);
  } catch (const std::bad_alloc&) {
    SignaleMemoireLigne(appelant, *pclTable);
  }
}

// 710: a row of the further arguments' values inserted into any list-like control at a row; without one (or -1)
// at the current row, else where the control inserts (after its last row).
void InsereLigneValeursAvecOption(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  if (CChamp* pclChamp = pclListeSimpleDesignee(pclObjet)) {
    CChaine sTexte;
    if (!bRefuseListeLiee(appelant, *pclChamp) || !bLitTexteLigneListe(appelant, 3, sTexte)) return;
    CChampCombo* pclCombo = pclComboDeChamp(*pclChamp);
    CChampListe* pclListe = pclListeDeChamp(*pclChamp);
    if (pclListe == nullptr) return;
    int64_t nLigne = pclListe->nGetLigneEnCours();
    if (n != -1 || nLigne == -1) {
      if (n != -1 && !bGetLigneListe(appelant, *pclChamp, n, nLigne)) return;
      if (n == -1) nLigne = pclListe->nGetNbLignes();
    }
    if (pclCombo != nullptr)
      pclCombo->InsereLigne(sTexte.pszOuVide(), static_cast<int32_t>(nLigne));
    else
      pclListe->nInsereTexte(sTexte.pszOuVide(), nLigne);
    return;
  }
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return;
  int64_t nLigne = -1;
  if (n == -1)
    nLigne = nLigneOuDefaut(*pclTable, -1);
  else if (!bGetLigneListe(appelant, *pclTable, n, nLigne))
    return;
  try {
    std::vector<CValeur> valeurs;
    if (!bLitLigne(appelant, *pclTable, 3, valeurs)) return;
    pclTable->nInsereLigne(valeurs.data(), nLigne, kOptionsInsertionOption);
  } catch (const std::bad_alloc&) {
    SignaleMemoireLigne(appelant, *pclTable);
  }
}
void InsereLigneCouranteValeursAvecOption(CObjetComposante& a, CObjet* o) { InsereLigneValeursAvecOption(a, o, -1); }

// 146: a text inserted as a row, or written into one cell when the reference designates a column.
bool bInsereLigneTexteTable(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte,
                            int32_t n) {
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclElement != nullptr && bEstTypeColonne(pclElement->nGetType())) {
    auto* pclColonne = static_cast<CColonne*>(pclElement);
    CChampTable* pclTable =
        pclColonne->pclGetProprietaire() != nullptr ? pclColonne->pclGetProprietaire()->pclGetChampTable() : nullptr;
    if (pclTable == nullptr) return false;
    int64_t nLigne = -1;
    if (!bGetLigneListe(appelant, *pclTable, n, nLigne)) return false;
    pclTable->SetValeurCellule(pclTable->nGetIndiceColonne(pclColonne), nLigne, CValeur(pszOuVide(pszTexte)));
    pclTable->Invalide(nullptr, 0);
    return true;
  }
  CChamp* pclChamp = pclChampListeDeReference(pclReferenceOuCourante(appelant, pclReference));
  if (!bEstChampFamilleTable(pclChamp) || pclChamp->pclGetChampTable() == nullptr) {
    SignaleErreur(appelant, kErrorWrongControlType,
                  pclChamp != nullptr       ? pszOuVide(pclChamp->pszGetNom())
                  : pclReference != nullptr ? pszOuVide(pclReference->pszGetNom())
                                            : L"");
    return false;
  }
  CChampTable& table = *pclChamp->pclGetChampTable();
  int64_t nLigne = -1;
  if (!bGetLigneListe(appelant, table, n, nLigne)) return false;
  try {
    table.nInsereLigneTexte(pszOuVide(pszTexte), nLigne, kOptionsInsertionTexte);
  } catch (const std::bad_alloc&) {
    SignaleMemoireLigne(appelant, table);
  }
  return true;
}
bool bInsereLigneTexteCourante(CObjetComposante& a, IReferenceChamp* r, const wchar_t* t) {
  return bInsereLigneTexteTable(a, r, t, -1);
}

}  // namespace ox::fn

namespace {

// ---- Saving the current row

// 23 and 291: the current row of a source-filled table written back to its source.
void EnregistreLigneEnCours(CObjetComposante& appelant, CObjet* pclObjet, int32_t* pnDuree) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  const int32_t nType = pclChamp != nullptr ? pclChamp->nGetType() : 0;
  CChampTable* pclTable = pclChamp != nullptr ? pclChamp->pclGetChampTable() : nullptr;
  if ((nType != kTypeTable && nType != kTypeTableHierarchique && nType != kTypeZoneRepetee) || pclTable == nullptr) {
    SignaleErreur(appelant, kErrorWrongControlType, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
    return;
  }
  const int32_t nDuree = pnDuree != nullptr ? *pnDuree : 0;
  if (pclTable->nGetModeContenu() == kListRowsInMemory) {
    SignaleErreur(appelant, kErrorTableWithoutSource, pclTable->pszGetNom());
    return;
  }
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM != nullptr && pclVM->bInterrogeEtat(kQueryStateDeleteRow, 0) != 0) {
    SignaleErreur(appelant, kErrorRowChangeRefused);
    return;
  }
  if (pclTable->m_nLigneCurseur == -1) {
    SignaleAvertissementVM(appelant, kWarningNoCaretRow, pclTable->pszGetNom());
    return;
  }
  // The table's write takes no time limit of its own: the duration is read for the syntax that gives it and goes no
  // further. An engine's refusal comes back in the caller's record.
  static_cast<void>(nDuree);
  CXError erreur;
  CXError* pclErreur = appelant.pclGetErreur() != nullptr ? appelant.pclGetErreur() : &erreur;
  if (!pclTable->EnregistreLigne(kWriteRowModify, false, pclErreur) && pclErreur->bVide())
    SignaleErreur(appelant, kErrorRowChangeRefused);
}
void EnregistreLigneCourante(CObjetComposante& a, CObjet* o) { EnregistreLigneEnCours(a, o, nullptr); }

}  // namespace

namespace ox::fn {

// ---- Moving rows

// 359 and 552: a row moved to another place, or swapped with another; the destination from 1, 0 after a failure.
int32_t nDeplaceLigneTableSelon(CObjetComposante& appelant, CObjet* pclObjet, int32_t nSource, const wchar_t* pszMotCle,
                                int32_t nDestination, int32_t nOption) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  const int32_t nType = pclChamp != nullptr ? pclChamp->nGetType() : 0;
  if (nType != kTypeTable && nType != kTypeZoneRepetee) {
    SignaleErreur(appelant, kErrorWrongControlType, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
    return 0;
  }
  if (!bRefuseListeLiee(appelant, *pclChamp)) return 0;
  int64_t nDe = -1, nA = -1;
  const bool bLignes = pszMotCle != nullptr
                           ? bVerifieLignesDeplacementMotCle(appelant, *pclChamp, nSource, pszMotCle, nDe, nA)
                           : bVerifieLignesDeplacement(appelant, *pclChamp, nSource, nDestination, nDe, nA);
  if (!bLignes) return 0;
  if (nDe == nA) return static_cast<int32_t>(nA + 1);
  const int32_t nResultat = nDeplaceOuEchangeLigneListe(appelant, *pclChamp, nDe, nA, static_cast<uint32_t>(nOption));
  return nResultat == -1 ? 0 : static_cast<int32_t>(nA + 1);
}
int32_t nDeplaceLigneTableOption(CObjetComposante& a, CObjet* o, int32_t s, int32_t d, int32_t n) {
  return nDeplaceLigneTableSelon(a, o, s, nullptr, d, n);
}
int32_t nDeplaceLigneTable(CObjetComposante& a, CObjet* o, int32_t s, int32_t d) {
  return nDeplaceLigneTableSelon(a, o, s, nullptr, d, 0);
}
int32_t nDeplaceLigneTableMotCleOption(CObjetComposante& a, CObjet* o, int32_t s, const wchar_t* m, int32_t n) {
  return nDeplaceLigneTableSelon(a, o, s, pszOuVide(m), -1, n);
}
int32_t nDeplaceLigneTableMotCle(CObjetComposante& a, CObjet* o, int32_t s, const wchar_t* m) {
  return nDeplaceLigneTableSelon(a, o, s, pszOuVide(m), -1, 0);
}
void EchangeLignesTable(CObjetComposante& a, CObjet* o, int32_t s, int32_t d) {
  CChamp* pclChamp = pclChampDesigne(o);
  if (pclChamp != nullptr && pclChamp->nGetType() == kTypeTableHierarchique) {
    // A hierarchical table swaps its rows with their branches.
    EchangeLignesTableHier(a, o, s, d);
    return;
  }
  nDeplaceLigneTableSelon(a, o, s, nullptr, d, kOptionEchangeLignes);
}

}  // namespace ox::fn

namespace {

// ---- What lies under a point, and the n-th column

// 96: the row (1), the column's number (2) or its name (3) under a point, 96-dpi lengths or, with 0x10000, screen
// coordinates.
void GetInfoPointTable(CObjetComposante& appelant, CValeur& resultat, CObjet* pclObjet, int32_t nGenre, int32_t x,
                       int32_t y) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr) {
    resultat.SetEntier(-1);
    return;
  }
  POINT point{x, y};
  if (nGenre & kPointEcran) {
    pclTable->EcranVersClient(point);
  } else {
    point.x = pclTable->nDpiDepuis96(x);
    point.y = pclTable->nDpiDepuis96(y);
  }
  nGenre &= ~kPointEcran;
  int64_t nLigne = pclTable->nGetLigneEnPoint(point.x, point.y);
  int32_t nColonne = pclTable->nGetColonneCelluleEnPoint(point.x, point.y);
  if (nColonne == -1) nLigne = -1;
  if (nLigne == -1) nColonne = -1;
  switch (nGenre) {
    case kInfoLigne:
      resultat.SetEntier(nLigne == -1 ? -1 : static_cast<int32_t>(nLigne + 1));
      return;
    case kInfoColonne:
      resultat.SetEntier(nColonne == -1 ? -1 : nColonne + 1);
      return;
    case kInfoNomColonne:
      resultat.SetChaine(nColonne == -1 ? L"" : pszOuVide(pclTable->pclGetColonne(nColonne)->pszGetNom()));
      return;
    default:
      SignaleErreur(appelant, kErrorInvalidValue, nGenre);
      resultat.SetChaine(L"");
  }
}

// 119: the n-th column counted over the numbered columns, as its name and a reference; n one past the count gives
// the empty result.
void* GetColonneParNumero(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM == nullptr) return nullptr;
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  CColonne* pclColonne = nullptr;
  if (pclTable != nullptr) {
    const int32_t c = pclTable->nGetNbColonnesNumerotees();
    if (n < 1 || n > c + 1)
      SignaleErreur(appelant, kErrorIndexOutOfRange, 2, n, 1, c);
    else if (n <= c)
      pclColonne = pclTable->pclGetColonneNumerotee(n - 1);
  }
  void* pclListe = pclVM->pclCreeListeValeurs(appelant.nGetAppel(), 2);
  CChaineVM sNom(pclColonne != nullptr ? pszOuVide(pclColonne->pszGetNom()) : L"");
  pclVM->SetValeurListe(pclListe, 0, sNom.ppVariable(), arg::kString79);
  auto* pclReference = pclColonne != nullptr ? static_cast<IReferenceChamp*>(pclColonne->pclGetInterface()) : nullptr;
  pclVM->SetValeurListe(pclListe, 1, &pclReference, arg::kControlReference);
  if (pclReference != nullptr) pclReference->nLibere();
  return pclListe;
}

// ---- Loading options of a data-bound table

// 154: the loading mode of a data-bound table: "NbEnreg" keeps that many records, "Auto" reads every block now,
// "Tout" reads every record at once, "Fixe" reads the rows directly from the source; "Position" answers or sets the
// selected row.
int32_t nOptionChargementTable(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszOption,
                               int32_t nValeur) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  auto* pclTable = dynamic_cast<CChampTable*>(pclChamp);
  if (pclTable == nullptr || pclTable->nGetModeContenu() != kListRowsBound) {
    SignaleErreur(appelant, kErrorTableWithoutSource, pclChamp ? pclChamp->pszGetNom() : L"");
    return 0;
  }
  const wchar_t* pszTexte = pszOuVide(pszOption);
  // The keywords compare without the case of A to Z only.
  const auto bEst = [pszTexte](const wchar_t* pszConnu) {
    const auto minuscule = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + 32) : c; };
    const wchar_t* p = pszTexte;
    for (; *p != L'\0' && *pszConnu != L'\0'; ++p, ++pszConnu)
      if (minuscule(*p) != minuscule(*pszConnu)) return false;
    return *p == L'\0' && *pszConnu == L'\0';
  };
  if (bEst(L"NbEnreg")) return pclTable->nChargeNbEnregistrements(nValeur);
  if (bEst(L"Auto")) return pclTable->nChargeAuto();
  if (bEst(L"Tout")) return pclTable->nChargeTout();
  if (bEst(L"Fixe")) return pclTable->bChargeFixe() ? 1 : 0;
  if (bEst(L"Position")) {
    // -1 asks for the first selected row; any other value selects that row alone. Both count rows from 1, so that
    // the answer to the one selects the same row through the other (0: no row selected, or no such row).
    if (nValeur == -1)
      return static_cast<int32_t>(std::min<int64_t>(pclTable->nGetLigneSelectionnee(0) + 1, INT32_MAX));
    if (!pclTable->bVerifieIndiceLigne(int64_t{nValeur} - 1, kRowCheckMustExist, nullptr)) return 0;
    pclTable->SelectionneLigne(int64_t{nValeur} - 1);
    return nValeur;
  }
  SignaleErreur(appelant, kErrorLoadingOptionUnknown, pszTexte);
  return 0;
}
int32_t nOptionChargementTableLue(CObjetComposante& a, CObjet* o, const wchar_t* t) {
  return nOptionChargementTable(a, o, t, -1);
}

}  // namespace

namespace ox::fn {

// ---- Displaying a source-filled table

// 28 and 451: a source-filled table displayed from a row, or by a display option ("T" stands for "*").
// ---- Position and selection

// 391: the text of the first row shown, the horizontal scroll and the selection, as the table saves it.
void sGetPositionSelectionTable(CObjetComposante& appelant, CChaineVM& resultat, CObjet* pclObjet) {
  resultat.nAffecte(L"");
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return;
  resultat.nAffecte(pclTable->sGetPositionEtSelection().pszOuVide());
}

// 392: such a text applied to the table; without a text, or with an empty one, the position and selection that
// the table saved.
void AppliquePositionSelection(CObjetComposante& appelant, CChampTable& table, const wchar_t* pszTexte) {
  if (pszTexte != nullptr && *pszTexte != L'\0')
    table.bAppliquePositionEtSelection(pszTexte, appelant.pclGetErreur());
  else
    table.bRestaurePositionEtSelectionMemorisee(appelant.pclGetErreur());
}
void AppliquePositionSelectionTable(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszTexte) {
  if (CChampTable* pclTable = pclTableDesignee(appelant, pclObjet))
    AppliquePositionSelection(appelant, *pclTable, pszTexte);
}
void RestaurePositionSelectionTable(CObjetComposante& a, CObjet* o) { AppliquePositionSelectionTable(a, o, nullptr); }

void AfficheTableDepuisLigne(CObjetComposante& appelant, CObjet* pclObjet, int32_t n) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return;
  if (CChampListe* pclListe = pclListeAvecSource(appelant, *pclTable)) AfficheLigneListe(appelant, *pclListe, n);
}
void AfficheTableOption(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszOption) {
  CChampTable* pclTable = pclTableDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return;
  CChampListe* pclListe = pclListeAvecSource(appelant, *pclTable);
  if (pclListe == nullptr) return;
  const wchar_t* pszTexte = pszOuVide(pszOption);
  AfficheOptionListe(appelant, *pclListe, CChaine(_wcsicmp(pszTexte, L"T") == 0 ? L"*" : pszTexte));
}
void AfficheTableInitiale(CObjetComposante& a, CObjet* o) { AfficheTableOption(a, o, L"I"); }
}  // namespace ox::fn

namespace {

// ---- The table

using ox::fn::Syntaxe;
using ox::fn::SyntaxeVariable;
constexpr uint32_t kAucun = arg::kNone, kBooleen = arg::kBoolean, kEntier = arg::kInteger, kValeur = arg::kTypedValue,
                   kReference = arg::kControlReference, kDesigne = arg::kControlDesignation,
                   kTexte = code::kOptionalTextValue, kMot = arg::kText, kDuree = code::kDurationAddress,
                   kListe = arg::kValueList, kChaine79 = arg::kString79;

constexpr DescSyntaxe k8[] = {Syntaxe<Fonction::kTableDeleteRow, SupprimeLigneSelection, kAucun, kDesigne>(),
                              Syntaxe<Fonction::kTableDeleteRow, SupprimeLigne, kAucun, kDesigne, kEntier>()};
constexpr DescSyntaxe k711[] = {
    Syntaxe<Fonction::kTableDeleteRowAside, SupprimeLigneEcarteeSelection, kAucun, kDesigne>(),
    Syntaxe<Fonction::kTableDeleteRowAside, SupprimeLigneEcartee, kAucun, kDesigne, kEntier>()};
constexpr DescSyntaxe k39[] = {SyntaxeVariable<Fonction::kTableAddValues, nAjouteLigneValeurs, kEntier, kDesigne>()};
constexpr DescSyntaxe k338[] = {
    SyntaxeVariable<Fonction::kTableAddValuesEdit, nAjouteLigneValeursSaisie, kEntier, kDesigne>()};
constexpr DescSyntaxe k709[] = {
    SyntaxeVariable<Fonction::kTableAddValuesOption, nAjouteLigneValeursAvecOption, kEntier, kDesigne>()};
constexpr DescSyntaxe k21[] = {
    Syntaxe<Fonction::kTableAddTextRow, bAjouteLigneVideTable, kBooleen, kDesigne>(),
    Syntaxe<Fonction::kTableAddTextRow, bAjouteLigneTexteTable, kBooleen, kDesigne, kTexte>()};
constexpr DescSyntaxe k145[] = {
    Syntaxe<Fonction::kTableModifyTextRow, bModifieLigneVideTable, kBooleen, kDesigne>(),
    Syntaxe<Fonction::kTableModifyTextRow, bModifieLigneCouranteTable, kBooleen, kDesigne, kTexte>(),
    Syntaxe<Fonction::kTableModifyTextRow, bModifieLigneTexteTable, kBooleen, kDesigne, kTexte, kEntier>()};
constexpr DescSyntaxe k146[] = {
    Syntaxe<Fonction::kTableInsertTextRow, bInsereLigneTexteCourante, kAucun, kReference, kTexte>(),
    Syntaxe<Fonction::kTableInsertTextRow, bInsereLigneTexteTable, kAucun, kReference, kTexte, kEntier>()};
constexpr DescSyntaxe k77[] = {
    Syntaxe<Fonction::kTableModifyValues, ModifieLigneCouranteValeurs, kAucun, kDesigne>(),
    SyntaxeVariable<Fonction::kTableModifyValues, ModifieLigneValeurs, kAucun, kDesigne, kEntier>()};
constexpr DescSyntaxe k710[] = {
    Syntaxe<Fonction::kTableModifyValuesOption, InsereLigneCouranteValeursAvecOption, kAucun, kDesigne>(),
    SyntaxeVariable<Fonction::kTableModifyValuesOption, InsereLigneValeursAvecOption, kAucun, kDesigne, kEntier>()};
constexpr DescSyntaxe k341[] = {
    Syntaxe<Fonction::kTableModifyValuesEdit, ModifieLigneCouranteValeursSaisie, kAucun, kDesigne>(),
    SyntaxeVariable<Fonction::kTableModifyValuesEdit, ModifieLigneValeursSaisie, kAucun, kDesigne, kEntier>()};
constexpr DescSyntaxe k95[] = {
    SyntaxeVariable<Fonction::kTableInsertValues, InsereLigneValeurs, kAucun, kDesigne, kEntier>()};
constexpr DescSyntaxe k342[] = {
    SyntaxeVariable<Fonction::kTableInsertValues2, InsereLigneValeurs, kAucun, kDesigne, kEntier>()};
constexpr DescSyntaxe k23[] = {Syntaxe<Fonction::kTableSaveRow, EnregistreLigneCourante, kAucun, kDesigne>(),
                               Syntaxe<Fonction::kTableSaveRow, EnregistreLigneEnCours, kAucun, kDesigne, kDuree>()};
constexpr DescSyntaxe k291[] = {Syntaxe<Fonction::kTableSaveRow2, EnregistreLigneCourante, kAucun, kDesigne>()};
constexpr DescSyntaxe k28[] = {Syntaxe<Fonction::kTableDisplay, AfficheTableDepuisLigne, kAucun, kDesigne, kEntier>(),
                               Syntaxe<Fonction::kTableDisplay, AfficheTableInitiale, kAucun, kDesigne>(),
                               Syntaxe<Fonction::kTableDisplay, AfficheTableOption, kAucun, kDesigne, kMot>()};
constexpr DescSyntaxe k451[] = {Syntaxe<Fonction::kTableDisplay2, AfficheTableDepuisLigne, kAucun, kDesigne, kEntier>(),
                                Syntaxe<Fonction::kTableDisplay2, AfficheTableInitiale, kAucun, kDesigne>(),
                                Syntaxe<Fonction::kTableDisplay2, AfficheTableOption, kAucun, kDesigne, kMot>()};
constexpr DescSyntaxe k359[] = {
    Syntaxe<Fonction::kTableMoveRow, nDeplaceLigneTable, kEntier, kDesigne, kEntier, kEntier>(),
    Syntaxe<Fonction::kTableMoveRow, nDeplaceLigneTableOption, kEntier, kDesigne, kEntier, kEntier, kEntier>(),
    Syntaxe<Fonction::kTableMoveRow, nDeplaceLigneTableMotCle, kEntier, kDesigne, kEntier, kMot>(),
    Syntaxe<Fonction::kTableMoveRow, nDeplaceLigneTableMotCleOption, kEntier, kDesigne, kEntier, kMot, kEntier>()};
constexpr DescSyntaxe k391[] = {
    Syntaxe<Fonction::kTablePositionSelection, sGetPositionSelectionTable, kChaine79, kDesigne>()};
constexpr DescSyntaxe k392[] = {
    Syntaxe<Fonction::kTableApplyPositionSelection, RestaurePositionSelectionTable, kAucun, kDesigne>(),
    Syntaxe<Fonction::kTableApplyPositionSelection, AppliquePositionSelectionTable, kAucun, kDesigne, kMot>()};
constexpr DescSyntaxe k552[] = {
    Syntaxe<Fonction::kTableSwapRows, EchangeLignesTable, kAucun, kDesigne, kEntier, kEntier>()};
constexpr DescSyntaxe k96[] = {
    Syntaxe<Fonction::kTablePointInfo, GetInfoPointTable, kValeur, kDesigne, kEntier, kEntier, kEntier>()};
constexpr DescSyntaxe k119[] = {
    Syntaxe<Fonction::kTableColumnByNumber, GetColonneParNumero, kListe, kDesigne, kEntier>()};
constexpr DescSyntaxe k154[] = {
    Syntaxe<Fonction::kTableLoadingOption, nOptionChargementTableLue, kEntier, kDesigne, kMot>(),
    Syntaxe<Fonction::kTableLoadingOption, nOptionChargementTable, kEntier, kDesigne, kMot, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kTableDeleteRow, k8),
    ox::fn::Ligne(Fonction::kTableAddTextRow, k21),
    ox::fn::Ligne(Fonction::kTableSaveRow, k23),
    ox::fn::Ligne(Fonction::kTableDisplay, k28),
    ox::fn::Ligne(Fonction::kTableAddValues, k39),
    ox::fn::Ligne(Fonction::kTableModifyValues, k77),
    ox::fn::Ligne(Fonction::kTableInsertValues, k95),
    ox::fn::Ligne(Fonction::kTablePointInfo, k96),
    ox::fn::Ligne(Fonction::kTableColumnByNumber, k119),
    ox::fn::Ligne(Fonction::kTableModifyTextRow, k145),
    ox::fn::Ligne(Fonction::kTableInsertTextRow, k146),
    ox::fn::Ligne(Fonction::kTableLoadingOption, k154),
    ox::fn::Ligne(Fonction::kTableSaveRow2, k291),
    ox::fn::Ligne(Fonction::kTableAddValuesEdit, k338),
    ox::fn::Ligne(Fonction::kTableModifyValuesEdit, k341),
    ox::fn::Ligne(Fonction::kTableInsertValues2, k342),
    ox::fn::Ligne(Fonction::kTableMoveRow, k359),
    ox::fn::Ligne(Fonction::kTableDisplay2, k451),
    ox::fn::Ligne(Fonction::kTableSwapRows, k552),
    ox::fn::Ligne(Fonction::kTablePositionSelection, k391),
    ox::fn::Ligne(Fonction::kTableApplyPositionSelection, k392),
    ox::fn::Ligne(Fonction::kTableAddValuesOption, k709),
    ox::fn::Ligne(Fonction::kTableModifyValuesOption, k710),
    ox::fn::Ligne(Fonction::kTableDeleteRowAside, k711),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleLignesTable = {"table rows", kLignes};
}  // namespace ox::fn
