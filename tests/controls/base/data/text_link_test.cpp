// Links in a field's text, on a small windowed field of fixed-width characters: where a link lies, its colours by
// state, and what pressing, moving and releasing the mouse on it opens or not.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "../paint_fixture.h"
#include "../recording_procedure.h"
#include "controls/base/text_link.h"
#include "support/input.h"
#include "support/pump.h"

namespace ox::test {
namespace {

constexpr int kCharWidth = 8;
constexpr int kLineHeight = 16;
constexpr int kFieldWidth = 300;

// A one-line field: character i stands at 8 * i; it hands its mouse messages to its link.
class LinkField : public PaintsItself<CChampWin32>, public ox::LinkedTextField {
 public:
  int32_t nGetType() const override { return 2; }
  int32_t nGetIdTexteType() const override { return 738; }
  const CFenetreWin::Carte& CarteMessages() const override {
    static const CFenetreWin::Carte carte(PaintsItself<CChampWin32>::CarteMessages(),
                                          {
                                              CFenetreWin::Entree(WM_MOUSEMOVE, &LinkField::nSouris<WM_MOUSEMOVE>),
                                              CFenetreWin::Entree(WM_LBUTTONDOWN, &LinkField::nSouris<WM_LBUTTONDOWN>),
                                              CFenetreWin::Entree(WM_LBUTTONUP, &LinkField::nSouris<WM_LBUTTONUP>),
                                              CFenetreWin::Entree(ox::kMessageLinkClicked, &LinkField::nClic),
                                          });
    return carte;
  }
  template <UINT Message>
  LRESULT nSouris(WPARAM, LPARAM lParam) {
    bool handled = false;
    if (link) link->bTraiteMessage(Message, lParam, handled);
    return 0;
  }
  LRESULT nClic(WPARAM wParam, LPARAM lParam) {
    clicks.push_back({wParam, reinterpret_cast<const wchar_t*>(lParam)});
    return 1;  // the application handled it
  }

  CChamp& Champ() override { return *this; }
  POINT GetPositionCaractere(int32_t index) override { return POINT{index * kCharWidth, 0}; }
  int32_t nGetHauteurLigne(int32_t) override { return kLineHeight; }
  int32_t nGetLargeur() override { return kFieldWidth; }
  bool bRiche() override { return false; }
  HWND hGetFenetreRiche() override { return nullptr; }
  void InvalideRect(const RECT& rect, uint32_t) override { InvalidateRect(hGetHwnd(), &rect, FALSE); }
  int32_t nGetEtat() override { return 0; }
  void RemetCurseur(int32_t) override { ++cursorResets; }
  bool bLectureDroiteAGauche() override { return false; }

  struct Click {
    WPARAM parameter;
    std::wstring text;
  };
  std::vector<Click> clicks;
  std::unique_ptr<CLienTexte> link;
  int cursorResets = 0;
};

class TextLinks : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    field_ = new LinkField;
    field_->Hierarchie().pclFenetreMere = window;
    auto& g = field_->Geometrie();
    g.nLargeur = g.nLargeurClient = kFieldWidth;
    g.nHauteur = g.nHauteurClient = 40;
    field_->bCreeEx(nullptr, WS_CHILD | WS_VISIBLE, window->hGetHwnd(), nullptr, GetModuleHandleW(nullptr),
                    RECT{0, 0, kFieldWidth, 40});
    field_->CreeVue();
  }
  void TearDown() override {
    field_->link.reset();
    field_->Detruit();
    field_->nLibereReference();
    PaintTest::TearDown();
  }
  POINT Screen(int x, int y) {
    POINT p{x, y};
    ClientToScreen(field_->hGetHwnd(), &p);
    return p;
  }
  LinkField* field_ = nullptr;
};

TEST(TextLink, AQuotedLinkIsTheTextBetweenItsQuotesAndMustStayAtItsPlace) {
  LinkField field;
  CLienTexte link(&field, 4, L"\"www.example.org\"", 17);
  EXPECT_EQ(link.nDebut, 5);
  EXPECT_EQ(link.nLongueur, 15);
  EXPECT_STREQ(link.sTexte.pszOuVide(), L"www.example.org");
  EXPECT_EQ(link.nDebutInitial, 4);
  const std::wstring text = L"see \"www.example.org\" now";
  EXPECT_TRUE(link.bToujoursPresent(text.c_str(), 5));
  EXPECT_FALSE(link.bToujoursPresent(L"see \"www.exampel.org\" now", 5));
  EXPECT_FALSE(link.bToujoursPresent(L"see", 5));
  // Its rectangle: from its first character to the one after its last, one line high.
  const RECT& rect = link.GetRectangle();
  EXPECT_EQ(rect.left, 5 * kCharWidth);
  EXPECT_EQ(rect.right, 20 * kCharWidth);
  EXPECT_EQ(rect.bottom, kLineHeight + 1);
}

TEST(TextLink, ItsColourFollowsItsState) {
  LinkField field;
  CLienTexte link(&field, 0, L"x", 1);
  EXPECT_EQ(link.nGetCouleur(), ox::kLinkDefaultColour);
  link.bVisite = true;
  link.bSurvole = true;
  EXPECT_EQ(link.nGetEtat(), ox::kLinkHovered);  // hovered wins over visited
  EXPECT_EQ(link.nGetCouleur(), ox::kLinkDefaultHoveredColour);
  link.bPresse = true;
  EXPECT_EQ(link.nGetEtat(), ox::kLinkPressed);  // pressed wins over hovered
  ox::CouleursLiens()[ox::kLinkPressed] = 0x0000FF;
  EXPECT_EQ(link.nGetCouleur(), 0x0000FFu);
  ox::CouleursLiens()[ox::kLinkPressed] = -1;
}

