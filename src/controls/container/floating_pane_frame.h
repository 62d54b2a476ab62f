// CFenetreVoletFlottant: the frame in which a tab's pane floats once the user tore it off the strip.
#ifndef CONTROLS_CONTAINER_FLOATING_PANE_FRAME_H_
#define CONTROLS_CONTAINER_FLOATING_PANE_FRAME_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control.h"

class CMenu;

namespace ox {
// Commands of the frame's context menu: close the pane, dock it back into its tab.
inline constexpr UINT kCommandFloatingPaneClose = 32100;
inline constexpr UINT kCommandFloatingPaneDock = 32104;
// Texts of the two options, each quoting one value: the pane's caption, the title of the tab's window.
inline constexpr int32_t kTextFloatingPaneClose = 8028;
inline constexpr int32_t kTextFloatingPaneDock = 8065;
// How long the frame must rest over the strip during a move before the pane is previewed there.
inline constexpr UINT kFloatingPaneHoverMs = 300;
inline constexpr UINT_PTR kFloatingPaneHoverTimer = 1;
// Bits of the tab's anchoring code that stretch it with its window: its frames can then be resized.
inline constexpr uint32_t kAnchorStretchWidth = 0x2;
inline constexpr uint32_t kAnchorStretchHeight = 0x8;

// What the frame of a floating pane asks of the pane and of the tab it belongs to. The tab gives it; the frame
// never includes the tab's classes.
class VoletFlottant {
 public:
  // The tab, whose window, full name and blocked features the frame takes.
  virtual CChamp& ChampOnglet() = 0;
  virtual const wchar_t* pszAliasVolet() = 0;
  virtual const wchar_t* pszLibelleVolet() = 0;
  virtual uint32_t nCouleurFondVolet() = 0;
  // The pane's index in its tab; -1 once it is no longer there.
  virtual int32_t nIndiceVolet() = 0;
  // Whether the tab lets the user close its panes (its dynamic mode with close buttons).
  virtual bool bVoletFermable() = 0;
  // The tab's 16-bit anchoring code, whose stretching bits give the frame a thick border.
  virtual uint32_t nCodeAncrageOnglet() = 0;
  // The size of the tab's page, which the frame's client area never goes below.
  virtual SIZE TailleZoneVolets() = 0;
  // The pane's window fills the frame's client area.
  virtual void PlaceVolet(int32_t nLargeur, int32_t nHauteur) = 0;
  // Every control inside the pane is told that its host window moved.
  virtual void SignaleDeplacementHote() = 0;
  // The tab's strip on the screen, and the header under a point of the screen (-1 for none).
  virtual RECT RectBandeauEcran() = 0;
  virtual int32_t nEnteteSousPoint(POINT ecran) = 0;
  // The dock-target highlight of the strip.
  virtual void SurligneCible(bool bAllume) = 0;
  // The pane shows inside the strip at that index while it stays floating; `TermineApercu` puts it back in the
  // frame and selects the pane that was current before.
  virtual void ApercuVolet(int32_t nIndice) = 0;
  virtual void TermineApercu() = 0;
  // The pane goes back into its tab at that index; its frame is destroyed.
  virtual void AncreVolet(int32_t nIndice) = 0;
  // The tab closes the pane at that index, its frame with it.
  virtual void FermeVolet(int32_t nIndice) = 0;

 protected:
  ~VoletFlottant() = default;
};
}  // namespace ox

// The frame of a floating tab pane: a popup window with a caption, a close box when the tab lets its panes close,
// and a thick frame when the tab stretches with its window. The pane's window fills its client area. Three ways
// lead back: its close box closes the pane; its context menu closes it or docks it back; and moving it by its
// caption over the tab's strip and resting there 300 ms previews the pane in the strip, where releasing the mouse
// docks it. The frame belongs to its pane; it has no factory type.
class CFenetreVoletFlottant : public CChamp {
 public:
  explicit CFenetreVoletFlottant(ox::VoletFlottant* pclVolet);
  ~CFenetreVoletFlottant() override;

  int32_t nGetType() const override { return 0; }
  int32_t nGetIdTexteType() const override { return 0; }
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  // The styles of a frame for that pane, which a preview of the frame needs before there is one.
  static void StylesCadre(ox::VoletFlottant* pclVolet, DWORD& nStyle, DWORD& nStyleEtendu);
  void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) override;
  const Carte& CarteMessages() const override;
  // The tab's full name, "." and the pane's alias.
  void GetNomComplet(CChaine& sDestination) override;
  CMenu* pclGetMenuContextuel(uint32_t nDrapeaux) override;
  bool bTraiteCommandeMenu(UINT nCommande) override;

  // The preview state, and the index under the cursor when it started (-1 for none).
  bool bApercuEnCours() const { return m_bApercu; }

  LRESULT nTraiteCommandeSysteme(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteActivation(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteTailleMinMax(WPARAM wParam, LPARAM lParam);
  LRESULT nTraitePositionChangeeCadre(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteMinuterie(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteRedimensionnement(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteDeplacement(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteFondCadre(WPARAM wParam, LPARAM lParam);

 private:
  bool bSurBandeau(POINT ecran);
  void ArreteMinuterie();
  // The frame's non-client thickness: window size minus client size.
  SIZE EpaisseurCadre();
  void Ferme();
  void Ancre();

  ox::VoletFlottant* m_pclVolet;  // not counted: the pane owns its frame
  bool m_bApercu = false;
  int32_t m_nIndiceAncrage = -1;
  HICON m_hGrandeIcone = nullptr;  // the tab's window's, which owns them
  HICON m_hPetiteIcone = nullptr;
  HWND m_hFenetreMinuterie = nullptr;  // set while the hover timer runs
  POINT m_dernierCurseur{};            // the cursor at the last move of the frame
  POINT m_departDeplacement{};         // the cursor where the move began
};

#endif  // CONTROLS_CONTAINER_FLOATING_PANE_FRAME_H_
