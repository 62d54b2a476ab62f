/*
 * Keeps a container's children in step across several structures: the child list, the stacking
 * array, the two name indexes, the window's own list of controls and the tab numbers stored in the
 * children. Adding and removing are bracketed by calls to the owner, `m_proprietaire`, which can
 * adjust the operation before it starts and finish it afterwards. The list holds one counted
 * reference per child, while the sorted view holds plain pointers and is rebuilt when needed.
 * Focus moves are searches over the tab numbers, which may have gaps. Controls made at run time go
 * through the same adding path before they receive their native window.
 */
#include "controls/base/control_container.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "bridge/values/value.h"
#include "controls/base/container_child_fields.h"
#include "controls/base/control.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_type_kinds.h"
#include "controls/base/name_index.h"
#include "controls/base/standard_control.h"
#include "controls/base/window_display_services.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"
#include "core/objects/reference_snapshot.h"
#include "core/strings/wide_string.h"
#include "draw/context/drawing_module_request.h"

namespace {

// Focus modes: give the focus, move forwards, move backwards.
constexpr int32_t kFocusModeGive = 1;
// Same value as `kFocusModeGive`: a target cannot tell a forward move from a plain gift of focus.
constexpr int32_t kFocusModeForward = 1;
constexpr int32_t kFocusModeBackward = 5;
// The window's destruction state that makes a container release its children without unindexing them.
constexpr int32_t kReleaseWithoutIndexes = 1;

}  // namespace

namespace ox {

// Fills the caller's error record, when there is one, without throwing.
template <typename... Args>
void SignaleErreur(CXError* pclErreur, uint32_t nNumero, const Args&... args) {
  // A null record means that the caller wants no details, so the failure then shows only in the
  // return value.
  if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, nNumero, args...);
}

}  // namespace ox

namespace ox {

// A control without standard support has no focus settings, so it counts as outside the order.
bool bDansOrdreTab(CChamp& champ) {
  CChampStandard* pclStandard = champ.pclGetSupport();
  return pclStandard && pclStandard->Focus().bDansOrdreTab;
}

int32_t nNumeroOrdre(CChamp& champ) {
  CChampStandard* pclStandard = champ.pclGetSupport();
  // A missing support reads as the number that stands for "outside", so callers can compare
  // numbers without testing for support first.
  return pclStandard ? pclStandard->Focus().nNumeroOrdre : kTabNumberOutside;
}

void FixeNumeroOrdre(CChamp& champ, int32_t nNumero) {
  // Does nothing for a control without support. The number is written as given: neighbours are not
  // shifted and duplicates are not looked for, which is the work of `EntreDansOrdre` and
  // `QuitteOrdre`.
  if (CChampStandard* pclStandard = champ.pclGetSupport()) pclStandard->Focus().nNumeroOrdre = nNumero;
}

void IProprietaireConteneur::FinChargement(CConteneurChamps& conteneur) { conteneur.CalculeChevauchements(1); }

}  // namespace ox

bool CConteneurChamps::bModeConception() const {
  // A window answers its own mark; a container control, its window's.
  CChamp* pclFenetre = m_proprietaire.pclGetFenetre();
  // The window's answer is final, even when it is false; the owner control is asked only when
  // there is no window.
  if (pclFenetre) return pclFenetre->bEtatMarque();
  CChamp* pclProprietaire = m_proprietaire.pclGetChampProprietaire();
  return pclProprietaire && pclProprietaire->bFenetreMarquee();
}

// ---- Construction and release

CConteneurChamps::CConteneurChamps(ox::IProprietaireConteneur& proprietaire)
    : m_proprietaire(proprietaire),
      m_pIndexDescendants(std::make_unique<ox::NameIndex>(ox::kNameIndexBuckets)),
      m_pIndexEnfants(std::make_unique<ox::NameIndex>(ox::kNameIndexBuckets)) {}

CConteneurChamps::~CConteneurChamps() {
  // A window that is being destroyed unregisters nothing: its registry and indexes die with it.
  int32_t nMode = 0;
  // The first child's window speaks for the whole container. An empty container keeps mode 0,
  // which has no effect since there is nothing to release.
  if (CChamp* pclPremier = pclGetChampI(0)) {
    CChamp* pclFenetre = pclPremier->pclGetChampFenetreMere();
    if (pclFenetre && pclFenetre->bEnDestruction()) nMode = kReleaseWithoutIndexes;
  }
  m_pIndexDescendants->Vide();
  LibereChamps(nMode);
}

void CConteneurChamps::ChampRedimensionne(CChamp& champ, SIZE ancienne, SIZE nouvelle) {
  // The owner hears of real size changes only; both dimensions must be equal for the call to be
  // dropped.
  if (ancienne.cx == nouvelle.cx && ancienne.cy == nouvelle.cy) return;
  m_proprietaire.NotifieTailleEnfant(champ, ancienne, nouvelle);
}

