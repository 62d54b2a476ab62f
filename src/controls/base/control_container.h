// CConteneurChamps: the children of a window or of a container control.
#ifndef CONTROLS_BASE_CONTROL_CONTAINER_H_
#define CONTROLS_BASE_CONTROL_CONTAINER_H_

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <memory>

#include "core/containers/growable_array.h"
#include "core/containers/linked_list.h"

class CChaine;
class CChamp;
class CConteneurChamps;
class CContexteDessin;
class CFluxMemoire;
class CObjet;
class CXError;
struct RequeteRecherche;
struct CParamAncrage;

namespace ox {

struct Anchoring;
class IVoletOnglet;
class NameIndex;
template <typename T>
class ReferenceSnapshot;

// Tab numbers and stacking numbers of a child as the container reads them when the child is added.
inline constexpr int32_t kTabNumberAfterLast = -1;
inline constexpr int32_t kTabNumberOutside = -2;
inline constexpr int32_t kStackingAboveHighest = 0;
inline constexpr int32_t kStackingOutside = -2;
// Growth step of the stacking array.
inline constexpr int32_t kStackingArrayGrowStep = 32;
// Buckets of each name index when the container is made.
inline constexpr uint32_t kNameIndexBuckets = 31;
// The saved block of controls.
inline constexpr uint32_t kControlBlockMarker = 0xB3F4F2A7;
inline constexpr int32_t kControlBlockVersion = 1701;
inline constexpr int32_t kControlBlockVersionUnsized = 1700;
// Names that the container gives controls created without one.
inline constexpr wchar_t kAutomaticNameFormat[] = L"_AUTO_%d";

// Options of `CConteneurChamps::AjouteChamp`, `RetireChamp` and `RetireArborescence`.
enum ContainerOption : uint32_t {
  kOptionStrict = 0x1,      // removal: the stacking entry is dropped only when it holds the control itself
  kOptionKeepWindow = 0x2,  // the control keeps its parent window (moved between containers of one window)
  kOptionIndex = 0x4,       // addition: the control's names enter the indexes
  kOptionWindowAdd = 0x8,   // the window's own addition
};

// Options of the loading of one record (`CConteneurChamps::pclCreeChampType`).
enum RecordLoadOption : uint32_t {
  kLoadTolerant = 0x1,         // a child whose record fails is dropped and the load goes on
  kLoadSkipUnknown = 0x2,      // unknown type ids are skipped instead of raising 10012
  kLoadStackingIsCount = 0x4,  // the child's stacking number becomes the record count
  kLoadNoIndex = 0x8,          // the child is not entered in the name indexes
  kLoadRepeated = 0x10,        // the child's repetition kind is set: 4 with `kLoadRepeatedByRow`, else 8
  kLoadRepeatedByRow = 0x20,
};

// Lookup modes of `pclChercheObjet`.
enum FindMode : int32_t {
  kFindChildren = 0,   // direct children, then the owner's exact answer, then each child exactly
  kFindExact = 1,      // a control answers itself; containers answer from the index of all descendants
  kFindOutward = 2,    // a control answers itself, else asks its container outward, then its window
  kFindDescend = 3,    // like 0, descending through container controls
  kFindIndexOnly = 4,  // containers: as 1; simple controls answer null
};

// The request of a control created at run time (`CConteneurChamps::pclCreeChamp`): -1 leaves a field unset,
// except property 74, always applied.
struct DemandeCreationChamp {
  int32_t nPropriete61 = -1;
  int32_t nEditionCombo = -1;  // non-zero also makes the combo box's edit sub-control
  int32_t nReglageCombo = -1;
  int32_t x = 0;
  int32_t y = 0;
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  int32_t nPropriete74 = 1;
  int32_t bHorsConteneur = 0;  // keeps the control out of this container
};

// What a container asks of the object that holds it: the window, a container control, a pane, a looper row.
// The owner answers for itself; base code asks these questions and never includes the owner's class. Each owner
// implements the questions it answers differently from the plain container, whose answers are the defaults.
class IProprietaireConteneur {
 public:
  // The owner's control interface: the window itself or the container control.
  // The control that owns the container; null for an owner that has none yet.
  virtual CChamp* pclGetChampProprietaire() = 0;
  virtual bool bProprietaireVisible() = 0;
  virtual bool bProprietaireAffiche() { return bProprietaireVisible(); }
  virtual bool bProprietaireActif() { return true; }
  virtual bool bProprietaireInactif() { return false; }
  virtual bool bProprietaireSansSaisie() { return false; }
  virtual HWND hGetHwndProprietaire() { return nullptr; }
  // Adds the owner's client origin to a point in its client coordinates.
  virtual void AjouteOrigineClient(POINT& point) = 0;
  // The displacement the owner applies to its children (a scrolled container: the opposite of its position).
  virtual void GetDecalageOrigine(POINT& point) { point = POINT{}; }
  // The native scroll positions {horizontal, vertical} of an owner that scrolls its own content with scroll bars
  // (a window); {0, 0} for any other.
  virtual void GetPositionsDefilement(POINT& point) { point = POINT{}; }
  // The focus moves on from one of the owner's children (`bSuivant`) or back: an owner that moves it itself answers
  // true, and the children's order is not looked at (the container of a table column's cells takes the table to
  // its next or previous cell from any child).
  virtual bool bDeplaceFocusHors(bool /*bSuivant*/, int32_t /*nMode*/) { return false; }
  // The container in which the owner itself sits, for index propagation; null for a window.
  virtual CConteneurChamps* pclGetConteneurParent() { return nullptr; }
  // Roles of the owner that settings keys and enclosing-object questions ask about: the control that owns the
  // pane when the owner is a pane, the container-base control (an internal-window control and the like) and the
  // type-98 control when the owner is one; null otherwise.
  virtual CChamp* pclGetProprietaireVolet() { return nullptr; }
  virtual CChamp* pclGetChampConteneurBase() { return nullptr; }
  virtual CChamp* pclGetChampType98() { return nullptr; }
  // The object for which the owner holds its controls when it stands for another control, whose window a closing
  // drop-down of one of those controls closes; null for an ordinary owner (a window, a container control).
  virtual CObjet* pclGetObjetProprietaire() { return nullptr; }

