// The pictures that the marked-up texts of a window show: pictures set at an index by the window's code, and
// pictures named in the texts themselves, loaded on first use and kept for later drawings.
#ifndef DRAW_MARKUP_IMAGE_TABLE_H_
#define DRAW_MARKUP_IMAGE_TABLE_H_

#include <windows.h>

#include <stdint.h>

#include <string>
#include <vector>

#include <ox220obj/abi.h>

class CContexteDessin;
class CImageVectorielle;
class CParamImage;
class CSourceDPI;
class CParamImagePartage;
class IImagePeintre;

namespace ox {
// Entries that are never drawn by index (pictures loaded by name).
constexpr int32_t kGenreParNom = 2;
// Names of this prefix (compared with case) are the number of a picture resource of the library.
inline constexpr wchar_t kPrefixeRessource[] = L"RES:";

// What a picture is loaded or stored with.
struct DemandeImage {
  const wchar_t* nom = nullptr;
  int32_t indice = 0;
  // The strip of sub-pictures: columns, rows.
  int32_t colonnes = 1;
  int32_t lignes = 1;
  int32_t bOption = 0;  // sets the display parameters' option
  int32_t genre = 0;
  // For the picture source of the loader by name: the scale class of the window's resolution, and whether the
  // picture may be scaled.
  OXMOT valeur1 = 0;
  OXMOT valeur2 = 0;
};

// A picture named in a text: its image source, its name, the window's scale class and whether it may be scaled.
struct DescriptionImageNommee {
  void* source = nullptr;
  const wchar_t* nom = nullptr;
  int32_t classeDpi = 0;
  int32_t bAdaptable = 0;
};

// The scale class of a resolution: 0 up to 96 DPI, 1 up to 144, 2 up to 192, 3 up to 288, 4 up to 384, and 0
// above.
int32_t nClasseDpi(int32_t dpi);
// The description of a picture named in a text of a control whose window is `fenetre` (the control's DPI source;
// null for none): the window's scale class, and whether the picture may be scaled (a PNG or ICO name, or a window
// that draws its pictures at its scale).
DescriptionImageNommee DescriptionNommee(void* source, const wchar_t* nom, const CSourceDPI* fenetre);
}  // namespace ox

class CTableImagesFenetre {
 public:
  CTableImagesFenetre() = default;
  CTableImagesFenetre(const CTableImagesFenetre&) = delete;
  CTableImagesFenetre& operator=(const CTableImagesFenetre&) = delete;
  ~CTableImagesFenetre();

  // Loads the picture the request names and stores it at the request's index; false, with the table
  // unchanged, when nothing was loaded.
  bool bCharge(void* source, const ox::DemandeImage& demande);
  // Stores the image (taking over the caller's reference) at the request's index, growing the table with empty
  // entries; the entry there before is released.
  bool SetImage(IImagePeintre* image, const ox::DemandeImage& demande);
  // The image of the last entry of that name, with its display parameters (no reference added); loaded at the
  // end of the table when there is none. Null when it cannot be loaded.
  IImagePeintre* pclCherche(const ox::DescriptionImageNommee& description, CParamImage** parametres);
  // For a window that draws its pictures at its scale: finds (or loads) the named picture and loads the adapter
  // with it at the window's resolution, for a drawing at `position` (which the adapter may change). False, with
  // the adapter untouched, without a window, when the window does not scale its pictures or when the picture
  // cannot be had.
  bool ChargeVectorielle(const ox::DescriptionImageNommee& description, CImageVectorielle& adaptateur,
                         const CSourceDPI* fenetre, RECT* position);
  // Releases and removes the last entry of that name.
  void Supprime(const wchar_t* name);
  // Draw (or, with a null rectangle, measure) a picture found by name (its first sub-picture), or sub-picture
  // `picture` (from 1) of the entry at an index; answer the sub-picture's width, 0 for an unknown index, an
  // entry of kind 2 (by index) or an entry without image. With `rendu`, a picture with a renderer of its own
  // draws itself.
  int32_t nDessineNom(CContexteDessin* ctx, const RECT* rect, const ox::DescriptionImageNommee& description,
                      int32_t* height, bool rendu = false);
  int32_t nDessineIndice(CContexteDessin* ctx, const RECT* rect, int32_t index, int32_t picture, int32_t* height,
                         bool rendu = false);
  // The display parameters of the entry at an index, or null.
  CParamImage* pclParametres(int32_t index);
  // The image of the entry at an index (no reference added), or null.
  IImagePeintre* pclImage(int32_t index) const;
  int32_t nNombre() const { return int32_t(m_entries.size()); }

 private:
  struct Entree {
    IImagePeintre* image = nullptr;
    CParamImagePartage* parametres = nullptr;
    std::wstring name;
    bool named = false;
    int32_t kind = 0;
  };
  static void Libere(Entree& entry);
  static CParamImagePartage* pclNouveauxParametres(const ox::DemandeImage& demande);
  void Range(IImagePeintre* image, CParamImagePartage* parametres, const ox::DemandeImage& demande);
  static int32_t nDessineEntree(CContexteDessin* ctx, const RECT* rect, Entree& entry, int32_t picture, int32_t* height,
                                bool rendu);
  std::vector<Entree> m_entries;
};

#endif  // DRAW_MARKUP_IMAGE_TABLE_H_
