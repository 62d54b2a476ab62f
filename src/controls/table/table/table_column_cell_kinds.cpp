// What a column's cell type says of its values: the virtual machine's type of its cells, the value of an empty
// cell, the input kind, and whether its cells are texts, numbers or dates and can be edited in place.
#include <algorithm>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/data_link.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/media/image/image.h"
#include "controls/simple/label/label.h"
#include "controls/simple/options/check_box.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "draw/services/value_pictures.h"
#include "draw/text/text_style.h"

namespace {
constexpr int32_t kTypeCelluleLibelle = 3;
constexpr int32_t kTypeCelluleImage = 8;
constexpr int32_t kTypeCelluleConteneur31 = 31;
constexpr int32_t kTypeCelluleNotation = 85;
// The VM's type of a value of any type.
constexpr uint16_t kTypeQuelconque = 31;
// The input kind of a cell that is neither an edit nor a label.
constexpr int32_t kGenreAutre = 6;
// The window's option that has a new row read its linked values even where it would start empty.
constexpr int32_t kOptionFenetreValeursLiees = 21;
// The image display mode of a picture shown without image parameters.
constexpr int32_t kGenreImageSansParametres = 6;

uint16_t nType(ox::TypeCode n) { return static_cast<uint16_t>(n); }

// A label's mask kinds are numbered as an edit's input kinds.
constexpr bool bMemeNumero(int32_t nMasque, int32_t nSaisie) { return nMasque == nSaisie; }
static_assert(bMemeNumero(ox::kMasqueAucun, ox::kEditText) && bMemeNumero(ox::kMasqueNumerique, ox::kEditNumeric) &&
              bMemeNumero(ox::kMasqueDate, ox::kEditDate) && bMemeNumero(ox::kMasqueHeure, ox::kEditTime) &&
              bMemeNumero(ox::kMasqueMonetaire, ox::kEditCurrency) && bMemeNumero(ox::kMasqueDuree, ox::kEditDuration));

CChampSaisie* pclSaisieDe(int32_t nTypeCellule, CChamp* pclChamp) {
  return nTypeCellule == ox::kColumnKindEdit ? dynamic_cast<CChampSaisie*>(pclChamp) : nullptr;
}
}  // namespace

uint16_t ox::nTypeValeurTypeCellule(int32_t nTypeCellule, CChamp* pclChamp) {
  const uint16_t nTexte =
      CChamp::bFenetreActive(pclChamp) ? nType(ox::TypeCode::kHeapText8) : nType(ox::TypeCode::kHeapTextW);
  switch (nTypeCellule) {
    case ox::kColumnKindEdit:
      if (CChampSaisie* pclSaisie = pclSaisieDe(nTypeCellule, pclChamp)) return pclSaisie->nGetTypeVMEffectif();
      return nTexte;
    case ox::kColumnKindCheckBox: {
      // A three-state box keeps its third state, -1, which a boolean would turn into a checked box.
      auto* pclCase = dynamic_cast<CChampInterrupteur*>(pclChamp);
      return nType(pclCase && pclCase->bTroisEtats() ? ox::TypeCode::kInt32 : ox::TypeCode::kBoolean);
    }
    case kTypeCelluleImage:
      return nType(ox::TypeCode::kHeapTextW);
    case ox::kColumnKindProgress:
    case kTypeCelluleNotation:
      return nType(ox::TypeCode::kReal64);
    case kTypeCelluleConteneur31:
    case ox::kColumnKindContainer:
      return kTypeQuelconque;
    case ox::kColumnKindCombo:
      if (auto* pclCombo = dynamic_cast<CChampCombo*>(pclChamp))
        return static_cast<uint16_t>(pclCombo->nGetTypeValeur());
      return nTexte;
    default:
      return nTexte;
  }
}

