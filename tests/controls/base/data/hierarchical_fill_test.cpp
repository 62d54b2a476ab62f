// The hierarchical fill of a binding over the stand-in host's data engine: a recursive file walked depth first,
// two files linked by a key, children loaded when a node opens, a fill stopped by its limit, and its errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ox220obj/database_manager.h>
#include <ox220obj/vm_elements.h>

#include "bridge/values/value_array.h"
#include "bridge/values/value_readers.h"
#include "controls/base/data/hierarchical_fill.h"
#include "controls/base/data/source_binding.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"
#include "data/data_engine.h"
#include "runtime/host_runtime.h"
#include "variables/language_variables.h"

// After the fixtures that name the test framework unqualified.
#include "../standard_fixture.h"

namespace ox::test {
namespace {

namespace data = ox::host::data;
namespace host = ox::host;

struct Level {
  std::wstring source, item, link, key;
};

// A tree-like owner: its nodes are (parent row, name), made by the binding through its hierarchy description.
class TreeOwner : public CProprietaireLiaison, public CDescriptionHierarchie {
 public:
  TreeOwner(CLiaisonSource& binding, std::vector<Level> levels, bool recursive)
      : binding_(binding), levels_(std::move(levels)), recursive_(recursive) {}
  ~TreeOwner() {
    for (intptr_t element : elements_)
      if (element != -1) reinterpret_cast<IElementVM*>(element)->nLibereReference();
  }
  TreeOwner(const TreeOwner&) = delete;
  TreeOwner& operator=(const TreeOwner&) = delete;

  struct Node {
    int64_t parent;
    std::wstring name;
  };
  std::vector<Node> nodes;
  std::vector<ox::Reference<CDeveloppementDiffere>> expansions;  // by row
  bool onDemand = false;
  int64_t limit = 1000;
  std::vector<uint32_t> warnings;
  bool variable = false;  // the levels are language variables, their nodes named by the member NAME
  int64_t maxRows = 100000;

  std::vector<std::wstring> Names() const {
    std::vector<std::wstring> names;
    for (const Node& node : nodes) names.push_back(node.name);
    return names;
  }

  // CDescriptionHierarchie
  bool bRecursive() override { return recursive_; }
  int64_t nGetLimite() override { return limit; }
  int32_t nGetNiveauMax() override { return recursive_ ? 10 : static_cast<int32_t>(levels_.size()) - 1; }
  bool bDecritNiveau(int32_t level, CChaine& source, CChaine& item, CChaine& third, CChaine& link,
                     CChaine& key) override {
    if (level < 0 || level >= static_cast<int32_t>(levels_.size())) return false;
    const Level& l = levels_[static_cast<size_t>(level)];
    source.Affecte(l.source.c_str());
    item.Affecte(l.item.c_str());
    third.Vide();
    link.Affecte(l.link.c_str());
    key.Affecte(l.key.c_str());
    return true;
  }
  void SignaleAvertissement(CXError& error) override { warnings.push_back(error.nIdentifiant); }
  void SetChemin(const wchar_t*) override {}
  int64_t nAjouteElement(int64_t parent, CTableauValeurs& values, int32_t, int32_t position,
                         intptr_t element) override {
    elements_.push_back(element);
    CChaine name;
    nTexteValeur(name, &values[0]);
    nodes.push_back({parent, name.pszOuVide()});
    positions_.push_back(position);
    expansions.emplace_back();
    return static_cast<int64_t>(nodes.size()) - 1;
  }
  bool bDeveloppementADemande() override { return onDemand; }
  void AttacheDeveloppement(int64_t row, CDeveloppementDiffere* expansion) override {
    expansions[static_cast<size_t>(row)] = ox::Reference<CDeveloppementDiffere>::Adopt(expansion);
  }
  void FreePositions() {
    for (int32_t position : positions_) binding_.pclLitElement(position);
    positions_.clear();
  }

