// CChampZoneRepetee: the looper, control type 30: a table whose rows are repetitions of a set of template controls.
#ifndef CONTROLS_LOOPER_LOOPER_H_
#define CONTROLS_LOOPER_LOOPER_H_

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <utility>
#include <vector>

#include "controls/base/container_table_holder.h"
#include "controls/base/control_container.h"
#include "controls/base/control_feature_list.h"
#include "controls/base/focus_change.h"
#include "controls/looper/looper_support_range.h"
#include "controls/table/table/table.h"
#include "core/colours/colour.h"
#include "core/containers/growable_array.h"
#include "core/objects/reference_snapshot.h"

class CChampLigneZoneRepetee;
class CChampInterneZoneRepetee;
class CElementBase907;
class IElementsConteneur;
class CFluxMemoire;
class CValeur;
class CPeintreTable;
class CContexteDessin;

namespace ox {
inline constexpr int32_t kLooperType = ox::nIdType(ox::ControlType::Looper);
inline constexpr int32_t kLooperKindText = 7368;
// The looper's description block, after the table's and its template controls' block: the version written, the
// range read, and the version that brought each field.
inline constexpr uint32_t kLooperVersion = 1013;
inline constexpr uint32_t kLooperVersionLowest = 1001;
inline constexpr uint32_t kLooperVersionHighest = 1100;
inline constexpr uint32_t kLooperVersionReserved = 1002;
inline constexpr uint32_t kLooperVersionCarets = 1003;
inline constexpr uint32_t kLooperVersionAcrossResize = 1004;
inline constexpr uint32_t kLooperVersionScrollBarReserve = 1005;
inline constexpr uint32_t kLooperVersionBreakOption = 1006;
inline constexpr uint32_t kLooperVersionTableText = 1007;
inline constexpr uint32_t kLooperVersionOptionWords = 1008;
inline constexpr uint32_t kLooperVersionReferenceExtent = 1011;
inline constexpr uint32_t kLooperVersionClickOption = 1013;
// Version 1002 keeps 24 bytes where the later versions keep two caret-and-selection records.
inline constexpr uint32_t kLooperCaretBytes1002 = 24;
// The default height of a line of repetitions at 96 dpi.
inline constexpr int32_t kLooperLineHeight = 64;
// Where windows that must stay alive out of sight are parked.
inline constexpr int32_t kLooperParked = -4000;
// The half-width of the grip on a repetition's edge, and the least extent a drag leaves, at 96 dpi.
inline constexpr int32_t kLooperGrip = 3;
inline constexpr int32_t kLooperLeastExtent = 4;
// The number of empty rows that an unbound looper shows in a window that asks for them.
inline constexpr int32_t kLooperEmptyRows = 20;
// The attribute kind of a check box's alternative value, and the property 132 that it binds.
inline constexpr int32_t kLooperAlternativeValue = 132;
// The kinds of the layout queries (`CChampZoneRepetee::nInterrogeMiseEnPage`).
enum class LooperQuery : int32_t {
  kTallerThan = 0,
  kAllFitFrom = 1,
  kLastFitting = 2,
  kRowAtPoint = 3,
  kTotalExtent = 4,
  kHeaderRect = 5,
  kFooterRect = 6,
  kRowRect = 7,
};
// The navigation flag of `nLigneSuivante` and `nLignePrecedente` that asks for a move across lines.
inline constexpr uint32_t kLooperAcrossLines = 0x1;
// The flag that the list's page down gives its step forward from the row before the last one shown.
inline constexpr uint32_t kLooperPageProbe = 0x10;
// The flags of a row's text (`CChampZoneRepetee::sGetTexteLigne`): rich text made plain, the values as the controls
// show them (a hidden control left out), marked-up text made plain.
inline constexpr uint32_t kLooperTextPlainRich = 0x1;
inline constexpr uint32_t kLooperTextDisplayed = 0x2;
inline constexpr uint32_t kLooperTextPlainMarkup = 0x4;
// The flags of the looper's resize (`CChampZoneRepetee::SetTaille`): the template controls follow and take their
// sizes again; the default extent is kept across the lines in the transposed layout; it is kept along them.
inline constexpr uint32_t kLooperSizeTemplates = 0x1;
inline constexpr uint32_t kLooperSizeKeepTransposed = 0x2;
inline constexpr uint32_t kLooperSizeKeepExtent = 0x4;
}  // namespace ox

// What the layout walk records of one row: the break zones it opens and closes, its rectangle and theirs, the
// first row of its line, and whether it ends its line and the walk.
struct CMiseEnPageLigneZR {
  int32_t bEnteteTrouvee = 0;
  int32_t bPiedTrouve = 0;
  RECT rcLigne{};
  RECT rcEntete{};
  RECT rcPied{};
  int64_t nDebutLigne = 0;
  int32_t bFinLigne = 0;
  int32_t bDerniere = 0;
};

class CChampZoneRepetee;

// The place and size of each control of the list that has a window, read back from its window into the control's
// fields, in its parent's client coordinates (from the right edge of a mirrored parent).
void RelitPositionsChamps(ox::ReferenceSnapshot<CChamp>& champs);

// The looper as its range of rows with windows sees it (looper_support.cpp).
class CSupportZoneRepetee : public ISupportPlageLignes {
 public:
  explicit CSupportZoneRepetee(CChampZoneRepetee& zoneDonnee) : zone(zoneDonnee) {}
  bool bAvecFenetresSupport() override;
  bool bGetPlageVisible(int64_t& nNbLignes, int64_t& nNbVisibles, int64_t& nPremiere, int64_t& nBase) override;
  bool bAFenetreSupport(int64_t nLigne) override;
  bool bLigneAGarder(int64_t nLigne) override;
  int32_t nGetNbLignesPage() override;
  void AfficheLigne(int64_t nLigne) override;
  void LibereLigne(int64_t nLigne) override;
  void DeplaceLigne(int64_t nDe, int64_t nA) override;
  void RepositionneLigne(int64_t nLigne) override;

 private:
  CChampZoneRepetee& zone;
};

// A question put to the layout walk: its kind and arguments, and what the visits found.
class CParcoursZoneRepetee {
 public:
  CParcoursZoneRepetee(ox::LooperQuery nGenre, int64_t a, int64_t b, RECT* pDestination);
  // Sets the start row and the target; false when the question is answered without a walk.
  bool bInitialise(CChampZoneRepetee& zone);
  // One row of the walk; false stops it.
  bool bVisite(int64_t nLigne, const CMiseEnPageLigneZR& miseEnPage);

  ox::LooperQuery nGenre;
  int64_t nArgumentA;
  int64_t nArgumentB;
  CChampZoneRepetee* pclZone = nullptr;
  int64_t nResultat = 0;
  RECT* pDestination;
  int64_t nDerniereDebutLigne = -1;
  int32_t nCible = 0;
  int64_t nDepart = 0;
  POINT point{};
};

// The looper. Its columns are its attributes: each binds one property of one template control, and the cell of a
// row under an attribute is the value that property shows in that row's repetition. Every row is painted from the
// template controls given that row's values; the row being worked in gets the live controls, whose windows sit in
// the support window moved over it (parked at (-4000, -4000) while no row is live).
//
// The template controls are owned by its own container (`m_clConteneurModeles`), whose owner it is: they take the
// looper's parent window, and the looper as their owner control, so that their changes reach it
// (`SousChampModifie`).
//
// Repetitions per line: several rows may share a line, filling it left to right; a row may have an extent of its
// own along its line, which the user drags with the mouse. Line starts are kept with the rows, so painting a page
// costs the same anywhere in the looper.
class CChampZoneRepetee : public CChampTable, public ox::IProprietaireConteneur {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampZoneRepetee();
  ~CChampZoneRepetee() override;

