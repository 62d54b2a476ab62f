#include "controls/container/tab_style.h"

#include <algorithm>

#include "controls/base/control_measure.h"
#include "controls/simple/button/button.h"
#include "draw/elements/button_element.h"
#include "draw/styles/versioned_record.h"

CElementStyleOngletBase::CElementStyleOngletBase(CSourceDPI* source)
    : CElementStyle(source), styleNormal(source), styleSelection(source), cadreVolet(ox::kTabPaneFrameKind) {
  cadreVolet.nCouleurFond = ox::kCouleur3DFace;
  cadreEntete.nCouleurFond = ox::kCouleur3DFace;
  cadre().SetLibelleVisible(false);
}

CElementStyleOngletBase::~CElementStyleOngletBase() = default;

void CElementStyleOngletBase::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyle::PourChaqueCadre(visit);
  visit(cadreVolet);
  visit(cadreEntete);
}

void CElementStyleOngletBase::PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) {
  visit(styleNormal);
  visit(styleSelection);
}

uint32_t CElementStyleOngletBase::nCouleurBoutonNouveauEffective() {
  return nCouleurBoutonNouveau == ox::kTabColourFromNextLevel ? styleNormal.nGetCouleur() : nCouleurBoutonNouveau;
}

void CElementStyleOngletBase::AppliqueBoutonNouveau(CElementStyleBouton& style, CChampBouton& bouton) {
  const uint32_t nCouleur = nCouleurBoutonNouveauEffective();
  for (int32_t n = 0; n < ox::kEtatsBouton; ++n) style.etat(n).style.SetCouleur(nCouleur);
  if (sImageBoutonNouveau.bVide()) {
    style.SetOption(true);
    return;
  }
  style.SetOption(false);
  for (int32_t n = 0; n < ox::kEtatsBouton; ++n) {
    CCadre& cadre = style.etat(n).cadre;
    // A frame that already shows a picture loads the new name again; another takes the picture frame first.
    if (cadre.nGenre != ox::kFrameImage || !cadre.pclGetImageCadre()) cadre.SetGenre(ox::kFrameImage);
    cadre.SetNombreImages(std::max(nEtatsBoutonNouveau, 1));
    cadre.SetNomImage(sImageBoutonNouveau.psz());
    cadre.SetProprietaire(ox::pclProprietaireCadres(bouton), nullptr);
    // The button may have no window of its own: the picture is loaded here rather than when one is made.
    cadre.bChargeImage();
    cadre.SetEtatImageCourant(0);
  }
  bouton.SetLibelle(sTexteBoutonNouveau.pszOuVide());
}

void CElementStyleOngletBase::Ecrit(CFluxMemoire& flux) {
  CElementStyle::Ecrit(flux);
  flux.EcritEntier(ox::kTabStyleVersion);
  flux.EcritEntier(uint32_t(nMargeHorizontale));
  flux.EcritEntier(uint32_t(nMargeVerticale));
  styleNormal.Ecrit(flux);
  styleSelection.Ecrit(flux);
  CCadre::Ecrit(flux, cadreVolet);
  CCadre::Ecrit(flux, cadreEntete);
  flux.EcritEntier(nCouleurFondSelection);
  ox::EcritTexteCompact(flux, m_sImagesEntete[ox::kTabImageTop]);
  flux.EcritEntier(nOptionEntete1);
  flux.EcritEntier(nOptionEntete2);
  flux.EcritEntier(nOptionEntete3);
  flux.EcritEntier(uint32_t(m_nModeImage));
  const ox::BlocEcrit bloc(flux);
  styleNormal.paramImage.Ecrit(flux);
  styleSelection.paramImage.Ecrit(flux);
  flux.EcritEntier(m_nOptionTexte);
  for (int32_t n = ox::kTabImageBottom; n < ox::kTabHeaderImageCount; ++n)
    ox::EcritTexteCompact(flux, m_sImagesEntete[n]);
  flux.EcritEntier(nCouleurBoutonNouveau);
  ox::EcritTexteCompact(flux, sImageBoutonNouveau);
  flux.EcritEntier(uint32_t(nNombreImagesEntete));
  ox::EcritTexteCompact(flux, sImageBouton1);
  flux.EcritEntier(uint32_t(nEtatsBouton1));
  ox::EcritTexteCompact(flux, sImageFermeture);
  flux.EcritEntier(uint32_t(nEtatsFermeture));
  flux.EcritEntier(uint32_t(bRectangleFocus));
  ox::EcritTexteCompact(flux, sImageBouton2);
  flux.EcritEntier(uint32_t(nEtatsBouton2));
  flux.EcritEntier(uint32_t(nEspacementEntetes));
  flux.EcritEntier(nCouleurFondHeritee);
  flux.EcritEntier(uint32_t(nEtatsBoutonNouveau));
  ox::EcritTexteCompact(flux, sTexteBoutonNouveau);
}

