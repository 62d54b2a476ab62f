// The controls of a window that the real library opened, driven through the module object as the VM drives them:
// the checked property slots and their errors, and finding controls by name.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <ox220obj/component_object.h>
#include <ox220obj/control_reference.h>
#include <ox220obj/control_type_interface.h>
#include <ox220obj/exports.h>
#include <ox220obj/module_object.h>
#include <ox220obj/window_interface.h>

#include "authoring.h"
#include "controls/splitter.h"
#include "host/authoring/authored_window_fixture.h"
#include "host/authoring/library_error.h"
#include "runtime/host_runtime.h"
#include "support/leak_check.h"
#include "support/memory_bitmap.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

using ox::test::Near;

bool Mentions(const std::wstring& message, const wchar_t* text) { return message.find(text) != std::wstring::npos; }

class ControlsThroughTheModule : public AuthoredWindowTest {
 protected:
  IModuleOX* Module() { return TheHost().Module(); }
};

TEST_F(ControlsThroughTheModule, TheCheckedSlotsReportRefusedAndAbsentPropertiesWithTheHostsNames) {
  Open(Window(L"Slots").Size(240, 80).Add(Label(L"LIB_Etat").Caption(L"Ready").At(8, 8, 120, 20)));
  auto* label = static_cast<CChamp*>(TheHost().FindControlObject(L"Slots", L"LIB_Etat"));
  ASSERT_NE(label, nullptr);
  const std::wstring nameEnglish = Module()->pszNomPropriete(0, OXFALSE);
  const std::wstring nameFrench = Module()->pszNomPropriete(0, OXTRUE);

  // The name is never written through the checked setter; the control keeps its own.
  host::HostValue newName(std::wstring(L"LIB_Autre"));
  LibraryError refused(TheHost().Library());
  EXPECT_FALSE(Module()->bSetProprieteControle(label, 0, static_cast<CValeur*>(newName.Raw()), refused.Raw()));
  const host::ErrorReport refusal = refused.Read();
  EXPECT_EQ(refusal.number, 10072u);
  EXPECT_TRUE(Mentions(refusal.message, nameEnglish.c_str()) || Mentions(refusal.message, nameFrench.c_str()))
      << refusal.message;
  EXPECT_EQ(TheHost().FindControlObject(L"Slots", L"LIB_Etat"), label);

  // A property that a label does not have, read and written, and numbers outside the table.
  struct Case {
    int32_t property;
    bool write;
  };
  for (const Case& c : {Case{242, false}, Case{231, false}, Case{232, true}, Case{-1, false}, Case{100000, true}}) {
    host::HostValue value;
    LibraryError absent(TheHost().Library());
    const OXBOOL ok =
        c.write ? Module()->bSetProprieteControle(label, c.property, static_cast<CValeur*>(value.Raw()), absent.Raw())
                : Module()->bGetProprieteControle(label, c.property, static_cast<CValeur*>(value.Raw()), absent.Raw());
    EXPECT_FALSE(ok) << c.property;
    const host::ErrorReport report = absent.Read();
    EXPECT_EQ(report.number, 10017u) << c.property;
    EXPECT_TRUE(Mentions(report.message, L"LIB_Etat")) << c.property << " " << report.message;
    if (c.property == 242) {
      const std::wstring english = Module()->pszNomPropriete(242, OXFALSE);
      const std::wstring french = Module()->pszNomPropriete(242, OXTRUE);
      EXPECT_TRUE(Mentions(report.message, english.c_str()) || Mentions(report.message, french.c_str()))
          << report.message;
    }
  }
  // What the label does have still answers.
  host::HostValue caption;
  LibraryError none(TheHost().Library());
  EXPECT_TRUE(Module()->bGetProprieteControle(label, 5, static_cast<CValeur*>(caption.Raw()), none.Raw()));
  EXPECT_EQ(caption.Read().text, L"Ready");
}

// A control type without a caption of its own keeps the text of the control layer, under both numbers.
TEST_F(ControlsThroughTheModule, AControlWithoutACaptionOfItsOwnKeepsTheCommonOne) {
  OpenWindow& window = Open(Window(L"Legendes").Size(240, 120).Add(Splitter(L"SEP_Milieu").At(110, 8, 8, 100)));
  ControlHandle splitter = window[L"SEP_Milieu"];
  ASSERT_TRUE(splitter.Exists());
  EXPECT_EQ(splitter.Text(Property::kCaption), L"");
  splitter.Set(Property::kCaption, L"50 % <b>left</b>");
  EXPECT_EQ(splitter.Text(Property::kCaption), L"50 % <b>left</b>");
  splitter.Set(Property::kCaptions, L"Right");
  EXPECT_EQ(splitter.Text(Property::kCaption), L"Right");
}

