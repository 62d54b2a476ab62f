// CChampBouton: the push button, control type 4.
#ifndef CONTROLS_SIMPLE_BUTTON_BUTTON_H_
#define CONTROLS_SIMPLE_BUTTON_BUTTON_H_

#include <windows.h>

#include <stdint.h>

#include <memory>
#include <vector>

#include "controls/base/control_type.h"
#include "controls/base/standard_control.h"
#include "controls/base/state_images.h"
#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "draw/frames/frame_style.h"
#include "draw/images/animated_image.h"
#include "windows/surround/surround_window.h"

class CChampBouton;
class CElementStyleBouton;
class CVueChampBouton_Win32;
class IImagePeintre;
class CMenu;
class COptionMenu;
struct EtatBouton;

namespace ox {
// The button's own numbers.
inline constexpr int32_t kButtonType = ox::nIdType(ox::ControlType::Button);
inline constexpr int32_t kButtonTypeText = 7265;

// Kinds of button (property 267, description word 4).
enum ButtonKind : int32_t {
  kButtonNormal = 0,
  kButtonValidation = 1,
  kButtonInterruption = 2,
  kButtonCancel = 3,
  kButtonHelp = 4,
};

// Visual states (`CChampBouton::nGetEtatVisuel`); greyed is tested apart.
enum ButtonVisualState : int32_t {
  kVisualNormal = 0,
  kVisualHover = 1,
  kVisualPressed = 2,
  kVisualDefault = 3,
};

// What the view asks the visual state for: the face, its content and image, its text.
enum ButtonStateRequest : int32_t { kRequestFace = 0, kRequestContent = 2, kRequestText = 3 };

// Associated menu modes (field 25): none, the click opens the menu or runs the procedure, split button.
enum AssociatedMenuMode : int32_t { kMenuNone = 0, kMenuOnClick = 1, kMenuSplit = 2 };

// The theme states of the "BUTTON" class's push-button part.
enum ButtonThemeState : int32_t {
  kThemeNormal = 1,
  kThemeHot = 2,
  kThemePressed = 3,
  kThemeDisabled = 4,
  kThemeDefaulted = 5,
};

// Redraw flags that the button asks for.
enum ButtonRedraw : uint32_t {
  kRedrawWhole = 0x1,
  kRedrawMouse = 0x11,
  kRedrawCaption = 0x21,
  kRedrawPress = 0x2041,
  kRedrawEnabled = 0x2001,
  kRedrawFocus = 0x2005,
  kRedrawMove = 0x2011,
  kRedrawArrow = 0x2801,
  kRedrawToggle = 0x1000,
  kRedrawStateImages = 0x2000000,
};

// How a change of the visual state reads the state it is given (`CChampBouton::MetAJourEtatSouris`).
enum class ButtonStateRule : int32_t {
  // The mouse-state rules: a checked toggle and a captured button stay pressed, and a split button's arrow hover
  // follows the point; the look follows when the state changes.
  kMouse,
  // The state as given; the look follows when it changes.
  kAsGiven,
  // The state as given; the look follows even when it does not change.
  kForced,
  // The input is lost: the capture, the held and arrow-hover flags and the handled flag are cleared and the state
  // becomes the one given, without the look following before the declared repaint.
  kForget,
};

// A change of a push button's visual state: the wanted state (normal, hover or pressed), the mouse's point in
// client coordinates when the mouse gave it, the rule, and the repaint that the change declares, made once the
// state is set: the view's redraw flags (`ButtonRedraw`, 0 for none) and whether the halo window repaints too.
struct ButtonStateChange {
  int32_t nEtat = kVisualNormal;
  const POINT* pPoint = nullptr;
  ButtonStateRule regle = ButtonStateRule::kMouse;
  uint32_t nRedessin = 0;
  bool bHalo = false;
};

// Limits of the button's image counts.
inline constexpr int32_t kMaxImageStates = 5;
inline constexpr int32_t kMaxImageFrames = 500;
// Lengths at 96 dpi that the button and its view use.
inline constexpr int32_t kArrowGlyphWidth = 11;
inline constexpr int32_t kArrowGlyphHeight = 15;
}  // namespace ox

