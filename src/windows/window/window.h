// The window object: one window of an application, with its controls, menus, status bar and every option of its
// description.
#ifndef WINDOWS_WINDOW_WINDOW_H_
#define WINDOWS_WINDOW_WINDOW_H_

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <memory>
#include <vector>

#include "bridge/context/feature_set.h"
#include "bridge/context/open_window_services.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/default_element.h"
#include "controls/base/window_display_services.h"
#include "controls/base/window_event_host.h"
#include "controls/base/window_help.h"
#include "controls/base/window_input.h"
#include "controls/base/window_menu_host.h"
#include "controls/base/window_options.h"
#include "controls/base/window_paint_host.h"
#include "core/system/owned_handle.h"
#include "core/time/stopwatch.h"

namespace ox {
struct EtatProtectionTitre;
struct RepaintEntry;
struct WindowClosing;
struct WindowDescription;
struct WindowEffects;
struct WindowFocus;
struct WindowFrame;
struct WindowKeyboard;
struct WindowLayouts;
struct WindowLinks;
struct WindowMdi;
struct WindowMenus;
struct WindowMessages;
struct WindowModal;
struct WindowOpening;
struct WindowPainting;
struct WindowRemembered;
struct WindowScrolling;
struct WindowSize;
struct WindowTaskbar;
struct WindowTitle;
struct WindowValidation;
}  // namespace ox
class CColonne;
class CCadreFenetre;
class CMinuterie;
class IObjetFenetreVM;
class CEffet;
class CContexteDessin;
class CDCMemoire;
namespace ox {
class ControlFilter;
class CloseRequester;
class IModalLoopHook;
}  // namespace ox
class CFluxMemoire;
class IImagePeintre;
class CListeCouleursPalette;
class CInfoBulle;
class CListeOccurrences;
class CMenu;
class COptionMenu;
class CParamImage;
namespace ox {
struct ActivityRecord;
class ObjectVisitor;
enum class WalkMode : int32_t;

// The name of the notes' window, which has a drawn frame and resizes from its grip although it is a child.
inline constexpr wchar_t kNomPostIt[] = L"Post_it_Open";

// Bits of `CFenetre::SignaleModificationChamp`'s flags: the user's change starts (clear: it ended); the change is
// quiet, raising no notification.
inline constexpr uint32_t kChangeStarts = 0x1;
inline constexpr uint32_t kChangeQuiet = 0x2;

// Flags of `CFenetre::AjusteHauteurZoneRepliable`: the drawing suspended during the change, the last call of the
// change (the host of the window resized too: a zone inside an internal window resizes the control that shows it
// at every call, which is the host here), and the scrolled area growing instead of the window while it scrolls.
inline constexpr uint32_t kZoneDessinSuspendu = 0x1;
inline constexpr uint32_t kZoneHoteAussi = 0x2;
inline constexpr uint32_t kZoneDefilement = 0x4;

}  // namespace ox

// Makes each control that it is handed read its remembered-value choice again.
class CVisiteurLitMemoriserValeur : public ox::ControlVisitor {
 public:
  void Visite(CChamp& champ) override;
};

// One window of an application: what the virtual machine opens by name. It is a control (the whole control layer,
// so its properties are read and written by number like any control's; factory type 1), the owner of its child
// container, and the answer to its controls' questions through the role interfaces below.
//
// Operations are grouped by concern; the bodies of each concern go in the source file named in its heading (see
// docs/windows.md). One marked "replaces the control layer's" has the same name and signature as a non-virtual
// operation of `CChamp`, which it hides: a call through the window reaches it, a call through the control does not.
class CFenetreToast;
class IUtilisateurGroupware;

