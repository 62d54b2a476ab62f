// The language's image display modes: a letter code ('N' natural, 'C' centred, 'E' stretched, 'M' tiled,
// 'H' homothetic) or a mode number in the low 16 bits, with flag bits above.
#ifndef DRAW_IMAGES_IMAGE_MODE_CODES_H_
#define DRAW_IMAGES_IMAGE_MODE_CODES_H_

#include <stdint.h>

namespace ox {
// The picture-creation mode of a picture loaded to be shown with the smooth resampling option (bit 21 of a mode
// word, `kImageOptionQuality`).
inline constexpr int32_t kImageLoadQuality = 1;
}  // namespace ox

// The mode word of a language code; false for a code that names no mode (1 to 14).
bool nLettreVersModeImage(int32_t nCode, uint32_t& nMode);
// The language code of a mode word: modes 1, 2, 3, 4 and 6 as their letters, the high part kept.
int32_t nModeImageVersLettre(uint32_t nMode);

#endif  // DRAW_IMAGES_IMAGE_MODE_CODES_H_
