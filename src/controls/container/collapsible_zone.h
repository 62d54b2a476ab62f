// CChampZoneRepliable: the collapsible zone (type 34), a container that folds to its caption and unfolds again.
#ifndef CONTROLS_CONTAINER_COLLAPSIBLE_ZONE_H_
#define CONTROLS_CONTAINER_COLLAPSIBLE_ZONE_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include <ox220obj/container_interface.h>

#include "controls/base/container_control.h"
#include "controls/base/control_type.h"
#include "controls/base/property_table.h"
#include "controls/base/scrollable_container.h"
#include "controls/base/standard_controller.h"
#include "controls/container/container_interface.h"

namespace ox {
inline constexpr int32_t kCollapsibleZoneType = ox::nIdType(ox::ControlType::CollapsibleContainer);
inline constexpr int32_t kCollapsibleZoneTypeText = 5047;
inline constexpr uint32_t kCollapsibleZoneVersion = 1101;
inline constexpr uint32_t kCollapsibleZoneVersionLowest = 1100;
inline constexpr uint32_t kCollapsibleZoneVersionHighest = 1200;
inline constexpr uint32_t kCollapsibleZoneVersionAnimation = 1101;
// The heights of a new zone, at 96 dpi.
inline constexpr int32_t kCollapsedHeightInitial = 24;
inline constexpr int32_t kExpandedHeightInitial = 200;
// How long a change of height is animated, and the pause between its steps.
inline constexpr DWORD kZoneAnimationMs = 300;
inline constexpr DWORD kZoneAnimationStepMs = 10;
// Bit 0 of the interface object's fold and unfold: the window's height property is left as it is.
inline constexpr uint32_t kZoneKeepWindowHeight = 0x1;
}  // namespace ox

class CChampZoneRepliable;

// The zone's controller: a click on the caption folds or unfolds it.
class CControleurZoneRepliable : public CControleurStandard {
 public:
  explicit CControleurZoneRepliable(CChampZoneRepliable* pclZone);
  const Carte& CarteMessages() const override;
  LRESULT OnNcLButtonDown(WPARAM wParam, LPARAM lParam) override;
  // A second click soon after the first is one more toggle, not a double click.
  LRESULT OnNcLButtonDblClk(WPARAM wParam, LPARAM lParam);

 private:
  LRESULT OnNcHitTest(WPARAM wParam, LPARAM lParam);
};

// A container of child controls with a caption that the user clicks to fold the zone down to a small height or
// unfold it to its full height. Its value is its state, true when unfolded. When it changes height, the controls
// placed below it in the same container move with it (except those that follow their container's bottom by
// themselves), and, when asked, the window grows or shrinks by the same amount. The change is animated over a
// short time unless it must be at once. Heights are kept at 96 dpi.
class CChampZoneRepliable : public CChampConteneur, public ox::ZoneRepliable {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampZoneRepliable() = default;
  ~CChampZoneRepliable() override;

  int32_t nGetType() const override { return ox::kCollapsibleZoneType; }
  int32_t nGetIdTexteType() const override { return ox::kCollapsibleZoneTypeText; }
  const int32_t* pnGetListeNumeros1() const override;
  HRESULT hrInitialise();
  HRESULT hrCreeStyle() override;
  void* OXTHISCALL pclCreeInterface() override;
  void* pclGetInterfaceConteneur() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  CChamp* pclGetZoneRepliable() override { return this; }
  int32_t nEcartHauteurFenetre() override;
  // The parent's size change: a folded zone keeps its caption's height, and what its anchoring would have given its
  // height goes to its unfolded height; unfolded, the height it takes becomes its unfolded height.
  void AppliqueAncrage(const CParamAncrage& parametres) override;
  // Folded, the zone does not stretch with its parent's height, whatever its anchoring keeps for when it unfolds.
  int32_t nGetAncrage() override;
  // The frame, then the caption in the band above the client area.
  void PeintCadre(CContexteDessin& contexte) override;

  OX_PROPERTY_TABLE

