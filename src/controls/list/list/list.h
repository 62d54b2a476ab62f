// CChampListe: the list box, control type 7, and the base of every list-like control (the trace list, the image
// list view, the list-based control with sub-controls and, through the table, the whole table family).
#ifndef CONTROLS_LIST_LIST_LIST_H_
#define CONTROLS_LIST_LIST_LIST_H_

#include <windows.h>

#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "bridge/values/value.h"
#include "controls/base/control_type.h"
#include "controls/base/data/bound_row.h"
#include "controls/base/data/browsing_binding.h"
#include "controls/base/windowed_control.h"
#include "controls/list/list/list_swipe.h"
#include "core/containers/growable_array.h"
#include "core/containers/linked_list.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"
#include "draw/elements/row_height_listener.h"
#include "draw/inertia/inertial_scrolling.h"
#include "draw/tooltips/tooltip_anchor.h"

class CAttributsLigne;
class CBandeHistoriqueListe;
class CCibleParcoursListe;
class CChampAscenseur;
class CChronoAction;
class CChampCombo;
class CChampSaisie;
class CContexteDessin;
class CContexteQF;
class CControleurListe;
class CElementStyleListe;
class CFenetre;
class CFluxMemoire;
class CInfoCurseur;
class CInfoErreur;
class CMenu;
class CPeintreListe;
class CRafraichissementListe;
class CTableHachage;
class CTableauValeurs;
class CXError;
class IElementVM;
class IMachineVirtuelle;

namespace ox {
class SourceItemAccessor;
// The displayed text of each value that a bound list looked up, none when its source has no such value.
using CacheTextesAffiches = std::unordered_map<std::wstring, std::optional<std::wstring>>;

inline constexpr int32_t kListType = ox::nIdType(ox::ControlType::ListBox);
inline constexpr int32_t kListKindText = 746;

// Where the rows of a list live (`CChampListe::m_nModeContenu`).
enum ListContentMode : int32_t {
  kListRowsInMemory = 0,    // rows filled by program code, in `m_tabLignes`
  kListRowsBound = 1,       // rows of the data binding's cache; no memory record
  kListRowsFromSource = 2,  // memory rows that the binding read from the source
  kListRowsOfVariable = 3,  // rows of a program variable
};

// Why the rows are about to be rearranged, for the check of the row that the user modified
// (`CChampListe::bValideLigneModifiee`).
enum class RowCheckReason : int32_t { Filter = 0, Sort = 2 };

// Scroll-bar modes of a list, for each direction.
enum ListScrollBarMode : int32_t { kListBarAlways = 0, kListBarAsNeeded = 1, kListBarNever = 2 };

// The flag bits of a memory row record's flags word (`ox::RowRecord::nDrapeaux`).
// The hit areas of a resizable drop-down: none, its bottom-right grip, its bottom edge.
inline constexpr int32_t kListZoneNone = 0;
// The mode of a colour given to the list's style by which the selection takes the list's own colours.
inline constexpr int32_t kListSelectionOwnColours = 2;
inline constexpr int32_t kListZoneVerticalBar = 1;
inline constexpr int32_t kListZoneHorizontalBar = 2;
inline constexpr int32_t kListZoneGrip = 7;
inline constexpr int32_t kListZoneBottom = 9;
inline constexpr uint32_t kRowSelected = 0x1;
inline constexpr uint32_t kRowMarked = 0x20;  // still to be completed on demand
inline constexpr uint32_t kRowSkippedByRange = 0x80;
inline constexpr uint32_t kRowHiddenInGroup = 0x200;
inline constexpr uint32_t kRowGroupHeader = 0x400;
inline constexpr uint32_t kRowGroupState1 = 0x1000;
inline constexpr uint32_t kRowGroupState2 = 0x2000;
inline constexpr uint32_t kRowAttributes = 0x780;  // any of bits 7 to 10: the row carries attributes
inline constexpr uint32_t kRowGroupBits = 0x3400;  // a group header and its two states
inline constexpr uint32_t kRowAddedFlagged = 0x4000;

// The flags of the row steps (`CChampListe::nLigneSuivante`, `nLignePrecedente`).
inline constexpr uint32_t kRowStepPlain = 0x1;
inline constexpr uint32_t kRowStepSkipAttributes = 0x2;
inline constexpr uint32_t kRowStepSkipAttributesToo = 0x4;
inline constexpr uint32_t kRowStepSkipRange = 0x80;
// The step of Home and End: along the rows, never a whole line of a control that lays several rows on a line.
inline constexpr uint32_t kRowStepAlongRows = 0x8;
// Option of `CChampListe::SelectionnePlage`: the rows flagged `kRowSkippedByRange` are left out.
inline constexpr uint32_t kRangeSkipFlagged = 0x40;
// Kinds of `CChampListe::bVerifieIndiceLigne`.
inline constexpr int32_t kRowCheckMustExist = 0;  // error 10038
inline constexpr int32_t kRowCheckNumber = 1;     // error 10015
inline constexpr int32_t kRowCheckNoFetch = 2;    // no bound row fetched, nothing loaded, only the empty-list error
inline constexpr int32_t kRowCheckNoLoading = 3;  // nothing loaded progressively
// The flags of `CChampListe::NotifieLigneModifiee` that a new text of a row sends: redraw, with its window.
inline constexpr uint32_t kRowChangeText = 0x5;

// Options of the row adds (`CChampListe::nAjoute`, `nInsere`).
inline constexpr uint32_t kAddRedraw = 0x1;      // the new row is redrawn at once
inline constexpr uint32_t kAddCountOnly = 0x2;   // only the row count grows: the caller lays out and redraws
inline constexpr uint32_t kAddFlagged = 0x1000;  // the record is flagged `kRowAddedFlagged`
// The flags of the row-count update (`CChampListe::MetAJourNbLignes`, `AppliqueNbLignes`).
inline constexpr uint32_t kCountLayout100 = 0x100;
inline constexpr uint32_t kCountNoLayoutReload = 0x10;
inline constexpr uint32_t kCountNoPlacing = 0x400;  // a bound list is not placed on its first record
inline constexpr uint32_t kCountCaretQuiet = 0x800;
inline constexpr uint32_t kCountInsert = 0x2000;
inline constexpr uint32_t kCountSingleAdd = 0x10000;
// `CChampListe::SetLigneCurseur`: the caret moves without telling anyone.
inline constexpr uint32_t kCaretQuiet = 0x4;
// The flags of `CChampListe::NotifieLigneModifiee` that adds and inserts send.
inline constexpr uint32_t kRowChangeRedraw = 0x1;
inline constexpr uint32_t kRowChangeWindow = 0x4;
inline constexpr uint32_t kRowChangeAdded = 0x80;
inline constexpr uint32_t kRowChangeInserted = 0x484;
// Sort options: marked-up texts are compared on their plain text.
inline constexpr uint32_t kSortPlainText = 0x1000000;
// The flags of `CChampListe::Trie`.
inline constexpr uint32_t kSortAscending = 0x1;
inline constexpr uint32_t kSortRedraw = 0x2;
inline constexpr uint32_t kSortNoComboRefresh = 0x4;
// The options of the row searches.
inline constexpr uint32_t kSearchWhole = 0x1;          // the whole text, else its start
inline constexpr uint32_t kSearchTrim = 0x2;           // white space at both ends left out
inline constexpr uint32_t kSearchIgnoreHidden = 0x4;   // hidden values ignored; a bound list searches the shown item
inline constexpr uint32_t kSearchPlainText = 0x8;      // sequences compared as plain text; no halving search
inline constexpr uint32_t kSearchExactCase = 0x10;     // case and accents respected
inline constexpr uint32_t kSearchAfterCurrent = 0x20;  // the type-ahead starts after the current row
inline constexpr uint32_t kSearchNoSelect = 0x40;      // the row found is only returned, not selected
inline constexpr uint32_t kSearchBoundNoScroll = 0x81;

// A stored row number's new number after the rows moved (`CChampListe::RenumeroteLignes`).
using RowRenumbering = int64_t (*)(const void* pContexte, int64_t nLigne);

// The hidden value of a row text, between two ESC 'K' marks, its backslash escapes resolved; false without one.
bool bValeurCacheeTexte(const wchar_t* pszTexte, CChaine& sValeur);
// Appends a hidden value to a row text, between its two marks, with the escapes that give it back unchanged.
void AjouteValeurCachee(CChaine& sTexte, const wchar_t* pszValeur);
class PropertyTable;
// The list box's entries of its property table, put over those that the table holds.
void DeclareProprietesListe(PropertyTable& table);

// The calls that another thread makes on a list's rows, sent to the list window, which runs them on its thread:
// add (wParam the text, lParam the options), delete a row (wParam the list, lParam the row's low 32 bits), set a
// row's text (wParam the row, lParam the text, which the row takes) and delete every row (wParam the list).
inline constexpr UINT kMessageListAddRow = 0x74D;
inline constexpr UINT kMessageListDeleteRow = 0x764;
inline constexpr UINT kMessageListSetRowText = 0x76B;
inline constexpr UINT kMessageListDeleteAll = 0x770;

// A row text in a new heap block, which the row's record owns, and the release of one (null is allowed).
wchar_t* pszNouveauTexteLigne(const wchar_t* pszTexte);
void LibereTexteLigne(wchar_t* pszTexte);

// The zoom of a list, in percent.
inline constexpr int32_t kListZoomLowest = 10;
inline constexpr int32_t kListZoomHighest = 400;
inline constexpr int32_t kListZoomDefault = 100;
// The tab columns of the row texts.
inline constexpr int32_t kListTabColumns = 80;
// A source limit of 0 or less takes this many rows.
inline constexpr int32_t kListSourceRowsDefault = 100000;
// The growth step of the row array at first.
inline constexpr int32_t kListRowsGrowStep = 32;

// Options of `CChampListe::RemplitDepuisTexte`: a table fills from a text only with this one.
inline constexpr uint32_t kFillTableToo = 0x4000;

// The list box's description block (after the common part of the control and its style element).
inline constexpr uint32_t kListVersion = 624;
inline constexpr uint32_t kListVersionLowest = 602;
inline constexpr uint32_t kListVersionHighest = 711;

// An option of a list's automatic menu: its command, text and image (0: none).
struct OptionMenuAuto {
  UINT nCommande;
  int32_t nTexte;
  int32_t nImage;
};

// Options of `CChampListe::SetParcours`.
inline constexpr uint32_t kBrowseInitial = 0x10;     // the item also becomes the initial browse item
inline constexpr uint32_t kBrowseForce = 0x20;       // re-read even when nothing changed
inline constexpr uint32_t kBrowseNoFirstRow = 0x40;  // the re-read selects no first row
inline constexpr uint32_t kBrowseForceCaret = 0x80;  // the re-read updates the cleared caret
inline constexpr uint32_t kBrowseKeepSelection = 0x100;
inline constexpr uint32_t kBrowseFromProperty = 0x90;  // what the browse-item property asks
// Modes of a control's value reset (`ReinitialiseValeur`): the selection goes too; asked by the program, which
// leaves the rows that a list reads from its source alone.
inline constexpr int32_t kListResetSelection = 0x1;
inline constexpr int32_t kListResetKeepSourceRows = 0x2;
// Flags of `CChampListe::RecalculeAffichage`: fill the rows again from the source when the binding cannot hold them;
// leave the bound rows' cache alone.
inline constexpr uint32_t kListRelayoutRefillOnFailure = 0x2;
inline constexpr uint32_t kListRelayoutKeepCache = 0x4;
// Flags of `CChampListe::RafraichitDepuisSource`.
inline constexpr uint32_t kRefreshCount = 0x01;       // passed to the row-count update
inline constexpr uint32_t kRefreshNoFirstRow = 0x02;  // the list does not select its first row afterwards
inline constexpr uint32_t kRefreshOption4 = 0x04;
inline constexpr uint32_t kRefreshReexecute = 0x08;     // passed to the binding's fill
inline constexpr uint32_t kRefreshFillOption10 = 0x10;  // passed to the binding's fill
inline constexpr uint32_t kRefreshForceCaret = 0x20;    // the caret update is forced when the caret is cleared
inline constexpr uint32_t kRefreshCaretCleared = 0x40;
// A bound list fed from another source loads this many rows at first.
inline constexpr int64_t kFirstRowsLoaded = 50;
// The search of a bound row by the browse item that keeps the position.
inline constexpr uint32_t kBoundSearchKeep = 0x101;
// Options of `CChampListe::RemplaceParEnregistrements` and `ChargeDepuisSource`.
inline constexpr uint32_t kRecordsQuery = 0x1;     // the source is a query
inline constexpr uint32_t kRecordsKeepRows = 0x2;  // the rows already there stay
// Codes of the row-count update and reasons of a row redraw.
inline constexpr uint32_t kCountRowAdded = 0x400;
inline constexpr uint32_t kRedrawRowAdded = 0x88;
// The mode of `CChampListe::LibereLigne` that frees a row read from a source with its record.
inline constexpr int32_t kReleaseSourceRecord = 2;

// The iteration that a nested one interrupted (`CChampListe::EmpileParcours`).
struct SavedIteration {
  int64_t nLigne = -1;
  int32_t nPositionLiaison = -1;
  SavedIteration* pclPrecedent = nullptr;
};
// The steps of the row iterator by code (`CChampListe::nPasIteration`).
enum ListIterationStep : int32_t {
  kIterationFirst = 0,
  kIterationNext = 1,
  kIterationPrevious = 2,
  kIterationEnd = 3,
};

// The state that deleting a row keeps between its two steps (`CChampListe::PrepareSuppressionLigne`).
struct RowDeletionState {
  int64_t nLigne = -1;
  int64_t nCurseur = -1;  // the row to take the caret afterwards
  int64_t nPremiere = 0;
  int64_t nSelectionnees = 0;  // selected rows before
  bool bSelectionnee = false;
  bool bCurseur = false;
};

// Flags of the caret moves (`CChampListe::SetLigneCurseur` and the navigation moves): the move scrolled the list;
// the caret is set even on its own row; a bound list that cannot reach the row warns; the keyboard's row-skipping
// modes (rows with row attributes are skipped by the last two).
inline constexpr uint32_t kNavigationScrolled = 0x1;
inline constexpr uint32_t kCaretForce = 0x2;
inline constexpr uint32_t kCaretReportFailure = 0x100;
inline constexpr uint32_t kNavigationSkipFirst = 0x20;
inline constexpr uint32_t kNavigationSkipAttributes = 0x40;
inline constexpr uint32_t kNavigationSkipAttributesToo = 0x80;
// The flags that the keyboard's moves take.
inline constexpr uint32_t kNavigationKeyboard = 0xF0;
inline constexpr uint32_t kNavigationKeyboardSteps = 0xD0;
// Flags of `CChampListe::ExecuteAction`: the window's reduced handling of the user's change, and no stopwatch.
inline constexpr uint32_t kActionReducedHandling = 0x10;
inline constexpr uint32_t kActionUntimed = 0x40;
// Flags of `CChampListe::bEcritMembre`: the member is looked up by the element's second lookup; the member is read
// back as text into the value once written.
inline constexpr uint32_t kMemberLookup2 = 0x1;
inline constexpr uint32_t kMemberReadBack = 0x2;
}  // namespace ox

