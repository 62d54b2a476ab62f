// The language functions that change a window's menus while the application runs: options found by identifier or
// by name in a named window (hide, check, read the state, read and replace the label, grey and enable), and options,
// sub-menus and separators added to, found in and deleted from the menus of the running window.
#include <ox220obj/control_reference.h>
#include <ox220obj/procedure_call.h>
#include <ox220obj/vm_runtime.h>

#include <string>

#include "bridge/context/application_context.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_container.h"
#include "controls/base/keep_alive.h"
#include "core/strings/text_compare.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"

namespace {

using ox::fn::Fonction;

// Error numbers of the menu functions.
constexpr uint32_t kErreurOptionIdInconnue = 10002;       // identifier, window name
constexpr uint32_t kErreurParametreNonNumerique = 10054;  // argument position
constexpr uint32_t kErreurOptionNomInconnue = 10073;      // option name, window name
constexpr uint32_t kErreurNomAvecPoint = 10125;           // name
constexpr uint32_t kErreurNomDejaPris = 10407;            // new name, menu name
constexpr uint32_t kErreurOptionHorsMenu = 10408;         // menu name, option name
constexpr uint32_t kErreurPasUneOption = 10409;           // reference name, kind text
constexpr uint32_t kErreurPosition = 10410;               // position
constexpr uint32_t kErreurSansMenuParent = 10411;         // option name
constexpr uint32_t kErreurMenuCache = 10738;              // menu name

// The run time's option flag that makes an option not found a minor error.
constexpr uint32_t kOptionRuntimeOptionAbsenteMineure = 0x1;

// The insertion position of a copy after the target's group (before the next separator).
constexpr int32_t kApresGroupe = -3;
// A coordinate that a popup menu's syntax leaves out.
constexpr int32_t kCoordonneeAbsente = -1;

// The highest identifier an option may take.
constexpr int32_t kIdentifiantMax = 0x7FFF;
// The owner kind of elements added at run time.
constexpr int32_t kOrigineExecution = 4;
// Kinds of element that the adding body makes.
enum GenreElement : int32_t { kOptionProcedure = 0, kSeparateur = 1, kSousMenu = 2 };

COptionMenu* pclOptionDeObjet(CObjet* pclObjet) {
  return pclObjet != nullptr ? static_cast<COptionMenu*>(pclObjet->pclCommeMenu()) : nullptr;
}

// The menu element that a reference designates; without one, error 10409 with the reference's name and the kind
// of what it designates ("Inconnu" when nothing), unless no error is wanted.
COptionMenu* pclGetOptionMenu(CObjetComposante& appelant, IReferenceChamp* pclReference, bool bErreur = true) {
  CObjet* pclObjet = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (COptionMenu* pclOption = pclOptionDeObjet(pclObjet)) return pclOption;
  if (bErreur) {
    CChaine sGenre;
    if (pclObjet != nullptr)
      pclObjet->sGetTexteHote(sGenre);
    else
      sGenre.Affecte(L"Inconnu");
    SignaleErreur(appelant, kErreurPasUneOption, pclReference != nullptr ? pszOuVide(pclReference->pszGetNom()) : L"",
                  sGenre.pszOuVide());
  }
  return nullptr;
}

// The menu of a reference when it designates one, else null.
CMenu* pclGetMenuDeReference(IReferenceChamp* pclReference) {
  CObjet* pclObjet = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  COptionMenu* pclOption = pclOptionDeObjet(pclObjet);
  return pclOption != nullptr ? pclOption->pclGetMenu() : nullptr;
}

// ---- Options of a named window

// Looks through the window's menu, its popup menus in order and, for an MDI child, its frame's menus.
template <typename Test>
COptionMenu* pclChercheOptionFenetre(CFenetre& fenetre, Test&& test) {
  for (CFenetre* pclFenetre = &fenetre; pclFenetre != nullptr;) {
    if (CMenu* pclMenu = pclFenetre->Menus().pclMenuPrincipal)
      if (COptionMenu* pclOption = test(*pclMenu)) return pclOption;
    for (CMenu* pclMenu : pclFenetre->Menus().lstMenusSupplementaires)
      if (COptionMenu* pclOption = test(*pclMenu)) return pclOption;
    pclFenetre = pclFenetre->Mdi().bFilleMdi() ? pclFenetre->Mdi().pclFenetreParente : nullptr;
  }
  return nullptr;
}

// Error level 2 for an option not found, when the run time's settings ask for it.
void AbaisseNiveauSelonReglages(CObjetComposante& appelant) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte != nullptr && (pclContexte->nOptionsRuntime() & kOptionRuntimeOptionAbsenteMineure) != 0 &&
      appelant.pclGetErreur() != nullptr)
    appelant.pclGetErreur()->SetNiveau(ox::kErrorLevelMinor);
}

COptionMenu* pclGetOptionFenetreParId(CObjetComposante& appelant, const wchar_t* pszFenetre, int32_t nIdentifiant) {
  CFenetre* pclFenetre = pclFenetreNommee(appelant, pszFenetre);
  if (pclFenetre == nullptr) return nullptr;
  const uint16_t nId = uint16_t(nIdentifiant & 0xFFFF);
  if (nId == 0) {
    SignaleErreur(appelant, kErreurOptionIdInconnue, int32_t(0), pszOuVide(pszFenetre));
    if (appelant.pclGetErreur() != nullptr) appelant.pclGetErreur()->SetNiveau(ox::kErrorLevelMinor);
    return nullptr;
  }
  COptionMenu* pclOption = pclChercheOptionFenetre(*pclFenetre, [&](CMenu& menu) -> COptionMenu* {
    COptionMenu* pclTrouve = menu.pclChercheId(nId);
    return pclTrouve != &menu ? pclTrouve : nullptr;  // a menu's own identifier 0 is never asked
  });
  if (pclOption == nullptr) {
    SignaleErreur(appelant, kErreurOptionIdInconnue, int32_t(nId), pszOuVide(pszFenetre));
    AbaisseNiveauSelonReglages(appelant);
  }
  return pclOption;
}

