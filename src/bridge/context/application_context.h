// The application context: the one object of the library that belongs to the running application rather than
// to a window or a control. Start-up builds it and keeps it in `gpclContexteApplication`; every part of the
// library reads that pointer directly. It keeps the open windows, the virtual machine's runtime interface, the
// host's module manager and the modules obtained from it, the application's timers, the wait cursor, the
// settings store and the application-wide options that windows, controls and language functions share.
//
// The virtual machine drives it through its companion interface (`CInterfaceContexte`), never through its
// own operations, except for the first slots below which it reaches through the control factory (type 0).
#ifndef BRIDGE_CONTEXT_APPLICATION_CONTEXT_H_
#define BRIDGE_CONTEXT_APPLICATION_CONTEXT_H_

#include <windows.h>

#include <stdint.h>

#include <utility>

#include <ox220obj/abi.h>
#include <ox220obj/context_interface.h>
#include <ox220obj/event_observer.h>
#include <ox220obj/root_object.h>

#include "bridge/context/feature_set.h"
#include "bridge/context/message_event_registry.h"
#include "bridge/timers/application_timer_record.h"
#include "core/colours/colour.h"
#include "core/containers/growable_array.h"
#include "core/containers/linked_list.h"
#include "core/objects/reference_snapshot.h"
#include "core/strings/wide_string.h"

class CCatalogueAutorisations;
class CChamp;
class CChampStandard;
class CSourceDonnees;
class IDataObject;
class CContexteDessinEcran;
class CInterceptionsGlobales;
class CListeEcouteursApplication;
class CTravailleurFond;
class ITacheFond;
class CXError;
class CFenetre;
class CInterfaceContexte;
class CObjet;
class CObjetReference;
class CTampon;
class IMachineVirtuelle;
class IObservateurApplication;
class IOXCanevasDessin;
class IGestionnaireDonnees;
class IGestionnaireModules;
class IUtilisateurGroupware;
class IPersistance;
class IObjetVM;
class IEnregistreurActions;
class IInterception;
class IFluxHote;
class IImageChargee;
class IImagePeintre;
class IModuleImage;
struct stEnregistrementImage;
class IProcedureVM;

// A base whose only operation is the virtual destructor: lets generic code destroy the context without knowing
// its class.
class CDestructible {
 public:
  virtual ~CDestructible() = default;
};

namespace ox {

struct DragRecord;

// The context's slots after those of every root object. Their order is seen by the virtual machine, which gets
// the context from the control factory and asks slot 2 for the companion interface.
class ApplicationContextSlots : public IObjetRacine {
 public:
  OX_SLOTS_CONTINUE(6);
  // An open window by name, as the root-object part of the window; the second argument is not used.
  OX_SLOT(6) virtual void* OXTHISCALL pclTrouveObjet(const wchar_t* pszNom, void* pInutilise) = 0;
  OX_SLOT(7) virtual int32_t OXTHISCALL nZero() = 0;
  // The desktop's device context, through a screen drawing context kept until destruction.
  OX_SLOT(8) virtual HDC OXTHISCALL hGetDCEcran() = 0;
  OX_SLOTS_END(9);

 protected:
  ApplicationContextSlots() = default;
  ~ApplicationContextSlots() = default;
};

// A pair of values that one piece of code sets and another takes and clears in one step.
struct EventSource {
  void* pclSource = nullptr;
  uint32_t nValeur = 0;
};

// The application's modal-loop hook: an object that the application installs to follow its windows' modal runs.
// A window that refuses it (`bSansCrochetModal`) runs without it.
class IModalLoopHook {
 public:
  // Whether modal runs must poll (the hook has work to do between messages).
  virtual bool bBoucleSondee() = 0;
  // A window with this hook is closing; the execution context is the window's, released by the caller.
  virtual void FenetreSeFerme(CFenetre& fenetre, void* pclContexteExecution) = 0;
  // A window with this hook has bound its object in the VM, in its execution context, with its binding mode. A hook
  // that does not follow bindings has nothing to do.
  virtual void FenetreLiee(CFenetre& /*fenetre*/, void* /*pclContexteExecution*/, int32_t /*nMode*/) {}
  // A window with this hook has opened: true keeps its opening processing (the listener's notice and the
  // controls' remembered values) from running. A hook that does not take openings over answers false.
  virtual bool bOuvertureSupprimee() { return false; }

 protected:
  ~IModalLoopHook() = default;
};

// One of the three transition-effect settings: the effect code, its duration in milliseconds and its text.
struct DelaySetting {
  int32_t nValeur = 0;
  int32_t nDelaiMs = 0;
  CChaine sTexte;
};

// A stopwatch of two tick counts; running while the start is set and the stop is not.
struct Stopwatch {
  uint64_t nDebut = 0;
  uint64_t nFin = 0;
};

}  // namespace ox

namespace ox {
// The bit of the project's option word that says the application has its own box windows ("OmbrixMessageBox").
inline constexpr uint32_t kOptionProjetBoitesPropres = 0x1;
// How the focus functions asked for the focus (`nGenreDemandeFocus`).
inline constexpr int32_t kFocusRequestNowThenStop = 1;
inline constexpr int32_t kFocusRequestDeferred = 2;
inline constexpr int32_t kFocusRequestNow = 3;
}  // namespace ox

class CCrochetBoites;
class CCompteRebours;
namespace ox {
class ControlVisitor;
class WindowListLock;
}  // namespace ox

class CContexteApplication : public ox::ApplicationContextSlots, public CDestructible {
 public:
  // Allocates and builds the context and stores it in `gpclContexteApplication`. Null when no object results;
  // the pointer then stays null.
  static CContexteApplication* pclCree();

  CContexteApplication();
  ~CContexteApplication() override;
  CContexteApplication(const CContexteApplication&) = delete;
  CContexteApplication& operator=(const CContexteApplication&) = delete;

  void OXTHISCALL Detruit(uint32_t nFlags) override;
  void OXTHISCALL Neutre1() override {}
  // The companion interface, created on the first request; adds one reference to the context.
  void* OXTHISCALL pclGetInterface() override { return pclGetInterfaceContexte(); }
  int32_t OXTHISCALL AjouteReference() override;
  // At zero the context is destroyed through slot 0 with flag 1.
  int32_t OXTHISCALL nLibereReference() override;
  void* OXTHISCALL pclCreeInterface() override;
  void* OXTHISCALL pclTrouveObjet(const wchar_t* pszNom, void* pInutilise) override;
  int32_t OXTHISCALL nZero() override { return 0; }
  HDC OXTHISCALL hGetDCEcran() override;

  CInterfaceContexte* pclGetInterfaceContexte();
  int32_t nGetCompteReferences() const { return m_nReferences; }

  // 1 when the automatic feature that the operation code belongs to is allowed for the whole application.
  bool bFonctionAutoPermise(const CEnsemble128& fonctionsOperation) const;
  // Restricts the automatic features as an interception object asks (all but the basic ones).
  void RestreintFonctionsAuto();

  // Takes the event source pair and clears it; the value is answered only when the source was set.
  void* pclPrendSourceEvenement(uint32_t* pnValeur);

  // Running time: the accumulated seconds plus the stopwatch's whole elapsed seconds.
  int32_t nSecondesEcoulees() const;

  // ---- Virtual machine's runtime interface
  void SetRuntimeVM(IMachineVirtuelle* pclRuntime);
  // Asks the runtime whether the modal loops call its idle hook.
  void LitAppelDepuisVM();
  // Reads the run time's settings once per process.
  void ChargeReglagesVM();

  // ---- Module manager
  void SetGestionnaireModules(IGestionnaireModules* pclGestionnaire);
  void* pclGetModuleOLE();
  void* pclGetConvertisseurHtmlRtf();
  void* pclGetModuleQrv();
  // The host's database manager, asked every time (the caller releases it), or null; and whether it is busy.
  IGestionnaireDonnees* pclGetGestionnaireDonnees(CXError* pErreur);
  bool bGestionnaireDonneesOccupe();
  // The data context of windows that have none of their own: the one kept here, else the database manager's
  // default one, asked once; null without a manager.
  void* pclGetContexteDonneesDefaut();
  bool bModuleProjetEstHote();

  // ---- Timers
  uintptr_t nAjouteMinuterie(IProcedureVM* pclProcedure, CXError* pErreur, const STMinuterieContexte& minuterie);
  void SupprimeMinuterie(uintptr_t nIdentifiant);
  void ExecuteMinuteriesScrutees();
  bool bAMinuterieScrutee() const;
  // Called by the system timer procedure for the identifier it received.
  void ExecuteMinuterieSysteme(uintptr_t nIdentifiantSysteme);

  // ---- Settings store
  IPersistance* pclGetPersistance();
  void CleParametres(const wchar_t* pszCleRelative, CChaine& sCle);
  bool bGroupwareActif();
  // The host's groupware user object, or null; the caller releases it.
  IUtilisateurGroupware* pclGetUtilisateurGroupware();
  void EcritParametre(void* pclProprietaire, const wchar_t* pszCle, const wchar_t* pszNom, const wchar_t* pszTexte);
  void EcritParametreEntier(void* pclProprietaire, const wchar_t* pszCle, const wchar_t* pszNom, int32_t nValeur);
  void EcritParametreAnsi(void* pclProprietaire, uint32_t nPageCode, const wchar_t* pszCle, const wchar_t* pszNom,
                          const char* pszTexte);
  bool bLitParametre(void* pclProprietaire, const wchar_t* pszCle, const wchar_t* pszNom, CChaine& sTexte);
  bool bLitParametreAnsi(void* pclProprietaire, uint32_t nPageCode, const wchar_t* pszCle, const wchar_t* pszNom,
                         CChaine& sTexte);
  int32_t nLitParametreEntier(void* pclProprietaire, const wchar_t* pszCle, const wchar_t* pszNom, int32_t nDefaut);
  void EcritModifUtilisateur(void* pclProprietaire, const wchar_t* pszCle, void* pInutilise, const CTampon& tampon);
  bool bLitModifUtilisateur(void* pclProprietaire, const wchar_t* pszCle, void* pInutilise, CTampon& tampon);

