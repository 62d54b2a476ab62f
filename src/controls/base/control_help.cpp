// Help of controls: F1 or the caption's "?" shows the topic of the control's help context.
#include <wchar.h>

#include "controls/base/control_help.h"

#include "bridge/context/application_context.h"
#include "controls/base/box_entry.h"
#include "controls/base/control.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_services.h"
#include "controls/base/window_help.h"
#include "controls/base/window_menu_host.h"
#include "core/strings/wide_string.h"
#include "core/system/windows_version.h"

namespace ox {
namespace {
// HTML Help's command that shows a context topic as for WM_HELP, and WinHelp's popup of a context.
constexpr UINT kHtmlHelpWmHelp = 17;  // HH_TP_HELP_WM_HELP
constexpr UINT kWinHelpContextPopup = HELP_CONTEXTPOPUP;
// A child window of a multi-document parent.
constexpr int32_t kWindowKindMdiChild = 2;
// The extension of compiled help files and of component libraries.
constexpr wchar_t kCompiledHelpExtension[] = L".CHM";
constexpr size_t kExtensionLength = 4;
constexpr wchar_t kLibraryExtension[] = L".oxl";
constexpr wchar_t kTopicSeparator[] = L"::";

// The window's help file; an MDI child without one of its own takes the application's first active window's.
const wchar_t* pszFichierAideFenetre(WindowHelp& fenetre) {
  const wchar_t* pszFichier = fenetre.pszGetFichierAide();
  if ((!pszFichier || !pszFichier[0]) && fenetre.nGetGenreFenetre() == kWindowKindMdiChild)
    pszFichier = fenetre.pszGetFichierAidePremierActif();
  return pszFichier && pszFichier[0] ? pszFichier : nullptr;
}
}  // namespace

bool bFichierAideCompile(const wchar_t* pszFichier) {
  if (!pszFichier) return false;
  const size_t nLongueur = wcslen(pszFichier);
  const wchar_t* pszSujet = wcsstr(pszFichier, kTopicSeparator);
  const size_t nFin = pszSujet ? static_cast<size_t>(pszSujet - pszFichier) : nLongueur;
  if (nLongueur <= kExtensionLength || nFin < kExtensionLength) return false;
  return _wcsnicmp(pszFichier + nFin - kExtensionLength, kCompiledHelpExtension, kExtensionLength) == 0;
}

CChaine sFichierBibliothequeAide(const wchar_t* pszFichierAide) {
  wchar_t szLecteur[_MAX_DRIVE] = {};
  wchar_t szRepertoire[_MAX_DIR] = {};
  wchar_t szNom[_MAX_FNAME] = {};
  wchar_t szExtension[_MAX_EXT] = {};
  if (_wsplitpath_s(pszFichierAide, szLecteur, szRepertoire, szNom, szExtension) != 0) return CChaine();
  wchar_t szChemin[_MAX_PATH] = {};
  if (_wmakepath_s(szChemin, szLecteur, szRepertoire, szNom, kLibraryExtension) != 0) return CChaine();
  CChaine sChemin;
  sChemin.Affecte(szChemin);
  return sChemin;
}
}  // namespace ox

LRESULT CChamp::nTraiteAide(WPARAM, LPARAM lParam) {
  const auto* pInfo = reinterpret_cast<const HELPINFO*>(lParam);
  if (pInfo && pInfo->iContextType == HELPINFO_WINDOW) {
    if (CChamp* pclChamp = pclGetChampParHwnd(static_cast<HWND>(pInfo->hItemHandle)))
      pclChamp->AideAuPoint(pInfo->MousePos.x, pInfo->MousePos.y);
  }
  return 0;
}

void CChamp::AideAuPoint(int32_t x, int32_t y) {
  // A column or a control of a table or looper without a context of its own asks its owner.
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  if (pclProprietaire && m_nContexteAide == 0) {
    pclProprietaire->AideAuPoint(x, y);
    return;
  }
  AfficheAideContexte(m_nContexteAide);
}

