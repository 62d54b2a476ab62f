/*
 * Describes a progress bar as a bar and as a dial, and moves that description to and from a
 * versioned record. Ecrit writes the current version, with the dial as a nested part from
 * EcritCadran; Lit and LitCadran read the same fields in the same order and skip those newer than
 * the record. A change of field order must therefore be made on both sides. Dial pictures are
 * recorded by name and loaded on demand through the owning control, so SetProprietaireJauge has to
 * come before their first use.
 */
#include "draw/elements/progress_bar_element.h"

#include <ox220obj/painter_image.h>

#include "controls/simple/progress_bar/progress_bar.h"
#include "core/colours/colour.h"
#include "core/files/file_system.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// Callers get a bare pointer with no count, so the end mark must stay last.
constexpr int32_t kEvenementsAnimation[] = {21, ox::kFinEvenements};
// The picture option of the face and front images, and the face's option word.
constexpr uint32_t kOptionImageCadran = 0x200006;
constexpr uint32_t kOptionFace = 1;
// The dial's fill: green to red, in its second kind.
constexpr int32_t kGenreFondCadran = 2;
// The bar's fill turns vertically.
constexpr int32_t kAngleFond = 90;
constexpr int32_t kGenreCadreBarre = 1;
constexpr int32_t kGenreCadreCadran = 2;
}  // namespace

// ---- Picture references

CRefImage::~CRefImage() { Libere(); }

// The pointer is cleared before the release, so a second call, or the destructor after it, does
// not release twice. The name stays, and hGetImage may load it again.
void CRefImage::Libere() {
  if (m_pclImage) std::exchange(m_pclImage, nullptr)->nLibere();
  m_bCharge = false;
}

// Loads nothing itself: a new name drops the old picture and the next hGetImage fetches the new
// one. When the names match, the loaded picture and the first spelling are kept.
void CRefImage::SetNom(const wchar_t* pszNom) {
  // The same file written in another letter case, or with trailing blanks, is the same picture.
  if (m_sNom.bEgal(pszNom) || (pszNom && !m_sNom.bVide() && bMemeChemin(m_sNom.psz(), pszNom))) return;
  m_sNom.Affecte(pszNom);
  Libere();
}

IImagePeintre* CRefImage::hGetImage() {
  // Without an owner no attempt is recorded, so a name set early still loads once SetProprietaire
  // has been called.
  if (m_bCharge || m_sNom.bVide() || !m_pclProprietaire) return m_pclImage;
  // Set before the load, so a picture that fails is not tried again on every call; a new name or
  // Libere allows another try.
  m_bCharge = true;
  SIZE taille{};
  m_pclProprietaire->ChargeImageAvecTaille(m_sNom.psz(), 0, 0, m_pclImage, taille);
  return m_pclImage;
}

// Neither the picture nor the owner is taken over: this reference loads the name through its own
// control.
void CRefImage::Copie(const CRefImage& autre) {
  SetNom(autre.m_sNom.psz());
  nOption = autre.nOption;
  parametres.Copie(autre.parametres);
}

// ---- The element

CElementStyleJauge::CElementStyleJauge(CSourceDPI* source)
    : CElementStyle(source),
      cadreBarre(kGenreCadreBarre),
      pclParamFond(new CParamImagePartage),
      pclParamBarre(new CParamImagePartage),
      styleTexte(source),
      styleCadran(source),
      cadreCadran(kGenreCadreCadran) {
  fond.SetCouleur1(ox::kCouleurFondSelection);
  fond.SetCouleur2(ox::kBlanc);
  fond.nAngle = kAngleFond;
  fondCadran.SetCouleur1(RGB(0, 255, 0));  // green to red
  fondCadran.SetCouleur2(RGB(255, 0, 0));
  fondCadran.nAngle = kGenreFondCadran;
  cadreCadran.nCouleurLigne = ox::kNoir;
  imageFace.nOption = kOptionImageCadran;
  imageDevant.nOption = kOptionImageCadran;
}

CElementStyleJauge::~CElementStyleJauge() {
  // Gives back the one reference held on each parameter object, which other holders may still be
  // using.
  pclParamFond->nLibere();
  pclParamBarre->nLibere();
}

