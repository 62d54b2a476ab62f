// The registry of message events for kinds of objects: which records a message reaching an object matches, in
// registration order and on the registering thread only, and which records a closing window takes with it.
#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

#include "window_fixture.h"

#include "bridge/context/context_fakes.h"
#include "controls/base/control_hierarchy.h"
#include "windows/window/message_events.h"

namespace {

using ox::MessageEventKind;
using ox::test::WindowTest;

// Base for the registry tests: Ajoute registers a record, Found lists the records that a message
// reaching an object matches. Bloc sets the registry bit on each event number and Found clears it
// again, so the tests can write plain numbers such as 1 or 7.
class MessageEvents : public WindowTest {
 protected:
  void TearDown() override {
    // The array holds plain pointers, so the records are freed one by one before it is emptied.
    // Both happen before the base class's TearDown, while the context is still there to ask.
    for (CEnregistrementEvenement* record : gpclContexteApplication->tabGetEvenements())
      LibereEnregistrementEvenement(record);
    gpclContexteApplication->tabGetEvenements().Libere();
    WindowTest::TearDown();
  }
  BlocProcedure Bloc(uint32_t number) {
    BlocProcedure bloc;
    bloc.pclProcedure = &procedure;
    bloc.nEvenement = number | ox::kRegistryEventBit;
    // The thread that builds the block is the one on which its record will match.
    bloc.nThread = GetCurrentThreadId();
    return bloc;
  }
  static void Ajoute(MessageEventKind kind, CFenetre* window, UINT message, const BlocProcedure& bloc,
                     const wchar_t* group = nullptr) {
    AjouteEvenement(static_cast<int32_t>(kind), window, message, bloc, group);
  }
  // The events that the n-th lookups find, in order.
  static std::vector<uint32_t> Found(CObjet* object, UINT message) {
    std::vector<uint32_t> numbers;
    BlocProcedure bloc;
    // Lookups count matches from 1 and answer false past the last. If records 1 and 3 match, n = 1
    // gives 1, n = 2 gives 3 and n = 3 ends the loop.
    for (int32_t n = 1; pclChercheEvenement(object, message, n, bloc); ++n)
      numbers.push_back(bloc.nEvenement & ~ox::kRegistryEventBit);
    return numbers;
  }

