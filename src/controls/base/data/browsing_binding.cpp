// The browsing binding's window of rows: binding and unbinding, reads from the source, the row cache and its
// moves, the current and positioned rows, deletion and the record count.
#include "controls/base/data/browsing_binding.h"

#include <ox220obj/error.h>

#include <algorithm>
#include <optional>

#include "bridge/values/value_array.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_warnings.h"
#include "controls/base/data/binding_request.h"
#include "controls/base/data/hierarchical_fill.h"
#include "controls/base/name_index.h"
#include "controls/base/window_options.h"
#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"

namespace {

// The marker item that stands for the best order of a source when the control names none.
constexpr wchar_t kMarqueurOrdre[] = L"\x04OBJ_ORDER_THEN_BEST_KEY\x04";

// The engine errors of a first read that reach the caller: a browse also reports 70150.
constexpr int32_t kErreursPremiereLecture[] = {70034, 70021, 70052, 70007, 70199, 70311, 73001, 70202, 70150};

// The source kinds whose browse ends without a close, whatever their name, and the options of that end.
bool bGenreSansFermeture(int32_t nGenre) {
  // Kind 0 is also what nGetTypeSource returns when the kind can't be read, so a source of unknown
  // kind ends its browse without a close.
  return nGenre == 0 || nGenre == 51 || nGenre == 52 || nGenre == 55 || nGenre == 79;
}
constexpr uint32_t kFinParcoursOptions = 8 | 1;

// A read that fails with this code may be tried once more with the second form of the read call.
constexpr int32_t kErreurOrdreChange = 70100;
// The ordinary end of a browse: the reads return false for it without reporting an error.
constexpr int32_t kErreurFinParcours = 70019;

// A source that a window names with its own part after a dollar sign ("ORDERS$WIN") is that window's own: in a
// window opened under an alias, the part that names the window takes the alias, under which the window knows it.
// True when the name changed.
bool bResoutParLaFenetre(CChamp* pclChamp, CChaine& sSource) {
  // For "ORDERS$WIN" in a window named WIN with the alias WIN2, the part after the dollar sign
  // starts at index 7, its three characters are replaced, and the name becomes "ORDERS$WIN2". A
  // name without a dollar sign, or whose part names another window, is left alone, as is one whose
  // alias is empty or already in place.
  CChamp* pclFenetre = pclChamp ? pclChamp->pclGetChampFenetreMere() : nullptr;
  ox::WindowOptions* pclOptions = pclChamp ? pclChamp->pclGetOptionsFenetreMere() : nullptr;
  const wchar_t* pszDollar = pclFenetre && pclOptions ? wcsrchr(sSource.psz(), L'$') : nullptr;
  if (!pszDollar || !ox::bNomsEgaux(pszDollar + 1, pclFenetre->pszGetNom())) return false;
  const wchar_t* pszForme = pclOptions->pszGetNomOuAlias();
  if (!pszForme || !pszForme[0] || wcscmp(pszForme, pszDollar + 1) == 0) return false;
  const auto nDebut = static_cast<int32_t>(pszDollar + 1 - sSource.psz());
  sSource.RemplacePlage(nDebut, sSource.nLongueur() - nDebut, pszForme);
  return true;
}

// Ends the re-read of a row that a list prepared, on every way out of it.
class RelectureEnCours {
 public:
  // The list may be null, in which case neither end of the re-read is announced.
  RelectureEnCours(ox::BoundList* pclListe, int64_t nLigne) : m_pclListe(pclListe), m_nLigne(nLigne) {
    if (m_pclListe) m_pclListe->PrepareRelecture(m_nLigne);
  }
  RelectureEnCours(const RelectureEnCours&) = delete;
  RelectureEnCours& operator=(const RelectureEnCours&) = delete;
  ~RelectureEnCours() {
    if (m_pclListe) m_pclListe->FinRelecture(m_nLigne);
  }

 private:
  ox::BoundList* m_pclListe;
  int64_t m_nLigne;
};

}  // namespace

// ---- Cache entries and bound row positions

void CEntreeParcours::Libere() {
  // The entry may delete itself here, so a caller must not touch it after giving up its reference.
  // The saved position is freed through the binding, which must still hold the context that gave
  // it; this is why Ferme and bLie empty the cache before they change context.
  if (--m_nReferences > 0) return;
  if (m_pclLiaison) {
    m_pclLiaison->pclLitElement(ligne.nPosition);
    if (m_pclLiaison->m_pclListe) m_pclLiaison->m_pclListe->LibereLigne(ligne, 0);
  }
  delete this;
}

void CIndicePaire::Libere() {
  if (m_pclEntree) m_pclEntree->Libere();
  // Cleared so that a second call, such as the one from the destructor, releases nothing twice.
  m_pclEntree = nullptr;
}

void CIndicePaire::Reinitialise() {
  Libere();
  m_nLigne = -1;
}

void CIndicePaire::SetEnregistrement(CEntreeParcours* pclEntree) {
  // The new reference is taken before the old one is dropped: given the entry it already holds
  // with a count of 1, the reverse order would destroy that entry and keep a dangling pointer.
  if (pclEntree) pclEntree->AjouteReference();
  Libere();
  m_pclEntree = pclEntree;
}

int32_t CIndicePaire::nGetIdentifiant() const {
  return bEstValide() && m_pclEntree ? m_pclEntree->nGetIdentifiant() : -1;
}

void CIndicePaire::Set(int64_t nLigne) {
  if (bEstValide() || nLigne == -1) m_nLigne = nLigne;
}

void CListePaires::Ajoute(CEntreeParcours* pclEntree, int64_t nLigne) {
  // The pair takes its own reference, so the caller still has to release the one it holds.
  // Duplicates are not looked for here; GardeLigne checks for them itself.
  auto* pclIndice = new CIndicePaire;
  pclIndice->SetLigneDirecte(nLigne);
  pclIndice->SetEnregistrement(pclEntree);
  m_tabIndices.push_back(pclIndice);
}

bool CListePaires::bCherche(int64_t nLigne, CEntreeParcours** ppclEntree) const {
  // Negative rows match nothing, because bEgal rejects them. The output pointer may be null for a
  // plain test, and it is left unwritten when no row matches.
  for (const CIndicePaire* pclIndice : m_tabIndices) {
    if (!pclIndice->bEgal(nLigne)) continue;
    if (ppclEntree) *ppclEntree = pclIndice->pclGetEntree();
    return true;
  }
  return false;
}

void CListePaires::Supprime(int64_t nLigne) {
  for (auto it = m_tabIndices.begin(); it != m_tabIndices.end(); ++it) {
    if (!(*it)->bEgal(nLigne)) continue;
    // Deleting the pair releases its reference; the erase then invalidates the iterator, hence the
    // immediate return.
    delete *it;
    m_tabIndices.erase(it);
    return;
  }
}

void CListePaires::ViderListeObjets() {
  for (CIndicePaire* pclIndice : m_tabIndices) delete pclIndice;
  m_tabIndices.clear();
}

// ---- Construction and the virtual operations

CLiaisonParcours::CLiaisonParcours() = default;

CLiaisonParcours::~CLiaisonParcours() {
  // Loading is stopped first, while the cache and the context that it works on still exist.
  ArreteChargement();
  Ferme();
}

void CLiaisonParcours::SetNoms(const wchar_t* pszSource, const wchar_t* pszRubrique) {
  // A binding to a program variable ignores the names given here.
  if (!m_sNomVariable.bVide()) return;
  m_sSource.Affecte(pszSource);
  m_sRubrique.Affecte(pszRubrique);
}

const wchar_t* CLiaisonParcours::pszGetSource() {
  // The name given through SetNoms goes before the one that bLieSource resolved from the list.
  if (!m_sSource.bVide()) return m_sSource.psz();
  return m_sNomSource.pszOuVide();
}

const wchar_t* CLiaisonParcours::pszGetRubrique() {
  // Null during programmed reads, where no browsed item applies; pszRubriqueOuMarqueur then uses
  // the item noted by bLitProgramme.
  if (bProgrammeEnCours()) return nullptr;
  if (!m_sRubrique.bVide()) return m_sRubrique.psz();
  return m_pclListe ? m_pclListe->pszGetRubriqueParcours() : nullptr;
}

const wchar_t* CLiaisonParcours::pszRubriqueOuMarqueur(bool bSansRubrique) {
  if (bSansRubrique) return L"";
  // In programmed reads the item that the source gave stands for the item.
  const wchar_t* pszRubrique = bProgrammeEnCours() ? m_sRubriqueProgramme.psz() : pszGetRubrique();
  return pszRubrique && pszRubrique[0] ? pszRubrique : kMarqueurOrdre;
}

int32_t CLiaisonParcours::nSauvePosition(bool bSansRubrique) {
  // Stays -1 when the engine gives no position. A position that is returned must be handed to a
  // cache entry, which frees it at its last release, or restored with the release mode, as
  // bLigneExiste does.
  int32_t nPosition = -1;
  bSauvePosition(nPosition, pszGetSource(), pszRubriqueOuMarqueur(bSansRubrique));
  return nPosition;
}