void CConteneurChamps::LibereChamps(int32_t nMode) {
  // The sorted view holds uncounted pointers, so it must go before the children are released.
  m_ptabTrie.reset();
  // The list is emptied first, so that code run by a child's release finds a container without children.
  std::vector<CChamp*> enfants(m_lstChamps.begin(), m_lstChamps.end());
  m_lstChamps.Vide();
  for (CChamp* pclChamp : enfants) {
    // The names are removed one by one here because releasing a child may run code that looks
    // names up. In the other mode the indexes are emptied in one go below.
    if (nMode != kReleaseWithoutIndexes) {
      DesindexeChamp(pclChamp);
      if (ox::WindowDisplayServices* pclFenetre = pclChamp->pclGetServicesAffichageMere())
        pclFenetre->OublieChamp(pclChamp);
    }
    // Another holder may keep the child alive after this release, so its link back to this
    // container is cut before the reference is given up.
    pclChamp->SetConteneur(nullptr);
    pclChamp->OublieChevauchements();
    pclChamp->MarqueAbandonne();
    pclChamp->nLibereReference();
  }
  m_pIndexEnfants->Vide();
  m_pIndexDescendants->Vide();
  m_tabPlans.Libere();
}

// ---- Children

CChamp* CConteneurChamps::pclGetChampI(int32_t nIndice) const {
  // `pVaA` also moves the list's current element, even from this const method. Code that inserts
  // or removes at the current element must therefore position the list itself just before doing
  // so.
  CChamp** ppclChamp = m_lstChamps.pVaA(nIndice);
  return ppclChamp ? *ppclChamp : nullptr;
}

CChamp* CConteneurChamps::pclGetChampPlan(int32_t nIndice) const {
  // The index is a rank in the stacking array, which is independent of the rank in the child list
  // that `pclGetChampI` takes.
  if (nIndice < 0 || nIndice >= m_tabPlans.nNombre()) return nullptr;
  return m_tabPlans[nIndice];
}

bool CConteneurChamps::bContient(const CChamp* pclChamp) const {
  if (!pclChamp) return false;
  // Both the child's link and the list must agree. During a removal the link is cut before the
  // list entry goes, so the answer is already false while the control is still listed.
  return pclChamp->pclGetConteneur() == this &&
         std::find(m_lstChamps.begin(), m_lstChamps.end(), pclChamp) != m_lstChamps.end();
}

int32_t CConteneurChamps::nGetOrdreMax() const {
  // Starting from -1 lets callers use the result plus one: the first control of an empty order
  // gets 0.
  int32_t nMax = -1;
  for (CChamp* pclChamp : m_lstChamps)
    if (ox::bDansOrdreTab(*pclChamp)) nMax = std::max(nMax, ox::nNumeroOrdre(*pclChamp));
  return nMax;
}

void CConteneurChamps::DecaleChamps(int32_t dy) {
  if (dy == 0) return;
  // The count is read again at each turn, so a list that shrinks while a control is being moved
  // ends the loop early.
  for (int32_t i = 0; i < nGetNbChamps(); ++i)
    if (CChamp* pclChamp = pclGetChampI(i)) {
      RECT rc{};
      pclChamp->GetRectangle(rc);
      OffsetRect(&rc, 0, dy);
      pclChamp->SetRectangle(CRectangle(rc), 0);
    }
}

void CConteneurChamps::DecaleOrdres(int32_t nDepuis, int32_t nDelta) {
  for (CChamp* pclChamp : m_lstChamps) {
    if (!ox::bDansOrdreTab(*pclChamp)) continue;
    const int32_t nNumero = ox::nNumeroOrdre(*pclChamp);
    // The comparison is strict. With numbers 0, 2 and 3, a start of 1 and a delta of -1 give 0, 1
    // and 2.
    if (nNumero > nDepuis) ox::FixeNumeroOrdre(*pclChamp, nNumero + nDelta);
  }
}

void CConteneurChamps::EntreDansOrdre(CChamp* pclChamp) {
  if (!ox::bDansOrdreTab(*pclChamp)) return;
  const int32_t nNumero = ox::nNumeroOrdre(*pclChamp);
  if (nNumero == ox::kTabNumberOutside) return;
  if (nNumero == ox::kTabNumberAfterLast) {
    // The request for a place at the end becomes a real number here. With 0, 1 and 2 already
    // taken, the control gets 3.
    ox::FixeNumeroOrdre(*pclChamp, nGetOrdreMax() + 1);
    return;
  }
  // Every other child numbered n or more moves up by one.
  ox::FixeNumeroOrdre(*pclChamp, ox::kTabNumberOutside);
  // `DecaleOrdres` moves numbers strictly above its start, hence the minus one. Inserting at 1
  // among 0, 1 and 2 calls it with 0, which gives 0, 2 and 3 and leaves 1 free.
  DecaleOrdres(nNumero - 1, +1);
  ox::FixeNumeroOrdre(*pclChamp, nNumero);
}

