// CVueChampSaisieHTML_Win32: the view of an HTML edit, on the page that the web browser control holds.
#ifndef CONTROLS_EDIT_EDIT_EDIT_HTML_VIEW_H_
#define CONTROLS_EDIT_EDIT_EDIT_HTML_VIEW_H_

#include <windows.h>
#include <exdisp.h>
#include <mshtml.h>
#include <oaidl.h>

#include <stdint.h>

#include <string>

#include "controls/base/standard_controller.h"
#include "controls/edit/edit/edit_view.h"
#include "controls/hosted/activex/browser_host.h"

namespace ox {
// The editing commands of the browser's command group that the HTML edit sends.
enum HtmlCommand : DWORD {
  kIdmCopy = 15,
  kIdmCut = 16,
  kIdmDelete = 17,
  kIdmFontName = 18,
  kIdmFontSize = 19,
  kIdmPaste = 26,
  kIdmUndo = 43,
  kIdmBackColor = 51,
  kIdmBold = 52,
  kIdmForeColor = 55,
  kIdmItalic = 56,
  kIdmJustifyCenter = 57,
  kIdmJustifyLeft = 59,
  kIdmJustifyRight = 60,
  kIdmUnderline = 63,
  kIdmStrikethrough = 91,
  kIdmHyperlink = 2124,
  kIdmImage = 2168,
  kIdmHtmlEditMode = 2316,
  kIdmComposeSettings = 2318,
};
// The browser's command group for its editing commands.
inline constexpr GUID kCgidMshtml = {0xDE4BA900, 0x59CA, 0x11CF, {0x95, 0x92, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

// The format attributes of a selection that the language functions read and change.
enum HtmlFormatKind : int32_t {
  kHtmlFormatBold = 0,
  kHtmlFormatItalic = 1,
  kHtmlFormatUnderline = 2,
  kHtmlFormatTextColour = 3,
  kHtmlFormatSize = 5,
  kHtmlFormatFontName = 6,
  kHtmlFormatAlignment = 7,
  kHtmlFormatStrikethrough = 8,
  kHtmlFormatBackColour = 10,
};
// The library's colour code for "the default colour".
inline constexpr uint32_t kHtmlCouleurDefaut = 0xFF000000;
// A text range moved by this many characters reaches either end of any document.
inline constexpr LONG kHtmlDeplacementMax = 2147483647;

// The HTML size (1 to 7) for a point size, the sign ignored; 0 gives -1.
int32_t nTailleHTMLDepuisPoints(int32_t nPoints);
// The point size of an HTML size 1 to 7, -1 for any other.
int32_t nPointsDepuisTailleHTML(int32_t nTaille);
// The colour given right after "<BODY bgColor=#" (any letter case, no spaces) in a page's source, as 0x00BBGGRR.
bool bCouleurFondDansSource(const wchar_t* pszSource, uint32_t& nCouleur);
// Removes from clipboard HTML data every inline colour declaration (from "COLOR:" up to and including its
// semicolon) of a `style="COLOR:` attribute; true when at least one went. A declaration without its semicolon, or
// more than kHtmlCouleursMax of them, leaves the data as it was and answers false. The byte offsets of the data's
// description (its page, fragment and selection) follow the bytes removed before them.
inline constexpr int kHtmlCouleursMax = 10000;
bool bRetireCouleursHTML(std::string& donnees);
}  // namespace ox

// What the HTML edit needs of its font: the pixel height at 96 DPI, the weight, the styles, the colour and the face.
struct stPoliceHTML {
  int32_t nHauteur = 0;
  int32_t nGraisse = FW_NORMAL;
  bool bItalique = false;
  bool bSouligne = false;
  COLORREF nCouleur = 0;
  std::wstring sNom;
};

// The view of an edit in HTML mode: the browser host of the system's web browser control (or of the stand-in
// that the host hands over where the system has none, docs/hosting.md), whose page it switches to design mode and
// drives as the plain and rich-text views drive their windows: the page's text and source, the selection counted in
// characters, the default composition font, the format of the selection and the editing commands. Every interface
// reached is released before an operation returns; without a browser, document, selection or command target an
// operation does nothing and answers 0.
class CVueChampSaisieHTML_Win32 : public CHoteNavigateur, public CInterfaceVueSaisie {
 public:
  explicit CVueChampSaisieHTML_Win32(CChampSaisie* pclSaisie);
  // A view without an edit over a browser made elsewhere: its page operations alone. The view keeps a reference.
  explicit CVueChampSaisieHTML_Win32(IWebBrowser2* pNavigateur);
  ~CVueChampSaisieHTML_Win32() override;

  CChampSaisie* pclGetSaisie() const;
  CInterfaceVueSaisie* pclGetInterfaceSaisie() override { return this; }
  // The browser is made, given the client site and, when the view is live, an empty page in design mode.
  bool bFenetreCreee() override;
  // The page lies inside the edit's frames, where a plain edit has its text.
  void GetRectangleInterne(RECT& rect) const override;
  // The page may run its scripts while it is being edited.
  bool bScriptsAutorises() override { return bModeEdition(); }

  // Design mode: the edit exists, is enabled and is not read-only.
  bool bModeEdition();
  // Design mode "On" when the edit may be edited, else "Off" (browse mode).
  void AppliqueModeEdition(bool bEdition);

  // An empty text over an empty page does nothing. A body colour in # notation right after the body tag's bgColor
  // attribute becomes the background colour.
  void SetTexte(const wchar_t* pszTexte, int32_t nLongueur = -1) override;
  // The page's source as the browser holds it (the body's outer HTML).
  void GetTexte(CChaine& sTexte) override { sGetSourceHTML(sTexte); }
  int32_t nGetLongueurTexte() override { return static_cast<int32_t>(TexteCorps().size()); }
  // The body's text, not its source; empty without a document.
  void LitTexteFenetre(CChaine& sTexte) override;
  std::wstring TexteCorps();
  void SetPositionCurseur(int32_t nPosition) override { SetSelection(nPosition, nPosition, false); }
  void AllerALigne(int32_t /*nLigne*/) override {}
  int32_t nGetPositionCurseur() override;
  // Selection in characters from the document's start; nFin -1 is the end. bDefile brings it into view.
  void SetSelection(int32_t nDebut, int32_t nFin, bool bDefile) override;
  void GetSelection(int32_t& nDebut, int32_t& nFin) override;
  // The font becomes the editor's default composition font.
  void SetPolice(CPolice& police) override;
  void SetPolice(const stPoliceHTML& police);
  // The background colour, 0x00BBGGRR, or the default colour code.
  void SetCouleurFond(uint32_t nCouleur) override;
  bool bImpressionEnCours() override { return m_bImpression; }
  void GetPositionDepuisCaractere(int32_t nIndex, POINT& point) override;
  int32_t nGetCaractereDepuisPosition(int32_t x, int32_t y) override;
  // A page has no lines of its own.
  int32_t nGetLigneDepuisCaractere(int32_t /*nIndex*/) override { return 0; }
  int32_t nGetDebutLigne(int32_t /*nLigne*/) override { return 0; }
  int32_t nGetNombreLignes() override { return -1; }
  bool bCurseurSurDerniereLigne() override { return false; }
  void SetLimiteTexte(int32_t /*nLongueur*/) override {}
  bool bGetDepassement(const wchar_t* /*pszTexte*/, int32_t /*nLargeur*/, int32_t& nExces) override {
    nExces = 0;
    return false;
  }
  int32_t nGetHauteurLigne() override { return kHauteurLigne; }
  // The height of the character's rectangle; 16 when the page gives none.
  int32_t nGetHauteurLigneDe(int32_t nIndex) override;
  void VerifieCaractereMotDePasse() override {}
  void MetAJourRectangleFormatage() override {}
  bool bAfficheBulleErreur(const wchar_t* /*pszTitre*/, const wchar_t* /*pszTexte*/) override { return false; }
  // Tab as four spaces when the edit asks it; keys that the browser translates stop there; the rest goes to the
  // window's procedure.
  LRESULT nTraiteMessage(ox::EditMessage& message) override;
  // The text pasted as HTML at the selection.
  void InsereTexte(const wchar_t* pszTexte) override;
  // The selection replaced by the text as it reads: its markup characters are shown, never taken as tags.
  void InsereTexteBrut(const wchar_t* pszTexte);
  bool bPeutAnnuler() override { return true; }
  void Annuler() override;
  void Copier() override;
  // bModifie: whether the page's source changed (Efface always says so).
  void Couper(bool& bModifie) override;
  void Coller(bool& bModifie) override;
  void Efface(bool& bModifie) override;
  void AppliqueLectureSeule() override { AppliqueModeEdition(bModeEdition()); }

  // The browser's zoom, given at 96 dpi.
  bool bSetZoom(int32_t nZoom);
  std::wstring GetTexteSelection();
  std::wstring GetHTMLSelection();
  // True when the selection is an object (an image) rather than text.
  bool bSelectionControle();
  // Has the browser ask the user for a picture and insert it at the selection (or change the selected one); false
  // when the browser could not be asked.
  bool bInsereImage();
  // Asks the user for an address in the runtime's link window: the selection becomes a link to it (with nothing
  // selected, the address itself without its scheme), or the selection's link takes it.
  void EditeLien();
  bool bSetImageFond(const wchar_t* pszImage);
  bool bGetImageFond(std::wstring& sImage);
  // Reads one format attribute of the selection into pPrecedent and, with pNouvelle, changes it; the answer says
  // whether a readable attribute was read or a change was made (1 without a command target).
  int32_t nFormatSelection(int32_t nGenre, const VARIANT* pNouvelle, VARIANT* pPrecedent);
  // Removes the selection's inline text colours, which would override a new one, by copying the selection,
  // taking the colours out of the clipboard's HTML and pasting it back; the clipboard keeps the changed HTML.
  void SupprimeCouleurs();
  // Gives the keyboard focus to the document; the first time, twice (the first focus only activates the page).
  void DonneFocus();
  // The browser's innermost window: the deepest child window with the view window's client rectangle.
  HWND hGetFenetreInterne();
  // The browser window's messages, before the browser: keys go to the edit's key handling (Enter never to the
  // window's shortcuts), characters to its character handling, the wheel only to an edit that can take the focus;
  // the character 0x80 reaches the page unchanged and counts as the user's change.
  bool bFiltreMessage(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) override;
  bool bMoletteTransmise() const { return m_bMoletteTransmise; }

 private:
  static constexpr int32_t kHauteurLigne = 12;
  static constexpr int32_t kHauteurLigneDefaut = 16;

  IOleCommandTarget* pGetCommandes();
  IHTMLTxtRange* pGetPlageSelection();
  // Sends a command with an optional argument and result; false when it could not be sent or failed.
  bool bExec(DWORD nCommande, DWORD nOption = OLECMDEXECOPT_DODEFAULT, VARIANT* pArgument = nullptr,
             VARIANT* pResultat = nullptr);
  std::wstring SourcePage();
  // The address of the link that holds the range, else of the first link inside it; empty without one.
  std::wstring AdresseLienDans(IHTMLTxtRange* pPlage);
  // The rectangle of character n in the page, false when the page gives none.
  bool bRectangleCaractere(int32_t nIndex, RECT& rect);

  bool m_bImpression = false;        // no operation of this view prints
  bool m_bFocusDonne = false;        // the document had the focus once
  bool m_bOleInitialise = false;     // this view initialised COM for its thread
  bool m_bMoletteTransmise = false;  // a wheel message is being handed to the browser's window
  bool m_bGaucheTenu = false;        // the left button was down at the browser window's last mouse move
  bool m_bCaractereDirect = false;   // the character 0x80 is being sent on to the browser's window
};

// The controller of an edit in HTML mode: the page keeps the caret and the selection, so the edit only hears of
// the focus coming and going, and the document is given the focus when the control's window gets it.
// TODO(hosted): it is the HTML control's window controller, which also hands the browser's own windows' messages
// and the left button to the edit.
class CFenChampSaisieHTML : public CControleurStandard {
 public:
  explicit CFenChampSaisieHTML(CChampSaisie* pclSaisie);
  CChampSaisie* pclGetSaisie() const;
  LRESULT OnSetFocus(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam) override;
  // The page lies inside the edit's frames, which the non-client area holds.
  LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam) override;
};

#endif  // CONTROLS_EDIT_EDIT_EDIT_HTML_VIEW_H_
