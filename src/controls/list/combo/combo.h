// CChampCombo: the combo box, control type 14, in its three kinds (drop-down list, editable, simple).
#ifndef CONTROLS_LIST_COMBO_COMBO_H_
#define CONTROLS_LIST_COMBO_COMBO_H_

#include <windows.h>

#include <stdint.h>

#include <memory>

#include "bridge/values/value.h"
#include "controls/base/control_search.h"
#include "controls/base/control_type.h"
#include "controls/base/data/bound_row.h"
#include "controls/base/key_routing.h"
#include "controls/base/windowed_control.h"
#include "controls/list/combo/combo_completion.h"
#include "controls/list/combo/combo_drop_down.h"
#include "controls/list/combo/combo_histories.h"
#include "controls/list/combo/combo_remembered_size.h"
#include "controls/list/combo/combo_rows.h"
#include "core/strings/wide_string.h"

class CChampCombo;
class CChampListe;
class CChampSaisie;
class CChampTable;
class CElementStyleCombo;
class CFluxMemoire;
class CMenu;
class CPolice;
class CSurlignageRecherche;
class CObjet;
class CXError;
struct stEchelle;

namespace ox {
struct EditStateRecord;
struct InputEvent;
struct OptionMenuAuto;

inline constexpr int32_t kComboType = ox::nIdType(ox::ControlType::ComboBox);
inline constexpr int32_t kComboVariantType = ox::nIdType(ox::ControlType::ComboBoxVariant);
inline constexpr int32_t kComboKindText = 749;
// The control type of the image list view that a combo whose drop-down kind is not 0 holds.
inline constexpr int32_t kComboImageDropDownType = ox::nIdType(ox::ControlType::ImageListView);

// The combo's description block (after the common part and its style element): written as 12, read from 2 to 103
// (13 to 103 are read as 12, the rest of their block skipped). Each version from 3 adds fields.
inline constexpr int32_t kComboVersion = 12;
inline constexpr int32_t kComboVersionLowest = 2;
inline constexpr int32_t kComboVersionHighest = 103;
inline constexpr int32_t kComboVersionOwnWidth = 3;    // own drop-down width, null when empty, kind of drop-down
inline constexpr int32_t kComboVersionBlock = 4;       // block size word, pop-up window name
inline constexpr int32_t kComboVersionSizeMemory = 5;  // the two drop-down size switches
inline constexpr int32_t kComboVersionInputHistory = 6;
inline constexpr int32_t kComboVersionValueOfRow = 7;
inline constexpr int32_t kComboVersionSelectionHistory = 8;
inline constexpr int32_t kComboVersionNoLegacyHeight = 9;  // a reserved word; the legacy height no longer applies
inline constexpr int32_t kComboVersionInputSettings = 10;  // the typed value and mask handed to the parts
inline constexpr int32_t kComboVersionSetting = 11;
// The height that the description always writes, read only from records older than version 9.
inline constexpr int32_t kComboLegacyHeight = 100;

// The drop-down button's width at 96 dpi, drawn with themes or without.
inline constexpr int32_t kComboButtonWidth96 = 15;
inline constexpr int32_t kComboThemedButtonWidth96 = 17;

// Native styles of the combo's window.
inline constexpr DWORD kComboStylesAlways = WS_CLIPCHILDREN | CBS_AUTOHSCROLL | CBS_OWNERDRAWVARIABLE;
inline constexpr DWORD kComboRightToLeftExStyles = WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT;

// The drop-down notification codes that the combo's pop-up mode sends as the private reflected command, in both
// halves of wParam.
inline constexpr WPARAM kComboPopupShown = 0x70007;
inline constexpr WPARAM kComboPopupHidden = 0x80008;

// The commands of the combo's automatic menu.
inline constexpr UINT kComboCommandRememberValue = 0x7CC2;
inline constexpr UINT kComboCommandInputHistory = 0x7CC3;
inline constexpr UINT kComboCommandBase1 = 0x7CCB;
inline constexpr UINT kComboCommandClearInputHistory = 0x7CB7;
inline constexpr UINT kComboCommandClearSelectionHistory = 0x7CB8;
inline constexpr UINT kComboCommandSort = 0x7D14;
inline constexpr UINT kComboCommandBase2 = 0x7D85;
inline constexpr UINT kComboCommandSubmenu = 0x7CCA;
}  // namespace ox

