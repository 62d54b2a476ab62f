#include "draw/elements/list_element.h"

#include <algorithm>
#include <utility>

#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"
#include "draw/fonts/dpi_source.h"
#include "draw/highlight/search_highlight.h"
#include "draw/styles/versioned_record.h"

namespace {
constexpr int32_t kMotsTuiles = 6;
}  // namespace

CAttributsLigne::CAttributsLigne(CSourceDPI* source) : styleNormal(source), styleSecond(source) {
  styleNormal.SetCouleurFond(ox::kCouleurFondFenetre);
  styleSecond.SetCouleurFond(ox::kCouleurFondSelection);
  styleSecond.SetCouleur(ox::kCouleurTexteSelection);
}

CAttributsLigne::~CAttributsLigne() {
  if (IDetailLigne* pclFenetre = std::exchange(pclDetail, nullptr)) pclFenetre->Libere();
  SetSurlignage(nullptr);
  m_entiers.reset();
  if (m_objetPartage) m_objetPartage->Release();
}

void CAttributsLigne::Copie(const CAttributsLigne& source) {
  nHauteur = source.nHauteur;
  nHauteurInitiale = source.nHauteurInitiale;
  nMotLigne = source.nMotLigne;
  styleNormal.Copie(source.styleNormal);
  styleSecond.Copie(source.styleSecond);
  nValeur = source.nValeur;
  // The row's own extent goes with the row.
  nTailleRepetition = source.nTailleRepetition;
}

void CAttributsLigne::AjouteNiveauReplie(int32_t n) {
  if (!m_entiers) m_entiers = std::make_unique<std::vector<int32_t>>();
  if (std::find(m_entiers->begin(), m_entiers->end(), n) == m_entiers->end()) m_entiers->push_back(n);
}

void CAttributsLigne::RetireNiveauReplie(int32_t n) {
  if (!m_entiers) return;
  auto found = std::find(m_entiers->begin(), m_entiers->end(), n);
  if (found != m_entiers->end()) m_entiers->erase(found);
}

bool CAttributsLigne::bNiveauReplie(int32_t n) const {
  return m_entiers && std::find(m_entiers->begin(), m_entiers->end(), n) != m_entiers->end();
}

int32_t CAttributsLigne::nGetNiveauReplieMin() const {
  if (!m_entiers || m_entiers->empty()) return ox::kAucunNiveauReplie;
  const int32_t smallest = *std::min_element(m_entiers->begin(), m_entiers->end());
  return smallest == INT32_MAX ? ox::kAucunNiveauReplie : smallest;
}

bool CAttributsLigne::bGetNomDetail(CChaine* nom) const {
  if (sNomDetail.bVide()) return false;
  if (nom) nom->Affecte(sNomDetail.psz());
  return true;
}

void CAttributsLigne::SetSurlignage(CSurlignageRecherche* pclSurlignage) {
  CSurlignageRecherche* pclAncien = std::exchange(m_pclSurlignage, pclSurlignage);
  if (pclAncien == pclSurlignage || !pclAncien) return;
  ox::Reference<CSurlignageRecherche>::Adopt(pclAncien)->Libere();
}

void CAttributsLigne::SetObjetPartage(IUnknown* object) {
  if (m_objetPartage) m_objetPartage->Release();
  m_objetPartage = object;
}

CElementStyleListe::CElementStyleListe(CSourceDPI* source)
    : CElementStyle(source), ligne(source), cadreLigne(ox::kFrameSunken3D), etats(source) {
  ligne.styleNormal.SetPrefixe(false);
  ligne.styleSecond.SetPrefixe(false);
}

void CElementStyleListe::SetOption(bool on) {
  CElementStyle::SetOption(on);
  etats.SetOption(on);
}

