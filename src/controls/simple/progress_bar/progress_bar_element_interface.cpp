// The interface object of a progress bar's style element: the shared slots, then the bar's and the dial's fields.
#include <ox220obj/fill_interface.h>
#include <ox220obj/frame_interface.h>
#include <ox220obj/nine_zone_interface.h>
#include <ox220obj/style_element_interface.h>
#include <ox220obj/text_style_interface.h>

#include "draw/elements/element_interface_base.h"
#include "draw/elements/progress_bar_element.h"
#include "draw/text/text_style_interface.h"

namespace {
using ox::elements::Sortie;

// The slots are thin: they read and write the fields of the element in m_element directly, and
// none of them asks for a repaint. The bar reads the same fields while it paints, so a stored
// value shows at the next paint. Fields that are objects in their own right, such as the dial's
// text style, are handed out as interfaces, so changes made through those reach the element
// without a setter here.
class InterfaceJauge final : public InterfaceElementDe<IElementStyleJauge, CElementStyleJauge> {
 public:
  using InterfaceElementDe::InterfaceElementDe;

  void OXTHISCALL SetPolice(const LOGFONTW* pPolice) override { m_element->styleTexte.SetLogFont(pPolice); }
  void OXTHISCALL GetPolice(LOGFONTW* pPolice) override {
    // A null pointer means there is nowhere to copy the font, and the call does nothing.
    if (pPolice) m_element->styleTexte.GetLogFont(*pPolice);
  }
  IParamImage* OXTHISCALL pclGetParamFond() override {
    // A reference is added before the pointer goes out, so the caller holds one of its own and has
    // to release it. Without it, that release would take away the element's reference.
    m_element->pclParamFond->nAjouteReference();
    return m_element->pclParamFond;
  }
  IParamImage* OXTHISCALL pclGetParamBarre() override {
    // Counted for the caller in the same way as the background's parameters.
    m_element->pclParamBarre->nAjouteReference();
    return m_element->pclParamBarre;
  }
  // Flags are brought down to 0 or 1, so a caller passing -1 or 2 stores 1 and reads 1 back. The
  // other flag setters do the same.
  void OXTHISCALL SetSurimpression(OXBOOL b) override { m_element->bSurimpression = b ? 1 : 0; }
  OXBOOL OXTHISCALL bGetSurimpression() override { return m_element->bSurimpression; }
  // This has an effect only where the text crosses the bar: centred text, or text drawn over it.
  // In the other positions the view draws the text once, in one colour.
  void OXTHISCALL SetTexteDeuxCouleurs(OXBOOL b) override { m_element->bTexteDeuxCouleurs = b ? 1 : 0; }
  OXBOOL OXTHISCALL bGetTexteDeuxCouleurs() override { return m_element->bTexteDeuxCouleurs; }
  // The gradient flag is read here, but this class has no slot that changes it.
  OXBOOL OXTHISCALL bGetDegrade() override { return m_element->bDegrade; }
  // The view mixes this colour with the bar's own in a proportion taken from the percentage, so
  // the whole bar changes colour as the value moves.
  void OXTHISCALL SetCouleurFinDegrade(uint32_t n) override { m_element->nCouleurFinDegrade = n; }
  uint32_t OXTHISCALL nGetCouleurFinDegrade() override { return m_element->nCouleurFinDegrade; }
  void OXTHISCALL GetCouleursBarre(uint32_t* pnPositive, uint32_t* pnNegative, uint32_t* pnCentre) override {
    Sortie(pnPositive, m_element->nCouleurPositive);
    Sortie(pnNegative, m_element->nCouleurNegative);
    Sortie(pnCentre, m_element->nCouleurCentre);
  }
  // The view takes the positive colour for a percentage of zero or more and the negative one below
  // zero. The centre colour draws the middle line of the centred mode.
  void OXTHISCALL SetCouleursBarre(uint32_t nPositive, uint32_t nNegative, uint32_t nCentre) override {
    m_element->nCouleurPositive = nPositive;
    m_element->nCouleurNegative = nNegative;
    m_element->nCouleurCentre = nCentre;
  }
  void OXTHISCALL SetFormeAiguille(int32_t n) override { m_element->nFormeAiguille = n; }
  int32_t OXTHISCALL nGetFormeAiguille() override { return m_element->nFormeAiguille; }
  // No reference is added in this slot, unlike the two picture-parameter getters above.
  IStyleTexte* OXTHISCALL pclGetStyleCadran() override { return m_element->styleCadran.pclGetInterface(); }
  void OXTHISCALL SetCouleurAiguille(uint32_t n) override { m_element->nCouleurAiguille = n; }
  uint32_t OXTHISCALL nGetCouleurAiguille() override { return m_element->nCouleurAiguille; }
  void OXTHISCALL SetLargeurAiguille(int32_t n) override { m_element->nLargeurAiguille = n; }
  int32_t OXTHISCALL nGetLargeurAiguille() override { return m_element->nLargeurAiguille; }
  void OXTHISCALL SetLongueurAiguille(double d) override { m_element->dLongueurAiguille = d; }
  double OXTHISCALL dGetLongueurAiguille() override { return m_element->dLongueurAiguille; }
  void OXTHISCALL SetQueueAiguille(double d) override { m_element->dQueueAiguille = d; }
  double OXTHISCALL dGetQueueAiguille() override { return m_element->dQueueAiguille; }
  void OXTHISCALL SetImageAiguille(const wchar_t* psz) override { m_element->imageAiguille.SetNom(psz); }
  const wchar_t* OXTHISCALL pszGetImageAiguille() override { return m_element->imageAiguille.sGetNom().pszOuVide(); }
  void OXTHISCALL SetReliefAiguille(OXBOOL b) override { m_element->bReliefAiguille = b ? 1 : 0; }
  OXBOOL OXTHISCALL bGetReliefAiguille() override { return m_element->bReliefAiguille; }
  void OXTHISCALL SetAngleDebut(double d) override { m_element->dAngleDebut = d; }
  void OXTHISCALL SetAngleFin(double d) override { m_element->dAngleFin = d; }
  double OXTHISCALL dGetAngleDebut() override { return m_element->dAngleDebut; }
  double OXTHISCALL dGetAngleFin() override { return m_element->dAngleFin; }
  void OXTHISCALL SetCentreX(int32_t n) override { m_element->nCentreX = n; }
  void OXTHISCALL SetCentreY(int32_t n) override { m_element->nCentreY = n; }
  int32_t OXTHISCALL nGetCentreX() override { return m_element->nCentreX; }
  int32_t OXTHISCALL nGetCentreY() override { return m_element->nCentreY; }
  // The whole word is replaced, so a caller that wants to change one option has to read the value,
  // alter its bit and write it back.
  void OXTHISCALL SetOptionsCadran(uint32_t n) override { m_element->nOptionsCadran = n; }
  uint32_t OXTHISCALL nGetOptionsCadran() override { return m_element->nOptionsCadran; }
  void OXTHISCALL SetCouleurGraduation(uint32_t n) override { m_element->nCouleurGraduation = n; }
  uint32_t OXTHISCALL nGetCouleurGraduation() override { return m_element->nCouleurGraduation; }
  void OXTHISCALL SetCouleurGraduationMineure(uint32_t n) override { m_element->nCouleurGraduationMineure = n; }
  uint32_t OXTHISCALL nGetCouleurGraduationMineure() override { return m_element->nCouleurGraduationMineure; }
  void OXTHISCALL SetRayonBande(double d) override { m_element->dRayonBande = d; }
  double OXTHISCALL dGetRayonBande() override { return m_element->dRayonBande; }
  void OXTHISCALL SetCouleurMoyeu(uint32_t n) override { m_element->nCouleurMoyeu = n; }
  uint32_t OXTHISCALL nGetCouleurMoyeu() override { return m_element->nCouleurMoyeu; }
  void OXTHISCALL SetImageMoyeu(const wchar_t* psz) override { m_element->imageMoyeu.SetNom(psz); }
  const wchar_t* OXTHISCALL pszGetImageMoyeu() override { return m_element->imageMoyeu.sGetNom().pszOuVide(); }
  IFond* OXTHISCALL pclGetFondCadran() override { return m_element->fondCadran.pclGetInterface(); }
  void OXTHISCALL SetImageDevant(const wchar_t* psz) override { m_element->imageDevant.SetNom(psz); }
  const wchar_t* OXTHISCALL pszGetImageDevant() override { return m_element->imageDevant.sGetNom().pszOuVide(); }
  void OXTHISCALL SetImageFace(const wchar_t* psz) override { m_element->imageFace.SetNom(psz); }
  const wchar_t* OXTHISCALL pszGetImageFace() override { return m_element->imageFace.sGetNom().pszOuVide(); }
  ICadre* OXTHISCALL pclGetCadreCadran() override {
    // The cast is unchecked: it holds as long as the object made by cadreCadran really is an
    // ICadre.
    return static_cast<ICadre*>(m_element->cadreCadran.pclGetInterface());
  }
  void OXTHISCALL SetRatioMoyeu(double d) override { m_element->dRatioMoyeu = d; }
  // This asks the element's method and not the field, so the result is whatever that method works
  // out, which need not be the number last stored.
  double OXTHISCALL dGetRatioMoyeu() override { return m_element->dGetRatioMoyeu(); }
  void OXTHISCALL SetRatioLargeurBande(double d) override { m_element->dRatioLargeurBande = d; }
  double OXTHISCALL dGetRatioLargeurBande() override { return m_element->dRatioLargeurBande; }
  // The flag matters only when the bar has a picture: without one, the view fills the bar with the
  // theme or a colour and does not look at it.
  void OXTHISCALL SetNeufZonesBarre(OXBOOL b) override { m_element->bNeufZonesBarre = b ? 1 : 0; }
  OXBOOL OXTHISCALL bGetNeufZonesBarre() override { return m_element->bNeufZonesBarre; }
  // On each paint the view sets this object's source and copies the bar's picture parameters over
  // its own, so picture parameters set through this interface last only until then.
  IImageCadre* OXTHISCALL pclGetNeufZonesBarre() override { return m_element->neufZonesBarre.pclGetInterface(); }
  // With the flag on, the background picture covers the whole client area. With it off, the
  // picture stays inside the bar's frame.
  void OXTHISCALL SetNeufZonesFond(OXBOOL b) override { m_element->bNeufZonesFond = b ? 1 : 0; }
  OXBOOL OXTHISCALL bGetNeufZonesFond() override { return m_element->bNeufZonesFond; }
  IImageCadre* OXTHISCALL pclGetNeufZonesFond() override { return m_element->neufZonesFond.pclGetInterface(); }
};
}  // namespace

// Each call makes a new object over the same element, so two of them would share its state.
IElementStyleCommun* CElementStyleJauge::CreeInterface() { return new InterfaceJauge(this); }
