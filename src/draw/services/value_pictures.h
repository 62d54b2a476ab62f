// Pictures that a typed value refers to: the operation of the object a value holds, and an image resource that
// a value designates, replaced by the picture's own bytes.
#ifndef DRAW_SERVICES_VALUE_PICTURES_H_
#define DRAW_SERVICES_VALUE_PICTURES_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include <ox220obj/abi.h>

class CValeur;

namespace ox {
// The library file that embeds the application's resources, as an image resource sees it.
class ArchiveRessources {
 public:
  // Has the archive produce the named picture at a size in an image format into `octets`; answers the
  // answer's flag word (a picture was made when its low byte is not 0 and 0x100 is clear).
  virtual uint32_t nChargeImageModule(const wchar_t* nom, int64_t position, const SIZE& taille, int32_t format,
                                      std::vector<uint8_t>& octets) = 0;
  // Reads the named entry whole, opened for reading only when it exists (shared for reading and writing, for
  // random access), and closes it; false when it cannot be opened.
  virtual bool bLitEntree(const wchar_t* nom, int64_t position, std::vector<uint8_t>& octets) = 0;

 protected:
  ~ArchiveRessources() = default;
};

// The image resource object of a value: where the picture's bytes may come from.
class RessourceImage {
 public:
  virtual const wchar_t* pszFichier() const = 0;
  // The name inside the archive and its position there.
  virtual const wchar_t* pszNomArchive() const = 0;
  virtual int64_t nPositionArchive() const = 0;
  // Null when the picture comes from no archive.
  virtual ArchiveRessources* pclArchive() const = 0;
  virtual uint8_t nDrapeaux() const = 0;
  virtual const std::vector<uint8_t>& OctetsIntegres() const = 0;
  // The bytes of the in-memory image (flag 16).
  virtual const std::vector<uint8_t>& OctetsMemoire() const = 0;

 protected:
  ~RessourceImage() = default;
};
constexpr uint8_t kRessourceImageEnMemoire = 16;
constexpr uint32_t kOptionImageMemoire = 1;

// The image resource object of a value, or null.
RessourceImage* pclRessourceImage(const CValeur& valeur);
// `bChargeRessourceImage` for a resource object found by the caller (null: none).
bool bChargeRessourceImageDe(RessourceImage* ressource, CValeur& valeur, int32_t format, const SIZE* taille,
                             uint32_t options, uint32_t genre);
}  // namespace ox

// What the third operation of the virtual-machine object that the value holds answers (for an object with a
// sub-object: the sub-object, with a reference the caller drops); 0 when the value holds no such object.
OXMOT nOperationObjetValeur(const CValeur& valeur);

// Replaces a value that refers to an image resource by the picture's bytes (a byte-string value), taken from
// the first source that gives any: the in-memory image (option bit 0), the archive asked for the picture at
// the requested size (kinds 3 and 5 to 10), the archive's entry, the file (scaled to the requested size by the
// drawing module when it cannot be read as it is), the embedded bytes. True when the value received bytes; a
// value that refers to no resource becomes an empty byte string.
bool bChargeRessourceImage(CValeur& valeur, int32_t format, const SIZE* taille, uint32_t options, uint32_t genre);

#endif  // DRAW_SERVICES_VALUE_PICTURES_H_
