/*
 * Recolours palette bitmaps stored as resources and shares the result between holders. The loaders
 * copy a resource after checking its size, and RecoloriePalette replaces key colours in the copy's
 * colour table. A holder builds its key once, from the resource identifier and the resolved
 * colours; Charge then takes the result from a process-wide table or loads it, and makes a private
 * copy. The table counts its users: Libere gives a share back, and the last one frees the entry.
 * Where sharing is not allowed, the holder owns the recoloured result alone.
 */
#include "draw/images/system_colour_bitmaps.h"

#include <string.h>

#include <new>
#include <unordered_map>
#include <utility>

#include <ox220obj/image_module.h>
#include <ox220obj/module_manager.h>

#include "bridge/context/application_context.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/system/owned_handle.h"

namespace {

constexpr uint32_t kIdentifierMask = 0xFFFF;
constexpr int32_t kNoIndex = -1;
constexpr uint32_t kFileHeaderSize = sizeof(BITMAPFILEHEADER);                           // 14
constexpr uint32_t kFileColourTableOffset = kFileHeaderSize + sizeof(BITMAPINFOHEADER);  // 54

struct SharedBitmap {
  ox::GdiObject<HBITMAP> hBitmap;  // freed when the last user lets it go
  int32_t nUtilisations;
};
struct SharedFile {
  uint8_t* pbOctets;
  uint32_t nTaille;
  int32_t nUtilisations;
};

// The process-wide tables. They are reached from the windows' thread only.
std::unordered_map<ox::SystemBitmapKey, SharedBitmap, ox::SystemBitmapKeyHash>& Bitmaps() {
  // Allocated and not destroyed, so a holder released late, during the program's exit, can still
  // reach the table.
  static auto* table = new std::unordered_map<ox::SystemBitmapKey, SharedBitmap, ox::SystemBitmapKeyHash>;
  return *table;
}
std::unordered_map<ox::SystemBitmapKey, SharedFile, ox::SystemBitmapKeyHash>& Files() {
  static auto* table = new std::unordered_map<ox::SystemBitmapKey, SharedFile, ox::SystemBitmapKeyHash>;
  return *table;
}

uint32_t Rgb(const RGBQUAD& entry) {
  // Gives 0xRRGGBB, the layout of kKeyColours. A COLORREF has red in its low byte, so the two
  // can't be compared directly.
  return (uint32_t{entry.rgbRed} << 16) | (uint32_t{entry.rgbGreen} << 8) | entry.rgbBlue;
}

// The replacement (0 to 6) for each key colour; the magenta key has none.
constexpr int kReplacementOfKey[ox::kKeyColourCount] = {1, 0, 2, 3, 4, 5, -1, 6};

// The resource's bytes, or null with `nTaille` 0.
const uint8_t* RessourceBrute(HINSTANCE hInstance, uint32_t nIdentifiant, const wchar_t* pszType, DWORD& nTaille) {
  nTaille = 0;
  HRSRC hRessource = FindResourceW(hInstance, MAKEINTRESOURCEW(nIdentifiant & kIdentifierMask), pszType);
  if (!hRessource) return nullptr;
  HGLOBAL hDonnees = LoadResource(hInstance, hRessource);
  const void* pDonnees = hDonnees ? LockResource(hDonnees) : nullptr;
  if (!pDonnees) return nullptr;
  nTaille = SizeofResource(hInstance, hRessource);
  // The pointer leads into the module's own resource data, which needs no freeing but must not be
  // written; the callers recolour a copy.
  return static_cast<const uint8_t*>(pDonnees);
}

// The bytes of the image after the header and colour table, as the header gives their size.
uint32_t TailleImage(const BITMAPINFOHEADER& entete) {
  if (entete.biSizeImage) return entete.biSizeImage;
  // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, rounded up to 4 words or 16
  // bytes. A height of -10 marks a top-down image and counts as 10 rows, 160 bytes in all.
  const uint32_t largeurLigne = ((uint32_t(entete.biWidth) * entete.biBitCount + 31) / 32) * 4;
  return largeurLigne * uint32_t(entete.biHeight < 0 ? -entete.biHeight : entete.biHeight);
}

}  // namespace

