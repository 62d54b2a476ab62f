// CChampSaisie: the edit field, control type 2, and the base of the grouped edit and the other edits that reuse it.
#ifndef CONTROLS_EDIT_EDIT_EDIT_H_
#define CONTROLS_EDIT_EDIT_EDIT_H_

#include <windows.h>

#include <stdint.h>

#include <string>

#include "bridge/values/value.h"
#include "controls/base/control_type.h"
#include "controls/base/key_routing.h"
#include "controls/base/linked_edit_element.h"
#include "controls/base/windowed_control.h"
#include "controls/edit/edit/edit_spelling_target.h"
#include "core/numbers/currency.h"
#include "core/strings/wide_string.h"
#include "draw/timers/timer.h"

class CChampCalendrier;
class CChampCombo;
class CChampSaisie;
class CChampListe;
class CChampApercuFichier;
class CCompletionChemin;
class CColonne;
class CConteneurChamps;
class CContexteDessin;
class CContexteQF;
class CConvertisseurMonetaire;
class CParametresRegionaux;
class CElementStyleSaisie;
class CFenetre;
class CVueChampSaisieHTML_Win32;
class CFluxMemoire;
class CLiensSaisie;
class CMasque;
class CMenu;
class CReglageImage;
class CRechercheSaisie;
struct RequeteRecherche;
class CXError;
class ISourceProcedureVM;

namespace ox {
class HoteEditeurEnPlace;

inline constexpr int32_t kEditType = ox::nIdType(ox::ControlType::Edit);
inline constexpr int32_t kEditKindText = 752;

// Value kinds of an edit. Currency (4) is only an argument and an answer: a numeric edit of VM type 10.
enum EditKind : int32_t {
  kEditText = 0,
  kEditNumeric = 1,
  kEditDate = 2,
  kEditTime = 3,
  kEditCurrency = 4,
  kEditDuration = 5,
};
inline constexpr int32_t kEditKindLast = kEditDuration;

// Scroll-bar modes of an edit, for each direction.
enum EditScrollBarMode : int32_t {
  kScrollBarAlways = 0,
  kScrollBarAutomatic = 1,
  kScrollBarNone = 2,
};

// Horizontal alignment of the text.
enum EditAlignment : int32_t { kEditLeft = 0, kEditCentre = 1, kEditRight = 2 };
// Vertical placement of a single-line text; any other value centres it.
inline constexpr int32_t kEditTop = 0;
inline constexpr int32_t kEditBottom = 2;
inline constexpr int32_t kEditCentredV = -1;

// Display modes of the clear button.
enum EditClearButton : int32_t {
  kClearNever = 0,
  kClearWithFocus = 1,
  kClearWithoutFocus = 2,
  kClearAlways = 3,
};

// Drawing states of the button in the edit's frame.
inline constexpr int32_t kBoutonCadreNormal = 0;
inline constexpr int32_t kBoutonCadreEnfonce = 1;
inline constexpr int32_t kBoutonCadreSurvole = 4;

// VM type codes that the edit names.
inline constexpr uint16_t kVmTypeText = 110;
inline constexpr uint16_t kVmTypeInteger = 8;
inline constexpr uint16_t kVmTypeCurrency = 10;
inline constexpr uint16_t kVmTypeDecimal = 13;

// Options of `CChampSaisie::GetTexteFenetre`: single line feeds for rich text and HTML; the text as shown even when
// a marked-up source is kept.
inline constexpr int32_t kTexteLignesSimples = 0x1;
inline constexpr int32_t kTexteTelQuAffiche = 0x2;

// The key text of remembered passwords: its first 16 bytes in code page 1252 key the scrambler. Passwords
// remembered under one key text are read back only under the same. The host gives it as the library's setting
// "CleMotsDePasseMemorises" under the settings key "ox220obj" (its persistence service, or the registry below the
// project's settings root); without that setting, the process's key text holds, the default until it sets another.
inline constexpr wchar_t kCleMotsDePasseParDefaut[] = L"OmbrixSaisieMemo";
inline constexpr wchar_t kCleReglagesBibliotheque[] = L"ox220obj";
inline constexpr wchar_t kReglageCleMotsDePasse[] = L"CleMotsDePasseMemorises";
std::wstring CleMotsDePasseMemorises();
void FixeCleMotsDePasseMemorises(const wchar_t* pszCle);

// A message as the controllers hand it to the edit's keyboard operations; the character operation may rewrite
// the first parameter.
struct EditMessage {
  HWND hWnd = nullptr;
  UINT nMessage = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// The cue text's colour while it is shown and not fading: the library's grey.
inline constexpr uint32_t kCouleurInviteDefaut = 0x808080;

// The longest single-line text whose Shift+End the window handles itself; past it the edit selects to the end.
inline constexpr int32_t kEditLongSingleLine = 1024;
// A unit of a word for Ctrl+Backspace: above 31 and no space, punctuation or symbol of the ASCII range; letters,
// digits, 0x60, 0x7B-0x7F and every unit from 0x80 are, the underscore is not.
bool bEstCaractereDeMot(wchar_t c);

// What an edit with a currency conversion answers to data binding: its difference with the linked edit, the
// whole amount and the currency it is counted in.
struct CurrencyDifference {
  CMonetaire montant;
  uint16_t nDevise = 0;
};

// What an edit records of itself while its window is made again (`CChampSaisie::SauveEtat`), with what a combo
// box records around it (itself and its drop-down's current row): the value (owned by the record until
// `RestaureEtat` frees it), the selection and, for a multi-line edit, the
// character at the client point (3, 3), the vertical scroll bar and the first visible line.
struct EditStateRecord {
  CChamp* pclProprietaire = nullptr;  // the combo box whose edit part this is, which records its list's row too
  int64_t nLigneListe = -1;
  CChampSaisie* pclSaisie = nullptr;
  CValeur* pclValeur = nullptr;
  int32_t nSelDebut = 0;
  int32_t nSelFin = 0;
  int32_t nCaractere = 0;
  SCROLLINFO defilement{};
  int64_t nPremiereLigne = 0;
};

// One option of the automatic menu: command, text and bitmap (0 for none).
struct AutomaticMenuEntry {
  int32_t nCommande;
  int32_t nIdTexte;
  int32_t nIdBitmap;
};

// The pop-up list: its sizes (`CChampSaisie::PositionnePopup`) and fillings (`CChampSaisie::RemplitPopupHistorique`).
inline constexpr uint32_t kPopupSizeToContent = 0x2;  // the width that the rows measure
inline constexpr int32_t kPopupFillAll = 0;
inline constexpr int32_t kPopupFillMatching = 1;  // the entries that begin with the text, in any case
// Why the pop-up list closes: the edit's own reasons, and a choice in the list (which applies its row).
enum PopupCloseReason : int32_t {
  kPopupCloseOutside = 1,  // a press outside the list
  kPopupCloseChoice = 2,
  kPopupCloseEscape = 3,
  kPopupCloseEnter = 4,
  kPopupCloseExit = 5,
  kPopupCloseNoMatch = 9,
};

// The flag of a transfer of bound data into the controls that asks each control to leave a value equal to the one
// it holds as it is.
inline constexpr uint32_t kTransfertSansDoublon = 0x1;

// The edit's description block (after the common part of the control and its style element).
inline constexpr uint32_t kEditVersion = 643;
inline constexpr uint32_t kEditVersionLowest = 601;
inline constexpr uint32_t kEditVersionHighest = 710;
}  // namespace ox

// What a control that shows its values through a mask (an edit, or a list's rows) tells the mask's set-up: a
// numeric kind, a currency conversion, a currency value, a date kind, and the code page the mask works in.
struct ReglagesMasque {
  bool bNumerique = false;
  bool bConversion = false;
  bool bMonnaie = false;
  bool bDate = false;
  uint32_t nPageCode = 0;
};
// The mask's set-up for its host control: a numeric mask without conversion takes the plain currency text "$" and,
// when it is a system mask and the host is bound to an integer item, that type's digit count; the mask takes its
// option word and code page; a date mask reads right to left with its host unless its text begins with the day.
// A hexadecimal mask is left as it is.
void AppliqueReglagesMasque(CMasque& masque, CChamp& hote, const ReglagesMasque& reglages);

// The edit field: one typed value (`m_clValeur`) shown as editable text in a native child window, a plain
// "EDIT", a rich edit or an HTML editing host, each with its own view (`CVueChampSaisie_Win32` for the plain one)
// and controller (`CControleurSaisieBase`). Over the text it carries an input mask (`m_pclMasque`, built from the
// value kind and the mask value), bounds, a cue text, input history with a pop-up list, path completion, link
// detection, a file preview, a drop-down calendar, currency conversion and the automatic features of its context
// menu. The table's cell editor, the combo box's edit part, the input box and the link manager make edits
// directly; the grouped edit derives from it.
class CChampSaisie : public CChampWin32, public ox::KeyRouting {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  // bRTF: rich-text mode requested. The most-derived flag of the other edits is the C++ constructor's business.
  explicit CChampSaisie(bool bRTF = false);
  ~CChampSaisie() override;

