// A control placed near a table that follows one of its columns by the column's name: where it goes when the
// column moves and widens, how it shows and hides with it, and how its description carries the link.
#include "controls/base/data/column_follow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "controls/base/control_anchoring.h"
#include "controls/base/control_geometry.h"
#include "core/streams/memory_stream.h"
#include "standard_fixture.h"

namespace ox::test {
namespace {

using follow::CLienColonne;

// A column of a table, found by its name among the window's controls.
class Column : public ChampStandardTest, public follow::FollowedColumn {
 public:
  CObjet* pclCommeColonne() override { return this; }
  bool bDansTable() override { return inTable; }
  RECT GetRectTable(int32_t option) override {
    options.push_back(option);
    return RECT{left, 0, left + width, 20};
  }
  int32_t nGetLargeurZoom() override { return width; }
  bool bFigeeAGauche() override { return frozen; }
  FollowedColumn* pclPremiereAffichee() override { return first ? first : this; }
  int32_t nGetBlocageTable() override { return blocking; }
  bool bVisible() override { return visible; }
  void AjouteLien(CLienColonne* link) override { links.push_back(link); }
  void RetireLien(CLienColonne* link) override { std::erase(links, link); }

  bool inTable = true, frozen = false, visible = true;
  int32_t left = 100, width = 80, blocking = 0;
  FollowedColumn* first = nullptr;
  std::vector<int32_t> options;
  std::vector<CLienColonne*> links;
};

class Window : public FenetreTest {
 public:
  Window() : FenetreTest(L"WIN", nullptr) {}
  CObjet* pclChercheObjet(const wchar_t* name, int32_t) override {
    for (Column* column : columns)
      if (column->bEstNomme(name)) return column;
    return nullptr;
  }
  std::vector<Column*> columns;
};

class ColumnFollow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is not available";
    price->SetNom(L"COL_Price");
    qty->SetNom(L"COL_Qty");
    window->columns = {price.get(), qty.get()};
    control->Place(*window);
    control->Geometrie().nX96 = 130;
    control->Geometrie().nY = 7;
    control->Geometrie().nLargeur96 = 60;
    control->Geometrie().nHauteur = 22;
  }
  int32_t Scaled(int32_t length) { return MulDiv(length, control->nGetDpi(1), 96); }
  CLienColonne* Link(const wchar_t* name) {
    auto* link = new CLienColonne(control.get());
    link->SetNomColonne(name);
    link->Resout();
    return link;
  }

  std::unique_ptr<Window, Libere> window{new Window};
  std::unique_ptr<Column, Libere> price{new Column};
  std::unique_ptr<Column, Libere> qty{new Column};
  std::unique_ptr<ChampStandardTest, Libere> control{new ChampStandardTest};
};

TEST_F(ColumnFollow, FollowsTheColumnsPlaceAndWidthByItsAnchoringRates) {
  struct Case {
    uint16_t flags;
    int32_t moveRate, widthRate;
    int32_t dx, dwidth;  // after the column moved 15 to the right and widened by 40
  } const cases[] = {
      {kAnchorLeft, 500, 1000, 15 + 20, 0},
      {kAnchorLeft, 333, 1000, 15 + 13, 0},  // the product is divided by 1000 toward zero
      {kAnchorWidth, 1000, 500, 15, 20},
      {kAnchorLeft | kAnchorWidth, 250, 1000, 15 + 10, 40},
  };
  for (const Case& c : cases) {
    price->left = 100;
    price->width = 80;
    auto& anchoring = *control->pclGetAncrage();
    anchoring.nDrapeaux = c.flags;
    anchoring.nTauxDeplacementX = c.moveRate;
    anchoring.nTauxLargeur = c.widthRate;
    CLienColonne* link = Link(L"COL_Price");
    ASSERT_EQ(link->pclGetColonne(), price.get());
    EXPECT_EQ(price->links, std::vector<CLienColonne*>{link});
    const int32_t x = link->nGetX();
    EXPECT_EQ(x, Scaled(130));
    price->left += 15;
    price->width += 40;
    link->Suit();
    EXPECT_EQ(control->Geometrie().nX, x + c.dx) << c.flags << " " << c.moveRate;
    EXPECT_EQ(control->Geometrie().nY, 7);
    EXPECT_EQ(control->Geometrie().nLargeur, Scaled(60) + c.dwidth) << c.flags << " " << c.widthRate;
    EXPECT_EQ(control->Geometrie().nHauteur, 22);
    link->Release();
    EXPECT_TRUE(price->links.empty());  // it went from the column's list
  }

  // Without either flag the control stays; a blocked table keeps its place too, and an unblocked one moves it.
  control->pclGetAncrage()->nDrapeaux = 0;
  control->Geometrie().nX = 5;
  CLienColonne* link = Link(L"COL_Price");
  price->left += 10;
  link->Suit();
  EXPECT_EQ(control->Geometrie().nX, 5);
  price->blocking = 1;
  link->SuitPosition();
  EXPECT_EQ(control->Geometrie().nX, 5);
  price->blocking = 0;
  link->SuitPosition();
  EXPECT_EQ(control->Geometrie().nX, link->nGetX());
  link->Release();
}

