/*
 * Shares one loaded GDI+ library and one GDI+ session among any number of callers through two
 * counters, then wraps pens, brushes and a few drawing calls around the GDI+ flat functions. Each
 * successful start holds one library reference as well as one start, and each stop gives both
 * back. The drawing helpers do not start GDI+ themselves: a start must come before the first pen
 * or brush, and those objects must be destroyed before the last stop. Created objects carry their
 * own status, and the drawing helpers do nothing when the native handle is null.
 */
#include "draw/images/gdiplus_loader.h"

#include <objbase.h>

#include <gdiplus.h>

#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"

namespace {
using StartupFunction = Gdiplus::Status(WINAPI*)(ULONG_PTR*, const Gdiplus::GdiplusStartupInput*,
                                                 Gdiplus::GdiplusStartupOutput*);
using ShutdownFunction = void(WINAPI*)(ULONG_PTR);

// The library is accepted only if it exports all of these names. Only the startup and shutdown
// addresses are kept afterwards.
constexpr const char* kEntries[] = {"GdiplusStartup",
                                    "GdiplusShutdown",
                                    "GdipGetImageEncoders",
                                    "GdipGetImageEncodersSize",
                                    "GdipCreateBitmapFromHBITMAP",
                                    "GdipSaveImageToFile",
                                    "GdipCreateFromHDC"};
constexpr int32_t kTriangleCapWidth = 3;
constexpr uint32_t kOpaqueAlpha = 0xFF000000;
constexpr uint32_t kOpaqueBlack = 0xFF000000;

HMODULE ghGdiPlus = nullptr;
// Set when the library cannot be loaded at all and not cleared afterwards, so later calls fail at
// once without searching the disk again.
bool gbEchecChargement = false;
// Counts direct loads and starts together. One load followed by two starts gives 3 references and
// 2 starts; after two stops the session is closed, but the library stays loaded for the remaining
// reference.
int32_t gnReferences = 0;
int32_t gnDemarrages = 0;
ULONG_PTR gnJeton = 0;
StartupFunction gpfnStartup = nullptr;
ShutdownFunction gpfnShutdown = nullptr;

// A graphics object on the device context, deleted at the end of the scope.
class Graphique {
 public:
  // A failed creation leaves the pointer null, so callers test get() before drawing. A failure to
  // set smoothing is ignored, and the shape is then drawn without it.
  Graphique(HDC dc, bool lisse) {
    if (Gdiplus::DllExports::GdipCreateFromHDC(dc, &m_graphique) != Gdiplus::Ok) m_graphique = nullptr;
    if (m_graphique && lisse) Gdiplus::DllExports::GdipSetSmoothingMode(m_graphique, Gdiplus::SmoothingModeAntiAlias);
  }
  Graphique(const Graphique&) = delete;
  Graphique& operator=(const Graphique&) = delete;
  ~Graphique() {
    if (m_graphique) Gdiplus::DllExports::GdipDeleteGraphics(m_graphique);
  }
  Gdiplus::GpGraphics* get() const { return m_graphique; }

 private:
  Gdiplus::GpGraphics* m_graphique = nullptr;
};
}  // namespace

// COLORREF keeps red in the low byte while GDI+ wants it above green and blue, so the two are
// swapped. RGB(255, 128, 0), stored as 0x000080FF, becomes 0xFFFF8000.
uint32_t ox::nArgbOpaque(COLORREF couleur) {
  return kOpaqueAlpha | (uint32_t(GetRValue(couleur)) << 16) | (uint32_t(GetGValue(couleur)) << 8) | GetBValue(couleur);
}

int32_t ox::nReferencesGdiPlus() { return gnReferences; }
int32_t ox::nDemarragesGdiPlus() { return gnDemarrages; }