void CConteneurChamps::EntreOrdre(CChamp* pclChamp) {
  // A control of another container is ignored: its number belongs to that container's order and
  // would open a gap in this one.
  if (bContient(pclChamp)) EntreDansOrdre(pclChamp);
}

void CConteneurChamps::QuitteOrdre(CChamp* pclChamp) {
  if (!bContient(pclChamp)) return;
  const int32_t nNumero = ox::nNumeroOrdre(*pclChamp);
  if (nNumero == ox::kTabNumberOutside) return;
  ox::FixeNumeroOrdre(*pclChamp, ox::kTabNumberOutside);
  DecaleOrdres(nNumero, -1);
  // The control gets its old number back after the gap is closed, so that `EntreOrdre` can later
  // put it in the same place. If 1 leaves 0, 1, 2 and 3, the others become 0, 1 and 2 and the
  // leaver still carries 1.
  ox::FixeNumeroOrdre(*pclChamp, nNumero);
}

void CConteneurChamps::AjouteChampSimple(CChamp* pclChamp) {
  AjouteChamp(pclChamp, m_proprietaire.nOptionsAjoutSimple());
}

void CConteneurChamps::AjouteChamp(CChamp* pclChamp, uint32_t nOptions) {
  if (!pclChamp) return;
  // The owner is called while the control is neither listed nor linked to this container.
  m_proprietaire.PrepareAjout(*pclChamp, nOptions);
  // The number is taken before the control is listed: its own number never counts as the highest.
  EntreDansOrdre(pclChamp);
  // The insertion works relative to the current element, and `false` places the new one after it.
  // Moving to the last element first makes this an append.
  if (m_lstChamps.nNombre() > 0) m_lstChamps.pVaA(m_lstChamps.nNombre() - 1);
  m_lstChamps.pInsere(pclChamp, false);
  pclChamp->SetConteneur(this);
  // This is the container's own reference, dropped in `RetireChamp` or `LibereChamps`. A caller
  // that holds a creation reference still has to release it.
  pclChamp->AjouteReference();
  PlaceDansEmpilement(pclChamp);
  if (!m_proprietaire.bSansIndexation(0) && !m_proprietaire.bSansInscription()) {
    // A control moved between containers of one window is in the window's list already.
    ox::WindowDisplayServices* pclFenetre = pclChamp->pclGetServicesAffichageMere();
    if (pclFenetre && !(nOptions & ox::kOptionKeepWindow)) pclFenetre->EnregistreChamp(pclChamp);
    // Indexing by name is optional here; `pclCreeChamp` passes no option and calls `IndexeChamp`
    // itself.
    if (nOptions & ox::kOptionIndex) IndexeChamp(pclChamp);
  }
  m_proprietaire.TermineAjout(*pclChamp, nOptions);
}

// Takes out the list entry alone. The reference and the child's link to the container are left as
// they are, which lets `DeplaceChamp` reinsert the same child without counting again.
bool CConteneurChamps::bRetireDeLaListe(CChamp* pclChamp) {
  int32_t nIndice = 0;
  for (CChamp* pclEnfant : m_lstChamps) {
    if (pclEnfant == pclChamp) {
      // The rank was counted along the way because removal acts on the current element. The loop
      // must end right after it, since the list has changed under the iteration.
      m_lstChamps.pVaA(nIndice);
      m_lstChamps.SupprimeCourant();
      return true;
    }
    ++nIndice;
  }
  return false;
}

