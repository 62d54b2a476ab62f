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
  bool bEtatMarque() override { return marked; }
  bool showRules = false;
  bool marked = false;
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

  // A rule of one condition (a state, or a property compared with a text) and one action that gives a property a
  // text.
  void AddRule(int32_t kind, int32_t tested, int32_t op, const wchar_t* reference, Property changed,
               const wchar_t* text) {
    CReglesMef* rules = label->pclGetSupport()->pclGetDecorations();
    IRegleMef* rule = rules->pclCreeRegle();
    IConditionMef* condition = rule->pclCreeCondition();
    condition->Set(kind, tested, op, reference ? CValeur(reference) : CValeur());
    rule->bAjouteCondition(condition);
    condition->nLibereReference();
    IActionMef* action = rule->pclCreeAction();
    action->Set(ox::kActionProperty, CValeur(int32_t(changed)), CValeur(text));
    rule->bAjouteAction(action);
    action->nLibereReference();
    rules->bAjouteRegle(rule);
    rule->nLibereReference();
  }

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

  label->SetEtat(ox::kStateActive);  // the change of state is followed without being asked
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

TEST_F(LabelFormatting, AWrittenValueIsFollowedOnceTheRulesAreLive) {
  AddRule(ox::kConditionProperty, int32_t(Property::Value), ox::kOperateurContient, L"!", Property::Tooltip, L"Alert");
  Ecrit(*label, Property::Value, L"Fire!");
  EXPECT_EQ(Texte(*label, Property::Tooltip), L"");  // not live yet

  label->PrepareAffichage();
  EXPECT_EQ(Texte(*label, Property::Tooltip), L"Alert");
  Ecrit(*label, Property::Value, L"Calm");
  EXPECT_EQ(Texte(*label, Property::Tooltip), L"");
  Ecrit(*label, Property::Value, L"Again!");
  EXPECT_EQ(Texte(*label, Property::Tooltip), L"Alert");
}

// A redraw of the decorations evaluates the live rules again, which catches a change that no rule follows by
// itself (here the name); a marked window keeps the redraw pending, and one that shows its rules shows pictures.
TEST_F(LabelFormatting, ARedrawOfTheDecorationsEvaluatesTheRulesUnlessTheWindowIsMarked) {
  CChampStandard& standard = *label->pclGetSupport();
  AddRule(ox::kConditionProperty, int32_t(Property::Name), ox::kOperateurDifferent, L"", Property::Tooltip, L"Named");
  label->PrepareAffichage();
  EXPECT_EQ(Texte(*label, Property::Tooltip), L"");
  label->SetNom(L"Status");
  EXPECT_EQ(Texte(*label, Property::Tooltip), L"") << "a new name alone is not followed";

  window.marked = true;
  standard.InvalideAvecDecorations();
  EXPECT_TRUE(standard.bDecorationsEnAttente());
  EXPECT_EQ(Texte(*label, Property::Tooltip), L"");

  window.marked = false;
  standard.RedessineDecorations(true);  // the pending redraw runs now
  EXPECT_FALSE(standard.bDecorationsEnAttente());
  EXPECT_EQ(Texte(*label, Property::Tooltip), L"Named");

  FakePicture picture;
  standard.CibleMef().SetImageMef(&picture, true);
  window.showRules = true;
  standard.RedessineDecorations(true);  // nothing pending: nothing done
  EXPECT_EQ(standard.CibleMef().pclGetImage(), &picture);
  standard.RedessineDecorations(false);
  EXPECT_EQ(standard.CibleMef().pclGetImage(), nullptr) << "the pictures are shown again from the rules";
}

// An effect that writes the value, which its own rule's evaluation would follow, runs no evaluation inside itself.
TEST_F(LabelFormatting, AnEffectThatWritesTheValueDoesNotEvaluateTheRulesAgainInsideItself) {
  label->SetNom(L"Status");
  AddRule(ox::kConditionProperty, int32_t(Property::Name), ox::kOperateurDifferent, L"", Property::Value, L"Shut");
  label->PrepareAffichage();
  EXPECT_EQ(Texte(*label, Property::Value), L"Shut");
  EXPECT_EQ(label->pclGetSupport()->pclGetEffetsMef()->actifs.effets().size(), 1u);
}

}  // namespace
}  // namespace ox::test
