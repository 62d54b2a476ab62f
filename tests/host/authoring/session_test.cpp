// The library loaded for a host program: its module object sets and reads properties with the host's values.
#include <gtest/gtest.h>

#include <string>

#include <ox220obj/control_type_interface.h>
#include <ox220obj/module_object.h>

#include "authoring.h"
#include "support/leak_check.h"

namespace ox::authoring {
namespace {

Host& SessionHost() {
  static Host host;
  return host;
}

// A control made by the module object, released at the end of the test.
class MadeControl {
 public:
  explicit MadeControl(ControlType type) {
    void* face = nullptr;
    EXPECT_EQ(SessionHost().Module()->bCreeChamp(static_cast<int32_t>(type), &face), 0);
    face_ = static_cast<IInterfaceChampType*>(face);
  }
  ~MadeControl() {
    if (face_) SessionHost().Module()->LibereObjet(face_);
  }
  MadeControl(const MadeControl&) = delete;
  MadeControl& operator=(const MadeControl&) = delete;
  CChamp* Control() const { return face_ ? reinterpret_cast<CChamp*>(face_->pclGetElement()) : nullptr; }

 private:
  IInterfaceChampType* face_ = nullptr;
};

class Session : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { host::RegisterLeakCounters(&ox::test::RegisterLeakCounter); }
  void SetUp() override { ASSERT_TRUE(SessionHost().Ready()) << SessionHost().Failure(); }
};

// The library's caches that its first control fills (fonts, brushes) stay for the process.
TEST(WarmUp, AFirstLabelFillsTheLibrarysCaches) {
  ASSERT_TRUE(SessionHost().Ready()) << SessionHost().Failure();
  MadeControl label(ControlType::kLabel);
  host::HostValue caption(std::wstring(L"Warm"));
  SessionHost().Module()->SetPropriete(label.Control(), static_cast<int32_t>(Property::kCaption),
                                       static_cast<CValeur*>(caption.Raw()));
}

TEST_F(Session, ALabelTakesATextAndAnIntegerFromHostValuesAndGivesThemBack) {
  MadeControl label(ControlType::kLabel);
  ASSERT_NE(label.Control(), nullptr);
  IModuleOX* module = SessionHost().Module();
  host::HostValue caption(std::wstring(L"Sent to the kitchen"));
  module->SetPropriete(label.Control(), static_cast<int32_t>(Property::kCaption), static_cast<CValeur*>(caption.Raw()));
  EXPECT_EQ(caption.Read().code, 0) << "the module empties the caller's value";
  host::HostValue read;
  module->GetPropriete(label.Control(), static_cast<int32_t>(Property::kCaption), static_cast<CValeur*>(read.Raw()));
  EXPECT_EQ(read.Read().text, L"Sent to the kitchen");

  host::HostValue width(144);
  module->SetPropriete(label.Control(), static_cast<int32_t>(Property::kWidth), static_cast<CValeur*>(width.Raw()));
  host::HostValue readWidth;
  module->GetPropriete(label.Control(), static_cast<int32_t>(Property::kWidth), static_cast<CValeur*>(readWidth.Raw()));
  EXPECT_EQ(readWidth.Read().text, L"144");
}

}  // namespace
}  // namespace ox::authoring