COptionMenu* pclGetOptionFenetreParNom(CObjetComposante& appelant, const wchar_t* pszFenetre, const wchar_t* pszNom) {
  CFenetre* pclFenetre = pclFenetreNommee(appelant, pszFenetre);
  if (pclFenetre == nullptr) return nullptr;
  COptionMenu* pclOption = pclChercheOptionFenetre(
      *pclFenetre, [&](CMenu& menu) -> COptionMenu* { return menu.pclChercheNom(pszOuVide(pszNom)); });
  if (pclOption == nullptr) {
    SignaleErreur(appelant, kErreurOptionNomInconnue, pszOuVide(pszNom), pszOuVide(pszFenetre));
    AbaisseNiveauSelonReglages(appelant);
  }
  return pclOption;
}

// A designation of an option: by identifier (an integer) or by name (a text).
COptionMenu* pclOptionDesignee(CObjetComposante& appelant, const wchar_t* pszFenetre, int32_t nIdentifiant) {
  return pclGetOptionFenetreParId(appelant, pszFenetre, nIdentifiant);
}
COptionMenu* pclOptionDesignee(CObjetComposante& appelant, const wchar_t* pszFenetre, const wchar_t* pszNom) {
  return pclGetOptionFenetreParNom(appelant, pszFenetre, pszNom);
}

// The state request handed to the option: 2 alone hides it, any other state comes with the show bit.
void AppliqueEtat(COptionMenu& option, int32_t nEtat) {
  const CValeur valeur(nEtat == ox::kOptionCachee ? nEtat : nEtat | ox::kOptionAfficheBit);
  option.SetEtat(valeur);
}

// ---- Bodies by designation; each form is called with a window name (empty: the running window) or without.

template <int32_t Etat, typename Designation>
void SetEtatOption(CObjetComposante& appelant, const wchar_t* pszFenetre, Designation designation) {
  if (COptionMenu* pclOption = pclOptionDesignee(appelant, pszFenetre, designation)) AppliqueEtat(*pclOption, Etat);
}

template <bool Coche, typename Designation>
void CocheOption(CObjetComposante& appelant, const wchar_t* pszFenetre, Designation designation) {
  // The native item is brought up to date too, so that the mark shows at once.
  if (COptionMenu* pclOption = pclOptionDesignee(appelant, pszFenetre, designation))
    pclOption->SetCoche(CValeur(Coche ? 1 : 0));
}

template <typename Designation>
int32_t nGetEtatOption(CObjetComposante& appelant, const wchar_t* pszFenetre, Designation designation) {
  COptionMenu* pclOption = pclOptionDesignee(appelant, pszFenetre, designation);
  if (pclOption == nullptr) return 0;
  return pclOption->bEstVisible() ? pclOption->nGetEtat() : int32_t(ox::kOptionCachee);
}

template <typename Designation>
bool bOptionCochee(CObjetComposante& appelant, const wchar_t* pszFenetre, Designation designation) {
  COptionMenu* pclOption = pclOptionDesignee(appelant, pszFenetre, designation);
  return pclOption != nullptr && pclOption->bCoche();
}

// Sets the label and the second text from one text: the first ":" not preceded by a backslash splits them, and
// every "\:" of the label becomes ":". Without such a colon the second text stays as it was.
void SetLibelleOptionAvecTexteSecond(COptionMenu& option, const wchar_t* pszTexte) {
  const std::wstring texte = pszOuVide(pszTexte);
  size_t nDeuxPoints = std::wstring::npos;
  for (size_t i = 0; i < texte.size(); ++i)
    if (texte[i] == L':' && (i == 0 || texte[i - 1] != L'\\')) {
      nDeuxPoints = i;
      break;
    }
  std::wstring libelle = nDeuxPoints == std::wstring::npos ? texte : texte.substr(0, nDeuxPoints);
  for (size_t i = libelle.find(L"\\:"); i != std::wstring::npos; i = libelle.find(L"\\:", i + 1)) libelle.erase(i, 1);
  if (nDeuxPoints != std::wstring::npos) option.SetTexte2(texte.c_str() + nDeuxPoints + 1);
  option.SetLibelle(libelle.c_str());
}

template <typename Designation>
void sLibelleOption(CObjetComposante& appelant, CChaineVM& resultat, const wchar_t* pszFenetre, Designation designation,
                    const wchar_t* pszNouveau, bool bModifie) {
  COptionMenu* pclOption = pclOptionDesignee(appelant, pszFenetre, designation);
  if (pclOption == nullptr) return;
  resultat.nAffecte(pclOption->pszGetTexte(), -1);
  if (bModifie) SetLibelleOptionAvecTexteSecond(*pclOption, pszNouveau);
}

// The further identifiers of functions 159 and 160, from argument nPremier on: each one gets the same state.
template <int32_t Etat>
void EtatOptionsSuivantes(CObjetComposante& appelant, const wchar_t* pszFenetre, int32_t nPremier) {
  CXError* pclErreur = appelant.pclGetErreur();
  if (pclErreur != nullptr && !pclErreur->bVide()) return;
  for (int32_t nIndice = nPremier;; ++nIndice) {
    CValeur valeur;
    if (!bLitParametreAppel(appelant, nIndice, valeur)) return;
    if (!valeur.bEstNumerique()) {
      SignaleErreur(appelant, kErreurParametreNonNumerique, nIndice);
      return;
    }
    SetEtatOption<Etat>(appelant, pszFenetre, nValeurEntier(valeur));
  }
}

// ---- Adapters of functions 140 and 155 to 161 (the window name is a VM string)

