// CChampOnglet: the tab control (type 16): a strip of headers and, beside it, the page of the current pane.
#ifndef CONTROLS_CONTAINER_TAB_H_
#define CONTROLS_CONTAINER_TAB_H_

#include <windows.h>

#include <stdint.h>
#include <wchar.h>

#include <memory>
#include <optional>
#include <vector>

#include <ox220obj/drag_feedback.h>

#include "controls/base/control_type.h"
#include "controls/base/paint_options.h"
#include "controls/base/property_table.h"
#include "controls/base/standard_controller.h"
#include "controls/base/tab_keyboard.h"
#include "controls/container/tab_base.h"
#include "controls/container/tab_header_positions.h"
#include "core/strings/wide_string.h"
#include "draw/images/theme_drawings.h"
#include "draw/images/theme_loader.h"
#include "draw/transitions/view_transition.h"

class CChampBouton;
class CElementStyleOngletBase;
class CFenetreFantome;
class IImagePeintre;
class CListeValeurs;
class CMenu;
class CDefilementPages;
class CSourcePagesOnglet;
class CVoletOnglet;
class CXError;

namespace ox {
inline constexpr int32_t kTabType = ox::nIdType(ox::ControlType::Tab);
inline constexpr int32_t kTabTypeText = 751;
// The default caption of a new pane.
inline constexpr int32_t kTabDefaultCaptionText = 8032;
// The description and the versions that added fields.
inline constexpr uint32_t kTabVersion = 608;
inline constexpr uint32_t kTabVersionLowest = 601;
inline constexpr uint32_t kTabVersionHighest = 701;
inline constexpr uint32_t kTabVersionBlock = 602;
inline constexpr uint32_t kTabVersionImageStates = 603;
inline constexpr uint32_t kTabVersionTransition = 604;
inline constexpr uint32_t kTabVersionStripMode = 605;
inline constexpr uint32_t kTabVersionDynamic = 606;
inline constexpr uint32_t kTabVersionIndent = 607;
inline constexpr uint32_t kTabVersionMaximumLength = 608;
// The events of a tab: a pane added by the add button, a dynamic pane closed.
inline constexpr int32_t kEventTabPaneAdded = 235;
inline constexpr int32_t kEventTabPaneClosed = 236;
// A value given to a pane that does not exist or cannot be selected.
inline constexpr uint32_t kWarningPaneNotSelectable = 10616;
// Sides of the strip.
enum TabOrientation : int32_t { kStripTop = 0, kStripBottom = 1, kStripLeft = 2, kStripRight = 3 };
// The angle of the captions turned with a strip on the left or on the right, in degrees.
inline constexpr int32_t kTabCaptionAngleLeft = 90;
inline constexpr int32_t kTabCaptionAngleRight = -90;
// Layout kinds of the strip.
enum StripKind : int32_t {
  kStripRows = 0,       // one or more rows
  kStripThree = 1,      // three headers, each half the strip: the current one in the middle, its neighbours half out
  kStripNone = 2,       // no strip
  kStripScrolling = 3,  // one row that scrolls between two arrows
};
// Lengths of the strip at 96 dpi.
inline constexpr int32_t kTabHeightInitial = 20;
inline constexpr int32_t kStripSpacing = 2;
inline constexpr int32_t kArrowSideMaximum = 32;
inline constexpr int32_t kArrowInset = 2;
inline constexpr int32_t kArrowReserve = 32;
// The scroll arrows: 0 moves the strip on to the next header, 1 back to the previous one.
inline constexpr int32_t kArrowNext = 0;
inline constexpr int32_t kArrowPrevious = 1;
inline constexpr int32_t kNewPaneButtonLength = 34;
inline constexpr int32_t kCloseCrossWidth = 16;
inline constexpr int32_t kCloseCrossGap = 2;
// The room that a scrolling strip keeps at either end, while headers are hidden there, for their fading previews.
inline constexpr int32_t kTabEdgePreview = 16;
// The timer of an animated header image, and its delays: a pause on the last frame, then the frames run.
inline constexpr UINT_PTR kTabHeaderImageTimer = 0x6F4E;
inline constexpr int32_t kTabHeaderImageLastDelay = 3000;
inline constexpr int32_t kTabHeaderImageDelay = 25;
inline constexpr int32_t kTabExtraLength = 2;
inline constexpr int32_t kTabMarginDynamic = 4;
inline constexpr int32_t kTabSlackMaximum = 4;
// The gap between a header's picture and its caption, at 96 dpi.
inline constexpr int32_t kTabImageCaptionGap = 3;
// A caption with a line break is drawn on several lines.
inline bool bLibelleMultiligneOnglet(const CChaine& sLibelle) {
  return !sLibelle.bVide() && wcschr(sLibelle.psz(), L'\n');
}
// The state word's flag under which a value of 0 selects the first pane and the strip is not refreshed at once.
inline constexpr int32_t kTabStateFlagNumberFromZero = 0x20;
// The option word's bit that says the headers are as long as their own content.
inline constexpr uint32_t kTabOptionUnevenWidths = 0x40;
// A press on the current header becomes a tear-off once the mouse is more than this many pixels across the strip.
inline constexpr int32_t kTabTearOffDistance = 20;
// The opacity of the tear-off preview, in percent.
inline constexpr int32_t kTabTearOffPreviewOpacity = 75;

// The painting codes that the tab's draw-into-context answers for the pictures of its transitions: the current
// pane (the ordinary transition code, for which the tab paints its strip and page, then the current pane on it);
// the strip scrolled to the first shown header that the request gives; the strip without the current header (the
// first shown header moved back by one, or by two for the second code when the current header is the one the
// request gives); the strip with its headers on their way between two layouts. The codes between the first two
// paint the pane whose number (from 1) the request gives (0x222E3 for a change of pane); any other code, such as
// the window's own and its layout change's, paints as for any control.
inline constexpr int32_t kTabPaintCurrentPane = 0x222E0;
static_assert(kTabPaintCurrentPane == kTransitionPaintCode);
inline constexpr int32_t kTabPaintPaneFirst = 0x222E1;
inline constexpr int32_t kTabPaintPaneChange = 0x222E3;
inline constexpr int32_t kTabPaintPaneLast = 0x222E9;
inline constexpr int32_t kTabPaintStrip = 0x222EA;
inline constexpr int32_t kTabPaintStripLayout = 0x222EF;
inline constexpr int32_t kTabPaintStripWithoutCurrentBackTwo = 0x222F0;
inline constexpr int32_t kTabPaintStripWithoutCurrent = 0x222F1;
// The transition kinds of a scrolling strip that moves on to the next header, or back to the previous one.
inline constexpr int32_t kTabTransitionStripForward = 35;
inline constexpr int32_t kTabTransitionStripBack = 36;
// How long the headers take to glide from one layout of the strip to the next, in milliseconds.
inline constexpr int32_t kTabStripLayoutDuration = 250;
// What a pane's window paints when the tab prints it into a picture of its own: its shown child windows and the
// windows they own, as an image for another control. Without a control behind the window, the print-client message
// asks the same of it.
inline constexpr uint32_t kPaintPaneCapture =
    kPaintForAnother | kPaintAsImage | kPaintCheckVisible | kPaintChildren | kPaintOwned;
inline constexpr LPARAM kPrintClientPaneCapture = PRF_CHECKVISIBLE | PRF_CHILDREN | PRF_OWNED;

// What lies under a point of the strip.
enum TabPart : int32_t { kTabPartNone = 0, kTabPartHeader = 1, kTabPartAddButton = 2, kTabPartCloseButton = 3 };
struct PartieOnglet {
  int32_t nGenre = kTabPartNone;
  int32_t nIndice = -1;
};
// The buttons of the strip as the dynamic controller last saw them: pressed and under the mouse.
struct EtatBoutonsOnglet {
  PartieOnglet presse;
  PartieOnglet survol;
  int32_t nSourisX = 0;  // the mouse's last x in the tab's client area, which the hover highlight follows
};
}  // namespace ox

