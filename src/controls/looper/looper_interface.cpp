// The interface object of a looper: each slot calls the looper's operation or reads and writes its field, or the
// table's that the looper keeps.
#include "controls/looper/looper_interface.h"

#include <wchar.h>

#include "bridge/vm/vm_string.h"
#include "controls/looper/looper.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_painter.h"
#include "draw/elements/table_element.h"
#include "draw/text/text_style.h"

namespace {
// The extra-element zone's window names, by language (1: the French names) and edition (0: the desktop one).
constexpr int32_t kLanguageFrench = 1;
constexpr int32_t kEditionDesktop = 0;
// The width of an attribute is set as the user's drag sets a column's.
constexpr int32_t kModeLargeurAttribut = 3;
// The words of a template control that slot 315 answers.
constexpr int32_t kMotType = 0;
// The slot answers 32 bits while the identifier is cut down to its low half by this mask: an
// identifier of 0x100000005 is answered as 5.
constexpr uint64_t kMotBas = 0xFFFFFFFFu;

// Turns an integer field into the interface's boolean: a field holding 2 answers true just as one
// holding 1 does.
OXBOOL Oui(int32_t b) { return Booleen(b != 0); }
// The way back from Oui: whatever differs from OXFALSE is stored as exactly 1, so the looper's
// flag fields receive 0 or 1 even when a caller passes another non-zero value.
int32_t Drapeau(OXBOOL b) { return b != OXFALSE ? 1 : 0; }

// The control behind an interface object that another module hands in.
CChamp* ChampDe(void* pInterfaceChamp) {
  // The cast from void* neither checks nor adjusts the address, so the pointer handed in must
  // already be that of the object's IInterfaceChampTete part. A null pointer is answered with null
  // before the cast is used.
  if (!pInterfaceChamp) return nullptr;
  CObjet* pclObjet = static_cast<IInterfaceChampTete*>(pInterfaceChamp)->pclGetElement();
  return pclObjet ? pclObjet->pclCommeChamp() : nullptr;
}

// Looks up the column first, then asks it for its attribute side. The result is null when the
// index finds no column or when the column answers that it is no attribute, so both binding slots
// below need a single test.
CElementBase907* AttributLie(CChampZoneRepetee& zone, int32_t nAttribut) {
  CColonne* pclColonne = zone.pclGetAttribut(nAttribut);
  return pclColonne ? pclColonne->pclEstAttribut() : nullptr;
}
}  // namespace

// Makes the interface object on the heap and hands it out. It lives until its Detruit slot, or
// DetruitInterfaceZR with bit 0 set, deletes it.
void* CChampZoneRepetee::pclCreeInterface() {
  auto* pclFace = new CInterfaceChampZoneRepetee(*this);
  // The table given here is a member of the new interface object, not an allocation of its own:
  // its address is good only as long as that object lives.
  m_tableConteneur.Retient(pclFace->pclGetTableConteneur());
  // The conversion to CInterfaceChamp* comes before the one to void*, so whoever receives the
  // pointer must cast it back to that same base; another base of the class could lie at another
  // address.
  return static_cast<CInterfaceChamp*>(pclFace);
}

void* CChampZoneRepetee::pclGetInterfaceConteneur() { return m_tableConteneur.pclGet(*this); }

int64_t CChampZoneRepetee::nAjouteTexte(const wchar_t* pszTexte, uint32_t nOptions) {
  // A row's text holds the attributes' values, separated by tabs.
  return nAjouteLigneTexte(pszTexte, nOptions);
}

// With 5 rows, the rows 0 to 4 are accepted; -1 and 5 return before anything is written,
// invalidated or painted.
void CChampZoneRepetee::ModifieTexteLigne(int64_t nLigne, const wchar_t* pszTexte) {
  // A row out of range is left alone, as the list leaves it.
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return;
  nModifieLigneTexte(pszTexte, nLigne);
  // The row's break values may have changed: the line starts are found again.
  InvalideDebutsDeLigne();
  // UpdateWindow paints at once what is already invalid, so it comes last: a paint before the line
  // starts were dropped could lay the rows out on the old groups. A looper without a window skips
  // it.
  if (hGetHwnd()) UpdateWindow(hGetHwnd());
}

