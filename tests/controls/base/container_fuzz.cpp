// Saved blocks of controls from untrusted bytes: counts, sizes, versions and texts that lie must end in an error,
// never in a read past the data or a control left half in the indexes.
#include <algorithm>
#include <vector>

#include "container_fixture.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "support/fuzz.h"

using ox::test::ChampSimple;
using ox::test::ConteneurTest;
using ox::test::FenetreTest;

namespace {

// A window with a named control, a container control and a child inside it, saved.
std::vector<uint8_t> BlocDeDepart() {
  const ox::test::TypesDeTest types;
  FenetreTest fenetre;
  auto* champ = new ChampSimple;
  champ->SetNom(L"Nom");
  champ->DansOrdre(ox::kTabNumberAfterLast);
  champ->Empilement().nCouche = 2;
  champ->Empilement().tabCouches = {3};
  champ->FormuleLiee().SetLien(L"CLIENT", L"NOM", 2);
  fenetre.Conteneur().AjouteChamp(champ, ox::kOptionIndex);
  champ->nLibereReference();
  auto* zone = new ConteneurTest;
  zone->SetNom(L"Zone");
  fenetre.Conteneur().AjouteChamp(zone, ox::kOptionIndex);
  zone->nLibereReference();
  auto* enfant = new ChampSimple(2);
  enfant->SetNom(L"E[1]");
  zone->Conteneur().AjouteChamp(enfant, ox::kOptionIndex);
  enfant->nLibereReference();
  CFluxMemoire flux;
  fenetre.Conteneur().SauveChamps(flux);
  return std::vector<uint8_t>(flux.pDonnees(), flux.pDonnees() + flux.nTaille());
}

// The real block is made at the first input (the font cache is not there while statics are made). An input
// is a mask over it: each of its bytes is XORed into the block's byte at the same place, and the block is cut to
// the input's length, so that the mutations of a mask of zeros are flipped bits, boundary values and cuts of the
// block itself.
const std::vector<uint8_t>& Bloc() {
  static const std::vector<uint8_t> bloc = BlocDeDepart();
  return bloc;
}

constexpr size_t kTailleMasque = 4096;
const bool gGraine = [] {
  static const std::vector<uint8_t> masque(kTailleMasque, 0);
  return ox::fuzz::RegisterSeed("LoadingABlockOfControls", masque.data(), masque.size());
}();

}  // namespace

OX_FUZZ(LoadingABlockOfControls) {
  const ox::test::TypesDeTest types;
  std::vector<uint8_t> octets = Bloc();
  octets.resize(std::min(size, octets.size()));
  for (size_t i = 0; i < octets.size(); ++i) octets[i] ^= data[i];
  for (const bool bTolerant : {true, false}) {
    FenetreTest fenetre;
    CFluxMemoire flux;
    flux.Ecrit(octets.data(), static_cast<uint32_t>(octets.size()));
    flux.Positionne(0, ox::kSeekFromStart);
    try {
      fenetre.Conteneur().ChargeChamps(flux, bTolerant);
    } catch (const CXError&) {
      continue;
    }
    // What loaded saves and finds its own names again.
    CFluxMemoire copie;
    fenetre.Conteneur().SauveChamps(copie);
    for (int32_t i = 0; i < fenetre.Conteneur().nGetNbChamps(); ++i)
      fenetre.Conteneur().pclChercheObjet(fenetre.Conteneur().pclGetChampI(i)->pszGetNom(), ox::kFindExact);
  }
}
