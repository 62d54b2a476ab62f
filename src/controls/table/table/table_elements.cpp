// A table's row element: the properties of one row read and written through the table, the cell of a column index,
// and the height that the table gives a row through it.
#include "controls/table/table/table_elements.h"
#include "controls/list/list/row_height_scale.h"

#include <stdio.h>

#include <algorithm>
#include <iterator>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_warnings.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/base/property.h"
#include "controls/list/list/list_items.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_details.h"
#include "controls/tree/tree_table/tree_table_cell.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "draw/elements/list_element.h"
#include "draw/fills/fill.h"
#include "draw/text/cell_attributes.h"

namespace {
// Constructing this object while the program's statics are initialised ties the row element's type
// number to hrCree. An element built that way starts without a table, so the methods below have to
// cope with a null m_table.
const ox::FactoryRegistration gElementLigne(ox::kTableRowElementType, &CElementColonne::hrCree);

// The row image's stored name for "no image", and the text that reads back for a row without a name of its own.
constexpr wchar_t kImageAucune[] = L"*AUCUNE*";
// The stored name has three states, and reading mirrors writing. Writing "-1" stores the empty
// text and reads back "-1"; writing the empty text stores "*AUCUNE*" and reads back empty; another
// name is stored and read as it is.
constexpr wchar_t kImageParDefaut[] = L"-1";
// The add option of a row that the blank input row becomes.
constexpr uint32_t kAjoutDepuisSaisie = 0x80;
// The properties whose numbers name other things to other objects: a row's collapsed state, its cells'
// background and its image.
constexpr Property kProprieteReplie = Property::BreakState;      // 147
constexpr Property kProprieteFond = Property::TextMargin;        // 148
constexpr Property kProprieteImage = Property::RowDetailWindow;  // 330

// The row's style: the row style, or the odd-row style for an odd row.
const CStyleTexte* pclStyleLigne(CChampTable& table, int64_t nLigne) { return table.pclGetStyleLigne(nLigne); }
}  // namespace

namespace {
// A colour written as this stands for the default colour.
constexpr int32_t kCouleurParDefautLangage = -3;
// What the default colour and no colour read as.
constexpr int32_t kLectureSansCouleur = -1;
}  // namespace

// The default colour and the absence of colour are two distinct stored values, but both read as
// -1, so a reader cannot tell them apart. Other colours go through nCouleurRGB before they become
// an integer.
int32_t ox::nCouleurLue(uint32_t nCouleur) {
  if (nCouleur == kCouleurDefaut || nCouleur == kSansCouleur) return kLectureSansCouleur;
  return static_cast<int32_t>(nCouleurRGB(nCouleur));
}

// Here -3 is the one number that is translated, to the default colour; the rest is cast unchanged.
// The -1 that nCouleurLue answers is therefore not turned back into kCouleurDefaut by this
// function: it goes on as 0xFFFFFFFF.
uint32_t ox::nCouleurEcrite(const CValeur& valeur) {
  const int32_t n = nValeurEntier(valeur);
  return n == kCouleurParDefautLangage ? kCouleurDefaut : static_cast<uint32_t>(n);
}

// ---- Life

HRESULT CElementColonne::hrCree(CObjet** ppObjet) {
  // The element starts with a null table and row 0. Row 0 alone does not make it usable: bARangee
  // and bResoutAjout both test the table first and answer false.
  return ox::hrCreeObjet<CElementColonne>(ppObjet, nullptr, nullptr, int64_t{0});
}

// The row number is kept unchecked. Besides a real row it may be -1, for no row, or
// kTableRowToAppend, for a row that is added at the first write that calls bResoutAjout.
CElementColonne::CElementColonne(CChampTable* pclTable, int64_t nLigne) : m_table(pclTable), m_nLigne(nLigne) {}

// ---- The row

bool CElementColonne::bARangee() const { return m_table.Get() && m_nLigne != -1 && m_nLigne != ox::kTableRowToAppend; }

// The writing counterpart of bARangee: a row still to append is added to the table here. The new
// number replaces the marker in m_nLigne, so a second write through the same element reaches the
// same row instead of adding another. Writers call this before they use m_nLigne and give up when
// it answers false.
bool CElementColonne::bResoutAjout() {
  CChampTable* pclTable = m_table.Get();
  if (!pclTable || m_nLigne == -1) return false;
  // The marker is overwritten even when the table refuses the row: a negative result stays in
  // m_nLigne and the test below answers false.
  if (m_nLigne == ox::kTableRowToAppend) m_nLigne = pclTable->nAjoute(ox::kAddRedraw);
  return m_nLigne >= 0;
}

// An element without a row, or a row without a record, answers 0, which looks the same as a row
// with no flag set. Callers for whom the difference matters test bARangee as well, as bEstVisible
// does.
uint32_t CElementColonne::nDrapeaux() const {
  const ox::RowRecord* pclLigne = bARangee() ? m_table.Get()->pclGetLigne(m_nLigne) : nullptr;
  return pclLigne ? pclLigne->nDrapeaux : 0;
}

// Does nothing for an element without a table or a row, so writers may call it without testing
// again.
void CElementColonne::RedessineLigne() {
  if (bARangee()) m_table.Get()->RedessineLigne(m_nLigne, 0);
}

// ---- Root operations

