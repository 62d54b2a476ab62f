// The bound data of a window's controls: moved into every control that takes part, or from them, in the window's
// order, and the controls' values reset.
#include "windows/window/window_bound_data.h"

#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_view.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"

namespace {

// Whether a control takes part for a selection text: every control for an empty text, else one of that name or
// whose bound item the text designates.
bool bPrendPart(CChamp& champ, const wchar_t* pszSelection) {
  if (!pszSelection || !pszSelection[0]) return true;
  return _wcsicmp(champ.pszGetNom(), pszSelection) == 0 || champ.bLiaisonCorrespond(pszSelection);
}

// The bound data of a control that a repeated container (a looper, a table) shows in its rows is the container's.
constexpr int32_t kGestionDonnees = 1;
bool bGereParConteneur(CChamp& champ) {
  CChamp* pclGestionnaire = champ.pclGetConteneurGestionnaire();
  return pclGestionnaire && pclGestionnaire->bGereChamp(champ, kGestionDonnees);
}

// Containers held inside others: a limit against a chain that loops.
constexpr int32_t kNiveauxMax = 64;

bool bSourceVersChampsNiveau(CConteneurChamps& conteneur, const wchar_t* pszSelection, CXError* pclErreur,
                             int32_t nMode, int32_t nNiveau) {
  ox::ReferenceSnapshot<CChamp> champs;
  conteneur.CopieListeChamps(champs);
  for (CChamp* pclChamp : champs) {
    if (bPrendPart(*pclChamp, pszSelection) && !bGereParConteneur(*pclChamp) && !pclChamp->bLitDonnee(pclErreur, nMode))
      return false;
    CConteneurChamps* pclEnfants = pclChamp->pclGetConteneurEnfants();
    if (pclEnfants && pclEnfants != &conteneur && nNiveau < kNiveauxMax &&
        !bSourceVersChampsNiveau(*pclEnfants, pszSelection, pclErreur, nMode, nNiveau + 1))
      return false;
  }
  return true;
}

}  // namespace

bool ox::bSourceVersChampsConteneur(CConteneurChamps& conteneur, const wchar_t* pszSelection, CXError* pclErreur,
                                    int32_t nMode) {
  return bSourceVersChampsNiveau(conteneur, pszSelection, pclErreur, nMode, 0);
}

// Every control of the window takes part, those inside container controls too, in the order of the window's list.
bool CFenetre::bSourceVersChamps(const wchar_t* pszSelection, CXError* pclErreur, int32_t nMode) {
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!bPrendPart(*pclChamp, pszSelection)) continue;
    if (bGereParConteneur(*pclChamp)) continue;
    if (!pclChamp->bLitDonnee(pclErreur, nMode)) return false;
  }
  return true;
}

bool CFenetre::bChampsVersSource(const wchar_t* pszSelection, CXError* pclErreur) {
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!bPrendPart(*pclChamp, pszSelection)) continue;
    if (bGereParConteneur(*pclChamp)) continue;
    // A container's controls are written by the container itself when it keeps their rows (above); every other
    // control writes its own item, whatever element its container belongs to.
    if (!pclChamp->bEcritDonnee(pclErreur)) return false;
  }
  return true;
}

void CFenetre::ReinitialiseValeurs(int32_t nMode) {
  ox::ReferenceSnapshot<CChamp> champs;
  Conteneur().CopieListeChamps(champs);
  for (CChamp* pclChamp : champs) {
    // Only a view that cannot be reset keeps its value: no row owner refuses the reset of the controls it holds.
    const CVueChamp* pclVue = pclChamp->pclGetVue();
    if (pclVue && !pclVue->bReinitialisable()) continue;
    pclChamp->ReinitialiseValeur(nMode);
  }
}
