// The columns that a table builds from the description of a data source: one for each item (each element of an
// array item), chosen by the item's value type, named "_COL1", "_COL2"... and bound to the item.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/property.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_source_description.h"
#include "masks/numeric_mask.h"

namespace {

// The value type codes of a description's items.
enum TypeRubrique : int32_t {
  // An item with this code, or an identifier without its option, gets no column; a code outside
  // this list falls to the default of `ChoisitColonne` and is shown as plain text.
  kTypeRubriqueAucun = 0,
  kTypeRubriqueIdentifiant = 1,
  kTypeRubriqueTexte = 2,
  kTypeRubriqueEntier4 = 3,
  kTypeRubriqueEntier1 = 4,
  kTypeRubriqueEntier2 = 5,
  kTypeRubriqueReel4 = 6,
  kTypeRubriqueReel8 = 7,
  kTypeRubriqueEntier8 = 8,
  kTypeRubriqueEntier4Bis = 9,
  kTypeRubriqueTexteLong = 10,
  kTypeRubriqueHeure = 11,
  kTypeRubriqueEntier1Bis = 12,
  kTypeRubriqueReel8Bis = 13,
  kTypeRubriqueDate = 14,
  kTypeRubriqueMemoTexte = 15,
  kTypeRubriqueMemoBinaire = 16,
  kTypeRubriqueMonetaire = 17,
  kTypeRubriqueMemoImage = 18,
  kTypeRubriqueEntier8Bis = 19,
  kTypeRubriqueEntier8Ter = 20,
  kTypeRubriqueBinaire = 21,
  kTypeRubriqueEntier2Bis = 22,
  kTypeRubriqueInterne = 23,
  kTypeRubriqueDateHeure = 24,
  kTypeRubriqueDuree = 25,
  kTypeRubriqueCaractere = 26,
  kTypeRubriqueBooleen = 27,
  kTypeRubriqueIdentifiantBis = 28,
  kTypeRubriqueTexteUnicode = 29,
  kTypeRubriqueMemoUnicode = 30,
  kTypeRubriqueNumerique = 31,
  kTypeRubriqueObjet = 32,
  kTypeRubriqueObjetBis = 33,
};

// The subtype of a text memo that holds rich text.
constexpr int32_t kSousTypeMemoRiche = 0x817;

// The column chosen for an item.
struct ChoixColonne {
  int32_t nGenre = ox::kColumnKindEdit;  // 0: no column
  int32_t nSaisie = ox::kEditText;
  uint16_t nNumerique = 0;  // the edit's numeric subtype: the value type its input gives (`ox::TypeCode`)
  int32_t nLargeur = 100;
  bool bPlafonnee = true;             // reduced to the table's width when wider
  int32_t nAlignement = ox::kGauche;  // -1: the column keeps its own
  // Ends up as the state `kStateNoInput` on the column. The item's own flag can also turn it on
  // later, in `bCreeColonneRubrique`.
  bool bSansSaisie = false;
  bool bMultiligne = false;
};

constexpr int32_t kGenreImage = 8;

// Base of the edit choices: the kind stays at the default edit and the width stays capped, unless
// a caller changes them on the returned copy.
ChoixColonne Edition(int32_t nSaisie, uint16_t nNumerique, int32_t nLargeur, int32_t nAlignement) {
  ChoixColonne choix;
  choix.nSaisie = nSaisie;
  choix.nNumerique = nNumerique;
  choix.nLargeur = nLargeur;
  choix.nAlignement = nAlignement;
  return choix;
}
ChoixColonne Numerique(ox::TypeCode eType, int32_t nLargeur) {
  return Edition(ox::kEditNumeric, static_cast<uint16_t>(eType), nLargeur, ox::kDroite);
}
ChoixColonne Texte(int32_t nLargeur) { return Edition(ox::kEditText, 0, nLargeur, ox::kGauche); }
ChoixColonne AucuneColonne() {
  ChoixColonne choix;
  choix.nGenre = 0;
  return choix;
}
// Takes and returns the choice by value, so that it wraps another builder in one expression, as in
// `NonPlafonnee(Texte(100))`.
ChoixColonne NonPlafonnee(ChoixColonne choix) {
  choix.bPlafonnee = false;
  return choix;
}
ChoixColonne SansSaisie(ChoixColonne choix) {
  choix.bSansSaisie = true;
  return choix;
}
ChoixColonne Image() {
  ChoixColonne choix;
  choix.nGenre = kGenreImage;
  choix.nLargeur = 20;
  choix.bPlafonnee = false;
  // A negative alignment makes `bCreeColonneRubrique` skip `bSetGenreTexte`.
  choix.nAlignement = -1;
  return choix;
}

// Only reads the item and the options and returns a description of the column; nothing is created
// in the table here, so a refusal (kind 0) leaves nothing to undo.
ChoixColonne ChoisitColonne(IRubriqueDescription& rubrique, uint32_t nOptions, int32_t nModeContenu) {
  switch (rubrique.nGetType()) {
    case kTypeRubriqueAucun:
      return AucuneColonne();
    case kTypeRubriqueIdentifiant:
    case kTypeRubriqueIdentifiantBis: {
      // This option is tested first: without it, the editable option has no effect.
      if (!(nOptions & ox::kSourceColumnsAutoIds)) return AucuneColonne();
      if (nOptions & ox::kSourceColumnsAutoIdsEditable) return Numerique(ox::TypeCode::kInt64, 80);
      if (nModeContenu == ox::kListRowsBound) {
        ChoixColonne choix = Numerique(ox::TypeCode::kEmpty, 80);
        // The kind becomes a label but the input type stays numeric. The column is therefore still
        // aligned right, while `PrepareSaisie`, kept for edit columns, is not called.
        choix.nGenre = ox::kColumnKindLabel;
        return choix;
      }
      return SansSaisie(Numerique(ox::TypeCode::kInt64, 80));
    }
    case kTypeRubriqueTexte:
    case kTypeRubriqueTexteUnicode:
      // Ten units of width per unit of the item's size: a size of 30 asks for 300, which a table
      // 250 wide brings down to 250.
      return Texte(10 * rubrique.nGetTaille());
    case kTypeRubriqueEntier4:
    case kTypeRubriqueEntier4Bis:
      return Numerique(ox::TypeCode::kInt32, 50);
    case kTypeRubriqueEntier1:
    case kTypeRubriqueEntier1Bis:
      return Numerique(ox::TypeCode::kInt32, 20);
    case kTypeRubriqueEntier2:
    case kTypeRubriqueEntier2Bis:
      return Numerique(ox::TypeCode::kInt32, 100);
    case kTypeRubriqueReel4:
    case kTypeRubriqueReel8:
      return Numerique(ox::TypeCode::kReal64, 100);
    case kTypeRubriqueEntier8:
      return Numerique(ox::TypeCode::kInt64, 80);
    case kTypeRubriqueTexteLong:
      return NonPlafonnee(Texte(100));
    case kTypeRubriqueHeure:
      return Edition(ox::kEditTime, 0, 80, ox::kDroite);
    case kTypeRubriqueReel8Bis:
      return Numerique(ox::TypeCode::kReal64, 90);
    case kTypeRubriqueDate:
      return Edition(ox::kEditDate, 0, 100, ox::kDroite);
    case kTypeRubriqueMemoTexte:
    case kTypeRubriqueMemoUnicode: {
      if (nOptions & ox::kSourceColumnsNoTextMemos) return AucuneColonne();
      ChoixColonne choix = Texte(200);
      // Besides the several lines, this flag is what lets `PrepareSaisie` look at the item's
      // subtype for rich text.
      choix.bMultiligne = true;
      return choix;
    }
    case kTypeRubriqueMemoBinaire:
    case kTypeRubriqueMemoImage:
      return (nOptions & ox::kSourceColumnsNoBinaryMemos) ? AucuneColonne() : Image();
    case kTypeRubriqueMonetaire:
      return Numerique(ox::TypeCode::kCurrency, 90);
    case kTypeRubriqueEntier8Bis:
    case kTypeRubriqueEntier8Ter:
      return Numerique(ox::TypeCode::kInt64, 100);
    case kTypeRubriqueBinaire:
      // Unlike the binary and image memos above, this type keeps a column when the option is set:
      // it turns to text instead of disappearing.
      return (nOptions & ox::kSourceColumnsNoBinaryMemos) ? Texte(200) : Image();
    case kTypeRubriqueInterne:
      return (nOptions & ox::kSourceColumnsInternalItems) ? SansSaisie(Texte(80)) : AucuneColonne();
    case kTypeRubriqueDateHeure:
      // Same input type as a plain date; `MasquesColonne` goes back to the item's type to tell
      // them apart.
      return Edition(ox::kEditDate, 0, 180, ox::kDroite);
    case kTypeRubriqueDuree:
      return Edition(ox::kEditDuration, 0, 140, ox::kDroite);
    case kTypeRubriqueCaractere:
      return Texte(10);
    case kTypeRubriqueBooleen: {
      ChoixColonne choix;
      choix.nGenre = ox::kColumnKindCheckBox;
      choix.nLargeur = 20;
      choix.bPlafonnee = false;
      choix.nAlignement = ox::kCentre;
      return choix;
    }
    case kTypeRubriqueNumerique:
      // Ten units per digit plus one more place: 8 integer digits and 2 decimals give 10 * (8 + 2
      // + 1) = 110.
      return Numerique(ox::TypeCode::kNumberObject,
                       10 * (rubrique.nGetChiffresEntiers() + rubrique.nGetChiffresDecimaux() + 1));
    case kTypeRubriqueObjet:
    case kTypeRubriqueObjetBis:
      return SansSaisie(Texte(100));
    default:
      return NonPlafonnee(Texte(100));
  }
}

// The input mask and the value format of an edit column, by its input type; null for none.
struct Masques {
  CChaine sSaisie;
  CChaine sValeur;
};

// A string left empty means that there is nothing to set: `PrepareSaisie` then doesn't write the
// property.
Masques MasquesColonne(const ChoixColonne& choix, IRubriqueDescription& rubrique) {
  Masques m;
  switch (choix.nSaisie) {
    case ox::kEditNumeric:
      switch (choix.nNumerique) {
        case uint16_t(ox::TypeCode::kInt32):
          // Ten digits, as many as in 2147483647, the largest 32-bit integer. The 1, 2 and 4 type
          // codes all come here, since they share `kInt32` and differ only in width.
          m.sSaisie.Affecte(L"+9999999999");
          break;
        case uint16_t(ox::TypeCode::kInt64):
          m.sSaisie.Affecte(L"+99999999999999999999");
          break;
        case uint16_t(ox::TypeCode::kCurrency):
        case uint16_t(ox::TypeCode::kReal64):
          m.sSaisie.Affecte(L"+999 999 999 999 999 999 999,990000");
          break;
        case uint16_t(ox::TypeCode::kNumberObject):
          // A sign, then the item's integer digits (one at least) in groups of three parted by blanks and its
          // decimals after a comma.
          m.sSaisie.Affecte(L"+");
          // The mask built is a temporary that lasts until the end of this statement, so its
          // pointer has to be used within the call and not kept.
          m.sSaisie.Ajoute(CMasqueNumerique::sConstruitMasque(std::max(rubrique.nGetChiffresEntiers(), 1),
                                                              rubrique.nGetChiffresDecimaux(), L' ', L',')
                               .pszOuVide());
          break;
        default:
          break;
      }
      break;
    case ox::kEditDate:
      m.sSaisie.Affecte(L"UseSystemMask");
      // A plain date leaves the value format empty; only the item with a time part sets one.
      if (rubrique.nGetType() == kTypeRubriqueDateHeure) m.sValeur.Affecte(L"AAAAMMJJHHmmSS");
      break;
    case ox::kEditDuration:
      m.sSaisie.Affecte(L"+3Jj Hh Mm Ss CCCms");
      break;
    case ox::kEditTime:
      // The item's size tells how precise the time is. Each size handled is one more than the
      // length of its value format: 7 goes with the six characters of HHmmSS. Another size leaves
      // both strings empty.
      switch (rubrique.nGetTaille()) {
        case 3:
          m.sSaisie.Affecte(L"HH");
          m.sValeur.Affecte(L"HH");
          break;
        case 7:
          m.sSaisie.Affecte(L"HH:mm:SS");
          m.sValeur.Affecte(L"HHmmSS");
          break;
        case 9:
          m.sSaisie.Affecte(L"HH:mm:SS:CC");
          m.sValeur.Affecte(L"HHmmSSCC");
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return m;
}

// The value is taken by copy, so callers can pass a temporary while the property call receives a
// named variable.
void EcritPropriete(CChamp& champ, Property nPropriete, CValeur valeur) {
  champ.bSetProprieteParId(nPropriete, valeur, nullptr);
}

// The edit of an edit column takes its input type, its numeric subtype, its masks and its text options.
void PrepareSaisie(CColonne& colonne, CChampSaisie& saisie, const ChoixColonne& choix, IRubriqueDescription& rubrique) {
  saisie.SetTypeSaisie(choix.nSaisie);
  // A zero subtype means that none was chosen, and the edit keeps its own.
  if (choix.nSaisie == ox::kEditNumeric && choix.nNumerique != 0) saisie.SetSousTypeNumerique(choix.nNumerique);
  if (choix.nSaisie == ox::kEditText) {
    // The column and its edit are both told, and false is written too, so a single-line text
    // doesn't depend on the edit's default.
    colonne.SetMultiligne(choix.bMultiligne);
    CValeur multiligne;
    multiligne.SetType1(choix.bMultiligne);
    EcritPropriete(saisie, Property::Multiline, multiligne);
    // Rich text needs both the multiline choice, which only text memos make, and the subtype.
    // Without that subtype, a `kTypeRubriqueMemoTexte` item has the decision put off, while a
    // `kTypeRubriqueMemoUnicode` item stays plain.
    if (choix.bMultiligne && rubrique.nGetSousType() == kSousTypeMemoRiche) {
      CValeur riche;
      riche.SetType1(true);
      EcritPropriete(saisie, Property::RichText, riche);
    } else if (rubrique.nGetType() == kTypeRubriqueMemoTexte) {
      // Whether such a memo holds rich text shows with its first value.
      colonne.m_bTexteRicheADecider = 1;
    }
    // Text edits stop here: the masks below are for the other input types.
    return;
  }
  const Masques masques = MasquesColonne(choix, rubrique);
  if (!masques.sSaisie.bVide()) EcritPropriete(saisie, Property::InputMask, CValeur(masques.sSaisie.pszOuVide()));
  if (!masques.sValeur.bVide()) EcritPropriete(saisie, Property::DisplayFormat, CValeur(masques.sValeur.pszOuVide()));
}

}  // namespace

// Rebuilds the automatic columns in four steps: remove the former ones, collect the items, settle
// their order, then create the columns. Each item collected is released once, at the end.
void CChampTable::CreeColonnesDescription(IDescriptionSource& description, uint32_t nOptions) {
  // Has to come before the creation, because the names start again at "_COL1" on each build and
  // would meet those of the former columns.
  SupprimeColonnesAuto((nOptions & ox::kSourceColumnsKeepOthers) != 0);
  // A negative count becomes 0; cast to `size_t` as it is, it would ask `reserve` for a huge size.
  const int32_t n = std::max(description.nGetNbRubriques(), 0);
  std::vector<IRubriqueDescription*> rubriques;
  rubriques.reserve(static_cast<size_t>(n));
  // Null items are skipped, so the list can be shorter than n; the ranks below are checked against
  // the list's size, not against n.
  for (int32_t i = 0; i < n; ++i)
    if (IRubriqueDescription* pclRubrique = description.pclGetRubrique(i)) rubriques.push_back(pclRubrique);
  std::vector<IRubriqueDescription*> ordre = rubriques;
  if (nOptions & ox::kSourceColumnsByRank) {
    // Each item at the place of its rank; two items of one rank, or a rank out of the items, leave the
    // description's own order.
    std::vector<IRubriqueDescription*> parRang(rubriques.size(), nullptr);
    // Ranks count from 0. There are as many places as items, so if every rank is in range and none
    // repeats, no place stays null and the loop below can dereference them all. Items A, B, C of
    // ranks 2, 0, 1 come out as B, C, A; ranks 0, 0, 1 stop at the second item and keep A, B, C.
    bool bComplet = true;
    for (IRubriqueDescription* pclRubrique : rubriques) {
      const int32_t r = pclRubrique->nGetRang();
      // The range tests must stay ahead of the array access; a place already filled reveals a
      // repeated rank.
      if (r < 0 || r >= static_cast<int32_t>(parRang.size()) || parRang[static_cast<size_t>(r)]) {
        bComplet = false;
        break;
      }
      parRang[static_cast<size_t>(r)] = pclRubrique;
    }
    if (bComplet) ordre = std::move(parRang);
  }
  // Counts the columns really created, not the items, so the names have no gaps: a text, a refused
  // identifier and another text give "_COL1" and "_COL2".
  int32_t c = 0;
  for (IRubriqueDescription* pclRubrique : ordre) {
    const int32_t nElements = pclRubrique->nGetNbElements();
    // A count of 0 or 1 is a simple item, passed as element 0 so that its binding has no index.
    if (nElements < 2) {
      if (bCreeColonneRubrique(c, *pclRubrique, 0, nOptions)) ++c;
      continue;
    }
    // Elements are numbered from 1: an item TAB of 3 elements gives columns bound to TAB[1],
    // TAB[2] and TAB[3].
    for (int32_t k = 1; k <= nElements; ++k)
      if (bCreeColonneRubrique(c, *pclRubrique, k, nOptions)) ++c;
  }
  // Done last, since the creation of the columns reads the items through these pointers.
  for (IRubriqueDescription* pclRubrique : rubriques) pclRubrique->Libere();
}

// Returns true only once the column is in the table and set up, which is what allows the caller to
// move to the next number. `nElement` is 0 for a simple item, else the element's index from 1.
bool CChampTable::bCreeColonneRubrique(int32_t nColonne, IRubriqueDescription& rubrique, int32_t nElement,
                                       uint32_t nOptions) {
  const wchar_t* pszNomRubrique = rubrique.pszGetNom() ? rubrique.pszGetNom() : L"";
  const wchar_t* pszLibelle = rubrique.pszGetLibelle();
  // The caption serves only if the option asks for it and it isn't empty; else the item's name
  // does. The elements of one array item all share the same title, without index.
  const wchar_t* pszTitre =
      (nOptions & ox::kSourceColumnsCaptionTitles) && pszLibelle && pszLibelle[0] ? pszLibelle : pszNomRubrique;
  ChoixColonne choix = ChoisitColonne(rubrique, nOptions, nGetModeContenu());
  if (choix.nGenre == 0) return false;
  // The item can add the ban on input but never lift the one set by its type.
  if (rubrique.bSansSaisie()) choix.bSansSaisie = true;

  const CChaine sNom(L"_COL%d", nColonne + 1);
  // The reference obtained here is held until the method ends, and given back by `Release` on both
  // ways out that follow the creation.
  CColonne* pclColonne = pclCreeColonneParType(sNom.pszOuVide(), choix.nGenre);
  if (!pclColonne) return false;
  // Its name marks it as built from a source: the next build takes it away.
  pclColonne->SetTitre(pszTitre);
  AjouteColonne(pclColonne);
  // The width is set by index, which exists only after the column has been added.
  const int32_t nIndice = nGetIndiceColonne(pclColonne);
  if (nIndice < 0) {
    pclColonne->Release();
    return false;
  }
  CChamp* pclCellule = pclColonne->pclGetChampCellule();
  // Found by name as a control is.
  if (CConteneurChamps* pclConteneur = pclGetConteneur())
    if (pclCellule) pclConteneur->IndexeChamp(pclCellule);

  int32_t nLargeur = choix.nLargeur;
  if (choix.bPlafonnee) nLargeur = std::min(nLargeur, Geometrie().nLargeur);
  // The floor at 0 covers a negative item size or table width.
  SetLargeurColonne(nIndice, std::max(nLargeur, 0));
  const int32_t nAlignement = choix.nSaisie == ox::kEditNumeric ? static_cast<int32_t>(ox::kDroite) : choix.nAlignement;
  if (nAlignement >= 0) pclColonne->bSetGenreTexte(nAlignement);
  if (choix.bSansSaisie) pclColonne->SetEtat(ox::kStateNoInput);

  // The cast gives null for a missing cell or another class of control, and the column then simply
  // goes without input settings.
  if (choix.nGenre == ox::kColumnKindEdit)
    if (auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclCellule))
      PrepareSaisie(*pclColonne, *pclSaisie, choix, rubrique);

  if (nElement > 0)
    pclColonne->SetLiaison(CChaine(L"%s[%d]", pszNomRubrique, nElement).pszOuVide());
  else
    pclColonne->SetLiaison(pszNomRubrique);
  if (rubrique.bDrapeauCopie()) pclColonne->m_bDrapeauRubrique = 1;
  // Comes after the width, the state, the masks and the binding, so that a view created here finds
  // them already in place; a cell that has its view keeps it.
  if (pclCellule && !pclCellule->pclGetVue()) pclCellule->CreeVue();
  pclColonne->Release();
  return true;
}
