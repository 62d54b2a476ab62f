// A list that shows the records of a data source: the source properties, the browse order, filling the rows by
// browsing a data file or a query, the memory rows that a source feeds (content mode 2) and a row's stored value.
#include <ox220obj/database_manager.h>
#include <ox220obj/vm_elements.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "bridge/values/value_array.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_services.h"
#include "controls/base/control_warnings.h"
#include "controls/base/data_link.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_source.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "draw/elements/list_element.h"

namespace {
// A copy of a row text that the row's record owns.
wchar_t* pszCopieTexte(const wchar_t* pszTexte) {
  // A null text counts as an empty one, so the record always owns a buffer that
  // `LibereDonneesLigne` can delete. For "abc", four characters are allocated, three are copied
  // and the fourth is the terminator.
  const size_t n = pszTexte ? wcslen(pszTexte) : 0;
  auto* psz = new wchar_t[n + 1];
  if (n) memcpy(psz, pszTexte, n * sizeof(wchar_t));
  psz[n] = 0;
  return psz;
}

// The engine's error as the caller's failure: its text when it has one, else the source's own error.
[[noreturn]] void LeveErreurMoteur(CContexteQF* pclContexte) {
  // Thrown as a copy, so the caller's error does not depend on the one that the context holds. A
  // null context goes straight to the second throw.
  if (CXError* pclErreur = pclContexte ? pclContexte->pclGetErreur() : nullptr) throw CXError(*pclErreur);
  throw _CXErrorModule1(ox::kErrorNoSource);
}

// A read that the engine answered with an error has not met the end of the records: the error goes to the caller.
void VerifieLecture(CContexteQF* pclContexte, bool bLu) {
  // A false read means either that the records are exhausted or that the engine failed. The last
  // error tells them apart: 0, which is also the starting value, is the plain end and returns
  // normally.
  if (bLu) return;
  int32_t nErreur = 0;
  pclContexte->bInformation(&nErreur, ox::kQfInfoLastError);
  if (nErreur != 0) LeveErreurMoteur(pclContexte);
}
}  // namespace

// ---- Mode-2 rows

void CChampListe::AjouteLigneSource(const wchar_t* pszTexte, int64_t nPosition, int64_t /*nLigne*/) {
  // The row's data takes one of two forms: a copy of the text for a list whose rows are texts, or
  // else the data made from a value holding that text. Either way a null text becomes an empty
  // one, and `AjouteDonneesSource` takes the result over.
  AjouteDonneesSource(
      bLignesTexte() ? pszCopieTexte(pszTexte) : pDonneesLigneValeur(CValeur(pszTexte ? pszTexte : L"")), nPosition);
}

// Takes over `pDonnees`, which from here on belongs to the row's record. With 5 rows, position 2
// inserts before the third row, while -1, 5 or anything above appends as row 5.
void CChampListe::AjouteDonneesSource(void* pDonnees, int64_t nPosition) {
  ox::RowRecord ligne;
  ligne.pDonnees = pDonnees;
  ligne.nDrapeaux = ox::kRowMarked;
  const bool bAuBout = nPosition < 0 || nPosition >= m_tabLignes.nNombre();
  const int64_t nNouvelle = bAuBout ? m_tabLignes.nNombre() : nPosition;
  ox::FixePasLignes(m_tabLignes);
  if (bAuBout)
    m_tabLignes.Ajoute(ligne);
  else
    m_tabLignes.Insere(ligne, static_cast<int32_t>(nPosition));
  m_bLignesMarquees = 1;
  // Rows loaded up to a row by `ChargeLignesJusqua` are only counted: the load applies the count once, at its end.
  if (m_bChargementEnCours == kChargementEnBloc && bAuBout) {
    // Only appended rows take this short way, as they leave the indices of the other rows alone.
    // The total height is still marked as out of date and the count still grows, because callers
    // find the new row at `m_nNbLignes - 1`.
    InvalideHauteurTotale();
    ++m_nNbLignes;
    return;
  }
  // Asked before the count and the height change: once the new row is counted, a list that showed
  // its last row would no longer be at the bottom.
  const bool bEtaitEnBas = bEstEnBas();
  InvalideHauteurTotale();
  ++m_nNbLignes;
  MetAJourNbLignes(ox::kCountRowAdded, m_nNbLignes - 1, 1, 0);
  RedessineLigne(nNouvelle, ox::kRedrawRowAdded);
  // A list that was showing its last rows keeps showing them.
  if (!bLigneVisible(nNouvelle) && bEtaitEnBas) AmeneLigneEnVue(m_nNbLignes - 1, 0);
}

