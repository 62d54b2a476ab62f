// CInterfaceChampLibelle: the interface object of a static text. Besides what every control's interface object
// offers, it gives the language functions the label's text effect, its effect kind, whether the label is a
// window's title, its mask text and its auxiliary record.
#ifndef CONTROLS_SIMPLE_LABEL_LABEL_INTERFACE_H_
#define CONTROLS_SIMPLE_LABEL_LABEL_INTERFACE_H_

#include <stdint.h>

#include "controls/base/interface_object.h"

class CChampLibelle;
class CEffetTexte;
struct CEnregistrementAuxiliaire;

class CInterfaceChampLibelle : public CInterfaceChamp {
 public:
  explicit CInterfaceChampLibelle(CChampLibelle& libelle);

  // The text effect with a reference added; a blinking effect is made when the label has none.
  CEffetTexte* pclGetEffet();
  // Kinds count from 0 here (0 scrolling, 1 blinking... as the language numbers them).
  void SetGenreEffet(int32_t nGenre);
  bool bEstTitre();
  // The mask text of the mask object (options 4, or 6 for a currency mask); the label then repaints.
  void SetTexteMasque(const wchar_t* pszTexte);
  // The auxiliary record, made on the first request.
  CEnregistrementAuxiliaire* pclGetAuxiliaire();

 private:
  CChampLibelle& Libelle() const;
};

#endif  // CONTROLS_SIMPLE_LABEL_LABEL_INTERFACE_H_
