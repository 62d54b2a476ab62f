// CChampListe: the list box, control type 7, and the base of every list-like control (the trace list, the image
// list view, the list-based control with sub-controls and, through the table, the whole table family).
#ifndef CONTROLS_LIST_LIST_LIST_H_
#define CONTROLS_LIST_LIST_LIST_H_

#include <windows.h>

#include <stdint.h>

#include "bridge/values/value.h"
#include "controls/base/control_type.h"
#include "controls/base/data/bound_row.h"
#include "controls/base/data/browsing_binding.h"
#include "controls/base/windowed_control.h"
#include "core/containers/growable_array.h"
#include "core/containers/linked_list.h"
#include "core/strings/wide_string.h"

class CAttributsLigne;
class CBandeHistoriqueListe;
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
class CTableHachage;
class CTableauValeurs;
class CXError;

namespace ox {
class SourceItemAccessor;

inline constexpr int32_t kListType = ox::nIdType(ox::ControlType::ListBox);
inline constexpr int32_t kListKindText = 746;

// Where the rows of a list live (`CChampListe::m_nModeContenu`).
enum ListContentMode : int32_t {
  kListRowsInMemory = 0,    // rows filled by program code, in `m_tabLignes`
  kListRowsBound = 1,       // rows of the data binding's cache; no memory record
  kListRowsFromSource = 2,  // memory rows that the binding read from the source
  kListRowsOfVariable = 3,  // rows of a program variable
};

// Scroll-bar modes of a list, for each direction.
enum ListScrollBarMode : int32_t { kListBarAlways = 0, kListBarAsNeeded = 1, kListBarNever = 2 };

// The flag bits of a memory row record's flags word (`ox::RowRecord::nDrapeaux`).
inline constexpr uint32_t kRowSelected = 0x1;
inline constexpr uint32_t kRowMarked = 0x20;  // still to be completed on demand
inline constexpr uint32_t kRowSkippedByRange = 0x80;
inline constexpr uint32_t kRowHiddenInGroup = 0x200;
inline constexpr uint32_t kRowGroupHeader = 0x400;
inline constexpr uint32_t kRowGroupState1 = 0x1000;
inline constexpr uint32_t kRowGroupState2 = 0x2000;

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
}  // namespace ox

// What a mask's text converter asks of the list that hosts it: the value kind, the mask texts and settings, the
// converter that the painter keeps, a redraw. The edit's mask builder calls operations 0 to 11 in this order; the
// list box answers them for itself, its drop-down and the table family's lists.
class CHoteConvertisseur {
 public:
  virtual int32_t nGetTypeSaisieHote() = 0;
  virtual bool bTypeSaisieMonetaire() = 0;
  virtual const wchar_t* pszGetMasqueDateHeureHote() = 0;
  virtual bool bEtatHote() = 0;
  virtual void SetMasqueHote(const CValeur& valeur) = 0;
  virtual int32_t nGetGenreHote() = 0;
  virtual int32_t nHote6() = 0;
  virtual void* pclGetConvertisseur() = 0;
  virtual void LacheConvertisseur() = 0;
  virtual void SetConvertisseur(void* pclConvertisseur) = 0;
  virtual void RedessineHote() = 0;
  virtual void AppliqueSaisieMasque() = 0;