// Takes over `pDonnees` in both outcomes: a row that has no record gets the data freed at once, so
// the caller must not use or free it afterwards.
void CChampListe::RemplaceDonneesLigne(int64_t nLigne, void* pDonnees) {
  ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  if (!pclLigne) {
    LibereDonneesLigne(pDonnees);
    return;
  }
  // The new data is in the record before the old is freed, so the row never points at freed
  // memory. The redraw comes last and reads the new data.
  LibereDonneesLigne(std::exchange(pclLigne->pDonnees, pDonnees));
  RedessineLigne(nLigne, 0);
}

// The array form matches the `new wchar_t[]` of `pszCopieTexte`. Null is accepted and does
// nothing.
void CChampListe::LibereDonneesLigne(void* pDonnees) { delete[] static_cast<wchar_t*>(pDonnees); }

// ---- Properties

void CChampListe::SetSourceTexte(const wchar_t* pszSource) {
  // The source changes first; the `true` then has the binding take its names again before the rows
  // are refreshed.
  ChangeSource(pszSource);
  RelitSource(true);
}

// "-NAME" browses by NAME in descending order and "NAME" in ascending order. A null text gives an
// empty item in ascending order, and "-" alone an empty item in descending order.
void CChampListe::SetParcoursTexte(const wchar_t* pszTexte) {
  // A leading "-" asks for the descending order. A failure of the re-read reaches the caller as it is thrown.
  const bool bDecroissant = pszTexte && pszTexte[0] == L'-';
  SetParcours(bDecroissant ? pszTexte + 1 : (pszTexte ? pszTexte : L""), !bDecroissant, ox::kBrowseFromProperty,
              nullptr);
}

// The reverse of `SetParcoursTexte`: an item NAME in descending order reads back as "-NAME", so
// the text can be given to the setter again unchanged.
void CChampListe::GetParcoursTexte(CChaine& sTexte) const {
  sTexte.AffecteConcatenation(m_bParcoursCroissant ? L"" : L"-", m_sRubriqueParcours.pszOuVide(), L"");
}

// Without a window only the name is stored. With one, the rows are refreshed but the binding keeps
// its names, since neither the source nor the browse item changed.
void CChampListe::SetRubriqueAfficheeTexte(const wchar_t* pszRubrique) {
  m_sRubriqueAffichee.Affecte(pszRubrique);
  if (hGetHwnd()) RelitSource(false);
}

// An empty text clears the binding's own value rather than being stored as a value. The value is
// set before the re-read, which is skipped for rows held in memory.
void CChampListe::SetValeurLiaison(const CValeur& valeur) {
  if (bEstTexteVide(valeur))
    m_clLiaison.ValeurPropre().Vide();
  else
    m_clLiaison.ValeurPropre() = valeur;
  if (m_nModeContenu != ox::kListRowsInMemory) RelitSource(false);
}

// ---- Browse order and re-reading