// An object told after each click of a button; the button holds a reference on it while it listens.
class IEcouteurClic {
 public:
  virtual void AjouteReference() = 0;
  virtual void Libere() = 0;
  virtual void ClicRecu(CChampBouton& bouton) = 0;

 protected:
  ~IEcouteurClic() = default;
};

// The push button. Its native window is of the system class "BUTTON", subclassed; the view
// (`CVueChampBouton_Win32`) draws it, the controller (`CControleurBouton`) turns input into the operations below.
// It shows a caption, a content image beside it and a button image over the whole face (one cell per state),
// can be the window's default, cancel or help button, a toggle, a split button with an arrow zone that opens its
// associated menu, and carries state images. It talks to its state images through `CHoteImagesEtats`.
class CChampBouton : public CChampStandard, public CHoteImagesEtats {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampBouton();
  ~CChampBouton() override;

  // Identity and companions.
  int32_t nGetType() const override { return ox::kButtonType; }
  int32_t nGetIdTexteType() const override { return ox::kButtonTypeText; }
  const wchar_t* pszGetNomClasse() const override { return L"BUTTON"; }
  const int32_t* pnGetListeNumeros1() const override;
  void* OXTHISCALL pclCreeInterface() override;
  HRESULT hrCreeStyle() override;
  // Initialisation after the common one: the style marked as a button's, image counts, default colours.
  HRESULT hrInitialise();
  CVueChamp* pclCreeVue() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  CVueChampBouton_Win32* pclGetVueBouton();
  CElementStyleBouton* pclGetStyleBouton() const;
  EtatBouton& EtatStyle(int32_t nEtat) const;

  // Properties: the button's table over the common layer's (`button.cpp`). Its layout effect computes the face's
  // layout again and its repaint invalidates the face, both only with a window.
  OX_PROPERTY_TABLE
  void SetPolice(const LOGFONTW& police, uint32_t nCouleur) override;
  void SetCouleurFond(uint32_t nCouleur) override;
  // The background is the four state frames', read from the normal state's.
  uint32_t nGetCouleurFondStockee() override;
  // The text colour is the four states' text colour, read from the normal state's.
  void GetCouleurTrait(uint32_t& nCouleur) override;
  void SetCouleurTrait(uint32_t nCouleur) override;
  uint32_t nGetCouleurDefaut() override { return ox::kCouleurDefaut; }
  void SetEtat(int32_t nEtat) override;
  bool bAfficheTexte() override;
  // An interruption button takes part in the navigation while it is active and shown, outside the tab order.
  bool bPeutPrendreFocus() override;

  // Caption.
  const CChaine& sGetLibelle() const { return m_sLibelle; }
  // The caption, laid out and repainted.
  void SetLibelle(const wchar_t* pszLibelle);
  const CChaine& sGetSuffixe() const { return m_sSuffixe; }
  // The window's count-down shows its remaining time after the caption.
  void SetSuffixe(const wchar_t* pszSuffixe) override;
  bool bLibelleRiche() const;
  bool bLibelleSimple();

