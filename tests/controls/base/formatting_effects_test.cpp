// What formatting rules do to their target: effects put in force when the conditions hold, handed on while a
// rule keeps its property, taken back to the value before the first of them, decoration pictures, and the
// comparisons of property conditions.
#include "controls/base/formatting_effects.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/formatting_rules.h"
#include "standard_fixture.h"
#include "support/fake_picture.h"

namespace {

// A target of properties held as values, states set by the test and pictures of any name.
class Target : public CCibleMef {
 public:
  // Counts each write besides storing it, so a test can tell a property rewritten with the same
  // value from one never touched.
  void SetPropriete(int32_t property, const CValeur& value, int32_t) override {
    properties[property] = value;
    ++writes[property];
  }
  // An absent property cannot be read: the call returns false and leaves the caller's value as it
  // was.
  bool bGetPropriete(int32_t property, CValeur& value, int32_t) override {
    auto found = properties.find(property);
    if (found == properties.end()) return false;
    value.Affecte(found->second);
    return true;
  }
  // Records the name before deciding the result, so a load that fails is listed too. Only
  // missing.png fails; every other name gets the address of the same picture.
  IImagePeintre* pclChargeImage(const wchar_t* name) override {
    loaded.push_back(name);
    return name == std::wstring(L"missing.png") ? nullptr : &picture;
  }
  bool bAFocus() override { return focus; }
  bool bEtat1() override { return state1; }
  void SetImageMef(IImagePeintre* image, bool option) override {
    shown = image;
    shownOption = option;
  }
  // The lookup inserts a default value when the property is absent, after which bGetPropriete
  // finds it, so use this only for properties the test has set.
  int32_t Integer(int32_t property) { return nValeurEntier(properties[property]); }

  std::map<int32_t, CValeur> properties;
  std::map<int32_t, int> writes;
  std::vector<std::wstring> loaded;
  bool focus = false;
  bool state1 = false;
  IImagePeintre* shown = nullptr;
  bool shownOption = false;
  ox::test::FakePicture picture;
};

class FormattingEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ox::test::BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is not available";
  }
  // Gives up the reference that came with new. It runs even when SetUp skips, and releases
  // whichever set the pointer names then, so a test that swaps the pointer must swap it back.
  ~FormattingEffects() override { rules->nLibereReference(); }

  // A rule of one condition and one action.
  void Rule(int32_t conditionKind, int32_t parameter, int32_t op, const CValeur& reference, int32_t actionKind,
            int32_t actionParameter, const CValeur& value) {
    IRegleMef* rule = rules->pclCreeRegle();
    if (conditionKind >= 0) {
      IConditionMef* condition = rule->pclCreeCondition();
      condition->Set(conditionKind, parameter, op, reference);
      rule->bAjouteCondition(condition);
      condition->nLibereReference();
    }
    IActionMef* action = rule->pclCreeAction();
    // The order of the two calls matters: the first stores the value under the property kind, the
    // second sets the wanted kind and parameter. With the image call alone the picture name would
    // be lost.
    action->Set(ox::kActionProperty, CValeur(0), value);  // an image action keeps the value it had
    action->Set(actionKind, CValeur(actionParameter), value);
    rule->bAjouteAction(action);
    action->nLibereReference();
    // The result is dropped, and a set refuses a rule whose conditions equal those of one it
    // holds, so each call on the same set needs different conditions.
    rules->bAjouteRegle(rule);
    rule->nLibereReference();
  }

  CReglesMef* rules = new CReglesMef();
  CEffetsMefActifs record;
  Target target;
};

TEST_F(FormattingEffects, ARuleChangesItsPropertyWhileItHoldsAndPutsItBackAfter) {
  target.properties[21] = CValeur(7);
  Rule(0, ox::kEtatFocus, 0, CValeur(), ox::kActionProperty, 21, CValeur(99));
  rules->Evalue(&target, record);
  EXPECT_EQ(target.Integer(21), 7);
  target.focus = true;
  rules->Evalue(&target, record);
  EXPECT_EQ(target.Integer(21), 99);
  rules->Evalue(&target, record);  // kept: the saved value is handed on
  EXPECT_EQ(target.Integer(21), 99);
  // Had the second evaluation above saved the current 99 as the earlier value, this step would
  // restore 99 instead of 7.
  target.focus = false;
  rules->Evalue(&target, record);
  EXPECT_EQ(target.Integer(21), 7);
  EXPECT_TRUE(record.actifs.effets().empty());
}

TEST_F(FormattingEffects, TwoRulesOnOnePropertyTheLaterWinsAndBothEndAtTheFirstValue) {
  target.properties[21] = CValeur(5);
  Rule(0, ox::kEtatFocus, 0, CValeur(), ox::kActionProperty, 21, CValeur(1));
  Rule(0, ox::kEtat1, 0, CValeur(), ox::kActionProperty, 21, CValeur(2));
  target.focus = target.state1 = true;
  rules->Evalue(&target, record);
  EXPECT_EQ(target.Integer(21), 2);
  rules->Evalue(&target, record);
  EXPECT_EQ(target.Integer(21), 2);
  // The first rule ends while the second stays in force: 2 must remain, and the 5 saved before the
  // first rule must be passed on so that the last evaluation can restore it.
  target.focus = false;
  rules->Evalue(&target, record);
  EXPECT_EQ(target.Integer(21), 2);
  target.state1 = false;
  rules->Evalue(&target, record);
  EXPECT_EQ(target.Integer(21), 5);
}

