/*
 * Wraps a GDI font and a laid-out text as counted objects that the library holds through
 * interfaces. Fonts enter themselves in a locked set when made and leave it when destroyed, which
 * lets Font::From tell this module's fonts from foreign ones. A layout keeps a reference on its
 * font, measures through MeasureText on first demand, and draws by handing its text to
 * Painter::TextAt.
 */
#include "painter_text.h"

#include <string.h>

#include <mutex>
#include <set>

#include <ox220obj/painter.h>

#include "painter.h"

namespace ox::host {
namespace {

// The fonts alive now, so that a font handed back to a painter is known to be ours.
struct LiveFonts {
  std::mutex lock;
  std::set<const IPolicePeintre*> fonts;
};

LiveFonts& TheFonts() {
  // Allocated once and not freed, so a font destroyed while the process ends still finds the lock
  // and the set.
  static auto* live = new LiveFonts;
  return *live;
}

std::atomic<long> liveLayouts{0};

// The font record's layout after its counted base (an operation table and a 32-bit count).
struct FontRecordFields {
  wchar_t name[32];
  uint32_t style;  // 8 bold, 4 italic, 2 underline, 16 strike-out
  int32_t points;
  int32_t angle;
  int32_t carried;
  uint32_t recordSize;
  uint32_t characterSet;
};
// The fields start at byte 8 in a 32-bit process (4 + 4) and at byte 12 in a 64-bit one (8 + 4).
constexpr size_t kFontRecordFieldsOffset = sizeof(void*) + sizeof(int32_t);
constexpr uint32_t kBold = 8, kItalic = 4, kUnderline = 2, kStrikeOut = 16;

}  // namespace

Font::Font(const LOGFONTW& logFont) : handle_(CreateFontIndirectW(&logFont)) {
  LiveFonts& live = TheFonts();
  std::lock_guard guard(live.lock);
  live.fonts.insert(this);
}

Font::~Font() {
  LiveFonts& live = TheFonts();
  std::lock_guard guard(live.lock);
  live.fonts.erase(this);
}

// The pointer is only compared with the set before the cast, so a foreign object is not read. The
// lock covers the lookup alone: the caller must hold a reference for the result to stay valid.
Font* Font::From(IPolicePeintre* font) {
  if (font == nullptr) return nullptr;
  LiveFonts& live = TheFonts();
  std::lock_guard guard(live.lock);
  return live.fonts.count(font) != 0 ? static_cast<Font*>(font) : nullptr;
}

long Font::Live() {
  LiveFonts& live = TheFonts();
  std::lock_guard guard(live.lock);
  return static_cast<long>(live.fonts.size());
}

LOGFONTW Font::FromRecord(const void* record) {
  FontRecordFields fields{};
  memcpy(&fields, static_cast<const uint8_t*>(record) + kFontRecordFieldsOffset, sizeof(fields));
  LOGFONTW logFont{};
  // A negative height asks GDI for the character height rather than the cell height: 12 points
  // give -16, and 10 points give -13 after rounding.
  logFont.lfHeight = -MulDiv(fields.points, 96, 72);
  // GDI counts angles in tenths of a degree, so 90 becomes 900.
  logFont.lfEscapement = logFont.lfOrientation = 10 * fields.angle;
  logFont.lfWeight = (fields.style & kBold) ? FW_BOLD : FW_NORMAL;
  logFont.lfItalic = (fields.style & kItalic) ? 1 : 0;
  logFont.lfUnderline = (fields.style & kUnderline) ? 1 : 0;
  logFont.lfStrikeOut = (fields.style & kStrikeOut) ? 1 : 0;
  logFont.lfCharSet = fields.characterSet == DEFAULT_CHARSET ? DEFAULT_CHARSET : (fields.characterSet & 0xFF);
  fields.name[31] = 0;
  wcsncpy(logFont.lfFaceName, fields.name, LF_FACESIZE - 1);
  return logFont;
}

int32_t Font::nAjouteReference() { return ++references_; }

int32_t Font::nLibere() {
  const int32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

SIZE MeasureText(HDC dc, Font* font, const wchar_t* text, int32_t length, uint32_t format, int32_t wrapWidth) {
  if (text == nullptr) return {0, 0};
  WindowDc screen;
  if (dc == nullptr) screen = WindowDc(nullptr);
  HDC measuring = dc != nullptr ? dc : screen.get();
  SIZE size{0, 0};
  {
    const Selection selection(measuring, font != nullptr ? font->Handle() : nullptr);
    RECT box{0, 0, (format & DT_WORDBREAK) && wrapWidth > 0 ? wrapWidth : 0, 0};
    // DT_CALCRECT only grows the box and draws nothing; the alignment flags are removed because
    // the size does not depend on them.
    DrawTextW(measuring, text, length, &box, (format & ~(DT_VCENTER | DT_BOTTOM | DT_CENTER | DT_RIGHT)) | DT_CALCRECT);
    size = {box.right - box.left, box.bottom - box.top};
  }
  return size;
}

TextLayout::TextLayout(Font* font, const wchar_t* text, int32_t length)
    : font_(font),
      text_(text == nullptr ? L""
            : length < 0    ? std::wstring(text)
                            : std::wstring(text, length)) {
  if (font_ != nullptr) font_->nAjouteReference();
  ++liveLayouts;
}

TextLayout::~TextLayout() {
  if (font_ != nullptr) font_->nLibere();
  --liveLayouts;
}

long TextLayout::Live() { return liveLayouts; }

int32_t TextLayout::nAjouteReference() { return ++references_; }

int32_t TextLayout::nLibere() {
  const int32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

void TextLayout::GetTaille(double* width, double* height) {
  // The text and font stay fixed after construction, so the first size remains valid.
  if (!measured_) {
    size_ = MeasureText(nullptr, font_, text_.c_str(), static_cast<int32_t>(text_.size()), DT_NOPREFIX, 0);
    measured_ = true;
  }
  if (width != nullptr) *width = size_.cx;
  if (height != nullptr) *height = size_.cy;
}

void TextLayout::Dessine(IPeintre* painter, double x, double y, const DescBrosse* brush) {
  Painter* ours = Painter::From(painter);
  if (ours == nullptr || brush == nullptr || brush->nStyle == ox::kBrushNone) return;
  ours->TextAt(font_, text_.c_str(), static_cast<int32_t>(text_.size()), x, y, brush->nCouleur, brush->nAlpha,
               DT_NOPREFIX);
}

}  // namespace ox::host
