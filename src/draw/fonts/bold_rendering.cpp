/*
 * Decides whether two fonts look the same by drawing a short sample with each in an off-screen
 * bitmap and comparing the pixels. Encre turns a font into a map of inked pixels, and
 * bGrasIndiscernable compares two such maps. The answer is then kept in a table shared by all
 * threads under a lock.
 */
#include "draw/fonts/bold_rendering.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "core/system/owned_handle.h"
#include "draw/services/device_context.h"

namespace {

// Letters with round, straight and slanted strokes, each drawn in a cell of its own (the faces' advances differ),
// without smoothing.
constexpr wchar_t kEchantillon[] = L"Hamvo";
constexpr int kLettres = 5;

// The sample's ink with the font: one byte per pixel, 1 where the text drew.
std::vector<BYTE> Encre(const LOGFONTW& police) {
  // A cell is twice the font's height, from 16 to 256 pixels: a height of -15 gives 30, and 0
  // gives 16.
  const int nCellule = std::clamp(2 * std::abs(static_cast<int>(police.lfHeight)), 16, 256);
  const int nLargeur = nCellule * kLettres;
  const int nHauteur = nCellule;
  LOGFONTW nette = police;
  nette.lfQuality = NONANTIALIASED_QUALITY;
  const ox::MemoryDc dc(CreateCompatibleDC(nullptr));
  void* pixels = nullptr;
  const ox::GdiObject<HBITMAP> surface(hCreeDIBSection(dc.get(), nLargeur, -nHauteur, 32, &pixels));
  const ox::GdiObject<HFONT> font(CreateFontIndirectW(&nette));
  std::vector<BYTE> encre;
  if (!dc.get() || !surface.get() || !pixels || !font.get()) return encre;
  const ox::ScopedSelect choisie(dc.get(), surface.get());
  const ox::ScopedSelect ecrite(dc.get(), font.get());
  const RECT tout{0, 0, nLargeur, nHauteur};
  FillRect(dc.get(), &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dc.get(), TRANSPARENT);
  SetTextColor(dc.get(), RGB(0, 0, 0));
  for (int i = 0; i < kLettres; ++i) TextOutW(dc.get(), i * nCellule, 0, kEchantillon + i, 1);
  // GDI may batch its calls, so they must be finished before the pixels are read directly.
  GdiFlush();
  const auto* p = static_cast<const uint32_t*>(pixels);
  encre.resize(static_cast<size_t>(nLargeur) * nHauteur);
  // The top byte of a 32-bit pixel carries no colour and is masked out.
  for (size_t i = 0; i < encre.size(); ++i) encre[i] = (p[i] & 0xFFFFFF) != 0xFFFFFF;
  return encre;
}

}  // namespace

bool ox::bGrasIndiscernable(const LOGFONTW& normale, const LOGFONTW& grasse) {
  using Cle = std::tuple<std::wstring, LONG, LONG, LONG, BYTE, BYTE>;
  static std::mutex verrou;
  static std::map<Cle, bool> reponses;
  const Cle cle{grasse.lfFaceName, grasse.lfHeight, grasse.lfWidth, grasse.lfWeight, grasse.lfItalic, grasse.lfCharSet};
  {
    const std::lock_guard<std::mutex> garde(verrou);
    if (const auto trouvee = reponses.find(cle); trouvee != reponses.end()) return trouvee->second;
  }
  // The lock is not held while drawing. Two threads may work out the same answer, and emplace
  // keeps the first.
  const std::vector<BYTE> a = Encre(normale), b = Encre(grasse);
  // An empty map means that drawing failed, and two failures must not count as equal ink.
  const bool bPareil = !a.empty() && a == b;
  const std::lock_guard<std::mutex> garde(verrou);
  reponses.emplace(cle, bPareil);
  return bPareil;
}