void CLiaisonParcours::LitValeurRubrique(CValeur& valeur, const wchar_t* pszRubrique, int32_t nIndice) {
  if (!m_pclContexte) return;
  const wchar_t* pszSource = pszGetSource();
  IRubriqueQF* pclRubrique = m_pclContexte->pclGetRubrique(pszSource, pszRubrique);
  m_erreur.Reinitialise();
  // An index of 0 or less is passed as -1, so 3 goes through as 3 while 0 becomes -1.
  const bool bLu = pclRubrique && pclRubrique->bLitValeur(&valeur, nIndice > 0 ? nIndice : -1, &m_erreur);
  if (bLu) {
    pclRubrique->nLibere();
    return;
  }
  // The reason comes from the item's own error when the item was found, and from the context's
  // error when the item itself could not be obtained.
  const wchar_t* pszTexte =
      pclRubrique ? m_erreur.pszMessage.psz : ox::ErrorFields(m_pclContexte->pclGetErreur()).pszMessage.psz;
  // Passed through "%s" so that a percent sign in the engine's message is not taken as a format.
  CChaine sTexte(L"%s", pszTexte ? pszTexte : L"");
  if (pclRubrique) pclRubrique->nLibere();
  // Emptied so that the caller does not go on with a value left over from an earlier read.
  valeur.Vide();
  if (m_pclListe)
    ErreurAvertissement(&m_pclListe->Champ(), false, ox::kWarningItemUnread, pszRubrique ? pszRubrique : L"",
                        pszSource ? pszSource : L"", sTexte.pszOuVide());
}

bool CLiaisonParcours::bFiltreActif() {
  if (!m_pclListe) return m_bProcedureFiltre != 0;
  // For a list held in memory, its own row filter does not count as active; a filter procedure is
  // needed. For a list that browses, either one is enough.
  if (m_pclListe->bFiltreLignes()) return !m_bModeMemoire || m_bProcedureFiltre;
  return m_bProcedureFiltre != 0;
}

bool CLiaisonParcours::bForcee() {
  // Without a list no row is forced. A forced row makes the other methods distrust the current
  // mark, which may then stand for another record.
  return m_pclListe && m_pclListe->nGetLigneForcee() != -1 && m_pclListe->nGetDrapeauLigneForcee() == 0;
}

// ---- Binding

bool CLiaisonParcours::bLie(ox::BoundList* pclListe, CProprietaireLiaison* pclProprietaire, uint32_t nOptions,
                            CContexteQF* pclSource, CXError* pclErreur) {
  // The same list bound again to a source of the engine keeps the records it holds, with the context and the source
  // they were read from, until the engine has started the new browse: a refused browse leaves them shown. Any other
  // binding starts afresh.
  const int32_t nValeurs = pclProprietaire ? pclProprietaire->nGetNbValeurs() : 0;
  const int32_t bModeMemoire = pclListe && pclListe->nGetModeContenu() == ox::kContentModeMemory ? 1 : 0;
  const wchar_t* pszListe = pclListe ? pclListe->pszGetSourceListe(0) : L"";
  // The last test looks past a leading '@' for a ':', the sign of a program variable: for "@:tab"
  // it reads index 1, finds ':', and the old records are not kept. The number of values per record
  // must also match, since the rows already held were built with it.
  const bool bGarde = m_bLie && m_pclContexte && pclListe && pclListe == m_pclListe && m_sNomVariable.bVide() &&
                      nValeurs > 0 && nValeurs == m_nValeursParEnregistrement && bModeMemoire == m_bModeMemoire &&
                      pszListe[pszListe[0] == L'@' ? 1 : 0] != L':';
  if (!bGarde) {
    m_bLie = 0;
    return bLieSource(pclListe, pclProprietaire, nOptions, pclSource, pclErreur, true);
  }
  // SetContexte may drop the binding's reference during the new bind. This extra one, adopted by
  // the local holder, keeps the old context alive for the way back and for freeing the old
  // positions.
  m_pclContexte->nAjouteReference();
  const auto pclContexteAvant = ox::Reference<CContexteQF>::Adopt(m_pclContexte);
  const CChaine sSourceAvant(L"%s", m_sNomSource.pszOuVide());
  const int32_t bProcedureFiltreAvant = m_bProcedureFiltre;
  // Passing false for bVide keeps the cache, the marks and the loaded row count through the
  // attempt. On refusal the context, the source name and the filter flag are put back, so that
  // they match the records still shown.
  if (!bLieSource(pclListe, pclProprietaire, nOptions, pclSource, pclErreur, false)) {
    SetContexte(pclContexteAvant.Get());
    m_sNomSource = sSourceAvant;
    m_bProcedureFiltre = bProcedureFiltreAvant;
    return false;
  }
  // The browse has started: the records held before give way to the ones it reads, their positions freed in the
  // context that gave them.
  CContexteQF* pclContexte = m_pclContexte;
  pclContexte->nAjouteReference();
  const auto pclContexteApres = ox::Reference<CContexteQF>::Adopt(pclContexte);
  SetContexte(pclContexteAvant.Get());
  // Runs with the old context in place, since each entry frees its position through the binding's
  // current context. The new context is kept alive by its own local reference meanwhile and is set
  // again just after.
  Reinitialise();
  SetContexte(pclContexteApres.Get());
  return true;
}

bool CLiaisonParcours::bLieSource(ox::BoundList* pclListe, CProprietaireLiaison* pclProprietaire, uint32_t nOptions,
                                  CContexteQF* pclSource, CXError* pclErreur, bool bVide) {
  m_pclListe = pclListe;
  if (bVide) m_nLignesChargees = 0;
  m_nValeursParEnregistrement = pclProprietaire ? pclProprietaire->nGetNbValeurs() : 0;
  // A list inside another control can't be bound without values to read; the binding's previous
  // owner is still in place at this return.
  if (m_nValeursParEnregistrement == 0 && pclListe && pclListe->Champ().pclGetParent()) return false;
  m_pclProprietaire = pclProprietaire;
  m_bModeMemoire = pclListe && pclListe->nGetModeContenu() == ox::kContentModeMemory ? 1 : 0;
  CChaine sSource(L"%s", pclListe ? pclListe->pszGetSourceListe(0) : L"");
  if (sSource.cCaractere(0) == L'@') sSource.Supprime(0, 1);
  const bool bVariable = sSource.cCaractere(0) == L':';
  // The old rows are let go before SetContexte below, while the context that issued their
  // positions is still set.
  if (bVide) Reinitialise();
  // With neither a source nor a variable name, the context and source name already set are kept
  // and used for the bind.
  if (pclSource || bVariable) {
    SetContexte(pclSource);
    if (pclListe && bResoutParLaFenetre(&pclListe->Champ(), sSource)) {
      // The '@' removed from the working copy is put back: a list naming "@ORDERS$WIN" is given
      // "@ORDERS$WIN2", while the binding itself keeps "ORDERS$WIN2".
      const CChaine sDonne(L"%s%s", pclListe->pszGetSourceListe(0)[0] == L'@' ? L"@" : L"", sSource.psz());
      pclListe->SetSourceListe(sDonne.psz());
    }
    m_sNomSource = sSource;
    if (m_sNomSource.bVide()) return false;
    m_bProcedureFiltre = pclListe && pclListe->bACodeEvenement(ox::kEventRecordFilter) ? 1 : 0;
  }
  if (bVariable) return bLieVariable(sSource.psz() + 1, pclErreur);
  // This refusal leaves pclErreur unfilled, unlike those of the engine below.
  if (!pclProprietaire || !m_pclContexte || !pclProprietaire->bAccepteContexte(m_pclContexte)) return false;
  {
    CChaine sRubrique(L"%s", pszGetRubrique() ? pszGetRubrique() : L"");
    CDescLiaison description(m_sNomSource.psz(), sRubrique.psz(), ox::kBindingRequestConstant, nOptions, 0);
    // The holder adopts the reference that comes with the object and releases it at the end of the
    // block, after the declaration.
    const auto pclObjet = ox::Reference<COXUnknown>::Adopt(pclProprietaire->pclGetObjetLiaison());
    const bool bDeclaree = m_pclContexte->bDeclareSource(pclObjet.Get(), &description) != 0;
    if (!bDeclaree) {
      CopieErreurContexte(pclErreur);
      return false;
    }
  }
  // In a programmed browse the control's event code does the reading, so without that code the
  // bind is refused with an error of its own.
  if (bProgrammeEnCours() && pclListe && !pclListe->bACodeEvenement(ox::kEventProgrammedBrowse)) {
    if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNoBrowseProcess);
    return false;
  }
  // A known record count is handed over before the browse is prepared.
  if (m_nNombreSource > 0) m_pclContexte->bNombreSource(m_sNomSource.psz(), m_nNombreSource);
  // A call that reports success is still refused when the context holds an error code.
  if (!m_pclContexte->bPrepareParcours(m_sNomSource.psz(), ox::kPrepareArgument1, ox::kPrepareArgument2) ||
      nErreurContexte() != 0) {
    CopieErreurContexte(pclErreur);
    return false;
  }
  return true;
}

bool CLiaisonParcours::bLieSiNecessaire(ox::BoundList* pclListe, CContexteQF* pclSource, CXError* pclErreur) {
  // A source name left from an earlier bind is enough to skip the bind, even when m_bLie is 0. The
  // list must not be null when a bind does take place.
  if (m_bLie || !m_sNomSource.bVide()) return true;
  return bLie(pclListe, &pclListe->Proprietaire(), 0, pclSource, pclErreur);
}

void CLiaisonParcours::Ferme() {
  // The cache, placed records, marks, filter and saved state go while the context is still set,
  // because their positions are freed through it; the context is dropped after them. The source
  // name survives.
  VideCache();
  OubliePlaces(true);
  LibereMarqueurs();
  RetireFiltre();
  if (m_pEtatSauve) {
    LibereNiveaux(*m_pEtatSauve);
    m_pEtatSauve.reset();
  }
  SetContexte(nullptr);
  m_bLie = 0;
}