void CChamp::AfficheAideContexte(int32_t nContexte) {
  ox::WindowHelp* pclFenetre = pclGetAideFenetreMere();
  if (nContexte == 0 || !pclFenetre) return;
  const wchar_t* pszFichier = ox::pszFichierAideFenetre(*pclFenetre);
  if (!pszFichier) return;

  HWND hWnd = hGetHwnd();
  int32_t nIdentifiant = hWnd ? GetDlgCtrlID(hWnd) : 0;
  if (nIdentifiant == 0 && hWnd) {
    AffecteIdentifiantFenetre();
    nIdentifiant = GetDlgCtrlID(hWnd);
  }
  const DWORD anPaire[4] = {static_cast<DWORD>(nIdentifiant), static_cast<DWORD>(nContexte), 0, 0};

  if (ox::bFichierAideCompile(pszFichier)) {
    if (ox::ContexteExecution(*this))
      pclFenetre->bAppelleHtmlHelp(hWnd, pszFichier, ox::kHtmlHelpWmHelp, reinterpret_cast<DWORD_PTR>(anPaire));
    return;
  }
  // WinHelp files no longer open from Windows Vista on: the topic is looked for in a component library first.
  if (bEstWindowsVista() && bEmuleAideContexte(pszFichier, nContexte)) return;
  WinHelpW(hWnd, pszFichier, ox::kWinHelpContextPopup, static_cast<ULONG_PTR>(nContexte));
}

bool CChamp::bEmuleAideContexte(const wchar_t* pszFichierAide, int32_t nContexte) {
  if (!ox::ContexteExecution(*this) || !pszFichierAide) return false;
  const CChaine sBibliotheque = ox::sFichierBibliothequeAide(pszFichierAide);
  if (sBibliotheque.bVide() || GetFileAttributesW(sBibliotheque.pszOuVide()) == INVALID_FILE_ATTRIBUTES) return false;
  wchar_t szEntree[32] = {};
  swprintf(szEntree, 32, L"%d.rtf", nContexte);
  // TODO(bridge): the entry is read through the host's library-file service (number 113, key "OXLFile") and its
  // RTF text handed to the internal library's "OXOBJ_EmuleAideCtx". The module manager can be asked for that
  // service, but its own operations (open a library file, find an entry by name, read it) have no slots on the host
  // boundary; until they do, the topic is not emulated and WinHelp is asked.
  return false;
}

const wchar_t* CChamp::pclGetContexteAide() {
  // A control held by another control takes its holder's help; the window's own control answers for the window.
  CChamp* pclParent = pclGetChampParent();
  if (pclParent && pclParent != this && pclParent != pclGetChampFenetreMere()) return pclParent->pclGetContexteAide();
  ox::WindowHelp* pclFenetre = pclGetAideFenetreMere();
  return pclFenetre ? ox::pszFichierAideFenetre(*pclFenetre) : nullptr;
}

bool CChamp::bAideDisponible() {
  if (!m_sMessageAide.bVide() || m_nContexteAide != 0) return true;
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  return pclProprietaire && pclProprietaire != this && pclProprietaire->bAideDisponible();
}

void CChamp::SetMessageAide(const wchar_t* pszMessage, const wchar_t* pszTitre) {
  m_sMessageAide.Affecte(pszMessage ? pszMessage : L"");
  m_sTitreAide.Affecte(pszTitre ? pszTitre : L"");
}

void CChamp::AfficheMessageBarre() {
  ox::WindowMenuHost* pclFenetre = pclGetMenusFenetreMere();
  if (!pclFenetre) return;
  CChamp* pclProprietaire = m_hierarchie.pclProprietaire;
  if (m_sMessageBarre.bVide() && pclProprietaire && pclProprietaire != this)
    return pclProprietaire->AfficheMessageBarre();
  pclFenetre->AfficheMessage(m_sMessageBarre.pszOuVide(), false, -1);
}

bool CChamp::bAfficheMessageAide() {
  ox::WindowHelp* pclFenetre = pclGetAideFenetreMere();
  CChamp* pclWindow = pclGetChampFenetreMere();
  if (m_sMessageAide.bVide() || !pclFenetre || !pclWindow) return false;
  const wchar_t* pszTitre = m_sTitreAide.bVide() ? pclFenetre->pszGetTitre() : m_sTitreAide.pszOuVide();
  // With the control's code and a window object the library's own box shows it, else the system's.
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (pclVM && ox::gpfnBoiteMessageChamp) {
    ox::gpfnBoiteMessageChamp(m_sMessageAide.pszOuVide(), MB_ICONINFORMATION, pclWindow->hGetHwnd(), pclWindow, pclVM,
                              pszTitre);
    return true;
  }
  MessageBoxW(pclWindow->hGetHwnd(), m_sMessageAide.pszOuVide(), pszTitre, MB_ICONINFORMATION);
  return true;
}
