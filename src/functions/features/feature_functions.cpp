// The language functions that run an automatic feature's action on an object, and that forbid a numbered feature
// (an automatic feature, a menu option or a behaviour) for one object or for the whole application. Each number
// belongs to the object that holds the feature: a table-like control, an edit control, any ordinary control, or the
// window.
#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include <windows.h>

#include <algorithm>
#include <initializer_list>

#include "controls/base/automatic_features.h"
#include "controls/base/control.h"
#include "controls/base/control_type.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "core/errors/error_definitions.h"
#include "core/objects/reference_snapshot.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_links.h"
#include "windows/window/window_opening.h"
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
  CChamp* pclObjet = pclElement->pclCommeChamp();
  if (CObjet* pclColonne = pclElement->pclCommeColonne()) {
    // A column holds a table's features in its table, the others in its cell's control.
    auto* pclCol = static_cast<CColonne*>(pclColonne);
    pclObjet =
        bFonctionTable(n) || n == kFonctionFenetreOuTable ? pclCol->pclGetProprietaire() : pclCol->pclGetChampCellule();
  }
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

// ---- Running an automatic feature's action (256 and 675)

// The action codes that the function runs itself; the others of the range go to the control as its menu's commands.
constexpr int32_t kActionSauveFenetre = 0x7CB5, kActionSauveChamps = 0x7CB6, kActionRestaure = 0x7CBA;
constexpr int32_t kPremiereAction = 0x7C9D, kDerniereAction = 0x7DA3;
// The saving exclusion that leaves the controls' configurations out.
constexpr int32_t kExclutConfigurations = 0x2;

// A window's saving is suspended while it is captured, before its opening was handled and in design mode: its own
// save does nothing then either.
bool bSauvegardeSuspendue(CFenetre& fenetre) {
  return fenetre.Ouverture().bCaptureEnCours || !fenetre.Ouverture().bOuvertureTraitee ||
         fenetre.Liens().bFenetreMarquee;
}

// A window's controls, in its control order, save their layout and their configuration.
void SauveChampsFenetre(CFenetre& fenetre) {
  if ((fenetre.Memorisation().nExclusionsMemorisation & kExclutConfigurations) || bSauvegardeSuspendue(fenetre)) return;
  fenetre.SauveEtatChamps();
}

// A named window's controls read their remembered-value choice again, then restore what they saved.
void RestaureChampsFenetre(CFenetre& fenetre) {
  if (pszOuVide(fenetre.pszGetNom())[0] == L'\0') return;
  CVisiteurLitMemoriserValeur lecture;
  fenetre.ParcourtValeursMemorisees(lecture);
  ox::ReferenceSnapshot<CChamp> champs(fenetre.FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) pclChamp->RestaureEtatMemorise();
}

// A total of a table column switched: on when the column does not show it, off otherwise; 10035 for an object that
// is no table column.
void BasculeTotalColonne(CObjetComposante& appelant, CObjet& element, int32_t nGenre) {
  auto* pclColonne = static_cast<CColonne*>(element.pclCommeColonne());
  CChamp* pclProprietaire = pclColonne != nullptr ? pclColonne->pclGetProprietaire() : nullptr;
  CChampTable* pclTable = pclProprietaire != nullptr ? pclProprietaire->pclGetChampTable() : nullptr;
  const int32_t nColonne = pclTable != nullptr ? pclTable->nGetIndiceColonne(pclColonne) : -1;
  if (nColonne < 0) {
    CChaine sGenre;
    SignaleErreur(appelant, ox::kErrorNotAColumn, pszOuVide(element.pszGetNom()),
                  element.sGetTexteHote(sGenre).pszOuVide());
    return;
  }
  pclTable->ActiveTotal(nColonne, nGenre, !pclColonne->bOptionLigneSpeciale(nGenre));
}

// The cell that a table's menu commands act on, for a command that no menu opened: the column given (the edited
// one for -1, else none) and the current row, the selected one first.
void PlaceMenuTable(CChampTable& table, int32_t nColonne) {
  if (!table.bIndiceColonneValide(nColonne)) nColonne = table.m_bEnSaisie ? table.m_nColonneSaisie : -1;
  table.InitColonneMenu(table.bIndiceColonneValide(nColonne) ? nColonne : -1);
  table.m_menu.nLigne = table.nGetLigneEnCours();
}

