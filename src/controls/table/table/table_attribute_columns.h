// The attribute columns of a table-like control: hidden columns that keep, row by row, the value of one property
// of one control (the looper's template controls, the children of a container column, a row's internal window).
#ifndef CONTROLS_TABLE_TABLE_TABLE_ATTRIBUTE_COLUMNS_H_
#define CONTROLS_TABLE_TABLE_TABLE_ATTRIBUTE_COLUMNS_H_

#include <stdint.h>

#include "bridge/values/value.h"
#include "controls/table/table/table_column.h"
#include "core/strings/wide_string.h"

class CFluxMemoire;

namespace ox {
inline constexpr int32_t kAttributeColumnType41 = 41;
// The record of an attribute column, and the versions that a reader accepts.
inline constexpr uint32_t kAttributeRecordVersion = 1000;
inline constexpr uint32_t kAttributeRecordVersionHighest = 1099;
// Bound properties: the value, the row's internal window, the looper's hidden support attribute, and the two
// that take values unchanged.
inline constexpr int32_t kAttributeValue = 1;
inline constexpr int32_t kAttributeInternalWindow = -100;
inline constexpr int32_t kAttributeLooperSupport = -99;
inline constexpr int32_t kAttributeUnchanged52 = 52;
inline constexpr int32_t kAttributeUnchanged54 = 54;
// The flag bits: made by the table for a binding; added for a data item (a break's item, say); kept up to date by
// the template-index resolution.
inline constexpr uint32_t kAttributeMadeForBinding = 0x1;
inline constexpr uint32_t kAttributeForDataItem = 0x2;
inline constexpr uint32_t kAttributeFollowsTemplate = 0x4;
// The VM type code of a value that the column keeps as it is, and the image display mode without parameters.
inline constexpr int32_t kAttributeValueTypeAny = 110;
inline constexpr int32_t kAttributeImageModeDefault = 6;
}  // namespace ox

// The part that every attribute column shares: the bound control (by name, then found), the bound property, the
// flags, the template index and an own value that stands for every row.
class CElementBase907 : public CColonne {
 public:
  CElementBase907(CChamp* pclProprietaire, const wchar_t* pszNom);
  ~CElementBase907() override;

  CElementBase907* pclEstAttribut() override { return this; }
  // The table saves no layout of an attribute column.
  bool bAccepteValeur(int32_t /*nIndice*/) const override { return false; }
  // The bound control takes a reference on the new control before it drops the old one.
  void SetChampLie(CChamp* pclChamp);
  CChamp* pclGetChampLie() const { return m_pclChampLie; }
  // The VM type code of the column's values, and the value type of the bound control (31 without one).
  int32_t nGetTypeValeurCellules() const;
  int32_t nGetTypeValeur() const;
  // The image display mode of the bound control, 6 without one or without image parameters.
  int32_t nGetGenreImage() const;
  // Binds the control named in the column when none is bound yet (the owner's control of that name; a container's
  // binding looks among its container's children), and does nothing of a column's own update.
  void MetAJourCellule() override;
  // The record written in place of the column's own when the column is saved with its owner.
  void EcritDescription(CFluxMemoire& flux) override;
  void LitDescription(CFluxMemoire& flux) override;
  // The value that the bound control gives a new row's cell: a rating's value, the control's own colour (-3), its
  // visibility, else the column's own value or the control's value of the bound property; false when none does.
  bool bGetValeurChampLie(CValeur& valeur);
  // A new row's cell: the linked item's value, else the bound control's, else the empty cell's.
  void GetValeurVide(CValeur& valeur) override;
  // A new row's linked value, which loses its trailing spaces where the application and the bound control trim.
  bool bPrepareValeurCellule(CValeur& valeur, int32_t nOption) override;
  // The bound control drops the trailing spaces of the texts it takes (an edit).
  bool bChampLieSupprimeEspacesFin() const;
  // A value for a cell, as the bound control and property take it: unchanged without a control and for the
  // properties 52 and 54; for the value, as the bound control converts it, then to the column's value type.
  void ConvertitValeurCellule(CValeur& resultat, const CValeur& source) override;
  // The window works with 8-bit texts and no control is bound or the bound one does not work in UTF-8.
  bool bConversionAnsi() override;

  // ---- The row's internal window (bound property -100): one copy of the bound control per row, kept in the
  // owner's cell of that row and this column.
  // Makes the row's copy, with its window and its children's, and gives it to the row; true when the row has one.
  bool bCreeFenetreInterneLigne(int64_t nLigne, int32_t nColonne);
  CChamp* pclGetFenetreInterneLigne(int64_t nLigne);
  CChamp* pclGetFenetreInterneLigneEnCours();
  // Gives the row's copy the value when it differs (and, with a filter, only a copy of that kind); the old value
  // in `pclAncienne`. False when the row has no copy.
  bool bSetValeurFenetreInterneLigne(int64_t nLigne, int32_t nColonne, const CValeur& valeur, CValeur* pclAncienne,
                                     const int32_t* pnFiltre);
  // The row whose copy is the control, -1 when none is.
  int64_t nGetLigneFenetreInterne(CChamp* pclChamp);

  CChaine m_sNomChampLie;
  int32_t m_nProprieteLiee = ox::kAttributeValue;
  uint32_t m_nDrapeauxAttribut = ox::kAttributeFollowsTemplate;
  int32_t m_nIndiceModele = -1;
  CValeur m_valPropre;
  CObjet* m_pclDemandeur = nullptr;  // the element object that asked for the column: compared, never used

 protected:
  // The control of the bound name where this kind of attribute finds it.
  virtual CChamp* pclChercheChampLie();
  // The template index of the bound control among the owner's template controls.
  void ResoutIndiceModele();

 private:
  CChamp* m_pclChampLie = nullptr;  // one reference
};

// The attribute that the factory (type 41) and the looper make: a looper attribute once its template index is
// resolved.
class CColonneType41 : public CElementBase907 {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  using CElementBase907::CElementBase907;
  int32_t nGetType() const override { return ox::kAttributeColumnType41; }
  CElementBase907* pclEstAttributBoucle() override { return m_nIndiceModele != -1 ? this : nullptr; }
  CElementBase907* pclEstColonneType41() override { return this; }
};

// The attribute that the table adds by name ("ATT_" and the name given).
class CColonneAttribut : public CElementBase907 {
 public:
  using CElementBase907::CElementBase907;
  int32_t nGetType() const override { return ox::kColumnType; }
  CElementBase907* pclEstAttributBoucle() override { return this; }
};

// The attribute that binds a child control of a container column to a property.
class CColonneTable907 : public CElementBase907 {
 public:
  CColonneTable907(CChamp* pclProprietaire, const wchar_t* pszNom, CColonne* pclConteneur)
      : CElementBase907(pclProprietaire, pszNom), m_pclConteneur(pclConteneur) {}
  int32_t nGetType() const override { return ox::kAttributeColumnType41; }
  CElementBase907* pclEstAttributTable() override { return this; }
  CColonne* pclGetConteneur() const { return m_pclConteneur; }
  void MetAJourCellule() override;

 protected:
  CChamp* pclChercheChampLie() override;

 private:
  CColonne* m_pclConteneur;  // the container column that asked for the binding
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_ATTRIBUTE_COLUMNS_H_