void CConteneurChamps::RetireChamp(CChamp* pclChamp, uint32_t nOptions) {
  if (!pclChamp || std::find(m_lstChamps.begin(), m_lstChamps.end(), pclChamp) == m_lstChamps.end()) return;
  // The container's reference is dropped last; until then the control stays whole.
  const ox::Reference<CChamp> garde(pclChamp);
  m_proprietaire.PrepareRetrait(*pclChamp, nOptions);
  // The owner's preparation runs its own code and may already have taken the control out, so
  // membership is tested again.
  if (!bContient(pclChamp)) return;
  if (!m_proprietaire.bSansIndexation(0) && !m_proprietaire.bSansInscription()) DesindexeChamp(pclChamp);
  // Read now because the control's window link may be cleared below, while the window is still
  // needed for its services and for the overlap computation.
  CChamp* pclFenetre = pclChamp->pclGetChampFenetreMere();
  // Must come before the link to the container is cut: `QuitteOrdre` begins with `bContient`,
  // which would then be false, and the gap in the tab numbers would stay open.
  if (ox::bDansOrdreTab(*pclChamp)) QuitteOrdre(pclChamp);
  RetireDeEmpilement(pclChamp, nOptions);
  // The splitters that the control follows keep no pointer to it.
  if (const ox::Anchoring* pclAncrage = pclChamp->pclGetAncrage()) {
    // The array is copied, so changes that `OublieControle` makes to the anchoring cannot disturb
    // the loop.
    const auto separateurs = std::to_array(pclAncrage->apclSeparateurs);
    for (CChamp* pclSeparateur : separateurs)
      if (pclSeparateur) pclSeparateur->OublieControle(pclChamp);
  }
  pclChamp->SetConteneur(nullptr);
  if (ox::WindowDisplayServices* pclServices = pclFenetre ? pclFenetre->pclGetServicesAffichage() : nullptr) {
    // The window's current control is cleared even when the control stays in the same window,
    // because it is leaving its place there.
    if (pclServices->pclGetChampEnCours() == pclChamp) pclServices->SetChampEnCours(nullptr);
    if (!(nOptions & ox::kOptionKeepWindow)) pclServices->OublieChamp(pclChamp);
  }
  if (!(nOptions & ox::kOptionKeepWindow)) pclChamp->SetFenetreMere(nullptr);
  CChamp* pclProprietaire = pclChamp->Hierarchie().pclProprietaire;
  // The owner link survives the removal unless the owner itself answers that it must be let go.
  if (pclProprietaire && pclProprietaire->bLibereProprietaire()) pclChamp->Hierarchie().pclProprietaire = nullptr;
  m_ptabTrie.reset();
  bRetireDeLaListe(pclChamp);
  // The local guard still holds a reference here, so the control remains valid for the owner's
  // last call below.
  pclChamp->nLibereReference();
  m_proprietaire.TermineRetrait(*pclChamp, nOptions);
  // In design mode the window's overlaps are computed again at once.
  if (pclFenetre && pclFenetre->bEtatMarque() && !(nOptions & (ox::kOptionStrict | ox::kOptionKeepWindow))) {
    // The earlier suspension state is saved and put back, so a window that was suspended before
    // the removal stays suspended.
    const bool bSuspendu = pclFenetre->bEstSuspendu();
    pclFenetre->SetSuspendu(true);
    if (CConteneurChamps* pclConteneur = pclFenetre->pclGetConteneurEnfants()) pclConteneur->FinChargement();
    pclFenetre->SetSuspendu(bSuspendu);
  }
}

namespace {

// The control that hosts a descendant d for the removal of a tree: the container's own control.
CChamp* pclHoteDe(CChamp& descendant) {
  // A control outside any container is attributed to its window.
  CConteneurChamps* pclConteneur = descendant.pclGetConteneur();
  if (!pclConteneur) return descendant.pclGetChampFenetreMere();
  ox::IProprietaireConteneur& proprietaire = pclConteneur->Proprietaire();
  // The first answer that is not null wins, from the most specific host to the window: the base
  // control, the owner of the pane, the container control.
  if (CChamp* pclBase = proprietaire.pclGetChampConteneurBase()) return pclBase;
  if (CChamp* pclOnglet = proprietaire.pclGetProprietaireVolet()) return pclOnglet;
  if (CChamp* pclConteneurChamp = proprietaire.pclGetChampConteneur()) return pclConteneurChamp;
  return descendant.pclGetChampFenetreMere();
}

}  // namespace

void CConteneurChamps::RetireArborescence(CChamp* pclChamp, uint32_t nOptions) {
  if (!pclChamp) return;
  const ox::Reference<CChamp> garde(pclChamp);
  // The snapshot holds references, so descendants removed by the recursion stay valid until the
  // loop has passed them.
  ox::ReferenceSnapshot<CChamp> descendants;
  pclChamp->CollecteDescendants(descendants);
  for (CChamp* pclDescendant : descendants) {
    // The snapshot covers several levels, but only direct children are handled here. If T holds G
    // and G holds B, the call for T recurses into G, whose own call removes B, then G; T goes
    // last.
    if (pclHoteDe(*pclDescendant) != pclChamp) continue;
    // A descendant that deeper calls have already removed has no container any more and is passed
    // over.
    if (CConteneurChamps* pclConteneur = pclDescendant->pclGetConteneur())
      pclConteneur->RetireArborescence(pclDescendant, nOptions);
  }
  RetireChamp(pclChamp, nOptions);
}

void CConteneurChamps::DeplaceChamp(CChamp* pclChamp, int32_t nIndice) {
  // Nothing happens when the child is already at that rank, so the sorted view is kept.
  if (!pclChamp || pclGetChampI(nIndice) == pclChamp) return;
  if (!bRetireDeLaListe(pclChamp)) return;
  m_ptabTrie.reset();
  // Counted after the removal, so the rank refers to the list without the child. Moving A to 2 in
  // A B C D leaves B C D, then inserts before D: B C A D, with A at rank 2.
  const int32_t nNombre = m_lstChamps.nNombre();
  if (nNombre == 0 || nIndice >= nNombre) {
    if (nNombre > 0) m_lstChamps.pVaA(nNombre - 1);
    m_lstChamps.pInsere(pclChamp, false);
  } else {
    // A negative rank means the front; `true` inserts before the current element.
    m_lstChamps.pVaA(std::max(nIndice, 0));
    m_lstChamps.pInsere(pclChamp, true);
  }
}

void CConteneurChamps::CopieListeChamps(ox::ReferenceSnapshot<CChamp>& liste) const {
  for (CChamp* pclChamp : m_lstChamps) liste.Add(pclChamp);
}

