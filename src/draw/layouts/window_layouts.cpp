// The records of a window's layouts.
#include "draw/layouts/window_layouts.h"

#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// The smallest bytes of a layout's record, of an entry and of a setting: what bounds each count read.
constexpr uint32_t kOctetsMinAgencement = 20;
constexpr uint32_t kOctetsMinEntree = 5;
constexpr uint32_t kOctetsMinReglage = 9;
constexpr uint32_t kVersionListeMin = 1;
}  // namespace

void CAgencement::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kLayoutRecordVersion);
  flux.EcritEntier(static_cast<uint32_t>(nLargeur));
  flux.EcritEntier(static_cast<uint32_t>(nHauteur));
  flux.EcritEntier(nMasqueGenres);
  flux.EcritEntier(static_cast<uint32_t>(entrees.size()));
  for (const Entree& entree : entrees) {
    flux.EcritChaineUTF8(entree.sControle.pszOuVide(), true);
    flux.EcritEntier(static_cast<uint32_t>(entree.reglages.size()));
    for (const Reglage& reglage : entree.reglages) {
      flux.EcritEntier(static_cast<uint32_t>(reglage.nPropriete));
      reglage.valeur.Sauve(flux);
    }
  }
}

void CAgencement::Lit(CFluxMemoire& flux) {
  nLitVersion(flux, ox::kLayoutRecordVersion, ox::kLayoutRecordVersion);
  nLargeur = ox::nLitMotSigne(flux);
  nHauteur = ox::nLitMotSigne(flux);
  nMasqueGenres = ox::nLitMot(flux);
  const uint32_t nEntrees = ox::nLitNombre(flux, kOctetsMinEntree);
  entrees.clear();
  entrees.resize(nEntrees);
  for (Entree& entree : entrees) {
    ox::LitTexte(flux, entree.sControle);
    const uint32_t nReglages = ox::nLitNombre(flux, kOctetsMinReglage);
    entree.reglages.resize(nReglages);
    for (Reglage& reglage : entree.reglages) {
      reglage.nPropriete = ox::nLitMotSigne(flux);
      if (!reglage.valeur.Charge(flux)) ox::ThrowRecordCut(1, flux.nReste());
    }
  }
}

CAgencement* CListeAgencements::pclAgencement(int32_t nIndice) const {
  return nIndice >= 0 && nIndice < nNombre() ? m_agencements[static_cast<size_t>(nIndice)].get() : nullptr;
}

CAgencement& CListeAgencements::NouvelAgencement() {
  m_agencements.push_back(std::make_unique<CAgencement>());
  return *m_agencements.back();
}

void CListeAgencements::SupprimeAgencement(int32_t nIndice) {
  if (nIndice >= 0 && nIndice < nNombre()) m_agencements.erase(m_agencements.begin() + nIndice);
}

void CListeAgencements::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kLayoutListRecordVersion);
  flux.EcritEntier(static_cast<uint32_t>(m_agencements.size()));
  for (const auto& agencement : m_agencements) agencement->Ecrit(flux);
  flux.EcritEntier(static_cast<uint32_t>(m_nCourant));
}

void CListeAgencements::Lit(CFluxMemoire& flux) {
  const uint32_t nVersion = nLitVersion(flux, kVersionListeMin, ox::kLayoutListRecordVersion);
  const uint32_t nNombreLu = ox::nLitNombre(flux, kOctetsMinAgencement);
  std::vector<std::unique_ptr<CAgencement>> lus;
  for (uint32_t i = 0; i < nNombreLu; ++i) {
    lus.push_back(std::make_unique<CAgencement>());
    lus.back()->Lit(flux);
  }
  int32_t nCourant = -1;
  if (nVersion >= ox::kLayoutListWithCurrent) nCourant = ox::nLitMotSigne(flux);
  m_agencements = std::move(lus);
  m_nCourant = nCourant;
}