 protected:
  CHoteConvertisseur() = default;
  ~CHoteConvertisseur() = default;
};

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
class CChampListe : public CChampWin32 {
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
  void* OXTHISCALL pclCreeInterface() override;
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  CPeintreListe* pclGetPeintre() const;
  CControleurListe* pclGetControleurListe() const;
  const int32_t* pnGetListeIdentifiants1() const override;
  // The kinds of control that the list accepts as its linked ones.
  static const int32_t* pnGetGenresAcceptes();
  OX_PROPERTY_TABLE
  // Clamps to 10..400; the current zoom again changes nothing.
  void SetZoom(int32_t nZoom);
  int32_t nGetZoom() const { return m_nZoom; }
  // A 96-dpi base value at the list's zoom.
  int32_t nAppliqueZoomListe(int32_t nValeur) const;
  void ChangeEchelle(const stEchelle& changement) override;
  int32_t nGetTailleMemoire(uint32_t nDrapeaux) override;
  // The memory a row takes: for the plain list box only, 0 for derived types and rows without record.
  int32_t nEstimeTailleLigne(int64_t nLigne);
  // A combo box's drop-down takes its combo's code page, a pop-up list its edit's, an embedded list its owner's,
  // else the window's when it has one, else the application's.
  uint32_t nGetPageCodeListe();
  CChampListe* pclGetChampListe() override;
  // The checksum text of the saved value (`sGetChecksum`, an override) is the binding's, and comes with it.
  // The name under which the list searches its source: `m_sSourceRecherche`, else `m_sSource`.
  const wchar_t* pszGetSourceRecherche() const;
  const wchar_t* pszGetSourceNom() const;
  // The window update with the window's painting flag raised around it.
  void MetAJourFenetreListe();
  // The common look (`CChamp::CopieApparence`), then another list's list frame, the colours of both row styles,
  // its scroll bars' element and, with options 1, the fonts of the row styles.
  void CopieApparenceListe(CChamp& source, int32_t nOptions);
  bool bEstDeroulanteOuPopup() const { return m_pclComboProprietaire || m_pclSaisieProprietaire; }
  bool bEstEnPopup() const;
  // A value of the text family whose text is empty.
  static bool bEstTexteVide(const CValeur& valeur);
  // Hands the notification's value to the row windows as a boolean.
  void SurNotificationFenetresLignes(const CValeur& valeur);
  int32_t nGetReglageExterne1() const { return m_nReglageExterne1; }
  int32_t nGetReglageExterne2() const { return m_nReglageExterne2; }
  void SetReglageExterne2(int32_t nReglage) { m_nReglageExterne2 = nReglage; }

  // ---- The pan target of the controller's touch and inertia scrolling (`ox::IDefilable`, list_panning.cpp):
  // taken on as a base with the controller, whose scrolling it drives.

  // ---- The mask of the row texts and the host of its converter (`CHoteConvertisseur`, list_mask.cpp): taken on
  // as a base with the painter's converter.
  void SetTypeSaisie(int32_t nGenre);
  void SetMasqueDateHeure(const wchar_t* pszTexte);
  const wchar_t* pszGetMasqueDateHeure() const;
  bool bAMasque() const;
  bool bAppliqueMasque(const CValeur& valeur, CXError* pclErreur);

  // ---- Description record (list_description.cpp)
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  // The list box part alone, after the common part, for the derived controls that append their own.
  void EcritDescription(CFluxMemoire& flux);
  bool bChargeDescription(CFluxMemoire& flux);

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
  ox::RowRecord* pclGetLigne(int64_t nLigne);  // virtual: the image list view
  CAttributsLigne* pclGetAttributsLigne(int64_t nLigne);
  bool bLigneAvecAttributs(int64_t nLigne);
  uint32_t nGetDrapeauxLigne(int64_t nLigne);
  const wchar_t* pszGetTexteLigne(int64_t nLigne);  // virtual: the image list view
  void SetTexteLigne(int64_t nLigne, const wchar_t* pszTexte);
  void CopieLigne(const ox::RowRecord& source, ox::RowRecord& destination);  // virtual: the image list view
  void LibereLigne(ox::RowRecord& ligne, int32_t nMode);                     // virtual: the image list view
  void LibereLigneLiee(ox::RowRecord& ligne, int32_t nMode);
  void LibereLignes(bool bTout, bool bGarde);
  void SupprimeLigne(int64_t nLigne, int32_t nMode);
  void SupprimeTout();
  void ReinitialiseApresVidage();
  void SupprimeSelection(bool bSelectionneSuivante);
  bool bVerifieIndiceLigne(int64_t nLigne, int32_t nMode, CXError* pclErreur);
  void SelectionneLigne(int64_t nLigne);
  void AjouteSelection(int64_t nLigne);
  void DeselectionneLigne(int64_t nLigne);
  void DeselectionneTout();
  void SelectionnePlage(int64_t nDe, int64_t nA, uint32_t nOptions);
  void SelectionneTout(uint32_t nOptions);
  bool bEstLigneSelectionnee(int64_t nLigne);
  bool bEstLigneMarquee(int64_t nLigne);
  void MarqueLigne(int64_t nLigne, bool bMarque);
  // The i-th selected row in the order of choice, and in row order.
  int64_t nGetLigneSelectionnee(int64_t i);
  int64_t nGetNiemeSelectionOrdonnee(int64_t i);
  int64_t nGetLigneEnCours();
  int64_t nGetLigneEnCoursValide();
  int64_t nGetLigneEnPoint(int32_t x, int32_t y);
  void SetLigneEnAttente(int64_t nLigne);
  void SetModeContenu(int32_t nMode);
  int32_t nGetModeContenu() const { return m_nModeContenu; }
  bool bEstSourceVariable();
  bool bParcoursSansFinActif();
  void ChargeLignesJusqua(int64_t nLigne);
  void ChargeLignesVisibles();
  void MetAJourNbLignes(uint32_t nCode, int64_t nNombre, int32_t nRafraichit, int32_t nOptions);
  const wchar_t* pszGetNomVisible();
  void* pclGetEcouteurLignes();
  // Extra-row and group hooks: no in the list box; derived controls answer them.
  bool bLigneSupplementaireAffichee() const { return m_bLigneVide != 0; }