  // ---- The object (looper.cpp)
  OX_PROPERTY_TABLE
  int32_t nGetType() const override { return ox::kLooperType; }
  int32_t nGetIdTexteType() const override { return ox::kLooperKindText; }
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  // The table looks at a few keys and mouse messages of its column controls; every other message of a template
  // control (most of them come while the rows are painted, hundreds a row) goes on without the table's search for
  // the control's column, which asks the control's window for its object at each message.
  ox::Handled TraiteMessageControleInterne(HWND hControle, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                           LRESULT& lResultat) override;
  // The numbers the looper answers among the control core's first list (the table answers none of its own).
  const int32_t* pnGetListeNumeros1() const override;
  // The looper's commands, each with its label and picture: the table's copies, exports and printing that a looper
  // offers, and the memory of its collapsed groups; ended by a row of zeros.
  static const ox::FeatureRow* pGetTableCommandes();
  // A right click asks for the control's own menu: a looper has no column titles or totals with menus of theirs.
  int32_t AfficheMenuContextuel(int32_t x, int32_t y) override;
  // The interface object (looper_interface.cpp), and the table of the template controls inside it.
  void* OXTHISCALL pclCreeInterface() override;
  void* pclGetInterfaceConteneur() override;
  CChampZoneRepetee* pclCommeZoneRepetee() override { return this; }
  CConteneurChamps& ConteneurModeles() { return m_clConteneurModeles; }
  CConteneurChamps* pclGetConteneurEnfants() override { return &m_clConteneurModeles; }
  // The per-row mode, in which every row has internal controls of its own: the window's mode flag off and the
  // table's per-row option at 1.
  bool bAvecFenetresSupport();
  bool bModeFenSupport() override { return bAvecFenetresSupport(); }
  // The row slid aside goes back and the window it uncovered goes, whatever the slide's state.
  void FermeActionLigne() override { m_clFenetresLignes.Ferme(); }
  CChampLigneZoneRepetee* pclGetSupportDefaut() const { return m_pclSupportDefaut; }
  int64_t nGetLigneSupport() const { return m_nLigneSupportDefaut; }
  CChamp* pclGetChampEnSaisie();
  // The control whose row values are being painted (the painter's overlay colour), and its reset.
  // The shade code of the button text is never a row's background: it answers as not set.
  uint32_t nGetCouleurLigne() const {
    return m_clCouleurLigne == ox::kCouleurTexteBouton ? ox::kCouleurNonFixee : m_clCouleurLigne;
  }
  void SetCouleurLigne(uint32_t nCouleur) { m_clCouleurLigne = nCouleur; }
  // The row whose image the painter is composing, -1 outside.
  int64_t nGetLignePeinte() const { return m_nLignePeinte; }
  void SetLignePeinte(int64_t nLigne) { m_nLignePeinte = nLigne; }
  // Back to the default colour once the rows are painted: the live row shows the looper's background.
  void InitCouleurLigne() { m_clCouleurLigne = ox::kCouleurDefaut; }

  // ---- Painting support and the rows' colours (looper_painting.cpp)
  // The control's painting; then, unless it is painted as a table's cell, what follows in the context leaves the
  // live row and the pull window alone.
  void Peint(CContexteDessin& contexte, bool bPrepare, HRGN hRegion) override;
  // Takes out of the clip the pull window while it shows and, while a row is typed into (unless
  // `bAvecLigneCourante`), that row but its row line; the context is saved first when `nEtatSauve` is still 0.
  // Rectangles in the client area, moved by `decalage`.
  void ExclutZonesClip(HDC hdc, bool bAvecLigneCourante, int32_t& nEtatSauve, POINT decalage);
  // The row styles, odd and even, both have a background colour of their own: the rows cover what lies under them.
  bool bFondsLignesPropres();
  // When they do, every visible row is taken out of the clip (the context saved first): the saved state, else 0.
  int32_t nExclutLignesDuFond(HDC hdc, POINT decalage);
  bool bPeintCouleurFond(CContexteDessin& contexte, const RECT& rect) override;
  // Painted as what lies under one of the break zones' controls that it is drawing itself: the zone's band is in
  // the target already, and nothing of the looper's goes over it.
  bool bSousChampZoneEnDessin(const CContexteDessin& contexte) const;
  // The template controls shown that reach what the target shows of row `nLigne` at `rect`, drawn at their places
  // into the row's image (shared mode only: with windows per row each row's own controls show). The row's embedded
  // controls are the active ones while it is drawn.
  void DessineChampsModeles(int64_t nLigne, CContexteDessin& image, CContexteDessin& cible, const RECT& rect);
  // A break zone's controls: every control of the container shown whose place is visible, drawn at it, with the
  // colour of the row being drawn put aside meanwhile (they show their own backgrounds).
  void PeintZone(CZoneRupture& zone, CContexteDessin& contexte, int32_t dx, int32_t dy) override;
  void DessineChampsConteneur(CContexteDessin& contexte, CConteneurChamps& conteneur, POINT decalage);
  // A break zone's control at its place in a zone whose corner is (x, y): its designed place at its window's zoom,
  // at its size; and the zone's topmost control under a point, with its rectangle, as the zone shows it at the row
  // under the point (the zones' controls show the values of the row they stand on again afterwards).
  static RECT rcChampZone(CChamp& champ, int32_t x, int32_t y);
  CChamp* pclChampZoneAuPoint(CZoneRupture& zone, int64_t nLigne, const RECT& rectZone, POINT point, RECT& rectChamp);
  // A row's attribute record when it has one, never made by the asking; null past the rows.
  const CAttributsLigne* pclAttributsExistants(int64_t nLigne);
  // The style of a row: its record's when it has one, else the odd or even row style. With `bSelection`, the
  // selected style: the record's when the row is no special row and has one, else the looper's selected-row style.
  CStyleTexte* pclGetStyleLigneRepetee(int64_t nLigne, bool bSelection);
  // The background of a row: its style's colour, else the stripes'; a greyed looper's window background becomes the
  // greyed faces' colour; still none, the control's own colour when its background is not the default, then the
  // selected style's for a selected row. Written only when a colour is found.
  void GetCouleurFondLigne(int64_t nLigne, uint32_t& nCouleur);
  // The same, falling back on the even and then the odd rows' colour; the default colour when none has one.
  void GetCouleurFondLigneOuDefaut(int64_t nLigne, uint32_t& nCouleur);
  // A row's colour given by the program: the table's cells keep it, and the row's record, which paints it.
  void SetCouleurFondLigne(int64_t nLigne, uint32_t nCouleur) override;
  // The text colour of a row's style, 0 without a style; for a control, the not-set colour in place of the button
  // text shade and for a row that is none.
  void GetCouleurTexteLigne(int64_t nLigne, uint32_t& nCouleur);
  void GetCouleurPourChamp(int64_t nLigne, uint32_t& nCouleur);
  // The control's own background colour (its frame's), and whether its background is the default one: rows
  // without colours of their own, or no picture and no colour of its own.
  uint32_t nGetCouleurFondZone();
  bool bFondParDefaut() override;

  // ---- Template controls (looper.cpp)
  void AjouteChamp(CChamp* pclChamp, int32_t nPlace);
  void RetireChamp(CChamp* pclChamp, uint32_t nOptions);
  void LibereChampsModeles();
  void VideEnfants() override;
  void SetFenetreMere(CChamp* pclFenetre) override;
  void IndexeEnfantsDans(CConteneurChamps& conteneur) override;
  void DesindexeEnfantsDans(CConteneurChamps& conteneur) override;
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;
  CChamp* pclChercheChampParNom(const wchar_t* pszNom);
  // A break zone of that name, else a control of a zone, in level order, headers before footers; null.
  CObjet* pclChercheDansZones(const wchar_t* pszNom, int32_t nMode);
  int32_t nCompteDescendants() override { return m_clConteneurModeles.nCompteChamps(); }
  CChamp* pclGetDescendant(int32_t nIndice) override { return m_clConteneurModeles.pclGetDescendant(nIndice); }
  // Every control the looper holds: with windows per row first the internal controls of the rows in view, then each
  // template control and the controls it holds, then the controls of every break's header and footer zones.
  void CollecteDescendants(ox::ReferenceSnapshot<CChamp>& liste) override;
  // The input row, after the last row: shown when the option asks for it and the looper takes input, in a looper
  // without breaks whose rows are in memory and have no windows of their own. Typing into it adds a row.
  bool bLigneSaisieVisible() override;
  // The rows laid out: the rows, and the input row when it shows.
  int64_t nGetNbRepetitions();
  // The input row shows and takes input.
  bool bAvecLigneAjout();
  // The value-change hook of the template controls, and their repaint requests.
  void SousChampModifie(CChamp* pclSousChamp, int32_t nCode) override;
  // A changed row: the table's refresh, then the range of rows with windows of their own follows the rows (a row
  // added at the end joins it in view, an inserted row moves the later rows' windows down).
  void NotifieLigneModifiee(int64_t nLigne, uint32_t nDrapeaux) override;
  // A deleted row: the widest line is found again, the windows of the rows after it move up a place, and the rows in
  // view get theirs.
  void LigneMemoireSupprimee(int64_t nLigne) override;
  void LignesMemoireSupprimees() override;
  // A template control may look otherwise: its rectangle is painted again in every visible row.
  void TraiteDemandeRedessin(CChamp* pclChamp, uint32_t nDrapeaux);
  // A rectangle of a repetition, in the repetition's coordinates, invalidated in every visible row.
  void RedessineZoneDansLignes(const RECT& zone, uint32_t nDrapeaux);

  // On closing the looper keeps its position and selection, and the state of its breaks, but not the table's
  // column layout or sort; on opening it restores none of the table's layout.
  void SauveDisposition(int32_t nExclusions) override;
  void RestaureEtatMemorise() override {}

