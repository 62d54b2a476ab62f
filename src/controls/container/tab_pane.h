// CChampVolet: one pane of a tab control (type 57), the page that holds the controls placed on it.
#ifndef CONTROLS_CONTAINER_TAB_PANE_H_
#define CONTROLS_CONTAINER_TAB_PANE_H_

#include <windows.h>

#include <stdint.h>

#include "controls/base/control_display_state.h"
#include "controls/base/control_panes.h"
#include "controls/base/control_type.h"
#include "controls/base/property_table.h"
#include "controls/container/floating_pane_frame.h"
#include "controls/container/pane_base.h"
#include "core/colours/colour.h"
#include "core/strings/wide_string.h"

namespace ox {
inline constexpr int32_t kTabPaneType = ox::nIdType(ox::ControlType::TabPane);
inline constexpr int32_t kTabPaneTypeText = 744;
// The pane's description and the versions it reads; any other first word is a description without version.
inline constexpr uint32_t kTabPaneVersion = 602;
inline constexpr uint32_t kTabPaneVersionText = 601;
inline constexpr uint32_t kTabPaneVersionNone = 600;
// The alias of a pane of the description, made from its index + 1.
inline constexpr wchar_t kTabPaneAliasFormat[] = L"ALIAS_S_%d";
// Colour values of the pane's colour properties: -3 the colour it had when its window was made, -2 the face
// shade; read back, -1 stands for the default colour and for none.
inline constexpr int32_t kTabPaneColourInitial = -3;
inline constexpr int32_t kTabPaneColourFace = -2;
inline constexpr int32_t kTabPaneColourDefault = -1;
// A state written with this bit shows the pane first.
inline constexpr int32_t kPaneStateShowBit = 0x4000;
}  // namespace ox

class CChampOngletBase;
class IImagePeintre;

// One page of a tab control: its header's caption, image and colours, its state (0 normal, 2 hidden from the
// strip, 4 greyed: its header refuses clicks) and visibility, and the controls of the page, whose native windows
// live in the pane's own window, a child of the tab's window placed on the page rectangle. Only the current pane's
// window shows. The tab numbers its panes (the index) and sets their page rectangles; a pane that the factory
// made alone has no tab, and answers as a pane that is never shown.
class CChampVolet : public CChampVoletBase, public ox::IVoletOnglet {
  // The toolbox's pane writes the same fields in a record of its own.
  friend class CChampVoletBoiteAOutils;

 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampVolet();
  ~CChampVolet() override;

  int32_t nGetType() const override { return ox::kTabPaneType; }
  int32_t nGetIdTexteType() const override { return ox::kTabPaneTypeText; }
  HRESULT hrInitialise();
  HRESULT hrCreeStyle() override;
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;

  OX_PROPERTY_TABLE