// The list's part is built first from the looper; the embedded table then receives this object,
// which outlives it because the table is its member.
CInterfaceChampZoneRepetee::CInterfaceChampZoneRepetee(CChampZoneRepetee& zone)
    : CInterfaceChampListe(zone), m_table(*this) {}

// The downcast has no check at run time. It holds because the only constructor declared takes a
// CChampZoneRepetee, which it passes to the list's part, and the slots below reach the looper
// through here.
CChampZoneRepetee& CInterfaceChampZoneRepetee::Zone() const { return static_cast<CChampZoneRepetee&>(Champ()); }

// A row deleted through the list's slot goes as the table deletes it (its merges, breaks and selection with it); a
// row out of range is refused and nothing changes.
void CInterfaceChampZoneRepetee::SupprimeLigne(int32_t nLigne) { Zone().bSupprimeLigne(nLigne, 0, nullptr); }

void CInterfaceChampZoneRepetee::Trie() {
  // The hidden support attribute holds the rows' windows, no values.
  CChampZoneRepetee& zone = Zone();
  // The argument is the index of the column to leave out of the sort. Without a support column the
  // index is -1, the value that SetOptionN tests for too.
  zone.TrieSurToutesColonnes(zone.nGetIndiceAttributSupport());
}

void CInterfaceChampZoneRepetee::SetPosition(int32_t x, int32_t y) { Zone().DeplaceAvecColonnesPosition(x, y); }

// ---- Attributes

CObjet* CInterfaceChampZoneRepetee::pclAjouteAttribut(const wchar_t* pszNom) {
  return Zone().pclAjouteAttribut(pszNom, nullptr, false);
}
// The value is the attribute's width: it goes to ChangeLargeurColonne in the mode of a user's
// drag. An index that finds no attribute changes nothing.
void CInterfaceChampZoneRepetee::SetAttribut(int32_t nAttribut, int32_t nValeur) {
  CChampZoneRepetee& zone = Zone();
  if (zone.pclGetAttribut(nAttribut)) zone.ChangeLargeurColonne(nAttribut, nValeur, kModeLargeurAttribut);
}
void CInterfaceChampZoneRepetee::SupprimeAttribut(int32_t nAttribut) {
  if (Zone().pclGetAttribut(nAttribut)) Zone().bSupprimeColonne(nAttribut);
}
const wchar_t* CInterfaceChampZoneRepetee::pszGetNomAttribut(int32_t nAttribut) {
  CColonne* pclAttribut = Zone().pclGetAttribut(nAttribut);
  // An unknown index gives an empty text and not null, so a caller can read the answer without a
  // test but cannot tell a missing attribute from an unnamed one.
  return pclAttribut ? pclAttribut->pszGetNom() : L"";
}
void CInterfaceChampZoneRepetee::RenommeAttribut(int32_t nAttribut, const wchar_t* pszNom) {
  if (CColonne* pclAttribut = Zone().pclGetAttribut(nAttribut)) pclAttribut->SetNom(pszNom);
}
int32_t CInterfaceChampZoneRepetee::nGetNbAttributs() { return Zone().nGetNbAttributs(); }
void CInterfaceChampZoneRepetee::EchangeAttributs(int32_t nAttribut1, int32_t nAttribut2) {
  Zone().EchangeColonnes(nAttribut1, nAttribut2);
}
// Binds an attribute to a property of a template control by the control's name. An index without
// an attribute is ignored.
void CInterfaceChampZoneRepetee::LieAttribut(int32_t nAttribut, const wchar_t* pszChamp, int32_t nPropriete) {
  CElementBase907* pclAttribut = AttributLie(Zone(), nAttribut);
  if (!pclAttribut) return;
  // Null is the request to unbind: the name is emptied and the method returns before the property
  // or the cell is touched. An empty text that is not null takes the whole path below instead.
  if (!pszChamp) {
    pclAttribut->m_sNomChampLie.Vide();
    return;
  }
  // The name and the property are stored before SetChampLie is called, because that call is given
  // no control and has the stored name to go by.
  pclAttribut->m_sNomChampLie.Affecte(pszChamp);
  pclAttribut->m_nProprieteLiee = nPropriete;
  // The template control of that name is bound at once, so that the rows' values reach it.
  pclAttribut->SetChampLie(nullptr);
  // The cell is brought up to date last, when the name, the property and the control agree;
  // earlier it would still work from the former binding.
  pclAttribut->MetAJourCellule();
}
void* CInterfaceChampZoneRepetee::pclGetInterfaceAttribut(int32_t nAttribut) {
  CColonne* pclAttribut = Zone().pclGetAttribut(nAttribut);
  return pclAttribut ? pclAttribut->pclGetInterface() : nullptr;
}
// Gives back what LieAttribut stored: the control's name as the result and the property through
// the pointer, which may be null when the caller wants the name alone.
const wchar_t* CInterfaceChampZoneRepetee::pszGetLiaisonAttribut(int32_t nAttribut, int32_t* pnPropriete) {
  CElementBase907* pclAttribut = AttributLie(Zone(), nAttribut);
  // On this path *pnPropriete is not written, so a caller that reads it whatever the answer must
  // set it beforehand.
  if (!pclAttribut) return L"";
  if (pnPropriete) *pnPropriete = pclAttribut->m_nProprieteLiee;
  return pclAttribut->m_sNomChampLie.pszOuVide();
}
int32_t CInterfaceChampZoneRepetee::nChercheAttribut(const wchar_t* pszNom) {
  // A null name is answered with -1 here and never reaches the looper's search.
  return pszNom ? Zone().nChercheAttribut(pszNom) : -1;
}
int32_t CInterfaceChampZoneRepetee::nCompteAttributsValeur() { return Zone().nCompteAttributsValeur(); }
// The rank k goes to pclGetAttributValeur and not to pclGetAttribut, so it need not name the same
// attribute as an equal index given to the other slots.
void* CInterfaceChampZoneRepetee::pclGetInterfaceAttributValeur(int32_t k) {
  CColonne* pclAttribut = Zone().pclGetAttributValeur(k);
  return pclAttribut ? pclAttribut->pclGetInterface() : nullptr;
}
int32_t CInterfaceChampZoneRepetee::nCompteAttributsDecrits() { return Zone().nCompteAttributsDecrits(); }

