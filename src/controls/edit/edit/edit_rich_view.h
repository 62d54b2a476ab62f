// CVueChampSaisieRTF_Win32: the view of a rich-text edit, on the system's rich-edit window.
#ifndef CONTROLS_EDIT_EDIT_EDIT_RICH_VIEW_H_
#define CONTROLS_EDIT_EDIT_EDIT_RICH_VIEW_H_

#include <windows.h>

#include <richedit.h>

#include <stdint.h>

#include "controls/edit/edit/edit_view.h"

struct ITextDocument;

namespace ox {
// What the rich view is asked to draw into a context: the characters [nDebut, nFin) (nFin -1: to the end) over the
// rectangle (in the context's coordinates), on the background colour (the default colour or none: on what lies
// there). The text moves by the offset when one is given, else by the window's vertical scrolling; bOrigine draws
// the text at the rectangle itself, the context's window origin left as it is.
struct RequeteDessinRTF {
  HDC hdc = nullptr;
  RECT rect = {};
  int32_t nDebut = 0;
  int32_t nFin = -1;
  uint32_t nCouleurFond = 0xFF000000;
  bool bDecalage = false;
  POINT decalage = {};
  bool bOrigine = false;
  // Where the window's client corner lies in the context: a rich edit that renders no range prints its window
  // there, clipped to the rectangle.
  POINT origineClient = {};
};
// Pixels of a device's resolution in twips, and a rectangle of the device's pixels in twips.
int32_t nEnTwips(int32_t nPixels, int32_t nResolution);
RECT RectEnTwips(HDC hdc, RECT rect);
// The rich-edit libraries that the application context loaded (its flags), 0 when none.
uint32_t nBibliothequesRTF();
}  // namespace ox

// Shows a rich-text edit in a rich-edit window: the text goes in and out as RTF through streams, the selection
// and the character format are the window's, and the window may zoom. What it does not replace is the plain
// view's, on the same window.
class CVueChampSaisieRTF_Win32 : public CVueChampSaisie_Win32 {
 public:
  explicit CVueChampSaisieRTF_Win32(CChampSaisie* pclSaisie);

  // Decided each time the window is made: the older class without the newer library or when the edit asks for
  // it, the ink class when the edit takes ink and the ink library is there.
  const wchar_t* pszGetClasseFenetre() const override;

  // A text that begins with "{\rtf1" or "{\rtf{" goes in as RTF, any other as plain text. An RTF text equal to what
  // an empty window already answers changes nothing.
  void SetTexte(const wchar_t* pszTexte, int32_t nLongueur) override;
  // The content as RTF.
  void GetTexte(CChaine& sTexte) override;
  void SetSelection(int32_t nDebut, int32_t nFin, bool bDefile) override;
  void GetSelection(int32_t& nDebut, int32_t& nFin) override;
  // Nothing once a column's editor had a format of its own; a font of another resolution than the screen's goes
  // in at the screen's, the window zooming it; option 5 also gives the font's colour to the selection.
  void SetPolice(CPolice& police, int32_t nOption) override;
  void GetPositionDepuisCaractere(int32_t nIndex, POINT& point) override;
  int32_t nGetCaractereDepuisPosition(int32_t x, int32_t y) override;
  int32_t nGetHauteurLigneDe(int32_t nIndex) override { return nCalculeHauteurLigne(nIndex); }
  void SetCouleurFond(uint32_t nCouleur) override;
  void InsereTexte(const wchar_t* pszTexte) override { InsereTexteRiche(pszTexte); }
  // The plain view's handling, guarded: a rich edit that fails inside a message (an exception out of its window
  // procedure) is not trusted again. The edit makes its window anew in place, what its old window still receives
  // going to the default procedure, and the message answers 0. The view is gone when that happened.
  LRESULT nTraiteMessage(ox::EditMessage& message) override;