CObjet* CElementColonne::pclGetElementIndice(int32_t nIndice) {
  // The row itself is not tested here, only the column index: an element whose row is -1 or still
  // to append passes that number on to the cell element as it stands.
  CChampTable* pclTable = m_table.Get();
  // A row without table has no column: every index is out of range.
  const int32_t nColonnes = pclTable ? pclTable->nGetNbColonnes() : 0;
  // The index is 1-based. With 3 columns, 1 to 3 are accepted and 0 or 4 raises the error; index 3
  // then becomes column 2 in the cell element.
  if (nIndice < 1 || nIndice > nColonnes) {
    // The name goes into the error message, and building it needs a table. Without one the message
    // gets an empty name and a column count of 0.
    const CChaine sNom = pclTable ? ox::sNomLigne(*pclTable, m_nLigne) : CChaine();
    throw _CXErrorModule1(ox::kErrorElementNumberOutOfRange, nIndice, sNom.pszOuVide(), nColonnes);
  }
  // The table cannot be null from here on: without a table the column count is 0, so the range
  // test above has already thrown for whatever index was asked. A tree table needs its own kind of
  // cell element, so it is tried first.
  if (CChampTableHierarchique* pclArbre = pclTable->pclCommeTableHierarchique())
    return new CElementCelluleArbre(pclArbre, m_nLigne, nIndice - 1);
  // A new element is built on each call, so asking twice for the same index gives two distinct
  // objects on the same cell.
  return new CElementCellule(pclTable, m_nLigne, nIndice - 1);
}

// The row has no font of its own: the cell of column 0 answers for it, then the row's style when
// that cell has no record. The pointer leads into that record or into the style itself, not to a
// copy, so a change made through it on a row without a cell record reaches the style.
CPolice* CElementColonne::pclGetPolice() {
  CChampTable* pclTable = m_table.Get();
  // bARangee also covers the null table, so it must stay on the left of the test: the column count
  // is read through pclTable. With no column there is no first cell to answer, and the result is
  // null even though the row has a style.
  if (!bARangee() || pclTable->nGetNbColonnes() == 0) return nullptr;
  if (CInfoCellule* pclInfo = pclTable->pclGetInfoCellule(m_nLigne, 0)) return &pclInfo->police();
  const CStyleTexte* pclStyle = pclStyleLigne(*pclTable, m_nLigne);
  return pclStyle ? &const_cast<CStyleTexte*>(pclStyle)->police() : nullptr;
}

// The font is written into the record of each column's cell, since the row keeps none. Reading it
// back through pclGetPolice then finds the record of column 0.
void CElementColonne::SetPolice(const LOGFONTW& police, uint32_t nCouleur) {
  if (!bResoutAjout()) return;
  CChampTable* pclTable = m_table.Get();
  for (int32_t c = 0; c < pclTable->nGetNbColonnes(); ++c) {
    // Writers create the missing cell record, where readers use pclGetInfoCellule and fall back on
    // the style when there is none. A cell whose record cannot be had is passed over and the
    // following columns still get the font.
    CInfoCellule* pclInfo = pclTable->pclCreeInfoCellule(m_nLigne, c);
    if (!pclInfo) continue;
    pclInfo->SetPolice(police);
    // kCouleurNonFixee means that the caller gave a font without a colour: the cells then keep the
    // colours they have.
    if (nCouleur != ox::kCouleurNonFixee) pclInfo->SetCouleur(nCouleur);
  }
  // The height is fitted after the loop, once the cells hold the new font; measured earlier, it
  // would come from the old one. The redraw follows so that the row is painted at its final
  // height.
  pclTable->AjusteHauteurLigne(m_nLigne, ox::kTableRowHeightKeepControls, -1);
  RedessineLigne();
}

// The value passes through a local CValeur so that both cases, row or no row, share the conversion
// and the hand-over to the receiver at the end.
void CElementColonne::LitValeur(CRecepteurValeur& recepteur) {
  CChampTable* pclTable = m_table.Get();
  CValeur valeur;
  if (!bARangee()) {
    // The empty text, an 8-bit one in the table's code page when its window works with 8-bit texts.
    valeur.SetChaine(L"");
  } else {
    // TODO(table): a table with a stored-value expression answers the expression's value for the row. Waits on
    // the list's stored-value source and expression texts and on their evaluation for a row
    // (`bAExpressionMemorisee`, `bEvalueValeurMemorisee`): the list's description record holds neither text, and
    // nothing says how a row's value is evaluated.
    pclTable->GetValeurLigne(m_nLigne, valeur, 0);
  }
  // The conversion applies to the empty text as well as to a row's value. It needs the table, so
  // an element without one hands over the empty text as it was set above.
  if (pclTable) ConvertitValeurSelonMode(pclTable, valeur);
  recepteur.Affecte(valeur, 0);
}

// The row test is needed because nDrapeaux answers 0 for an element without a row, which would
// otherwise count as visible. This looks at the hidden flag, not at whether the row is scrolled
// into view.
bool CElementColonne::bEstVisible() { return bARangee() && !(nDrapeaux() & ox::kRowHiddenInGroup); }