// ---- Rows and lines

void CInterfaceChampZoneRepetee::SetCouleursLignes(uint32_t nImpaire, uint32_t nLigne) {
  // Both colours live in the table's style. Without a style there is nowhere to keep them, and the
  // call changes nothing; with one, a single invalidation after both changes covers the whole
  // looper.
  CElementStyleTable* pclStyle = Zone().pclGetStyleTable();
  if (!pclStyle) return;
  ox::styleLigneImpaire(*pclStyle).SetCouleurFond(nImpaire);
  ox::styleLigne(*pclStyle).SetCouleurFond(nLigne);
  Zone().Invalide(nullptr, 0);
}
// Each pointer may be null, so one colour can be asked for alone. Without a style the answer is 0,
// which reads the same as a colour whose value is 0.
void CInterfaceChampZoneRepetee::GetCouleursLignes(uint32_t* pnImpaire, uint32_t* pnLigne) {
  CElementStyleTable* pclStyle = Zone().pclGetStyleTable();
  if (pnImpaire) *pnImpaire = pclStyle ? ox::styleLigneImpaire(*pclStyle).nGetCouleurFond() : 0;
  if (pnLigne) *pnLigne = pclStyle ? ox::styleLigne(*pclStyle).nGetCouleurFond() : 0;
}
void CInterfaceChampZoneRepetee::SetNbRepetitionsParLigne(int32_t nNombre) { Zone().SetNbRepetitionsStocke(nNombre); }
int32_t CInterfaceChampZoneRepetee::nGetNbRepetitionsParLigne() { return Zone().nGetNbRepetitionsParLigne(); }
// Stores the mode as given, with no layout or paint asked for here; the second mode below is
// handled alike.
void CInterfaceChampZoneRepetee::SetModeHauteur1(int32_t bMode) { Zone().m_bModeHauteur1 = bMode; }
int32_t CInterfaceChampZoneRepetee::nGetModeHauteur1() { return Zone().m_bModeHauteur1; }
void CInterfaceChampZoneRepetee::SetModeHauteur2(int32_t bMode) { Zone().m_bModeHauteur2 = bMode; }
int32_t CInterfaceChampZoneRepetee::nGetModeHauteur2() { return Zone().m_bModeHauteur2; }
// The height is given at 96 dpi, so 20 shows as 30 pixels at 144 dpi and a window zoom of 100 %.
// SetHauteurLigneZR ignores zero and negative heights; for others it moves the anchored template
// controls by the difference, lays the rows out again and invalidates the window.
void CInterfaceChampZoneRepetee::SetHauteurLigne(int32_t nHauteur96) {
  CChampZoneRepetee& zone = Zone();
  zone.SetHauteurLigneZR(nHauteur96);
  // SetHauteurLigneZR only invalidates; this makes the new height show before the slot returns,
  // and a looper without a window just keeps the value.
  if (zone.hGetHwnd()) UpdateWindow(zone.hGetHwnd());
}
int32_t CInterfaceChampZoneRepetee::nGetHauteurLigne() { return Zone().nGetHauteurLigne96(); }
void CInterfaceChampZoneRepetee::SetLigneSaisie(OXBOOL bLigne) {
  Zone().SetLigneSaisie(bLigne != OXFALSE);
  // With windows per row, the input row's window comes or goes.
  Zone().PlaceSupportSaisie();
}
OXBOOL CInterfaceChampZoneRepetee::bGetLigneSaisie() { return Zone().m_bLigneSaisie != 0 ? OXTRUE : OXFALSE; }
void CInterfaceChampZoneRepetee::SetLignesRedimensionnables(OXBOOL b) {
  Zone().m_bLignesRedimensionnables = Drapeau(b);
}
OXBOOL CInterfaceChampZoneRepetee::bGetLignesRedimensionnables() { return Oui(Zone().m_bLignesRedimensionnables); }
void CInterfaceChampZoneRepetee::SetRedimTransversal(OXBOOL b) { Zone().SetRedimTransversal(b != OXFALSE); }
OXBOOL CInterfaceChampZoneRepetee::bGetRedimTransversal() { return Booleen(Zone().bGetRedimTransversal()); }

