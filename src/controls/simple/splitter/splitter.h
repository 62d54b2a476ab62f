// CChampSeparateur: the splitter, control type 28.
#ifndef CONTROLS_SIMPLE_SPLITTER_SPLITTER_H_
#define CONTROLS_SIMPLE_SPLITTER_SPLITTER_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "controls/base/control_type.h"
#include "controls/base/control_view.h"
#include "controls/base/controller.h"
#include "controls/base/range_model.h"
#include "controls/base/windowed_control.h"
#include "core/strings/wide_string.h"
#include "draw/images/image_parameters.h"

namespace ox {
inline constexpr int32_t kSplitterType = ox::nIdType(ox::ControlType::Splitter);
inline constexpr int32_t kSplitterTypeText = 3558;
// The room that a splitter without a limiting neighbour has, and a margin that sets no limit.
inline constexpr int32_t kSplitterRoom = 4000;
inline constexpr int32_t kSplitterNoMargin = -9999;
// Sides of the bar: before it (above, or left) and after it.
inline constexpr int32_t kSplitterSideBefore = 1;
inline constexpr int32_t kSplitterSideAfter = 0;
// Attachment modes: bit 0x1 the side, 0x4 the described sizes, 0x8 even when the window is suspended.
inline constexpr int32_t kCollectDescribedSizes = 0x4;
inline constexpr int32_t kCollectForced = 0x8;
// Limits flag: the bound of the controls after the bar is the room alone, not the controls that move after them.
inline constexpr uint32_t kLimitsRoomOnly = 0x4;
}  // namespace ox

// The splitter: a bar that the user drags to share the room between the controls on its two sides. A
// horizontal bar (orientation 0) moves up and down, a vertical bar left and right. It attaches the controls that
// lie on each side of it when its window is made; a move of the bar is kept as its displacement, which the
// anchoring of the attached controls adds to their share of the window's growth (`nDecalagePour`), so that later
// resizes keep it. The limits come from the attached controls' minimum sizes and anchoring and from the fixed
// limits. Optionally the position is remembered under the control's settings key.
class CCadre;
class IImagePeintre;

class CChampSeparateur : public CChampWin32 {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampSeparateur();
  ~CChampSeparateur() override;

  int32_t nGetType() const override { return ox::kSplitterType; }
  int32_t nGetIdTexteType() const override { return ox::kSplitterTypeText; }
  const wchar_t* pszGetNomClasse() const override { return L"BUTTON"; }
  const int32_t* pnGetListeNumeros1() const override;
  HRESULT hrInitialise();
  void* OXTHISCALL pclCreeInterface() override;
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  void OnFenetreCreee() override;
  bool bFondTransparent() override;
  // The system's button procedure never hears of the focus, so that no focus rectangle is drawn on the bar.
  bool bFiltreFocus(UINT) override { return false; }
  void FermetureFenetre() override;
  // Every attached control lets go of the bar, and the lists are emptied.
  void Detache();
  // After a change of the bar's anchoring: the current layout becomes the base, and the sides are searched again.
  void Rattache();
  bool bRestaureValeur() override;

  OX_PROPERTY_TABLE

  bool bVertical() const { return m_nOrientation != 0; }
  int32_t nGetPosition() const;
  int32_t nGetDeplacement() const { return m_nDeplacement; }
  // The bounds of the bar's place that its window computed (`CalculeLimites`); a place is brought within them.
  const ox::RangeModel<int32_t>& Plage() const { return m_plage; }
  bool bMemorisePosition() const { return m_bMemorise; }
  void SetMemorisePosition(bool b) { m_bMemorise = b; }
  const std::vector<CChamp*>& ChampsAvant() const { return m_lstAvant; }
  const std::vector<CChamp*>& ChampsApres() const { return m_lstApres; }
  const CChaine& sGetNomImage() const { return m_sNomImage; }
  CParamImage& ParamImage() { return m_paramImage; }
  // The bar's picture, loaded from its image name on first need and kept until the name changes; null when
  // there is none or it cannot be loaded.
  IImagePeintre* pclGetImage();
  // While the bar shows a picture, a resize uncovers nothing that needs repainting apart.
  void CalculeZonesTaille(int32_t dw, int32_t dh, RECT& bas, RECT& droite) override;