void CLiaisonParcours::FermeSource() {
  ArreteChargement();
  if (m_pclContexte && !m_sNomSource.bVide()) {
    const int32_t nGenre = nGetTypeSource();
    // A name with a dollar sign is really closed, unless its kind is one that ends without a
    // close; other names just end the browse and leave the source open.
    if (wcschr(m_sNomSource.psz(), L'$') && !bGenreSansFermeture(nGenre)) {
      // A source that the window names with its own part is closed for the control's window.
      CChamp* pclChamp = m_pclListe ? &m_pclListe->Champ() : nullptr;
      CChamp* pclFenetre = pclChamp ? pclChamp->pclGetChampFenetreMere() : nullptr;
      // The window and its execution context are lent to the engine for the close and taken back
      // right after, so that later calls do not run with them.
      m_pclContexte->DonneFenetre(pclChamp ? pclChamp->hGetHwnd() : nullptr,
                                  pclFenetre ? pclFenetre->pclGetContexteExecution() : nullptr);
      m_pclContexte->bFermeSource(m_sNomSource.psz());
      m_pclContexte->DonneFenetre(nullptr, nullptr);
    } else {
      m_pclContexte->bFinParcours(m_sNomSource.psz(), kFinParcoursOptions);
    }
  }
  Ferme();
}

void CLiaisonParcours::Reinitialise() {
  VideCache();
  OubliePlaces(true);
  LibereMarqueurs();
  // The context stays set. The count goes to -1, the sign that makes nGetNbEnregistrements ask the
  // engine again.
  m_nPremiereLigne = 0;
  m_nNbEnregistrements = -1;
  FinChargement();
  m_bLie = 0;
}

void CLiaisonParcours::OublieLignes() {
  // Unlike Reinitialise, this keeps the first row, the bound flag and the current, positioned,
  // selected and kept rows, which hold references of their own.
  VideCache();
  m_nNbEnregistrements = -1;
}

void CLiaisonParcours::LibereMarqueurs() {
  m_courant.Reinitialise();
  m_positionne.Reinitialise();
  m_tabSelection.ViderListeObjets();
  m_tabGardees.ViderListeObjets();
}

void CLiaisonParcours::VideCache() {
  // Each entry loses just the cache's reference: one that is also current, positioned, selected or
  // kept lives on through that holder. The first row number is not changed.
  for (CEntreeParcours* pclEntree : m_tabCache)
    if (pclEntree) pclEntree->Libere();
  m_tabCache.clear();
  m_nEntrees = 0;
}

int32_t CLiaisonParcours::nGetTypeSource() {
  if (!m_pclContexte || m_sNomSource.bVide()) return 0;
  CValeur genre;
  if (!m_pclContexte->bInformationSource(m_sNomSource.psz(), -1, ox::kQfSourceInfoKind, &genre)) return 0;
  return nValeurEntier(genre);
}

bool CLiaisonParcours::bSourceType101() { return m_bLie && nGetTypeSource() == ox::kQfKindDataFile; }

// ---- Reads

bool CLiaisonParcours::bLitProgramme(int32_t nCode) {
  // A read started from inside the event code comes back here; it is taken as done, without a
  // second notification that would recurse.
  if (m_bProcedureEnCours) return true;
  m_bProcedureEnCours = 1;
  if (m_pclListe) m_pclListe->Champ().nEnvoieNotification(nCode);
  m_bProcedureEnCours = 0;
  // The code may have changed the order while it ran, so the current order's item is noted after
  // each notification and serves when positions are saved.
  if (m_pclContexte) m_sRubriqueProgramme.Affecte(m_pclContexte->pszOrdreCourant(m_sNomSource.psz()));
  // A stop request counts for one read: it is cleared as it is obeyed.
  if (m_bArretDemande) {
    m_bArretDemande = 0;
    return false;
  }
  return m_pclContexte && bEtatEnregistrement();
}

bool CLiaisonParcours::bLitExtremite(bool bDernier, uint32_t nMot) {
  const wchar_t* pszSource = pszGetSource();
  const wchar_t* pszRubrique = pszGetRubrique();
  // With a filter value that the source searches, the first record is the first one that starts with it and the
  // last the last one; otherwise the filter is set and the source read from its end.
  if (bFiltreValeur() && !(m_pclListe && m_pclListe->bFiltreSurRubrique())) {
    constexpr uint32_t kRecherche = ox::kQfSearchExact | ox::kQfSearchPrefix;
    return bDernier ? m_pclContexte->bChercheDernier(pszSource, pszRubrique, &m_valeurFiltre, kRecherche)
                    : m_pclContexte->bCherche(pszSource, pszRubrique, &m_valeurFiltre, kRecherche);
  }
  // The filter has to be in place before the read, as the engine then answers with the first or
  // last record that passes it. The search branch above does not use the read options in nMot.
  if (bFiltreValeur()) bMetFiltre(pszSource);
  return bDernier ? m_pclContexte->bLitDernier(pszSource, pszRubrique, nMot)
                  : m_pclContexte->bLitPremier(pszSource, pszRubrique, nMot);
}

bool CLiaisonParcours::bLitPremier(uint32_t nOptions, CXError* pclErreur) {
  if (!m_pclContexte) return false;
  // First and last follow the order shown. When the list's direction is nonzero, or there is no
  // list, the first row is the source's last record, and the other reads swap direction in the
  // same way.
  const bool bInverse = !m_pclListe || m_pclListe->nGetSens() != 0;
  bool bAppel = false;
  bool bTrouve = false;
  if (bProgrammeEnCours()) {
    bTrouve = bLitProgramme(bInverse ? ox::kProgrammedLast : ox::kProgrammedFirst);
  } else {
    uint32_t nMot = ox::kReadOptionBase;
    if (nOptions & 1) nMot |= ox::kReadOptionMode1;
    if (nOptions & 2) nMot |= ox::kReadOptionMode2;
    bAppel = bLitExtremite(bInverse, nMot);
    if (bAppel) {
      bTrouve = bEtatEnregistrement();
      m_bPositionApprochee = 0;
    } else if (pclErreur && ox::bErreurPremiereLecture(nErreurContexte(), kErreursPremiereLecture)) {
      CopieErreurContexte(pclErreur);
    }
  }
  // Option 4 marks a read that must not change what is remembered about the source being empty.
  if (!(nOptions & 4)) m_bPremiereLectureVide = bTrouve ? 0 : 1;
  return bTrouve;
}

bool CLiaisonParcours::bLitSuivant(uint32_t nForme, int32_t* pbReessai, CXError* pclErreur) {
  if (!m_pclContexte) return false;
  const bool bInverse = !m_pclListe || m_pclListe->nGetSens() != 0;
  if (bProgrammeEnCours()) return bLitProgramme(bInverse ? ox::kProgrammedPrevious : ox::kProgrammedNext);
  const wchar_t* pszSource = pszGetSource();
  const wchar_t* pszRubrique = pszGetRubrique();
  auto lit = [&](bool bSeconde) {
    if (bSeconde)
      return bInverse ? m_pclContexte->bLitPrecedentBis(pszSource, pszRubrique, ox::kReadOptionBase)
                      : m_pclContexte->bLitSuivantBis(pszSource, pszRubrique, ox::kReadOptionBase);
    return bInverse ? m_pclContexte->bLitPrecedent(pszSource, pszRubrique, ox::kReadOptionBase)
                    : m_pclContexte->bLitSuivant(pszSource, pszRubrique, ox::kReadOptionBase);
  };
  // Bit 0 of nForme asks for the second form at once; otherwise the plain form goes first.
  bool bLu = lit((nForme & 1) != 0) != 0;
  if (!bLu) {
    int32_t nErreur = nErreurContexte();
    // The retry needs pbReessai, through which the caller learns that it happened;
    // bLitSuivantFiltre passes null and so gets no second read here.
    if (nErreur == kErreurOrdreChange && pbReessai) {
      *pbReessai = 1;
      bLu = lit(true) != 0;
      nErreur = bLu ? 0 : nErreurContexte();
    }
    if (!bLu) {
      if (nErreur == 70034 || nErreur == 70199 || nErreur == 70311 || nErreur == 70150) {
        SignaleErreurLecture(pclErreur);
        return false;
      }
      if (nErreur == kErreurFinParcours) return false;
    }
  }
  // A failure with a code not handled above also ends here, and the state of the record decides
  // the result. The filter test comes last, since it asks about the record just read.
  return bEtatEnregistrement() && bResultatFiltre();
}

bool CLiaisonParcours::bLitPrecedent(uint32_t nForme, CXError* pclErreur) {
  if (!m_pclContexte) return false;
  const bool bInverse = !m_pclListe || m_pclListe->nGetSens() != 0;
  if (bProgrammeEnCours()) return bLitProgramme(bInverse ? ox::kProgrammedNext : ox::kProgrammedPrevious);
  const wchar_t* pszSource = pszGetSource();
  const wchar_t* pszRubrique = pszGetRubrique();
  bool bLu;
  if (nForme & 1)
    bLu = bInverse ? m_pclContexte->bLitSuivantBis(pszSource, pszRubrique, ox::kReadOptionBase)
                   : m_pclContexte->bLitPrecedentBis(pszSource, pszRubrique, ox::kReadOptionBase);
  else
    bLu = bInverse ? m_pclContexte->bLitSuivant(pszSource, pszRubrique, ox::kReadOptionBase)
                   : m_pclContexte->bLitPrecedent(pszSource, pszRubrique, ox::kReadOptionBase);
  if (!bLu) {
    int32_t nErreur = nErreurContexte();
    // Once with the second form, as the next read does: a source that keeps answering so ends the read.
    if (nErreur == kErreurOrdreChange && !(nForme & 1)) {
      bLu = bInverse ? m_pclContexte->bLitSuivantBis(pszSource, pszRubrique, ox::kReadOptionBase)
                     : m_pclContexte->bLitPrecedentBis(pszSource, pszRubrique, ox::kReadOptionBase);
      nErreur = bLu ? 0 : nErreurContexte();
    }
    if (bLu) return bEtatEnregistrement() && bResultatFiltre();
    if (nErreur == 70034 || nErreur == 70199 || nErreur == 70311) {
      SignaleErreurLecture(pclErreur);
      return false;
    }
    if (nErreur == kErreurFinParcours) return false;
  }
  return bEtatEnregistrement() && bResultatFiltre();
}

