// CChampBoiteAOutils: the toolbox (type 29), a control whose panes are stacked vertically: the headers of the
// panes up to the open one at the top, those after it at the bottom, the open pane's body between them.
#ifndef CONTROLS_CONTAINER_TOOLBOX_H_
#define CONTROLS_CONTAINER_TOOLBOX_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_type.h"
#include "controls/base/property_table.h"
#include "controls/base/standard_controller.h"
#include "controls/container/tab_base.h"
#include "controls/container/tab_pane.h"
#include "core/strings/wide_string.h"

class CElementStyleOnglet;
class IImagePeintre;

namespace ox {
inline constexpr int32_t kToolBoxType = ox::nIdType(ox::ControlType::ToolBox);
inline constexpr int32_t kToolBoxTypeText = 3594;
inline constexpr int32_t kToolBoxPaneType = ox::nIdType(ox::ControlType::ToolBoxPane);
inline constexpr int32_t kToolBoxPaneTypeText = 7369;
// The toolbox's description, the versions it reads, and its panes' description.
inline constexpr uint32_t kToolBoxVersion = 601;
inline constexpr uint32_t kToolBoxVersionLowest = 600;
inline constexpr uint32_t kToolBoxVersionHighest = 700;
inline constexpr uint32_t kToolBoxPaneVersion = 601;
// A header's height at 96 dpi, and the states of a header image laid side by side.
inline constexpr int32_t kToolBoxHeaderHeight = 26;
inline constexpr int32_t kToolBoxStatesInitial = 5;
inline constexpr int32_t kToolBoxStatesMaximum = 5;
// A body never laid out.
inline constexpr int32_t kToolBoxBodyUnset = -1000;
// The slide: the pause between frames in milliseconds.
inline constexpr DWORD kToolBoxSlidePause = 20;
}  // namespace ox

class CChampBoiteAOutils;

// One page of the toolbox (type 63): its header in the toolbox's stacks, its body where its page window lies when
// it is open. The toolbox's layout writes its three rectangles, in the toolbox's client coordinates.
class CChampVoletBoiteAOutils : public CChampVolet {
 public:
  static HRESULT hrCreeVoletBoite(CObjet** ppObjet);
  CChampVoletBoiteAOutils();

  int32_t nGetType() const override { return ox::kToolBoxPaneType; }
  int32_t nGetIdTexteType() const override { return ox::kToolBoxPaneTypeText; }

  OX_PROPERTY_TABLE

  RECT rectEntete{};
  RECT rectCorpsInterieur{};
  RECT rectCorps{ox::kToolBoxBodyUnset, ox::kToolBoxBodyUnset, ox::kToolBoxBodyUnset, ox::kToolBoxBodyUnset};

  // The description: version, block, caption, image name, initial state, text, initial visibility, the controls.
  void SauveDescriptionBoite(CFluxMemoire& flux, bool bAvecEnfants);
  void ChargeDescriptionBoite(CFluxMemoire& flux);

  // The page window takes the rectangle; its controls follow its change of size from the size it was made at.
  void PlaceDans(const RECT& rect) override;
  // The header's picture is loaded again at its next use, for a new resolution.
  void RechargeImageEntete();
  // A zoom or DPI change rescales the page window from its remembered place; it goes back to its toolbox's pane
  // area, which the toolbox computes for the new resolution.
  void ChangeEchelle(const stEchelle& changement) override;

 private:
  SIZE m_tailleReference{};
};

// The toolbox's controller: a press on a header opens its pane, the mouse over a header lights it and shows the
// pane's text as tooltip, Ctrl+Home, Ctrl+End, Ctrl+Up and Ctrl+Down move between the panes, Tab and Enter move
// the focus into the open pane.
class CControleurBoiteAOutils : public CControleurStandard {
 public:
  explicit CControleurBoiteAOutils(CChampBoiteAOutils* pclBoite);
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override { return OnBoutonGaucheEnfonce(evenement); }
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisSortie() override;
  ox::Handled OnToucheEnfoncee(ox::KeyEvent& evenement) override;
  bool bTraiteToucheAvant(ox::KeyEvent& evenement) override;
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;

 private:
  CChampBoiteAOutils* pclBoite() const;
};

// The toolbox: the panes (`CChampVoletBoiteAOutils`), the header height (26 at 96 dpi), the header image and its
// states, and whether opening a pane slides the bodies. Its value is the open pane's number from 1.
class CChampBoiteAOutils : public CChampOngletBase {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampBoiteAOutils();
  ~CChampBoiteAOutils() override;

  int32_t nGetType() const override { return ox::kToolBoxType; }
  int32_t nGetIdTexteType() const override { return ox::kToolBoxTypeText; }
  const int32_t* pnGetListeNumeros1() const override;
  HRESULT hrInitialise();
  HRESULT hrCreeStyle() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  CElementStyleOnglet* pclGetStyleBoite() const;

  OX_PROPERTY_TABLE

