// Copying the rows of a list, the options that a list adds to its automatic context menu, the selection of the row
// under the mouse before a context menu opens, and the question and opening that follow an export to a file.
#include <windows.h>

#include <wchar.h>

#include <ox220obj/vm_runtime.h>

#include <string>

#include "bridge/context/application_context.h"
#include "bridge/foundation/runtime_calls.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_menu_names.h"
#include "controls/base/controller.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "core/errors/error.h"
#include "core/system/office_suite.h"
#include "core/text/host_texts.h"

namespace {
// Commands of the list's options and the texts and images that they show.
constexpr UINT kCommandCopySelection = 31901;
constexpr UINT kCommandCopyAll = 31911;
constexpr UINT kCommandRemember = 31938;
constexpr UINT kCommandSort = 32020;
constexpr int32_t kTextCopyRow = 4101;
constexpr int32_t kTextCopyRows = 4166;
constexpr int32_t kTextCopyAll = 2639;
constexpr int32_t kTextRemember = 4637;
constexpr int32_t kTextSort = 6526;
constexpr int32_t kImageCopy = 6838;
constexpr int32_t kImageCopyAll = 6841;
// The question asked before an exported file is opened.
constexpr uint32_t kTextOpenExportedFile = 3241;
// The clipboard options: the copy options and Ctrl+C.
constexpr int32_t kClipboardCopy = 0x2;
// The options of a row's copy text.
constexpr uint32_t kCopyShownText = 0x10;
constexpr uint32_t kCopyValueShown = 0x2;
constexpr uint32_t kCopyValuePlain = 0x4;
constexpr uint32_t kModePlainText = 0x1000;
// The text of all rows grows by this many units at a time.
constexpr size_t kCopyBufferStep = 65536;
// The language's Yes/No question, and its program launcher.
constexpr int32_t kFamilyDialogs = 1;
constexpr int32_t kFunctionYesNo = 6;
constexpr int32_t kFunctionRunProgram = 0xAD;
// The focus request of a right click.
constexpr int32_t kFocusByMouse = 2;

// Whether a path goes into a command line as one quoted argument and nothing else: no quote, no control character,
// and no backslash before the closing quote (which would escape it).
bool bCheminArgumentSur(const wchar_t* pszChemin) {
  if (!pszChemin || !*pszChemin) return false;
  const wchar_t* p = pszChemin;
  for (; *p; ++p)
    if (*p == L'"' || *p < L' ') return false;
  return p[-1] != L'\\';
}

const ox::OptionMenuAuto kOptionsListe[] = {
    {kCommandCopySelection, kTextCopyRow, kImageCopy},
    {kCommandCopyAll, kTextCopyAll, kImageCopyAll},
    {kCommandRemember, kTextRemember, 0},
    {kCommandSort, kTextSort, 0},
    {0, 0, 0},
};
}  // namespace

// ---- The texts that are copied

void CChampListe::GetTexteLignePourCopie(int64_t nLigne, CChaine& sTexte, uint32_t nDrapeaux) {
  if (nDrapeaux & kCopyShownText) {
    GetTexteAfficheLigne(nLigne, sTexte);
    return;
  }
  CValeur valeur;
  GetValeurLigne(nLigne, valeur, (nDrapeaux & kCopyValueShown) != 0,
                 (nDrapeaux & kCopyValuePlain) ? kModePlainText : 0);
  CValeur porteur;
  const wchar_t* psz = pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(nGetPageCodeListe()));
  sTexte.Affecte(psz ? psz : L"");
}

void CChampListe::GetTexteSelection(CChaine& sTexte, uint32_t nDrapeaux) {
  std::wstring s;
  CChaine sLigne;
  const int64_t n = m_lstSelection.nNombre();
  for (int64_t i = 0; i < n; ++i) {
    GetTexteLignePourCopie(nGetNiemeSelectionOrdonnee(i), sLigne, nDrapeaux);
    if (!s.empty()) s.append(L"\r\n");
    s.append(sLigne.pszOuVide());
  }
  sTexte.Affecte(s.c_str());
}

