// The relay through which a control hands its page margins to the automatic document features.
#ifndef CORE_OBJECTS_MARGIN_RELAY_H_
#define CORE_OBJECTS_MARGIN_RELAY_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/abi.h>

// The target of the relay, an object of the automatic document features held with a reference; the slots that
// the relay uses, in their order.
class IRelaisMargesCible {
 public:
  virtual void OXSTDCALL Premier() = 0;
  virtual int32_t OXSTDCALL nRelache() = 0;
  virtual int32_t OXSTDCALL nEtat() = 0;
  virtual int32_t OXSTDCALL nEstActif() = 0;
  // Margins in micrometres: left, top, right, bottom.
  virtual void OXSTDCALL FixeMarges(int32_t left, int32_t top, int32_t right, int32_t bottom) = 0;
  virtual void OXSTDCALL Sixieme() = 0;
  virtual void OXSTDCALL Valide() = 0;

 protected:
  ~IRelaisMargesCible() = default;
};

// What the relay needs of the control on whose behalf it acts.
class IChampRelaisMarges {
 public:
  // The control's display scale factor (1.0 at 96 DPI and zoom 100).
  virtual double dFacteurEchelle() const = 0;
  // Refreshes the object that the control keeps for its automatic document features, when it has one.
  virtual void MajDocumentAutomatique() = 0;

 protected:
  ~IChampRelaisMarges() = default;
};

namespace ox {
constexpr int32_t kStateValidates = 3;  // from this state number on, `Valide` reaches the target
constexpr int32_t kMicrometresPerInch = 25400;
constexpr int32_t kPixelsPerInch = 96;
}  // namespace ox

// The relay's two interfaces: its primary one, and the one that destroys it.
class IRelaisMarges {
 public:
  virtual void AjouteReference() = 0;
  virtual int32_t Release() = 0;
  virtual void EnvoieMarges(const RECT& first, const RECT& second) = 0;
  virtual bool bEstActif() = 0;
  virtual void Valide() = 0;

 protected:
  ~IRelaisMarges() = default;
};

class IDetruitRelais {
 public:
  virtual void Detruit(uint32_t flags) = 0;

 protected:
  ~IDetruitRelais() = default;
};

// Sends a control's margins (the differences between two rectangles in device pixels, brought back to 96 DPI
// and turned into micrometres) to the target, and asks it for its state. Counted like every shared helper:
// the count follows the second interface pointer and starts at 1.
class CRelaisMarges : public IRelaisMarges, public IDetruitRelais {
 public:
  // Keeps the caller's reference on the target, released when the relay dies; `control` may be null (the
  // scale factor is then 1).
  CRelaisMarges(IRelaisMargesCible* target, IChampRelaisMarges* control);
  CRelaisMarges(const CRelaisMarges&) = delete;
  CRelaisMarges& operator=(const CRelaisMarges&) = delete;

  void AjouteReference() override;
  int32_t Release() override;
  void EnvoieMarges(const RECT& first, const RECT& second) override;
  bool bEstActif() override;
  void Valide() override;
  void Detruit(uint32_t flags) override;

 private:
  virtual ~CRelaisMarges();

  volatile LONG nRef = 1;
  IRelaisMargesCible* pclCible;
  IChampRelaisMarges* pclChamp;
};

#endif  // CORE_OBJECTS_MARGIN_RELAY_H_
