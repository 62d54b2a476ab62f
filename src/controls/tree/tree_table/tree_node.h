// CNoeudTableHierarchique: the node of one row of a hierarchical table or tree view, and CIndexFilsNoeud, the index
// of a node's children by their text.
#ifndef CONTROLS_TREE_TREE_TABLE_TREE_NODE_H_
#define CONTROLS_TREE_TREE_TABLE_TREE_NODE_H_

#include <stdint.h>

#include <memory>
#include <string>
#include <unordered_map>

#include <ox220obj/painter_image.h>

#include "bridge/calls/procedure_call.h"
#include "bridge/vm/vm_string.h"
#include "core/strings/wide_string.h"

struct CCelluleTable;
class CIndexFilsNoeud;

namespace ox {
// The flags of a node: expanded; children kept sorted (set at creation; the tree view clears it when it places a
// child at an explicit place); expanded at least once through the toggle with its event; check box shown.
inline constexpr uint32_t kNodeExpanded = 0x1;
inline constexpr uint32_t kNodeSorted = 0x2;
inline constexpr uint32_t kNodeOpenedOnce = 0x4;
inline constexpr uint32_t kNodeCheckShown = 0x8;
// The flags that a node's data copy takes from its source.
inline constexpr uint32_t kNodeCopiedFlags = kNodeExpanded | kNodeOpenedOnce | kNodeCheckShown;
// A node's own indentation: the control's default width, or inherited from an ancestor.
inline constexpr int32_t kNodeIndentDefault = -1;
inline constexpr int32_t kNodeIndentInherited = 0;
}  // namespace ox

// The native object that fills a node's branch on its first expansion, handed over by the data-source code through
// the node-source interface: its second operation releases it, its third fills the branch of a row.
class IRappelExpansion {
 public:
  virtual void OXSTDCALL Reserve0() = 0;
  virtual void OXSTDCALL Libere() = 0;
  virtual void OXSTDCALL RemplitBranche(int64_t nLigne) = 0;
};

// The holder of the application's procedure that fills a node's branch the first time it opens (a procedure value,
// type 0x8D). An empty holder (a value of another type was given) fails every call.
class CProcedureExpansion {
 public:
  CProcedureExpansion() = default;
  CProcedureExpansion(const CProcedureExpansion&) = delete;
  CProcedureExpansion& operator=(const CProcedureExpansion&) = delete;

  // Holds the source (the caller's reference passes to the holder); null leaves the holder empty.
  void SetSource(ISourceProcedureVM* pclSource);
  ISourceProcedureVM* pclGetSource() const { return m_pclSource; }
  bool bAProcedure() const { return m_pclSource != nullptr; }
  CAppelProcedureVM& Appel() { return m_appel; }
  // The 1-based row passed as the procedure's one parameter at its next run.
  void SetParametre(int64_t nLigne) {
    m_nParametre = nLigne;
    m_bParametreTexte = false;
  }
  int64_t nGetParametre() const { return m_nParametre; }
  // A text passed instead (the tree view passes the item's path).
  void SetParametreTexte(const wchar_t* pszTexte) {
    m_sParametre.Affecte(pszTexte);
    m_bParametreTexte = true;
  }
  bool bParametreTexte() const { return m_bParametreTexte; }
  const CChaine& sGetParametre() const { return m_sParametre; }

 private:
  ISourceProcedureVM* m_pclSource = nullptr;  // held by `m_appel`
  CAppelProcedureVM m_appel;
  int64_t m_nParametre = 0;
  CChaine m_sParametre;
  bool m_bParametreTexte = false;
};

// The node of one row. Rows are held in pre-order: a node's row is followed by the rows of all its descendants, so
// its subtree occupies rows r to r + `nDescendants`. A parent knows only its last child; its children are chained
// through the sibling links, and so are the top-level nodes. Nodes never own one another: the table's row records
// own them, and a row's deletion undoes the links before its node goes.
class CNoeudTableHierarchique {
 public:
  CNoeudTableHierarchique();
  ~CNoeudTableHierarchique();
  CNoeudTableHierarchique(const CNoeudTableHierarchique&) = delete;
  CNoeudTableHierarchique& operator=(const CNoeudTableHierarchique&) = delete;

  bool bDeplie() const { return (nDrapeaux & ox::kNodeExpanded) != 0; }
  void SetDeplie(bool bDeplie) { nDrapeaux = bDeplie ? nDrapeaux | ox::kNodeExpanded : nDrapeaux & ~ox::kNodeExpanded; }
  bool bAEnfants() const { return pclDernierFils != nullptr; }
  // A pending procedure or callback fills the branch at the next expansion.
  bool bExpansionEnAttente() const { return pclProcedure != nullptr || pclRappel != nullptr; }

  // ---- Links
  CNoeudTableHierarchique* pclPremierFils() const;
  int64_t nNombreEnfants() const;
  // The child at a 0-based position from the first (a negative position answers the first), null past the last.
  CNoeudTableHierarchique* pclGetEnfant(int64_t nPosition) const;
  // A child's row offset below this node (1 for the first child), -1 when it is not a child.
  int64_t nGetDecalageEnfant(const CNoeudTableHierarchique* pclEnfant) const;
  // The row offset of the n-th child: 1 plus the sizes of the first n subtrees; n < 0 gives the row just after the
  // whole subtree; n past the children stops after the last.
  int64_t nDecalageEnfant(int64_t n) const;
  // The number of previous siblings, each with its descendants when asked.
  int64_t nLignesAvant(bool bAvecDescendants) const;
  // True when the node given is an ancestor of this one (never for itself or null).
  bool bEstDescendantDe(const CNoeudTableHierarchique* pclNoeud) const;
  // True when every ancestor is expanded (true for a top-level node).
  bool bAscendantsDeplies() const;
  int32_t nNiveau() const;
  CNoeudTableHierarchique* pclRacine();

