/*
 * Appends single characters to an array that its object owns and frees, replacing the whole block
 * when full, so pointers from `psz` last only until then.
 */
#include "core/strings/character_buffer.h"

#include <new>
#include <string.h>

CTamponCaracteres::~CTamponCaracteres() { delete[] m_pszDebut; }

void CTamponCaracteres::Ajoute(wchar_t c) {
  // In a new buffer both are null, hence equal, so the first append allocates.
  if (m_pszPosition == m_pszLimite) {
    const int32_t nLongueur = this->nLongueur();
    const int32_t nCapacite = m_nCapacite + ox::kCharacterBufferStep;
    // One character more than the capacity: the terminator always has its place.
    auto* pszNouveau = new wchar_t[size_t(nCapacite) + 1];
    if (m_pszDebut) wmemcpy(pszNouveau, m_pszDebut, size_t(nLongueur));
    delete[] m_pszDebut;
    m_pszDebut = pszNouveau;
    m_pszPosition = pszNouveau + nLongueur;
    m_nCapacite = nCapacite;
    m_pszLimite = pszNouveau + nCapacite;
  }
  *m_pszPosition++ = c;
  *m_pszPosition = 0;
}
