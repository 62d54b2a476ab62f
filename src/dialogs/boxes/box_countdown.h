// The countdown of a built-in box: while the box waits, its default button shows the seconds left after its
// caption ("OK (5 s)"), and at zero the button is pressed as if clicked. The box may be the application's own box
// window or a system dialog, so the button is found from outside, among the windows of the thread, and driven
// with ordinary window messages. Countdowns nest: each record is pushed on a library-wide stack, and ticks act on
// the top record only.
#ifndef DIALOGS_BOXES_BOX_COUNTDOWN_H
#define DIALOGS_BOXES_BOX_COUNTDOWN_H

#include <windows.h>

#include <stdint.h>

#include "core/strings/wide_string.h"

class CCompteRebours {
 public:
  CCompteRebours() = default;
  CCompteRebours(const CCompteRebours&) = delete;
  CCompteRebours& operator=(const CCompteRebours&) = delete;
  ~CCompteRebours() { Arrete(); }

  // Pushes the record and starts a thread timer of the system's shortest period.
  void Demarre(int32_t nDelai);
  // Kills the timer, when one runs, and pops the record when it is on the stack.
  void Arrete();
  // While a countdown runs: writes the button's caption back, then stops (for windows that close themselves).
  void Termine();
  bool bEnCours() const { return m_nMinuterie != 0; }

  // One tick of the top record.
  static void TopCompteRebours();
  // The top of the stack, or null when no countdown runs.
  static CCompteRebours* pclSommet();

  int32_t nSecondesRestantes = 0;
  HWND hBouton = nullptr;
  CChaine sTexteSauve;
  int32_t nDelai = 0;
  UINT_PTR m_nMinuterie = 0;
  int32_t bPremierTop = 1;
  CCompteRebours* pclPrecedent = nullptr;
};

// The default push button of the box open on this thread, or 0.
HWND hChercheBoutonDefautBoite();
// A visible, enabled window whose class name begins with "#" and that has a default push button.
bool bEstBoiteSysteme(HWND hFenetre);
// A window's text: a library control's caption, else the system's (at most 1,000 characters).
void LitTexteFenetre(HWND hFenetre, CChaine& sTexte);
void EcritTexteFenetre(HWND hFenetre, const wchar_t* pszTexte);
// Presses a button: a library control gets the left button down and up; another window's parent gets its command.
void ClicBouton(HWND hBouton);

#endif  // DIALOGS_BOXES_BOX_COUNTDOWN_H
