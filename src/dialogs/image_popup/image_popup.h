// CFenetreImage: a borderless popup window that shows a bitmap prepared by its owner (the drag feedback image,
// the pictures of window transitions), and two small helpers of owned objects.
#ifndef DIALOGS_IMAGE_POPUP_IMAGE_POPUP_H_
#define DIALOGS_IMAGE_POPUP_IMAGE_POPUP_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/native_window.h"

// The owner creates the memory device context and selects its bitmap, fills the four fields, creates the native
// window, places and shows it, and frees the device context: the popup never frees it. Counted from 1; the last
// release deletes it.
class CFenetreImage : public CFenetreWinAutonome {
 public:
  CFenetreImage() = default;
  ~CFenetreImage() override = default;

  // A popup with the extended style of the field.
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  ox::Handled TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) override;

  HDC hdcMemoire = nullptr;
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  DWORD nStyleEtendu = 0;

 private:
  void Copie(HDC hdc) const;
};

// An object whose first operation destroys it and whose second answers a test of its own.
class IObjetTestable {
 public:
  virtual void Detruit() = 0;
  virtual bool bTeste() = 0;

 protected:
  ~IObjetTestable() = default;
};

// False for null, otherwise the object's own test.
inline bool bTesteObjet(IObjetTestable* pclObjet) { return pclObjet && pclObjet->bTeste(); }

// Replaces the owned object of a slot: the held one is deleted when the new one differs; answers the new one.
template <class T>
T* RemplaceObjetPossede(T*& pclSlot, T* pclNouveau) {
  if (pclNouveau != pclSlot) delete std::exchange(pclSlot, pclNouveau);
  return pclNouveau;
}

#endif  // DIALOGS_IMAGE_POPUP_IMAGE_POPUP_H_