  // ---- COM, rich edit and the host's service modules
  // Initialises COM on the calling thread: flag 1 registers the context's message filter once, flag 2 keeps
  // the library from uninitialising COM later. False when COM cannot be had.
  bool bInitialiseCOM(CXError* pErreur, uint32_t nOptions);
  static constexpr uint32_t kCOMFiltreMessages = 0x1;
  static constexpr uint32_t kCOMSansFin = 0x2;
  // Revokes the message filter, and uninitialises COM when this library initialised it.
  void TermineCOM();
  // Tells the web sibling module, when it is loaded, whether a COM call is in progress.
  void SignaleAppelCOM(int32_t bAppel);
  // Marks the context's message filter busy for the time of a call of the library's own: calls pending meanwhile
  // get their default processing. Nothing without a filter.
  void SetFiltreCOMOccupe(bool bOccupe);
  // Loads the rich-edit libraries once; true when one is available.
  bool bChargeRichEdit();
  int32_t nEtatModuleEtats(OXMOT nValeur1, OXMOT nValeur2, CChaine& sTexte, int32_t nMode);
  void ExecuteModuleEtats(OXMOT nValeur1, OXMOT nValeur2, OXMOT nValeur3);
  void RepertoireEtats(CChaine& sRepertoire);
  int32_t nEtatGestionnaireBase();
  void* pclGetCorrecteurOrtho();

  // ---- Pictures
  // Reads a cursor or icon file and makes its handle; null for an empty name or a file shorter than 22 bytes.
  HANDLE nChargeCurseur(const wchar_t* pszFichier, int32_t nGenre, void* pclAccesFichier, int32_t* pbPartage);
  // Loads a picture file into a new image object of the drawing module and answers its size; 1 on success,
  // else 0 with the out image null. The image in the out pointer is released first.
  int32_t nChargeImageFichier(void* pclSource, const wchar_t* pszFichier, OXMOT nInutilise, IImagePeintre** ppImage,
                              SIZE* pTaille, OXMOT nValeurSource, uint32_t nDrapeaux);
  // Loads a bitmap of this library's own resources into a new image object; 1 on success, else 0.
  int32_t nChargeImageBin(OXMOT nRessource, OXMOT nValeur, IImagePeintre** ppImage);
  // Loads a picture of a name (through the control's picture source when one is given) with the image module;
  // 1 on success with the picture's size and its display rectangle {0, 0, width, height} set, else 0 with the out
  // image null. The image in the out pointer is released first.
  int32_t nChargeImage(void* pclSource, const wchar_t* pszNom, IImageChargee** ppImage, SIZE* pTaille,
                       uint32_t nDrapeaux);
  // Loads a picture of a resource description (module, identifier, type) into a new image object made with the
  // flags; 1 on success, else 0. The image in the out pointer is released first.
  int32_t nChargeImageRessource(HINSTANCE hModule, OXMOT nIdentifiant, OXMOT nType, uint32_t nDrapeaux,
                                IImagePeintre** ppImage);
  // Loads the bytes of a record that holds a block of memory: from the host's stream object when one is given
  // and it holds a picture (*pbTraite set), else from the block with its two values; 1 on success with the size,
  // else 0. The image in the out pointer is released first.
  int32_t nChargeImageMemoire(const stEnregistrementImage& enregistrement, IFluxHote* pclFlux, IImagePeintre** ppImage,
                              SIZE* pTaille, int32_t* pbTraite);
  // Reads the whole of a host stream of a picture kind and loads a new image object from its bytes; true with
  // the size on success. The image in the out pointer is released first.
  bool bChargeImageFlux(const stEnregistrementImage& enregistrement, IImagePeintre** ppImage, SIZE* pTaille,
                        IFluxHote* pclFlux);
  // Loads a record through the image module into the description that it answers; without the module's answer,
  // a new image object loads it and the text is the host's message of its size. 1 when the picture loaded.
  int32_t nChargeImageModule(const stEnregistrementImage& enregistrement, void* pclSource, CChaine& sTexte);
  // The application's image module "MainIMG", asked once and kept until the context lets its modules go; null
  // without a module manager or such a module.
  IModuleImage* pclGetModuleImage();

  // ---- Compiled language libraries carried as resources
  bool bChargeRessourceBibliotheque();
  bool bChargeBibliothequeBarreTexte();

  // ---- Other services
  // Asks the runtime for its settings record, clears its ninth word and restarts the automatic aliases.
  void ReinitialiseAlias();
  // Keeps an object that the virtual machine hands over, releasing the one kept before.
  void GardeObjet(IObjetVM* pclObjet);
  // Reads the project's titles and option word from the project object, once.
  void LitInfosProjet();
  // The application's name for titles: the application's title, else the project's, else the common one.
  const wchar_t* pszNom() const;
  // Keeps the title that the application gives to all its windows and gives it to the open ones; false as soon
  // as one window refuses it.
  bool bSetTitreApplication(const wchar_t* pszTitre);
  // Keeps the common title and gives it to the open windows that take it (an empty one touches no window); false as
  // soon as one of them refuses it.
  bool bSetTitreFenetresEtoile(const wchar_t* pszTitre);
  // A new, empty listener container of the application, with one reference for the caller.
  CListeEcouteursApplication* pclCreeConteneurEcouteurs();
  // Hands the task to the application's background worker, made and started on first use; the worker takes a
  // reference. Its completion comes back on the main thread's window.
  void PosteTache(ITacheFond* pclTache);
  CTravailleurFond* pclGetTravailleurFond() const { return pclTacheFond; }
  // The project name that the virtual machine gave, else the project object's.
  CChaine pszNomProjet();
  // The run time's option flags; 0 without a runtime interface.
  uint32_t nOptionsRuntime() const;
  // Appends every open window but the excluded one and those being destroyed to the copy, under the windows'
  // lock, with one reference each: a window that closes during a walk over the copy (on this thread or on its
  // own) stays valid until the copy goes. Defined with the open windows.
  void CopieListe(ox::ReferenceSnapshot<CFenetre>& destination, const CFenetre* exclue);

  // ---- Replacement texts of the runtime's messages 29900 to 32170
  // Replaces the message's text; another identifier fails with 10042.
  bool bRemplaceTexte(uint32_t nIdentifiant, const wchar_t* pszTexte, CXError* pErreur);
  // Puts the message's own text back; another identifier fails with 10042.
  bool bRetireTexteRemplace(uint32_t nIdentifiant, CXError* pErreur);
  // The replacement text of the message, or null.
  const wchar_t* pszTexteRemplace(uint32_t nIdentifiant) const;
  // The replacement text that stands for the message in a context: in context 4101 the copy command (31901)
  // takes the copy-all command's text (32063) first; then the message's own; then the text of the message it
  // falls back to (31901 to 32063, 31917 to 31901, 31916 to 31902, 31974 to 31929). Null when none has one.
  const wchar_t* pszTexteDeRepli(uint32_t nIdentifiant, uint32_t nContexte) const;
  static constexpr uint32_t kPremierTexteRemplacable = 29900;
  static constexpr uint32_t kDernierTexteRemplacable = 32170;

  // ---- Application-wide day codes of the calendars
  // Adds each CR LF-separated line (2 or 4 to 8 characters) that the list does not hold yet and sets the
  // flag; the first line of another length fails with 10417 and ends the call.
  bool bAjouteJoursCalendrier(const wchar_t* pszLignes, CXError* pErreur);
  void VideJoursCalendrier();
  // The entries joined with CR LF.
  CChaine sJoursCalendrier() const;

  // ---- Display of every window
  // Sets the greying rate of inaccessible windows (0 to 100); a value above 100, or the current one, changes
  // nothing.
  void SetIntensiteGrisage(int32_t nTaux);
  // Store one of the three transition-effect settings (`delais`): effect code, duration in milliseconds, text.
  void SetEffet1(int32_t nEffet, int32_t nDuree, const wchar_t* pszTexte) {
    SetEffet(delais[0], nEffet, nDuree, pszTexte);
  }
  void SetEffet2(int32_t nEffet, int32_t nDuree, const wchar_t* pszTexte) {
    SetEffet(delais[1], nEffet, nDuree, pszTexte);
  }
  void SetEffet3(int32_t nEffet, int32_t nDuree, const wchar_t* pszTexte) {
    SetEffet(delais[2], nEffet, nDuree, pszTexte);
  }
  static void SetEffet(ox::DelaySetting& reglage, int32_t nEffet, int32_t nDuree, const wchar_t* pszTexte) {
    reglage.nValeur = nEffet;
    reglage.nDelaiMs = nDuree;
    reglage.sTexte.Affecte(pszTexte != nullptr ? pszTexte : L"");
  }
  // Paints at once what is pending: the library's windows of the calling thread, and from the main thread the
  // other top-level windows of the desktop that answer within 10 ms.
  void MetAJourFenetres();
  // Hands every control of every open window, in list order, to the visitor; the second walk hands only the
  // camera controls. Controls that close meanwhile are left out, those that open are not visited.
  void PourChaqueChamp(ox::ControlVisitor& visiteur);
  void PourChaqueCamera(ox::ControlVisitor& visiteur);
  // Waits, window after window, until each open window has ended the processing calls that it runs.
  void AttendTraitementsFenetres();

