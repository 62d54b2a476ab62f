// A control's event hook that records the events it sees, in order, for in-process tests of controls.
#ifndef TESTS_CONTROLS_BASE_EVENT_RECORDER_H_
#define TESTS_CONTROLS_BASE_EVENT_RECORDER_H_

#include <stdint.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "controls/base/event_raising.h"

namespace ox::test {

class EventRecorder : public ox::EventHook {
 public:
  void AvantEvenement(int32_t nEvenement) override {
    events.push_back(nEvenement);
    if (onEvent) onEvent(nEvenement);
  }
  int Count(int32_t event) const { return int(std::count(events.begin(), events.end(), event)); }

  std::vector<int32_t> events;
  // Runs as each event is seen, before the control's code: a test reads the control's state at that moment.
  std::function<void(int32_t)> onEvent;
};

}  // namespace ox::test

#endif  // TESTS_CONTROLS_BASE_EVENT_RECORDER_H_
