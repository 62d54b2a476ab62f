// The native-window base: a real window made through it receives its messages through its thunk, in the order
// filter, class map, previous procedure; the object survives its own destruction inside a handler; no exception
// crosses the window procedure; thunks sit on pages that are never writable and go away with their windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bridge/lifecycle/process_lifecycle.h"
#include "controls/base/native_window.h"
#include "controls/base/window_thunk.h"
#include "core/system/owned_handle.h"
#include "support/compatible_bitmap.h"
#include "support/leak_check.h"
#include "support/message_sequence.h"
#include "support/pump.h"

namespace {

// Binds real Win32 windows to FenetreEnregistree objects and checks the binding from the first
// creation message to WM_NCDESTROY. The fixture registers the window classes once for its whole
// suite; a test then makes an object, gives it a window through Cree, sends it messages and drops
// the reference it got from new. TraiteMessage records each message it receives and chooses by
// number whether to answer, throw, destroy its own object or leave the message to the class map
// and the procedure behind it. Objects are counted, and the window procedure holds one for the
// length of a call, which is what lets an object go away inside its own handler.
constexpr UINT kHandledByFilter = WM_APP + 1;
constexpr UINT kMapped = WM_APP + 2;
constexpr UINT kUnknown = WM_APP + 3;
constexpr UINT kThrows = WM_APP + 4;
constexpr UINT kDestroysItself = WM_APP + 5;
// The filter and the map answer differently, and neither answers the 0 that DefWindowProcW gives
// for an unknown message, so a result alone tells which stage replied.
constexpr LRESULT kFilterAnswer = 42;
constexpr LRESULT kMapAnswer = 7;
constexpr RECT kBounds{10, 10, 210, 110};
constexpr int kManyWindows = 1000;
constexpr int kFocusWidth = 100;
constexpr int kFocusHeight = 50;
constexpr int kFocusInset = 2;

// The variable exists only for its initializer, which registers the counter during static
// initialization, ahead of the first test.
const bool gCountsThunkPages = [] {
  ox::test::RegisterLeakCounter("thunk pages", [] { return ox::WindowThunk::nPagesReservees(); });
  return true;
}();

// A window object that records what reaches its filter and its map.
class FenetreEnregistree : public CFenetreWinAutonome {
 public:
  // The counter belongs to the test and must outlive the object; null means that nobody counts.
  // The class name is kept as a pointer, so it needs the lifetime of a literal.
  explicit FenetreEnregistree(int* destructions = nullptr, const wchar_t* classe = ox::kWindowClassName,
                              bool ansi = false)
      : m_destructions(destructions), m_classe(classe), m_ansi(ansi) {}
  ~FenetreEnregistree() override {
    if (m_destructions) ++*m_destructions;
  }

  ox::test::MessageRecorder filtered;
  std::vector<WPARAM> mapped;
  // Made from WM_CREATE, to check nested creations.
  FenetreEnregistree* child = nullptr;
  bool createsChild = false;
  bool handlesNcDestroy = false;

  const wchar_t* pszGetNomClasse() const override { return m_classe; }
  bool bCreeAnsi() const override { return m_ansi; }

  // Recording comes first, so a message whose handler throws or destroys the object is in the list
  // too. Yes ends the message with the result given here; No lets it go on to the map and then to
  // the procedure behind.
  ox::Handled TraiteMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    filtered.Record(hGetHwnd(), message, wParam, lParam);
    switch (message) {
      case kHandledByFilter:
        result = kFilterAnswer;
        return ox::Handled::Yes;
      case kThrows:
        throw std::runtime_error("handler failed");
      case kDestroysItself:
        // The owner lets go of the object and its window from inside its handler.
        Detruit();
        nLibereReference();
        // Still safe to touch: the window procedure holds the object until the call is over.
        filtered.Record(nullptr, message, wParam, lParam);
        return ox::Handled::Yes;
      case WM_NCDESTROY:
        // Yes keeps the window's last message from the later stages, to check that unbinding does
        // not depend on them.
        return handlesNcDestroy ? ox::Handled::Yes : ox::Handled::No;
      case WM_CREATE:
        // WM_CREATE arrives while the parent's own bCreeEx is still running, so the two creations
        // are nested. The parent's handle must be bound by now, as a WS_CHILD window cannot be
        // made without it.
        if (createsChild) {
          child = new FenetreEnregistree;
          child->bCreeEx(L"child", WS_CHILD, hGetHwnd(), nullptr, GetModuleHandleW(nullptr), RECT{0, 0, 20, 20});
        }
        return ox::Handled::No;
      default:
        return CFenetreWin::TraiteMessage(message, wParam, lParam, result);
    }
  }