  // Kind, toggle and flags.
  int32_t nGetGenre() const { return m_nGenre; }
  int32_t nGetGenreBouton() override { return m_nGenre; }
  IImagePeintre* pclGetImageChargee(const wchar_t* pszChemin, int32_t nGenre, SIZE* pTaille) override;
  void SetGenre(int32_t nGenre);
  bool bEstInterrupteur() const { return m_bInterrupteur; }
  void SetInterrupteur(bool bInterrupteur) { m_bInterrupteur = bInterrupteur; }
  bool bEstCoche() const { return m_bCoche; }
  void SetCoche(bool bCoche);
  int32_t nGetModeMenu() const { return m_nModeMenu; }
  void SetModeMenu(int32_t nMode);
  const CChaine& sGetNomMenu() const { return m_sNomMenu; }
  void SetNomMenu(const wchar_t* pszNom) { m_sNomMenu.Affecte(pszNom); }
  // The menu control that the associated menu name gives, or null.
  CMenu* pclChercheMenuAssocie();
  // Mirrors a menu option: the button shows its image and caption, and its click selects the option.
  void RefleteOption(COptionMenu* pclOption);
  COptionMenu* pclGetOptionRefletee() const { return m_pclOptionRefletee; }
  const CChaine& sGetProcedure() const { return m_sProcedure; }
  void SetProcedure(const wchar_t* pszNom) { m_sProcedure.Affecte(pszNom); }
  int32_t nGetModeVue() const { return m_nModeVue; }
  void SetModeVue(int32_t nMode);
  void SetOptionVue(int32_t nOption) { m_nOptionVue = nOption; }
  int32_t nGetOptionZone1() const { return m_nOptionZone1; }
  void SetOptionZone1(int32_t nOption) { m_nOptionZone1 = nOption; }
  int32_t nGetOptionZone2() const { return m_nOptionZone2; }
  void SetOptionZone2(int32_t nOption) { m_nOptionZone2 = nOption; }
  int32_t nGetSelecteurZone() const { return m_nSelecteurZone; }
  void SetSelecteurZone(int32_t nSelecteur, bool bForce);
  bool bDisposition() const { return m_bDisposition; }
  bool bGardeFocus() { return Focus().bGardeFocus; }
  bool bPrendFocusAuClic() { return Focus().bFocusAuClic; }
  bool bDansOrdreTab() { return Focus().bDansOrdreTab; }
  bool bTraite() const { return m_nTraite != 0; }
  void SetTraite(bool bTraite) { m_nTraite = bTraite ? 1 : 0; }
  int32_t nGetRaccourciUtilisateur() const override { return m_nRaccourciUtilisateur; }
  bool bFlecheSurvolee() const { return m_bFlecheSurvolee; }
  bool bEnfonce() const { return m_bEnfonce; }
  bool bCapture() const { return m_bCapture; }
  int32_t nGetEtatForce() const { return m_nEtatForce; }
  void SetAnimationActive(bool bActive) { m_bAnimation = bActive; }

  // Visual state and mouse (the controller drives these).
  int32_t nGetEtatVisuel(int32_t nRequete);
  // The one operation through which the pressed, hover and arrow state changes, with the repaint that the change
  // declares; the mouse, the keys, a click, a check, the held and captured flags and a lost input all go through
  // it. The layout, the animated images and the state images follow a change of the state.
  void MetAJourEtatSouris(const ox::ButtonStateChange& changement);
  // The captured and held flags, which the mouse-state rules read; each then changes the state accordingly.
  void SetCapture(bool bCapture);
  void SetEnfonce(bool bEnfonce);
  // Despite its name: whether the arrow zone of a split button is the active part (held, or hovered while the
  // mouse is over it). Whether the button takes input is `CChamp::bEstActif`.
  bool bEstActif();
  bool bEstSurvole();
  bool bFlecheMenuEnfoncee();
  int32_t nGetEtatTheme();
  int32_t nGetEtatAnimation(int32_t nRequete);
  bool bEstGrise();
  // The button is in a group of buttons (a toolbar) that manages its look.
  bool bModeGroupe() const { return m_bGroupe; }
  void SetModeGroupe(bool bGroupe);
  // The not-ready test: no parent window, or one that has no native window yet.
  bool bPasPret();
  // The no-default-look test: the button neither takes the focus nor cancels.
  bool bSansAspectDefaut();
  void GetRectZone(int32_t nEtat, const RECT& rect, RECT& resultat);
  void Redessine(uint32_t nDrapeaux);
  void Dispose();

