// The trace window's list: its fixed context menu and commands, copies without escape characters, the trace saved
// as a text file, its fixed row font size, and its controller.
#include "controls/list/list/list_trace.h"

#include <windows.h>
#include <windowsx.h>

#include <commdlg.h>
#include <wchar.h>

#include <string>

#include "bridge/context/application_context.h"
#include "bridge/foundation/runtime_calls.h"
#include "controls/list/list/list_controller.h"
#include "core/files/file.h"
#include "draw/elements/list_element.h"
#include "draw/text/text_style.h"
#include "windows/menu/menu.h"

namespace {
// The host's texts of the menu entries.
constexpr int32_t kTextCut = 1947;
constexpr int32_t kTextCopy = 1946;
constexpr int32_t kTextCopyAll = 2639;
constexpr int32_t kTextSave = 3920;
constexpr int32_t kTextClear = 3212;
constexpr int32_t kTextOnTop = 3210;
constexpr int32_t kTextSaveSize = 3211;
constexpr int32_t kTextHorizontalBar = 3215;
constexpr int32_t kTextControlCharacters = 3216;
// The host's menu images of the first three entries.
constexpr int32_t kImageCut = 6840;
constexpr int32_t kImageCopy = 6838;
constexpr int32_t kImageCopyAll = 6841;
// The host feature that saving the trace needs.
constexpr int32_t kFeatureSaveTrace = 8;
// The text of every row for a file.
constexpr uint32_t kTextForFile = 0x4;
// Only these two settings are written by the list itself; the other two switches are saved by the
// window when it inverts them.
constexpr wchar_t kSettingHorizontalBar[] = L"AscenceurH";
constexpr wchar_t kSettingSaveSize[] = L"SauveTailleOuverture";
constexpr wchar_t kEscape = 0x1B;

// Works in place and drops the escape character alone: what follows it stays, so ESC, 'C', 'a'
// becomes "Ca".
void SansEchappements(CChaine& sTexte) {
  std::wstring s;
  for (const wchar_t* p = sTexte.pszOuVide(); *p; ++p)
    if (*p != kEscape) s.push_back(*p);
  sTexte.Affecte(s.c_str());
}

// One menu entry. Whether it is enabled or checked is not kept here, since both depend on the
// moment the menu opens.
struct EntreeTrace {
  UINT nCommande;
  int32_t nTexte;
  int32_t nImage;
  bool bSeparateurAvant;
};
// The order is the order on screen; the two separators make three groups: the copies and the save,
// the clearing, the switches.
constexpr EntreeTrace kMenuTrace[] = {
    {ox::kTraceCut, kTextCut, kImageCut, false},
    {ox::kTraceCopy, kTextCopy, kImageCopy, false},
    {ox::kTraceCopyAll, kTextCopyAll, kImageCopyAll, false},
    {ox::kTraceSave, kTextSave, 0, false},
    {ox::kTraceClear, kTextClear, 0, true},
    {ox::kTraceOnTop, kTextOnTop, 0, true},
    {ox::kTraceSaveSize, kTextSaveSize, 0, false},
    {ox::kTraceHorizontalBar, kTextHorizontalBar, 0, false},
    {ox::kTraceControlCharacters, kTextControlCharacters, 0, false},
};
}  // namespace