  void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) override;
  bool bRestaureValeur() override;

  // The state.
  bool bDepliee() const { return m_bDepliee; }
  // The value's change: nothing when it is the state already, or when the zone resizes a maximised window.
  void SetDepliee(bool bDepliee);
  // Folds or unfolds, as a click on the caption does; `bImmediat` forbids the animation.
  void Bascule(bool bImmediat, bool bGardeHauteurFenetre);
  // Takes a state and the height of that state, whatever the state was.
  void Applique(bool bDepliee, bool bImmediat, bool bGardeHauteurFenetre);
  // A click in the non-client area at a screen point: on the caption it toggles the zone and raises event 17.
  void CliqueNonClient(LPARAM nPoint);

  bool bDeplieeInitiale() const { return m_bDeplieeInitiale; }
  void SetDeplieeInitiale(bool b) { m_bDeplieeInitiale = b; }
  int32_t nGetHauteurRepliee96() const { return m_nHauteurRepliee96; }
  void SetHauteurRepliee96(int32_t n) { m_nHauteurRepliee96 = n; }
  int32_t nGetHauteurDepliee96() const { return m_nHauteurDepliee96; }
  // Lowers the folded height to the new one when it is greater.
  void SetHauteurDepliee96(int32_t n);
  bool bRedimensionneFenetre() const { return m_bRedimensionneFenetre; }
  void SetRedimensionneFenetre(bool b) { m_bRedimensionneFenetre = b; }
  bool bAnimation() const { return m_bAnimation; }
  void SetAnimation(bool b) { m_bAnimation = b; }

  // Every change of the zone's height (collapsible_zone_height.cpp): the controls below move by the difference,
  // the zone's own children follow their anchoring, and the window follows when the zone resizes it.
  void ChangeHauteur(int32_t nHauteur, bool bImmediat, bool bGardeHauteurFenetre);

  // The description, with its children or with an empty block in their place.
  void SauveDescriptionZone(CFluxMemoire& flux, bool bAvecEnfants);
  void SauveDescriptionType(CFluxMemoire& flux) override { SauveDescriptionZone(flux, true); }
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void SauveEnregistrement(CFluxMemoire& flux) override { SauveDescriptionType(flux); }
  void ChargeEnregistrement(CFluxMemoire& flux) override { ChargeDescriptionType(flux); }

  // The internal-window control that shows the zone's window, when the zone lies in one: that control is what a
  // zone that resizes its window resizes. Null otherwise.
  CChamp* pclGetHoteFenInterne();

 private:
  // The controls of the zone's container that lie in the band below the zone.
  void CollecteVoisins(std::vector<CChamp*>& voisins);
  bool bAnimationPermise(bool bImmediat);
  // Moves the controls below by delta and lets the zone's children follow the new height.
  void Redispose(int32_t nDelta);
  void DeplaceVoisins(int32_t nDelta);
  void AdapteEnfants(int32_t nDelta);
  void DonneHauteur(int32_t nHauteur);
  // The zone's place and width from its anchoring under its parent's present size, its height being `nHauteur`.
  void ReappliqueAncrage(int32_t nHauteur);

  bool m_bDeplieeInitiale = true;
  bool m_bDepliee = true;
  int32_t m_nHauteurRepliee96 = ox::kCollapsedHeightInitial;
  int32_t m_nHauteurDepliee96 = ox::kExpandedHeightInitial;
  bool m_bRedimensionneFenetre = false;
  bool m_bAnimation = true;
  // Set while an unfolding asked by the value runs.
  bool m_bDepliage = false;
};

// The zone's interface object.
class CInterfaceChampZoneRepliable : public CInterfaceChampAvecEnfants {
 public:
  explicit CInterfaceChampZoneRepliable(CChampZoneRepliable& zone);
  CChampZoneRepliable& Zone() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_COLLAPSIBLE_ZONE_TYPE_SLOTS, 148);
};

#endif  // CONTROLS_CONTAINER_COLLAPSIBLE_ZONE_H_
