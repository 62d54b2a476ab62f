// The frame style's record: kind, colours and width, the corners of rounded kinds, then a block with the
// image of image frames, the fill, the model of model frames and the side flag.

#include "core/streams/memory_stream.h"
#include "draw/fills/fill.h"
#include "draw/frames/frame_model.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/styles/versioned_record.h"

namespace {
// Versions of the frame record and what each one added.
constexpr uint32_t kOldestVersion = 600;
constexpr uint32_t kWithBlock = 602;
constexpr uint32_t kWithImage = 603;
constexpr uint32_t kWithImageCount = 604;
constexpr uint32_t kWithFill = 605;
constexpr uint32_t kWithModel = 609;
constexpr uint32_t kWithSideFlag = 610;
constexpr uint32_t kNewestReadable = 701;
// Records written before the version word began with their kind, 0 to 16.
constexpr uint32_t kLastVersionlessKind = 16;

// Writer and reader both ask this function, which keeps the two corner words present or absent on
// both sides alike.
bool bAvecCoins(int32_t genre) {
  return genre == ox::kFrameRounded || genre == ox::kFrameRoundedClipped || genre == ox::kFrameRoundedLit ||
         genre == ox::kFrameRoundedButton;
}
}  // namespace

void CCadre::Ecrit(CFluxMemoire& flux, const CCadre& cadre) {
  flux.EcritEntier(ox::kFrameRecordVersion);
  flux.EcritEntier(uint32_t(cadre.nGenre));
  flux.EcritEntier(cadre.nCouleurFond);
  flux.EcritEntier(cadre.nCouleurLigne);
  flux.EcritEntier(cadre.nCouleur2);
  flux.EcritEntier(uint32_t(cadre.nLargeur));
  if (bAvecCoins(cadre.nGenre)) {
    flux.EcritEntier(uint32_t(cadre.nLargeurCoin));
    flux.EcritEntier(uint32_t(cadre.nHauteurCoin));
  }
  ox::BlocEcrit bloc(flux);
  if (cadre.nGenre == ox::kFrameImage) {
    ox::EcritTexte(flux, cadre.sNomImage);
    // An image frame without an image writes an empty one, since the reader expects an image after
    // the name.
    CImageCadre vide;
    (cadre.pclImageCadre ? *cadre.pclImageCadre : vide).Ecrit(flux);
    flux.EcritEntier(uint32_t(cadre.nNombreImages));
  }
  // The stored flag is `bAvecFond` alone. If it is set while no fill object exists, a default fill
  // is written, because the reader loads a fill whenever the flag is nonzero.
  const bool avecFond = cadre.bAvecFond && cadre.pclFond;
  flux.EcritEntier(cadre.bAvecFond ? 1 : 0);
  if (cadre.bAvecFond) {
    CFond defaut;
    (avecFond ? *cadre.pclFond : defaut).Ecrit(flux);
  }
  if (cadre.nGenre == ox::kFrameModel) {
    std::vector<uint8_t> octets;
    // When the model cannot be saved, for example because it is null, the bytes kept from the last
    // load are written back, so the record does not lose them.
    if (!ox::bSauveModele(cadre.pclModele, octets)) octets = cadre.m_octetsModele;
    flux.EcritEntier(uint32_t(octets.size()));
    if (!octets.empty()) flux.Ecrit(octets.data(), uint32_t(octets.size()));
  }
  flux.EcritEntier(uint32_t(cadre.nCote));
}

void CCadre::Lit(CFluxMemoire& flux, CCadre& cadre) {
  // The version is signed: a negative word is below the accepted range, not above it.
  const int32_t lu = ox::nLitMotSigne(flux);
  uint32_t version = uint32_t(lu);
  // A first word of 5 is a kind, not a version: the stream steps back one word, the version
  // becomes 600 and the 5 is read again as `nGenre`. Otherwise 600 to 701 is accepted; 599 and 702
  // both throw.
  if (lu >= 0 && version <= kLastVersionlessKind) {
    flux.Positionne(-int32_t(ox::kRecordWordSize), ox::kSeekFromCurrent);
    version = kOldestVersion;
  } else if (lu < int32_t(kOldestVersion)) {
    ox::ThrowVersionOutOfRange(true);
  } else if (version > kNewestReadable) {
    ox::ThrowVersionOutOfRange(false);
  }
  cadre.nGenre = ox::nLitMotSigne(flux);
  cadre.nCouleurFond = ox::nLitMot(flux);
  cadre.nCouleurLigne = ox::nLitMot(flux);
  cadre.nCouleur2 = ox::nLitMot(flux);
  cadre.nLargeur = ox::nLitLongueur(flux);
  if (bAvecCoins(cadre.nGenre)) {
    cadre.nLargeurCoin = ox::nLitLongueur(flux);
    cadre.nHauteurCoin = ox::nLitLongueur(flux);
  }
  ox::BlocLu bloc(flux);
  bloc.Ouvre(version >= kWithBlock);
  // The image object must exist before it is read into. Before version 603 no image was stored, so
  // such a frame becomes a background frame.
  if (cadre.nGenre == ox::kFrameImage) {
    cadre.CreeImageCadre();
    if (version >= kWithImage) {
      ox::LitTexte(flux, cadre.sNomImage);
      cadre.pclImageCadre->Lit(flux);
      if (version >= kWithImageCount) cadre.nNombreImages = ox::nLitMotSigne(flux);
      cadre.pclImageCadre->SetEtats(cadre.nNombreImages, 0, 1, 0);
    } else {
      cadre.nGenre = ox::kFrameBackground;
    }
  }
  if (version >= kWithFill) {
    cadre.bAvecFond = ox::nLitMotSigne(flux) ? 1 : 0;
    if (cadre.bAvecFond) cadre.pclGetFond()->Lit(flux);
  } else {
    cadre.bAvecFond = 0;
  }
  if (version >= kWithModel && cadre.nGenre == ox::kFrameModel) {
    const uint32_t taille = ox::nLitNombre(flux, 1);
    std::vector<uint8_t> octets(taille);
    if (taille) ox::LitOctets(flux, octets.data(), taille);
    if (!cadre.pclModele) cadre.pclModele = pclGetModele();
    // These defaults replace the width read earlier. The side can still change: from version 610
    // on, the stored flag is read afterwards and wins over the 1.
    cadre.nCote = 1;
    cadre.nLargeur = 1;
    ox::bChargeModele(cadre.pclModele, octets);
    // Kept even if the model did not load, for `Ecrit` to fall back on. The move comes after
    // loading because it empties `octets`.
    cadre.m_octetsModele = std::move(octets);
  }
  if (version >= kWithSideFlag) cadre.nCote = ox::nLitMotSigne(flux);
  bloc.Ferme();
}