  // The header.
  const CChaine& sLibelle() const { return m_sLibelle; }
  void SetLibelle(const wchar_t* pszTexte);
  const CChaine& sAlias() const { return m_sAlias; }
  // The pane's text, which the toolbox shows as its header's tooltip.
  const CChaine& sTexte() const { return m_sTexte; }
  // The alias of a pane of the description: "ALIAS_S_" and its index + 1.
  void NommeDapresIndice();
  // The alias names the pane in the program and in full names: a "." in it becomes "_".
  void SetAlias(const wchar_t* pszAlias);
  // Its own name: the alias, else the name it was given, ignoring case.
  bool bEstNomVolet(const wchar_t* pszNom) override;
  // A dynamic tab names its panes after the tab and their alias.
  void GetNomComplet(CChaine& sDestination) override;
  // The caption's colour, 0xFBADC0DE while the tab's style gives it.
  uint32_t nGetCouleurLibelle() const { return m_nCouleurLibelle; }
  uint32_t nGetCouleurFond() const { return m_nCouleurFond; }
  // The page's colour that the tab's style gives, which the pane shows unless it has a colour of its own; the
  // default colour or none lets the owner's own drawing show in the page.
  void SetCouleurPage(uint32_t nCouleur);
  // The owner draws the page under the pane, in the owner's own coordinates.
  bool bPageDuProprietaire() const;
  // Whether the owner may animate a change of pane to or from this one: its picture can be drawn off screen.
  bool bAccepteTransition();
  bool bFondTransparent() override;
  // Visible in the strip, and its state.
  bool bVisibleVolet() { return EtatAffichage().bVisible; }
  int32_t nGetEtatVolet() const { return EtatAffichage().nEtat; }
  // The page rectangle in the tab's client coordinates, device pixels.
  virtual void PlaceDans(const RECT& rect);
  const RECT& RectPage() const { return m_rectPage; }
  // A zoom or DPI change rescales the page rectangle with the pane's own place, each side snapping back to its
  // remembered value as a control's coordinates do.
  void ChangeEchelle(const stEchelle& changement) override;
  // While the window rescales, the tab lays its pages out before the pane and the controls beside it are rescaled:
  // those controls follow their anchoring only once every length is at the new scale.
  void DebutZoom() override;
  void FinZoom() override;
  // The designed visibility and state that each window creation starts from.
  void ReprendEtatInitial();
  // Whether a control of the pane carries the mark (the "checked" property): one of its own controls; a tab
  // pane's at any depth.
  virtual bool bUnChampMarque();

  // The name of the header's picture (property 52, or a caption that starts an image); the header is laid out again.
  void SetNomImage(const wchar_t* pszNom);
  // Property 52 given a picture rather than a name: an image object's own picture, or the picture that a byte
  // buffer holds; the name becomes empty. False for any other value, which names the picture.
  bool bPrendImageValeur(const CValeur& valeur);
  // The header's picture, loaded from the pane's image name when it is first asked for and again whenever the
  // name has changed since; null when there is no name or it does not load. Its size in `taille`, pixels at 96 dpi.
  IImagePeintre* pclImageEntete(SIZE& taille);

  // What the layout of the strip writes.
  int32_t nLongueurOnglet = 0;
  bool bTronque = false;
  int32_t nRangee = 0;

  // The description: version, caption, image name, initial state, text, initial visibility, the children.
  void SauveDescriptionVolet(CFluxMemoire& flux, bool bAvecEnfants);
  // What follows the version word, in the pane's record and in the toolbox pane's block.
  void SauveContenuVolet(CFluxMemoire& flux, bool bAvecEnfants);
  void ChargeDescriptionVolet(CFluxMemoire& flux);
  // The code page of a description's 8-bit caption and text: the owner's, unless the stream says the legacy one.
  uint32_t nPageCodeDescription(const CFluxMemoire& flux);

  // The owner's answers: a pane is the pane of its tab, visible while its page shows.
  bool bProprietaireVisible() override;
  CChamp* pclGetVoletOnglet() override { return this; }
  CChamp* pclGetProprietaireVolet() override;
  ox::IVoletOnglet* pclGetVoletPropre() override { return this; }
  CConteneurChamps* pclGetConteneurParent() override;

  // As its tab's members see it.
  ox::IOngletVolets* pclGetOnglet() override;
  int32_t nGetIndiceVolet() override { return nGetIndice(); }
  CConteneurChamps& ConteneurVolet() override { return Conteneur(); }
  HWND hGetHwndVolet() override { return hGetHwnd(); }
  HWND hPlaceNouvelEnfant(CChamp& champ, const POINT* pDansFenetre) override;

