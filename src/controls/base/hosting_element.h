// The element to which a control is attached when it lies in an internal window made for a host control: what the
// window layer asks of it without the containers' headers.
#ifndef CONTROLS_BASE_HOSTING_ELEMENT_H_
#define CONTROLS_BASE_HOSTING_ELEMENT_H_

#include <cstdint>

class CChamp;

namespace ox {
class ElementHote {
 public:
  // Whether the element handles the given concern of one of its controls itself (1: the bound data), so that the
  // control leaves it alone.
  virtual bool bTraiteChamp(CChamp& champ, int32_t nSujet) = 0;
  // The activation flag: the host takes part in its own window (the control that stands for it is enabled).
  virtual bool bActivationHote() = 0;
  // The control that stands for the host in its own window.
  virtual CChamp* pclChampRepresentant() = 0;

 protected:
  ~ElementHote() = default;
};
}  // namespace ox

#endif  // CONTROLS_BASE_HOSTING_ELEMENT_H_
