#include "core/system/system_helpers.h"

#include <atomic>
#include <cstring>
#include <cwchar>

#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"

namespace {
constexpr int kSessionDistante = 0x1000;  // SM_REMOTESESSION
constexpr DWORD kTailleEnteteDIB = sizeof(BITMAPINFOHEADER);
constexpr DWORD kTailleEnteteCore = sizeof(BITMAPCOREHEADER);
using PFN_GET_SYSTEM_METRICS = int(WINAPI*)(int);
}  // namespace

bool bSessionDistante() {
  static const bool reponse = bCalculeSessionDistante();
  return reponse;
}

bool bCalculeSessionDistante() {
  if (!bVersionWindowsMin(5, 0)) return bSuiteTerminalServer();
  HMODULE user32 = GetModuleHandleW(L"USER32");
  if (user32 == nullptr) return false;
  const auto metrique =
      reinterpret_cast<PFN_GET_SYSTEM_METRICS>(reinterpret_cast<void*>(GetProcAddress(user32, "GetSystemMetrics")));
  return metrique && metrique(kSessionDistante) > 0;
}

bool bSuiteTerminalServer() {
  HKEY cle = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\ProductOptions", 0, KEY_READ, &cle) !=
      ERROR_SUCCESS)
    return false;
  bool trouve = false;
  DWORD taille = 0, type = 0;
  if (RegQueryValueExW(cle, L"ProductSuite", nullptr, nullptr, nullptr, &taille) == ERROR_SUCCESS && taille > 0) {
    // Room for two more terminators, in case the stored list lacks them.
    auto* liste = static_cast<wchar_t*>(LocalAlloc(LPTR, taille + 2 * sizeof(wchar_t)));
    if (liste &&
        RegQueryValueExW(cle, L"ProductSuite", nullptr, &type, reinterpret_cast<BYTE*>(liste), &taille) ==
            ERROR_SUCCESS &&
        type == REG_MULTI_SZ) {
      for (const wchar_t* mot = liste; *mot && !trouve; mot += wcslen(mot) + 1)
        trouve = _wcsicmp(mot, L"Terminal Server") == 0;
    }
    LocalFree(liste);
  }
  RegCloseKey(cle);
  return trouve;
}

uint32_t nTailleTableCouleurs(const BITMAPINFOHEADER& entete) {
  uint32_t couleurs = entete.biClrUsed;
  if (couleurs == 0) {
    switch (entete.biBitCount) {
      case 1:
        couleurs = 2;
        break;
      case 4:
        couleurs = 16;
        break;
      case 8:
        couleurs = 256;
        break;
      default:
        break;
    }
  }
  // An old core header keeps three bytes a colour, every other header four.
  return couleurs * uint32_t(entete.biSize == kTailleEnteteCore ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD));
}

HGLOBAL hDIBDepuisBitmap(HBITMAP bitmap, WORD nBitsParPixel) {
  BITMAP infos{};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof infos, &infos) < int(sizeof(BITMAP))) return nullptr;
  BITMAPINFOHEADER entete{};
  entete.biSize = kTailleEnteteDIB;
  entete.biWidth = infos.bmWidth;
  entete.biHeight = infos.bmHeight;
  entete.biPlanes = 1;
  entete.biBitCount = nBitsParPixel;
  entete.biCompression = BI_RGB;

  HDC ecran = GetDC(nullptr);
  HPALETTE palette = SelectPalette(ecran, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
  RealizePalette(ecran);
  const DWORD tableau = nTailleTableCouleurs(entete);
  HGLOBAL bloc = GlobalAlloc(GMEM_MOVEABLE, kTailleEnteteDIB + tableau);
  bool copie = false;
  if (bloc) {
    auto* tete = static_cast<BITMAPINFOHEADER*>(GlobalLock(bloc));
    *tete = entete;
    GetDIBits(ecran, bitmap, 0, UINT(infos.bmHeight), nullptr, reinterpret_cast<BITMAPINFO*>(tete), DIB_RGB_COLORS);
    if (tete->biSizeImage == 0)
      tete->biSizeImage = DWORD(((infos.bmWidth * nBitsParPixel + 31) / 32) * 4) * DWORD(infos.bmHeight);
    entete = *tete;
    GlobalUnlock(bloc);
    HGLOBAL agrandi = GlobalReAlloc(bloc, kTailleEnteteDIB + tableau + entete.biSizeImage, GMEM_MOVEABLE);
    if (agrandi == nullptr) {
      GlobalFree(bloc);
      bloc = nullptr;
    } else {
      bloc = agrandi;
      auto* tete2 = static_cast<BITMAPINFOHEADER*>(GlobalLock(bloc));
      auto* bits = reinterpret_cast<uint8_t*>(tete2) + kTailleEnteteDIB + tableau;
      // Always through GetDIBits, even for a DIB section of the same depth: the section's own bits may run top
      // down, and the system does not always say so (its header can report a positive height).
      copie = GetDIBits(ecran, bitmap, 0, UINT(infos.bmHeight), bits, reinterpret_cast<BITMAPINFO*>(tete2),
                        DIB_RGB_COLORS) != 0;
      GlobalUnlock(bloc);
    }
  }
  SelectPalette(ecran, palette, FALSE);
  ReleaseDC(nullptr, ecran);
  if (bloc && !copie) {
    GlobalFree(bloc);
    bloc = nullptr;
  }
  return bloc;
}

void CopieTexteClipboard(const wchar_t* texte) {
  if (texte == nullptr) texte = L"";
  const size_t longueur = wcslen(texte);
  // The ANSI form may need two bytes for a character: the block takes the size the conversion asks for.
  const int octets = WideCharToMultiByte(CP_ACP, 0, texte, -1, nullptr, 0, nullptr, nullptr);
  if (octets > 0) {
    if (HGLOBAL ansi = GlobalAlloc(GMEM_MOVEABLE, size_t(octets))) {
      auto* p = static_cast<char*>(GlobalLock(ansi));
      WideCharToMultiByte(CP_ACP, 0, texte, -1, p, octets, nullptr, nullptr);
      GlobalUnlock(ansi);
      if (!SetClipboardData(CF_TEXT, ansi)) GlobalFree(ansi);
    }
  }
  if (HGLOBAL large = GlobalAlloc(GMEM_MOVEABLE, (longueur + 1) * sizeof(wchar_t))) {
    wmemcpy(static_cast<wchar_t*>(GlobalLock(large)), texte, longueur + 1);
    GlobalUnlock(large);
    if (!SetClipboardData(CF_UNICODETEXT, large)) GlobalFree(large);
  }
  CloseClipboard();
}
