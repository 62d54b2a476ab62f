// The node of a tree row: its links to parent and siblings, the counts that row arithmetic reads, the expansion of
// a branch and the index of the children by text.
#include "controls/tree/tree_table/tree_node.h"

#include <wctype.h>

#include <utility>

#include "core/errors/error.h"

// ---- The expansion procedure

void CProcedureExpansion::SetSource(ISourceProcedureVM* pclSource) {
  // This pointer only answers pclGetSource and bAProcedure; the reference itself belongs to
  // m_appel, so the pointer is never released here.
  m_pclSource = pclSource;
  // The call holds the source from now on and lets it go with the holder.
  if (pclSource) m_appel.bInitialise(pclSource);
}

// ---- Life

CNoeudTableHierarchique::CNoeudTableHierarchique() = default;

// Neither the siblings, the parent, the children nor the homonyms are told of the destruction, and
// pclCellules is not freed here. A node still linked would leave its neighbours pointing at freed
// memory, so Detache or an equivalent has to come first.
CNoeudTableHierarchique::~CNoeudTableHierarchique() {
  // The links are the table's to undo before; what the node owns goes with it.
  if (IImagePeintre* pclImage = std::exchange(pclImage2, nullptr)) pclImage->nLibere();
  if (IImagePeintre* pclImage = std::exchange(pclImage1, nullptr)) pclImage->nLibere();
  pclIndex.reset();
  pclProcedure.reset();
  if (IRappelExpansion* pclAncien = std::exchange(pclRappel, nullptr)) pclAncien->Libere();
}

// The link copy is one-sided: the neighbours, the parent and the children go on pointing at the
// source until the caller redirects them, as CedePlace does. The caption, cells, homonym links,
// pending procedure or callback, indentation and child index are not copied.
void CNoeudTableHierarchique::CopieDonnees(const CNoeudTableHierarchique& source) {
  // Only the copied flags are replaced. The target keeps its own kNodeSorted: a target at 0x2 and
  // a source at 0x9 give 0xB.
  nDrapeaux = (nDrapeaux & ~ox::kNodeCopiedFlags) | (source.nDrapeaux & ox::kNodeCopiedFlags);
  pclParent = source.pclParent;
  pclDernierFils = source.pclDernierFils;
  pclPrecedent = source.pclPrecedent;
  pclSuivant = source.pclSuivant;
  sValeurImage1 = source.sValeurImage1;
  sValeurImage2 = source.sValeurImage2;
  // Each image is held once more before the former one is let go, so that the same image survives.
  for (auto [ppclImage, pclSource] :
       {std::pair{&pclImage1, source.pclImage1}, std::pair{&pclImage2, source.pclImage2}}) {
    if (pclSource) pclSource->nAjouteReference();
    if (IImagePeintre* pclAncienne = std::exchange(*ppclImage, pclSource)) pclAncienne->nLibere();
  }
  sNomImage1.Affecte(source.sNomImage1.pszOuVide());
  sNomImage2.Affecte(source.sNomImage2.pszOuVide());
  sIdentifiant.Affecte(source.sIdentifiant.pszOuVide());
  nDescendants = source.nDescendants;
}

// ---- Links

CNoeudTableHierarchique* CNoeudTableHierarchique::pclPremierFils() const {
  // With only the last child known, reaching the first costs a walk over all the children. Loops
  // where order is irrelevant therefore start from pclDernierFils and go backwards.
  CNoeudTableHierarchique* pclFils = pclDernierFils;
  while (pclFils && pclFils->pclPrecedent) pclFils = pclFils->pclPrecedent;
  return pclFils;
}

int64_t CNoeudTableHierarchique::nNombreEnfants() const {
  int64_t n = 0;
  for (const CNoeudTableHierarchique* pclFils = pclDernierFils; pclFils; pclFils = pclFils->pclPrecedent) ++n;
  return n;
}

CNoeudTableHierarchique* CNoeudTableHierarchique::pclGetEnfant(int64_t nPosition) const {
  CNoeudTableHierarchique* pclFils = pclPremierFils();
  if (!pclFils || nPosition < 0) return pclFils;
  for (; pclFils && nPosition > 0; --nPosition) pclFils = pclFils->pclSuivant;
  return pclFils;
}