class CFenetre : public CChamp,
                 public ox::WindowInput,
                 public ox::WindowMenuHost,
                 public ox::WindowHelp,
                 public ox::WindowEventHost,
                 public ox::WindowPaintHost,
                 public ox::WindowOptions,
                 public ox::WindowDisplayServices,
                 public ox::IProprietaireConteneur,
                 public ox::IGroupesFenetre {
 public:
  // Construction and destruction (window.cpp). The flag is 1 when the window is created as a whole object (the
  // factory always passes 1).
  explicit CFenetre(bool bDescription);
  CFenetre(const CFenetre&) = delete;
  CFenetre& operator=(const CFenetre&) = delete;
  ~CFenetre() override;

  // State by concern.
  ox::WindowOpening& Ouverture() { return m_ouverture; }
  ox::WindowLayouts& Agencements() { return m_agencements; }
  const ox::WindowOpening& Ouverture() const { return m_ouverture; }
  ox::WindowDescription& Description() { return m_description; }
  const ox::WindowDescription& Description() const { return m_description; }
  ox::WindowSize& Taille() { return m_taille; }
  ox::WindowScrolling& Defilement() { return m_defilement; }
  const ox::WindowSize& Taille() const { return m_taille; }
  ox::WindowModal& Modal() { return m_modal; }
  const ox::WindowModal& Modal() const { return m_modal; }
  ox::WindowClosing& EtatFermeture() { return m_fermeture; }
  const ox::WindowClosing& EtatFermeture() const { return m_fermeture; }
  ox::WindowTitle& TitreIcones() { return m_titre; }
  const ox::WindowTitle& TitreIcones() const { return m_titre; }
  ox::WindowPainting& PeintureFenetre() { return m_peinture; }
  const ox::WindowPainting& PeintureFenetre() const { return m_peinture; }
  ox::WindowFrame& Cadre() { return m_cadre; }
  const ox::WindowFrame& Cadre() const { return m_cadre; }
  ox::WindowMenus& Menus() { return m_menus; }
  const ox::WindowMenus& Menus() const { return m_menus; }
  ox::WindowMessages& EtatMessages() { return m_messages; }
  const ox::WindowMessages& EtatMessages() const { return m_messages; }
  ox::WindowKeyboard& Clavier() { return m_clavier; }
  const ox::WindowKeyboard& Clavier() const { return m_clavier; }
  ox::WindowFocus& FocusFenetre() { return m_focus; }
  const ox::WindowFocus& FocusFenetre() const { return m_focus; }
  ox::WindowRemembered& Memorisation() { return m_memorisation; }
  const ox::WindowRemembered& Memorisation() const { return m_memorisation; }
  ox::WindowLinks& Liens() { return m_liens; }
  const ox::WindowLinks& Liens() const { return m_liens; }
  ox::WindowMdi& Mdi() { return m_mdi; }
  const ox::WindowMdi& Mdi() const { return m_mdi; }
  ox::WindowTaskbar& BarreTaches() { return m_barreTaches; }
  ox::WindowValidation& Validation() { return m_validation; }
  const ox::WindowValidation& Validation() const { return m_validation; }
  ox::WindowEffects& Effets() { return m_effets; }
  const ox::WindowEffects& Effets() const { return m_effets; }
  CConteneurChamps& Conteneur() { return m_conteneur; }
  CChronoAction& ChronoAction() { return m_chronoAction; }
  CEnsemble128& Options() { return m_ensOptions; }

  // Whether a text is an alias generated from the prefix: the prefix, "_" and seven hexadecimal digits.
  static bool bEstAliasGenere(const wchar_t* pszTexte, const wchar_t* pszPrefixe);
  // Whether the system offers SetLayeredWindowAttributes, which every window constructor looks up: without it no
  // window is ever layered.
  static bool bFenetresEnCoucheDisponibles();
  // The window's style element: a window background element with the window colour code.
  HRESULT hrCreeStyle() override;
  // Kind: factory type 1, module text 737 (window.cpp).
  int32_t nGetType() const override;
  int32_t nGetIdTexteType() const override;
  // The window's identifier lists: 34, 0, 2, 234; and 13, 11, 12, 17, 238, 245, 246, 247, 264.
  const int32_t* pnGetListeNumeros1() const override;
  const int32_t* pnGetListeNumeros2() const override;
  // The window's own properties (window_properties.cpp): its title (35); the others are the control's.
  OX_PROPERTY_TABLE
  // The window's state as read at once: 16 while it is parked off screen, else its display state.
  int32_t nGetEtat() override;

  // The control layer's virtuals that a window answers for itself (window_services.cpp, or the file of the
  // concern they serve: painting in window_painting.cpp, messages in window_messages.cpp...).
  void* OXTHISCALL pclCreeInterface() override;
  // The container table of the window's interface object (made on first use); no reference is added.
  void* pclGetInterfaceConteneur() override;
  CConteneurChamps* pclGetConteneurEnfants() override;
  bool bEnDestruction() override;
  ox::WindowDisplayServices* pclGetServicesAffichage() override;
  ox::WindowInput* pclGetSaisieFenetre() override;
  ox::WindowMenuHost* pclGetMenusFenetre() override;
  ox::WindowHelp* pclGetAideFenetre() override;
  ox::WindowEventHost* pclGetEvenementsFenetre() override;
  ox::WindowPaintHost* pclGetHotePeinture() override;
  ox::WindowOptions* pclGetOptionsFenetre() override;
  bool bInfoBulleGardeMouvement() override;
  void SetRaisonFocus(int32_t nRaison) override;
  void SetChampFocusDemande(CChamp* pclChamp) override;
  bool bDiagnostic() override;
  bool bEstZoome() override;
  int32_t nGetZoomPropre() override;
  int32_t nGetZoomPolicePropre() override;
  int32_t nGetReferenceEchellePropre() override;
  int32_t nGetPageCodePropre() override;
  int32_t nGetEchelleFixePropre() override;
  bool bDrapeauAcceptation() override;
  void GetNomSauvegarde(CChaine& sNom) override;
  ox::IStatistiquesFenetre* pclGetStatistiques() override;
  bool bMemorisationDesactivee() override;
  bool bLitOptionChamp(CChamp* pclChamp, int32_t nOption, bool& bTrouve, CValeur& valeur) override;
  bool bEcritOptionChamp(CChamp* pclChamp, int32_t nOption, const CValeur& valeur) override;
  CEnsemble128* pclGetEnsembleBloquePropre() override;
  void* pclGetContexteExecution() override;
  void AppliqueAncrage(const CParamAncrage& parametres) override;
  bool DonneFocus(int32_t nMode, CChamp** ppclCible) override;
  // The language's deferred focus target when it is one of this window's controls, else null.
  CChamp* pclCibleFocusDiffereeDeFenetre();
  void GetNomComplet(CChaine& sDestination) override;
  void Invalide(const RECT* pRect, uint32_t nDrapeaux) override;
  void MemoriseValeurListe(CChamp* pclChamp) override;
  void OnChampSupprime(CChamp* pclChamp) override;
  void Peint(CContexteDessin& contexte, bool bPrepare, HRGN hRegion) override;
  void PeintNonClient(HDC hdc, int32_t x, int32_t y) override;
  void Redimensionne(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions) override;
  // The client area changed size (WM_SIZE): the background repaint after the change, then the layout.
  void CadreModifie(int32_t dx, int32_t dy) override;
  ox::Handled TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) override;
  bool bAMenuAutomatique() override;
  void AjouteOptionsAutomatiques(CMenu* pclMenu) override { RemplitMenuAutomatique(pclMenu); }
  bool bAccepteNotification(CChamp* pclChamp, int32_t nCode) override;
  bool bDevientFenetreCourante() override;
  int32_t nGetDpi(int32_t nMode) override;
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;
  void* pclGetContexteDonnees() override;
  CInfoBulle* pclGetInfoBulle() override;
  CInfoBulle* pclGetInfoBulleExistante() override { return m_pclInfoBulle; }
  // Completes the style and extended style just before the native window is created.
  void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) override;
  // A toast answers itself (how toasts are found among the open windows); every other window null.
  virtual CFenetreToast* pclGetToast() { return nullptr; }
  // A toast closes at once through its own close operation; other windows do nothing here.
  virtual void FermeToast() {}
  // Whether the window never becomes the application's current window (a toast).
  virtual bool bRefuseFenetreCourante() { return false; }
  // Whether the window's frame is painted even while its drawing is suspended (no window class asks for it yet).
  virtual bool bForcePeintureCadre() { return false; }
  void* pclGetBoiteDialogue() override;
  // The window's message map.
  const Carte& CarteMessages() const override;

  // Description and loading (window_description.cpp).
  // Reads a whole window block from description bytes; error 10013 when the buffer is empty.
  void ChargeDepuisTampon(CTampon& tampon);
  void CompleteChargement();
  // Writes the window record; with the packing flag, everything after the flag is packed when the stream is
  // finished (`CFluxMemoire::nRembobine`).
  void EcritDescription(CFluxMemoire& flux, bool bPlie);
  // Writes a whole window block: the format words, the window record and the controls.
  void EcritBloc(CFluxMemoire& flux, bool bPlie);
  void FinOuverture();
  // ---- Usage statistics (when the window's object in the VM keeps them)
  // Whether the window has its object in the VM and that object keeps statistics of the window.
  bool bStatistiquesActives();
  // At creation: starts the statistics timer, whose ticks start the idle periods.
  void DemarreStatistiques();
  // At creation: the action stopwatch times the opening (action 242).
  void DemarreChronoOuverture();
  // The opening is over: its time is reported; a window opened invisible counts it as idle.
  void FinOuvertureStatistiques();
  // A tick of the statistics timer.
  void TopStatistiques();
  // A tick, or the window becoming inactive: an idle period starts (the application's too) when none runs.
  void DemarreMesureInactivite();
  bool bMesureInactivite() const;
  // User input: the idle period running ends, its length added to the window's and the application's totals.
  void CumuleInactivite() override;
  // The window ends: its time of use (time open less time idle) is reported, and the stopwatch reset.
  void TermineStatistiques();
  // The window's idle total, in milliseconds.
  uint64_t nGetDureeInactivite() const { return m_nDureeInactivite; }
  // Reads a window record and gives back its version and the loading value that ends it.
  void LitDescription(CFluxMemoire& flux, int32_t& nVersion, int32_t& nValeurChargement);
  void NotifieFermeture();
  // Rebuilds the group list without the lines equal to the name.
  void RetireGroupeRappel(const wchar_t* pszNom);
  // The code context that the description request gave the window.
  void SetContexteCode(OXMOT nContexte);
  // Reads a whole window block: the format words, the window record, the controls. Every failure raises its
  // error; the window stays as far as it was read.
  bool bChargeDepuisFlux(CFluxMemoire& flux);
  // (file name) creates the native window without showing it and writes the window's image to bitmap files: one
  // file when no control lies on a plane above 0 (".BMP" appended unless the name ends in ".bmp"), else one file per
  // plane 0 to N named "NAME.B01" to "NAME.Bnn", up to the first failure. Answers the number of files written, 0
  // when the native window cannot be made (window_planes.cpp).
  int32_t nEnregistreImages(const wchar_t* pszFichier);

  // Native window creation, opening sequence, showing and hiding (window_opening.cpp).
  // Shows the window. Bit 0: called back by the end of the opening effect; bit 1: show and activate; bit 2: the
  // system default show; with neither bit 1 nor 2, shown without activation.
  void Affiche(uint32_t nDrapeaux);
  // (argument: 1 at the end of the opening, else 0; mode `ox::ContentSizeMode` bits) fits the window to the size that
  // its anchored controls' contents ask for (window_content_size.cpp).
  void AjusteTailleContenu(int32_t nArgument, int32_t nMode);
  void AmeneSourisBoutonDefaut();
  void ArreteDecompte();
  // (mode 1 main or pop-up, 2 other; the calling context, handed to the creation; the parameters, handed to the
  // binding) makes and binds the window's object in the VM; any previous pclProjet is released first. False when the
  // VM refuses the binding; true also when nothing serves the window or the VM makes no object.
  bool CreeObjetVM(int32_t nMode, void* pclContexte, OXMOT nParametres);
  void DemarreDecompte();
  void DevientCourante();
  // When the window's container has controls, the first control in tab order of the container, or of lstChamps when
  // that one is not suitable, takes the focus (reason 5 with the flag, else 1); a window without controls takes it.
  void DonneFocusPremier(int32_t nRaison);
  // Clears the modified state of the window and of every control, gives the focus to the first control, prepares the
  // controls' display again and sends notification 34 to the window.
  void EffaceModifications();
  // Runs each control's initialisation, then the window's; stops when the window goes. Replaces the control layer's.
  void ExecuteInitialisation() override;
  // Sends a notification of the window's own to its code, while its native window exists.
  void NotifieFenetre(int32_t nCode);
  // The value that the application's transition effects pass to every open window (nMode kNotificationEffets): the
  // number of effects that run, 0 once the last one ended. While one runs, the window's own transitions are not
  // played over its picture; it is only redrawn.
  void Notifie(int32_t nValeur, int32_t nMode);
  // The first button of lstChamps that is active, visible and described as the validation button becomes the native
  // default button: every sibling window whose WM_GETDLGCODE answer has DLGC_DEFPUSHBUTTON receives BM_SETSTYLE with
  // BS_PUSHBUTTON and redraw.
  void InitialiseBoutonDefaut();
  // (mode, context, parameters) binding used by window creation; raises 10110 when the VM refuses it.
  void LieObjetVM(int32_t nMode, void* pclContexte, OXMOT nParametres);
  // Control-interface update operation of the window: UpdateWindow of a visible window, then the same operation on
  // each control that is not inside another container's page, stopping when the window no longer exists; replaces the
  // control layer's.
  void MetAJourFenetre();
  void MetBarreEtatDessous();
  // A window that opens maximised: its predefined maximise button says "Restore".
  void MetAJourBoutonAgrandir();
  // The window's object in the host's activity module, asked at creation; the buttons bound to the module show.
  void AttacheModuleActivite();
  // Every named sub-object of the window receives notification 14 when its window exists and has run its controls'
  // initialisation; every control of lstChamps refreshes its place in its containers and prepares its display, the
  // loop stopping when the window no longer exists; with a status bar shown.
  void PrepareAffichageChamps();
  // Window-interface operation: enables the native window again unless one of its direct child windows carries the
  // main-window flag.
  void ReactiveSansFillesPrincipales();
  // (owner value) for each menu of the list whose owner is o or lies inside o: when another hosted window still shows
  // the same menu.
  void RetireMenus(CChamp* pclProprietaire);
  // Replaces the control layer's.
  void SetEtat(int32_t nEtat) override;
  void SetMaximumJauge(int32_t);
  void SetMinimumJauge(int32_t);
  // The value becomes v, the gauge recomputes, invalidates itself whole and paints at once.
  void SetValeurJauge(int32_t);
  // The visibility flag is stored first; replaces the control layer's.
  void SetVisible(bool bVisible, HDWP* phLot, HWND hParent);
  // Called by controls when the user changes them.
  void SignaleModificationChamp(CChamp*, uint32_t);
  // Completes an opening: prepares and shows the controls, shows and activates the window. The opening context (may
  // be null) is told before and after each piece of code that runs.
  void TermineOuverture(void* pclContexteOuverture);
  // (target window, owner value) n = W's highest identifier + 1.
  void TransfereMenus(CFenetre* pclCible, CChamp* pclProprietaire);
  // Creates the native window, modally when bFenetrePrincipale is set; skips the binding to the virtual machine when
  // bDejaLiee. Despite its name answers nothing: every failure raises its error.
  void bCree(bool bFenetrePrincipale, void* pclContexteAppelant, bool bDejaLiee, void* pclParametres);
  // `bCree`, then `TermineOuverture`; answers 1.
  int32_t bCreeEtOuvre(bool bFenetrePrincipale, void* pclContexteAppelant);
  // (data, size).
  bool bDonneesAvecTransparence(const void*, int32_t);
  bool bEstFenetreFilleAffichee();
  // (path).
  bool bImageAvecTransparence(const wchar_t*);
  // (code, text out, bool want).
  bool bNomRaccourci(int32_t, CChaine&, bool);
  // (key, key data) whether a control of the window takes the key with the modifiers now held (Alt from the data).
  bool bRaccourciClavierPris(int32_t, LPARAM);
  // True when the window is to open maximised: the window has its virtual-machine object and nAffichageRestaure is 1,
  // or nAffichageRestaure is 0 and the effective opening state is 4.
  bool bOuvreAgrandie();
  bool bQRVActif();
  // False, after giving it the focus, when an edit control of the window is mandatory and empty; true otherwise.
  bool bVerifieSaisiesObligatoires();
  // Each edit control of the window checks its input, in the window's order; false at the first that fails.
  bool bVerifieSaisies();
  HWND hGetFenetreJauge();
  // Operation of the window interface.
  HMENU hGetMenuNatif();
  // The highest option identifier of the main menu and of every menu of lstMenusSupplementaires.
  uint16_t nGetIdMenuMax();
  // 0 unless the host's module manager offers feature 53 and the window has a virtual-machine interface; otherwise
  // the first control of the window's list that is a button, is visible and whose code attribute 18 equals the code.
  CChamp* pclChercheBoutonParCode(int32_t nCode);
  // (code, options) the control that takes the shortcut, or null.
  CChamp* pclChercheChampRaccourci(int32_t nCode, int32_t nOptions);
  // (menu, excluded window) among the controls of lstChamps that host a window other than e, the first whose hosted
  // window's extra menus hold a menu with the same identifier as m; null when none.
  CFenetre* pclChercheFenetreMenu(CMenu* pclMenu, CFenetre* pclExclue);
  // The first button of lstChamps whose native window has the BS_DEFPUSHBUTTON style; else, when the window has no
  // current control, the first control of the tab order if it is a button; else null.
  CChamp* pclGetBoutonDefaut();

  // Opening rectangle, size, monitors, DPI and zoom (window_size.cpp).
  // (zone control, int height, int delta, flags `ox::kZone*`) called by the collapsible zone while it opens or
  // closes, and by a control that grows (a list of panes): the window grows by the delta below the control.
  void AjusteHauteurZoneRepliable(CChamp*, int32_t, int32_t, uint32_t);
  // After a collapsible zone resized the window: the scroll bars are decided again for the content as it is now.
  void AjusteApresRedimension();
  // Whether the window has shown its opening: until then a collapsible zone changes at once, without animation.
  bool bPrete() const;
  void AppliqueStyles();
  // (new rectangle, record) resizes and rescales everything.
  void AppliqueZoom(const RECT& rcNouveau, const stEchelle& changement);
  // Tells every control of the window that a zoom begins, or that it has ended.
  void NotifieZoom(bool bDebut);
  // (HWND native parent, RECT out) operation of the window interface; screen coordinates, or MDI-client coordinates
  // for an MDI child.
  void CalculeRectOuverture(HWND, RECT&);
  // (record, mode, point, rectangle in/out) the new window rectangle: the window's rectangle (in the MDI client for
  // an MDI child) comes in, the zoomed one goes out.
  void CalculeRectZoom(const stEchelle& changement, int32_t nMode, const POINT& point, RECT& rc);
  // Sets nLargeurDescription and nHauteurDescription from the window's current rectangle.
  void CalculeTailleDescription();
  // (int dpi x, int dpi y).
  void ChangeDpi(int32_t, int32_t);
  // (new DPI, rectangle) takes a new DPI from the monitor.
  void ChangeDpiMoniteur(int32_t, RECT&);
  // (RECT in/out).
  void CorrigeRectMoniteur(RECT&);
  void DeplaceAvecImage(int32_t, int32_t);
  // (int dpi, RECT in/out).
  void GetRectPourDpi(int32_t, RECT&);
  // (mode, out size) the size that fitting would give, without applying it; the current size when nothing changes.
  void GetTailleContenu(int32_t nMode, SIZE& taille);
  // The getter of property 161: the zoom as an integer.
  void GetZoomPropriete(CValeur& resultat);
  // (list out) the other visible windows of the application with exactly the window's name and modal loop window.
  void ListeFenetresHomonymes(ox::ReferenceSnapshot<CFenetre>& fenetres);
  // Gives the native window its icons: its own, the application's, or none for a dialog-like frame.
  void MetAJourIcones();
  void MetAJourPoignee();
  void MetAJourSiPossible();
  // The outer width and height at 96 DPI derived from the description's client size at the window's DPI.
  void MetAJourTailleFenetre();
  // When the grip has a native window and must be visible.
  void PlacePoignee();
  // Asks every control of the window to apply its style again at its current DPI, then the main menu and each further
  // menu with the window's complete object, then has the window's frame recomputed.
  void ReappliqueStyles();
  void RedessineTout();
  void SetBarreEtat(bool);
  void SetCadre(int32_t);
  // Replace the control layer's: the outer minimum at 96 DPI, and the client minimum at the window's DPI that a zoom
  // rescales.
  int32_t SetHauteurMin(int32_t nHauteur96) override;
  int32_t SetLargeurMin(int32_t nLargeur96) override;
  // (width, else height) the frame's share of the window's outer size: from the native window, else for the
  // description's size.
  int32_t nGetCadreMinimum(bool);
  void SetMenuSysteme(bool);
  // The position setter; replaces the control layer's.
  void SetPosition(int32_t x, int32_t y);
  void SetRedimensionnable(bool);
  // The size setter; replaces the control layer's.
  void SetTaille(int32_t nLargeur, int32_t nHauteur);
  // The setter of the window's outer size; replaces the control layer's.
  void SetTailleFenetre(int32_t nLargeur, int32_t nHauteur);
  // (zoom, mode, point) window operation; mode 1 keeps the given point in place, mode 2 puts the window back at its
  // position remembered at 100 %.
  void SetZoom(int32_t nZoom, int32_t nMode, const POINT& point);
  // The setter of property 161: the value clamped to 50..400, around the centre of the client area.
  void SetZoomPropriete(CValeur& valeur);
  // The drawing-suspension setter: `SuspendDessinEx` with no flags.
  void SuspendDessin(bool);
  // Flags of `SuspendDessinEx`.
  static constexpr uint32_t kSuspensionSansRepeintFille = 1;  // an MDI child does not repaint when resumed
  static constexpr uint32_t kSuspensionSansMDI = 2;           // the MDI client and the MDI children are left alone
  // (suspended, flags) freezes or resumes the drawing of the window, its controls and, for an MDI parent, of its MDI
  // client and children.
  void SuspendDessinEx(bool, uint32_t);
  // (step) adds the step to the zoom.
  void ZoomParPas(int32_t);
  // (record) rescales the window's own lengths, controls, menus, grip and tooltip.
  void ZoomeContenu(const stEchelle& changement);
  bool bAscenseursActifs();
  // (out rectangle, out moved flag, mode) computes the new screen rectangle of the window; answers 0 when nothing is
  // to change.
  bool bCalculeTailleContenu(RECT& rc, bool& bDeplace, int32_t nMode);
  // (rectangle in/out, flags: 1 same name only, 2 put back when the move fails, 4 up and left) moves the rectangle
  // away from an identical window in steps of 26 pixels at 96 DPI.
  bool bDecaleSiSuperposee(RECT& rc, uint32_t nDrapeaux);
  bool bDpiNonStandard();
  // For a derived window class that asks for it, the zoom differs from 100; otherwise the DPI differs from 96.
  bool bEstMisALEchelle();
  // The window keeps the pictures of its controls' marked-up texts, and draws them at its scale when it is scaled.
  CTableImagesFenetre* pclGetTableImages() override;
  bool bImagesALEchelle() override;
  bool bParentEstEnfant();
  // Nonzero when the window is neither maximised nor minimised and a control of the window's list of all its controls
  // qualifies and its bProposeTailleContenu, given its client size.
  bool bPeutAjusterTailleContenu();
  // (point) whether a zoom by the user may happen at a point of the client area.
  bool bPeutZoomerEn(const POINT& point);
  bool bSuitDpiMoniteur();
  // (value, from unit, to unit) units 1, 2 and 3: 1→2 scales to the DPI; 1→3 scales to the DPI then converts pixels
  // to the control's unit; 2→3 converts pixels to the control's unit; 3→2 converts the unit to pixels; equal units
  // and other pairs return v.
  int32_t nConvertitUnite(int32_t nValeur, int32_t nDe, int32_t nVers);
  int32_t nGetEtatOuverture();
  int32_t nGetHauteurDescription();
  int32_t nGetLargeurDescription();

  // Control layout on resize (window_layout.cpp), alternative layouts (window_layout_set.cpp).
  // (mode) chooses and applies.
  void AppliqueAgencementOptimal(int32_t);
  // The layout entry, whenever the client size may have changed (caller flag 1: a programmatic resize): the change
  // since the controls were last placed, then the layout pass. Nothing while the native window is being created.
  void Redimensionne(int32_t nOptionsAppelant);
  // (dx, dy, caller flag) the layout pass proper.
  void AppliqueAncrageChamps(int32_t dx, int32_t dy, int32_t nOptionsAppelant);
  // What the window's layout set asks while the anchoring of the controls is not suspended: (dx, dy) the layout
  // pass for a programmatic change; (outer width, outer height) the window takes that size and lays its controls out
  // for it.
  void AppliqueAncrage(int32_t dx, int32_t dy);
  void SetTailleLayout(int32_t nLargeur, int32_t nHauteur);
  // At creation, lowers the minimum size to the chosen layout's size.
  void AppliqueTailleMinAgencement();
  // (index, mode, changed out).
  void ChangeAgencement(int32_t, int32_t, int32_t&);
  void CreeClientMDI();
  // (filter or null, dx, dy, top-left flag) the offset pass of a docked bar that takes or gives back space.
  void DecaleChamps(ox::ControlFilter* pclFiltre, int32_t dx, int32_t dy, bool bHautGauche);
  // (painting code, value) the window's answer to painting code 140020 during a layout transition.
  void DessineTransitionAgencement(int32_t, CValeur&);
  // (out: cx, cy) the change to apply.
  void GetDeltaTaille(int32_t&, int32_t&);
  // (out: rectangle) the area given to the MDI client.
  void GetRectZoneChamps(RECT&);
  // (stream).
  void LitBlocAgencements(CFluxMemoire&);
  // (mode) tells the controls that can carry layouts of their own.
  void NotifieAgencement(int32_t);
  // The window's repaint decision after a size change; the second is the window's implementation of the control
  // interface's client-size-changed operation.
  void OnTailleClientChangee(int32_t, int32_t);
  // The bars docked at each edge packed against each other again; and the edges arranged with those flags.
  void RecalculeZonesAncrage();
  void RangeBarresAncrables(uint32_t nDrapeaux);
  // (stream) description reading.
  void SauteBlocAgencements(CFluxMemoire&);
  // (new window type) nothing when the type does not change.
  void SetTypeMDI(int32_t);
  // The one-time notifications of the first layout.
  void TermineDispositionInitiale();
  // The set exists and holds more than one layout.
  bool bAAgencements();
  bool bContientBarreAncrable();
  // Sends the floating frames of the window's dockable bars a command word (`ox::FloatingFrameCommand`).
  void NotifieBarresFlottantes(WPARAM nCommande);
  // (dx, dy, rectangle out) the part of the background to repaint after a size change; false for none.
  bool bGetRectARedessinerApresTaille(int32_t dx, int32_t dy, RECT& rc);
  // The system composes the native window with its children off screen (WS_EX_COMPOSITED): a layout pass then
  // repaints the whole window at once, through the window's own repaint, rather than through piecemeal paint messages.
  bool bPeintParComposition();
  // (mode, size out).
  bool bGetTailleAgencement(int32_t, SIZE&);
  // (index) the window has layouts and 0 ≤ index < number of layouts.
  bool bIndiceAgencementValide(int32_t);
  // (mode) the index of the layout to use, -1 when the window has no layouts or is marked internal.
  int32_t nChoisitAgencement(int32_t);
  int32_t nGetAgencementCourant();

  // Message loops, modal run and disabling other windows (window_modal.cpp).
  // (native window handle, enabled state) EnableWindow that works from any thread.
  void ActiveFenetreSysteme(HWND, int32_t);
  // The idle flag starts as the application context's bModeGo.
  void BoucleMessages();
  void BoucleMessagesAttente();
  // Runs the window modally until it closes; returns 1.
  void BoucleModale();
  // (parent native window) called when the native window of a modal window is created.
  void DesactiveFenetresPourModal(HWND);
  void EntreNiveauModal();
  // (wParam) the window's handler of message 0x763.
  void OnDemandeActivation(WPARAM);
  // Called when a modal window closes and when it is destroyed.
  void ReactiveFenetresDesactivees();
  // Called by the application context when the modal window becomes current again.
  void RedesactiveFenetres();
  void SortNiveauModal();
  // (last message taken) the idle step; answers whether the window still exists.
  bool TraiteInactivite(const MSG& dernier);
  // (other window, previous current window) hands this window's modal loop and nesting count to the other window.
  void TransfereModalite(CFenetre* pclAutre, HWND hFenetreCourantePrecedente);
  // Another window of the application's window list with the same modal loop window as this one, or null.
  CFenetre* pclAutreFenetreMemeBoucle();
  // The application's modal-loop hook, unless the window refuses it.
  ox::IModalLoopHook* pclCrochetBoucle();

  // Closing, hiding and destruction (window_closing.cpp).
  // Moves a closing window off-screen and hands the activation back.
  void CacheAvantFermeture();
  // With the off-screen move flag set, MoveWindow to with size 0 × 0 and repaint, set the stored x and y to −4000,
  // clear the flag.
  void DeplaceHorsEcran();
  // Runs the closing operation of every control of the window.
  void FermeControles();
  // Closes the automatic search window and the toasts that the window owns.
  void FermeFenetresLiees();
  // Makes the window topmost.
  void MetAuPremierPlan();
  // (WM_DESTROY's wParam) what the window's handler of WM_DESTROY does before the control layer's: the state saved
  // once, everything that depends on the native window released, the window out of the application.
  void OnDestroy(UINT);
  void RangeHorsEcran();
  // (screen rectangle) repaints the owner where this window was.
  void RedessineSousFenetre(RECT&);
  // When the window is not placed, move it back to the saved x and y.
  void ReplaceDepuisHorsEcran();
  // (out refused flag) processes one close request; sets the refused flag when the close is refused. The closing
  // sequence that the frame's WM_CLOSE handling runs.
  void TraiteFermeture(bool& bRefuse);
  // (answer when the native window goes during the question) whether the window may close.
  bool bAccepteFermeture(bool bSiDetruite);

  // Title, caption and icons (window_title.cpp).
  // Applies a tagged title.
  void AppliqueTitreBalise();
  // (hdc, bDansTitre) the cursor position in window coordinates and bBoutonQRVEnfonce give the state; the rectangle
  // is the caption one when bDansTitre is 1, else the client one; the face is drawn with the theme, or, without
  // theme.
  void DessineBoutonQRV(HDC, bool);
  // (hdc, text, rectangle, unused) draws a marked-up text for the window in its font; it is the operation of the
  // window's interface object that draws a marked-up text.
  void DessineTexteBaliseDC(HDC hdc, const wchar_t* pszTexte, const RECT& rect, int32_t nInutilise);
  // (hdc) draws the tagged title in a non-client device context.
  void DessineTitreBalise(HDC);
  // (rect out) left = client width - W - 2, top = 2, right = left + W, bottom = SM_CYCAPTION - 3.
  void GetRectBoutonQRVClient(RECT&);
  // (rect out) with W = SM_CXSIZE - 1 and the client rectangle's right edge R, the room X taken by the system buttons
  // is 3 × when the window has a minimise or maximise box; otherwise 2 × W + 6 with a system menu and a help button,
  // W + 6 with a system menu without help button.
  void GetRectBoutonQRVTitre(RECT&);
  // (rect out) the caption text zone in window coordinates.
  void GetRectTexteTitre(RECT&);
  // (text out, mode) the title that the caption shows.
  void GetTitreAffiche(CChaine& sTitre, int32_t nMode);
  // (text out) the full caption text of a plain title; the shown-title operation.
  void GetTitreComplet(CChaine&);
  // For an MDI child: when the title's last two characters equal " *" and the modified bit is clear, the last two
  // characters are removed from sTitre; when they do not and the bit is set, " *" is appended.
  void MetAJourMarqueModifie();
  // Acts only on a text that begins with U+0004.
  void PrefixeTitreSecondaire(const wchar_t* pszTexte);
  // (text in/out) when the text holds a project-name token and an application context exists, every occurrence of
  // both tokens is replaced by the project's name; otherwise the text is not changed.
  void RemplaceNomProjet(CChaine& sTexte);
  // (point in client coordinates, in/out; rectangle out) the caption button's rectangle, and the point carried into
  // its coordinates: window ones for the button in the caption (true), client ones for the other.
  bool bPlaceBoutonQRV(POINT& point, RECT& rect);
  // (rectangle, in the caption) redraws the caption button: in the frame, or erased in the client area.
  void RedessineBoutonQRV(const RECT& rect, bool bDansTitre);
  // (hdc, or null for the window's own) what the library draws in the caption itself: the tagged title and the
  // activity module's caption button.
  void PeintAjoutsTitre(HDC hdc);
  // (region) repaints the caption after the default processing of an activation: the non-client area, then the
  // tagged title; while drawing is suspended, the system's caption alone when it shows the title.
  void RepeintTitre(HRGN);
  // (state) puts back what the protection changed, and invalidates the caption when it is to be repainted.
  void RestaureTitre(ox::EtatProtectionTitre& etat);
  // The modified marker: stored, and an MDI child's title shows it as " *".
  void SetModifie(bool bModifie) override;
  // Sets the window's title; the text is copied.
  void SetTitre(const wchar_t* pszTexte);
  // Whether the window takes the application's common title: its object in the VM says so; a window without one
  // keeps its own title.
  bool bPrendTitreCommun();
  bool bBoutonQRVClient();
  bool bBoutonQRVNonClient();
  // The window has pclFenetreQRV, a title bar, no custom shape, is not a popup window of a control, and no button
  // bound to the object was made visible.
  bool bBoutonQRVVisible();
  // (hdc, rect, bEnfonce, x, y) with the "WINDOW" visual style class, the state is 1, or 2 + bEnfonce when the point
  // is inside the rectangle, or 4 when the window is not the active window; the theme part 15 is drawn as the
  // button's face, then the glyph area is filled with the colour of the face's pixel at its top-right corner.
  bool bDessineFondBoutonQRVTheme(HDC, const RECT*, bool, int32_t, int32_t);
  bool bFormeSansTitre();
  // True when the window's frame is drawn into its client area: all four values of rcMargesCadre are non-zero and,
  // for an MDI child, bFormePersonnalisee is set; for any other window bCadreEtendu is set, the system is Windows
  // Vista or later.
  bool bModeCadreEtendu();
  // (state out, message) takes the first protection that applies to the window around a default processing that
  // repaints its caption; false when none may be taken.
  bool bProtegeTitre(ox::EtatProtectionTitre& etat, UINT nMessage);
  bool bRenduNonClientDWM();
  // The caption needs the library: a tagged title, tagged titles forced while themes are off, or a menu bar that
  // the window paints itself.
  bool bTitreBalise();
  // The title is the library's to draw: tagged, forced while themes are off, or in the window's own code page.
  bool bTitreParBibliotheque();
  // The window's texts have a code page of their own (neither -1 nor 0).
  bool bPageCodeTitre();
  // (owned out, size kind) the icon named by the description, or null.
  HICON hChargeIcone(int32_t& bPropre, int32_t nGenre);
  // (size kind, owned out) the icon of a window that names none.
  HICON hGetIconeDefaut(int32_t nGenre, int32_t& bPropre);
  // (message, wParam, lParam, bDefautSeul out) the window's default processing of a message that repaints its
  // caption, with the protection that keeps the library's caption drawings; bDefautSeul tells that the default
  // processing ran alone, so that the library's additions are still to be painted.
  LRESULT nTraiteDefautProtege(UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bDefautSeul);
  CChamp* pclGetLibelleTitre();
  // A window of frame kind 2 (no caption) has its title label.
  bool bTitreParLibelle() override;

  // Painting, background and invalidation (window_painting.cpp).
  // (enabled) for each control of the window's list that shows internal windows in panes, the native window of each
  // pane's internal window is enabled or disabled, and redrawn when enabled.
  void ActiveFenetresInternes(int32_t);
  // (enabled) each post-it control of the window's list is invalidated and its native window is enabled or disabled.
  void ActivePostIt(int32_t);
  // (shown) each post-it control's native window is shown or hidden; when showing, only post-its whose visibility
  // flag is set and which the control core does not consider hidden.
  void AffichePostIt(int32_t);
  void AfficheTauxDZR();
  // (enabled) called by the window's frame handler when the native window is enabled or disabled.
  void ChangeActivation(int32_t);
  // (builder, with children flag) adds the colours of the window, its menu and its controls to the builder.
  void CollecteCouleurs(CListeCouleursPalette& liste, bool bEnfants);
  void CreePalette();
  // The displayed plane as an integer value (the getter of property 36).
  void GetPlan(CValeur& resultat);
  // (in/out rectangle) the rectangle's content is replaced.
  void GetRectControlesPlan(RECT&);
  // Plays the greying transition whose picture before was captured, to the greyed look; without a greying
  // transition configured, ends the capture and paints the window greyed at once.
  void LanceEffetGrisage();
  // (old plane, new plane) effect = CChamp::nGetEffetTransition.
  void LanceEffetPlan(int32_t, int32_t);
  // Deletes the window's own palette and clears the field.
  void LiberePalette();
  // CChamp::LibereImage on the window, then on every control of the window's list of all its controls; each drops its
  // cached painting and is invalidated.
  void OublieImagesGrisees();
  // With a palette and a non-null previous palette, selects the previous palette back.
  void RestaurePalette(HDC hdc, HPALETTE hAncienne);
  // With a palette, selects it and realises it; answers the previously selected palette, or null without palette.
  HPALETTE SelectionnePalette(HDC hdc);
  // The setter of property 36: the displayed plane, applied when the window has its native window.
  void SetPlan(CValeur& valeur);
  // The layer that the control layer tests the controls against: the displayed plane.
  int32_t nGetCoucheCourantePropre() override;
  // (rate) rate clamped to 0..100; the application context's rate setter is called.
  void SetTauxDZR(int32_t);
  // The same search, true when a palette exists.
  bool bAPalette();
  bool bDeplacementEnCours();
  // (old plane, new plane).
  bool bPrepareEffetPlan(int32_t, int32_t);

  // The window's own marked flag: the control layer's `bFenetreMarquee` asks about a control's window instead.
  bool bEstMarquee() const;
  // The control layer's question about the window of its controls.
  bool bEtatMarque() override;
  // The window's paint operation: its background, the caption and menu bar drawn in the client area, the size grip
  // and the MDI tab bar (the `Peint` override above). Greyed painting goes through a buffer painted by `PeintDansDC`.
  // The control part's background operation for a window: the frame of its style element over the rectangle.
  void PeintFondCouleur(CContexteDessin& contexte, const RECT& rect);
  // Fills the client area, down to the content's bottom when that is lower, with the window's background colour.
  void RemplitFondClient(CContexteDessin& contexte);
  // The window's background text and its kind (window_background_text.cpp): drawn centred in the client area,
  // behind the controls. Setting it redraws the window and its controls; false when the text cannot be kept.
  bool bSetTexteFond(const wchar_t* pszTexte, int32_t nGenre);
  const wchar_t* pszGetTexteFond() const { return m_sTexteFond.pszOuVide(); }
  int32_t nGetGenreTexteFond() const { return m_nGenreTexteFond; }
  void DessineTexteFond(HDC hdc, const RECT& rcClient);
  // Paints the window's content into a device context (`ox::WindowPaintFlag`), with or without a double buffer.
  void PeintDansDC(HDC hdc, uint32_t nDrapeaux, HRGN hRegion);
  // Once the content is on screen: the child windows that paint themselves are refreshed, those painted with the
  // window are validated (within the region when there is one).
  void RafraichitFenetresEnfants(HRGN hRegion);
  void RedessineEntree(const ox::RepaintEntry& entree);
  void RedessineEntrees(const std::vector<ox::RepaintEntry>& entrees);
  void InvalideEntrees(const std::vector<ox::RepaintEntry>& entrees);
  void LibereRegionsEntrees(std::vector<ox::RepaintEntry>& entrees);
  // Nothing for a right-to-left window; otherwise each visible child of the container without a native window of its
  // own, whose rectangle meets the device context's clip box, paints itself into it.
  void PeintChampsSansFenetre(HDC hdc);
  // {0, 0, width + extension width, height + extension height}.
  void GetRectClientComplet(RECT& rect);
  // The control part's overlay, then the end-user modification overlay while that mode is active; replaces the
  // control layer's.
  void PeintSurcouche(CContexteDessin& contexte) override;
  // The control part's list of painted zones, with the status bar's native window moved to its end.
  void OrdonneZonesBarreEtat(std::vector<ox::ChildPaintRecord>& tabZones);
  void AjusteListeEnfants(std::vector<ox::ChildPaintRecord>& tabEnfants) override;
  // Whether the window may be captured before a plane change.
  bool bPeutCapturerPourEffet(bool bDrapeau);
  bool bPeintureDoubleTampon();
  int32_t nGetNbChampsSpeciaux();
  // The window must be painted greyed now.
  bool bDoitEtrePeinteGrisee();
  // Greying applies to the window.
  bool bGrisageApplicable();
  // (bit 0: even while moving) whether transition effects may play.
  bool bEffetsTransitionPermis(bool bDrapeau);
  // For an MDI frame whose active MDI child is maximised and whose main menu has no options, the first visible
  // tab-like control of factory type 87; stored in the out argument when given.
  bool bOngletsMDI(CChamp** ppclOnglets);
  CChamp* pclPremierOngletsType87();
  // The client rectangle that painting covers: the native window's, which the control part's size follows only once
  // the window's first size message came; the control part's without a native window.
  RECT RectClient();
  // {width - 16, height - 16, width, height}, 16 at the window's DPI.
  void GetRectPoignee(RECT& rect);
  bool bPoigneeVisible();

  // The emulated glass frame and the background.
  // (bit 0: ignore the maximised test) whether the emulated glass frame applies now.
  bool bCadreVerreEmule(uint32_t nDrapeaux);
  // Creates the copy of what lies under the window (4 pixels larger than the window) and, when asked, fills it.
  void InitialiseArrierePlan(HDC hdc, bool bCapture);
  void CaptureArrierePlan(bool bDepuisEcran);
  void RecaptureArrierePlan();
  // After the window moved by (dx, dy): the copy is scrolled and only the uncovered strips are read from the screen.
  void DeplaceArrierePlan(int32_t dx, int32_t dy);
  // After the window's size changed by (dw, dh).
  void RedimensionneArrierePlan(int32_t dw, int32_t dh);
  // Background painting of the paint operation and of the shape code: the glass frame when it applies, else the
  // frame image or background object.
  void DessineFondVerre(CContexteDessin& contexte, const RECT& rect);
  // Paints the frame image or background object into a device context, moved by (dx, dy).
  void DessineFond(HDC hdc, const RECT& rect, int32_t dx, int32_t dy);
  // Composes the glass frame from the copy of what lies under the window into the target.
  bool bComposeVerre(CDCMemoire& copie, CDCMemoire& cible);
  // The inner rectangle of the glass frame inside a rectangle.
  void GetRectInterieurVerre(const RECT& rect, RECT& interieur);
  int32_t nGetLargeurArrierePlan();
  int32_t nGetHauteurArrierePlan();
  // The parent window's drawing into the copy's device context.
  void DessineParentDansTampon(HDC hdc);
  void LiberePixFond();
  // Frees the copy of what lies under the window and the last composed glass frame, and the cached background
  // pixels between them.
  void LibereDoubleTampons();
  // The window's background colour: the application's default window colour when the window's colour is the
  // default colour and the window does not use its own colour, else the window's colour.
  void GetCouleurFondFenetre(uint32_t& nCouleur);
  // Whether the window's background has a colour of its own (its style gives one other than the default colour).
  bool bCouleurFondPropre();

  // Redraw and painting operations.
  // RedrawWindow with RDW_INVALIDATE and RDW_FRAME, on the rectangle or on the whole window.
  void Redessine(const RECT* pRect) override;
  void RedessineOptionMenu(int32_t nOption);
  // After the enabled state changed: the style gets WS_VISIBLE back when a show is running and it lost it.
  void RetablitStyleVisible();
  // Paints the client content into a device context through a double buffer, plain or greyed.
  void DessineDansDC(HDC hdc, bool bGrise, bool bDecalageCadre, const POINT* pDecalage);
  // Full immediate repaint, used when the window changes between normal and greyed.
  void DessineImmediatement(bool bGrise, uint32_t nDrapeaux);
  void EffaceZoneExclue();
  // Leaves the excluded zone out of a control's device context; with the save flag the context is saved once into
  // the caller's state.
  void ExclutZoneExclue(HDC hdc, CChamp& champ, bool bSauve, bool bCadre, const POINT* pDecalage, int32_t& nEtat);
  // The stored-image flag of the grip, the menu bar and every control, passed on to each.
  void PropageIndicateur(int32_t nValeur) override;
  // Paints the client area for the transition effects.
  void DessinePourEffet(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nCode, CValeur& valeur);
  // A transition's picture painted through the window's own code (`ox::kEffectPaintDirect`, greyed or not by its
  // value) comes from `DessinePourEffet`; the other codes paint as every control does.
  void PeintPourTransition(HDC hdc, int32_t x, int32_t y, int32_t nEffet, CValeur valeur) override;
  // Saves the context and excludes the controls that paint themselves; answers the saved state.
  int32_t nExclutControlesDC(HDC hdc, bool bCadre);
  // The window's device context, without WS_CLIPCHILDREN while the window is visible, the controls excluded when the
  // window is painted greyed.
  void OuvreDCDessin(ox::DrawingRecord& enregistrement);
  // Excludes the visible child windows from the paint DC; answers the saved state, 0 when nothing was excluded.
  int32_t nExclutFenetresEnfantsDC(HDC hdc);
  // Puts WS_CLIPCHILDREN back when the saved style had it, under the style-change marker.
  void RestaureClipEnfants(DWORD nStyleSauve);

  // Immediate repaint and invalidation.
  // First operation of the repaint interface: paints what is pending for the window and its children at once.
  bool RedessineMaintenant(CChamp* pclChamp);
  // Second operation of the repaint interface: repaints a control's area (codes 1, 0 and -1: its whole area).
  bool RedessineZoneChamp(CChamp* pclChamp, intptr_t nRegionOuCode);
  // Sixth operation of the repaint interface: suspends (1) or resumes (0) painting.
  void SuspendPeinture(bool bSuspend);
  // The withheld-updates flag, which the runtime sets: while it holds, the window's controls play no animation.
  bool bAnimationsInactives() const;
  void SetAnimationsInactives(bool bInactives);
  // Masks (true) or unmasks the window and the windows inside it: a masked native window shows nothing (an empty
  // window region) while it changes; unmasking gives it back its whole area and redraws it.
  void SetMasque(bool bMasque);
  // The pending region of the window and its children; null when there is none.
  HRGN hCollecteRegionAttente(std::vector<ox::RepaintEntry>& entrees);
  void CollecteRegionsEnfants(HRGN hTotal, HWND hFenetre, std::vector<ox::RepaintEntry>& entrees, HWND hHaut);
  // (child, out region, out flag) the region kind of the child's pending region.
  int32_t nLitRegionAttente(HWND hEnfant, HRGN hRegion, bool& bEffacement);
  bool bPeintRegion(HRGN hRegion, const std::vector<ox::RepaintEntry>& entrees);
  void ExclutChampsTouches(HRGN hRegion, CChamp*& pclFocus);
  // (rectangle, erase flag) the window without its visible child windows.
  void InvalideSansEnfants(const RECT& rect, bool bEfface);
  // (satellite control, rectangle or null for the whole client area, flags).
  void InvalideChampPropre(CChamp* pclChamp, const RECT* pRect, uint32_t nDrapeaux);
  // UpdateWindow of the window, then of each control.
  void MetAJour();

  // Styles, frame handling and frame commands (window_frame.cpp).
  // The window's controller is its frame handler (`CCadreFenetre`).
  CControleur* pclCreeControleur(int32_t nGenre) override;
  // Enables the native window, through its own thread when another thread owns it.
  void ActiveFenetre();
  // Gives the native window the shape's region again (after the system's frame took it away).
  void ActualiseRegion();
  // (proposed window rectangle, in/out) a titled window that is not already narrower than the system's minimum
  // width is kept at least that wide, by its right edge.
  void AjusteContraintesTaille(RECT& rcPropose);
  // Replaces the control layer's: the minimum width of a titled window, then the control's own limits.
  void LimiteRectangle(RECT& rc) override;
  // (rect out) the caption band above the client area, in window coordinates.
  void GetRectTitre(RECT& rect);
  // (parameter of the minimise command) a window with a parent window is minimised through that parent.
  void IconiseAvecParent(LPARAM);
  // Minimises the window's owner window in its place (for an MDI child owner, its MDI parent): the owner is marked,
  // restored first when minimised, enabled and minimised; this window becomes the current one.
  void IconiseProprietaire();
  // (hidden) an MDI parent hides (true) or shows (false) its MDI client's drawing, and with it its children's, through
  // an empty window region; a window whose drawing is suspended keeps the client hidden.
  void MasqueClientMDI(bool bMasque);
  // (menu handle).
  void MetAJourMenuSysteme(HMENU);
  // Walks the chain of parent windows; each one that belongs to the same thread and process as the window gets
  // UpdateWindow.
  void MetAJourParents();
  // (maximising) the maximise marker; a visible borderless window wears a caption while the system maximises it.
  void SetAgrandissementEnCours(bool bEnCours);
  // (restoring, minimised when the restore began) the restore marker.
  void SetEtatRestauration(bool bRestauration, bool bIconisee);
  // Applies a show command (SW_MINIMIZE, SW_MAXIMIZE or SW_RESTORE) as the language's window-state change does:
  // a minimised window takes its shadow and notes down first, a restore returns a window to its maximised state
  // when it was minimised from it.
  void ChangeEtatFenetre(int32_t nCommande);
  // Nonzero when nCadre is 2, the frame does not extend into the client area and a margin of the drawn frame is set.
  bool bAMargesPropres();
  // True when the window is laid out right to left.
  bool bDroiteAGauche();
  // (x, y: screen coordinates for the button in the caption, client coordinates for the one in the client area)
  // presses the activity module's caption button when the point is on it: the mouse is captured; true then.
  bool bEnfonceBoutonTitre(int32_t x, int32_t y);
  // (native window that takes the activation, or null when it leaves the application) true when that activation
  // closes this window: it is not closing and the other window is not one of its own.
  bool bFermeSurActivationDe(HWND hAutre);
  // Nonzero when nCadre is 2, the frame does not extend into the client area and the window is maximised.
  bool bMaximiseeSansCadre();
  // 0 unless the window is resizable, nCadre is 2, bPoigneeTaille is set, the frame does not extend into the client
  // area, the window is not a child window, a tool window or a popup; otherwise whether the point (window
  // coordinates) lies above the inner rectangle of the glass frame.
  bool bPointDansBandeTitre(int32_t x, int32_t y);
  // (x, y in client coordinates) true when the point lies in the caption band of a library-drawn frame; never for a
  // window that closes on deactivation.
  bool bDansBarreTitre(int32_t x, int32_t y);
  // The library draws the window's frame: frame kind 2, while the window is not being destroyed; a child window
  // (with a parent and without WS_POPUP) counts only when it is the note window "Post_it_Open".
  bool bCadreDessine();
  // (x, y in client coordinates) the caption button that the library draws is released there.
  bool bRelacheBoutonTitre(int32_t x, int32_t y);
  // (x, y in client coordinates) at an edge of the work area, shows the auto-hidden taskbar of that edge; answers 1
  // when it woke one.
  bool bReveleBarreTachesMasquee(int32_t x, int32_t y);
  bool bTailleSousMinimum();
  CChaine sGetTitre();

  // Shape and frame image (window_shape.cpp).
  // (region in/out) operation of the window interface that completes a region.
  void AjusteRegion(ox::GdiObject<HRGN>& region);
  // (mode) operation of the window interface: loads sImageCadre.
  void ChargeImageCadre(int32_t);
  // (region in/out).
  void EtendPourBoutonsDecoupes(ox::GdiObject<HRGN>& region);
  // (points out) the shape's points scaled from its reference size to the current client size.
  void GetPointsForme(std::vector<POINT>& points);
  // (array out) the visible buttons whose image is cut out.
  void ListeBoutonsDecoupes(std::vector<CChamp*>& boutons);
  // (bool bRecalcule) rebuilds and applies the window region.
  void MetAJourRegion(bool);
  // Operation of the window interface: drawing size = outer window size less the extension.
  void MetAJourTailleDessin();
  // Switches the custom shape on or off.
  void SetFormePersonnalisee(bool);
  // BImageCadre = b; on: attach the current source to imageCadre; off: clear imageCadre's source and reload by name.
  void SetImageCadreActive(bool);
  // (region, bool redraw) SetWindowRgn of the native window.
  void SetRegion(HRGN, bool);
  // (source, mode) release the previous source and keep the new one; without one, clear imageCadre's source when
  // shown and stop.
  void SetSourceImageCadre(IImagePeintre* pclImage, int32_t nMode);
  // (shape out) the outline of the frame image's opaque pixels at the client size; true when it has points.
  bool bCalculeFormeDepuisImage(std::vector<POINT>& points);
  // (name, mode) the background picture and its display mode (`CParamImage::SetModeAffichage`).
  bool bChangeImageFond(const wchar_t*, int32_t);
  // The display settings of the background picture, in the window's style element: an MDI parent's, which its MDI
  // client draws with, or an ordinary window's. Null without the window's style element.
  CParamImage* pclGetHoteImageCadre();
  // (data) only for data of more than 520 bytes: release the source, make a source from the bytes, attach it when
  // shown, rebuild the region with recomputation; true when a source was made.
  bool bChargeImageCadreMemoire(const void* pDonnees, uint32_t nTaille);

  // Menus: automatic menu, help menu, drawn menu bar, non-client painting (window_menus.cpp).
  // (rect in/out) control-interface operation that grows a client rectangle into the window rectangle.
  void AjusteRectFenetre(RECT&);
  // Reads the remembered settings of when the window has a name.
  void ChargeOptionsUtilisateur();
  // When the point lies in the block: the block is redrawn.
  void CliqueBoutonsFille(int32_t, int32_t);
  // (hdc, bEnfonce, x, y).
  void DessineBoutonsFille(HDC, bool, int32_t, int32_t);
  // (hdc) when the window is not painted greyed, with the cursor position moved into window coordinates and the
  // left-button state; otherwise clipped to the block, in a double buffer widened to the greying step, without hover
  // and without pressed state, copied back greyed.
  void DessineBoutonsFilleSousSouris(HDC);
  // (contexte, barre) the active child's small icon drawn with DrawIconEx in that square, moved by the drawing
  // context's origin.
  void DessineIconeFille(CContexteDessin&, int32_t);
  // Called while the native menu is prepared at creation.
  void FusionneMenuAide();
  // (couleur out).
  void GetCouleurBarreMenu(int32_t&);
  // (rect out).
  void GetRectBoutonFermerFille(RECT&);
  void GetRectBoutonIconiserFille(RECT&);
  void GetRectBoutonRestaurerFille(RECT&);
  // (rect out) the block of the three buttons, 3 × SM_CXMENUSIZE - 2 wide.
  void GetRectBoutonsFille(RECT&);
  // (barre, rect out) a square of SM_CXSMICON at the bar's left + 2, vertically centred on the menu's line height.
  void GetRectIconeFille(int32_t, RECT&);
  // (rect out, bCoordonneesFenetre) the rectangle of the menu bar.
  void GetRectZoneClient(RECT&, bool);
  // (hdc, nOptions).
  void PeintBarreMenuClient(HDC, int32_t);
  // (hdc, couleur).
  void PeintBarreMenuNonClient(HDC, int32_t);
  // (region, hdc) parts of that painting.
  void PeintDefautSansBarreMenu(HRGN, HDC);
  // (region, hdc) the non-client area: the default painting, without the bar's rectangle when the library paints
  // the bar there, then the bar; a region of 1 or null is the whole area.
  void PeintNonClient(HRGN hRegion, HDC hdc);
  // (hdc or null for the window's own) what the library paints over the system's non-client painting: the bar.
  void PeintAjoutsNonClient(HDC hdc);
  // Fills the "OmbrixHelp" option again.
  void RafraichitMenuAide();
  // The actions and tests behind the size options and the Vista frame option; replaces the control layer's.
  void RedessineCadre();
  // (menu) control-interface operation that fills a menu being built with the options.
  void RemplitMenuAutomatique(CMenu* pclMenu);
  // Whether the window's context menu, once built, could hold an option whose shortcut is the code (false only
  // when it surely holds none, so that a key need not build the menu to learn it).
  bool bMenuContextuelPeutPorterRaccourci(uint32_t nCode);
  void RestaureTailleInitiale();
  // (rectangle out) the opening rectangle as computed without the remembered size and position.
  void CalculeRectInitial(RECT& rect);
  // The window's own commands of the automatic menu come first; replaces the control layer's.
  bool bTraiteCommandeMenu(UINT nCommande) override;
  // Removes the automatic help menu.
  void RetireMenuAide();
  // (menu) the window's modification rights are read.
  bool bAjouteMenuModification(CMenu* pclMenu);
  // (menu) when the rights hold 0x80 and feature 32142 is allowed, the sub-menu 8754 / 32142 with 8670 / 32126, 8734
  // / 32137, 8733 / 32136 and 8751 / 32139.
  bool bAjouteMenuNotes(CMenu* pclMenu);
  // (hdc, x, y) with the visual style class "WINDOW": for each button the state is 1, or 2 when the point is inside
  // it and the left mouse button is up, 3 when it is down; the theme parts of the MDI minimise button.
  bool bDessineBoutonsFilleTheme(HDC, int32_t, int32_t);
  // (nCommande).
  bool bExecuteCommandeAuto(int32_t);
  // The MDI frame's active child.
  bool bFilleMDIAgrandie();
  bool bMenuDansForme();
  bool bMenuDessine();
  // The window's inert flag, which its controls follow (`CChamp::bModeInerte`).
  bool bModeInerte() override { return m_bModeInerte; }
  void SetModeInerte(bool bInerte) { m_bModeInerte = bInerte; }
  // The window's mode flag, which its controls report (`CChamp::bModeFenetre`); clear when the window is made.
  bool bModeFenetre() override { return m_bModeFenetre; }
  void SetModeFenetre(bool bMode) { m_bModeFenetre = bMode; }
  // The edited-display flag: the window is shown for the editing of its layout, not run.
  bool bFenetreAvecOrigine() override { return m_bAffichageEdition; }
  // The edit state answers the same flag: a window shown for editing is the one that the window editor shows.
  bool bEtatFenetre() override { return m_bAffichageEdition; }
  // The inherited state of its controls ends here, at the same flag.
  bool bGetEtatHerite() override { return m_bAffichageEdition; }
  void SetAffichageEdition(bool bEdition) { m_bAffichageEdition = bEdition; }
  // The rules-display flag: the window's controls show their formatting rules' pictures instead of running them.
  bool bModeAffichageRegles() override { return m_bAffichageRegles; }
  void SetModeAffichageRegles(bool bAffichage) { m_bAffichageRegles = bAffichage; }
  bool bMenuNonNatif();
  bool bPeintBarreMenu();
  bool bPeutAjusterAuContenu();
  bool bPeutRestaurerTaille();
  // (nTouche, nDonneesTouche).
  bool bTraiteAltBarreMenu(int32_t, int32_t);
  // (nLargeur).
  int32_t nGetHauteurBarreMenu(int32_t);
  const void* pGetTableFonctionsAuto();
  // (...).
  void* pclCreeListeFonctionsAuto(int32_t);
  // The window's automatic help menu, loaded on first use; null when unavailable.
  CMenu* pclGetMenuAide();
  // Takes the help menu of the opened internal window into this window's further menus, numbered after this
  // window's identifiers; null when it has none or the user rights cannot be applied to it.
  CMenu* pclEmprunteMenuAide(CFenetre& interne);

  // Status bar, progress gauge and size grip (window_status_bar.cpp).
  // Shows or updates the gauge in the status bar (a colour of 0xFBADC0DE keeps the gauge's colour).
  void AfficheJauge(int32_t nValeur, int32_t nMaximum, const wchar_t* pszTexte, uint32_t nCouleur);
  // Shows a status message in a pane (-1 for the window's message pane); a sticky one stays until another
  // non-empty message or a sticky one replaces it.
  void AfficheMessage(const wchar_t* pszTexte, bool bPersistant, int32_t nCase) override;
  // A new pane of that kind; its index, -1 when the bar is full.
  int32_t AjoutePanneau(const wchar_t* pszNom, int32_t nGenre, uint32_t nCouleur);
  // Makes the gauge and its text in the status bar (from any thread); answers 1.
  int32_t CreeJaugeBarreEtat();
  // The status bar's rectangle in the client area.
  void GetRectBarreEtat(RECT& rc);
  // Creates or destroys the native status window so that it exists exactly when the status-bar option is on and no
  // gauge is shown.
  void MetAJourBarreEtat();
  // (mode of the overlap pairing) keeps the drawn menu bar and the grip above the controls.
  void PlaceChampsPropresAuDessus(int32_t nMode);
  // Places the gauge and its text (the first placement sets their 96-DPI rectangles).
  void PlaceJaugeBarreEtat(bool bPremiere);
  void SupprimeJaugeBarreEtat();
  // Releases the gauge and its text without bringing the status bar back (the window is going).
  void LibereJaugeBarreEtat();
  void SupprimePanneau(int32_t nIndice);
  void VerifieChampsPropresAuDessus();
  bool bBarreEtatAvecMarges();
  bool bChevaucheChampsPropres(CChamp*);
  // The index of the pane of that name (without regard to case); 0 for an empty name, -1 when none.
  int32_t nChercheIndicePanneau(const wchar_t* pszNom);
  int32_t nGetHauteurBarreEtat();
  int32_t nGetHauteurBarreEtatVisible();
  int32_t nGetLargeurJauge();
  // The pane's interface object, null outside the panes.
  void* pclGetInterfacePanneau(int32_t nIndice);
  // The window that shows this window's status messages: itself, or for an MDI child without a status bar the
  // MDI frame's; null when none.
  CFenetre* pclFenetreBarreEtat();

  // Keyboard routing (window_keyboard.cpp) and shortcuts (window_shortcuts.cpp).
  // The actions of the steps: Win+Shift+F11 and Win+Shift+F10 stop and start the VM's recording of the
  // application's run, Ctrl+Alt+numpad plus and minus raise and lower the greying rate by 2.
  void ArreteEnregistrementVM();
  void AugmenteTauxDZR();
  // The window's versions of the control operations CChamp::bEstAutorise and CChamp::Autorise: the window's own
  // blocked set and, unless the window is marked, the application's.
  void Autorise(int32_t nCommande, bool bAutorise) override;
  void DemarreEnregistrementVM();
  void DiminueTauxDZR();
  // Asks the window to close; the requester (null for none) is told around the code that the close runs.
  void Ferme(ox::CloseRequester* pclDemandeur);
  void OuvreFenetreRecherche();
  bool bAnnuleGlissementBarre();
  // Moves the focus for Tab (bArriere: Shift+Tab), Ctrl+Tab and the vertical arrows; true when it moved the focus
  // or switched a tab pane.
  bool bDeplaceFocusClavier(bool bArriere, bool bCtrl) override;
  bool bEstAutorise(int32_t nCommande) override;
  // The window lies in a child window and is no MDI child: Alt+F4 is not its.
  bool bFenetreDansEnfant();
  bool bFermeParClavier();
  bool bFermeVoletCourant();
  // (option, sub-option or null, mode, result) opens a top-level option of the menu bar from the keyboard.
  bool bOuvreOptionBarreMenu(COptionMenu* pclOption, COptionMenu* pclSousOption, int32_t nMode, LRESULT* pResultat);
  // (nTouche, nDonneesTouche, nOptions) the routing of a key that reached a control; true when the window took it.
  bool bPreTraiteTouche(int32_t nTouche, int32_t nDonneesTouche, int32_t nOptions);
  bool bRechercheDisponible();
  bool bSeulChampAccessible();
  // (shortcut code) the control, the main menu or the window's own key that takes it.
  bool bTraiteRaccourci(int32_t nCode);
  // (option, code, mode, result) a menu option reached by a shortcut or by the menu machinery.
  bool bTraiteRaccourciMenu(COptionMenu* pclOption, int32_t nCode, int32_t nMode, LRESULT* pResultat);
  // (code).
  bool bTraiteRaccourciMenuContextuel(int32_t nCode);
  // (code).
  bool bTraiteRaccourciMenuPrincipal(int32_t nCode);
  // Whether the window claims the key, so that the control that has the focus leaves it.
  bool bVeutTouche(WPARAM nTouche, LPARAM nDonneesTouche);
  // The union of the application's blocked set and the window's own, valid until the next call.
  CEnsemble128* pclGetEnsembleBloque();
  const wchar_t* pszNomFenetreRecherche();

  // Current control, activation and focus (window_focus.cpp).
  // (show).
  void AfficheGroupeCadreMDI(int32_t);
  // (champ, nPosition) the control is told that it belongs to this window, it is added to the container at nPosition,
  // its text style takes the window's character set when the window has one, it takes the window's text code page
  // when one is set, and.
  void AjouteChamp(CChamp* pclChamp, uint32_t nOptions);
  // (champ).
  void AjouteChampFin(CChamp*);
  // The same with decrement; called on the parent when a window created with the main-window flag closes.
  void DecrementeFenetresPrincipales();
  // (champ, nPosition, nMode) with nMode 1 the control's tab-order number becomes nPosition and the control refreshes
  // its order; otherwise the control is moved in the container's ordered list to position nPosition.
  void DeplaceChampOrdre(CChamp*, int32_t, int32_t);
  // Increments nNbFenetresPrincipalesDescendantes of the window and of every ancestor reached through
  // pclFenetreParente.
  void IncrementeFenetresPrincipales();
  // The code instance of the window is notified, then the code instance of each control of lstChamps that has one and
  // differs from the window's.
  void NotifieObjetsVM();
  // (argument, MDI flag) called when the native window is activated; the MDI flag is 0 for the first call on an MDI
  // parent.
  void OnActivation(int32_t, bool);
  // (champ, pclAncienChampEnCours, bRedessine).
  void OublieReferencesChamp(CChamp* pclChamp, CChamp* pclAncienChampEnCours, bool bRedessine);
  void RenumeroteOrdre();
  bool bAFenetresPrincipalesFilles();
  // (native window) answers whether an activation caused through that native window is taken as an activation of this
  // window.
  bool bAccepteActivationDepuis(HWND);
  // (objet).
  bool bEstObjetVMFenetre(void* pclObjet);
  bool bModeModificationActif() override;
  // (other window or null) answers whether this window may take back the activation when the other window goes away.
  bool bPeutEtreReactivee(CFenetre*);

  // Walks, queries and lookups over the window's objects; groups; planes (window_walks.cpp).
  // (name) appends the name followed by a carriage return and a line feed unless it is already present or empty.
  void AjouteGroupe(const wchar_t*);
  // With a native window: when the menu bar is laid out inside the custom shape.
  void AppliqueMenu();
  // (int new plane) applies a displayed plane.
  void ChangePlan(int32_t);
  // Makes the window's tooltip with the application's tooltip colours and switch.
  void CreeInfoBulle();
  void DetruitBarreMenu();
  // (target window) copies the window into another window object through its saved block.
  void DupliqueDans(CFenetre* pclCible);
  // (text in/out) appends to the text one line for each button of lstChamps, in list order: the button's full name, a
  // tab, the button's shortcut code from its description, a tab, and the shortcut key that the user gave the button.
  void ListeBoutons(CChaine&);
  void MetAJourBarreMenu();
  // Forgets every control's tooltip registration; called by the tooltip object when it creates its native tooltip
  // window.
  void OublieOutilsInfoBulle();
  // (visitor) for each line of sGroupes, in order, up to the first empty line: a new default element made for the
  // window and named after the group is handed to the visitor and released.
  void ParcourtGroupes(ox::ObjectVisitor& visiteur);
  // Visits the status bar's panes, when the window shows its bar.
  void VisitePanneaux(ox::ObjectVisitor& visiteur);
  // (visitor, mode) the walk (`ox::WalkMode`).
  void ParcourtObjets(ox::ObjectVisitor& visiteur, ox::WalkMode nMode);
  // (options) every control takes its initial value back; the options go to each control unchanged.
  void ReinitialiseChamps(int32_t nOptions);
  // (group name, options) the same for the controls of one of the window's groups.
  void ReinitialiseGroupe(const wchar_t* pszGroupe, int32_t nOptions);
  // (old name, new name) when the old name is present and the new one is not, replaces the old name followed by its
  // line end with the new name followed by a line end.
  void RenommeGroupe(const wchar_t*, const wchar_t*);
  // When the size grip has a native window, the window's own children are raised.
  void ReplaceGrippe();
  void RestaureValeursChamps();
  // (byte buffer out) saves the window as bytes.
  void SauveDansTampon(CTampon&);
  // (flag) the drop-shadow option: on, the shadow follows the window; off, it stops.
  void SetOmbre(int32_t bOmbre);
  // The window moved, changed size, state, z-order or visibility: the shadow follows (flags of `MetAJour`).
  void MetAJourOmbre(uint32_t nDrapeaux);
  // Replaces the control layer's.
  void SetPageCode(uint32_t nPageCode, bool bForce);
  // (rectangle) stores the four offsets of the controls' zone, a negative right or bottom offset being stored as 0.
  void SetZoneChamps(RECT& rc);
  void TraiteOuverture();
  bool bABoutonValidation();
  // The picture that the first button of the window holds loaded from the path in the kind, and its size, or null;
  // no reference is taken for the caller.
  IImagePeintre* pclGetImageBoutonChargee(const wchar_t* pszChemin, int32_t nGenre, SIZE* pTaille);
  // Whether the window is shown inside another window: not an MDI child, and its native window is a child window
  // (it has a parent and is no pop-up).
  bool bEstFenetreIncluse();
  bool bAFenetreFilleVisible();
  bool bContientChampXAML();
  // (file name, int plane) displays the plane, draws the window and saves the drawing to the file.
  bool bEnregistreImagePlan(const wchar_t*, int32_t);
  bool bEstAffichee();
  // (name) false when the window has no group names; otherwise true when the name is one of the lines.
  bool bEstGroupe(const wchar_t*);
  // (reason) the first control of the window that had a pop-up to close closes it.
  bool bFermePopupChamps(int32_t nRaison);
  // (name).
  bool bRetireMenuSupplementaire(const wchar_t* pszNom);
  // False when the window lost its native window on the way.
  bool bTermineOuvertureChamps();
  // (members).
  HWND hParentGroupe(const std::vector<CChamp*>& membres);
  // A window's search asks each of its controls (not itself) and answers the sum of their occurrences.
  int32_t nRechercheTexte(RequeteRecherche& requete) override;
  // Highest plane used by the window's controls, 0 when none uses a plane.
  int32_t nGetPlanMax();
  // (name, owner).
  CMenu* pclChercheMenuSupplementaire(const wchar_t* pszNom, CChamp* pclProprietaire);
  // (name, owner) a name that begins with "+" is looked up without its first character and without owner; a name that
  // ends with "+" is looked up without its last character and without owner; any other name is looked up with the
  // owner given.
  CMenu* pclChercheMenuSupplementairePlus(const wchar_t* pszNom, CChamp* pclProprietaire);
  // (identifier, 16 bits).
  COptionMenu* pclChercheOptionMenuId(uint16_t nIdentifiant);
  // (name).
  COptionMenu* pclChercheOptionMenuSupplementaire(const wchar_t* pszNom);
  // (path).
  COptionMenu* pclChercheOptionMenuTouches(const wchar_t* pszChemin);
  // A new occurrence list for a search of the window; the previous one is destroyed (its highlight ends).
  CListeOccurrences* pclCreeResultatsRecherche();
  CListeOccurrences* pclGetResultatsRecherche();
  void DetruitResultatsRecherche();
  // The window's cancel button: its first visible, enabled button that takes Alt+F4, else its first visible, enabled
  // cancel button; null when none. The close box and the language's cancel and wait functions press it.
  CChamp* pclGetBoutonFermeture();
  CChamp* pclGetComboOuverte();
  // (x, y in the window's client coordinates) the control that takes a wheel turn at that point: the first visible
  // one that takes the wheel and holds the point, else the scroll bar that lies best for it, else the window itself
  // while it shows its vertical scroll bar; null when nothing takes it.
  CChamp* pclGetChampMolette(int32_t x, int32_t y);
  CConteneurChamps* pclGetConteneurChamps();
  // (name) a field of the first control of lstChamps that belongs to the group, or null.
  CChamp* pclPremierMembreDe(const wchar_t*);
  // The columns of the window's tables and tree tables whose own control belongs to the group: members of the group
  // that are part of another object, after the controls.
  void ListeColonnesGroupe(const wchar_t* pszGroupe, std::vector<CColonne*>& colonnes);
  // (index) the group name at that position of the list, or null; the answer is kept in one library-wide string that
  // the next call overwrites.
  const wchar_t* pszGetGroupe(int32_t);
  // The same choice returned as a text.
  const wchar_t* pszGetNomOuAlias() override;
  // SAlias when it is not empty and bAliasGenere is 0; otherwise the window's name.
  const wchar_t* pszGetNomOuAliasNonGenere();
  // (value holding the image name of one of this window's controls, name out) the name under which a control of
  // another window finds that image: the text of the value, redirected as this window redirects its own images.
  void TraduitNomImage(const CValeur& valeur, CChaine& sNom);

  // Remembered size and position (window_remembered.cpp).
  // (size out, client width, client height) the outer size for a client size; before the native window exists the
  // frame offsets are recorded too.
  void GetTailleFenetrePourClient(SIZE& taille, int32_t nLargeurClient, int32_t nHauteurClient);
  // Asks every control to save its remembered layout and configuration, without the window's own record.
  void SauveEtatChamps();
  // The save at closing; runs once per window object.
  void SauveEtatFermeture();
  // Writes the record of this window (and of its MDI children), with or without the controls' configurations.
  void SauveTaillePosition(bool bSansConfigurations);
  // (save name, int in/out DPI) the third field of "TailleOuverture" when it lies in 96..1000.
  bool bLitDPISauvegarde(const wchar_t*, int32_t&);
  // (RECT in/out, int out maximised, HWND native parent, int DPI) reads the record and, when it returns true, the
  // caller uses the rectangle and the maximised state.
  bool bRestaureTaillePosition(RECT&, int32_t&, HWND, int32_t);
  // True when the window remembers its size and position, is not in internal use, is not marked, and a
  // "TailleOuverture" value exists for its save name.
  bool bTailleOuvertureMemorisee();
  // (HWND native parent).
  HWND hGetFenetreReference(HWND);
  // The height correction for collapsible zones.
  int32_t nGetEcartZonesRepliees();
  // The save name.
  const wchar_t* pszGetNomSauvegarde();
  // (text out) the standard-variant checksum text: of the design size, the identifier and the window kind.
  CChaine sGetChecksumTaille(CChaine&);

  // Message handling (window_messages.cpp).
  // (character set) gives the window the caption font of the system in that character set.
  void AppliquePoliceTitre(uint8_t nJeuCaracteres);
  // (restore flag, iconic flag).
  void DebutCommandeSysteme(bool, bool);
  // (control, argument) the module's client-size operation with c's automation interface, a and the rectangle of c.
  void DeclareTailleChampQRV(CChamp*, int32_t);
  // (control, argument) the module's drawing-size operation with the rectangle of c.
  void DeclareTailleDessinChampQRV(CChamp*, int32_t);
  // (identifier low, identifier high, options, value).
  void EnregistreChampQRV(uint32_t nIdBas, uint32_t nIdHaut, uint32_t nOptions, int32_t nValeur);
  // (out rectangle).
  void GetRectMoniteurRestaure(RECT&);
  // (record, control or null) the module's notification operation with c's automation interface and the record.
  void NotifieQRV(const ox::ActivityRecord& enregistrement, CChamp* pclChamp);
  // The handlers of the window's message map: WM_COMMAND, WM_CREATE, WM_NCPAINT (wParam the region),
  // WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED (lParam the WINDOWPOS).
  LRESULT OnCommande(WPARAM wParam, LPARAM lParam);
  LRESULT OnCreate(WPARAM wParam, LPARAM lParam);
  LRESULT OnNcPaint(WPARAM wParam, LPARAM lParam);
  LRESULT OnPositionChange(WPARAM wParam, LPARAM lParam);
  LRESULT OnPositionChangee(WPARAM wParam, LPARAM lParam);
  // The map's adapters to the handlers of other concerns: WM_DESTROY and the enabling request.
  LRESULT nTraiteDestructionFenetre(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteDemandeActivation(WPARAM wParam, LPARAM lParam);
  // (wParam, WINDOWPOS).
  LRESULT PlaceMaximiseeSansTitre(WPARAM wParam, WINDOWPOS* pPosition);
  // Window-interface default procedure: the replaced procedure of a subclassed window, the MDI frame and child
  // procedures, else DefWindowProcW.
  LRESULT ProcDefaut(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) override;
  // (width, height).
  void RedimensionneAvecAscenseurs(int32_t, int32_t);
  // (identifier low, identifier high, options, value).
  void RetireChampQRV(uint32_t nIdBas, uint32_t nIdHaut, uint32_t nOptions, int32_t nValeur);
  // Called by the frame handler around WM_SYSCOMMAND.
  void SetCommandeSystemeEnCours(bool);
  // (control, rectangle in, rectangle out) the module adjusts a copy of in for c; false when the result is empty,
  // else out = the result and true.
  bool bAjusteRectQRV(CChamp*, const RECT&, RECT&);
  // (identifier low, identifier high).
  bool bChampQRVEnregistre(uint32_t nIdBas, uint32_t nIdHaut);
  // (identifier low, identifier high, a, b, int out).
  bool bLitValeurQRV(uint32_t nIdBas, uint32_t nIdHaut, int32_t a, int32_t b, int32_t& nValeur);
  bool bPeutAgrandir();
  // (identifier low, identifier high).
  CChamp* pclChercheChampIdentifiant(uint32_t nIdBas, uint32_t nIdHaut);

  // Links: data context, virtual-machine object, named elements, templates (window_links.cpp).
  // The groupware user rights (window_rights.cpp). (user, parent name, window name, parameter, window or null,
  // flag): the states that the user object lists for the window name go to the controls they name.
  void AppliqueDroitsFenetre(IUtilisateurGroupware&, const wchar_t*, const wchar_t*, int32_t, CFenetre*, bool);
  // (user, parent name, parameter) the rights of each window named in the description's linked windows.
  void AppliqueDroitsFenetresLiees(IUtilisateurGroupware&, const wchar_t*, int32_t);
  // (name or null, parameter, flag: controls are found in the window's own list) → 1 always.
  int32_t AppliqueDroitsGroupware(const wchar_t*, int32_t, bool);
  // Applies the window's template to one control.
  void AppliqueGabaritChamp(CChamp*);
  // (template name, flags: 1 light application, 2 keep the name and the companion; the controls or null for all of
  // them; companion template name or null) restyles the window and its controls like the template; false without a
  // template source or when the template is not found (warning 10628).
  bool AppliqueGabarit(const wchar_t* pszGabarit, int32_t nDrapeaux, const std::vector<CChamp*>* pChamps,
                       const wchar_t* pszCompagnon);
  // At creation: the application's template, or its default one, or for an internal window the current template in
  // its light form.
  void AppliqueGabaritApplication();
  // The window is one of the runtime's internal windows.
  bool bEstFenetreInterne();
  // The model.
  void AppliqueModele(CChamp*);
  void CreeContexteIndependant();
  // Creates pclListeStyles when there is none.
  void CreeListeStyles();
  // Called by window creation.
  void InitialiseContexteDonnees();
  // Each element is released and the count becomes 0.
  void LibereElementsNommes();
  // When pclProjet is set: its end operation gets the code 13, its binding operation gets, it is released and
  // pclProjet becomes null.
  void LibereObjetVM();
  void PrepareSupportFenInterne();
  // Whether the window's project reports an owner object, and that object's name (null without one).
  bool bObjetProprietaireProjet();
  const wchar_t* pszGetNomProprietaireProjet();
  // (excluded control) every button of the window's list other than the excluded one refreshes its look.
  void RafraichitBoutons(CChamp*);
  // For each element, each of its sub-items gets the element as owner and the element's name.
  void RelieElementsNommes();
  // (value, path out) resolves an image file name against the directory of the template window's name text.
  void ResoutCheminImageGabarit(CValeur&, CChaine&);
  // (context).
  void SetContexteDonnees(void*);
  // The bound data of the window's controls, in the window's order: into the controls (mode passed on), from
  // them, or every value reset (mode 3, or 2). A selection text keeps the controls of that name or whose bound
  // item it designates; a control that fails stops the walk with false, the controls after it untouched.
  bool bSourceVersChamps(const wchar_t* pszSelection, CXError* pclErreur, int32_t nMode);
  bool bChampsVersSource(const wchar_t* pszSelection, CXError* pclErreur);
  void ReinitialiseValeurs(int32_t nMode);
  // (control, model name, argument, error) copies the style of the named model control of the template.
  bool bAppliqueModeleNomme(CChamp* pclChamp, const wchar_t* pszModele, const wchar_t* pszArgument, CXError* pclErreur);
  bool bEstApercuAutreThread();
  bool bEstPatienceAutreThread();
  // (image name, size out) false when the name is empty or the picture does not load.
  bool bLitTailleImage(const wchar_t* pszImage, SIZE& taille);
  // (control, name).
  bool bModeleCorrespond(CChamp*, const wchar_t*);
  // (name, value out or none) the project's groupware manager says the rights do not concern the name.
  bool bNomHorsDroits(const wchar_t*, CValeur*);
  // The project of the window's code knows a window of the window's name (projects from version 9 on tell).
  bool bNomConnuDuProjet();
  bool bSupportFenInterne();
  bool bSupportFenInterne42();
  // True when the window holds nothing but one internal-window control that keeps its window (it neither loads
  // another nor lets its own go); the control is written to *ppclChamp when asked.
  static bool bFenInterneRetenue(CFenetre* pclFenetre, CChamp** ppclChamp);
  // The window carries the name that a window showing one internal window takes.
  bool bNommeSupportFenInterne();
  // (image name, frame image) true without a frame image of the window's own; false without a frame image given;
  // otherwise whether the picture named and the window's frame picture load with the same size.
  bool bTailleImageCadreEgale(const wchar_t* pszImage, const wchar_t* pszImageCadre);
  // (name) an empty or null name gives null; otherwise a new element is created with the window and the name,
  // appended to the table and returned.
  CObjet* pclAjouteElementNomme(const wchar_t*);
  // (name) the first element whose name equals the name; null when none.
  CObjet* pclChercheElementNomme(const wchar_t*);
  // (name, factory type).
  CChamp* pclChercheModele(const wchar_t*, int32_t);
  // When the control has a style element with a non-empty style name.
  CChamp* pclChercheModeleParStyle(CChamp*);
  // (control, mode) the first control of the template of the same type that passes the type rules.
  CChamp* pclChercheModeleParType(CChamp*, int32_t);
  // (control name, parent name, window or null, flag).
  CObjet* pclChercheObjetGroupware(const wchar_t*, const wchar_t*, CFenetre*, bool);
  // The window's frame handler (its controller, made by `pclCreeControleur`), or null when it has none.
  CCadreFenetre* pclGetCadreFenetre();
  // (index).
  CObjet* pclGetElementNomme(int32_t);
  CChamp* pclGetFenInterneSupportee();
  // The virtual-machine interface that serves the window: none for a marked window; the parent window's when the
  // window has a parent window; otherwise the application's virtual-machine runtime interface.
  void* pclGetInterfaceVMParente();
  // By style, else by type in mode 1, else by type in mode 0.
  CChamp* pclGetModele(CChamp*);

  // Parent window, dependent windows and MDI (window_mdi.cpp).
  // (child) sends WM_MDIACTIVATE to the MDI client with the child's native window.
  void ActiveFilleMDI(CFenetre* pclFille);
  // Has each window of another thread that depends on this one close on its own thread (message 0x732).
  void FermeDependantesAutresThreads();
  void InvalideFillesMDI();
  // (list out).
  void ListeFillesMDI(std::vector<CChamp*>&);
  // Sends WM_MDIRESTORE to the MDI client for every child window.
  void RestaureFillesMDI();
  // For each child window that has a window object: its save at closing.
  void SauveEtLibereFillesMDI();
  // (window).
  void SetFenetreParente(CFenetre* pclParente);
  // Takes the active child and its next sibling; false when either is missing or they are the same.
  bool bActiveFilleMDISuivante();
  // Used by the close question and the close processing.
  bool bFenetresDependantesAcceptentFermeture();
  // For each child window that has a window object, ask it whether it accepts to close with value 1.
  bool bFillesMDIAcceptentFermeture();
  // The MDI client's native window of an MDI parent.
  HWND hGetClientMDI() override;
  HWND hGetParentNatif();
  // (int n).
  CFenetre* pclGetFilleMDI(int32_t);
  // (bool bMemeEnFermeture).
  CFenetre* pclGetFilleMDIActive(bool);
  // Repaints and refreshes every control of the MDI parent that lies over the MDI client area.
  void RedessineChampsSousClientMDI();
  // Destroys the MDI client's native window and releases the client object.
  void LibereClientMDI();
  // An MDI parent whose active child is maximised draws that child's caption buttons at the right of its drawn
  // menu bar; their block in client coordinates.
  bool bBoutonsFilleMDI();
  void GetRectBoutonsFilleMDI(RECT& rc);
  // The client area's origin in window coordinates as the drawn menu bar is placed from it.
  POINT OrigineClientBarre();
  // The mouse on the maximised child's caption buttons (client coordinates): a press redraws them, a move over
  // them redraws them and one that leaves them lets the capture go, a release sends the child the system command
  // of the button under the point. Each answers true when the buttons took the mouse.
  bool bPresseBoutonsFilleMDI(int32_t x, int32_t y);
  bool bSurvoleBoutonsFilleMDI(int32_t x, int32_t y);
  bool CliqueBoutonsFilleMDI(int32_t x, int32_t y);
  // A non-client press (screen coordinates) on those buttons captures the mouse and redraws them, one on the
  // child's icon is swallowed; true when either took it.
  bool bPresseNonClientFilleMDI(int32_t x, int32_t y);

  // Automatic validation and built-in boxes (window_validation.cpp).
  // Shows the seconds left on the automatic validation button; 0 shows its caption alone.
  void AfficheDecompteValidation(int32_t nSecondes);
  // (button, delay in ms; -1 removes) sets up or removes the automatic validation and remembers it.
  void DefinitValidationAuto(CChamp* pclBouton, int32_t nDelai);
  // The frame handler's tick of the count-down timer: the seconds left, or the button pressed once the delay is
  // over. False for another timer.
  bool bTopValidationAuto(UINT_PTR nMinuterie);
  // Hands each control listed in the window's "ListeMemoriserValeur" to the visitor; names without a control are
  // skipped.
  void ParcourtValeursMemorisees(ox::ControlVisitor& visiteur);
  // At window creation, reads the remembered setting and starts the countdown.
  void RestaureValidationAuto();
  // (button name, delay).
  void SetValidationAuto(const wchar_t*, int32_t);
  // The window is one of the runtime's built-in boxes, one of its two message boxes, the groupware login window:
  // told by its name, whatever the case of its ASCII letters.
  bool bEstBoiteMessage();
  bool bEstBoiteMessageSimple();
  bool bEstFenetreLogin();
  // (out: hash text) content identification of a built-in box.
  int32_t nCalculeSignatureContenu(CChaine&);
  // The control that the window's code knows by that name relative to the window ("Control" or
  // "Container.Control"; a column gives its control); null without a code object or when nothing has the name.
  CChamp* pclChercheChampVM(const wchar_t* pszNom);
  // The button, or null.
  CChamp* pclGetBoutonValidationAuto();

  // Transition effects, drop shadow and drag feedback (window_effects.cpp).
  // Stops the transition effects of the window and of its dependent windows.
  void ArreteEffetsFenetres();
  // Waits until no effect is playing, then shows the window and finishes.
  void AttendFinTraitements();
  // The effect's runner, on the thread chosen by `JoueEffet`: plays the effect, tells the window it ended, and
  // deletes the effect.
  void ExecuteEffet(CEffet* pclEffet, bool bOuverture);
  // (kind out, duration out, sound out) the opening kind and duration that apply.
  void GetParamEffetOuverture(int32_t& nGenre, int32_t& nDuree, CChaine& sSon);
  // (rectangle out) start rectangle of an opening effect.
  void GetRectOrigineEffet(RECT&);
  // Asks the playing effect to stop, waits for it, then shows the window.
  void InterromptEffet();
  // Stops a running effect and waits until its runner is done with the window (before the window goes).
  void AttendFinExecutionEffet();
  // (opening flag) plays the opening or closing effect.
  void JoueEffet(bool);
  // (n) writes the effect state under the lock; 0 also forgets the current effect.
  void SetNbTraitementsEnCours(int32_t);
  // (memory device context, width out, height out) draws the window into a new memory device context of the window's
  // size.
  bool bCaptureImage(CDCMemoire& capture, int32_t& nLargeur, int32_t& nHauteur);
  // Whether the closing effect is to be played now.
  bool bEffetFermetureAJouer();
  // Whether the opening effect is to be played now.
  bool bEffetOuvertureAJouer();
  // The effect state, read under the lock.
  int32_t nGetNbTraitementsEnCours();
  // Whether the application's immediate update leaves the window alone: a transition effect paints it meanwhile.
  bool bMiseAJourSuspendue() { return nGetNbTraitementsEnCours() != 0; }

  // Content scrolling (window_scrolling.cpp).
  // (new window rectangle, sizing edge, force flag) the horizontal twin of AjusteDefilementVertical.
  void AjusteDefilementHorizontal(RECT&, int32_t, bool);
  // (new window rectangle, sizing edge) called while the user drags a border of the window: horizontal then vertical
  // adjustment, not forced.
  void AjusteDefilementRedimension(RECT&, int32_t);
  // (new window rectangle, sizing edge, force flag) enlarging the window past the end of the content reveals the
  // content before the current position instead of empty space.
  void AjusteDefilementVertical(RECT&, int32_t, bool);
  // Moves the content by pixels: positive values move the view right and down.
  void Defile(int32_t, int32_t);
  // Scrolls vertically so that the control is at the top of the client area.
  void DefileVersChamp(CChamp*) override;
  // (point out) the native scroll positions {horizontal, vertical}, or {0, 0} when scroll bars are not allowed.
  void GetPositionsDefilement(POINT&) override;
  // Shows, hides and sets the bars after a change of the client size.
  void MetAJourAscenseurs();
  // Redraws the whole window off-screen and copies it.
  void RedessineApresDefilement();
  // (bar, position) SetScrollPos with redraw, then stores the position in the field of that bar.
  void SetPositionDefilement(int32_t, int32_t);
  // (width, height; -1 keeps a value) new content size from the language.
  void SetTailleContenu(int32_t, int32_t);
  // (width, height) the same for a layout, which places the controls itself: their places are not taken as their
  // unscrolled places again, and the bars follow the new size only when the window scrolls its content.
  void SetTailleContenuAscenseurs(int32_t, int32_t);
  // (bar, content length, visible length) shows the bar with its range and page when the content is longer; for the
  // horizontal bar, false at once when scroll bars are not allowed.
  bool bAfficheAscenseur(int32_t, int32_t, int32_t);
  // The window scrolls its own content.
  bool bDefilementActif() { return bAscenseursActifs(); }

  // Answers to the control layer, properties and further services (window_services.cpp).
  void AppliqueDroiteAGauche();
  // (percent p).
  void AppliqueOpacite(int32_t);
  // (old language, new language) called for each open window when the application's language changes: the texts
  // of the window, its controls and menu options that still show the old language's take the new one's.
  void ChangeLangue(int32_t nAncienne, int32_t nNouvelle);
  // Pastes it back.
  void CollerFormulaire();
  // Copies the window's form to the clipboard.
  void CopieFormulaire();
  // Whether an enabled control of the window takes part in a copy of the form.
  bool bAChampActifSpecial();
  // (opener control, options word, anchor control) stores the options in nOptionsPopup, the opener in
  // pclChampOuvreur, sets bFenetrePopup to 1 and stores the anchor in pclChampAncre.
  void DeclarePopup(CChamp*, uint32_t, CChamp*);
  // Replaces the control layer's.
  void GetCouleurFond(uint32_t& nCouleur);
  // An MDI frame's colour of property 20 as stored; 0 for any other window.
  uint32_t GetCouleurFondMDI();
  // (x, y, dx out, dy out).
  void GetEcartReference(int32_t, int32_t, int32_t&, int32_t&);
  // (candidate, best so far) 1 when the candidate is better, 0 when as good, -1 when worse.
  using ComparateurRectLibre = std::function<int32_t(const RECT& candidat, const RECT& meilleur)>;
  // (obstacle list, comparator, grid step, client rectangle) the search itself: the best rectangle on the grid of the
  // obstacles' edges that overlaps none of them, or the empty rectangle. The obstacles are sorted by their top.
  static RECT GetPlusGrandRectLibre(std::vector<RECT>& obstacles, const ComparateurRectLibre& comparateur, int32_t nPas,
                                    const RECT& client);
  // (point out) position of a new note.
  void GetPositionNouveauPostIt(POINT&);
  // (rectangle out) the inner rectangle of the window relative to its frame, moved by its client area's origin.
  void GetRectInterieurFenetre(RECT& rc);
  // (width, height) the largest free rectangle of at least that size, empty when none.
  RECT GetRectLibre(int32_t nLargeur, int32_t nHauteur);
  // (out rectangle, mode).
  void GetRectZoneUtile(RECT&, int32_t);
  // (gauge control or null, flags `ox::kTaskbarGauge...`) a gauge changed or ended: when the window's gauge choice
  // designates it (or the status-bar gauge), its progress goes to the taskbar button; true when the button was
  // updated.
  bool MetAJourJaugeBarreTaches(CChamp* pclJauge, uint32_t nDrapeaux);
  // The shell made the window's taskbar button again: the progress that the window mirrors goes onto the new one.
  void BoutonBarreTachesRecree();
  // The gauge is the last shown one of the window's controls that have a gauge.
  bool bEstDerniereJaugeVisible(CChampJauge* pclJauge);
  // The window's taskbar gauge choice; it removes any progress shown so far.
  void SetJaugeBarreTaches(const wchar_t* pszChoix);
  // (rectangle, keep-direction flag) the rectangle gives the popup's size as right - left and bottom - top; on return
  // it holds the popup's screen rectangle, which is also copied into rcPopup.
  void PlacePopup(RECT&, bool);
  // Stores the alias with every "." replaced by "_".
  void SetAlias(const wchar_t* pszAlias);
  // (code page).
  void SetPageCodeBrut(int32_t);
  // (w, h) stores the content's width and height, and does nothing else.
  void SetTailleContenuBrute(int32_t, int32_t);
  // (w, h) the reference client size of the layout, and the size grip's reference place in its corner.
  void SetTailleReference(int32_t nLargeur, int32_t nHauteur);
  // Whether the window holds a note.
  bool bAPostIt();
  // The window is one of the application's own: not a window of the runtime, an error window, a built-in box, a
  // print preview of another thread or an internal window; and it belongs to the application's main thread.
  bool bEstFenetreApplication();
  bool bEstFenetreErreur();
  // (image value) an image object is built from the value's bytes and size; when none can be built the answer is 0.
  bool bIconeDepuisImage(CValeur&);
  bool bModeAffichageStandard();
  bool bPostItEn(int32_t, int32_t);
  // (object, text out) looks the object up in the window's array of objects from its end; when absent, takes a
  // reference on it and appends it; the text receives the object's index in decimal.
  int32_t nAjouteObjetIndexe(CObjet* pclObjet, CChaine& sIndice);
  // The client height (width), or the content's when the window scrolls and its content is larger.
  int32_t nGetHauteurUtile();
  int32_t nGetLargeurUtile();
  // (name, language) the window of that name loaded unseen in that language, or null; the caller releases it.
  CFenetre* pclChargeVersionLangue(const wchar_t* pszNom, int32_t nLangue);
  CObjet* pclGetObjetChampFocusDemande();
  void* pclGetProtectionApplicable();
  void* pclGetProtectionExport();
  // The name of pclChampFocusDemande, or the empty text when there is none.
  const wchar_t* pszGetNomChampFocusDemande();

  // Roles that the window plays for its controls and its container. Each body goes in the file of the concern it
  // serves (keys in window_keyboard.cpp, paint answers in window_painting.cpp...); what is left of
  // ox::IProprietaireConteneur goes in window_container.cpp, of ox::WindowDisplayServices in window_display.cpp.
  // ox::WindowInput, ox::WindowMenuHost, ox::WindowHelp, ox::WindowEventHost, ox::WindowPaintHost, ox::WindowOptions.
  bool bTraiteTouche(WPARAM nTouche, LPARAM nDonnees, int32_t nMode) override;
  bool bTraiteToucheSysteme(WPARAM nTouche, LPARAM nDonnees) override;
  bool bTraiteRaccourci(WPARAM nTouche, LPARAM nDonnees) override;
  void SetChampMenuContextuel(CChamp* pclChamp) override;
  CChamp* pclPrendChampMenuContextuel() override;
  ox::MenuCommandOutcome ExecuteCommandeMenu(UINT nCommande) override;
  bool bEstCommandeInterne(UINT nCommande) override;
  const wchar_t* pszNomMenuPopup(int32_t nIdentifiant) override;
  bool bAMenuPopup(const CChamp& champ, const wchar_t* pszNom) override;
  CMenu* pclChercheMenuPopup(const CChamp& champ, const wchar_t* pszNom) override;
  void AdopteMenuContextuel(CMenu& menu) override;
  void AfficheMenuChamp(CChamp& champ, CMenu& menu, POINT point) override;
  bool bExecuteRaccourciMenu(COptionMenu& option, uint32_t nTouche) override;
  int32_t nGetStyleMenu() override;
  void AjouteNote(CChamp& champ) override;
  bool bAfficheAideMenu(UINT nElement, UINT nDrapeaux, HMENU hMenu) override;
  void EffaceAideMenu() override;
  bool bBarreAfficheAide() override;
  int32_t nChercheCaractereMenu(HMENU hMenu, wchar_t cCaractere) override;
  bool bMesureElementMenu(MEASUREITEMSTRUCT& mesure) override;
  bool bDessineElementMenu(const DRAWITEMSTRUCT& dessin) override;
  // The option of the window's menus (the context menu being shown among them) whose address an owner-drawn item
  // carries, or null when it is none of them.
  COptionMenu* pclOptionDeDonnee(ULONG_PTR nDonnee);
  bool bInfoBulleRepond(const NMHDR& entete, LRESULT& lResultat) override;
  bool bZoomMolette(ox::WheelEvent& evenement) override;
  bool bEnCapture() override;
  bool bEnFermeture() override;
  bool bEstOccupee() override;
  bool bACodeEvenement(int32_t nEvenement) override;
  const wchar_t* pszGetFichierAide() override;
  const wchar_t* pszGetFichierAidePremierActif() override;
  int32_t nGetGenreFenetre() override;
  const wchar_t* pszGetTitre() override;
  bool bAppelleHtmlHelp(HWND hFenetre, const wchar_t* pszFichier, UINT nCommande, DWORD_PTR nDonnees) override;
  bool bRefuseMessagesChamps() override;
  const wchar_t* pszGetChampClicDroitDefaut() override;
  ox::CurrentEventRecord& EvenementCourant() override;
  ox::TableClickRecord& ClicTable() override;
  bool bExecuteEvenementMessage(UINT nMessage, CChamp& champ, int32_t nMode, bool& bStop) override;
  OXPFN_ObservateurEvenement pfnGetObservateurEvenement(int32_t& nDrapeau) override;
  OXMOT nGetProcedureEvenement(const CChamp& champ, int32_t nEvenement, int32_t nMode) override;

  // ox::WindowDisplayServices.
  bool bCaptureServie() override;
  bool bGriseChamps() override;
  bool bAfficheeUneFois() override;
  bool bPeintureGelee() override;
  HPALETTE hGetPalette() override;
  bool bSansImages() override;
  void SetEnMiseAJour(bool bEnCours) override;
  void SignaleActivationZoom(bool bActive) override;
  void MetAJourEtatTitre(int32_t nEtat) override;
  void FermeListeDeroulante() override;
  CChamp* pclGetChampEnCours() override;
  void SetChampEnCours(CChamp* pclChamp) override;
  // The column-edit state: a combo box that is a table column's control closes its drop-down.
  void SetEditionColonne(bool bEdition);
  bool bEditionColonne() const;
  CChamp* pclGetChampDistingue() override;
  ox::MessageObserver* pclGetObservateurMessages() override;
  // The observer of the messages of the window's controls (null: none); not owned.
  void SetObservateurMessages(ox::MessageObserver* pclObservateur);
  // Singles a control out (null: none): it takes no part in the window's greying and tooltip relay.
  void SetChampDistingue(CChamp* pclChamp);
  CChamp* pclGetDernierChampFocus() override;
  void EnregistreChamp(CChamp* pclChamp) override;
  void OublieChamp(CChamp* pclChamp) override;
  CChamp* pclGetCibleFocus() override;
  bool bVerrouFocus() override;
  void ChampPlaceChange(CChamp& champ) override;
  void EmpilementChange() override;

  // ox::IProprietaireConteneur.
  CChamp* pclGetChampProprietaire() override;
  bool bProprietaireVisible() override;
  bool bProprietaireAffiche() override;
  bool bProprietaireActif() override;
  bool bProprietaireInactif() override;
  HWND hGetHwndProprietaire() override;
  void AjouteOrigineClient(POINT& point) override;
  CChamp* pclGetFenetre() override;
  bool bSansIndexation(int32_t) override;
  bool bSansInscription() override;
  uint32_t nOptionsAjoutSimple() override;
  void PrepareAjout(CChamp&, uint32_t) override;
  void TermineAjout(CChamp&, uint32_t) override;
  void FinChargement(CConteneurChamps& conteneur) override;
  void NotifieCreation(CChamp&) override;

  // ox::IGroupesFenetre.
  CObjet& ObjetFenetre() override;
  void ListeControlesGroupe(const wchar_t* pszGroupe, std::vector<CChamp*>& controles) override;
  int32_t nGetEtatGroupe(const wchar_t* pszGroupe) override;
  bool bGroupeVisible(const wchar_t* pszGroupe) override;
  bool bGroupeEtatCoche(const wchar_t* pszGroupe) override;
  void ImposeNiveauGroupe(const wchar_t* pszGroupe, int32_t nNiveau) override;
  void GetRectangleGroupe(const wchar_t* pszGroupe, CRectangle& rc, uint32_t nDrapeaux) override;
  void SetProprieteGroupe(const wchar_t* pszGroupe, Property nPropriete, CValeur& valeur) override;
  bool bGetProprieteGroupe(const wchar_t* pszGroupe, Property nPropriete, CValeur& valeur) override;
  void SetVisibleGroupe(const wchar_t* pszGroupe, bool bVisible) override;

 private:
  // (width, height; -1 keeps a value, replace) the content size taken: the window back to its unscrolled origin, the
  // bars for the new size, a redraw. With replace, the window scrolls its content from now on and the controls take
  // their places when a bar appears as their unscrolled places.
  void AppliqueTailleContenu(int32_t nLargeur, int32_t nHauteur, bool bReplaceChamps);

  CConteneurChamps m_conteneur;
  // The state of each concern, in one block made with the window, so that this header needs none of their
  // definitions: each member below names its part of the block.
  struct Concerns;
  std::unique_ptr<Concerns> m_concerns;
  ox::WindowOpening& m_ouverture;
  ox::WindowDescription& m_description;
  ox::WindowSize& m_taille;
  ox::WindowScrolling& m_defilement;
  ox::WindowModal& m_modal;
  ox::WindowClosing& m_fermeture;
  ox::WindowTitle& m_titre;
  CChaine m_sTexteFond;
  int32_t m_nGenreTexteFond = 0;
  bool m_bModeInerte = false;
  bool m_bModeFenetre = false;
  bool m_bAffichageEdition = false;
  bool m_bAffichageRegles = false;
  ox::WindowPainting& m_peinture;
  ox::WindowFrame& m_cadre;
  ox::WindowMenus& m_menus;
  ox::WindowMessages& m_messages;
  ox::WindowKeyboard& m_clavier;
  ox::WindowFocus& m_focus;
  ox::WindowRemembered& m_memorisation;
  ox::WindowLinks& m_liens;
  ox::WindowMdi& m_mdi;
  ox::WindowTaskbar& m_barreTaches;
  ox::WindowValidation& m_validation;
  ox::WindowEffects& m_effets;
  ox::WindowLayouts& m_agencements;
  CInfoBulle* m_pclInfoBulle = nullptr;  // made on first use
  CEnsemble128 m_ensOptions;
  CEnsemble128 m_ensBloqueCombine;  // the last combination handed out by pclGetEnsembleBloque
  CChronoAction m_chronoAction;
  uint64_t m_nDebutOuverture = 0;  // tick at which the timed opening began; 0 when not timed
  CMinuterie* m_pclMinuterieStatistiques = nullptr;
  stChrono m_chronoInactivite;      // the idle period running; a start of 0 when none is measured
  uint64_t m_nDureeInactivite = 0;  // milliseconds
  IObjetFenetreVM* pclObjetVMStatistiques();
  void LibereMinuterieStatistiques();
  // Guards the transition-effect state, which an effect thread reads.
  CRITICAL_SECTION m_sectionEffet{};
};

#endif  // WINDOWS_WINDOW_WINDOW_H_
