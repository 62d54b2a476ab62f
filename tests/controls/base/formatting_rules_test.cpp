// Conditional formatting rules: what the rule set accepts and refuses, and its records, pinned by hand.
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/formatting_rules.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "standard_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Holds a rule object's reference for the test.
template <typename T>
struct Held {
  T* p;
  // Takes over the reference the caller received and adds none, so each Held needs a reference of
  // its own. The pointer may be null, as when an index is out of range; then nothing is released.
  explicit Held(T* object) : p(object) {}
  ~Held() {
    if (p) p->nLibereReference();
  }
  T* operator->() const { return p; }
};

// Lowest byte first: 1601 is 0x641 and gives 41 06 00 00. A negative argument arrives wrapped, so
// -1 becomes four FF bytes.
void Word(Bytes& bytes, uint32_t word) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(word >> (8 * i)));
}
// The compact empty text of the stream's UTF-8 writer.
Bytes EmptyText() {
  CFluxMemoire flux;
  flux.EcritChaineUTF8(L"", true);
  return Bytes(flux.pDonnees(), flux.pDonnees() + flux.nTaille());
}
// The stream's own writer makes the bytes, so expected records follow its text encoding without
// spelling it out here. They are copied before the stream goes out of scope.
Bytes Text(const wchar_t* texte) {
  CFluxMemoire flux;
  flux.EcritChaineUTF8(texte, true);
  return Bytes(flux.pDonnees(), flux.pDonnees() + flux.nTaille());
}
void Append(Bytes& bytes, const Bytes& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
// A record: version, size counting itself, body.
Bytes Record(uint32_t version, const Bytes& body) {
  Bytes bytes;
  Word(bytes, version);
  // The 4 added is the size field itself; the version before it is not counted. An empty set has a
  // body of 4 bytes, its count, so this field is 8 and the whole record 12 bytes.
  Word(bytes, static_cast<uint32_t>(body.size() + 4));
  Append(bytes, body);
  return bytes;
}
Bytes Condition(int32_t kind, int32_t state, int32_t property, int32_t op, uint32_t code, const Bytes& text,
                uint32_t version = ox::kConditionVersion) {
  Bytes body;
  Word(body, kind);
  Word(body, state);
  Word(body, property);
  Word(body, op);
  Word(body, code);
  Append(body, text);
  return Record(version, body);
}
Bytes Action(int32_t kind, int32_t property, uint32_t code, const Bytes& text, int32_t option, uint32_t version) {
  Bytes body;
  Word(body, kind);
  Word(body, property);
  Word(body, code);
  Append(body, text);
  // Versions below kActionVersion have no option field, so the argument is dropped: an action made
  // with option 9 and version 15501 leaves no trace of the 9.
  if (version >= ox::kActionVersion) Word(body, option);
  return Record(version, body);
}
Bytes Rule(const std::vector<Bytes>& conditions, const std::vector<Bytes>& actions,
           uint32_t version = ox::kRuleVersion) {
  Bytes body;
  // Counts come from the vectors, and every nested record brings its own version and size, so
  // building from the inside out keeps the outer sizes right.
  Word(body, static_cast<uint32_t>(conditions.size()));
  for (const Bytes& c : conditions) Append(body, c);
  Word(body, static_cast<uint32_t>(actions.size()));
  for (const Bytes& a : actions) Append(body, a);
  return Record(version, body);
}
Bytes RuleSet(const std::vector<Bytes>& rules, uint32_t version = ox::kRuleSetVersion) {
  Bytes body;
  Word(body, static_cast<uint32_t>(rules.size()));
  for (const Bytes& r : rules) Append(body, r);
  return Record(version, body);
}

// The rules as the control saves them, through a byte buffer.
Bytes Saved(CReglesMef& regles) {
  CTampon tampon;
  regles.SauveTampon(tampon);
  return Bytes(tampon.pOctets(), tampon.pOctets() + tampon.nTaille());
}
// Loads the bytes; the error number, 0 on success.
uint32_t Load(CReglesMef& regles, const Bytes& bytes) {
  CTampon tampon(bytes.data(), static_cast<uint32_t>(bytes.size()));
  try {
    regles.ChargeTampon(&tampon);
  } catch (CXError& erreur) {
    // What was read before the error stays in the set, and the tests of refused records look at
    // it.
    return erreur.nIdentifiant;
  }
  return 0;
}

// A state condition, or a property condition on property 1 with operator 0 and the value.
IConditionMef* NewCondition(IRegleMef& regle, int32_t kind, int32_t parameter, const CValeur& value = CValeur()) {
  IConditionMef* condition = regle.pclCreeCondition();
  condition->Set(kind, parameter, 0, value);
  return condition;
}

class FormattingRules : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ox::test::BindHostValues()) GTEST_SKIP() << "the stand-in virtual machine is not available";
  }
  CReglesMef* regles = new CReglesMef();
  ~FormattingRules() override { regles->nLibereReference(); }
};

