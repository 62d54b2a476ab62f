// A window with alternative layouts, opened through the library: it opens at the size of the layout it chooses,
// and resizing it picks the layout that fits and moves the controls there, back and forth; with a cross-fade as its
// setting for layout changes, the window's old look fades into the new one.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "authoring.h"
#include "host/authoring/authored_window_fixture.h"
#include "support/holders.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

constexpr int32_t kX = 30, kY = 31, kLargeur = 32, kHauteur = 33;
constexpr COLORREF kFond = RGB(240, 244, 250);

// Whether the screen shows the window's background over the whole of a rectangle of its client area.
bool bFondSeul(HWND fenetre, RECT zone) {
  RedrawWindow(fenetre, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ox::test::PumpPending();
  return ox::test::Capture::Window(fenetre).RegionIs(zone, kFond, 8);
}

SIZE Client(HWND fenetre) {
  RECT rc{};
  GetClientRect(fenetre, &rc);
  return SIZE{rc.right, rc.bottom};
}

// Gives the window's client area this size, as a user dragging its frame would.
void TailleClient(HWND fenetre, int32_t largeur, int32_t hauteur) {
  RECT exterieur{};
  GetWindowRect(fenetre, &exterieur);
  const SIZE client = Client(fenetre);
  SetWindowPos(fenetre, nullptr, 0, 0, exterieur.right - exterieur.left + largeur - client.cx,
               exterieur.bottom - exterieur.top + hauteur - client.cy, SWP_NOMOVE | SWP_NOZORDER);
  ox::test::PumpPending();
}

class WindowLayoutsEndToEnd : public AuthoredWindowTest {
 protected:
  // A wide layout with the two buttons side by side, and a tall one with them one above the other.
  Window Design() {
    return Window(L"Layouts")
        .Size(400, 200)
        .Background(Rgb(240, 244, 250))
        .Add(Button(L"Send").Caption(L"Send").At(20, 20, 120, 30))
        .Add(Button(L"Cancel").Caption(L"Cancel").At(260, 20, 120, 30))
        .Layout(L"Wide", 400, 200,
                {{L"Send", {{kX, 20}, {kY, 20}, {kLargeur, 120}, {kHauteur, 30}}},
                 {L"Cancel", {{kX, 260}, {kY, 20}, {kLargeur, 120}, {kHauteur, 30}}}})
        .Layout(L"Tall", 200, 300,
                {{L"Send", {{kX, 20}, {kY, 200}, {kLargeur, 160}, {kHauteur, 30}}},
                 {L"Cancel", {{kX, 20}, {kY, 250}, {kLargeur, 160}, {kHauteur, 30}}}});
  }
  // The control's place and size as the library answers them: {x, y, width, height}.
  static bool bA(OpenWindow& window, const wchar_t* nom, RECT attendu) {
    ControlHandle champ = window[nom];
    return champ.Text(Property::kX) == std::to_wstring(attendu.left) &&
           champ.Text(Property::kY) == std::to_wstring(attendu.top) &&
           champ.Text(Property::kWidth) == std::to_wstring(attendu.right) &&
           champ.Text(Property::kHeight) == std::to_wstring(attendu.bottom);
  }
};

TEST_F(WindowLayoutsEndToEnd, ResizingPicksTheLayoutThatFitsAndMovesTheControlsToIt) {
  OpenWindow& window = Open(Design());
  // Chosen without regard to the designed size, the smaller layout gives the window its size and places.
  EXPECT_EQ(Client(window.Hwnd()).cx, 200);
  EXPECT_EQ(Client(window.Hwnd()).cy, 300);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return bA(window, L"Send", {20, 200, 160, 30}); }));
  EXPECT_TRUE(bA(window, L"Cancel", {20, 250, 160, 30}));

  for (int round = 0; round < 2; ++round) {
    TailleClient(window.Hwnd(), 420, 220);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return bA(window, L"Send", {20, 20, 120, 30}); })) << "round " << round;
    EXPECT_TRUE(bA(window, L"Cancel", {260, 20, 120, 30})) << "round " << round;
    // On screen the buttons left their tall places and stand in their wide ones.
    EXPECT_TRUE(bFondSeul(window.Hwnd(), {20, 200, 180, 280})) << "round " << round;
    EXPECT_FALSE(bFondSeul(window.Hwnd(), {264, 24, 376, 46})) << "round " << round;

    TailleClient(window.Hwnd(), 200, 300);
    EXPECT_TRUE(ox::test::PumpUntil([&] { return bA(window, L"Send", {20, 200, 160, 30}); })) << "round " << round;
    EXPECT_TRUE(bA(window, L"Cancel", {20, 250, 160, 30})) << "round " << round;
    EXPECT_FALSE(bFondSeul(window.Hwnd(), {24, 254, 176, 276})) << "round " << round;
  }
}

