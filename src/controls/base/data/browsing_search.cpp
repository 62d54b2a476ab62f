// The search, filtering and placed records of a browsing binding: the record filter and the prefix filter, a
// search that places the window around the record found and works out its row, the records that the user added
// or changed, which stay where the user saw them until the next reload, and the selected rows.
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "bridge/values/value_array.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/data/browsing_binding.h"
#include "core/errors/error_definitions.h"

namespace {

// Engine types of text items; 29 and 30 are the engine's UTF-16 texts.
bool bTypeTexte(int32_t nType) {
  return nType == 2 || nType == 10 || nType == 14 || nType == 15 || nType == 29 || nType == 30;
}

constexpr int32_t kErreurRienASauver = 70018;
// This flag is combined with a search kind, and nCherche masks it off before comparing the kind:
// 0x101 is the generic kind 1 with the flag. The kinds are compared whole, not bit by bit, as 0x81
// also contains bit 1.
constexpr uint32_t kChercheLibereGardee = 0x100;
constexpr uint32_t kChercheSansPlacer = 0x81;
constexpr uint32_t kChercheGenerique = 1;
constexpr uint32_t kChercheToujoursTrouve = 2;
constexpr uint32_t kOptionsRechercheGenerique = 0x2000 | ox::kQfSearchExact | ox::kQfSearchPrefix;
constexpr uint32_t kOptionsRecherche = 0x7000;
// The three row options are separate bits of one word, which nGetLigneCourante passes on unchanged
// to nCompteDepuisDebut.
constexpr uint32_t kLigneFiltreeExacte = 1;
constexpr uint32_t kLigneGardeSource = 2;
constexpr uint32_t kLigneExacte = 0x1000;
constexpr uint32_t kOptionProportion = 0x411;
constexpr int32_t kGenreSecondeForme = 51;
constexpr int32_t kGenreSansOrdre = 79;
constexpr uint16_t kCodeTexteLarge = 16;
constexpr uint16_t kCodeTexteOctets = 19;

}  // namespace

// ---- The filter value and the record filter

bool CLiaisonParcours::bFiltreValeur() const {
  const uint8_t nCode = m_valeurFiltre.nCode();
  if (nCode == 0) return false;
  // Byte texts are read through a copy, since this method is const. One or two NUL bytes count as
  // no filter, while 00 41 or any three bytes count as one.
  if (nCode == static_cast<uint8_t>(ox::TypeCode::kVmBytes)) {
    CValeur copie(m_valeurFiltre);
    CChaineVMA octets;
    if (copie.nGetTamponVM(octets) != 0) return false;
    const int64_t n = octets.nLongueur();
    const auto* p = reinterpret_cast<const uint8_t*>(octets.pszTexte());
    return n > 2 || (n == 1 && p[0] != 0) || (n == 2 && (p[0] != 0 || p[1] != 0));
  }
  // A value that is no text counts as set whatever it holds, so a numeric 0 does filter.
  if (!m_valeurFiltre.bEstChaine()) return true;
  CChaine sTexte;
  nTexteValeur(sTexte, &m_valeurFiltre);
  if (!sTexte.bVide()) return true;
  // A text that reads as empty but holds more than one character's bytes (its units after a NUL) is set too.
  uint32_t nOctets = 0;
  return m_valeurFiltre.Conv().nGetTailleDonneesSansFin(&nOctets) == 0 && nOctets > 2;
}

// The item is taken from the filter in place, else from the list's filter item, else from the
// browse. On false the value is left untouched, while the item name has been emptied.
bool CLiaisonParcours::bGetLien(CChaine& sRubrique, CValeur& valeur) {
  sRubrique.Vide();
  if (!bFiltreValeur()) return false;
  if (!m_sRubriqueFiltre.bVide()) {
    sRubrique = m_sRubriqueFiltre;
  } else {
    const wchar_t* pszFiltre = m_pclListe ? m_pclListe->pszGetRubriqueFiltre() : nullptr;
    const wchar_t* pszRubrique = pszFiltre && pszFiltre[0] ? pszFiltre : pszGetRubrique();
    sRubrique.Affecte(pszRubrique ? pszRubrique : L"");
  }
  if (sRubrique.bVide()) return false;
  valeur.Affecte(m_valeurFiltre);
  return true;
}

void CLiaisonParcours::SetFiltre(const CValeur& valeur) {
  // The old state must be read before the assignment overwrites it. Only a change from set to
  // unset removes the filter here; a new value takes effect in the engine when bMetFiltre runs.
  const bool bAvant = bFiltreValeur();
  m_valeurFiltre.Affecte(valeur);
  if (bAvant && !bFiltreValeur() && m_pclContexte) {
    // The engine's filter is ended before RetireFiltre, which empties the two names that this call
    // needs.
    if (m_pclListe && m_pclListe->bFiltreSurRubrique() && !m_sFichierFiltre.bVide() && !m_sRubriqueFiltre.bVide())
      m_pclContexte->bFinFiltre(m_sFichierFiltre.psz(), m_sRubriqueFiltre.psz());
    RetireFiltre();
  }
  CalculeBesoinChargement();
}

