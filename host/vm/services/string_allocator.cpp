// Service 13: the allocator of the VM's strings. Every block it hands out is counted until it is freed, so that
// a test can see that the library released every string it was given or made.
#include <windows.h>

#include <ox220obj/vm_execution.h>

#include <ox220obj/vm_allocator.h>

#include "host.h"
#include "service_registry.h"
#include "strings/vm_string.h"
#include "value_codes.h"

namespace ox::host {
namespace {

constexpr int32_t kAllocationFailed = 124;  // the same number as a conversion that ran out of memory

// The allocator of VM strings: blocks with the strings' header, counted while alive.
class StringAllocator final : public IAllocateurVM {
 public:
  void OXSTDCALL Libere(void* text) override { FreeStringBlock(text); }

  int32_t OXSTDCALL nAlloue(void** text, uint32_t bytes, int32_t) override {
    if (text == nullptr) return kAllocationFailed;
    if (bytes >= kVmStringUnitLimit) return kTooLong;
    void* block = AllocateStringBlock(bytes);
    if (block == nullptr) return kAllocationFailed;
    *text = block;
    return kDone;
  }

  int32_t OXSTDCALL nRealloue(void** text, uint32_t bytes, int32_t zero) override {
    if (text == nullptr) return kAllocationFailed;
    if (*text == nullptr) return nAlloue(text, bytes, zero);
    if (bytes >= kVmStringUnitLimit) return kTooLong;
    void* block = ReallocateStringBlock(*text, bytes);
    if (block == nullptr) return kAllocationFailed;  // the old block stays as it was
    *text = block;
    return kDone;
  }
};

StringAllocator allocator;
const ServiceRegistration registration(static_cast<int32_t>(VmService::kStringAllocator),
                                       [] { return reinterpret_cast<OXMOT>(static_cast<IAllocateurVM*>(&allocator)); });

}  // namespace

int32_t LiveVmBlocks() { return LiveStringBlocks(); }

}  // namespace ox::host
