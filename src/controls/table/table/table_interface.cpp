// The interface object of a table: each slot calls the table's operation or reads and writes its field, 32-bit
// rows sign-extended to its rows. A slot whose operation is still to come answers as a table without it: 0, -1
// for an index or a row, the empty text, an empty rectangle, or nothing.
#include "controls/table/table/table_interface.h"

#include <algorithm>

#include "bridge/context/display_services.h"

#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_header_grid.h"
#include "controls/table/table/table_header_grid_interface.h"
#include "draw/text/text_style.h"

namespace {
// The extra-element zone's and the loading state's window names, by language (1: the French names) and edition
// (0: the desktop one).
constexpr int32_t kLanguageFrench = 1;
constexpr int32_t kEditionDesktop = 0;
// The least row height: the text's line height less a margin, never below 3 pixels.
constexpr int32_t kHauteurLigneMin = 3;
constexpr int32_t kMargeLigneMin = 2;

// Turns an integer field into the OXBOOL that the slots answer. Any non-zero value reads as true,
// so a field holding 4 answers the same as one holding 1.
OXBOOL Oui(int32_t b) { return Booleen(b != 0); }
// The way back from `Oui`: whatever differs from OXFALSE is stored as 1, so the flag fields
// written through it hold 0 or 1 and no other number that a caller may pass.
int32_t Drapeau(OXBOOL b) { return b != OXFALSE ? 1 : 0; }
}  // namespace

// Makes a new object at each call. The cast to `CInterfaceChamp*` comes before the loss of type to
// `void*`, because a base's address may differ from the whole object's; the receiver must cast
// back to that same base.
void* CChampTable::pclCreeInterface() { return static_cast<CInterfaceChamp*>(new CInterfaceChampTableSeule(*this)); }

// Any non-zero selector picks the first text and 0 the second. The getter below must keep the same
// test, so that a text written with selector 5 is read back with selector 1 as well.
void CChampTable::SetTexteOptionListe(int32_t nSelector, const wchar_t* pszTexte) {
  (nSelector != 0 ? m_sTexteListe638a : m_sTexteListe638b).Affecte(pszTexte);
}
const wchar_t* CChampTable::pszGetTexteOptionListe(int32_t nSelector) {
  return (nSelector != 0 ? m_sTexteListe638a : m_sTexteListe638b).pszOuVide();
}

// Accepts only a `CChampTable`, and this is what `Table()` relies on when it casts the list's
// control back without a check.
CInterfaceChampTable::CInterfaceChampTable(CChampTable& table) : CInterfaceChampListe(table) {}

// An unchecked downcast: `Champ()` knows its control by a more general type, and the constructor
// guarantees that it is a table. Building this interface over another kind of control would break
// every slot that goes through here.
CChampTable& CInterfaceChampTable::Table() const { return static_cast<CChampTable&>(Champ()); }

void CInterfaceChampTable::Trie() { Table().TrieSurToutesColonnes(-1); }

void CInterfaceChampTable::SetPosition(int32_t x, int32_t y) { Table().DeplaceAvecColonnesPosition(x, y); }

// ---- Columns