TEST_F(ColumnFollow, AnEmptyOrUnknownNameNeverLinksAndAFrozenFirstColumnShiftsTheRectangle) {
  control->pclGetAncrage()->nDrapeaux = kAnchorLeft;
  for (const wchar_t* name : {L"", L"COL_Nowhere"}) {
    control->Geometrie().nX = 5;
    CLienColonne* link = Link(name);
    EXPECT_EQ(link->pclGetColonne(), nullptr);
    link->Suit();
    link->SuitPosition();
    EXPECT_EQ(control->Geometrie().nX, 5);
    EXPECT_EQ(link->GetRectColonne().right, 0);
    link->Release();
  }
  // The column is not frozen and the table's first displayed column is another, frozen one: option 14.
  qty->frozen = true;
  price->first = qty.get();
  CLienColonne* link = Link(L"COL_Price");
  EXPECT_TRUE(link->bDecaleParFige());
  EXPECT_EQ(price->options.back(), follow::kRectColonneDecalee);
  qty->frozen = false;
  link->GetRectColonne();
  EXPECT_EQ(price->options.back(), follow::kRectColonne);
  link->Release();
}

TEST_F(ColumnFollow, ShowsAndHidesWithTheColumnAndHidesWhenTheColumnGoes) {
  CLienColonne* link = Link(L"COL_Qty");
  control->SetVisible(true, nullptr, nullptr);
  qty->visible = false;
  link->SuitVisibilite();
  EXPECT_FALSE(control->bEstVisible());
  qty->visible = true;
  link->SuitVisibilite();
  EXPECT_TRUE(control->bEstVisible());
  link->SetSuitVisibilite(false);
  qty->visible = false;
  link->SuitVisibilite();
  EXPECT_TRUE(control->bEstVisible());
  link->Detache();
  EXPECT_FALSE(control->bEstVisible());
  EXPECT_EQ(link->pclGetColonne(), nullptr);
  link->Release();
}

TEST_F(ColumnFollow, ADescriptionCarriesTheLinkFromItsVersion621On) {
  auto stream = [](uint32_t flag, const wchar_t* name) {
    auto flux = std::make_unique<CFluxMemoire>();
    flux->EcritEntier(flag);
    if (name) flux->EcritChaineUTF8(name, false);
    flux->EcritEntier(0xC0FFEE);
    flux->Positionne(0, kSeekFromStart);
    return flux;
  };
  CLienColonne* link = new CLienColonne(control.get());
  auto old = stream(1, L"COL_Price");
  CLienColonne::Lit(*old, 620, control.get(), link);  // the previous link goes, and the record has none
  EXPECT_EQ(link, nullptr);
  EXPECT_EQ(old->LitEntier(), 1u);

  auto none = stream(0, nullptr);
  CLienColonne::Lit(*none, 621, control.get(), link);
  EXPECT_EQ(link, nullptr);
  EXPECT_EQ(none->LitEntier(), 0xC0FFEEu);

  auto named = stream(1, L"COL_Price");
  CLienColonne::Lit(*named, 621, control.get(), link);
  ASSERT_NE(link, nullptr);
  EXPECT_STREQ(link->pszGetNomColonne(), L"COL_Price");
  EXPECT_EQ(link->nGetReferences(), 1);
  EXPECT_EQ(named->LitEntier(), 0xC0FFEEu);
  link->Release();

  // A name whose declared size runs past the record stops the reading rather than running over what follows.
  CFluxMemoire cut;
  cut.EcritEntier(1);
  cut.EcritEntier(kTextStartTag);
  cut.EcritEntier(1000);
  cut.Positionne(0, kSeekFromStart);
  link = nullptr;
  EXPECT_ANY_THROW(CLienColonne::Lit(cut, 621, control.get(), link));
  if (link) link->Release();
}

}  // namespace
}  // namespace ox::test
