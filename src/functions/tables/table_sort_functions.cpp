// The language functions that sort the tables, switch their sort off and on, freeze a column and start the
// editing of a cell.
#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include <windows.h>

#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/property.h"
#include "controls/list/combo/combo.h"
#include "controls/list/combo/combo_table.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_elements.h"
#include "core/errors/error_definitions.h"
#include "draw/text/text_style.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "functions/lists/list_access.h"
#include "functions/tables/table_access.h"

namespace {

using namespace ox;
using namespace ox::fn;
using ox::fn::Fonction;

// The sort options of the sort functions: memorised, and the keys recorded.
constexpr uint32_t kTriFonctions = 3;
// The options of a data-bound table's sort: from column arguments, and from a text.
constexpr uint32_t kTriLieColonnes = 1;
constexpr uint32_t kTriLieTexte = 3;
// The further sort arguments of syntax 1 are read from this position on.
constexpr int32_t kPremierArgumentTri = 3;
// A column width set as it is, below the column's minimum.
constexpr uint32_t kLargeurSansMinimum = 0x10;
// The alignments of a column.
constexpr int32_t kCadrageGauche = 0, kCadrageCentre = 1, kCadrageDroite = 2;

// The sort of the keys: the first column through the source of a data-bound table (with the options of the syntax),
// else every key on the memory rows.
void TrieSelonCles(CChampTable& table, const int32_t* pnColonnes, const int32_t* pnSens, int32_t n,
                   uint32_t nOptionsLiee) {
  if (table.nGetModeContenu() == kListRowsBound) {
    if (n > 0) table.bTrieColonneLiee(pnColonnes[0], pnSens[0], nOptionsLiee);
    return;
  }
  table.Trie(pnColonnes, pnSens, n, kTriFonctions, -1);
}

}  // namespace

// The sorts that the looper's functions share.
namespace ox::fn {

// ---- Sorting

// 59 and 195, syntax 1: the table sorted on the columns of its text arguments, at most 15 taken.
bool bTrieTableColonnes(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszPremiere) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  CChampTable* pclTable = nullptr;
  if (!bVerifieChampTable(appelant, pclChamp, true, pclTable)) return true;
  int32_t nColonnes[kClesTriMax];
  int32_t nSens[kClesTriMax];
  int32_t n = 0;
  if (!bLitColonnesTri(appelant, *pclTable, pszPremiere, kPremierArgumentTri, nColonnes, nSens, n)) return true;
  if (pclTable->nGetModeContenu() == kListRowsBound && n > 1) {
    SignaleErreur(appelant, kErrorBoundSortKeys, pclTable->pszGetNom());
    return true;
  }
  TrieSelonCles(*pclTable, nColonnes, nSens, n, kTriLieColonnes);
  return true;
}

// The table of a column that a full name designates (one leading sign skipped), or null.
CChampTable* pclGetTableDeColonneNommee(CObjetComposante& appelant, const wchar_t* pszNom, CColonne** ppclColonne) {
  if (*pszNom == L'+' || *pszNom == L'-') ++pszNom;
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  IReferenceChamp* pclReference = pclVM != nullptr ? pclVM->pclChercheReference(pszNom) : nullptr;
  if (pclReference == nullptr) return nullptr;
  CChampTable* pclTable = nullptr;
  CObjet* pclElement = pclReference->pclGetElement();
  if (pclElement != nullptr && bEstTypeColonne(pclElement->nGetType())) {
    auto* pclColonne = static_cast<CColonne*>(pclElement);
    pclTable = pclGetTableDeColonne(*pclColonne);
    if (ppclColonne != nullptr) *ppclColonne = pclColonne;
  }
  pclReference->nLibere();
  return pclTable;
}