void CConteneurChamps::CopieDescendants(ox::ReferenceSnapshot<CChamp>& liste) const {
  for (CChamp* pclChamp : m_lstChamps) {
    liste.Add(pclChamp);
    pclChamp->CollecteDescendants(liste);
  }
}

void CConteneurChamps::CopieChamps(uint32_t nOptions, ox::ReferenceSnapshot<CChamp>& liste) const {
  // Bit 1 wins when both bits are set. With neither, the list is left untouched.
  if (nOptions & 1) {
    CopieListeChamps(liste);
  } else if (nOptions & 2) {
    CopieDescendants(liste);
  }
}

bool CConteneurChamps::bContientDescendant(const CChamp* pclChamp) const {
  if (!pclChamp) return false;
  ox::ReferenceSnapshot<CChamp> descendants;
  // Gathers the whole tree for a single test; `bContient` is much cheaper when a direct child is
  // enough.
  CopieDescendants(descendants);
  return std::find(descendants.begin(), descendants.end(), pclChamp) != descendants.end();
}

int32_t CConteneurChamps::nCompteChamps() const {
  int32_t nTotal = 0;
  for (CChamp* pclChamp : m_lstChamps) nTotal += 1 + pclChamp->nCompteDescendants();
  return nTotal;
}

CChamp* CConteneurChamps::pclGetDescendant(int32_t nIndice) const {
  if (nIndice < 0) return nullptr;
  // Ranks run depth first, a child before its own descendants; `k` is the rank of the current
  // child. If A has two descendants and B follows, A is 0, its descendants are 1 and 2, and B is
  // 3. Rank 2 is passed to A as 2 - (0 + 1) = 1.
  int32_t k = 0;
  for (CChamp* pclChamp : m_lstChamps) {
    if (k == nIndice) return pclChamp;
    const int32_t nSous = pclChamp->nCompteDescendants();
    if (nIndice - (k + 1) < nSous) return pclChamp->pclGetDescendant(nIndice - (k + 1));
    k += 1 + nSous;
  }
  return nullptr;
}

void* CConteneurChamps::pclGetInterfaceDescendant(int32_t nIndice) const {
  CChamp* pclChamp = pclGetDescendant(nIndice);
  return pclChamp ? pclChamp->pclGetInterface() : nullptr;
}

void* CConteneurChamps::pclGetInterfaceChamp(int32_t nIndice) const {
  CChamp* pclChamp = pclGetChampI(nIndice);
  return pclChamp ? pclChamp->pclGetInterface() : nullptr;
}

// ---- The sorted view

namespace {

// Focusable controls first by tab number, then the others by stacking number.
bool bAvantDansTri(CChamp* pclA, CChamp* pclB) {
  const bool bFocusA = pclA->bPeutPrendreFocus();
  const bool bFocusB = pclB->bPeutPrendreFocus();
  // When just one of the two can take the focus, it comes first, whatever the numbers say.
  if (bFocusA != bFocusB) return bFocusA;
  if (bFocusA) return ox::nNumeroOrdre(*pclA) < ox::nNumeroOrdre(*pclB);
  return pclA->nGetOrdreEmpilement() < pclB->nGetOrdreEmpilement();
}

}  // namespace

void ox::TrieSelonOrdre(std::vector<CChamp*>& tabChamps) {
  // `std::sort` does not keep the order of equal elements, so the original rank is stored beside
  // each pointer and decides ties.
  std::vector<std::pair<CChamp*, size_t>> tabRangs;
  tabRangs.reserve(tabChamps.size());
  for (size_t i = 0; i < tabChamps.size(); ++i) tabRangs.emplace_back(tabChamps[i], i);
  std::sort(tabRangs.begin(), tabRangs.end(), [](const auto& a, const auto& b) {
    if (bAvantDansTri(a.first, b.first)) return true;
    if (bAvantDansTri(b.first, a.first)) return false;
    return a.second < b.second;
  });
  for (size_t i = 0; i < tabRangs.size(); ++i) tabChamps[i] = tabRangs[i].first;
}

CChamp* CConteneurChamps::pclGetChampTrie(int32_t nIndice) {
  // Made for walks from 0 to the last rank: 0 sorts afresh and the following ranks reuse that
  // view. Starting elsewhere also works, at the cost of a sort when no view is kept.
  if (nIndice == 0 || !m_ptabTrie) {
    std::vector<CChamp*> trie(m_lstChamps.begin(), m_lstChamps.end());
    std::sort(trie.begin(), trie.end(), bAvantDansTri);
    m_ptabTrie = std::make_unique<CTableau<CChamp*>>(ox::kStackingArrayGrowStep);
    for (CChamp* pclChamp : trie) m_ptabTrie->Ajoute(pclChamp);
  }
  if (nIndice < 0 || nIndice >= m_ptabTrie->nNombre()) return nullptr;
  CChamp* pclChamp = (*m_ptabTrie)[nIndice];
  // Serving the last rank ends the walk and drops the view. Renumbering the tab order does not
  // reset it, so this is what lets the next walk see the new numbers.
  if (nIndice == m_ptabTrie->nNombre() - 1) m_ptabTrie.reset();
  return pclChamp;
}

