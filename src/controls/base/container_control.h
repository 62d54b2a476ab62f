// CChampConteneur: the base of the controls that hold other controls in a native window of their own.
#ifndef CONTROLS_BASE_CONTAINER_CONTROL_H_
#define CONTROLS_BASE_CONTAINER_CONTROL_H_

#include <stdint.h>

#include "controls/base/container_table_holder.h"
#include "controls/base/control_container.h"
#include "controls/base/windowed_control.h"

class IElementsConteneur;

namespace ox {
// Options of `CChampConteneur::PeintEnfantsDecoupes`: clip to the rectangle; the bit handed on to the children.
inline constexpr uint32_t kPaintClipped = 0x8000000;
inline constexpr uint32_t kPaintChildrenBit = 0x200000;

// The lookup of an owner of children by name and mode (the modes of `pclChercheObjet`): the owner itself when
// named so (other than in modes 0 and 4), else its container; outward, the index of all its descendants. Null
// when that finds nothing: an outward lookup then goes on through the owner's own.
CObjet* pclChercheChezProprietaire(CChamp& proprietaire, CConteneurChamps& conteneur, const wchar_t* pszNom,
                                   int32_t nMode);
}  // namespace ox

// A windowed control that also carries a child-control container (a collapsible zone, a board, the container
// base of internal windows): what happens to it happens to its children too. It gives them its parent window,
// passes the focus on to them and lets navigation run through them into its siblings, finds and indexes them by
// name, counts them among its descendants and saves them after its own description.
//
// It is the owner of its container (`ox::IProprietaireConteneur`): the container asks it for its visibility,
// state, native window and client origin, and for the container in which it sits itself.
class CChampConteneur : public CChampWin32, public ox::IProprietaireConteneur {
 public:
  CConteneurChamps& Conteneur() { return m_conteneur; }
  CConteneurChamps* pclGetConteneurEnfants() override { return &m_conteneur; }

  // Names.
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;
  void IndexeEnfantsDans(CConteneurChamps& conteneur) override;
  void DesindexeEnfantsDans(CConteneurChamps& conteneur) override;

  // Hierarchy: the control and every child get the window; the windows' registries follow.
  void SetFenetreMere(CChamp* pclFenetre) override;
  int32_t nCompteDescendants() override { return m_conteneur.nCompteChamps(); }
  CChamp* pclGetDescendant(int32_t nIndice) override { return m_conteneur.pclGetDescendant(nIndice); }
  void CollecteDescendants(ox::ReferenceSnapshot<CChamp>& liste) override { m_conteneur.CopieDescendants(liste); }
  void AjouteEnfantsA(ox::ReferenceSnapshot<CChamp>& liste) { m_conteneur.CopieListeChamps(liste); }
  // Each child empties itself, then leaves the container.
  void VideEnfants() override;
  int32_t nRechercheTexte(RequeteRecherche& requete) override;
  void OublieChevauchementsEnfants() override;
  bool bAppliqueValeurInitiale(uint32_t nDrapeaux) override;
  void VideListesChevauchement() override;

  // State: its own, then every descendant takes its window style again and the children repaint.
  void SetEtat(int32_t nEtat) override;
  void SetReferenceTaille(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions) override;
  // A layer change re-styles the descendants; the control itself, and the children of an internal-window or
  // type-40 or type-43 container, show or hide only when the control is off its cell's current layer.
  void ChangeCouche(int32_t nAncienne, int32_t nNouvelle, HDWP* phDiffere, uint32_t nDrapeaux) override;

  // Focus: the control is focusable when its own test passes and a child is; it gives the focus to its first
  // child in the navigation order, or its last one when entered backwards (Shift+Tab).
  bool bPeutPrendreFocus() override;
  bool DonneFocus(int32_t nMode, CChamp** ppclCible) override;

  // Invalidation: the control, then the descendants inside the rectangle, each in its own client coordinates; a
  // whole invalidation with children reaches every child, nothing while the invalidation lock is held.
  void Invalide(const RECT* pRect, uint32_t nDrapeaux) override;
  void InvalideTout(int32_t nEnfants, uint32_t nDrapeaux) override;
  using CChampWin32::InvalideTout;

  // Paints itself, then its windowless children in stacking order, into the context; with `kPaintClipped` the
  // painting is clipped to the rectangle.
  void PeintEnfantsDecoupes(CContexteDessin& contexte, const RECT& rect, uint32_t nDrapeaux);

  // Anchoring: its own, then its children's for its own growth, in a batch of their own. A resize moves and sizes
  // the descendants as if anchored for that change (flags 2, 4, 8 ask for growth in width, move right and growth
  // in height; flag 1 keeps their references where they were).
  void AppliqueAncrage(const CParamAncrage& parametres) override;
  void AppliqueAncrageDesEnfants(const CParamAncrage& parametres, int32_t dx, int32_t dy);
  void RedimensionneEnfants(int32_t dw, int32_t dh, uint32_t nDrapeaux);
  // Moves and stretches the descendants anchored to the container by their share of a change of its own size alone,
  // from where they stand; their references take what they moved. Nothing happens without a window.
  void AncreEnfantsDepuisPlace(int32_t dx, int32_t dy);
  void Redimensionne(int32_t nLargeur, int32_t nHauteur, uint32_t nDrapeaux) override;
  // The minimum client size that the children growing with the control need, for the container bases.
  bool bCalculeTailleMinimaleEnfants(SIZE& taille, int32_t x, int32_t y, int32_t z);

  // The record: the description, then the block of the children.
  void SauveEnregistrement(CFluxMemoire& flux) override;
  void ChargeEnregistrement(CFluxMemoire& flux) override;

  // The owner's answers to its container.
  CChamp* pclGetChampProprietaire() override { return this; }
  bool bProprietaireVisible() override;
  bool bProprietaireActif() override;
  bool bProprietaireInactif() override;
  bool bProprietaireSansSaisie() override;
  HWND hGetHwndProprietaire() override { return hGetHwnd(); }
  void AjouteOrigineClient(POINT& point) override;
  void GetDecalageOrigine(POINT& point) override;
  CConteneurChamps* pclGetConteneurParent() override { return pclGetConteneur(); }
  CChamp* pclGetChampConteneur() override { return this; }
  void PrepareAjout(CChamp& champ, uint32_t nOptions) override;
  bool bDonneFocusDernier() override;
  bool bDonneFocusPremier(int32_t nMode) override;

 protected:
  CChampConteneur() : m_conteneur(*this) {}
  // The children go before the windowed part.
  ~CChampConteneur() override = default;

  // The table of the children that a container's interface object carries, kept as the interface object is made.
  void SetTableConteneur(IElementsConteneur* pclTable) { m_tableConteneur.Retient(pclTable); }
  // That table, the interface object made on the first request; null for a container whose interface object
  // carries none.
  IElementsConteneur* pclGetTableConteneur() { return m_tableConteneur.pclGet(*this); }

 private:
  CConteneurChamps m_conteneur;
  CTableConteneurRetenue m_tableConteneur;
};

#endif  // CONTROLS_BASE_CONTAINER_CONTROL_H_