// Judges the current record, first by the list's own filter on the values, then by the programmed
// filter. The procedure runs only for a record that the first one keeps.
int32_t CLiaisonParcours::nFiltreEnregistrement(CXError* pclErreur) {
  if (m_pclListe && m_pclListe->bFiltreLignes()) {
    CTableauValeurs valeurs(std::max(m_nValeursParEnregistrement, 1));
    m_pclListe->LitValeurs(valeurs, m_pclContexte);
    const int32_t nJugement = m_pclListe->nJugeValeurs(valeurs);
    if (nJugement != ox::kFilterKeep) return nJugement;
  }
  if (!m_bProcedureFiltre || !m_pclListe) return ox::kFilterKeep;
  if (!m_pclContexte) return ox::kFilterStop;
  // The procedure may cause records to be read again through this binding. Such a nested judgement
  // keeps the record instead of entering the procedure a second time.
  if (m_bProcedureEnCours) return ox::kFilterKeep;
  m_bProcedureEnCours = 1;
  CXError erreur;
  bool bRetour = false;
  int32_t nRetour = 0;
  // The filter's code may close the window or release the binding's source.
  const bool bVivant = m_pclListe->bExecuteFiltre(bRetour, nRetour, erreur);
  m_bProcedureEnCours = 0;
  if (!bVivant) return ox::kFilterStop;
  if (erreur.nNiveau == ox::kErrorLevelFailure) {
    if (pclErreur) pclErreur->Affecte(erreur);
    return ox::kFilterError;
  }
  if (!m_pclContexte) return ox::kFilterStop;
  // A stop asked for during the procedure outranks its answer. The request is cleared as it is
  // served, so that it does not end the next reading too.
  if (m_bArretDemande) {
    m_bArretDemande = 0;
    return ox::kFilterStop;
  }
  // A procedure that returns no value keeps the record; one that returns something other than the
  // three known answers makes an error carrying that value.
  if (!bRetour) return ox::kFilterKeep;
  if (nRetour == ox::kFilterKeep || nRetour == ox::kFilterSkip || nRetour == ox::kFilterStop) return nRetour;
  if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorFilterAnswer, nRetour);
  return ox::kFilterError;
}

// Walks on in the reading direction until a record is kept: after two skips and a keep, the third
// record is current and the answer is true. A stop, an error and the end of the records all answer
// false, and the source stays where the walk ended.
bool CLiaisonParcours::bAccepteCourant(bool bArriere, CXError* pclErreur) {
  if (!bFiltreActif()) return true;
  for (;;) {
    const int32_t nReponse = nFiltreEnregistrement(pclErreur);
    if (nReponse == ox::kFilterKeep) return true;
    if (nReponse != ox::kFilterSkip) return false;
    const bool bLu = bArriere ? bLitPrecedent(0, pclErreur) : bLitSuivant(0, nullptr, pclErreur);
    if (!bLu) return false;
  }
}

// ---- The prefix filter

bool CLiaisonParcours::bMetFiltre(const wchar_t* pszSource) {
  if (!m_pclContexte || !m_pclListe) return false;
  CChaine sRubrique(L"%s", m_pclListe->pszGetRubriqueFiltre() && m_pclListe->pszGetRubriqueFiltre()[0]
                               ? m_pclListe->pszGetRubriqueFiltre()
                               : (pszGetRubrique() ? pszGetRubrique() : L""));
  // The previous filter goes first, so that the position saved next is that of the source without
  // it.
  RetireFiltre();
  // This saved position also marks a filter as in place: RetireFiltre restores nothing while it is
  // -1.
  bSauvePosition(m_nPositionFiltre, pszSource, sRubrique.psz());
  m_sRubriqueFiltre = sRubrique;
  m_sFichierFiltre.Affecte(pszSource);
  // Both bounds start as the filter value. An item that is no text keeps them equal, so only that
  // exact value passes. For a text "AB" the upper bound becomes "AB" plus the highest character,
  // which lets "ABC" in and leaves "AC" out.
  CValeur bas(m_valeurFiltre);
  CValeur haut(m_valeurFiltre);
  if (bRubriqueTexte(pszSource, sRubrique.psz())) {
    // The highest character follows the value: every text that starts with it lies between the bounds. A window
    // that runs with 8-bit strings compares byte texts, whose highest unit is the byte 0xFF.
    if (CChamp::bFenetreActive(&m_pclListe->Champ())) {
      CChaineVMA octets;
      constexpr char kOctetHaut = '\xFF';
      if (haut.nConvertitType(kCodeTexteOctets, nullptr, 1) == 0 && haut.nLitType19(octets) == 0 &&
          octets.nAjoute(&kOctetHaut, 1) == 0) {
        octets.SetMarque(1);
        haut.SetType19(&octets);
      }
    } else {
      CChaineVM texte;
      constexpr wchar_t kCaractereHaut = L'\xFFFF';
      if (haut.nConvertitType(kCodeTexteLarge, nullptr, 1) == 0 && haut.nLitType16(texte) == 0 &&
          texte.nAjoute(&kCaractereHaut, 1) == 0) {
        texte.SetMarque(1);
        haut.SetType16(&texte);
      }
    }
  }
  // The names and position were stored before the engine answers, so RetireFiltre can still undo
  // them after a refusal.
  return m_pclContexte->bFiltre(pszSource, sRubrique.psz(), &bas, &haut) != 0;
}

