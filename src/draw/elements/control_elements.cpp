#include "draw/elements/control_elements.h"

#include "core/colours/colour.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"
#include "draw/text/record_text.h"

namespace {
constexpr int32_t kGenreBouton = 14;
constexpr int32_t kGenreSpinAncien = 3;
constexpr int32_t kGenreOnglet1 = 3;
constexpr int32_t kGenreOnglet2 = 6;
constexpr int32_t kGenreOnglet3 = 2;
constexpr int32_t kGenreCadreSpin = 1;
}  // namespace

// ---- Slider

CElementStyleCurseur::CElementStyleCurseur(CSourceDPI* source) : CElementStyle(source) {
  cadre().SetLibelleVisible(false);
}

void CElementStyleCurseur::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyle::PourChaqueCadre(visit);
  visit(cadre1);
  visit(cadre2);
}

void CElementStyleCurseur::Ecrit(CFluxMemoire& stream) {
  CElementStyle::Ecrit(stream);
  image1.Ecrit(stream);
  image2.Ecrit(stream);
  stream.EcritEntier(ox::kSousVersionCurseur);
  stream.EcritEntier(nCouleur);
  CCadre::Ecrit(stream, cadre1);
  CCadre::Ecrit(stream, cadre2);
}

void CElementStyleCurseur::Lit(CFluxMemoire& stream) {
  CElementStyle::Lit(stream);
  image1.Lit(stream);
  image2.Lit(stream);
  const uint32_t subVersion = ox::nLitMot(stream);
  nCouleur = ox::nLitMot(stream);
  if (subVersion == ox::kSousVersionCurseur) {
    CCadre::Lit(stream, cadre1);
    CCadre::Lit(stream, cadre2);
  }
  imageCurseur.Copie(image2);
}

void CElementStyleCurseurRotatif::Ecrit(CFluxMemoire& stream) {
  CElementStyleCurseur::Ecrit(stream);
  stream.EcritEntier(0);
  stream.EcritEntier(uint32_t(nMot1));
  stream.EcritEntier(uint32_t(nMot2));
  stream.EcritEntier(uint32_t(nMot3));
}

void CElementStyleCurseurRotatif::Lit(CFluxMemoire& stream) {
  CElementStyleCurseur::Lit(stream);
  ox::nLitMot(stream);
  nMot1 = ox::nLitMotSigne(stream);
  nMot2 = ox::nLitMotSigne(stream);
  nMot3 = ox::nLitMotSigne(stream);
}

// ---- Spin frame

CElementStyleAscenseurCadre::CElementStyleAscenseurCadre(CSourceDPI* source)
    : CElementStyleEtats(source), cadreSpin(kGenreBouton) {
  cadreSpin.nCouleurFond = ox::kCouleur3DFace;
}

void CElementStyleAscenseurCadre::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyleEtats::PourChaqueCadre(visit);
  visit(cadreSpin);
}

// ---- Toolbox

CElementStyleOnglet::CElementStyleOnglet(CSourceDPI* source)
    : CElementStyle(source),
      style1(source),
      style2(source),
      cadre1(kGenreOnglet1),
      cadre2(kGenreOnglet2),
      cadre3(kGenreOnglet3) {
  cadre().SetLibelleVisible(false);
  // The captions sit at the left of their headers, centred in height.
  style1.SetAlignement(ox::kMilieu, ox::kGauche);
  style2.SetAlignement(ox::kMilieu, ox::kGauche);
  cadre1.nCouleurFond = cadre3.nCouleurFond = ox::kCouleur3DFace;
  cadre2.nCouleurFond = ox::kCouleur3DFace;
  cadre2.SetCouleur(ox::kCouleur3DFace);
}

void CElementStyleOnglet::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyle::PourChaqueCadre(visit);
  visit(cadre1);
  visit(cadre2);
  visit(cadre3);
}

void CElementStyleOnglet::PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) {
  visit(style1);
  visit(style2);
}

void CElementStyleOnglet::Ecrit(CFluxMemoire& stream) {
  CElementStyle::Ecrit(stream);
  stream.EcritEntier(ox::kVersionOnglet);
  ox::BlocEcrit block(stream);
  stream.EcritEntier(uint32_t(nMot1));
  stream.EcritEntier(uint32_t(nMot2));
  style1.Ecrit(stream);
  style2.Ecrit(stream);
  CCadre::Ecrit(stream, cadre1);
  CCadre::Ecrit(stream, cadre2);
  CCadre::Ecrit(stream, cadre3);
  stream.EcritEntier(uint32_t(nMot3));
  stream.EcritEntier(uint32_t(nMot4));
}

