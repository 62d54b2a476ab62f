// CChampTreeMap: the tree map, control type 74, with its items and the hierarchy of their paths.
#ifndef CONTROLS_SIMPLE_TREE_MAP_TREE_MAP_H_
#define CONTROLS_SIMPLE_TREE_MAP_TREE_MAP_H_

#include <windows.h>

#include <stdint.h>

#include <memory>
#include <optional>
#include <vector>

#include "controls/base/control_type.h"
#include "controls/simple/tree_map/selectable_control.h"
#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_caption.h"

class CVueChampTreeMap_Win32;

namespace ox {
inline constexpr int32_t kTreeMapType = ox::nIdType(ox::ControlType::TreeMap);
inline constexpr int32_t kTreeMapTypeText = 6183;
inline constexpr int32_t kTreeMapElementType = 75;
inline constexpr int32_t kTreeMapElementTypeText = 6184;
// The colour argument that stands for none: the item takes its automatic colour.
inline constexpr uint32_t kTreeMapNoColour = ox::kCouleurDefaut2;
// Label modes: the items show their labels, or the nodes show their paths as captions.
enum TreeMapLabelMode : int32_t { kTreeMapItemLabels = 1, kTreeMapNodeCaptions = 2 };
// Above this many items the first drawing waits for one posted message (`kMessageTreeMapDeferred`), so that the
// window shows first.
inline constexpr int32_t kTreeMapDeferredItems = 1000;
}  // namespace ox

// A rectangle of the layout, in client pixels.
struct RectTreeMap {
  double x = 0, y = 0, dLargeur = 0, dHauteur = 0;
};
// The pixels of a layout rectangle: its left and top rounded down, and its size rounded down.
RECT ArrondiRect(const RectTreeMap& r);

// What the layout places: an item, a node, or the block of a node's own items.
class CEntreeTreeMap {
 public:
  virtual double dValeur() const = 0;
  virtual void SetRect(const RectTreeMap& r) = 0;

 protected:
  ~CEntreeTreeMap() = default;
};

class CItemTreeMap final : public CEntreeTreeMap {
 public:
  double dValeur() const override { return dValeurItem; }
  void SetRect(const RectTreeMap& r) override;
  // The item's pixels: all zero when the last layout gave it no rectangle.
  RECT RectArrondi() const;
  // The tooltip as stored: every TAB becomes four spaces.
  void SetBulle(const wchar_t* pszTexte);

  double dValeurItem = 0;
  CChaine sNom;
  CChaine sCheminParent;
  CChaine sLibelle;
  CChaine sSecondeLigne;
  CChaine sBulle;
  uint32_t nCouleur = ox::kCouleurDefaut;
  uint32_t nCouleurInitiale = ox::kCouleurDefaut;
  CChaine sTexteSupplementaire;
  // None until a layout reaches the item.
  std::optional<RectTreeMap> pRect;
  int32_t nHauteurPolice = 0;
};

class CNoeudTreeMap;

// Stands for a node's own items as one entry among its child nodes.
class CBlocElementsNoeud final : public CEntreeTreeMap {
 public:
  explicit CBlocElementsNoeud(CNoeudTreeMap& noeud) : m_noeud(noeud) {}
  double dValeur() const override;
  void SetRect(const RectTreeMap& r) override;

 private:
  CNoeudTreeMap& m_noeud;
};

class CNoeudTreeMap final : public CEntreeTreeMap {
 public:
  CNoeudTreeMap() : bloc(*this) {}
  CNoeudTreeMap(const CNoeudTreeMap&) = delete;
  CNoeudTreeMap& operator=(const CNoeudTreeMap&) = delete;
  double dValeur() const override { return dTotal; }
  void SetRect(const RectTreeMap& r) override { rect = r; }

  // The node of the path under this one, made with the nodes of its parent paths when they are missing.
  CNoeudTreeMap* pclAjouteChemin(const CChaine& sChemin);
  // The first node of the subtree (this one excluded), children before their own subtrees, named so.
  CNoeudTreeMap* pclCherche(const wchar_t* pszNom);
  void CalculeTotaux();
  void Trie();
  void Vide();
  // Every node of the subtree, this one first.
  template <class F>
  void PourChaque(F&& f) {
    f(*this);
    for (auto& enfant : enfants) enfant->PourChaque(f);
  }

  CChaine sNom;
  std::vector<CItemTreeMap*> items;
  std::vector<std::unique_ptr<CNoeudTreeMap>> enfants;
  double dTotal = 0;
  CBlocElementsNoeud bloc;
  double dTotalPropre = 0;
  RectTreeMap rectPropre;
  bool bMarque = false;
  RectTreeMap rect;
  int32_t nHauteurPolice = 0;
};

