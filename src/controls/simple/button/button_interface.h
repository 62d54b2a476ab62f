// CInterfaceChampBouton: the interface object of a push button.
#ifndef CONTROLS_SIMPLE_BUTTON_BUTTON_INTERFACE_H_
#define CONTROLS_SIMPLE_BUTTON_BUTTON_INTERFACE_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/interface_object.h"

class CChampBouton;
class CImagesEtats;

// What other modules do with a push button without knowing its class: its kind, view mode and option, toggle,
// frame count of its button image, its text and image rectangles, its associated menu and procedure, its zone
// options, its state animations and state images. Each operation acts on the button that the object holds.
class CInterfaceChampBouton : public CInterfaceChamp {
 public:
  explicit CInterfaceChampBouton(CChampBouton& bouton);
  CChampBouton& Bouton() const;

  bool bEstBoutonValidation();
  void SetOptionVue(int32_t nOption);
  void SetModeVue(int32_t nMode);
  int32_t nGetModeVue();
  void SetGenre(int32_t nGenre);
  int32_t nGetGenre();
  void SetEtatSouris(int32_t nEtat);
  int32_t nGetEtatForce();
  void SetInterrupteur(bool bInterrupteur);
  bool bGetInterrupteur();
  void SetImagesParEtat(int32_t nImages);
  int32_t nGetImagesParEtat();
  void GetRectTexte(RECT& rect);
  void GetRectImage(RECT& rect);
  void GetRectZone(int32_t nEtat, const RECT& rect, RECT& resultat);
  void SetModeMenu(int32_t nMode);
  int32_t nGetModeMenu();
  void SetOptionZone1(int32_t nOption);
  int32_t nGetOptionZone1();
  void SetNomMenu(const wchar_t* pszNom);
  const wchar_t* pszGetNomMenu();
  void SetProcedure(const wchar_t* pszNom);
  const wchar_t* pszGetProcedure();
  void SetOptionZone2(int32_t nOption);
  int32_t nGetOptionZone2();
  void* pclGetAnimationsEtats();
  // The content size at 96 dpi.
  void GetTailleContenu(SIZE& taille);
  CImagesEtats* pclGetDessinImagesEtats();
  void AttacheImagesEtats();
  void SetEtatImagesEtats(int32_t nEtat);
};

#endif  // CONTROLS_SIMPLE_BUTTON_BUTTON_INTERFACE_H_