void CInterfaceChampTable::AjouteColonneExistante(CObjet* pclColonne) {
  // The cast is checked at run time: an object that is not a column reaches the table as null, as
  // a null argument does, and not as a wrongly typed pointer.
  Table().AjouteColonneExistante(dynamic_cast<CColonne*>(pclColonne));
}
void* CInterfaceChampTable::pclAjouteNouvelleColonne(const wchar_t* pszNom, int32_t nGenre) {
  // The new column leaves as the address of its `CObjet` base, the type in which the two slots for
  // existing columns take a column. A null result stays null through the cast.
  return static_cast<CObjet*>(Table().AjouteNouvelleColonne(pszNom, nGenre));
}
void CInterfaceChampTable::InsereColonneExistante(CObjet* pclColonne, int32_t nPosition) {
  Table().InsereColonneExistante(dynamic_cast<CColonne*>(pclColonne), nPosition);
}
void CInterfaceChampTable::InsereNouvelleColonne(const wchar_t* pszNom, int32_t nGenre, int32_t nPosition) {
  Table().InsereNouvelleColonne(pszNom, nGenre, nPosition);
}
OXBOOL CInterfaceChampTable::bSupprimeColonne(int32_t nColonne) { return Booleen(Table().bSupprimeColonne(nColonne)); }
int32_t CInterfaceChampTable::nGetNbColonnes() {
  CChampTable& table = Table();
  // Two counts exist. A control of the plain table type whose window has an origin answers the
  // number of described columns; any other answers the columns it has now. The slots that check a
  // column index use `bIndiceColonneValide`, not this count.
  const bool bDecrites = table.nGetType() == ox::kTableType && table.bFenetreAvecOrigine();
  return bDecrites ? table.nGetNbColonnesDecrites() : table.nGetNbColonnes();
}
void* CInterfaceChampTable::pclGetInterfaceColonne(int32_t nColonne) {
  CChampTable& table = Table();
  // The index is checked before the column is fetched, and an invalid one gives null. The table's
  // own `pclGetInterfaceColonne` makes the same check and call, so a change to one belongs in
  // both.
  return table.bIndiceColonneValide(nColonne) ? table.pclGetColonne(nColonne)->pclGetInterface() : nullptr;
}
// Takes a place in display order and gives a column index. The layout code skips a negative answer
// as a place with no column to show, and a caller should be ready for it too.
int32_t CInterfaceChampTable::nGetColonneAffichee(int32_t nPosition) { return Table().nGetColonneAffichee(nPosition); }
int32_t CInterfaceChampTable::nGetNbColonnesDecrites() { return Table().nGetNbColonnesDecrites(); }
int32_t CInterfaceChampTable::nChercheColonne(const wchar_t* pszNom) { return Table().nChercheColonne(pszNom); }
void CInterfaceChampTable::SetLargeurColonne(int32_t nColonne, int32_t nLargeur) {
  Table().SetLargeurColonne(nColonne, nLargeur);
}
// A column's alignment, 0 left, 1 centred, 2 right: its cell control takes it when its kind lays out a text, and a
// column that refuses it (an image) keeps its own.
void CInterfaceChampTable::SetAlignementColonne(int32_t nColonne, int32_t nAlignement) {
  CChampTable& table = Table();
  // The order of the tests matters: the index must be valid before the column is fetched.
  // `bSetGenreTexte` both applies the alignment and tells whether it was accepted, so a refusal
  // leaves before the repaint.
  if (!table.bIndiceColonneValide(nColonne) || !table.pclGetColonne(nColonne)->bSetGenreTexte(nAlignement)) return;
  // Without a window there is nothing to repaint; the column already holds its new alignment for
  // when it is first drawn.
  if (table.hGetHwnd()) table.Invalide(nullptr, 0);
}
void CInterfaceChampTable::EchangeColonnes(int32_t nColonne1, int32_t nColonne2) {
  Table().EchangeColonnes(nColonne1, nColonne2);
}
void CInterfaceChampTable::AjusteLargeursColonnes() { Table().AjusteLargeursColonnes(false, false); }
OXBOOL CInterfaceChampTable::bGetLargeursOptimales(void* pclContexte, CValeur* pclLargeurs, int32_t nNombre) {
  // The table takes the widths by reference, so a null pointer has to be stopped here; it answers
  // false and the table is not called.
  return Booleen(pclLargeurs && Table().bGetLargeursOptimales(pclContexte, *pclLargeurs, nNombre));
}
// The edit columns' setting has no described meaning: it is not kept and reads as 0.
void CInterfaceChampTable::SetReglageColonneSaisie(int32_t, int32_t) {}
int32_t CInterfaceChampTable::nGetReglageColonneSaisie(int32_t) { return 0; }

// ---- Rows