class CChampOnglet;

// The tab's controller: a press on a header activates its pane; Ctrl+Tab, Ctrl+Shift+Tab, Home and End move
// between the panes; the strip follows the control's size.
class CControleurOnglet : public CControleurStandard {
 public:
  explicit CControleurOnglet(CChampOnglet* pclOnglet);
  // A press off the headers may start a swipe between the panes, which the mouse's moves and release then follow.
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  // The mouse leaves: no header is under it any more.
  ox::Handled OnSourisSortie() override;
  // A second press soon after the first is one more press, not a double click.
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override { return OnBoutonGaucheEnfonce(evenement); }
  ox::Handled OnToucheEnfoncee(ox::KeyEvent& evenement) override;
  // A middle click on a dynamic pane's header closes it when the button comes up.
  ox::Handled OnBoutonMilieuRelache(ox::MouseEvent& evenement) override;
  // Without a context menu of its own, a right click outside the headers goes to the window.
  ox::Handled OnBoutonDroitRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnTaille(ox::SizeEvent& evenement) override;
  // The animated header image's timer.
  ox::Handled OnMinuterie(ox::StateEvent& evenement) override;

 protected:
  CChampOnglet* pclOnglet() const;
};

// The controller of a tab in its dynamic mode: the add button and the close buttons act on release over the part
// that was pressed; a press on the current pane's header drags it along the strip to reorder the panes, and more
// than 20 pixels across the strip (or out of it) tears it off: a translucent preview of the frame follows the
// mouse and the release floats the pane there. Escape, or coming back into the strip after a preview, ends the drag.
class CControleurOngletDynamique : public CControleurOnglet, public IDessinateurFantome {
 public:
  explicit CControleurOngletDynamique(CChampOnglet* pclOnglet);
  ~CControleurOngletDynamique() override;
  ox::Handled OnBoutonGaucheEnfonce(ox::MouseEvent& evenement) override;
  ox::Handled OnDoubleClicGauche(ox::MouseEvent& evenement) override { return OnBoutonGaucheEnfonce(evenement); }
  ox::Handled OnBoutonGaucheRelache(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisDeplacee(ox::MouseEvent& evenement) override;
  ox::Handled OnSourisSortie() override;
  ox::Handled OnToucheEnfoncee(ox::KeyEvent& evenement) override;
  // The pane under a right press is the one that the context menu acts on.
  ox::Handled OnBoutonDroitEnfonce(ox::MouseEvent& evenement) override;

  bool bGlisseEnCours() const { return m_bGlisse; }
  bool bApercuAffiche() const { return m_bApercuAffiche; }
  // The screen rectangle that a pane's frame takes when torn off: the tab's page grown by the frame's borders.
  RECT RectFenetreFlottante();

  // The preview's drawing: the page's colour and the dragged pane's header.
  void OXTHISCALL Dessine(HDC hdc, const RECT* pRect, void* pArgument, int32_t nUn) override;
  // The tab's controller owns the preview's drawer: the preview's counting changes nothing.
  int32_t OXTHISCALL AjouteReference() override { return 1; }
  int32_t OXTHISCALL nLibereReference() override { return 1; }

 private:
  void EtapeGlisser(POINT point);
  void MontreApercu(int32_t dx, int32_t dy);
  void DetruitApercu();
  // Ends the drag: capture released, preview gone; `bAnnule` puts the panes back in their first order.
  void FinGlisser(bool bAnnule);
  void MetAJourBoutons();
  // The tab takes the panes in the layout's order.
  void AppliqueDisposition(const CPositionsOnglets& disposition);

  ox::EtatBoutonsOnglet m_etat;
  bool m_bPresse = false;
  POINT m_dernierPoint{};
  bool m_bGlisse = false;
  POINT m_depart{};
  CChampVolet* m_pclGlisse = nullptr;  // the dragged pane, held by the tab
  int32_t m_nIndiceDepot = 0;          // the dragged header's place in the working layout
  RECT m_rectEntete{};
  // The headers when the drag started, and as they are now.
  CPositionsOnglets m_instantane;
  CPositionsOnglets m_travail;
  CFenetreFantome* m_pclApercu = nullptr;
  bool m_bApercuAffiche = false;
  RECT m_rectApercu{};
};

// The tab control: its panes (a `CChampVolet` each, in the description), the strip that shows one header per
// visible pane along one side, in rows or scrolling, and the page beside it where the current pane shows. A click
// on a header, Ctrl+Tab and the shortcut letters change the pane and raise the change event (17); the program
// changes it through the value (the pane's number from 1) without the event. Lengths are kept at 96 dpi.
class CChampOnglet : public CChampOngletBase, public ox::OngletClavier, public ox::IVoletsFenetresInternes {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampOnglet();
  ~CChampOnglet() override;

