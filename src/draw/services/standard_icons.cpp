/*
 * Turns a standard icon code into the saved bytes of one square picture. The code is mapped to a
 * position, the position to a cell of the strip, and the strip bitmap is loaded from this code's
 * own module, cropped to that cell and saved in the requested format. The result value is set
 * last, so the earlier failures leave it alone.
 */
#include "draw/services/standard_icons.h"

#include <windows.h>

#include <iterator>
#include <memory>

#include <ox220obj/painter_image.h>
#include <ox220obj/painter_records.h>

#include "bridge/values/value.h"
#include "bridge/values/value_result.h"
#include "bridge/vm/vm_string.h"
#include "core/errors/error.h"
#include "draw/context/drawing_module_request.h"
#include "draw/services/library_module.h"
#include "draw/services/module_buffer.h"

namespace {
// The strip cell of each position 0 to 119.
constexpr uint8_t kCellules[] = {
    0,   1,   3,   2,   4,   5,  6,   7,  8,   9,   17,  18, 20, 20,  23,  21,  24,  22,  19, 25, 32, 0,   42,  43,
    44,  57,  64,  63,  66,  67, 49,  74, 74,  76,  94,  95, 96, 97,  106, 99,  34,  49,  98, 98, 0,  0,   0,   101,
    0,   0,   5,   6,   0,   0,  0,   39, 9,   24,  103, 0,  0,  0,   68,  67,  57,  49,  0,  0,  9,  0,   23,  49,
    107, 0,   108, 0,   109, 0,  0,   0,  113, 115, 0,   0,  0,  118, 125, 122, 124, 123, 0,  0,  0,  120, 127, 129,
    128, 130, 131, 137, 0,   0,  136, 0,  0,   0,   0,   0,  0,  0,   142, 142, 144, 141, 0,  0,  0,  0,   0,   0,
};
// Codes index the table directly, and `nPosition` returns fixed positions up to 55, so the table
// must not shrink below them.
static_assert(std::size(kCellules) == 120);

// The position in the cell table of a code: codes below 120 are their own position; a few codes of the
// higher ranges stand for positions of the first range.
int32_t nPosition(int32_t code) {
  if (code >= 0 && code < int32_t(std::size(kCellules))) return code;
  switch (code) {
    case 10001:
    case 10002:
      return 14;
    case 30001:
      return 8;
    case 40001:
      return 55;
    case 40002:
      return 0;
    default:
      // The six codes 20001 to 20006 share position 2: 20003 shows cell 3, the table's entry
      // there.
      return code >= 20001 && code <= 20006 ? 2 : -1;
  }
}

struct ImageLiberee {
  void operator()(IImagePeintre* image) const { image->nLibere(); }
};
}  // namespace

int32_t ox::nCelluleIconeStandard(int32_t code) {
  const int32_t position = nPosition(code);
  // An entry of 0 is a real cell, the first of the strip; -1 alone means that the code has no
  // icon.
  return position < 0 ? -1 : kCellules[position];
}

bool pclImageIconeStandard(int32_t code, int32_t format, CValeur& resultat) {
  const int32_t cellule = ox::nCelluleIconeStandard(code);
  if (cellule < 0) return false;
  IImagePeintre* image = pclCreeImagePeintre();
  if (!image) return false;
  // From here on, each return gives the image back through `nLibere`.
  const std::unique_ptr<IImagePeintre, ImageLiberee> garde(image);
  if (!image->bChargeRessource(&gstDescripteurModule, hInstanceBibliotheque(),
                               reinterpret_cast<OXMOT>(MAKEINTRESOURCEW(ox::kBitmapIconesStandard)),
                               OXMOT(ox::kImageResourceBitmap), 0)) {
    return false;
  }
  const int32_t cote = image->nGetHauteur();
  // The height is also the side of a cell, and is checked first because it is the divisor. A strip
  // of 640 by 16 has 40 cells, so cell 39 is the last one accepted.
  if (cote <= 0 || MulDiv(image->nGetLargeur(), 1, cote) <= cellule) return false;
  // The last two members are a width and a height, not a right and bottom edge: cell 3 of a strip
  // 16 high is {48, 0, 16, 16}.
  const RectPeintre zone{cellule * cote, 0, cote, cote};
  ox::TamponModule octets;
  if (!image->bRecadre(&zone) || !image->bSauveTampon(&octets, format) || octets.nTaille == 0) return false;
  CChaineVMA contenu;
  if (contenu.nAffecte(reinterpret_cast<const char*>(octets.pOctets()), octets.nTaille) != ox::kResultOk) return false;
  resultat.SetType28(contenu);
  return true;
}
