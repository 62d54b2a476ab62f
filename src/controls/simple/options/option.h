// COptionInterrupteur and COptionSelecteur: the options of a check box and of a radio button, windowless
// elements that their owner lays out, draws and drives.
#ifndef CONTROLS_SIMPLE_OPTIONS_OPTION_H_
#define CONTROLS_SIMPLE_OPTIONS_OPTION_H_

#include <windows.h>

#include <stdint.h>

#include <optional>

#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/base/element.h"
#include "controls/base/object_reference.h"
#include "core/strings/wide_string.h"
#include "draw/images/animated_image.h"
#include "draw/images/theme_loader.h"

class CChampInterrupteur;
class CCadre;
class CContexteDessin;
class CElementStyleInterrupteur;
class CFluxMemoire;
class CParamImage;
class CValeur;
class IImagePeintre;

namespace ox {
// Factory types and kind texts of the two option classes.
inline constexpr int32_t kOptionType = ox::nIdType(ox::ControlType::CheckBoxOption);
inline constexpr int32_t kRadioOptionType = ox::nIdType(ox::ControlType::RadioButtonOption);
inline constexpr int32_t kOptionKindText = 1242;
inline constexpr int32_t kRadioOptionKindText = 1241;

// An option's state (property 22). 1 and 3 are kept and left to the owner.
enum OptionState : int32_t {
  kOptionActive = 0,
  kOptionHidden = 2,
  kOptionGreyed = 4,
  kOptionStateHighest = 4,
};
// Property 22's bit that shows the option first.
inline constexpr int32_t kOptionStateShow = 0x4000;

// An option's check state.
enum OptionValue : int32_t {
  kOptionChecked = 1,
  kOptionUnchecked = 2,
  kOptionThirdState = 3,
};

// A change of an option's visual state: whether the mouse is over it, whether it shows pressed (its held flag
// unless given, which `bRetient` makes the held flag first), whether the user's press is being followed (a
// pressed option the mouse left then looks hot), and the repaint that the change declares: the owner's redraw
// flags for the option (`OptionRedraw`, 0 for none), made when the drawing state changed, or in any case with
// `bToujours`.
struct OptionStateChange {
  bool bSurvol = false;
  std::optional<bool> enfonce;
  bool bRetient = false;
  bool bSuivi = false;
  uint32_t nRedessin = 0;
  bool bToujours = false;
};

// Drawing states: a group of four for each check state, in the order normal, pressed, disabled, hot.
enum OptionDrawingState : int32_t {
  kDrawCheckedNormal = 1,
  kDrawCheckedPressed = 2,
  kDrawCheckedDisabled = 3,
  kDrawCheckedHot = 4,
  kDrawUncheckedNormal = 5,
  kDrawUncheckedPressed = 6,
  kDrawUncheckedDisabled = 7,
  kDrawUncheckedHot = 8,
  kDrawThirdNormal = 9,
  kDrawThirdPressed = 10,
  kDrawThirdDisabled = 11,
  kDrawThirdHot = 12,
  kDrawingStates = 12,
};

// Flags of `COptionInterrupteur::Dessine`: disabled, and the glyph left to the caller.
enum OptionDrawFlag : uint32_t {
  kOptionDrawDisabled = 0x1,
  kOptionDrawOwnGlyph = 0x4,
};
// Drawing flag that skips the background and the framed-mode glyph.
inline constexpr uint32_t kOptionSkipBackground = 0x4;
// Measuring flags: the glyph at its nominal width, and the framed-mode measure of the layout.
enum OptionMeasureFlag : uint32_t {
  kMeasureNominalGlyph = 0x1,
  kMeasureFramed = 0x2,
};

// The option's description record.
inline constexpr uint32_t kOptionRecordVersion = 14;
inline constexpr uint32_t kOptionVersionFull = 10;
inline constexpr uint32_t kOptionVersionThirdState = 11;
inline constexpr uint32_t kOptionVersionBlock = 12;
inline constexpr uint32_t kOptionVersionNumber = 13;
inline constexpr uint32_t kOptionVersionTexts = 14;

// The glyph's side at 96 dpi, and the room between glyph and caption.
inline constexpr int32_t kGlyphSide = 13;
inline constexpr int32_t kGlyphCaptionRoom = 10;
inline constexpr int32_t kGlyphCaptionGap = 6;
// The pictures of a framed-mode image frame: one per frame image index.
inline constexpr int32_t kOptionFrameStates = 5;
// The glyph image's columns: one per drawing state.
inline constexpr int32_t kGlyphColumns = 12;
}  // namespace ox

