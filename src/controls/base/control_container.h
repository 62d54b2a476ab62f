// CConteneurChamps: the children of a window or of a container control.
#ifndef CONTROLS_BASE_CONTROL_CONTAINER_H_
#define CONTROLS_BASE_CONTROL_CONTAINER_H_

#include <windows.h>

#include <stdint.h>

#include <memory>

#include "core/containers/growable_array.h"
#include "core/containers/linked_list.h"

class CChaine;
class CChamp;
class CConteneurChamps;
class CFluxMemoire;
class CObjet;
class CXError;

namespace ox {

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
// The saved block of controls.
inline constexpr uint32_t kControlBlockMarker = 0xB3F4F2A7;
inline constexpr int32_t kControlBlockVersion = 1701;
// Names that the container gives controls created without one.
inline constexpr wchar_t kAutomaticNameFormat[] = L"_AUTO_%d";

// What a container asks of the object that holds it: the window, a container control, a pane, a looper row.
// The owner answers for itself; base code asks these questions and never includes the owner's class. Each owner
// implements the questions it answers differently from the plain container (which answers none of them).
class IProprietaireConteneur {
 public:
  // The owner's control interface: the window itself or the container control.
  virtual CChamp& ChampProprietaire() = 0;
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
  // The container in which the owner itself sits, for index propagation; null for a window.
  virtual CConteneurChamps* pclGetConteneurParent() { return nullptr; }
  // Roles of the owner that settings keys and enclosing-object questions ask about: the control that owns the
  // pane when the owner is a pane, the container-base control (an internal-window control and the like) and the
  // type-98 control when the owner is one; null otherwise.
  virtual CChamp* pclGetProprietaireVolet() { return nullptr; }
  virtual CChamp* pclGetChampConteneurBase() { return nullptr; }
  virtual CChamp* pclGetChampType98() { return nullptr; }

 protected:
  ~IProprietaireConteneur() = default;
};

}  // namespace ox

// The children of one window or container control: one reference to each, in the order of addition (the order of
// saving, of walks and of broadcasts); their tab numbers (dense, shifted as children enter and leave); the
// stacking array (entry i is the child of stacking number i + 1, every child included); and the two name indexes,
// of direct children and of all descendants, that lookup by name uses, flat in the number of controls.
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

  // Children.
  int32_t nGetNbChamps() const;
  CChamp* pclGetChampI(int32_t nIndice) const;
  CChamp* pclGetChampTrie(int32_t nIndice);
  CChamp* pclGetChampPlan(int32_t nIndice) const;
  bool bContient(const CChamp* pclChamp) const;
  void AjouteChamp(CChamp* pclChamp, uint32_t nOptions);
  void RetireChamp(CChamp* pclChamp, uint32_t nOptions);
  void DeplaceChamp(CChamp* pclChamp, int32_t nIndice);
  void LibereChamps(int32_t nMode);
  // Every child (and, with descendants, every child's own children, depth first), each with one reference.
  void CopieListeChamps(ox::ReferenceSnapshot<CChamp>& liste) const;
  void CopieDescendants(ox::ReferenceSnapshot<CChamp>& liste) const;
  bool bContientDescendant(const CChamp* pclChamp) const;
  int32_t nCompteChamps() const;

  // Creation at run time and native windows.
  CChamp* pclCreeChamp(int32_t nType, const wchar_t* pszNom, CChamp* pclParent, void* pDemande, CXError* pclErreur);
  void CreeFenetresChamps(HWND hParent, int32_t nMode);
  void FinChargement();

  // The saved block of controls: a marker, a version, one length-prefixed record per child. A tolerant load drops
  // a corrupt child and keeps the others.
  void SauveChamps(CFluxMemoire& flux);
  void ChargeChamps(CFluxMemoire& flux, bool bTolerant);

  // Names.
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode);
  void IndexeChamp(CChamp* pclChamp);
  void DesindexeChamp(CChamp* pclChamp);
  // A child was renamed: its entries move in this container's indexes and in every ancestor's.
  void RenommeChamp(CChamp* pclChamp, const wchar_t* pszAncienNom);
  void PropageIndex(CChamp* pclChamp);

  // Navigation order.
  void DonneFocusPremier(int32_t nMode);
  void DonneFocusDernier();
  CChamp* pclGetSuivantOrdre(int32_t nNumero);
  CChamp* pclGetPrecedentOrdre(int32_t nNumero);
  CChamp* pclGetPremierOrdre();
  CChamp* pclGetDernierOrdre();
  int32_t nGetOrdreMax() const;
  void DecaleOrdres(int32_t nDepuis, int32_t nDelta);
  void EntreOrdre(CChamp* pclChamp);
  void QuitteOrdre(CChamp* pclChamp);

  // Stacking, overlaps and anchoring. Moving one child recomputes only its own overlaps.
  void ChangeOrdreEmpilement(CChamp* pclChamp, int32_t nNumero);
  void CalculeChevauchements(int32_t nMode);
  void AjouteChevauchements(CChamp* pclChamp);
  void PlaceFenetreDansEmpilement(CChamp* pclChamp);
  CChamp* pclChampEnPoint(POINT point);
  void AppliqueAncrageEnfants(const void* pParametres);

 private:
  ox::IProprietaireConteneur& m_proprietaire;
  CListeChainee<CChamp*> m_lstChamps;  // one reference each
  CTableau<CChamp*> m_tabPlans;        // by stacking number - 1; no references
  std::unique_ptr<CTableau<CChamp*>> m_ptabTrie;
  std::unique_ptr<ox::NameIndex> m_pIndexDescendants;
  std::unique_ptr<ox::NameIndex> m_pIndexEnfants;
};

#endif  // CONTROLS_BASE_CONTROL_CONTAINER_H_