// 59, syntax 5: the sort of the table of a column named in full switched on (from its first columns, or again as it
// was) or off; false after an error.
bool bActiveTriColonneNommee(CObjetComposante& appelant, const wchar_t* pszTexte, bool bActif) {
  pszTexte = pszOuVide(pszTexte);
  const bool bCroissant = *pszTexte != L'-';
  CChampTable* pclTable = pclGetTableDeColonneNommee(appelant, pszTexte, nullptr);
  if (pclTable == nullptr || !bEstChampFamilleTable(pclTable)) {
    SignaleErreur(appelant, kErrorWrongControlType, pszTexte);
    return false;
  }
  return bTrieOuAnnuleTri(*pclTable, bActif, bCroissant, -1);
}

// 59 and 195, syntax 2: the sort given as a text of column names in full, separated by tabulations.
bool bTrieTableTexte(CObjetComposante& appelant, const wchar_t* pszTexte) {
  pszTexte = pszOuVide(pszTexte);
  std::vector<std::wstring> elements;
  for (const wchar_t* p = pszTexte;;) {
    const wchar_t* pFin = wcschr(p, L'\t');
    elements.emplace_back(p, pFin != nullptr ? static_cast<size_t>(pFin - p) : wcslen(p));
    if (pFin == nullptr) break;
    p = pFin + 1;
  }
  if (elements.size() == 1) {
    CColonne* pclColonne = nullptr;
    if (pclGetTableDeColonneNommee(appelant, pszTexte, &pclColonne) != nullptr)
      return bActiveTriColonneNommee(appelant, pszTexte, true);
  }
  CChampTable* pclTable = pclGetTableDeColonneNommee(appelant, elements[0].c_str(), nullptr);
  if (pclTable == nullptr) {
    SignaleErreur(appelant, kErrorNotAColumn, elements[0].c_str(), L"?");
    return true;
  }
  int32_t nColonnes[kClesTriMax];
  int32_t nSens[kClesTriMax];
  int32_t n = 0;
  for (const std::wstring& element : elements) {
    if (n == kClesTriMax) break;
    if (!bLitColonneTri(appelant, *pclTable, element.c_str(), nColonnes[n], nSens[n])) {
      SignaleErreur(appelant, kErrorNoSuchColumn, element.c_str(), pclTable->pszGetNom());
      return true;
    }
    ++n;
  }
  if (pclTable->nGetModeContenu() == kListRowsBound && n > 1) {
    SignaleAvertissementVM(appelant, kWarningBoundSortFirstKey, pclTable->pszGetNom());
    n = 1;
  }
  TrieSelonCles(*pclTable, nColonnes, nSens, n, kTriLieTexte);
  return true;
}

// 59 and 195, syntaxes 3 and 4: the table's sort switched on again, or off.
bool bActiveTriTable(CObjetComposante& appelant, CObjet* pclObjet, bool bActif) {
  CChampTable* pclTable = nullptr;
  if (!bVerifieChampTable(appelant, pclChampDesigne(pclObjet), true, pclTable)) return true;
  return bTrieOuAnnuleTri(*pclTable, bActif, true, -1);
}
bool bActiveTriTableOui(CObjetComposante& a, CObjet* o) { return bActiveTriTable(a, o, true); }

// 195 answers true whatever its body answered.
bool bTrieTableColonnesToujours(CObjetComposante& a, CObjet* o, const wchar_t* t) {
  bTrieTableColonnes(a, o, t);
  return true;
}
bool bTrieTableTexteToujours(CObjetComposante& a, const wchar_t* t) {
  bTrieTableTexte(a, t);
  return true;
}
bool bActiveTriTableToujours(CObjetComposante& a, CObjet* o) {
  bActiveTriTable(a, o, true);
  return true;
}
bool bActiveTriTableSelonToujours(CObjetComposante& a, CObjet* o, bool bActif) {
  bActiveTriTable(a, o, bActif);
  return true;
}

}  // namespace ox::fn

