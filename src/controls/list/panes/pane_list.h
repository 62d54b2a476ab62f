// CChampListePanneaux: the list of panes, control type 97, with its style element, painter and controller.
#ifndef CONTROLS_LIST_PANES_PANE_LIST_H_
#define CONTROLS_LIST_PANES_PANE_LIST_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_type.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_controller.h"
#include "controls/list/list/list_painter.h"
#include "controls/list/panes/pane_rows.h"
#include "controls/list/panes/pane_style.h"
#include "core/strings/wide_string.h"
#include "draw/elements/list_element.h"
#include "draw/inertia/inertial_scrolling.h"

class CElementPanneauListe;

namespace ox {
inline constexpr int32_t kPaneListType = nIdType(ControlType::ListBoxVariant);
inline constexpr int32_t kPaneListTypeText = 7129;
// The list's row height for a new control, at 96 dpi.
inline constexpr int32_t kPaneListRowHeight = 23;
// The time a selection made by a click stays in view before the rows scroll on.
inline constexpr DWORD kPaneSelectionPauseMs = 100;
}  // namespace ox

// The list style with what the panes add: the separator, the selection frame and the panes' background.
class CElementStyleListePanneaux : public CElementStyleListe {
 public:
  explicit CElementStyleListePanneaux(CSourceDPI* source);
  // A new control's defaults: the list's row height and the panes' own.
  void AppliqueDefautsNouveau();
  void Ecrit(CFluxMemoire& flux) override;
  void Lit(CFluxMemoire& flux) override;
  void PourChaqueCadre(const std::function<void(CCadre&)>& visit) override;
  IElementStyleCommun* CreeInterface() override;

  CStyleListePanneaux panneaux;
};

// A list box whose rows are panes of controls (`CElementPanneauListe`). The panes designed in the window are
// described rows; one of them may be the template, which while the application runs is held apart and copied into
// the dynamic panes that the program adds (at most 300), in the template's place. At run time the list is as high
// as its panes and moves the controls below it as it grows and shrinks. The row bookkeeping is `CRangeesPanneaux`,
// which asks this control through `ox::ProprietairePanneaux`; the list's own rows hold the panes in their data word.
class CChampListePanneaux : public CChampListe, public ox::ProprietairePanneaux {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampListePanneaux();
  ~CChampListePanneaux() override;

  int32_t nGetType() const override { return ox::kPaneListType; }
  int32_t nGetIdTexteType() const override { return ox::kPaneListTypeText; }
  HRESULT hrInitialise();
  HRESULT hrCreeStyle() override;
  CElementStyleListePanneaux* pclGetStyleListePanneaux() const;
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  const int32_t* pnGetListeNumeros1() const override;
  OX_PROPERTY_TABLE

  // The panes.
  CElementPanneauListe* pclGetPanneau(int64_t nLigne);
  CElementPanneauListe* pclGetModele() const { return m_pclModele; }
  int32_t nGetPositionModele() const { return m_rangees.nGetPositionModele(); }
  int32_t nGetNbDynamiques() const { return m_rangees.nGetNbDynamiques(); }
  // Whether a row's pane is hidden at run time.
  bool bLigneCachee(int64_t nLigne) const {
    return nLigne >= 0 && nLigne < m_rangees.nGetNbLignes() && m_rangees.Rangee(int32_t(nLigne)).bCache;
  }
  // The row of the pane that holds a control, -1 for none.
  int64_t nLigneDuChamp(const CChamp* pclChamp);
  // The top of a row in the list's content (before scrolling), device pixels.
  int32_t nHautLigneContenu(int64_t nLigne);
  // The distance by which the list's content is scrolled now, device pixels.
  int32_t nDefilementContenu();

  // The language's operations: 0-based rows, -1 or false with the error set.
  int32_t nAjoutePanneau(CXError* pclErreur) { return m_rangees.nAjoutePanneau(pclErreur); }
  int32_t nInserePanneau(int32_t nLigne, CXError* pclErreur) { return m_rangees.nInserePanneau(nLigne, pclErreur); }
  bool bSupprimePanneau(int32_t nLigne, CXError* pclErreur);
  void SupprimePanneauxDynamiques();