// The four forms of a call on one option, around `Corps::Fait(appelant, window name, designation)`: by identifier
// or by name, with or without a window name.
template <typename Corps>
struct FormesOption {
  static auto ParId(CObjetComposante& a, int32_t n) { return Corps::Fait(a, L"", n); }
  static auto FenetreParId(CObjetComposante& a, CChaineVM f, int32_t n) { return Corps::Fait(a, f.pszTexte(), n); }
  static auto ParNom(CObjetComposante& a, const wchar_t* o) { return Corps::Fait(a, L"", o); }
  static auto FenetreParNom(CObjetComposante& a, CChaineVM f, const wchar_t* o) {
    return Corps::Fait(a, f.pszTexte(), o);
  }
};
template <int32_t Etat>
struct CorpsEtat {
  template <typename D>
  static void Fait(CObjetComposante& a, const wchar_t* f, D d) {
    SetEtatOption<Etat>(a, f, d);
  }
};
template <bool Coche>
struct CorpsCoche {
  template <typename D>
  static void Fait(CObjetComposante& a, const wchar_t* f, D d) {
    CocheOption<Coche>(a, f, d);
  }
};
struct CorpsLitEtat {
  template <typename D>
  static int32_t Fait(CObjetComposante& a, const wchar_t* f, D d) {
    return nGetEtatOption(a, f, d);
  }
};
template <int32_t Etat>
using FormesEtat = FormesOption<CorpsEtat<Etat>>;
template <bool Coche>
using FormesCoche = FormesOption<CorpsCoche<Coche>>;
using FormesLitEtat = FormesOption<CorpsLitEtat>;
struct CorpsEstCochee {
  template <typename D>
  static bool Fait(CObjetComposante& a, const wchar_t* f, D d) {
    return bOptionCochee(a, f, d);
  }
};
using FormesEstCochee = FormesOption<CorpsEstCochee>;

// Functions 159 and 160 with identifiers: the first, then the further ones. Function 159 without a window name
// skips a first identifier of 0 and applies only the further ones.
template <int32_t Etat, bool SauteZero>
void EtatParIdEtSuivants(CObjetComposante& a, int32_t n) {
  if (!(SauteZero && (n & 0xFFFF) == 0)) SetEtatOption<Etat>(a, L"", n);
  EtatOptionsSuivantes<Etat>(a, L"", 2);
}
template <int32_t Etat>
void EtatFenetreParIdEtSuivants(CObjetComposante& a, CChaineVM f, int32_t n) {
  SetEtatOption<Etat>(a, f.pszTexte(), n);
  EtatOptionsSuivantes<Etat>(a, f.pszTexte(), 3);
}

void sGetLibelleOptionParId(CObjetComposante& a, CChaineVM& r, CChaineVM f, int32_t n) {
  sLibelleOption(a, r, f.pszTexte(), n, nullptr, false);
}
void sModifieLibelleOptionParId(CObjetComposante& a, CChaineVM& r, CChaineVM f, int32_t n, const wchar_t* t) {
  sLibelleOption(a, r, f.pszTexte(), n, t, true);
}
void sGetLibelleOptionCourante(CObjetComposante& a, CChaineVM& r, int32_t n) {
  sLibelleOption(a, r, L"", n, nullptr, false);
}
void sModifieLibelleOptionCourante(CObjetComposante& a, CChaineVM& r, int32_t n, const wchar_t* t) {
  sLibelleOption(a, r, L"", n, t, true);
}
void sModifieLibelleOptionParNom(CObjetComposante& a, CChaineVM& r, CChaineVM f, const wchar_t* o, const wchar_t* t) {
  sLibelleOption(a, r, f.pszTexte(), o, t, true);
}

// ---- Adding, deleting and finding elements of the running window's menus

// Whether an element of the window's menus bears the name (options and sub-menus, separators too). The target is
// the menu that receives the element, or the option that becomes that menu.
bool bNomPrisDansFenetre(CFenetre& fenetre, COptionMenu& cible, const wchar_t* pszNom) {
  if (cible.pclChercheObjet(pszNom, ox::kFindChildren) != nullptr) return true;
  return pclChercheOptionFenetre(fenetre, [&](CMenu& menu) -> COptionMenu* {
           COptionMenu* pclTrouve = menu.pclChercheNom(pszNom);
           return pclTrouve != &menu || &menu == &cible ? pclTrouve : nullptr;
         }) != nullptr;
}

// The index at which an element goes: before an option of the menu, at the end (-1), at a 1-based position, or
// -2 after an error. The target is the menu, or an option that is to become one (it holds no option yet).
int32_t nGetPositionInsertionMenu(CObjetComposante& appelant, COptionMenu* pclAvant, COptionMenu& cible,
                                  int32_t nPosition) {
  CMenu* pclMenu = cible.pclGetMenu();
  if (pclAvant != nullptr) {
    const int32_t nIndice = pclMenu != nullptr ? pclMenu->nGetIndexOption(pclAvant) : -1;
    if (nIndice < 0) SignaleErreur(appelant, kErreurOptionHorsMenu, cible.pszGetNom(), pclAvant->pszGetNom());
    return nIndice < 0 ? -2 : nIndice;
  }
  if (nPosition == -1) return ox::kPositionFin;
  const int32_t nOptions = pclMenu != nullptr ? pclMenu->nGetNbOptions() : 0;
  if (nPosition > 0) return nPosition - 1 < nOptions ? nPosition - 1 : ox::kPositionFin;
  SignaleErreur(appelant, kErreurPosition, nPosition);
  return -2;
}

