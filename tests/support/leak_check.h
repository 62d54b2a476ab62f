// Fails a test that leaves more GDI or USER handles, library objects or host VM blocks alive than it found.
//
// After every test the counts must be back to what they were before it. The test main warms up the system's
// own caches first; a test whose suite is named "WarmUp" is not checked, for lazy caches that only a
// particular test fills.
#pragma once

#include <string>
#include <vector>

namespace testing {
class TestEventListener;
}

namespace ox::test {

// Adds a count to check, e.g. the library's live objects or the host allocator's live blocks. The function
// must be callable until the program ends. Registering a name again replaces its function.
void RegisterLeakCounter(const char* name, long (*count)());

// Every registered count as it stands now, in the order of registration (GDI and USER handles first).
struct LeakCount {
  std::string name;
  long value;
};
std::vector<LeakCount> ReadLeakCounters();

// The entries of the GDI handle table in use now (empty where it cannot be read), and the kinds of the GDI objects
// made since such a reading with the new bitmaps' sizes, e.g. " (new: 2 fonts, 1 bitmap; bitmaps 16x16x32)", or ""
// when there are none or the table cannot be read.
std::vector<bool> GdiEntriesInUse();
std::string DescribeNewGdiObjects(const std::vector<bool>& before);

// The listener that the test main installs.
testing::TestEventListener* NewLeakCheck();

}  // namespace ox::test