int32_t ox::nGenreSaisieCellule(int32_t nTypeCellule, CChamp* pclChamp) {
  if (CChampSaisie* pclSaisie = pclSaisieDe(nTypeCellule, pclChamp)) return pclSaisie->eGetTypeSaisie();
  // A label answers the kind of its display mask, whose numbers are those of an edit's input kinds.
  if (nTypeCellule == kTypeCelluleLibelle) {
    auto* pclLibelle = dynamic_cast<CChampLibelle*>(pclChamp);
    return pclLibelle ? pclLibelle->nGetGenreMasque() : ox::kEditText;
  }
  return kGenreAutre;
}

void CColonne::GetValeurDefautCellule(CValeur& valeur, CChamp* pclChamp, int32_t nTypeCellule) {
  switch (nTypeCellule) {
    case ox::kColumnKindEdit:
      // The edit's empty value in its own type.
      valeur.SetChaine(L"");
      if (CChampSaisie* pclSaisie = pclSaisieDe(nTypeCellule, pclChamp);
          pclSaisie && pclSaisie->eGetTypeSaisie() != ox::kEditText) {
        const uint16_t n = pclSaisie->nGetTypeVMEffectif();
        if (valeur.nConvertitType(n) >= static_cast<int32_t>(ox::ValueResult::kFirstFailure)) valeur.SetChaine(L"");
      }
      return;
    case ox::kColumnKindCheckBox:
      valeur.SetEntier(0);
      return;
    case ox::kColumnKindProgress:
    case kTypeCelluleNotation:
      valeur.SetType12(0.0);
      return;
    case ox::kColumnKindCombo:
      // The combo's own empty value: the empty text of its edit part, or no row of a list of stored values.
      if (auto* pclCombo = dynamic_cast<CChampCombo*>(pclChamp)) {
        pclCombo->GetValeurVide(valeur);
        return;
      }
      valeur.SetChaine(L"");
      return;
    default:
      valeur.SetChaine(L"");
      return;
  }
}

bool CColonne::bCelluleEnTexte(int32_t nTypeCellule, CChamp* pclChamp) {
  if (nTypeCellule == kTypeCelluleLibelle) return true;
  if (nTypeCellule == ox::kColumnKindEdit) return ox::nGenreSaisieCellule(nTypeCellule, pclChamp) == ox::kEditText;
  // A combo box cell would be one when its list shows a text in a text mode, but no combo box keeps such a mode:
  // its cells are never text cells.
  return false;
}

bool CColonne::bCelluleNumerique(int32_t nTypeCellule, CChamp* pclChamp) {
  const int32_t n = ox::nGenreSaisieCellule(nTypeCellule, pclChamp);
  return n == ox::kEditNumeric || n == ox::kEditCurrency;
}

bool CColonne::bCelluleDateHeure(int32_t nTypeCellule, CChamp* pclChamp) {
  const int32_t n = ox::nGenreSaisieCellule(nTypeCellule, pclChamp);
  return n == ox::kEditDate || n == ox::kEditTime;
}

bool CColonne::bEstTexte() { return bCelluleEnTexte(m_nTypeCellule, m_pclChampCellule); }

bool CColonne::bEstNumerique() { return bCelluleNumerique(m_nTypeCellule, m_pclChampCellule); }

bool CColonne::bEstDateHeure() { return bCelluleDateHeure(m_nTypeCellule, m_pclChampCellule); }

uint16_t CColonne::nGetTypeValeurCellule() { return ox::nTypeValeurTypeCellule(m_nTypeCellule, m_pclChampCellule); }

void CColonne::GetValeurVide(CValeur& valeur) {
  if (bLitValeurLiee(valeur)) return;
  GetValeurDefautCellule(valeur, m_pclChampCellule, m_nTypeCellule);
}

