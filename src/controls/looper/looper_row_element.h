// CElementLigneZoneRepetee: a looper's row as the language reads and writes it, "looper[row]".
#ifndef CONTROLS_LOOPER_LOOPER_ROW_ELEMENT_H_
#define CONTROLS_LOOPER_LOOPER_ROW_ELEMENT_H_

#include <stdint.h>

#include "controls/table/table/table_container_member.h"
#include "controls/table/table/table_elements.h"
#include "controls/table/table/table_row_values_host.h"

class CChamp;
class CChampZoneRepetee;

namespace ox {
inline constexpr int32_t kLooperRowKindText = 6180;
// The visibility of the looper's rows may not be changed.
inline constexpr uint32_t kErrorLooperRowVisibilityLocked = 10439;
// %1 the looper's name: a per-row integer given to a looper whose option for it is off.
inline constexpr uint32_t kErrorLooperRowIntegerOff = 10732;
}  // namespace ox

// A table row whose table is a looper: besides a table row's properties, its place and width in the looper, a
// visibility that the looper may refuse to change, and an integer of its own. "row.name" names the looper's
// attribute or control at that row.
class CElementLigneZoneRepetee : public CElementColonne {
 public:
  CElementLigneZoneRepetee(CChampZoneRepetee* pclZone, int64_t nLigne);
  int32_t nGetIdTexteType() const override { return ox::kLooperRowKindText; }
  OX_PROPERTY_TABLE

  CChamp* pclGetChamp() override;
  // The row's rectangle in the looper's client area, a row that is not shown at (-4000, -4000).
  int32_t nGetX() override;
  int32_t nGetY() override;
  int32_t nGetLargeur() override;
  // An attribute, or a control whose value an attribute keeps: the attribute itself on the current row, else its
  // cell at the row; a control with a copy of its own on each row: that row's copy. Null otherwise.
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;

  // The looper is the row's table, held as weakly.
  CChampZoneRepetee* pclGetZone() const;

 private:
  RECT rcLigne();
};

// The row host of a looper's controls named at a row: a control that no attribute of the looper keeps gets one of
// the looper's hidden attribute columns for each property written at a row, so that the row shows its own value.
// The looper is held weakly: once it is gone, nothing is read or written.
class CHoteValeursZoneRepetee final : public CHoteValeursTable {
 public:
  explicit CHoteValeursZoneRepetee(CChampZoneRepetee* pclZone);
  CHoteValeursZoneRepetee(const CHoteValeursZoneRepetee&) = delete;
  CHoteValeursZoneRepetee& operator=(const CHoteValeursZoneRepetee&) = delete;

  // The row's own copy of the control takes the value, and the row drawn again shows it.
  void SetValeurCellule(int32_t nIndice, int64_t nLigne, const CValeur& valeur) override;
  // The control's place in the row added to the row's own place in the looper.
  void GetXEnfantLigne(CChamp* pclChamp, int64_t nLigne, CValeur& valeur) override;
  CChampTable* pclGetTable() override;

 protected:
  // With a window for each row, the slots are those of the control's template.
  CChamp* pclChampDesSlots(CChamp* pclChamp) override;

 private:
  CChampZoneRepetee* pclGetZone() const;

  ox::WeakReference<CChampTable> m_zone;
};

// A looper's control at a row ("looper[row].control") that no attribute keeps: a member element with a row host of
// its own, which lives as long as the element.
class CElementMembreZoneRepetee final : public CElementMembreIndice {
 public:
  CElementMembreZoneRepetee(CChampZoneRepetee* pclZone, CChamp* pclChamp, int64_t nLigne);

 private:
  CHoteValeursZoneRepetee m_hote;  // the base keeps its address only
};

#endif  // CONTROLS_LOOPER_LOOPER_ROW_ELEMENT_H_
