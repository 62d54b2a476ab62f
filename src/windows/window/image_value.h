// CImageValeur: the library object that carries a picture as a value for the virtual machine (the typed value
// of a library object), made for the window whose controls show it.
#ifndef WINDOWS_WINDOW_IMAGE_VALUE_H_
#define WINDOWS_WINDOW_IMAGE_VALUE_H_

#include <stdint.h>

#include <ox220obj/error.h>

#include "core/objects/counted_reference.h"

class CFenetre;
class IImagePeintre;

// Counted: born with one reference, destroyed by the release of the last one; it keeps a reference on its window
// and on the picture it holds.
class CImageValeur : public COXUnknown {
 public:
  explicit CImageValeur(CFenetre* fenetre);
  CImageValeur(const CImageValeur&) = delete;
  CImageValeur& operator=(const CImageValeur&) = delete;
  virtual ~CImageValeur();

  void OXTHISCALL Detruit(uint32_t flags) override;
  int32_t OXTHISCALL Release() override;
  int32_t AjouteReference();

  // The held picture becomes a copy of the other value's picture (none when it holds none). When the picture
  // cannot be copied, both values share it, so that nothing is lost.
  void Copie(const CImageValeur& source);
  // Holds the picture (a reference added), in place of the former one; null empties the value.
  void SetImage(IImagePeintre* image);
  // Takes over a reference that the caller owns.
  void AdopteImage(IImagePeintre* image);
  void Vide() { AdopteImage(nullptr); }
  IImagePeintre* pclGetImage() const { return m_image; }
  bool bEstVide() const { return m_image == nullptr; }
  CFenetre* pclGetFenetre() const { return m_fenetre.Get(); }

 private:
  ox::Reference<CFenetre> m_fenetre;
  IImagePeintre* m_image = nullptr;
};

#endif  // WINDOWS_WINDOW_IMAGE_VALUE_H_