  // Sizes that layout containers ask: the view's ideal size for a button at most 20 high (at 96 dpi) when the
  // fourth argument is 1; whether the content fits for a request (by zone option 1); the default size; the
  // preferred size, a layout container's rectangle replacing the common one.
  bool bTailleIdeale(SIZE& taille, int32_t nLargeur, int32_t nHauteur, int32_t nMode);
  bool bContenuTient(int32_t nRequete);
  bool bTailleDefaut(int32_t nGenre, SIZE& taille);
  int32_t nGetLargeurPreferee();
  int32_t nGetHauteurPreferee();
  void SetTaillePreferee(const RECT& rect);

  // Clicks and keyboard.
  void Clic() override;
  void ClicFleche();
  void ActiveParClavier() override;
  bool bRevendiqueTouche(int32_t nTouche, intptr_t nDonnees) override;
  // Click listeners: objects told after each click (the array holds a reference on each).
  void AjouteEcouteurClic(IEcouteurClic* pclEcouteur);
  void VideEcouteursClic();

  // Default button.
  bool bEstBoutonDefautActif();
  bool bEstBoutonValidation();
  void DevientBoutonDefaut();
  void CedeBoutonDefaut();
  // Activation gives the default to a validation button (showing does too: `SetVisibiliteFenetre`).
  void OnActivationFenetre(bool bActive) override;

  // The halo window drawn around the button when its style has halo margins: a ring over the screen behind the
  // button, made when the controller attaches, shown while the pointer is over the face and hidden when it leaves.
  bool bHaloVoulu();
  void CreeHalo();
  void MontreHalo();
  void RedessineHalo();
  void MetAJourHalo();
  void LibereHalo();
  CFenImage* pclGetHalo() const { return m_pclHalo.get(); }
  bool bHaloMontre() const;

  // Associated menu and procedure.
  void OuvreMenuAssocie();
  void LanceProcedureAssociee();
  // A key that no control, menu or window took: an option of the associated menu with that shortcut runs.
  bool bTraiteRaccourciClavier(int32_t nCode) override;

  // Window life.
  // Its own window made (the controller's start of service), and every window of its window made.
  void FenetreCreee();
  void OnFenetreCreee() override;
  void LibereObjetsAttaches();

  // Images.
  void ChargeImages(int32_t nMode);
  IImagePeintre* pclGetImage();
  IImagePeintre* pclGetImageFleche() const { return m_pclImageFleche; }
  IImagePeintre* pclGetImageValeur() const { return m_pclImageValeur; }
  const CChaine& sGetNomImage() const { return m_sNomImage; }
  const CChaine& sGetNomImageValeur() const { return m_sNomImageValeur; }
  int32_t nGetEtatsImageValeur() const { return m_nEtatsImageValeur; }
  int32_t nGetEtatsImage() const { return m_imageAnimee.nGetNombreEtats(); }
  int32_t nGetImagesParEtat() const { return m_imageAnimee.nGetNombreImages(); }
  CImageAnimee& ImageAnimee() { return m_imageAnimee; }
  CImageAnimee& ImageFlecheAnimee() { return m_imageFlecheAnimee; }
  IImagePeintre* pclValeurVersImage(const CValeur& valeur, SIZE& taille, uint32_t nTransparence);
  static bool bEstNomImage(const wchar_t* pszTexte);
  bool bEstImageEditeur(const wchar_t* pszNom);
  void CopieStyle(CChampBouton& autre, int32_t nMode);
  void GetTailleImageValeur(SIZE& taille);
  int32_t nGetLargeurImageValeur();
  int32_t nGetHauteurImageValeur();
  void DemarreImagesEtats();
  void ArreteImagesEtats();
  // A content image that is an animation plays its own frames on the button's window timer, each for its own
  // length, round and round. A tick of that timer steps it: true when it was its.
  bool bContenuAnime() const { return m_nMinuterieContenu != 0; }
  bool bMinuterieContenu(uint32_t nIdentifiant);
  void DessineImagesAnimees();
  void ReinitialiseImagesAnimees();
  bool bGetImagesEtats(CImagesEtats** ppImages);
  CAnimationsEtats* pclGetAnimationsEtats(bool bCree);
  CImagesEtats& ImagesEtats() { return m_imagesEtats; }
  void AttacheImagesEtats();
  // A PNG button image drawn as it is, with its own alpha.
  bool bTransparenceImageBouton();
  // Whether the parent shows through the button: a transparent model or round state frame, a PNG button image not
  // loaded yet, a strip of several states or a picture with alpha, the theme's push button where it is partly
  // transparent, or else the current state's frame.
  bool bFondTransparent() override;

