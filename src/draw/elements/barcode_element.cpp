#include "draw/elements/barcode_element.h"

#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
constexpr int32_t kEvenementsCodeBarre[] = {ox::kEvenementAnimationCodeBarre, ox::kFinEvenements};
constexpr int32_t kValeurSansAnimation = -1;
}  // namespace

CElementStyleCodeBarre::CElementStyleCodeBarre(CSourceDPI* source) : CElementStyle(source), etats(source) {
  // The caption over several lines, an ampersand drawn as itself.
  cadre().styleLibelle.SetMultiligne(true);
  cadre().styleLibelle.SetPrefixe(false);
}

void CElementStyleCodeBarre::Ecrit(CFluxMemoire& stream) {
  stream.EcritEntier(ox::kVersionElementCodeBarre);
  CElementStyle::Ecrit(stream);
  m_effet.Ecrit(stream);
}

void CElementStyleCodeBarre::Lit(CFluxMemoire& stream) {
  const uint32_t version =
      ox::nLitVersionAvantBase(stream, ox::kVersionElementCodeBarre, ox::kVersionElementCodeBarreAncienne);
  CElementStyle::Lit(stream);
  if (version == ox::kVersionElementCodeBarre) m_effet.Lit(stream);
}

void CElementStyleCodeBarre::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyle::PourChaqueCadre(visit);
  etats.PourChaqueCadre(visit);
}

void CElementStyleCodeBarre::RemplitAnimations() {
  CElementStyle::RemplitAnimations();
  if (CParamAnimations* animations = pclGetAnimations())
    if (auto* entry = animations->pclCherche(ox::kEvenementAnimationCodeBarre)) entry->valeur1 = kValeurSansAnimation;
}

const int32_t* CElementStyleCodeBarre::pnGetEvenementsAnimation() const { return kEvenementsCodeBarre; }
