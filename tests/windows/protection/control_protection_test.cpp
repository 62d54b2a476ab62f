// Which export protection applies to a control: its own, made when the application protects that control, else its
// window's, else the application's.
#include <gtest/gtest.h>

// The window fixture first: it names the test framework's namespace before the fakes' own `ox::testing` exists.
#include "core/objects/counted_reference.h"
#include "windows/window/window_fixture.h"
// clang-format off
#include "bridge/context/application_context.h"
// clang-format on
#include "core/objects/reference_counted.h"
#include "windows/protection/export_protection.h"

namespace ox::test {
namespace {

class ControlProtection : public WindowTest {
 protected:
  void TearDown() override {
    ox::Reference<CObjetReference>::Adopt(gpclContexteApplication->SetProtectionExport(nullptr)).Reset();
    WindowTest::TearDown();
  }
  static int32_t Mode(CChamp* champ) { return champ->nGetModeProtectionDonnees(); }
  static CProtectionExport* Own(CChamp* champ) {
    return static_cast<CProtectionExport*>(champ->pclCreeProtectionDonnees());
  }
};

TEST_F(ControlProtection, AControlsOwnProtectionComesBeforeItsWindowsAndTheApplications) {
  CFenetre* fenetre = Fenetre(200, 100);
  ChampTest* protege = Champ(fenetre, 10, 10, 50, 20, 0);
  ChampTest* autre = Champ(fenetre, 10, 40, 50, 20, 0);
  EXPECT_EQ(protege->pclGetProtectionDonnees(), nullptr) << "nothing protected until the application asks";
  EXPECT_EQ(Mode(protege), ox::kProtectionAucune);

  ox::pclProtectionApplication()->Configure(ox::kProtectionMotDePasseSeul, L"pass", nullptr, nullptr);
  EXPECT_EQ(Mode(protege), ox::kProtectionMotDePasseSeul) << "the application's";
  Own(fenetre)->Configure(ox::kProtectionAucune, L"", fenetre, nullptr);
  EXPECT_EQ(Mode(autre), ox::kProtectionAucune) << "the window's own lifts the application's";
  Own(protege)->Configure(ox::kProtectionRefus, L"", protege, L"Not this one");
  EXPECT_EQ(Mode(protege), ox::kProtectionRefus) << "the control's own";
  EXPECT_EQ(Mode(autre), ox::kProtectionAucune) << "another control keeps its window's";
  EXPECT_EQ(Own(protege), protege->pclGetProtectionDonnees()) << "made once";
  EXPECT_EQ(ox::pclProtectionApplicable(protege), Own(protege));
  EXPECT_EQ(ox::pclProtectionApplicable(autre), fenetre->pclGetProtectionApplicable());
  // A window's own protection is the one its protection functions set.
  EXPECT_EQ(Own(fenetre), fenetre->pclGetProtectionExport());
}

TEST_F(ControlProtection, AControlsOwnProtectionGoesWithIt) {
  const int32_t vivants = ox::LiveCountedObjects();
  auto* champ = new ChampTest;
  Own(champ)->Configure(ox::kProtectionRefus, L"", nullptr, nullptr);
  EXPECT_EQ(ox::LiveCountedObjects(), vivants + 2) << "the control and its protection";
  champ->nLibereReference();
  EXPECT_EQ(ox::LiveCountedObjects(), vivants);
}

}  // namespace
}  // namespace ox::test
