// The language function that forbids a numbered feature (an automatic feature, a menu option or a behaviour) for
// one object or for the whole application. Each number belongs to the object that holds the feature: a table-like
// control, an edit control, any ordinary control, or the window.
#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include <algorithm>
#include <initializer_list>

#include "controls/base/automatic_features.h"
#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "windows/window/window.h"
#include "windows/window/window_remembered.h"

namespace {

using ox::fn::Fonction;

constexpr int32_t kTypeFenetre = static_cast<int32_t>(ox::ControlType::Window),
                  kTypeSaisie = static_cast<int32_t>(ox::ControlType::Edit),
                  kTypeTable = static_cast<int32_t>(ox::ControlType::Table),
                  kTypeCombo = static_cast<int32_t>(ox::ControlType::ComboBox),
                  kTypeArbre = static_cast<int32_t>(ox::ControlType::TreeView),
                  kTypeBoucle = static_cast<int32_t>(ox::ControlType::Looper),
                  kTypeGraphe = static_cast<int32_t>(ox::ControlType::Chart),
                  kTypeTableHierarchique = static_cast<int32_t>(ox::ControlType::HierarchicalTable),
                  kTypeTableauCroise = static_cast<int32_t>(ox::ControlType::PivotTable),
                  kTypeTableur = static_cast<int32_t>(ox::ControlType::Spreadsheet);

struct Plage {
  int32_t nDebut;
  int32_t nFin;
};
bool bDans(int32_t n, std::initializer_list<Plage> plages) {
  return std::any_of(plages.begin(), plages.end(), [n](const Plage& p) { return n >= p.nDebut && n <= p.nFin; });
}
constexpr Plage Un(int32_t n) { return {n, n}; }

// Features of the table-like controls.
bool bFonctionTable(int32_t n) {
  return bDans(n, {Un(30000),
                   {0x7CA0, 0x7CA2},
                   Un(0x7CB2),
                   Un(0x7CB4),
                   Un(0x7CBB),
                   Un(0x7CC4),
                   Un(0x7CE2),
                   Un(0x7D25),
                   Un(0x7D35),
                   Un(0x7D36),
                   Un(0x7D6E),
                   Un(0x7D99),
                   Un(0x7D9A)});
}
// Features of any ordinary control; nothing for other objects.
bool bFonctionChamp(int32_t n) {
  return bDans(n, {Un(0x7C9D),
                   Un(0x7CA7),
                   Un(0x7CB1),
                   Un(0x7CCB),
                   Un(0x7CE0),
                   Un(0x7CE5),
                   Un(0x7CE7),
                   Un(0x7CFD),
                   {0x7D08, 0x7D0A},
                   Un(0x7D14),
                   Un(0x7D21),
                   Un(0x7D38),
                   Un(0x7D70),
                   Un(0x7D71),
                   Un(0x7D80),
                   Un(0x7D84),
                   Un(0x7DA2),
                   Un(0x7DA3)});
}
// Features of any ordinary control; an error for other objects.
bool bFonctionChampStricte(int32_t n) { return bDans(n, {Un(0x7D4D), Un(0x7D4E), Un(0x7D9B)}); }
// Features of edit controls.
bool bFonctionSaisie(int32_t n) {
  return bDans(n, {Un(0x7CB3),
                   Un(0x7CC3),
                   Un(0x7CFC),
                   Un(0x7D0E),
                   Un(0x7D22),
                   Un(0x7D23),
                   {0x7D27, 0x7D2B},
                   Un(0x7D2D),
                   Un(0x7D4C),
                   Un(0x7D73)});
}

bool bEstTypeTable(int32_t nType) {
  return nType == kTypeTable || nType == kTypeTableHierarchique || nType == kTypeBoucle || nType == kTypeArbre ||
         nType == kTypeTableur || nType == kTypeTableauCroise;
}

// The features that also live in a window's option word, and the bits they set there.
constexpr int32_t kFonctionOptions39 = 0x7CB5, kFonctionOptions02 = 0x7CB6, kFonctionOptions800000 = 0x7D01;
// Numbers that forbid another number's set.
constexpr int32_t kFonctionSaisieRedessinee = 0x7D33;
constexpr int32_t kFonctionPartagee = 0x7D47, kFonctionPartageeAutre = 0x7D4B;
constexpr int32_t kFonctionFenetreOuTable = 0x7D69;
constexpr int32_t kFonctionFenetreSaisieCombo = 0x7CB9;
constexpr int32_t kFonctionGraphe = 0x7D02;
constexpr int32_t kFonctionTout1 = 0x7D0C, kFonctionTout2 = 0x7D8A;
constexpr int32_t kFonctionFenetreOuTout1 = 0x7CC6, kFonctionFenetreOuTout2 = 0x7CFE;

void Interdit(CChamp& objet, int32_t nEnsemble) { objet.Autorise(nEnsemble, false); }

void ErreurNumero(CObjetComposante& appelant, int32_t n) { SignaleErreur(appelant, ox::kErrorInvalidValue, n); }

// A window's saving exclusions (what it leaves out when it remembers its size, position and control
// configurations, and so which of those options its automatic menu offers) take the bits of the feature; its blocked
// set is left as it is.
void InterditDansOptionsFenetre(CFenetre& fenetre, int32_t n) {
  const uint32_t nBits = n == kFonctionOptions39 ? 0x39u : n == kFonctionOptions02 ? 0x02u : 0x800000u;
  fenetre.Memorisation().nExclusionsMemorisation |= static_cast<int32_t>(nBits);
}

// 260 and 674 syntax 1: forbids the feature on the object that holds it.
void InterditFonctionnalite(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t n) {
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclElement == nullptr) {
    SignaleErreur(appelant, ox::kErrorReferenceEmpty,
                  pszOuVide(pclReference != nullptr ? pclReference->pszGetNom() : nullptr), L"?");
    return;
  }
  // TODO(table): a column forbids the feature on its cell's control.
  CChamp* pclObjet = pclElement->pclCommeChamp();
  if (pclObjet == nullptr) {
    SignaleErreur(appelant, ox::kErrorReferenceEmpty, pszOuVide(pclElement->pszGetNom()), L"?");
    return;
  }
  const int32_t nType = pclObjet->nGetType();
  CFenetre* pclFenetre = nType == kTypeFenetre ? dynamic_cast<CFenetre*>(pclObjet) : nullptr;
  // An ordinary control is any control that is not a window, whether or not it lies in one.
  const bool bChamp = nType != kTypeFenetre;

