// The commands of the edit's menu that act outside the text: the shell's file commands on the path the edit holds,
// sending it by e-mail, the web search of the selection, the spell check, the remembered value's switches and the
// file preview's switch.
#include <windows.h>

#include <stdlib.h>
#include <wchar.h>

#include <string>

#include <ox220obj/vm_runtime.h>

#include "bridge/calls/procedure_call.h"
#include "bridge/context/application_context.h"
#include "bridge/context/shell_requests.h"
#include "bridge/values/value.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_remembered_value.h"
#include "controls/base/control_services.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_menu.h"
#include "controls/edit/edit/edit_view.h"
#include "controls/edit/preview/file_preview.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error.h"
#include "core/files/file_system.h"
#include "windows/window/window.h"

namespace {
constexpr int32_t kLongueurCheminMax = 260;
// The search pages that a web search opens when the application set none: the text goes after "/#q=". The second,
// the engine's national site over https, serves where the runtime asks for it.
constexpr wchar_t kModeleRechercheWeb[] = L"http://search.example.net/#q=%s";
constexpr wchar_t kModeleRechercheWebNational[] = L"https://search.example.fr/#q=%s";
// The runtime's mode that asks for the national page, and the browser engine's version that serves it.
constexpr int32_t kModeRechercheNationale = 1;
constexpr wchar_t kCleMoteurNavigateur[] = L"SOFTWARE\\Microsoft\\Internet Explorer";
constexpr wchar_t kValeurVersionMoteur[] = L"svcVersion";
constexpr wchar_t kVersionMoteurNationale[] = L"9.";
// The runtime's built-in that opens a URL with the program associated with it: (family, number).
constexpr int32_t kFamilleFichiers = 8;
constexpr int32_t kFonctionOuvreURL = 119;
// The setting that switches an edit's file preview off, under its settings key.
constexpr wchar_t kParametreApercuDesactive[] = L"DisablePreview";
// The automatic features' procedure that checks an edit's spelling, and its component.
constexpr wchar_t kProcedureOrthographe[] = L"CmdAutoSaisie_Orthographe";
constexpr wchar_t kComposantXev[] = L"cdpOXOBJ";
// The filter of the browse dialog: every file.
constexpr wchar_t kFiltreParcours[] = L"(*.*)\t*.*";

// The folder of a path: its drive and folders, without the file name.
std::wstring DossierDe(const wchar_t* pszChemin) {
  wchar_t lecteur[_MAX_DRIVE] = {}, dossier[ox::kTailleCheminTravail] = {};
  if (!pszChemin ||
      _wsplitpath_s(pszChemin, lecteur, _MAX_DRIVE, dossier, ox::kTailleCheminTravail, nullptr, 0, nullptr, 0) != 0)
    return std::wstring();
  return std::wstring(lecteur) + dossier;
}

// The text's UTF-8 bytes, every one but the unreserved characters of a URL written as "%XX".
std::wstring EncodePourcent(const wchar_t* pszTexte) {
  const int nOctets = WideCharToMultiByte(CP_UTF8, 0, pszTexte, -1, nullptr, 0, nullptr, nullptr);
  std::string octets(nOctets > 0 ? static_cast<size_t>(nOctets) : 0, '\0');
  if (nOctets > 0) WideCharToMultiByte(CP_UTF8, 0, pszTexte, -1, octets.data(), nOctets, nullptr, nullptr);
  if (!octets.empty()) octets.pop_back();  // the terminator
  static constexpr wchar_t kHexa[] = L"0123456789ABCDEF";
  std::wstring encode;
  for (const char c : octets) {
    const auto octet = static_cast<unsigned char>(c);
    const bool bLibre = (octet >= 'A' && octet <= 'Z') || (octet >= 'a' && octet <= 'z') ||
                        (octet >= '0' && octet <= '9') || octet == '-' || octet == '_' || octet == '.' || octet == '~';
    if (bLibre) {
      encode.push_back(static_cast<wchar_t>(octet));
    } else {
      encode.push_back(L'%');
      encode.push_back(kHexa[octet >> 4]);
      encode.push_back(kHexa[octet & 0xF]);
    }
  }
  return encode;
}

// Every occurrence of a marker in the text replaced, as text: whatever else the template holds ("%20"...) stays.
void RemplaceTexte(std::wstring& sTexte, const wchar_t* pszMarque, const std::wstring& sRemplacement) {
  const size_t nMarque = wcslen(pszMarque);
  for (size_t n = sTexte.find(pszMarque); n != std::wstring::npos;
       n = sTexte.find(pszMarque, n + sRemplacement.size())) {
    sTexte.replace(n, nMarque, sRemplacement);
  }
}

// The browser engine's version text in the registry, empty without one.
std::wstring VersionMoteurNavigateur() {
  wchar_t szVersion[64] = {};
  DWORD nTaille = sizeof szVersion;
  if (RegGetValueW(HKEY_LOCAL_MACHINE, kCleMoteurNavigateur, kValeurVersionMoteur, RRF_RT_REG_SZ, nullptr, szVersion,
                   &nTaille) != ERROR_SUCCESS)
    return std::wstring();
  return szVersion;
}
}  // namespace