// Converts in two passes, the first measuring the bytes and noting whether a character has no form
// in the code page. One such character is enough to give up the conversion for the whole text, so
// a file never mixes two encodings. A null text counts as empty.
std::string ox::sOctetsTexteTrace(const wchar_t* pszTexte, uint32_t nPageCode) {
  const wchar_t* psz = pszTexte ? pszTexte : L"";
  // The length is passed without the final zero, so no zero byte ends up in the file.
  const int nUnites = static_cast<int>(wcslen(psz));
  // A Unicode code page has a form for every character, and refuses the used-default flag.
  const bool bUnicode = nPageCode == CP_UTF8 || nPageCode == CP_UTF7;
  BOOL bDefaut = FALSE;
  const int nOctets =
      WideCharToMultiByte(nPageCode, 0, psz, nUnites, nullptr, 0, nullptr, bUnicode ? nullptr : &bDefaut);
  // The system call treats a zero length as an error, so an empty text is settled before the
  // result is judged.
  if (nUnites == 0) return std::string();
  // The raw UTF-16 units are returned, two bytes each: a text of 5 units gives 10 bytes. A code
  // page that the system refuses ends here too, with nOctets at 0.
  if (nOctets <= 0 || bDefaut)
    return std::string(reinterpret_cast<const char*>(psz), static_cast<size_t>(nUnites) * sizeof(wchar_t));
  std::string s(static_cast<size_t>(nOctets), '\0');
  // The flag is not asked for again: the first pass already showed that no default character is
  // needed.
  WideCharToMultiByte(nPageCode, 0, psz, nUnites, s.data(), nOctets, nullptr, nullptr);
  return s;
}

// ---- Commands

bool CChampListeTrace::bCommandeActive(UINT nCommande) {
  const bool bLignes = nGetNbLignes() > 0;
  switch (nCommande) {
    case ox::kTraceCut:
    case ox::kTraceCopy:
      return m_lstSelection.nNombre() > 0;
    case ox::kTraceCopyAll:
    case ox::kTraceClear:
      return bLignes;
    case ox::kTraceSave:
      return bLignes && bModuleAutorise(kFeatureSaveTrace);
    // The four switches stay enabled even when the list is empty or has no trace window.
    default:
      return true;
  }
}

// Three of the marks are read from the trace window, and show unchecked without one; the
// horizontal bar's comes from the list's own mode.
bool CChampListeTrace::bCommandeCochee(UINT nCommande) {
  switch (nCommande) {
    case ox::kTraceOnTop:
      return m_pclFenetreTrace && m_pclFenetreTrace->bDessusTout();
    case ox::kTraceSaveSize:
      return m_pclFenetreTrace && m_pclFenetreTrace->bSauveTailleOuverture();
    case ox::kTraceHorizontalBar:
      return m_nModeAscenseurHorizontal == ox::kListBarAlways;
    case ox::kTraceControlCharacters:
      return m_pclFenetreTrace && m_pclFenetreTrace->bLaisseCaracteresControle();
    default:
      return false;
  }
}

// A kind other than the list's own gets null; the base class is not asked.
CControleur* CChampListeTrace::pclCreeControleur(int32_t nGenre) {
  return nGenre == ox::kCompanionKindOwn ? new CControleurTraceListe(this) : nullptr;
}

bool CChampListeTrace::bTraiteCommandeMenu(UINT nCommande) {
  switch (nCommande) {
    case ox::kTraceCut:
      // The copy comes first, because it reads the selected rows that the next call removes.
      CopieSelection();
      SupprimeSelection(true);
      return true;
    case ox::kTraceCopy:
      CopieSelection();
      return true;
    case ox::kTraceCopyAll:
      CopieTout();
      return true;
    case ox::kTraceSave:
      SauveTexte();
      return true;
    case ox::kTraceClear:
      SupprimeTout();
      return true;
    case ox::kTraceOnTop:
      if (m_pclFenetreTrace) m_pclFenetreTrace->BasculeDessusTout();
      return true;
    case ox::kTraceSaveSize:
      if (m_pclFenetreTrace) {
        // The window offers no inversion for this switch, unlike the other two, so the new state
        // is worked out, set and saved here.
        const bool bSauve = !m_pclFenetreTrace->bSauveTailleOuverture();
        m_pclFenetreTrace->SetSauveTailleOuverture(bSauve);
        m_pclFenetreTrace->EcritReglage(kSettingSaveSize, bSauve ? 1 : 0);
      }
      return true;
    case ox::kTraceHorizontalBar:
      BasculeAscenseurHorizontal();
      return true;
    case ox::kTraceControlCharacters:
      if (m_pclFenetreTrace) m_pclFenetreTrace->BasculeCaracteresControle();
      return true;
    default:
      return CChampListe::bTraiteCommandeMenu(nCommande);
  }
}

