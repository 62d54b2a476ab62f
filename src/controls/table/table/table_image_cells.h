// CImagesColonne: the pictures that an image column shows, one per row.
#ifndef CONTROLS_TABLE_TABLE_TABLE_IMAGE_CELLS_H_
#define CONTROLS_TABLE_TABLE_TABLE_IMAGE_CELLS_H_

#include <stdint.h>

#include <map>

#include "bridge/values/value.h"

class IImagePeintre;

// Each row's picture is kept with the value it was decoded from: the row is drawn again (scrolled, resized,
// repainted) without decoding its value again while the row holds that value; a row refreshed or given a new value
// decodes it once more. At most `kNombreMax` rows, and pictures of `kPixelsMax` pixels in all, are kept: past that
// the store starts again from empty.
class CImagesColonne {
 public:
  static constexpr size_t kNombreMax = 512;
  static constexpr int64_t kPixelsMax = int64_t(16) << 20;
  CImagesColonne() = default;
  CImagesColonne(const CImagesColonne&) = delete;
  CImagesColonne& operator=(const CImagesColonne&) = delete;
  ~CImagesColonne() { Vide(); }

  // Whether the row was decoded from that value, with its picture then (no reference added; null when the value
  // gave none, which is not tried again until the value changes or the row is refreshed).
  bool bTrouve(int64_t nLigne, const CValeur& valeur, IImagePeintre*& pclImage) const;
  // Keeps the picture (a reference added; null for none) for the row and the value.
  void Garde(int64_t nLigne, const CValeur& valeur, IImagePeintre* pclImage);
  void Oublie(int64_t nLigne);
  void Vide();
  size_t nNombre() const { return m_entrees.size(); }

 private:
  struct Entree {
    CValeur source;
    IImagePeintre* pclImage = nullptr;  // one reference
    int64_t nPixels = 0;
  };
  std::map<int64_t, Entree> m_entrees;
  int64_t m_nPixels = 0;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_IMAGE_CELLS_H_