namespace ox {
std::wstring URLRechercheWeb(const wchar_t* pszModele, const wchar_t* pszTexte) {
  std::wstring sURL = pszModele ? pszModele : L"";
  const std::wstring sEncode = EncodePourcent(pszTexte ? pszTexte : L"");
  RemplaceTexte(sURL, L"%1", L"%s");
  RemplaceTexte(sURL, L"%s", sEncode);
  return sURL;
}
}  // namespace ox

// ---- The file that the edit names

void CChampSaisie::ParcourtFichier() {
  CChaine sChemin;
  if (!bSelectionneFichier(kFiltreParcours, L"", sChemin, L"", nullptr, 0, nullptr)) return;
  if (bMasqueChoixFichier()) {
    std::wstring sDossier = DossierDe(sChemin.pszOuVide());
    if (sDossier.size() > size_t(kLongueurCheminMax)) sDossier.resize(kLongueurCheminMax);
    sChemin.Affecte(sDossier.c_str());
  }
  SetValeur(CValeur(sChemin.pszOuVide()));
  OnModification(true, 0, nullptr, nullptr, -1);
}

void CChampSaisie::ExecuteFichier(const wchar_t* pszVerbe) {
  CChaine sTexte;
  if (CInterfaceVueSaisie* pclVue = pclGetFenetreVue()) pclVue->GetTexte(sTexte);
  const std::wstring sDossier = DossierDe(sTexte.pszOuVide());
  ox::bDemandeShell(nullptr, pszVerbe, sTexte.pszOuVide(), nullptr, sDossier.c_str(), SW_SHOWNORMAL);
}

void CChampSaisie::OuvreAvec() {
  CChaine sTexte;
  if (CInterfaceVueSaisie* pclVue = pclGetFenetreVue()) pclVue->GetTexte(sTexte);
  const std::wstring sParametres = std::wstring(L"shell32.dll,OpenAs_RunDLL ") + sTexte.pszOuVide();
  wchar_t szSysteme[MAX_PATH] = {};
  GetSystemDirectoryW(szSysteme, MAX_PATH);
  ox::bDemandeShell(GetDesktopWindow(), L"open", L"RUNDLL32.EXE", sParametres.c_str(), szSysteme, SW_SHOWNORMAL);
}

void CChampSaisie::OuvreDossier() {
  CChaine sTexte;
  if (CInterfaceVueSaisie* pclVue = pclGetFenetreVue()) pclVue->GetTexte(sTexte);
  const std::wstring sDossier = DossierDe(sTexte.pszOuVide());
  ox::bDemandeShell(nullptr, nullptr, sDossier.c_str(), nullptr, sDossier.c_str(), SW_SHOWNORMAL);
}

void CChampSaisie::EnvoieParMail() {
  CChaine sTexte;
  if (CInterfaceVueSaisie* pclVue = pclGetFenetreVue()) pclVue->GetTexte(sTexte);
  ExportVersMail(CValeur(sTexte.pszOuVide()));
}

// ---- Web search and spelling

void CChampSaisie::RechercheWeb() {
  CChaine sSelection;
  GetTexteSelection(sSelection);
  if (sSelection.bVide()) return;
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  const wchar_t* pszModele = gpclContexteApplication ? gpclContexteApplication->pszGetModeleRechercheWeb() : L"";
  if (!pszModele || !pszModele[0]) {
    const bool bNational = pclVM && pclVM->nGetModeExecution() == kModeRechercheNationale &&
                           VersionMoteurNavigateur().rfind(kVersionMoteurNationale, 0) == 0;
    pszModele = bNational ? kModeleRechercheWebNational : kModeleRechercheWeb;
  }
  const std::wstring sURL = ox::URLRechercheWeb(pszModele, sSelection.pszOuVide());
  if (!pclVM) return;
  CXError erreur;
  CValeur url(sURL.c_str());
  const ox::KeepAlive alive(*this);
  // The caller's interface holds a reference to the edit while the page opens, dropped after it.
  void* pclInterface = pclGetInterface();
  pclVM->SetObjetAppelant(pclInterface);
  pclVM->bEmpileParametre(&url, &erreur);
  pclVM->nAppelleFonction(kFamilleFichiers, kFonctionOuvreURL, pclVM->nGetModeChaine(), 1, &erreur);
  if (!alive.ObjectGone()) pclVM->SetObjetAppelant(nullptr);
  if (pclInterface) nLibereReference();
}