// Colour codes are resolved here, before the lookup. A holder keeps the resolved colours for its
// lifetime, and a later Charge reuses them.
ox::SystemBitmapKey ox::CleBitmapSysteme(uint32_t nIdentifiant, const uint32_t* pnCouleurs) {
  SystemBitmapKey key;
  key.nIdentifiant = nIdentifiant;
  for (int i = 0; i < kReplacementCount; ++i)
    key.anCouleurs[i] = nCouleurRGB(pnCouleurs ? pnCouleurs[i] : kDefaultReplacements[i]);
  return key;
}

int32_t ox::nBitmapsPartages() { return int32_t(Bitmaps().size()); }
int32_t ox::nFichiersPartages() { return int32_t(Files().size()); }

int32_t nNombreCouleursPalette(const BITMAPINFOHEADER& entete) {
  // A stated count wins over the depth: an 8-bit bitmap with biClrUsed 20 has 20 entries, not 256.
  if (entete.biClrUsed) return int32_t(entete.biClrUsed);
  switch (entete.biBitCount) {
    case 1:
      return 2;
    case 4:
      return 16;
    case 8:
      return 256;
    default:
      return 0;
  }
}

void RecoloriePalette(RGBQUAD* pPalette, int32_t nCouleurs, const uint32_t* pnCouleurs, int32_t* pnIndices) {
  // Matching ends before replacing begins, so a new colour that equals another key is not
  // recoloured a second time. Only the indexed entry of a key changes; earlier duplicates keep
  // their colour.
  int32_t indices[ox::kKeyColourCount];
  for (int32_t& index : indices) index = kNoIndex;
  for (int32_t i = 0; i < nCouleurs; ++i)
    for (int key = 0; key < ox::kKeyColourCount; ++key)
      if (Rgb(pPalette[i]) == ox::kKeyColours[key]) indices[key] = i;  // a later equal entry wins
  for (int key = 0; key < ox::kKeyColourCount; ++key) {
    // Keys and replacements are ordered differently: grey 0x808080 (key 0) takes replacement 1,
    // white (key 1) takes replacement 0, and magenta (key 6) gives -1 and keeps its colour.
    const int replacement = kReplacementOfKey[key];
    if (indices[key] == kNoIndex || replacement < 0) continue;
    const COLORREF colour = pnCouleurs[replacement];
    RGBQUAD& entry = pPalette[indices[key]];
    entry.rgbBlue = GetBValue(colour);
    entry.rgbGreen = GetGValue(colour);
    entry.rgbRed = GetRValue(colour);
  }
  if (pnIndices) memcpy(pnIndices, indices, sizeof(indices));
}

HBITMAP hChargeBitmapRecolorie(HINSTANCE hInstance, uint32_t nIdentifiant, const uint32_t* pnCouleurs,
                               int32_t* pnIndices) {
  if (pnIndices)
    for (int key = 0; key < ox::kKeyColourCount; ++key) pnIndices[key] = kNoIndex;
  DWORD nTaille = 0;
  const uint8_t* pSource = RessourceBrute(hInstance, nIdentifiant, MAKEINTRESOURCEW(2) /* RT_BITMAP */, nTaille);
  if (!pSource || nTaille < sizeof(BITMAPINFOHEADER)) return nullptr;
  BITMAPINFOHEADER entete;
  memcpy(&entete, pSource, sizeof(entete));
  if (entete.biSize < sizeof(BITMAPINFOHEADER) || entete.biSize > nTaille) return nullptr;
  const uint64_t nCouleurs = uint64_t(nNombreCouleursPalette(entete));
  const uint64_t nBloc = uint64_t(entete.biSize) + nCouleurs * sizeof(RGBQUAD) + TailleImage(entete);
  if (nBloc > nTaille) return nullptr;  // a truncated resource draws nothing rather than reading past it
  uint8_t* pBloc = new (std::nothrow) uint8_t[nBloc];
  if (!pBloc) return nullptr;
  memcpy(pBloc, pSource, size_t(nBloc));
  auto* pInfo = reinterpret_cast<BITMAPINFO*>(pBloc);
  auto* pPalette = reinterpret_cast<RGBQUAD*>(pBloc + entete.biSize);
  RecoloriePalette(pPalette, int32_t(nCouleurs), pnCouleurs, pnIndices);
  const uint8_t* pBits = pBloc + entete.biSize + nCouleurs * sizeof(RGBQUAD);
  // The temporary screen device context lives until the end of this statement. CreateDIBitmap
  // copies the bits into the new bitmap, so the block can go right after.
  HBITMAP hBitmap =
      CreateDIBitmap(ox::WindowDc(nullptr).get(), &pInfo->bmiHeader, CBM_INIT, pBits, pInfo, DIB_RGB_COLORS);
  delete[] pBloc;
  return hBitmap;
}