// The combo box: a native "ComboBox" window whose drop-down part is the window ("ComboLBox") of a list that the
// combo owns (`m_pclListe`: a list box, or an image list view when `m_nTypeListe` is not 0) and, when it accepts
// typing, whose "EDIT" child is its edit part (`m_pclSaisie`). The combo is no list: it keeps its rows, their
// selection and their drawing in the drop-down, and adds around it the edit part, its own current row (a copy of
// the row chosen in the list), the opening and closing of the drop-down, the histories, the remembered value and
// size, and its interface object. The drop-down and the edit part point back to the combo and take their style
// from the combo's `CElementStyleCombo`, so that the three draw alike. The combo with a table as its drop-down
// (type 70) replaces `CreeListe` and the drop-down's description, and reuses the rest.
//
// The operations are plain members until a derived combo replaces them.
//
// The combo's displayed value among the occurrences of a window's search: the occurrence marked is handed to the
// combo (`CChampCombo::NotifieImage`, kind 46).
class CRechercheValeurCombo : public CRechercheChamp {
 public:
  explicit CRechercheValeurCombo(CChampCombo& combo);
  void MontreOccurrence(int32_t nCle, int32_t nDebut, int32_t nLongueur, uint32_t nCouleur) override;

 private:
  CChampCombo& m_combo;
};

// The state is grouped by concern: `m_deroulement` (the drop-down), `m_ligne` (the current row), `m_historiques`,
// `m_completion` and `m_tailleListe` (the remembered drop-down size), each in its own header.
class CChampCombo : public CChampWin32, public ox::KeyRouting {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampCombo();
  ~CChampCombo() override;

  // ---- The object: identity, style, companions, drop-down and edit part (combo.cpp)
  int32_t nGetType() const override { return ox::kComboType; }
  int32_t nGetIdTexteType() const override { return ox::kComboKindText; }
  HRESULT hrInitialise();
  HRESULT hrCreeStyle() override;
  CElementStyleCombo* pclGetStyleCombo() const;
  void* OXTHISCALL pclCreeInterface() override;
  // A `CVueChampCombo_Win32` for view requests 1, 3 and 5.
  CVueChamp* pclCreeVue() override;
  // A `CControleurCombo` for controller request 1.
  CControleur* pclCreeControleur(int32_t nGenre) override;
  const int32_t* pnGetListeNumeros1() const override;
  const int32_t* pnGetListeNumeros2() const override;
  // Makes the drop-down (a list box, or an image list view when `m_nTypeListe` is not 0) at the combo's width and
  // a computed height; a failed allocation leaves `m_pclListe` null.
  virtual void CreeListe();
  // A new drop-down of the combo's kind, or null when it cannot be made; and the one the combo takes.
  CChampListe* pclNouvelleListe();
  void AdopteListe(CChampListe* pclListe);
  // Gives the drop-down the combo style's list part and initialises it; its horizontal bar is never shown.
  virtual void InitialiseListe();
  // Rebuilds the drop-down for another kind, with its description and without its rows (not for type 70).
  void SetTypeListe(int32_t nType);
  // Makes the edit part once, with the combo style's edit part and the combo's name.
  void CreeChampSaisie();
  CChampListe* pclGetListe() const { return m_pclListe; }
  // Whether the combo's list holds its rows in memory (not bound to a data source).
  bool bListeMemoire() const;
  // The VM type of the combo's values: the edit part's when it accepts typing, else its list's (an integer, the row
  // number, for a memory list or a list without a stored item).
  int32_t nGetTypeValeur();
  CChampSaisie* pclGetSaisie() const { return m_pclSaisie; }
  CChampSaisie* pclGetPartieSaisie() override { return m_pclSaisie; }
  // The combo becomes the parent control of its drop-down or edit part, which takes the combo's window too.
  void DevientParentDe(CChamp& enfant);
  // The edit part when the combo accepts typing (made first when missing), else null.
  CChampSaisie* pclSaisieActive();
  bool bEstSaisissable() const { return m_bSaisissable != 0; }
  // Whether the pop-up window mode is on: a window of the application serves as the drop-down.
  bool bAPopup() const { return !m_deroulement.sFenetrePopup.bVide(); }
  // Whether a focus reason is one that lets the user type: 1, 2, 3 and 10.
  static bool bEstModeSaisissable(int32_t nRaison);
  // A combo-specific test: 1 for a combo without typing.
  bool bSansSaisie() const { return m_bSaisissable == 0; }
  // Only a combo that takes typing passes the focus messages on to its default procedure and carries its value in
  // a copy of its window's form.
  bool bFiltreFocus(UINT) override { return bEstSaisissable(); }
  bool bValeurCopiable() override { return bEstSaisissable(); }

