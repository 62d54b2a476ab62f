// The compiled language libraries that the library carries as resources of the type "RT_OXL": the virtual
// machine loads them from this module, once, before the first call that needs them.
#include "bridge/modules/compiled_libraries.h"

#include <windows.h>
#include <stdlib.h>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "core/errors/error_definitions.h"

namespace {

constexpr wchar_t kTypeBibliotheque[] = L"RT_OXL";
// A development run of the application: its command line names the development environment's switch.
constexpr wchar_t kOptionDeveloppement[] = L"/OXDEV";

HMODULE hModuleBibliotheque() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<const wchar_t*>(&hModuleBibliotheque), &module);
  return module;
}

// The buffer that the virtual machine fills while it loads; the loaded library stays with the machine.
class TamponBibliotheque : public ITampon {
 public:
  TamponBibliotheque() {
    pDonnees = nullptr;
    nTaille = 0;
  }
  ~TamponBibliotheque() { free(pDonnees); }
  TamponBibliotheque(const TamponBibliotheque&) = delete;
  TamponBibliotheque& operator=(const TamponBibliotheque&) = delete;

  void OXTHISCALL Detruit(uint32_t /*nFlags*/) override {}
  void OXTHISCALL Alloue(uint32_t taille) override {
    if (taille == nTaille) return;
    free(pDonnees);
    nTaille = taille;
    pDonnees = taille ? malloc(taille) : nullptr;
    if (!pDonnees) nTaille = 0;
  }
};

// Asks the virtual machine to load the library resource; true when it did.
bool bChargeBibliotheque(IMachineVirtuelle* runtime, int32_t identifiant) {
  const DescRessourceBibliotheque ressource{hModuleBibliotheque(), kTypeBibliotheque, identifiant, &gstErrorDef[0]};
  TamponBibliotheque tampon;
  return runtime->nChargeBibliotheque(L"", ressource, &tampon, 0, 0) == 0;
}

}  // namespace

bool bLigneCommandeDeveloppement() {
  const wchar_t* ligne = GetCommandLineW();
  return ligne && wcsstr(ligne, kOptionDeveloppement) != nullptr;
}

bool CContexteApplication::bChargeRessourceBibliotheque() {
  if (bVeilleVM && bLigneCommandeDeveloppement()) return false;
  if (bBibliothequeChargee1) return true;
  if (!pclRuntimeVM || GetCurrentThreadId() != nThreadPrincipal) return false;
  if (!bChargeBibliotheque(pclRuntimeVM, ox::kBibliothequeComposant)) return false;
  bBibliothequeChargee1 = 1;
  return true;
}

bool CContexteApplication::bChargeBibliothequeBarreTexte() {
  if (bBibliothequeChargee2) return true;
  if (!pclRuntimeVM) return false;
  if (!bChargeBibliotheque(pclRuntimeVM, ox::kBibliothequeBarreTexte)) return false;
  bBibliothequeChargee2 = 1;
  return true;
}