// Example: a first child with 1 descendant and a second with 2 give this node a count of 5. The
// second child is the last, so its offset is 5 - 2 = 3, the same as 1 + (1 + 1) by the walk. The
// shortcut holds only while nDescendants is up to date.
int64_t CNoeudTableHierarchique::nGetDecalageEnfant(const CNoeudTableHierarchique* pclEnfant) const {
  // A child knows its place from its previous siblings: the walk costs the siblings before it, not all of them.
  if (!pclEnfant || pclEnfant->pclParent != this) return -1;
  // The last child's branch ends the node's: its place comes from the counts.
  if (pclEnfant == pclDernierFils) return int64_t{nDescendants} - pclEnfant->nDescendants;
  int64_t nDecalage = 1;
  for (const CNoeudTableHierarchique* p = pclEnfant->pclPrecedent; p; p = p->pclPrecedent)
    nDecalage += 1 + int64_t{p->nDescendants};
  return nDecalage;
}

// With two children of 1 and 2 descendants, n = 0 gives 1, n = 1 gives 3, and n = 2 or more gives
// 6. A negative n also gives 6, read from the count without a walk.
int64_t CNoeudTableHierarchique::nDecalageEnfant(int64_t n) const {
  if (n < 0) return int64_t{nDescendants} + 1;
  int64_t nDecalage = 1;
  for (const CNoeudTableHierarchique* p = pclPremierFils(); p && n > 0; p = p->pclSuivant, --n)
    nDecalage += 1 + int64_t{p->nDescendants};
  return nDecalage;
}

int64_t CNoeudTableHierarchique::nLignesAvant(bool bAvecDescendants) const {
  int64_t n = 0;
  for (const CNoeudTableHierarchique* p = pclPrecedent; p; p = p->pclPrecedent)
    n += 1 + (bAvecDescendants ? int64_t{p->nDescendants} : 0);
  return n;
}

bool CNoeudTableHierarchique::bEstDescendantDe(const CNoeudTableHierarchique* pclNoeud) const {
  if (!pclNoeud) return false;
  for (const CNoeudTableHierarchique* p = pclParent; p; p = p->pclParent)
    if (p == pclNoeud) return true;
  return false;
}

// The node's own flag is not looked at: a collapsed node under expanded ancestors still answers
// true.
bool CNoeudTableHierarchique::bAscendantsDeplies() const {
  for (const CNoeudTableHierarchique* p = pclParent; p; p = p->pclParent)
    if (!p->bDeplie()) return false;
  return true;
}

int32_t CNoeudTableHierarchique::nNiveau() const {
  int32_t n = 0;
  for (const CNoeudTableHierarchique* p = pclParent; p; p = p->pclParent) ++n;
  return n;
}

CNoeudTableHierarchique* CNoeudTableHierarchique::pclRacine() {
  CNoeudTableHierarchique* p = this;
  while (p->pclParent) p = p->pclParent;
  return p;
}

// The walk goes from the parent upwards because each sum reads the counts of the level below,
// which must already be right. This node's own count must be correct before the call. The indexes
// go too, since they store row offsets that a changed count shifts.
void CNoeudTableHierarchique::RecompteAscendants() {
  for (CNoeudTableHierarchique* p = pclParent; p; p = p->pclParent) {
    int32_t n = 0;
    for (const CNoeudTableHierarchique* pclFils = p->pclDernierFils; pclFils; pclFils = pclFils->pclPrecedent)
      n += 1 + pclFils->nDescendants;
    p->nDescendants = n;
    p->LibereIndex();
  }
}

// The delta covers the whole subtree: a node with 2 descendants counts as 3 coming in and -3 going
// out. The walk follows pclParent, so the node must be linked to its parent when this runs.
void CNoeudTableHierarchique::AjouteAuxAscendants(int32_t nDelta) {
  for (CNoeudTableHierarchique* p = pclParent; p; p = p->pclParent) {
    p->nDescendants += nDelta;
    p->LibereIndex();
  }
}