  // ---- Application lock and inactivity sleep. The windows stand above the context, so these bodies are the
  // window code's (windows/window/application_lock.cpp).
  // A window became the active window or starts its modal loop: the inactivity period starts again.
  void FenetreActivee(CFenetre* pclFenetre);
  void NotifieActivation();
  void DemarreMinuterieVeille();
  void ArreteMinuterieVeille();
  // The inactivity timer's procedure, every 30 seconds: asleep once the delay has passed since the last activation
  // or the last input, whichever came later.
  static void CALLBACK MinuterieVeille(HWND hFenetre, UINT nMessage, UINT_PTR nIdentifiant, DWORD nTemps);
  // Puts every window of the application away (minimised, or hidden when it cannot be), and wakes them again.
  void MetEnVeille();
  void Reveille();
  // While the application sleeps, activating a window other than the lock window and the message boxes is refused;
  // the window code then asks for the unlock, which opens the lock window or brings it forward.
  bool bActivationBloquee(CFenetre* pclFenetre);
  void DemandeDeverrouillage();
  // The Windows session ends: the virtual machine is asked to end, then every window of the application closes.
  void TermineApplication();

  // ---- Wait cursor (worker threads may show it too)
  void DebutSablier();
  void FinSablier();
  // Ends the wait cursor at once: nesting cleared and the saved cursor put back.
  void AnnuleSablier();
  // Ends the wait cursor whatever its nesting, under its lock: the cursor remembered at its last first level is set
  // again, also when no wait cursor is shown.
  void TermineSablier();

  // ---- Open windows, the current window and the next window's creation. Setters of the values that callers
  // swap answer the value they replace.
  // The open windows, for a walk or a count that does without the lock; changes go through `ox::WindowListLock`.
  const CListeChainee<CFenetre*>& lstGetFenetres() const { return lstFenetres; }
  // The application's current window (it holds one reference). The raw exchange leaves both windows' references
  // as they are: the caller moves the context's reference itself.
  CFenetre* pclGetFenetreEnCours() const { return pclFenetreEnCours; }
  CFenetre* pclRemplaceFenetreEnCours(CFenetre* pclFenetre) { return std::exchange(pclFenetreEnCours, pclFenetre); }
  // The window object that the next opening takes instead of making one.
  CFenetre* pclGetFenetreCreee() const { return pclFenetreCreee; }
  CFenetre* SetFenetreCreee(CFenetre* pclFenetre) { return std::exchange(pclFenetreCreee, pclFenetre); }
  CObjetReference* pclGetProtectionExport() const { return pclProtectionExport; }
  CObjetReference* SetProtectionExport(CObjetReference* pclProtection) {
    return std::exchange(pclProtectionExport, pclProtection);
  }
  HWND hGetParentForce() const { return hParentForce; }
  void SetParentForce(HWND hParent) { hParentForce = hParent; }
  int32_t bGetCreerEnfant() const { return bCreerEnfant; }
  void SetCreerEnfant(int32_t bEnfant) { bCreerEnfant = bEnfant; }
  IObjetRacine* pclGetObjetTransmis() const { return pclObjetTransmis; }
  IObjetRacine* SetObjetTransmis(IObjetRacine* pclObjet) { return std::exchange(pclObjetTransmis, pclObjet); }
  int32_t SetValeurTransmise(int32_t nValeur) { return std::exchange(nValeurTransmise, nValeur); }
  int32_t nGetGenreForce() const { return nGenreForce; }
  void SetGenreForce(int32_t nGenre) { nGenreForce = nGenre; }
  int32_t bEstEnCreation() const { return bEnCreation; }
  void SetEnCreation(int32_t bCreation) { bEnCreation = bCreation; }
  int32_t bEstActivationSuspendue() const { return bActivationSuspendue; }
  int32_t bEstFermetureParDesactivation() const { return bFermetureParDesactivation; }
  void SetFermetureParDesactivation(int32_t bFermeture) { bFermetureParDesactivation = bFermeture; }
  void SetDroitEnfonceACreation(int32_t bEnfonce) { bDroitEnfonceACreation = bEnfonce; }
  void SetContexteDonneesDefaut(void* pclDonnees) { pclContexteDonneesDefaut = pclDonnees; }
  void* pclGetContexteDonneesSuivant() const { return pclContexteDonneesSuivant; }
  void* SetContexteDonneesSuivant(void* pclDonnees) { return std::exchange(pclContexteDonneesSuivant, pclDonnees); }
  CChamp* pclGetChampSousSouris() const { return pclChampSousSouris; }
  void SetChampSousSouris(CChamp* pclChamp) { pclChampSousSouris = pclChamp; }
  int32_t bGetAucuneFenetre() const { return bAucuneFenetre; }
  void SetAucuneFenetre(int32_t bAucune) { bAucuneFenetre = bAucune; }
  const CChaine& sGetNomPremiereFenetre() const { return sNomPremiereFenetre; }
  void SetNomPremiereFenetre(const wchar_t* pszNom) { sNomPremiereFenetre.Affecte(pszNom); }
  const CChaine& sGetNomPrincipaleAvantOuverture() const { return sNomPrincipaleAvantOuverture; }
  void SetNomPrincipaleAvantOuverture(const wchar_t* pszNom) { sNomPrincipaleAvantOuverture.Affecte(pszNom); }
  void SetDernierContexteCodeFenetre(int32_t nIdentifiant) { nDernierContexteCodeFenetre = nIdentifiant; }
  int32_t nGetEtatFenetres() const { return nEtatFenetres; }
  const CChaine& sGetNomImpose() const { return sNomImpose; }
  int32_t bEstNomImpose() const { return bNomImpose; }

  // ---- The windows' titles, closing, modal runs and shared switches
  void SetTitreApplication(const wchar_t* pszTitre) { sTitreApplication.Affecte(pszTitre); }
  const CChaine& sGetTitreFenetresEtoile() const { return sTitreFenetresEtoile; }
  void SetTitreFenetresEtoile(const wchar_t* pszTitre) { sTitreFenetresEtoile.Affecte(pszTitre); }
  int32_t bEstTitresBalisesForces() const { return bTitresBalisesForces; }
  int32_t bEstSansProtectionTitre() const { return bSansProtectionTitre; }
  int32_t bEstFermetureGenerale() const { return bFermetureGenerale; }
  void SetFermetureGenerale(int32_t bGenerale) { bFermetureGenerale = bGenerale; }
  void SetFilleMDIEnFermeture(CFenetre* pclFille) { pclFilleMDIEnFermeture = pclFille; }
  void* pclGetAnnulationFermeture() const { return pclAnnulationFermeture; }
  void SetAnnulationFermeture(void* pclObjet, uint32_t nValeur) {
    pclAnnulationFermeture = pclObjet;
    nAnnulationFermeture = nValeur;
  }
  ox::IModalLoopHook* pclGetCrochetBoucle() const { return pclCrochetBoucle; }
  void SetCrochetBoucle(ox::IModalLoopHook* pclCrochet) { pclCrochetBoucle = pclCrochet; }
  int32_t bEstModeGo() const { return bModeGo; }
  void SetModeGo(int32_t bGo) { bModeGo = bGo; }
  int32_t bEstAttenteAvecMessages() const { return bAttenteAvecMessages; }
  int32_t SetAttenteAvecMessages(int32_t bAttente) { return std::exchange(bAttenteAvecMessages, bAttente); }
  int32_t bEstRestaurationEnsemble() const { return bRestaurationEnsemble; }
  void SetRestaurationEnsemble(int32_t bEnsemble) { bRestaurationEnsemble = bEnsemble; }
  int32_t bEstFenetresInternesHebergees() const { return bFenetresInternesHebergees; }
  int32_t SetFenetresInternesHebergees(int32_t bHebergees) {
    return std::exchange(bFenetresInternesHebergees, bHebergees);
  }
  int32_t bEstInfoBullesActives() const { return bInfoBullesActives; }
  void SetInfoBullesActives(int32_t bActives) { bInfoBullesActives = bActives; }
  void SetChangementBloque(int32_t bBloque) { bChangementBloque = bBloque; }
  void SetValeurApplicationFenetres(int32_t nValeur) { nValeurApplicationFenetres = nValeur; }
  // The drag-feedback windows of the application, which the drag-feedback code keeps.
  CTableau<void*>& tabGetFenetresFantomes() { return tabFenetresFantomes; }
  // The message events registered for kinds of objects, which the windows' message-event code keeps.
  CTableau<CEnregistrementEvenement*>& tabGetEvenements() { return tabEvenements; }

