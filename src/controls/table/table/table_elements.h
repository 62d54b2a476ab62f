// CElementColonne and CElementCellule: a table's row (element type 53) and one of its cells (type 54), as the
// language reads and writes them.
#ifndef CONTROLS_TABLE_TABLE_TABLE_ELEMENTS_H_
#define CONTROLS_TABLE_TABLE_TABLE_ELEMENTS_H_

#include <stdint.h>

#include "controls/base/element.h"
#include "controls/base/formatting_effects.h"
#include "controls/base/property_table.h"
#include "core/objects/weak_reference.h"
#include "draw/highlight/occurrence_list.h"

class CChampTable;
class CColonne;
class CFond;
class CInfoCellule;
class CPolice;
class CRecepteurValeur;
class CValeur;
struct CCelluleTable;

namespace ox {
inline constexpr int32_t kTableRowElementType = 53;
inline constexpr int32_t kTableCellElementType = 54;
inline constexpr int32_t kTableRowKindText = 743;
inline constexpr int32_t kTableCellKindText = 740;
// A colour as a row's or a cell's property reads it: -1 for the default colour and for none, else its RGB; and a
// colour that the program writes to one, where -3 stands for the default colour (table_elements.cpp).
int32_t nCouleurLue(uint32_t nCouleur);
uint32_t nCouleurEcrite(const CValeur& valeur);
// The flag of a table's row record that its row element reads and writes: no input (state 1); greyed (state 4,
// `kRowSkippedByRange`) and state 5 are the list's, the expanded detail (`kRowDetailExpanded`) the table's.
inline constexpr uint32_t kTableRowNoInput = 0x8000;
// The states of a row and a cell: no input, greyed, state 5.
inline constexpr int32_t kTableStateNoInput = 1;
inline constexpr int32_t kTableStateGreyed = 4;
inline constexpr int32_t kTableState5 = 5;
// A written state ignores this bit.
inline constexpr int32_t kTableStateIgnoredBit = 0x4000;
// The state word of a cell's attributes: the cell has a state of its own, greyed, state 5.
inline constexpr uint32_t kCellOwnState = 0x100;
inline constexpr uint32_t kCellStateGreyed = 0x1;
inline constexpr uint32_t kCellState5 = 0x2;
// Whether a written value names a fill by its description (the gradient function's text); the fill then takes
// that description.
bool bLitReferenceFond(CValeur& valeur, CFond& fond);
}  // namespace ox

// Despite its name, a table's row: {table, row}. Its properties are read from and written to the row's cells,
// attributes and flags through the table, which it holds weakly; the row number may be the marker of a row still to
// be appended, which the first write appends. One made by the factory has no table: it answers defaults and ignores
// writes. The table also builds one on the stack to set a row's height.
class CElementColonne : public CObjetElement {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CElementColonne(CChampTable* pclTable, int64_t nLigne);
  ~CElementColonne() override;
  int32_t nGetType() const override { return ox::kTableRowElementType; }
  int32_t nGetIdTexteType() const override { return ox::kTableRowKindText; }
  OX_PROPERTY_TABLE

  // ---- Table, tree-table and looper row elements (table_elements.cpp)
  // The cell of a 1-based column index, with a reference for the caller; 10038 outside 1 to the column count.
  CObjet* pclGetElementIndice(int32_t nIndice) override;
  CPolice* pclGetPolice() override;
  void SetPolice(const LOGFONTW& police, uint32_t nCouleur) override;
  void LitValeur(CRecepteurValeur& recepteur) override;
  bool bEstVisible() override;
  int32_t nGetEtat() override;
  int32_t nGetHauteur() override;
  // Gives the row its height in pixels: a special row keeps it in its record, an ordinary row in its attributes
  // (also as its initial height unless `bGardeInitiale`); with `bAjuste` the table lays its rows out at once.
  void SetHauteurLigne(int32_t nHauteur, bool bAjuste, bool bGardeInitiale);
  // ---- Members of a row element (table_row_members.cpp)
  // "row.name": the cell of the column of that name, else a break zone's control at the row (a member element) or
  // the zone itself at the row, else the member of a container column's child at the row, else the control
  // attached to the row, else the row itself (not for modes 0 and 4). New elements are answered without a
  // reference; the member of a container column is kept by the row, until the next such lookup.
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;
  CObjet* pclChercheMembreLigne(const wchar_t* pszNom, int32_t nMode);
  CObjet* pclChercheMembreConteneur(const wchar_t* pszNom, int32_t nMode);

  CChampTable* pclGetTable() const { return m_table.Get(); }
  int64_t nGetLigne() const { return m_nLigne; }
  // A real row: a table, and neither no row nor the append marker.
  bool bARangee() const;
  // The append marker becomes the row that the table appends for it; false without table or for no row.
  bool bResoutAjout();
  uint32_t nDrapeaux() const;
  void RedessineLigne();

