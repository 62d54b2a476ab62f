// The windows' objects in the stand-in VM: made when the library binds a window, bound to the window's execution
// context, ended and released when the window lets them go. The VM runs no code of its own for a window, so an
// object only keeps what it was told, for tests to read.
#include <windows.h>

#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/vm_window_object.h>

#include "runtime/host_runtime.h"
#include "runtime/window_objects.h"

namespace ox::host {

namespace {

std::atomic<int32_t> gLiveWindowObjects{0};

struct WindowObjectLog {
  std::mutex lock;
  std::vector<WindowObjectRecord> records;
};

WindowObjectLog& TheLog() {
  static WindowObjectLog log;
  return log;
}

class HostWindowObject final : public IObjetFenetreVM {
 public:
  HostWindowObject(const wchar_t* name, int32_t mode) {
    ++gLiveWindowObjects;
    WindowObjectLog& log = TheLog();
    std::lock_guard guard(log.lock);
    index_ = log.records.size();
    WindowObjectRecord record;
    record.window = name ? name : L"";
    record.mode = mode;
    log.records.push_back(std::move(record));
  }
  ~HostWindowObject() {
    --gLiveWindowObjects;
    Update([](WindowObjectRecord& record) { record.released = true; });
  }
  HostWindowObject(const HostWindowObject&) = delete;
  HostWindowObject& operator=(const HostWindowObject&) = delete;

  int32_t OXSTDCALL nLibere() override {
    const int32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }
  OXBOOL OXSTDCALL bLie(void* context, OXMOT) override {
    Update([context](WindowObjectRecord& record) { record.bound = context != nullptr; });
    return 1;
  }
  void OXSTDCALL Termine(int32_t code) override {
    Update([code](WindowObjectRecord& record) { record.endCodes.push_back(code); });
  }
  void OXSTDCALL DebutBoucleModale() override {
    Update([](WindowObjectRecord& record) { ++record.modalRunsStarted; });
  }
  void OXSTDCALL FinBoucleModale() override {
    Update([](WindowObjectRecord& record) { ++record.modalRunsEnded; });
  }
  void OXSTDCALL Inactivite(HWND) override {
    Update([](WindowObjectRecord& record) { ++record.idleNotifications; });
  }
  void OXSTDCALL TacheInactivite(OXMOT value) override {
    Update([value](WindowObjectRecord& record) { record.idleTasks.push_back(value); });
  }
  void OXSTDCALL Affichee() override {
    Update([](WindowObjectRecord& record) { ++record.displayed; });
  }

 private:
  template <typename Change>
  void Update(Change change) {
    WindowObjectLog& log = TheLog();
    std::lock_guard guard(log.lock);
    // The log may have been cleared since: the object then only counts itself.
    if (index_ < log.records.size()) change(log.records[index_]);
  }

  std::atomic<int32_t> references_{1};
  size_t index_ = 0;
};

}  // namespace

IObjetFenetreVM* NewWindowObject(const wchar_t* name, int32_t mode) { return new HostWindowObject(name, mode); }

std::vector<WindowObjectRecord> WindowObjects() {
  WindowObjectLog& log = TheLog();
  std::lock_guard guard(log.lock);
  return log.records;
}

void ClearWindowObjects() {
  WindowObjectLog& log = TheLog();
  std::lock_guard guard(log.lock);
  log.records.clear();
}

int32_t LiveWindowObjects() { return gLiveWindowObjects; }

}  // namespace ox::host