  // ---- The virtual machine, the host and its modules. The raw exchanges leave aside the rules of the operations
  // above (`SetRuntimeVM`, `SetGestionnaireModules`, `pclGetModuleImage`) and answer what they replace.
  IMachineVirtuelle* pclGetRuntimeVM() const { return pclRuntimeVM; }
  // The application's observer that the runtime gives, asked again each time; null without one.
  IObservateurApplication* pclGetObservateurApplication() const;
  IMachineVirtuelle* pclRemplaceRuntimeVM(IMachineVirtuelle* pclRuntime) {
    return std::exchange(pclRuntimeVM, pclRuntime);
  }
  IGestionnaireModules* pclGetGestionnaireModules() const { return pclGestionnaireModules; }
  IGestionnaireModules* pclRemplaceGestionnaireModules(IGestionnaireModules* pclGestionnaire) {
    return std::exchange(pclGestionnaireModules, pclGestionnaire);
  }
  IModuleImage* pclRemplaceModuleImage(IModuleImage* pclModule) { return std::exchange(pclModuleImage, pclModule); }
  IObjetVM* pclGetModuleVerif() const { return pclModuleVerif; }
  void* pclGetObjetApplication() const { return pclObjetApplication; }
  void* pclGetObjetHoteDefaut() const { return pclObjetHoteDefaut; }
  void* pclGetFiltreMessagesCOM() const { return pclFiltreMessagesCOM; }
  // The thread of the application's interface, which the host gives at start.
  uint32_t nGetThreadPrincipal() const { return nThreadPrincipal; }
  uint32_t SetThreadPrincipal(uint32_t nThread) { return std::exchange(nThreadPrincipal, nThread); }
  HWND hGetFenetreHote() const { return hFenetreHote; }
  HWND SetFenetreHote(HWND hFenetre) { return std::exchange(hFenetreHote, hFenetre); }
  uint32_t bEstFenetreHote() const { return bFenetreHote; }
  HWND hGetProprietaireToasts() const { return hProprietaireToasts; }
  void SetProprietaireToasts(HWND hFenetre) { hProprietaireToasts = hFenetre; }
  using PFN_RappelStatutHote = void(OXSTDCALL*)(void* pDonnees, int32_t nOption, const wchar_t* pszTexte);
  PFN_RappelStatutHote pfnGetRappelStatutHote() const { return pfnRappelStatutHote; }
  void* pGetDonneesRappelStatutHote() const { return pDonneesRappelStatutHote; }
  void SetRappelStatutHote(PFN_RappelStatutHote pfnRappel, void* pDonnees) {
    pfnRappelStatutHote = pfnRappel;
    pDonneesRappelStatutHote = pDonnees;
  }
  int32_t bEstRappelStatutHoteActif() const { return bRappelStatutHote; }
  void SetRappelStatutHoteActif(int32_t bActif) { bRappelStatutHote = bActif; }
  uint32_t nGetValeurHote() const { return nValeurHote; }
  int32_t nGetValeurHote6() const { return nValeurHote6; }
  void SetValeurHote6(int32_t nValeur) { nValeurHote6 = nValeur; }
  const CChaine& sGetTexteHote2() const { return sTexteHote2; }
  const CChaine& sGetTexteHote3() const { return sTexteHote3; }
  // The execution context of the code that the library runs for a control (a table's log window), or null.
  void* pclGetContexteExecutionCourant() const { return pclContexteExecutionCourant; }
  void SetContexteExecutionCourant(void* pclContexte) { pclContexteExecutionCourant = pclContexte; }
  void SetTexteHote2(const wchar_t* pszTexte) { sTexteHote2.Affecte(pszTexte); }
  int32_t bEstOuvertureModaleHote() const { return bOuvertureModaleHote; }
  void SetOuvertureModaleHote(int32_t bOuverture) { bOuvertureModaleHote = bOuverture; }
  void SetAppelComposant(int32_t bAppel) { bAppelComposant = bAppel; }
  void SetAppelInterne(int32_t bAppel) { bAppelInterne = bAppel; }
  void SetAppelExterne(int32_t bAppel) { bAppelExterne = bAppel; }
  void SetAppelCOM(int32_t bAppel) { bAppelCOM = bAppel; }
  int32_t bEstEnregistrementVM() const { return bEnregistrementVM; }
  void SetEnregistrementVM(int32_t bEnregistrement) { bEnregistrementVM = bEnregistrement; }
  IEnregistreurActions* pclGetEnregistreurActions() const { return pclEnregistreurActions; }
  void SetEnregistreurActions(IEnregistreurActions* pclEnregistreur) { pclEnregistreurActions = pclEnregistreur; }
  void SetBibliothequeChargee1(int32_t bChargee) { bBibliothequeChargee1 = bChargee; }
  HMODULE hGetRichEdit() const { return hRichEdit; }
  uint32_t nGetRichEditDisponible() const { return nRichEditDisponible; }

  // ---- The run time's settings and the application's options
  int32_t bEstVeilleVM() const { return bVeilleVM; }
  int32_t nGetReglageVM1() const { return nReglageVM1; }
  int32_t nGetReglageVM2() const { return nReglageVM2; }
  int32_t bEstOptionVM1() const { return bOptionVM1; }
  int32_t bEstOptionVM2() const { return bOptionVM2; }
  int32_t bEstOptionVM3() const { return bOptionVM3; }
  int32_t bEstOptionVM4() const { return bOptionVM4; }
  int32_t nGetOption30000() const { return nOption30000; }
  // Application options 31904 and 31905: the words that a table's spreadsheet export, and its RTF and XML exports,
  // start their options from.
  int32_t nGetOptionExportTableur() const { return nOptionExport1; }
  int32_t nGetOptionExportTexte() const { return nOptionExport2; }
  // Application option 31940, the tables' print options: bit 0 prints through the orientation that the printing
  // window computes, bit 1 leaves option 0x100 out of the printing that the language asks for.
  int32_t nGetOptionImpression() const { return nOptionImpression; }
  void SetOptionImpression(int32_t nOptions) { nOptionImpression = nOptions; }
  // The application's options that the run time's settings give (see `ChargeReglagesVM`): texts put into edits and
  // tables lose their trailing blanks; the toasts' duration in milliseconds (-1: none, the toasts keep their own);
  // trees and tree tables of older descriptions scroll by their rows' heights; descriptions older than the looper's
  // options keep the defaults of their time.
  int32_t bEstSupprimeEspacesFin() const { return bSupprimeEspacesFin; }
  void SetSupprimeEspacesFin(int32_t bSupprime) { bSupprimeEspacesFin = bSupprime ? 1 : 0; }
  int32_t nGetDureeToast() const { return nDureeToast; }
  void SetDureeToast(int32_t nDureeMs) { nDureeToast = nDureeMs > 0 ? nDureeMs : -1; }
  // The duration that a toast asking for the application's one takes: the configured one, else its own.
  int32_t nDureeToastOu(int32_t nDefautMs) const { return nDureeToast != -1 ? nDureeToast : nDefautMs; }
  int32_t bEstDefilementHauteurs() const { return bDefilementHauteurs; }
  void SetDefilementHauteurs(int32_t bHauteurs) { bDefilementHauteurs = bHauteurs ? 1 : 0; }
  int32_t bDefautsAnciens() const { return bAnciensDefauts; }
  void SetDefautsAnciens(int32_t bAnciens) { bAnciensDefauts = bAnciens ? 1 : 0; }
  // The report flag, which the VM sets (the runtime answers it when asked; false without a runtime): the reports
  // folder is then the runtime's text 7 (RepertoireEtats), else the text of the runtime's reports-folder object.
  bool bDrapeauEtats() const;
  // The application's template of the edits' web search ("%s" or "%1" marks the searched text); empty for none.
  const wchar_t* pszGetModeleRechercheWeb() const { return sTexteRecherche.pszOuVide(); }
  void SetModeleRechercheWeb(const wchar_t* pszModele) { sTexteRecherche.Affecte(pszModele ? pszModele : L""); }
  const CChaine& sGetLangue() const { return sLangue; }
  const CChaine& sGetLangueMin() const { return sLangueMin; }
  // The automatic features that the whole application refuses: the blocked set of its authorisation catalogue,
  // which the context makes with itself.
  CCatalogueAutorisations& Autorisations() const { return *pclCatalogueAutorisations; }
  const CEnsemble128& ensGetFonctionsAutoInterdites() const;
  void SetFonctionsAutoInterdites(const CEnsemble128& ensemble);
  void InterditFonctionsAuto(const CEnsemble128& ensemble);
  int32_t bEstFonctionsAutoRestreintes() const { return bFonctionsAutoRestreintes; }
  int32_t bEstJoursCalendrier() const { return bJoursCalendrier; }
  // The texts that a value too wide for its mask shows, by index: "+++++", "#####", "###", "".
  const CChaine& sGetTexteDebordement(int32_t nIndice) const { return tabTextesDebordement[nIndice]; }
  const CChaine& sGetRepertoireFichiersUtilisateur() const { return sRepertoireFichiersUtilisateur; }
  // The application's directory, which the runtime gives with itself; empty for none. Relative names of the files
  // that the library opens for reading lie in it.
  const CChaine& sGetRepertoireApplication() const { return sRepertoireApplication; }
  void SetRepertoireFichiersUtilisateur(const wchar_t* pszRepertoire) {
    sRepertoireFichiersUtilisateur.Affecte(pszRepertoire);
  }
  // The cursor file that edits show under the mouse when they have no cursor of their own; empty: the I-beam.
  const CChaine& sGetCurseurSaisie() const { return sCurseurSaisie; }
  void SetCurseurSaisie(const wchar_t* pszFichier) { sCurseurSaisie.Affecte(pszFichier); }