TEST_F(FormattingRules, NewObjectsHaveTheirDefaults) {
  Held<IRegleMef> regle(regles->pclCreeRegle());
  Held<IConditionMef> condition(regle->pclCreeCondition());
  Held<IActionMef> action(regle->pclCreeAction());
  EXPECT_EQ(regles->nGetVersionInterface(), 1);
  EXPECT_EQ(regle->nGetVersionInterface(), 2);
  EXPECT_EQ(condition->nGetGenre(), 0);
  EXPECT_EQ(condition->nGetParametre(), -1);
  CValeur valeur;
  condition->GetValeur(valeur);
  EXPECT_TRUE(bValeurTexteVide(valeur));
  EXPECT_EQ(action->nGetGenre(), -1);
  EXPECT_EQ(action->nGetParametre(), -1);
  action->GetValeur(valeur);
  EXPECT_EQ(nValeurEntier(valeur), 0);
  EXPECT_EQ(regles->nGetNbRegles(), 0);
  EXPECT_EQ(regles->pclGetRegle(0), nullptr);
  EXPECT_EQ(regles->pclGetRegle(-1), nullptr);
}

TEST_F(FormattingRules, SettersKeepWhatTheirKindUses) {
  Held<IRegleMef> regle(regles->pclCreeRegle());
  Held<IConditionMef> condition(regle->pclCreeCondition());
  // The kind decides where the second argument goes: for kind 1 it is the property, 22 here, and
  // for kind 0 further down it is the state, 3. nGetParametre reads back the field of the current
  // kind.
  condition->Set(1, 22, 3, CValeur(7));
  EXPECT_EQ(condition->nGetParametre(), 22);
  EXPECT_EQ(condition->nGetOperateur(), 3);
  condition->Set(5, 99, 4, CValeur(8));  // another kind keeps no parameter
  EXPECT_EQ(condition->nGetParametre(), 0);
  condition->Set(0, 3, 0, CValeur(0));
  EXPECT_EQ(condition->nGetParametre(), 3);

  Held<IActionMef> action(regle->pclCreeAction());
  action->Set(0, CValeur(21), CValeur(L"rouge"));
  action->Set(1, CValeur(1), CValeur(L"autre.png"));  // kind 1 keeps the previous value
  EXPECT_EQ(action->nGetParametre(), 1);
  CValeur valeur;
  action->GetValeur(valeur);
  CValeur porteur;
  EXPECT_STREQ(pszValeurEnChaine(valeur, porteur), L"rouge");
}

