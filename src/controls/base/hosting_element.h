// The element to which a control is attached when it lies in an internal window made for a host control: what the
// window layer asks of it without the containers' headers.
#ifndef CONTROLS_BASE_HOSTING_ELEMENT_H_
#define CONTROLS_BASE_HOSTING_ELEMENT_H_

class CChamp;

namespace ox {
class ElementHote {
 public:
  // The activation flag: the host takes part in its own window (the control that stands for it is enabled).
  virtual bool bActivationHote() = 0;
  // The control that stands for the host in its own window.
  virtual CChamp* pclChampRepresentant() = 0;

 protected:
  ~ElementHote() = default;
};
}  // namespace ox

#endif  // CONTROLS_BASE_HOSTING_ELEMENT_H_
