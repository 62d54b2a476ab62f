// CChampOngletBase: the layer of the controls that show one of several panes (the tab control and its kin).
#ifndef CONTROLS_CONTAINER_TAB_BASE_H_
#define CONTROLS_CONTAINER_TAB_BASE_H_

#include <windows.h>

#include <stdint.h>

#include <optional>
#include <vector>

#include "controls/base/container_control.h"
#include "controls/base/control_panes.h"
#include "core/containers/growable_array.h"

class CChampVolet;
class IImagePeintre;

namespace ox {
// The growth step of the pane list.
inline constexpr int32_t kPaneListGrowStep = 20;
// Why the current pane changes (`SetVoletCourant`).
enum PaneChangeReason : int32_t {
  kPaneReasonKeyboard = 1,   // next, previous, first, last, shortcut letter
  kPaneReasonClick = 2,      // a header clicked, a drag over a header, a pane detached or docked again
  kPaneReasonScroll = 3,     // may play a transition, as the two above
  kPaneReasonCreation = 5,   // the first selection when the windows are made
  kPaneReasonProgram = 6,    // the value, a new pane, a control of a pane taking the focus
  kPaneReasonNoEffect = 10,  // no transition, and the page slider is left alone
};
// Flags of the pane list's operations.
inline constexpr uint32_t kPaneNextNoWrap = 0x1;          // the next pane is not searched past the last one
inline constexpr uint32_t kPaneDeleteRaisesChange = 0x4;  // deleting the current pane raises the change event
inline constexpr uint32_t kPaneAttachEditState = 0x1;     // the attachment of a pane in the edit state
// Kinds of `nNombreVoletsGenre`.
inline constexpr int32_t kPaneCountStatic = 0;
inline constexpr int32_t kPaneCountVisible = 2;
// A drawing of a picture cut into a grid of `nColonnes` by `nLignes` (0 first), stretched into the rectangle.
void DessineImageGrille(HDC hdc, IImagePeintre* pclImage, int32_t nColonnes, int32_t nLignes, int32_t nColonne,
                        int32_t nLigne, const RECT& rect);
}  // namespace ox

// The ordered list of panes and the index of the one shown (-1 for none), with the operations every control with
// panes shares: add, insert, delete, exchange, the next and previous selectable pane, shortcut letters, and the
// change event. Each pane is also a child of the control's container, so that the panes' controls are found,
// named, counted, created and released as the control's own descendants; the counts and walks over descendants
// leave the panes themselves out. A pane is selectable when it exists, is visible, does not float and is in the
// normal state.
class CChampOngletBase : public CChampConteneur, public ox::IOngletVolets {
 public:
  ~CChampOngletBase() override;

  // The list.
  int32_t nGetNombreVoletsListe() const { return m_nNombreVolets; }
  bool bIndexValide(int32_t n) const { return n >= 0 && n < m_nNombreVolets && n < m_tabVolets.nNombre(); }
  CChampVolet* pclGetVoletListe(int32_t n) const { return bIndexValide(n) ? m_tabVolets[n] : nullptr; }
  int32_t nGetVoletCourant() const { return m_nVoletCourant; }
  CChampVolet* pclGetVoletCourant() const { return pclGetVoletListe(m_nVoletCourant); }
  int32_t nIndiceVolet(const CChampVolet* pclVolet) const;
  // 0 the panes that are not dynamic, 2 the visible ones, any other kind all of them.
  virtual int32_t nNombreVoletsGenre(int32_t nGenre);

  void AjouteVolet(CChampVolet* pclVolet, uint32_t nDrapeaux);
  void InsereVolet(CChampVolet* pclVolet, int32_t nIndice, uint32_t nDrapeaux);
  bool bSupprimeVolet(int32_t nIndice, uint32_t nDrapeaux);
  void SupprimeTousVolets();
  bool bEchangeVolets(int32_t a, int32_t b);
  // The panes in a new order (the same panes), with the current one's new index.
  void ReordonneVolets(const std::vector<CChampVolet*>& ordre, int32_t nCourant);
  // Makes a new pane object for the control (not added).
  virtual CChampVolet* pclCreeVolet();
  // Whether a pane is of the kind this control holds: the tab's panes here, the toolbox's in the toolbox.
  virtual bool bVoletDeSonGenre(const CChampVolet& volet) const;
  // The panes are child windows, which the control's own painting leaves alone.
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  // Other modules hold the control through the pane operations (`CInterfaceChampOnglet`).
  void* OXTHISCALL pclCreeInterface() override;
  // The program adds a pane: made, appended, marked as made at run time, shown, and the control laid out again.
  // Null when the control makes no pane.
  CChampVolet* pclAjouteVoletExecution();
  // The program copies one of its panes, with its controls, into a new pane at the end of the list captioned with
  // the text; null when the copy cannot be made (its error in `pclErreur`).
  CChampVolet* pclDupliqueVolet(CChampVolet& source, const wchar_t* pszLibelle, CXError* pclErreur);