  void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) override;

  // Puts a control made at run time on the pane (tab_pane_controls.cpp): its position, in the window's coordinates,
  // becomes the page's, and its window is made again in the page when the page has one. False for null, the pane
  // itself, or a control that already belongs to a container.
  bool bAccueilleChamp(CChamp* pclChamp);
  // The control's window is destroyed and made again, in the page or beside it; false when it cannot be made.
  bool bRecreeFenetreEnfant(CChamp& champ);
  // Whether the control lies wholly outside the page (a note never does); such a control gets its window in the
  // tab's parent window, where it shows only while the pane is current.
  bool bHorsVolet(CChamp& champ);
  // Makes the control's window in the page, or beside it: a control that goes out of the page or comes back into
  // it has its position carried into the tab's coordinates or the page's first. False when the window cannot be
  // made.
  bool bCreeFenetreEnfant(CChamp& champ, CChaine* psRaison);
  // The controls beside the page follow their anchoring in the tab's parent window, by how much the page has
  // grown since their windows were made.
  void RepositionneEnfantsExterieurs();
  // How much the page has grown since the windows of the controls beside it were made.
  void GetCroissancePage(int32_t& dx, int32_t& dy) const;
  // A control beside the page follows the page's growth, not the page window's own size.
  bool bGetVariationEnfant(CChamp& champ, int32_t& dx, int32_t& dy) override;

 protected:
  void MontrePage(bool bAffiche) override;
  bool bPageMontree() const override { return m_bPageAffichee; }
  void NotePageMontree(bool bAffiche) override { m_bPageAffichee = bAffiche; }

 private:
  // The colour properties' values and answers.
  static uint32_t nCouleurDepuisValeur(int32_t nValeur, uint32_t nInitiale);
  static int32_t nValeurDepuisCouleur(uint32_t nCouleur);
  // Decides the control's side of the page from its own position (in the page's coordinates, or the tab's when it
  // is beside the page already): one that crosses the edge has its position carried over. The parent window of its
  // native window. A control that comes beside the page, or a new one there, follows the page's growth from now.
  HWND hPlaceEnfant(CChamp& champ, bool bNouveau);
  // The same from a place in the window's coordinates.
  void PlaceDepuisFenetre(CChamp& champ, POINT dansFenetre);
  // The control beside the page stands where it is under the page's present growth: its anchoring starts there.
  void RebaseAncrageExterieur(CChamp& champ);

  CChaine m_sLibelle;
  CChaine m_sNomImage;
  CChaine m_sImageChargee;  // the name that `m_pclImage` was loaded from
  IImagePeintre* m_pclImage = nullptr;
  SIZE m_tailleImage{};
  CChaine m_sTexte;
  CChaine m_sAlias;
  int32_t m_nEtatInitial = 0;
  bool m_bVisibleInitial = true;
  void AppliqueCouleurFond();
  // The tab measures its headers again and repaints, when it has its window.
  void RedisposeEntetes();

  uint32_t m_nCouleurFond = ox::kCouleurNonFixee;
  uint32_t m_nCouleurPage = ox::kCouleurNonFixee;
  uint32_t m_nCouleurFondInitiale = ox::kCouleurNonFixee;
  uint32_t m_nCouleurLibelle = ox::kCouleurNonFixee;
  uint32_t m_nCouleurLibelleInitiale = ox::kCouleurNonFixee;
  bool m_bPageAffichee = false;
  RECT m_rectPage{};
  // The page's size, {0, 0, width, height}, when the windows of its controls were made: the controls beside the
  // page are anchored from it.
  RECT m_rectReferenceExterieurs{};
  // The page's origin then (`CChampVoletBase::GetOrigine`).
  POINT m_ptOrigineExterieurs{};
  bool m_bZoomEnCours = false;
};

class CChampFenInterne;
class CChampOnglet;
class CListeValeurs;

// A pane that the tab makes at run time in its dynamic mode: it shows an internal window (its only control,
// filling the page) loaded with a list of parameters, and carries the alias by which the program and the saved
// configuration name it. Torn off the strip, it floats in a frame of its own (`CFenetreVoletFlottant`), whose
// questions it answers for its tab, until it is docked back or closed; while it floats it stays in the tab's list
// of panes without a header.
class CVoletOnglet : public CChampVolet, public ox::VoletFlottant {
 public:
  static HRESULT hrCreeDynamique(CObjet** ppObjet);
  CVoletOnglet();
  ~CVoletOnglet() override;

  OX_PROPERTY_TABLE