int32_t CInterfaceChampTable::nGetNbLignes() { return static_cast<int32_t>(Table().nGetNbLignes()); }
int32_t CInterfaceChampTable::nAjouteLigneValeurs(CValeur* pValeurs, uint32_t nOptions) {
  return static_cast<int32_t>(Table().nAjouteLigneValeurs(pValeurs, nOptions));
}
int32_t CInterfaceChampTable::nAjouteLigneTexte(const wchar_t* pszTexte, uint32_t nOptions) {
  return static_cast<int32_t>(Table().nAjouteLigneTexteW(pszTexte, nOptions));
}
// No row operation has a number of its own: the slot answers nothing.
intptr_t CInterfaceChampTable::nOperationLigne(int32_t, int32_t) { return 0; }
void CInterfaceChampTable::SupprimeLigne32(int32_t nLigne) { Table().SupprimeLigne32(nLigne); }
int32_t CInterfaceChampTable::nInsereLigneTexte(int32_t nLigne, const wchar_t* pszTexte) {
  // The text's rows go in before the row (a negative row: before the first; past the last: after the last); where
  // the first of them stands, or -1.
  CChampTable& table = Table();
  // The count before the insertion serves twice: to tell an insertion from an append, and
  // afterwards to see whether any row went in.
  const int64_t nAvant = table.nGetNbLignes();
  // With 5 rows, row 2 stays 2, row -3 becomes 0, and rows 5 and 9 become -1, which asks for an
  // append. In an empty table row 0 is already past the last, so it appends too.
  const int64_t nDepart = nLigne >= nAvant ? -1 : std::max<int64_t>(nLigne, 0);
  // Noted before the call, so that a row already being added beforehand is not mistaken below for
  // one that this call began.
  const bool bAjoutEnCours = table.m_source.nLigneEnAjout != -1;
  // (A new row's code may let the table go.)
  int64_t nPremiere = -1;
  // A result of -1 is a failure and ends here. Otherwise the place of the first inserted row comes
  // back through `nPremiere`, not through the return value.
  if (table.nAjouteLignesTexte(pszTexte, nDepart, &nPremiere) == -1) return -1;
  // A table that browses its source does not count the row it has begun, which stands where the table put it (in
  // its full view, at the last row shown whole).
  if (!bAjoutEnCours && table.m_source.nLigneEnAjout != -1) return static_cast<int32_t>(table.m_source.nLigneEnAjout);
  if (table.nGetNbLignes() == nAvant) return -1;
  // (A table kept sorted puts the rows at their sorted places, not at the one asked.)
  return static_cast<int32_t>(nPremiere);
}
int32_t CInterfaceChampTable::nGetCelluleEnPoint(int32_t x, int32_t y, int32_t* pnColonne) {
  // The row under the point (the first row of a merge that covers it), and the column of the cell there.
  CChampTable& table = Table();
  // Row and column are looked up separately, so the caller's column is written even when no row
  // lies under the point and the slot answers -1. A caller that wants only the row may pass null
  // for the column.
  const int64_t nLigne = table.nGetLigneEnPoint(x, y);
  if (pnColonne) *pnColonne = table.nGetColonneCelluleEnPoint(x, y);
  // A row number too large for 32 bits is answered as -1, since cutting it down would name a
  // different row.
  return nLigne < 0 || nLigne > INT32_MAX ? -1 : static_cast<int32_t>(nLigne);
}

// ---- Geometry

