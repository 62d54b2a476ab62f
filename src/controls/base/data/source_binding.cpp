/*
 * Fills a control's rows from a database context and writes changes to those rows back to it. bLie
 * declares the source, prepares the browse and runs bRemplit, which reads one record at a time,
 * saves the context's position on it and hands values and position to the owner as a row. Later
 * operations on a row first go through bPositionneSurLigne, because the context has a single
 * current record that each read or restore moves. Sources that are language variables leave this
 * path early in bLie and in the write-back methods. The owner pointer is borrowed, while the
 * context is held by a counted reference.
 */
#include "controls/base/data/source_binding.h"

#include <ox220obj/error.h>
#include <ox220obj/vm_elements.h>

#include <algorithm>

#include "bridge/values/value.h"
#include "bridge/values/value_array.h"
#include "controls/base/data/binding_request.h"
#include "controls/base/data/hierarchical_fill.h"
#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"
#include "masks/numeric_mask.h"

namespace {

// The engine errors of a first read that reach the caller.
constexpr int32_t kErreursPremiereLecture[] = {70034, 70021, 70052, 70007, 70199, 70311, 73001, 70202};

constexpr wchar_t kMasqueLimite[] = L"999 999 999 999 999";

}  // namespace

bool ox::bErreurPremiereLecture(int32_t nErreur, std::span<const int32_t> erreursRapportees) {
  return std::find(erreursRapportees.begin(), erreursRapportees.end(), nErreur) != erreursRapportees.end();
}

CLiaisonSource::CLiaisonSource() = default;

CLiaisonSource::~CLiaisonSource() {
  // The saved levels are released while the context is still held; SetContexte(nullptr) then gives
  // up its reference.
  if (m_pEtatSauve) LibereNiveaux(*m_pEtatSauve);
  SetContexte(nullptr);
}

void CLiaisonSource::SetContexte(CContexteQF* pclContexte) {
  if (pclContexte == m_pclContexte) return;
  // The new context gains its reference before the old one loses its own, so releasing the old one
  // cannot take the new one with it.
  if (pclContexte) pclContexte->nAjouteReference();
  if (m_pclContexte) m_pclContexte->nLibereReference();
  m_pclContexte = pclContexte;
}

// ---- The virtual operations

void CLiaisonSource::SetNoms(const wchar_t* pszSource, const wchar_t* pszRubrique) {
  // Without an owner bLieeVariable is false, so names can be set before the first bLie. Once bound
  // to a variable, the names stay as they are.
  if (bLieeVariable()) return;
  m_sSource.Affecte(pszSource);
  m_sRubrique.Affecte(pszRubrique);
}

const wchar_t* CLiaisonSource::pszGetSource() {
  // A name set here wins over the owner's. The result is null when there is neither a name nor an
  // owner, and the pointer belongs to whichever string supplied it.
  if (!m_sSource.bVide()) return m_sSource.psz();
  return m_pclProprietaire ? m_pclProprietaire->pszGetSource(-1, -1) : nullptr;
}

const wchar_t* CLiaisonSource::pszGetRubrique() {
  if (!m_sRubrique.bVide()) return m_sRubrique.psz();
  return m_pclProprietaire ? m_pclProprietaire->pszGetRubrique() : nullptr;
}

int32_t CLiaisonSource::nSauvePosition(bool bSansRubrique) {
  int32_t nPosition = -1;
  bSauvePosition(nPosition, pszGetSource(), bSansRubrique ? nullptr : pszGetRubrique());
  return nPosition;
}

