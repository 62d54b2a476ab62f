// The common table of the real library's interface objects, slot by slot as a peer module calls it: a label's, a
// window's and a table column's, each slot checked against what it stands for (the control's own answers, the
// properties the host reads, the window it lies in), the slots that answer 0 and the reserved ones called by
// place, and the object-services interface that the table hands out.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdint.h>

#include <string>

#include <ox220obj/control_reference.h>
#include <ox220obj/control_type_interface.h>
#include <ox220obj/module_object.h>
#include <ox220obj/object_services.h>
#include <ox220obj/root_object.h>
#include <ox220obj/table_interface.h>

#include "authoring.h"
#include "calls/function_calls.h"
#include "controls/containers.h"
#include "controls/edit.h"
#include "controls/table.h"
#include "host/authoring/authored_window_fixture.h"
#include "host/authoring/running_code_fixture.h"
#include "support/slot_call.h"

namespace ox::authoring {
namespace {

using ox::test::AppelleSlot;

// The slots of the common table that stand for a root operation with no other meaning here, and the reserved
// ones: each answers 0, whatever the object.
constexpr int kSlotsAtZero[] = {15, 17, 19, 20, 23, 24, 29, 33, 35, 36, 37, 38, 41, 46, 47, 48,  49, 50, 51,
                                52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67,  68, 69, 75,
                                76, 81, 82, 86, 87, 88, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101};

void ExpectZeroSlots(IReferenceChamp* reference, const char* what) {
  for (int slot : kSlotsAtZero) EXPECT_EQ(AppelleSlot<intptr_t>(reference, slot), 0) << what << " slot " << slot;
  // The two that take arguments and ignore them.
  EXPECT_EQ(AppelleSlot<intptr_t>(reference, 16, intptr_t{7}), 0) << what;
  EXPECT_EQ(AppelleSlot<intptr_t>(reference, 18, intptr_t{7}, intptr_t{8}), 0) << what;
  EXPECT_EQ(AppelleSlot<intptr_t>(reference, 43, intptr_t{7}), 0) << what;
  EXPECT_EQ(AppelleSlot<intptr_t>(reference, 80, intptr_t{7}, intptr_t{8}), 0) << what;
}

// Slot 77: the kind's word written into a VM string variable (one pointer to the text), which the slot answers.
std::wstring KindLabel(IReferenceChamp* reference) {
  void* text = nullptr;
  auto* variable = reinterpret_cast<CChaineVM*>(&text);
  EXPECT_EQ(AppelleSlot<CChaineVM*>(reference, 77, variable), variable);
  std::wstring label = host::VmStringText(text);
  host::ReleaseVmStringReference(text);
  return label;
}

class CommonTableSlots : public AuthoredWindowTest {
 protected:
  // The first table shown makes the process's shared pictures, which live on after it: before any test counts.
  static void SetUpTestSuite() {
    AuthoredWindowTest::SetUpTestSuite();
    OpenWindow first = TheHost().Open(Places());
    ox::test::PumpUntil([&] { return IsWindowVisible(first.Hwnd()) != 0; });
    first.Close();
    ox::test::PumpUntil([&] { return !first.IsOpen(); });
  }
  // The kinds' words come from the host's texts: a label's and a column's.
  void SetUp() override {
    AuthoredWindowTest::SetUp();
    TheHost().Library().UseHostTexts({{750, L"Label"}, {745, L"Column"}});
  }
  void TearDown() override {
    AuthoredWindowTest::TearDown();
    TheHost().Library().StopHostTexts();
  }
  IModuleOX* Module() { return TheHost().Module(); }
  // A label and a table of two columns on a window.
  static Window Places() {
    Control orders = Table(L"Orders").At(8, 40, 260, 120);
    orders.Own<TablePart>().Column(L"Code", Edit(L"cellCode"), 60).Column(L"Town", Edit(L"cellTown"), 160);
    return Window(L"SlotPlaces")
        .Size(300, 200)
        .Add(Label(L"LIB_Town").Caption(L"Town").At(8, 8, 90, 20))
        .Add(std::move(orders));
  }
  OpenWindow& OpenPlaces() { return Open(Places()); }
  // The interface object of the control or window of a native window, with a reference that the test drops.
  void* Face(HWND hwnd) { return reinterpret_cast<void*>(Module()->nAppelChampFenetre(hwnd)); }
  // The VM holds a control or a window by the second table of its interface object.
  static IReferenceChamp* Common(void* face) {
    return reinterpret_cast<IReferenceChamp*>(static_cast<void**>(face) + 1);
  }
  // A reference count as the next add and drop show it.
  static int32_t Count(IReferenceChamp* reference) {
    reference->nAjouteReference();
    return reference->nLibere();
  }
};

TEST_F(CommonTableSlots, AControlsTableAnswersForTheControl) {
  OpenWindow& window = OpenPlaces();
  ControlHandle town = window[L"LIB_Town"];
  void* face = Face(town.Hwnd());
  void* windowFace = Face(window.Hwnd());
  ASSERT_NE(face, nullptr);
  ASSERT_NE(windowFace, nullptr);
  IReferenceChamp* reference = Common(face);
  IReferenceChamp* windowReference = Common(windowFace);
  auto* object = static_cast<CObjet*>(town.Object());

  // Identity: the control itself at every place that names it.
  EXPECT_EQ(reference->pclGetElement(), object);
  EXPECT_EQ(reference->pclGetThis(), object);
  EXPECT_EQ(reference->pclGetObjet(), object);
  EXPECT_EQ(reference->nGetTypeChamp(), static_cast<int32_t>(ControlType::kLabel));
  EXPECT_EQ(reference->nGetTypeChamp(), static_cast<IInterfaceChampTete*>(face)->nGetTypeChamp());
  EXPECT_EQ(reference->hGetHwnd(), town.Hwnd());

  // References go to the control's count, whichever table takes them.
  const int32_t count = Count(reference);
  EXPECT_EQ(reference->nAjouteReference(), count + 1);
  EXPECT_EQ(static_cast<IInterfaceChampTete*>(face)->nLibere(), count);

  // The name, read and written.
  EXPECT_STREQ(reference->pszGetNom(), L"LIB_Town");
  reference->SetNom(L"LIB_City");
  EXPECT_STREQ(reference->pszGetNom(), L"LIB_City");
  EXPECT_EQ(windowReference->pclChercheMembre(L"lib_city", 1), object);
  reference->SetNom(L"LIB_Town");

  // The instance identifier: the design's, a new one, then one from its two words.
  EXPECT_EQ(reference->nGetIdUnique(), town.Identifier());
  reference->NouvelIdentifiant();
  EXPECT_NE(reference->nGetIdUnique(), town.Identifier());
  reference->SetIdUnique(static_cast<uint32_t>(town.Identifier()), static_cast<uint32_t>(town.Identifier() >> 32));
  EXPECT_EQ(reference->nGetIdUnique(), town.Identifier());

  // Its window, its container and the parent's table and handle.
  EXPECT_EQ(reference->pclGetFenetre(), windowReference->pclGetElement());
  EXPECT_EQ(reference->pclGetContexteDonnees(), windowReference->pclGetContexteDonnees());
  EXPECT_EQ(reference->hGetHwndParent(), window.Hwnd());
  IReferenceChamp* parent = reference->pclGetReferenceParent();
  EXPECT_EQ(parent, windowReference);
  if (parent) parent->nLibere();
  EXPECT_EQ(reference->pclGetInterfaceConteneur(), nullptr);
  EXPECT_EQ(reference->pclGetInterfaceConteneurBis(), nullptr);
  EXPECT_EQ(reference->pclGetInterfaceConteneurTer(), nullptr);

  // Its own interface object and the complete object's are the face, each with a reference.
  const int32_t before = Count(reference);
  EXPECT_EQ(reference->pclGetInterfacePropre(), face);
  EXPECT_EQ(reference->pclGetInterfaceObjetComplet(), face);
  EXPECT_EQ(Count(reference), before + 2);
  reference->nLibere();
  reference->nLibere();

  // The word kept for the holder, and the defaults.
  EXPECT_EQ(reference->SetMotAttache(0x5A5A), 0x5A5A);
  EXPECT_EQ(reference->nGetMotAttache(), 0x5A5A);
  EXPECT_EQ(reference->nGetNature(), kDefaultNature);
  EXPECT_EQ(reference->nGetTypeValeur(), kDefaultValueType);
  EXPECT_TRUE(reference->bAffichable());
  EXPECT_FALSE(reference->bTestChaineConteneurs(0));
  EXPECT_STREQ(reference->pszGetDescriptionHote(), L"");

  // The kind's word in the user's language.
  EXPECT_EQ(KindLabel(reference), L"Label");

  // A code page reaches the font's character set: Greek is 161.
  reference->SetPageCode(1253);
  EXPECT_EQ(town.Text(Property::kCharacterSet), L"161");

  ExpectZeroSlots(reference, "label");
  Module()->LibereObjet(windowFace);
  Module()->LibereObjet(face);
}

// Slots 89 and 90 are the property by number: a write lands on the property the number names, as the host reads
// it; a number outside the table and a property that refuses the write answer 0 and throw nothing at the caller.
TEST_F(CommonTableSlots, PropertiesByNumberLandOnThePropertyTheNumberNames) {
  OpenWindow& window = OpenPlaces();
  ControlHandle town = window[L"LIB_Town"];
  void* face = Face(town.Hwnd());
  ASSERT_NE(face, nullptr);
  IReferenceChamp* reference = Common(face);

  host::HostValue x(24);
  EXPECT_EQ(reference->nSetPropriete(static_cast<int32_t>(Property::kX), static_cast<CValeur*>(x.Raw())), 1);
  EXPECT_EQ(town.Text(Property::kX), L"24");
  host::HostValue caption(std::wstring(L"City"));
  EXPECT_EQ(reference->nSetPropriete(static_cast<int32_t>(Property::kCaption), static_cast<CValeur*>(caption.Raw())),
            1);
  EXPECT_EQ(town.Text(Property::kCaption), L"City");

  host::HostValue read;
  reference->GetPropriete(static_cast<int32_t>(Property::kCaption), static_cast<CValeur*>(read.Raw()));
  EXPECT_EQ(read.Read().text, L"City");
  read.Clear();
  reference->GetPropriete(static_cast<int32_t>(Property::kWidth), static_cast<CValeur*>(read.Raw()));
  EXPECT_EQ(read.Read().text, town.Text(Property::kWidth));
  read.Clear();

  host::HostValue any(3);
  EXPECT_EQ(reference->nSetPropriete(347, static_cast<CValeur*>(any.Raw())), 0);
  EXPECT_EQ(reference->nSetPropriete(-1, static_cast<CValeur*>(any.Raw())), 0);
  EXPECT_EQ(reference->nSetPropriete(static_cast<int32_t>(Property::kType), static_cast<CValeur*>(any.Raw())), 0);
  EXPECT_EQ(reference->nSetPropriete(static_cast<int32_t>(Property::kX), nullptr), 0);
  EXPECT_EQ(town.Text(Property::kX), L"24");
  Module()->LibereObjet(face);
}

// Slot 45 asks both event lists (or the capabilities for high word 1), slot 84 one list by number; they agree.
TEST_F(CommonTableSlots, EventListsAnswerAlike) {
  OpenWindow& window = OpenPlaces();
  void* face = Face(window[L"LIB_Town"].Hwnd());
  ASSERT_NE(face, nullptr);
  IReferenceChamp* reference = Common(face);
  int found = 0;
  for (int32_t event = 0; event < 1000; ++event) {
    const bool inLists = reference->bEstDansListe(event, 0) || reference->bEstDansListe(event, 1);
    EXPECT_EQ(reference->bSupporte(static_cast<uint32_t>(event)) != OXFALSE, inLists) << event;
    EXPECT_FALSE(reference->bEstDansListe(event, 2)) << event;
    EXPECT_FALSE(reference->bEstDansListe(event, -1)) << event;
    found += inLists ? 1 : 0;
  }
  EXPECT_GT(found, 0);
  Module()->LibereObjet(face);
}

// A window's table: its container's table at its three places, no parent, its own native window; a child found by
// name as an object (slots 13 and 71) and as an interface object with a reference (slot 11).
TEST_F(CommonTableSlots, AWindowsTableFindsItsChildrenAndHandsItsContainer) {
  OpenWindow& window = OpenPlaces();
  void* windowFace = Face(window.Hwnd());
  ASSERT_NE(windowFace, nullptr);
  IReferenceChamp* reference = Common(windowFace);
  ControlHandle town = window[L"LIB_Town"];

  EXPECT_EQ(reference->nGetTypeChamp(), static_cast<int32_t>(ControlType::kWindow));
  EXPECT_EQ(reference->pclGetElement(), window.Self().Object());
  EXPECT_EQ(reference->hGetHwnd(), window.Hwnd());
  EXPECT_STREQ(reference->pszGetNom(), L"SlotPlaces");
  void* container = reference->pclGetInterfaceConteneur();
  EXPECT_NE(container, nullptr);
  EXPECT_EQ(reference->pclGetInterfaceConteneurBis(), container);
  EXPECT_EQ(reference->pclGetInterfaceConteneurTer(), container);
  EXPECT_EQ(reference->pclGetReferenceParent(), nullptr);
  EXPECT_EQ(reference->hGetHwndParent(), nullptr);
  EXPECT_EQ(reference->pclGetInterfaceObjetComplet(), windowFace);
  reference->nLibere();

  EXPECT_EQ(reference->pclChercheMembre(L"LIB_Town", 1), town.Object());
  EXPECT_EQ(reference->pclChercheEnfant(L"lib_town", 1), town.Object());
  EXPECT_EQ(reference->pclChercheEnfant(L"Nobody", 1), nullptr);
  EXPECT_EQ(reference->pclGetInterfaceEnfant(L"Nobody", 1), nullptr);
  void* child = reference->pclGetInterfaceEnfant(L"LIB_Town", 1);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(Common(child)->pclGetElement(), town.Object());
  Common(child)->nLibere();

  ExpectZeroSlots(reference, "window");
  Module()->LibereObjet(windowFace);
}

// A column's table, the element's only one: it answers for the column, its cell control's window and word, the
// table's window as parent, and the column's own nature and display.
TEST_F(CommonTableSlots, AColumnsTableAnswersForTheColumnAndItsCell) {
  OpenWindow& window = OpenPlaces();
  ControlHandle orders = window[L"Orders"];
  void* tableFace = Face(orders.Hwnd());
  void* windowFace = Face(window.Hwnd());
  ASSERT_NE(tableFace, nullptr);
  auto* table = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(tableFace));
  auto* column = static_cast<IReferenceChamp*>(table->pclGetInterfaceColonne(1));
  ASSERT_NE(column, nullptr);

