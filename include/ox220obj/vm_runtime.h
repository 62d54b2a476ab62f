// IMachineVirtuelle: the VM's runtime interface. The VM hands it to the application context (context interface
// slot 6, pclRuntimeVM), to each language-function call (word 0 of the call context) and to the control events;
// through it the library reads the project's settings, runs the application's procedures and event code, hands
// back results of language functions and reads their further arguments. The host implements it; every part of
// the library that needs the running application calls it. Calling convention: stdcall with the object first.
//
// Numbered slots are the VM's own. The operations that the VM names without a number are allotted once, from
// slot 275 on: those numbers are our choice. Reserved slots are never called; of them, these have known places
// that no code of the library calls yet: 81 (a name) a control object by name, 117 (a text, 0, 0, 0x400, 0)
// whether a long computation may go on, 120 (a name, 0, an error) an object of the application by name, 216 (a
// context, 1) a new array of the VM, 223 (a value) its text, 244 (family, number, optional arguments, arguments,
// error context) a function of the VM run with an error context, 265 the error of a refusal.
#ifndef OX220OBJ_VM_RUNTIME_H
#define OX220OBJ_VM_RUNTIME_H

#include <windows.h>

#include <ox220obj/abi.h>

class CContexteQF;              // <ox220obj/database_manager.h>
class CValeur;                  // <ox220obj/value.h>
class CXError;                  // <ox220obj/error.h>
class IContexteCode;            // <ox220obj/vm_code_context.h>
class IElementVM;               // <ox220obj/vm_elements.h>
class IEcouteurFenetresVM;      // <ox220obj/vm_window_listener.h>
class IObjetFenetreVM;          // <ox220obj/vm_window_object.h>
class IObservateurApplication;  // <ox220obj/application_observer.h>
class IProjetVM;                // <ox220obj/vm_project.h>
class IReferenceChamp;          // <ox220obj/control_reference.h>
class ISourceVM;                // <ox220obj/vm_elements.h>
class ISourceProcedureVM;       // <ox220obj/procedure_call.h>
class ITampon;                  // <ox220obj/byte_buffer.h>
class IVariableVM;              // <ox220obj/vm_elements.h>
struct CContexteAppel;          // <ox220obj/functions.h>
struct DemandeDescription;      // <ox220obj/window_description_request.h>

// The resource that slot 7 loads: a compiled language library of the library's resources.
struct DescRessourceBibliotheque {
  HMODULE hModule;            // the library's module
  const wchar_t* pszType;     // L"RT_OXL"
  int32_t nIdentifiant;       // the resource identifier, 6812 for the library's own component
  const void* pTableErreurs;  // the library's error definitions (gstErrorDef)
};
OX_CHECK_SIZE(DescRessourceBibliotheque, 16);