// The order of the tests sets the precedence if several flags are on: greyed wins over state 5,
// which wins over no input. The writer of the State property leaves at most one of the three set,
// but these are ordinary record flags and this method does not rely on that.
int32_t CElementColonne::nGetEtat() {
  const uint32_t nFlags = nDrapeaux();
  if (nFlags & ox::kRowSkippedByRange) return ox::kTableStateGreyed;
  if (nFlags & ox::kRowState5) return ox::kTableState5;
  if (nFlags & ox::kTableRowNoInput) return ox::kTableStateNoInput;
  return 0;
}

// An element without a row answers 0, which the Height writer also compares against. The result is
// in the table's screen units; the Height property converts it before giving it out.
int32_t CElementColonne::nGetHauteur() {
  if (!bARangee()) return 0;
  // The row's own height, without the pixel that the grid line adds below it.
  return m_table.Get()->nGetHauteurLigne(m_nLigne, 1);
}

// ---- The height

void CElementColonne::SetHauteurLigne(int32_t nHauteur, bool bAjuste, bool bGardeInitiale) {
  // bAjuste tells the table at once how much the row grew or shrank; without it only the total
  // height is marked for a new count. bGardeInitiale changes the current height and leaves the
  // initial one, as for a row that grows while it is edited.
  CChampTable* pclTable = m_table.Get();
  // A row to append is not added here, unlike in the property writers: the Height writer has
  // called bResoutAjout before it comes to this method.
  if (!pclTable || m_nLigne < 0) return;
  // The total height must be taken before anything is written. It serves twice at the end: for the
  // difference handed to the table and for the test that spots a row that shrank.
  const int32_t nAvant = pclTable->nGetHauteurLigneTotale(m_nLigne, 1);
  // A kind of 0 or more marks a special row, whose height is kept by kind in m_totaux. An ordinary
  // row answers a negative kind and keeps its height in its own attributes.
  if (const int32_t nGenre = pclTable->nGetLigneSpeciale(m_nLigne); nGenre >= 0) {
    // kTableSpecialRowOrdinaryHeight is a marker and not a length, so it is stored untouched:
    // taking it out of the scale would turn it into another number that no longer compares equal
    // to it.
    pclTable->m_totaux.SetHauteur96(nGenre, nHauteur == ox::kTableSpecialRowOrdinaryHeight
                                                ? nHauteur
                                                : ox::nHauteurLigneHorsEchelle(*pclTable, nHauteur));
    // The table keeps no layout of its own for its special rows: the height is all that changes.
  } else {
    // The height lives in attributes that a row may not have yet. When they cannot be created the
    // method leaves before any notification, since no height has changed.
    CAttributsLigne* pclAttributs = pclTable->pclCreeAttributsLigne(m_nLigne);
    if (!pclAttributs) return;
    // Kept out of the zoom: measured from zoomed fonts or dragged on a zoomed table, the row takes its place at
    // 100 % and shows at every zoom from there.
    pclAttributs->nHauteur = pclTable->nHauteurLigneGardee(nHauteur);
    // Without bGardeInitiale the new height becomes the initial one too. With it, nHauteurInitiale
    // keeps the earlier value and the two fields may differ. The copy is made from the field just
    // written, so both are on the same unzoomed scale.
    if (!bGardeInitiale) pclAttributs->nHauteurInitiale = pclAttributs->nHauteur;
    // A fit to the content says afterwards which column it measured.
    pclAttributs->nColonneHauteur = ox::kTableRowHeightGiven;
    // Once one row has a height of its own, positions can no longer be taken as a multiple of one
    // common height. The flag is raised here and not lowered again, even if the height given
    // equals that of the other rows.
    pclTable->m_bHauteursVariables = 1;
  }
  // Scrolling is limited to the row that is both edited and current, and to a fitted growth. The
  // row must also lie below the first visible one: scrolling down from a row already at the top
  // would carry its beginning out of view.
  if (bGardeInitiale && bAjuste && pclTable->m_bEnSaisie && pclTable->m_nLigneSaisie == m_nLigne &&
      m_nLigne == pclTable->nGetLigneEnCours() && m_nLigne > pclTable->m_nPremiereLigneVisible) {
    // The row edited in place stays in view when it grows past the bottom.
    RECT client{};
    // The row's rectangle is asked for after the new height has been stored, so its bottom edge is
    // the new one when compared with the client area.
    pclTable->GetRectClient(client);
    if (pclTable->rcGetLigne(m_nLigne).bottom > client.bottom) pclTable->DefileBas(0);
  }
  // Read back from the table instead of computed from nHauteur, since zoom, grid line or the
  // table's own rules may make the row's total differ from the height asked for.
  const int32_t nApres = pclTable->nGetHauteurLigneTotale(m_nLigne, 1);
  if (bAjuste) {
    // The difference is signed: a row that goes from 20 to 32 gives 12, and from 32 to 20 gives
    // -12. A row that took no room before and still measures 0 under the other way of measuring
    // gives 0, so the table does not shift the rows below it.
    const int32_t nDifference = nAvant == 0 && pclTable->nGetHauteurLigneTotale(m_nLigne, 0) == 0 ? 0 : nApres - nAvant;
    // The table receives the height as the caller gave it, together with the measured difference;
    // the two need not agree.
    pclTable->HauteurLigneChangee(m_nLigne, nHauteur, nDifference);
  } else {
    // No difference is passed on here: the rows are not moved at once, and the total is worked out
    // again from the heights later.
    pclTable->InvalideHauteurTotale();
  }
  // A row that shrank may leave the scroll range too long: the range is taken from the heights as they are now.
  if (nApres < nAvant) pclTable->DemandeMajAscenseurVertical();
}

