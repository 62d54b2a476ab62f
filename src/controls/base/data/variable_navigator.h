// The variable navigator of a binding: how a hierarchical fill walks the elements of language variables. A node is
// made on demand for each distinct (variable or member path, link item, browse item) and holds the variable's
// elements with an index sorted by the link item, so that the children of a parent are the run of elements whose
// link item equals the parent's key; a child level that is a member array of its parent element is reached by its
// path "Parent[i].Member". A cursor records where a node stood so that leaving a level puts it back.
#ifndef CONTROLS_BASE_DATA_VARIABLE_NAVIGATOR_H_
#define CONTROLS_BASE_DATA_VARIABLE_NAVIGATOR_H_

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "core/strings/wide_string.h"

class CDescriptionHierarchie;
class CLiaisonSource;
class CValeur;
class CXError;
class IElementVM;
class IVariableVM;
class CNoeudVariable;

// Where a node stood: made by `CNavigateurVariable::pclCopieCurseur`, freed by `CNoeudVariable::bRestaureCurseur`
// or by whoever drops it.
struct CCurseurVariable {
  CNoeudVariable* pclNoeud = nullptr;
  int32_t nIndice = -1;
  std::wstring sCle;
  bool bTous = false;
};

class CNoeudVariable {
 public:
  CNoeudVariable(CLiaisonSource& liaison, std::wstring sNom, std::wstring sLien, std::wstring sRubrique);
  ~CNoeudVariable();
  CNoeudVariable(const CNoeudVariable&) = delete;
  CNoeudVariable& operator=(const CNoeudVariable&) = delete;

  // One element alone, with a reference taken.
  void AjouteSeul(IElementVM* pElement);
  // Reads the variable's elements and sorts them by the link item; false with the reason when it cannot.
  bool bCharge(CXError* pclErreur);
  bool bEst(const std::wstring& sNom, const std::wstring& sLien, const std::wstring& sRubrique) const;
  // On the first element whose link item equals the key (every element when bTous); false when there is none.
  bool bPositionne(const std::wstring& sCle, bool bTous);
  // The current element, with a reference taken; null when there is none.
  IElementVM* pclElementCourant() const;
  // Advances to the next element whose link item still equals the key and gives it with a reference; at the end
  // the node has no current element and the answer is null.
  IElementVM* pclElementSuivant();
  // Puts back the place a cursor of this node recorded and frees the cursor; false (the cursor kept) otherwise.
  bool bRestaureCurseur(CCurseurVariable* pclCurseur);
  // A member of the current element by name; false when there is no current element or it cannot be read.
  bool bLitMembre(CValeur& valeur, const wchar_t* pszMembre, CXError* pclErreur) const;
  // The variable that the node reads, with a reference taken (null when it is gone).
  IVariableVM* pclVariable() const;
  const std::wstring& sNom() const { return m_sNom; }
  int32_t nIndice() const { return m_nIndice; }
  const std::wstring& sCle() const { return m_sCle; }
  bool bTous() const { return m_bTous; }

 private:
  struct Entree {
    std::wstring sCle;
    IElementVM* pElement;
    int32_t nOrdre;
  };
  CLiaisonSource& m_liaison;
  std::wstring m_sNom, m_sLien, m_sRubrique;
  std::vector<Entree> m_index;  // sorted by link item, elements in their order within one key
  int32_t m_nIndice = -1;
  std::wstring m_sCle;
  bool m_bTous = false;
};

class CNavigateurVariable {
 public:
  CNavigateurVariable() = default;
  CNavigateurVariable(const CNavigateurVariable&) = delete;
  CNavigateurVariable& operator=(const CNavigateurVariable&) = delete;

  void SetDescription(CDescriptionHierarchie* pclDescription, CLiaisonSource* pclLiaison) {
    m_pclDescription = pclDescription;
    m_pclLiaison = pclLiaison;
  }
  // Destroys every node and forgets the current one.
  void Vide();
  // On the elements of the named variable whose link item equals the key, in a node that becomes current; false
  // when there is no description, the variable is missing or no element has that key.
  bool bPositionne(const wchar_t* pszNom, const wchar_t* pszLien, const CValeur& cle, const wchar_t* pszRubrique,
                   CXError* pclErreur);
  // The same on every element of a variable or member path.
  bool bPositionneChemin(const wchar_t* pszChemin, const wchar_t* pszLien, const wchar_t* pszRubrique,
                         CXError* pclErreur);
  IElementVM* pclElementCourant() const;
  // On one element alone (a row's element, whose children are loaded), which becomes current.
  void PositionneSurElement(IElementVM* pElement);
  // A cursor on the current node's place, null without current node.
  CCurseurVariable* pclCopieCurseur() const;
  CNoeudVariable* pclNoeudCourant() const { return m_pclCourant; }
  void SetNoeudCourant(CNoeudVariable* pclNoeud) { m_pclCourant = pclNoeud; }

 private:
  bool bPlace(const std::wstring& sNom, const std::wstring& sLien, const std::wstring& sCle, bool bTous,
              const std::wstring& sRubrique, CXError* pclErreur);
  CDescriptionHierarchie* m_pclDescription = nullptr;
  CLiaisonSource* m_pclLiaison = nullptr;
  std::vector<std::unique_ptr<CNoeudVariable>> m_noeuds;
  CNoeudVariable* m_pclCourant = nullptr;
};

#endif  // CONTROLS_BASE_DATA_VARIABLE_NAVIGATOR_H_