TEST_F(FormattingEffects, RulesWithoutConditionsAndPropertiesNeverWritten) {
  target.properties[21] = CValeur(5);
  Rule(-1, 0, 0, CValeur(), ox::kActionProperty, 21, CValeur(1));
  rules->Evalue(&target, record);
  EXPECT_EQ(target.Integer(21), 5);
  EXPECT_TRUE(record.actifs.effets().empty());

  target.properties[40] = CValeur(3);
  target.focus = true;
  Rule(0, ox::kEtatFocus, 0, CValeur(), ox::kActionProperty, 40, CValeur(8));
  rules->Evalue(&target, record);
  EXPECT_EQ(record.actifs.effets().size(), 1u);  // recorded as in force...
  EXPECT_EQ(target.writes[40], 0);               // ...but never written
  target.focus = false;
  // Ending the effect must not write either. The counter shows this where the value could not,
  // since putting back 3 would leave the property looking unchanged.
  rules->Evalue(&target, record);
  EXPECT_EQ(target.writes[40], 0);
}

TEST_F(FormattingEffects, PropertyConditions) {
  struct Case {
    CValeur property;
    int32_t op;
    CValeur reference;
    bool holds;
  } cases[] = {
      {CValeur(12), ox::kOperateurSuperieur, CValeur(L"5"), true},  // the text is converted to an integer
      {CValeur(12), ox::kOperateurInferieur, CValeur(L"5"), false},
      {CValeur(12), ox::kOperateurEgal, CValeur(12), true},
      {CValeur(12), ox::kOperateurDifferent, CValeur(12), false},
      {CValeur(5), ox::kOperateurSuperieurEgal, CValeur(5), true},
      {CValeur(5), ox::kOperateurInferieurEgal, CValeur(4), false},
      {CValeur(L"Bonjour"), ox::kOperateurCommencePar, CValeur(L"Bon"), true},
      {CValeur(L"ABCDEF"), ox::kOperateurContient, CValeur(L"CDE"), true},
      {CValeur(L"ABCDEF"), ox::kOperateurContient, CValeur(L"cde"), false},  // case-sensitive
      {CValeur(12), 8, CValeur(12), false},                                  // no such operator
  };
  for (const Case& c : cases) {
    CReglesMef* set = new CReglesMef();
    // Rule() works on the fixture's pointer, so the new set takes its place for this case. The
    // second swap brings the fixture's set back and leaves the new one to be released. With one
    // shared set, the rules of earlier cases would still be in play.
    std::swap(set, rules);
    target.properties[3] = c.property;
    target.properties[21] = CValeur(0);
    Rule(1, 3, c.op, c.reference, ox::kActionProperty, 21, CValeur(1));
    CEffetsMefActifs fresh;
    rules->Evalue(&target, fresh);
    EXPECT_EQ(target.Integer(21), c.holds ? 1 : 0) << c.op;
    std::swap(set, rules);
    set->nLibereReference();
  }
  // A property that cannot be read makes the condition false.
  target.properties.erase(3);
  // The last case left 12 in property 3, so without the erase the equality below would hold and
  // write 1.
  target.properties[21] = CValeur(0);
  Rule(1, 3, ox::kOperateurEgal, CValeur(12), ox::kActionProperty, 21, CValeur(1));
  rules->Evalue(&target, record);
  EXPECT_EQ(target.Integer(21), 0);
}

TEST_F(FormattingEffects, DecorationPictures) {
  target.focus = true;
  // Option 1 is expected to load OmbrixMef_Etoile.png, while option 0 further down loads the name
  // held in the action's value.
  Rule(0, ox::kEtatFocus, 0, CValeur(), ox::kActionImage, 1, CValeur(L""));
  rules->Evalue(&target, record);
  ASSERT_EQ(target.loaded.size(), 1u);
  EXPECT_EQ(target.loaded[0], L"OmbrixMef_Etoile.png");
  EXPECT_EQ(target.shown, &target.picture);
  EXPECT_TRUE(target.shownOption);
  target.focus = false;
  rules->Evalue(&target, record);
  EXPECT_EQ(target.shown, nullptr);

  // A picture that does not load is not shown; the new-action option shows nothing, even unconditionally.
  Rule(0, ox::kEtat1, 0, CValeur(), ox::kActionImage, 0, CValeur(L"missing.png"));
  IRegleMef* last = rules->pclCreeRegle();
  IActionMef* action = last->pclCreeAction();
  action->Set(ox::kActionImage, CValeur(-1), CValeur(L"never.png"));
  last->bAjouteAction(action);
  action->nLibereReference();
  rules->bAjouteRegle(last);
  last->nLibereReference();
  target.state1 = true;
  rules->Evalue(&target, record);
  EXPECT_EQ(target.shown, nullptr);
  target.loaded.clear();
  rules->AfficheImages(&target);  // every image action that shows a picture, conditions untested
  // The names come in rule order. The star is listed although the focus is off, which shows that
  // conditions play no part, and the action with option -1 asks for nothing.
  EXPECT_EQ(target.loaded, (std::vector<std::wstring>{L"OmbrixMef_Etoile.png", L"missing.png"}));
}

}  // namespace
