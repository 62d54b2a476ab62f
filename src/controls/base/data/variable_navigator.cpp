/*
 * Loads the elements of language variables into sorted nodes and moves through them by key for a
 * hierarchical fill. `bPlace` finds or loads the node for a name, link item and browse item, makes
 * it current and sets it on a key; the caller then reads the current element and asks for the next
 * until null. A node is a snapshot: it is loaded once and reused until `Vide`. Elements are handed
 * out with a reference that the caller releases, while the index holds its own until the node is
 * destroyed.
 */
#include "controls/base/data/variable_navigator.h"

#include <ox220obj/vm_elements.h>
#include <ox220obj/vm_runtime.h>

#include <algorithm>

#include "bridge/values/value.h"
#include "bridge/values/value_array.h"
#include "bridge/values/value_readers.h"
#include "controls/base/data/element_enumerators.h"
#include "controls/base/data/source_binding.h"
#include "core/errors/error.h"

namespace {

std::wstring Texte(const wchar_t* psz) { return psz ? psz : L""; }

// Keys are compared as texts, so a numeric link item and a numeric parent key match through the
// text that `nTexteValeur` gives each of them.
std::wstring TexteValeur(const CValeur& valeur) {
  CChaine sTexte;
  nTexteValeur(sTexte, &valeur);
  return sTexte.pszOuVide();
}

// The text of a member read by name, empty when the element has no such member.
bool bMembre(IElementVM* pElement, const wchar_t* pszMembre, CValeur& valeur, CXError* pclErreur) {
  // A negative index means that the name is unknown, and `valeur` is then left untouched.
  const int32_t nMembre = pElement->nIndiceMembre(pszMembre, pclErreur);
  return nMembre >= 0 && pElement->bLitMembre(nMembre, &valeur, pclErreur);
}

}  // namespace

// ---- Nodes

CNoeudVariable::CNoeudVariable(CLiaisonSource& liaison, std::wstring sNom, std::wstring sLien, std::wstring sRubrique)
    : m_liaison(liaison), m_sNom(std::move(sNom)), m_sLien(std::move(sLien)), m_sRubrique(std::move(sRubrique)) {}

// Gives back the reference that each index entry has held since the walk or `AjouteSeul`.
CNoeudVariable::~CNoeudVariable() {
  for (Entree& entree : m_index)
    if (entree.pElement) entree.pElement->nLibereReference();
}

bool CNoeudVariable::bEst(const std::wstring& sNom, const std::wstring& sLien, const std::wstring& sRubrique) const {
  // Names compare without regard to case, unlike the keys in the index, which must match exactly.
  return _wcsicmp(m_sNom.c_str(), sNom.c_str()) == 0 && _wcsicmp(m_sLien.c_str(), sLien.c_str()) == 0 &&
         _wcsicmp(m_sRubrique.c_str(), sRubrique.c_str()) == 0;
}

IVariableVM* CNoeudVariable::pclVariable() const {
  CXError erreur;
  return m_liaison.pclChercheVariable(m_sNom.c_str(), &erreur);
}

bool CNoeudVariable::bCharge(CXError* pclErreur) {
  IVariableVM* pVariable = m_liaison.pclChercheVariable(m_sNom.c_str(), pclErreur);
  if (!pVariable) return false;
  bool bLu = false;
  {
    // The inner block makes the selector go away before the variable it was built on is released.
    CSelecteurEnumerateur selecteur(pVariable);
    CEnumerateur* pEnumerateur = selecteur.pclGetEnumerateur();
    if (pEnumerateur) {
      CDescTableau demande(0, 0);
      IElementVM* pElement = nullptr;
      int32_t nReponse = pEnumerateur->nPremier(&pElement, &demande, pclErreur);
      bLu = true;
      while (nReponse != ox::kElementEnd) {
        // A position that gives no element is passed over, and the walk continues to
        // `kElementEnd`.
        if (pElement) {
          CValeur cle;
          // An element without the link item is an element whose link is empty.
          if (!m_sLien.empty() && !bMembre(pElement, m_sLien.c_str(), cle, pclErreur)) {
            pElement->nLibereReference();
            bLu = false;
            break;
          }
          // The entry takes over the reference that the walk delivered. Without a link item the
          // keys are all empty, so the sort leaves the elements in the variable's order.
          m_index.push_back(
              {m_sLien.empty() ? std::wstring() : TexteValeur(cle), pElement, static_cast<int32_t>(m_index.size())});
        }
        pElement = nullptr;
        nReponse = pEnumerateur->nSuivant(&pElement, &demande, pclErreur);
      }
    }
  }
  pVariable->nLibereReference();
  // Within one key the elements keep the variable's order.
  std::sort(m_index.begin(), m_index.end(),
            [](const Entree& a, const Entree& b) { return a.sCle != b.sCle ? a.sCle < b.sCle : a.nOrdre < b.nOrdre; });
  return bLu;
}

void CNoeudVariable::AjouteSeul(IElementVM* pElement) {
  // The caller keeps its own reference, and the destructor gives back the one added here.
  pElement->nAjouteReference();
  m_index.push_back({std::wstring(), pElement, 0});
  bPositionne(std::wstring(), true);
}