void CElementStyleOnglet::Lit(CFluxMemoire& stream) {
  CElementStyle::Lit(stream);
  const uint32_t version = ox::nLitMot(stream);
  ox::BlocLu block(stream);
  block.Ouvre();
  nMot1 = ox::nLitMotSigne(stream);
  nMot2 = ox::nLitMotSigne(stream);
  for (CStyleTexte* style : {&style1, &style2}) {
    int32_t mark = -1;
    style->Lit(stream, ox::kModeSansConversion, &mark);
    style->police().SetEtatDoubleTaille(nEtatTailleLibelle());
  }
  CCadre::Lit(stream, cadre1);
  CCadre::Lit(stream, cadre2);
  CCadre::Lit(stream, cadre3);
  nMot3 = ox::nLitMotSigne(stream);
  if (version >= ox::kVersionOnglet) nMot4 = ox::nLitMotSigne(stream);
  if (block.nTaille() != 0) block.Ferme();
}

// ---- Spin button

CElementStyleSpin::CElementStyleSpin(CSourceDPI* source) : CElementStyle(source), cadreSpin(kGenreCadreSpin) {
  cadre().SetLibelleVisible(false);
}

void CElementStyleSpin::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyle::PourChaqueCadre(visit);
  visit(cadreSpin);
}

void CElementStyleSpin::SetCouleur2(uint32_t colour) {
  nCouleur2 = colour;
  nCouleur3 = nCouleurNuance(nCouleurNuance(colour));
}

void CElementStyleSpin::Ecrit(CFluxMemoire& stream) {
  CElementStyle::Ecrit(stream);
  const bool text = !sTexte.bVide();
  stream.EcritEntier(text ? ox::kMarqueSpinTexte : ox::kMarqueSpinSansTexte);
  stream.EcritEntier(nCouleur1);
  stream.EcritEntier(nCouleur2);
  stream.EcritEntier(nCouleur3);
  stream.EcritEntier(nCouleur4);
  if (!text) return;
  ox::BlocEcrit block(stream);
  stream.EcritChaineUTF8(sTexte.psz(), false);
}

void CElementStyleSpin::Lit(CFluxMemoire& stream) {
  CElementStyle::Lit(stream);
  const uint32_t word = ox::nLitMot(stream);
  // Records written before the tag start with colour 1.
  nCouleur1 = (word == ox::kMarqueSpinTexte || word == ox::kMarqueSpinSansTexte) ? ox::nLitMot(stream) : word;
  nCouleur2 = ox::nLitMot(stream);
  nCouleur3 = ox::nLitMot(stream);
  nCouleur4 = ox::nLitMot(stream);
  if (bAncienneDescription) cadre().SetGenre(kGenreSpinAncien);
  if (word != ox::kMarqueSpinTexte) {
    sTexte.Vide();
    return;
  }
  ox::BlocLu block(stream);
  block.Ouvre();
  ox::LitTexteComplet(stream, sTexte);
  if (block.nTaille() != 0) block.Ferme();
}

// ---- Container

void CElementStyleConteneurBase::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyle::PourChaqueCadre(visit);
  etats.PourChaqueCadre(visit);
}

void CElementStyleConteneurBase::Ecrit(CFluxMemoire& stream) {
  CElementStyle::Ecrit(stream);
  stream.EcritEntier(ox::kVersionConteneurBase);
  ox::BlocEcrit block(stream);
  etats.Ecrit(stream);
  stream.EcritEntier(nCouleur);
}

void CElementStyleConteneurBase::Lit(CFluxMemoire& stream) {
  CElementStyle::Lit(stream);
  if (nVersionLue() < ox::kVersionElementConteneurBase) return;
  const uint32_t version = ox::nLitMot(stream);
  ox::BlocLu block(stream);
  block.Ouvre();
  if (version >= ox::kVersionConteneurBaseEtats) etats.Lit(stream);
  if (version >= ox::kVersionConteneurBase) nCouleur = ox::nLitMot(stream);
  if (block.nTaille() != 0) block.Ferme();
}