  if (bFonctionTable(n)) {
    if (bEstTypeTable(nType)) Interdit(*pclObjet, n);
  } else if (n == kFonctionFenetreOuTable) {
    if (pclFenetre != nullptr || bEstTypeTable(nType)) Interdit(*pclObjet, n);
  } else if (bFonctionChamp(n)) {
    if (bChamp) Interdit(*pclObjet, n);
  } else if (bFonctionChampStricte(n) || n == kFonctionPartagee || n == kFonctionPartageeAutre) {
    if (!bChamp) {
      ErreurNumero(appelant, n);
      return;
    }
    Interdit(*pclObjet, n == kFonctionPartageeAutre ? kFonctionPartagee : n);
  } else if (n == kFonctionOptions39 || n == kFonctionOptions02 || n == kFonctionOptions800000) {
    if (pclFenetre != nullptr)
      InterditDansOptionsFenetre(*pclFenetre, n);
    else if (bChamp)
      Interdit(*pclObjet, n);
  } else if (bFonctionSaisie(n)) {
    if (nType == kTypeSaisie) Interdit(*pclObjet, n);
  } else if (n == kFonctionSaisieRedessinee) {
    if (nType != kTypeSaisie) return;
    Interdit(*pclObjet, n);
    pclObjet->InvalideRect(nullptr, true);
  } else if (n == kFonctionFenetreSaisieCombo) {
    if (pclFenetre != nullptr || nType == kTypeSaisie || nType == kTypeCombo) Interdit(*pclObjet, n);
  } else if (n == kFonctionGraphe) {
    if (nType == kTypeGraphe) Interdit(*pclObjet, n);
  } else if (n == kFonctionTout1 || n == kFonctionTout2) {
    Interdit(*pclObjet, n);
  } else if (n == kFonctionFenetreOuTout1 || n == kFonctionFenetreOuTout2) {
    Interdit(*pclObjet, pclFenetre != nullptr ? n : kFonctionTout1);
  } else {
    ErreurNumero(appelant, n);
  }
}

// Syntax 2: the feature is forbidden for the whole application.
void InterditFonctionnaliteApplication(CObjetComposante& appelant, int32_t n) {
  if (GetEnsembleFonctionnalite(n)->bVide()) {
    ErreurNumero(appelant, n);
    return;
  }
  bInterditFonctionnaliteGlobale(n, nullptr);
}

// ---- The table

using ox::fn::Syntaxe;
using namespace ox::fn::code;
constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger;

constexpr DescSyntaxe k260[] = {
    Syntaxe<Fonction::kForbidFeature, InterditFonctionnalite, kRien, kControlReference, kOptionalInteger>(),
    Syntaxe<Fonction::kForbidFeature, InterditFonctionnaliteApplication, kRien, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kForbidFeature, k260),
    ox::fn::Ligne(Fonction::kForbidFeatureAlias, k260),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleFonctionnalites = {"forbidden features", kLignes};
}  // namespace ox::fn