bool CNoeudVariable::bPositionne(const std::wstring& sCle, bool bTous) {
  m_sCle = sCle;
  m_bTous = bTous;
  m_nIndice = -1;
  if (bTous) {
    if (!m_index.empty()) m_nIndice = 0;
  } else {
    // The index is sorted, so this finds the first entry of a run of equal keys. With keys A, B,
    // B, C and the key B, `m_nIndice` becomes 1; `pclElementSuivant` then gives entry 2, meets C
    // and ends with -1. A key that is absent leaves -1.
    const auto trouve =
        std::lower_bound(m_index.begin(), m_index.end(), sCle,
                         [](const Entree& entree, const std::wstring& cle) { return entree.sCle < cle; });
    if (trouve != m_index.end() && trouve->sCle == sCle) m_nIndice = static_cast<int32_t>(trouve - m_index.begin());
  }
  return m_nIndice != -1;
}

IElementVM* CNoeudVariable::pclElementCourant() const {
  if (m_nIndice < 0 || m_nIndice >= static_cast<int32_t>(m_index.size())) return nullptr;
  IElementVM* pElement = m_index[static_cast<size_t>(m_nIndice)].pElement;
  pElement->nAjouteReference();
  return pElement;
}

IElementVM* CNoeudVariable::pclElementSuivant() {
  if (m_nIndice < 0) return nullptr;
  const size_t nSuivant = static_cast<size_t>(m_nIndice) + 1;
  // The run ends at the last entry or at the first different key; the key is not looked at when
  // the level takes all elements.
  if (nSuivant >= m_index.size() || (!m_bTous && m_index[nSuivant].sCle != m_sCle)) {
    m_nIndice = -1;
    return nullptr;
  }
  m_nIndice = static_cast<int32_t>(nSuivant);
  return pclElementCourant();
}

bool CNoeudVariable::bRestaureCurseur(CCurseurVariable* pclCurseur) {
  // A null cursor or one made on another node is refused and not freed, so the caller still owns
  // it.
  if (!pclCurseur || pclCurseur->pclNoeud != this) return false;
  m_nIndice = pclCurseur->nIndice;
  m_sCle = pclCurseur->sCle;
  m_bTous = pclCurseur->bTous;
  delete pclCurseur;
  return true;
}

bool CNoeudVariable::bLitMembre(CValeur& valeur, const wchar_t* pszMembre, CXError* pclErreur) const {
  // The current element comes with a reference of its own, which is given back once the member has
  // been read.
  IElementVM* pElement = pclElementCourant();
  if (!pElement) return false;
  const bool bLu = bMembre(pElement, pszMembre, valeur, pclErreur);
  pElement->nLibereReference();
  return bLu;
}

// ---- The navigator

void CNavigateurVariable::Vide() {
  // The current node is owned by the list, so the pointer is cleared before the list destroys what
  // it points to.
  m_pclCourant = nullptr;
  m_noeuds.clear();
}

bool CNavigateurVariable::bPlace(const std::wstring& sNom, const std::wstring& sLien, const std::wstring& sCle,
                                 bool bTous, const std::wstring& sRubrique, CXError* pclErreur) {
  if (!m_pclDescription || !m_pclLiaison) return false;
  CNoeudVariable* pclNoeud = nullptr;
  for (const auto& noeud : m_noeuds)
    if (noeud->bEst(sNom, sLien, sRubrique)) pclNoeud = noeud.get();
  if (!pclNoeud) {
    auto nouveau = std::make_unique<CNoeudVariable>(*m_pclLiaison, sNom, sLien, sRubrique);
    // A node that fails to load is dropped with the elements it had gathered, and the previous
    // node stays current.
    if (!nouveau->bCharge(pclErreur)) return false;
    pclNoeud = nouveau.get();
    m_noeuds.push_back(std::move(nouveau));
  }
  m_pclCourant = pclNoeud;
  // The node is current from here even if no element has the key; a false answer then means an
  // empty level.
  return pclNoeud->bPositionne(sCle, bTous);
}

bool CNavigateurVariable::bPositionne(const wchar_t* pszNom, const wchar_t* pszLien, const CValeur& cle,
                                      const wchar_t* pszRubrique, CXError* pclErreur) {
  const std::wstring sLien = Texte(pszLien);
  // Without a link item every element belongs to the level.
  return bPlace(Texte(pszNom), sLien, TexteValeur(cle), sLien.empty(), Texte(pszRubrique), pclErreur);
}

bool CNavigateurVariable::bPositionneChemin(const wchar_t* pszChemin, const wchar_t* pszLien,
                                            const wchar_t* pszRubrique, CXError* pclErreur) {
  // Takes all the elements, but the link item still identifies the node and orders its index.
  return bPlace(Texte(pszChemin), Texte(pszLien), std::wstring(), true, Texte(pszRubrique), pclErreur);
}

IElementVM* CNavigateurVariable::pclElementCourant() const {
  return m_pclCourant ? m_pclCourant->pclElementCourant() : nullptr;
}

void CNavigateurVariable::PositionneSurElement(IElementVM* pElement) {
  m_pclCourant = nullptr;
  if (!pElement || !m_pclLiaison) return;
  auto noeud = std::make_unique<CNoeudVariable>(*m_pclLiaison, std::wstring(), std::wstring(), std::wstring());
  noeud->AjouteSeul(pElement);
  m_pclCourant = noeud.get();
  // The node stays in the list until `Vide`, so a cursor taken on it keeps a valid pointer.
  m_noeuds.push_back(std::move(noeud));
}

CCurseurVariable* CNavigateurVariable::pclCopieCurseur() const {
  if (!m_pclCourant) return nullptr;
  // The place is copied because levels with the same name, link item and browse item share one
  // node, and a deeper level moves it. The index is not reordered after loading, so the recorded
  // number stays right.
  return new CCurseurVariable{m_pclCourant, m_pclCourant->nIndice(), m_pclCourant->sCle(), m_pclCourant->bTous()};
}
