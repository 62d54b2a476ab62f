// CChampComboTable: the combo box whose drop-down is a table, control type 70.
#ifndef CONTROLS_LIST_COMBO_COMBO_TABLE_H_
#define CONTROLS_LIST_COMBO_COMBO_TABLE_H_

#include <stdint.h>

#include "controls/list/combo/combo.h"
#include "core/strings/wide_string.h"

class CChampTable;
class CColonne;
class CFluxMemoire;

namespace ox {
inline constexpr int32_t kComboTableType = kComboVariantType;
// The type word that the plain form of a table combo writes for itself and for its drop-down.
inline constexpr int32_t kComboTablePlainType = kComboType;
inline constexpr int32_t kComboTablePlainDropDownType = 7;
}  // namespace ox

// A combo box whose drop-down is a table with columns (`m_pclTable`, which is also the combo's `m_pclListe`): the
// closed field, the edit part, the opening and closing, the chosen row and the remembered size are the combo's;
// the table's columns are the control's sub-elements, found by name as its children. One of them, named by
// `m_sColonneAffichee` (the display column), gives the text that the field shows, that typing and searches
// compare with, and the control's displayed value; an empty name or one that names no column means none, and
// every column-based operation then answers as when nothing is found.
//
// The control can also be saved as, and loaded from, the description of a plain combo (type 14) whose drop-down is
// a list box (type 7): `SauveCommeCombo` and `ChargeCommeCombo`. `m_bModeCombo` is set only inside them.
class CChampComboTable : public CChampCombo {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampComboTable();
  ~CChampComboTable() override;

  int32_t nGetType() const override { return ox::kComboTableType; }
  // 14 while the plain combo form is written.
  int32_t nGetTypeSauvegarde() override;
  void* OXTHISCALL pclCreeInterface() override;
  // The field draws the display column's cell as the column draws it.
  CVueChamp* pclCreeVue() override;
  CChampTable* pclGetTable() const { return m_pclTable; }

  // ---- The drop-down table (combo_table.cpp)
  // A table in single selection, without option A or multiple selection, as the drop-down.
  void CreeListe() override;
  // The table's own initialisation and its drop-down look: a black frame without caption, a window-coloured list
  // frame, no header band and no row selector. The table keeps its own style element.
  void InitialiseListe() override;
  bool bLargeurListePropre() override { return m_bLargeurPropre != 0; }
  // The display column's index in the table, -1 for none; and its column object.
  int32_t nColonneAffichee() const;
  CColonne* pclColonneAffichee() const;
  const CChaine& sGetColonneAffichee() const { return m_sColonneAffichee; }
  void SetColonneAffichee(const wchar_t* pszNom);

  // ---- Rows and searches through the display column (combo_table.cpp)
  // A row from a TAB-separated text, one value per column.
  void ModifieLigne(int32_t nLigne, const wchar_t* pszTexte) override;
  int64_t nAjouteLigne(const wchar_t* pszTexte, uint32_t nOption) override;
  void InsereLigne(const wchar_t* pszTexte, int32_t nLigne) override;
  // Not for a combo with a data source; the chosen row follows the rows it concerns.
  void DeplaceLigne(int64_t nDe, int64_t nVers, int32_t nMode) override;
  void EchangeLignes(int64_t nLigne1, int64_t nLigne2, int32_t nMode) override;
  // The first row from `nDebut` whose display cell matches the text (bit 0 of the options only).
  int64_t nChercheValeur(const CValeur& valeur, uint32_t nMode, int64_t nDebut) override;
  int64_t nChercheLigneValeur(const CValeur& valeur) override;
  // The table's search of a display cell that begins with the text; with the case tolerance, a second try with
  // the last letter's case inverted. The row found becomes the table's current row.
  int64_t nChercheDebut(const wchar_t* pszTexte) override;
  // The completion searches the display column, as the typing does.
  int64_t nChercheDebutCompletion(const wchar_t* pszTexte, bool bSansCasse) override;
  void GetTexteAfficheLigne(int64_t nLigne, CChaine& sTexte) override;
  // The display cell of a table row record, as the column shows it.
  void GetTexteEnregistrement(const ox::RowRecord& enregistrement, CChaine& sTexte) override;
  // The display cell of the chosen row (property 46), for a combo without typing.
  void GetValeurAffichee(CValeur& valeur) override;
  // The chosen row's value: the display column's value for numeric edit cells in a numeric combo, else its
  // displayed value.
  void GetTexteLigneCourante(CValeur& valeur) override;
  // A non-empty value first reloads the rows of a table filled from a source.
  void SetValeur(const CValeur& valeur) override;
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;
  // The table's children enter and leave the window's name index as the control's.
  void IndexeEnfantsDans(CConteneurChamps& conteneur) override;
  void DesindexeEnfantsDans(CConteneurChamps& conteneur) override;
  // The text colour goes to the table's two row styles too, for a combo without typing.
  void SetCouleurTrait(uint32_t nCouleur) override;
  // The table's remembered state is saved before the combo's and restored after it.
  void SauveDisposition(int32_t nExclusions) override;
  void RestaureEtatMemorise() override;

  // ---- Description record and plain combo form (combo_table_description.cpp)
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void EcritDescriptionListe(CFluxMemoire& flux) override;
  void ChargeDescriptionListe(CFluxMemoire& flux) override;
  // The plain combo form in a flat buffer of bytes; loading raises the reader's error and leaves the control in
  // its own mode, with the table's style element, whatever happens.
  void SauveCommeCombo(CFluxMemoire& flux);
  void ChargeCommeCombo(CFluxMemoire& flux);

  OX_PROPERTY_TABLE

  // ---- Fields, after the combo's.
  CChampTable* m_pclTable = nullptr;  // the combo's `m_pclListe`, which holds its reference
  CChaine m_sColonneAffichee;
  int32_t m_bLargeurPropre = 1;  // the drop-down takes the table's designed width rather than the combo's
  int32_t m_bModeCombo = 0;      // the plain combo form is being written or read

 private:
  void EcritTableCommeListe(CFluxMemoire& flux);
  void LitTableCommeListe(CFluxMemoire& flux);
};

#endif  // CONTROLS_LIST_COMBO_COMBO_TABLE_H_