// The homonym chain is separate from the sibling chain, so closing up the siblings does not repair
// it.
void CNoeudTableHierarchique::DetacheHomonymes() {
  if (pclHomonymePrecedent) pclHomonymePrecedent->pclHomonymeSuivant = pclHomonymeSuivant;
  if (pclHomonymeSuivant) pclHomonymeSuivant->pclHomonymePrecedent = pclHomonymePrecedent;
  pclHomonymePrecedent = pclHomonymeSuivant = nullptr;
}

void CNoeudTableHierarchique::Detache() {
  CNoeudTableHierarchique* pclAvant = pclPrecedent;
  CNoeudTableHierarchique* pclApres = pclSuivant;
  if (pclApres) pclApres->pclPrecedent = pclAvant;
  if (pclAvant) pclAvant->pclSuivant = pclApres;
  DetacheHomonymes();
  // The parent is remembered before the links are cleared, as the last-child link and the counts
  // are mended through it afterwards.
  CNoeudTableHierarchique* pclAncienParent = pclParent;
  // The node's own links go too, a top-level node's included: a link kept here would later be written through
  // into a node that was freed meanwhile.
  pclPrecedent = pclSuivant = nullptr;
  pclParent = nullptr;
  if (!pclAncienParent) return;
  // The previous sibling becomes the last child; for an only child it is null, which makes the
  // parent childless.
  if (pclAncienParent->pclDernierFils == this) pclAncienParent->pclDernierFils = pclAvant;
  // Any remaining sibling will do, since its recount starts at the shared parent, which no longer
  // reaches this node.
  if (CNoeudTableHierarchique* pclVoisin = pclAvant ? pclAvant : pclApres) {
    pclVoisin->RecompteAscendants();
  } else {
    // With no child left there is no node to start the recount from, so the parent is set to zero
    // by hand and its own ancestors are then summed again.
    pclAncienParent->nDescendants = 0;
    pclAncienParent->LibereIndex();
    pclAncienParent->RecompteAscendants();
  }
}

void CNoeudTableHierarchique::CedePlace(CNoeudTableHierarchique& autre) {
  // The copy comes first, because the links it hands over are cleared or redirected below.
  autre.CopieDonnees(*this);
  if (pclParent && pclParent->pclDernierFils == this) pclParent->pclDernierFils = &autre;
  for (CNoeudTableHierarchique* pclFils = pclDernierFils; pclFils; pclFils = pclFils->pclPrecedent)
    pclFils->pclParent = &autre;
  pclDernierFils = nullptr;
  if (pclPrecedent) pclPrecedent->pclSuivant = &autre;
  if (pclSuivant) pclSuivant->pclPrecedent = &autre;
  pclPrecedent = pclSuivant = nullptr;
}

void CNoeudTableHierarchique::Echange(CNoeudTableHierarchique* pclAutre) {
  if (!pclAutre || pclAutre == this) return;
  CNoeudTableHierarchique& a = *this;
  CNoeudTableHierarchique& b = *pclAutre;
  CNoeudTableHierarchique* pclParentA = a.pclParent;
  CNoeudTableHierarchique* pclParentB = b.pclParent;
  // Whether each node is its parent's last child is noted now, since the links that tell it are
  // about to change.
  const bool bDernierA = pclParentA && pclParentA->pclDernierFils == &a;
  const bool bDernierB = pclParentB && pclParentB->pclDernierFils == &b;
  // A plain swap would make adjacent nodes point at themselves: with a before b, b would receive
  // a's next link, which is b. The chain X, a, b, Y is rewired as X, b, a, Y instead.
  if (a.pclSuivant == &b || b.pclSuivant == &a) {
    // Two neighbours come out in the reverse order.
    CNoeudTableHierarchique& premier = a.pclSuivant == &b ? a : b;
    CNoeudTableHierarchique& second = a.pclSuivant == &b ? b : a;
    CNoeudTableHierarchique* pclAvant = premier.pclPrecedent;
    CNoeudTableHierarchique* pclApres = second.pclSuivant;
    second.pclPrecedent = pclAvant;
    second.pclSuivant = &premier;
    premier.pclPrecedent = &second;
    premier.pclSuivant = pclApres;
    if (pclAvant) pclAvant->pclSuivant = &second;
    if (pclApres) pclApres->pclPrecedent = &premier;
  } else {
    std::swap(a.pclPrecedent, b.pclPrecedent);
    std::swap(a.pclSuivant, b.pclSuivant);
    for (CNoeudTableHierarchique* p : {&a, &b}) {
      if (p->pclPrecedent) p->pclPrecedent->pclSuivant = p;
      if (p->pclSuivant) p->pclSuivant->pclPrecedent = p;
    }
  }
  std::swap(a.pclParent, b.pclParent);
  if (bDernierA) pclParentA->pclDernierFils = &b;
  if (bDernierB) pclParentB->pclDernierFils = &a;
  // Both paths need a recount, as the parents may differ. Ancestors shared by the two may first be
  // summed from a stale count; the second pass, run once both branches are right, settles them.
  b.RecompteAscendants();
  a.RecompteAscendants();
}

