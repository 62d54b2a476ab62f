// A window of thousands of numbered controls: loading its block (each child takes the next tab number and enters
// the name indexes) and finding each child by name. Flat means the same time per control at 1,000 and at 4,000.
#include "controls/base/control_container.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/standard_control.h"
#include "core/streams/memory_stream.h"
#include "support/bench.h"

namespace {

class Champ : public CChampStandard {
 public:
  int32_t nGetType() const override { return 4; }
  int32_t nGetIdTexteType() const override { return 738; }
};

class Fenetre : public CChamp, public ox::IProprietaireConteneur {
 public:
  Fenetre() : m_conteneur(*this) {}
  int32_t nGetType() const override { return 1; }
  int32_t nGetIdTexteType() const override { return 737; }
  bool bEtatMarque() override { return false; }
  CChamp* pclGetChampProprietaire() override { return this; }
  bool bProprietaireVisible() override { return true; }
  void AjouteOrigineClient(POINT&) override {}
  CConteneurChamps m_conteneur;
};

HRESULT CreeChamp(CObjet** ppObjet) {
  *ppObjet = new Champ;
  return S_OK;
}

// The saved block of n controls named "Champ1" to "Champn", each placed after the last in the tab order.
void EcritBloc(int32_t n, CFluxMemoire& flux) {
  Fenetre fenetre;
  CChaine sNom;
  for (int32_t i = 1; i <= n; ++i) {
    auto* pclChamp = new Champ;
    // A grid of 40 columns of small controls, as a long form places them.
    pclChamp->Geometrie().nX96 = ((i - 1) % 40) * 30;
    pclChamp->Geometrie().nY96 = ((i - 1) / 40) * 25;
    pclChamp->Geometrie().nLargeur96 = 28;
    pclChamp->Geometrie().nHauteur96 = 22;
    sNom.Formate(L"Champ%d", i);
    pclChamp->SetNom(sNom.psz());
    pclChamp->Focus().bDansOrdreTab = true;
    pclChamp->Focus().nNumeroOrdre = ox::kTabNumberAfterLast;
    pclChamp->SetOrdreEmpilement(i, false);
    fenetre.m_conteneur.AjouteChamp(pclChamp, 0);
    pclChamp->nLibereReference();
    // Saved as "after the last", as a window built by hand stores it.
    pclChamp->Focus().nNumeroOrdre = ox::kTabNumberAfterLast;
  }
  fenetre.m_conteneur.SauveChamps(flux);
}

// The block of N controls, made once: the first run pays for it, the best run does not.
template <int32_t N>
CFluxMemoire& Bloc() {
  static CFluxMemoire* pclFlux = [] {
    auto* flux = new CFluxMemoire;
    EcritBloc(N, *flux);
    return flux;
  }();
  return *pclFlux;
}

template <int32_t N>
void ChargeBloc(ox::bench::State& state) {
  static const ox::FactoryRegistration type(4, &CreeChamp);
  CFluxMemoire& flux = Bloc<N>();
  Fenetre fenetre;
  while (state.Next()) {
    flux.Positionne(0, ox::kSeekFromStart);
    fenetre.m_conteneur.ChargeChamps(flux, true);
    ox::bench::KeepAlive(fenetre.m_conteneur.nGetNbChamps());
  }
}

template <int32_t N>
void ChercheTous(ox::bench::State& state) {
  static const ox::FactoryRegistration type(4, &CreeChamp);
  static Fenetre* pclFenetre = [] {
    auto* fenetre = new Fenetre;
    CFluxMemoire& flux = Bloc<N>();
    flux.Positionne(0, ox::kSeekFromStart);
    fenetre->m_conteneur.ChargeChamps(flux, true);
    return fenetre;
  }();
  static CChaine* asNoms = [] {
    auto* noms = new CChaine[N];
    for (int32_t i = 0; i < N; ++i) noms[i].Formate(L"CHAMP%d", i + 1);
    return noms;
  }();
  while (state.Next()) {
    for (int32_t i = 0; i < N; ++i)
      ox::bench::KeepAlive(pclFenetre->m_conteneur.pclChercheObjet(asNoms[i].psz(), ox::kFindExact));
  }
}

}  // namespace

// Per repetition: a whole load, or a lookup of every control; divide by the count for the time per control.
OX_BENCH(ContainerLoad1000) { ChargeBloc<1000>(state); }
OX_BENCH(ContainerLoad4000) { ChargeBloc<4000>(state); }
OX_BENCH(NameLookupEach1000) { ChercheTous<1000>(state); }
OX_BENCH(NameLookupEach4000) { ChercheTous<4000>(state); }
