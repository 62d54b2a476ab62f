// CVueChampSaisie_Win32: the view of a plain edit, on the system's "EDIT" window.
#ifndef CONTROLS_EDIT_EDIT_EDIT_VIEW_H_
#define CONTROLS_EDIT_EDIT_EDIT_VIEW_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_view.h"
#include "controls/edit/edit/edit.h"
#include "core/system/owned_handle.h"

class CChaine;
class CChampSaisie;
class CPolice;

namespace ox {
// A view puts a text into an edit's window from another thread (wParam: the text): the window's thread sets it.
inline constexpr UINT kMessageTexteVue = 0x76C;
}  // namespace ox

// What an edit, its controller and the controls that host an edit ask of its view about text, caret, selection and
// lines, and the editing commands, whichever view shows it (plain, rich text or HTML). Without a native window
// every operation does nothing and answers 0, false or an empty text.
class CInterfaceVueSaisie {
 public:
  // The text up to its terminating NUL; the plain view ignores the length.
  virtual void SetTexte(const wchar_t* pszTexte, int32_t nLongueur) = 0;
  // The text as the view keeps it (empty without a window).
  virtual void GetTexte(CChaine& sTexte) = 0;
  virtual int32_t nGetLongueurTexte() = 0;
  // The text as the window shows it, or the marked-up source that the edit keeps for it.
  virtual void LitTexteFenetre(CChaine& sTexte) = 0;
  virtual void SetPositionCurseur(int32_t nPosition) = 0;
  // Lines count from 1; a single-line edit and line 0 do nothing.
  virtual void AllerALigne(int32_t nLigne) = 0;
  virtual int32_t nGetPositionCurseur() = 0;
  // bDefile: the caret is scrolled into view.
  virtual void SetSelection(int32_t nDebut, int32_t nFin, bool bDefile) = 0;
  virtual void GetSelection(int32_t& nDebut, int32_t& nFin) = 0;
  // The font at the control's resolution, without a redraw.
  virtual void SetPolice(CPolice& police) = 0;
  virtual void SetCouleurFond(uint32_t nCouleur) = 0;
  // True while the window prints its client area into a foreign device context.
  virtual bool bImpressionEnCours() = 0;
  virtual void GetPositionDepuisCaractere(int32_t nIndex, POINT& point) = 0;
  virtual int32_t nGetCaractereDepuisPosition(int32_t x, int32_t y) = 0;
  virtual int32_t nGetLigneDepuisCaractere(int32_t nIndex) = 0;
  virtual int32_t nGetDebutLigne(int32_t nLigne) = 0;
  virtual int32_t nGetNombreLignes() = 0;
  virtual bool bCurseurSurDerniereLigne() = 0;
  // The longest text that the window takes, 0 for no limit.
  virtual void SetLimiteTexte(int32_t nLongueur) = 0;
  // Whether the text is wider than the width in the control's font; nExces: by how much.
  virtual bool bGetDepassement(const wchar_t* pszTexte, int32_t nLargeur, int32_t& nExces) = 0;
  virtual int32_t nGetHauteurLigne() = 0;
  // The height of the line that holds the character; the plain view's lines are all alike.
  virtual int32_t nGetHauteurLigneDe(int32_t nIndex) = 0;
  // A masked password's character becomes the asterisk when the control's font cannot draw it.
  virtual void VerifieCaractereMotDePasse() = 0;
  virtual void MetAJourRectangleFormatage() = 0;
  // A refusal shown in a balloon on the window, under the title and with the error icon; false when none showed.
  virtual bool bAfficheBulleErreur(const wchar_t* pszTitre, const wchar_t* pszTexte) = 0;
  // The message through the window's own procedure, with the edit's additions; the message's first parameter may
  // be rewritten.
  virtual LRESULT nTraiteMessage(ox::EditMessage& message) = 0;
  // The text replaces the selection as a paste would.
  virtual void InsereTexte(const wchar_t* pszTexte) = 0;
  virtual bool bPeutAnnuler() = 0;
  virtual void Annuler() = 0;
  // The three commands tell through bSelectionSupprimee whether their caller must treat the selection as deleted
  // itself: only Efface does.
  virtual void Couper(bool& bSelectionSupprimee) = 0;
  virtual void Copier() = 0;
  virtual void Coller(bool& bSelectionSupprimee) = 0;
  virtual void Efface(bool& bSelectionSupprimee) = 0;
  // The control's read-only state given to the window.
  virtual void AppliqueLectureSeule() = 0;

