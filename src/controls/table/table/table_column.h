// CColonne: the column of every table-like control, and CColonneTable, the class of a table's columns whose rows
// each show their own copy of the cell control.
#ifndef CONTROLS_TABLE_TABLE_TABLE_COLUMN_H_
#define CONTROLS_TABLE_TABLE_TABLE_COLUMN_H_

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "bridge/values/value.h"
#include "controls/base/data/column_follow.h"
#include "controls/base/data_link.h"
#include "controls/base/element.h"
#include "controls/base/property_table.h"
#include "core/containers/growable_array.h"
#include "core/strings/wide_string.h"
#include "draw/elements/progress_bar_element.h"

class CChamp;
class CChampSaisie;
class CColonneTable;

// An element that a column draws inside its cells besides their values, with a tooltip text of its own.
class CElementDessineCellule {
 public:
  virtual ~CElementDessineCellule() = default;
  virtual void GetTexteBulle(CChaine& sTexte) = 0;
};

// What finds the element that a column draws under a point of one of its rows, in the table's client coordinates;
// null where there is none. An element found stays alive as long as the column.
class CFournisseurElementsCellule {
 public:
  virtual ~CFournisseurElementsCellule() = default;
  virtual CElementDessineCellule* pclElementEnPoint(int64_t nLigne, int32_t x, int32_t y) = 0;
};
class CConteneurChamps;
class CChampImage;
class CImagesColonne;
class CParamImage;
class CRecepteurValeur;
class IReglesMef;
class CContexteDessin;
class CSurlignageRecherche;
class CFluxMemoire;
class CPolice;
class CStyleTexte;
class CTableHachage;
class CTampon;
class CVueChamp;
class CContexteQF;
class CXError;
class CTotalParProcedures;
struct CCelluleTable;
class CElementBase907;
struct stEchelle;
namespace ox {
struct MouseEvent;
class SpecialRowHandlerVisitor;
}  // namespace ox

namespace ox {
inline constexpr int32_t kColumnType = 56;
// The type of a tree's column, which the language takes for a column as well.
inline constexpr int32_t kTreeColumnType = 68;
inline bool bEstTypeColonne(int32_t nType) { return nType == kColumnType || nType == kTreeColumnType; }
inline constexpr int32_t kColumnKindText = 745;
// The column's description record.
inline constexpr uint32_t kColumnVersion = 616;
inline constexpr uint32_t kColumnVersionLowest = 601;
inline constexpr uint32_t kColumnVersionHighest = 705;
inline constexpr uint32_t kColumnVersionCellControl = 602;
inline constexpr uint32_t kColumnVersionVisibleAtOpening = 603;
inline constexpr uint32_t kColumnVersionComboButton = 604;
inline constexpr uint32_t kColumnVersionTextCell = 605;
inline constexpr uint32_t kColumnVersionBlock = 606;
inline constexpr uint32_t kColumnVersionEllipsis = 607;
inline constexpr uint32_t kColumnVersionOptionMask = 608;
inline constexpr uint32_t kColumnVersionWordWrap = 609;
inline constexpr uint32_t kColumnVersionUnusedText = 610;
inline constexpr uint32_t kColumnVersionProperty154 = 611;
inline constexpr uint32_t kColumnVersionProperty170 = 612;
inline constexpr uint32_t kColumnVersionProperty176 = 613;
inline constexpr uint32_t kColumnVersionImage = 614;
inline constexpr uint32_t kColumnVersionProperty326 = 615;
inline constexpr uint32_t kColumnVersionHandlers = 616;
inline constexpr uint32_t kColumnTrailer = 0xABBAABBA;
inline constexpr int32_t kColumnTextKindHighest = 4;
// Widths at 96 dpi.
inline constexpr int32_t kColumnWidthDefault = 100;
inline constexpr int32_t kColumnWidthCheckBox = 20;
inline constexpr int32_t kColumnWidthMinimum = 14;
inline constexpr uint32_t kColumnColourUnset = 0xFF000001;
// Column kinds (the control type that shows and edits the cells) that the table treats apart.
inline constexpr int32_t kColumnKindEdit = 2;
inline constexpr int32_t kColumnKindLabel = 3;
inline constexpr int32_t kColumnKindCheckBox = 5;
inline constexpr int32_t kColumnKindProgress = 10;
inline constexpr int32_t kColumnKindCombo = 14;
inline constexpr int32_t kColumnKindHtml = 23;       // an HTML control: each row shows its own copy
inline constexpr int32_t kColumnKindContainer = 40;  // the column class with an element part
inline constexpr int32_t kColumnKindPlanning = 110;  // the progress planning
inline constexpr int32_t kColumnKindComboEdit = 70;  // the combo box with a formatted edit part
// A column's text-comparison options in a sort: the default comparison, and the bit that reduces marked-up texts
// to their plain text first (the table's own, never passed to the text comparison).
inline constexpr int32_t kColumnCompareDefault = -1;
inline constexpr uint32_t kColumnCompareMarkedUpAsPlain = 0x1000000;
// The restriction level that keeps a column hidden whatever its visibility.
inline constexpr int32_t kColumnRestrictionHidden = 4;
// What a column tells those that follow it (a container column's content, a pivot's axis): its width, its position
// among the displayed columns or its visibility changed. The argument is always 0.
class ColumnListener {
 public:
  virtual void LargeurChangee(int32_t nArgument) = 0;
  virtual void PositionChangee(int32_t nArgument) = 0;
  virtual void VisibiliteChangee(int32_t nArgument) = 0;

