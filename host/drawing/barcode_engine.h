// The stand-in runtime's object factory and the one class it makes, the bar-code engine "CodeBarre": EAN-13 (kind
// ox::host::kSymbologyEan13) and Code 128 (kind ox::host::kSymbologyCode128) encoded for real, drawn in whole
// modules through the painter it is given, with the human-readable text under the bars.
#ifndef OX220VM_DRAWING_BARCODE_ENGINE_H
#define OX220VM_DRAWING_BARCODE_ENGINE_H

#include <stdint.h>

#include <string>
#include <vector>

class IFabriqueObjetsVM;

namespace ox::host {
// Symbology kinds of the engine (the description's third word).
inline constexpr int32_t kSymbologyEan13 = 1;
inline constexpr int32_t kSymbologyCode128 = 2;
// Flags of the description's option word that the engine reads: the text under the bars, and the placement
// of the symbol in its rectangle (the bar-code control's codes 0, 1 and 2).
inline constexpr uint32_t kBarcodeShowText = 0x10000000;
inline constexpr uint32_t kBarcodeLeft = 0x4000000, kBarcodeCentre = 0x2000000, kBarcodeRight = 0x8000000;
inline constexpr uint32_t kBarcodeTop = 0x1000000, kBarcodeMiddle = 0x400000, kBarcodeBottom = 0x800000;

// The modules of a symbol, left to right, quiet zones included (true a bar), and the text printed under it;
// false, with the reason, for content the symbology cannot hold.
struct BarcodeModules {
  std::vector<bool> modules;
  int32_t quietLeft = 0, quietRight = 0;
  std::wstring text;
};
bool EncodeEan13(const std::wstring& digits, BarcodeModules& out, std::wstring& error);
bool EncodeCode128(const std::wstring& text, BarcodeModules& out, std::wstring& error);

// The factory that the runtime answers for its object-factory service.
IFabriqueObjetsVM& TheObjectFactory();
}  // namespace ox::host

#endif  // OX220VM_DRAWING_BARCODE_ENGINE_H
