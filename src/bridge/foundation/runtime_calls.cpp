#include "bridge/foundation/runtime_calls.h"

#include <ox220obj/module_manager.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "core/errors/error.h"

void OuvreAvecProgrammeAssocie(IMachineVirtuelle* runtime, const wchar_t* chemin) {
  if (runtime == nullptr) return;
  CXError erreur;  // the function reports to the user itself; the caller has nothing to add
  CValeur parametre;
  parametre.SetChaine(chemin ? chemin : L"");
  runtime->bEmpileParametre(&parametre, &erreur);
  runtime->nAppelleFonction(ox::kFamilyFiles, ox::kFunctionOpenWithAssociatedProgram, 0, 1, &erreur);
}

int32_t nLangueVM(IMachineVirtuelle* runtime) {
  if (runtime == nullptr) return ox::kLanguageWithoutRuntime;
  CXError erreur;
  CValeur resultat;
  runtime->PrepareResultat(&resultat);
  runtime->nAppelleFonction(ox::kFamilyProgram, ox::kFunctionProgramLanguage, 0, 0, &erreur);
  int32_t langue = 0;
  if (nValeurVersEntier(resultat, &langue) != ox::kResultOk) return 0;
  return langue;
}

bool bModuleAutorise(int32_t numero) {
  IGestionnaireModules* modules =
      gpclContexteApplication ? gpclContexteApplication->pclGetGestionnaireModules() : nullptr;
  return modules == nullptr || modules->bModuleAutorise(numero, 0) != 0;
}

bool bImageVectorielle(IImagePeintre* image) {
  if (image == nullptr) return false;
  ICompagnonImage* partieBitmap = image->pclGetCompagnon();
  if (partieBitmap == nullptr || partieBitmap->bEstVectoriel() || image->bEstVectorielle()) return true;
  const wchar_t* format = image->pszGetFormat();
  return format != nullptr && wcscmp(format, L"SVG") == 0;
}
