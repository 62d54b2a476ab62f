#include "draw/elements/button_element.h"

#include "core/streams/memory_stream.h"
#include "draw/frames/button_frames.h"
#include "draw/styles/versioned_record.h"
#include "draw/text/record_text.h"

namespace {
constexpr int32_t kGenreBouton = 1;
constexpr uint32_t kDrapeauOption = 1, kDrapeauFond2 = 2, kDrapeau5 = 4;
constexpr int32_t kEmplacementsEtats = 6;
constexpr int32_t kEmplacementsSupplements = 7;
constexpr uint32_t kVersionContour = 257, kVersionDrapeaux = 258, kVersionBloc = 259, kVersionMode2 = 260,
                   kVersionEmplacements = 262, kVersionOpacite = 263, kVersionMarges = 264, kVersionNom = 265,
                   kVersionModeFond = 266, kVersionEspacement = 267, kVersionSeparateur = 268, kVersionReglage10 = 269,
                   kVersionExtras = 270, kVersionSupplements = 271;
constexpr int32_t kSupplementDefaut[ox::kReglagesSupplementaires] = {5, 5, 21, 21, 120, 22, 1, 0, 0, 500};
constexpr int32_t kMargesNeufZones[] = {10, 8, 10, 8};
constexpr int32_t kModeImageNeufZones = 2;

// The state a slot maps to, or -1 for a slot that is read and dropped.
int32_t nEtatDeEmplacement(int32_t slot, uint32_t version) {
  if (version >= ox::kVersionBouton) return slot < ox::kEtatsBouton ? slot : -1;
  if (slot == 2) return 1;
  if (slot == 4) return 2;
  return -1;
}
}  // namespace

void CParamSupplementairesBouton::Ecrit(CFluxMemoire& stream) const {
  for (int32_t setting : reglages) stream.EcritEntier(uint32_t(setting));
}

void CParamSupplementairesBouton::Lit(CFluxMemoire& stream) {
  for (int32_t& setting : reglages) setting = ox::nLitMotSigne(stream);
}

CElementStyleBouton::CElementStyleBouton(CSourceDPI* source) : CElementStyle(source) {
  cadre().SetLibelleVisible(false);
  cadre().SetGenre(kGenreBouton);
  for (auto& state : m_etats) state = std::make_unique<EtatBouton>(source);
}

void CElementStyleBouton::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyle::PourChaqueCadre(visit);
  for (auto& state : m_etats) visit(state->cadre);
}

void CElementStyleBouton::PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) {
  for (auto& state : m_etats) visit(state->style);
}

void CElementStyleBouton::CreeImageCadre() {
  if (imageCadre) return;
  imageCadre.reset(new CImageCadre());
  imageCadre->SetMarges(kMargesNeufZones[0], kMargesNeufZones[1], kMargesNeufZones[2], kMargesNeufZones[3]);
  // A button's skin repeats its top and bottom edges and stretches its sides and centre.
  imageCadre->bRepeteHautBas = 1;
  imageCadre->bRepeteGaucheDroite = 0;
  imageCadre->bRepeteCentre = 0;
  imageCadre->paramImage.SetGenre(kModeImageNeufZones);
}

void CElementStyleBouton::SetModeFond(int32_t mode) {
  nModeFond = mode;
  if (mode == ox::kFondNeufZones) CreeImageCadre();
}

void CElementStyleBouton::SetExtras(bool on) {
  if (on && !bExtras) {
    for (auto& state : m_etats) {
      std::copy(std::begin(kSupplementDefaut), std::end(kSupplementDefaut), state->supplement1.reglages);
      state->supplement2 = state->supplement1;
      state->supplement2.reglages[0] = 24;
      state->supplement2.reglages[2] = 98;
      state->supplement2.reglages[6] = 10;
      state->supplement2.reglages[9] = 1000;
    }
  }
  bExtras = on;
}

void CElementStyleBouton::Ecrit(CFluxMemoire& stream) {
  stream.EcritEntier(ox::kVersionBouton);
  stream.EcritEntier(1);
  stream.EcritEntier(uint32_t(nReglage1));
  stream.EcritEntier(uint32_t(nReglage2));
  stream.EcritEntier(1);
  image1.Ecrit(stream);
  image2.Ecrit(stream);
  stream.EcritEntier(uint32_t(nReglage3));
  stream.EcritEntier(uint32_t(nReglage4));
  for (auto& state : m_etats) {
    CCadre::Ecrit(stream, state->cadre);
    state->style.Ecrit(stream);
  }
  stream.EcritEntier(nCouleurContour);
  uint32_t flags = bOption() ? kDrapeauOption : 0;
  if (nModeFond == ox::kFondBouton2) flags |= kDrapeauFond2;
  if (bDrapeau5) flags |= kDrapeau5;
  stream.EcritEntier(flags);
  ox::BlocEcrit block(stream);
  stream.EcritEntier(uint32_t(nReglage6));
  stream.EcritEntier(uint32_t(m_etats[0]->valeur1));
  stream.EcritEntier(uint32_t(m_etats[0]->valeur2));
  stream.EcritEntier(nModeFond == ox::kFondBouton2 ? 1 : 0);
  for (int32_t slot = 1; slot <= kEmplacementsEtats; ++slot) {
    const EtatBouton& state = *m_etats[size_t(slot < ox::kEtatsBouton ? slot : 0)];
    stream.EcritEntier(uint32_t(state.valeur1));
    stream.EcritEntier(uint32_t(state.valeur2));
  }
  // The record keeps the transparency; any stored word reads back as it was, in 32-bit wrapping arithmetic.
  stream.EcritEntier(uint32_t(ox::kOpaciteTotale) - uint32_t(nOpacite()));
  stream.EcritEntier(uint32_t(nMargeH));
  stream.EcritEntier(uint32_t(nMargeV));
  stream.EcritChaineUTF8(nom().psz(), true);
  stream.EcritEntier(uint32_t(nModeFond));
  if (nModeFond == ox::kFondNeufZones) {
    CreeImageCadre();
    imageCadre->Ecrit(stream);
  }
  stream.EcritEntier(uint32_t(m_espacement));
  stream.EcritEntier(nCouleurSeparateur);
  stream.EcritEntier(uint32_t(nOpaciteSeparateur));
  stream.EcritEntier(uint32_t(nReglage10));
  stream.EcritEntier(uint32_t(bExtras));
  if (bExtras) {
    for (int32_t slot = 0; slot < kEmplacementsSupplements; ++slot) {
      const EtatBouton& state = *m_etats[size_t(slot < ox::kEtatsBouton ? slot : 0)];
      state.supplement1.Ecrit(stream);
      state.supplement2.Ecrit(stream);
    }
  }
}