bool CLiaisonParcours::bRubriqueTexte(const wchar_t* pszSource, const wchar_t* pszRubrique) {
  // The context is used without a test here: the caller must have checked it, as bMetFiltre does.
  int32_t nType = 0, nCle = 0;
  if (m_pclContexte->bDecritRubrique(pszSource, pszRubrique, &nType, &nCle) && bTypeTexte(nType)) return true;
  // A composite key counts as a text when its first component is one.
  IRubriqueQF* pclRubrique = m_pclContexte->pclGetRubrique(pszSource, pszRubrique);
  if (!pclRubrique) return false;
  ox::QfPart partie{};
  const bool bTexte =
      pclRubrique->nGetNbParties() > 0 && pclRubrique->bGetPartie(0, &partie) && bTypeTexte(partie.nType);
  // The verdict was put in a local so that the item can be released on the single way out after it
  // was obtained.
  pclRubrique->nLibere();
  return bTexte;
}

void CLiaisonParcours::RetireFiltre() {
  if (m_nPositionFiltre != -1 && m_pclContexte) {
    // The current position is saved before the filter's is restored, because restoring moves the
    // source. Putting it back last leaves the source on the record it was on.
    int32_t nNouvelle = -1;
    if (!bSauvePosition(nNouvelle, m_sFichierFiltre.pszOuVide(), m_sRubriqueFiltre.pszOuVide()) &&
        nErreurContexte() == kErreurRienASauver) {
      pclLitElement(m_nPositionFiltre);
    } else {
      // Both positions are released as they are restored: the filter's, then the source's own.
      bEcritElement(m_nPositionFiltre, ox::kQfRestoreRelease, ox::kRestoreFlagOption8);
      bEcritElement(nNouvelle, ox::kQfRestoreRelease, 0);
    }
  }
  // With the position back at -1 a second call has nothing to restore, so callers need not check
  // whether a filter is in place.
  m_nPositionFiltre = -1;
  m_sFichierFiltre.Vide();
  m_sRubriqueFiltre.Vide();
}

// ---- Search

