// The window descriptions that the stand-in VM serves by name, and the event code that it runs.
#include "runtime/descriptions.h"

#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/application_observer.h>
#include <ox220obj/byte_buffer.h>
#include <ox220obj/window_description_request.h>

#include "runtime/host_error.h"
#include "runtime/host_runtime.h"
#include "runtime/table_printing.h"
#include <ox220obj/value.h>

#include "values/datum.h"
#include "values/value_transfer.h"

namespace ox::host {

namespace {

// Names compare as the VM compares them: without regard to case.
struct NoCase {
  bool operator()(const std::wstring& a, const std::wstring& b) const {
    return CompareStringOrdinal(a.c_str(), int(a.size()), b.c_str(), int(b.size()), TRUE) == CSTR_LESS_THAN;
  }
};

struct Description {
  std::vector<uint8_t> bytes;
  int32_t kind;
};

struct Descriptions {
  std::mutex lock;
  std::map<std::wstring, Description, NoCase> byName;
  std::vector<DescriptionRequest> requests;
  // The last refusal: it belongs to the VM and stays valid until the next answer.
  OwnedHostError lastRefusal;
};

// Never destroyed: a refusal held at exit would be given back to a VM heap that may already be gone.
Descriptions& TheDescriptions() {
  static Descriptions& descriptions = *new Descriptions;
  return descriptions;
}

CXError* Refuse(Descriptions& state, DescriptionAnswer code, const std::wstring& message) {
  state.lastRefusal.reset(new HostError(static_cast<uint32_t>(code), message));
  return reinterpret_cast<CXError*>(state.lastRefusal.get());
}

// Fills the buffer with a description found by name and kind; answers the refusal otherwise.
CXError* Serve(Descriptions& state, const wchar_t* name, int32_t kind, ITampon* buffer, bool& found) {
  found = false;
  const std::wstring key = name ? name : L"";
  const auto it = state.byName.find(key);
  const Description* description = it == state.byName.end() ? nullptr : &it->second;
  // A full path that no element answers is a file that the VM reads, as it reads an installed style template.
  Description fromFile;
  if (!description && key.find(L'\\') != std::wstring::npos) {
    if (FILE* file = _wfopen(key.c_str(), L"rb")) {
      uint8_t chunk[4096];
      for (size_t n; (n = fread(chunk, 1, sizeof chunk, file)) > 0;)
        fromFile.bytes.insert(fromFile.bytes.end(), chunk, chunk + n);
      fclose(file);
      fromFile.kind = kind;
      description = &fromFile;
    }
  }
  if (key.empty() || !description)
    return Refuse(state, DescriptionAnswer::kNotFound, L"The window \"" + key + L"\" is not part of the application.");
  if (description->kind != kind)
    return Refuse(state, DescriptionAnswer::kFoundOtherKind,
                  L"\"" + key + L"\" is not a window of the kind that was asked for.");
  if (!buffer) return Refuse(state, DescriptionAnswer::kNotFound, L"The request for \"" + key + L"\" has no buffer.");
  const std::vector<uint8_t>& bytes = description->bytes;
  buffer->Alloue(static_cast<uint32_t>(bytes.size()));
  if (!bytes.empty()) {
    if (!buffer->pDonnees || buffer->nTaille != bytes.size())
      return Refuse(state, DescriptionAnswer::kNotFound, L"No room for the description of \"" + key + L"\".");
    memcpy(buffer->pDonnees, bytes.data(), bytes.size());
  }
  found = true;
  return nullptr;
}

struct EventCode {
  std::mutex lock;
  std::map<std::pair<uint64_t, int32_t>, std::function<void()>> code;
  std::vector<RaisedEvent> raised;
  std::vector<ObserverNotification> notifications;
  std::vector<void*> currentObjects;  // one entry per call that runs, the innermost last
  void* pendingObject = nullptr;
  void* receptacle = nullptr;  // the library's value that receives what the running event's code returns
};

EventCode& TheEventCode() {
  static EventCode events;
  return events;
}

}  // namespace

CXError* AnswerDescriptionRequest(DemandeDescription* request) {
  Descriptions& state = TheDescriptions();
  std::lock_guard guard(state.lock);
  if (!request || request->nTaille < sizeof(DemandeDescription))
    return Refuse(state, DescriptionAnswer::kNotFound, L"The description request is not complete.");
  DescriptionRequest seen;
  seen.name = request->pszNom ? request->pszNom : L"";
  seen.alternateName = request->pszNomAlternatif ? request->pszNomAlternatif : L"";
  seen.kind = request->nGenre;
  seen.flags = request->nDrapeaux;
  seen.parentIdentification = request->nIdentificationParent;
  const wchar_t* name = request->pszNom ? request->pszNom : request->pszNomAlternatif;
  if (request->nGenre == kReportFileRequest) {
    // A report file of the application: the runtime takes any file that exists, and gives its path back.
    const DWORD attributes = name ? GetFileAttributesW(name) : INVALID_FILE_ATTRIBUTES;
    seen.found = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
                 !Answers().refusesReportFiles;
    state.requests.push_back(seen);
    if (!seen.found) return Refuse(state, DescriptionAnswer::kNotFound, L"The report file does not exist.");
    if (request->pTexte) wcsncpy(request->pTexte, name, ox::kDescriptionTextCapacity - 1);
    return nullptr;
  }
  CXError* answer = Serve(state, name, request->nGenre, request->pclTampon, seen.found);
  if (seen.found) {
    // The stand-in VM has no compiled code: the window's first word and its code context are 0.
    if (request->pnPremierMot) *request->pnPremierMot = 0;
    if (request->pnContexteCode) *request->pnContexteCode = 0;
    request->nIdentifiantTrouve = request->nIdentifiantAttendu;
  }
  state.requests.push_back(std::move(seen));
  return answer;
}

CXError* AnswerFallbackLookup(const wchar_t* name, ITampon* buffer, int32_t kind) {
  Descriptions& state = TheDescriptions();
  std::lock_guard guard(state.lock);
  bool found = false;
  return Serve(state, name, kind, buffer, found);
}

void RegisterDescription(const std::wstring& name, const std::vector<uint8_t>& bytes, int32_t kind) {
  Descriptions& state = TheDescriptions();
  std::lock_guard guard(state.lock);
  state.byName[name] = Description{bytes, kind};
}

bool UnregisterDescription(const std::wstring& name) {
  Descriptions& state = TheDescriptions();
  std::lock_guard guard(state.lock);
  return state.byName.erase(name) != 0;
}

void ClearDescriptions() {
  Descriptions& state = TheDescriptions();
  std::lock_guard guard(state.lock);
  state.byName.clear();
  state.lastRefusal.reset();
}

std::vector<DescriptionRequest> DescriptionRequests() {
  Descriptions& state = TheDescriptions();
  std::lock_guard guard(state.lock);
  return state.requests;
}

void ClearDescriptionRequests() {
  Descriptions& state = TheDescriptions();
  std::lock_guard guard(state.lock);
  state.requests.clear();
}

namespace {
std::atomic<bool> gTemplatesOff{false};
}  // namespace

void SwitchTemplatesOff(bool off) { gTemplatesOff = off; }
bool TemplatesSwitchedOff() { return gTemplatesOff; }

// ---- Event code

void BeginEventCall() {
  EventCode& events = TheEventCode();
  std::lock_guard guard(events.lock);
  events.currentObjects.push_back(std::exchange(events.pendingObject, nullptr));
}

void SetCurrentObject(void* interfaceObject) {
  EventCode& events = TheEventCode();
  std::lock_guard guard(events.lock);
  // Made current before a call begins (a window's procedure) or inside it (an event).
  if (events.currentObjects.empty())
    events.pendingObject = interfaceObject;
  else
    events.currentObjects.back() = interfaceObject;
}

int32_t RunEventCode(uint64_t identifier, int32_t event) {
  std::function<void()> code;
  {
    EventCode& events = TheEventCode();
    std::lock_guard guard(events.lock);
    events.raised.push_back(RaisedEvent{identifier, event});
    const auto it = events.code.find({identifier, event});
    // A copy: the code may replace or clear its own registration while it runs.
    if (it != events.code.end()) code = it->second;
  }
  if (code) code();
  return 0;
}

bool RunObjectEventCode(uint64_t identifier, int32_t event) {
  std::function<void()> code;
  {
    EventCode& events = TheEventCode();
    std::lock_guard guard(events.lock);
    const auto it = events.code.find({identifier, event});
    if (it == events.code.end()) return false;
    events.raised.push_back(RaisedEvent{identifier, event});
    code = it->second;
  }
  if (code) code();
  return true;
}

bool HasEventCode(uint64_t identifier, int32_t event) {
  EventCode& events = TheEventCode();
  std::lock_guard guard(events.lock);
  return events.code.count({identifier, event}) != 0;
}

void SetEventReceptacle(void* value) {
  EventCode& events = TheEventCode();
  std::lock_guard guard(events.lock);
  events.receptacle = value;
}

void AnswerEvent(int32_t value) {
  void* receptacle = nullptr;
  {
    EventCode& events = TheEventCode();
    std::lock_guard guard(events.lock);
    receptacle = events.receptacle;
  }
  if (receptacle)
    StoreDatum(receptacle, Datum::Integer(BigInteger::FromInt64(value)), static_cast<uint8_t>(TypeCode::kInt32));
}

void AnswerEventText(const std::wstring& text) {
  void* receptacle = nullptr;
  {
    EventCode& events = TheEventCode();
    std::lock_guard guard(events.lock);
    receptacle = events.receptacle;
  }
  if (receptacle) StoreDatum(receptacle, Datum::Text(text), static_cast<uint8_t>(TypeCode::kHeapTextW));
}

void EndEventCall() {
  EventCode& events = TheEventCode();
  std::lock_guard guard(events.lock);
  if (!events.currentObjects.empty()) events.currentObjects.pop_back();
}

void SetEventCode(uint64_t identifier, int32_t event, std::function<void()> code) {
  EventCode& events = TheEventCode();
  std::lock_guard guard(events.lock);
  if (code)
    events.code[{identifier, event}] = std::move(code);
  else
    events.code.erase({identifier, event});
}

void ClearEventCode(uint64_t identifier) {
  EventCode& events = TheEventCode();
  std::lock_guard guard(events.lock);
  std::erase_if(events.code, [&](const auto& entry) { return entry.first.first == identifier; });
}

void ClearAllEventCode() {
  EventCode& events = TheEventCode();
  std::map<std::pair<uint64_t, int32_t>, std::function<void()>> gone;
  {
    std::lock_guard guard(events.lock);
    gone.swap(events.code);
  }
}

std::vector<RaisedEvent> RaisedEvents() {
  EventCode& events = TheEventCode();
  std::lock_guard guard(events.lock);
  return events.raised;
}

void ClearRaisedEvents() {
  EventCode& events = TheEventCode();
  std::lock_guard guard(events.lock);
  events.raised.clear();
  events.notifications.clear();
}

std::vector<ObserverNotification> ObserverNotifications() {
  EventCode& events = TheEventCode();
  std::lock_guard guard(events.lock);
  return events.notifications;
}

void RecordObserverNotification(const CNotificationObservateur& notification) {
  EventCode& events = TheEventCode();
  std::lock_guard guard(events.lock);
  events.notifications.push_back(ObserverNotification{notification.nCode,
                                                      notification.pszTexte ? notification.pszTexte : L"",
                                                      notification.nIndice, notification.rect, events.raised.size()});
}

void* CurrentEventObject() {
  EventCode& events = TheEventCode();
  std::lock_guard guard(events.lock);
  return events.currentObjects.empty() ? nullptr : events.currentObjects.back();
}

}  // namespace ox::host