  // ---- Display of every window: tooltips, transition effects, greying, frames, style templates, drawing
  uint32_t nGetCouleurInfoBulle1() const { return nCouleurInfoBulle1; }
  uint32_t nGetCouleurInfoBulle2() const { return nCouleurInfoBulle2; }
  void SetCouleursInfoBulle(uint32_t nCouleur1, uint32_t nCouleur2) {
    nCouleurInfoBulle1 = nCouleur1;
    nCouleurInfoBulle2 = nCouleur2;
  }
  int32_t nGetDelaiInfoBulle1() const { return nDelaiInfoBulle1; }
  // The application's hover delay in milliseconds: -1 takes the system's double-click time.
  int32_t nGetDelaiSurvol() const { return nDelaiSurvol; }
  void SetDelaiSurvol(int32_t nDelai) { nDelaiSurvol = nDelai; }
  int32_t nGetDelaiInfoBulle2() const { return nDelaiInfoBulle2; }
  uint32_t nGetTailleInfoBulle() const { return nTailleInfoBulle; }
  uint32_t nGetLargeurInfoBulle() const { return nLargeurInfoBulle; }
  int32_t bEstInfoBulleFigee() const { return bInfoBulleFigee; }
  // The transition-effect settings 1 to 3 (by index 0 to 2; `SetEffet1` to `SetEffet3` change them), and the closing
  // effect of the application's first window.
  const ox::DelaySetting& EffetTransition(int32_t nIndice) const { return delais[nIndice]; }
  const ox::DelaySetting& EffetFermeturePremiere() const { return effetFermeturePremiere; }
  int32_t bEstSansEffetOuverture() const { return bSansEffetOuverture; }
  int32_t bEstSansEffetFermeture() const { return bSansEffetFermeture; }
  int32_t bEstSansEffetOuverturePremiere() const { return bSansEffetOuverturePremiere; }
  int32_t bEstSansEffetFermeturePremiere() const { return bSansEffetFermeturePremiere; }
  int32_t nGetModeFrequenceEffets() const { return nModeFrequenceEffets; }
  int32_t nGetFrequenceEffets() const { return nFrequenceEffets; }
  int32_t bEstAnimationFenInactif() const { return bAnimationFenInactif; }
  void SetAnimationFenInactif(int32_t bAnimation) { bAnimationFenInactif = bAnimation; }
  int32_t bEstEffetsTransitionDesactives() const { return bEffetsTransitionDesactives; }
  void SetEffetsTransitionDesactives(int32_t bDesactives) { bEffetsTransitionDesactives = bDesactives; }
  // The application's switch of animated changes (on at start), the lowest frame rate below which a view
  // transition gives up and shows its end (0: none), and the flag set while a view paints itself for a
  // transition's frame.
  bool bAnimationsCoupees() const { return bAnimationsCoupeesApplication != 0; }
  // The application forbids all input: no edit field takes the focus.
  bool bSaisieInterdite() const { return bSaisieInterditeApplication != 0; }
  void SetSaisieInterdite(bool bInterdite) { bSaisieInterditeApplication = bInterdite ? 1 : 0; }
  void CoupeAnimations(bool bCoupe) { bAnimationsCoupeesApplication = bCoupe ? 1 : 0; }
  // The indeterminate gauges' refresh: while off, their timers repaint nothing (on unless the application says).
  bool bJaugesInfiniesAnimees() const { return bJaugesInfiniesAnimeesApplication != 0; }
  void SetJaugesInfiniesAnimees(bool bAnimees) { bJaugesInfiniesAnimeesApplication = bAnimees ? 1 : 0; }
  int32_t nGetCadenceMinimaleTransitions() const { return nCadenceMinimaleTransitions; }
  void SetCadenceMinimaleTransitions(int32_t nCadence) { nCadenceMinimaleTransitions = nCadence; }
  void SetPeintureEnTransition(int32_t bEnTransition) { bPeintureEnTransition = bEnTransition; }
  // The greying of inaccessible windows: the switch, and the rate (`SetIntensiteGrisage` changes it).
  int32_t bEstGrisageFenetres() const { return bGrisageFenetres; }
  int32_t SetGrisageFenetres(int32_t bGrisage) { return std::exchange(bGrisageFenetres, bGrisage); }
  int32_t nGetTauxGrisage() const { return nTauxGrisage; }
  int32_t bEstCadreVista() const { return bCadreVista; }
  int32_t SetCadreVista(int32_t bVista) { return std::exchange(bCadreVista, bVista); }
  int32_t bEstMenusClassiques() const { return bMenusClassiques; }
  void SetMenusClassiques(int32_t bClassiques) { bMenusClassiques = bClassiques; }
  // Labels read from a description show an "&" as it stands instead of underlining the letter after it.
  int32_t bEstLibellesSansPrefixe() const { return bLibellesSansPrefixe; }
  void SetLibellesSansPrefixe(int32_t bSansPrefixe) { bLibellesSansPrefixe = bSansPrefixe; }
  int32_t bEstPeintureDoubleTamponForcee() const { return bPeintureDoubleTamponForcee; }
  int32_t bEstPeintureParFenetresParentes() const { return bPeintureParFenetresParentes; }
  const CChaine& sGetGabarit() const { return sGabarit; }
  void SetGabarit(const wchar_t* pszGabarit) { sGabarit.Affecte(pszGabarit); }
  const CChaine& sGetGabaritApplication() const { return sGabaritApplication; }
  void SetGabaritApplication(const wchar_t* pszGabarit) { sGabaritApplication.Affecte(pszGabarit); }
  void SetGabaritAutomatique(const wchar_t* pszGabarit) { sGabaritAutomatique.Affecte(pszGabarit); }
  const CChaine& sGetGabaritFenetresGabarit() const { return sGabaritFenetresGabarit; }
  void SetGabaritFenetresGabarit(const wchar_t* pszGabarit) { sGabaritFenetresGabarit.Affecte(pszGabarit); }
  // The current template: the first non-empty of the application, automatic-features and templated-windows
  // templates, else the empty text.
  const wchar_t* pszGabaritCourant() const {
    if (!sGabaritApplication.bVide()) return sGabaritApplication.pszOuVide();
    if (!sGabaritAutomatique.bVide()) return sGabaritAutomatique.pszOuVide();
    return sGabaritFenetresGabarit.pszOuVide();
  }
  // Routines that the windows' code hands over: one forgets the style template that it keeps (called when the context
  // ends), one has every open window and its controls drop what they keep painted and redraw (called when the
  // greying rate changes).
  using PFN_Routine = void (*)();
  PFN_Routine pfnGetLibereGabarit() const { return pfnLibereGabarit; }
  void SetLibereGabarit(PFN_Routine pfnLibere) { pfnLibereGabarit = pfnLibere; }
  void SetRedessineFenetresGrisees(PFN_Routine pfnRedessine) { pfnRedessineFenetresGrisees = pfnRedessine; }
  // The drawing canvas of the virtual machine's drawing functions, kept with the routine that destroys it.
  using PFN_DetruitCanevas = void (*)(IOXCanevasDessin*);
  IOXCanevasDessin* pclGetCanevasDessin() const { return pclCanevasDessin; }
  void SetCanevasDessin(IOXCanevasDessin* pclCanevas, PFN_DetruitCanevas pfnDetruit) {
    pclCanevasDessin = pclCanevas;
    pfnDetruitCanevasDessin = pfnDetruit;
  }

