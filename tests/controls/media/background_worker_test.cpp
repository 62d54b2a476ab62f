// The application's background worker: tasks run in submission order on another thread, priority tasks first
// after a reordering, and each completion comes back on the window thread of the task's control.
#include <windows.h>

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/context/posted_calls.h"
#include "controls/media/background_worker/background_worker.h"
#include "core/listeners/listener_list.h"
#include "core/system/sent_requests.h"
#include "support/pump.h"
#include "windows/window/open_windows.h"
#include "windows/window/window_fixture.h"

namespace {

using ox::test::ChampTest;

// What the tasks of one test did, from both threads.
struct Journal {
  void Note(std::string entry) {
    const std::lock_guard<std::mutex> lock(mutex);
    entries.push_back(std::move(entry));
  }
  std::vector<std::string> Copy() {
    const std::lock_guard<std::mutex> lock(mutex);
    return entries;
  }
  std::mutex mutex;
  std::vector<std::string> entries;
};

class Task : public ITacheFond {
 public:
  Task(Journal& journal, std::string name, CChamp* champ, int32_t result = 1, int32_t priority = 0)
      : journal_(journal), name_(std::move(name)), champ_(champ), result_(result), priority_(priority) {}
  virtual ~Task() = default;
  void AjouteReference() override { InterlockedIncrement(&references); }
  void Libere() override { InterlockedDecrement(&references); }
  int32_t nExecute() override {
    if (gate != nullptr) WaitForSingleObject(gate, INFINITE);
    journal_.Note(name_ + (GetCurrentThreadId() == mainThread_ ? " ran here" : " ran"));
    return result_;
  }
  void TermineSucces() override { journal_.Note(name_ + (OnMainThread() ? " succeeded" : " succeeded elsewhere")); }
  void TermineEchec() override { journal_.Note(name_ + (OnMainThread() ? " failed" : " failed elsewhere")); }
  CChamp* pclGetChamp() override { return champ_; }
  int32_t bPrioritaire() override { return priority_; }

  volatile LONG references = 0;
  HANDLE gate = nullptr;

 private:
  bool OnMainThread() const { return GetCurrentThreadId() == mainThread_; }
  Journal& journal_;
  std::string name_;
  CChamp* champ_;
  int32_t result_;
  int32_t priority_;
  DWORD mainThread_ = GetCurrentThreadId();
};

class BackgroundWorkerTest : public ox::test::WindowTest {
 protected:
  void SetUp() override {
    fenetre = Fenetre(200, 100);
    SetFenetreEnCours(fenetre);
    // Completions and posted calls run on the main thread's window.
    threadPrincipal = gpclContexteApplication->SetThreadPrincipal(GetCurrentThreadId());
    champ = AjouteChamp(fenetre, new ChampTest(), 4, 4, 40, 20);
  }
  void TearDown() override {
    SetFenetreEnCours(nullptr);
    gpclContexteApplication->SetThreadPrincipal(threadPrincipal);
    ox::test::WindowTest::TearDown();
  }
  size_t Count() { return journal.Copy().size(); }

  CFenetre* fenetre = nullptr;
  ChampTest* champ = nullptr;
  uint32_t threadPrincipal = 0;
  Journal journal;
};

TEST_F(BackgroundWorkerTest, TasksRunInOrderAndCompleteOnTheWindowThread) {
  Task a(journal, "a", champ, 1), b(journal, "b", champ, 0);
  gpclContexteApplication->PosteTache(&a);
  gpclContexteApplication->PosteTache(&b);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count() == 4; }));
  // The worker runs on while the window thread completes: each list keeps its own order.
  std::vector<std::string> ran, completed;
  for (const std::string& entry : journal.Copy()) (entry.ends_with(" ran") ? ran : completed).push_back(entry);
  EXPECT_EQ(ran, (std::vector<std::string>{"a ran", "b ran"}));
  EXPECT_EQ(completed, (std::vector<std::string>{"a succeeded", "b failed"}));
  // The queue's and the completion's references are all given back.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return a.references == 0 && b.references == 0; }));
}