void CElementStyleListe::SetChampProprietaire(ox::FrameOwner* proprietaire) {
  m_proprietaire = proprietaire;
  CElementStyle::SetChampProprietaire(proprietaire);
  etats.SetChampProprietaire(proprietaire);
  // The margin read with the description was set before the element knew its control's DPI.
  RecaleMargeTexte(nDpiDepuis96(nMargeTexte));
}

int32_t CElementStyleListe::nDpiDepuis96(int32_t length) const {
  return m_proprietaire ? m_proprietaire->nDpiDepuis96(length) : length;
}

int32_t CElementStyleListe::nDpiVers96(int32_t length) const {
  if (!m_proprietaire) return length;
  const int32_t dpi = m_proprietaire->nDpiDepuis96(ox::kDpiReference);
  return dpi > 0 ? MulDiv(length, ox::kDpiReference, dpi) : length;
}

// The widest text margin of a row, at 96 DPI.
constexpr int32_t kMostTextMargin = 0x4000;

int32_t CElementStyleListe::SetMargeTexte(int32_t margin) {
  // A margin past any row's width (a damaged record) is the nearest bound: widths less the margin stay widths.
  margin = std::clamp(margin, 0, kMostTextMargin);
  nMargeTexte = margin;
  const int32_t scaled = nDpiDepuis96(margin);
  ligne.styleNormal.SetMarge(scaled);
  ligne.styleSecond.SetMarge(scaled);
  return scaled;
}

void CElementStyleListe::RecaleMargeTexte(int32_t scaled) {
  ligne.styleNormal.SetMarge(scaled);
  ligne.styleSecond.SetMarge(scaled);
}

int32_t CElementStyleListe::nGetMargeTexte() const { return nDpiVers96(ligne.styleNormal.nGetMarge()); }

void CElementStyleListe::SetControleDPI(CSourceDPI* source, int32_t dpi) {
  SetSourceDPI(source);
  cadre().styleLibelle.police().SetDPI(dpi);
}

int32_t CElementStyleListe::nGetHauteurLigne() const { return nDpiDepuis96(ligne.nHauteur); }

void CElementStyleListe::SetHauteurLigne(int32_t height) {
  const int32_t before = std::exchange(ligne.nHauteur, nDpiVers96(std::max(height, 1)));
  if (m_liste) m_liste->HauteurLigneStyleChangee(before, ligne.nHauteur);
}

void CElementStyleListe::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  CElementStyle::PourChaqueCadre(visit);
  visit(cadreLigne);
  etats.PourChaqueCadre(visit);
  visit(cadre2);
  visit(cadre3);
  visit(cadre4);
}

void CElementStyleListe::PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) {
  visit(ligne.styleNormal);
  visit(ligne.styleSecond);
}

void CElementStyleListe::Ecrit(CFluxMemoire& stream) {
  CElementStyle::Ecrit(stream);
  stream.EcritEntier(uint32_t(ox::kVersionListe));
  ligne.styleNormal.Ecrit(stream);
  ligne.styleSecond.Ecrit(stream);
  ox::EcritSigne(stream, ligne.nHauteur);
  CCadre::Ecrit(stream, cadreLigne);
  etats.Ecrit(stream);
  ox::BlocEcrit block(stream);
  ox::EcritSigne(stream, nGetMargeTexte());
}

void CElementStyleListe::Lit(CFluxMemoire& stream) {
  CElementStyle::Lit(stream);
  int32_t version = ox::nLitMotSigne(stream);
  if (version < ox::kFenetreVersionListeMin || version > ox::kFenetreVersionListeMax) {
    stream.Positionne(-int32_t(ox::kRecordWordSize), ox::kSeekFromCurrent);
    version = 1;
  }
  for (CStyleTexte* style : {&ligne.styleNormal, &ligne.styleSecond}) {
    style->Lit(stream, 0, nullptr);
    style->police().SetEtatDoubleTaille(nEtatTailleLibelle());
  }
  ligne.nHauteur = ox::nLitMotSigne(stream);
  CCadre::Lit(stream, cadreLigne);
  if (version >= ox::kVersionListeEtats) etats.Lit(stream);
  SetOption(bOption());
  ox::BlocLu block(stream);
  if (version >= ox::kVersionListeBloc) block.Ouvre();
  if (version >= ox::kVersionListeMarge) SetMargeTexte(ox::nLitMotSigne(stream));
  if (block.nTaille() != 0) block.Ferme();
}

