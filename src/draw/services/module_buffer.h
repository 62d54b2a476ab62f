// A byte buffer that a module of the host fills through the boundary's buffer interface (a model's saved form,
// a picture saved in a format), in a block of the C runtime that the holder frees.
#ifndef DRAW_SERVICES_MODULE_BUFFER_H_
#define DRAW_SERVICES_MODULE_BUFFER_H_

#include <stdint.h>

#include <ox220obj/byte_buffer.h>

namespace ox {
class TamponModule final : public ITampon {
 public:
  TamponModule();
  TamponModule(const TamponModule&) = delete;
  TamponModule& operator=(const TamponModule&) = delete;
  ~TamponModule();
  void OXTHISCALL Detruit(uint32_t flags) override;
  // A failed allocation leaves the buffer empty.
  void OXTHISCALL Alloue(uint32_t taille) override;

  const uint8_t* pOctets() const { return static_cast<const uint8_t*>(pDonnees); }
};
}  // namespace ox

#endif  // DRAW_SERVICES_MODULE_BUFFER_H_
