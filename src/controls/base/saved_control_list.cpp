// The saved block of a container's children: a marker, a version, a count and one sized record per child.
#include <algorithm>

#include "controls/base/container_child_fields.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_type.h"
#include "controls/base/control_type_kinds.h"
#include "controls/base/standard_control.h"
#include "controls/base/window_options.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"
#include "core/objects/reference_snapshot.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {

// A record of this type makes a control of the other.
constexpr int32_t kTypeOptionAncien = ox::nIdType(ox::ControlType::CheckBoxOption);
constexpr int32_t kTypeOptionRemplacant = ox::nIdType(ox::ControlType::ComboBoxVariant);
// The repetition kinds that a looper's copies are read with.
constexpr int32_t kRepeteParRangee = 4;
constexpr int32_t kRepeteAutre = 8;
// The smallest record: its size word.
constexpr uint32_t kOctetsMot = 4;

[[noreturn]] void ErreurTypeInconnu(int32_t nType) {
  CChaine sType;
  sType.AffecteEntier(nType);
  throw _CXErrorModule1(ox::kErrorUnknownTypeId, sType.pszOuVide());
}

}  // namespace

int32_t CConteneurChamps::nOrdreMaxCourant() const {
  return m_pnOrdreMaxChargement ? *m_pnOrdreMaxChargement : nGetOrdreMax();
}

void CConteneurChamps::SauveChamps(CFluxMemoire& flux) {
  ox::ReferenceSnapshot<CChamp> enfants;
  CopieListeChamps(enfants);
  uint32_t nNombre = 0;
  for (CChamp* pclChamp : enfants)
    if (pclChamp->bASauver()) ++nNombre;
  flux.EcritEntier(ox::kControlBlockMarker);
  flux.EcritEntier(static_cast<uint32_t>(ox::kControlBlockVersion));
  flux.EcritEntier(nNombre);
  for (CChamp* pclChamp : enfants) {
    if (!pclChamp->bASauver()) continue;
    const uint32_t nDebut = flux.nPosition();
    flux.EcritEntier(0);
    pclChamp->SauveEnregistrement(flux);
    flux.nEcritTailleBloc(nDebut);
  }
}

void CConteneurChamps::ChargeChamps(CFluxMemoire& flux, bool bTolerant) {
  uint32_t nMot = ox::nLitMot(flux);
  int32_t nVersion = ox::kControlBlockVersionUnsized;
  if (nMot == ox::kControlBlockMarker) {
    nVersion = ox::nLitMotSigne(flux);
    nMot = ox::nLitMot(flux);
  }
  // Every record takes at least a word: a count that the remaining bytes cannot hold is refused before
  // anything is released or made.
  if (uint64_t(nMot) * kOctetsMot > flux.nReste()) ox::ThrowRecordCut(nMot, flux.nReste());
  const int32_t nNombre = static_cast<int32_t>(nMot);
  LibereChamps(0);
  PrepareIndex(nNombre);
  uint32_t nOptions = bTolerant ? ox::kLoadTolerant : 0;
  // A window made to load a style template skips the types that this build lacks.
  if (CChamp* pclFenetre = m_proprietaire.pclGetFenetre()) {
    if (ox::WindowOptions* pclServices = pclFenetre->pclGetOptionsFenetre();
        pclServices && pclServices->bChargeGabaritStyle())
      nOptions |= ox::kLoadSkipUnknown;
  }
  bool bPartiel = false;
  // The highest tab number so far, kept while the records are read, so that loading stays linear.
  int32_t nOrdreMax = -1;
  m_pnOrdreMaxChargement = &nOrdreMax;
  struct Fin {
    int32_t*& pn;
    ~Fin() { pn = nullptr; }
  } fin{m_pnOrdreMaxChargement};
  for (int32_t i = 0; i < nNombre; ++i) {
    const uint32_t nDebut = flux.nPosition();
    uint32_t nTaille = 0;
    if (nVersion >= ox::kControlBlockVersion) {
      nTaille = ox::nLitMot(flux);
      // A record's size counts its own word and never runs past the data.
      if (nTaille < kOctetsMot || uint64_t(nDebut) + nTaille > flux.nTaille())
        ox::ThrowRecordCut(nTaille, flux.nTaille() - nDebut);
    }
    if (pclCreeChampType(flux, nOptions, nNombre)) {
      if (nTaille != 0) flux.FinBloc(nDebut, nTaille);
      continue;
    }
    bPartiel = true;
    // A dropped child's record may have sent the stream anywhere (a damaged inner size): the next record starts
    // where the record's own size says.
    if (nTaille != 0) flux.Positionne(static_cast<int32_t>(nDebut + nTaille), ox::kSeekFromStart);
  }
  if (bPartiel) RenumeroteEmpilement();
  for (CChamp* pclChamp : m_lstChamps)
    if (pclChamp->bPeutPrendreFocus() && ox::nNumeroOrdre(*pclChamp) == ox::kTabNumberAfterLast) {
      ox::FixeNumeroOrdre(*pclChamp, ox::kTabNumberOutside);
      ox::FixeNumeroOrdre(*pclChamp, nGetOrdreMax() + 1);
    }
  FinChargement();
}

