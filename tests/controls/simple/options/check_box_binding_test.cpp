// A check box bound to data exchanges each of its options on its own: through the item link, option by option over
// the elements of an array item of the stand-in host's engine, or through a named link's mover, one option at a
// time. A radio button exchanges its selection as one value.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/database_manager.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/broadcaster.h"
#include "controls/base/change_observer.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/data_link.h"
#include "controls/base/property.h"
#include "controls/base/row_loading.h"
#include "controls/base/standard_fixture.h"
#include "controls/simple/options/check_box.h"
#include "controls/simple/options/option.h"
#include "core/errors/error.h"
#include "data/data_engine.h"

namespace ox::test {
namespace {

namespace data = ox::host::data;

// The window of the test's check boxes: it hands them the data context that it is given.
class DataWindow : public FenetreTest {
 public:
  DataWindow() : FenetreTest(L"WIN_Preferences", nullptr) {}
  void* pclGetContexteDonnees() override { return context ? static_cast<IContexteDonnees*>(context) : nullptr; }
  CContexteQF* context = nullptr;
};

// A named link's mover that records what it is handed and fails the element of one index.
class ElementMover : public ox::NamedLinkMover {
 public:
  struct Move {
    bool toScreen;
    CObjet* element;
    int32_t index;
    int32_t references;  // the element's, while the mover holds its interface object
  };
  explicit ElementMover(int32_t failing = -1) : failing_(failing) {}
  bool bFichierVersChamp(CChamp&, CXError*) override { return ++wholeMoves, true; }
  bool bChampVersFichier(CChamp&, CXError*) override { return ++wholeMoves, true; }
  bool bFichierVersElement(CChamp&, void* element, int32_t index, CXError*) override {
    return Record(true, element, index);
  }
  bool bElementVersFichier(CChamp&, void* element, int32_t index, CXError*) override {
    return Record(false, element, index);
  }
  std::vector<Move> moves;
  int wholeMoves = 0;

 private:
  bool Record(bool toScreen, void* face, int32_t index) {
    CObjet* element = static_cast<IReferenceChamp*>(face)->pclGetElement();
    moves.push_back({toScreen, element, index, element->nGetReferences()});
    return index != failing_;
  }
  int32_t failing_;
};

class CheckBoxBinding : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    data::ResetDatabase();
    ASSERT_TRUE(data::CreateDataFile(L"PREFS", {{.name = L"ID", .type = QfType::kInt32, .key = QfKey::kUnique},
                                                {.name = L"FLAGS", .type = QfType::kInt32, .arrayCount = 3}}));
    ASSERT_TRUE(data::AddRecord(L"PREFS", {L"1", L"1\t0\t1"}));
    window.context = data::NewContext();
    ASSERT_TRUE(window.context->bLitPremier(L"PREFS", L"ID", 0x80));
  }
  void TearDown() override {
    for (CChampInterrupteur* made : made_) made->nLibereReference();
    if (window.context) window.context->nLibereReference();
    data::ResetDatabase();
  }
  CChampInterrupteur* New(int32_t options, int32_t type = kCheckBoxType) {
    CObjet* object = nullptr;
    EXPECT_EQ(pclCreeChampParType(type, &object), S_OK);
    auto* made = static_cast<CChampInterrupteur*>(object->pclGetChamp());
    made->Hierarchie().pclFenetreMere = &window;
    made->SetNom(L"CBX_Flags");
    made->SetNbOptions(options);
    made_.push_back(made);
    return made;
  }
  // The options' values as the program reads and writes them (1 checked, 0 unchecked).
  static std::vector<int32_t> Values(const CChampInterrupteur& box) {
    std::vector<int32_t> values;
    for (int32_t i = 0; i < box.nGetNbOptions(); ++i) {
      CValeur value;
      box.pclGetOption(i)->GetProprieteParId(Property::Value, value);
      values.push_back(nValeurEntier(value));
    }
    return values;
  }
  static void SetValues(CChampInterrupteur& box, const std::vector<int32_t>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
      CValeur value(values[i]);
      box.pclGetOption(int32_t(i))->SetProprieteParId(Property::Value, value);
    }
  }
  DataWindow window;
  std::vector<CChampInterrupteur*> made_;
};

