// A window's stream group: the stream controls of one window gathered under one name, with the connection
// settings they share.
#ifndef CONTROLS_BASE_STREAM_GROUP_ELEMENT_H_
#define CONTROLS_BASE_STREAM_GROUP_ELEMENT_H_

#include <stdint.h>

#include <vector>

#include "controls/base/control_type.h"
#include "controls/base/element.h"
#include "core/strings/wide_string.h"

class CChamp;
class CFluxMemoire;

namespace ox {
inline constexpr int32_t kStreamGroupType = ox::nIdType(ox::ControlType::ElementType64);
inline constexpr uint32_t kStreamGroupRecordVersion = 0;
inline constexpr uint32_t kStreamGroupRecordNewest = 100;
inline constexpr uint32_t kStreamGroupDefaultOptions = 0x8008;
inline constexpr int32_t kStreamGroupDefaultTimeLimit = 120000;  // milliseconds
}  // namespace ox

// A named sub-object of a window (factory type 64): the names of the window's stream controls that belong to the
// group and their connection settings. The window owns its groups and writes and reads them with its description;
// the group's owner pointer is no reference.
class CElementGroupeFlux : public CObjetElement {
 public:
  CElementGroupeFlux(CChamp* pclFenetre, const wchar_t* pszNom);
  ~CElementGroupeFlux() override;

  OX_PROPERTY_TABLE

  int32_t nGetType() const override { return ox::kStreamGroupType; }
  int32_t nGetIdTexteType() const override;
  int32_t nGetNombreElements() override;
  // The group's value is its session identifier.
  void LitValeur(CRecepteurValeur& recepteur) override;
  // The group answers for its window: its parent and data context are the owner window's, none without one.
  CObjet* pclGetParent() override;
  void* pclGetContexteDonnees() override;

  // Adds a copy of the name unless it is empty or equal to a held one (the language's comparison).
  void AjouteNom(const wchar_t* pszNom);
  // Removes every held name exactly equal to the name.
  void SupprimeNom(const wchar_t* pszNom);
  // The held names joined by ";".
  const CChaine& sGetNoms();
  // Keeps the text and adds each ";"-separated piece with `AjouteNom`.
  void SetNoms(const wchar_t* pszNoms);
  const std::vector<CChaine>& Noms() const { return m_noms; }
  // The owner window's stream control of the name at that index; null without owner window, for an index out of
  // range, or when the name designates no stream control.
  CChamp* pclGetChampFlux(int32_t nIndice) const;
  // The group's code hears the notification, under the group's identifier and with the group as the current
  // object, once its window has its native window and lets notifications through; nothing otherwise.
  void Notifie(int32_t nCode);

  // The record in the window's description; reading accepts versions 0 to 100.
  void EcritDescription(CFluxMemoire& flux);
  void LitDescription(CFluxMemoire& flux);

  CChamp* pclGetFenetreProprietaire() const { return m_pclFenetre; }

  int32_t bEnCours = 1;  // the stream runs
  uint32_t nParametreDemarrage1 = 0;
  uint32_t nParametreDemarrage2 = ox::kStreamGroupDefaultOptions;
  uint32_t nOptionsB = ox::kStreamGroupDefaultOptions;
  uint32_t nOptionsA = ox::kStreamGroupDefaultOptions;
  int32_t nDelai = ox::kStreamGroupDefaultTimeLimit;
  CChaine sAdresse;
  CChaine sTexte2;
  uint32_t nIdSession = 0;
  int32_t bConnecteUneFois = 0;

 private:
  // Property 97: the stream runs unless the value is 0.
  void SetArrete(bool bArrete);
  // Property 101: the address the stream connects to.
  void SetAdresse(const wchar_t* pszAdresse);

  CChamp* m_pclFenetre;  // null for a group made by the factory
  std::vector<CChaine> m_noms;
  CChaine m_sNomsJoints;
};

#endif  // CONTROLS_BASE_STREAM_GROUP_ELEMENT_H_
