// Shared helpers of the root beside its own operations.
#ifndef CONTROLS_BASE_ROOT_ACCESSORS_H_
#define CONTROLS_BASE_ROOT_ACCESSORS_H_

#include <stdint.h>

class CValeur;

// True when the name equals, ignoring case, the whole list (a list without a comma) or one of its
// comma-separated elements.
bool bDansListeVirgules(const wchar_t* pszListe, const wchar_t* pszNom);

// The colour code that a value gives: -3 the default given, -2 the library's default colour, any other the value.
void nCouleurDepuisValeur(uint32_t& nCouleur, const CValeur& valeur, uint32_t nDefaut);

// The bytes of an image of that size and depth for the language's memory report (rounded toward zero).
int32_t nTailleImage(int32_t nLargeur, int32_t nHauteur, int32_t nBitsParPixel);

#endif  // CONTROLS_BASE_ROOT_ACCESSORS_H_