  // Description records.
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void SauveDescriptionBouton(CFluxMemoire& flux);
  void ChargeDescriptionBouton(CFluxMemoire& flux);
  // The block that the window's image lists keep: the button image's name, state count and frame count, then the
  // common part as `SauveDescription` writes it, saved type first. The reader answers false, counts unchanged,
  // when a count is out of range; bit 0 of its flags keeps the current image name.
  void EcritBlocImage(CFluxMemoire& flux);
  bool bLitBlocImage(CFluxMemoire& flux, uint32_t nDrapeaux);

  // Automatic features: the user shortcut and the window's count-down.
  bool bAMenuAutomatique() override { return bAOptionsXev(); }
  void AjouteOptionsAutomatiques(CMenu* pclMenu) override { AjouteOptionsXev(pclMenu); }
  bool bTraiteCommandeMenu(UINT nCommande) override;
  // With the layout flag, the parent window lays its controls out before the button is resized.
  void Redimensionne(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions) override;
  // A zoom or a change of DPI scales a named button image by the window's zoom and the DPI, and loads the images
  // again for the new scale.
  void ChangeEchelle(const stEchelle& changement) override;
  void SetVisibiliteFenetre(int32_t nMode, HDWP* phLot, HWND hParent) override;
  bool bAOptionsXev();
  void AjouteOptionsXev(CMenu* pclMenu);
  bool bExecuteCommandeXev(uint16_t nCommande);
  bool bCompteAReboursPossible();
  bool bAccepteValidationAuto() override { return bCompteAReboursPossible(); }
  bool bRaccourciPossible();
  void LanceCompteARebours();
  void ArreteCompteARebours();
  void ChoisitRaccourci();
  void SetRaccourci(int32_t nTouche);
  void SauveRaccourci();
  void ChargeRaccourci();
  void sGetNomTouche(int32_t nTouche, CChaine& sNom);
  // The delay of a count-down from the timer window's answer: -1 cancels it; false when the answer is no whole
  // number of seconds that the delay can hold, which leaves the count-down as it was.
  static bool bDelaiCompteARebours(const wchar_t* pszReponse, int32_t& nDelai);

  // `CHoteImagesEtats`.
  void GetTailleContenu(SIZE& taille) override { GetTailleImageValeur(taille); }
  CAnimationsEtats* pclGetAnimations() override { return m_pclAnimationsEtats.get(); }
  int32_t nGetEtatVisuelHote(int32_t nRequete) override { return nGetEtatVisuel(nRequete); }
  void RecalculeDisposition() override { Dispose(); }
  IImagePeintre* pclChargeSource() override;
  bool bHotePasPret() override { return bPasPret(); }
  void RedessineHote() override { Redessine(ox::kRedrawStateImages); }
  bool bEtatInterrupteur(bool& bCoche) override;
  int32_t nGetNombreEtatsImage() override { return m_nEtatsImageValeur; }
  int32_t nGetNombreEtatsMax() override { return ox::kMaxImageStates; }
  HWND hGetFenetreMinuterie() override { return hGetHwnd(); }
  const wchar_t* pszGetNomSource() override { return m_sNomImageValeur.pszOuVide(); }