namespace ox {

// Words of the settings record that slot 130 answers, by index.
enum class VmSetting : int32_t {
  kDelay1Value = 0,
  kDelay1Tenths = 1,  // first delay triple {value, delay in tenths of a second}
  kSetting1 = 2,
  kSetting2Tenths = 3,  // read when word 5 is not 0
  kOption3Off = 4,
  kOption4Off = 5,
  kDelay2Value = 6,
  kDelay2Tenths = 7,
  kDelay3Value = 8,
  kDelay3Tenths = 9,
  kOption1Off = 10,
  kOption2Off = 11,
  kVersion = 14,  // 1 or more: words 10, 11, 15 are present
  kGreyWindows = 15,
  kSleepDelayMinutes = 16,  // the delay without activity after which the application sleeps; 0 or less: never
  // Our choice: from version 2 on, the application's options that controls read from the application context.
  kTrimTrailingSpaces = 17,  // non-zero: texts put into edits and tables lose their trailing blanks
  kToastMilliseconds = 18,   // the toasts' duration; 0 or less: none, each toast keeps its own
  kScrollByHeights = 19,     // non-zero: trees and tree tables of older descriptions scroll by row heights
  kLegacyDefaults = 20,      // non-zero: older descriptions keep the defaults of their time
};
// The settings record's version from which its words 17 to 20 are present (our choice).
inline constexpr int32_t kVmSettingsVersionOptions = 2;

inline constexpr int32_t kRunModeAnsi = 3;                 // slot 238's answer tested by the character-set change
inline constexpr int32_t kInterruptEventCode = 12;         // InterromptTraitement: end the running event processing
inline constexpr uint32_t kVmOptionTrimWindowNames = 0x1;  // nGetOptions bit 0
inline constexpr int32_t kQueryStateDeleteRow = 7;         // bInterrogeEtat selector before a source-filled row changes
inline constexpr int32_t kQueryStateIgnoreActivation =
    11;  // bInterrogeEtat selector: true while activations are ignored
// Services of slot 80.
inline constexpr int32_t kRuntimeServiceSettings = 1;
inline constexpr int32_t kRuntimeServiceModuleDirectory = 8;
// The service of slot 289 and the kind of slot 290 that give separate execution contexts.
inline constexpr int32_t kRuntimeServiceSeparateContext = 15;
// String modes of nGetModeChaine: 1 and 2 mean 8-bit language strings.
inline constexpr int32_t kStringModeAnsi1 = 1;
inline constexpr int32_t kStringModeAnsi2 = 2;
// Whether a string mode is one in which the language's strings are 8-bit.
inline constexpr bool bModeChaineOctets(int32_t nMode) {
  return nMode == kStringModeAnsi1 || nMode == kStringModeAnsi2;
}

}  // namespace ox