uint8_t* pbChargeFichierRecolorie(HINSTANCE hInstance, uint32_t nIdentifiant, const uint32_t* pnCouleurs,
                                  uint32_t* pnTaille, int32_t* pnIndices) {
  *pnTaille = 0;
  if (pnIndices)
    for (int key = 0; key < ox::kKeyColourCount; ++key) pnIndices[key] = kNoIndex;
  DWORD nTaille = 0;
  const uint8_t* pSource = RessourceBrute(hInstance, nIdentifiant, ox::kBinaryResourceType, nTaille);
  if (!pSource || nTaille < kFileColourTableOffset) return nullptr;
  BITMAPINFOHEADER entete;
  memcpy(&entete, pSource + kFileHeaderSize, sizeof(entete));
  if (entete.biSize < sizeof(BITMAPINFOHEADER)) return nullptr;
  const uint64_t nCouleurs = uint64_t(nNombreCouleursPalette(entete));
  // For a 16-colour picture of 16 x 16 pixels this is 14 + 40 + 64 + 128 = 246 bytes. Anything the
  // resource holds beyond that is not copied.
  const uint64_t nBloc = kFileHeaderSize + uint64_t(entete.biSize) + nCouleurs * sizeof(RGBQUAD) + TailleImage(entete);
  if (nBloc > nTaille) return nullptr;
  uint8_t* pBloc = new (std::nothrow) uint8_t[nBloc];
  if (!pBloc) return nullptr;
  memcpy(pBloc, pSource, size_t(nBloc));
  // The colour table follows the 40-byte information header of the file.
  RecoloriePalette(reinterpret_cast<RGBQUAD*>(pBloc + kFileColourTableOffset), int32_t(nCouleurs), pnCouleurs,
                   pnIndices);
  *pnTaille = uint32_t(nBloc);
  return pBloc;
}

bool bPartageImagesAutorise() {
  if (!gpclContexteApplication || !gpclContexteApplication->pclGetGestionnaireModules()) return false;
  CXError erreur;  // a missing module only forbids sharing
  auto* module = static_cast<IModuleImage*>(gpclContexteApplication->pclGetGestionnaireModules()->pclGetInterface(
      ox::kModuleImage.nNombre1, ox::kModuleImage.nNombre2, ox::kModuleImage.pszCle, &erreur));
  if (!module) return false;
  // Read before the module is released below; an answer other than 0 forbids sharing.
  const bool allowed = module->nRefusePartage() == 0;
  module->Libere();
  return allowed;
}

// ---- Bitmap form ----

CBitmapCouleursSysteme::CBitmapCouleursSysteme(HINSTANCE hInstance, uint32_t nIdentifiant, const uint32_t* pnCouleurs)
    : m_hInstance(hInstance), m_cle(ox::CleBitmapSysteme(nIdentifiant, pnCouleurs)) {
  for (int32_t& index : m_anIndices) index = kNoIndex;
  Charge();
}

CBitmapCouleursSysteme::~CBitmapCouleursSysteme() { Libere(); }

int32_t CBitmapCouleursSysteme::nAjouteReference() { return InterlockedIncrement(&m_nReferences); }

// A holder starts with one reference and deletes itself at zero, so counted holders must come from
// new. The last release also runs Libere, which can touch the shared table and so belongs on the
// windows' thread.
int32_t CBitmapCouleursSysteme::nLibereReference() {
  const long remaining = InterlockedDecrement(&m_nReferences);
  if (remaining == 0) delete this;
  return remaining;
}

