// A list box on a window of its own whose rows a worker thread renames and deletes: each call waits for the list's
// window, which runs it on its own thread.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/paint_fixture.h"
#include "controls/list/list/list.h"
#include "support/pump.h"

namespace ox::test {
namespace {

class ListThreads : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kListType, &pclObjet), S_OK);
    list = static_cast<CChampListe*>(pclObjet->pclGetChamp());
    list->Hierarchie().pclFenetreMere = window;
    auto& geometrie = list->Geometrie();
    geometrie.nLargeur96 = geometrie.nLargeur = 140;
    geometrie.nHauteur96 = geometrie.nHauteur = 260;
    CChaine reason;
    ASSERT_TRUE(list->bCreeFenetreChamp(window->hGetHwnd(), 1, &reason, nullptr)) << reason.pszOuVide();
    PumpPending();
  }
  void TearDown() override {
    if (list) {
      list->Detruit();
      list->nLibereReference();
    }
    PaintTest::TearDown();
  }
  // Runs the work on another thread while this one serves the list's window, until the work is done.
  void OnWorker(const std::function<void()>& work) {
    std::atomic<bool> done{false};
    std::thread worker([&] {
      work();
      done = true;
    });
    EXPECT_TRUE(PumpUntil([&] { return done.load(); }));
    worker.join();
  }
  std::vector<std::wstring> Texts() {
    std::vector<std::wstring> texts;
    for (int64_t i = 0; i < list->nGetNbLignes(); ++i) texts.push_back(list->pszGetTexteLigne(i));
    return texts;
  }
  CChampListe* list = nullptr;
};

// The system keeps the first bitmaps and regions that a list's window makes for the whole process.
class WarmUp : public ListThreads {};
TEST_F(WarmUp, AListFilledOnItsWindow) {
  for (int i = 0; i < 10; ++i) list->AjouteLigne(L"row");
  PumpPending();
}

// A worker renames a row and deletes every row: each call waits until the list's own thread has made the change.
TEST_F(ListThreads, AWorkersRenamingAndDeletingEveryRowRunOnTheListsThread) {
  for (const wchar_t* row : {L"a", L"b", L"c"}) list->AjouteLigne(row);
  OnWorker([&] { list->ModifieTexteLigne(1, L"bee"); });
  EXPECT_EQ(Texts(), (std::vector<std::wstring>{L"a", L"bee", L"c"}));
  OnWorker([&] { list->SupprimeTout(); });
  EXPECT_EQ(list->nGetNbLignes(), 0);
}

}  // namespace
}  // namespace ox::test