void CChampListe::SetParcours(const wchar_t* pszRubrique, bool bCroissant, uint32_t nOptions,
                              CInfoErreur* /*pclInfo*/) {
  // From here on an empty name stands for "no browse item", so the comparison and the copies below
  // need no null test.
  if (!pszRubrique) pszRubrique = L"";
  // Remembers the order the list started with, and must run before `m_sRubriqueParcours` is
  // overwritten. If the list browses by NAME and is then set to CITY, NAME is kept as the initial
  // item; a later change to DATE leaves it alone. `kBrowseInitial` records the given item instead,
  // even when the order itself turns out to be unchanged.
  if (nOptions & ox::kBrowseInitial)
    m_sRubriqueParcoursInitiale.Affecte(pszRubrique);
  else if (m_sRubriqueParcoursInitiale.bVide())
    m_sRubriqueParcoursInitiale = m_sRubriqueParcours;
  // The comparison is case-sensitive: "Name" after "NAME" counts as a change and refreshes the
  // rows.
  const bool bMeme =
      (m_bParcoursCroissant != 0) == bCroissant && wcscmp(m_sRubriqueParcours.pszOuVide(), pszRubrique) == 0;
  // An unchanged order costs no refresh, unless `kBrowseForce` asks for one.
  if (bMeme && !(nOptions & ox::kBrowseForce)) return;
  m_bParcoursCroissant = bCroissant ? 1 : 0;
  m_sRubriqueParcours.Affecte(pszRubrique);
  // The new order is already stored here, so a list that has no window yet keeps it although
  // nothing is refreshed.
  if (!hGetHwnd() || m_nModeContenu == ox::kListRowsInMemory) return;
  // Translates the browse options into refresh flags. The selection option works in reverse:
  // `kRefreshOption4` is added when `kBrowseKeepSelection` is absent.
  uint32_t nDrapeaux = ox::kRefreshCount | ox::kRefreshFillOption10;
  if (!(nOptions & ox::kBrowseKeepSelection)) nDrapeaux |= ox::kRefreshOption4;
  if (nOptions & ox::kBrowseNoFirstRow) nDrapeaux |= ox::kRefreshNoFirstRow;
  if (nOptions & ox::kBrowseForceCaret) nDrapeaux |= ox::kRefreshForceCaret;
  RafraichitDepuisSource(nDrapeaux);
}

// The common way for a changed property to reach the rows. Before the window exists, or when the
// rows are held in memory, it does nothing and the property is merely stored.
void CChampListe::RelitSource(bool bNouvelleSource) {
  if (!hGetHwnd() || m_nModeContenu == ox::kListRowsInMemory) return;
  // The names go to the binding before the refresh, so that it works with the current source and
  // browse item.
  if (bNouvelleSource) m_clLiaison.SetNoms(m_sSource.pszOuVide(), m_sRubriqueParcours.pszOuVide());
  RafraichitDepuisSource(ox::kRefreshCount | ox::kRefreshCaretCleared);
}

// ---- Filling from a data file or a query

void CChampListe::ChoisitRubriqueAffichee() {
  // The displayed item is overwritten in every case: without a context, or when the engine knows
  // no default for the source, it becomes empty.
  CContexteQF* pclContexte = ox::ContexteQF(*this);
  const wchar_t* pszDefaut = pclContexte ? pclContexte->pszRubriqueDefaut(m_sSource.pszOuVide()) : nullptr;
  m_sRubriqueAffichee.Affecte(pszDefaut ? pszDefaut : L"");
}

// Throws without a context or when the engine cannot describe the source. Both happen before
// `m_sSource` is assigned, so a failed opening leaves the previous source name and browse item in
// place.
void CChampListe::OuvreSource(CContexteQF* pclContexte, const wchar_t* pszNom, bool bRequete) {
  if (!pclContexte) throw _CXErrorModule1(ox::kErrorNoSource);
  // A data file is found under its search name; a query under its own.
  const wchar_t* pszOuvert = bRequete ? pszNom : (m_sSourceRecherche.bVide() ? pszNom : m_sSourceRecherche.pszOuVide());
  CValeur genre;
  if (!pclContexte->bInformationSource(pszOuvert, 0, ox::kQfSourceInfoKind, &genre)) LeveErreurMoteur(pclContexte);
  m_sSource.Affecte(pszNom);
  // With no browse item there is nothing to check against the source.
  if (m_sRubriqueParcours.bVide()) return;
  // A query keeps its own order; a file browses by an item that it knows.
  int32_t nType = 0;
  // The type and key are asked for only because the call returns them; its answer alone, whether
  // the file knows the item, is used.
  int32_t nCle = 0;
  // A query's kind settles the test by itself, so the engine is not asked about the item. A file
  // ordered by CITY that has no such item also ends with an empty browse item.
  if (nValeurEntier(genre) == ox::kQfKindQuery ||
      !pclContexte->bDecritRubrique(pszOuvert, m_sRubriqueParcours.pszOuVide(), &nType, &nCle))
    m_sRubriqueParcours.Vide();
}

