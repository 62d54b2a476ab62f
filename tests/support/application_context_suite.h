// A white-box test suite's own application context: made before the suite's first test and released after its
// last, for controls that ask the application's services (the rich-edit library, the runtime's loaded library).
#ifndef TESTS_SUPPORT_APPLICATION_CONTEXT_SUITE_H_
#define TESTS_SUPPORT_APPLICATION_CONTEXT_SUITE_H_

#include "bridge/context/application_context.h"

namespace ox::test {

// Wraps a suite's fixture: its SetUpTestSuite makes the context after the base's, for the derived suite to set up
// further, and its TearDownTestSuite lets it go before the base's.
template <typename Base>
class WithApplicationContext : public Base {
 protected:
  static void SetUpTestSuite() {
    Base::SetUpTestSuite();
    gpclContexteApplication = new CContexteApplication();
  }
  static void TearDownTestSuite() {
    gpclContexteApplication->nLibereReference();
    gpclContexteApplication = nullptr;
    Base::TearDownTestSuite();
  }
};

}  // namespace ox::test

#endif  // TESTS_SUPPORT_APPLICATION_CONTEXT_SUITE_H_