TEST_F(ControlsThroughTheModule, AnAccentedNameFindsItsControlAndRenamingReKeysTheWindowsIndex) {
  OpenWindow& window = Open(Window(L"Saisons")
                                .Size(240, 100)
                                .Add(Label(L"ETE").Caption(L"Summer").At(8, 8, 120, 20))
                                .Add(Label(L"Automne").Caption(L"Autumn").At(8, 40, 120, 20)));
  void* windowObject = TheHost().FindWindowObject(L"Saisons");
  ASSERT_NE(windowObject, nullptr);
  void* summer = Module()->pclTrouveObjet(L"ETE", windowObject);
  ASSERT_NE(summer, nullptr);
  // Case and accents do not tell names apart.
  EXPECT_EQ(Module()->pclTrouveObjet(L"\u00e9t\u00e9", windowObject), summer);
  EXPECT_EQ(Module()->pclTrouveObjet(L"\u00c9T\u00c9", windowObject), summer);
  EXPECT_EQ(Module()->pclTrouveObjet(L"ete", windowObject), summer);
  EXPECT_EQ(Module()->pclTrouveObjet(L"\u00e9t\u00e9s", windowObject), nullptr);

  window[L"ETE"].Set(Property::kName, L"Hiver");
  EXPECT_EQ(Module()->pclTrouveObjet(L"HIVER", windowObject), summer);
  EXPECT_EQ(Module()->pclTrouveObjet(L"\u00e9t\u00e9", windowObject), nullptr);
  EXPECT_EQ(ControlHandle(TheHost(), L"Saisons", L"Hiver", 0).Text(Property::kCaption), L"Summer");
  // The other control is found as before, and the old name is free for its use.
  void* autumn = Module()->pclTrouveObjet(L"automne", windowObject);
  ASSERT_NE(autumn, nullptr);
  window[L"Automne"].Set(Property::kName, L"Ete");
  EXPECT_EQ(Module()->pclTrouveObjet(L"automne", windowObject), nullptr);
  EXPECT_EQ(Module()->pclTrouveObjet(L"\u00e9t\u00e9", windowObject), autumn);
  EXPECT_EQ(Module()->pclTrouveObjet(L"hiver", windowObject), summer);
  EXPECT_EQ(ControlHandle(TheHost(), L"Saisons", L"\u00e9t\u00e9", 0).Text(Property::kCaption), L"Autumn");
}

TEST_F(ControlsThroughTheModule, ACreatedControlLivesUntilItsLastRelease) {
  // Under the debug heap a second destruction, or a use after the first, stops the run.
  for (ControlType kind : {ControlType::kWindow, ControlType::kLabel, ControlType::kButton}) {
    void* face = nullptr;
    ASSERT_EQ(Module()->bCreeChamp(static_cast<int32_t>(kind), &face), 0);
    ASSERT_NE(face, nullptr);
    auto* type = static_cast<IInterfaceChampType*>(face);
    CObjet* element = type->pclGetElement();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(type->nAjouteReference(), 2);
    EXPECT_EQ(type->nAjouteReference(), 3);
    Module()->LibereObjet(face);
    EXPECT_EQ(type->nLibere(), 1);
    // One reference is left: the control is still there, with its name.
    EXPECT_EQ(type->pclGetElement(), element);
    host::HostValue name(std::wstring(L"SAI_Essai"));
    Module()->SetPropriete(reinterpret_cast<CChamp*>(element), 0, static_cast<CValeur*>(name.Raw()));
    host::HostValue read;
    Module()->GetPropriete(reinterpret_cast<CChamp*>(element), 0, static_cast<CValeur*>(read.Raw()));
    EXPECT_EQ(read.Read().text, L"SAI_Essai");
    Module()->LibereObjet(face);
  }
  // Releasing nothing is harmless.
  Module()->LibereObjet(nullptr);
}

// How far, per channel, a colour may stand from the one expected.
constexpr int kColourTolerance = 24;

// The screen's pixel at a point of a window's client area.
COLORREF ShownAt(HWND hwnd, POINT client) {
  ClientToScreen(hwnd, &client);
  return ox::test::Screen::Pixel(client);
}