  // CProprietaireLiaison
  int32_t nGetEcritureAuto() override { return 0; }
  bool bSourceVariable() override { return variable; }
  int64_t nGetNbLignesMax() override { return maxRows; }
  int32_t nGetNbValeurs() override { return 1; }
  int64_t nAjouteLigne(CTableauValeurs&, int32_t, int32_t, intptr_t) override { return -1; }
  bool bMajLigne(int64_t, CTableauValeurs&, int32_t, int32_t, intptr_t) override { return false; }
  const wchar_t* pszGetSource(int64_t, int64_t) override { return levels_[0].source.c_str(); }
  const wchar_t* pszGetRubrique() override { return levels_[0].item.c_str(); }
  bool bOrdreInverse() override { return false; }
  bool bAccepteContexte(CContexteQF*) override { return true; }
  void LitEnregistrement(CContexteQF*, CTableauValeurs& values, int32_t, int32_t) override {
    binding_.LitValeurRubrique(values[0], L"NAME", 0);
  }
  bool bEcritEnregistrement(CContexteQF*, int64_t, CXError*) override { return false; }
  int32_t nGetPositionLigne(int64_t row, int32_t& position) override {
    if (row < 0 || row >= static_cast<int64_t>(positions_.size())) return ox::kRowNone;
    position = positions_[static_cast<size_t>(row)];
    return ox::kRowPositioned;
  }
  bool bModifieEnregistrement(CContexteQF*, const wchar_t*) override { return false; }
  bool bAjouteEnregistrement(CContexteQF*, const wchar_t*) override { return false; }
  bool bSupprimeEnregistrement(CContexteQF*, const wchar_t*) override { return false; }
  bool bParcoursEtendu() override { return false; }
  bool bExigeParcoursEtendu() override { return false; }
  IMachineVirtuelle* pclGetMachine() override { return variable ? ox::host::Runtime() : nullptr; }
  const wchar_t* pszGetNomChamp() override { return L"TREE"; }
  bool bDebutElement(void*, CXError*) override { return true; }
  void FinElement() override {}
  bool bLitElement(CTableauValeurs& values, int32_t, void* element, CXError* error) override {
    auto* read = static_cast<IElementVM*>(element);
    const int32_t member = read->nIndiceMembre(L"NAME", error);
    return member >= 0 && read->bLitMembre(member, &values[0], error);
  }
  bool bLieElementLigne(int64_t, void*, CXError*) override { return true; }
  bool bEcritLigneElement(int64_t, void*, CXError*) override { return false; }
  int32_t nGetElementLigne(int64_t row, void*& element) override {
    if (row < 0 || row >= static_cast<int64_t>(elements_.size()) || elements_[static_cast<size_t>(row)] == -1) return 0;
    element = reinterpret_cast<void*>(elements_[static_cast<size_t>(row)]);
    return 1;
  }
  CDescriptionHierarchie* pclGetDescriptionHierarchie() override { return this; }
  void SignaleErreur(int32_t, uint32_t, ox::MessageArguments) override {}
  COXUnknown* pclGetObjetLiaison() override { return nullptr; }

 private:
  CLiaisonSource& binding_;
  std::vector<Level> levels_;
  bool recursive_;
  std::vector<int32_t> positions_;
  std::vector<intptr_t> elements_;
};

data::ItemSpec Item(const wchar_t* name, QfType type, QfKey key = QfKey::kNone) {
  data::ItemSpec spec;
  spec.name = name;
  spec.type = type;
  spec.key = key;
  return spec;
}

class HierarchicalFill : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    data::ResetDatabase();
    context_ = data::NewContext();
    ASSERT_TRUE(data::CreateDataFile(
        L"NODES", {Item(L"ID", QfType::kInt32, QfKey::kUnique), Item(L"PARENT", QfType::kInt32, QfKey::kDuplicates),
                   Item(L"NAME", QfType::kText)}));
    for (const auto& [id, parent, name] : std::vector<std::tuple<const wchar_t*, const wchar_t*, const wchar_t*>>{
             {L"1", L"0", L"A"}, {L"2", L"0", L"B"}, {L"3", L"1", L"A1"}, {L"4", L"1", L"A2"}, {L"5", L"3", L"A11"}})
      ASSERT_TRUE(data::AddRecord(L"NODES", {id, parent, name}));
    ASSERT_TRUE(
        data::CreateDataFile(L"LAND", {Item(L"CODE", QfType::kText, QfKey::kUnique), Item(L"NAME", QfType::kText)}));
    ASSERT_TRUE(data::CreateDataFile(L"CITY",
                                     {Item(L"LAND", QfType::kText, QfKey::kDuplicates), Item(L"NAME", QfType::kText)}));
    for (const auto& [code, name] : std::vector<std::pair<const wchar_t*, const wchar_t*>>{
             {L"FR", L"France"}, {L"DE", L"Germany"}, {L"IT", L"Italy"}})
      ASSERT_TRUE(data::AddRecord(L"LAND", {code, name}));
    for (const auto& [land, name] :
         std::vector<std::pair<const wchar_t*, const wchar_t*>>{{L"FR", L"Paris"}, {L"IT", L"Roma"}, {L"FR", L"Lyon"}})
      ASSERT_TRUE(data::AddRecord(L"CITY", {land, name}));
  }
  void TearDown() override {
    context_->nLibereReference();
    data::ResetDatabase();
  }
  CContexteQF* context_ = nullptr;
};