// 256 and 675: the action of an automatic feature's code, on the object of a reference, as its menu would run it.
void ExecuteActionXev(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t nCode) {
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  if (pclElement == nullptr) {
    SignaleErreur(appelant, ox::kErrorReferenceEmpty,
                  pszOuVide(pclReference != nullptr ? pclReference->pszGetNom() : nullptr), L"?");
    return;
  }
  // The action may run application code: the VM is told first, and carries out the work it holds pending.
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (CContexteAppel* pContexte = appelant.pclContexteAppel(); pclVM != nullptr && pContexte != nullptr)
    pclVM->DebutTraitementImbrique(pContexte);
  CChamp* pclChamp = pclElement->pclCommeChamp();
  CFenetre* pclFenetre =
      pclChamp != nullptr && pclChamp->nGetType() == kTypeFenetre ? dynamic_cast<CFenetre*>(pclChamp) : nullptr;
  switch (nCode) {
    case kActionSauveFenetre:
      // Other controls ignore the saving codes.
      if (pclFenetre != nullptr) pclFenetre->SauveTaillePosition(true);
      return;
    case kActionSauveChamps:
      if (pclFenetre != nullptr) SauveChampsFenetre(*pclFenetre);
      return;
    case kActionRestaure:
      // No window here has a host that restores its state: a named window's controls restore theirs.
      if (pclFenetre != nullptr) RestaureChampsFenetre(*pclFenetre);
      return;
    default:
      break;
  }
  if (const int32_t nGenre = ox::nGetGenreTotalCommande(nCode); nGenre >= 0) {
    BasculeTotalColonne(appelant, *pclElement, nGenre);
    return;
  }
  if (nCode < kPremiereAction || nCode > kDerniereAction || GetEnsembleFonctionnalite(nCode)->bVide()) {
    ErreurNumero(appelant, nCode);
    return;
  }
  // The window that runs the control's automatic features takes the code as a command of its menu: a column's is
  // its table's.
  CChamp* pclCible = pclChamp;
  CColonne* pclColonne = static_cast<CColonne*>(pclElement->pclCommeColonne());
  if (pclColonne != nullptr) pclCible = pclColonne->pclGetProprietaire();
  if (pclCible == nullptr || pclCible->hGetHwnd() == nullptr) return;
  // A table's commands act on the cell that its menu opened on: here no menu opened, so they act on the column of
  // the reference (else the edited one) and the current row, never on where the last menu was.
  if (CChampTable* pclTable = pclCible->pclGetChampTable(); pclTable == pclCible)
    PlaceMenuTable(*pclTable, pclColonne != nullptr ? pclTable->nGetIndiceColonne(pclColonne) : -1);
  SendMessageW(pclCible->hGetHwnd(), WM_COMMAND, static_cast<WPARAM>(nCode), 0);
}

// ---- The table

using ox::fn::Syntaxe;
using namespace ox::fn::code;
constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger;

constexpr DescSyntaxe k260[] = {
    Syntaxe<Fonction::kForbidFeature, InterditFonctionnalite, kRien, kControlReference, kOptionalInteger>(),
    Syntaxe<Fonction::kForbidFeature, InterditFonctionnaliteApplication, kRien, kEntier>()};

constexpr DescSyntaxe k256[] = {
    Syntaxe<Fonction::kRunFeatureAction, ExecuteActionXev, kRien, kControlReference, kEntier>()};
constexpr DescSyntaxe k675[] = {
    Syntaxe<Fonction::kRunFeatureActionAlias, ExecuteActionXev, kRien, kControlReference, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kRunFeatureAction, k256),
    ox::fn::Ligne(Fonction::kForbidFeature, k260),
    ox::fn::Ligne(Fonction::kForbidFeatureAlias, k260),
    ox::fn::Ligne(Fonction::kRunFeatureActionAlias, k675),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleFonctionnalites = {"automatic features", kLignes};
}  // namespace ox::fn