  // ---- Data source: the binding's target, source properties, browse order, source rows (list_source.cpp)
  void AjouteLigneSource(const wchar_t* pszTexte, int64_t nPosition, int64_t nLigne);
  void RemplaceTexteLigne(int64_t nLigne, wchar_t* pszTexte);
  void ChoisitRubriqueAffichee();
  void OuvreSource(CContexteQF* pclContexte, const wchar_t* pszNom, bool bRequete);
  void PlaceSourceSurLigne(int64_t nLigne);
  void RelitSource(bool bNouvelleSource);
  void RemplaceParEnregistrements(CContexteQF* pclContexte, int64_t n, uint32_t nOptions);
  void RemplitDepuisSource(const wchar_t* pszSource, const wchar_t* pszParcours, const wchar_t* pszAffichee,
                           const wchar_t* pszMemorisee);
  void SetParcours(const wchar_t* pszRubrique, bool bCroissant, uint32_t nOptions, CInfoErreur* pclInfo);
  bool bGetValeurMemoriseeLigne(int64_t nLigne, CValeur& resultat);
  bool bValeurEstNumeroLigne();
  int32_t nLitEnregistrements(CContexteQF* pclContexte, int64_t n, bool bDescendant, bool bRequete);
  const wchar_t* pszRelitTexteLigne(int64_t nLigne);

  // ---- Row steps, visibility tests, groups and marks (list_row_steps.cpp)
  void AmeneLigneEnVue(int64_t nLigne, uint32_t nOptions);
  void AnalyseTextesBalises();
  void ApresEchangeLignes(int64_t nLigneA, int64_t nLigneB);
  void ApresMasquageLigne(int64_t nLigne);
  void EchangeLignesMemoire(int64_t nLigneA, int64_t nLigneB);
  void MarqueToutes();
  void MontreLigneCurseur();
  int32_t nPasDefilementAuto(int32_t nSens, bool bCtrl);
  void VerifieCurseur();
  void VideAffichage(bool bPrimaire);
  bool bCacheCouvreAffichage();
  bool bCompleteLignesMarquees(uint32_t nOptions);  // virtual: the image list view fills rows on demand
  bool bCompletePlageMarquee(uint32_t nOptions, int64_t nDe, int64_t nA);
  bool bEstEnBas();
  bool bEstEnHaut();
  bool bEtatsGroupe(int64_t nLigne, int32_t& nEtat1, int32_t& nEtat2);
  bool bGroupeOuvert(int64_t nLigne);
  bool bLigneAffichee(int64_t nLigne, int64_t n);
  bool bLigneDansPlage(int64_t nLigne, int64_t n);
  bool bLigneDeGroupe(int64_t nLigne);
  bool bLigneEnGroupe(int64_t nLigne);
  bool bLigneHorsSource(int64_t nLigne);
  bool bLigneMasquee(int64_t nLigne, const ox::RowRecord* pclLigne);
  bool bLigneSansObjetSource(int64_t nLigne);
  bool bLigneVisibleEntiere(int64_t nLigne, uint32_t nDrapeaux);
  bool bSourceAvecValeur();
  int32_t nCompareLignesMultiCles(int64_t nLigneA, int64_t nLigneB);
  int64_t nCompteLignesEntre(int64_t nLigneA, int64_t nLigneB);
  int64_t nCompteLignesMasquees(int64_t n);
  int64_t nLigneCouranteLiaison();
  int64_t nLigneDecaleeDeColonne(int64_t nLigne);
  int64_t nLigneDepuisIndexVisible(int64_t i);
  int64_t nLignePrecedente(int64_t nLigne, uint32_t nDrapeaux);
  int64_t nLigneSuivante(int64_t nLigne, uint32_t nDrapeaux);
  int64_t nLignesDansHauteur(int64_t nLigne);
  int64_t nNbLignesACharger(int64_t n);

