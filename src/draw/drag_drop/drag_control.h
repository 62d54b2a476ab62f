// What the drag source and the drop target ask of the control they serve: its drag-source and drop-target modes,
// whether the application's code handles a drag event, and, for every step, the control's automatic operation
// (its built-in drag and drop) and its programmed one (the application's drag events).
#ifndef DRAW_DRAG_DROP_DRAG_CONTROL_H_
#define DRAW_DRAG_DROP_DRAG_CONTROL_H_

#include <windows.h>

#include <ole2.h>

#include <stdint.h>

#include <ox220obj/events.h>

namespace ox {

// Modes of a control's drag source and drop target.
enum DragDropMode : int32_t { kDragDropNone = 0, kDragDropAutomatic = 1, kDragDropProgrammed = 2 };

class DragDropControl {
 public:
  virtual HWND hGetFenetreGlisser() = 0;
  virtual int32_t nGetModeSource() = 0;
  virtual int32_t nGetModeCible() = 0;
  virtual bool bGereEvenementGlisser(int32_t nEvenement) = 0;
  // The control's state tests for a drop: active (the control and its parents), inactive; and its type number.
  virtual bool bEtatActif() = 0;
  virtual bool bEtatInactif() = 0;
  virtual int32_t nGetTypeGlisser() = 0;

  virtual bool bDebutGlisserAuto() { return true; }
  virtual bool bDebutGlisserProgramme(int32_t x, int32_t y) = 0;
  virtual DWORD nEntreeAuto(IDataObject*, DWORD /*nTouches*/, int32_t /*x*/, int32_t /*y*/) { return 0; }
  virtual DWORD nEntreeProgramme(IDataObject* pclDonnees, DWORD nTouches, int32_t x, int32_t y) = 0;
  virtual DWORD nSurvolAuto(IDataObject*, DWORD /*nTouches*/, int32_t /*x*/, int32_t /*y*/) { return 0; }
  virtual DWORD nSurvolProgramme(IDataObject* pclDonnees, DWORD nTouches, int32_t x, int32_t y) = 0;
  virtual bool bDepotAuto(IDataObject*, DWORD /*nEffet*/, int32_t /*x*/, int32_t /*y*/) { return false; }
  virtual bool bDepotProgramme(IDataObject* pclDonnees, DWORD nEffet, int32_t x, int32_t y) = 0;
  virtual void SortieAuto() {}
  virtual void SortieProgramme() = 0;
  virtual void FinGlisserAuto() {}
  virtual void FinGlisserProgramme() = 0;
  // The picture of what is dragged, which follows the mouse during the drag: its screen rectangle when the
  // drag starts (false for none), and its drawing into a rectangle of a device context.
  virtual bool bRectImageGlisser(RECT& /*rcEcran*/) { return false; }
  virtual void DessineImageGlisser(HDC /*hdc*/, const RECT& /*rect*/) {}

  // The mode in force for a step: programmed whenever the application handles the step's event.
  int32_t nModeEtape(int32_t nMode, int32_t nEvenement) {
    return bGereEvenementGlisser(nEvenement) ? kDragDropProgrammed : nMode;
  }

 protected:
  ~DragDropControl() = default;
};

}  // namespace ox

#endif  // DRAW_DRAG_DROP_DRAG_CONTROL_H_
