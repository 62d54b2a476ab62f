// The function table that the VM reads through InfoComposante: one record DescFonctions per function, each
// pointing to its syntax records. A family of functions declares its rows beside its bodies,
//
//   constexpr DescSyntaxe kSyntaxesQuestion[] = {SyntaxeVariable<F::kYesNoQuestion, bPoseQuestionOuiNon, ...>()};
//   constexpr LigneFonction kLignes[] = {Ligne(F::kYesNoQuestion, kSyntaxesQuestion)};
//   extern const Famille kFamilleBoites = {L"boxes", kLignes};
//
// and adds its `Famille` to the list in function_table.cpp. A function that no family declares yet keeps one
// syntax with a variable argument list whose adapter fails with "not available".
#ifndef FUNCTIONS_FRAME_FUNCTION_TABLE_H
#define FUNCTIONS_FRAME_FUNCTION_TABLE_H

#include <stdint.h>

#include <span>

#include <ox220obj/functions.h>

#include "functions/frame/function_numbers.h"

namespace ox::fn {

// Words 4 and 5 of a function record, read by the VM only.
inline constexpr uint32_t kDrapeauxCourants = 0xC322A618;
inline constexpr uint32_t kGenreCourant = 0x81;

// One function of a family: its number and its syntaxes, in order.
struct LigneFonction {
  Fonction nNumero;
  std::span<const DescSyntaxe> syntaxes;
  uint32_t nDrapeaux = kDrapeauxCourants;
  uint32_t nGenre = kGenreCourant;
};

template <size_t N>
constexpr LigneFonction Ligne(Fonction f, const DescSyntaxe (&syntaxes)[N], uint32_t nDrapeaux = kDrapeauxCourants,
                              uint32_t nGenre = kGenreCourant) {
  return {f, std::span<const DescSyntaxe>(syntaxes, N), nDrapeaux, nGenre};
}

// A family: its name (for the documentation) and its rows.
struct Famille {
  const char* pszNom;
  std::span<const LigneFonction> lignes;
};

// The 735 records, built once on first use.
const DescFonctions* pclTableFonctions();
// The record of a function number, or null outside 1 to 735.
const DescFonctions* pclDescriptionFonction(int32_t nNumero);
// The families of the table, in the order in which they are applied (a later row of a number replaces none: each
// number belongs to one family).
std::span<const Famille* const> Familles();
// Whether a family declares the function (false for a function that answers "not available").
bool bFonctionConstruite(int32_t nNumero);

// Function numbers that offer the syntaxes of another function under a second number.
struct SecondNumero {
  int32_t nNumero;
  int32_t nFonction;
};
inline constexpr SecondNumero kSecondsNumeros[] = {{299, 293}, {300, 292}, {368, 232}, {454, 225},
                                                   {455, 411}, {470, 180}, {471, 120}, {472, 29},
                                                   {473, 116}, {474, 204}, {475, 126}};

}  // namespace ox::fn

#endif  // FUNCTIONS_FRAME_FUNCTION_TABLE_H
