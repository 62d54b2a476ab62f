// The values of a column's cells: how a value is converted before the table stores it, how the language reads a
// cell back, what the cell control is given to show, and the tooltip texts of the header and the cells.
#include <windows.h>

#include <string.h>
#include <wchar.h>

#include <ox220obj/database_manager.h>
#include <ox220obj/vm_calc.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/control.h"
#include "controls/base/data_link.h"
#include "controls/base/keep_alive.h"
#include "controls/base/row_loading.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_currency.h"
#include "controls/list/combo/combo.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "draw/text/cell_attributes.h"
#include "masks/duration_mask.h"

namespace {
constexpr int32_t kTypeCelluleImage = 8;
constexpr int32_t kTypeCelluleConteneur31 = 31;
constexpr int32_t kTypeCelluleTexte23 = 23;
constexpr uint16_t kNulle = VAL_NULL | VAL_BLANC;  // the flags that mark the null value
constexpr int32_t kLongueurIndiceMax = 11;
constexpr int64_t kIndiceMax = 0x7FFFFFFF;
constexpr int32_t kCodePageUtf8 = 65001;
constexpr uint32_t kCodePageOccidental = 1252;
// The currency symbol of a cell that has no currency of its own.
constexpr const wchar_t* kSymboleSansDevise = L"$";
// The list's add options of a row that a column's value makes out of the adding row.
constexpr uint32_t kAjoutDepuisColonne = 0x88;

CChampTable* pclTableDe(CChamp* pclProprietaire) {
  return pclProprietaire ? pclProprietaire->pclGetChampTable() : nullptr;
}

bool bNumerique(uint8_t nCode) { return nCode >= 2 && nCode <= 15; }

bool bTexteVide(const CValeur& valeur) {
  if (!valeur.bEstChaine()) return false;
  CValeur porteur;
  const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
  return !psz || !*psz;
}

// The empty text in the column's value type, as the language sees a cell that is not there.
void TexteVideEnType(CValeur& resultat, uint16_t nType) {
  resultat.SetChaine(L"");
  if (resultat.nType() != nType &&
      resultat.nConvertitType(nType) >= static_cast<int32_t>(ox::ValueResult::kFirstFailure))
    resultat.SetChaine(L"");
}

}  // namespace

// ---- Conversion for storage

void CColonne::ConvertitValeurCellule(CValeur& resultat, const CValeur& source) {
  if (m_nTypeCellule == kTypeCelluleImage) {
    // TODO(bridge): an image value that refers to one of the machine's image resource objects not loaded yet is
    // loaded at the cell's size through that object, and when it cannot be, becomes the object's bytes; the host
    // makes no such object, so the value is kept as it is.
    resultat = source;
    return;
  }
  ConvertitValeurPourType(resultat, source, m_nTypeCellule, m_pclChampCellule);
}

void CColonne::ConvertitValeurPourType(CValeur& resultat, const CValeur& source, int32_t nTypeCellule,
                                       CChamp* pclChamp) {
  uint16_t nCible = ox::nTypeValeurTypeCellule(nTypeCellule, pclChamp);
  if ((nCible == 18 || nCible == 19) && bTypeValeurGroupe10(source)) nCible = source.nCode();
  switch (nTypeCellule) {
    case ox::kColumnKindCombo:
      nCible = nTypeStockageCombo(source, pclChamp, nCible);
      break;
    case ox::kColumnKindEdit: {
      auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclChamp);
      if (bCelluleNumerique(nTypeCellule, pclChamp) && bTexteVide(source)) {
        resultat = source;
        return;
      }
      if (pclSaisie && pclSaisie->eGetTypeSaisie() == ox::kEditDuration &&
          source.nCode() == static_cast<uint8_t>(ox::TypeCode::kDuration)) {
        resultat = source;
        return;
      }
      if (pclSaisie) {
        pclSaisie->ConvertitEtStockeValeur(source, resultat);
        return;
      }
      break;
    }
    case ox::kColumnKindCheckBox:
      // A check box keeps no option that would let its cells keep their values as they come: the value is
      // converted to the box's type as below.
      break;
    case kTypeCelluleConteneur31:
    case ox::kColumnKindContainer:
    case ox::kColumnKindPlanning:
    case kTypeCelluleTexte23:
      resultat = source;
      return;
    case kTypeCelluleImage:
      if (source.nCode() == static_cast<uint8_t>(ox::TypeCode::kVmBytes)) {
        resultat = source;
        return;
      }
      break;
    default:
      break;
  }
  resultat = source;
  if (resultat.nType() != nCible &&
      resultat.nConvertitType(nCible) >= static_cast<int32_t>(ox::ValueResult::kFirstFailure))
    GetValeurDefautCellule(resultat, pclChamp, nTypeCellule);
}

