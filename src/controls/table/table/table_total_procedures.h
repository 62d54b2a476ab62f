// CTotalParProcedures: a total of one column in one of its table's custom total rows, which the application computes
// with three procedures of its own: one starts the total, one is called for every row, one ends it.
#ifndef CONTROLS_TABLE_TABLE_TABLE_TOTAL_PROCEDURES_H_
#define CONTROLS_TABLE_TABLE_TABLE_TOTAL_PROCEDURES_H_

#include <stdint.h>

#include <initializer_list>

#include "core/strings/wide_string.h"

class CColonne;
class CValeur;
class ISourceProcedureVM;

namespace ox {
// The special rows that the application's code fills: the first and the last of the table's reserved numbers for
// them. A column keeps at most this many handlers made through its interface.
inline constexpr int64_t kSpecialRowHandledFirst = 0x7FFF0006;
inline constexpr int64_t kSpecialRowHandledLast = 0x7FFF000A;
inline constexpr int32_t kSpecialRowHandlersMaximum = 5;
inline constexpr int32_t kSpecialRowHandlerTexts = 3;
// The modes in which the procedures of a custom total run: its start, its end and each row.
inline constexpr int32_t kTotalProcedureStart = 0;
inline constexpr int32_t kTotalProcedureEnd = 1;
inline constexpr int32_t kTotalProcedureRow = 2;

// What receives a column's handlers one by one, with their three procedure names.
class SpecialRowHandlerVisitor {
 public:
  virtual void Gestionnaire(const wchar_t* pszPremier, const wchar_t* pszDeuxieme, const wchar_t* pszTroisieme) = 0;

 protected:
  ~SpecialRowHandlerVisitor() = default;
};
}  // namespace ox

// The record of a custom total: counted, made for one column (not counted: the column holds the record), with
// three procedures, each possibly none, given as procedure objects or as names that are looked up when first needed.
class CTotalParProcedures {
 public:
  // From procedure objects (each may be null): the record takes a reference to each given one; the names stay
  // empty. One reference, the maker's.
  CTotalParProcedures(CColonne* pclColonne, ISourceProcedureVM* pclPremiere, ISourceProcedureVM* pclDeuxieme,
                      ISourceProcedureVM* pclTroisieme);
  // From names: the procedures stay none until the first start of a total resolves them.
  explicit CTotalParProcedures(CColonne* pclColonne, const wchar_t* pszPremier = nullptr,
                               const wchar_t* pszDeuxieme = nullptr, const wchar_t* pszTroisieme = nullptr);
  CTotalParProcedures(const CTotalParProcedures&) = delete;
  CTotalParProcedures& operator=(const CTotalParProcedures&) = delete;

  int32_t nAjouteReference() { return ++m_nReferences; }
  // Deletes the record at zero.
  int32_t nLibereReference();

  CColonne* pclGetColonne() const { return m_pclColonne; }
  const CChaine& sGetTexte(int32_t n) const { return m_tabTextes[n]; }
  CChaine& sTexte(int32_t n) { return m_tabTextes[n]; }
  void SetTextes(const wchar_t* pszPremier, const wchar_t* pszDeuxieme, const wchar_t* pszTroisieme);
  ISourceProcedureVM* pclGetProcedure(int32_t n) const { return m_tabProcedures[n]; }
  // The three procedures given as objects (each may be null), in place of those held or named: the record takes
  // over the caller's reference to each.
  void SetProcedures(ISourceProcedureVM* pclPremiere, ISourceProcedureVM* pclDeuxieme,
                     ISourceProcedureVM* pclTroisieme);

  // ---- The calls of the table's total computation
  // The start of a total: the procedures resolved when not yet done, the total reset to the column's zero, then the
  // first procedure run in the start mode on it.
  void Commence(CValeur& total);
  // Every row counted: the second procedure gets the total and the row's value, and runs in the row mode on the
  // total, which takes its result.
  void AppelleDeux(CValeur& premier, const CValeur& second);
  // The end of a total: the third procedure gets the total and runs in the end mode on it.
  void Termine(CValeur& total);

  // The three procedures looked up by their names, once, when the second name is not empty.
  void ResoutProcedures();
  // The procedure of the name in the code of the column's window, with one reference; null when there is none.
  ISourceProcedureVM* pclResoutProcedure(const wchar_t* pszNom);
  // Runs one procedure in a mode on a value, with the arguments given, on behalf of the column's table: the value
  // takes the procedure's result. Nothing for a null procedure or one that gives no call object; errors of the call
  // stay in its own error record.
  void Appelle(ISourceProcedureVM* pclProcedure, int32_t nMode, CValeur& valeur,
               std::initializer_list<const CValeur*> arguments = {});

 private:
  ~CTotalParProcedures();

  int32_t m_nReferences = 1;
  CColonne* m_pclColonne;
  bool m_bResolues = false;
  ISourceProcedureVM* m_tabProcedures[ox::kSpecialRowHandlerTexts] = {};  // one reference each
  CChaine m_tabTextes[ox::kSpecialRowHandlerTexts];
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_TOTAL_PROCEDURES_H_
