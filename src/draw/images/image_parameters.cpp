/*
 * Holds an image's display settings, checks some of them as they are set, and stores them in a
 * versioned binary record. Writing uses the current version; reading accepts older layouts, checks
 * the remaining length first, then repairs a few values and rebuilds the scale flag, which is not
 * stored. The writer, the reader and the size constants describe the same layout and have to
 * change together. The shared variant adds an interlocked count that ends in its own deletion.
 */
#include "draw/images/image_parameters.h"

#include <windows.h>

#include <algorithm>

#include "core/colours/colour.h"
#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
constexpr uint32_t kOldestVersion = 9;  // records without a version word
constexpr uint32_t kWithTransparent = 10;
constexpr uint32_t kWithScale = 11;
constexpr uint32_t kWithSettings = 12;
// The bytes of the record's fields: options word to extent Y, then what each later version adds.
constexpr uint32_t kOctetsChampsVersion9 = 40, kOctetsCouleur = 4, kOctetsEchelle = 24, kOctetsReglages = 16;
constexpr uint32_t kDefaultOptions = 1;
constexpr uint32_t kUnsetDisplayKind = 255;
constexpr uint32_t kDisplayKindMask = 0xFFFF;
constexpr uint32_t kDisplayAtSize = 1, kDisplayTiled = 4;
constexpr uint32_t kTransparentMagenta = 0x00FF00FF;
constexpr int32_t kDefaultLayoutKind = 2;
constexpr int32_t kDefaultSettingD = 10;
constexpr int32_t kNoAttachment = -2;

// Both setters and record loading pass here: 0 and negatives become 1, and 70000 becomes 65535.
int32_t nBorneDessins(int32_t n) { return std::clamp(n, 1, ox::kMaximumDrawings); }
}  // namespace

CParamImage::~CParamImage() {
  // The sign of the index carries ownership: with zero or a positive index the pointer is left
  // alone here.
  if (nIndexAttache < 0) ox::Reference<COXUnknown>::Adopt(pclAttache).Reset();
}

void CParamImage::Init() {
  nOptions = kDefaultOptions;
  nGenre = kDefaultLayoutKind;
  nDessinsX = nDessinsY = 1;
  nReglageA = nReglageB = 0;
  ptOrigine = PointPeintre{0, 0};
  nEtendueX = nEtendueY = 0;
  nCouleurTransparente = kTransparentMagenta;
  dEchelleX = dEchelleY = 1.0;
  anPaireC[0] = anPaireC[1] = 0;
  nReglageD = kDefaultSettingD;
  nReglageE = 1;
  nReglageF = nReglageG = 0;
  nDessinCourant = 0;
  bEchelle = 0;
  nReglageH = 0;
  nIndexAttache = kNoAttachment;
  pclAttache = nullptr;
  nOctet = 0xFF;
}

// Takes the recorded fields. The current drawing and the attachment stay the target's own, so no
// second record ends up releasing the source's attachment.
void CParamImage::Copie(const CParamImage& s) {
  nOptions = s.nOptions;
  nGenre = s.nGenre;
  nDessinsX = s.nDessinsX;
  nDessinsY = s.nDessinsY;
  nReglageA = s.nReglageA;
  nReglageB = s.nReglageB;
  ptOrigine = s.ptOrigine;
  nEtendueX = s.nEtendueX;
  nEtendueY = s.nEtendueY;
  nCouleurTransparente = s.nCouleurTransparente;
  dEchelleX = s.dEchelleX;
  dEchelleY = s.dEchelleY;
  anPaireC[0] = s.anPaireC[0];
  anPaireC[1] = s.anPaireC[1];
  nReglageD = s.nReglageD;
  nReglageE = s.nReglageE;
  nReglageF = s.nReglageF;
  nReglageG = s.nReglageG;
}

int32_t CParamImage::SetGenre(int32_t genre) {
  // The unsigned comparison refuses negatives too, since -1 becomes 0xFFFFFFFF. A refused value is
  // still returned, so the result does not tell whether it was stored.
  if (uint32_t(genre) <= uint32_t(ox::kLastLayoutKind)) nGenre = genre;
  return genre;
}

void CParamImage::SetNombreDessins(int32_t travers, int32_t haut) {
  nDessinsX = nBorneDessins(travers);
  nDessinsY = nBorneDessins(haut);
  // The old index may lie beyond the new strip, so the strip starts again at its first drawing.
  nDessinCourant = 0;
}

int32_t CParamImage::SetDessinCourant(int32_t n) {
  // Callers count from 1 while the field counts from 0: with index 2 held, passing 5 returns 3 and
  // stores 4. Passing 0 or 1 selects the first drawing, and there is no check against the strip's
  // length.
  const int32_t precedent = nDessinCourant + 1;
  nDessinCourant = std::max(n - 1, 0);
  return precedent;
}

