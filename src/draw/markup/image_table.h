// The pictures that the marked-up texts of a window show, by index.
#ifndef DRAW_MARKUP_IMAGE_TABLE_H_
#define DRAW_MARKUP_IMAGE_TABLE_H_

#include <windows.h>

#include <stdint.h>

#include <string>
#include <vector>

class CContexteDessin;
class IImagePeintre;

namespace ox {
// Entries that are never drawn by index (pictures loaded by name).
constexpr int32_t kGenreParNom = 2;
}  // namespace ox

// A table of pictures of the drawing module, each cut into a strip of columns by rows of sub-pictures.
class CTableImagesFenetre {
 public:
  CTableImagesFenetre() = default;
  CTableImagesFenetre(const CTableImagesFenetre&) = delete;
  CTableImagesFenetre& operator=(const CTableImagesFenetre&) = delete;
  ~CTableImagesFenetre();

  // Stores the image (taking over the caller's reference) at the index, growing the table with empty entries.
  bool SetImage(IImagePeintre* image, int32_t index, int32_t columns, int32_t rows, const wchar_t* name, int32_t kind);
  // Releases and removes the last entry of that name.
  void Supprime(const wchar_t* name);
  // Draws (or, with a null rectangle, measures) sub-picture `picture` (from 1) of the entry; answers the
  // sub-picture's width, 0 for an unknown index, an entry of kind 2 or an entry without image.
  int32_t nDessineIndice(CContexteDessin* ctx, const RECT* rect, int32_t index, int32_t picture, int32_t* height);
  int32_t nNombre() const { return int32_t(m_entries.size()); }

 private:
  struct Entree {
    IImagePeintre* image = nullptr;
    int32_t columns = 1;
    int32_t rows = 1;
    std::wstring name;
    bool named = false;
    int32_t kind = 0;
  };
  static void Libere(Entree& entry);
  std::vector<Entree> m_entries;
};

#endif  // DRAW_MARKUP_IMAGE_TABLE_H_