int64_t CLiaisonParcours::nCherche(const wchar_t* pszRubrique, const CValeur& valeur, uint32_t nMode,
                                   int64_t* pnPremiere) {
  // The answer is the found record's row, or -1 for none. The mode that does not place answers 1
  // for found, without working out a row.
  if (!pszRubrique || !pszRubrique[0] || !m_pclContexte || bProgrammeEnCours()) return -1;
  int32_t nGardee = -1;
  // The prefix filter is set again before the search, so that the engine looks within its bounds.
  // The position saved beforehand is settled by fin.
  if (bFiltreValeur()) {
    nGardee = nSauvePosition(true);
    bMetFiltre(pszGetSource());
  }
  // Every return from here on must go through fin, which either drops the kept position or puts
  // the source back on it. A plain return would leave the position held.
  auto fin = [&](int64_t nResultat) {
    if (nGardee != -1) {
      if (nMode & kChercheLibereGardee)
        pclLitElement(nGardee);
      else
        bEcritElement(nGardee, ox::kQfRestoreRelease, ox::kRestoreFlagOption8);
    }
    return nResultat;
  };
  // Placed records are forgotten before any search, even one that places nothing. The false keeps
  // the row that still waits for an added record.
  OubliePlaces(false);
  // The kind is compared without the flag, but nMode itself stays whole for fin and bPlaceAutour,
  // which both test the flag.
  const uint32_t nGenre = nMode & ~kChercheLibereGardee;
  const bool bGenerique = nGenre == kChercheGenerique || nGenre == kChercheSansPlacer;
  bool bTrouve = m_pclContexte->bCherche(
                     pszGetSource(), pszRubrique, &valeur,
                     bGenerique ? (nGenre == kChercheGenerique ? kOptionsRechercheGenerique : ox::kQfSearchExact)
                                : kOptionsRecherche) != 0 &&
                 bEtatEnregistrement();
  // On a numeric item the engine's answer may speak of the nearest record; whether one is current decides alone.
  if (!bGenerique) {
    int32_t nType = 0, nCle = 0;
    if (m_pclContexte->bDecritRubrique(pszGetSource(), pszRubrique, &nType, &nCle) && bRubriqueNumerique(nType))
      bTrouve = bEtatEnregistrement();
  }
  // This mode goes on even when the engine found nothing, but the record filter below can still
  // refuse.
  if (nGenre == kChercheToujoursTrouve) bTrouve = true;
  // The filter may move the source past refused records, so the row answered is that of the record
  // finally kept, which can lie after the one the engine found.
  if (bTrouve && bFiltreActif()) bTrouve = bAccepteCourant(false, nullptr);
  if (!bTrouve) {
    nErreurContexte();
    return fin(-1);
  }
  if (nGenre == kChercheSansPlacer) return fin(1);
  if (m_bModeMemoire) {
    // The rows were read in the order of the control's sort item: the source is found again in that order.
    const int32_t nGenreSource = nGetTypeSource();
    if (nGenreSource != kGenreSansOrdre && nGenreSource != kGenreSecondeForme && m_pclListe &&
        m_pclListe->nGetColonneTri(pszRubrique) != -1)
      RepositionneDansOrdre(pszRubrique);
    // In memory mode the window is not moved: the list's rows are compared by position with the
    // found record, and the first match gives the row. No match leaves -1.
    const int32_t nTrouvee = nSauvePosition(true);
    int64_t nLigne = -1;
    for (int64_t i = 0; m_pclListe && i < m_pclListe->nGetNbLignes() && nLigne == -1; ++i) {
      const ox::RowRecord* pclLigne = m_pclListe->pclGetLigne(i);
      if (pclLigne && bMemePosition(pclLigne->nPosition, nTrouvee)) nLigne = i;
    }
    pclLitElement(nTrouvee);
    return fin(nLigne);
  }
  // When the searched item is the browse's own, the source already stands in the browsing order,
  // and the option spares finding the record again. Names are compared without regard to case.
  const bool bRubriqueParcours = pszGetRubrique() && _wcsicmp(pszGetRubrique(), pszRubrique) == 0;
  const int64_t nLigne = nGetLigneCourante(pszRubrique, bRubriqueParcours ? kLigneGardeSource : 0, nullptr);
  if (nLigne == -1) return fin(-1);
  // The found row can lie beyond what a loading in progress has reached. With 100 rows loaded and
  // the record at row 250, the loaded count becomes 251 and the loading goes on from the found
  // record.
  if ((m_nTimer || (m_bChargementActif && !bComptageFinal())) && nLigne >= nGetNbEnregistrements()) {
    const int32_t nTrouvee = nSauvePosition(false);
    m_nLignesChargees = nLigne + 1;
    // The loading takes (and frees) a position of its own: the found one puts the source back after the block.
    RemplacePositionChargement(nSauvePosition(false));
    nChargeBloc();
    if (m_pclListe) m_pclListe->ReinitialiseAffichage();
    bEcritElement(nTrouvee, ox::kQfRestoreRelease, 0);
  }
  if (!bPlaceAutour(nLigne, nMode, pnPremiere)) {
    if (m_pclListe) m_pclListe->ReinitialiseAffichage();
    return fin(-1);
  }
  return fin(nLigne);
}

// Counts the records before the current one by reading backwards until a read fails: on the third
// record two reads succeed, which gives row 2. The time taken grows with the row.
int64_t CLiaisonParcours::nCompteDepuisDebut(uint32_t nOptions) {
  int32_t nAvantFiltre = -1;
  if ((nOptions & kLigneFiltreeExacte) && bFiltreValeur()) {
    // Two positions are needed: one brings the source back to its state before the filter, the
    // other puts it on the same record once the filter is set.
    nAvantFiltre = nSauvePosition(true);
    const int32_t nCourante = nSauvePosition(false);
    bMetFiltre(pszGetSource());
    bEcritElement(nCourante, ox::kQfRestoreRelease, ox::kRestoreFlagOption8);
  }
  int64_t nLigne = -1;
  // Without a current record there is nothing to count from, and the answer stays -1.
  if (bEtatEnregistrement()) {
    const int32_t nIci = nSauvePosition(false);
    const bool bSeconde = nGetTypeSource() == kGenreSecondeForme;
    nLigne = 0;
    while (bLitPrecedent(bSeconde ? 1 : 0, nullptr)) ++nLigne;
    // A counted row is exact, so the mark left by an earlier estimate is removed.
    m_bPositionApprochee = 0;
    bEcritElement(nIci, ox::kQfRestoreRelease, 0);
  }
  if (nAvantFiltre != -1) bEcritElement(nAvantFiltre, ox::kQfRestoreRelease, ox::kRestoreFlagOption8);
  return nLigne;
}

