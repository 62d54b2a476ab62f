// The names under which a window is found: its name, and the alias that its opening or the language gave it.
#include "windows/window/window.h"

const wchar_t* CFenetre::pszGetNomOuAlias() {
  const CChaine& sAlias = Memorisation().sAlias;
  return !sAlias.bVide() ? sAlias.pszOuVide() : pszGetNom();
}