// Makes a row at the end of the list from the engine's current record. False means that the
// displayed item could not be found or read and that no row was added; the reading loops stop on
// it.
bool CChampListe::bAjouteLigneEnregistrement(CContexteQF* pclContexte) {
  const wchar_t* pszSource = pszGetSourceRecherche();
  IRubriqueQF* pclAffichee = pclContexte->pclGetRubrique(pszSource, m_sRubriqueAffichee.pszOuVide());
  if (!pclAffichee) return false;
  CValeur valeur;
  CXError erreur;
  const bool bLu = pclAffichee->bLitValeur(&valeur, -1, &erreur) != 0;
  // Released before the result is tested, so that a failed read gives its reference back too.
  pclAffichee->nLibere();
  if (!bLu) return false;
  CValeur porteur;
  // Position -1 appends, which is why the stored value below goes to row `m_nNbLignes - 1`.
  AjouteLigneSource(pszValeurEnChaine(valeur, porteur), -1, -1);
  // The stored value is optional: if its item is missing or cannot be read, the row stays without
  // one and the method still succeeds.
  if (!m_sRubriqueMemorisee.bVide()) {
    if (IRubriqueQF* pclMemorisee = pclContexte->pclGetRubrique(pszSource, m_sRubriqueMemorisee.pszOuVide())) {
      CValeur memorisee;
      if (pclMemorisee->bLitValeur(&memorisee, -1, &erreur)) SetValeurMemoriseeLigne(m_nNbLignes - 1, memorisee);
      pclMemorisee->nLibere();
    }
  }
  return true;
}

// Adds records as rows until `n` are added, or without a limit when `n` is 0 or negative. Returns
// 1 when the limit stopped it and 0 otherwise. With `n` = 3 the third row returns 1 at once, even
// if the source holds exactly three records, because no further read looks for the end.
int32_t CChampListe::nLitEnregistrements(CContexteQF* pclContexte, int64_t n, bool bDescendant, bool bRequete) {
  const wchar_t* pszSource = pszGetSourceRecherche();
  const wchar_t* pszRubrique = bRequete ? L"" : m_sRubriqueParcours.pszOuVide();
  // Reads from the last record backwards only when the caller allows it, the list's order is
  // descending and the source is a file. A query is read forwards, without an item name, in its
  // own order.
  const bool bArriere = bDescendant && !m_bParcoursCroissant && !bRequete;
  bool bLu = bArriere ? pclContexte->bLitDernier(pszSource, pszRubrique, 0) != 0
                      : pclContexte->bLitPremier(pszSource, pszRubrique, 0) != 0;
  int64_t nAjoutees = 0;
  while (bLu) {
    // Leaves the loop with `bLu` still true, so the check after it takes this stop for neither an
    // end nor an engine error.
    if (!bAjouteLigneEnregistrement(pclContexte)) break;
    if (n > 0 && ++nAjoutees >= n) return 1;
    bLu = bArriere ? pclContexte->bLitPrecedent(pszSource, pszRubrique, 0) != 0
                   : pclContexte->bLitSuivant(pszSource, pszRubrique, 0) != 0;
  }
  VerifieLecture(pclContexte, bLu);
  return 0;
}

// Without a context the present rows stay. `kRecordsKeepRows` adds the records after them;
// otherwise they are removed first.
void CChampListe::RemplaceParEnregistrements(CContexteQF* pclContexte, int64_t n, uint32_t nOptions) {
  if (!pclContexte) return;
  if (!(nOptions & ox::kRecordsKeepRows)) {
    // Removing the rows can move the horizontal position. It is noted before and put back only if
    // it changed, so that a refill does not scroll the list sideways.
    const int32_t nHorizontale = m_nPositionHorizontale;
    SupprimeTout();
    if (m_nPositionHorizontale != nHorizontale) {
      m_nPositionHorizontale = nHorizontale;
      PlacePositionHorizontale();
    }
  }
  // The answer is dropped: the caller is not told whether the limit or the end of the records
  // stopped the reading.
  nLitEnregistrements(pclContexte, n, true, (nOptions & ox::kRecordsQuery) != 0);
}

