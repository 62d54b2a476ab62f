// What a table and its columns answer to the totals object that computes, keeps and draws their totals
// (`CTotauxTable`): the column's kinds of totals, types, masks and durations, and the table's rows, cells, window
// and totals area.
#ifndef CONTROLS_TABLE_TABLE_TABLE_TOTALS_LINK_H_
#define CONTROLS_TABLE_TABLE_TABLE_TOTALS_LINK_H_

#include <stdint.h>

#include <memory>
#include <vector>

#include "controls/base/data/column_totals.h"

class CChampTable;
class CColonne;
class CTotalParProcedures;
namespace ox {
class KeepAlive;
}

// A column's calculation of the application for one of the rows 0x7FFF0006 to 0x7FFF000A, as the totals object
// runs it: the column's record of procedures for that row (`CTotalParProcedures`), held from the start of a total
// to its end, whatever the application's code changes meanwhile.
class CCalculColonne final : public ox::CustomTotal {
 public:
  CCalculColonne() = default;
  CCalculColonne(const CCalculColonne&) = delete;
  CCalculColonne& operator=(const CCalculColonne&) = delete;
  ~CCalculColonne();
  void Lie(CColonne* pclColonne, int64_t nLigne) {
    m_pclColonne = pclColonne;
    m_nLigne = nLigne;
  }
  // The record runs while a total is under way; otherwise the column's record for the row, if any.
  bool bDisponible() const;
  void Demarre(CValeur& total) override;
  void Cumule(CValeur& total, const CValeur& valeur) override;
  void Termine(CValeur& total) override;
  void Detruit() override {}

 private:
  CColonne* m_pclColonne = nullptr;
  int64_t m_nLigne = 0;
  CTotalParProcedures* m_pclEnCours = nullptr;
};

// A column of a table as its totals see it. The kinds it carries are those that the table computes for it
// (`CColonne::bOptionLigneSpeciale`), not those that the program writes; a hidden column hides them all.
class CColonneTotaux final : public ox::TotalledColumn {
 public:
  explicit CColonneTotaux(CColonne* pclColonne);
  CColonneTotaux(const CColonneTotaux&) = delete;
  CColonneTotaux& operator=(const CColonneTotaux&) = delete;
  CColonne* pclGetColonne() const { return m_pclColonne; }

  int32_t nGetTypeControle() override;
  uint8_t nGetTypeValeur() override;
  bool bSaisieDuree() override;
  bool bNumerique() override;
  uint32_t nGetTotauxActifs() override;
  uint32_t nGetTotauxCaches() override;
  bool bCompteToutesLignes() override;
  // The column's record of procedures for a row of the application's calculations, null without one.
  ox::CustomTotal* pclGetCalcul(int64_t nLigneSpeciale) override;
  void SetCalcul(int64_t nLigneSpeciale, ox::CustomTotal* pclCalcul) override;
  void GetMasques(CChaine& sMasqueTotaux, CChaine& sMasque) override;
  bool bLitDuree(const CValeur& valeur, CValeur& duree) override;
  const wchar_t* pszGetNom() override;

 private:
  CColonne* m_pclColonne;
  CCalculColonne m_tabCalculs[ox::kTotalLastCustom - ox::kTotalFirstCustom + 1];
};

// The table as its totals see it: its rows in order, its cells, its window and the area of its totals.
class CTableTotaux final : public ox::TotalledTable {
 public:
  explicit CTableTotaux(CChampTable& table) : m_table(table) {}
  CTableTotaux(const CTableTotaux&) = delete;
  CTableTotaux& operator=(const CTableTotaux&) = delete;
  ~CTableTotaux() = default;

  CChamp& Champ() override;
  int32_t nGetNbColonnes() override;
  ox::TotalledColumn* pclGetColonne(int32_t nIndice) override;
  // A table computes its totals with or without its window: the program reads them before the window opens.
  bool bFenetreSysteme() override { return true; }
  // While the application's procedures may close the table: the walk of the rows stops once it is gone.
  void SetVie(const ox::KeepAlive* pclVie) { m_pclVie = pclVie; }
  bool& bTotauxEnAttente() override { return m_bEnAttente; }
  bool& bCalculEnCours() override { return m_bCalculEnCours; }
  bool bTotauxExemple() override { return false; }
  // A table with its window on no window of the application (a preview) shows sample totals.
  bool bSansFenetreMere() override;
  bool bEnRemplissage() override;
  int32_t nGetModeDonnees() override;
  bool bSourceDefinie() override;
  bool bPremiereLigne(int64_t& nLigne) override;
  bool bLigneSuivante(int64_t& nLigne) override;
  bool bLigneExclue(int64_t nLigne) override;
  void GetValeurCellule(int64_t nLigne, int32_t nColonne, CValeur& valeur) override;
  bool bALigne(int64_t nLigne) override;
  bool bZoneTotauxPropre() override { return true; }
  bool bLignesAttachees() override;
  RECT GetRectTotaux(bool bPropre) override;
  POINT GetOrigine() override { return POINT{}; }
  void InvalideRect(const RECT& rect, uint32_t nDrapeaux) override;
  void RedessineRect(const RECT& rect, uint32_t nDrapeaux) override;
  int32_t nGetDpi() override;
  int32_t nGetHauteurLigne() override;
  int32_t nGetHauteurPolice() override;
  bool bZoneTotauxFixe() override { return true; }
  int32_t nGetDecalageHorizontal() override;
  uint32_t nGetPageCode() override;
  void LitTexte(CFluxMemoire& flux, CChaine& sTexte) override;
  void FormateTotal(int32_t nColonne, const CValeur& valeur, const wchar_t* pszMasque, CChaine& sTexte) override;
  int32_t nHauteurAEchelle(int32_t nHauteur96) override;
  uint32_t nGetCouleurFondTotaux() override;
  bool bHorizontal() override;
  bool bAPeintre() override;
  void DessineSeparateurTotaux(CContexteDessin& contexte, int32_t x, int32_t y, int32_t nLongueur) override;
  void DessineLigneTotaux(int32_t nGenre, CContexteDessin& contexte, RECT& rect,
                          const std::vector<CChaine>& masques) override;
  void DessineLibelleTotal(int32_t nGenre, CContexteDessin& contexte, const RECT& rect) override;

 private:
  CChampTable& m_table;
  // One per column; kept while a computation runs, whatever the application's code does to the columns.
  std::vector<std::unique_ptr<CColonneTotaux>> m_tabColonnes;
  const ox::KeepAlive* m_pclVie = nullptr;
  bool m_bEnAttente = false;
  bool m_bCalculEnCours = false;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_TOTALS_LINK_H_
