// A window fitted to its contents through the real DLL: a label whose height follows the window asks for all its
// lines, and the window opens as tall as they need.
#include <gtest/gtest.h>

#include <windows.h>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

using ContentSizeEndToEnd = AuthoredWindowTest;

constexpr wchar_t kLongText[] =
    L"A window fitted to its contents grows until this text shows whole: every line of it, one below the other, "
    L"wrapped at the width that the window keeps.";

Window Design(const wchar_t* name, bool fit) {
  Window design(name);
  design.Size(300, 80).Background(Rgb(240, 244, 250)).At(300, 200);
  design.Record().fitToContent = fit ? 1 : 0;
  design.Add(Label(L"Text").Caption(kLongText).At(10, 10, 280, 20).Multiline().StretchHeight());
  return design;
}

int32_t ClientHeight(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return client.bottom;
}

TEST_F(ContentSizeEndToEnd, AWindowFittedToItsContentsOpensAsTallAsItsLabelsLinesNeed) {
  OpenWindow& fitted = Open(Design(L"FitToText", true));
  OpenWindow& plain = Open(Design(L"NotFitted", false));
  ox::test::PumpPending();
  EXPECT_EQ(ClientHeight(plain.Hwnd()), 80);
  const int32_t grown = ClientHeight(fitted.Hwnd()) - 80;
  EXPECT_GT(grown, 20) << "the text takes several lines";
  // The label followed the window's height: it is as much taller as the window.
  const RECT label = fitted[L"Text"].ScreenRect();
  EXPECT_EQ(label.bottom - label.top, 20 + grown);
  RECT width{};
  GetClientRect(fitted.Hwnd(), &width);
  EXPECT_EQ(width.right, 300) << "the width stays";
}

}  // namespace
}  // namespace ox::authoring