// A null argument keeps the property as it is, while an empty text clears it. Rows already in the
// list stay, and the records are added after them.
void CChampListe::RemplitDepuisSource(const wchar_t* pszSource, const wchar_t* pszParcours, const wchar_t* pszAffichee,
                                      const wchar_t* pszMemorisee) {
  // Tested before the properties are assigned, so a list without a context throws with its source
  // and items unchanged.
  CContexteQF* pclContexte = ox::ContexteQF(*this);
  if (!pclContexte) throw _CXErrorModule1(ox::kErrorNoSource);
  if (pszSource) m_sSource.Affecte(pszSource);
  if (pszParcours) m_sRubriqueParcours.Affecte(pszParcours);
  if (pszAffichee) m_sRubriqueAffichee.Affecte(pszAffichee);
  if (pszMemorisee) m_sRubriqueMemorisee.Affecte(pszMemorisee);
  // Comes after the assignments because the default item is looked up under the name in
  // `m_sSource`.
  if (m_sRubriqueAffichee.bVide()) ChoisitRubriqueAffichee();
  const wchar_t* pszNom = pszGetSourceRecherche();
  const wchar_t* pszRubrique = m_sRubriqueParcours.pszOuVide();
  bool bLu = pclContexte->bLitPremier(pszNom, pszRubrique, 0) != 0;
  for (; bLu; bLu = pclContexte->bLitSuivant(pszNom, pszRubrique, 0) != 0)
    if (!bAjouteLigneEnregistrement(pclContexte)) break;
  ActualiseNbLignes(1);
  Invalide(nullptr, 0);
  // The rows read stay, counted and shown.
  VerifieLecture(pclContexte, bLu);
}

void CChampListe::PlaceSourceSurLigne(int64_t nLigne) {
  // The derived controls' hook before positioning: nothing in the list box.
  m_clLiaison.bPositionneSurLigne(nLigne);
}

// ---- Stored values

void CChampListe::SetValeurMemoriseeLigne(int64_t nLigne, const CValeur& valeur) {
  // A row without a record is silently ignored.
  ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  if (!pclLigne) return;
  auto* pclAttributs = static_cast<CAttributsLigne*>(pclLigne->pObjet);
  // Attributes are made only when a row first needs them, and an existing set is reused so that
  // whatever else it holds, such as a search highlight, is kept.
  if (!pclAttributs) pclLigne->pObjet = pclAttributs = new CAttributsLigne(pclGetMesure());
  if (!pclAttributs->pValeurMemorisee) pclAttributs->pValeurMemorisee = std::make_unique<CValeur>();
  *pclAttributs->pValeurMemorisee = valeur;
}

// Copies the value out. On false, `resultat` is left as the caller passed it.
bool CChampListe::bGetValeurMemoriseeLigne(int64_t nLigne, CValeur& resultat) {
  const ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  if (!pclLigne) return false;
  // Every binding keeps the stored value in the row's attributes: none reads its rows through source objects.
  const auto* pclAttributs = static_cast<const CAttributsLigne*>(pclLigne->pObjet);
  // A row may have attributes for another reason and still hold no stored value.
  if (!pclAttributs || !pclAttributs->pValeurMemorisee) return false;
  resultat = *pclAttributs->pValeurMemorisee;
  return true;
}

const wchar_t* CChampListe::pszRelitTexteLigne(int64_t nLigne) { return pszGetTexteLigne(nLigne); }

// Tells whether a row's value is its number. Not so for a list fed by a source that has a stored
// item; a table held in memory answers by `m_bValeurMemorisee`; any other list says yes.
bool CChampListe::bValeurEstNumeroLigne() {
  if (m_nModeContenu != ox::kListRowsInMemory && !m_sRubriqueMemorisee.bVide()) return false;
  if (nGetTypeChamp() == ox::nIdType(ox::ControlType::Table) && m_nModeContenu == ox::kListRowsInMemory)
    return m_bValeurMemorisee == 0;
  return true;
}

// ---- The list's target of its browsing binding

ox::BoundList* CChampListe::pclGetCibleParcours() {
  // Made at the first request and then kept, so later calls return the same target along with the
  // value it holds between a read and an insertion.
  if (!m_pclCibleParcours) m_pclCibleParcours = pclCreeCibleParcours();
  return m_pclCibleParcours;
}

CCibleParcoursListe* CChampListe::pclCreeCibleParcours() { return new CCibleParcoursListe(*this); }

