// CChamp: the control interface shared by every control and by the window.
#ifndef CONTROLS_BASE_CONTROL_H_
#define CONTROLS_BASE_CONTROL_H_

#include <windows.h>

#include <stdint.h>

#include <memory>
#include <vector>

#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_transparency.h"
#include "controls/base/paint_options.h"
#include "controls/base/root_object.h"
#include "core/geometry/rectangle.h"
#include "windows/native_window/native_window.h"

class CChampListe;
class CChampStandard;
class CChampTable;
class CChampWin32;
class CContexteDessin;
class CControleur;
class CDoubleTampon;
class CCurseurSouris;
class CElementStyle;
class CEnsemble128;
class CFenetre;
class CFluxMemoire;
class CInfoBulle;
class CInterfaceChamp;
class CTampon;
class CVueChamp;
class CZonesActives;
class IImageChargee;
class IImagePeintre;
class IMinuterie;
namespace ox {
struct NamedTexts;
struct ZoneActive;
// Frees the named texts where their type is known.
struct NamedTextsDeleter {
  void operator()(NamedTexts* pTextes) const;
};
}  // namespace ox
class IReferenceChamp;
class IReglesMef;

namespace ox {
template <typename T>
class ReferenceSnapshot;
class IStatistiquesFenetre;
class WindowDisplayServices;
// The common layer's list 0 of numbers, and its input messages (each list ended by its mark).
inline constexpr int32_t kEndOfMessageList = 0;
// The kind of controller and view that a control makes for itself.
inline constexpr int32_t kCompanionKindOwn = 1;
// Result code of a style element that could not be made.
inline constexpr HRESULT kStyleNotMade = E_FAIL;
}  // namespace ox

// The control interface: one object per control or window, carrying the root (`CObjet`: count, name,
// identifier, properties) and the native-window base (`CFenetreWin`) on one `this` with one reference count. The
// spine is `CChamp` -> `CChampStandard` (every ordinary control) -> `CChampWin32` (controls with a native window
// of their own) -> the control; the window `CFenetre` and the internal tool windows stand on `CChamp` directly.
//
// State lives in member structs by concern, each in its own header: geometry, display state, hierarchy here;
// anchoring, focus order, transparency, stacking and the remembered value in the ordinary layer. A concern that
// only a few classes use stays in its own object, made on first need (clickable zones, the DPI scale table).
//
// Companions: a control makes its view (`pclCreeVue`, which paints into any drawing context, with or without a
// native window) and its controller (`pclCreeControleur`, which turns messages into actions) on first need and
// keeps them until it dies. Other modules hold it through its interface object (`pclGetInterface`), one per
// control, which forwards its references to the control's count.
//
// Messages of its native window go, in this order, to the filter of intercepted messages, to the controller, to
// the class's message map (`pfnGetTraitement`, each class's switch falling back to its base's), and last to the
// previous procedure. Handlers may run application code, which may destroy anything: they hold the control with
// a `KeepAlive` and stop when it says so.
//
// Role questions: base code never includes a concrete control. It asks a role cast (`pclGetSupport`,
// `pclGetChampWin32`, `pclGetChampListe`, `pclGetChampTable`, `pclGetChampLibelle`: the object when it belongs
// to the family, else null), the type number, or a virtual.
//
// Operations: every operation below has its place in the shape; each is declared once, here, and built by its
// own folder. An operation without `virtual` and without a body is still to be built: the commit that builds it
// gives the common layer's body and, when a class replaces it, makes it virtual (inner tables keep no order).
// Where the common layer's answer is plain (0, false, null or nothing), that is the body to give.
class CChamp : public CObjet, public CFenetreWin {
 public:
  // Every control block comes from the library's private heap.
  static void* operator new(size_t nOctets);
  static void operator delete(void* pBloc);

  // One count for the whole object: the root's. The native-window base reaches it through these.
  int32_t OXTHISCALL AjouteReference() override { return CObjet::AjouteReference(); }
  int32_t OXTHISCALL nLibereReference() override { return CObjet::nLibereReference(); }
  using CFenetreWin::Detruit;
  using CObjet::Detruit;
  const wchar_t* pszGetNom() const override { return CObjet::pszGetNom(); }

  // Interface object: made by `pclCreeInterface` (a class with an interface type of its own makes its
  // `CInterfaceChamp` subclass there), kept until the control dies; each `pclGetInterface` adds a reference.
  void* OXTHISCALL pclCreeInterface() override;
  CInterfaceChamp* pclGetInterfaceChamp() { return static_cast<CInterfaceChamp*>(pclGetInterface()); }
  // The common table of the interface object, with one reference.
  IReferenceChamp* pclGetReference();

  // The control is its own control, and its own complete object.
  CChamp* pclGetChamp() override { return this; }
  CChamp* pclCommeChamp() override { return this; }
  void* pclGetInterfaceObjetComplet() override { return pclGetInterface(); }
  HWND hGetFenetreSysteme() override { return hGetHwnd(); }
  int32_t nGetMotAttache() override { return nGetValeurAssociee(); }
  int32_t SetMotAttache(int32_t nValeur) override { return SetValeurAssociee(nValeur); }
  // The factory type number, a constant of the class.
  int32_t nGetTypeChamp() const { return nGetType(); }

  // State by concern.
  ox::ControlGeometry& Geometrie() { return m_geometrie; }
  const ox::ControlGeometry& Geometrie() const { return m_geometrie; }
  ox::DisplayState& EtatAffichage() { return m_etat; }
  const ox::DisplayState& EtatAffichage() const { return m_etat; }
  ox::ControlHierarchy& Hierarchie() { return m_hierarchie; }
  const ox::ControlHierarchy& Hierarchie() const { return m_hierarchie; }

  // Relatives and hierarchy.
  virtual void SetFenetreMere(CChamp* pclFenetre);
  void SetConteneur(CConteneurChamps* pclConteneur);
  CConteneurChamps* pclGetConteneur() const { return m_hierarchie.pclConteneur; }
  // The container of the object's own children: windows, container controls and the elements that hold
  // controls answer theirs; null for every other control.
  virtual CConteneurChamps* pclGetConteneurEnfants() { return nullptr; }
  // The window answers whether it is being destroyed; a control never is in this sense.
  virtual bool bEnDestruction() { return false; }
  // Whether the control's owner control is cleared when the control leaves its container.
  virtual bool bLibereProprietaire() { return false; }
  // Descendants, depth first: none for a control without children; a container control answers its children's.
  virtual int32_t nCompteDescendants() { return 0; }
  virtual CChamp* pclGetDescendant(int32_t) { return nullptr; }
  virtual void CollecteDescendants(ox::ReferenceSnapshot<CChamp>&) {}
  virtual int32_t nLibereCache(int32_t) { return 0; }
  // A container control empties itself of its children, each emptying itself first.
  virtual void VideEnfants() {}
  // The two steps after a control was made at run time, before and after its native window.
  virtual void InitialiseApresCreation() {}
  virtual void FinCreation() {}

