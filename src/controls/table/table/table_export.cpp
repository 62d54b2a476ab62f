// A table's exports to a spreadsheet, RTF or XML file: the table chooses the file and the options and has the
// runtime's built-in functions write it, then reports a failure or offers to open the new file.
#include "controls/table/table/table_export.h"

#include <windows.h>

#include <stdint.h>

#include <string>

#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/box_entry.h"
#include "controls/base/control_services.h"
#include "controls/base/keep_alive.h"
#include "controls/base/mouse_cursor.h"
#include "controls/table/table/table.h"
#include "core/errors/error.h"
#include "core/system/office_suite.h"
#include "core/text/host_texts.h"

namespace {

// The runtime's descriptions of the file types.
constexpr uint32_t kTextSpreadsheetFile = 1951;
constexpr uint32_t kTextRtfFile = 1952;
constexpr uint32_t kTextXmlFile = 2273;
// The file-exists question of the spreadsheet export and its buttons.
constexpr uint32_t kTextFileExists = 5163;
constexpr uint32_t kTextReplace = 5164;
constexpr uint32_t kTextReplaceOther = 5165;
constexpr uint32_t kTextCancel = 4544;
// The answers of the file-exists question.
constexpr int32_t kAnswerReplace = 0;
constexpr int32_t kAnswerOther = 1;
constexpr int32_t kAnswerCancel = 2;
// The runtime's built-ins that write the files, by family and number.
constexpr int32_t kFamilySpreadsheet = 0x2E;
constexpr int32_t kFunctionSpreadsheet = 0x0B;
constexpr int32_t kFamilyDocuments = 8;
constexpr int32_t kFunctionRtf = 0xE0;
constexpr int32_t kFunctionXml = 0xF6;
// The runtime's last error text, asked when an export answers false.
constexpr int32_t kFamilyRuntime = 0;
constexpr int32_t kFunctionLastError = 10;
// Options added by the table.
constexpr uint32_t kOptionSelectedRows = 0x10;
constexpr uint32_t kOptionFileExists = 0x20;
constexpr uint32_t kOptionPivotSpreadsheet = 0x42;
constexpr uint32_t kOptionPivotDocument = 0x2;

BOOL CALLBACK bRedessineFenetre(HWND hFenetre, LPARAM) {
  if (IsWindowVisible(hFenetre)) RedrawWindow(hFenetre, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  return TRUE;
}

std::wstring TexteHote(uint32_t nTexte) {
  CChaine s;
  bChargeTexteHote(&gstDescripteurModule, nTexte, s);
  return s.pszOuVide();
}

bool bFichierExiste(const wchar_t* pszChemin) {
  const DWORD n = GetFileAttributesW(pszChemin);
  return n != INVALID_FILE_ATTRIBUTES && (n & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

namespace ox {

ChoixExportTableur ChoixExportTableurPour(const wchar_t* pszDescription, int64_t nLignes, int32_t nColonnes) {
  ChoixExportTableur choix;
  const std::wstring sDescription = pszDescription ? pszDescription : L"";
  choix.sFiltre = sDescription + L" (*.xlsx)\t*.xlsx";
  choix.bAncienFormat = nLignes <= kExportAncienTableurLignesMax && nColonnes <= kExportAncienTableurColonnesMax;
  if (choix.bAncienFormat) choix.sFiltre += L"\r\n" + sDescription + L" 97 - 2003 (*.xls)\t*.xls";
  choix.sExtension = choix.bAncienFormat ? L"xls" : L"xlsx";
  return choix;
}

}  // namespace ox

// ---- The three commands

namespace {

// The steps that every export command shares before its file is chosen: the data protection and the VM.
bool bExportPossible(CChampTable& table) {
  if (ox::gpfnExportAutorise && !ox::gpfnExportAutorise(table)) return false;
  return ox::ContexteExecution(table) != nullptr;
}

}  // namespace

void CChampTable::ExporteExcel() {
  if (!bExportPossible(*this)) return;
  const int64_t nSelection = m_lstSelection.nNombre();
  uint32_t nOptions =
      gpclContexteApplication ? static_cast<uint32_t>(gpclContexteApplication->nGetOptionExportTableur()) : 0;
  if (nSelection >= 2) nOptions |= kOptionSelectedRows;
  const int64_t nLignes = (nOptions & kOptionSelectedRows) ? nSelection : nGetNbLignes();
  const ox::ChoixExportTableur choix =
      ox::ChoixExportTableurPour(TexteHote(kTextSpreadsheetFile).c_str(), nLignes, nGetNbColonnes());
  // The save dialog confirms the replacing of a pivot table's file; a table asks its own question after it.
  const bool bPivot = nGetType() == ox::nIdType(ox::ControlType::PivotTable);
  CChaine sChemin;
  if (!bChoisitFichierExport(choix.sFiltre.c_str(), choix.sExtension.c_str(), sChemin, pszGetNom(), nullptr,
                             bPivot ? ox::kFileChoiceConfirmOverwrite : 0, nullptr))
    return;
  if (!bPivot && bFichierExiste(sChemin.pszOuVide())) {
    const int32_t nReponse = nDemandeRemplacerFichier(sChemin.pszOuVide());
    if (nReponse == kAnswerCancel) return;
    if (nReponse == kAnswerOther) nOptions |= kOptionFileExists;
  }
  if (bPivot) nOptions |= kOptionPivotSpreadsheet;
  ExporteParFonction(kFamilySpreadsheet, kFunctionSpreadsheet, sChemin.pszOuVide(), nOptions != 0, nOptions);
}

void CChampTable::ExporteRTF() { ExporteDocument(kTextRtfFile, L"rtf", kFunctionRtf); }

void CChampTable::ExporteXML() { ExporteDocument(kTextXmlFile, L"xml", kFunctionXml); }

void CChampTable::ExporteDocument(uint32_t nTexteType, const wchar_t* pszExtension, int32_t nFonction) {
  if (!bExportPossible(*this)) return;
  uint32_t nOptions =
      gpclContexteApplication ? static_cast<uint32_t>(gpclContexteApplication->nGetOptionExportTexte()) : 0;
  if (m_lstSelection.nNombre() >= 2) nOptions |= kOptionSelectedRows;
  const std::wstring sFiltre = TexteHote(nTexteType) + L" (*." + pszExtension + L")\t*." + pszExtension;
  CChaine sChemin;
  // The save dialog confirms the replacing of a file that exists.
  if (!bChoisitFichierExport(sFiltre.c_str(), pszExtension, sChemin, pszGetNom(), nullptr,
                             ox::kFileChoiceConfirmOverwrite, nullptr))
    return;
  if (nGetType() == ox::nIdType(ox::ControlType::PivotTable)) nOptions |= kOptionPivotDocument;
  ExporteParFonction(kFamilyDocuments, nFonction, sChemin.pszOuVide(), nOptions != 0, nOptions);
}

int32_t CChampTable::nDemandeRemplacerFichier(const wchar_t* pszChemin) {
  if (!ox::gpfnQuestionChamp) return kAnswerReplace;
  std::wstring sMessage = TexteHote(kTextFileExists);
  const wchar_t* pszNom = pszChemin ? pszChemin : L"";
  if (const wchar_t* pszFin = wcsrchr(pszNom, L'\\')) pszNom = pszFin + 1;
  for (size_t n = sMessage.find(L"%1"); n != std::wstring::npos; n = sMessage.find(L"%1", n + wcslen(pszNom)))
    sMessage.replace(n, 2, pszNom);
  const std::wstring sRemplacer = TexteHote(kTextReplace);
  const std::wstring sAutre = TexteHote(kTextReplaceOther);
  const std::wstring sAnnuler = TexteHote(kTextCancel);
  const ox::BoutonQuestion boutons[] = {
      {sRemplacer.c_str(), kAnswerReplace}, {sAutre.c_str(), kAnswerOther}, {sAnnuler.c_str(), kAnswerCancel}};
  return ox::gpfnQuestionChamp(*this, nullptr, sMessage.c_str(), boutons, 3, ox::IconeQuestion::Question);
}

// ---- Running the export

void CChampTable::ExporteParFonction(int32_t nFamily, int32_t nNumero, const wchar_t* pszChemin, bool bHasoptions,
                                     uint32_t nOptions) {
  // The call is long: the screen is brought up to date before it.
  EnumThreadWindows(GetCurrentThreadId(), bRedessineFenetre, 0);
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM || !hGetFenetreProprietaire()) return;
  const ox::KeepAlive alive(*this);
  const std::wstring sChemin = pszChemin ? pszChemin : L"";
  CXError erreur;
  CValeur resultat;
  SetCurseurChamp(ox::kCursorSystemWait);
  void* pclInterface = pclGetInterface();
  pclVM->SetObjetAppelant(pclInterface);
  CValeur vide(L"");
  CValeur chemin(sChemin.c_str());
  CValeur options(static_cast<int32_t>(nOptions));
  pclVM->PrepareResultat(&resultat);
  pclVM->bEmpileParametre(&vide, &erreur);
  pclVM->bEmpileParametre(&chemin, &erreur);
  if (bHasoptions) pclVM->bEmpileParametre(&options, &erreur);
  const bool bAppel =
      pclVM->nAppelleFonction(nFamily, nNumero, pclVM->nGetModeChaine(), bHasoptions ? 3 : 2, &erreur) == 0 &&
      !erreur.bEchec();
  LibereCurseurChamp();
  pclVM->SetObjetAppelant(nullptr);
  // The interface object's reference, which the guard outlives.
  if (pclInterface) nLibereReference();
  if (alive.ObjectGone()) return;
  if (!bAppel) {
    AfficheErreurExport(erreur.pszMessage.psz);
    return;
  }
  const bool bReussi = resultat.nCode() == 0 || nValeurEntier(resultat) != 0;
  if (!bReussi) {
    CXError erreurTexte;
    CValeur texte;
    pclVM->PrepareResultat(&texte);
    pclVM->nAppelleFonction(kFamilyRuntime, kFunctionLastError, pclVM->nGetModeChaine(), 0, &erreurTexte);
    CChaine sTexte;
    nTexteValeur(sTexte, &texte);
    AfficheErreurExport(sTexte.pszOuVide());
    return;
  }
  OuvreFichierExporte(sChemin.c_str(), pclVM, nNumero == kFunctionRtf ? ox::kExportTraitementTexte : 0);
}

void CChampTable::AfficheErreurExport(const wchar_t* pszTexte) {
  if (!pszTexte || !pszTexte[0]) return;
  nBoiteMessage(pszTexte, MB_ICONEXCLAMATION | MB_OK, 0);
}
