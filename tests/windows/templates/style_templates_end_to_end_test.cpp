// A control restyled like a model control of a style template, through the library's language function: the
// template is found among the application's elements, the model by its name and type, and the control shows the
// model's look on screen; a missing model is an error that leaves the control as it was.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "host/authoring/running_code_fixture.h"
#include "runtime/host_runtime.h"
#include "support/bmp_file.h"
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
// The system keeps the bitmaps and regions of the first table it draws, its scroll bar's among them.
TEST_F(WarmUp, AFirstTableIsDrawn) {
  Control table = Table(L"First").At(10, 10, 200, 120);
  table.Own<TablePart>().Column(L"Code", Edit(L"cellFirst"), 120);
  OpenWindow& window = Open(Window(L"Warm").Size(240, 160).Add(std::move(table)));
  const HWND first = window[L"First"].Hwnd();
  ASSERT_NE(first, nullptr);
  auto* face = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(Face(first)));
  for (int i = 0; i < 12; ++i) ASSERT_GE(face->nAjouteLigneTexte(L"a", 0), 0);
  RedrawWindow(first, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
  ox::test::PumpPending();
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

// A toolbox restyled like a model toolbox takes the model's header image with its states: its headers show the
// image's states and take its height at once.
TEST_F(StyleTemplatesEndToEnd, AToolBoxTakesItsModelsHeaderImage) {
  static constexpr COLORREF kStates[5] = {RGB(220, 0, 0), RGB(0, 0, 220), RGB(128, 128, 128), RGB(0, 160, 0),
                                          RGB(230, 200, 0)};
  constexpr int32_t kImageHeight = 34;
  const std::wstring image =
      ox::test::WriteTemporaryFile(L"template_toolbox_headers.bmp",
                                   ox::test::BmpFile(5 * 16, kImageHeight, [](int x, int) { return kStates[x / 16]; }));
  ASSERT_FALSE(image.empty());
  const auto box = [](const wchar_t* name, const std::wstring& headers) {
    Control control = ToolBox(name).At(10, 10, 200, 240);
    ToolBoxPart& part = control.Own<ToolBoxPart>();
    for (const wchar_t* caption : {L"One", L"Two"}) part.AddPane(caption, {});
    part.headerImage = headers;
    return control;
  };
  host::RegisterDescription(L"Boxes", Window(L"Boxes").Size(240, 280).Add(box(L"ModelBox", image)).Bytes(),
                            kGenreGabarit);
  OpenWindow& window = Open(Window(L"Tooling").Size(240, 280).Add(box(L"Tools", L"")));
  const HWND tools = window[L"Tools"].Hwnd();
  ASSERT_NE(tools, nullptr);
  RECT client{};
  GetClientRect(tools, &client);
  const int32_t h = ox::test::Px(kImageHeight);
  const auto shows = [&](int32_t top, COLORREF colour) {
    const RECT header{ox::test::Px(30), top + ox::test::Px(6), client.right - ox::test::Px(30),
                      top + h - ox::test::Px(6)};
    const int32_t area = (header.right - header.left) * (header.bottom - header.top);
    return ox::test::Capture::Window(tools).Count(header, colour, 8) > area / 2;
  };
  EXPECT_FALSE(shows(0, kStates[1]));

  const host::CallResult result = Applique(window, L"Tools", L"ModelBox", L"Boxes");
  EXPECT_FALSE(result.Failed()) << result.error.number;
  EXPECT_EQ(result.integer, 1);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return shows(0, kStates[1]); })) << "the open pane's header, from the image";
  EXPECT_TRUE(shows(client.bottom - h, kStates[0])) << "the closed one, the image's height up from the bottom";
  host::UnregisterDescription(L"Boxes");
  DeleteFileW(image.c_str());
}

// A table restyled like a model table whose style draws its rows over a picture shows that picture behind its rows.
TEST_F(StyleTemplatesEndToEnd, ATableTakesItsModelsRowPicture) {
  constexpr COLORREF kVert = RGB(40, 170, 90);
  const std::wstring picture =
      ox::test::WriteTemporaryFile(L"template_table_rows.bmp", ox::test::BmpFile(24, 12, kVert));
  ASSERT_FALSE(picture.empty());
  const auto table = [](const wchar_t* name, const std::wstring& rows) {
    Control control = Table(name).At(10, 10, 200, 120);
    auto& part = control.Own<TablePart>();
    part.Column(L"Code", Edit(std::wstring(L"cell") + name), 120);
    if (!rows.empty()) {
      part.tableStyle.version = TableElementRecord::kVersion;
      part.tableStyle.frame4Image = rows;
      part.tableStyle.frame4.kind = static_cast<int32_t>(FrameKind::kImage);
      part.tableStyle.frame4.image = rows;
      part.tableStyle.frame4.imageCells = 1;
    }
    return control;
  };
  host::RegisterDescription(L"Rows", Window(L"Rows").Size(240, 160).Add(table(L"ModelTable", picture)).Bytes(),
                            kGenreGabarit);
  OpenWindow& window = Open(Window(L"Ledger").Size(240, 160).Add(table(L"Orders", L"")));
  const HWND orders = window[L"Orders"].Hwnd();
  ASSERT_NE(orders, nullptr);
  auto* face = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(Face(orders)));
  for (const wchar_t* row : {L"a", L"b"}) ASSERT_GE(face->nAjouteLigneTexte(row, 0), 0);
  // The rows' free part right of their text, short of the row's edges.
  const auto vertes = [&] {
    RedrawWindow(orders, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ox::test::PumpPending();
    return ox::test::Capture::Window(orders).Count({ox::test::Px(40), 3, ox::test::Px(110), ox::test::Px(30)}, kVert,
                                                   8);
  };
  EXPECT_EQ(vertes(), 0);

  const host::CallResult result = Applique(window, L"Orders", L"ModelTable", L"Rows");
  EXPECT_FALSE(result.Failed()) << result.error.number;
  EXPECT_EQ(result.integer, 1);
  const int32_t area = (ox::test::Px(110) - ox::test::Px(40)) * (ox::test::Px(30) - 3);
  EXPECT_GT(vertes(), area / 2) << "the two rows drawn over the model's picture";
  host::UnregisterDescription(L"Rows");
  DeleteFileW(picture.c_str());
}

}  // namespace
}  // namespace ox::authoring