 protected:
  ~CInterfaceVueSaisie() = default;
};

// Shows a plain edit's text in its native "EDIT" window, which the library subclasses: the system keeps the text,
// the caret and the selection; the view gives the window its font and its length limit, answers the window's
// colour message, draws the text itself where the window cannot (into a foreign context, a password shown in
// clear, a combo box's edit part) and sends every standard edit message through the window's own procedure so
// that the library's handling is not entered again.
class CVueChampSaisie_Win32 : public CVueChamp_Win32, public CInterfaceVueSaisie {
 public:
  // bFenetreSysteme: the text lives in the system's edit window (every plain edit so far).
  CVueChampSaisie_Win32(CChampSaisie* pclSaisie, bool bFenetreSysteme);
  ~CVueChampSaisie_Win32() override;

  CChampSaisie* pclGetSaisie() const;
  const wchar_t* pszGetClasseFenetre() const override { return L"EDIT"; }
  // Reads the window's style once it exists: a window without ES_MULTILINE runs a single line.
  bool bInitialise() override;
  void Libere() override;
  CInterfaceVueSaisie* pclGetInterfaceSaisie() override { return this; }

  // From another thread the window's own thread sets the text.
  void SetTexte(const wchar_t* pszTexte, int32_t nLongueur) override;
  void GetTexte(CChaine& sTexte) override;
  void LitTexteFenetre(CChaine& sTexte) override;
  int32_t nGetLongueurTexte() override;
  void SetPositionCurseur(int32_t nPosition) override;
  void AllerALigne(int32_t nLigne) override;
  int32_t nGetPositionCurseur() override;
  void SetSelection(int32_t nDebut, int32_t nFin, bool bDefile) override;
  void GetSelection(int32_t& nDebut, int32_t& nFin) override;
  void SetPolice(CPolice& police) override { SetPolice(police, 0); }
  // nOption 5 redraws the window.
  virtual void SetPolice(CPolice& police, int32_t nOption);
  // The window asks the control's colour at each colour message; a new colour repaints it.
  void SetCouleurFond(uint32_t nCouleur) override;
  bool bImpressionEnCours() override { return m_bImpression; }
  void GetPositionDepuisCaractere(int32_t nIndex, POINT& point) override;
  int32_t nGetCaractereDepuisPosition(int32_t x, int32_t y) override;
  int32_t nGetLigneDepuisCaractere(int32_t nIndex) override;
  int32_t nGetDebutLigne(int32_t nLigne) override;
  int32_t nGetNombreLignes() override;
  bool bCurseurSurDerniereLigne() override;
  void SetLimiteTexte(int32_t nLongueur) override;
  bool bGetDepassement(const wchar_t* pszTexte, int32_t nLargeur, int32_t& nExces) override;
  int32_t nGetHauteurLigne() override;
  int32_t nGetHauteurLigneDe(int32_t) override { return nGetHauteurLigne() + 1; }
  void VerifieCaractereMotDePasse() override;
  // A window that lays out several lines (a single line runs as one too), or a table column's editor, takes the
  // control's text area as its formatting rectangle.
  void MetAJourRectangleFormatage() override;
  // The window is moved onto the control's client area while the balloon shows, so that it points at the text.
  bool bAfficheBulleErreur(const wchar_t* pszTitre, const wchar_t* pszTexte) override;
  LRESULT nTraiteMessage(ox::EditMessage& message) override;
  void InsereTexte(const wchar_t* pszTexte) override;
  bool bPeutAnnuler() override;
  void Annuler() override;
  void Couper(bool& bSelectionSupprimee) override;
  void Copier() override;
  void Coller(bool& bSelectionSupprimee) override;
  void Efface(bool& bSelectionSupprimee) override;
  void AppliqueLectureSeule() override;

