// A label's own formatting rules: live from the preparation of its window's display, followed after each change
// that a condition may observe, taken back when they no longer hold, left alone while the window shows its rules,
// and evaluated on a table cell's behalf into a record of its own.
#include "label_fixture.h"

#include <map>

#include "controls/base/control_display_state.h"
#include "controls/base/control_formatting.h"
#include "controls/base/formatting_rules.h"
#include "support/fake_picture.h"

namespace ox::test {
namespace {

// A window whose rules-display flag the test sets.
class RulesWindow : public FenetreTest {
 public:
  RulesWindow() : FenetreTest(L"Rules", nullptr) {}
  bool bModeAffichageRegles() override { return showRules; }
  bool showRules = false;
};

// A table cell as its column's rules see it: properties held as values.
class Cell : public CCibleMef {
 public:
  void SetPropriete(int32_t property, const CValeur& value, int32_t) override { values[property] = value; }
  bool bGetPropriete(int32_t property, CValeur& value, int32_t) override {
    auto found = values.find(property);
    if (found == values.end()) return false;
    value.Affecte(found->second);
    return true;
  }
  IImagePeintre* pclChargeImage(const wchar_t*) override { return nullptr; }
  bool bAFocus() override { return false; }
  bool bEtat1() override { return greyed; }
  void SetImageMef(IImagePeintre*, bool) override {}
  std::map<int32_t, CValeur> values;
  bool greyed = false;
};

class LabelFormatting : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is needed for value conversions";
    label->Hierarchie().pclFenetreMere = &window;
    Ecrit(*label, Property::Caption, L"Open");
    label->CreeReglesMef();
    // While the label is greyed, its caption reads "Closed".
    CReglesMef* rules = label->pclGetSupport()->pclGetDecorations();
    IRegleMef* rule = rules->pclCreeRegle();
    IConditionMef* condition = rule->pclCreeCondition();
    condition->Set(ox::kConditionState, ox::kEtat1, 0, CValeur());
    rule->bAjouteCondition(condition);
    condition->nLibereReference();
    IActionMef* action = rule->pclCreeAction();
    action->Set(ox::kActionProperty, CValeur(int32_t(Property::Caption)), CValeur(L"Closed"));
    rule->bAjouteAction(action);
    action->nLibereReference();
    rules->bAjouteRegle(rule);
    rule->nLibereReference();
  }
  void TearDown() override { label->Hierarchie().pclFenetreMere = nullptr; }

  RulesWindow window;
  Libelle label = NouveauLibelle();
};

TEST_F(LabelFormatting, RulesGoLiveWithTheDisplayAndFollowTheLabelsState) {
  EXPECT_EQ(label->pclGetReglesMef(), nullptr);  // only edits, combo boxes and type-70 controls hand theirs out
  ASSERT_NE(label->pclGetSupport()->pclGetEffetsMef(), nullptr);

  label->SetEtat(ox::kStateGreyed);
  label->AppliqueReglesMef(3);  // not live yet: nothing happens
  EXPECT_EQ(Texte(*label, Property::Caption), L"Open");

  label->PrepareAffichage();  // the window's opening makes them live
  EXPECT_EQ(Texte(*label, Property::Caption), L"Closed");

  label->SetEtat(ox::kStateActive);
  label->AppliqueReglesMef(3);
  EXPECT_EQ(Texte(*label, Property::Caption), L"Open");
  EXPECT_TRUE(label->pclGetSupport()->pclGetEffetsMef()->actifs.effets().empty());
}

TEST_F(LabelFormatting, AWindowShowingItsRulesRunsNoneAndShowsTheirPictures) {
  EXPECT_TRUE(NouveauLibelle()->bModeAffichageRegles());  // a label without a window shows its rules
  EXPECT_FALSE(label->bModeAffichageRegles());
  window.showRules = true;
  EXPECT_TRUE(label->bModeAffichageRegles());

  label->SetEtat(ox::kStateGreyed);
  label->PrepareAffichage();
  EXPECT_EQ(Texte(*label, Property::Caption), L"Open");

  // The picture hook first takes the decoration picture away.
  FakePicture picture;
  label->pclGetSupport()->CibleMef().SetImageMef(&picture, true);
  EXPECT_EQ(label->pclGetSupport()->CibleMef().pclGetImage(), &picture);
  label->AfficheImagesMef();
  EXPECT_EQ(label->pclGetSupport()->CibleMef().pclGetImage(), nullptr);
}

TEST_F(LabelFormatting, ACellIsFormattedOnlyOnceTheCellControlsRulesAreLiveAndKeepsTheEffects) {
  Cell cell;
  cell.values[int32_t(Property::Caption)] = CValeur(L"Row 1");
  cell.greyed = true;
  {
    CEffetsMefActifs temporary;
    label->EvalueReglesMef(&cell, temporary, ox::kRaisonCellule);
  }
  CValeur porteur;
  EXPECT_EQ(std::wstring(pszValeurEnChaine(cell.values[5], porteur)), L"Row 1");

  label->PrepareAffichage();
  {
    CEffetsMefActifs temporary;
    label->EvalueReglesMef(&cell, temporary, ox::kRaisonCellule);
    ASSERT_EQ(temporary.actifs.effets().size(), 1u);
  }  // the record goes without taking its effect back
  EXPECT_EQ(std::wstring(pszValeurEnChaine(cell.values[5], porteur)), L"Closed");
  EXPECT_EQ(Texte(*label, Property::Caption), L"Open");  // the label itself is not greyed
}

}  // namespace
}  // namespace ox::test