 protected:
  ~ColumnListener() = default;
};
// A length that a column keeps at 96 dpi, remembered as it was given in device pixels: while the DPI and the stored
// value stay as they were, it reads back exactly as given (at 144 dpi 61 pixels would otherwise come back as 62).
struct ColumnScreenLength {
  int32_t nEcran = 0;
  int32_t nDpi = 0;
  int32_t n96 = -1;
};
// The cell control's own values of the properties that a cell lent it while it was drawn or edited.
using ColumnSavedProperties = std::vector<std::pair<int32_t, CValeur>>;
// What `CColonne::RafraichitValeurCellule` saves of the cell control before it shows the value again.
struct ColumnCellSnapshot {
  int32_t nDebut = 0;
  int32_t nFin = 0;
  CValeur valeurSaisie;
};
// The cell control types that a column accepts.
bool bTypeCelluleColonneAutorise(int32_t nType);
// The deepest visible, enabled, opaque child of the window under a point of its client area, the window itself
// when no child is there, null outside it.
HWND pclGetFenetreEnPoint(HWND hFenetre, int32_t x, int32_t y);
// The virtual machine's type of the values of a cell type, and its input kind (an edit's value kind, 6 for a cell
// that is neither an edit nor a label).
uint16_t nTypeValeurTypeCellule(int32_t nTypeCellule, CChamp* pclChamp);
int32_t nGenreSaisieCellule(int32_t nTypeCellule, CChamp* pclChamp);
}  // namespace ox

// Fills the rectangle with the colour unless it is the default colour or none.
void AppliqueCouleurSiDefinie(CContexteDessin& contexte, const RECT& rect, uint32_t nCouleur);

// A column: an element with most of a control's interface (name, width, title, visibility, state, text style,
// image, link to a data item, description record) that owns one ordinary control, its cell control, made from the
// column's cell type. The cell control is moved onto the cell being edited and lends its drawing and its
// properties to every cell of the column; the table keeps the cells' values. The table holds one reference on each
// of its columns; a column holds none on its table.
class CColonne : public CObjetElement, public ox::follow::FollowedColumn {
 public:
  // A column made by the factory (types 56 and 106): no owner, no name, an edit cell.
  static HRESULT hrCree(CObjet** ppObjet);
  // The cell control is made by type; `bValide` tells whether it could be.
  CColonne(CChamp* pclProprietaire, const wchar_t* pszNom, int32_t nTypeCellule);
  ~CColonne() override;

  // ---- Column object: the identity, the owner, the cell control and its set-up
  int32_t nGetType() const override { return ox::kColumnType; }
  int32_t nGetIdTexteType() const override { return ox::kColumnKindText; }
  CChamp* pclGetProprietaire() const { return m_pclProprietaire; }
  CChamp* pclGetChampCellule() const { return m_pclChampCellule; }
  bool bValide() const { return m_pclChampCellule != nullptr; }
  int32_t nGetTypeCellule() const { return m_nTypeCellule; }
  const CChaine& sGetTitre() const { return m_sTitre; }
  void SetTitre(const wchar_t* pszTitre) { m_sTitre.Affecte(pszTitre); }
  // The cell control's presentation for the column's cell type; `bPremiere` at construction only.
  void AdapteChampCellule(bool bPremiere);
  // A column of the class with an element part leaves the numbering when its flag says so; others never do.
  virtual bool bNonNumerotee() const { return false; }
  // The interface of a container column, and the container column itself: none here.
  virtual void* pclGetInterfaceColonne() { return nullptr; }
  virtual CColonne* pclGetColonneConteneur() { return nullptr; }
  // The elements that the column draws inside its cells: none here.
  // TODO(schedule): the columns whose cells draw elements of their own answer their provider.
  virtual CFournisseurElementsCellule* pclGetFournisseurElements() { return nullptr; }
  // The tree's indentation of a tree-table column's cells: none here.
  virtual int32_t nGetDecalageContenu(int64_t /*nLigne*/) { return 0; }
  // The container column sizes its container to the column and the row; nothing here.
  virtual void AdapteTailleCellule(int32_t /*nLargeur*/, int32_t /*nHauteur*/) {}
  // A container column draws its cells through its container, loaded with the row; false for other columns.
  virtual bool bDessineCelluleConteneur(CContexteDessin& /*contexte*/, int64_t /*nLigne*/, const CValeur* /*pclValeur*/,
                                        const RECT& /*rect*/, CStyleTexte* /*pclStyle*/) {
    return false;
  }
  // The caption of the row's node in a tree-table column: none here.
  virtual bool bGetLibelleLigne(int64_t /*nLigne*/, CChaine& /*sTexte*/) { return false; }
  // The events that a column runs, ended by -1.
  const int32_t* pnGetListeEvenements() const;
  const int32_t* pnGetListeEvenementsB() const;
  // Delivers one of the column's events through its owning table's window.
  void DeclencheEvenement(int32_t nEvenement, intptr_t nArgument);
  // The column is complete (added at run time): its event 14.
  virtual void NotifieCode14();
  // The names of what the column holds besides its cell control leave a container's indexes: nothing here.
  virtual void DesindexeNoms(CConteneurChamps& /*conteneur*/) {}
  // Clears the marker of a column reached through a column array, then drops a reference.
  void Release();
  // The column leaves its table's window, whoever else still holds it: its cell control leaves the window's name
  // index and the window's list of controls, and loses its native window.
  void QuitteFenetre();
  // The zoomed width, in the table's length unit.
  int32_t nGetLargeur() override;
  int32_t nGetLargeurInitiale() const { return m_nLargeurInitiale; }
  bool bEstAffichee() const { return m_bVisible != 0; }

