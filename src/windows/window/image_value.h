// CImageValeur: the library object that carries a picture as a value for the virtual machine (the typed value
// of a library object, code 30), made for the window whose controls show it, or by an image control for the
// picture it loaded: then it also carries the name the picture was loaded from, the control and its flags.
#ifndef WINDOWS_WINDOW_IMAGE_VALUE_H_
#define WINDOWS_WINDOW_IMAGE_VALUE_H_

#include <stdint.h>

#include <ox220obj/error.h>

#include "core/objects/counted_reference.h"
#include "core/strings/wide_string.h"

class CChamp;
class CFenetre;
class CValeur;
class IImagePeintre;

namespace ox {
// The control that an image value is given to may take its picture as it is.
inline constexpr uint32_t kImageValueAdoptable = 0x40;
}  // namespace ox

// Counted: born with one reference, destroyed by the release of the last one; it keeps a reference on its window
// and on the picture it holds.
class CImageValeur final : public COXUnknown {
 public:
  explicit CImageValeur(CFenetre* fenetre);
  // The image value that a typed value of code 30 holds, without a reference added; null for any other value, the
  // other library objects of code 30 included.
  static CImageValeur* pclDepuisValeur(const CValeur& valeur);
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

  // The name the picture was loaded from (a file, a resource, a web address), empty when none.
  const wchar_t* pszGetNom() const { return m_nom.pszOuVide(); }
  void SetNom(const wchar_t* nom) { m_nom.Affecte(nom); }
  // The control that made the value (not owned), or null.
  CChamp* pclGetProprietaire() const { return m_proprietaire; }
  void SetProprietaire(CChamp* proprietaire) { m_proprietaire = proprietaire; }
  uint32_t nGetDrapeaux() const { return m_drapeaux; }
  void SetDrapeaux(uint32_t drapeaux) { m_drapeaux = drapeaux; }
  // The value becomes of code 30 and holds this object (one more reference, the value's).
  void StockeDans(CValeur& valeur);

  // The text that a value holding an image value gives: the picture's name, none when it has no name (it then
  // converts as any other library object).
  static const wchar_t* pszTexteObjet(const COXUnknown* objet);

 private:
  ox::Reference<CFenetre> m_fenetre;
  IImagePeintre* m_image = nullptr;
  CChaine m_nom;
  CChamp* m_proprietaire = nullptr;
  uint32_t m_drapeaux = 0;
};

#endif  // WINDOWS_WINDOW_IMAGE_VALUE_H_