// Repeated display is ordinary whatever its flags, but display at size is ordinary only without
// flags: 1 gives FALSE and 0x200001 gives TRUE.
OXBOOL CParamImage::bModeParticulier() {
  const uint32_t genre = nOptions & kDisplayKindMask;
  if (genre == kDisplayTiled) return FALSE;
  if (genre == kDisplayAtSize && (nOptions >> 16) == 0) return FALSE;
  return TRUE;
}

uint32_t CParamImage::SetCouleurTransparente(uint32_t couleur) {
  // The default and unset colour markers keep the previous key colour, though the argument is
  // still returned.
  if (!bCouleurParDefaut(couleur) && couleur != ox::kCouleurNonFixee) nCouleurTransparente = couleur;
  return couleur;
}

void CParamImage::SetEchelle(double x, double y) {
  dEchelleX = x;
  dEchelleY = y;
  // The comparison is exact, so a factor of 1.0000001 already counts as scaling.
  bEchelle = !(x == 1.0) || !(y == 1.0);
}

void CParamImage::Ecrit(CFluxMemoire& flux) const {
  // The version word goes first because the reader chooses the layout from it.
  flux.EcritEntier(ox::kImageParametersVersion);
  for (uint32_t mot :
       {nOptions, uint32_t(nGenre), uint32_t(nDessinsX), uint32_t(nDessinsY), uint32_t(nReglageA), uint32_t(nReglageB),
        uint32_t(ptOrigine.x), uint32_t(ptOrigine.y), uint32_t(nEtendueX), uint32_t(nEtendueY), nCouleurTransparente})
    flux.EcritEntier(mot);
  ox::EcritReel(flux, dEchelleX);
  ox::EcritReel(flux, dEchelleY);
  for (int32_t mot : {anPaireC[0], anPaireC[1], nReglageD, nReglageE, nReglageF, nReglageG})
    flux.EcritEntier(uint32_t(mot));
}

void CParamImage::Lit(CFluxMemoire& flux) {
  uint32_t version = ox::nLitMot(flux);
  // A first word below 10 is no version but the options word of a version 9 record, so the stream
  // steps back to read it again as a field.
  if (version < kOldestVersion + 1) {
    flux.Positionne(-int32_t(ox::kRecordWordSize), ox::kSeekFromCurrent);
    version = kOldestVersion;
  }
  // A later version is read as version 12, and whatever it adds after those fields stays in the
  // stream.
  version = std::min(version, ox::kImageParametersVersion);
  // The fields are one block: a record cut short changes nothing before the stream's error.
  uint32_t octets = kOctetsChampsVersion9;
  // The totals are 40 bytes for version 9, then 44, 68 and 84 for versions 10, 11 and 12.
  if (version >= kWithTransparent) octets += kOctetsCouleur;
  if (version >= kWithScale) octets += kOctetsEchelle;
  if (version >= kWithSettings) octets += kOctetsReglages;
  if (flux.nReste() < octets) ox::ThrowRecordCut(octets, flux.nReste());
  nOptions = ox::nLitMot(flux);
  nGenre = ox::nLitMotSigne(flux);
  // Counts of drawings are divisors of the picture's size: a 0 from a damaged record becomes 1.
  nDessinsX = nBorneDessins(ox::nLitMotSigne(flux));
  nDessinsY = nBorneDessins(ox::nLitMotSigne(flux));
  nReglageA = ox::nLitMotSigne(flux);
  nReglageB = ox::nLitMotSigne(flux);
  ptOrigine.x = ox::nLitMotSigne(flux);
  ptOrigine.y = ox::nLitMotSigne(flux);
  nEtendueX = ox::nLitMotSigne(flux);
  nEtendueY = ox::nLitMotSigne(flux);
  // Fields that an older record lacks keep the values this object already had.
  if (version >= kWithTransparent) nCouleurTransparente = ox::nLitMot(flux);
  if (version >= kWithScale) {
    dEchelleX = ox::dLitReel(flux);
    dEchelleY = ox::dLitReel(flux);
    anPaireC[0] = ox::nLitMotSigne(flux);
    anPaireC[1] = ox::nLitMotSigne(flux);
  }
  if (version >= kWithSettings) {
    nReglageD = ox::nLitMotSigne(flux);
    nReglageE = ox::nLitMotSigne(flux);
    nReglageF = ox::nLitMotSigne(flux);
    nReglageG = ox::nLitMotSigne(flux);
  }
  // The whole word is replaced, flags included: 0x2000FF becomes 1.
  if (nOptions == 0 || (nOptions & kDisplayKindMask) == kUnsetDisplayKind) nOptions = kDefaultOptions;
  if (nGenre == 0) nGenre = 1;
  // Goes through the setter to recompute `bEchelle` from the factors just read.
  if (version >= kWithScale) SetEchelle(dEchelleX, dEchelleY);
}

int32_t CParamImagePartage::nAjouteReference() { return InterlockedIncrement(&m_references); }

int32_t CParamImagePartage::nLibereImplementation() {
  // The decrement's own result is tested and returned, because another thread may change the count
  // meanwhile and the member is gone after the deletion.
  const long reste = InterlockedDecrement(&m_references);
  if (reste == 0) delete this;
  return reste;
}
