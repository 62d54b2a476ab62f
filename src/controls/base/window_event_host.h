// What raising a control's events and intercepting its messages ask of the window that holds it.
#ifndef CONTROLS_BASE_WINDOW_EVENT_HOST_H_
#define CONTROLS_BASE_WINDOW_EVENT_HOST_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/abi.h>
#include <ox220obj/event_observer.h>

class CChamp;
class CColonne;

namespace ox {

// The window's record of the message being processed, which application procedures read and answer through.
struct CurrentEventRecord {
  static constexpr int32_t kNoReturnValue = static_cast<int32_t>(0xE35A6BCA);
  HWND hFenetre = nullptr;
  const wchar_t* pszNom = nullptr;
  UINT nMessage = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  int32_t nRetour = kNoReturnValue;  // set by a procedure that gives the message's result
};

// The window's record of the last press in a table's rows: its kind (2 for a press in a row) and the column object
// under the pointer (null for none); not owned.
inline constexpr int32_t kTableClickInRow = 2;
struct TableClickRecord {
  int32_t nGenre = 0;
  CColonne* pclColonne = nullptr;
};

// The window's part in its controls' events: whether the application has code for one of the window's events,
// the record of the message being processed, the optional events declared on a control for a Windows message,
// and the window's own event observer and procedures. The window object implements it and answers it through
// `CChamp::pclGetEvenementsFenetre`.
class WindowEventHost {
 public:
  // Whether the application has code for the window's event of that number.
  virtual bool bACodeEvenement(int32_t nEvenement) = 0;
  // Interceptions: the record of the message being processed, and the optional events that the application
  // declared on a control for a Windows message (mode 1 before the procedure, 0 after); false when the control
  // has none, else true with stop set when the message must go no further.
  virtual CurrentEventRecord& EvenementCourant() = 0;
  virtual TableClickRecord& ClicTable() = 0;
  virtual bool bExecuteEvenementMessage(UINT nMessage, CChamp& champ, int32_t nMode, bool& bStop) = 0;
  // The window's own event observer and its flag, which replace the application's; null for none.
  virtual OXPFN_ObservateurEvenement pfnGetObservateurEvenement(int32_t& nDrapeau) = 0;
  // The window's procedure registered for (control, event, mode: 1 before the control's code, 0 after), or 0.
  virtual OXMOT nGetProcedureEvenement(const CChamp& champ, int32_t nEvenement, int32_t nMode) = 0;

 protected:
  ~WindowEventHost() = default;
};

}  // namespace ox

#endif  // CONTROLS_BASE_WINDOW_EVENT_HOST_H_