void CChampListe::GetTexteToutesLignes(CChaine& sTexte, uint32_t nDrapeaux) {
  sTexte.Vide();
  // The rows are walked by the row iterator, which reads a bound list's records as it goes.
  if (!bPremiereLigneParcours()) return;
  // The text grows by a step, and by as much as a longer row needs.
  std::wstring s;
  s.reserve(kCopyBufferStep);
  CChaine sLigne;
  bool bPremiere = true;
  do {
    GetTexteLignePourCopie(m_nLigneForcee, sLigne, nDrapeaux);
    const size_t nAjout = static_cast<size_t>(sLigne.nLongueur()) + (bPremiere ? 0 : 2);
    if (s.size() + nAjout + 2 > s.capacity()) s.reserve(s.capacity() + std::max(kCopyBufferStep, nAjout + 2));
    if (!bPremiere) s.append(L"\r\n");
    s.append(sLigne.pszOuVide());
    bPremiere = false;
  } while (bLigneSuivanteParcours());
  FinParcours();
  sTexte.Affecte(s.c_str());
}

void CChampListe::CopieSelection() {
  CChaine sTexte;
  GetTexteSelection(sTexte, 0);
  CopieTextePressePapier(sTexte.pszOuVide());
}

void CChampListe::CopieTout() {
  CChaine sTexte;
  GetTexteToutesLignes(sTexte, 0);
  // An empty list puts nothing on the clipboard.
  if (sTexte.bVide() && nGetNbLignes() == 0) return;
  CopieTextePressePapier(sTexte.pszOuVide());
}

// ---- The options of the automatic menu

const ox::OptionMenuAuto* CChampListe::GetOptionsMenuAuto() { return kOptionsListe; }

bool CChampListe::bAOptionsMenuAuto() {
  if (bEstDeroulanteOuPopup()) return false;
  const bool bMemoriser = bMemoriserValeurDisponible();
  if (!bMemoriser && !bTriPossible() && !bFonctionnaliteAutorisee(kCommandCopySelection)) return false;
  return bFonctionnaliteAutorisee(kCommandRemember) || bFonctionnaliteAutorisee(kCommandSort) ||
         bFonctionnaliteAutorisee(kCommandCopySelection);
}

void CChampListe::AjouteOptionsMenuAuto(CMenu* pclMenu) {
  if (!pclMenu) return;
  const bool bCopie = (m_nOptionsPressePapier & kClipboardCopy) != 0;
  const int64_t nSelection = m_lstSelection.nNombre();
  AjouteOptionMenu(pclMenu, nSelection > 1 ? kTextCopyRows : kTextCopyRow, kCommandCopySelection,
                   bCopie && nSelection > 0, kImageCopy, false);
  AjouteOptionMenu(pclMenu, kTextCopyAll, kCommandCopyAll, bCopie && nGetNbLignes() > 0, kImageCopyAll, false);
  if (bMemoriserValeurDisponible() && bFonctionnaliteAutorisee(kCommandRemember))
    AjouteOptionMenu(pclMenu, kTextRemember, kCommandRemember, true, 0, nGetModeMemorisation() != ox::kRememberNever);
  if (bTriPossible() && bFonctionnaliteAutorisee(kCommandSort))
    AjouteOptionMenu(pclMenu, kTextSort, kCommandSort, nGetNbLignes() > 1 && !bLignesTriees(), 0, false);
}

bool CChampListe::bExecuteCommandeMenuAuto(uint16_t nCommande) {
  // A combo box's drop-down hands the command to its combo box, whose options its menu offers.
  if (m_pclComboProprietaire) return m_pclComboProprietaire->bExecuteCommandeMenuAuto(nCommande);
  switch (nCommande) {
    case kCommandCopySelection:
      CopieSelection();
      return true;
    case kCommandCopyAll:
      CopieTout();
      return true;
    case kCommandRemember:
      BasculeMemoriserValeur();
      return true;
    case kCommandSort:
      if (bTriPossible()) Trie(ox::kSortAscending | ox::kSortRedraw, -1);
      return true;
    default:
      return false;
  }
}

bool CChampListe::bTraiteCommandeMenu(UINT nCommande) {
  if (bExecuteCommandeMenuAuto(static_cast<uint16_t>(nCommande & 0xFFFF))) return true;
  return CChampWin32::bTraiteCommandeMenu(nCommande);
}

bool CChampListe::bTriPossible() {
  return bFonctionnaliteAutorisee(kCommandSort) && m_nModeContenu == ox::kListRowsInMemory && !m_bTrie;
}