TEST_F(BackgroundWorkerTest, PriorityTasksRunFirstAfterAReordering) {
  CTravailleurFond* travailleur = new CTravailleurFond();
  HANDLE gate = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  Task blocker(journal, "blocker", nullptr);
  blocker.gate = gate;
  travailleur->Soumet(&blocker);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return travailleur->File().nNombre() == 0; }));
  // The worker is held on the blocker: these wait in the queue.
  std::vector<Task*> tasks;
  for (int i = 0; i < 4; ++i) tasks.push_back(new Task(journal, "t" + std::to_string(i), nullptr, 1, i % 2));
  for (Task* task : tasks) travailleur->Soumet(task);
  travailleur->File().Reordonne();
  SetEvent(gate);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count() == 5; }));
  const std::vector<std::string> ran = journal.Copy();
  // t1 and t3 are flagged: they come first, the one at the higher address first; then t0 and t2 the same way.
  const auto byAddressDown = [&](int x, int y) { return tasks[x] > tasks[y] ? std::pair{x, y} : std::pair{y, x}; };
  const auto [p1, p2] = byAddressDown(1, 3);
  const auto [o1, o2] = byAddressDown(0, 2);
  EXPECT_EQ(ran, (std::vector<std::string>{"blocker ran", "t" + std::to_string(p1) + " ran",
                                           "t" + std::to_string(p2) + " ran", "t" + std::to_string(o1) + " ran",
                                           "t" + std::to_string(o2) + " ran"}));
  // The last task's count comes back just after its run is noted.
  EXPECT_TRUE(ox::test::PumpUntil([&] {
    for (Task* task : tasks)
      if (task->references != 0) return false;
    return true;
  }));
  travailleur->Libere();
  for (Task* task : tasks) {
    EXPECT_EQ(task->references, 0);
    delete task;
  }
  CloseHandle(gate);
}

TEST_F(BackgroundWorkerTest, AWaitingCompletionKeepsItsControlAlive) {
  Task task(journal, "held", champ);
  const int32_t before = champ->nGetReferences();
  gpclContexteApplication->PosteTache(&task);
  // The control's reference is taken here, on the posting thread, and carried with the task: the worker thread
  // never touches the control's count.
  EXPECT_EQ(champ->nGetReferences(), before + 1);
  // Not pumping: the completion waits in the window's queue.
  for (int i = 0; i < 500 && Count() == 0; ++i) Sleep(5);
  ASSERT_EQ(Count(), 1u);
  EXPECT_EQ(champ->nGetReferences(), before + 1);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count() == 2; }));
  EXPECT_EQ(journal.Copy(), (std::vector<std::string>{"held ran", "held succeeded"}));
  EXPECT_EQ(champ->nGetReferences(), before);
  // The completion can run before the worker has let go of the task: the task lives on this stack.
  EXPECT_TRUE(ox::test::PumpUntil([&] { return task.references == 0; }));
}

TEST_F(BackgroundWorkerTest, AControlWithoutANativeWindowGetsNoCompletion) {
  ChampTest sansFenetre;
  const int32_t before = sansFenetre.nGetReferences();
  Task task(journal, "alone", &sansFenetre);
  gpclContexteApplication->PosteTache(&task);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return Count() == 1 && task.references == 0; }));
  // The reference taken when the task was queued comes back on this thread.
  ASSERT_TRUE(ox::test::PumpUntil([&] { return sansFenetre.nGetReferences() == before; }));
  ox::test::PumpFor(std::chrono::milliseconds(50));
  EXPECT_EQ(journal.Copy(), (std::vector<std::string>{"alone ran"}));
}

