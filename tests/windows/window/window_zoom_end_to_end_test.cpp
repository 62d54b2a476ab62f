// A window zoomed through its zoom property and moved between monitors of other DPI, opened through the real
// library: it grows around its centre, its controls grow with it, and going back gives back the very same pixels
// however often it is done.
#include <windows.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "host/authoring/authored_window_fixture.h"
#include "support/input.h"
#include "support/pump.h"
#include "support/screen.h"

namespace ox::authoring {
namespace {

// What the test compares: the window's client size and each control's rectangle in the client area.
// The window's own rectangle on the screen is kept beside them: a zoom that the work area stopped moves it for good.
struct Releve {
  SIZE client{};
  RECT fenetre{};
  std::vector<RECT> controles;
  bool operator==(const Releve& autre) const {
    if (client.cx != autre.client.cx || client.cy != autre.client.cy) return false;
    if (controles.size() != autre.controles.size()) return false;
    for (size_t i = 0; i < controles.size(); ++i)
      if (!EqualRect(&controles[i], &autre.controles[i])) return false;
    return true;
  }
};

std::string Texte(const Releve& releve) {
  std::string s = std::to_string(releve.client.cx) + "x" + std::to_string(releve.client.cy) + " at (" +
                  std::to_string(releve.fenetre.left) + "," + std::to_string(releve.fenetre.top) + "," +
                  std::to_string(releve.fenetre.right) + "," + std::to_string(releve.fenetre.bottom) + ")";
  for (const RECT& rc : releve.controles)
    s += " [" + std::to_string(rc.left) + "," + std::to_string(rc.top) + "," + std::to_string(rc.right) + "," +
         std::to_string(rc.bottom) + "]";
  return s;
}

class WindowZoom : public AuthoredWindowTest {
 protected:
  OpenWindow& OuvreFenetre(const wchar_t* nom) {
    return Open(Window(nom)
                    .Size(400, 300)
                    .Background(Rgb(240, 244, 250))
                    .Add(Button(L"Go").Caption(L"Go").At(20, 20, 100, 28))
                    .Add(Label(L"Info").Caption(L"Information").At(21, 71, 237, 23))
                    .Add(Button(L"Corner").Caption(L"Corner").At(301, 257, 79, 29).AnchorRight().AnchorBottom())
                    .Add(Label(L"Wide").Caption(L"Wide").At(20, 120, 360, 24).StretchWidth()));
  }
  Releve Mesure(OpenWindow& window) {
    ox::test::PumpPending();
    Releve releve;
    RECT client{};
    GetClientRect(window.Hwnd(), &client);
    releve.client = SIZE{client.right, client.bottom};
    GetWindowRect(window.Hwnd(), &releve.fenetre);
    for (const wchar_t* nom : {L"Go", L"Info", L"Corner", L"Wide"}) {
      RECT rc = window[nom].ScreenRect();
      MapWindowPoints(nullptr, window.Hwnd(), reinterpret_cast<POINT*>(&rc), 2);
      releve.controles.push_back(rc);
    }
    return releve;
  }
  static void Zoome(OpenWindow& window, int32_t zoom) {
    window.Self().Set(Property::kZoom, zoom);
    ox::test::PumpPending();
  }
  static void ChangeDpi(OpenWindow& window, int32_t dpi) {
    RECT suggere{};
    GetWindowRect(window.Hwnd(), &suggere);
    SendMessageW(window.Hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggere));
    ox::test::PumpPending();
  }
};

TEST_F(WindowZoom, ZoomingToTwiceDoublesTheClientAreaAndTheControlsAroundTheCentre) {
  OpenWindow& window = OuvreFenetre(L"ZoomDouble");
  const Releve avant = Mesure(window);
  RECT client{};
  GetClientRect(window.Hwnd(), &client);
  MapWindowPoints(window.Hwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);

  // The dark pixels of a button's caption, in the button's client area.
  const auto encreBouton = [&](const wchar_t* nom) {
    const HWND bouton = window[nom].Hwnd();
    RECT rc{};
    GetClientRect(bouton, &rc);
    InflateRect(&rc, -6, -6);
    return ox::test::Capture::Window(bouton).Count(rc, RGB(0, 0, 0), 90);
  };
  const int encreAvant = encreBouton(L"Corner");
  ASSERT_GT(encreAvant, 0);

  Zoome(window, 200);
  EXPECT_EQ(std::stoi(window.Self().Text(Property::kZoom)), 200);
  // The button's caption grows with it, as the labels' do.
  EXPECT_GT(encreBouton(L"Corner"), 2 * encreAvant);
  const Releve double_ = Mesure(window);
  EXPECT_EQ(double_.client.cx, 2 * avant.client.cx);
  EXPECT_EQ(double_.client.cy, 2 * avant.client.cy);
  for (size_t i = 0; i < avant.controles.size(); ++i) {
    const RECT& a = avant.controles[i];
    const RECT& b = double_.controles[i];
    EXPECT_EQ(b.left, 2 * a.left) << i;
    EXPECT_EQ(b.top, 2 * a.top) << i;
    EXPECT_EQ(b.right - b.left, 2 * (a.right - a.left)) << i;
    EXPECT_EQ(b.bottom - b.top, 2 * (a.bottom - a.top)) << i;
  }
  // Around the centre: the client area moved left by half its growth (unless the work area stopped it).
  RECT apres{};
  GetClientRect(window.Hwnd(), &apres);
  MapWindowPoints(window.Hwnd(), nullptr, reinterpret_cast<POINT*>(&apres), 2);
  RECT travail{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &travail, 0);
  if (client.left - avant.client.cx / 2 >= travail.left) EXPECT_EQ(apres.left, client.left - avant.client.cx / 2);

  // Out of range values are clamped; the current zoom changes nothing.
  const struct {
    int32_t ecrit, lu;
  } cas[] = {{500, 400}, {400, 400}, {30, 50}, {100, 100}};
  for (const auto& c : cas) {
    Zoome(window, c.ecrit);
    EXPECT_EQ(std::stoi(window.Self().Text(Property::kZoom)), c.lu) << c.ecrit;
  }
  EXPECT_EQ(Mesure(window), avant) << Texte(Mesure(window)) << " / " << Texte(avant);
}

TEST_F(WindowZoom, RepeatedZoomsAndDpiChangesGiveBackEveryRectangle) {
  OpenWindow& window = OuvreFenetre(L"ZoomRounds");
  // Away from the work area's edges, so that no zoom is stopped by them.
  SetWindowPos(window.Hwnd(), nullptr, 500, 350, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  const Releve depart = Mesure(window);
  for (int round = 0; round < 3; ++round) {
    for (int32_t zoom : {200, 137, 100}) Zoome(window, zoom);
    const Releve apresZoom = Mesure(window);
    EXPECT_EQ(apresZoom, depart) << "round " << round << ": " << Texte(apresZoom) << " / " << Texte(depart);
    EXPECT_TRUE(EqualRect(&apresZoom.fenetre, &depart.fenetre))
        << "round " << round << ": " << Texte(apresZoom) << " / " << Texte(depart);

    ChangeDpi(window, 144);
    const Releve a144 = Mesure(window);
    EXPECT_EQ(a144.client.cx, MulDiv(depart.client.cx, 144, 96)) << round;
    EXPECT_EQ(a144.controles[0].right - a144.controles[0].left, 150) << round;
    ChangeDpi(window, 96);
    const Releve apresDpi = Mesure(window);
    EXPECT_EQ(apresDpi, depart) << "round " << round << ": " << Texte(apresDpi) << " / " << Texte(depart);
    EXPECT_TRUE(EqualRect(&apresDpi.fenetre, &depart.fenetre))
        << "round " << round << ": " << Texte(apresDpi) << " / " << Texte(depart);
  }
}

TEST_F(WindowZoom, ADpiChangeToTheWindowsOwnDpiChangesNothing) {
  OpenWindow& window = OuvreFenetre(L"ZoomReset");
  const Releve depart = Mesure(window);
  Zoome(window, 137);
  ASSERT_NE(Mesure(window).client.cx, depart.client.cx);
  // A DPI change to the DPI the window has does nothing.
  ChangeDpi(window, 96);
  EXPECT_EQ(Mesure(window).client.cx, MulDiv(depart.client.cx, 137, 100));
  Zoome(window, 100);
  EXPECT_EQ(Mesure(window), depart);
}

// Ctrl with the wheel zooms by one step of 25 % per wheel message, however many notches it carries, in the direction
// of the turn even for less than a notch.
TEST_F(WindowZoom, CtrlWithTheWheelZoomsByOneStepPerMessage) {
  OpenWindow& window = Open(Window(L"Wheel")
                                .Size(300, 200)
                                .Background(Rgb(240, 244, 250))
                                .Add(Label(L"Info").Caption(L"Information").At(10, 10, 120, 23)));
  const HWND hwnd = window.Hwnd();
  SetForegroundWindow(hwnd);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return GetForegroundWindow() == hwnd; }));
  RECT client{};
  GetClientRect(hwnd, &client);
  POINT centre{client.right / 2, client.bottom / 2};
  ClientToScreen(hwnd, &centre);
  ox::test::Mouse mouse;
  ox::test::Keyboard keyboard;
  mouse.MoveTo(centre);
  keyboard.Down(VK_CONTROL);
  mouse.Wheel(1);
  keyboard.Up(VK_CONTROL);
  EXPECT_TRUE(ox::test::PumpUntil([&] { return window.Self().Text(Property::kZoom) == L"125"; }))
      << window.Self().Text(Property::kZoom);
  const auto tourne = [&](int32_t delta) {
    GetCursorPos(&centre);
    SendMessageW(hwnd, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, delta), MAKELPARAM(centre.x, centre.y));
    ox::test::PumpPending();
    return window.Self().Text(Property::kZoom);
  };
  EXPECT_EQ(tourne(-2 * WHEEL_DELTA), L"100") << "two notches in one message are one step";
  EXPECT_EQ(tourne(WHEEL_DELTA / 2), L"125") << "half a notch forwards zooms in";
  EXPECT_EQ(tourne(-WHEEL_DELTA), L"100");
}

}  // namespace
}  // namespace ox::authoring
