/*
 * Copies a bar-code description field by field through the source's getters, so the source may be
 * another implementation of the interface, and replaces the rectangle's four numbers.
 */
#include "bridge/types/barcode_description.h"

OXBOOL CDescriptionCodeBarre::bCopieDe(IDescriptionCodeBarre* pSource) {
  if (pSource == nullptr) return OXFALSE;
  anMots[0] = pSource->nGetMot1();
  anMots[1] = pSource->nGetMot2();
  anMots[2] = pSource->nGetMot3();
  sTexte.Affecte(pSource->pszGetTexte());
  // A source without a rectangle leaves ours as it was.
  if (const int32_t* rectangle = pSource->pnGetRectangle())
    for (int i = 0; i < 4; ++i) anRectangle[i] = rectangle[i];
  anMots[3] = pSource->nGetMot4();
  anMots[4] = pSource->nGetMot5();
  anMots[5] = pSource->nGetMot6();
  dReel1 = pSource->dGetReel1();
  anMots[6] = pSource->nGetMot7();
  dReel2 = pSource->dGetReel2();
  anMots[7] = pSource->nGetMot8();
  // A source below this version is not asked for the ninth word, and ours then keeps the value it
  // had.
  if (pSource->nGetVersion() >= ox::kBarcodeDescriptionWithLastField) anMots[8] = pSource->nGetMot9();
  return OXTRUE;
}

void CDescriptionCodeBarre::SetRectangle(const int32_t* pnRectangle) {
  for (int i = 0; i < 4; ++i) anRectangle[i] = pnRectangle ? pnRectangle[i] : 0;
}
