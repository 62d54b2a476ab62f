// CColonneConteneur: the column of cell type 40, whose cells show a container of controls.
#ifndef CONTROLS_TABLE_TABLE_TABLE_CONTAINER_COLUMN_H_
#define CONTROLS_TABLE_TABLE_TABLE_CONTAINER_COLUMN_H_

#include <windows.h>

#include <stdint.h>

#include <memory>
#include <utility>
#include <vector>

#include "controls/base/event_raising.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_row_host.h"
#include "core/colours/colour.h"
#include "core/objects/counted_reference.h"
#include "core/strings/wide_string.h"

class CChamp;
class CChampTable;
class CObjet;
namespace ox {
struct EtatFocusRepetes;
}  // namespace ox

namespace ox {
// The container column's block after the column's record: the version written and the range read.
inline constexpr uint32_t kContainerColumnVersion = 1401;
inline constexpr uint32_t kContainerColumnVersionLowest = 1401;
inline constexpr uint32_t kContainerColumnVersionHighest = 1501;
// Where the container waits, off every cell, while no row is edited in it (device pixels).
inline constexpr int32_t kContainerColumnParked = -2000;
// The content width under which a container column answers its least width (at 96 dpi).
inline constexpr int32_t kContainerColumnLeastWidth = 20;
// The colour word of "no row colour".
inline constexpr uint32_t kContainerColumnNoColour = 0xFBADC0DE;
// A child's own text and background colours, which a row whose cell sets none gives back to it
// (`kCouleurNonFixee` for one that the child does not answer).
struct CouleursPropres {
  uint32_t nTexte = kCouleurNonFixee;
  uint32_t nFond = kCouleurNonFixee;
};
// The `bSaisissable` flags: a child takes the focus; a child takes clicks.
inline constexpr int32_t kContainerEditableFocus = 0x1;
inline constexpr int32_t kContainerEditableClick = 0x2;
}  // namespace ox

// A column whose cells repeat the controls of a container, one set of controls for every row. One of them (the
// value child, named by the column) stands for the column's own value; every other child keeps, for each of its
// properties that differ from row to row, a hidden attribute column of the table bound to it. To draw a row, to
// examine it or to edit it, the column loads the row's values into the children ("the row in hand") and fits the
// container to the row's cell; the container waits parked at (-2000, -2000) while no row is edited in it.
//
// The value child is found by name among the container's children, again whenever its name changes; it is not
// counted, since the container that holds it goes with the column. The current child (the child that last took a
// click or the focus through the column) is counted.
class CColonneConteneur : public CColonne, public CHoteZoneRepetee, public CHoteZoneRepeteeListe {
 public:
  CColonneConteneur(CChamp* pclProprietaire, const wchar_t* pszNom);
  ~CColonneConteneur() override;