void CLiaisonParcours::SignaleErreurLecture(CXError* pclErreur) {
  CXError erreur;
  // Copied into a local error for display and separately into the caller's, so the user is told
  // even when the caller passes null.
  CopieErreurContexte(&erreur);
  if (pclErreur) CopieErreurContexte(pclErreur);
  if (m_pclListe) SignaleErreur(&m_pclListe->Champ(), false, erreur);
}

bool CLiaisonParcours::bResultatFiltre() {
  if (!bFiltreValeur() || (m_pclListe && m_pclListe->bFiltreSurRubrique())) return true;
  // Starts at 1, so a call that does not write the answer counts as a match and does not end the
  // browse.
  int32_t nCorrespond = 1;
  m_pclContexte->bInformation(&nCorrespond, ox::kQfInfoSearchMatch);
  return nCorrespond != 0;
}

bool CLiaisonParcours::bLitDernier(CXError*) {
  if (!m_pclContexte) return false;
  const bool bInverse = !m_pclListe || m_pclListe->nGetSens() != 0;
  if (bProgrammeEnCours()) return bLitProgramme(bInverse ? ox::kProgrammedFirst : ox::kProgrammedLast);
  // The opposite end to bLitPremier: with a reversed list, the last row shown is the source's
  // first record.
  const bool bLu = bLitExtremite(!bInverse, ox::kReadOptionBase | ox::kReadOptionMode1);
  m_bPositionApprochee = 0;
  return bLu && bEtatEnregistrement();
}

bool CLiaisonParcours::bLitSuivantFiltre(bool bArriere, CXError* pclErreur) {
  const bool bLu = bArriere ? bLitPrecedent(0, pclErreur) : bLitSuivant(0, nullptr, pclErreur);
  // The record is tested by bAccepteCourant once the source stands on it; the direction goes along
  // so that it can tell which way the walk is going.
  return bLu && bAccepteCourant(bArriere, pclErreur);
}

stEnregistrementPlace* CLiaisonParcours::pclPlaceDe(int32_t nPosition, int nChamp) {
  if (nPosition == -1) return nullptr;
  for (stEnregistrementPlace& place : m_places) {
    // nChamp picks what is compared: 0 the placed record itself, 1 the record shown after it, any
    // other value the one shown before it. The returned pointer refers into m_places and is good
    // until that list changes.
    const int32_t nChampPlace = nChamp == 0 ? place.nEnregistrement : nChamp == 1 ? place.nApres : place.nAvant;
    if (bMemePosition(nChampPlace, nPosition)) return &place;
  }
  return nullptr;
}

bool CLiaisonParcours::bLitSuivantDepuis(int64_t nLigne, bool bArriere, CXError* pclErreur) {
  // A window of two rows whose second row holds the one placed record: before it comes the last record, when the
  // control agrees.
  if (bArriere && nLigne == 1 && m_nEntrees == 2 && m_places.size() == 1 && m_pclListe &&
      m_pclListe->bAccepteRelectureDerniere()) {
    const int32_t nPosition = nGetPositionLigne(1);
    if (nPosition != -1 && bMemePosition(m_places.front().nEnregistrement, nPosition)) return bLitDernier(pclErreur);
  }
  // With P shown between A and B, going forward from A finds the place whose nAvant is A and
  // restores P, and going forward from P restores B. Going backward from B gives P, then A. The
  // engine's own order is followed when no place applies.
  if (!m_places.empty() && !bForcee()) {
    CEntreeParcours* pclEntree = pclGetEntree(nLigne, 0);
    const int32_t nCourant = pclEntree ? pclEntree->ligne.nPosition : -1;
    // Toward a placed record shown right after (before) the current one.
    for (const stEnregistrementPlace& place : m_places)
      if (bMemePosition(bArriere ? place.nApres : place.nAvant, nCourant))
        return bEcritElement(place.nEnregistrement, ox::kQfRestoreKeep, 0);
    // From a placed record, toward the record that was shown beside it.
    if (const stEnregistrementPlace* pclPlace = pclPlaceDe(nCourant, 0)) {
      const int32_t nCote = bArriere ? pclPlace->nAvant : pclPlace->nApres;
      // No neighbour on that side: the placed record is at the edge of the list, so the walk ends.
      if (nCote == -1) return false;
      return bEcritElement(nCote, ox::kQfRestoreKeep, 0);
    }
  }
  // This path starts from wherever the source stands, so the caller must have put it on the given
  // row beforehand.
  return bLitSuivantFiltre(bArriere, pclErreur);
}

// ---- Rows and cache indexes

int32_t CLiaisonParcours::nGetIndiceCache(int64_t nLigne) const {
  if (m_bModeMemoire) return static_cast<int32_t>(nLigne);
  // The row waiting for its record has none in the window.
  if (m_nLigneEnAttente != -1 && nLigne == m_nLigneEnAttente) return -1;
  // With the first row 10, five entries and row 12 waiting, row 11 gives index 1, row 12 gives -1,
  // and row 13 gives 13 - 10 - 1 = 2. Row 15 is the last held, at index 4; row 16 gives 5 and so
  // -1.
  int64_t nIndice = nLigne - m_nPremiereLigne;
  if (m_nLigneEnAttente != -1 && m_nPremiereLigne <= m_nLigneEnAttente && m_nLigneEnAttente < nLigne) --nIndice;
  return nIndice >= 0 && nIndice < m_nEntrees ? static_cast<int32_t>(nIndice) : -1;
}

int64_t CLiaisonParcours::nGetLigneDeIndice(int32_t nIndice) const {
  int64_t nLigne = m_nPremiereLigne + nIndice;
  if (m_nLigneEnAttente != -1 && m_nPremiereLigne <= m_nLigneEnAttente && m_nLigneEnAttente < nLigne) ++nLigne;
  return nLigne;
}

int64_t CLiaisonParcours::nGetNbLignesConnues() const {
  int32_t nVides = 0;
  // Empty entries at the end stand for rows that could not be read. A window that starts at row 20
  // with ten entries, the last three empty, makes 27 rows known.
  for (int32_t i = m_nEntrees - 1; i >= 0 && !m_tabCache[static_cast<size_t>(i)]->ligne.pDonnees; --i) ++nVides;
  if (m_bModeMemoire) return m_nEntrees - nVides;
  return m_nPremiereLigne + m_nEntrees - nVides;
}

CEntreeParcours* CLiaisonParcours::pclEntreeRecord(int64_t nLigne, const CListePaires& liste) const {
  CEntreeParcours* pclEntree = nullptr;
  return liste.bCherche(nLigne, &pclEntree) ? pclEntree : nullptr;
}

CEntreeParcours* CLiaisonParcours::pclGetEntree(int64_t nLigne, uint32_t nDrapeaux) {
  if (m_bModeMemoire) return nullptr;
  // The holders are asked in order: current mark, window, positioned row, selection, kept rows.
  // Bit 0 of nDrapeaux stops after the window. No reference is added, so a caller that keeps the
  // pointer must take one. A list in memory has its rows elsewhere and gets null.
  if (m_courant.bEgal(nLigne) && !bForcee() && m_courant.pclGetEntree()) return m_courant.pclGetEntree();
  const int32_t nIndice = nGetIndiceCache(nLigne);
  if (nIndice >= 0) return m_tabCache[static_cast<size_t>(nIndice)];
  if (nDrapeaux & 1) return nullptr;
  if (m_positionne.bEgal(nLigne) && m_positionne.pclGetEntree()) return m_positionne.pclGetEntree();
  if (CEntreeParcours* pclEntree = pclEntreeRecord(nLigne, m_tabSelection)) return pclEntree;
  return pclEntreeRecord(nLigne, m_tabGardees);
}

int32_t CLiaisonParcours::nGetPositionLigne(int64_t nLigne) {
  if (m_bModeMemoire) {
    const ox::RowRecord* pclLigne = m_pclListe ? m_pclListe->pclGetLigne(nLigne) : nullptr;
    return pclLigne ? pclLigne->nPosition : -1;
  }
  const CEntreeParcours* pclEntree = pclGetEntree(nLigne, 0);
  return pclEntree ? pclEntree->ligne.nPosition : -1;
}

int64_t CLiaisonParcours::nGetIdentifiantLigne(int64_t nLigne) {
  const int32_t nPosition = nGetPositionLigne(nLigne);
  int64_t nNumero = 0;
  // 0 stands for no identifier, whether the row has no saved position or the engine gives no
  // number for it.
  if (nPosition == -1 || !m_pclContexte || !m_pclContexte->bNumeroPosition(nPosition, &nNumero)) return 0;
  return nNumero;
}

bool CLiaisonParcours::bLigneMarquee(int64_t nLigne) const {
  return m_courant.bEgal(nLigne) || m_positionne.bEgal(nLigne);
}

// ---- Reading rows into the cache

void* CLiaisonParcours::pLitDonnees() {
  if (!m_pclListe) return nullptr;
  // Reads the record that the source stands on, so callers position the source first. At least one
  // value is reserved, even when the owner reports none.
  CTableauValeurs valeurs(std::max(m_nValeursParEnregistrement, 1));
  m_pclListe->LitValeurs(valeurs, m_pclContexte);
  return m_pclListe->pCreeDonnees(valeurs);
}

CEntreeParcours* CLiaisonParcours::pclNouvelleEntree(void* pDonnees) {
  // Created with one reference, which belongs to the caller, and a position of -1 until one is
  // saved.
  auto* pclEntree = new CEntreeParcours(this);
  pclEntree->ligne.pDonnees = pDonnees;
  return pclEntree;
}

