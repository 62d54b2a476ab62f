/*
 * Builds descriptions of windows and controls in memory, writes them as the library's records, and
 * drives the loaded library through its exports and its module object. The setters of Control and
 * Window change just the description; Host::Register turns it into bytes and files them under the
 * window's name, with event code under identifiers. Host::Open registers, opens by name and
 * returns an OpenWindow, whose handles look the live object up again at each use. These handles
 * keep a plain pointer to the Host, so the Host must outlive them.
 */
#include "authoring.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include <ox220obj/context_interface.h>
#include <ox220obj/control_reference.h>
#include <ox220obj/control_type_interface.h>
#include <ox220obj/exports.h>
#include <ox220obj/host_window.h>
#include <ox220obj/module_object.h>
#include <ox220obj/root_object.h>

#include "builtin_windows.h"
#include "runtime/host_runtime.h"

namespace ox::authoring {

namespace {
constexpr int32_t kPointsPerInch = 72;
constexpr int32_t kDesignDpi = 96;
constexpr int32_t kBold = 700;
constexpr int32_t kRegular = 400;
// Goes together with a cleared inTabOrder, for controls that the keyboard does not stop at.
constexpr int32_t kTabOutside = -2;
constexpr size_t kHoverState = 1;  // normal, hover, pressed, default
constexpr size_t kPressedState = 2;
constexpr int32_t kModeless = 0;
constexpr int32_t kModal = 1;
}  // namespace

// The numbers follow the order of creation within one process, so they must not be stored and
// expected again in another run. Zero is not handed out, which lets it mean "none" in the menu
// search and in the status panes.
uint64_t NewIdentifier() {
  // Designed objects carry identifiers of their own range, apart from those that the library makes.
  static std::atomic<uint64_t> next{0x00A0000000000001ull};
  // The atomic increment returns the old value in one step, so two threads cannot get the same
  // identifier.
  return next++;
}

// ---- Controls

Control::Control(ControlType type, std::wstring name) : type_(type) {
  // The identifier is fixed here, at construction, and not when the control is added. A caller can
  // therefore read it first and file event code under it later.
  common_.base.name = std::move(name);
  common_.base.identifier = NewIdentifier();
  if (type_ == ControlType::kButton) {
    // The designer's push button: raised on the face shade, lit under the mouse, pressed in, its caption in the
    // middle.
    for (ButtonState& state : buttonStyle_.states) {
      state.frame.kind = static_cast<int32_t>(FrameKind::kRaised3D);
      state.frame.background = kShadeFace;
      state.text.horizontal = authoring::Align::kCentre;
      state.text.vertical = authoring::Align::kCentre;
    }
    // These two lines must follow the loop, which gives each state the same raised face and would
    // overwrite them.
    buttonStyle_.states[kHoverState].frame.background = kShadeHighlight;
    buttonStyle_.states[kPressedState].frame.kind = static_cast<int32_t>(FrameKind::kSunken3D);
  }
  // Window::Add tests inTabOrder, so a label or splitter takes no tab number and leaves no gap in
  // the numbers of the others.
  if (type_ == ControlType::kLabel || type_ == ControlType::kSplitter) {
    common_.inTabOrder = 0;
    common_.tabNumber = kTabOutside;
  }
}

// Delegates first, so the name, identifier and tab defaults are in place before the part is taken
// over. The control owns the part from here on.
Control::Control(ControlType type, std::wstring name, std::unique_ptr<ControlPart> part)
    : Control(type, std::move(name)) {
  part_ = std::move(part);
}

// Written by hand because the part is held by a unique pointer and has to be cloned. A member
// added to the class must be added here too, or copies silently get its default. The copy keeps
// the identifier of its source, so event code filed under that identifier stands for both.
Control::Control(const Control& other)
    : type_(other.type_),
      common_(other.common_),
      button_(other.button_),
      buttonStyle_(other.buttonStyle_),
      labelStyle_(other.labelStyle_),
      label_(other.label_),
      part_(other.part_ ? other.part_->Clone() : nullptr),
      recordBytes_(other.recordBytes_),
      ownRecord_(other.ownRecord_) {}

Control& Control::operator=(const Control& other) {
  // Copies into a temporary and moves that in, so a clone that throws leaves this control as it
  // was. It relies on the move assignment taking the temporary; without one, the operator would
  // call itself endlessly.
  if (this != &other) *this = Control(other);
  return *this;
}

Control Label(std::wstring name) { return Control(ControlType::kLabel, std::move(name)); }
Control Button(std::wstring name) { return Control(ControlType::kButton, std::move(name)); }

// The one place that decides which texts a setter reaches: those of the part if there is one, else
// the text of each button state, else the label's caption. Font, TextColour, Align, RichText and
// Multiline all go through it. The pointers lead into this control or its part, so use them at
// once and do not keep them.
std::vector<TextStyleRecord*> Control::TextStyles() {
  if (part_) return part_->TextStyles();
  std::vector<TextStyleRecord*> styles;
  if (type_ == ControlType::kButton) {
    for (ButtonState& state : buttonStyle_.states) styles.push_back(&state.text);
  } else {
    styles.push_back(&labelStyle_.element.frame.caption);
  }
  return styles;
}

Control& Control::At(int32_t x, int32_t y, int32_t width, int32_t height) {
  BasePart& base = common_.base;
  base.x = x;
  base.y = y;
  base.width = width;
  base.height = height;
  return *this;
}

Control& Control::MoveBy(int32_t dx, int32_t dy) {
  BasePart& base = common_.base;
  base.x += dx;
  base.y += dy;
  return *this;
}

// The text is kept in up to three places: the common record, the part and the button's own record.
// The move comes last because the lines before it still read the text.
Control& Control::Caption(std::wstring text) {
  common_.displayedText = text;
  if (part_) part_->SetCaption(text);
  if (type_ == ControlType::kButton) button_.caption = std::move(text);
  return *this;
}

Control& Control::Tooltip(std::wstring text) {
  common_.base.tooltip = std::move(text);
  return *this;
}

Control& Control::Font(std::wstring face, int32_t points, bool bold) {
  for (TextStyleRecord* style : TextStyles()) {
    style->font.face = face;
    // Points become pixels at the fixed design resolution of 96 dots per inch: 9 points give 9 *
    // 96 / 72 = 12, and 10 points give 13 after rounding. The minus sign asks Windows for a
    // character height rather than a cell height.
    style->font.height = -MulDiv(points, kDesignDpi, kPointsPerInch);
    style->font.weight = bold ? kBold : kRegular;
  }
  return *this;
}

Control& Control::TextColour(uint32_t colour) {
  for (TextStyleRecord* style : TextStyles()) style->font.colour = colour;
  return *this;
}

Control& Control::Background(uint32_t colour) {
  if (part_) {
    part_->SetBackground(colour);
  } else if (type_ == ControlType::kButton) {
    // Paints each state alike, which also replaces the lighter shade that the constructor gave to
    // the hover state. The frame kinds stay, so a pressed button still looks sunken.
    for (ButtonState& state : buttonStyle_.states) state.frame.background = colour;
  } else {
    labelStyle_.element.frame.frame.background = colour;
  }
  return *this;
}

// Writes both directions at each call, so a call that names just the horizontal one sets the
// vertical one to its declared default.
Control& Control::Align(authoring::Align horizontal, authoring::Align vertical) {
  for (TextStyleRecord* style : TextStyles()) {
    style->horizontal = horizontal;
    style->vertical = vertical;
  }
  return *this;
}

Control& Control::RichText() {
  for (TextStyleRecord* style : TextStyles()) style->richText = 1;
  return *this;
}

Control& Control::Multiline() {
  for (TextStyleRecord* style : TextStyles()) style->multiline = 1;
  return *this;
}

Control& Control::Scrolling(int32_t direction, int32_t step, int32_t period, bool running) {
  // Scrolling and Blinking share the kind, the period and the enabled flag, so the later call
  // wins. Write puts these fields out for plain labels alone.
  label_.effectKind = 2;
  label_.scrollDirection = direction;
  label_.scrollStep = step;
  label_.effectPeriod = period;
  label_.effectEnabled = running ? 1 : 0;
  return *this;
}

Control& Control::Blinking(uint32_t colour, int32_t period, bool running) {
  label_.effectKind = 3;
  label_.blinkColour = colour;
  label_.effectPeriod = period;
  label_.effectEnabled = running ? 1 : 0;
  return *this;
}

Control& Control::Padding(int32_t horizontal, int32_t vertical) {
  // One value serves left and right, the other top and bottom. The margins belong to the label's
  // style, so they do not reach a button or a control with a part.
  labelStyle_.element.frame.captionMargins = {horizontal, vertical, horizontal, vertical};
  return *this;
}

Control& Control::AnchorRight() {
  // The flag names the edge that moves: with the whole rate, the left edge follows the full change
  // of the window's width, which keeps the distance to the right edge. Flags are added with "or",
  // so anchoring calls can be combined.
  common_.anchoring |= kAnchorLeft;
  common_.moveXRate = kWholeRate;
  return *this;
}

Control& Control::AnchorBottom(int32_t rate) {
  common_.anchoring |= kAnchorTop;
  // Unlike the other anchoring calls this one takes a rate, so a control can follow just a share
  // of the change in height.
  common_.moveYRate = rate;
  return *this;
}

Control& Control::StretchWidth() {
  common_.anchoring |= kAnchorWidth;
  common_.widthRate = kWholeRate;
  return *this;
}

Control& Control::StretchHeight() {
  common_.anchoring |= kAnchorHeight;
  common_.heightRate = kWholeRate;
  return *this;
}

Control& Control::Hidden() {
  common_.base.visible = 0;
  return *this;
}

Control& Control::Groups(std::wstring names) {
  common_.base.groups = std::move(names);
  return *this;
}

Control& Control::DataLink(std::wstring link) {
  common_.boundText = std::move(link);
  return *this;
}

Control& Control::InitialValue(std::wstring value) {
  common_.initialValue = std::move(value);
  return *this;
}

Control& Control::Kind(ButtonKind kind) {
  button_.kind = static_cast<int32_t>(kind);
  return *this;
}

Control& Control::Toggle() {
  button_.toggle = 1;
  return *this;
}

Control& Control::SplitArrow(std::wstring menuName) {
  constexpr int32_t kSplitButton = 2;
  // The menu is named by text and not looked up here, so it may be added to the window before or
  // after the button.
  button_.menuMode = kSplitButton;
  button_.menuName = std::move(menuName);
  return *this;
}

// From here on Write puts out exactly these bytes, and later setters no longer change what is
// written. The name, identifier, plane and tab number held in memory are still used by Window.
Control& Control::RecordBytes(std::vector<uint8_t> record) {
  recordBytes_ = std::move(record);
  ownRecord_ = true;
  return *this;
}

// Puts out one control's record by one of three routes: bytes given ready-made, a control with a
// part, or the built-in button and label. In the last two, the common record calls back at the
// place where the style element belongs, and the type's own fields follow it. That order is the
// layout of the record and must stay.
void Control::Write(RecordWriter& out) const {
  if (ownRecord_) {
    out.Raw(recordBytes_.data(), recordBytes_.size());
    return;
  }
  if (part_) {
    common_.Write(out, type_, [&](RecordWriter& element) { part_->WriteElement(element); });
    part_->WriteOwn(out);
    return;
  }
  switch (type_) {
    case ControlType::kButton:
      common_.Write(out, type_, [&](RecordWriter& element) { buttonStyle_.Write(element); });
      button_.Write(out);
      return;
    case ControlType::kLabel:
      common_.Write(out, type_, [&](RecordWriter& element) { labelStyle_.Write(element); });
      label_.Write(out);
      return;
    default:  // the other types write through their part
      break;
  }
  // Reached by any type that has neither a part nor a case above, so a new type needs one of the
  // two.
  throw std::logic_error("a window is not a control of another window");
}

// ---- Windows

Window::Window(std::wstring name) {
  record_.base.name = std::move(name);
  record_.base.identifier = NewIdentifier();
  record_.mainMenu.self.identifier = NewIdentifier();
  // Reads the name back from the record, because the parameter was emptied by the move above. The
  // title is thus the name until Title replaces it.
  record_.title = record_.base.name;
}

Window& Window::Size(int32_t width, int32_t height) {
  record_.base.width = width;
  record_.base.height = height;
  record_.designWidth = width;
  record_.designHeight = height;
  return *this;
}

Window& Window::Title(std::wstring title) {
  record_.title = std::move(title);
  return *this;
}

Window& Window::Background(uint32_t colour) {
  record_.background.background.background = colour;
  return *this;
}

Window& Window::Animation(int32_t situation, int32_t kind, int32_t duration) {
  record_.background.element.animations.push_back({situation, kind, duration});
  return *this;
}

Window& Window::Group(const std::wstring& name) {
  // Each name carries its own line end, the last one too: groups A and B give "A\r\nB\r\n".
  record_.groups += name + L"\r\n";
  return *this;
}

Window& Window::Resizable(bool resizable) {
  record_.resizable = resizable ? 1 : 0;
  record_.maximiseButton = resizable ? 1 : 0;
  return *this;
}

Window& Window::FrameImage(std::wstring path, bool shaped) {
  record_.frameImage = std::move(path);
  record_.frameImageShown = 1;
  record_.customShape = shaped ? 1 : 0;
  return *this;
}

Window& Window::ScrollBars(bool scrollBars) {
  record_.scrollBars = scrollBars ? 1 : 0;
  return *this;
}

Window& Window::MdiFrame(std::wstring backgroundImage) {
  // MdiFrame and MdiChild write the same field, so a window is one or the other and the later call
  // wins.
  record_.windowKind = 1;
  record_.mdiImage = std::move(backgroundImage);
  return *this;
}

Window& Window::MdiChild() {
  record_.windowKind = 2;
  return *this;
}

Window& Window::At(int32_t x, int32_t y) {
  // The position comes with the opening state that asks for it, so both are set together.
  record_.openingState = OpeningState::kAtPosition;
  record_.base.x = x;
  record_.base.y = y;
  return *this;
}

// Turns control names into identifiers at once, so the controls must have been added before. Names
// are compared exactly, upper and lower case apart, and the first match counts. The layout is
// stored after the last name is found, so an unknown name throws and leaves the window's layouts
// as they were.
Window& Window::Layout(std::wstring name, int32_t width, int32_t height,
                       const std::vector<std::pair<std::wstring, std::vector<std::pair<int32_t, int32_t>>>>& values) {
  LayoutRecord layout;
  layout.name = std::move(name);
  layout.width = width;
  layout.height = height;
  for (const auto& entry : values) {
    const std::wstring& control = entry.first;
    const auto& settings = entry.second;
    const auto found =
        std::find_if(controls_.begin(), controls_.end(), [&](Control& c) { return c.Common().base.name == control; });
    if (found == controls_.end()) throw std::logic_error("a layout names a control the window does not have");
    layout.controls.emplace_back(found->Identifier(), settings);
  }
  record_.layouts.push_back(std::move(layout));
  return *this;
}

// Tab numbers follow the order of adding, and one set beforehand is replaced. A plane other than
// zero is kept; otherwise it is the count of controls so far plus one, so the third control lies
// on plane 3. The control is stored by value, and later changes to the caller's copy do not reach
// the window.
Window& Window::Add(Control control) {
  if (control.Common().inTabOrder) control.Common().tabNumber = nextTabNumber_++;
  // As an editor saves them: each control added lies above the ones before it.
  if (control.Common().plane == 0) control.Common().plane = static_cast<int32_t>(controls_.size()) + 1;
  controls_.push_back(std::move(control));
  return *this;
}

MenuItem Option(std::wstring name, std::wstring text, uint16_t command) {
  MenuItem item;
  item.name = std::move(name);
  item.text = std::move(text);
  item.command = command;
  return item;
}

MenuItem SubMenu(std::wstring name, std::wstring text, std::vector<MenuItem> items) {
  MenuItem item;
  item.name = std::move(name);
  item.text = std::move(text);
  item.items = std::move(items);
  return item;
}

MenuItem Separator() {
  MenuItem item;
  item.separator = true;
  return item;
}

namespace {
// Converts an item and, by recursion, the items below it. Each conversion draws new identifiers,
// so the same items passed twice give options with different ones.
MenuOptionRecord MenuOptionOf(const MenuItem& item) {
  MenuOptionRecord option;
  option.name = item.name;
  option.identifier = NewIdentifier();
  option.text = item.text;
  option.commandIdentifier = item.command;
  option.separator = item.separator ? 1 : 0;
  option.checked = item.checked ? 1 : 0;
  option.state = item.state;
  option.visible = item.hidden ? 0 : 1;
  option.imageName = item.image;
  option.shortcut = item.shortcut;
  // An item counts as a submenu when it has children, so SubMenu with an empty list gives a plain
  // option.
  option.subMenu = !item.items.empty();
  for (const MenuItem& child : item.items) option.children.push_back(MenuOptionOf(child));
  return option;
}

// Searches depth first, an option before its children and the children before the next sibling.
// The comparison is exact, the first match wins, and 0 means that the name was not found.
uint64_t FindMenuIdentifier(const std::vector<MenuOptionRecord>& options, const std::wstring& name) {
  for (const MenuOptionRecord& option : options) {
    if (option.name == name) return option.identifier;
    if (const uint64_t found = FindMenuIdentifier(option.children, name)) return found;
  }
  return 0;
}
}  // namespace

// Replaces the panes of an earlier call. A pane that already has an identifier keeps it, so a
// caller can choose one to refer to later.
Window& Window::StatusBar(std::vector<StatusPaneRecord> panes) {
  record_.statusBar = 1;
  for (StatusPaneRecord& pane : panes)
    if (pane.identifier == 0) pane.identifier = NewIdentifier();
  record_.statusPanes = std::move(panes);
  return *this;
}

Window& Window::Menu(const std::vector<MenuItem>& items, bool drawn) {
  record_.mainMenu.self.look = drawn ? 1 : 0;
  // A second call replaces the main menu, whereas PopupMenu adds one more menu each time.
  record_.mainMenu.options.clear();
  for (const MenuItem& item : items) record_.mainMenu.options.push_back(MenuOptionOf(item));
  return *this;
}

Window& Window::PopupMenu(std::wstring name, const std::vector<MenuItem>& items) {
  MenuRecord menu;
  menu.self.name = std::move(name);
  menu.self.identifier = NewIdentifier();
  for (const MenuItem& item : items) menu.options.push_back(MenuOptionOf(item));
  record_.furtherMenus.push_back(std::move(menu));
  return *this;
}

// Looks in the main menu first and then in the popup menus in the order they were added. Ask after
// the last call to Menu, which gives its options new identifiers.
uint64_t Window::MenuIdentifier(const std::wstring& name) const {
  if (const uint64_t found = FindMenuIdentifier(record_.mainMenu.options, name)) return found;
  for (const MenuRecord& menu : record_.furtherMenus)
    if (const uint64_t found = FindMenuIdentifier(menu.options, name)) return found;
  return 0;
}

Window& Window::On(Event event, std::function<void()> code) {
  // The code waits in this list and takes effect when Host::Register passes it on, so it must be
  // set before the window is opened.
  code_.emplace_back(event, std::move(code));
  return *this;
}

Window& Window::Internal() {
  internal_ = true;
  return *this;
}

Window& Window::Procedure(std::wstring name, std::function<int32_t(const std::vector<std::wstring>& arguments)> code) {
  procedures_.emplace_back(std::move(name), std::move(code));
  return *this;
}

std::vector<uint8_t> Window::Bytes() const {
  std::vector<std::function<void(RecordWriter&)>> records;
  records.reserve(controls_.size());
  // Each writer refers to the control in place instead of copying it. That holds because the
  // writers are used and dropped before this method returns, while the list cannot change.
  for (const Control& control : controls_) records.push_back([&control](RecordWriter& out) { control.Write(out); });
  return WriteWindowBlock(record_, records);
}

// ---- The host

Host::Host() {
  if (!library_.Load()) {
    failure_ = library_.Failure();
    return;
  }
  const auto query = reinterpret_cast<OXPFN_pQueryProxy>(library_.Entry("pQueryProxy"));
  // A missing export and a null answer both leave the module null, so one test covers them.
  module_ = query ? static_cast<IModuleOX*>(query(static_cast<int32_t>(ProxyObject::kModuleObject))) : nullptr;
  if (!module_) {
    failure_ = "pQueryProxy(18)";
    // Without its module object the library is of no use here, so it is unloaded again. The
    // constructor still returns normally, and callers must ask Ready before they open anything.
    library_.Unload();
    return;
  }
  // The module object's trace request is where a host hands the context its module manager and its runtime
  // interface; nothing is shown.
  DemandeTrace request{};
  request.pclGestionnaireModules = host::ModuleManager();
  request.pclRuntimeVM = host::Runtime();
  request.bAffiche = 0;
  module_->bOuvreTrace(&request, nullptr);
  // Then the context reads the run time's settings (host::Answers().settings), as the VM has it do at start-up.
  void* context = nullptr;
  // The context is wanted just for this one call, so its reference is given back right after. If
  // it cannot be created, the settings are not read and the host goes on.
  if (module_->bCreeChamp(static_cast<int32_t>(ControlType::kApplicationContext), &context) == 0 && context) {
    auto* companion = static_cast<IInterfaceContexte*>(context);
    companion->ChargeReglagesVM();
    companion->LibereReferenceContexte();
  }
  // The runtime's own windows that the library asks the VM for: the question window and the toast window.
  SupplyBuiltInWindows(*this);
}

// Takes things down in the reverse direction: the module object goes while the library's code is
// still loaded, then the descriptions, procedures and event code, and the library last. After a
// failed start the module is null and the lists are empty, so those steps do nothing.
Host::~Host() {
  WithdrawBuiltInWindows();
  if (module_) {
    module_->LibereContexte();
    module_->Detruit();
    module_ = nullptr;
  }
  for (const std::wstring& name : registered_) host::UnregisterDescription(name);
  // An empty function in place of the code withdraws the procedure.
  for (const auto& [window, procedure] : procedures_) host::SetWindowProcedure(window, procedure, {});
  host::ClearAllEventCode();
  library_.Unload();
}

// Must run before the window is opened, since the library is given just the name and has to find
// the description under it. Procedures are filed by window name and event code by identifier. The
// names are remembered so that the destructor can withdraw them.
void Host::Register(const Window& window) {
  host::RegisterDescription(window.Name(), window.Bytes(),
                            window.IsInternal() ? host::kInternalWindow : host::kOrdinaryWindow);
  for (const auto& [procedure, code] : window.Procedures()) {
    host::SetWindowProcedure(window.Name(), procedure, code);
    procedures_.emplace_back(window.Name(), procedure);
  }
  // A window opened again under the same name replaces its description: keep its name once.
  if (std::find(registered_.begin(), registered_.end(), window.Name()) == registered_.end())
    registered_.push_back(window.Name());
  for (const auto& [event, code] : window.Code())
    host::SetEventCode(window.Identifier(), static_cast<int32_t>(event), code);
}

// Opens a window already known by name and reports failure in the result instead of throwing. This
// lets a caller read the library's own error, its number and text, or handle a missing export in
// the same way.
OpenResult Host::TryOpen(const std::wstring& name, HWND parent, bool modal) {
  OpenResult result;
  const auto open = reinterpret_cast<OXPFN_ZLE_bOuvre2>(library_.Entry("ZLE_bOuvre2"));
  if (!open) {
    result.error.message = L"The library has no ZLE_bOuvre2.";
    return result;
  }
  ZLE_Resultat record{};
  record.pclRuntimeVM = host::Runtime();
  result.opened = open(&record, name.c_str(), parent, modal ? kModal : kModeless) != 0;
  // Read whether or not the window opened, since the record can carry an error in either case.
  if (record.pclErreur) result.error = host::ReadError(record.pclErreur);
  // The record's text and error belong to the library until the next call: copied now.
  result.returnKind = record.nGenreRetour;
  result.returnInteger = record.nRetourEntier;
  // The pointer is read just when the record says that the result is a text; otherwise returnText
  // stays empty.
  if (record.nGenreRetour == static_cast<int32_t>(ReturnKind::kText) && record.pszRetourTexte)
    result.returnText = record.pszRetourTexte;
  return result;
}

// Hands back the whole result, including the window's return value, where Open throws on failure.
OpenResult Host::RunModal(const Window& window, HWND parent) {
  Register(window);
  return TryOpen(window.Name(), parent, true);
}

OpenWindow Host::Open(const Window& window) {
  Register(window);
  const OpenResult result = TryOpen(window.Name());
  if (!result.opened) {
    const std::wstring& text = result.error.message;
    std::string message = "the window could not be opened";
    if (!text.empty()) {
      // The first call measures and the second converts. The length -1 counts the closing null, so
      // "abc" measures 4 and the string is made 3 long; the null written by the second call falls
      // on the string's own terminator.
      const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
      std::string utf8(static_cast<size_t>(size > 0 ? size - 1 : 0), '\0');
      WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, utf8.data(), size, nullptr, nullptr);
      message += ": " + utf8;
    }
    throw std::runtime_error(message);
  }
  return OpenWindow(*this, window);
}