  // ---- Drop-down: opening, closing and placement (combo_drop_down.cpp)
  void OuvreListeDeroulante(int32_t nRaison);
  void FermeListeDeroulante(int32_t nRaison);
  bool bFermeListeOuverte(int32_t nRaison);
  // Whether the combo is the control of a column of the table, tree table or tree view that owns it.
  bool bEstControleDeColonne();
  // The window closes the pop-ups of its controls (a press on it, its move, Escape): the open drop-down closes.
  bool bFermePopup(int32_t nRaison) override;
  bool bListeOuverte();
  bool bListeDeroulee() override { return bListeOuverte(); }
  // Shows or hides the drop-down: the native one, or the pop-up window; the native answer, or 0.
  LRESULT AfficheListe(bool bAffiche);
  bool bBoutonEnfonceAffiche();
  bool bListeOuverteAffichee();
  void SetBoutonEnfonce(bool bEnfonce);
  // A closed drop-down ends the control that the combo's container stands for: that control's window closes.
  void FermeFenetreProprietaire();
  int32_t nHauteurEcran();
  void GetRectChampEcran(RECT& rect);
  // A popup anchored to the combo glues to its field, where the drop-down would open.
  CChamp* pclGetChampSaisieAncre() override { return this; }
  void GetRectZoneSaisieEcran(RECT& rect) override { GetRectChampEcran(rect); }
  virtual bool bLargeurListePropre();
  int32_t nLargeurListe();
  int32_t nHauteurListe();
  void CalculePositionListe(int32_t nLargeur, int32_t& nHauteur, int32_t& x, int32_t& y, bool& bAuDessus);
  void PlaceListe();
  void PlaceChampSaisie();
  void MemoriseTexteAvantOuverture();
  void RestaureTexteAvantOuverture();
  // The closed notification and event; false when the combo lost its window meanwhile.
  bool NotifieFermeture(int32_t nRaison);
  bool bAppliqueValeurPopup(const CValeur& valeur);