int32_t CInterfaceChampTable::nGetHauteurEntete() { return Table().m_nHauteurEntete; }
int32_t CInterfaceChampTable::nGetHauteurLigneMin() {
  // A text line of 20 pixels gives 18. One of 4 pixels would give 2, so the lower bound makes it
  // 3.
  return std::max(kHauteurLigneMin, Table().nGetHauteurLigneTexte() - kMargeLigneMin);
}
int32_t CInterfaceChampTable::nGetLargeurTotale() { return Table().nGetLargeurTotale(); }
int32_t CInterfaceChampTable::nGetLargeurPlage(int32_t nPremiere, int32_t nFin, uint32_t nDrapeaux) {
  return Table().nGetLargeurPlage(nPremiere, nFin, nDrapeaux);
}
void CInterfaceChampTable::GetRectangleColonneAvecTitre(int32_t nColonne, RECT* prc) {
  // A null rectangle is accepted and then nothing is computed. The three rectangle slots that
  // follow keep the same rule.
  if (prc) *prc = Table().rcGetColonneAvecTitre(nColonne);
}
void CInterfaceChampTable::GetRectangleColonneInitiale(int32_t nColonne, RECT* prc) {
  if (prc) *prc = Table().rcGetColonneInitiale(nColonne);
}
void CInterfaceChampTable::GetRectangleZoneDonnees(RECT* prc) {
  if (prc) *prc = Table().rcGetZoneDonnees();
}
void CInterfaceChampTable::GetRectangleTitreColonne(int32_t nColonne, RECT* prc) {
  if (prc) *prc = Table().rcGetTitreColonne(nColonne);
}
void CInterfaceChampTable::RecalculeHauteurEntete() { Table().MajHauteurEntete(true); }
int32_t CInterfaceChampTable::nHauteurVers96(int32_t nHauteur) {
  CChampTable& table = Table();
  // A band of several header lines is given by one line's height.
  // TODO(schedule): the progress-planning columns' header lines count as well, once the planning exists.
  const int32_t nLignes = table.m_pclGrilleEntete ? table.m_pclGrilleEntete->nGetNbLignes() : 1;
  // A band of 90 over 3 header lines becomes 30 before the conversion to 96 dpi; the division
  // drops the remainder, so 100 becomes 33. The test for more than one line also keeps a grid
  // without lines from dividing by zero.
  if (table.bTitresMultilignes() && nLignes > 1) nHauteur /= nLignes;
  return table.nDpiVers96(nHauteur);
}
int32_t CInterfaceChampTable::nGetPageCodeEntete() {
  // A code page set for the whole application wins over the header font; 0 means that none is set
  // and the font's character set decides.
  if (nPageCodeApplication != 0) return static_cast<int32_t>(nPageCodeApplication);
  CStyleTexte* pclStyle = Table().pclGetStyleEntete();
  // Held in an integer as wide as a pointer because the next call takes the character set in place
  // of an address. A table without a header style uses the default character set.
  const uintptr_t nJeu = pclStyle ? pclStyle->police().nGetJeuCaracteres() : DEFAULT_CHARSET;
  CHARSETINFO info{};
  // With TCI_SRCCHARSET, Windows reads the first argument as the character set's number itself and
  // not as a pointer to it, hence the cast of the value and not of its address. When the
  // translation fails, the system's ANSI code page is answered.
  if (!TranslateCharsetInfo(reinterpret_cast<DWORD*>(nJeu), &info, TCI_SRCCHARSET))
    return static_cast<int32_t>(GetACP());
  // For example ANSI_CHARSET gives 1252 and SHIFTJIS_CHARSET gives 932.
  return static_cast<int32_t>(info.ciACP);
}
HWND CInterfaceChampTable::hGetFenetreTable() { return Table().hGetHwnd(); }
// The table's own window also serves for messages, so this slot and the one before it give the
// same handle.
HWND CInterfaceChampTable::hGetFenetreMessages() { return Table().hGetHwnd(); }

// ---- Options of the description

