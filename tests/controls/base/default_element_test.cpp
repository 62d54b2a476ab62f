// The default element: the factory's answer for the ids without a class, and the control group of a window,
// which reaches its window only while the window lives.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_type.h"
#include "controls/base/default_element.h"
#include "controls/base/property_not_implemented.h"
#include "controls/base/text_result.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/geometry/rectangle.h"
#include "test_control.h"

using ox::test::ControleTest;

namespace {

// A window with controls in groups, answering the group operations as the window object does.
class FenetreGroupes : public ControleTest, public ox::IGroupesFenetre {
 public:
  CObjet& ObjetFenetre() override { return *this; }
  // Appends to the vector without clearing it, in the order of membres, and compares the group
  // name exactly, case included. A name that no entry carries adds nothing.
  void ListeControlesGroupe(const wchar_t* pszGroupe, std::vector<CChamp*>& controles) override {
    for (auto& [controle, groupe] : membres)
      if (groupe == pszGroupe) controles.push_back(controle);
  }
  // The group's state is that of its first member, and 0 for an empty group. The static_cast holds
  // because the fixture puts nothing but ControleTest objects into membres.
  int32_t nGetEtatGroupe(const wchar_t* pszGroupe) override {
    std::vector<CChamp*> controles;
    ListeControlesGroupe(pszGroupe, controles);
    return controles.empty() ? 0 : static_cast<ControleTest*>(controles[0])->m_nEtat;
  }
  bool bGroupeVisible(const wchar_t*) override { return true; }
  bool bGroupeEtatCoche(const wchar_t*) override { return false; }
  void ImposeNiveauGroupe(const wchar_t*, int32_t nNiveau) override { niveau = nNiveau; }
  void GetRectangleGroupe(const wchar_t*, CRectangle& rc, uint32_t) override { rc = CRectangle(1, 2, 3, 4); }
  // Hands the same value to the members one after another, so a write made through the group
  // becomes ordinary property writes on its controls.
  void SetProprieteGroupe(const wchar_t* pszGroupe, Property nPropriete, CValeur& valeur) override {
    std::vector<CChamp*> controles;
    ListeControlesGroupe(pszGroupe, controles);
    for (CChamp* controle : controles) controle->SetProprieteParId(nPropriete, valeur);
  }
  bool bGetProprieteGroupe(const wchar_t*, Property, CValeur&) override { return false; }
  // Counts calls instead of touching the members, so a test can tell one order for the whole group
  // from one order per control.
  void SetVisibleGroupe(const wchar_t*, bool bVisible) override {
    ++lots;
    visible = bVisible;
  }

