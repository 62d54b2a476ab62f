// The language's dialog boxes with buttons of the programmer's choice: a description compiled into the project
// (found by its 64-bit identifier in the project's resources) or one built from the call, whose message and
// button texts the VM formats with the call's further arguments before the box shows them.
#include <string.h>

#include <memory>
#include <vector>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/vm_array.h>
#include <ox220obj/vm_resources.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "core/indexed/indexed_hash_map.h"
#include "core/streams/memory_stream.h"
#include "core/text/host_texts.h"
#include "dialogs/boxes/box_input.h"
#include "dialogs/boxes/dialog_box.h"
#include "dialogs/boxes/message_box.h"
#include "draw/services/module_buffer.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"

namespace {

using ox::fn::Fonction;

// The VM's user-data slot that keeps the cache of compiled descriptions.
constexpr int32_t kEmplacementCache = 0;
constexpr uint32_t kEntreesCacheMin = 7;
// The VM's own function that formats a text with further arguments.
constexpr int32_t kFonctionFormatage = 0x51;
constexpr int32_t kDernierParametre = 255;
// The host texts of the two buttons of a box that gives none.
constexpr uint32_t kTexteBoutonOui = 4543;
constexpr uint32_t kTexteBoutonNon = 4544;
// Icon texts of the built-in icons.
constexpr const wchar_t* kIcones[] = {L"@1", L"@2", L"@3"};
// The types of a third argument of a box that asks for a value: an array, or a list of values.
constexpr uint16_t kTypeTableau = 0x1022;
constexpr uint16_t kMasqueTableau = 0x10FF;
constexpr uint8_t kTypeListeValeurs = 0x53;

// The compiled descriptions of a project, by identifier.
class CCacheDialogues {
 public:
  explicit CCacheDialogues(int32_t nMarque) : m_nMarque(nMarque) {
    m_table.SetFonctionHachage([](CTableHachageIndexee::Cle cle) {
      const auto n = static_cast<uint64_t>(reinterpret_cast<const CInfoErreur*>(cle)->nValeur);
      return static_cast<uint32_t>(n >> 32) ^ static_cast<uint32_t>(n);
    });
    m_table.SetFonctionComparaison([](CTableHachageIndexee::Cle cle, CTableHachageIndexee::Cle stockee) {
      return reinterpret_cast<const CInfoErreur*>(cle)->nValeur ==
                     reinterpret_cast<const CInfoErreur*>(stockee)->nValeur
                 ? 0
                 : 1;
    });
    m_table.Initialise(kEntreesCacheMin, true);
  }
  ~CCacheDialogues() {
    uint32_t position = 0;
    CTableHachageIndexee::Valeur valeur = 0;
    while (m_table.bSuivant(position, true, &valeur, nullptr)) delete reinterpret_cast<CInfoErreur*>(valeur);
  }
  CCacheDialogues(const CCacheDialogues&) = delete;
  CCacheDialogues& operator=(const CCacheDialogues&) = delete;

  int32_t nMarque() const { return m_nMarque; }
  bool bLit(CFluxMemoire& flux, CXError* pclErreur) { return bLitListeInfoErreur(m_table, flux, pclErreur); }
  const CInfoErreur* pclCherche(int64_t nIdentifiant) const {
    CInfoErreur cle;
    cle.nValeur = nIdentifiant;
    CTableHachageIndexee::Valeur valeur = 0;
    if (!m_table.bCherche(reinterpret_cast<CTableHachageIndexee::Cle>(&cle), &valeur, nullptr)) return nullptr;
    return reinterpret_cast<const CInfoErreur*>(valeur);
  }