void CConteneurChamps::ParcourtTries(const std::function<void(CChamp&)>& fonction) {
  // The count is fixed before the first call, so the function must leave the set of children
  // alone: a removal drops the sorted view, and the following ranks would then refer to a new one.
  const int32_t nNombre = nGetNbChamps();
  for (int32_t i = 0; i < nNombre; ++i)
    if (CChamp* pclChamp = pclGetChampTrie(i)) fonction(*pclChamp);
}

int32_t CConteneurChamps::nRechercheTexteEnfants(RequeteRecherche& requete) {
  int32_t nTotal = 0;
  ParcourtTries([&](CChamp& champ) { nTotal += champ.nRechercheTexte(requete); });
  return nTotal;
}

// ---- Broadcasts

void CConteneurChamps::MetAJourStylesDescendants() {
  // Works on a snapshot with references, so the list may change while the styles are applied.
  ox::ReferenceSnapshot<CChamp> descendants;
  CopieDescendants(descendants);
  for (CChamp* pclChamp : descendants)
    if (pclChamp->bAFenetreSysteme()) pclChamp->AppliqueStyleFenetre();
}

void CConteneurChamps::DiffuseMarque(bool bMarque) {
  // Only direct children are told from here; passing the mark further down is left to `SetMarque`.
  ox::ReferenceSnapshot<CChamp> enfants;
  CopieListeChamps(enfants);
  for (CChamp* pclChamp : enfants) pclChamp->SetMarque(bMarque);
}

bool CConteneurChamps::bUnEnfantMarque() const {
  for (CChamp* pclChamp : m_lstChamps)
    if (pclChamp->EtatAffichage().nDrapeauxFenetre & ox::kWindowFlagMark) return true;
  return false;
}

// ---- Navigation order

CChamp* CConteneurChamps::pclGetPremierOrdre() {
  CChamp* pclMeilleur = nullptr;
  for (CChamp* pclChamp : m_lstChamps) {
    if (!pclChamp->bPeutPrendreFocus()) continue;
    const int32_t nNumero = ox::nNumeroOrdre(*pclChamp);
    // A number still asking for the end of the order is not a position yet, so it cannot be the
    // first.
    if (nNumero == ox::kTabNumberAfterLast) continue;
    if (!pclMeilleur || nNumero < ox::nNumeroOrdre(*pclMeilleur)) pclMeilleur = pclChamp;
    // The order starts at 0, so the search can stop here. Between equal numbers, the child listed
    // first wins.
    if (nNumero == 0) break;
  }
  return pclMeilleur;
}

CChamp* CConteneurChamps::pclGetDernierOrdre() {
  CChamp* pclMeilleur = nullptr;
  // Starting from -1 with a strict comparison keeps negative numbers out and gives null when no
  // child qualifies.
  int32_t nMeilleur = -1;
  for (CChamp* pclChamp : m_lstChamps) {
    if (!pclChamp->bPeutPrendreFocus()) continue;
    const int32_t nNumero = ox::nNumeroOrdre(*pclChamp);
    if (nNumero > nMeilleur) {
      nMeilleur = nNumero;
      pclMeilleur = pclChamp;
    }
  }
  return pclMeilleur;
}

CChamp* CConteneurChamps::pclGetSuivantOrdre(int32_t nNumero) {
  CChamp* pclMeilleur = nullptr;
  for (CChamp* pclChamp : m_lstChamps) {
    if (!pclChamp->bPeutPrendreFocus()) continue;
    const int32_t n = ox::nNumeroOrdre(*pclChamp);
    // Gaps are normal, since children that cannot take the focus keep their numbers. With
    // focusable children at 0, 2 and 5, the one after 2 is 5, and after 5 the answer is null,
    // which leaves the wrap to the caller.
    if (n <= nNumero) continue;
    if (!pclMeilleur || n < ox::nNumeroOrdre(*pclMeilleur)) pclMeilleur = pclChamp;
    if (n == nNumero + 1) break;
  }
  return pclMeilleur;
}

CChamp* CConteneurChamps::pclGetPrecedentOrdre(int32_t nNumero) {
  CChamp* pclMeilleur = nullptr;
  for (CChamp* pclChamp : m_lstChamps) {
    if (!pclChamp->bPeutPrendreFocus()) continue;
    const int32_t n = ox::nNumeroOrdre(*pclChamp);
    // Negative numbers are excluded explicitly, as they would otherwise pass for predecessors of
    // the first child.
    if (n >= nNumero || n < 0) continue;
    if (!pclMeilleur || n > ox::nNumeroOrdre(*pclMeilleur)) pclMeilleur = pclChamp;
    if (n == nNumero - 1) break;
  }
  return pclMeilleur;
}

