// Arrays of edits: the edits of one window named "NAME[1]", "NAME[2]"... form an array that the application
// addresses by its base name "NAME", and by index through any of its elements.
#include <cwchar>
#include <string>

#include "controls/base/control_container.h"
#include "controls/base/name_index.h"
#include "controls/edit/edit/edit.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"

namespace {
// An element's name: its base name, then the index in brackets.
constexpr wchar_t kNomElement[] = L"%s[%d]";
constexpr wchar_t kCrochet = L'[';

// The control of that full name in the edit's window, without a reference.
CChamp* pclElementNomme(CChamp& fenetre, const wchar_t* pszBase, int32_t nIndice) {
  const CChaine sNom(kNomElement, pszBase, nIndice);
  CObjet* pclObjet = fenetre.pclChercheObjet(sNom.psz(), ox::kFindChildren);
  return pclObjet ? pclObjet->pclGetChamp() : nullptr;
}
}  // namespace

bool CChampSaisie::bNomAvecIndice() { return std::wcschr(pszGetNom(), kCrochet) != nullptr; }

const wchar_t* CChampSaisie::pszGetNomBase() {
  const wchar_t* pszNom = pszGetNom();
  const wchar_t* pszCrochet = std::wcschr(pszNom, kCrochet);
  if (!pszCrochet) return pszNom;
  const size_t n = static_cast<size_t>(pszCrochet - pszNom);
  // The cache follows renames: it is rebuilt from the name at each request.
  delete[] m_pszNomBase;
  m_pszNomBase = new wchar_t[n + 1];
  std::wmemcpy(m_pszNomBase, pszNom, n);
  m_pszNomBase[n] = L'\0';
  return m_pszNomBase;
}

const wchar_t* CChampSaisie::pszGetNomIndex() { return pszGetNomBase(); }

bool CChampSaisie::bNomCorrespond(const wchar_t* pszNom) {
  if (!pszNom) return false;
  if (ox::bNomsEgaux(pszGetNom(), pszNom)) return true;
  return bNomAvecIndice() && ox::bNomsEgaux(pszGetNomBase(), pszNom);
}

CObjet* CChampSaisie::pclChercheObjet(const wchar_t* pszNom, int32_t nMode) {
  // The lookups in which a control answers for itself: an element also answers to its base name.
  const bool bRepondSoiMeme = nMode != ox::kFindChildren && nMode != ox::kFindIndexOnly;
  if (bRepondSoiMeme && pszNom && *pszNom && bNomAvecIndice() && bNomCorrespond(pszNom)) return this;
  return CChampWin32::pclChercheObjet(pszNom, nMode);
}

int32_t CChampSaisie::nGetNombreElements() {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre) return 0;
  const CChaine sBase(L"%s", pszGetNomBase());
  int32_t i = 1;
  while (pclElementNomme(*pclFenetre, sBase.psz(), i)) ++i;
  return i - 1;
}

CObjet* CChampSaisie::pclGetElement(int32_t nIndice, CXError* pclErreur) {
  CChamp* pclFenetre = pclGetChampFenetreMere();
  if (!pclFenetre) return nullptr;
  if (!bNomAvecIndice()) throw _CXErrorModule1(ox::kErrorNotAvailable, pszGetNom());
  const CChaine sBase(L"%s", pszGetNomBase());
  CChamp* pclElement = pclElementNomme(*pclFenetre, sBase.psz(), nIndice);
  if (!pclElement) {
    if (pclErreur)
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorIndexedControlMissing, pszGetNom(), nIndice);
    return nullptr;
  }
  pclElement->AjouteReference();
  return pclElement;
}