CChamp* CConteneurChamps::pclCreeChampType(CFluxMemoire& flux, uint32_t nOptions, int32_t nNombre) {
  int32_t nType = ox::nLitMotSigne(flux);
  if (nType == kTypeOptionAncien) nType = kTypeOptionRemplacant;
  if (!ox::bTypeExiste(nType)) {
    if (nOptions & ox::kLoadSkipUnknown) return nullptr;
    ErreurTypeInconnu(nType);
  }
  if (!ox::bEstTypeChamp(nType)) ErreurTypeInconnu(nType);
  CObjet* pclObjet = nullptr;
  const HRESULT hr = pclCreeChampParType(nType, &pclObjet);
  if (FAILED(hr) || !pclObjet || !pclObjet->pclGetChamp()) {
    if (pclObjet) pclObjet->nLibereReference();
    // A type whose class is not built is as unknown as an id outside the table.
    if (nOptions & ox::kLoadSkipUnknown) return nullptr;
    ErreurTypeInconnu(nType);
  }
  CChamp* pclChamp = pclObjet->pclGetChamp();
  ox::Reference<CChamp> creation = ox::Reference<CChamp>::Adopt(pclChamp);
  if (nOptions & ox::kLoadRepeated)
    pclChamp->SetGenreRepetition(nOptions & ox::kLoadRepeatedByRow ? kRepeteParRangee : kRepeteAutre);
  ox::FixeNumeroOrdre(*pclChamp, ox::kTabNumberOutside);
  pclChamp->SetOrdreEmpilement(ox::kStackingOutside, false);
  try {
    AjouteChampSimple(pclChamp);
    pclChamp->ChargeEnregistrement(flux);
    pclChamp->RetientCouleursDescription();
    if (ox::nNumeroOrdre(*pclChamp) == ox::kTabNumberAfterLast) {
      ox::FixeNumeroOrdre(*pclChamp, ox::kTabNumberOutside);
      ox::FixeNumeroOrdre(*pclChamp, nOrdreMaxCourant() + 1);
    }
    if (m_pnOrdreMaxChargement && ox::bDansOrdreTab(*pclChamp))
      *m_pnOrdreMaxChargement = std::max(*m_pnOrdreMaxChargement, ox::nNumeroOrdre(*pclChamp));
    if (nOptions & ox::kLoadStackingIsCount) pclChamp->SetOrdreEmpilement(nNombre, false);
    if (pclChamp->nGetOrdreEmpilement() > nNombre) pclChamp->SetOrdreEmpilement(ox::kStackingAboveHighest, false);
    if (!(nOptions & ox::kLoadNoIndex)) IndexeChamp(pclChamp);
  } catch (CXError&) {
    if (!(nOptions & ox::kLoadTolerant)) throw;
    // The child and the controls it hosts go; the load goes on with the next record.
    RetireArborescence(pclChamp, ox::kOptionStrict);
    // The removal moved the numbers above the child's down.
    if (m_pnOrdreMaxChargement) *m_pnOrdreMaxChargement = nGetOrdreMax();
    return nullptr;
  }
  return pclChamp;
}
