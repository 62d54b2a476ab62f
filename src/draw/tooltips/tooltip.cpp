#include "draw/tooltips/tooltip.h"

#include <commctrl.h>

namespace {
// The tool record that the tooltip window is sent: the whole record, 48 bytes on the product's 32-bit build.
constexpr UINT kTailleOutil = sizeof(TTTOOLINFOW);
#if defined(__i386__)
static_assert(kTailleOutil == 48, "the tool record is 48 bytes");
#endif
}  // namespace

CInfoBulle::~CInfoBulle() {
  if (m_hInfoBulle) DestroyWindow(m_hInfoBulle);
}

bool CInfoBulle::bPrepare() {
  if (m_hInfoBulle) return true;
  m_hInfoBulle = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hProprietaire, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  return m_hInfoBulle != nullptr;
}

void CInfoBulle::RemplitOutil(TTTOOLINFOW& outil, HWND hOutil, const wchar_t* pszTexte) const {
  outil = {};
  outil.cbSize = kTailleOutil;
  outil.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  outil.hwnd = m_hProprietaire;
  outil.uId = reinterpret_cast<UINT_PTR>(hOutil);
  outil.lpszText = const_cast<wchar_t*>(pszTexte ? pszTexte : L"");
}

bool CInfoBulle::AjouteOutil(HWND hOutil, const wchar_t* pszTexte) {
  if (!hOutil || !bPrepare()) return false;
  TTTOOLINFOW outil;
  RemplitOutil(outil, hOutil, pszTexte);
  m_hOutil = hOutil;
  return SendMessageW(m_hInfoBulle, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&outil)) != 0;
}

void CInfoBulle::SupprimeOutil(HWND hOutil) {
  if (!m_hInfoBulle || !hOutil) return;
  TTTOOLINFOW outil;
  RemplitOutil(outil, hOutil, nullptr);
  SendMessageW(m_hInfoBulle, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&outil));
  if (m_hOutil == hOutil) m_hOutil = nullptr;
}

void CInfoBulle::MetAJourOutil(HWND hOutil, const wchar_t* pszTexte, uint32_t nDrapeaux) {
  if (!bPrepare()) return;
  // A visible tip whose text did not change is left alone, so that it does not flicker.
  if ((nDrapeaux & ox::kTooltipUnlessVisible) && IsWindowVisible(m_hInfoBulle)) return;
  TTTOOLINFOW outil;
  RemplitOutil(outil, hOutil, pszTexte);
  outil.uFlags = TTF_IDISHWND;
  SendMessageW(m_hInfoBulle, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&outil));
  // The tip follows the mouse: one pending move would show the old position's tip again.
  if (!(nDrapeaux & ox::kTooltipKeepMouseMove)) {
    MSG message;
    PeekMessageW(&message, nullptr, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE);
  }
  m_hOutil = hOutil;
}

void CInfoBulle::SetCouleurs(uint32_t nCouleurTexte, uint32_t nCouleurFond) {
  if (!bPrepare()) return;
  const COLORREF fond = nCouleurFond == kCouleurDefautInfoBulle ? GetSysColor(COLOR_INFOBK) : nCouleurFond;
  const COLORREF texte = nCouleurTexte == kCouleurDefautInfoBulle ? GetSysColor(COLOR_INFOTEXT) : nCouleurTexte;
  SendMessageW(m_hInfoBulle, TTM_SETTIPBKCOLOR, fond, 0);
  SendMessageW(m_hInfoBulle, TTM_SETTIPTEXTCOLOR, texte, 0);
}