  // ---- Identity, companions and kinds of text (edit.cpp)
  int32_t nGetType() const override { return ox::kEditType; }
  int32_t nGetIdTexteType() const override { return ox::kEditKindText; }
  virtual HRESULT hrInitialise();
  HRESULT hrCreeStyle() override;
  CElementStyleSaisie* pclGetStyleSaisie() const;
  void* OXTHISCALL pclCreeInterface() override;
  // The view and controller by kind of text: HTML, rich text or plain.
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  const int32_t* pnGetListeNumeros1() const override;
  const int32_t* pnGetListeNumeros2() const override;
  // The 25 options of the edit's automatic menu, ended by three zeros.
  const ox::AutomaticMenuEntry* pGetTableMenuXev() const;
  // No input: the stored value is marked blank.
  bool bValeurNulle() override;
  bool bEstRTF();
  bool bEstHTML();
  static bool bEstTypeDateHeure(int32_t eType) {
    return eType == ox::kEditDate || eType == ox::kEditTime || eType == ox::kEditDuration;
  }
  // Numeric kind and not the hexadecimal mask; the mask goes through the out-pointer.
  bool bGetMasqueNumerique(CMasque** ppclMasque);
  bool bEstMotDePasse();
  // The edit part of a combo box (types 14 and 70), and that combo.
  bool bEstPartieCombo(CChamp** ppclCombo = nullptr);
  // The combo box of type 14 whose edit part this edit is; none for another owner.
  CChampCombo* pclGetComboHote();
  // The keyboard and timer operations of the edit's own family.
  LRESULT OnCaractere(ox::EditMessage& message);
  LRESULT OnToucheEnfoncee(ox::EditMessage& message);
  bool bOnEvenementClavier(ox::EditMessage& message);
  void OnMinuterie1();

  // ---- Properties (edit_properties.cpp): the edit's table over the common layer's; its repaint invalidates the
  // window, when there is one.
  OX_PROPERTY_TABLE

  // ---- Value and displayed text
  void SetValeur(const CValeur& valeur);
  // SetValeur without showing the cue text again.
  void SetValeurInterne(const CValeur& valeur);
  // A value shown as text unchanged: a text edit without mask, rich text.
  void SetValeurTexte(const CValeur& valeur);
  void GetValeur(CValeur& valeur);
  // The value converted to the edit's effective VM type.
  void ConvertitEtStockeValeur(const CValeur& valeur, CValeur& destination);
  // The text that shows the value in the window, in the editing form (bSaisie) or the display form.
  void ValeurVersTexte(const CValeur& valeur, CChaine& sTexte, bool bSaisie);
  // The value is the text: text kind, and rich text or no effective mask.
  bool bEstTexteLibre();
  // A window text into the storage form of the value kind, in place.
  void ConvertitTexteStockage(CChaine& sTexte);
  void ConvertitTexteNumerique(CChaine& sTexte);
  // Options `ox::kTexteLignesSimples` and `ox::kTexteTelQuAffiche`.
  void GetTexteFenetre(CChaine& sTexte, int32_t nOption);
  // bSansTraitement: the text goes in as it is, trailing blanks included.
  void SetTexteFenetre(const wchar_t* pszTexte, bool bSansTraitement = false);
  // The marked-up source of the text shown; false without one and for a combo box's edit part.
  bool bGetTexteBalise(CChaine& sTexte);
  // The text, or a copy in `sCourt` cut to the maximum length.
  const wchar_t* LimiteLongueur(const wchar_t* pszTexte, CChaine& sCourt);
  uint16_t nGetTypeVMEffectif();
  // The code page of the edit's texts: UTF-8, the edit's own, else its window's or the application's. Every
  // caller that asks the control for its code page gets this one.
  uint32_t nGetPageCode() override;
  // Whether the window may work with 8-bit texts.
  bool bFenetreAnsi();
  // The numeric mask's decimals for the form, two more for a percentage.
  int32_t nGetNbDecimales(bool bSaisie);

  // ---- Masks
  int32_t AppliqueMasque(const CValeur& valeur, CXError* pclErreur, const wchar_t* pszFormatStockage, int32_t nMode);
  bool bInitMasque(const CValeur& valeur, CXError* pclErreur, const wchar_t* pszFormatStockage, int32_t nMode,
                   uint32_t nPageCode);
  void AppliqueMasqueSaisie();
  void LibereMasque();
  void SetMasqueObjet(CMasque* pclMasque);
  // The text that the edit shows for a value under a mask lent for the call: the edit's own mask, value and
  // settings are as they were afterwards, and its window's text is not touched.
  void FormateSousMasquePrete(const CValeur& valeur, const wchar_t* pszMasque, CChaine& sTexte);
  // The value shown again in the form of the focus, once the window exists and the edit is not being loaded.
  void RafraichitTexteMasque();
  // The code page that the mask works in: UTF-8 for file names in a UTF-16 window.
  uint32_t nGetPageCodeMasque();
  // A window format object (the regional settings of an input box's field) becomes the mask's settings.
  void SetFormatMasque(CParametresRegionaux* pclFormat);
  void SetTypeSaisie(int32_t eType);
  int32_t eGetTypeSaisie() const;
  bool bDateDroiteAGauche();
  void SetFormatStockage(const wchar_t* pszFormat);
  const wchar_t* pszGetFormatStockage();
  void DeduitTypeSaisieDuMasque();

  // ---- Description record (edit_description.cpp)
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void EcritBlocSaisie(CFluxMemoire& flux);
  void LitBlocSaisie(CFluxMemoire& flux);
  // VM type codes of descriptions older than 606.
  static uint16_t nTypeVMDepuisAncien(uint32_t nAncien);

