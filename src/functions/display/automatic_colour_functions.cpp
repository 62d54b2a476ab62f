// The language function that hands the series of automatic colours to the application: the next colour of the
// process's own count, or the colour of an index in one of the series' styles.
#include <stdint.h>

#include "draw/services/automatic_colours.h"
#include "functions/frame/adapters.h"
#include "functions/frame/families.h"

namespace {

using ox::fn::Fonction;

// 414: without an index the next colour of the count, else colour number index (from 1) of the style's series.
int32_t nCouleurSuivante(CObjetComposante&) {
  return int32_t(nCouleurAutomatiqueIndice(-1, ox::kAutomaticColoursBright));
}
int32_t nCouleurIndice(CObjetComposante&, int32_t nIndice) {
  return int32_t(nCouleurAutomatiqueIndice(nIndice, ox::kAutomaticColoursBright));
}
int32_t nCouleurIndiceStyle(CObjetComposante&, int32_t nIndice, int32_t nStyle) {
  return int32_t(nCouleurAutomatiqueIndice(nIndice, nStyle));
}

using ox::fn::Syntaxe;
constexpr uint32_t kEntier = ox::arg::kInteger;

constexpr DescSyntaxe k414[] = {Syntaxe<Fonction::kAutomaticColour, nCouleurSuivante, kEntier>(),
                                Syntaxe<Fonction::kAutomaticColour, nCouleurIndice, kEntier, kEntier>(),
                                Syntaxe<Fonction::kAutomaticColour, nCouleurIndiceStyle, kEntier, kEntier, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {ox::fn::Ligne(Fonction::kAutomaticColour, k414)};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleCouleursAutomatiques = {"automatic colours", kLignes};
}  // namespace ox::fn
