/*
 * Keeps a frame and a caption style for each of four button states, applies settings across them
 * and moves them to and from a stream. The frame and style at one index belong together, and both
 * reading and writing take the frame first. Reading goes through a free function that works on
 * arrays of pointers, which the member function fills with its own objects. Older records hold
 * more states than are kept, so some pairs are read and dropped.
 */
#include "draw/frames/button_frames.h"

#include "core/streams/memory_stream.h"
#include "draw/elements/style_element.h"

namespace {
// State 2 starts with a sunken line while the other three start raised.
constexpr int32_t kInitialKinds[ox::kButtonStates] = {ox::kFrameRaised3D, ox::kFrameRaised3D, ox::kFrameSunkenLine,
                                                      ox::kFrameRaised3D};
constexpr int32_t kOldStates = 7;
// Old states kept, and the state each becomes.
constexpr int32_t kOldStateTarget[kOldStates] = {0, -1, 1, -1, 2, -1, -1};
constexpr int32_t kFourthState = 3;
constexpr int32_t kStyleSizeMode = 1;
}  // namespace

void CCadreBouton::CreeAides() {
  if (!m_aide1) m_aide1 = std::make_unique<CAuxiliaireBouton>();
  if (!m_aide2) m_aide2 = std::make_unique<CAuxiliaireBouton>();
}

namespace {
void LitStyle(CFluxMemoire& flux, CStyleTexte& style, CElementStyle* element) {
  // The element is tested for null first, since callers may pass none; the style then reads
  // itself.
  if (element && element->nEtatTailleLibelle() == ox::kCaptionScalingUndetermined)
    element->LitStyleTexte(flux, style);
  else
    style.Lit(flux, kStyleSizeMode, nullptr);
}
}  // namespace

CCadresBouton::CCadresBouton(CSourceDPI* source)
    : m_styles{CStyleTexte(source), CStyleTexte(source), CStyleTexte(source), CStyleTexte(source)} {
  for (int32_t etat = 0; etat < ox::kButtonStates; ++etat) {
    m_cadres[etat].SetGenre(kInitialKinds[etat]);
    m_cadres[etat].bLisse = 1;
    m_styles[etat].SetAlignement(ox::kMilieu, ox::kCentre);
    m_styles[etat].SetPrefixe(true);
    m_styles[etat].SetSansDroiteMultiligne(true);
  }
}

CStyleTexte* CCadresBouton::pclGetStyle(int32_t etat) {
  return etat >= 0 && etat < ox::kButtonStates ? &m_styles[etat] : nullptr;
}

// The uniform pass comes first because it would overwrite the kinds of single states. With the
// gradient kind, states 0 and 3 end as gradient, 1 as light highlight and 2 as highlight.
void CCadresBouton::SetGenre(int32_t genre) {
  for (CCadre& cadre : m_cadres) cadre.SetGenre(genre);
  if (genre == ox::kFrameGradient) {
    m_cadres[1].SetGenre(ox::kFrameLightHighlight);
    m_cadres[2].SetGenre(ox::kFrameHighlight);
    m_cadres[3].SetGenre(ox::kFrameGradient);
  }
}

void CCadresBouton::SetLargeur(int32_t largeur) {
  for (CCadre& cadre : m_cadres) cadre.nLargeur = largeur;
}

void CCadresBouton::SetCouleurFond(uint32_t couleur) {
  for (CCadre& cadre : m_cadres) cadre.nCouleurFond = couleur;
}

void CCadresBouton::SetCouleur(uint32_t couleur) {
  for (CCadre& cadre : m_cadres) cadre.SetCouleur(couleur);
}

void CCadresBouton::SetFormatTexte(uint32_t drapeaux) {
  for (CStyleTexte& style : m_styles) style.SetFormatSupplementaire(drapeaux);
}

void CCadresBouton::Copie(const CCadresBouton& source) {
  for (int32_t etat = 0; etat < ox::kButtonStates; ++etat) {
    m_cadres[etat].Copie(source.m_cadres[etat]);
    CStyleTexte& style = m_styles[etat];
    // Alignment, extra format and DPI source belong to this button, so they are taken before the
    // style copy and put back after it.
    const int32_t vertical = style.nGetAlignementV(), horizontal = style.nGetAlignementH();
    const uint32_t format = style.nGetFormatSupplementaire();
    CSourceDPI* dpi = style.police().pclGetSourceDPI();
    style.Copie(source.m_styles[etat]);
    style.SetAlignement(uint32_t(vertical), uint32_t(horizontal));
    style.SetFormatSupplementaire(format);
    if (style.police().pclGetSourceDPI() != dpi) style.SetSourceDPI(dpi);
  }
}

void ox::LitEtatsBouton(CFluxMemoire& flux, int32_t versionElement, CElementStyle* element,
                        CCadre* const (&cadres)[kButtonStates], CStyleTexte* const (&styles)[kButtonStates]) {
  // Version 271 still takes the seven-state path; 272 is the first to read four pairs directly.
  if (versionElement > kButtonSevenStatesLastVersion) {
    for (int32_t etat = 0; etat < kButtonStates; ++etat) {
      CCadre::Lit(flux, *cadres[etat]);
      LitStyle(flux, *styles[etat], element);
    }
    return;
  }
  for (int32_t ancien = 0; ancien < kOldStates; ++ancien) {
    const int32_t cible = kOldStateTarget[ancien];
    if (cible >= 0) {
      CCadre::Lit(flux, *cadres[cible]);
      LitStyle(flux, *styles[cible], element);
    } else {
      // A dropped pair must still be read, into throwaway objects, or the next pair would start at
      // the wrong place in the stream.
      CCadre ignore(kFrameBackground);
      CStyleTexte style;
      CCadre::Lit(flux, ignore);
      LitStyle(flux, style, element);
    }
  }
  // Must follow the loop, which fills state 0 on its first pass; no old state maps to the fourth.
  cadres[kFourthState]->Copie(*cadres[0]);
  styles[kFourthState]->Copie(*styles[0]);
}

void CCadresBouton::Lit(CFluxMemoire& flux, int32_t versionElement, CElementStyle* element) {
  CCadre* const cadres[ox::kButtonStates] = {&m_cadres[0], &m_cadres[1], &m_cadres[2], &m_cadres[3]};
  CStyleTexte* const styles[ox::kButtonStates] = {&m_styles[0], &m_styles[1], &m_styles[2], &m_styles[3]};
  ox::LitEtatsBouton(flux, versionElement, element, cadres, styles);
}

// Writes four pairs and no version, so Lit can read them back only with an element version above
// 271.
void CCadresBouton::Ecrit(CFluxMemoire& flux) {
  for (int32_t etat = 0; etat < ox::kButtonStates; ++etat) {
    CCadre::Ecrit(flux, m_cadres[etat]);
    m_styles[etat].Ecrit(flux);
  }
}