// A null owner stops further loading, but pictures already loaded stay available.
void CElementStyleJauge::SetProprietaireJauge(CChampJauge* pclProprietaire) {
  pclProprietaireCadran = pclProprietaire;
  for (CRefImage* pclImage : {&imageMoyeu, &imageFace, &imageDevant, &imageAiguille})
    pclImage->SetProprietaire(pclProprietaire);
  // Replaces the option set by the constructor, for the face only. A later Copie overwrites it
  // again with the source's option.
  imageFace.nOption = kOptionFace;
}

const int32_t* CElementStyleJauge::pnGetEvenementsAnimation() const { return kEvenementsAnimation; }

// A frame added to the element must be visited here as well, or operations applied to every frame
// will miss it.
void CElementStyleJauge::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  visit(cadre());
  visit(cadreBarre);
  visit(cadreCadran);
}

void CElementStyleJauge::PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) {
  visit(styleTexte);
  visit(styleCadran);
}

// The owner is not copied, so the element stays attached to its own control.
void CElementStyleJauge::Copie(const CElementStyleJauge& autre) {
  if (&autre == this) return;
  // cadre() has no const form that could be used here; the source is only read.
  cadre().Copie(const_cast<CElementStyleJauge&>(autre).cadre());
  SetOption(autre.bOption());
  nCouleurPositive = autre.nCouleurPositive;
  nCouleurNegative = autre.nCouleurNegative;
  nCouleurCentre = autre.nCouleurCentre;
  nNumeroStyle = autre.nNumeroStyle;
  cadreBarre.Copie(autre.cadreBarre);
  // Copies the contents, not the pointer, so each element keeps its own object and its own
  // reference.
  pclParamFond->Copie(*autre.pclParamFond);
  pclParamBarre->Copie(*autre.pclParamBarre);
  styleTexte.Copie(autre.styleTexte);
  bSurimpression = autre.bSurimpression;
  bTexteDeuxCouleurs = autre.bTexteDeuxCouleurs;
  bAvecFond = autre.bAvecFond;
  fond.Copie(autre.fond);
  bDegrade = autre.bDegrade;
  nCouleurFinDegrade = autre.nCouleurFinDegrade;
  dAngleDebut = autre.dAngleDebut;
  dAngleFin = autre.dAngleFin;
  nFormeAiguille = autre.nFormeAiguille;
  bReliefAiguille = autre.bReliefAiguille;
  nOptionsCadran = autre.nOptionsCadran;
  styleCadran.Copie(autre.styleCadran);
  nCouleurGraduation = autre.nCouleurGraduation;
  nCouleurGraduationMineure = autre.nCouleurGraduationMineure;
  nCouleurAiguille = autre.nCouleurAiguille;
  nCouleurMoyeu = autre.nCouleurMoyeu;
  nLargeurAiguille = autre.nLargeurAiguille;
  fondCadran.Copie(autre.fondCadran);
  dLongueurAiguille = autre.dLongueurAiguille;
  dQueueAiguille = autre.dQueueAiguille;
  dRayonBande = autre.dRayonBande;
  nTailleMoyeu = autre.nTailleMoyeu;
  // Copies the effective ratio: an unset source, holding -123, gives 0.1 here.
  dRatioMoyeu = autre.dGetRatioMoyeu();
  imageMoyeu.Copie(autre.imageMoyeu);
  imageFace.Copie(autre.imageFace);
  imageDevant.Copie(autre.imageDevant);
  imageAiguille.Copie(autre.imageAiguille);
  cadreCadran.Copie(autre.cadreCadran);
  nCentreX = autre.nCentreX;
  nCentreY = autre.nCentreY;
  dRatioLargeurBande = autre.dRatioLargeurBande;
}

// ---- Record

bool CElementStyleJauge::bCadranParDefaut() {
  // With no owner the view is unknown, so the dial is written in full. Changed angles, colours or
  // pictures do not count: in bar view with the stock font they are not recorded.
  return pclProprietaireCadran && !pclProprietaireCadran->bVueCirculaire() && styleCadran.police().bStock();
}

