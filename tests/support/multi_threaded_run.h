// A white-box test's run with more than one thread, as the virtual machine reports it once the program starts a
// thread: the library changes the reference counts of its objects with interlocked operations only while its
// multi-thread marker is set. A test whose own threads take or drop references on library objects while another
// thread does (a window's thread serving its messages, most often) holds one for as long as those threads may run;
// without it, a count that two threads change at once can lose a change, and an object dies while still in use or
// is never freed. Tests that go through the loaded library and its host use
// `ox::authoring::HostMarkerMultiThreadedRun`.
#ifndef TESTS_SUPPORT_MULTI_THREADED_RUN_H_
#define TESTS_SUPPORT_MULTI_THREADED_RUN_H_

#include <stdint.h>

#include "bridge/vm/vm_services.h"

namespace ox::test {

// Points the library's marker at a word that says "several threads", and puts back the one it found.
class LibraryMarkerMultiThreadedRun {
 public:
  LibraryMarkerMultiThreadedRun() : before_(pclMarqueurMultiThread) { pclMarqueurMultiThread = &marker_; }
  ~LibraryMarkerMultiThreadedRun() { pclMarqueurMultiThread = before_; }
  LibraryMarkerMultiThreadedRun(const LibraryMarkerMultiThreadedRun&) = delete;
  LibraryMarkerMultiThreadedRun& operator=(const LibraryMarkerMultiThreadedRun&) = delete;

 private:
  volatile int32_t marker_ = 1;
  volatile int32_t* before_;
};

}  // namespace ox::test

#endif  // TESTS_SUPPORT_MULTI_THREADED_RUN_H_