void CLiaisonParcours::AjouteEntreeVide() {
  // Null row data is the sign of an empty entry, which the scrolling and deletion code looks for.
  // The entry count must follow the length of the cache, so both change together.
  m_tabCache.push_back(pclNouvelleEntree(nullptr));
  ++m_nEntrees;
}

bool CLiaisonParcours::bStockeLigne(int32_t nIndice, void* pDonnees, uint32_t nOptions, bool bRedessine) {
  CEntreeParcours* pclEntree = pclNouvelleEntree(pDonnees);
  if (nOptions & 1) pclEntree->ligne.nDrapeaux = ox::kRowFlagStored;
  // Saved while the source still stands on the record whose data was just read; any move before
  // this would tie the row to another record.
  pclEntree->ligne.nPosition = nSauvePosition(false);
  if (pclEntree->ligne.nPosition == -1) {
    // The record was read but the engine refused its position: no end of the source, an error of the engine, which
    // the user is shown.
    pclEntree->Libere();
    // Lets nDefile tell this refusal from the end of the data, as both reach it as a failed read.
    m_bPositionRefusee = 1;
    nErreurContexte();
    SignaleErreurLecture(nullptr);
    return false;
  }
  const int64_t nLigne = nGetLigneDeIndice(nIndice);
  if (nIndice < m_nEntrees) {
    CEntreeParcours* pclAncienne = m_tabCache[static_cast<size_t>(nIndice)];
    // The object attached to the row moves to the new entry before the old one is released;
    // otherwise the release would free it along with the old record.
    pclEntree->ligne.pObjet = std::exchange(pclAncienne->ligne.pObjet, nullptr);
    m_tabCache[static_cast<size_t>(nIndice)] = pclEntree;
    // The list is told while the old entry is still alive.
    if (m_pclListe) m_pclListe->EnregistrementRemplace(nLigne);
    pclAncienne->Libere();
  } else {
    m_tabCache.push_back(pclEntree);
    ++m_nEntrees;
  }
  // The current mark holds its own reference to the old entry, so it has to be switched as well,
  // or it would go on showing the old record.
  if (m_courant.bEgal(nLigne) && !bForcee()) m_courant.SetEnregistrement(pclEntree);
  if (!bRedessine) return true;
  // Options 2, 4 and 8 select the redraw reasons stored, read and reread; several can be combined.
  uint32_t nRedessin = 0;
  if (nOptions & 2) nRedessin |= ox::kRowRedrawStored;
  if (nOptions & 4) nRedessin |= ox::kRowRedrawRead;
  if (nOptions & 8) nRedessin |= ox::kRowRedrawReread;
  // A list with a supplementary line draws each row one place lower, so row 5 is redrawn as 6.
  if (m_pclListe) m_pclListe->RedessineLigne(nLigne + (m_pclListe->bLigneSupplementaire() ? 1 : 0), -1, nRedessin);
  return true;
}

bool CLiaisonParcours::bLitLigne(int32_t nIndice, uint32_t nOptions) {
  // Index 0 takes the first record; any other the record after the one the source stands on.
  const bool bLu = nIndice > 0 ? bLitSuivantDepuis(nGetLigneDeIndice(nIndice - 1), false, nullptr)
                               : bLitPremier(0, nullptr) && bAccepteCourant(false, nullptr);
  if (!bLu) {
    // A failed read leaves an empty entry at the index, so that the window keeps its size and the
    // caller sees null data there.
    if (m_pclContexte && !m_bModeMemoire) {
      if (nIndice < m_nEntrees) {
        CEntreeParcours* pclVide = pclNouvelleEntree(nullptr);
        m_tabCache[static_cast<size_t>(nIndice)]->Libere();
        m_tabCache[static_cast<size_t>(nIndice)] = pclVide;
      } else {
        AjouteEntreeVide();
      }
    }
    return false;
  }
  if (m_bModeMemoire) {
    // A record without its position is no row of the list: its first write would add it again.
    const int32_t nPosition = m_pclListe ? nSauvePosition(false) : -1;
    // The position is tested before the data is built, so nothing is created for a record that
    // can't be kept.
    return nPosition != -1 && m_pclListe->nInsereDonnees(-1, pLitDonnees(), nPosition) != -1;
  }
  return bStockeLigne(nIndice, pLitDonnees(), nOptions | 4);
}

bool CLiaisonParcours::bLitLignePrecedente(int32_t nIndice) {
  // The caller has already inserted an entry at this index and left the source on the record after
  // it. The row number is computed from m_nPremiereLigne, and there is no bounds check on the
  // index.
  const int64_t nLigne = nGetLigneDeIndice(nIndice + 1);
  if (!bLitSuivantDepuis(nLigne, true, nullptr)) {
    if (m_pclContexte && !m_bModeMemoire) {
      CEntreeParcours* pclVide = pclNouvelleEntree(nullptr);
      m_tabCache[static_cast<size_t>(nIndice)]->Libere();
      m_tabCache[static_cast<size_t>(nIndice)] = pclVide;
    }
    return false;
  }
  return bStockeLigne(nIndice, pLitDonnees(), 4);
}

// ---- Going to a row and making it current

bool CLiaisonParcours::bVaALigne(int64_t nLigne) {
  if (!m_pclContexte) return false;
  bool bAtteint = false;
  // A selected row has a saved position of its own, so it is reached directly, however far it lies
  // from the window.
  const int32_t nPositionSelection = [&] {
    const CEntreeParcours* pclEntree = pclEntreeRecord(nLigne, m_tabSelection);
    return pclEntree ? pclEntree->ligne.nPosition : -1;
  }();
  if (nPositionSelection != -1) {
    bAtteint = bEcritElement(nPositionSelection, ox::kQfRestoreKeep, 0);
  } else if (nLigne == 0) {
    bAtteint = bLitPremier(0, nullptr) && bAccepteCourant(false, nullptr);
  } else {
    const int64_t r = m_positionne.nGetLigne();
    const int32_t nPositionR = m_positionne.pclGetEntree() ? m_positionne.pclGetEntree()->ligne.nPosition : -1;
    // Short distances are walked from the positioned row: from row 40, row 45 takes one restore
    // and five reads. Row 52 is too far for that, but if the window holds rows 43 to 51 it is one
    // read after the last entry. Failing both, the walk starts at the first record and takes 52
    // further reads.
    if (r >= 0 && nPositionR != -1 && nLigne - r >= 1 && nLigne - r <= 9) {
      bAtteint = bEcritElement(nPositionR, ox::kQfRestoreKeep, 0);
      for (int64_t i = 0; bAtteint && i < nLigne - r; ++i) bAtteint = bLitSuivantFiltre(false, nullptr);
    } else if (r >= 0 && nPositionR != -1 && r - nLigne >= 1 && r - nLigne <= 9) {
      bAtteint = bEcritElement(nPositionR, ox::kQfRestoreKeep, 0);
      for (int64_t i = 0; bAtteint && i < r - nLigne; ++i) bAtteint = bLitSuivantFiltre(true, nullptr);
    } else if (nLigne == m_nPremiereLigne + m_nEntrees && m_nEntrees > 0 &&
               m_tabCache[static_cast<size_t>(m_nEntrees - 1)]->ligne.nPosition != -1) {
      bAtteint =
          bEcritElement(m_tabCache[static_cast<size_t>(m_nEntrees - 1)]->ligne.nPosition, ox::kQfRestoreKeep, 0) &&
          bLitSuivantFiltre(false, nullptr);
    } else {
      bAtteint = bLitPremier(0, nullptr) && bAccepteCourant(false, nullptr);
      for (int64_t i = 0; bAtteint && i < nLigne; ++i) bAtteint = bLitSuivantFiltre(false, nullptr);
    }
  }
  if (!bAtteint) return false;
  CEntreeParcours* pclEntree = pclNouvelleEntree(pLitDonnees());
  pclEntree->ligne.nPosition = nSauvePosition(false);
  m_positionne.SetLigneDirecte(nLigne);
  // The mark takes its own reference, so the creator's is released just below and the mark remains
  // the sole holder.
  m_positionne.SetEnregistrement(pclEntree);
  pclEntree->Libere();
  return true;
}

bool CLiaisonParcours::bLigneExiste(int64_t nLigne) {
  // The test moves the source, so its place is saved before and restored after, which also frees
  // the saved position. The positioned row is not put back: after a success it is the row that was
  // asked for.
  const int32_t nAvant = nSauvePosition(true);
  const bool bExiste = bVaALigne(nLigne);
  if (nAvant != -1) bEcritElement(nAvant, ox::kQfRestoreRelease, 0);
  return bExiste;
}

bool CLiaisonParcours::bRestaureLigne(int64_t nLigne) {
  int32_t nPosition = -1;
  // Looks the row up among the same holders as pclGetEntree, but stops at the first one that has
  // the row, even if its position is -1; such an empty entry makes the call fail. The keep mode
  // leaves the position usable for later restores.
  if (m_bModeMemoire) {
    const ox::RowRecord* pclLigne = m_pclListe ? m_pclListe->pclGetLigne(nLigne) : nullptr;
    nPosition = pclLigne ? pclLigne->nPosition : -1;
  } else if (m_courant.bEgal(nLigne) && m_courant.pclGetEntree()) {
    nPosition = m_courant.pclGetEntree()->ligne.nPosition;
  } else if (const int32_t nIndice = nGetIndiceCache(nLigne); nIndice >= 0) {
    nPosition = m_tabCache[static_cast<size_t>(nIndice)]->ligne.nPosition;
  } else if (m_positionne.bEgal(nLigne) && m_positionne.pclGetEntree()) {
    nPosition = m_positionne.pclGetEntree()->ligne.nPosition;
  } else if (CEntreeParcours* pclEntree = pclEntreeRecord(nLigne, m_tabSelection)) {
    nPosition = pclEntree->ligne.nPosition;
  } else if (CEntreeParcours* pclGardee = pclEntreeRecord(nLigne, m_tabGardees)) {
    nPosition = pclGardee->ligne.nPosition;
  }
  if (nPosition == -1) return false;
  return bEcritElement(nPosition, ox::kQfRestoreKeep, 0);
}

