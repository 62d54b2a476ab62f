// A control for the drag classes: it records each step it is given and answers what the test sets.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/system/owned_handle.h"
#include "draw/drag_drop/drag_control.h"

namespace ox::test {

// Answers every call of the drag control interface from public fields that a test sets beforehand.
// The begin, enter, over, drop, leave and end calls also append a short text to `steps`, so a test
// can check which calls came and in what order; the query and picture calls leave no trace there.
// The variants logged with "auto" ignore their arguments, while the programmed ones also keep
// points, data pointer or effect for later checks. Hooks run before their own step is logged, so
// steps logged from inside a hook come first.
class FakeDragControl : public ox::DragDropControl {
 public:
  HWND hGetFenetreGlisser() override { return window; }
  int32_t nGetModeSource() override { return sourceMode; }
  int32_t nGetModeCible() override { return targetMode; }
  // The default handledEvent is 0, so event 0 counts as handled until a test sets another number.
  bool bGereEvenementGlisser(int32_t event) override { return event == handledEvent; }
  bool bEtatActif() override { return active; }
  bool bEtatInactif() override { return inactive; }
  int32_t nGetTypeGlisser() override { return type; }

  // The comma operator logs first and then yields the answer, so a refused begin still appears in
  // `steps`.
  bool bDebutGlisserAuto() override { return Log("begin auto"), allowBegin; }
  bool bDebutGlisserProgramme(int32_t x, int32_t y) override {
    beginPoint = POINT{x, y};
    return Log("begin"), allowBegin;
  }
  DWORD nEntreeAuto(IDataObject*, DWORD, int32_t, int32_t) override { return Log("enter auto"), effect; }
  DWORD nEntreeProgramme(IDataObject* data, DWORD, int32_t x, int32_t y) override {
    // Kept without AddRef: the pointer may only be used while the caller still holds the data
    // object.
    lastData = data;
    lastPoint = POINT{x, y};
    if (onOver) onOver();
    return Log("enter"), effect;
  }
  DWORD nSurvolAuto(IDataObject*, DWORD, int32_t, int32_t) override { return Log("over auto"), effect; }
  DWORD nSurvolProgramme(IDataObject* data, DWORD, int32_t x, int32_t y) override {
    lastData = data;
    lastPoint = POINT{x, y};
    if (onOver) onOver();
    return Log("over"), effect;
  }
  bool bDepotAuto(IDataObject*, DWORD, int32_t, int32_t) override { return Log("drop auto"), acceptDrop; }
  bool bDepotProgramme(IDataObject* data, DWORD chosen, int32_t, int32_t) override {
    lastData = data;
    // Stored before the hook runs, so onDrop can already read the chosen effect.
    droppedEffect = chosen;
    if (onDrop) onDrop(data);
    return Log("drop"), acceptDrop;
  }
  void SortieAuto() override { Log("leave auto"); }
  void SortieProgramme() override { Log("leave"); }
  void FinGlisserAuto() override { Log("end auto"); }
  void FinGlisserProgramme() override { Log("end"); }
  bool bRectImageGlisser(RECT& rect) override {
    rect = picture;
    return !IsRectEmpty(&picture);
  }
  void DessineImageGlisser(HDC hdc, const RECT& rect) override {
    // The temporary brush lives until the end of the full expression, so it is deleted only after
    // FillRect has used it.
    FillRect(hdc, &rect, ox::GdiObject<HBRUSH>(CreateSolidBrush(pictureColour)).get());
  }

  HWND window = nullptr;
  int32_t sourceMode = ox::kDragDropProgrammed;
  int32_t targetMode = ox::kDragDropProgrammed;
  int32_t handledEvent = 0;
  bool active = true;
  bool inactive = false;
  int32_t type = 1;
  bool allowBegin = true;
  bool acceptDrop = true;
  DWORD effect = DROPEFFECT_MOVE;
  DWORD droppedEffect = 0;
  POINT beginPoint = {};
  POINT lastPoint = {};
  IDataObject* lastData = nullptr;
  // A plain function pointer takes a lambda without captures only, so a hook reaches test state
  // through statics or globals.
  void (*onDrop)(IDataObject*) = nullptr;
  void (*onOver)() = nullptr;  // at the enter and every over step
  // The dragged picture's screen rectangle at the start (empty: none), filled with its colour.
  RECT picture = {};
  COLORREF pictureColour = RGB(200, 0, 0);
  std::vector<std::string> steps;

 private:
  void Log(const char* step) { steps.push_back(step); }
};

}  // namespace ox::test