  // Role answers: the owner itself when it is of that kind, else null.
  virtual CChamp* pclGetFenetre() { return nullptr; }
  virtual CChamp* pclGetChampConteneur() { return nullptr; }
  // A caret-and-selection element answers itself: an element that holds controls for a control that hosts it (a
  // table's break zone for its table; `ox::pclHoteElementSelection`). Its controls are named and placed through it.
  virtual CObjet* pclGetElementPositionSelection() { return nullptr; }
  // The row element (its interface, with one reference) of 1-based row `nIndice` of the list whose rows the owner's
  // controls show one at a time (a table's break zone: its table's rows); null when the owner shows no rows, or
  // when the row is not one of the list's, the error then in `pclErreur`.
  virtual void* pclGetElementLigneListe(int64_t /*nIndice*/, CXError* /*pclErreur*/) { return nullptr; }
  virtual CChamp* pclGetZoneRepetee() { return nullptr; }
  // A looper's row: the 0-based index of the row that its copies of the templates show (-1 for any other owner),
  // and the template control that one of its copies repeats (null for a control that is no copy of it).
  virtual int64_t nGetLigneRepetition() { return -1; }
  virtual CChamp* pclGetModeleRepete(CChamp* /*pclCopie*/) { return nullptr; }
  virtual CChamp* pclGetVoletBase() { return nullptr; }
  virtual CChamp* pclGetZoneRepliable() { return nullptr; }
  virtual CChamp* pclGetChampType88() { return nullptr; }
  virtual CChamp* pclGetChampType89() { return nullptr; }
  // The owner's auxiliary object (the argument asks for the second kind), or null.
  virtual void* pclGetObjetAuxiliaire(bool /*bSecond*/) { return nullptr; }
  virtual CChamp* pclGetVoletOnglet() { return nullptr; }
  // The tab pane that this owner is while it floats in a frame window of its own; null otherwise.
  virtual CChamp* pclGetVoletFlottant() { return nullptr; }
  // The tab pane that this owner is, as the pane records of its members see it; null for any other owner.
  virtual IVoletOnglet* pclGetVoletPropre() { return nullptr; }
  virtual CChamp* pclGetBarreOutils() { return nullptr; }
  virtual CChamp* pclGetVoletBoiteAOutils() { return nullptr; }
  virtual bool bEstBarre() { return false; }

  // Indexing and registration in the window are skipped for some owners.
  virtual bool bSansIndexation(int32_t) { return false; }
  virtual bool bSansInscription() { return false; }