void CLiaisonSource::LitValeurRubrique(CValeur& valeur, const wchar_t* pszRubrique, int32_t nIndice) {
  if (!m_pclContexte) return;
  const wchar_t* pszSource = pszGetSource();
  IRubriqueQF* pclRubrique = m_pclContexte->pclGetRubrique(pszSource, pszRubrique);
  // Both failures end the same way: the value becomes the unread marker, so the row is still
  // filled, and the owner, if there is one, gets a warning naming the item, the source and the
  // reason.
  auto signale = [&](const wchar_t* pszTexte) {
    valeur.SetChaine(ox::kUnreadValue);
    if (m_pclProprietaire)
      ox::AvecArgumentsMessage(
          [&](ox::MessageArguments arguments) {
            m_pclProprietaire->SignaleErreur(0, ox::kWarningItemUnread, arguments);
          },
          pszRubrique, pszSource, pszTexte);
  };
  if (!pclRubrique) {
    signale(ox::ErrorFields(m_pclContexte->pclGetErreur()).pszMessage.psz);
    return;
  }
  // m_erreur is shared by successive reads, so it is cleared first; otherwise the text of an
  // earlier failure could be reported for this one.
  m_erreur.Reinitialise();
  // Indices count from 1 and anything lower is passed as -1: 3 stays 3, while 0 becomes -1.
  if (!pclRubrique->bLitValeur(&valeur, nIndice > 0 ? nIndice : -1, &m_erreur)) signale(m_erreur.pszMessage.psz);
  // The item is released after a failed read too, which is why the failure branch above does not
  // return.
  pclRubrique->nLibere();
}

bool CLiaisonSource::bLitPremierEtAjoute(uint32_t nMode, CXError* pclErreur) {
  if (!m_pclProprietaire) return false;
  const int32_t nValeurs = m_pclProprietaire->nGetNbValeurs();
  CTableauValeurs valeurs(nValeurs);
  if (!bLitPremierSource(nMode, pclErreur)) return false;
  m_pclProprietaire->LitEnregistrement(m_pclContexte, valeurs, nValeurs, 0);
  int32_t nPosition = -1;
  // Saved while the context still stands on the record just read. The row keeps this identifier,
  // and bPositionneSurLigne later uses it to come back; the final -1 in the next call says that
  // the row keeps no variable element.
  bSauvePosition(nPosition, pszGetSource(), pszGetRubrique());
  return m_pclProprietaire->nAjouteLigne(valeurs, nValeurs, nPosition, -1) != -1;
}

// The row number is not used here: the next record depends only on where the context stands, so
// the caller must not move it between two calls.
bool CLiaisonSource::bLitSuivantEtAjoute(int64_t, CXError* pclErreur) {
  if (!m_pclProprietaire) return false;
  const int32_t nValeurs = m_pclProprietaire->nGetNbValeurs();
  CTableauValeurs valeurs(nValeurs);
  if (!bLitSuivantSource(0, pclErreur)) return false;
  m_pclProprietaire->LitEnregistrement(m_pclContexte, valeurs, nValeurs, 0);
  int32_t nPosition = -1;
  bSauvePosition(nPosition, pszGetSource(), pszGetRubrique());
  return m_pclProprietaire->nAjouteLigne(valeurs, nValeurs, nPosition, -1) != -1;
}

// ---- Reads

int32_t CLiaisonSource::nErreurContexte() {
  int32_t nErreur = 0;
  if (m_pclContexte) m_pclContexte->bInformation(&nErreur, ox::kQfInfoLastError);
  return nErreur;
}

void CLiaisonSource::CopieErreurContexte(CXError* pclErreur) {
  if (!pclErreur || !m_pclContexte) return;
  CXError* pclSource = m_pclContexte->pclGetErreur();
  // The context may already be reporting into the caller's own record, in which case there is
  // nothing to copy.
  if (pclSource && pclSource != pclErreur) ox::ErrorSlots(pclErreur)->pclAssigne(ox::ErrorSlots(pclSource));
}

bool CLiaisonSource::bEtatEnregistrement() {
  // Starts at 1 so that a call that leaves it untouched counts as no current record; only 0 means
  // that one is current. Callers must have checked the context, which is used here without a test.
  int32_t nEtat = 1;
  m_pclContexte->bInformation(&nEtat, ox::kQfInfoRecordState);
  return nEtat == 0;
}