  // The attribute columns (table_attribute_columns.h): any of them, a looper's attribute, a container's child
  // binding and a column of factory type 41; a plain column is none of them.
  virtual CElementBase907* pclEstAttribut() { return nullptr; }
  virtual CElementBase907* pclEstAttributBoucle() { return nullptr; }
  virtual CElementBase907* pclEstAttributTable() { return nullptr; }
  virtual CElementBase907* pclEstColonneType41() { return nullptr; }
  // The column whose rows each show their own copy of the cell control (kind 23); null for every other column.
  virtual CColonneTable* pclEstColonneTable() { return nullptr; }

  // ---- Column description record (table_column_description.cpp); an attribute column writes its own
  virtual void EcritDescription(CFluxMemoire& flux);
  virtual void LitDescription(CFluxMemoire& flux);
  // The name and the 64-bit identifier that every column record starts with, after its version.
  void LitNomEtIdentifiant(CFluxMemoire& flux);
  void SauveDansTampon(CTampon& tampon);
  void ChargeDepuisTampon(const CTampon& tampon);
  // The special-row handlers' part of the record: a count, then per handler a reserved word and three texts.
  void EcritGestionnairesLignes(CFluxMemoire& flux);
  void LitGestionnairesLignes(CFluxMemoire& flux);
  // The link text; the link flag follows it.
  void SetLiaison(const wchar_t* pszLiaison);