  // ---- Visible rows and row geometry: the layout numbers, row heights and rectangles, columns (list_geometry.cpp)
  // Rows of different heights: the page is found by walking the rows instead of one division.
  bool bHauteursVariables() const { return m_bHauteursVariables != 0; }
  void AfficheLigne(int64_t nLigne);
  void AjusteColonnes(bool bForce);
  void CalculeLignesVisibles(int32_t nHauteur, int64_t nPremiere, int32_t& nAffichees, int32_t& nPage,
                             bool& bPartielle);
  void DefileBas(int32_t nAnimation);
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
  bool bGetTailleIdeale(SIZE& taille, int32_t nLimite);
  bool bLigneVisible(int64_t nLigne);
  bool bMultiColonne();
  bool bRemonteSiEspaceLibre();
  int64_t nCompteLignesEnFin(int64_t n);
  int64_t nDerniereLigneVisibleDepuis(int64_t nPremiere, bool bDispositionStockee);
  int64_t nGetDerniereLigneVisible();
  int32_t nGetLargeurColonne();
  int32_t nGetLignesParColonne();
  int64_t nGetNbLignesDefilement();
  int32_t nHauteurLigne(int64_t nLigne);
  int32_t nHauteurLigneDefaut();
  int64_t nIndexVisibleDeLigne(int64_t nLigne);
  int64_t nNbLignesDansHauteur(int32_t nHauteur, int64_t nPremiere, bool& bPartielle);
  int64_t nPremiereLignePourDerniere(int64_t nLigne, int32_t& nDecalage);
  void InvalideHauteurTotale() { m_bHauteurTotaleValide = 0; }

  // ---- List window, scroll bars and redraw (list_window.cpp)
  // "LISTBOX", or "ComboLBox" for a combo box's drop-down; the styles (`AjusteStyles`) come with their body.
  const wchar_t* pszGetNomClasse() const override;
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  // The base's size hook: the list's reaction to a new size (`OnChangeTaille`).
  void CadreModifie(int32_t dx, int32_t dy) override;
  bool bBesoinBarreVerticale(int32_t nHauteurClient) override { return bAscenseurVerticalNecessaire(nHauteurClient); }
  bool bBesoinBarreHorizontale(int32_t nLargeurClient) override {
    return bAscenseurHorizontalNecessaire(nLargeurClient);
  }
  void CalculeRectsDefilement(int32_t dy, RECT& defile, RECT& coupe, RECT& invalide);
  void DefilePixels(int32_t dy);
  void DemandeMajAscenseurVertical();
  void AppliqueMajAscenseurVertical();
  void EnvoieLargeurColonne();
  void GetBornesDefilement(int64_t& nMax, int32_t& nPage);
  void MetAJourAscenseurHorizontal();
  void MetAJourAscenseurVertical();
  void OnAffiche();
  void OnChangeLargeur(int32_t nAncienneLargeur);
  void OnChangeTaille(int32_t dx, int32_t dy);
  void PlacePositionHorizontale();
  void PlacePositionVerticale();
  void Rafraichit();
  void RedessineDepuisLigne(int64_t nLigne);
  void RedessineLigne(int64_t nLigne, uint32_t nMode);
  void SetAscenseurVisible(bool bVertical, bool bVisible);
  void SetModeAscenseur(int32_t nMode, bool bVertical);
  int32_t nGetModeAscenseur(bool bVertical) const;
  bool bAscenseurHorizontalNecessaire(int32_t nLargeur);
  bool bAscenseurVerticalNecessaire(int32_t nHauteur);
  bool bContenuDepasse(int32_t nLargeur);
  bool bLignesDepassent(int32_t nHauteur);
  int32_t nGetPositionDefilement();

