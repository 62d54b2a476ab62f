// Texts of durations (signed 64-bit counts of milliseconds): the stored form is the days followed by
// nine digits HHMMSSmmm; a display form is read through a layout of unit letters.
#ifndef CORE_TIME_DURATION_H_
#define CORE_TIME_DURATION_H_

#include <cstdint>

// Writes the stored form into a buffer of ox::kTailleTexteDuree units; a negative duration starts with
// "-". Answers the units written after the sign.
int DureeVersTexte(int64_t duree, wchar_t* buffer);
// Reads the stored form, after an optional sign: 0, 112 when fewer than 10 units follow the sign, or 110 when
// the duration passes what 64 bits hold.
int nTexteVersDuree(int64_t& duree, const wchar_t* texte);
// Reads a text laid out by `masque` ("J" days, "HH", "MM", "SS", "LLL"/"LL"/"L" for thousandths,
// hundredths and tenths, "+" the place of a sign, anything else a separator), both read from their ends: 0, or
// 110 when the duration passes what 64 bits hold.
int nTexteVersDureeMasque(int64_t& duree, const wchar_t* texte, const wchar_t* masque);
// The decimal value of n units of the text from `debut`. When they pass the end, a tolerant call reads
// what there is and scales it as if zeros followed; otherwise it answers 0.
int64_t nExtraitNombre(const wchar_t* texte, int debut, int n, bool tolerant);

#endif  // CORE_TIME_DURATION_H_
