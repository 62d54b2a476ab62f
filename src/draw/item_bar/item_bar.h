// CBarreElements: a horizontal bar across the top or the bottom of a rectangle, with items in three groups
// (aligned left, centred, aligned right). An item is a menu glyph (three lines), a bold text or a picture of the
// drawing module, and tells its handlers when it is clicked. The bar measures and draws through the painter of
// the drawing context it is drawn in.
#ifndef DRAW_ITEM_BAR_ITEM_BAR_H_
#define DRAW_ITEM_BAR_ITEM_BAR_H_

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <vector>

#include "core/containers/growable_array.h"
#include "core/geometry/rectangle.h"
#include "core/strings/wide_string.h"
#include "draw/surface/surface_elements.h"

class IImagePeintre;
class IPeintre;
class IPolicePeintre;

namespace ox {
enum ItemKind : int32_t {
  kItemText = 0,
  kItemMenuGlyph = 1,
  kItemPicture = 2,
};
enum ItemGroup : int32_t {
  kGroupLeft = 0,
  kGroupCentre = 1,
  kGroupRight = 2,
};
}  // namespace ox

// An item of the bar.
class CElementBarre {
 public:
  CElementBarre(int32_t type, int32_t groupe) : nType(type), nGroupe(groupe) {}
  ~CElementBarre();
  CElementBarre(const CElementBarre&) = delete;
  CElementBarre& operator=(const CElementBarre&) = delete;

  // Takes over the caller's reference on the picture (null: none) and releases the previous one.
  void SetImage(IImagePeintre* image);
  void Notifie();

  int32_t nType;
  CChaine sTexte;
  IImagePeintre* pclImage = nullptr;
  int32_t nGroupe;
  std::vector<std::function<void(CElementBarre&)>> gestionnaires;
  bool bVisible = true;
  CRectangle rect;  // relative to the bar
};

// As an element, the bar's view draws it with the painter and origin of its drawing context, and its controller
// hands it the pointer: a move asks whether it is over an item, a press clicks.
class CBarreElements : public CElementSurface {
 public:
  static constexpr int32_t kMarge = 10;
  // How far around an item a pointer still counts as over it.
  static constexpr int32_t kToleranceX = 30;
  static constexpr int32_t kToleranceY = 5;

  CBarreElements();
  ~CBarreElements();
  CBarreElements(const CBarreElements&) = delete;
  CBarreElements& operator=(const CBarreElements&) = delete;

  // Takes the item; a picture is replaced by a copy in the text colour. An unknown group adds it nowhere
  // (and the item is destroyed).
  void AjouteElement(CElementBarre* element);
  // Counting the left group, then the centre, then the right one.
  CElementBarre* pclElement(int32_t index) const;
  void VideElements();
  // Texts are measured with the painter; without one they measure nothing.
  void Place(const CRectangle& rect, IPeintre* peintre);
  void Arrange(IPeintre* peintre);
  SIZE MesureElement(const CElementBarre& element, IPeintre* peintre);
  // Draws through the painter, the bar's coordinates moved by the origin.
  void Dessine(IPeintre* peintre, POINT origine = {0, 0});
  // 0 when the point is over an item (a click notifies it first), 1 otherwise.
  int32_t bSurvol(POINT point) const;
  int32_t bClic(POINT point);

  std::unique_ptr<CPeintreElement> pclCreePeintre() override;
  std::unique_ptr<CControleurElement> pclCreeControleur() override;
  CHoteElement* pclCreeHote() override { return nullptr; }

  CRectangle rect;
  uint32_t nCouleurFond;
  uint32_t nCouleurTexte;
  int32_t nHauteur = 100;
  // The DPI the text is measured at; 0: none known, texts measure nothing.
  int32_t nDpi = 0;
  int32_t bBas = 1;
  int32_t nLargeurFixe = -1;

 private:
  CElementBarre* pclSousPoint(POINT point) const;
  void DessineElement(IPeintre& peintre, const CElementBarre& element, POINT origine);
  // The bar's font, made by the painter on the first text measurement.
  IPolicePeintre* pclPolice(IPeintre* peintre);

  CTableau<CElementBarre*> m_groupes[3];
  IPolicePeintre* m_pclPolice = nullptr;
};

#endif  // DRAW_ITEM_BAR_ITEM_BAR_H_
