// A pane of a window's message bar: its description values and its record in the window's description.
#ifndef WINDOWS_MESSAGE_BAR_STATUS_BAR_PANE_H_
#define WINDOWS_MESSAGE_BAR_STATUS_BAR_PANE_H_

#include <stdint.h>

#include <memory>

#include <ox220obj/events.h>

#include "controls/base/control_type.h"
#include "controls/base/element.h"
#include "controls/base/linked_edit_element.h"
#include "core/colours/colour.h"
#include "core/strings/wide_string.h"
#include "draw/images/image_parameters.h"
#include "draw/text/text_style.h"

class CBarreMessage;
class CChampSaisie;
class CFluxMemoire;
class IImagePeintre;

namespace ox {
inline constexpr int32_t kPaneType = ox::nIdType(ox::ControlType::ElementType62);
inline constexpr uint32_t kPaneRecordVersion = 5;
inline constexpr uint32_t kPaneRecordNewest = 101;
inline constexpr int32_t kPaneDefaultWidth = 100;

// How a pane's width is found.
enum class PaneWidthMode : int32_t { kFixed = 0, kContent = 1, kShare = 2 };
// What a pane shows.
enum class PaneContent : int32_t {
  kText = 0,
  kGauge = 1,
  kMessages = 2,
  kDate = 3,
  kTime = 4,
  kCaret = 5,
  kCapsLock = 6,
  kInsert = 7,
  kUserName = 8,
  kApplication = 9,
};
// The value of property 2 for a pane, and the width that a gauge pane's content asks at 96 DPI.
inline constexpr int32_t kPanePropertyType = 40002;
inline constexpr int32_t kPaneGaugeWidth96 = 200;
// The events that a pane raises.
inline constexpr int32_t kPaneEventRefresh = kEventPaneRefresh;
// Colours that property writes name: the description's colour, and the default shade.
inline constexpr int32_t kPaneColourDescription = -3;
inline constexpr int32_t kPaneColourDefault = -2;
inline constexpr uint32_t kPaneDefaultShade = ox::kCouleur3DFace;
}  // namespace ox

// One pane (cell) of the message bar: an element of factory type 62. The bar owns it; its owner pointer is no
// reference. The description gives the initial text, width and visibility, which become the current ones once
// the record is read.
class CCaseBarreEtat : public CObjetElement, public ox::ElementSaisieLiee {
 public:
  explicit CCaseBarreEtat(CBarreMessage* pclBarre = nullptr);
  ~CCaseBarreEtat() override;
  // The factory's creator: a pane that no bar holds yet.
  static HRESULT hrCree(CObjet** ppObjet);

  int32_t nGetType() const override { return ox::kPaneType; }
  int32_t nGetIdTexteType() const override;
  // The events a pane raises: the bar's state notice, a click, its refresh and its in-place editing.
  const int32_t* pnGetListeNumeros1() const override;

  // The shown text: stored, then sent to the pane's native part when the bar shows; an equal text changes nothing.
  void SetTexte(const wchar_t* pszTexte);
  // Recomputes the text of a pane that shows a live value (date, time, caret, key states, user, application).
  void MetAJourContenu();
  // A user pane's text: the name that the host's groupware user service gives, while the project uses the
  // groupware; the empty text otherwise or when the service cannot answer.
  void LitNomUtilisateur();
  // The width of the content: the text and its image, or the gauge's width; 0 without a native bar.
  int32_t nGetLargeurContenu();
  // The width field in device pixels.
  int32_t nGetLargeurPixels();
  // Loads the picture of the image name through the bar's window, with the pane's image parameters; the former
  // picture is given back first. Nothing loads for a pane whose bar belongs to no window.
  void ChargeImage();
  IImagePeintre* pclGetImage() const { return m_pclImage; }
  // Raises the pane's event when its bar belongs to a window.
  void DeclencheEvenement(int32_t nEvenement);
  // True when the pane's kind shows a value that changes by itself.
  bool bContenuVivant() const;