bool CLiaisonSource::bLitPremierSource(uint32_t nMode, CXError* pclErreur) {
  if (!m_pclContexte) return false;
  uint32_t nOptions = ox::kReadOptionBase;
  // For example, mode 2, which bRemplit passes, gives 0x80 | 0x400000 = 0x400080, and mode 3 gives
  // 0x402080.
  if (nMode & 1) nOptions |= ox::kReadOptionMode1;
  if (nMode & 2) nOptions |= ox::kReadOptionMode2;
  const bool bInverse = m_pclProprietaire && m_pclProprietaire->bOrdreInverse();
  const bool bLu = bInverse ? m_pclContexte->bLitDernier(pszGetSource(), pszGetRubrique(), nOptions)
                            : m_pclContexte->bLitPremier(pszGetSource(), pszGetRubrique(), nOptions);
  if (!bLu) {
    // Only the listed errors reach pclErreur. With any other error the caller sees false and an
    // untouched error record, which bRemplit takes for a source without rows.
    if (ox::bErreurPremiereLecture(nErreurContexte(), kErreursPremiereLecture)) CopieErreurContexte(pclErreur);
    return false;
  }
  return bEtatEnregistrement();
}

bool CLiaisonSource::bLitSuivantSource(uint32_t nMode, CXError* pclErreur) {
  if (!m_pclContexte) return false;
  const bool bInverse = m_pclProprietaire && m_pclProprietaire->bOrdreInverse();
  const wchar_t* pszSource = pszGetSource();
  const wchar_t* pszRubrique = pszGetRubrique();
  bool bLu;
  // Mode bit 0 selects the Bis variants of the read; bEstDerniereLigne uses them, the fill does
  // not. Reverse order swaps next for previous in both pairs.
  if (nMode & 1) {
    bLu = bInverse ? m_pclContexte->bLitPrecedentBis(pszSource, pszRubrique, ox::kReadOptionBase)
                   : m_pclContexte->bLitSuivantBis(pszSource, pszRubrique, ox::kReadOptionBase);
  } else {
    bLu = bInverse ? m_pclContexte->bLitPrecedent(pszSource, pszRubrique, ox::kReadOptionBase)
                   : m_pclContexte->bLitSuivant(pszSource, pszRubrique, ox::kReadOptionBase);
  }
  if (!bLu) {
    const int32_t nErreur = nErreurContexte();
    // These three numbers end the walk at once and are copied to the caller. After any other
    // failed read the record state below decides whether a record is current.
    if (nErreur == 70034 || nErreur == 70199 || nErreur == 70019) {
      CopieErreurContexte(pclErreur);
      return false;
    }
  }
  return bEtatEnregistrement();
}

// ---- Binding and filling

bool CLiaisonSource::bLie(CProprietaireLiaison* pclProprietaire, uint32_t nMode, CContexteQF* pclContexte,
                          CXError* pclErreur) {
  // Cleared first, so that each early return leaves the control unbound and the write-back methods
  // idle.
  m_bLie = 0;
  // The owner must be in place before pszGetSource is called, since that asks it for the name when
  // none was set here.
  m_pclProprietaire = pclProprietaire;
  SetContexte(pclContexte);
  const bool bVariable = pclProprietaire && pclProprietaire->bSourceVariable();
  if (!pclContexte && !bVariable) return false;
  const wchar_t* pszSource = pszGetSource();
  if (!pszSource || !pszSource[0]) return false;
  // Own copies, because the pointers lead into strings held elsewhere and the owner is called
  // again before the names are last used. Passing them through "%s" keeps a percent sign in a name
  // from being read as a format.
  CChaine sSource(L"%s", pszSource);
  CChaine sRubrique(L"%s", pszGetRubrique() ? pszGetRubrique() : L"");
  // Skips the one-character prefix of a variable's name. The test for an empty name above
  // guarantees that there is a character to skip.
  if (bVariable) return bLieVariable(sSource.psz() + 1, pclErreur);
  if (!pclProprietaire || !pclProprietaire->bAccepteContexte(pclContexte)) return false;
  {
    CDescLiaison description(sSource.psz(), sRubrique.psz(), ox::kBindingRequestConstant,
                             (nMode & ox::kBindOption8) ? 1 : 0,
                             pclProprietaire->nGetEcritureAuto() ? ox::kBindingRequestWritesBack : 0);
    // The owner hands over a reference with this object; adopting it releases it at the end of the
    // block, whether or not the declaration succeeds.
    const auto pclObjet = ox::Reference<COXUnknown>::Adopt(pclProprietaire->pclGetObjetLiaison());
    const bool bDeclaree = pclContexte->bDeclareSource(pclObjet.Get(), &description) != 0;
    if (!bDeclaree) {
      CopieErreurContexte(pclErreur);
      return false;
    }
  }
  if (m_nNombreSource > 0) pclContexte->bNombreSource(sSource.psz(), m_nNombreSource);
  if (!pclContexte->bPrepareParcours(sSource.psz(), ox::kPrepareArgument1, ox::kPrepareArgument2)) {
    CopieErreurContexte(pclErreur);
    return false;
  }
  // Set before the fill, so the binding holds even when bRemplit then fails: the caller can get
  // false while bEstLiee answers true.
  m_bLie = 1;
  int32_t nPositionGardee = -1;
  // The fill moves the context, so its place is saved now and restored afterwards, whatever the
  // fill returned. If the save fails the identifier is -1, the restore does nothing and the
  // context stays where the fill left it.
  if (nMode & ox::kBindKeepsPosition) bSauvePosition(nPositionGardee, sSource.psz(), nullptr);
  const bool bRempli = bRemplit(0, pclErreur);
  if (nMode & ox::kBindKeepsPosition) bEcritElement(nPositionGardee, ox::kQfRestoreRelease, 0);
  return bRempli;
}