// A half-opaque label blends with the coloured window on the screen, a transparent one shows the label below it and
// the window; the window printed whole (frame, client and children) and its client area printed alone give the
// pixels that the screen shows.
TEST_F(ControlsThroughTheModule, PrintingAWindowGivesThePixelsOfTheScreen) {
  const COLORREF blue = RGB(0, 0, 200), green = RGB(0, 160, 0), red = RGB(220, 0, 0), half = RGB(110, 0, 100);
  OpenWindow& window = Open(Window(L"Epreuves")
                                .Size(320, 120)
                                .Background(blue)
                                .Add(Label(L"Fond").Background(green).At(20, 20, 100, 60))
                                .Add(Label(L"Vitre").At(70, 30, 120, 40))
                                .Add(Label(L"Voile").Background(red).At(210, 20, 80, 60)));
  window[L"Voile"].Set(Property::kOpacity, 50);
  EXPECT_EQ(window[L"Voile"].Text(Property::kOpacity), L"50");
  EXPECT_EQ(window[L"Fond"].Text(Property::kOpacity), L"100");
  const HWND hwnd = window.Hwnd();
  struct Point {
    POINT client;
    COLORREF expected;
    const char* what;
  };
  const Point points[] = {
      {{90, 50}, green, "glass over the lower label"}, {{160, 50}, blue, "glass over the window"},
      {{250, 50}, half, "half-opaque label"},          {{30, 70}, green, "lower label"},
      {{21, 21}, green, "lower label's corner"},       {{5, 5}, blue, "window"},
      {{300, 100}, blue, "window's far corner"},       {{209, 50}, blue, "left of the veiled label"},
  };
  auto onScreen = [&](POINT client) { return ShownAt(hwnd, client); };
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Near(onScreen(POINT{250, 50}), half, kColourTolerance); }))
      << std::hex << onScreen(POINT{250, 50});
  for (const Point& p : points) EXPECT_TRUE(Near(onScreen(p.client), p.expected, kColourTolerance)) << p.what;
  EXPECT_TRUE(ox::test::SaveWindowSheet(hwnd, L"transparency_screen"));

  RECT outer, client;
  GetWindowRect(hwnd, &outer);
  GetClientRect(hwnd, &client);
  POINT corner{0, 0};
  ClientToScreen(hwnd, &corner);
  const POINT frame{corner.x - outer.left, corner.y - outer.top};
  ox::test::MemoryBitmap whole(outer.right - outer.left, outer.bottom - outer.top, RGB(0, 0, 0));
  SendMessageW(hwnd, WM_PRINT, reinterpret_cast<WPARAM>(whole.Dc()),
               PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
  ox::test::MemoryBitmap clientOnly(client.right, client.bottom, RGB(0, 0, 0));
  SendMessageW(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(clientOnly.Dc()),
               PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
  EXPECT_TRUE(ox::test::SaveSheet(whole, L"print_whole"));
  EXPECT_TRUE(ox::test::SaveSheet(clientOnly, L"print_client"));
  for (const Point& p : points) {
    const COLORREF shown = onScreen(p.client);
    const COLORREF printed = whole.Pixel(p.client.x + frame.x, p.client.y + frame.y);
    const COLORREF printedClient = clientOnly.Pixel(p.client.x, p.client.y);
    EXPECT_TRUE(Near(printed, shown, kColourTolerance))
        << "WM_PRINT, " << p.what << std::hex << ": " << printed << " vs " << shown;
    EXPECT_TRUE(Near(printedClient, shown, kColourTolerance))
        << "WM_PRINTCLIENT, " << p.what << std::hex << ": " << printedClient << " vs " << shown;
  }
}

// Controls stored out of their stacking order: the native child windows, and so the screen, follow the numbers.
TEST_F(ControlsThroughTheModule, NativeChildWindowsFollowTheStackingNumbers) {
  const COLORREF red = RGB(220, 0, 0), green = RGB(0, 160, 0), blue = RGB(0, 0, 200);
  auto stacked = [](Control control, int32_t plane) {
    control.Common().plane = plane;
    return control;
  };
  OpenWindow& window = Open(Window(L"Piles")
                                .Size(240, 120)
                                .Add(stacked(Label(L"Haut").Background(red).At(20, 20, 100, 60), 3))
                                .Add(stacked(Label(L"Bas").Background(green).At(40, 30, 100, 60), 1))
                                .Add(stacked(Label(L"Milieu").Background(blue).At(60, 40, 100, 60), 2)));
  const HWND top = window[L"Haut"].Hwnd(), middle = window[L"Milieu"].Hwnd(), bottom = window[L"Bas"].Hwnd();
  std::vector<HWND> order;
  for (HWND child = GetWindow(window.Hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (child == top || child == middle || child == bottom) order.push_back(child);
  EXPECT_EQ(order, (std::vector<HWND>{top, middle, bottom}));
  auto onScreen = [&](POINT client) { return ShownAt(window.Hwnd(), client); };
  // Where all three overlap the highest number shows; where only the lower two do, the middle one.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Near(onScreen(POINT{100, 60}), red, kColourTolerance); }))
      << std::hex << onScreen(POINT{100, 60});
  EXPECT_TRUE(Near(onScreen(POINT{130, 85}), blue, kColourTolerance)) << std::hex << onScreen(POINT{130, 85});
  EXPECT_TRUE(Near(onScreen(POINT{50, 85}), green, kColourTolerance)) << std::hex << onScreen(POINT{50, 85});
  // A print stacks them the same way.
  RECT client;
  GetClientRect(window.Hwnd(), &client);
  ox::test::MemoryBitmap printed(client.right, client.bottom, RGB(0, 0, 0));
  SendMessageW(window.Hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(printed.Dc()),
               PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
  EXPECT_TRUE(Near(printed.Pixel(100, 60), red, kColourTolerance)) << std::hex << printed.Pixel(100, 60);
  EXPECT_TRUE(Near(printed.Pixel(130, 85), blue, kColourTolerance)) << std::hex << printed.Pixel(130, 85);
  EXPECT_TRUE(Near(printed.Pixel(50, 85), green, kColourTolerance)) << std::hex << printed.Pixel(50, 85);

  // The lowest control brought to the top by its stacking number (property 77) shows above the others.
  window[L"Bas"].Set(Property::kPlane, 3);
  EXPECT_EQ(window[L"Bas"].Text(Property::kPlane), L"3");
  EXPECT_EQ(window[L"Haut"].Text(Property::kPlane), L"2");
  order.clear();
  for (HWND child = GetWindow(window.Hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (child == top || child == middle || child == bottom) order.push_back(child);
  EXPECT_EQ(order, (std::vector<HWND>{bottom, top, middle}));
  EXPECT_TRUE(ox::test::PumpUntil([&] { return Near(onScreen(POINT{100, 60}), green, kColourTolerance); }))
      << std::hex << onScreen(POINT{100, 60});
  EXPECT_TRUE(Near(onScreen(POINT{30, 25}), red, kColourTolerance)) << std::hex << onScreen(POINT{30, 25});
}

// A window's interface object by place: its own slots after the shared ones, and its container table, which the
// common table's container slot hands out.
TEST_F(ControlsThroughTheModule, AWindowsInterfaceObjectReachesItsFieldsAndItsControlsByPlace) {
  OpenWindow& window = Open(Window(L"Tables")
                                .Size(240, 100)
                                .Add(Label(L"LIB_Un").Caption(L"One").At(8, 8, 120, 20))
                                .Add(Button(L"BTN_Deux").Caption(L"Two").At(8, 40, 120, 28)));
  void* face = reinterpret_cast<void*>(Module()->nAppelChampFenetre(window.Hwnd()));
  ASSERT_NE(face, nullptr);
  auto* own = static_cast<IInterfaceFenetre*>(face);
  auto* common = reinterpret_cast<IReferenceChamp*>(static_cast<char*>(face) + sizeof(void*));
  EXPECT_EQ(own->nGetTypeChamp(), static_cast<int32_t>(ControlType::kWindow));
  own->SetPourcentage(150);
  own->SetPourcentage(99);
  EXPECT_EQ(own->nGetPourcentage(), 150);
  // The title bar set to what it is leaves the native style alone.
  const LONG style = GetWindowLongW(window.Hwnd(), GWL_STYLE);
  own->SetBarreTitre(own->bGetBarreTitre());
  EXPECT_EQ(GetWindowLongW(window.Hwnd(), GWL_STYLE), style);

  auto* children = static_cast<IConteneurFenetre*>(common->pclGetInterfaceConteneur());
  ASSERT_NE(children, nullptr);
  EXPECT_EQ(children->pclGetElement(), own->pclGetElement());
  ASSERT_EQ(children->nGetNbChamps(), 2);
  CChamp* first = children->pclGetPremierChamp();
  CChamp* second = children->pclGetChampSuivant(first);
  EXPECT_EQ(first, children->pclGetChampNumero(1));
  EXPECT_EQ(second, children->pclGetChamp(1));
  EXPECT_EQ(children->pclGetChampSuivant(second), nullptr);
  EXPECT_EQ(children->pclGetChamp(2), nullptr);
  EXPECT_EQ(children->pclGetChampNumero(0), nullptr);
  EXPECT_EQ(children->pclChercheEnfantParNom(L"btn_deux"), second);
  EXPECT_EQ(children->pclChercheParNom(L"LIB_Un"), first);
  EXPECT_EQ(reinterpret_cast<void*>(children->pclChercheParObjet(reinterpret_cast<CObjet*>(first))),
            reinterpret_cast<void*>(first));
  EXPECT_EQ(children->pclChercheParObjet(own->pclGetElement()), nullptr);
  own->nLibere();
}

}  // namespace
}  // namespace ox::authoring