  // ---- Events, focus, input, menus and built-in boxes
  // The stamp of the event being processed (0 for none); a stamp whose high word is 1 marks an event of kind 1.
  uint64_t nGetEstampilleEvenement() const { return nEstampilleEvenement; }
  void SetEstampilleEvenement(uint64_t nEstampille) { nEstampilleEvenement = nEstampille; }
  // The event source pair (`pclPrendSourceEvenement` takes it), kept and put back around a message's event code.
  const ox::EventSource& SourceEvenement() const { return sourceEvenement; }
  void SetSourceEvenement(const ox::EventSource& source) { sourceEvenement = source; }
  // The application's pending action: an object and a code (0 without object); `PrendActionEnAttente` moves it
  // into the caller's pair and clears it.
  void SetActionEnAttente(void* pclObjet, int32_t nCode) {
    pclActionEnAttente = pclObjet;
    nCodeActionEnAttente = nCode;
  }
  void PrendActionEnAttente(void*& pclObjet, int32_t& nCode);
  int32_t nGetCodeActionEnAttente() const { return nCodeActionEnAttente; }
  // Focus changes between controls: the native window being focused while an entry event runs, and the pending
  // state that other code sets (a flag and a state value; state 3 lets a focus moved onto the target count).
  HWND hGetFocusEnAttente() const { return hFocusEnAttente; }
  void SetFocusEnAttente(HWND hFenetre) { hFocusEnAttente = hFenetre; }
  int32_t bEstEtatEnAttente() const { return bEtatEnAttente; }
  int32_t nGetEtatEnAttente() const { return nEtatEnAttente; }
  HWND hGetFocusForce() const { return hFocusForce; }
  void SetFocusForce(HWND hFenetre) { hFocusForce = hFenetre; }
  // What the focus functions last asked for: the object, how (`nGenreDemandeFocus`) and the deferred target.
  CChamp* pclGetChampFocusEnAttente() const { return pclChampFocusEnAttente; }
  CChamp* SetChampFocusEnAttente(CChamp* pclChamp) { return std::exchange(pclChampFocusEnAttente, pclChamp); }
  int32_t nGetGenreDemandeFocus() const { return nGenreDemandeFocus; }
  void SetGenreDemandeFocus(int32_t nGenre) { nGenreDemandeFocus = nGenre; }
  CChamp* pclGetCibleFocusDifferee() const { return pclCibleFocusDifferee; }
  void SetCibleFocusDifferee(CChamp* pclChamp) { pclCibleFocusDifferee = pclChamp; }
  // Raising controls' events: the host's observer, the interface of the event being run, the focus that event
  // code asked for (applied after it) and a cursor to put back after it.
  OXPFN_ObservateurEvenement pfnGetObservateurEvenement() const { return pfnObservateurEvenement; }
  void SetObservateurEvenement(OXPFN_ObservateurEvenement pfnObservateur) { pfnObservateurEvenement = pfnObservateur; }
  IMachineVirtuelle* pclGetRuntimeEvenement() const { return pclRuntimeEvenement; }
  void SetRuntimeEvenement(IMachineVirtuelle* pclRuntime) { pclRuntimeEvenement = pclRuntime; }
  // The control (or the element of a control) whose event runs, null between events; a nested event sets its own
  // and puts the outer one back when it ends.
  CObjet* pclGetChampNotifie() const { return pclChampNotifie; }
  CObjet* SetChampNotifie(CObjet* pclObjet) { return std::exchange(pclChampNotifie, pclObjet); }
  HWND hGetDemandeFocus() const { return hDemandeFocus; }
  HWND SetDemandeFocus(HWND hFenetre) { return std::exchange(hDemandeFocus, hFenetre); }
  int32_t bEstCurseurARestaurer() const { return bCurseurARestaurer; }
  HCURSOR hGetCurseurARestaurer() const { return hCurseurARestaurer; }
  void OublieCurseurARestaurer() {
    bCurseurARestaurer = 0;
    hCurseurARestaurer = nullptr;
  }
  // The drag whose drag-and-drop event runs, and its control.
  ox::DragRecord* pclGetGlisserCourant() const { return pclGlisserCourant; }
  ox::DragRecord* SetGlisserCourant(ox::DragRecord* pclGlisser) { return std::exchange(pclGlisserCourant, pclGlisser); }
  CChamp* pclGetChampGlisser() const { return pclChampGlisser; }
  CChamp* SetChampGlisser(CChamp* pclChamp) { return std::exchange(pclChampGlisser, pclChamp); }
  // The control of this process whose drag is under way (its OLE drag loop runs), null when none.
  CChampStandard* pclGetSourceGlisser() const { return pclSourceGlisser; }
  CChampStandard* SetSourceGlisser(CChampStandard* pclChamp) { return std::exchange(pclSourceGlisser, pclChamp); }
  // The data of the drop whose drag-and-drop event runs, and the data that a drag started here offers while the
  // code of its start may fill it; null when none. The application's code reads and fills them through the
  // drag-and-drop data functions.
  IDataObject* pclGetDonneesDepot() const { return pclDonneesDepot; }
  CSourceDonnees* pclGetDonneesGlisser() const { return pclDonneesGlisser; }
  void SetDonneesEchange(IDataObject* pclDepot, CSourceDonnees* pclGlisser) {
    pclDonneesDepot = pclDepot;
    pclDonneesGlisser = pclGlisser;
  }
  int32_t SetDeplacementEnCours(int32_t bDeplacement) { return std::exchange(bDeplacementEnCours, bDeplacement); }
  uint64_t nGetTickDerniereSaisie() const { return nTickDerniereSaisie; }
  void SetTickDerniereSaisie(uint64_t nTick) { nTickDerniereSaisie = nTick; }
  int32_t bEstIgnoreRelachementDroit() const { return bIgnoreRelachementDroit; }
  void SetIgnoreRelachementDroit(int32_t bIgnore) { bIgnoreRelachementDroit = bIgnore; }
  uint32_t nGetSaisieBloquee() const { return nSaisieBloquee; }
  void SetSaisieBloquee(uint32_t nBloquee) { nSaisieBloquee = nBloquee; }
  CInterceptionsGlobales* pclGetInterceptionsGlobales() const { return pclInterceptionsGlobales; }
  // The caller of the last context menu or menu shortcut, and the control whose context menu opened last.
  CChamp* pclGetChampCourant() const { return pclChampCourant; }
  CChamp* SetChampCourant(CChamp* pclChamp) { return std::exchange(pclChampCourant, pclChamp); }
  const CChaine& sGetNomChampCourant() const { return sNomChampCourant; }
  void SetNomChampCourant(const wchar_t* pszNom) { sNomChampCourant.Affecte(pszNom); }
  CChamp* pclGetAppelantMenu() const { return pclAppelantMenu; }
  void SetAppelantMenu(CChamp* pclChamp) { pclAppelantMenu = pclChamp; }
  const CChaine& sGetNomAppelantMenu() const { return sNomAppelantMenu; }
  void SetNomAppelantMenu(const wchar_t* pszNom) { sNomAppelantMenu.Affecte(pszNom); }
  // Built-in boxes: the host's hook, the countdown of the next box, the one-shot owner of the next box and its
  // companion word, the countdown of the box on screen, and whether the library's own box window is being opened.
  CCrochetBoites* pclGetCrochetBoites() const { return pclCrochetBoites; }
  void SetCrochetBoites(CCrochetBoites* pclCrochet) { pclCrochetBoites = pclCrochet; }
  int32_t nGetDelaiBoiteMessage() const { return nDelaiBoiteMessage; }
  int32_t SetDelaiBoiteMessage(int32_t nDelai) { return std::exchange(nDelaiBoiteMessage, nDelai); }
  HWND hGetProprietaireBoite() const { return hProprietaireBoite; }
  void SetProprietaireBoite(HWND hProprietaire, OXMOT nMot) {
    hProprietaireBoite = hProprietaire;
    nMotProprietaireBoite = nMot;
  }
  void SetCompteReboursCourant(CCompteRebours* pclCompteRebours) { pclCompteReboursCourant = pclCompteRebours; }
  int32_t bEstOuvertureBoite() const { return bOuvertureBoite; }
  void SetOuvertureBoite(int32_t bOuverture) { bOuvertureBoite = bOuverture; }
  // Reads once from the project whether the application has its own box windows (`nBoitesPropres`).
  void LitOptionBoites();
  bool bBoitesPropres() {
    LitOptionBoites();
    return nBoitesPropres == 1;
  }
  void SetBoitesPropres(int32_t nPropres) { nBoitesPropres = nPropres; }
  // Dialog boxes: the window-event hook (name, notification, box record) and the box window under construction.
  using PFN_CrochetEvenementsFenetre = void (*)(const wchar_t* pszNom, int32_t nNotification, void* pclBoite);
  PFN_CrochetEvenementsFenetre pfnGetCrochetEvenementsFenetre() const { return pfnCrochetEvenementsFenetre; }
  PFN_CrochetEvenementsFenetre SetCrochetEvenementsFenetre(PFN_CrochetEvenementsFenetre pfnCrochet) {
    return std::exchange(pfnCrochetEvenementsFenetre, pfnCrochet);
  }
  void SetBoiteEnConstruction(CFenetre* pclBoite) { pclBoiteEnConstruction = pclBoite; }
  // Pop-ups of the language's pop-up functions: being created, and whether one may open without a calling window.
  void SetCreationPopup(int32_t bCreation) { bCreationPopup = bCreation; }
  int32_t bEstOuvertureSansFenetre() const { return bOuvertureSansFenetre; }

  // ---- Timers, the wait cursor and the inactivity sleep
  const CTableau<STMinuterieContexte>& tabGetMinuteries() const { return tabMinuteries; }
  int32_t bEstDansMinuterie() const { return bDansMinuterie; }
  void SetDansMinuterie(int32_t bDans) { bDansMinuterie = bDans; }
  void SetSecondesApplication(int32_t nSecondes) { nSecondesApplication = nSecondes; }
  void SetChronoApplication(const ox::Stopwatch& chrono) { chronoApplication = chrono; }
  int32_t bEstSablier() const { return bSablier; }
  int32_t nGetNiveauSablier() const { return nNiveauSablier; }
  HCURSOR hGetCurseurAvantSablier() const { return hCurseurAvantSablier; }
  int32_t bEstVeilleActive() const { return bVeilleActive; }
  void SetVeilleActive(int32_t bActive) { bVeilleActive = bActive; }
  void SetVeilleImposee(int32_t bImposee) { bVeilleImposee = bImposee; }
  int32_t nGetDelaiVeille() const { return nDelaiVeille; }
  int32_t bEstEnVeille() const { return bEnVeille; }
  void SetEnVeille(int32_t bVeille) { bEnVeille = bVeille; }
  uintptr_t nGetIdMinuterieVeille() const { return nIdMinuterieVeille; }
  // The windows put away by the sleep, and the one of them that stands minimised for all; a window that closes
  // while the application sleeps is forgotten, never woken.
  const CListeChainee<CFenetre*>& lstGetFenetresEndormies() const { return lstFenetresEndormies; }
  CFenetre* pclGetFenetreIconeVeille() const { return pclFenetreIconeVeille; }
  void OublieFenetreEndormie(const CFenetre& fenetre);

  struct JourCalendrier {
    wchar_t szCode[9];  // at most 8 characters, held in place
  };
  struct TexteRemplace {
    uint32_t nIdentifiant;
    wchar_t* pszTexte;  // a C-runtime block of the context's
  };

  static constexpr uint32_t kCouleurNonDefinie = ox::kCouleurNonFixee;
  static constexpr int32_t kTauxGrisageDefaut = 18;

 private:
  void LibereRessources();
  void ArreteMinuteries();

  LONG m_nReferences = 1;

  friend class CInterfaceContexte;  // the context's companion, which the virtual machine drives
  friend class ox::WindowListLock;

  // ---- Open windows, the current window and the next window's creation
  // Open windows (the window code adds and removes them under `csFenetres`, through `ox::WindowListLock`).
  CListeChainee<CFenetre*> lstFenetres;
  CRITICAL_SECTION csFenetres;
  CFenetre* pclFenetreCreee = nullptr;
  CFenetre* pclFenetreEnCours = nullptr;  // holds one reference
  // The application's export and capture protection (a `CProtectionExport`), made on first request; released
  // with the context.
  CObjetReference* pclProtectionExport = nullptr;
  // One-shot values of the next window creation, which consumes them.
  HWND hParentForce = nullptr;               // the native parent to use
  int32_t bCreerEnfant = 0;                  // create the window as a child window
  IObjetRacine* pclObjetTransmis = nullptr;  // an object that the next window takes over (one reference)
  int32_t nValeurTransmise = 0;              // a value copied into the next window
  int32_t nGenreForce = 0;                   // the kind of description wanted instead of the caller's, when not 0
  int32_t bEnCreation = 0;                   // 1 while a window is being created
  // While set, a window's activation only records it as the current window.
  int32_t bActivationSuspendue = 0;
  // A window that closes when it loses the activation is being closed for it.
  int32_t bFermetureParDesactivation = 0;
  // The right mouse button was down when the last window was created.
  int32_t bDroitEnfonceACreation = 0;
  // The data context of windows that have none of their own, and the one handed over to the next window that is
  // created (taken and cleared by it). The host's database manager owns both.
  void* pclContexteDonneesDefaut = nullptr;
  void* pclContexteDonneesSuivant = nullptr;
  // The control under the mouse (no reference): a control that leaves its window is forgotten here.
  CChamp* pclChampSousSouris = nullptr;
  int32_t bAucuneFenetre = 1;
  CChaine sNomPremiereFenetre;
  // The main window's name (its alias when it has one) just before the latest window opening.
  CChaine sNomPrincipaleAvantOuverture;
  // The identifier of the latest window-code context that opened a window from its code.
  int32_t nDernierContexteCodeFenetre = 0;
  int32_t nEtatFenetres = -1;
  int32_t nCompteurFenetres = 0;
  CChaine sNomFenetreDefaut;
  int32_t bNomImpose = 0;
  CChaine sNomImpose;