  // ---- Rows, current row and change events (combo_rows.cpp)
  virtual void ModifieLigne(int32_t nLigne, const wchar_t* pszTexte);
  virtual int64_t nAjouteLigne(const wchar_t* pszTexte, uint32_t nOption);
  virtual void InsereLigne(const wchar_t* pszTexte, int32_t nLigne);
  virtual void DeplaceLigne(int64_t nDe, int64_t nVers, int32_t nMode);
  virtual void EchangeLignes(int64_t nLigne1, int64_t nLigne2, int32_t nMode);
  // The first row from `nDebut` whose text matches the value's text with the list's search options.
  virtual int64_t nChercheValeur(const CValeur& valeur, uint32_t nMode, int64_t nDebut);
  // The row that holds a value (the row's value, or its text), -1 for none.
  virtual int64_t nChercheLigneValeur(const CValeur& valeur);
  // The row whose text begins with a typed text, which becomes the drop-down's current row; -1 for none.
  virtual int64_t nChercheDebut(const wchar_t* pszTexte);
  // The completion's search: the first row whose text begins with the typed text (case ignored or not), which
  // becomes the drop-down's current row; -1 for none.
  virtual int64_t nChercheDebutCompletion(const wchar_t* pszTexte, bool bSansCasse);
  void GetSelectionSaisie(int32_t& nDebut, int32_t& nFin);
  void SetSelectionSaisie(WPARAM wParam, LPARAM lParam);
  void GetTexteAffichePour(const wchar_t* pszTexte, CChaine& sResultat);
  virtual void GetTexteAfficheLigne(int64_t nLigne, CChaine& sTexte);
  // The text that the field shows for a row record of the drop-down: its text, for a list box.
  virtual void GetTexteEnregistrement(const ox::RowRecord& enregistrement, CChaine& sTexte);
  int64_t nChercheTexte(const wchar_t* pszTexte);
  // The current row's value as the edit part shows it.
  virtual void GetTexteLigneCourante(CValeur& valeur);
  void SelectionneValeur(const CValeur& valeur);
  void SupprimeLigne(int32_t nLigne);
  void SupprimeTout();
  int64_t nGetNbLignes();
  int64_t AjouteLigneTexte(const wchar_t* pszTexte);
  void SelectionneLigne(int32_t nLigne);
  int32_t nGetLigneCourante();
  void MajLigneCourante();
  void ViderLigneCourante();
  void AfficheLigneCouranteDansSaisie();
  void GetValeurVide(CValeur& valeur);
  void VideSelection();
  void GetTexteAfficheValeur(const CValeur& valeur, CChaine& sTexte);
  int64_t nChercheTexteSaisie();
  // Whether the value is the edit part's text: an editable combo whose list is filled by program or has no stored
  // item.
  bool bValeurSaisie();
  // Copies a row's record into `m_ligne.stLigneCourante` (the text duplicated), and frees it, through the list.
  void CopieEnregistrementCourant(const ox::RowRecord& enregistrement);
  void LibereEnregistrementCourant();
  void LibereEnregistrementCourantDe(CChampListe& liste);
  // Handlers that the native window's notifications reach through the view.
  void SurModificationSaisie(CChamp* pclEnfant);
  void SurChangementSelection(CChamp* pclEnfant, int32_t nRaison);
  void NotifieChangementSelection(CChamp* pclEnfant, int32_t nRaison);
  bool bPeutEntrer(int32_t nRaison);
  // The base's entry check is the combo's.
  bool bPeutRecevoirFocus(int32_t nRaison) override;
  bool bPeutEntrerSaisie(int32_t nRaison);
  bool bValideSortie(bool bDepuisSaisie);
  bool bEvenementSortie() override;
  // Whether leaving raises the value-not-in-the-list event: an edit part whose value must be a row, and a typed
  // text that no row holds.
  bool bValeurHorsListeAVerifier();
  // After the user's change and its event: the control that holds the combo, or else its window, hears of it.
  void SignaleModificationAuxProprietaires(int32_t nEvenement);
  // What leaving the combo adds to its histories: the typed text, the current row.
  void MemoriseHistoriquesEnSortie();
  // The edit part's entry and leave go through the combo's checks.
  bool bAccepteSortieEnfant(CChamp& enfant) override;
  bool bAccepteEntreeEnfant(CChamp& enfant) override;