  // The owner's steps around an addition: the window makes itself the child's window first and applies its
  // defaults after; a container control gives the child its own window unless `kOptionKeepWindow` is set.
  virtual uint32_t nOptionsAjoutSimple() { return 0; }
  virtual void PrepareAjout(CChamp&, uint32_t) {}
  virtual void TermineAjout(CChamp&, uint32_t) {}
  // The owner's step before a child leaves (the options of the removal): a tab pane carries the child's position
  // out of its page, into the coordinates it will have without the pane.
  virtual void PrepareRetrait(CChamp&, uint32_t) {}
  // The owner's step once a child has left (the options of the removal), while the removal still holds it: a
  // table's break zone lets go of what it gave the child.
  virtual void TermineRetrait(CChamp&, uint32_t) {}
  // The change of size that a child's anchoring follows, when the owner measures it otherwise than by its own client
  // size against its reference: a tab pane measures the page's growth for a child beside the page. False to leave
  // it to the owner's size.
  virtual bool bGetVariationEnfant(CChamp&, int32_t& /*dx*/, int32_t& /*dy*/) { return false; }
  // After a load: the plain container computes the overlaps; the window also keeps its topmost controls last.
  virtual void FinChargement(CConteneurChamps& conteneur);
  virtual void ApresChargement(CConteneurChamps&) {}
  // Navigation that runs past the last (or first) child: a container control continues among its siblings and
  // answers true; otherwise the container wraps around itself.
  virtual bool bDonneFocusDernier() { return false; }
  virtual bool bDonneFocusPremier(int32_t) { return false; }
  // A control was created at run time in the container.
  virtual void NotifieCreation(CChamp&) {}
  // A child was shown or hidden (its visible flag before, and the value asked): the window and the dock bar
  // follow their children's visibility.
  virtual void NotifieEnfant(CChamp&, bool /*bAncien*/, bool /*bDemande*/) {}
  // A child's size changed (its pixel size before and after; the two differ): a dock bar that sizes itself to its
  // controls arranges itself again.
  virtual void NotifieTailleEnfant(CChamp&, SIZE /*ancienne*/, SIZE /*nouvelle*/) {}
  // Ctrl+F4 in one of its controls: a dynamic tab pane has its tab close it (after the close event) and answers
  // true; other owners let the question go on up.
  virtual bool bFermeVoletParClavier() { return false; }

 protected:
  ~IProprietaireConteneur() = default;
};

// The control that hosts a caret-and-selection element: a control element's owner control, any other element's
// parent (a break zone's table); null when none.
CChamp* pclHoteElementSelection(CObjet& element);

}  // namespace ox

// The children of one window or container control: one reference to each, in the order of addition (the order of
// saving, of walks and of broadcasts); their tab numbers (dense, shifted as children enter and leave); the
// stacking array (entry i is the child of stacking number i + 1); and the two name indexes, of direct children
// and of all descendants, that lookup by name uses, flat in the number of controls.
//
// A container is a member of its owner, which it asks through `ox::IProprietaireConteneur`; the owner forwards
// the container's operations it exposes. Walks whose steps may add, remove or destroy children take an
// `ox::ReferenceSnapshot` of the list first; pure queries walk the list in place.
class CConteneurChamps {
 public:
  explicit CConteneurChamps(ox::IProprietaireConteneur& proprietaire);
  CConteneurChamps(const CConteneurChamps&) = delete;
  CConteneurChamps& operator=(const CConteneurChamps&) = delete;
  ~CConteneurChamps();

  ox::IProprietaireConteneur& Proprietaire() const { return m_proprietaire; }
  CChamp* pclGetChampProprietaire() const { return m_proprietaire.pclGetChampProprietaire(); }
  // The owner's window is marked, which acts as design mode.
  bool bModeConception() const;