// One option of a check box (factory type 50; the radio button's options are `COptionSelecteur`). It keeps its
// check state, state, visibility, texts and image, and the rectangles that its owner's layout gives it, in the
// owner's client coordinates. The owner holds a reference to each option and reads and writes its check state,
// pressed and focus flags directly. An option made by the factory has no owner; every operation that acts through
// the owner then does nothing. The owner detaches its options when it lets them go, so that an option that the VM
// still holds never reaches a dead owner.
class CDessinsTheme;
class COptionInterrupteur : public CObjetElement {
 public:
  // The factory's creator: no owner, active, third state, index 0.
  static HRESULT hrCree(CObjet** ppObjet);
  COptionInterrupteur(CChampInterrupteur* pclProprietaire, int32_t nIndice, int32_t nEtat, int32_t nValeur);
  ~COptionInterrupteur() override;

  int32_t nGetType() const override { return ox::kOptionType; }
  int32_t nGetIdTexteType() const override { return ox::kOptionKindText; }
  void* OXTHISCALL pclCreeInterface() override;
  // 0 for a check-box option, 1 for a radio-button option.
  virtual int32_t nGetGenreOption() const { return 0; }

  // Root operations.
  void LitValeur(CRecepteurValeur& recepteur) override;
  bool bEstVisible() override;
  int32_t nGetEtat() override { return m_nEtat; }
  int32_t nGetHauteur() override;
  // Properties: the option's table (`option.cpp`). Its layout and repaint are the owner's, of all its options;
  // its value's repaint is the option's own rectangle.
  OX_PROPERTY_TABLE

  // The owner.
  CChampInterrupteur* pclGetProprietaire() const { return m_pclProprietaire; }
  void DetacheProprietaire() { m_pclProprietaire = nullptr; }
  // An option made alone (by the factory) that a control takes in.
  void SetProprietaire(CChampInterrupteur* pclProprietaire) { m_pclProprietaire = pclProprietaire; }
  int32_t nGetIndice() const { return m_nIndice; }
  void SetIndice(int32_t nIndice) { m_nIndice = nIndice; }

  // Fields that the owner reads and writes directly.
  int32_t nGetValeur() const { return m_nValeur; }
  void SetValeur(int32_t nValeur) { m_nValeur = nValeur; }
  bool bEnfonce() const { return m_bEnfonce; }
  void SetEnfonce(bool bEnfonce) { m_bEnfonce = bEnfonce; }
  bool bFocus() const { return m_bFocus; }
  void SetFocus(bool bFocus) { m_bFocus = bFocus; }
  bool bTroisEtats() const { return m_bTroisEtats; }
  // The holder of the option's own animated image in the whole-option look; its window is the owner's.
  CImageAnimee& ImageAnimee() { return m_imageAnimee; }
  void SetTroisEtats(bool bTroisEtats) { m_bTroisEtats = bTroisEtats; }
  int32_t nGetEtatDessinCourant() const { return m_nEtatDessin; }
  // Selectable: active and visible. Shown: not hidden and visible.
  bool bSelectionnable() const { return m_nEtat == ox::kOptionActive && m_bVisible; }
  bool bAffichee() const { return m_nEtat != ox::kOptionHidden && m_bVisible; }
  bool bVisibleDrapeau() const { return m_bVisible; }
  void SetVisibleDrapeau(bool bVisible) { m_bVisible = bVisible; }
  void SetEtatBrut(int32_t nEtat) { m_nEtat = nEtat; }