 private:
  int32_t m_nMarque;
  CTableHachageIndexee m_table;
};

// The cache when the VM keeps no object for the library: the library keeps it itself.
std::unique_ptr<CCacheDialogues> gpclCacheGarde;

// The cache of the running project, built from its resources of kind 9; null after a read failure.
CCacheDialogues* pclCacheDialogues(IMachineVirtuelle& vm, CXError* pclErreur) {
  auto* pclCache = static_cast<CCacheDialogues*>(vm.pclGetDonneeModule(kEmplacementCache));
  if (pclCache == nullptr) pclCache = gpclCacheGarde.get();
  const int32_t nMarque = vm.nGetMarqueProjet();
  if (pclCache != nullptr && pclCache->nMarque() == nMarque) return pclCache;
  if (pclCache != nullptr && pclCache == gpclCacheGarde.get()) {
    gpclCacheGarde.reset();
  } else if (pclCache != nullptr) {
    vm.SetDonneeModule(kEmplacementCache, nullptr);
    delete pclCache;
  }
  auto cache = std::make_unique<CCacheDialogues>(nMarque);
  if (auto* pclRessources = static_cast<IRessourcesVM*>(vm.pclGetRessources())) {
    const int32_t nNombre = pclRessources->nNombre(ox::kResourceDialogDescriptions);
    for (int32_t i = 0; i < nNombre; ++i) {
      ox::TamponModule tampon;
      if (!pclRessources->bLit(ox::kResourceDialogDescriptions, i, &tampon) || tampon.nTaille == 0) continue;
      CFluxMemoire flux;
      flux.Ecrit(tampon.pOctets(), tampon.nTaille);
      flux.nRembobine();
      if (!cache->bLit(flux, pclErreur)) {
        pclRessources->Libere();
        return nullptr;
      }
    }
    pclRessources->Libere();
  }
  vm.SetDonneeModule(kEmplacementCache, cache.get());
  if (vm.pclGetDonneeModule(kEmplacementCache) != cache.get()) {
    gpclCacheGarde = std::move(cache);
    return gpclCacheGarde.get();
  }
  return cache.release();
}

// Whether a value can be handed to a dialog box: none, or a simple value of the language, which an input field
// can edit.
bool bValeurSimple(const CValeur* pclValeur) { return pclValeur == nullptr || bTypeSaisieAccepte(pclValeur); }

// A text formatted by the VM with the further arguments.
void FormateTexte(CObjetComposante& appelant, IMachineVirtuelle& vm, const wchar_t* pszTexte,
                  const std::vector<std::unique_ptr<CValeur>>& arguments, CChaine& sResultat) {
  CXError* pclErreur = appelant.pclGetErreur();
  CValeur texte(pszTexte);
  vm.bEmpileParametre(&texte, pclErreur);
  for (const auto& argument : arguments) vm.bEmpileParametre(argument.get(), pclErreur);
  CValeur resultat;
  vm.PrepareResultat(&resultat);
  vm.nAppelleFonction(ox::kFamilyVm, kFonctionFormatage, 0, static_cast<int32_t>(arguments.size()) + 1, pclErreur);
  const wchar_t* psz = nullptr;
  if (resultat.nCode() != 0 && resultat.pGetTampon(&psz, nullptr) == 0 && psz != nullptr) {
    sResultat.Affecte(psz);
  } else {
    sResultat.Affecte(pszTexte);
  }
}

}  // namespace

// The compiled description of that identifier, or null after error 10200 (none without a VM).
const CInfoErreur* pclChercheDescriptionDialogue(CObjetComposante& appelant, int64_t nIdentifiant) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM == nullptr) return nullptr;
  CCacheDialogues* pclCache = pclCacheDialogues(*pclVM, appelant.pclGetErreur());
  const CInfoErreur* pclDescription = pclCache != nullptr ? pclCache->pclCherche(nIdentifiant) : nullptr;
  if (pclDescription == nullptr && pclCache != nullptr) SignaleErreur(appelant, ox::kErrorNoDialogDescription);
  return pclDescription;
}

// Shows a dialog box: a given description, or the compiled one of the identifier, with its texts formatted by the
// further arguments from nPremier. The box's answer, 0 after an error.
int32_t nDialogue(CObjetComposante& appelant, CDescriptionDialogue* pclDescription, int64_t nIdentifiant,
                  int32_t nPremier, CValeur* pclValeur) {
  if (!bValeurSimple(pclValeur)) {
    SignaleErreur(appelant, ox::kErrorDialogValueNotSimple);
    return 0;
  }
  CDescriptionDialogue locale;
  if (pclDescription == nullptr) {
    const CInfoErreur* pclCompilee = pclChercheDescriptionDialogue(appelant, nIdentifiant);
    if (pclCompilee == nullptr) return 0;
    locale.Copie(*pclCompilee);
    locale.sTexte1.AffecteChaine(pclCompilee->sTexte1);
    locale.nMot1 = pclCompilee->nMot1;
    locale.sTexte2.AffecteChaine(pclCompilee->sTexte2);
    locale.nMot2a = pclCompilee->nMot2a;
    locale.nMot2b = pclCompilee->nMot2b;
    pclDescription = &locale;
  }
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM == nullptr) return 0;

  std::vector<std::unique_ptr<CValeur>> arguments;
  for (int32_t p = nPremier; p <= kDernierParametre; ++p) {
    auto argument = std::make_unique<CValeur>();
    if (!bLitParametreAppel(appelant, p, *argument)) break;
    arguments.push_back(std::move(argument));
  }
  CChaine sMessage;
  FormateTexte(appelant, *pclVM, pclDescription->sMessage().pszOuVide(), arguments, sMessage);
  for (int32_t i = 0; i < pclDescription->nNombreBoutons(); ++i) {
    CChaine sTexte;
    FormateTexte(appelant, *pclVM, pclDescription->pszTexteBouton(i), arguments, sTexte);
    sTexte.Remplace(L"\r\n", L" ");
    pclDescription->tabEntrees[i]->sMessage.AffecteChaine(sTexte);
  }
  pclDescription->pclValeur = pclValeur;
  // The value handed by address is the variable that the box's input field fills.
  if (bTypeSaisieAccepte(pclValeur)) pclDescription->pclVariableSaisie = pclValeur;
  return nBoiteMessage(appelant, sMessage.pszOuVide(), 0, nullptr, nullptr, pclDescription, nullptr);
}

