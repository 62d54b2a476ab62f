// A host of the drawing layer shows an internal window beside its control: the internal-window control it makes is
// named apart, placed, coloured and indexed as its host asks, at 96 and 144 dpi, and goes with the host.
#include "controls/base/internal_window_host.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "../base/dpi_fixture.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_type.h"
#include "controls/container/internal_window.h"
#include "draw/frames/frame_style.h"
#include "support/application_context_suite.h"
#include "windows/window/window.h"

namespace ox::test {
namespace {

constexpr uint32_t kHostColour = 0x00336699;
constexpr uint32_t kPlacementColour = 0x00114477;

class ToolbarHost : public CHoteFenInterne {
 public:
  explicit ToolbarHost(bool refuse = false) : CHoteFenInterne(L"FI_Toolbar"), refuse_(refuse) {}

 protected:
  bool bPeutCreer(CChamp*) override { return !refuse_; }
  const wchar_t* pszPrefixeNom() const override { return L"Toolbar_"; }

 private:
  bool refuse_;
};

class InternalWindowHost : public WithApplicationContext<ControlsAtDpi<CChamp, ::testing::TestWithParam<int>>> {
 protected:
  static void SetUpTestSuite() {
    WithApplicationContext::SetUpTestSuite();
    // The runtime's compiled library counts as loaded: no runtime serves the window, which stays empty.
    gpclContexteApplication->SetBibliothequeChargee1(1);
  }
  void SetUp() override {
    Open(GetParam());
    CChamp& made = Make(nIdType(ControlType::ContainerBase));
    made.SetNom(L"Host");
    made.SetCouleurFond(kHostColour);
    Show(made, Place(made, RECT{10, 40, 330, 120}), true);
    host = &made;
    // The host's window is a window object, without a native window of its own here.
    before = host->Hierarchie().pclFenetreMere;
    windowObject = new CFenetre(true);
    host->Hierarchie().pclFenetreMere = windowObject;
  }
  void TearDown() override {
    host->Hierarchie().pclFenetreMere = before;
    windowObject->nLibereReference();
    ControlsAtDpi::TearDown();
  }

  CChamp* host = nullptr;
  CChamp* before = nullptr;
  CFenetre* windowObject = nullptr;
};

TEST_P(InternalWindowHost, ItsControlStandsBesideTheHostNamedColouredAndIndexed) {
  auto* first = new ToolbarHost();
  auto* second = new ToolbarHost();
  InternalWindowPlacement placement{4, 6, 200, 24, true, kCouleurPlacementNonDefinie};
  ASSERT_TRUE(first->bCree(host, placement));
  EXPECT_TRUE(first->bCree(host, placement)) << "made once";
  placement.nCouleur = kPlacementColour;
  ASSERT_TRUE(second->bCree(host, placement));

  CChamp* control = first->pclGetControle();
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->nGetTypeChamp(), nIdType(ControlType::InternalWindow));
  EXPECT_EQ(control->pclGetChampHoteFenInterne(), host);
  EXPECT_EQ(std::wstring(control->pszGetNom()), std::wstring(first->sNomControle().psz()));
  EXPECT_NE(std::wstring(control->pszGetNom()), std::wstring(second->pclGetControle()->pszGetNom()));
  uint32_t colour = 0;
  control->GetCouleurFond(colour);
  EXPECT_EQ(colour, kHostColour) << "an unset placement colour takes the host's";
  second->pclGetControle()->GetCouleurFond(colour);
  EXPECT_EQ(colour, kPlacementColour);
  ASSERT_NE(control->pclGetCadre(), nullptr);
  EXPECT_EQ(control->pclGetCadre()->nGenre, kFrameBackground);

  // Its native window is a sibling of the host's, shown at the placement.
  const HWND hwnd = control->hGetHwnd();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(GetParent(hwnd), GetParent(host->hGetHwnd()));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, 4);
  EXPECT_EQ(rect.top, 6);
  EXPECT_EQ(rect.right - rect.left, 200);
  // Its name is found in the window's controls.
  EXPECT_EQ(windowObject->Conteneur().pclChercheParNom(control->pszGetNom()), control);

  // Hidden, then shown again; destroyed, it leaves the index and its window goes.
  first->Affiche(InternalWindowPlacement{4, 6, 200, 24, false, kCouleurPlacementNonDefinie});
  EXPECT_FALSE(IsWindowVisible(hwnd));
  first->Affiche(InternalWindowPlacement{4, 6, 200, 24, true, kCouleurPlacementNonDefinie});
  EXPECT_TRUE(IsWindowVisible(hwnd));
  const std::wstring name = control->pszGetNom();
  first->Detruit();
  EXPECT_EQ(first->pclGetControle(), nullptr);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(windowObject->Conteneur().pclChercheParNom(name.c_str()), nullptr);
  first->nLibereReference();
  second->Detruit();
  second->nLibereReference();
}

