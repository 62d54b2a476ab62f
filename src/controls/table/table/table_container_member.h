// CElementMembreIndice: one control of a repeated set in one row, as the language writes "owner[row].control".
#ifndef CONTROLS_TABLE_TABLE_TABLE_CONTAINER_MEMBER_H_
#define CONTROLS_TABLE_TABLE_TABLE_CONTAINER_MEMBER_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/element.h"

class CChamp;
class CColonneConteneur;
class CHoteValeursLigne;
class CRecepteurValeur;
class CValeur;

namespace ox {
// The kind text of the member element, and the row that stands for "a new row at the end".
inline constexpr int32_t kMemberKindText = 8321;
inline constexpr int32_t kMemberTypeContainer = 31;
inline constexpr int32_t kMemberType = 54;
inline constexpr int64_t kMemberAppendRow = INT64_MAX;
// A member read through the element: property 78 is never one.
inline constexpr int32_t kMemberPropertyRefused = 78;
// Made by a container column for one of its children in a row; one reference for the caller.
CObjet* pclCreeMembreIndice(CColonneConteneur& colonne, CChamp& membre, int64_t nLigne);
}  // namespace ox

// Reading a property through the element answers the member's property as it is in that row: the row host's per-row
// value when it keeps one for (member, property), else the member's own, the same on every row. Writing changes the
// property for that row only, the host making a per-row slot when it keeps none. Neither the host nor the member is
// counted: the element lives no longer than the language's expression that made it.
class CElementMembreIndice : public CObjetElement {
 public:
  CElementMembreIndice(CHoteValeursLigne* pclHote, CChamp* pclMembre, int64_t nLigne);

  // 31 for a member that is itself a container of controls, else 54.
  int32_t nGetType() const override;
  int32_t nGetIdTexteType() const override { return ox::kMemberKindText; }
  CChamp* pclGetChamp() override;
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nGenre) override;
  // The member's relatives and window handle; the data context is the row host's table's.
  CObjet* pclGetParent() override;
  HWND hGetFenetreSysteme() override;
  void* pclGetContexteDonnees() override;
  // The native readers read the member's property in the element's row: value (1), visibility (73), state (22),
  // position and size (8, 9, 11, 10).
  void LitValeur(CRecepteurValeur& recepteur) override;
  bool bEstVisible() override;
  int32_t nGetEtat() override;
  int32_t nGetX() override;
  int32_t nGetY() override;
  int32_t nGetLargeur() override;
  int32_t nGetHauteur() override;
  void SetProprieteParId(Property nPropriete, CValeur& valeur) override;
  void GetProprieteParId(Property nPropriete, CValeur& resultat) override;
  CChamp* pclGetMembre() const { return m_pclMembre; }
  int64_t nGetLigne() const { return m_nLigne; }

  // The property in the element's row; the empty text for no row.
  void LitPropriete(int32_t nPropriete, CValeur& resultat);
  void EcritPropriete(const CValeur& valeur, int32_t nPropriete);

 private:
  // The host's slot of (member, property): its column index, -1 when none.
  int32_t nSlot(int32_t nPropriete, bool bCree);
  int32_t nLitEntier(int32_t nPropriete);

  CHoteValeursLigne* m_pclHote;  // not counted: the repeating object outlives the element's use
  CChamp* m_pclMembre;           // not counted: one of the host's controls
  int64_t m_nLigne;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_CONTAINER_MEMBER_H_