  int32_t nGetType() const override { return ox::kTabType; }
  int32_t nGetIdTexteType() const override { return ox::kTabTypeText; }
  const int32_t* pnGetListeNumeros1() const override;
  HRESULT hrInitialise();
  HRESULT hrCreeStyle() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  CElementStyleOngletBase* pclGetStyleOnglet() const;

  OX_PROPERTY_TABLE

  void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) override;

  // The swipe between the shown panes (tab_swipe.cpp): a press off the headers, the moves and the release of the
  // left button; true when the swipe took the message.
  bool bSourisPage(UINT nMessage, POINT point);
  CDefilementPages& DefilementPages();

  // The header under the mouse (-1 for none): the tab's tooltip becomes that pane's, and in the modern look the
  // header left and the one reached are repainted.
  void ChangeSurvol(int32_t n);
  int32_t nGetOngletSurvole() const { return m_nSurvol; }
  // The modern look: the system's theme in use (the tab's style records no look of its own).
  bool bAspectModerne();

  // Switching panes (tab.cpp).
  void SetVoletCourant(int32_t n, int32_t nRaison) override;
  // The control's background colour is its page's: the page takes it, the headers and the frames of the strip
  // and of the page are shaded from it, and the panes show it; the default colour (or none) gives back the
  // designed colours. Read, it answers the page's colour.
  void SetCouleurFond(uint32_t nCouleur) override;
  uint32_t nGetCouleurPage();
  // A press on header i, as its controller reports it.
  void ActiveOnglet(int32_t n);
  // Data dragged over a header other than the current one shows its pane, so that the user can drop into it; the
  // header itself takes no drop. A tab in a drop-target mode of its own handles the drag as any control.
  bool bCibleSansMode() const override { return true; }
  bool bSurvolDepotPropre(IDataObject* pclDonnees, DWORD nTouches, POINT point, DWORD& nEffet) override;
  void LibereObjets() override;
  // The tab's own window takes the focus from the control that has it; false when that control's exit event
  // refused or the tab has no window.
  bool bPrendFocusControle();
  // The shortcut letter of a pane's caption: false when no pane has it.
  bool bTraiteRaccourci(uint32_t nCodeTouche);
  // The window's shortcut search: Alt and the shortcut letter of a pane's caption belong to the tab, which then
  // switches to that pane when the window activates it.
  bool bRevendiqueTouche(int32_t nTouche, intptr_t nDonnees) override;
  void ActiveParClavier() override;
  // Ctrl+Tab, Ctrl+Shift+Tab, Home, End, the arrows and Enter on the strip.
  bool bToucheBandeau(uint32_t nCodeTouche, bool bCtrl, bool bMaj);
  bool bPrendCtrlTab() override;
  bool bCtrlTab(bool bArriere) override;
  CConteneurChamps* pclGetConteneurVoletCourant() override;
  bool bAfficheVolet(int32_t n) override;
  // The native windows of the internal windows that the dynamic panes show.
  void ListeFenetresInternes(std::vector<HWND>& fenetres) override;
  // The focus goes to the current pane's first control that takes it.
  bool DonneFocus(int32_t nMode, CChamp** ppclCible) override;
  bool bPeutPrendreFocus() override;
  // The value: the current pane's number from 1 (in the dynamic mode, its alias); writing one selects it.
  void LitValeurOnglet(CValeur& resultat);
  void EcritValeurOnglet(const CValeur& valeur);