// ---- Expansion of the branch

bool CNoeudTableHierarchique::bToutDeplie() const {
  if (!bAEnfants()) return true;
  if (!bDeplie()) return false;
  for (const CNoeudTableHierarchique* p = pclDernierFils; p; p = p->pclPrecedent)
    if (p->bAEnfants() && !p->bToutDeplie()) return false;
  return true;
}

void CNoeudTableHierarchique::ReplieTout() {
  SetDeplie(false);
  // A collapsed child may still hold expanded descendants, so every child that has children is
  // visited; a leaf is visited only when its flag must change.
  for (CNoeudTableHierarchique* p = pclDernierFils; p; p = p->pclPrecedent)
    if (p->bDeplie() || p->bAEnfants()) p->ReplieTout();
}

void CNoeudTableHierarchique::DeplieTout() {
  // Only the flag changes: no pending procedure or callback runs, and kNodeOpenedOnce stays as it
  // was.
  SetDeplie(true);
  for (CNoeudTableHierarchique* p = pclDernierFils; p; p = p->pclPrecedent)
    if (!p->bDeplie() || p->bAEnfants()) p->DeplieTout();
}

// ---- Child index

std::wstring CIndexFilsNoeud::sCle(const wchar_t* pszTexte) {
  // A null text and an empty one give the same key. Stored and searched texts must both pass
  // through here, or they would not meet in the map.
  std::wstring s = pszTexte ? pszTexte : L"";
  for (wchar_t& c : s) c = static_cast<wchar_t>(towupper(c));
  return s;
}

void CIndexFilsNoeud::Ajoute(const std::wstring& sCle, int64_t nDecalage) { m_cles.try_emplace(sCle, nDecalage); }

void CIndexFilsNoeud::Remplace(const std::wstring& sCle, int64_t nDecalage) { m_cles[sCle] = nDecalage; }

bool CIndexFilsNoeud::bRetire(const std::wstring& sCle, int64_t& nDecalage) {
  const auto it = m_cles.find(sCle);
  if (it == m_cles.end()) return false;
  nDecalage = it->second;
  m_cles.erase(it);
  return true;
}

int64_t CIndexFilsNoeud::nCherche(const std::wstring& sCle) const {
  const auto it = m_cles.find(sCle);
  return it == m_cles.end() ? -1 : it->second;
}

namespace {
// Without a reading function each cell text is empty, so all the children share one key, which
// leads to the first of them.
std::wstring sTexteEnfant(const CNoeudTableHierarchique& enfant, bool bLibelle, int32_t nColonne,
                          const CNoeudTableHierarchique::LecteurTexte& lecteur) {
  if (bLibelle) return enfant.sLibelle.pszOuVide();
  return lecteur.pfnTexte ? lecteur.pfnTexte(lecteur.pContexte, enfant, nColonne) : std::wstring();
}
}  // namespace