  // The owner's answers to the template container.
  CChamp* pclGetChampProprietaire() override { return this; }
  bool bProprietaireVisible() override;
  HWND hGetHwndProprietaire() override;
  void AjouteOrigineClient(POINT& point) override;
  void GetDecalageOrigine(POINT& point) override;
  CConteneurChamps* pclGetConteneurParent() override { return pclGetConteneur(); }
  CChamp* pclGetZoneRepetee() override { return this; }
  void PrepareAjout(CChamp& champ, uint32_t nOptions) override;
  // Makes the looper the owner of a template control, or of a row's copy, and of the controls inside it.
  void DonneProprietaire(CChamp& champ);
  bool bDonneFocusDernier() override;
  bool bDonneFocusPremier(int32_t nMode) override;

  // ---- Attributes (looper.cpp)
  CColonne* pclCreeAttribut(const wchar_t* pszNom);
  CColonne* pclAjouteAttribut(const wchar_t* pszNom, int32_t* pnIndice, bool bAjouteeExecution);
  int32_t nChercheAttribut(const wchar_t* pszTexte);
  CColonne* pclGetAttribut(int32_t nIndice);
  CElementBase907* pclGetAttributDuChamp(CChamp* pclChamp, int32_t nPropriete, int32_t* pnIndice);
  int32_t nGetNbAttributs() const { return nGetNbColonnes(); }
  int32_t nCompteAttributsValeur();
  CColonne* pclGetAttributValeur(int32_t k);
  int32_t nCompteAttributsDecrits();
  // The template of a control: a per-row copy gives its template, any other control itself.
  CChamp* pclGetModele(CChamp* pclChamp);

  // ---- Rows (looper.cpp)
  void SupprimeTout() override;
  // A row moved or two rows swapped: the line starts are found again and the live controls take the caret row's
  // values where it now is.
  void DeplaceLigne(int64_t nDe, int64_t nA, bool bMontre) override;
  void EchangeLignes(int64_t nLigneA, int64_t nLigneB, bool bMontre) override;
  // Whatever may move a group's bounds (rows put in a new order, a filter, the groups found again, a deleted row, a
  // cell's new value) makes the line starts and the total extent be found again.
  void ReordonneLignes(const int32_t* pnOrdre) override;
  void RecalculeMarquesRupture() override;
  void SetDerniereModification(int32_t nGenre) override;
  void SetValeurCellule(int32_t nColonne, int64_t nLigne, const CValeur& valeur) override;
  // A row added or replaced from a text takes its tab-separated cells, as the table's rows do (inserted, it goes in
  // as the table's): the list's own operations would store the text itself where the table keeps its cells
  // (looper_interface.cpp).
  int64_t nAjouteTexte(const wchar_t* pszTexte, uint32_t nOptions) override;
  void ModifieTexteLigne(int64_t nLigne, const wchar_t* pszTexte) override;

  // ---- The text of a row and the tooltip (looper_row_text.cpp)
  // The values of the controls bound by their value, in the controls' order, joined by tabulations
  // (`ox::kLooperText...` flags); the empty text for a looper on no window.
  void sGetTexteLigne(CChaine& sTexte, int64_t nLigne, uint32_t nDrapeaux);
  // A row's value is its text; options other than 0 ask for the display form.
  void GetValeurLigne(int64_t nLigne, CValeur& resultat, uint32_t nOptions) override;
  // A mouse message over the looper: the tip becomes the row's value of the tooltip attribute of the control under
  // the mouse, else that control's own tip, else the looper's; the message then goes to the window's tooltip.
  void RelaieBulle(UINT nMessage, WPARAM wParam, LPARAM lParam);
  bool bAttributBulle();
  // The looper's own tip (property 4), in the looper's code page. A row's tip that shows stays until the mouse
  // leaves it: the tip's text is asked for as it is shown (`pszGetBulleAffichee`).
  void SetBulleZone(CValeur& valeur);
  void MontreBulleZone(const wchar_t* pszTexte);
  // The automatic menu: the copy of the selected rows (its texts say repetitions when several share a line) and of
  // every row; the list's memorising and sorting are not the looper's.
  void AjouteOptionsMenuAuto(CMenu* pclMenu) override;
  // The tip of the row part under the mouse, once the mouse has been over the rows.
  const wchar_t* pszGetBulleAffichee() const override;

  // ---- What the rows' elements, the painter and the table ask of the looper (looper.cpp)
  // The attribute that keeps a property of a control per row (of its template for a row's copy), made when it is
  // missing; with a window, the value the control shows now goes into the rows of the properties that a row starts
  // from (22 and 73) unless it is empty. `pnEtat` answers 1 when the attribute is new, and the looper is drawn again.
  CColonne* pclGetAttributPropriete(CChamp* pclChamp, int32_t nPropriete, int32_t* pnEtat);
  // The live row's focused control, while it has a window.
  CChamp* pclGetChampFocusFenetre();
  // The row waiting to become the current row: a row, or the input row; -1 otherwise (the list sets it).
  int64_t nGetLigneEnAttente();
  // The row being drawn (its values are in the template controls): the caret row while it is typed into; the row
  // under the pointer, and the control under it; a row marked by the application.
  bool bLigneDessineeEnCours();
  bool bLigneDessineeSurvolee();
  bool bChampSurvole(CChamp* pclChamp);
  bool bLigneDessineeMarquee();
  void SetChampSurvole(CChamp* pclChamp) { m_pclChampSurvole = pclChamp; }
  // A word that the application keeps per row; 0 for a row without attributes (setting one makes them).
  int32_t nGetMotLigne(int64_t nLigne);
  void SetMotLigne(int64_t nLigne, int32_t nMot);
  // A looper fits no row to its cells' contents: its rows take the looper's heights.
  void AjusteHauteurLigne(int64_t /*nLigne*/, uint32_t /*nDrapeaux*/, int32_t /*nColonne*/) override {}

  // ---- Description (looper_description.cpp)
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  // The break levels are in the looper's own block: the table part writes and reads none of them.
  void EcritRuptures(CFluxMemoire& /*flux*/) override {}
  void LitRuptures(CFluxMemoire& /*flux*/) override {}
  void EcritDescriptionZoneRepetee(CFluxMemoire& flux);
  void LitDescriptionZoneRepetee(CFluxMemoire& flux);