uint16_t CColonne::nTypeStockageCombo(const CValeur& source, CChamp* pclChamp, uint16_t nTypeCombo) {
  auto* pclCombo = dynamic_cast<CChampCombo*>(pclChamp);
  CChampListe* pclListe = pclCombo ? pclCombo->pclGetListe() : nullptr;
  if (pclListe && pclListe->m_bValeurMemorisee && !bEstTexteIndice(source) && !bTexteVide(source))
    return static_cast<uint16_t>(ox::TypeCode::kVmString);
  return nTypeCombo;
}

bool CColonne::bEstTexteIndice(const CValeur& valeur) {
  if (bNumerique(valeur.nCode())) return true;
  if (!valeur.bEstChaine()) return false;
  CValeur porteur;
  const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
  if (!psz || !*psz || wcscmp(psz, L"0") == 0 || wcscmp(psz, L"0.") == 0) return true;
  const size_t nLongueur = wcslen(psz);
  if (psz[0] == L'0' || nLongueur > kLongueurIndiceMax) return false;
  for (size_t i = 0; i < nLongueur; ++i) {
    const wchar_t c = psz[i];
    if (c == L'-' ? i != 0 : !(iswdigit(c) || c == L' ')) return false;
  }
  // A 64-bit reading, so that a text above the 32-bit range is not taken for its truncation.
  char szTexte[kLongueurIndiceMax + 1] = {};
  WideCharToMultiByte(kCodePageOccidental, 0, psz, -1, szTexte, sizeof(szTexte), nullptr, nullptr);
  int64_t n = 0;
  bool bNegatif = false;
  for (const char* p = szTexte; *p; ++p) {
    if (*p == '-') bNegatif = true;
    if (*p >= '0' && *p <= '9') n = n * 10 + (*p - '0');
  }
  if (bNegatif) n = -n;
  return n != 0 && n <= kIndiceMax;
}

// ---- The cell control's value

void CColonne::DonneValeurCellule(const CValeur& valeur, bool bSelection) {
  if (!m_pclChampCellule) return;
  // The control takes the row's value as the column's control, not as a control of its own.
  const ox::KeepAlive vivant(*m_pclChampCellule);
  const ChargementParLigne chargement(*m_pclChampCellule);
  if (m_nTypeCellule == ox::kColumnKindEdit) {
    if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(m_pclChampCellule)) {
      pclSaisie->SetValeur(valeur);
      // The editor of a cell being edited checks its new text again once the table's paint is over, not from
      // within it.
      CChampTable* pclTable = pclTableDe(m_pclProprietaire);
      const CPeintreTable* pclPeintre = pclTable ? pclTable->pclGetPeintreTable() : nullptr;
      if (pclTable && pclTable->m_bEnSaisie && pclPeintre && !pclPeintre->bOccupe() &&
          pclSaisie->bVerificationAutomatique())
        pclSaisie->PlanifieVerificationDifferee();
      // An edit that selects its whole text on entry does so when it takes the focus: it is selected here only when
      // it has the focus already. Any other edit has its whole text selected now.
      if (bSelection && pclSaisie->bSelectionTotaleEnEntree()) {
        if (GetFocus() == pclSaisie->hGetHwnd() && pclSaisie->hGetHwnd()) pclSaisie->SetSelection(0, -1, false);
      } else if (bSelection) {
        SetSelectionCellule(0, -1);
      }
    }
  } else {
    if (m_nTypeCellule != ox::kColumnKindPlanning) {
      CValeur copie(valeur);
      m_pclChampCellule->bSetProprieteParId(Property::Value, copie, nullptr);
    }
    if (bSelection && m_nTypeCellule != ox::kColumnKindCheckBox) SetSelectionCellule(0, -1);
  }
  m_valCellule = valeur;
}

