/*
 * Rebuilds a label's two off-screen buffers when the label's size differs from the remembered one.
 * The second is created from the first one's device context, so it is made after it and needs its
 * success.
 */
#include "draw/services/label_buffers.h"

void CTamponsLibelle::Prepare(HDC hdc) {
  const SIZE taille = m_libelle.TailleLibelle();
  if (taille.cx == nLargeur && taille.cy == nHauteur) return;
  premier.Libere();
  second.Libere();
  nLargeur = taille.cx;
  nHauteur = taille.cy;
  const SIZE description = m_libelle.TailleDescription();
  nLargeurSeconde = description.cx;
  nHauteurSeconde = description.cy;
  if (!hdc || nLargeur <= 0 || nHauteur <= 0) return;
  if (!premier.bCree(hdc, nLargeur, nHauteur, 0, 0)) return;
  if (nLargeurSeconde > 0 && nHauteurSeconde > 0) second.bCree(premier.hDC, nLargeurSeconde, nHauteurSeconde, 0, 0);
}
