// The style of a menu option: four state text styles, in the system's menu font by default.
#ifndef DRAW_ELEMENTS_MENU_OPTION_ELEMENT_H_
#define DRAW_ELEMENTS_MENU_OPTION_ELEMENT_H_

#include "core/colours/colour.h"
#include "draw/elements/style_element.h"
#include "draw/text/text_style.h"

class CTampon;

namespace ox {
constexpr uint32_t kVersionOptionMenuAncienne = 7200;
constexpr uint32_t kVersionOptionMenuMin = 7201;
constexpr uint32_t kVersionOptionMenu = 7202;
constexpr uint32_t kVersionOptionMenuFin = 7301;
constexpr uint32_t kCouleurDefautMenu = ox::kCouleurDefaut2;
constexpr int32_t kEtatsOptionMenu = 4;
}  // namespace ox

// A text style of a menu option state: the system menu font, and the second default colour for text and
// background.
class CStyleTexteOptionMenu : public CStyleTexte {
 public:
  explicit CStyleTexteOptionMenu(CSourceDPI* source);
  bool bParDefaut() const;
};

class CElementStyleOptionMenu : public CElementStyle {
 public:
  IElementStyleCommun* CreeInterface() override;
  explicit CElementStyleOptionMenu(CSourceDPI* source);
  void PourChaqueStyleTexte(const std::function<void(CStyleTexte&)>& visit) override;
  void EcritTampon(CTampon& buffer);
  void LitTampon(const CTampon& buffer);
  void EcritEtats(CFluxMemoire& stream);
  void LitEtats(CFluxMemoire& stream);
  bool bEtatsDerives();
  void DeriveEtats();
  void SetEtatsDerives(bool on);
  bool bParDefaut() const;
  void Copie(const CElementStyleOptionMenu& source);

  CStyleTexteOptionMenu& etat(int32_t n) { return *m_etats[n - 1]; }
  bool bDerives() const { return m_derives != 0; }

 private:
  CStyleTexteOptionMenu m_etat1, m_etat2, m_etat3, m_etat4;
  CStyleTexteOptionMenu* m_etats[ox::kEtatsOptionMenu] = {&m_etat1, &m_etat2, &m_etat3, &m_etat4};
  int32_t m_derives = 0;
  uint32_t m_versionLue = ox::kVersionOptionMenuMin;
};

#endif  // DRAW_ELEMENTS_MENU_OPTION_ELEMENT_H_
