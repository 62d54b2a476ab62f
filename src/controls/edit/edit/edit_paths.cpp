// A rich-text or HTML edit given, as its value, the path of a file of its format: the file's content becomes the
// value in place of the path. And the file test of the derived controls.
#include <wchar.h>

#include <ox220obj/vm_runtime.h>

#include "bridge/values/value.h"
#include "controls/edit/edit/edit.h"
#include "core/errors/error.h"
#include "core/files/file_system.h"
#include "windows/window/window.h"
#include "windows/window/window_opening.h"

namespace {

// A path is at most this long, in characters.
constexpr int32_t kLongueurCheminMax = 0x207;
// The VM's service that reads a whole file into a typed value: its family, number, mode and argument count.
constexpr int32_t kFamilleChargement = 8;
constexpr int32_t kServiceChargement = 0x117;
constexpr int32_t kModeChargement = 0;
constexpr int32_t kArgumentsChargement = 1;

}  // namespace

bool CChampSaisie::bChargeFichierSiChemin(const CValeur& valeur, CValeur& contenu) {
  // A value put while the window is being loaded is the designer's, never a path to follow.
  CFenetre* pclFenetre = pclGetFenetreMere();
  if (pclFenetre == nullptr || !pclFenetre->Ouverture().bChargee()) return false;
  if (!valeur.bEstChaine()) return false;
  CValeur copie(valeur);
  const wchar_t* pszTexte = nullptr;
  if (copie.pGetTampon(&pszTexte, nullptr) != 0 || pszTexte == nullptr) return false;
  const CChaine sTexte(pszTexte);
  const int32_t nLongueur = sTexte.nLongueur();
  if (nLongueur < 1 || nLongueur > kLongueurCheminMax) return false;
  const int32_t nPoint = sTexte.nChercheDernier(L".");
  if (nPoint < 0) return false;
  CChaine sExtension = sTexte.SuiteDepuis(nPoint);
  sExtension.Majuscules();
  if (bEstRTF()) {
    if (bEstTexteRTF(sTexte.psz()) || !sExtension.bEgal(L".RTF")) return false;
  } else {
    if (sTexte.nChercheCaractere(L'<') >= 0 || sTexte.nChercheCaractere(L'>') >= 0) return false;
    if (!sExtension.bEgal(L".HTM") && !sExtension.bEgal(L".HTML")) return false;
  }
  if (!bFichierExiste(sTexte.psz())) return false;
  return bChargeFichier(sTexte.psz(), contenu);
}

bool CChampSaisie::bChargeFichier(const wchar_t* pszChemin, CValeur& contenu) {
  auto* pclVM = static_cast<IMachineVirtuelle*>(pclGetContexteExecution());
  if (pclVM == nullptr || pszChemin == nullptr) return false;
  // The service's errors stay here: a file that cannot be read leaves the path shown.
  CXError erreur;
  CValeur chemin(pszChemin);
  CValeur resultat;
  if (!pclVM->bEmpileParametre(&chemin, &erreur)) return false;
  pclVM->PrepareResultat(&resultat);
  const int32_t nEchec =
      pclVM->nAppelleFonction(kFamilleChargement, kServiceChargement, kModeChargement, kArgumentsChargement, &erreur);
  if (nEchec != 0 || erreur.bEchec() || resultat.nCode() == 0) return false;
  contenu = resultat;
  return true;
}

bool CChampSaisie::bTexteFichierAbsent() {
  CChaine sTexte;
  GetTexteFenetre(sTexte, 0);
  return !sTexte.bVide() && !bFichierExiste(sTexte.psz());
}
