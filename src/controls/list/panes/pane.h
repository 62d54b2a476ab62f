// CElementPanneauListe: one row of a list of panes, a windowless element that owns the controls laid out in it.
#ifndef CONTROLS_LIST_PANES_PANE_H_
#define CONTROLS_LIST_PANES_PANE_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_container.h"
#include "controls/base/control_type.h"
#include "controls/base/element.h"
#include "controls/list/panes/pane_record.h"
#include "core/colours/colour.h"

class CChampListePanneaux;
class CContexteDessin;

namespace ox {
inline constexpr int32_t kPaneType = nIdType(ControlType::ElementType98);
inline constexpr int32_t kPaneTypeText = 8054;
}  // namespace ox

// A pane gives its row a height (at 96 dpi), a visibility and a selection mode, and holds its controls in a
// container of its own. The controls' positions are in the list's client area, where their native windows live as
// children of the list's window, so that the list clips them; a row's controls lie in its row as the list's content
// is scrolled now. A pane is made by its list (a row, or the
// template held apart while the application runs) or alone by the factory, without a list. A dynamic pane is a copy
// of the template: its controls are copies of the template's, moved down to its row.
class CElementPanneauListe : public CObjetElement, public ox::IProprietaireConteneur {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  explicit CElementPanneauListe(CChampListePanneaux* pclProprietaire);
  ~CElementPanneauListe() override;

  int32_t nGetType() const override { return ox::kPaneType; }
  int32_t nGetIdTexteType() const override { return ox::kPaneTypeText; }
  CChamp* pclGetChamp() override;
  void* OXTHISCALL pclCreeInterface() override;
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;
  void* pclGetInterfaceConteneur() override { return nullptr; }
  void SetProprieteParId(Property nPropriete, CValeur& valeur) override;
  void GetProprieteParId(Property nPropriete, CValeur& resultat) override;

  CChampListePanneaux* pclGetProprietaire() const { return m_pclProprietaire; }
  void SetProprietaire(CChampListePanneaux* pclProprietaire) { m_pclProprietaire = pclProprietaire; }
  CConteneurChamps& Conteneur() { return m_conteneur; }
  ox::PaneFields& Champs() { return m_champs; }
  bool bDecrit() const { return m_champs.bDecrit; }
  void SetDecrit(bool bDecrit) { m_champs.bDecrit = bDecrit; }
  // The height stored in the pane, and the height its row has now (a height set at once leaves the stored one).
  int32_t nGetHauteur96() const { return m_champs.nHauteur; }
  int32_t nGetHauteurLigne96() const { return m_nHauteurLigne96; }
  // The row's height alone, before the list keeps a row for the pane.
  void SetHauteurLigne96(int32_t nHauteur96) { m_nHauteurLigne96 = nHauteur96; }

  // The row's own colour, `ox::kCouleurDefaut` for none.
  uint32_t nGetCouleur() const { return m_nCouleur; }

  // The pane's row in its list: the cached one when it still holds this pane, else found again; -1 for none.
  int64_t nGetLigne();
  void SetLigneCache(int64_t nLigne) { m_nLigneCache = nLigne; }

  // Its record: version, the controls, then its own fields in a sized block.
  void Sauve(CFluxMemoire& flux);
  void Charge(CFluxMemoire& flux);

  // A height at 96 dpi given to the row for a reason (`ox::RaisonHauteur`); the list follows.
  void AppliqueHauteur(int32_t nHauteur96, int32_t nRaison);
  // The controls' native windows, children of the list's; the stored height applied, and at run time a pane
  // described hidden is hidden.
  void CreeFenetres(HWND hParent);
  // Every control moved vertically; `ox::kPaneMoveAnchoring` makes the new place their anchoring reference.
  void DeplaceControles(int32_t nDelta, uint32_t nDrapeaux);
  // The controls follow a change of the list's width and of the row's height, both counted from the designed
  // sizes (the anchoring's own measure), device pixels.
  void AncreControles(int32_t dx, int32_t dy);
  // Shows or hides the controls' windows by where they stand against the row and the list's client area.
  void MontreControles(const RECT& rectLigne, bool bFinal);
  // The controls leave the window: for good (mode 2) or with their windows (mode 1).
  void RetireControles(int32_t nMode);
  // Each control of the pane is drawn again at once.
  void RafraichitControles();
  // Copies of the template's controls, moved down by `nDecalage`; false when one could not be made.
  bool bCopieModele(CElementPanneauListe& modele, int32_t nDecalage);
  // Whether a click on the row selects it (by the selection mode and the controls that take clicks).
  bool bSelectionnable();
  // The pane drawn into a context at an offset: its row's fill, then its windowless controls.
  void Dessine(CContexteDessin& contexte, int32_t x, int32_t y);

  // The container's owner.
  CChamp* pclGetChampProprietaire() override;
  bool bProprietaireVisible() override;
  HWND hGetHwndProprietaire() override;
  void AjouteOrigineClient(POINT& point) override;
  CConteneurChamps* pclGetConteneurParent() override;
  void PrepareAjout(CChamp& champ, uint32_t nOptions) override;
  // Tab past the pane's last control goes on in the next pane that takes the focus, then after the list; Shift+Tab
  // before its first goes back through the panes before it, then to the list.
  bool bDonneFocusPremier(int32_t nMode) override;
  bool bDonneFocusDernier() override;

 private:
  CChampListePanneaux* m_pclProprietaire;  // the list outlives its panes: no reference
  CConteneurChamps m_conteneur;
  ox::PaneFields m_champs;
  int32_t m_nHauteurLigne96 = 0;
  int64_t m_nLigneCache = -1;
  uint32_t m_nCouleur = ox::kCouleurDefaut;  // the row's own colour
};

#endif  // CONTROLS_LIST_PANES_PANE_H_