  // ---- In-place editing (status_bar_pane_editing.cpp)
  // Opens the pane's edit over its part with the pane's text, made on first use and parked off the bar between
  // uses; the entry event runs once the edit has the focus. False when the edit cannot be made or refuses the focus.
  bool DebutSaisie();
  // The edit's value becomes the pane's text, then the pane's modification event runs.
  void SaisieLieeModifiee(CChampSaisie& saisie) override;
  // The pane's exit event runs with the application's pending action set aside; the edit goes back off the bar
  // and lets the focus go unless the event's code set an action of its own or the bar went away.
  bool bFinSaisieLiee(CChampSaisie& saisie) override;
  // The edit, or null before the first opening.
  CChampSaisie* pclGetSaisie() const { return m_pclSaisie; }
  // Unlinks the edit, destroys its window and gives it back: the bar does so when it lets the pane go.
  void LibereSaisie();

  int32_t nGetLargeur() override;
  bool bEstVisible() override { return bVisible != 0; }
  // A pane stands in its window: the language's functions that run in a pane's code act on that window.
  CObjet* pclCommeElementType62() override { return this; }
  CObjet* pclGetParent() override;
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nGenre) override;
  void* pclGetInterfaceConteneur() override;
  void* OXTHISCALL pclCreeInterface() override;
  // The image parameters, made on first use.
  CParamImagePartage& ParamImage();
  // The font of the pane's text style; setting it repaints the bar.
  CPolice* pclGetPolice() override;
  void SetPolice(const LOGFONTW& police, uint32_t nCouleur) override;
  OX_PROPERTY_TABLE

  void Ecrit(CFluxMemoire& flux);
  // Reads a record of versions 1 to 101 (10014 below, 10084 above); a record cut anywhere is an error.
  void Lit(CFluxMemoire& flux);

  CBarreMessage* pclBarre = nullptr;
  int32_t nLargeurInitiale = ox::kPaneDefaultWidth;  // 96-dpi pixels
  int32_t nModeLargeur = 0;                          // `ox::PaneWidthMode`
  int32_t nPoids = 0;                                // share of a mode-2 pane; 0 counts as 1
  int32_t bEditable = 0;
  int32_t nGenreContenu = 0;  // 0 text; 4, 5, 6, 7 and 9 show live values
  CChaine sTexteInitial;
  int32_t bVisibleInitial = 1;
  CChaine sImage;
  CStyleTexte styleTexte;
  int32_t nBordure = 0;  // 1 no border, 3 raised, other values sunken
  CChaine sTexte2;       // kept in the record only
  int32_t nLargeur = ox::kPaneDefaultWidth;
  CChaine sTexte;
  int32_t bVisible = 1;
  // Shared with the interface objects that hand them out; made on first use.
  struct LibereParamImage {
    void operator()(CParamImagePartage* pclParametres) const { pclParametres->nLibere(); }
  };
  std::unique_ptr<CParamImagePartage, LibereParamImage> pclParamImage;
  uint32_t nCouleurTexteDescription = ox::kCouleurNonFixee;
  uint32_t nCouleurFondDescription = ox::kCouleurNonFixee;

 private:
  IImagePeintre* m_pclImage = nullptr;  // one reference, given back with the pane
  CChampSaisie* m_pclSaisie = nullptr;  // one reference, given back with the pane

  // Makes the edit and its window, a child of the bar parked off it; false on failure.
  bool bCreeSaisie(HWND hBarre);
  // Moves the edit's window to (-4000, -4000) with the size of the pane's part.
  void ParqueSaisie();

  // The text, as `Value` and `Caption` read and write it.
  void LitTexte(CValeur& resultat) const;
  void EcritTexte(CValeur& valeur);
  // The colour that a written value stands for: the description's, the default shade or the value itself.
  uint32_t nCouleurEcrite(CValeur& valeur, uint32_t nCouleurDescription) const;
};

#endif  // WINDOWS_MESSAGE_BAR_STATUS_BAR_PANE_H_