  // ---- Column object: data model and construction
  virtual void SetProprieteCellule(int32_t nPropriete, const CValeur& valeur, uint32_t nDrapeaux);
  // ---- Column geometry, state and cell-control settings
  // The width at the owning table's zoom (100 without a table), and the width stored from one at that zoom.
  int32_t nGetValeurZoom() const;
  void SetValeurZoom(int32_t nLargeur);
  int32_t nGetLargeur96();
  void ReinitialiseAffichage();
  bool bAffichageModifie();
  void SetEtat(int32_t nEtat);
  void SetFigee(bool bActif);
  void SetOptionLigneSpeciale(int32_t nGenre, bool bActive, bool bForced);
  void ChangeOptionLigneSpeciale(int32_t nGenre, bool bActive);
  bool bOptionLigneSpeciale(int32_t nGenre);
  // The column shows that special row, whether the totals compute it or the program writes it.
  bool bMontreLigneSpeciale(int32_t nGenre) const { return (m_nMasqueOptions & (1u << (nGenre & 31))) != 0; }
  void SetMultiligne(bool bActif);
  void SetMultiligneTable(bool bActif);
  bool bRetourLigneAuto();
  bool bMultiligneTableAuto();
  virtual bool bSetGenreTexte(int32_t nGenre);
  bool bMotDePasse();
  void SetCouleurTexteCellule(uint32_t nCouleur);
  // Gives the column's picture a name, loading it through the owning table when the name is new; the same file
  // written another way keeps the picture already loaded.
  void SetNomImage(const wchar_t* pszNom);
  // Whether the cell control draws a frame of its own: never a check box, else a main frame other than the plain one.
  virtual bool bCelluleAvecCadre();
  // Whether the cells are plain single-line texts that can be drawn without the cell control: no text kind, no
  // lines, ellipsis or markup of its own, no rich text in the shown rows, the table's layout direction, and a kind of
  // cell that shows text alone.
  virtual bool bTexteSimple();
  // The display parameters of an image column's cells (its image control's), or of a progress-bar column's first
  // picture, with a reference for the caller; null for every other column (table_image_cells.cpp).
  CParamImage* pclGetParametresImage();
  // The display parameters of a progress-bar column's second picture, with a reference for the caller; null for
  // every other column.
  CParamImage* pclGetParametresImageFond();
  // The root's relatives and lookups, answered through the table and the cell control: the control of a column is
  // its table (whose window is the column's), its parent the table's parent; a column answers the casts to a
  // column; by name it answers itself (never for kinds 0 and 4) or, outward (kind 2), its table's answer; its native
  // window is its cell control's.
  CChamp* pclGetChamp() override { return m_pclProprietaire; }
  CObjet* pclGetParent() override;
  CObjet* pclCommeColonne() override { return this; }
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nGenre) override;
  HWND hGetFenetreSysteme() override;
  const wchar_t* pszNomProprietaire();
  HWND hFenetreSaisie();
  // The cell control's interface object, with a reference for the caller; null without a cell control.
  void* pclGetInterfaceCellule();
  // ---- Column names, column arrays and cell elements
  // The cell element of a 1-based row (a special row keeps its number), for the caller's reference; null past
  // the rows.
  CObjet* pclGetCellule(int32_t nIndice);
  bool bNomIndice();
  // The name, in any letter case, or for an indexed name its base name (the text before "["): the language reaches
  // a column array through its first column by the base name. It stands in for the root's test on every column.
  bool bEstNomme(const wchar_t* pszNom) const;
  int32_t nNombreColonnesTableau();
  // The language's index: a column of the array under an indexed name not reached as an element, else the cell of
  // the 1-based row; one reference for the caller. A missing array column raises 10074, a missing row the table's
  // row error.
  CObjet* pclGetElementIndice(int32_t nIndice) override;
  // A new cell element of a row and a column of the table, with one reference.
  virtual CObjet* pclCreeElementCellule(int64_t nLigne, int32_t nColonne);
  // ---- Cell drawing
  void DessineCellule(CContexteDessin& contexte, const CValeur& valeur, int64_t nLigne, RECT& rect,
                      CStyleTexte* pclStyle, const wchar_t* pszLibelle, bool bTamponForce, bool bStyleCellule,
                      bool bCaseACocher, int32_t* pnMesure, bool bOptionCase);
  // The search highlight that the next cell drawn shows, its matches in their colours (label and edit cells); the
  // column holds one reference until it is handed another or none.
  void SetSurlignageDessin(CSurlignageRecherche* pclSurlignage);
  CSurlignageRecherche* pclGetSurlignageDessin() const { return m_pclSurlignageDessin; }
  // The properties that a cell of the row keeps of its own are written to the cell control, its values before
  // them saved; restoring writes them back, and freeing forgets them (a column that goes).
  void AppliqueProprietesCellule(int64_t nLigne, ox::ColumnSavedProperties& sauvees);
  void RestaureProprietesCellule(ox::ColumnSavedProperties& sauvees);
  void LibereProprietesSauvees(ox::ColumnSavedProperties& sauvees);
  bool bEstPDF(const CValeur& valeur);
  // A cell of kind 23: a plain column draws nothing; the column of the rows' copies draws it through the row's own.
  virtual void DessineCelluleType23(CContexteDessin& /*contexte*/, const CValeur& /*valeur*/, const RECT& /*rect*/,
                                    int64_t /*nLigne*/, CStyleTexte* /*pclStyle*/) {}
  // Fills a cell with the style's background colour, unless it is the default colour or none.
  virtual void RemplitFondCellule(CContexteDessin& contexte, const RECT& rect, CStyleTexte* pclStyle, int64_t nLigne,
                                  bool bStyleCellule);
  // ---- Cell display text and measures
  // The text that stands for a value in a cell of the column (copies, exports, searches); the row matters only to
  // combo cells. An unknown cell type leaves the text as it was.
  virtual void ValeurEnTexte(int64_t nLigne, const CValeur& valeur, CChaine& sTexte);
  // The width in pixels that the value needs; mode 1 has check-box cells measure their text.
  virtual int32_t nGetLargeurContenu(CContexteDessin& contexte, CStyleTexte* pclStyle, const CValeur& valeur,
                                     int32_t nMode);
  int32_t nGetLargeurValeur(CStyleTexte* pclStyle, const CValeur& valeur);
  int32_t nGetLargeurTexte(CContexteDessin& contexte, CStyleTexte* pclStyle, const wchar_t* pszTexte);
  int32_t nGetHauteurTexte(CStyleTexte* pclStyle, const CValeur& valeur, int32_t nLargeur, bool bForce,
                           int32_t nHauteurMax);
  int32_t nGetLargeurBoutonCombo();
  // The cell's right part becomes the button; the cell ends where the button starts.
  void CalculeRectBoutonCombo(RECT& rect, RECT& rectBouton);
  // ---- Column focus, events, linked values and prepared texts
  bool bPrendFocus(int32_t nMode);
  bool bPrendFocusInterne(int32_t nMode);
  void GetSelectionCellule(int32_t& nDebut, int32_t& nFin);
  void SetSelectionCellule(int32_t nDebut, int32_t nFin);
  void EffaceSelectionsAutres();
  // ---- Column operations
  bool bTitreAffichable();
  // The width in device pixels, zoomed as the table shows it: raised to the minimum width unless option 0x10 is
  // given, lowered to 65535; nothing for a column that its table no longer holds.
  void SetLargeur(int32_t nLargeur, uint32_t nOptions);
  void SetLargeur96(int32_t nLargeur);
  // A new width from the program; `bSansRedimension` leaves whatever the column shows in its cells at its size.
  virtual void ChangeLargeur(int32_t nLargeur, bool bSansRedimension);
  // Width, visibility and state again from the declaration, and the cell control parked off the cells with its
  // window (or its view, in a drop-down list).
  virtual void MetAJourCellule();
  // Moves the cell control onto a cell (client coordinates of the table; null only repaints it) through the
  // deferred batch when there is one, and shows a value in it when one is given.
  virtual void PlaceCellule(const RECT* prc, const CValeur* pclValeur, HDWP& hLot);
  virtual void DonneFocusCellule();
  IReglesMef* pclGetReglesMef();
  // The window works with 8-bit texts and the cell control not in UTF-8: texts read from the column are converted.
  // An attribute column asks its bound control.
  virtual bool bConversionAnsi();
  void AjouteEcouteur(ox::ColumnListener* pclEcouteur);
  void RetireEcouteur(ox::ColumnListener* pclEcouteur);
  // ---- The column followed by the controls linked to it by its name (their links register here)
  bool bDansTable() override;
  RECT GetRectTable(int32_t nOption) override;
  int32_t nGetLargeurZoom() override { return nGetValeurZoom(); }
  bool bFigeeAGauche() override { return m_bFigee != 0; }
  ox::follow::FollowedColumn* pclPremiereAffichee() override;
  // The table's frozen layout of its zones: while it holds, the linked controls keep their place.
  int32_t nGetBlocageTable() override;
  bool bVisible() override { return bEstAffichee(); }
  void AjouteLien(ox::follow::CLienColonne* pclLien) override;
  void RetireLien(ox::follow::CLienColonne* pclLien) override;
  // The column goes: its links forget it.
  void DetacheLiens();
  virtual void NotifieLargeur(int32_t nLargeur);
  void NotifiePosition();
  void NotifieVisibilite();
  void RedessineColonne();
  void RedessineCellule(int64_t nLigne);
  bool bTestChaineConteneurs();
  // Raises the restriction level, never lowers it.
  void ImposeNiveau(int32_t nNiveau);
  // The table's full name, ".", the column's name; unchanged without a table.
  void GetNomComplet(CChaine& sDestination) override;
  // The current row's cell in this column, within the table's client area, in screen coordinates.
  RECT rcGetRectangleEcran();
  // The owning table's data context; none without a table.
  void* pclGetContexteDonnees() override;
  // The cell control keeps the word of whoever holds the column's interface object.
  int32_t nGetMotAttache() override;
  int32_t SetMotAttache(int32_t nValeur) override;
  // ---- Column properties
  OX_PROPERTY_TABLE
  int32_t nGetNombreElements() override;
  int32_t nGetEtat() override;
  bool bGetEtatCoche() override;
  int32_t nGetX() override;
  int32_t nGetY() override;
  int32_t nGetHauteur() override;
  bool bEstVisible() override;
  // Stores the visibility (never shown at restriction level 4) and tells the listeners when it changed.
  void SetVisibiliteInterne(bool bVisible);
  // Property 73: the cell control's window follows, the columns after it hear that their position changed.
  void SetVisibilite(bool bVisible);
  // Property 22: 0x4000 shows the column and 2 hides it before the state is stored.
  void SetEtatPropriete(int32_t nEtat);
  // The column's own text style, made from the table's row style with default colours on first need.
  CStyleTexte* pclGetStylePropre();
  // The own style's font, else the table's row style's; none without a table. A font given makes the own style.
  CPolice* pclGetPolice() override;
  void SetPolice(const LOGFONTW& police, uint32_t nCouleur) override;
  void SupprimeStylePropre();
  // ---- Column cell values and texts
  // The value that a cell of this column stores for a source value; conversions never raise. An attribute column
  // converts for its bound control and property.
  virtual void ConvertitValeurCellule(CValeur& resultat, const CValeur& source);
  void ConvertitValeurPourType(CValeur& resultat, const CValeur& source, int32_t nTypeCellule, CChamp* pclChamp);
  // A number, or a text that reads as a row index (empty, "0", "0.", or a positive 32-bit integer in digits).
  static bool bEstTexteIndice(const CValeur& valeur);
  // The type in which a combo cell stores a value: a combo whose list stores values keeps a text that names no row
  // as a text, where any other value is the combo's own type (its row, or what its edit part takes).
  static uint16_t nTypeStockageCombo(const CValeur& source, CChamp* pclChamp, uint16_t nTypeCombo);
  void DonneValeurCellule(const CValeur& valeur, bool bSelection);
  // The value last handed to the cell control.
  const CValeur& valGetValeurDonnee() const { return m_valCellule; }
  // Shows the current row's value in the cell control again, its selection kept (and saved when asked).
  void RafraichitValeurCellule(ox::ColumnCellSnapshot* pclSauvegarde);
  // The cell of a row as the language sees it; the empty text in the column's type for no cell.
  void GetValeurCellule(CValeur& resultat, int64_t nLigne);
  // A duration cell's text read through its edit's duration mask becomes a duration; any other text stays.
  void LitDuree(CValeur& valeur);
  void LitValeur(CRecepteurValeur& recepteur) override;
  // The cell control's value into the current row's cell.
  void EcritValeurCellule();
  void sGetTexteBulle(CChaine& sTexte, int64_t nLigne, bool bEntete);
  bool bGetSaisieCellule(CChampSaisie** ppclSaisie);
  int32_t eGetTypeSaisieCellule();
  bool bEstSaisieRTF();
  bool bEstSaisieTexteSimple();
  bool bEstSaisieDuree();
  bool bZeroEstNul();
  // The symbol of an amount cell's entry currency (empty when it has none); "$" for every other cell.
  const wchar_t* pszGetSymboleMonetaire();
  // An edit cell that takes an empty input for the null value: the value may stand for it, or does.
  bool bValeurNullePossible(const CValeur& valeur);
  bool bEstValeurNulle(const CValeur& valeur);
  bool bJournalDisponible();
  // ---- Element interface objects (table_element_interfaces.cpp)
  // The column's interface object, `CInterfaceColonne`.
  void* OXTHISCALL pclCreeInterface() override;
  // ---- Column properties, second part
  // The entries of the cell control's properties that the column carries, of those that go to its table, and of
  // those it keeps itself, over the column's table.
  static void DeclareProprietesSecondes(ox::PropertyTable& table);
  virtual void GetProprieteCelluleTexte(int32_t nPropriete, CValeur& resultat, const wchar_t* pszDefaut);
  virtual bool bGetProprieteCellule(int32_t nPropriete, CValeur& resultat);
  bool bEstColonnePlanning() const;
  // The margins that a cell's content keeps inside the cell, taken off a cell's rectangle.
  void RetireMargesCellule(RECT& rect) const;
  // Whether the table saves the column's layout: mode 0 asks for its display position, which every column saves;
  // modes 1 and 2 for its input history and its width, which a progress-planning column keeps to itself.
  bool bPeutSauver(int32_t nMode) const { return nMode == 0 || !bEstColonnePlanning(); }
  // Whether the table saves the column's layout under that index: a progress-planning column only under 0, an
  // attribute column never.
  virtual bool bAccepteValeur(int32_t nIndice) const;
  // The share in percent of a change of the table's width that the column takes (property 93).
  int32_t nGetPourcentageAncrage() const;
  // ---- Column special-row handlers
  // The handler of one of the special rows that the application fills (takes a reference; the entry must be
  // free); other rows are ignored.
  void SetGestionnaireLigne(int64_t nLigne, CTotalParProcedures* pclGestionnaire);
  // Null for another row, past the handlers and for an empty entry.
  CTotalParProcedures* pclGetGestionnaireLigne(int64_t nLigne);
  // Appends a handler made from three procedure names while the column holds fewer than five.
  void AjouteGestionnaireLigne(const wchar_t* pszPremier, const wchar_t* pszDeuxieme, const wchar_t* pszTroisieme);
  void EnumereGestionnairesLignes(ox::SpecialRowHandlerVisitor& visiteur);
  void EffaceGestionnairesLignes();
  int32_t nGetNombreGestionnairesLignes() const { return m_tabGestionnaires.nNombre(); }
  // ---- Column cell values, widths and background images
  bool bCelluleNumerique(int32_t nTypeCellule, CChamp* pclChamp);
  // The value of an empty cell of that type.
  void GetValeurDefautCellule(CValeur& valeur, CChamp* pclChamp, int32_t nTypeCellule);
  bool bCelluleEnTexte(int32_t nTypeCellule, CChamp* pclChamp);
  bool bCelluleDateHeure(int32_t nTypeCellule, CChamp* pclChamp);
  // The same questions for the column's own cell type and cell control.
  virtual bool bEstTexte();
  virtual bool bEstNumerique();
  virtual bool bEstDateHeure();
  virtual uint16_t nGetTypeValeurCellule();
  // The value of a new row's cell: the linked item's while the table browses its source, else the empty cell's
  // (an attribute column's bound control gives it first).
  virtual void GetValeurVide(CValeur& valeur);
  // The value of a linked column's cell for a new row: the empty cell's in a table whose new rows start empty,
  // else the linked item's (its picture reduced to the cell, or turned into text when the column asks); false when
  // the item could not be read. `nOption` asks the link for an accessor of its own.
  virtual bool bPrepareValeurCellule(CValeur& valeur, int32_t nOption);
  // Property 1: the value of the current row's cell, converted for the column; nothing without a current row.
  void SetValeurLigneEnCours(const CValeur& valeur);
  int32_t nGetLargeurInitialeEcran();
  void SetLargeurInitialeEcran(int32_t nLargeur);
  // The minimum width in device pixels, and set from device pixels (stored at 96 dpi, read back as given).
  int32_t nGetLargeurMinEcran() const;
  void SetLargeurMinEcran(int32_t nLargeur);
  int32_t nEcranVersUniteChamp(int32_t nLongueur);
  int32_t nValeurVersEcran(const CValeur& valeur);
  // The column is the hidden attribute that binds a child of that container column.
  bool bEstAttributDe(CColonne* pclConteneur);
  bool bEstColonneDesignee();
  bool bMasqueeParP170();
  // ---- Image cells (table_image_cells.cpp)
  // The image margin of an image column's cells at the cell control's DPI; 0 for every other column.
  int32_t nGetMargeImage();
  // The column's image control when its cells are pictures; null for every other column.
  CChampImage* pclGetChampImage() const;
  // An image cell: the row's picture, decoded once from the value and kept for the row, drawn by the column's image
  // control in its display mode over the rectangle less the image margin; the loading mark while the worker still
  // decodes it.
  void DessineCelluleImage(CContexteDessin& contexte, const CValeur& valeur, int64_t nLigne, RECT rect);
  // The row's picture is decoded again from its value when it is next drawn, and the row is redrawn.
  void RafraichitImageLigne(int64_t nLigne);
  // Every row's picture is decoded again when it is next drawn.
  void OublieImagesLignes();
  // While the window shows its rules, a picture (a byte value) larger than 64 pixels and than its cell on both
  // sides is replaced by the bytes of a copy at the cell's size; false when the value was left as it was.
  bool bReduitImage(CValeur& valeur);
  // A change of the table's DPI or zoom: the cell control's window and the column's own font follow it (the table
  // rescales the widths itself).
  void ChangeEchelle(const stEchelle& changement);
  // The controls that show the column's cells: its cell control, and a container column's children too.
  virtual void PourChaqueControleCellule(const std::function<void(CChamp&)>& visite);
  // ---- Column link to a data item
  bool bEstLiee();
  const wchar_t* pszGetSourceProprietaire(int64_t nLigne);
  const wchar_t* pszGetRubriqueLiee(int64_t nLigne);
  bool bEstLieeFormule();
  // The linked item's value in the table's data context while the table browses its source.
  bool bLitValeurLiee(CValeur& valeur);
  // The table is bound through a binding text of its own: the column's link text is kept as it stands.
  bool bTableLieeParTexte();
  void EffaceLiaison();
  void SetLiaisonIndicee(const wchar_t* pszRubrique, int32_t nIndice);
  void RebaseLiaison(const wchar_t* pszAncien, const wchar_t* pszNouveau);
  // Whether the link names that source: its file (without case), or, for a table of a variable, its link text
  // holds the name. Never for an empty name.
  bool bNommeSourceLiaison(const wchar_t* pszSource);
  bool bALiaison();
  const wchar_t* pszGetNomLiaison();
  // Reaches the item of the source that the column's link names before the source is shown; false, with message
  // 5887 in the record when one is given, when the source has no such item. A column without a link text, or whose
  // link computes its value, takes no part and answers true.
  bool bPrepareAcces(CContexteQF* pclContexte, const wchar_t* pszSource, const wchar_t* pszRubrique,
                     CXError* pclErreur);
  bool bPrepareAccesSource(CContexteQF* pclContexte, const wchar_t* pszSource, CXError* pclErreur);
  // The column's name in the messages of its link: a hidden attribute column's is "control..property".
  CChaine sGetNomPourLiaison();
  // The link text names an item of that variable source (its parts compared without case or indexes).
  bool bLiaisonSurSource(const wchar_t* pszSource);
  // ---- Cell properties and merged cells
  virtual bool bSaisissable(int32_t nArgument);
  // ---- Edit controls over the current row
  CObjet* pclGetSousElements();
  // Whether the column's control draws a border of its own, so that the table's grid lines may lie under it.
  bool bControleAvecBordure();
  // ---- Context menus and automatic commands
  bool bEstMultiligne();
  bool bMasquableParUtilisateur();
  // ---- Filters
  bool bComboAvecTextes();
  bool bComboListeLiee();
  // The cell control's display format and input mask (its properties 75 and 16), left unchanged without them.
  void GetFormatAffichage(CValeur& resultat);
  void GetMasqueSaisie(CValeur& resultat);
  // ---- Table properties
  CChaine sGetLiaison();

  // ---- Fields, in the order of the object
  int32_t m_nLargeur = ox::kColumnWidthDefault;            // device pixels at the owner's DPI, not zoomed
  int32_t m_nLargeurInitiale = ox::kColumnWidthDefault;    // declared, at 96 dpi
  int32_t m_nLargeurRefAncrage = ox::kColumnWidthDefault;  // the declared width at the owner's DPI
  int32_t m_nTypeCellule = 0;
  CChaine m_sTitre;
  CChamp* m_pclProprietaire = nullptr;  // not counted
  CChamp* m_pclChampCellule = nullptr;  // one reference
  int32_t m_nGenreTexte = 0;
  int32_t m_nGenreTexteSecondaire = 1;
  int32_t m_nLargeurMin = ox::kColumnWidthMinimum;  // at 96 dpi
  int32_t m_bDrapeau16 = 1;
  int32_t m_bDrapeau17 = 1;
  int32_t m_bFigee = 0;              // its position ignores the horizontal scrolling
  int32_t m_bAfficheHorsSaisie = 0;  // its control is shown over the current row even where it cannot edit
  int32_t m_bSaisissable = 1;
  int32_t m_bMultiligne = 0;
  int32_t m_bMultiligneTable = 0;
  int32_t m_bCelluleTexte = 1;
  int32_t m_bLiee = 0;
  int32_t m_bDrapeau18 = 1;
  CChaine m_sLiaison;
  CChaine m_sLiaisonLue;
  CFormuleLiee m_clLien;  // the source, item, index and formula that the link text names
  int32_t m_bVisible = 1;
  int32_t m_bVisibleOuverture = 1;
  int32_t m_nModeBoutonCombo = 1;                         // 0 never, 1 when asked, 2 always
  CStyleTexte* m_pclStyle = nullptr;                      // owned; null: the table's row style
  CSurlignageRecherche* m_pclSurlignageDessin = nullptr;  // one reference; see SetSurlignageDessin
  int32_t m_nEtat = 0;
  int32_t m_bEtatForce = 0;
  int32_t m_bMarquee = 0;  // the column is marked: its cells show as selected
  int32_t m_bMesureParChamp = 0;
  int32_t m_bValeurLieeEnTexte = 0;
  int32_t m_bOptionAffichage = 0;
  int32_t m_nNiveauRestriction = 1;  // 4 keeps the column hidden
  int32_t m_bIndiceTableau = 0;      // reached as an element of a column array
  int32_t m_nOptionEC = 0;
  CChaine m_sBulle;
  uint32_t m_nEllipse = 0;
  uint32_t m_nMasqueOptions = 0;
  uint32_t m_nMasqueOptionsForcees = 0;
  int32_t m_bRetourLigne = 0;
  int32_t m_bDejaVisible = 1;
  int32_t m_nProp154 = -1;
  int32_t m_bProp11C = 0;
  int32_t m_bNonProp170 = 0;
  CRefImage m_clImage;  // the column's picture, by name
  int32_t m_nPageCode = -1;
  int32_t m_nJeuCaracteres = 1;
  int32_t m_bDansPrendFocus = 0;
  int32_t m_bModifieProp28 = 0;
  CValeur m_valCellule;  // the last value handed to the cell control
  int32_t m_nProp326 = -1;
  // The special-row handlers, one reference each; entry i serves the special row `ox::kSpecialRowHandledFirst` + i.
  CTableau<CTotalParProcedures*> m_tabGestionnaires{4};
  uint32_t m_nCouleurProp329 = ox::kColumnColourUnset;
  uint32_t m_nCouleurProp345 = ox::kColumnColourUnset;
  int32_t m_nLongueurProp268 = 3;
  int32_t m_nProp176 = -1;
  // How the column's texts compare in a sort: `ox::kColumnCompareDefault`, or option bits of `nCompareTexteOptions`
  // to which `ox::kColumnCompareMarkedUpAsPlain` adds that marked-up texts compare by their plain text. No
  // description field or property gives other options yet, so every column compares by default.
  int32_t m_nOptionsComparaison = ox::kColumnCompareDefault;
  uint32_t m_nLienColonne = 0;
  uint32_t m_nDrapeauxEntete = 0;                   // `ox::kColumnHeaderSpans`, `ox::kColumnHeaderZeroWidth`
  ox::ColumnScreenLength m_largeurMinEcran;         // the minimum width as it was last given in device pixels
  std::vector<ox::ColumnListener*> m_tabEcouteurs;  // not owned; each listener leaves before it goes
  // The links of the controls that follow the column; not owned: a link leaves when it goes, and is told when the
  // column goes.
  std::vector<ox::follow::CLienColonne*> m_tabLiens;
  void DiffuseAuxLiens(void (ox::follow::CLienColonne::*pfnOperation)());
  int32_t m_nMotLibre = 0;            // the VM's word, kept through the interface object, not read
  int32_t m_bTriable = 1;             // the rows can be sorted on it
  int32_t m_bAjustementAuto = 1;      // takes part in the fits of the widths to the contents
  int32_t m_bTexteRicheADecider = 0;  // a text memo whose first rich value makes it show rich text
  int32_t m_bDrapeauRubrique = 0;     // the flag of the item that the column was built for, as it was given
  // An image column's pictures, one per row drawn.
  std::shared_ptr<CImagesColonne> m_pclImagesLignes;
};

