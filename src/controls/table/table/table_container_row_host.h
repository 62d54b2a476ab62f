// CHoteValeursLigne: the per-row store of a set of controls repeated on every row (a container column's children,
// a break's zone controls); CHoteZoneRepetee: what the code that repeats and lays out such a set asks of the object
// that repeats it (a container column of a table), and its two-operation companion over the controls.
#ifndef CONTROLS_TABLE_TABLE_TABLE_CONTAINER_ROW_HOST_H_
#define CONTROLS_TABLE_TABLE_TABLE_CONTAINER_ROW_HOST_H_

#include <windows.h>

#include <stdint.h>

#include "core/containers/linked_list.h"

class CChamp;
class CChampTable;
class CColonne;
class CConteneurChamps;
class CContexteDessin;
class CValeur;

namespace ox {
// The colour code that the row host never hands out as a row's colour: it stands for "not set".
inline constexpr uint32_t kRowHostNoRowColour = 0xF4000000;
}  // namespace ox

// The controls of the repeated set, as the companion lists them and places them.
class CHoteZoneRepeteeListe {
 public:
  // Every control of the set, in the set's order, appended to the list.
  virtual void ListeControles(CListeChainee<CChamp*>& liste) = 0;
  // Moves a rectangle in the coordinates of the control that holds c into those of the repeated set.
  virtual void AjouteOrigineParent(CChamp* pclChamp, RECT& rect) = 0;

 protected:
  ~CHoteZoneRepeteeListe() = default;
};

// The per-row store of a set of repeated controls, all that a member element of one row asks of the object that
// repeats them. A control c of the set keeps, for every row, the value of a property p in an attribute column of
// the table (the "slot" of (c, p)), or no slot when the property is the same on every row. Rows are 0-based; -1 is
// none. A break of a table is such a store for the controls of its zones; the object that also lays the controls
// out row by row is a `CHoteZoneRepetee`.
class CHoteValeursLigne {
 public:
  virtual bool bEstLie(CChamp* pclChamp, int32_t nPropriete) = 0;
  virtual CColonne* pclGetAttribut(CChamp* pclChamp, int32_t nPropriete, int32_t* pnIndice) = 0;
  virtual CColonne* pclCreeAttribut(CChamp* pclChamp, int32_t nPropriete, int32_t* pnIndice) = 0;
  virtual bool bTableLiee() = 0;
  virtual CConteneurChamps* pclGetConteneurTable() = 0;
  virtual const wchar_t* pszGetNomHote() = 0;
  virtual int64_t nAjouteLigneVide() = 0;
  virtual bool bEstLigneAjout(int64_t nLigne) = 0;
  // The control that stands for the host's own value, and the index of the column that keeps it.
  virtual bool bEstEnfantValeur(CChamp* pclChamp, int32_t* pnIndice) = 0;
  virtual void SetValeurCellule(int32_t nIndice, int64_t nLigne, const CValeur& valeur) = 0;
  virtual const CValeur* pclGetValeurCellule(int32_t nIndice, int64_t nLigne) = 0;
  // The horizontal position (property 8) of a control placed on a row.
  virtual void GetXEnfantLigne(CChamp* pclChamp, int64_t nLigne, CValeur& valeur) = 0;
  virtual CChampTable* pclGetTable() = 0;

 protected:
  ~CHoteValeursLigne() = default;
};

// The per-row store and services of a set of repeated controls that the repeating object lays out on each row.
class CHoteZoneRepetee : public CHoteValeursLigne {
 public:
  virtual CHoteZoneRepetee* pclGetInterfaceHote() = 0;

  // ---- The row being drawn or examined
  virtual bool bEstLigneDesignee() = 0;
  virtual bool bLigneAvecDrapeau80() = 0;
  virtual bool bEstLigneEnEdition() = 0;
  virtual void GetCouleurLigne(uint32_t& nCouleur) = 0;
  virtual void GetCouleurFond(uint32_t& nCouleur) = 0;
  virtual void GetCouleurDefaut(uint32_t& nCouleur) = 0;
  virtual void GetDecalage(int32_t& dx, int32_t& dy) = 0;
  virtual bool bEnEditionTable() = 0;
  virtual void GetCouleurTexteLigne(uint32_t& nCouleur) = 0;
  virtual bool bDessineFondEnfant(CContexteDessin& contexte, CChamp* pclChamp) = 0;

  // ---- What the controls tell the host
  virtual void EnfantModifie(CChamp* pclChamp) = 0;
  virtual void EnfantValide(CChamp* pclChamp) = 0;
  virtual void EnfantValideBis(CChamp* pclChamp) = 0;
  virtual void SuiviSouris(WPARAM a, LPARAM b) = 0;
  virtual bool bMenuContextuel(WPARAM a, LPARAM b) = 0;
  virtual void LieImage(CChamp* pclChamp) = 0;
  virtual void DonneFocusEnfant(CChamp* pclChamp, bool bSansDefilement) = 0;
  virtual void Redessine() = 0;
  virtual void RedessineRectangle(const RECT& rect, bool bEfface) = 0;
  virtual CChamp* pclGetEnfantCourant() = 0;
  virtual void RechargeLigneCourante() = 0;
  virtual bool bChargementEnCours() = 0;
  virtual bool bControlesInternesGeres() = 0;
  virtual int64_t nGetLigneCourante() = 0;
  // The place of the repeated set on a row, in the table's client coordinates, for row 0.
  virtual void GetRectangleModele(RECT& rect) = 0;
  virtual bool bEstEnfantDirect(CChamp* pclChamp) = 0;

  // The companion over the controls.
  virtual CHoteZoneRepeteeListe* pclGetListe() = 0;

 protected:
  ~CHoteZoneRepetee() = default;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_CONTAINER_ROW_HOST_H_