bool CColonne::bPrepareValeurCellule(CValeur& valeur, int32_t nOption) {
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  // A table whose user types new rows into its input row starts them empty, unless something asks for the linked
  // values: the window, an option of the column, or a filter, whose rows must show what they were filtered on.
  if (pclTable && pclTable->m_bLigneSaisie != 0 && !pclTable->bOptionFenetre(kOptionFenetreValeursLiees) &&
      m_nMasqueOptions == 0 && !pclTable->bFiltreActif()) {
    GetValeurVide(valeur);
    return true;
  }
  // The table's binding reads in its own data context once it is bound.
  CContexteQF* pclContexte = pclTable ? pclTable->m_clLiaison.pclGetContexte() : nullptr;
  if (pclTable && !pclContexte) pclContexte = ox::ContexteQF(*m_pclProprietaire);
  if (!pclContexte) return false;
  // The records of the linked files are put back once read: a new row keeps no position in them.
  if (!m_clLien.bLitValeur(m_pclProprietaire, pclContexte, valeur, nullptr, nOption != 0)) return false;
  if (m_nTypeCellule == kTypeCelluleImage) {
    // A picture too large for the cells is kept at their size. Any other value that designates an image resource
    // (an image object, most often) takes the picture's bytes, at the cell's size where the resource can make it so,
    // in the display mode of the column's image control; the loader needs no window for it.
    const bool bReduite = valeur.nCode() == nType(ox::TypeCode::kVmBytes) && bReduitImage(valeur);
    if (!bReduite)
      if (ox::RessourceImage* pclRessource = ox::pclRessourceImage(valeur)) {
        const SIZE taille{std::max(1, m_nLargeur), std::max(1, pclTable ? pclTable->nHauteurLigneOrdinaire() : 1)};
        CChampImage* pclImage = pclGetChampImage();
        const uint32_t nGenre =
            pclImage ? uint32_t(pclImage->ParamImage().nGetGenre()) : uint32_t(kGenreImageSansParametres);
        ox::bChargeRessourceImageDe(pclRessource, valeur, 0, &taille, 0, nGenre);
      }
  }
  if (m_bValeurLieeEnTexte) {
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
    CChaine sTexte;
    sTexte.Affecte(pszTexte ? pszTexte : L"");
    valeur.SetChaine(sTexte.psz() ? sTexte.psz() : L"");
  }
  return true;
}

bool CColonne::bSaisissable(int32_t /*nArgument*/) {
  if (m_nTypeCellule == kTypeCelluleLibelle || m_nTypeCellule == ox::kColumnKindProgress) return false;
  if (!bEstAffichee() || nGetEtat() != 0) return false;
  return m_bSaisissable != 0;
}

bool CColonne::bEstAttributDe(CColonne* pclConteneur) {
  auto* pclAttribut = dynamic_cast<CColonneTable907*>(pclEstAttributTable());
  return pclConteneur && pclAttribut && pclAttribut->pclGetConteneur() == pclConteneur;
}

bool CColonne::bEstColonneDesignee() {
  CChampTable* pclTable = m_pclProprietaire ? m_pclProprietaire->pclGetChampTable() : nullptr;
  if (!pclTable) return false;
  const int32_t nDesignee = pclTable->nGetColonneDesignee();
  return nDesignee != -1 && nDesignee == pclTable->nGetIndiceColonne(this);
}

bool CColonne::bMasqueeParP170() {
  // A column whose property 170 is false is hidden; the table keeps no display mode that would keep it shown, so
  // the property alone decides.
  return m_pclProprietaire && m_bNonProp170 != 0;
}

void CColonne::ChangeEchelle(const stEchelle& changement) {
  if (m_pclChampCellule && m_pclChampCellule->bAFenetreSysteme()) m_pclChampCellule->ChangeEchelle(changement);
  if (m_pclStyle && m_pclProprietaire) m_pclStyle->police().SetDPI(m_pclProprietaire->nGetDpi(0));
}

void CColonne::PourChaqueControleCellule(const std::function<void(CChamp&)>& visite) {
  if (m_pclChampCellule) visite(*m_pclChampCellule);
}