void CElementStyleOngletBase::Lit(CFluxMemoire& flux) {
  CElementStyle::Lit(flux);
  // Every version is read: the fields a version lacks keep their defaults.
  const uint32_t nVersion = ox::nLitMot(flux);
  nMargeHorizontale = ox::nLitMotSigne(flux);
  nMargeVerticale = ox::nLitMotSigne(flux);
  LitStyleTexte(flux, styleNormal);
  LitStyleTexte(flux, styleSelection);
  CCadre::Lit(flux, cadreVolet);
  CCadre::Lit(flux, cadreEntete);
  nCouleurFondSelection = ox::nLitMot(flux);
  if (nVersion >= ox::kTabStyleVersionTopImage) ox::LitTexte(flux, m_sImagesEntete[ox::kTabImageTop]);
  if (nVersion >= ox::kTabStyleVersionOption1) nOptionEntete1 = ox::nLitMot(flux);
  if (nVersion >= ox::kTabStyleVersionOption2) nOptionEntete2 = ox::nLitMot(flux);
  if (nVersion >= ox::kTabStyleVersionOption3) nOptionEntete3 = ox::nLitMot(flux);
  if (nVersion < ox::kTabStyleVersionBlock) {
    for (int32_t n = ox::kTabImageBottom; n < ox::kTabHeaderImageCount; ++n)
      m_sImagesEntete[n] = m_sImagesEntete[ox::kTabImageTop];
    sImageBouton2.Affecte(L"");
    nEtatsBouton2 = ox::kTabButtonImage2StatesBefore;
    return;
  }
  m_nModeImage = ox::nLitMotSigne(flux);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  if (nVersion >= ox::kTabStyleVersionImageParameters) {
    styleNormal.paramImage.Lit(flux);
    styleSelection.paramImage.Lit(flux);
  }
  if (nVersion >= ox::kTabStyleVersionTextOption) m_nOptionTexte = ox::nLitMot(flux);
  for (int32_t n = ox::kTabImageBottom; n < ox::kTabHeaderImageCount; ++n) {
    if (nVersion >= ox::kTabStyleVersionSideImages)
      ox::LitTexte(flux, m_sImagesEntete[n]);
    else
      m_sImagesEntete[n] = m_sImagesEntete[ox::kTabImageTop];
  }
  if (nVersion >= ox::kTabStyleVersionNewPaneButton) {
    nCouleurBoutonNouveau = ox::nLitMot(flux);
    ox::LitTexte(flux, sImageBoutonNouveau);
  }
  if (nVersion >= ox::kTabStyleVersionFrameCount) nNombreImagesEntete = ox::nLitMotSigne(flux);
  if (nVersion >= ox::kTabStyleVersionButtonImage1) {
    ox::LitTexte(flux, sImageBouton1);
    nEtatsBouton1 = ox::nLitMotSigne(flux);
    ox::LitTexte(flux, sImageFermeture);
    nEtatsFermeture = ox::nLitMotSigne(flux);
  }
  if (nVersion >= ox::kTabStyleVersionFocusOption) bRectangleFocus = ox::nLitMotSigne(flux);
  if (nVersion >= ox::kTabStyleVersionButtonImage2) {
    ox::LitTexte(flux, sImageBouton2);
    nEtatsBouton2 = ox::nLitMotSigne(flux);
  } else {
    sImageBouton2.Affecte(L"");
    nEtatsBouton2 = ox::kTabButtonImage2StatesBefore;
  }
  if (nVersion >= ox::kTabStyleVersionHeaderSpacing) nEspacementEntetes = ox::nLitMotSigne(flux);
  if (nVersion >= ox::kTabStyleVersionInheritedColour) nCouleurFondHeritee = ox::nLitMot(flux);
  if (nVersion >= ox::kTabStyleVersionNewPaneText) {
    nEtatsBoutonNouveau = ox::nLitMotSigne(flux);
    ox::LitTexte(flux, sTexteBoutonNouveau);
  }
  bloc.Ferme();
}
