// How a window paints: its background colour and title on screen, the emulated glass frame's pixel work, the
// title's rewrites, the default icons, greying, the immediate repaint and the invalidation that reaches its
// controls. Set OX_SHEET_DIR to a folder to get screenshots of the windows as they were checked.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <utility>
#include <vector>

#include "../../controls/base/paint_fixture.h"
#include "../../draw/frames/frame_fixture.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type.h"
#include "controls/base/property.h"
#include "controls/simple/button/button.h"
#include "core/errors/error.h"
#include "core/system/clock.h"
#include "core/system/desktop_composition.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/elements/window_elements.h"
#include "draw/images/theme_loader.h"
#include "support/bmp_file.h"
#include "support/memory_bitmap.h"
#include "support/pump.h"
#include "support/screen.h"
#include "support/stepped_clock.h"
#include "window_fixture.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_frame_handler.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_scrolling.h"
#include "windows/window/window_size.h"
#include "windows/window/window_title.h"
#include "windows/window/window_validation.h"
#include <ox220obj/image_module.h>
#include <ox220obj/module_manager.h>
#include <ox220obj/vm_module_service.h>

namespace ox::test {
namespace {

constexpr COLORREF kVert = RGB(30, 140, 90);
constexpr COLORREF kOrange = RGB(230, 120, 20);
constexpr int kLargeur = 320;
constexpr int kHauteur = 200;

// Every pixel of the client area but the size grip's corner has the colour.
bool HorsPoignee(const ox::test::Capture& image, COLORREF colour) {
  const int side = MulDiv(16, ox::test::Screen::Dpi(), 96);
  return image.RegionIs(RECT{0, 0, kLargeur, kHauteur - side}, colour, 2) &&
         image.RegionIs(RECT{0, kHauteur - side, kLargeur - side, kHauteur}, colour, 2);
}
bool HorsPoignee(const ox::test::MemoryBitmap& image, COLORREF colour) {
  const int side = MulDiv(16, ox::test::Screen::Dpi(), 96);
  return image.RegionIs(RECT{0, 0, kLargeur, kHauteur - side}, colour) &&
         image.RegionIs(RECT{0, kHauteur - side, kLargeur - side, kHauteur}, colour);
}

// How far, per channel, a colour may stand from the one expected.
constexpr int kColourTolerance = 2;

// A window from the factory, with the caller's one reference, released at the end.
class Window {
 public:
  Window() {
    CObjet* objet = nullptr;
    EXPECT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
    fenetre = dynamic_cast<CFenetre*>(objet);
  }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() {
    if (fenetre) fenetre->nLibereReference();
  }
  // Its native window on screen, with a client area of the test's size.
  void Open(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, POINT at = POINT{80, 80}) {
    RECT rect{at.x, at.y, at.x + kLargeur, at.y + kHauteur};
    AdjustWindowRect(&rect, style, FALSE);
    fenetre->bCreeEx(L"", style, nullptr, nullptr, GetModuleHandleW(nullptr), rect);
    ASSERT_TRUE(IsWindow(fenetre->hGetHwnd()));
    Settle();
  }
  void SetColour(COLORREF colour) {
    auto* style = dynamic_cast<CElementStyleFondFenetre*>(fenetre->pclGetStyle());
    ASSERT_NE(style, nullptr);
    style->fond.nCouleurFond = colour;
  }
  void Settle() {
    const HWND hWnd = fenetre->hGetHwnd();
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    PumpUntil([&] { return !GetUpdateRect(hWnd, nullptr, FALSE); });
    PumpPending();
  }
  // Writes what the screen shows of the whole window when the run asks for screenshots.
  void Screenshot(const wchar_t* name) const { EXPECT_TRUE(SaveWindowSheet(fenetre->hGetHwnd(), name, false)); }
  CFenetre* operator->() const { return fenetre; }

  CFenetre* fenetre = nullptr;
};

// Visual themes are off for the time of a test.
BOOL WINAPI AucunTheme() { return FALSE; }
class SansThemeActif {
 public:
  SansThemeActif() : m_precedent(ox::gTheme.IsThemeActive) {
    ChargeUxTheme();
    ox::gTheme.IsThemeActive = &AucunTheme;
    ox::OublieThemeActif();
  }
  SansThemeActif(const SansThemeActif&) = delete;
  SansThemeActif& operator=(const SansThemeActif&) = delete;
  ~SansThemeActif() {
    ox::gTheme.IsThemeActive = m_precedent;
    ox::OublieThemeActif();
  }

 private:
  BOOL(WINAPI* m_precedent)();
};

// The windows paint through the stand-in host's drawing module, as they do in an application.
class WindowPaintingTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!gpclContexteApplication) CContexteApplication::pclCree();
    ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
    ox::RemplaceSourceModuleDessin(&HostDrawingModule);
  }
  static void TearDownTestSuite() { ox::RemplaceSourceModuleDessin(nullptr); }
  void SetUp() override {
    IFabriquePeintre* module = HostDrawingModule();
    if (!module) GTEST_SKIP() << "no drawing module";
    module->Libere();
  }
};

// A push button of the window at a rectangle.
CChampBouton* Bouton(Window& window, const wchar_t* caption, RECT rect) {
  CObjet* object = nullptr;
  EXPECT_EQ(pclCreeChampParType(ox::kButtonType, &object), S_OK);
  auto* button = static_cast<CChampBouton*>(object);
  button->Hierarchie().pclFenetreMere = window.fenetre;
  auto& g = button->Geometrie();
  g.nX96 = g.nX = rect.left;
  g.nY96 = g.nY = rect.top;
  g.nLargeur96 = g.nLargeur = g.nLargeurClient = rect.right - rect.left;
  g.nHauteur96 = g.nHauteur = g.nHauteurClient = rect.bottom - rect.top;
  button->SetLibelle(caption);
  const CRectangle rc(rect.left, rect.top, g.nLargeur, g.nHauteur);
  EXPECT_TRUE(button->bCreeFenetre(window->hGetHwnd(), 1, nullptr, &rc));
  return button;
}

// The window's frame offsets as its opening sizes them from its styles: where its client area lies in it. (A window
// created bare, as these are, has none.)
void PoseDecalageCadre(Window& window) {
  const HWND hWnd = window->hGetHwnd();
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  POINT client{};
  ClientToScreen(hWnd, &client);
  window->Geometrie().nCadreX = client.x - fenetre.left;
  window->Geometrie().nCadreY = client.y - fenetre.top;
}

// The caches that a first button fills (fonts, brushes, themes) stay for the process.
TEST(WarmUp, AFirstButtonOverAWindowFillsTheLibrarysCaches) {
  if (!gpclContexteApplication) CContexteApplication::pclCree();
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  ox::RemplaceSourceModuleDessin(&HostDrawingModule);
  for (const bool themed : {true, false}) {
    std::unique_ptr<SansThemeActif> sansTheme;
    if (!themed) sansTheme = std::make_unique<SansThemeActif>();
    Window window;
    window.Open(WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE);
    CChampBouton* normal = Bouton(window, L"Normal", RECT{20, 20, 120, 48});
    CChampBouton* inactive = Bouton(window, L"Inactive", RECT{20, 70, 120, 98});
    inactive->SetEtat(ox::kStateGreyed);
    window.Settle();
    window->PeintureFenetre().bGrisageForce = 1;
    EnableWindow(window->hGetHwnd(), FALSE);
    window.Settle();
    for (CChampBouton* button : {normal, inactive}) {
      button->Detruit();
      button->nLibereReference();
    }
  }
  ox::RemplaceSourceModuleDessin(nullptr);
}

// Buttons of one window that show the same picture share the one loaded first, which stays with the second when the
// first lets it go; a path that differs, if only in case, loads its own.
TEST_F(WindowPaintingTest, ButtonsOfAWindowShareAPictureLoadedFromTheSamePath) {
  const std::wstring path = SaveBandsPng(L"ox_shared_button.png", 24, 16, RGB(200, 0, 0));
  ASSERT_FALSE(path.empty());
  std::wstring upper = path;
  for (wchar_t& c : upper) c = static_cast<wchar_t>(towupper(c));

  Window window;
  window.Open();
  std::vector<CChampBouton*> buttons;
  for (int i = 0; i < 3; ++i) {
    buttons.push_back(Bouton(window, L"", RECT{20, 20 + 40 * i, 120, 50 + 40 * i}));
    window->EnregistreChamp(buttons.back());
  }
  CChampBouton& first = *buttons[0];
  CChampBouton& second = *buttons[1];
  CChampBouton& other = *buttons[2];
  CValeur name(path.c_str());
  first.SetProprieteParId(Property::ButtonImage, name);
  ASSERT_NE(first.pclGetImage(), nullptr);
  second.SetProprieteParId(Property::ButtonImage, name);
  EXPECT_EQ(second.pclGetImage(), first.pclGetImage());
  CValeur upperName(upper.c_str());
  other.SetProprieteParId(Property::ButtonImage, upperName);
  ASSERT_NE(other.pclGetImage(), nullptr);
  EXPECT_NE(other.pclGetImage(), first.pclGetImage());

  CValeur none(L"");
  first.SetProprieteParId(Property::ButtonImage, none);
  EXPECT_EQ(first.pclGetImage(), nullptr);
  ASSERT_NE(second.pclGetImage(), nullptr);
  window.Settle();
  const Capture face = Capture::Window(second.hGetHwnd());
  EXPECT_GT(face.Count(RECT{0, 0, face.Width(), face.Height()}, RGB(200, 0, 0), 30), 100)
      << "the shared picture still draws";
  for (CChampBouton* button : buttons) {
    window->OublieChamp(button);
    button->Detruit();
    button->nLibereReference();
  }
  DeleteFileW(path.c_str());
}

