#include "draw/elements/edit_element.h"

#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
constexpr uint32_t kOptionsImageSaisie = 2;
}  // namespace

CCadreAvecImage::CCadreAvecImage() : CCadre(ox::kFrameBackground) {
  SetCouleur(ox::kCouleur3DFace);
  parametres.SetOptions(kOptionsImageSaisie);
}

void CCadreAvecImage::EcritAvecImage(CFluxMemoire& stream) const {
  CCadre::Ecrit(stream, *this);
  stream.EcritEntier(ox::kMotCadreAvecImage);
  ox::BlocEcrit block(stream);
  ox::EcritTexteCompact(stream, sImage);
}

void CCadreAvecImage::LitAvecImage(CFluxMemoire& stream) {
  CCadre::Lit(stream, *this);
  ox::nLitMot(stream);
  ox::BlocLu block(stream);
  block.Ouvre();
  ox::LitTexte(stream, sImage);
  bCharge = 0;
  if (block.nTaille() != 0) block.Ferme();
}

CElementStyleSaisie::CElementStyleSaisie(CSourceDPI* source)
    : CElementStyle(source), police(source), cadreChamp(ox::kFrameSunken3D), etats(source) {
  police.SetCouleur(ox::kCouleurTexteBouton);
  cadre().SetGenre(ox::kFrameBackground);
  cadre().nModeLibelle = ox::kCaptionBeside;
  cadre().styleLibelle.SetAlignement(ox::kMilieu, ox::kGauche);
}

CElementStyleSaisie::~CElementStyleSaisie() { delete m_styleSecond; }

CStyleTexte* CElementStyleSaisie::pclGetStyleSecondaire() {
  if (!m_styleSecond) {
    m_styleSecond = new CStyleTexte(pclSource());
    m_styleSecond->SetCouleurFond(nCouleurTexte);
    m_styleSecond->police() = police;
    m_styleSecond->police().SetItalique(1);
    m_styleSecond->police().SetCouleur(ox::kCouleurStyleSecondaire);
    m_styleSecond->SetMultiligne(false);
    m_styleSecond->SetAlignement(ox::kMilieu, ox::kGauche);
  }
  return m_styleSecond;
}

void CElementStyleSaisie::SetStyleSecondaire(bool on) {
  m_styleSecondaire = on ? 1 : 0;
  if (on) pclGetStyleSecondaire();
}

void CElementStyleSaisie::SetNomImage(const wchar_t* name) {
  if (cadreImage.sImage.bEgal(name ? name : L"")) return;
  cadreImage.sImage.Affecte(name);
  cadreImage.bCharge = 0;
}

void CElementStyleSaisie::SetChampProprietaire(ox::FrameOwner* proprietaire) {
  CElementStyle::SetChampProprietaire(proprietaire);
  etats.SetChampProprietaire(proprietaire);
}

void CElementStyleSaisie::SetRect(const RECT& rect) {
  // The margins are 96-DPI lengths that the outer frame lays out at the control's DPI, as it does any others: the
  // field frame's border at 96 dpi and a pixel. Its scaled border never needs more than they give.
  const int32_t margin = cadreChamp.nLargeurBordure() + 1;
  cadre().margesInterieures = RECT{margin, margin, margin, margin};
  cadre().SetRectExterieur(rect);
  RECT inner;
  cadre().GetRectInterieur(rect, &inner);
  cadreChamp.SetRect(inner);
}

uint32_t CElementStyleSaisie::nTailleMemoire(uint32_t flags) const {
  const uint32_t base = CElementStyle::nTailleMemoire(flags);
  return (flags & 1) ? base : base + ox::kTailleSaisie;
}

void CElementStyleSaisie::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyle::PourChaqueCadre(visit);
  visit(cadreChamp);
  etats.PourChaqueCadre(visit);
  visit(cadreImage);
}

void CElementStyleSaisie::PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) {
  if (m_styleSecond) visit(*m_styleSecond);
}

void CElementStyleSaisie::PourChaquePolice(const std::function<void(CPolice&)>& visit) { visit(police); }

void CElementStyleSaisie::Ecrit(CFluxMemoire& stream) {
  CElementStyle::Ecrit(stream);
  stream.EcritEntier(uint32_t(ox::kVersionSaisie));
  police.Ecrit(stream);
  CCadre::Ecrit(stream, cadreChamp);
  stream.EcritEntier(nCouleurTexte);
  etats.Ecrit(stream);
  ox::BlocEcrit block(stream);
  ox::EcritSigne(stream, m_styleSecondaire);
  if (m_styleSecondaire) pclGetStyleSecondaire()->Ecrit(stream);
  ox::EcritSigne(stream, nMotChamp);
  cadreImage.EcritAvecImage(stream);
}