// A square window counts as landscape: between a wide and a tall layout of one area, both fitting, it takes the
// wide one, and the tall one once it is taller than wide.
TEST_F(WindowLayoutsEndToEnd, TheWindowsOrientationChoosesBetweenLayoutsThatBothFit) {
  OpenWindow& window = Open(Window(L"Oriented")
                                .Size(400, 250)
                                .Add(Button(L"Send").Caption(L"Send").At(20, 20, 120, 30))
                                .Layout(L"Wide", 400, 250, {{L"Send", {{kX, 20}, {kY, 20}}}})
                                .Layout(L"Tall", 250, 400, {{L"Send", {{kX, 40}, {kY, 300}}}}));
  const auto exterieur = [&](int32_t largeur, int32_t hauteur) {
    SetWindowPos(window.Hwnd(), nullptr, 0, 0, largeur, hauteur, SWP_NOMOVE | SWP_NOZORDER);
    ox::test::PumpPending();
  };
  exterieur(560, 560);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return bA(window, L"Send", {20, 20, 120, 30}); }));
  exterieur(560, 600);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return bA(window, L"Send", {40, 300, 120, 30}); }));
  exterieur(560, 560);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return bA(window, L"Send", {20, 20, 120, 30}); }));

  // At opening, chosen without the window's size, the smaller layout wins whatever the order and the orientation.
  OpenWindow& inverse = Open(Window(L"OrientedTallFirst")
                                 .Size(400, 250)
                                 .Add(Button(L"Send").Caption(L"Send").At(20, 20, 120, 30))
                                 .Layout(L"Tall", 250, 380, {{L"Send", {{kX, 40}, {kY, 300}}}})
                                 .Layout(L"Wide", 400, 250, {{L"Send", {{kX, 20}, {kY, 20}}}}));
  EXPECT_EQ(Client(inverse.Hwnd()).cx, 250);
  EXPECT_EQ(Client(inverse.Hwnd()).cy, 380);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return bA(inverse, L"Send", {40, 300, 120, 30}); }));
}

// Samples one pixel of the screen until told to stop, keeping every colour it saw.
// Halfway through, it keeps a picture of the window for a person to look at (with OX_SHEET_DIR).
struct Echantillonneur {
  POINT point{};
  RECT fenetre{};
  std::atomic<bool> arret{false};
  std::vector<COLORREF> vues;

  static DWORD WINAPI Boucle(void* parametre) {
    auto& e = *static_cast<Echantillonneur*>(parametre);
    const ox::WindowDc ecranDc(nullptr);
    const HDC ecran = ecranDc.get();
    const COLORREF premiere = GetPixel(ecran, e.point.x, e.point.y);
    bool bGardee = false;
    while (!e.arret.load()) {
      const COLORREF vue = GetPixel(ecran, e.point.x, e.point.y);
      e.vues.push_back(vue);
      if (!bGardee && vue != premiere && GetBValue(vue) > GetBValue(premiere) + 20) {
        bGardee = true;
        ox::test::SaveScreenSheet(e.fenetre, L"layout_cross_fade");
      }
      Sleep(2);
    }
    return 0;
  }
};

TEST_F(WindowLayoutsEndToEnd, WithACrossFadeTheOldLookFadesIntoTheNewOne) {
  constexpr int32_t kChangementAgencement = 30;
  constexpr int32_t kFondu = 1;
  constexpr COLORREF kFondSombre = RGB(0, 0, 160);
  OpenWindow& window = Open(Design().Background(Rgb(0, 0, 160)).Animation(kChangementAgencement, kFondu, 400));
  SetForegroundWindow(window.Hwnd());
  ASSERT_TRUE(ox::test::PumpUntil([&] { return bA(window, L"Send", {20, 200, 160, 30}); }));
  ox::test::PumpPending();
  // Where the wide layout puts the Send button, on its face away from its caption and border.
  Echantillonneur echantillons;
  echantillons.point = POINT{30, 44};
  ClientToScreen(window.Hwnd(), &echantillons.point);
  GetWindowRect(window.Hwnd(), &echantillons.fenetre);
  echantillons.fenetre.right += 220;  // the window grows to the right
  const COLORREF avant = ox::test::Capture::Window(window.Hwnd()).Pixel(POINT{30, 44});
  ASSERT_EQ(avant, kFondSombre);
  const ox::KernelHandle threadHeld(CreateThread(nullptr, 0, &Echantillonneur::Boucle, &echantillons, 0, nullptr));
  const HANDLE thread = threadHeld.get();
  ASSERT_NE(thread, nullptr);
  TailleClient(window.Hwnd(), 420, 220);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return bA(window, L"Send", {20, 20, 120, 30}); }))
      << window[L"Send"].Text(Property::kX) << "," << window[L"Send"].Text(Property::kY) << " client "
      << Client(window.Hwnd()).cx << "x" << Client(window.Hwnd()).cy;
  ox::test::PumpPending();
  echantillons.arret = true;
  WaitForSingleObject(thread, INFINITE);
  const COLORREF apres = ox::test::Capture::Window(window.Hwnd()).Pixel(POINT{30, 44});
  EXPECT_NE(apres, kFondSombre) << "the button stands there now";
  // Between the two looks the screen showed a blend of them: a colour that is neither, lying between both.
  const auto entre = [](int a, int b, int c) { return c > std::min(a, b) + 8 && c < std::max(a, b) - 8; };
  bool bMelange = false;
  for (const COLORREF vue : echantillons.vues)
    bMelange = bMelange || (entre(GetRValue(avant), GetRValue(apres), GetRValue(vue)) &&
                            entre(GetBValue(avant), GetBValue(apres), GetBValue(vue)));
  EXPECT_TRUE(bMelange) << echantillons.vues.size() << " samples";
}

}  // namespace
}  // namespace ox::authoring
