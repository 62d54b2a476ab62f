#include "draw/elements/window_elements.h"

#include <string.h>

#include "bridge/context/application_context.h"
#include "core/colours/colour.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
constexpr int32_t kEvenementsLibelle[] = {ox::kEvenementAnimationLibelle, ox::kFinEvenements};
constexpr int32_t kEvenementsConteneur[] = {ox::kEvenementAnimationConteneur, ox::kFinEvenements};
constexpr uint32_t kModeImageFond = 4;
constexpr int32_t kGenreFond = 5;
constexpr int32_t kValeurSansAnimation = -1;
}  // namespace

void CParamEffet::Ecrit(CFluxMemoire& stream) const {
  stream.EcritEntier(ox::kVersionEffet);
  for (int32_t setting : reglages) stream.EcritEntier(uint32_t(setting));
}

void CParamEffet::Lit(CFluxMemoire& stream) {
  // One version only was ever written: the word is passed over.
  ox::nLitMot(stream);
  for (int32_t& setting : reglages) setting = ox::nLitMotSigne(stream);
}

void CEffetOptionnel::SetEffet(bool on) {
  if (on && !m_effet) m_effet = std::make_unique<CParamEffet>();
  if (!on) m_effet.reset();
}

void CEffetOptionnel::Ecrit(CFluxMemoire& stream) const {
  stream.EcritEntier(m_effet ? 1 : 0);
  if (m_effet) m_effet->Ecrit(stream);
}

void CEffetOptionnel::Lit(CFluxMemoire& stream) {
  const bool effect = ox::nLitMot(stream) != 0;
  SetEffet(effect);
  if (effect) m_effet->Lit(stream);
}

uint32_t ox::nLitVersionAvantBase(CFluxMemoire& stream, uint32_t nVersion, uint32_t nAncienne) {
  if (ox::nLitMot(stream) == nVersion) return nVersion;
  stream.Positionne(-int32_t(ox::kRecordWordSize), ox::kSeekFromCurrent);
  return nAncienne;
}

// ---- Label

CElementStyleFenetre::CElementStyleFenetre(CSourceDPI* source) : CElementStyle(source) {
  cadre().styleLibelle.SetMultiligne(true);
}

void CElementStyleFenetre::Ecrit(CFluxMemoire& stream) {
  stream.EcritEntier(ox::kVersionElementFenetre);
  CElementStyle::Ecrit(stream);
  m_effet.Ecrit(stream);
}

void CElementStyleFenetre::Lit(CFluxMemoire& stream) {
  const uint32_t version =
      ox::nLitVersionAvantBase(stream, ox::kVersionElementFenetre, ox::kVersionElementFenetreAncienne);
  CElementStyle::Lit(stream);
  if (version == ox::kVersionElementFenetre) m_effet.Lit(stream);
  if (gpclContexteApplication && gpclContexteApplication->bEstLibellesSansPrefixe())
    cadre().styleLibelle.SetPrefixe(false);
}

void CElementStyleFenetre::RemplitAnimations() {
  CElementStyle::RemplitAnimations();
  if (CParamAnimations* animations = pclGetAnimations())
    if (auto* entry = animations->pclCherche(ox::kEvenementAnimationLibelle)) entry->valeur1 = kValeurSansAnimation;
}

const int32_t* CElementStyleFenetre::pnGetEvenementsAnimation() const { return kEvenementsLibelle; }

// ---- Dockable bar

void CElementStyleBarreOutils::Ecrit(CFluxMemoire& stream) {
  stream.EcritEntier(ox::kVersionBarreOutils);
  CElementStyle::Ecrit(stream);
  CCadre::Ecrit(stream, cadre1);
  CCadre::Ecrit(stream, cadre2);
}

void CElementStyleBarreOutils::Lit(CFluxMemoire& stream) {
  // Only one version exists: any other word, higher ones included, is refused as too old.
  if (ox::nLitMot(stream) != ox::kVersionBarreOutils) ox::ThrowVersionOutOfRange(true);
  CElementStyle::Lit(stream);
  CCadre::Lit(stream, cadre1);
  CCadre::Lit(stream, cadre2);
}

void CElementStyleBarreOutils::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyle::PourChaqueCadre(visit);
  visit(cadre1);
  visit(cadre2);
}

// ---- Window background

CElementStyleFondFenetre::CElementStyleFondFenetre(CSourceDPI* source) : CElementStyle(source), fond(kGenreFond) {
  SetOption(false);
  image1.nOptions = kModeImageFond;
  fond.nCouleurFond = ox::kCouleurDefaut;
}

void CElementStyleFondFenetre::Ecrit(CFluxMemoire& stream) {
  CElementStyle::Ecrit(stream);
  image1.Ecrit(stream);
  CCadre::Ecrit(stream, fond);
  image2.Ecrit(stream);
  stream.EcritEntier(nCouleurEspaceTravail);
}

void CElementStyleFondFenetre::Lit(CFluxMemoire& stream) {
  CElementStyle::Lit(stream);
  image1.Lit(stream);
  CCadre::Lit(stream, fond);
  image2.Lit(stream);
  nCouleurEspaceTravail = ox::nLitMot(stream);
}

void CElementStyleFondFenetre::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyle::PourChaqueCadre(visit);
  visit(fond);
}

// ---- Internal window

void CElementStyleConteneur::Ecrit(CFluxMemoire& stream) {
  CElementStyle::Ecrit(stream);
  stream.EcritEntier(ox::kRecordExtensionMagic);
  stream.EcritEntier(ox::kVersionConteneur);
  etats.Ecrit(stream);
  ox::BlocEcrit block(stream);
  stream.EcritEntier(nCouleur);
}

void CElementStyleConteneur::Lit(CFluxMemoire& stream) {
  CElementStyle::Lit(stream);
  uint32_t version = ox::kVersionConteneurMin;
  uint32_t word = 0;
  const uint32_t left = stream.nReste();
  if (left > 0 && left < ox::kRecordWordSize) ox::ThrowRecordCut(ox::kRecordWordSize, left);
  if (left >= ox::kRecordWordSize) memcpy(&word, stream.pPosition(), sizeof word);
  // Without the magic word the record has no extension, and the word belongs to the next record.
  if (word == ox::kRecordExtensionMagic) {
    ox::nLitMot(stream);
    version = nLitVersion(stream, ox::kVersionConteneurMin, ox::kVersionConteneurMax);
    if (version >= ox::kVersionConteneurEtats) etats.Lit(stream);
    if (version == ox::kVersionConteneurCouleurHorsBloc) nCouleur = ox::nLitMot(stream);
  }
  ox::BlocLu block(stream);
  if (version >= ox::kVersionConteneurEtats) block.Ouvre();
  if (version >= ox::kVersionConteneur) nCouleur = ox::nLitMot(stream);
  if (block.nTaille() != 0) block.Ferme();
}

void CElementStyleConteneur::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyle::PourChaqueCadre(visit);
  etats.PourChaqueCadre(visit);
}

const int32_t* CElementStyleConteneur::pnGetEvenementsAnimation() const { return kEvenementsConteneur; }