bool CLiaisonParcours::bSetLigneCourante(int64_t nLigne, uint32_t nDrapeaux) {
  // Flag 2 forces the work for a row that is already current.
  if (m_courant.bEgal(nLigne) && !(nDrapeaux & 2)) return true;
  // The old mark goes before the new row is tried, so a failure leaves no current row instead of a
  // stale one. Row -1 and the row waiting for its record just clear it.
  m_courant.Reinitialise();
  if (nLigne == -1 || (m_nLigneEnAttente != -1 && nLigne == m_nLigneEnAttente)) return true;
  bool bFait;
  // Flag 1 restores the saved position without reading the data again, and with flag 8 the source
  // is taken to stand on the row already. Without flag 1 the row is reread, and flag 0x10 asks for
  // the stored redraw reason.
  if (nDrapeaux & 1)
    bFait = (nDrapeaux & 8) ? true : bRestaureLigne(nLigne);
  else
    bFait = bRelitLigne(nLigne, (nDrapeaux & 0x10) ? 2 : 0);
  if (!bFait) return false;
  // These lists keep no current mark in the binding; putting the source on the row is enough.
  if (m_bModeMemoire || (m_pclListe && m_pclListe->bChargeADemande())) return true;
  m_courant.SetLigneDirecte(nLigne);
  if (const int32_t nIndice = nGetIndiceCache(nLigne); nIndice >= 0) {
    // The mark shares the window's entry. For a row outside the window it gets an entry of its
    // own, built from the record on which the source now stands.
    m_courant.SetEnregistrement(m_tabCache[static_cast<size_t>(nIndice)]);
  } else {
    CEntreeParcours* pclEntree = pclNouvelleEntree(pLitDonnees());
    pclEntree->ligne.nPosition = nSauvePosition(false);
    m_courant.SetEnregistrement(pclEntree);
    pclEntree->Libere();
  }
  return true;
}

bool CLiaisonParcours::bRelitLigne(int64_t nLigne, uint32_t nOptions) {
  const int32_t nIndice = nGetIndiceCache(nLigne);
  // A kept row that has left the window has no slot to refresh, so the source is just put back on
  // its record.
  if (nIndice < 0) {
    if (pclEntreeRecord(nLigne, m_tabGardees)) return bRestaureLigne(nLigne);
    return false;
  }
  int32_t nPosition = -1;
  ox::RowRecord* pclLigneMemoire = nullptr;
  // A row of a list in memory is prepared for its re-read, and the list hears that it ended, read or not.
  std::optional<RelectureEnCours> relecture;
  if (m_bModeMemoire) {
    relecture.emplace(m_pclListe, nLigne);
    pclLigneMemoire = m_pclListe ? m_pclListe->pclGetLigne(nLigne) : nullptr;
    if (!pclLigneMemoire) return false;
    nPosition = pclLigneMemoire->nPosition;
  } else if (m_courant.bEgal(nLigne) && m_courant.pclGetEntree()) {
    nPosition = m_courant.pclGetEntree()->ligne.nPosition;
  } else {
    nPosition = m_tabCache[static_cast<size_t>(nIndice)]->ligne.nPosition;
  }
  if (nPosition == -1) return false;
  uint32_t nDrapeaux = ox::kRestoreFlagCheckFirst;
  if (nOptions & 1) nDrapeaux |= ox::kRestoreFlagNoOption8;
  // The source must reach the saved record before any data is read; on failure the row keeps its
  // old data.
  if (!bEcritElement(nPosition, ox::kQfRestoreKeep, nDrapeaux)) return false;
  if ((nOptions & 1) && !bEtatEnregistrement()) return false;
  void* pDonnees = pLitDonnees();
  ox::RowRecord* pclLigne = m_bModeMemoire ? pclLigneMemoire : &m_tabCache[static_cast<size_t>(nIndice)]->ligne;
  // The list may choose to do the replacement itself. It then receives a temporary entry with the
  // new data and a fresh position, released here once the call returns. Option 8 skips that choice
  // and stores the data directly.
  if (!(nOptions & 8) && pclLigne && m_pclListe && m_pclListe->bRemplaceEnregistrement(*pclLigne, pDonnees)) {
    CEntreeParcours* pclEntree = pclNouvelleEntree(pDonnees);
    pclEntree->ligne.nPosition = nSauvePosition(false);
    m_pclListe->RemplaceEnregistrement(nLigne, *pclEntree, 1);
    pclEntree->Libere();
    return true;
  }
  if (m_bModeMemoire) {
    if (m_pclListe) m_pclListe->RemplaceDonnees(nLigne, pDonnees);
    return true;
  }
  return bStockeLigne(nIndice, pDonnees, 8 | (nOptions & 2));
}

// ---- Moving and sizing the window

void CLiaisonParcours::PlaceDebut(int64_t nLigne) {
  // With first row 10 and five entries, going to row 12 drops two entries in front and reads two
  // at the end, going to row 8 does the reverse, and going to row 20 shares no row with the window
  // and is treated as a jump. An empty window just takes the new number.
  const int64_t d = nLigne - m_nPremiereLigne;
  const int32_t n = m_nEntrees;
  if (d == 0 || n == 0) {
    if (n == 0) m_nPremiereLigne = nLigne;
    return;
  }
  if (d > 0 && d < n) {
    // The source is put on the last record before any entry is dropped; each read then leaves it
    // on the record from which the next step starts.
    if (!bEcritElement(m_tabCache[static_cast<size_t>(n - 1)]->ligne.nPosition, ox::kQfRestoreKeep, 0)) return;
    for (int64_t i = 0; i < d; ++i) {
      m_tabCache.front()->Libere();
      m_tabCache.erase(m_tabCache.begin());
      m_tabCache.push_back(pclNouvelleEntree(nullptr));
      // Advanced before the read, because bLitLigne turns the index into a row number with it. The
      // entry count does not change, as one entry goes and one comes.
      ++m_nPremiereLigne;
      if (!bLitLigne(n - 1, 0)) break;
    }
    return;
  }
  if (d < 0 && -d < n) {
    if (!bEcritElement(m_tabCache.front()->ligne.nPosition, ox::kQfRestoreKeep, 0)) return;
    for (int64_t i = 0; i < -d; ++i) {
      m_tabCache.back()->Libere();
      m_tabCache.pop_back();
      m_tabCache.insert(m_tabCache.begin(), pclNouvelleEntree(nullptr));
      --m_nPremiereLigne;
      if (!bLitLignePrecedente(0)) break;
    }
    return;
  }
  // A jump.
  bool bLu = false;
  if (nLigne == 0) {
    bLu = bLitPremier(0, nullptr) && bAccepteCourant(false, nullptr);
  } else if (nLigne == nGetNbEnregistrements() - 1 && !m_nTimer) {
    bLu = bLitDernier(nullptr) && bAccepteCourant(true, nullptr);
  } else {
    const int32_t nPremiere = m_tabCache.front()->ligne.nPosition;
    // From first row 10 to row 50, the source moves 39 rows to row 49 and the filtered read takes
    // row 50. A first row that is a placed record is no good start, as its place in the source
    // differs from its place on screen.
    if (!pclPlaceDe(nPremiere, 0) && bEcritElement(nPremiere, ox::kQfRestoreKeep, 0) &&
        bDeplaceRelatif(nLigne - m_nPremiereLigne - 1, m_nPremiereLigne)) {
      bLu = bLitSuivantFiltre(false, nullptr);
    }
    // The second attempt counts from the first record: 49 rows on, then one filtered read. A row
    // waiting for its record goes the other way: the places are forgotten and the source moves to
    // that row number directly.
    if (!bLu && m_nLigneEnAttente != nLigne) {
      bLu = bLitPremier(0, nullptr) && bAccepteCourant(false, nullptr) && bDeplaceRelatif(nLigne - 1, 0) &&
            bLitSuivantFiltre(false, nullptr);
    } else if (!bLu) {
      OubliePlaces(true);
      bLu = bLitPremier(0, nullptr) && bAccepteCourant(false, nullptr) && bDeplaceRelatif(nLigne, 0);
    }
  }
  // Set before storing, since bStockeLigne derives the row it marks and redraws from it. It also
  // stands when the jump failed, with every entry then empty.
  m_nPremiereLigne = nLigne;
  if (!bLu) {
    for (int32_t i = 0; i < n; ++i) {
      m_tabCache[static_cast<size_t>(i)]->Libere();
      m_tabCache[static_cast<size_t>(i)] = pclNouvelleEntree(nullptr);
    }
    return;
  }
  bStockeLigne(0, pLitDonnees(), 4);
  for (int32_t i = 1; i < n; ++i)
    if (!bLitLigne(i, 0)) break;
}

bool CLiaisonParcours::bRedimensionne(int32_t nHauteur) {
  if (nHauteur <= 0) {
    VideCache();
    return true;
  }
  // Surplus rows are cut from the end, so the first row stays where it is. An empty window does
  // not grow here, because nDefile needs an entry to start from.
  while (m_nEntrees > nHauteur) {
    m_tabCache.back()->Libere();
    m_tabCache.pop_back();
    --m_nEntrees;
  }
  if (m_nEntrees < nHauteur) {
    int32_t nAjoutees = 0;
    nDefile(nHauteur - m_nEntrees, &nAjoutees, false);
  }
  return true;
}