  // A row's height changed (from its pane) for a reason; a pane shown or hidden at run time.
  void HauteurLigneModifiee(CElementPanneauListe& panneau, int32_t nHauteur, int32_t nRaison);
  void MontrePanneau(CElementPanneauListe& panneau, bool bVisible);
  // The panes' controls follow the list's width and their rows' heights, from the designed sizes.
  void AncrePanneaux();
  void AncrePanneau(int64_t nLigne);
  // The primary interface's resize: in a window shown for editing the splitters among the panes' controls attach
  // their sides again first, and after the new size every pane's controls follow the change of width and take their
  // size and place again (their new place in the design). At run time the list's native window's new size anchors
  // them from the designed width.
  void Redimensionne(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions) override;
  // A click on a row: selects its pane when it may be; true when the control then has no window.
  bool bSelectionSouris(int64_t nLigne, bool bRafraichit);
  // A press on a pane's control selects the pane, before the control takes the press; the release is the
  // control's alone.
  bool bListeSousChamps() const override { return true; }
  bool bTraiteClicSousChamp(CChamp& sousChamp, int32_t nGenre) override;
  // Whether a pane's row shows as selected: its selection, or in a list without selection the marked row.
  bool bPanneauSelectionne(int64_t nLigne);

  // The list box's rows hold panes.
  int32_t nHauteurLigne(int64_t nLigne) override;
  const wchar_t* pszGetTexteLigne(int64_t nLigne) override;
  bool bLignesTexte() const override { return false; }
  // A row holds a pane, no text: a new text leaves the row as it is and the pane draws its controls again.
  void ModifieTexteLigne(int64_t nLigne, const wchar_t* pszTexte) override;
  void LibereLigne(ox::RowRecord& ligne, int32_t nMode) override;
  // The list box's ways of adding rows from texts (the program's list functions, a drop, a fill from a text, saved
  // rows) make each row's pane instead: a new empty pane per row, the text itself kept nowhere. The row; for the
  // lines of a text, their count.
  int64_t nAjouteTexte(const wchar_t* pszTexte, uint32_t nOptions) override;
  int64_t nInsereTexte(const wchar_t* pszTexte, int64_t nPosition) override;
  int64_t nInsereTexteLignes(const wchar_t* pszTexte, int64_t nLigne, int64_t& nPremiere) override;
  void SupprimeTout() override;
  void ApresDefilement() override;
  // The rows are drawn again rather than scrolled: the panes' controls are moved by the list itself.
  void DefilePixels(int32_t dy) override;
  void* pclGetElementLigne(int64_t nIndice, CXError* pclErreur) override;
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;
  void SetFenetreMere(CChamp* pclFenetre) override;
  // The panes' controls are the list's descendants, the template's last; they take the list's state.
  void CollecteDescendants(ox::ReferenceSnapshot<CChamp>& liste) override;
  // The panes' controls, the template's last, enter and leave the window's name index with the list.
  void IndexeEnfantsDans(CConteneurChamps& conteneur) override;
  void DesindexeEnfantsDans(CConteneurChamps& conteneur) override;
  void SetEtat(int32_t nEtat) override;
  // A change of DPI or zoom: the height at first display follows it with the list's other lengths.
  void ChangeEchelle(const stEchelle& changement) override;
  // The panes' controls that take their parent's background take the style's pane background, unless it leaves
  // the list's own.
  void GetCouleurFondEnfants(uint32_t& nCouleur) override;
  // A list shown for editing, or shown at run time with its height at first display known, is as high as its rows
  // (or as the empty list) and its frame, whatever height it is asked to take.
  void LimiteRectangle(RECT& rc) override;
  // A search of the window's texts: the list's own caption, then every control of every row's pane (the window
  // leaves the panes' controls to their list).
  int32_t nRechercheTexte(RequeteRecherche& requete) override;

