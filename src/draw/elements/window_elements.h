// The style elements of the static text control, the dockable bar, the window object and the internal
// window control.
#ifndef DRAW_ELEMENTS_WINDOW_ELEMENTS_H_
#define DRAW_ELEMENTS_WINDOW_ELEMENTS_H_

#include <memory>

#include "core/colours/colour.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/frames/frame_style.h"
#include "draw/images/image_parameters.h"

namespace ox {
constexpr uint32_t kVersionElementFenetre = 701;
constexpr uint32_t kVersionElementFenetreAncienne = 700;
constexpr uint32_t kVersionBarreOutils = 700;
constexpr uint32_t kVersionConteneur = 903;
constexpr uint32_t kVersionConteneurMin = 900;
constexpr uint32_t kVersionConteneurMax = 1000;
constexpr uint32_t kVersionConteneurEtats = 901;
constexpr uint32_t kVersionConteneurCouleurHorsBloc = 902;
constexpr uint32_t kVersionEffet = 700;
constexpr int32_t kReglagesEffet = 6;
constexpr int32_t kEvenementAnimationLibelle = 34;
constexpr int32_t kEvenementAnimationConteneur = 25;
}  // namespace ox

// The settings of a text effect: a version word and six settings.
struct CParamEffet {
  int32_t reglages[ox::kReglagesEffet] = {50, 5, 2, 2, 6, 6};
  void Ecrit(CFluxMemoire& stream) const;
  void Lit(CFluxMemoire& stream);
};

// An element's optional text effect: present while its flag is set. Its record is the flag, then the effect's
// record when set.
class CEffetOptionnel {
 public:
  // Setting the flag creates the effect when there is none; clearing it releases the effect.
  void SetEffet(bool on);
  bool bEffet() const { return m_effet != nullptr; }
  CParamEffet* pclEffet() const { return m_effet.get(); }
  void Ecrit(CFluxMemoire& stream) const;
  void Lit(CFluxMemoire& stream);

 private:
  std::unique_ptr<CParamEffet> m_effet;
};

namespace ox {
// The version of an element record that puts its own version word before the shared part: that word, or the
// older version when the record starts with another word, which is left to the shared part.
uint32_t nLitVersionAvantBase(CFluxMemoire& stream, uint32_t nVersion, uint32_t nAncienne);
}  // namespace ox

// The label's style element (static texts, status bars, the window's own labels): an optional text effect.
class CElementStyleFenetre : public CElementStyle {
 public:
  IElementStyleCommun* CreeInterface() override;
  explicit CElementStyleFenetre(CSourceDPI* source);
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  void RemplitAnimations() override;
  const int32_t* pnGetEvenementsAnimation() const override;
  void SetEffet(bool on) { m_effet.SetEffet(on); }
  bool bEffet() const { return m_effet.bEffet(); }
  CParamEffet* pclEffet() const { return m_effet.pclEffet(); }

 private:
  CEffetOptionnel m_effet;
};

// The dockable bar's style element: two frames.
class CElementStyleBarreOutils : public CElementStyle {
 public:
  IElementStyleCommun* CreeInterface() override;
  explicit CElementStyleBarreOutils(CSourceDPI* source) : CElementStyle(source) {}
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  CCadre cadre1;
  CCadre cadre2;
};

// The window object's style element: two image parameter sets, a frame and the workspace colour.
class CElementStyleFondFenetre : public CElementStyle {
 public:
  IElementStyleCommun* CreeInterface() override;
  explicit CElementStyleFondFenetre(CSourceDPI* source);
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  CParamImage image1;
  CCadre fond;
  uint32_t nCouleurEspaceTravail = ox::kCouleurEspaceTravail;
  CParamImage image2;
};

// The internal window control's style element: a scroll bar style and a colour, behind the extension word.
class CElementStyleConteneur : public CElementStyle {
 public:
  IElementStyleCommun* CreeInterface() override;
  // The base's owner walk, then the embedded scroll bar element's.
  void SetChampProprietaire(ox::FrameOwner* proprietaire) override {
    CElementStyle::SetChampProprietaire(proprietaire);
    etats.SetChampProprietaire(proprietaire);
  }
  explicit CElementStyleConteneur(CSourceDPI* source) : CElementStyle(source), etats(source) {}
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  const int32_t* pnGetEvenementsAnimation() const override;
  CElementStyleEtats etats;
  uint32_t nCouleur = ox::kCouleurDefaut2;
};

#endif  // DRAW_ELEMENTS_WINDOW_ELEMENTS_H_