  EXPECT_STREQ(column->pszGetNom(), L"Town");
  EXPECT_EQ(column->pclGetElement(), column->pclGetObjet());
  EXPECT_EQ(column->pclGetThis(), column->pclGetElement());
  EXPECT_EQ(column->pclGetInterfaceObjetComplet(), nullptr);
  EXPECT_EQ(column->pclGetInterfacePropre(), static_cast<void*>(column));
  column->nLibere();
  EXPECT_EQ(column->pclGetFenetre(), Common(windowFace)->pclGetElement());
  // The column's parent is its table's: the window.
  IReferenceChamp* parent = column->pclGetReferenceParent();
  EXPECT_EQ(parent, Common(windowFace));
  if (parent) parent->nLibere();
  EXPECT_EQ(column->hGetHwndParent(), window.Hwnd());
  // The cell control's window and attached word.
  HWND cell = column->hGetHwnd();
  EXPECT_TRUE(cell == nullptr || IsChild(orders.Hwnd(), cell) || IsChild(window.Hwnd(), cell));
  EXPECT_EQ(column->SetMotAttache(41), 41);
  EXPECT_EQ(column->nGetMotAttache(), 41);
  EXPECT_EQ(column->nGetNature(), kDefaultNature);
  EXPECT_TRUE(column->bAffichable());
  EXPECT_STREQ(column->pszGetDescriptionHote(), L"");
  // The second operation that no object offers is a column's 0, not an error.
  EXPECT_EQ(AppelleSlot<intptr_t>(column, 32), 0);
  EXPECT_EQ(KindLabel(column), L"Column");