// The class of a table's columns of kind 23, whose cell control shows rich content of its own: outside window mode
// each row gets its own copy of the cell control, kept in a hidden attribute column, through which the column draws
// the row's cell and to which it forwards clicks. Every other column of a table is a plain `CColonne` (or a
// container column).
class CColonneTable : public CColonne {
 public:
  CColonneTable(CChamp* pclProprietaire, const wchar_t* pszNom, int32_t nTypeCellule);

  CColonneTable* pclEstColonneTable() override { return this; }
  // The rows' copies draw the cells: the cell control never draws a frame of its own there.
  bool bCelluleAvecCadre() override { return false; }
  // The cell's text through the row's copy, a default text colour taking the table's cell text colour.
  void DessineCelluleType23(CContexteDessin& contexte, const CValeur& valeur, const RECT& rect, int64_t nLigne,
                            CStyleTexte* pclStyle) override {
    DessineTexteCellule(contexte, valeur, rect, nLigne, pclStyle, true);
  }

  // ---- Table column class
  // The column's own preparation when the table gets its window, then the hidden column of the rows' copies.
  void MetAJourCellule() override { PrepareFenetre(); }
  void PrepareFenetre();
  void MiseEnPage(void* pclMiseEnPage);
  // A cell's text drawn through the row's instance of the cell control; `bCouleurDefaut` lets a default text colour
  // take the table style's cell text colour.
  void DessineTexteCellule(CContexteDessin& contexte, const CValeur& valeur, const RECT& rect, int64_t nLigne,
                           CStyleTexte* pclStyle, bool bCouleurDefaut);
  // The view of the row's own copy of the cell control, null without one.
  CVueChamp* pclGetRenduLigne(int64_t nLigne);
  void TransmetClic(int64_t nLigne, const ox::MouseEvent& evenement, int32_t x, int32_t y);

  // The hidden attribute column (kind -100) that keeps this column's cell control once per row; the table owns it.
  CElementBase907* m_pclAttributLignes = nullptr;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_COLUMN_H_
