// CChamp: the control interface shared by every control and by the window.
#ifndef CONTROLS_BASE_CONTROL_H_
#define CONTROLS_BASE_CONTROL_H_

#include <windows.h>

#include <stdint.h>

#include <memory>
#include <vector>

#include <ox220obj/events.h>

#include "controls/base/control_type.h"
#include "controls/base/native_window.h"
#include "controls/base/paint_options.h"
#include "controls/base/root_object.h"
#include "core/geometry/rectangle.h"

class CChampJauge;
class CInterfaceVueSaisie;
class CTableImagesFenetre;
class CConteneurChamps;
class IInterfaceProgression;
class CChampListe;
class CDiffuseur;
class CHoteModifications;
class CChampStandard;
class CChampTable;
class CLienColonne;
class CChampWin32;
class CContexteDessin;
class CContexteQF;
class CControleur;
class CDoubleTampon;
class CCurseurSouris;
class CElementStyle;
class CEnsemble128;
class CChampSaisie;
class CObjetReference;
class CFenetre;
class CFluxMemoire;
class CInfoErreur;
class CMenu;
class COptionMenu;
class CInfoBulle;
class CRechercheChamp;
class CSurlignageRecherche;
struct RequeteRecherche;
class CInterfaceChampTete;
class CStyleTexte;
class CSourceDPI;
class CTampon;
class CVueChamp;
class CZonesActives;
class CZoneCliquable;
class IImageChargee;
class IImagePeintre;
class IMinuterie;
class CMesureChamp;
namespace ox {
struct EnregAnimation;
struct NamedTexts;
// Frees the named texts where their type is known.
struct NamedTextsDeleter {
  void operator()(NamedTexts* pTextes) const;
};
}  // namespace ox
class CVoletsChamp;
namespace ox {
class ElementHote;
struct DescriptionFields;
struct MouseEvent;
struct Stacking;
}  // namespace ox
class CListeMajDifferee;
struct CParamAncrage;
struct stEchelle;
class IReferenceChamp;
class IReglesMef;
class CCibleMef;
class CEffetsMefActifs;
class ISourceProcedureVM;
class CCadre;
class CListeCouleursPalette;

namespace ox {
class ChangeObserver;
class DisplayHolder;
class IEcouteurDiffusion;
struct Anchoring;
struct AnchoringPositions;
struct ControlEvents;
struct ControlGeometry;
struct ControlHierarchy;
struct DisplayState;
struct PaintState;
struct PropertyFields;
class ScaleTableHolder;
class InterceptionTable;
class WindowEventHost;
class WindowHelp;
class WindowInput;
class WindowMenuHost;
class WindowOptions;
class WindowPaintHost;
struct InputEvent;
struct InterceptionRecord;
}  // namespace ox

namespace ox {
template <typename T>
class ReferenceSnapshot;
class ObjectVisitor;
class IStatistiquesFenetre;
class WindowDisplayServices;
// The common layer's list 0 of numbers, and its input messages (each list ended by its mark).
inline constexpr int32_t kEndOfMessageList = 0;
// The kind of controller and view that a control makes for itself.
inline constexpr int32_t kCompanionKindOwn = 1;
// Result code of a style element that could not be made.
inline constexpr HRESULT kStyleNotMade = E_FAIL;
// Options of `CChamp::AppliqueOrdreEmpilement`.
enum StackingApplyOption : uint32_t {
  kStackingRepaint = 0x1,       // the control and the controls that cover it repaint
  kStackingKeepOverlaps = 0x2,  // the caller pairs the control's overlaps again itself
};
}  // namespace ox