  // ---- Window: class, styles, creation, text rectangle, scroll bars and background (edit_window.cpp)
  const wchar_t* pszGetNomClasse() const override;
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  // The edit's adjustment of the styles that the common layers propose.
  void CalculeStyles(DWORD& nStyle, DWORD& nStyleEtendu);
  // Scroll-bar objects and rich-edit libraries; whether rich text is available.
  bool bPrepareCreation();
  void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) override;
  // The set-up once the window exists: mask, length, colours, password character, drops, links, spelling.
  void InitFenetre(WPARAM wPremier, LPARAM lSecond);
  // The style's font to the view: the plain view with its option (5 set, 6 redraw), the others as they take it.
  void DonnePoliceVue(int32_t nOption);
  // Flags: 4 no vertical placement, 8 no margins, 0x10 no room for the in-frame buttons.
  void CalculeRectTexte(uint32_t nDrapeaux, RECT& rect);
  // The frames laid out for a control of that size: the text frame inside the outer one.
  void PrepareCadres(int32_t nLargeur, int32_t nHauteur);
  // The window's client area (`client`, within `exterieur`, both in the parent's coordinates) narrowed by the
  // system's scroll bars and to the text rectangle's height; true when that changed it.
  bool bPlaceZoneTexte(const RECT& exterieur, RECT& client);
  // The frames and the spare bands, drawn with the control's outer corner at (x, y).
  void PeintNonClient(HDC hdc, int32_t x, int32_t y) override;
  // Keeps the painting of the frames off the system's scroll bars of the window, in client coordinates.
  void ExclutBarresSysteme(HDC hdc);
  bool bTropBasPourUneLigne();
  bool bAscenseurVNecessaire(int32_t nHauteur);
  bool bAscenseurHNecessaire(int32_t nLargeur);
  bool bAscenseurVAffiche();
  bool bAscenseurHAffiche();
  void SetModeAscenseur(int32_t eMode, bool bVertical);
  void AfficheAscenseur(bool bVertical, bool bAffiche);
  void MajAscenseursAuto();
  // The window scrolled its text (EN_VSCROLL or EN_HSCROLL): the drawing is brought up to date.
  void OnDefilementFenetre(bool bVertical);
  // The control's own bar of a direction takes the window's range and position; a bar whose window is made here
  // is placed at once at its edge of the control.
  void MetAJourBarre(int32_t nBarre);
  // A change of resolution: the style's font always follows it; the edit part of a combo box leaves the rest to
  // its combo.
  void ChangeEchelle(const stEchelle& changement) override;
  // Whether the control's own bar of a direction shows for a client of that height or width: its mode lets it
  // show, the window carries that scroll bar, and the mode is "always" or the text needs it. The bar across is
  // enabled while the window's range exceeds its page.
  bool bBesoinBarreVerticale(int32_t nHauteurClient) override;
  bool bBesoinBarreHorizontale(int32_t nLargeurClient) override;
  bool bBarreHorizontaleActive(int32_t nLargeurClient) override;
  // The control layer's horizontal bar, moved left by the first text margin and, under a placed single line,
  // raised by half of its spare height.
  void GetRectBarreHorizontale(RECT& rc) override;
  // The control layer's upright bar at the right of the frame's inside, in the client area's coordinates, which the
  // text margins move.
  void GetRectBarreVerticale(RECT& rc) override;
  // Whether the control's own bar of a direction stands for the window's: a plain edit that has that bar. Its window
  // keeps the scroll style, so that the system's edit keeps its scroll range, but the client area reaches over the
  // bar's strip, where the control's bar shows, and the text stops before it.
  bool bBarreBibliotheque(bool bVerticale);
  // The thickness of the strip that the control's own bar of a direction takes inside the client area while the
  // window shows that bar; 0 otherwise (the system's bar stands outside the client area).
  int32_t nBandeBarreBibliotheque(bool bVerticale);
  // The scroll bars take a copy of the states element of the edit's style, which lives inside that style.
  void ChargeBarreDefilement(CChamp* pclBarre) override;
  // Either of the style's two frames.
  bool bCadreAPlusieursEtats() override;
  // A moved single line repaints with the pass's deferred updates.
  void AppliqueAncrage(const CParamAncrage& parametres) override;
  // A placed single line that changes height keeps none of its pixels: its text moves within them.
  void CalculeRectsValides(const RECT& ancienClient, const RECT& nouveauClient, RECT& destination,
                           RECT& source) override;
  // The field's background: none when its table draws it, the disabled one while it takes no input, else its
  // style's (below), the default field background when that is the default.
  void nGetCouleurFond(uint32_t& nCouleur);
  // The style's background as written: the text frame's, else the outer frame's; the default when neither has one.
  uint32_t nGetCouleurFondStyle();
  uint32_t nGetCouleurFondStockee() override { return nGetCouleurFondStyle(); }
  // The edit's own background colour (above), unless it is the default or none.
  bool bDonneCouleurFond(uint32_t& nCouleur) override;
  // The common paint fills the field with the edit's own background colour (above), not its frame's.
  bool bPeintCouleurFond(CContexteDessin& contexte, const RECT& rect) override;
  using CChamp::AppliqueCouleurFond;
  void AppliqueCouleurFond();
  int32_t nMesureHauteurRTF(int32_t nLargeur, int32_t nHauteurMax);
  void GetTailleContenuRTF(SIZE& taille);
  // The window's scroll information; a rich edit's is made to say when its content leaves nothing to scroll.
  int32_t nLitInfoDefilement(int32_t nGenre, UINT nMasque, SCROLLINFO& info) override;
  // The text's measure for a width (its height) or a height (its width).
  SIZE MesureTexte(int32_t nLargeur, int32_t nHauteur);
  bool bEstMonoLigne();
  bool bEstEditeurDeColonne(CChamp** ppclTable = nullptr);
  void AppliqueTailleSaisieMax();
  int32_t nGetTailleSaisieMax();

  // ---- Paths given as the value of a rich-text or HTML edit
  bool bChargeFichierSiChemin(const CValeur& valeur, CValeur& contenu);
  bool bChargeFichier(const wchar_t* pszChemin, CValeur& contenu);
  bool bTexteFichierAbsent();

  CChampSaisie* pclGetPartieSaisie() override { return this; }

  // ---- Context menu (edit_menu.cpp)
  // The automatic menu is there unless the menu name is "<NO XEV MENU>"; its options are the edit's, and its
  // commands come back to the edit before the control's own handling.
  bool bAMenuAutomatique() override;
  void AjouteOptionsAutomatiques(CMenu* pclMenu) override;
  bool bTraiteCommandeMenu(UINT nCommande) override;
  // Whether that member of the automatic features is blocked for the edit (its own set, its owner's, its window's).
  bool bFonctionnaliteBloquee(int32_t nMembre);
  void AjouteOptionsMenuXev(CMenu* pclMenu);
  void AjouteOptionRechercheWeb(CMenu* pclMenu);
  void AjouteOptionsMemorisation(CMenu* pclMenu);
  void AjouteSuggestionsOrthographe(CMenu* pclMenu);
  bool bExecuteCommandeXev(uint16_t nCommande);
  bool bOnCommandeMenu(uint16_t nCommande);
  bool bAMenuXev();
  // A menu asked from the keyboard opens under the caret when nothing is selected.
  void GetPointMenuDefaut(POINT& point) override;
  void GetPositionMenuClavier(int32_t& x, int32_t& y);
  // The selected text of the window, or with nothing selected and without the focus the text that lay selected
  // when the focus left.
  void GetTexteSelection(CChaine& sTexte);
  // The automatic menu as a native menu for the rich edit's own context-menu request, built as a right click
  // builds it; the menu object goes to the caller, who releases it. Null for a control with a menu name.
  HMENU hGetMenuRichEdit(CMenu** ppclMenu);
  bool bAnalyseCibleFichier(bool& bCibleExiste);
  bool bBarreMiseEnFormeVisible();
  bool bEstChampMotDePasse();
  bool bMemorisationPossible();
  void EnvoieParMail();
  // The picture and link commands of an HTML edit: the browser asks the user, and a page that changed is reported
  // as a change by the user.
  void InsereImageHTML();
  void InsereLienHTML();
  // The view of an HTML edit, null for any other.
  CVueChampSaisieHTML_Win32* pclGetVueHTML();