 private:
  void AppliqueEtatsImages();
  // Waits, while the cursor is over the button, until the left mouse button is up.
  void AttendRelachementSouris();
  // A picture by its name: through the application's image loading, else straight from the drawing module.
  IImagePeintre* pclChargeImageNom(const wchar_t* pszNom, uint32_t nTransparence, SIZE& taille);
  void ChargeImageBouton();
  void ChargeImageValeur();
  void LibereImages();
  void PoseMarquesCroissance();
  // A button that grows with its content has its parent window lay its controls out again.
  void RedisposeFenetreMere();
  // The caption kept, as the caption property writes it; the property's effect lays it out and repaints it.
  void RetientLibelle(const wchar_t* pszLibelle);
  // The four states' text styles are told whether the caption is rich text, which they then draw as such.
  void SignaleLibelleRiche();
  void AppliquePoliceEtats(const LOGFONTW& police);

  int32_t m_nEtatForce = ox::kVisualNormal;  // 0 none, 1 hover, 2 pressed
  int32_t m_nModeVue = 2;
  int32_t m_nOptionVue = 0;
  CCadre m_cadre;
  CChaine m_sLibelle;
  IImagePeintre* m_pclImage = nullptr;  // the button image, one reference
  bool m_bImagePerimee = false;
  int32_t m_nDpiImage = 0;  // the DPI at which the button image was loaded: another DPI's picture is not shared
  CChaine m_sNomImage;
  SIZE m_tailleImage{};
  CImageAnimee m_imageAnimee;
  IImagePeintre* m_pclImageValeur = nullptr;  // the content image, one reference
  uint32_t m_nMinuterieContenu = 0;           // the timer of the content image's own frames while they play
  CChaine m_sNomImageValeur;
  // The content image's width and height, kept as two lengths that a zoom rescales.
  struct TailleZoomable {
    int32_t cx = 0, cy = 0;
    TailleZoomable& operator=(const SIZE& taille) {
      cx = taille.cx;
      cy = taille.cy;
      return *this;
    }
  } m_tailleImageValeur;
  int32_t m_nEtatsImageValeur = 1;
  int32_t m_nGenre = ox::kButtonNormal;
  bool m_bAnimation = true;
  bool m_bPropriete82 = true;
  CChaine m_sSuffixe;
  bool m_bInterrupteur = false;
  bool m_bCoche = false;
  int32_t m_nTraite = 0;
  int32_t m_nRaccourciUtilisateur = 0;
  bool m_bDisposition = false;
  int32_t m_nModeMenu = ox::kMenuNone;
  CChaine m_sNomMenu;
  CChaine m_sProcedure;
  COptionMenu* m_pclOptionRefletee = nullptr;  // holds a reference
  bool m_bFlecheSurvolee = false;
  bool m_bEnfonce = false;
  int32_t m_nSelecteurZone = 0;
  int32_t m_nOptionZone1 = 0;
  int32_t m_nOptionZone2 = 0;
  CImageAnimee m_imageFlecheAnimee;
  IImagePeintre* m_pclImageFleche = nullptr;  // derived from the button image in split mode, one reference
  int32_t m_nLargeurPreferee = -1;
  int32_t m_nHauteurPreferee = -1;
  std::vector<IEcouteurClic*> m_ecouteursClic;  // one reference each
  std::unique_ptr<CAnimationsEtats> m_pclAnimationsEtats;
  CImagesEtats m_imagesEtats;
  bool m_bCapture = false;
  bool m_bGroupe = false;
  CChaine m_sBulleSansTouche;            // the tooltip before a user shortcut joined it
  std::unique_ptr<CFenImage> m_pclHalo;  // the halo window, when the style has halo margins
};

#endif  // CONTROLS_SIMPLE_BUTTON_BUTTON_H_