// ---- Properties

bool ox::bLitReferenceFond(CValeur& valeur, CFond& fond) {
  // Answers false and leaves the fill untouched when the value is not a fill reference, so the
  // caller can go on to read the same value as a number. The local carrier is declared before the
  // conversion so that it outlives the text, which may lie in it.
  CValeur porteur;
  CChaine sDescription;
  if (!bEstReferenceFond(pszValeurEnChaine(valeur, porteur), &sDescription)) return false;
  // What goes into the fill is the description extracted from the reference, not the whole text of
  // the value.
  fond.SetDescription(sDescription.pszOuVide());
  return true;
}

namespace {
// A special row's caption, the empty text on any other row.
void LitLibelleSpecial(CElementColonne& ligne, CValeur& resultat) {
  // Without a table the kind is set to -1, so the table is used below only when the kind is 0 or
  // more, which implies that there is one.
  CChampTable* pclTable = ligne.pclGetTable();
  const int32_t nGenre = pclTable ? CChampTable::nGetLigneSpeciale(ligne.nGetLigne()) : -1;
  resultat.SetChaine(nGenre >= 0 ? pclTable->pszGetLibelleLigneSpeciale(nGenre) : L"");
}

// Writing a caption does not add a pending row: the row number is examined as it stands, and a
// number that is not a special row's changes nothing.
ox::PropertyChange EcritLibelleSpecial(CElementColonne& ligne, CValeur& valeur) {
  CChampTable* pclTable = ligne.pclGetTable();
  const int32_t nGenre = pclTable ? CChampTable::nGetLigneSpeciale(ligne.nGetLigne()) : -1;
  if (nGenre < 0) return ox::PropertyChange::Unchanged;
  CValeur porteur;
  pclTable->SetLibelleLigneSpeciale(nGenre, pszValeurEnChaine(valeur, porteur));
  // The redraw is asked for without a rectangle, so it is not limited to this row.
  pclTable->Invalide(nullptr, 0);
  return ox::PropertyChange::Changed;
}
}  // namespace

