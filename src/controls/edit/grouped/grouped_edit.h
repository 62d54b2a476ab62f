// CChampSaisieGroupe: the grouped edit, control type 21.
#ifndef CONTROLS_EDIT_GROUPED_GROUPED_EDIT_H_
#define CONTROLS_EDIT_GROUPED_GROUPED_EDIT_H_

#include <windows.h>

#include <stdint.h>

#include "controls/edit/edit/edit.h"

class CChaine;
class CXError;

namespace ox {
inline constexpr int32_t kGroupedEditType = ox::nIdType(ox::ControlType::EditVariant);
// The most elements that writing the group's value reaches.
inline constexpr int32_t kGroupedEditElementsMax = 10000;
}  // namespace ox

// An edit that stands for the sibling controls of its window named after it, "EDT_Total_1", "EDT_Total_2" and so on
// for a group named "EDT_Total": writing its value writes every element's, reading it reads the first element's,
// indexing it gives an element and counting its elements counts them. The elements are found by name in the
// group's window at each use; the group keeps no list of them. In every other respect it is a plain edit, with the
// edit's interface object; it never takes input itself.
class CChampSaisieGroupe : public CChampSaisie {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampSaisieGroupe();

  int32_t nGetType() const override { return ox::kGroupedEditType; }
  // The group itself never takes input: its elements do.
  bool bSaisieAutorisee() override { return false; }
  OX_PROPERTY_TABLE

  // The elements numbered from 1 without a gap; 0 when the first is missing.
  int32_t nGetNbElements();
  // Element n with a reference added: the control that it designates when it stands for another one, else the
  // element itself when it is an edit. Otherwise null, with error 10074 (the group's name and n) for a caller that
  // gives an error record.
  CObjet* pclGetElementGroupe(int32_t n, CXError* pclErreur);
  // Every element in turn takes a copy of the value through its own property 1, up to the first missing number;
  // the group's own value stays as it was.
  void SetValeurGroupe(const CValeur& valeur);
  // The first element's value; the integer 0 without a window, or without a first element.
  void GetValeurGroupe(CValeur& resultat);

  CObjet* pclGetElementIndice(int32_t nIndice) override;
  int32_t nGetNombreElements() override { return nGetNbElements(); }
  void GetValeurChamp(CValeur& valeur) override { GetValeurGroupe(valeur); }
  void SetValeurChamp(CValeur& valeur) override { SetValeurGroupe(valeur); }

 private:
  // The control of the group's window named for element n, without a reference; null when none is.
  CChamp* pclChercheElement(int32_t n);
};

#endif  // CONTROLS_EDIT_GROUPED_GROUPED_EDIT_H_