  // Texts.
  // TODO(draw): the prepared caption and secondary-text objects (keys 5 and 163) that the runtime's resource-object
  // service makes from a context text, with the option as their callback, drawn as styled runs; and the screen
  // preparation of a marked-up caption when it is set. Until the drawing layer offers that service, captions are
  // drawn from their text.
  const CChaine& sGetLibelle() const { return m_sLibelle; }
  void SetLibelle(const wchar_t* pszLibelle);
  const CChaine& sGetBulle() const { return m_sBulle; }
  void SetBulle(const wchar_t* pszBulle) { m_sBulle.Affecte(pszBulle); }
  const CChaine& sGetSecondaire() const { return m_sSecondaire; }
  void SetSecondaire(const wchar_t* pszTexte);
  const CChaine& sGetNomImage() const { return m_sNomImage; }
  // The image's name; the image loads at once and the owner repaints when the owner has a window.
  void SetNomImage(const wchar_t* pszNom);
  // The radio option's return value (property 45).
  const CChaine& sGetValeurRenvoyee() const { return m_sValeurRenvoyee; }
  int32_t nGetCurseur() const { return m_nCurseur; }
  void SetCurseur(int32_t nCurseur) { m_nCurseur = nCurseur; }
  int32_t nGetHauteurBrute() const { return m_nHauteur; }
  void SetHauteurBrute(int32_t nHauteur) { m_nHauteur = nHauteur; }

  // Setters of the properties that may fail.
  // Property 1: refused silently when the value does not convert; raises 10091 for -1 without the third state.
  void SetValeurPropriete(const CValeur& valeur);
  // Property 22, 73 and 90.
  void SetEtatPropriete(int32_t nEtat);
  void SetVisiblePropriete(bool bVisible);
  void SetTroisEtatsPropriete(bool bTroisEtats);
  // Turns a value into a check state; false when it does not convert.
  bool bValeurVersEtat(const CValeur& valeur, int32_t& nEtat);

  // Description record.
  void Ecrit(CFluxMemoire& flux);
  void Lit(CFluxMemoire& flux);

  // Drawing state, measuring, layout and drawing.
  // The one operation through which the pressed and hover look changes: the held flag when asked, the drawing
  // state, then the repaint that the change declares. Answers whether the drawing state changed in a way that
  // shows.
  bool MetAJourEtat(const ox::OptionStateChange& changement);
  int32_t nGetTailleCoche(int32_t nDimension);
  void AjusteRectCoche();
  void Mesure(SIZE& taille, CContexteDessin* pContexte, CElementStyleInterrupteur& style, int32_t nLargeur,
              uint32_t nDrapeaux);
  int32_t nGetLargeurIdeale();
  bool bGetHauteurFixe(int32_t& nLargeur, int32_t& nHauteur);
  void Positionne(CContexteDessin* pContexte, int32_t nGauche, int32_t nHaut, int32_t nDroite, int32_t nBas,
                  CElementStyleInterrupteur& style, int32_t nDecalage);
  // Draws the option; the glyph source is a strip of 12 columns (one per drawing state) and its parameters.
  void Dessine(CContexteDessin& contexte, IImagePeintre* pclImage, HBITMAP hBitmap, CElementStyleInterrupteur& style,
               uint32_t nDrapeaux, uint32_t nDrapeauxDessin, CParamImage* pParametres);
  // The glyph drawn by the theme's part; with `pclDessins`, through the drawings kept there (drawn once a state and
  // size), else by the theme itself. A rectangle zoomed by `nZoom` percent shows the part zoomed as much.
  void DessineCocheTheme(CContexteDessin& contexte, HTHEME_OX hTheme, int32_t nPartie, bool bDesactive,
                         const RECT& rect, CDessinsTheme* pclDessins = nullptr, int32_t nZoom = ox::kZoomNone);
  // Whether the owner draws at another scale than 96 dpi and 100 %.
  bool bDessinMisAEchelle() const;
  void DessineCocheImage(CContexteDessin& contexte, const RECT& rect, IImagePeintre* pclImage, HBITMAP hBitmap,
                         int32_t nLigne, bool bDesactive, CParamImage* pParametres);
  // The frame image index of framed mode, 0 to 4, or -1 for none.
  int32_t nGetEtatCadre();
  // Framed mode's frame over the option: the state's picture of an image frame, or a plain frame around a checked
  // option.
  void DessineCadre(CContexteDessin& contexte, CCadre& cadre);
  bool bContientPoint(POINT point) const { return PtInRect(&m_rcOption, point) != FALSE; }
  void Invalide();
  void Rafraichit();

  // Rectangles, in the owner's client coordinates.
  const RECT& GetRectOption() const { return m_rcOption; }
  const RECT& GetRectDessin() const { return m_rcDessin; }
  const RECT& GetRectCoche() const { return m_rcCoche; }
  const RECT& GetRectLibelle() const { return m_rcLibelle; }
  const RECT& GetRectSecondaire() const { return m_rcSecondaire; }
  const RECT& GetRectImage() const { return m_rcImage; }