namespace {

// The object behind a native window that the library made, and its name; null for any other window. The module
// object's answer holds a reference, dropped at once: the object stays alive with its window.
void* ObjectOfWindow(IModuleOX& module, HWND window, std::wstring* name) {
  void* face = reinterpret_cast<void*>(module.nAppelChampFenetre(window));
  if (!face) return nullptr;
  auto* type = static_cast<IInterfaceChampType*>(face);
  // The interface object starts with two table pointers. The common table is the second, one
  // pointer further on: 8 bytes in a 64-bit process, 4 in a 32-bit one.
  auto* common = reinterpret_cast<IReferenceChamp*>(static_cast<char*>(face) + sizeof(void*));
  if (name) {
    const wchar_t* text = common->pszGetNom();
    *name = text ? text : L"";
  }
  // Both the object and the name are taken before the release, as the interface may not be used
  // after it.
  void* object = type->pclGetElement();
  type->nLibere();
  return object;
}

// Compares without regard to case and without language rules: "Status" equals "STATUS" in any
// locale.
bool SameName(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// A walk over a window's native children for the control of a name.
struct ChildSearch {
  // Borrowed pointers, which have to stay valid just while the walk runs.
  IModuleOX* module;
  const std::wstring* name;
  void* found;
};

// Returning TRUE goes on to the next window and FALSE ends the walk, so the first match wins.
// Child windows that the library did not make have no object and are passed over.
BOOL CALLBACK FindChildByName(HWND child, LPARAM context) {
  auto& search = *reinterpret_cast<ChildSearch*>(context);
  std::wstring name;
  void* object = ObjectOfWindow(*search.module, child, &name);
  if (!object || !SameName(name, *search.name)) return TRUE;
  search.found = object;
  return FALSE;
}

}  // namespace

// Asks the module object first and falls back on the native window. Null means that neither way
// found the window, as when it is not open.
void* Host::FindWindowObject(const std::wstring& window) const {
  if (!module_) return nullptr;
  if (void* object = module_->pclTrouveObjet(window.c_str(), nullptr)) return object;
  // The window's native window, found by name through the exports.
  const auto handle = reinterpret_cast<OXPFN_ZLE_hHandle>(library_.Entry("ZLE_hHandle"));
  const HWND native = handle ? handle(0, window.c_str()) : nullptr;
  return native ? ObjectOfWindow(*module_, native, nullptr) : nullptr;
}

void* Host::FindControlObject(const std::wstring& window, const std::wstring& control) const {
  // The window comes first, because the module looks a control up within its parent. This also
  // returns null early when there is no module, so the next line can use it.
  void* parent = FindWindowObject(window);
  if (!parent) return nullptr;
  if (void* object = module_->pclTrouveObjet(control.c_str(), parent)) return object;
  // Among the native windows of the window's controls.
  const auto handle = reinterpret_cast<OXPFN_ZLE_hHandle>(library_.Entry("ZLE_hHandle"));
  const HWND native = handle ? handle(0, window.c_str()) : nullptr;
  if (!native) return nullptr;
  ChildSearch search{module_, &control, nullptr};
  // The walk also visits children of children, so controls nested in others are found. It ends
  // before the call returns, which is why a local search record will do; its result is in found,
  // not in the return value.
  EnumChildWindows(native, &FindChildByName, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// ---- Open windows and their controls

OpenWindow::OpenWindow(Host& host, const Window& design)
    : host_(&host), name_(design.Name()), identifier_(design.Identifier()) {
  // Names and identifiers are copied, so the design may be destroyed once the window is open.
  for (const Control& control : design.Controls()) controls_.emplace_back(control.Name(), control.Identifier());
}

// For a window known just by name: there is no list of controls, so the index operator throws for
// each name and Member is the way to reach them.
OpenWindow::OpenWindow(Host& host, std::wstring name) : host_(&host), name_(std::move(name)), identifier_(0) {}

// Searches the designed controls without regard to case, and the handle gets the name as designed.
// Success means that the design has the control; whether it is alive now is for Exists to say.
ControlHandle OpenWindow::operator[](const std::wstring& control) {
  for (const auto& [name, identifier] : controls_)
    if (CompareStringOrdinal(name.c_str(), -1, control.c_str(), -1, TRUE) == CSTR_EQUAL)
      return ControlHandle(*host_, name_, name, identifier);
  throw std::out_of_range("the window has no control of that name");
}

// Takes a name without checking it, for things outside the list of controls such as a status pane.
// The identifier is 0, so the handle serves for properties and not for event code.
ControlHandle OpenWindow::Member(const std::wstring& name) { return ControlHandle(*host_, name_, name, 0); }

// The empty name marks the window itself, and Object tests for it.
ControlHandle OpenWindow::Self() { return ControlHandle(*host_, name_, std::wstring(), identifier_); }

HWND OpenWindow::Hwnd() const {
  const auto handle = reinterpret_cast<OXPFN_ZLE_hHandle>(host_->Library().Entry("ZLE_hHandle"));
  return handle ? handle(0, name_.c_str()) : nullptr;
}

void OpenWindow::Close() {
  // SendMessage waits until the window has handled the request, so the window may be gone on
  // return. With no native window nothing happens, and a second call does no harm.
  if (const HWND window = Hwnd()) SendMessageW(window, WM_CLOSE, 0, 0);
}

ControlHandle::ControlHandle(Host& host, std::wstring window, std::wstring name, uint64_t identifier)
    : host_(&host), window_(std::move(window)), name_(std::move(name)), identifier_(identifier) {}

// Files the code under the identifier and does not touch the live object, so it needs no lookup.
ControlHandle& ControlHandle::On(Event event, std::function<void()> code) {
  host::SetEventCode(identifier_, static_cast<int32_t>(event), std::move(code));
  return *this;
}

// Looks the object up at each call and stores nothing, so a handle kept after the window closes
// does not hold an old pointer.
void* ControlHandle::Object() const {
  return name_.empty() ? host_->FindWindowObject(window_) : host_->FindControlObject(window_, name_);
}

bool ControlHandle::Exists() const { return Object() != nullptr; }

namespace {
// Does not return, so callers need no branch after it. For a window's own handle the name is empty
// and the message shows empty quotes.
[[noreturn]] void Gone(const std::wstring& name) {
  std::string narrow(name.begin(), name.end());
  throw std::runtime_error("no control \"" + narrow + "\" in the open window");
}

// The library's own errors pass through the module object's property slots: the host's callers get a standard one.
[[noreturn]] void Refused(const char* access, Property property) {
  throw std::runtime_error(std::string("the library refused to ") + access + " property " +
                           std::to_string(static_cast<int32_t>(property)));
}
}  // namespace

// The lookup stands before the try block, so a missing control is reported by Gone and not as a
// refusal. Whatever the library throws becomes a std::runtime_error naming the property's number.
ControlHandle& ControlHandle::Apply(Property property, host::HostValue& value) {
  void* object = Object();
  if (!object) Gone(name_);
  try {
    host_->Module()->SetPropriete(static_cast<CChamp*>(object), static_cast<int32_t>(property),
                                  static_cast<CValeur*>(value.Raw()));
  } catch (...) {
    Refused("write", property);
  }
  return *this;
}

ControlHandle& ControlHandle::Set(Property property, const std::wstring& text) {
  host::HostValue value(text);
  return Apply(property, value);
}

ControlHandle& ControlHandle::Set(Property property, int32_t number) {
  host::HostValue value(number);
  return Apply(property, value);
}

host::ValueReport ControlHandle::Get(Property property) const {
  void* object = Object();
  if (!object) Gone(name_);
  // Starts empty and is filled by the library through its raw pointer. It must outlive the call,
  // as the report is read from it afterwards.
  host::HostValue value;
  try {
    host_->Module()->GetPropriete(static_cast<CChamp*>(object), static_cast<int32_t>(property),
                                  static_cast<CValeur*>(value.Raw()));
  } catch (...) {
    Refused("read", property);
  }
  return value.Read();
}

HWND ControlHandle::Hwnd() const {
  void* object = Object();
  if (!object) return nullptr;
  // The object's interface object is {type table, common table, object}; its common table answers the native
  // window. Asking for the interface object adds a reference, which the type table drops.
  void* face = static_cast<IObjetRacine*>(object)->pclGetInterface();
  if (!face) return nullptr;
  auto* common = reinterpret_cast<IReferenceChamp*>(static_cast<char*>(face) + sizeof(void*));
  // Asked for before the reference is dropped on the next line.
  const HWND window = reinterpret_cast<HWND>(common->hGetHwnd());
  static_cast<IInterfaceChampType*>(face)->nLibere();
  return window;
}

// Gives four zeros when the control has no native window. Centre then answers (0, 0), which is
// also a real point on the screen, so check Hwnd first where the difference matters.
RECT ControlHandle::ScreenRect() const {
  RECT rect{};
  if (const HWND window = Hwnd()) GetWindowRect(window, &rect);
  return rect;
}

POINT ControlHandle::Centre() const {
  const RECT rect = ScreenRect();
  // The middle in screen coordinates, rounded by whole-number division: edges 100 and 197 give
  // 148.
  return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

}  // namespace ox::authoring
