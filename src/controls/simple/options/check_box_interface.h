// CInterfaceChampInterrupteur and CInterfaceChampSelecteur: the interface objects of the check box and the radio
// button.
#ifndef CONTROLS_SIMPLE_OPTIONS_CHECK_BOX_INTERFACE_H_
#define CONTROLS_SIMPLE_OPTIONS_CHECK_BOX_INTERFACE_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "controls/base/interface_object.h"

class CChampInterrupteur;
class CChampSelecteur;

// What other modules do with a check box's options by their 0-based index: counts, captions, states, check
// states, tooltips, cursors, rectangles, the layout settings and the glyph settings. The operations that set a
// caption or a state, or delete an option, act only on an index below the option count.
class CInterfaceChampInterrupteur : public CInterfaceChamp {
 public:
  explicit CInterfaceChampInterrupteur(CChampInterrupteur& champ);
  CChampInterrupteur& Interrupteur() const;

  void SetNbOptions(int32_t n);
  int32_t nGetNbOptions();
  void AjouteOption(const wchar_t* pszLibelle);
  void SupprimeOption(int32_t nIndice);
  void SetLibelleOption(int32_t nIndice, const wchar_t* pszLibelle);
  void SetEtatOption(int32_t nIndice, int32_t nEtat);
  void SetValeurOption(int32_t nIndice, int32_t nValeur);
  void SetLibellesDepuisTexte(const wchar_t* pszTexte);
  void SetNbColonnes(int32_t n);
  const wchar_t* pszGetLibelleOption(int32_t nIndice);
  int32_t nGetEtatOption(int32_t nIndice);
  int32_t nGetValeurOption(int32_t nIndice);
  void ConstruitImageCoche();
  int32_t nGetNbColonnes();
  bool bGetLigneEtalee();
  void SetLigneEtalee(bool b);
  void GetTailleIdeale(SIZE& taille);
  bool bSetBulleOption(int32_t nIndice, const wchar_t* pszBulle);
  const wchar_t* pszGetBulleOption(int32_t nIndice);
  int32_t nGetCurseurOption(int32_t nIndice);
  void SetCurseurOption(int32_t nIndice, int32_t nCurseur);
  bool bGetColonnesAuContenu();
  void SetColonnesAuContenu(bool b);
  void GetRectOption(int32_t nIndice, RECT& rect);
  int32_t nGetStyleCadre1();
  void SetStyleCadre1(int32_t n);
  int32_t nGetStyleCadre2();
  void SetStyleCadre2(int32_t n);
  bool bGetCocheOptionEntiere();
  void SetCocheOptionEntiere(bool b);
  int32_t nGetDispositionTexte();
  void SetDispositionTexte(int32_t n);
  // The option's interface object, with a reference; null outside the options.
  void* pclGetInterfaceOption(int32_t nIndice);
  void InsereOption(int32_t nIndice);
  void DeplaceOption(int32_t a, int32_t b);
  bool bGetRepartitDansLigne();
  void SetRepartitDansLigne(bool b);
  int32_t nGetModeHauteur();
  void SetModeHauteur(int32_t n);
  void SetAnimationOptions(int32_t n);
  int32_t nGetAnimationOptions();
  void SetLignesImageCoche(int32_t n);
  int32_t nGetLignesImageCoche();
  void SetSecondNombreCoche(int32_t n);
  int32_t nGetSecondNombreCoche();
  void AjouteObjetOption(void* pclInterfaceOption);
  void InsereObjetOption(int32_t nIndice, void* pclInterfaceOption);
  void GetRectInterieur1(int32_t nIndice, RECT& rect);
  void GetRectInterieur2(int32_t nIndice, RECT& rect);
  int32_t nGetOptionImage();
  void SansEffet() {}

 private:
  // Lays the options out now, with a device context of the control's window.
  void DisposeMaintenant();
};

// The radio button's: the check box's operations, then the selection, the check-box block in and out of a
// caller's bytes, and the return-value mode.
class CInterfaceChampSelecteur : public CInterfaceChampInterrupteur {
 public:
  explicit CInterfaceChampSelecteur(CChampSelecteur& champ);
  CChampSelecteur& Selecteur() const;

  int32_t nGetOptionSelectionnee();
  void ImporteBlocInterrupteur(const uint8_t* pOctets, uint32_t nTaille);
  void ExporteBlocInterrupteur(std::vector<uint8_t>& octets);
  bool bGetModeValeurRenvoyee();
  void SetModeValeurRenvoyee(bool b);
};

#endif  // CONTROLS_SIMPLE_OPTIONS_CHECK_BOX_INTERFACE_H_