bool CChampListe::bLignesTriees() {
  if (m_bMultiSelection || m_nModeContenu == ox::kListRowsBound || nGetType() != ox::kListType) return false;
  const int64_t n = nGetNbLignes();
  for (int64_t i = 1; i < n; ++i)
    if (nCompareLignes(i - 1, i) > 0) return false;
  return true;
}

bool CChampListe::bSelectionneAvantMenu(const ox::MouseEvent& evenement) {
  if (sGetNomMenuContextuel().bEgalSansCasse(ox::kNoContextMenu)) return true;
  if (!CChamp::bEstActif() || bMenuContextuelInterdit() || m_pclComboProprietaire) return true;
  // The focus moves as a click moves it: the control that had it leaves first, and the window knows its new one.
  if (!bAFocus() && !DonneFocus(kFocusByMouse, nullptr)) return false;
  const int64_t nLigne = nGetLigneEnPoint(evenement.x, evenement.y);
  if (nLigne >= 0 && !bEstLigneSelectionnee(nLigne) && !ExecuteAction(&CChampListe::SelectionneEtAffiche, nLigne, 0))
    return false;
  return true;
}

// ---- After an export

bool CChampListe::bDemandeOuvrirFichier(IMachineVirtuelle* pclRuntime, const wchar_t* pszTexte) {
  if (!pclRuntime) return false;
  // A project run by a host of its own asks with the system's message box, titled as the parent window.
  if (gpclContexteApplication && gpclContexteApplication->bModuleProjetEstHote()) {
    wchar_t szTitre[256] = {};
    if (HWND hParente = hGetFenetreParente()) GetWindowTextW(hParente, szTitre, 256);
    const HWND hProprietaire = hGetHwnd() ? GetParent(hGetHwnd()) : nullptr;
    return MessageBoxW(hProprietaire, pszTexte ? pszTexte : L"", szTitre, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
  }
  CXError erreur;
  CValeur parametre;
  parametre.SetChaine(pszTexte ? pszTexte : L"");
  CValeur resultat;
  pclRuntime->PrepareResultat(&resultat);
  pclRuntime->bEmpileParametre(&parametre, &erreur);
  pclRuntime->nAppelleFonction(kFamilyDialogs, kFunctionYesNo, 0, 1, &erreur);
  return nValeurEntier(resultat) != 0;
}

void CChampListe::OuvreFichierExporte(const wchar_t* pszChemin, IMachineVirtuelle* pclRuntime, int32_t nCommande) {
  CChaine sQuestion;
  bChargeTexteHote(&gstDescripteurModule, kTextOpenExportedFile, sQuestion);
  if (!bDemandeOuvrirFichier(pclRuntime, sQuestion.pszOuVide())) return;
  CChaine sDossier;
  // The office suite's program is run with the path as its argument only when the path cannot run into the rest of
  // the command line; any other path is opened with the program associated with it.
  if (nCommande == ox::kExportTraitementTexte && bCheminArgumentSur(pszChemin) &&
      bSuiteBureautiquePourExport(nCommande) && bCheminSuiteBureautique(sDossier)) {
    CChaine sLigne;
    sLigne.AjouteFormate(L"\"%s\\%s\" \"%s\"", sDossier.pszOuVide(), L"soffice", pszChemin ? pszChemin : L"");
    CXError erreur;
    CValeur parametre;
    parametre.SetChaine(sLigne.pszOuVide());
    CValeur resultat;
    pclRuntime->PrepareResultat(&resultat);
    pclRuntime->bEmpileParametre(&parametre, &erreur);
    // The VM answers 0 when the call ran; a program that did not start answers false.
    if (pclRuntime->nAppelleFonction(ox::kFamilyFiles, kFunctionRunProgram, 0, 1, &erreur) == 0 && !erreur.bEchec() &&
        (resultat.nCode() == 0 || nValeurEntier(resultat) != 0))
      return;
  }
  OuvreAvecProgrammeAssocie(pclRuntime, pszChemin);
}

void CChampListe::AfficheInformation(const wchar_t* pszTexte) {
  if (!pszTexte || !pszTexte[0] || !pclGetChampFenetreMere() || !nGetContexteSauvegarde() || !hGetHwnd()) return;
  nBoiteMessage(pszTexte, MB_ICONINFORMATION, 0);
}
