// CBarreElements: a horizontal bar across the top or the bottom of a rectangle, with items in three groups
// (aligned left, centred, aligned right). An item is a menu glyph (three lines), a bold text or a picture,
// and tells its handlers when it is clicked.
#ifndef CORE_GRAPHICS_ITEM_BAR_H_
#define CORE_GRAPHICS_ITEM_BAR_H_

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <vector>

#include "core/containers/growable_array.h"
#include "core/geometry/rectangle.h"
#include "core/strings/wide_string.h"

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

class CElementBarre {
 public:
  CElementBarre(int32_t type, int32_t groupe) : nType(type), nGroupe(groupe) {}
  ~CElementBarre();
  CElementBarre(const CElementBarre&) = delete;
  CElementBarre& operator=(const CElementBarre&) = delete;

  // Takes a 32-bit premultiplied picture; the item owns it.
  void SetImage(HBITMAP image);
  void Notifie();

  int32_t nType;
  CChaine sTexte;
  HBITMAP hImage = nullptr;
  int32_t nGroupe;
  std::vector<std::function<void(CElementBarre&)>> gestionnaires;
  bool bVisible = true;
  CRectangle rect;  // relative to the bar
};

class CBarreElements {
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
  void Place(const CRectangle& rect);
  void Arrange();
  SIZE MesureElement(const CElementBarre& element);
  // Draws into the context, its origin at the bar's coordinates' origin.
  void Dessine(HDC dc, POINT origine = {0, 0});
  // 0 when the point is over an item (a click notifies it first), 1 otherwise.
  int32_t bSurvol(POINT point) const;
  int32_t bClic(POINT point);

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
  void DessineElement(HDC dc, const CElementBarre& element, POINT origine);
  HFONT hPolice();

  CTableau<CElementBarre*> m_groupes[3];
  HFONT m_hPolice = nullptr;
};

#endif  // CORE_GRAPHICS_ITEM_BAR_H_
