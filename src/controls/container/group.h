// CChampType42: the group of controls, types 42 (draws nothing of its own) and 43 (drawn as a container).
#ifndef CONTROLS_CONTAINER_GROUP_H_
#define CONTROLS_CONTAINER_GROUP_H_

#include <stdint.h>

#include <ox220obj/container_interface.h>

#include "controls/container/container_base.h"
#include "controls/container/container_interface.h"

class ITampon;

namespace ox {
inline constexpr int32_t kTransparentGroupType = ox::nIdType(ox::ControlType::Type42Flagged);
inline constexpr int32_t kGroupType = ox::nIdType(ox::ControlType::Type43);
inline constexpr int32_t kGroupTypeText = 7370;
}  // namespace ox

// A container whose type comes from a flag: set, it is type 42 and draws nothing of its own, so that what lies
// behind it shows around its children; clear, type 43. Its description can be exchanged with other modules as a
// type-40 container's through its interface object.
class CChampType42 : public CChampConteneurBase {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  static void AjusteType42(CObjet& objet);

  int32_t nGetType() const override { return m_nTransparent ? ox::kTransparentGroupType : ox::kGroupType; }
  int32_t nGetIdTexteType() const override { return ox::kGroupTypeText; }
  int32_t nGetTypeSauvegarde() override { return m_bSauveCommeConteneur ? ox::kContainerBaseType : nGetType(); }
  void* OXTHISCALL pclCreeInterface() override;
  bool bFondTransparent() override;
  // Transparent, it draws neither its background nor its frame and keeps no margin for the frame.
  bool bPeintCouleurFond(CContexteDessin& contexte, const RECT& rect) override;
  void PeintCadre(CContexteDessin& contexte) override;
  void PeintCadreEtTexte(CContexteDessin& contexte) override;
  void AjusteRectCadre(RECT& rc) override;

  // The window's initialisation of the group: its children and theirs first, in the window's order (a group among
  // them does the same), then the group's own initialisation code, once for the window. False, and no code of the
  // group, when the window went away during a child's.
  bool bInitialise();

  // The flag as other modules give it: any value but 0 makes the group clear.
  bool bTransparent() const { return m_nTransparent != 0; }
  int32_t nGetTransparent() const { return m_nTransparent; }
  void SetTransparent(int32_t nTransparent) { m_nTransparent = nTransparent; }
  // The description as a plain container's, type word first; and read back from such bytes.
  void SauveCommeConteneur(ITampon& tampon);
  void ChargeCommeConteneur(const ITampon& tampon);

 private:
  int32_t m_nTransparent = 0;
  bool m_bSauveCommeConteneur = false;
};

// The group's interface object: the container base's operations, then its own.
class CInterfaceChampType42 : public CInterfaceChampAvecEnfants {
 public:
  explicit CInterfaceChampType42(CChampType42& groupe);
  CChampType42& Groupe() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_GROUP_TYPE_SLOTS, 156);
};

#endif  // CONTROLS_CONTAINER_GROUP_H_