  // The size that the content asks for: the rich edit's resize request, the width of the text object model's
  // lines where it answers.
  void GetTailleContenu(SIZE& taille);
  // The rich edit's answer to a resize request, which the controller hands on.
  void SetRectDemande(const RECT& rect) { m_rcDemande = rect; }
  // The whole content drawn into a foreign context over the rectangle (in the context's coordinates).
  void DessineRTFDans(HDC hdc, RECT rect);
  // The request drawn in the request's background colour and the edit's text colour, the context's state put back.
  void DessineRequete(const ox::RequeteDessinRTF& requete);
  // Into a foreign context the rich edit renders all its text over the edit's text area; the window does not print.
  void DessineDansContexte(CContexteDessin& contexte, uint32_t nCouleurFond) override;
  // The window's paint: the background under a transparent rich edit, the rich edit's own painting, then the
  // controls laid over it, the links and the cue text.
  LRESULT nPeint(WPARAM wParam);
  // Set while the view changes the window's extended style: the change is the view's, not a new look.
  bool bStyleEtenduEnCours() const { return m_bStyleEtenduEnCours; }
  // The height in pixels that the text needs at the width on the device; 0 without window or width.
  int32_t nMesureHauteur(HDC hdc, int32_t nLargeur);
  // RTF goes in at the selection as RTF, any other text as text.
  void InsereTexteRiche(const wchar_t* pszTexte);
  // The selection replaced by the text as it stands: no RTF is read from it, the selection's format applies.
  void InsereTexteBrut(const wchar_t* pszTexte);
  // The selection streamed out as RTF.
  void GetRTFSelection(CChaine& sRTF);
  // False without a zoom (a ratio of 1, or none set).
  bool bGetZoom(int32_t& nNumerateur, int32_t& nDenominateur);
  bool bSetZoom(int32_t nNumerateur, int32_t nDenominateur);
  // The height of the line that holds the character, which a rich text's lines do not share.
  int32_t nCalculeHauteurLigne(int32_t nIndex);
  // The window's text object model document, one reference for the caller; null where the window has none.
  ITextDocument* pclGetDocument();
  // The colour of the whole text, the default for what is typed too.
  void SetCouleurTexte(uint32_t nCouleur);
  // The character format given to the selection; bold, italics, size or face in a table column's editor stop
  // later fonts from replacing it.
  void SetFormatSelection(CHARFORMAT2W& format);
  void SetFormatParagraphe(PARAFORMAT2& format);
  // The selection underlined, or no longer when it was.
  void BasculeSouligne();
  // The selection's character format, the mask telling what the whole selection shares.
  void GetFormatSelection(CHARFORMAT2W& format);
  bool bFormatApplique() const { return m_bFormate; }

 private:
  // Streams bytes in with the format (SF_RTF or SF_TEXT, with SFF_SELECTION or not).
  void EnvoieFlux(WPARAM nFormat, const void* pOctets, size_t nOctets);
  // What follows a format change: the spelling marks, the repaint and the links' copy of the text.
  void ApresFormat();
  // Renders the characters [nDebut, nFin) (nFin -1: to the end) into the rectangle in twips, with room below it
  // (bMargeBas) so that a cut line is drawn whole; bRendu false measures and answers the rectangle that the text took.
  RECT FormateZone(HDC hdc, RECT rectTwips, bool bRendu, int32_t nDebut, int32_t nFin, bool bMargeBas = true);
  // The drawing of a request, in the context's current colours (see `DessineRequete`).
  void DessinePourRequete(const ox::RequeteDessinRTF& requete);
  // The window's client area as the window paints it, its corner at the point of the context.
  void ImprimeFenetre(HDC hdc, POINT coin);
  // Sets or clears WS_EX_TRANSPARENT under the guard; answers the extended style before.
  LONG nRendTransparent(bool bTransparent);
  void RemetStyleEtendu(LONG nStyle);
  // The zoomed path: the text drawn at 100 % into a metafile, played over the rectangle.
  void DessineParMetafichier(HDC hdc, RECT rect, int32_t nDebut, int32_t nFin, int32_t nNumerateur,
                             int32_t nDenominateur);

  uint32_t m_nCouleurFondRiche;
  RECT m_rcDemande = {};               // the rich edit's last resize request; emptied before each request
  bool m_bFormate = false;             // a format of bold, italics, size or face was applied in a column's editor
  bool m_bStyleEtenduEnCours = false;  // the view is changing the window's extended style
  bool m_bSansRendu = false;           // the rich edit rendered no range it was given: it is printed instead
};

#endif  // CONTROLS_EDIT_EDIT_EDIT_RICH_VIEW_H_
