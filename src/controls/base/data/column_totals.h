// The totals of a table's columns: the accumulation of typed values (sum, count, average, minimum, maximum), the
// test of which values count, the per-kind calculation record of a table and the reader of its saved texts, and the
// operations of the table and its columns that totals ask.
#ifndef CONTROLS_BASE_DATA_COLUMN_TOTALS_H_
#define CONTROLS_BASE_DATA_COLUMN_TOTALS_H_

#include <windows.h>

#include <stdint.h>

#include <memory>
#include <vector>

#include "bridge/values/value.h"
#include "core/strings/wide_string.h"

class CChamp;
class CContexteDessin;
class CFluxMemoire;

namespace ox {
// Kinds of totals; the kinds 5 to 9 are the table's custom calculations.
enum TotalKind : int32_t {
  kTotalSum = 0,
  kTotalCount = 1,
  kTotalAverage = 2,
  kTotalMinimum = 3,
  kTotalMaximum = 4,
  kTotalFirstCustom = 5,
  kTotalLastCustom = 9,
};
inline constexpr int32_t kTotalKinds = 10;
// The bit of a kind in a column's masks of totals; none beyond the ten kinds.
inline constexpr uint32_t nBitTotal(int32_t nGenre) { return nGenre >= 0 && nGenre < kTotalKinds ? 1u << nGenre : 0; }
// The control types of columns that totals look at.
inline constexpr int32_t kColumnTypeEdit = 2;
inline constexpr int32_t kColumnTypeCheckBox = 5;
inline constexpr int32_t kColumnTypeCombo = 14;
inline constexpr int32_t kColumnTypeNoTotals = 110;
// The input kinds of an edit column: a duration, and the numeric ones.
inline constexpr int32_t kInputDuration = 5;

// A custom calculation of a column for one of the kinds 5 to 9.
class CustomTotal {
 public:
  // Starts a total: the calculation gives it its start value.
  virtual void Demarre(CValeur& total) = 0;
  virtual void Cumule(CValeur& total, const CValeur& valeur) = 0;
  virtual void Termine(CValeur& total) = 0;
  virtual void Detruit() = 0;

 protected:
  CustomTotal() = default;
  ~CustomTotal() = default;
};

// What totals ask of a column of a table.
class TotalledColumn {
 public:
  virtual int32_t nGetTypeControle() = 0;
  virtual uint8_t nGetTypeValeur() = 0;
  // An edit column whose input kind is a duration; a column that shows its texts as numbers.
  virtual bool bSaisieDuree() = 0;
  virtual bool bNumerique() = 0;
  // The masks of enabled and of hidden totals (a bit per kind).
  virtual uint32_t nGetTotauxActifs() = 0;
  virtual uint32_t nGetTotauxCaches() = 0;
  // The column counts every row (the column class of type 40).
  virtual bool bCompteToutesLignes() = 0;
  // Its custom calculation for a special row, null when none.
  virtual CustomTotal* pclGetCalcul(int64_t nLigneSpeciale) = 0;
  virtual void SetCalcul(int64_t nLigneSpeciale, CustomTotal* pclCalcul) = 0;
  // The texts of properties 218 and 16 (its totals mask and its mask).
  virtual void GetMasques(CChaine& sMasqueTotaux, CChaine& sMasque) = 0;
  // A text value in a duration edit column, parsed with the column's mask; false when it is no duration.
  virtual bool bLitDuree(const CValeur& valeur, CValeur& duree) = 0;
  virtual const wchar_t* pszGetNom() = 0;