  // ---- Caret row, keyboard navigation and navigation keywords (list_caret.cpp)
  // A user action on the list: a navigation or selection operation given its row argument.
  using ActionListe = void (CChampListe::*)(int64_t);
  // Runs a user action, then raises the selection change (or tells the owner combo or edit that its list moved by
  // keyboard): false when the selection event let the control's window go.
  bool ExecuteAction(ActionListe pfnAction, int64_t nArgument, uint32_t nDrapeauxAction);
  void ChronometreAction(CChronoAction& chrono, uint32_t nDrapeauxAction);
  void ColonneSuivante(bool bVersDroite);
  void PremiereLigne(uint32_t nDrapeaux);
  void DerniereLigne(uint32_t nDrapeaux);
  void LignePrecedente(uint32_t nDrapeaux);
  void LigneSuivante(uint32_t nDrapeaux);
  void PagePrecedente(uint32_t nDrapeaux);
  void PageSuivante(uint32_t nDrapeaux);
  void PrepareSuppressionLigne(int64_t nLigne, ox::RowDeletionState& etat);
  void TermineSuppressionLigne(ox::RowDeletionState& etat);
  void SetLigneCurseur(int64_t nLigne, uint32_t nDrapeaux);
  bool bEstActionNavigation(ActionListe pfnAction);
  bool bNotifieSelection();
  // The row that a navigation keyword ("tdSuivant"...) names from a row, without moving anything.
  int64_t nLigneDeplacement(int64_t nLigne, const wchar_t* pszMotCle);
  // The entries of the recent-selection band, and the one that holds the caret instead of a row (-1: none).
  int32_t nNbEntreesHistorique();
  int32_t m_nEntreeHistoriqueCourante = -1;

  // ---- Adding, inserting, moving and comparing rows (list_adding.cpp)
  int64_t AjouteLigne(const wchar_t* pszTexte);
  int64_t AjouteLigneVide(int64_t& nLigne);
  void AppliqueNbLignes(uint32_t nDrapeaux, int64_t nAncienNombre, int64_t nNouveauNombre);
  void CalculeTabulations();
  void DecaleSelection(int64_t n);
  void DecaleSelectionApresInsertion(int64_t nLigne);
  void DecaleSelectionApresSuppression(int64_t nLigne);
  void DeplaceLigne(int64_t nDe, int64_t nA, bool bMontre);
  void EchangeLignes(int64_t nLigneA, int64_t nLigneB, bool bMontre);
  void TrieLignes(bool bCroissant);
  bool bPrependLignesLiees(int64_t n);
  int64_t nAjoute(const wchar_t* pszTexte, uint32_t nOptions);
  int64_t nAjouteTexte(const wchar_t* pszTexte, uint32_t nOptions);  // virtual: the image list view
  int64_t nInsere(const wchar_t* pszTexte, int64_t nPosition, uint32_t nOptions);
  int64_t nInsereTexte(const wchar_t* pszTexte, int64_t nPosition);  // virtual: the image list view
  void ModifieTexteLigne(int64_t nLigne, const wchar_t* pszTexte);   // virtual: the image list view
  int32_t nCompareLignes(int64_t nLigneA, int64_t nLigneB);
  int32_t nGetOptionsTri() const;
  int32_t nGetTabulation(int32_t i) const;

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

  // ---- Smaller overrides and services: frame, fonts, colours, help, members of bound objects (list_services.cpp).
  // Its overrides of the control's operations (`SetFenetreMere`, `nGetValeurStyle`, `pclGetElementIndice`,
  // `SetPolice`, `GetPolice`, `bOnFocus`) come with their bodies.
  void AfficheAide();
  void AppelLiaison(intptr_t a, intptr_t b);
  void AttacheStyleAscenseur();
  void DessineCadre(HDC hdc);
  void GetLigneVide(CValeur& resultat);
  void GetRectInterieur(RECT& rect);
  void NotifieLigne(int64_t nLigne);
  void ReconstruitCadre();
  void RedessineAscenseur();
  void RedessineCurseur();
  void SetDPIPolices(int32_t nDpi);
  void SetLigneVide(bool bAffichee, const wchar_t* pszTexte, const wchar_t* pszValeur);
  bool bCadreOpaque();
  bool bDerniereLigneEntiereCourante();
  bool bDessinComplet(CContexteDessin& contexte);
  bool bDoitPlacerCurseur(int32_t nRaison);
  bool bEcritMembre(const CValeur& valeur, IUnknown* pclObjet, const wchar_t* pszNom, uint32_t nDrapeaux);
  bool bEcritMembreDescription(IUnknown* pclObjet, const CValeur& valeur, int32_t nDrapeau);  // virtual: image view
  bool bEstListeSimple();
  bool bMembreAccepte(IUnknown* pclObjet, const CValeur& valeur);
  bool bMultiSelectionPossible();
  bool bRemplitSiVide();
  bool bSelectionParSuivi();
  bool bVerifieLiaison(CInfoErreur& info);
  int32_t nChargeImageLigne(int64_t nLigne, const wchar_t* pszTexte);
  int32_t nChargeImagesLignes(const wchar_t* pszTexte);
  int32_t nCompareLignesIndirect(int64_t nLigneA, int64_t nLigneB);
  int32_t nLargeurDecoration();
  int32_t nTailleImagesLignes();
  ox::RowRecord* pclGetEnregistrementLigne(int64_t nLigne);
  // The text of a row made from a value (the image list view makes its record instead).
  wchar_t* pszTexteValeur(const CValeur& valeur);  // virtual: the image list view

