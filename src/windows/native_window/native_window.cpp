/*
 * Provides the default behaviour of a wrapped Win32 window, which derived classes override where
 * they need styles, a class name or message handling of their own, and a reference-counted variant
 * that deletes itself.
 */
#include "windows/native_window/native_window.h"

namespace {
// Bit of `Invalide`'s flags that erases the background.
constexpr uint32_t kInvalidateErase = 0x1;
}  // namespace

CFenetreWin::CFenetreWin() = default;

CFenetreWin::~CFenetreWin() {
  if (m_hWnd && IsWindow(m_hWnd)) Detruit();
}

void CFenetreWin::Detruit() {
  if (!m_hWnd) return;
  // DestroyWindow works only on the thread that made the window. From another thread a WM_CLOSE is
  // sent instead, for the window's own thread to act on.
  if (GetWindowThreadProcessId(m_hWnd, nullptr) == GetCurrentThreadId())
    DestroyWindow(m_hWnd);
  else
    SendMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

void CFenetreWin::AjusteStyles(DWORD&, DWORD&) {}

void* CFenetreWin::pGetParamCreation() { return nullptr; }

const wchar_t* CFenetreWin::pszGetNomClasse() const { return ox::kWindowClassName; }

bool CFenetreWin::bCreeAnsi() const { return false; }

void CFenetreWin::Invalide(const RECT* pRect, uint32_t nDrapeaux) {
  if (m_hWnd) InvalidateRect(m_hWnd, pRect, (nDrapeaux & kInvalidateErase) != 0);
}

bool CFenetreWin::TraiteMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

CFenetreWin::Traitement CFenetreWin::pfnGetTraitement(UINT) { return nullptr; }

const wchar_t* CFenetreWin::pszGetNom() const { return L"?"; }

int32_t CFenetreWinAutonome::AjouteReference() {
  return InterlockedIncrement(reinterpret_cast<volatile LONG*>(&m_nReferences));
}

int32_t CFenetreWinAutonome::nLibereReference() {
  // The count is kept in a local, because the object no longer exists after the delete. It must
  // therefore have been made with new.
  const LONG count = InterlockedDecrement(reinterpret_cast<volatile LONG*>(&m_nReferences));
  if (count == 0) delete this;
  return count;
}
