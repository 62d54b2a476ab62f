#include "draw/elements/check_box_element.h"

#include "core/colours/colour.h"
#include "core/streams/memory_stream.h"
#include "draw/fonts/font.h"
#include "draw/styles/versioned_record.h"
#include "draw/text/record_text.h"

namespace {
constexpr int32_t kEvenementsInterrupteur[] = {18, 19, ox::kFinEvenements};
constexpr int32_t kGenreCadre2 = 1;
constexpr uint32_t kFondCadre2 = ox::kCouleurFondSelection;
constexpr uint32_t kCouleurCadre2 = ox::kCouleurTexteSelection;

void EcritRect(CFluxMemoire& stream, const RECT& r) {
  for (LONG v : {r.left, r.top, r.right, r.bottom}) stream.EcritEntier(uint32_t(v));
}
RECT LitRect(CFluxMemoire& stream) {
  RECT r;
  r.left = ox::nLitMotSigne(stream);
  r.top = ox::nLitMotSigne(stream);
  r.right = ox::nLitMotSigne(stream);
  r.bottom = ox::nLitMotSigne(stream);
  return r;
}
}  // namespace

CElementStyleInterrupteur::CElementStyleInterrupteur(CSourceDPI* source)
    : CElementStyle(source), style1(source), cadre2(kGenreCadre2), style2(source) {
  cadre2.nCouleurFond = kFondCadre2;
  cadre2.SetCouleur(kCouleurCadre2);
  style2.SetMultiligne(true);
  style2.SetPrefixe(false);
}

void CElementStyleInterrupteur::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyle::PourChaqueCadre(visit);
  visit(cadre1);
  visit(cadre2);
}

void CElementStyleInterrupteur::PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) {
  visit(style1);
  visit(style2);
}

const int32_t* CElementStyleInterrupteur::pnGetEvenementsAnimation() const { return kEvenementsInterrupteur; }

void CElementStyleInterrupteur::Copie(const CElementStyleInterrupteur& source) {
  nGenre = source.nGenre;
  nCouleur1 = source.nCouleur1;
  nCouleur2 = source.nCouleur2;
  nCouleur3 = source.nCouleur3;
  nCouleur4 = source.nCouleur4;
  sImage = source.sImage;
}

void CElementStyleInterrupteur::SetCouleur3(uint32_t colour) {
  nCouleur3 = colour;
  nCouleur4 = nCouleurNuance(nCouleurNuance(colour));
}

void CElementStyleInterrupteur::Ecrit(CFluxMemoire& stream) {
  CElementStyle::Ecrit(stream);
  const uint8_t head[] = {ox::kVersionInterrupteur, uint8_t(nGenre)};
  stream.Ecrit(head, sizeof head);
  CCadre::Ecrit(stream, cadre1);
  stream.EcritEntier(nCouleur1);
  stream.EcritEntier(nCouleur2);
  style1.Ecrit(stream);
  stream.EcritEntier(nCouleur3);
  stream.EcritEntier(nCouleur4);
  stream.EcritEntier(uint32_t(nDrapeau1));
  ox::BlocEcrit block(stream);
  CCadre::Ecrit(stream, cadre2);
  style2.Ecrit(stream);
  stream.EcritEntier(uint32_t(nMot1));
  stream.EcritEntier(uint32_t(nMot2));
  stream.EcritEntier(uint32_t(nTaille));
  stream.EcritEntier(uint32_t(nMot3));
  image.Ecrit(stream);
  stream.EcritEntier(uint32_t(nNombre));
  stream.EcritEntier(nCouleur5);
  stream.EcritChaineUTF8(sImage.psz(), true);
  stream.EcritEntier(nCouleur6);
  EcritRect(stream, rect);
  stream.EcritEntier(uint32_t(nMot4));
  stream.EcritEntier(uint32_t(nMot5));
  stream.EcritEntier(uint32_t(nMot6));
}

void CElementStyleInterrupteur::Lit(CFluxMemoire& stream) {
  CElementStyle::Lit(stream);
  uint8_t version = ox::nLitOctet(stream);
  if (version < ox::kVersionInterrupteurDrapeau && version != ox::kVersionInterrupteurCouleurs) {
    stream.Positionne(-1, ox::kSeekFromCurrent);
    version = 0;
  }
  nGenre = ox::nLitOctet(stream);
  CCadre::Lit(stream, cadre1);
  nCouleur1 = ox::nLitMot(stream);
  nCouleur2 = ox::nLitMot(stream);
  // The caption's size state, read with the element's frame, stands for both text styles.
  int32_t mark = -1;
  style1.Lit(stream, ox::kModeSansConversion, &mark);
  style1.police().SetEtatDoubleTaille(nEtatTailleLibelle());
  if (version != 0) {
    nCouleur3 = ox::nLitMot(stream);
    nCouleur4 = ox::nLitMot(stream);
  }
  if (version >= ox::kVersionInterrupteurDrapeau) nDrapeau1 = ox::nLitMotSigne(stream);
  ox::BlocLu block(stream);
  if (version >= ox::kVersionInterrupteurBloc) {
    block.Ouvre();
    CCadre::Lit(stream, cadre2);
    style2.Lit(stream, 0, &mark);
    style2.police().SetEtatDoubleTaille(nEtatTailleLibelle());
    nMot1 = ox::nLitMotSigne(stream);
    if (version < ox::kVersionInterrupteurPlacement) nMot1 = 0;
    nMot2 = ox::nLitMotSigne(stream);
    nTaille = ox::nLitMotSigne(stream);
    nMot3 = ox::nLitMotSigne(stream);
    image.Lit(stream);
  } else {
    nTaille = ox::kTailleInterrupteurAncienne;
  }
  if (version >= ox::kVersionInterrupteurNombre) nNombre = ox::nLitMotSigne(stream);
  if (version >= ox::kVersionInterrupteurCouleur5) nCouleur5 = ox::nLitMot(stream);
  if (version >= ox::kVersionInterrupteurImage) ox::LitTexteComplet(stream, sImage);
  if (version >= ox::kVersionInterrupteurRect) {
    nCouleur6 = ox::nLitMot(stream);
    rect = LitRect(stream);
    nMot4 = ox::nLitMotSigne(stream);
  }
  if (version >= ox::kVersionInterrupteurMot5) nMot5 = ox::nLitMotSigne(stream);
  if (version >= ox::kVersionInterrupteur) nMot6 = ox::nLitMotSigne(stream);
  if (block.nTaille() != 0) block.Ferme();
}