void CInterfaceChampTable::SetModeSelection(int32_t nMode) { Table().SetModeSelection(nMode); }
// The setter goes through the table's operation while this reads a field directly, so the pair
// agrees only as long as `SetModeSelection` keeps `m_nModeSelectionDecrit` up to date.
int32_t CInterfaceChampTable::nGetModeSelection() { return Table().m_nModeSelectionDecrit; }
void CInterfaceChampTable::SetOptionA(int32_t nOption) {
  CChampTable& table = Table();
  // Taken before the option changes: the update below needs the count as it was, and a count read
  // afterwards could already reflect the new option.
  const int64_t nAncien = table.nGetNbLignes();
  table.m_nOptionA = nOption;
  table.MetAJourNbLignes(0, nAncien, 1, 0);
}
int32_t CInterfaceChampTable::nGetOptionA() { return Table().m_nOptionA; }
void CInterfaceChampTable::SetColonneEtiree(int32_t nColonne) { Table().SetColonneEtiree(nColonne); }
int32_t CInterfaceChampTable::nGetColonneEtiree() { return Table().m_nColonneEtiree; }
void CInterfaceChampTable::SetLectureEnregistrement(OXBOOL b) { Table().m_bLectureEnregistrement = Drapeau(b); }
OXBOOL CInterfaceChampTable::bGetLectureEnregistrement() { return Oui(Table().m_bLectureEnregistrement); }
void CInterfaceChampTable::SetOptionD(int32_t nOption) { Table().m_nOptionD = nOption; }
int32_t CInterfaceChampTable::nGetOptionD() { return Table().m_nOptionD; }
void CInterfaceChampTable::SetBoutonMenuEntete(OXBOOL b) {
  CChampTable& table = Table();
  table.m_bBoutonMenuEntete = Drapeau(b);
  // The button belongs to what is drawn, so a table that has a window is repainted at once. Most
  // flag setters nearby only store their value.
  if (table.hGetHwnd()) table.Invalide(nullptr, 0);
}
OXBOOL CInterfaceChampTable::bGetBoutonMenuEntete() { return Oui(Table().m_bBoutonMenuEntete); }
intptr_t CInterfaceChampTable::nReserveTable252() { return 0; }
void CInterfaceChampTable::SetEcritureImmediate(OXBOOL b) { Table().m_bEcritureImmediate = Drapeau(b); }
OXBOOL CInterfaceChampTable::bGetEcritureImmediate() { return Oui(Table().m_bEcritureImmediate); }
void CInterfaceChampTable::SetOptionSaisieListe(int32_t nOption) { Table().m_nOptionSaisie = nOption; }
int32_t CInterfaceChampTable::nGetOptionSaisieListe() { return Table().m_nOptionSaisie; }
void CInterfaceChampTable::SetModeEdition(OXBOOL b) { Table().m_bModeEdition = Drapeau(b); }
OXBOOL CInterfaceChampTable::bGetModeEdition() { return Oui(Table().m_bModeEdition); }
// Only zero or non-zero reaches the table, so the number itself is not kept: the getter answers
// from the entry row's flag, not with the value given here.
void CInterfaceChampTable::SetOptionListe(int32_t nOption) { Table().SetLigneSaisie(nOption != 0); }
int32_t CInterfaceChampTable::nGetOptionListe() { return Table().m_bLigneSaisie; }
void CInterfaceChampTable::SetMemoriseDisposition(OXBOOL b) { Table().m_bMemoriseDisposition = Drapeau(b); }
OXBOOL CInterfaceChampTable::bGetMemoriseDisposition() { return Oui(Table().m_bMemoriseDisposition); }
void CInterfaceChampTable::SetTitresMultilignes(OXBOOL b) {
  CChampTable& table = Table();
  // The setting lives in the header's style and not in a field of the table. The style changes
  // first so that the header height is then worked out with the new setting; without a style only
  // the height is worked out again.
  if (CStyleTexte* pclStyle = table.pclGetStyleEntete()) pclStyle->SetMultiligne(b != OXFALSE);
  table.MajHauteurEntete(true);
}
OXBOOL CInterfaceChampTable::bGetTitresMultilignes() { return Oui(Table().bTitresMultilignes()); }
void CInterfaceChampTable::SetColonnesMasquables(OXBOOL b) { Table().m_bColonnesMasquables = Drapeau(b); }
OXBOOL CInterfaceChampTable::bGetColonnesMasquables() { return Oui(Table().m_bColonnesMasquables); }
void CInterfaceChampTable::SetLignesRedimensionnables(OXBOOL b) { Table().m_bLignesRedimensionnables = Drapeau(b); }
OXBOOL CInterfaceChampTable::bGetLignesRedimensionnables() { return Oui(Table().m_bLignesRedimensionnables); }
OXBOOL CInterfaceChampTable::bGetMemorisePositionSelection() { return Oui(Table().m_bMemorisePositionSelection); }
void CInterfaceChampTable::SetMemorisePositionSelection(OXBOOL b) { Table().m_bMemorisePositionSelection = Drapeau(b); }
int32_t CInterfaceChampTable::nGetOptionL() { return Table().m_nOptionL; }
void CInterfaceChampTable::SetOptionL(int32_t nOption) { Table().m_nOptionL = nOption; }
// The S options share one array, and the number in the slot's name is one more than the index: S1
// is element 0 and S2 element 1.
int32_t CInterfaceChampTable::nGetOptionS1() { return Table().m_tabOptionsS[0]; }
void CInterfaceChampTable::SetOptionS1(int32_t nOption) { Table().m_tabOptionsS[0] = nOption; }
int32_t CInterfaceChampTable::nGetOptionS2() { return Table().m_tabOptionsS[1]; }
void CInterfaceChampTable::SetOptionS2(int32_t nOption) { Table().m_tabOptionsS[1] = nOption; }
void CInterfaceChampTable::SetOptionM(int32_t nOption) { Table().m_nOptionM = nOption; }
int32_t CInterfaceChampTable::nGetOptionM() { return Table().m_nOptionM; }
void CInterfaceChampTable::SetGrilleEntete(OXBOOL b) { Table().SetGrilleEntete(b != 0); }
OXBOOL CInterfaceChampTable::bGetGrilleEntete() { return Oui(Table().m_bGrilleEntete); }
void* CInterfaceChampTable::pclGetInterfaceGrilleEntete() {
  // The grid is made when missing (one plain row over the described columns); the interface holds the table
  // weakly and carries the caller's reference.
  CChampTable& table = Table();
  // Called for its effect alone: the interface below is given the table and not the grid, so the
  // result is not needed here.
  table.pclPrepareEnteteDouble();
  // The cast fixes which base the untyped pointer stands for; the caller must take it back as
  // `IInterfaceGrilleEntete*`.
  return static_cast<IInterfaceGrilleEntete*>(new CInterfaceGrilleEntete(&table));
}
// Stored as given, without `Drapeau`, so the getter returns the caller's own number and not just 0
// or 1, in spite of the field's prefix.
void CInterfaceChampTable::SetChampRechercheEnfant(int32_t nValeur) { Table().m_bCellulesEnfants = nValeur; }
int32_t CInterfaceChampTable::nGetChampRechercheEnfant() { return Table().m_bCellulesEnfants; }
void* CInterfaceChampTable::pclGetParamTirer() {
  // Made when the table has none yet.
  return Table().pclGetParamTirer();
}
int32_t CInterfaceChampTable::nGetEntierListe633() { return Table().m_nEntierListe633; }
void CInterfaceChampTable::SetEntierListe633(int32_t nValeur) { Table().m_nEntierListe633 = nValeur; }
void CInterfaceChampTable::SetTexteT(const wchar_t* pszTexte) { Table().m_sTexteT.Affecte(pszTexte); }
const wchar_t* CInterfaceChampTable::pszGetTexteT() { return Table().m_sTexteT.pszOuVide(); }
void CInterfaceChampTable::SetTexteOptionListe(int32_t nSelecteur, const wchar_t* pszTexte) {
  Table().SetTexteOptionListe(nSelecteur, pszTexte);
}
const wchar_t* CInterfaceChampTable::pszGetTexteOptionListe(int32_t nSelecteur) {
  return Table().pszGetTexteOptionListe(nSelecteur);
}
OXBOOL CInterfaceChampTable::bImprime(uint32_t nOptions, CXError* pErreur) {
  return Oui(Table().bImprime(nOptions, pErreur));
}