  // ---- Automatic-feature windows and in-frame buttons
  bool bBoutonCalendrier();
  bool bBoutonCalculatrice();
  bool bBoutonRevelation(const wchar_t* pszTexte = nullptr);
  bool bRevelationEnfoncee();
  bool bEstDateHeure();
  bool bOffreCalendrier();
  bool bDateExempleTientDansLargeur();
  int32_t nLargeurBouton();
  void GetRectangleBouton(RECT& rect);
  void InvalideBouton();
  // Whether a point of the screen lies on the frame button that the edit shows.
  bool bPointSurBouton(POINT ecran);
  // The button under a press in the frame runs its action: calendar, calculator, reveal, clear; false for none.
  bool bCliqueBoutonCadre(POINT ecran);
  void SetEtatBoutonCadre(int32_t nEtat);
  int32_t nGetEtatBoutonCadre() const { return m_nEtatBoutonCadre; }
  // Draws the frame button in a context whose origin is the text area's; the clear cross only without the theme.
  void DessineBoutonCadre(HDC hdc, bool bCadreTheme);
  // False when the edit may take the focus, lacks it and does not obtain it.
  bool bFocusPourBouton();
  void OnClicCalendrier();
  void OnClicCalculatrice();
  void OnClicEffacer();
  void EnfonceRevelation();
  void RelacheRevelation();
  void OuvreCalendrier();
  void OuvreCalculatrice();
  // The runtime's link window, given the current address of an HTML edit's link: true with the address the user
  // gave; false when cancelled, or without the runtime or its library of automatic features.
  bool bDemandeAdresseLien(const wchar_t* pszActuelle, std::wstring& sNouvelle);
  void OuvreFenetreRecherche();
  void OuvreFenetreAtteindreLigne();
  const wchar_t* pszNomFenetreRecherche();
  const wchar_t* pszNomFenetreAtteindreLigne();
  CFenetre* pclGetFenetreRecherche();
  void GardeSelectionVisible();
  void LibereSelectionVisible();

  // ---- File, web, spelling, memorisation and preview commands
  void ExecuteFichier(const wchar_t* pszVerbe);
  void OuvreAvec();
  void OuvreDossier();
  void ParcourtFichier();
  void RechercheWeb();
  void VerifieOrthographe();
  void VideHistorique();
  void BasculeMemoriseValeur();
  void BasculeMemoriseDateDuJour();
  // Both switches end here: the new memorisation mode kept, the value saved unless it is off (a force that held
  // is released), and the mode saved.
  void AppliqueModeMemorisation(int32_t nMode, bool bEtaitForce);
  void BasculeApercu();
  bool bApercuDesactive();
  bool bApercuFichierPossible();

  // ---- Spell-check target and window search (edit_occurrences.cpp)
  void IgnoreMot(const wchar_t* pszMot);
  // The caption's occurrences, then, unless the edit is a password, those of its displayed text, which the edit
  // selects one at a time as the search shows them.
  int32_t nRechercheTexte(RequeteRecherche& requete) override;
  // The occurrences found in the displayed text go with every change of it.
  void OublieOccurrences();

  // ---- Cue text and bounds tooltip
  bool bAIndication();
  bool bIndicationAutomatique();
  bool bIndicationAffichee();
  bool bBornesApplicables();
  bool bBulleBornes();
  void GetTexteBornes(CChaine& sTexte);
  // The tooltip: the bounds sentence, a line break and the own tooltip when the bounds go in it; a combo box's
  // edit part answers its combo box's.
  void GetBulle(CChaine& sTexte);
  bool bABulle() override;
  const wchar_t* pszGetBulleAffichee() const override;
  void InscritBulle(uint32_t nDrapeaux);
  void RafraichitBulle(uint32_t nDrapeaux) override { InscritBulle(nDrapeaux); }
  void ReafficheIndication();
  // Entered for a reason that fades the cue text (a click, a function, a holder, a forced move): the fade starts
  // when the cue text is shown and no fade runs.
  void CommenceFondu(int32_t nRaison);
  void AvanceFondu();
  void TermineFondu();

  // ---- View access and state record (edit_selection.cpp, edit_state.cpp)
  void GetSelection(int32_t& nDebut, int32_t& nFin);
  void SetSelection(int32_t nDebut, int32_t nFin, bool bDefile = true);
  // A visible window is hidden meanwhile without a redraw, so that it keeps its scroll position.
  void SelectionneSansDefilement(int32_t nDebut, int32_t nFin);
  void SauveEtat(ox::EditStateRecord& etat);
  void RestaureEtat(ox::EditStateRecord& etat);
  int32_t nGetPositionCurseur();
  void SetPositionCurseur(int32_t nPosition);
  int32_t nGetLongueurTexte();
  int32_t nGetLigneCurseur();
  bool bCurseurSurPremiereLigne();
  void SetTexteRTF(const wchar_t* pszTexte);
  void DessineDansContexte(CContexteDessin& contexte, const RECT& rect);
  // Whether the window may paint the edit as part of its own painting; bit 0: painted greyed.
  bool bAffichageGeneriquePossible(uint32_t nDrapeaux);
  bool bDessineDansFenetre(bool bGrise) override { return bAffichageGeneriquePossible(bGrise ? 1 : 0); }
  bool bDepasseLargeur(const wchar_t* pszTexte);
  bool bEstDateOuHeure() const { return m_eTypeSaisie == ox::kEditDate || m_eTypeSaisie == ox::kEditTime; }
  // The table column whose control the edit is, or, for a combo box's edit part, the combo box's column.
  bool bGetColonne(CColonne** ppclColonne);
  bool bGetObjetImage(CReglageImage** ppclImage);
  bool bLiensActifs() const { return m_bLiens && m_bMultiligne; }
  uint32_t nGetCouleurValeur(const CValeur& valeur);

  // ---- Links (edit_link_handling.cpp)
  bool bZonesLiensVisibles();
  // The link manager, made on first use (null when it cannot be made).
  CLiensSaisie* pclGetLiens();
  // The manager goes, with its delayed refresh.
  void DetruitLiens();
  // Where links apply to an edit with a window, the manager is made and finds the links of the text.
  void InitialiseLiens();
  // A zone of the program over the range that runs the procedure (its one reference taken) with the value; the
  // edit repaints when one was added.
  bool AjouteZoneLien(int32_t nDebut, int32_t nLongueur, ISourceProcedureVM* pclProcedure, const CValeur* pValeur);
  // The delayed refresh of a rich edit, when one is due (bForce: at once in any case).
  void DetecteLiensEnAttente(bool bForce);

  // ---- Keyboard and character input
  LRESULT SimuleToucheEnfoncee(WPARAM nTouche, LPARAM nDonnees, UINT nMessage);
  bool bGereToucheMasquee(WPARAM nTouche, LPARAM nDonnees);
  // The keypad's plus and minus move a date by a day; true whenever there is a mask.
  bool bDecaleDateDunJour(WPARAM nTouche, LPARAM nDonnees);
  // Widens the selection over the word before it and the rest of the word after it, for Ctrl+Backspace.
  void EtendSelectionAuMot();
  // A text edit whose mask is an expression or reformats its texts: its characters take the masked path.
  bool bMasqueTexteParticulier();
  // The mask that has a say in what is typed: none for a text mask without kind or pattern, which takes every
  // character as it comes, leaves every text valid and formats nothing, so that typing reads no text for it.
  CMasque* pclMasqueSaisie();
  LRESULT nOnCaractereTexte(ox::EditMessage& message);
  LRESULT nOnCaractereMasque(ox::EditMessage& message);
  // A number's decimal separator or decimal digit typed where its editing form shows them already.
  bool bPlaceSaisieDecimale(wchar_t c, int32_t nDebut, int32_t nFin, const CChaine& sTexte);
  void CommenceSaisieAvecTexte(const wchar_t* pszTexte);
  void CollerTexteBrut();
  void BasculeSoulignement();
  void GardeCurseurVisibleDansTable();
  void OuvrePopupHistorique();
  // What the window's key routing asks: an open pop-up list keeps Enter and the arrows, an edit that offers its
  // history keeps Down, and Escape closes the list.
  bool bGardeEntree() override { return m_bPopupOuvert; }
  // A multi-line edit keeps Enter, Ctrl+Tab and its own Ctrl+F; a column's editor leaves Ctrl+F to the window. A
  // note inside a table's container column is no column's editor: the table's key map moves it on with Enter.
  bool bSaisieMultiligne() override { return m_bMultiligne; }
  bool bEditeurColonne() override { return bEstEditeurDeColonne(); }
  // Ctrl+Tab in rich text belongs to the window; an HTML edit is not rich text.
  bool bTexteRiche() override { return bEstRTF(); }
  bool bOffreHistorique() override { return m_bPopupOuvert || bMemoriseHistorique(); }
  bool bFermePopup(int32_t nRaison) override { return bFermePopupSiOuverte(nRaison); }
  // The keys that the pop-up list takes while it exists: true when one of them was consumed, with its answer.
  bool bToucheDuPopup(const ox::EditMessage& message, bool bAlt, bool bCtrl, LRESULT& lResultat);

