// CBarreTachesProgression: the progress that a window shows on its taskbar button, through the shell's taskbar
// list (ITaskbarList3, Windows 7 and later). The window decides which of its gauges is mirrored and writes the
// button's window before each update; this object turns a percentage or an indeterminate state into the shell's
// calls. On older systems every operation does nothing and answers false.
#ifndef WINDOWS_TASKBAR_TASKBAR_PROGRESS_H_
#define WINDOWS_TASKBAR_TASKBAR_PROGRESS_H_

#include <windows.h>

#include <stdint.h>

#include "core/system/owned_handle.h"

struct ITaskbarList3;

namespace ox {
// The shell's taskbar list object and its third interface.
inline constexpr GUID kClsidTaskbarList = {
    0x56FDF344, 0xFD6D, 0x11D0, {0x95, 0x8A, 0x00, 0x60, 0x97, 0xC9, 0xA0, 0x90}};
inline constexpr GUID kIidTaskbarList3 = {0xEA1AFB91, 0x9E28, 0x4B86, {0x90, 0xE9, 0x9E, 0x9F, 0x8A, 0x5E, 0xEF, 0xAF}};
// The module of the shell that serves the taskbar list, held while the list is.
inline constexpr wchar_t kModuleTaskbar[] = L"ExplorerFrame.dll";
}  // namespace ox

class CBarreTachesProgression {
 public:
  // Out of line, where the list's interface is known.
  CBarreTachesProgression();
  CBarreTachesProgression(const CBarreTachesProgression&) = delete;
  CBarreTachesProgression& operator=(const CBarreTachesProgression&) = delete;
  virtual ~CBarreTachesProgression();

  // Makes sure that the taskbar list exists: false before Windows 7, when COM did not start on this thread (the
  // object then gives up for its life), or when the list could not be made (the next use tries again).
  bool bInitialise();
  // A determinate progress of nValeur percent on the button of the window; 0 and 100 show no progress at all. The
  // second argument is not used. False, with no call to the shell, without a list or a window.
  bool bSetValeur(uint32_t nValeur, uint32_t nInutilise);
  // The shell's busy state, or no progress.
  bool bSetIndetermine(bool bIndetermine);
  // Removes the progress from the button, gives the list and the module back and forgets the window.
  void Libere();

  void SetFenetre(HWND hFenetre) { m_hFenetre = hFenetre; }
  HWND hGetFenetre() const { return m_hFenetre; }
  bool bInitialisee() const { return m_bInitialise != 0; }
  bool bAListe() const { return static_cast<bool>(m_liste); }

 private:
  int32_t m_bInitialise = 0;
  ox::ComPtr<ITaskbarList3> m_liste;
  HWND m_hFenetre = nullptr;
  ox::LoadedModule m_module;  // one load, while the list is held
};

#endif  // WINDOWS_TASKBAR_TASKBAR_PROGRESS_H_
