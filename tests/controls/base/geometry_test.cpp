// Where controls go when their parent changes size, what their lengths are in each unit, and how their native
// windows are placed: anchoring from the reference rectangle, the properties that set it, DPI and zoom
// conversions, frame offsets and the placement handlers.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include "bridge/context/display_services.h"
#include "bridge/lifecycle/process_lifecycle.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/anchoring_by_kind.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "core/system/deferred_window_positions.h"
#include "draw/context/drawing_context.h"
#include "draw/services/deferred_updates.h"
#include "draw/services/scaling_memory.h"
#include "geometry_fixture.h"
#include "support/memory_bitmap.h"
#include "support/multi_threaded_run.h"
#include "support/pump.h"

using ox::test::ChampAncre;
using ox::test::FenetreGeometrie;
using ox::test::ProprietaireGeometrie;

namespace {

constexpr wchar_t kParentClass[] = L"OxGeometryTestParent";

// Leaves each message to the default handling, so the parent does no layout of its own: when it
// changes size, the children move only where a test runs an anchoring pass.
LRESULT CALLBACK PlainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

// Creates a top-level window that starts hidden, because WS_VISIBLE is not among its styles; a
// test that depends on painting has to show it. The extended style is there for WS_EX_LAYOUTRTL,
// which gives a mirrored parent. The caller destroys the window.
HWND CreeParent(DWORD nStyleEtendu = 0) {
  // A static local is initialised once, at the first call, so the class is registered a single
  // time however many parents the tests create. Registering the same name again while the class
  // exists would fail.
  static const ATOM atom = [] {
    const WNDCLASSW windowClass{
        .lpfnWndProc = PlainProcedure, .hInstance = GetModuleHandleW(nullptr), .lpszClassName = kParentClass};
    return RegisterClassW(&windowClass);
  }();
  (void)atom;
  return CreateWindowExW(nStyleEtendu, kParentClass, L"Parent", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 800, 600,
                         nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// Gives the native rectangle in the parent's client coordinates, the same ones the geometry fields
// use, so that the two can be compared directly.
RECT RectDansParent(HWND child) {
  RECT rc{};
  GetWindowRect(child, &rc);
  // The source window is null, which stands for the screen. With a count of 2 the rectangle is
  // converted as a pair of corners, and in a mirrored parent Windows exchanges left and right so
  // that the rectangle stays in order.
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rc), 2);
  return rc;
}

// A window stand-in holding one anchored control with a native window of its own, in a parent whose client size
// started at (300, 200): the control is placed at (10, 20, 100, 40).
class Anchoring : public testing::Test {
 protected:
  // Links the control to the window object and to the container before any length is asked of it,
  // then attaches the native window and places it. The order matters at the end: Place moves the
  // native window, so it has to come after Attache.
  void SetUp() override {
    hParent = CreeParent();
    ASSERT_NE(hParent, nullptr);
    // Current and reference client sizes start equal, which means the parent has not changed yet.
    // Anchoring works from the difference between the two.
    fenetre->Geometrie().nLargeurClient = fenetre->Geometrie().nLargeurReference = 300;
    fenetre->Geometrie().nHauteurClient = fenetre->Geometrie().nHauteurReference = 200;
    champ->Hierarchie().pclFenetreMere = fenetre;
    champ->Hierarchie().pclConteneur = &conteneur;
    // The size of 1 by 1 is provisional; Place gives the window its real rectangle a few lines
    // below.
    HWND hChamp = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 1, 1, hParent, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(hChamp, nullptr);
    champ->Attache(hChamp);
    Place(10, 20, 100, 40);
  }
  void TearDown() override {
    // The links go first. The window object is released just after, and the container is a plain
    // member of the fixture, so the control must not go on pointing at either of them.
    champ->Hierarchie() = {};
    champ->nLibereReference();
    fenetre->nLibereReference();
    // Last, because destroying the parent also destroys the child windows that are still under it.
    DestroyWindow(hParent);
  }

  // Puts the current rectangle and the anchoring reference at the same values, so the next pass
  // starts from an unchanged parent. Tests that loop over cases call it to forget what the
  // previous case did. The lengths kept at 96 dpi are not touched.
  void Place(int32_t x, int32_t y, int32_t w, int32_t h) {
    ox::ControlGeometry& g = champ->Geometrie();
    g.nX = x;
    g.nY = y;
    g.nLargeur = w;
    g.nHauteur = h;
    g.ptReferenceHautGauche = POINT{x, y};
    g.nLargeurReference = w;
    g.nHauteurReference = h;
    MoveWindow(champ->hGetHwnd(), x, y, w, h, FALSE);
  }
  // The parent's client area is now (300 + dx, 200 + dy); the pass runs with its deferred batch.
  void Redimensionne(int32_t dx, int32_t dy, CListeMajDifferee* pclMaj = nullptr) {
    // The sizes are counted from the starting 300 by 200, not from the last call:
    // Redimensionne(20, 0) after Redimensionne(100, 0) describes a parent 320 wide, not 420. dx
    // and dy are therefore whole changes since the reference, never steps.
    fenetre->Geometrie().nLargeurClient = 300 + dx;
    fenetre->Geometrie().nHauteurClient = 200 + dy;
    CDeferWindowPos differe(4);
    CParamAncrage parametres{&differe, hParent, dx, dy, pclMaj};
    champ->AppliqueAncrage(parametres);
    // Moves gathered in the batch reach the native windows here. It is done before returning
    // because the tests compare the native rectangle with the fields straight away.
    differe.Applique();
  }
  // A frame of 4 pixels on the left and 3 at the top around a client area of 80 by 30, in the width of 100.
  void PoseCadre() {
    // The numbers are uneven on purpose of the sums: 100 - 4 - 80 leaves 16 pixels on the right
    // against 4 on the left, so a horizontal offset taken from the wrong side shows up as 4
    // instead of 16.
    ox::ControlGeometry& g = champ->Geometrie();
    g.nLargeur = 100;
    g.nLargeurClient = 80;
    g.nHauteurClient = 30;
    g.nCadreX = 4;
    g.nCadreY = 3;
  }
  // Built from the fields alone. What the native window really occupies comes from RectDansParent,
  // and several tests check that both agree.
  RECT Rect() const {
    const ox::ControlGeometry& g = champ->Geometrie();
    return RECT{g.nX, g.nY, g.nX + g.nLargeur, g.nY + g.nHauteur};
  }
  // Goes through the property entry point, as the application does, so the unit conversions and
  // the shifts of the anchoring reference take place. Writing to Geometrie() directly skips them.
  void Ecrit(Property property, int32_t value) {
    CValeur valeur(value);
    champ->SetProprieteParId(property, valeur);
  }
  int32_t Lit(Property property) {
    CValeur valeur;
    champ->GetProprieteParId(property, valeur);
    return nValeurEntier(valeur);
  }

