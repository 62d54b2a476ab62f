// Service 13: the allocator of the VM's strings. Every block it hands out is counted until it is freed, so that
// a test can see that the library released every string it was given or made.
#include <windows.h>

#include <ox220obj/vm_execution.h>

#include "boundary_pending.h"
#include "host.h"
#include "service_registry.h"
#include "strings/vm_string.h"

namespace ox::host {
namespace {

constexpr int32_t kAllocationFailed = 124;  // the same number as a conversion that ran out of memory

class StringAllocator final : public pending::IAllocateurVM {
 public:
  void OXTHISCALL Reserve0() override {}
  void OXTHISCALL Reserve1() override {}
  void OXTHISCALL Reserve2() override {}

  void OXTHISCALL Libere(void* text) override { FreeStringBlock(text); }

  int32_t OXTHISCALL nAlloue(void** text, uint32_t bytes, int32_t) override {
    if (text == nullptr) return kAllocationFailed;
    if (bytes >= pending::kStringLimitUnits) return pending::kTooLong;
    void* block = AllocateStringBlock(bytes);
    if (block == nullptr) return kAllocationFailed;
    *text = block;
    return pending::kDone;
  }

  int32_t OXTHISCALL nRealloue(void** text, uint32_t bytes, int32_t zero) override {
    if (text == nullptr) return kAllocationFailed;
    if (*text == nullptr) return nAlloue(text, bytes, zero);
    if (bytes >= pending::kStringLimitUnits) return pending::kTooLong;
    void* block = ReallocateStringBlock(*text, bytes);
    if (block == nullptr) return kAllocationFailed;  // the old block stays as it was
    *text = block;
    return pending::kDone;
  }
};

StringAllocator allocator;
const ServiceRegistration registration(static_cast<int32_t>(VmService::kStringAllocator),
                                       [] { return reinterpret_cast<OXMOT>(static_cast<pending::IAllocateurVM*>(&allocator)); });

}  // namespace

int32_t LiveVmBlocks() { return LiveStringBlocks(); }

}  // namespace ox::host