TEST_F(WindowPaintingTest, TheWindowPaintsItsColourAndShowsItsTitle) {
  Window window;
  window.SetColour(kVert);
  window.Open();
  window->SetTitre(L"Orders");
  window.Settle();
  wchar_t texte[32] = {};
  GetWindowTextW(window->hGetHwnd(), texte, 32);
  EXPECT_STREQ(texte, L"Orders");
  EXPECT_STREQ(window->pszGetTitre(), L"Orders");
  const Capture client = Capture::Window(window->hGetHwnd());
  EXPECT_TRUE(HorsPoignee(client, kVert));
  window.Screenshot(L"window_colour_and_title");

  // A new colour shows once the window is invalidated.
  window.SetColour(kOrange);
  window->Invalide(nullptr, 0);
  window.Settle();
  EXPECT_TRUE(HorsPoignee(Capture::Window(window->hGetHwnd()), kOrange));
}

// A transparent control with a native window of its own at that rectangle of the window; the caller destroys it.
TestControl* ControleTransparent(CFenetre* fenetre, const RECT& rect) {
  auto* control = new TestControl(kRed, true);
  control->Hierarchie().pclFenetreMere = fenetre;
  auto& geometrie = control->Geometrie();
  geometrie.nX = rect.left;
  geometrie.nY = rect.top;
  geometrie.nLargeur = geometrie.nLargeurClient = rect.right - rect.left;
  geometrie.nHauteur = geometrie.nHauteurClient = rect.bottom - rect.top;
  control->bCreeEx(nullptr, WS_CHILD | WS_VISIBLE, fenetre->hGetHwnd(), nullptr, GetModuleHandleW(nullptr), rect);
  control->CreeVue();
  return control;
}

TEST_F(WindowPaintingTest, ATransparentControlShowsTheWindowsBackgroundAroundItsContent) {
  Window window;
  window.SetColour(kVert);
  window.Open(WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE);
  TestControl* control = ControleTransparent(window.fenetre, RECT{40, 40, 140, 90});
  window.Settle();
  const Capture client = Capture::Window(window->hGetHwnd());
  // Around its mark the control shows what the window paints behind it; the mark itself is black.
  EXPECT_TRUE(Near(client.Pixel(POINT{45, 45}), kVert, kColourTolerance)) << std::hex << client.Pixel(POINT{45, 45});
  EXPECT_TRUE(Near(client.Pixel(POINT{90, 65}), kBlack, kColourTolerance));
  EXPECT_TRUE(Near(client.Pixel(POINT{200, 150}), kVert, kColourTolerance));
  window.Screenshot(L"window_transparent_control");
  control->Detruit();
  control->nLibereReference();
}

TEST_F(WindowPaintingTest, ButtonsShowTheirStatesOverTheWindowAndGreyWithIt) {
  for (const bool themed : {true, false}) {
    std::unique_ptr<SansThemeActif> sansTheme;
    if (!themed) sansTheme = std::make_unique<SansThemeActif>();
    Window window;
    window.SetColour(kVert);
    window.Open(WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE);
    CChampBouton* normal = Bouton(window, L"Normal", RECT{20, 20, 120, 48});
    CChampBouton* inactive = Bouton(window, L"Inactive", RECT{20, 70, 120, 98});
    inactive->SetEtat(ox::kStateGreyed);
    window.Settle();
    const Capture avant = Capture::Window(window->hGetHwnd());
    // The window's colour around the buttons; their faces are their own.
    EXPECT_TRUE(Near(avant.Pixel(POINT{160, 30}), kVert, kColourTolerance));
    EXPECT_FALSE(Near(avant.Pixel(POINT{30, 34}), kVert, 10));
    EXPECT_FALSE(avant.SameAs(RECT{20, 20, 120, 48}, avant, POINT{20, 70}));
    window.Screenshot(themed ? L"window_buttons_themed" : L"window_buttons_unthemed");

    // A window greyed by a modal child paints its background and its buttons greyed.
    window->PeintureFenetre().bGrisageForce = 1;
    EnableWindow(window->hGetHwnd(), FALSE);
    window.Settle();
    const Capture grise = Capture::Window(window->hGetHwnd());
    EXPECT_FALSE(Near(grise.Pixel(POINT{160, 30}), kVert, 6));
    window.Screenshot(themed ? L"window_buttons_themed_greyed" : L"window_buttons_unthemed_greyed");
    for (CChampBouton* button : {normal, inactive}) {
      button->Detruit();
      button->nLibereReference();
    }
  }
}

TEST_F(WindowPaintingTest, ADisabledWindowThatGreysPaintsGreyed) {
  Window window;
  window.SetColour(kVert);
  window.Open();
  window->PeintureFenetre().bGrisageForce = 1;
  EXPECT_FALSE(window->bDoitEtrePeinteGrisee());
  EnableWindow(window->hGetHwnd(), FALSE);
  EXPECT_TRUE(window->bDoitEtrePeinteGrisee());
  EXPECT_TRUE(window->bGriseChamps());
  window.Settle();
  const COLORREF grise = Capture::Window(window->hGetHwnd()).Pixel(POINT{kLargeur / 2, kHauteur / 2});
  EXPECT_FALSE(Near(grise, kVert, 6)) << std::hex << grise;
  window.Screenshot(L"window_greyed");

  EnableWindow(window->hGetHwnd(), TRUE);
  window.Settle();
  EXPECT_TRUE(
      Near(Capture::Window(window->hGetHwnd()).Pixel(POINT{kLargeur / 2, kHauteur / 2}), kVert, kColourTolerance));
}

// Disabled while no window of the application is active, a window that greys plays the greying transition (a
// cross-fade by default) from its look to its greyed look, and ends on the greyed look with nothing left to paint.
TEST_F(WindowPaintingTest, DisabledWhileNoWindowIsActiveItFadesToItsGreyedLook) {
  Window window;
  window.SetColour(kVert);
  window.Open();
  window->CreeVue();  // its frame handler hears the change of its enabled state
  const HWND hWnd = window->hGetHwnd();
  window->Description().bDZRActif = 1;
  const int32_t bGrisageAvant = gpclContexteApplication->SetGrisageFenetres(1);
  CFenetre* pclActive = gpclContexteApplication->pclRemplaceFenetreEnCours(nullptr);
  window.Settle();
  ASSERT_NE(window->nGenreAnimation(ox::kTransitionGreying, nullptr), ox::kNoTransition);
  {
    SteppedClock horloge;
    const ox::ScopedClock garde(horloge);
    EnableWindow(hWnd, FALSE);
    EXPECT_GE(horloge.reads, 50) << "the frames of the transition";
  }
  EXPECT_FALSE(window->bCaptureEnCours());
  const COLORREF grise = Capture::Window(hWnd).Pixel(POINT{kLargeur / 2, kHauteur / 2});
  EXPECT_FALSE(Near(grise, kVert, 6)) << std::hex << grise;
  EXPECT_GT(GetGValue(grise), 40) << std::hex << grise;
  // What the last frame shows is what a greyed paint shows.
  RECT client{};
  GetClientRect(hWnd, &client);
  RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  EXPECT_TRUE(Near(Capture::Window(hWnd).Pixel(POINT{kLargeur / 2, kHauteur / 2}), grise, 3));
  EnableWindow(hWnd, TRUE);
  gpclContexteApplication->pclRemplaceFenetreEnCours(pclActive);
  gpclContexteApplication->SetGrisageFenetres(bGrisageAvant);
}

// A new greying rate repaints a greyed window at once in its new strength, without anyone invalidating it.
TEST_F(WindowPaintingTest, ANewGreyingRateRepaintsAGreyedWindow) {
  Window window;
  window.SetColour(kVert);
  window.Open();
  const HWND hWnd = window->hGetHwnd();
  window->PeintureFenetre().bGrisageForce = 1;
  EnableWindow(hWnd, FALSE);
  window.Settle();
  const int32_t nAvant = gpclContexteApplication->nGetTauxGrisage();
  const POINT centre{kLargeur / 2, kHauteur / 2};
  const COLORREF avant = Capture::Window(hWnd).Pixel(centre);
  window->SetTauxDZR(nAvant >= 50 ? nAvant - 40 : nAvant + 40);
  PumpUntil([&] { return !GetUpdateRect(hWnd, nullptr, FALSE); });
  const COLORREF apres = Capture::Window(hWnd).Pixel(centre);
  EXPECT_FALSE(Near(apres, avant, 10)) << std::hex << avant << " " << apres;
  window->SetTauxDZR(nAvant);
  EnableWindow(hWnd, TRUE);
}

TEST_F(WindowPaintingTest, ContentPaintsIntoAnyDeviceContextWithOrWithoutABuffer) {
  Window window;
  window.SetColour(kOrange);
  window.Open();
  for (const uint32_t flags : {uint32_t(ox::kPaintAlwaysBuffered), uint32_t(ox::kPaintNeverBuffered)}) {
    MemoryBitmap image(kLargeur, kHauteur, RGB(0, 0, 0));
    window->PeintDansDC(image.Dc(), flags | ox::kPaintNoChildRefresh, nullptr);
    EXPECT_TRUE(HorsPoignee(image, kOrange)) << flags;
    EXPECT_EQ(window->PeintureFenetre().bDansPeinture, 0);
  }
  // The effect's drawing, at an offset, directly and through its own memory image.
  for (const int32_t code : {ox::kEffectPaintDirect, 0}) {
    MemoryBitmap image(kLargeur + 20, kHauteur + 20, RGB(0, 0, 0));
    CContexteDessin contexte(image.Dc(), POINT{}, 0);
    CValeur grise(0);
    window->DessinePourEffet(contexte, 10, 10, code, grise);
    EXPECT_EQ(image.Pixel(5, 5), RGB(0, 0, 0)) << code;
    EXPECT_EQ(image.Pixel(15, 15), kOrange) << code;
    EXPECT_EQ(image.Pixel(kLargeur + 5, kHauteur + 5), kOrange) << code;
  }
}

