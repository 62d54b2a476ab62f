// The looper in window descriptions: the table's style element and own part, the block of its template controls
// (each at its place inside one repetition), then the looper's block. A `looperVersion` below the current one
// writes the fields of that older version, for tests of old descriptions.
//
//   window.Add(Looper(L"People").At(16, 16, 300, 240).Own<LooperPart>()
//                  .Add(Label(L"Name").At(4, 4, 100, 20)).Add(Edit(L"Town").At(110, 4, 120, 20)))
#ifndef OX220_HOST_AUTHORING_CONTROLS_LOOPER_H
#define OX220_HOST_AUTHORING_CONTROLS_LOOPER_H

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "authoring.h"
#include "controls/table.h"

namespace ox::authoring {

struct LooperPart : TablePart {
  static constexpr uint32_t kLooperVersion = 1013;
  std::vector<Control> templates;
  int32_t fixedWidthMode = 0;
  int32_t repetitionWidth = 0;  // at 96 DPI: the width of a repetition in the fixed-width modes
  int32_t lineHeight = 64;      // at 96 DPI
  int32_t widthMode = 0;
  int32_t acrossResize = 0;
  int32_t scrollBarReserve = 0;
  int32_t breakOption = 0;
  std::wstring tableText;
  int32_t tableOption = 1;
  int32_t interfaceOption = 0;
  int32_t referenceExtent = 0;  // at 96 DPI
  int32_t clickOption = 1;
  std::vector<uint8_t> laterLooperFields;  // bytes of a newer version, inside the block
  uint32_t looperVersion = kLooperVersion;

  LooperPart();
  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<LooperPart>(*this); }
  void WriteOwn(RecordWriter& out) const override;
  // The break levels are written in the looper's own block: the table's block holds none of them.
  void WriteBreakLevels(RecordWriter& /*out*/) const override {}

  // A template control, at its place inside a repetition, numbered in the tab order.
  LooperPart& Add(Control control);
  LooperPart& LineHeight(int32_t height) {
    lineHeight = height;
    return *this;
  }

 private:
  int32_t nextTabNumber_ = 0;
};

Control Looper(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_LOOPER_H