// The target's operations answer from the list's own members. The state they share is
// `m_valMemoriseeLue`, which `LitValeurs` fills and `nInsereDonnees` uses for the row that it then
// makes.
CChamp& CCibleParcoursListe::Champ() { return m_liste; }
int32_t CCibleParcoursListe::nGetModeContenu() { return m_liste.m_nModeContenu; }
void CCibleParcoursListe::VideAvantRemplissage() { m_liste.VideAvantRemplissage(); }
const wchar_t* CCibleParcoursListe::pszGetSourceListe(int64_t /*nLigne*/) { return m_liste.m_sSource.pszOuVide(); }
void CCibleParcoursListe::SetSourceListe(const wchar_t* pszSource) { m_liste.m_sSource.Affecte(pszSource); }

// Slot 0 receives the displayed item and slot 1 the stored one, the layout that `nGetNbValeurs`
// announces. A shorter array is filled as far as it goes.
void CCibleParcoursListe::LitValeurs(CTableauValeurs& valeurs, CContexteQF* /*pclContexte*/) {
  CLiaisonParcours& liaison = m_liste.m_clLiaison;
  if (valeurs.nNombre() > 0) liaison.LitValeurRubrique(valeurs[0], m_liste.m_sRubriqueAffichee.pszOuVide(), 0);
  // Emptied for each record: otherwise a read without a stored item would hand the previous
  // record's value to the next row.
  m_valMemoriseeLue.Vide();
  if (valeurs.nNombre() > 1 && !m_liste.m_sRubriqueMemorisee.bVide()) {
    liaison.LitValeurRubrique(valeurs[1], m_liste.m_sRubriqueMemorisee.pszOuVide(), 0);
    m_valMemoriseeLue = valeurs[1];
  }
}

// A row's data is made from the displayed item's value: its text, or the record of a list whose rows hold one.
void* CCibleParcoursListe::pCreeDonnees(CTableauValeurs& valeurs) {
  // Without any value the row still gets data, made from an empty value.
  if (valeurs.nNombre() < 1) return m_liste.pDonneesLigneValeur(CValeur());
  return m_liste.pDonneesLigneValeur(valeurs[0]);
}

// A bound list gives null: its rows are not offered as memory records here. In the other modes the
// list's own record is returned, and the caller can change it in place.
ox::RowRecord* CCibleParcoursListe::pclGetLigne(int64_t nLigne) {
  return m_liste.m_nModeContenu == ox::kListRowsBound ? nullptr : m_liste.pclGetLigne(nLigne);
}

// Bound rows are counted by the binding, the others by the list itself.
int64_t CCibleParcoursListe::nGetNbLignes() {
  return m_liste.m_nModeContenu == ox::kListRowsBound ? m_liste.m_clLiaison.nGetNbEnregistrements()
                                                      : m_liste.m_nNbLignes;
}

int64_t CCibleParcoursListe::nGetLimiteEnregistrements() {
  return m_liste.m_nModeContenu == ox::kListRowsBound ? m_liste.m_nEnregistrementsACharger : -1;
}

bool CCibleParcoursListe::bChargeToutMaintenant() {
  // Asked for the next fill, or always by a list that does not load its rows block by block.
  return m_liste.m_nModeContenu == ox::kListRowsBound && (m_liste.m_bChargerTout || !m_liste.m_bChargementPartiel);
}

bool CCibleParcoursListe::bLigneSupplementaire() { return m_liste.m_bLigneVide != 0; }

void CCibleParcoursListe::EchangeLignes(int64_t nLigne1, int64_t nLigne2) {
  // Tested in 64 bits against the row array itself, so the narrowing casts below cannot lose
  // anything. An index out of range leaves both rows where they are.
  if (nLigne1 < 0 || nLigne2 < 0 || nLigne1 >= m_liste.m_tabLignes.nNombre() ||
      nLigne2 >= m_liste.m_tabLignes.nNombre())
    return;
  m_liste.m_tabLignes.Echange(static_cast<int32_t>(nLigne1), static_cast<int32_t>(nLigne2));
}

// A memory row read from the source: its text, the record's saved position and the stored item's value.
int64_t CCibleParcoursListe::nInsereDonnees(int64_t nLigne, void* pDonnees, int32_t nPosition) {
  // Takes over `pDonnees`. The list counts the row during this call, so the index below is worked
  // out from the new count.
  m_liste.AjouteDonneesSource(pDonnees, nLigne);
  // With 5 rows before the call the count is now 6: position 2 gives row 2, position 5 gives row
  // 5, and -1 or 7 were appended and also give row 5.
  const int64_t nNouvelle = nLigne < 0 || nLigne >= m_liste.m_nNbLignes ? m_liste.m_nNbLignes - 1 : nLigne;
  if (ox::RowRecord* pclLigne = m_liste.pclGetLigne(nNouvelle)) pclLigne->nPosition = nPosition;
  // An empty value is not stored, which spares the row a set of attributes.
  if (m_valMemoriseeLue.nCode() != 0) m_liste.SetValeurMemoriseeLigne(nNouvelle, m_valMemoriseeLue);
  return nNouvelle;
}

