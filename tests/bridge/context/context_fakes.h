// Stand-ins for the host's objects that the application context calls: the runtime interface, the module
// manager, the project objects, the persistence service and a timer's procedure object. Each records what it
// was asked and answers what the test sets.
#ifndef TESTS_BRIDGE_CONTEXT_CONTEXT_FAKES_H_
#define TESTS_BRIDGE_CONTEXT_CONTEXT_FAKES_H_

#include <windows.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/abi.h>
#include <ox220obj/byte_buffer.h>
#include <ox220obj/module_manager.h>
#include <ox220obj/persistence.h>
#include <ox220obj/project_settings.h>
#include <ox220obj/vm_module_directory.h>
#include <ox220obj/vm_procedure.h>
#include <ox220obj/vm_project.h>
#include <ox220obj/vm_runtime.h>

namespace ox::testing {

// Fakes for the host's interfaces, steered through public fields: a test sets the answers, hands
// the object to the context, then reads what was recorded. They chain as the host's objects do:
// the runtime's pclGetService hands out the module directory, which hands out the persistence
// service, while the module manager hands out modules and the project settings. Pointers stored in
// the fields are not owned, so the test keeps their targets alive. Members of the runtime that no
// field steers mostly answer zero or null and do nothing.
class FakeRuntime : public IMachineVirtuelle {
 public:
  int32_t veille = 0;
  // Counting the questions lets a test tell a fresh answer from one that the caller kept.
  int veilleAsked = 0;
  const int32_t* reglages = nullptr;
  IProjetVM* projet = nullptr;
  // Handed on as a bare void pointer without conversion, so it must be stored as a pointer to the
  // interface the caller will cast it back to.
  void* repertoire = nullptr;
  // The answer for any service number other than the module directory's; null unless the test sets
  // it.
  int32_t* reglagesService = nullptr;
  int32_t chargeAnswer = 0;
  // Identifiers in the order of the calls, duplicates kept, so a library loaded twice shows up
  // twice.
  std::vector<int32_t> chargees;
  int32_t modeExecution = 0;

  int32_t OXSTDCALL nGetVeille(int32_t) override {
    ++veilleAsked;
    return veille;
  }
  const int32_t* OXSTDCALL pGetReglages(int32_t) override { return reglages; }
  IProjetVM* OXSTDCALL pclGetProjet(int32_t) override { return projet; }
  // The error object passed to the latest pclGetService call, kept for comparing its address. It
  // may be gone once the caller returns, so it is not to be dereferenced later.
  CXError* erreurService = nullptr;
  void* OXSTDCALL pclGetService(int32_t service, CXError* erreur) override {
    erreurService = erreur;
    return service == ox::kRuntimeServiceModuleDirectory ? repertoire : reglagesService;
  }
  int32_t OXSTDCALL nChargeBibliotheque(const wchar_t*, DescRessourceBibliotheque ressource, ITampon*, OXMOT,
                                        OXMOT) override {
    // Recorded whatever chargeAnswer says, so a load answered as failed is still listed.
    chargees.push_back(ressource.nIdentifiant);
    return chargeAnswer;
  }
  // The empty braces give the zero value of the return type: 0 for a number, null for a pointer.
  // The members below rely on the same form.
  OXBOOL OXSTDCALL bExecuteProcedureChamp(void*, const CValeur*, CXError*) override { return {}; }
  int32_t OXSTDCALL nGetModeExecution() override { return modeExecution; }
  uint32_t OXSTDCALL nGetOptionsRuntime() override { return 0; }