  // ---- Entry, exit and input checks (edit_checks.cpp). The focus logic reaches the edit's entry and exit
  // through the control's focus events.
  bool bEvenementEntree(int32_t nRaison) override { return bEntree(nRaison); }
  bool bEvenementSortie() override { return bSortie(); }
  bool bEntree(int32_t nRaison);
  bool bSortie();
  // nDrapeau 1: the host combo box is not validated.
  bool bValideSortie(int32_t nDrapeau);
  // Mandatory input, date or time, bounds and text mask, in that order; the first refusal is reported.
  bool bVerifieSaisie() override;
  // Input is taken only by an enabled edit that is not read-only.
  bool bSaisieAutorisee() override;
  // The drawing state: 2 greyed; under the mouse 1 with the focus, 4 without it when input is taken; else 3 with
  // the focus, 0 without it.
  int32_t nGetEtatImage() override;
  bool bSaisieObligatoireManquante() override;
  bool bVerifieObligatoire();
  bool bVerifieDateHeure();
  bool bVerifieMasqueTexte();
  // nMode 1: a negative value is out of range too when the numeric mask takes no sign.
  bool bHorsBornes(const CValeur& valeur, int32_t nMode);
  bool bBorneDefinie(const CValeur& borne);
  void SignaleHorsBornes();
  void SignaleSaisieObligatoire() override;
  bool bAfficheBulleErreur(const wchar_t* pszTexte);
  bool bEstTexteMisEnForme();
  void ReinitialiseSelection();
  void SelectionneToutEnEntree();
  void AfficheBarreMiseEnForme();
  void MasqueBarreMiseEnForme(int32_t nRaison);
  void MasqueBarreApresSortie();

  // ---- Pop-up list and input history
  CChampListe* CreePopup();
  void LiberePopup();
  CChampListe* pclGetPopup();
  int64_t nAjouteLignePopup(const wchar_t* pszTexte, uint32_t nDrapeaux);
  void CopieStylePopup(CChampListe* pclListe);
  void OuvrePopup(bool bTailleAuContenu);
  // Flags `ox::kPopupSizeToContent`: the width that the rows measure, when the user gave the list no size.
  void PositionnePopup(uint32_t nDrapeauxTaille = 0);
  // The edit's width in pixels, which the list is at least as wide as.
  int32_t nGetLargeur() override;
  // `ox::PopupCloseReason`; reasons 2 and 4 apply the list's current row, unless the path completion has the list.
  void FermePopup(int32_t nRaison);
  bool bFermePopupSiOuverte(int32_t nRaison);
  // Path completion runs for the edit and fills its pop-up list: a single-line text edit without completion from
  // the bound file.
  bool bCompletionCheminActive();
  bool bAppliqueLignePopup(bool bNotifieEcouteur);
  void ChoisitLignePopup(CChampListe* pclListe, bool bDepuisClavier);
  void RemplitPopupHistorique(int32_t nMode);
  int32_t nGetLargeurPopup(uint32_t nDrapeauxTaille);
  int32_t nGetHauteurPopup();
  void ChargeTaillePopup();
  // The size that the user gave the list since the window opened, written as the window saves its controls.
  void SauveTaillePopup(uint32_t nDrapeaux);
  void SauveDisposition(int32_t nExclusions) override;
  bool bHistoriquePossible(bool bEditionRelachee);
  bool bMemoriseHistorique();
  void AjouteHistoriqueSaisie();
  void SauveHistoriqueSaisie();
  void ChargeMemoriserHistorique();
  void SauveMemoriserHistorique();
  void GetClePersistance(CChaine& sCle);

  // ---- Modification processing
  // bUtilisateur: a change by the user; the texts before and after may be null.
  void OnModification(bool bUtilisateur, intptr_t nConversion, const wchar_t* pszAvant, const wchar_t* pszApres,
                      int32_t nFinSelection);
  void ActualisePopupSaisie();
  void ActualiseBoutonMotDePasse(bool bUtilisateur, const wchar_t* pszAvant);
  void ActualiseLiens(bool bUtilisateur, int32_t nFinSelection);
  void GereApercuFichier(int32_t nRaison);
  void DetruitApercuFichier();
  void PlanifieVerificationOrthographe(bool bImmediat);
  void SauveTexteEtSelection();
  void RestaureTexteEtSelection();
  // The window clears its controls' changes: the edit counts as not changed by the user, since its entry too.
  void EffaceModification() override;

  // ---- Displayed text and value conversion
  void AfficheValeur(bool bEdition, bool bGardeCurseur);
  void AfficheValeurVide();
  bool bMasqueAfficheVide();
  void FormateValeur(const CValeur& valeur, CChaine& sTexte, bool bEdition);
  void FormateValeurConvertie(const CValeur& valeur, CChaine& sTexte, bool bEdition);
  void GetValeurInitiale(CValeur& valeur);
  void LitValeurFenetre(CValeur& valeur);
  void MajValeurDepuisFenetre();
  void TransmetValeurFenetre(uint8_t (&montant)[10]);
  void SetSousTypeNumerique(uint16_t nTypeVM);
  bool bEstVide();
  bool bValeurVide(const CValeur& valeur);

  // ---- Wheel stepping, currency conversion, remembered value and history
  bool bOnMoletteSouris(int32_t nDelta, int32_t x, int32_t y);
  // bHaut: add a step, else remove one; the value is stepped in place.
  bool bIncrementeValeur(CValeur& valeur, bool bHaut);
  void CreeConvertisseurMonetaire();
  void SetConversionMonetaire(bool bActive);
  // Before the window is first shown, and whenever the display rules run again from the start: a currency
  // conversion gives the mask its entry currency's symbol and the value is shown again, then the rules run.
  void PrepareAffichage() override;
  // The edit's currency conversion when it names a linked control, else null: the edit's link.
  CConvertisseurMonetaire* pclGetConversionLiee();
  // The value from an amount in another currency; the chain names the edits that the amount went through.
  void SetMontantDepuisDevise(const CValeur& montant, uint16_t nDevise, const wchar_t* pszChaine);
  void ReappliqueDevise();
  // Whether the edit's value, converted to the type of the given one, equals it.
  bool bEgaleValeurCourante(const CValeur& valeur);
  void GetValeurMemorisee(CValeur& valeur);
  void SetValeurMemorisee(const CValeur& valeur);
  void GetTexteChecksum(CChaine& sTexte);
  void SauvePersistance();
  // True when a remembered value was taken.
  bool RestaurePersistance();
  // The window's save of its controls at once writes the input history; its restore reads the history and the
  // remembered value again, except at the window's first layout: the opening reads them once.
  void SauveConfiguration() override;
  void RestaureEtatMemorise() override;
  // The control layer's remembered value goes through the edit's own: a password scrambled, a date of the day.
  void GetValeurChamp(CValeur& valeur) override;
  void SetValeurChamp(CValeur& valeur) override;
  void sGetChecksum(CChaine& sTexte) override;
  bool bRestaureValeur() override;
  void FermetureFenetre() override;
  // The control layer's remembering switch, then the history's.
  void LitMemoriserValeur() override;
  void ChargeHistoriqueSaisie();
  bool bAfficheTexteDepassement();
  bool bSelectionTotaleEnEntree();