  const Carte& CarteMessages() const override {
    // Built once, on the first call, and shared by all objects of the class, which is why an entry
    // names a member function and no object. It is built on the base class's map.
    static const Carte carte(CFenetreWin::CarteMessages(), {Entree(kMapped, &FenetreEnregistree::SurMessageCarte)});
    return carte;
  }

 private:
  LRESULT SurMessageCarte(WPARAM wParam, LPARAM) {
    mapped.push_back(wParam);
    return kMapAnswer;
  }

  int* m_destructions;
  const wchar_t* m_classe;
  bool m_ansi;
};

class NativeWindowTest : public testing::Test {
 protected:
  // The classes have to be registered before a window is made: without them bCreeEx answers
  // ERROR_NOT_READY.
  static void SetUpTestSuite() { ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr))); }
  static void TearDownTestSuite() { DesenregistreClassesFenetres(GetModuleHandleW(nullptr)); }

  // Makes a top-level window of 200 by 100 pixels, hidden because the default style lacks
  // WS_VISIBLE. Tests look at the handle, not at the returned error code, to learn whether it
  // worked.
  static DWORD Cree(CFenetreWin& objet, DWORD style = WS_OVERLAPPEDWINDOW) {
    return objet.bCreeEx(L"test", style, nullptr, nullptr, GetModuleHandleW(nullptr), kBounds);
  }
};

TEST_F(NativeWindowTest, CreationBindsTheWindowBeforeItsFirstMessage) {
  auto* objet = new FenetreEnregistree;
  Cree(*objet);  // the answer is the system's last error, which Wine may leave set on a success
  const HWND hWnd = objet->hGetHwnd();
  ASSERT_NE(hWnd, nullptr);
  EXPECT_FALSE(objet->bEnCreation());
  EXPECT_EQ(objet->pfnGetProcedurePrecedente(), nullptr);  // the library's own class ends in DefWindowProcW
  EXPECT_FALSE(objet->bSousClasseeParAutre());

  // All of these are sent before CreateWindowExW returns. A window with a sizing frame gets
  // WM_GETMINMAXINFO ahead of WM_NCCREATE, so a binding made only on WM_NCCREATE would miss the
  // first one.
  EXPECT_TRUE(objet->filtered.Matches({{WM_GETMINMAXINFO}, {WM_NCCREATE}, {WM_NCCALCSIZE}, {WM_CREATE}},
                                      ox::test::SequenceMatch::kStartsWith));

  // Destroying the window clears the handle but leaves the object alive, since the test still
  // holds its reference. WM_NCDESTROY is the last message a window gets, hence the last one
  // recorded.
  DestroyWindow(hWnd);
  EXPECT_EQ(objet->hGetHwnd(), nullptr);
  EXPECT_EQ(objet->filtered.Messages().back(), UINT(WM_NCDESTROY));
  objet->nLibereReference();
}

TEST_F(NativeWindowTest, MessagesGoToTheFilterThenTheMapThenTheDefault) {
  auto* objet = new FenetreEnregistree;
  Cree(*objet);
  const HWND hWnd = objet->hGetHwnd();
  ASSERT_NE(hWnd, nullptr);
  // Drops the creation messages, so that what follows compares only the messages sent here.
  objet->filtered.Clear();

  EXPECT_EQ(SendMessageW(hWnd, kHandledByFilter, 1, 0), kFilterAnswer);
  EXPECT_TRUE(objet->mapped.empty());  // handled by the filter: the map never sees it
  EXPECT_EQ(SendMessageW(hWnd, kMapped, 2, 0), kMapAnswer);
  EXPECT_EQ(objet->mapped, std::vector<WPARAM>{2});
  EXPECT_EQ(SendMessageW(hWnd, kUnknown, 3, 0), 0);  // DefWindowProcW's answer
  using ox::test::kWParam;
  EXPECT_TRUE(objet->filtered.Matches({{kHandledByFilter, kWParam, 1}, {kMapped, kWParam, 2}, {kUnknown, kWParam, 3}}));

  // The query answers the object and reaches no handler.
  EXPECT_EQ(SendMessageW(hWnd, ox::kMessageQueryObject, 0, 0), reinterpret_cast<LRESULT>(objet));
  EXPECT_EQ(CFenetreWin::pclGetObjetFenetre(hWnd), objet);
  EXPECT_EQ(objet->filtered.Recorded().size(), 3u);

  objet->nLibereReference();  // the destructor destroys the window that is still there
  EXPECT_FALSE(IsWindow(hWnd));
}

