// CReglageImage: the picture setting that an edit's description carries.
#ifndef CONTROLS_EDIT_EDIT_EDIT_IMAGE_SETTING_H_
#define CONTROLS_EDIT_EDIT_EDIT_IMAGE_SETTING_H_

#include <stdint.h>

#include "core/strings/wide_string.h"

class CFluxMemoire;

namespace ox {
inline constexpr uint32_t kImageSettingVersion = 1;
}  // namespace ox

// A picture named by the edit's description, with two settings of its own: it is set when it names a picture.
// Its record is a version word, then a sized block of the two settings and the name; a newer block's extra
// bytes are skipped.
class CReglageImage {
 public:
  bool bEstDefini() const { return !m_sImage.bVide(); }
  void Ecrit(CFluxMemoire& flux) const;
  void Lit(CFluxMemoire& flux);

  int32_t m_nReglage1 = 0;
  int32_t m_nReglage2 = 0;
  CChaine m_sImage;
};

#endif  // CONTROLS_EDIT_EDIT_EDIT_IMAGE_SETTING_H_
