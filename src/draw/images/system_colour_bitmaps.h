// The library's palette pictures (arrows, check marks, small glyphs) drawn in a fixed set of key colours, which
// are replaced by colours of the current scheme before use. CBitmapCouleursSysteme gives a device-dependent
// bitmap made from a bitmap resource; CFichierBMPCouleursSysteme the recoloured bytes of a complete bitmap file
// kept as a "BIN" resource. Both share one recoloured result per resource and colour set across the process;
// each holder keeps its own copy.
#ifndef DRAW_IMAGES_SYSTEM_COLOUR_BITMAPS_H_
#define DRAW_IMAGES_SYSTEM_COLOUR_BITMAPS_H_

#include <windows.h>
#include <stdint.h>

#include "core/colours/colour.h"
#include "core/system/owned_handle.h"

namespace ox {
constexpr int kReplacementCount = 7;
constexpr int kKeyColourCount = 8;
// The key colours as 0xRRGGBB, in the order of the palette indices that an object keeps.
constexpr uint32_t kKeyColours[kKeyColourCount] = {0x808080, 0xFFFFFF, 0xC0C0C0, 0xFFFF00,
                                                   0x00FF00, 0xFF0000, 0xFF00FF, 0x000000};
constexpr int kKeyMagenta = 6;
// The default replacements, shade codes resolved when the picture is made.
constexpr uint32_t kDefaultReplacements[kReplacementCount] = {
    ox::kCouleur3DClair,       ox::kCouleur3DOmbre,     ox::kCouleur3DFace,     ox::kCouleurFondFenetre,
    ox::kCouleur3DOmbreFoncee, ox::kCouleur3DTresClair, ox::kCouleurTexteBouton};
constexpr const wchar_t* kBinaryResourceType = L"BIN";

// A resource and the seven replacement colours (RGB) that recolour it: the key of every cache here.
struct SystemBitmapKey {
  uint32_t nIdentifiant = 0;
  uint32_t anCouleurs[kReplacementCount] = {};
  bool operator==(const SystemBitmapKey&) const = default;
};
struct SystemBitmapKeyHash {
  size_t operator()(const SystemBitmapKey& key) const { return key.nIdentifiant + key.anCouleurs[1]; }
};
SystemBitmapKey CleBitmapSysteme(uint32_t nIdentifiant, const uint32_t* pnCouleurs);

// Live entries of the process-wide caches, for tests.
int32_t nBitmapsPartages();
int32_t nFichiersPartages();
}  // namespace ox

// Recolours `nCouleurs` entries of a colour table; `pnIndices` (8 entries, may be null) receives the index of the
// last entry of each key colour, or -1.
void RecoloriePalette(RGBQUAD* pPalette, int32_t nCouleurs, const uint32_t* pnCouleurs, int32_t* pnIndices);
// The number of colour-table entries of a bitmap header (0 for a bitmap without one).
int32_t nNombreCouleursPalette(const BITMAPINFOHEADER& entete);
// A device-dependent bitmap made from the recoloured bitmap resource, or null.
HBITMAP hChargeBitmapRecolorie(HINSTANCE hInstance, uint32_t nIdentifiant, const uint32_t* pnCouleurs,
                               int32_t* pnIndices = nullptr);
// The recoloured bytes of the "BIN" bitmap file (a heap block for `delete[]`), or null.
uint8_t* pbChargeFichierRecolorie(HINSTANCE hInstance, uint32_t nIdentifiant, const uint32_t* pnCouleurs,
                                  uint32_t* pnTaille, int32_t* pnIndices = nullptr);

// A recoloured bitmap resource: the process-wide shared bitmap and this holder's own copy of it.
class CBitmapCouleursSysteme {
 public:
  // `pnCouleurs`: seven colour codes, or null for the default shades.
  CBitmapCouleursSysteme(HINSTANCE hInstance, uint32_t nIdentifiant, const uint32_t* pnCouleurs);
  CBitmapCouleursSysteme(const CBitmapCouleursSysteme&) = delete;
  CBitmapCouleursSysteme& operator=(const CBitmapCouleursSysteme&) = delete;
  virtual ~CBitmapCouleursSysteme();

  int32_t nAjouteReference();
  int32_t nLibereReference();
  void Charge();
  void Libere();

  HBITMAP hGetBitmap() const { return m_hCopie.get(); }
  HBITMAP hGetBitmapPartage() const { return m_hPartage; }
  const ox::SystemBitmapKey& Cle() const { return m_cle; }
  int32_t nIndiceCle(int nCle) const { return m_anIndices[nCle]; }

 private:
  long m_nReferences = 1;
  HINSTANCE m_hInstance;
  ox::SystemBitmapKey m_cle;
  int32_t m_anIndices[ox::kKeyColourCount];
  ox::GdiObject<HBITMAP> m_hCopie;
  HBITMAP m_hPartage = nullptr;  // the table's when registered, else m_partagePropre's
  ox::GdiObject<HBITMAP> m_partagePropre;
  bool m_bEnregistre = false;
};

// A recoloured "BIN" bitmap file: the process-wide shared bytes and this holder's own copy of them.
class CFichierBMPCouleursSysteme {
 public:
  CFichierBMPCouleursSysteme(HINSTANCE hInstance, uint32_t nIdentifiant, const uint32_t* pnCouleurs);
  CFichierBMPCouleursSysteme(const CFichierBMPCouleursSysteme&) = delete;
  CFichierBMPCouleursSysteme& operator=(const CFichierBMPCouleursSysteme&) = delete;
  virtual ~CFichierBMPCouleursSysteme();

  int32_t nAjouteReference();
  int32_t nLibereReference();
  void Charge();
  void Libere();

  const uint8_t* pbGetOctets() const { return m_pbCopie; }
  uint32_t nGetTaille() const { return m_nTailleCopie; }
  const uint8_t* pbGetOctetsPartages() const { return m_pbPartage; }
  int32_t nIndiceCle(int nCle) const { return m_anIndices[nCle]; }

 private:
  long m_nReferences = 1;
  HINSTANCE m_hInstance;
  ox::SystemBitmapKey m_cle;
  int32_t m_anIndices[ox::kKeyColourCount];
  const uint8_t* m_pbPartage = nullptr;
  uint32_t m_nTaillePartage = 0;
  uint8_t* m_pbCopie = nullptr;
  uint32_t m_nTailleCopie = 0;
  bool m_bEnregistre = false;
};

// Whether the images and bitmaps made from one resource and colour set may be shared: the image module exists and
// does not refuse it.
bool bPartageImagesAutorise();

#endif  // DRAW_IMAGES_SYSTEM_COLOUR_BITMAPS_H_