int64_t CNoeudTableHierarchique::nTrouveEnfant(const wchar_t* pszCle, bool bLibelle, int32_t nColonne,
                                               const LecteurTexte& lecteur) {
  if (!pszCle) return -1;
  if (!pclIndex || pclIndex->bLibelle() != bLibelle || pclIndex->nColonne() != nColonne) {
    auto pclNouvel = std::make_unique<CIndexFilsNoeud>(bLibelle, nColonne);
    // The offset is carried along the walk rather than asked of nGetDecalageEnfant for each child,
    // which would walk the previous siblings again. Children "a" with 2 descendants, then "b" and
    // "B", give A at 1 and B at 4; "B" at 5 is not kept.
    int64_t nDecalage = 1;
    for (const CNoeudTableHierarchique* p = pclPremierFils(); p; p = p->pclSuivant) {
      pclNouvel->Ajoute(CIndexFilsNoeud::sCle(sTexteEnfant(*p, bLibelle, nColonne, lecteur).c_str()), nDecalage);
      nDecalage += 1 + int64_t{p->nDescendants};
    }
    // The former index is replaced only once the new one is complete, so an exception from the
    // text reader leaves it in place.
    pclIndex = std::move(pclNouvel);
  }
  return pclIndex->nCherche(CIndexFilsNoeud::sCle(pszCle));
}

void CNoeudTableHierarchique::LibereIndex() { pclIndex.reset(); }

// Unlike RecompteAscendants, this starts with the node's own index and leaves the counts alone.
void CNoeudTableHierarchique::LibereIndexAscendants() {
  for (CNoeudTableHierarchique* p = this; p; p = p->pclParent) p->LibereIndex();
}

void CNoeudTableHierarchique::SetLibelle(const wchar_t* pszLibelle) {
  CIndexFilsNoeud* pclIndexParent =
      pclParent && pclParent->pclIndex && pclParent->pclIndex->bLibelle() ? pclParent->pclIndex.get() : nullptr;
  // The old key has to be taken before the caption is overwritten. An index built on cells does
  // not depend on captions and is left alone.
  const std::wstring sAncienne = pclIndexParent ? CIndexFilsNoeud::sCle(sLibelle.pszOuVide()) : std::wstring();
  sLibelle.Affecte(pszLibelle ? pszLibelle : L"");
  if (!pclIndexParent) return;
  const std::wstring sNouvelle = CIndexFilsNoeud::sCle(sLibelle.pszOuVide());
  // A change of case only gives the same key, so the index is already right.
  if (sNouvelle == sAncienne) return;
  const int64_t nDecalage = pclParent->nGetDecalageEnfant(this);
  // When the old key leads elsewhere, an earlier sibling bears it and the entry must stay.
  if (pclIndexParent->nCherche(sAncienne) == nDecalage) {
    // The old caption now leads to the next sibling that bears it, when one does.
    int64_t nRetire = -1;
    pclIndexParent->bRetire(sAncienne, nRetire);
    int64_t nSuivant = nDecalage + 1 + int64_t{nDescendants};
    for (const CNoeudTableHierarchique* p = pclSuivant; p; p = p->pclSuivant) {
      if (CIndexFilsNoeud::sCle(p->sLibelle.pszOuVide()) == sAncienne) {
        // Ajoute takes effect because the key was just removed. For leaves "a", "b", "a", renaming
        // the first to "b" moves A from 1 to 3, and B then goes from 2 to 1 below.
        pclIndexParent->Ajoute(sAncienne, nSuivant);
        break;
      }
      nSuivant += 1 + int64_t{p->nDescendants};
    }
  }
  // The new caption leads to this node unless an earlier sibling bears it already.
  const int64_t nPremier = pclIndexParent->nCherche(sNouvelle);
  if (nPremier < 0 || nPremier > nDecalage) pclIndexParent->Remplace(sNouvelle, nDecalage);
}

void CNoeudTableHierarchique::AjouteAIndexParent(const LecteurTexte& lecteur) {
  CIndexFilsNoeud* pclIndexParent = pclParent ? pclParent->pclIndex.get() : nullptr;
  if (!pclIndexParent) return;
  const std::wstring sTexte = sTexteEnfant(*this, pclIndexParent->bLibelle(), pclIndexParent->nColonne(), lecteur);
  // The offset of a last child is derived from the parent's count, which must already include this
  // child: for a leaf that brings the count from 3 to 4, the offset is 4. Entries of earlier
  // siblings keep their offsets, and an equal key keeps leading to the earlier one.
  pclIndexParent->Ajoute(CIndexFilsNoeud::sCle(sTexte.c_str()), pclParent->nGetDecalageEnfant(this));
}
