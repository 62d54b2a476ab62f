/*
 * Serialises a window description: the window's own record, its menus, its layouts and status
 * panes, and finally the controls. WriteWindowBlock is the outermost step and drives the rest
 * through one RecordWriter, so the order of the calls is the format itself. Optional parts are
 * preceded by a flag or a count, and Block scopes supply the sizes of the nested sections. The
 * writers are const and work on local copies where data has to be normalised.
 */
#include "window_records.h"

#include <algorithm>

namespace ox::authoring {

namespace {
void WriteRect(RecordWriter& out, const std::array<int32_t, 4>& rect) {
  for (int32_t value : rect) out.Signed(value);
}
}  // namespace

void MenuOptionRecord::Write(RecordWriter& out) const {
  // The extension block: its size word and two words, 0 and -1.
  constexpr int32_t kExtensionLast = -1;
  out.Text(name);
  out.Word64(identifier);
  out.Word(kVersion);
  out.Text(text);
  out.Text(imageName);
  out.Signed(state);
  out.Signed(visible);
  out.Text(secondText);
  out.Half(commandIdentifier);
  out.Signed(separator);
  out.Signed(checked);
  out.Signed(shortcut);
  out.Word(kStyleVersion);
  normalStyle.Write(out);
  selectedStyle.Write(out);
  out.Signed(look);  // the states that follow are derived from these two
  out.Text(alias);
  // The block closes at the end of the function, so its size is 12: the size word itself and the
  // two words.
  const Block block(out);
  out.Word(0);
  out.Signed(kExtensionLast);
}

namespace {
// Shared by top-level menus and submenus: writes the menu's own option record, then the counted
// options, then a block with the tag. A submenu recurses through WriteAsMenu with its children as
// options and 0 as tag, so nesting may go as deep as the records do.
void WriteMenu(RecordWriter& out, const MenuOptionRecord& self, const std::vector<MenuOptionRecord>& options,
               int32_t tag) {
  constexpr uint32_t kPlainOption = 0;
  constexpr uint32_t kSubMenu = 1;
  out.Word(MenuRecord::kVersion);
  self.Write(out);
  out.Word(static_cast<uint32_t>(options.size()));
  for (const MenuOptionRecord& option : options) {
    // The subMenu member decides, not the children: an option with it set and no children still
    // becomes a menu with a count of 0, and children of an option without it are not written. The
    // word before each option tells which form follows.
    if (option.subMenu) {
      out.Word(kSubMenu);
      option.WriteAsMenu(out, 0);
    } else {
      out.Word(kPlainOption);
      option.Write(out);
    }
  }
  const Block block(out);
  out.Signed(tag);
}
}  // namespace

void MenuOptionRecord::WriteAsMenu(RecordWriter& out, int32_t tag) const { WriteMenu(out, *this, children, tag); }

void MenuRecord::Write(RecordWriter& out) const { WriteMenu(out, self, options, tag); }

void LayoutRecord::Write(RecordWriter& out) const {
  out.Word(kVersion);
  out.Text(name);
  out.Signed(width);
  out.Signed(height);
  for (int32_t word : {options, 0, dpi, 0, 0}) out.Signed(word);
  out.Word(static_cast<uint32_t>(controls.size()));
  // Each control is its 64-bit identifier, a count, then that many key and value pairs, so a
  // control with two values takes 8 + 4 + 16 = 28 bytes.
  for (const auto& [identifier, values] : controls) {
    out.Word64(identifier);
    out.Word(static_cast<uint32_t>(values.size()));
    for (const auto& [key, value] : values) {
      out.Signed(key);
      out.Signed(value);
    }
  }
  const Block block(out);
  for (int32_t word : {animationMode, 0, 0, 0}) out.Signed(word);
}

void StatusPaneRecord::Write(RecordWriter& out) const {
  out.Word(kVersion);
  // Opened right after the version word, so the size covers the whole rest of the pane.
  const Block block(out);
  out.Text(name);
  out.Word64(identifier);
  out.Text(text);
  out.Signed(width);
  style.Write(out);
  out.Text(secondText);
  out.Signed(visible);
  out.Signed(border);
  out.Signed(widthMode);
  out.Signed(weight);
  out.Signed(editable);
  out.Signed(content);
  out.Text(image);
  out.Word(0);  // no image parameters
}

void WindowRecord::Write(RecordWriter& out) const {
  constexpr uint32_t kPlain = 0;
  constexpr uint32_t kReservedBlockWords = 2;
  out.Word(kVersion);
  out.Word(kPlain);
  base.Write(out);
  background.Write(out);
  {
    // The braces matter: the size is patched when this scope ends, which keeps the menus written
    // after it out of the count.
    const Block sized(out);
    out.Signed(static_cast<int32_t>(openingState));
    out.Text(title);
    out.Text(frameImage);
    out.Text(icon);
    for (int32_t value : {statusBar, titleBar, systemMenu, minimiseButton, maximiseButton, scrollBars})
      out.Signed(value);
    out.Signed(windowKind);
    out.Text(mdiImage);
    WriteRect(out, controlsZone);
    out.Signed(ownDataContext);
    out.Text(groups);
    out.Signed(resizable);
    out.Signed(frame);
    out.Signed(followsMonitorDpi);
    out.Signed(frameImageShown);
    if (frameImageShown) {
      // The nine-zone record: no margins, every part stretched, every zone drawn.
      constexpr uint32_t kNineZoneVersion = 701;
      constexpr int32_t kZones = 9;
      // Present only when the word just written is not zero: 1 + 7 + 9 words, 68 bytes in all.
      out.Word(kNineZoneVersion);
      for (int32_t value : {0, 0, 0, 0, 0, 0, 0}) out.Signed(value);
      for (int32_t i = 0; i < kZones; ++i) out.Signed(1);
    }
    out.Signed(sizeGrip);
    out.Signed(optionB);
    // The flag is reduced to 0 or 1, and the help file follows only after a 1.
    out.Flag(helpButton != 0);
    if (helpButton) out.Text(helpFile);
    out.Signed(gripWithoutDrawing);
    out.Signed(autoValidation);
    out.Signed(designWidth);
    out.Signed(designHeight);
    out.Signed(autoValidationDelay);
    out.Text(autoValidationButton);
    out.Signed(rememberSizeAndPosition);
    out.Text(mdiFrameGroup);
    out.Text(gripImage);
    out.Word(statusPanes.empty() ? 0 : 1);
    if (!statusPanes.empty()) {
      constexpr uint32_t kPaneListVersion = 1;
      out.Word(kPaneListVersion);
      out.Word(static_cast<uint32_t>(statusPanes.size()));
      for (const StatusPaneRecord& pane : statusPanes) pane.Write(out);
      // Nothing is written in its scope, so this block is just its size word, 4.
      const Block trailing(out);
    }
    out.Signed(customShape);
    if (customShape) out.Word(0);  // no stored points: the shape is taken from the frame image
    out.Signed(kShapeMarker);
    out.Word(0);  // no named sub-objects
    out.Signed(displayMode);
    out.Signed(value2Version7016);
    // The word is 100 minus the opacity: 100 writes 0, and 75 writes 25.
    out.Word(TransparencyWord(opacity));
    out.Signed(activityLink);
    for (int32_t value : effects) out.Signed(value);
    out.Signed(fitToContent);
    out.Signed(greyWhenInactive);
    out.Text(text7023);
    out.Text(text1Version7024);
    out.Text(text2Version7024);
    out.Signed(shapeMarginX);
    out.Signed(shapeMarginY);
    out.Signed(mouseOnDefaultButton);
    out.Signed(vistaFrame);
    WriteRect(out, frameMargins);
    out.Text(linkedWindows);
    out.Signed(extendedFrame);
    out.Word(0);  // no background record
    WriteRect(out, rectVersion7032);
    out.Word(0);  // no style-item list
    // A copy is sorted and stripped of duplicates, since the record itself is const here.
    // std::unique removes only neighbouring repeats, so the sort must come first.
    std::vector<uint8_t> members = options;
    std::sort(members.begin(), members.end());
    members.erase(std::unique(members.begin(), members.end()), members.end());
    uint64_t lowMembers = 0;
    // Only members below 64 fit in the mask. Options {70, 3, 3} become {3, 70}: the mask is 8, and
    // 70 is left to the byte list further down. The one is widened to 64 bits before the shift, as
    // members above 31 would overflow an int.
    for (uint8_t member : members)
      if (member < 64) lowMembers |= uint64_t(1) << member;
    out.Word64(lowMembers);
    out.Signed(dockingZones);
    out.Word(0);  // two words kept for older readers
    out.Word(0);
    out.Word(0);
    out.Word(0);  // no obsolete block
    out.Signed(value7117);
    out.Word(0);  // loading value
    out.Signed(value7120);
    out.Signed(value7121);
    out.Text(text7121);
    out.Signed(percentage);
    {
      const Block reserved(out);
      for (uint32_t i = 0; i < kReservedBlockWords; ++i) out.Word(0);
    }
    {
      const Block block(out);
      // The set is written only when it holds two layouts or more.
      out.Flag(layouts.size() >= 2);
      // With no layout or a single one, the block holds just the flag and its size is 8.
      if (layouts.size() >= 2) {
        out.Word(LayoutRecord::kSetVersion);
        out.Word(static_cast<uint32_t>(layouts.size()));
        for (const LayoutRecord& layout : layouts) layout.Write(out);
        out.Signed(-1);  // no current layout yet
      }
    }
    out.Signed(value7125);
    out.Text(text7126);
    out.Signed(value7127);
    // The full list, including the members from 64 up that the mask leaves out, with its count in
    // one byte.
    out.Byte(static_cast<uint8_t>(members.size()));
    for (uint8_t member : members) out.Byte(member);
    out.Word(windowColour1);
    out.Word(windowColour2);
    out.Signed(value7154);
    out.Signed(value7255);
  }
  mainMenu.Write(out);
  // The main menu stands before this count and is not included in it.
  out.Word(static_cast<uint32_t>(furtherMenus.size()));
  for (const MenuRecord& menu : furtherMenus) menu.Write(out);
}

// Puts the two header words before the window and the controls after it, then moves the bytes out
// of the writer.
std::vector<uint8_t> WriteWindowBlock(const WindowRecord& window,
                                      const std::vector<std::function<void(RecordWriter&)>>& controls) {
  RecordWriter out;
  out.Word(kWindowBlockKind);
  out.Word(kWindowBlockVersion);
  window.Write(out);
  WriteControlBlock(out, controls);
  return out.Take();
}

}  // namespace ox::authoring
