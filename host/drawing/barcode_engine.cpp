/*
 * Turns texts into EAN-13 or Code 128 symbols and paints them. An encoder writes a row of modules,
 * true for a bar, with the quiet zones at both ends included. The engine takes colours, flags,
 * kind and text from a description in nAppliqueParametres and keeps the encoded symbol; nDessine
 * then paints it into the rectangle set by nSetRectangle, so both calls must come before it.
 * nSetValeur only stores a text in the description and checks it, leaving the kept symbol as it
 * was. A factory creates the engines by family and class name, and each lives until its Libere.
 */
#include "barcode_engine.h"

#include <windows.h>

#include <algorithm>
#include <atomic>

#include <ox220obj/barcode_description.h>
#include <ox220obj/barcode_engine.h>
#include <ox220obj/error.h>
#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/painter_records.h>
#include <ox220obj/painter_text.h>

#include "calls/host_values.h"
#include "drawing.h"

namespace ox::host {

namespace {

// Raised by the constructor and lowered by the destructor; atomic, so engines on different threads
// can share it.
std::atomic<long> liveEngines{0};

// ---- EAN-13

// The left half's digits in odd parity (L), the right half's (R, the complement of L); even parity (G) is R
// read backwards.
constexpr const char* kEanL[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                   "0110001", "0101111", "0111011", "0110111", "0001011"};
// Which of the left half's six digits take even parity, by the first digit (1 = G).
constexpr const char* kEanParity[10] = {"000000", "001011", "001101", "001110", "010011",
                                        "011001", "011100", "010101", "010110", "011010"};
// In modules. The symbol is then 11 + 3 + 42 + 5 + 42 + 3 + 7 = 113 modules wide.
constexpr int32_t kEanQuietLeft = 11, kEanQuietRight = 7;

void Append(std::vector<bool>& modules, const char* pattern) {
  for (const char* p = pattern; *p; ++p) modules.push_back(*p == '1');
}

// Derives the three sets from the one L table. Digit 0 gives 0001101 in L, 1110010 in R and
// 0100111 in G. The digit must be 0 to 9, as it indexes the table.
void AppendDigit(std::vector<bool>& modules, int digit, char set) {
  const char* l = kEanL[digit];
  for (int i = 0; i < 7; ++i) {
    const bool lBar = l[i] == '1';
    if (set == 'L')
      modules.push_back(lBar);
    else if (set == 'R')
      modules.push_back(!lBar);
    else
      modules.push_back(l[6 - i] == '0');  // G: R backwards
  }
}

// Weights alternate 1 and 3 from the left. For 123456789012 the sum is 26 + 3 * 22 = 92, so the
// digit is 8. The outer remainder turns 10 into 0 when the sum is a multiple of ten. Only the
// first twelve characters are read, so a 13-digit text may be passed as it is.
int EanCheckDigit(const std::wstring& twelve) {
  int sum = 0;
  for (size_t i = 0; i < 12; ++i) sum += (twelve[i] - L'0') * (i % 2 == 0 ? 1 : 3);
  return (10 - sum % 10) % 10;
}

// ---- Code 128

// Bar and space widths of the 106 symbols and the stop (which has a seventh element, its final bar).
constexpr const char* kCode128[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",
    "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212",
    "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121",
    "111323", "131123", "131321", "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331",
    "132131", "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131", "311123",
    "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111", "111224", "111422", "121124",
    "121421", "141122", "141221", "112214", "112412", "122114", "122411", "142112", "142211", "241211", "221114",
    "413111", "241112", "134111", "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112",
    "421211", "212141", "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};
// These are indexes into kCode128, like the data values, so one loop can draw the whole symbol.
constexpr int kStartB = 104, kStartC = 105, kStop = 106;
constexpr int32_t kCode128Quiet = 10;

// Widths alternate starting with a bar: "212222" gives two bar modules, one space, two bars and so
// on, 11 in all. The stop pattern gives 13 and ends on a bar.
void AppendWidths(std::vector<bool>& modules, const char* widths) {
  bool bar = true;
  for (const char* p = widths; *p; ++p, bar = !bar) modules.insert(modules.end(), size_t(*p - '0'), bar);
}

// Accepts ASCII 0 to 9 only, which keeps the later subtraction of L'0' within 0 to 9. An empty
// text answers false.
bool AllDigits(const std::wstring& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

// ---- The engine

class BarcodeEngine final : public IMoteurCodeBarre {
 public:
  BarcodeEngine() { ++liveEngines; }

  // The object frees itself, so it must come from new and must not be used after this call.
  void OXSTDCALL Libere() override { delete this; }

  // The width is in modules, quiet zones included, which is the width at one pixel per module.
  // Returns 1 while no symbol is encoded; either pointer may be null.
  int32_t OXSTDCALL nGetTaille(int32_t* width, int32_t* height) override {
    if (symbol_.modules.empty()) return 1;
    if (width) *width = int32_t(symbol_.modules.size());
    if (height) *height = kMinimumHeight;
    return 0;
  }

  // The pointer is into the engine's own string, so it holds only until the next call that sets or
  // clears the error, or until Libere.
  const wchar_t* OXSTDCALL pszGetErreur() override { return error_.c_str(); }

  // A reversed rectangle is refused and the former one stays. One of zero width or height is
  // accepted here, but nDessine draws nothing in it.
  int32_t OXSTDCALL nSetRectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) override {
    if (right < left || bottom < top) return 1;
    rect_ = RECT{left, top, right, bottom};
    return 0;
  }

  void OXSTDCALL SetCouleurBarres(uint32_t colour) override { bars_ = colour; }
  void OXSTDCALL SetCouleurFond(uint32_t colour) override { background_ = colour; }

  // Answers 1 for success and 0 for failure, the other way round from the engine's other int32_t
  // methods.
  int32_t OXSTDCALL nAppliqueParametres(IDescriptionCodeBarre* description) override {
    if (!description) return 0;
    bars_ = uint32_t(description->nGetMot1());
    background_ = uint32_t(description->nGetMot2());
    flags_ = uint32_t(description->nGetMot4());
    const int32_t kind = description->nGetMot3();
    const wchar_t* text = description->pszGetTexte();
    // The old symbol goes first, so after a failure nDessine paints the background alone and not
    // the previous code.
    symbol_ = BarcodeModules{};
    error_.clear();
    bool encoded = false;
    if (kind == kSymbologyEan13) {
      encoded = EncodeEan13(text ? text : L"", symbol_, error_);
    } else if (kind == kSymbologyCode128) {
      encoded = EncodeCode128(text ? text : L"", symbol_, error_);
    } else {
      error_ = L"This bar code kind is not known: " + std::to_wstring(kind) + L".";
    }
    if (!encoded) symbol_ = BarcodeModules{};
    return encoded ? 1 : 0;
  }

  int32_t OXSTDCALL nSetValeur(IDescriptionCodeBarre* description, const CValeur* value, void*) override {
    if (!description) return 1;
    if (!value) return 0;
    const std::wstring text = calls::TextOfValue(value);
    // The text is stored before it is checked, so a refused value stays in the description.
    description->SetTexte(text.c_str());
    // The content is checked now, so that the caller hears of a bad value at once.
    BarcodeModules check;
    error_.clear();
    const int32_t kind = description->nGetMot3();
    // An unknown kind passes here, as there is nothing to check the text against;
    // nAppliqueParametres reports it.
    const bool valid = kind == kSymbologyEan13     ? EncodeEan13(text, check, error_)
                       : kind == kSymbologyCode128 ? EncodeCode128(text, check, error_)
                                                   : true;
    return valid ? 0 : 1;
  }

  int32_t OXSTDCALL nDessine(IPeintre* painter, int32_t) override {
    if (!painter) return 1;
    const int32_t width = rect_.right - rect_.left, height = rect_.bottom - rect_.top;
    if (width <= 0 || height <= 0) return 1;
    const RectPeintre whole{rect_.left, rect_.top, width, height};
    const DescBrosse background = Brush(background_);
    // Painted before the symbol is tested, so the area is cleared even when there is nothing to
    // encode.
    painter->Rectangle(&background, nullptr, &whole);
    if (symbol_.modules.empty()) return 1;
    // Whole pixels per module keep every bar's edges sharp for a reader. Above 96 dpi the module keeps the width it
    // would have at 96 dpi, scaled: a bar then covers a whole number of pixels give or take one, and the symbol
    // keeps its size on the screen.
    const int32_t count = int32_t(symbol_.modules.size());
    const double scale = Scale(painter);
    double module = std::max(1, width / count);
    // Example: 113 modules in 200 pixels at scale 1.5. Whole pixels give 200 / 113 = 1; at 96 dpi
    // there are 133 pixels, also 1 per module, which scales to 1.5. That needs 169.5 pixels and
    // fits, so 1.5 is taken.
    const double scaled = std::max(1, int32_t(width / scale) / count) * scale;
    if (scaled > module && scaled * count <= width) module = scaled;
    const int32_t symbolWidth = int32_t(module * count + 0.5);
    const bool showText = (flags_ & kBarcodeShowText) != 0 && !symbol_.text.empty();
    const int32_t minimumText = int32_t(kMinimumTextHeight * scale + 0.5);
    // The text takes at most a quarter of the height. With module 2 and scale 1 it wants max(10,
    // 16) = 16 pixels: a height of 100 grants them, a height of 40 allows only 10.
    const int32_t textHeight = showText ? std::min(height / 4, std::max(minimumText, int32_t(module * 8 + 0.5))) : 0;
    const int32_t symbolHeight = std::min(height, int32_t(module * kMaximumHeightModules + 0.5) + textHeight);
    int32_t x = rect_.left + (width - symbolWidth) / 2;
    // Left wins over the other flags, right counts only without centre, and no flag at all means
    // centred. The vertical flags below follow the same pattern.
    if (flags_ & kBarcodeLeft)
      x = rect_.left;
    else if ((flags_ & kBarcodeRight) && !(flags_ & kBarcodeCentre))
      x = rect_.right - symbolWidth;
    int32_t y = rect_.top + (height - symbolHeight) / 2;
    if (flags_ & kBarcodeTop)
      y = rect_.top;
    else if ((flags_ & kBarcodeBottom) && !(flags_ & kBarcodeMiddle))
      y = rect_.bottom - symbolHeight;
    const DescBrosse bar = Brush(bars_);
    const int32_t barHeight = symbolHeight - textHeight;
    // Each edge is rounded from the symbol's start, so rounding errors do not add up along the
    // bars. With module 1.5 the edges fall at 0, 2, 3, 5.
    const auto edge = [&](int32_t i) { return x + int32_t(i * module + 0.5); };
    for (int32_t i = 0; i < count;) {
      if (!symbol_.modules[size_t(i)]) {
        ++i;
        continue;
      }
      // Neighbouring bar modules are painted as one rectangle, whose width is the difference of
      // two rounded edges.
      int32_t run = 1;
      while (i + run < count && symbol_.modules[size_t(i + run)]) ++run;
      const RectPeintre rect{edge(i), y, edge(i + run) - edge(i), barHeight};
      painter->Rectangle(&bar, nullptr, &rect);
      i += run;
    }
    if (showText) DrawText(painter, bar, x, y + barHeight, module, symbolWidth, textHeight);
    return 0;
  }

 private:
  static constexpr int32_t kMinimumHeight = 30;
  static constexpr int32_t kMaximumHeightModules = 70;
  static constexpr int32_t kMinimumTextHeight = 10;

  // Private, so an engine can be neither a local variable nor deleted from outside; Libere is the
  // only way out.
  ~BarcodeEngine() { --liveEngines; }

  // Pixels per 96-dpi pixel: the resolution factor of the picture drawn into, else the screen's.
  static double Scale(IPeintre* painter) {
    // The target picture comes first because its resolution can differ from the screen's. On the
    // screen path, 144 dpi gives 1.5.
    if (IImagePeintre* target = painter->pclGetImage(OXFALSE)) {
      const double scale = target->dGetEchelle();
      if (scale > 0) return scale;
    }
    const HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi / 96.0 : 1.0;
  }

  static DescBrosse Brush(uint32_t colour) {
    DescBrosse brush{};
    brush.nTaille = sizeof(DescBrosse);
    brush.nStyle = ox::kBrushFilled;
    brush.nCouleur = colour;
    brush.nAlpha = ox::kOpaque;
    return brush;
  }

  // EAN-13 prints its first digit in the left quiet zone and six digits under each half; other symbologies their
  // text centred.
  void DrawText(IPeintre* painter, const DescBrosse& brush, int32_t x, int32_t y, double module, int32_t width,
                int32_t height) {
    // Below six pixels the text is left out, while the space reserved for it stays empty.
    if (height < 6) return;
    LOGFONTW font{};
    // In a LOGFONT a negative height asks for the character height, without the internal leading.
    font.lfHeight = -height;
    font.lfWeight = FW_NORMAL;
    font.lfQuality = ANTIALIASED_QUALITY;
    wcscpy_s(font.lfFaceName, L"Arial");
    IPolicePeintre* face = painter->pclCreePoliceLogFont(&font, 1.0);
    if (!face) return;
    constexpr uint32_t kFormat = DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX;
    auto print = [&](const std::wstring& part, double from, double to) {
      const int32_t left = int32_t(from + 0.5), right = int32_t(to + 0.5);
      const RectPeintre rect{x + left, y, right - left, height};
      painter->DessineTexte(face, &brush, part.c_str(), int32_t(part.size()), &rect, kFormat);
    };
    // A Code 128 text can have 13 characters too; its quiet zone of 10 modules, against 11, tells
    // the two apart.
    if (symbol_.text.size() == 13 && symbol_.quietLeft == kEanQuietLeft) {
      print(symbol_.text.substr(0, 1), 0, module * (kEanQuietLeft - 1));
      // The left digits start after the quiet zone and the 3-module guard and span 6 * 7 = 42
      // modules, 14 to 56. The right half starts after 3 + 42 + 5 = 50 more modules, so it spans
      // 61 to 103.
      print(symbol_.text.substr(1, 6), module * (kEanQuietLeft + 3), module * (kEanQuietLeft + 45));
      print(symbol_.text.substr(7, 6), module * (kEanQuietLeft + 50), module * (kEanQuietLeft + 92));
    } else {
      print(symbol_.text, 0, width);
    }
    // The font was created for this call and is given back here, after the last print.
    face->nLibere();
  }

  // Empty until nSetRectangle is called, and nDessine returns 1 until then.
  RECT rect_{};
  uint32_t bars_ = 0x000000, background_ = 0xFFFFFF, flags_ = 0;
  BarcodeModules symbol_;
  std::wstring error_;
};

class ObjectFactory final : public IFabriqueObjetsVM {
 public:
  // The name must match exactly, case included. The cast to the interface comes before the
  // conversion to void*, so the caller can cast the pointer back to that interface. Otherwise the
  // result is null, with a message if an error object was given.
  void* OXSTDCALL pclCree(int32_t, int32_t family, const wchar_t* name, CXError* error) override {
    if (family == ox::kFamilleMoteurCodeBarre && name && wcscmp(name, ox::kClasseMoteurCodeBarre) == 0)
      return static_cast<IMoteurCodeBarre*>(new BarcodeEngine);
    if (error) {
      const std::wstring message = L"The runtime has no class \"" + std::wstring(name ? name : L"") + L"\".";
      auto* fields = reinterpret_cast<ox::ErrorLayout*>(error);
      reinterpret_cast<ox::ErrorInterface*>(error)->pszAffecteTexte(&fields->pszMessage, message.c_str());
    }
    return nullptr;
  }
};

}  // namespace

bool EncodeEan13(const std::wstring& digits, BarcodeModules& out, std::wstring& error) {
  if ((digits.size() != 12 && digits.size() != 13) || !AllDigits(digits)) {
    error = L"An EAN-13 bar code holds 12 or 13 digits: \"" + digits + L"\" cannot be encoded.";
    return false;
  }
  const int check = EanCheckDigit(digits);
  // A thirteenth digit is verified, not replaced; with twelve digits the computed one is added.
  if (digits.size() == 13 && digits[12] - L'0' != check) {
    error = L"The check digit of \"" + digits + L"\" should be " + std::to_wstring(check) + L".";
    return false;
  }
  std::wstring all = digits.substr(0, 12);
  all += wchar_t(L'0' + check);
  // assign drops whatever the output held. Refusals return before this point and leave it
  // untouched.
  out.modules.assign(size_t(kEanQuietLeft), false);
  Append(out.modules, "101");
  // The first digit gets no bars of its own: it shows in which left digits use the G set. A
  // leading 4 selects 010011, so the second, fifth and sixth left digits are in G.
  const char* parity = kEanParity[all[0] - L'0'];
  for (int i = 1; i <= 6; ++i) AppendDigit(out.modules, all[size_t(i)] - L'0', parity[i - 1] == '1' ? 'G' : 'L');
  Append(out.modules, "01010");
  for (int i = 7; i <= 12; ++i) AppendDigit(out.modules, all[size_t(i)] - L'0', 'R');
  Append(out.modules, "101");
  out.modules.insert(out.modules.end(), size_t(kEanQuietRight), false);
  out.quietLeft = kEanQuietLeft;
  out.quietRight = kEanQuietRight;
  // Includes the check digit, so a 12-digit input is printed with 13, the length DrawText looks
  // for.
  out.text = all;
  return true;
}

bool EncodeCode128(const std::wstring& text, BarcodeModules& out, std::wstring& error) {
  if (text.empty()) {
    error = L"A Code 128 bar code needs at least one character.";
    return false;
  }
  for (wchar_t c : text) {
    if (c < 32 || c > 126) {
      error = L"Code 128 holds printable ASCII characters only: \"" + text + L"\" cannot be encoded.";
      return false;
    }
  }
  // An even run of digits packs two to a symbol (code set C); anything else is code set B.
  std::vector<int> values;
  // "1234" is packed as 12 and 34. "123", with an odd count, and "12", being shorter than four, go
  // through set B.
  const bool pairs = AllDigits(text) && text.size() % 2 == 0 && text.size() >= 4;
  values.push_back(pairs ? kStartC : kStartB);
  if (pairs) {
    for (size_t i = 0; i < text.size(); i += 2) values.push_back((text[i] - L'0') * 10 + (text[i + 1] - L'0'));
  } else {
    // Set B numbers the characters from the space: 'A' is 65 - 32 = 33. The range check above
    // keeps the values within 0 to 94.
    for (wchar_t c : text) values.push_back(int(c) - 32);
  }
  int sum = values[0];
  // Each value is weighted by its position, with the start symbol added once. For "1234" that is
  // 105 + 12 * 1 + 34 * 2 = 185, and 185 % 103 = 82, so the symbols are 105, 12, 34, 82, 106.
  for (size_t i = 1; i < values.size(); ++i) sum += values[i] * int(i);
  values.push_back(sum % 103);
  values.push_back(kStop);
  out.modules.assign(size_t(kCode128Quiet), false);
  for (int value : values) AppendWidths(out.modules, kCode128[value]);
  out.modules.insert(out.modules.end(), size_t(kCode128Quiet), false);
  out.quietLeft = out.quietRight = kCode128Quiet;
  out.text = text;
  return true;
}

// One factory, made on the first call, serves all callers; it has no state of its own and keeps no
// hold on the engines it creates.
IFabriqueObjetsVM& TheObjectFactory() {
  static ObjectFactory factory;
  return factory;
}

// A snapshot of the engines created and not yet released; another thread may change it right
// after.
long LiveBarcodeEngines() { return liveEngines.load(); }

}  // namespace ox::host
