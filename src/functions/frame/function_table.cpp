#include "functions/frame/function_table.h"

#include <array>
#include <vector>

#include "bridge/component/component_description.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"

namespace ox::fn {
namespace {

// Word 4 of a function record that gives another function's syntaxes a second number.
constexpr uint32_t kDrapeauxSecondNumero = kDrapeauxCourants | kFunctionSharesSyntaxes;

// Kinds of the records that the VM gives a kind of their own.
struct GenreParticulier {
  Fonction nNumero;
  uint32_t nGenre;
};
constexpr GenreParticulier kGenres[] = {{Fonction::kCloseWindow, 0x01},
                                        {Fonction::kOpenModeless, 0x01},
                                        {Fonction::kWindowState, 0x01},
                                        {Fonction::kOpenModelessTwin, 0x01},
                                        {Fonction::kYesNoQuestion, 0xC3},
                                        {Fonction::kYesNoCancelQuestion, 0xC3},
                                        {Fonction(249), 0xC3}};

// The syntax of a function that no family carries out yet.
constexpr DescSyntaxe kSyntaxeNonDisponible = {&nAdaptateurNonDisponible, 0, 0, kListeTypes<0u>, kVariableArguments};

struct Table {
  std::array<DescFonctions, kDerniereFonction> fonctions{};
  std::array<bool, kDerniereFonction + 1> construites{};
};

Table Construit() {
  Table table;
  for (int32_t n = kPremiereFonction; n <= kDerniereFonction; ++n) {
    DescFonctions& f = table.fonctions[n - 1];
    f.nNumero = static_cast<uint32_t>(n);
    f.nFlags = kDrapeauxCourants;
    f.nGenre = kGenreCourant;
    for (const GenreParticulier& g : kGenres)
      if (Numero(g.nNumero) == n) f.nGenre = g.nGenre;
    f.nSyntaxes = FunctionSyntaxWord(1, static_cast<uint32_t>(n));
    f.pSyntaxes = &kSyntaxeNonDisponible;
  }
  for (const Famille* famille : Familles()) {
    for (const LigneFonction& ligne : famille->lignes) {
      const int32_t n = Numero(ligne.nNumero);
      DescFonctions& f = table.fonctions[n - 1];
      f.nFlags = ligne.nDrapeaux;
      f.nGenre = ligne.nGenre;
      f.nSyntaxes = FunctionSyntaxWord(static_cast<uint32_t>(ligne.syntaxes.size()), static_cast<uint32_t>(n));
      f.pSyntaxes = ligne.syntaxes.data();
      table.construites[n] = true;
    }
  }
  // Second numbers share the other function's syntax array and name it in their sixth word.
  for (const SecondNumero& second : kSecondsNumeros) {
    const DescFonctions& autre = table.fonctions[second.nFonction - 1];
    DescFonctions& f = table.fonctions[second.nNumero - 1];
    f.nFlags = kDrapeauxSecondNumero;
    f.nSyntaxes = FunctionSyntaxWord(autre.nSyntaxes >> 24, static_cast<uint32_t>(second.nFonction));
    f.pSyntaxes = autre.pSyntaxes;
    table.construites[second.nNumero] = table.construites[second.nFonction];
  }
  return table;
}

const Table& LaTable() {
  static const Table table = Construit();
  return table;
}

}  // namespace

const DescFonctions* pclTableFonctions() { return LaTable().fonctions.data(); }

const DescFonctions* pclDescriptionFonction(int32_t nNumero) {
  if (nNumero < kPremiereFonction || nNumero > kDerniereFonction) return nullptr;
  return &LaTable().fonctions[nNumero - 1];
}

bool bFonctionConstruite(int32_t nNumero) {
  if (nNumero < kPremiereFonction || nNumero > kDerniereFonction) return false;
  return LaTable().construites[nNumero];
}

std::span<const Famille* const> Familles() {
  static const Famille* const kFamilles[] = {
      &kFamilleRedirections,
      &kFamilleBoites,
      &kFamilleDialogues,
      &kFamilleRecherche,
      &kFamilleFenetres,
      &kFamilleChamps,
      &kFamillePagesFenInterne,
      &kFamilleListePanneaux,
      &kFamilleMenus,
      &kFamilleEnumeration,
      &kFamilleMDI,
      &kFamilleAttente,
      &kFamilleBarreEtat,
      &kFamilleToasts,
      &kFamilleRechercheTexte,
      &kFamilleTitres,
      &kFamilleBalises,
      &kFamilleAffichage,
      &kFamilleCouleursAutomatiques,
      &kFamilleFocus,
      &kFamilleFonctionnalites,
      &kFamilleDesignations,
      &kFamilleSousPoint,
      &kFamilleAnimations,
      &kFamilleProtection,
      &kFamilleGabarits,
      &kFamilleCopieFormulaire,
      &kFamillePopups,
      &kFamilleDefilement,
      &kFamilleMessages,
      &kFamilleDonneesLiees,
      &kFamilleLignesListe,
      &kFamilleAffichageListe,
      &kFamilleOrthographe,
      &kFamillePopupsSaisie,
      &kFamilleTexteRiche,
      &kFamilleZonesSaisie,
      &kFamilleSaisieMasques,
      &kFamilleFormes,
      &kFamilleTreeMap,
      &kFamilleOptions,
      &kFamilleLignesTable,
      &kFamilleZoneRepetee,
      &kFamilleTriTable,
      &kFamilleRupturesTable,
      &kFamilleAffichageTable,
      &kFamillePlaceColonnes,
      &kFamilleDonneesGlisser,
      &kFamilleSelectionTable,
      &kFamilleFiltresTable,
      &kFamilleGroupesTable,
      &kFamilleArbres,
      &kFamilleTablesHierarchiques,
      &kFamilleImages,
      &kFamilleOngletsDynamiques,
  };
  return kFamilles;
}

}  // namespace ox::fn

const DescFonctions* pclTableFonctionsComposante() { return ox::fn::pclTableFonctions(); }
