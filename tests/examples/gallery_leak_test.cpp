// Every page of the gallery opened and closed many times in one process, with its event code attached, must leave
// the library's heap, the host's counts of what the library holds of it, and the process's GDI and USER handles
// where one warm-up round left them.
//
// The library's heap is the private heap that its start-up makes, found as the heap that appeared while the
// library loaded; its controls, buffers and value texts live there, so its live blocks count the library's
// objects as a caller sees them.
//
// The number of rounds is the program's argument --rounds=N (the suite's default is kSuiteRounds; `./dev soak`
// runs 200). Every count is read around each page, so that a count that grows names the page that grew it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "authored_window_fixture.h"
#include "authoring.h"
#include "pages.h"
#include "runtime/host_runtime.h"
#include "support/leak_check.h"
#include "support/pump.h"

namespace ox::authoring {
namespace {

constexpr int kSuiteRounds = 10;

int Rounds() {
  constexpr std::string_view kOption = "--rounds=";
  for (const std::string& argument : ::testing::internal::GetArgvs()) {
    if (argument.starts_with(kOption)) return std::max(1, std::atoi(argument.c_str() + kOption.size()));
  }
  return kSuiteRounds;
}

std::set<HANDLE> ProcessHeaps() {
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 16);
  heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
  return {heaps.begin(), heaps.end()};
}

// The heaps that the library's start-up made: its private heap, where its controls, buffers and texts live.
std::vector<HANDLE>& LibraryHeaps() {
  static std::vector<HANDLE> heaps;
  return heaps;
}

struct HeapUse {
  long blocks = 0;
  long bytes = 0;
};

HeapUse LibraryHeapUse() {
  HeapUse use;
  for (HANDLE heap : LibraryHeaps()) {
    if (!HeapLock(heap)) continue;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry)) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
        ++use.blocks;
        use.bytes += static_cast<long>(entry.cbData);
      }
    }
    HeapUnlock(heap);
  }
  return use;
}

long LibraryHeapBlocks() { return LibraryHeapUse().blocks; }
long LibraryHeapBytes() { return LibraryHeapUse().bytes; }

std::map<std::string, long> Counts() {
  std::map<std::string, long> counts;
  for (const ox::test::LeakCount& count : ox::test::ReadLeakCounters()) counts[count.name] = count.value;
  return counts;
}

std::string Describe(const std::map<std::string, long>& counts) {
  std::string text;
  for (const auto& [name, value] : counts) text += "  " + name + ": " + std::to_string(value) + "\n";
  return text;
}

class GalleryLeakTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static bool started = false;
    if (std::exchange(started, true)) return;
    const std::set<HANDLE> before = ProcessHeaps();
    ASSERT_TRUE(TheHost().Ready()) << TheHost().Failure();
    for (HANDLE heap : ProcessHeaps())
      if (!before.contains(heap)) LibraryHeaps().push_back(heap);
    host::RegisterLeakCounters(&ox::test::RegisterLeakCounter);
    ox::test::RegisterLeakCounter("library heap blocks", LibraryHeapBlocks);
    ox::test::RegisterLeakCounter("library heap bytes", LibraryHeapBytes);
  }

  // Opens the page, attaches its event code, lets it paint, and closes it again.
  static void OpenAndClose(const gallery::Page& page) {
    gallery::PageContent content;
    page.build(content);
    std::unique_ptr<OpenWindow> window;
    try {
      window = std::make_unique<OpenWindow>(TheHost().Open(content.design));
    } catch (const std::exception& failure) {
      ADD_FAILURE() << "page " << page.name << " did not open: " << failure.what();
      return;
    }
    if (content.events) content.events(*window);
    const HWND native = window->Hwnd();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return IsWindowVisible(native) != 0; })) << page.name;
    UpdateWindow(native);
    ox::test::PumpUntil([] { return false; }, std::chrono::milliseconds(5));
    window->Close();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return !window->IsOpen(); })) << "page " << page.name << " stayed open";
    host::ClearAllEventCode();
    host::ClearRaisedEvents();
    // What the closing left queued (destruction, timers that end) runs before the next count.
    ox::test::PumpUntil([] { return false; }, std::chrono::milliseconds(5));
  }
};

// The warm-up round fills what the library and the system make once and keep: registered classes, fonts,
// images, the system's own caches of a first window of each kind. The leak check passes over its suite.
using WarmUp = GalleryLeakTest;
TEST_F(WarmUp, EveryPageOpensOnce) {
  ASSERT_FALSE(gallery::Pages().empty());
  for (const gallery::Page& page : gallery::Pages()) OpenAndClose(page);
}

TEST_F(GalleryLeakTest, EveryPageOpenedAndClosedAgainLeavesEveryCountLevel) {
  const std::vector<gallery::Page>& pages = gallery::Pages();
  const std::map<std::string, long> warm = Counts();

  const int rounds = Rounds();
  std::map<std::string, std::map<std::string, long>> growthByPage;  // page -> count -> sum of its growth
  for (int round = 0; round < rounds; ++round) {
    for (const gallery::Page& page : pages) {
      const std::map<std::string, long> before = Counts();
      OpenAndClose(page);
      for (const auto& [name, value] : Counts()) growthByPage[page.name][name] += value - before.at(name);
    }
  }
  // A count that a page left higher may still go down on a message in flight: give it its turn.
  std::map<std::string, long> end = Counts();
  ox::test::PumpUntil(
      [&] {
        end = Counts();
        for (const auto& [name, value] : end)
          if (value > warm.at(name)) return false;
        return true;
      },
      std::chrono::milliseconds(500));

  printf("%d rounds of %zu pages\nafter the warm-up round:\n%sat the end:\n%s", rounds, pages.size(),
         Describe(warm).c_str(), Describe(end).c_str());
  // Level means level: every count ends where the warm-up left it. A leak of one block a round is 200 blocks
  // after the full run, and even a few rounds show it, so no tolerance hides it.
  for (const auto& [name, value] : end) {
    if (value == warm.at(name)) continue;
    std::string pagesThatGrew;
    for (const auto& [page, growth] : growthByPage)
      if (growth.at(name) != 0) pagesThatGrew += " " + page + " (" + std::to_string(growth.at(name)) + ")";
    ADD_FAILURE() << name << " went from " << warm.at(name) << " to " << value << " over " << rounds
                  << " rounds; by page:" << pagesThatGrew;
  }
}

}  // namespace
}  // namespace ox::authoring