// A window with a frame paints its client content for a transition at the offset given, not moved by its frame:
// the transition's pictures show the client area where it is.
TEST_F(WindowPaintingTest, TheContentPaintedForAnEffectSitsAtTheOffsetWhateverTheWindowsFrame) {
  Window window;
  window.SetColour(kOrange);
  window.Open();
  PoseDecalageCadre(window);
  POINT cadre{};
  window->GetDecalageCadre(cadre);
  ASSERT_GT(cadre.y, 0);
  for (const bool grise : {false, true}) {
    MemoryBitmap image(kLargeur + 20, kHauteur + 20, RGB(0, 0, 0));
    CContexteDessin contexte(image.Dc(), POINT{}, 0);
    CValeur valeur(grise ? 1 : 0);
    window->DessinePourEffet(contexte, 10, 10, ox::kEffectPaintDirect, valeur);
    EXPECT_EQ(image.Pixel(5, 5), RGB(0, 0, 0)) << grise;
    const COLORREF coin = image.Pixel(11, 11);
    EXPECT_NE(coin, RGB(0, 0, 0)) << grise;
    if (!grise) EXPECT_EQ(coin, kOrange);
    EXPECT_EQ(image.Pixel(kLargeur + 8, 12), coin) << grise;
    EXPECT_EQ(image.Pixel(12, kHauteur / 2), coin) << grise;
    EXPECT_EQ(image.Pixel(kLargeur + 12, 15), RGB(0, 0, 0)) << grise;
  }
}

TEST_F(WindowPaintingTest, TheImmediateRepaintPaintsWhatIsPendingAndValidatesIt) {
  Window window;
  window.SetColour(kVert);
  window.Open();
  const HWND hWnd = window->hGetHwnd();
  window.SetColour(kOrange);
  const RECT zone{20, 20, 120, 80};
  InvalidateRect(hWnd, &zone, FALSE);
  EXPECT_TRUE(window->RedessineMaintenant(nullptr));
  // Painted at once, before any paint message, and nothing is left to paint.
  EXPECT_FALSE(GetUpdateRect(hWnd, nullptr, FALSE));
  PumpPending();
  const Capture client = Capture::Window(hWnd);
  EXPECT_TRUE(client.RegionIs(zone, kOrange, 2));
  EXPECT_TRUE(Near(client.Pixel(POINT{200, 150}), kVert, kColourTolerance));
  // Nothing pending: nothing to paint.
  EXPECT_FALSE(window->RedessineMaintenant(nullptr));
  // A window whose painting is suspended collects nothing.
  window->SuspendPeinture(true);
  EXPECT_FALSE(window->RedessineZoneChamp(window.fenetre, 1));
  window->SuspendPeinture(false);
}

// The immediate repaint that the enabled state's change asks for: the client content, greyed or not, lands on the
// client area through the whole window's device context, the controls with their own native windows are left out
// of it and told to repaint, and what was pending is validated unless the caller keeps it.
TEST_F(WindowPaintingTest, TheImmediateFullRepaintVeilsTheClientAreaAndLeavesTheControlsToThemselves) {
  Window window;
  window.SetColour(kVert);
  window.Open(WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE);
  const HWND hWnd = window->hGetHwnd();
  PoseDecalageCadre(window);
  const RECT rcBouton{200, 20, 300, 48};
  CChampBouton* bouton = Bouton(window, L"Own", rcBouton);
  window->EnregistreChamp(bouton);
  const HWND hBouton = bouton->hGetHwnd();
  window.Settle();
  const Capture avant = Capture::Window(hWnd);
  // The corners of the client area, away from the size grip, and its centre.
  const POINT points[] = {{1, 1}, {kLargeur - 2, 1}, {1, kHauteur - 2}, {kLargeur / 2, kHauteur / 2}};
  const RECT zone{20, 20, 120, 80};

  struct Case {
    bool greyed;
    uint32_t flags;
    bool suspended;
  };
  for (const Case& c : {Case{true, 0, false}, Case{false, ox::kImmediateNoValidation, false}, Case{true, 0, true}}) {
    SCOPED_TRACE(testing::Message() << "greyed " << c.greyed << " flags " << c.flags << " suspended " << c.suspended);
    window->SetSuspendu(c.suspended);
    InvalidateRect(hWnd, &zone, FALSE);
    window->DessineImmediatement(c.greyed, c.flags);
    // A window whose drawing is suspended is only invalidated, whole.
    const bool bValide = !c.suspended && !(c.flags & ox::kImmediateNoValidation);
    RECT pendant{};
    EXPECT_EQ(GetUpdateRect(hWnd, &pendant, FALSE) != FALSE, !bValide);
    if (c.suspended) EXPECT_EQ(pendant.right - pendant.left, kLargeur);
    if (!c.suspended) EXPECT_TRUE(GetUpdateRect(hBouton, nullptr, FALSE)) << "the button paints itself";
    // What the window painted reaches the screen once its surface is flushed; no paint message runs before.
    window->SetSuspendu(false);
    if (bValide) {
      PumpPending();
      const Capture apres = Capture::Window(hWnd);
      const COLORREF centre = apres.Pixel(points[3]);
      EXPECT_FALSE(Near(centre, kVert, 6)) << std::hex << centre;
      // The whole client area is veiled, edge to edge: the content sits at the client's origin in the window's
      // context.
      for (const POINT& point : points) EXPECT_TRUE(Near(apres.Pixel(point), centre, 2)) << point.x << "," << point.y;
      EXPECT_TRUE(apres.SameAs(rcBouton, avant, POINT{rcBouton.left, rcBouton.top}, 2)) << "the button is left out";
    }
    window.Settle();
    EXPECT_TRUE(Near(Capture::Window(hWnd).Pixel(points[3]), kVert, kColourTolerance));
  }
  window->OublieChamp(bouton);
  bouton->Detruit();
  bouton->nLibereReference();
}

// After a scroll that its controls could not follow by moving pixels, the window paints itself whole at once,
// edge to edge of its client area, and nothing of it or of its controls is left to paint.
TEST_F(WindowPaintingTest, TheRepaintAfterAScrollPaintsTheWholeClientAreaAndLeavesNothingPending) {
  for (const DWORD style : {DWORD(WS_OVERLAPPEDWINDOW | WS_VISIBLE), DWORD(WS_POPUP | WS_VISIBLE)}) {
    Window window;
    window.SetColour(kOrange);
    window.Open(style | WS_CLIPCHILDREN);
    const HWND hWnd = window->hGetHwnd();
    PoseDecalageCadre(window);
    CChampBouton* bouton = Bouton(window, L"Own", RECT{200, 20, 300, 48});
    window->EnregistreChamp(bouton);
    window.Settle();
    const DWORD nStyle = DWORD(GetWindowLongW(hWnd, GWL_STYLE));
    window.SetColour(kVert);
    InvalidateRect(hWnd, nullptr, FALSE);
    InvalidateRect(bouton->hGetHwnd(), nullptr, FALSE);
    window->RedessineApresDefilement();
    EXPECT_FALSE(GetUpdateRect(hWnd, nullptr, FALSE));
    EXPECT_FALSE(GetUpdateRect(bouton->hGetHwnd(), nullptr, FALSE));
    EXPECT_EQ(DWORD(GetWindowLongW(hWnd, GWL_STYLE)), nStyle) << "the style comes back";
    PumpPending();
    const Capture image = Capture::Window(hWnd);
    const int w = image.Width(), h = image.Height();
    for (const POINT coin : {POINT{1, 1}, POINT{w - 2, 1}, POINT{1, h - 2}, POINT{w / 2, h / 2}})
      EXPECT_TRUE(Near(image.Pixel(coin), kVert, kColourTolerance))
          << std::hex << image.Pixel(coin) << std::dec << " at " << coin.x << "," << coin.y << " style " << style;
    window->OublieChamp(bouton);
    bouton->Detruit();
    bouton->nLibereReference();
  }
}

// Excluding the child windows from a paint DC: nothing saved when no child shows in it, each child shown in it left
// out, and an MDI frame's client always.
TEST_F(WindowPaintingTest, ChildWindowsAreExcludedFromThePaintDcOnlyWhereTheyShow) {
  Window window;
  window.SetColour(kVert);
  window.Open(WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE);
  const HWND hWnd = window->hGetHwnd();
  const auto exclut = [&](RECT clip, RECT& visible) {
    ox::WindowDc dc(hWnd);
    IntersectClipRect(dc.get(), clip.left, clip.top, clip.right, clip.bottom);
    const int32_t nEtat = window->nExclutFenetresEnfantsDC(dc.get());
    GetClipBox(dc.get(), &visible);
    const bool bDansBouton = PtVisible(dc.get(), 210, 30) != FALSE;
    if (nEtat) RestoreDC(dc.get(), nEtat);
    return std::pair{nEtat, bDansBouton};
  };
  RECT visible{};
  EXPECT_EQ(exclut(RECT{0, 0, kLargeur, kHauteur}, visible).first, 0) << "no child window";

  CChampBouton* bouton = Bouton(window, L"Own", RECT{200, 20, 300, 48});
  window->Conteneur().AjouteChamp(bouton, 0);
  const auto [nEtat, bDansBouton] = exclut(RECT{0, 0, kLargeur, kHauteur}, visible);
  EXPECT_NE(nEtat, 0);
  EXPECT_FALSE(bDansBouton) << "the button's rectangle is left out";
  // A paint DC that does not reach the button excludes nothing.
  EXPECT_EQ(exclut(RECT{0, 100, kLargeur, kHauteur}, visible).first, 0);
  // Hidden, it is not excluded.
  ShowWindow(bouton->hGetHwnd(), SW_HIDE);
  EXPECT_EQ(exclut(RECT{0, 0, kLargeur, kHauteur}, visible).first, 0);

  window->Conteneur().RetireChamp(bouton, 0);
  bouton->Detruit();
  bouton->nLibereReference();
}

