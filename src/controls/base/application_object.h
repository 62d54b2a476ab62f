// CObjetApplication: the root object through which the VM names the application itself.
#ifndef CONTROLS_BASE_APPLICATION_OBJECT_H_
#define CONTROLS_BASE_APPLICATION_OBJECT_H_

#include <stdint.h>

#include "controls/base/element.h"

namespace ox {
inline constexpr int32_t kApplicationKindText = 741;
}  // namespace ox

// The application's face as a root object (factory type 0): the application context makes one when it is built
// and keeps it until it dies, and the factory hands it out with one more reference each time. Its lookup by name
// is the application context's, among the open windows.
class CObjetApplication : public CObjetElement {
 public:
  CObjetApplication() = default;

  int32_t nGetType() const override { return 0; }
  int32_t nGetIdTexteType() const override { return ox::kApplicationKindText; }
  // The application context's lookup, with the name and the mode.
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nGenre) override;
};

#endif  // CONTROLS_BASE_APPLICATION_OBJECT_H_