class IMachineVirtuelle {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_2(OXSTDCALL, 0);
  OX_RESERVED_1(OXSTDCALL, 2);
  // Used by the telemetry code.
  OX_SLOT(3) virtual int32_t OXSTDCALL nOperation3() = 0;
  OX_RESERVED_2(OXSTDCALL, 4);
  OX_RESERVED_1(OXSTDCALL, 6);
  // Loads a compiled language library from the resources into the buffer; 0 on success. pszNom is the empty
  // text; the last two arguments are 0.
  OX_SLOT(7)
  virtual int32_t OXSTDCALL nChargeBibliotheque(const wchar_t* pszNom, DescRessourceBibliotheque ressource,
                                                ITampon* pTampon, OXMOT nZero1, OXMOT nZero2) = 0;
  OX_RESERVED_4(OXSTDCALL, 8);
  // The run time's option flags; bit 0 is tested.
  OX_SLOT(12) virtual uint32_t OXSTDCALL nGetOptionsRuntime() = 0;
  // A parameter of the run: code 8 or 11 and two values (form our choice).
  OX_SLOT(13) virtual int32_t OXSTDCALL nParametre(int32_t nCode, OXMOT nValeur1, OXMOT nValeur2) = 0;
  OX_RESERVED_4(OXSTDCALL, 14);
  OX_RESERVED_2(OXSTDCALL, 18);
  // 0 when the application may create reports: the print command of a table offers to make one.
  OX_SLOT(20) virtual int32_t OXSTDCALL nCreationEtatsInterdite() = 0;
  // Fills a 522-byte buffer with a text; non-zero when it did. The library passes 7 and 0: the folder of the
  // application's reports, asked when the application context's report flag is set.
  OX_SLOT(21) virtual OXBOOL OXSTDCALL bLitTexte(wchar_t* pBuffer, int32_t nSept, int32_t nZero) = 0;
  OX_RESERVED_2(OXSTDCALL, 22);
  // A value that controls hand to their image loader.
  OX_SLOT(24) virtual OXMOT OXSTDCALL nGetValeurImages() = 0;
  OX_RESERVED_16(OXSTDCALL, 25);
  OX_RESERVED_8(OXSTDCALL, 41);
  OX_RESERVED_2(OXSTDCALL, 49);
  OX_RESERVED_1(OXSTDCALL, 51);
  // Used by the internal-window control.
  OX_SLOT(52) virtual int32_t OXSTDCALL nOperation52() = 0;
  // Ends the hold that slot 114 took (a component-call scope: its end).
  OX_SLOT(53) virtual void OXSTDCALL FinAcces() = 0;
  OX_RESERVED_1(OXSTDCALL, 54);
  // Calling one of the VM's own functions: push the arguments (slot 55), name the value that receives the result
  // (slot 58), run function nNumero of family nFamille with the nArguments pushed (slot 72). The library passes
  // 0 as nMode, except for the component-call setting, which passes 1.
  OX_SLOT(55) virtual OXBOOL OXSTDCALL bEmpileParametre(const CValeur* pValeur, CXError* pErreur) = 0;
  OX_RESERVED_1(OXSTDCALL, 56);
  // Sets the object on whose behalf the next call runs; the library passes null to prepare a call of its own.
  OX_SLOT(57) virtual void OXSTDCALL SetObjetAppelant(void* pObjet) = 0;
  OX_SLOT(58) virtual void OXSTDCALL PrepareResultat(CValeur* pResultat) = 0;
  OX_RESERVED_4(OXSTDCALL, 59);
  OX_RESERVED_1(OXSTDCALL, 63);
  // Called by a language function with (0, 0, a value).
  OX_SLOT(64) virtual int32_t OXSTDCALL nOperation64(OXMOT nZero1, OXMOT nZero2, OXMOT nValeur) = 0;
  OX_RESERVED_4(OXSTDCALL, 65);
  OX_RESERVED_2(OXSTDCALL, 69);
  OX_RESERVED_1(OXSTDCALL, 71);
  OX_SLOT(72)
  virtual int32_t OXSTDCALL nAppelleFonction(int32_t nFamille, int32_t nNumero, int32_t nMode, int32_t nArguments,
                                             CXError* pErreur) = 0;
  OX_RESERVED_4(OXSTDCALL, 73);
  OX_RESERVED_2(OXSTDCALL, 77);
  OX_RESERVED_1(OXSTDCALL, 79);
  // An object of the VM for a service number (ox::kRuntimeService*): 1 a record whose ninth word the context
  // clears, 8 the module directory. pErreur may be null.
  OX_SLOT(80) virtual void* OXSTDCALL pclGetService(int32_t nService, CXError* pErreur) = 0;
  OX_RESERVED_16(OXSTDCALL, 81);
  OX_RESERVED_8(OXSTDCALL, 97);
  OX_RESERVED_2(OXSTDCALL, 105);
  // Idle step of the modal loops: the current window's native window and 0.
  OX_SLOT(107) virtual void OXSTDCALL Veille(HWND hFenetre, int32_t nZero) = 0;
  // With 1: greater than 0 turns the modal loops' idle hook on.
  OX_SLOT(108) virtual int32_t OXSTDCALL nGetVeille(int32_t nUn) = 0;
  OX_RESERVED_4(OXSTDCALL, 109);
  // Called by the internal-window control with (2, 10).
  OX_SLOT(113) virtual int32_t OXSTDCALL nOperation113(int32_t nDeux, int32_t nDix) = 0;
  // Takes a hold on the interface for a component-call scope (slot 53 ends it).
  OX_SLOT(114) virtual void OXSTDCALL DebutAcces() = 0;
  OX_RESERVED_8(OXSTDCALL, 115);
  // Window values from the window code (form our choice).
  OX_SLOT(123) virtual int32_t OXSTDCALL nOperation123(OXMOT nValeur1, OXMOT nValeur2) = 0;
  // A callable procedure object (reference counted), or null with the failure in pErreur. Two forms: a
  // procedure name with the name of its compiled component library, or a procedure value of type 0x43 with
  // null (the call's error object then goes to pErreur).
  OX_SLOT(124)
  virtual ISourceProcedureVM* OXSTDCALL pclResoutDesignation(OXMOT nDesignation, const wchar_t* pszBibliotheque,
                                                             CXError* pErreur) = 0;
  OX_RESERVED_2(OXSTDCALL, 125);
  OX_RESERVED_1(OXSTDCALL, 127);
  // Runs a task posted to the main thread (message 0x74A).
  OX_SLOT(128) virtual void OXSTDCALL ExecuteTache(OXMOT nTache) = 0;
  OX_RESERVED_1(OXSTDCALL, 129);
  // The project's settings record (32-bit words, ox::VmSetting), or null. The library passes 0.
  OX_SLOT(130) virtual const int32_t* OXSTDCALL pGetReglages(int32_t nZero) = 0;
  OX_RESERVED_4(OXSTDCALL, 131);
  OX_RESERVED_2(OXSTDCALL, 135);
  OX_RESERVED_1(OXSTDCALL, 137);
  // The control reference of the control whose code runs.
  OX_SLOT(138) virtual IReferenceChamp* OXSTDCALL pclGetReferenceChampCourant() = 0;
  OX_RESERVED_4(OXSTDCALL, 139);
  // Reads argument nIndice (from 1, over listed and further arguments) of the call into pValeur; false when the
  // call has no such argument.
  OX_SLOT(143)
  virtual OXBOOL OXSTDCALL bGetParametre(int32_t nIndice, OXMOT nAppel, CValeur* pValeur, CXError* pErreur) = 0;
  OX_RESERVED_4(OXSTDCALL, 144);
  OX_RESERVED_1(OXSTDCALL, 148);
  // Takes the result of the call (nAppel: word 4 of the call context): the address of a value of the given
  // language type code. The VM copies what it needs before it returns.
  OX_SLOT(149) virtual void OXSTDCALL SetResultat(OXMOT nAppel, const void* pValeur, uint32_t nTypeCode) = 0;
  OX_RESERVED_16(OXSTDCALL, 150);
  OX_RESERVED_1(OXSTDCALL, 166);
  // Push a text and an integer argument for the next call; non-zero on success, else the failure in pErreur.
  OX_SLOT(167) virtual OXBOOL OXSTDCALL bEmpileTexte(const wchar_t* pszTexte, CXError* pErreur) = 0;
  OX_SLOT(168) virtual OXBOOL OXSTDCALL bEmpileEntierErreur(int32_t nValeur, CXError* pErreur) = 0;
  // Pushes an integer argument for the next function of slot 72; the library passes 0 as nZero.
  OX_SLOT(169) virtual OXBOOL OXSTDCALL bEmpileEntier(int32_t nValeur, int32_t nZero) = 0;
  OX_RESERVED_16(OXSTDCALL, 170);
  OX_RESERVED_4(OXSTDCALL, 186);
  OX_RESERVED_1(OXSTDCALL, 190);
  // Switches the setting that a component-call scope holds off while the library runs its own compiled code
  // (1 on entering the scope, 0 on leaving it).
  OX_SLOT(191) virtual void OXSTDCALL SetAppelComposant(int32_t bActif) = 0;
  OX_RESERVED_16(OXSTDCALL, 192);
  OX_RESERVED_2(OXSTDCALL, 208);
  // The project object, or null. The library passes 0.
  OX_SLOT(210) virtual IProjetVM* OXSTDCALL pclGetProjet(int32_t nZero) = 0;
  OX_RESERVED_16(OXSTDCALL, 211);
  OX_RESERVED_8(OXSTDCALL, 227);
  OX_RESERVED_2(OXSTDCALL, 235);
  // Runs, for the control whose interface object is given, the procedure whose name the text value holds; false
  // with the failure described in pErreur. (The arguments are our choice.)
  OX_SLOT(237)
  virtual OXBOOL OXSTDCALL bExecuteProcedureChamp(void* pInterfaceObjet, const CValeur* pNom, CXError* pErreur) = 0;
  // The run mode; 3 is tested (ox::kRunModeAnsi).
  OX_SLOT(238) virtual int32_t OXSTDCALL nGetModeExecution() = 0;
  OX_RESERVED_16(OXSTDCALL, 239);
  OX_RESERVED_4(OXSTDCALL, 255);
  // Announces library work that may run application code or is carried to another thread; the VM first carries
  // out the work it holds pending.
  OX_SLOT(259) virtual void OXSTDCALL DebutTraitementImbrique(CContexteAppel* pContexte) = 0;
  OX_RESERVED_8(OXSTDCALL, 260);
  OX_RESERVED_4(OXSTDCALL, 268);
  OX_RESERVED_1(OXSTDCALL, 272);
  // Begins a structured result (type 0x8c) of nMembres members; answers its handle.
  OX_SLOT(273) virtual void* OXSTDCALL pclCreeListeValeurs(OXMOT nAppel, int32_t nMembres) = 0;
  // Sets member nIndice (from 0) of a structured result.
  OX_SLOT(274)
  virtual void OXSTDCALL SetValeurListe(void* pListe, int32_t nIndice, const void* pValeur, uint32_t nTypeCode) = 0;

