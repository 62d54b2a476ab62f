#include "bridge/context/display_services.h"

#include <windows.h>

#include <stdio.h>

#include <ox220obj/private_messages.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/context/context_errors.h"
#include "bridge/context/open_window_services.h"
#include "core/system/owned_handle.h"

uint8_t nJeuCaracteresPolices = kJeuCaracteresPropre;
uint32_t nPageCodeApplication = 0;

namespace {

int32_t gnDPIEcranCache = 0;
constexpr uint32_t kPageCodeUTF8 = 65001;
constexpr uint8_t kJeuGB2312 = GB2312_CHARSET;

int32_t nLitDPIEcran() {
  const ox::WindowDc bureau(GetDesktopWindow());
  return GetDeviceCaps(bureau.get(), LOGPIXELSX);
}

// The code page of a GDI character set; 0 for the ANSI and default sets, which follow each window.
uint32_t nPageCodeDeCharset(uint8_t jeu) {
  if (jeu == ANSI_CHARSET || jeu == DEFAULT_CHARSET) return 0;
  CHARSETINFO info = {};
  if (!TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<uintptr_t>(jeu)), &info, TCI_SRCCHARSET)) return 0;
  return info.ciACP;
}

}  // namespace

int32_t nDPIEcran(uint32_t nOptions) {
  if (nOptions & kDPIRelire) return nLitDPIEcran();
  if (gnDPIEcranCache == 0) gnDPIEcranCache = nLitDPIEcran();
  return gnDPIEcranCache;
}

int32_t nChangeJeuCaracteres(uint32_t nJeuCaracteres, CXError* pErreur) {
  const int32_t precedent = nJeuCaracteresPolices;
  CContexteApplication* contexte = gpclContexteApplication;
  const bool modeAnsi =
      contexte && contexte->pclGetRuntimeVM() && contexte->pclGetRuntimeVM()->nGetModeExecution() == ox::kRunModeAnsi;
  if (!modeAnsi)
    nJeuCaracteresPolices =
        nJeuCaracteres == kPageCodeUTF8 ? kJeuCaracteresPropre : static_cast<uint8_t>(nJeuCaracteres & 0xFF);
  if (modeAnsi && nJeuCaracteresPolices == kJeuGB2312) nJeuCaracteresPolices = kJeuCaracteresPropre;

  const uint32_t pageCode =
      nJeuCaracteres == kPageCodeUTF8 ? kPageCodeUTF8 : nPageCodeDeCharset(static_cast<uint8_t>(nJeuCaracteres));
  if (pageCode != 0 && nJeuCaracteres != kPageCodeUTF8 && !IsValidCodePage(pageCode)) {
    wchar_t page[16];
    wchar_t jeu[16];
    swprintf(page, 16, L"%u", pageCode);
    swprintf(jeu, 16, L"%u", nJeuCaracteres);
    ox::EcritErreur(pErreur, ox::kErrorCodePageNotInstalled, page, jeu);
    return -1;
  }
  nPageCodeApplication = pageCode;
  return precedent;
}

COLORREF nCouleurLienDefaut(int32_t nGenre) { return nGenre == 1 ? RGB(0, 128, 128) : RGB(0, 0, 255); }

void CContexteApplication::DebutSablier() {
  EnterCriticalSection(&csSablier);
  const HCURSOR precedent = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  bSablier = 1;
  if (nNiveauSablier == 0) hCurseurAvantSablier = precedent;
  ++nNiveauSablier;
  LeaveCriticalSection(&csSablier);
}

void CContexteApplication::FinSablier() {
  EnterCriticalSection(&csSablier);
  if (nNiveauSablier > 1) {
    --nNiveauSablier;
  } else if (nNiveauSablier == 1) {
    SetCursor(hCurseurAvantSablier);
    bSablier = 0;
    nNiveauSablier = 0;
  }
  LeaveCriticalSection(&csSablier);
}

void CContexteApplication::TermineSablier() {
  EnterCriticalSection(&csSablier);
  nNiveauSablier = 1;
  FinSablier();
  LeaveCriticalSection(&csSablier);
}

void CContexteApplication::AnnuleSablier() {
  if (nNiveauSablier == 0) return;
  nNiveauSablier = 0;
  SetCursor(hCurseurAvantSablier);
  bSablier = 0;
}

namespace {

// Private query that the library's native windows answer with their object.
constexpr UINT kMessageObjetFenetre = ox::kMessageQueryObject;
constexpr UINT kDelaiReponseFenetre = 10;

}  // namespace

void CContexteApplication::SetIntensiteGrisage(int32_t nTaux) {
  if (nTaux > 100 || nTaux == nTauxGrisage) return;
  nTauxGrisage = nTaux;
  // Every window paints again at the new rate, then what is pending is painted.
  if (pfnRedessineFenetresGrisees) pfnRedessineFenetresGrisees();
  MetAJourFenetres();
}

void CContexteApplication::MetAJourFenetres() {
  // The library's windows of this thread first, then, from the main thread only, the other programs' windows.
  if (const auto pfnMetAJour = ox::ServicesFenetresOuvertes().pfnMetAJour) pfnMetAJour();
  if (GetCurrentThreadId() != nThreadPrincipal) return;
  const HWND bureau = GetDesktopWindow();
  UpdateWindow(bureau);
  for (HWND fenetre = GetWindow(bureau, GW_CHILD); fenetre; fenetre = GetWindow(fenetre, GW_HWNDNEXT)) {
    if (!IsWindowVisible(fenetre) || !GetUpdateRect(fenetre, nullptr, FALSE)) continue;
    // The library's own windows answer the query with their object; they are painted through it.
    DWORD_PTR objet = 0;
    if (GetWindowThreadProcessId(fenetre, nullptr) == GetCurrentThreadId() &&
        SendMessageTimeoutW(fenetre, kMessageObjetFenetre, 0, 0, SMTO_ABORTIFHUNG, kDelaiReponseFenetre, &objet) &&
        objet != 0)
      continue;
    DWORD_PTR reponse = 0;
    if (SendMessageTimeoutW(fenetre, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kDelaiReponseFenetre, &reponse))
      UpdateWindow(fenetre);
  }
}

void CContexteApplication::PourChaqueChamp(ox::ControlVisitor& visiteur) {
  if (const auto pfnPourChaque = ox::ServicesFenetresOuvertes().pfnPourChaqueChamp) pfnPourChaque(visiteur);
}

void CContexteApplication::PourChaqueCamera(ox::ControlVisitor& visiteur) {
  if (const auto pfnPourChaque = ox::ServicesFenetresOuvertes().pfnPourChaqueCamera) pfnPourChaque(visiteur);
}

void CContexteApplication::AttendTraitementsFenetres() {
  if (const auto pfnAttend = ox::ServicesFenetresOuvertes().pfnAttendTraitements) pfnAttend();
}
