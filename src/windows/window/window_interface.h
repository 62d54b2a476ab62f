// CInterfaceFenetre: the interface object through which other modules hold a window.
#ifndef WINDOWS_WINDOW_WINDOW_INTERFACE_H_
#define WINDOWS_WINDOW_WINDOW_INTERFACE_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/window_interface.h>

#include "controls/base/interface_object.h"

class CConteneurChamps;
class CFenetre;

namespace ox {
// The range of the window's percentage.
inline constexpr int32_t kPercentageLowest = 100;
inline constexpr int32_t kPercentageHighest = 200;
// Effect durations are given in hundredths of a second and kept in milliseconds.
inline constexpr int32_t kEffectDurationScale = 10;
// The style items that a new style-item list holds.
inline constexpr int32_t kFirstStyleItems[] = {3, 4};
// The frame kinds that a status-bar pane accepts, and the answer for a missing pane.
inline constexpr int32_t kPaneFrameKinds[] = {1, 3, 4};
inline constexpr int32_t kPaneFrameKindMissing = 1;
// A status bar holds at most this many pane objects.
inline constexpr int32_t kMaximumPaneObjects = 256;
}  // namespace ox

class CInterfaceFenetre;

namespace ox {
// A new host object of internal windows for the window, with one reference; null while the window is being
// destroyed. The internal windows' folder (controls/container) makes it.
IHoteFenetreInterne* pclCreeHoteFenetreInterne(CFenetre& fenetre);
}  // namespace ox

// The window's container table, the third table of its interface object: the window's child controls. It lives
// inside the interface object and reaches the window through it.
class CInterfaceConteneurFenetre : public IConteneurFenetre {
 public:
  explicit CInterfaceConteneurFenetre(CInterfaceFenetre& face) : m_face(face) {}
  CInterfaceConteneurFenetre(const CInterfaceConteneurFenetre&) = delete;
  CInterfaceConteneurFenetre& operator=(const CInterfaceConteneurFenetre&) = delete;

  void OXSTDCALL Detruit() override;
  int32_t OXSTDCALL nAjouteReference() override;
  int32_t OXSTDCALL nLibere() override;
  CObjet* OXSTDCALL pclGetElement() override;
  int32_t OXSTDCALL nGetNbChamps() override;
  CChamp* OXSTDCALL pclGetChamp(int32_t nIndice) override;
  CChamp* OXSTDCALL pclGetChampSuivant(CChamp* pclChamp) override;
  CChamp* OXSTDCALL pclChercheParNom(const wchar_t* pszNom) override;
  CChamp* OXSTDCALL pclChercheParObjet(CObjet* pclObjet) override;
  CChamp* OXSTDCALL pclChercheEnfantParNom(const wchar_t* pszNom) override;
  void OXSTDCALL IndexeEnfants() override;
  void OXSTDCALL DesindexeChamp(CChamp* pclChamp) override;
  int32_t OXSTDCALL nCompteChamps() override;
  CChamp* OXSTDCALL pclGetChampNumero(int32_t nNumero) override;
  void OXSTDCALL SauveChamps(ITampon* pTampon) override;
  void OXSTDCALL AjouteChampSimple(CChamp* pclChamp) override;
  CChamp* OXSTDCALL pclGetPremierChamp() override;

 private:
  CConteneurChamps& Conteneur() const;

  CInterfaceFenetre& m_face;
};

// The window's member of the interface-object family: every control operation through the shared slots, and the
// window's own (loading, opening and running it, the fields of its description, its menus, status-bar panes and
// named sub-objects) in the slots of `IInterfaceFenetre`; then its container table over the child controls. It holds no
// reference of its own and owns nothing: its references are the window's.
class CInterfaceFenetre : public CInterfaceChampTete {
 public:
  explicit CInterfaceFenetre(CFenetre& fenetre);
  CFenetre& Fenetre() const;
  // The third table, over the window's child controls.
  IConteneurFenetre* pclGetConteneur() { return &m_conteneur; }

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS_FROM(ox::kControlHeadSlotCount, OX220OBJ_WINDOW_TYPE_SLOTS, ox::kWindowTypeSlotCount);

 private:
  // Recomputes the style and extended style; applies them at once to a native window.
  void Restyle();
  void SetOptionCadre(int32_t& nChamp, OXBOOL bValeur);

  // A member, not a base: a base's operations would take slots of the window's table.
  CInterfaceConteneurFenetre m_conteneur{*this};
};

#endif  // WINDOWS_WINDOW_WINDOW_INTERFACE_H_