  // Children.
  int32_t nGetNbChamps() const { return m_lstChamps.nNombre(); }
  CChamp* pclGetChampI(int32_t nIndice) const;
  CChamp* pclGetChamp(int32_t nIndice) const { return pclGetChampI(nIndice); }
  CChamp* pclGetChampTrie(int32_t nIndice);
  CChamp* pclGetChampPlan(int32_t nIndice) const;
  int32_t nGetNbPlans() const { return m_tabPlans.nNombre(); }
  bool bContient(const CChamp* pclChamp) const;
  void AjouteChampSimple(CChamp* pclChamp);
  void AjouteChamp(CChamp* pclChamp, uint32_t nOptions);
  void RetireChamp(CChamp* pclChamp, uint32_t nOptions);
  void RetireArborescence(CChamp* pclChamp, uint32_t nOptions);
  void DeplaceChamp(CChamp* pclChamp, int32_t nIndice);
  void LibereChamps(int32_t nMode);
  // A child tells its container that its size changed; the container passes it on to its owner when the size
  // really changed.
  void ChampRedimensionne(CChamp& champ, SIZE ancienne, SIZE nouvelle);
  // Every child (and, with descendants, every child's own children, depth first), each with one reference.
  void CopieListeChamps(ox::ReferenceSnapshot<CChamp>& liste) const;
  void CopieDescendants(ox::ReferenceSnapshot<CChamp>& liste) const;
  // Option 1: every child; else option 2: every descendant, depth first.
  void CopieChamps(uint32_t nOptions, ox::ReferenceSnapshot<CChamp>& liste) const;
  bool bContientDescendant(const CChamp* pclChamp) const;
  int32_t nCompteChamps() const;
  CChamp* pclGetDescendant(int32_t nIndice) const;
  // Interface objects, each with one reference of its control; null outside.
  void* pclGetInterfaceDescendant(int32_t nIndice) const;
  void* pclGetInterfaceChamp(int32_t nIndice) const;
  // Calls the function for each child in the sorted order (focusable first by tab number, then by stacking).
  void ParcourtTries(const std::function<void(CChamp&)>& fonction);
  // The sum of the children's searches, in the sorted order.
  int32_t nRechercheTexteEnfants(RequeteRecherche& requete);

  // Broadcasts over the children, in list order.
  void MetAJourStylesDescendants();
  void DiffuseMarque(bool bMarque);
  bool bUnEnfantMarque() const;

  // Creation at run time and native windows.
  CChamp* pclCreeChamp(int32_t nType, const wchar_t* pszNom, HWND hParent, const ox::DemandeCreationChamp* pDemande,
                       CXError* pclErreur);
  void CreeFenetresChamps(HWND hParent, int32_t nMode);
  void FinChargement() { m_proprietaire.FinChargement(*this); }
  void ApresChargement() { m_proprietaire.ApresChargement(*this); }

  // The saved block of controls: a marker, a version, one length-prefixed record per child. A tolerant load drops
  // a corrupt child and keeps the others.
  void SauveChamps(CFluxMemoire& flux);
  void ChargeChamps(CFluxMemoire& flux, bool bTolerant);
  CChamp* pclCreeChampType(CFluxMemoire& flux, uint32_t nOptions, int32_t nNombre);
  void RenumeroteEmpilement();

