// What the mask machinery of edits and labels counts as an empty value for a kind of value.
#ifndef MASKS_EMPTY_VALUES_H_
#define MASKS_EMPTY_VALUES_H_

#include <stdint.h>

class CValeur;

// True for the date, time and duration kinds (2, 3 and 5).
bool bEstTypeDateHeure(int32_t nTypeValeur);

// A value without type, or NULL-like (flag 0x100), is empty. Kind 0 (text): an empty text. Kinds 2 and 3 (date,
// time): a text empty once its trailing blanks are removed, or, with `bHorodatage` (the mask's storage format is a
// timestamp), made of the digit 0 only. Kinds 1 and 5 (numeric, duration): NULL (flag 0x400), or a number equal to
// 0, a text being converted to a real first. Any other kind is never empty.
bool bEstValeurVide(const CValeur& valeur, int32_t nTypeValeur, bool bHorodatage);

#endif  // MASKS_EMPTY_VALUES_H_
