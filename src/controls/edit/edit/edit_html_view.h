// CVueChampSaisieHTML_Win32: the HTML edit's operations on the page that the web browser control holds.
#ifndef CONTROLS_EDIT_EDIT_EDIT_HTML_VIEW_H_
#define CONTROLS_EDIT_EDIT_EDIT_HTML_VIEW_H_

#include <windows.h>
#include <exdisp.h>
#include <mshtml.h>
#include <oaidl.h>

#include <stdint.h>

#include <string>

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
// more than kHtmlCouleursMax of them, leaves the data as it was and answers false.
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

// The edit-view operations of an edit in HTML mode, on the document of the browser control that its view hosts:
// the page's text and source, the selection counted in characters, design mode, the default composition font,
// the format of the selection and the editing commands. Every interface reached is released before an operation
// returns; without a browser, document, selection or command target an operation does nothing and answers 0.
// The browser is the system's web browser control, or the stand-in that the host hands over where the system has
// none (docs/hosting.md).
class CVueChampSaisieHTML_Win32 {
 public:
  // The view keeps a reference on the browser.
  explicit CVueChampSaisieHTML_Win32(IWebBrowser2* pNavigateur);
  ~CVueChampSaisieHTML_Win32();
  CVueChampSaisieHTML_Win32(const CVueChampSaisieHTML_Win32&) = delete;
  CVueChampSaisieHTML_Win32& operator=(const CVueChampSaisieHTML_Win32&) = delete;

  // Design mode "On" when the edit may be edited (enabled and not read-only), else "Off" (browse mode).
  void AppliqueModeEdition(bool bEdition);
  // The page's source; an empty text over an empty page does nothing. A body colour in # notation right after
  // the body tag's bgColor attribute becomes the background colour.
  void SetTexte(const wchar_t* pszTexte);
  // The page's source as the browser holds it (the outer HTML of the page's root element).
  std::wstring GetTexte() { return SourcePage(); }
  // The body's text, not its source; empty without a document.
  std::wstring LitTexteFenetre();
  // The length of the body's text.
  int32_t nGetLongueurTexte() { return static_cast<int32_t>(LitTexteFenetre().size()); }
  // The background colour, 0x00BBGGRR, or the default colour code.
  void SetCouleurFond(uint32_t nCouleur);
  // The font becomes the editor's default composition font.
  void SetPolice(const stPoliceHTML& police);
  // Selection in characters from the document's start; nFin -1 is the end. bDefile brings it into view.
  void SetSelection(int32_t nDebut, int32_t nFin, bool bDefile);
  void GetSelection(int32_t& nDebut, int32_t& nFin);
  std::wstring GetTexteSelection();
  std::wstring GetHTMLSelection();
  // True when the selection is an object (an image) rather than text.
  bool bSelectionControle();
  bool bSetImageFond(const wchar_t* pszImage);
  bool bGetImageFond(std::wstring& sImage);
  // The text pasted as HTML at the selection.
  void InsereTexte(const wchar_t* pszTexte);
  void Annuler();
  void Copier();
  // bModifie: whether the page's source changed.
  void Couper(bool& bModifie);
  void Coller(bool& bModifie);
  void Efface(bool& bModifie);
  // Reads one format attribute of the selection into pPrecedent and, with pNouvelle, changes it; the answer says
  // whether a readable attribute was read or a change was made (1 without a command target).
  int32_t nFormatSelection(int32_t nGenre, const VARIANT* pNouvelle, VARIANT* pPrecedent);
  // Removes the selection's inline text colours, which would override a new one, by copying the selection,
  // taking the colours out of the clipboard's HTML and pasting it back; the clipboard keeps the changed HTML.
  void SupprimeCouleurs();

 private:
  IHTMLDocument2* pGetDocument();
  IOleCommandTarget* pGetCommandes();
  IHTMLTxtRange* pGetPlageSelection();
  // Sends a command with an optional argument and result; false when it could not be sent or failed.
  bool bExec(DWORD nCommande, DWORD nOption = OLECMDEXECOPT_DODEFAULT, VARIANT* pArgument = nullptr,
             VARIANT* pResultat = nullptr);
  std::wstring SourcePage();

  IWebBrowser2* m_pNavigateur = nullptr;
};

#endif  // CONTROLS_EDIT_EDIT_EDIT_HTML_VIEW_H_