// A description built from the call: its message, buttons (the two host buttons when it has none), the default
// and cancel buttons (from 1, clamped; a negative cancel is the last button) and the icon.
int32_t nPrepareDialogueTexte(CObjetComposante& appelant, CDescriptionDialogue& description, const wchar_t* pszMessage,
                              int32_t nDefaut, int32_t nAnnulation, const wchar_t* pszIcone, CValeur* pclValeur,
                              int32_t nPremier) {
  description.sMessage().Affecte(pszMessage);
  if (description.nNombreBoutons() == 0) {
    CChaine sOui;
    CChaine sNon;
    bChargeTexteHote(&gstDescripteurModule, kTexteBoutonOui, sOui);
    bChargeTexteHote(&gstDescripteurModule, kTexteBoutonNon, sNon);
    description.AjouteBouton(sOui.pszOuVide(), 1);
    description.AjouteBouton(sNon.pszOuVide(), 2);
    nDefaut = 1;
    nAnnulation = -1;
  }
  const int32_t n = description.nNombreBoutons();
  if (nAnnulation < 0) nAnnulation = n;
  description.nBoutonDefaut() = std::min(n, std::max(1, nDefaut)) - 1;
  description.nBoutonAnnulation() = std::min(n, std::max(1, nAnnulation)) - 1;
  description.nGenreIcone() = 0;
  for (int32_t i = 0; i < 3; ++i)
    if (pszIcone != nullptr && wcscmp(pszIcone, kIcones[i]) == 0) description.nGenreIcone() = i + 1;
  if (description.nGenreIcone() == 0) description.sTexteAuxiliaire().Affecte(pszIcone);
  return nDialogue(appelant, &description, 0, nPremier, pclValeur);
}