bool CLiaisonSource::bRemplit(int32_t, CXError* pclErreur) {
  if (!m_pclProprietaire) return false;
  if (m_pclProprietaire->pclGetDescriptionHierarchie()) return bRemplitHierarchie(0, pclErreur);
  if (!bLitPremierEtAjoute(2, pclErreur)) {
    FinRemplissage(true);
    // No first row is still a success when no error was recorded: an empty source gives an empty
    // control. A caller that passes no error record gets true in each such case.
    return !pclErreur || pclErreur->bVide();
  }
  const int64_t nMaximum = m_pclProprietaire->nGetNbLignesMax();
  // The first row is already added, so this loop can add nMaximum more: with a maximum of 100, up
  // to 101 rows. FinRemplissage is called only when reading stops before that, not when the limit
  // ends the loop.
  for (int64_t nLigne = 1; nLigne <= nMaximum; ++nLigne) {
    if (!bLitSuivantEtAjoute(nLigne, pclErreur)) {
      FinRemplissage(false);
      break;
    }
  }
  return true;
}

bool CLiaisonSource::bRemplitApres(int64_t nLigne, int64_t nNombre, CXError* pclErreur) {
  if (nLigne < 0 || !m_pclProprietaire) return false;
  int32_t nPosition = -1;
  switch (m_pclProprietaire->nGetPositionLigne(nLigne, nPosition)) {
    case ox::kRowNone:
      return false;
    case ox::kRowPositioned:
      // The rows after another record are not the rows after this one.
      if (!bEcritElement(nPosition, ox::kQfRestoreKeep, 0)) return false;
      break;
    default:
      break;
  }
  // The walk continues from the context's current record, which the switch has set. False also
  // means that the source ran out: asking for 10 rows when 4 remain adds 4 and returns false.
  for (int64_t n = 1; n <= nNombre; ++n)
    if (!bLitSuivantEtAjoute(nLigne + n, pclErreur)) return false;
  return true;
}

// ---- Positions

bool CLiaisonSource::bSauvePosition(int32_t& nPosition, const wchar_t* pszSource, const wchar_t* pszRubrique) {
  nPosition = -1;
  if (!m_pclContexte) return false;
  const bool bSauvee = m_pclContexte->bSauvePosition(&nPosition, pszSource, pszRubrique) != 0;
  // Whatever a failed call may have written, the caller gets -1, which the other position methods
  // ignore.
  if (!bSauvee) nPosition = -1;
  nErreurContexte();
  return bSauvee;
}

