// The list of panes in window descriptions: the list box's style element with the panes' own block after it, the
// list box's own part, then the panes (each with its controls), the template's place and record, and the host's
// option. A pane's controls are placed in the list's client area, inside their row.
//
//   window.Add(PaneList(L"Orders").At(16, 16, 300, 84).Own<PaneListPart>()
//                  .Pane(40, {Label(L"Title").At(8, 10, 200, 20)})
//                  .Template(40, {Label(L"Line").At(8, 50, 200, 20)}))
#ifndef OX220_HOST_AUTHORING_CONTROLS_PANES_H
#define OX220_HOST_AUTHORING_CONTROLS_PANES_H

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "authoring.h"
#include "controls/list.h"

namespace ox::authoring {

struct PaneRecord {
  static constexpr uint32_t kVersion = 103;
  std::vector<Control> controls;
  int32_t described = 1;
  int32_t height = 23;  // at 96 DPI
  int32_t visible = 1;
  int32_t selectionMode = -1;  // 0 never selected by a click, 1 always, else when no control takes the click
  uint32_t version = kVersion;

  void Write(RecordWriter& out) const;
};

struct PaneListPart : ListPart {
  static constexpr uint32_t kPaneListVersion = 170201;
  static constexpr uint32_t kPaneStyleVersion = 2;  // the separator alone: the selection keeps its defaults
  uint32_t paneStyleVersion = kPaneStyleVersion;
  uint32_t separator = 0xCACACA;
  std::vector<PaneRecord> panes;  // the designed panes in row order, the template among them
  int32_t templatePosition = -1;
  uint32_t hostOption = 0;
  uint32_t paneListVersion = kPaneListVersion;

  PaneListPart();
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<PaneListPart>(*this); }
  void WriteElement(RecordWriter& element) const override;
  void WriteOwn(RecordWriter& out) const override;

  // A designed pane of that height, holding the controls; the template is the pane that the program copies.
  PaneListPart& Pane(int32_t height, std::vector<Control> controls, int32_t selectionMode = -1);
  PaneListPart& Template(int32_t height, std::vector<Control> controls, int32_t selectionMode = -1);

 private:
  int32_t nextTabNumber_ = 0;
};

Control PaneList(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_PANES_H
