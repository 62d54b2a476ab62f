// The authoring layer: a window and its controls written in a few readable lines, assembled into the description
// bytes that a compiler writes, served by name by the stand-in VM and opened through the library's exports.
//
//   ox::authoring::Host host;
//   auto window = host.Open(Window(L"Order").Size(320, 120)
//                               .Add(Label(L"Status").At(16, 16, 200, 24))
//                               .Add(Button(L"Send").Caption(L"&Send").At(16, 56, 96, 28)));
//   window[L"Send"].On(Event::Click, [&] { window[L"Status"].Set(Property::Caption, L"Sent"); });
#ifndef OX220_HOST_AUTHORING_AUTHORING_H
#define OX220_HOST_AUTHORING_AUTHORING_H

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "control_records.h"
#include "host.h"
#include "style_records.h"
#include "window_records.h"

class IModuleOX;

namespace ox::authoring {

// Events that event code is given for, by their number (<ox220obj/event_numbers.inc>).
enum class Event : int32_t {
#define OX_EVENT(name, number) k##name = (number),
#include <ox220obj/event_numbers.inc>
};

// Properties that the host reads and writes, by their number (<ox220obj/property_numbers.inc>).
enum class Property : int32_t {
#define OX_PROPERTY(name, number) k##name = (number),
#include <ox220obj/property_numbers.inc>
};

// Kinds of buttons.
enum class ButtonKind : int32_t { kNormal = 0, kValidation = 1, kInterruption = 2, kCancel = 3, kHelp = 4 };

// What a control type other than the button and the label brings to the designer: its style element, its own
// part and the setters that only it has. Each family of controls writes one beside its records, in a file of its
// own, with a maker such as `Label()` that builds a `Control` around it; its setters are reached through
// `Control::Own<Part>()`.
class ControlPart {
 public:
  virtual ~ControlPart() = default;
  virtual std::unique_ptr<ControlPart> Clone() const = 0;
  // The style element inside the common part, then the own part that follows the common part.
  virtual void WriteElement(RecordWriter& element) const = 0;
  virtual void WriteOwn(RecordWriter& out) const = 0;
  // The text styles that Font, TextColour and Align change.
  virtual std::vector<TextStyleRecord*> TextStyles() { return {}; }
  virtual void SetCaption(const std::wstring& /*text*/) {}
  virtual void SetBackground(uint32_t /*colour*/) {}
};

// A control being designed. Made by Label(), Button() or a family's own maker; every setter answers the control,
// for chaining.
class Control {
 public:
  Control(ControlType type, std::wstring name);
  // A control whose records come from a family's own part.
  Control(ControlType type, std::wstring name, std::unique_ptr<ControlPart> part);
  Control(const Control& other);
  Control& operator=(const Control& other);
  Control(Control&&) noexcept = default;
  Control& operator=(Control&&) noexcept = default;
  ~Control() = default;

  // Position and size at 96 DPI, in the window's client area.
  Control& At(int32_t x, int32_t y, int32_t width, int32_t height);
  // Moves the control by (dx, dy) at 96 DPI.
  Control& MoveBy(int32_t dx, int32_t dy);
  Control& Caption(std::wstring text);
  Control& Tooltip(std::wstring text);
  Control& Font(std::wstring face, int32_t points, bool bold = false);
  Control& TextColour(uint32_t colour);
  Control& Background(uint32_t colour);
  Control& Align(authoring::Align horizontal, authoring::Align vertical = authoring::Align::kStart);
  // The caption is rich text (RTF), drawn by the library's rich-text renderer.
  Control& RichText();
  // The caption wraps onto several lines.
  Control& Multiline();
  // Labels: the caption scrolls in a direction (1 left, 2 right, 4 down, 8 up) by a step in pixels each period, or
  // blinks in a colour each period; the effect runs from the opening unless `running` is false.
  Control& Scrolling(int32_t direction, int32_t step, int32_t period, bool running = true);
  Control& Blinking(uint32_t colour, int32_t period, bool running = true);
  // Labels: room between the frame and the text, on the left and right and at the top and bottom, at 96 DPI.
  Control& Padding(int32_t horizontal, int32_t vertical);
  // Anchoring: the control follows the parent's width or height change; a move follows a share of it in
  // thousandths, the whole of it by default.
  Control& AnchorRight();
  Control& AnchorBottom(int32_t rate = kWholeRate);
  Control& StretchWidth();
  Control& StretchHeight();
  Control& Hidden();
  // The window's control groups that the control belongs to, separated by commas.
  Control& Groups(std::wstring names);
  // The data item that the control shows: "FILE.ITEM", "FILE.ITEM[index]", then linked files after tabs.
  Control& DataLink(std::wstring link);
  // The value that the description gives the control, to which a reset of its value comes back.
  Control& InitialValue(std::wstring value);
  // Buttons.
  Control& Kind(ButtonKind kind);
  Control& Toggle();
  Control& SplitArrow(std::wstring menuName);