// Adds an option that runs a procedure, a separator or a sub-menu; the 1-based index of the new element, or -1.
int32_t nAjouteElementMenu(CObjetComposante& appelant, IReferenceChamp* pclReferenceMenu, const wchar_t* pszNom,
                           const wchar_t* pszTexte, IReferenceChamp* pclReferenceAvant, int32_t nPosition,
                           OXMOT nProcedure, const CValeur* pParametre, int32_t nGenre) {
  COptionMenu* pclCible = pclGetOptionMenu(appelant, pclReferenceMenu);
  if (pclCible == nullptr) return -1;
  // A plain option becomes the sub-menu that receives the element, but only once every check has passed: a call
  // that fails leaves the menus as they were.
  if (pclCible->pclGetMenu() == nullptr && pclCible->pclGetParentMenu() == nullptr) {
    SignaleErreur(appelant, kErreurSansMenuParent, pclCible->pszGetNom());
    return -1;
  }
  CFenetre* pclFenetre = pclGetFenetreCourante(appelant);
  if (pclFenetre == nullptr) return -1;
  if (pclCible->pclGetFenetre() != nullptr) pclFenetre = pclCible->pclGetFenetre();
  if (nGenre != kSeparateur) {
    if (wcschr(pszOuVide(pszNom), L'.') != nullptr) {
      SignaleErreur(appelant, kErreurNomAvecPoint, pszOuVide(pszNom));
      return -1;
    }
    if (bNomPrisDansFenetre(*pclFenetre, *pclCible, pszOuVide(pszNom))) {
      SignaleErreur(appelant, kErreurNomDejaPris, pszOuVide(pszNom), pclCible->pszGetNom());
      return -1;
    }
  }
  const int32_t nIdentifiant = int32_t(pclFenetre->nGetIdMenuMax()) + 1;
  if (nIdentifiant > kIdentifiantMax) return -1;
  COptionMenu* pclAvant = nullptr;
  if (pclReferenceAvant != nullptr) {
    pclAvant = pclGetOptionMenu(appelant, pclReferenceAvant);
    if (pclAvant == nullptr) return -1;
  }
  const int32_t nIndice = nGetPositionInsertionMenu(appelant, pclAvant, *pclCible, nPosition);
  if (nIndice == -2) return -1;
  // The procedure is asked for before anything changes: one that the VM cannot give adds nothing.
  ISourceProcedureVM* pclProcedure = nullptr;
  if (nGenre == kOptionProcedure) {
    IMachineVirtuelle* pclVM = appelant.pclGetVM();
    pclProcedure =
        pclVM != nullptr ? pclVM->pclResoutDesignation(nProcedure, nullptr, appelant.pclGetErreur()) : nullptr;
    if (pclProcedure == nullptr) return -1;
  }

  CMenu* pclMenu = pclCible->pclGetMenu();
  if (pclMenu == nullptr) {
    pclMenu = static_cast<CMenu*>(pclCible->pclCreeSousMenu());
    pclMenu->MetAJourNatif(-1);
  }
  COptionMenu* pclNouvelle = pclMenu->pclAjouteOption(nGenre == kSeparateur ? L"" : pszOuVide(pszTexte),
                                                      uint32_t(nIdentifiant), nGenre == kSousMenu, nIndice);
  pclNouvelle->SetFenetre(pclFenetre, kOrigineExecution);
  if (nGenre == kSeparateur) {
    pclNouvelle->SetSeparateur(true);
    CChaine sNom;
    sNom.Formate(L"_sep_%d_", nIdentifiant);
    pclNouvelle->SetNom(sNom.pszOuVide());
  } else {
    pclNouvelle->SetNom(pszOuVide(pszNom));
  }
  if (pclNouvelle->nGetNiveauAcces() == ox::kAccesInvisible) pclNouvelle->SetVisible(CValeur(0));
  if (pclProcedure != nullptr) pclNouvelle->SetProcedure(pclProcedure, pParametre);
  pclNouvelle->MetAJourNatif(-1);
  return pclMenu->nGetIndexOption(pclNouvelle) + 1;
}

// 362 and 363: an option that runs a procedure.
int32_t nAjouteOption(CObjetComposante& a, IReferenceChamp* m, const wchar_t* n, const wchar_t* t, OXMOT p) {
  return nAjouteElementMenu(a, m, n, t, nullptr, -1, p, nullptr, kOptionProcedure);
}
int32_t nAjouteOptionParametre(CObjetComposante& a, IReferenceChamp* m, const wchar_t* n, const wchar_t* t, OXMOT p,
                               CValeur* v) {
  return nAjouteElementMenu(a, m, n, t, nullptr, -1, p, v, kOptionProcedure);
}
int32_t nInsereOptionAvant(CObjetComposante& a, IReferenceChamp* m, IReferenceChamp* o, const wchar_t* n,
                           const wchar_t* t, OXMOT p) {
  return nAjouteElementMenu(a, m, n, t, o, -1, p, nullptr, kOptionProcedure);
}
int32_t nInsereOptionAvantParametre(CObjetComposante& a, IReferenceChamp* m, IReferenceChamp* o, const wchar_t* n,
                                    const wchar_t* t, OXMOT p, CValeur* v) {
  return nAjouteElementMenu(a, m, n, t, o, -1, p, v, kOptionProcedure);
}
int32_t nInsereOptionPosition(CObjetComposante& a, IReferenceChamp* m, int32_t i, const wchar_t* n, const wchar_t* t,
                              OXMOT p) {
  return nAjouteElementMenu(a, m, n, t, nullptr, i, p, nullptr, kOptionProcedure);
}
int32_t nInsereOptionPositionParametre(CObjetComposante& a, IReferenceChamp* m, int32_t i, const wchar_t* n,
                                       const wchar_t* t, OXMOT p, CValeur* v) {
  return nAjouteElementMenu(a, m, n, t, nullptr, i, p, v, kOptionProcedure);
}
// 364 and 365: sub-menus.
int32_t nAjouteSousMenu(CObjetComposante& a, IReferenceChamp* m, const wchar_t* n, const wchar_t* t) {
  return nAjouteElementMenu(a, m, n, t, nullptr, -1, 0, nullptr, kSousMenu);
}
int32_t nInsereSousMenuAvant(CObjetComposante& a, IReferenceChamp* m, IReferenceChamp* o, const wchar_t* n,
                             const wchar_t* t) {
  return nAjouteElementMenu(a, m, n, t, o, -1, 0, nullptr, kSousMenu);
}
int32_t nInsereSousMenuPosition(CObjetComposante& a, IReferenceChamp* m, int32_t i, const wchar_t* n,
                                const wchar_t* t) {
  return nAjouteElementMenu(a, m, n, t, nullptr, i, 0, nullptr, kSousMenu);
}
// 366 and 367: separators.
int32_t nAjouteSeparateur(CObjetComposante& a, IReferenceChamp* m) {
  return nAjouteElementMenu(a, m, nullptr, nullptr, nullptr, -1, 0, nullptr, kSeparateur);
}
void InsereSeparateurAvant(CObjetComposante& a, IReferenceChamp* m, IReferenceChamp* o) {
  nAjouteElementMenu(a, m, nullptr, nullptr, o, -1, 0, nullptr, kSeparateur);
}
void InsereSeparateurPosition(CObjetComposante& a, IReferenceChamp* m, int32_t i) {
  nAjouteElementMenu(a, m, nullptr, nullptr, nullptr, i, 0, nullptr, kSeparateur);
}