  // Selection.
  bool bVoletSelectionnable(int32_t n);
  int32_t nPremierVoletSelectionnable(int32_t nDebut);
  bool bSelectionneVoletSuivant(uint32_t nDrapeaux);
  bool bSelectionneVoletPrecedent();
  // The pane whose caption's shortcut letter is the key, or -1.
  int32_t nChercheVoletRaccourci(uint32_t nCodeTouche);
  virtual void SetVoletCourant(int32_t n, int32_t nRaison) = 0;
  // Raises the change event after a user's action; false when the control's window went with it.
  bool bExecuteChangementVolet();
  virtual bool bEvenementChangementVolet();

  // Geometry, which each control gives.
  virtual int32_t nVoletSousPoint(POINT point) = 0;
  virtual void GetRectanglePage(RECT& rect, uint32_t nDrapeaux) = 0;
  virtual void CalculeBandeau() {}
  // The colour in which the page's frame is drawn instead of its style's, when the control gives one; a tab gives
  // none.
  virtual bool bGetCouleurCadreVolets(uint32_t& /*nCouleur*/) { return false; }
  // After a pane's state or visibility changed: the headers are laid out again and the control repaints.
  virtual void RafraichitVolets();
  // Another pane to show when the current one is hidden: the first that can be selected from that index, or -1.
  int32_t nChercheVoletVisible(int32_t nDebut) { return nPremierVoletSelectionnable(nDebut); }
  // A pane's visibility changed: a control that counts its visible panes counts them again.
  virtual void MajVoletsVisibles() {}
  virtual bool bEstFlottant(int32_t /*n*/) { return false; }
  // Tells the application's observer, when there is one, of a user's action on the control: the notification's
  // code with the pane's alias (or null), its index (or -1) and a rectangle on the screen (or null).
  void NotifieObservateur(int32_t nCode, const wchar_t* pszTexte, int32_t nIndice, const RECT* pRect);

  // As the panes' members see the control.
  const wchar_t* pszGetNomOnglet() override { return pszGetNom(); }
  int32_t nGetNombreVolets() override { return m_nNombreVolets; }
  ox::IVoletOnglet* pclGetVolet(int32_t nIndice) override;
  int32_t nGetVoletAffiche() override { return m_nVoletCourant; }

  // Whether a control of some pane carries the mark (the "checked" property).
  bool bUnVoletMarque();

  // Pane n from 1; error 10015 with n, the control's name and the count + 1 outside.
  CObjet* pclGetElement(int32_t nIndice, CXError* pclErreur) override;

  // The descendants are the panes' controls.
  int32_t nCompteDescendants() override;
  CChamp* pclGetDescendant(int32_t nIndice) override;
  void CollecteDescendants(ox::ReferenceSnapshot<CChamp>& liste) override;

 protected:
  CChampOngletBase();
  // Stores the index as current without showing anything.
  void FixeVoletCourant(int32_t n) { m_nVoletCourant = n; }
  // Pane n opens: the controls that the other panes share with it move into it.
  void DeplaceEnfantsPartages(int32_t n);
  // Every pane's index field follows its position.
  void RenumeroteVolets(int32_t nDepuis);
  // The end of an addition: the pane's controls are named in the container that holds the control, its windows are
  // made in the page, the control lays out.
  void TermineAttachement(CChampVolet& volet, uint32_t nDrapeaux);
  // A new pane appended while the control's description is read, for the pane's own description to follow; throws
  // std::bad_alloc when none can be made.
  CChampVolet& AjouteVoletDescription();
  // As the control's window is made: every pane starts again from its designed visibility and state, on the page's
  // colour when the style gives one.
  void ReprendEtatInitialVolets(std::optional<uint32_t> nCouleurPage);
  // The windows of the panes' controls, made on the control's page; a control whose window fails stops the making,
  // and the control stays without the rest rather than failing its own window.
  void CreeFenetresVolets();
  // Whether the control that the window sees as its current one lies in pane n.
  bool bChampEnCoursDansVolet(int32_t n);

 private:
  void AttacheVolet(CChampVolet& volet, int32_t nIndice);

  CTableau<CChampVolet*> m_tabVolets{ox::kPaneListGrowStep};
  int32_t m_nNombreVolets = 0;
  int32_t m_nVoletCourant = -1;
};

#endif  // CONTROLS_CONTAINER_TAB_BASE_H_