  // From here on the numbers are our choice.
  // The code context of the running ZLangage code.
  OX_SLOT(275) virtual IContexteCode* OXSTDCALL pclGetContexteCode() = 0;
  // The reference of the object that bears the name (released by the caller), or null.
  OX_SLOT(276) virtual IReferenceChamp* OXSTDCALL pclChercheReference(const wchar_t* pszNom) = 0;
  // A list of references as a structured result (type 0x8c).
  OX_SLOT(277) virtual void* OXSTDCALL pclCreeListeReferences(OXMOT nAppel, int32_t nNombre) = 0;
  // An argument read as a typed value.
  OX_SLOT(278)
  virtual OXBOOL OXSTDCALL bGetParametreValeur(int32_t nIndice, OXMOT nAppel, CValeur* pValeur, CXError* pErreur) = 0;
  // Whether the caller left the parameter out.
  OX_SLOT(279) virtual OXBOOL OXSTDCALL bParametreOmis(int32_t nParametre, OXMOT nAppel) = 0;
  // An argument as a control reference (nTypeCode 0x39), or null.
  OX_SLOT(280)
  virtual IReferenceChamp* OXSTDCALL pclGetParametreReference(int32_t nIndice, int32_t nNombre, uint32_t nTypeCode,
                                                              CXError* pErreur) = 0;
  // The string mode of the running code (ox::kStringModeAnsi*).
  OX_SLOT(281) virtual int32_t OXSTDCALL nGetModeChaine() = 0;
  // The VM's settings word (ox::kVmOptionTrimWindowNames).
  OX_SLOT(282) virtual uint32_t OXSTDCALL nGetOptions() = 0;
  OX_RESERVED_1(OXSTDCALL, 283);
  // Ends the library work that DebutTraitementImbrique announced.
  OX_SLOT(284) virtual void OXSTDCALL FinTraitementImbrique(CContexteAppel* pContexte) = 0;
  // Request 12 ends the event processing that runs.
  OX_SLOT(285) virtual void OXSTDCALL InterromptTraitement(int32_t nDemande) = 0;
  OX_SLOT(286) virtual void OXSTDCALL SignaleDebutAttente() = 0;
  OX_SLOT(287) virtual void OXSTDCALL SignaleFinAttente() = 0;
  // Asks the application to end; the library passes two zeros.
  OX_SLOT(288) virtual void OXSTDCALL DemandeFin(int32_t nZero1, int32_t nZero2) = 0;
  // Slots 289 to 291 and 339 run a fetch away from the caller's own context, as a background load does (our
  // choice). Readies the runtime's service of a kind (ox::kRuntimeServiceSeparateContext); the library asks it
  // once per process, before its first context of that kind. True when the service is ready.
  OX_SLOT(289) virtual OXBOOL OXSTDCALL bInitialiseService(int32_t nGenre, CXError* pErreur) = 0;
  // A new execution context of a kind, named (empty: no name), that runs calls of its own on any thread, and its
  // auxiliary object (null when none); null when the runtime makes none. Given back with slot 339.
  OX_SLOT(290)
  virtual IMachineVirtuelle* OXSTDCALL pclCreeContexte(int32_t nGenre, const wchar_t* pszNom, void** ppAuxiliaire,
                                                       CXError* pErreur) = 0;
  // Whether the run time reports diagnostics (slow operations among them).
  OX_SLOT(291) virtual OXBOOL OXSTDCALL bModeDiagnostic() = 0;
  // The text of a message built from a text and the call's further arguments from nPremier on, assigned to a VM
  // string variable.
  OX_SLOT(292)
  virtual int32_t OXSTDCALL nConstruitMessage(const wchar_t* pszTexte, int32_t nPremier, OXMOT nAppel,
                                              wchar_t** ppChaineVM, CXError* pErreur) = 0;
  // An object that the library keeps in the VM for the project, by slot.
  OX_SLOT(293) virtual void* OXSTDCALL pclGetDonneeModule(int32_t nEmplacement) = 0;
  OX_SLOT(294) virtual void OXSTDCALL SetDonneeModule(int32_t nEmplacement, void* pObjet) = 0;
  // A stamp of the loaded project.
  OX_SLOT(295) virtual int32_t OXSTDCALL nGetMarqueProjet() = 0;
  // The project's resource list.
  OX_SLOT(296) virtual void* OXSTDCALL pclGetRessources() = 0;
  // Finds an element of the application (a window description, an embedded file) for a 92-byte request: null
  // when found, otherwise the VM's error object, whose identifier is the code (ox::DescriptionAnswer) and whose
  // message is the text.
  OX_SLOT(297) virtual CXError* OXSTDCALL pclChercheDescription(DemandeDescription* pDemande) = 0;
  // The requester identification to put in description requests.
  OX_SLOT(298) virtual int32_t OXSTDCALL nGetIdentification() = 0;
  // The fallback lookup: (0, name, description buffer, kind, 0).
  OX_SLOT(299)
  virtual CXError* OXSTDCALL pclChercheDescriptionSecours(OXMOT nZero1, const wchar_t* pszNom, ITampon* pTampon,
                                                          int32_t nGenre, OXMOT nZero2) = 0;
  // The path of a file of the application into a 260-character buffer; 0 when found.
  OX_SLOT(300) virtual int32_t OXSTDCALL nChercheFichier(const wchar_t* pszNom, wchar_t* pBuffer) = 0;
  // Takes the call's arguments from nPremier on as a window's parameters; answers their number.
  OX_SLOT(301)
  virtual int32_t OXSTDCALL nPrepareParametresFenetre(int32_t nPremier, CContexteAppel* pContexte, void* pObjetCode,
                                                      CXError* pErreur) = 0;
  // Announces a window that replaces every open one.
  OX_SLOT(302) virtual void OXSTDCALL AnnonceFenetre(const wchar_t* pszFenetre) = 0;
  // The optional listener of window events (null when none).
  OX_SLOT(303) virtual IEcouteurFenetresVM* OXSTDCALL pclGetEcouteur() = 0;
  // Non-zero when a modal opening must be refused (error 10453).
  OX_SLOT(304) virtual int32_t OXSTDCALL nTestOuvertureModale() = 0;
  // Whether a run-time creation of a control is allowed; a refusal is described in pErreur.
  OX_SLOT(305) virtual OXBOOL OXSTDCALL bVerifieCreation(CXError* pErreur) = 0;
  // A yes/no query (ox::kQueryStateDeleteRow, ox::kQueryStateIgnoreActivation).
  OX_SLOT(306) virtual OXBOOL OXSTDCALL bInterrogeEtat(int32_t nSelecteur, OXMOT nMot) = 0;
  // The context object of a fill from a data source.
  OX_SLOT(307) virtual void* OXSTDCALL pclGetContexteDonnees(CXError* pErreur) = 0;
  // A new object of the class that a type descriptor designates; the library passes 0 as nZero.
  OX_SLOT(308) virtual void* OXSTDCALL pclCreeObjet(const char* pszDescripteur, OXMOT nZero) = 0;
  // Running a control's event code: begin the call, make the control's interface object current, optionally
  // name the value that receives a procedure's result, run the code, end the call.
  OX_SLOT(309) virtual void OXSTDCALL DebutAppel() = 0;
  OX_SLOT(310) virtual void OXSTDCALL SetObjetCourant(void* pInterfaceObjet) = 0;
  OX_SLOT(311) virtual void OXSTDCALL SetReceptacleResultat(CValeur* pResultat) = 0;
  // Runs code for a control: its identifier's halves, the event number (or a procedure), its code handle, then
  // three values (value B, value A, 0 for an event; an error record, 0, 0 for a window's procedure). Answers
  // 0, or the error number of a failed run.
  OX_SLOT(312)
  virtual int32_t OXSTDCALL nExecuteCodeChamp(uint32_t nIdentifiantBas, uint32_t nIdentifiantHaut,
                                              OXMOT nEvenementOuProcedure, OXMOT nCode, OXMOT nValeur1, OXMOT nValeur2,
                                              OXMOT nValeur3) = 0;
  OX_SLOT(313) virtual void OXSTDCALL FinAppel() = 0;
  // The running call's error object.
  OX_SLOT(314) virtual CXError* OXSTDCALL pclGetErreurAppel() = 0;