  // Names. `SetNom` re-keys the control in every ancestor's name index, whatever the window's state.
  void SetNom(const wchar_t* pszNom) override;
  // The key of the control in the indexes: its name, or for an edit whose name carries an index in brackets
  // ("NAME[3]"), the part before the bracket; the full name is then a second key.
  virtual const wchar_t* pszGetNomIndex();
  virtual bool bNomAvecIndice();
  // A container control enters (removes) its children into (from) the indexes of an ancestor's container.
  virtual void IndexeEnfantsDans(CConteneurChamps& conteneur);
  virtual void DesindexeEnfantsDans(CConteneurChamps& conteneur);
  // Lookup by name in one of the modes of `ox::FindMode`.
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;
  void GetNomComplet(CChaine& sDestination) override;
  bool bExcluRecherche();
  void SetProprietaire(CChamp* pclProprietaire);
  CChamp* pclGetChampParent();
  bool bEstDescendant(CChamp* pclAncetre);
  // Stacking among siblings: every child, number 0 included, has its place in the container's stacking array.
  void SetOrdreEmpilement(int32_t nNumero, bool bApplique);
  void AppliqueOrdreEmpilement();
  // Controls whose native window stays above every sibling's, and controls that a window keeps last.
  virtual bool bFenetreAuSommet();
  virtual bool bToujoursEnHaut();
  // Overlaps with the siblings (the stacking of a whole container is the container's).
  void AjouteChevauchement(CChamp* pclAutre);
  void OublieChevauchements();
  void VideChevauchements();
  void VideListesChevauchement();
  bool bChevauchementGere(CChamp* pclChamp);
  // A container control's children forget their overlaps.
  virtual void OublieChevauchementsEnfants() {}
  // The window that holds the control (the window itself has none).
  CFenetre* pclGetFenetreMere();
  CChamp* pclGetChampFenetreMere() const { return m_hierarchie.pclFenetreMere; }
  // The window's answers to its controls (null for a control); `pclGetServicesAffichageMere` asks the parent window.
  virtual ox::WindowDisplayServices* pclGetServicesAffichage() { return nullptr; }
  ox::WindowDisplayServices* pclGetServicesAffichageMere() {
    return m_hierarchie.pclFenetreMere ? m_hierarchie.pclFenetreMere->pclGetServicesAffichage() : nullptr;
  }
  // The object whose scale applies; a table zoomed away from 100 answers its window's answer.
  virtual CChamp* pclGetObjetEchelle();
  // The start of the whole object, for code that holds only the control interface.
  CChamp* pclGetObjetComplet() { return this; }
  static CChamp* pclGetChampParHwnd(HWND hWnd);
  // Whether the control's native window still runs the library's own window procedure (no other procedure
  // subclassed it): only then does the library paint it.
  bool bFenetreGeree() const { return hGetHwnd() != nullptr && !bSousClasseeParAutre(); }
  // Cuts a region in the parent's client coordinates to the control's shape; a rectangular control, as every
  // control is so far, leaves it as it is.
  void FormeRegion(HWND /*hParent*/, HRGN /*hRegion*/) {}
  // Reads the native window's place back into the control's position, in the parent's client coordinates.
  void RelitPosition();

  // Role casts: the object when it belongs to the family, else null.
  virtual CChampStandard* pclGetSupport();
  virtual CChampWin32* pclGetChampWin32();
  virtual CChampListe* pclGetChampListe();
  virtual CChampTable* pclGetChampTable();
  virtual CChamp* pclGetChampLibelle();
  virtual bool bEstAscenseur();

  // Lists of numbers and input messages. The common lists: list 0 is {14}, list 1 none; the input messages are
  // mouse, wheel, keyboard and character, focus, scrolling, context menu, move, size and dropped files.
  // Lists 0 and 1 are the root's identifier lists: a class replaces `pnGetListeIdentifiants1` / `2`.
  const int32_t* pnGetListeIdentifiants1() const override;
  const int32_t* pnGetListeIdentifiants2() const override;
  const int32_t* pnGetListeNumeros1() const { return pnGetListeIdentifiants1(); }
  const int32_t* pnGetListeNumeros2() const { return pnGetListeIdentifiants2(); }
  virtual const UINT* pnGetMessagesSaisie();
  bool bEstMessageSaisie(UINT nMessage);
  bool bEstDansListe0(int32_t n) { return bEstDansListe(n, ox::kIdentifierListFirst); }