int32_t CLiaisonParcours::nDefile(int32_t nNombre, int32_t* pnAjoutees, bool bSansRestaurer) {
  if (pnAjoutees) *pnAjoutees = 0;
  // The results tell apart an unbound source, a start that could not be restored, an end that was
  // met, and a full read. The counter is positive for rows added after the window and negative for
  // rows added before it. No row is dropped from the opposite side.
  if (!m_pclContexte || !m_bLie) return ox::kScrollUnbound;
  if (m_nEntrees == 0) return ox::kScrollNoPosition;
  const int32_t nPas = nNombre < 0 ? -nNombre : nNombre;
  int32_t nResultat = ox::kScrollAllRead;
  if (nNombre > 0) {
    const int32_t nDebut = m_nEntrees;
    // The slots are added first and filled afterwards: with 10 entries and a step of 5 where three
    // records remain, indexes 10 to 12 are filled and 13 fails. The two empty slots are then
    // removed, leaving 13 entries and a count of 3.
    for (int32_t i = 0; i < nPas; ++i) AjouteEntreeVide();
    for (int32_t i = 0; i < nPas; ++i) {
      const int32_t nIndice = nDebut + i;
      // Restored for the first step only, since each read leaves the source on the record it took.
      // bSansRestaurer is for a caller that has already put the source there.
      if (i == 0 && !bSansRestaurer &&
          !bEcritElement(m_tabCache[static_cast<size_t>(nIndice - 1)]->ligne.nPosition, ox::kQfRestoreKeep, 0)) {
        nResultat = ox::kScrollNoPosition;
        break;
      }
      m_bPositionRefusee = 0;
      if (!bLitLigne(nIndice, 0)) {
        // A record whose position the engine refused is not the end: the window stops short of it, and a later
        // move reads it again.
        if (m_bPositionRefusee) {
          nResultat = ox::kScrollNoPosition;
          break;
        }
        m_bFinAtteinte = 1;
        m_nLignesALaFin = -1;
        nResultat = ox::kScrollEndMet;
        break;
      }
      if (pnAjoutees) ++*pnAjoutees;
    }
    // The entries left empty go.
    while (m_nEntrees > nDebut && !m_tabCache.back()->ligne.pDonnees) {
      m_tabCache.back()->Libere();
      m_tabCache.pop_back();
      --m_nEntrees;
    }
    m_nPlusHauteLigne = std::max(m_nPlusHauteLigne, m_nPremiereLigne + m_nEntrees);
    return nResultat;
  }
  for (int32_t i = 0; i < nPas; ++i) {
    if (m_nPremiereLigne == 0) {
      nResultat = ox::kScrollEndMet;
      break;
    }
    if (i == 0 && !bEcritElement(m_tabCache.front()->ligne.nPosition, ox::kQfRestoreKeep, 0)) {
      nResultat = ox::kScrollNoPosition;
      break;
    }
    m_tabCache.insert(m_tabCache.begin(), pclNouvelleEntree(nullptr));
    ++m_nEntrees;
    // Moved before the read, since the row number is computed from it; a failed read puts it back
    // below, together with the inserted entry.
    --m_nPremiereLigne;
    if (!bLitLignePrecedente(0)) {
      // The start: the row goes back, and the window closes up.
      ++m_nPremiereLigne;
      m_tabCache.front()->Libere();
      m_tabCache.erase(m_tabCache.begin());
      --m_nEntrees;
      nResultat = ox::kScrollEndMet;
      break;
    }
    if (pnAjoutees) --*pnAjoutees;
  }
  return nResultat;
}

void CLiaisonParcours::AvanceDebut(int64_t nLigne) {
  // Drops rows without reading any, so the window shrinks. It ends early if the cache runs out, in
  // which case the first row stays short of the target.
  while (m_nPremiereLigne < nLigne && m_nEntrees > 0) {
    m_tabCache.front()->Libere();
    m_tabCache.erase(m_tabCache.begin());
    --m_nEntrees;
    ++m_nPremiereLigne;
  }
}

bool CLiaisonParcours::bReculeDebut() {
  if (m_nEntrees == 0 || m_nPremiereLigne == 0) return false;
  // Restoring comes before any entry is dropped, so a refusal at this point leaves the window as
  // it was.
  if (!bEcritElement(m_tabCache.front()->ligne.nPosition, ox::kQfRestoreKeep, 0)) return false;
  m_tabCache.back()->Libere();
  m_tabCache.pop_back();
  m_tabCache.insert(m_tabCache.begin(), pclNouvelleEntree(nullptr));
  --m_nPremiereLigne;
  return bLitLignePrecedente(0);
}

bool CLiaisonParcours::bReculeDebutAgrandi() {
  if (m_nEntrees == 0 || m_nPremiereLigne == 0) return false;
  // Grows the window by one row in front: nine entries from row 5 become ten from row 4. The added
  // entry makes up the count, then leaves the end as another goes in at the front.
  AjouteEntreeVide();
  if (!bEcritElement(m_tabCache.front()->ligne.nPosition, ox::kQfRestoreKeep, 0)) {
    m_tabCache.back()->Libere();
    m_tabCache.pop_back();
    --m_nEntrees;
    return false;
  }
  m_tabCache.back()->Libere();
  m_tabCache.pop_back();
  m_tabCache.insert(m_tabCache.begin(), pclNouvelleEntree(nullptr));
  --m_nPremiereLigne;
  if (bLitLignePrecedente(0)) return true;
  // No previous record: the entries move back and the added one goes.
  m_tabCache.front()->Libere();
  m_tabCache.erase(m_tabCache.begin());
  ++m_nPremiereLigne;
  --m_nEntrees;
  return false;
}

void CLiaisonParcours::RelitFenetreDepuisCourant(int64_t nLigne, int64_t nSupprimees) {
  // Taken before the cache is emptied, to read back as many rows as were shown, and one at least.
  // The source must already stand on the record that becomes row nLigne.
  const int32_t n = std::max(m_nEntrees, 1);
  if (nSupprimees > 0) {
    // The removed rows are deselected before the shift. With two rows gone from row 5, rows 5 and
    // 6 are cleared and then row 7 becomes 5; shifting first would clear the rows that moved up.
    for (int64_t i = 0; i < nSupprimees; ++i) DeselectionneLigne(nLigne + i);
    if (m_courant.bEstValide() && m_courant.nGetLigne() >= nLigne && m_courant.nGetLigne() < nLigne + nSupprimees)
      m_courant.Reinitialise();
    DecaleMarqueurs(-nSupprimees, nLigne + nSupprimees - 1);
    if (m_bChargementActif) m_nLignesChargees = std::max<int64_t>(m_nLignesChargees - nSupprimees, 0);
    if (m_nLignesALaFin >= 0) m_nLignesALaFin = std::max<int64_t>(m_nLignesALaFin - nSupprimees, 0);
  }
  m_positionne.Reinitialise();
  m_nNbEnregistrements = -1;
  VideCache();
  m_nPremiereLigne = nLigne;
  if (!bStockeLigne(0, pLitDonnees(), 4)) return;
  // The cache holds one entry at this point, so each index equals the entry count and the read
  // appends a row.
  for (int32_t i = 1; i < n; ++i)
    if (!bLitLigne(i, 0)) break;
  // Rows that could not be read are trimmed from the end, but one entry remains for later moves to
  // start from.
  while (m_nEntrees > 1 && !m_tabCache.back()->ligne.pDonnees) {
    m_tabCache.back()->Libere();
    m_tabCache.pop_back();
    --m_nEntrees;
  }
}

void CLiaisonParcours::PlaceFenetreSurCourant(int32_t n) {
  VideCache();
  // Rows are numbered again from the record on which the source stands, which becomes row 0, so
  // marks with the old numbers would point at the wrong records.
  m_courant.Reinitialise();
  m_positionne.Reinitialise();
  m_nPremiereLigne = 0;
  if (!bStockeLigne(0, pLitDonnees(), 4)) return;
  for (int32_t i = 1; i < n; ++i)
    if (!bLitLigne(i, 0)) break;
  while (m_nEntrees > 1 && !m_tabCache.back()->ligne.pDonnees) {
    m_tabCache.back()->Libere();
    m_tabCache.pop_back();
    --m_nEntrees;
  }
}

bool CLiaisonParcours::bAjoutePrecedentEnTete() {
  if (m_nEntrees == 0 || !bEcritElement(m_tabCache.front()->ligne.nPosition, ox::kQfRestoreKeep, 0)) return false;
  m_tabCache.insert(m_tabCache.begin(), pclNouvelleEntree(nullptr));
  ++m_nEntrees;
  if (bLitLignePrecedente(0) && m_tabCache.front()->ligne.pDonnees) {
    // The new record takes the first row's number and the others move down by one. With the first
    // row 0 the threshold is -1, so a mark on row 0 goes to row 1 and stays with its record. The
    // window is one entry larger; callers trim it.
    DecaleMarqueurs(1, m_nPremiereLigne - 1);
    // A record before the first one came since the records were counted.
    m_nNbEnregistrements = -1;
    return true;
  }
  m_tabCache.front()->Libere();
  m_tabCache.erase(m_tabCache.begin());
  --m_nEntrees;
  return false;
}

int32_t CLiaisonParcours::nDecaleFenetre(int32_t n) {
  if (n == 0 || m_nEntrees == 0) return 0;
  const int32_t nHauteur = m_nEntrees;
  int32_t nDeplace = 0;
  if (n > 0) {
    // The records after the window come in, and as many of its first ones go: at the end of the data the window
    // keeps its last records.
    int32_t nAjoutees = 0;
    nDefile(n, &nAjoutees, false);
    // At least one entry stays. Asked for 3 rows when two remain, a window of 10 grows to 12,
    // loses its first two, and the marks move by -2; the return value is 2.
    const int32_t nSorties = std::min(nAjoutees, m_nEntrees - 1);
    for (int32_t i = 0; i < nSorties; ++i) {
      m_tabCache.front()->Libere();
      m_tabCache.erase(m_tabCache.begin());
      --m_nEntrees;
    }
    nDeplace = nSorties;
    DecaleMarqueurs(-nDeplace, -1);
  } else {
    // The records before it come in one by one as row 0, and as many of its last ones go.
    while (nDeplace < -n && bAjoutePrecedentEnTete()) ++nDeplace;
    while (m_nEntrees > nHauteur) {
      m_tabCache.back()->Libere();
      m_tabCache.pop_back();
      --m_nEntrees;
    }
    // Returned negative for a move toward the start, and 0 when nothing moved.
    nDeplace = -nDeplace;
  }
  m_nPlusHauteLigne = m_nEntrees;
  return nDeplace;
}