// The ownership of `pDonnees` passes on to the list, even when the row has no record.
void CCibleParcoursListe::RemplaceDonnees(int64_t nLigne, void* pDonnees) {
  m_liste.RemplaceDonneesLigne(nLigne, pDonnees);
}

void CCibleParcoursListe::SupprimeLigneMemoire(int64_t nLigne) { m_liste.SupprimeLigne(nLigne, 0); }

void CCibleParcoursListe::LibereLigne(ox::RowRecord& ligne, int32_t nDrapeau) { m_liste.LibereLigne(ligne, nDrapeau); }

void CCibleParcoursListe::RedessineLigne(int64_t nLigne, int32_t /*nColonne*/, uint32_t nDrapeaux) {
  m_liste.RedessineLigne(nLigne, nDrapeaux);
}

void CCibleParcoursListe::EnregistrementRemplace(int64_t nLigne) { m_liste.RedessineLigne(nLigne, 0); }

void CCibleParcoursListe::ChargeBlocSuivant() { m_liste.nLitBlocSuivant(); }

int64_t CCibleParcoursListe::nGetLigneCourante() { return m_liste.nGetLigneEnCours(); }
int64_t CCibleParcoursListe::nGetLigneForcee() { return m_liste.m_nLigneForcee; }
// 0 stands for the ascending order and 1 for the descending one, the reverse of the list's own
// flag.
int32_t CCibleParcoursListe::nGetSens() { return m_liste.m_bParcoursCroissant ? 0 : 1; }
const wchar_t* CCibleParcoursListe::pszGetRubriqueParcours() { return m_liste.m_sRubriqueParcours.pszOuVide(); }
// At least one row, so that a block is never empty while the list's page counts none.
int32_t CCibleParcoursListe::nGetTailleBloc() { return std::max(m_liste.m_nNbLignesPage, 1); }
const wchar_t* CCibleParcoursListe::pszGetNomVisible() { return m_liste.pszGetNomVisible(); }

// A source name that starts with ":" designates a variable. An empty name is covered too, as its
// first character is the terminator.
bool CCibleParcoursListe::bSourceVariable() { return m_liste.m_sSource.pszOuVide()[0] == L':'; }

// A maximum of 0 or less means that none was set, and the default applies.
int64_t CCibleParcoursListe::nGetNbLignesMax() {
  return m_liste.m_nMaxLignesSource > 0 ? m_liste.m_nMaxLignesSource : ox::kListSourceRowsDefault;
}

// One slot for the displayed item and a second when there is a stored item; `LitValeurs` relies on
// this order.
int32_t CCibleParcoursListe::nGetNbValeurs() { return m_liste.m_sRubriqueMemorisee.bVide() ? 1 : 2; }

// A row of a variable's element: its text from the first value; the element is not kept with the row. The row's
// reference on the element goes once the row is made; without a row, the caller keeps it.
int64_t CCibleParcoursListe::nAjouteLigne(CTableauValeurs& valeurs, int32_t /*nValeurs*/, int32_t nPosition,
                                          intptr_t nElement) {
  // Position -1 means that there is no element to read. The returned pointer is not used.
  if (nPosition != -1) m_liste.m_clLiaison.pclLitElement(nPosition);
  // Tested before the reference is released: a refused row returns -1 and leaves the element with
  // the caller. With a maximum of 100, the hundredth row is still added and the next one refused.
  if (m_liste.m_nNbLignes >= nGetNbLignesMax()) return -1;
  if (nElement != -1) reinterpret_cast<IElementVM*>(nElement)->nLibereReference();
  // Appended at the end, so its index is the count less one, both for the stored value and for the
  // result.
  m_liste.AjouteDonneesSource(pCreeDonnees(valeurs), -1);
  if (valeurs.nNombre() > 1) m_liste.SetValeurMemoriseeLigne(m_liste.m_nNbLignes - 1, valeurs[1]);
  return m_liste.m_nNbLignes - 1;
}

