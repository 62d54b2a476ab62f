// The bar code control's style element.
#ifndef DRAW_ELEMENTS_BARCODE_ELEMENT_H_
#define DRAW_ELEMENTS_BARCODE_ELEMENT_H_

#include "draw/elements/scroll_bar_element.h"
#include "draw/elements/style_element.h"
#include "draw/elements/window_elements.h"

namespace ox {
constexpr uint32_t kVersionElementCodeBarre = 701;
constexpr uint32_t kVersionElementCodeBarreAncienne = 700;
constexpr int32_t kEvenementAnimationCodeBarre = 24;
}  // namespace ox

// The bar code's style element: the common part, an optional effect switched on by a flag, and the style of its
// scroll bars (not part of its record). Its record puts its own version word before the common part; a record
// without that word is an older one, read from its first byte as the common part.
class CElementStyleCodeBarre : public CElementStyle {
 public:
  explicit CElementStyleCodeBarre(CSourceDPI* source);
  IElementStyleCommun* CreeInterface() override;
  // The base's owner walk, then the embedded scroll bar element's.
  void SetChampProprietaire(ox::FrameOwner* proprietaire) override {
    CElementStyle::SetChampProprietaire(proprietaire);
    etats.SetChampProprietaire(proprietaire);
  }
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  void RemplitAnimations() override;
  const int32_t* pnGetEvenementsAnimation() const override;
  void SetEffet(bool on) { m_effet.SetEffet(on); }
  bool bEffet() const { return m_effet.bEffet(); }
  CParamEffet* pclEffet() const { return m_effet.pclEffet(); }

  CElementStyleEtats etats;

 private:
  CEffetOptionnel m_effet;
};

#endif  // DRAW_ELEMENTS_BARCODE_ELEMENT_H_