  // The drawing state of a check state's group: 0 normal, 1 pressed, 2 disabled, 3 hot.
  static int32_t nEtatGroupe(int32_t nValeur, int32_t nPosition);
  // The theme state of the "BUTTON" parts for a drawing state.
  static int32_t nEtatTheme(int32_t nPartie, int32_t nEtatDessin);

 private:
  // Recomputes the drawing state; 1 when the owner must redraw the option, else 0.
  int32_t nGetEtatDessin(bool bSurvol, bool bEnfonce, bool bSuivi);
  void PositionneCoche(CContexteDessin* pContexte, const RECT& interieur, CElementStyleInterrupteur& style,
                       int32_t nDecalage);
  void PositionneLibelle(CContexteDessin* pContexte, const RECT& interieur, CElementStyleInterrupteur& style);
  void MesureTexte(CContexteDessin* pContexte, CElementStyleInterrupteur& style, bool bSecondaire,
                   const wchar_t* pszTexte, int32_t nLargeur, SIZE& taille);
  void ChargeImage();
  void LibereImage();
  // The image's name kept, and the image loaded when the owner has a window, without repainting.
  void RetientNomImage(const wchar_t* pszNom);
  // The check state of a value kept, without repainting; false when the value does not convert.
  bool bRetientValeur(const CValeur& valeur);
  // After a change of state or visibility: the drawing, a redraw and the owner's selection check.
  void ApresChangementEtat();
  void RelayoutProprietaire();

  CChampInterrupteur* m_pclProprietaire;  // no reference: the owner detaches its options before it dies
  int32_t m_nEtat = ox::kOptionActive;
  bool m_bVisible = true;
  int32_t m_nValeur = ox::kOptionUnchecked;
  CChaine m_sLibelle;
  CChaine m_sBulle;  // the option's tooltip, property 4
  bool m_bTroisEtats = false;
  int32_t m_nNombre134 = 0;
  CChaine m_sSecondaire;
  CChaine m_sNomImage;
  int32_t m_nHauteur = 0;     // 96 dpi; 0 for none
  CChaine m_sValeurRenvoyee;  // property 45
  int32_t m_nEtatDessin = ox::kDrawUncheckedNormal;
  bool m_bEnfonce = false;
  bool m_bFocus = false;
  int32_t m_nCurseur = 0;
  RECT m_rcLibelle{};
  RECT m_rcSecondaire{};
  RECT m_rcImage{};
  RECT m_rcCoche{};
  RECT m_rcOption{};
  RECT m_rcDessin{};
  int32_t m_nIndice;
  bool m_bNull = false;
  IImagePeintre* m_pclImage = nullptr;  // one reference
  bool m_bImageEssayee = false;
  CImageAnimee m_imageAnimee;
};

// The radio button's option (factory type 51): the check-box option without a value setter.
class COptionSelecteur : public COptionInterrupteur {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  using COptionInterrupteur::COptionInterrupteur;
  int32_t nGetType() const override { return ox::kRadioOptionType; }
  int32_t nGetIdTexteType() const override { return ox::kRadioOptionKindText; }
  int32_t nGetGenreOption() const override { return 1; }
  OX_PROPERTY_TABLE
};

// The interface object of an option: the common element table, then the option's own operations.
class CInterfaceOption : public CInterfaceElementCellule {
 public:
  explicit CInterfaceOption(COptionInterrupteur& option) : CInterfaceElementCellule(option) {}
  COptionInterrupteur& Option() const { return static_cast<COptionInterrupteur&>(Objet()); }

  intptr_t nRequeteOption1() { return 0; }
  void RequeteOption2(intptr_t) {}
  intptr_t nRequeteOption3() { return 0; }
  void RequeteOption4(intptr_t) {}
  void GetRectOption(RECT& rect) { rect = Option().GetRectOption(); }
  void GetRectOptionBis(RECT& rect) { rect = Option().GetRectOption(); }
  int32_t nGetLargeurIdeale() { return Option().nGetLargeurIdeale(); }
  // The raw height at 96 dpi; the owner lays its options out again when it has a window.
  void SetHauteur(int32_t nHauteur);
  int32_t nGetHauteur() { return Option().nGetHauteurBrute(); }
};

#endif  // CONTROLS_SIMPLE_OPTIONS_OPTION_H_