// ---- Totals and special rows

void CInterfaceChampTable::SetTotauxActifs(OXBOOL b) { Table().SetTotauxActifs(Drapeau(b) != 0); }
OXBOOL CInterfaceChampTable::bGetTotauxActifs() { return Oui(Table().m_bTotauxActifs); }
void CInterfaceChampTable::SetTotauxAffiches(OXBOOL b) { Table().SetTotauxAffiches(Drapeau(b) != 0); }
OXBOOL CInterfaceChampTable::bGetTotauxAffiches() { return Oui(Table().m_bTotauxAffiches); }
void CInterfaceChampTable::SetLibelleLigneSpeciale(int32_t nGenre, const wchar_t* pszLibelle) {
  Table().SetLibelleLigneSpeciale(nGenre, pszLibelle);
}
const wchar_t* CInterfaceChampTable::pszGetLibelleLigneSpeciale(int32_t nGenre) {
  return Table().pszGetLibelleLigneSpeciale(nGenre);
}
int32_t CInterfaceChampTable::nGetNbLignesSpeciales() {
  CChampTable& table = Table();
  int32_t n = 0;
  // Counts the kinds in use, not the highest one: with only kinds 0 and 2 used the answer is 2, so
  // the result cannot serve as a bound for going through the kinds.
  for (int32_t k = 0; k < ox::kTableSpecialRowCount; ++k)
    if (table.bLigneSpecialeUtilisee(k)) ++n;
  return n;
}

// ---- Breaks

