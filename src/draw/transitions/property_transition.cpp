/*
 * Writes a control's property at each progress value it is given, between a start and an end.
 * `bDemarre` first settles relative bounds from the property's present value, then `Calcule`
 * interpolates and writes. The integer and real classes follow the same path, and each holds a
 * reference on its control from construction to destruction.
 */
#include "draw/transitions/property_transition.h"

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "core/colours/colour.h"
#include "core/objects/counted_reference.h"

CTransitionPropriete::CTransitionPropriete(ox::AnimatedControl* pclChamp, int32_t nPropriete, int32_t nDebut,
                                           int32_t nFin, uint32_t nDrapeaux)
    : m_pclChamp(pclChamp), m_nPropriete(nPropriete), m_nDebut(nDebut), m_nFin(nFin), m_nDrapeaux(nDrapeaux) {
  if (m_pclChamp) m_pclChamp->AjouteReference();
}

CTransitionPropriete::~CTransitionPropriete() { ox::Reference<ox::AnimatedControl>::Adopt(m_pclChamp).Reset(); }

bool CTransitionPropriete::bDemarre() {
  if (!m_pclChamp) return false;
  // With the property at 50, relative bounds 0 and 100 become 50 and 150. An unreadable property
  // counts as 0. The sums are stored in the bounds themselves, so a second start would add the
  // value again.
  if (m_nDrapeaux & (ox::kPropertyStartRelative | ox::kPropertyEndRelative)) {
    CValeur courante;
    int32_t n = 0;
    if (m_pclChamp->bLitPropriete(m_nPropriete, courante)) n = nValeurEntier(courante);
    if (m_nDrapeaux & ox::kPropertyStartRelative) m_nDebut += n;
    if (m_nDrapeaux & ox::kPropertyEndRelative) m_nFin += n;
  }
  return true;
}

int32_t CTransitionPropriete::nValeurPour(double p) const {
  if (m_nDrapeaux & ox::kPropertyColours) {
    // The mix weighs its first colour by the percentage.
    return int32_t(nMelangeCouleurs(uint32_t(m_nFin), uint32_t(m_nDebut), int32_t(100 * p)));
  }
  // The end is reached exactly, whatever the rounding on the way.
  if (p >= 1.0) return m_nFin;
  // The cast cuts toward zero: from 10 to 20 at p = 0.25 the sum is 12.5 and the result 12.
  return int32_t(m_nDebut * (1 - p) + double(m_nFin) * p);
}

void CTransitionPropriete::Calcule(double p) {
  if (!m_pclChamp) return;
  CValeur valeur(nValeurPour(p));
  m_pclChamp->bEcritPropriete(m_nPropriete, valeur);
}

CTransitionProprieteReel::CTransitionProprieteReel(ox::AnimatedControl* pclChamp, int32_t nPropriete, double dDebut,
                                                   double dFin, uint32_t nDrapeaux)
    : m_pclChamp(pclChamp), m_nPropriete(nPropriete), m_dDebut(dDebut), m_dFin(dFin), m_nDrapeaux(nDrapeaux) {
  if (m_pclChamp) m_pclChamp->AjouteReference();
}

CTransitionProprieteReel::~CTransitionProprieteReel() { ox::Reference<ox::AnimatedControl>::Adopt(m_pclChamp).Reset(); }

bool CTransitionProprieteReel::bDemarre() {
  if (!m_pclChamp) return false;
  if (m_nDrapeaux & (ox::kPropertyStartRelative | ox::kPropertyEndRelative)) {
    CValeur courante;
    double d = 0.0;
    // A nonzero result means that no real was obtained, and the value is then read as an integer.
    if (m_pclChamp->bLitPropriete(m_nPropriete, courante) && nValeurVersReel(courante, &d) != 0)
      d = nValeurEntier(courante);
    if (m_nDrapeaux & ox::kPropertyStartRelative) m_dDebut += d;
    if (m_nDrapeaux & ox::kPropertyEndRelative) m_dFin += d;
  }
  return true;
}

void CTransitionProprieteReel::Calcule(double p) {
  if (!m_pclChamp) return;
  // Above 1 the formula would run past the end: from 0 to 10, p = 1.2 would give 12.
  CValeur valeur(p >= 1.0 ? m_dFin : dValeurPour(p));
  m_pclChamp->bEcritPropriete(m_nPropriete, valeur);
}