  // A control's execution context is the runtime interface of its window (`CChamp::pclGetContexteExecution`);
  // these serve it (our choice too).
  // The two checking modes: warnings reported, and values checked.
  OX_SLOT(315) virtual OXBOOL OXSTDCALL bAvertissementsActifs() = 0;
  OX_SLOT(316) virtual OXBOOL OXSTDCALL bVerificationValeurs() = 0;
  // Reports an error or a warning about a control, with the control's VM object (may be null), or directly
  // through the window.
  OX_SLOT(317) virtual void OXSTDCALL SignaleErreurObjet(CXError* pErreur, void* pObjetVM) = 0;
  OX_SLOT(318) virtual void OXSTDCALL SignaleErreurDirecte(CXError* pErreur) = 0;
  // The native window that owns the messages about a control, or null; a failure goes to pErreur.
  OX_SLOT(319) virtual HWND OXSTDCALL hGetFenetreProprietaire(CXError* pErreur) = 0;
  // The VM's object of the control of that full name, with a reference (IObjetVM), or null.
  OX_SLOT(320) virtual void* OXSTDCALL pclGetObjetVM(const wchar_t* pszNomComplet) = 0;
  // Whether an error is being reported already; hands a control's error to the application.
  OX_SLOT(321) virtual OXBOOL OXSTDCALL bErreurEnCours() = 0;
  OX_SLOT(322) virtual void OXSTDCALL RemonteErreur(CXError* pErreur, void* pObjetVM) = 0;
  // Whether the context runs in its special mode.
  OX_SLOT(323) virtual OXBOOL OXSTDCALL bModeSpecial() = 0;
  // The image module that the context uses for images (the image module interface), or null.
  OX_SLOT(324) virtual void* OXSTDCALL pclGetModuleImage() = 0;
  // Takes nArguments extra arguments for the next notification of a control.
  OX_SLOT(325) virtual void OXSTDCALL PrendArguments(int32_t nArguments, const OXMOT* pArguments) = 0;
  // Runs the application's code for an event of an object (identifier halves, event number, the object's
  // cookie); true when the application has code for it.
  OX_SLOT(326)
  virtual OXBOOL OXSTDCALL bEvenementObjet(uint32_t nIdentifiantBas, uint32_t nIdentifiantHaut, int32_t nEvenement,
                                           int32_t nCookie) = 0;
  // The data of an attribute that the compiled code attached to the control of that identifier (its halves) and
  // number: its bytes and their count, or null when there is none.
  OX_SLOT(327)
  virtual const void* OXSTDCALL pGetAttributCode(uint32_t nIdentifiantBas, uint32_t nIdentifiantHaut, int32_t nAttribut,
                                                 uint32_t* pnOctets) = 0;
  // A window's object in the VM, with one reference for the caller: the window's name, the mode
  // (ox::WindowObjectMode), the word that the window keeps beside the object and an argument of the creation. Null
  // when the VM makes none.
  OX_SLOT(328)
  virtual IObjetFenetreVM* OXSTDCALL pclCreeObjetFenetre(const wchar_t* pszNom, int32_t nMode, OXMOT nMotGarde,
                                                         OXMOT nArgument) = 0;
  // Whether the project's current set of style templates is switched off: windows then keep their own look when
  // a template is applied to them (our choice).
  OX_SLOT(329) virtual OXBOOL OXSTDCALL bGabaritsInactifs() = 0;