  // Set while the view puts a text into the window: the change is not the user's.
  bool bTexteEnCours() const { return m_bTexteEnCours; }
  bool bMonoLigne() const { return m_bMonoLigne; }
  // The answer to the window's colour message: the text and background colours set into the context, and the
  // brush of the background (the stock null brush for a transparent one).
  HBRUSH hCouleursFenetre(HDC hdc);
  // The text colour that the edit shows its text in: its mask's colour for a numeric value without the focus,
  // the greyed colour while greyed.
  COLORREF nGetCouleurTexte();
  void OnTailleClient(const RECT& rect, SIZE taille, bool bCreation) override;
  // The edit's image in any drawing context (a capture, a print, a transition): the window prints its client area,
  // or the view draws the text itself where the window cannot (see `bDessineTexteSoiMeme`), then the cue text.
  void PeintContenu(CContexteDessin& contexte) override;
  // The image without the cue text, over the background colour; an empty edit without the focus that takes input
  // draws nothing.
  virtual void DessineDansContexte(CContexteDessin& contexte, uint32_t nCouleurFond);
  // Whether the view draws the text itself rather than having the window print it: a context moved from the
  // window's corner, a static display, an unfocused single line with an ellipsis, marked-up text or a uniform
  // background asked for, a password on no background; a masked password left-aligned always prints.
  bool bDessineTexteSoiMeme(const CContexteDessin& contexte);
  // The system theme's edit frame over the rectangle (in the context's coordinates before its origin), in the
  // edit's state; false when the edit does not take the system's look or the theme has no edit part, and the
  // style's frame is drawn instead.
  bool bDessineCadreTheme(CContexteDessin& contexte, RECT rect);
  // The same for an edit on any window (an HTML edit's, whose view is the browser's host).
  static bool bDessineCadreThemeDe(CChampSaisie* pclSaisie, HWND hWnd, CContexteDessin& contexte, RECT rect);
  // The cue text, drawn over the window's own painting while the edit is empty and shows it: the style's font in
  // italics, in the edit's cue colour (which fades), in the client area and with the edit's alignment.
  // A context without background (flag 4) gets the cue in the greyed colour, over the context's own background.
  void DessineIndication(HDC hdc, uint32_t nDrapeauxContexte = 0);
  // The edit's links over its text, in the window's font, clipped to the client area moved by (dx, dy).
  void DessineLiens(HDC hdc, int32_t dx, int32_t dy);
  // The style's text frame or its outer frame is drawn through a window region.
  bool bCadreParRegion() override;
  // The drawing context's flags while the view draws its content, else 0.
  uint32_t nGetDrapeauxPeinture() const { return m_nDrapeauxPeinture; }

 protected:
  HWND hFenetre() const;
  // The window's own procedure (the one the subclassing replaced) for a standard edit message.
  LRESULT nEnvoie(UINT nMessage, WPARAM wParam = 0, LPARAM lParam = 0);
  void SetTexteEnCours(bool bEnCours) { m_bTexteEnCours = bEnCours; }
  // The printing flag that `bImpressionEnCours` answers, raised while a subclass has the window paint itself.
  void SetImpression(bool bImpression) { m_bImpression = bImpression; }

 private:
  // The text drawn without the window, in the style's font and the text colour, with the edit's alignment, over
  // the background colour unless it is a marked-up text; a masked password as its characters.
  void DessineTexte(CContexteDessin& contexte, uint32_t nFond);
  void DessineCaracteresMotDePasse(CContexteDessin& contexte);

  bool m_bFenetreSysteme;
  bool m_bTexteEnCours = false;
  bool m_bImpression = false;  // the window prints its client area into `m_hdcImpression`
  HDC m_hdcImpression = nullptr;
  bool m_bMonoLigne = false;
  uint32_t m_nCouleurFond = 0xFF000000;  // the colour last given, the default one at first
  uint32_t m_nCouleurBrosse = 0;         // the colour of `m_brosseFond`
  ox::GdiObject<HBRUSH> m_brosseFond;    // made for the background colour on first need
  uint32_t m_nDrapeauxPeinture = 0;      // the context's flags while the content is drawn
  bool m_bPeintureEnCours = false;       // set while the content is drawn, whatever the context's flags
  // What the last colour message answered: a background made transparent by the control's drawing mode or by its
  // opacity, and a transparent brush; each asks one repaint when it starts, not one per paint.
  bool m_bModeFondSignale = false;
  bool m_bTranslucideSignale = false;
  bool m_bTransparentSignale = false;
};

#endif  // CONTROLS_EDIT_EDIT_EDIT_VIEW_H_