  // Moves the bar and its attached controls; with `bMaintenant` the window is updated at once.
  void SetPosition(int32_t x, int32_t y, bool bMaintenant, bool bForce);
  // The limits of the bar's position, and both computed and stored.
  int32_t nPositionMax(uint32_t nDrapeaux);
  int32_t nPositionMin(uint32_t nDrapeaux);
  void CalculeLimites(uint32_t nDrapeaux);
  // Attaches the controls of one side (mode bit 0x1).
  void CollecteControles(int32_t nMode);
  int32_t nDecalageAncrage(int32_t nCroissance);
  int32_t nDecalagePour(int32_t nVariation) override { return nDecalageAncrage(nVariation); }
  void AppliqueAncrage(const CParamAncrage& parametres) override;
  // With `ox::kReferenceForgetsDisplacement` the bar's displacement becomes 0 with its new reference.
  void SetReferenceTaille(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions) override;
  // A change of DPI rescales the bar's displacement, its limits and its remembered place with its geometry.
  void ChangeEchelle(const stEchelle& changement) override;
  // Both sides are emptied and searched again from the current sizes, even in a suspended window.
  void PrepareRedimensionnement() override;
  void RestreintAuxLimites(CListeMajDifferee& maj) override;
  void OublieControle(CChamp* pclChamp) override;
  // Once every control of the window exists, a bar shown on several panes attaches the controls of the other panes.
  void FinInitialisation() override;
  void ControleAjoute(CChamp& champ) override;
  // The remembered position.
  void SauvePosition(uint32_t nDrapeaux);
  bool bChargePosition();
  void AppliquePosition();
  int32_t nChecksum();

  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;

 private:
  // The bar's frame when it is drawn from a picture, else null.
  CCadre* pclCadreImage() const;
  // The writer of properties X and Y.
  static void EcritPlace(CChampSeparateur& barre, Property propriete, CValeur& valeur);
  // The region of a side, cut by the bars that stand in it; the last of them is the neighbour on that side.
  RECT RegionCote(int32_t nCote, CChamp** ppVoisin = nullptr) const;
  // The containers whose controls the bar may attach: its own, then those of the panes that it lists, when its
  // container is a pane of a control with panes.
  std::vector<CConteneurChamps*> ConteneursCandidats();
  // How far a control's lengths are shifted from the bar's along its axis: the offset of its container's origin
  // from the bar's container, and for a control in an internal window the opposite of that window's scroll.
  int32_t nOrigineConteneur(CChamp& c);
  int32_t nCorrectionDefilement(CChamp& c);
  bool bSeparateurFrontiere(CChamp* pclChamp) const;
  CChamp* pclVoisin(int32_t nCote);
  void DeplaceControles(CListeMajDifferee& maj);
  int32_t nMargeMin(int32_t nCote, uint32_t nDrapeaux);
  int32_t nMarge(CChamp& c, int32_t nCote, uint32_t nDrapeaux, int32_t nCroissance, int32_t nTaille);
  void GetCroissance(int32_t& gx, int32_t& gy);
  int32_t nPositionInitiale() const;
  // The origin of the bar's container along its axis, in the coordinates of its X and Y.
  int32_t nOrigineAxe();

  int32_t m_nOrientation = 1;
  bool m_bMemorise = false;
  std::vector<CChamp*> m_lstAvant;
  std::vector<CChamp*> m_lstApres;
  int32_t m_nDeplacement = 0;
  // The bounds are kept as computed; the bar's place, its geometry, is brought within them, the minimum winning
  // over a maximum below it.
  ox::RangeModel<int32_t> m_plage{0, 0, 1, 0, {ox::RangeValueRule::Clamped, ox::RangeOrderRule::Keep}};
  bool m_bRestaure = false;
  int32_t m_nRestaureX = 0;
  int32_t m_nRestaureY = 0;
  int32_t m_nRestaureDeplacement = 0;
  bool m_bApplique = false;
  int32_t m_nMinimumFixe = -1;
  int32_t m_nMaximumFixe = -1;
  CChaine m_sNomImage;
  IImagePeintre* m_pclImage = nullptr;
  CParamImage m_paramImage;

  void LibereImage();
};

// Draws the splitter's frame with its caption.
class CVueChampSeparateur_Win32 : public CVueChamp_Win32 {
 public:
  explicit CVueChampSeparateur_Win32(CChampSeparateur* pclSeparateur) : CVueChamp_Win32(pclSeparateur) {}
  ~CVueChampSeparateur_Win32() override;
  void PeintContenu(CContexteDessin& contexte) override;
  void PeintContenuDefaut(CContexteDessin& contexte) override { PeintContenu(contexte); }
};

// Drags the bar: the press point and the bar's position are kept; each move places the bar at its position plus
// the mouse's movement along the axis, within the limits, and raises event 17.
class CControleurSeparateur : public CControleur {
 public:
  explicit CControleurSeparateur(CChampSeparateur* pclSeparateur) : CControleur(pclSeparateur) {}
  ~CControleurSeparateur() override;
  const Carte& CarteMessages() const override;
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  LRESULT OnIgnore(WPARAM wParam, LPARAM lParam);
  LRESULT OnEffaceFond(WPARAM wParam, LPARAM lParam);
  LRESULT OnCurseur(WPARAM wParam, LPARAM lParam);
  LRESULT OnAppliquePosition(WPARAM wParam, LPARAM lParam);
  bool bGlisse() const { return m_bGlisse; }

 private:
  CChampSeparateur& Separateur() const;
  bool m_bGlisse = false;
  POINT m_ptAppui{};
  POINT m_ptDepart{};
};

#endif  // CONTROLS_SIMPLE_SPLITTER_SPLITTER_H_