// A window shown inside another (an internal window) is one of the library-drawn children: what is pending in it is
// collected and painted with the outer window's immediate repaint.
TEST_F(WindowPaintingTest, TheImmediateRepaintTakesInAWindowShownInsideIt) {
  Window window;
  window.SetColour(kVert);
  window.Open();
  Window interieure;
  interieure.SetColour(kOrange);
  const RECT rect{40, 40, 200, 160};
  interieure->bCreeEx(L"", WS_CHILD | WS_VISIBLE, window->hGetHwnd(), nullptr, GetModuleHandleW(nullptr), rect);
  const HWND hInterieure = interieure->hGetHwnd();
  ASSERT_TRUE(IsWindow(hInterieure));
  window.Settle();
  PumpUntil([&] { return !GetUpdateRect(hInterieure, nullptr, FALSE); });
  const RECT zone{10, 10, 60, 50};
  InvalidateRect(hInterieure, &zone, FALSE);
  EXPECT_TRUE(window->RedessineMaintenant(nullptr));
  EXPECT_FALSE(GetUpdateRect(hInterieure, nullptr, FALSE));
  EXPECT_FALSE(GetUpdateRect(window->hGetHwnd(), nullptr, FALSE));
  DestroyWindow(hInterieure);
}

// A control that its window paints is painted whole: a pending region that touches it takes in all of its area,
// and one that does not leaves it out; a control that paints itself adds only what is pending. (A window paints its
// controls when it is shown inside another window.)
TEST_F(WindowPaintingTest, ThePendingRegionTakesInTheWholeOfAControlItsWindowPaints) {
  struct Case {
    uint32_t request;  // the control's repaint request: 0x20000 through its parent window
    RECT pending;      // in the inner window's client area
    bool whole;        // the far corner of the control is collected too
  } cases[] = {{0x20000, {30, 30, 50, 50}, true}, {0x20000, {120, 100, 140, 110}, false}, {0, {30, 30, 50, 50}, false}};
  for (const Case& c : cases) {
    Window window;
    window.SetColour(kVert);
    window.Open();
    Window interieure;
    interieure.SetColour(kOrange);
    interieure->bCreeEx(L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, window->hGetHwnd(), nullptr,
                        GetModuleHandleW(nullptr), RECT{10, 10, 210, 160});
    const HWND hInterieure = interieure->hGetHwnd();
    ASSERT_TRUE(IsWindow(hInterieure));
    TestControl* control = ControleTransparent(interieure.fenetre, RECT{40, 40, 100, 90});
    window.Settle();
    PumpUntil([&] { return !GetUpdateRect(hInterieure, nullptr, FALSE); });
    PumpUntil([&] { return !GetUpdateRect(control->hGetHwnd(), nullptr, FALSE); });
    control->EtatAffichage().nDemandeRepeint = c.request;
    EXPECT_EQ(control->bPeintParFenetreParente(0), c.request != 0);
    InvalidateRect(hInterieure, &c.pending, FALSE);
    std::vector<ox::RepaintEntry> entries;
    const ox::GdiObject<HRGN> region(interieure->hCollecteRegionAttente(entries));
    EXPECT_TRUE(region && PtInRegion(region.get(), c.pending.left + 5, c.pending.top + 5)) << c.request;
    EXPECT_EQ(region && PtInRegion(region.get(), 95, 85), c.whole) << c.request << " " << c.pending.left;
    control->Detruit();
    control->nLibereReference();
    DestroyWindow(hInterieure);
  }
}

TEST_F(WindowPaintingTest, RedrawInvalidatesTheWindowAndItsFrameButNotItsChildren) {
  Window window;
  // A window that has been shown clips its children.
  window->PeintureFenetre().bSansClipEnfants = 0;
  window.Open(WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE);
  const HWND hWnd = window->hGetHwnd();
  const HWND child = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, hWnd, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  window.Settle();
  UpdateWindow(child);
  window->Redessine(nullptr);
  EXPECT_TRUE(GetUpdateRect(hWnd, nullptr, FALSE));
  EXPECT_FALSE(GetUpdateRect(child, nullptr, FALSE));
  window.Settle();
  // The window's own invalidation with the children flag leaves the child windows' area alone.
  window->InvalideSansEnfants(RECT{0, 0, kLargeur, kHauteur}, false);
  const ox::GdiObject<HRGN> regionHeld(CreateRectRgn(0, 0, 0, 0));
  const HRGN region = regionHeld.get();
  GetUpdateRgn(hWnd, region, FALSE);
  EXPECT_TRUE(PtInRegion(region, 100, 100));
  EXPECT_FALSE(PtInRegion(region, 20, 15));
  DestroyWindow(child);
}

TEST_F(WindowPaintingTest, TransitionEffectsAreRefusedForHugeWindowsAndMdiFrames) {
  Window window;
  window->Geometrie().nLargeur = 1300;
  window->Geometrie().nHauteur = 1000;
  EXPECT_TRUE(window->bEffetsTransitionPermis(false));  // 1,300,000 pixels
  window->Geometrie().nLargeur = 2600;
  window->Geometrie().nHauteur = 1600;  // 4,160,000 pixels
  EXPECT_FALSE(window->bEffetsTransitionPermis(false));
  window->Geometrie().nLargeur = 300;
  window->Geometrie().nHauteur = 200;
  window->PeintureFenetre().bRefuseEffets = 1;
  EXPECT_FALSE(window->bEffetsTransitionPermis(false));
  window->PeintureFenetre().bRefuseEffets = 0;
  window->Mdi().nTypeFenetre = static_cast<int32_t>(ox::WindowKind::kMdiParent);
  EXPECT_FALSE(window->bEffetsTransitionPermis(false));
  window->Mdi().nTypeFenetre = 0;
  // While the window moves, unless the caller or the window allows it.
  window->Cadre().bDeplacementEnCours = 1;
  EXPECT_FALSE(window->bEffetsTransitionPermis(false));
  EXPECT_TRUE(window->bEffetsTransitionPermis(true));
}

TEST_F(WindowPaintingTest, TheGripSitsInTheBottomRightCorner) {
  Window window;
  window->Geometrie().nLargeurClient = 300;
  window->Geometrie().nHauteurClient = 200;
  RECT grip{};
  window->GetRectPoignee(grip);
  const int side = MulDiv(16, window->Taille().nDpiX, 96);
  EXPECT_EQ(grip.left, 300 - side);
  EXPECT_EQ(grip.top, 200 - side);
  EXPECT_EQ(grip.right, 300);
  EXPECT_EQ(grip.bottom, 200);
  // A resizable window shows it, unless it has a status bar, does not want it or is an MDI frame.
  EXPECT_TRUE(window->bPoigneeVisible());
  struct Case {
    int32_t ox::WindowMenus::* menus;
    int32_t ox::WindowFrame::* frame;
    int32_t value;
  };
  for (const Case& c :
       {Case{&ox::WindowMenus::bBarreEtat, nullptr, 1}, Case{&ox::WindowMenus::bPoigneeTaille, nullptr, 0},
        Case{nullptr, &ox::WindowFrame::bRedimensionnable, 0}}) {
    int32_t& field = c.menus ? window->Menus().*c.menus : window->Cadre().*c.frame;
    const int32_t before = std::exchange(field, c.value);
    EXPECT_FALSE(window->bPoigneeVisible()) << c.value;
    field = before;
  }
  window->Mdi().nTypeFenetre = 1;
  EXPECT_FALSE(window->bPoigneeVisible());
  window->Mdi().nTypeFenetre = 0;
  // The corner belongs to the window's own horizontal scroll bar while it shows.
  window->Defilement().bBarreHorizontale = 1;
  EXPECT_FALSE(window->bPoigneeVisible());
  window->Defilement().bBarreHorizontale = 0;
}

// Where no visual style draws it, the grip draws the library's picture: studs with a light edge, the window's colour
// between them.
HTHEME_OX WINAPI AucunStyle(HWND, LPCWSTR) { return nullptr; }
TEST_F(WindowPaintingTest, WithoutAVisualStyleTheGripDrawsTheLibrarysPicture) {
  // The picture comes through the host's image module.
  static HMODULE host = LoadLibraryW(L"ox220vm.dll");
  using ModuleServiceFunction = IServiceModulesVM* (*)();
  const auto service =
      host ? reinterpret_cast<ModuleServiceFunction>(GetProcAddress(host, "_ZN2ox4host13ModuleServiceEv")) : nullptr;
  IServiceModulesVM* modules = service ? service() : nullptr;
  if (!modules) GTEST_SKIP() << "no stand-in host";
  CXError erreur;
  auto* images = static_cast<IModuleImage*>(
      modules->pclGetInterface(ox::kModuleImage.nNombre1, ox::kModuleImage.nNombre2, ox::kModuleImage.pszCle, &erreur));
  ASSERT_NE(images, nullptr);
  IModuleImage* const imagesAvant = gpclContexteApplication->pclRemplaceModuleImage(images);
  ChargeUxTheme();
  const auto precedent = ox::gTheme.OpenThemeData;
  ox::gTheme.OpenThemeData = &AucunStyle;
  Window window;
  window.SetColour(kVert);
  window.Open();
  ASSERT_NE(window->Menus().pclPoignee->hGetHwnd(), nullptr);
  window.Settle();
  const Capture client = Capture::Window(window->hGetHwnd());
  ox::gTheme.OpenThemeData = precedent;
  window.Screenshot(L"window_grip_picture");
  gpclContexteApplication->pclRemplaceModuleImage(imagesAvant);
  // The last stud of the bottom row: its light corner, its shade, and the window beyond it.
  EXPECT_TRUE(Near(client.Pixel(POINT{kLargeur - 4, kHauteur - 4}), RGB(255, 255, 255), 8))
      << std::hex << client.Pixel(POINT{kLargeur - 4, kHauteur - 4});
  EXPECT_TRUE(Near(client.Pixel(POINT{kLargeur - 2, kHauteur - 2}), RGB(128, 128, 128), 8))
      << std::hex << client.Pixel(POINT{kLargeur - 2, kHauteur - 2});
  EXPECT_TRUE(Near(client.Pixel(POINT{kLargeur - 1, kHauteur - 1}), kVert, kColourTolerance));
  EXPECT_TRUE(Near(client.Pixel(POINT{kLargeur - 15, kHauteur - 15}), kVert, kColourTolerance))
      << "no stud above the diagonal";
}