const std::vector<Level> kRecursive = {{L"NODES", L"ID", L"PARENT", L"ID"}};
const std::vector<Level> kLands = {{L"LAND", L"CODE", L"", L"CODE"}, {L"CITY", L"LAND", L"LAND", L""}};

TEST_F(HierarchicalFill, ARecursiveFileIsWalkedDepthFirstFromTheRecordsWithoutParent) {
  CLiaisonSource binding;
  TreeOwner owner(binding, kRecursive, true);
  CXError error;
  ASSERT_TRUE(binding.bLie(&owner, 0, context_, &error)) << error.nIdentifiant;
  EXPECT_EQ(owner.Names(), (std::vector<std::wstring>{L"A", L"A1", L"A11", L"A2", L"B"}));
  const std::vector<int64_t> parents = {-1, 0, 1, 0, -1};
  for (size_t i = 0; i < parents.size(); ++i) EXPECT_EQ(owner.nodes[i].parent, parents[i]) << i;
  EXPECT_EQ(binding.pclGetEtatSauve(), nullptr);
  owner.FreePositions();
  EXPECT_EQ(data::EngineCounts().livePositions, 0);
}

TEST_F(HierarchicalFill, LinkedFilesGiveEachRecordItsChildrenAtOnceOrWhenItOpens) {
  {
    CLiaisonSource binding;
    TreeOwner owner(binding, kLands, false);
    ASSERT_TRUE(binding.bLie(&owner, 0, context_, nullptr));
    // In the order of the roots' browse item, CODE.
    EXPECT_EQ(owner.Names(), (std::vector<std::wstring>{L"Germany", L"France", L"Paris", L"Lyon", L"Italy", L"Roma"}));
    owner.FreePositions();
  }
  // On demand: the roots only, an expansion for each that has children, and opening one loads exactly them.
  CLiaisonSource binding;
  TreeOwner owner(binding, kLands, false);
  owner.onDemand = true;
  ASSERT_TRUE(binding.bLie(&owner, 0, context_, nullptr));
  EXPECT_EQ(owner.Names(), (std::vector<std::wstring>{L"Germany", L"France", L"Italy"}));
  EXPECT_FALSE(owner.expansions[0]) << owner.expansions.size() << bool(owner.expansions[1])
                                    << bool(owner.expansions[2]);
  ASSERT_TRUE(owner.expansions[1]);
  ASSERT_TRUE(owner.expansions[2]);
  owner.expansions[1]->Developpe(1);
  EXPECT_EQ(owner.Names(), (std::vector<std::wstring>{L"Germany", L"France", L"Italy", L"Paris", L"Lyon"}));
  EXPECT_EQ(owner.nodes[3].parent, 1);
  owner.FreePositions();
}

