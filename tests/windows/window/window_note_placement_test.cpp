// Where a new note goes: the largest free area of the client area, on a 20-pixel grid of the controls' edges, and
// the place of a note in it.
#include <gtest/gtest.h>

#include <vector>

#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "window_fixture.h"
#include "windows/window/window.h"
#include "windows/window/window_size.h"

namespace ox::test {
namespace {

// The comparator that the window uses: at least w x h, then the larger area.
CFenetre::ComparateurRectLibre AuMoins(int32_t w, int32_t h) {
  return [w, h](const RECT& c, const RECT& m) -> int32_t {
    if (c.right - c.left < w || c.bottom - c.top < h) return -1;
    const int64_t a = int64_t(c.right - c.left) * (c.bottom - c.top);
    const int64_t b = int64_t(m.right - m.left) * (m.bottom - m.top);
    return a > b ? 1 : (a == b ? 0 : -1);
  };
}

bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }

TEST(FreeAreaSearch, FreeAreasFollowTheGridAndAvoidEveryControl) {
  const RECT client{0, 0, 400, 300};
  struct Case {
    std::vector<RECT> obstacles;
    int32_t w, h;
    RECT expected;
  };
  const Case cases[] = {
      // Nothing in the way: the whole client area.
      {{}, 50, 50, {0, 0, 400, 300}},
      // A control ending at x = 45 frees the area from x = 60 on.
      {{{10, 0, 45, 300}}, 50, 50, {60, 0, 400, 300}},
      // Two controls: the largest rectangle between and around them.
      {{{0, 0, 400, 100}, {0, 100, 100, 300}}, 50, 50, {100, 100, 400, 300}},
      // Everything covered: no free rectangle.
      {{{0, 0, 400, 300}}, 10, 10, {0, 0, 0, 0}},
      // Free space too narrow for the size asked for is not taken.
      {{{0, 0, 390, 300}}, 50, 50, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<RECT> obstacles = c.obstacles;
    const RECT found = CFenetre::GetPlusGrandRectLibre(obstacles, AuMoins(c.w, c.h), 20, client);
    EXPECT_TRUE(found == c.expected) << found.left << "," << found.top << "," << found.right << "," << found.bottom;
  }
}

// A note of the window: factory type 119.
class NoteTest : public ChampTest {
 public:
  int32_t nGetType() const override { return 119; }
};

class NotePlacement : public WindowTest {
 protected:
  // A note at (x, y) in the window's client area, listed among the window's controls.
  void Note(CFenetre* fenetre, int32_t x, int32_t y) {
    auto* note = new NoteTest;
    note->Hierarchie().pclFenetreMere = fenetre;
    fenetre->Conteneur().AjouteChamp(note, 0);
    note->nLibereReference();
    HWND hNote = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, x, y, 20, 20, fenetre->hGetHwnd(), nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    note->Attache(hNote);
    note->Geometrie().nX = x;
    note->Geometrie().nY = y;
  }
};

TEST_F(NotePlacement, AWindowWithoutControlsTakesItsNoteInTheMiddle) {
  CFenetre* fenetre = Fenetre(600, 400);
  fenetre->Taille().nDpiX = 96;
  const RECT libre = fenetre->GetRectLibre(180, 165);
  EXPECT_EQ(libre.right - libre.left, 600);
  EXPECT_EQ(libre.bottom - libre.top, 400);
  POINT position{};
  fenetre->GetPositionNouveauPostIt(position);
  EXPECT_EQ(position.x, 300 - 90);
  EXPECT_EQ(position.y, 200 - 82);
}

TEST_F(NotePlacement, AFullWindowCascadesItsNotesFromTheTopRight) {
  CFenetre* fenetre = Fenetre(300, 200);
  fenetre->Taille().nDpiX = 96;
  Champ(fenetre, 0, 0, 300, 200, 0);
  POINT position{};
  fenetre->GetPositionNouveauPostIt(position);
  EXPECT_EQ(position.x, 300 - 180 / 4);
  EXPECT_EQ(position.y, 0);
  // A note already there: the next one goes 32 pixels lower.
  EXPECT_FALSE(fenetre->bAPostIt());
  Note(fenetre, position.x, position.y);
  EXPECT_TRUE(fenetre->bAPostIt());
  EXPECT_TRUE(fenetre->bPostItEn(position.x, position.y));
  POINT suivante{};
  fenetre->GetPositionNouveauPostIt(suivante);
  EXPECT_EQ(suivante.x, position.x);
  EXPECT_EQ(suivante.y, 32);
}

}  // namespace
}  // namespace ox::test
