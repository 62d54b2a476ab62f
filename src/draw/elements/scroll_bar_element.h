// How a scroll bar is drawn: track, arrow buttons and thumb frames, margins, arrow colour and skin images.
// Embedded in the style elements of every scrollable kind.
#ifndef DRAW_ELEMENTS_SCROLL_BAR_ELEMENT_H_
#define DRAW_ELEMENTS_SCROLL_BAR_ELEMENT_H_

#include "core/colours/colour.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_style.h"

namespace ox {
constexpr int32_t kVersionEtats = 6;
constexpr int32_t kVersionEtatsMin = 0;
constexpr int32_t kVersionEtatsMax = 100;
constexpr int32_t kVersionEtatsReserve = 2;
constexpr int32_t kVersionEtatsBloc = 3;
constexpr int32_t kVersionEtatsImages = 5;
constexpr int32_t kVersionEtatsHabillage = 6;
}  // namespace ox

class CElementStyleEtats : public CElementStyle {
 public:
  IElementStyleCommun* CreeInterface() override;
  explicit CElementStyleEtats(CSourceDPI* source);

  void SetRect(const RECT& rect) override;
  // A skin picture, when the element has one, stands for the pictures of the image frames.
  void SetChampProprietaire(ox::FrameOwner* proprietaire) override;
  ox::FrameOwner* pclProprietaire() const { return m_proprietaire; }
  // Cuts the skin picture of the bar's orientation into the arrows, the track, the thumb and the three grip
  // pictures, once per owner and picture name, when the control reports itself skinnable.
  void AppliqueHabillage(ox::FrameOwner* champ, bool habillable, bool vertical);
  bool bHabillageApplique() const { return m_habillageApplique != 0; }
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  void Copie(const CElementStyleEtats& other);
  // Sets the background of the arrows and the thumb, and their line colour to its second shade.
  void SetCouleurBoutons(uint32_t colour);
  bool bANomImage(bool vertical) const { return !(vertical ? m_imageVerticale : m_imageHorizontale).bVide(); }
  void SetImageVerticale(const wchar_t* name) {
    m_imageVerticale.Affecte(name);
    m_habillageApplique = 0;
  }
  void SetImageHorizontale(const wchar_t* name) {
    m_imageHorizontale.Affecte(name);
    m_habillageApplique = 0;
  }
  const wchar_t* pszImageVerticale() const { return m_imageVerticale.pszOuVide(); }
  const wchar_t* pszImageHorizontale() const { return m_imageHorizontale.pszOuVide(); }
  void SetHabillage(bool on) { m_habillage = on; }
  bool bHabillage() const { return m_habillage != 0; }

  CCadre piste;
  int32_t nMargeH = 0;
  int32_t nMargeV = 0;
  CCadre fleche1;
  CCadre fleche2;
  CCadre curseur;
  uint32_t nCouleurFleches = ox::kCouleurTexteBouton;
  // The source rectangles of the three grip pictures of the skin, drawn in the middle of the thumb.
  RECT rectsPoignee[3] = {};

 private:
  CChaine m_imageVerticale;
  CChaine m_imageHorizontale;
  int32_t m_habillage = 1;
  int32_t m_habillageApplique = 0;
  ox::FrameOwner* m_proprietaire = nullptr;
};

#endif  // DRAW_ELEMENTS_SCROLL_BAR_ELEMENT_H_