  HWND hParent = nullptr;
  // The window object and the control are counted references: they are made with new and given up
  // with nLibereReference in TearDown, not with delete.
  FenetreGeometrie* fenetre = new FenetreGeometrie;
  ChampAncre* champ = new ChampAncre;
  // The declaration order carries a dependency. The owner binds to *fenetre and the container
  // binds to the owner, and members are initialised in the order they are declared, so neither
  // line can move above what it uses.
  ProprietaireGeometrie proprietaire{*fenetre};
  CConteneurChamps conteneur{proprietaire};
};

// Rates are in thousandths, and the share is rounded toward zero on both sides. For 101 wider at
// 500, 500 * 101 / 1000 gives 50, so the width is 150; for 101 narrower it gives -50, so the width
// is 50 and the right edge is at 60. With top and height at 250 and a change of 80, each takes 20:
// the top goes to 40 and the height to 60, which puts the bottom at 100.
TEST_F(Anchoring, EachEdgeTakesItsShareOfTheParentsChange) {
  struct Case {
    const char* what;
    uint16_t flags;
    int32_t rate;  // for every rate
    int32_t dx, dy;
    RECT expected;
  };
  const Case cases[] = {
      {"no anchoring", 0, 1000, 100, 100, {10, 20, 110, 60}},
      {"width at 500, 100 wider", ox::kAnchorWidth, 500, 100, 0, {10, 20, 160, 60}},
      {"width at 500, 101 wider truncates", ox::kAnchorWidth, 500, 101, 0, {10, 20, 160, 60}},
      {"width at 500, 101 narrower", ox::kAnchorWidth, 500, -101, 0, {10, 20, 60, 60}},
      {"left follows", ox::kAnchorLeft, 1000, 30, 0, {40, 20, 140, 60}},
      {"top and height at 250", ox::kAnchorTop | ox::kAnchorHeight, 250, 0, 80, {10, 40, 110, 100}},
      {"width shrinks as the parent grows", ox::kAnchorWidth | ox::kAnchorWidthShrinks, 500, 40, 0, {10, 20, 90, 60}},
      {"splitter axis without splitters is frozen",
       ox::kAnchorTop | ox::kAnchorVerticalSplitters,
       1000,
       0,
       50,
       {10, 20, 110, 60}},
  };
  for (const Case& c : cases) {
    Place(10, 20, 100, 40);
    // Resets the whole anchoring record, so that flags, rates and whatever else the previous case
    // left in it do not carry over.
    champ->Ancrage() = {};
    champ->Ancrage().nDrapeaux = c.flags;
    // The same rate goes to position and size; the flags alone decide which of them uses it.
    champ->Ancrage().nTauxDeplacementX = champ->Ancrage().nTauxLargeur = c.rate;
    champ->Ancrage().nTauxDeplacementY = champ->Ancrage().nTauxHauteur = c.rate;
    Redimensionne(c.dx, c.dy);
    const RECT rect = Rect();
    EXPECT_EQ(rect.left, c.expected.left) << c.what;
    EXPECT_EQ(rect.top, c.expected.top) << c.what;
    EXPECT_EQ(rect.right, c.expected.right) << c.what;
    EXPECT_EQ(rect.bottom, c.expected.bottom) << c.what;
    // The fields and the native window are set by different steps, the pass and the batch, so a
    // case can have correct fields and still leave the window behind. This second comparison
    // catches that.
    const RECT window = RectDansParent(champ->hGetHwnd());
    EXPECT_TRUE(EqualRect(&window, &rect)) << c.what << ": the native window is where the fields say";
  }
}

// No rate is set here, and the full change applies: 100 wider would give 200, cut to 130. With the
// minimum at 200 the next pass would give 120, the maximum of 130 allows it, and the minimum then
// raises it to 200. Limits are kept at 96 dpi, which equals pixels in this window.
TEST_F(Anchoring, LimitsHoldAndTheMinimumWins) {
  champ->Ancrage().nDrapeaux = ox::kAnchorWidth;
  champ->Geometrie().nLargeurMax96 = 130;
  Redimensionne(100, 0);
  EXPECT_EQ(champ->Geometrie().nLargeur, 130) << "lowered to the maximum";
  champ->Geometrie().nLargeurMin96 = 200;  // above the maximum
  Redimensionne(20, 0);
  EXPECT_EQ(champ->Geometrie().nLargeur, 200) << "the minimum wins over the maximum";
  // Both limits go back to the values that mean no limit, so the growth of 1000 arrives whole: 100
  // + 1000.
  champ->Geometrie().nLargeurMin96 = 0;
  champ->Geometrie().nLargeurMax96 = ox::kNoMaximumLength;
  Redimensionne(1000, 0);
  EXPECT_EQ(champ->Geometrie().nLargeur, 1100) << "0 and 0x7FFFFFFF set no limit";
}

// Rounding is lost at each pass, so a pass that started from the previous result would wander.
// Starting from the reference keeps the error of a single division, whatever came before, and a
// change of zero gives back the exact rectangle.
TEST_F(Anchoring, AHundredResizesLeaveNoDrift) {
  champ->Ancrage().nDrapeaux = ox::kAnchorLeft | ox::kAnchorTop | ox::kAnchorWidth | ox::kAnchorHeight;
  champ->Ancrage().nTauxDeplacementX = 333;
  champ->Ancrage().nTauxLargeur = 500;
  champ->Ancrage().nTauxDeplacementY = 125;
  champ->Ancrage().nTauxHauteur = 777;
  // A fixed seed repeats the same sequence from run to run, so a failure can be reproduced.
  std::mt19937 random(5);
  std::uniform_int_distribution<int32_t> change(-150, 400);
  for (int i = 0; i < 100; ++i) {
    const int32_t dx = change(random), dy = change(random);
    Redimensionne(dx, dy);
    const RECT rect = Rect();
    // Always the reference plus the share of the whole change, never the sum of the steps; a window has no
    // negative size.
    EXPECT_EQ(rect.left, 10 + 333 * dx / 1000);
    EXPECT_EQ(rect.top, 20 + 125 * dy / 1000);
    // The floor at 0 is needed by the height rather than the width. At the smallest change, -150,
    // the width is still 100 - 75 = 25, while the height would be 40 - 116 = -76.
    EXPECT_EQ(rect.right - rect.left, std::max(100 + 500 * dx / 1000, 0));
    EXPECT_EQ(rect.bottom - rect.top, std::max(40 + 777 * dy / 1000, 0));
  }
  // The last random size must leave no trace: with a change of (0, 0) the four shares are zero and
  // what remains is the reference.
  Redimensionne(0, 0);
  const RECT back = Rect();
  const RECT start{10, 20, 110, 60};
  EXPECT_TRUE(EqualRect(&back, &start)) << "back to the start, exactly";
}

// For a parent 60 taller the splitter reports 15 + 60 / 2 = 45. The control first moves by those
// 45, and its own anchoring then works on the 15 that are left: the top goes to 20 + 45 + 15 = 80
// and the height to 40 + 15 = 55.
TEST_F(Anchoring, SplittersDecideTheChangeOnTheirAxis) {
  // A splitter that the user dragged 15 down, and that itself follows half of the parent's change.
  class Separateur : public ChampAncre {
   public:
    // Receives the parent's change on the axis and returns how far the splitter itself has
    // shifted. The constant part is the user's drag, which counts even when the parent does not
    // change.
    int32_t nDecalagePour(int32_t nVariation) override { return 15 + nVariation / 2; }
  };
  auto* avant = new Separateur;
  champ->Ancrage().nDrapeaux = ox::kAnchorTop | ox::kAnchorHeight | ox::kAnchorVerticalSplitters;
  champ->SetSeparateurAncrage(ox::kSplitterAxisVertical, ox::kSplitterBefore, avant);
  Redimensionne(0, 60);
  // Below the splitter: moved by its 45, and the change left to the control is 60 - 45.
  EXPECT_EQ(champ->Geometrie().nY, 20 + 45 + 15);
  EXPECT_EQ(champ->Geometrie().nHauteur, 40 + 15);
  // The slot is emptied before the splitter is released, so that the control does not keep a
  // pointer to it into the teardown.
  champ->Ancrage().apclSeparateurs[0] = nullptr;
  avant->nLibereReference();
}

TEST_F(Anchoring, SuspendedControlsStayAndMirroredParentsQueueTheirUpdate) {
  champ->Ancrage().nDrapeaux = ox::kAnchorWidth;
  // The flag stops the pass for this control alone. The parent's change is not lost: passes start
  // from the reference, so a later one can still take the whole change into account.
  champ->Ancrage().bSuspendu = true;
  Redimensionne(100, 0);
  EXPECT_EQ(champ->Geometrie().nLargeur, 100);
  champ->Ancrage().bSuspendu = false;
  champ->Description().sTexteAttache.Affecte(L"note");
  Redimensionne(100, 0);
  EXPECT_EQ(champ->Geometrie().nLargeur, 100) << "a control with an attached text keeps its place";
  champ->Description().sTexteAttache.Affecte(L"");

  HWND mirrored = CreeParent(WS_EX_LAYOUTRTL);
  SetParent(champ->hGetHwnd(), mirrored);
  // With no flag set, the change of 100 in the parameters moves nothing. The one update counted
  // below can therefore come only from the parent being mirrored.
  champ->Ancrage().nDrapeaux = 0;
  CListeMajDifferee updates;
  CDeferWindowPos differe(1);
  CParamAncrage parametres{&differe, mirrored, 100, 0, &updates};
  champ->AppliqueAncrage(parametres);
  EXPECT_EQ(updates.nNombre(), 1) << "the control's rectangle is queued though nothing moves";
  // The control's window must leave the mirrored parent before that parent is destroyed, or it
  // would be destroyed with it and TearDown would be left with a dead window.
  SetParent(champ->hGetHwnd(), hParent);
  DestroyWindow(mirrored);
}

// A change record reaches only the controls that follow its kind: a horizontal one moves a control anchored on the
// horizontal axis, and is refused by one anchored only vertically.
TEST_F(Anchoring, AChangeByKindReachesOnlyTheControlsThatFollowIt) {
  struct Case {
    const char* what;
    uint16_t flags;
    uint32_t kind;
    int32_t result;
    LONG right;
  };
  // Each row passes the same change, 100 wider and 50 taller. The right edge goes from 110 to 210
  // when the width takes the 100. In the third row the record is accepted, yet the right edge
  // stays at 110 because only the height is anchored.
  const Case cases[] = {
      {"horizontal change, width anchored", ox::kAnchorWidth, ox::kChangementAncrage2, 1, 210},
      {"horizontal change, height anchored", ox::kAnchorHeight, ox::kChangementAncrage2, 0, 110},
      {"vertical change, height anchored", ox::kAnchorHeight, ox::kChangementAncrage3, 1, 110},
      {"a change of both axes, width anchored", ox::kAnchorWidth, ox::kChangementAncrage1, 1, 210},
      {"another kind, not anchored", 0, 0x20000, 0, 110},
  };
  for (const Case& c : cases) {
    Place(10, 20, 100, 40);
    champ->Ancrage() = {};
    champ->Ancrage().nDrapeaux = c.flags;
    // The client sizes are written directly instead of through Redimensionne, which would run the
    // ordinary pass and move the control before the change record is tried.
    fenetre->Geometrie().nLargeurClient = 400;
    fenetre->Geometrie().nHauteurClient = 250;
    CDeferWindowPos differe(1);
    CChangementAncrage changement;
    changement.nGenre = c.kind;
    changement.parametres = CParamAncrage{&differe, hParent, 100, 50, nullptr};
    // The result tells whether the control followed the change: 1 when it did, 0 when the kind
    // does not concern it. The native move still waits in the batch until Applique.
    EXPECT_EQ(nAncrageSelonGenre(champ, &changement), c.result) << c.what;
    differe.Applique();
    EXPECT_EQ(Rect().right, c.right) << c.what;
  }
  // A null control with a null record is accepted and answers 0, the same as a change that does
  // not concern the control.
  EXPECT_EQ(nAncrageSelonGenre(nullptr, nullptr), 0);

  Place(10, 20, 100, 40);
  champ->Ancrage() = {};
  champ->Ancrage().nDrapeaux = ox::kAnchorLeft;
  CDeferWindowPos differe(1);
  // The two sizes are the parent's before and after, so the change is 330 - 300 = 30. The window
  // object still says 400 from the loop above, which would be a change of 100 and a left edge at
  // 110; the expected 40 shows that the sizes given here are the ones used.
  const ox::ValeursChangementAncrage valeurs{hParent, SIZE{300, 200}, SIZE{330, 200}, &differe, nullptr};
  AppliqueAncrageGenre(champ, &valeurs);
  differe.Applique();
  EXPECT_EQ(Rect().left, 40) << "the values' change of width moves a left-anchored control";
}

// Setting the anchoring or a rate while the parent is already larger than its reference must leave the control
// where it is: the next pass computes exactly the place it has.
TEST_F(Anchoring, AnchoringAndRateSettersNeverMakeTheControlJump) {
  // The setters have to shift the reference. With the parent 100 wider, a left rate of 250 and a
  // width rate of 500 take 25 and 50 at the next pass, so the reference becomes x = 10 - 25 = -15
  // and width = 100 - 50 = 50, and the pass lands on 10 and 100 again.
  fenetre->Geometrie().nLargeurClient = 400;  // 100 wider than its reference
  fenetre->Geometrie().nHauteurClient = 260;  // 60 taller
  // The rates are written while no flag is set. Writing the flags afterwards is then the step that
  // has a share to compensate, at the rates already in place.
  Ecrit(Property::HorizontalMoveRate, 250);
  Ecrit(Property::WidthRate, 500);
  Ecrit(Property::VerticalMoveRate, 333);
  Ecrit(Property::HeightRate, 700);
  Ecrit(Property::Anchoring, ox::kAnchorLeft | ox::kAnchorTop | ox::kAnchorWidth | ox::kAnchorHeight);
  EXPECT_EQ(Lit(Property::Anchoring), 0xF);
  // Taken before the pass, so that the comparison is with the place the control had after the
  // setters and not with the starting rectangle by assumption.
  const RECT before = Rect();
  Redimensionne(100, 60);
  RECT after = Rect();
  EXPECT_TRUE(EqualRect(&before, &after)) << "the flags moved the reference, not the control";

  // Now the flags are active, so changing a rate must shift the reference by itself. At 300 the
  // parent's 100 give 30, and the width's reference goes from 50 to 70 to keep the control at 100.
  Ecrit(Property::WidthRate, 300);
  Ecrit(Property::HeightRate, 100);
  EXPECT_EQ(Lit(Property::WidthRate), 300);
  EXPECT_EQ(Lit(Property::HeightRate), 100);
  Redimensionne(100, 60);
  after = Rect();
  EXPECT_TRUE(EqualRect(&before, &after)) << "the rates moved the reference, not the control";

  // From here the new rates apply to further growth.
  Redimensionne(200, 160);
  // The parent is now 200 wider than its reference, 100 more than when the rate was set. From the
  // reference of 70 the pass gives 70 + 300 * 200 / 1000 = 130, the same as the 100 it had plus 30
  // for the further growth. The height goes the same way: 34 + 16 = 50.
  EXPECT_EQ(champ->Geometrie().nLargeur, 100 + 300 * 100 / 1000);
  EXPECT_EQ(champ->Geometrie().nHauteur, 40 + 100 * 100 / 1000);
}

// Positive amounts move the control up and to the left, so the coordinates go down. The share of a
// small move may be less than a pixel, and what is left over has to be carried to the next call,
// or a slow drag would lose or double its movement.
TEST_F(Anchoring, RateMovesKeepTheirFractions) {
  champ->Ancrage().nTauxDeplacementVertical = 500;  // half of a vertical move goes into the position
  champ->Ancrage().nTauxHauteurVertical = 250;      // a quarter into the height
  for (int i = 0; i < 4; ++i) champ->DeplaceAvecTaux(0, 4, 0);
  EXPECT_EQ(champ->Geometrie().nY, 20 - 8) << "half of 16";
  EXPECT_EQ(champ->Geometrie().nHauteur, 40 - 4) << "a quarter of 16";
  // One pixel at a rate of 500 is half a pixel. Rounding each call down would give 0 after four
  // calls, and rounding up would give 4; keeping the remainder gives 2, from 12 to 10.
  for (int i = 0; i < 4; ++i) champ->DeplaceAvecTaux(0, 1, 0);
  EXPECT_EQ(champ->Geometrie().nY, 20 - 8 - 2) << "four half pixels make two, not zero or four";
  EXPECT_EQ(champ->Geometrie().ptReferenceHautGauche.y, 20 - 10) << "the reference moves with the control";
  EXPECT_EQ(RectDansParent(champ->hGetHwnd()).top, champ->Geometrie().nY);

  // Both vertical rates at zero do not mean a share of nothing. That case stands for a control
  // without rates, and the move of 5 applies in full, from 10 to 5.
  champ->Ancrage().nTauxDeplacementVertical = champ->Ancrage().nTauxHauteurVertical = 0;
  champ->DeplaceAvecTaux(3, 5, 0);
  EXPECT_EQ(champ->Geometrie().nY, 10 - 5) << "without rates the whole move applies";
  EXPECT_EQ(champ->Geometrie().nX, 10 - 3);
}

// Lengths in the three units, at a window of 144 dpi.
TEST_F(Anchoring, LengthsConvertWithTheWindowsDpiAndZoom) {
  // The lengths come in pixels, at 96 dpi and in the application's units. At 96 dpi and a zoom of
  // 100 the three are equal, which is why the other tests can compare them with plain numbers.
  EXPECT_EQ(champ->nDpiDepuis96(100), 100) << "96 dpi: every conversion is the identity";
  EXPECT_EQ(champ->nLongueurVersEcran(100), 100);
  fenetre->m_nDpi = 144;
  // 100 * 144 / 96 = 150, and the way back gives 100 again.
  EXPECT_EQ(champ->nDpiDepuis96(100), 150);
  EXPECT_EQ(champ->nDpiVers96(150), 100);
  EXPECT_EQ(champ->nGetIndiceDensite(), 1);
  // 480 dpi is five times 96. Beyond four times the index falls back to 0, the value without a
  // density variant, instead of stopping at the highest one.
  fenetre->m_nDpi = 480;
  EXPECT_EQ(champ->nGetIndiceDensite(), 0) << "no variant beyond 4x";
  fenetre->m_nDpi = 144;

  // The application's units follow the window's zoom; lengths written come back as written.
  fenetre->m_nZoom = 200;
  // The zoom alone applies: 30 at 200 % is 60, although the window is also at 144 dpi. The DPI
  // comes in only for lengths that are stored at 96 dpi.
  EXPECT_EQ(champ->nLongueurVersEcran(30), 60);
  EXPECT_EQ(champ->nLongueurDepuisEcran(60), 30);
  Ecrit(Property::Width, 70);
  EXPECT_EQ(champ->Geometrie().nLargeur, 140);
  EXPECT_EQ(Lit(Property::Width), 70);
  EXPECT_EQ(champ->Geometrie().nLargeurReference, 140) << "the reference follows the written size";
  // Two conversions follow each other: the zoom makes 60 into 120 pixels, then the DPI brings it
  // to 120 * 96 / 144 = 80 for storage. Reading runs them backwards and gives 60 again.
  Ecrit(Property::InitialWidth, 60);
  EXPECT_EQ(champ->Geometrie().nLargeur96, 80) << "60 zoomed to 120 pixels, stored at 96 dpi";
  EXPECT_EQ(Lit(Property::InitialWidth), 60);
  fenetre->m_nZoom = 100;

  // A maximum of 0x7FFFFFFF means none and reads back unscaled; others scale.
  Ecrit(Property::MaximumWidth, ox::kNoMaximumLength);
  EXPECT_EQ(Lit(Property::MaximumWidth), ox::kNoMaximumLength);
  // The zoom is back at 100, so 300 is 300 pixels and is stored as 300 * 96 / 144 = 200. The value
  // that means no maximum must skip this arithmetic, or it would come back as an ordinary length.
  Ecrit(Property::MaximumWidth, 300);
  EXPECT_EQ(champ->Geometrie().nLargeurMax96, 200);
  EXPECT_EQ(Lit(Property::MaximumWidth), 300);
}

// Each of the size properties writes and reads its own axis and leaves the other one as it was.
TEST_F(Anchoring, EachSizePropertyKeepsToItsOwnAxis) {
  using Field = int32_t ox::ControlGeometry::*;
  // Pointers to members let one loop check a property against the field it should reach. The
  // window is at 96 dpi and a zoom of 100, so pixel fields and fields kept at 96 dpi hold the very
  // number that was written.
  struct Case {
    Property width, height;
    Field largeur, hauteur;
  };
  const Case cases[] = {
      {Property::Width, Property::Height, &ox::ControlGeometry::nLargeur, &ox::ControlGeometry::nHauteur},
      {Property::InitialWidth, Property::InitialHeight, &ox::ControlGeometry::nLargeur96,
       &ox::ControlGeometry::nHauteur96},
      {Property::MinimumWidth, Property::MinimumHeight, &ox::ControlGeometry::nLargeurMin96,
       &ox::ControlGeometry::nHauteurMin96},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.width));
    // Read before the width is written, to show that the write left the other axis alone. The
    // reverse check, after the height is written, uses the 57 just stored.
    const int32_t hauteur = champ->Geometrie().*c.hauteur;
    Ecrit(c.width, 57);
    EXPECT_EQ(champ->Geometrie().*c.largeur, 57);
    EXPECT_EQ(champ->Geometrie().*c.hauteur, hauteur);
    Ecrit(c.height, 23);
    EXPECT_EQ(champ->Geometrie().*c.hauteur, 23);
    EXPECT_EQ(champ->Geometrie().*c.largeur, 57);
    EXPECT_EQ(Lit(c.width), 57);
    EXPECT_EQ(Lit(c.height), 23);
  }
  // A resize moves the anchoring reference by as much, on its own axis only.
  const ox::ControlGeometry avant = champ->Geometrie();
  // The loop left the control at 57 by 23. Writing 67 adds 10 to the width's reference, and
  // writing 18 later takes 5 from the height's. The reference moves by the difference and is not
  // simply set to the new size, so an anchoring share already in it is kept.
  Ecrit(Property::Width, 67);
  EXPECT_EQ(champ->Geometrie().nLargeurReference, avant.nLargeurReference + 10);
  EXPECT_EQ(champ->Geometrie().nHauteurReference, avant.nHauteurReference);
  Ecrit(Property::Height, 18);
  EXPECT_EQ(champ->Geometrie().nHauteurReference, avant.nHauteurReference - 5);
  EXPECT_EQ(champ->Geometrie().nLargeurReference, avant.nLargeurReference + 10);
}

