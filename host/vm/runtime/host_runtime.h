// The host's side of the application context: the VM's runtime interface that the VM hands to the context, the
// module manager with its project object ("VMProjet") and its optional persistence service ("Persistance"),
// the procedure objects that the application's timers run, the window descriptions that the VM serves by name,
// and the code of the events. Event code is a C++ callback.
#ifndef OX220VM_RUNTIME_HOST_RUNTIME_H
#define OX220VM_RUNTIME_HOST_RUNTIME_H

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/abi.h>

#include "host.h"

class IMachineVirtuelle;
class IGestionnaireModules;

namespace ox::host {

// What the runtime interface answers; tests change it before they hand the interface over.
struct RuntimeAnswers {
  int32_t idleHooks = 0;            // operation 108: above 0 turns the modal loops' idle hook on
  std::vector<int32_t> settings;    // operation 130: the settings record (none when empty)
  int32_t runMode = 0;              // operation 238
  uint32_t runtimeOptions = 0;      // operation 12
  bool loadsLibraries = true;       // operation 7 loads a compiled library that begins with "BRW"
  HMODULE projectModule = nullptr;  // module manager slot 11; null answers ox220obj.dll, which allows persistence
  HWND messageOwner = nullptr;      // the window that owns the messages about the code's controls (none by default)
  // Printing: the folder of the application's reports (operation 336; operation 21 with 7 too unless
  // `ownReportsFolder` is set), empty for none;
  // whether the application may not create reports (operation 20); whether it refuses the report files that the
  // library hands it (operation 297 with kind 3); the orientation code that the printing window's
  // "CalculeOrientationIdéale" answers.
  std::wstring reportsFolder;
  bool reportsForbidden = false;
  bool refusesReportFiles = false;  // the runtime takes no file of the reports folder as a report
  int32_t printOrientation = 0;
  // The application context's report flag (operation 338): the reports folder is then text 7, and the print
  // choice offers the texts of the application's own reports; text 7 names `ownReportsFolder` when it is set.
  bool reportFlag = false;
  std::wstring ownReportsFolder;
  // The application's directory (operation 337), before the relative names of the files that the library opens;
  // empty for none. The application context reads it when it is given the runtime.
  std::wstring applicationFolder;
  // Whether the runtime makes separate execution contexts (operation 290, once its service is ready through 289).
  bool separateContexts = true;
  // How long a fetch of a web address takes at least, in milliseconds (runtime/web_addresses.h).
  DWORD webFetchMilliseconds = 0;
  // Operation 291: the run time reports diagnostics.
  bool diagnostics = false;
  // Operation 315: warnings are reported; the runtime then keeps what it is told (ReportedErrors).
  bool warnings = false;
  // The runtime's modules whose features may not be offered (module manager slot 15); none by default.
  std::vector<int32_t> withheldModules;
};

// An error or warning that the library reported to the runtime while `warnings` was on.
struct ReportedError {
  uint32_t identifier = 0;
  std::wstring message;
};
OX_HOST_API std::vector<ReportedError> ReportedErrors();
OX_HOST_API void ClearReportedErrors();
OX_HOST_API RuntimeAnswers& Answers();

// The runtime interface (one per process) and the module manager.
OX_HOST_API IMachineVirtuelle* Runtime();
OX_HOST_API IGestionnaireModules* ModuleManager();

// The settings root that the project object answers (a registry path below HKEY_CURRENT_USER).
OX_HOST_API void SetSettingsRoot(const std::wstring& root);
OX_HOST_API std::wstring SettingsRoot();
// Offers the persistence service, whose values live in the given file and are read from it again at each new
// offer; an empty path withdraws the service.
OX_HOST_API void UsePersistence(const std::wstring& file);
// Gives a setting through the persistence service, as the host's own settings do (written to its file too).
OX_HOST_API void SetPersistedSetting(const std::wstring& key, const std::wstring& name, const std::wstring& value);

// The compiled language libraries that the library asked the VM to load, by resource identifier.
OX_HOST_API std::vector<int32_t> LoadedLibraries();
// The tasks that reached the VM from the main thread's loops (operation 128), in order.
OX_HOST_API std::vector<OXMOT> RunTasks();

// A procedure object for a timer: runs the callback with the user value at each tick. It starts with one
// reference, the caller's, dropped with ReleaseProcedure.
struct TimerProcedure;
OX_HOST_API TimerProcedure* NewTimerProcedure(std::function<void(OXMOT)> onRun, bool runsOffMainThread = false);
OX_HOST_API void ReleaseProcedure(TimerProcedure* procedure);
OX_HOST_API int32_t ProcedureRuns(const TimerProcedure* procedure);
// Timer procedures and project objects that are alive now.
OX_HOST_API int32_t LiveTimerProcedures();
OX_HOST_API int32_t LiveProjectObjects();

// ---- The lock window
// The application's lock window "OmbrixLockApp", which the library has the VM run when a sleeping application is
// asked for: the answer is the user's (true unlocks and wakes the application). Without an answer the host has no
// lock window, and the VM reports that it could not open it. An empty function withdraws the answer.
OX_HOST_API void SetLockWindow(std::function<bool(const std::wstring& project)> answer);
// How many times the lock window ran since the last answer was set.
OX_HOST_API int32_t LockWindowRuns();

// ---- The windows that the VM runs for the library
// The library has the VM open some windows by name (its own boxes, its toasts) through the VM's opening functions
// (family 1: number 1 opens modally, 11 without waiting, 237 as a control's pop-up). The host hands the designation and
// the other pushed values, as texts, to the handler registered for the window's name (case ignored); it answers whether
// the window opened and, for a modal one, the value it returned. An empty function withdraws the handler.
struct VmWindowRun {
  std::wstring designation;  // as pushed: an "alias=" and the opening's option characters included
  std::wstring name;         // the window's name alone
  std::vector<std::wstring> arguments;
  bool modal = false;
  // Opened as a control's pop-up (function 237: a combo box's drop-down window), with the call's mode; it waits for
  // the value that the window returns. A pop-up that does not open fails with the VM's error.
  bool popup = false;
  int32_t mode = 0;
};
struct VmWindowAnswer {
  bool opened = false;
  bool returned = false;  // a modal window returned `value`, or `text` when it is set
  int32_t value = 0;
  std::optional<std::wstring> text;
};
OX_HOST_API void SetVmWindow(const std::wstring& name, std::function<VmWindowAnswer(const VmWindowRun&)> run);
// The other built-in functions that the library has the VM run (opening a URL with its program, family 8 number
// 119...): the host records what it was asked, in order, since the last clear, and carries none of them out but a
// table's exports, whose files it writes from the table's texts (runtime/table_exports.h) and answers whether it did.
struct BuiltinCall {
  int32_t family = 0;
  int32_t number = 0;
  std::vector<std::wstring> arguments;  // the pushed values, as texts
};
OX_HOST_API std::vector<BuiltinCall> RecordedBuiltinCalls();
OX_HOST_API void ClearBuiltinCalls();
// A built-in that answers a text as its result, as the user's choice in the file dialog would (family 8 number
// 186): the call is recorded all the same. No text withdraws the answer.
OX_HOST_API void SetBuiltinAnswer(int32_t family, int32_t number, std::optional<std::wstring> text);
// The procedures of the windows' code that the library runs through a window's object: by window name and
// procedure name (both without regard to case), with the call's arguments as texts; the answer is the procedure's
// result. An empty function withdraws the procedure.
using WindowProcedure = std::function<int32_t(const std::vector<std::wstring>& arguments)>;
OX_HOST_API void SetWindowProcedure(const std::wstring& window, const std::wstring& procedure, WindowProcedure code);
// How many times the procedure ran.
OX_HOST_API int32_t WindowProcedureRuns(const std::wstring& window, const std::wstring& procedure);
// A procedure handed to a language function as a value (type 0x8D): the designation value that names it, and its
// code as above (the arguments as texts, the answer the result, 0 reading as false). An empty function withdraws it;
// a designation without code gives a procedure that runs nothing.
OX_HOST_API void SetDesignatedProcedure(OXMOT designation, WindowProcedure code);

// The procedures that the library runs by name for a control (a button's associated procedure), the name compared
// without regard to case; the code is given the control's interface object. An empty function withdraws it.
using ControlProcedure = std::function<void(void* controlObject)>;
OX_HOST_API void SetControlProcedure(const std::wstring& procedure, ControlProcedure code);
// How many times the procedure ran.
OX_HOST_API int32_t ControlProcedureRuns(const std::wstring& procedure);

// ---- Printing and reports
// The runtime's printing window "OmbrixXEVImpressionTable" is carried by the host: the library's calls of its
// procedures ("CalculeOrientationIdéale", "ImprimeTableXEV_OX", "ImprimeTableXEV_OX_AvecEtat", "ImprimeTable") are
// recorded with their arguments as texts, in order, unless a test set the procedure itself (SetWindowProcedure).
inline constexpr wchar_t kPrintingWindow[] = L"OmbrixXEVImpressionTable";
struct PrintRequest {
  std::wstring procedure;
  std::vector<std::wstring> arguments;
};
OX_HOST_API std::vector<PrintRequest> PrintRequests();
OX_HOST_API void ClearPrintRequests();
// The report manager "ManagerEtatExe": it knows the reports that a test gives it by the control's full name, and
// makes a report for a control by writing a small report file at the path that it is given. Both requests are
// recorded in order, with the control's full name and (for a report made) the file's path.
struct ReportRequest {
  bool make = false;
  std::wstring control;
  std::wstring file;
};
OX_HOST_API std::vector<ReportRequest> ReportRequests();
OX_HOST_API void ClearReportRequests();
// The report that the manager knows for a control; an empty name forgets it.
OX_HOST_API void SetKnownReport(const std::wstring& control, const std::wstring& report);

// ---- Window descriptions
// The compiled descriptions that the library asks for by name (compared without regard to case). Kind 2 is an
// ordinary window, 8 an internal window: a request for the other kind is answered "found, other kind". Kind 0 is
// one of the project's files, which the library asks for with a request of no kind and reads from the buffer.
inline constexpr int32_t kProjectFile = 0;
inline constexpr int32_t kOrdinaryWindow = 2;
inline constexpr int32_t kInternalWindow = 8;
OX_HOST_API void RegisterDescription(const std::wstring& name, const std::vector<uint8_t>& bytes,
                                     int32_t kind = kOrdinaryWindow);
OX_HOST_API bool UnregisterDescription(const std::wstring& name);
OX_HOST_API void ClearDescriptions();
// The requests that the library made, in order, as the VM saw them.
struct DescriptionRequest {
  std::wstring name;
  std::wstring alternateName;
  int32_t kind = 0;
  uint32_t flags = 0;
  // The identification of the parent window's code that the request carried (0: none).
  int32_t parentIdentification = 0;
  bool found = false;
};
OX_HOST_API std::vector<DescriptionRequest> DescriptionRequests();
OX_HOST_API void ClearDescriptionRequests();
// The project's style templates switched off: the descriptions of templates are still served, but the library
// leaves windows as they are when a template is applied to them.
OX_HOST_API void SwitchTemplatesOff(bool off);
OX_HOST_API bool TemplatesSwitchedOff();
// What the VM answers as the requester identification of the requests.
inline constexpr int32_t kRequesterIdentification = 0x4F58;

// ---- Event code
// The code of an event of an object (a control or a window, known by its 64-bit identifier): run when the
// library raises that event. The code may change properties, close its window or delete controls.
OX_HOST_API void SetEventCode(uint64_t identifier, int32_t event, std::function<void()> code);
// Forgets the code of every event of the object.
OX_HOST_API void ClearEventCode(uint64_t identifier);
OX_HOST_API void ClearAllEventCode();
// The events that the library raised, with or without code, in order.
struct RaisedEvent {
  uint64_t identifier;
  int32_t event;
  friend bool operator==(const RaisedEvent&, const RaisedEvent&) = default;
};
OX_HOST_API std::vector<RaisedEvent> RaisedEvents();
// Forgets the raised events and the observer's notifications.
OX_HOST_API void ClearRaisedEvents();
// What the application's observer was told, in order: the notification's code, its text (empty for none), its
// index and rectangle, and how many events had been raised before it.
struct ObserverNotification {
  int32_t code;
  std::wstring text;
  int32_t index;
  RECT rect;
  size_t eventsBefore;
};
OX_HOST_API std::vector<ObserverNotification> ObserverNotifications();
// The value that the running event code returns: the library reads it for the events that can refuse (the
// others ignore it); event code that does not call it returns nothing.
OX_HOST_API void AnswerEvent(int32_t value);
// The same, for event code that returns a text.
OX_HOST_API void AnswerEventText(const std::wstring& text);
// The interface object of the object whose event code runs; null outside event code.
OX_HOST_API void* CurrentEventObject();
// The values, as texts, that the library handed to the running event's code before raising it (the parameters of a
// window's initialisation); empty outside event code or when none were handed. A control's VM object reads
// "object " and the control's full name.
OX_HOST_API std::vector<std::wstring> EventArguments();
// The same for the last event whose code was handed values, kept after the code ran.
OX_HOST_API std::vector<std::wstring> LastEventArguments();
// The VM's objects of the controls, which the runtime hands out by full name: how many references the library
// holds on the object of a full name (0 when the runtime never made it).
OX_HOST_API int32_t ControlObjectReferences(const std::wstring& fullName);

// ---- The windows' objects
// What the VM's object of each window that the library bound was told: the window's name and mode, whether it is
// bound, its end codes, whether it was released. In order of creation, since the last ClearWindowObjects.
struct WindowObjectRecord {
  std::wstring window;
  int32_t mode = 0;
  // The identification of the window's code that the object gives, one per object from 1.
  int32_t identification = 0;
  bool bound = false;
  std::vector<int32_t> endCodes;
  bool released = false;
  // Modal runs started and ended, idle notifications, and the values of the tasks that reached the run.
  int32_t modalRunsStarted = 0;
  int32_t modalRunsEnded = 0;
  int32_t idleNotifications = 0;
  std::vector<OXMOT> idleTasks;
  // How many times the window told it that its opening was displayed.
  int32_t displayed = 0;
};
OX_HOST_API std::vector<WindowObjectRecord> WindowObjects();
OX_HOST_API void ClearWindowObjects();
OX_HOST_API int32_t LiveWindowObjects();
// Whether the code of the window of that name takes the application's common title (as its VM object answers).
OX_HOST_API void SetTakesCommonTitle(const std::wstring& window, bool takes);
// Whether the project's groupware manager (which every window's VM object answers for) leaves the name of a window
// out of the users' rights, and the value it gives for it.
OX_HOST_API void SetNameOutsideRights(const std::wstring& name, bool outside, int32_t value = 0);
// Usage statistics of the windows of a name: off until a test switches them on, with the period of the window's
// statistics timer in seconds. Every window object of the name then hands out one statistics object, which records
// what the library reports to it: the durations of actions without a record (the opening, action 242), of the
// actions on controls (by the control's key and code), and the times of use reported when the window ends.
struct WindowStatisticsRecord {
  std::vector<uint64_t> unrecordedDurations;
  std::vector<std::pair<std::wstring, int32_t>> actions;
  std::vector<uint64_t> timesOfUse;
};
OX_HOST_API void SetKeepsStatistics(const std::wstring& window, bool keeps, int32_t periodSeconds = 30);
// What the statistics of the windows of that name received since they were switched on.
OX_HOST_API WindowStatisticsRecord WindowStatistics(const std::wstring& window);

// ---- The activity module "MainQRV"
// Off until switched on (which also zeroes its counts): then each window created gets the module's object, and
// with it the module's caption button, whose glyph is a square of ActivityGlyphColour. The counts are the glyphs
// drawn and the button's clicks; the objects alive are those that windows still hold.
OX_HOST_API void SetActivityModule(bool on);

// ---- The groupware
// The current user's rights: for a window name, a control name and the display state it gets (2 hidden, 4
// greyed). With `on`, the project says that it uses the groupware and the user object "LbkUtilisateur" answers
// these rights; off, neither.
struct UserRight {
  std::wstring window;
  std::wstring control;
  int32_t state = 0;
};
OX_HOST_API void SetUserRights(bool on, std::vector<UserRight> rights = {});
// How many user objects the library asked for since the rights were set.
OX_HOST_API int32_t UserRightRequests();
OX_HOST_API bool UserRightsOn();
OX_HOST_API int32_t ActivityButtonClicks();
OX_HOST_API int32_t ActivityButtonGlyphs();
OX_HOST_API COLORREF ActivityGlyphColour();
OX_HOST_API int32_t LiveActivityObjects();

// ---- The shell
// The host's stand-in for the shell "DemandesShell": with `on`, the library hands it every request to open a
// document, a folder or a program, which it records in order and does not carry out; off (as at the start), the
// requests go to the shell. Switching it either way clears the record. A text that the library did not give is
// recorded as absent.
struct ShellRequest {
  HWND owner = nullptr;
  std::optional<std::wstring> verb;
  std::optional<std::wstring> file;
  std::optional<std::wstring> parameters;
  std::optional<std::wstring> folder;
  int32_t show = 0;
  std::wstring currentDirectory;  // the process's current directory as the request came
};
OX_HOST_API void RecordShellRequests(bool on);
OX_HOST_API std::vector<ShellRequest> ShellRequests();
OX_HOST_API void ClearShellRequests();

// ---- Sending by e-mail
// The host's stand-in for the e-mail program "ExportVersMail": with `on`, the library finds that e-mail can be
// sent, and what it hands over to send is recorded in order (as text, with the window that owns the sending);
// off (as at the start), the library finds no e-mail service. Switching it either way clears the record.
struct MailExport {
  std::wstring data;
  HWND owner = nullptr;
};
OX_HOST_API void OfferMailExport(bool on);
OX_HOST_API std::vector<MailExport> MailExports();

}  // namespace ox::host

#endif  // OX220VM_RUNTIME_HOST_RUNTIME_H