  // ---- Text modification and the clipboard (edit_text_change.cpp, edit_clipboard.cpp)
  LRESULT nTraiteMessageTexte(ox::EditMessage& message);
  void ApresModificationTexte(const CChaine& sAvant, int32_t nFinAvant, const CChaine& sApres);
  void FiltreTexteColle(const wchar_t* pszColle, int32_t nCurseur, CChaine& sResultat);
  void LimiteTexteColle(CChaine& sTexte);
  // The clipboard's UTF-16 text, else its 8-bit text in the edit's code page; empty when it holds none.
  void LitTextePressePapier(CChaine& sTexte);
  // The text replaces the selection as a paste would, without touching the clipboard.
  void InsereTexte(const wchar_t* pszTexte);
  void PasseAuChampSuivantSiPlein();

  // ---- Arrays of edits (edit_arrays.cpp): edits named "NAME[1]", "NAME[2]"... of one window answer to "NAME".
  // The number of consecutive elements from index 1.
  int32_t nGetNombreElements() override;
  // The edit's own name, or for an element its base name, in any letter case.
  bool bNomCorrespond(const wchar_t* pszNom);
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;
  // The container indexes an element under its base name, and its full name beside it.
  const wchar_t* pszGetNomIndex() override;
  bool bNomAvecIndice() override;
  // The element of that index in the edit's window, with a reference for the caller; error 10074 in the record
  // when there is none, error 10016 for an edit that is no element.
  CObjet* pclGetElement(int32_t nIndice, CXError* pclErreur) override;
  // The name of an array element up to its first "[", kept in `m_pszNomBase`; the whole name otherwise.
  const wchar_t* pszGetNomBase();

  // ---- Layout, cursor, refresh and the other interface operations
  void GetZoneTexte(RECT& rect, uint32_t nDrapeaux);
  void GetRectangleTexte(RECT& rect, uint32_t nDrapeaux) override { GetZoneTexte(rect, nDrapeaux); }
  // As a popup's anchor: the edit itself, or the combo box whose edit part it is; its input zone is its client area.
  CChamp* pclGetChampSaisieAncre() override;
  void GetRectZoneSaisieEcran(RECT& rect) override;
  // The control layer's placement, then the view's formatting rectangle, the client size kept.
  void MetAJourZoneTexte();
  void ActualisePlacement() override { MetAJourZoneTexte(); }
  void MetAJourZoneTexteVue();
  void GetBandesHautBas(RECT& rcHaut, RECT& rcBas);
  void MetAJourAffichage(int32_t nMode, intptr_t nPremier, intptr_t nSecond);
  void MetAJourApresChangement(intptr_t nPremier, intptr_t nSecond);
  int32_t RafraichitApresChangement(intptr_t nPremier, intptr_t nSecond);
  void Rafraichit(const RECT* pRect, uint32_t nDrapeaux);
  // The controls laid over the edit are painted at once, or redrawn over their whole windows.
  void MetAJourSuperposes();
  void RedessineSuperposes();
  using CChamp::RecreeFenetre;
  void RecreeFenetre();
  void Reinitialise();
  void AppliqueLectureSeule();
  void CopieStyle(CChampSaisie& source, bool bAvecPolice);
  // A rich-text edit of the default background on a loaded image frame takes the colour of the middle of the
  // frame's current cell as its background.
  void PrendCouleurFondDuCadre();
  void DessineCadres(CContexteDessin& contexte);
  bool bSetOptionsDefilement(bool bAutoV, bool bAutoH, int32_t eModeV, int32_t eModeH);
  bool bCalculeTailleContenu(SIZE& taille, uint32_t nDrapeaux, int32_t nLargeurMax, int32_t nHauteurMax);
  bool bTailleContenu(SIZE& taille, int32_t nLargeurMax, int32_t nHauteurMax, int32_t nMode);
  bool bFondTransparent() override;
  bool bTronqueLignes(CChaine& sTexte, int32_t nLignes);
  bool bGetZoom(int32_t& nNumerateur, int32_t& nDenominateur);
  bool bSetZoom(int32_t nNumerateur, int32_t nDenominateur);
  int32_t nGetHauteurLigne();
  int32_t nGetHauteurMinimale();
  int32_t nGetPremiereLigneVisible();
  bool bFondNonUni();
  bool bFondAvecImage() override;
  bool bFondParentRequis() override;
  // A visible image control with a window and a picture lies under the edit.
  bool bImageSousJacente();
  // The parent window never paints an edit that has the focus, prints, or edits a table's column.
  bool bPeintParFenetreParente(uint32_t nOptions) override;
  bool bTexteUnicode();
  // Over the text: an edit that takes no input shows its own cursor, else the arrow; otherwise the application's
  // cursor file for edits when it has none of its own, else its own or the I-beam.
  bool bAppliqueCurseurSouris(int32_t nZone) override;
  // None when the application's cursor file for edits stands for the edit's own.
  HCURSOR hGetCurseur();
  // The objects that live with the window: timers, the spelling object and the rich edit's callback.
  void LibereObjets() override;
  bool bVerificationAutomatique();
  // Asks the window for one later pass of the check as the user types (the input-assistance message), in place of
  // any pass still waiting; nothing without a window.
  void PlanifieVerificationDifferee();
  void SetOptionOrthographe(bool bActive);
  void SetOptionLiens(bool bActive);
  void SetSaisieEncre(bool bActive);
  void EnvoieModeEncre();

  // ---- Drag and drop of text (edit_drag_drop.cpp)
  // The selected text, without the fallback, into the drag's data: CF_TEXT in the edit's code page for a window in
  // 8-bit mode, else CF_UNICODETEXT.
  void DonneDonneesGlisser(CSourceDonnees* pclDonnees);
  // The control layer's automatic drag: the selected text, and the effects that the edit allows.
  void RemplitDonneesGlisser(CSourceDonnees* pclDonnees, POINT point, DWORD& nEffets) override;
  // A press on the selection of an edit that may be a drag source drags it; true when a drag ran.
  bool bGlisseSelection(POINT point);
  // A move of the edit's text ended on another control: the moved selection leaves the edit.
  void FinDeplacementSource() override;
  // The selected text without formatting; with bRepli, an edit without the focus and with nothing selected answers
  // the text that lay selected when the focus left.
  void GetTexteSelectionBrut(CChaine& sTexte, bool bRepli);
  // The option of `GetTexteFenetre` whose text the selection's positions count in: the text as shown, and for a
  // rich edit with single line ends.
  int32_t nOptionTexteSelection();
  void SetModeDepot(int32_t nMode);
  bool bAccepteDepot() const;
  void SupprimeSelection();
  void SupprimeSelectionDeplacee();
  // The drop of a text at a client point; a move (bDeplacement) from the drag's source control takes the text away
  // from it. False when the drop is refused and the text stays as it was.
  bool bDeposeTexte(const wchar_t* pszTexte, POINT point, bool bDeplacement, CChampStandard* pclSource);
  bool bPointDansSelection(POINT point);
  int32_t nInsereTexte(const wchar_t* pszTexte, int32_t nPosition);
  // The control layer's automatic drop of text onto the edit: the effect offered over it, and the drop.
  DWORD nSurvolDepotAuto(IDataObject* pclDonnees, DWORD nTouches, POINT point) override;
  bool bDepotAuto(IDataObject* pclDonnees, DWORD nEffet, POINT point) override;
  // The dropped text: CF_TEXT from the edit's code page for a window in 8-bit mode, else CF_UNICODETEXT.
  bool bLitTexteDepose(IDataObject* pclDonnees, CChaine& sTexte);