  // The description: the list box's part, then the panes, the template and the host's option.
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) override;

  // What the rows ask (`ox::ProprietairePanneaux`).
  const wchar_t* pszNomComplet() override;
  bool bEdition() override;
  int32_t nHauteurModele() override;
  int32_t nHauteurLigneDefaut() override { return CChampListe::nHauteurLigneDefaut(); }
  bool bInsereLigne(int32_t nLigne, int32_t nHauteur) override;
  bool bCopieModele(int32_t nLigne) override;
  void RetireLigne(int32_t nLigne, int32_t nMode) override;
  // The list box's deletions (the program's list functions, the keys, a drop, the list's interface object) delete
  // an added pane as the language's deletion does; a designed pane stays.
  bool bSupprimeLignesElleMeme() const override { return true; }
  void SupprimeLigneElleMeme(int64_t nLigne, int32_t nMode) override;
  // The list box moved, swapped or sorted its rows: the bookkeeping follows the panes, and each pane's controls
  // move to its new row.
  void RenumeroteLignes(ox::RowRenumbering pfnNouvelle, const void* pContexte) override;
  void ModifieHauteur(int32_t nDelta) override;
  // The parent window grows by the delta below the list, unless a container places the list or the list stands in
  // a pane; nothing before the window has its native window. The window grows no lower than its monitor's work
  // area.
  void AgranditFenetre(int32_t nDelta);
  void DeplacePanneauxApres(int32_t nPremiere, int32_t nDelta, uint32_t nDrapeaux) override;
  void DeplaceModele(int32_t nDelta, uint32_t nDrapeaux) override;
  void LacheModele() override;
  void Redessine() override;
  void ApresChangementLigne(int32_t nLigne, bool bControles) override;
  void AjustePanneau(int32_t nLigne, int32_t dy) override;

  // The host's rows, through the interface object (0-based): a new designed pane, or a pane made apart, enters at
  // a row and the rows after it move down by its height; a row deleted with its controls' windows; every row;
  // two rows trading places; the row that holds the template.
  CElementPanneauListe* pclInserePanneauHote(int32_t nLigne);
  int32_t nInserePanneauExistant(int32_t nLigne, CElementPanneauListe& panneau);
  bool bSupprimeLigneHote(int32_t nLigne);
  void SupprimeToutesLignes();
  void EchangeLignesPanneaux(int32_t nLigneA, int32_t nLigneB);
  void DesigneModele(int32_t nPosition);
  void* OXTHISCALL pclCreeInterface() override;

  uint32_t nGetOptionHote() const { return m_nOptionHote; }
  void SetOptionHote(uint32_t nOption) { m_nOptionHote = nOption; }
  int32_t nGetHauteurInitiale() const { return m_nHauteurInitiale; }

 private:
  // A pane that holds a reference for the row enters the list box's rows at a row; false when the list refused it
  // and let the pane go.
  bool bPlaceLigne(CElementPanneauListe* pclPanneau, int64_t nLigne);
  // The list's own row that holds a new pane, at a row (the end for the row count).
  CElementPanneauListe* pclNouvelleLigne(int64_t nLigne);
  // A pane that holds a reference for the row enters the rows at a row; -1 when the list refused the row.
  int32_t nPlacePanneau(int32_t nLigne, CElementPanneauListe* pclPanneau);
  // Every pane's controls, row after row, then the template's.
  template <typename F>
  void PourChaquePanneau(F&& fonction, bool bModele);
  void ReplaceControlesLignes();
  void PremierAffichage();

  CRangeesPanneaux m_rangees{*this};
  CElementPanneauListe* m_pclModele = nullptr;  // one reference
  uint32_t m_nOptionHote = 0;
  int32_t m_nHauteurInitiale = -1;
  // What the window could not grow by, its bottom at the bottom of its monitor's work area: given back first when
  // the list shrinks.
  int32_t m_nCroissanceRefusee = 0;
  int32_t m_nDefilementApplique = 0;
  int32_t m_nLargeurConcue96 = -1;  // the width the list was designed at, -1 before its description
  CChaine m_sNomComplet;
};

// Draws the list's background, then each pane's row: its colour, the selection frame over a selected pane while
// the application runs, and the separator line below every row but the last.
class CPeintreListePanneaux : public CPeintreListe {
 public:
  explicit CPeintreListePanneaux(CChampListePanneaux* pclListe) : CPeintreListe(pclListe), m_pclListe(pclListe) {}
  // The list frame's background lies under the rows; one without a colour of its own takes the control's.
  void DessineContenu(CContexteDessin& contexte) override;
  void DessineLigne(int64_t nLigne, CContexteDessin& contexte, int32_t x, int32_t y, bool bMesure) override;

 private:
  // Clips the client pass to the inside of a list frame of a rounded kind (23, 27, 28, 29), as the frame's own
  // drawing is; answers the saved state to restore, 0 for another kind.
  int32_t nClipCadreLigne(CContexteDessin& contexte, CElementStyleListe& style);

  CChampListePanneaux* m_pclListe;
};

// Scrolls the rows by dragging them, with inertia, and selects the pane under the pointer when the button is
// released without a drag.
class CControleurListePanneaux : public CControleurListe {
 public:
  explicit CControleurListePanneaux(CChampListePanneaux* pclListe);
  const Carte& CarteMessages() const override;
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  // A new size: the panes' controls follow the width.
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;
  bool bSelectionEnCours() const { return m_bSelection; }
  // The capture went elsewhere during a drag: the drag ends where it is, without a throw.
  LRESULT OnCapturePerdue(WPARAM wParam, LPARAM lParam);

 private:
  CChampListePanneaux* m_pclListe;
  CDefilementInertie m_inertie;
  bool m_bSelection = false;
  bool m_bRelache = false;  // the release lets the capture go
};

#endif  // CONTROLS_LIST_PANES_PANE_LIST_H_
