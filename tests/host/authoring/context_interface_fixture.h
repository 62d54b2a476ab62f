// The fixture of end-to-end tests that drive the application context's companion interface while authored windows
// are open: the interface, taken from the real library's factory, released after the test.
#ifndef TESTS_HOST_AUTHORING_CONTEXT_INTERFACE_FIXTURE_H_
#define TESTS_HOST_AUTHORING_CONTEXT_INTERFACE_FIXTURE_H_

#include <windows.h>
#include <gtest/gtest.h>

#include <stdint.h>

#include <ox220obj/context_interface.h>
#include <ox220obj/module_object.h>

#include "host/authoring/authored_window_fixture.h"

namespace ox::authoring {

// The factory type of the application context, whose interface object is the context's companion interface.
inline constexpr int32_t kContextType = static_cast<int32_t>(ControlType::kApplicationContext);

// A test that derives puts its own settings of the context back in its TearDown, then calls this one's.
class ContextInterfaceTest : public AuthoredWindowTest {
 protected:
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    void* object = nullptr;
    ASSERT_EQ(TheHost().Module()->bCreeChamp(kContextType, &object), 0);
    context_ = static_cast<IInterfaceContexte*>(object);
    ASSERT_NE(context_, nullptr);
  }
  void TearDown() override {
    // The companion interface releases through its own slot, in its own calling convention.
    if (context_) context_->LibereReferenceContexte();
    context_ = nullptr;
    AuthoredWindowTest::TearDown();
  }

  IInterfaceContexte* context_ = nullptr;
};

}  // namespace ox::authoring

#endif  // TESTS_HOST_AUTHORING_CONTEXT_INTERFACE_FIXTURE_H_