// The control interface: one object per control or window, carrying the root (`CObjet`: count, name,
// identifier, properties) and the native-window base (`CFenetreWin`) on one `this` with one reference count. The
// spine is `CChamp` -> `CChampStandard` (every ordinary control) -> `CChampWin32` (controls with a native window
// of their own) -> the control; the window `CFenetre` and the internal tool windows stand on `CChamp` directly.
//
// State lives in member structs by concern, each in its own header: geometry, display state, hierarchy, painting,
// property fields and events here; anchoring, focus order, transparency, stacking and the remembered value in the
// ordinary layer. This header holds none of their definitions: the control's concerns live in one block made with
// the control (`Concerns`, in control.cpp), so that a change to one concern rebuilds only the code that includes
// its header. A concern that only a few classes use stays in its own object, made on first need (clickable zones).
//
// Companions: a control makes its view (`pclCreeVue`, which paints into any drawing context, with or without a
// native window) and its controller (`pclCreeControleur`, which turns messages into actions) on first need and
// keeps them until it dies. Other modules hold it through its interface object (`pclGetInterface`), one per
// control, which forwards its references to the control's count.
//
// Messages of its native window go, in this order, to the filter of intercepted messages, to the controller, to
// the class's message map (`CarteMessages`, each class's table over its base's, looked up once), and last to the
// previous procedure. Handlers may run application code, which may destroy anything: they hold the control with
// a `KeepAlive` and stop when it says so.
//
// Role questions: base code never includes a concrete control. It asks a role cast (`pclGetSupport`,
// `pclGetChampWin32`, `pclGetChampListe`, `pclGetChampTable`, `pclGetChampLibelle`: the object when it belongs
// to the family, else null), the type number, or a virtual.
//
// Operations: each is declared once, here, with its body in the source file of its concern; one that a class
// replaces is virtual (inner tables keep no order). An operation is declared when its body is written.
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
  CInterfaceChampTete* pclGetInterfaceChamp() { return static_cast<CInterfaceChampTete*>(pclGetInterface()); }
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
  CConteneurChamps* pclGetConteneur() const;
  // The name of the control this one was copied from (the first of a chain of copies); empty for no copy.
  const wchar_t* pszGetNomModele() const;
  // The container of the object's own children: windows, container controls and the elements that hold
  // controls answer theirs; null for every other control.
  virtual CConteneurChamps* pclGetConteneurEnfants() { return nullptr; }
  // (mode 0, amount) moves the control's content down by the amount (up when negative): the controls that it
  // holds. A control that holds none has nothing to move.
  virtual void DecaleContenu(int32_t nMode, int32_t nDecalage);
  // The window answers whether it is being destroyed; a control never is in this sense.
  virtual bool bEnDestruction() { return false; }
  // Whether the control's owner control is cleared when the control leaves its container.
  virtual bool bLibereProprietaire() { return false; }
  // Descendants, depth first: none for a control without children; a container control answers its children's.
  virtual int32_t nCompteDescendants() { return 0; }
  virtual CChamp* pclGetDescendant(int32_t) { return nullptr; }
  virtual void CollecteDescendants(ox::ReferenceSnapshot<CChamp>&) {}
  // (visitor) hands the control's own sub-objects (a table's columns and the like) to the visitor of a walk over
  // its window; a control without such sub-objects hands none.
  virtual void ParcourtSousElements(ox::ObjectVisitor& /*visiteur*/) {}
  // A container control empties itself of its children, each emptying itself first.
  virtual void VideEnfants() {}
  // The two steps after a control was made at run time, before and after its native window. The second tells a
  // control whose window has opened already that its native window exists (`OnFenetreCreee`).
  virtual void InitialiseApresCreation() {}
  virtual void FinCreation();
  // Its window is asked to close: a control answers false to keep the window open (an edit whose input must be
  // completed first). When the close is accepted, every control runs its closing step.
  virtual bool bAccepteFermetureFenetre() { return true; }
  virtual void FermetureFenetre() {}
  // A window fitted to its contents asks its anchored controls for the size their content wants: given the client
  // size (in and out), the largest width and height that the window allows and a word that the window passes as 0;
  // true when the content wants another size, written back. After the window was resized, each control that was
  // asked re-lays itself out (the fitting's argument, its width and height before the fitting).
  virtual bool bProposeTailleContenu(SIZE& /*taille*/, int32_t /*nLargeurMax*/, int32_t /*nHauteurMax*/,
                                     int32_t /*nReserve*/) {
    return false;
  }
  virtual void ApresTailleContenu(int32_t /*nArgument*/, int32_t /*nLargeurAvant*/, int32_t /*nHauteurAvant*/) {}
  // The first layout of a new native window: each control restores its remembered state (columns, splitter
  // positions...), finishes its initialisation, and once every control has, hears that the restore is over.
  virtual void RestaureEtatMemorise() {}
  // The window's save at closing: a control with a remembered layout or configuration (columns, panes, splits)
  // writes it here, reading the bits of the window's exclusion word that concern it. A control without either
  // has nothing to write.
  virtual void SauveDisposition(int32_t /*nExclusions*/) {}
  virtual void SauveConfiguration() {}
  // The window's "initial size" option: whether the control's remembered layout (columns, panes, splits) left the
  // designed one, and putting it back. A control without one answers no and has nothing to put back.
  virtual bool bDispositionModifiee() { return false; }
  virtual void RestaureDispositionInitiale() {}
  // A control that carries alternative layouts of its own takes its window's layout mode (at opening, at creation,
  // after a size change) and chooses among its own (an internal window).
  virtual bool bAAgencementsPropres() { return false; }
  virtual void RecoitModeAgencement(int32_t /*nMode*/) {}
  // A zoom of the window: each control hears when it begins and when it has ended, around the rescaling of every
  // length; a control that zooms its own content under the user's gesture (Ctrl with the wheel) keeps the window
  // from zooming while the cursor is over it.
  // TODO(containers): the org chart zooms its own content.
  virtual void DebutZoom() {}
  virtual void FinZoom() {}
  virtual bool bGereGesteZoom() { return false; }
  virtual void FinInitialisation() {}
  virtual void ApresRestauration() {}
  // A dockable bar arranges the visible bars docked at one edge of its window in lines (flags: bit 0 packs them,
  // bit 1 stores their new places as designed); the window asks one of its bars after its size changed. Any other
  // control has nothing to arrange.
  virtual void RangeBarresDuCote(int32_t /*nCote*/, uint32_t /*nDrapeaux*/) {}
  // The window was shown or hidden: a floating dockable bar shows its frame only while the window and the bar are
  // both visible. Any other control has no frame of its own.
  virtual void MontreCadreFlottant(bool /*bFenetreVisible*/) {}
  // The native window of the frame in which a dockable bar floats; null for a docked bar and any other control.
  virtual HWND hGetCadreFlottant() { return nullptr; }
  // The steps of the opening of the control's window: its initialisation code (notification 0), the preparation
  // of its display, the end of the opening, and the news that the window's native window exists.
  virtual void ExecuteInitialisation();
  virtual void PrepareAffichage() {}
  virtual void ApresOuverture() {}
  virtual void OnFenetreCreee() {}
  // A text shown after the control's caption (the seconds left on a window's validation button); controls without a
  // caption of their own ignore it.
  virtual void SetSuffixe(const wchar_t* /*pszSuffixe*/) {}
  // The user's input as the window checks it: the modified state that the window clears, and whether the control
  // is a mandatory input left empty or not valid for its mask, which shows itself as such when asked.
  virtual void EffaceModification();
  // The modified-by-user state: set, it marks the control's window modified too; a window keeps its own marker.
  virtual void SetModifie(bool bModifie);
  bool bEstModifie() const;
  // ---- Who hears of the control's changes
  // The control's change observer (none for an ordinary control): the control holds one reference of it; setting
  // another, or none, drops that reference.
  ox::ChangeObserver* pclGetObservateurModification() const { return m_pclObservateurModification; }
  void SetObservateurModification(ox::ChangeObserver* pclObservateur);
  bool bTenuParObservateur() const { return m_pclObservateurModification != nullptr; }
  // Hands the user's change of the control to its change observer, when it has one.
  void NotifieObservateur();
  // The control's bindings: the listeners that hear each change of its value, the code as their first word and the
  // control as the second. The list holds one reference of each.
  void AjouteLiaisonModification(ox::IEcouteurDiffusion* pclLiaison);
  void RetireLiaisonModification(ox::IEcouteurDiffusion* pclLiaison);
  // Tells the bindings that the control's value changed (`ox::kBindingValueChanged`). A control held by a table or
  // a looper tells nothing: its holder answers for it.
  void NotifieLiaisons(int32_t nCode);
  // The control's own empty value, the value that stands for "nothing" in place of its kind's: none until it is
  // given one; a value of type code 0 takes it away.
  bool bAValeurVidePropre() const;
  void GetValeurVidePropre(CValeur& valeur) const;
  void SetValeurVidePropre(const CValeur& valeur);
  virtual bool bSaisieObligatoireManquante() { return false; }
  virtual void SignaleSaisieObligatoire() {}
  // The control checks its input (the window's check before a validation button's click): false when it fails,
  // the failure reported on the control itself. Controls without input of their own pass.
  virtual bool bVerifieSaisie() { return true; }
  // The control checks that its data binding reaches its records, the failure put into the details and reported
  // on the control: false then. Controls without binding pass.
  virtual bool bVerifieLiaison(CInfoErreur& /*info*/) { return true; }
  // Whether a container up the control's chain keeps its value from being stored where its holder (a table's row,
  // a looper's) would store it. No container of this library keeps its children's values so: every control
  // answers false, as its interface object's slot of that test does.
  virtual bool bValeurNonStockee() { return false; }
  // The loading mark: raised while a holder (a container column's row) puts one of its rows' values into the
  // control, lowered after. A control that behaves otherwise while it is loaded (an edit follows its formatting
  // rules for the row) keeps it; the others have nothing to do.
  virtual void SetMarqueChargement(bool /*bChargement*/) {}

  // Names. `SetNom` re-keys the control in every ancestor's name index, whatever the window's state.
  void SetNom(const wchar_t* pszNom) override;
  // The key of the control in the indexes: its name (a repeated control's repetition name), or for an edit whose
  // name carries an index in brackets ("NAME[3]"), the part before the bracket; the full name is then a second key.
  virtual const wchar_t* pszGetNomIndex();
  // A repeated control (the copy of a template that a looper's row holds): the name under which it is addressed,
  // its template's, and the 0-based row that it repeats the template for; its own name and -1 for any other.
  const wchar_t* pszGetNomRepetition();
  int64_t nGetLigneRepetition();
  virtual bool bNomAvecIndice();
  // A container control enters (removes) its children into (from) the indexes of an ancestor's container.
  virtual void IndexeEnfantsDans(CConteneurChamps& conteneur);
  virtual void DesindexeEnfantsDans(CConteneurChamps& conteneur);
  // Lookup by name in one of the modes of `ox::FindMode`.
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;
  void GetNomComplet(CChaine& sDestination) override;
  bool bExcluRecherche();
  // Whether the control belongs to the window's control group of that name: one of the comma-separated names of
  // its group list (the whole list when it holds no comma), compared without case; never with an empty list.
  bool bEstDansGroupe(const wchar_t* pszGroupe);
  // Whether both controls belong to control groups and one group of this control is also one of the other's.
  bool bPartageGroupe(CChamp& autre) const;
  void SetProprietaire(CChamp* pclProprietaire);
  CChamp* pclGetChampParent();
  // True when the object is one of this control's descendants.
  bool bEstDescendant(CChamp* pclObjet);
  // The host container's answer to its property query, which a host that handles it itself replaces; 0 without
  // a host container.
  virtual int32_t nGetProprieteHote();
  // Stacking among siblings: every child, number 0 included, has its place in the container's stacking array.
  void SetOrdreEmpilement(int32_t nNumero, bool bApplique);
  // A new stacking number takes effect: overlaps paired again, native window re-stacked, covering controls
  // repainted (`ox::StackingApplyOption`).
  void AppliqueOrdreEmpilement(uint32_t nOptions = ox::kStackingRepaint);
  // Controls whose native window stays above every sibling's, and controls that a window keeps last.
  virtual bool bFenetreAuSommet();
  virtual bool bToujoursEnHaut();
  // Overlaps with the siblings (the stacking of a whole container is the container's).
  void AjouteChevauchement(CChamp* pclAutre);
  void OublieChevauchements();
  void VideChevauchements();
  // Empties both overlap lists; a container control first takes its children out of its overlappers' lists.
  virtual void VideListesChevauchement();
  bool bChevauchementGere(CChamp* pclChamp);
  // A container control's children forget their overlaps.
  virtual void OublieChevauchementsEnfants() {}
  // The window that holds the control (the window itself has none).
  CFenetre* pclGetFenetreMere();
  CChamp* pclGetChampFenetreMere() const;
  // Whether the control's updates are held back: its window's withheld-updates flag (the runtime sets it while it
  // builds the window), and true for a control with no parent window. An internal tool window withholds nothing.
  bool bMiseAJourRetenue() const;
  // The window's answers to its controls (null for a control); `pclGetServicesAffichageMere` asks the parent window.
  virtual ox::WindowDisplayServices* pclGetServicesAffichage() { return nullptr; }
  ox::WindowDisplayServices* pclGetServicesAffichageMere();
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
  // A progress bar answers itself, and the interface through which other modules and threads drive it.
  virtual CChampJauge* pclGetChampJauge() { return nullptr; }
  virtual IInterfaceProgression* pclGetInterfaceProgression() { return nullptr; }
  virtual CChampTable* pclGetChampTable();
  // The control shown in the cell under a client point of a table-like control (a container column's child in that
  // row, or the column's own control whose window stands there); null for a control without cells.
  virtual CChamp* pclGetChampSousPoint(int32_t /*x*/, int32_t /*y*/) { return nullptr; }
  virtual CChamp* pclGetChampLibelle();
  // A label's option word (a label whose bit 0x20 is set is never its window's title label); 0 for other controls.
  virtual uint32_t nGetOptionsLibelle() { return 0; }
  // A button's kind (3: the window's closing button); -1 for other controls.
  virtual int32_t nGetGenreBouton() { return -1; }
  // The picture that a button has loaded from this path (the empty text for none, case counts) in this kind, with
  // its size, that another button of its window may share instead of loading it again; null when it has none loaded
  // (its loading deferred), for another path or kind, and for other controls. No reference is taken for the caller.
  virtual IImagePeintre* pclGetImageChargee(const wchar_t* /*pszChemin*/, int32_t /*nGenre*/, SIZE* /*pTaille*/) {
    return nullptr;
  }
  // The record of the library's dialog box that the control's window shows while it opens, or null.
  virtual void* pclGetBoiteDialogue() { return nullptr; }
  virtual bool bEstAscenseur();
  // A scroll bar made by the control core as one of a control's built-in bars: it becomes embedded, with that
  // orientation. Other controls ignore it.
  virtual void PrepareBarreIntegree(bool /*bVerticale*/) {}
  // A built-in scroll bar takes its range and position from its owner's scroll information (bar 1 vertical, 0
  // horizontal), making its window first when it has none. Other controls ignore it.
  virtual void MetAJourDepuisProprietaire(int32_t /*nBarre*/) {}
  // An owner control hears that one of its sub-controls changed by the user's hand, with the sub-control's own
  // code of the change (a range scroll bar's `ox::RangeChange`, a stand-alone scroll bar's event number). Owners that
  // follow their sub-controls replace it.
  virtual void SousChampModifie(CChamp* /*pclSousChamp*/, int32_t /*nCode*/) {}

  // Lists of numbers and input messages. The common lists: list 0 is {ox::kEventReset}, list 1 none; the input
  // messages are mouse, wheel, keyboard and character, focus, scrolling, context menu, move, size and dropped files.
  // Lists 0 and 1 are the root's identifier lists: a class replaces `pnGetListeNumeros1` / `2`.
  const int32_t* pnGetListeNumeros1() const override;
  const int32_t* pnGetListeNumeros2() const override;
  virtual const UINT* pnGetMessagesSaisie();
  bool bEstMessageSaisie(UINT nMessage);
  bool bEstDansListe0(int32_t n) { return bEstDansListe(n, ox::kIdentifierListFirst); }

  // Messages: the filter, the controller, the class's map; `Handled::No` leaves the message to the previous
  // procedure.
  ox::Handled TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) override;
  // The common layer's message map; each class's map holds its own entries over its base's.
  const Carte& CarteMessages() const override;
  // The roles that a window plays for the controls it holds, each for one kind of caller: input (keys, shortcuts,
  // the wheel's zoom, tooltip notifications), menus, help, events, painting and the description's options. A
  // window answers itself, any other control null; the `...Mere` forms ask the control's parent window.
  virtual ox::WindowInput* pclGetSaisieFenetre() { return nullptr; }
  virtual ox::WindowMenuHost* pclGetMenusFenetre() { return nullptr; }
  virtual ox::WindowHelp* pclGetAideFenetre() { return nullptr; }
  virtual ox::WindowEventHost* pclGetEvenementsFenetre() { return nullptr; }
  virtual ox::WindowPaintHost* pclGetHotePeinture() { return nullptr; }
  virtual ox::WindowOptions* pclGetOptionsFenetre() { return nullptr; }
  ox::WindowInput* pclGetSaisieFenetreMere();
  ox::WindowMenuHost* pclGetMenusFenetreMere();
  ox::WindowHelp* pclGetAideFenetreMere();
  ox::WindowEventHost* pclGetEvenementsFenetreMere();
  ox::WindowPaintHost* pclGetHotePeintureMere();
  ox::WindowOptions* pclGetOptionsFenetreMere();

  // The filter that runs before a control's own handling of a message: the pre-processing (the end of a table's
  // in-place edit on a click elsewhere, the application's interceptions, blocked input), then the owner control's
  // interceptions and inner-control hook, the time of the last input, and the relay to the window's tooltip.
  // The result is in lResultat when the message was taken.
  ox::Handled FiltreMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat);
  // The message entry of the control's primary interface: the filter, for callers that name the window first (the
  // handle is not used).
  ox::Handled FiltreMessageInterface(HWND hInutilise, UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat);
  // The owner control's part of the filter: handled when the owner took the message.
  ox::Handled FiltreParProprietaire(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat);
  // An owner control's hook on the messages of the controls it hosts (the hosted control's window is given);
  // handled when it took the message. The common layer takes none.
  virtual ox::Handled TraiteMessageControleInterne(HWND hControle, UINT nMessage, WPARAM wParam, LPARAM lParam,
                                                   LRESULT& lResultat);
  // Mouse messages go to the window's tooltip when the control relays them itself (`ox::kPaintRelaysTooltip`).
  void RelaieInfoBulle(UINT nMessage, WPARAM wParam, LPARAM lParam);
  ox::Handled PretraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat);
  ox::Handled TraiteInterceptions(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat);
  void TermineSaisieTableSurClic(UINT nMessage, WPARAM wParam);
  bool bEstSaisieBloquee(UINT nMessage, WPARAM wParam, LPARAM lParam, uint32_t nDrapeaux);
  // Interceptions: the application's procedures for a message of this control (message 0: every message).
  void InterceptMessage(UINT nMessage, ISourceProcedureVM* pclProcedure);
  bool bAjouteInterception(UINT nMessage, ox::InterceptionRecord* pEnregistrement, int32_t nMode);
  bool bSupprimeInterception(int32_t nIdentifiant);
  void LibereInterceptions();
  bool bEstIntercepte(UINT nMessage);
  ox::Handled AppelleProcedureInterception(ox::InterceptionRecord& enregistrement, UINT nMessage, WPARAM wParam,
                                           LPARAM lParam, LRESULT& lResultat);
  // A class whose unnamed controls still run interceptions answers true.
  virtual bool bInterceptionSansNom() { return false; }
  // After an application procedure ran for a message (bTraite: its answer stops the control's own handling).
  virtual void ApresInterception(UINT nMessage, WPARAM wParam, LPARAM lParam, bool bTraite);
  void MemorisePointDepot(HDROP hDepot);
  // The controller's first look at a mouse or cursor message: false when it is consumed before the controller
  // acts on it, as a left button press is while the window's end-user modification runs. The application's
  // procedures have run already; classes that redirect input to sub-controls answer here.
  virtual bool bPreTraiteSouris(UINT nMessage, ox::InputEvent& evenement);
  // Whether the end-user modification of the layout runs in this window; a window answers its own state.
  virtual bool bModeModificationActif() { return false; }
  // Table edits: whether a click on this control keeps a table's in-place edit going.
  virtual bool bGardeSaisieTable() { return false; }
  virtual bool bBloqueFinSaisieTable() { return false; }
  virtual bool bEstFenetreDe(HWND hWnd) { return hWnd && hWnd == hGetHwnd(); }

  // Commands and the right button.
  virtual bool bTraiteCommandeMenu(UINT nCommande);
  // Whether the command identifier is one that the control handles itself through WM_COMMAND (a menu option with it
  // is sent back as a command); an ordinary control asks its window.
  virtual bool bEstCommandeInterne(UINT nCommande);
  // Keys the window gives its controls: whether the control claims a key for itself (the default, cancel and
  // help buttons, a user shortcut; the common claim is the control's own keyboard shortcut), the press of the
  // control from the keyboard (a mnemonic or a shortcut; nothing in the common layer), and its click as the
  // keyboard and the language raise it (nothing in the common layer).
  virtual bool bRevendiqueTouche(int32_t nTouche, intptr_t nDonnees);
  virtual void ActiveParClavier() {}
  // A shortcut that the current control takes for itself when no control, menu or window key took it (kinds with
  // keys of their own answer; the common layer takes the options of the control's own context menu).
  virtual bool bTraiteRaccourciClavier(int32_t nCode) { return bTraiteRaccourciMenuContextuel(uint32_t(nCode)); }
  virtual void Clic() {}
  // A press on a control (the child) inside an internal-window control (the window) that this control owns, before
  // the child handles it: a table makes the row of its detail window current. True when nothing had to be done.
  virtual bool SurClicDansDetail(CChamp* /*pclEnfant*/, CChamp* /*pclFenetre*/, const ox::MouseEvent& /*evenement*/) {
    return true;
  }
  // Whether the control may be pressed by its window's automatic validation (only a button can).
  virtual bool bAccepteValidationAuto() { return false; }
  LRESULT nExecuteCommande(WPARAM wParam, LPARAM lParam);
  virtual bool bExecuteActionClicDroit();
  const wchar_t* pszGetActionClicDroit();
  // A left or right button press handed to the control as if it had been pressed on its window (wParam the
  // button and key state, lParam the point in the window's client coordinates); nothing without a window.
  void TransmetClicGauche(WPARAM wParam, LPARAM lParam);
  void TransmetClicDroit(WPARAM wParam, LPARAM lParam);
  // Gives the mouse message to the clickable zones: whether one took it.
  ox::Handled TraiteZones(UINT nMessage, POINT point);
  virtual void DoubleClic(int32_t x, int32_t y);

  // Private messages and calls from other threads: a property write or read from another thread
  // runs on the control's thread while the caller waits; the deferred frame refresh is posted once.
  bool bThreadDifferent();
  bool bHorsThreadPrincipal();
  void PosteMessageUnique();
  // A property write or read redirected to the window's thread; false when the caller is on that thread.
  bool bRedirigeEcriture(Property nPropriete, CValeur& valeur);
  bool bRedirigeLecture(Property nPropriete, CValeur& valeur);
  LRESULT nTraiteEcritureProprieteDistante(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteLectureProprieteDistante(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteCreationFenetreDistante(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteMiseAJourDifferee(WPARAM wParam, LPARAM lParam);
  // The frame refresh that `DemandeRedessin` asks for and the deferred refresh runs.
  virtual void ExecuteRafraichissementCadre();
  LRESULT nCreeSaisieRiche(WPARAM wParam, LPARAM lParam);
  // Handlers of the common layer's message map.
  LRESULT nTraiteCreation(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteDestruction(WPARAM wParam, LPARAM lParam);
  LRESULT nTraitePeinture(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteImpression(WPARAM wParam, LPARAM lParam);
  // WM_PRINTCLIENT: the device context's origin is the client corner, not the outer one of WM_PRINT.
  LRESULT nTraiteImpressionClient(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteTaille(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteDeplacement(WPARAM wParam, LPARAM lParam);
  LRESULT nTraitePositionEnCours(WPARAM wParam, LPARAM lParam);
  LRESULT nTraitePositionChangee(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteFondEfface(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteDessinElement(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteMesureElement(WPARAM wParam, LPARAM lParam);
  // A class that takes WM_WINDOWPOSCHANGING itself once the common layer corrected it.
  virtual bool bTraitePositionEnCours();
  // The part of the old client area that keeps its pixels in the new one, as destination and source.
  virtual void CalculeRectsValides(const RECT& ancienClient, const RECT& nouveauClient, RECT& destination,
                                   RECT& source);
  LRESULT nTraiteCommande(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteNotification(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteCurseur(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteCodeDialogue(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteTouche(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteToucheSysteme(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteToucheSystemeRelachee(WPARAM wParam, LPARAM lParam);
  LRESULT nTransmetSaisie(WPARAM wParam, LPARAM lParam, UINT nMessage);
  LRESULT nTraiteSelectionMenu(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteCaractereMenu(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteEtatInterface(WPARAM wParam, LPARAM lParam);
  LRESULT nRenvoieCouleur(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteBoutonDroitEnfonce(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteBoutonDroitRelache(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteDoubleClicNonClient(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteAide(WPARAM wParam, LPARAM lParam);
  LRESULT nFiltreMessage(WPARAM wParam, LPARAM lParam);
  LRESULT nTraiteCadreModifie(WPARAM wParam, LPARAM lParam);
  LRESULT bTraiteRaccourciFenetre(WPARAM wParam, LPARAM lParam);
  LRESULT nRenvoieObjet(WPARAM wParam, LPARAM lParam);
  LRESULT nCalculeZoneNonClient(WPARAM wParam, LPARAM lParam);
  LRESULT ActiveMolette(WPARAM wParam, LPARAM lParam);
  // Whether the control holds HTML text (an HTML edit answers its own notifications).
  virtual bool bTexteHtml();
  // The number of the message the class's map is handling, for handlers that serve several.
  UINT nGetMessageCourant() const { return m_nMessageCourant; }
  // The painting of the control is held back (a class answers while it may not paint).
  virtual bool bPeintureBloquee() { return false; }

  // Mouse relays of controls that host sub-controls, and the relay to the window's tooltip.
  void RelaieBoutonGaucheEnfonce(int32_t x, int32_t y);
  void RelaieBoutonGaucheRelache(int32_t x, int32_t y);
  void RelaieDoubleClic(int32_t x, int32_t y);
  void RelaieBoutonDroitEnfonce(int32_t x, int32_t y);
  void RelaieDeplacementSouris(int32_t x, int32_t y);
  void RelaieBoutonGaucheNonClient(int32_t x, int32_t y);
  void RelaieMessageBulle(UINT nMessage, WPARAM wParam, LPARAM lParam);
  // The end user shows or hides the control (property 73); a control hidden so is left out of saving. 0 when the
  // property refused the value, and the saving flag is then unchanged.
  int32_t bChangeVisibiliteUtilisateur(CValeur& valeur);
  // Whether the control may show a message of its own now (an edit field's warning, a label's).
  bool bPeutAfficherMessage();
  // Whether the application handles a mouse button or move message on the control.
  bool bAEvenementsSouris();
  // The control's click test: whether a click on it does something of the application's (code for its click, or
  // its mouse buttons handled).
  bool bReagitAuClic();
  // End-user modification rights: bit n + 1 grants right n; a control inside a type-88 control never has bits
  // 3 and 4.
  int32_t nGetDroitsModif();
  bool bDroitModif(int32_t n);
  void SetDroitsModif(int32_t nDroits) { m_nDroitsModif = nDroits; }

  // Mouse cursor (property 12): a system cursor by number, the library's hand, or a cursor file.
  void SetCurseur(CValeur& valeur);
  void GetCurseur(CValeur& valeur);
  void ChargeCurseur();
  bool bAppliqueCurseur(int32_t nZone);
  // The cursor that the window's WM_SETCURSOR shows for the hit code: the control's own; a control type that
  // chooses by what lies under the mouse answers for itself. False lets the system choose.
  virtual bool bAppliqueCurseurSouris(int32_t nZone) { return bAppliqueCurseur(nZone); }
  // While the end-user edit layer holds the control, the mouse moves and sizes it: a control without a cursor of
  // its own shows the arrow.
  bool bCurseurFlecheImpose();
  bool bSansInteractionSouris();
  CCurseurSouris& Curseur();

  // Help: the topic of the control's help context in its window's help file.
  // Help asked at a point of the screen (F1 over the control, the caption's "?"): a table takes its column's.
  virtual void AideAuPoint(int32_t x, int32_t y);
  void AfficheAideContexte(int32_t nContexte);
  bool bEmuleAideContexte(const wchar_t* pszFichierAide, int32_t nContexte);
  virtual bool bAfficheMessageAide();
  // Whether help can be shown for the control: a help message or context of its own, or its owner's.
  bool bAideDisponible();
  // The help file that the control's help opens: its parent control's, else its window's (an MDI child without
  // one takes the application's first active window's); null without one.
  const wchar_t* pclGetContexteAide();
  int32_t nGetContexteAide() const { return m_nContexteAide; }
  void SetContexteAide(int32_t nContexte) { m_nContexteAide = nContexte; }
  void SetMessageAide(const wchar_t* pszMessage, const wchar_t* pszTitre);
  // The control's status-bar text, shown in its window's status bar; an owned control without one shows its
  // owner's. `AfficheAide` is what the control shows there when it takes the focus.
  void SetMessageBarre(const wchar_t* pszTexte) { m_sMessageBarre.Affecte(pszTexte ? pszTexte : L""); }
  void AfficheMessageBarre();
  virtual void AfficheAide() { AfficheMessageBarre(); }

  // The frame object of the control's style, or null.
  CCadre* pclGetCadre();
  // What raising the control's events needs of it.
  ox::ControlEvents& Evenements() { return m_evenements; }

  // Creation and the native window.
  HRESULT hrInitialiseStyle();
  virtual HRESULT hrCreeStyle();
  void LibereRendu();
  CElementStyle* pclGetStyle() const { return m_pclStyle; }
  // A class's create-style operation hands its own kind of element over here, with its reference.
  void AdopteStyle(CElementStyle* pclStyle) { m_pclStyle = pclStyle; }
  // The control takes the new element's reference, releasing any previous one: a class's `hrCreeStyle`, and a
  // control that gives a part of its own element to a control it is made of.
  void SetStyle(CElementStyle* pclStyle);
  // The resolution source of the control's style element, fonts and text styles.
  CSourceDPI* pclGetMesure();
  void PrepareCreationFenetre();
  void GetRectangleConteneur(CRectangle& rc);
  // The class hook for WM_CREATE; a class that adjusts its native window at creation sets bTraite.
  virtual void TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond);
  // Stores the window rectangle's top-left corner, in parent coordinates, as the control's position.
  void MemoriseOrigineFenetre();
  // Releases the helper objects that depend on the native window (at its destruction and re-creation).
  virtual void LibereObjets();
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
  // Whether the desktop window manager renders the non-client area of the control's native window.
  bool bRenduNCActif() const;
  HWND hGetHwndControle();
  HWND hGetHwndRelais();
  void MontreFenetre(int32_t nMode);
  void ActiveSaisieFenetre(bool bActive);
  bool bSaisieFenetreActive();
  void RafraichitDansFenetre();
  // Opens the window that the control names: the object of that name gets the click notification (18); a name
  // that finds nothing is warned of (10602). A control whose own window went with the opening waits for the
  // left button to be up and drops its pending release, so that the click does not reach what lies below.
  void OuvreFenetreLiee();
  void SetNomFenetreLiee(const wchar_t* pszNom) { m_sNomFenetreLiee.Affecte(pszNom ? pszNom : L""); }
  bool bProcedureFenetreInterne();
  // No foreign procedure subclasses the control's window or the window of a control above it that overlaps it
  // (or the parent window answers that of itself).
  bool bSansSousClassementExterne();
  void AjusteStylesEtendus(DWORD& nStyle, DWORD& nStyleEtendu);
  bool bCreeFenetreChamp(HWND hParent, int32_t nMode, CChaine* psErreur, const CRectangle* prc);
  virtual bool CreeFenetreSysteme(bool bVisible, HWND hParent, HWND hInsereApres);
  void RecreeFenetre(HWND hParent);
  virtual void PlaceApres(HWND hInsereApres);
  // Shows (mode 5) or hides (mode 0) the window, or adds the change to a deferred batch when the window's parent
  // is the one expected.
  virtual void SetVisibiliteFenetre(int32_t nMode, HDWP* phLot, HWND hParent);
  // Re-applies the native styles that the control's settings give to its window; a control made of several
  // native windows re-applies those of its parts too.
  virtual void AppliqueStyleFenetre();
  void MetAJourFenetre();
  void RafraichitMaintenant();
  void RelacheCapture();

  // Geometry and frame (device pixels unless named 96).
  void SetPosition(int32_t x, int32_t y);
  // A position relative to the control's containers, placed in its window's coordinates.
  void SetParentVolet(int32_t x, int32_t y);
  // Sizes the control in pixels; a real change is told to its container.
  void SetTaille(int32_t nLargeur, int32_t nHauteur);
  // A control class that moves its window itself replaces it.
  virtual void SetTaille96(int32_t nLargeur, int32_t nHauteur);
  // Sizes from pixels of the control's resolution, kept at 96 dpi. It takes a size only: a placement in pixels of
  // the resolution, with its flags, is `SetPositionDpi`.
  void SetTailleDpi(int32_t nLargeur, int32_t nHauteur);
  void SetTailleClient(int32_t nLargeur, int32_t nHauteur);
  void SetTailleDecalee(int32_t nLargeur, int32_t nHauteur);
  // The primary interface's resize; containers and tabs lay their content out again first. Ends in `SetTaille`.
  virtual void Redimensionne(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions);
  void SetPosition96(int32_t x96, int32_t y96, uint32_t nDrapeaux);
  void SetPositionDpi(int32_t x, int32_t y, uint32_t nDrapeaux);
  // The control's origin, from which anchoring moves it; `ox::kKeepFirst` keeps x, `ox::kKeepSecond` keeps y. A table
  // takes its columns' widths as their anchoring references when x changes.
  virtual void SetReferencePosition(int32_t x, int32_t y, uint32_t nDrapeaux);
  void MemorisePosition96();
  // {x, y, x + width, y + height} of the current rectangle.
  void GetRectangle(RECT& rc);
  void GetRectangle96(CRectangle& rc);
  // The design rectangle in device pixels, {left, top, right, bottom}.
  void GetRectangleDpi(RECT& rc);
  void GetRectangleTaille96(RECT& rc);
  // {0, 0, client width, client height}, or the interior rectangle when asked, in window client coordinates.
  void GetRectangleClient(RECT& rc, bool bInterieur);
  void GetRectangleFenetre(RECT& rc, int32_t nMode);
  void GetTaille96(SIZE& taille);
  void GetTailleMin(SIZE& taille);
  void GetTailleMax(SIZE& taille);
  int32_t nGetLargeurMin();
  int32_t nGetHauteurMin();
  void GetPositionFenetre(POINT& point);
  // After a move or a resize: the plane order again, and this control's own overlaps, none of the others'.
  void RecalculeChevauchementsPropres();
  // Adds the client origins of every container up to the parent window.
  void GetOrigineConteneurs(POINT& point);
  // x and y become the control's client origin in its parent.
  void AjouteOrigineParent(int32_t& x, int32_t& y);
  // A container control up the chain lets what lies behind it show through.
  bool bConteneurTransparent();
  void PointVersConteneur(POINT& point);
  void RectVersConteneur(RECT& rc);
  void GetDecalageConteneurs(POINT& decalage);
  // The displacement that the control's container applies to it; {0, 0} in the common layer.
  virtual void GetDecalageConteneur(POINT& decalage) { decalage = POINT{}; }
  bool bFenetreVisible();
  // Shortcuts: 0xFFFF after masking with 0x08FFFFFF is none.
  bool bSansRaccourci();
  bool bRaccourciCorrespond(uint32_t nTouche, uint32_t nOptions);
  // The keyboard shortcut (description field 15); none for a control outside the ordinary layer.
  uint32_t nGetRaccourci();
  // Where the client area starts in the outer rectangle, mirrored for a right-to-left window.
  void GetDecalageCadre(POINT& decalage);
  void AjouteDecalageCadre(RECT& rc);
  void AjouteDecalageCadrePoint(POINT& point);
  void RetireDecalageCadre(POINT& point);
  void RetireDecalageCadreRect(RECT& rc);
  void GetRectangleInterieur(RECT& rc);
  void GetRectangleClient0(RECT& rc);
  // The client area's size in device pixels: the native window's while it has one, else the recorded geometry's.
  void GetTailleClient(SIZE& taille);
  void AjouteOrigineClient(POINT& point);
  void RetireOrigineClient(POINT& point);
  void EcranVersClientParent(POINT& point);
  void EcranVersClientParentPoint(POINT& point);
  void MemoriseTailleFenetre();
  // The parent of the control's window, or null for a popup; for a control in a caret-and-selection element, the
  // window of the element's host control.
  HWND hGetFenetreParente();
  // The native window that the control's place counts from: its container's owner's when that owner has a window
  // of its own (a container control, a pane, a looper row), else the window's.
  HWND hGetHwndHote();
  bool bEstDroiteAGauche();
  static bool bFenetreDroiteAGauche(HWND hWnd);
  void RectClientVersEcran(RECT& rc);
  void RectEcranVersClient(RECT& rc);
  void EcranVersClientPoint(POINT& point);
  void GetEpaisseurCadre(int32_t& nHorizontale, int32_t& nVerticale);
  void SetTailleFenetre(int32_t nLargeur, int32_t nHauteur);
  // Tells the control's container that its size changed from `ancienne` (nothing when it did not).
  void SignaleTailleAuConteneur(SIZE ancienne);
  virtual void DeplaceFenetreControle(int32_t x, int32_t y);
  void RectVers96(CRectangle& rc);
  void RectDepuis96(CRectangle& rc);
  void ClientVersEcran(POINT& point);
  void EcranVersClient(POINT& point);
  void RecalculeTailleClient();
  // Anchoring at the control layer: the parent's change, once, from the reference rectangle. List-like, edit,
  // image and container controls replace it.
  virtual void AppliqueAncrage(const CParamAncrage& parametres);
  // The growth (dx, dy) of a control for a parent's change: its width and height rates of the change, on the axes
  // where it grows, after the splitters' correction.
  void CalculeDecalageAncrage(int32_t dx, int32_t dy, POINT& decalage);
  // The smallest client size at which the control still shows its content, from the size in `taille`; false when
  // the control has no such rule (the common layer). Container controls answer from their growing children.
  virtual bool bCalculeTailleMinimale(SIZE& taille, int32_t x, int32_t y, int32_t z);
  // The anchoring state; only ordinary controls have one (null for the window and the tool windows).
  virtual ox::Anchoring* pclGetAncrage() { return nullptr; }
  // The anchoring flags that the control follows now; a control may answer fewer than it keeps.
  virtual int32_t nGetAncrage();
  bool bAncrageSuspendu();
  // Whether the control follows its parent's size at all, horizontally, vertically.
  bool bEstAncre();
  bool bAncreHorizontalement();
  bool bAncreVerticalement();
  // The anchoring query of a number, as changes by kind ask them: 1 anchored at all, 2 horizontally,
  // 3 vertically, any other anchored at all.
  bool bSuitAncrageGenre(int32_t nRequete);
  void SetSeparateurAncrage(int32_t nAxe, int32_t nCote, CChamp* pclSeparateur);
  CChamp* pclGetSeparateurAncrage(int32_t nAxe, int32_t nCote);
  // The parent's change of client size from its reference size, as the container reports it; false without a
  // container.
  bool bGetVariationParent(int32_t& dx, int32_t& dy);
  // The setters of the anchoring flags (property 47) and of the four rates (92 to 95): the reference rectangle
  // follows, so that the control stays where it is under the parent's current size.
  void SetDrapeauxAncrage(int32_t nDrapeaux);
  void SetTauxAncrage(Property nPropriete, int32_t nTaux);
  // The reference becomes what puts the control where it stands now when its parent has changed by (dx, dy): the
  // next anchoring pass, measured from the same start, leaves it there.
  void RebaseReferenceAncrage(int32_t dx, int32_t dy);
  int32_t nGetTauxAncrage(Property nPropriete);
  void CorrigeAncrageSeparateurs(ox::AnchoringPositions& positions);
  // A splitter's displacement from its reference position for a parent change: what the user dragged it by,
  // plus its own anchored share. A control that is no splitter never moves its neighbours: 0.
  virtual int32_t nDecalagePour(int32_t nVariation);
  // Before its container control is resized in design mode, a splitter attaches the controls on its sides again
  // from their current sizes. Other controls have nothing to prepare.
  virtual void PrepareRedimensionnement() {}
  // After the window's controls followed a resize, a splitter that its anchoring left beyond the room of its
  // neighbours moves back inside its limits, asking `maj` to repaint the window. Other controls stay.
  virtual void RestreintAuxLimites(CListeMajDifferee& /*maj*/) {}
  // A control that this splitter may hold leaves its container: the splitter lets it go.
  virtual void OublieControle(CChamp* /*pclChamp*/) {}
  // A copy made at run time joined this splitter's container: the splitter takes it on the side where it lies.
  virtual void ControleAjoute(CChamp& /*champ*/) {}
  int32_t nGetHauteur96() const;
  void SetRectangle(const CRectangle& rc, uint32_t nOptions);
  void GetOrigineClient(POINT& point);
  // Limits at 96 dpi; 0 is no minimum, 0x7FFFFFFF no maximum. Each answers the value stored. A window keeps the
  // client part of its minimum too.
  virtual int32_t SetHauteurMin(int32_t nHauteur96);
  virtual int32_t SetLargeurMin(int32_t nLargeur96);
  int32_t SetHauteurMax(int32_t nHauteur96);
  int32_t SetLargeurMax(int32_t nLargeur96);
  // Flag 4 keeps the first value, flag 2 the second.
  // A container control with `ox::kReferenceChildrenToo` also makes each child's current size its reference.
  virtual void SetReferenceTaille(int32_t nLargeur, int32_t nHauteur, uint32_t nOptions);
  void SetTailleEtPosition();
  void GetTailleDpi(int32_t& nLargeur, int32_t& nHauteur);
  void GetPositionDpi(int32_t& x, int32_t& y);
  int32_t nGetHauteurReference() const;
  // {0, 0, outer width, outer height} less the frame's drawing (from the 96-dpi size without a window).
  void GetRectangleContenu(RECT& rc);
  // The rectangle in which the control lays out its text, in client coordinates: the client area, unless the
  // control places its text itself (an edit centres a single line).
  virtual void GetRectangleTexte(RECT& rc, uint32_t nDrapeaux);
  // The client rectangle with a window, else the frame's content moved to the origin.
  void GetRectDessin(RECT& rc);
  void GetRectangleClientFenetre(RECT& rc);
  void GetRectangleInterieurFenetre(RECT& rc);
  // Client to screen through the holding window (mode 1 never through a layout cell), and back: a control that
  // a layout cell places takes its origin from its position in its parent window, shifted by its cell.
  static constexpr int32_t kOrigineSansCellule = 1;
  void GetOrigineDansFenetre(RECT& rc, int32_t nMode);
  void RectFenetreVersChamp(RECT& rc);
  // The screen origin of a control placed by a layout cell; false (origine untouched) for any other control.
  bool bOrigineParCellule(int32_t nMode, POINT& origine);
  // The control's own shift of its origin inside its layout cell; the common layer adds none.
  virtual void AjusteOrigineCellule(POINT& /*origine*/) {}
  void ClientFenetreVersClient(POINT& point);
  void DecaleSiParentDroiteAGauche(RECT& rc);
  void RectFenetreVersClient(RECT& rc);
  void PointParentVersClient(POINT& point);
  // The drawing origin offset: 0 here, the scroll offset of scrolling containers.
  virtual void GetDecalageParent(POINT& decalage);
  void RetireOrigineDessin(POINT& point);
  void AjouteOrigineDessin(RECT& rc);
  void GetRectangleClientLocal(CRectangle& rc);
  void AgranditPourCadre(RECT& rc);
  // Reduces a rectangle to what the control's frame leaves inside it (mirrored for a right-to-left control, never
  // enlarged); a control that draws no frame of its own leaves the rectangle as it is.
  virtual void AjusteRectCadre(RECT& rc);
  // Takes from a rectangle the bands that the control keeps in its frame, outside its client area, after the
  // frame's margins (a table's column header band); nothing here.
  virtual void RetireBandesCadre(RECT& /*rc*/) {}
  // Clamps a proposed {left, top, right, bottom} to the scaled limits, keeping its top-left corner.
  virtual void LimiteRectangle(RECT& rc);
  void CalculeTailleClient();
  void TailleChangee(int32_t nLargeur, int32_t nHauteur);
  // The control's frame or client size changed by (dx, dy).
  virtual void CadreModifie(int32_t dx, int32_t dy);
  // Moves and resizes: what must be repainted after them joins the update list, which runs once every control
  // of the pass has moved.
  virtual void NotifieDeplacement(int32_t dx, int32_t dy, CListeMajDifferee* pclListe, uint32_t nOptions);
  void NotifieRedimensionnement(int32_t dw, int32_t dh, CListeMajDifferee* pclListe);
  void MajBarresApresTaille(int32_t dw, int32_t dh, int32_t nAncienneLargeurClient, int32_t nAncienneHauteurClient,
                            int32_t nLargeurClient, int32_t nHauteurClient, CListeMajDifferee* pclListe);
  static void RedessineArbre(CListeMajDifferee* pclListe, HWND hFenetre, const RECT& rect);
  // A rectangle of hParent expressed in hFenetre's client coordinates.
  static void GetRectDansFenetre(HWND hFenetre, HWND hParent, const RECT& rect, RECT& sortie);
  // The view's areas uncovered by a resize: the strip below and the strip to the right of the old client area.
  virtual void CalculeZonesTaille(int32_t dw, int32_t dh, RECT& bas, RECT& droite);
  // Shifts the anchoring reference by the change of the parent's rectangle.
  void DecaleReference(const RECT& ancien, const RECT& nouveau);
  // Makes the current position and size the anchoring reference; option 4 keeps the horizontal values, 2 the
  // vertical ones.
  virtual void FixeReference(uint32_t nOptions);
  // Moves the control by (dx, dy), the vertical rates (properties 313 and 314) turning part of dy into a height
  // change; the fractions of a pixel are kept for the next move.
  void DeplaceAvecTaux(int32_t dx, int32_t dy, uint32_t nOptions);
  bool bATauxVerticaux();
  // The window's content scrolled by (dx, dy) (positive: the view moves right and down): the control moves the other
  // way, its anchoring reference with it, so that a later layout keeps it scrolled. The flag says that the window
  // holds a visible HTML control.
  void DeplacePourDefilement(int32_t dx, int32_t dy, bool bHtmlVisible);
  // The control must be redrawn rather than scrolled when its window scrolls.
  bool bDefilementParRedessin() { return false; }
  // Has the system compute the native window's frame again (after a scroll bar of its own showed or hid).
  void RafraichitCadre();
  // Brings the native window's place, size and frame up to date with the control. A call from another thread is
  // run on the window's thread; a control whose native window is still to be made is only marked, and placed
  // once the window exists; a call made while the update runs is ignored.
  virtual void ActualisePlacement();
  // (popup window, its popup options, anchor rectangle in/out) a control against which a popup window is placed may
  // move the screen rectangle that the popup is glued to; an ordinary control keeps its window rectangle.
  virtual void AjusteRectAncre(CFenetre* /*pclPopup*/, uint32_t /*nOptionsPopup*/, RECT& /*rect*/) {}
  // The edit or combo box that the control, as an anchor, belongs to (null for the others), and the screen rectangle
  // of that control's input zone, which a popup is then glued to.
  virtual CChamp* pclGetChampSaisieAncre() { return nullptr; }
  virtual void GetRectZoneSaisieEcran(RECT& /*rect*/) {}
  // Mode 1 lets the control place itself through its window-side placement; any other mode moves its window.
  void Deplace(int32_t x, int32_t y, int32_t nMode);
  virtual void PlaceFenetre(int32_t x, int32_t y);
  int32_t nGetBordureX();
  int32_t nGetBordureY();
  // The container whose coordinates the control's position is in: its own, except for a tab pane's control beside
  // the page, whose position is in the tab's coordinates (the tab's container). Null outside a container.
  CConteneurChamps* pclGetConteneurCoordonnees();
  bool bPointDansControle(int32_t x, int32_t y);

  // State and visibility. The display state is 0 to 4 (`ox::DisplayStateValue`).
  virtual void SetEtat(int32_t nEtat);
  void AppliqueEtatBase(int32_t nEtat);
  // The focus leaves a control that hides or greys, unless the window's focus lock holds it.
  void DeplaceFocusAilleurs();
  // The restriction level only rises; the effective state is capped by it.
  void EleveRestriction(int32_t nNiveau);
  int32_t nEtatSelonRestriction(int32_t nEtat);
  bool bEstAffiche();
  // Whether the control answers on screen: its flag, its rows, its layers and its containers.
  bool bEstVisible() override;
  bool bPeutRecevoirSaisie();
  bool bVisibleHorsRangee();
  // Repetition: kind 0 none, 1 or 2 in row mode (its own row test, a repeated row holding it), 4 or 8
  // repeated. Computed once and kept; `which` 4 of `bEstEnModeRangee` computes afresh.
  int32_t nGetGenreRepetition();
  // A copy made for a looper's row is told its kind (4 or 8) when it is read.
  void SetGenreRepetition(int32_t nGenre) { m_nGenreRepetition = nGenre; }
  bool bEstEnModeRangee(int32_t nQuel);
  bool bRepeteRecursif(int32_t nQuel);
  // The control whose events run now: the control itself outside row mode, else the instance of its cell's
  // current row (none until rows exist).
  CChamp* pclGetInstanceCourante();
  // Layers: a control with layer number 0 is on every layer.
  bool bHorsCoucheCourante();
  bool bMemesCouches(CChamp* pclAutre);
  bool bSurCouche(int32_t nCouche, bool bRecursif);
  bool bCouchesContiennent(int32_t nCouche);
  // The planes, layers and panes of the control; only ordinary controls have them.
  virtual ox::Stacking* pclGetEmpilement() { return nullptr; }
  // The panes of a tab in which the control shows; only ordinary controls have them.
  virtual CVoletsChamp* pclGetVolets() { return nullptr; }
  // What a window answers for itself: the layer it shows now (0: no particular layer, every control shows).
  virtual int32_t nGetCoucheCourantePropre() { return 0; }
  // What a window answers for itself: whether the names that controls keep of other controls are checked.
  virtual bool bVerifieNomsPropre() { return false; }
  virtual bool bASauver();
  bool bAffichageDiffere();
  bool bCreationDiffereePossible();
  void SetVisible(bool bVisible, HDWP* phLot, HWND hParent);
  bool bEstVisibleRelais();
  bool bEstActif();
  bool bEstInactif();
  bool bEstSansSaisie();
  // The second state flag of the description, while the control is not inactive.
  bool bSaisieSecondaire();
  // Whether the control takes input now; a control type with its own rules answers for itself.
  virtual bool bSaisieAutorisee();
  virtual void SetSuspendu(bool bSuspendu);
  bool bEstSuspendu() const;
  virtual void SetRedessinBloque(bool bBloque);
  virtual bool bRedessinDemande();
  virtual bool bSourisDessus();
  bool bEtatAffiche6();
  virtual bool bRedessinActif();
  bool bCreeEnExecutionMarque();
  virtual bool bEstSousChamp();
  // The control's edit part: an edit answers itself, a control made around an edit (a combo box) that edit; null
  // for the others.
  virtual CChampSaisie* pclGetPartieSaisie() { return nullptr; }
  // The group option: a group that drives its members sets it on each of them. A control under it leaves its
  // focus handling, notifications, title behaviour, size checks, effect restarts and taskbar updates to the
  // group. A control made of sub-controls passes the option on to them.
  bool bOptionGroupe() const;
  virtual void SetOptionGroupe(bool bGroupe);
  virtual void SetSurvol(bool bSurvol);
  // The control's mark (the "checked" property); a control whose drawing or behaviour follows it adds its own.
  virtual void SetMarque(bool bMarque);
  // The parent window is in its marked state, which acts as design mode; true for an ordinary control without a
  // parent window, false for a window or a tool window without one.
  bool bFenetreMarquee();
  // A window answers whether it is in its marked state.
  virtual bool bEtatMarque() { return false; }

  // Colours: the host container's default colour, else the library's default. A text style whose colours leave
  // the background to the context takes the background its place gives (a bound row, a table row); with its
  // second default colour it takes the control's default colour. The previous colour goes to the out value.
  virtual uint32_t nGetCouleurDefaut();
  bool bAppliqueCouleurFond(CStyleTexte& style, uint32_t& nAncienne);
  void AppliqueCouleurFond(CStyleTexte& style, uint32_t& nAncienne);

  // The window handle belongs to the control: its own native window or a scroll-bar sub-control's.
  bool bEstFenetreDuChamp(HWND hWnd);
  // Placed by a layout cell, or lying in a type-98 object.
  bool bPlaceParCellule();
  // The collapsible zone that holds the control directly; the interface object (with a reference) of what stands
  // for the control's place: its pane, else its collapsible zone, else its own.
  bool bDansZoneRepliable(CChamp*& pclZone);
  // Option bit 1: the control's own container has an auxiliary object (bit 2 asks for the second kind); without
  // it, the panes that hold the control are asked through their own containers, outward.
  bool bAObjetAuxiliaire(uint32_t nOptions);
  // In a type-88 control: that control, and the type-89 role of the container of the outermost type-88 control.
  bool bDansChampType88(CChamp*& pclVolet, CChamp*& pclType88);
  void* pclGetInterfaceExposee();
  // True when something covers part of the control's window: its visible area is not one rectangle as large as
  // its client area.
  bool bEstPartiellementMasque();
  // Whether a visible windowed control drawn above this one overlaps `ecran` (screen coordinates): the window's
  // device context does not leave siblings out, so the overlap list tells.
  bool bRecouvertParDessus(const RECT& ecran);
  // The element of its own that a container-base control encloses its controls in (a tile, a pane), or null.
  virtual CObjet* pclGetElementEnglobant() { return nullptr; }

  // Display decisions. Painted by the parent window's frame (`bPeintParFenetreParente`) only when nothing in the
  // way asks for the control's own painting; `bAfficheHorsFenetre`: shown outside its window, in a dock bar.
  virtual bool bPeintParFenetreParente(uint32_t nOptions);
  // Its first two steps, for a class that puts its own answer between them: whether anything keeps the parent
  // window from painting the control at all, and whether the window's greying makes it paint the control.
  bool bPeintParFenetreAdmise(uint32_t nOptions);
  bool bPeintParFenetreGrisee();
  bool bAfficheHorsFenetre();
  // The nearest pane, and whether it or a pane around it is marked; a control in a marked pane gets no frame
  // of its parent window.
  bool bDansVoletMarque(CChamp*& pclVolet);
  // Whether the control, or the tab of a pane around it, lies in a tab pane floating in a frame of its own; gives
  // that pane.
  bool bDansVoletFlottant(CChamp*& pclVolet);
  CChamp* pclGetCadreFenetreParenteLibre();
  // The pane mark that a tab pane answers; other objects answer false.
  virtual bool bMarqueVolet() { return false; }
  // Whether the control's class shows it outside its window, and its type-89 part (null here) with its
  // acceptance of a repaint through the parent window.
  virtual bool bAfficheHorsFenetreClasse() { return false; }
  virtual CChamp* pclGetPartieType89() { return nullptr; }
  virtual bool bAccepteRepeintType89() { return false; }
  // Redraws the frame: a value below 2 is a mode, any other an update region (HRGN). Always 0.
  int32_t RedessineCadreRegion(intptr_t nModeOuRegion);
  // Keeps the control out of the painting of another window: its rectangle leaves the device context's clip.
  // The device context is saved once, at the first exclusion, into the caller's saved state.
  void ExclutDuContexte(HDC hdc, CChamp* pclCible, uint32_t nOptions, int32_t& nEtatSauve);
  void ExclutRectDansFenetre(HDC hdc, const RECT& rect, CChamp* pclCible, int32_t& nEtatSauve);
  int32_t nExclutSousElements(HDC hdc);
  // Whether the control's frame has several states (a class with several frames asks each).
  virtual bool bCadreAPlusieursEtats();
  bool bEtatCadreVariable();
  // The style indicator that counts for the control: its own style's in a type-89 control, else its own ANDed
  // with its parent window's (its own alone without a parent window).
  bool bIndicateurStyleEffectif();
  // True when one of the control's windowed sub-elements is an ActiveX control, else the answer of the
  // container-base control around it.
  bool bContientActiveX();
  // The style element takes the values of the control's current state.
  void MetAJourStyle();
  // The clickable zones, except for a control that a layout cell places without repeating it.
  CZonesActives* pclGetZonesActives();
  void PeintAvecFondParent(CContexteDessin& contexte);
  // Only for a control repeated by its container's repetition (kind 8): its entry and 64-bit key.
  bool bTrouveDansRepetition(void*& pEntree, uint64_t& nCle);

  // Tooltip: the control's native window is a tool of its window's tooltip while its text is not empty. A null
  // text changes nothing; bit 0 of the flags takes the tip's width from the tool's rectangle.
  void SetBulle(const wchar_t* pszTexte, uint32_t nDrapeaux);
  // Shows a text in the control's tool of its window's tooltip and leaves the control's own text as it is, for a
  // control whose tip follows the part under the mouse; an empty text shows the own text again.
  void MontreTexteBulle(const wchar_t* pszTexte);
  void SetTexteBulle(const wchar_t* pszTexte);
  // Registers the control's tip with its window's tooltip; a control whose tip is composed registers that text.
  virtual void RafraichitBulle(uint32_t nDrapeaux);
  // Whether the control has a tip to register with its window's tooltip; a control whose tip is composed answers
  // for itself.
  virtual bool bABulle() { return !m_sBulle.bVide(); }
  // The window made a new tooltip: the control registers its tool again at its next tooltip update.
  void OublieOutilBulle() { m_bBulleEnregistree = false; }
  const wchar_t* pszGetBulle() const { return m_sBulle.pszOuVide(); }
  // The text that the window's tooltip shows for the control: its own, unless the part under the mouse has one.
  virtual const wchar_t* pszGetBulleAffichee() const { return pszGetBulle(); }
  void SupprimeBulle();

  // ---- Searches of the window's texts
  // Searches the control's caption: keeps the highlight of the matches and reports them to the request's
  // list; answers their number. A window searches its controls; a container control adds its children's
  // answers unless the request says the caller reaches them itself (`ox::kSearchNotChildren`).
  virtual int32_t nRechercheTexte(RequeteRecherche& requete);
  // False for the controls that searches leave out (repeated ones).
  virtual bool bCouvertParRecherche();
  CRechercheChamp& Recherche();
  // The highlight of the caption's matches, drawn by the control's view; null when none.
  CSurlignageRecherche* pclGetSurlignage() const;
  void LibereSurlignage();
  // Registers the tooltip text with the window's tooltip once the control's native window exists.
  void EnregistreBulle();
  // A window answers its tooltip, and whether a refresh of a tool's text keeps the pending mouse move (its kind 1,
  // and child windows of a non-MDI kind, do).
  virtual CInfoBulle* pclGetInfoBulle() { return nullptr; }
  // The window's tooltip when it was made already; null otherwise (nothing is made).
  virtual CInfoBulle* pclGetInfoBulleExistante() { return nullptr; }
  virtual bool bInfoBulleGardeMouvement() { return false; }
  // The keyboard focus is in the control's own window.
  virtual bool bAFocus();
  // The control's exit notification or exit check is running.
  bool bSortieEnCours() const { return m_bSortieEnCours; }
  // A control whose exit check is skipped when the input leaves it for another row's control (a looper's): its
  // value still goes to the row.
  bool bSansValidation() const { return m_bSansValidation; }
  // Focus: (mode, control out) passes the focus to a child by tab order.
  virtual bool DonneFocus(int32_t nMode, CChamp** ppclCible);
  virtual bool bPeutPrendreFocus();
  // The entry checks: a control that is not visible or is greyed refuses (with a warning) unless it lies in a
  // table's or looper's row; the enclosing structure may refuse too. Reason 9 skips the after-focus updates.
  virtual bool bPeutRecevoirFocus(int32_t nRaison);
  bool bPeutPerdreFocus();
  // The focus rectangle: the view draws it when the control has one, else a dotted frame around the client area.
  void DessineFocus(CContexteDessin& contexte);
  // What an enclosing structure (a row, a container) answers about its children's entry and exit.
  virtual bool bAccepteEntreeEnfant(CChamp& /*enfant*/) { return true; }
  virtual bool bAccepteSortieEnfant(CChamp& /*enfant*/) { return true; }
  // A host container that takes the focus itself in place of its children.
  virtual bool bGereFocusEnfants() { return false; }
  // After `DonneFocus` moved the focus: the control that lost it and the one that gained it are told, so that
  // a control type can show it.
  virtual void FocusPerdu() {}
  virtual void FocusRecu() {}
  // The entry (15) and exit (16) notifications around a focus change, guarded against re-entry; false when
  // the control's window went with them, or when the application context holds the stamp of an event already.
  bool bNotifieEntree();
  bool bNotifieSortie();
  // Whether the entry notification is running.
  bool bDansEntree() const { return m_bEntreeEnCours; }
  // Set around a focus given back to the control after a pass that only lent it away: its entry does not run.
  void SetDansEntree(bool b) { m_bEntreeEnCours = b; }
  // Sends a notification through the parent window; flag 1 reads the event code's answer as a boolean, flag 2
  // records it as the application's current event. True while the control keeps its native window.
  bool bNotifie(int32_t nNotification, uint32_t nDrapeaux, int32_t nArguments, const OXMOT* pArguments);
  void PrendFocusSiAbsent();
  void NotifieEntree();
  void NotifieSortie();
  void MetAJourApresFocus();
  // Scrolls each container that holds the control, then its window, until the control shows (scrollable_container.cpp).
  void AmeneEnVue();
  // The after-focus updates, then the automatic-feature structure that the control belongs to hears of the change.
  void MetAJourEtat();
  virtual bool bEditionEnCours();
  // Whether the application has code for the control's hover events (entry or exit).
  bool bNotificationEntreeSortie();
  // Whether the application has code for that event of the control, asked of its execution context without running
  // it; false without a context.
  bool bCodeEvenement(int32_t nEvenement);
  // Whether the control hands the wheel to its window (its controller's answer; false without one).
  bool bRelaieMolette();
  bool bHorsElementSelection();
  // Where the control stands in its caret-and-selection element: 0 outside one, else 1 to 3 by the element's two
  // position fields.
  int32_t nGetGenreElementSelection();
  bool bEstRepete(int32_t nGenre);
  // Despite its name: whether the control lets the mouse through (transparent to the mouse).
  virtual bool bAccepteSaisieContexte();
  // Despite its name: whether the control's execution context runs with 8-bit strings (character mode 1 or 2).
  static bool bFenetreActive(CChamp* pclChamp);
  // Whether the control may hold UTF-16 texts where its type is an 8-bit text: when the application's strings are
  // UTF-16 (its execution context runs in no 8-bit character mode).
  bool bUnicodeAutorise() { return !bFenetreActive(this); }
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
  // The object linked to the control that may hold its display (none for an ordinary control): the control holds
  // one reference of it; setting another, or none, drops that reference.
  void SetSupportAffichage(ox::DisplayHolder* pclSupport);
  // Whether the linked object holds the control's display now; false without one.
  bool bAffichageRetenu();
  // Asks the linked object to draw the control again; nothing without one.
  void RafraichitSupport();
  // A control shown by a display holder asks it to show the control (reason 3); false without one.
  virtual bool bMontreParSupport(int32_t nMode);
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
  // TODO(windows): the window object answers its diagnostic mode once a window description or setting carries one
  // (the table's totals are its reader); until then no window runs in that mode.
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
  virtual void PeintCadre(CContexteDessin& contexte);
  virtual void PeintContenu(CContexteDessin& contexte);
  void PeintContenuOpaque(CContexteDessin& contexte);
  void PeintContenuDefaut(CContexteDessin& contexte);
  virtual void PeintCadreEtTexte(CContexteDessin& contexte);
  virtual void PeintSurcouche(CContexteDessin& contexte);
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
  void PeintHoteMiroir(CContexteDessin& contexte, CChamp& hote, uint32_t nOptions);
  // The part of a control that its owning combo box shows through it: the combo paints it at the control's place.
  void PeintParentCombo(CContexteDessin& contexte, CChamp& combo, int32_t nMode, HDC hdc);
  // Window paint messages.
  bool bPeintureRedirigee();
  bool bPeintureGelee();
  // The parent window records an off-screen capture.
  bool bFenetreEnCapture();
  // The control's own answers: it paints through a painter object; its painting is stopped; it paints even
  // with its window hidden; it paints its image in two passes; it lets its children be re-stacked for
  // painting; its drop-down list is shown.
  virtual bool bPeintParPeintre();
  // Whether the window paints the control as part of its own painting (plain or greyed) rather than the control's
  // own native window: a control without a native window of its own is.
  virtual bool bDessineDansFenetre(bool /*bGrise*/) { return !bAFenetreSysteme(); }
  // The control paints in a way of its own that makes its window's buffered painting costly; it is a list-like
  // control that shows an image; the window's exclusion of the controls that paint themselves spares it.
  virtual bool bPeintureSpeciale() { return false; }
  virtual bool bAImage() { return false; }
  virtual bool bExcuseExclusion() { return false; }
  // The window paints from a stored image of its content (1) or no longer (0): composite controls pass the flag on
  // to their parts.
  virtual void PropageIndicateur(int32_t /*nValeur*/) {}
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
  virtual bool bPeintCouleurFond(CContexteDessin& contexte, const RECT& rect);
  void RemplitFond(HDC hdc, const RECT& rect, uint32_t nCouleur);
  // The dotted focus frame of the client area, drawn in by the inset; a control that draws it otherwise replaces it.
  virtual void DessineRectFocus(CContexteDessin& contexte, int32_t nRetrait);
  void DessineFocusFenetre(CContexteDessin& contexte);
  // The state in which the frame image draws; a control type with its own drawing states answers for itself.
  virtual int32_t nGetEtatImage();
  // Opacity, veil and background.
  int32_t nGetOpacite();
  void SetOpacite(int32_t nPourcentage);
  int32_t nGetModeVoile();
  bool bPeintureTamponnee();
  virtual bool bFondParDefaut();
  virtual bool bFondTransparent();
  // Whether the parent's image is painted under the control before its own background.
  virtual bool bFondParentRequis();
  // Whether a picture shows in the control's background. A control answers none; the controls that can show one
  // under or in their background answer for themselves.
  virtual bool bFondAvecImage();
  // Whether the frame gives the background its shape (a shaped frame), so that it is drawn once in the background
  // colour under its lines.
  bool bColoreCadre();
  bool bTranslucide();
  virtual bool bCadreOpaque();
  bool bTransparentRecursif();
  bool bVoileFenetre();
  // Whether the control takes part in the window-level effects (greying, the tooltip relay).
  bool bAccepteEffetsFenetre(uint32_t nOptions);
  // The window keeps the control out of its window-level effects (a control of a floating dock bar).
  bool bMisAPartParFenetre();
  bool bAfficheFantome();
  bool bFondDeTable();
  // The control's effective background colour: its frame's, or its holder's while that is 0xFF000001; the default
  // colour for a progress bar and under a table. Not virtual: `CFenetre::GetCouleurFond`, the window's stored colour,
  // is another query of the same name.
  void GetCouleurFond(uint32_t& nCouleur);
  // The background colour that the control gives the controls it holds whose own is their parent's: its own, unless
  // a control type gives its children another.
  virtual void GetCouleurFondEnfants(uint32_t& nCouleur) { GetCouleurFond(nCouleur); }
  // The background colour as the control's background colour operation stored it, nothing substituted: its frame's.
  // A control that keeps it elsewhere answers from there.
  virtual uint32_t nGetCouleurFondStockee();
  // Keeps the control's two colours as its description gave them: a colour property written -3 takes them back.
  void RetientCouleursDescription();
  // Adds the control's background colour, as RGB, to the colours of a window's palette; the default colour and no
  // colour add nothing. A control that draws in more colours adds them after.
  virtual void AjouteCouleurs(CListeCouleursPalette& liste);
  // Whether the control gives a background colour, written only then; the common layer gives its background
  // colour (above) unless it is the default or none.
  virtual bool bDonneCouleurFond(uint32_t& nCouleur);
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
  // Escape ends a drag that the control runs with the mouse captured (a dockable bar's): true when one ran.
  virtual bool bAnnuleGlissement() { return false; }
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
  virtual void DemandeRedessin();
  // Redraws the control after a move: its frame is worked out again and it repaints whole, the invalidation taking
  // the flags (`kInvalidateNoNeighbours` after a neighbour's move, when the neighbours are refreshed in turn; 0 after
  // its own). From another thread only the deferred frame refresh is posted, once.
  void Rafraichit(uint32_t nDrapeaux);
  // Property 131: painting suspended while false.
  void SetAffichageActif(bool bActif);
  bool GetAffichageActif();
  void SignaleTaille(int32_t nLargeur, int32_t nHauteur);
  // Display animations.
  bool bDemarreAnimation(int32_t nRaison, const RECT& rect);
  // Asks for an animation of the whole client area for an effect (`bDemarreAnimation`), when the control, its
  // window and the system allow it.
  bool bDemarreAnimationClient(int32_t nEffet);
  // Whether this class animates its display changes; the client-area request asks it with 0. The common layer does.
  virtual bool bAccepteAnimation(int32_t nDemande);
  // Ends the requested animation with the transition that the effect's setting resolves to; with `bOption`, a fade
  // through the background becomes a cross-fade of half its duration. A setting of none cancels it instead.
  void LanceAnimation(bool bOption, int32_t nEffet);
  void TermineAnimation();
  // The same, with the transition of the record: a look captured before the change goes to the look after it.
  void TermineAnimation(ox::EnregAnimation& enregistrement);
  void AnnuleAnimation();
  void SetAnimationCourante(IMinuterie* pclAnimation);
  bool bAnimationEnCours();
  void TermineAnimationCourante(const RECT& rect);
  void LibereImage();
  void FinCollecteAnimation();
  // The collected animation ends: the transparent neighbours over the animated rectangle repaint first.
  void TermineCollecteAnimation();
  void AnnuleCollecteAnimation();
  // The end of an animated change during which drawing was suspended: a record of the validating kind (26) only
  // validates the animated rectangle; the others redraw what lies outside it, and `bImmediat` paints at once.
  // Drawing resumes in both cases. A control that draws itself otherwise replaces it.
  virtual void RedessineApresAnimation(int32_t nGenre, bool bImmediat);
  // Paints the control at (x, y) of the device context for a transition's picture, through a painting code
  // (`ox::kTransitionPaintCode`, or one of the window's own) and its value.
  virtual void PeintPourTransition(HDC hdc, int32_t x, int32_t y, int32_t nEffet, CValeur valeur);
  // Animated changes (control_animation.cpp). The look of a rectangle (client coordinates) is captured before a
  // change, painted through the painting code and its value, and a transition plays to the look after it; a
  // property of a control moves over a time; the kind and duration of a numbered animation setting, -1 for none.
  bool bCaptureAvantTransition(int32_t nIndice, const RECT& rect, int32_t nCodePeinture = ox::kTransitionPaintCode,
                               const CValeur* pValeurPeinture = nullptr);
  bool bCaptureEnCours() const;
  void JoueTransition(ox::EnregAnimation& enregistrement);
  void AnnuleCaptureTransition();
  bool bAnimeZone(const RECT& rect, ox::EnregAnimation& enregistrement);
  // The kind of change animation that the application sets for an event of the control (21 a value change, 34 a
  // label's text), -1 when none or when animations are off; its duration in milliseconds through `pnDuree`.
  int32_t nGenreAnimation(int32_t nEvenement, int32_t* pnDuree);
  // The same kind, read without touching the style: drawing may ask it without creating the style's table of
  // per-event settings (which would then be saved with the style).
  int32_t nGenreAnimationLu(int32_t nEvenement) const;
  // The control's rectangle in its window's client coordinates.
  void GetRectangleDansFenetre(RECT& rc);
  void PeintFondPourTransition(HDC hdc);

  // Scroll-bar sub-controls (kind 0 horizontal, 1 vertical): controls of the scroll-bar type that the control
  // owns and places in its non-client area. The control type says when it needs them.
  virtual bool bBesoinBarreHorizontale(int32_t nLargeurClient);
  virtual bool bBesoinBarreVerticale(int32_t nHauteurClient);
  virtual bool bBarreHorizontaleActive(int32_t nLargeurClient);
  // Kind 0 the horizontal bar, 1 the vertical one; null for any other kind or a bar not made yet.
  virtual CChamp* pclGetBarreDefilement(int32_t nGenre);
  // The bars' rectangles, relative to the inner frame origin.
  virtual void GetRectBarreVerticale(RECT& rc);
  virtual void GetRectBarreHorizontale(RECT& rc);
  // -1 without the bar or when it is disabled, else its maximum minus its minimum plus 1 (never below 0).
  int32_t nGetPlageBarre(int32_t nGenre);
  int32_t nGetPlageBarreVerticale();
  int32_t nGetPlageBarreHorizontale();
  int32_t nLargeurBarreVerticale();
  int32_t nHauteurBarreHorizontale();
  // Reading order 2 reads right to left, 1 left to right; 0 asks the internal window or the window that holds
  // the control.
  bool bLectureDroiteAGauche();
  void RetireBarreClient(RECT& rc, bool& bBarre);
  // The frame's content rectangle for the control's size, less the room of the scroll bars that it needs; see
  // `ox::ContentRectOption`.
  void GetRectContenu(uint32_t nOptions, RECT& rc);
  // 6 (horizontal scroll) or 7 (vertical scroll) when a needed bar contains the point in window coordinates.
  int32_t nTestBarres(POINT point);
  // Making, placing, showing and enabling the bars.
  virtual CChamp* pclCreeBarreDefilement(bool bVerticale);
  void AttacheBarreDefilement(CChamp*& pclBarre, CChamp* pclNouvelle);
  void ActualiseBarreVerticale(bool bForce);
  void MiseAJourBarreVerticale(bool bForce);
  void MasqueBarreVerticale();
  void ActualiseBarresDefilement(bool bHorizontale);
  // Has the control's window make the bar's window (`ox::kMessageScrollBarUpdate`); the control and the bar count
  // as being created meanwhile, and the control's mark comes back as it was.
  void CreeFenetreBarre(CChamp& barre, bool bVerticale);
  // Move the bar to its rectangle; a vertical bar already there stays unless forced.
  void PlaceBarreVerticale(bool bForce);
  void PlaceBarreHorizontale();
  void ActiveBarre(CChamp* pclBarre, int32_t nGenre, bool bActive);
  // Gives a bar the control's look: called after a description is read and when the ordinary layer makes a bar;
  // list-like, edit and image controls and internal windows replace it.
  virtual void ChargeBarreDefilement(CChamp* pclBarre);
  bool bThemeActif();
  // Whether the control draws with the system's look: its style element and its window's (or its container
  // control's) both ask for it.
  bool bUtiliseThemeSysteme();
  // While a bar's state changes, the window gets a temporary region (mode 0 empty, 1 its client area) so that
  // the system does not paint its own scroll bars.
  void GeleRegion(int32_t nMode);
  void DegeleRegion();
  void PeintBarre(CContexteDessin& contexte, CChamp* pclBarre);
  void PeintBarreVerticale(CContexteDessin& contexte);
  void PeintBarreHorizontale(CContexteDessin& contexte);
  void RedessineBarreVerticale();
  void RedessineBarreHorizontale();
  // The questions of the bars' painting: the control paints no bars at all, paints them directly without a
  // buffer, or draws them itself (its bars are then marked as bars of a control).
  virtual bool bSansPeintureBarres() { return false; }
  virtual bool bPeintBarresDirectement() { return false; }
  // The native scroll information of the control's window (kind SB_HORZ or SB_VERT).
  virtual int32_t nLitInfoDefilement(int32_t nGenre, UINT nMasque, SCROLLINFO& info);
  bool bInfoDefilementIdentique(int32_t nGenre, CChamp* pclBarre);
  void SynchroniseBarre(int32_t nGenre, CChamp* pclBarre);
  virtual void SynchroniseBarreVerticale();
  void SynchroniseBarreHorizontale();
  void SynchroniseBarres();
  // 2 over the horizontal bar, 1 over the vertical one, 0 elsewhere (client coordinates with the frame).
  int32_t nBarreSousPoint(int32_t x, int32_t y);
  bool bBarreVerticaleNecessaire();
  bool bBarreVerticaleFenetre();
  bool bBarreHorizontaleFenetre();
  bool bBarreVerticaleVisible();
  bool bBarreHorizontaleVisible();
  int32_t nGetPositionBarreVerticale();
  int32_t nGetPositionBarreHorizontale();
  void SetPositionBarre(int32_t nGenre, int32_t nPosition);

  // Context menus and automatic-feature menus (property 6 names the control's menu).
  LRESULT bTraiteMenuContextuel(WPARAM wParam, LPARAM lParam);
  LRESULT bAfficheMenuControle(WPARAM wParam, LPARAM lParam);
  bool bMenuContextuelInterdit();
  // Shows the control's context menu at a point of the screen, (-1, -1) asking for it from the keyboard; 1 when the
  // control had a menu. A class that offers a menu of its own replaces it.
  virtual int32_t AfficheMenuContextuel(int32_t x, int32_t y);
  // Where a menu asked from the keyboard opens, on the screen: the centre of the control's window; a control with
  // a caret may open it there.
  virtual void GetPointMenuDefaut(POINT& point);
  // The menu to show, with a reference that the caller releases; null when none, or none of its options is visible.
  // With `kMenuFlagPopupOnly`, a merging name gives the popup menu alone. A control held by another asks it first;
  // a table's column control makes its column the one of the pending menu, and answers its own menu when it names
  // one, else the table's (an edit that edits a cell: its own under a table without a menu, the automatic menu
  // merged with a table's merging menu).
  virtual CMenu* pclGetMenuContextuel(uint32_t nDrapeaux);
  // The control's own menu, whoever holds it: the window's popup menu that it names, or its automatic menu.
  CMenu* pclGetMenuContextuelPropre(uint32_t nDrapeaux);
  // A new empty context menu for the control, attached to its window, with a reference.
  CMenu* pclCreeMenu();
  // The automatic-feature menu, merged with the window's popup menu that a merging name designates.
  CMenu* pclConstruitMenuAutomatique(const wchar_t* pszNom);
  // The popup menu of that name (a merging "+" at either end left out) of the control's window; no reference.
  CMenu* pclChercheMenuFenetre(const wchar_t* pszNom);
  // The window's services for the control's context menu: its window's, or a window's own for itself.
  ox::WindowMenuHost* pclGetMenusPourMenuContextuel();
  // A menu made for the control belongs to its window and takes the look of the window's menus.
  void AdopteMenu(CMenu& menu);
  // Readies a menu to show for the control; mode 1 gives it the look of the window's menus.
  void PrepareMenu(CMenu& menu, int32_t nMode);
  // The option of the control's own context menu whose shortcut is that key runs; false when none.
  bool bTraiteRaccourciMenuContextuel(uint32_t nTouche);
  void SetMenuContextuel(CValeur& valeur);
  void GetMenuContextuel(CValeur& valeur);
  const CChaine& sGetNomMenuContextuel() const { return m_sMenuContextuel; }
  // What the class's automatic-feature menu holds; the common layer has none.
  virtual bool bAMenuAutomatique() { return false; }
  // The options of the class's automatic-feature menu, then the options that every class with such a menu
  // shares; the common layer adds none of either.
  virtual void AjouteOptionsAutomatiques(CMenu* /*pclMenu*/) {}
  virtual void AjouteOptionsCommunes(CMenu* /*pclMenu*/) {}
  void PrepareMenuAutomatique();
  void* pclGetListeFonctionnalites();
  // Automatic features. The effective blocked set joins the library's default set, the control's own set, its
  // owner's effective set and its window's; a command is allowed when its features miss that set.
  void GetEnsembleBloque(CEnsemble128& ensemble);
  // The control's own blocked set, which `Autorise` changes; null for an object that keeps none.
  virtual CEnsemble128* pclGetEnsembleBloquePropre() { return nullptr; }
  virtual bool bEstAutorise(int32_t nCommande);
  // True for a command without a feature; otherwise `bEstAutorise`.
  bool bFonctionnaliteAutorisee(int32_t nCommande);
  // Removes the command's features from the control's own blocked set (allow) or adds them.
  virtual void Autorise(int32_t nCommande, bool bAutorise);
  // The look of the parent window's menus, 0 without a window.
  int32_t nGetStyleMenuFenetre();
  void MemoriseAppelantMenu();
  // The text of an automatic option: the host's, replaced by the application's, replaced by the control's.
  void ChargeTexteOption(int32_t nIdentifiantTexte, UINT nCommande, CChaine& sTexte);
  // False when the data-protection setting hides the option; a restricted option shown gets a lock mark.
  bool bMarqueOptionProtegee(UINT nCommande, CChaine& sTexte);
  // Appends an automatic option to a menu: not when the control excludes its feature, the host has no text for it or
  // the data-protection setting hides it; a restricted option shown carries the lock mark. Greyed unless `bActive`,
  // with the library's bitmap `nImage` (0: none), ticked with `bCochee`; the new option, or null.
  COptionMenu* AjouteOptionMenu(CMenu* pclMenu, int32_t nIdentifiantTexte, UINT nCommande, bool bActive, int32_t nImage,
                                bool bCochee);
  // Appends an option whose text quotes a value (the text under the mouse...): not when the control excludes its
  // feature; no data-protection mark. The new option, or null.
  COptionMenu* AjouteOptionMenuTexte(CMenu* pclMenu, int32_t nIdentifiantTexte, const wchar_t* pszValeur,
                                     UINT nCommande, bool bActive, int32_t nImage, bool bCochee);
  // Appends an option of that text and command, greyed unless `bActive`, ticked with `bCochee`.
  static COptionMenu* pclAjouteOptionTexte(CMenu* pclMenu, const wchar_t* pszTexte, UINT nCommande, bool bActive,
                                           bool bCochee);
  // Appends a separator.
  static void AjouteSeparateurMenu(CMenu* pclMenu);
  // Appends the "options" sub-menu (greyed unless `bActive`) and answers it, for the caller to fill; null when it
  // could not be made. It belongs to the menu it was appended to.
  CMenu* pclAjouteSousMenuOptions(CMenu* pclMenu, bool bActive);
  // The mode of the data-protection setting that applies to the control (0: nothing restricted).
  int32_t nGetModeProtectionDonnees();
  // The value an option would act on (the text under the mouse...); the common layer has none.
  virtual void GetTexteOption(UINT nCommande, CChaine& sValeur);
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
  // Tells the view that a property of one of the control's elements changed (the view repaints as for its
  // whole-control change); nothing while the view plays an animation.
  void NotifieVue(Property nPropriete, int64_t nElement);
  intptr_t nQuestionVue();

  // Scales: DPI, zoom and code pages; the device value of a 96-dpi length is MulDiv(length, DPI, 96).
  // Mode 1 is the ordinary query; mode 2 asks again without a cached value. A window replaces it with its
  // monitor's DPI.
  virtual int32_t nGetDpi(int32_t nMode);
  int32_t nGetDpiFenetre(int32_t nMode);
  // The desktop's LOGPIXELSX, read once per process; mode bit 2 reads it again without keeping it.
  static int32_t nGetDpiSysteme(int32_t nMode);
  int32_t nGetIndiceDensite();
  int32_t nDpiDepuis96(int32_t nValeur);
  int32_t nDpiVers96(int32_t nValeur);
  int32_t nDpiDepuis96Force(int32_t nValeur);
  int32_t nDpiVers96Force(int32_t nValeur);
  float rDpiVers96(float rValeur);
  // rEchelleImage is the image's own scale factor, 0 or less without an image.
  int32_t nDpiDepuisEchelle(double rEchelleImage, int32_t nValeur);
  // Language units to device pixels and back: the window zoom, or the DPI for a control with a fixed scale.
  int32_t nLongueurVersEcran(int32_t nValeur);
  int32_t nLongueurDepuisEcran(int32_t nValeur);
  int32_t nValeurEnLongueurEchelle(const CValeur& valeur);
  // Mode 2 takes the integer as it is; any other mode converts it to 96 dpi.
  int32_t nValeurEnLongueur(const CValeur& valeur, int32_t nMode);
  void SetLongueurDansValeur(CValeur& valeur, int32_t nLongueur96);
  void SetEcranDansValeur(CValeur& valeur, int32_t nLongueur);
  int32_t nZoomFenetre(int32_t nValeur);
  int32_t nAppliqueZoom(int32_t nValeur);
  int32_t nGetZoomFenetre();
  // The zoom of the control's fonts: its window's, times the zoom that each control hosting it (a table for its
  // cell controls) applies to its content.
  int32_t nGetZoomPolices();
  // The zoom that the control applies to the controls it hosts (100: none of its own).
  virtual int32_t nGetZoomContenu();
  int32_t nGetEchelleFixeFenetre();
  int32_t nZoomPolice(int32_t nValeur);
  int32_t nZoomPoliceVariable(int32_t nValeur);
  int32_t nDezoomPoliceVariable(int32_t nValeur);
  int32_t nEchelleFenetre96(int32_t nValeur);
  // The ordinary layer computes it once from the window's setting and keeps it.
  virtual bool bEchelleFixe();
  // A window answers for itself.
  virtual bool bEstZoome();
  // What a window answers of its own scales; a control asks its parent window. The common layer's answers are
  // those of no window: no zoom, no font zoom (0 takes 100), the plain 96-dpi reference, no code page (-1), no
  // fixed scale, the application's character set.
  virtual int32_t nGetZoomPropre();
  virtual int32_t nGetZoomPolicePropre() { return 0; }
  virtual int32_t nGetReferenceEchellePropre();
  virtual int32_t nGetPageCodePropre();
  virtual int32_t nGetEchelleFixePropre() { return 0; }
  virtual int32_t nGetJeuCaracteresPropre();
  // The code page of the control's texts (it replaces the root's for controls): the application's when set,
  // else its window's, else 0 (the system's).
  uint32_t nGetPageCode() override;
  uint32_t nGetPageCodeParent();
  uint32_t nGetPageCodeFenetre();
  int32_t nGetJeuCaracteres();
  // The table of the pictures that the marked-up texts of the control's window show, and whether that window
  // draws them scaled to its resolution: the window answers for its controls; none without a window.
  virtual CTableImagesFenetre* pclGetTableImages();
  virtual bool bImagesALEchelle();
  // DPI change: each field is rescaled from the value remembered for it, so that changes never pile up
  // rounding.
  void AdapteValeurDpi(int32_t& nChamp, const stEchelle& changement);
  void AdaptePaireDpi(int32_t* pnChamps, const stEchelle& changement);
  void AdapteRectDpi(int32_t* pnChamps, const stEchelle& changement);
  void AdapteGeometrieDpi(const stEchelle& changement);
  // Whether the table of remembered lengths exists: a DPI change takes new remembered values only without one.
  bool bATableEchelle() const;
  // A zoom or DPI change of the control's window: the lengths are rescaled through the table of remembered values
  // and the native window takes its new place. The standard layer rescales its text and frame as well.
  virtual void ChangeEchelle(const stEchelle& changement);
  // A button whose image is cut out along its transparent colour: its window adds the button's own outline to its
  // shape, and grows so that the button fits.
  // TODO(simple): a button whose cut-out option is set and whose image part allows it answers true, once the button's
  // description carries that option.
  virtual bool bImageDecoupee() { return false; }
  // The keyboard shortcut that the end user gave a button (a virtual-key code), 0 for none and for other controls.
  virtual int32_t nGetRaccourciUtilisateur() const { return 0; }
  virtual void SetJeuCaracteres(int32_t nJeu);

  // Whether the control stays passive, as it does in a window shown only to be looked at: hosted components
  // create nothing and pictures load through the application context. A control without a parent window is
  // inert; any other is as inert as its window, which answers its own flag.
  virtual bool bModeInerte();
  // Whether the control runs in window mode: true without a parent window, else its window's own mode flag. A
  // table in that mode draws its rows even when empty if it has a container column or breaks.
  virtual bool bModeFenetre();
  // Whether a table or a looper is pushing one of its rows into the control, as the control of one of its columns.
  bool bChargeParLigne() const { return m_bChargeParLigne; }
  void SetChargeParLigne(bool bCharge) { m_bChargeParLigne = bCharge; }
  // Whether the control's window is shown for the editing of its layout rather than run: true without a parent
  // window, else the window's own answer (its edited-display flag, which the host sets). Controls then keep
  // their described layout and read no remembered state.
  virtual bool bFenetreAvecOrigine();
  // The edit state (the design display): whether the control's window is shown by the window editor rather than
  // run, asked up the parent chain: true without a parent window, else the window's own flag. While it is true,
  // layouts record their geometry at 96 DPI instead of moving native windows and dynamic panes are not made.
  virtual bool bEtatFenetre();
  // The inherited state: asked of the object that holds the control (its owner control, else its window) up to
  // the window, which answers its edited-display flag; true for a control that nothing holds. While it is true
  // the control shows its described layout only: a list marks none of its rows and completes none.
  virtual bool bGetEtatHerite();
  // Whether the control's window shows its formatting rules rather than runs them: true without a parent window,
  // else the window's own flag. While it is true the rules are not evaluated and every picture they name shows.
  virtual bool bModeAffichageRegles();
  // Formatting rules, kept by the ordinary control layer (a control without it has none and these do nothing).
  // `CreeReglesMef` makes the rule set and its record of effects in force when absent. `EvalueReglesMef`
  // evaluates the rules against a target into a record: reason 0 makes the control's rules live, and another
  // reason does nothing until they are; nothing happens without rules, without the control's own record or
  // while the rules are shown. `AppliqueReglesMef` evaluates them on the control itself, after a change that a
  // condition may observe (value, focus, state). `AfficheImagesMef` removes the decoration picture and, while
  // the rules are shown, shows every picture they name.
  void CreeReglesMef();
  void EvalueReglesMef(CCibleMef* pclCible, CEffetsMefActifs& enregistrement, int32_t nRaison);
  void AppliqueReglesMef(int32_t nRaison);
  void AfficheImagesMef();
  // The control that holds this one as a table's cell control or a looper's row control; null for a free
  // control.
  virtual CChamp* pclGetDetenteur();
  // The control that hosts and draws this one: a table draws its columns' controls into its cells itself; null for
  // a control that draws itself.
  CChamp* pclGetHoteDessin();
  // As the drawing host of a control that loads its picture in the background: the loading mark in the rectangle
  // (the button face), in place of the hosted control's own.
  virtual void DessineChargementHeberge(CContexteDessin& contexte, const RECT& rect);
  // The control that this one stands for, which a lookup by its name should reach instead; null for an ordinary
  // control.
  virtual CChamp* pclGetChampDesigne() { return nullptr; }
  // The end-user modification interface through which the window modification mode works with the control as it
  // does with a window: a window's and a container control's own, embedded in them; none for any other control, and
  // the mode then reports an error naming the control.
  // TODO(usermodif): a window and a container control answer the interface that they embed.
  virtual CHoteModifications* pclGetHoteModifications() { return nullptr; }
  // Tests the control's mode for what it remembers: 0 when its window is shown for editing (or it has none), 4
  // when it is linked to a source control, else 1; controls still to come set modes 2 and 8. k = 0 asks for modes
  // 4 and 8 (nothing of the control's layout is remembered), 1 for mode 4, 2 for mode 8; any other k is false.
  bool bTesteMode(int32_t k);
  // The runtime interface that keeps what the control remembers: its own settings context when it has one, else
  // its window's; null when nothing of the control is to be remembered.
  void* nGetContexteSauvegarde();
  // The edit-view interface of the control's view: null without a view and for ordinary views.
  CInterfaceVueSaisie* pclGetFenetreVue();
  // Context services. The execution context is the runtime interface of the window (`ox::ContexteExecution`).
  void* pclGetContexteOuDefaut();
  void* pclGetModuleImage();
  // The loader that the pictures the control loads from files are read with: the value that the runtime of the
  // control's window (else the application's) hands out for it; null without a runtime.
  void* pclGetChargeurImage();
  // b when the control's context runs its special mode, else a.
  int32_t nGetValeurSelonContexte(int32_t a, int32_t b);
  // Notifications: the application's code for the event runs when the parent window has a native window and its
  // notification filter accepts (control, code). The second form first hands the extra arguments to the context.
  // The first 32-bit value of an attribute that the compiled code attached to the control (a button's predefined
  // action is attribute 18); 0 without one or when its data is shorter than 4 bytes.
  int32_t nGetAttributCode(int32_t nAttribut);
  // Shows a message owned by the control's owner window, when there is one.
  void AfficheMessageProprietaire(const wchar_t* pszTexte);
  // Notification 250 of the control, with the caller's argument, when its window shows and accepts it.
  void NotifieEvenement250(intptr_t nArgument);
  // Both answer 1 when the notification was sent.
  int32_t nEnvoieNotification(int32_t nCode);
  // Whether the control never raises this event, whoever asks it to (0 for none: both sends then answer 0).
  virtual bool bSansEvenement(int32_t /*nCode*/) { return false; }
  // The window whose filter a notification passes: the parent window, or for a window the window itself.
  CChamp* pclGetFenetreNotification();
  int32_t nEnvoieNotificationArgs(int32_t nCode, int32_t nArguments, const OXMOT* pArguments);
  // A window's acceptance flag, which its objects read through `CObjet::bFenetreAccepte` (true here).
  virtual bool bDrapeauAcceptation() { return true; }
  // A window's notification filter: whether a notification of one of its controls goes to the application.
  virtual bool bAccepteNotification(CChamp* /*pclChamp*/, int32_t /*nCode*/) { return true; }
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
  virtual int32_t nGetTailleMemoire(uint32_t nDrapeaux);
  // The clickable zones, made on the first request; `ExecuteActionZone` runs a zone's action (nothing here).
  CZonesActives& Zones();
  virtual void ExecuteActionZone(const CZoneCliquable& /*zone*/) {}
  void* pclGetObjetImage(CXError* pclErreur);
  void ErreurImageRefusee(CXError* pclErreur);
  bool bOperationImage(intptr_t a, intptr_t b, intptr_t c, CXError* pclErreur);
  bool bTraduitNomImage(const wchar_t* pszNom, CChaine& sNom);
  // TODO(table): the control services' image load by name (`nChargeImage`) loads a picture with a new set of shared
  // display parameters, through the application's loader in the marked state and through `ChargeImageControle`
  // otherwise, and answers the loader's result. Waits on a caller and on a loader that takes the parameters: the
  // control services that other modules call it through are not part of this library's boundary, no code asks for
  // it, and neither `CContexteApplication::nChargeImage` nor the image module's picture (`IImageChargee`) takes
  // display parameters.
  // Loads a picture for the control (its name redirected first) into the image reference, which is released
  // when nothing loads; `ChargeImageAvecTaille` answers the picture's size too.
  void ChargeImageControle(const wchar_t* pszNom, IImageChargee*& pclImage, SIZE* pTaille, int32_t nMode);
  void ChargeImageAvecTaille(const wchar_t* pszNom, intptr_t a, intptr_t b, IImagePeintre*& pclImage, SIZE& taille);
  bool bEstDansListeMessages(UINT nMessage, int32_t nListe);
  // Image loading of the control: the name redirected first, nothing while the window closes its pictures, the
  // time measured; a picture that did not load gives warning 10601 (with the seconds it took) and 10600 (not for
  // an empty name nor an SVG file). The density (-1: the control's) stays with the image module's choice.
  void ChargeImageChamp(const wchar_t* pszNom, IImageChargee*& pclImage, SIZE* pTaille, int32_t nMode,
                        int32_t nDensite);
  // `ChargeImageChamp` at the control's density, the size then converted to the control's DPI with the picture's
  // own scale factor; {0, 0} without a picture.
  void ChargeImageDpi(const wchar_t* pszNom, IImageChargee*& pclImage, SIZE& taille, int32_t nMode);
  // Whether a picture of that (redirected) name loads; the picture is released at once.
  bool bImageExiste(const wchar_t* pszNom);
  // Loads through the application context's own image module, without warnings.
  void ChargeImageApplication(const wchar_t* pszNom, IImageChargee*& pclImage);
  // Lengths of an image made for a scale factor (1.0 for 96 dpi): to 96 dpi, MulDiv(v, 96, 96 x scale); and the
  // inverse, MulDiv(v, 96, 96 / scale); r is 96 without a scale.
  static int32_t nEchelleImageVers96(double rEchelle, int32_t nValeur);
  static int32_t nEchelleImageVers96Variante(int32_t nValeur, double rEchelle) {
    return nEchelleImageVers96(rEchelle, nValeur);
  }
  static int32_t nInverseEchelleImage(double rEchelle, int32_t nValeur);
  static void RectEchelleImage(double rEchelle, CRectangle& rc);
  virtual bool bAvertissementParFenetre();
  // Resolves an animation setting into its kind and its duration in milliseconds (`pnDuree`, may be null): -1
  // stands for the plain cross-fade; otherwise the application's setting for the number, as the control's own
  // settings replace it. -1 when there is none, or when the application has switched animations off.
  int32_t nResoutIndice(int32_t nIndice, int32_t* pnDuree);
  // A value of the control's style element by key: its animation setting for an event. -1 stays -1 (none), 0 gives
  // the default; the entry's second field (a duration) goes to `pnSecond` when asked. False without an entry.
  virtual bool nGetValeurStyle(int32_t nCle, int32_t nDefaut, int32_t& nValeur, int32_t* pnSecond);
  // Hands the error to the execution context for the control, unless the context reports one already.
  void RemonteErreur(CXError& erreur);
  // Asks the user for an end-user file through the execution context (the given one, else the parent window's):
  // the proposed path is the base name with the characters a file name cannot hold made "_", ".", the
  // extension, behind the folder given (when not empty), else the default folder unless bit 2 of the flags. Bit 1
  // asks for the runtime's save dialog, bit 0 (without bit 1) has the dialog confirm the replacing of a file that
  // exists, bit 2 adds a password entry (filled into pMotDePasse); the flags are `ox::kFileChoice...`. True with the
  // chosen path.
  bool bSelectionneFichier(const wchar_t* pszTexte, const wchar_t* pszExtension, CChaine& sChemin,
                           const wchar_t* pszNomBase, void* pclContexte, uint32_t nDrapeaux, CValeur* pMotDePasse,
                           const wchar_t* pszDossier = nullptr);
  // Sending data by e-mail through the host's service: whether the service can send, and the sending, owned by
  // the control's parent window (nothing without one, or without the service).
  bool bExportVersMailDisponible();
  void ExportVersMail(const CValeur& donnees);
  void Active();
  bool bMesureTexte(const wchar_t* pszTexte, SIZE& taille, bool bRetourLigne);
  void GetNomCompletChemin(CChaine& sTexte);
  // Prints a report of the application on the control: the runtime's report printing with the report's name
  // (control_reports.cpp).
  void ImprimeEtat(const wchar_t* pszEtat);
  void GetChecksumTexte(CChaine& sTexte);
  bool bGetRepertoiresRedirection(CChaine& sSource, CChaine& sCible);
  // The control's own export protection, made on the first request (a window answers its own).
  void* pclCreeProtectionDonnees();
  // The export protection that applies to the control: its own, else its window's, else the application's; null
  // when none was made.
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
  // The internal window that an internal-window control shows once it has loaded one; null for any other control.
  virtual CChamp* pclGetFenetreInterneAffichee() { return nullptr; }
  // The control that an internal-window control was made in and shows its window for; null for any other.
  virtual CChamp* pclGetChampHoteFenInterne() { return nullptr; }
  // The hosting element of an internal-window control made for a host control; null for any other control.
  virtual ox::ElementHote* pclGetElementHote() { return nullptr; }
  // Whether the control is attached to a hosting element: the nearest internal-window control that holds it and
  // was made for a host control gives its element. False, and null, without one.
  bool bGetHote(ox::ElementHote*& pclHote);
  // Whether the control's chain of containers leads to a hosting element, whose control's window is the hosting
  // window.
  bool bGetHote(int32_t nMode, CFenetre*& pclFenetre);
  // Whether the control lies in an internal window that is shown for a host control, and that host control.
  bool bChercheHote(CChamp*& pclHote);
  // Whether the controls that the control holds are left out of the search of a control by name.
  virtual bool bEnfantsHorsRecherche() { return false; }
  // Whether the native windows of the controls that the control holds show and hide with their visibility.
  virtual bool bEnfantsVisibiliteDirecte() { return false; }
  // Whether the control keeps itself out of its containers' name indexes.
  virtual bool bHorsIndexNoms() { return false; }
  // The internal-window control (type 31 or 32) that holds the control; mode 0 searches through the containers.
  bool pclGetProprietaireLecture(int32_t nMode, CChamp*& pclSortie);
  // Where the control sits: a tab pane (the tab returned), a pane base, a caret-and-selection element (mode 1
  // leaves repeated controls out), the nearest container control, the nearest control of type 42 or 43, the
  // repeated-row host.
  bool bDansVoletOnglet(CChamp*& pclOnglet);
  bool bDansVoletBase(bool bRecursif, CChamp*& pclVolet);
  bool bDansElementSelection(int32_t nMode, CObjet*& pclElement);
  // The control stands in a caret-and-selection element at any depth (a table's break zone, or a container control
  // inside one): the control that hosts the element places, scales and initialises it, and the window's own passes
  // over its controls leave that to the host.
  bool bMeneParElementHote();
  bool bAncreVolet();
  CChamp* pclGetConteneurControleEnglobant(bool bPremier, CChamp** ppclSortie);
  CChamp* pclGetParentType42(bool bPremier, CChamp** ppclSortie);
  // The table whose container column shows its cells with a container base that holds the control, directly or
  // through containers nested in it (`ox::pclTableConteneurColonne`); null for any other control.
  CChamp* pclGetTableEnglobante();
  virtual CChamp* pclGetRangeeHote();
  // The control is the cell control of a row owner (a column of a table, a tree table or a tree view, or a looper's
  // row), which answers for it: it sends no change notification of its own.
  bool bEstHeberge();
  // That row owner, the repeated container that manages the control; null for any other control. `bGereChamp` is
  // its answer whether it handles one of its controls itself, given the concern (1: the bound data, which it moves
  // between its rows and the data source on its own); a row owner handles every control it shows in its rows.
  CChamp* pclGetConteneurGestionnaire();
  virtual bool bGereChamp(CChamp& champ, int32_t nDrapeau);
  bool bAfficheeParCellule();
  // The two signed 16-bit halves of a screen point, in the client coordinates of the control's window plus the
  // frame offsets.
  void PointEcranVersClient(LPARAM nPoint, POINT& sortie);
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
  // A label's record older than 608 holds the label's own part inside the common part's block; the common layer
  // has none.
  virtual void ChargeDescriptionAncienne(CFluxMemoire& flux);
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
  // The identification written and checked under another key than the control's own, beside the settings that it
  // guards there.
  void EcritIdentificationSous(const wchar_t* pszCle);
  bool bIdentificationValideSous(const wchar_t* pszCle);
  virtual bool bRestaureValeur();
  // Whether the automatic feature that remembers the value is offered for the control.
  virtual bool bMemoriserValeurDisponible();
  // (the control in the window loaded in the old language, in the new one, both languages; either may be null) the
  // window changes language: each text of the control that still shows the old language's takes the new one's.
  virtual void ChangeLangueChamp(CChamp* pclAncien, CChamp* pclNouveau, int32_t nAncienne, int32_t nNouvelle);
  // Whether the control's value takes part in a copy of the window's form; no by default.
  virtual bool bValeurCopiable() { return false; }
  bool bValForce();
  void BasculeMemoriserValeur();
  void BasculeValForce();
  void ForceValForce();
  // The remembered-value mode (`ox::RememberMode`); the common layer keeps none and answers 0.
  virtual int32_t nGetModeMemorisation() { return 0; }
  virtual void SetModeMemorisation(int32_t /*nMode*/) {}
  // Made at run time by a container: such a control writes no identifier and its checksum is its type's alone.
  bool bCreeALExecution() const;
  void SetCreeALExecution(bool bCree);
  void SauveParametreTexte(const wchar_t* pszCle, const wchar_t* pszNom, const wchar_t* pszTexte);
  void SauveParametreEntier(const wchar_t* pszCle, const wchar_t* pszNom, int32_t nValeur);
  // Non-zero when the value was found; the text is set only then.
  int32_t nChargeParametreTexte(const wchar_t* pszCle, const wchar_t* pszNom, CChaine& sTexte);
  int32_t nChargeParametreEntier(const wchar_t* pszCle, const wchar_t* pszNom, int32_t nDefaut);
  void SauveModifUser(const wchar_t* pszCle, const CTampon& tampon);
  int32_t nChargeModifUser(const wchar_t* pszCle, CTampon& tampon);
  virtual void GetValeurChamp(CValeur& valeur);
  virtual void SetValeurChamp(CValeur& valeur);
  // A value of the control's own, numbered from `ox::kFirstExtendedProperty` (the animated values that a control
  // offers the property transitions); false for a number that the control does not know.
  virtual bool bSetValeurEtendue(int32_t /*nIdentifiant*/, const CValeur& /*valeur*/) { return false; }
  // The application asks every control to show its value again: the edit, table and list controls redisplay it (an
  // edit reads its value and sets it again); the others show nothing that could be stale.
  virtual void RafraichitValeur() {}
  // What the parent window answers for its controls' settings; a window overrides them. The save name: the
  // window's alias unless it is empty, begins with "ALIAS_" or is the window's name followed by "_" and seven
  // hexadecimal digits, else its name.
  virtual void GetNomSauvegarde(CChaine& sNom);
  // The window notes a control whose remembered-value mode was stored in its "ListeMemoriserValeur".
  virtual void MemoriseValeurListe(CChamp* /*pclChamp*/) {}
  // A window hears that one of its controls is removed.
  virtual void OnChampSupprime(CChamp* /*pclChamp*/) {}
  // What a control hears of its window: the window's native window moved or changed (the WM_WINDOWPOSCHANGED
  // parameters), it was activated or deactivated, and another control of the window is being removed, so that the
  // control drops its own references to it (links, targets).
  virtual void OnPositionFenetreChangee(WPARAM /*wParam*/, LPARAM /*lParam*/) {}
  virtual void OnActivationFenetre(bool /*bActive*/) {}
  virtual void OnChampRetire(CChamp* /*pclChamp*/) {}
  // The control is being taken off its window (removed, or its internal window unloads): a control that keeps
  // controls of its own in its cells lets them go first.
  virtual void SignaleRetraitControlesCellules() {}
  // Paints what the control draws outside its own rectangle (a glow, a shadow) into the device context of its
  // surround window, where the control's top-left corner lies at the origin given.
  virtual void DessineEntourage(HDC /*hdc*/, POINT /*ptOrigine*/) {}
  // The control's formatting rules, with a reference: those of the edits, combo boxes and type-70 controls, made
  // with their record of effects on the first request; null for every other control.
  virtual IReglesMef* pclGetReglesMef() { return nullptr; }
  // A new, free-standing rule set, with its creation reference.
  static IReglesMef* pclCreeReglesMef();
  // The window's usage statistics, with a reference; null when the window keeps none.
  virtual ox::IStatistiquesFenetre* pclGetStatistiques() { return nullptr; }
  // A user input on one of the window's controls ends the window's idle period, when one is measured.
  virtual void CumuleInactivite() {}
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
  // TODO(bridge): a named procedure of the application runs with one parameter through the execution context
  // (`bAppelleProcedure`, a 92-byte call record), once the runtime interface runs a procedure from such a record.
  // A list whose rows hold controls (a list of panes) takes a press (kind 0) or a release (kind 1) on one of them
  // before the control does: `pclGetListeSousChamps` is the nearest such list that holds this control in a row,
  // null when none does, and `bTraiteClicSousChamp` is that list's handling, true when it consumed the click.
  CChamp* pclGetListeSousChamps();
  virtual bool bListeSousChamps() const { return false; }
  virtual bool bTraiteClicSousChamp(CChamp& /*sousChamp*/, int32_t /*nGenre*/) { return false; }
  // The image source object that the control draws from, and the value that named it: `SetSourceImage` holds a
  // reference on the new object (null for none) and lets the previous one go; with a native window the control is
  // marked for repainting. The source goes with the control.
  void SetSourceImage(IUnknown* pclSource, const CValeur& valeur);
  IUnknown* pclGetSourceImage() const { return m_pclSourceImage; }
  // The value given with the source; null before any.
  const CValeur* pclGetValeurSourceImage() const { return m_pclValeurSourceImage.get(); }
  // The enclosing container-base control (an internal-window control and the like) whose key prefixes this
  // control's key: found from the control's container, through panes to their owner's container; null when
  // there is none.
  CChamp* pclGetChampConteneurBaseEnglobant();
  // The text of the control's element number `nIndice`, as `nLitTexteDansTampon` reads the control's.
  int32_t nLitTexteElement(void* pTampon, int32_t nCapacite, int32_t nIndice);
  void SauveDescriptionCurseur(CFluxMemoire& flux);
  void ChargeDescriptionCurseur(CFluxMemoire& flux, uint32_t nVersionBase);
  // After a description was read: the control refreshed (an image control shows again the picture that its value
  // names).
  virtual void ApresChargementDescription();
  // The data link: the described link text back; a text, or "NEW=OLD" to rename the link's file; the named link.
  virtual void RetablitLien();
  virtual bool bAffecteLien(const wchar_t* pszTexte, CXError* pclErreur);
  bool bALiaison();
  // The link by which a label or edit shown in a table totals a column of it over rows (a break zone's row
  // calculation); null for a control that keeps none.
  virtual CLienColonne* pclGetLienColonne() { return nullptr; }
  // Whether a name designates the named link or its first component (":" in front optional), ignoring case and
  // accents.
  bool bEstLieA(const wchar_t* pszNom);
  // File-to-screen and screen-to-file of the control's links: its data link, then its named link; false, with
  // message 5898 and the control's name in the record, when the named link refused.
  virtual bool bFichierVersEcran(int32_t nInutilise, CXError* pclErreur);
  virtual bool bEcranVersFichier(CXError* pclErreur);
  // File-to-screen when a name concerns the control (its data link's file or its named link); true otherwise.
  bool bConcerne(const wchar_t* pszNom, int32_t nInutilise, CXError* pclErreur);
  // File-to-screen of the data link alone, from a given context.
  void RafraichitLien(CContexteQF* pclContexte);
  // The bound data moved into the control and back, for the window's walks and the language functions.
  bool bLitDonnee(CXError* pclErreur, int32_t nDrapeau) { return bFichierVersEcran(nDrapeau, pclErreur); }
  bool bEcritDonnee(CXError* pclErreur) { return bEcranVersFichier(pclErreur); }
  // The bound item, "FILE.ITEM", and whether a selection text designates it (equal, or its first component; ":"
  // in front optional); comparisons ignore case.
  bool bAUneLiaison();
  bool bLiaisonCorrespond(const wchar_t* pszTexte);
  // Whether a binding of the control's own takes precedence over the one that a table holding it would give it, so
  // that the table leaves the control's column unbound (the mode word is 0 for a table's value column). Ordinary
  // controls have none.
  virtual bool bLiaisonPrioritaire(int32_t /*nMode*/) { return false; }
  // Whether the control takes the values handed to it as they are, so that a table's column bound to it stores a
  // cell's value without converting it for the control's kind. Ordinary controls need the conversion.
  virtual bool bPrendValeursBrutes() { return false; }
  // Whether the control refuses the clicks that a table holding it would hand it from its cells; no control of the
  // core does.
  virtual bool bRefuseClic() { return false; }
  // The source that the bound item is read from: the control's data context, none while its window belongs to
  // another thread than the application's main one.
  CContexteQF* pclGetSourceLiaison();
  // Resets the control's value (mode 3, or 2): the initial value of its description.
  virtual void ReinitialiseValeur(int32_t nMode);
  // Whether a data context (the control's own one when none is given) may serve the control: its parent window's
  // name must be accepted by the context; false without a context, true without a parent window.
  bool bAutoriseParSource(CContexteQF* pclContexte);
  // Whether the control keeps a null value as it is (edit-like controls), and whether its value is null now.
  virtual bool bAccepteValeurNulle() { return false; }
  virtual bool bValeurNulle() { return false; }
  void SetCurseurHandle(HCURSOR hCurseur);

  // Shared operations. The control's text (property 5) for another thread, into a buffer of `nCapacite` bytes:
  // UTF-16, or the control's code page when its context runs with 8-bit strings; the answer is the bytes the text
  // takes, at most the capacity when a buffer is given.
  int32_t nLitTexteDansTampon(void* pTampon, int32_t nCapacite);
  // The element at a 1-based index of the list whose rows the control shows one at a time (a table's rows for a
  // control in one of its break zones); error 10016 for any other control.
  virtual CObjet* pclGetElement(int32_t nIndice, CXError* pclErreur);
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
  // The object that a planning control holds, with a reference added for the caller; null for other controls.
  virtual CObjet* pclGetObjetPlanning() { return nullptr; }
  // A code page that maps to a character set (not UTF-8) gives it to the style element; mode 1 does not repaint.
  void AppliqueJeuCaracteres(uint32_t nPageCode, int32_t nMode);
  // The parent window's own code page, or -1 when it has none (the edit controls use it).
  int32_t nGetPageCodeFenetreDefini();
  // The owner control's effective code page, else the code page from the parents.
  uint32_t nGetPageCodeEffectif();
  // The file of an export, proposed under the given name, else the caption without "&", else "Export".
  bool bChoisitFichierExport(const wchar_t* pszTexte, const wchar_t* pszExtension, CChaine& sChemin,
                             const wchar_t* pszNom, void* pclContexte, uint32_t nDrapeaux, CValeur* pMotDePasse);
  // The text on the clipboard as Unicode text, unless the data protection refuses it.
  // Puts the text on the clipboard; a long or multi-line text goes only where the export protection that applies
  // to the control lets it. True when the clipboard holds it.
  bool CopieTextePressePapier(const wchar_t* pszTexte);
  // Between two versions a and b of a control (two languages): the control takes b's caption where its own still
  // equals a's, then the texts of properties 4, 124, 3, 7, 59, 153 and 16 are carried from a to b. A class that
  // keeps texts of its own (a table's columns and totals) takes them over after.
  virtual void ReporteProprietes(CChamp* pclA, CChamp* pclB);
  // The look shared by every kind of control, taken from another control: its text and background colours (a
  // background of -1 is not taken), its system-look choice, its caption's character set and colour, and its frame
  // (`CCadre::Affecte` with the options). With options 1 the whole caption font is taken; with bit 0 the caption's
  // visibility too. A class that copies a style of its own runs this first.
  void CopieApparence(CChamp& source, int32_t nOptions);
  // The attached text: an empty text removes it.
  void SetTexteAttache(const wchar_t* pszTexte);
  const wchar_t* pszGetTexteAttache();
  // What the common layer's accessors keep.
  ox::PropertyFields& ChampsProprietes() { return m_proprietes; }
  // The common layer's colour operations work on the control's frame: its line colour, and its background
  // colour, which the frame's caption text takes too.
  virtual void GetCouleurTrait(uint32_t& nCouleur);
  virtual void SetCouleurTrait(uint32_t nCouleur);
  virtual void SetCouleurFond(uint32_t nCouleur);
  // The command operation that the one-shot bits of property 185 run (1, 2 or 3).
  virtual void ExecuteCommande(int32_t nCommande);
  // Whether the name that property 37 keeps is answered: always, unless the window checks names; then only
  // while a control of that name is among the parent's children.
  bool bNomControleValide(const wchar_t* pszNom);
  // The colour that an argument of property 20 or 21 stands for: -3 the description's, -2 the default colour.
  uint32_t nCouleurArgument(int32_t nArgument, bool bFond);
  // Whether a repeated control's type takes a change of its visibility (property 73).
  virtual bool bAccepteVisibiliteRepetee();
  // Told when a property changed the window's style (the reading order, property 137).
  virtual void StyleModifie();
  // Property 22: the display state, from 0 to 4; bit 0x4000 shows the control first.
  void SetEtatPropriete(CValeur& valeur);
  // Property 44: ":" and a name names a link; any other text is the link itself.
  void SetLien(CChampStandard& standard, const wchar_t* pszTexte);
  // Property 36: one plane or a list of planes ("1,3"); the window shows or hides the control when that
  // changes whether it can be shown. Property 77: the stacking plane.
  void SetPlans(ox::Stacking& empilement, const CValeur& valeur);
  static void GetPlans(const ox::Stacking& empilement, CValeur& resultat);
  void SetPlan(int32_t nPlan);
  // An integer argument of a property, with the value-checking warnings of the control's window.
  int32_t nEntierPropriete(const CValeur& valeur);
  // Property 257: the frame's caption width at 96 dpi; the caption shows when it is above 0. The property's
  // effect then lays the control out and repaints it.
  void SetLargeurLibelleCadre(int32_t nLargeur96);
  // Property 284: the control's type number and description as a binary buffer, and back. A buffer of another
  // type of control, or a value that is no buffer, is refused with 10677.
  void GetDescriptionBuffer(CValeur& resultat);
  void ChargeDescriptionBuffer(const CValeur& valeur, uint32_t nOptions);

  // Value kept for the interface object.
  int32_t nGetValeurAssociee() const { return m_nValeurAssociee; }
  int32_t SetValeurAssociee(int32_t nValeur) { return m_nValeurAssociee = nValeur; }

  // Properties: the common layer's table (`control_properties.cpp`); its layout effect computes the client size
  // and the frame again, its repaint invalidates the control, both only with a window.
  OX_PROPERTY_TABLE
  // The controls' write of a property by number: `bSetProprieteParId`.
  bool bSetProprieteParIdFiltre(Property nPropriete, CValeur& valeur, CXError* pclErreur);

 protected:
  CChamp();
  ~CChamp() override;

 private:
  // Registers, updates or removes the control's tool of its window's tooltip with a text.
  void AppliqueBulle(const wchar_t* pszTexte, uint32_t nDrapeaux);
  // `SetTaille` without telling the container.
  void PlaceTaille(int32_t nLargeur, int32_t nHauteur);
  // The state of each concern, in one block made with the control, so that this header needs none of their
  // definitions: each member below names its part of the block.
  struct Concerns;
  std::unique_ptr<Concerns> m_concerns;
  ox::ControlGeometry& m_geometrie;
  ox::DisplayState& m_etat;
  ox::ControlHierarchy& m_hierarchie;
  ox::PaintState& m_peinture;
  CElementStyle* m_pclStyle = nullptr;  // made by `hrCreeStyle`, released by `LibereRendu`
  std::unique_ptr<CVueChamp> m_pclVue;
  std::unique_ptr<CControleur> m_pclControleur;
  std::unique_ptr<CZonesActives> m_pclZones;                                 // made on the first zone
  std::unique_ptr<ox::NamedTexts, ox::NamedTextsDeleter> m_pclTextesNommes;  // made on the first named text
  std::unique_ptr<CMesureChamp> m_pclMesure;                                 // made on the first request
  ox::ScaleTableHolder& m_tableEchelle;  // the DPI scale table, made on the first DPI change
  int32_t m_nGenreRepetition;            // computed once; ox::kRepetitionUnknown until then
  ox::PropertyFields& m_proprietes;
  std::unique_ptr<CRechercheChamp> m_pclRecherche;             // made by the first search
  std::unique_ptr<CCurseurSouris> m_pclCurseur;                // the mouse-cursor record, made on first use
  std::unique_ptr<ox::InterceptionTable> m_pclInterceptions;   // made by the first interception
  std::unique_ptr<CDiffuseur> m_pclLiaisons;                   // made with the first binding
  ox::ChangeObserver* m_pclObservateurModification = nullptr;  // one reference held
  ox::DisplayHolder* m_pclSupportAffichage = nullptr;          // one reference held
  std::unique_ptr<CValeur> m_pclValeurVidePropre;              // made with the control's own empty value
  ox::ControlEvents& m_evenements;
  CChaine m_sMessageAide;
  CChaine m_sNomFenetreLiee;  // the window that `OuvreFenetreLiee` opens
  CChaine m_sTitreAide;
  CChaine m_sMessageBarre;
  int32_t m_nContexteAide = 0;
  UINT m_nMessageCourant = 0;
  int32_t m_nDroitsModif = 0;
  CChaine m_sMenuContextuel;  // the control's context-menu name, empty by default
  // The control's own export protection (`CProtectionExport`), made when the application protects the control.
  CObjetReference* m_pclProtectionDonnees = nullptr;
  IUnknown* m_pclSourceImage = nullptr;  // one reference
  std::unique_ptr<CValeur> m_pclValeurSourceImage;
  int32_t m_nValeurAssociee = 0;
  CChaine m_sBulle;                  // the tooltip text
  bool m_bBulleEnregistree = false;  // the native window is a tool of the window's tooltip
  bool m_bEntreeEnCours = false;     // the entry notification runs
  bool m_bSortieEnCours = false;     // the exit notification or the exit check runs
  bool m_bSansValidation = false;    // the exit check is skipped when a looper's row is left
  bool m_bChargeParLigne = false;    // a table or a looper pushes one of its rows into the control
};

// A screen point packed in lParam (signed 16-bit halves), in the control's client coordinates, packed again.
LPARAM nEcranVersClientLParam(CChamp& champ, LPARAM lParam);
// The diagnostic mode of a window object; false without one.
inline bool bDiagnosticActif(CChamp* pclFenetre) { return pclFenetre != nullptr && pclFenetre->bDiagnostic(); }
// Whether a control's style element exists and has its image part.
bool bStyleAvecImage(CChamp& champ);
// Whether a bar control, which may be null, is shown: it has its native window and its visible flag is set.
bool bBarreAffichee(CChamp* pclBarre);
// Whether a control, which may be null, is of a factory type.
inline bool bEstDeType(const CChamp* pclChamp, ox::ControlType type) {
  return pclChamp && pclChamp->nGetTypeChamp() == ox::nIdType(type);
}

#endif  // CONTROLS_BASE_CONTROL_H_