 protected:
  // The row keeps the member that it answers (one reference, made by the caller), and lets the one before it go.
  CObjet* pclGardeMembre(CObjet* pclMembre);

 private:
  ox::WeakReference<CChampTable> m_table;  // empty for a row made by the factory
  int64_t m_nLigne = 0;
  CObjet* m_pclMembreGarde = nullptr;  // one reference: the last member made for a repeated control
};

// A hierarchical table's row element (`CElementColonneArbre`, type 66) derives from this one
// (controls/tree/tree_table/tree_table_row_element.h).

// A table's cell: {table, row, column index in creation order}. It owns no value: every property is read from or
// written to the table, the column or the cell's attributes, so it always addresses whatever row now has its
// number; a column index that no longer names a column answers defaults. It is also the target through which a
// column's formatting rules format the cell of one row. It also stands for its cell among the occurrences of a
// window's search.
class CElementCellule : public CObjetElement, public CCibleMef, public IObjetOccurrences {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CElementCellule(CChampTable* pclTable, int64_t nLigne, int32_t nColonne);
  ~CElementCellule() override;
  // Despite the factory type 54, a cell answers 53 as its kind, as the language expects.
  int32_t nGetType() const override { return ox::kTableRowElementType; }
  int32_t nGetIdTexteType() const override { return ox::kTableCellKindText; }
  OX_PROPERTY_TABLE

  // ---- Cell elements (table_elements_cells.cpp)
  // A combo cell's list items; any other column: 10016 with the column's name.
  CObjet* pclGetElementIndice(int32_t nIndice) override;
  CPolice* pclGetPolice() override;
  void SetPolice(const LOGFONTW& police, uint32_t nCouleur) override;
  void LitValeur(CRecepteurValeur& recepteur) override;
  bool bEstVisible() override;
  int32_t nGetEtat() override;
  int32_t nGetX() override;
  int32_t nGetY() override;
  int32_t nGetLargeur() override;
  int32_t nGetHauteur() override;
  // A member of the cell: the member made for a container column's child (the cell keeps the last one), or, with a
  // mode other than 0, the cell itself when the name names it; null otherwise. No reference is added.
  CObjet* pclChercheMembreCellule(const wchar_t* pszNom, int32_t nMode);
  // ---- As a formatting target: the cell's own properties; it has no focus, no state and no picture of a rule.
  // A property that cannot be written is passed over.
  void SetPropriete(int32_t nPropriete, const CValeur& valeur, int32_t nDrapeaux) override;
  // The value is read without the blank mark of its display.
  bool bGetPropriete(int32_t nPropriete, CValeur& valeur, int32_t nDrapeaux) override;
  IImagePeintre* pclChargeImage(const wchar_t* /*pszNom*/) override { return nullptr; }
  bool bAFocus() override { return false; }
  bool bEtat1() override { return false; }
  void SetImageMef(IImagePeintre* /*pclImage*/, bool /*bOption*/) override {}
  // Appends the row of a cell still to be appended (`bParValeur`: through the table's own add, as the value, the
  // selection and the background do; else through the list's empty row), and answers whether it has a row.
  bool bResoutLigne(bool bParValeur);

  CChampTable* pclGetTable() const { return m_table.Get(); }
  int64_t nGetLigne() const { return m_nLigne; }
  int32_t nGetColonne() const { return m_nColonne; }
  // The column at the cell's index, null when it names none or without table.
  CColonne* pclGetColonne() const;
  // A real row: a table, and neither no row nor the append marker.
  bool bARangee() const;
  CInfoCellule* pclGetInfo() const;
  void RedessineLigne();
  // An occurrence of the cell's highlight is marked (start, length, colour) or ends its mark (length 0): the three
  // are kept in the cell's highlight; a mark scrolls the table to the row (unless it shows bound rows or the row is
  // shown) and to the column; the row is redrawn.
  void SurRessourceChangee(int32_t nDebut, int32_t nLongueur, uint32_t nCouleur);
  // IObjetOccurrences: the window's occurrence list holds the cell.
  void AjouteReferenceOccurrences() override { AjouteReference(); }
  void LibereOccurrences() override { nLibereReference(); }
  void MontreOccurrence(int32_t /*nCle*/, int32_t nDebut, int32_t nLongueur, uint32_t nCouleur) override {
    SurRessourceChangee(nDebut, nLongueur, nCouleur);
  }

 private:
  ox::WeakReference<CChampTable> m_table;
  int64_t m_nLigne = -1;
  int32_t m_nColonne = -1;
  CObjet* m_pclMembre = nullptr;  // one reference
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_ELEMENTS_H_