  // An override takes the slot its base class assigns, so the order of these members has no effect
  // on the calls. The override keyword makes the compiler reject a signature that no longer
  // matches the interface.
  int32_t OXSTDCALL nOperation3() override { return {}; }
  int32_t OXSTDCALL nParametre(int32_t /*nCode*/, OXMOT /*nValeur1*/, OXMOT /*nValeur2*/) override { return {}; }
  int32_t OXSTDCALL nCreationEtatsInterdite() override { return {}; }
  // The buffer is left as the caller had it, not even terminated; with the answer 0 it holds
  // nothing to read.
  OXBOOL OXSTDCALL bLitTexte(wchar_t* /*pBuffer*/, int32_t /*nSept*/, int32_t /*nZero*/) override { return {}; }
  OXMOT OXSTDCALL nGetValeurImages() override { return {}; }
  int32_t OXSTDCALL nOperation52() override { return {}; }
  OXBOOL OXSTDCALL bEmpileParametre(const CValeur* /*pValeur*/, CXError* /*pErreur*/) override { return {}; }
  void OXSTDCALL SetObjetAppelant(void* /*pObjet*/) override {}
  void OXSTDCALL PrepareResultat(CValeur* /*pResultat*/) override {}
  int32_t OXSTDCALL nOperation64(OXMOT /*nZero1*/, OXMOT /*nZero2*/, OXMOT /*nValeur*/) override { return {}; }
  int32_t OXSTDCALL nAppelleFonction(int32_t /*nFamille*/, int32_t /*nNumero*/, int32_t /*nMode*/,
                                     int32_t /*nArguments*/, CXError* /*pErreur*/) override {
    return {};
  }
  void OXSTDCALL Veille(HWND /*hFenetre*/, int32_t /*nZero*/) override {}
  int32_t OXSTDCALL nOperation113(int32_t /*nDeux*/, int32_t /*nDix*/) override { return {}; }
  int32_t OXSTDCALL nOperation123(OXMOT /*nValeur1*/, OXMOT /*nValeur2*/) override { return {}; }
  ISourceProcedureVM* OXSTDCALL pclResoutDesignation(OXMOT /*nDesignation*/, const wchar_t* /*pszBibliotheque*/,
                                                     CXError* /*pErreur*/) override {
    return {};
  }
  void OXSTDCALL ExecuteTache(OXMOT /*nTache*/) override {}
  IReferenceChamp* OXSTDCALL pclGetReferenceChampCourant() override { return {}; }
  // Answers 0 and writes neither the value nor the error, so a caller under test sees a failure
  // without an explanation.
  OXBOOL OXSTDCALL bGetParametre(int32_t /*nIndice*/, OXMOT /*nAppel*/, CValeur* /*pValeur*/,
                                 CXError* /*pErreur*/) override {
    return {};
  }
  void OXSTDCALL SetResultat(OXMOT /*nAppel*/, const void* /*pValeur*/, uint32_t /*nTypeCode*/) override {}
  OXBOOL OXSTDCALL bEmpileTexte(const wchar_t* /*pszTexte*/, CXError* /*pErreur*/) override { return {}; }
  OXBOOL OXSTDCALL bEmpileEntierErreur(int32_t /*nValeur*/, CXError* /*pErreur*/) override { return {}; }
  OXBOOL OXSTDCALL bEmpileEntier(int32_t /*nValeur*/, int32_t /*nZero*/) override { return {}; }
  void* OXSTDCALL pclCreeListeValeurs(OXMOT /*nAppel*/, int32_t /*nMembres*/) override { return {}; }
  void OXSTDCALL SetValeurListe(void* /*pListe*/, int32_t /*nIndice*/, const void* /*pValeur*/,
                                uint32_t /*nTypeCode*/) override {}
  IContexteCode* OXSTDCALL pclGetContexteCode() override { return {}; }
  IReferenceChamp* OXSTDCALL pclChercheReference(const wchar_t* /*pszNom*/) override { return {}; }
  void* OXSTDCALL pclCreeListeReferences(OXMOT /*nAppel*/, int32_t /*nNombre*/) override { return {}; }
  OXBOOL OXSTDCALL bGetParametreValeur(int32_t /*nIndice*/, OXMOT /*nAppel*/, CValeur* /*pValeur*/,
                                       CXError* /*pErreur*/) override {
    return {};
  }
  OXBOOL OXSTDCALL bParametreOmis(int32_t /*nParametre*/, OXMOT /*nAppel*/) override { return {}; }
  IReferenceChamp* OXSTDCALL pclGetParametreReference(int32_t /*nIndice*/, int32_t /*nNombre*/, uint32_t /*nTypeCode*/,
                                                      CXError* /*pErreur*/) override {
    return {};
  }
  int32_t OXSTDCALL nGetModeChaine() override { return {}; }
  uint32_t OXSTDCALL nGetOptions() override { return {}; }
  void OXSTDCALL DebutTraitementImbrique(CContexteAppel* /*pContexte*/) override {}
  void OXSTDCALL FinTraitementImbrique(CContexteAppel* /*pContexte*/) override {}
  void OXSTDCALL InterromptTraitement(int32_t /*nDemande*/) override {}
  void OXSTDCALL SignaleDebutAttente() override {}
  void OXSTDCALL SignaleFinAttente() override {}
  void OXSTDCALL DemandeFin(int32_t /*nZero1*/, int32_t /*nZero2*/) override {}
  void OXSTDCALL DebutAcces() override {}
  void OXSTDCALL FinAcces() override {}
  void OXSTDCALL SetAppelComposant(int32_t /*bActif*/) override {}
  // The out string pointer is not written; a caller has to initialise it before the call to be
  // able to test it afterwards.
  int32_t OXSTDCALL nConstruitMessage(const wchar_t* /*pszTexte*/, int32_t /*nPremier*/, OXMOT /*nAppel*/,
                                      wchar_t** /*ppChaineVM*/, CXError* /*pErreur*/) override {
    return {};
  }
  void* OXSTDCALL pclGetDonneeModule(int32_t /*nEmplacement*/) override { return {}; }
  void OXSTDCALL SetDonneeModule(int32_t /*nEmplacement*/, void* /*pObjet*/) override {}
  int32_t OXSTDCALL nGetMarqueProjet() override { return {}; }
  void* OXSTDCALL pclGetRessources() override { return {}; }
  CXError* OXSTDCALL pclChercheDescription(DemandeDescription* /*pDemande*/) override { return {}; }
  int32_t OXSTDCALL nGetIdentification() override { return {}; }
  CXError* OXSTDCALL pclChercheDescriptionSecours(OXMOT /*nZero1*/, const wchar_t* /*pszNom*/, ITampon* /*pTampon*/,
                                                  int32_t /*nGenre*/, OXMOT /*nZero2*/) override {
    return {};
  }
  int32_t OXSTDCALL nChercheFichier(const wchar_t* /*pszNom*/, wchar_t* /*pBuffer*/) override { return {}; }
  int32_t OXSTDCALL nPrepareParametresFenetre(int32_t /*nPremier*/, CContexteAppel* /*pContexte*/, void* /*pObjetCode*/,
                                              CXError* /*pErreur*/) override {
    return {};
  }
  void OXSTDCALL AnnonceFenetre(const wchar_t* /*pszFenetre*/) override {}
  IEcouteurFenetresVM* OXSTDCALL pclGetEcouteur() override { return {}; }
  int32_t OXSTDCALL nTestOuvertureModale() override { return {}; }
  OXBOOL OXSTDCALL bVerifieCreation(CXError* /*pErreur*/) override { return {}; }
  OXBOOL OXSTDCALL bInterrogeEtat(int32_t /*nSelecteur*/, OXMOT /*nMot*/) override { return {}; }
  void* OXSTDCALL pclGetContexteDonnees(CXError* /*pErreur*/) override { return {}; }
  void* OXSTDCALL pclCreeObjet(const char* /*pszDescripteur*/, OXMOT /*nZero*/) override { return {}; }
  void OXSTDCALL DebutAppel() override {}
  void OXSTDCALL SetObjetCourant(void* /*pInterfaceObjet*/) override {}
  void OXSTDCALL SetReceptacleResultat(CValeur* /*pResultat*/) override {}
  int32_t OXSTDCALL nExecuteCodeChamp(uint32_t /*nIdentifiantBas*/, uint32_t /*nIdentifiantHaut*/,
                                      OXMOT /*nEvenementOuProcedure*/, OXMOT /*nCode*/, OXMOT /*nValeur1*/,
                                      OXMOT /*nValeur2*/, OXMOT /*nValeur3*/) override {
    return {};
  }
  void OXSTDCALL FinAppel() override {}
  CXError* OXSTDCALL pclGetErreurAppel() override { return {}; }
  OXBOOL OXSTDCALL bInitialiseService(int32_t /*nGenre*/, CXError* /*pErreur*/) override { return {}; }
  IMachineVirtuelle* OXSTDCALL pclCreeContexte(int32_t /*nGenre*/, const wchar_t* /*pszNom*/, void** /*ppAuxiliaire*/,
                                               CXError* /*pErreur*/) override {
    return {};
  }
  OXBOOL OXSTDCALL bModeDiagnostic() override { return {}; }
  void OXSTDCALL LibereContexte(void* /*pAuxiliaire*/) override {}
  OXBOOL OXSTDCALL bAvertissementsActifs() override { return {}; }
  OXBOOL OXSTDCALL bVerificationValeurs() override { return {}; }
  void OXSTDCALL SignaleErreurObjet(CXError* /*pErreur*/, void* /*pObjetVM*/) override {}
  void OXSTDCALL SignaleErreurDirecte(CXError* /*pErreur*/) override {}
  HWND OXSTDCALL hGetFenetreProprietaire(CXError* /*pErreur*/) override { return {}; }
  void* OXSTDCALL pclGetObjetVM(const wchar_t* /*pszNomComplet*/) override { return {}; }
  OXBOOL OXSTDCALL bErreurEnCours() override { return {}; }
  void OXSTDCALL RemonteErreur(CXError* /*pErreur*/, void* /*pObjetVM*/) override {}
  OXBOOL OXSTDCALL bModeSpecial() override { return {}; }
  void* OXSTDCALL pclGetModuleImage() override { return {}; }
  void OXSTDCALL PrendArguments(int32_t /*nArguments*/, const OXMOT* /*pArguments*/) override {}
  OXBOOL OXSTDCALL bEvenementObjet(uint32_t /*nIdentifiantBas*/, uint32_t /*nIdentifiantHaut*/, int32_t /*nEvenement*/,
                                   int32_t /*nCookie*/) override {
    return {};
  }
  // The size is left unwritten along with the null answer, so a caller must test the pointer
  // before it uses the length.
  const void* OXSTDCALL pGetAttributCode(uint32_t /*nIdentifiantBas*/, uint32_t /*nIdentifiantHaut*/,
                                         int32_t /*nAttribut*/, uint32_t* /*pnOctets*/) override {
    return {};
  }
  IObjetFenetreVM* OXSTDCALL pclCreeObjetFenetre(const wchar_t* /*pszNom*/, int32_t /*nMode*/, OXMOT /*nMotGarde*/,
                                                 OXMOT /*nArgument*/) override {
    return {};
  }
  OXBOOL OXSTDCALL bGabaritsInactifs() override { return {}; }
  IVariableVM* OXSTDCALL pclChercheVariable(const wchar_t*) override { return {}; }
  CXError* OXSTDCALL pclGetErreurVariable() override { return {}; }
  // Answers 1 where its neighbours answer zero, but leaves the out element and the error
  // unwritten.
  int32_t OXSTDCALL nAjouteElement(IVariableVM*, IElementVM**, CXError*) override { return 1; }
  CContexteQF* OXSTDCALL pclEchangeContexteDonnees(CContexteQF*) override { return {}; }
  void OXSTDCALL ExecuteExpression(int32_t, void*, CContexteQF*, CValeur*, CXError*) override {}
  ISourceVM* OXSTDCALL pclChercheSource(const wchar_t*, CXError*) override { return {}; }
  // Null here, whereas the application directory below is always a string, possibly an empty one.
  const wchar_t* OXSTDCALL pszGetRepertoireEtats() override { return {}; }
  // Points into the field, so the text is valid only until the test changes repertoireApplication.
  const wchar_t* OXSTDCALL pszGetRepertoireApplication() override { return repertoireApplication.c_str(); }
  OXBOOL OXSTDCALL bDrapeauEtats() override { return drapeauEtats ? 1 : 0; }
  // The application's code: the events that it has code for, by the identifier of their control or window.
  OXBOOL OXSTDCALL bACodeEvenement(uint32_t nIdentifiantBas, uint32_t nIdentifiantHaut, int32_t nEvenement,
                                   OXMOT /*nCode*/) override {
    // Joins the halves into one key: high 1 and low 2 give 0x100000002. The cast must come before
    // the shift, since shifting a 32-bit value by 32 is undefined.
    const uint64_t identifiant = (uint64_t(nIdentifiantHaut) << 32) | nIdentifiantBas;
    // Both the identifier and the event must match an entry; the code argument plays no part.
    return codeEvenements.count({identifiant, nEvenement}) ? 1 : 0;
  }
  bool drapeauEtats = false;
  IObservateurApplication* OXSTDCALL pclGetObservateurApplication() override { return {}; }
  // Filled by the test with pairs of the joined 64-bit identifier and the event number.
  std::set<std::pair<uint64_t, int32_t>> codeEvenements;
  std::wstring repertoireApplication;
};

// A project object that answers from its fields. The collection members answer null, so a caller
// finds no collection in it.
class FakeProjet : public IProjetVM {
 public:
  int32_t version = 0;
  uint32_t fonctions[7] = {};
  // Separates having no table, answered as null, from having a table whose words are all zero.
  bool avecFonctions = false;
  int32_t OXSTDCALL nGetVersion() override { return version; }
  // Returns the member array itself, so a change the test makes later is seen through a pointer
  // obtained earlier. The argument is ignored.
  const void* OXSTDCALL pGetFonctionsAutoInterdites(int32_t) override { return avecFonctions ? fonctions : nullptr; }
  IObjetVM* OXSTDCALL pclGetObjetCollection() override { return nullptr; }
  void* OXSTDCALL pGetListeCollection(int32_t) override { return nullptr; }
  int32_t changementLangue = 0;
  int32_t OXSTDCALL nChangementLangue() override { return changementLangue; }
  std::wstring nomConnu;
  // The comparison ignores case, so a known name of Client also matches CLIENT. Null is turned
  // away first because _wcsicmp does not accept it.
  OXBOOL OXSTDCALL bConnaitNom(const wchar_t* pszNom) override {
    return pszNom && _wcsicmp(pszNom, nomConnu.c_str()) == 0;
  }
};

// The "VMProjet" object: the settings root, the groupware flag, titles and the option word.
class FakeProjectSettings : public IProjetParametres {
 public:
  // Counts the release without deleting: the test owns the object and can check the count
  // afterwards.
  int32_t OXSTDCALL nLibere() override {
    ++released;
    return 0;
  }
  const wchar_t* OXSTDCALL pszGetNom() override { return name.c_str(); }
  // With hasRoot false the answer is null, which a caller may treat differently from a root that
  // is merely empty.
  const wchar_t* OXSTDCALL pszGetRacineParametres() override { return hasRoot ? root.c_str() : nullptr; }
  OXBOOL OXSTDCALL bGroupware() override { return groupware; }
  OXBOOL OXSTDCALL bTitreCommun() override { return commonTitle; }
  int32_t OXSTDCALL nGetOption() override { return option; }
  const wchar_t* OXSTDCALL pszGetTitre() override { return title.c_str(); }

