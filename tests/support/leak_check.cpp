#include "support/leak_check.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "support/pump.h"

namespace ox::test {
namespace {

struct Counter {
  std::string name;
  long (*count)();
};

long GdiObjects() { return static_cast<long>(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)); }
long UserObjects() { return static_cast<long>(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)); }

std::vector<Counter>& Counters() {
  static std::vector<Counter> counters{{"GDI handles", GdiObjects}, {"USER handles", UserObjects}};
  return counters;
}

class LeakCheck : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    before_.clear();
    for (const Counter& counter : Counters()) before_.push_back(counter.count());
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    if (std::string_view(test.test_suite_name()) == "WarmUp") return;
    const std::vector<Counter>& counters = Counters();
    for (size_t i = 0; i < counters.size() && i < before_.size(); ++i) {
      // Windows and objects may go on messages still queued: give them their turn before judging.
      const long before = before_[i];
      long after = counters[i].count();
      if (after > before) {
        PumpUntil([&] { return (after = counters[i].count()) <= before; }, std::chrono::milliseconds(500));
      }
      if (after > before) {
        ADD_FAILURE() << "Leak: " << counters[i].name << " went from " << before << " to " << after
                      << " during this test";
      }
    }
  }

 private:
  std::vector<long> before_;
};

}  // namespace

void RegisterLeakCounter(const char* name, long (*count)()) {
  for (Counter& counter : Counters()) {
    if (counter.name == name) {
      counter.count = count;
      return;
    }
  }
  Counters().push_back({name, count});
}

testing::TestEventListener* NewLeakCheck() { return new LeakCheck; }

}  // namespace ox::test
