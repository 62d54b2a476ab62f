// CHoteValeursTable: the per-row store of a set of controls kept in a table's hidden attribute columns.
#ifndef CONTROLS_TABLE_TABLE_TABLE_ROW_VALUES_HOST_H_
#define CONTROLS_TABLE_TABLE_TABLE_ROW_VALUES_HOST_H_

#include <stdint.h>

#include "controls/table/table/table_container_row_host.h"

// The row host whose slots are the hidden attribute columns of a table (`pclGetTable`, none once it is gone): the
// rows are the table's, a row appended is the table's, and the set holds none of the table's own values. A class
// built on it says how a written value shows and where a control stands on a row.
class CHoteValeursTable : public CHoteValeursLigne {
 public:
  bool bEstLie(CChamp* pclChamp, int32_t nPropriete) override;
  CColonne* pclGetAttribut(CChamp* pclChamp, int32_t nPropriete, int32_t* pnIndice) override;
  CColonne* pclCreeAttribut(CChamp* pclChamp, int32_t nPropriete, int32_t* pnIndice) override;
  bool bTableLiee() override;
  CConteneurChamps* pclGetConteneurTable() override;
  const wchar_t* pszGetNomHote() override;
  int64_t nAjouteLigneVide() override;
  bool bEstLigneAjout(int64_t nLigne) override;
  bool bEstEnfantValeur(CChamp* pclChamp, int32_t* pnIndice) override;
  void SetValeurCellule(int32_t nIndice, int64_t nLigne, const CValeur& valeur) override;
  const CValeur* pclGetValeurCellule(int32_t nIndice, int64_t nLigne) override;

 protected:
  ~CHoteValeursTable() = default;
  // The control whose slots keep a control's values: the control itself unless the table says otherwise.
  virtual CChamp* pclChampDesSlots(CChamp* pclChamp) { return pclChamp; }
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_ROW_VALUES_HOST_H_
