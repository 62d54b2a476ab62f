// CInterfaceChampInterrupteur and CInterfaceChampSelecteur: the interface objects of the check box and the radio
// button.
#ifndef CONTROLS_SIMPLE_OPTIONS_CHECK_BOX_INTERFACE_H_
#define CONTROLS_SIMPLE_OPTIONS_CHECK_BOX_INTERFACE_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/check_box_interface.h>

#include "controls/base/interface_object.h"

class CChampInterrupteur;
class CChampSelecteur;

// What other modules do with a check box's or radio button's options by their 0-based index: counts, captions,
// states, check states, tooltips, cursors, rectangles, the layout settings and the glyph settings. Both interface
// objects forward their shared slots here. The operations that set a caption or a state, or delete an option, act
// only on an index below the option count.
class COperationsOptions {
 public:
  explicit COperationsOptions(CChampInterrupteur& champ) : m_champ(champ) {}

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
  OXBOOL bGetLigneEtalee();
  void SetLigneEtalee(OXBOOL b);
  void GetTailleIdeale(SIZE* pTaille);
  OXBOOL bSetBulleOption(int32_t nIndice, const wchar_t* pszBulle);
  const wchar_t* pszGetBulleOption(int32_t nIndice);
  int32_t nGetCurseurOption(int32_t nIndice);
  void SetCurseurOption(int32_t nIndice, int32_t nCurseur);
  OXBOOL bGetColonnesAuContenu();
  void SetColonnesAuContenu(OXBOOL b);
  void GetRectOption(int32_t nIndice, RECT* prc);
  int32_t nGetStyleCadre1();
  void SetStyleCadre1(int32_t n);
  int32_t nGetStyleCadre2();
  void SetStyleCadre2(int32_t n);
  OXBOOL bGetCocheOptionEntiere();
  void SetCocheOptionEntiere(OXBOOL b);
  int32_t nGetDispositionTexte();
  void SetDispositionTexte(int32_t n);
  void* pclGetInterfaceOption(int32_t nIndice);
  void InsereOption(int32_t nIndice);
  void DeplaceOption(int32_t a, int32_t b);
  OXBOOL bGetRepartitDansLigne();
  void SetRepartitDansLigne(OXBOOL b);
  int32_t nGetModeHauteur();
  void SetModeHauteur(int32_t n);
  void SetAnimationOptions(int32_t n);
  int32_t nGetAnimationOptions();
  void SetLignesImageCoche(int32_t n);
  int32_t nGetLignesImageCoche();
  void SetSecondNombreCoche(int32_t n);
  int32_t nGetSecondNombreCoche();
  void AjouteObjetOption(void* pclOption);
  void InsereObjetOption(int32_t nIndice, void* pclOption);
  void GetRectInterieur1(int32_t nIndice, RECT* prc);
  void GetRectInterieur2(int32_t nIndice, RECT* prc);
  int32_t nGetOptionImage();
  void SansEffet() {}

 private:
  // Lays the options out now, with a device context of the control's window.
  void DisposeMaintenant();

  CChampInterrupteur& m_champ;
};

// The check box's interface object: the shared slots, the option operations, and its own deletion.
class CInterfaceChampInterrupteur : public CInterfaceChamp {
 public:
  explicit CInterfaceChampInterrupteur(CChampInterrupteur& champ);
  CChampInterrupteur& Interrupteur() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_CHECK_BOX_TYPE_SLOTS, 186);
};

// The radio button's: the check box's option operations, then the selection, the check-box block in and out of a
// caller's bytes, and the return-value mode.
class CInterfaceChampSelecteur : public CInterfaceChamp {
 public:
  explicit CInterfaceChampSelecteur(CChampSelecteur& champ);
  CChampSelecteur& Selecteur() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_RADIO_BUTTON_TYPE_SLOTS, 191);
};

#endif  // CONTROLS_SIMPLE_OPTIONS_CHECK_BOX_INTERFACE_H_
