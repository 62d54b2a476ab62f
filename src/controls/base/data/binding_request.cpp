/*
 * Fills in a binding request; the third constructor argument has no name because
 * kBindingRequestConstant is stored in its place.
 */
#include "controls/base/data/binding_request.h"

#include "controls/base/data/source_binding.h"

CDescLiaison::CDescLiaison(const wchar_t* pszSource, const wchar_t* pszRubrique, uint32_t, uint32_t nOptions,
                           uint32_t nOptions2)
    : m_nConstante(ox::kBindingRequestConstant), m_nOptions(nOptions), m_nOptions2(nOptions2) {
  m_sSource.Affecte(pszSource);
  m_sRubrique.Affecte(pszRubrique);
}
