#include "controls/base/text_result.h"

#include "bridge/values/value.h"
#include "controls/base/control.h"

namespace {
constexpr uint16_t kCodeTexteAnsi = 18;
// An element has no code page of its own: the conversion takes the system's.
constexpr uint32_t kPageCodeElement = 0;
}  // namespace

void SetTexteResultat(CObjet* pclObjet, const wchar_t* pszTexte, CValeur& valeur) {
  valeur.SetChaine(pszTexte);
  if (pclObjet == nullptr || !CChamp::bFenetreActive(pclObjet->pclGetFenetre())) return;
  CChamp* pclChamp = pclObjet->pclCommeChamp();
  valeur.bConvertit(kCodeTexteAnsi, pclChamp ? pclChamp->nGetPageCode() : kPageCodeElement);
}