TEST_F(BackgroundWorkerTest, DestroyingTheWorkerReleasesQueuedTasksUnrun) {
  CTravailleurFond* travailleur = new CTravailleurFond();
  HANDLE gate = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  Task blocker(journal, "blocker", nullptr);
  blocker.gate = gate;
  Task waiting1(journal, "w1", champ), waiting2(journal, "w2", champ);
  const int32_t before = champ->nGetReferences();
  travailleur->Soumet(&blocker);
  ASSERT_TRUE(ox::test::PumpUntil([&] { return travailleur->File().nNombre() == 0; }));
  travailleur->Soumet(&waiting1);
  travailleur->Soumet(&waiting2);
  EXPECT_EQ(waiting1.references, 1);
  // The blocker ends while the worker is being stopped; the loop sees the stop before it takes another task.
  std::thread release([&] {
    Sleep(50);
    SetEvent(gate);
  });
  travailleur->Libere();
  release.join();
  EXPECT_EQ(waiting1.references, 0);
  EXPECT_EQ(waiting2.references, 0);
  EXPECT_EQ(champ->nGetReferences(), before);
  ox::test::PumpFor(std::chrono::milliseconds(50));
  for (const std::string& entry : journal.Copy()) EXPECT_EQ(entry.rfind("w", 0), std::string::npos) << entry;
  CloseHandle(gate);
}

// A control that counts the releases of its count made off the thread that made it.
class CountedOnItsThread : public ChampTest {
 public:
  int32_t OXTHISCALL nLibereReference() override {
    if (GetCurrentThreadId() != thread_) InterlockedIncrement(&releasesElsewhere);
    return ChampTest::nLibereReference();
  }
  volatile LONG releasesElsewhere = 0;

 private:
  DWORD thread_ = GetCurrentThreadId();
};

// When a completion can't be posted (no window of the main thread, no application context), the worker thread
// never drops the control's reference: the queue keeps it until this thread posts again or the worker goes.
TEST_F(BackgroundWorkerTest, ACompletionThatCannotBePostedLeavesTheControlsCountToThisThread) {
  for (const bool withContext : {true, false}) {
    SCOPED_TRACE(withContext ? "no main window" : "no application context");
    auto* counted = AjouteChamp(fenetre, new CountedOnItsThread(), 4, 30, 40, 20);
    const int32_t before = counted->nGetReferences();
    CTravailleurFond* travailleur = new CTravailleurFond();
    HANDLE gate = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    Task task(journal, "unposted", counted);
    task.gate = gate;
    travailleur->Soumet(&task);
    EXPECT_EQ(counted->nGetReferences(), before + 1);
    CContexteApplication* contexte = gpclContexteApplication;
    // No window belongs to the main thread any more, or there is no context at all, when the task ends.
    if (withContext)
      gpclContexteApplication->SetThreadPrincipal(0);
    else
      gpclContexteApplication = nullptr;
    SetEvent(gate);
    // Not pumping: without a context nothing on this thread may run the library's window code.
    for (int i = 0; i < 500 && task.references != 0; ++i) Sleep(5);
    gpclContexteApplication = contexte;
    gpclContexteApplication->SetThreadPrincipal(GetCurrentThreadId());
    ASSERT_EQ(task.references, 0);
    EXPECT_EQ(counted->nGetReferences(), before + 1);
    EXPECT_EQ(counted->releasesElsewhere, 0);
    if (withContext) {
      // The next submission, made here, gives the reference back.
      Task next(journal, "next", nullptr);
      travailleur->Soumet(&next);
      EXPECT_EQ(counted->nGetReferences(), before);
      EXPECT_TRUE(ox::test::PumpUntil([&] { return next.references == 0; }));
    }
    travailleur->Libere();
    EXPECT_EQ(counted->nGetReferences(), before);
    EXPECT_EQ(counted->releasesElsewhere, 0);
    ox::test::PumpFor(std::chrono::milliseconds(50));
    for (const std::string& entry : journal.Copy()) EXPECT_EQ(entry.find("unposted succeeded"), std::string::npos);
    CloseHandle(gate);
  }
}

