// CColonneConteneur: the column of cell type 40, whose cells show a container of controls.
#ifndef CONTROLS_TABLE_TABLE_TABLE_CONTAINER_COLUMN_H_
#define CONTROLS_TABLE_TABLE_TABLE_CONTAINER_COLUMN_H_

#include "controls/table/table/table_column.h"
#include "core/strings/wide_string.h"

// A column whose cells repeat the controls of a container, one of which (the value child, named by the column)
// stands for the column's value. The value child is found by name among the container's children, again whenever
// its name changes; it is not counted, since the container that holds it goes with the column.
//
// TODO(table): the container parked out of sight, its rows (loading, fitting, layout, drawing, the mouse and the
// focus), the row-host interface, the description block and the value child's part in conversions and cell properties
// come with the container column's rows; the factory's container of type 40, which the column's cells need, with the
// containers.
class CColonneConteneur : public CColonne {
 public:
  CColonneConteneur(CChamp* pclProprietaire, const wchar_t* pszNom);

  // The column's interface object, `CInterfaceColonneConteneur`.
  void* OXTHISCALL pclCreeInterface() override;
  void* pclGetInterfaceColonne() override { return pclGetInterface(); }
  CColonne* pclGetColonneConteneur() override { return this; }

  // The value child: its name, a new name (resolved at once), and the child found for it, null when none.
  const CChaine& sGetNomEnfantValeur() const { return m_sNomEnfantValeur; }
  void SetNomEnfantValeur(const wchar_t* pszNom);
  CChamp* pclGetEnfantValeur() const { return m_pclEnfantValeur; }
  void ResoutEnfantValeur();

 private:
  CChaine m_sNomEnfantValeur;
  CChamp* m_pclEnfantValeur = nullptr;  // not counted: a child of the cells' container
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_CONTAINER_COLUMN_H_