// Switching the status bar or the resizable frame on and off shows and hides the grip at once.
TEST_F(WindowPaintingTest, TheGripFollowsTheStatusBarAndTheResizableFrame) {
  Window window;
  window.Open();
  const HWND hPoignee = window->Menus().pclPoignee->hGetHwnd();
  ASSERT_NE(hPoignee, nullptr);
  EXPECT_TRUE(IsWindowVisible(hPoignee));
  window->SetBarreEtat(true);
  EXPECT_FALSE(IsWindowVisible(hPoignee)) << "the status bar's own grip sizes the window";
  window->SetBarreEtat(false);
  EXPECT_TRUE(IsWindowVisible(hPoignee));
  window->SetRedimensionnable(false);
  EXPECT_FALSE(IsWindowVisible(hPoignee));
  window->SetRedimensionnable(true);
  EXPECT_TRUE(IsWindowVisible(hPoignee));
  RECT rc{};
  GetWindowRect(hPoignee, &rc);
  MapWindowPoints(nullptr, window->hGetHwnd(), reinterpret_cast<POINT*>(&rc), 2);
  const int side = MulDiv(16, window->Taille().nDpiX, 96);
  EXPECT_EQ(rc.left, kLargeur - side);
  EXPECT_EQ(rc.bottom, kHauteur);
}

// A control moved over the grip does not hide it: the grip comes back above it.
TEST_F(WindowPaintingTest, AControlMovedOverTheGripLeavesTheGripOnTop) {
  Window window;
  window.Open();
  const HWND hPoignee = window->Menus().pclPoignee->hGetHwnd();
  ASSERT_NE(hPoignee, nullptr);
  CChampBouton* button = Bouton(window, L"Late", RECT{10, 10, 90, 38});
  SetWindowPos(hPoignee, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_NE(GetWindow(window->hGetHwnd(), GW_CHILD), hPoignee);
  button->SetPosition(kLargeur - 60, kHauteur - 24);
  EXPECT_EQ(GetWindow(window->hGetHwnd(), GW_CHILD), hPoignee);
  // The window's own controls are not among its controls.
  EXPECT_EQ(window->FocusFenetre().lstChamps.nNombre(), 0);
  EXPECT_EQ(window->Conteneur().nGetNbChamps(), 0);
  button->Detruit();
  button->nLibereReference();
}

// The grip shows its sizing cursor only where the window can be sized from it: a top-level window, not a window
// set inside another one.
TEST_F(WindowPaintingTest, TheGripsSizingCursorShowsOnlyWhereTheWindowCanBeSizedFromIt) {
  Window window;
  window.Open();
  Window inside;
  RECT rect{10, 10, 130, 100};
  inside->bCreeEx(L"", WS_CHILD | WS_VISIBLE | WS_THICKFRAME, window->hGetHwnd(), nullptr, GetModuleHandleW(nullptr),
                  rect);
  ASSERT_TRUE(IsWindow(inside->hGetHwnd()));
  const HCURSOR hTaille = LoadCursorW(nullptr, IDC_SIZENWSE);
  const HCURSOR hFleche = LoadCursorW(nullptr, IDC_ARROW);
  for (CFenetre* fenetre : {window.fenetre, inside.fenetre}) {
    const HWND hPoignee = fenetre->Menus().pclPoignee->hGetHwnd();
    ASSERT_NE(hPoignee, nullptr);
    SetCursor(hFleche);
    SendMessageW(hPoignee, WM_SETCURSOR, reinterpret_cast<WPARAM>(hPoignee), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor() == hTaille, fenetre == window.fenetre)
        << (fenetre == window.fenetre ? "top level" : "inside");
  }
}

// A green borderless popup window that asks for the glass frame, opened at (100, 100) with its frame handler.
void OuvreVerre(Window& verre) {
  verre.SetColour(kVert);
  verre->Cadre().nCadre = 2;
  verre->Description().bCadreVista = 1;
  verre.Open(WS_POPUP, POINT{100, 100});
  verre->CreeVue();
}

TEST_F(WindowPaintingTest, ABorderlessWindowWithGlassBlurWhatLiesUnderItsFrameBands) {
  constexpr COLORREF kRouge = RGB(220, 40, 40);
  Window dessous;
  dessous.SetColour(kRouge);
  dessous.Open(WS_POPUP | WS_VISIBLE, POINT{60, 60});
  Window verre;
  OuvreVerre(verre);
  // Where a theme is active and nothing composes the desktop, the system's own frame stands: no glass.
  ox::OublieThemeActif();
  if (bEstWindowsVista() && bThemeActif() && !bCompositionDWMActive()) EXPECT_FALSE(verre->bCadreVerreEmule(0));
  // Without a theme the window emulates the glass.
  const SansThemeActif sansTheme;
  ASSERT_TRUE(verre->bCadreVerreEmule(0));
  ShowWindow(verre->hGetHwnd(), SW_SHOWNOACTIVATE);
  verre.Settle();
  ASSERT_NE(verre->PeintureFenetre().pclArrierePlan, nullptr);
  const Capture client = Capture::Window(verre->hGetHwnd());
  RECT inner{};
  verre->GetRectInterieurVerre(RECT{0, 0, kLargeur, kHauteur}, inner);
  // Without a frame image the frame is black: the bands show 87/255 of the blurred red window under them.
  const COLORREF bande = client.Pixel(POINT{kLargeur / 2, inner.top / 2});
  EXPECT_TRUE(Near(bande, RGB(220 * 87 / 255, 40 * 87 / 255, 40 * 87 / 255), 3)) << std::hex << bande;
  EXPECT_TRUE(Near(client.Pixel(POINT{kLargeur / 2, kHauteur / 2}), kVert, kColourTolerance));
  verre.Screenshot(L"window_glass_frame");
  // A composition that fails leaves the plain background for good.
  // (A copy too small to blur.)
  verre->PeintureFenetre().pclCompositeVerre.reset();
  auto petite = std::make_unique<CDCMemoire>();
  const ox::WindowDc ecranDc(nullptr);
  const HDC ecran = ecranDc.get();
  ASSERT_TRUE(petite->bCree(ecran, 3, 3, 32, 0));
  verre->PeintureFenetre().pclArrierePlan = std::move(petite);
  verre->Invalide(nullptr, 0);
  verre.Settle();
  EXPECT_EQ(verre->Description().bCadreVista, 0);
  EXPECT_TRUE(
      Near(Capture::Window(verre->hGetHwnd()).Pixel(POINT{kLargeur / 2, inner.top / 2}), kVert, kColourTolerance));
  // The copy and the composed frame go with the native window.
  ASSERT_NE(verre->PeintureFenetre().pclArrierePlan, nullptr);
  DestroyWindow(verre->hGetHwnd());
  EXPECT_EQ(verre->PeintureFenetre().pclArrierePlan, nullptr);
  EXPECT_EQ(verre->PeintureFenetre().pclCompositeVerre, nullptr);
  EXPECT_TRUE(verre->PeintureFenetre().pixFondFenetre.empty());
}

// A resized glass window keeps what its copy of the screen under it already holds and only grows or shrinks it.
TEST_F(WindowPaintingTest, AResizedGlassWindowKeepsItsCopyOfWhatLiesUnderIt) {
  Window verre;
  OuvreVerre(verre);
  const SansThemeActif sansTheme;
  ASSERT_TRUE(verre->bCadreVerreEmule(0));
  const HWND hWnd = verre->hGetHwnd();
  ShowWindow(hWnd, SW_SHOWNOACTIVATE);
  verre.Settle();
  ASSERT_NE(verre->PeintureFenetre().pclArrierePlan, nullptr);
  const auto marque = [&] {
    CDCMemoire& copie = *verre->PeintureFenetre().pclArrierePlan;
    return GetPixel(copie.hDC, 5, 5);
  };
  constexpr COLORREF kMarque = RGB(1, 2, 3);
  SetPixel(verre->PeintureFenetre().pclArrierePlan->hDC, 5, 5, kMarque);
  RECT rect{};
  GetWindowRect(hWnd, &rect);
  const int32_t nLargeur = verre->PeintureFenetre().pclArrierePlan->nLargeur;
  const int32_t nHauteur = verre->PeintureFenetre().pclArrierePlan->nHauteur;
  struct Case {
    int dw, dh;
  };
  int32_t w = 0, h = 0;
  for (const Case& c : {Case{40, 30}, Case{-60, 0}, Case{0, -50}}) {
    w += c.dw;
    h += c.dh;
    SetWindowPos(hWnd, nullptr, 0, 0, rect.right - rect.left + w, rect.bottom - rect.top + h,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const CDCMemoire& copie = *verre->PeintureFenetre().pclArrierePlan;
    EXPECT_EQ(copie.nLargeur, nLargeur + w) << c.dw << "," << c.dh;
    EXPECT_EQ(copie.nHauteur, nHauteur + h) << c.dw << "," << c.dh;
    EXPECT_EQ(verre->PeintureFenetre().pclCompositeVerre, nullptr);
    EXPECT_EQ(marque(), kMarque) << "the overlapping part is kept";
    verre.Settle();
  }
  DestroyWindow(hWnd);
}

TEST_F(WindowPaintingTest, AWindowWithAFrameImageRepaintsWhatAResizeChangedOfIt) {
  Window window;
  window.Open(WS_POPUP | WS_VISIBLE);
  window->Cadre().bImageCadre = 1;
  const HWND hWnd = window->hGetHwnd();
  RECT client{};
  GetClientRect(hWnd, &client);
  struct Cas {
    int32_t dx, dy;
    bool bDroite, bBas;  // the far column or the bottom row is repainted
  };
  for (const Cas& cas : {Cas{20, 0, true, false}, Cas{0, 16, false, true}, Cas{0, 0, false, false}}) {
    ValidateRect(hWnd, nullptr);
    RECT rc{};
    EXPECT_FALSE(window->bGetRectARedessinerApresTaille(cas.dx, cas.dy, rc));
    RECT repeint{};
    const bool bRepeint = GetUpdateRect(hWnd, &repeint, FALSE) != FALSE;
    EXPECT_EQ(bRepeint, cas.bDroite || cas.bBas) << cas.dx << "," << cas.dy;
    if (cas.bDroite) EXPECT_EQ(repeint.right, client.right);
    if (cas.bDroite) EXPECT_LT(repeint.left, client.right - cas.dx);
    if (cas.bBas) EXPECT_EQ(repeint.bottom, client.bottom);
    if (cas.bBas) EXPECT_LT(repeint.top, client.bottom - cas.dy);
  }
  window->Cadre().bImageCadre = 0;
}

// ---- The frame handler.

class WindowFrameTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr))); }
  void SetUp() override {
    window.Open();
    window->CreeVue();
    ASSERT_NE(CCadreFenetre::pclDe(*window.fenetre), nullptr);
  }
  Window window;
};