// 305: deletes an option, or the option at a 1-based position of a sub-menu; the menu bar is drawn again.
void SupprimeOptionDeMenu(CMenu& menu, int32_t nIndice) {
  if (nIndice < 0 || nIndice >= menu.nGetNbOptions()) return;
  menu.SupprimeOption(nIndice);
  for (CMenu* pclMenu = &menu; pclMenu != nullptr; pclMenu = pclMenu->pclGetParentMenu())
    pclMenu->RafraichitStructure();
}
void SupprimeOption(CObjetComposante& a, IReferenceChamp* o) {
  if (pclGetFenetreCourante(a) == nullptr) return;
  COptionMenu* pclOption = pclGetOptionMenu(a, o);
  if (pclOption == nullptr || pclOption->pclGetParentMenu() == nullptr) return;
  CMenu& menu = *pclOption->pclGetParentMenu();
  SupprimeOptionDeMenu(menu, menu.nGetIndexOption(pclOption));
}
void SupprimeOptionPosition(CObjetComposante& a, IReferenceChamp* m, int32_t nPosition) {
  if (pclGetFenetreCourante(a) == nullptr) return;
  COptionMenu* pclOption = pclGetOptionMenu(a, m);
  if (pclOption == nullptr || pclOption->pclGetMenu() == nullptr) return;
  SupprimeOptionDeMenu(*pclOption->pclGetMenu(), nPosition - 1);
}

// ---- Copies of options and menus

// The index of a copy placed after the target's group: the first separator from the target on, else the end.
int32_t nIndiceApresGroupe(CMenu& menu, COptionMenu* pclCible) {
  const int32_t nDepart = pclCible != nullptr ? menu.nGetIndexOption(pclCible) : -1;
  if (nDepart < 0) return ox::kPositionFin;
  for (int32_t i = nDepart; i < menu.nGetNbOptions(); ++i)
    if (COptionMenu* pclOption = menu.pclGetOption(i); pclOption != nullptr && pclOption->bSeparateur()) return i;
  return ox::kPositionFin;
}

// Makes a copy of an option, or of a sub-menu with copies of its options, under a new name and text in the
// target's menu: after its group, at a 1-based position or before an option. The copy's 1-based index, or -1.
int32_t nCreeCopieOptionMenu(CObjetComposante& appelant, CFenetre& fenetre, COptionMenu& cible, const wchar_t* pszNom,
                             const wchar_t* pszTexte, int32_t nPosition, COptionMenu* pclAvant) {
  CMenu* pclParent = cible.pclGetParentMenu();
  if (pclParent == nullptr) return -1;
  if (bNomPrisDansFenetre(fenetre, *pclParent, pszNom)) {
    SignaleErreur(appelant, kErreurNomDejaPris, pszNom, pclParent->pszGetNom());
    return -1;
  }
  const int32_t nIdentifiant = int32_t(fenetre.nGetIdMenuMax()) + 1;
  if (nIdentifiant > kIdentifiantMax) return -1;
  int32_t nIndice = 0;
  if (pclAvant == nullptr && nPosition == kApresGroupe) {
    nIndice = nIndiceApresGroupe(*pclParent, &cible);
  } else {
    nIndice = nGetPositionInsertionMenu(appelant, pclAvant, *pclParent, nPosition);
    if (nIndice == -2) return -1;
  }

  COptionMenu* pclCopie = pclParent->pclAjouteOption(pszTexte, uint32_t(nIdentifiant), cible.bEstMenu(), nIndice);
  // The target's own properties (its visibility too), then the copy's identity.
  cible.CopieVers(pclCopie, 0);
  pclCopie->SetIdOption(uint32_t(nIdentifiant));
  pclCopie->SetNom(pszNom);
  pclCopie->SetFenetre(&fenetre, kOrigineExecution);
  if (CMenu* pclSousMenu = cible.pclGetMenu()) {
    // The sub-menu's options follow with the identifiers after the copy's own.
    int32_t nCompteur = nIdentifiant + 1;
    pclCopie->pclGetMenu()->CopieOptions(pclSousMenu, -1, kOrigineExecution, &nCompteur);
  }
  cible.CopieProcedure(pclCopie);
  // Its native item is made before the text changes: the text's refresh replaces the item in its place.
  pclCopie->MetAJourNatif(-1);
  pclCopie->SetLibelle(pszTexte);
  return pclParent->nGetIndexOption(pclCopie) + 1;
}

