// CVueChampSaisie_Win32: the view of a plain edit, on the system's "EDIT" window.
#ifndef CONTROLS_EDIT_EDIT_EDIT_VIEW_H_
#define CONTROLS_EDIT_EDIT_EDIT_VIEW_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_view.h"
#include "core/system/owned_handle.h"

class CChaine;
class CChampSaisie;
class CPolice;

// What an edit asks of its view about its text, whichever view shows it (plain, rich text or HTML).
class CInterfaceVueSaisie {
 public:
  // The text up to its terminating NUL when nLongueur is -1.
  virtual void SetTexte(const wchar_t* pszTexte, int32_t nLongueur) = 0;
  // The text as the view keeps it (empty without a window).
  virtual void GetTexte(CChaine& sTexte) = 0;
  // The text as the window shows it.
  virtual void LitTexteFenetre(CChaine& sTexte) = 0;
  virtual int32_t nGetLongueurTexte() = 0;

 protected:
  ~CInterfaceVueSaisie() = default;
};

// Shows a plain edit's text in its native "EDIT" window: the system draws the text, the caret and the selection;
// the view gives the window its font, its background colour and its length limit, and answers the window's colour
// messages.
class CVueChampSaisie_Win32 : public CVueChamp_Win32, public CInterfaceVueSaisie {
 public:
  // bFenetreSysteme: the text lives in the system's edit window (every plain edit so far).
  CVueChampSaisie_Win32(CChampSaisie* pclSaisie, bool bFenetreSysteme);
  ~CVueChampSaisie_Win32() override;

  CChampSaisie* pclGetSaisie() const;
  const wchar_t* pszGetClasseFenetre() const override { return L"EDIT"; }
  void Libere() override;
  CInterfaceVueSaisie* pclGetInterfaceSaisie() override { return this; }

  // The text goes in through the system's own procedure, so that it is not taken for typing; from another thread
  // the window's own thread sets it.
  void SetTexte(const wchar_t* pszTexte, int32_t nLongueur) override;
  void GetTexte(CChaine& sTexte) override;
  void LitTexteFenetre(CChaine& sTexte) override;
  int32_t nGetLongueurTexte() override;
  // Set while the view puts a text into the window: the change is not the user's.
  bool bTexteEnCours() const { return m_bTexteEnCours; }

  // The font of the style at the control's resolution; nOption 5 redraws the window.
  void SetPolice(CPolice& police, int32_t nOption);
  void SetCouleurFond(uint32_t nCouleur);
  uint32_t nGetCouleurFond() const { return m_nCouleurFond; }
  // The longest text that the window takes, 0 for no limit.
  void SetLimiteTexte(int32_t nLongueur);
  // The password character: a round dot when the font draws it, else an asterisk.
  void VerifieCaractereMotDePasse();
  // The answer to the window's colour message: the text and background colours set into the context, and the
  // brush of the background; null leaves the system's choice.
  HBRUSH hCouleursFenetre(HDC hdc);
  // A window that lays out several lines (a single line runs as one too) takes the control's text area as its
  // formatting rectangle: one pixel in from the left, a single line in the middle of the height.
  void MetAJourRectangleFormatage();
  void OnTailleClient(const RECT& rect, SIZE taille, bool bCreation) override;
  // A refusal shown in a balloon on the window, under the title and with the error icon, after the information
  // beep; false when the window shows no balloons.
  bool bAfficheBulle(const wchar_t* pszTitre, const wchar_t* pszTexte);
  // The cue text, drawn over the window's own painting while the edit is empty and shows it: the style's font in
  // italics, in the edit's cue colour (which fades), in the client area and with the edit's alignment.
  void DessineIndication(HDC hdc);

 private:
  HWND hFenetre() const;

  bool m_bFenetreSysteme;
  bool m_bTexteEnCours = false;
  uint32_t m_nCouleurFond;
  ox::GdiObject<HBRUSH> m_brosseFond;  // made for the background colour on first need
};

#endif  // CONTROLS_EDIT_EDIT_EDIT_VIEW_H_