void CChampListeTrace::MenuContextuel(POINT point) {
  CMenu* pclMenu = pclCreeMenu();
  if (!pclMenu) return;
  for (const EntreeTrace& entree : kMenuTrace) {
    if (entree.bSeparateurAvant) AjouteSeparateurMenu(pclMenu);
    // The states are asked anew at each opening, so the entries follow the current rows, selection
    // and switches.
    AjouteOptionMenu(pclMenu, entree.nTexte, entree.nCommande, bCommandeActive(entree.nCommande), entree.nImage,
                     bCommandeCochee(entree.nCommande));
  }
  CMenu::AfficheMenuContextuel(pclMenu, this, hGetHwnd(), point.x, point.y);
  // Gives up this method's reference, once the menu has been shown.
  pclMenu->nLibereReference();
}

void CChampListeTrace::BasculeAscenseurHorizontal() {
  // Every mode other than never goes to never, including a bar shown only when the contents are
  // too wide.
  const int32_t nMode = m_nModeAscenseurHorizontal == ox::kListBarNever ? ox::kListBarAlways : ox::kListBarNever;
  SetModeAscenseur(nMode, false);
  m_nModeAscenseurHorizontal = nMode;
  if (m_pclFenetreTrace) m_pclFenetreTrace->EcritReglage(kSettingHorizontalBar, nMode == ox::kListBarAlways ? 1 : 0);
  if (nMode == ox::kListBarAlways) {
    // The rows added while the bar was off were not measured: a long row can be scrolled to now.
    for (int64_t i = 0, n = nGetNbLignes(); i < n; ++i) ElargitPourLigne(i, 0);
  }
  // Paints at once what the change invalidated, rather than when the message queue is empty.
  if (hGetHwnd()) UpdateWindow(hGetHwnd());
}

// ---- Copies and the file

void CChampListeTrace::CopieSelection() {
  CChaine sTexte;
  GetTexteSelection(sTexte, 0);
  SansEchappements(sTexte);
  CopieTextePressePapier(sTexte.pszOuVide());
}

void CChampListeTrace::CopieTout() {
  CChaine sTexte;
  GetTexteToutesLignes(sTexte, 0);
  SansEchappements(sTexte);
  CopieTextePressePapier(sTexte.pszOuVide());
}

bool CChampListeTrace::bEcritTexte(const wchar_t* pszChemin, DWORD& nErreur) {
  CChaine sTexte;
  // The rows are asked for in their form for a file; SansEchappements is not run on them, as it is
  // for the copies.
  GetTexteToutesLignes(sTexte, kTextForFile);
  CFichier fichier;
  if (!fichier.bOuvre(pszChemin, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, CREATE_ALWAYS,
                      FILE_FLAG_RANDOM_ACCESS, nullptr)) {
    nErreur = GetLastError();
    return false;
  }
  const std::string octets = ox::sOctetsTexteTrace(sTexte.pszOuVide(), ox::nPageCodeExecution());
  uint32_t nEcrits = 0;
  // An empty trace is a success without any write, and leaves a file of zero bytes.
  const bool bEcrit = octets.empty() || fichier.bEcrit(octets.data(), static_cast<uint32_t>(octets.size()), &nEcrits);
  // The error code is read before the file is closed, as closing may replace it.
  if (!bEcrit) nErreur = GetLastError();
  fichier.Ferme();
  return bEcrit;
}

