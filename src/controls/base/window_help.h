// What a control asks of the window that holds it to show help.
#ifndef CONTROLS_BASE_WINDOW_HELP_H_
#define CONTROLS_BASE_WINDOW_HELP_H_

#include <windows.h>

#include <stdint.h>

namespace ox {

// The window's help: its help file, kind and title, and the HTML Help viewer that it loads. The window object
// implements it and answers it through `CChamp::pclGetAideFenetre`.
class WindowHelp {
 public:
  // The window's help file (possibly "file::topic"), its kind and its title.
  virtual const wchar_t* pszGetFichierAide() = 0;
  virtual int32_t nGetGenreFenetre() = 0;
  virtual const wchar_t* pszGetTitre() = 0;
  // The help file of the application's first active window, which an MDI child without its own takes; null when
  // there is none.
  virtual const wchar_t* pszGetFichierAidePremierActif() { return nullptr; }
  // Calls HTML Help for the control's window (loading it on first use); false when it cannot be had.
  virtual bool bAppelleHtmlHelp(HWND hFenetre, const wchar_t* pszFichier, UINT nCommande, DWORD_PTR nDonnees) = 0;

 protected:
  ~WindowHelp() = default;
};

}  // namespace ox

#endif  // CONTROLS_BASE_WINDOW_HELP_H_