void CColonne::RafraichitValeurCellule(ox::ColumnCellSnapshot* pclSauvegarde) {
  int32_t nDebut = 0;
  int32_t nFin = 0;
  GetSelectionCellule(nDebut, nFin);
  if (pclSauvegarde) {
    pclSauvegarde->nDebut = nDebut;
    pclSauvegarde->nFin = nFin;
    if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(m_pclChampCellule);
        pclSaisie && m_nTypeCellule == ox::kColumnKindEdit)
      pclSaisie->GetValeur(pclSauvegarde->valeurSaisie);
  }
  CChampTable* pclTable = pclTableDe(m_pclProprietaire);
  CValeur valeur;
  GetValeurCellule(valeur, pclTable ? pclTable->nGetLigneEnCours() : -1);
  DonneValeurCellule(valeur, false);
  SetSelectionCellule(nDebut, nFin);
}

// ---- Reading a cell

void CColonne::GetValeurCellule(CValeur& resultat, int64_t nLigne) {
  CChampTable* pclTable = pclTableDe(m_pclProprietaire);
  const int32_t nColonne = pclTable ? pclTable->nGetIndiceColonne(this) : -1;
  const uint16_t nType = ox::nTypeValeurTypeCellule(m_nTypeCellule, m_pclChampCellule);
  if (nColonne < 0 || nLigne < 0) {
    TexteVideEnType(resultat, nType);
    return;
  }
  // The row is read as it is given: the table has no row mode that would resolve row 0 to another row, and it edits
  // in place through the columns' own controls, never through an edit field of its own whose text would answer.
  const CValeur* pclStockee = pclTable->pclGetValeurCellule(nColonne, nLigne, 0);
  if (!pclStockee || pclStockee->nCode() == 0) {
    TexteVideEnType(resultat, nType);
    return;
  }
  if (bCelluleNumerique(m_nTypeCellule, m_pclChampCellule) && bTexteVide(*pclStockee)) {
    resultat.SetEntier(0);
    if (resultat.nType() != nType) resultat.nConvertitType(nType);
  } else {
    resultat = *pclStockee;
  }
  if (bEstSaisieDuree() && resultat.bEstChaine()) LitDuree(resultat);
  if (bEstValeurNulle(resultat)) resultat.AjouteDrapeaux(kNulle);
  if (m_pclChampCellule && static_cast<int32_t>(m_pclChampCellule->nGetPageCode()) == kCodePageUtf8 &&
      bTypeValeurGroupe11(resultat))
    resultat.nConvertitType(static_cast<uint16_t>(ox::TypeCode::kVmString));
}

void CColonne::LitDuree(CValeur& valeur) {
  CChampSaisie* pclSaisie = nullptr;
  if (!bGetSaisieCellule(&pclSaisie)) return;
  auto* pclMasque = dynamic_cast<CMasqueDuree*>(pclSaisie->pclMasqueSaisie());
  const wchar_t* pszFormat = pclMasque ? pclMasque->pszGetFormatStockage() : L"";
  CValeur porteur;
  int64_t nDuree = 0;
  // Without a storage format of its own, the text is in the stored form of durations: days, hours, minutes,
  // seconds and thousandths.
  if (!LitDureeStockee(pszValeurEnChaine(valeur, porteur), nDuree, pszFormat)) return;
  // A duration of its own type, neither null nor blank.
  uint8_t abZone[ox::kVmTemporaryAreaSize] = {};
  memcpy(abZone, &nDuree, sizeof(nDuree));
  valeur.AdopteValeurVM(static_cast<uint16_t>(ox::TypeCode::kDuration), abZone);
}

void CColonne::LitValeur(CRecepteurValeur& recepteur) {
  CChampTable* pclTable = pclTableDe(m_pclProprietaire);
  if (!pclTable) {
    recepteur.SetTexte(L"");
    return;
  }
  // The drop-down of a combo box that reads its rows from a source and has no current value reads no row.
  int64_t nLigne = pclTable->nGetLigneEnCours();
  if (const CChampCombo* pclCombo = pclTable->m_pclComboProprietaire;
      pclCombo && pclTable->nGetModeContenu() != ox::kListRowsInMemory && pclCombo->m_ligne.nLigneCourante < 0)
    nLigne = -1;
  CValeur valeur;
  GetValeurCellule(valeur, nLigne);
  const uint8_t nCode = valeur.nCode();
  if ((nCode == 16 || nCode == 110) && bConversionAnsi())
    valeur.nConvertitType(static_cast<uint16_t>(ox::TypeCode::kVmString8));
  recepteur.Affecte(valeur, 0);
}