  // The strip (tab_strip.cpp).
  int32_t nGenreBandeau() const;
  bool bHorizontal() const { return m_nOrientation == ox::kStripTop || m_nOrientation == ox::kStripBottom; }
  int32_t nHauteurOnglet();
  int32_t nEspacementBandeau();
  int32_t nLongueurBandeau();
  int32_t nMargeOnglet();
  int32_t nMargeOngletFermeture(int32_t n);
  int32_t nMesureOnglet(int32_t n, bool& bTronque);
  void CalculeBandeau() override;
  // Lays out again after a size or property change: the strip, then every pane on the page.
  void Redispose();
  void PlaceVolets();
  void GetRectangleBandeau(RECT& rect, uint32_t nDrapeaux);
  void GetRectanglePage(RECT& rect, uint32_t nDrapeaux) override;
  // How far the headers stand in from the strip's outer edge and its start, and by how much the current header is
  // larger on every side: 2 pixels at 96 dpi, none in the flat look (whose current header only reaches one pixel
  // into the page).
  int32_t nChevauchement();
  bool bAspectPlat();
  // The header of pane n in client coordinates, the current one enlarged; false when it does not show.
  bool bGetRectOnglet(int32_t n, RECT& rect);
  // The same, the current header at the size of the others.
  bool bGetPlaceOnglet(int32_t n, RECT& rect);
  // Where a row of headers begins across the strip: its top on a horizontal strip, its left on a vertical one.
  int32_t nTraversRangee(int32_t nRangee);
  // Where the caption goes in the header of pane n at that rectangle: 4 in from its outer sides, and from its far
  // end by 2 on a top strip, none on a left one and 4 on the others; a closable pane's cross keeps its room.
  RECT RectLibelleOnglet(int32_t n, const RECT& rectOnglet);
  int32_t nVoletSousPoint(POINT point) override;
  // The add button after the last header, in the dynamic mode with the new-pane option; false when none shows.
  bool bGetRectBoutonNouveau(RECT& rect);
  // The add button's control: a button that the tab keeps without a window of its own while its strip shows the
  // add button, given the look that the tab's style asks for (colour, picture, text); its face is drawn by the
  // strip. Null while no add button shows.
  // Makes the add button's control when the strip needs one and none is there, lets it go when the strip no longer
  // does, and gives it the style's look again.
  void MetAJourBoutonNouveau();
  int32_t nGetNombreRangees() const { return m_nRangees; }
  // The index after the last header that the strip shows.
  int32_t nFinOngletsVisibles();
  // Scrolls a scrolling strip until the header of pane n shows whole.
  void AmeneOngletEnVue(int32_t n);
  // Whether pane n has a header in the strip: visible, not hidden and not floating.
  bool bOngletMontrable(int32_t n);
  // A scrolling strip with headers hidden before its first shown header (`bDebut`) or after its last keeps room at
  // that end for a fading preview of the next hidden header: its length there, 0 without. The end of the room the
  // shown headers may take.
  int32_t nRetraitApercu(bool bDebut);
  int32_t nFinPlaceOnglets();
  // The preview at one end: the hidden header it shows, where it shows in the client area and where that header
  // lies in the preview's own image; false when that end has none. Its drawing fades from that header into what
  // lies behind the strip, towards the strip's outer end.
  bool bGetApercuBord(bool bDebut, int32_t& nIndice, RECT& rectEcran, RECT& rectDessin);
  void DessineApercuBord(HDC hdc, POINT origine, bool bDebut);
  // While a floating pane held over the strip would dock here: a faint band of the selection colour round the page.
  void DessineCibleRattachement(HDC hdc, const RECT& page);
  // The scroll arrows of a scrolling strip (`ox::kArrowNext`, `ox::kArrowPrevious`): their rectangles in client
  // coordinates (false without a scrolling strip), the arrow under a point (-1 for none), whether the strip is at
  // its start or its end, whether an arrow can be used, and the moves by one header. A press on an arrow scrolls;
  // true when the point was on an arrow.
  bool bGetRectFleche(int32_t nFleche, RECT& rect);
  int32_t nFlecheSousPoint(POINT point);
  bool bDefileAuDebut();
  bool bDefileAuBout();
  bool bFlecheActive(int32_t nFleche);
  void DefileSuivant();
  void DefilePrecedent();
  bool bCliqueFleche(POINT point);
  void DessineFleche(HDC hdc, const RECT& rect, int32_t nFleche, bool bActive);
  // Drawing: the page frame, then the headers.
  void PeintContenu(CContexteDessin& contexte) override;
  // The page alone: the theme's, or the page's colour in its frame (the current pane's colour when it has one);
  // the page rectangle where it drew, in the context's device coordinates.
  RECT DessineFondVolet(HDC hdc, POINT origine);
  void DessineRectFocus(CContexteDessin& contexte, int32_t nRetrait) override;