// With a fixed scale, 30 becomes 30 * 144 / 96 = 45; without it the window's zoom of 200 makes it
// 60. The two settings are chosen so that the results differ.
TEST_F(Anchoring, AFixedScaleIsAskedOnceAndFollowsTheDpiNotTheZoom) {
  fenetre->m_nDpi = 144;
  fenetre->m_nZoom = 200;
  fenetre->m_nEchelleFixe = 1;
  EXPECT_TRUE(champ->bEchelleFixe());
  EXPECT_EQ(champ->nLongueurVersEcran(30), 45) << "the DPI's scale, the zoom left out";
  // The answer is kept: the window's setting is read again only after a DPI change.
  fenetre->m_nEchelleFixe = 0;
  EXPECT_TRUE(champ->bEchelleFixe());
  // Applying the DPI drops the kept answer, so the next question reads the window's setting again,
  // now 0.
  champ->AppliqueDPI();
  EXPECT_FALSE(champ->bEchelleFixe());
  EXPECT_EQ(champ->nLongueurVersEcran(30), 60);
  // A negative answer is kept just as a positive one is: the window now says 1, but the control
  // still answers false because no DPI change has come in between.
  fenetre->m_nEchelleFixe = 1;
  EXPECT_FALSE(champ->bEchelleFixe());
  fenetre->m_nDpi = 96;
  fenetre->m_nZoom = 100;
}

// The plain font zoom and the variable ones part ways in the last row. Under a fixed scale
// nZoomPolice still doubles 30 to 60, while nZoomPoliceVariable and nDezoomPoliceVariable return
// their length unchanged. Undoing the zoom runs the other way: 60 at 200 % is 30, and at 50 % it
// is 120.
TEST_F(Anchoring, FontLengthsFollowTheWindowsFontZoomUnlessTheScaleIsFixed) {
  struct Case {
    int32_t nZoomPolice;
    int32_t nEchelleFixe;
    int32_t nZoome;     // nZoomPolice (30)
    int32_t nVariable;  // nZoomPoliceVariable (30)
    int32_t nDezoome;   // nDezoomPoliceVariable (60)
  } cases[] = {
      {0, 0, 30, 30, 60},    // no font zoom of its own: 100 %
      {200, 0, 60, 60, 30},  // doubled fonts
      {50, 0, 15, 15, 120},  // halved
      {200, 1, 60, 30, 60},  // a fixed scale keeps the length as it is
  };
  for (const Case& c : cases) {
    fenetre->m_nZoomPolice = c.nZoomPolice;
    fenetre->m_nEchelleFixe = c.nEchelleFixe;
    champ->AppliqueDPI();  // the fixed-scale answer is asked again
    EXPECT_EQ(champ->nZoomPolice(30), c.nZoome) << c.nZoomPolice;
    EXPECT_EQ(champ->nZoomPoliceVariable(30), c.nVariable) << c.nZoomPolice << " fixed " << c.nEchelleFixe;
    EXPECT_EQ(champ->nDezoomPoliceVariable(60), c.nDezoome) << c.nZoomPolice << " fixed " << c.nEchelleFixe;
  }
  fenetre->m_nZoomPolice = 0;
  fenetre->m_nEchelleFixe = 0;
  champ->AppliqueDPI();

  // 40 * 144 / 96 = 60. This conversion takes the window's reference scale, not its DPI, which is
  // still 96 here.
  fenetre->m_nReferenceEchelle = 144;
  EXPECT_EQ(champ->nEchelleFenetre96(40), 60) << "the window's scaled reference over 96";
  fenetre->m_nReferenceEchelle = 96;

  // Without a parent window every length stays as it is.
  champ->Hierarchie().pclFenetreMere = nullptr;
  // The zoom is set on the window object although the control no longer points to it, so a length
  // that changed would show that it was still being asked.
  fenetre->m_nZoomPolice = 200;
  EXPECT_EQ(champ->nZoomPolice(30), 30);
  EXPECT_EQ(champ->nEchelleFenetre96(40), 40);
  EXPECT_EQ(champ->nDezoomPoliceVariable(60), 60);
  champ->Hierarchie().pclFenetreMere = fenetre;
  fenetre->m_nZoomPolice = 0;
}