bool CChampSaisie::bGetColonne(CColonne** ppclColonne) {
  // A combo box's edit part has no column of its own: the combo box is the table's control.
  CChamp* pclCombo = nullptr;
  CChamp* pclControle = bEstPartieCombo(&pclCombo) && pclCombo ? pclCombo : this;
  // Tables, tree tables and tree views have columns of controls; a looper's controls stand for none of its columns.
  CChamp* pclProprietaire = pclControle->Hierarchie().pclProprietaire;
  if (!bEstDeType(pclProprietaire, ox::ControlType::Table) &&
      !bEstDeType(pclProprietaire, ox::ControlType::HierarchicalTable) &&
      !bEstDeType(pclProprietaire, ox::ControlType::TreeView))
    return false;
  auto* pclTable = dynamic_cast<CChampTable*>(pclProprietaire);
  const int32_t nColonne = pclTable ? pclTable->nGetIndiceColonneDuChamp(pclControle) : -1;
  if (nColonne < 0) return false;
  if (ppclColonne) *ppclColonne = pclTable->pclGetColonne(nColonne);
  return true;
}

void CChampSaisie::VerifieOrthographe() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  IMachineVirtuelle* pclVM = pclContexte ? pclContexte->pclGetRuntimeVM() : nullptr;
  if (!pclVM || !pclContexte->bChargeRessourceBibliotheque()) return;
  int32_t nDebut = 0, nFin = 0;
  GetSelection(nDebut, nFin);
  CXError erreur;
  CAppelProcedureVM appel;
  if (!appel.bInitialise(pclVM->pclResoutDesignation(OXMOT(kProcedureOrthographe), kComposantXev, &erreur))) return;
  // A column's editor names its column (a combo box's edit part, the column of its combo box).
  CChaine sNomComplet;
  if (CColonne* pclColonne = nullptr; bGetColonne(&pclColonne)) {
    pclColonne->GetNomComplet(sNomComplet);
  } else {
    GetNomComplet(sNomComplet);
  }
  // The caller's interface holds a reference to the edit while the procedure runs, dropped after it.
  const ox::KeepAlive alive(*this);
  void* pclInterface = pclGetInterface();
  appel.SetObjetAppelant(pclInterface);
  const bool bLance = appel.bAjouteTexte(sNomComplet.pszOuVide(), &erreur);
  if (bLance) appel.nExecute(&erreur);
  if (pclInterface) nLibereReference();
  if (!bLance || alive.ObjectGone()) return;
  // The procedure's windows took the focus and the selection with them: the edit gets its selection back.
  SetSelection(nDebut, nFin, true);
  m_nSelDebutSauve = nDebut;
  m_nSelFinSauve = nFin;
}

// ---- The remembered value

void CChampSaisie::AppliqueModeMemorisation(int32_t nMode, bool bEtaitForce) {
  SetModeMemorisation(nMode);
  if (nMode != ox::kRememberNever) {
    SauveValeur();
    if (bEtaitForce) {
      CChaine sCle;
      sGetCleSauvegarde(sCle);
      SauveParametreEntier(sCle.pszOuVide(), ox::kSettingForcedValue, 0);
    }
  }
  SauveMemoriserValeur();
}

void CChampSaisie::BasculeMemoriseValeur() {
  const int32_t nMode = nGetModeMemorisation();
  const bool bForce = bValForce();
  const bool bArret =
      (nMode == ox::kRememberValue || (nMode != ox::kRememberNever && m_eTypeSaisie != ox::kEditDate)) && !bForce;
  const int32_t nNouveau = bArret ? ox::kRememberNever : ox::kRememberValue;
  AppliqueModeMemorisation(nNouveau, bForce);
}

void CChampSaisie::BasculeMemoriseDateDuJour() {
  const bool bForce = bValForce();
  const int32_t nNouveau =
      nGetModeMemorisation() == ox::kRememberForced && !bForce ? ox::kRememberNever : ox::kRememberForced;
  AppliqueModeMemorisation(nNouveau, bForce);
}

// ---- The file preview's switch

bool CChampSaisie::bApercuDesactive() {
  if (!gpclContexteApplication) return false;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  return nChargeParametreEntier(sCle.pszOuVide(), kParametreApercuDesactive, 0) != 0;
}

void CChampSaisie::BasculeApercu() {
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  SauveParametreEntier(sCle.pszOuVide(), kParametreApercuDesactive, bApercuDesactive() ? 0 : 1);
}

bool CChampSaisie::bApercuFichierPossible() {
  if (m_eTypeSaisie != ox::kEditText || m_bMultiligne || !bEstAutorise(ox::kEditFilePreview)) return false;
  CInterfaceVueSaisie* pclVue = pclGetFenetreVue();
  if (!pclVue || pclVue->nGetLongueurTexte() > kLongueurCheminMax) return false;
  CChaine sTexte;
  pclVue->GetTexte(sTexte);
  return bFichierApercuPossible(sTexte.pszOuVide()) && bFichierExiste(sTexte.pszOuVide());
}
