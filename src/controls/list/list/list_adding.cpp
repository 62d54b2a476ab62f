// Adding rows to a list.
#include <string.h>

#include "controls/list/list/list.h"
#include "core/errors/error.h"

namespace {
// A heap copy of a row text, which the row's record owns.
wchar_t* pszCopieTexte(const wchar_t* pszTexte) {
  const size_t n = pszTexte ? wcslen(pszTexte) : 0;
  auto* psz = new wchar_t[n + 1];
  if (n) memcpy(psz, pszTexte, n * sizeof(wchar_t));
  psz[n] = 0;
  return psz;
}
}  // namespace

int64_t CChampListe::nAjouteTexte(const wchar_t* pszTexte, uint32_t /*nOptions*/) {
  if (m_nModeContenu == ox::kListRowsBound) return -1;
  // TODO(list): a sorted list inserts the row at its sorted place, and another thread's call runs on the list
  // window's thread (message 0x74D).
  ox::RowRecord ligne;
  ligne.pDonnees = pszCopieTexte(pszTexte);
  m_tabLignes.Ajoute(ligne);
  ++m_nNbLignes;
  m_bHauteurTotaleValide = 0;
  MetAJourNbLignes(0x400, m_nNbLignes, 1, 0);
  return m_nNbLignes - 1;
}

int64_t CChampListe::AjouteLigne(const wchar_t* pszTexte) {
  try {
    return nAjouteTexte(pszTexte, 1);
  } catch (const CXError&) {
    return -1;
  }
}