  // ---- Extents, lines and neighbours (looper_layout.cpp)
  int32_t nGetNbRepetitionsParLigne() const { return m_nRepetitionsParLigne; }
  // The stored number, as the interface object sets it (below 2, one row a line), with the line starts, the total
  // extent and the widest line found again; `SetNbLignesParLigne` also lays the looper out again.
  void SetNbRepetitionsStocke(int32_t n) {
    n = n > 1 ? n : 1;
    if (n == m_nRepetitionsParLigne) return;
    m_nRepetitionsParLigne = n;
    InvalideDebutsDeLigne();
    m_bTotalMiseEnPageValide = 0;
    InvalideHauteurTotale();
    RetrouveLigneLaPlusLarge();
  }
  void SetNbLignesParLigne(int32_t n);
  // The rows follow each other across (`bTransposee`) or down: the template was laid out along the flow's old
  // direction, so the default along extent becomes the reference across extent that the anchored templates grow
  // from, and the live row's window takes the new shape.
  void SetTransposee(bool bTransposee);
  // A zoom or a dpi change: the rows are laid out again at the line heights read through the new zoom, and the live
  // row takes its row's new size (with windows per row, the rows' windows go to their new places).
  void ChangeEchelle(const stEchelle& changement) override;
  // A line height kept at 96 dpi and 100 %, at the looper's DPI and its window's zoom.
  int32_t nLongueurLigneAEchelle(int32_t nLongueur96);
  int32_t nGetHauteurLigneDefaut();
  int32_t nGetHauteurLigne96() const { return m_nHauteurLigne; }
  // A description keeps one default row between the break headers and the break footers.
  int32_t nGetHauteurEntreEntetesEtPieds96() override { return m_nHauteurLigne; }
  // The default height of a line and the default extent of a repetition, at 96 dpi (properties 81 and 141).
  void SetHauteurLigneZR(int32_t nHauteur96);
  void SetLargeurLigneZR(int32_t nLargeur96);
  int32_t nGetTailleRepetition(int64_t nLigne);
  int32_t nGetTailleRepetitionDefaut();
  int32_t nCalculeTailleRepetition(int32_t nDisponible);
  void MemoriseTailleRepetitionDefaut(int32_t nLargeur, int32_t nHauteur);
  int32_t nGetTailleLigneRepetitions(int64_t nLigne);
  int32_t nGetTailleMinimaleLigne();
  void SetTailleRepetition(int64_t nLigne, int32_t nTaille);
  // ---- Rows as elements (looper_row_element.cpp)
  // A row's element, with its looper-only properties and members; one reference, held by the interface object.
  void* pclGetElementLigne(int64_t nIndice, CXError* pclErreur) override;
  // A row's width: its own extent along its line, else the default one; 0 or less gives it back the default.
  int32_t nGetLargeurLigne(int64_t nLigne) { return nGetTailleRepetition(nLigne); }
  void SetLargeurLigne(int64_t nLigne, int32_t nLargeur);
  // Rows that share a line keep their visibility: a hidden first row would take its line's other rows with it.
  bool bVisibiliteLigneBloquee() const { return bPlusieursParLigne(); }
  int32_t nGetGenreAffichageZR() const { return m_nGenreAffichage; }
  // The per-row option allows each row an integer of its own, kept in its attributes.
  bool bOptionEntierLigne() const { return m_nOptionParLigne != 0; }
  void SetEntierLigne(int64_t nLigne, int32_t nEntier);
  void GetAgrandissementRepetition(int64_t nLigne, SIZE& taille);
  int32_t nGetHauteurLigneRepetitions(int64_t nLigne);
  int32_t nGetHauteurAffichage(int64_t nLigne);
  int32_t nHauteurLigneSimple(int64_t nLigne) override;
  // A row's new attributes give it no height of its own: it follows the default line height until it is given one
  // (its row's Height, a drag on its border), kept at 96 dpi and 100 % in `CAttributsLigne::nHauteur`.
  int32_t nHauteurAttributsNeufs96() override { return 0; }
  // Its lines follow the looper's own line height, not the list style's: a change of the style's row height
  // leaves the rows' own heights as they are (a row at 0 keeps following the default line).
  bool bHauteursPropresSuiventLignes() override { return false; }
  // Kept at 96 dpi and 100 %, read back at the DPI and the window's zoom, as the default line height is: a list zoom
  // moves neither.
  int32_t nHauteurLigneGardee(int32_t nPixels) override;
  bool bPlusieursParLigne() const { return m_nRepetitionsParLigne > 1; }
  bool bPlusieursParLigneAvecRuptures();
  int64_t nGetDebutDeLigne(int64_t nLigne);
  bool bEstDebutDeLigne(int64_t nLigne);
  // The first row of a row's line as the rows are laid out: the line start with breaks, else the row rounded down
  // to a multiple of the repetitions per line.
  int64_t nGetDebutLigneGrille(int64_t nLigne);
  int64_t nDebutDeLigneAffichee(int64_t nLigne) override { return nGetDebutLigneGrille(nLigne); }
  // Lines of different lengths (several repetitions a line under breaks) are placed by the looper itself.
  bool bPlaceSesLignes() override { return bPlusieursParLigneAvecRuptures(); }
  // Rows filled from a source are read for the view too: a first block read before the looper knew its page holds
  // fewer rows than it shows, and the rows in view, their windows and the bar would wait on the loading's timer,
  // which a busy machine runs late.
  bool bChargeLignesDeLaVue() override { return m_nModeContenu != ox::kListRowsInMemory; }
  // The rows' windows go with the rows read again: a copy in one of them that has the input gives it back to the
  // looper first, which keeps it. The move may run code (the focus changes), hence the answer.
  bool bAvantRelecture() override;
  // A new row count moves the lines that the looper places: their kept tops and total go before the bars are set.
  void AppliqueNbLignes(uint32_t nDrapeaux, int64_t nAncienNombre, int64_t nNouveauNombre) override;
  // Those lines follow the layout walk: their break headers and footers take room too.
  int64_t nHauteurAvantPlacee(int64_t nLigne) override;
  int64_t nLigneAPositionPlacee(int32_t nPosition, int32_t& nReste) override;
  // The first row and pixel top of each line in order, found by one layout walk and kept with the total extent.
  const std::vector<std::pair<int64_t, int64_t>>& HautsDesLignes();
  int32_t nLignesParLigneAffichee() override {
    return bPlusieursParLigne() && !bPlusieursParLigneAvecRuptures() ? m_nRepetitionsParLigne : 1;
  }
  int64_t nLigneSuivante(int64_t nLigne, uint32_t nDrapeaux) override;
  // An arrow key when several repetitions share a line, through the row change by a selection visitor: Left and
  // Right step to the previous or next row, across the line's end (with Ctrl the rows then scroll across when they
  // are wider than the looper); Up and Down go a line up or down.
  void DeplaceAuClavier(UINT nTouche, bool bCtrl);
  int64_t nLignePrecedente(int64_t nLigne, uint32_t nDrapeaux) override;
  // The break-zone heights that a row opens and closes, DPI-scaled: none while the table has no breaks.
  int32_t nGetHauteurEntetesOuvertes(int64_t nLigne);
  int32_t nGetHauteurPiedsFermes(int64_t nLigne);
  bool bOuvreGroupe(int64_t nLigne);
  int32_t nGetNbNiveauxRupture();

  // The header and footer zones of a row's band drawn across the client area, with one repetition a line; the
  // band's rectangle becomes what is left for the row's controls. `nDrapeauxZone` goes to each zone's drawing (its
  // bit 1 leaves the zone's controls out).
  void DessineBandesRupture(CPeintreTable& peintre, CContexteDessin& contexte, int64_t nLigne, RECT& corps,
                            uint32_t nDrapeauxZone = 0);
  // With several repetitions a line under breaks, the zones of the rows in view where the layout walk puts them.
  void DessineBandesMosaique(CPeintreTable& peintre, CContexteDessin& contexte);

