// CTotauxTable: the up to ten lines of totals under a table's rows, one per kind of total, each also one of the
// table's special rows 0x7FFF0001 + kind.
#ifndef CONTROLS_BASE_DATA_TABLE_TOTALS_H_
#define CONTROLS_BASE_DATA_TABLE_TOTALS_H_

#include <stdint.h>

#include <vector>

#include "controls/base/data/column_totals.h"

class CXError;

namespace ox {
inline constexpr int64_t kFirstTotalRow = 0x7FFF0001;
inline constexpr int64_t kFirstCustomTotalRow = 0x7FFF0006;
inline constexpr int64_t kLastTotalRow = 0x7FFF000A;
inline constexpr int64_t nLigneTotal(int32_t nGenre) { return kFirstTotalRow + nGenre; }
inline constexpr int32_t kDefaultTotalHeight = -1;
}  // namespace ox

// One line of totals: its kind, label, height at 96 dpi (-1 for the default) and a total per column.
class CLigneTotal {
 public:
  void Initialise(ox::TotalledTable* pclTableau, int32_t nGenre);

  int32_t bActive = 0;
  CChaine sLibelle;
  std::vector<CCumulColonne> tabColonnes;
  int32_t nHauteur = ox::kDefaultTotalHeight;
  ox::TotalledTable* pclTable = nullptr;
  int32_t nType = 0;
};

class CTotauxTable {
 public:
  CTotauxTable() = default;
  CTotauxTable(const CTotauxTable&) = delete;
  CTotauxTable& operator=(const CTotauxTable&) = delete;
  ~CTotauxTable() { LibereColonnes(); }

  void Initialise(ox::TotalledTable* pclTableau);
  bool bInitialise() const { return m_pclTable != nullptr; }
  void LibereColonnes();
  bool bActualiseActifs();
  // Recomputes a column's totals (-1: every column); in deferred mode only empties them.
  void RecalculeColonne(int32_t nColonne);
  void RecalculeTout();
  // Property 130 (automatic totals): false defers the totals, true computes them again.
  void SetAutomatique(bool bAutomatique);
  bool bAutomatique() const { return !m_bDiffere; }
  // The columns that the lines keep a total for (the table's column count at the last initialisation).
  int32_t nGetNbColonnes() const { return static_cast<int32_t>(m_lignes[0].tabColonnes.size()); }

  // A copy of a row's cell values, one per column; empty without a table or without cell records.
  std::vector<CValeur> pclCopieLigne(int64_t nLigne);
  bool bTypeAColonne(int32_t nGenre);
  bool bTypeAffiche(int32_t nGenre);
  bool bAuMoinsUnType();
  const wchar_t* pszGetLibelle(int32_t nGenre) const;
  // The caption of a line of a kind 0 to 9.
  CChaine& sLibelle(int32_t nGenre) { return m_lignes[nGenre].sLibelle; }
  const CChaine& sLibelle(int32_t nGenre) const { return m_lignes[nGenre].sLibelle; }
  void SetLibelle(int32_t nGenre, const wchar_t* pszLibelle);
  int32_t nGetHauteurLigne(int32_t nGenre);
  // A line's own height at 96 dpi (-1 for the default), as kept and as set.
  int32_t nGetHauteur96(int32_t nGenre) const;
  void SetHauteur96(int32_t nGenre, int32_t nHauteur);
  // The totals area drawn in its rectangle: its background, its lines in kind order and their captions.
  void Dessine(CContexteDessin& contexte, const RECT& rect);
  // The height, or the width side by side, that a displayed line takes.
  int32_t nGetTailleLigne(int32_t nGenre);
  int32_t nGetHauteurDefaut();
  int32_t nGetHauteurZone();
  int32_t nGetNbLignes();
  int64_t nLigneSousPoint(const RECT& zone, POINT point);
  void GetMasque(int32_t nGenre, int32_t nColonne, CChaine& sMasque);
  void GetTexte(int32_t nGenre, int32_t nColonne, const CValeur& valeur, CChaine& sTexte);
  void Invalide();
  // The totals area: the table's rectangle of it, moved back by its scroll offset when the area is not fixed.
  RECT GetRectZone();
  // The total of a kind in a column.
  const CValeur* pclGetTotal(int32_t nGenre, int32_t nColonne) const;

  void Ecrit(CFluxMemoire& flux) const;
  void Lit(CFluxMemoire& flux);
  int64_t nTrouveLigneCalcul(const wchar_t* pszNom, int32_t nColonne, CXError* pclErreur);
  int64_t nAjouteCalcul(const wchar_t* pszNom, int32_t nColonne, ox::CustomTotal* pclCalcul, CXError* pclErreur);

 private:
  struct DemandeTotal {
    int32_t nColonne;
    int32_t nGenre;
    CValeur* pTotal;
    CValeur* pCompte;
    ox::TotalledColumn* pclColonne;
  };
  void Calcule(int32_t nColonne, bool bCalcule);
  void CalculeDemandes(std::vector<DemandeTotal>& demandes);
  bool bColonneEligible(int32_t nColonne);

  CLigneTotal m_lignes[ox::kTotalKinds];
  ox::TotalledTable* m_pclTable = nullptr;
  int32_t m_bDiffere = 0;
};

#endif  // CONTROLS_BASE_DATA_TABLE_TOTALS_H_
