// The link of a label or edit control shown in a table's rows to a column of that table: how the column is
// named, which column that is, and the total of the column's values over the rows it reads (a sum, an average
// or a count), written back into the control's own column.
#ifndef CONTROLS_BASE_DATA_COLUMN_LINK_H_
#define CONTROLS_BASE_DATA_COLUMN_LINK_H_

#include <stdint.h>

#include "bridge/values/value.h"
#include "core/strings/wide_string.h"

class CChamp;
class CFluxMemoire;

namespace ox {
// What the link totals of its source column.
enum ColumnLinkMode : int32_t { kLienAucun = 0, kLienSomme = 1, kLienMoyenne = 2, kLienCompte = 3 };
// How the source column is named: by a name its name test accepts, by the control shown in it, or by its name.
enum ColumnLinkSource : int32_t { kSourceNomAccepte = 1, kSourceChamp = 2, kSourceNomColonne = 3 };
constexpr uint32_t kVersionLienColonne = 1;
constexpr int64_t kAucuneLigne = -1;
constexpr int32_t kAucuneColonne = -1;

// What the link needs of the table that holds its control.
class TableLiee {
 public:
  // The column of the control in the table, -1 for none.
  virtual int32_t nGetIndiceColonneDuChamp(CChamp* control) = 0;
  // The first column whose name test accepts the name, -1 for none.
  virtual int32_t nChercheColonne(const wchar_t* name) = 0;
  // The first column bound to the data item of that name, -1 for none; whether the table takes that index.
  virtual int32_t nChercheColonneLiee(const wchar_t* item) = 0;
  virtual bool bAccepteColonne(int32_t column) = 0;
  // The column that the control of that name in the table's window is linked to, -1 for none.
  virtual int32_t nColonneDuChamp(const wchar_t* controlName) = 0;
  virtual bool bGetValeurCellule(int32_t column, int64_t row, CValeur& value) = 0;
  // The value a sum or an average of the column starts from (`ValeurDepartSomme`).
  virtual void PrepareSomme(int32_t column, CValeur& sum) = 0;
  // A text cell of a column edited as a duration or a number, read as what its edit holds: a duration through the
  // mask of the column's edit, a number as a currency amount (as the table's totals read them); false for any other
  // column, or a text that is no duration.
  virtual bool bLitTexteColonne(int32_t column, const CValeur& text, CValeur& value) = 0;
  virtual void SetValeurCellule(int32_t column, int64_t row, const CValeur& value) = 0;
  virtual void RafraichitLigne(int64_t row) = 0;

 protected:
  ~TableLiee() = default;
};
}  // namespace ox

class CLienColonne {
 public:
  // A link for the control, in the table that shows it in its rows (`CChampTable` answers as `ox::TableLiee`): the
  // table that owns it as a column's control, else the one whose zone holds it; none for a control outside any
  // table. With a table, its own column and the source are resolved.
  // TODO(base): no label or edit makes or keeps its link yet (`CChamp::pclGetLienColonne`): neither control's
  // description record, nor any property, carries the link's record or sets its mode and source, so nothing but
  // the link's own callers makes one; the break zones' row calculations wait on the same controls.
  static CLienColonne* pclCree(CChamp* control);
  // The same in a table given by the caller (null for none).
  static CLienColonne* pclCree(CChamp* control, ox::TableLiee* table);

  void SetModeValeur(int32_t mode) { m_mode = mode; }
  int32_t nGetModeValeur() const { return m_mode; }
  void SetSource(int32_t kind, const wchar_t* name);
  const wchar_t* pszGetNomSource() const { return m_nomSource.pszOuVide(); }

  void Resout();
  void ActualiseIndex();
  // Starts a range of rows at the row: both totals emptied, the sum made ready for the source column.
  void CommencePlage(int64_t row);
  // Adds the source column's value at the row to the total.
  void LitValeur(int64_t row);
  // Writes the total into the control's own column at the link's row, and at the given row when it differs.
  void EcritValeur(int64_t row);
  void AppliqueValeur(const CValeur& value);

  void Ecrit(CFluxMemoire& stream) const;
  void Lit(CFluxMemoire& stream);

  int32_t nColonneSource() const { return m_colonneSource; }
  int32_t nColonneChamp() const { return m_colonneChamp; }
  const CValeur& somme() const { return m_somme; }
  const CValeur& compte() const { return m_compte; }

 private:
  int32_t m_mode = ox::kLienAucun;
  int32_t m_genreSource = 0;
  CChaine m_nomSource;
  CChamp* m_champ = nullptr;  // not owned
  CValeur m_somme;
  CValeur m_compte;
  int64_t m_ligne = ox::kAucuneLigne;
  ox::TableLiee* m_table = nullptr;
  int32_t m_colonneChamp = ox::kAucuneColonne;
  int32_t m_colonneSource = ox::kAucuneColonne;
};

#endif  // CONTROLS_BASE_DATA_COLUMN_LINK_H_