  // ---- Scrolling: rows, pixels, the native list mirror (list_scrolling.cpp)
  bool bDefilementPixelForce() const { return m_bDefilementPixelForce != 0; }
  bool bAHistoriqueSelection();
  bool bHistoriqueSelectionAffichee();
  void MontreDerniereLignePartielle(int64_t nLigne);
  int64_t nBorneLigne(int64_t nLigne);
  int64_t nHauteurAvant(int64_t nLigne);
  int64_t nHauteurLignes(int64_t nDe, int64_t nA, int32_t nMode);
  int64_t nLignesCalculExact();
  void DefileDe(int64_t nLignes);
  void SetPremiereLigneVisible(int64_t nLigne, uint32_t nDrapeaux);
  bool bDefilePageHaut(int32_t nAnimation);
  bool bDefilePageBas(int32_t nAnimation);
  void DefileFin(bool bSynchroLiaison, bool bSiPasEnFin);
  bool bLignesHautes();
  void DefileLigne(bool bHaut);
  void SetPositionHorizontale(int32_t x);
  int32_t nGetPageHorizontale();
  // The after-scroll hook: nothing in the list box.
  void ApresDefilement();
  void SynchroniseListeNative();

  // ---- Mouse selection (list_mouse.cpp)
  bool bEstActif();
  // Whether a greyed table, looper or hierarchical table takes clicks (their own option; never the list box).
  bool bGriseCliquable();
  // The press of the left button on the list: false when the caller must stop (refused, dragged, or the control
  // let go meanwhile). With bSansMulti the press selects its row alone whatever the multiple selection.
  bool bClicLigne(const ox::MouseEvent& evenement, bool bSansMulti);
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
  // The question of the runtime's message 4319 before a large selection of a bound list: true for Yes.
  bool bQuestionGrandeSelection(int64_t nLignes);
  // Marks the list as changed and sends its change notification.
  void NotifieModification();
  int64_t m_nLigneClic = -1;            // the row hit by the last press
  int32_t m_bModificationNotifiee = 0;  // the change notification went out since the last refresh of a bound list
  int32_t m_bEnNotification = 0;        // the list is sending its change notification

  // ---- Data-bound refresh (list_bound_refresh.cpp)
  void RafraichitDepuisSource(uint32_t nDrapeaux);
  void RafraichitAvecSource(const wchar_t* pszSource);
  void MetAJourLibelleCompte(bool bAvecCompte, bool bPeintMaintenant);
  void ReporteSelectionDansCombo();
  void SelectionneEtMontre(int64_t nLigne);
  void LibereHistoriqueSelection();

  // ---- Row search, row texts and row values (list_search.cpp)
  int64_t nChercheLigne(const CValeur& valeur, uint32_t nOptions, int64_t nDepuis);
  int64_t nChercheLigneMemoireParValeur(const CValeur& valeur, uint32_t nOptions);
  void GetTexteAfficheLigne(int64_t nLigne, CChaine& sTexte);
  void GetValeurDeLigne(int64_t nLigne, CValeur& resultat, uint32_t nOptions);
  void Trie(bool bCroissant, int32_t nOptions);

  // ---- Remembered value and displayed text of a value (list_persistence.cpp)
  // The overrides of the control's remembered value (`SauveValeur`, `bRestaureValeur`, `bIdentificationValide`)
  // come with their bodies.
  void AffecteValeurRestauree(const CValeur& valeur);
  void ChangeSource(const wchar_t* pszSource);
  void GetTexteValeurSauvee(CChaine& sTexte);
  void SauveValeurMemorisee();
  bool bAjouteLigneDepuisSource(intptr_t nElement, int32_t nDrapeau);
  bool bGetTexteAfficheValeur(const CValeur& valeur, CChaine& sTexte);
  int64_t nChercheLigneMemoireParTexte(const wchar_t* pszTexte);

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
  // Whether a derived list lays its rows out across, Left and Right then moving as Up and Down: never here.
  bool bDispositionHorizontale();
  int32_t nLargeurClient();
  void SetDecalagePixel(int32_t nDecalage, bool bRedessine);
  void TransmetDefilementHorizontal(WPARAM wParam, LPARAM lParam);
  bool bDefilementPixelActif();
  bool bGereTouchePressePapier(UINT nTouche);
  int64_t nChercheDebutTexte(const wchar_t* pszTexte, int64_t nDepuis, uint32_t nOptions);
  int64_t nRechercheFrappe(wchar_t c);