TEST_F(Anchoring, TheWindowsOwnCodePageIsTheDefinedOne) {
  // The application's code page is a global that other tests in the process share, so its old
  // value is kept and put back at the end. Only EXPECT checks lie in between; they carry on after
  // a failure, so the restoring line is reached.
  const uint32_t nApplication = std::exchange(nPageCodeApplication, 1252u);
  EXPECT_EQ(champ->nGetPageCodeFenetreDefini(), -1) << "the application's code page is not the window's";
  // 0 counts as no code page of the window's own, just like kCodePageNone: both answer -1, and a
  // real number such as 1251 comes back as it is.
  fenetre->m_nPageCode = 0;
  EXPECT_EQ(champ->nGetPageCodeFenetreDefini(), -1);
  fenetre->m_nPageCode = 1251;
  EXPECT_EQ(champ->nGetPageCodeFenetreDefini(), 1251);
  fenetre->m_nPageCode = ox::kCodePageNone;
  nPageCodeApplication = nApplication;
}

// The limits contradict each other here, and the two checks exclude one another. A width of 150 is
// below the minimum and becomes 200, although that exceeds the maximum; a width of 250 is above
// the minimum and is cut to 100. An anchoring pass settles the same conflict differently: there
// the minimum has the last word.
TEST_F(Anchoring, ProposedRectanglesAreClampedToTheLimits) {
  champ->Geometrie().nLargeurMin96 = 200;
  champ->Geometrie().nLargeurMax96 = 100;
  struct Case {
    LONG right;
    LONG expected;
  } cases[] = {{10 + 150, 10 + 200}, {10 + 250, 10 + 100}};
  for (const Case& c : cases) {
    RECT proposed{10, 10, c.right, 50};
    champ->LimiteRectangle(proposed);
    EXPECT_EQ(proposed.right, c.expected);
    EXPECT_EQ(proposed.left, 10) << "the top-left corner stays";
  }
}

// The value for a position not yet given is a marker, not a coordinate. Scaling it by 144 / 96
// would turn it into an ordinary number, and the control would then count as placed. The size is
// real and does scale: 100 by 40 becomes 150 by 60.
TEST_F(Anchoring, ADpiChangeRescalesWithoutPlacingWhatWasNotPlaced) {
  ox::ControlGeometry& g = champ->Geometrie();
  g.nX = g.nY = g.ptReferenceHautGauche.x = g.ptReferenceHautGauche.y = ox::kPositionNotPlaced;
  const stEchelle vers144{0, 96, 144, 1, 1};
  champ->AdapteGeometrieDpi(vers144);
  EXPECT_EQ(g.nX, ox::kPositionNotPlaced);
  EXPECT_EQ(g.ptReferenceHautGauche.y, ox::kPositionNotPlaced);
  EXPECT_EQ(g.nLargeur, 150);
  EXPECT_EQ(g.nHauteur, 60);
}

