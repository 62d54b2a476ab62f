// The tree map in window descriptions: its style element (the frames of items, of the selected item and of node
// captions, and the cushion flag) and its own part (option, label mode, display mask, percentage).
#ifndef OX220_HOST_AUTHORING_CONTROLS_TREE_MAP_H
#define OX220_HOST_AUTHORING_CONTROLS_TREE_MAP_H

#include <stdint.h>

#include <memory>
#include <string>

#include "authoring.h"

namespace ox::authoring {

struct TreeMapElementRecord {
  static constexpr uint32_t kVersion = 15103;
  StyleElementRecord element;
  CaptionFrameRecord item, selected, node, highlightedNode;
  int32_t keptFlag = 1;
  int32_t cushion = 1;

  TreeMapElementRecord();
  void Write(RecordWriter& out) const;
};

struct TreeMapPart : ControlPart {
  static constexpr uint32_t kVersion = 1504;
  TreeMapElementRecord style;
  int32_t option = 1;
  int32_t labelMode = 1;  // 1 the items' labels, 2 the nodes' captions
  std::wstring mask = L"DiskSize";
  int32_t showPercentage = 1;
  uint32_t version = kVersion;  // older versions write fewer fields

  std::unique_ptr<ControlPart> Clone() const override { return std::make_unique<TreeMapPart>(*this); }
  void WriteElement(RecordWriter& element) const override { style.Write(element); }
  void WriteOwn(RecordWriter& out) const override;
  void SetBackground(uint32_t colour) override { style.element.frame.frame.background = colour; }
};

Control TreeMap(std::wstring name);

}  // namespace ox::authoring

#endif  // OX220_HOST_AUTHORING_CONTROLS_TREE_MAP_H