  // Names.
  CChamp* pclChercheParNom(const wchar_t* pszNom) const;
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode);
  CObjet* pclChercheDansFenInternes(const wchar_t* pszNom);
  CObjet* pclChercheDansOnglets(const wchar_t* pszNom);
  void IndexeChamp(CChamp* pclChamp);
  void DesindexeChamp(CChamp* pclChamp);
  void DesindexeNom(CChamp* pclChamp, const wchar_t* pszCle);
  void IndexeNom(CChamp* pclChamp, const wchar_t* pszCle);
  void DesindexeCle(CChamp* pclChamp, const wchar_t* pszCle);
  void DesindexeNomRecursif(CChamp* pclChamp, const wchar_t* pszCle);
  // A child or descendant was renamed: its entries move in this container's indexes and in every ancestor's.
  void RenommeDansIndex(const wchar_t* pszAncienNom, CChamp* pclChamp);
  void PropageIndex(CChamp* pclChamp);
  bool bNomDuProprietaire(CChamp* pclChamp);
  bool bNouveauPrioritaire(CChamp* pclNouveau, CChamp* pclAncien);
  void GenereNomAuto(CChaine& sNom);
  // Sizes the indexes for a block of n controls about to be loaded.
  void PrepareIndex(int32_t nNombre);
  ox::NameIndex& IndexEnfants() const { return *m_pIndexEnfants; }
  ox::NameIndex& IndexDescendants() const { return *m_pIndexDescendants; }
  CConteneurChamps* pclGetConteneurParent() { return m_proprietaire.pclGetConteneurParent(); }

  // Navigation order.
  void DonneFocusPremier(int32_t nMode);
  void DonneFocusDernier();
  void DeplaceFocus(CChamp* pclChamp);
  void DeplaceFocusInverse(CChamp* pclChamp, int32_t nMode);
  void DeplaceFocusSelonSens(CChamp* pclChamp, bool bInverse);
  CChamp* pclGetSuivantOrdre(int32_t nNumero);
  CChamp* pclGetPrecedentOrdre(int32_t nNumero);
  CChamp* pclGetPremierOrdre();
  CChamp* pclGetDernierOrdre();
  int32_t nGetOrdreMax() const;
  void DecaleOrdres(int32_t nDepuis, int32_t nDelta);
  // Moves every child down by dy pixels (up when negative), its native window with it.
  void DecaleChamps(int32_t dy);
  // A child joins (leaves) the navigation order after its flag changed: the others' numbers make room for it
  // (close up behind it).
  void EntreOrdre(CChamp* pclChamp);
  void QuitteOrdre(CChamp* pclChamp);

  // Stacking, overlaps and anchoring. Moving one child recomputes only its own overlaps.
  void PlaceDansEmpilement(CChamp* pclChamp);
  void RetireDeEmpilement(CChamp* pclChamp, uint32_t nOptions);
  void DecaleOrdresEmpilement(CChamp* pclExcepte, int32_t nDe, int32_t nA, int32_t nDelta);
  void ChangeOrdreEmpilement(CChamp* pclChamp, int32_t nNumero);
  int32_t nGetOrdreEmpilementMax() const;
  void AttribueOrdresManquants();
  void ReconstruitTableEmpilement();
  void ClasseSuperieurs();
  void PlaceFenetreDansEmpilement(CChamp* pclChamp);
  void EmpileFenetre(CChamp* pclChamp);
  void EmpileToutesFenetres();
  void CalculeChevauchements(int32_t nMode);
  void CalculeChevauchementsSansNumeroter();
  void AjouteChevauchements(CChamp* pclChamp);
  void AjouteChevauchementsMode(CChamp* pclChamp, int32_t nMode);
  void AjouteChevauchementsAncres(CChamp* pclChamp);
  // The overlaps of one child that moved or changed size: only its own pairs are recomputed.
  void MetAJourChevauchements(CChamp* pclChamp);
  bool bSeChevauchent(CChamp* pclA, CChamp* pclB, int32_t nMode);
  void EtendPourAncrage(CChamp* pclA, CChamp* pclB, RECT& rect);
  bool bUnEnfantAncreX() const;
  bool bUnEnfantAncreY() const;
  // The anchoring pass over the children: each anchored child with a native window follows the change (every
  // child also in a right-to-left window). `AppliqueAncrageDiffere` runs it in a batch of deferred moves of its own.
  void AppliqueAncrageEnfants(const CParamAncrage& parametres);
  void AppliqueAncrageDiffere(HWND hParent, int32_t dx, int32_t dy, bool bLot);
  CChamp* pclChampSousPoint(const ox::ReferenceSnapshot<CChamp>& liste, int32_t x, int32_t y, int32_t* pnCodeZone);
  CChamp* pclChampEnPoint(POINT point);
  // The windowless children painted into a drawing context, lowest first, each at its position plus (dx, dy).
  void PeintEnfants(CContexteDessin& contexte, int32_t dx, int32_t dy, uint32_t nDrapeaux);
  // The children in the native stacking order, the order their windows are made in: stacked first, then by
  // decreasing stacking number.
  void TriEmpilementNatif(ox::ReferenceSnapshot<CChamp>& liste) const;

 private:
  bool bRetireDeLaListe(CChamp* pclChamp);
  int32_t nOrdreMaxCourant() const;
  // Every child forgets its overlaps; false (and an empty stacking array) without children.
  bool bOublieTousChevauchements();
  // Records every overlapping pair of stacking entries.
  void AppaireEntrees(int32_t nMode);
  // `EtendPourAncrage` against a partner's anchoring (a partner that does not move at all gives the widest).
  void EtendContre(CChamp* pclA, CChamp* pclB, const ox::Anchoring& ancrageB, RECT& rect);
  void EntreDansOrdre(CChamp* pclChamp);

  ox::IProprietaireConteneur& m_proprietaire;
  // One reference each. Its cursor follows index access, so that a loop over the indexes steps once per child;
  // walks use views of their own.
  mutable CListeChainee<CChamp*> m_lstChamps;
  CTableau<CChamp*> m_tabPlans;  // by stacking number - 1; no references
  std::unique_ptr<CTableau<CChamp*>> m_ptabTrie;
  std::unique_ptr<ox::NameIndex> m_pIndexDescendants;
  std::unique_ptr<ox::NameIndex> m_pIndexEnfants;
  int32_t* m_pnOrdreMaxChargement = nullptr;  // while a block is loaded
};

#endif  // CONTROLS_BASE_CONTROL_CONTAINER_H_