  // The language variables that controls are bound to (<ox220obj/vm_elements.h>; our choice too).
  // The variable of that name (without its leading character), with a reference, or null; the reason then is the
  // current error of slot 331.
  OX_SLOT(330) virtual IVariableVM* OXSTDCALL pclChercheVariable(const wchar_t* pszNom) = 0;
  // The error of the last variable operation that failed.
  OX_SLOT(331) virtual CXError* OXSTDCALL pclGetErreurVariable() = 0;
  // Appends a new element to an array variable: 0 and the element, with a reference, in the place; otherwise an
  // error number, the reason in pErreur when one is given.
  OX_SLOT(332)
  virtual int32_t OXSTDCALL nAjouteElement(IVariableVM* pVariable, IElementVM** ppElement, CXError* pErreur) = 0;

  // A control's link to data (our choice too). Makes the data context current for the code that runs, answering
  // the one that was current (which a second call puts back); null for none.
  OX_SLOT(333) virtual CContexteQF* OXSTDCALL pclEchangeContexteDonnees(CContexteQF* pContexte) = 0;
  // Runs expression nExpression of the control whose interface object is given, with the data context current and
  // the value as its destination; its failure goes to pErreur (left without error on success).
  OX_SLOT(334)
  virtual void OXSTDCALL ExecuteExpression(int32_t nExpression, void* pInterfaceObjet, CContexteQF* pContexte,
                                           CValeur* pDestination, CXError* pErreur) = 0;