// The completion waits in the queue of the main thread's window, and that window is destroyed before it takes it,
// which the system would drop with the window. The completion never runs into the dead control; the task and the
// control's reference are given back on this thread: at once when no window of the thread is left, or once the
// window that takes the batch over has dropped it.
TEST_F(BackgroundWorkerTest, ACompletionPostedToAWindowDestroyedBeforeItRunsIsReleased) {
  for (const bool anotherWindowStays : {true, false}) {
    SCOPED_TRACE(anotherWindowStays ? "another window stays" : "no window stays");
    // The fixture's window is the only other one: it goes last.
    CFenetre* doomed = anotherWindowStays ? Fenetre(200, 100) : fenetre;
    SetFenetreEnCours(doomed);
    auto* counted = AjouteChamp(doomed, new CountedOnItsThread(), 4, 30, 40, 20);
    const int32_t before = counted->nGetReferences();
    Task task(journal, "orphan", counted);
    gpclContexteApplication->PosteTache(&task);
    // Not pumping: once the worker has let go of the task, only the posted completion holds it.
    for (int i = 0; i < 500 && !(Count() == 1 && task.references == 1); ++i) Sleep(5);
    ASSERT_EQ(task.references, 1);
    ASSERT_EQ(counted->nGetReferences(), before + 1);
    DestroyWindow(doomed->hGetHwnd());
    if (!anotherWindowStays) {
      EXPECT_EQ(task.references, 0);
      EXPECT_EQ(counted->nGetReferences(), before);
    }
    ox::test::PumpFor(std::chrono::milliseconds(100));
    EXPECT_EQ(task.references, 0);
    EXPECT_EQ(counted->nGetReferences(), before);
    EXPECT_EQ(counted->releasesElsewhere, 0);
    EXPECT_EQ(journal.Copy(), (std::vector<std::string>{"orphan ran"}));
    const std::lock_guard<std::mutex> lock(journal.mutex);
    journal.entries.clear();
  }
}

// A batch that reaches a window after its destruction drained its queue, and before its handle goes (a worker that
// read the main window just before the window left the list posts it then), is not lost with the window: it goes
// to the main window that stays, which serves it and gives its reference back.
// A child that, as it goes, posts a batch to its parent, as a worker would.
struct PosteurEnFin {
  static LRESULT CALLBACK Procedure(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
    if (nMessage == WM_DESTROY) {
      liste->AjouteReference();
      if (!ox::bPosteRequete(parent, ox::kMessageDiffuseEcouteurs, reinterpret_cast<WPARAM>(liste), 0, liste))
        liste->LibereReference();
    }
    return CallWindowProcW(precedente, hWnd, nMessage, wParam, lParam);
  }
  static inline CListeEcouteursApplication* liste = nullptr;
  static inline HWND parent = nullptr;
  static inline WNDPROC precedente = nullptr;
};

TEST_F(BackgroundWorkerTest, ABatchPostedToAWindowWhileItsChildrenGoIsServedElsewhere) {
  CFenetre* doomed = Fenetre(200, 100);
  // The child's destruction comes after the window's own, and before the window's handle is freed.
  PosteurEnFin::liste = new CListeEcouteursApplication();
  PosteurEnFin::parent = doomed->hGetHwnd();
  const HWND child = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, PosteurEnFin::parent, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(child, nullptr);
  PosteurEnFin::precedente = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(child, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PosteurEnFin::Procedure)));
  DestroyWindow(PosteurEnFin::parent);
  CListeEcouteursApplication* liste = PosteurEnFin::liste;
  EXPECT_TRUE(ox::test::PumpUntil([&] { return liste->nReferences() == 1; }))
      << "the batch still waits for a window that went: " << liste->nReferences() << " references";
  liste->LibereReference();
  PosteurEnFin::liste = nullptr;
}

// A posted member call runs once the main thread's window takes the batch, after the code that posted it.
TEST_F(BackgroundWorkerTest, APostedCallRunsLaterOnTheCurrentWindow) {
  struct Target {
    void AjouteReference() { ++references; }
    void Release() { --references; }
    void Add(int32_t value) { total += value; }
    int references = 1;
    int total = 0;
  } target;
  ASSERT_TRUE(PosteAppelMembre(&target, &Target::Add, int32_t{5}));
  EXPECT_EQ(target.total, 0);
  EXPECT_EQ(target.references, 2);  // the posted call holds its target
  ASSERT_TRUE(ox::test::PumpUntil([&] { return target.total == 5; }));
  EXPECT_EQ(target.references, 1);
}

}  // namespace
