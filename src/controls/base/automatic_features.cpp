/*
 * Maps command numbers to features through a sorted table of ranges, and decides from that whether
 * a command may run. A lookup yields a shared one-member set, or the empty set when the command
 * belongs to no feature. The application-wide functions test or extend the application context's
 * blocked set. The control's functions instead gather blocked sets from the library, the control,
 * its owner and its parent window, and test the command's set against the union.
 */
#include "controls/base/automatic_features.h"

#include <algorithm>
#include <array>

#include "bridge/context/application_context.h"
#include "bridge/context/registered_formats.h"
#include "controls/base/control.h"
#include "controls/base/control_hierarchy.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/numbers/number_text.h"

namespace {

// A closed range of command numbers and the feature they belong to.
struct CommandRange {
  int32_t nPremier;
  int32_t nDernier;
  // Serves as an index into kEnsemblesUnitaires, so it must stay below CEnsemble128::kMembres.
  // Several ranges may share one member.
  uint8_t nMembre;
};

// Sorted by command number; the ranges do not overlap.
constexpr CommandRange kCommandes[] = {
    {29850, 29859, 86}, {29875, 29884, 86}, {29900, 29909, 17}, {30000, 30000, 4},  {31901, 31901, 26},
    {31902, 31902, 25}, {31903, 31903, 29}, {31904, 31904, 0},  {31905, 31905, 1},  {31906, 31906, 2},
    {31908, 31908, 24}, {31911, 31911, 28}, {31916, 31916, 25}, {31917, 31917, 26}, {31918, 31918, 29},
    {31919, 31919, 7},  {31920, 31920, 32}, {31921, 31921, 36}, {31922, 31922, 3},  {31923, 31923, 33},
    {31924, 31924, 27}, {31925, 31925, 12}, {31926, 31926, 8},  {31927, 31927, 34}, {31928, 31928, 35},
    {31929, 31929, 11}, {31931, 31934, 5},  {31938, 31938, 8},  {31939, 31939, 10}, {31940, 31940, 18},
    {31941, 31941, 21}, {31942, 31942, 30}, {31943, 31943, 12}, {31944, 31944, 14}, {31945, 31945, 9},
    {31946, 31946, 8},  {31947, 31947, 6},  {31948, 31948, 8},  {31949, 31949, 31}, {31968, 31968, 13},
    {31970, 31970, 15}, {31971, 31971, 38}, {31972, 31972, 37}, {31973, 31973, 16}, {31974, 31976, 17},
    {31978, 31989, 17}, {31990, 31990, 19}, {31996, 31996, 21}, {31997, 31997, 20}, {31998, 32000, 22},
    {32001, 32001, 23}, {32002, 32002, 39}, {32003, 32003, 46}, {32004, 32004, 48}, {32005, 32005, 47},
    {32006, 32006, 49}, {32007, 32007, 45}, {32008, 32008, 50}, {32009, 32009, 51}, {32010, 32010, 52},
    {32012, 32013, 41}, {32014, 32014, 42}, {32015, 32016, 43}, {32017, 32017, 29}, {32020, 32020, 44},
    {32021, 32021, 8},  {32033, 32033, 18}, {32034, 32034, 53}, {32035, 32035, 54}, {32036, 32037, 55},
    {32038, 32038, 13}, {32039, 32042, 56}, {32043, 32043, 57}, {32044, 32044, 54}, {32045, 32045, 58},
    {32046, 32047, 59}, {32048, 32048, 17}, {32049, 32050, 59}, {32051, 32051, 60}, {32052, 32052, 26},
    {32053, 32053, 65}, {32054, 32054, 61}, {32055, 32055, 8},  {32056, 32056, 57}, {32057, 32060, 62},
    {32061, 32062, 63}, {32063, 32063, 27}, {32065, 32066, 62}, {32067, 32069, 4},  {32070, 32070, 72},
    {32071, 32072, 64}, {32073, 32074, 66}, {32075, 32075, 67}, {32076, 32076, 68}, {32077, 32077, 69},
    {32078, 32079, 70}, {32080, 32080, 62}, {32081, 32081, 69}, {32082, 32082, 17}, {32083, 32085, 72},
    {32086, 32092, 71}, {32094, 32094, 73}, {32095, 32096, 74}, {32099, 32099, 75}, {32100, 32103, 76},
    {32105, 32105, 59}, {32107, 32107, 73}, {32110, 32110, 77}, {32112, 32114, 78}, {32115, 32115, 56},
    {32116, 32116, 79}, {32117, 32118, 80}, {32119, 32119, 81}, {32120, 32120, 82}, {32121, 32125, 83},
    {32126, 32127, 86}, {32128, 32128, 18}, {32129, 32131, 86}, {32132, 32132, 18}, {32133, 32133, 87},
    {32134, 32137, 86}, {32138, 32138, 83}, {32139, 32139, 86}, {32140, 32141, 83}, {32142, 32142, 86},
    {32143, 32145, 83}, {32146, 32149, 86}, {32151, 32152, 5},  {32153, 32154, 78}, {32155, 32156, 73},
    {32157, 32161, 89}, {32162, 32162, 90}, {32163, 32163, 51},
};

constexpr bool bTrie() {
  for (size_t i = 1; i < std::size(kCommandes); ++i)
    if (kCommandes[i].nPremier <= kCommandes[i - 1].nDernier) return false;
  return true;
}
// The binary search in GetEnsembleFonctionnalite depends on this order; a row added out of place
// stops the build instead of making lookups miss.
static_assert(bTrie(), "the command ranges are sorted and apart");

// One set per member, each holding that member alone.
constexpr std::array<CEnsemble128, CEnsemble128::kMembres> EnsemblesUnitaires() {
  std::array<CEnsemble128, CEnsemble128::kMembres> ensembles{};
  for (int32_t n = 0; n < CEnsemble128::kMembres; ++n) {
    uint32_t mots[4] = {0, 0, 0, 0};
    // Member 70, for example, goes to word 2, bit 6.
    mots[n / 32] = 1u << (n % 32);
    ensembles[n] = CEnsemble128(mots[0], mots[1], mots[2], mots[3]);
  }
  return ensembles;
}

// Computed at compile time, so the sets are ready before any dynamic initialisation runs, and
// pointers to them stay valid for the whole process.
constexpr std::array<CEnsemble128, CEnsemble128::kMembres> kEnsemblesUnitaires = EnsemblesUnitaires();

}  // namespace

