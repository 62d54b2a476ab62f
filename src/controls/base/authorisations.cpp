/*
 * Keeps sets of blocked features in counted objects and answers whether a numbered set is free of
 * them. Permission is an intersection test against the blocked set, and switching a permission
 * removes members from that set or adds them. The catalogue also saves and reloads its set through
 * a memory stream. Its per-type entries are copied from sample controls that are released at once,
 * and asking for an entry by index is what builds them.
 */
#include "controls/base/authorisations.h"

#include <string.h>

#include "controls/base/automatic_features.h"
#include "controls/base/control.h"
#include "controls/base/control_factory.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {

// The low 64 bits of a set, as the first version of the record kept them.
uint64_t nPartieBasse(const CEnsemble128& ensemble) {
  // Word 1 supplies bits 32 to 63: member 40 is bit 8 of that word and lands on bit 40 here.
  return uint64_t{ensemble.nMot(0)} | (uint64_t{ensemble.nMot(1)} << 32);
}

}  // namespace

CAutorisations::CAutorisations() : m_bloque(EnsembleBloqueDefaut()) {}

void CAutorisations::Libere() {
  // The count starts at 1 for the creator, and InterlockedDecrement returns the new value, so a
  // single caller sees 0 and deletes. The object must not be touched after a caller's last Libere.
  if (InterlockedDecrement(&m_references) == 0) delete this;
}

bool CAutorisations::bEstAutorise(int32_t nEnsemble) const {
  // A number without a feature gives the empty set, which intersects nothing, so it counts as
  // allowed.
  return !GetEnsembleFonctionnalite(nEnsemble)->bIntersecte(m_bloque);
}

void CAutorisations::Autorise(int32_t nEnsemble, bool bAutorise) {
  const CEnsemble128& membres = *GetEnsembleFonctionnalite(nEnsemble);
  if (bAutorise)
    m_bloque.Retire(membres);
  else
    m_bloque.Union(membres);
}

const CAutorisationsType* CCatalogueAutorisations::pclGetType(int32_t nIndice) {
  if (m_types.empty()) ConstruitTypes();
  if (nIndice < 0 || nIndice >= static_cast<int32_t>(m_types.size())) return nullptr;
  return &m_types[static_cast<size_t>(nIndice)];
}

const CAutorisationsType* CCatalogueAutorisations::nTrouveType(int32_t nType) const {
  // Searches the entries already built and builds none: until pclGetType or ConstruitTypes has
  // run, the answer is null.
  for (const CAutorisationsType& entree : m_types)
    if (entree.nType == nType) return &entree;
  return nullptr;
}

void CCatalogueAutorisations::Ecrit(std::vector<uint8_t>& octets) const {
  CFluxMemoire flux;
  flux.EcritEntier(uint32_t(ox::kAuthorisationRecordWritten));
  {
    ox::BlocEcrit bloc(flux);
    flux.EcritEntier64(nPartieBasse(EnsembleBloque()));
    EnsembleBloque().bEcrit(flux);
  }
  octets.assign(flux.pDonnees(), flux.pDonnees() + flux.nTaille());
}

void CCatalogueAutorisations::Lit(const std::vector<uint8_t>& octets) {
  if (octets.empty()) return;
  CFluxMemoire flux;
  flux.Alloue(static_cast<uint32_t>(octets.size()));
  memcpy(flux.pDonnees(), octets.data(), octets.size());
  const int32_t nVersion = nLitVersionSignee(flux, ox::kAuthorisationRecordFirst, ox::kAuthorisationRecordLast);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  // Read whole before the set changes, so that a cut record leaves it as it was.
  const uint32_t nBas = ox::nLitMot(flux);
  const uint32_t nHaut = ox::nLitMot(flux);
  CEnsemble128 lu(nBas, nHaut, 0, 0);
  if (nVersion > ox::kAuthorisationRecordFirst) {
    const uint32_t nMembres = ox::nLitOctet(flux);
    // The count is checked against the bytes left before the loop, at one byte a member: a count
    // of 5 with 3 bytes left fails here.
    if (nMembres > flux.nReste()) ox::ThrowRecordCut(nMembres, flux.nReste());
    // The member list carries the whole set, so the two words read above are dropped rather than
    // merged with it.
    lu.Vide();
    for (uint32_t i = 0; i < nMembres; ++i) lu.Ajoute(ox::nLitOctet(flux));
  }
  bloc.Ferme();
  EnsembleBloque() = lu;
}

void CCatalogueAutorisations::ConstruitTypes() {
  // Entries are appended without clearing the list, which is why pclGetType calls this while the
  // list is empty.
  for (const int32_t nType : kTypes) {
    CObjet* pclObjet = nullptr;
    // A type that the factory does not make has no entry.
    if (!ox::bTypeDisponible(nType) || FAILED(pclCreeChampParType(nType, &pclObjet)) || pclObjet == nullptr) continue;
    auto* pclChamp = dynamic_cast<CChamp*>(pclObjet);
    if (const CEnsemble128* pclBloque = pclChamp ? pclChamp->pclGetEnsembleBloquePropre() : nullptr)
      m_types.push_back(CAutorisationsType{nType, *pclBloque});
    // Releases the sample whether or not it gave an entry; the entry holds a copy of the set and
    // does not depend on it.
    pclObjet->nLibereReference();
  }
}