void CConteneurChamps::DonneFocusDernier() {
  // The owner may place the focus itself; true means that it has done so and the search is
  // skipped.
  if (m_proprietaire.bDonneFocusDernier()) return;
  if (CChamp* pclCible = pclGetDernierOrdre()) pclCible->DonneFocus(kFocusModeGive, nullptr);
}

void CConteneurChamps::DonneFocusPremier(int32_t nMode) {
  if (m_proprietaire.bDonneFocusPremier(nMode)) return;
  if (nGetNbChamps() == 0) return;
  if (CChamp* pclCible = pclGetPremierOrdre()) pclCible->DonneFocus(nMode, nullptr);
}

namespace {

void DonneFocusFenetre(CChamp* pclChamp) {
  // Fallback when the container has nothing focusable: the keyboard stays with the control's
  // window. A null control or a window without a handle changes nothing.
  if (!pclChamp) return;
  if (CChamp* pclFenetre = pclChamp->pclGetChampFenetreMere())
    if (HWND hFenetre = pclFenetre->hGetHwnd()) SetFocus(hFenetre);
}

}  // namespace

// Moves to the closest lower tab number and wraps to the last child. A control that is not in this
// container, null included, leads straight to the last child.
void CConteneurChamps::DeplaceFocus(CChamp* pclChamp) {
  CChamp* pclCible = nullptr;
  if (bContient(pclChamp)) {
    // The owner is asked first, so that the focus can leave the container instead of wrapping
    // inside it.
    if (Proprietaire().bDeplaceFocusHors(false, 0)) return;
    pclCible = pclGetPrecedentOrdre(ox::nNumeroOrdre(*pclChamp));
    if (!pclCible) {
      DonneFocusDernier();
      return;
    }
  } else {
    pclCible = pclGetDernierOrdre();
    if (!pclCible) {
      DonneFocusFenetre(pclChamp);
      return;
    }
  }
  pclCible->DonneFocus(kFocusModeGive, nullptr);
}

// Moves to the closest higher tab number and wraps to the first child; a control from elsewhere
// leads to the first child.
void CConteneurChamps::DeplaceFocusInverse(CChamp* pclChamp, int32_t nMode) {
  if (pclChamp && !bContient(pclChamp)) {
    CChamp* pclProprietaire = pclChamp->Hierarchie().pclProprietaire;
    // A control outside this container whose owner is one of its children counts as that owner, so
    // the move starts from the owner's number rather than from the beginning.
    if (bContient(pclProprietaire)) pclChamp = pclProprietaire;
  }
  CChamp* pclCible = nullptr;
  if (bContient(pclChamp)) {
    if (Proprietaire().bDeplaceFocusHors(nMode != kFocusModeBackward, nMode)) return;
    pclCible = pclGetSuivantOrdre(ox::nNumeroOrdre(*pclChamp));
    if (!pclCible) {
      DonneFocusPremier(nMode);
      return;
    }
  } else {
    pclCible = pclGetPremierOrdre();
    if (!pclCible) {
      DonneFocusFenetre(pclChamp);
      return;
    }
  }
  pclCible->DonneFocus(nMode, nullptr);
}

void CConteneurChamps::DeplaceFocusSelonSens(CChamp* pclChamp, bool bInverse) {
  DeplaceFocusInverse(pclChamp, bInverse ? kFocusModeBackward : kFocusModeForward);
}

// ---- Native windows and creation at run time

void CConteneurChamps::CreeFenetresChamps(HWND hParent, int32_t nMode) {
  ox::ReferenceSnapshot<CChamp> ordre;
  TriEmpilementNatif(ordre);
  bool bPeintreVerifie = false;
  for (CChamp* pclChamp : ordre) {
    // Children that already have their window are skipped, so the method can run again after some
    // were created separately.
    if (pclChamp->bAFenetreSysteme()) continue;
    // The requested mode is passed only to children that can have their creation deferred; the
    // others get 0.
    const int32_t nModeEnfant = pclChamp->bCreationDiffereePossible() ? nMode : 0;
    CChaine sRaison;
    // The first failure throws and ends the loop; windows made for earlier children are not undone
    // here.
    if (!pclChamp->bCreeFenetre(hParent, nModeEnfant, &sRaison, nullptr)) {
      CChaine sGenre;
      throw _CXErrorModule1(ox::kErrorChildWindowNotCreated, pclChamp->pszGetNom(),
                            pclChamp->sGetTexteHote(sGenre).pszOuVide(), sRaison.pszOuVide());
    }
    if (!bPeintreVerifie) {
      bPeintreVerifie = true;
      // Checked once per call, after the first window is made. A failure is reported under that
      // child's name with an empty reason.
      if (!bModulePeintreDisponible()) {
        CChaine sGenre;
        throw _CXErrorModule1(ox::kErrorChildWindowNotCreated, pclChamp->pszGetNom(),
                              pclChamp->sGetTexteHote(sGenre).pszOuVide(), L"");
      }
    }
  }
}