  // Borrowed pointers: no reference is taken here. The fixture keeps the controls in its own
  // vector and releases them itself.
  std::vector<std::pair<CChamp*, std::wstring>> membres;
  // Starts at a value that no test imposes, so the 3 read back later must have come through
  // ImposeNiveauGroupe.
  int32_t niveau = -1;
  int lots = 0;
  bool visible = true;
};

TEST(DefaultElement, TheFactoryMakesOneForEveryIdWithoutAClass) {
  ox::test::Allocateur();
  // Whichever of these ids is asked for, the element reports kDefaultElementType and not the id.
  // It arrives with one reference, which belongs to the caller and is given back at the end of the
  // round.
  for (int32_t type : {58, 44, 121, 123, 60, 112}) {
    CObjet* element = nullptr;
    ASSERT_EQ(pclCreeChampParType(type, &element), S_OK) << type;
    EXPECT_EQ(element->nGetType(), ox::kDefaultElementType) << type;
    EXPECT_EQ(element->nGetIdTexteType(), ox::kDefaultElementKindText);
    EXPECT_EQ(element->nGetReferences(), 1);
    EXPECT_STREQ(element->pszGetNom(), L"");
    // Without a window: reads answer zero values, writes do nothing.
    CValeur value;
    element->GetProprieteParId(Property::TextColour, value);
    EXPECT_EQ(nValeurEntier(value), 0);
    element->GetProprieteParId(Property::Greyed, value);
    EXPECT_FALSE(bValeurBooleen(value));
    element->SetProprieteParId(Property::Visible, value);
    element->nLibereReference();
  }
  // These ids are refused with an exception, not with a failing HRESULT, so a caller that tests
  // only the return value does not catch the refusal.
  for (int32_t type : {82, 94, 96}) {
    CObjet* element = nullptr;
    EXPECT_THROW(pclCreeChampParType(type, &element), CXError) << type;
  }
}

// Two controls in GR_Saisie and a third in GR_Autre, all in one window. The third is there to show
// that an operation on the first group stays inside it.
class ControlGroup : public testing::Test {
 protected:
  void SetUp() override {
    ox::test::Allocateur();
    for (int i = 0; i < 3; ++i) {
      controls.push_back(new ControleTest);
      window->membres.emplace_back(controls.back(), i < 2 ? L"GR_Saisie" : L"GR_Autre");
    }
    window->SetNom(L"FEN_Saisie");
    group = new CElementDefaut(window, L"GR_Saisie");
    group->AjouteReference();  // the window's caller takes the first one
  }
  void TearDown() override {
    // The pointers are tested because a test may release an object itself and set its pointer to
    // null, as the one that closes the window early does. Without that, the window would be
    // released twice.
    if (group) group->nLibereReference();
    for (ControleTest* control : controls) control->nLibereReference();
    if (window) window->nLibereReference();
  }
  FenetreGroupes* window = new FenetreGroupes;
  std::vector<ControleTest*> controls;
  CElementDefaut* group = nullptr;
};

TEST_F(ControlGroup, AGroupMadeByItsWindowStartsWithoutReference) {
  auto* element = new CElementDefaut(window, L"GR_Vide");
  // The count is zero after construction, unlike that of an element from the factory. Whoever
  // receives the group must add a reference before releasing one: here it goes from 0 to 1, then
  // back to 0.
  EXPECT_EQ(element->nGetReferences(), 0);
  element->AjouteReference();
  EXPECT_EQ(element->nLibereReference(), 0);  // deleted; the leak check sees it otherwise
}

TEST_F(ControlGroup, OnlyAControlCastsToAControlAndTextResultsStayUtf16ForAWideWindow) {
  EXPECT_EQ(window->pclCommeChamp(), window);
  EXPECT_EQ(group->pclCommeChamp(), nullptr);
  // The casts give the three entries one type, which the braced list needs. The null object is a
  // case of its own: the text must come back whole without any object to ask. U+0153 lies outside
  // Latin-1, so a narrowing to that set would show.
  for (CObjet* objet :
       {static_cast<CObjet*>(controls[0]), static_cast<CObjet*>(group), static_cast<CObjet*>(nullptr)}) {
    CValeur resultat;
    SetTexteResultat(objet, L"N\u0153ud", resultat);
    EXPECT_EQ(resultat.nType(), 110);
    CValeur porteur;
    EXPECT_STREQ(pszValeurEnChaine(resultat, porteur), L"N\u0153ud");
  }
  EXPECT_FALSE(bDiagnosticActif(nullptr));
  EXPECT_FALSE(bDiagnosticActif(window));
}

TEST_F(ControlGroup, ReadsAndWritesGoToTheGroupsControls) {
  // The window holds three controls but the group two, so index 2 is already past the end and
  // answers null, not the control of the other group.
  EXPECT_EQ(group->nGetNombreControles(), 2);
  EXPECT_EQ(group->pclGetControle(1), controls[1]);
  EXPECT_EQ(group->pclGetControle(2), nullptr);
  CValeur type, popup, count, name;
  group->GetProprieteParId(Property::Type, type);
  group->GetProprieteParId(Property::PopupMenu, popup);
  group->GetProprieteParId(Property::Count, count);
  group->GetProprieteParId(Property::FullName, name);
  EXPECT_EQ(nValeurEntier(type), ox::kDefaultElementType);
  EXPECT_EQ(nValeurEntier(count), 2);
  CChaine text;
  nTexteValeur(text, &popup);
  EXPECT_STREQ(text.pszOuVide(), L"");
  nTexteValeur(text, &name);
  // The full name is the window's name, a dot and the group's name.
  EXPECT_STREQ(text.pszOuVide(), L"FEN_Saisie.GR_Saisie");
  CValeur value;
  // A property the group does not support throws, and reading and writing are judged apart: Count
  // was read above, yet writing it is refused.
  EXPECT_THROW(group->GetProprieteParId(Property::Value, value), CXPropNomImplemente);
  EXPECT_THROW(group->SetProprieteParId(Property::Count, value), CXPropNomImplemente);

  // The state goes to every control of the group, and nowhere else.
  value.SetEntier(ox::kStateGreyed);
  group->SetProprieteParId(Property::State, value);
  EXPECT_EQ(controls[0]->m_nEtat, ox::kStateGreyed);
  EXPECT_EQ(controls[1]->m_nEtat, ox::kStateGreyed);
  EXPECT_EQ(controls[2]->m_nEtat, ox::kStateActive);
  CValeur greyed, enabled;
  group->GetProprieteParId(Property::Greyed, greyed);
  group->GetProprieteParId(Property::Enabled, enabled);
  // Both read true in the same state, so Enabled must not be derived as the opposite of Greyed.
  EXPECT_TRUE(bValeurBooleen(greyed));
  EXPECT_TRUE(bValeurBooleen(enabled));

  CValeur visible;
  visible.SetType1(0);
  group->SetProprieteParId(Property::Visible, visible);
  // One call for two controls: visibility goes to the window as a single group operation, where
  // the state above had to reach the members' own fields.
  EXPECT_EQ(window->lots, 1);
  EXPECT_FALSE(window->visible);
  group->ImposeNiveau(3);
  EXPECT_EQ(window->niveau, 3);
}

TEST_F(ControlGroup, OrderedAccessSortsByTheProperty) {
  controls[0]->m_nEtat = ox::kStateGreyed;
  controls[1]->m_nEtat = ox::kStateNoInput;
  // The expected order is the reverse of the order in which the controls joined the group, so a
  // lookup that ignored the property would fail here.
  EXPECT_EQ(group->pclGetControleTrie(0, Property::State), controls[1]);
  EXPECT_EQ(group->pclGetControleTrie(1, Property::State), controls[0]);
  // The valid positions for two controls are 0 and 1; one step outside on either side answers
  // null.
  EXPECT_EQ(group->pclGetControleTrie(-1, Property::State), nullptr);
  EXPECT_EQ(group->pclGetControleTrie(2, Property::State), nullptr);
  int visited = 0;
  // The lambda captures nothing, so the counter travels through the void pointer. It returns true
  // for both controls, and the whole walk then answers true.
  EXPECT_TRUE(group->bPourChaqueControle(
      [](CChamp&, void* count) {
        ++*static_cast<int*>(count);
        return true;
      },
      &visited));
  EXPECT_EQ(visited, 2);
}

TEST_F(ControlGroup, AGroupThatOutlivesItsWindowAnswersAsOneWithoutWindow) {
  // The VM still holds the group when the window closes.
  window->nLibereReference();
  // Tells TearDown that the window's reference is already given back.
  window = nullptr;
  // The two controls are still alive in the fixture, but the group reaches them through its window
  // and so finds none.
  EXPECT_EQ(group->nGetNombreControles(), 0);
  EXPECT_EQ(group->pclGetParent(), nullptr);
  EXPECT_EQ(group->pclGetControle(0), nullptr);
  CValeur value;
  value.SetEntier(ox::kStateGreyed);
  group->SetProprieteParId(Property::State, value);  // nothing to write to
  // Reads into the object that has just served for the write, so the zero must be put there by the
  // read and not left over.
  group->GetProprieteParId(Property::State, value);
  EXPECT_EQ(nValeurEntier(value), 0);
  CValeur name;
  group->GetProprieteParId(Property::FullName, name);
  CChaine text;
  nTexteValeur(text, &name);
  // With no window left to name, both the prefix and the dot disappear.
  EXPECT_STREQ(text.pszOuVide(), L"GR_Saisie");
}

}  // namespace