// Saving the position in terms of the given item and restoring it leaves the source on the same
// record, but in that item's order. If the save fails, the source is not moved.
void CLiaisonParcours::RepositionneDansOrdre(const wchar_t* pszRubrique) {
  int32_t nPosition = -1;
  if (bSauvePosition(nPosition, pszGetSource(), pszRubrique)) bEcritElement(nPosition, ox::kQfRestoreRelease, 0);
}

bool CLiaisonParcours::bRubriqueComposee(const wchar_t* pszRubrique) {
  if (!m_pclContexte || !pszRubrique || !pszRubrique[0]) return false;
  IRubriqueQF* pclRubrique = m_pclContexte->pclGetRubrique(pszGetSource(), pszRubrique);
  if (!pclRubrique) {
    nErreurContexte();
    return false;
  }
  const bool bComposee = pclRubrique->nGetNbParties() > 0;
  pclRubrique->nLibere();
  return bComposee;
}

// Gives the row of the current record, counted where that is cheap or required and estimated from
// the engine's proportion otherwise. *pbExacte tells which; it is not written when the method
// gives up with -1 before either.
int64_t CLiaisonParcours::nGetLigneCourante(const wchar_t* pszRubrique, uint32_t nOptions, int32_t* pbExacte) {
  if (!m_pclContexte) return -1;
  int64_t c = nGetNbEnregistrements();
  if (m_bChargementActif && !bComptageFinal()) {
    // During a loading the number of rows is not final, so the engine's count is used instead. It
    // is kept until PlaceEnregistrement sets it back to -1; a failed count gives 0 and thus no
    // row.
    if (m_nNbEnregistrements == -1) {
      int64_t nNombre = 0;
      m_nNbEnregistrements = m_pclContexte->bNombreEnregistrements(&nNombre, pszGetSource(), 0) ? nNombre : 0;
    }
    c = m_nNbEnregistrements;
  }
  if (c == 0) return -1;
  // The engine is told which item the caller asks about, and the record is found again in the browsing order.
  if (IRubriqueQF* pclRubrique = m_pclContexte->pclGetRubrique(pszGetSource(), pszRubrique))
    pclRubrique->nLibere();
  else
    nErreurContexte();
  if (!(nOptions & kLigneGardeSource)) RepositionneDansOrdre(pszRubriqueOuMarqueur(false));
  auto exacte = [&](int64_t nLigne) {
    if (pbExacte) *pbExacte = 1;
    return nLigne;
  };
  // A composite key has no proportional position that means anything: its row is counted.
  if (bFiltreValeur() || bRubriqueComposee(pszGetRubrique()) || bFiltreActif() || c == ox::kCountUnknown ||
      bProgrammeEnCours())
    return exacte(nCompteDepuisDebut(nOptions));
  int32_t p = 0;
  if (!m_pclContexte->bGetProportion(&p, pszGetSource(), pszGetRubrique(), kOptionProportion)) {
    nErreurContexte();
    // Without a proportion a list under 100 records is still counted, while a longer one answers
    // -1 rather than be read through.
    return c >= 100 ? -1 : exacte(nCompteDepuisDebut(nOptions));
  }
  const bool bSensDirect = m_pclListe && m_pclListe->nGetSens() == 0;
  // The proportion runs from 1 to 1000 and is turned round for the direct order. With p = 501 and
  // c = 2000, pp is 499 there and the estimate 998; in the other order pp is 500 and the estimate
  // 1000.
  const int64_t pp = bSensDirect ? 999 - (p - 1) : p - 1;
  const int64_t nEstime = std::min<int64_t>(pp * (c - 1) / 999, c - 1);
  m_bPositionApprochee = 1;
  if (pbExacte) *pbExacte = 0;
  // So near the start a count is short, and it replaces the estimate with the exact row.
  if (nEstime < 100) return exacte(nCompteDepuisDebut(nOptions));
  // Near the end it is shorter to count forwards: with 1000 records and 3 after the current one,
  // the row is 1000 - 1 - 3 = 996. This needs a final total, except when the proportion is at its
  // end or the caller demands an exact row.
  if (pp >= 999 || (nOptions & kLigneExacte) ||
      ((999 - pp) * (c - 1) / 999 < 2 * int64_t(m_nEntrees) && bComptageFinal())) {
    const int32_t nIci = nSauvePosition(false);
    int64_t nApres = 0;
    while (bLitSuivant(0, nullptr, nullptr)) ++nApres;
    bEcritElement(nIci, ox::kQfRestoreRelease, 0);
    m_bPositionApprochee = 0;
    return exacte(c - 1 - nApres);
  }
  return nEstime;
}