int32_t CLiaisonSource::nSauvePositionCourante() {
  int32_t nPosition = -1;
  bSauvePosition(nPosition, pszGetSource(), pszGetRubrique());
  return nPosition;
}

bool CLiaisonSource::pclLitElement(int32_t nPosition) {
  if (nPosition == -1 || !m_pclContexte) return false;
  const bool bLibere = m_pclContexte->bLiberePosition(nPosition) != 0;
  if (!bLibere) nErreurContexte();
  return bLibere;
}

bool CLiaisonSource::bEcritElement(int32_t nPosition, uint32_t nOptions, uint32_t nDrapeaux) {
  if (nPosition == -1 || !m_pclContexte) return false;
  // The reread bit is decided here whatever the caller put in nOptions: on by default, off when
  // kRestoreFlagNoOption8 is given or m_bRestaure is set. kRestoreFlagOption8 is tested last and
  // so wins over both.
  if (!(nDrapeaux & ox::kRestoreFlagNoOption8) && !m_bRestaure)
    nOptions |= ox::kQfRestoreReread;
  else
    nOptions &= ~ox::kQfRestoreReread;
  if (nDrapeaux & ox::kRestoreFlagOption8) nOptions |= ox::kQfRestoreReread;
  // With this flag a position that is no longer valid is refused before the restore is tried, so
  // the context does not move.
  if ((nDrapeaux & ox::kRestoreFlagCheckFirst) && !m_pclContexte->bPositionValide(nPosition)) return false;
  const bool bRestauree = m_pclContexte->bRestaurePosition(nPosition, nOptions) != 0;
  nErreurContexte();
  return bRestauree;
}

bool CLiaisonSource::bDupliquePosition(int32_t& nCopie, int32_t nPosition) {
  nCopie = -1;
  if (nPosition == -1 || !m_pclContexte) return false;
  m_pclContexte->bDupliquePosition(&nCopie, nPosition);
  nErreurContexte();
  // True tells only that a copy was asked for; nCopie is what tells whether there is one.
  return true;
}

bool CLiaisonSource::bMemePosition(int32_t nPosition1, int32_t nPosition2) {
  // -1 matches nothing, not even another -1. Two equal identifiers match without asking the
  // context, so that case works without one.
  if (nPosition1 == -1 || nPosition2 == -1) return false;
  if (nPosition1 == nPosition2) return true;
  return m_pclContexte && m_pclContexte->bMemeEnregistrement(nPosition1, nPosition2) != 0;
}

bool CLiaisonSource::bPositionneSurLigne(int64_t nLigne) {
  if (!m_pclContexte || nLigne == -1 || !m_pclProprietaire) return false;
  int32_t nPosition = -1;
  switch (m_pclProprietaire->nGetPositionLigne(nLigne, nPosition)) {
    case ox::kRowPositioned:
      // A record that the source cannot stand on again (deleted meanwhile, or the restore refused) leaves it on
      // another record: what the caller reads or writes next would be that record's.
      return bEcritElement(nPosition, ox::kQfRestoreKeep, 0);
    // The row has no position to restore, so the context is used where it stands.
    case ox::kRowInPlace:
      return true;
    default:
      return false;
  }
}

bool CLiaisonSource::bEstDerniereLigne(int64_t nLigne) {
  // A row that cannot be reached counts as the last one, so callers stop there. The test really
  // reads the next record and leaves the context moved; a caller that needs the row's record must
  // position on it again.
  if (nLigne < 0 || !bPositionneSurLigne(nLigne)) return true;
  return !bLitSuivantSource(1, nullptr);
}

bool CLiaisonSource::bSourceATexte() {
  if (!m_pclContexte) return false;
  const wchar_t* pszTexte = nullptr;
  if (!m_pclContexte->bTexteFiltre(pszGetSource(), &pszTexte)) return false;
  return pszTexte && pszTexte[0];
}

// ---- Write-back