bool CCibleParcoursListe::bMajLigne(int64_t nLigne, CTableauValeurs& valeurs, int32_t /*nValeurs*/, int32_t nPosition,
                                    intptr_t nElement) {
  // Unlike in `nAjouteLigne`, no maximum is tested, since the number of rows does not change. The
  // element's reference can go before the row's data is made because that data comes from
  // `valeurs`.
  if (nPosition != -1) m_liste.m_clLiaison.pclLitElement(nPosition);
  if (nElement != -1) reinterpret_cast<IElementVM*>(nElement)->nLibereReference();
  m_liste.RemplaceDonneesLigne(nLigne, pCreeDonnees(valeurs));
  if (valeurs.nNombre() > 1) m_liste.SetValeurMemoriseeLigne(nLigne, valeurs[1]);
  return true;
}

const wchar_t* CCibleParcoursListe::pszGetSource(int64_t /*nLigne1*/, int64_t /*nLigne2*/) {
  return m_liste.pszGetSourceRecherche();
}

bool CCibleParcoursListe::bAccepteContexte(CContexteQF* pclContexte) { return m_liste.bAutoriseParSource(pclContexte); }

void CCibleParcoursListe::LitEnregistrement(CContexteQF* pclContexte, CTableauValeurs& valeurs, int32_t /*nValeurs*/,
                                            int32_t /*nOption*/) {
  // The context is not used: the values are read through the list's binding, which must already be
  // on the record.
  LitValeurs(valeurs, pclContexte);
}

// -1 means "no position", whether it comes from the binding or from a memory row that is missing
// or has none. `nPosition` is written in both cases; 12, for example, gives `kRowPositioned`.
int32_t CCibleParcoursListe::nGetPositionLigne(int64_t nLigne, int32_t& nPosition) {
  if (m_liste.m_nModeContenu == ox::kListRowsBound) {
    nPosition = m_liste.m_clLiaison.nGetPositionLigne(nLigne);
  } else {
    const ox::RowRecord* pclLigne = m_liste.pclGetLigne(nLigne);
    nPosition = pclLigne ? pclLigne->nPosition : -1;
  }
  return nPosition == -1 ? ox::kRowNone : ox::kRowPositioned;
}

IMachineVirtuelle* CCibleParcoursListe::pclGetMachine() { return ox::ContexteExecution(m_liste); }

const wchar_t* CCibleParcoursListe::pszGetNomChamp() { return m_liste.pszGetNom(); }

// Reads member `i` into slot `i`, up to the smaller of the two counts. The first failure stops it
// with the error filled in and the earlier slots already written. `pElement` must not be null.
bool CCibleParcoursListe::bLitElement(CTableauValeurs& valeurs, int32_t nValeurs, void* pElement, CXError* pclErreur) {
  auto* pclElement = static_cast<IElementVM*>(pElement);
  for (int32_t i = 0; i < nValeurs && i < valeurs.nNombre(); ++i)
    if (!pclElement->bLitMembre(i, &valeurs[i], pclErreur)) return false;
  return true;
}

// Rows keep no reference on their element, so nothing is attached: the answer only says whether
// the row exists.
bool CCibleParcoursListe::bLieElementLigne(int64_t nLigne, void* /*pElement*/, CXError* /*pclErreur*/) {
  return nLigne >= 0 && nLigne < m_liste.m_nNbLignes;
}

// Consistent with `bLieElementLigne`: no element is kept with a row, so the pointer is set to null
// for the caller.
int32_t CCibleParcoursListe::nGetElementLigne(int64_t /*nLigne*/, void*& pElement) {
  pElement = nullptr;
  return 0;
}

// Builds the error from its number and arguments and reports it in the name of the list. The
// leading "::" is needed because this method has the same name and would hide the global function.
void CCibleParcoursListe::SignaleErreur(int32_t nMode, uint32_t nNumero, ox::MessageArguments arguments) {
  CXError erreur;
  erreur.SetErreurArgs(&gstDescripteurModule, nNumero, arguments);
  ::SignaleErreur(&m_liste, nMode != 0, erreur);
}