  ExpectZeroSlots(column, "column");
  column->nLibere();
  table->nLibere();
  Module()->LibereObjet(windowFace);
}

// Slots 48 and 81: a container control answers the name of the control it was copied from, the empty text for an
// original; any other control answers nothing there.
TEST_F(CommonTableSlots, AContainerAnswersItsSourceNameWhereOtherControlsAnswerNothing) {
  for (ControlType type : {ControlType::kContainerBase, ControlType::kLooper, ControlType::kType43,
                           ControlType::kDockableBar, ControlType::kCollapsibleContainer, ControlType::kLabel}) {
    void* face = nullptr;
    ASSERT_EQ(Module()->bCreeChamp(static_cast<int32_t>(type), &face), 0);
    ASSERT_NE(face, nullptr);
    IReferenceChamp* reference = Common(face);
    for (int slot : {48, 81}) {
      const auto* name = AppelleSlot<const wchar_t*>(reference, slot);
      if (type == ControlType::kLabel) {
        EXPECT_EQ(name, nullptr) << slot;
      } else {
        ASSERT_NE(name, nullptr) << static_cast<int32_t>(type) << " slot " << slot;
        EXPECT_STREQ(name, L"") << static_cast<int32_t>(type) << " slot " << slot;
      }
    }
    Module()->LibereObjet(face);
  }
}

// A copy of a container made by the language's copy function answers, at slots 48 and 81, the name of the first
// control of its chain of copies: its source's, and its source's source's for a copy of a copy.
class CopiedContainer : public RunningCodeTest {
 protected:
  static constexpr int32_t kCopy = 197;
  IReferenceChamp* Copy(IReferenceChamp* source, const wchar_t* name, int32_t x) {
    return Keep(functions->Call(kCopy, {host::Argument::Object(source, 0x1039), host::Argument::Text(name, arg::kText),
                                        host::Argument::Integer(x), host::Argument::Integer(10)}));
  }
};

TEST_F(CopiedContainer, AnswersTheNameOfTheFirstControlOfItsChainAtSlot48) {
  Control zone = CollapsibleZone(L"Zone").Caption(L"Details").At(10, 10, 150, 120);
  zone.Own<CollapsibleZonePart>().Animated(false).Add(Button(L"InZone").At(8, 40, 60, 22));
  OpenWindow& window = Open(Window(L"Models").Size(520, 200).Add(std::move(zone)));
  RunIn(window.Hwnd());
  IReferenceChamp* source = ReferenceOf(Face(window[L"Zone"].Hwnd()));
  EXPECT_STREQ(AppelleSlot<const wchar_t*>(source, 48), L"");

  IReferenceChamp* copy = Copy(source, L"ZoneCopy", 180);
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->pszGetNom(), L"ZoneCopy");
  EXPECT_STREQ(AppelleSlot<const wchar_t*>(copy, 48), L"Zone");
  EXPECT_STREQ(AppelleSlot<const wchar_t*>(copy, 81), L"Zone");
  IReferenceChamp* second = Copy(copy, L"ZoneCopy2", 350);
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(AppelleSlot<const wchar_t*>(second, 48), L"Zone");
  EXPECT_STREQ(AppelleSlot<const wchar_t*>(source, 48), L"");
}

