// The relay over a window that a hosted component made: the hosting control sees that window's messages, what it
// leaves reaches the window's own procedure, and once the control's window is gone every message is swallowed.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "window_fixture.h"

#include "controls/base/control_hierarchy.h"
#include "support/message_sequence.h"
#include "windows/window/hosted_window_relay.h"

namespace {

using ox::test::WindowTest;

constexpr UINT kMessageHote = WM_APP + 7;

// A hosting control that records the messages its own handling receives and takes one of them.
class ChampHote : public ox::test::ChampTest {
 public:
  ox::Handled TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) override {
    messages.Record(hGetHwnd(), nMessage, wParam, lParam);
    if (nMessage == kMessageHote) {
      lResultat = 42;
      return ox::Handled::Yes;
    }
    return ox::test::ChampTest::TraiteMessage(nMessage, wParam, lParam, lResultat);
  }
  ox::test::MessageRecorder messages;
};

class HostedWindowRelay : public WindowTest {
 protected:
  ChampHote* Hote(CFenetre* fenetre) {
    auto* champ = new ChampHote;
    champ->Hierarchie().pclFenetreMere = fenetre;
    fenetre->Conteneur().AjouteChamp(champ, 0);
    champ->nLibereReference();
    champ->Attache(CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 40, fenetre->hGetHwnd(),
                                   nullptr, GetModuleHandleW(nullptr), nullptr));
    return champ;
  }
  static HWND Etrangere(HWND parent) {
    return CreateWindowExW(0, L"STATIC", L"before", WS_CHILD | WS_VISIBLE, 0, 50, 100, 40, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }
  static std::wstring Texte(HWND window) {
    wchar_t text[32] = {};
    GetWindowTextW(window, text, 32);
    return text;
  }
};

TEST_F(HostedWindowRelay, TheHostingControlSeesTheWindowsMessagesAndWhatItLeavesReachesTheWindow) {
  CFenetre* fenetre = Fenetre(200, 120);
  ChampHote* hote = Hote(fenetre);
  const HWND etrangere = Etrangere(fenetre->hGetHwnd());
  auto* relais = new CRelaisFenetreHote(hote, ox::RelayMode::kTraitement);
  relais->Attache(etrangere);
  EXPECT_EQ(SendMessageW(etrangere, kMessageHote, 0, 0), 42);
  SetWindowTextW(etrangere, L"after");
  EXPECT_EQ(Texte(etrangere), L"after") << "the window's own procedure still runs";
  EXPECT_TRUE(hote->messages.Matches({{kMessageHote}, {WM_SETTEXT}}, ox::test::SequenceMatch::kContains));

  // The foreign window's destruction detaches the relay, which its owner then deletes.
  DestroyWindow(etrangere);
  EXPECT_EQ(relais->hGetHwnd(), nullptr);
  relais->nLibereReference();
}

TEST_F(HostedWindowRelay, OnceTheControlsWindowIsGoneEveryMessageIsSwallowed) {
  CFenetre* fenetre = Fenetre(200, 120);
  ChampHote* hote = Hote(fenetre);
  const HWND etrangere = Etrangere(fenetre->hGetHwnd());
  auto* relais = new CRelaisFenetreHote(hote, ox::RelayMode::kFiltre);
  relais->Attache(etrangere);
  SetWindowTextW(etrangere, L"relayed");
  EXPECT_EQ(Texte(etrangere), L"relayed");
  DestroyWindow(hote->hGetHwnd());
  SetWindowTextW(etrangere, L"lost");
  // Reading the text is a message too: the text the window keeps is read without one.
  wchar_t garde[32] = {};
  InternalGetWindowText(etrangere, garde, 32);
  EXPECT_EQ(std::wstring(garde), L"relayed");
  EXPECT_EQ(SendMessageW(etrangere, WM_GETTEXTLENGTH, 0, 0), 0) << "swallowed";
  DestroyWindow(etrangere);
  relais->nLibereReference();
}

}  // namespace