void CChampListeTrace::SauveTexte() {
  // The dialog reads this buffer as its initial name, so it must start with a zero.
  wchar_t szChemin[MAX_PATH] = {};
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = gpclContexteApplication ? gpclContexteApplication->hGetFenetreHote() : nullptr;
  // The filter list must end with two zeros: the one written here and the one that ends the
  // literal.
  ofn.lpstrFilter = L" (*.txt)\0*.txt\0";
  ofn.lpstrFile = szChemin;
  ofn.nMaxFile = MAX_PATH;
  ofn.lpstrTitle = L"Trace";
  ofn.lpstrDefExt = L"txt";
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  // A cancelled dialog and one that failed both end here, with nothing written and no message.
  if (!GetSaveFileNameW(&ofn)) return;
  DWORD nErreur = 0;
  if (!bEcritTexte(szChemin, nErreur)) {
    wchar_t* pszMessage = nullptr;
    // The system allocates the text, hence LocalFree below; the pointer stays null if the code has
    // no message. Inserts such as %1 are left as they are, since no arguments are given.
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   nErreur, 0, reinterpret_cast<wchar_t*>(&pszMessage), 0, nullptr);
    AfficheInformation(pszMessage);
    if (pszMessage) LocalFree(pszMessage);
    return;
  }
  OuvreFichierExporte(szChemin, gpclContexteApplication ? gpclContexteApplication->pclGetRuntimeVM() : nullptr, 0);
}

// ---- Fonts

void CChampListeTrace::ChangeEchelle(const stEchelle& changement) {
  // Both row styles get the fixed height before the base class handles the change. In a Windows
  // font a negative height measures the characters, without the internal leading.
  if (CElementStyleListe* pclStyle = pclGetStyleListe()) {
    pclStyle->ligne.styleNormal.police().SetHauteur(-ox::kTraceFontHeight);
    pclStyle->ligne.styleSecond.police().SetHauteur(-ox::kTraceFontHeight);
  }
  CChampListe::ChangeEchelle(changement);
}

// ---- The controller

CControleurTraceListe::CControleurTraceListe(CChampListeTrace* pclListe) : CControleurListe(pclListe) {}

const CControleur::Carte& CControleurTraceListe::CarteMessages() const {
  // Built at the first call from the base controller's map and these entries, then shared by all
  // controllers of this class.
  static const Carte carte(CControleurListe::CarteMessages(),
                           {
                               Entree(WM_CONTEXTMENU, &CControleurTraceListe::OnMenuContextuel),
                               Entree(WM_COMMAND, &CControleurTraceListe::OnCommandeTrace),
                               Entree(ox::kMessageUnknown74E, &CControleurTraceListe::OnRequeteTrace),
                           });
  return carte;
}

LRESULT CControleurTraceListe::OnMenuContextuel(WPARAM /*wParam*/, LPARAM lParam) {
  auto* pclListe = static_cast<CChampListeTrace*>(pclGetListe());
  if (!pclListe) return 0;
  // The coordinates are signed: on a screen left of the main one x may be -5, which LOWORD would
  // read as 65531.
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  // From the keyboard the menu opens at the caret row, or at the top of the rows.
  if (point.x == -1 && point.y == -1) {
    RECT rect{};
    if (pclListe->m_nLigneCurseur >= 0) pclListe->RectangleLigne(pclListe->m_nLigneCurseur, rect);
    point = POINT{rect.left, rect.bottom};
    // The row's rectangle is in client coordinates, while a mouse click already gives a screen
    // point, so only this branch converts.
    if (const HWND hWnd = hGetHwnd()) ClientToScreen(hWnd, &point);
  }
  pclListe->MenuContextuel(point);
  return 0;
}

LRESULT CControleurTraceListe::OnCommandeTrace(WPARAM wParam, LPARAM lParam) {
  auto* pclListe = static_cast<CChampListeTrace*>(pclGetListe());
  if (!pclListe) return nProcDefaut(WM_COMMAND, wParam, lParam);
  // The low word is the command; the high word tells a menu from an accelerator, and both are
  // treated alike.
  pclListe->bTraiteCommandeMenu(LOWORD(wParam));
  return 0;
}

// The answer is 1 whatever the parameters and the list's state.
LRESULT CControleurTraceListe::OnRequeteTrace(WPARAM /*wParam*/, LPARAM /*lParam*/) { return 1; }
