// The interface object of a text style: each slot forwards to the style.
#ifndef DRAW_TEXT_TEXT_STYLE_INTERFACE_H_
#define DRAW_TEXT_TEXT_STYLE_INTERFACE_H_

#include <ox220obj/text_style_interface.h>

#include "draw/text/text_style.h"

namespace ox {
// Holds no count of its own: references taken through it are the style's. It must be created with
// new, since both ways of ending it delete the object: DetacheStyle when the style goes first,
// DetruitInterface when the interface does.
class InterfaceStyleTexte : public IStyleTexte {
 public:
  explicit InterfaceStyleTexte(CStyleTexte* style) : m_style(style) {}
  virtual ~InterfaceStyleTexte() = default;
  // The style is being destroyed: the interface object goes with it.
  void DetacheStyle() {
    m_style = nullptr;
    // The style is already in its destructor here, so it is not told to forget the interface.
    // Nothing may use the object after this.
    delete this;
  }

  void OXTHISCALL Detruit() override { DetruitInterface(); }
  void OXTHISCALL AjouteReference() override { m_style->AjouteReference(); }
  // Reaching 0 here does not destroy the style; nLibereReference is the release that does.
  int32_t OXTHISCALL nOteReference() override { return m_style->nOteReference(); }
  void* OXTHISCALL pclGetStyle() override { return m_style; }
  void OXTHISCALL Dessine(HDC hdc, const wchar_t* text, OXBOOL disabled) override {
    m_style->DessineHDC(hdc, text, disabled != 0);
  }
  void OXTHISCALL DessineDans(HDC hdc, const wchar_t* text, const RECT* rect, OXBOOL disabled) override {
    if (rect) m_style->DessineTexteDansHDC(hdc, text, *rect, disabled != 0);
  }
  // Measures with a fixed mode, without wrapping and with a width of 0; MesureAvecDC lets the
  // caller choose both.
  void OXTHISCALL Mesure(HDC hdc, const wchar_t* text, SIZE* size) override {
    m_style->MesureAvecDC(hdc, text, kMesureSansCoupure, 0, size);
  }
  void OXTHISCALL CalculeRect(HDC hdc, const wchar_t* text, RECT* rect) override {
    if (rect) m_style->CalculeRectHDC(hdc, text, rect, kMesureCoupe);
  }
  void OXTHISCALL SetRect(const RECT* rect) override {
    if (rect) m_style->SetRect(*rect);
  }
  // Hands out the style's rectangle itself, not a copy: writing through the pointer changes the
  // layout at once, and the pointer is good only while the style lives.
  RECT* OXTHISCALL pGetRect() override { return &m_style->rect(); }
  // Moves the left edge alone, so the width changes: 10 to 50 with a value of 5 becomes 15 to 50.
  // Deplace would give 15 to 55.
  void OXTHISCALL AjouteGauche(int32_t value) override { m_style->rect().left += value; }
  void OXTHISCALL Deplace(int32_t dx, int32_t dy) override { OffsetRect(&m_style->rect(), dx, dy); }
  void OXTHISCALL SetCouleur(uint32_t colour) override { m_style->SetCouleur(colour); }
  uint32_t OXTHISCALL nGetCouleur() override { return m_style->nGetCouleur(); }
  void OXTHISCALL SetCouleurFond(uint32_t colour) override { m_style->SetCouleurFond(colour); }
  uint32_t OXTHISCALL nGetCouleurFond() override { return m_style->nGetCouleurFond(); }
  int32_t OXTHISCALL nGetAlignementV() override { return m_style->nGetAlignementV(); }
  int32_t OXTHISCALL nGetAlignementH() override { return m_style->nGetAlignementH(); }
  // Passing kAlignementInchange for one direction leaves that one as it is.
  void OXTHISCALL SetAlignement(uint32_t vertical, uint32_t horizontal) override {
    m_style->SetAlignement(vertical, horizontal);
  }
  // The owner must have been a CChamp pointer when it became void*, as the cast back adjusts
  // nothing.
  void OXTHISCALL SetRTF(int32_t mode, void* owner) override { m_style->SetRTF(mode, static_cast<CChamp*>(owner)); }
  int32_t OXTHISCALL nGetRTF() override { return m_style->nGetRTF(); }
  void OXTHISCALL SetLogFont(const LOGFONTW* font) override { m_style->SetLogFont(font); }
  void OXTHISCALL GetLogFont(LOGFONTW* font) override {
    if (font) m_style->GetLogFont(*font);
  }
  void OXTHISCALL SetMultiligne(OXBOOL on) override { m_style->SetMultiligne(on != 0); }
  OXBOOL OXTHISCALL bMultiligne() override { return m_style->bMultiligne(); }
  void OXTHISCALL SetEffet(int32_t effect) override { m_style->SetEffet(effect); }
  int32_t OXTHISCALL nGetEffet() override { return m_style->nGetEffet(); }
  void OXTHISCALL SetCouleurOmbre(uint32_t colour) override { m_style->SetCouleurOmbre(colour); }
  uint32_t OXTHISCALL nGetCouleurOmbre() override { return m_style->nGetCouleurOmbre(); }
  void OXTHISCALL MesureAvecDC(HDC hdc, const wchar_t* text, int32_t mode, int32_t width, SIZE* size) override {
    m_style->MesureAvecDC(hdc, text, mode, width, size);
  }
  void OXTHISCALL GetLogFont96(LOGFONTW* font) override {
    if (font) m_style->GetLogFont96(*font);
  }
  // The second argument is ignored, so this does the same as SetLogFont.
  void OXTHISCALL SetLogFontBis(const LOGFONTW* font, int32_t) override { m_style->SetLogFont(font); }
  void OXTHISCALL DetruitInterface() override {
    // The style must forget the interface before the deletion; otherwise its destructor would call
    // a deleted object, and pclGetInterface would hand that object out again instead of making a
    // new one.
    if (m_style) m_style->OublieInterface();
    delete this;
  }

 private:
  CStyleTexte* m_style;
};
}  // namespace ox

#endif  // DRAW_TEXT_TEXT_STYLE_INTERFACE_H_
