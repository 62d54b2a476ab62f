// White-box tests check the library's own live objects after every test, with the GDI and USER handles.
#include "support/leak_check.h"

#if __has_include("core/objects/reference_counted.h")
#include "core/objects/reference_counted.h"

namespace {

long LiveLibraryObjects() { return static_cast<long>(ox::LiveCountedObjects()); }

[[maybe_unused]] const bool registered = (ox::test::RegisterLeakCounter("library objects", LiveLibraryObjects), true);

}  // namespace
#endif