  // ---- Remembered value, histories and automatic menu (combo_histories.cpp)
  void SauveValeursMemorisees();
  void RestaureValeursMemorisees();
  // The window's save at closing and its first layout: the histories and the drop-down size.
  void SauveDisposition(int32_t nExclusions) override;
  void RestaureEtatMemorise() override;
  // The base's "MemoriserValeur", then "MemoriserHistoriqueSaisie".
  void LitMemoriserValeur() override;
  // "Val" and the text that the value showed ("ValAff"); a remembered value that now shows another text is not
  // applied. Once applied, the combo raises its modification or row-selected event.
  void SauveValeur() override;
  bool bRestaureValeur() override;
  bool bRestaureValeurAffichee();
  // The base's conditions of a remembered value: the switch on, a parent window, a settings context.
  bool bPeutMemoriserValeur();
  // Sorting applies: a plain list box drop-down, not the pop-up mode, and the list offers it.
  bool bTriComboPossible();
  void SauveMemoriserHistoriqueSaisie();
  void LitHistoriqueSaisie(CChaine& sTexte, int32_t& bModifie);
  void SauveHistoriqueSaisie();
  bool bAjouteHistoriqueSaisie(CChaine& sHistorique);
  void VideHistoriqueSaisie();
  void LitHistoriqueSelection();
  void SauveHistoriqueSelection();
  void AjouteHistoriqueSelection();
  bool bHistoriqueSaisieActive();
  bool bHistoriqueSelectionActive();
  static int32_t nIndiceDansListe(const CChaine& sListe, const wchar_t* pszTexte);
  static void SupprimeDeListe(CChaine& sListe, int32_t nIndice);
  static void AjouteEnTeteDeListe(CChaine& sListe, const wchar_t* pszTexte);
  const ox::OptionMenuAuto* GetOptionsMenuAuto();
  bool bAOptionsMenuAuto();
  void AjouteOptionsMenuAuto(CMenu* pclMenu);
  bool bExecuteCommandeMenuAuto(UINT nCommande);
  // The automatic menu of the base: the combo's options, and an editable combo's edit part's first.
  bool bAMenuAutomatique() override;
  void AjouteOptionsAutomatiques(CMenu* pclMenu) override { AjouteOptionsMenuAuto(pclMenu); }
  bool bTraiteCommandeMenu(UINT nCommande) override;
  // The menu the base builds, with an editable combo's edit part's own menu merged into it.
  CMenu* pclGetMenuContextuel(uint32_t nDrapeaux) override;
  void FusionneMenuSaisie(CMenu& menu);
  // The combo's sort of its rows (the menu's, or with the list's sort flags and option), keeping its value.
  void TrieLignes();
  void TrieLignes(uint32_t nTri, int32_t nOption);

  // ---- Windowed-control overrides (combo_window.cpp)
  const wchar_t* pszGetNomClasse() const override;
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  const Carte& CarteMessages() const override;
  // The edit part when the combo accepts typing, the combo standing for it; none otherwise.
  CChamp* pclEnTantQueSaisie();
  bool bAFocus() override;
  bool bPossedeFenetreSysteme(HWND hWnd) override;
  bool bDonneCouleurFond(uint32_t& nCouleur) override;
  int32_t nGetEtatImage() override;
  bool bFondParentRequis() override;
  // Whether hover and press change the look: decides whether they repaint.
  bool bApparenceSelonEtat();
  // Whether the look follows the state now: active or focused, and a look that depends on the state.
  bool bApparenceSuitEtat();
  void RepeintApresEtat();
  void LimiteRectangle(RECT& rc) override;
  void CalculeRectsValides(const RECT& ancienClient, const RECT& nouveauClient, RECT& destination,
                           RECT& source) override;
  void ChangeEchelle(const stEchelle& changement) override;
  int32_t nGetTailleMemoire(uint32_t nDrapeaux) override;
  void sGetChecksum(CChaine& sTexte) override;
  void SetSurvol(bool bSurvol) override;
  CObjet* pclGetElement(int32_t nIndice, CXError* pclErreur) override;
  // The drawing context prepared for the combo: the edit part's window is kept out of its clip region, except in
  // mode 1.
  void ExclutSaisieDuContexte(HDC hdc, int32_t nMode);
  // The native styles again: the combo's, its drop-down's and its edit part's, which is then laid out again.
  void AppliqueStyleFenetre() override;
  void RelitDonneesLiees();
  void SetAlignementTexte(int32_t nAlignement);
  // A new display state: an editable combo's edit part takes the native styles that it gives.
  void SetEtat(int32_t nEtat) override;
  // The text's font and colour: the edit part's when the combo takes typing, else the drop-down's; written to both.
  CPolice* pclGetPolice() override;
  void SetPolice(const LOGFONTW& police, uint32_t nCouleur) override;
  // Inside a table the combo is a cell's editor: its cursor shows over all of it, its button too.
  bool bAppliqueCurseurSouris(int32_t nZone) override;
  // The combo's button rectangle: the frame's inner rectangle from its right edge less the button width.
  void GetRectBouton(RECT& rect);

  // ---- Description record (combo_description.cpp)
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void EcritDescription(CFluxMemoire& flux);
  void ChargeDescription(CFluxMemoire& flux);
  virtual void EcritDescriptionListe(CFluxMemoire& flux);
  virtual void ChargeDescriptionListe(CFluxMemoire& flux);
  // Hands `m_sMasqueSaisie` to the drop-down and, when editable, to the edit part.
  void TransmetMasque();
  // After a record that carries them: the drop-down's input type, the typed value and the mask, to the parts.
  void AppliqueParametresSaisie();
  // Field 20: whether the typed value and the mask are written.
  bool bParametresSaisieAEcrire();

