// The image view's block of a description: its image box, margins, spacing, fill, mode, default image, display
// parameters, bound image item and 3D flag, versioned and sized so that a later writer's fields are skipped.
#include "controls/list/imageview/image_view.h"
#include "core/streams/memory_stream.h"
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