  CChampFenInterne* pclGetFenInterne() const { return m_pclFenInterne; }
  const CListeValeurs& Parametres() const { return *m_pclParametres; }
  // The parameters given to its internal window; none for null.
  void SetParametres(const CListeValeurs* pclParametres);
  // Makes the internal-window control in the page, and loads the window of that name; false with the error.
  bool bChargeFenetreInterne(const wchar_t* pszFenetre, const CListeValeurs* pclParametres, CXError* pclErreur);
  // Whether the internal window agrees to be let go; it is let go then.
  bool bDechargeFenetreInterne();
  // Its window is opaque: it erases itself with the pane's colour.
  bool bEstVoletOnglet() const override { return true; }
  void PlaceDans(const RECT& rect) override;
  // Only its alias names it, whatever the letter case.
  bool bEstNomVolet(const wchar_t* pszNom) override;
  bool bUnChampMarque() override;

  // Floating. `Detache` puts the pane's window in a new frame at that screen rectangle (the frame's outer
  // rectangle); when the frame's window cannot be made the pane stays docked. `Rattache` puts it back on the tab's
  // page, hidden until the tab selects it, and destroys the frame. (The pane's other `Detache`, without an
  // argument, only forgets its owner.)
  using CChampVoletBase::Detache;
  void Detache(const RECT& rectEcran);
  void Rattache();
  bool bEstFlottant() const override { return m_bFlottant; }
  // Floating, the pane lies wherever its own window is, not on its tab's page.
  bool bContientPoint(int32_t x, int32_t y) override;
  CChamp* pclGetVoletFlottant() override { return m_bFlottant ? this : nullptr; }
  CFenetreVoletFlottant* pclGetCadre() const { return m_pclCadre; }
  // The frame's rectangle as the configuration keeps it: relative to the tab's window (and `bRelatif` set) when
  // both lie on the same monitor, else on the screen.
  void GetRectFlottant(RECT& rect, bool& bRelatif);
  // While the frame rests over the strip, the pane's window shows on the tab's page and the frame hides; the
  // pane still floats.
  void MontreDansOnglet(const RECT& page);
  void RemetDansCadre();

  // The close button of its header: it has one when the tab is in its dynamic mode and shows close buttons.
  bool bFermable();
  bool bRectBoutonFermeture(const RECT& entete, RECT& rect);

  // What its frame asks of it.
  CChamp& ChampOnglet() override;
  const wchar_t* pszAliasVolet() override { return sAlias().pszOuVide(); }
  const wchar_t* pszLibelleVolet() override { return sLibelle().pszOuVide(); }
  uint32_t nCouleurFondVolet() override;
  int32_t nIndiceVolet() override;
  bool bVoletFermable() override { return bFermable(); }
  uint32_t nCodeAncrageOnglet() override;
  SIZE TailleZoneVolets() override;
  void PlaceVolet(int32_t nLargeur, int32_t nHauteur) override;
  void SignaleDeplacementHote() override;
  RECT RectBandeauEcran() override;
  int32_t nEnteteSousPoint(POINT ecran) override;
  void SurligneCible(bool bAllume) override;
  void ApercuVolet(int32_t nIndice) override;
  void TermineApercu() override;
  void AncreVolet(int32_t nIndice) override;
  void FermeVolet(int32_t nIndice) override;
  // Ctrl+F4 in one of its controls closes it, after its close event.
  bool bFermeVoletParClavier() override;

 private:
  CChampOnglet* pclOngletDynamique() const;
  // The page's window and its internal window take that size, at (0, 0) of their parent.
  void PlaceEnHaut(int32_t nLargeur, int32_t nHauteur);
  void LibereCadre();

  CChampFenInterne* m_pclFenInterne = nullptr;  // a child of the pane, which holds its reference
  CListeValeurs* m_pclParametres;
  bool m_bFlottant = false;
  CFenetreVoletFlottant* m_pclCadre = nullptr;  // counted; null while docked
};

#endif  // CONTROLS_CONTAINER_TAB_PANE_H_