  // ---- The column (table_container_column.cpp)
  // The state (22) and property 79 are the container's: the column keeps none of its own.
  OX_PROPERTY_TABLE
  // The column's interface object, `CInterfaceColonneConteneur`.
  void* OXTHISCALL pclCreeInterface() override;
  void* pclGetInterfaceColonne() override { return pclGetInterface(); }
  CColonne* pclGetColonneConteneur() override { return this; }
  // By name: the column itself (never for kinds 0 and 4), else a child of the container, else as any column.
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nGenre) override;
  // The container's names, and its controls' (those of inner containers too), leave a container's indexes.
  void DesindexeNoms(CConteneurChamps& conteneur) override;
  // The container and each of its children.
  void PourChaqueControleCellule(const std::function<void(CChamp&)>& visite) override;
  // The container takes the new width and the standard row height unless `bSansRedimension`.
  void ChangeLargeur(int32_t nLargeur, bool bSansRedimension) override;
  void ConvertitValeurCellule(CValeur& resultat, const CValeur& source) override;
  int32_t nGetLargeurContenu(CContexteDessin& contexte, CStyleTexte* pclStyle, const CValeur& valeur,
                             int32_t nMode) override;
  bool bCelluleAvecCadre() override { return false; }
  bool bEstTexte() override;
  bool bEstNumerique() override;
  bool bEstDateHeure() override;
  uint16_t nGetTypeValeurCellule() override;
  void GetValeurVide(CValeur& valeur) override;
  void EcritDescription(CFluxMemoire& flux) override;
  void LitDescription(CFluxMemoire& flux) override;
  void SetProprieteCellule(int32_t nPropriete, const CValeur& valeur, uint32_t nDrapeaux) override;
  void GetProprieteCelluleTexte(int32_t nPropriete, CValeur& resultat, const wchar_t* pszDefaut) override;
  bool bGetProprieteCellule(int32_t nPropriete, CValeur& resultat) override;
  void AdapteTailleCellule(int32_t nLargeur, int32_t nHauteur) override;
  // The text kind goes to the value child (an edit's or a type-10 control's property 40, a label's or a combo
  // box's own kind); the container is never touched.
  bool bSetGenreTexte(int32_t nGenre) override;
  // The column's event 14, then the container's own (once) and its children's.
  void NotifieCode14() override;

  // The value child: its name, a new name (resolved at once), and the child found for it, null when none.
  const CChaine& sGetNomEnfantValeur() const { return m_sNomEnfantValeur; }
  void SetNomEnfantValeur(const wchar_t* pszNom);
  CChamp* pclGetEnfantValeur() const { return m_pclEnfantValeur; }
  void ResoutEnfantValeur();
  // A child of the container by name: its name index first, then its children in order.
  CChamp* pclChercheEnfant(const wchar_t* pszNom);
  // The member element of one child in one row, with one reference for the caller; null when none.
  CObjet* pclCreeMembre(const wchar_t* pszNom, int64_t nLigne);
  CChamp* pclGetEnfantCourantColonne() const { return m_enfantCourant.Get(); }
  void SetEnfantCourant(CChamp* pclChamp);
  int64_t nGetLigneEnMain() const { return m_nLigneEnMain; }
  CChampTable* pclGetTableProprietaire() const;
  // The column's index in its table, -1 without one.
  int32_t nGetIndice();

  // ---- Rows (table_container_rows.cpp)
  void MetAJourCellule() override;
  void ChargeLigne(int64_t nLigne, const CValeur* pclValeur, const RECT* prc, bool bRedimensionne);
  void AppliqueAttributs(int64_t nLigne, int32_t nFiltre);
  void AppliqueAttribut(int64_t nLigne, int32_t nIndice, int32_t nFiltre);
  void AppliqueValeurAttribut(CChamp* pclChamp, int32_t nPropriete, const CValeur* pclValeur);
  // The indexes of the column's attribute columns, ascending.
  std::vector<int32_t> tabListeAttributs();
  void AjusteConteneur(int64_t nLigne, bool bRedimensionne, const RECT* prc);
  void NotifieLargeur(int32_t nLargeur) override;
  void PlaceCellule(const RECT* prc, const CValeur* pclValeur, HDWP& hLot) override;
  bool bDessineCelluleConteneur(CContexteDessin& contexte, int64_t nLigne, const CValeur* pclValeur, const RECT& rect,
                                CStyleTexte* pclStyle) override;
  // The child under a point of the table's client area, null when none.
  CChamp* pclGetEnfantSousPoint(int32_t x, int32_t y);
  // Only the properties of a row that show or hide its children (22 and 73) given to them, under a redraw lock.
  void ChargeVisibiliteLigne(int64_t nLigne);
  // Presses on the children's windows.
  void TraiteMessageSouris(HWND hFenetre, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& nResultat,
                           bool& bTraite);
  void TraiteClicEnfant(CChamp* pclChamp, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& nResultat,
                        bool& bTraite);
  // A press sent on to a child's window as if it had been pressed there (a combo box's to its edit part).
  void TransmetClicEnfant(CChamp* pclChamp, UINT nMessage, WPARAM wParam, LPARAM lParam);
  // Whether the container takes the focus that a press on one of its children brings from outside it: it is
  // active and its entry check (for a focus given on behalf of its holder) lets it in.
  bool bConteneurActivable();
  bool bActiveEnfantLigne(int64_t nLigne, CChamp* pclChamp);
  bool bPeutChangerPosition(int64_t nAncienneLigne, CChamp* pclAncien, int64_t nNouvelleLigne, CChamp* pclNouveau);
  bool bSaisissable(int32_t nDrapeaux) override;
  void DonneFocusCellule() override;
  CChamp* pclPremierEnfantFocus();
  void ReplaceEnfants();
  // Every chart among the children redraws itself (flag 1: only those on the default background).
  void RafraichitGraphes(uint32_t nDrapeaux);
  // The children's focus, caret, selection and focused text kept around a row lent to them for a while (a row
  // drawn or examined), and given back with the table's current row in hand.
  void SauveEtatFocus(ox::EtatFocusRepetes& etat);
  void RestaureEtatFocus(ox::EtatFocusRepetes& etat);
  // The bound controls leave one row's internal controls (stored into them) for another's (loaded from them).
  void EchangeLigneInterne(CChampTable& table, int64_t nQuittee, int64_t nChargee);
  void AjouteEnfant(CChamp* pclChamp);
  // A mouse message of a child's window: a left press that the table is not already handing to this column's child
  // (or one on a disabled child) goes to the table's cell click handling; the keyboard is left to the child.
  void TraiteMessageEnfant(CChamp* pclChamp, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& nResultat,
                           bool& bTraite);
  // A point of the container's client area into the table's, then into the window that holds the cells.
  void ConvertitPointVersTable(POINT& point);
  // The container painted with the row in hand into the row's cell (context coordinates), and the faded copy of a row
  // that rules display mode shows after the first.
  void PeintConteneurLigne(CContexteDessin& contexte, const RECT& rect);
  void DessineCopieEstompee(CContexteDessin& contexte, const RECT& rect);
  // The container is over a cell (not parked).
  bool bConteneurPlace();
  // The rectangle of a row's cell that the container takes: in a tree column, what the row's tree part leaves.
  RECT rcCelluleContenu(int64_t nLigne);
  // The container was placed over that row for a press outside in-place editing.
  void MarqueLigneClic(int64_t nLigne) { m_nLigneClic = nLigne; }

  // ---- The row host (table_container_host.cpp)
  bool bEstLie(CChamp* pclChamp, int32_t nPropriete) override;
  CColonne* pclGetAttribut(CChamp* pclChamp, int32_t nPropriete, int32_t* pnIndice) override;
  CColonne* pclCreeAttribut(CChamp* pclChamp, int32_t nPropriete, int32_t* pnIndice) override;
  bool bTableLiee() override;
  CConteneurChamps* pclGetConteneurTable() override;
  const wchar_t* pszGetNomHote() override { return pszGetNom(); }
  int64_t nAjouteLigneVide() override;
  bool bEstLigneAjout(int64_t nLigne) override;
  bool bEstEnfantValeur(CChamp* pclChamp, int32_t* pnIndice) override;
  void SetValeurCellule(int32_t nIndice, int64_t nLigne, const CValeur& valeur) override;
  const CValeur* pclGetValeurCellule(int32_t nIndice, int64_t nLigne) override;
  void GetXEnfantLigne(CChamp* pclChamp, int64_t nLigne, CValeur& valeur) override;
  CChampTable* pclGetTable() override { return pclGetTableProprietaire(); }
  CHoteZoneRepetee* pclGetInterfaceHote() override { return this; }
  bool bEstLigneDesignee() override;
  bool bLigneAvecDrapeau80() override;
  bool bEstLigneEnEdition() override;
  void GetCouleurLigne(uint32_t& nCouleur) override;
  void GetCouleurFond(uint32_t& nCouleur) override;
  void GetCouleurDefaut(uint32_t& nCouleur) override;
  void GetDecalage(int32_t& dx, int32_t& dy) override;
  bool bEnEditionTable() override;
  void GetCouleurTexteLigne(uint32_t& nCouleur) override;
  bool bDessineFondEnfant(CContexteDessin& contexte, CChamp* pclChamp) override;
  void EnfantModifie(CChamp* pclChamp) override;
  void EnfantValide(CChamp* pclChamp) override;
  void EnfantValideBis(CChamp* pclChamp) override { EnfantValide(pclChamp); }
  void SuiviSouris(WPARAM a, LPARAM b) override;
  // The table's pointer at (x, y) of its client area: each container column follows it over the children of the row
  // under it; `OublieSourisTable` when the pointer left the table.
  static void SuitSourisTable(CChampTable& table, WPARAM nTouches, int32_t x, int32_t y);
  static void OublieSourisTable(CChampTable& table);
  bool bMenuContextuel(WPARAM a, LPARAM b) override;
  void LieImage(CChamp* pclChamp) override;
  void DonneFocusEnfant(CChamp* pclChamp, bool bSansDefilement) override;
  void Redessine() override;
  void RedessineRectangle(const RECT& rect, bool bEfface) override;
  CChamp* pclGetEnfantCourant() override { return m_enfantCourant.Get(); }
  void RechargeLigneCourante() override;
  bool bChargementEnCours() override { return m_bChargement != 0; }
  bool bControlesInternesGeres() override { return false; }
  int64_t nGetLigneCourante() override;
  void GetRectangleModele(RECT& rect) override;
  bool bEstEnfantDirect(CChamp* pclChamp) override;
  CHoteZoneRepeteeListe* pclGetListe() override { return this; }
  void ListeControles(CListeChainee<CChamp*>& liste) override;
  void AjouteOrigineParent(CChamp* pclChamp, RECT& rect) override;
  // Copies a child's value (or, for a control that keeps a selection, its selection) into the cell of (index, row).
  void StockeValeurEnfant(CChamp* pclChamp, int32_t nIndice, int64_t nLigne);

 private:
  static void LitProprieteConteneur(CColonneConteneur& colonne, Property nPropriete, CValeur& resultat);
  static void EcritProprieteConteneur(CColonneConteneur& colonne, Property nPropriete, CValeur& valeur);
  // The controls of the container, each with one reference for the walk.
  void CopieEnfants(std::vector<ox::Reference<CChamp>>& enfants);
  // Whether a child's value is stored back into the rows.
  bool bStockageVoulu(CChamp* pclChamp);
  // Hears a child's change and exit before its own code runs, to store its value into the current row; one for each
  // child, which the column lets go when it goes.
  class CrochetEnfant : public ox::EventHook {
   public:
    CrochetEnfant(CColonneConteneur& colonne, CChamp& champ) : m_colonne(colonne), m_champ(&champ) {}
    virtual ~CrochetEnfant() = default;
    void AvantEvenement(int32_t nEvenement) override;
    CChamp* pclGetChamp() const { return m_champ.Get(); }

   private:
    CColonneConteneur& m_colonne;
    ox::Reference<CChamp> m_champ;
  };
  void EcouteEnfant(CChamp* pclChamp);
  void OublieEnfants();
  // The colours that a child had when the table first laid out the column, kept for the rows without their own;
  // `pclCouleursPropres` answers null for a control that the column does not keep.
  void GardeCouleursPropres(CChamp* pclChamp);
  const ox::CouleursPropres* pclCouleursPropres(CChamp* pclChamp) const;
  // The first row's tree part (0 outside a tree column).
  int32_t nDecalageContenuArbre();
  // Hands a child the attributes of the cell of (row, column index) in the given mode.
  void AppliqueAttributsCellule(int64_t nLigne, int32_t nIndice, CChamp* pclChamp, int32_t nMode);

  CChaine m_sNomEnfantValeur;
  CChamp* m_pclEnfantValeur = nullptr;  // not counted: a child of the cells' container
  int64_t m_nLigneEnMain = -1;
  uint32_t m_nCouleurLigne = ox::kContainerColumnNoColour;
  int32_t m_bDessin = 0;
  int32_t m_bChargement = 0;
  ox::Reference<CChamp> m_enfantCourant;
  // The row over which the container was placed for a press outside in-place editing, -1 when none.
  int64_t m_nLigneClic = -1;
  // The row whose children the pointer is over, -1 when none.
  int64_t m_nLigneSurvolee = -1;
  std::vector<std::unique_ptr<CrochetEnfant>> m_tabCrochets;
  std::vector<std::pair<ox::Reference<CChamp>, ox::CouleursPropres>> m_tabCouleursPropres;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_CONTAINER_COLUMN_H_