// The source must stand on the record of row nLigne on entry. The window is filled from there, or
// from a little before when too few rows follow.
bool CLiaisonParcours::bPlaceAutour(int64_t nLigne, uint32_t nMode, int64_t* pnPremiere) {
  if (!m_pclContexte) return false;
  const int32_t n = std::max(m_nEntrees, 1);
  // Tells whether the source may stay where the filling ends instead of returning to the found
  // record.
  const bool bLaisse =
      (nMode & kChercheLibereGardee) || (m_pclListe && m_pclListe->bChargeADemande() && !bComptageFinal());
  for (;;) {
    // The count is asked for again on each pass, since meeting the end can change what is known of
    // it.
    const int64_t c = nGetNbEnregistrements();
    // Kept for a placing that starts again when the end is met, even where the source stays on the last record.
    const int32_t nTrouvee = nSauvePosition(false);
    int64_t nPremiere = nLigne;
    // A window that would run past the last row starts earlier. For row 97 of 100 with 10 entries,
    // 97 + 10 - 100 = 7 records are read back and the window starts at row 90.
    if (nLigne + n - c > 0) {
      const int32_t nDepart = nSauvePosition(false);
      int64_t nLus = 0;
      while (nLus < nLigne + n - c && bLitPrecedent(0, nullptr)) ++nLus;
      nPremiere = nLigne - nLus;
      // If no record could be read back, the failed read may have left the source elsewhere, so it
      // is put back. Otherwise the source must stay on the window's first record.
      if (nDepart != -1 && nLus == 0)
        bEcritElement(nDepart, ox::kQfRestoreRelease, 0);
      else
        pclLitElement(nDepart);
    }
    if (pnPremiere) *pnPremiere = nPremiere;
    VideCache();
    m_nPremiereLigne = nPremiere;
    // Entry 0 is the record already current; the others are read forwards after it, so this order
    // matters.
    bStockeLigne(0, pLitDonnees(), 4);
    bool bRempli = true;
    bool bRecommence = false;
    for (int32_t i = 1; i < n; ++i) {
      if (bLitLigne(i, 0)) continue;
      // The end of a list loaded on demand was met inside the window. With first row 40 and a
      // failure at entry 6, the rows end at 46; the pass is then done again from the found record.
      if (m_pclListe && m_pclListe->bChargeADemande() && !bComptageFinal()) {
        m_bFinAtteinte = 1;
        m_nLignesALaFin = -1;
        m_nPlusHauteLigne = m_nPremiereLigne + i;
        bRecommence = true;
      } else {
        // Entries that got no record are freed from the back, keeping m_nEntrees equal to the size
        // of the cache.
        while (m_nEntrees > i) {
          m_tabCache.back()->Libere();
          m_tabCache.pop_back();
          --m_nEntrees;
        }
        bRempli = false;
      }
      break;
    }
    if (nTrouvee != -1) {
      // A new pass needs the source on the found record again, so a restart restores it whatever
      // bLaisse says.
      if (bLaisse && !bRecommence)
        pclLitElement(nTrouvee);
      else
        bEcritElement(nTrouvee, ox::kQfRestoreRelease, 0);
    }
    if (!bRecommence) return bRempli;
  }
}

// ---- Placed records

void CLiaisonParcours::OubliePlaces(bool bAvecAttente) {
  // Each placed record owns up to three positions, its own and those of its neighbours, which must
  // be given up before the list is cleared.
  for (const stEnregistrementPlace& place : m_places)
    for (const int32_t nPosition : {place.nEnregistrement, place.nApres, place.nAvant}) pclLitElement(nPosition);
  m_places.clear();
  if (!bAvecAttente) return;
  for (const int32_t nPosition : {m_attente.nEnregistrement, m_attente.nApres, m_attente.nAvant})
    pclLitElement(nPosition);
  m_attente = stEnregistrementPlace{};
  m_nLigneEnAttente = -1;
}

void CLiaisonParcours::SetLigneEnAttente(int64_t nLigne, int32_t nApres, int32_t nAvant) {
  // A row already waiting gives up its positions before being replaced. The neighbours are
  // duplicated, so the caller keeps its own; the record's position stays unset until
  // PlaceEnregistrement supplies it.
  for (const int32_t nPosition : {m_attente.nEnregistrement, m_attente.nApres, m_attente.nAvant})
    pclLitElement(nPosition);
  m_attente = stEnregistrementPlace{};
  bDupliquePosition(m_attente.nApres, nApres);
  bDupliquePosition(m_attente.nAvant, nAvant);
  m_nLigneEnAttente = nLigne;
}