  // The description.
  void SauveDescriptionType(CFluxMemoire& flux) override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;
  void SauveEnregistrement(CFluxMemoire& flux) override { SauveDescriptionType(flux); }
  void ChargeEnregistrement(CFluxMemoire& flux) override { ChargeDescriptionType(flux); }

  // Dynamic panes (tab_dynamic.cpp). A request for a new pane: an empty caption or window takes the tab's
  // default; flag 2 moves the focus into the pane.
  struct DemandeVolet {
    uint32_t nDrapeaux = 0;
    const wchar_t* pszLibelle = nullptr;
    const wchar_t* pszFenetre = nullptr;
    const CListeValeurs* pclParametres = nullptr;
    int32_t nIndice = -1;
    RECT rectFlottant{};
  };
  CChampVolet* pclCreeVolet() override;
  CVoletOnglet* pclGetVoletDynamique(int32_t n) const;
  int32_t nAjouteVoletDynamique(const DemandeVolet& demande, CXError* pclErreur);
  void AjouteVoletVide(const wchar_t* pszLibelle);
  int32_t nChercheVoletParAlias(const wchar_t* pszAlias) const;
  CVoletOnglet* pclGetVoletParAlias(const wchar_t* pszAlias) const;
  bool bSupprimeVoletDynamique(int32_t n, uint32_t nDrapeaux);
  void SupprimeVoletsDynamiques();
  // The user closes a dynamic pane: event 236 may refuse; the pane goes after it.
  void FermeVoletDynamique(int32_t n);
  // The user asks for a new pane: event 235 may refuse or make the pane itself.
  void NouveauVoletUtilisateur();
  int32_t nNombreVoletsGenre(int32_t nGenre) override;
  bool bEvenementChangementVolet() override;
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;