// 361: a copy of an option of the running window under a new name; after the option's group (syntax 1), at a
// 1-based position (2) or before another option (3).
int32_t nDupliqueOption(CObjetComposante& appelant, IReferenceChamp* pclSource, const wchar_t* pszNom,
                        const wchar_t* pszTexte, int32_t nPosition, IReferenceChamp* pclReferenceAvant) {
  if (wcschr(pszOuVide(pszNom), L'.') != nullptr) {
    SignaleErreur(appelant, kErreurNomAvecPoint, pszOuVide(pszNom));
    return -1;
  }
  CFenetre* pclFenetre = pclGetFenetreCourante(appelant);
  if (pclFenetre == nullptr) return -1;
  COptionMenu* pclCible = nullptr;
  COptionMenu* pclAvant = nullptr;
  if (pclReferenceAvant == nullptr) {
    CObjet* pclObjet = pclSource != nullptr ? pclSource->pclGetElement() : nullptr;
    if (pclObjet == nullptr || pclObjet == static_cast<CObjet*>(pclFenetre)) {
      CChaine sGenre;
      pclFenetre->sGetTexteHote(sGenre);
      SignaleErreur(appelant, kErreurPasUneOption, pclSource != nullptr ? pszOuVide(pclSource->pszGetNom()) : L"",
                    sGenre.pszOuVide());
      return -1;
    }
    pclCible = pclGetOptionMenu(appelant, pclSource);
  } else {
    pclCible = pclGetOptionMenu(appelant, pclSource);
    if (pclCible != nullptr) pclAvant = pclGetOptionMenu(appelant, pclReferenceAvant);
    if (pclAvant == nullptr) return -1;
  }
  if (pclCible == nullptr) return -1;
  return nCreeCopieOptionMenu(appelant, *pclFenetre, *pclCible, pszOuVide(pszNom), pszOuVide(pszTexte), nPosition,
                              pclAvant);
}
int32_t nDupliqueOptionMenu(CObjetComposante& a, IReferenceChamp* o, const wchar_t* n, const wchar_t* t) {
  return nDupliqueOption(a, o, n, t, kApresGroupe, nullptr);
}
int32_t nDupliqueOptionPositionMenu(CObjetComposante& a, IReferenceChamp* o, const wchar_t* n, const wchar_t* t,
                                    int32_t p) {
  return nDupliqueOption(a, o, n, t, p, nullptr);
}
int32_t nDupliqueOptionAvantMenu(CObjetComposante& a, IReferenceChamp* o, const wchar_t* n, const wchar_t* t,
                                 IReferenceChamp* v) {
  return nDupliqueOption(a, o, n, t, -1, v);
}

// 254: copies of the options of a menu inserted into the running window's menu bar (no reference, or the window)
// or into a menu; an option becomes a sub-menu first. The position counts from 0; -1 and any position past the
// end insert at the end.
void InsereCopieMenu(CObjetComposante& appelant, IReferenceChamp* pclDestination, IReferenceChamp* pclSource,
                     int32_t nPosition) {
  CFenetre* pclFenetre = pclGetFenetreCourante(appelant);
  if (pclFenetre == nullptr) return;
  // A source that is no menu copies nothing, and the destination then stays as it is.
  CMenu* pclMenuSource = pclGetMenuDeReference(pclSource);
  if (pclMenuSource == nullptr) return;
  CObjet* pclObjet = pclDestination != nullptr ? pclDestination->pclGetElement() : nullptr;
  CMenu* pclCible = nullptr;
  if (pclObjet == nullptr || pclObjet == static_cast<CObjet*>(pclFenetre)) {
    pclCible = pclFenetre->Menus().pclMenuPrincipal;
  } else {
    COptionMenu* pclOption = pclGetOptionMenu(appelant, pclDestination, false);
    if (pclOption == nullptr) return;
    pclCible = pclOption->pclGetMenu();
    if (pclCible == nullptr) {
      if (pclOption->pclGetParentMenu() == nullptr) return;
      pclCible = static_cast<CMenu*>(pclOption->pclCreeSousMenu());
      pclCible->SetFenetre(pclFenetre, kOrigineExecution);
      pclCible->MetAJourNatif(-1);
    }
  }
  if (pclCible == nullptr) return;
  if (nPosition < -1) nPosition = 0;
  if (nPosition >= pclCible->nGetNbOptions()) nPosition = -1;
  int32_t nCompteur = int32_t(pclFenetre->nGetIdMenuMax()) + 1;
  pclCible->CopieOptions(pclMenuSource, nPosition, kOrigineExecution, &nCompteur);
  for (CMenu* pclMenu = pclCible; pclMenu != nullptr; pclMenu = pclMenu->pclGetParentMenu())
    pclMenu->RafraichitStructure();
}
void InsereCopieMenuFin(CObjetComposante& a, IReferenceChamp* d, IReferenceChamp* s) { InsereCopieMenu(a, d, s, -1); }

// 250: a popup menu for the control whose code runs (else the window): its own context menu, or the menu of the
// reference; at the mouse cursor, or at a point of the window's client area in 96-DPI lengths.
void AfficheMenuContextuel(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t x, int32_t y) {
  CFenetre* pclFenetre = pclGetFenetreCourante(appelant);
  if (pclFenetre == nullptr) return;
  CChamp* pclChamp = pclGetChampCourant(appelant, ox::fn::kChampSeul);
  if (pclChamp == nullptr) pclChamp = pclFenetre;
  if (pclChamp != static_cast<CChamp*>(pclFenetre) && gpclContexteApplication != nullptr) {
    pclFenetre->SetChampMenuContextuel(pclChamp);
    gpclContexteApplication->SetAppelantMenu(pclChamp);
    CChaine sNom;
    pclChamp->GetNomComplet(sNom);
    gpclContexteApplication->SetNomAppelantMenu(sNom.pszOuVide());
  }
  CMenu* pclMenu = nullptr;
  if (pclReference == nullptr) {
    // The control's own context menu: the popup menu of its window that bears its name.
    const wchar_t* pszNom = pclChamp->sGetNomMenuContextuel().pszOuVide();
    if (pszNom[0] == L'\0') return;
    for (CMenu* pclPopup : pclFenetre->Menus().lstMenusSupplementaires)
      if (pclPopup != nullptr && nCompareTexteVM(pclPopup->pszGetNom(), pszNom, 3) == 0) pclMenu = pclPopup;
  } else {
    pclMenu = pclGetMenuDeReference(pclReference);
  }
  if (pclMenu == nullptr) return;
  if (!pclMenu->bEstVisible()) {
    SignaleErreur(appelant, kErreurMenuCache, pclMenu->pszGetNom());
    return;
  }
  POINT point{};
  if (x == kCoordonneeAbsente && y == kCoordonneeAbsente) {
    GetCursorPos(&point);
  } else {
    point = POINT{pclFenetre->nDpiDepuis96(x), pclFenetre->nDpiDepuis96(y)};
    if (const HWND hFenetre = pclFenetre->hGetHwnd()) ClientToScreen(hFenetre, &point);
  }
  pclMenu->SetControleContexte(pclChamp);
  pclMenu->AfficheEnPopup(pclChamp, point.x, point.y);
}
void AfficheMenuContextuel0(CObjetComposante& a) { AfficheMenuContextuel(a, nullptr, -1, -1); }
void AfficheMenuContextuel1(CObjetComposante& a, IReferenceChamp* m) { AfficheMenuContextuel(a, m, -1, -1); }
void AfficheMenuContextuel2(CObjetComposante& a, IReferenceChamp* m, int32_t x) { AfficheMenuContextuel(a, m, x, -1); }