int32_t CInterfaceChampTable::nAjouteRupture() { return Table().nAjouteRupture(); }
// No break operation has a number of its own: the slot answers nothing.
intptr_t CInterfaceChampTable::nOperationRupture(int32_t, int32_t) { return 0; }
int32_t CInterfaceChampTable::nGetNbRuptures() { return Table().nGetNbRuptures(); }
int32_t CInterfaceChampTable::nInsereRupture(int32_t nNiveau) { return Table().nInsereRupture(nNiveau); }
// The two values of a break are its zones' second flags.
void CInterfaceChampTable::SetValeur1Rupture(int32_t nNiveau, int32_t nValeur) {
  // A level without a break is ignored. The value is stored as it came, not reduced to 0 or 1.
  if (CRuptureTable* pclRupture = Table().pclGetRupture(nNiveau)) pclRupture->bEnteteSecond = nValeur;
}
int32_t CInterfaceChampTable::nGetValeur1Rupture(int32_t nNiveau) {
  CRuptureTable* pclRupture = Table().pclGetRupture(nNiveau);
  // An answer of 0 can mean that the flag is 0 or that the level has no break; a caller who must
  // tell them apart has to check the level first.
  return pclRupture ? pclRupture->bEnteteSecond : 0;
}
void CInterfaceChampTable::SetValeur2Rupture(int32_t nNiveau, int32_t nValeur) {
  if (CRuptureTable* pclRupture = Table().pclGetRupture(nNiveau)) pclRupture->bPiedSecond = nValeur;
}
int32_t CInterfaceChampTable::nGetValeur2Rupture(int32_t nNiveau) {
  CRuptureTable* pclRupture = Table().pclGetRupture(nNiveau);
  return pclRupture ? pclRupture->bPiedSecond : 0;
}
// The caption of a break is the item whose value defines its groups.
void CInterfaceChampTable::SetLibelleRupture(int32_t nNiveau, const wchar_t* pszLibelle) {
  Table().SetRubriqueRupture(nNiveau, pszLibelle);
}
const wchar_t* CInterfaceChampTable::pszGetLibelleRupture(int32_t nNiveau) {
  return Table().pszGetRubriqueRupture(nNiveau);
}
void CInterfaceChampTable::SetColonneRupture(int32_t nNiveau, int32_t nColonne) {
  Table().SetColonneRupture(nNiveau, nColonne);
}
int32_t CInterfaceChampTable::nGetColonneRupture(int32_t nNiveau) { return Table().nGetColonneRupture(nNiveau); }
void* CInterfaceChampTable::pclGetEnteteRupture(int32_t nNiveau) {
  // Goes out as a `CObjet*` made untyped, as the footer does below, so both are to be taken back
  // through that same base. A null header stays null.
  return static_cast<CObjet*>(Table().pclGetEntete(nNiveau));
}
void* CInterfaceChampTable::pclGetPiedRupture(int32_t nNiveau) {
  return static_cast<CObjet*>(Table().pclGetPied(nNiveau));
}
// No operation of a break's zones has a number of its own: the slots answer nothing.
intptr_t CInterfaceChampTable::nOperationEnteteRupture(int32_t, int32_t) { return 0; }
intptr_t CInterfaceChampTable::nOperationPiedRupture(int32_t, int32_t) { return 0; }
void CInterfaceChampTable::SetEnteteRuptureAffiche(int32_t nNiveau, OXBOOL b) {
  Table().SetEnteteVisible(nNiveau, Drapeau(b) != 0);
}
void CInterfaceChampTable::SetPiedRuptureAffiche(int32_t nNiveau, OXBOOL b) {
  Table().SetPiedVisible(nNiveau, Drapeau(b) != 0);
}
void CInterfaceChampTable::SupprimeRupture(int32_t nNiveau) {
  // The slot has no argument for the way of removing, so this choice applies to every caller that
  // comes through it.
  Table().SupprimeRupture(nNiveau, ox::kBreakRemoveDetach);
}
int32_t CInterfaceChampTable::nAjouteRuptureExistante(void* pclRupture) {
  CChampTable& table = Table();
  // Inserting at the current count appends: with breaks 0 and 1 present, the new one is asked to
  // stand at level 2. The untyped pointer is cast without a check, unlike a column's, so the
  // caller must pass a `CRuptureTable*` as it is.
  return table.nInsereObjetRupture(table.nGetNbRuptures(), static_cast<CRuptureTable*>(pclRupture));
}
void CInterfaceChampTable::EchangeRuptures(int32_t i, int32_t j) { Table().EchangeRuptures(i, j); }

// ---- Extra elements, loading state and hover expansion