  // ---- Completion from the bound data file
  // A binding changed from a text, or read again from its text, starts the completion again.
  bool bAffecteLien(const wchar_t* pszTexte, CXError* pclErreur) override;
  void RetablitLien() override;
  void MajSaisieTapee(const CChaine& sAvant, const CChaine& sApres);
  void RestaureSaisieTapee();
  bool bEstEditeurDeTable();
  // The table that edits in place with this edit now, or null.
  ox::HoteEditeurEnPlace* pclGetHoteEdition();
  // The table over whose column title this edit is the entry that searches the column, or null: the table completes
  // what is typed there.
  ox::HoteEditeurEnPlace* pclGetTableSaisieEntete();
  // The element whose text the edit shows in its place, told of the changes and asked at the exit; null unlinks.
  void SetElementLie(ox::ElementSaisieLiee* pclElement) { m_pclElementLie = pclElement; }
  ox::ElementSaisieLiee* pclGetElementLie() const { return m_pclElementLie; }
  bool bPrepareCompletionFichier();
  // The first value that completes the text: from the bound file; in the entry over a table's column title or in a
  // table's in-place editor, from the cells of the column. 0 and the value found, -1 when none.
  int32_t nChercheCompletion(const wchar_t* pszTexte, CValeur& valeur);
  // The first record of a file, in its item's order, whose item begins with the text: 0 and the item's value (that
  // element of an array item), -1 when none. The file's current record stays where it was.
  static int32_t nChercheDebutDansSource(CContexteQF& source, const wchar_t* pszFichier, const wchar_t* pszRubrique,
                                         int32_t nIndice, const wchar_t* pszTexte, CValeur& valeur);
  int32_t nCompleteSaisie();
  // The plain text of an RTF text, as a hidden rich-text editor reads it; false when none could be made.
  bool bTexteBrutDeRTF(const wchar_t* pszRTF, CChaine& sBrut);

  // ---- Focus and mouse
  void ApresCreationFenetre();
  void RecoitFocus();
  void PerdFocus(HWND hSuivante);
  // The edit keeps its selection when it loses the focus: a password, or a window that shows its selection then.
  bool bGardeSelectionSansFocus();
  void RestaureSelectionSauvee();
  void SourisBoutonGaucheEnfonce(WPARAM wParam, LPARAM lParam);
  void PlaceCurseur(int32_t nPosition);
  // The client point of a character; (-1, -1) when it has none. bRepliFin: in several lines, the end of the text
  // answers the point just after its last character.
  POINT GetPositionCaractere(int32_t nPosition, bool bRepliFin = false);
  void QuitteFormeSaisie();
  // bActif: the edit is shown or has the focus.
  void MajBarreMiseEnForme(bool bActif);
  bool bBarreMiseEnFormeAttachee(void** ppclBarre = nullptr);
  bool bCurseurEnFin();
  bool bFormeSaisieDistincte();
  // Greyed refuses; otherwise the control layer's test, tab order and visibility included.
  bool bPeutPrendreFocus() override;
  bool bPeutPrendreFocusVisible();
  bool bSaisieVideEquivalente(const wchar_t* pszTexte);
  // A press in an edit that cannot take the focus, inside an MDI child that is not the active one: the child is
  // activated instead.
  void ActiveFilleMDIInactive();
  static CFenetre* pclCadreMDI(CFenetre* pclFenetre);
  // Clear-button modes 1 and 2: the button shows or hides as the focus comes and goes.
  bool bBoutonEffacerSelonFocus() const;

  // ---- Answers to the control interface and to the layers that use it (edit_queries.cpp)
  // Property 1 handed to a receiver: null (0x500) for a text that counts as empty under property 266, an 8-bit
  // text in the edit's code page for an 8-bit execution or a rich or HTML text, else `GetValeur`'s value.
  void LitValeur(CRecepteurValeur& recepteur) override;
  void ActualiseVerificationOrthographe();
  // The bound data moved into the edit: with bit 0x1 of the flags (`kTransfertSansDoublon`), a value equal to the
  // one the edit holds changes nothing meanwhile (`m_bIgnoreSiEgal`).
  bool bFichierVersEcran(int32_t nDrapeaux, CXError* pclErreur) override;
  bool AffecteSansDoublon(uint32_t nDrapeaux, CXError* pclErreur);
  void AppliqueEtat(int32_t nEtat);
  void ArreteMinuterieSaisie();
  // WM_VSCROLL with the control's own scroll bar; mode 0 for the window's message, 2 for a scroll back to a
  // recorded position.
  LRESULT DefilementVertical(WPARAM wParam, LPARAM lParam, int32_t nMode);
  void GetRectangleTexteEcran(RECT& rect);
  void ReinitialiseCadres();
  void SetChargement(bool bChargement);
  void SetMarqueChargement(bool bChargement) override { SetChargement(bChargement); }
  // The text colour is the style element's font colour; a rich edit's window takes it for its whole text too.
  void SetCouleurTexte(uint32_t nCouleur);
  void GetCouleurTrait(uint32_t& nCouleur) override;
  void SetCouleurTrait(uint32_t nCouleur) override;
  void SetCouleurFond(uint32_t nCouleur) override;
  CPolice* pclGetPolice() override;
  // The colour ox::kKeepColour keeps the text colour; a window that changes between 8-bit and UTF-16 texts with
  // the font is made again.
  void SetPolice(const LOGFONTW& police, uint32_t nCouleur) override;
  // -1: the edit's texts take the window's or the application's code page.
  void SetPageCodeSaisie(int32_t nPageCode);
  int32_t nGetTailleMemoire(uint32_t nDrapeaux) override;
  // The VM type under which a property's value is declared: for the value, date and time, date or time, else any.
  uint16_t nGetTypeValeur(int32_t nPropriete);
  bool bBoutonEffacerVisible();
  bool bBoutonIntegreVisible();
  bool bDessinPersonnalise();
  bool bMasqueAccepteFichiers();
  bool bMasqueChoixFichier();
  bool bPasMotDePasse();
  uint32_t nGetCouleurFondPourImage();
  // Whether the edit, or the control whose part it is, is a table, tree table or tree view column's control.
  bool bEstColonne();