void CElementStyleJauge::Ecrit(CFluxMemoire& flux) {
  CElementStyle::Ecrit(flux);
  flux.EcritEntier(ox::kVersionStyleJauge);
  flux.EcritEntier(uint32_t(nNumeroStyle));
  CCadre::Ecrit(flux, cadreBarre);
  pclParamFond->Ecrit(flux);
  pclParamBarre->Ecrit(flux);
  // Only the font goes here; the alignments follow inside the block.
  styleTexte.police().Ecrit(flux);
  {
    // The braces end the block before the three colours, which Lit reads after closing it.
    ox::BlocEcrit bloc(flux);
    flux.EcritEntier(uint32_t(bSurimpression));
    flux.EcritEntier(uint32_t(bTexteDeuxCouleurs));
    flux.EcritEntier(uint32_t(bAvecFond));
    // An optional part follows its flag word and is absent when the flag is zero; the reader
    // relies on the same test.
    if (bAvecFond) fond.Ecrit(flux);
    flux.EcritEntier(uint32_t(bDegrade));
    flux.EcritEntier(nCouleurFinDegrade);
    flux.EcritEntier(uint32_t(styleTexte.nGetAlignementH()));
    flux.EcritEntier(uint32_t(styleTexte.nGetAlignementV()));
    EcritCadran(flux);
    flux.EcritEntier(uint32_t(bNeufZonesBarre));
    if (bNeufZonesBarre) neufZonesBarre.Ecrit(flux);
    flux.EcritEntier(uint32_t(bNeufZonesFond));
    if (bNeufZonesFond) neufZonesFond.Ecrit(flux);
  }
  flux.EcritEntier(nCouleurPositive);
  flux.EcritEntier(nCouleurNegative);
  flux.EcritEntier(nCouleurCentre);
}

// Starts with a presence word, 0 or 1. After a 0 nothing follows, and LitCadran leaves the dial as
// it is.
void CElementStyleJauge::EcritCadran(CFluxMemoire& flux) {
  if (bCadranParDefaut()) {
    flux.EcritEntier(0);
    return;
  }
  flux.EcritEntier(1);
  ox::BlocEcrit bloc(flux);
  ox::EcritReel(flux, dAngleDebut);
  ox::EcritReel(flux, dAngleFin);
  flux.EcritEntier(uint32_t(nFormeAiguille));
  flux.EcritEntier(uint32_t(bReliefAiguille));
  flux.EcritEntier(nOptionsCadran);
  styleCadran.Ecrit(flux);
  for (const uint32_t nMot :
       {nCouleurGraduation, nCouleurGraduationMineure, nCouleurAiguille, nCouleurMoyeu, uint32_t(nLargeurAiguille)})
    flux.EcritEntier(nMot);
  fondCadran.Ecrit(flux);
  ox::EcritReel(flux, dLongueurAiguille);
  ox::EcritReel(flux, dQueueAiguille);
  ox::EcritReel(flux, dRayonBande);
  flux.EcritEntier(uint32_t(nTailleMoyeu));
  // Only the names are recorded, not the option words or display parameters.
  for (const CRefImage* pclImage : {&imageMoyeu, &imageFace, &imageDevant, &imageAiguille})
    flux.EcritChaineUTF8(pclImage->sGetNom().psz(), true);
  CCadre::Ecrit(flux, cadreCadran);
  flux.EcritEntier(uint32_t(nCentreX));
  flux.EcritEntier(uint32_t(nCentreY));
  // Writes the effective ratio, so the "not set" value never reaches the record.
  ox::EcritReel(flux, dGetRatioMoyeu());
  ox::EcritReel(flux, dRatioLargeurBande);
}