  // ---- Window creation and child attachment (combo_creation.cpp)
  LRESULT nSurCreation(WPARAM wParam, LPARAM lParam);
  LRESULT nSurDestruction(WPARAM wParam, LPARAM lParam);
  LRESULT nSurTaille(WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK ProcCrochetSaisie(int nCode, WPARAM wParam, LPARAM lParam);
  void CalculeLargeurBouton();
  bool bAppliqueValeurInitiale(uint32_t nDrapeaux) override;
  void LibereObjets() override;
  // Re-creates the native window when a style-changing property changes, keeping the text and the focus; the
  // drop-down is marked as being re-created meanwhile. `bVideLignesSource` first lets go of the rows that the
  // drop-down read from its source: they are read again when its window is made.
  void RecreeFenetre(bool bVideLignesSource = false);

  // ---- Keyboard and typed-text completion (combo_keys.cpp)
  // What the combo takes of its own and its parts' messages before their handling: true when it took one.
  bool bPreTraiteMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat);
  // A key or a press on one of the combo's children offered first to the control that holds the combo, as the
  // combo's own: true when that control took it.
  bool bOffertAuParent(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat);
  ox::Handled TraiteMessageControleInterne(HWND hControle, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                           LRESULT& lResultat) override;
  // The navigation keys: non-zero (true) when the combo took the key, which then goes no further.
  LRESULT SurTouche(WPARAM nTouche, LPARAM lParam, uint32_t nDrapeaux);
  bool GereTouche(ox::InputEvent& evenement);
  // A key that moves in the drop-down, open or not: the row it reaches becomes the combo's.
  void Navigue(ox::InputEvent& evenement, bool bMemoriseTexte);
  void CompleteSaisie();
  void SynchroniseLigneSurTexte();
  int64_t nChercheLigneTexte(const wchar_t* pszTexte);
  int64_t nChercheLigneCompletion(const wchar_t* pszTexte);
  void MemoriseTexteSaisi(const wchar_t* pszNouveau, const wchar_t* pszReference);
  // Remembered drop-down size.
  void SauveTailleListe(uint32_t nOptions);
  void RestaureTailleListe();

  // ---- Value and properties (combo_value.cpp, combo_properties.cpp)
  OX_PROPERTY_TABLE
  virtual void SetValeur(const CValeur& valeur);
  void GetValeur(CValeur& valeur);
  void TransmetValeur(CValeur& valeur);
  bool bValeurNulle() override;
  virtual void GetValeurAffichee(CValeur& valeur);
  // A search of the window's texts: the combo's caption; then, without typing, its displayed value (the highlight
  // kept in `m_pclObjet1`), or else its edit part's texts; then its drop-down list's rows. Answers the total.
  int32_t nRechercheTexte(RequeteRecherche& requete) override;
  // Replaces the displayed value's highlight (the caller's reference; null drops it).
  void SetSurlignageValeur(CSurlignageRecherche* pclSurlignage);
  // An occurrence of the displayed value (kind 46) is marked (start, length, colour) or ends its mark (length 0):
  // a combo without typing keeps the three in the value's highlight and redraws itself; with typing, the edit part
  // marks it in its text (as its own occurrences, which it reports itself). Other kinds are not the combo's.
  void NotifieImage(int32_t nGenre, int32_t nDebut, int32_t nLongueur, uint32_t nCouleur);
  // The colour of the occurrence marked in the drop-down's rows, `ox::kCouleurDefaut` when none is.
  void SetCouleurOccurrenceListe(uint32_t nCouleur) { m_nCouleur = nCouleur; }
  void GetTexteAffichePourValeur(const CValeur& valeur, CChaine& sTexte);
  void SelectionneValeurCherchee(const CValeur& valeur);
  bool bValeurDeLigneActive();
  void SetSaisissable(bool bSaisissable);
  void GetRectangleTexte(RECT& rc, uint32_t nDrapeaux) override;
  void PrepareLectureLignes();
  // The mark: set from the drop-down opening event in the pop-up window mode, it says that the event opened the
  // drop-down itself.
  void SetMarqueOuverture(bool bMarque);
  void SetMarque(bool bMarque) override { SetMarqueOuverture(bMarque); }