  std::wstring root;
  bool hasRoot = true;
  std::wstring name = L"Projet";
  std::wstring title = L"Titre";
  OXBOOL groupware = 0;
  OXBOOL commonTitle = 0;
  int32_t option = 0;
  int released = 0;
};

// The host's persistence service: a map from (key, name) to text, with the host's rule for a missing value
// (the caller's default is answered).
class FakePersistence : public IPersistance {
 public:
  // Deletes nothing, so the stored values can still be examined after the context has let the
  // service go.
  int32_t OXSTDCALL nLibere() override {
    ++released;
    return 0;
  }
  int32_t OXSTDCALL nEcrit(const wchar_t* cle, const wchar_t* nom, const wchar_t* valeur, OXMOT, void*) override {
    // A null value is stored as empty text. The entry then exists, so a later read gives the empty
    // text and not the caller's default.
    values[Key(cle, nom)] = valeur ? valeur : L"";
    return 0;
  }
  // The text handed out is a fresh copy made with _wcsdup, which the caller owns and gives back
  // through LibereTexte. Changing the map later does not affect it.
  OXBOOL OXSTDCALL bLit(const wchar_t* cle, const wchar_t* nom, wchar_t** valeur, const wchar_t* defaut, OXMOT,
                        void*) override {
    // Uses find because indexing would insert an empty entry, and the next read would then no
    // longer fall back on the default.
    auto it = values.find(Key(cle, nom));
    *valeur = _wcsdup(it != values.end() ? it->second.c_str() : defaut);
    // Answers 1 for a missing value too, so the result does not tell a caller whether the text was
    // stored or is the default.
    return 1;
  }
  // free matches the allocation by _wcsdup; text obtained in another way must not be passed here.
  void OXSTDCALL LibereTexte(wchar_t* texte) override { free(texte); }
  void OXSTDCALL DebutGroupe() override {}
  void OXSTDCALL FinGroupe() override {}
  // Narrow text goes to a map of its own: a value written here is not found by bLit, nor one from
  // nEcrit by bLitAnsi. The size argument is ignored, so the text must be null-terminated.
  int32_t OXSTDCALL nEcritAnsi(const wchar_t* cle, const wchar_t* nom, const char* valeur, uint32_t, OXMOT,
                               void*) override {
    ansi[Key(cle, nom)] = valeur ? valeur : "";
    return 0;
  }
  // Follows the same rules as bLit, with a copy from _strdup that goes back through
  // LibereTexteAnsi.
  OXBOOL OXSTDCALL bLitAnsi(const wchar_t* cle, const wchar_t* nom, char** valeur, uint32_t, const char* defaut, OXMOT,
                            void*) override {
    auto it = ansi.find(Key(cle, nom));
    *valeur = _strdup(it != ansi.end() ? it->second.c_str() : defaut);
    return 1;
  }
  void OXSTDCALL LibereTexteAnsi(char* texte) override { free(texte); }