  // ---- The layout walk and its queries (looper_layout.cpp)
  template <typename Visiteur>
  bool bParcourtMiseEnPage(int64_t nPremiere, int64_t nFin, Visiteur&& visiteur);
  int64_t nInterrogeMiseEnPage(ox::LooperQuery nGenre, int64_t a, int64_t b, RECT* pDestination);
  void GetRectangleLigne(int64_t nLigne, RECT& rect);
  // The rectangle of a row in view; a row out of view answers false at once, after at most a page of lines, however
  // far from the first row shown it lies.
  bool bGetRectangleLigneEnVue(int64_t nLigne, RECT& rect);
  void GetRectangleBandeRupture(int64_t nLigne, bool bEntete, RECT& rect);
  int64_t nGetLigneAuPoint(int32_t x, int32_t y);
  // A looper has no titles, column borders or totals under the pointer: no zone, and no column; no title band,
  // and no column at any position.
  int32_t nGetZone(int32_t x, int32_t y, ox::ResultatZoneTable& resultat) override;
  bool bEnteteAffichee() override { return false; }
  // Nor a row-selector band, whatever its style says.
  bool bSelecteurAffiche() override { return false; }
  // Nor the list's own layout of rows in several columns: the list's column count stays 1, and its two column
  // modes are the looper's row-height modes.
  void AjusteColonnes(bool /*bForce*/) override {}
  // The table's setter; with several repetitions a line, the row's neighbours on its line move with it, so the
  // whole looper is drawn again when a redraw is asked.
  void SetHauteurLigne(int64_t nLigne, int32_t nHauteur, uint32_t nOptions) override;
  // The break zones span the width asked for, whatever the attributes' widths.
  int32_t nGetLargeurZones(int32_t nLargeurClient) override { return nLargeurClient; }
  int32_t nGetColonneEnX(int32_t /*x*/, int32_t /*y*/, int64_t /*nLigne*/) override { return -1; }
  int64_t nGetLigneEnPoint(int32_t x, int32_t y) override;
  // The row's control under a client point (a row's own copy, or the template that draws it), null beside the rows.
  CChamp* pclGetChampSousPoint(int32_t x, int32_t y) override;
  bool bDepasseHauteur(int32_t nHauteur);
  bool bDepasseLargeur(int32_t nTaille);
  bool bToutVisibleDepuis(int64_t nLigne);
  int64_t nGetDerniereLigneComplete(int64_t nLigne);
  // The walk's total extent and the client height; the bar's range with several repetitions a line under break
  // zones (by pixels), else the table's.
  void GetPlageDefilement(int64_t& nTotal, int32_t& nPage);
  void GetBornesDefilement(int64_t& nMax, int32_t& nPage) override;
  // Several repetitions a line, no break zones, scrolled by rows: the bar counts rows by whole lines.
  bool bBornesParLignesEntieres();
  // Across, the bar across's figures by rows: by whole lines with several repetitions a line, else the table's.
  ox::BornesAscenseurLignes BornesLignesTransposees() override;
  // The scroll-bar tests: the upright bar's and the bar across's. Laid out across, the bar across carries the rows,
  // as a table shown across does, and the upright bar the rows' extent across, kept as the table keeps it: greyed
  // while the rows fit the height, unless its mode is "never"; each bar reads the mode that the turn gave it.
  bool bBesoinDefilementVertical(int32_t nHauteur);
  bool bBesoinAscenseurLignes(int32_t nTaille);
  bool bBesoinAscenseurRepetitions(int32_t nTaille);
  bool bBesoinBarreVerticale(int32_t nHauteurClient) override;
  bool bBesoinBarreHorizontale(int32_t nLargeurClient) override;
  // Laid out across, the upright bar scrolls the rows' extent across over the client height.
  void GetDefilementTravers(int32_t& nDefilable, int32_t& nVisible) override;
  bool bAscenseurTraversActif(int32_t nHauteur) override { return bDepasseLargeur(nHauteur); }
  // The extent across of the widest line of rows.
  int32_t nGetTailleLigneLaPlusLarge();
  // The widest line found again from the rows (at least the least extent of a line), after the widest narrowed.
  // Rows read through a binding are not walked: the answer is the widest from before the change, at least the least
  // extent of a line.
  int32_t nCalculeLigneLaPlusLarge(int32_t nLaPlusLarge);
  // How many times the memory rows were walked for the widest line (a deletion of many rows walks them once).
  int64_t nGetNbParcoursLigneLaPlusLarge() const { return m_nParcoursLigneLaPlusLarge; }
  // Once the lines changed (rows a line, a row deleted) while some row has an extent of its own: the widest line is
  // found again, and the bars follow it.
  void RetrouveLigneLaPlusLarge();
  // The widest line changed from `nAvant`: the extent across takes it, the rows are painted again when the need of
  // the bar that scrolls across changed (`bAscenseur`: needed before), and the bars take the new range; with
  // `bPeint`, what was invalidated is painted at once.
  void ApresNouvelleLigneLaPlusLarge(int32_t nAvant, bool bAscenseur, bool bPeint);
  // The extent across the lines: the client width, its height when the rows follow each other across.
  int32_t nGetEtendueTravers();
  // The start of the line after a row's line.
  int64_t nDebutLigneApres(int64_t nLigne);
  // With several repetitions a line, a step of the view passes the first line shown, or the line above it.
  int64_t nPasDefilementLigne(bool bSuivante, int32_t& nHauteur) override;
  // With several repetitions a line (and no breaks), pages move by whole lines: up by the lines that fit, down by
  // them less a cut last line.
  int32_t nGetPasPageHaut() override;
  int32_t nGetPasPageBas() override;
  // The rows of the whole lines from a row that fill a height; whether the last is cut.
  int64_t nGetNbLignesDefilementPixels(int32_t nPixels, int64_t nLigne, bool& bPartielle);
  int64_t nNbLignesDansHauteur(int32_t nHauteur, int64_t nPremiere, bool& bPartielle) override;
  // The first row to show so that a row is the last shown, on a line start; the pixels it is scrolled by.
  int64_t nCalculePremiereLigneVisible(int64_t nLigne, int32_t& nDecalage);
  // The walk back from a row that is there, for `nCalculePremiereLigneVisible`.
  int64_t nPremiereLigneVisiblePour(int64_t nLigne, int32_t& nDecalage);
  int64_t nPremiereLignePourDerniere(int64_t nLigne, int32_t& nDecalage) override;
  // The last row shown whole from a first row: the layout walk's answer with several repetitions a line under
  // breaks.
  int64_t nDerniereLigneVisibleDepuis(int64_t nPremiere, bool bDispositionStockee) override;
  // The rows of the visible area, each with its rectangle, in order; the painter walks them.
  void ListeLignesVisibles(std::vector<std::pair<int64_t, RECT>>& lignes);
  // With several repetitions a line under breaks, the cells that the layout walk gives the rows from the first
  // shown up to (not including) a row that may lie past the last one, as far as the client area reaches; the cells
  // past the last row take the default sizes and no break zones.
  void ListeCellulesPosees(int64_t nFin, std::vector<std::pair<int64_t, RECT>>& cellules);
  // The rows of the line whose start is given: the line start of a row costs nothing after the first walk.
  void InvalideDebutsDeLigne() {
    m_tabDebutsDeLigne.clear();
    m_bTotalMiseEnPageValide = 0;
  }
  // A row's repetition is painted again where the looper lays it out; the live row's controls with it.
  void RedessineLigne(int64_t nLigne, uint32_t nMode) override;

  // ---- Selection in a grid and resizing by the user (looper_layout.cpp)
  // A bound row is read from its source before it joins the selection.
  void ChargeLigneLieeAvantSelection(int64_t nLigne);
  void SelectionnePlage(int64_t a, int64_t b, uint32_t nDrapeaux) override;
  void SelectionneRectangle(int64_t a, int64_t b);
  // The list's range selection over every row from a to b, stepping row by row whatever the layout.
  void SelectionnePlageParRepetitions(int64_t a, int64_t b, uint32_t nDrapeaux);
  void SelectionneTout(uint32_t nDrapeaux) override;
  // The grip across the flow at a shown row's edge (its right side, its bottom when the rows run across), which
  // drags the repetition's extent.
  bool bSurPoigneeRedimension(POINT point, int64_t& nLigne) { return bSurBord(point, false, nLigne); }
  // The edge along the flow that ends a shown row (its bottom, its right side when the rows run across), which the
  // table's row resizing drags.
  bool bSurBordLigne(POINT point, int64_t& nLigne) { return bSurBord(point, true, nLigne); }
  bool bSurBord(POINT point, bool bLeLong, int64_t& nLigne);
  void DebutRedimensionRepetition(int64_t nLigne, POINT point);
  void RedimensionneRepetition(int32_t x, int32_t y);
  void FinRedimensionRepetition() { m_nLigneRedimension = -1; }
  // The drag is given up: the row takes back the extent it had at the press.
  void AnnuleRedimensionRepetition();
  bool bRedimensionEnCours() const { return m_nLigneRedimension >= 0; }
  bool bRedimensionRepetitionAutorisee();
  bool bRedimensionLigneAutorisee();
  bool bLignesRedimensionnables() override { return bRedimensionLigneAutorisee(); }
  void SetRedimTransversal(bool b) { m_bRedimTransversal = b ? 1 : 0; }
  bool bGetRedimTransversal() const { return m_bRedimTransversal != 0; }