// The object-services interface of a control and of a column: references on the object, the object served, its
// interface object with a reference, the kind 29, and 0 at every other place.
TEST_F(CommonTableSlots, TheObjectServicesAnswerAtTheirPlaces) {
  OpenWindow& window = OpenPlaces();
  ControlHandle town = window[L"LIB_Town"];
  void* face = Face(town.Hwnd());
  void* tableFace = Face(window[L"Orders"].Hwnd());
  ASSERT_NE(face, nullptr);
  ASSERT_NE(tableFace, nullptr);
  auto* table = static_cast<IInterfaceChampTable*>(static_cast<IInterfaceChampType*>(tableFace));
  auto* column = static_cast<IReferenceChamp*>(table->pclGetInterfaceColonne(0));
  ASSERT_NE(column, nullptr);

  struct Case {
    const char* what;
    IReferenceChamp* reference;
    void* interfaceObject;
  };
  for (const Case& c : {Case{"control", Common(face), face}, Case{"column", column, column}}) {
    SCOPED_TRACE(c.what);
    auto* services = static_cast<IServicesObjet*>(c.reference->pclGetServices());
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(c.reference->pclGetServices(), static_cast<void*>(services));  // one per object
    const int32_t count = Count(c.reference);
    EXPECT_EQ(services->nAjouteReference(), count + 1);
    EXPECT_EQ(services->nLibere(), count);
    EXPECT_TRUE(services->bDisponible());
    EXPECT_EQ(services->nGetGenre(), kObjectServicesKind);
    EXPECT_EQ(services->pclGetAucun(), nullptr);
    EXPECT_EQ(services->pclGetInterface(), c.interfaceObject);
    EXPECT_EQ(Count(c.reference), count + 1);
    c.reference->nLibere();
    for (int slot = 0; slot < kObjectServicesSlotCount; ++slot) {
      if (slot <= 2 || slot == 6 || slot == 7 || slot == 25) continue;
      EXPECT_EQ(AppelleSlot<intptr_t>(services, slot), 0) << slot;
    }
  }
  // A control's services reach its control interface; an element's answer themselves with a reference.
  auto* controlServices = static_cast<IServicesObjet*>(Common(face)->pclGetServices());
  EXPECT_EQ(controlServices->pclGetObjetServi(), town.Object());
  auto* columnServices = static_cast<IServicesObjet*>(column->pclGetServices());
  const int32_t count = Count(column);
  EXPECT_EQ(columnServices->pclGetObjetServi(), static_cast<void*>(columnServices));
  EXPECT_EQ(Count(column), count + 1);
  column->nLibere();

  column->nLibere();
  table->nLibere();
  Module()->LibereObjet(face);
}

}  // namespace
}  // namespace ox::authoring
