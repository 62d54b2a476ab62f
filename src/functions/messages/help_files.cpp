// Help files opened by the application. Neither HTML Help nor WinHelp is given an owner window: the help windows
// stay open on their own. What the help components report stays inside them; no language error is raised.
#include "functions/messages/help_files.h"

#include <htmlhelp.h>
#include <wchar.h>

#include <atomic>

#include <ox220obj/abi.h>

#include "bridge/component/component_object.h"
#include "core/system/windows_version.h"

// The keyword lookup's record as HTML Help reads it.
OX_CHECK_SIZE(HH_AKLINK, 32);

namespace {

// Set once "HtmlHelpW" was looked for in a loaded "hhctrl.ocx" and not found: the component is not asked again.
std::atomic<bool> gbAideHtmlSansPoint{false};

// Whether the name's last extension is ".CHM", in any case.
bool bFichierAideHtml(const wchar_t* pszFichier) {
  const wchar_t* pszPoint = wcsrchr(pszFichier, L'.');
  return pszPoint != nullptr && _wcsicmp(pszPoint, L".chm") == 0;
}

}  // namespace

HWND pAppelleHtmlHelp(CObjetComposante& appelant, HWND hProprietaire, const wchar_t* pszFichier, UINT nCommande,
                      DWORD_PTR nDonnees) {
  if (appelant.hModuleAideHtml == nullptr) {
    appelant.hModuleAideHtml = LoadLibraryW(L"hhctrl.ocx");
    if (appelant.hModuleAideHtml == nullptr) return nullptr;  // tried again on the next call
    if (gbAideHtmlSansPoint.load()) return nullptr;
    // The entry point is taken from each load: a module freed by another calling object may come back elsewhere.
    appelant.pfnAideHtml = reinterpret_cast<CObjetComposante::PFN_AideHtml>(
        reinterpret_cast<void*>(GetProcAddress(appelant.hModuleAideHtml, "HtmlHelpW")));
    if (appelant.pfnAideHtml == nullptr) {
      gbAideHtmlSansPoint.store(true);
      return nullptr;
    }
    appelant.pfnAideHtml(nullptr, nullptr, HH_INITIALIZE, reinterpret_cast<DWORD_PTR>(&appelant.nCookieAideHtml));
  }
  if (appelant.pfnAideHtml == nullptr) return nullptr;
  return appelant.pfnAideHtml(hProprietaire, pszFichier, nCommande, nDonnees);
}

bool bAideHtmlMotCle(CObjetComposante& appelant, const wchar_t* pszFichier, const wchar_t* pszMotCle) {
  if (pszMotCle == nullptr) return pAppelleHtmlHelp(appelant, nullptr, pszFichier, HH_DISPLAY_TOPIC, 0) != nullptr;
  pAppelleHtmlHelp(appelant, nullptr, pszFichier, HH_DISPLAY_INDEX, reinterpret_cast<DWORD_PTR>(pszMotCle));
  HH_AKLINK lien{};
  lien.cbStruct = sizeof(lien);
  lien.pszKeywords = pszMotCle;
  lien.pszWindow = L"";
  lien.fIndexOnFail = TRUE;
  return pAppelleHtmlHelp(appelant, nullptr, pszFichier, HH_KEYWORD_LOOKUP, reinterpret_cast<DWORD_PTR>(&lien)) !=
         nullptr;
}

bool bAfficheAide(CObjetComposante& appelant, const wchar_t* pszFichier, UINT nCommande, DWORD_PTR nDonnees) {
  if (pszFichier == nullptr || *pszFichier == L'\0') return false;
  if (bFichierAideHtml(pszFichier)) {
    if (nCommande == HELP_CONTEXT)
      return pAppelleHtmlHelp(appelant, nullptr, pszFichier, HH_HELP_CONTEXT, nDonnees) != nullptr;
    return bAideHtmlMotCle(appelant, pszFichier, reinterpret_cast<const wchar_t*>(nDonnees));
  }
  return WinHelpW(nullptr, pszFichier, nCommande, static_cast<ULONG_PTR>(nDonnees)) != FALSE;
}

void AfficheAideMotCle(CObjetComposante& appelant, const wchar_t* pszFichier, const wchar_t* pszMotCle) {
  if (pszMotCle != nullptr) {
    bAfficheAide(appelant, pszFichier, HELP_PARTIALKEY, reinterpret_cast<DWORD_PTR>(pszMotCle));
  } else {
    bAfficheAide(appelant, pszFichier, HELP_INDEX, 0);
  }
}

void AfficheAideSurAide(CObjetComposante& appelant) {
  wchar_t szChemin[MAX_PATH + 32] = {};
  const UINT nLongueur = GetWindowsDirectoryW(szChemin, MAX_PATH);
  if (nLongueur == 0 || nLongueur >= MAX_PATH) szChemin[0] = L'\0';
  wcscat(szChemin, bVersionWindowsMin(0, 0) ? L"\\system32\\Winhlp32.hlp" : L"\\Help\\Winhlp32.hlp");
  bAfficheAide(appelant, szChemin, HELP_HELPONHELP, 0);
}
