// The mouse cursor of a control, and the library-wide cursor that code sets for a while.
#ifndef CONTROLS_BASE_MOUSE_CURSOR_H_
#define CONTROLS_BASE_MOUSE_CURSOR_H_

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"

class CValeur;

namespace ox {
// The identifiers of a cursor description.
inline constexpr uint16_t kCursorNone = 0;
inline constexpr uint16_t kCursorFromFile = 0xF00D;
inline constexpr uint16_t kCursorLibraryHand = 31000;
inline constexpr uint16_t kCursorSystemHand = 32649;   // IDC_HAND
inline constexpr uint16_t kCursorSystemArrow = 32512;  // IDC_ARROW: the first system cursor number
inline constexpr uint16_t kCursorSystemWait = 32514;   // IDC_WAIT
// The library's cursor resources: the hand, and the sizing and drag cursors of the controls that use them.
inline constexpr uint16_t kCursorResourceHand = 8198;
inline constexpr uint16_t kFirstCursorResource = 8194;
inline constexpr uint16_t kLastCursorResource = 8202;
// The description version whose file cursor without a file name reads as no cursor.
inline constexpr int32_t kCursorVersionEmptyFileIsNone = 606;
// Modes of `CCurseurSouris::SetFichier`: a file that does not load is still recorded in the first, so that a
// later use tries again; the second loads the file's cursor and keeps the description as it was.
inline constexpr int32_t kCursorFileKeepName = 1;
inline constexpr int32_t kCursorFileHandleOnly = 2;
}  // namespace ox

// A control's cursor: a system cursor by number, the library's hand cursor, or a cursor file, and the loaded
// handle. The control also keeps the cursor of its native window's class, which it took from the class at
// creation so that the system no longer resets the cursor on every mouse move.
class CCurseurSouris {
 public:
  CCurseurSouris() = default;
  CCurseurSouris(const CCurseurSouris&) = delete;
  CCurseurSouris& operator=(const CCurseurSouris&) = delete;
  ~CCurseurSouris() { Libere(); }

  uint16_t nGetIdentifiant() const { return m_nIdentifiant; }
  const CChaine& sGetFichier() const { return m_sFichier; }
  HCURSOR hGetCurseur() const { return m_hCurseur; }
  bool bPossede() const { return static_cast<bool>(m_propre); }
  // False for no cursor, and for a file cursor without a file name.
  bool bEstDefini() const {
    return m_nIdentifiant != ox::kCursorNone && !(m_nIdentifiant == ox::kCursorFromFile && m_sFichier.bVide());
  }

  // A cursor number: keeps a cursor already loaded for the same number; 0 clears; a number that the system
  // cannot load leaves the description unchanged. The handle is loaded again on use.
  void SetIdSysteme(uint16_t nNumero);
  // A cursor file, loaded at once through the application context's cursor loader (see the modes above).
  void SetFichier(const wchar_t* pszFichier, void* pclObjetVM, int32_t nMode);
  // Loads the cursor when none is loaded; a cursor that does not load is tried again at the next use.
  void Charge(void* pclObjetVM);
  // A handle given from outside, not owned.
  void SetHandle(HCURSOR hCurseur);
  // Reads a description back, to be loaded on use.
  void SetDescription(uint16_t nIdentifiant, const wchar_t* pszFichier);
  // The file name as a text for a file cursor (the empty text without a name), else the number.
  void GetValeur(CValeur& valeur) const;
  // Destroys an owned handle and forgets the handle; `Libere` also frees the file name.
  void LibereCurseur();
  void Libere();

  HCURSOR hCurseurClasse = nullptr;

 private:
  uint16_t m_nIdentifiant = ox::kCursorNone;
  CChaine m_sFichier;
  // The handle, and the same when it was loaded from a file or from the library: destroyed with the description.
  void SetCurseur(HCURSOR hCurseur, bool bPossede) {
    m_hCurseur = hCurseur;
    m_propre.reset(bPossede ? hCurseur : nullptr);
  }

  HCURSOR m_hCurseur = nullptr;
  ox::NativeCursor m_propre;
};

// The library-wide cursor: a library cursor resource (numbers 1 to 0x7EFF) or a system cursor, shown at once.
// The cursor it loaded from the library is destroyed when the next one is set and at shutdown.
void SetCurseurChamp(uint32_t nNumero);
void LibereCurseurChamp();

#endif  // CONTROLS_BASE_MOUSE_CURSOR_H_