TEST_F(WindowFrameTest, GetTextAnswersWhatItCopied) {
  window->SetTitre(L"0123456789");
  const HWND hWnd = window->hGetHwnd();
  wchar_t texte[8];
  wmemset(texte, L'#', 8);
  EXPECT_EQ(SendMessageW(hWnd, WM_GETTEXT, 5, reinterpret_cast<LPARAM>(texte)), 4);
  EXPECT_STREQ(texte, L"0123");
  EXPECT_EQ(texte[5], L'#');
  EXPECT_EQ(SendMessageW(hWnd, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(texte)), 0);
  EXPECT_EQ(texte[0], L'0');
  wchar_t entier[32] = {};
  EXPECT_EQ(SendMessageW(hWnd, WM_GETTEXT, 32, reinterpret_cast<LPARAM>(entier)), 10);
  EXPECT_STREQ(entier, L"0123456789");
  EXPECT_EQ(SendMessageW(hWnd, WM_GETTEXTLENGTH, 0, 0), 10);
}

TEST_F(WindowFrameTest, AWindowWithoutMaximumSizeMayGrowWithoutLimit) {
  MINMAXINFO info{};
  SendMessageW(window->hGetHwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMaxTrackSize.x, 32000);
  EXPECT_EQ(info.ptMaxSize.y, 32000);
  // With a maximum, the window's own size plus its frame.
  window->Geometrie().nLargeurMax96 = 500;
  window->Geometrie().nHauteurMax96 = 400;
  SendMessageW(window->hGetHwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  RECT outer{}, client{};
  GetWindowRect(window->hGetHwnd(), &outer);
  GetClientRect(window->hGetHwnd(), &client);
  EXPECT_EQ(info.ptMaxTrackSize.x, window->nDpiDepuis96(500) + (outer.right - outer.left) - client.right);
  // A maximum in one direction only, the other left at the largest length: that side stays unlimited instead of
  // wrapping round to a negative size with the frame added.
  window->Geometrie().nLargeurMax96 = ox::kNoMaximumLength;
  SendMessageW(window->hGetHwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMaxTrackSize.x, ox::kNoMaximumLength);
  EXPECT_EQ(info.ptMaxTrackSize.y, window->nDpiDepuis96(400) + (outer.bottom - outer.top) - client.bottom);
  // A maximum height alone is a maximum size: the minimum width holds from Windows 7 on.
  window->Geometrie().nLargeurMin96 = 200;
  SendMessageW(window->hGetHwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  if (bEstWindows7())
    EXPECT_EQ(info.ptMinTrackSize.x, window->nGetLargeurMin() + (outer.right - outer.left) - client.right);
  // At another DPI than the standard one the raw maximum is still none, not a scaled length that overflowed.
  window->Taille().nDpiX = window->Taille().nDpiY = 144;
  window->Taille().bSuitDpiMoniteur = 1;
  ASSERT_EQ(window->nDpiDepuis96(96), 144);
  SendMessageW(window->hGetHwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMaxTrackSize.x, ox::kNoMaximumLength);
  EXPECT_EQ(info.ptMaxTrackSize.y, 600 + (outer.bottom - outer.top) - client.bottom);
}

// An MDI child maximised right to left.
class MdiChildFrameTest : public WindowTest {
 protected:
  // The system keeps bitmaps and regions for the process once a first MDI frame with a child was made.
  static void SetUpTestSuite() {
    WindowTest::SetUpTestSuite();
    struct WarmUp : MdiChildFrameTest {
      void TestBody() override {}
    } warmUp;
    CFenetre* child = warmUp.Child();
    child->Cadre().bAgrandissementEnCours = 1;
    MINMAXINFO info{};
    SendMessageW(child->hGetHwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    child->Cadre().bAgrandissementEnCours = 0;
    warmUp.TearDown();
  }
  // A child of a new MDI frame, created as the library creates MDI children: with the frame's client as its parent.
  CFenetre* Child() {
    frame = Fenetre(480, 320);
    frame->SetTypeMDI(static_cast<int32_t>(WindowKind::kMdiParent));
    EXPECT_NE(frame->hGetClientMDI(), nullptr);
    CObjet* objet = nullptr;
    EXPECT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
    auto* child = dynamic_cast<CFenetre*>(objet);
    fenetres.push_back(child);
    child->Mdi().nTypeFenetre = static_cast<int32_t>(WindowKind::kMdiChild);
    child->Mdi().pclFenetreParente = frame;
    child->Mdi().pclPremierActif = frame;
    child->bCreeEx(L"Child", WS_OVERLAPPEDWINDOW | WS_VISIBLE, frame->hGetClientMDI(), nullptr,
                   GetModuleHandleW(nullptr), RECT{10, 10, 250, 170});
    child->CreeVue();
    return child;
  }
  CFenetre* frame = nullptr;
};

TEST_F(MdiChildFrameTest, MaximisedRightToLeftAChildHidesItsFrameBeyondBothSidesOfItsClient) {
  CFenetre* child = Child();
  RECT client{};
  GetClientRect(frame->hGetClientMDI(), &client);
  child->Cadre().bAgrandissementEnCours = 1;
  MINMAXINFO info{};
  SendMessageW(child->hGetHwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_NE(info.ptMaxPosition.x, -3) << "left to right the system places it";
  child->Cadre().nSensForce = 2;  // right to left
  info = MINMAXINFO{};
  SendMessageW(child->hGetHwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMaxPosition.x, -3);
  EXPECT_EQ(info.ptMaxSize.x, client.right + 6);
  child->Cadre().bAgrandissementEnCours = 0;
  child->Cadre().nSensForce = 0;
}

TEST_F(WindowFrameTest, SizingBelowTheMinimumKeepsTheOppositeEdge) {
  window->Geometrie().nLargeurMin96 = 200;
  window->Geometrie().nHauteurMin96 = 100;
  const HWND hWnd = window->hGetHwnd();
  RECT outer{}, client{};
  GetWindowRect(hWnd, &outer);
  GetClientRect(hWnd, &client);
  const LONG marginX = (outer.right - outer.left) - client.right;
  const int minimum = window->nGetLargeurMin();
  ASSERT_GT(minimum, 50);
  // From the left edge, the right side stays; from the right edge, the left side.
  RECT rect{100, 100, 150, 400};
  EXPECT_EQ(SendMessageW(hWnd, WM_SIZING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&rect)), 1);
  EXPECT_EQ(rect.right, 150);
  EXPECT_EQ(rect.left, 150 - marginX - minimum);
  rect = RECT{100, 100, 150, 400};
  SendMessageW(hWnd, WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&rect));
  EXPECT_EQ(rect.left, 100);
  EXPECT_EQ(rect.right, 100 + minimum + marginX);
}

TEST_F(WindowFrameTest, SizingWithoutAMaximumStaysWithinTheCoordinates) {
  const HWND hWnd = window->hGetHwnd();
  RECT outer{}, client{};
  GetWindowRect(hWnd, &outer);
  GetClientRect(hWnd, &client);
  const LONG marginX = (outer.right - outer.left) - client.right;
  window->Geometrie().nLargeurMax96 = ox::kNoMaximumLength;
  window->Geometrie().nHauteurMax96 = ox::kNoMaximumLength;
  // A raw maximum is none at any DPI: a size above the minimum is left alone.
  window->Taille().nDpiX = window->Taille().nDpiY = 144;
  window->Taille().bSuitDpiMoniteur = 1;
  RECT rect{100, 100, 900, 700};
  SendMessageW(hWnd, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&rect));
  EXPECT_EQ(rect.left, 100);
  EXPECT_EQ(rect.right, 900);
  EXPECT_EQ(rect.bottom, 700);
  // A minimum as wide as the largest length: the dragged edge stops at the last coordinate instead of wrapping round.
  window->Taille().bSuitDpiMoniteur = 0;
  window->Geometrie().nLargeurMin96 = ox::kNoMaximumLength;
  ASSERT_EQ(window->nGetLargeurMin(), ox::kNoMaximumLength);
  rect = RECT{100, 100, 150, 400};
  SendMessageW(hWnd, WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&rect));
  EXPECT_EQ(rect.left, 100);
  EXPECT_EQ(rect.right, ox::kNoMaximumLength);
  rect = RECT{100, 100, 150, 400};
  SendMessageW(hWnd, WM_SIZING, WMSZ_LEFT, reinterpret_cast<LPARAM>(&rect));
  EXPECT_EQ(rect.right, 150);
  EXPECT_EQ(rect.left, int64_t{150} - marginX - ox::kNoMaximumLength);
  window->Geometrie().nLargeurMin96 = 0;
}