void CLiaisonParcours::PlaceEnregistrement(int64_t nLigne, bool bAjoute) {
  m_bPremiereLectureVide = 0;
  // An added record has a place only if SetLigneEnAttente announced its row.
  if (bAjoute && m_nLigneEnAttente == -1) return;
  const int32_t nSauvee = nSauvePosition(true);
  stEnregistrementPlace place;
  if (!bAjoute) {
    // An earlier place of the same record is removed, so that a record changed twice is held once.
    // The loop must end after the erase, which invalidates its iterator.
    for (auto it = m_places.begin(); it != m_places.end(); ++it)
      if (bMemePosition(it->nEnregistrement, nSauvee)) {
        for (const int32_t nPosition : {it->nEnregistrement, it->nApres, it->nAvant}) pclLitElement(nPosition);
        m_places.erase(it);
        break;
      }
    place.nEnregistrement = nSauvee;
    bDupliquePosition(place.nApres, nGetPositionLigne(nLigne + 1));
    bDupliquePosition(place.nAvant, nGetPositionLigne(nLigne - 1));
  } else {
    // The row's index as if the window held one more entry.
    const int64_t nIndice = nLigne - m_nPremiereLigne;
    // With first row 20 and 10 entries, rows 20 to 30 are accepted, row 30 being added after the
    // last entry.
    if (nIndice >= 0 && nIndice <= m_nEntrees) {
      CEntreeParcours* pclEntree = pclNouvelleEntree(pLitDonnees());
      // The entry gets a copy of the position, because the original goes to the placed record and
      // each is released on its own.
      bDupliquePosition(pclEntree->ligne.nPosition, nSauvee);
      m_tabCache.insert(m_tabCache.begin() + nIndice, pclEntree);
      ++m_nEntrees;
    }
    pclLitElement(m_attente.nEnregistrement);
    m_attente.nEnregistrement = nSauvee;
    // The positions change owner here. Clearing m_attente right after keeps them from being
    // released twice.
    place = m_attente;
    m_attente = stEnregistrementPlace{};
    m_nLigneEnAttente = -1;
    if (m_nLignesALaFin >= 0) ++m_nLignesALaFin;
  }
  m_places.push_back(place);
  // The control's current row holds an entry of its own, whose old position is replaced by a copy
  // of the new one.
  if (m_courant.bEgal(nLigne) && m_courant.pclGetEntree()) {
    CEntreeParcours* pclEntree = m_courant.pclGetEntree();
    pclLitElement(pclEntree->ligne.nPosition);
    bDupliquePosition(pclEntree->ligne.nPosition, nSauvee);
  }
  if (nGetIndiceCache(nLigne) >= 0) bRelitLigne(nLigne, 0);
  // The stored count may no longer hold; -1 has it asked for again when next needed.
  m_nNbEnregistrements = -1;
}

std::vector<CLiaisonParcours::stVoisinReporte> CLiaisonParcours::VoisinsAReporter(int64_t nLigne) {
  // A placed record that stood beside the deleted row's record would otherwise be walked to from a record no longer
  // there, and be lost from the rows the next time the window reads past it.
  std::vector<stVoisinReporte> voisins;
  // This must run before the deletion, while the row still has a position to compare with.
  // ReporteVoisins then applies or drops the result.
  const int32_t nPosition = nGetPositionLigne(nLigne);
  if (nPosition == -1) return voisins;
  for (size_t i = 0; i < m_places.size(); ++i)
    for (const bool bAvant : {true, false}) {
      if (!bMemePosition(bAvant ? m_places[i].nAvant : m_places[i].nApres, nPosition)) continue;
      // Without a known neighbour beyond the deleted row the place keeps the one it had.
      const int32_t nAutre = nGetPositionLigne(bAvant ? nLigne - 1 : nLigne + 1);
      // When row 5 goes, a place that had it as the record before takes row 4, and one that had it
      // as the record after takes row 6. The copies belong to the returned list until
      // ReporteVoisins takes them.
      int32_t nCopie = -1;
      if (nAutre != -1 && bDupliquePosition(nCopie, nAutre) && nCopie != -1) voisins.push_back({i, bAvant, nCopie});
    }
  return voisins;
}

void CLiaisonParcours::ReporteVoisins(const std::vector<stVoisinReporte>& voisins, bool bSupprime) {
  for (const stVoisinReporte& voisin : voisins) {
    // If the deletion did not happen, the copies are dropped and the places stay as they were.
    // Places are found by index, so the list must not be reordered between the two calls.
    if (!bSupprime || voisin.nPlace >= m_places.size()) {
      pclLitElement(voisin.nPosition);
      continue;
    }
    stEnregistrementPlace& place = m_places[voisin.nPlace];
    // The place takes over the copy, and the neighbour position it replaces is released.
    pclLitElement(std::exchange(voisin.bAvant ? place.nAvant : place.nApres, voisin.nPosition));
  }
}

// ---- Selected rows and the current record