TEST_F(NativeWindowTest, AnAnsiCreationIsBoundToo) {
  auto* objet = new FenetreEnregistree(nullptr, ox::kWindowClassName, true);
  Cree(*objet, WS_POPUP);
  const HWND hWnd = objet->hGetHwnd();
  ASSERT_NE(hWnd, nullptr);
  // Reading the title back shows that it was converted for the ANSI call: wide text taken as bytes
  // would end at the zero byte after the first letter and give "t".
  wchar_t titre[16] = {};
  GetWindowTextW(hWnd, titre, 16);
  EXPECT_STREQ(titre, L"test");
  EXPECT_EQ(CFenetreWin::pclGetObjetFenetre(hWnd), objet);
  objet->nLibereReference();
}

TEST_F(NativeWindowTest, WindowsThatAreNoObjectAnswerNull) {
  const HWND statique = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(statique, nullptr);
  EXPECT_EQ(SendMessageW(statique, ox::kMessageQueryObject, 0, 0), 0);
  EXPECT_EQ(CFenetreWin::pclGetObjetFenetre(statique), nullptr);
  EXPECT_EQ(CFenetreWin::pclGetObjetFenetre(nullptr), nullptr);
  // An object's address means nothing outside its own process, so such a window has to answer
  // null.
  EXPECT_EQ(CFenetreWin::pclGetObjetFenetre(GetDesktopWindow()), nullptr);  // another process's window
  DestroyWindow(statique);

  // A window of the library's class that no object made answers as a plain window.
  const HWND libre = CreateWindowExW(0, ox::kWindowClassName, L"Libre", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(libre, nullptr);
  EXPECT_EQ(SendMessageW(libre, ox::kMessageQueryObject, 0, 0), 0);
  EXPECT_EQ(CFenetreWin::pclGetObjetFenetre(libre), nullptr);
  // DefWindowProcW keeps the text of a plain window, so reading it back shows that messages still
  // get there with no object bound.
  EXPECT_TRUE(SetWindowTextW(libre, L"Texte"));
  wchar_t texte[16] = {};
  GetWindowTextW(libre, texte, 16);
  EXPECT_STREQ(texte, L"Texte");
  DestroyWindow(libre);
}

TEST_F(NativeWindowTest, ThunkPagesAreNeverWritable) {
  auto* objet = new FenetreEnregistree;
  Cree(*objet);
  ASSERT_NE(objet->hGetHwnd(), nullptr);
  // Within one process, the wide call on a wide window gives the procedure's real address, here
  // that of the thunk.
  const auto* thunk = reinterpret_cast<const void*>(GetWindowLongPtrW(objet->hGetHwnd(), GWLP_WNDPROC));
  MEMORY_BASIC_INFORMATION region{};
  ASSERT_NE(VirtualQuery(thunk, &region, sizeof region), 0u);
  // Compared exactly: a page that could be both written and run would report
  // PAGE_EXECUTE_READWRITE.
  EXPECT_EQ(region.Protect, DWORD(PAGE_EXECUTE_READ));
  EXPECT_EQ(region.Type, DWORD(MEM_PRIVATE));
  EXPECT_GE(ox::WindowThunk::nPagesReservees(), 1);

  // The object itself stays in memory that does not execute.
  ASSERT_NE(VirtualQuery(objet, &region, sizeof region), 0u);
  EXPECT_EQ(region.Protect & (PAGE_EXECUTE | PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE), 0u);
  objet->nLibereReference();
}

TEST_F(NativeWindowTest, AThousandWindowsLeaveNoPagesBehind) {
  std::vector<FenetreEnregistree*> objets;
  for (int i = 0; i < kManyWindows; ++i) {
    objets.push_back(new FenetreEnregistree);
    Cree(*objets.back(), WS_POPUP);
    ASSERT_NE(objets.back()->hGetHwnd(), nullptr) << i;
  }
  // All the windows are alive at this point, so a thunk shared by two of them would make one
  // answer with the other's object.
  for (auto* objet : objets)
    EXPECT_EQ(SendMessageW(objet->hGetHwnd(), ox::kMessageQueryObject, 0, 0), reinterpret_cast<LRESULT>(objet));
  for (auto* objet : objets) objet->nLibereReference();
  // The count covers the whole process, so a window left over from an earlier test would show here
  // as well.
  EXPECT_EQ(ox::WindowThunk::nPagesReservees(), 0);
}

TEST_F(NativeWindowTest, AnObjectDestroyedInItsOwnHandlerDoesNoHarm) {
  int destructions = 0;
  auto* objet = new FenetreEnregistree(&destructions);
  Cree(*objet);
  const HWND hWnd = objet->hGetHwnd();
  // The handler destroys the window and drops the test's reference, and the window procedure drops
  // the last one before SendMessageW returns. The count is therefore already 1 on the next line,
  // and objet must not be used again.
  EXPECT_EQ(SendMessageW(hWnd, kDestroysItself, 0, 0), 0);
  EXPECT_EQ(destructions, 1);
  EXPECT_FALSE(IsWindow(hWnd));
}

TEST_F(NativeWindowTest, ReleaseOnDestroyDropsTheObjectsOwnReference) {
  int destructions = 0;
  auto* objet = new FenetreEnregistree(&destructions);
  Cree(*objet);
  // The end of the window now uses up the reference that came with new, so this test has no
  // nLibereReference: a second release would reach a freed object.
  objet->SetLibereADestruction(true);
  DestroyWindow(objet->hGetHwnd());
  EXPECT_EQ(destructions, 1);
}

TEST_F(NativeWindowTest, AHandledLastMessageStillUnbindsTheWindow) {
  auto* objet = new FenetreEnregistree;
  objet->handlesNcDestroy = true;
  Cree(*objet);
  const HWND hWnd = objet->hGetHwnd();
  DestroyWindow(hWnd);
  EXPECT_EQ(objet->hGetHwnd(), nullptr);
  EXPECT_EQ(objet->pfnGetProcedurePrecedente(), nullptr);
  objet->nLibereReference();
}

TEST_F(NativeWindowTest, TheFocusRectangleIsInsetOnEverySide) {
  auto* objet = new FenetreEnregistree;
  Cree(*objet, WS_POPUP);
  const HWND hWnd = objet->hGetHwnd();
  // Brings the window to the size of the bitmap, because DessineFocus is given no size and works
  // from the window's own.
  SetWindowPos(hWnd, nullptr, 0, 0, kFocusWidth, kFocusHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  const ox::test::CompatibleBitmap image(kFocusWidth, kFocusHeight);
  const HDC memoire = image.Dc();
  // All pixels start white, so any other colour counts as drawn.
  PatBlt(memoire, 0, 0, kFocusWidth, kFocusHeight, WHITENESS);
  objet->DessineFocus(memoire, kFocusInset);

  // The dotted line may start on either pixel of a pair: count the touched pixels of each row and column.
  const auto rangee = [&](int y) {
    int n = 0;
    for (int x = 0; x < kFocusWidth; ++x) n += GetPixel(memoire, x, y) != RGB(255, 255, 255);
    return n;
  };
  const auto colonne = [&](int x) {
    int n = 0;
    for (int y = 0; y < kFocusHeight; ++y) n += GetPixel(memoire, x, y) != RGB(255, 255, 255);
    return n;
  };
  // With an inset of 2 in 100 by 50 pixels, the frame lies on rows 2 and 47 and on columns 2 and
  // 97. The next lines out, rows 1 and 48 and columns 1 and 98, must stay white.
  EXPECT_GT(rangee(kFocusInset), 0);
  EXPECT_GT(rangee(kFocusHeight - kFocusInset - 1), 0);
  EXPECT_GT(colonne(kFocusInset), 0);
  EXPECT_GT(colonne(kFocusWidth - kFocusInset - 1), 0);
  EXPECT_EQ(rangee(kFocusInset - 1), 0);
  EXPECT_EQ(rangee(kFocusHeight - kFocusInset), 0);
  EXPECT_EQ(colonne(kFocusInset - 1), 0);
  EXPECT_EQ(colonne(kFocusWidth - kFocusInset), 0);
  EXPECT_LE(rangee(kFocusHeight / 2), 2);  // the two sides at most: nothing inside

  objet->nLibereReference();
}

TEST_F(NativeWindowTest, AnExceptionStopsAtTheWindowProcedure) {
  auto* objet = new FenetreEnregistree;
  Cree(*objet);
  const HWND hWnd = objet->hGetHwnd();
  // A C++ exception must not unwind through the system's own frames between SendMessageW and the
  // handler. It is stopped before them, and the message answers 0.
  EXPECT_EQ(SendMessageW(hWnd, kThrows, 0, 0), 0);
  EXPECT_EQ(SendMessageW(hWnd, kMapped, 5, 0), kMapAnswer);  // the window still works
  objet->nLibereReference();
}

TEST_F(NativeWindowTest, AChildMadeDuringCreationIsBoundToItsOwnObject) {
  auto* parent = new FenetreEnregistree;
  parent->createsChild = true;
  Cree(*parent);
  ASSERT_NE(parent->hGetHwnd(), nullptr);
  ASSERT_NE(parent->child, nullptr);
  const HWND hChild = parent->child->hGetHwnd();
  ASSERT_NE(hChild, nullptr);
  EXPECT_EQ(GetParent(hChild), parent->hGetHwnd());
  EXPECT_EQ(CFenetreWin::pclGetObjetFenetre(hChild), parent->child);
  EXPECT_EQ(CFenetreWin::pclGetObjetFenetre(parent->hGetHwnd()), parent);

  // Copied now, because the parent object is gone after its release and its child field can no
  // longer be read.
  FenetreEnregistree* child = parent->child;
  parent->nLibereReference();  // the parent's window takes the child's with it
  EXPECT_EQ(child->hGetHwnd(), nullptr);
  child->nLibereReference();
}

TEST_F(NativeWindowTest, AFailedCreationLeavesTheObjectUnbound) {
  auto* objet = new FenetreEnregistree(nullptr, L"OmbrixNoSuchClass");
  EXPECT_NE(Cree(*objet), 0u);  // the system's error, for a class that does not exist
  EXPECT_EQ(objet->hGetHwnd(), nullptr);
  // No window came to end the creation, so the failure itself has to clear this state.
  EXPECT_FALSE(objet->bEnCreation());
  objet->nLibereReference();
}

TEST_F(NativeWindowTest, ASystemClassKeepsItsOwnProcedureBehindTheObject) {
  auto* bouton = new FenetreEnregistree(nullptr, L"BUTTON");
  // The check-box style matters: a plain push button ignores BM_SETCHECK and would answer 0 below.
  Cree(*bouton, WS_POPUP | BS_AUTOCHECKBOX);
  const HWND hWnd = bouton->hGetHwnd();
  ASSERT_NE(hWnd, nullptr);
  EXPECT_NE(bouton->pfnGetProcedurePrecedente(), nullptr);
  SendMessageW(hWnd, BM_SETCHECK, BST_CHECKED, 0);  // unknown to the object: the button's own procedure runs
  EXPECT_EQ(SendMessageW(hWnd, BM_GETCHECK, 0, 0), BST_CHECKED);
  bouton->nLibereReference();
}

TEST_F(NativeWindowTest, AttachAndDetachAnExistingWindow) {
  const HWND statique = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  // Kept to check that both ways of letting go, binding another window and Detache, put the first
  // procedure back.
  const auto original = GetWindowLongPtrW(statique, GWLP_WNDPROC);
  auto* objet = new FenetreEnregistree;
  objet->Attache(statique);
  EXPECT_EQ(objet->hGetHwnd(), statique);
  EXPECT_EQ(CFenetreWin::pclGetObjetFenetre(statique), objet);
  EXPECT_EQ(SendMessageW(statique, kMapped, 9, 0), kMapAnswer);

  // A window that an object owns is not taken by a second one.
  auto* second = new FenetreEnregistree;
  second->Attache(statique);
  EXPECT_EQ(second->hGetHwnd(), nullptr);
  second->nLibereReference();

  // Other code subclassing after the object is seen.
  const auto thunk = SetWindowLongPtrW(statique, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
  EXPECT_TRUE(objet->bSousClasseeParAutre());
  SetWindowLongPtrW(statique, GWLP_WNDPROC, thunk);
  EXPECT_FALSE(objet->bSousClasseeParAutre());

  // Binding another window gives the first one back.
  const HWND autre = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  objet->Attache(autre);
  EXPECT_EQ(objet->hGetHwnd(), autre);
  EXPECT_EQ(GetWindowLongPtrW(statique, GWLP_WNDPROC), original);
  objet->Detache();
  DestroyWindow(autre);
  objet->Attache(statique);

  objet->Detache();
  EXPECT_EQ(objet->hGetHwnd(), nullptr);
  EXPECT_EQ(GetWindowLongPtrW(statique, GWLP_WNDPROC), original);
  EXPECT_EQ(CFenetreWin::pclGetObjetFenetre(statique), nullptr);
  objet->nLibereReference();
  EXPECT_TRUE(IsWindow(statique));  // detached: the object's end leaves the window alone
  DestroyWindow(statique);
}

TEST_F(NativeWindowTest, DestroyingFromAnotherThreadAsksTheOwningThreadToClose) {
  auto* objet = new FenetreEnregistree;
  Cree(*objet);
  const HWND hWnd = objet->hGetHwnd();
  std::atomic<bool> done{false};
  std::thread autre([&] {
    objet->Detruit();
    done = true;
  });
  // DestroyWindow works only on the thread that made the window, so the request is carried out
  // here as WM_CLOSE. This thread has to pump before it joins, or the other one could wait for a
  // thread that no longer handles messages.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return done.load(); }));
  autre.join();
  EXPECT_TRUE(objet->filtered.Matches({{WM_CLOSE}}, ox::test::SequenceMatch::kContains));
  EXPECT_FALSE(IsWindow(hWnd));  // DefWindowProcW destroyed it on this thread
  objet->nLibereReference();
}

// Uses TEST and a suite name of its own, so the fixture's registration is not in force: it lasts
// only from the first to the last test of NativeWindowTest.
TEST(NativeWindowBeforeStartUp, CreationFailsWithoutBindingAnything) {
  auto* objet = new FenetreEnregistree;
  EXPECT_EQ(objet->bCreeEx(L"", WS_POPUP, nullptr, nullptr, GetModuleHandleW(nullptr), kBounds),
            DWORD(ERROR_NOT_READY));
  EXPECT_EQ(objet->hGetHwnd(), nullptr);
  objet->nLibereReference();
}

TEST_F(NativeWindowTest, TheClassIsOursOrNoOnes) {
  EXPECT_TRUE(CFenetreWin::bEnregistreClasse(GetModuleHandleW(nullptr), ox::kWindowClassName, 0));  // again
  constexpr wchar_t kForeign[] = L"OmbrixForeignClass";
  WNDCLASSW etrangere{};
  etrangere.lpfnWndProc = DefWindowProcW;
  etrangere.hInstance = GetModuleHandleW(nullptr);
  etrangere.lpszClassName = kForeign;
  ASSERT_NE(RegisterClassW(&etrangere), 0);
  // The name belongs to a class with another procedure, whose windows would never reach the
  // library, so an existing name alone must not count as success.
  EXPECT_FALSE(CFenetreWin::bEnregistreClasse(GetModuleHandleW(nullptr), kForeign, 0));
  UnregisterClassW(kForeign, GetModuleHandleW(nullptr));

  WNDCLASSW notre{};
  ASSERT_TRUE(GetClassInfoW(GetModuleHandleW(nullptr), ox::kWindowClassName, &notre));
  // Without CS_DBLCLKS, Windows sends a second button-down message in place of the double-click
  // one.
  EXPECT_EQ(notre.style & CS_DBLCLKS, UINT(CS_DBLCLKS));
  EXPECT_EQ(notre.cbWndExtra, ox::kWindowClassExtraBytes);
}

}  // namespace
