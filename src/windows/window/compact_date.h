// Small conversions of the window layer: a date text packed into one word, a text split at a separator, and the
// largest of a value and an array of values.
#ifndef WINDOWS_WINDOW_COMPACT_DATE_H_
#define WINDOWS_WINDOW_COMPACT_DATE_H_

#include <stdint.h>

#include "core/containers/growable_array.h"

// Packs a date text of eight digits (year, month, day: "20240131") into year << 16 | month << 8 | day; a text that
// is not eight digits long packs to 0.
uint32_t SetDateCompacte(const wchar_t* pszDate);

// Called with each piece of a split text: its index from 0, its start and its length in characters; false stops.
using PfnMorceauChaine = bool (*)(int32_t nIndice, const wchar_t* pszDebut, int32_t nLongueur, void* pContexte);

// Splits the text at every occurrence of the separator and calls the callback for each piece, the last one
// included; answers false as soon as the callback does, true for a null text (without any call), else the
// callback's answer for the last piece. An empty separator gives the whole text as one piece.
bool bDecoupeChaine(const wchar_t* pszTexte, const wchar_t* pszSeparateur, PfnMorceauChaine pfnMorceau,
                    void* pContexte);

// The largest of the base value and of the array's values; the base value alone for an empty array.
int32_t nGetMaxTableau(int32_t nBase, const CTableau<int32_t>& tabValeurs);

#endif  // WINDOWS_WINDOW_COMPACT_DATE_H_