  // ---- The support window and the rows' values (looper_rows.cpp)
  void CreeFenetres(HWND hParent, int32_t nMode);
  void OnFenetreCreee() override;
  void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) override;
  void DetruitFenetres();
  void LibereObjets() override;
  void RangeFenSupport();
  // The controls of every break's zones go to a row's header and footer bands, parked for -1 or a row without
  // zones.
  void PlaceControlesRuptures(int64_t nLigne);
  // The row the zone controls were last placed for: their zones at that row's groups show their windows.
  int64_t nGetLigneZonesPlacees() override;
  // Where the zone of a break level stands in a row's header or footer band, in the client area; empty when the row
  // does not open (close) a group of that level or the zone has no height.
  RECT rcGetZoneRuptureLigne(int64_t nLigne, int32_t nNiveau, bool bEntete);
  void PlaceFenSupport(int64_t nLigne);
  void AjusteFenSupport();
  // The live row's window takes its row's extent again, once the looper's client size changed (shared mode).
  void AjusteEtendueSupportDefaut();
  CChamp* pclGetHoteLigne(int64_t nLigne);
  // A row's values to the template controls, or to their copies in a row's support control.
  void ChargeLigne(int64_t nLigne, int32_t nFiltre, CChampInterneZoneRepetee* pclSupport = nullptr);
  // Every attribute bound to a control gives it its value, none another property (a place, a size, a visibility):
  // a row's values then leave the controls where they stand.
  bool bAttributsValeursSeules();
  // The control that shows a row's values of a control's attributes: a control in row mode has a copy of its own
  // per row (null while the row has none), every other control shows them itself.
  CChamp* pclInstanceLigne(CChamp* pclChamp, int64_t nLigne);
  void AfficheLigneCourante();
  void SetValeurCelluleZR(int32_t nAttribut, int64_t nLigne, const CValeur& valeur);
  void SetValeurCelluleEtChamp(int32_t nAttribut, int64_t nLigne, const CValeur& valeur);
  // The table brings the row into view (`nMode` as it takes it), then the row's values go to the controls.
  void ChargeLigneEtPlace(int64_t nLigne, uint32_t nMode);
  void TexteValeurPourChamp(CChamp* pclChamp, const CValeur& valeur, CChaine& sTexte);
  // Every value of a row to the template controls.
  void ChargeTout(int64_t nLigne) { ChargeLigne(nLigne, -1); }
  void DimensionneHoteLigne(int64_t nLigne, bool bPlace);
  // A template control's horizontal position (property 8) at a row: the row's host is sized for that row while
  // the property is read, the input state kept around it; the empty text when the control cannot answer.
  void LitProprieteChampLigne(CChamp* pclChamp, int64_t nLigne, CValeur& valeur);
  // The template controls come first among the controls the looper hosts.
  void ListeChampsHeberges(ox::ReferenceSnapshot<CChamp>& champs) override;
  void AncreChampsModeles(int32_t dx, int32_t dy);
  // In the mode with windows per row, the copies in each of a row's band windows follow the row's growth.
  void AncreLigneInterne(int64_t nLigne);
  // A break band's window just made: its copies take the row's growth so far.
  void AncreBandeNeuve(CChampInterneZoneRepetee& support);
  // The template controls' places and sizes read back from their windows.
  void RelitPositionsModeles();
  // The looper's own anchoring, then the rows' support controls and the break zones follow.
  void AppliqueAncrage(const CParamAncrage& parametres) override;
  // The looper's resize (`ox::kLooperSize...` flags): the default extent follows the new client size, and with
  // `kLooperSizeTemplates` the template controls follow it and take their own sizes again.
  void Redimensionne(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions) override;
  using CChampTable::SetTaille;
  void SetTaille(int32_t nLargeur, int32_t nHauteur, uint32_t nDrapeaux);
  // A template control, or a control of a break zone, follows the repetition's size.
  bool bChampModeleAncre();
  bool bZoneRuptureAncree();
  // The properties of a template control that its rows keep, each in an attribute of its own, made when missing.
  void SuitProprietesChamp(CChamp& champ);
  void SuitProprietesModeles();
  void SetSuspendu(bool bSuspendu) override;

  // ---- Rows with windows of their own (looper_support.cpp)
  // The support control of a band of a row, null when there is none; made on demand. The input row's body answers
  // the input row's own window.
  CChampInterneZoneRepetee* nGetInfoFenSupport(int64_t nLigne, int32_t nBande);
  CChampInterneZoneRepetee* pclCreeSupport(int64_t nLigne, int32_t nBande);
  // The window that shows a row: its first support control, else the looper's support window.
  CChamp* pclGetSupportLigne(int64_t nLigne);
  void AjouteAttributSupport();
  void RectangleBande(int64_t nLigne, int32_t nBande, RECT& rect, bool& bEpingle);
  // A swipe slides a row of records only: not the input row, which has none to act on.
  bool bBalayageLigne(int64_t nLigne) override;
  // The row's own window slides with the row, and goes back to its place when the row does.
  void DecaleFenetreLigne(int64_t nLigne, int32_t nDelta, int32_t nDecalage) override;
  void PlaceSupport(int64_t nLigne, int32_t nBande);
  void AfficheLigneSupport(int64_t nLigne);
  void LibereLigneSupport(int64_t nLigne);
  // The support controls of one row go to another, which has none, and show its values.
  void DeplaceSupports(int64_t nDe, int64_t nA);
  void RepositionneSupports(int64_t nLigne);
  void RepositionneSupport(int64_t nLigne, int32_t nBande);
  bool bGetPlageVisible(int64_t& nNbLignes, int64_t& nNbVisibles, int64_t& nPremiere, int64_t& nBase);
  bool bLigneAGarder(int64_t nLigne);
  bool bEstLigneGardee(int64_t nLigne);
  int32_t nGetNbLignesPage();
  // The range follows the view, and every row of it is put where it is now; the caret row being typed into waits
  // out of sight while it is out of view. The rows' windows are painted again.
  void PlaceSupportsVisibles();
  void RedessineSupportsVisibles();
  // The input row has a window of its own too, which no row's cell files: it stands after the last row while the
  // input row shows, parked while it is out of view. The first change typed into it makes it a row's: the row made
  // of the input row files it, with what is typed there, and the input row below gets a new window.
  void PlaceSupportSaisie();
  void LibereSupportSaisie();
  bool bAdopteSupportSaisie(int64_t nLigne);
  // A zoom or DPI change passed to the copies in the windows of the range's rows, of the rows whose headers stand
  // pinned and of the caret row, each row once.
  void ChangeEchelleSupports(const stEchelle& changement);
  // Everything drawn again. With windows per row, the drawing of the looper's window is suspended meanwhile, the
  // range of rows with windows is narrowed and refreshed, the visible rows' windows are placed again and every
  // visible row is drawn again; with breaks the table's own refresh follows. Otherwise the table's.
  using CChampTable::InvalideTout;
  void InvalideTout(int32_t nEnfants, uint32_t nDrapeaux) override;
  void RafraichitTout();
  void RafraichitToutAvecRuptures();
  // The view moved: with windows per row, they follow.
  void SetPremiereLigneVisible(int64_t nLigne, uint32_t nDrapeaux) override;
  void DefilePixels(int32_t dy) override;
  // A new pixel offset of the first row shown, redrawn: with windows per row, the rows' windows follow the rows.
  void SetDecalagePixel(int32_t nDecalage, bool bRedessine) override;
  // The rows shown again after a scroll or a fill from the source: with windows per row, a row of the range that
  // lost its windows (a bound row whose record was read again) gets new ones.
  void ApresDefilement() override;
  // The looper's client area changed size: with windows per row, when the rows in view changed, the range follows
  // them and the rows that came into view get their windows.
  void CadreModifie(int32_t dx, int32_t dy) override;
  // With windows per row, when a row of the range, the first visible row or, with `bPage`, a row of the page in view
  // has cells and no windows (rows read again from the source, or read in a block), the range is brought up to date
  // and the windows placed.
  void CompleteSupports(bool bPage);
  // The rows' windows that no row files any longer (a bound row's record read again files new cells) go, with
  // their copies.
  void RetireSupportsOrphelins();
  // Every row's support controls go (the windows go, or the looper).
  void LibereSupports();
  CPlageLignesSupport& PlageSupport() { return m_clPlageSupport; }
  int32_t nGetIndiceAttributSupport() const { return m_nIndiceAttributSupport; }

  // ---- The break bands of a row's windows (looper_bands.cpp)
  // Under breaks a row's windows are four: its body (band 0), its pinned break headers (1), its other headers (2)
  // and its footers (3). The break-header area of a row, above its body and as wide as the zones, as high as the
  // headers of the groups the row opens: whole, its pinned headers only (`ox::kBreakGapPinnedOnly`) or what lies
  // below them (`ox::kBreakGapBelowPinned`); the height answered. Empty for a row out of view.
  int32_t RectangleEntetes(int64_t nLigne, int32_t nMode, RECT& rect);
  // The break-footer area of a row, below its body, as high as the footers of the groups it closes.
  int32_t RectanglePieds(int64_t nLigne, RECT& rect);
  // Band 1's place: the row's pinned headers where they stand at the top of the view (`bEpingle`), else above the
  // row's body.
  void RectangleEnteteEpinglee(int64_t nLigne, bool& bEpingle, RECT& rect);
  // The band of a break zone's controls: 1 a pinned header's, 2 another header's, 3 a footer's.
  static int32_t nGetBandeZone(CZoneRupture& zone);
  // Whether a break level's zones of a band may show in a row: the row opens (header) or closes (footer) its group.
  bool bNiveauOuvertDansBande(int64_t nLigne, int32_t nNiveau, int32_t nBande);
  // The copies of a band's zone controls in a row's window: shown for the levels the row opens or closes, hidden for
  // the others, each at its zone's place in the band.
  void AfficheNiveaux(CChampInterneZoneRepetee& support);
  // The zones' backgrounds of a band window for its row, drawn by the table's painter without their controls.
  void DessineFondBande(CChampInterneZoneRepetee& support, CContexteDessin& contexte, int32_t nLargeur);
  // The zone controls of a band take their values at its row: those shown from a column and those whose attribute
  // columns are bound to them.
  void RemplitCopiesBande(CChampInterneZoneRepetee& support);
  // The rows whose headers the walk pins at the top of the view keep their windows through a full refresh.
  void ConstruitLignesGardees(bool bActif);

  // ---- What the table asks of a looper's rows (looper_bands.cpp)
  // With windows per row, the visible rows' windows placed again and redrawn.
  void ActualiseSupports();
  // The caret row redrawn for its state (`nDrapeaux` holding 4), when the style's selection is drawn from pictures
  // of several states: nothing else in a row shows the state apart from its controls.
  void RedessineLigneCourante(uint32_t nDrapeaux);
  // With windows per row, a break group that opens or closes from its header pinned at the top of the view keeps
  // that header where it stands: before the change the place to bring back is noted, after it the view goes there.
  // Either way the visible rows' windows then follow their rows.
  void AvantOuvertureGroupe(ox::ChangementGroupe& groupe) override;
  void ApresOuvertureGroupe(ox::ChangementGroupe& groupe) override;
  // The controls that show a row: its band windows' copies, their direct children (`kChampsLigneEnfants`) or with
  // their descendants (`kChampsLigneDescendants`); for row -1 the template controls.
  static constexpr uint32_t kChampsLigneEnfants = 1;
  static constexpr uint32_t kChampsLigneDescendants = 2;
  void ListeChampsLigne(uint32_t nMode, int64_t nLigne, ox::ReferenceSnapshot<CChamp>& liste);
  // The visitor called once for each control that shows a row, descendants included, in the list's order.
  void PourChaqueChampLigne(int64_t nLigne, const std::function<void(CChamp&)>& visiteur);
  // The control is one of the template controls themselves (not a copy, not a zone's control).
  bool bEstModele(const CChamp* pclChamp) const;

  // ---- Values, in-place entry and focus (looper_entry.cpp)
  static int32_t nGenreValeur(CChamp& champ);
  void StockeValeurChamp(CChamp* pclChamp, int32_t nColonne, int64_t nLigne);
  void ValeurChampModifiee(CChamp* pclChamp);
  void ValeurChampSaisie(CChamp* pclChamp);
  // The attribute column of a control's value, made on the spot when it has none and may keep one: outside the mode
  // with windows per row, for a control whose window runs application code, and not for a table among the
  // template controls while it edits its own cells. -1 when none.
  int32_t nColonneValeurChamp(CChamp* pclChamp);
  bool bCreeAttributSurPlace(CChamp* pclChamp);
  // The row support control that holds this control among its copies (in the mode with windows per row), or null
  // for a template control; and the row that a control of a row writes: its support's row, else the caret row.
  CChampInterneZoneRepetee* pclGetSupportDeCopie(CChamp* pclChamp);
  int64_t nGetLigneEcrite(CChamp* pclChamp);
  // Whether a control lies in a header or footer zone of a break.
  bool bDansZoneRupture(CChamp* pclChamp);
  // Starts in-place entry on the caret row with a control (null: the first that can take the focus): the row's
  // entry test for the reason, then the row's entry event, whose refusal leaves no entry (or the entry in a control
  // of the looper that its code focused); accepted, the control is activated.
  bool bEntreSaisie(CChamp* pclChamp, int32_t nRaison);
  bool bActiveChamp(CChamp* pclChamp, int32_t nRaison);
  // Whether the caret row (without one, the looper) takes input now.
  bool bTestsEntree();
  // The keyboard starts entry: the first control of the live row that can take the focus takes it.
  bool bEntreSaisieClavier();
  // Leaving a control of the caret row for another control, or another row (-1: none): the window learns the
  // control aimed at, the control left checks its input (a bound looper then writes its value into the record), and
  // a change of row runs the row's exit, which writes a bound row kept until then. False when one refuses.
  bool bQuitteChamp(int64_t nLigne, CChamp* pclChamp, CChamp* pclCible);
  bool bValideChampQuitte(CChamp* pclChamp);
  // The entry test of a row at a level (2: the mouse, 3: the others): every row in the row and column input
  // modes; in direct input, a row none of whose active controls takes clicks itself. A row that fails it may
  // still be entered when `bLignePeutEtreSaisie` holds.
  bool bTestSaisie(int64_t nLigne, int32_t nNiveau);
  static bool bPrendClic(CChamp& champ, int32_t nNiveau);
  bool bLignePeutEtreSaisie(int64_t nLigne);
  bool bLigneSansChampSaisissable(int64_t nLigne) { return !bLigneAChampSaisissable(nLigne, 0); }
  // Whether an attribute column keeps a control's state or visibility per row.
  bool bAttributsEtatLies();
  // Whether an attribute keeps a template control's visibility or place per row.
  bool bAttributsPlaceLies();
  bool bQuitteChampEnCours(int64_t nLigneCible, CChamp* pclCible);
  void QuitteSaisie(bool bAvant);
  // The row change through a selection visitor: outside entry, or with the control in entry left already
  // (`ox::kVisitorEntryLeft`), the visitor's move runs at once; during entry otherwise, the control in entry is
  // validated and the row left first (a refusal keeps the input where it was), and a row to go to must be one.
  // Then the selection event (unless the hovered row is the selected one in single selection) and, during entry,
  // the new caret row's entry event. False when refused or the window went.
  bool bChangeLigneParVisiteur(const ox::VisiteurSelection& visiteur, uint32_t nDrapeaux) override;
  // During entry, the new caret row's entry event; a refusal ends the entry, the row chosen, and the looper keeps
  // the keyboard. False when refused or the window went.
  bool bEntreeLigneEnSaisie();
  // Tab's move to a row with the control that takes the input there: the row change, then the control's focus; with
  // `bAnime`, the looper's look slides from before the move to after it (the slide is dropped when the row refuses).
  // False when the row refuses or the window went.
  bool bTabuleVersLigne(int64_t nLigne, CChamp* pclChamp, uint32_t nDrapeaux, bool bAnime);
  // The control that takes a row's input for a template control: the template itself, or with windows per row the
  // row's own copy of it (the control given when the row has none).
  CChamp* pclChampDeLigne(int64_t nLigne, CChamp* pclChamp);
  void TabulationSuivante(int32_t nGenre);
  void TabulationPrecedente();
  bool bAFocus() override;
  // The focus arriving at the looper itself: the control's entry event, then, for a reason that enters rows and
  // a caret row without attributes, in direct input: Tab with no caret row makes row 0 the caret row, and the caret
  // row is entered (its first control takes the input) once the looper holds the focus; during entry (or for
  // code's focus) the entry goes on in the live row's control. The flags' bit 1 keeps the focus on the looper.
  bool bRecoitFocus(int32_t nRaison, uint32_t nDrapeaux);
  // The focus leaving the looper, or a control of its live row, for a control outside it: during entry the control
  // being typed into is left first (its row's exit), then the looper's exit event, and the entry ends; outside
  // entry the table's row exit and the exit event. False when one refuses.
  bool bPerdFocus();
  bool bEvenementEntree(int32_t nRaison) override { return bRecoitFocus(nRaison, 0); }
  bool bEvenementSortie() override { return bPerdFocus(); }
  void FocusRecu() override;
  void PositionneSupportDefaut(bool bAppliqueValeurs);
  // Whether a row takes input: every row in the row and column input modes; in direct input, while the looper
  // is active, a row with a control that takes input (with windows per row, among the row's own copies). The flag
  // goes to the control test. Row -1 asks about the template controls alone.
  bool bLigneSaisissable(int64_t nLigne, int32_t nDrapeau);
  bool bLigneAChampSaisissable(int64_t nLigne, int32_t nDrapeau);
  // Whether the looper takes input at all, and whether its caret row is read-only.
  bool bControleAccepteSaisie(int32_t nDrapeau);
  bool bLigneEnCoursLectureSeule(int32_t nDrapeau);
  // A button pressed over a window of the looper's children: when it belongs to a control of a row (a live
  // control, or a row's own copy with windows per row) that no window of it holds the mouse for, the control takes
  // the input in its row. True when the press is handled here (the row refused the change).
  bool bTraiteSourisFils(HWND hFenetre, UINT nMessage);
  // The window's current control, and whether a control belongs to a row (a template control, a row's copy, or a
  // control inside one).
  CChamp* pclGetChampCourantFenetre();
  bool bChampDeLigne(CChamp* pclChamp);
  // The mouse gives the input to a control of a row: its row becomes the caret row (the control being typed into
  // is left first), the input column follows the control and it becomes the live row's focused control; false
  // when the row refuses.
  bool DonneFocusSouris(CChamp* pclChamp, UINT nMessage);
  // The control of the live row that has the focus (one reference kept; null drops it).
  void SetChampFocusLigne(CChamp* pclChamp);
  // Gives the focus to a control of the live row: outside entry, entry starts with it; during entry the looper's
  // input column follows it (unless kept) and it takes the focus for the reason (`ox::FocusReason`).
  bool DonneFocusChamp(CChamp* pclChamp, bool bGardeColonne, int32_t nRaison = ox::kFocusReasonNavigation);
  bool bLigneVide(int64_t nLigne);
  // The first template control that can take the focus, else the first of the controls inside them and the caret
  // row's own copies.
  CChamp* pclGetPremierChampSaisissable();
  CChamp* pclGetDernierChampSaisissable();
  // Every control of the templates, nested ones included, then, with windows per row, the caret row's copies.
  void ListeChampsEtCopies(ox::ReferenceSnapshot<CChamp>& champs);
  // The table's input column follows a control of the live row.
  void SuitColonneSaisie(CChamp* pclChamp);
  // The caret moves: the row's values go to the template controls, and the live row follows during entry.
  void SetLigneCurseur(int64_t nLigne, uint32_t nDrapeaux) override;
  // A typed letter: a looper has no header band to search in and its rows hold cells, not texts: it finds nothing
  // but in a bound looper, whose binding searches its source.
  int64_t nRechercheFrappe(wchar_t c) override;
  // The row under a painted control was clicked, with the modifier keys of the press (MK_CONTROL, MK_SHIFT): the
  // row becomes the caret row and the control takes the input.
  bool bClicSurChamp(int64_t nLigne, CChamp* pclChamp, WPARAM nTouches = 0);
  // The selection that a click on a row makes: alone, or with several rows selected, Ctrl toggles the row, Shift
  // selects the range from the first row chosen (Shift+Ctrl from the caret row), as in a list; a plain click on the
  // caret row among several selected selects it alone.
  void SelectionneAuClic(int64_t nLigne, WPARAM nTouches);
  // The press that put the live row over a row goes on to the control that now stands under it, at that point
  // (a press, or a double click), so that a check box of a row toggles at the first click.
  void TransmetClic(CChamp* pclChamp, POINT point, UINT nMessage);
  // Whether a click on this control of a row (or beside the controls, null) counts as a click on the row
  // (looper_controller.cpp).
  bool bClicPourLaLigne(CChamp* pclChamp);
  // In direct input, the control under the mouse in a painted row shows its own cursor, as it does once live.
  bool bAppliqueCurseurSouris(int32_t nZone) override;
  // A release of the left button that the application's procedure kept from the looper lets the mouse go, which
  // the looper took at the press.
  void ApresInterception(UINT nMessage, WPARAM wParam, LPARAM lParam, bool bTraite) override;
  // A control that takes input in a row: an edit, a check box, a radio button, a list or a combo box, and any
  // other control in the tab order but an image.
  static bool bChampSaisissable(CChamp& champ, int32_t nDrapeau = 0);
  // The template control at a point of a row, relative to the row's rectangle; null when none.
  CChamp* pclGetChampAuPoint(int64_t nLigne, int32_t x, int32_t y);
  // Whether a point lies on the break header or footer band of a row (looper_controller.cpp).
  bool bSurBandeRupture(int64_t nLigne, POINT point);
  // A press on the collapse box of a break header, a pinned one first: its group collapses or expands, and the
  // press is no click on a row (looper_controller.cpp). A zone control under the point takes the press instead:
  // false.
  bool bClicBoiteRepli(POINT point);
  // The rubber band of a press beside the rows, with several rows to select (looper_controller.cpp): started
  // outside entry, or at the left edge, unless one is under way or the rows share lines under breaks; while it is
  // dragged the rows it covers are the selection; the release ends it.
  bool bDebuteLasso(POINT point);
  void SuitLasso(POINT point);
  void FinLasso();
  bool bLassoEnCours() const { return m_bLassoZR != 0; }
  // The row under a point of the rubber band; not exact, the nearest row shown: the first above the rows, else the
  // last whose top is above the point.
  int64_t nLigneEnPointLasso(int32_t x, int32_t y, bool bExact) override;
  // The break zone under a point of the painted rows, with its row, level and rectangle; null when none.
  CZoneRupture* pclGetZoneRuptureAuPoint(POINT point, int64_t& nLigne, int32_t& nNiveau, RECT& rect);
  // A press on a break header or footer of the painted rows (looper_controller.cpp): its row becomes the caret row,
  // and a zone control under the point, come to that row, takes the press (`nMessage`, a press or a double click);
  // true when the press was on a zone.
  bool bAppuiZoneRupture(POINT point, WPARAM nTouches, UINT nMessage);
  // The row held by a press while the looper scrolls by dragging: the old and the new one are drawn again
  // (looper_controller.cpp).
  void SetLignePressee(int64_t nLigne);
  // A mouse message of the looper's client area that its rows' tips hear of, at a point of the client area.
  void NotifieSouris(UINT nMessage, int32_t x, int32_t y, const ox::MouseEvent& evenement);
  int64_t m_nLignePressee = -1;  // the row under a drag-scrolling press, -1 for none

 private:
  friend class CPeintreZoneRepetee;
  friend class CParcoursZoneRepetee;
  friend class CInterfaceChampZoneRepetee;
  // The height of a row's controls, grid line included, without its break zones: its own height or the line
  // height, every row counted even when several share a line.
  int32_t nHauteurTable(int64_t nLigne);
  // A row's own height when it was given one, else the default line height; neither break zones nor grid line.
  int32_t nHauteurPropreOuDefaut(int64_t nLigne);
  void RafraichitSupports(bool bRuptures);

  CConteneurChamps m_clConteneurModeles;
  int32_t m_nHauteurLigne = ox::kLooperLineHeight;  // at 96 dpi
  int32_t m_bAscenseurVertical = 0;
  int32_t m_nOptionClic = 0;
  int64_t m_nLigneSupportDefaut = -1;                      // -1 while the support window is parked
  int64_t m_nLigneZonesPlacees = ox::kBreakRowNone;        // the break zones' controls are parked meanwhile
  CChamp* m_pclChampEnSaisie = nullptr;                    // one reference
  int32_t m_nTailleReference = 0;                          // at the control's DPI
  CChamp* m_pclChampSurvole = nullptr;                     // not counted
  CChampLigneZoneRepetee* m_pclSupportDefaut = nullptr;    // one reference
  CChampInterneZoneRepetee* m_pclSupportSaisie = nullptr;  // one reference: the input row's window
  int32_t m_bAjoutLigneSaisie = 0;                         // the input row is being made a row by what is typed there
  uint32_t m_clCouleurLigne = ox::kCouleurNonFixee;        // not set
  // The looper draws the controls of a break zone over the zone's band: a control that asks its window's parent,
  // the looper, for what lies under it finds that band in the target already.
  bool m_bChampsZoneEnDessin = false;
  int64_t m_nLignePeinte = -1;
  int32_t m_bHauteursVariablesZR = 0;  // some row has an extent of its own
  int32_t m_bRedimTransversal = 0;
  int32_t m_bLassoZR = 0;  // a rubber band is dragged
  int64_t m_nLigneMosaique = -1;
  int32_t m_nOptionInterface = 0;
  // Settings that the interface object stores and answers: the two row-height modes, the display kind and the
  // per-row option.
  int32_t m_bModeHauteur1 = 0;
  int32_t m_bModeHauteur2 = 0;
  int32_t m_nGenreAffichage = 0;
  int32_t m_nOptionParLigne = 0;
  CTableConteneurRetenue m_tableConteneur;  // the table of the interface object
  int32_t m_bCalculTaille = 0;
  int32_t m_bActivationEnCours = 0;
  // The focus arriving and leaving (each answers yes at once while it runs), a row entry that waits for the focus
  // to arrive (its reason, -1 for none) and a move of the focus to a control of the live row.
  int32_t m_bArriveeFocus = 0;
  int32_t m_bDepartFocus = 0;
  int32_t m_nRaisonArrivee = -1;
  uint32_t m_nDrapeauxArrivee = 0;
  int32_t m_bFocusVersLigne = 0;
  int32_t m_bValidationChamp = 0;  // the control being left checks its input
  int32_t m_nIndiceAttributSupport = -1;
  int32_t m_bChangeColonnesEnCours = 0;
  CSupportZoneRepetee m_clInterfaceSupport{*this};
  CPlageLignesSupport m_clPlageSupport;
  CTableau<int64_t> m_tabLignesGardees{1};
  int32_t m_bLignesGardeesValides = 0;
  int32_t m_bChargementLigne = 0;  // a row's values are being given to the template controls
  int32_t m_bRafraichissementEnCours = 0;
  // Set while the rows that lost their windows after a scroll get new ones.
  int32_t m_bCompletionSupports = 0;
  // Several rows on a line: the count, and the widest line seen once rows have extents of their own.
  int32_t m_nRepetitionsParLigne = 1;
  int32_t m_nLigneLaPlusLarge = 0;
  int32_t m_bLigneLaPlusLargeARetrouver = 0;  // rows were deleted: the widest is found again once they all are
  int64_t m_nParcoursLigneLaPlusLarge = 0;
  // The table's total-extent cache of the layout walk.
  int64_t m_nTotalMiseEnPage = 0;
  int32_t m_bTotalMiseEnPageValide = 0;
  // The first row and top of each line, kept while the total is (`HautsDesLignes`).
  std::vector<std::pair<int64_t, int64_t>> m_tabHautsDeLigne;
  int32_t m_bHautsDeLigneValides = 0;
  // The line start of each row, computed once and kept until the rows change.
  std::vector<int64_t> m_tabDebutsDeLigne;
  // The break column of each level that the kept line starts were found with.
  std::vector<int32_t> m_tabRupturesDebutsDeLigne;
  // The drag of a repetition's edge: the row, the start point and the start extent.
  int64_t m_nLigneRedimension = -1;
  int32_t m_bPasRepetition = 0;  // the neighbours asked for are the next and previous rows, not lines
  // The tip shown over the row under the mouse.
  CChaine m_sBulleCourante;
  int32_t m_bBulleCouranteFixee = 0;
  POINT m_ptDebutRedimension{};
  int32_t m_nTailleDebutRedimension = 0;
};

#endif  // CONTROLS_LOOPER_LOOPER_H_