  ControlType Type() const { return type_; }
  const std::wstring& Name() const { return common_.base.name; }
  uint64_t Identifier() const { return common_.base.identifier; }
  CommonPart& Common() { return common_; }
  ButtonPart& ButtonOwnPart() { return button_; }
  ButtonElementRecord& ButtonStyle() { return buttonStyle_; }
  LabelElementRecord& LabelStyle() { return labelStyle_; }
  // The family's own part; the control must have been made by that family's maker.
  template <class Part>
  Part& Own() {
    auto* part = dynamic_cast<Part*>(part_.get());
    if (part == nullptr) throw std::logic_error("the control has no such part");
    return *part;
  }
  // Appends the control's record (without its size word).
  void Write(RecordWriter& out) const;
  // Writes these bytes, type word first, in place of the record that the designer would write: a record of an
  // older version, or a damaged one. The name and identifier stay those by which handles find the control.
  Control& RecordBytes(std::vector<uint8_t> record);

 private:
  // The text styles that the control draws its caption with.
  std::vector<TextStyleRecord*> TextStyles();

  ControlType type_;
  CommonPart common_;
  ButtonPart button_;
  ButtonElementRecord buttonStyle_;
  LabelElementRecord labelStyle_;
  LabelPart label_;
  std::unique_ptr<ControlPart> part_;
  std::vector<uint8_t> recordBytes_;
  bool ownRecord_ = false;
};

Control Label(std::wstring name);
Control Button(std::wstring name);

// An entry of a designed menu: a command, a separator, or a sub-menu with its own items.
struct MenuItem {
  std::wstring name;
  std::wstring text;
  uint16_t command = 0;
  std::vector<MenuItem> items;  // a sub-menu when not empty
  bool separator = false;
  bool checked = false;
  int32_t state = 0;  // 0 active, 1 inactive, 4 greyed
  bool hidden = false;
  std::wstring image;    // the picture file drawn beside the text
  int32_t shortcut = 0;  // the key code of the shortcut, with its modifier bits
};
MenuItem Option(std::wstring name, std::wstring text, uint16_t command);
MenuItem SubMenu(std::wstring name, std::wstring text, std::vector<MenuItem> items);
MenuItem Separator();

// A window being designed.
class Window {
 public:
  explicit Window(std::wstring name);

  // The client size at 96 DPI.
  Window& Size(int32_t width, int32_t height);
  Window& Title(std::wstring title);
  Window& Background(uint32_t colour);
  // The window's own setting of an animated situation (30: a change of layout): its transition kind and duration in
  // milliseconds, in place of the application's.
  Window& Animation(int32_t situation, int32_t kind, int32_t duration);
  Window& Resizable(bool resizable);
  // The window shows its own scroll bars when its content is larger than its client area.
  Window& ScrollBars(bool scrollBars);
  // The picture file drawn as the window's background, stretched to its client area; with `shaped`, the window
  // takes the outline of the picture's pixels that are not magenta.
  Window& FrameImage(std::wstring path, bool shaped);
  // Opens at this position of the screen instead of centred on the work area.
  Window& At(int32_t x, int32_t y);
  // An MDI frame, whose client area holds MDI child windows (with a background picture when one is named), and an
  // MDI child, which opens inside the application's MDI frame.
  Window& MdiFrame(std::wstring backgroundImage = {});
  Window& MdiChild();
  Window& Add(Control control);
  // A control group of the window, which controls name among their groups.
  Window& Group(const std::wstring& name);
  // Event code of the window itself that must be there before it opens (its initialisation, for one); the host
  // attaches it when it opens the window.
  Window& On(Event event, std::function<void()> code);
  // The main menu's items, which become the window's menu bar: the system's own bar, or, drawn, the library's bar,
  // which wraps onto more lines when the window is too narrow for it.
  Window& Menu(const std::vector<MenuItem>& items, bool drawn = false);
  // A popup menu of the window, which a control's context-menu property names.
  Window& PopupMenu(std::wstring name, const std::vector<MenuItem>& items);
  // An alternative layout: the client size it is meant for at 96 DPI, then for each control named its values by key
  // (30 x, 31 y, 32 width, 33 height, 74 visible). A window with two layouts or more switches between them as its
  // size changes.
  Window& Layout(std::wstring name, int32_t width, int32_t height,
                 const std::vector<std::pair<std::wstring, std::vector<std::pair<int32_t, int32_t>>>>& values);
  // A status bar with these panes (none: the one pane that fills the bar).
  Window& StatusBar(std::vector<StatusPaneRecord> panes = {});
  // An internal window: registered as one, it is what a control of the library loads by name to show inside
  // itself (a toolbar, a pane), not a window that opens on its own.
  Window& Internal();
  // A procedure of the window's code, by name (case ignored), which the library runs through the window's object;
  // the code gets the call's arguments as texts and answers the procedure's result.
  Window& Procedure(std::wstring name, std::function<int32_t(const std::vector<std::wstring>& arguments)> code);
  // The identifier of the option of that name in the main menu or a popup menu, at any depth (0 when none).
  uint64_t MenuIdentifier(const std::wstring& name) const;