// The tree map's style element: the frames of items, of the selected item, of node captions and of highlighted
// node captions, a kept flag, and whether items are cushion-shaded.
class CElementStyleTreeMap : public CElementStyle {
 public:
  explicit CElementStyleTreeMap(CSourceDPI* source);
  void Ecrit(CFluxMemoire& stream) override;
  void Lit(CFluxMemoire& stream) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;

  CCadreLibelle cadreElement;
  CCadreLibelle cadreSelection;
  CCadreLibelle cadreNoeud;
  CCadreLibelle cadreNoeudMarque;
  int32_t bDrapeau = 1;
  int32_t bCoussin = 1;
};

// Weighted items shown as nested rectangles whose areas follow their values; the part of an item's path before
// its last separator (backslash or TAB) names the node it belongs to, and nodes nest by their own paths. One item
// is selected: its number is the control's value, and a click on an item selects it and raises event 129.
class CChampTreeMap : public CChampSelectionnable {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampTreeMap();
  ~CChampTreeMap() override;

  // Identity and companions.
  int32_t nGetType() const override { return ox::kTreeMapType; }
  int32_t nGetIdTexteType() const override { return ox::kTreeMapTypeText; }
  const int32_t* pnGetListeNumeros1() const override;
  void* OXTHISCALL pclCreeInterface() override;
  HRESULT hrCreeStyle() override;
  HRESULT hrInitialise();
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  CVueChampTreeMap_Win32* pclGetVueTreeMap() const;
  CElementStyleTreeMap* pclGetStyleTreeMap() const;

  // Items.
  int32_t nAjouteElement(const wchar_t* pszNom, uint32_t nCouleur, double dValeur);
  void SupprimeElement(int32_t nIndice);
  void SupprimeTout();
  int32_t nChercheElement(const wchar_t* pszTexte, int32_t nDebut) const;
  int32_t nElementEn(int32_t x, int32_t y) const;
  int32_t nGetNombre() const { return int32_t(m_items.size()); }
  CItemTreeMap* pclGetItem(int32_t nIndice) const;
  // The language's index access: a new element (`CElementTreeMap`) for the item of a 1-based number, whose one
  // reference is the caller's; error 10038 outside the items.
  CObjet* pclGetElementIndice(int32_t nNumero) override;
  const std::vector<std::unique_ptr<CItemTreeMap>>& Items() const { return m_items; }
  CNoeudTreeMap& Racine() { return m_racine; }
  // The item's value changed: the layout is made again.
  void ValeurModifiee();
  // A property of the item changed: its rectangle is repainted.
  void ElementModifie(int32_t nIndice);

  // Highlight of a path.
  void MarqueChemin(const wchar_t* pszChemin);
  void MarqueCheminEtParents(const wchar_t* pszChemin);
  const CChaine& sGetCheminMarque() const { return m_sCheminMarque; }

  // Selection.
  void Selectionne(int32_t nIndice, bool bNotifie);
  bool bAccepteSelection() override;
  void AfficheSurbrillance(int32_t nIndice, bool bAffiche) override;

  // Settings.
  int32_t nGetModeLibelle() const { return m_nModeLibelle; }
  void SetModeLibelle(int32_t nMode) { m_nModeLibelle = nMode; }
  bool bAffichePourcentage() const { return m_bAffichePourcentage != 0; }
  void SetAffichePourcentage(int32_t bAffiche) { m_bAffichePourcentage = bAffiche; }
  const CChaine& sGetMasque() const { return m_sMasque; }
  bool bDispositionValide() const { return m_bDispositionValide != 0; }
  void SetDispositionValide(bool bValide) { m_bDispositionValide = bValide ? 1 : 0; }

  // Layout (tree_map_layout.cpp).
  void CalculeDisposition();
  void ConstruitHierarchie();
  void DisposeNoeud(CNoeudTreeMap& noeud, const RectTreeMap& r);

  // Painting and size.
  void Peint(CContexteDessin& contexte, bool bPrepare, HRGN hRegion) override;
  void CadreModifie(int32_t dx, int32_t dy) override;
  void RafraichitVue();

  // Tooltips: the item's under the pointer, else the control's own.
  const wchar_t* pszGetBulleAffichee() const override { return pszBulleCourante(); }
  const wchar_t* pszBulleCourante() const;
  void SetBulleCourante(const wchar_t* pszTexte);

  // Properties: the tree map's table over the common layer's (`tree_map.cpp`); its repaint is the view's redraw
  // for the property written.
  OX_PROPERTY_TABLE

  // Description record.
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;

 private:
  std::vector<std::unique_ptr<CItemTreeMap>> m_items;
  int32_t m_bDispositionValide = 0;
  CNoeudTreeMap m_racine;
  int32_t m_nModeLibelle = ox::kTreeMapItemLabels;
  CChaine m_sCheminMarque;
  CChaine m_sMasque;
  int32_t m_bAffichePourcentage = 1;
  CChaine m_sBulleCourante;
};

#endif  // CONTROLS_SIMPLE_TREE_MAP_TREE_MAP_H_