// ---- Breaks

int32_t CInterfaceChampZoneRepetee::nAjouteRupture() { return Zone().nAjouteRupture(); }
void CInterfaceChampZoneRepetee::SupprimeRupture(int32_t nRupture) {
  // The removal mode is fixed here, so callers of this slot cannot choose another one.
  Zone().SupprimeRupture(nRupture, ox::kBreakRemoveDetach);
}
int32_t CInterfaceChampZoneRepetee::nGetNbRuptures() { return Zone().nGetNbRuptures(); }
int32_t CInterfaceChampZoneRepetee::nInsereRupture(int32_t nRupture) { return Zone().nInsereRupture(nRupture); }
void CInterfaceChampZoneRepetee::SetEnteteVisible(int32_t nRupture, OXBOOL bVisible) {
  Zone().SetEnteteVisible(nRupture, bVisible != OXFALSE);
}
OXBOOL CInterfaceChampZoneRepetee::bGetEnteteVisible(int32_t nRupture) {
  return Booleen(Zone().bGetEnteteVisible(nRupture));
}
void CInterfaceChampZoneRepetee::SetPiedVisible(int32_t nRupture, OXBOOL bVisible) {
  Zone().SetPiedVisible(nRupture, bVisible != OXFALSE);
}
OXBOOL CInterfaceChampZoneRepetee::bGetPiedVisible(int32_t nRupture) {
  return Booleen(Zone().bGetPiedVisible(nRupture));
}
void CInterfaceChampZoneRepetee::SetRubriqueRupture(int32_t nRupture, const wchar_t* pszRubrique) {
  Zone().SetRubriqueRupture(nRupture, pszRubrique);
}
const wchar_t* CInterfaceChampZoneRepetee::pszGetRubriqueRupture(int32_t nRupture) {
  return Zone().pszGetRubriqueRupture(nRupture);
}
// No line start has to be dropped here when several repetitions share a line: nGetDebutDeLigne
// keeps the column of each break beside the starts and compares them on use. Starts found for
// columns 2 and 5 are found again once the breaks answer 2 and 6.
void CInterfaceChampZoneRepetee::SetColonneRupture(int32_t nRupture, int32_t nAttribut) {
  Zone().SetColonneRupture(nRupture, nAttribut);
}
int32_t CInterfaceChampZoneRepetee::nGetColonneRupture(int32_t nRupture) { return Zone().nGetColonneRupture(nRupture); }
void* CInterfaceChampZoneRepetee::pclGetEnteteRupture(int32_t nRupture) {
  // The zone is converted to CObjet* before it becomes void*, so the receiver must cast it back to
  // CObjet* and to nothing else. A null zone stays null through the cast. The footer's slot below
  // keeps the same rule.
  return static_cast<CObjet*>(Zone().pclGetEntete(nRupture));
}
void* CInterfaceChampZoneRepetee::pclGetPiedRupture(int32_t nRupture) {
  return static_cast<CObjet*>(Zone().pclGetPied(nRupture));
}
int32_t CInterfaceChampZoneRepetee::nGetHauteurEntete(int32_t nRupture) { return Zone().nGetHauteurEntete(nRupture); }
int32_t CInterfaceChampZoneRepetee::nGetHauteurPied(int32_t nRupture) { return Zone().nGetHauteurPied(nRupture); }
void CInterfaceChampZoneRepetee::SetHauteurEntete(int32_t nRupture, int32_t nHauteur) {
  Zone().SetHauteurEntete(nRupture, nHauteur);
}
void CInterfaceChampZoneRepetee::SetHauteurPied(int32_t nRupture, int32_t nHauteur) {
  Zone().SetHauteurPied(nRupture, nHauteur);
}
void* CInterfaceChampZoneRepetee::pclRetireRupture(int32_t nRupture) { return Zone().pclRetireRupture(nRupture); }
// The caller must pass the address of a CRuptureTable: the cast from void* can neither check the
// type nor correct the address.
int32_t CInterfaceChampZoneRepetee::nInsereObjetRupture(int32_t nRupture, void* pclRupture) {
  return Zone().nInsereObjetRupture(nRupture, static_cast<CRuptureTable*>(pclRupture));
}
// The order of the breaks matters as well as their columns, since the first is the outermost
// level: its footer is drawn lowest and the inner ones stack above it.
void CInterfaceChampZoneRepetee::EchangeRuptures(int32_t nRupture1, int32_t nRupture2) {
  Zone().EchangeRuptures(nRupture1, nRupture2);
}

