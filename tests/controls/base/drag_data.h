// Drag data as a control's drag start makes it in this process: the drag record that names its source control, and
// the control's own formats of what it drags.
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <ole2.h>

#include "controls/base/standard_control.h"
#include "core/system/owned_handle.h"
#include "draw/drag_drop/data_source.h"
#include "functions/drag_drop/drag_drop_data.h"

namespace ox::test {

// Adds to the data the drag record of this process that names `source` as the control dragged from.
inline void AddDragRecord(CSourceDonnees* data, CChamp* source) {
  DragRecord record;
  record.nProcessus = GetCurrentProcessId();
  record.pclSource = source;
  HGLOBAL block = nullptr;
  EXPECT_TRUE(bCreeHGlobal(&block, &record, sizeof record));
  pclAjouteFormatHGlobal(data, ReglagesGlisserDeposer().nFormatChamp, block);
}

// The drag data of a control's selection, as its drag start makes it, with the drag record naming it.
inline ComPtr<CSourceDonnees> SelectionDragData(CChampStandard* control) {
  ComPtr<CSourceDonnees> data(control->pclCreeDonneesGlisser());
  AddDragRecord(data.get(), control);
  DWORD effects = DROPEFFECT_COPY | DROPEFFECT_MOVE;
  control->RemplitDonneesGlisser(data.get(), POINT{}, effects);
  return data;
}

}  // namespace ox::test
