// An error object of the library's own making, for the tests that hand one to the library's checked calls.
#ifndef TESTS_HOST_AUTHORING_LIBRARY_ERROR_H_
#define TESTS_HOST_AUTHORING_LIBRARY_ERROR_H_

#include <stdint.h>

#include <ox220obj/component_object.h>
#include <ox220obj/exports.h>

#include "authoring.h"

namespace ox::authoring {

// The error object of a component object, as the VM holds them: it goes with the component.
class LibraryError {
 public:
  explicit LibraryError(host::Library& library) {
    auto query = reinterpret_cast<OXPFN_pQueryProxy>(library.Entry("pQueryProxy"));
    component_ = static_cast<IObjetComposante*>(query(static_cast<int32_t>(ProxyObject::kComponentObject)));
  }
  ~LibraryError() {
    if (component_) component_->nDetruitObjet(component_);
  }
  LibraryError(const LibraryError&) = delete;
  LibraryError& operator=(const LibraryError&) = delete;
  CXError* Raw() { return component_ ? component_->pclGetErreur() : nullptr; }
  host::ErrorReport Read() { return host::ReadError(Raw()); }

 private:
  IObjetComposante* component_ = nullptr;
};

}  // namespace ox::authoring

#endif  // TESTS_HOST_AUTHORING_LIBRARY_ERROR_H_
