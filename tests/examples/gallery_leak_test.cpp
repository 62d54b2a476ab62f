// Every page of the gallery opened and closed many times in one process, with its event code attached, must leave
// the library's heap, every heap of the process, the host's counts of what the library holds of it, and the
// process's GDI and USER handles where one warm-up round left them.
//
// The library's heap is the private heap that its start-up makes, found as the heap that appeared while the
// library loaded; its controls, buffers and value texts live there, so its live blocks count the library's
// controls. Its other objects (elements, styles, images) live in the process's heaps, which are counted whole:
// the host's own records of what the library asked are cleared after each page.
//
// The number of rounds is the program's argument --rounds=N (the suite's default is kSuiteRounds; `./dev soak`
// runs 200). Every count is read around each page, so that a count that grows names the page that grew it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

HeapUse UseOf(const std::vector<HANDLE>& heaps) {
  HeapUse use;
  for (HANDLE heap : heaps) {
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

HeapUse ProcessHeapUse() {
  const std::set<HANDLE> heaps = ProcessHeaps();
  return UseOf({heaps.begin(), heaps.end()});
}

long LibraryHeapBlocks() { return UseOf(LibraryHeaps()).blocks; }
long LibraryHeapBytes() { return UseOf(LibraryHeaps()).bytes; }
long ProcessHeapBlocks() { return ProcessHeapUse().blocks; }
long ProcessHeapBytes() { return ProcessHeapUse().bytes; }

// The counts, read into a vector made beforehand: reading allocates the same each time, so that the process's
// heap counts see only what the pages leave.
void Read(std::vector<long>& values) {
  const std::vector<ox::test::LeakCount> counts = ox::test::ReadLeakCounters();
  for (size_t i = 0; i < counts.size() && i < values.size(); ++i) values[i] = counts[i].value;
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
    ASSERT_FALSE(LibraryHeaps().empty()) << "the library made no heap of its own while it loaded";
    host::RegisterLeakCounters(&ox::test::RegisterLeakCounter);
    ox::test::RegisterLeakCounter("library heap blocks", LibraryHeapBlocks);
    ox::test::RegisterLeakCounter("library heap bytes", LibraryHeapBytes);
    ox::test::RegisterLeakCounter("process heap blocks", ProcessHeapBlocks);
    ox::test::RegisterLeakCounter("process heap bytes", ProcessHeapBytes);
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
    ox::test::PumpFor(std::chrono::milliseconds(5));
    window->Close();
    EXPECT_TRUE(ox::test::PumpUntil([&] { return !window->IsOpen(); })) << "page " << page.name << " stayed open";
    host::ClearAllEventCode();
    host::ClearRaisedEvents();
    host::ClearRecordedCalls();
    host::ClearDescriptionRequests();
    host::ClearWindowObjects();
    // What the closing left queued (destruction, timers that end) runs before the next count.
    ox::test::PumpFor(std::chrono::milliseconds(5));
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
  const int rounds = Rounds();
  std::vector<std::string> names;
  for (const ox::test::LeakCount& count : ox::test::ReadLeakCounters()) names.push_back(count.name);
  const size_t counters = names.size();
  std::vector<long> warm(counters), before(counters), after(counters), end(counters);
  std::vector<std::vector<long>> growthByPage(pages.size(), std::vector<long>(counters));
  Read(warm);

  for (int round = 0; round < rounds; ++round) {
    for (size_t page = 0; page < pages.size(); ++page) {
      Read(before);
      OpenAndClose(pages[page]);
      Read(after);
      for (size_t i = 0; i < counters; ++i) growthByPage[page][i] += after[i] - before[i];
    }
  }
  // A count that a page left higher may still go down on a message in flight: give it its turn.
  ox::test::PumpUntil(
      [&] {
        Read(end);
        for (size_t i = 0; i < counters; ++i)
          if (end[i] > warm[i]) return false;
        return true;
      },
      std::chrono::milliseconds(500));
  Read(end);  // with nothing of the wait alive

  printf("%d rounds of %zu pages; each count after the warm-up round and at the end:\n", rounds, pages.size());
  for (size_t i = 0; i < counters; ++i) printf("  %s: %ld, %ld\n", names[i].c_str(), warm[i], end[i]);
  // Level means level: every count ends where the warm-up left it. A leak of one block a page is hundreds of
  // blocks after a few rounds, so no tolerance is needed to keep the system's own noise out.
  for (size_t i = 0; i < counters; ++i) {
    if (end[i] == warm[i]) continue;
    std::string pagesThatGrew;
    for (size_t page = 0; page < pages.size(); ++page)
      if (growthByPage[page][i] != 0)
        pagesThatGrew += std::string(" ") + pages[page].name + " (" + std::to_string(growthByPage[page][i]) + ")";
    ADD_FAILURE() << names[i] << " went from " << warm[i] << " to " << end[i] << " over " << rounds
                  << " rounds; by page:" << pagesThatGrew;
  }
}

}  // namespace
}  // namespace ox::authoring