bool CLiaisonParcours::bSelectionne(int64_t nLigne, CEntreeParcours** ppclEntree) {
  if (ppclEntree) *ppclEntree = nullptr;
  // The control's extra row comes first and is no record, so later rows shift by one: its row 5 is
  // row 4 of the browse. DeselectionneLigne must apply the same shift to find the selection again.
  if (m_pclListe && m_pclListe->bLigneSupplementaire()) {
    if (nLigne == 0) return false;
    --nLigne;
  }
  if (!m_bLie) return false;
  CEntreeParcours* pclEntree = pclGetEntree(nLigne, 0);
  if (!pclEntree) return false;
  m_tabSelection.Ajoute(pclEntree, nLigne);
  if (ppclEntree) *ppclEntree = pclEntree;
  return true;
}

void CLiaisonParcours::DeselectionneLigne(int64_t nLigne) {
  if (m_pclListe && m_pclListe->bLigneSupplementaire()) {
    if (nLigne == 0) return;
    --nLigne;
  }
  m_tabSelection.Supprime(nLigne);
}

bool CLiaisonParcours::bEstCourant(int64_t nLigne, int32_t* pbIndecis) {
  if (pbIndecis) *pbIndecis = 0;
  if (!m_bLie || !m_pclContexte) return false;
  const int32_t nPosition = nGetPositionLigne(nLigne);
  if (nPosition == -1) return false;
  int64_t nNumero = 0;
  // Without a usable record number the question stays open, which *pbIndecis reports. A false with
  // 0 there is a definite no, or a row that has no position.
  if (!m_pclContexte->bNumeroPosition(nPosition, &nNumero) || nNumero == 0 || nNumero == -1) {
    if (pbIndecis) *pbIndecis = 1;
    return false;
  }
  int64_t nCourant = -1;
  if (m_pclContexte->bNumeroCourant(pszGetSource(), &nCourant) && nCourant != -1) return nCourant == nNumero;
  // The engine gives no current number, so the positions are compared instead, and the temporary
  // one is released.
  const int32_t nIci = nSauvePosition(true);
  const bool bMeme = bMemePosition(nIci, nPosition);
  pclLitElement(nIci);
  return bMeme;
}

bool CLiaisonParcours::bEstFiltreExact(CValeur& valeur) {
  if (!m_pclContexte) return false;
  const wchar_t* pszRubrique = m_pclContexte->pszRubriqueFiltre(pszGetSource());
  if (!pszRubrique) return false;
  // The filter is exact when its two bounds compare equal. A text filter from bMetFiltre normally
  // is not, its upper bound having one more character. The value is written only on true.
  CValeur bas, haut;
  if (!m_pclContexte->bInformationSource(pszGetSource(), -1, ox::kQfSourceInfoFilterLow, &bas) ||
      !m_pclContexte->bInformationSource(pszGetSource(), -1, ox::kQfSourceInfoFilterHigh, &haut))
    return false;
  if (nCompare(bas, haut, pszRubrique) != 0) return false;
  valeur.Affecte(bas);
  return true;
}

int32_t CLiaisonParcours::nCompare(const CValeur& valeur1, const CValeur& valeur2, const wchar_t* pszRubrique) {
  int32_t nResultat = 0;
  if (m_pclContexte && m_pclContexte->bCompare(pszGetSource(), pszRubrique, &valeur1, &valeur2, &nResultat))
    return nResultat;
  // Their bytes, as the engine does not compare them: 8-bit texts as such, anything else as wide texts.
  if (bTypeValeurGroupe11(valeur1) && bTypeValeurGroupe11(valeur2)) {
    CValeur copie1(valeur1), copie2(valeur2);
    CChaineVMA a, b;
    if (copie1.nConvertitType(kCodeTexteOctets, nullptr, 1) == 0 &&
        copie2.nConvertitType(kCodeTexteOctets, nullptr, 1) == 0 && copie1.nLitType19(a) == 0 &&
        copie2.nLitType19(b) == 0) {
      // The lengths are kept, so NUL bytes inside the texts take part. The common part decides by
      // unsigned bytes, then the shorter text comes first: "AB" against "ABC" gives -1.
      const std::string_view octets1(a.pszTexte() ? a.pszTexte() : "", static_cast<size_t>(a.nLongueur()));
      const std::string_view octets2(b.pszTexte() ? b.pszTexte() : "", static_cast<size_t>(b.nLongueur()));
      const size_t nCommun = std::min(octets1.size(), octets2.size());
      const int n = memcmp(octets1.data(), octets2.data(), nCommun);
      if (n != 0) return n < 0 ? -1 : 1;
      return octets1.size() < octets2.size() ? -1 : octets1.size() > octets2.size() ? 1 : 0;
    }
  }
  // Byte texts that could not be converted also end up here. The wide comparison goes by code unit
  // and stops at the first NUL.
  CChaine a, b;
  nTexteValeur(a, &valeur1);
  nTexteValeur(b, &valeur2);
  const int n = wcscmp(a.pszOuVide(), b.pszOuVide());
  return n < 0 ? -1 : n > 0 ? 1 : 0;
}