  // The application's data sources that the library sorts into indexes (<ox220obj/vm_elements.h>; our choice too).
  // The source of that name, with a reference; null when the application has none, the reason in pErreur.
  OX_SLOT(335) virtual ISourceVM* OXSTDCALL pclChercheSource(const wchar_t* pszNom, CXError* pErreur) = 0;

  // The text of the VM's object that names the folder of the application's reports (our choice too): asked when
  // the application context's report flag is clear. Null or empty: no report file is looked for.
  OX_SLOT(336) virtual const wchar_t* OXSTDCALL pszGetRepertoireEtats() = 0;

  // The application's directory, without a final backslash (our choice too): the application context reads it
  // when it is given the runtime, and puts it before the relative names of the files it opens. Null or empty: none.
  OX_SLOT(337) virtual const wchar_t* OXSTDCALL pszGetRepertoireApplication() = 0;

  // The application context's report flag, which the VM sets (our choice too): non-zero when the application's
  // reports live in the folder of text 7 (slot 21), and the print choice offers its other texts. Asked each time a
  // table prints, so that the VM may change it while the application runs.
  OX_SLOT(338) virtual OXBOOL OXSTDCALL bDrapeauEtats() = 0;

  // Gives back a context that slot 290 made, and its auxiliary object; on any other context, nothing.
  OX_SLOT(339) virtual void OXSTDCALL LibereContexte(void* pAuxiliaire) = 0;

  // The application's observer (<ox220obj/application_observer.h>; our choice too), asked each time the library
  // has something to tell it; null for none. Not counted: it lives as long as the runtime.
  OX_SLOT(340) virtual IObservateurApplication* OXSTDCALL pclGetObservateurApplication() = 0;

  // Whether the application has code for an event of a control or a window (identifier halves, event number, the
  // object's code handle), without running it (our choice too).
  OX_SLOT(341)
  virtual OXBOOL OXSTDCALL bACodeEvenement(uint32_t nIdentifiantBas, uint32_t nIdentifiantHaut, int32_t nEvenement,
                                           OXMOT nCode) = 0;

  OX_INTERFACE_BODY(IMachineVirtuelle)
};

#endif  // OX220OBJ_VM_RUNTIME_H
