// The hierarchical fill of a binding: the hierarchy description that a tree-like owner gives, the state of a
// depth-first walk over its levels, and the deferred expansion that loads a node's children when it is opened.
#ifndef CONTROLS_BASE_DATA_HIERARCHICAL_FILL_H_
#define CONTROLS_BASE_DATA_HIERARCHICAL_FILL_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "core/strings/wide_string.h"

class CLiaisonSource;
class CTableauValeurs;
class CXError;

namespace ox {
// Errors of a hierarchical fill.
inline constexpr uint32_t kErrorLevelWithoutKey = 10435;   // %1 the parent level's index
inline constexpr uint32_t kErrorRecursionTooDeep = 10436;  // %1 the level
inline constexpr int32_t kUnlimitedFill = 0x7FFFFFFF;
// The state's options: read without adding.
inline constexpr uint32_t kLevelReadOnly = 0x8;
inline constexpr uint32_t kLevelFirstRead = 0x2;
inline constexpr uint32_t kLevelKeepFirstEmpty = 0x4;
}  // namespace ox

// What a tree-like owner says of its hierarchy of sources and how it makes its nodes.
class CDescriptionHierarchie {
 public:
  // One level description (level 0) serves every depth.
  virtual bool bRecursive() = 0;
  // The elements one fill may read before it stops and keeps its state.
  virtual int64_t nGetLimite() = 0;
  virtual int32_t nGetNiveauMax() = 0;
  // A level: its source, browse item, a third text, the item that holds the parent's key and the item whose value
  // the children hold.
  virtual bool bDecritNiveau(int32_t nNiveau, CChaine& sSource, CChaine& sRubrique, CChaine& sTroisieme,
                             CChaine& sRubriqueLien, CChaine& sRubriqueCle) = 0;
  virtual void SignaleAvertissement(CXError& erreur) = 0;
  virtual void SetChemin(const wchar_t* pszTexte) = 0;
  // The node under a parent row (-1 for a root); the new row, -1 on failure. `nElement` (a variable element with a
  // reference taken, or -1) is as for `CProprietaireLiaison::nAjouteLigne`: a row made takes the reference.
  virtual int64_t nAjouteElement(int64_t nParent, CTableauValeurs& valeurs, int32_t nValeurs, int32_t nPosition,
                                 intptr_t nElement) = 0;
  virtual bool bDeveloppementADemande() = 0;
  // Keeps a deferred expansion with a node; the description takes the object's only reference.
  virtual void AttacheDeveloppement(int64_t nLigne, class CDeveloppementDiffere* pclObjet) = 0;

 protected:
  CDescriptionHierarchie() = default;
  ~CDescriptionHierarchie() = default;
};

// What a level of the walk kept of the level above it.
struct stNiveauParcours {
  int64_t nLigneParent = -1;
  int64_t nLusNiveau = 0;
  int32_t nPosition = -1;
  void* pCurseur = nullptr;
  CChaine sChemin;
  int32_t bSansEnfant = 0;  // the parent row has no child: the level ends at once
};

// The state of a walk. A copy takes the numbers and the path, and shares the level records: their saved positions
// are freed by exactly one state (`CLiaisonSource::LibereNiveaux`).
class CEtatParcoursHierarchie {
 public:
  CEtatParcoursHierarchie() = default;
  CEtatParcoursHierarchie(const CEtatParcoursHierarchie& autre) = default;
  CEtatParcoursHierarchie& operator=(const CEtatParcoursHierarchie& autre) = default;

  int32_t nNiveau = 0;
  int32_t nNiveauMax = 0;
  int64_t nTotal = 0;
  int64_t nLusNiveau = 0;
  int64_t nLimite = 0;
  int64_t nLigneParent = -1;
  int32_t bRecursive = 0;
  uint32_t nOptions = ox::kLevelFirstRead;
  CChaine sChemin;
  std::vector<stNiveauParcours> niveaux;
};

// Loads a node's children when it is opened: a counted object holding the binding and a copy of the walk's
// state at the node's creation.
class CDeveloppementDiffere {
 public:
  CDeveloppementDiffere(CLiaisonSource* pclLiaison, const CEtatParcoursHierarchie& etat)
      : m_pclLiaison(pclLiaison), m_etat(etat) {}
  CDeveloppementDiffere(const CDeveloppementDiffere&) = delete;
  CDeveloppementDiffere& operator=(const CDeveloppementDiffere&) = delete;

  void AjouteReference() { InterlockedIncrement(&m_nReferences); }
  int32_t Release() {
    const LONG nReste = InterlockedDecrement(&m_nReferences);
    if (nReste == 0) delete this;
    return nReste;
  }
  void Developpe(int64_t nLigne);

 private:
  ~CDeveloppementDiffere() = default;
  LONG m_nReferences = 1;
  CLiaisonSource* m_pclLiaison;
  CEtatParcoursHierarchie m_etat;
};

#endif  // CONTROLS_BASE_DATA_HIERARCHICAL_FILL_H_