TEST_F(WindowFrameTest, TheCloseMessageRunsTheClosingAndDestroysTheWindow) {
  const HWND hWnd = window->hGetHwnd();
  SendMessageW(hWnd, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(hWnd));
}

// A clock that the countdown test moves.
class HorlogeDecompte : public ox::Clock {
 public:
  uint64_t TickCount() const override { return tick; }
  uint64_t tick = 5000000;
};

TEST_F(WindowFrameTest, AnEndedCountdownWithoutButtonClosesTheWindow) {
  HorlogeDecompte horloge;
  const ox::ScopedClock garde(horloge);
  const HWND hWnd = window->hGetHwnd();
  window->SetValidationAuto(L"", 3000);
  window->DemarreDecompte();
  ASSERT_NE(window->Validation().nIdMinuterieValidation, 0u);
  // One and a half seconds left: still open.
  horloge.tick += 1500;
  SendMessageW(hWnd, WM_TIMER, ox::kValidationTimer, 0);
  EXPECT_TRUE(IsWindow(hWnd));
  horloge.tick += 1500;
  SendMessageW(hWnd, WM_TIMER, ox::kValidationTimer, 0);
  EXPECT_FALSE(IsWindow(hWnd));
}

TEST_F(WindowFrameTest, SystemCommandsMarkTheWindowWhileTheyRun) {
  EXPECT_FALSE(window->bDeplacementEnCours());
  // A move that the system ends at once (no mouse button down) leaves nothing marked.
  PostMessageW(window->hGetHwnd(), WM_KEYDOWN, VK_RETURN, 0);
  SendMessageW(window->hGetHwnd(), WM_SYSCOMMAND, SC_MOVE, 0);
  EXPECT_FALSE(window->bDeplacementEnCours());
  EXPECT_EQ(window->Cadre().bCommandeSystemeEnCours, 0);
}

// The frame handler lays the controls out when the native window's size changes.
using FrameLayoutTest = WindowTest;

TEST_F(FrameLayoutTest, ResizingTheNativeWindowLaysTheControlsOutThroughTheFrameHandler) {
  CFenetre* fenetre = Fenetre(400, 300);
  fenetre->CreeVue();
  ASSERT_NE(CCadreFenetre::pclDe(*fenetre), nullptr);
  ChampTest* droite = Champ(fenetre, 300, 20, 80, 24, ox::kAnchorLeft);
  TailleClient(fenetre, 500, 300);
  EXPECT_EQ(RectDansParent(droite->hGetHwnd()).left, 400);
  TailleClient(fenetre, 400, 300);
  EXPECT_EQ(RectDansParent(droite->hGetHwnd()).left, 300);
  // The messages that lay the controls out come again with the same size: nothing moves.
  SendMessageW(fenetre->hGetHwnd(), ox::kMessageLayout, 0, 0);
  EXPECT_EQ(RectDansParent(droite->hGetHwnd()).left, 300);
}

TEST_F(FrameLayoutTest, AWindowThatClosesOnDeactivationClosesForAnotherWindowButNotForOneOfItsOwn) {
  CFenetre* volante = Fenetre(200, 100);
  CFenetre* autre = Fenetre(200, 100);
  const HWND hVolante = volante->hGetHwnd();
  volante->Cadre().bFermeSurDesactivation = 1;
  // A pop-up that the window owns takes the activation: the window stays.
  const HWND hPropre =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, hVolante, nullptr, GetModuleHandleW(nullptr), nullptr);
  EXPECT_FALSE(volante->bFermeSurActivationDe(hPropre));
  DestroyWindow(hPropre);
  // Without the setting, another window taking the activation closes nothing.
  autre->Cadre().bFermeSurDesactivation = 0;
  SendMessageW(autre->hGetHwnd(), WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hVolante));
  EXPECT_TRUE(IsWindow(autre->hGetHwnd()));
  SendMessageW(hVolante, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(autre->hGetHwnd()));
  EXPECT_FALSE(IsWindow(hVolante));
}

TEST_F(FrameLayoutTest, AWindowThatClosesOnDeactivationClosesWhenTheActivationLeavesTheApplication) {
  CFenetre* volante = Fenetre(200, 100);
  const HWND hVolante = volante->hGetHwnd();
  volante->Cadre().bFermeSurDesactivation = 1;
  // While it is disabled it stays.
  EnableWindow(hVolante, FALSE);
  SendMessageW(hVolante, WM_ACTIVATE, WA_INACTIVE, 0);
  EXPECT_TRUE(IsWindow(hVolante));
  EnableWindow(hVolante, TRUE);
  SendMessageW(hVolante, WM_ACTIVATE, WA_INACTIVE, 0);
  EXPECT_FALSE(IsWindow(hVolante));
  EXPECT_EQ(gpclContexteApplication->bEstFermetureParDesactivation(), 0);
}

TEST_F(FrameLayoutTest, AWindowMinimisedWithItsOwnerMinimisesTheOwnerInItsPlace) {
  CFenetre* proprietaire = Fenetre(300, 200);
  const HWND hProprietaire = proprietaire->hGetHwnd();
  ShowWindow(hProprietaire, SW_SHOWNA);
  CFenetre* fille = Fenetre(150, 100, WS_OVERLAPPEDWINDOW, hProprietaire);
  const HWND hFille = fille->hGetHwnd();
  ShowWindow(hFille, SW_SHOWNA);
  ASSERT_EQ(GetWindow(hFille, GW_OWNER), hProprietaire);
  fille->Cadre().bIconiseAvecProprietaire = 1;
  // As under a modal window, the owner is disabled: it is enabled to take the command.
  EnableWindow(hProprietaire, FALSE);
  EXPECT_EQ(SendMessageW(hFille, WM_SYSCOMMAND, SC_MINIMIZE, 0), 0);
  EXPECT_TRUE(IsIconic(hProprietaire));
  EXPECT_TRUE(IsWindowEnabled(hProprietaire));
  EXPECT_EQ(proprietaire->Cadre().bIconiseeAvecEnfant, 0);
  EXPECT_EQ(gpclContexteApplication->pclGetFenetreEnCours(), fille);
  // Without the setting the window minimises alone.
  ShowWindow(hProprietaire, SW_RESTORE);
  ShowWindow(hFille, SW_SHOWNA);
  fille->Cadre().bIconiseAvecProprietaire = 0;
  SendMessageW(hFille, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(hFille));
  EXPECT_FALSE(IsIconic(hProprietaire));
}

// ---- Titles.

TEST_F(WindowPaintingTest, TitlesKeepTheLastPlainOneAsSecondTitle) {
  Window window;
  window->SetTitre(L"Plain");
  EXPECT_TRUE(window->TitreIcones().sTitreSecondaire.bVide());
  window->SetTitre(
      L"\x1B"
      L"B(1)Bold");
  EXPECT_STREQ(window->TitreIcones().sTitreSecondaire.pszOuVide(), L"Plain");
  window->SetTitre(
      L"\x1B"
      L"B(1)Other");
  EXPECT_STREQ(window->TitreIcones().sTitreSecondaire.pszOuVide(), L"Plain");
  window->SetTitre(L"Again");
  EXPECT_STREQ(window->TitreIcones().sTitreSecondaire.pszOuVide(), L"Plain");
  EXPECT_STREQ(window->pszGetTitre(), L"Again");

  // The second-title prefix: without a second title the rest alone shows; with one, a tagged run brings it in front.
  Window autre;
  autre->SetTitre(
      L"\x0004"
      L"Rest");
  EXPECT_STREQ(autre->pszGetTitre(), L"Rest");
  window->SetTitre(
      L"\x0004"
      L"Rest");
  EXPECT_STREQ(window->pszGetTitre(),
               L"\x1B"
               L"CGV(\x1E"
               L"Plain\x1E)Rest");
}

TEST_F(WindowPaintingTest, AnMdiChildsModifiedMarkerIsAddedOnceAndRemovedExactly) {
  Window window;
  window->Mdi().nTypeFenetre = static_cast<int32_t>(ox::WindowKind::kMdiChild);
  window->TitreIcones().bModifie = 1;
  window->SetTitre(L"Order");
  EXPECT_STREQ(window->pszGetTitre(), L"Order *");
  window->MetAJourMarqueModifie();
  EXPECT_STREQ(window->pszGetTitre(), L"Order *");
  window->TitreIcones().bModifie = 0;
  window->MetAJourMarqueModifie();
  EXPECT_STREQ(window->pszGetTitre(), L"Order");
  // Another window leaves its title alone.
  Window ordinary;
  ordinary->TitreIcones().bModifie = 1;
  ordinary->SetTitre(L"Order");
  EXPECT_STREQ(ordinary->pszGetTitre(), L"Order");
}

// A label named as the title label, in a window's list of controls.
CChamp* LibelleTitre(Window& window, const wchar_t* name) {
  CObjet* object = nullptr;
  EXPECT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Label), &object), S_OK);
  auto* label = static_cast<CChamp*>(object);
  label->Hierarchie().pclFenetreMere = window.fenetre;
  label->SetNom(name);
  CListeChainee<CChamp*>& champs = window->FocusFenetre().lstChamps;
  if (champs.nNombre() > 0) champs.pVaA(champs.nNombre() - 1);
  champs.pInsere(label, false);
  return label;
}