TEST_F(Anchoring, FrameOffsetsAndWindowPlacement) {
  ox::ControlGeometry& g = champ->Geometrie();
  PoseCadre();
  POINT offset{};
  champ->GetDecalageCadre(offset);
  EXPECT_EQ(offset.x, 4);
  // The mirrored style is put on the control's own window; the parent stays left to right. The
  // offset then counts from the right side: 100 - 4 - 80 = 16. The vertical offset is not
  // affected.
  SetWindowLongW(champ->hGetHwnd(), GWL_EXSTYLE, GetWindowLongW(champ->hGetHwnd(), GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  champ->GetDecalageCadre(offset);
  EXPECT_EQ(offset.x, 16) << "mirrored: counted from the other side";
  EXPECT_EQ(offset.y, 3);
  SetWindowLongW(champ->hGetHwnd(), GWL_EXSTYLE, GetWindowLongW(champ->hGetHwnd(), GWL_EXSTYLE) & ~WS_EX_LAYOUTRTL);

  POINT point{50, 50};
  // Takes off the control's position and its frame offset together: 50 - 10 - 4 = 36 across and 50
  // - 20 - 3 = 27 down.
  champ->RetireOrigineClient(point);
  EXPECT_EQ(point.x, 50 - 10 - 4) << "the horizontal frame offset comes off the first coordinate";
  EXPECT_EQ(point.y, 50 - 20 - 3);

  // A negative length is raised to 0 in the field and in the native window alike, so the two do
  // not drift apart.
  champ->SetTailleFenetre(-5, 20);
  EXPECT_EQ(g.nLargeur, 0);
  RECT window{};
  GetWindowRect(champ->hGetHwnd(), &window);
  EXPECT_EQ(window.right - window.left, 0);
  EXPECT_EQ(window.bottom - window.top, 20);
}

// Screen points come into the control in a mirrored window too: the frame offset counts from the mirrored side, and
// a control whose layout differs from its parent's takes its own horizontal coordinate.
TEST_F(Anchoring, ScreenPointsAndFrameOffsetsInMirroredWindows) {
  // The frame leaves 16 pixels on one side and 4 on the other, so that the two layouts expect
  // different horizontal offsets.
  PoseCadre();
  const HWND hChamp = champ->hGetHwnd();
  POINT origineParent{0, 0};
  // The parent's client origin on the screen. It is needed to state the expected result for the
  // plain layout without calling the code under test.
  ClientToScreen(hParent, &origineParent);
  for (const bool bMiroir : {false, true}) {
    SCOPED_TRACE(bMiroir ? "mirrored control" : "left to right");
    const LONG nStyle = GetWindowLongW(hChamp, GWL_EXSTYLE);
    SetWindowLongW(hChamp, GWL_EXSTYLE, bMiroir ? nStyle | WS_EX_LAYOUTRTL : nStyle & ~WS_EX_LAYOUTRTL);
    // The width left on the mirrored side is 16; in the plain layout the offset is the frame's 4.
    // The vertical offset is 3 in both passes.
    const LONG dx = bMiroir ? 100 - 4 - 80 : 4;

    RECT rect{10, 10, 30, 20};
    champ->RetireDecalageCadreRect(rect);
    EXPECT_EQ(rect.left, 10 - dx);
    EXPECT_EQ(rect.right, 30 - dx);
    EXPECT_EQ(rect.top, 10 - 3);

    // A screen point 5 pixels right of the control window's left edge and 7 below its top.
    RECT fenetreChamp{};
    GetWindowRect(hChamp, &fenetreChamp);
    const POINT ecran{fenetreChamp.left + 5, fenetreChamp.top + 7};
    POINT propre = ecran;
    // Windows converts the point for the control's own layout, so in the mirrored pass the
    // horizontal coordinate counts from the right edge. The expectations build on this value and
    // need no mirroring sums of their own.
    ScreenToClient(hChamp, &propre);
    POINT client{};
    champ->PointEcranVersClient(MAKELPARAM(ecran.x, ecran.y), client);
    // The offset is added here, while RetireDecalageCadreRect subtracts it. Vertically the point
    // is 7 below the top of the window, so the result is 7 + 3 = 10.
    EXPECT_EQ(client.x, propre.x + dx);
    EXPECT_EQ(client.y, 7 + 3);

    POINT parent = ecran;
    champ->EcranVersClientParent(parent);
    EXPECT_EQ(parent.y, ecran.y - origineParent.y - 20);
    // In the plain layout the point loses the parent's origin and the control's position of 10.
    // When the control is mirrored and its parent is not, its own coordinate is used instead, with
    // the frame's 4 added and not the mirrored offset of 16.
    EXPECT_EQ(parent.x, bMiroir ? propre.x + 4 : ecran.x - origineParent.x - 10);
  }
  SetWindowLongW(hChamp, GWL_EXSTYLE, GetWindowLongW(hChamp, GWL_EXSTYLE) & ~WS_EX_LAYOUTRTL);

  // A packed point left of or above the screen's origin keeps its sign.
  POINT negatif{};
  // A packed coordinate has 16 bits: -20 travels as 0xFFEC. Unpacked without its sign it would
  // read as 65516, far off to the right, which happens in practice on a monitor placed left of or
  // above the main one.
  champ->PointEcranVersClient(MAKELPARAM(-20, -30), negatif);
  POINT attendu{-20, -30};
  ScreenToClient(hChamp, &attendu);
  EXPECT_EQ(negatif.x, attendu.x + 4);
  EXPECT_EQ(negatif.y, attendu.y + 3);
}

// The sibling windows above a control have the part that meets it drawn again, in their own coordinates, in a
// mirrored parent as in a plain one; the windows below and those apart are left alone.
TEST_F(Anchoring, SiblingsAboveAreRedrawnWhereTheyMeetTheControl) {
  for (const DWORD nStyleParent : {DWORD{0}, DWORD{WS_EX_LAYOUTRTL}}) {
    SCOPED_TRACE(nStyleParent ? "mirrored parent" : "plain parent");
    HWND hParentTest = CreeParent(nStyleParent);
    ASSERT_NE(hParentTest, nullptr);
    // Windows records no update area for a window that is not visible, so the parent has to be
    // shown. SW_SHOWNA does it without taking the activation.
    ShowWindow(hParentTest, SW_SHOWNA);
    SetParent(champ->hGetHwnd(), hParentTest);
    MoveWindow(champ->hGetHwnd(), 10, 20, 100, 40, FALSE);
    const auto cree = [&](int x, int y, int w, int h) {
      return CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, x, y, w, h, hParentTest, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    };
    // The sibling covers (60..160, 40..90) and the control (10..110, 20..60). What they share,
    // taken from the sibling's own corner at (60, 40), is the rectangle (0, 0, 50, 20) expected
    // below.
    HWND hDessus = cree(60, 40, 100, 50);  // meets the control on (60..110, 40..60)
    HWND hDessous = cree(0, 0, 50, 50);    // meets it too, but lies below
    HWND hAPart = cree(300, 300, 20, 20);  // above, apart
    // The stacking order is set explicitly, since the outcome depends on it: this sibling overlaps
    // the control as well, and its place below is the sole reason for it to be left alone.
    SetWindowPos(hDessous, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(hDessus, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(hAPart, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Creating and showing the windows leaves them with areas to paint. Those are cleared first,
    // so that what GetUpdateRect reports afterwards comes from RedessineFreres.
    for (HWND h : {hDessus, hDessous, hAPart}) ValidateRect(h, nullptr);

    champ->RedessineFreres();

    RECT zone{};
    EXPECT_TRUE(GetUpdateRect(hDessus, &zone, FALSE));
    const RECT attendue{0, 0, 50, 20};
    EXPECT_TRUE(EqualRect(&zone, &attendue)) << zone.left << "," << zone.top << "," << zone.right << "," << zone.bottom;
    EXPECT_FALSE(GetUpdateRect(hDessous, &zone, FALSE)) << "a window below the control";
    EXPECT_FALSE(GetUpdateRect(hAPart, &zone, FALSE)) << "a window apart";
    // The control's window goes back to the fixture's parent before the test parent is destroyed
    // together with its children.
    SetParent(champ->hGetHwnd(), hParent);
    DestroyWindow(hParentTest);
  }
  MoveWindow(champ->hGetHwnd(), 10, 20, 100, 40, FALSE);
}

TEST_F(Anchoring, PositionChangesPassThroughTheHandlers) {
  // The flag says that the size in the record is not being asked for, so the limits have nothing
  // to correct and cx keeps its 3.
  WINDOWPOS unchanged{champ->hGetHwnd(), nullptr, 1, 2, 3, 4, SWP_NOSIZE};
  champ->nTraitePositionEnCours(0, reinterpret_cast<LPARAM>(&unchanged));
  EXPECT_EQ(unchanged.cx, 3) << "no size asked: nothing corrected";

  champ->Geometrie().nLargeurMax96 = 50;
  WINDOWPOS tooWide{champ->hGetHwnd(), nullptr, 1, 2, 300, 4, 0};
  champ->nTraitePositionEnCours(0, reinterpret_cast<LPARAM>(&tooWide));
  EXPECT_EQ(tooWide.cx, 50) << "the placement rules cut the size";

  // Through the window's own procedure, the same rules hold for anyone who sizes it.
  SetWindowPos(champ->hGetHwnd(), nullptr, 0, 0, 300, 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_EQ(RectDansParent(champ->hGetHwnd()).right - RectDansParent(champ->hGetHwnd()).left, 50);
  // Lifted before the next part, which places the window 55 wide; the maximum of 50 would cut that
  // too.
  champ->Geometrie().nLargeurMax96 = ox::kNoMaximumLength;

  // The window moved by someone else: the fields follow it.
  SetWindowPos(champ->hGetHwnd(), nullptr, 33, 44, 55, 66, SWP_NOZORDER | SWP_NOACTIVATE);
  // The same rectangle that the native window has just taken, handed to the handler directly. The
  // fields are expected to copy it, so that a later pass does not work from an outdated place.
  WINDOWPOS moved{champ->hGetHwnd(), nullptr, 33, 44, 55, 66, 0};
  champ->nTraitePositionChangee(0, reinterpret_cast<LPARAM>(&moved));
  EXPECT_EQ(champ->Geometrie().nX, 33);
  EXPECT_EQ(champ->Geometrie().nY, 44);
  EXPECT_EQ(champ->Geometrie().nLargeur, 55);
}

TEST(Shortcuts, NumericBlockDigitsMatchAndMasksApply) {
  auto* champ = new ChampAncre;
  EXPECT_TRUE(champ->bSansRaccourci());
  // 0xFFFF stands for no shortcut. The extra high bits are tested one at a time: bit 30 is dropped
  // before the comparison, while bit 27 takes part in it and makes the value count as a shortcut.
  champ->Description().nRaccourci = static_cast<int32_t>(0xFFFF | 0x40000000);
  EXPECT_TRUE(champ->bSansRaccourci()) << "bit 30 is outside the mask";
  champ->Description().nRaccourci = static_cast<int32_t>(0xFFFF | 0x08000000);
  EXPECT_FALSE(champ->bSansRaccourci()) << "bit 27 is inside it";
  // 0x35 and 0x65 are the virtual-key codes of the digit 5 on the main row and on the numeric
  // block, 0x30 apart, and they match in either direction. Bit 30 in the shortcut prevents a match
  // unless the option 0x1000 is given. With the option 0x2000, bit 28 in the key does not stand in
  // the way.
  struct Case {
    uint32_t shortcut, key, options;
    bool matches;
  } cases[] = {
      {0x35, 0x65, 0, true},
      {0x65, 0x35, 0, true},
      {0x35, 0x36, 0, false},
      {0x35 | 0x40000000, 0x35, 0, false},
      {0x35 | 0x40000000, 0x35, 0x1000, true},
      {0x35, 0x35 | 0x10000000, 0x2000, true},
  };
  for (const Case& c : cases) {
    champ->Description().nRaccourci = static_cast<int32_t>(c.shortcut);
    EXPECT_EQ(champ->bRaccourciCorrespond(c.key, c.options), c.matches) << std::hex << c.shortcut << " " << c.key;
  }
  champ->nLibereReference();
}

// The plain properties of the common layer: what they store, and the few values that mean something else.
TEST_F(Anchoring, PlainPropertiesStoreWhatTheyAreGiven) {
  struct Case {
    Property property;
    int32_t written;
    int32_t read;
  };
  // The rows run in order on one control, and one pair depends on it: writing 9 to the initial
  // state is refused, so the 3 from the row before is what reads back. For the limit, 1 and 0 are
  // not stored as numbers but turn into the largest and the smallest integer.
  const Case cases[] = {
      {Property::Limit, 1, 0x7FFFFFFF},   {Property::Limit, 0, INT32_MIN}, {Property::Limit, 42, 42},
      {Property::StoredInteger134, 7, 7}, {Property::Shortcut, 9, 9},      {Property::InitialState, 3, 3},
      {Property::InitialState, 9, 3},      // out of 0 to 4: ignored
      {Property::CommandWord, 0x2005, 5},  // the one-shot bit runs once and is not kept
  };
  for (const Case& c : cases) {
    Ecrit(c.property, c.written);
    EXPECT_EQ(Lit(c.property), c.read) << static_cast<int>(c.property) << " " << c.written;
  }
}

// The display state joins two independent facts, greyed or not and taking input or not, in four
// values. Each property changes its own half and keeps the other: disabling a greyed control gives
// the state that is greyed and without input, and enabling that one gives back the greyed state.
TEST_F(Anchoring, GreyedAndEnabledMoveTheDisplayStateInPairs) {
  struct Case {
    Property property;
    int32_t state;
    bool value;
    int32_t expected;
  };
  const Case cases[] = {
      {Property::Greyed, ox::kStateNoInput, true, ox::kStateNoInputGreyed},
      {Property::Greyed, ox::kStateNoInputGreyed, false, ox::kStateNoInput},
      {Property::Greyed, ox::kStateActive, true, ox::kStateGreyed},
      {Property::Enabled, ox::kStateGreyed, false, ox::kStateNoInputGreyed},
      {Property::Enabled, ox::kStateNoInputGreyed, true, ox::kStateGreyed},
      {Property::Enabled, ox::kStateNoInput, true, ox::kStateActive},
      {Property::Enabled, ox::kStateActive, false, ox::kStateNoInput},
  };
  for (const Case& c : cases) {
    // Writes the starting state directly, so a row does not depend on how the previous one ended.
    Ecrit(Property::State, c.state);
    CValeur value;
    value.SetType1(c.value);
    champ->SetProprieteParId(c.property, value);
    EXPECT_EQ(Lit(Property::State), c.expected) << static_cast<int>(c.property) << " from " << c.state;
    EXPECT_EQ(Lit(c.property) != 0, c.value) << static_cast<int>(c.property) << " from " << c.state;
  }
  // The last row left the control without input. 7 is not a state, so the write is ignored and
  // that value is still there.
  Ecrit(Property::State, 7);
  EXPECT_EQ(Lit(Property::State), ox::kStateNoInput) << "an invalid state changes nothing";
}

// A control's description as a binary buffer: another control of the same type takes it; a buffer of another
// type, or a value that is no buffer, is refused.
TEST_F(Anchoring, DescriptionBuffersCloneControlsOfTheSameTypeOnly) {
  ox::test::Allocateur();
  // A value that a new control would not have, so that finding it in the clone proves it came
  // through the buffer.
  champ->Geometrie().nLargeur96 = 123;
  CValeur description;
  champ->GetProprieteParId(Property::Description, description);

  auto* clone = new ChampAncre;
  clone->SetProprieteParId(Property::Description, description);
  EXPECT_EQ(clone->Geometrie().nLargeur96, 123);
  clone->nLibereReference();

  // The buffer holds the type's own parts after the common one, and gives them back.
  class AvecPartPropre : public ChampAncre {
   public:
    // The common part is written first and the type's own value after it. ChargeDescriptionType
    // has to read them in the same order, because the stream holds the values one behind the other
    // with nothing to tell them apart.
    void SauveDescriptionType(CFluxMemoire& flux) override {
      SauveDescription(flux, this);
      flux.EcritEntier(uint32_t(nPropre));
    }
    void ChargeDescriptionType(CFluxMemoire& flux) override {
      ChargeDescription(flux, this);
      nPropre = int32_t(flux.LitEntier());
    }
    int32_t nPropre = 0;
  };
  auto* source = new AvecPartPropre;
  source->nPropre = 77;
  CValeur complete;
  source->GetProprieteParId(Property::Description, complete);
  auto* copy = new AvecPartPropre;
  copy->SetProprieteParId(Property::Description, complete);
  EXPECT_EQ(copy->nPropre, 77);
  copy->nLibereReference();
  source->nLibereReference();

  class AutreType : public ChampAncre {
   public:
    // The one difference from ChampAncre, whose type is 4. The refusal therefore rests on the type
    // number and not on the content of the buffer.
    int32_t nGetType() const override { return 5; }
  };
  auto* other = new AutreType;
  // A try block instead of EXPECT_THROW, because the error's identifier is checked as well.
  // ADD_FAILURE covers the case where nothing is thrown, which would otherwise pass unnoticed.
  try {
    other->SetProprieteParId(Property::Description, description);
    ADD_FAILURE() << "a description of another type was taken";
  } catch (const CXError& error) {
    EXPECT_EQ(error.nIdentifiant, ox::kErrorDescriptionBuffer);
  }
  CValeur notABuffer(12);
  EXPECT_THROW(other->SetProprieteParId(Property::Description, notABuffer), CXError);
  other->nLibereReference();
}

TEST(CommonProperties, OpacityPlanesAndTabNumbersReadBackAsTheApplicationWroteThem) {
  ox::test::Allocateur();
  auto* champ = new ChampAncre;
  // The value is taken by copy because SetProprieteParId wants a reference it may change, and the
  // calls below pass temporaries.
  const auto ecrit = [&](Property property, CValeur value) { champ->SetProprieteParId(property, value); };
  const auto lit = [&](Property property) {
    CValeur value;
    champ->GetProprieteParId(property, value);
    return value;
  };
  // Opacity is held between 0 and 100: 150 reads back as 100 and -5 as 0, without an error.
  ecrit(Property::Opacity, CValeur(150));
  EXPECT_EQ(nValeurEntier(lit(Property::Opacity)), 100);
  ecrit(Property::Opacity, CValeur(-5));
  EXPECT_EQ(nValeurEntier(lit(Property::Opacity)), 0);

  // A list of planes comes back as text and a single plane as a number, so what is read has the
  // form that was written.
  ecrit(Property::Planes, CValeur(L"1,3"));
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(lit(Property::Planes), holder), L"1,3");
  ecrit(Property::Planes, CValeur(2));
  EXPECT_EQ(nValeurEntier(lit(Property::Planes)), 2);

  ecrit(Property::Link, CValeur(L":CUSTOMER"));
  EXPECT_STREQ(pszValeurEnChaine(lit(Property::Link), holder), L":CUSTOMER") << "a named link";
  ecrit(Property::Link, CValeur(L"CUSTOMER.NAME"));
  EXPECT_STREQ(pszValeurEnChaine(lit(Property::Link), holder), L"CUSTOMER.NAME") << "the link text itself";

  // The number depends on the options. Before they are written the control is outside the tab
  // order and answers -1; with the value 1 it enters the order and takes the first number.
  EXPECT_EQ(nValeurEntier(lit(Property::TabNumber)), -1) << "outside the tab order";
  ecrit(Property::Options, CValeur(1));
  EXPECT_EQ(nValeurEntier(lit(Property::TabNumber)), 1) << "the first control in it";
  EXPECT_EQ(nValeurEntier(lit(Property::Options)), 1);
  champ->nLibereReference();
}

// Unlike the tests that write the fields, these calls must change the fields and the native window
// together, so both are read after each call.
TEST_F(Anchoring, SetPositionAndSetTailleMoveTheNativeWindow) {
  champ->SetPosition(40, 50);
  RECT window = RectDansParent(champ->hGetHwnd());
  EXPECT_EQ(window.left, 40);
  EXPECT_EQ(window.top, 50);
  EXPECT_EQ(champ->Geometrie().nX, 40);

  champ->SetTaille(-5, 10);
  EXPECT_EQ(champ->Geometrie().nLargeur, 0) << "negative sizes become 0";
  EXPECT_EQ(champ->Geometrie().nHauteur, 10);
  window = RectDansParent(champ->hGetHwnd());
  EXPECT_EQ(window.right - window.left, 0);
  EXPECT_EQ(window.bottom - window.top, 10);
}

TEST_F(Anchoring, ADeferredMoveRecordsThePositionAndLeavesTheWindowWhereItIs) {
  champ->SetPosition(40, 50);
  // The flag separates the two halves of a move: the fields take the new position at once and the
  // native window waits.
  champ->Geometrie().nDrapeauxPlacement |= ox::kMoveDeferred;
  champ->DeplaceFenetreControle(70, 20);
  EXPECT_EQ(champ->Geometrie().nX, 70);
  EXPECT_EQ(champ->Geometrie().nY, 20);
  RECT window = RectDansParent(champ->hGetHwnd());
  EXPECT_EQ(window.left, 40) << "the window stays until its move is no longer deferred";
  EXPECT_EQ(window.top, 50);
  // Clearing the flag moves nothing by itself. The second call asks for the position that the
  // fields already hold, and it must still move the window; skipping it because the fields look
  // unchanged would leave the window at (40, 50).
  champ->Geometrie().nDrapeauxPlacement &= ~ox::kMoveDeferred;
  champ->DeplaceFenetreControle(70, 20);
  window = RectDansParent(champ->hGetHwnd());
  EXPECT_EQ(window.left, 70);
  EXPECT_EQ(window.top, 20);
}

TEST_F(Anchoring, MovesQueueTheirRepaintsOnlyWhenSomethingMoved) {
  CListeMajDifferee updates;
  champ->NotifieDeplacement(0, 0, &updates, 0);
  EXPECT_EQ(updates.nNombre(), 0) << "a move by (0, 0) queues nothing";
  champ->NotifieDeplacement(5, -3, &updates, 0);
  EXPECT_GT(updates.nNombre(), 0);

  // No native window is attached to this control, so there is no area on screen to repaint and the
  // move of (5, 5) queues nothing.
  auto* sansFenetre = new ChampAncre;
  CListeMajDifferee none;
  sansFenetre->NotifieDeplacement(5, 5, &none, 0);
  EXPECT_EQ(none.nNombre(), 0) << "a control without a native window queues nothing";
  sansFenetre->nLibereReference();
}

// The two rectangles are the parent's before and after. Its left edge goes from 0 to 10 and its
// right edge from 300 to 340, so it is 30 wider. The reference follows by 10 at the left, and its
// width becomes 100 + 30 - 10 = 120. The top moved by 5, which counts for nothing without the
// vertical flag.
TEST_F(Anchoring, AParentsMovedEdgesShiftTheAnchoringReference) {
  champ->Ancrage().nDrapeaux = ox::kAnchorLeft | ox::kAnchorWidth;
  champ->DecaleReference(RECT{0, 0, 300, 200}, RECT{10, 5, 340, 200});
  EXPECT_EQ(champ->Geometrie().ptReferenceHautGauche.x, 10 + 10) << "the left edge's change";
  EXPECT_EQ(champ->Geometrie().ptReferenceHautGauche.y, 20) << "the top is not anchored";
  EXPECT_EQ(champ->Geometrie().nLargeurReference, 100 + 30 - 10) << "the width's change less the left's";
}

// A control whose type scrolls vertically, with bars of its own.
class ChampDefilant : public ChampAncre {
 public:
  // The need for a bar is a plain switch here, whatever the argument, so a test can turn a bar on
  // or off without content to scroll.
  bool bBesoinBarreVerticale(int32_t) override { return bVerticale; }
  bool bBesoinBarreHorizontale(int32_t) override { return bHorizontale; }
  // Kind 0 is the horizontal bar and kind 1 the vertical one; any other number has no bar.
  CChamp* pclGetBarreDefilement(int32_t nGenre) override {
    return nGenre == 0 ? horizontale : nGenre == 1 ? verticale : nullptr;
  }
  bool bVerticale = false;
  bool bHorizontale = false;
  // The bars are borrowed: this class does not release them. The tests set both pointers back to
  // null and release the bars themselves.
  CChamp* verticale = nullptr;
  CChamp* horizontale = nullptr;
};

TEST(ScrollBars, BarsSitInTheirPlaceAndAnswerTheHitTest) {
  auto* champ = new ChampAncre;
  EXPECT_EQ(champ->pclGetBarreDefilement(0), nullptr) << "a type that never scrolls has no bars";
  EXPECT_EQ(champ->pclGetBarreDefilement(2), nullptr);
  // -1 means that there is no range to give, which is different from a range of zero.
  EXPECT_EQ(champ->nGetPlageBarre(1), -1);
  EXPECT_EQ(champ->nLargeurBarreVerticale(), GetSystemMetrics(SM_CXVSCROLL)) << "the system's width at its DPI";
  champ->nLibereReference();

  auto* defilant = new ChampDefilant;
  // No native window is attached, so the bar rectangles are worked out from these fields and the
  // system's bar width.
  ox::ControlGeometry& g = defilant->Geometrie();
  g.nLargeur = 200;
  g.nHauteur = 100;
  const int32_t w = GetSystemMetrics(SM_CXVSCROLL);
  RECT rc{};
  defilant->GetRectBarreVerticale(rc);
  EXPECT_EQ(rc.left, 200 - w);
  EXPECT_EQ(rc.right, 200);
  g.nOrdreLecture = 2;  // right to left, on a window that is not mirrored
  defilant->GetRectBarreVerticale(rc);
  EXPECT_EQ(rc.left, -w) << "read right to left, the bar goes to the left";
  EXPECT_EQ(rc.right, 0);
  defilant->bVerticale = true;
  // The bar comes off the side where it stands: for a control read from right to left, the client
  // area starts at w and its right edge stays at 200.
  RECT client{0, 0, 200, 100};
  bool bBarre = false;
  defilant->RetireBarreClient(client, bBarre);
  EXPECT_TRUE(bBarre);
  EXPECT_EQ(client.left, w) << "and its width comes off the left side";
  g.nOrdreLecture = 1;

  // The fake upright bar has no window, so the bar across runs under it to the corner: there the horizontal one
  // answers first.
  auto* barre = new ChampAncre;
  // One control plays both bars. That is enough here because the hit test returns the kind of bar
  // that was hit, not the bar itself.
  defilant->verticale = defilant->horizontale = barre;
  defilant->bHorizontale = true;
  EXPECT_EQ(defilant->nTestBarres(POINT{199, 99}), HTHSCROLL);
  defilant->bHorizontale = false;
  EXPECT_EQ(defilant->nTestBarres(POINT{199, 50}), HTVSCROLL);
  EXPECT_EQ(defilant->nTestBarres(POINT{10, 10}), 0);
  defilant->verticale = defilant->horizontale = nullptr;
  barre->nLibereReference();
  defilant->nLibereReference();
}

// The bars take the control's own scroll information: a range beyond its page shows and enables the bar, one that
// fits its page greys it (and a greyed bar has no range), and a control whose window holds no scroll information
// hides its bar. A bar that the control does not need is left as it is.
TEST(ScrollBars, SynchronisingGivesTheBarsTheControlsScrollInformation) {
  auto* defilant = new ChampDefilant;
  defilant->Geometrie().nLargeur = 200;
  defilant->Geometrie().nHauteur = 100;
  auto* verticale = new ChampAncre;
  auto* horizontale = new ChampAncre;
  defilant->verticale = verticale;
  defilant->horizontale = horizontale;
  // The windows are popups without a parent and start hidden, so visibility can be checked per
  // window without a parent's state interfering.
  const HWND hChamp = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  const HWND hVerticale =
      CreateWindowExW(0, L"SCROLLBAR", L"", WS_POPUP | SBS_VERT, 0, 0, 16, 100, nullptr, nullptr, nullptr, nullptr);
  const HWND hHorizontale =
      CreateWindowExW(0, L"SCROLLBAR", L"", WS_POPUP | SBS_HORZ, 0, 0, 200, 16, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(hChamp && hVerticale && hHorizontale);
  defilant->AttacheFenetre(hChamp);
  verticale->AttacheFenetre(hVerticale);
  horizontale->AttacheFenetre(hHorizontale);
  // Reads back the range, page and position that Windows holds. SB_CTL asks for a scroll bar
  // control's own values, while SB_VERT and SB_HORZ mean the built-in bars of a window.
  const auto info = [](HWND hWnd, int nBarre) {
    SCROLLINFO lue{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(hWnd, nBarre, &lue);
    return lue;
  };

  // Nothing needed: nothing changes, whatever the control's window holds.
  SCROLLINFO vertical{sizeof(SCROLLINFO), SIF_ALL, 0, 99, 10, 30, 0};
  SetScrollInfo(hChamp, SB_VERT, &vertical, FALSE);
  defilant->SynchroniseBarres();
  EXPECT_EQ(info(hVerticale, SB_CTL).nMax, 0);

  defilant->bVerticale = defilant->bHorizontale = true;
  // Both bars start in the opposite condition to what is expected where it matters: the vertical
  // one is greyed and hidden and has to become active and visible.
  verticale->SetEtat(ox::kStateGreyed);
  verticale->EtatAffichage().bVisible = false;
  horizontale->EtatAffichage().bVisible = true;
  // Range 0 to 9 holds ten positions and the page is 20, so everything fits and the bar is greyed.
  SCROLLINFO horizontal{sizeof(SCROLLINFO), SIF_ALL, 0, 9, 20, 0, 0};
  SetScrollInfo(hChamp, SB_HORZ, &horizontal, FALSE);
  defilant->SynchroniseBarres();
  const SCROLLINFO lue = info(hVerticale, SB_CTL);
  EXPECT_EQ(lue.nMin, 0);
  EXPECT_EQ(lue.nMax, 99);
  EXPECT_EQ(lue.nPage, 10u);
  EXPECT_EQ(lue.nPos, 30);
  EXPECT_EQ(verticale->EtatAffichage().nEtat, ox::kStateActive);
  EXPECT_TRUE(verticale->EtatAffichage().bVisible);
  EXPECT_TRUE(IsWindowVisible(hVerticale));
  // The range counts both ends: 99 - 0 + 1 = 100.
  EXPECT_EQ(defilant->nGetPlageBarreVerticale(), 100);
  EXPECT_EQ(info(hHorizontale, SB_CTL).nMax, 9) << "the range that fits is given all the same";
  EXPECT_EQ(horizontale->EtatAffichage().nEtat, ox::kStateGreyed);
  EXPECT_TRUE(horizontale->EtatAffichage().bVisible) << "greyed, not hidden";
  EXPECT_EQ(defilant->nGetPlageBarreHorizontale(), -1) << "a greyed bar has no range";

  // A window with no scroll information of its own hides the bar.
  const HWND hSansBarres =
      CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
  // The first window is detached before the other is attached, since the control holds one window
  // at a time. The second has had no scroll information set on it.
  defilant->DetacheFenetre();
  defilant->AttacheFenetre(hSansBarres);
  // The bar's window is made visible first, so that finding it hidden afterwards is the work of
  // the synchronisation.
  ShowWindow(hVerticale, SW_SHOWNA);
  defilant->SynchroniseBarreVerticale();
  EXPECT_FALSE(verticale->EtatAffichage().bVisible);
  EXPECT_FALSE(IsWindowVisible(hVerticale));

  // The controls let go of their windows before these are destroyed, and the bar pointers are
  // cleared before the bars are released.
  defilant->DetacheFenetre();
  verticale->DetacheFenetre();
  horizontale->DetacheFenetre();
  for (const HWND fenetre : {hChamp, hSansBarres, hVerticale, hHorizontale}) DestroyWindow(fenetre);
  defilant->verticale = defilant->horizontale = nullptr;
  verticale->nLibereReference();
  horizontale->nLibereReference();
  defilant->nLibereReference();
}

// Painted with both bars, the control fills the square where they meet only where the upright bar does not run:
// a bar that runs down beside the bar across keeps its bottom arrow; one that ends above it leaves the square to the
// fill. (The bars' own pictures are left out, so that only the fill shows.)
TEST(ScrollBars, TheCornerFillLeavesTheUprightBarsBottomArrow) {
  class SansImageDesBarres : public ChampDefilant {
   public:
    bool bSansPeintureBarres() override { return true; }
    // Shortens the upright bar from below by a chosen amount, so the same control can be painted
    // with a bar that reaches the corner and with one that ends above it.
    void GetRectBarreVerticale(RECT& rc) override {
      ChampDefilant::GetRectBarreVerticale(rc);
      rc.bottom -= nRaccourcie;
    }
    LONG nRaccourcie = 0;
  };
  auto* defilant = new SansImageDesBarres;
  defilant->Geometrie().nLargeur = 200;
  defilant->Geometrie().nHauteur = 100;
  defilant->bVerticale = defilant->bHorizontale = true;
  auto* verticale = new ChampAncre;
  auto* horizontale = new ChampAncre;
  defilant->verticale = verticale;
  defilant->horizontale = horizontale;
  HWND fenetres[2]{};
  for (int i = 0; i < 2; ++i) {
    // The bars get real windows here because the layout depends on it: an upright bar without a
    // window would let the bar across run on into the corner, and there would be no square to
    // fill.
    fenetres[i] = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(fenetres[i], nullptr);
  }
  verticale->AttacheFenetre(fenetres[0]);
  horizontale->AttacheFenetre(fenetres[1]);
  verticale->EtatAffichage().bVisible = horizontale->EtatAffichage().bVisible = true;
  const LONG w = GetSystemMetrics(SM_CXVSCROLL);
  const LONG h = GetSystemMetrics(SM_CYHSCROLL);
  RECT across{};
  defilant->GetRectBarreHorizontale(across);
  EXPECT_EQ(across.right, 200 - w) << "the bar across stops at the upright bar";
  const RECT corner{200 - w, 100 - h, 200, 100};
  // A colour meant to be recognised. A pixel in the corner that no longer has it counts as
  // painted, whatever the colour of the fill.
  const COLORREF unpainted = RGB(255, 0, 255);
  // First the upright bar reaches the bottom, then it ends higher by the height of the bar across,
  // which leaves the whole corner free.
  for (const LONG raccourcie : {LONG{0}, h}) {
    defilant->nRaccourcie = raccourcie;
    const ox::test::MemoryBitmap image(200, 100, unpainted);
    CContexteDessin contexte(image.Dc(), POINT{0, 0}, 0);
    defilant->PeintBarreHorizontale(contexte);
    // GDI may hold drawing calls back in a batch. They have to be carried out before the bitmap's
    // pixels are read directly.
    GdiFlush();
    int filled = 0;
    for (LONG y = corner.top; y < corner.bottom; ++y)
      for (LONG x = corner.left; x < corner.right; ++x) filled += image.Pixel(x, y) != unpainted;
    if (raccourcie == 0)
      EXPECT_EQ(filled, 0) << "the upright bar's arrow stands there";
    else
      EXPECT_EQ(filled, w * h) << "an upright bar that ends above leaves the square to the fill";
  }
  verticale->DetacheFenetre();
  horizontale->DetacheFenetre();
  for (const HWND fenetre : fenetres) DestroyWindow(fenetre);
  defilant->verticale = defilant->horizontale = nullptr;
  verticale->nLibereReference();
  horizontale->nLibereReference();
  defilant->nLibereReference();
}

// A control inside a container control that sits at (30, 40) of the window: points and rectangles of the window
// come into the container's coordinates by that origin; the window's own container adds nothing.
TEST(Placement, PointsAndRectanglesComeIntoTheContainersCoordinates) {
  class ProprietaireDecale : public ox::IProprietaireConteneur {
   public:
    explicit ProprietaireDecale(CChamp& champ) : m_champ(champ) {}
    CChamp* pclGetChampProprietaire() override { return &m_champ; }
    bool bProprietaireVisible() override { return true; }
    // Follows the contract of the container's owner: the origin is added to the point. The
    // conversion under test takes this origin off again, so 50 becomes 50 - 30 = 20 across and 50
    // - 40 = 10 down.
    void AjouteOrigineClient(POINT& point) override {
      point.x += 30;
      point.y += 40;
    }

   private:
    CChamp& m_champ;
  };
  auto* fenetre = new FenetreGeometrie;
  auto* groupe = new ChampAncre;
  auto* champ = new ChampAncre;
  ProprietaireDecale proprietaire{*groupe};
  CConteneurChamps conteneur{proprietaire};
  champ->Hierarchie().pclFenetreMere = fenetre;
  champ->Hierarchie().pclConteneur = &conteneur;
  POINT point{50, 50};
  champ->PointVersConteneur(point);
  EXPECT_EQ(point.x, 20);
  EXPECT_EQ(point.y, 10);
  RECT rc{50, 50, 60, 65};
  // Both corners move by the same origin, so the rectangle keeps its size of 10 by 15.
  champ->RectVersConteneur(rc);
  const RECT attendu{20, 10, 30, 25};
  EXPECT_TRUE(EqualRect(&rc, &attendu));

  // The owner's control is now the window object itself, not a container control inside it, so the
  // coordinates are already the right ones.
  ProprietaireGeometrie proprietaireFenetre{*fenetre};
  CConteneurChamps conteneurFenetre{proprietaireFenetre};
  champ->Hierarchie().pclConteneur = &conteneurFenetre;
  champ->RectVersConteneur(rc);
  EXPECT_TRUE(EqualRect(&rc, &attendu)) << "in the window's own container nothing changes";
  // The containers are locals of this test and the window object is released below, so the
  // control's links to them are cleared first.
  champ->Hierarchie() = {};
  champ->nLibereReference();
  groupe->nLibereReference();
  fenetre->nLibereReference();
}

// A control in a caret-and-selection element lives under the window of the element's host control; without a host
// it keeps its own window's parent, and a popup has none.
TEST_F(Anchoring, AControlInASelectionElementHasItsHostsWindowForParent) {
  class ProprietaireElement : public ox::IProprietaireConteneur {
   public:
    explicit ProprietaireElement(CChamp& element) : m_element(element) {}
    CChamp* pclGetChampProprietaire() override { return &m_element; }
    bool bProprietaireVisible() override { return true; }
    void AjouteOrigineClient(POINT& /*point*/) override {}
    // This answer is what marks the container as belonging to such an element. The other owners in
    // these tests do not give one, and for them the control keeps the parent of its own native
    // window.
    CChamp* pclGetElementPositionSelection() override { return &m_element; }

   private:
    CChamp& m_element;
  };
  EXPECT_EQ(champ->hGetFenetreParente(), hParent);
  auto* element = new ChampAncre;
  auto* hote = new ChampAncre;
  const HWND hHote =
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 1, 1, hParent, nullptr, GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(hHote, nullptr);
  hote->Attache(hHote);
  ProprietaireElement proprietaireElement{*element};
  CConteneurChamps conteneurElement{proprietaireElement};
  champ->Hierarchie().pclConteneur = &conteneurElement;
  EXPECT_EQ(champ->hGetFenetreParente(), hParent) << "an element without a host";
  // The host is reached through the element's owner: control, container, element, then the host
  // and its window. Until this line the chain ends at the element, and the answer falls back to
  // the native parent.
  element->Hierarchie().pclProprietaire = hote;
  EXPECT_EQ(champ->hGetFenetreParente(), hHote);
  element->Hierarchie() = {};
  // The container of the element is a local of this test and would be gone when TearDown runs, so
  // the fixture's own is put back. It also makes the popup style the sole cause of the null answer
  // below.
  champ->Hierarchie().pclConteneur = &conteneur;
  SetWindowLongW(champ->hGetHwnd(), GWL_STYLE, GetWindowLongW(champ->hGetHwnd(), GWL_STYLE) | WS_POPUP);
  EXPECT_EQ(champ->hGetFenetreParente(), nullptr) << "a popup";
  hote->nLibereReference();
  element->nLibereReference();
}

// A vertical bar hidden while the control's painting was suspended keeps its window; needed again at the same
// place, it must come back on screen.
TEST(ScrollBars, AHiddenBarNeededAgainInItsPlaceIsShown) {
  HWND hParent = CreeParent();  // never shown: the bar's own visible style is what counts
  // Looks at the window's own style bit. IsWindowVisible would answer false for both states,
  // because the parent is hidden.
  const auto bStyleVisible = [](HWND h) { return (GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0; };
  auto* fenetre = new FenetreGeometrie;
  auto* defilant = new ChampDefilant;
  auto* barre = new ChampAncre;
  defilant->Hierarchie().pclFenetreMere = fenetre;
  HWND hChamp = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, hParent, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  defilant->Attache(hChamp);
  HWND hBarre =
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 1, 1, hChamp, nullptr, GetModuleHandleW(nullptr), nullptr);
  barre->Attache(hBarre);
  defilant->Geometrie().nLargeur = 200;
  defilant->Geometrie().nHauteur = 100;
  defilant->verticale = barre;
  defilant->bVerticale = true;

  defilant->MiseAJourBarreVerticale(false);
  EXPECT_TRUE(bStyleVisible(hBarre)) << "placed and shown";
  // While the control is suspended, a bar that is no longer needed is hidden and its window kept.
  // That leads to the situation under test: a window that already exists, already in its place,
  // but not visible.
  defilant->SetSuspendu(true);
  defilant->bVerticale = false;
  defilant->MiseAJourBarreVerticale(false);
  EXPECT_TRUE(IsWindow(hBarre) != FALSE) << "a suspended control keeps the bar's window";
  EXPECT_FALSE(bStyleVisible(hBarre));
  defilant->SetSuspendu(false);
  defilant->bVerticale = true;
  // Neither the size nor the place has changed since the first update, so an update that acted
  // only on a change of rectangle would leave the bar hidden while its flag says visible.
  defilant->MiseAJourBarreVerticale(false);
  EXPECT_TRUE(barre->EtatAffichage().bVisible);
  EXPECT_TRUE(bStyleVisible(hBarre)) << "the flag and the window agree";

  defilant->verticale = nullptr;
  defilant->Hierarchie() = {};
  barre->nLibereReference();
  defilant->nLibereReference();
  fenetre->nLibereReference();
  DestroyWindow(hParent);
}

// While the control's window makes a bar's window, the control and the bar count as being created, also once the
// bar's window exists within that message; afterwards the bar no longer does and the control is as it was, also
// when it was itself being created.
TEST(ScrollBars, TheControlAndItsBarAreBeingCreatedWhileTheBarGetsItsWindow) {
  class ChampMarques : public ChampDefilant {
   public:
    using ChampDefilant::SetEnCreation;
    // Notes the two creation marks while the update message is being handled, which is the only
    // moment they can be observed from outside. wParam is 1 for the vertical bar and 0 for the
    // horizontal one, and lParam carries the bar. The message then goes on to the base class as
    // usual.
    ox::Handled TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) override {
      if (nMessage == ox::kMessageScrollBarUpdate) {
        auto* barre = reinterpret_cast<CChamp*>(lParam);
        vus.push_back({wParam, bEnCreation(), barre->bEnCreation()});
        // Makes the bar's window inside the message and notes the marks a second time, to see that
        // the end of the window's creation has not cleared them early.
        if (bDonneFenetre) {
          barre->bCreeEx(L"", WS_CHILD, hGetHwnd(), nullptr, GetModuleHandleW(nullptr), RECT{0, 0, 10, 10});
          vus.push_back({wParam, bEnCreation(), barre->bEnCreation()});
        }
      }
      return ChampDefilant::TraiteMessage(nMessage, wParam, lParam, lResultat);
    }
    struct Vu {
      WPARAM nVerticale;
      bool bChamp;
      bool bBarre;
      // Lets EXPECT_EQ compare whole lists of records, so their number and order are checked along
      // with the marks.
      bool operator==(const Vu&) const = default;
    };
    std::vector<Vu> vus;
    bool bDonneFenetre = false;
  };
  HWND hParent = CreeParent();
  auto* fenetre = new FenetreGeometrie;
  auto* defilant = new ChampMarques;
  auto* verticale = new ChampAncre;
  auto* horizontale = new ChampAncre;
  defilant->Hierarchie().pclFenetreMere = fenetre;
  defilant->Attache(CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 200, 100, hParent, nullptr,
                                    GetModuleHandleW(nullptr), nullptr));
  defilant->Geometrie().nLargeur = defilant->Geometrie().nLargeurClient = 200;
  defilant->Geometrie().nHauteur = 100;
  defilant->verticale = verticale;
  defilant->horizontale = horizontale;
  defilant->bVerticale = defilant->bHorizontale = true;

  using Vu = ChampMarques::Vu;
  defilant->MiseAJourBarreVerticale(false);
  defilant->ActualiseBarresDefilement(true);
  // One record for each bar: the vertical one from its own update, then the horizontal one from
  // the refresh. Both show the control and the bar marked during the message.
  EXPECT_EQ(defilant->vus, (std::vector<Vu>{{1, true, true}, {0, true, true}}));
  for (CChamp* objet : std::initializer_list<CChamp*>{defilant, verticale, horizontale})
    EXPECT_FALSE(objet->bEnCreation());

  defilant->vus.clear();
  // The control was already being created before the bar's turn. The update must put back the mark
  // it found, not simply clear it, or the control's own creation would seem finished too soon.
  defilant->SetEnCreation(true);
  defilant->MiseAJourBarreVerticale(false);
  EXPECT_EQ(defilant->vus, (std::vector<Vu>{{1, true, true}}));
  EXPECT_TRUE(defilant->bEnCreation()) << "the control's own creation goes on";
  EXPECT_FALSE(verticale->bEnCreation());
  defilant->SetEnCreation(false);

  // A bar whose window the message makes stays marked until the message is over.
  ASSERT_TRUE(bEnregistreClassesFenetres(GetModuleHandleW(nullptr)));
  auto* fenetree = new ChampAncre;
  defilant->verticale = fenetree;
  defilant->bDonneFenetre = true;
  defilant->vus.clear();
  defilant->MiseAJourBarreVerticale(false);
  EXPECT_NE(fenetree->hGetHwnd(), nullptr);
  // Two records from a single message, before and after the bar got its window, with the same
  // marks in both.
  EXPECT_EQ(defilant->vus, (std::vector<Vu>{{1, true, true}, {1, true, true}}));
  EXPECT_FALSE(fenetree->bEnCreation());
  EXPECT_FALSE(defilant->bEnCreation());

  defilant->verticale = defilant->horizontale = nullptr;
  defilant->Hierarchie() = {};
  for (CChamp* objet : std::initializer_list<CChamp*>{verticale, horizontale, fenetree, defilant})
    objet->nLibereReference();
  fenetre->nLibereReference();
  DestroyWindow(hParent);
  DesenregistreClassesFenetres(GetModuleHandleW(nullptr));
}

TEST_F(Anchoring, AWorkerThreadsStateWriteRunsOnTheWindowsThread) {
  // Records the thread that applies the display state.
  class ChampThread : public ChampAncre {
   public:
    // A write to Greyed becomes a write to State, and that one comes back through this virtual
    // method. Noting the thread here shows where the state is applied, not where the request was
    // made.
    void SetProprieteParId(Property nPropriete, CValeur& valeur) override {
      if (nPropriete == Property::State) nThreadEtat = GetCurrentThreadId();
      ChampAncre::SetProprieteParId(nPropriete, valeur);
    }
    // Atomic because the write may come from either thread, while the test's thread reads it.
    std::atomic<DWORD> nThreadEtat{0};
  };
  auto* control = new ChampThread;
  // A window belongs to the thread that creates it, so this one belongs to the test's thread and
  // the worker is a stranger to it.
  control->Attache(
      CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, hParent, nullptr, GetModuleHandleW(nullptr), nullptr));
  std::atomic<bool> done{false};
  const ox::test::LibraryMarkerMultiThreadedRun run;
  std::thread worker([&] {
    CValeur greyed;
    greyed.SetType1(1);
    control->SetProprieteParId(Property::Greyed, greyed);
    done = true;
  });
  // This thread has to handle messages while it waits, because the worker's write is to be applied
  // here. Joining the worker straight away would block the very thread that must serve it.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return done.load(); }));
  worker.join();
  EXPECT_EQ(control->nThreadEtat.load(), GetCurrentThreadId()) << "applied by the window's thread";
  EXPECT_EQ(control->EtatAffichage().nEtat, ox::kStateGreyed);
  control->nLibereReference();
}

// The container's pass over its children, in one batch of deferred moves: a width rate of 500 gives half the
// parent's growth, and a hundred resizes come back to the start exactly.
TEST_F(Anchoring, TheContainersPassMovesEachChildFromItsReference) {
  // Earlier tests ran the pass on the control itself. Here the container goes over its children,
  // so the control has to be on its list as well as pointing to it.
  conteneur.AjouteChamp(champ, 0);
  champ->Ancrage().nDrapeaux = ox::kAnchorWidth | ox::kAnchorTop;
  champ->Ancrage().nTauxLargeur = 500;
  champ->Ancrage().nTauxDeplacementY = 250;
  // 500 * 100 / 1000 = 50, added to the reference width of 100. The container makes and applies
  // the batch itself, so the native window can be checked right after the call.
  conteneur.AppliqueAncrageDiffere(hParent, 100, 0, true);
  EXPECT_EQ(champ->Geometrie().nLargeur, 150) << "a parent 100 wider gives 50 more";
  EXPECT_EQ(RectDansParent(champ->hGetHwnd()).right, 10 + 150) << "and the batch moved the window";
  // A fixed, uneven series: the width changes lie between -150 and 150 and the height changes
  // between 0 and 78. The first step is (-113, 13) and the last (-62, 26), so the parent both
  // shrinks and grows on the way.
  for (int i = 1; i <= 100; ++i) conteneur.AppliqueAncrageDiffere(hParent, (i * 37) % 301 - 150, i % 7 * 13, true);
  conteneur.AppliqueAncrageDiffere(hParent, 0, 0, true);
  const RECT back = Rect();
  const RECT start{10, 20, 110, 60};
  EXPECT_TRUE(EqualRect(&back, &start)) << "no drift";
  const RECT window = RectDansParent(champ->hGetHwnd());
  EXPECT_TRUE(EqualRect(&back, &window)) << "the window agrees";
  // Undoes AjouteChamp, so that the container no longer lists the control when TearDown releases
  // it.
  conteneur.RetireChamp(champ, 0);
}

}  // namespace