void CElementStyleSaisie::Lit(CFluxMemoire& stream) {
  CElementStyle::Lit(stream);
  int32_t version = ox::nLitMotSigne(stream);
  if (version < ox::kVersionSaisieEtats || version > ox::kVersionSaisie) {
    stream.Positionne(-int32_t(ox::kRecordWordSize), ox::kSeekFromCurrent);
    version = ox::kVersionSaisieSansMot;
  }
  police.Lit(stream, 0);
  police.SetEtatDoubleTaille(nEtatTailleLibelle());
  CCadre::Lit(stream, cadreChamp);
  nCouleurTexte = ox::nLitMot(stream);
  if (version >= ox::kVersionSaisieEtats) etats.Lit(stream);
  ox::BlocLu block(stream);
  if (version >= ox::kVersionSaisieBloc) {
    block.Ouvre();
    m_styleSecondaire = ox::nLitMotSigne(stream);
    if (m_styleSecondaire) {
      CStyleTexte* second = pclGetStyleSecondaire();
      second->Lit(stream, 0, nullptr);
      second->police().SetEtatDoubleTaille(nEtatTailleLibelle());
    }
  }
  if (version >= ox::kVersionSaisieMot) nMotChamp = ox::nLitMotSigne(stream);
  if (version >= ox::kVersionSaisieImage) cadreImage.LitAvecImage(stream);
  cadreImage.SetGenre(ox::kFrameBackground);
  if (block.nTaille() != 0) block.Ferme();
}

namespace {
void PrepareListe(CElementStyleListe& list) {
  list.cadre().CalculeDisposition();
  list.cadre().SetGenre(ox::kFrameLine);
  list.cadre().SetCouleur(0);
}
}  // namespace

CElementStyleCombo::CElementStyleCombo(CSourceDPI* source)
    : CElementStyleSaisie(source), cadreBouton(ox::kFrameRaisedLightInner), m_saisie(new CElementStyleSaisie(source)) {
  m_saisie->cadre().SetGenre(ox::kFrameBackground);
  m_saisie->cadreChamp.SetGenre(ox::kFrameBackground);
  m_saisie->cadre().styleLibelle.SetRect(RECT{});
  m_saisie->cadre().CalculeDisposition();
  m_liste = new CElementStyleListe(source);
  PrepareListe(*m_liste);
  cadreBouton.nCouleurFond = ox::kCouleur3DFace;
  cadreChamp.SetGenre(ox::kFrameSunken3D);
  cadreChamp.SetCouleur(ox::kCouleur3DFace);
  cadre().styleLibelle.SetAlignement(ox::kMilieu, ox::kGauche);
  cadre().CalculeDisposition();
  cadre().styleLibelle.SetRect(RECT{});
}

CElementStyleCombo::~CElementStyleCombo() {
  m_saisie->nLibereReference();
  m_liste->nLibereReference();
}

void CElementStyleCombo::SetListeImages(bool images) {
  m_liste->nLibereReference();
  m_liste = images ? new CElementStyleVueImages(pclSource()) : new CElementStyleListe(pclSource());
  PrepareListe(*m_liste);
  m_liste->cadreLigne.SetGenre(ox::kFrameBackground);
}

void CElementStyleCombo::SetOption(bool on) {
  CElementStyleSaisie::SetOption(on);
  m_liste->SetOption(on);
  m_saisie->SetOption(on);
}

void CElementStyleCombo::SetChampProprietaire(ox::FrameOwner* proprietaire) {
  CElementStyleSaisie::SetChampProprietaire(proprietaire);
  m_saisie->SetChampProprietaire(proprietaire);
  m_liste->SetChampProprietaire(proprietaire);
}

void CElementStyleCombo::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyleSaisie::PourChaqueCadre(visit);
  m_saisie->PourChaqueCadre(visit);
  m_liste->PourChaqueCadre(visit);
  visit(cadreBouton);
}

void CElementStyleCombo::PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) {
  m_saisie->PourChaqueStyleTexte(visit);
  m_liste->PourChaqueStyleTexte(visit);
}

void CElementStyleCombo::PourChaquePolice(const std::function<void(CPolice&)>& visit) {
  m_saisie->PourChaquePolice(visit);
  m_liste->PourChaquePolice(visit);
}

void CElementStyleCombo::Ecrit(CFluxMemoire& stream) {
  CElementStyleSaisie::Ecrit(stream);
  stream.EcritEntier(ox::kVersionCombo);
  m_saisie->Ecrit(stream);
  m_liste->CElementStyleListe::Ecrit(stream);
  ox::EcritSigne(stream, nReglage);
  CCadre::Ecrit(stream, cadreBouton);
  stream.EcritEntier(nCouleurFleche);
}

void CElementStyleCombo::Lit(CFluxMemoire& stream) {
  CElementStyleSaisie::Lit(stream);
  // An edit element's record that ends the stream is one of the older combos too.
  if (stream.nReste() == 0) return;
  if (ox::nLitMot(stream) != ox::kVersionCombo) {
    stream.Positionne(-int32_t(ox::kRecordWordSize), ox::kSeekFromCurrent);
    return;
  }
  m_saisie->Lit(stream);
  m_liste->CElementStyleListe::Lit(stream);
  nReglage = ox::nLitMotSigne(stream);
  CCadre::Lit(stream, cadreBouton);
  nCouleurFleche = ox::nLitMot(stream);
}