  // The counts of every ancestor summed again from their children (this node's own count is not recomputed); each
  // ancestor's child index is dropped.
  void RecompteAscendants();
  // Adds `nDelta` to the count of every ancestor and drops their child indexes: one node in or out costs the depth.
  void AjouteAuxAscendants(int32_t nDelta);
  // Takes the node, with its subtree, out of the tree: its siblings close up, the parent's last-child link and the
  // counts follow, and the homonym chain skips it. The node keeps its children and count; its own sibling and
  // parent links are cleared.
  void Detache();
  // The other node takes this node's data and place in the tree; this one is left with its parent link only.
  void CedePlace(CNoeudTableHierarchique& autre);
  // The two nodes exchange their places (each keeps its children); both ancestor paths are recounted.
  void Echange(CNoeudTableHierarchique* pclAutre);
  // The source's flags 0, 2 and 3, links, images, image names, identifier and count.
  void CopieDonnees(const CNoeudTableHierarchique& source);

  // ---- Expansion of the branch
  // True when the node has no child, or is expanded and each child with children is wholly expanded.
  bool bToutDeplie() const;
  void ReplieTout();
  void DeplieTout();

  // ---- Child index
  // Who reads the text of a child's cell for the index (the table that owns the nodes).
  using TexteCellule = std::wstring (*)(void* pContexte, const CNoeudTableHierarchique& noeud, int32_t nColonne);
  struct LecteurTexte {
    TexteCellule pfnTexte = nullptr;
    void* pContexte = nullptr;
  };
  // The row offset of the first child whose text (its caption with `bLibelle`, else the text of its cell in the
  // column) equals the key without regard to case; -1 for a null key or none. The index is built on demand, and
  // again when it was built for the other mode or another column.
  int64_t nTrouveEnfant(const wchar_t* pszCle, bool bLibelle, int32_t nColonne, const LecteurTexte& lecteur);
  void LibereIndex();
  void LibereIndexAscendants();
  // Sets the caption, keeping the parent's caption index in step: each caption still leads to the first sibling
  // that bears it.
  void SetLibelle(const wchar_t* pszLibelle);
  // The parent's index learns a child just appended as its last (nothing when the parent has none or another mode).
  void AjouteAIndexParent(const LecteurTexte& lecteur);
  CIndexFilsNoeud* pclGetIndex() const { return pclIndex.get(); }

  uint32_t nDrapeaux = ox::kNodeExpanded | ox::kNodeSorted | ox::kNodeCheckShown;
  CNoeudTableHierarchique* pclParent = nullptr;
  CNoeudTableHierarchique* pclDernierFils = nullptr;
  CNoeudTableHierarchique* pclPrecedent = nullptr;
  CNoeudTableHierarchique* pclSuivant = nullptr;
  CCelluleTable* pclCellules = nullptr;  // owned by the table, which frees it with its own row operation
  CChaineVM sValeurImage1;
  CChaineVM sValeurImage2;
  IImagePeintre* pclImage1 = nullptr;  // one reference each, when the images are loaded
  IImagePeintre* pclImage2 = nullptr;
  CChaine sNomImage1;
  CChaine sNomImage2;
  CChaine sLibelle;
  CChaine sIdentifiant;
  int64_t nIndiceEnumeration = -1;
  CNoeudTableHierarchique* pclHomonymePrecedent = nullptr;
  CNoeudTableHierarchique* pclHomonymeSuivant = nullptr;
  int32_t nDescendants = 0;
  std::unique_ptr<CProcedureExpansion> pclProcedure;
  IRappelExpansion* pclRappel = nullptr;  // one reference, released with its second operation
  int32_t nIndentation = ox::kNodeIndentDefault;
  std::unique_ptr<CIndexFilsNoeud> pclIndex;

 private:
  void DetacheHomonymes();
};

// The index of a node's children by text: the folded text of each child to the row offset of the first child with
// that text. It remembers the mode (captions or cells) and the column it was built for.
class CIndexFilsNoeud {
 public:
  CIndexFilsNoeud(bool bLibelle, int32_t nColonne) : m_bLibelle(bLibelle), m_nColonne(nColonne) {}

  bool bLibelle() const { return m_bLibelle; }
  int32_t nColonne() const { return m_nColonne; }
  // Keeps the first offset of a key: a later child with an equal key is not added.
  void Ajoute(const std::wstring& sCle, int64_t nDecalage);
  void Remplace(const std::wstring& sCle, int64_t nDecalage);
  bool bRetire(const std::wstring& sCle, int64_t& nDecalage);
  int64_t nCherche(const std::wstring& sCle) const;
  // The key of a text: its upper-case form, so that two texts that differ in case meet.
  static std::wstring sCle(const wchar_t* pszTexte);

 private:
  bool m_bLibelle;
  int32_t m_nColonne;
  std::unordered_map<std::wstring, int64_t> m_cles;
};

#endif  // CONTROLS_TREE_TREE_TABLE_TREE_NODE_H_
