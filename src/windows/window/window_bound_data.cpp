// The bound data of a window's controls: moved into every control that takes part, or from them, in the window's
// order, and the controls' values reset.
#include "controls/base/control_container.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "windows/window/window.h"

namespace {

// Whether a control takes part for a selection text: every control for an empty text, else one of that name or
// whose bound item the text designates.
bool bPrendPart(CChamp& champ, const wchar_t* pszSelection) {
  if (!pszSelection || !pszSelection[0]) return true;
  return _wcsicmp(champ.pszGetNom(), pszSelection) == 0 || champ.bLiaisonCorrespond(pszSelection);
}

}  // namespace

// No control holds an object that refuses the transfers yet (the hosting elements of boards and loopers), and no
// owner element excludes its controls: every control that takes part moves its data.
bool CFenetre::bLitDonneesChamps(const wchar_t* pszSelection, CXError* pclErreur, int32_t nDrapeau) {
  ox::ReferenceSnapshot<CChamp> champs;
  Conteneur().CopieListeChamps(champs);
  for (CChamp* pclChamp : champs)
    if (bPrendPart(*pclChamp, pszSelection) && !pclChamp->bLitDonnee(pclErreur, nDrapeau)) return false;
  return true;
}

bool CFenetre::bEcritDonneesChamps(const wchar_t* pszSelection, CXError* pclErreur) {
  ox::ReferenceSnapshot<CChamp> champs;
  Conteneur().CopieListeChamps(champs);
  for (CChamp* pclChamp : champs)
    if (bPrendPart(*pclChamp, pszSelection) && !pclChamp->bEcritDonnee(pclErreur)) return false;
  return true;
}

void CFenetre::ReinitialiseValeurs(int32_t nMode) {
  ox::ReferenceSnapshot<CChamp> champs;
  Conteneur().CopieListeChamps(champs);
  for (CChamp* pclChamp : champs) pclChamp->ReinitialiseValeur(nMode);
}
