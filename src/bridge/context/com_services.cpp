// COM on the calling thread with the context's message filter, the rich-edit libraries, and the host's report
// engine, database manager and spell checker.
#include <windows.h>

#include <objbase.h>
#include <objidl.h>

#include <ox220obj/module_manager.h>
#include <ox220obj/report_manager.h>
#include <ox220obj/vm_module_directory.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/context/context_errors.h"
#include "bridge/context/interface_slot_call.h"
#include "bridge/vm/vm_string.h"
#include "core/errors/error.h"
#include "core/system/owned_handle.h"
#include "core/system/system_libraries.h"

namespace {

// Process-wide: "ole32.dll" once looked up, whether this library initialised COM, the web sibling's entry.
HMODULE ghOle32 = nullptr;
bool gbOle32Cherche = false;
bool gbCOMInitialise = false;
using PFN_SignaleCOM = void(__cdecl*)(int32_t);
PFN_SignaleCOM gpfnSignaleCOM = nullptr;

// A pending call is handed to the previous filter for this long before it gets its default processing.
constexpr DWORD kDelaiAppelEnAttente = 3000;

constexpr uint32_t kRichEditCharge = 0x1;
constexpr uint32_t kRichEdit41 = 0x2;
constexpr uint32_t kInkEditCharge = 0x40;

// Keys and numbers of the host modules asked here.
constexpr int kBaseEtat = 27;
constexpr int kBaseLibere = 6;
// The runtime's text number 7 is the folder of the reports, in a buffer of 261 units.
constexpr int32_t kTexteRepertoireEtats = 7;

}  // namespace

// The context's message filter: incoming calls go to the previous filter, a rejected call is cancelled at once,
// and a call pending for less than three seconds is handed to the previous filter while the library says that
// it is inside an outside call.
class CFiltreMessagesCOM final : public IMessageFilter {
 public:
  explicit CFiltreMessagesCOM(CContexteApplication& contexte) : m_contexte(contexte) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** objet) override {
    if (iid == IID_IUnknown || iid == IID_IMessageFilter) {
      *objet = static_cast<IMessageFilter*>(this);
      return S_OK;
    }
    *objet = nullptr;
    return E_NOINTERFACE;
  }
  // The context owns the filter and frees it: references do not count.
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  DWORD STDMETHODCALLTYPE HandleInComingCall(DWORD type, HTASK tache, DWORD temps, LPINTERFACEINFO info) override {
    return m_precedent ? m_precedent->HandleInComingCall(type, tache, temps, info) : SERVERCALL_ISHANDLED;
  }
  DWORD STDMETHODCALLTYPE RetryRejectedCall(HTASK, DWORD, DWORD) override { return static_cast<DWORD>(-1); }
  DWORD STDMETHODCALLTYPE MessagePending(HTASK tache, DWORD temps, DWORD type) override {
    if (bPeintureEnCours == 0 && m_precedent && temps < kDelaiAppelEnAttente) {
      m_contexte.SetAppelExterne(1);
      m_contexte.SignaleAppelCOM(1);
      const DWORD reponse = m_precedent->MessagePending(tache, temps, type);
      m_contexte.SignaleAppelCOM(0);
      m_contexte.SetAppelExterne(0);
      return reponse;
    }
    return PENDINGMSG_WAITDEFPROCESS;
  }

  ox::ComPtr<IMessageFilter> m_precedent;
  // Set by the layered-window painting, and by the library's other calls of its own, for their time.
  int32_t bPeintureEnCours = 0;

 private:
  CContexteApplication& m_contexte;
};

bool CContexteApplication::bInitialiseCOM(CXError* pErreur, uint32_t nOptions) {
  if (!gbOle32Cherche) {
    gbOle32Cherche = true;
    ghOle32 = LoadLibraryW(L"ole32.dll");
  }
  if (!ghOle32) {
    if (pErreur) {
      const DWORD code = GetLastError();
      ox::EcritErreur(pErreur, ox::kErrorLibraryMissing, L"ole32.dll");
      pErreur->SetErreurSysteme(static_cast<int32_t>(code));
    }
    return false;
  }
  using PFN_CoInitializeEx = HRESULT(WINAPI*)(void*, DWORD);
  auto initialise = reinterpret_cast<PFN_CoInitializeEx>(GetProcAddress(ghOle32, "CoInitializeEx"));
  if (!initialise) return false;
  const HRESULT resultat = initialise(nullptr, COINIT_APARTMENTTHREADED);
  gbCOMInitialise = resultat == S_OK && !(nOptions & kCOMSansFin);
  if ((nOptions & kCOMFiltreMessages) && !pclFiltreMessagesCOM) {
    auto* filtre = new CFiltreMessagesCOM(*this);
    filtre->AddRef();
    CoRegisterMessageFilter(filtre, filtre->m_precedent.put());
    pclFiltreMessagesCOM = filtre;
  }
  return true;
}

void CContexteApplication::TermineCOM() {
  if (pclFiltreMessagesCOM) {
    auto* filtre = static_cast<CFiltreMessagesCOM*>(pclFiltreMessagesCOM);
    ox::ComPtr<IMessageFilter> remplace;
    CoRegisterMessageFilter(filtre->m_precedent.get(), remplace.put());
    remplace.reset();
    delete filtre;  // and with it the reference to the filter before it
    pclFiltreMessagesCOM = nullptr;
  }
  if (gbCOMInitialise) {
    const HMODULE ole32 = GetModuleHandleW(L"ole32.dll");
    using PFN_CoUninitialize = void(WINAPI*)();
    auto termine = ole32 ? reinterpret_cast<PFN_CoUninitialize>(GetProcAddress(ole32, "CoUninitialize")) : nullptr;
    if (termine) {
      termine();
      gbCOMInitialise = false;
    }
  }
}