// 434: whether the menu, or one of its options at any depth, bears the name.
bool bMenuContientOption(CObjetComposante&, IReferenceChamp* m, const wchar_t* pszNom) {
  CMenu* pclMenu = pclGetMenuDeReference(m);
  return pclMenu != nullptr && pclMenu->pclChercheNom(pszOuVide(pszNom)) != nullptr;
}

// 681: the listing of the context menu that a control or window would show, built without showing it; the empty
// text when it has none.
void sDecritMenuContextuel(CObjetComposante&, CChaineVM& resultat, IReferenceChamp* pclReference) {
  resultat.nAffecte(L"", -1);
  CChamp* pclChamp = pclReference ? pclChampDeReference(pclReference) : nullptr;
  // A table's column lists its table's menu.
  CObjet* pclElement = pclChamp == nullptr && pclReference ? pclReference->pclGetElement() : nullptr;
  if (pclElement != nullptr && pclElement->pclCommeColonne() != nullptr) pclChamp = pclElement->pclGetChamp();
  if (!pclChamp) return;
  // TODO(usermodif): while the window's end-user edit layer is active, the menu is the one it builds for the
  // control.
  const ox::KeepAlive garde(*pclChamp);
  CMenu* pclMenu = pclChamp->pclGetMenuContextuel(0);
  if (!pclMenu) return;
  pclMenu->ListeTexte(nullptr, 0, resultat);
  pclMenu->nLibereReference();
}

// ---- The table

using ox::fn::Syntaxe;
using ox::fn::SyntaxeVariable;
using namespace ox::fn::code;
constexpr uint32_t kRien = ox::arg::kNone;
constexpr uint32_t kBooleen = ox::arg::kBoolean;
constexpr uint32_t kEntier = ox::arg::kInteger;
constexpr uint32_t kFenetre = ox::arg::kWindowName;
constexpr uint32_t kReference = ox::arg::kControlReference;
constexpr uint32_t kProcedure = ox::arg::kProcedure;
constexpr uint32_t kValeur = ox::arg::kTypedValue;
constexpr uint32_t kChaine = ox::arg::kString79;
constexpr uint32_t kNom = ox::arg::kText;
constexpr uint32_t kLibelle = ox::arg::kTextValue;

template <Fonction F, int32_t Etat>
constexpr DescSyntaxe kSyntaxesEtat[] = {Syntaxe<F, FormesEtat<Etat>::ParId, kRien, kEntier>(),
                                         Syntaxe<F, FormesEtat<Etat>::FenetreParId, kRien, kFenetre, kEntier>(),
                                         Syntaxe<F, FormesEtat<Etat>::ParNom, kRien, kNom>(),
                                         Syntaxe<F, FormesEtat<Etat>::FenetreParNom, kRien, kFenetre, kNom>()};
template <Fonction F, int32_t Etat, bool SauteZero>
constexpr DescSyntaxe kSyntaxesEtatSuivants[] = {
    SyntaxeVariable<F, EtatParIdEtSuivants<Etat, SauteZero>, kRien, kEntier>(),
    SyntaxeVariable<F, EtatFenetreParIdEtSuivants<Etat>, kRien, kFenetre, kEntier>(),
    Syntaxe<F, FormesEtat<Etat>::ParNom, kRien, kNom>(),
    Syntaxe<F, FormesEtat<Etat>::FenetreParNom, kRien, kFenetre, kNom>()};
template <Fonction F, bool Coche>
constexpr DescSyntaxe kSyntaxesCoche[] = {Syntaxe<F, FormesCoche<Coche>::ParId, kRien, kEntier>(),
                                          Syntaxe<F, FormesCoche<Coche>::FenetreParId, kRien, kFenetre, kEntier>(),
                                          Syntaxe<F, FormesCoche<Coche>::ParNom, kRien, kNom>(),
                                          Syntaxe<F, FormesCoche<Coche>::FenetreParNom, kRien, kFenetre, kNom>()};

constexpr Fonction F157 = Fonction::kMenuOptionState;
constexpr DescSyntaxe k157[] = {Syntaxe<F157, FormesLitEtat::ParId, kEntier, kEntier>(),
                                Syntaxe<F157, FormesLitEtat::FenetreParId, kEntier, kFenetre, kEntier>(),
                                Syntaxe<F157, FormesLitEtat::ParNom, kEntier, kNom>(),
                                Syntaxe<F157, FormesLitEtat::FenetreParNom, kEntier, kFenetre, kNom>()};
constexpr Fonction F158 = Fonction::kMenuOptionLabel;
constexpr DescSyntaxe k158[] = {Syntaxe<F158, sGetLibelleOptionParId, kChaine, kFenetre, kEntier>(),
                                Syntaxe<F158, sModifieLibelleOptionParId, kChaine, kFenetre, kEntier, kLibelle>(),
                                Syntaxe<F158, sGetLibelleOptionCourante, kChaine, kEntier>(),
                                Syntaxe<F158, sModifieLibelleOptionCourante, kChaine, kEntier, kLibelle>(),
                                Syntaxe<F158, sModifieLibelleOptionParNom, kChaine, kFenetre, kNom, kLibelle>(),
                                Syntaxe<F158, sGetLibelleOptionCourante, kChaine, kEntier>(),
                                Syntaxe<F158, sModifieLibelleOptionCourante, kChaine, kEntier, kLibelle>()};
