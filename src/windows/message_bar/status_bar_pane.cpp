// The message bar pane's record in the window's description.
#include "windows/message_bar/status_bar_pane.h"

#include <ox220obj/painter_image.h>

#include "controls/base/control_factory.h"
#include "controls/base/object_creator.h"
#include "core/colours/colour.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {

// The module text that names a pane's kind.
constexpr int32_t kTexteTypeCase = 3585;
// The shade of a pane's text until its description gives another.
constexpr uint32_t kCouleurTexteCase = ox::kCouleurTexteBouton;
// The record versions that brought the border word, the width settings, the image name and its parameters.
constexpr uint32_t kVersionBordure = 2;
constexpr uint32_t kVersionLargeur = 3;
constexpr uint32_t kVersionImage = 4;
constexpr uint32_t kVersionParamImage = 5;

const ox::FactoryRegistration gEnregistrement(ox::kPaneType, &CCaseBarreEtat::hrCree);

}  // namespace

HRESULT CCaseBarreEtat::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CCaseBarreEtat>(ppObjet, nullptr, static_cast<CBarreMessage*>(nullptr));
}

CCaseBarreEtat::CCaseBarreEtat(CBarreMessage* pclBarreProprietaire) : pclBarre(pclBarreProprietaire) {
  styleTexte.SetCouleur(kCouleurTexteCase);
}

CCaseBarreEtat::~CCaseBarreEtat() {
  if (m_pclImage) m_pclImage->nLibere();
  LibereSaisie();
}

int32_t CCaseBarreEtat::nGetIdTexteType() const { return kTexteTypeCase; }

const int32_t* CCaseBarreEtat::pnGetListeNumeros1() const {
  static const int32_t kEvenements[] = {ox::kEventStateNotice,   ox::kEventClick, ox::kEventPaneRefresh,
                                        ox::kEventEntry,         ox::kEventExit,  ox::kEventModified,
                                        ox::kEndOfIdentifierList};
  return kEvenements;
}

CParamImagePartage& CCaseBarreEtat::ParamImage() {
  if (!pclParamImage) pclParamImage.reset(new CParamImagePartage);
  return *pclParamImage;
}

void CCaseBarreEtat::Ecrit(CFluxMemoire& flux) {
  flux.EcritEntier(ox::kPaneRecordVersion);
  ox::BlocEcrit bloc(flux);
  flux.EcritChaineUTF8(pszGetNom(), true);
  flux.EcritEntier64(nGetIdentifiant());
  flux.EcritChaineUTF8(sTexteInitial.pszOuVide(), true);
  ox::EcritSigne(flux, nLargeurInitiale);
  styleTexte.Ecrit(flux);
  flux.EcritChaineUTF8(sTexte2.pszOuVide(), true);
  ox::EcritSigne(flux, bVisibleInitial);
  ox::EcritSigne(flux, nBordure);
  for (int32_t n : {nModeLargeur, nPoids, bEditable, nGenreContenu}) ox::EcritSigne(flux, n);
  flux.EcritChaineUTF8(sImage.pszOuVide(), true);
  ox::EcritSigne(flux, pclParamImage ? 1 : 0);
  if (pclParamImage) pclParamImage->Ecrit(flux);
  bloc.Ferme();
}

void CCaseBarreEtat::Lit(CFluxMemoire& flux) {
  const uint32_t nVersion = nLitVersion(flux, 1, ox::kPaneRecordNewest);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  CChaine sNom;
  ox::LitTexte(flux, sNom);
  SetNom(sNom.psz());
  uint64_t nIdentifiant = 0;
  ox::LitOctets(flux, &nIdentifiant, sizeof nIdentifiant);
  SetIdentifiant(nIdentifiant);
  ox::LitTexte(flux, sTexteInitial);
  nLargeurInitiale = ox::nLitMotSigne(flux);
  styleTexte.Lit(flux, 0, nullptr);
  ox::LitTexte(flux, sTexte2);
  bVisibleInitial = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionBordure) nBordure = ox::nLitMotSigne(flux);
  if (nVersion >= kVersionLargeur) {
    nModeLargeur = ox::nLitMotSigne(flux);
    nPoids = ox::nLitMotSigne(flux);
    bEditable = ox::nLitMotSigne(flux);
    nGenreContenu = ox::nLitMotSigne(flux);
  }
  if (nVersion >= kVersionImage) ox::LitTexte(flux, sImage);
  if (nVersion >= kVersionParamImage && ox::nLitMot(flux) != 0) {
    ParamImage().Lit(flux);
  }
  if (bloc.nTaille() != 0) bloc.Ferme();
  sTexte = sTexteInitial;
  bVisible = bVisibleInitial;
  nLargeur = nLargeurInitiale;
  nCouleurTexteDescription = styleTexte.nGetCouleur();
  nCouleurFondDescription = styleTexte.nGetCouleurFond();
}