bool ChargeGdiPlus() {
  if (gbEchecChargement) return false;
  if (gnReferences > 0) {
    ++gnReferences;
    return true;
  }
  if (!bVersionWindowsMin(0, 0)) return false;
  ghGdiPlus = LoadLibraryW(L"gdiplus.dll");
  if (!ghGdiPlus) {
    gbEchecChargement = true;
    return false;
  }
  bool complet = true;
  for (const char* nom : kEntries) complet = complet && GetProcAddress(ghGdiPlus, nom) != nullptr;
  if (!complet) {
    // An incomplete library may be replaced: a later call tries again.
    ox::LoadedModule(std::exchange(ghGdiPlus, nullptr)).reset();
    return false;
  }
  gpfnStartup = reinterpret_cast<StartupFunction>(GetProcAddress(ghGdiPlus, "GdiplusStartup"));
  gpfnShutdown = reinterpret_cast<ShutdownFunction>(GetProcAddress(ghGdiPlus, "GdiplusShutdown"));
  ++gnReferences;
  return true;
}

void LibereGdiPlus() {
  if (gnReferences <= 0) return;
  if (--gnReferences == 0 && ghGdiPlus) {
    ox::LoadedModule(std::exchange(ghGdiPlus, nullptr)).reset();
    gpfnStartup = nullptr;
    gpfnShutdown = nullptr;
  }
}

bool bDemarreGdiPlus() {
  if (!ChargeGdiPlus()) return false;
  bool demarre = gnDemarrages > 0;
  if (!demarre) {
    try {
      Gdiplus::GdiplusStartupInput entree;  // version 1, no debug callback, background thread, codecs
      // Passing no output structure is allowed because the default input leaves the GDI+
      // background thread enabled.
      demarre = gpfnStartup && gpfnStartup(&gnJeton, &entree, nullptr) == Gdiplus::Ok;
    } catch (...) {
      demarre = false;
    }
  }
  if (!demarre) {
    // The library reference taken above is given back, so that a failed start keeps nothing loaded.
    LibereGdiPlus();
    return false;
  }
  ++gnDemarrages;
  return true;
}

void ArreteGdiPlus() {
  if (gnDemarrages <= 0) return;
  // The shutdown function lives in the library, so the session must end before the reference is
  // released below.
  if (--gnDemarrages == 0) {
    if (gnJeton && gpfnShutdown) {
      try {
        gpfnShutdown(gnJeton);
      } catch (...) {
      }
    }
    gnJeton = 0;
  }
  // Runs on every counted stop, not just the last, to match the reference taken by each start.
  LibereGdiPlus();
}

// Returns null only when the allocation fails. If GDI+ refuses the pen, the object still comes
// back with a null native handle and the error in nStatut, so callers check both.
StyloGdiPlus* pclCreeStyloGdiPlus(COLORREF couleur, int32_t largeur) {
  // GdipAlloc returns raw memory and runs no constructor, so both fields are assigned explicitly;
  // the block must go back through GdipFree.
  auto* stylo = static_cast<StyloGdiPlus*>(Gdiplus::DllExports::GdipAlloc(sizeof(StyloGdiPlus)));
  if (!stylo) return nullptr;
  Gdiplus::GpPen* natif = nullptr;
  stylo->nStatut =
      Gdiplus::DllExports::GdipCreatePen1(ox::nArgbOpaque(couleur), Gdiplus::REAL(largeur), Gdiplus::UnitWorld, &natif);
  stylo->pNatif = natif;
  // Widths 1 and 2 keep the default flat ends, 3 gets triangular ends, and 4 or more gets round
  // ones.
  if (natif && largeur >= kTriangleCapWidth) {
    const Gdiplus::LineCap bout = largeur == kTriangleCapWidth ? Gdiplus::LineCapTriangle : Gdiplus::LineCapRound;
    Gdiplus::Status statut = Gdiplus::DllExports::GdipSetPenStartCap(natif, bout);
    // Only failures are stored, so a later success cannot hide an earlier error.
    if (statut != Gdiplus::Ok) stylo->nStatut = statut;
    statut = Gdiplus::DllExports::GdipSetPenEndCap(natif, bout);
    if (statut != Gdiplus::Ok) stylo->nStatut = statut;
  }
  return stylo;
}