namespace {

// ---- Freezing a column

// 219: whether the column stays at the left, and with a value other than -1 the new state: freezing a column freezes
// those shown before it and releases those after it.
int32_t nColonneFigee(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t nValeur) {
  CColonne* pclColonne = pclColonneDeReference(appelant, pclReference);
  if (pclColonne == nullptr) return 0;
  const int32_t bAvant = pclColonne->m_bFigee != 0 ? 1 : 0;
  CChampTable* pclTable = pclGetTableDeColonne(*pclColonne);
  if (nValeur == -1 || (nValeur != 0) == (bAvant != 0) || pclTable == nullptr) return bAvant;
  const int32_t nPosition = pclTable->nGetPositionAffichageColonne(pclTable->nGetIndiceColonne(pclColonne));
  for (int32_t p = 0; p < pclTable->nGetNbColonnes(); ++p) {
    const int32_t c = pclTable->nGetColonneAffichee(p);
    if (c < 0) continue;
    CColonne& colonne = *pclTable->pclGetColonne(c);
    const bool bFigee = nValeur != 0 ? p <= nPosition : (p < nPosition && colonne.m_bFigee != 0);
    if ((colonne.m_bFigee != 0) != bFigee) colonne.SetFigee(bFigee);
  }
  return bAvant;
}
bool bLitColonneFigee(CObjetComposante& a, IReferenceChamp* r) { return nColonneFigee(a, r, -1) != 0; }
bool bChangeColonneFigee(CObjetComposante& a, IReferenceChamp* r, bool b) {
  return nColonneFigee(a, r, b ? 1 : 0) != 0;
}

// 222: the editing of a column started in a row (the current row without one), its editor showing the text fully
// selected when one is given.
void EntreEnSaisieColonneTexte(CObjetComposante& appelant, IReferenceChamp* pclReference, int32_t n,
                               const wchar_t* pszTexte) {
  // A column indexed by a row ("COL[3]") designates its cell, which carries that row: it stands in for -1 before
  // the current row.
  auto* pclCellule = dynamic_cast<CElementCellule*>(pclReference != nullptr ? pclReference->pclGetElement() : nullptr);
  CColonne* pclColonne =
      pclCellule != nullptr ? pclCellule->pclGetColonne() : pclColonneDeReference(appelant, pclReference);
  CChampTable* pclTable = pclColonne != nullptr ? pclGetTableDeColonne(*pclColonne) : nullptr;
  if (pclTable == nullptr) return;
  const int64_t nLigneReference = pclCellule != nullptr ? pclCellule->nGetLigne() : -1;
  const int64_t nLigne = n != -1                 ? int64_t{n} - 1
                         : nLigneReference != -1 ? nLigneReference
                                                 : pclTable->nGetLigneEnCours();
  if (nLigne < 0 || nLigne >= pclTable->nGetNbLignes()) return;
  if (!bDemarreSaisieCellule(*pclTable, nLigne, pclTable->nGetIndiceColonne(pclColonne)) || pszTexte == nullptr) return;
  CChamp* pclEditeur = pclColonne->pclGetChampCellule();
  if (pclEditeur == nullptr || pclEditeur->hGetHwnd() == nullptr) return;
  SetWindowTextW(pclEditeur->hGetHwnd(), pszTexte);
  SendMessageW(pclEditeur->hGetHwnd(), EM_SETSEL, 0, -1);
}
void EntreEnSaisieColonne(CObjetComposante& a, IReferenceChamp* r) { EntreEnSaisieColonneTexte(a, r, -1, nullptr); }
void EntreEnSaisieColonneLigne(CObjetComposante& a, IReferenceChamp* r, int32_t n) {
  EntreEnSaisieColonneTexte(a, r, n, nullptr);
}

// 687: the editing of a cell of a row (the current valid row without one) started, in a column or the first one
// that can be edited in the row; whether it started.
bool bEntreEnSaisieCelluleColonne(CObjetComposante& appelant, CObjet* pclObjet, int32_t n,
                                  IReferenceChamp* pclReference) {
  // Only a table: not a hierarchical table, a looper or a combo box's drop-down.
  CChampTable* pclTable = pclTableSeuleDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return false;
  const int64_t nLigne = n == -1 ? pclTable->nGetLigneEnCoursValide() : int64_t{n} - 1;
  if (nLigne < 0) return false;
  int32_t nColonne = -1;
  if (pclReference == nullptr) {
    nColonne = pclTable->nColonneSaisissableVoisine(nLigne, -1, false);
    if (nColonne < 0) return false;
  } else {
    CColonne* pclColonne = pclColonneDeReference(appelant, pclReference);
    if (pclColonne == nullptr) return false;
    nColonne = pclTable->nGetIndiceColonne(pclColonne);
    if (nColonne < 0) {
      SignaleErreur(appelant, kErrorNoSuchColumn, pszOuVide(pclColonne->pszGetNom()), pclTable->pszGetNom());
      return false;
    }
  }
  if (nLigne >= pclTable->nGetNbLignes()) return false;
  // The table's own entry of a cell that the program names: its folded groups open, a disabled row is refused.
  return pclTable->bSaisitCellule(nLigne, nColonne);
}
bool bEntreEnSaisieCellule(CObjetComposante& a, CObjet* o, int32_t n) {
  return bEntreEnSaisieCelluleColonne(a, o, n, nullptr);
}
bool bEntreEnSaisieCelluleCourante(CObjetComposante& a, CObjet* o) {
  return bEntreEnSaisieCelluleColonne(a, o, -1, nullptr);
}

// ---- Column descriptions

// The width of the letter "E" in the font of the table's rows, in pixels; 0 without a window.
int32_t nGetLargeurCaractereTable(CChampTable& table) {
  const HWND hTable = table.hGetHwnd();
  CStyleTexte* pclStyle = table.pclGetStyleLigne(0);
  if (hTable == nullptr || pclStyle == nullptr) return 0;
  LOGFONTW police{};
  pclStyle->GetLogFont(police);
  const HDC hDC = GetDC(hTable);
  const HFONT hPolice = CreateFontIndirectW(&police);
  const HGDIOBJ hAvant = SelectObject(hDC, hPolice);
  SIZE taille{};
  GetTextExtentPoint32W(hDC, L"E", 1, &taille);
  SelectObject(hDC, hAvant);
  DeleteObject(hPolice);
  ReleaseDC(hTable, hDC);
  return taille.cx;
}

// The fields of a text split at a separator.
std::vector<std::wstring> Decoupe(const wchar_t* pszTexte, const wchar_t* pszSeparateur) {
  std::vector<std::wstring> morceaux;
  const std::wstring texte = pszOuVide(pszTexte);
  const size_t n = wcslen(pszSeparateur);
  for (size_t debut = 0;;) {
    const size_t fin = texte.find(pszSeparateur, debut);
    morceaux.push_back(texte.substr(debut, fin == std::wstring::npos ? std::wstring::npos : fin - debut));
    if (fin == std::wstring::npos) return morceaux;
    debut = fin + n;
  }
}

// 82 without a text: the columns' widths fitted to their contents.
void AjusteLargeursColonnesTable(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampTable* pclTable = nullptr;
  if (bVerifieChampTable(appelant, pclChampDesigne(pclObjet), true, pclTable))
    pclTable->AjusteLargeursColonnes(false, false);
}

// 82: one line per column in creation order, "caption TAB width in letters E TAB alignment (G, D or C) TAB length
// of an edit column"; an empty or missing line empties the caption and the width.
void AppliqueDescriptionColonnes(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszTexte) {
  CChampTable* pclTable = nullptr;
  if (!bVerifieChampTable(appelant, pclChampDesigne(pclObjet), true, pclTable)) return;
  const int32_t nLettre = nGetLargeurCaractereTable(*pclTable);
  const std::vector<std::wstring> lignes = Decoupe(pszTexte, L"\r\n");
  for (int32_t i = 0; i < pclTable->nGetNbColonnes(); ++i) {
    CColonne& colonne = *pclTable->pclGetColonne(i);
    const std::wstring ligne = static_cast<size_t>(i) < lignes.size() ? lignes[static_cast<size_t>(i)] : L"";
    if (ligne.empty()) {
      colonne.SetTitre(L"");
      colonne.SetLargeur(0, kLargeurSansMinimum);
      continue;
    }
    const std::vector<std::wstring> champs = Decoupe(ligne.c_str(), L"\t");
    colonne.SetTitre(champs[0].c_str());
    if (champs.size() > 1 && !champs[1].empty())
      colonne.SetLargeur(pclTable->nDpiDepuis96(_wtoi(champs[1].c_str()) * nLettre), 0);
    // The column's alignment: G left, D right, C centre; any other letter leaves it.
    if (champs.size() > 2) {
      const wchar_t c = champs[2].empty() ? L'\0' : champs[2][0];
      const int32_t nCadrage = c == L'G'   ? kCadrageGauche
                               : c == L'D' ? kCadrageDroite
                               : c == L'C' ? kCadrageCentre
                                           : -1;
      if (nCadrage != -1) colonne.bSetGenreTexte(nCadrage);
    }
    CChamp* pclCellule = colonne.pclGetChampCellule();
    // An edit column's input length.
    if (champs.size() > 3 && !champs[3].empty() && pclCellule != nullptr &&
        colonne.nGetTypeCellule() == kColumnKindEdit) {
      CValeur longueur(_wtoi(champs[3].c_str()));
      pclCellule->bSetProprieteParId(Property::MaximumLength, longueur, nullptr);
    }
  }
  pclTable->RecalculeAffichage(0, nullptr);
  pclTable->RedessineZoneTitres();
  pclTable->Invalide(nullptr, 0);
}

// ---- Filling lists and tables from a data source

// The kinds of a fill: from a data source, and from a source named by text.
constexpr int32_t kRemplissageSource = 0;
constexpr int32_t kRemplissageNomme = 3;
// The bit of a fill's kind by which the table notes the fill.
constexpr int32_t kRemplissageNote = 0x1;

const wchar_t* pszMot(OXMOT nMot) { return pszOuVide(reinterpret_cast<const wchar_t*>(nMot)); }

// Records an error in the given record, or none without one.
template <typename... Args>
void ErreurDans(CXError* pclErreur, uint32_t nErreur, const Args&... arguments) {
  if (pclErreur != nullptr) CXError::SetErreur(pclErreur, &gstDescripteurModule, nErreur, arguments...);
}

// A list box or a table filled with the records of a source; false, with the error in the record when one is
// given, for another control or a list that a source fills already.
bool bRemplitListeSource(CChamp* pclChamp, const wchar_t* pszSource, int32_t nNombre, CXError* pclErreur,
                         int32_t nGenre) {
  const int32_t nType = pclChamp != nullptr ? pclChamp->nGetType() : 0;
  if (nType != kTypeListe && nType != kTypeTable) {
    ErreurDans(pclErreur, kErrorWrongControlType, pclChamp != nullptr ? pszOuVide(pclChamp->pszGetNom()) : L"");
    return false;
  }
  if (bEstListeAvecSource(*pclChamp)) {
    CChaine sGenre;
    ErreurDans(pclErreur, kErrorBoundListRefused, pclChamp->pszGetNom(), pclChamp->sGetTexteHote(sGenre).pszOuVide());
    return false;
  }
  if (nNombre < 0) nNombre = 1;
  if (nType == kTypeTable) {
    // The table's columns take the items they are linked to, record by record; the fill of a source named by text
    // is noted, for the table's timer to read on.
    try {
      pclChamp->pclGetChampTable()->RemplitDepuisSourceNommee(pszSource, nNombre, (nGenre & kRemplissageNote) != 0);
    } catch (const CXError& erreur) {
      if (pclErreur != nullptr) *pclErreur = erreur;
      return false;
    }
    return true;
  }
  // TODO(bridge): the count of records and the kind of fill go to the data engine's fill with the VM's data
  // context (`IMachineVirtuelle::pclGetContexteDonnees`); the list reads every record of the source.
  static_cast<void>(nGenre);
  CChampListe* pclListe = pclListeDeChamp(*pclChamp);
  if (pclListe == nullptr) return false;
  try {
    pclListe->RemplitDepuisSource(pszSource, nullptr, nullptr, nullptr);
  } catch (const CXError& erreur) {
    if (pclErreur != nullptr) *pclErreur = erreur;
    return false;
  }
  return true;
}

// 173: the list or table filled from a source; a combo box whose drop-down is a table stands for it.
void RemplitListeSource(CObjetComposante& appelant, CObjet* pclObjet, OXMOT nSource) {
  CChamp* pclChamp = pclChampDesigne(pclObjet);
  if (pclChamp != nullptr && pclChamp->nGetType() == kTypeComboTable) {
    // The combo box with a table as its drop-down fills its table.
    pclChamp = static_cast<CChampComboTable*>(pclChamp)->pclGetTable();
    if (pclChamp == nullptr) {
      SignaleControleNonDisponible(appelant);
      return;
    }
  }
  bRemplitListeSource(pclChamp, pszMot(nSource), 0, appelant.pclGetErreur(), kRemplissageSource);
}

// A table's column captions (tab-separated) and widths (space-separated, at 96 dpi), column by column in creation
// order.
void AppliqueTitresLargeurs(CChampTable& table, const wchar_t* pszTitres, const wchar_t* pszLargeurs) {
  if (pszTitres != nullptr) {
    const std::vector<std::wstring> titres = Decoupe(pszTitres, L"\t");
    for (size_t i = 0; i < titres.size() && static_cast<int32_t>(i) < table.nGetNbColonnes(); ++i)
      table.pclGetColonne(static_cast<int32_t>(i))->SetTitre(titres[i].c_str());
    table.RecalculeAffichage(0, nullptr);
    table.RedessineZoneTitres();
  }
  if (pszLargeurs != nullptr) {
    const std::vector<std::wstring> largeurs = Decoupe(pszLargeurs, L" ");
    for (size_t i = 0; i < largeurs.size() && static_cast<int32_t>(i) < table.nGetNbColonnes(); ++i)
      table.pclGetColonne(static_cast<int32_t>(i))->SetLargeur(table.nDpiDepuis96(_wtoi(largeurs[i].c_str())), 0);
  }
}

// 182, syntaxes 1 to 4: the list-like control of a reference filled from a source named by text; a combo box
// through its drop-down list; a table takes its captions and widths first.
bool bRemplitListeSourceNommee(CObjetComposante& appelant, const wchar_t* pszSource, IReferenceChamp* pclReference,
                               int32_t nNombre, const wchar_t* pszTitres, const wchar_t* pszLargeurs) {
  CChamp* pclChamp = pclGetChampListe(appelant, pclReference);
  if (pclChamp == nullptr) return false;
  const int32_t nType = pclChamp->nGetType();
  CChamp* pclListe = nullptr;
  if (nType == kTypeListe || nType == kTypeTable) {
    pclListe = pclChamp;
  } else if (nType == kTypeCombo) {
    pclListe = pclListeDeChamp(*pclChamp);
  } else if (nType == kTypeComboTable) {
    pclListe = static_cast<CChampComboTable*>(pclChamp)->pclGetTable();
  }
  if (pclListe == nullptr) {
    SignaleErreur(appelant, kErrorControlNotFound, pszOuVide(pclChamp->pszGetNom()));
    return false;
  }
  if (CChampTable* pclTable = pclListe->pclGetChampTable()) AppliqueTitresLargeurs(*pclTable, pszTitres, pszLargeurs);
  const bool bRempli =
      bRemplitListeSource(pclListe, pszOuVide(pszSource), nNombre, appelant.pclGetErreur(), kRemplissageNomme);
  if (bRempli && nType == kTypeCombo) static_cast<CChampCombo*>(pclChamp)->MajLigneCourante();
  return bRempli;
}
bool bRemplitListeSourceNommee1(CObjetComposante& a, const wchar_t* s, IReferenceChamp* r) {
  return bRemplitListeSourceNommee(a, s, r, 0, nullptr, nullptr);
}
bool bRemplitListeSourceNommee2(CObjetComposante& a, const wchar_t* s, IReferenceChamp* r, int32_t n) {
  return bRemplitListeSourceNommee(a, s, r, n, nullptr, nullptr);
}
bool bRemplitListeSourceNommee3(CObjetComposante& a, const wchar_t* s, IReferenceChamp* r, const wchar_t* t,
                                const wchar_t* l) {
  return bRemplitListeSourceNommee(a, s, r, 0, t, l);
}

// 182, syntaxes 5 and 6: a table filled from a source named by text, with its captions and widths.
bool bRemplitTableSourceNommee(CObjetComposante& appelant, int32_t nNombre, const wchar_t* pszSource, CObjet* pclObjet,
                               const wchar_t* pszTitres, const wchar_t* pszLargeurs) {
  CChampTable* pclTable = pclTableSeuleDesignee(appelant, pclObjet);
  if (pclTable == nullptr) return false;
  AppliqueTitresLargeurs(*pclTable, pszTitres, pszLargeurs);
  if (!bRemplitListeSource(pclTable, pszOuVide(pszSource), nNombre, appelant.pclGetErreur(), kRemplissageNomme))
    return false;
  // The table carries on from its fill timer, the count being the step of each tick.
  return pclTable->bDemarreAllerLigne(nNombre);
}
bool bRemplitTableSourceNommee1(CObjetComposante& a, int32_t n, const wchar_t* s, CObjet* o) {
  return bRemplitTableSourceNommee(a, n, s, o, nullptr, nullptr);
}

// ---- The table

using ox::fn::Syntaxe;
using ox::fn::SyntaxeVariable;
constexpr uint32_t kAucun = arg::kNone, kBooleen = arg::kBoolean, kEntier = arg::kInteger,
                   kReference = arg::kControlReference, kReferenceColonne = code::kControlReference1000,
                   kDesigne = arg::kControlDesignation, kMot = arg::kText, kTexte = code::kOptionalTextValue,
                   kEntierOptionnel = code::kOptionalInteger, kSourceDonnees = 0x2F;

constexpr DescSyntaxe k59[] = {SyntaxeVariable<Fonction::kTableSort, bTrieTableColonnes, kBooleen, kDesigne, kMot>(),
                               Syntaxe<Fonction::kTableSort, bTrieTableTexte, kBooleen, kMot>(),
                               Syntaxe<Fonction::kTableSort, bActiveTriTableOui, kBooleen, kDesigne>(),
                               Syntaxe<Fonction::kTableSort, bActiveTriTable, kBooleen, kDesigne, kBooleen>(),
                               Syntaxe<Fonction::kTableSort, bActiveTriColonneNommee, kBooleen, kMot, kBooleen>()};
constexpr DescSyntaxe k195[] = {
    SyntaxeVariable<Fonction::kTableSort2, bTrieTableColonnesToujours, kBooleen, kDesigne, kMot>(),
    Syntaxe<Fonction::kTableSort2, bTrieTableTexteToujours, kBooleen, kMot>(),
    Syntaxe<Fonction::kTableSort2, bActiveTriTableToujours, kBooleen, kDesigne>(),
    Syntaxe<Fonction::kTableSort2, bActiveTriTableSelonToujours, kBooleen, kDesigne, kBooleen>()};
constexpr DescSyntaxe k82[] = {
    Syntaxe<Fonction::kTableColumnDescription, AppliqueDescriptionColonnes, kAucun, kDesigne, arg::kTextValue>(),
    Syntaxe<Fonction::kTableColumnDescription, AjusteLargeursColonnesTable, kAucun, kDesigne>()};
constexpr DescSyntaxe k173[] = {
    Syntaxe<Fonction::kTableFillFromSource, RemplitListeSource, kAucun, kDesigne, kSourceDonnees>()};
constexpr DescSyntaxe k182[] = {
    Syntaxe<Fonction::kListFillNamedSource, bRemplitListeSourceNommee1, kBooleen, kMot, kReference>(),
    Syntaxe<Fonction::kListFillNamedSource, bRemplitListeSourceNommee2, kBooleen, kMot, kReference, kEntierOptionnel>(),
    Syntaxe<Fonction::kListFillNamedSource, bRemplitListeSourceNommee3, kBooleen, kMot, kReference, kMot, kMot>(),
    Syntaxe<Fonction::kListFillNamedSource, bRemplitListeSourceNommee, kBooleen, kMot, kReference, kEntierOptionnel,
            kMot, kMot>(),
    Syntaxe<Fonction::kListFillNamedSource, bRemplitTableSourceNommee1, kBooleen, kEntierOptionnel, kMot, kDesigne>(),
    Syntaxe<Fonction::kListFillNamedSource, bRemplitTableSourceNommee, kBooleen, kEntierOptionnel, kMot, kDesigne, kMot,
            kMot>()};
constexpr DescSyntaxe k219[] = {
    Syntaxe<Fonction::kTableFrozenColumn, bLitColonneFigee, kBooleen, kReference>(),
    Syntaxe<Fonction::kTableFrozenColumn, bChangeColonneFigee, kBooleen, kReference, kBooleen>()};
constexpr DescSyntaxe k222[] = {
    Syntaxe<Fonction::kTableEditColumn, EntreEnSaisieColonne, kAucun, kReference>(),
    Syntaxe<Fonction::kTableEditColumn, EntreEnSaisieColonneLigne, kAucun, kReference, kEntier>(),
    Syntaxe<Fonction::kTableEditColumn, EntreEnSaisieColonneTexte, kAucun, kReference, kEntier, kTexte>()};
constexpr DescSyntaxe k687[] = {
    Syntaxe<Fonction::kTableEditCell, bEntreEnSaisieCellule, kBooleen, kDesigne, kEntier>(),
    Syntaxe<Fonction::kTableEditCell, bEntreEnSaisieCelluleCourante, kBooleen, kDesigne>(),
    Syntaxe<Fonction::kTableEditCell, bEntreEnSaisieCelluleColonne, kBooleen, kDesigne, kEntier, kReferenceColonne>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kTableColumnDescription, k82),
    ox::fn::Ligne(Fonction::kTableSort, k59),
    ox::fn::Ligne(Fonction::kTableSort2, k195),
    ox::fn::Ligne(Fonction::kTableFillFromSource, k173),
    ox::fn::Ligne(Fonction::kListFillNamedSource, k182),
    ox::fn::Ligne(Fonction::kTableFrozenColumn, k219),
    ox::fn::Ligne(Fonction::kTableEditColumn, k222),
    ox::fn::Ligne(Fonction::kTableEditCell, k687),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleTriTable = {"table sorts, columns and data sources", kLignes};

bool bRemplitDepuisSource(CChamp* pclChamp, const wchar_t* pszSource, int32_t nNombre, CXError* pclErreur) {
  return bRemplitListeSource(pclChamp, pszSource, nNombre, pclErreur, kRemplissageSource);
}
}  // namespace ox::fn