const CEnsemble128& EnsembleVide() { return gensVide; }

const CEnsemble128& EnsembleBloqueDefaut() { return gensVide; }

const CEnsemble128* GetEnsembleFonctionnalite(int32_t nCommande) {
  if (nCommande < ox::kFirstFeatureCommand || nCommande > ox::kLastFeatureCommand) return &gensVide;
  const auto* fin = std::end(kCommandes);
  // Finds the first range that starts after the command; the one before it is the only range that
  // can hold the number. For 31933 the search stops at 31938 and steps back to 31931 to 31934,
  // member 5.
  const auto* plage = std::upper_bound(std::begin(kCommandes), fin, nCommande,
                                       [](int32_t n, const CommandRange& r) { return n < r.nPremier; });
  // Without this test, a number below the first range would step back before the start of the
  // table.
  if (plage == std::begin(kCommandes)) return &gensVide;
  --plage;
  // The number may fall in a gap between ranges: 31935 also steps back to 31931 to 31934, but lies
  // past its end.
  if (nCommande > plage->nDernier) return &gensVide;
  return &kEnsemblesUnitaires[plage->nMembre];
}

bool bMembreAutoriseGlobal(int32_t nCommande) {
  const CEnsemble128& ensemble = *GetEnsembleFonctionnalite(nCommande);
  // A command without a feature passes before the context is consulted, so it cannot be blocked
  // for the application.
  if (ensemble.bVide() || !gpclContexteApplication) return true;
  return gpclContexteApplication->bFonctionAutoPermise(ensemble);
}

bool bInterditFonctionnaliteGlobale(int32_t nCommande, CXError* pclErreur) {
  const CEnsemble128& ensemble = *GetEnsembleFonctionnalite(nCommande);
  if (ensemble.bVide()) {
    if (pclErreur) {
      wchar_t texte[ox::kInteger64TextCapacity];
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorInvalidValue,
                         pszEntier64VersTexte(texte, nCommande));
    }
    return false;
  }
  if (gpclContexteApplication) gpclContexteApplication->InterditFonctionsAuto(ensemble);
  return true;
}

// ---- The blocked features of a control

void CChamp::GetEnsembleBloque(CEnsemble128& ensemble) {
  // Overwrites whatever the caller's set held. From here on sets are only added, so a control
  // cannot lift what its owner or window blocks.
  ensemble = EnsembleBloqueDefaut();
  if (const CEnsemble128* pclPropre = pclGetEnsembleBloquePropre()) ensemble.Union(*pclPropre);
  CEnsemble128 ensembleParent;
  // The recursion climbs through the owner's own owner and window. The comparison with this stops
  // a control that is its own owner from calling itself without end; the window step below needs
  // the same test.
  if (CChamp* pclProprietaire = Hierarchie().pclProprietaire; pclProprietaire && pclProprietaire != this) {
    pclProprietaire->GetEnsembleBloque(ensembleParent);
    ensemble.Union(ensembleParent);
  }
  if (CChamp* pclFenetre = pclGetChampFenetreMere(); pclFenetre && pclFenetre != this) {
    // Reusing ensembleParent is sound because the call starts by overwriting it. An ancestor
    // reached by both paths changes nothing, since a union ignores repeats.
    pclFenetre->GetEnsembleBloque(ensembleParent);
    ensemble.Union(ensembleParent);
  }
}

bool CChamp::bEstAutorise(int32_t nCommande) {
  CEnsemble128 bloque;
  GetEnsembleBloque(bloque);
  // If the control blocks member 5 and its window member 8, commands 31931 and 31948 are both
  // refused. The application's blocked set is not asked for here; bMembreAutoriseGlobal does that.
  return !GetEnsembleFonctionnalite(nCommande)->bIntersecte(bloque);
}

bool CChamp::bFonctionnaliteAutorisee(int32_t nCommande) {
  // Gives the answer that bEstAutorise would, but spares the climb through owners and windows.
  if (GetEnsembleFonctionnalite(nCommande)->bVide()) return true;
  return bEstAutorise(nCommande);
}

void CChamp::Autorise(int32_t nCommande, bool bAutorise) {
  CEnsemble128* pclPropre = pclGetEnsembleBloquePropre();
  // A control that has no blocked set of its own ignores the request.
  if (!pclPropre) return;
  // The switch acts on the feature, not on the single command: blocking 31926 (member 8) also
  // blocks 31938, 31946 and 31948.
  const CEnsemble128& ensemble = *GetEnsembleFonctionnalite(nCommande);
  if (bAutorise)
    pclPropre->Retire(ensemble);
  else
    pclPropre->Union(ensemble);
}
