// The library loaded for a host program: its module object sets and reads properties with the host's values.
#include <gtest/gtest.h>

#include <string>

#include <ox220obj/button_interface.h>
#include <ox220obj/control_type_interface.h>
#include <ox220obj/label_interface.h>
#include <ox220obj/module_object.h>

#include "authoring.h"
#include "support/leak_check.h"

namespace ox::authoring {
namespace {

// Drives the library through its module object and through the interface tables of the controls
// that it makes. One host, built on the first call and kept until the process ends, serves the
// tests. MadeControl has the module create a control, then gives out either its interface object
// or the element behind it, and releases the control at the end of the scope. Property values
// travel in HostValue objects, whose raw area goes to the module and whose content Read decodes.
Host& SessionHost() {
  static Host host;
  return host;
}

// A control made by the module object, released at the end of the test.
class MadeControl {
 public:
  explicit MadeControl(ControlType type) {
    void* face = nullptr;
    // A non-fatal check, because gtest's ASSERT macros cannot be used in a constructor. A failed
    // creation leaves the face null, so tests check Control() or Face() before they rely on it.
    EXPECT_EQ(SessionHost().Module()->bCreeChamp(static_cast<int32_t>(type), &face), 0);
    face_ = static_cast<IInterfaceChampType*>(face);
  }
  // Locals of a test are destroyed in reverse order, so a control declared first outlives the
  // values declared after it.
  ~MadeControl() {
    if (face_) SessionHost().Module()->LibereObjet(face_);
  }
  // A copy would release the same interface object a second time.
  MadeControl(const MadeControl&) = delete;
  MadeControl& operator=(const MadeControl&) = delete;
  // The module's property calls take this element, while the type's slots are called on the face;
  // the two pointers are not interchangeable.
  CChamp* Control() const { return face_ ? reinterpret_cast<CChamp*>(face_->pclGetElement()) : nullptr; }
  IInterfaceChampType* Face() const { return face_; }
  // The cast goes through void*, so the address stays as it is and nothing checks the type. Table
  // must match the ControlType given to the constructor.
  template <class Table>
  Table* FaceAs() const {
    return static_cast<Table*>(static_cast<void*>(face_));
  }

 private:
  IInterfaceChampType* face_ = nullptr;
};

class Session : public ::testing::Test {
 protected:
  // Runs once before the first test of this suite. In gtest's default order the warm-up label has
  // been made and released by then, so the counters are registered after the caches are filled.
  static void SetUpTestSuite() { host::RegisterLeakCounters(&ox::test::RegisterLeakCounter); }
  // A fatal failure in SetUp makes gtest skip the test body, so no test calls the module of a host
  // that is not ready.
  void SetUp() override { ASSERT_TRUE(SessionHost().Ready()) << SessionHost().Failure(); }
};

// The library's caches that its first control fills (fonts, brushes) stay for the process.
TEST(WarmUp, AFirstLabelFillsTheLibrarysCaches) {
  // This test does not use the Session fixture, so it checks the host itself and runs before the
  // fixture registers the leak counters.
  ASSERT_TRUE(SessionHost().Ready()) << SessionHost().Failure();
  MadeControl label(ControlType::kLabel);
  host::HostValue caption(std::wstring(L"Warm"));
  SessionHost().Module()->SetPropriete(label.Control(), static_cast<int32_t>(Property::kCaption),
                                       static_cast<CValeur*>(caption.Raw()));
}

TEST_F(Session, ALabelTakesATextAndAnIntegerFromHostValuesAndGivesThemBack) {
  MadeControl label(ControlType::kLabel);
  ASSERT_NE(label.Control(), nullptr);
  IModuleOX* module = SessionHost().Module();
  host::HostValue caption(std::wstring(L"Sent to the kitchen"));
  module->SetPropriete(label.Control(), static_cast<int32_t>(Property::kCaption), static_cast<CValeur*>(caption.Raw()));
  // Code 0 means that the value no longer holds the text. A HostValue that was sent is therefore
  // spent, and the reads below use fresh ones.
  EXPECT_EQ(caption.Read().code, 0) << "the module empties the caller's value";
  host::HostValue read;
  module->GetPropriete(label.Control(), static_cast<int32_t>(Property::kCaption), static_cast<CValeur*>(read.Raw()));
  EXPECT_EQ(read.Read().text, L"Sent to the kitchen");

  host::HostValue width(144);
  module->SetPropriete(label.Control(), static_cast<int32_t>(Property::kWidth), static_cast<CValeur*>(width.Raw()));
  host::HostValue readWidth;
  module->GetPropriete(label.Control(), static_cast<int32_t>(Property::kWidth), static_cast<CValeur*>(readWidth.Raw()));
  // The width went in as the integer 144; Read gives it as text, hence the comparison with a
  // string.
  EXPECT_EQ(readWidth.Read().text, L"144");
}

// The type table by place, as a language function calls it: the shared head, then the type's own slots.
TEST_F(Session, TheTypeTablesSharedHeadAndAButtonsOwnSlotsReachTheControl) {
  MadeControl button(ControlType::kButton);
  IInterfaceChampType* face = button.Face();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->nGetTypeChamp(), static_cast<int32_t>(ControlType::kButton));
  EXPECT_EQ(face->pclGetElement(), reinterpret_cast<CObjet*>(button.Control()));
  // The module alone made this control, without a window around it, so it has no native handle.
  // Position and size below must work without one.
  EXPECT_EQ(face->hGetHwnd(), nullptr);