TEST_F(HierarchicalFill, AFillStoppedByItsLimitKeepsItsStateAndAMissingKeyIsAnError) {
  CLiaisonSource binding;
  TreeOwner owner(binding, kRecursive, true);
  owner.limit = 2;
  ASSERT_TRUE(binding.bLie(&owner, 0, context_, nullptr));
  EXPECT_EQ(owner.Names(), (std::vector<std::wstring>{L"A", L"A1"}));
  EXPECT_NE(binding.pclGetEtatSauve(), nullptr);
  owner.FreePositions();

  CLiaisonSource keyless;
  TreeOwner without(keyless, {{L"LAND", L"CODE", L"", L""}, {L"CITY", L"LAND", L"LAND", L""}}, false);
  CXError error;
  EXPECT_FALSE(keyless.bLie(&without, 0, context_, &error));  // the fill fails after the binding succeeded
  EXPECT_TRUE(keyless.bEstLiee());
  EXPECT_EQ(error.nIdentifiant, ox::kErrorLevelWithoutKey);
  without.FreePositions();
}

// The same walk over language variables of the stand-in VM: an array of parents whose elements hold an array of
// children, and an array of children that names its parent by key.
class VariableHierarchy : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    host::LanguageVariable parents;
    parents.memberNames = {L"ID", L"NAME", L"KIDS"};
    parents.elements = {{L"1", L"A", L""}, {L"2", L"B", L""}, {L"3", L"C", L""}};
    host::SetVariable(L"PARENTS", parents);
    host::SetVariable(L"PARENTS[1].KIDS", Names({L"A1", L"A2"}));
    host::SetVariable(L"PARENTS[3].KIDS", Names({L"C1"}));
    host::LanguageVariable lands;
    lands.memberNames = {L"CODE", L"NAME"};
    lands.elements = {{L"FR", L"France"}, {L"DE", L"Germany"}, {L"IT", L"Italy"}};
    host::SetVariable(L"LANDS", lands);
    host::LanguageVariable cities;
    cities.memberNames = {L"LAND", L"NAME"};
    cities.elements = {{L"FR", L"Paris"}, {L"IT", L"Roma"}, {L"FR", L"Lyon"}};
    host::SetVariable(L"CITIES", cities);
  }
  void TearDown() override {
    host::ClearVariables();
    EXPECT_EQ(host::LiveVariableObjects(), 0);
  }
  static host::LanguageVariable Names(std::vector<std::wstring> names) {
    host::LanguageVariable variable;
    variable.memberNames = {L"NAME"};
    for (std::wstring& name : names) variable.elements.push_back({std::move(name)});
    return variable;
  }
};

const std::vector<Level> kMembers = {{L":PARENTS", L"NAME", L"", L""}, {L":PARENTS.KIDS", L"NAME", L"", L""}};
const std::vector<Level> kKeyed = {{L":LANDS", L"NAME", L"", L"CODE"}, {L":CITIES", L"NAME", L"LAND", L""}};

TEST_F(VariableHierarchy, AMemberArrayGivesEachParentItsChildrenAtOnceOrWhenItOpens) {
  {
    CLiaisonSource binding;
    TreeOwner owner(binding, kMembers, false);
    owner.variable = true;
    CXError error;
    ASSERT_TRUE(binding.bLie(&owner, 0, nullptr, &error)) << error.nIdentifiant;
    EXPECT_EQ(owner.Names(), (std::vector<std::wstring>{L"A", L"A1", L"A2", L"B", L"C", L"C1"}));
    const std::vector<int64_t> parents = {-1, 0, 0, -1, -1, 4};
    for (size_t i = 0; i < parents.size(); ++i) EXPECT_EQ(owner.nodes[i].parent, parents[i]) << i;
  }
  CLiaisonSource binding;
  TreeOwner owner(binding, kMembers, false);
  owner.variable = true;
  owner.onDemand = true;
  ASSERT_TRUE(binding.bLie(&owner, 0, nullptr, nullptr));
  EXPECT_EQ(owner.Names(), (std::vector<std::wstring>{L"A", L"B", L"C"}));
  EXPECT_TRUE(owner.expansions[0]);
  EXPECT_FALSE(owner.expansions[1]);  // its member array is empty
  ASSERT_TRUE(owner.expansions[2]);
  owner.expansions[2]->Developpe(2);
  EXPECT_EQ(owner.Names(), (std::vector<std::wstring>{L"A", L"B", L"C", L"C1"}));
  EXPECT_EQ(owner.nodes[3].parent, 2);
  owner.expansions[0]->Developpe(0);
  EXPECT_EQ(owner.Names(), (std::vector<std::wstring>{L"A", L"B", L"C", L"C1", L"A1", L"A2"}));
  EXPECT_EQ(owner.nodes[5].parent, 0);
}