  // Floating panes (tab_floating.cpp). A pane floats when torn off with detaching allowed (its option, the dynamic
  // mode, and more than one pane); it keeps its place in the list without a header.
  bool bDetachable() const;
  bool bEstFlottant(int32_t n) override;
  // Floats pane n in a frame at that screen rectangle; the next pane that can be selected takes its place.
  bool bDetacheVolet(int32_t n, const RECT& rectEcran);
  // Docks a floating pane back at that index (its own when out of range) and selects it.
  void RattacheVolet(CVoletOnglet* pclVolet, int32_t nIndice);
  // While its frame rests over the strip, a floating pane shows in the tab at that index, still floating;
  // the end of the preview selects again the pane that was current before.
  void ApercuRattachement(CVoletOnglet* pclVolet, int32_t nIndice);
  void FinApercuRattachement();
  // The animated change of pane (tab_transition.cpp): the old pane's picture is taken before it hides, the new
  // one's once it is placed, and the effect plays over the page before the new pane shows. A tab whose
  // transition kind is 0, or a pane that cannot be drawn off screen, changes at once.
  bool bPrepareTransition(int32_t nAncien, int32_t n, int32_t nRaison);
  void TermineTransition(int32_t n);
  // A picture of the page for the change of pane: the tab's page and the current pane on it.
  void ImagePage(HDC hdc);
  // The tab's own painting, strip and page, without the windows of its panes, with its client origin at (x, y).
  void PeintSansFenetres(HDC hdc, int32_t x, int32_t y);
  // The effect of the view transitions that a change from one pane to another plays, by strip and direction.
  int32_t nGenreEffetChangement(int32_t nAncien, int32_t n);
  // Draws the current pane and its controls into a context whose device point (x, y) is the tab's client origin,
  // within the rectangle (x, y, width, height) of the device context. While the tab takes the pictures of its own
  // change of pane (`bDessinCapture`), and unless it lays out right to left, a pane that paints its own background
  // draws itself under the tab's page, then the pane's window prints its child windows where they stand; otherwise
  // the pane paints itself and its windows through the ordinary draw-into-context.
  void CaptureVolet(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLargeur, int32_t nHauteur);
  bool bDessinCapture() const { return m_bDessinCapture != 0; }
  // The tab's draw-into-context for a transition's picture: its own painting codes (`ox::kTabPaintCurrentPane` and
  // the following), or the ordinary painting for any other.
  void PeintPourTransition(HDC hdc, int32_t x, int32_t y, int32_t nEffet, CValeur valeur) override;
  // The strip's own animations. A scrolling strip that moves by one header pushes its old look out (kinds 35
  // forward and 36 back, shown as pushes by the header's length); a change of the headers' layout (a pane added,
  // closed or dragged to another place by the user) lets them glide for 250 ms from their old rectangles to their new
  // ones. Both follow the tab's transition kind: 0 changes the strip at once.
  bool bAnimeBandeau() const;
  void DefileAnime(int32_t nPremier, bool bSuivant);
  // The headers' rectangles of the moment, by pane.
  struct PlaceEntete {
    CChampVolet* pclVolet = nullptr;
    RECT rect{};
  };
  std::vector<PlaceEntete> PlacesEntetes();
  // The glide of the headers between two layouts: their places before and after, and the progress of the frame
  // being painted. While it waits for the change (no places after yet), the strip paints its headers where they
  // stood, so that nothing of the new layout shows before the glide.
  struct GlissementEntetes {
    bool bActif = false;
    std::vector<PlaceEntete> avant;
    std::vector<PlaceEntete> apres;
    double dProgression = 0.0;
  };
  // Before a change of the headers' layout: the places to glide from. After it: the glide from them to the new
  // places, at once without a transition kind.
  void PrepareGlissement();
  void JoueGlissement();
  GlissementEntetes& Glissement() { return m_glissement; }
  // A header's rectangle as the strip paints it: on its way during a glide.
  bool bGetRectOngletDessin(int32_t n, RECT& rect);
  int32_t nGetGenreTransition() const { return m_nGenreTransition; }
  void SetGenreTransition(int32_t nGenre) { m_nGenreTransition = nGenre; }
  // Set while a pane is detached, docked or previewed: no change of pane is animated then.
  struct AccostageEnCours {
    explicit AccostageEnCours(int32_t& n) : m_n(n) { ++m_n; }
    ~AccostageEnCours() { --m_n; }
    AccostageEnCours(const AccostageEnCours&) = delete;
    AccostageEnCours& operator=(const AccostageEnCours&) = delete;
    int32_t& m_n;
  };
  // The dock-target mark, the page's frame in the selection colour, while a floating pane is held over the strip.
  void SetCibleRattachement(bool bAllume);
  // The part of the strip under a point of the client area.
  ox::PartieOnglet PartiePoint(POINT point);
  // What the dynamic controller says of the strip's buttons, which the strip draws.
  void SetEtatBoutons(const ox::EtatBoutonsOnglet& etat);
  // Takes a new order of the panes, the current one keeping its pane; the order counts as changed.
  void AppliqueOrdre(const std::vector<CChampVolet*>& ordre);

  // The context menu of the dynamic mode (tab_menu.cpp): a new pane, and closing the pane under the right click,
  // every other pane, the panes after it or before it. The right press records the pane under it.
  bool bAMenuAutomatique() override;
  void AjouteOptionsAutomatiques(CMenu* pclMenu) override;
  bool bTraiteCommandeMenu(UINT nCommande) override;
  void AjouteOptionFermeVolet(CMenu* pclMenu, UINT nCommande, int32_t nTexte, CVoletOnglet* pclVolet);
  void SetVoletClicDroit(int32_t n) { m_nVoletClicDroit = n; }

  // What the language asks of a tab in its dynamic mode (tab_language.cpp).
  // The dynamic tab pane that holds a control: the first pane up its containers that is a dynamic tab's pane, the
  // walk going on from the tab of any other pane; null when there is none.
  static CVoletOnglet* pclGetVoletOngletDeChamp(CChamp* pclChamp);
  // Opens a pane showing the internal window (the default one for an empty name) with the parameters, selected
  // and given the focus. From code that runs in a pane of this tab, the new pane comes right after that pane, or
  // floats 32 pixels right of and below it when that pane floats. The new pane, or null when the tab refused.
  CVoletOnglet* pclAjouteVoletOngletDynamique(const wchar_t* pszLibelle, const wchar_t* pszFenetre,
                                              const CListeValeurs* pclParametres, CVoletOnglet* pclVoletAppelant,
                                              CXError* pclErreur);
  // The configuration text of the dynamic panes; empty when it cannot be made.
  void GetConfigurationOnglet(CChaine& sTexte);
  // The program closes every dynamic pane, then brings the first shown header back into view.
  void FermeVoletsDynamiques();
  // The program closes dynamic pane n, without its close event; false when there is none or its internal window
  // refuses.
  bool bFermeVoletDynamiqueProgramme(int32_t n);