// ---- Texts, windows and template controls

OXBOOL CInterfaceChampZoneRepetee::bTexteValeur(void* pInterfaceChamp, const CValeur* pValeur, CChaine* psTexte) {
  // The three pointers are required, and when one is missing the text is left as it was. OXTRUE
  // therefore says that the arguments were there, not that the text has any content.
  if (!pInterfaceChamp || !pValeur || !psTexte) return OXFALSE;
  Zone().TexteValeurPourChamp(ChampDe(pInterfaceChamp), *pValeur, *psTexte);
  return OXTRUE;
}
OXBOOL CInterfaceChampZoneRepetee::bTexteValeurVM(void* pInterfaceChamp, const CValeur* pValeur, CChaineVM* psTexte) {
  if (!pInterfaceChamp || !pValeur || !psTexte) return OXFALSE;
  // TexteValeurPourChamp writes into a CChaine, so the text is built in a local one and then
  // handed to the VM's string. This keeps the formatting the same as in bTexteValeur.
  CChaine sTexte;
  Zone().TexteValeurPourChamp(ChampDe(pInterfaceChamp), *pValeur, sTexte);
  psTexte->nAffecte(sTexte.pszOuVide(), -1);
  return OXTRUE;
}
// This is the handle from hGetHwndProprietaire, not the looper's own hGetHwnd that the painting
// slots use.
HWND CInterfaceChampZoneRepetee::hGetFenetreSaisie() { return Zone().hGetHwndProprietaire(); }
// Word 0 is the template control's type; every other number gives the low 32 bits of its
// identifier, so 1 and 7 answer alike. The word is zeroed before the search, so a null or unknown
// name leaves 0 and not a stale value.
void CInterfaceChampZoneRepetee::GetMotModele(const wchar_t* pszNom, int32_t nMot, uint32_t* pnMot) {
  if (!pnMot) return;
  *pnMot = 0;
  // The name is looked up among the template controls' container only, and a null name skips the
  // search.
  CChamp* pclModele = pszNom ? Zone().ConteneurModeles().pclChercheParNom(pszNom) : nullptr;
  if (!pclModele) return;
  *pnMot = nMot == kMotType ? static_cast<uint32_t>(pclModele->nGetType())
                            : static_cast<uint32_t>(pclModele->nGetIdentifiant() & kMotBas);
}
const wchar_t* CInterfaceChampZoneRepetee::pszNomFenetreElemSupplDefaut(int32_t nLangue, int32_t nEdition) {
  // The edition is tested before the language, which then plays no part: edition 0 with language 5
  // still gives this name. With edition 1, language 1 gives the French name below and any other
  // language the English one. The results are literals, so the caller must not free or change
  // them.
  if (nEdition == kEditionDesktop) return L"FI_AjoutElemSuppl_OX";
  return nLangue == kLanguageFrench ? L"FI_AjoutElemSuppl_KY" : L"IW_AddExtraElem_KY";
}
// TODO(table): the table's companion object (made on first request) and its two constant descriptor tables (one
// chosen when the argument is 1). The table defines neither object yet, nor what they hold: until it does, the
// looper has no companion and no descriptor table.
void* CInterfaceChampZoneRepetee::pclGetCompagnon() { return nullptr; }
const void* CInterfaceChampZoneRepetee::pclGetTableDescripteurs(int32_t) { return nullptr; }