  // Joins the two parts with a bar: Fenetre and Largeur give Fenetre|Largeur. Neither may be null,
  // as both are read as strings. Tests use it to reach the entries of either map directly.
  static std::wstring Key(const wchar_t* cle, const wchar_t* nom) { return std::wstring(cle) + L"|" + nom; }
  std::map<std::wstring, std::wstring> values;
  std::map<std::wstring, std::string> ansi;
  int released = 0;
};

// The virtual machine's module directory: answers the persistence service for "Persistance".
class FakeDirectory : public IRepertoireModulesVM {
 public:
  void* OXSTDCALL pclCherche(int32_t a, int32_t b, int32_t c, int32_t d, const wchar_t* cle, CXError*) override {
    ++asked;
    // Describes the latest call only and does not influence the answer: wrong numbers still obtain
    // the service, so a test has to check this flag itself.
    numbersRight = a == 2 && b == 1 && c == 4 && d == 1;
    // Comparing through wstring looks at the characters; comparing the raw pointers would only
    // compare addresses.
    return std::wstring(cle) == L"Persistance" ? service : nullptr;
  }
  // Left null, it plays a host that has no persistence service.
  void* service = nullptr;
  int asked = 0;
  bool numbersRight = false;
};

// A module manager that looks modules up by key in a map and logs each request. It owns none of
// the objects it returns, and it can be derived from to replace a single answer while the other
// members keep theirs.
class FakeModuleManager : public IGestionnaireModules {
 public:
  std::map<std::wstring, void*> modules;
  // One line per request: a key Cle asked with 3 and 0 is logged as Cle 3/0, so one comparison
  // checks both the key and its numbers.
  std::vector<std::wstring> asked;
  void* projectSettings = nullptr;
  HMODULE projectModule = nullptr;