TEST_F(VariableHierarchy, AChildLevelSearchedByKeyFindsItsChildrenInTheVariablesOrder) {
  CLiaisonSource binding;
  TreeOwner owner(binding, kKeyed, false);
  owner.variable = true;
  ASSERT_TRUE(binding.bLie(&owner, 0, nullptr, nullptr));
  EXPECT_EQ(owner.Names(), (std::vector<std::wstring>{L"France", L"Paris", L"Lyon", L"Germany", L"Italy", L"Roma"}));
  const std::vector<int64_t> parents = {-1, 0, 0, -1, -1, 4};
  for (size_t i = 0; i < parents.size(); ++i) EXPECT_EQ(owner.nodes[i].parent, parents[i]) << i;

  // One array linked to itself: the roots are the elements whose parent is empty.
  host::LanguageVariable staff;
  staff.memberNames = {L"ID", L"BOSS", L"NAME"};
  staff.elements = {
      {L"1", L"", L"Ann"}, {L"2", L"1", L"Bob"}, {L"3", L"", L"Cid"}, {L"4", L"2", L"Dan"}, {L"5", L"1", L"Eve"}};
  host::SetVariable(L"STAFF", staff);
  CLiaisonSource recursive;
  TreeOwner chart(recursive, {{L":STAFF", L"NAME", L"BOSS", L"ID"}}, true);
  chart.variable = true;
  ASSERT_TRUE(recursive.bLie(&chart, 0, nullptr, nullptr));
  EXPECT_EQ(chart.Names(), (std::vector<std::wstring>{L"Ann", L"Bob", L"Dan", L"Eve", L"Cid"}));
  const std::vector<int64_t> bosses = {-1, 0, 1, 0, -1};
  for (size_t i = 0; i < bosses.size(); ++i) EXPECT_EQ(chart.nodes[i].parent, bosses[i]) << i;

  CLiaisonSource ondemand;
  TreeOwner lazy(ondemand, kKeyed, false);
  lazy.variable = true;
  lazy.onDemand = true;
  ASSERT_TRUE(ondemand.bLie(&lazy, 0, nullptr, nullptr));
  EXPECT_EQ(lazy.Names(), (std::vector<std::wstring>{L"France", L"Germany", L"Italy"}));
  EXPECT_FALSE(lazy.expansions[1]);
  ASSERT_TRUE(lazy.expansions[0]);
  lazy.expansions[0]->Developpe(0);
  EXPECT_EQ(lazy.Names(), (std::vector<std::wstring>{L"France", L"Germany", L"Italy", L"Paris", L"Lyon"}));
}

TEST_F(VariableHierarchy, AFillAtTheOwnersMaximumWarnsAndAnUnknownMemberIsAnError) {
  CLiaisonSource binding;
  TreeOwner owner(binding, kMembers, false);
  owner.variable = true;
  owner.maxRows = 3;
  ASSERT_TRUE(binding.bLie(&owner, 0, nullptr, nullptr));
  EXPECT_EQ(owner.Names(), (std::vector<std::wstring>{L"A", L"A1", L"A2"}));
  EXPECT_EQ(owner.warnings, (std::vector<uint32_t>{ox::kErrorTooManyRows}));
  EXPECT_EQ(binding.pclGetEtatSauve(), nullptr);

  CLiaisonSource unknown;
  TreeOwner toys(unknown, {{L":PARENTS", L"NAME", L"", L""}, {L":PARENTS.TOYS", L"NAME", L"", L""}}, false);
  toys.variable = true;
  CXError error;
  EXPECT_FALSE(unknown.bLie(&toys, 0, nullptr, &error));
  EXPECT_EQ(error.nIdentifiant, 1104u);  // the VM's: no such member
}

}  // namespace
}  // namespace ox::test