void DetruitStyloGdiPlus(StyloGdiPlus* stylo) {
  if (!stylo) return;
  if (stylo->pNatif) Gdiplus::DllExports::GdipDeletePen(static_cast<Gdiplus::GpPen*>(stylo->pNatif));
  Gdiplus::DllExports::GdipFree(stylo);
}

PinceauGdiPlus* pclCreePinceauGdiPlus(COLORREF couleur) {
  auto* pinceau = static_cast<PinceauGdiPlus*>(Gdiplus::DllExports::GdipAlloc(sizeof(PinceauGdiPlus)));
  if (!pinceau) return nullptr;
  Gdiplus::GpSolidFill* natif = nullptr;
  pinceau->nStatut = Gdiplus::DllExports::GdipCreateSolidFill(ox::nArgbOpaque(couleur), &natif);
  pinceau->pNatif = natif;
  return pinceau;
}

// The copy owns its own native brush, so either object can be destroyed first. A source without a
// native brush yields an object marked InvalidParameter, not null.
PinceauGdiPlus* pclClonePinceauGdiPlus(const PinceauGdiPlus* pinceau) {
  if (!pinceau) return nullptr;
  auto* copie = static_cast<PinceauGdiPlus*>(Gdiplus::DllExports::GdipAlloc(sizeof(PinceauGdiPlus)));
  if (!copie) return nullptr;
  Gdiplus::GpBrush* natif = nullptr;
  copie->nStatut = pinceau->pNatif
                       ? Gdiplus::DllExports::GdipCloneBrush(static_cast<Gdiplus::GpBrush*>(pinceau->pNatif), &natif)
                       : Gdiplus::InvalidParameter;
  copie->pNatif = natif;
  return copie;
}

void DetruitPinceauGdiPlus(PinceauGdiPlus* pinceau) {
  if (!pinceau) return;
  if (pinceau->pNatif) Gdiplus::DllExports::GdipDeleteBrush(static_cast<Gdiplus::GpBrush*>(pinceau->pNatif));
  Gdiplus::DllExports::GdipFree(pinceau);
}

void TraceLigneGdiPlus(HDC dc, const StyloGdiPlus* stylo, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!stylo || !stylo->pNatif) return;
  Graphique graphique(dc, true);
  if (graphique.get())
    Gdiplus::DllExports::GdipDrawLineI(graphique.get(), static_cast<Gdiplus::GpPen*>(stylo->pNatif), x1, y1, x2, y2);
}

// GDI+ takes a width and height, so a rectangle from 10 to 30 gives 20, and the outline is centred
// on the right and bottom edges rather than kept inside them.
void TraceEllipseGdiPlus(HDC dc, const StyloGdiPlus* stylo, const RECT& rect) {
  if (!stylo || !stylo->pNatif) return;
  Graphique graphique(dc, true);
  if (graphique.get())
    Gdiplus::DllExports::GdipDrawEllipseI(graphique.get(), static_cast<Gdiplus::GpPen*>(stylo->pNatif), rect.left,
                                          rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void RemplitEllipseGdiPlus(HDC dc, const PinceauGdiPlus* pinceau, const RECT& rect) {
  if (!pinceau || !pinceau->pNatif) return;
  Graphique graphique(dc, false);
  if (graphique.get())
    Gdiplus::DllExports::GdipFillEllipseI(graphique.get(), static_cast<Gdiplus::GpBrush*>(pinceau->pNatif), rect.left,
                                          rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void RemplitRectangleNoirGdiPlus(HDC dc, const RECT& rect) {
  Gdiplus::GpSolidFill* noir = nullptr;
  if (Gdiplus::DllExports::GdipCreateSolidFill(kOpaqueBlack, &noir) != Gdiplus::Ok) return;
  {
    // The inner block deletes the graphics object before the brush it drew with.
    Graphique graphique(dc, false);
    if (graphique.get())
      Gdiplus::DllExports::GdipFillRectangleI(graphique.get(), noir, rect.left, rect.top, rect.right - rect.left,
                                              rect.bottom - rect.top);
  }
  Gdiplus::DllExports::GdipDeleteBrush(noir);
}