void CLiaisonSource::SurLigneModifiee(int64_t nLigne) {
  if (!m_bLie || !m_pclProprietaire || nLigne < 0) return;
  if (!(m_pclProprietaire->nGetEcritureAuto() & ox::kWriteBackModified)) return;
  // Errors of a modification stay here: the owner reports what its own writes refused.
  CXError erreur;
  if (bLieeVariable()) {
    void* pElement = nullptr;
    if (!m_pclProprietaire->nGetElementLigne(nLigne, pElement) || !pElement) return;
    auto* pclElement = static_cast<IElementVM*>(pElement);
    // The matching release below must stay on every path added between the two.
    pclElement->nAjouteReference();  // the row's code may let the row go while the element is written
    m_pclProprietaire->bDebutElement(pElement, &erreur);
    m_pclProprietaire->bEcritLigneElement(nLigne, pElement, &erreur);
    m_pclProprietaire->FinElement();
    pclElement->nLibereReference();
    return;
  }
  // Without the row's own record nothing is written, since the values would otherwise go into
  // whichever record is current.
  if (!bPositionneSurLigne(nLigne)) return;
  // Two steps: the row's values go into the current record, then the record is modified in the
  // source, only if the first step succeeded.
  if (m_pclProprietaire->bEcritEnregistrement(m_pclContexte, nLigne, &erreur))
    m_pclProprietaire->bModifieEnregistrement(m_pclContexte, pszGetSource());
}

bool CLiaisonSource::bSurLigneAjoutee(int64_t nLigne, CXError* pclErreur) {
  // True here means that there was nothing to write, not that a record was added.
  if (!m_bLie || !m_pclProprietaire || nLigne < 0) return true;
  if (!(m_pclProprietaire->nGetEcritureAuto() & ox::kWriteBackAdded)) return true;
  if (bLieeVariable()) {
    AjouteElementVariable(nLigne);
    return true;
  }
  if (!m_pclProprietaire->bEcritEnregistrement(m_pclContexte, nLigne, pclErreur)) return false;
  if (!m_pclProprietaire->bAjouteEnregistrement(m_pclContexte, pszGetSource())) return false;
  const int32_t nValeurs = m_pclProprietaire->nGetNbValeurs();
  CTableauValeurs valeurs(nValeurs);
  // Once added, the record is read back and the row refreshed from it, so the row shows what the
  // record now holds. It also receives the saved position that later modifications and deletions
  // need.
  m_pclProprietaire->LitEnregistrement(m_pclContexte, valeurs, nValeurs, 0);
  int32_t nPosition = -1;
  bSauvePosition(nPosition, pszGetSource(), pszGetRubrique());
  return m_pclProprietaire->bMajLigne(nLigne, valeurs, nValeurs, nPosition, -1);
}

void CLiaisonSource::SurLigneSupprimee(int64_t nLigne) {
  if (!m_bLie || !m_pclProprietaire || nLigne < 0) return;
  if (!(m_pclProprietaire->nGetEcritureAuto() & ox::kWriteBackDeleted) || bLieeVariable()) return;
  // The owner must still answer nGetPositionLigne for this row, even though its own change comes
  // first. If the record cannot be reached, nothing is deleted.
  if (bPositionneSurLigne(nLigne)) m_pclProprietaire->bSupprimeEnregistrement(m_pclContexte, pszGetSource());
}

// ---- Shared helpers

void CLiaisonSource::SignaleTropDElements(CXError* pclErreur, int64_t nLimite) {
  if (!pclErreur) return;
  CChaine sNombre;
  // The mask formats text, so the limit is first turned into digits.
  sNombre.AffecteEntier64(nLimite);
  CMasqueNumerique masque(kMasqueLimite);
  CChaine sTexte;
  masque.bFormateAffichage(sNombre.pszOuVide(), sTexte, nullptr);
  if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorTooManyRows, sTexte.pszOuVide());
}

int64_t CLiaisonSource::nNombreEnregistrements(CContexteQF* pclContexte, const wchar_t* pszSource) {
  int64_t nNombre = 0;
  // An empty source and a failed count both give 0; callers cannot tell them apart.
  if (!pclContexte || !pclContexte->bNombreEnregistrements(&nNombre, pszSource, ox::kQfCountDirect)) return 0;
  return nNombre;
}