// ---- Options that the looper and its table keep

void CInterfaceChampZoneRepetee::SetOptionA(int32_t nOption) {
  // Set as the table's own slot sets it: the row count is shown again.
  CChampZoneRepetee& zone = Zone();
  // The count is read before the option is stored, so that MetAJourNbLignes receives the count
  // from before the change; read afterwards, it could already reflect the new option.
  const int64_t nAncien = zone.nGetNbLignes();
  zone.m_nOptionA = nOption;
  zone.MetAJourNbLignes(0, nAncien, 1, 0);
}
int32_t CInterfaceChampZoneRepetee::nGetOptionA() { return Zone().m_nOptionA; }
void CInterfaceChampZoneRepetee::SetOptionN(int32_t nOption) {
  // At 1 the rows in view get windows of their own; otherwise the rows' windows go.
  Zone().m_nOptionN = nOption;
  // The option is stored before this test, so the answer follows the new value and not the old
  // one. The test for -1 below keeps a second call with the same option from adding a second
  // support column.
  if (Zone().bAvecFenetresSupport()) {
    // The hidden column that files the rows' windows comes first: a new column has a bound looper read its records
    // again, with cells for it.
    if (Zone().nGetIndiceAttributSupport() == -1) Zone().AjouteAttributSupport();
    // Placed after the column is there, since the windows made for the rows are filed in its
    // cells.
    Zone().PlaceSupportsVisibles();
  } else {
    Zone().LibereSupports();
  }
}
int32_t CInterfaceChampZoneRepetee::nGetOptionN() { return Zone().m_nOptionN; }
// This setter and those of L and M store the number as given, without a range check, a new layout
// or a repaint.
void CInterfaceChampZoneRepetee::SetOptionD(int32_t nOption) { Zone().m_nOptionD = nOption; }
int32_t CInterfaceChampZoneRepetee::nGetOptionD() { return Zone().m_nOptionD; }
int32_t CInterfaceChampZoneRepetee::nGetOptionL() { return Zone().m_nOptionL; }
void CInterfaceChampZoneRepetee::SetOptionL(int32_t nOption) { Zone().m_nOptionL = nOption; }
void CInterfaceChampZoneRepetee::SetOptionM(int32_t nOption) { Zone().m_nOptionM = nOption; }
int32_t CInterfaceChampZoneRepetee::nGetOptionM() { return Zone().m_nOptionM; }
void CInterfaceChampZoneRepetee::SetTexteT(const wchar_t* pszTexte) { Zone().m_sTexteT.Affecte(pszTexte); }
const wchar_t* CInterfaceChampZoneRepetee::pszGetTexteT() { return Zone().m_sTexteT.pszOuVide(); }
int32_t CInterfaceChampZoneRepetee::nGetGenreAffichage() { return Zone().m_nGenreAffichage; }
void CInterfaceChampZoneRepetee::SetGenreAffichage(int32_t nGenre) { Zone().m_nGenreAffichage = nGenre; }
// The first of the looper's two option words is its click option, the second the word kept for this object: both
// are saved with the description.
int32_t CInterfaceChampZoneRepetee::nGetOptionInterfaceB() { return Zone().m_nOptionInterface; }
void CInterfaceChampZoneRepetee::SetOptionInterfaceB(int32_t nOption) { Zone().m_nOptionInterface = nOption; }
int32_t CInterfaceChampZoneRepetee::nGetOptionInterfaceA() { return Zone().m_nOptionClic; }
void CInterfaceChampZoneRepetee::SetOptionInterfaceA(int32_t nOption) { Zone().m_nOptionClic = nOption; }
void CInterfaceChampZoneRepetee::SetOptionParLigne(int32_t nOption) { Zone().m_nOptionParLigne = nOption; }
int32_t CInterfaceChampZoneRepetee::nGetOptionParLigne() { return Zone().m_nOptionParLigne; }
int32_t CInterfaceChampZoneRepetee::nGetOptionElementsEnFin() { return Zone().m_nOptionElementsEnFin; }
void CInterfaceChampZoneRepetee::SetOptionElementsEnFin(int32_t nOption) { Zone().m_nOptionElementsEnFin = nOption; }
const wchar_t* CInterfaceChampZoneRepetee::pszGetTexteElementsEnFin() {
  return Zone().m_sTexteElementsEnFin.pszOuVide();
}
void CInterfaceChampZoneRepetee::SetTexteElementsEnFin(const wchar_t* pszTexte) {
  Zone().m_sTexteElementsEnFin.Affecte(pszTexte);
}
int64_t CInterfaceChampZoneRepetee::nGetValeurElementsEnFin() { return Zone().m_nValeurElementsEnFin; }
// The setter takes 32 bits although the getter answers 64, so a value beyond the 32-bit range
// cannot be set through this slot.
void CInterfaceChampZoneRepetee::SetValeurElementsEnFin(int32_t nValeur) { Zone().m_nValeurElementsEnFin = nValeur; }
void CInterfaceChampZoneRepetee::SetTexteOptionListe(int32_t nSelecteur, const wchar_t* pszTexte) {
  Zone().SetTexteOptionListe(nSelecteur, pszTexte);
}
const wchar_t* CInterfaceChampZoneRepetee::pszGetTexteOptionListe(int32_t nSelecteur) {
  return Zone().pszGetTexteOptionListe(nSelecteur);
}
void CInterfaceChampZoneRepetee::SetOptionS(int32_t nSelecteur, int32_t nOption) {
  // The selector is folded to 0 or 1 before it indexes the array: 0 picks the first entry, and 1,
  // 7 or -3 the second, so no selector reaches past them. The getter folds it in the same way,
  // which keeps the pair on one entry.
  Zone().m_tabOptionsS[nSelecteur != 0 ? 1 : 0] = nOption;
}
int32_t CInterfaceChampZoneRepetee::nGetOptionS(int32_t nSelecteur) {
  return Zone().m_tabOptionsS[nSelecteur != 0 ? 1 : 0];
}
// A non-zero selector writes the very field that SetLigneSaisie sets, a zero one the separate
// input option. The number is stored unconverted: after 2 is set, bGetLigneSaisie answers true and
// nGetOptionSaisie gives 2 back. The conditional can be assigned to because both fields have the
// same type.
void CInterfaceChampZoneRepetee::SetOptionSaisie(int32_t nSelecteur, int32_t nOption) {
  (nSelecteur != 0 ? Zone().m_bLigneSaisie : Zone().m_nOptionSaisie) = nOption;
  // The input row's window must follow its flag, as in SetLigneSaisie; the other option moves no
  // window.
  if (nSelecteur != 0) Zone().PlaceSupportSaisie();
}
int32_t CInterfaceChampZoneRepetee::nGetOptionSaisie(int32_t nSelecteur) {
  return nSelecteur != 0 ? Zone().m_bLigneSaisie : Zone().m_nOptionSaisie;
}
int32_t CInterfaceChampZoneRepetee::nGetOptionChargement() { return Zone().m_nOptionChargement; }
void CInterfaceChampZoneRepetee::SetOptionChargement(int32_t nOption) { Zone().m_nOptionChargement = nOption; }
void CInterfaceChampZoneRepetee::SetTexteChargement(const wchar_t* pszTexte) {
  Zone().m_sTexteChargement.Affecte(pszTexte);
}
const wchar_t* CInterfaceChampZoneRepetee::pszGetTexteChargement() { return Zone().m_sTexteChargement.pszOuVide(); }

