// The internal-window host: each host's control has a name of its own, lengths convert between 96 DPI and the
// host's, and nothing is made for a host that no window holds.
#include "controls/base/internal_window_host.h"

#include <gtest/gtest.h>

#include <string>

#include "standard_fixture.h"

namespace {

class ToolbarHost : public CHoteFenInterne {
 public:
  ToolbarHost() : CHoteFenInterne(L"FI_Toolbar") {}

 protected:
  const wchar_t* pszPrefixeNom() const override { return L"Toolbar_"; }
};

// A chain link at a fixed position.
class Link : public ox::PlacementLink {
 public:
  Link(POINT at, Link* next) : m_at(at), m_next(next) {}
  POINT Position() override { return m_at; }
  ox::PlacementLink* pclSuivant() override { return m_next; }

 private:
  POINT m_at;
  Link* m_next;
};

TEST(InternalWindowHost, TwoHostsOfOneKindNameTheirControlsApart) {
  auto* first = new ToolbarHost();
  auto* second = new ToolbarHost();
  const std::wstring a = first->sNomControle().psz(), b = second->sNomControle().psz();
  EXPECT_EQ(a.rfind(L"Toolbar_", 0), 0u);
  EXPECT_EQ(b.rfind(L"Toolbar_", 0), 0u);
  EXPECT_NE(a, b);
  EXPECT_STREQ(first->sNomFenetre().psz(), L"FI_Toolbar");
  first->AjouteReference();
  EXPECT_EQ(first->nLibereReference(), 1);
  EXPECT_EQ(first->nLibereReference(), 0);
  EXPECT_EQ(second->nLibereReference(), 0);
}

TEST(InternalWindowHost, WithoutAHostOrItsWindowNothingIsMadeAndLengthsStayAt96Dpi) {
  auto* host = new ToolbarHost();
  EXPECT_EQ(host->nGetDpi(), 96);
  EXPECT_EQ(host->nDpiDepuis96(30), 30);
  EXPECT_EQ(host->nDpiVers96(30), 30);
  EXPECT_FLOAT_EQ(host->rDpiDepuis96(2.5f), 2.5f);
  EXPECT_FLOAT_EQ(host->rDpiVers96(2.5), 2.5f);
  RECT rect{1, 2, 3, 4};
  IHote* shared = host;  // what users that hold any host see
  shared->RectVers96(rect);
  shared->RectDepuis96(rect);
  EXPECT_EQ(rect.left, 1);  // the internal window's rectangles are the host's own
  EXPECT_EQ(rect.bottom, 4);

  EXPECT_FALSE(host->bCree(nullptr, {}));
  ox::test::ChampStandardTest control(2);
  EXPECT_FALSE(host->bCree(&control, {}));  // no window holds it
  EXPECT_EQ(host->pclGetControle(), nullptr);
  EXPECT_EQ(host->pclGetHote(), &control);
  host->SetCurseur(32512);  // nothing made: the cursor stays as it is
  host->Affiche({});
  host->Detruit();

  Link inner(POINT{3, 4}, nullptr), outer(POINT{10, 20}, &inner);
  POINT point{};
  host->PointDansHote(point, &outer, POINT{1, 1});
  EXPECT_EQ(point.x, 14);  // the control has no frame nor client origin to add
  EXPECT_EQ(point.y, 25);
  host->nLibereReference();
}

}  // namespace
