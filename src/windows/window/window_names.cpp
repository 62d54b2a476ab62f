// The names under which a window is found: its name, and the alias that its opening or the language gave it.
#include "windows/window/window.h"

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "windows/window/window_remembered.h"

const wchar_t* CFenetre::pszGetNomOuAlias() {
  const CChaine& sAlias = Memorisation().sAlias;
  return !sAlias.bVide() ? sAlias.pszOuVide() : pszGetNom();
}

void CFenetre::TraduitNomImage(const CValeur& valeur, CChaine& sNom) {
  CValeur porteur;
  const wchar_t* pszNom = pszValeurEnChaine(valeur, porteur);
  CChaine sRedirige;
  if (bTraduitNomImage(pszNom, sRedirige)) pszNom = sRedirige.pszOuVide();
  sNom.Affecte(pszNom ? pszNom : L"");
}
