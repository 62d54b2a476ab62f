// The image view's block of a description: its image box, margins, spacing, fill, mode, default image, display
// parameters, bound image item and 3D flag, versioned and sized so that a later writer's fields are skipped.
#include "controls/list/imageview/image_view.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/list_element.h"
#include "draw/styles/versioned_record.h"

namespace ox {
namespace {
constexpr uint32_t kNoHighestVersion = 0xFFFFFFFF;

// The display parameters' position code is their kind word; their display mode is the options' low half.
void FixePosition(CParamImage& parametres, uint32_t nPosition, uint32_t nGarde) {
  parametres.nGenre = static_cast<int32_t>(nPosition | nGarde);
}
}  // namespace

void EcritDescriptionImages(CFluxMemoire& flux, const DescriptionImages& description, const CParamImage& grande,
                            const CParamImage& petite) {
  flux.EcritEntier(kImageViewVersion);
  BlocEcrit bloc(flux);
  for (const int32_t n :
       {description.nNbLignesLegende, description.nMinCellulesParLigne, description.bRemplissageHorizontal,
        description.nLargeurImage, description.nHauteurImage, description.nMargeHorizontale,
        description.nMargeVerticale, description.nEspacement, description.bModeImage})
    EcritSigne(flux, n);
  EcritTexteCompact(flux, description.sImageDefaut);
  grande.Ecrit(flux);
  petite.Ecrit(flux);
  EcritTexteCompact(flux, description.sRubriqueImage);
  EcritSigne(flux, description.b3D);
  bloc.Ferme();
}

void LitDescriptionImages(CFluxMemoire& flux, DescriptionImages& description, CParamImage& grande,
                          CParamImage& petite) {
  const uint32_t nVersion = nLitVersion(flux, kImageViewVersionLowest, kNoHighestVersion);
  BlocLu bloc(flux);
  bloc.Ouvre();
  for (int32_t* pn :
       {&description.nNbLignesLegende, &description.nMinCellulesParLigne, &description.bRemplissageHorizontal,
        &description.nLargeurImage, &description.nHauteurImage, &description.nMargeHorizontale,
        &description.nMargeVerticale, &description.nEspacement, &description.bModeImage})
    *pn = nLitMotSigne(flux);
  LitTexte(flux, description.sImageDefaut);
  // The spacing is added to the cell's measures: one no cell can hold is a damaged record.
  if (description.nEspacement < 0 || description.nEspacement > kMostCellMeasure)
    ThrowInvalidRecord(static_cast<uint32_t>(description.nEspacement));
  if (nVersion >= kImageViewVersionParameters) {
    grande.Lit(flux);
    petite.Lit(flux);
  }
  if (nVersion >= kImageViewVersionImageItem) LitTexte(flux, description.sRubriqueImage);
  if (nVersion >= kImageViewVersion3D) description.b3D = nLitMotSigne(flux);
  bloc.Ferme();
  const uint32_t nCentrage = static_cast<uint32_t>(grande.nGenre) & kImagePositionCentred;
  FixePosition(grande, kImagePositionLarge, nCentrage);
  FixePosition(petite, kImagePositionSmall, nCentrage);
  description.nMinCellulesParLigne = 1;
}
}  // namespace ox

void CChampListeImage::SauveDescriptionType(CFluxMemoire& flux) {
  EcritDescription(flux);
  EcritDescriptionImages(flux);
}

void CChampListeImage::ChargeDescriptionType(CFluxMemoire& flux) {
  bChargeDescription(flux);
  ChargeDescriptionImages(flux);
}

namespace {
// The view's settings of its images' part, as the record holds them.
void DecritImages(const CChampListeImage& vue, ox::DescriptionImages& description) {
  description.nNbLignesLegende = vue.m_nNbLignesLegende;
  description.nMinCellulesParLigne = vue.m_nMinCellulesParLigne;
  description.bRemplissageHorizontal = vue.m_bRemplissageHorizontal;
  description.nLargeurImage = vue.m_nLargeurImage;
  description.nHauteurImage = vue.m_nHauteurImage;
  description.nMargeHorizontale = vue.m_nMargeHorizontale;
  description.nMargeVerticale = vue.m_nMargeVerticale;
  description.nEspacement = vue.m_nEspacement;
  description.bModeImage = vue.m_bModeImage;
  description.sImageDefaut.Affecte(vue.m_sImageDefaut.pszOuVide());
  description.sRubriqueImage.Affecte(vue.m_sRubriqueImage.pszOuVide());
  description.b3D = vue.m_b3D;
}
}  // namespace

void CChampListeImage::EcritDescriptionImages(CFluxMemoire& flux) {
  ox::DescriptionImages description;
  DecritImages(*this, description);
  ox::EcritDescriptionImages(flux, description, *m_pclParamGrandeImage, *m_pclParamPetiteImage);
}

void CChampListeImage::ChargeDescriptionImages(CFluxMemoire& flux) {
  ox::DescriptionImages description;
  DecritImages(*this, description);
  // The minimum of cells per row comes from the record alone, from its default.
  description.nMinCellulesParLigne = ox::DescriptionImages{}.nMinCellulesParLigne;
  ox::LitDescriptionImages(flux, description, *m_pclParamGrandeImage, *m_pclParamPetiteImage);
  m_nNbLignesLegende = description.nNbLignesLegende;
  m_nMinCellulesParLigne = description.nMinCellulesParLigne;
  m_bRemplissageHorizontal = description.bRemplissageHorizontal;
  m_nLargeurImage = description.nLargeurImage;
  m_nHauteurImage = description.nHauteurImage;
  m_nMargeHorizontale = description.nMargeHorizontale;
  m_nMargeVerticale = description.nMargeVerticale;
  m_nEspacement = description.nEspacement;
  m_bModeImage = description.bModeImage;
  m_sImageDefaut.Affecte(description.sImageDefaut.pszOuVide());
  m_sRubriqueImage.Affecte(description.sRubriqueImage.pszOuVide());
  m_b3D = description.b3D;
  CalculeCellule();
  if (CElementStyleVueImages* pclStyle = pclGetStyleImages()) pclStyle->SetChampTuiles(m_nNbLignesLegende);
}