TEST_P(InternalWindowHost, TheHostsContentMakesRoomWhileTheInternalWindowShows) {
  // A control inside the host, with its native window in the host's.
  CChamp& inner = Make(nIdType(ControlType::Label));
  ASSERT_NE(host->pclGetConteneurEnfants(), nullptr);
  host->pclGetConteneurEnfants()->AjouteChamp(&inner, 0);
  const CRectangle place = Place(inner, RECT{8, 10, 108, 30});
  CChaine reason;
  ASSERT_TRUE(inner.bCreeFenetre(host->hGetHwnd(), 1, &reason, &place)) << reason.pszOuVide();
  auto innerTop = [&] {
    RECT rect{};
    inner.GetRectangle(rect);
    RECT native{};
    GetWindowRect(inner.hGetHwnd(), &native);
    MapWindowPoints(nullptr, host->hGetHwnd(), reinterpret_cast<POINT*>(&native), 2);
    EXPECT_EQ(native.top, rect.top) << "the native window follows";
    return rect.top;
  };
  const int top = innerTop();
  const int height = host->nDpiDepuis96(24);

  auto* bar = new ToolbarHost();
  ASSERT_TRUE(bar->bCree(host, InternalWindowPlacement{0, 0, 200, height, false, kCouleurPlacementNonDefinie}));
  EXPECT_EQ(innerTop(), top) << "made hidden, it takes no room";
  const InternalWindowPlacement shown{0, 0, 200, height, true, kCouleurPlacementNonDefinie};
  const InternalWindowPlacement hidden{0, 0, 200, height, false, kCouleurPlacementNonDefinie};
  struct Step {
    const InternalWindowPlacement* placement;
    int offset;
  };
  // Shown twice, the content moves once; hidden twice, it comes back once.
  for (const Step& step :
       {Step{&shown, height}, Step{&shown, height}, Step{&hidden, 0}, Step{&hidden, 0}, Step{&shown, height}}) {
    bar->Affiche(*step.placement);
    EXPECT_EQ(innerTop(), top + step.offset) << "shown " << step.placement->bVisible;
  }
  bar->Detruit();
  bar->nLibereReference();
}

TEST_P(InternalWindowHost, AHostThatRefusesTheControlHasNone) {
  auto* refusing = new ToolbarHost(true);
  EXPECT_FALSE(refusing->bCree(host, InternalWindowPlacement{}));
  EXPECT_EQ(refusing->pclGetControle(), nullptr);
  refusing->nLibereReference();
}

TEST_P(InternalWindowHost, AnInternalWindowMadeInAControlIsItsChildAndNamesItAsHost) {
  namespace opt = internal_window_in_control;
  struct Case {
    int32_t options;
    uint32_t opening;
    POINT place96;
  };
  // Unplaced, or centred in the 320 x 80 host (the window that loads nothing gives no size of its own).
  const Case cases[] = {
      {0,
       internal_window::kNoLinkOnCreation | internal_window::kWindowSize | internal_window::kSourceHandle,
       {kPositionNonPlacee, kPositionNonPlacee}},
      {opt::kOwnSize | opt::kCentred | opt::kKeepWindowLink,
       internal_window::kWindowSize | internal_window::kOwnSizeOpening | internal_window::kInControlKeepsLink,
       {160, 40}},
  };
  for (const Case& c : cases) {
    CChampFenInterne* made = pclCreeFenetreInterneChamp(L"IW_Tools", L"Second", c.options | opt::kKeepSecondName, host);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(std::wstring(made->pszGetNom()), L"IW_Tools");
    EXPECT_EQ(made->nGetOptions() & ~internal_window::kChildrenVisibility, c.opening) << c.options;
    EXPECT_EQ(made->Geometrie().nX96, c.place96.x);
    EXPECT_EQ(made->Geometrie().nY96, c.place96.y);
    EXPECT_EQ(made->nGetAncrage() & 0xF, kAnchorHeight | kAnchorWidth);
    EXPECT_EQ(std::wstring(made->EtatFenetre().sSecondNom.pszOuVide()), L"Second");
    ASSERT_NE(made->hGetHwnd(), nullptr);
    EXPECT_EQ(GetParent(made->hGetHwnd()), host->hGetHwnd());
    EXPECT_EQ(made->pclGetChampHoteFenInterne(), host);

    // A control inside it lies in an internal window shown for the host; the host itself lies in none.
    CChamp& inner = Make(nIdType(ControlType::Label));
    made->pclGetConteneurEnfants()->AjouteChamp(&inner, 0);
    CChamp* found = nullptr;
    EXPECT_TRUE(inner.bChercheHote(found));
    EXPECT_EQ(found, host);
    EXPECT_FALSE(host->bChercheHote(found));
    EXPECT_EQ(found, nullptr);
    made->pclGetConteneurEnfants()->RetireChamp(&inner, 0);
    made->DetruitFenetre();
    made->nLibereReference();
  }
}

INSTANTIATE_TEST_SUITE_P(, InternalWindowHost, ::testing::Values(96, 144));

}  // namespace
}  // namespace ox::test