void CLiaisonParcours::PlaceCourantEnTete() {
  // Stored as any read row is: the row's attached object and its current mark follow it to the new record, and a
  // record whose position the engine refuses leaves the entry that was there.
  void* pDonnees = pLitDonnees();
  // Gives an empty window a slot 0, so that the store below replaces an entry instead of appending
  // one.
  if (m_nEntrees == 0) AjouteEntreeVide();
  bStockeLigne(0, pDonnees, 0, false);
}

// ---- Deleting a row

bool CLiaisonParcours::bAtteintDernier() {
  if (m_pclListe && m_pclListe->bChargeADemande()) return false;
  // With 100 records and ten entries from row 90, 99 is less than 100 and the last record is in
  // the window. A list that loads on demand may not know its count yet, so it is told no.
  return nGetNbEnregistrements() - 1 < m_nPremiereLigne + m_nEntrees;
}

bool CLiaisonParcours::bSupprimeLigne(int64_t nLigne, int32_t* pbRecule, CXError* pclErreur) {
  if (pbRecule) *pbRecule = 0;
  if (!m_pclContexte) {
    if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNoSource);
    return false;
  }
  // A row that none of the binding's holders knows can't be deleted; the message gives its number
  // counted from 1.
  if (!m_bModeMemoire && (!m_bLie || !pclGetEntree(nLigne, 0))) {
    if (pclErreur)
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNoSuchRow, static_cast<int32_t>(nLigne + 1),
                         m_pclListe ? m_pclListe->pszGetNomVisible() : L"");
    return false;
  }
  // Gathered before the deletion, while the row and its neighbours can still be read, then passed
  // on with the outcome, a failed deletion included.
  const std::vector<stVoisinReporte> voisins =
      m_bModeMemoire ? std::vector<stVoisinReporte>{} : VoisinsAReporter(nLigne);
  // The deletion acts on the record where the source stands, so it must not run when the row could
  // not be restored, or another record would be lost.
  const bool bSupprime = bRestaureLigne(nLigne) && m_pclContexte->bSupprime(pszGetSource());
  ReporteVoisins(voisins, bSupprime);
  if (!bSupprime) {
    nErreurContexte();
    CopieErreurContexte(pclErreur);
    return false;
  }
  if (m_bModeMemoire) return true;
  // Both marks of the row go: one left on the deleted record would stand for the record that takes the row.
  if (m_courant.bEgal(nLigne)) m_courant.Reinitialise();
  if (m_positionne.bEgal(nLigne)) m_positionne.Reinitialise();
  if (m_nLignesALaFin >= 0) --m_nLignesALaFin;
  const int32_t nIndice = nGetIndiceCache(nLigne);
  if (nIndice >= 0) {
    m_tabCache[static_cast<size_t>(nIndice)]->Libere();
    m_tabCache.erase(m_tabCache.begin() + nIndice);
    // The entry at the end keeps the count at n. With rows 10 to 14 held and row 12 deleted, the
    // old rows 13 and 14 become 12 and 13, and the empty last slot is filled by reading after the
    // entry at index 3.
    m_tabCache.push_back(pclNouvelleEntree(nullptr));
    const int32_t n = m_nEntrees;
    bool bComplete = false;
    if (!bAtteintDernier() && n > 1 &&
        bEcritElement(m_tabCache[static_cast<size_t>(n - 2)]->ligne.nPosition, ox::kQfRestoreKeep, 0))
      bComplete = bLitLigne(n - 1, 0);
    if (!bComplete) {
      if (m_pclListe && m_pclListe->bChargeADemande()) {
        m_tabCache.back()->Libere();
        m_tabCache.pop_back();
        m_tabCache.insert(m_tabCache.begin(), pclNouvelleEntree(nullptr));
        const bool bPosition =
            n >= 3 ? bEcritElement(m_tabCache[1]->ligne.nPosition, ox::kQfRestoreKeep, 0) : m_nPremiereLigne > 0;
        if (bPosition && m_nPremiereLigne > 0 && bLitLignePrecedente(0)) {
          --m_nPremiereLigne;
          if (m_pclListe) m_pclListe->RedessineLigne(m_nPremiereLigne, -1, ox::kRowRedrawRead);
          if (pbRecule) *pbRecule = 1;
        } else {
          m_tabCache.front()->Libere();
          m_tabCache.erase(m_tabCache.begin());
          --m_nEntrees;
        }
      } else if (m_nPremiereLigne == 0) {
        m_tabCache.back()->Libere();
        m_tabCache.pop_back();
        --m_nEntrees;
      } else {
        m_tabCache.back()->Libere();
        m_tabCache.pop_back();
        --m_nEntrees;
        // At the end of the data the window is filled from the front instead: it starts one row
        // earlier, and pbRecule tells the caller that the start has moved.
        if (bReculeDebutAgrandi() && pbRecule) *pbRecule = 1;
      }
    }
  }
  if (m_bChargementActif) --m_nLignesChargees;
  m_nNbEnregistrements = -1;
  return true;
}

void CLiaisonParcours::DecaleMarqueurs(int64_t nDelta, int64_t nDepuis) {
  for (CIndicePaire* pclIndice : m_tabSelection)
    if (pclIndice->nGetLigne() > nDepuis) pclIndice->SetLigneDirecte(pclIndice->nGetLigne() + nDelta);
  // The positioned row follows its record too: a walk from it, or a row restored through it, must reach that record.
  for (CIndicePaire* pclIndice : {&m_courant, &m_positionne})
    if (pclIndice->bEstValide() && pclIndice->nGetLigne() > nDepuis)
      pclIndice->SetLigneDirecte(pclIndice->nGetLigne() + nDelta);
}

void CLiaisonParcours::DiffuseLignes(intptr_t nMot1, intptr_t nMot2) {
  if (!m_pclListe) return;
  // Goes through every holder in turn, so an entry shared by the window and a mark is passed to
  // the list once for each; the list's treatment must allow for that.
  for (CEntreeParcours* pclEntree : m_tabCache) m_pclListe->TraiteLigne(pclEntree->ligne, nMot1, nMot2);
  for (const CIndicePaire* pclIndice : {&m_courant, &m_positionne})
    if (pclIndice->bEstValide() && pclIndice->pclGetEntree())
      m_pclListe->TraiteLigne(pclIndice->pclGetEntree()->ligne, nMot1, nMot2);
  for (const CListePaires* pListe : {&m_tabSelection, &m_tabGardees})
    for (const CIndicePaire* pclIndice : *pListe)
      if (pclIndice->pclGetEntree()) m_pclListe->TraiteLigne(pclIndice->pclGetEntree()->ligne, nMot1, nMot2);
}

// ---- The record count

int64_t CLiaisonParcours::nGetNbEnregistrements() {
  if (!m_bLie || !m_pclContexte) return 0;
  // A count supplied by the control itself goes before the rest and is not cut to the limit below.
  if (m_pclListe && m_pclListe->nGetNbEnregistrementsPropre() != -1) return m_pclListe->nGetNbEnregistrementsPropre();
  // A control that keeps at most n records loaded shows no more rows than that.
  const int64_t nLimite = m_pclListe && !m_bModeMemoire ? m_pclListe->nGetLimiteEnregistrements() : -1;
  // With a limit of 50, a count of 120 gives 50 and a count of 30 stays 30; -1 means no limit.
  const auto borne = [nLimite](int64_t n) { return nLimite >= 0 && n > nLimite ? nLimite : n; };
  // Known once the end has been met, as the highest row reached; until then the count is reported
  // as unknown.
  if (m_pclListe && m_pclListe->bChargeADemande()) return m_bFinAtteinte ? borne(m_nPlusHauteLigne) : ox::kCountUnknown;
  if (m_bChargementActif) return borne(m_nLignesChargees);
  // The engine is asked once and its answer kept until something sets the count to -1. A failed
  // count is kept as 0.
  if (m_nNbEnregistrements == -1) {
    int64_t nNombre = 0;
    m_nNbEnregistrements = m_pclContexte->bNombreEnregistrements(&nNombre, pszGetSource(), 0) ? nNombre : 0;
  }
  return borne(m_nNbEnregistrements);
}

bool CLiaisonParcours::bComptageFinal() {
  if (!m_pclListe || m_bChargementActif) return m_bFinAtteinte != 0;
  // Here the count comes whole from the engine, so it is final at once; in the other cases it
  // becomes final when the end has been reached.
  if (!m_pclListe->bChargeADemande() && m_pclListe->nGetNbEnregistrementsPropre() == -1 && !m_bBesoinChargement)
    return true;
  return m_bFinAtteinte != 0;
}

void CLiaisonParcours::GardeLigne(int64_t nLigne) {
  CEntreeParcours* pclEntree = pclGetEntree(nLigne, 0);
  // A row already kept is not added twice, and one with no entry is ignored. The reference taken
  // by the list lets bRestaureLigne reach the record after the window has moved away.
  if (!pclEntree || m_tabGardees.bCherche(nLigne, nullptr)) return;
  m_tabGardees.Ajoute(pclEntree, nLigne);
}
