// The stand-in virtual machine's conversion and comparison entries, bound for the life of one test: its values
// convert and compare as the runtime's do. The other tests of the program run with none.
#ifndef TESTS_CONTROLS_TABLE_TABLE_TABLE_VM_ENTRIES_H
#define TESTS_CONTROLS_TABLE_TABLE_TABLE_VM_ENTRIES_H

#include <windows.h>

#include "bridge/values/vm_calc_binding.h"

namespace ox::test {

class ScopedVmEntries {
 public:
  ScopedVmEntries() {
    HMODULE vm = LoadLibraryW(L"ox220vm.dll");
    bound_ = vm && bLieEntreesConversionVM(vm, 2, 2) && bLieEntreesCalculVM(vm, 2, 2);
  }
  ~ScopedVmEntries() { OublieEntreesVM(); }
  ScopedVmEntries(const ScopedVmEntries&) = delete;
  ScopedVmEntries& operator=(const ScopedVmEntries&) = delete;
  bool bound() const { return bound_; }

 private:
  bool bound_ = false;
};

}  // namespace ox::test

#endif  // TESTS_CONTROLS_TABLE_TABLE_TABLE_VM_ENTRIES_H