TEST_F(FormattingRules, ARuleWithTheSameConditionsIsRefusedWhateverItsActionsOrOrder) {
  Held<IRegleMef> premiere(regles->pclCreeRegle());
  Held<IConditionMef> a(NewCondition(*premiere.p, 0, 2));
  Held<IConditionMef> b(NewCondition(*premiere.p, 1, 1, CValeur(5)));
  ASSERT_TRUE(premiere->bAjouteCondition(a.p));
  ASSERT_TRUE(premiere->bAjouteCondition(b.p));
  EXPECT_FALSE(premiere->bAjouteCondition(a.p));  // equal to one the rule holds
  ASSERT_TRUE(regles->bAjouteRegle(premiere.p));
  EXPECT_FALSE(regles->bAjouteRegle(premiere.p));
  EXPECT_FALSE(regles->bAjouteRegle(nullptr));

  // The same conditions in another order, with 5.0 for 5, and an action the first rule lacks.
  Held<IRegleMef> seconde(regles->pclCreeRegle());
  Held<IConditionMef> c(NewCondition(*seconde.p, 1, 1, CValeur(5.0)));
  Held<IConditionMef> d(NewCondition(*seconde.p, 0, 2));
  seconde->bAjouteCondition(c.p);
  seconde->bAjouteCondition(d.p);
  Held<IActionMef> action(seconde->pclCreeAction());
  seconde->bAjouteAction(action.p);
  EXPECT_TRUE(premiere->bEgale(seconde.p));
  EXPECT_FALSE(regles->bAjouteRegle(seconde.p));

  // A different value makes a different rule; removal takes the first equal rule.
  Held<IConditionMef> e(NewCondition(*seconde.p, 1, 1, CValeur(6)));
  // Takes out the condition with 5.0 so that the rule ends with state 2 and the value 6. With both
  // values present it would differ from the first rule by its number of conditions alone.
  ASSERT_TRUE(seconde->bSupprimeCondition(c.p));
  seconde->bAjouteCondition(e.p);
  EXPECT_TRUE(regles->bAjouteRegle(seconde.p));
  EXPECT_EQ(regles->nGetNbRegles(), 2);
  // The set lets go of the rule, but the test's own reference keeps it alive for the next call.
  // The second rule then moves from index 1 to 0.
  EXPECT_TRUE(regles->bSupprimeRegle(premiere.p));
  EXPECT_FALSE(regles->bSupprimeRegle(premiere.p));
  Held<IRegleMef> restante(regles->pclGetRegle(0));
  EXPECT_EQ(restante.p, seconde.p);
}

TEST_F(FormattingRules, ActionsRepeatAndAreRemovedByIdentity) {
  Held<IRegleMef> regle(regles->pclCreeRegle());
  Held<IActionMef> a(regle->pclCreeAction());
  Held<IActionMef> b(regle->pclCreeAction());  // equal fields, another object
  EXPECT_TRUE(regle->bAjouteAction(a.p));
  EXPECT_TRUE(regle->bAjouteAction(a.p));
  // b has the same fields as a but was not added, so a match by value would wrongly remove a here.
  EXPECT_FALSE(regle->bSupprimeAction(b.p));
  // Takes out one of the two entries for a, so index 0 still holds it and index 1 is past the end.
  EXPECT_TRUE(regle->bSupprimeAction(a.p));
  Held<IActionMef> restante(regle->pclGetAction(0));
  EXPECT_EQ(restante.p, a.p);
  EXPECT_EQ(regle->pclGetAction(1), nullptr);
  regle->SupprimeActions();
  EXPECT_EQ(regle->pclGetAction(0), nullptr);
}