  // ---- The windows' titles, closing, modal runs and shared switches
  CChaine sTitreApplication;
  CChaine sTitreFenetresEtoile;
  // Every title is drawn as a tagged text; the caption's protected default processing is switched off.
  int32_t bTitresBalisesForces = 0;
  int32_t bSansProtectionTitre = 0;
  int32_t bFermetureGenerale = 0;
  // The MDI child being closed, the modal-loop hook, and the marker that the language's close cancellation sets to
  // a window.
  CFenetre* pclFilleMDIEnFermeture = nullptr;
  ox::IModalLoopHook* pclCrochetBoucle = nullptr;
  void* pclAnnulationFermeture = nullptr;
  uint32_t nAnnulationFermeture = 0;
  // The application runs in go mode: the idle step of every modal loop is on from its start.
  int32_t bModeGo = 0;
  // A language-level wait pumps messages on the interface thread: the windows swallow every key meanwhile.
  int32_t bAttenteAvecMessages = 0;
  // Restoring one window restores every window of the application together.
  int32_t bRestaurationEnsemble = 0;
  // Set once a window carries an internal window of the application on its own (its support window).
  int32_t bFenetresInternesHebergees = 0;
  int32_t bInfoBullesActives = 1;
  // Guards of the change of the windows' language (`AppliqueValeurFenetres`).
  int32_t bChangementEnCours = 0;
  int32_t bChangementBloque = 0;
  // The application-wide value that a window's interface object was last given (its slot 267).
  int32_t nValeurApplicationFenetres = 0;
  CTableau<void*> tabFenetresFantomes{20};
  CTableau<void*> tabObjetsFenetre{20};
  // The message events registered for kinds of objects, in registration order (owned).
  CTableau<CEnregistrementEvenement*> tabEvenements{20};

  // ---- The virtual machine, the host and its modules
  CInterfaceContexte* pclInterface = nullptr;
  IMachineVirtuelle* pclRuntimeVM = nullptr;  // no reference held
  void* pclObjetHoteDefaut = nullptr;
  void* pclObjetApplication = nullptr;  // the application's root object (IObjetRacine), one reference held
  IGestionnaireModules* pclGestionnaireModules = nullptr;
  void* pclModuleOLE = nullptr;
  IModuleImage* pclModuleImage = nullptr;
  void* pclConvertisseurHtmlRtf = nullptr;
  IObjetVM* pclModuleVerif = nullptr;      // released through its slot 1
  void* pclCorrecteurOrtho = nullptr;      // released through its slot 6
  IPersistance* pclPersistance = nullptr;  // released through its slot 7
  // TODO(usermodif): the application's end-user modification state (`clModifUtilisateur`).
  // TODO(dialogs): the voice-command state (`clCommandeVocale`): the voice command interpreter
  // (`CCommandeVocale`) and its speech recognition manager are not built yet.
  IInterception* pclInterception = nullptr;
  void* pclFiltreMessagesCOM = nullptr;
  CDestructible* pclObjetAide = nullptr;
  void* pclFenetreTrace = nullptr;
  OXPFN_SortieTrace pfnSortieTrace = nullptr;
  OXMOT nSortieTrace = 0;
  uint32_t nThreadPrincipal = 0;
  HWND hFenetreHote = nullptr;
  uint32_t bFenetreHote = 0;
  void* pclObjetHoteSuivant = nullptr;
  int32_t nModeOuvertureHote = 0;
  int32_t bOuvertureModaleHote = 0;
  // A host program that runs the application without windows receives the status-bar messages through its callback
  // (its data, 1, the text) while the flag is set. The owner that every toast takes once code hosted in another
  // window showed one (null until then).
  int32_t bRappelStatutHote = 0;
  PFN_RappelStatutHote pfnRappelStatutHote = nullptr;
  void* pDonneesRappelStatutHote = nullptr;
  HWND hProprietaireToasts = nullptr;
  uint32_t nValeurHote = 0;
  uint32_t nValeurHote2 = 0;
  uint32_t nValeurHote3 = 0;
  uint32_t nValeurHote4 = 0;
  int32_t nValeurHote6 = 0;
  int32_t nValeurHote7 = 0;
  int32_t nValeurHote8 = 0;
  int32_t nVersionHote = 0;
  int32_t nValeurFonction = 0;
  CChaine sTexteHote1;
  CChaine sTexteHote2;  // the project name
  CChaine sTexteHote3;
  void* pclContexteExecutionCourant = nullptr;
  // 1 while a component-call scope runs the library's own compiled code (`CPorteeAppelComposant`).
  int32_t bAppelComposant = 0;
  int32_t bAppelInterne = 0;
  int32_t bAppelExterne = 0;
  int32_t bAppelCOM = 0;
  // A window has the VM record the application's run (Win+Shift+F10): one recording at a time.
  int32_t bEnregistrementVM = 0;
  // The application's action recorder (`pclGetEnregistreurActions`), none unless the application records its
  // user's actions; no reference held.
  IEnregistreurActions* pclEnregistreurActions = nullptr;
  int32_t bBibliothequeChargee1 = 0;
  int32_t bBibliothequeChargee2 = 0;
  HMODULE hRichEdit = nullptr;
  HMODULE hInkEdit = nullptr;
  uint32_t nRichEditDisponible = 0;
  CChaine sTitreProjet;
  CChaine sTitreProjetDefaut;
  int32_t bInfosProjetLues = 0;
  int32_t nOptionProjet = 0;

  // ---- The run time's settings and the application's options
  int32_t bVeilleVM = 0;
  int32_t nReglageVM1 = 0;
  int32_t nReglageVM2 = 50;
  int32_t bOptionVM1 = 0;
  int32_t bOptionVM2 = 0;
  int32_t bOptionVM3 = 0;
  int32_t bOptionVM4 = 0;
  int32_t bOptionDotNet = 0;
  int32_t nOptionExport1 = 0;
  int32_t nOptionExport2 = 0;
  int32_t nOption31906 = 0;
  int32_t nOption30000 = 4;
  int32_t nOptionImpression = 0;
  int32_t bSupprimeEspacesFin = 0;
  int32_t nDureeToast = -1;
  int32_t bDefilementHauteurs = 0;
  int32_t bAnciensDefauts = 0;
  int32_t bQualitePoliceForcee = 0;
  CCatalogueAutorisations* pclCatalogueAutorisations;  // one reference
  int32_t bFonctionsAutoRestreintes = 0;
  int32_t bCorrectionOrthographe = 1;
  CChaine sLangue;
  CChaine sLangueMin;
  int32_t nLangueOrthographe = 5;
  CTableau<JourCalendrier> tabJoursCalendrier{7};
  int32_t bJoursCalendrier = 0;
  CTableau<TexteRemplace> tabTextesRemplaces{20};
  CChaine tabTextesDebordement[4];  // "+++++", "#####", "###", ""
  // The folder that file choices for end-user files start in (empty for none).
  CChaine sRepertoireFichiersUtilisateur;
  CChaine sRepertoireApplication;
  CChaine sCurseurSaisie;  // the edits' cursor file; empty for none
  CChaine sTexteMotDePasse;
  CChaine sTexteRecherche;
  CChaine sTexteAide;