  const std::wstring& Name() const { return record_.base.name; }
  uint64_t Identifier() const { return record_.base.identifier; }
  WindowRecord& Record() { return record_; }
  const std::vector<Control>& Controls() const { return controls_; }
  const std::vector<std::pair<Event, std::function<void()>>>& Code() const { return code_; }
  bool IsInternal() const { return internal_; }
  const std::vector<std::pair<std::wstring, std::function<int32_t(const std::vector<std::wstring>&)>>>& Procedures()
      const {
    return procedures_;
  }
  // The description block, as the VM hands it to the library.
  std::vector<uint8_t> Bytes() const;

 private:
  WindowRecord record_;
  std::vector<Control> controls_;
  std::vector<std::pair<Event, std::function<void()>>> code_;
  std::vector<std::pair<std::wstring, std::function<int32_t(const std::vector<std::wstring>&)>>> procedures_;
  bool internal_ = false;
  int32_t nextTabNumber_ = 0;
};

// A new identifier for a designed object, unique in the process.
uint64_t NewIdentifier();

class Host;
class OpenWindow;

// A control (or the window itself) of an open window, found by name each time it is used, so that it never
// refers to a control that event code deleted. A property access to a control that is gone throws.
class ControlHandle {
 public:
  ControlHandle(Host& host, std::wstring window, std::wstring name, uint64_t identifier);

  // Event code: a callback run when the library raises the event on this control.
  ControlHandle& On(Event event, std::function<void()> code);
  ControlHandle& Set(Property property, const std::wstring& text);
  ControlHandle& Set(Property property, int32_t value);
  // A value of any type, null and blank ones included.
  ControlHandle& Set(Property property, host::HostValue& value) { return Apply(property, value); }
  host::ValueReport Get(Property property) const;
  std::wstring Text(Property property) const { return Get(property).text; }

  bool Exists() const;
  HWND Hwnd() const;
  // The control's rectangle on the screen, and its centre.
  RECT ScreenRect() const;
  POINT Centre() const;
  uint64_t Identifier() const { return identifier_; }
  const std::wstring& Name() const { return name_; }
  // The library's object of the control (its root interface), or null when it is gone.
  void* Object() const;

 private:
  ControlHandle& Apply(Property property, host::HostValue& value);

  Host* host_;
  std::wstring window_;
  std::wstring name_;
  uint64_t identifier_;
};

// A window opened by the host.
class OpenWindow {
 public:
  OpenWindow(Host& host, const Window& design);
  // An open window known by its name alone: it can be closed and its native window found, no more.
  OpenWindow(Host& host, std::wstring name);

  ControlHandle operator[](const std::wstring& control);
  // The window itself as a control.
  ControlHandle Self();
  // A named object of the window that its design lists among no controls: a status-bar pane.
  ControlHandle Member(const std::wstring& name);
  HWND Hwnd() const;
  bool IsOpen() const { return Hwnd() != nullptr; }
  // Asks the window to close, as its close box does.
  void Close();
  const std::wstring& Name() const { return name_; }
  // The host that opened the window, to call the library's functions on it.
  Host& GetHost() const { return *host_; }

 private:
  Host* host_;
  std::wstring name_;
  uint64_t identifier_;
  std::vector<std::pair<std::wstring, uint64_t>> controls_;
};

// What an opening through the exports answered: whether it opened, the error when it did not, and for a modal
// run the window's returned value.
struct OpenResult {
  bool opened = false;
  host::ErrorReport error;
  int32_t returnKind = 0;  // 0 none, 1 an integer, 2 a text
  int32_t returnInteger = 0;
  std::wstring returnText;
};

// The library loaded as the VM loads it, with the host's runtime and module manager handed to its context.
class Host {
 public:
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  bool Ready() const { return module_ != nullptr; }
  const std::string& Failure() const { return failure_; }
  host::Library& Library() { return library_; }
  IModuleOX* Module() const { return module_; }

  // Registers the window's description under its name (as an internal window for `Window::Internal`), the event
  // code and the procedures that it carries; the host withdraws them all when it goes.
  void Register(const Window& window);
  // Opens a registered window by name (ZLE_bOuvre2): without waiting, or modally, answering when it closes.
  OpenResult TryOpen(const std::wstring& name, HWND parent = nullptr, bool modal = false);
  // Registers and opens the window; throws std::runtime_error with the library's message when it fails.
  OpenWindow Open(const Window& window);
  // Registers the window and runs it modally over the parent; answers when it closes, with its returned value.
  OpenResult RunModal(const Window& window, HWND parent = nullptr);

  // The library's object of an open window by name, and of a control of it; null when none.
  void* FindWindowObject(const std::wstring& window) const;
  void* FindControlObject(const std::wstring& window, const std::wstring& control) const;

 private:
  host::Library library_;
  IModuleOX* module_ = nullptr;
  std::string failure_;
  std::vector<std::wstring> registered_;
  std::vector<std::pair<std::wstring, std::wstring>> procedures_;  // (window, procedure) registered
};

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_AUTHORING_H