void CColonne::EcritValeurCellule() {
  CChampTable* pclTable = pclTableDe(m_pclProprietaire);
  const int32_t nColonne = pclTable ? pclTable->nGetIndiceColonne(this) : -1;
  const int64_t nLigne = pclTable ? pclTable->nGetLigneEnCours() : -1;
  if (nColonne < 0 || nLigne < 0 || !m_pclChampCellule) return;
  CValeur valeur;
  if (!m_pclChampCellule->bGetProprieteParId(Property::Value, valeur, nullptr)) return;
  pclTable->SetValeurCellule(nColonne, nLigne, valeur);
  // The table refreshes the row for the cell: its display event, its height, its totals and its redraw.
  const ox::KeepAlive alive(*pclTable);
  // The cell meets the column's formatting rules with the value that the control holds.
  pclTable->MetEnFormeCellule(nLigne, nColonne, true);
  if (alive.ObjectGone()) return;
  pclTable->RafraichitLigne(nLigne, nColonne, ox::kTableRefreshHeightFlag4 | ox::kTableRefreshCellOnly);
  if (!alive.ObjectGone()) pclTable->RedessineLigne(nLigne, 0);
}

void CColonne::SetValeurLigneEnCours(const CValeur& valeur) {
  CChampTable* pclTable = pclTableDe(m_pclProprietaire);
  const int32_t nColonne = pclTable ? pclTable->nGetIndiceColonne(this) : -1;
  const int64_t nLigne = pclTable ? pclTable->nGetLigneEnCours() : -1;
  if (nColonne < 0 || nLigne < 0) return;
  // The adding row becomes a row of its own first.
  // (Its code, when the table reads its source, may let the table and this column go.)
  if (pclTable->bEstLigneSaisie(nLigne)) {
    const ox::KeepAlive alive(*pclTable);
    pclTable->nAjoute(kAjoutDepuisColonne);
    if (!alive.Continue()) return;
  }
  // The table reports no empty-browse state that would leave row 0 untouched, and an edit cell keeps no input
  // state for the value to update: the cell takes the value and is drawn again.
  pclTable->SetValeurCellule(nColonne, nLigne, valeur);
  RedessineCellule(nLigne);
}

// ---- Tooltips

void CColonne::sGetTexteBulle(CChaine& sTexte, int64_t nLigne, bool bEntete) {
  sTexte.Vide();
  if (bEntete) {
    if (!m_sBulle.bVide()) {
      sTexte.Affecte(m_sBulle.pszOuVide());
      return;
    }
    // Without a tooltip text, a title cut off in its header shows whole, when the table shows the whole text of
    // what it cuts off.
    CChampTable* pclTable = pclTableDe(m_pclProprietaire);
    const int32_t nColonne = pclTable ? pclTable->nGetIndiceColonne(this) : -1;
    if (nColonne >= 0 && pclTable->m_bBullesLignes && !pclTable->bTitreTientEntete(nColonne))
      sTexte.Affecte(m_sTitre.pszOuVide());
    return;
  }
  // The cell's own tooltip, given to its attributes, comes first.
  CChampTable* pclTable = pclTableDe(m_pclProprietaire);
  const int32_t nColonne = pclTable ? pclTable->nGetIndiceColonne(this) : -1;
  if (nColonne >= 0 && nLigne >= 0) {
    if (CInfoCellule* pclInfo = pclTable->pclGetInfoCellule(nLigne, nColonne)) {
      if (const CValeur* pclBulle = pclInfo->pclGetPropriete(static_cast<int32_t>(Property::Tooltip))) {
        CValeur porteur;
        sTexte.Affecte(pszValeurEnChaine(*pclBulle, porteur));
        return;
      }
    }
  }
  // An amount shows in its second currency.
  CChampSaisie* pclSaisie = nullptr;
  if (nLigne >= 0 && bGetSaisieCellule(&pclSaisie) && pclSaisie->m_nConversion != 0 && pclSaisie->m_pclConversion) {
    CValeur montant;
    GetValeurCellule(montant, nLigne);
    pclSaisie->m_pclConversion->sTexteBulle(montant, sTexte);
    if (!sTexte.bVide()) return;
  }
  if (!m_pclChampCellule) return;
  CValeur bulle;
  if (m_pclChampCellule->bGetProprieteParId(Property::Tooltip, bulle, nullptr)) {
    CValeur porteur;
    sTexte.Affecte(pszValeurEnChaine(bulle, porteur));
  }
}