namespace {

// A property of the request; a control that lacks the property keeps its own value (creation never raises).
void RelevePropriete(CChamp& champ, Property nPropriete, int32_t nValeur) {
  CValeur valeur;
  valeur.SetEntier(nValeur);
  champ.bSetProprieteParId(nPropriete, valeur, nullptr);
}

}  // namespace

CChamp* CConteneurChamps::pclCreeChamp(int32_t nType, const wchar_t* pszNom, HWND hParent,
                                       const ox::DemandeCreationChamp* pDemande, CXError* pclErreur) {
  const ox::DemandeCreationChamp demandeVide;
  // A null request behaves like one with its default values.
  const ox::DemandeCreationChamp& demande = pDemande ? *pDemande : demandeVide;
  if (!ox::bTypeExiste(nType) || !ox::bEstTypeChamp(nType)) {
    ox::SignaleErreur(pclErreur, ox::kErrorTypeNotCreatable, nType);
    return nullptr;
  }
  CChaine sNom;
  if (!pszNom || !pszNom[0]) {
    GenereNomAuto(sNom);
  } else {
    sNom.Affecte(pszNom);
    // Tested before anything is created, so a name already taken leaves nothing to undo.
    if (pclChercheParNom(pszNom)) {
      ox::SignaleErreur(pclErreur, ox::kErrorNameAlreadyUsed, pszNom);
      return nullptr;
    }
  }
  // The count before the addition serves as tab and stacking number: with three children, the new
  // one asks for 3.
  const int32_t nAvant = nGetNbChamps();
  CObjet* pclObjet = nullptr;
  try {
    if (FAILED(pclCreeChampParType(nType, &pclObjet)) || !pclObjet || !pclObjet->pclGetChamp()) {
      // An object that is no control still carries its creation reference, which has to be
      // released here.
      if (pclObjet) pclObjet->nLibereReference();
      ox::SignaleErreur(pclErreur, ox::kErrorTypeNotCreatable, nType);
      return nullptr;
    }
  } catch (CXError& erreur) {
    if (pclErreur) pclErreur->Affecte(erreur);
    return nullptr;
  }
  CChamp* pclChamp = pclObjet->pclGetChamp();
  // The creation reference is owned here until the container takes its own.
  ox::Reference<CChamp> creation = ox::Reference<CChamp>::Adopt(pclChamp);
  pclChamp->SetNom(sNom.psz());
  pclChamp->SetCreeALExecution(true);
  ox::FixeNumeroOrdre(*pclChamp, nAvant);
  pclChamp->SetOrdreEmpilement(nAvant, false);
  const bool bDansConteneur = demande.bHorsConteneur == 0;
  if (bDansConteneur) {
    // Adding comes after the name and numbers are set, because `AjouteChamp` reads the tab number
    // to place the control in the order.
    AjouteChamp(pclChamp, 0);
    IndexeChamp(pclChamp);
  }
  // The request, in this order: position, size, property 74, property 61, the combo fields.
  pclChamp->SetPositionDpi(demande.x - pclChamp->nGetBordureX(), demande.y - pclChamp->nGetBordureY(), 0);
  pclChamp->SetTailleDpi(demande.nLargeur, demande.nHauteur);
  RelevePropriete(*pclChamp, Property::InitialVisible, demande.nPropriete74);
  // -1 means that the request says nothing about this property, so the control keeps its own
  // value.
  if (demande.nPropriete61 != -1) RelevePropriete(*pclChamp, Property::InputType, demande.nPropriete61);
  // A combo box's edit part comes with its choice. The second combo setting is set by no caller for a combo box.
  if (demande.nEditionCombo != -1 && bEstDeType(pclChamp, ox::ControlType::ComboBox))
    RelevePropriete(*pclChamp, Property::Editable, demande.nEditionCombo != 0 ? 1 : 0);
  // Comes once the requested properties are in place and before the window is made.
  pclChamp->InitialiseApresCreation();
  if (CChampStandard* pclStandard = pclChamp->pclGetSupport()) pclStandard->AppliqueDPI();
  // A control made without a record has the colours it is made with as its description's, for -3 to take back.
  pclChamp->RetientCouleursDescription();
  if (bDansConteneur) {
    CChaine sRaison;
    // A control kept outside the container gets no window here, and `hParent` is then unused.
    if (!pclChamp->bCreeFenetre(hParent, 1, &sRaison, nullptr)) {
      ox::SignaleErreur(pclErreur, ox::kErrorWindowNotCreated, sNom.pszOuVide(), sRaison.pszOuVide());
      return nullptr;
    }
    // The native stacking can be set only now that the window exists.
    PlaceFenetreDansEmpilement(pclChamp);
  }
  // TODO(usermodif): the window's end-user edit layer comes back above the controls.
  pclChamp->FinCreation();
  if (bDansConteneur) m_proprietaire.NotifieCreation(*pclChamp);
  // In the container the container's reference keeps the control; outside, the caller owns the creation's.
  return bDansConteneur ? pclChamp : creation.Detach();
}
