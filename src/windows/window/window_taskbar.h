// The progress that a window mirrors on its taskbar button: which gauge drives it, and the shell's object.
#ifndef WINDOWS_WINDOW_WINDOW_TASKBAR_H_
#define WINDOWS_WINDOW_WINDOW_TASKBAR_H_

#include "core/strings/wide_string.h"
#include "windows/taskbar/taskbar_progress.h"

namespace ox {

// The gauge choices that name no control: no taskbar progress, the status-bar gauge, the window's default gauge
// (also what an empty choice means).
inline constexpr wchar_t kTaskbarGaugeNone[] = L"<JaugeAucune>";
inline constexpr wchar_t kTaskbarGaugeStatusBar[] = L"<JaugeBarre>";
inline constexpr wchar_t kTaskbarGaugeDefault[] = L"<JaugeDefaut>";
// Flags of an update: the gauge has finished; take the given gauge as the default one without further test.
inline constexpr uint32_t kTaskbarGaugeFinished = 0x1;
inline constexpr uint32_t kTaskbarGaugeTakeAsDefault = 0x8;

struct WindowTaskbar {
  // The gauge whose progress the button shows: one of the choices above or a gauge control's name.
  CChaine sChoixJauge;
  CBarreTachesProgression progression;
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_TASKBAR_H_