// ---- Questions about the cell control

bool CColonne::bGetSaisieCellule(CChampSaisie** ppclSaisie) {
  auto* pclSaisie = m_nTypeCellule == ox::kColumnKindEdit ? dynamic_cast<CChampSaisie*>(m_pclChampCellule) : nullptr;
  if (ppclSaisie) *ppclSaisie = pclSaisie;
  return pclSaisie != nullptr;
}

int32_t CColonne::eGetTypeSaisieCellule() {
  CChampSaisie* pclSaisie = nullptr;
  return bGetSaisieCellule(&pclSaisie) ? pclSaisie->eGetTypeSaisie() : -1;
}

bool CColonne::bEstSaisieRTF() {
  CChampSaisie* pclSaisie = nullptr;
  return bGetSaisieCellule(&pclSaisie) && pclSaisie->eGetTypeSaisie() == ox::kEditText && pclSaisie->bEstRTF();
}

bool CColonne::bEstSaisieTexteSimple() {
  CChampSaisie* pclSaisie = nullptr;
  return bGetSaisieCellule(&pclSaisie) && pclSaisie->eGetTypeSaisie() == ox::kEditText && !pclSaisie->bEstRTF();
}

bool CColonne::bEstSaisieDuree() { return eGetTypeSaisieCellule() == ox::kEditDuration; }

bool CColonne::bZeroEstNul() {
  CChampSaisie* pclSaisie = nullptr;
  return bGetSaisieCellule(&pclSaisie) && pclSaisie->m_bZeroEstVide;
}

const wchar_t* CColonne::pszGetSymboleMonetaire() {
  CChampSaisie* pclSaisie = nullptr;
  if (bGetSaisieCellule(&pclSaisie) && pclSaisie->m_nConversion != 0 && pclSaisie->m_pclConversion &&
      pclSaisie->eGetTypeSaisie() == ox::kEditCurrency) {
    const CConvertisseurMonetaire& conversion = *pclSaisie->m_pclConversion;
    if (const wchar_t* pszSymbole = conversion.pszSymbole(conversion.m_nDeviseSaisie, true)) return pszSymbole;
  }
  return kSymboleSansDevise;
}

// Only an edit that takes an empty input for the null value has null cells.
bool CColonne::bValeurNullePossible(const CValeur& valeur) {
  CChampSaisie* pclSaisie = nullptr;
  if (!bGetSaisieCellule(&pclSaisie) || !pclSaisie->m_bVideSiNull) return false;
  if (bTexteVide(valeur)) return true;
  return pclSaisie->bEstDateOuHeure() && pclSaisie->bValeurVide(valeur);
}

bool CColonne::bEstValeurNulle(const CValeur& valeur) {
  CChampSaisie* pclSaisie = nullptr;
  if (!bGetSaisieCellule(&pclSaisie) || !pclSaisie->m_bVideSiNull) return false;
  if (bTexteVide(valeur)) return true;
  if (bNumerique(valeur.nCode()) && pclSaisie->m_bZeroEstVide && nValeurEntier64(valeur) == 0 &&
      rValeurReel(valeur) == 0.0)
    return true;
  return pclSaisie->bEstDateOuHeure() && pclSaisie->bValeurVide(valeur);
}

bool CColonne::bJournalDisponible() {
  CContexteQF* pclContexte = m_pclProprietaire ? ox::ContexteQF(*m_pclProprietaire) : nullptr;
  if (!pclContexte || !bEstLiee() || bEstLieeFormule()) return false;
  const CChaine sSource(pszGetSourceProprietaire(-1));
  const CChaine sRubrique(pszGetRubriqueLiee(-1));
  if (sSource.bVide() || sRubrique.bVide()) return false;
  // The file keeps a log, holds records, and logs the changes of the column's item.
  CValeur journal;
  if (!pclContexte->bInformationSource(sSource.psz(), -1, ox::kQfSourceInfoLog, &journal) ||
      nValeurEntier(journal) == ox::kQfNoLog)
    return false;
  int64_t nEnregistrements = 0;
  if (!pclContexte->bNombreEnregistrements(&nEnregistrements, sSource.psz(), 0) || nEnregistrements < 1) return false;
  return pclContexte->bRubriqueJournalisee(sSource.psz(), sRubrique.psz()) != 0;
}
