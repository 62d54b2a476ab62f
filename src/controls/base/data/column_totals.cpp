/*
 * Folds cell values one at a time into typed totals and decides which columns of a table take part
 * in which kind of total. The accumulators live with the caller: `ValeurDepartSomme` gives a sum
 * or an average its type, the `Cumule` functions then add to it, and `TermineMoyenne` turns sum
 * and count into the average at the end. `CCalculTable` holds one kind for a whole table and must
 * be initialised before its accumulators are used. The last two functions load the saved texts of
 * these records from a stream.
 */
#include "controls/base/data/column_totals.h"

#include <algorithm>
#include <new>
#include <utility>

#include "bridge/values/value_readers.h"
#include "bridge/values/vm_calc_binding.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {

constexpr uint8_t kCodeEntier = 8;
constexpr uint8_t kCodeReel = 12;
constexpr uint8_t kCodeDuree = 27;
constexpr int32_t kVersionTextes = 1;
constexpr int32_t kVersionTextesMaximum = 101;
// Upper limit on the texts taken from a list, whatever count the stream announces.
constexpr int32_t kTextesLus = 10;

}  // namespace

// ---- Values

bool bValeurCumulable(const CValeur& valeur) {
  // Code 0 is a value without a type, which the minimum and maximum also use as their "nothing
  // yet" state.
  if ((valeur.nType() & (VAL_NULL | VAL_BLANC)) != 0 || valeur.nCode() == 0) return false;
  return !(valeur.bEstChaine() && bValeurTexteVide(valeur));
}

bool bValeurComptee(const CValeur& valeur, ox::TotalledColumn* pclColonne) {
  if (!bValeurCumulable(valeur)) return false;
  if (!pclColonne) return true;
  const int32_t nType = pclColonne->nGetTypeControle();
  if (nType == ox::kColumnTypeCheckBox) return nValeurEntier(valeur) != 0;
  // Stricter than the check box test: a combo value of 0 or -1 is not counted.
  if (nType == ox::kColumnTypeCombo) return nValeurEntier(valeur) > 0;
  return true;
}

// An untyped total takes the first usable value as it is; later ones replace it only when strictly
// lower. Values 5, 3, 8 leave 3. A comparison that returns an error leaves the total alone.
void CumuleMinimum(const CValeur& valeur, CValeur& cumul) {
  if (!bValeurCumulable(valeur)) return;
  if (cumul.nCode() == 0) {
    cumul.Affecte(valeur);
    return;
  }
  int32_t bInferieur = 0;
  if (nInferieurValeurs(valeur, cumul, &bInferieur) == 0 && bInferieur) cumul.Affecte(valeur);
}

void CumuleMaximum(const CValeur& valeur, CValeur& cumul) {
  if (!bValeurCumulable(valeur)) return;
  if (cumul.nCode() == 0) {
    cumul.Affecte(valeur);
    return;
  }
  int32_t bSuperieur = 0;
  if (nSuperieurValeurs(valeur, cumul, &bSuperieur) == 0 && bSuperieur) cumul.Affecte(valeur);
}

void CumuleCompte(ox::TotalledColumn* pclColonne, const CValeur& valeur, CValeur& compte) {
  // A column that counts all its rows adds 1 even for an empty or null value.
  const bool bCompte = bValeurComptee(valeur, pclColonne) || (pclColonne && pclColonne->bCompteToutesLignes());
  if (!bCompte) return;
  const CValeur un(1);
  nAjouteValeur(compte, un);
}

// A text is converted to the type the sum already has, so the sum must have been started with
// `ValeurDepartSomme` beforehand. The conversion works on a copy because the cell's value is
// const.
void CumuleMoyenne(const CValeur& valeur, CValeur& somme, CValeur& compte) {
  if (!bValeurCumulable(valeur)) return;
  if (valeur.bEstChaine()) {
    CValeur copie(valeur);
    copie.nConvertitType(somme.nCode(), nullptr, 1);
    nAjouteValeur(somme, copie);
  } else {
    nAjouteValeur(somme, valeur);
  }
  const CValeur un(1);
  nAjouteValeur(compte, un);
}

void TermineMoyenne(CValeur& somme, CValeur& compte) {
  // The test converts a copy, so the caller's count keeps its type for the division below.
  CValeur nombre(compte);
  nombre.nConvertitType(kCodeEntier, nullptr, 1);
  if (nValeurEntier(nombre) == 0) {
    // Nothing was counted: the average becomes empty rather than 0, and the division by zero is
    // avoided.
    somme.Vide();
    return;
  }
  // Made real first so that the quotient can keep its fraction, as 7 over 2 giving 3.5. A sum that
  // is not numeric is divided in its own type.
  if (somme.bEstNumerique()) somme.nConvertitType(kCodeReel, nullptr, 1);
  CValeur moyenne;
  if (nDivisionValeurs(somme, compte, moyenne) == 0) somme.Affecte(moyenne);
}

void ValeurDepartSomme(ox::TotalledColumn& colonne, CValeur& valeur) {
  valeur.SetEntier(0);
  // Tested before the value type, so a duration column starts from a duration even when its values
  // are texts.
  if (colonne.bSaisieDuree()) {
    valeur.nConvertitType(kCodeDuree, nullptr, 1);
    return;
  }
  uint8_t nType = colonne.nGetTypeValeur();
  if (nType == 1 || nType == 6 || nType == 7) nType = kCodeEntier;
  // Text and untyped columns keep the integer 0 set above.
  if (!bEstCodeChaine(nType) && nType != 0) valeur.nConvertitType(nType, nullptr, 1);
}