  // Messages: the filter, the controller, the class's map; false leaves the message to the previous procedure.
  bool TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) override;
  // The pre-processing of the filter: a table's in-place edit, the interceptions, blocked input.
  bool PretraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat);
  bool TraiteInterceptions(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat);
  // The filter of intercepted messages: the end of a table's in-place edit on a click elsewhere, the
  // application's interceptions, blocked input. True when the message was taken.
  bool bFiltreMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat);
  void InterceptMessage(UINT nMessage, void* pclProcedure);
  bool bTraiteCommandeMenu(UINT nCommande);
  bool bExecuteActionClicDroit();
  const wchar_t* pszGetActionClicDroit();
  bool bZoneNonTraitee(UINT nMessage, POINT point);
  bool bGardeSaisieTable();
  // Private messages and calls from other threads: a property write (0x76E) or read (0x777) from another thread
  // runs on the control's thread while the caller waits; the deferred frame refresh is posted once.
  bool bThreadDifferent();
  bool bHorsThreadPrincipal();
  void PosteMessageUnique();
  LRESULT nTraiteEcritureProprieteDistante(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteLectureProprieteDistante(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteMiseAJourDifferee(WPARAM wParam, LPARAM lParam);
  // Handlers of the common layer's message map.
  LRESULT nTraiteCreation(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteDestruction(WPARAM wParam, LPARAM lParam);
  LRESULT nTraitePeinture(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteImpression(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteTaille(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteDeplacement(WPARAM wParam, LPARAM lParam);
  LRESULT nTraitePositionChangee(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteCommande(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteNotification(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteCurseur(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteTouche(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteBoutonDroitEnfonce(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteBoutonDroitRelache(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteAide(WPARAM wParam, LPARAM lParam);
  LRESULT nCalculeZoneNonClient(WPARAM wParam, LPARAM lParam);
  LRESULT ActiveMolette(WPARAM wParam, LPARAM lParam);

  // Creation and the native window.
  HRESULT hrInitialiseStyle();
  virtual HRESULT hrCreeStyle();
  void LibereRendu();
  CElementStyle* pclGetStyle() const { return m_pclStyle; }
  void PrepareCreationFenetre();
  void GetRectangleConteneur(CRectangle& rc);
  void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond);
  void LibereObjets();
  // Creates the native window with the display state mapped through the restriction level; false with the
  // system's reason when it could not be made.
  bool bCreeFenetre(HWND hParent, int32_t nMode, CChaine* psRaison, const CRectangle* prc);
  bool bCreeFenetreSimple(HWND hParent, int32_t nMode);
  void DetruitFenetre();
  // Takes over a window that other code created, and gives it back.
  void AttacheFenetre(HWND hWnd);
  void DetacheFenetre();
  // The window's identifier, a hash of the control's name.
  void AffecteIdentifiantFenetre();
  void SetStyleFenetre(DWORD nStyle);
  void AppliqueStyleEtenduFenetre();
  void ReactiveSaisieFenetre();
  void ImprimeNonClient(HDC hdc);
  CChamp* pclGetCadreFenetreParente();
  void PurgeFileVista();
  bool bAFenetreSysteme() const { return hGetHwnd() != nullptr; }
  HWND hGetHwndControle();
  HWND hGetHwndRelais();
  void MontreFenetre(int32_t nMode);
  void ActiveSaisieFenetre(bool bActive);
  bool bSaisieFenetreActive();
  void RafraichitDansFenetre();
  void OuvreFenetreLiee();
  bool bProcedureFenetreInterne();
  void AjusteStylesEtendus(DWORD& nStyle, DWORD& nStyleEtendu);
  bool bCreeFenetreChamp(HWND hParent, int32_t nMode, CChaine* psErreur, const CRectangle* prc);
  virtual bool CreeFenetreSysteme(bool bVisible, HWND hParent, HWND hInsereApres);
  void RecreeFenetre(HWND hParent);
  virtual void PlaceApres(HWND hInsereApres);
  // Shows (mode 5) or hides (mode 0) the window, or adds the change to a deferred batch when the window's parent
  // is the one expected.
  virtual void SetVisibiliteFenetre(int32_t nMode, HDWP* phLot, HWND hParent);
  void AppliqueStyleFenetre();
  void MetAJourFenetre();
  void RafraichitMaintenant();
  void RelacheCapture();

  // Geometry and frame (device pixels unless named 96).
  void SetPosition(int32_t x, int32_t y);
  void SetTaille(int32_t nLargeur, int32_t nHauteur);
  void SetTaille96(int32_t nLargeur, int32_t nHauteur);
  void SetTailleDpi(int32_t nLargeur, int32_t nHauteur);
  void SetTailleClient(int32_t nLargeur, int32_t nHauteur);
  void SetTailleDecalee(int32_t nLargeur, int32_t nHauteur);
  void SetPosition96(int32_t x96, int32_t y96, uint32_t nDrapeaux);
  void SetPositionDpi(int32_t x, int32_t y, uint32_t nDrapeaux);
  void SetReferencePosition(int32_t x, int32_t y, uint32_t nDrapeaux);
  void MemorisePosition96();
  void GetRectangle(CRectangle& rc);
  void GetRectangle96(CRectangle& rc);
  void GetRectangleDpi(CRectangle& rc);
  void GetRectangleClient(CRectangle& rc);
  void GetRectangleFenetre(CRectangle& rc);
  void GetTaille96(SIZE& taille);
  void GetTailleMin(SIZE& taille);
  void GetTailleMax(SIZE& taille);
  int32_t nGetLargeurMin();
  int32_t nGetHauteurMin();
  void GetPositionFenetre(POINT& point);
  void GetOrigineConteneurs(POINT& point);
  void GetDecalageCadre(POINT& decalage);
  void RectVers96(CRectangle& rc);
  void RectDepuis96(CRectangle& rc);
  void ClientVersEcran(POINT& point);
  void EcranVersClient(POINT& point);
  void RecalculeTailleClient();
  // Anchoring at the control layer: the parent's change, once, from the reference rectangle.
  void AppliqueAncrage(const void* pParametres);
  int32_t nGetHauteur96() const { return m_geometrie.nHauteur96; }
  void SetRectangle(const CRectangle& rc, uint32_t nOptions);
  void GetOrigineClient(POINT& point);
  int32_t SetHauteurMin(int32_t nHauteur96);
  int32_t SetLargeurMin(int32_t nLargeur96);
  void SetReferenceTaille(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions);
  int32_t nGetHauteurReference() const { return m_geometrie.nHauteurReference; }
  void GetRectangleContenu(CRectangle& rc);
  void GetRectContenu(CRectangle& rc);
  void GetRectangleClientLocal(CRectangle& rc);
  void AgranditPourCadre(CRectangle& rc);
  void AjusteRectCadre(CRectangle& rc);
  void LimiteRectangle(CRectangle& rc);
  void CalculeTailleClient();
  void TailleChangee();
  virtual void CadreModifie(int32_t dx, int32_t dy);
  void Deplace();
  void GetDecalageConteneur(POINT& decalage);
  int32_t nGetBordureX();
  int32_t nGetBordureY();
  bool bPointDansControle(int32_t x, int32_t y);

  // State and visibility. The display state is 0 to 4 (`ox::DisplayStateValue`).
  void SetEtat(int32_t nEtat);
  void SetEtatBase(int32_t nEtat);
  // The focus leaves a control that hides or greys, unless the window's focus lock holds it.
  void DeplaceFocusAilleurs();
  void MetAJourEtat();
  // The restriction level only rises; the effective state is capped by it.
  void EleveRestriction(int32_t nNiveau);
  int32_t nEtatSelonRestriction(int32_t nEtat);
  bool bEstAffiche();
  virtual bool bASauver();
  bool bAffichageDiffere();
  bool bCreationDiffereePossible();
  bool bEtatValide(int32_t nEtat) const { return ox::bEtatValide(nEtat); }
  void SetVisible(bool bVisible, HDWP* phLot, HWND hParent);
  bool bEstVisibleRelais();
  bool bEstActif();
  bool bEstInactif();
  bool bEstSansSaisie();
  bool bSaisieAutorisee();
  void SetSuspendu(bool bSuspendu);
  bool bEstSuspendu() const { return (m_etat.nDrapeauxChamp & ox::kControlFlagSuspended) != 0; }
  virtual void SetRedessinBloque(bool bBloque);
  virtual bool bRedessinDemande();
  virtual bool bSourisDessus();
  bool bEtatAffiche6();
  virtual bool bRedessinActif();
  bool bCreeEnExecutionMarque();
  virtual bool bEstSousChamp();
  virtual void SetSurvol(bool bSurvol);
  void SetMarque(bool bMarque);
  // The parent window is in its marked state, which acts as design mode; true without a parent.
  bool bFenetreMarquee();
  // A window answers whether it is in its marked state.
  virtual bool bEtatMarque() { return false; }

  // Tooltip: the control's native window is a tool of its window's tooltip while its text is not empty. A null
  // text changes nothing; bit 0 of the flags takes the tip's width from the tool's rectangle.
  void SetBulle(const wchar_t* pszTexte, uint32_t nDrapeaux);
  void SetTexteBulle(const wchar_t* pszTexte);
  void RafraichitBulle(uint32_t nDrapeaux);
  bool bABulle() const { return !m_sBulle.bVide(); }
  const wchar_t* pszGetBulle() const { return m_sBulle.pszOuVide(); }
  void SupprimeBulle();
  // A window answers its tooltip, and whether a refresh of a tool's text keeps the pending mouse move (its kind 1,
  // and child windows of a non-MDI kind, do).
  virtual CInfoBulle* pclGetInfoBulle() { return nullptr; }
  virtual bool bInfoBulleGardeMouvement() { return false; }
  bool bAFocus();
  // Focus. Two bodies share the name: (mode, control out) passes the focus to a child by tab order; (mode,
  // window, control losing the focus, source) gives the keyboard focus.
  virtual bool DonneFocus(int32_t nMode, CChamp** ppclCible);
  bool DonneFocus(int32_t nMode, HWND hWnd, CChamp* pclPerdant, CObjet* pclSource);
  virtual bool bPeutPrendreFocus();
  bool bPeutRecevoirFocus();
  bool bPeutPerdreFocus();
  void PrendFocusSiAbsent();
  void NotifieEntree();
  void NotifieSortie();
  void MetAJourApresFocus();
  virtual bool bEditionEnCours();
  bool bNotificationEntreeSortie();
  bool bHorsElementSelection();
  bool bEstRepete(int32_t nGenre);
  // Despite its name: whether the control lets the mouse through (transparent to the mouse).
  bool bAccepteSaisieContexte();
  // Despite its name: whether the control's execution context runs with 8-bit strings (character mode 1 or 2).
  static bool bFenetreActive(CChamp* pclChamp);
  // A text into a value: an 8-bit string in the control's code page in 8-bit mode, else UTF-16; the second form
  // takes code page 1252 for the 8-bit string.
  void SetTexteDansValeur(CValeur& destination, const wchar_t* pszTexte);
  void SetTexteAnsiDansValeur(CValeur& valeur, const wchar_t* pszTexte);
  // Moves the focus to this control for a reason (`ox::FocusReason`) onto the native window H: runs the exit event
  // of P (the control that has the focus) when the reason asks, then this control's entry event, and sets the
  // native focus only when no event moved it meanwhile. S is the control on whose behalf the change is made.
  // False when an event refused or moved the focus elsewhere.
  bool bPrendFocus(int32_t nRaison, HWND hWnd, CChamp* pclPerdant, CChamp* pclDemandeur);
  // Whether the native window belongs to the control or to one of its parts.
  virtual bool bPossedeFenetreSysteme(HWND hWnd);
  // The control's focus flags and its self-exit flag, and the container that drives its focus (none here).
  virtual bool bIndicateurFocus1() { return false; }
  virtual bool bIndicateurFocus2() { return false; }
  virtual bool bSortieVersSoi() { return false; }
  virtual CChamp* pclGetConteneurPilote() { return nullptr; }
  // A control shown by a display holder asks it to show the control (reason 3); false without one.
  virtual bool bMontreParSupport(int32_t /*nMode*/) { return false; }
  // The control's own way of taking the native focus onto its window H.
  virtual void PrendFocusNatif(HWND hWnd) { SetFocus(hWnd); }
  // What a window answers during a focus change: the reason of the last change, the control about to gain the
  // focus while one runs, whether it becomes the application's current window, and whether it keeps the focus
  // for the driving container given.
  virtual void SetRaisonFocus(int32_t /*nRaison*/) {}
  virtual void SetChampFocusDemande(CChamp* /*pclChamp*/) {}
  virtual bool bDevientFenetreCourante() { return true; }
  virtual bool bGardeFocusPilote(CChamp* /*pclConteneur*/) { return false; }
  // Whether the window runs in diagnostic mode (a window object's query; other controls answer false).
  // TODO(windows): the window object answers its diagnostic mode.
  virtual bool bDiagnostic() { return false; }

  // Painting and invalidation. A paint entry takes the paint options word (`ox::PaintOption`): WM_PRINT's PRF_
  // bits low, the library's own bits from 0x10000. A control paints into any drawing context: its own window's,
  // a parent's, a capture's or a printer's.
  ox::PaintState& Peinture() { return m_peinture; }
  const ox::PaintState& Peinture() const { return m_peinture; }
  // The common paint entry: frame, background, client and children as the options ask, at the offset.
  void PeintAvecOptions(CContexteDessin& contexte, uint32_t nOptions, const POINT* pDecalage);
  bool bPeutPeindre(CContexteDessin& contexte, uint32_t nOptions);
  bool bSansCadre();
  virtual void PeintNonClient(HDC hdc, int32_t x, int32_t y);
  // The client paint into a context: with `bPrepare` the background behind the control is already there.
  virtual void Peint(CContexteDessin& contexte, bool bPrepare, HRGN hRegion);
  // The paint of the control in its own native window, through `pclTampon` when the caller buffers.
  void PeintFenetre(HDC hdc, bool bPrepare, CDoubleTampon* pclTampon);
  void PeintTampon(CContexteDessin& contexte, CDoubleTampon* pclTampon);
  void PeintCadre(CContexteDessin& contexte);
  void PeintContenu(CContexteDessin& contexte);
  void PeintContenuOpaque(CContexteDessin& contexte);
  void PeintContenuDefaut(CContexteDessin& contexte);
  virtual void PeintCadreEtTexte(CContexteDessin& contexte);
  void PeintSurcouche(CContexteDessin& contexte);
  void PeintMiroir(HDC hdc, int32_t x, int32_t y, DWORD nDisposition, uint32_t nOptions, int32_t nModeMiroir);
  void PeintDans(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nModeMiroir, uint32_t nOptions);
  void PeintDansContexte(CContexteDessin& contexte, const CRectangle& rc, uint32_t nOptions);
  // Children: the child windows in painting order, then each painted into the context.
  void PeintFenetresEnfants(CContexteDessin& contexte, int32_t x, int32_t y, uint32_t nOptions);
  void ListeFenetresEnfants(std::vector<ox::ChildPaintRecord>& tabEnfants);
  virtual void AjusteListeEnfants(std::vector<ox::ChildPaintRecord>& tabEnfants);
  void PeintFenetreEnfant(CContexteDessin& contexte, HWND hEnfant, CChamp* pclEnfant, int32_t x, int32_t y,
                          uint32_t nOptions);
  // What lies behind the control: its hosts, the parent's image and the controls below it.
  int32_t PeintFondTransparent(HDC hdc, const RECT* pRect, uint32_t nOptions, int32_t nEtat, const POINT* pDecalage);
  int32_t PeintFondParents(HDC hdc, const RECT* pRect, uint32_t nOptions, int32_t nEtat, const POINT* pDecalage);
  void PeintDepuisParent(CContexteDessin& contexte, const RECT& rect, int32_t nMode, const POINT* pDecalage,
                         uint32_t nOptions, HDC hdc);
  void PeintFondParentClient(CContexteDessin& contexte, uint32_t nOptions);
  void PeintFondParentFenetre(CContexteDessin& contexte, uint32_t nOptions);
  void PeintFondParentDecale(CContexteDessin& contexte, const RECT& rect, int32_t x, int32_t y);
  void PeintChampsRecouverts(CContexteDessin& contexte, const RECT& rect);
  void PeintParentConteneur(CContexteDessin& contexte, const POINT& position, uint32_t nOptions);
  // Window paint messages.
  bool bPeintureRedirigee();
  bool bPeintureGelee();
  // The control's own answers: it paints through a painter object; its painting is stopped; it paints even
  // with its window hidden; it paints its image in two passes; it lets its children be re-stacked for
  // painting; its drop-down list is shown.
  virtual bool bPeintParPeintre();
  virtual bool bPeintureArretee();
  virtual bool bPeintToujours();
  virtual bool bImageEnDeuxPasses();
  virtual bool bAccepteReordonnancement();
  virtual bool bListeDeroulee();
  bool bPeintParConteneur();
  bool bVisiblePourPeinture();
  // The window's device context around a paint, and the clip of the non-client parts.
  void DebutDessin(int32_t nBut, ox::DrawingRecord& enregistrement);
  void FinDessin(ox::DrawingRecord& enregistrement);
  int32_t nEtatFinDessin(HDC hdc, intptr_t a, intptr_t b, int32_t nEtat);
  HDC hGetDC();
  void LibereDC(HDC hdc);
  int32_t nEtatClip(HDC hdc);
  HDC hGetDCFenetre(int32_t nMode, HRGN hRegion);
  bool bRienAPeindre(HDC hdc);
  HRGN hCreeRegionCadre();
  void RedessineCadre();
  bool bPeintCouleurFond(CContexteDessin& contexte, const RECT& rect);
  void RemplitFond(HDC hdc, const RECT& rect, uint32_t nCouleur);
  void DessineRectFocus(CContexteDessin& contexte, int32_t nRetrait);
  void DessineFocusFenetre(CContexteDessin& contexte);
  int32_t nGetEtatImage();
  // Opacity, veil and background.
  int32_t nGetOpacite();
  void SetOpacite(int32_t nPourcentage);
  int32_t nGetModeVoile();
  bool bPeintureTamponnee();
  bool bFondParDefaut();
  bool bFondTransparent();
  bool bTranslucide();
  bool bCadreOpaque();
  bool bTransparentRecursif();
  bool bVoileFenetre();
  // Whether the control takes part in the window-level effects (greying, the tooltip relay).
  bool bAccepteEffetsFenetre(uint32_t nOptions);
  bool bAfficheFantome();
  bool bFondDeTable();
  void GetCouleurFond(uint32_t& nCouleur);
  bool bPeintFond(CContexteDessin& contexte);
  // The control's own answers, which classes give: false in the common layer.
  virtual bool bAfficheTexte();
  virtual bool bFondLaisseATable();
  virtual bool bTamponRequis();
  virtual bool bRenduOpacite();
  virtual bool bTransparenceParticuliere();
  virtual bool bContenuOpaque();
  virtual bool bRefuseVoile();
  virtual bool bGardeFond();
  virtual bool bRepeintDessus();
  virtual bool bModeRecouvrement();
  // Buffers, repaints before showing, bulk updates, capture and redirection: the control's own answers.
  virtual bool bPeintParDelegue();
  virtual bool bRepeintAvantAffichage();
  virtual bool bEnMiseAJourGroupee();
  virtual bool bPrendCapture();
  virtual bool bRedirectionActive();
  virtual void SetPeintApres(bool bApres);
  virtual bool bPeintApres();
  virtual void SetRepeintDessus(bool bDessus);
  // Overlaps with the siblings, besides the operations above.
  bool bEstAuDessus(CChamp* pclAutre);
  bool RetireChevauchement(CChamp* pclAutre, bool bDessus);
  bool bRecouvertParVoile();
  void TrieChampsRecouverts(std::vector<CChamp*>& tabChamps);
  void PeintChampRecouvert(CContexteDessin& contexte, CChamp* pclRecouvert, const RECT& rect, uint32_t nOptions);
  // Clipping helpers.
  int32_t ExclutRect(HDC hdc, const RECT& rect, const RECT& autre, bool bSauve, int32_t nMode, int32_t nEtat);
  int32_t ExclutBarres(HDC hdc);
  void CombineRegionRecouverts(HDC hdc, HRGN hRegion);
  void GetRectPeinture(int32_t nMode, RECT& rect);
  // Invalidation. `InvalideTout` has two bodies: (flags) redraws the whole native window and its frame;
  // (children, flags) does nothing while the control's invalidation lock is held, and otherwise invalidates the
  // control whole and, with children, each child too.
  void InvalideRect(const RECT* pRect, bool bEfface);
  void InvalideRectFenetre(const RECT* pRect, uint32_t nDrapeaux);
  void InvalideTout(uint32_t nDrapeaux);
  virtual void InvalideTout(int32_t nEnfants, uint32_t nDrapeaux);
  void ValideTout();
  void InvalideFenetre(const RECT* pRect, uint32_t nDrapeaux);
  void Invalide(const RECT* pRect, uint32_t nDrapeaux) override;
  void InvalideVoisinsTransparents(const RECT* pRect, uint32_t nDrapeaux);
  void RedessineRect(const RECT& rect, uint32_t nDrapeaux);
  void RedessineFreres();
  void InvalideEnfantsVisibles();
  void NoteMiseAJour(uint32_t nDrapeaux);
  void InvalideAvecDecorations();
  void DemandeRedessin();
  // Property 131: painting suspended while false.
  void SetAffichageActif(bool bActif);
  bool GetAffichageActif();
  void SignaleTaille(int32_t nLargeur, int32_t nHauteur);
  // Display animations.
  bool bDemarreAnimation(int32_t nRaison, const RECT& rect);
  void TermineAnimation();
  void AnnuleAnimation();
  void SetAnimationCourante(IMinuterie* pclAnimation);
  bool bAnimationEnCours();
  void TermineAnimationCourante(const RECT& rect);
  void LibereImage();
  void FinCollecteAnimation();
  void AnnuleCollecteAnimation();
  void RedessineApresAnimation(int32_t nGenre, bool bImmediat);
  void PeintPourTransition(HDC hdc, int32_t x, int32_t y, int32_t nEffet, CValeur valeur);
  void PeintFondPourTransition(HDC hdc);

  // Scroll-bar sub-controls (kind 0 horizontal, 1 vertical).
  bool bBarreVerticaleNecessaire();
  bool bBarreVerticaleFenetre();
  bool bBarreHorizontaleFenetre();
  bool bBarreVerticaleVisible();
  bool bBarreHorizontaleVisible();
  int32_t nGetPositionBarreVerticale();
  int32_t nGetPositionBarreHorizontale();
  void SetPositionBarre(int32_t nGenre, int32_t nPosition);
  int32_t nGetPlageBarreVerticale();
  int32_t nGetPlageBarreHorizontale();

  // Menus and automatic features.
  void* pclGetMenuContextuel();
  void AfficheMenuContextuel(int32_t x, int32_t y);
  void PrepareMenuAutomatique();
  void* pclGetListeFonctionnalites();
  // Automatic features. The effective blocked set joins the library's default set, the control's own set, its
  // owner's effective set and its window's; a command is allowed when its features miss that set.
  void GetEnsembleBloque(CEnsemble128& ensemble);
  // The control's own blocked set, which `Autorise` changes; null for an object that keeps none.
  virtual CEnsemble128* pclGetEnsembleBloquePropre() { return nullptr; }
  bool bEstAutorise(int32_t nCommande);
  // True for a command without a feature; otherwise `bEstAutorise`.
  bool bFonctionnaliteAutorisee(int32_t nCommande);
  // Removes the command's features from the control's own blocked set (allow) or adds them.
  void Autorise(int32_t nCommande, bool bAutorise);
  int32_t nGetStyleMenuFenetre();
  void MemoriseAppelantMenu();
  void GetPointMenuDefaut(POINT& point);
  bool bAMenuAutomatique();
  void AjouteOptionsAutomatiques(HMENU hMenu);
  void AjouteOptionsCommunes(HMENU hMenu);
  void GetTexteOption();
  virtual void ExecuteOptionAssociee(void* pclOption);
  virtual int32_t nGetLargeurOptionAssociee();

  // Views and controllers. The control owns both from `CreeVue` until `DetruitVues`.
  CVueChamp* pclGetVue() const { return m_pclVue.get(); }
  CControleur* pclGetControleur() const { return m_pclControleur.get(); }
  void CreeVue();
  void DetruitVues();
  // Each class makes its own view and controller; the common layer makes none.
  virtual CVueChamp* pclCreeVue();
  virtual CControleur* pclCreeControleur(int32_t nGenre);
  void NotifieTailleVue(const RECT& rect, SIZE taille, bool bCreation);
  void SignaleVue(intptr_t nValeur);
  intptr_t nQuestionVue();

  // Scales: DPI, zoom and code pages; the device value of a 96-dpi length is MulDiv(length, DPI, 96).
  int32_t nGetDpi(int32_t nMode);
  int32_t nDpiDepuis96(int32_t nValeur);
  int32_t nDpiVers96(int32_t nValeur);
  int32_t nLongueurVersEcran(int32_t nValeur);
  int32_t nLongueurDepuisEcran(int32_t nValeur);
  int32_t nAppliqueZoom(int32_t nValeur);
  int32_t nGetZoomFenetre();
  int32_t nZoomPolice(int32_t nValeur);
  bool bEchelleFixe();
  bool bEstZoome();
  virtual void SetJeuCaracteres(int32_t nJeu);

  // Context services. The execution context is `IContexteExecution` (`ox::ContexteExecution` casts it).
  void* pclGetObjetContexte();
  void* pclGetContexteOuDefaut();
  void* pclGetModuleImage();
  // b when the control's context runs its special mode, else a.
  int32_t nGetValeurSelonContexte(int32_t a, int32_t b);
  // Notifications: the application's code for the event runs when the parent window has a native window and its
  // notification filter accepts (control, code). The second form first hands the extra arguments to the context.
  int32_t nEnvoieNotification(int32_t nCode);
  int32_t nEnvoieNotificationArgs(int32_t nCode, int32_t nArguments, const OXMOT* pArguments);
  // The native window that owns a message about the control: its context's, else its window's; null without.
  HWND hGetFenetreProprietaire();
  // A message box owned by the right window; without an execution context, the system's with an empty caption.
  int32_t nBoiteMessage(const wchar_t* pszTexte, UINT nStyle, intptr_t nArgument);
  // The parent window exists and has its native window.
  bool bFenetreMereAFenetre();
  // Named texts of the control, kept in a table made on first use.
  void SetValeurNommee(const wchar_t* pszCle, const wchar_t* pszTexte);
  const wchar_t* pszGetValeurNommee(const wchar_t* pszCle);
  // The language's memory report: the root's estimate, 296 unless bit 0, the style element's unless bit 1.
  int32_t nGetTailleMemoire(uint32_t nDrapeaux);
  // The clickable zones, made on the first request; `ExecuteActionZone` runs a zone's action (nothing here).
  CZonesActives& Zones();
  virtual void ExecuteActionZone(const ox::ZoneActive& /*zone*/) {}
  void* pclGetObjetImage(CXError* pclErreur);
  void ErreurImageRefusee(CXError* pclErreur);
  bool bOperationImage(intptr_t a, intptr_t b, intptr_t c, CXError* pclErreur);
  bool bTraduitNomImage(const wchar_t* pszNom, CChaine& sNom);
  // Loads a picture for the control (its name redirected first) into the image reference, which is released
  // when nothing loads; `ChargeImageAvecTaille` answers the picture's size too.
  void ChargeImageControle(const wchar_t* pszNom, IImageChargee*& pclImage, SIZE* pTaille, int32_t nMode);
  void ChargeImageAvecTaille(const wchar_t* pszNom, intptr_t a, intptr_t b, IImagePeintre*& pclImage, SIZE& taille);
  bool bEstDansListeMessages(UINT nMessage, int32_t nListe);
  virtual bool bAvertissementParFenetre();
  int32_t nResoutIndice();
  virtual bool nGetValeurStyle(int32_t nCle, int32_t nDefaut, int32_t& nValeur);
  // Hands the error to the execution context for the control, unless the context reports one already.
  void RemonteErreur(CXError& erreur);
  // Asks the user for an end-user file through the execution context (the given one, else the parent window's):
  // the proposed path is the base name with the characters a file name cannot hold made "_", ".", the
  // extension, behind the default folder unless bit 2 of the flags. Bit 1 asks for a file to write, bit 0 for
  // another title and mode, bit 2 adds a password entry (filled into pMotDePasse). True with the chosen path.
  bool bSelectionneFichier(const wchar_t* pszTexte, const wchar_t* pszExtension, CChaine& sChemin,
                           const wchar_t* pszNomBase, void* pclContexte, uint32_t nDrapeaux, CValeur* pMotDePasse);
  void Active();
  int32_t nGetInfoApplication();
  int32_t nGetProprieteHote();
  bool bMesureTexte(const wchar_t* pszTexte, SIZE& taille, bool bRetourLigne);
  void GetNomCompletChemin(CChaine& sTexte);
  void GetChecksumTexte(CChaine& sTexte);
  bool bGetRepertoiresRedirection(CChaine& sSource, CChaine& sCible);
  void* pclCreeProtectionDonnees();
  void* pclGetProtectionDonnees();

  // Enclosing objects.
  void* pclGetInterfaceConteneur() override;
  virtual void* pclGetInterfaceElements();
  void* pclGetCellule();
  bool bGetChampModele(CChamp*& pclModele);
  bool bDansChampType43();
  bool bDansChampType98(CChamp*& pclConteneur);
  bool bDansHoteFenetreInterne();
  virtual bool bHebergeFenetreInterne();
  void* pclGetProprietaireLecture(int32_t nMode, void*& pSortie);
  intptr_t TransmetAuTableauDeBord(intptr_t nArgument);
  int32_t nGetOrdreEmpilement();

  // Persistence of the description and the data link.
  // The description record: the common part, then the type's part; `FinChargeDescription` runs once both are
  // read. Every count, size and property id read is bounded by the bytes that remain.
  void SauveDescription(CFluxMemoire& flux, CChamp* pclChamp);
  void ChargeDescription(CFluxMemoire& flux, CChamp* pclChamp);
  void SauveDescriptionBase(CFluxMemoire& flux, CChamp* pclChamp);
  void ChargeDescriptionBase(CFluxMemoire& flux, CChamp* pclChamp);
  // The type's record: the common part, then the type's own parts.
  virtual void SauveDescriptionType(CFluxMemoire& flux);
  virtual void ChargeDescriptionType(CFluxMemoire& flux);
  // The record of the control in a saved list (after its type id): its description, and for a container control
  // the block of its children.
  virtual void SauveEnregistrement(CFluxMemoire& flux);
  virtual void ChargeEnregistrement(CFluxMemoire& flux);
  // The type under which the control is made again; the type number unless a class says otherwise.
  virtual int32_t nGetTypeSauvegarde();
  void FinChargeDescription();
  void LitTexte(CFluxMemoire& flux, CChaine& sTexte);
  // Remembered value ("Val", "ValForce", "QUID", "Checksum", "MemoriserValeur") and the settings of a control,
  // all under its settings key: the window's save name and the control's name joined by a backslash, or the key
  // of the enclosing container-base control (or of the type-98 object's control) and the control's name.
  virtual void sGetCleSauvegarde(CChaine& sCle);
  virtual void SauveValeur();
  virtual bool bIdentificationValide();
  virtual void SauveMemoriserValeur();
  virtual void LitMemoriserValeur();
  virtual void sGetChecksum(CChaine& sTexte);
  uint32_t nGetChecksumBase();
  void EcritIdentification();
  bool bRestaureValeur();
  // Whether the automatic feature that remembers the value is offered for the control.
  virtual bool bMemoriserValeurDisponible();
  bool bValForce();
  void BasculeMemoriserValeur();
  void BasculeValForce();
  void ForceValForce();
  // The remembered-value mode (`ox::RememberMode`); the common layer keeps none and answers 0.
  virtual int32_t nGetModeMemorisation() { return 0; }
  virtual void SetModeMemorisation(int32_t /*nMode*/) {}
  // Made at run time by a container: such a control writes no identifier and its checksum is its type's alone.
  bool bCreeALExecution() const { return m_bCreeALExecution; }
  void SetCreeALExecution(bool bCree) { m_bCreeALExecution = bCree; }
  void SauveParametreTexte(const wchar_t* pszCle, const wchar_t* pszNom, const wchar_t* pszTexte);
  void SauveParametreEntier(const wchar_t* pszCle, const wchar_t* pszNom, int32_t nValeur);
  // Non-zero when the value was found; the text is set only then.
  int32_t nChargeParametreTexte(const wchar_t* pszCle, const wchar_t* pszNom, CChaine& sTexte);
  int32_t nChargeParametreEntier(const wchar_t* pszCle, const wchar_t* pszNom, int32_t nDefaut);
  void SauveModifUser(const wchar_t* pszCle, const CTampon& tampon);
  int32_t nChargeModifUser(const wchar_t* pszCle, CTampon& tampon);
  virtual void GetValeurChamp(CValeur& valeur);
  virtual void SetValeurChamp(CValeur& valeur);
  // What the parent window answers for its controls' settings; a window overrides them. The save name: the
  // window's alias unless it is empty, begins with "ALIAS_" or is the window's name followed by "_" and seven
  // hexadecimal digits, else its name.
  virtual void GetNomSauvegarde(CChaine& sNom);
  // The window notes a control whose remembered-value mode was stored in its "ListeMemoriserValeur".
  virtual void MemoriseValeurListe(CChamp* /*pclChamp*/) {}
  // Whether the application has code for the event on the control (its execution context answers).
  virtual bool bAProcedureEvenement(int32_t /*nEvenement*/) { return false; }
  // A window hears that one of its controls is removed.
  virtual void OnChampSupprime(CChamp* /*pclChamp*/) {}
  // The control's companion object, with a reference: the decoration rules of the controls that have them.
  virtual IReglesMef* pclGetCompagnon() { return nullptr; }
  // A new, free-standing decoration-rule list, with its creation reference.
  static IReglesMef* pclCreeCompagnon();
  // The window's usage statistics, with a reference; null when the window keeps none.
  virtual ox::IStatistiquesFenetre* pclGetStatistiques() { return nullptr; }
  // The window switched the remembering of values off for its controls.
  virtual bool bMemorisationDesactivee() { return false; }
  // The window's option store of its controls: false when the window keeps none; otherwise the option is read
  // (`bTrouve` says whether it exists) or written.
  virtual bool bLitOptionChamp(CChamp* /*pclChamp*/, int32_t /*nOption*/, bool& bTrouve, CValeur& /*valeur*/) {
    bTrouve = false;
    return false;
  }
  virtual bool bEcritOptionChamp(CChamp* /*pclChamp*/, int32_t /*nOption*/, const CValeur& /*valeur*/) { return false; }
  // The virtual-machine context object through which the control's application code and settings run: the
  // host container's when it gives one, else the parent window's; null without either.
  virtual void* pclGetContexteExecution();
  // The enclosing container-base control (an internal-window control and the like) whose key prefixes this
  // control's key: found from the control's container, through panes to their owner's container; null when
  // there is none.
  CChamp* pclGetChampConteneurBaseEnglobant();
  void SauveDescriptionCurseur(CFluxMemoire& flux);
  void ChargeDescriptionCurseur(CFluxMemoire& flux, uint32_t nVersionBase);
  void ApresChargementDescription();
  void RetablitLien();
  void SetCurseurHandle(HCURSOR hCurseur);

  // Shared operations. The control's text (property 5) for another thread, into a buffer of `nCapacite` bytes:
  // UTF-16, or the control's code page when its context runs with 8-bit strings; the answer is the bytes the text
  // takes, at most the capacity when a buffer is given.
  int32_t nLitTexteDansTampon(void* pTampon, int32_t nCapacite);
  // The element at a 1-based index of the caret-and-selection element that holds the control.
  CObjet* pclGetElement(int32_t nIndice, CXError* pclErreur);
  bool bATexte();
  bool bModeTexteAnsi();
  // "top,left,right,bottom sum" at 96 dpi, the sum being the tooltip's units: how end-user modification records
  // recognise a control.
  void sGetSignatureModif(CChaine& sSignature);
  void GetPosition96(POINT& point);
  void GetRectClientZero(CRectangle& rc);
  // The record of the control copied into bytes, and read back from them (a marked window's control keeps its
  // name); the style likewise.
  void CopieEnregistrementVersTampon(CTampon& tampon);
  void ChargeEnregistrementDepuisTampon(const CTampon& tampon);
  void CopieStyleVersTampon(CTampon& tampon);
  void ChargeStyleDepuisTampon(const CTampon& tampon);
  void EcritStyle(CFluxMemoire& flux);
  bool LitStyle(CFluxMemoire& flux);
  // A class's own style block after the style element's record; the common layer has none.
  virtual void EcritStyleType(CFluxMemoire&) {}
  virtual void LitStyleType(CFluxMemoire&) {}
  // The attached text: an empty text removes it.
  void SetTexteAttache(const wchar_t* pszTexte);
  const wchar_t* pszGetTexteAttache();

  // Value kept for the interface object.
  int32_t nGetValeurAssociee() const { return m_nValeurAssociee; }
  int32_t SetValeurAssociee(int32_t nValeur) { return m_nValeurAssociee = nValeur; }

  // Properties: the common layer's accessors come in its switch; see `SetProprieteParId`.
  void SetProprieteParId(Property nPropriete, CValeur& valeur) override;
  void GetProprieteParId(Property nPropriete, CValeur& resultat) override;
  // For property 4 only: skipped when the enclosing owner refuses caption writes; otherwise
  // `bSetProprieteParId`.
  bool bSetProprieteParIdFiltre(Property nPropriete, CValeur& valeur, CXError* pclErreur);

 protected:
  CChamp();
  ~CChamp() override;

 private:
  ox::ControlGeometry m_geometrie;
  ox::DisplayState m_etat;
  ox::ControlHierarchy m_hierarchie;
  ox::PaintState m_peinture;
  CElementStyle* m_pclStyle = nullptr;  // made by `hrCreeStyle`, released by `LibereRendu`
  std::unique_ptr<CVueChamp> m_pclVue;
  std::unique_ptr<CControleur> m_pclControleur;
  std::unique_ptr<CZonesActives> m_pclZones;                                 // made on the first zone
  std::unique_ptr<ox::NamedTexts, ox::NamedTextsDeleter> m_pclTextesNommes;  // made on the first named text
  CCurseurSouris* m_pclCurseur = nullptr;                                    // the mouse-cursor record, owned
  int32_t m_nValeurAssociee = 0;
  bool m_bCreeALExecution = false;
  CChaine m_sBulle;                  // the tooltip text
  bool m_bBulleEnregistree = false;  // the native window is a tool of the window's tooltip
};

// The diagnostic mode of a window object; false without one.
inline bool bDiagnosticActif(CChamp* pclFenetre) { return pclFenetre != nullptr && pclFenetre->bDiagnostic(); }

#endif  // CONTROLS_BASE_CONTROL_H_