TEST_F(FormattingRules, RecordsAreWrittenAsPinned) {
  EXPECT_EQ(Saved(*regles), RuleSet({}));
  EXPECT_EQ(Saved(*regles).size(), 12u);

  Held<IRegleMef> regle(regles->pclCreeRegle());
  Held<IConditionMef> etat(NewCondition(*regle.p, 0, 3));
  Held<IConditionMef> propriete(regle->pclCreeCondition());
  // This condition saves 22 in its property field, the default -1 as its state, and the integer 4
  // as text with type code 8.
  propriete->Set(1, 22, 2, CValeur(4));
  regle->bAjouteCondition(etat.p);
  regle->bAjouteCondition(propriete.p);
  Held<IActionMef> couleur(regle->pclCreeAction());
  couleur->Set(0, CValeur(21), CValeur(L"255"));
  Held<IActionMef> image(regle->pclCreeAction());
  // An image action does not store the value it is given, so the record below holds the default
  // integer 0, written as text with code 8. The parameter 0 goes to the option field, while the
  // property field keeps its default 21.
  image->Set(1, CValeur(0), CValeur());
  regle->bAjouteAction(couleur.p);
  regle->bAjouteAction(image.p);
  regles->bAjouteRegle(regle.p);

  // A state condition keeps its default property 1 and the empty text it was given (type code 0).
  const Bytes attendu = RuleSet({Rule({Condition(0, 3, 1, 0, 0, EmptyText()), Condition(1, -1, 22, 2, 8, Text(L"4"))},
                                      {Action(0, 21, 110, Text(L"255"), -1, ox::kActionVersion),
                                       Action(1, 21, 8, Text(L"0"), 0, ox::kActionVersion)})});
  EXPECT_EQ(Saved(*regles), attendu);

  // Read back, it saves the same bytes, and a non-empty value comes back with its type.
  CReglesMef* relu = new CReglesMef();
  ASSERT_EQ(Load(*relu, attendu), 0u);
  EXPECT_EQ(Saved(*relu), attendu);
  Held<IRegleMef> regleLue(relu->pclGetRegle(0));
  Held<IConditionMef> conditionLue(regleLue->pclGetCondition(1));
  CValeur valeur;
  conditionLue->GetValeur(valeur);
  EXPECT_EQ(valeur.nCode(), 8);
  EXPECT_EQ(nValeurEntier(valeur), 4);
  // regleLue and conditionLue still hold references here and release them at the end of the test,
  // after the set that gave them has been released.
  relu->nLibereReference();
}

TEST_F(FormattingRules, OlderActionsReadWithoutTheirImageOptionAndEmptyValuesStayEmpty) {
  const Bytes ancien =
      RuleSet({Rule({Condition(0, 1, 1, 0, 0, EmptyText())}, {Action(1, 5, 0, EmptyText(), 9, 15501)})});
  ASSERT_EQ(Load(*regles, ancien), 0u);
  Held<IRegleMef> regle(regles->pclGetRegle(0));
  Held<IActionMef> action(regle->pclGetAction(0));
  // For kind 1 the getter gives the image option, not the 5 in the property field, and an action
  // too old to carry an option keeps the default -1.
  EXPECT_EQ(action->nGetParametre(), -1);
  CValeur valeur;
  Held<IConditionMef> condition(regle->pclGetCondition(0));
  condition->GetValeur(valeur);
  EXPECT_EQ(valeur.nCode(), 0);
  // An empty buffer changes nothing.
  regles->ChargeTampon(nullptr);
  CTampon vide;
  regles->ChargeTampon(&vide);
  EXPECT_EQ(regles->nGetNbRegles(), 1);
}

TEST_F(FormattingRules, VersionsOutsideTheirRangesAreRefused) {
  // These two are within range. Each refused case changes one version and leaves the enclosing
  // records valid, so the error can come from that level only.
  const Bytes condition = Condition(0, 1, 1, 0, 0, EmptyText());
  const Bytes action = Action(-1, 21, 0, EmptyText(), -1, ox::kActionVersion);
  struct Case {
    Bytes bytes;
    uint32_t error;
  } cases[] = {
      {RuleSet({}, 1500), ox::kErrorRecordTooOld},
      {RuleSet({}, 1602), ox::kErrorRecordTooNew},
      {RuleSet({}, 1601), 0},
      {RuleSet({Rule({}, {}, 15200)}), ox::kErrorRecordTooOld},
      {RuleSet({Rule({}, {}, 15302)}), ox::kErrorRecordTooNew},
      {RuleSet({Rule({Condition(0, 1, 1, 0, 0, EmptyText(), 15400)}, {})}), ox::kErrorRecordTooOld},
      {RuleSet({Rule({Condition(0, 1, 1, 0, 0, EmptyText(), 15502)}, {})}), ox::kErrorRecordTooNew},
      {RuleSet({Rule({condition}, {Action(-1, 21, 0, EmptyText(), -1, 15500)})}), ox::kErrorRecordTooOld},
      {RuleSet({Rule({condition}, {Action(-1, 21, 0, EmptyText(), -1, 15602)})}), ox::kErrorRecordTooNew},
      {RuleSet({Rule({condition}, {action})}), 0},
  };
  for (const Case& c : cases) {
    // A load that fails may leave rules behind, so each case starts from a new set.
    CReglesMef* lu = new CReglesMef();
    EXPECT_EQ(Load(*lu, c.bytes), c.error) << c.bytes.size();
    lu->nLibereReference();
  }
}

