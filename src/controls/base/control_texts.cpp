// A control's texts: its caption read for another thread in the form that thread's context works with, whether
// it has a caption, and its attached text.
#include <algorithm>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/standard_control.h"
#include "controls/base/windowed_control.h"
#include "core/strings/wide_string.h"

int32_t CChamp::nLitTexteDansTampon(void* pTampon, int32_t nCapacite) {
  CValeur valeur;
  if (!bGetProprieteParId(Property::Caption, valeur, nullptr)) return 0;
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
  int32_t nOctets = 0;
  if (bFenetreActive(this)) {
    // The context works with 8-bit strings: the text in the control's code page.
    const int32_t nRequis = WideCharToMultiByte(nGetPageCode(), 0, pszTexte, -1, nullptr, 0, nullptr, nullptr);
    nOctets = std::max(nRequis - 1, 0);
    if (pTampon && nCapacite > 0) {
      std::vector<char> texte(size_t(nRequis) + 1, '\0');
      WideCharToMultiByte(nGetPageCode(), 0, pszTexte, -1, texte.data(), nRequis, nullptr, nullptr);
      CopieTexteNA(static_cast<char*>(pTampon), nCapacite, texte.data());
    }
  } else {
    nOctets = int32_t(wcslen(pszTexte)) * int32_t(sizeof(wchar_t));
    if (pTampon && nCapacite >= int32_t(sizeof(wchar_t)))
      CopieTexteN(static_cast<wchar_t*>(pTampon), nCapacite / int32_t(sizeof(wchar_t)), pszTexte, -1);
  }
  return pTampon ? std::min(nOctets, nCapacite) : nOctets;
}

bool CChamp::bATexte() {
  CValeur valeur;
  if (!bGetProprieteParId(Property::Caption, valeur, nullptr)) return false;
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
  return pszTexte && pszTexte[0];
}

bool CChamp::bModeTexteAnsi() { return m_hierarchie.pclFenetreMere && bFenetreActive(this); }

void CChamp::SetTexteAttache(const wchar_t* pszTexte) {
  CChampStandard* pclStandard = pclGetSupport();
  if (!pclStandard) return;
  pclStandard->Description().sTexteAttache.Affecte(pszTexte);
  // The control follows the column that the text names, found at once when its window already holds it.
  pclStandard->RefaitLienSuiviColonne();
  pclStandard->ResoutLienSuiviColonne();
}

const wchar_t* CChamp::pszGetTexteAttache() {
  CChampStandard* pclStandard = pclGetSupport();
  return pclStandard ? pclStandard->Description().sTexteAttache.pszOuVide() : L"";
}