  // ---- Fields (the lower layers keep the window, view, controller, owner and scroll-bar objects)
  CMasque* m_pclMasque = nullptr;  // owned; built from the value kind and the mask value
  CValeur m_clValeur;              // the stored value; an empty Unicode text at first
  CValeur m_clValeurMin;           // bounds, null when not set
  CValeur m_clValeurMax;
  bool m_bRTF = false;
  bool m_bRichEditAncien = false;  // the rich-text view runs on the older rich-edit class
  bool m_bRenduPrive = false;      // a text style's hidden renderer of rich text, which no window shows
  bool m_bEncre = false;           // pen input asked for a rich-text edit
  bool m_bEncreActive = false;     // ink and gestures in force
  bool m_bHTML = false;
  bool m_bOptionHTML = true;
  bool m_bLiens = false;
  CLiensSaisie* m_pclLiens = nullptr;  // owned, made on demand
  bool m_bDetectionLiensEnAttente = false;
  UINT_PTR m_nMinuterieLiens = 0;
  bool m_bCorrectionAuto = false;
  IUnknown* m_pclCorrecteur = nullptr;                // the spelling service's object, one reference
  CCibleOrthographeSaisie m_cibleOrthographe{*this};  // what that object asks of the edit
  int32_t m_xClicDroit = -1;                          // last mouse position, moves included; -1, -1 for a keyboard menu
  int32_t m_yClicDroit = -1;
  CMinuterie m_clMinuterie1;   // spell-check request
  CMinuterie m_clMinuterie2;   // repaint of the spelling marks
  int32_t m_nLongueurMax = 0;  // 0: none
  bool m_bMultiligne = false;
  int32_t m_eTypeSaisie = ox::kEditText;
  uint16_t m_wTypeVM = ox::kVmTypeText;
  // The ten fields of the description's block of ten words, in its order: keep them together.
  int32_t m_eCadrage = ox::kEditLeft;
  bool m_bZeroEstVide = true;
  bool m_bSelectionneTout = false;
  bool m_bMotDePasse = false;  // only for the text kind
  bool m_bDefilementAutoV = false;
  bool m_bDefilementAutoH = true;  // off: word wrap
  bool m_bAscenseurVAncien = false;
  bool m_bAscenseurHAncien = false;
  bool m_bChampSuivantAuto = false;
  bool m_bObligatoire = false;
  int32_t m_eAscenseurV = ox::kScrollBarNone;
  int32_t m_eAscenseurH = ox::kScrollBarNone;
  bool m_bSelectionToutEnAttente = false;  // a whole-text selection pending from the focusing click
  int32_t m_xClicSelection = 0;
  int32_t m_yClicSelection = 0;
  int32_t m_nConversion = 0;  // currency conversion on when not 0
  CConvertisseurMonetaire* m_pclConversion = nullptr;
  bool m_bVideSiNull = false;
  bool m_bFondInactifStyle = true;  // greyed or read-only: the style's disabled background
  bool m_bModifie = false;
  int32_t m_eBoutonEffacer = ox::kClearNever;
  // The window text kept at each change and focus change, with the selection below. The string keeps its block
  // from one save to the next: a plain edit saves its whole text after every key.
  CChaine m_sTexteSauve;
  bool m_bTexteSauve = false;  // a text was kept (an empty one included)
  int32_t m_nSelDebutSauve = 0;
  int32_t m_nSelFinSauve = 0;
  CValeur m_clMasqueSaisie;  // a mask text or an integer mask code
  bool m_bDefilementVEnCours = false;
  wchar_t* m_pszOptionMasque = nullptr;  // the display-mask text
  bool m_bClicEnCours = false;
  IUnknown* m_pIOle = nullptr;  // the rich-text window's embedded-object callback (`CCallbackOleSaisieRTF`)
  // Lets the callback go, which then no longer reaches the edit.
  void LibereRappelOle();
  // What a rich-text edit keeps across its windows.
  struct EtatTexteRiche {
    // A value given before the window came (a description's initial value, a load): the new window takes it.
    bool bValeurEnAttente = false;
  } m_texteRiche;
  bool m_bCurseurAPlacer = false;
  bool m_bModificationEnCours = false;
  bool m_bMenuAffiche = false;
  bool m_bCompletionFichierActive = false;
  bool m_bCompletionFichier = false;
  void* m_pclFichierCompletion = nullptr;  // null: to be resolved
  CChaine m_szTexteCompletion;
  int32_t m_nCurseurCompletion = 0;
  bool m_bFrappeEnCours = false;
  ox::ElementSaisieLiee* m_pclElementLie = nullptr;  // not a reference: the element unlinks itself first
  int32_t m_eEllipse = 0;                            // 0, 0x4000 in a path, 0x8000 at the end, 0x40000 after a word
  int32_t m_nOptionDescriptionA = 1;
  int32_t m_eCadrageV = ox::kEditCentredV;
  int32_t m_nDecalageV = 0;
  int32_t m_nOptionDescriptionB = 0;  // Tab inserts four spaces in an HTML edit
  bool m_bGardeSelection = false;
  bool m_bSansSelectionApresRefus = false;  // a refused exit leaves the selection as it is
  bool m_bMemoriserHistorique = false;
  wchar_t* m_pszHistorique = nullptr;
  bool m_bHistoriqueModifie = false;
  bool m_bPopupRedimensionne = false;
  int32_t m_bTailleDD = 0;
  int32_t m_nLargeurDD = 0;
  int32_t m_nHauteurDD = 0;
  bool m_bPopupOuvert = false;
  bool m_bRemplissageDepuisListe = false;
  bool m_bSansPopup = false;
  bool m_bIgnoreSiEgal = false;  // skip-when-equal: a bound transfer is running with that flag
  wchar_t* m_pszNomBase = nullptr;
  int32_t m_nCacheV = -1;  // caches of the scroll-bar tests: answer and the height or width asked
  int32_t m_nCacheCleV = 0;
  int32_t m_nCacheH = -1;
  int32_t m_nCacheCleH = 0;
  int32_t m_nPageCode = -1;  // -1: none of its own
  wchar_t* m_pszTexteInvite = nullptr;
  uint32_t m_rgbTexteInvite = ox::kCouleurInviteDefaut;
  bool m_bInviteVisible = true;
  UINT_PTR m_nMinuterieInvite = 0;
  int32_t m_nFonduInvite = 0;  // 0..100 by 10
  CChaine m_sBulleComposee;    // the tooltip last composed for the window's tooltip
  bool m_bBarreOutils = false;
  bool m_bGardeBarreOutils = false;
  bool m_bAscenseurEnCours = false;
  bool m_bAscenseurVPrecedent = false;
  int32_t m_nJeuCaracteres = -1;
  bool m_bCalendrier = false;
  bool m_bRevele = false;
  int32_t m_nEtatBoutonCadre = ox::kBoutonCadreNormal;
  CChampCalendrier* m_pclCalendrier = nullptr;
  bool m_bCalculatrice = false;
  bool m_bInviteAuto = true;
  bool m_bBulleBornes = false;
  bool m_bColleEnCours = false;
  bool m_bCompletionChemin = false;
  CCompletionChemin* m_pclCompletion = nullptr;
  CReglageImage* m_pclImage = nullptr;  // owned
  CChampApercuFichier* m_pclApercu = nullptr;
  int32_t m_nOptionDescriptionC = 0;
  wchar_t* m_pszOptionDescription = nullptr;
  wchar_t* m_pszTexteBalise = nullptr;  // the marked-up source of the text shown
  bool m_bRevelationPermise = false;
  CRechercheSaisie* m_pclOccurrences = nullptr;  // owned; made by the first search of the window's texts
  void* m_pclEcouteurSaisie = nullptr;           // the spreadsheet's input listener
  bool m_bChronoSaisie = false;
  CChampListe* m_pclPopup = nullptr;
  bool m_bTextesUTF8 = false;  // the description's texts are UTF-8
  CChaine m_sFormatStockage;   // the storage format of a date, time or duration mask
  bool m_bChargement = false;  // the control is being loaded: its value goes in without the editing form

 protected:
  // The description's version as read, for the steps that depend on it after the load.
  uint32_t m_nVersionDescription = ox::kEditVersion;
  bool m_bFenetreInitialisee = false;  // the first window set-up ran
};

// Cuts the text to n characters unless it holds the escape character of marked-up texts.
void TronqueSansBalise(CChaine& sTexte, int32_t n);
// Puts a text on the clipboard in its UTF-16 and system 8-bit forms, in place of what it held. The caller has
// opened the clipboard; this closes it.
void EcritTextePressePapier(const wchar_t* pszTexte);

#endif  // CONTROLS_EDIT_EDIT_EDIT_H_
