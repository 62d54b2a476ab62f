// The identifier allocator.
#include "core/containers/identifier_allocator.h"

#include <stdlib.h>
#include <string.h>

#include <new>

CAllocateurIdentifiants gclIdentifiantsImages;
CAllocateurIdentifiants gclIdentifiantsLibelles;

CAllocateurIdentifiants::~CAllocateurIdentifiants() { Vide(); }

int32_t CAllocateurIdentifiants::nAlloue() {
  int32_t nIndice;
  if (m_nTeteLibre != kAucun) {
    nIndice = m_nTeteLibre;
    m_nTeteLibre = m_pEntrees[nIndice].nLien;
  } else {
    if (m_nMaximum >= m_nCapacite) {
      const int32_t nCapacite = m_nCapacite + m_nPas;
      // The blocks outlive the library's private heap (the allocators are destroyed at unload), so they come
      // from the C runtime.
      void* pBloc = realloc(m_pEntrees, sizeof(Entree) * static_cast<size_t>(nCapacite));
      if (!pBloc) throw std::bad_alloc();
      m_pEntrees = static_cast<Entree*>(pBloc);
      // New entries are "never used": every byte 0xFF, so a link of -1.
      memset(m_pEntrees + m_nCapacite, 0xFF, sizeof(Entree) * static_cast<size_t>(nCapacite - m_nCapacite));
      m_nCapacite = nCapacite;
    }
    nIndice = m_nMaximum++;
  }
  m_pEntrees[nIndice].nValeur = 0;
  m_pEntrees[nIndice].nLien = kLienUtilise;
  ++m_nUtilises;
  return nIndice;
}

void CAllocateurIdentifiants::Libere(int32_t nIdentifiant) {
  const int32_t nIndice = nIdentifiant - 1;
  if (bEstUtilise(nIndice)) {
    m_pEntrees[nIndice].nLien = m_nTeteLibre;
    m_nTeteLibre = nIndice;
    if (m_nUtilises > 0) --m_nUtilises;
  }
  if (m_nUtilises == 0) Vide();
}

bool CAllocateurIdentifiants::bEstUtilise(int32_t nIndice) const {
  return nIndice >= 0 && nIndice < m_nMaximum && m_pEntrees[nIndice].nLien == kLienUtilise;
}

void CAllocateurIdentifiants::Vide() {
  free(m_pEntrees);
  m_pEntrees = nullptr;
  m_nTeteLibre = kAucun;
  m_nMaximum = 0;
  m_nCapacite = 0;
  m_nUtilises = 0;
}