// Through the item link each option takes the element of its own number, and gives it back; the link keeps the
// element number of its text.
TEST_F(CheckBoxBinding, EachOptionMovesWithTheElementOfItsNumberOfAnArrayItem) {
  CChampInterrupteur* box = New(3);
  box->pclGetSupport()->FormuleLiee().SetLien(L"PREFS", L"FLAGS", -1);
  EXPECT_TRUE(box->bLitDonnee(nullptr, 0));
  EXPECT_EQ(Values(*box), (std::vector<int32_t>{1, 0, 1}));
  EXPECT_EQ(box->pclGetSupport()->FormuleLiee().nIndice(), -1);

  SetValues(*box, {0, 1, 1});
  ASSERT_TRUE(window.context->bDebutEcriture(L"PREFS", 0));
  EXPECT_TRUE(box->bEcritDonnee(nullptr));
  ASSERT_TRUE(window.context->bModifie(L"PREFS"));
  for (int32_t n = 1; n <= 3; ++n) EXPECT_EQ(data::ReadItem(L"PREFS", 1, L"FLAGS", n), n == 1 ? L"0" : L"1") << n;
  EXPECT_EQ(box->pclGetSupport()->FormuleLiee().nIndice(), -1);
}

// An element that an option refuses (a third state for a two-state option) stops the load with the option's error;
// the link keeps its element number, so that the next exchange takes the elements it names.
TEST_F(CheckBoxBinding, AnOptionRefusingItsElementLeavesTheLinkAsItWas) {
  ASSERT_TRUE(data::DeleteRecord(L"PREFS", 1));
  ASSERT_TRUE(data::AddRecord(L"PREFS", {L"2", L"1\t-1\t1"}));
  ASSERT_TRUE(window.context->bLitPremier(L"PREFS", L"ID", 0x80));
  CChampInterrupteur* box = New(3);
  box->pclGetSupport()->FormuleLiee().SetLien(L"PREFS", L"FLAGS", -1);
  EXPECT_ANY_THROW(box->bLitDonnee(nullptr, 0));
  EXPECT_EQ(Values(*box)[0], 1) << "the options before it keep what they took";
  EXPECT_EQ(box->pclGetSupport()->FormuleLiee().nIndice(), -1);
}

// A single option keeps the element that the link names; a check box without options loads nothing and succeeds.
TEST_F(CheckBoxBinding, ASingleOptionTakesTheLinksOwnElementAndNoOptionTakesNothing) {
  CChampInterrupteur* single = New(1);
  single->pclGetSupport()->FormuleLiee().SetLien(L"PREFS", L"FLAGS", 2);
  SetValues(*single, {1});
  EXPECT_TRUE(single->bLitDonnee(nullptr, 0));
  EXPECT_EQ(Values(*single), (std::vector<int32_t>{0}));
  EXPECT_EQ(single->pclGetSupport()->FormuleLiee().nIndice(), 2);

  CChampInterrupteur* none = New(0);
  EXPECT_TRUE(none->bLitDonnee(nullptr, 0));
  EXPECT_TRUE(none->bEcritDonnee(nullptr));
  EXPECT_EQ(none->nGetNbOptions(), 0);
}