constexpr Fonction F161 = Fonction::kMenuOptionChecked;
constexpr DescSyntaxe k161[] = {Syntaxe<F161, FormesEstCochee::ParId, kBooleen, kEntier>(),
                                Syntaxe<F161, FormesEstCochee::FenetreParId, kBooleen, kFenetre, kEntier>(),
                                Syntaxe<F161, FormesEstCochee::ParNom, kBooleen, kNom>(),
                                Syntaxe<F161, FormesEstCochee::FenetreParNom, kBooleen, kFenetre, kNom>()};

constexpr Fonction F305 = Fonction::kMenuDeleteOption;
constexpr DescSyntaxe k305[] = {Syntaxe<F305, SupprimeOption, kRien, kReference>(),
                                Syntaxe<F305, SupprimeOptionPosition, kRien, kReference, kEntier>()};
constexpr Fonction F250 = Fonction::kMenuPopup;
constexpr DescSyntaxe k250[] = {Syntaxe<F250, AfficheMenuContextuel0, kRien>(),
                                Syntaxe<F250, AfficheMenuContextuel1, kRien, kReference>(),
                                Syntaxe<F250, AfficheMenuContextuel2, kRien, kReference, kEntier>(),
                                Syntaxe<F250, AfficheMenuContextuel, kRien, kReference, kEntier, kEntier>()};
constexpr Fonction F254 = Fonction::kMenuInsertMenuCopy;
constexpr DescSyntaxe k254[] = {Syntaxe<F254, InsereCopieMenuFin, kRien, kReference, kReference>(),
                                Syntaxe<F254, InsereCopieMenu, kRien, kReference, kReference, kOptionalInteger>()};
constexpr Fonction F361 = Fonction::kMenuCopyOption;
constexpr DescSyntaxe k361[] = {
    Syntaxe<F361, nDupliqueOptionMenu, kEntier, kReference, kNom, kLibelle>(),
    Syntaxe<F361, nDupliqueOptionPositionMenu, kEntier, kReference, kNom, kLibelle, kEntier>(),
    Syntaxe<F361, nDupliqueOptionAvantMenu, kEntier, kReference, kNom, kLibelle, kReference>()};
constexpr Fonction F362 = Fonction::kMenuAddOption;
constexpr DescSyntaxe k362[] = {
    Syntaxe<F362, nAjouteOption, kEntier, kReference, kNom, kLibelle, kProcedure>(),
    Syntaxe<F362, nAjouteOptionParametre, kEntier, kReference, kNom, kLibelle, kProcedure, kValeur>()};
constexpr Fonction F363 = Fonction::kMenuInsertOption;
constexpr DescSyntaxe k363[] = {
    Syntaxe<F363, nInsereOptionAvant, kEntier, kReference, kReference, kNom, kLibelle, kProcedure>(),
    Syntaxe<F363, nInsereOptionAvantParametre, kEntier, kReference, kReference, kNom, kLibelle, kProcedure, kValeur>(),
    Syntaxe<F363, nInsereOptionPosition, kEntier, kReference, kEntier, kNom, kLibelle, kProcedure>(),
    Syntaxe<F363, nInsereOptionPositionParametre, kEntier, kReference, kEntier, kNom, kLibelle, kProcedure, kValeur>()};
constexpr Fonction F364 = Fonction::kMenuAddSubMenu;
constexpr DescSyntaxe k364[] = {Syntaxe<F364, nAjouteSousMenu, kEntier, kReference, kNom, kLibelle>()};
constexpr Fonction F365 = Fonction::kMenuInsertSubMenu;
constexpr DescSyntaxe k365[] = {Syntaxe<F365, nInsereSousMenuAvant, kEntier, kReference, kReference, kNom, kLibelle>(),
                                Syntaxe<F365, nInsereSousMenuPosition, kEntier, kReference, kEntier, kNom, kLibelle>()};
constexpr Fonction F366 = Fonction::kMenuAddSeparator;
constexpr DescSyntaxe k366[] = {Syntaxe<F366, nAjouteSeparateur, kEntier, kReference>()};
constexpr Fonction F367 = Fonction::kMenuInsertSeparator;
constexpr DescSyntaxe k367[] = {Syntaxe<F367, InsereSeparateurAvant, kRien, kReference, kReference>(),
                                Syntaxe<F367, InsereSeparateurPosition, kRien, kReference, kEntier>()};
constexpr Fonction F681 = Fonction::kMenuDescribeContextMenu;
constexpr DescSyntaxe k681[] = {Syntaxe<F681, sDecritMenuContextuel, kChaine, kReference>()};
constexpr Fonction F434 = Fonction::kMenuHasOption;
constexpr DescSyntaxe k434[] = {Syntaxe<F434, bMenuContientOption, kBooleen, kReference, kNom>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kMenuHideOption, kSyntaxesEtat<Fonction::kMenuHideOption, ox::kOptionCachee>),
    ox::fn::Ligne(Fonction::kMenuCheckOption, kSyntaxesCoche<Fonction::kMenuCheckOption, true>),
    ox::fn::Ligne(Fonction::kMenuUncheckOption, kSyntaxesCoche<Fonction::kMenuUncheckOption, false>),
    ox::fn::Ligne(F157, k157),
    ox::fn::Ligne(F158, k158),
    ox::fn::Ligne(Fonction::kMenuGreyOption, kSyntaxesEtatSuivants<Fonction::kMenuGreyOption, ox::kOptionGrisee, true>),
    ox::fn::Ligne(Fonction::kMenuEnableOption,
                  kSyntaxesEtatSuivants<Fonction::kMenuEnableOption, ox::kOptionActive, false>),
    ox::fn::Ligne(F161, k161),
    ox::fn::Ligne(F250, k250),
    ox::fn::Ligne(F254, k254),
    ox::fn::Ligne(F305, k305),
    ox::fn::Ligne(F361, k361),
    ox::fn::Ligne(F362, k362),
    ox::fn::Ligne(F363, k363),
    ox::fn::Ligne(F364, k364),
    ox::fn::Ligne(F365, k365),
    ox::fn::Ligne(F366, k366),
    ox::fn::Ligne(F367, k367),
    ox::fn::Ligne(F434, k434),
    ox::fn::Ligne(F681, k681),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleMenus = {"menus", kLignes};
}  // namespace ox::fn