CCadreLibelleVueImages::CCadreLibelleVueImages(CSourceDPI* source, uint32_t fontColour)
    : CCadreLibelleMultiligne(source) {
  styleLibelle.SetCouleur(fontColour);
  styleLibelle.SetAlignement(ox::kMilieu, ox::kDroite);
}

CElementStyleVueImages::CElementStyleVueImages(CSourceDPI* source)
    : CElementStyleListe(source),
      tuile1(source, ox::kCouleurTexteBouton),
      tuile2(source, ox::kCouleurTexteBouton),
      tuile3(source, ox::kCouleurTexteSelection) {}

void CElementStyleVueImages::Ecrit(CFluxMemoire& stream) {
  if (bListeSeule) {
    CElementStyleListe::Ecrit(stream);
    return;
  }
  stream.EcritEntier(ox::kVersionVueImages);
  {
    ox::BlocEcrit block(stream);
    CElementStyleListe::Ecrit(stream);
  }
  ox::BlocEcrit block(stream);
  for (CCadreLibelleVueImages* tile : {&tuile1, &tuile2, &tuile3}) CCadreLibelle::Ecrit(stream, *tile);
  for (uint32_t colour : {couleursA[0], couleursA[1], nCouleurC, nCouleurD, couleursE[0], couleursE[1]}) {
    stream.EcritEntier(colour);
  }
}

void CElementStyleVueImages::Lit(CFluxMemoire& stream) {
  if (bListeSeule) {
    CElementStyleListe::Lit(stream);
    return;
  }
  if (ox::nLitMot(stream) < ox::kVersionVueImages) ox::ThrowVersionOutOfRange(true);
  {
    ox::BlocLu block(stream);
    block.Ouvre();
    CElementStyleListe::Lit(stream);
    if (block.nTaille() != 0) block.Ferme();
  }
  ox::BlocLu block(stream);
  block.Ouvre();
  for (CCadreLibelleVueImages* tile : {&tuile1, &tuile2, &tuile3}) LitCadre(stream, *tile);
  uint32_t* colours[kMotsTuiles] = {&couleursA[0], &couleursA[1], &nCouleurC, &nCouleurD, &couleursE[0], &couleursE[1]};
  for (uint32_t* colour : colours) *colour = ox::nLitMot(stream);
  if (block.nTaille() != 0) block.Ferme();
}

void CElementStyleVueImages::PourChaqueCadre(const std::function<void(CCadre&)>& visit) {
  visit(cadre());
  visit(tuile1);
  visit(tuile2);
  visit(tuile3);
}

void CElementStyleVueImages::Copie(const CElementStyleVueImages& source) {
  tuile1.Copie(source.tuile1);
  tuile2.Copie(source.tuile2);
  tuile3.Copie(source.tuile3);
  std::copy(std::begin(source.couleursA), std::end(source.couleursA), couleursA);
  nCouleurC = source.nCouleurC;
  nCouleurD = source.nCouleurD;
  std::copy(std::begin(source.couleursE), std::end(source.couleursE), couleursE);
}

void CElementStyleVueImages::SetChampTuiles(int32_t value) {
  for (CCadreLibelleVueImages* tile : {&tuile1, &tuile2, &tuile3}) {
    tile->nChampTuiles = value;
    tile->styleLibelle.SetMultiligne(true);
  }
}

int32_t CElementStyleVueImages::nLargeurBordureMax() const {
  return std::max({tuile1.nLargeurBordure(), tuile2.nLargeurBordure(), tuile3.nLargeurBordure()});
}
