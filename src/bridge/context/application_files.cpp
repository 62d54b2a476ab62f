#include "bridge/context/application_files.h"

#include <windows.h>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/vm_runtime.h>
#include <ox220obj/window_description_request.h>

#include "bridge/context/application_context.h"
#include "core/files/file_system.h"
#include "core/files/memory_file.h"
#include "core/strings/wide_string.h"

namespace {

// The kind of element that names one of the project's files in a description request: none of the windows' kinds.
constexpr int32_t kGenreFichierProjet = 0;

// A name used as it stands: rooted with a slash or a backslash, or beginning with a drive letter and a colon.
bool bCheminAbsolu(const wchar_t* pszChemin) {
  if (pszChemin[0] == L'/' || pszChemin[0] == L'\\') return true;
  return iswalpha(pszChemin[0]) && pszChemin[1] == L':';
}

// The memory file over the runtime's buffer, open for reading.
std::unique_ptr<CEnveloppeObjet> pclOuvreTampon(const wchar_t* pszNom, ITampon& tampon) {
  auto* pclMemoire = new CFichierMemoire();
  auto fichier = std::make_unique<CEnveloppeObjet>(pclMemoire);
  if (!pclMemoire->bAttacheTampon(tampon.pDonnees, tampon.nTaille) ||
      !fichier->bOuvre(pszNom, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, FILE_FLAG_RANDOM_ACCESS,
                       nullptr))
    return nullptr;
  return fichier;
}

}  // namespace

namespace ox {

bool bOuvreCheminApplication(CEnveloppeObjet& fichier, const wchar_t* pszChemin) {
  if (!pszChemin || !*pszChemin) return false;
  CChaine sChemin;
  const CChaine* psRepertoire =
      gpclContexteApplication ? &gpclContexteApplication->sGetRepertoireApplication() : nullptr;
  if (!bCheminAbsolu(pszChemin) && psRepertoire && !psRepertoire->bVide()) {
    sChemin.Affecte(psRepertoire->pszOuVide());
    sChemin.Ajoute(L"\\");
  }
  sChemin.Ajoute(pszChemin);
  if (!bFichierExiste(sChemin.pszOuVide())) return false;
  return fichier.bOuvre(sChemin.pszOuVide(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_ALWAYS,
                        FILE_FLAG_RANDOM_ACCESS, nullptr) != 0;
}

bool bOuvreFichierLecture(const wchar_t* pszNom, std::unique_ptr<CEnveloppeObjet>& fichier,
                          IMachineVirtuelle* pclRuntime, ITampon* pclTampon) {
  fichier.reset();
  if (!pszNom || !*pszNom) return false;
  if (!pclRuntime) {
    auto disque = std::make_unique<CEnveloppeObjet>();
    if (!bOuvreCheminApplication(*disque, pszNom)) return false;
    fichier = std::move(disque);
    return true;
  }
  if (!pclTampon) return false;
  DemandeDescription demande{};
  demande.nTaille = sizeof(DemandeDescription);
  demande.pszNom = pszNom;
  demande.nGenre = kGenreFichierProjet;
  demande.pclTampon = pclTampon;
  demande.nIdentificationDemandeur = pclRuntime->nGetIdentification();
  if (pclRuntime->pclChercheDescription(&demande) != nullptr) return false;
  fichier = pclOuvreTampon(pszNom, *pclTampon);
  return fichier != nullptr;
}

}  // namespace ox