void CElementStyleJauge::Lit(CFluxMemoire& flux) {
  CElementStyle::Lit(flux);
  const uint32_t nMot = ox::nLitMot(flux);
  uint32_t nVersion = nMot;
  // The limit is 16. A first word of 5 is style number 5 in the old layout, treated as version 15;
  // a first word of 16 or more is a version, and the style number follows. Old style numbers must
  // therefore be below 16 to be recognised.
  if (nMot < ox::kVersionStyleJaugeBloc - 1) {
    // The old layout begins with the style number.
    nVersion = ox::kVersionStyleJaugeAncienne;
    nNumeroStyle = int32_t(nMot);
  } else {
    nNumeroStyle = ox::nLitMotSigne(flux);
  }
  CCadre::Lit(flux, cadreBarre);
  pclParamFond->Lit(flux);
  pclParamBarre->Lit(flux);
  styleTexte.police().Lit(flux, ox::kModeSansConversion);
  styleTexte.police().SetEtatDoubleTaille(nEtatTailleLibelle());
  // Declared here but opened only from version 17 on, since older records have no block.
  ox::BlocLu bloc(flux);
  if (nVersion >= ox::kVersionStyleJaugeBloc) {
    bloc.Ouvre();
    bSurimpression = ox::nLitMotSigne(flux);
    bTexteDeuxCouleurs = ox::nLitMotSigne(flux);
    bAvecFond = ox::nLitMotSigne(flux);
    if (bAvecFond) fond.Lit(flux);
    bDegrade = ox::nLitMotSigne(flux);
    nCouleurFinDegrade = ox::nLitMot(flux);
  }
  if (nVersion >= ox::kVersionStyleJaugeTexte) {
    // Read in two statements because C++ does not fix the order in which arguments are evaluated.
    // The record has the horizontal value first, while SetAlignement takes the vertical one first.
    const uint32_t nHorizontal = ox::nLitMot(flux);
    const uint32_t nVertical = ox::nLitMot(flux);
    styleTexte.SetAlignement(nVertical, nHorizontal);
  }
  // Parts newer than the record keep their present values, not the defaults: a version 18 record
  // reads the alignments, then leaves the dial and both nine-zone images untouched.
  if (nVersion >= ox::kVersionStyleJaugeCadran) LitCadran(flux, nVersion);
  if (nVersion >= ox::kVersionStyleJaugeNeufBarre) {
    bNeufZonesBarre = ox::nLitMotSigne(flux);
    if (bNeufZonesBarre) neufZonesBarre.Lit(flux);
  }
  if (nVersion >= ox::kVersionStyleJaugeNeufFond) {
    bNeufZonesFond = ox::nLitMotSigne(flux);
    if (bNeufZonesFond) neufZonesFond.Lit(flux);
  }
  // A size of zero means that no block was opened, so there is none to close.
  if (bloc.nTaille() != 0) bloc.Ferme();
  nCouleurPositive = ox::nLitMot(flux);
  nCouleurNegative = ox::nLitMot(flux);
  nCouleurCentre = ox::nLitMot(flux);
}

void CElementStyleJauge::LitCadran(CFluxMemoire& flux, uint32_t nVersion) {
  if (ox::nLitMot(flux) == 0) return;
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  dAngleDebut = ox::dLitReel(flux);
  dAngleFin = ox::dLitReel(flux);
  nFormeAiguille = ox::nLitMotSigne(flux);
  bReliefAiguille = ox::nLitMotSigne(flux);
  nOptionsCadran = ox::nLitMot(flux);
  LitStyleTexte(flux, styleCadran);
  nCouleurGraduation = ox::nLitMot(flux);
  nCouleurGraduationMineure = ox::nLitMot(flux);
  nCouleurAiguille = ox::nLitMot(flux);
  nCouleurMoyeu = ox::nLitMot(flux);
  nLargeurAiguille = ox::nLitMotSigne(flux);
  fondCadran.Lit(flux);
  dLongueurAiguille = ox::dLitReel(flux);
  dQueueAiguille = ox::dLitReel(flux);
  dRayonBande = ox::dLitReel(flux);
  nTailleMoyeu = ox::nLitMotSigne(flux);
  // Same order as EcritCadran. SetNom keeps a picture already loaded when its name has not
  // changed.
  for (CRefImage* pclImage : {&imageMoyeu, &imageFace, &imageDevant, &imageAiguille}) {
    CChaine sNom;
    ox::LitTexte(flux, sNom);
    pclImage->SetNom(sNom.psz());
  }
  CCadre::Lit(flux, cadreCadran);
  nCentreX = ox::nLitMotSigne(flux);
  nCentreY = ox::nLitMotSigne(flux);
  // A version 19 record has no ratio; the "not set" value makes dGetRatioMoyeu answer 0.1.
  dRatioMoyeu = nVersion >= ox::kVersionStyleJaugeMoyeu ? ox::dLitReel(flux) : ox::kRatioMoyeuNonDefini;
  if (nVersion >= ox::kVersionStyleJaugeBande) dRatioLargeurBande = ox::dLitReel(flux);
  if (bloc.nTaille() != 0) bloc.Ferme();
}