  // ---- Scroll-bar commands and horizontal scrolling (list_scroll_bars.cpp)
  void AffichePremiereLigne(int64_t nLigne);
  void CalculeLargeurMax();
  void DefileDebut();
  void DefileFenetreHorizontal(int32_t dx, int32_t dy, int32_t nHaut, int32_t nHauteurClient);
  void DefileParPas(int32_t nPas);
  void DefilePixelsHorizontal(int32_t dx, int32_t nHaut);
  void DemandeDefilement(int64_t nLigne, int32_t nMode);
  void DeplaceFenetre();
  void ElargitPourLigne(int64_t nLigne, uint32_t nDrapeaux);
  void GereAscenseurColonnes(int32_t nCode, int32_t nPosition);
  void GereAscenseurSansFin(int32_t nCode, int32_t nPosition);
  void GereAscenseurVertical(int32_t nCode, int32_t nPosition);
  void GetRectClient(RECT& rect);
  void MetAJourAscenseurs();
  // Told that a row changed: its text width and its redraw (the image list view reloads its image).
  void NotifieLigneModifiee(int64_t nLigne, uint32_t nDrapeaux);  // virtual: the image list view
  void RafraichitAscenseurs();
  void SetPositionDefilement(int32_t nPosition);
  bool bDefileLigneSuivante(int32_t nMode);
  int64_t nGetLigneAPosition(int32_t nPosition);
  int64_t nHauteurContenuBornee(int64_t nLimite);
  int32_t nLargeurTexteLigne(const wchar_t* pszTexte);
  int64_t nLigneDepuisPouce(int32_t nPosition);
  int32_t nPositionDepuisPouceHorizontal(int32_t nPosition);

  // ---- Scroll range tip, row tips and row-count caption (list_tips.cpp)
  void AfficheBulleDefilement(int64_t nLigne, bool bAffiche);
  void AfficheBullePlage(int64_t nLigne);
  void AfficheBullePlageLignes(int64_t nLigne, int32_t nAffichees);
  void BulleLigneTronquee(int64_t nLigne);
  void FormateNombreBulle(int64_t n, CChaine& sTexte);
  void GetRectBulle(RECT& rect);
  void GetTexteRubriqueLigne(int64_t nPremiere, CChaine& sTexte);
  bool bEvenementBulle(int64_t nPremiere, int32_t nAffichees, int64_t nTotal, CChaine& sTexte, bool& bChange);
  int32_t nLargeurTexte(const wchar_t* pszTexte);

  // ---- Scroll animations (list_animations.cpp)
  void AnimeDecalageHorizontal(int32_t dx);
  void JoueAnimationButee(bool bEnHaut);
  void JoueAnimationDeplacement(int32_t nDistance);
  void JoueAnimationHorizontale(int32_t nGenre, int32_t nDistance);
  void PrepareAnimationLigne(int64_t nLigne);
  bool bPrepareAnimation(int32_t nCode);

  // ---- Copy, context-menu options and exported-file opening (list_copy.cpp)
  void AfficheInformation(const wchar_t* pszTexte);
  void AjouteOptionsMenuAuto(CMenu* pclMenu);  // virtual: the image list view
  void CopieSelection();
  void CopieTout();
  uint32_t GetOptionsMenuAuto();
  void GetTexteLignePourCopie(int64_t nLigne, CChaine& sTexte, uint32_t nDrapeaux);
  void GetTexteSelection(CChaine& sTexte, uint32_t nDrapeaux);
  void GetTexteToutesLignes(CChaine& sTexte, uint32_t nDrapeaux);
  void OuvreFichierExporte(const wchar_t* pszChemin, bool bRuntime, const wchar_t* pszCommande);
  bool bAOptionsMenuAuto();  // virtual: the image list view
  bool bDemandeOuvrirFichier(bool bRuntime, const wchar_t* pszTexte);
  bool bExecuteCommandeMenuAuto(uint16_t nCommande);
  bool bLignesTriees();
  bool bSelectionneAvantMenu(const ox::MouseEvent& evenement);
  bool bTriPossible();