// Counts, sizes and property numbers come from a file: none is taken on trust.
TEST_F(FormattingRules, DamagedRecordsAreRefusedWithoutReadingPastThem) {
  const Bytes regle = Rule({Condition(0, 1, 1, 0, 0, EmptyText())}, {});
  Bytes compteEnorme;
  // Built by hand because RuleSet takes its count from the rules given: this one announces
  // 2147483647 rules and no rule follows.
  Word(compteEnorme, ox::kRuleSetVersion);
  Word(compteEnorme, 12);
  Word(compteEnorme, 0x7FFFFFFF);
  Bytes tailleEnorme = RuleSet({regle});
  // Byte 4 is the lowest byte of the size field, just after the version, so the declared size
  // becomes 240.
  tailleEnorme[4] = 0xF0;  // the set declares more bytes than there are
  Bytes coupe = RuleSet({regle});
  // Takes away 3 of the 4 bytes of the rule's action count, the last field, while the sizes still
  // announce the full record.
  coupe.resize(coupe.size() - 3);
  // The highest property number accepted is 346, as the load after the loop shows, so 347 is the
  // first one out of range; -5 below tests the other end.
  const Bytes proprieteHors = RuleSet({Rule({Condition(1, -1, 347, 0, 8, Text(L"1"))}, {})});
  const Bytes proprieteNegative = RuleSet({Rule({}, {Action(0, -5, 8, Text(L"1"), -1, ox::kActionVersion)})});
  const struct {
    const Bytes& bytes;
    uint32_t error;
  } cases[] = {{compteEnorme, ox::kErrorBlockOverrun},
               {tailleEnorme, ox::kErrorBlockOverrun},
               {coupe, ox::kErrorBlockOverrun},
               {proprieteHors, ox::kErrorInvalidValue},
               {proprieteNegative, ox::kErrorInvalidValue}};
  for (const auto& c : cases) {
    CReglesMef* lu = new CReglesMef();
    EXPECT_EQ(Load(*lu, c.bytes), c.error) << c.bytes.size();
    // A rule refused for its count holds no half-made rules.
    if (&c.bytes == &compteEnorme) EXPECT_EQ(lu->nGetNbRegles(), 0);
    lu->nLibereReference();
  }
  // The last property of the table is accepted.
  EXPECT_EQ(Load(*regles, RuleSet({Rule({Condition(1, -1, 346, 0, 8, Text(L"1"))}, {})})), 0u);
  // A property number is checked only where its kind uses it: a state condition keeps whatever it holds.
  EXPECT_EQ(Load(*regles, RuleSet({Rule({Condition(0, 1, 999, 0, 0, EmptyText())}, {})})), 0u);
}

TEST_F(FormattingRules, ARuleRefusedMidwayLeavesTheRulesReadBefore) {
  const Bytes bonne = Rule({Condition(0, 1, 1, 0, 0, EmptyText())}, {});
  // Only the condition's version differs from the rule above, so the error is met after the second
  // rule's own version has been accepted.
  const Bytes mauvaise = Rule({Condition(0, 1, 1, 0, 0, EmptyText(), 15600)}, {});
  EXPECT_EQ(Load(*regles, RuleSet({bonne, mauvaise})), ox::kErrorRecordTooNew);
  // The count is 2 because the second rule is already in the set when its condition is refused.
  // Only the first is complete.
  EXPECT_EQ(regles->nGetNbRegles(), 2);
  Held<IRegleMef> premiere(regles->pclGetRegle(0));
  Held<IConditionMef> condition(premiere->pclGetCondition(0));
  EXPECT_NE(condition.p, nullptr);
}

}  // namespace