  face->SetPosition(12, 34);
  face->SetTaille(150, 40);
  EXPECT_EQ(face->nGetXDirect(), 12);
  EXPECT_EQ(face->nGetYDirect(), 34);
  EXPECT_EQ(face->nGetLargeurDirecte(), 150);
  EXPECT_EQ(face->nGetHauteurDirecte(), 40);
  face->Redimensionne(90, 30);
  EXPECT_EQ(face->nGetLargeurDirecte(), 90);
  EXPECT_EQ(face->nGetHauteurDirecte(), 30);

  face->SetEtat(4);
  EXPECT_EQ(face->nGetEtatDirect(), 4);
  face->SetEtat(0);
  // The setter also returns the value, so both the result and the later read are pinned.
  EXPECT_EQ(face->SetValeurAssociee(77), 77);
  EXPECT_EQ(face->nGetValeurAssociee(), 77);
  EXPECT_EQ(face->nConstanteA(), 32);
  EXPECT_EQ(face->nConstanteB(), 44);
  EXPECT_EQ(face->nReserveType50(), 0);
  EXPECT_EQ(face->nReserveType117(), 0);

  face->SetTexteA(L"first");
  face->SetTexteD(L"fourth");
  EXPECT_STREQ(face->pszGetTexteA(), L"first");
  // The second text was never set. EXPECT_STREQ tells null from empty, so the slot must return a
  // real empty string.
  EXPECT_STREQ(face->pszGetTexteB(), L"");
  EXPECT_STREQ(face->pszGetTexteD(), L"fourth");
  face->SetPrendFocus(OXTRUE);
  EXPECT_EQ(face->bGetPrendFocus(), OXTRUE);
  // Any non-zero argument counts as true: 7 goes in and OXTRUE comes out, not 7.
  face->SetMemoriseValeur(7);
  EXPECT_EQ(face->bGetMemoriseValeur(), OXTRUE);
  face->SetMemoriseValeur(OXFALSE);
  EXPECT_EQ(face->bGetMemoriseValeur(), OXFALSE);

  // The button's own slots follow the shared ones.
  auto* own = button.FaceAs<IInterfaceChampBouton>();
  // Slots are found by their place, so one slot too many or too few in the shared head would send
  // these calls to the wrong functions.
  own->SetModeVue(3);
  EXPECT_EQ(own->nGetModeVue(), 3);
  own->SetInterrupteur(OXTRUE);
  EXPECT_EQ(own->bGetInterrupteur(), OXTRUE);
  own->SetNomMenu(L"MENU_Print");
  EXPECT_STREQ(own->pszGetNomMenu(), L"MENU_Print");
  EXPECT_EQ(own->bEstBoutonValidation(), OXFALSE);
}

TEST_F(Session, ALabelsOwnSlotsFollowTheSharedHead) {
  MadeControl label(ControlType::kLabel);
  ASSERT_NE(label.Face(), nullptr);
  EXPECT_EQ(label.Face()->nGetTypeChamp(), static_cast<int32_t>(ControlType::kLabel));
  auto* own = label.FaceAs<IInterfaceChampLibelle>();
  EXPECT_EQ(own->bEstTitre(), OXFALSE);
  EXPECT_NE(own->pclGetAuxiliaire(), nullptr);
  // Two calls must give the same pointer: the object is kept, not made anew for each call.
  EXPECT_EQ(own->pclGetAuxiliaire(), own->pclGetAuxiliaire());
}

}  // namespace
}  // namespace ox::authoring
