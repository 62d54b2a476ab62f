// CChampVoletBase: what every pane of a tab-like control shares, the tab's pane and the toolbox's pane alike.
#ifndef CONTROLS_CONTAINER_PANE_BASE_H_
#define CONTROLS_CONTAINER_PANE_BASE_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "controls/container/pane_window.h"

class CChampOngletBase;
class CChaine;

namespace ox {
// Restriction levels that the outside puts on a pane's state: 1 none, 2 display-only, 3 greyed, 4 hidden.
inline constexpr int32_t kPaneRestrictionNone = 1;
inline constexpr int32_t kPaneRestrictionDisplayOnly = 2;
inline constexpr int32_t kPaneRestrictionGreyed = 3;
inline constexpr int32_t kPaneRestrictionHidden = 4;
// A pane's name as the program sees it, and its full name: the tab's name and the pane's number from 1.
inline constexpr wchar_t kPaneNameFormat[] = L"%s[%d]";
// Colours that a pane answers for its window's background: the default while it floats, white on the page.
inline constexpr uint32_t kPaneFloatingBackground = 0xFF000000;
inline constexpr uint32_t kPaneBackground = 0x00FFFFFF;
}  // namespace ox

class CChampVoletBase;

// An object told each time a pane shows or hides its controls; the pane holds a reference on it from the moment
// it listens until the pane goes.
class IEcouteurVolet {
 public:
  virtual void AjouteReference() = 0;
  virtual void Libere() = 0;
  virtual void AffichageVolet(CChampVoletBase& volet) = 0;

 protected:
  ~IEcouteurVolet() = default;
};

// The layer of a pane: the tab-like control that owns it (its owner) and its position there (the index, shown from
// 1 in names and messages), its state with the restriction level that the outside imposes, its visibility, which
// moves the owner to another pane when the current one is hidden, its name "tab[n]", the look-up of names (itself,
// its controls, then outward through its owner) and the showing and hiding of its controls. A pane that the
// factory made alone has no owner yet and answers neutrally: no window, no name, never current, never shown.
class CChampVoletBase : public CChampSupportVolet {
 public:
  ~CChampVoletBase() override;

  // The owner and the index.
  CChampOngletBase* pclGetOngletBase() const { return m_pclOnglet; }
  void SetProprietaire(CChampOngletBase* pclOnglet) { m_pclOnglet = pclOnglet; }
  void Attache(CChampOngletBase* pclOnglet, int32_t nIndice);
  void Detache() { m_pclOnglet = nullptr; }
  int32_t nGetIndice() const { return m_nIndice; }
  void SetIndice(int32_t nIndice) { m_nIndice = nIndice; }
  CChamp* pclGetProprietaireSupport() const override;

  // Whether the owner shows this pane now.
  bool bEstVoletCourant() const;
  // Shows or hides the pane's window, its controls' windows and those beside the page, and tells the listeners;
  // a floating pane stays as it is. While the tab's redraw is blocked only the page's window changes.
  void Affiche();
  void Masque();
  // The listener is told of every later showing and hiding (null is ignored).
  void AjouteEcouteur(IEcouteurVolet* pclEcouteur);
  // The owner opens pane n: each control of this pane that is shown on pane n too moves into that pane, and keeps
  // this one among its panes, so that it comes back when this pane opens again.
  void DeplaceEnfantsPartages(int32_t n);
  // The pane's controls that lie beside its page (`ox::ControlHierarchy::bHorsVolet`): their windows are in the
  // owner's parent window, shown and hidden with the pane one by one.
  void GetEnfantsExterieurs(std::vector<CChamp*>& champs);
  // The control is the page's again, or leaves the pane: its flag goes.
  void RetireEnfantExterieur(CChamp& champ);
  // A control that leaves the pane (other than for another pane of the owner) keeps its place on the screen: one
  // on the page takes its position in the owner's coordinates, one beside the page has them already; when it
  // keeps the window, its own window leaves the page's for the owner's parent window.
  void PrepareRetrait(CChamp& champ, uint32_t nOptions) override;
  // Where the page's (0, 0) lies in the owner's own coordinates, those of the controls beside the page; device
  // pixels. {0, 0} without an owner.
  void GetOrigine(POINT& point);

  // The state: 3 is refused, the rest goes through the restriction level (`nEtatRestreint`).
  int32_t nGetNiveauRestriction() const { return m_nNiveauRestriction; }
  void RehausseRestriction(int32_t nNiveau);
  static int32_t nEtatRestreint(int32_t nNiveau, int32_t nEtat);
  void SetEtatVolet(int32_t nEtat);
  // The visibility: hiding the current pane opens another visible one, or leaves the owner without a pane;
  // showing a pane while the owner shows none, or a hidden one, opens it. `bRecompte` tells the owner to count its
  // visible panes again.
  void SetVisibiliteVolet(bool bVisible, bool bRecompte);

  // Names: "tab[n]" as the program reads the name, the owner's full name and [n] as the full name.
  void GetNomVolet(CChaine& sNom);
  void GetNomComplet(CChaine& sDestination) override;
  // Whether the name is the pane's own.
  virtual bool bEstNomVolet(const wchar_t* pszNom);
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;

  // The state questions that the pane's controls ask: the pane's own state, and then the owner's, so that a
  // greyed or display-only tab greys or stops its pages' controls as well.
  bool bProprietaireActif() override;
  bool bProprietaireInactif() override;
  bool bProprietaireSansSaisie() override;

  // Whether a point of the owner's window lies on the page of its panes; false without an owner.
  virtual bool bContientPoint(int32_t x, int32_t y);
  // Other modules hold a pane through `CInterfaceChampVolet`.
  void* OXTHISCALL pclCreeInterface() override;
  uint32_t nGetCouleurFondFlottant() const override { return ox::kPaneFloatingBackground; }
  uint32_t nGetCouleurFondVolet() const override { return ox::kPaneBackground; }

 protected:
  // The page's window shows or hides; the tab's pane keeps what its strip draws.
  virtual void MontrePage(bool bAffiche) = 0;
  virtual bool bPageMontree() const = 0;
  // The pane records whether its page shows, before its windows follow.
  virtual void NotePageMontree(bool bAffiche) = 0;
  // Every control of the pane, at every depth, shows (when it is visible) or hides its own window.
  void AfficheOuMasqueDescendants(bool bAffiche);

 private:
  void AfficheOuMasque(bool bAffiche);
  // A control that leaves the pane but keeps the window (`ox::kOptionKeepWindow`) takes its own window out of the
  // page's.
  void GardeFenetreEnfant(CChamp& champ);
  // The owner lays out again and repaints after a change of state or visibility.
  void RafraichitProprietaire();

  CChampOngletBase* m_pclOnglet = nullptr;  // the owner outlives its panes: no reference
  int32_t m_nIndice = 0;
  int32_t m_nNiveauRestriction = ox::kPaneRestrictionNone;
  bool m_bMasquage = false;
  std::vector<IEcouteurVolet*> m_ecouteurs;  // one reference held on each
};

#endif  // CONTROLS_CONTAINER_PANE_BASE_H_