void CInterfaceChampZoneRepetee::DetruitInterfaceZR(uint32_t nDrapeaux) {
  // Only bit 0 counts: flags of 1 or 3 delete the object, 0 or 2 leave it alone. The embedded
  // container table goes with it, so nothing may use either after the call; Detruit passes 1.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}

// ---- The places that do nothing

#define OX_LOOPER_RESERVED_(slot) \
  intptr_t CInterfaceChampZoneRepetee::nReserveZR##slot() { return 0; }
// Each line defines the method of one reserved slot, answering 0. The numbers run from 217 to 237
// and from 266 to 281, with 313 alone. The order here is free, since the class declaration fixes
// the slots' places, but a number declared there needs its definition.
OX_LOOPER_RESERVED_(217)
OX_LOOPER_RESERVED_(218)
OX_LOOPER_RESERVED_(219)
OX_LOOPER_RESERVED_(220)
OX_LOOPER_RESERVED_(221)
OX_LOOPER_RESERVED_(222)
OX_LOOPER_RESERVED_(223)
OX_LOOPER_RESERVED_(224)
OX_LOOPER_RESERVED_(225)
OX_LOOPER_RESERVED_(226)
OX_LOOPER_RESERVED_(227)
OX_LOOPER_RESERVED_(228)
OX_LOOPER_RESERVED_(229)
OX_LOOPER_RESERVED_(230)
OX_LOOPER_RESERVED_(231)
OX_LOOPER_RESERVED_(232)
OX_LOOPER_RESERVED_(233)
OX_LOOPER_RESERVED_(234)
OX_LOOPER_RESERVED_(235)
OX_LOOPER_RESERVED_(236)
OX_LOOPER_RESERVED_(237)
OX_LOOPER_RESERVED_(266)
OX_LOOPER_RESERVED_(267)
OX_LOOPER_RESERVED_(268)
OX_LOOPER_RESERVED_(269)
OX_LOOPER_RESERVED_(270)
OX_LOOPER_RESERVED_(271)
OX_LOOPER_RESERVED_(272)
OX_LOOPER_RESERVED_(273)
OX_LOOPER_RESERVED_(274)
OX_LOOPER_RESERVED_(275)
OX_LOOPER_RESERVED_(276)
OX_LOOPER_RESERVED_(277)
OX_LOOPER_RESERVED_(278)
OX_LOOPER_RESERVED_(279)
OX_LOOPER_RESERVED_(280)
OX_LOOPER_RESERVED_(281)
OX_LOOPER_RESERVED_(313)
#undef OX_LOOPER_RESERVED_