  // The configuration text of the dynamic panes (tab_configuration.cpp).
  bool bEcritEnregistrementVolet(CChampVolet* pclVolet, CChaine& sTexte, CXError* pclErreur);
  bool bEcritConfiguration(CChaine& sTexte, CXError* pclErreur);
  bool bConstruitConfiguration(CChaine& sTexte, CXError* pclErreur);
  bool bAppliqueConfiguration(const wchar_t* pszTexte, CXError* pclErreur);
  void SauveValeur() override;
  bool bRestaureValeur() override;
  // Its window closing, the tab remembers its value and its configuration.
  void FermetureFenetre() override { SauveValeur(); }
  void ChargeConfiguration();

  // Fields that the description and the properties set.
  // The timer of an animated header image: the next frame (true when it was that timer's); the restart goes back
  // to the first frame.
  bool bOnMinuterieImageEntete(UINT_PTR nIdentifiant);
  void RedemarreAnimationEntete();
  void SetOrientation(int32_t nOrientation);
  // Puts the strip on another side at run time, the captions turned with it when asked (upright on top and at the
  // bottom, a quarter turn on the left or right), and lays out again.
  void ChangeOrientation(int32_t nOrientation, bool bTournePolices);
  // The strip's row height at 96 dpi (at least 1), its mode (`ox::StripKind`; another value: rows) and how many
  // headers share a row's length (at least 0), set at run time: the control lays out again.
  void SetHauteurOnglet96(int32_t nHauteur96);
  int32_t nGetHauteurOnglet96() const { return m_nHauteurOnglet96; }
  void SetModeBandeau(int32_t nMode);
  int32_t nGetModeBandeau() const { return m_nModeBandeau; }
  void SetOngletsParRangee(int32_t nNombre);
  int32_t nGetOngletsParRangee() const { return m_nOngletsParRangee; }
  int32_t nGetOrientation() const { return m_nOrientation; }
  bool bModeDynamique() const { return m_bModeDynamique; }
  bool bBoutonsFermeture() const { return m_bOptionsFermeture != 0; }

 private:
  // The measures of every pane: lengths and rows.
  void CoupeEnRangees(int32_t nLongueur);
  void JustifieRangee(int32_t nRangee, int32_t nLongueur);
  // Is the window's current control inside pane n?
  bool bFocusDansVolet(int32_t n);
  void DonneFocusAuVolet(int32_t n);
  HFONT hPoliceBandeau(bool bSelection);
  // The angle of the captions' font in tenths of a degree, 0 when they stand upright.
  int32_t nAngleLibelle(bool bSelection);
  void DessineOnglet(HDC hdc, POINT origine, int32_t n, const RECT& rect, bool bCourant);
  // With the system's theme, a strip on top draws its headers and its page with the theme's tab parts; false when
  // the theme does not draw them (another side, no theme, or one that fails), and the frames draw instead.
  HTHEME_OX hThemeOnglet();
  bool bDessineOngletTheme(HDC hdc, const RECT& rect, const RECT& rectOnglet, bool bCourant);
  bool bDessineVoletTheme(HDC hdc, const RECT& page);
  void DessineBoutonFermeture(HDC hdc, POINT origine, int32_t n, const RECT& rectOnglet);
  // The add button at its place in the strip: its background (the style's button image 1 in the hot or normal
  // state, else a header's background unless that image is named "*AUCUNE*"), then its face: the button control's
  // picture in the state of the moment with its caption, or a plus sign in its caption colour.
  void DessineBoutonNouveau(HDC hdc, POINT origine, const RECT& rectBouton);
  // A header's background without theme or header image: the style's header frame in the colour `nFond` (lit
  // under the mouse), drawn as the current header or another one, in the flat look or in relief; `rect` is where
  // it draws, `rectOnglet` its place in the strip.
  void DessineCadreOnglet(HDC hdc, const RECT& rect, const RECT& rectOnglet, int32_t n, bool bCourant, uint32_t nFond);
  void DessineLibelleOnglet(HDC hdc, POINT origine, int32_t n, const RECT& rect, const RECT& rectOnglet, bool bCourant);
  // The name of the header image: the tab's own, else the style's for the strip's side and mode.
  const CChaine& sNomImageEntete();
  void DemarreAnimationEntete();
  int32_t nDelaiImageEntete();
  // A picture of the style's, loaded from its name when first asked for and again when the name has changed since
  // (`sCharge` keeps the name it came from); null without a name or when it does not load.
  IImagePeintre* pclImageStyle(const CChaine& sNom, CChaine& sCharge, IImagePeintre*& pclImage,
                               SIZE* pTaille = nullptr);
  // The picture of a button of the strip cut into `nEtats` states side by side, its state `nEtat` (0 first)
  // stretched into the rectangle.
  void DessineImageBouton(HDC hdc, IImagePeintre* pclImage, int32_t nEtats, int32_t nEtat, const RECT& rect);