// The list box: rows of text in memory (content modes 0 and 2), of a data binding (1) or of a program variable
// (3), each row a record `ox::RowRecord` whose data word is the row's text; the selected rows in the order they
// were chosen, the caret row, the first visible row and the layout numbers of what is shown (rows shown, page,
// partial last row), horizontal and pixel scrolling, the type-ahead search and the tips. It draws through
// `CPeintreListe` and takes its messages through `CControleurListe`; derived controls replace the row drawing and
// the row record, and keep the frame, the loops and the mouse protocol. Rows are 64-bit; interfaces and messages
// carry their low 32 bits.
//
// The members are grouped by what they are for, each group in the file that holds it. Operations that the derived
// controls replace (the image list view, the drop-down, the table) become virtual with their bodies, in the file
// of their group.
class CChampListe : public CChampWin32, public IDefilable, public ox::RowHeightListener, public ox::TooltipAnchor {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampListe();
  ~CChampListe() override;

  // ---- The object: identity, companions, zoom, DPI, memory, code page, checksum, caption (list.cpp)
  int32_t nGetType() const override { return ox::kListType; }
  int32_t nGetIdTexteType() const override { return ox::kListKindText; }
  HRESULT hrInitialise();
  HRESULT hrCreeStyle() override;
  CElementStyleListe* pclGetStyleListe() const;
  // A colour of the list's style set by the application: the mode word (`ox::kListSelectionOwnColours`: the
  // selection takes the list's own colours) is kept, the colour goes to the row style's second text style, and the
  // whole control is redrawn.
  void SetCouleurStyle(int32_t nMode, uint32_t nCouleur);
  // The border and fill colours of the selection when the style's mode gives the list its own (the colour set
  // above, for both); false otherwise, when the default colours hold.
  bool bCouleursSelection(uint32_t& nBordure, uint32_t& nFond) const;
  void* OXTHISCALL pclCreeInterface() override;
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  CPeintreListe* pclGetPeintre() const;
  CControleurListe* pclGetControleurListe() const;
  const int32_t* pnGetListeNumeros1() const override;
  // The kinds of control that the list accepts as its linked ones.
  static const int32_t* pnGetGenresAcceptes();
  OX_PROPERTY_TABLE
  // Clamps to 10..400; the current zoom again changes nothing. The table zooms its own parts too.
  virtual void SetZoom(int32_t nZoom);
  int32_t nGetZoom() const { return m_nZoom; }
  // A 96-dpi base value at the list's zoom.
  int32_t nAppliqueZoomListe(int32_t nValeur) const;
  void ChangeEchelle(const stEchelle& changement) override;
  int32_t nGetTailleMemoire(uint32_t nDrapeaux) override;
  // The memory a row takes: for the plain list box only, 0 for derived types and rows without record.
  virtual int32_t nEstimeTailleLigne(int64_t nLigne);
  // A combo box's drop-down takes its combo's code page, a pop-up list its edit's, an embedded list its owner's,
  // else the window's when it has one, else the application's.
  uint32_t nGetPageCodeListe();
  CChampListe* pclGetChampListe() override;
  // The name under which the list searches its source: `m_sSourceRecherche`, else `m_sSource`.
  const wchar_t* pszGetSourceRecherche() const;
  const wchar_t* pszGetSourceNom() const;
  // The window update with the window's painting flag raised around it.
  void MetAJourFenetreListe();
  // The common look (`CChamp::CopieApparence`), then another list's list frame, the colours of both row styles,
  // its scroll bars' element and, with options 1, the fonts of the row styles.
  void CopieApparenceListe(CChamp& source, int32_t nOptions);
  bool bEstDeroulanteOuPopup() const { return m_pclComboProprietaire || m_pclSaisieProprietaire; }
  // The combo box whose drop-down this list is, or null.
  CChampCombo* pclGetComboProprietaire() const { return m_pclComboProprietaire; }
  // The drop-down of a combo box that sits in a table, which takes no mask of its own.
  bool bDeroulanteEnTable() const;
  bool bEstEnPopup() const;
  // Shows the drop-down's window above every other, where it was placed, without activating it, and gives it the
  // mouse: a press outside it closes it. Where the pointer stands then is kept: the move that the system reports
  // for a window shown under a pointer at rest chooses no row.
  void AfficheDeroulante();
  // Whether a mouse move at this client point is only the one the system reports for the drop-down shown under the
  // pointer; the first move elsewhere ends that, and every later one answers false.
  bool bPointeurAuRepos(int32_t x, int32_t y);
  // A combo box's drop-down: closes its owner's drop-down or pop-up for a reason (1 a press outside, 2 a row
  // chosen, 3 Escape); a press outside it closes it; a release on a row chooses that row and closes it.
  void FermeListeProprietaire(int32_t nRaison);
  void ClicBoutonEnfonce(const ox::MouseEvent& evenement);
  bool bClicBoutonRelache(const ox::MouseEvent& evenement);
  // The size that the user gave a resizable drop-down, when both numbers are above 0.
  bool bGetTailleUtilisateur(SIZE& taille) const;
  // The combo owner's switch that lets its drop-down size be remembered; false without a combo owner.
  bool bTailleListeMemorisable() const;
  // A value of the text family whose text is empty.
  static bool bEstTexteVide(const CValeur& valeur);
  // Hands the notification's value to the row windows: the offset of a row's slide.
  void SurNotificationFenetresLignes(const CValeur& valeur);
  // The slide's offset, numbered as the notification that hands it on.
  bool bSetValeurEtendue(int32_t nIdentifiant, const CValeur& valeur) override;
  int32_t nGetReglageExterne1() const { return m_nReglageExterne1; }
  int32_t nGetReglageExterne2() const { return m_nReglageExterne2; }
  void SetReglageExterne2(int32_t nReglage) { m_nReglageExterne2 = nReglage; }

  // ---- The pan target of the controller's touch and inertia scrolling (`IDefilable`, list_panning.cpp): a list
  // whose pan mode is 1 or 2 takes no pan.
  bool bPeutDefilerHorizontalement() override;
  double dFacteurHorizontal() override { return 1.0; }
  bool bDefileHorizontalement(const PasDefilement& pas) override;
  bool bPeutDefilerVerticalement() override;
  double dFacteurVertical() override { return 1.0; }
  bool bDefileVerticalement(const PasDefilement& pas) override;
  bool bDefileDeuxSens(const PasDefilement& pas) override;
  bool bGetGestionGlissement(IGestionGlissement** ppclGestion) override;
  bool bGetTireRafraichir(ITireRafraichir** ppclTire) override;

  // ---- The mask of the row texts (list_mask.cpp): the list builds the mask from its own settings and hands it to
  // its painter as the converter of the row texts.
  void SetTypeSaisie(int32_t nGenre);
  void SetMasqueDateHeure(const wchar_t* pszTexte);
  const wchar_t* pszGetMasqueDateHeure() const;
  bool bAMasque() const;
  bool bAppliqueMasque(const CValeur& valeur, CXError* pclErreur);
  // Builds the painter's converter from a mask value; the texts of a date, time or duration are read in the
  // storage form given, else in that of the converter replaced, else in the kind's own.
  bool bConstruitConvertisseur(const CValeur& valeur, CXError* pclErreur, const wchar_t* pszFormatStockage = nullptr);

  // ---- Description record (list_description.cpp)
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  // The list box part alone, after the common part, for the derived controls that append their own.
  void EcritDescription(CFluxMemoire& flux);
  bool bChargeDescription(CFluxMemoire& flux);
  // Copies a typed value read from a record; an empty text of the first three UTF-16 text codes (16, 20, 81) or of
  // the first two 8-bit ones (17, 18) becomes the empty value, any other value is copied as it is.
  static void CopieValeurDescription(const CValeur& source, CValeur& destination);
  // A value kept as an integer or a text (the list's mask value, the combo's input parameter): a flag word, then
  // the integer when it is set, else the text. The writer is told which form the value takes, and the code page of
  // an 8-bit text (-1: the current ANSI one).
  static void EcritEntierOuTexte(CFluxMemoire& flux, const CValeur& valeur, bool bEntier, int32_t nPageCode);
  static void LitEntierOuTexte(CFluxMemoire& flux, CValeur& valeur);