  // ---- Recent-selection band (list_recent_band.cpp)
  void AjouteHistoriqueSelection(int64_t nLigne, int32_t nPosition);
  void SelectionneDepuisHistorique(int64_t nLigne, int32_t nIndex);
  void SupprimeHistoriqueSelection(int32_t nIndex);
  bool bEstDansHistoriqueSelection(int64_t nLigne);
  bool bHistoriqueSelectionPossible();

  // ---- Row iterator, filling progress and release (list_iteration.cpp); the release of the rows' objects
  // (`LibereObjets`, an override) comes with its body.
  void ChargeDepuisSource(const wchar_t* pszNom, int64_t n, uint32_t nOptions, CContexteQF* pclContexte);
  void EmpileParcours();
  void FinParcours();
  void RemplitJusquaHauteur(int32_t nHauteur);
  void SetLigneParcours(int64_t nLigne);
  bool bLignePrecedenteParcours();
  bool bLigneSuivanteParcours();
  bool bPremiereLigneParcours();
  int32_t nLitBlocSuivant();
  // One step of the row iterator by code: 0 first, 1 next, 2 previous, 3 end (answers 1), 4 a derived step.
  int32_t nPasIteration(int32_t nCode);

  // ---- Value and deferred reading (list_value.cpp)
  void GetValeur(CValeur& resultat);
  void SetValeur(const CValeur& valeur);
  void SelectionneValeurCombo(const CValeur& valeur);
  bool bLectureDiffereeEnAttente();
  int64_t nGetLigneDeValeur(const CValeur& valeur, bool& bAuDela);
  int64_t nGetLigneValeurLiee(const CValeur& valeur, uint32_t nOptions);

  // ---- Properties of colours, columns and contents (list_properties.cpp)
  void ChangeNbColonnes(int32_t nNombre);
  void CopieValeurDescription(const CValeur& source, CValeur& destination);
  void GetCouleurFond(uint32_t& nCouleur);
  void GetCouleurTexte(uint32_t& nCouleur);
  void SetCouleurTexte(uint32_t nCouleur);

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
  int64_t m_nLigneEnAttente = -1;                   // pending current row
  int32_t m_nLargeurContenu = 0;                    // widest row
  int32_t m_nLargeurColonne = 0;
  int32_t m_bLargeurColonneImposee = 0;
  int32_t m_bColonnesSelonLargeur = 0;
  int32_t m_bAscenseurProportionnel = 0;
  CChaine m_sLibelleBase;       // the caption without the row count
  int32_t m_bValeurCachee = 1;  // a row's value is the hidden part of its text
  int32_t m_nNbLignesListeNative = 0;
  int32_t m_nPremiereLigneListeNative = 0;
  int32_t m_bAjusteLignesLiees = 0;
  int64_t m_nLigneMarqueDepot = -1;  // drop insertion mark
  CChaine m_sRechercheFrappe;
  uint32_t m_nTopDerniereFrappe = 0;
  CChaine m_sFrappes;
  int32_t m_bGroupes = 0;
  int32_t m_bColonnesTabulation = 1;  // row texts split into columns at tab characters
  int32_t m_tabLargeursTabulation[ox::kListTabColumns] = {};
  int64_t m_nLigneForcee = -1;                   // row of the row iterator
  CTableHachage* m_pclCacheAffichage = nullptr;  // owned: value-to-text cache of bound lists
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
  int32_t m_nHauteurTotale = 0;
  int32_t m_bHauteurTotaleValide = 0;
  int32_t m_bMajAscenseurPostee = 0;
  int32_t m_bHauteursVariables = 0;  // some row has its own height
  int32_t m_bGlissementCurseur = 0;  // the vertical thumb is being dragged
  int32_t m_bDefilementPixelsEnCours = 0;
  // TODO(containers): the manager of the internal windows shown in rows (`m_clFenetresLignes`), told the row-swipe
  // notification's value.
  int32_t m_nZoom = ox::kListZoomDefault;
  int32_t m_bPropriete304 = 1;
  int32_t m_bLignesMarquees = 0;      // some row carries the mark bit
  int32_t m_bSansContenuInitial = 0;  // derived controls load no initial content at window creation
  int32_t m_nModePanoramique = 0;     // 1 or 2: no touch panning (set by derived controls)
  int32_t m_bTextesUtf8 = 0;          // the description's UTF-8 text flag, kept for the combo box that copies it
};

#endif  // CONTROLS_LIST_LIST_LIST_H_
