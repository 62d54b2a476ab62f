// A control restyled like a model control of a style template, through the library's language function: the
// template is found among the application's elements, the model by its name and type, and the control shows the
// model's look on screen; a missing model is an error that leaves the control as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "authoring.h"
#include "calls/function_calls.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/host_runtime.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using host::Argument;

constexpr int32_t kAppliqueModele = 339;
constexpr int32_t kGenreGabarit = 0xB0002;
constexpr COLORREF kRouge = RGB(200, 30, 30);

class StyleTemplatesEndToEnd : public RunningCodeTest {
 protected:
  // A button model whose every state is drawn on a red background.
  static Control RedModel() {
    Control model = Button(L"Model").Caption(L"Model").At(10, 10, 100, 30);
    for (auto& state : model.ButtonStyle().states) {
      state.frame.kind = static_cast<int32_t>(FrameKind::kBackground);
      state.frame.background = Rgb(200, 30, 30);
    }
    return model;
  }
  void SetUp() override {
    RunningCodeTest::SetUp();
    host::RegisterDescription(L"Red", Window(L"Red").Size(200, 100).Add(RedModel()).Bytes(), kGenreGabarit);
  }
  void TearDown() override {
    host::UnregisterDescription(L"Red");
    RunningCodeTest::TearDown();
  }
  host::CallResult Applique(OpenWindow& window, const wchar_t* control, const wchar_t* model,
                            const wchar_t* gabarit = L"Red") {
    return functions->Call(kAppliqueModele, {Argument::Object(window[control].Object(), arg::kControlDesignation),
                                             Argument::Text(gabarit, arg::kText), Argument::Text(model, arg::kText)});
  }
  static int Rouges(HWND fenetre) {
    RedrawWindow(fenetre, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ox::test::PumpPending();
    return ox::test::Capture::Window(fenetre).Count({20, 20, 120, 50}, kRouge, 12);
  }
};

// The application keeps the last template it loaded, with what its window holds, until it ends.
class WarmUp : public StyleTemplatesEndToEnd {};
TEST_F(WarmUp, TheTemplateIsLoadedAndKept) {
  OpenWindow& window = Open(Window(L"First").Size(300, 100).Add(Button(L"Send").Caption(L"Send").At(20, 20, 100, 30)));
  EXPECT_EQ(Applique(window, L"Send", L"Model").integer, 1);
}

TEST_F(StyleTemplatesEndToEnd, AControlTakesTheLookOfTheTemplatesModel) {
  OpenWindow& window = Open(Window(L"Order").Size(300, 100).Add(Button(L"Send").Caption(L"Send").At(20, 20, 100, 30)));
  EXPECT_EQ(Rouges(window.Hwnd()), 0);

  const host::CallResult missing = Applique(window, L"Send", L"Nothing");
  EXPECT_EQ(missing.integer, 0);
  EXPECT_EQ(missing.error.number, 10170u);
  EXPECT_EQ(Rouges(window.Hwnd()), 0) << "a missing model leaves the control as it was";
  const host::CallResult unknown = Applique(window, L"Send", L"Model", L"Nowhere");
  EXPECT_EQ(unknown.integer, 0);
  EXPECT_TRUE(unknown.Failed()) << "a template that does not load gives the VM's answer as the error";

  const host::CallResult result = Applique(window, L"Send", L"model");
  EXPECT_FALSE(result.Failed()) << result.error.number;
  EXPECT_EQ(result.integer, 1);
  EXPECT_GT(Rouges(window.Hwnd()), 100 * 30 / 2) << "the button is drawn in the model's colour";
}

TEST_F(StyleTemplatesEndToEnd, ATemplateHoldingATypeThatThisBuildLacksStillLendsItsModels) {
  // Type 2, the edit field, has no class in this build: a template that holds one loads without it.
  constexpr auto kTypeSansClasse = static_cast<ControlType>(2);
  // Its record carries the common part alone: the library skips it by its size.
  class SansPartPropre : public ControlPart {
   public:
    std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<SansPartPropre>(); }
    void WriteElement(RecordWriter&) const override {}
    void WriteOwn(RecordWriter&) const override {}
  };
  Control champ(kTypeSansClasse, L"Field", std::make_unique<SansPartPropre>());
  host::RegisterDescription(
      L"Mixed", Window(L"Mixed").Size(200, 100).Add(champ.At(10, 50, 100, 24)).Add(RedModel()).Bytes(), kGenreGabarit);
  OpenWindow& window = Open(Window(L"Order").Size(300, 100).Add(Button(L"Send").Caption(L"Send").At(20, 20, 100, 30)));

  const host::CallResult result = Applique(window, L"Send", L"Model", L"Mixed");
  EXPECT_FALSE(result.Failed()) << result.error.number;
  EXPECT_EQ(result.integer, 1);
  EXPECT_GT(Rouges(window.Hwnd()), 100 * 30 / 2);
  host::UnregisterDescription(L"Mixed");
}

}  // namespace
}  // namespace ox::authoring