namespace {

constexpr int32_t kApplicationType = static_cast<int32_t>(ox::ControlType::ApplicationContext);

TEST(ApplicationObject, TypeZeroHandsTheApplicationsOneObjectWithAReferenceEachTime) {
  ox::test::Allocateur();
  CObjet* none = nullptr;
  // Needs the global context to be null on entry, so a test that left one behind would make this
  // fail.
  EXPECT_EQ(pclCreeChampParType(kApplicationType, &none), E_FAIL);  // no application context
  gpclContexteApplication = new CContexteApplication();
  CObjet* first = nullptr;
  CObjet* second = nullptr;
  ASSERT_EQ(pclCreeChampParType(kApplicationType, &first), S_OK);
  ASSERT_EQ(pclCreeChampParType(kApplicationType, &second), S_OK);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->nGetType(), 0);
  // Both calls return the same object and add a reference each: one for the context plus two for
  // the callers makes 3. The two releases below leave one, which goes with the context.
  EXPECT_EQ(first->nGetReferences(), 3);  // the context's and the two callers'
  CChaine label;
  EXPECT_STREQ(first->sGetTexteHote(label).pszOuVide(), L"application");
  first->nLibereReference();
  second->nLibereReference();
  delete gpclContexteApplication;  // releases the last reference
}

}  // namespace

namespace {

TEST(SubElementTable, TheResourceGivesTheSubElementTypeOfEachControlType) {
  constexpr WORD kFrench = MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH);
  const HMODULE module = GetModuleHandleW(nullptr);
  // The resource is looked up in the running executable under French exactly, so it must be linked
  // into the test program with that language.
  const HRSRC resource = FindResourceExW(module, MAKEINTRESOURCEW(10), L"SOUSCHAMP", kFrench);
  ASSERT_NE(resource, nullptr);
  // A hundred bytes are fifty 16-bit words, the length of the expected list with its two closing
  // zeros. The assertion stops the test before the loop could read past a shorter resource.
  ASSERT_EQ(SizeofResource(module, resource), 100u);
  const auto* words = static_cast<const uint16_t*>(LockResource(LoadResource(module, resource)));
  const uint16_t expected[] = {5,  50, 6,  51, 7,  52, 14, 52, 9,  53, 53, 54,  56, 54,  16, 57, 7,
                               52, 21, 21, 54, 52, 19, 59, 70, 53, 27, 61, 29,  63, 30,  53, 41, 54,
                               35, 66, 66, 67, 68, 67, 47, 69, 74, 75, 76, 111, 77, 111, 0,  0};
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(words[i], expected[i]) << i;
}

}  // namespace