std::wstring Libelle(CChamp& label) {
  CValeur valeur;
  label.GetProprieteParId(Property::Caption, valeur);
  const wchar_t* texte = nullptr;
  valeur.pGetTampon(&texte, nullptr);
  return texte ? texte : L"";
}

TEST_F(WindowPaintingTest, AWindowWithoutCaptionShowsItsTitleInItsTitleLabel) {
  Window window;
  window->Cadre().nCadre = 2;
  CChamp* label = LibelleTitre(window, L"radtitle");
  EXPECT_EQ(window->pclGetLibelleTitre(), label);
  window->SetTitre(
      L"\x1B"
      L"B(1)Invoice");
  EXPECT_EQ(Libelle(*label),
            L"\x1B"
            L"B(1)Invoice");
  // A window with a caption has no title label.
  window->Cadre().nCadre = 0;
  EXPECT_EQ(window->pclGetLibelleTitre(), nullptr);
  window->SetTitre(
      L"\x1B"
      L"B(1)Other");
  EXPECT_EQ(Libelle(*label),
            L"\x1B"
            L"B(1)Invoice");
  window->FocusFenetre().lstChamps.Vide();
  label->nLibereReference();
}

TEST_F(WindowPaintingTest, ProjectNameTokensTakeTheProjectsNameInTheirExactCase) {
  ASSERT_NE(gpclContexteApplication, nullptr);
  gpclContexteApplication->SetTexteHote2(L"Ledger");
  Window window;
  window->SetTitre(L"[%Project Name%] - [%Nom du Projet%] - [%project name%]");
  EXPECT_STREQ(window->pszGetTitre(), L"Ledger - Ledger - [%project name%]");
  gpclContexteApplication->SetTexteHote2(L"");
}

TEST_F(WindowPaintingTest, WindowsWithoutProjectGetTheLibrarysIconOwnedByTheCaller) {
  Window window;
  for (const auto& [kind, size] : {std::pair{1, 48}, std::pair{2, 16}, std::pair{4, 16}}) {
    int32_t owned = 0;
    const ox::NativeIcon icon(window->hGetIconeDefaut(kind, owned));
    ASSERT_TRUE(icon) << kind;
    EXPECT_EQ(owned, 1);
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon.get(), &info));
    const ox::GdiObject<HBITMAP> colour(info.hbmColor), mask(info.hbmMask);
    BITMAP bitmap{};
    GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    EXPECT_EQ(bitmap.bmWidth, size) << kind;
  }
  // A window that names no icon gets none from its description.
  int32_t owned = 1;
  EXPECT_EQ(window->hChargeIcone(owned, 1), nullptr);
  EXPECT_EQ(owned, 0);
}

// ---- The glass frame's pixel work.

TEST(GlassFrame, TheFrameMixWeighsTheFrameAgainstWhatLiesUnder) {
  EXPECT_EQ(ox::MelangePixels(0xFFFFFF, 0x000000), 0xA8A8A8u);  // 168 per channel
  EXPECT_EQ(ox::MelangePixels(0x000000, 0xFFFFFF), 0x575757u);  // 87
  EXPECT_EQ(ox::MelangePixels(0xFF00FF00, 0x00FF0000) >> 24, 0u);
  EXPECT_EQ(ox::MelangePixels(0x0000FF, 0x0000FF), 0x0000FFu);
}

TEST(GlassFrame, TheBlurIsTheMeanOfTheFiveByFiveBlockAndLeavesTheInnerRectangleAlone) {
  constexpr int kW = 11;
  constexpr int kH = 11;
  std::vector<uint32_t> source(kW * kH, 0);
  source[5 * kW + 5] = 250;  // one bright blue pixel in the middle
  std::vector<uint32_t> target(kW * kH, 0x123456);
  const RECT nothing{-10, -10, -10, -10};
  ox::FlouteZone(source.data(), target.data(), kW, 2, kH - 2, 2, kW - 2, nothing);
  EXPECT_EQ(target[5 * kW + 5], 10u);  // 250 / 25
  EXPECT_EQ(target[3 * kW + 7], 10u);  // two away on both axes
  EXPECT_EQ(target[2 * kW + 5], 0u);   // three rows away
  EXPECT_EQ(target[0], 0x123456u);     // outside the blurred range
  // An excluded rectangle keeps the target's pixels.
  std::vector<uint32_t> kept(kW * kH, 0x123456);
  ox::FlouteZone(source.data(), kept.data(), kW, 2, kH - 2, 2, kW - 2, RECT{4, 4, 7, 6});
  EXPECT_EQ(kept[5 * kW + 5], 0x123456u);
  EXPECT_EQ(kept[3 * kW + 5], 10u);
}

TEST_F(WindowPaintingTest, TheGlassInsetsComeFromTheMarginsOrTheirDefaults) {
  Window window;
  const int dpi = window->Taille().nDpiX;
  const auto scale = [&](int n) { return MulDiv(n, dpi, 96); };
  RECT inner{};
  window->GetRectInterieurVerre(RECT{0, 0, 400, 300}, inner);
  EXPECT_EQ(inner.left, scale(7));
  EXPECT_EQ(inner.top, scale(36));
  EXPECT_EQ(inner.right, 400 - scale(6));
  EXPECT_EQ(inner.bottom, 300 - scale(30));
  window->Cadre().rcMargesCadre = RECT{10, 20, 30, 40};
  window->GetRectInterieurVerre(RECT{0, 0, 400, 300}, inner);
  EXPECT_EQ(inner.left, scale(11));
  EXPECT_EQ(inner.top, scale(20));
  EXPECT_EQ(inner.right, 400 - scale(29));
  EXPECT_EQ(inner.bottom, 300 - scale(45));
  // Negative right and bottom edges are raised to 0.
  window->GetRectInterieurVerre(RECT{0, 0, 10, 10}, inner);
  EXPECT_EQ(inner.right, 0);
  EXPECT_EQ(inner.bottom, 0);
}

// A 32-bit memory image filled with a colour, for the composition.
std::unique_ptr<CDCMemoire> Image(int width, int height, COLORREF colour) {
  auto image = std::make_unique<CDCMemoire>();
  const ox::WindowDc screenDc(nullptr);
  const HDC screen = screenDc.get();
  EXPECT_TRUE(image->bCree(screen, width, height, 32, 0));
  const RECT all{0, 0, width, height};
  FillRect(image->hDC, &all, ox::GdiObject<HBRUSH>(CreateSolidBrush(colour)).get());
  return image;
}

TEST_F(WindowPaintingTest, TheCompositionBlendsTheFrameOverTheBlurredCopyOutsideTheInnerRectangle) {
  Window window;
  constexpr int kW = 120;
  constexpr int kH = 100;
  auto copy = Image(kW, kH, RGB(200, 100, 50));
  auto target = Image(kW, kH, RGB(1, 2, 3));
  ASSERT_TRUE(window->bComposeVerre(*copy, *target));
  RECT inner{};
  window->GetRectInterieurVerre(RECT{0, 0, kW, kH}, inner);
  // Without a frame image the window's own background is black: the bands show 87/255 of the blurred copy.
  const COLORREF band = GetPixel(target->hDC, kW / 2, inner.top / 2);
  EXPECT_TRUE(Near(band, RGB(200 * 87 / 255, 100 * 87 / 255, 50 * 87 / 255), 1)) << std::hex << band;
  EXPECT_TRUE(Near(GetPixel(target->hDC, kW / 2, (inner.top + inner.bottom) / 2), RGB(1, 2, 3), 0));
  // Images of different sizes cannot be composed.
  auto other = Image(kW + 1, kH, RGB(0, 0, 0));
  EXPECT_FALSE(window->bComposeVerre(*other, *target));
}

}  // namespace
// A picture's bytes given to the icon property become the window's icon; a short value stays an icon name.
TEST_F(WindowPaintingTest, APicturesBytesBecomeTheWindowsIcon) {
  constexpr int32_t kCote = 32;
  // A 24-bit BMP file of a red square.
  const std::vector<uint8_t> bmp = ox::test::BmpFile(kCote, kCote, RGB(255, 0, 0));
  ox::test::Allocateur();
  CChaineVMA octets;
  octets.nAffecte(reinterpret_cast<const char*>(bmp.data()), static_cast<int32_t>(bmp.size()));
  CValeur image;
  image.SetType28(octets);

  Window window;
  window.Open();
  window->SetProprieteParId(Property::PixelScrolling, image);
  const ox::WindowTitle& titre = window->TitreIcones();
  EXPECT_TRUE(titre.sIcone.bVide());
  ASSERT_NE(titre.hGrandeIcone, nullptr);
  EXPECT_EQ(titre.hPetiteIcone, titre.hGrandeIcone);
  EXPECT_EQ(titre.grandeIconePropre.get(), titre.hGrandeIcone);
  EXPECT_FALSE(titre.petiteIconePropre);
  const HWND hWnd = window->hGetHwnd();
  EXPECT_EQ(reinterpret_cast<HICON>(SendMessageW(hWnd, WM_GETICON, ICON_BIG, 0)), titre.hGrandeIcone);
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(titre.hGrandeIcone, &info));
  const ox::GdiObject<HBITMAP> bitsCouleur(info.hbmColor), masque(info.hbmMask);
  BITMAP couleurs{};
  GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof couleurs, &couleurs);
  EXPECT_EQ(couleurs.bmWidth, kCote);

  CValeur nom(L"orders.ico");
  window->SetProprieteParId(Property::PixelScrolling, nom);
  EXPECT_STREQ(titre.sIcone.pszOuVide(), L"orders.ico");
}

}  // namespace ox::test