// Unlike `CumuleMoyenne`, adds a text without converting it; `CLienColonne::LitValeur` reads texts
// into typed values before they get here when the column allows it.
void CumuleSomme(const CValeur& valeur, CValeur& somme) {
  if (bValeurCumulable(valeur)) nAjouteValeur(somme, valeur);
}

// ---- The calculation record of a kind

bool bColonneDeGenre(ox::TotalledColumn* pclColonne, int32_t nGenre) {
  if (!pclColonne || pclColonne->nGetTypeControle() == ox::kColumnTypeNoTotals) return false;
  const uint32_t nBit = ox::nBitTotal(nGenre);
  if (nBit == 0) return false;
  const bool bTexte = bEstCodeChaine(pclColonne->nGetTypeValeur());
  // Custom kinds have no upper bound here because a kind above 9 has no bit and was already
  // refused.
  const bool bCompte = nGenre == ox::kTotalCount || nGenre >= ox::kTotalFirstCustom;
  // A plain text column can be counted or given a custom calculation, but not summed, averaged or
  // compared.
  if (bTexte && !pclColonne->bSaisieDuree() && !pclColonne->bNumerique() && !bCompte) return false;
  return (pclColonne->nGetTotauxActifs() & nBit) != 0;
}

void CCalculTable::Initialise(ox::TotalledTable* pclTableau, int32_t nType) {
  pclTable = pclTableau;
  nGenre = nType;
  nColonnes = pclTableau ? pclTableau->nGetNbColonnes() : 0;
  // An array that cannot be had stays null: the totals skip this kind's accumulators.
  pCumuls.reset(nColonnes > 0 ? new (std::nothrow) CCumulColonne[static_cast<size_t>(nColonnes)] : nullptr);
  // Computed last, since `bActif` reads the table, kind and column count set above. It is a
  // snapshot: enabling a total on a column later does not change it.
  bActive = bActif() ? 1 : 0;
}

bool CCalculTable::bColonneConcernee(int32_t nColonne) {
  return pclTable && bColonneDeGenre(pclTable->pclGetColonne(nColonne), nGenre);
}

bool CCalculTable::bActif() {
  if (nColonnes < 1) return false;
  for (int32_t i = 0; i < nColonnes; ++i)
    if (bColonneConcernee(i)) return true;
  return false;
}

void CCalculTable::RedessineTotaux() {
  if (!pclTable) return;
  if (pclTable->bZoneTotauxPropre()) {
    pclTable->InvalideRect(pclTable->GetRectTotaux(true), 1);
    return;
  }
  // Here the rectangle is shifted by the table's origin before the redraw: a left edge of 120 with
  // an origin of 20 becomes 100.
  RECT rect = pclTable->GetRectTotaux(false);
  const POINT origine = pclTable->GetOrigine();
  OffsetRect(&rect, -origine.x, -origine.y);
  pclTable->RedessineRect(rect, 0);
}

// `CCumulColonne` holds its custom calculation by plain pointer, so freeing the array alone would
// not destroy it. Each slot is emptied before its object is destroyed, and the count is zeroed
// only after the loop that needs it.
void CCalculTable::LibereCumuls() {
  if (pCumuls)
    for (int32_t i = 0; i < nColonnes; ++i)
      if (ox::CustomTotal* pclCalcul = std::exchange(pCumuls[static_cast<size_t>(i)].pclCalcul, nullptr))
        pclCalcul->Detruit();
  pCumuls.reset();
  nColonnes = 0;
}

// ---- The saved texts

void LitTextesCalcul(CFluxMemoire& flux, CCalculTable& calcul) {
  // Versions are compared signed: a negative one is too old, not too new.
  nLitVersionSignee(flux, kVersionTextes, kVersionTextesMaximum);
  if (calcul.pclTable)
    calcul.pclTable->LitTexte(flux, calcul.sTexte);
  else
    flux.LitChaine(calcul.sTexte);
  // The position is taken before the size word, as `FinBloc` receives the block's start together
  // with its size. A size of 0 leaves the stream just after that word.
  const uint32_t nDebutBloc = flux.nPosition();
  const uint32_t nTaille = ox::nLitMot(flux);
  if (nTaille != 0) flux.FinBloc(nDebutBloc, nTaille);
}

void LitListeTextesCalcul(CFluxMemoire& flux, CCalculTable* pCalculs, int32_t nCalculs) {
  nLitVersionSignee(flux, kVersionTextes, kVersionTextesMaximum);
  const uint32_t nDebutBloc = flux.nPosition();
  const uint32_t nTaille = ox::nLitMot(flux);
  const uint32_t nTextes = ox::nLitMot(flux);
  // The limit is applied while the count is still unsigned, so a huge count gives 10 and not a
  // negative number. With 12 texts announced and 5 records, 5 are read and the block size carries
  // the stream past the others.
  const int32_t nLus = static_cast<int32_t>(std::min<uint32_t>(nTextes, kTextesLus));
  for (int32_t i = 0; i < nLus && i < nCalculs; ++i) LitTextesCalcul(flux, pCalculs[i]);
  if (nTaille != 0) flux.FinBloc(nDebutBloc, nTaille);
}
