#include "functions/tables/table_access.h"

#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/list/combo/combo_table.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error_definitions.h"
#include "functions/frame/call_frame.h"
#include "functions/lists/list_access.h"

namespace ox::fn {

namespace {

// The sort option of a sort switched on again: its keys are recorded.
constexpr uint32_t kTriCles = 2;

// The column of the table that a full name designates through the VM, or -1.
int32_t nColonneReference(IMachineVirtuelle* pclVM, CChampTable& table, const wchar_t* pszNom) {
  if (pclVM == nullptr) return -1;
  IReferenceChamp* pclReference = pclVM->pclChercheReference(pszNom);
  if (pclReference == nullptr) return -1;
  int32_t nColonne = -1;
  if (CObjet* pclElement = pclReference->pclGetElement();
      pclElement != nullptr && bEstTypeColonne(pclElement->nGetType()))
    nColonne = table.nChercheColonne(pclElement->pszGetNom());
  pclReference->nLibere();
  return nColonne;
}

}  // namespace

bool bEstChampFamilleTable(const CChamp* pclChamp) {
  if (pclChamp == nullptr) return false;
  const int32_t nType = pclChamp->nGetType();
  return nType == kTypeTable || nType == kTypeZoneRepetee || nType == kTypeTableHierarchique || nType == kTypeArbre;
}

CChamp* pclChampDesigne(CObjet* pclObjet) {
  if (pclObjet == nullptr) return nullptr;
  CChamp* pclChamp = pclObjet->pclCommeChamp();
  return pclChamp != nullptr ? pclChamp : pclObjet->pclGetChamp();
}

bool bVerifieChampTable(CObjetComposante& appelant, CChamp* pclChamp, bool bCombo, CChampTable*& pclTable,
                        int32_t nIndiceLooper) {
  pclTable = nullptr;
  if (bCombo && pclChamp != nullptr && pclChamp->nGetType() == kTypeComboTable) {
    // The combo box with a table as its drop-down hands its table.
    pclTable = static_cast<CChampComboTable*>(pclChamp)->pclGetTable();
    if (pclTable != nullptr) return true;
    SignaleControleNonDisponible(appelant);
    return false;
  }
  if (bEstChampFamilleTable(pclChamp)) pclTable = pclChamp->pclGetChampTable();
  if (pclTable != nullptr) return true;
  // Run as the looper's own function, the body names the looper that the control should have been.
  const bool bFonctionLooper = nIndiceLooper >= 0 && appelant.nGetIndiceFonction() == nIndiceLooper;
  SignaleErreurNomType(appelant, pclChamp, bFonctionLooper ? kErrorMoveNotALooper : kErrorWrongControlType);
  return false;
}

CChampTable* pclTableDesignee(CObjetComposante& appelant, CObjet* pclObjet, bool bCombo, int32_t nIndiceLooper) {
  CChampTable* pclTable = nullptr;
  return bVerifieChampTable(appelant, pclChampDesigne(pclObjet), bCombo, pclTable, nIndiceLooper) ? pclTable : nullptr;
}

CChampTable* pclTableSeuleDesignee(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  if (pclChamp != nullptr && pclChamp->nGetType() == kTypeTable)
    if (CChampTable* pclTable = pclChamp->pclGetChampTable()) return pclTable;
  SignaleErreur(appelant, kErrorWrongControlType, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
  return nullptr;
}

void SignaleErreurNomType(CObjetComposante& appelant, CChamp* pclChamp, uint32_t nErreur) {
  if (pclChamp == nullptr) {
    SignaleErreur(appelant, nErreur, L"", L"");
    return;
  }
  CChaine sGenre;
  SignaleErreur(appelant, nErreur, pszOuVide(pclChamp->pszGetNom()), pclChamp->sGetTexteHote(sGenre).pszOuVide());
}

bool bLitValeursLigne(CObjetComposante& appelant, CChampTable& table, int32_t nPremier, CValeur* pValeurs, int32_t n) {
  CXError* pclErreur = appelant.pclGetErreur();
  if (pclErreur != nullptr && !pclErreur->bVide()) pclErreur->Reinitialise();
  const auto ValeurDefaut = [&](int32_t i) {
    if (i >= table.nGetNbColonnes()) return;
    CColonne* pclColonne = table.pclGetColonne(i);
    pclColonne->GetValeurDefautCellule(pValeurs[i], pclColonne->pclGetChampCellule(), pclColonne->nGetTypeCellule());
  };
  for (int32_t i = 0; i < n; ++i) {
    // TODO(bridge): a structured argument is converted to the column's value type first, and an object of a
    // declared class must pass the column's class check; the stand-in VM hands neither.
    if (bLitParametreAppel(appelant, nPremier + i, pValeurs[i])) {
      if (pValeurs[i].nCode() == 0) ValeurDefaut(i);
      continue;
    }
    if (pclErreur != nullptr && !pclErreur->bVide()) return false;
    // The values left out take their columns' defaults.
    for (int32_t j = i; j < n; ++j) ValeurDefaut(j);
    break;
  }
  // More values than columns: the call goes on with a warning.
  int32_t nDonnees = n;
  for (CValeur surplus; bLitParametreAppel(appelant, nPremier + nDonnees, surplus);) ++nDonnees;
  if (pclErreur != nullptr && !pclErreur->bVide()) pclErreur->Reinitialise();
  if (nDonnees > n) SignaleAvertissementVM(appelant, kWarningTooManyRowValues, nDonnees, n);
  return true;
}

bool bLitColonneTri(CObjetComposante& appelant, CChampTable& table, const wchar_t* pszTexte, int32_t& nColonne,
                    int32_t& bCroissant) {
  pszTexte = pszOuVide(pszTexte);
  bCroissant = 1;
  if (*pszTexte == L'+') {
    ++pszTexte;
  } else if (*pszTexte == L'-') {
    bCroissant = 0;
    ++pszTexte;
  }
  // A full name that the VM resolves to a column of the table, else a column's own name.
  nColonne = nColonneReference(appelant.pclGetVM(), table, pszTexte);
  if (nColonne < 0) nColonne = table.nChercheColonne(pszTexte);
  return nColonne >= 0;
}

void TrieToutesColonnes(CChampTable& table, bool bCroissant, int64_t nDepart) {
  int32_t nColonnes[kClesTriMax];
  int32_t nSens[kClesTriMax];
  const int32_t n = std::min(table.nGetNbColonnes(), kClesTriMax);
  for (int32_t i = 0; i < n; ++i) {
    nColonnes[i] = i;
    nSens[i] = bCroissant ? 1 : 0;
  }
  if (n > 0) table.Trie(nColonnes, nSens, n, kTriCles, nDepart);
}

bool bTrieOuAnnuleTri(CChampTable& table, bool bActif, bool bCroissant, int64_t nDepart) {
  if (!bActif) {
    table.AnnuleTri(1);
    return true;
  }
  const int32_t n = table.m_tabTriMultiple.nNombre();
  if (n > 0) {
    // The remembered sort runs again from its own start row.
    std::vector<int32_t> colonnes, sens;
    for (const CleTriTable& cle : table.m_tabTriMultiple) {
      colonnes.push_back(cle.nColonne);
      sens.push_back(cle.bCroissant);
    }
    table.Trie(colonnes.data(), sens.data(), n, kTriCles, table.m_triMemorise.nPorte);
    return true;
  }
  TrieToutesColonnes(table, bCroissant, nDepart);
  return true;
}

CColonne* pclColonneDeReference(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclElement == nullptr) {
    SignaleErreur(appelant, kErrorNotAColumn, pclReference != nullptr ? pszOuVide(pclReference->pszGetNom()) : L"",
                  L"?");
    return nullptr;
  }
  if (!bEstTypeColonne(pclElement->nGetType())) {
    CChaine sGenre;
    SignaleErreur(appelant, kErrorNotAColumn, pszOuVide(pclElement->pszGetNom()),
                  pclElement->sGetTexteHote(sGenre).pszOuVide());
    return nullptr;
  }
  return static_cast<CColonne*>(pclElement);
}

bool bDemarreSaisieCellule(CChampTable& table, int64_t nLigne, int32_t nColonne) {
  // The way of a cell entered by the program.
  constexpr int32_t kSaisieProgramme = 1;
  if (table.m_bEnSaisie) {
    if (nLigne != table.m_nLigneCurseur && !table.bChangeLigneEnSaisie(nLigne, 0)) return false;
    return table.bEntreSaisieCellule(nLigne, nColonne, kSaisieProgramme, 0);
  }
  if (nLigne != table.m_nLigneCurseur) table.SelectionneEtAffiche(nLigne);
  return table.bDemarreSaisie(nColonne, kSaisieProgramme) && table.m_bEnSaisie;
}

CChampTable* pclGetTableDeColonne(CColonne& colonne) {
  CChamp* pclProprietaire = colonne.pclGetProprietaire();
  return pclProprietaire != nullptr ? pclProprietaire->pclGetChampTable() : nullptr;
}

bool bLitColonnesTri(CObjetComposante& appelant, CChampTable& table, const wchar_t* pszPremiere, int32_t nPosition,
                     int32_t* pnColonnes, int32_t* pnSens, int32_t& n) {
  n = 0;
  if (!bLitColonneTri(appelant, table, pszPremiere, pnColonnes[0], pnSens[0])) {
    SignaleErreur(appelant, kErrorNoSuchColumn, pszOuVide(pszPremiere), table.pszGetNom());
    return false;
  }
  n = 1;
  for (; n < kClesTriMax - 1; ++nPosition) {
    CValeur valeur;
    if (!bLitParametreAppel(appelant, nPosition, valeur)) {
      // A missing argument ends the list; one that could not be read ends the call.
      CXError* pclErreur = appelant.pclGetErreur();
      return pclErreur == nullptr || pclErreur->bVide();
    }
    CValeur porteur;
    const wchar_t* pszTexte =
        bTypeValeurGroupe10(valeur) || bTypeValeurGroupe11(valeur) ? pszValeurEnChaine(valeur, porteur) : nullptr;
    if (pszTexte == nullptr) {
      SignaleErreur(appelant, kErrorSortArgumentNotText, nPosition);
      return false;
    }
    if (!bLitColonneTri(appelant, table, pszTexte, pnColonnes[n], pnSens[n])) {
      SignaleErreur(appelant, kErrorNoSuchColumn, pszOuVide(pszTexte), table.pszGetNom());
      return false;
    }
    ++n;
  }
  return true;
}

}  // namespace ox::fn