// Through a named link each option's interface object goes to the mover with its 0-based index and is released
// after the call; the first failure stops the exchange and names the control. A single option and a radio
// button take the common exchange.
TEST_F(CheckBoxBinding, ANamedLinkMovesOneOptionAtATimeAndAFailureNamesTheControl) {
  struct Case {
    int32_t options;
    int32_t type;
    int32_t failing;
    bool toScreen;
    bool answer;
    size_t elementMoves;
    int wholeMoves;
  };
  const Case cases[] = {
      {3, kCheckBoxType, -1, true, true, 3, 0},    {3, kCheckBoxType, -1, false, true, 3, 0},
      {3, kCheckBoxType, 1, true, false, 2, 0},    {3, kCheckBoxType, 0, false, false, 1, 0},
      {1, kCheckBoxType, 0, true, true, 0, 1},     {3, kRadioButtonType, 0, true, true, 0, 1},
      {3, kRadioButtonType, 0, false, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.options << " options, type " << c.type << ", failing " << c.failing
                                      << (c.toScreen ? ", to screen" : ", to file"));
    CChampInterrupteur* box = New(c.options, c.type);
    box->Description().sLiaison.Affecte(L"PREFS.FLAGS");
    auto mover = std::make_unique<ElementMover>(c.failing);
    ElementMover* seen = mover.get();
    box->pclGetSupport()->SetObjetLiaison(std::move(mover));
    CXError error;
    EXPECT_EQ(c.toScreen ? box->bLitDonnee(&error, 0) : box->bEcritDonnee(&error), c.answer);
    ASSERT_EQ(seen->moves.size(), c.elementMoves);
    EXPECT_EQ(seen->wholeMoves, c.wholeMoves);
    for (size_t i = 0; i < seen->moves.size(); ++i) {
      const ElementMover::Move& move = seen->moves[i];
      EXPECT_EQ(move.toScreen, c.toScreen);
      EXPECT_EQ(move.index, int32_t(i));
      EXPECT_EQ(move.element, box->pclGetOption(int32_t(i)));
      EXPECT_EQ(move.references, 2) << "the control's and the interface object's";
    }
    for (int32_t i = 0; i < box->nGetNbOptions(); ++i)
      EXPECT_EQ(box->pclGetOption(i)->nGetReferences(), 1) << "option " << i << " released after its move";
    const std::wstring message = error.pszMessage.psz ? error.pszMessage.psz : L"";
    EXPECT_EQ(message.find(L"CBX_Flags") != std::wstring::npos, !c.answer)
        << std::string(message.begin(), message.end());
    EXPECT_EQ(error.nNiveau, c.answer ? ox::kErrorLevelNone : ox::kErrorLevelFailure);
  }
}

// A binding that counts what it hears.
class HeardBinding : public IEcouteurDiffusion {
 public:
  int32_t AjouteReference() override { return ++references; }
  int32_t nLibereReference() override { return --references; }
  void Notifie(intptr_t) override {}
  void Notifie2(intptr_t code, intptr_t) override { heard += code == kBindingValueChanged ? 1 : 0; }
  int32_t references = 0;
  int heard = 0;
};

// A value written to a bound check box tells its bindings, as one option's value or as the options' joined values;
// not while its owner configures it for a row, nor while its updates are suspended; an unbound one tells nothing.
TEST_F(CheckBoxBinding, AValueWrittenToABoundCheckBoxTellsItsBindingsUnlessItsOwnerConfiguresIt) {
  struct Case {
    const char* name;
    int32_t options;
    bool bound;
    bool configured;
    bool suspended;
    const wchar_t* value;
    int heard;
  };
  const Case cases[] = {
      {"one option", 1, true, false, false, L"1", 1},    {"three options", 3, true, false, false, L"1;0;1", 1},
      {"configured", 3, true, true, false, L"1;0;1", 0}, {"suspended", 1, true, false, true, L"1", 0},
      {"not bound", 1, false, false, false, L"1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CChampInterrupteur* box = New(c.options);
    if (c.bound) box->Description().sLiaison.Affecte(L"PREFS.FLAGS");
    HeardBinding binding;
    box->AjouteLiaisonModification(&binding);
    if (c.suspended) box->SetSuspendu(true);
    CValeur value(c.value);
    if (c.configured) {
      const ChargementParLigne configured(*box);
      box->SetProprieteParId(Property::Value, value);
    } else {
      box->SetProprieteParId(Property::Value, value);
    }
    EXPECT_FALSE(box->bChargeParLigne());
    EXPECT_EQ(binding.heard, c.heard);
    EXPECT_EQ(Values(*box).front(), 1) << "the value is taken all the same";
    box->RetireLiaisonModification(&binding);
  }
}

}  // namespace
}  // namespace ox::test