  // A member of the fixture, so it outlives the records that refer to it, which TearDown frees.
  ox::testing::FakeTimerProcedure procedure;
};

TEST_F(MessageEvents, EachKindMatchesItsObjectsAndARecordForEveryMessageMatchesAnyButZero) {
  CFenetre* window = Fenetre(200, 100);
  CFenetre* other = Fenetre(200, 100);
  CChamp* control = Champ(window, 10, 10, 50, 20, 0);
  CChamp* foreign = Champ(other, 10, 10, 50, 20, 0);
  Ajoute(MessageEventKind::kWindowControls, window, WM_LBUTTONDOWN, Bloc(1));
  Ajoute(MessageEventKind::kEveryWindow, window, WM_LBUTTONDOWN, Bloc(2));
  Ajoute(MessageEventKind::kEveryObject, nullptr, 0, Bloc(3));
  Ajoute(MessageEventKind::kWindowControls, window, WM_KEYDOWN, Bloc(4));

  EXPECT_EQ(Found(control, WM_LBUTTONDOWN), (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(Found(window, WM_LBUTTONDOWN), (std::vector<uint32_t>{2, 3})) << "a window is not one of its controls";
  // Record 1 concerns the controls of the first window only, so this control gets just the record
  // for every object.
  EXPECT_EQ(Found(foreign, WM_LBUTTONDOWN), (std::vector<uint32_t>{3}));
  // Record 2 was registered with the first window yet matches this one: its kind covers every
  // window.
  EXPECT_EQ(Found(other, WM_LBUTTONDOWN), (std::vector<uint32_t>{2, 3}));
  // Registration order decides, not how specific a record is: the general record 3 comes before 4.
  EXPECT_EQ(Found(control, WM_KEYDOWN), (std::vector<uint32_t>{3, 4}));
  // Message 0 serves as a wildcard in a record only; looked up as a message it finds nothing, not
  // even record 3.
  EXPECT_TRUE(Found(control, 0).empty());
  // Each record holds a reference of its procedure.
  EXPECT_EQ(procedure.references, 5);
}

TEST_F(MessageEvents, AGroupRecordMatchesTheControlsOfItsGroupWithoutRegardToCase) {
  CFenetre* window = Fenetre(200, 100);
  CChamp* member = Champ(window, 10, 10, 50, 20, 0);
  CChamp* outsider = Champ(window, 10, 40, 50, 20, 0);
  // The control's groups are separated by commas; the record's adresse matches the second name.
  member->Hierarchie().sGroupes.Affecte(L"Saisie,Adresse");
  Ajoute(MessageEventKind::kGroupControls, window, WM_CHAR, Bloc(7), L"adresse");
  EXPECT_EQ(Found(member, WM_CHAR), (std::vector<uint32_t>{7}));
  EXPECT_TRUE(Found(outsider, WM_CHAR).empty());
}

TEST_F(MessageEvents, ARecordMatchesOnlyOnTheThreadThatRegisteredIt) {
  CFenetre* window = Fenetre(200, 100);
  Ajoute(MessageEventKind::kEveryWindow, window, WM_PAINT, Bloc(9));
  // Starts true, so a false afterwards can only come from the lookup on the other thread. The join
  // makes the result ready to read.
  bool foundElsewhere = true;
  std::thread([&] {
    BlocProcedure bloc;
    foundElsewhere = pclChercheEvenement(window, WM_PAINT, 1, bloc);
  }).join();
  EXPECT_FALSE(foundElsewhere);
  EXPECT_EQ(Found(window, WM_PAINT), (std::vector<uint32_t>{9}));
}

TEST_F(MessageEvents, AClosingWindowTakesTheRecordsOfItsControlsAndLeavesThoseOfOtherWindows) {
  CFenetre* closing = Fenetre(200, 100);
  CFenetre* staying = Fenetre(200, 100);
  Ajoute(MessageEventKind::kWindowControls, closing, WM_LBUTTONDOWN, Bloc(1));
  Ajoute(MessageEventKind::kGroupControls, closing, WM_LBUTTONDOWN, Bloc(2), L"G");
  Ajoute(MessageEventKind::kEveryWindow, closing, WM_LBUTTONDOWN, Bloc(3));
  Ajoute(MessageEventKind::kEveryWindow, staying, WM_LBUTTONDOWN, Bloc(4));
  // Each call removes one record and answers whether it found one, so three records need three
  // calls and the fourth answers false. Record 3 goes too, although its kind covers every window,
  // because it was registered with the closing one.
  EXPECT_TRUE(bSupprimeEvenementFenetre(closing));
  EXPECT_TRUE(bSupprimeEvenementFenetre(closing));
  EXPECT_TRUE(bSupprimeEvenementFenetre(closing));
  EXPECT_FALSE(bSupprimeEvenementFenetre(closing));
  ASSERT_EQ(gpclContexteApplication->tabGetEvenements().nNombre(), 1);
  EXPECT_EQ(gpclContexteApplication->tabGetEvenements()[0]->pclFenetre, staying);
  // Four records brought the count to 5 in the first test; with one record left it is 2.
  EXPECT_EQ(procedure.references, 2) << "the removed records released their procedure";

  // Destroying a window's native window removes its records too.
  Ajoute(MessageEventKind::kWindowControls, closing, WM_LBUTTONDOWN, Bloc(5));
  // Record 5 had raised the count to 2; destruction brings it back to the one record of the
  // staying window.
  DestroyWindow(closing->hGetHwnd());
  EXPECT_EQ(gpclContexteApplication->tabGetEvenements().nNombre(), 1);
}

}  // namespace
