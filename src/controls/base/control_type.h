// Factory type ids: the number by which a control, window or element is created, 0 to 124.
#ifndef CONTROLS_BASE_CONTROL_TYPE_H_
#define CONTROLS_BASE_CONTROL_TYPE_H_

#include <stdint.h>

namespace ox {

inline constexpr int32_t kFactoryTypeCount = 125;

// The factory type ids that have a name of their own. Ids that give a default element, or that are unavailable,
// are known by the factory table alone.
enum class ControlType : int32_t {
  ApplicationContext = 0,
  Window = 1,
  Edit = 2,
  Label = 3,
  Button = 4,
  CheckBox = 5,
  RadioButton = 6,
  ListBox = 7,
  Image = 8,
  Table = 9,
  ProgressBar = 10,
  SpinButton = 11,
  Slider = 12,
  RotarySlider = 13,
  ComboBox = 14,
  OleContainer = 15,
  Tab = 16,
  ActiveX = 17,
  ScrollBar = 18,
  TreeView = 19,
  Shape = 20,
  EditVariant = 21,
  DockableBar = 22,
  Html = 23,
  Camera = 24,
  Stream = 25,
  BarCode = 26,
  ImageListView = 27,
  Splitter = 28,
  ToolBox = 29,
  Looper = 30,
  InternalWindow = 31,
  InternalWindowLocked = 32,  // the same class as 31, with its lock flag set
  Chart = 33,
  CollapsibleContainer = 34,
  HierarchicalTable = 35,
  Xaml = 36,
  XamlList = 37,
  XamlImage = 38,
  Video = 39,
  ContainerBase = 40,
  ColumnType41 = 41,
  Type42Flagged = 42,  // the class of 43, with its type-42 flag set
  Type43 = 43,
  Calendar = 47,
  CheckBoxOption = 50,
  RadioButtonOption = 51,
  ListItem = 52,
  ColumnElement = 53,
  CellElement = 54,
  Menu = 55,
  Column = 56,
  TabPane = 57,
  TreeNode = 59,
  ListViewItem = 61,
  ElementType62 = 62,
  ToolBoxPane = 63,
  ElementType64 = 64,
  CaretSelection = 65,
  TreeTableColumnElement = 66,
  TreeTableCellElement = 67,
  TreeTableColumn = 68,
  DateElement = 69,
  ComboBoxVariant = 70,
  ScrollBarVariant = 72,
  TreeMap = 74,
  Agenda = 76,
  Planning = 80,
  DotNet = 81,
  Rating = 85,
  OrgChart = 86,
  TabVariant = 87,
  ContainerVariant = 88,
  PaneContainerVariant = 89,
  Map = 92,
  ImageVariant = 93,  // the class of 8
  ListBoxVariant = 97,
  ElementType98 = 98,
  PlanningVariant = 99,
  PivotTable = 102,
  ColumnVariant = 106,  // the class of 56
  NotCreatable = 108,   // exists, but this library cannot create it (E_NOINTERFACE)
  ProgressPlanning = 110,
  Board = 111,
  IndeterminateGauge = 113,
  Spreadsheet = 114,
  Note = 118,
  PostIt = 119,
  XevTextToolbar = 120,
  XevImageRibbon = 124,
};

// The number of a factory type, as `CObjet::nGetType` answers it.
constexpr int32_t nIdType(ControlType type) { return static_cast<int32_t>(type); }

}  // namespace ox

#endif  // CONTROLS_BASE_CONTROL_TYPE_H_