void CElementStyleBouton::Lit(CFluxMemoire& stream) {
  uint32_t version = ox::nLitMot(stream);
  if (version > ox::kVersionBoutonAncienne) {
    ox::nLitMot(stream);
    if (version > ox::kVersionBoutonMax) ox::ThrowVersionOutOfRange(false);
  } else {
    version = ox::kVersionBoutonAncienne;
  }
  nReglage1 = ox::nLitMotSigne(stream);
  nReglage2 = ox::nLitMotSigne(stream);
  ox::nLitMot(stream);
  image1.Lit(stream);
  image2.Lit(stream);
  nReglage3 = ox::nLitMotSigne(stream);
  nReglage4 = ox::nLitMotSigne(stream);
  CCadre* const cadres[ox::kEtatsBouton] = {&m_etats[0]->cadre, &m_etats[1]->cadre, &m_etats[2]->cadre,
                                            &m_etats[3]->cadre};
  CStyleTexte* const styles[ox::kEtatsBouton] = {&m_etats[0]->style, &m_etats[1]->style, &m_etats[2]->style,
                                                 &m_etats[3]->style};
  ox::LitEtatsBouton(stream, int32_t(version), nullptr, cadres, styles);
  if (version >= kVersionContour) nCouleurContour = ox::nLitMot(stream);
  bool flagMode1 = false;
  if (version >= kVersionDrapeaux) {
    const uint32_t flags = ox::nLitMot(stream);
    SetOption((flags & kDrapeauOption) != 0);
    bDrapeau5 = (flags & kDrapeau5) ? 1 : 0;
    flagMode1 = (flags & kDrapeauFond2) != 0;
  }
  ox::BlocLu block(stream);
  bool mode2 = false;
  if (version >= kVersionBloc) {
    block.Ouvre();
    nReglage6 = ox::nLitMotSigne(stream);
    m_etats[0]->valeur1 = ox::nLitMotSigne(stream);
    m_etats[0]->valeur2 = ox::nLitMotSigne(stream);
  }
  if (version >= kVersionMode2) mode2 = ox::nLitMot(stream) != 0;
  if (version < kVersionEmplacements) {
    for (auto& state : m_etats) state->valeur1 = m_etats[0]->valeur1, state->valeur2 = m_etats[0]->valeur2;
  } else {
    for (int32_t slot = 1; slot <= kEmplacementsEtats; ++slot) {
      const int32_t v1 = ox::nLitMotSigne(stream), v2 = ox::nLitMotSigne(stream);
      const int32_t target = nEtatDeEmplacement(slot, version);
      if (target >= 0) m_etats[size_t(target)]->valeur1 = v1, m_etats[size_t(target)]->valeur2 = v2;
    }
    if (version < ox::kVersionBouton) {
      m_etats[3]->valeur1 = m_etats[0]->valeur1;
      m_etats[3]->valeur2 = m_etats[0]->valeur2;
    }
  }
  if (version >= kVersionOpacite) SetOpacite(int32_t(uint32_t(ox::kOpaciteTotale) - ox::nLitMot(stream)));
  if (version >= kVersionMarges) {
    nMargeH = ox::nLitLongueur(stream);
    nMargeV = ox::nLitLongueur(stream);
  }
  if (version >= kVersionNom) ox::LitTexteComplet(stream, nom());
  if (version < kVersionModeFond) {
    nModeFond = mode2 ? ox::kFondBouton2 : flagMode1 ? ox::kFondBouton1 : ox::kFondBouton0;
  } else {
    SetModeFond(ox::nLitMotSigne(stream));
    if (nModeFond == ox::kFondNeufZones) imageCadre->Lit(stream);
  }
  if (version >= kVersionEspacement) m_espacement = ox::nLitMotSigne(stream);
  if (version >= kVersionSeparateur) {
    nCouleurSeparateur = ox::nLitMot(stream);
    nOpaciteSeparateur = ox::nLitMotSigne(stream);
  }
  if (version >= kVersionReglage10) nReglage10 = ox::nLitMotSigne(stream);
  bExtras = version >= kVersionExtras ? ox::nLitMotSigne(stream) : 0;
  if (bExtras && version >= kVersionSupplements) {
    for (int32_t slot = 0; slot < kEmplacementsSupplements; ++slot) {
      CParamSupplementairesBouton first, second;
      first.Lit(stream);
      second.Lit(stream);
      const int32_t target = version >= ox::kVersionBouton ? (slot < ox::kEtatsBouton ? slot : -1)
                                                           : (slot == 0 ? 0 : nEtatDeEmplacement(slot, version));
      if (target >= 0) m_etats[size_t(target)]->supplement1 = first, m_etats[size_t(target)]->supplement2 = second;
    }
  }
  if (block.nTaille() != 0) block.Ferme();
}