namespace {

int32_t nDialogueCompile(CObjetComposante& appelant, uint64_t nIdentifiant) {
  return nDialogue(appelant, nullptr, static_cast<int64_t>(nIdentifiant), 2, nullptr);
}

int32_t nDialogueCompileValeur(CObjetComposante& appelant, uint64_t nIdentifiant, OXMOT nValeur) {
  return nDialogue(appelant, nullptr, static_cast<int64_t>(nIdentifiant), 3, reinterpret_cast<CValeur*>(nValeur));
}

int32_t nAfficheDialogueSaisieTableau(CObjetComposante& appelant, const wchar_t* pszMessage, CValeur* pclValeur,
                                      IObjetTableauVM* pclBoutons, int32_t nDefaut, int32_t nAnnulation,
                                      const wchar_t* pszIcone);

// The two host buttons of a box that asks for a value: they answer 1 and 0.
void AjouteBoutonsSaisie(CDescriptionDialogue& description) {
  CChaine sOui;
  CChaine sNon;
  bChargeTexteHote(&gstDescripteurModule, kTexteBoutonOui, sOui);
  bChargeTexteHote(&gstDescripteurModule, kTexteBoutonNon, sNon);
  description.AjouteBouton(sOui.pszOuVide(), 1);
  description.AjouteBouton(sNon.pszOuVide(), 0);
}

// The icon text of a further argument, or the default.
void LitIcone(CObjetComposante& appelant, int32_t nIndice, CChaine& sIcone) {
  CValeur argument;
  if (!bLitParametreAppel(appelant, nIndice, argument)) return;
  const wchar_t* psz = nullptr;
  if (argument.pGetTampon(&psz, nullptr) == 0 && psz != nullptr) sIcone.Affecte(psz);
}

// 284 syntax 2: a message and a value, with the two host buttons unless the call gives an array of buttons.
int32_t nAfficheDialogueSaisie(CObjetComposante& appelant, const wchar_t* pszMessage, OXMOT nValeur) {
  auto* pclValeur = reinterpret_cast<CValeur*>(nValeur);
  if (!bValeurSimple(pclValeur)) {
    SignaleErreur(appelant, ox::kErrorDialogValueNotSimple);
    return 0;
  }
  CDescriptionDialogue description;
  AjouteBoutonsSaisie(description);
  if (pszMessage == nullptr) pszMessage = L"";

  CValeur troisieme;
  const bool bTroisieme = bLitParametreAppel(appelant, 3, troisieme);
  const bool bTableau = bTroisieme && (troisieme.nType() & kMasqueTableau) == kTypeTableau;
  if (bTableau || (bTroisieme && troisieme.nCode() == kTypeListeValeurs)) {
    // An array gives the buttons, a list of values none; the default, cancel and icon follow it, and the further
    // arguments come after those.
    CValeur argument;
    const int32_t nDefaut = bLitParametreAppel(appelant, 4, argument) ? nValeurEntier(argument) : 1;
    const int32_t nAnnulation = bLitParametreAppel(appelant, 5, argument) ? nValeurEntier(argument) : -1;
    CChaine sIcone(L"@1");
    LitIcone(appelant, 6, sIcone);
    if (bTableau) {
      // The array's value holds the array object of the VM, as its other object values do.
      IObjetTableauVM* pclBoutons = nullptr;
      memcpy(&pclBoutons, troisieme.pZone(), sizeof pclBoutons);  // NOLINT(bugprone-sizeof-expression): a pointer
      return nAfficheDialogueSaisieTableau(appelant, pszMessage, pclValeur, pclBoutons, nDefaut, nAnnulation,
                                           sIcone.pszOuVide());
    }
    return nPrepareDialogueTexte(appelant, description, pszMessage, nDefaut, nAnnulation, sIcone.pszOuVide(), pclValeur,
                                 7);
  }
  // No third argument, or one that is neither an array nor a list: it is the first further argument.
  return nPrepareDialogueTexte(appelant, description, pszMessage, 1, -1, L"@1", pclValeur, 3);
}

// One button per element of an array or a list of values, in order, captioned with the element's text ("<NULL>"
// for a missing element, "<Empty>" for an empty one); each answers its 1-based place.
void AjouteBoutonsTableau(CDescriptionDialogue& description, IObjetTableauVM* pclTableau) {
  if (pclTableau == nullptr) return;
  const int32_t n = pclTableau->nNombreElements();
  for (int32_t i = 0; i < n; ++i) {
    CValeur element;
    const bool bLu = pclTableau->bGetElement(i, &element) != 0;
    CChaine sTexte;
    nTexteValeur(sTexte, bLu ? &element : nullptr);
    description.AjouteBouton(sTexte.pszOuVide(), i + 1);
  }
}

// 284 syntax 2 with an array: one button per element, or the two host buttons for an empty array; the further
// arguments come from 7 on.
int32_t nAfficheDialogueSaisieTableau(CObjetComposante& appelant, const wchar_t* pszMessage, CValeur* pclValeur,
                                      IObjetTableauVM* pclBoutons, int32_t nDefaut, int32_t nAnnulation,
                                      const wchar_t* pszIcone) {
  constexpr int32_t kPremierArgument = 7;
  CDescriptionDialogue description;
  AjouteBoutonsTableau(description, pclBoutons);
  // An empty array gives the box that asks for a value its own two buttons, which answer 1 and 0.
  if (description.nNombreBoutons() == 0) AjouteBoutonsSaisie(description);
  return nPrepareDialogueTexte(appelant, description, pszMessage != nullptr ? pszMessage : L"", nDefaut, nAnnulation,
                               pszIcone, pclValeur, kPremierArgument);
}

// 265 syntaxes 2 to 9: the buttons of an array (0x70) or of a list of values (0x53, the 8 bytes of its address),
// the default button (1), the cancel button (-1: the last) and the icon text ("@3"); further arguments from 6.
int32_t nAfficheDialogueBoutons(CObjetComposante& appelant, const wchar_t* pszMessage, IObjetTableauVM* pclBoutons,
                                int32_t nDefaut, int32_t nAnnulation, const wchar_t* pszIcone) {
  constexpr int32_t kPremierArgument = 6;
  CDescriptionDialogue description;
  AjouteBoutonsTableau(description, pclBoutons);
  return nPrepareDialogueTexte(appelant, description, pszMessage != nullptr ? pszMessage : L"", nDefaut, nAnnulation,
                               pszIcone != nullptr ? pszIcone : L"@3", nullptr, kPremierArgument);
}
IObjetTableauVM* pclTableau(OXMOT nTableau) { return reinterpret_cast<IObjetTableauVM*>(nTableau); }
IObjetTableauVM* pclListe(uint64_t nListe) {
  return reinterpret_cast<IObjetTableauVM*>(static_cast<uintptr_t>(nListe));
}
int32_t nDialogueTableau(CObjetComposante& a, const wchar_t* m, OXMOT t) {
  return nAfficheDialogueBoutons(a, m, pclTableau(t), 1, -1, nullptr);
}
int32_t nDialogueTableauDefaut(CObjetComposante& a, const wchar_t* m, OXMOT t, int32_t d) {
  return nAfficheDialogueBoutons(a, m, pclTableau(t), d, -1, nullptr);
}
int32_t nDialogueTableauAnnulation(CObjetComposante& a, const wchar_t* m, OXMOT t, int32_t d, int32_t c) {
  return nAfficheDialogueBoutons(a, m, pclTableau(t), d, c, nullptr);
}
int32_t nDialogueTableauIcone(CObjetComposante& a, const wchar_t* m, OXMOT t, int32_t d, int32_t c, const wchar_t* i) {
  return nAfficheDialogueBoutons(a, m, pclTableau(t), d, c, i);
}
int32_t nDialogueListe(CObjetComposante& a, const wchar_t* m, uint64_t l) {
  return nAfficheDialogueBoutons(a, m, pclListe(l), 1, -1, nullptr);
}
int32_t nDialogueListeDefaut(CObjetComposante& a, const wchar_t* m, uint64_t l, int32_t d) {
  return nAfficheDialogueBoutons(a, m, pclListe(l), d, -1, nullptr);
}
int32_t nDialogueListeAnnulation(CObjetComposante& a, const wchar_t* m, uint64_t l, int32_t d, int32_t c) {
  return nAfficheDialogueBoutons(a, m, pclListe(l), d, c, nullptr);
}
int32_t nDialogueListeIcone(CObjetComposante& a, const wchar_t* m, uint64_t l, int32_t d, int32_t c, const wchar_t* i) {
  return nAfficheDialogueBoutons(a, m, pclListe(l), d, c, i);
}

using ox::fn::Syntaxe;
using ox::fn::SyntaxeVariable;
using namespace ox::fn::code;
constexpr uint32_t kEntier = 0x8, kTexteValeur = 0x83, kTexte = 0x7A;

constexpr DescSyntaxe k265[] = {
    SyntaxeVariable<Fonction::kDialog, nDialogueCompile, kEntier, kIdentifier64>(),
    Syntaxe<Fonction::kDialog, nDialogueTableau, kEntier, kTexteValeur, kObjectValue70>(),
    Syntaxe<Fonction::kDialog, nDialogueTableauDefaut, kEntier, kTexteValeur, kObjectValue70, kEntier>(),
    Syntaxe<Fonction::kDialog, nDialogueTableauAnnulation, kEntier, kTexteValeur, kObjectValue70, kEntier, kEntier>(),
    Syntaxe<Fonction::kDialog, nDialogueListe, kEntier, kTexteValeur, kValueOf64>(),
    Syntaxe<Fonction::kDialog, nDialogueListeDefaut, kEntier, kTexteValeur, kValueOf64, kEntier>(),
    Syntaxe<Fonction::kDialog, nDialogueListeAnnulation, kEntier, kTexteValeur, kValueOf64, kEntier, kEntier>(),
    Syntaxe<Fonction::kDialog, nDialogueTableauIcone, kEntier, kTexteValeur, kObjectValue70, kEntier, kEntier,
            kTexteValeur>(),
    Syntaxe<Fonction::kDialog, nDialogueListeIcone, kEntier, kTexteValeur, kValueOf64, kEntier, kEntier,
            kTexteValeur>(),
};
constexpr DescSyntaxe k284[] = {
    SyntaxeVariable<Fonction::kDialogInput, nDialogueCompileValeur, kEntier, kIdentifier64, kSimpleValue58>(),
    SyntaxeVariable<Fonction::kDialogInput, nAfficheDialogueSaisie, kEntier, kTexte, kSimpleValue58>(),
};

constexpr ox::fn::LigneFonction kLignes[] = {ox::fn::Ligne(Fonction::kDialog, k265),
                                             ox::fn::Ligne(Fonction::kDialogInput, k284)};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleDialogues = {"dialog boxes", kLignes};
}  // namespace ox::fn