  void* OXSTDCALL pclGetInterface(int32_t n1, int32_t n2, const wchar_t* cle, CXError*) override {
    // Logged before the lookup, so requests for modules that are absent appear as well.
    asked.push_back(std::wstring(cle) + L" " + std::to_wstring(n1) + L"/" + std::to_wstring(n2));
    auto it = modules.find(cle);
    // An unknown key answers null and leaves the error object unwritten. The numbers are logged
    // but do not affect the lookup.
    return it == modules.end() ? nullptr : it->second;
  }
  // Returns the same pointer, so the adapted object and the original are one and the same.
  void* OXSTDCALL pclAdapteInterface(void* interfaceObject) override { return interfaceObject; }
  HMODULE OXSTDCALL hGetModuleProjet(int32_t, int32_t) override { return projectModule; }
  HMODULE OXSTDCALL hGetModuleExecution(int32_t, CXError*) override { return nullptr; }
  void* OXSTDCALL pclGetInterfaceProjet(int32_t n1, int32_t n2, int32_t n3, int32_t n4, const wchar_t* cle, OXBOOL flag,
                                        CXError*) override {
    // Only the exact request is honoured: key VMProjet, numbers 3, 0, 14 and 1, and a non-zero
    // flag. Any deviation gives null, which a caller cannot tell from missing settings, so check
    // these first when a test finds none.
    if (std::wstring(cle) != L"VMProjet" || n1 != 3 || n2 != 0 || n3 != 14 || n4 != 1 || !flag) return nullptr;
    return projectSettings;
  }
  std::vector<int32_t> allowedAsked;
  // One answer for all module numbers; it starts as allowed, so a test of a refusal sets it to 0.
  OXBOOL allowed = 1;
  OXBOOL OXSTDCALL bModuleAutorise(int32_t numero, int32_t zero) override {
    // A second argument other than 0 is logged as -1: the call (7, 0) logs 7 and (7, 1) logs -1,
    // so a comparison of the list also checks that argument.
    allowedAsked.push_back(zero == 0 ? numero : -1);
    return allowed;
  }
};

// A timer's procedure object: counts its runs and references; the test may give it something to do at each run.
class FakeTimerProcedure : public IProcedureVM {
 public:
  // Returns the count that remains and does not delete at 0, so a test can read the object after
  // the context has released it.
  int32_t OXSTDCALL nLibere() override { return --references; }
  int32_t OXSTDCALL nExecute(OXMOT valeur, OXMOT, OXMOT, OXMOT) override {
    // Recorded before the callback, so the callback already finds its own run counted, and the run
    // stays listed whatever the callback does.
    runs.push_back(valeur);
    // The callback may call back into the context and remove the very timer being run. An empty
    // function is skipped because calling one throws.
    if (onRun) onRun(valeur);
    return 0;
  }
  int32_t OXSTDCALL nAjouteReference() override { return ++references; }
  // The context's answer to a worker thread's request hangs on this: with 0 the timer is refused,
  // with 1 it is accepted.
  OXBOOL OXSTDCALL bHorsThreadPrincipal() override { return offMainThread; }
  virtual ~FakeTimerProcedure() = default;

  // Starts at 1 for the test's own hold; a registered timer brings it to 2, and a return to 1
  // shows that the context let go.
  int references = 1;
  std::vector<OXMOT> runs;
  OXBOOL offMainThread = 0;
  // Runs inside nExecute, so whatever it captures by reference must live as long as the timer can
  // still run.
  std::function<void(OXMOT)> onRun;
};

}  // namespace ox::testing

#endif  // TESTS_BRIDGE_CONTEXT_CONTEXT_FAKES_H_