void CContexteApplication::SetFiltreCOMOccupe(bool bOccupe) {
  if (auto* filtre = static_cast<CFiltreMessagesCOM*>(pclFiltreMessagesCOM)) filtre->bPeintureEnCours = bOccupe ? 1 : 0;
}

void CContexteApplication::SignaleAppelCOM(int32_t bAppel) {
  bAppelCOM = bAppel;
  if (!gpfnSignaleCOM) {
    // The web sibling module is told only when it is already loaded.
    const HMODULE web = GetModuleHandleW(L"DIZED.dll");
    if (web) gpfnSignaleCOM = reinterpret_cast<PFN_SignaleCOM>(GetProcAddress(web, "topbjSetInAppelCom"));
  }
  if (gpfnSignaleCOM) gpfnSignaleCOM(bAppel);
}

bool CContexteApplication::bChargeRichEdit() {
  if (hRichEdit) return true;
  // The ink library alone shows no rich text: a process that loaded it and neither rich edit library has none.
  if (hInkEdit) return false;
  if ((hInkEdit = ox::hChargeBibliothequeSysteme(L"InkEd.dll")) != nullptr) {
    nRichEditDisponible |= kInkEditCharge;
    bInitialiseCOM(nullptr, 0);
  }
  if ((hRichEdit = ox::hChargeBibliothequeSysteme(L"Msftedit.dll")) != nullptr) {
    nRichEditDisponible |= kRichEditCharge | kRichEdit41;
    return true;
  }
  if ((hRichEdit = ox::hChargeBibliothequeSysteme(L"RICHED20.DLL")) != nullptr) {
    nRichEditDisponible |= kRichEditCharge;
    return true;
  }
  nRichEditDisponible = 0;
  return false;
}

bool bRichEdit41Disponible() {
  CContexteApplication* contexte = gpclContexteApplication;
  if (!contexte || !contexte->bChargeRichEdit()) return false;
  return (contexte->nGetRichEditDisponible() & kRichEdit41) != 0;
}

namespace {

IGestionnaireEtats* pclModuleEtats(IGestionnaireModules* gestionnaire, CXError* erreur) {
  if (!gestionnaire) return nullptr;
  const int32_t* n = ox::kReportManagerNumbers;
  return static_cast<IGestionnaireEtats*>(
      gestionnaire->pclGetInterfaceProjet(n[0], n[1], n[2], n[3], ox::kReportManagerKey, OXTRUE, erreur));
}

}  // namespace

int32_t CContexteApplication::nEtatModuleEtats(OXMOT nValeur1, OXMOT nValeur2, CChaine& sTexte, int32_t nMode) {
  CXError erreur;
  IGestionnaireEtats* etats = pclModuleEtats(pclGestionnaireModules, &erreur);
  if (!etats) return 0;
  wchar_t* chaine = nullptr;
  int32_t reponse;
  if (nMode == 0) {
    reponse = etats->nCherche(nValeur1, nValeur2, &chaine, OXMOT{0});
  } else {
    const int32_t sorte = nMode >= 2 && nMode <= 4 ? nMode : 1;
    reponse = etats->nChercheGenre(nValeur1, nValeur2, sorte, &chaine);
  }
  sTexte.Affecte(chaine);
  LibereChaineVM(chaine);
  if (reponse != 0 && sTexte.bVide()) reponse = 0;
  return reponse;
}

void CContexteApplication::ExecuteModuleEtats(OXMOT nValeur1, OXMOT nValeur2, OXMOT nValeur3) {
  if (!nValeur1) return;
  CXError erreur;
  if (IGestionnaireEtats* etats = pclModuleEtats(pclGestionnaireModules, &erreur))
    etats->nExecute(nValeur1, nValeur2, nValeur3);
}

void CContexteApplication::RepertoireEtats(CChaine& sRepertoire) {
  if (!pclRuntimeVM) return;
  wchar_t tampon[261] = {};
  if (pclRuntimeVM->bLitTexte(tampon, kTexteRepertoireEtats, 0)) sRepertoire.Affecte(tampon);
}

int32_t CContexteApplication::nEtatGestionnaireBase() {
  if (!pclGestionnaireModules) return 0;
  CXError erreur;
  void* base = pclGestionnaireModules->pclGetInterface(76, 7, L"QFManager", &erreur);
  if (!base) return 0;
  const int32_t etat = ox::AppelleSlot<int32_t>(base, kBaseEtat);
  ox::AppelleSlot<int32_t>(base, kBaseLibere);
  return etat;
}

void* CContexteApplication::pclGetCorrecteurOrtho() {
  if (pclCorrecteurOrtho) return pclCorrecteurOrtho;
  if (!pclRuntimeVM || !pclGestionnaireModules) return nullptr;
  auto* repertoire =
      static_cast<IRepertoireModulesVM*>(pclRuntimeVM->pclGetService(ox::kRuntimeServiceModuleDirectory, nullptr));
  if (!repertoire) return nullptr;
  const int32_t* n = ox::kSpellCheckerNumbers;
  void* trouve = repertoire->pclCherche(n[0], n[1], n[2], n[3], ox::kSpellCheckerKey, nullptr);
  pclCorrecteurOrtho = trouve ? pclGestionnaireModules->pclAdapteInterface(trouve) : nullptr;
  return pclCorrecteurOrtho;
}