 public:
  // One header alone, for the tear-off preview: at (0, 0) of the context, as long as it is in the strip.
  void DessineOngletSeul(HDC hdc, int32_t n, const RECT& rect);
  // The close button of a header, in pixels: as wide as one state of the style's close-button picture and as high
  // as that picture, or the drawn cross's square without one.
  SIZE TailleBoutonFermeture();

 private:
  // The colours of the page and of the strip as the description gave them, kept at the first background colour
  // written at run time.
  struct CouleursDessinees {
    uint32_t nPage, nLignePage, nSecondPage;
    uint32_t nEntete, nLigneEntete, nSecondEntete, nSelection;
  };
  std::optional<CouleursDessinees> m_couleursDessinees;
  // The strip.
  int32_t m_nHauteurOnglet96 = ox::kTabHeightInitial;
  int32_t m_bLargeursInegales = 1;
  int32_t m_nOrientation = ox::kStripTop;
  int32_t m_nOngletsParRangee = 0;
  int32_t m_nModeBandeau = ox::kStripRows;
  int32_t m_nLongueurMax96 = 0;
  int32_t m_nRetrait96 = 0;
  int32_t m_nGenreTransition = 0;
  int32_t m_bDessinCapture = 0;
  int32_t m_nAccostage = 0;
  std::unique_ptr<CTransitionVueGdi> m_pclTransition;
  RECT m_rectTransition{};
  // While a picture of the strip is painted: the header it leaves out (-1 for none); the headers' glide.
  int32_t m_nEnteteOmise = -1;
  GlissementEntetes m_glissement;
  int32_t m_nEtatsImage = 1;
  int32_t m_nEpaisseur = 40;
  int32_t m_nRangees = 1;
  int32_t m_bJustifieRangeePage = 1;
  int32_t m_nJeu = 0;
  int32_t m_nPremierVisible = 0;
  // The shortcut letter claimed last, until the window activates the tab for it.
  uint32_t m_nToucheRevendiquee = 0;
  int32_t m_nMargeOnglet96 = 0;
  CChaine m_sImageBandeau;
  // The dynamic mode and its options, kept with the description.
  bool m_bModeDynamique = false;
  int32_t m_bNouveauVolet = 1;
  int32_t m_bOptionsFermeture = 1;
  int32_t m_nDrapeauDescription = 1;
  CChaine m_sFenetreDefaut;
  CChaine m_sLibelleDefaut;
  int32_t m_bSauveConfiguration = 0;
  int32_t m_bFlottantPermis = 0;
  uint32_t m_nMembresBloques[4] = {};  // the 128-bit set of blocked members
  bool m_bDispositionModifiee = false;
  int32_t m_nVoletEvenement = -1;  // the dynamic pane whose close event runs
  int32_t m_nVoletClicDroit = -1;  // the pane under the last right press, which the context menu acts on
  int32_t m_nSurvol = -1;          // the header under the mouse
  // Floating panes: the dock target, and the pane previewed in the strip with what it displaced.
  bool m_bCibleRattachement = false;
  CVoletOnglet* m_pclApercu = nullptr;  // held by the list
  CChampVolet* m_pclCourantAvantApercu = nullptr;
  std::vector<CChampVolet*> m_ordreAvantApercu;
  ox::EtatBoutonsOnglet m_etatBoutons;
  // The pictures of the close buttons and of the add button's background, from the style's names.
  IImagePeintre* m_pclImageFermeture = nullptr;
  IImagePeintre* m_pclImageFondNouveau = nullptr;
  CChaine m_sImageFermetureChargee;
  CChaine m_sImageFondNouveauChargee;
  SIZE m_tailleImageFondNouveau{};
  SIZE m_tailleImageFermeture{};
  CChampBouton* m_pclBoutonNouveau = nullptr;
  // The swipe navigator with the tab's page source, made at the first swipe or selection that it follows.
  std::unique_ptr<CSourcePagesOnglet> m_pclPages;
  // The header image, and the frame of it that shows while it is animated.
  IImagePeintre* m_pclImageEntete = nullptr;
  // The theme of the strip's headers and page, kept open: each handle opened afresh draws its parts slowly.
  CThemeOuvert m_themeOnglet;
  CDessinsTheme m_dessinsTheme;
  CChaine m_sImageEnteteChargee;
  int32_t m_nImageEnteteCourante = 0;
  bool m_bAnimationEntete = false;
};

#endif  // CONTROLS_CONTAINER_TAB_H_
