// The text objects of the drawing module: a font (a GDI font made from the library's font record or from a
// LOGFONTW and a scale) and a laid-out text that measures itself and draws itself through a painter.
#ifndef OX220VM_DRAWING_PAINTER_TEXT_H
#define OX220VM_DRAWING_PAINTER_TEXT_H

#include <windows.h>

#include <atomic>
#include <string>

#include <ox220obj/painter_text.h>

#include "gdi_holders.h"

namespace ox::host {

// A font object: one GDI font, counted.
class Font final : public IPolicePeintre {
 public:
  explicit Font(const LOGFONTW& logFont);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The font behind a font object of this module, or null for any other object.
  static Font* From(IPolicePeintre* font);
  static long Live();
  // The LOGFONTW of the library's font record (a face name, a size in points at 96 DPI, an angle, style flags
  // and a character set, after the record's counted base).
  static LOGFONTW FromRecord(const void* record);

  int32_t OXTHISCALL nAjouteReference() override;
  int32_t OXTHISCALL nLibere() override;

  HFONT Handle() const { return handle_.get(); }

 private:
  ~Font();
  std::atomic<int32_t> references_{1};
  OwnedFont handle_;
};

// The size of a text in a font with DrawText's flags; with DT_WORDBREAK the text wraps in `wrapWidth` (when it is
// above 0).
SIZE MeasureText(HDC dc, Font* font, const wchar_t* text, int32_t length, uint32_t format, int32_t wrapWidth);

// A laid-out text: the text and its font, measured once, drawn at a position through a painter.
class TextLayout final : public IMiseEnPageTexte {
 public:
  TextLayout(Font* font, const wchar_t* text, int32_t length);
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;
  static long Live();

  int32_t OXTHISCALL nAjouteReference() override;
  int32_t OXTHISCALL nLibere() override;
  void OXTHISCALL GetTaille(double* pdLargeur, double* pdHauteur) override;
  void OXTHISCALL Dessine(IPeintre* pPeintre, double dX, double dY, const DescBrosse* pBrosse) override;

 private:
  ~TextLayout();
  std::atomic<int32_t> references_{1};
  Font* font_;  // referenced; may be null (the system font)
  std::wstring text_;
  bool measured_ = false;
  SIZE size_{};
};

}  // namespace ox::host

#endif  // OX220VM_DRAWING_PAINTER_TEXT_H