  // ---- Drop-down display, pop-up window, view and shared operations (combo_display.cpp)
  void OuvrePopup(CXError* pclErreur);
  void SauveEtat(ox::EditStateRecord& etat);
  void RestaureEtat(ox::EditStateRecord& etat);
  void CopieStyle(CChampCombo& autre, uint32_t nOptions);
  bool bCadreOpaque() override;
  // While a table or a looper pushes one of its rows' values into its column controls: the combo keeps the value
  // it is given and draws it, and its focus test and several operations hold back.
  void SetEtatChargementLigne(bool bCharge);
  // The combo's repaint, and its edit part's when it takes typing: the edit window is a child that the combo's own
  // repaint leaves out.
  void Invalide(const RECT* pRect, uint32_t nDrapeaux) override;
  // A new owner window: the drop-down and its scroll bars take it too.
  void SetFenetreMere(CChamp* pclFenetre) override;
  // The combo's own scroll bar of a direction, else its drop-down's.
  CChamp* pclGetBarreDefilement(int32_t nGenre) override;
  bool bEtatChargementLigne() const { return m_bChargementLigne != 0; }
  // The colours of the common layer are the drop-down's, and go to the edit part too; a combo without typing keeps
  // the background in its list style, and in its own frame when that frame is opaque and the window runs.
  void GetCouleurTrait(uint32_t& nCouleur) override;
  void SetCouleurTrait(uint32_t nCouleur) override;
  void SetCouleurFond(uint32_t nCouleur) override;
  // The background the combo answers and stores is its drop-down's.
  uint32_t nGetCouleurFondStockee() override;
  // A drop-down filled from a variable that has no rows yet reads them before the combo's bound data moves in.
  bool bFichierVersEcran(int32_t nInutilise, CXError* pclErreur) override;
  // A combo whose rows hold hidden values writes its current row's: without a named link, nothing when no row is
  // current.
  bool bEcranVersFichier(CXError* pclErreur) override;

  // The table that holds the combo as a column control, or null; its repaint.
  CChampTable* pclGetTableParente();
  void RedessineTableParente();

  // ---- Fields, in the order of the object; the concerns are grouped in their own structs.
  int32_t m_nLargeurBouton = ox::kComboButtonWidth96;
  int32_t m_bSaisissable = 1;
  CChampListe* m_pclListe = nullptr;    // owned: one reference; its `m_pclComboProprietaire` is this combo
  CChampSaisie* m_pclSaisie = nullptr;  // owned: one reference; made on demand
  int32_t m_bNullSiVide = 0;            // an empty value reads as null
  int32_t m_nTypeListe = 0;             // 0: the drop-down is a list box, any other: an image list view
  CValeur m_valParametreSaisie;         // property 16's typed value, handed to the edit part
  CChaine m_sMasqueSaisie;              // property 218's mask, handed to the drop-down and the edit part
  int32_t m_nReglageSupplementaire = 0;
  // The highlight of a search's matches in the displayed value of a combo without typing (one reference).
  CSurlignageRecherche* m_pclObjet1 = nullptr;
  // What stands for the displayed value among a window search's occurrences, made by the first search.
  std::unique_ptr<CRechercheValeurCombo> m_pclOccurrencesValeur;
  CObjet* m_pclObjet2 = nullptr;      // kept, set by no operation
  uint32_t m_nCouleur = 0xFF000000u;  // the colour of the occurrence marked in the drop-down's rows
  int32_t m_bChargementLigne = 0;     // a table is pushing a row's values into the combo
  int32_t m_bTextesUtf8 = 0;          // the drop-down description's text-form flag, which property 155 sets
  ox::ComboDropDown m_deroulement;
  ox::ComboCurrentRow m_ligne;
  ox::ComboHistories m_historiques;
  ox::ComboCompletion m_completion;
  ox::ComboRememberedSize m_tailleListe;
};

#endif  // CONTROLS_LIST_COMBO_COMBO_H_