  // ---- Initial content and window creation (list_initial_content.cpp)
  // Empties the list and adds one row per line; "\r\n" becomes "\n" in the caller's text itself.
  void RemplitDepuisTexte(CChaine& sTexte, uint32_t nOptions);
  void AjouteLigneDecoupee(const wchar_t* pszDebut, int32_t nLongueur, uint32_t nOptions);
  void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) override;
  void SetModeLie(bool bLie);
  bool bEstLiee() const { return m_nModeContenu == ox::kListRowsBound; }
  void ActualiseNbLignes(uint32_t nCode);

  // ---- Rows and selection: records, count, texts, delete, selection list, current row (list_rows.cpp)
  int64_t nGetNbLignes();
  int64_t nGetNbLignesAvecHistorique();
  // The rows that the list shows: its own, and a blank row that a table shows after them for typing a new one.
  virtual int64_t nGetNbLignesAffichage() { return nGetNbLignes(); }
  // The image list view answers the extra row of a bound list with its own record.
  virtual ox::RowRecord* pclGetLigne(int64_t nLigne);
  CAttributsLigne* pclGetAttributsLigne(int64_t nLigne);
  bool bLigneAvecAttributs(int64_t nLigne);
  uint32_t nGetDrapeauxLigne(int64_t nLigne);
  // The image list view's rows hold a caption instead of a text.
  virtual const wchar_t* pszGetTexteLigne(int64_t nLigne);
  // Whether a row record's data word is the row's text (the image list view's points to a record of its own).
  virtual bool bLignesTexte() const { return true; }
  void SetTexteLigne(int64_t nLigne, const wchar_t* pszTexte);
  // A row's record copied and freed: the table's rows hold a cell array in their data word (the image list view's
  // will hold its item).
  virtual void CopieLigne(const ox::RowRecord& source, ox::RowRecord& destination);
  virtual void LibereLigne(ox::RowRecord& ligne, int32_t nMode);
  void LibereLigneLiee(ox::RowRecord& ligne, int32_t nMode);
  void LibereLignes(bool bTout, bool bGarde);
  // A row deleted: from the list's thread, by the list itself when its rows hold more than their records (then
  // `SupprimeLigneElleMeme`), else its record freed with that mode and taken out (`RetireLigneMemoire`).
  void SupprimeLigne(int64_t nLigne, int32_t nMode);
  void RetireLigneMemoire(int64_t nLigne, int32_t nMode);
  // A list whose rows hold more than their records (the list of panes: a pane of controls, its place and what
  // moves below it) deletes each row itself, the program's, the keys' and a drop's deletions alike, the selected
  // rows one by one from the last; it may keep a row.
  virtual bool bSupprimeLignesElleMeme() const { return false; }
  virtual void SupprimeLigneElleMeme(int64_t /*nLigne*/, int32_t /*nMode*/) {}
  // A memory row is gone (the later rows moved up one), before the row listener hears of it: a looper moves the
  // windows of the rows after it.
  virtual void LigneMemoireSupprimee(int64_t /*nLigne*/) {}
  // Once a deletion's rows are all gone and each was told to `LigneMemoireSupprimee`, before the row listener hears
  // of them: what depends on all the rows is found again once, not once a row.
  virtual void LignesMemoireSupprimees() {}
  // The n memory rows from a row on, freed from the last up with that mode and taken out in one move; the caret and
  // the selection follow, and the listener hears of each row, the last first.
  void SupprimePlageLignes(int64_t nPremiere, int64_t nNombre, int32_t nMode);
  virtual void SupprimeTout();  // the looper lets its live row go first
  void ReinitialiseApresVidage();
  // The reset of the control's value: with `kListResetSelection` the selection is cleared and bound rows are read
  // again; then the control takes its initial value.
  void ReinitialiseValeur(int32_t nMode) override;
  void SupprimeSelection(bool bSelectionneSuivante);
  bool bVerifieIndiceLigne(int64_t nLigne, int32_t nMode, CXError* pclErreur);
  // A bound list's row in its binding's window, read there from the source when it is outside it (the window does
  // not move); false when the source has no such row. Every other list holds its rows: true.
  bool CacheLignes(int64_t nLigne);
  void SelectionneLigne(int64_t nLigne);
  void AjouteSelection(int64_t nLigne);
  void DeselectionneLigne(int64_t nLigne);
  void DeselectionneTout();
  // The looper selects a rectangle of repetitions when several share a line, and every row on select all.
  virtual void SelectionnePlage(int64_t nDe, int64_t nA, uint32_t nOptions);
  virtual void SelectionneTout(uint32_t nOptions);
  bool bEstLigneSelectionnee(int64_t nLigne);
  bool bEstLigneMarquee(int64_t nLigne);
  void MarqueLigne(int64_t nLigne, bool bMarque);
  // The row that stands for the selection in a list without selection (`bSansSelection`), while its flag is set.
  // No list of this library marks one of its own yet: the list of panes reads, moves and clears the mark.
  bool bLigneDesigneeMarquee() const { return m_bLigneDesignee != 0; }
  int64_t nGetLigneDesignee() const { return m_nLigneDesignee; }
  void MarqueLigneDesignee(int64_t nLigne);
  void DeplaceLigneDesignee(int64_t nLigne) {
    if (m_bLigneDesignee) m_nLigneDesignee = nLigne;
  }
  void EffaceLigneDesignee();  // clears the mark and forgets the row, which is redrawn
  // Whether the list keeps no selection of its own. No list of this library drops its selection: false.
  virtual bool bSansSelection() { return false; }
  // The i-th selected row in the order of choice, and in row order.
  // A table fills a row marked for a later fill before it answers it.
  virtual int64_t nGetLigneSelectionnee(int64_t i);
  int64_t nGetNiemeSelectionOrdonnee(int64_t i);
  int64_t nGetLigneEnCours();
  int64_t nGetLigneEnCoursValide();
  // The check before the rows are sorted or filtered: a row that the user modified is validated first (a table
  // takes in the cell being edited and writes its bound row). A list that is not bound refuses in window mode
  // (`bModeFenetre`: also a list that no window holds). False: the rows stay as they are.
  virtual bool bValideLigneModifiee(ox::RowCheckReason nRaison);
  // The row under a point of the client area, -1 for none; a table answers the first row of a merge downwards.
  virtual int64_t nGetLigneEnPoint(int32_t x, int32_t y);
  void SetLigneEnAttente(int64_t nLigne);
  void SetModeContenu(int32_t nMode);
  // The content mode that the list reports (the stored one; the 3D image view reports a bound list as loaded
  // from its source).
  virtual int32_t nGetModeContenu() const { return m_nModeContenu; }
  bool bEstSourceVariable();
  bool bParcoursSansFinActif();
  // Reads the rows still to come up to a row (all for -1). With `bSuitFin`, a list that showed its last row shows
  // the new last one; a row that a program reads, or the rows a layout reads to fill the view, are read without.
  void ChargeLignesJusqua(int64_t nLigne, bool bSuitFin = true);
  void ChargeLignesVisibles();
  void MetAJourNbLignes(uint32_t nCode, int64_t nNombre, int32_t nRafraichit, int32_t nOptions);
  const wchar_t* pszGetNomVisible();
  CRafraichissementListe* pclGetEcouteurLignes();
  // Extra-row and group hooks: no in the list box; derived controls answer them.
  bool bLigneSupplementaireAffichee() const { return m_bLigneVide != 0; }
  // The selection bit of a memory row's record, for a row that has one.
  void PoseBitSelection(int64_t nLigne, bool bSelectionnee);
  void AjouteEnFinSelection(int64_t nLigne);
  // Whether the binding still loads its rows block by block.
  bool bChargementProgressif();
  // Runs before the rows are read again from the source, when the old rows go with whatever lives in their cells:
  // nothing in the list box. False when code that it ran closed the window or let the list go.
  virtual bool bAvantRelecture() { return true; }
  // Whether a layout reads the rows that its view lacks while the source still gives them in blocks: a bound
  // list's. Its derived controls may read their rows from a source that way too.
  virtual bool bChargeLignesDeLaVue() { return m_nModeContenu == ox::kListRowsBound; }
  // A bound list that reads its rows directly from its source: no sort or filter of its own, no multiple selection.
  bool bLectureDirecte() const { return m_nModeContenu == ox::kListRowsBound && m_bLectureDirecte != 0; }
  // The loading of a bound list: the records it keeps loaded (-1 for no limit), its rows read block by block as
  // they are needed, every record read by the next reload, its rows read directly from the source.
  int64_t m_nEnregistrementsACharger = -1;
  int32_t m_bChargementPartiel = 1;
  int32_t m_bChargerTout = 0;
  int32_t m_bLectureDirecte = 0;
  // The selection in row order: kept while rows are chosen downwards, else sorted again when asked.
  CTableau<int64_t> m_tabSelectionTriee{64};
  int32_t m_bSelectionTrieeValide = 1;
  int32_t m_bSelectionTrieeDecroissante = 0;  // chosen upwards: the rows are held in reverse row order
  // Empties the selection in row order, which an empty selection is.
  void VideSelectionTriee();
  int32_t m_bChargementEnCours = 0;  // rows are being loaded up to a row

  // ---- Data source: the binding's target, source properties, browse order, source rows (list_source.cpp)
  void AjouteLigneSource(const wchar_t* pszTexte, int64_t nPosition, int64_t nLigne);
  // A mode-2 row of the data word that the list made from a value, which the row then owns.
  void AjouteDonneesSource(void* pDonnees, int64_t nPosition);
  void RemplaceDonneesLigne(int64_t nLigne, void* pDonnees);
  void ChoisitRubriqueAffichee();
  void OuvreSource(CContexteQF* pclContexte, const wchar_t* pszNom, bool bRequete);
  void PlaceSourceSurLigne(int64_t nLigne);
  void RelitSource(bool bNouvelleSource);
  void RemplaceParEnregistrements(CContexteQF* pclContexte, int64_t n, uint32_t nOptions);
  void RemplitDepuisSource(const wchar_t* pszSource, const wchar_t* pszParcours, const wchar_t* pszAffichee,
                           const wchar_t* pszMemorisee);
  virtual void SetParcours(const wchar_t* pszRubrique, bool bCroissant, uint32_t nOptions, CInfoErreur* pclInfo);
  bool bGetValeurMemoriseeLigne(int64_t nLigne, CValeur& resultat);
  bool bValeurEstNumeroLigne();
  // The setters and getter behind the source properties.
  void SetSourceTexte(const wchar_t* pszSource);
  void SetParcoursTexte(const wchar_t* pszTexte);
  void GetParcoursTexte(CChaine& sTexte) const;
  void SetRubriqueAfficheeTexte(const wchar_t* pszRubrique);
  void SetValeurLiaison(const CValeur& valeur);
  // Adds a row from the current record of the source: its displayed item, and its stored item kept with the row.
  bool bAjouteLigneEnregistrement(CContexteQF* pclContexte);
  void SetValeurMemoriseeLigne(int64_t nLigne, const CValeur& valeur);
  // What the list answers its binding, made on first use by `pclCreeCibleParcours` (a table answers with its cells).
  ox::BoundList* pclGetCibleParcours();
  virtual CCibleParcoursListe* pclCreeCibleParcours();
  int32_t nLitEnregistrements(CContexteQF* pclContexte, int64_t n, bool bDescendant, bool bRequete);
  const wchar_t* pszRelitTexteLigne(int64_t nLigne);

  // ---- Row steps, visibility tests, groups and marks (list_steps.cpp)
  void AmeneLigneEnVue(int64_t nLigne, uint32_t nOptions);
  void AnalyseTextesBalises();
  void ApresEchangeLignes(int64_t nLigneA, int64_t nLigneB);
  void ApresMasquageLigne(int64_t nLigne);
  void EchangeLignesMemoire(int64_t nLigneA, int64_t nLigneB);
  void MarqueToutes();
  void MontreLigneCurseur();
  virtual void PasDefilementAuto(int32_t nSens, bool bCtrl);
  void VerifieCurseur();
  void VideAffichage(bool bPrimaire);
  bool bCacheCouvreAffichage();
  // The image list view fills rows on demand.
  virtual bool bCompleteLignesMarquees(uint32_t nOptions);
  bool bCompletePlageMarquee(uint32_t nOptions, int64_t nDe, int64_t nA);
  bool bEstEnBas();
  bool bEstEnHaut();
  bool bEtatsGroupe(int64_t nLigne, int32_t& nEtat1, int32_t& nEtat2);
  bool bGroupeOuvert(int64_t nLigne);
  bool bLigneAffichee(int64_t nLigne, int64_t n);
  bool bLigneDansPlage(int64_t nLigne, int64_t n);
  bool bLigneDeGroupe(int64_t nLigne);
  bool bLigneEnGroupe(int64_t nLigne);
  // The rows use groups whose rows may be hidden together (a table's breaks): the group tests answer, and the
  // vertical bar counts the rows shown only, while this says so. Not in the list box.
  virtual bool bAvecGroupes() { return false; }
  // What a row that heads a group counts where the rows that fit a height are counted: 0 in the list box.
  virtual int32_t nValeurEnteteGroupe(int64_t /*nLigne*/) { return 0; }
  bool bLigneHorsSource(int64_t nLigne);
  virtual bool bLigneMasquee(int64_t nLigne, const ox::RowRecord* pclLigne);
  bool bLigneSansObjetSource(int64_t nLigne);
  bool bLigneVisibleEntiere(int64_t nLigne, uint32_t nDrapeaux);
  bool bSourceAvecValeur();
  int32_t nCompareLignesMultiCles(int64_t nLigneA, int64_t nLigneB);
  int64_t nCompteLignesEntre(int64_t nLigneA, int64_t nLigneB);
  int64_t nCompteLignesMasquees(int64_t n);
  int64_t nLigneCouranteLiaison();
  int64_t nLigneDecaleeDeColonne(int64_t nLigne);
  int64_t nLigneDepuisIndexVisible(int64_t i);
  // Virtual: a tree table steps over the rows of its collapsed branches.
  virtual int64_t nLignePrecedente(int64_t nLigne, uint32_t nDrapeaux);
  virtual int64_t nLigneSuivante(int64_t nLigne, uint32_t nDrapeaux);
  int64_t nLignesDansHauteur(int64_t nLigne);
  int64_t nNbLignesACharger(int64_t n);
  bool bOptionFenetre(int32_t nOption);
  // Rows laid out in a grid (derived controls; not the list box).
  virtual bool bEnGrille() { return false; }
  // The first row of the line that holds the row, for a list that lays several rows out on a line: the row itself
  // in the list box.
  virtual int64_t nDebutDeLigneAffichee(int64_t nLigne) { return nLigne; }
  // Rows of unequal heights that a derived control places itself (the looper's lines of different lengths): the
  // list then scrolls by pixels and takes the control's own steps and line starts. Not in the list box.
  virtual bool bPlaceSesLignes() { return false; }
  // Under that hook, the pixel top of a row's line and the row at a pixel position with the pixels into it: the
  // list walks its shown rows adding their heights; the control may follow its own layout instead.
  virtual int64_t nHauteurAvantPlacee(int64_t nLigne);
  virtual int64_t nLigneAPositionPlacee(int32_t nPosition, int32_t& nReste);
  // The rows of each line where every line holds as many: a grid's cells across, a looper's repetitions; 1 in the
  // list box. A pixel position counts lines of them.
  virtual int32_t nLignesParLigneAffichee() { return bEnGrille() ? std::max(m_nNbColonnes, 1) : 1; }
  // A list laid out as a grid computes its rows shown, its scroll bars, the scrolling that brings a row into view
  // and the redraw from a row on from its cells; the list box calls them only while `bEnGrille` answers true.
  // `bLiaison`: a bound list's binding may be given the rows shown (the layout does not keep the cache as it is).
  virtual void RecalculeAffichageGrille(bool /*bLiaison*/) {}
  virtual void MetAJourAscenseursGrille() {}
  virtual void MetAJourAscenseurVerticalGrille() { MetAJourAscenseursGrille(); }
  virtual void AmeneCelluleEnVue(int64_t /*nLigne*/, uint32_t /*nOptions*/) {}
  // A scroll request of the window's bar codes (a line, a page, the end) along the grid's scrolled axis; true when
  // the view moved.
  virtual bool bDefileGrille(int32_t /*nCode*/) { return false; }
  virtual void RedessineDepuisCellule(int64_t /*nLigne*/) {}

  // ---- Visible rows and row geometry: the layout numbers, row heights and rectangles, columns (list_geometry.cpp)
  // Rows of different heights: the page is found by walking the rows instead of one division.
  bool bHauteursVariables() const { return m_bHauteursVariables != 0; }
  void AfficheLigne(int64_t nLigne);
  // The list's own layout of its rows in several columns, after a size change (the looper lays out its own).
  virtual void AjusteColonnes(bool bForce);
  // bSansChargement lays the rows out as they stand, reading nothing more from a progressively loaded source (the
  // foresight of a move that has not happened yet).
  void CalculeLignesVisibles(int32_t nHauteur, int64_t nPremiere, int32_t& nAffichees, int32_t& nPage, bool& bPartielle,
                             bool bSansChargement = false);
  void DefileBas(int32_t nAnimation);
  void DefileHaut(int32_t nAnimation);
  void DefileColonne(bool bVersDroite);
  void DefileVersColonne(int64_t nLigne);
  void PlaceCacheSurPremiereLigne();
  void RecalculeAffichage(uint32_t nDrapeaux, bool* pbRecharge);
  void RectangleLigne(int64_t nLigne, RECT& rect);
  void RectangleLigneRelatif(int64_t nLigne, RECT& rect);
  void SetLargeurColonne(int32_t nLargeur);
  void SetNbColonnes(int32_t nNombre);
  bool bDerniereLigneEntiere(int64_t nPremiere);
  bool bEspaceLibreEnBas(int32_t nAffichees);
  bool bEstDerniereLigne(int64_t nLigne);
  // Virtual: an image view in image mode answers with its grid of cells.
  virtual bool bGetTailleIdeale(SIZE& taille, int32_t nLimite);
  // A drop-down sized by its grip: when every row fits in a height of the rows' area, the height that the rows take
  // (the lines of a list that places its rows itself, counted over the first rows up to a bound), and true; false when
  // some row does not fit, or the rows go across and have no height to stop at.
  virtual bool bHauteurLignesSiToutesTiennent(int32_t nHauteur, int64_t& nHauteurLignes);
  bool bLigneVisible(int64_t nLigne);
  bool bMultiColonne();
  bool bRemonteSiEspaceLibre();
  int64_t nCompteLignesEnFin(int64_t n);
  // The looper with several repetitions a line under breaks asks its layout.
  virtual int64_t nDerniereLigneVisibleDepuis(int64_t nPremiere, bool bDispositionStockee);
  int64_t nGetDerniereLigneVisible();
  int32_t nGetLargeurColonne();
  int32_t nGetLignesParColonne();
  int64_t nGetNbLignesDefilement();
  // The table and the tree answer 0 for a hidden or collapsed row.
  virtual int32_t nHauteurLigne(int64_t nLigne);
  int32_t nHauteurLigneDefaut();
  // The height of a row without a height of its own, as the control lays it out: the table's takes its grid line.
  int32_t nHauteurLigneOrdinaire() { return nHauteurLigne(-1); }
  // The place of a row among the rows the vertical bar scrolls over, and back: the hierarchical table counts only
  // the rows it shows.
  virtual int64_t nIndexVisibleDeLigne(int64_t nLigne);
  virtual int64_t nLigneDeIndexDefilement(int64_t i) { return i; }
  // The looper counts whole lines of repetitions.
  virtual int64_t nNbLignesDansHauteur(int32_t nHauteur, int64_t nPremiere, bool& bPartielle);
  // The rows just below a row that take no room whatever else changes (a collapsed branch of a tree), which the walks
  // over the rows' heights pass over in one step; none in a list.
  virtual int64_t nLignesSansPlaceApres(int64_t /*nLigne*/) { return 0; }
  virtual int64_t nPremiereLignePourDerniere(int64_t nLigne, int32_t& nDecalage);
  void InvalideHauteurTotale() { m_bHauteurTotaleValide = 0; }

  // ---- Rows as objects: the item of a 1-based index, handed out with its only reference (list_items.cpp)
  // A table hands out its own row elements.
  virtual void* pclGetElementLigne(int64_t nIndice, CXError* pclErreur);
  // Where an append-tolerant index points: -1 for a negative row, the append marker for a row at or past the end.
  bool bResoutIndiceAjout(int64_t& nLigne);

  // ---- Drawing: the focus shows on the caret row, drawn by the painter (list_painter.cpp)
  void DessineRectFocus(CContexteDessin& contexte, int32_t nRetrait) override;

  // ---- List window, scroll bars and redraw (list_window.cpp)
  // "LISTBOX", or "ComboLBox" for a combo box's drop-down; the styles (`AjusteStyles`) come with their body.
  const wchar_t* pszGetNomClasse() const override;
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  // The base's size hook: the list's reaction to a new size (`OnChangeTaille`).
  void CadreModifie(int32_t dx, int32_t dy) override;
  // A list that its window's layer change leaves shown, scrolled down, takes up what it left blank under its last
  // row while it was away.
  void ChangeCouche(int32_t nAncienne, int32_t nNouvelle, HDWP* phDiffere, uint32_t nDrapeaux) override;
  bool bBesoinBarreVerticale(int32_t nHauteurClient) override { return bAscenseurVerticalNecessaire(nHauteurClient); }
  // A resizable drop-down's vertical bar stops above its grip.
  void GetRectBarreVerticale(RECT& rc) override;
  void GetRectBarreHorizontale(RECT& rc) override;
  // A resizable drop-down's size grip: the square it takes in the client's bottom-right corner (the bars' corner
  // when they show), and whether each bar takes part in that corner (shown, or needed by the rows).
  bool bPoigneeRedimensionnement();
  bool bBarreHorizontaleCoin();
  bool bBarreVerticaleCoin();
  RECT RectCoinPoignee();
  bool bBesoinBarreHorizontale(int32_t nLargeurClient) override {
    return bAscenseurHorizontalNecessaire(nLargeurClient);
  }
  // A bar shown always is greyed while the content fits; a bar shown as needed has something to scroll.
  bool bBarreHorizontaleActive(int32_t nLargeurClient) override { return bContenuDepasse(nLargeurClient); }
  void CalculeRectsDefilement(int32_t dy, RECT& defile, RECT& coupe, RECT& invalide);
  // The band from nGauche, nHaut to nBas that moves when the content scrolls: the list's own bars are windows inside
  // its client area and stay where they are, so the band stops at them (at the visible vertical bar's side, left or
  // right, and above the visible horizontal bar).
  RECT rcBandeHorsBarres(int32_t nGauche, int32_t nHaut, int32_t nBas);
  // The table redraws whole where the list scrolls.
  virtual void DefilePixels(int32_t dy);
  // The rows' range on the vertical bar, reaching the system's bar once through a posted message; the table shown
  // across sets it on its bar across.
  virtual void DemandeMajAscenseurVertical();
  virtual void AppliqueMajAscenseurVertical();
  // The system's own vertical bar, which the list never shows, is drawn by the system as its range, position or
  // state change, even when asked not to redraw, right of the client area: over the frame's right side, which is
  // painted again after it.
  void RepeintCadreSurBarreNative();
  // Greys the vertical bar, shown with nothing to scroll, on the object and on the system's bar; or makes a greyed
  // one active again and redraws it. An active bar stays as it is.
  void GriseAscenseurVertical(CChampAscenseur& barre, bool bGrise);
  void EnvoieLargeurColonne();
  // The vertical bar's last position and page: the hierarchical table counts its shown rows.
  virtual void GetBornesDefilement(int64_t& nMax, int32_t& nPage);
  // Each bar's enabled state, range and position; a table shown across exchanges what its two bars carry.
  virtual void MetAJourAscenseurHorizontal();
  virtual void MetAJourAscenseurVertical();
  // True while the bars are left as they are (the hierarchical table while it inserts a row).
  virtual bool bMajAscenseursSuspendue() { return false; }
  void OnAffiche();
  void OnChangeLargeur(int32_t nAncienneLargeur);
  void OnChangeTaille(int32_t dx, int32_t dy);
  // The thumbs follow the position across and the rows' position (on the other bars in a table shown across).
  virtual void PlacePositionHorizontale();
  virtual void PlacePositionVerticale();
  void Rafraichit();
  void RedessineDepuisLigne(int64_t nLigne);
  // The focus hook: a list repaints its caret row (`RedessineFocus`); a themed list, whose frame shows the focus,
  // its whole window.
  void SurFocus(bool bRecu) override;
  // The caret row redrawn for the focus; without rows or caret row, the whole window.
  void RedessineFocus();
  // The table redraws its merged cells, its totals and its edited row's cell controls with the row.
  virtual void RedessineLigne(int64_t nLigne, uint32_t nMode);
  // A row swipe: whether the row may slide aside (every row of a list box may), and the row's own window that
  // slides with it, moved by `nDelta` pixels while the row is `nDecalage` aside (none in a list box).
  virtual bool bBalayageLigne(int64_t /*nLigne*/) { return true; }
  virtual void DecaleFenetreLigne(int64_t /*nLigne*/, int32_t /*nDelta*/, int32_t /*nDecalage*/) {}
  void SetAscenseurVisible(bool bVertical, bool bVisible);
  void SetModeAscenseur(int32_t nMode, bool bVertical);
  int32_t nGetModeAscenseur(bool bVertical) const;
  bool bAscenseurHorizontalNecessaire(int32_t nLargeur);
  // The columns of a table shown across decide its vertical bar.
  virtual bool bAscenseurVerticalNecessaire(int32_t nHauteur);
  bool bContenuDepasse(int32_t nLargeur);
  // Whether a single-column list's content is wider than that width: its widest row; the table's columns.
  virtual bool bLargeurContenuDepasse(int32_t nLargeur) { return nLargeur < m_nLargeurContenu; }
  // The widths across that the horizontal bar scrolls: the list scrolls its widest row over its client width; the
  // table its columns, less the frozen ones, over what is left of its width.
  virtual void CalculeLargeursDefilement(int32_t nLargeurClient) {
    m_nLargeurDefilable = m_nLargeurContenu;
    m_nLargeurVisibleH = nLargeurClient;
  }
  bool bLignesDepassent(int32_t nHauteur);
  int32_t nGetPositionDefilement();

  // ---- Caret row, keyboard navigation and navigation keywords (list_caret.cpp)
  // A user action on the list: a navigation or selection operation given its row argument.
  using ActionListe = void (CChampListe::*)(int64_t);
  // Runs a user action, then raises the selection change (or tells the owner combo or edit that its list moved by
  // keyboard): false when the selection event let the control's window go.
  bool ExecuteAction(ActionListe pfnAction, int64_t nArgument, uint32_t nDrapeauxAction);
  // True while a derived control's code must find its rows where they stand: no navigation action runs and no
  // scroll is animated (a table filling a row for its code). A list never suspends them.
  virtual bool bNavigationSuspendue() { return false; }
  void ChronometreAction(CChronoAction& chrono, uint32_t nDrapeauxAction);
  void ColonneSuivante(bool bVersDroite);
  void PremiereLigne(uint32_t nDrapeaux);
  void DerniereLigne(uint32_t nDrapeaux);
  void LignePrecedente(uint32_t nDrapeaux);
  void LigneSuivante(uint32_t nDrapeaux);
  void PagePrecedente(uint32_t nDrapeaux);
  void PageSuivante(uint32_t nDrapeaux);
  // The flags that the navigation moves give the row steps (`nLigneSuivante`, `nLignePrecedente`) for the move's
  // own flags: the rows that the keyboard passes over, and the backward mark of the previous-row step.
  static uint32_t nDrapeauxPas(uint32_t nDrapeaux, bool bArriere = false);
  // The rows that Page Up and Page Down take the caret to within a view (the one shown, or the view whose first or
  // last row is given): the view's top row, or its bottom row, as the steps of the move's flags reach them.
  int64_t nLigneHautVue(uint32_t nDrapeaux, int64_t nPremiere = -1);
  int64_t nLigneBasVue(uint32_t nDrapeaux, int64_t nDerniere = -1);
  void PrepareSuppressionLigne(int64_t nLigne, ox::RowDeletionState& etat);
  void TermineSuppressionLigne(ox::RowDeletionState& etat);
  // ---- Notices of the list's own child controls (list_child_notices.cpp)
  // A child control that the list owns (a cell control, the header entry) was changed by the user: its code 17
  // (the value is being changed) goes to `OnModificationControle`, its code 33 (the second change notice) to
  // `OnSortieControle`; other codes and other owners' controls are not the list's. A plain list has no such
  // children and ignores both; the table routes them to its cells.
  void SousChampModifie(CChamp* pclSousChamp, int32_t nCode) override;
  virtual void OnModificationControle(CChamp* /*pclChamp*/) {}
  virtual void OnSortieControle(CChamp* /*pclChamp*/) {}
  // The caret row; a table places its cell editors over the new row.
  virtual void SetLigneCurseur(int64_t nLigne, uint32_t nDrapeaux);
  bool bEstActionNavigation(ActionListe pfnAction);
  // Tells the application that the selection changed; false when its code closed the window. The table reacts
  // to the change there too.
  virtual bool bNotifieSelection();
  // The row that a navigation keyword ("tdSuivant"...) names from a row, without moving anything.
  int64_t nLigneDeplacement(int64_t nLigne, const wchar_t* pszMotCle);
  // The entries of the recent-selection band, and the one that holds the caret instead of a row (-1: none; the
  // band keeps it, and a list without a band has none).
  int32_t nNbEntreesHistorique();
  int32_t nGetEntreeHistoriqueCourante();
  void SetEntreeHistoriqueCourante(int32_t nEntree);

  // ---- Adding, inserting, moving and comparing rows (list_adding.cpp)
  int64_t AjouteLigne(const wchar_t* pszTexte);
  int64_t AjouteLigneVide(int64_t& nLigne);
  virtual void AppliqueNbLignes(uint32_t nDrapeaux, int64_t nAncienNombre, int64_t nNouveauNombre);
  // A scroll bar appeared or went: the bars are shown or hidden and the window's frame is laid out again.
  void RefaitCadreBarres();
  void CalculeTabulations();
  void DecaleSelection(int64_t n);
  void DecaleSelectionApresInsertion(int64_t nLigne);
  void DecaleSelectionApresSuppression(int64_t nLigne);
  // A row moved to another place, the rows between moving one step; two rows swapped. The table places its edit
  // controls again after them.
  virtual void DeplaceLigne(int64_t nDe, int64_t nA, bool bMontre);
  virtual void EchangeLignes(int64_t nLigneA, int64_t nLigneB, bool bMontre);
  void TrieLignes(bool bCroissant);
  bool bPrependLignesLiees(int64_t n);
  int64_t nAjoute(const wchar_t* pszTexte, uint32_t nOptions);
  // The image list view makes a row record of the text, without an image.
  virtual int64_t nAjouteTexte(const wchar_t* pszTexte, uint32_t nOptions);
  int64_t nInsere(const wchar_t* pszTexte, int64_t nPosition, uint32_t nOptions);
  virtual int64_t nInsereTexte(const wchar_t* pszTexte, int64_t nPosition);
  virtual void ModifieTexteLigne(int64_t nLigne, const wchar_t* pszTexte);
  int32_t nCompareLignes(int64_t nLigneA, int64_t nLigneB);
  int32_t nGetOptionsTri() const;
  int32_t nGetTabulation(int32_t i) const;
  // Every stored row number (selection, caret, drop mark, pending row) through the renumbering; a derived control
  // renumbers the rows that it keeps itself.
  virtual void RenumeroteLignes(ox::RowRenumbering pfnNouvelle, const void* pContexte);
  void AjouteHauteurLigne(int64_t nLigne);
  // Whether the list's scroll bar of that kind is shown (its window's own style, the parent's aside).
  bool bBarreMontree(int32_t nGenre);
  // What a change of a row's text brings: the tab stops of the first row and the row's redraw.
  void LigneModifiee(int64_t nLigne, uint32_t nDrapeaux);
  // The rows shown fill the page (rows shown + 1 >= page), as the last row-count change left them: an endless list
  // scrolled by one row with a partial last row lets its caller move the rows.
  int32_t m_bPagePleine = 0;

  // ---- Lasso selection, hot row and tracked row (list_lasso.cpp)
  void ActiveSuivi(bool bActif);
  void ArreteSuivi(uint32_t nDrapeaux);
  void DessineLasso(int32_t nMode);
  void InverseLasso();
  void LignesDuLasso(int64_t& nPremiere, int64_t& nDerniere);
  void QuitteSurvol();
  // The lasso's actions for the runner: a list, and a grid of items (the image list view).
  void SelectionneLasso(int64_t nArgument);
  void SelectionneLassoGrille(int64_t nArgument);
  void AppliqueLasso(bool bGrille);
  // The row of the item under a point, exactly or the nearest, and the items of a grid line: the image list view
  // lays its rows out as items; the list box has none under a point and one per line.
  virtual int64_t nLigneEnPointLasso(int32_t x, int32_t y, bool bExact);
  virtual int32_t nGetElementsParLigneGrille();
  void SetLigneSuivie(int64_t nLigne);
  void SetLigneSurvolee(int64_t nLigne);
  void SurvoleLignePoint(int32_t x, int32_t y);
  bool bLigneAfficheeSelectionnee(int64_t nLigne);
  bool bSuiviEnCours() const;
  // The range of rows that a lasso selected last.
  struct PlageLasso {
    int64_t nPremiere = -1;
    int64_t nDerniere = -1;
  };
  POINT m_ptLassoDebut{};
  POINT m_ptLassoCourant{};
  RECT m_rcLassoDessine{};
  int32_t m_bLassoDessine = 0;
  PlageLasso m_plgLassoApplique;
  int64_t m_nLigneSurvolee = -1;
  int32_t m_bSuiviActif = 0;
  int64_t m_nLigneSuivie = -1;
  // The pointer's screen position when the drop-down showed, until the pointer moves; none while `bPointeurRepos`
  // is false.
  POINT m_ptPointeurOuverture{};
  bool m_bPointeurRepos = false;

  // ---- Smaller overrides and services: frame, fonts, colours, help, members of bound objects (list_services.cpp).
  void SetFenetreMere(CChamp* pclFenetre) override;
  // The font of the rows: the normal row style's; a new one goes to both row styles, its colour to the normal one.
  CPolice* pclGetPolice() override;
  void SetPolice(const LOGFONTW& police, uint32_t nCouleur) override;
  // After the style's DPI change, both row fonts take the DPI.
  void AppliqueDPI() override;
  // The frame rebuilt, asked at once or posted: the frame that painting held back is no longer pending, and the
  // bars follow it.
  void ExecuteRafraichissementCadre() override;
  // The item of a 1-based row index (`pclGetElementLigne`), with one reference; a bad index raises its error.
  CObjet* pclGetElementIndice(int32_t nIndice) override;
  // The style's background colour; a drop-down without one of its own takes its window's.
  bool bDonneCouleurFond(uint32_t& nCouleur) override;
  // The entry check of the base; a list entered without a caret row may then place it.
  bool bPeutRecevoirFocus(int32_t nRaison) override;
  // Both frames of the list, the outer one then the inner one around the rows, unless the outer frame is a
  // transparent one that is not opaque, which the core draws.
  void PeintCadre(CContexteDessin& contexte) override;
  // A drop-down's saved value is identified by its owner's checksum.
  void sGetChecksum(CChaine& sTexte) override;
  // A bar appeared while painting was suspended: the window's frame waits for its rebuild.
  int32_t m_bCadreEnAttente = 0;
  void AfficheAide() override;
  void AppelLiaison(intptr_t a, intptr_t b);
  void AttacheStyleAscenseur();
  // The extra first row: whether it is shown, its text and the value that stands for it, copied.
  void GetLigneVide(bool& bAffichee, CChaine& sTexte, CChaine& sValeur);
  void GetRectInterieur(RECT& rect);
  void NotifieLigne(int64_t nLigne);
  // The bar of that kind is painted at once when it can be seen; a hidden one is only invalidated, and is painted
  // when it shows.
  void RedessineAscenseurVisible(int32_t nGenre);
  // The vertical bar left to be painted by the message loop after a change of the rows changed what it shows: whole,
  // or its track alone when `bPisteSeule` says that only its thumb changed.
  void InvalideAscenseurVertical(bool bPisteSeule = false);
  void RedessineCurseur();
  void SetLigneVide(bool bAffichee, const wchar_t* pszTexte, const wchar_t* pszValeur);
  // Whether the client paint draws the frame: the style's frames are opaque, or the list draws with the system's look
  // and is neither a combo's drop-down nor an edit's pop-up list.
  bool bCadreOpaque() override;
  // Whether the style's frame with its caption or its list frame is opaque; the theme has no say. Unselected rows
  // without attributes of their own are then left unfilled.
  bool bCadreStyleOpaque();
  bool bDerniereLigneEntiereCourante();
  bool bDessinComplet(CContexteDessin& contexte);
  // Whether the focus that comes for a reason puts the caret on a row (the selected one, else the first shown) and
  // selects it: a filled list without caret, shown and active; a table that selects cells says no.
  virtual bool bDoitPlacerCurseur(int32_t nRaison);
  // Writes a value into the member of an element that a name ("Name" or "Name[3]") gives (`ox::kMemberLookup2`,
  // `ox::kMemberReadBack`): false, the value emptied and a warning given, when the member is missing or refuses it.
  bool bEcritMembre(CValeur& valeur, IElementVM* pclObjet, const wchar_t* pszNom, uint32_t nDrapeaux);
  // The same, the value then made text.
  bool bEcritMembreTexte(CValeur& valeur, IElementVM* pclObjet, const wchar_t* pszNom, uint32_t nDrapeaux);
  // A row's value written back into its element, into the member of the displayed item.
  // The image list view writes its caption and its image source.
  virtual bool bEcritMembreDescription(IElementVM* pclObjet, CValeur& valeur, int32_t nDrapeau);
  // A row made of an element of the browsed variable, added for a fill that lays the rows out after it: with
  // `bEnTexte`, the element's member named as the search source gives the row's text; otherwise the member of the
  // displayed item does, the stored item's member, when there is one, kept hidden after it. False when the element
  // lacks the member (list_services.cpp).
  virtual bool bAjouteLigneDepuisSource(IElementVM* pclElement, bool bEnTexte);
  // The member of that name of an element into the value: false when the element has none or refuses it.
  static bool bLitMembreNomme(IElementVM* pclElement, const wchar_t* pszNom, CValeur& valeur);
  bool bEstListeSimple();
  bool bMembreAccepte(IElementVM* pclObjet, const CValeur& valeur);
  virtual bool bMultiSelectionPossible();
  bool bRemplitSiVide();
  // The hovered row shows as the selected one (the single-selection tracking mode); a table has its own rules.
  virtual bool bSelectionParSuivi();
  bool bVerifieLiaison(CInfoErreur& info) override;
  // The rows' part in a search of the window's texts: the highlight of the matches in a row's text (in the form
  // that names its image), kept in the row's attributes, one row's or those of every row (the rows shown of a bound
  // list) with their total kept; a search of an empty text only drops them. A row's matches go to the request's
  // collector with the row's item. Answers the number of matches. A kind whose rows hold no text (the table's hold
  // cells) searches a row its own way.
  virtual int32_t nChargeImageLigne(int64_t nLigne, const RequeteRecherche& requete);
  int32_t nChargeImagesLignes(const RequeteRecherche& requete);
  // The control's own search, then its rows' when the control is searched at all.
  int32_t nRechercheTexte(RequeteRecherche& requete) override;
  int32_t m_nTotalImagesLignes = 0;
  int32_t nCompareLignesIndirect(int64_t nLigneA, int64_t nLigneB);
  // The list style's text margin at the list's DPI; without one, 1 when the row font was set, else 0.
  int32_t nLargeurDecoration();
  // A value of the list style by key (the animations of its events); a drop-down or pop-up list has none of its
  // own: the default.
  bool nGetValeurStyle(int32_t nCle, int32_t nDefaut, int32_t& nValeur, int32_t* pnSecond) override;
  // The bars take the list style's scroll-bar look (`AttacheStyleAscenseur` for the vertical one).
  void ChargeBarreDefilement(CChamp* pclBarre) override;
  ox::RowRecord* pclGetEnregistrementLigne(int64_t nLigne);
  // The text of a row made from a value (the image list view makes its record instead).
  wchar_t* pszTexteValeur(const CValeur& valeur);
  // The data word of a row made from the displayed item's value, and its release: a text (the image list view
  // makes and frees a record of its own).
  virtual void* pDonneesLigneValeur(const CValeur& valeur) { return pszTexteValeur(valeur); }
  virtual void LibereDonneesLigne(void* pDonnees);

  // ---- Scrolling: rows, pixels, the native list mirror (list_scrolling.cpp)
  // Every row scroll's check: true when the caller moves the rows itself; bEnFin when the move became the end.
  bool bDefileLignes(int32_t n, bool& bEnFin);
  // A bound list at its top reads up to n records that came before its first one; false when there were none.
  bool bLitLiesAvantPremier(int64_t n);
  bool bPasPixelLigneHaute(bool bBas, int32_t& nPas);
  bool bDefileLignePrecedente();
  // The rows that one step of the view passes, down from the first row shown or up to it, and their height: one row;
  // the looper steps whole lines of its repetitions.
  virtual int64_t nPasDefilementLigne(bool bSuivante, int32_t& nHauteur);
  // The rows a page up moves back by: the hierarchical table counts them over the rows it shows.
  virtual int32_t nGetPasPageHaut();
  // The rows a page down moves on by: a page up's step, but the hierarchical table counts them over the rows it
  // shows, to the row after the page.
  virtual int32_t nGetPasPageBas() { return nGetPasPageHaut(); }
  void AnnuleDecalagePixel(bool bMajAscenseur);
  void DecalePremiereLigne(int64_t n, uint32_t nDrapeaux);
  void PlacePremiereLigne(int64_t nLigne, uint32_t nDrapeaux);
  void SetPremiereLigne(int64_t nLigne, int32_t nMode);
  // A row that a search found in the binding becomes the first row shown, the binding's window of records with it.
  void AfficheLigneLiee(int64_t nLigne);
  // A mouse position while a press is held, handed to the controller, which scrolls by time steps beyond the rows.
  void TransmetPositionSouris(int32_t x, int32_t y);
  bool bDefilementPixelForce() const { return m_bDefilementPixelForce != 0; }
  bool bAHistoriqueSelection();
  bool bHistoriqueSelectionAffichee();
  void MontreDerniereLignePartielle(int64_t nLigne);
  int64_t nBorneLigne(int64_t nLigne);
  int64_t nHauteurAvant(int64_t nLigne);
  int64_t nHauteurLignes(int64_t nDe, int64_t nA, int32_t nMode);
  // The estimate of many rows' height: the rows times one row's height, the hidden rows apart.
  int64_t nHauteurLignesUniformes(int64_t nDe, int64_t nFin);
  int64_t nLignesCalculExact();
  // The first row shown; bit 0 of the flags keeps it quiet (the table then leaves its edit controls in place).
  virtual void SetPremiereLigneVisible(int64_t nLigne, uint32_t nDrapeaux);
  bool bDefilePageHaut(int32_t nAnimation);
  bool bDefilePageBas(int32_t nAnimation);
  // Redraws what a page's scroll changes: the client area, not the frame.
  void InvalidePageLignes();
  void DefileFin(bool bSynchroLiaison, bool bSiPasEnFin);
  bool bLignesHautes();
  void DefileLigne(bool bHaut);
  void SetPositionHorizontale(int32_t x);
  int32_t nGetPageHorizontale();
  // The after-scroll hook: nothing in the list box; the table places its detail windows again.
  virtual void ApresDefilement();
  // ---- The row-display pass (list_row_display.cpp)
  // Runs the display event of every row of [nPremiere, nFin) that the list holds, in order, stopping when the list
  // loses its window. Option 0 is the only one. Nothing for a bound list, in a window laid out for editing, or when
  // no code answers the rows' display event.
  void PasseAffichageLignes(int32_t nOption, int64_t nPremiere, int64_t nFin);
  // Whether code answers the display event of the rows: the list box's rows have no such event; a table's have
  // when a column's control has code for the display of its cells.
  virtual bool bCodeAffichageLignes() { return false; }
  // The display event of one row; none in the list box.
  virtual void NotifieAffichageLigne(int64_t /*nLigne*/) {}
  // The rows that the last layout of the visible rows prepared, the end excluded.
  int64_t nGetPremiereLignePreparee() const { return m_nPremiereLignePreparee; }
  int64_t nGetFinLignesPreparees() const { return m_nFinLignesPreparees; }
  void SynchroniseListeNative();
  // The native list's items that a run of rows added from code left behind, brought up to date once per
  // message-loop turn.
  void AppliqueSynchroListeNative();

  // ---- Mouse selection (list_mouse.cpp)
  bool bEstActif();
  // Whether a greyed table, looper or hierarchical table takes clicks (their own option; never the list box).
  bool bGriseCliquable();
  // The press of the left button on the list: false when the caller must stop (refused, dragged, or the control
  // let go meanwhile). With bSansMulti the press selects its row alone whatever the multiple selection.
  virtual bool bClicLigne(const ox::MouseEvent& evenement, bool bSansMulti);
  // The first step of a press on the list: a list that can take the focus and lacks it takes it (not a combo's
  // drop-down). False when it refused, or when the list or its window went away meanwhile.
  bool bPrendFocusAuClic();
  void SelectionEtendue(int64_t nLigne, const ox::MouseEvent& evenement);
  // The selection actions, run through `ExecuteAction`.
  void SelectionneSeule(int64_t nLigne);
  void SelectionneIntervalle(int64_t nLigne);
  void EtendIntervalle(int64_t nLigne);
  void BasculeLigne(int64_t nLigne);
  void SelectionneEtAffiche(int64_t nLigne);
  void AjouteEtAffiche(int64_t nLigne);
  void PlaceCurseurSansSelection(int64_t nLigne);
  // A press on a selected row offers a drag of the selection: true when a drag took place.
  bool bOffreGlisser();
  // ---- Drag and drop of rows (list_drag_drop.cpp)
  // A list of memory rows takes dropped text as rows, one per line, at the row under the mouse, and gives its
  // selected rows as lines of text; a move within the list or from another list of the program moves the rows.
  DWORD nSurvolDepotAuto(IDataObject* pclDonnees, DWORD nTouches, POINT point) override;
  bool bDepotAuto(IDataObject* pclDonnees, DWORD nEffet, POINT point) override;
  void QuitteDepot() override;
  // The rows that a target took by a move leave: the selected rows, no new caret; then the derived hook.
  void FinDeplacementSource() override;
  void RemplitDonneesGlisser(CSourceDonnees* pclDonnees, POINT point, DWORD& nEffets) override;
  // The text that a drag of the selected rows carries, one line per row: a table gives its rows' cells.
  virtual void GetTexteGlisser(CChaine& sTexte);
  // After the moved rows left: nothing in the list box.
  virtual void ApresDeplacementSource() {}
  // Dropped text inserted at a row (-1 or past the end: appended), the new rows selected, the first one the caret;
  // the number of rows that went in (0 when the list went on the way).
  int64_t InsereTexteDepose(int64_t nLigne, const wchar_t* pszTexte);
  // The lines of a text (CR LF or LF) inserted as rows at a row (-1: appended); the number of lines. A table cuts
  // each line into its cells and counts the rows that went in (-1: it went); its first row is -1 when it numbered
  // its rows anew on the way (a filter that a row lifted).
  virtual int64_t nInsereTexteLignes(const wchar_t* pszTexte, int64_t nLigne, int64_t& nPremiere);
  // The n rows from the first selected alone, the first the caret, the rest added under multiple selection; a
  // sorted list sorted again.
  void SelectionneLignesDeposees(int64_t nPremiere, int64_t n);
  // The dropped rows at the places where they went (a table kept sorted scatters them), the first the caret.
  void SelectionneLignesDeposees(const std::vector<int64_t>& vPlaces);
  // Where each row of the last insertion went: set by a table kept sorted, empty for every other list.
  std::vector<int64_t> m_vPlacesDeposees;
  // The lines of the last insertion that went in nowhere, by their order in the text: set by a list that refuses
  // rows (a table), so that the source of a move keeps them.
  std::vector<int64_t> m_vLignesRefusees;
  // Inverts the insertion mark: the top pixel line of a row (its left column in a grid).
  virtual void DessineMarqueDepot(int64_t nLigne);  // the image list view marks its cells
  // 13 (CF_UNICODETEXT): the runtime's strings are wide.
  CLIPFORMAT nFormatTexteGlisser() const;
  int64_t nNbSelectionneesAvant(int64_t nLigne);
  // The text of the data in the format, else in CF_TEXT (through the code page); false when it has neither.
  bool bLitTexteDepose(IDataObject* pclDonnees, CChaine& sTexte);
  // One step of the drag's automatic scroll near the top or bottom edge, at most one per 100 ms.
  void DefileDepot(int32_t y);

  // The question of the runtime's message 4319 before a large selection of a bound list: true for Yes.
  bool bQuestionGrandeSelection(int64_t nLignes);
  // Marks the list as changed and sends its change notification.
  void NotifieModification();
  int64_t m_nLigneClic = -1;            // the row hit by the last press
  int32_t m_bModificationNotifiee = 0;  // the change notification went out since the last refresh of a bound list
  int32_t m_bEnNotification = 0;        // the list is sending its change notification
  bool m_bVidageEnAttente = false;      // a refill empties the list once its browse has started
  uint32_t m_nDrapeauxVidage = 0;       // the refill's flags, for that emptying

  // ---- Data-bound refresh (list_refresh.cpp)
  // Re-reads the rows from the source (`ox::kRefreshCount`...); the argument goes to the error report, and the
  // flag tells whether the change notification was sent.
  // False when the source recorded an error (reported through the list).
  // Fills the rows again through the binding. An error of the source goes into the caller's record when one is
  // given; otherwise the list raises it.
  bool RafraichitDepuisSource(uint32_t nDrapeaux, intptr_t nArgument = 0, int32_t* pbModificationNotifiee = nullptr,
                              CXError* pclErreur = nullptr);
  bool bRemplitDepuisSource(uint32_t nDrapeaux, CContexteQF* pclContexte, CXError& erreur, int32_t& bNotifiee);
  // Once the engine has started the browse of a refill: the rows, selection and caret that the records read replace.
  void VideAvantRemplissage();
  void SignaleErreurSource(CXError& erreur, intptr_t nArgument);
  void SourceModifiee();
  void AfficheEnregistrementCourant();
  // The current record on a list that reads its rows through the binding, with or without a row count.
  void AfficheEnregistrementCourantLie();
  void AfficheEnregistrementCourantSansFin();
  void RafraichitGardePosition();
  void RafraichitPosition();
  // The position refresh of a list of memory rows read from the source, and of one read through the binding.
  void RafraichitPositionMemoire();
  void RafraichitPositionLiee();
  struct SelectionGardee;
  // The refresh function's mode keyword ("P", "*", "I", "Reexecute", "Reset", "psztaCourantEnreg").
  void RafraichitSelonMode(const wchar_t* pszMode);
  void AjusteLigneCurseurSupprimee(int64_t nLigne);
  // The memory row whose record is at that saved position; -1 when none is.
  int64_t nLigneDeLaPosition(int32_t nPosition);
  void RafraichitAvecSource(const wchar_t* pszSource);
  void MetAJourLibelleCompte(bool bAvecCompte, bool bPeintMaintenant);
  void ReporteSelectionDansCombo();
  void SelectionneEtMontre(int64_t nLigne);
  void LibereHistoriqueSelection();
  int32_t m_nAffichagesImbriques = 0;  // the language's display requests running on the list, one inside another

  // ---- Row search, row texts and row values (list_search.cpp)
  int64_t nChercheLigne(const CValeur& valeur, uint32_t nOptions, int64_t nDepuis);
  int64_t nChercheLigneMemoireParValeur(const CValeur& valeur, uint32_t nOptions);
  void GetTexteAfficheLigne(int64_t nLigne, CChaine& sTexte);
  // A table's rows hold cells, not a text: they show none here unless the table gives its own.
  virtual void GetTexteAfficheLigne(int64_t nLigne, CChaine& sTexte, uint32_t nMode, bool* pbSequences);
  void GetValeurDeLigne(int64_t nLigne, CValeur& resultat, uint32_t nOptions);
  // Sorts the memory rows (`ox::kSortAscending`...); a sort option other than -1 holds for this sort only.
  void Trie(uint32_t nDrapeaux, int32_t nOptionTri);
  // Puts the rows in a new order (the old number of each new row); a looper finds its lines again after it.
  virtual void ReordonneLignes(const int32_t* pnOrdre);
  void GetValeurTexte(const wchar_t* pszTexte, CValeur& valeur, bool bSansCachee, uint32_t nMode);
  void GetTexteComparaison(const wchar_t* pszTexte, CChaine& sResultat, bool bSansCachee, uint32_t nMode);
  void GetValeurAffichee(int64_t nLigne, CValeur& valeur, uint32_t nMode);
  void GetValeurLigne(int64_t nLigne, CValeur& valeur, bool bTexteAffiche, uint32_t nMode);
  void GetValeurVide(CValeur& valeur);
  int32_t nGetTypeValeur();
  int32_t m_bOptionRecherche = 0;  // the language's search also looks at the hidden values of the rows
  int64_t nChercheTexte(const wchar_t* pszTexte, uint32_t nOptions, int64_t nDepuis);
  int64_t nChercheTexteMemoire(const wchar_t* pszTexte, uint32_t nOptions, int64_t nDepuis);
  // The halving search of a sorted list; with `bPosition`, where the text would be inserted when absent.
  int64_t nChercheDichotomie(const wchar_t* pszTexte, uint32_t nOptions, int64_t nDepuis, bool bPosition);
  int64_t nChercheLigneLiee(const wchar_t* pszRubrique, const CValeur& valeur, uint32_t nOptions);

  // ---- Remembered value and displayed text of a value (list_persistence.cpp)
  // "Val" is the value text (a multiple selection: its rows from 0 in the order of choice, "," between them) and,
  // for a single-selection list box, "ValAff" the text of that row, checked before the value is applied.
  void SauveValeur() override;
  bool bRestaureValeur() override;
  bool bIdentificationValide() override;
  void FermetureFenetre() override { SauveValeur(); }
  void AffecteValeurRestauree(const CValeur& valeur);
  // A table's columns follow the new name with their links (`CChampTable::SetNomSource`).
  virtual void ChangeSource(const wchar_t* pszSource);
  // A selection of more than 2,000 rows leaves the value as it is.
  void GetTexteValeurSauvee(CValeur& resultat);
  void SauveValeurMemorisee();
  // Restores the remembered value and tells the control when one was applied.
  void RestaureValeur();
  // Adds a row showing a text and holding a value hidden in it, its backslashes, line feeds and marks escaped.
  void AjouteLigneAvecValeur(const wchar_t* pszAffiche, const wchar_t* pszValeur);
  bool bGetTexteAfficheValeur(const CValeur& valeur, CChaine& sTexte);
  bool bChercheTexteAfficheSource(const CValeur& valeur, CChaine& sTexte);
  // The text shown for an existing row; a bound row that the binding does not hold is read from its record. False
  // when that record cannot be reached.
  bool bLitTexteAfficheLigne(int64_t nLigne, CChaine& sTexte);
  // The displayed item of the binding's current record, as a row shows it; false when the item has no value.
  bool bLitTexteAfficheCourant(CChaine& sTexte);
  void LibereCacheAffichage();

  // ---- Keyboard commands, navigation actions and type-ahead search (list_keys.cpp)
  void ActionDeplaceColonne(int64_t nArgument);
  void ActionDeplaceLigne(int64_t nArgument);
  void ActionDeplaceNLignes(int64_t nArgument);
  void ActionDerniereLigne(int64_t nArgument);
  void ActionLignePrecedente(int64_t nArgument);
  void ActionLigneSuivante(int64_t nArgument);
  void ActionPagePrecedente(int64_t nArgument);
  void ActionPageSuivante(int64_t nArgument);
  void ActionPremiereLigne(int64_t nArgument);
  void ActionSelectionneTout(int64_t nArgument);
  // After a move of the caret: the selection follows it (alone, or with Shift the range from the anchor).
  void AppliqueSelectionCurseur();
  void GereToucheEnfoncee(const ox::KeyEvent& evenement);
  // After a move up or to the top: a pixel-scrolled first row that got the caret is shown whole.
  void ReinitialiseDecalageApresMouvement();
  // Whether a derived list lays its rows out across (a transposed looper): Left and Right then move as Up and Down,
  // and the client width stands where the list box takes its height. Never in the list box.
  virtual bool bDispositionHorizontale();
  // Whether the bar that scrolls the rows is needed for a length along them: the upright bar, or the bar across
  // when the rows go across.
  bool bBarreLignesNecessaire(int32_t nLongueur);
  // The client's length along the rows: its width when they go across, else its height.
  int32_t nLongueurClientLignes(const RECT& client);
  int32_t nLargeurClient();
  virtual void SetDecalagePixel(int32_t nDecalage, bool bRedessine);
  void TransmetDefilementHorizontal(WPARAM wParam, LPARAM lParam);
  bool bDefilementPixelActif();
  bool bGereTouchePressePapier(UINT nTouche);
  // Virtual: a tree table looks in its tree column and passes over its collapsed branches.
  virtual int64_t nChercheDebutTexte(const wchar_t* pszTexte, int64_t nDepuis, uint32_t nOptions);
  virtual int64_t nRechercheFrappe(wchar_t c);
  // Whether a typed key may take the current row to the row it found; a refusal keeps the row and eats the key.
  virtual bool bAccepteLigneFrappe(int64_t /*nLigne*/) { return true; }

  // ---- Scroll-bar commands and horizontal scrolling (list_scroll_bars.cpp)
  // The row becomes the first shown; to the first row. An image view lays its grid out for them in its image mode.
  virtual void AffichePremiereLigne(int64_t nLigne);
  void CalculeLargeurMax();
  virtual void DefileDebut();
  void DefileFenetreHorizontal(int32_t dx, int32_t dy, int32_t nHaut, int32_t nHauteurClient);
  void DefileParPas(int32_t nPas);
  virtual void DefilePixelsHorizontal(int32_t dx, int32_t nHaut);
  void DemandeDefilement(int64_t nLigne, int32_t nMode);
  // The first row (or pixel position) that the thumb names, the recent-selection band's entries counted above.
  void DefileVersPouce(int64_t nValeur);
  void ElargitPourLigne(int64_t nLigne, uint32_t nDrapeaux);
  void GereAscenseurColonnes(int32_t nCode, int32_t nPosition);
  void GereAscenseurSansFin(int32_t nCode, int32_t nPosition);
  void GereAscenseurVertical(int32_t nCode, int32_t nPosition);
  // Runs first in the vertical scroll-bar commands, before anything moves: nothing in the list box.
  virtual void AvantDefilement(int32_t /*nCode*/) {}
  // The client rectangle that the rows are laid out in: it leaves a size grip's corner free.
  void GetRectClient(RECT& rect);
  // Room for a size grip: the bottom without a shown horizontal bar, for a resizable drop-down or a list that ends at
  // its parent's client corner, unless the grip stands at the end of a drop-down's shown vertical bar; the right
  // without a shown vertical bar, for a resizable drop-down.
  virtual void AjusteRectClientBas(RECT& rect);
  virtual void AjusteRectClientDroite(RECT& rect);
  // The list keeps the bottom's room when no bar across shows; an owner that sizes the list for its rows adds what
  // that room takes.
  bool bPoigneeSousLignes();
  int32_t nHauteurReserveePoignee();
  // The bottom's room that the rows take back because the grip stands at the end of the shown vertical bar: the need
  // of that bar is still measured without it, so that the bar does not go and come back with the room.
  int32_t nBandePoigneeSousBarre();
  // Lays the rows out again when the room above has changed as the vertical bar showed or went.
  void RelaieBandePoignee(int32_t nBandeAvant);
  bool bBarreAffichee(int32_t nGenre);
  bool bRemplitFenetreMere();
  // While a row is added or inserted, or the row count's update runs, the list's window and its parent's client area
  // hold still: the corner test above asks the window manager once and its answer is kept until the outermost ends.
  struct RetenueRemplitMere {
    explicit RetenueRemplitMere(CChampListe& liste)
        : m_liste(liste), m_bAvant(std::exchange(liste.m_bRetientRemplitMere, true)) {}
    ~RetenueRemplitMere() {
      m_liste.m_bRetientRemplitMere = m_bAvant;
      if (!m_bAvant) m_liste.m_nRemplitMereRetenu = -1;
    }
    RetenueRemplitMere(const RetenueRemplitMere&) = delete;
    RetenueRemplitMere& operator=(const RetenueRemplitMere&) = delete;
    CChampListe& m_liste;
    const bool m_bAvant;
  };
  bool m_bRetientRemplitMere = false;
  // The kept answer: -1 none, else 0 or 1.
  int8_t m_nRemplitMereRetenu = -1;
  // Between adds, the corner test's last answer and what it rests on: the list's window keeps its place and parent
  // until its window is moved (which forgets them), so only the parent's client size, the control's place and size
  // and the window its place counts from are checked again. No parent: nothing kept.
  struct CoinFenetreMere {
    HWND hFenetre = nullptr;
    HWND hParent = nullptr;
    HWND hHote = nullptr;
    int32_t nX = 0;
    int32_t nY = 0;
    int32_t nLargeur = 0;
    int32_t nHauteur = 0;
    LONG nDroiteMere = 0;
    LONG nBasMere = 0;
    bool bRemplit = false;
  };
  CoinFenetreMere m_coinFenetreMere;
  void OublieCoinFenetreMere() { m_coinFenetreMere.hParent = nullptr; }
  void MetAJourAscenseurs();
  // Told that a row changed: its text width and its redraw (the image list view reloads its image).
  virtual void NotifieLigneModifiee(int64_t nLigne, uint32_t nDrapeaux);
  void RafraichitAscenseurs();
  void SetPositionDefilement(int32_t nPosition);
  bool bDefileLigneSuivante(int32_t nMode);
  int64_t nGetLigneAPosition(int32_t nPosition, int32_t& nReste);
  int64_t nHauteurContenuBornee(int64_t nLimite);
  int32_t nLargeurTexteLigne(const wchar_t* pszTexte);
  int64_t nLigneDepuisPouce(int32_t nPosition);
  int32_t nPositionDepuisPouceHorizontal(int32_t nPosition);
  ox::MemoryDc m_dcMesure;  // where row texts are measured for the widest row
  // Whether a text cannot be wider than a width, from the advance widths of the row font's characters (false when
  // it may be, or when that cannot be told): a row that cannot widen the list is not measured.
  bool bPasPlusLargeQue(const wchar_t* pszTexte, int32_t nLargeur);
  std::unique_ptr<int32_t[]> m_pnAvances;  // the advance widths of the font's first characters
  HFONT m_hPoliceAvances = nullptr;        // the font they belong to

  // ---- Scroll range tip, row tips and row-count caption (list_tips.cpp)
  void AfficheBulleDefilement(int64_t nLigne, bool bAffiche);
  void AfficheBullePlage(int64_t nLigne);
  void AfficheBullePlageLignes(int64_t nLigne, int32_t nAffichees);
  // The row tip: the whole text of a row cut by the list's width, for a mouse resting on it.
  void BulleLigneTronquee(int64_t nLigne);
  // Shows a row tip's text, or takes it away (empty), without making it the control's own tooltip text.
  void MontreBulleLigne(const wchar_t* pszTexte);
  const wchar_t* pszGetBulleAffichee() const override;
  void FormateNombreBulle(int64_t n, CChaine& sTexte);
  // The row tip stands over its row.
  void GetRectBulle(RECT& rect) override;
  // The browse item's text for a row of a bound list, read from its record with the binding put back after; empty
  // when it cannot be read.
  void GetTexteRubriqueLigne(int64_t nPremiere, CChaine& sTexte);
  // A rich text made plain through the list's rich-text editor: false when the list has none (no window).
  bool bTexteBrutRiche(CChaine& sTexte);
  bool bEvenementBulle(int64_t nPremiere, int32_t nAffichees, int64_t nTotal, CChaine& sTexte, bool& bChange);
  int32_t nLargeurTexte(const wchar_t* pszTexte);
  CChaine m_sBulleSauvee;      // the control's tooltip text while the range tip replaces it
  int64_t m_nLigneBulle = -1;  // the row whose text the row tip shows
  CChaine m_sBulleLigne;       // the row tip's text, apart from the control's own tooltip text

  // ---- Scroll animations (list_animation.cpp)
  void AnimeDecalageHorizontal(int32_t dx);
  // The rows' height from nDe up to nA (excluded), counted only until it passes the client area's height.
  int64_t nHauteurLignesBornee(int64_t nDe, int64_t nA);
  // Plays the captured look pushed by nBande pixels, eased: the slide of rows that a scroll or an insertion moved
  // (`bMinutee`: on the window's timer, the program going on).
  void JoueGlissementLignes(int32_t nGenre, int32_t nEffet, int32_t nDuree, int64_t nBande, bool bMinutee);
  void JoueAnimationButee(bool bEnHaut);
  void JoueAnimationDeplacement(int32_t nDistance);
  void JoueAnimationHorizontale(int32_t nGenre, int32_t nDistance);
  // A table's row is captured before it changes: whether a slide may follow.
  bool PrepareAnimationLigne(int64_t nLigne);
  bool bPrepareAnimation(int32_t nCode);
  // Whether the settings give the animation of the kind (a move of rows 1, a bump 2) an effect that a run plays.
  bool bAnimationJouable(int32_t nGenre);
  int64_t m_nAnimPremiereLigne = 0;  // the first row, caret row and pixel offset before an animated move
  int64_t m_nAnimLigneCurseur = -1;
  int32_t m_nAnimDecalage = 0;

  // ---- Copy, context-menu options and exported-file opening (list_copy.cpp)
  // Copied rows are joined by CR LF in row order; a row's copy text is its value, or its shown text with 0x10.
  void AfficheInformation(const wchar_t* pszTexte);
  bool bAMenuAutomatique() override { return bAOptionsMenuAuto(); }
  void AjouteOptionsAutomatiques(CMenu* pclMenu) override { AjouteOptionsMenuAuto(pclMenu); }
  bool bTraiteCommandeMenu(UINT nCommande) override;
  virtual void AjouteOptionsMenuAuto(CMenu* pclMenu);  // the image list view offers none in 3D
  virtual void CopieSelection();                       // the trace list copies without escape characters
  virtual void CopieTout();
  // The list's options, ended by a zero entry.
  const ox::OptionMenuAuto* GetOptionsMenuAuto();
  void GetTexteLignePourCopie(int64_t nLigne, CChaine& sTexte, uint32_t nDrapeaux);
  void GetTexteSelection(CChaine& sTexte, uint32_t nDrapeaux);
  void GetTexteToutesLignes(CChaine& sTexte, uint32_t nDrapeaux);
  // Asks whether to open the file, then opens it: an exported rich text with the office suite when it is the
  // choice for it, else with the program associated with the file.
  void OuvreFichierExporte(const wchar_t* pszChemin, IMachineVirtuelle* pclRuntime, int32_t nCommande);
  virtual bool bAOptionsMenuAuto();
  bool bDemandeOuvrirFichier(IMachineVirtuelle* pclRuntime, const wchar_t* pszTexte);
  bool bExecuteCommandeMenuAuto(uint16_t nCommande);
  bool bLignesTriees();
  bool bSelectionneAvantMenu(const ox::MouseEvent& evenement);
  bool bTriPossible();

  // ---- Recent-selection band (list_recent.cpp, the band `CBandeHistoriqueListe` in list_recent.h); it exists once
  // a row was added to it, never for an endless, multi-column or grid list.
  void AjouteHistoriqueSelection(int64_t nLigne, int32_t nPosition);
  void SelectionneDepuisHistorique(int64_t nLigne, int32_t nIndex);
  void SupprimeHistoriqueSelection(int32_t nIndex);
  bool bEstDansHistoriqueSelection(int64_t nLigne);
  bool bHistoriqueSelectionPossible();
  // The height of an entry as the scrolling moves it, the separator with the last one; the default row height
  // outside the entries.
  int32_t nHauteurEntreeHistorique(int32_t nIndex);
  // Moves the band's first shown entry by a scroll of n rows when the band takes it: whether it took all of it.
  bool bDecaleHistoriqueSelection(int64_t n);

  // ---- Row iterator, filling progress and release (list_iterator.cpp)
  void LibereObjets() override;
  void RestaureParcours();
  // The height of rows nDe..nA-1 laid out in columns: one row's height per line of rows.
  int64_t nHauteurLignesParRangs(int64_t nDe, int64_t nA);
  void ChargeDepuisSource(const wchar_t* pszNom, int64_t n, uint32_t nOptions, CContexteQF* pclContexte);
  void EmpileParcours();
  void FinParcours();
  void RemplitJusquaHauteur(int32_t nHauteur);
  void SetLigneParcours(int64_t nLigne);
  bool bLignePrecedenteParcours();
  // The iterated row moved one row on; false past the last one (the table also fills a marked row first).
  virtual bool bLigneSuivanteParcours();
  bool bPremiereLigneParcours();
  int32_t nLitBlocSuivant();
  // One step of the row iterator by code: 0 first, 1 next, 2 previous, 3 end (answers 1), 4 a derived step.
  int32_t nPasIteration(int32_t nCode);

  // ---- Value and deferred reading (list_value.cpp)
  // The value property's setter: the value's row, then the caret row set again.
  void SetValeurPropriete(const CValeur& valeur);
  // The displayed value and the stored value of the current row, the pending ones while the reading is deferred.
  void GetValeurAfficheeCourante(CValeur& resultat);
  void GetValeurMemoriseeCourante(CValeur& resultat);
  void GetValeur(CValeur& resultat);
  void SetValeur(const CValeur& valeur);
  void SelectionneValeurCombo(const CValeur& valeur);
  bool bLectureDiffereeEnAttente();
  int64_t nGetLigneDeValeur(const CValeur& valeur, bool& bAuDela);
  int64_t nGetLigneValeurLiee(const CValeur& valeur, uint32_t nOptions);

  // ---- Properties of colours, columns and contents (list_properties.cpp); the list's own entries of its property
  // table are declared there (`ox::DeclareProprietesListe`).
  void ChangeNbColonnes(int32_t nNombre);
  // The background and the font colour of the normal row style; setting the background sets the list frame's too.
  // The common layer's text colour operations are the list's: its rows are drawn in it.
  void GetCouleurFondListe(uint32_t& nCouleur);
  void GetCouleurTexte(uint32_t& nCouleur);
  virtual void SetCouleurTexte(uint32_t nCouleur);
  void GetCouleurTrait(uint32_t& nCouleur) override { GetCouleurTexte(nCouleur); }
  void SetCouleurTrait(uint32_t nCouleur) override { SetCouleurTexte(nCouleur); }
  void SetCouleurFond(uint32_t nCouleur) override;
  // The background that the colour operation stores: the normal row style's.
  uint32_t nGetCouleurFondStockee() override;
  // The rows, all loaded first for a list that loads them from its source, and the extra row of a bound list.
  int64_t nGetNombreElements64();
  int32_t nGetNombreElements() override;
  // The default row height at 96 dpi; a new one is laid out and drawn at once.
  int32_t nHauteurLigneDefaut96();
  void SetHauteurLigneDefaut96(int32_t nHauteur);
  // The height, at 96 dpi, that a row's new attributes start with: the default row height; the looper's rows start
  // with none of their own (0) and follow its default line height until they are given one.
  virtual int32_t nHauteurAttributsNeufs96() { return nHauteurLigneDefaut96(); }
  // What a new default row height changes beyond the list's layout, given the old and new heights in pixels: nothing
  // for a list box.
  virtual void ChangeHauteurLigne(int32_t /*nAncienne*/, int32_t /*nNouvelle*/) {}
  // The style element's default row height changed (heights at 96 dpi): the rows are laid out and drawn again.
  void HauteurLigneStyleChangee(int32_t nAncienne96, int32_t nNouvelle96) override;
  int32_t m_bLibelleBulle = 0;  // the range-tip event runs: the tooltip property is the tip's text
  CChaine m_sLibelleBulle;

  // ---- Fields, in the order of the object (the lower layers keep the window, view, controller and style)
  int32_t m_bRemplissageManuel = 0;  // a bound list is not filled when its window opens
  int32_t m_bMultiSelection = 0;
  int32_t m_nSelectionSurvol = -1;  // the hovered row drawn as selected; -1: on for type 97 only
  int32_t m_bBulleDefilement = 1;   // range tip while the thumb is dragged
  CChaine m_sContenuInitial;        // design-time rows, "\r\n" between them
  int32_t m_bTrie = 0;
  int32_t m_nOptionsTri = -1;
  int32_t m_nOptionTriCourante = -1;  // while a sort runs
  int32_t m_nReglageExterne1 = 0;     // kept for the interface objects of derived controls
  int32_t m_nReglageExterne2 = 0;
  int32_t m_bParcoursSansFin = 0;  // browsing without a known row count
  int32_t m_nModeAscenseurVertical = ox::kListBarAsNeeded;
  int32_t m_nModeAscenseurHorizontal = ox::kListBarAsNeeded;
  // An unneeded bar stays, greyed, instead of going: a table shown across keeps the bar along its columns so.
  int32_t m_bGardeAscenseurs = 0;
  int32_t m_nNbColonnes = 1;
  int32_t m_nOptionsPressePapier = 2;  // Delete, Ctrl+C and Ctrl+X
  int32_t m_bLigneVide = 0;            // the extra first row
  CChaine m_sTexteLigneVide;
  CChaine m_sValeurLigneVide;
  ox::RowRecord m_stLigneVide;  // scratch record of the extra row
  int32_t m_nTypeSaisie = 0;    // value kind of the mask
  CValeur m_valMasque;
  int32_t m_nOptionSaisie = 0;
  CChaine m_sMasqueDateHeure;
  int64_t m_nPremiereLigneVisible = 0;
  int32_t m_nNbLignesAffichees = 0;
  // The range of rows that the layout of the visible rows prepared last (`RecalculeAffichage`), the end excluded.
  int64_t m_nPremiereLignePreparee = 0;
  int64_t m_nFinLignesPreparees = 0;
  int32_t m_nNbLignesPage = 0;  // the rows that fit the client height, a partly visible last one included
  int64_t m_nLigneCurseur = -1;
  int32_t m_bDerniereLignePartielle = 0;
  int64_t m_nNbLignes = 0;                // memory rows
  CListeChainee<int64_t> m_lstSelection;  // selected rows, in the order of choice
  CTableau<ox::RowRecord> m_tabLignes{ox::kListRowsGrowStep};
  CLiaisonParcours m_clLiaison;
  int32_t m_nPositionHorizontale = 0;
  int32_t m_nLargeurDefilable = 0;
  int32_t m_nLargeurVisibleH = 0;
  int32_t m_nHautZoneH = 0;
  CChaine m_sSource;
  CChaine m_sSourceRecherche;
  CChaine m_sRubriqueParcours;
  CChaine m_sRubriqueAffichee;
  CChaine m_sRubriqueMemorisee;
  int32_t m_bParcoursCroissant = 1;
  int32_t m_bValeurMemorisee = 0;                   // a row's value comes from the stored item
  CInfoCurseur* m_pclBulleDefilement = nullptr;     // owned: the range tip
  CChampCombo* m_pclComboProprietaire = nullptr;    // the combo box whose drop-down this list is
  CChampSaisie* m_pclSaisieProprietaire = nullptr;  // the edit whose pop-up list this is
  RECT m_rcDeroulante{};                            // where the owner placed the drop-down, on the screen
  int32_t m_nLargeurUtilisateur = 0;                // the size the user gave the drop-down (0: none)
  int32_t m_nHauteurUtilisateur = 0;
  int64_t m_nLigneEnAttente = -1;    // pending current row
  int32_t m_bAttenteAutreLigne = 0;  // the pending row was set to another row than the row iterator's
  int32_t m_nLargeurContenu = 0;     // widest row
  int32_t m_nLargeurColonne = 0;
  int32_t m_bLargeurColonneImposee = 0;
  int32_t m_bColonnesSelonLargeur = 0;
  int32_t m_bAscenseurProportionnel = 0;
  int32_t m_nModeStyleSelection = 0;  // the mode word of the style's colour (`SetCouleurStyle`)
  CChaine m_sLibelleBase;             // the caption without the row count
  int32_t m_bValeurCachee = 1;        // a row's value is the hidden part of its text
  int32_t m_nNbLignesListeNative = 0;
  int32_t m_nPremiereLigneListeNative = 0;
  int32_t m_bSynchroNativeDifferee = 0;   // rows are being added one by one: the native list's items wait
  int32_t m_bSynchroNativeEnAttente = 0;  // the native list's items wait for the posted update
  int32_t m_bAjusteLignesLiees = 0;
  int64_t m_nLigneMarqueDepot = -1;  // drop insertion mark
  CChaine m_sRechercheFrappe;
  uint32_t m_nTopDerniereFrappe = 0;
  CChaine m_sFrappes;
  int32_t m_bGroupes = 0;
  int32_t m_bColonnesTabulation = 1;  // row texts split into columns at tab characters
  int32_t m_tabLargeursTabulation[ox::kListTabColumns] = {};
  int64_t m_nLigneForcee = -1;                             // row of the row iterator
  ox::CacheTextesAffiches* m_pclCacheAffichage = nullptr;  // owned: value-to-text cache of bound lists
  int32_t m_nPositionLiaisonParcours = -1;                 // the binding's position when a bound iteration started
  ox::SavedIteration* m_pclParcoursPrecedent = nullptr;    // owned: the iteration that this one interrupted
  CValeur m_valEnAttente{L""};         // pending stored value of a bound drop-down that has not read its rows
  CValeur m_valAfficheEnAttente{L""};  // pending displayed text of that drop-down
  int32_t m_bValeurCacheeVide = 0;     // some row was added whose hidden value is an empty text
  int32_t m_bTextesMarques = 0;        // a combo's drop-down was given a row text with marks (ESC "CD"): pixels scroll
  int32_t m_bGardeObjetsSource = 0;    // the release keeps the rows' source objects (set by no list box operation)
  int32_t m_bRafraichissementEnCours = 0;             // set while the "P" refresh of a bound list runs
  int64_t m_nLigneAffichageLie = -1;                  // a bound list's record of its first row shown (-1: not set)
  CCibleParcoursListe* m_pclCibleParcours = nullptr;  // owned: what the list answers its binding
  CChaine m_sRubriqueParcoursInitiale;
  int32_t m_bRemplissageEnCours = 0;
  int32_t m_bBasculeSelectionne = 1;  // result of the last toggling click
  int32_t m_bSynchroListeNative = 0;
  CBandeHistoriqueListe* m_pclHistoriqueSelection = nullptr;  // owned: rows chosen recently
  POINT m_ptDebutClic{};
  POINT m_ptClicCourant{};
  int32_t m_bDefilementPixel = 1;
  int32_t m_nDecalagePixels = 0;    // pixel offset of the first row
  int32_t m_bBasculeSelection = 0;  // clicks toggle the selection
  int32_t m_nModeContenu = ox::kListRowsInMemory;
  int32_t m_nMaxLignesSource = 0;
  ox::SourceItemAccessor* m_clAccesseurAffiche = nullptr;  // owned while bound
  ox::SourceItemAccessor* m_clAccesseurMemorise = nullptr;
  int32_t m_bDefilementPixelForce = 0;
  int32_t m_nPositionDefilement = 0;  // pixel scroll position
  int32_t m_bBullesLignes = 1;        // tips of cut rows
  int32_t m_bRenduRiche = 1;          // the row styles' rich-text switch
  int32_t m_nHauteurTotale = 0;
  int32_t m_bHauteurTotaleValide = 0;
  int32_t m_bMajAscenseurPostee = 0;
  int32_t m_bMajCadrePostee = 0;      // the posted bar update also repaints the frame over the bar
  int32_t m_bCadreBarreInchange = 0;  // a single row added beside a shown bar: its frame is left as it is
  int32_t m_bHauteursVariables = 0;   // some row has its own height
  int32_t m_bGlissementCurseur = 0;   // the vertical thumb is being dragged
  int64_t m_nLigneSousPouce = 0;      // the row under the dragged thumb, which the range tip names
  int32_t m_bDefilementPixelsEnCours = 0;
  CGestionFenetresLignes m_clFenetresLignes{*this};  // the internal windows that a row swipe uncovers
  int32_t m_nZoom = ox::kListZoomDefault;
  int32_t m_bPropriete304 = 1;
  int32_t m_bLignesMarquees = 0;  // some row carries the mark bit
  int32_t m_bLigneDesignee = 0;   // `m_nLigneDesignee` stands for the selection (a list without selection)
  int64_t m_nLigneDesignee = -1;
  int32_t m_bSansContenuInitial = 0;  // derived controls load no initial content at window creation
  int32_t m_nModePanoramique = 0;     // 1 or 2: no touch panning (set by derived controls)
  int32_t m_bTextesUtf8 = 0;          // the description's UTF-8 text flag, kept for the combo box that copies it

 protected:
  // Invalidates a zone of the client area that holds a row (a cell in the image view) with the row redraw's
  // mode: the frame and the system scroll bars, whose repaint costs more than the row's, are left alone. Inside
  // an internal window's host, the control's whole invalidation carries the zone to the host.
  void InvalideZoneLigne(const RECT& zone, uint32_t nMode);
};

#endif  // CONTROLS_LIST_LIST_LIST_H_