int32_t CInterfaceChampTable::nGetOptionElementsEnFin() { return Table().m_nOptionElementsEnFin; }
void CInterfaceChampTable::SetOptionElementsEnFin(int32_t nOption) {
  Table().m_nOptionElementsEnFin = nOption;
  // The option is stored first, so the zone is shown with the new value in place. A zone window
  // that already exists is not asked for again, and setting 0 only stores the value: nothing here
  // takes the window away.
  if (nOption && !Table().pclGetFenetreElemSuppl()) Table().bAfficheZoneElemSuppl();
}
const wchar_t* CInterfaceChampTable::pszGetTexteElementsEnFin() { return Table().m_sTexteElementsEnFin.pszOuVide(); }
void CInterfaceChampTable::SetTexteElementsEnFin(const wchar_t* pszTexte) {
  Table().m_sTexteElementsEnFin.Affecte(pszTexte);
}
int64_t CInterfaceChampTable::nGetValeurElementsEnFin() { return Table().m_nValeurElementsEnFin; }
// The setter takes 32 bits while the getter answers 64, so a value written through this slot stays
// within the 32-bit range.
void CInterfaceChampTable::SetValeurElementsEnFin(int32_t nValeur) { Table().m_nValeurElementsEnFin = nValeur; }
const wchar_t* CInterfaceChampTable::pszNomFenetreElemSupplDefaut(int32_t nLangue, int32_t nEdition) {
  // The edition is tested before the language, so the desktop edition has one name for all
  // languages. Edition 0 with language 1 gives the name ending in OX; another edition gives the
  // French KY name for language 1 and the IW one for the rest.
  if (nEdition == kEditionDesktop) return L"FI_AjoutElemSuppl_OX";
  return nLangue == kLanguageFrench ? L"FI_AjoutElemSuppl_KY" : L"IW_AddExtraElem_KY";
}
int32_t CInterfaceChampTable::nGetOptionChargement() { return Table().m_nOptionChargement; }
void CInterfaceChampTable::SetOptionChargement(int32_t nOption) {
  Table().m_nOptionChargement = nOption;
  // Sets the loading state to the value it already has, so that the table applies it again under
  // the new option. This has to follow the store above.
  Table().SetEtatChargement(Table().nGetEtatChargement());
}
void CInterfaceChampTable::SetTexteChargement(const wchar_t* pszTexte) { Table().m_sTexteChargement.Affecte(pszTexte); }
const wchar_t* CInterfaceChampTable::pszGetTexteChargement() { return Table().m_sTexteChargement.pszOuVide(); }
const wchar_t* CInterfaceChampTable::pszNomFenetreEtatChargement(int32_t nLangue) {
  // Unlike the extra-element zone's window, this one has no variant by edition: the language alone
  // decides.
  return nLangue == kLanguageFrench ? L"FI_EtatChargementTable" : L"IW_StatLoadingTable";
}
OXBOOL CInterfaceChampTable::bGetDerouleSurvol() { return Oui(Table().m_bDeroulementSurvol); }
void CInterfaceChampTable::SetDerouleSurvol(OXBOOL b) { Table().m_bDeroulementSurvol = Drapeau(b); }

// ---- The places that do nothing

#define OX_TABLE_RESERVED_(slot) \
  intptr_t CInterfaceChampTable::nReserveTable##slot() { return 0; }
// Each line defines the method of one slot, 348 to 369, that takes nothing and answers 0. They
// hold their places so that the deleting slot of `CInterfaceChampTableSeule` stays at 370; to give
// one a task, replace its line with a definition and leave the numbering alone.
OX_TABLE_RESERVED_(348)
OX_TABLE_RESERVED_(349)
OX_TABLE_RESERVED_(350)
OX_TABLE_RESERVED_(351)
OX_TABLE_RESERVED_(352)
OX_TABLE_RESERVED_(353)
OX_TABLE_RESERVED_(354)
OX_TABLE_RESERVED_(355)
OX_TABLE_RESERVED_(356)
OX_TABLE_RESERVED_(357)
OX_TABLE_RESERVED_(358)
OX_TABLE_RESERVED_(359)
OX_TABLE_RESERVED_(360)
OX_TABLE_RESERVED_(361)
OX_TABLE_RESERVED_(362)
OX_TABLE_RESERVED_(363)
OX_TABLE_RESERVED_(364)
OX_TABLE_RESERVED_(365)
OX_TABLE_RESERVED_(366)
OX_TABLE_RESERVED_(367)
OX_TABLE_RESERVED_(368)
OX_TABLE_RESERVED_(369)
#undef OX_TABLE_RESERVED_

void CInterfaceChampTableSeule::DetruitInterface(uint32_t nDrapeaux) {
  // Only the lowest bit asks for deletion: 1 and 3 delete the object, 0 and 2 leave it alone.
  // `Detruit` passes 1. Nothing may touch the object after this call, so it has to stay the last
  // statement.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