// The cursors and the capture of a first press fill the system's caches for the process.
class WarmUp : public TextLinks {};
TEST_F(WarmUp, AFirstPressOnALinkFillsTheSystemsCaches) {
  field_->link = std::make_unique<CLienTexte>(field_, 2, L"x", 1);
  Mouse mouse;
  mouse.MoveTo(Screen(2 * kCharWidth + 2, 5));
  PumpUntil([&] { return field_->link->bSurvole; });
  mouse.Press(Screen(2 * kCharWidth + 2, 5));
  mouse.MoveTo(Screen(kFieldWidth - 10, 30));
  mouse.Release(Screen(kFieldWidth - 10, 30));
  PumpFor(std::chrono::milliseconds(100));
}

TEST_F(TextLinks, AClickOnTheLinkOpensItAndOneThatEndsOutsideDoesNot) {
  field_->link = std::make_unique<CLienTexte>(field_, 2, L"C:\\notes.txt", 12);
  field_->link->nParametre = 77;
  Mouse mouse;
  // Pressed on the link, moved off and released outside: nothing opens.
  mouse.MoveTo(Screen(3 * kCharWidth, 5));
  ASSERT_TRUE(PumpUntil([&] { return field_->link->bSurvole; }));
  mouse.Press(Screen(3 * kCharWidth, 5));
  ASSERT_TRUE(PumpUntil([&] { return field_->link->bPresse; }));
  mouse.MoveTo(Screen(kFieldWidth - 10, 30));
  mouse.Release(Screen(kFieldWidth - 10, 30));
  ASSERT_TRUE(PumpUntil([&] { return !field_->link->bPresse; }));
  EXPECT_TRUE(field_->clicks.empty());
  EXPECT_FALSE(field_->link->bVisite);
  // A click on it: the field's window is offered the click with the link's parameter and text.
  mouse.MoveTo(Screen(4 * kCharWidth, 5));
  ASSERT_TRUE(PumpUntil([&] { return field_->link->bSurvole; }));
  mouse.Press(Screen(4 * kCharWidth, 5));
  mouse.Release(Screen(4 * kCharWidth, 5));
  ASSERT_TRUE(PumpUntil([&] { return !field_->clicks.empty(); }));
  EXPECT_EQ(field_->clicks[0].parameter, 77u);
  EXPECT_EQ(field_->clicks[0].text, L"C:\\notes.txt");
  EXPECT_TRUE(field_->link->bVisite);
  // Leaving the field ends the hover, and the field takes its cursor back.
  mouse.MoveTo(Screen(kFieldWidth - 10, 30));
  ASSERT_TRUE(PumpUntil([&] { return !field_->link->bSurvole; }));
  EXPECT_GT(field_->cursorResets, 0);
}

// A link made under a still mouse has not been come over: a press and a release on it are the field's (they place
// its caret) and open nothing; once the mouse has moved over it, the press is the link's.
TEST_F(TextLinks, APressOnALinkTheMouseHasNotComeOverIsTheFields) {
  field_->link = std::make_unique<CLienTexte>(field_, 2, L"C:\\notes.txt", 12);
  CLienTexte& link = *field_->link;
  const LPARAM on = MAKELPARAM(3 * kCharWidth, 5);
  bool handled = true;
  EXPECT_FALSE(link.bTraiteMessage(WM_LBUTTONDOWN, on, handled));
  EXPECT_FALSE(handled);
  EXPECT_FALSE(link.bPresse);
  EXPECT_FALSE(link.bTraiteMessage(WM_LBUTTONUP, on, handled));
  EXPECT_FALSE(handled);
  EXPECT_FALSE(link.bVisite);
  EXPECT_TRUE(field_->clicks.empty());

  EXPECT_TRUE(link.bTraiteMessage(WM_MOUSEMOVE, on, handled));
  EXPECT_TRUE(link.bSurvole);
  EXPECT_TRUE(link.bTraiteMessage(WM_LBUTTONDOWN, on, handled));
  EXPECT_TRUE(link.bPresse);
  EXPECT_TRUE(link.bTraiteMessage(WM_LBUTTONUP, on, handled));
  ASSERT_EQ(field_->clicks.size(), 1u);
  EXPECT_EQ(field_->clicks[0].text, L"C:\\notes.txt");
}

TEST_F(TextLinks, AClickOnAProgramZoneRunsItsProcedureWithItsValue) {
  int released = 0;
  auto* procedure = new Procedure(released);
  const CValeur value(L"order 12");
  auto zone = std::make_unique<CLienProcedure>(field_, 2, L"order", 5, procedure, &value);
  EXPECT_TRUE(zone->bEstDeclare());
  CLienProcedure* program = zone.get();
  field_->link = std::move(zone);
  Mouse mouse;
  mouse.MoveTo(Screen(3 * kCharWidth, 5));
  ASSERT_TRUE(PumpUntil([&] { return program->bSurvole; }));
  mouse.Press(Screen(3 * kCharWidth, 5));
  mouse.Release(Screen(3 * kCharWidth, 5));
  ASSERT_TRUE(PumpUntil([&] { return !procedure->arguments.empty(); }));
  // The value is the procedure's one argument; the field's window is not told: the zone is the program's own.
  EXPECT_EQ(procedure->valeurs, 1);
  EXPECT_EQ(procedure->arguments, std::vector<int32_t>{1});
  EXPECT_TRUE(field_->clicks.empty());
  field_->link.reset();
  EXPECT_EQ(released, 1);
}

}  // namespace
}  // namespace ox::test