  // ---- Display of every window
  // Tooltips of every open window.
  uint32_t nCouleurInfoBulle1 = kCouleurNonDefinie;
  uint32_t nCouleurInfoBulle2 = kCouleurNonDefinie;
  int32_t nDelaiInfoBulle1 = -1;
  int32_t nDelaiSurvol = -1;
  int32_t nDelaiInfoBulle2 = -1;
  uint32_t nTailleInfoBulle = 8;
  uint32_t nLargeurInfoBulle = 640;
  int32_t bInfoBulleFigee = 0;  // the tooltip windows keep their place and size
  void* pclChampEnAffichage = nullptr;
  int32_t bInfoBulleInitialisee = 0;
  uint32_t nContexteInfoBulle = 0;
  // The transition-effect settings 1 to 3 {effect code, milliseconds, text}: the run time's settings give them
  // first (see `ChargeReglagesVM`), the program may change them.
  ox::DelaySetting delais[3];
  // The closing effect of the application's first window {effect code, milliseconds}, and the switches that keep
  // windows from playing effects: none at opening, none at closing, none for the first window at either.
  ox::DelaySetting effetFermeturePremiere;
  int32_t bSansEffetOuverture = 0;
  int32_t bSansEffetFermeture = 0;
  int32_t bSansEffetOuverturePremiere = 0;
  int32_t bSansEffetFermeturePremiere = 0;
  // How often the every-window effects play, from the project's description {mode, N}: 0 every time, 1 one time in
  // 10, 2 one time in 30, any other mode one time in N.
  int32_t nModeFrequenceEffets = 0;
  int32_t nFrequenceEffets = 0;
  // Inactive windows are animated (the remembered "AnimationFenInactif").
  int32_t bAnimationFenInactif = 0;
  // Windows always paint through a double buffer; transition effects are switched off.
  int32_t bPeintureDoubleTamponForcee = 0;
  int32_t bEffetsTransitionDesactives = 0;
  int32_t bAnimationsCoupeesApplication = 0;
  int32_t bJaugesInfiniesAnimeesApplication = 1;
  int32_t bSaisieInterditeApplication = 0;
  int32_t nCadenceMinimaleTransitions = 0;
  int32_t bPeintureEnTransition = 0;
  int32_t bGrisageFenetres = 1;
  int32_t nTauxGrisage = 18;
  int32_t bCadreVista = 1;
  int32_t bMenusClassiques = 0;  // menus are drawn in the classic look even where they ask for the XP look
  int32_t bLibellesSansPrefixe = 0;
  // Controls are painted through their parent windows' frames whenever they may be.
  int32_t bPeintureParFenetresParentes = 0;
  int32_t bFenetresTransparentes = 1;
  int32_t bOptionAffichage0 = 1;
  int32_t bOptionAffichage2 = 0;
  int32_t bOptionAffichage3 = 0;
  int32_t bSelecteurCouleur = 0;
  // Style templates: the fallback name (taken when the application template is empty); the application template,
  // taken by every window; the automatic-features template; the template of the windows that already use one.
  CChaine sGabarit;
  CChaine sGabaritApplication;
  CChaine sGabaritAutomatique;
  CChaine sGabaritFenetresGabarit;
  PFN_Routine pfnLibereGabarit = nullptr;
  PFN_Routine pfnRedessineFenetresGrisees = nullptr;
  CChaine sTexteEdition;
  CContexteDessinEcran* pclContexteDessinEcran = nullptr;  // the whole screen, made at the first request
  // The drawing canvas that the virtual machine's drawing functions draw with, made by the drawing code at the first
  // request together with the routine that destroys it with the context.
  IOXCanevasDessin* pclCanevasDessin = nullptr;
  PFN_DetruitCanevas pfnDetruitCanevasDessin = nullptr;
  RECT rectEcran = {-1, -1, -1, -1};

  // ---- Events, focus, input, menus and built-in boxes
  // The stamp of the event being processed (0 for none), set by the entry and exit notifications of controls and
  // by a notification recorded as the current event; a stamp whose high word is 1 marks an event of kind 1.
  uint64_t nEstampilleEvenement = 0;
  ox::EventSource sourceEvenement;
  void* pclActionEnAttente = nullptr;
  int32_t nCodeActionEnAttente = 0;
  HWND hFocusEnAttente = nullptr;
  int32_t bEtatEnAttente = 0;
  int32_t nEtatEnAttente = 0;
  HWND hFocusForce = nullptr;
  CChamp* pclChampFocusEnAttente = nullptr;
  // How the focus functions last asked for the focus (1 at once then stop, 2 deferred, 3 at once), and the deferred
  // target that the window gives the focus to when its own focus processing runs.
  int32_t nGenreDemandeFocus = 0;
  CChamp* pclCibleFocusDifferee = nullptr;
  OXPFN_ObservateurEvenement pfnObservateurEvenement = nullptr;
  IMachineVirtuelle* pclRuntimeEvenement = nullptr;
  CObjet* pclChampNotifie = nullptr;  // no reference: the event keeps it alive
  HWND hDemandeFocus = nullptr;  // the window of the control asked for: a control that died since leaves a stale handle
  int32_t bCurseurARestaurer = 0;
  HCURSOR hCurseurARestaurer = nullptr;
  // The drag whose drag-and-drop event runs, and its control; null between events.
  ox::DragRecord* pclGlisserCourant = nullptr;
  CChamp* pclChampGlisser = nullptr;
  CChampStandard* pclSourceGlisser = nullptr;
  IDataObject* pclDonneesDepot = nullptr;
  CSourceDonnees* pclDonneesGlisser = nullptr;
  // Set while a splitter that the user drags moves its neighbours.
  int32_t bDeplacementEnCours = 0;
  uint64_t nTickDerniereSaisie = 0;  // the tick count of the last mouse or key message that a control received
  uint32_t nEtatSouris = 0;
  int32_t nBoutonSouris = 0;
  // Set to swallow the next right-button release.
  int32_t bIgnoreRelachementDroit = 0;
  // Blocked input: bit 0 blocks the user's input to every window, bit 1 still lets the close button work.
  uint32_t nSaisieBloquee = 0;
  // Interceptions that are bound to no one control (made by the language functions), or null.
  CInterceptionsGlobales* pclInterceptionsGlobales = nullptr;
  CChamp* pclChampCourant = nullptr;  // the caller of the last context menu or menu shortcut; no reference
  CChaine sNomChampCourant;
  int32_t nIndiceChampCourant = 0;
  // The control whose context menu opened last, by full name and pointer, until the next menu command.
  CChaine sNomAppelantMenu;
  CChamp* pclAppelantMenu = nullptr;
  // Built-in boxes: the host's hook (`CCrochetBoites`, not owned), the one-shot owner of the next box and its
  // companion word, the countdown of the box on screen, whether the library's own box window is being opened,
  // whether the application has its own box windows (-1 until read).
  CCrochetBoites* pclCrochetBoites = nullptr;
  int32_t nDelaiBoiteMessage = 0;  // the countdown of the next built-in box, in milliseconds (0: none)
  HWND hProprietaireBoite = nullptr;
  OXMOT nMotProprietaireBoite = 0;
  CCompteRebours* pclCompteReboursCourant = nullptr;
  int32_t bOuvertureBoite = 0;
  int32_t nBoitesPropres = -1;
  PFN_CrochetEvenementsFenetre pfnCrochetEvenementsFenetre = nullptr;
  CFenetre* pclBoiteEnConstruction = nullptr;
  // Set while the native window of a pop-up opened by the language's pop-up functions is created; and the setting
  // that lets those functions open a pop-up when no window runs the calling code (off).
  int32_t bCreationPopup = 0;
  int32_t bOuvertureSansFenetre = 0;

  // ---- Timers, the wait cursor and the inactivity sleep
  CTableau<STMinuterieContexte> tabMinuteries{1};
  int32_t bMinuteriesSuspendues = 0;
  int32_t bDansMinuterie = 0;
  int32_t nSecondesApplication = 0;
  ox::Stopwatch chronoApplication;
  // Wait cursor, guarded by `csSablier`.
  int32_t bSablier = 0;
  int32_t nNiveauSablier = 0;
  HCURSOR hCurseurAvantSablier = nullptr;
  CRITICAL_SECTION csSablier;
  // Inactivity sleep.
  int32_t bVeilleActive = 0;
  int32_t bVeilleImposee = 0;
  uint32_t nDebutInactivite = 0;
  int32_t nDelaiVeille = 0;
  int32_t bEnVeille = 0;
  int32_t bMiseEnVeilleEnCours = 0;
  int32_t bReveilEnCours = 0;
  uintptr_t nIdMinuterieVeille = 0;
  CListeChainee<CFenetre*> lstFenetresEndormies;
  CFenetre* pclFenetreIconeVeille = nullptr;
  // The background worker, kept from its first task to the context's end.
  CTravailleurFond* pclTacheFond = nullptr;
  uint32_t nStyleFenetreIconeVeille = 0;
  int32_t bDeverrouillageEnCours = 0;

  // Members that the folders using them bring:
  // The caches of the drawing code's recoloured resource pictures are the drawing code's own process-wide tables
  // (draw/images/system_colour_bitmaps), keyed by the picture and its seven replacement colours.
  // The screen-capture protection of the windows is the export protection object's (`pclProtectionExport`).
  // TODO(hosted): the map control's keys (`sCleCarte`, `sCleCarte2`).
  // TODO(functions): the named pairs of texts that a language function fills (`htTextesNommes`): its function
  // (`DefinitTexteNomme`, function 504) is not built yet.
};

namespace ox {
// Holds the lock of the application's open windows for a scope, on any thread, and reaches the list meanwhile:
// windows join and leave it from their own threads.
class WindowListLock {
 public:
  explicit WindowListLock(CContexteApplication& contexte) : m_contexte(contexte) {
    EnterCriticalSection(&m_contexte.csFenetres);
  }
  ~WindowListLock() { LeaveCriticalSection(&m_contexte.csFenetres); }
  WindowListLock(const WindowListLock&) = delete;
  WindowListLock& operator=(const WindowListLock&) = delete;

  // The open windows, the newest last.
  CListeChainee<CFenetre*>& Windows() const { return m_contexte.lstFenetres; }

 private:
  CContexteApplication& m_contexte;
};
}  // namespace ox

// The process's application context: null before start-up and once destruction has begun.
extern CContexteApplication* gpclContexteApplication;

namespace ox {
// Makes the application's root object (factory type 0, `CObjetApplication` of the control base, which installs
// this at start-up); the context keeps the one reference it answers.
extern IObjetRacine* (*gpfnCreeObjetApplication)();
}  // namespace ox

// True when the loaded rich-edit library is the newer one ("Msftedit.dll"), loading it first when needed.
bool bRichEdit41Disponible();

// The control factory's creator for element type 0: the context with one more reference. Answers 0.
int32_t pclGetContexteApplication(void** ppclObjet);

// The windows' code: every open window whose language differs from the value changes to it.
extern void (*gpfnChangeValeurFenetres)(int32_t nValeur);

#endif  // BRIDGE_CONTEXT_APPLICATION_CONTEXT_H_