// Gives the table that links each property to a reader and a writer. The functions capture nothing
// and get the element as a parameter, so one table serves the elements of the class whatever their
// row. A null in place of a reader or a writer means that the entry supplies none for that
// direction. Writers answer Unchanged when they gave up or had nothing to do.
const ox::PropertyTable& CElementColonne::ProprietesClasse() {
  using ox::PropertyChange;
  // Built at the first call and kept until the program ends. It starts from the parent class's
  // table, so properties that are not listed here are still those of CObjetElement.
  static const ox::PropertyTable
      table = ox::PropertyTable::De<CElementColonne>(CObjetElement::ProprietesClasse(),
                                                     {
                                                         // The table's name with the 1-based row: "Orders[5]".
                                                         {Property::Name,
                                                          [](CElementColonne& ligne, CValeur& resultat) {
                                                            CChampTable* pclTable = ligne.m_table.Get();
                                                            if (!pclTable) {
                                                              resultat.SetChaine(L"");
                                                              return;
                                                            }
                                                            // The same naming function serves the out-of-range
                                                            // error of pclGetElementIndice, so a message names
                                                            // the row as this property does.
                                                            const CChaine sNom =
                                                                ox::sNomLigne(*pclTable, ligne.m_nLigne);
                                                            resultat.SetChaine(sNom.pszOuVide());
                                                          },
                                                          nullptr},
                                                         // The value as a text cut at its tabs becomes the row's
                                                         // values.
                                                         {Property::Value, nullptr,
                                                          [](CElementColonne& ligne, CValeur& valeur) {
                                                            // Adding the pending row has to come first: m_nLigne
                                                            // is passed below and holds a real row number only
                                                            // after this call. Writing the value of a row to
                                                            // append therefore adds one row and then fills it.
                                                            if (!ligne.bResoutAjout()) return PropertyChange::Unchanged;
                                                            CValeur porteur;
                                                            ligne.m_table.Get()->nModifieLigneTexte(
                                                                pszValeurEnChaine(valeur, porteur), ligne.m_nLigne);
                                                            return PropertyChange::Changed;
                                                          }},
                                                         {Property::Caption,
                                                          [](CElementColonne& l, CValeur& r) {
                                                            LitLibelleSpecial(l, r);
                                                          },
                                                          [](CElementColonne& l, CValeur& v) {
                                                            return EcritLibelleSpecial(l, v);
                                                          }},
                                                         {Property::Captions,
                                                          [](CElementColonne& l, CValeur& r) {
                                                            // This entry shares its reader and writer with the
                                                            // previous one, so both properties act on the same
                                                            // caption of the special row.
                                                            LitLibelleSpecial(l, r);
                                                          },
                                                          [](CElementColonne& l,
                                                             CValeur& v) { return EcritLibelleSpecial(l, v); }},
                                                         {Property::Height,
                                                          [](CElementColonne& ligne, CValeur& resultat) {
                                                            // An element without a row answers a plain 0, which
                                                            // needs no conversion from the screen's scale.
                                                            if (!ligne.bARangee()) {
                                                              resultat.SetEntier(0);
                                                              return;
                                                            }
                                                            ligne.m_table.Get()->SetEcranDansValeur(
                                                                resultat, ligne.nGetHauteur());
                                                          },
                                                          [](CElementColonne& ligne, CValeur& valeur) {
                                                            // A pending row is added before the height is
                                                            // compared, so the row exists afterwards even if the
                                                            // height turns out to be the same and the writer
                                                            // answers Unchanged.
                                                            if (!ligne.bResoutAjout()) return PropertyChange::Unchanged;
                                                            CChampTable* pclTable = ligne.m_table.Get();
                                                            // The value is brought to the table's scale before
                                                            // the comparison with nGetHauteur, which answers in
                                                            // that scale. A negative length counts as 0: -5
                                                            // becomes 0.
                                                            const int32_t nHauteur =
                                                                std::max(pclTable->nValeurEnLongueurEchelle(valeur), 0);
                                                            // The same height again changes nothing.
                                                            if (nHauteur == ligne.nGetHauteur() &&
                                                                !pclTable->bHauteurLigneDistincte())
                                                              return PropertyChange::Unchanged;
                                                            // A row showing its detail keeps its cells' height: the
                                                            // detail takes the rest of the new height.
                                                            const int32_t nCellules = pclTable->nSuitDetailHauteurLigne(
                                                                ligne.m_nLigne, nHauteur);
                                                            // The table keeps no deferred-layout flag: the row is laid
                                                            // out at once.
                                                            ligne.SetHauteurLigne(nCellules, true, false);
                                                            return PropertyChange::Changed;
                                                          }},
                                                         {Property::TextColour,
                                                          [](CElementColonne& ligne, CValeur& resultat) {
                                                            CChampTable* pclTable = ligne.m_table.Get();
                                                            if (!ligne.bARangee()) {
                                                              resultat.SetEntier(0);
                                                              return;
                                                            }
                                                            // The search has two steps: the colour of the first
                                                            // cell's record, then the style's. A cell record
                                                            // whose colour is the default or none, for instance
                                                            // one created for its font alone, still lets the
                                                            // style answer.
                                                            uint32_t nCouleur = ox::kCouleurDefaut;
                                                            if (CInfoCellule* pclInfo =
                                                                    pclTable->pclGetInfoCellule(ligne.m_nLigne, 0))
                                                              nCouleur = pclInfo->nGetCouleur();
                                                            if (nCouleur == ox::kCouleurDefaut ||
                                                                nCouleur == ox::kSansCouleur)
                                                              if (const CStyleTexte* pclStyle =
                                                                      pclStyleLigne(*pclTable, ligne.m_nLigne))
                                                                nCouleur = pclStyle->nGetCouleur();
                                                            resultat.SetEntier(ox::nCouleurLue(nCouleur));
                                                          },
                                                          [](CElementColonne& ligne, CValeur& valeur) {
                                                            if (!ligne.bResoutAjout()) return PropertyChange::Unchanged;
                                                            CChampTable* pclTable = ligne.m_table.Get();
                                                            // The colour is decoded once, before the loop, so
                                                            // the cells of the row receive the same number,
                                                            // including kCouleurDefaut when the value is -3.
                                                            const uint32_t nCouleur = ox::nCouleurEcrite(valeur);
                                                            for (int32_t c = 0; c < pclTable->nGetNbColonnes(); ++c)
                                                              if (CInfoCellule* pclInfo =
                                                                      pclTable->pclCreeInfoCellule(ligne.m_nLigne, c))
                                                                pclInfo->SetCouleur(nCouleur);
                                                            ligne.RedessineLigne();
                                                            // An open cell editor paints its own text, which
                                                            // redrawing the row does not change. A second pass
                                                            // therefore updates the editor of each column once
                                                            // the cells hold the new colour.
                                                            for (int32_t c = 0; c < pclTable->nGetNbColonnes(); ++c)
                                                              pclTable->MetAJourEditeurCellule(ligne.m_nLigne, c);
                                                            return PropertyChange::Changed;
                                                          }},
                                                         {Property::BackgroundColour,
                                                          [](CElementColonne& ligne, CValeur& resultat) {
                                                            CChampTable* pclTable = ligne.m_table.Get();
                                                            if (!ligne.bARangee()) {
                                                              resultat.SetEntier(0);
                                                              return;
                                                            }
                                                            const CStyleTexte* pclStyle =
                                                                pclStyleLigne(*pclTable, ligne.m_nLigne);
                                                            // Unlike the text colour, the style here is the
                                                            // starting value and a record on the first cell
                                                            // replaces it outright. With such a record holding
                                                            // the default background, the property reads -1
                                                            // whatever the style's background is.
                                                            uint32_t nCouleur = pclStyle ? pclStyle->nGetCouleurFond()
                                                                                         : ox::kCouleurDefaut;
                                                            if (CInfoCellule* pclInfo =
                                                                    pclTable->pclGetInfoCellule(ligne.m_nLigne, 0))
                                                              nCouleur = pclInfo->nGetCouleurFond();
                                                            resultat.SetEntier(ox::nCouleurLue(nCouleur));
                                                          },
                                                          [](CElementColonne& ligne, CValeur& valeur) {
                                                            if (!ligne.bResoutAjout()) return PropertyChange::Unchanged;
                                                            CChampTable* pclTable = ligne.m_table.Get();
                                                            // The new row's code may let the table go.
                                                            const ox::KeepAlive alive(*pclTable);
                                                            // The blank input row is turned into a stored row
                                                            // before it is coloured, so that the colour has a
                                                            // row to belong to. This can run the application's
                                                            // code, which is why the guard is taken just above.
                                                            if (pclTable->bEstLigneSaisie(ligne.m_nLigne))
                                                              pclTable->nAjouteLigneTexte(L"", kAjoutDepuisSaisie);
                                                            // The table pointer must not be used after a failed
                                                            // test. The writer leaves with Unchanged, before the
                                                            // colour is set.
                                                            if (!alive.Continue()) return PropertyChange::Unchanged;
                                                            pclTable->SetCouleurFondLigne(ligne.m_nLigne,
                                                                                          ox::nCouleurEcrite(valeur));
                                                            return PropertyChange::Changed;
                                                          }},
                                                         {Property::State, nullptr,
                                                          [](CElementColonne& ligne, CValeur& valeur) {
                                                            if (!ligne.bResoutAjout()) return PropertyChange::Unchanged;
                                                            CChampTable* pclTable = ligne.m_table.Get();
                                                            // The state is kept as flags in the row's record; a
                                                            // row without a record has nowhere to keep it, so
                                                            // nothing changes.
                                                            ox::RowRecord* pclLigne =
                                                                pclTable->pclGetLigne(ligne.m_nLigne);
                                                            if (!pclLigne) return PropertyChange::Unchanged;
                                                            // Starting at 0 means that a conversion that writes
                                                            // nothing leaves the row in its ordinary state.
                                                            int32_t nEtat = 0;
                                                            nValeurVersEntier(valeur, &nEtat);
                                                            // The bit has to go before the comparisons below:
                                                            // they test for equality, and a state that still
                                                            // carried it would match none of them.
                                                            nEtat &= ~ox::kTableStateIgnoredBit;
                                                            // The three state flags are cleared together and at
                                                            // most one is set again, so a new state replaces the
                                                            // old one instead of adding to it. The record's
                                                            // other flags, such as hidden or expanded detail,
                                                            // are left alone. A number that matches none of the
                                                            // three leaves the ordinary state, which nGetEtat
                                                            // reads as 0.
                                                            pclLigne->nDrapeaux &=
                                                                ~(ox::kRowSkippedByRange | ox::kRowState5 |
                                                                  ox::kTableRowNoInput);
                                                            if (nEtat == ox::kTableStateGreyed)
                                                              pclLigne->nDrapeaux |= ox::kRowSkippedByRange;
                                                            if (nEtat == ox::kTableState5)
                                                              pclLigne->nDrapeaux |= ox::kRowState5;
                                                            if (nEtat == ox::kTableStateNoInput)
                                                              pclLigne->nDrapeaux |= ox::kTableRowNoInput;
                                                            // The cells are refreshed after the flags have
                                                            // reached their final value, since a refresh in
                                                            // between would show a row with no state.
                                                            for (int32_t c = 0; c < pclTable->nGetNbColonnes(); ++c)
                                                              pclTable->RafraichitCellule(ligne.m_nLigne, c);
                                                            return PropertyChange::Changed;
                                                          }},
                                                         {Property::DisplayedValue,
                                                          [](CElementColonne& ligne, CValeur& resultat) {
                                                            if (!ligne.bARangee()) {
                                                              // An 8-bit empty text in the table's code page when its
                                                              // window works with 8-bit texts.
                                                              resultat.SetChaine(L"");
                                                              if (CChampTable* pclTable = ligne.m_table.Get())
                                                                ConvertitValeurSelonMode(pclTable, resultat);
                                                              return;
                                                            }
                                                            // The last argument is 1 here and 0 in LitValeur: it
                                                            // is what separates the displayed value from the
                                                            // plain value of the same row.
                                                            ligne.m_table.Get()->GetValeurLigne(ligne.m_nLigne,
                                                                                                resultat, 1);
                                                          },
                                                          nullptr},
                                                         {Property::Visible, nullptr,
                                                          [](CElementColonne& ligne, CValeur& valeur) {
                                                            // bARangee is used here instead of bResoutAjout, so
                                                            // hiding or showing an element that is still to
                                                            // append adds no row and changes nothing.
                                                            ox::RowRecord* pclLigne =
                                                                ligne.bARangee()
                                                                    ? ligne.m_table.Get()->pclGetLigne(ligne.m_nLigne)
                                                                    : nullptr;
                                                            if (!pclLigne) return PropertyChange::Unchanged;
                                                            // The flags are compared with this copy after the
                                                            // write, so hiding a row already hidden, or showing
                                                            // one already visible, skips the layout work below.
                                                            const uint32_t nAvant = pclLigne->nDrapeaux;
                                                            // The flag says hidden while the property says
                                                            // visible, so the sense is reversed: true clears the
                                                            // bit and false sets it.
                                                            if (bValeurBooleen(valeur))
                                                              pclLigne->nDrapeaux &= ~ox::kRowHiddenInGroup;
                                                            else
                                                              pclLigne->nDrapeaux |= ox::kRowHiddenInGroup;
                                                            if (pclLigne->nDrapeaux == nAvant)
                                                              return PropertyChange::Unchanged;
                                                            // A hidden row takes no room: the rows' heights differ.
                                                            ligne.m_table.Get()->m_bHauteursVariables = 1;
                                                            // Called last, when both the row's flag and the
                                                            // table's variable-height flag are up to date. It
                                                            // runs for a row shown again as well as for one just
                                                            // hidden.
                                                            ligne.m_table.Get()->ApresMasquageLigne(ligne.m_nLigne);
                                                            return PropertyChange::Changed;
                                                          }},
                                                         {Property::CharacterSet, nullptr,
                                                          [](CElementColonne& ligne, CValeur& valeur) {
                                                            if (!ligne.bResoutAjout()) return PropertyChange::Unchanged;
                                                            // The cells of the row read their texts in the character
                                                            // set's code page.
                                                            CChampTable* pclTable = ligne.m_table.Get();
                                                            const int32_t nPageCode =
                                                                nPageCodeDeCharset(nValeurEntier(valeur));
                                                            for (int32_t c = 0; c < pclTable->nGetNbColonnes(); ++c)
                                                              if (CInfoCellule* pclInfo =
                                                                      pclTable->pclCreeInfoCellule(ligne.m_nLigne, c))
                                                                pclInfo->SetPageCode(nPageCode);
                                                            // The parent's table is used directly so that the
                                                            // row element keeps the character set as well. Going
                                                            // through SetProprieteParId with the same property
                                                            // would come back to this writer and not end.
                                                            CObjetElement::ProprietesClasse().Ecrit(
                                                                ligne, Property::CharacterSet, valeur);
                                                            return PropertyChange::Changed;
                                                          }},
                                                         {Property::Selected,
                                                          [](CElementColonne& ligne, CValeur& resultat) {
                                                            // The row test stands on the left so that an element
                                                            // without a table answers false without going
                                                            // through the null pointer.
                                                            resultat.SetType1(
                                                                ligne.bARangee() &&
                                                                ligne.m_table.Get()->bEstLigneSelectionnee(
                                                                    ligne.m_nLigne));
                                                          },
                                                          [](CElementColonne& ligne, CValeur& valeur) {
                                                            if (!ligne.bResoutAjout()) return PropertyChange::Unchanged;
                                                            CChampTable* pclTable = ligne.m_table.Get();
                                                            // Deselecting is tried first and acts on this row
                                                            // alone. To select, a table that allows several rows
                                                            // adds this one to the selection, so rows 2 and 5
                                                            // set in turn are both selected; otherwise the
                                                            // table's single-selection call is used.
                                                            if (!bValeurBooleen(valeur))
                                                              pclTable->DeselectionneLigne(ligne.m_nLigne);
                                                            else if (pclTable->bMultiSelectionPossible())
                                                              pclTable->AjouteSelection(ligne.m_nLigne);
                                                            else
                                                              pclTable->SelectionneLigne(ligne.m_nLigne);
                                                            return PropertyChange::Changed;
                                                          }},
                                                         // A row has no state for greyed without input: greyed,
                                                         // a row without input is the greyed row, which takes no
                                                         // input either; no longer greyed, it keeps its other
                                                         // state.
                                                         {Property::Greyed, nullptr,
                                                          [](CElementColonne& ligne, CValeur& valeur) {
                                                            // For a row still to append this reads 0, as it has
                                                            // no flags yet; the State writer called below is
                                                            // what adds the row.
                                                            const int32_t nEtat = ligne.nGetEtat();
                                                            // Traced through: true gives greyed from whatever
                                                            // state; false on a row without input gives no input
                                                            // again; false on a greyed row, on state 5 or on an
                                                            // ordinary row gives 0.
                                                            const int32_t nNouvel = bValeurBooleen(valeur)
                                                                                        ? ox::kTableStateGreyed
                                                                                    : nEtat == ox::kTableStateNoInput
                                                                                        ? ox::kTableStateNoInput
                                                                                        : 0;
                                                            CValeur etat(nNouvel);
                                                            // Passing through the State property keeps the
                                                            // flags, the pending row and the refresh of the
                                                            // cells in one place.
                                                            ligne.SetProprieteParId(Property::State, etat);
                                                            return PropertyChange::Changed;
                                                          }},
                                                         {kProprieteReplie,
                                                          [](CElementColonne& ligne, CValeur& resultat) {
                                                            CChampTable* pclTable = ligne.m_table.Get();
                                                            // The detail is looked at first: a row that may have
                                                            // one answers from its expanded flag, and its group
                                                            // bits are not consulted. Another row is collapsed
                                                            // when the table has groups and one of its group
                                                            // bits is set. Without a row the answer stays false.
                                                            bool bReplie = false;
                                                            // A row that may show a detail is collapsed while its
                                                            // detail is closed.
                                                            if (ligne.bARangee() &&
                                                                pclTable->bLignePeutAvoirDetail(ligne.m_nLigne))
                                                              bReplie = !(ligne.nDrapeaux() & ox::kRowDetailExpanded);
                                                            else if (ligne.bARangee())
                                                              bReplie = pclTable->m_bGroupes &&
                                                                        (ligne.nDrapeaux() & ox::kRowGroupBits);
                                                            resultat.SetType1(bReplie);
                                                          },
                                                          nullptr},
                                                         {kProprieteFond,
                                                          [](CElementColonne& ligne, CValeur& resultat) {
                                                            CChampTable* pclTable = ligne.m_table.Get();
                                                            CInfoCellule* pclInfo =
                                                                ligne.bARangee()
                                                                    ? pclTable->pclGetInfoCellule(ligne.m_nLigne, 0)
                                                                    : nullptr;
                                                            // The first cell speaks for the row. What is read is
                                                            // a kind number, 0 when the cell has no record; a
                                                            // fill that was written by its description does not
                                                            // come back as text.
                                                            resultat.SetEntier(pclInfo ? pclInfo->nGetGenre() : 0);
                                                          },
                                                          [](CElementColonne& ligne, CValeur& valeur) {
                                                            if (!ligne.bResoutAjout()) return PropertyChange::Unchanged;
                                                            CChampTable* pclTable = ligne.m_table.Get();
                                                            // A fill named by its description goes into every cell of
                                                            // the row; any other value is a kind.
                                                            CFond fond;
                                                            // The value is tried as a fill reference before it
                                                            // is read as a number, because the reference is a
                                                            // text that would make no sense as a kind.
                                                            const bool bFond = ox::bLitReferenceFond(valeur, fond);
                                                            // The 0 is a placeholder that the loop does not use:
                                                            // with a fill, SetFond is called and SetGenre is
                                                            // not.
                                                            const int32_t nGenre = bFond ? 0 : nValeurEntier(valeur);
                                                            // The same fill or kind goes into the record of each
                                                            // column, although the reader looks at column 0
                                                            // alone. Writing column 0 only would read back
                                                            // correctly while the other cells kept their old
                                                            // background.
                                                            for (int32_t c = 0; c < pclTable->nGetNbColonnes(); ++c) {
                                                              CInfoCellule* pclInfo =
                                                                  pclTable->pclCreeInfoCellule(ligne.m_nLigne, c);
                                                              if (pclInfo && bFond)
                                                                pclInfo->SetFond(fond);
                                                              else if (pclInfo)
                                                                pclInfo->SetGenre(nGenre);
                                                            }
                                                            ligne.RedessineLigne();
                                                            return PropertyChange::Changed;
                                                          }},
                                                         {kProprieteImage,
                                                          [](CElementColonne& ligne, CValeur& resultat) {
                                                            CChampTable* pclTable = ligne.m_table.Get();
                                                            const ox::RowRecord* pclLigne =
                                                                ligne.bARangee() ? pclTable->pclGetLigne(ligne.m_nLigne)
                                                                                 : nullptr;
                                                            // The row's attributes hang from the record's
                                                            // untyped object pointer, and the cast is not
                                                            // checked at run time: a table row's pObjet must
                                                            // hold a CAttributsLigne or null. Reading creates no
                                                            // attributes, unlike the writer below.
                                                            const auto* pclAttributs =
                                                                pclLigne ? static_cast<const CAttributsLigne*>(
                                                                               pclLigne->pObjet)
                                                                         : nullptr;
                                                            // A row without attributes and a row whose name is
                                                            // "*AUCUNE*" read the same, as the empty text.
                                                            // Attributes that hold an empty name are a different
                                                            // case and read as "-1" below.
                                                            if (!pclAttributs ||
                                                                pclAttributs->sNomDetail.bEgal(kImageAucune)) {
                                                              resultat.SetChaine(L"");
                                                              return;
                                                            }
                                                            resultat.SetChaine(
                                                                pclAttributs->sNomDetail.bVide()
                                                                    ? kImageParDefaut
                                                                    : pclAttributs->sNomDetail.pszOuVide());
                                                          },
                                                          [](CElementColonne& ligne, CValeur& valeur) {
                                                            CChampTable* pclTable = ligne.m_table.Get();
                                                            // As for visibility, a row still to append is not
                                                            // added by this write.
                                                            if (!ligne.bARangee()) return PropertyChange::Unchanged;
                                                            CValeur porteur;
                                                            const wchar_t* pszTexte =
                                                                pszValeurEnChaine(valeur, porteur);
                                                            // The attributes are created whatever the text is,
                                                            // so even writing the empty text gives the row
                                                            // attributes, with "*AUCUNE*" as their name.
                                                            CAttributsLigne* pclAttributs =
                                                                pclTable->pclCreeAttributsLigne(ligne.m_nLigne);
                                                            if (!pclAttributs) return PropertyChange::Unchanged;
                                                            // The exact text "-1" is tested first, then the
                                                            // empty text, and the rest is taken as a name. The
                                                            // empty text cannot be stored as it is, because an
                                                            // empty stored name already stands for "-1".
                                                            if (wcscmp(pszTexte, kImageParDefaut) == 0)
                                                              pclAttributs->sNomDetail.Affecte(L"");
                                                            else if (!*pszTexte)
                                                              pclAttributs->sNomDetail.Affecte(kImageAucune);
                                                            else
                                                              pclAttributs->sNomDetail.Affecte(pszTexte);
                                                            pclTable->Invalide(nullptr, 0);
                                                            return PropertyChange::Changed;
                                                          }},
                                                     });
  // The reference stays valid after the return because the table is static; derived classes and
  // callers may keep it.
  return table;
}
