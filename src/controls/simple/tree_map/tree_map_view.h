// CVueChampTreeMap_Win32: the view of a tree map.
#ifndef CONTROLS_SIMPLE_TREE_MAP_TREE_MAP_VIEW_H_
#define CONTROLS_SIMPLE_TREE_MAP_TREE_MAP_VIEW_H_

#include <windows.h>

#include <stdint.h>

#include <unordered_map>

#include "controls/base/control_view.h"
#include "core/strings/wide_string.h"
#include "draw/effects/off_screen_buffers.h"

class CCadreLibelle;
class CChampTreeMap;
class CStyleTexte;
class CContexteDessin;
class CItemTreeMap;
class CNoeudTreeMap;

// The shading surface of one level of the tree map: each level adds a parabolic ridge over its rectangle, so
// that items look like cushions and nodes like the folds between them.
struct SurfaceCoussin {
  double dHauteur = 0.52;
  double dFacteur = 1.15;
  double dX1 = 0, dX2 = 0, dY1 = 0, dY2 = 0;
  int32_t nMarque = 0;
};

namespace ox {
// The light of the cushions, pointing from the upper left towards the viewer, and how much of an item's colour
// the ambient light and the direct light give.
inline constexpr double kTreeMapLightX = -1.0;
inline constexpr double kTreeMapLightY = -1.0;
inline constexpr double kTreeMapLightZ = 10.0;
inline constexpr double kTreeMapAmbient = 0.45;
inline constexpr double kTreeMapDirect = 0.6;
}  // namespace ox

// Draws the tree map once into an off-screen image and paints from it until the items, a value, the selection,
// the highlight or the size change. Items are shaded as cushions in their colour (their own, or one chosen by
// their extension or path), with their label, whose font grows to fill the item, and their value formatted by
// the control's mask with its share of the total; nodes get a frame, a caption in label mode 2, and a translucent
// overlay when highlighted; the selected item gets the selection frame.
class CVueChampTreeMap_Win32 : public CVueChamp_Win32 {
 public:
  explicit CVueChampTreeMap_Win32(CChampTreeMap* pclTreeMap);
  ~CVueChampTreeMap_Win32() override;

  void Redessine(Property nPropriete, uint32_t nDrapeaux, intptr_t nInutilise) override;
  void RedessineTout(Property nPropriete, intptr_t a, uint32_t nDrapeaux, intptr_t b) override;
  void PeintContenu(CContexteDessin& contexte) override;
  void PeintContenuDefaut(CContexteDessin& contexte) override { PeintContenu(contexte); }
  bool bProprieteRedessine(Property nPropriete) const override;

  void Rafraichit();
  void Reinitialise();
  void RedessineElement(const CItemTreeMap& item);
  void LibereImage() { m_image.Libere(); }
  bool bAImage() const { return m_image.hDC != nullptr; }
  void SetDiffere(bool bDiffere) { m_bDiffere = bDiffere; }
  // Draws the image now when there is none (the deferred drawing of a large tree map).
  bool bPrepareImageDifferee();
  void PrepareImage();
  void Dessine(CContexteDessin& contexte);
  // The label font heights of the items (or of the node captions in label mode 2).
  void CalculeLibelles();
  // An item's colour: its own, or the colour of its extension or of its parent path.
  uint32_t CouleurAutomatique(const CItemTreeMap& item);
  uint32_t nCouleurEffective(const CItemTreeMap& item);
  // The value text of an item: its value through the display mask, and its share of the total.
  void TexteValeur(const CItemTreeMap& item, CChaine& sTexte);

 private:
  CChampTreeMap& TreeMap() const;
  bool bLegendeNoeud(const CNoeudTreeMap& noeud, int32_t nNiveau) const;
  void DessineNoeud(int32_t nNiveau, CContexteDessin& contexte, CNoeudTreeMap& noeud, bool bLegendes,
                    const SurfaceCoussin& surface);
  void DessineElement(CContexteDessin& contexte, CItemTreeMap& item, const SurfaceCoussin& surface);
  void DessineCadreNoeud(CContexteDessin& contexte, CNoeudTreeMap& noeud, const wchar_t* pszLegende);
  void Coussin(const RECT& r, COLORREF couleur, const SurfaceCoussin& surface);
  // The label font height that fills the rectangle, measured in the frame's caption style.
  int32_t nHauteurPoliceAjustee(HDC hdc, const CCadreLibelle& cadre, int32_t nHauteurBase, const wchar_t* pszTexte,
                                const wchar_t* pszSeconde, const RECT& r);
  // The frame's caption style with its font at a height in the control's pixels (0: the style's own).
  void StyleAHauteur(CStyleTexte& style, const CStyleTexte& source, int32_t nHauteur) const;
  // The second line's font height under a label of that height: half of it, never below the style's own.
  int32_t nHauteurSecondeLigne(int32_t nHauteurLibelle) const;
  HFONT hCreePolice(int32_t nHauteur) const;
  // The label font's height in the control's pixels before any fitting.
  int32_t nHauteurPoliceBase() const;
  // A label with a second line, drawn as a block centred in the item; false when the item has no second line,
  // when labels are not centred or when the block does not fit (the label is then drawn alone).
  bool bDessineDeuxLignes(HDC hdc, const CItemTreeMap& item, const RECT& texte, uint32_t nFormat);

  CDCMemoire m_image;
  // The pixels that the drawing under way shades and fills: the image, or the buffer of a drawing elsewhere.
  const CDCMemoire* m_pclCible = nullptr;
  bool m_bDiffere = false;
  std::unordered_map<int32_t, uint32_t> m_couleurs;
};

#endif  // CONTROLS_SIMPLE_TREE_MAP_TREE_MAP_VIEW_H_