  void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) override;

  CChampVoletBoiteAOutils* pclGetVoletBoite(int32_t n) const;
  CChampVolet* pclCreeVolet() override;
  bool bVoletDeSonGenre(const CChampVolet& volet) const override;
  void* OXTHISCALL pclCreeInterface() override;

  // Opening a pane; the bodies slide unless the reason is the windows' creation.
  void SetVoletCourant(int32_t n, int32_t nRaison) override;
  // A press on header n.
  void OngletClique(int32_t n);
  // Ctrl with Home, End, Up or Down; Tab and Enter: false when the key is not the toolbox's.
  bool bToucheBoite(uint32_t nCodeTouche, bool bCtrl, bool bMaj);
  // Tab (and Enter without a default button): Ctrl+Tab changes the pane, then the focus moves into it.
  void RegleTab();
  bool bPeutPrendreFocus() override;

  // The layout.
  int32_t nHauteurEnteteEcran();
  int32_t nCompteVoletsVisibles();
  void CalculeEntetes();
  void CalculeEntetes(int32_t nLargeur, int32_t nHauteur);
  void CalculeBandeau() override { CalculeEntetes(); }
  void RafraichitDisposition();
  void RafraichitVolets() override { RafraichitDisposition(); }
  void MajVoletsVisibles() override { nCompteVoletsVisibles(); }
  void PlaceVoletCourant();
  // Every pane's window at the open pane's place, so that a pane opened later already has its size; forced, every
  // pane takes that place even where it has it already or has no window yet.
  void PlaceTousVolets(bool bForce = false);
  // Where the caption of header n lies, from a fresh layout: the 96-dpi size without a window.
  void GetRectLibelle(int32_t n, RECT& rect);
  void GetRectanglePage(RECT& rect, uint32_t nDrapeaux) override;
  int32_t nVoletSousPoint(POINT point) override;
  void SetEnteteSurvolee(int32_t n);
  // The state of the header image for header n, 1 to 5.
  int32_t nGetEtatEntete(int32_t n);
  bool bAnimation() const { return m_bAnimation; }
  void SetAnimation(bool b) { m_bAnimation = b; }
  int32_t nGetHauteurEntete96() const { return m_nHauteurEntete96; }
  void SetHauteurEntete96(int32_t n);
  int32_t nGetNombreEtats() const { return m_nNombreEtats; }
  void SetNombreEtats(int32_t n);

  // Drawing: the open pane's body, then every shown header.
  void PeintContenu(CContexteDessin& contexte) override;
  void DessineRectFocus(CContexteDessin& contexte, int32_t nRetrait) override;
  // Header n in the rectangle (client coordinates, moved by the context's origin): its background, its caption
  // with the pane's picture, the focus; with `pMesure`, only where its caption lies.
  void DessineEntete(CContexteDessin& contexte, int32_t n, const RECT& rect, RECT* pMesure);
  void DessineFocus(CContexteDessin& contexte, const RECT& rectEntete, const RECT& rectTexte);
  // The open pane's body: the theme's pane, else the body's frame.
  void DessineCorps(CContexteDessin& contexte);

  // The description.
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void SauveEnregistrement(CFluxMemoire& flux) override { SauveDescriptionType(flux); }
  void ChargeEnregistrement(CFluxMemoire& flux) override { ChargeDescriptionType(flux); }

  // A restored value raises the pane-change event.
  bool bRestaureValeur() override;

  // The background colour: the headers' and the body's frames take its darker shade as their line, the closed
  // headers its lighter shade as their background.
  void SetCouleurFond(uint32_t nCouleur) override;
  // Never narrower than nothing, never lower than the shown headers.
  bool bCalculeTailleMinimale(SIZE& taille, int32_t x, int32_t y, int32_t z) override;
  // The pixels kept on a size change: those inside the margin that the border takes, the theme's pane border when
  // the toolbox draws with the theme.
  void CalculeRectsValides(const RECT& ancienClient, const RECT& nouveauClient, RECT& destination,
                           RECT& source) override;

  // After the common copy of a model's look: the caption styles, the headers' and the body's frames and the header
  // image with its states; the image loads again and a toolbox with a window lays out and repaints.
  void CopieModele(CChampBoiteAOutils& modele);

  // The common state change; the open pane's controls then repaint in the state they now show.
  void SetEtat(int32_t nEtat) override;
  // A zoom or DPI change: the header image and the panes' pictures load again for the new resolution, the headers
  // take their new height and every pane's window its new place.
  void ChangeEchelle(const stEchelle& changement) override;

  // The value.
  void LitValeurBoite(CValeur& resultat);
  void EcritValeurBoite(const CValeur& valeur);

 private:
  bool bFocusDansVolet(int32_t n);
  void DeplaceFocusDansVolet(int32_t nRaison);
  void AnimeChangement(int32_t nAncien, int32_t nNouveau);
  HBITMAP hCaptureVolet(HDC hdc, const RECT& rect, int32_t n, int32_t nDebut);
  // The widest picture of the panes' headers, which sets the column of pictures beside the captions.
  void CalculeColonneImage();
  // The caption's place in a header: shrunk by 4 pixels when drawn, by 1 when measured, and moved up and left by
  // one for the open pane's raised caption.
  RECT rectLibelle(int32_t n, const RECT& rectEntete, bool bMesure);
  // The pictures of both caption styles go at the left of the caption.
  void PlaceImagesLibelles();
  // The header image loaded again from its name while it is shown, else released; and, loaded, its height becomes
  // the headers' height.
  void ChargeImageEntetes();
  void PrendHauteurImage();

  int32_t m_nHauteurEntete96 = ox::kToolBoxHeaderHeight;
  CChaine m_sImageEntete;
  int32_t m_bImageCadre = 0;
  int32_t m_nNombreEtats = ox::kToolBoxStatesInitial;
  bool m_bImageAffichee = false;
  IImagePeintre* m_pclImageEntete = nullptr;  // one reference
  SIZE m_tailleImageEntete{};
  bool m_bAnimation = true;
  int32_t m_nHauteurEntete = ox::kToolBoxHeaderHeight;
  int32_t m_nBulle = -1;
  int32_t m_nSurvol = -1;
  int32_t m_nNombreVisibles = 0;
  int32_t m_nColonneImage = -1;
  bool m_bCompteInitial = false;
};

#endif  // CONTROLS_CONTAINER_TOOLBOX_H_