void CBitmapCouleursSysteme::Charge() {
  // A reload gives up the old share first; if this was its last user, the entry goes and the
  // resource is read again.
  Libere();
  auto found = Bitmaps().find(m_cle);
  if (found != Bitmaps().end()) {
    m_hPartage = found->second.hBitmap.get();
    ++found->second.nUtilisations;
    m_bEnregistre = true;
  } else {
    ox::GdiObject<HBITMAP> charge(
        hChargeBitmapRecolorie(m_hInstance, m_cle.nIdentifiant, m_cle.anCouleurs, m_anIndices));
    m_hPartage = charge.get();
    if (m_hPartage && bPartageImagesAutorise()) {
      // The raw handle was taken above, before ownership moves into the table; the count of 1
      // stands for this holder.
      Bitmaps().emplace(m_cle, SharedBitmap{std::move(charge), 1});
      m_bEnregistre = true;
    } else {
      m_partagePropre = std::move(charge);
    }
  }
  // A bitmap can be selected into only one device context at a time, so each holder gets its own
  // copy. If copying fails, hGetBitmap gives null while the shared handle stays.
  if (m_hPartage) m_hCopie.reset(static_cast<HBITMAP>(CopyImage(m_hPartage, IMAGE_BITMAP, 0, 0, 0)));
}

void CBitmapCouleursSysteme::Libere() {
  m_hCopie.reset();
  if (!std::exchange(m_hPartage, nullptr)) return;
  m_partagePropre.reset();
  if (!std::exchange(m_bEnregistre, false)) return;
  auto found = Bitmaps().find(m_cle);
  if (found == Bitmaps().end()) return;
  if (--found->second.nUtilisations == 0) Bitmaps().erase(found);
}

// ---- "BIN" form ----

CFichierBMPCouleursSysteme::CFichierBMPCouleursSysteme(HINSTANCE hInstance, uint32_t nIdentifiant,
                                                       const uint32_t* pnCouleurs)
    : m_hInstance(hInstance), m_cle(ox::CleBitmapSysteme(nIdentifiant, pnCouleurs)) {
  for (int32_t& index : m_anIndices) index = kNoIndex;
  Charge();
}

CFichierBMPCouleursSysteme::~CFichierBMPCouleursSysteme() { Libere(); }

int32_t CFichierBMPCouleursSysteme::nAjouteReference() { return InterlockedIncrement(&m_nReferences); }

int32_t CFichierBMPCouleursSysteme::nLibereReference() {
  const long remaining = InterlockedDecrement(&m_nReferences);
  if (remaining == 0) delete this;
  return remaining;
}

void CFichierBMPCouleursSysteme::Charge() {
  Libere();
  uint8_t* partage = nullptr;
  uint32_t taille = 0;
  auto found = Files().find(m_cle);
  if (found != Files().end()) {
    partage = found->second.pbOctets;
    taille = found->second.nTaille;
    ++found->second.nUtilisations;
    m_bEnregistre = true;
  } else {
    partage = pbChargeFichierRecolorie(m_hInstance, m_cle.nIdentifiant, m_cle.anCouleurs, &taille, m_anIndices);
    if (partage && bPartageImagesAutorise()) {
      // From here the table owns the block; m_bEnregistre tells Libere not to delete it directly.
      Files().emplace(m_cle, SharedFile{partage, taille, 1});
      m_bEnregistre = true;
    }
  }
  m_pbPartage = partage;
  m_nTaillePartage = taille;
  if (!partage) return;
  // If this allocation fails, the copy stays null with size 0, although the shared bytes remain
  // available.
  m_pbCopie = new (std::nothrow) uint8_t[taille];
  if (m_pbCopie) {
    memcpy(m_pbCopie, partage, taille);
    m_nTailleCopie = taille;
  }
}

void CFichierBMPCouleursSysteme::Libere() {
  delete[] std::exchange(m_pbCopie, nullptr);
  m_nTailleCopie = 0;
  if (!m_pbPartage) return;
  uint8_t* partage = const_cast<uint8_t*>(std::exchange(m_pbPartage, nullptr));
  m_nTaillePartage = 0;
  // An unregistered block belongs to this holder alone. A registered one is deleted when its count
  // reaches zero, and by hand, because SharedFile holds a plain pointer that erasing the entry
  // would not free.
  if (!std::exchange(m_bEnregistre, false)) {
    delete[] partage;
    return;
  }
  auto found = Files().find(m_cle);
  if (found == Files().end()) return;
  if (--found->second.nUtilisations == 0) {
    delete[] found->second.pbOctets;
    Files().erase(found);
  }
}
