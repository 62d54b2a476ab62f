/*
 * Drives CThreadTravail with three small routines and checks what nDemarre and Arrete report for
 * each way a routine can end: on request, at once or by an exception. The routines declare their
 * own progress through ModifieEtat, and the code nDemarre returns depends on it. The last test
 * covers the semaphore helpers and the progressive wait, which it calls on the test's own thread.
 */
#include "core/threads/worker_thread.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "core/system/owned_handle.h"

namespace {

std::atomic<int> gTours{0};

// A task loop as owners write it: runs until asked to stop, waking on the task semaphore.
void Boucle(CThreadTravail& thread) {
  thread.ModifieEtat(CThreadTravail::kEnCours, CThreadTravail::kDemarrage);
  while (!thread.bArretDemande()) {
    // The result is ignored and the wait lasts 5 ms at most, so turns are counted with no task
    // posted and a stop request is soon noticed.
    WaitForSingleObject(thread.hSemaphoreTache.get(), 5);
    ++gTours;
  }
  thread.ModifieEtat(CThreadTravail::kArret, CThreadTravail::kEnCours);
}

void FinImmediate(CThreadTravail& thread) { thread.ModifieEtat(CThreadTravail::kArret, CThreadTravail::kDemarrage); }

void Lance(CThreadTravail& thread) {
  thread.ModifieEtat(CThreadTravail::kEnCours, CThreadTravail::kDemarrage);
  // Leaves without reporting kArret, so the end has to be recorded outside the routine.
  throw std::runtime_error("task failed");
}

TEST(WorkerThread, StartsOnceStopsAndStartsAgain) {
  CThreadTravail thread(&Boucle);
  EXPECT_TRUE(thread.bArretDemande());
  ASSERT_EQ(thread.nDemarre(42), ox::kThreadRunning);
  EXPECT_EQ(thread.nParametre, 42);
  EXPECT_TRUE(thread.bEnCours());
  EXPECT_EQ(thread.nDemarre(7), ox::kThreadRunning);  // already running: nothing new
  EXPECT_EQ(thread.nParametre, 42);
  thread.Arrete();
  EXPECT_FALSE(thread.bEnCours());
  EXPECT_TRUE(thread.bArretDemande());
  const int tours = gTours.load();
  EXPECT_GT(tours, 0);
  ASSERT_EQ(thread.nDemarre(1), ox::kThreadRunning);
  thread.Arrete();
}

TEST(WorkerThread, ARoutineThatEndsAtOnceOrThrowsIsSeenAsEnded) {
  CThreadTravail rapide(&FinImmediate);
  EXPECT_EQ(rapide.nDemarre(0), ox::kThreadEndedBeforeRunning);
  CThreadTravail lance(&Lance);
  const int32_t resultat = lance.nDemarre(0);
  // Either code is right: the throw races with nDemarre's look at the state.
  EXPECT_TRUE(resultat == ox::kThreadRunning || resultat == ox::kThreadEndedBeforeRunning);
  lance.Arrete();  // no time-out: returns because the failed routine counts as ended
  EXPECT_FALSE(lance.bEnCours());
}

TEST(Semaphores, ReleaseCodesAndBackOff) {
  ox::KernelHandle semaphore;
  ASSERT_EQ(nCreeSemaphore(semaphore.put(), 1), 0u);
  EXPECT_EQ(nLibereSemaphore(semaphore.get()), ox::kSemaphoreReleased);
  EXPECT_EQ(nLibereSemaphore(semaphore.get()), ox::kSemaphoreAtMaximum);
  semaphore.reset();
  stAttenteProgressive attente;
  // The delay stays at 1 through 101 calls; the 102nd raises it to 2.
  for (int i = 0; i < 101; ++i) AttenteProgressive(attente);
  EXPECT_EQ(attente.nDelai, 1u);
  AttenteProgressive(attente);
  EXPECT_EQ(attente.nDelai, 2u);
  attente.nDelai = 99;
  AttenteProgressive(attente);
  EXPECT_EQ(attente.nDelai, 100u);
  const uint32_t appels = attente.nAppels;
  attente.nDelai = 100;
  attente.nMaximum = 100;
  attente.nPas = 0;
  AttenteProgressive(attente);
  EXPECT_EQ(attente.nAppels, appels);  // at the maximum the count stops
}

}  // namespace