 protected:
  TotalledColumn() = default;
  ~TotalledColumn() = default;
};

// What totals ask of the table.
class TotalledTable {
 public:
  virtual CChamp& Champ() = 0;
  virtual int32_t nGetNbColonnes() = 0;
  virtual TotalledColumn* pclGetColonne(int32_t nIndice) = 0;
  virtual bool bFenetreSysteme() = 0;
  virtual bool& bTotauxEnAttente() = 0;
  virtual bool& bCalculEnCours() = 0;
  // The parent window asks for sample totals; there is none.
  virtual bool bTotauxExemple() = 0;
  virtual bool bSansFenetreMere() = 0;
  virtual bool bEnRemplissage() = 0;
  virtual int32_t nGetModeDonnees() = 0;
  virtual bool bSourceDefinie() = 0;
  // The rows from the first to the last, and a cell's value; rows whose list flags carry 0x200 are skipped.
  virtual bool bPremiereLigne(int64_t& nLigne) = 0;
  virtual bool bLigneSuivante(int64_t& nLigne) = 0;
  virtual bool bLigneExclue(int64_t nLigne) = 0;
  virtual void GetValeurCellule(int64_t nLigne, int32_t nColonne, CValeur& valeur) = 0;
  // Whether the table has the cell records of a row (copied by `CTotauxTable::pclCopieLigne`).
  virtual bool bALigne(int64_t nLigne) = 0;
  // The totals area: drawn in the table's own area, its rectangle in either form, and the redraws.
  virtual bool bZoneTotauxPropre() = 0;
  virtual RECT GetRectTotaux(bool bPropre) = 0;
  virtual POINT GetOrigine() = 0;
  virtual void InvalideRect(const RECT& rect, uint32_t nDrapeaux) = 0;
  virtual void RedessineRect(const RECT& rect, uint32_t nDrapeaux) = 0;
  virtual int32_t nGetDpi() = 0;
  virtual int32_t nGetHauteurLigne() = 0;
  virtual int32_t nGetHauteurPolice() = 0;
  virtual bool bZoneTotauxFixe() = 0;
  virtual int32_t nGetDecalageHorizontal() = 0;
  virtual uint32_t nGetPageCode() = 0;
  // The label reader of a description: the table's own text reader.
  virtual void LitTexte(CFluxMemoire& flux, CChaine& sTexte) = 0;
  // Whether the lines are attached to the table (its totals in use): only then does a saved form count the
  // custom lines.
  virtual bool bLignesAttachees() { return true; }
  // The text of a total in a column, formatted with a mask.
  virtual void FormateTotal(int32_t nColonne, const CValeur& valeur, const wchar_t* pszMasque, CChaine& sTexte) = 0;
  // A line's height kept at 96 dpi as the table shows it.
  virtual int32_t nHauteurAEchelle(int32_t nHauteur96) { return MulDiv(nHauteur96, nGetDpi(), 96); }
  // Drawing the totals area: the background of the first row's style (the default colour draws none), the lines
  // side by side rather than stacked, and the painter's separators, cells with their masks (one per column, empty
  // where the column takes no part) and captions; a table without a painter draws only the background.
  virtual uint32_t nGetCouleurFondTotaux() { return 0xFF000000u; }
  virtual bool bHorizontal() { return false; }
  virtual bool bAPeintre() { return false; }
  virtual void DessineSeparateurTotaux(CContexteDessin& /*contexte*/, int32_t /*x*/, int32_t /*y*/,
                                       int32_t /*nLongueur*/) {}
  virtual void DessineLigneTotaux(int32_t /*nGenre*/, CContexteDessin& /*contexte*/, RECT& /*rect*/,
                                  const std::vector<CChaine>& /*masques*/) {}
  virtual void DessineLibelleTotal(int32_t /*nGenre*/, CContexteDessin& /*contexte*/, const RECT& /*rect*/) {}

 protected:
  TotalledTable() = default;
  ~TotalledTable() = default;
};
}  // namespace ox

// Whether a value can enter a total: not an empty text, neither null (0x100) nor blank (0x400), and typed.
bool bValeurCumulable(const CValeur& valeur);
// `bValeurCumulable`, and in a check-box column only a checked value, in a combo-box column a value above 0.
bool bValeurComptee(const CValeur& valeur, ox::TotalledColumn* pclColonne);
void CumuleMinimum(const CValeur& valeur, CValeur& cumul);
void CumuleMaximum(const CValeur& valeur, CValeur& cumul);
void CumuleCompte(ox::TotalledColumn* pclColonne, const CValeur& valeur, CValeur& compte);
void CumuleMoyenne(const CValeur& valeur, CValeur& somme, CValeur& compte);
// The start value of a sum or an average of a column: the integer 0 in the column's type (a duration for a duration
// column; a text column's stays an integer).
void ValeurDepartSomme(ox::TotalledColumn& colonne, CValeur& valeur);
void TermineMoyenne(CValeur& somme, CValeur& compte);
void CumuleSomme(const CValeur& valeur, CValeur& somme);

// The total of one column for one kind, as it accumulates and as a line of totals keeps it, with the column's
// custom calculation object.
struct CCumulColonne {
  CValeur valeur;
  ox::CustomTotal* pclCalcul = nullptr;
  int32_t nMot1 = 0;
  int32_t nMot2 = 0;
};

// One kind of total of a table: whether some column takes part, its saved text, and an accumulator per column.
class CCalculTable {
 public:
  CCalculTable() = default;
  CCalculTable(const CCalculTable&) = delete;
  CCalculTable& operator=(const CCalculTable&) = delete;
  ~CCalculTable() = default;

  void Initialise(ox::TotalledTable* pclTable, int32_t nGenre);
  bool bColonneConcernee(int32_t nColonne);
  bool bActif();
  void RedessineTotaux();
  // The accumulators go, their custom calculations destroyed.
  void LibereCumuls();

  int32_t bActive = 0;
  CChaine sTexte;
  std::unique_ptr<CCumulColonne[]> pCumuls;
  int32_t nColonnes = 0;
  int32_t nReserve = -1;
  ox::TotalledTable* pclTable = nullptr;
  int32_t nGenre = 0;
};

// Whether a column of the table takes part in a kind of total (shared by both totals records).
bool bColonneDeGenre(ox::TotalledColumn* pclColonne, int32_t nGenre);
// The record of calculation texts: at most ten, into the kinds in order; the rest skipped by the block size.
void LitListeTextesCalcul(CFluxMemoire& flux, CCalculTable* pCalculs, int32_t nCalculs);
void LitTextesCalcul(CFluxMemoire& flux, CCalculTable& calcul);

#endif  // CONTROLS_BASE_DATA_COLUMN_TOTALS_H_
