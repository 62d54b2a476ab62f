// CGestionnaireLigneSpeciale: what a column shows and takes in one of its table's special rows, as the names of
// three procedures of the application.
#ifndef CONTROLS_TABLE_TABLE_TABLE_SPECIAL_ROW_HANDLER_H_
#define CONTROLS_TABLE_TABLE_TABLE_SPECIAL_ROW_HANDLER_H_

#include <stdint.h>

#include "core/strings/wide_string.h"

class CColonne;

namespace ox {
// The special rows that the application's code fills: the first and the last of the table's reserved numbers for
// them. A column keeps at most this many handlers made through its interface.
inline constexpr int64_t kSpecialRowHandledFirst = 0x7FFF0006;
inline constexpr int64_t kSpecialRowHandledLast = 0x7FFF000A;
inline constexpr int32_t kSpecialRowHandlersMaximum = 5;
inline constexpr int32_t kSpecialRowHandlerTexts = 3;

// What receives a column's handlers one by one, with their three procedure names.
class SpecialRowHandlerVisitor {
 public:
  virtual void Gestionnaire(const wchar_t* pszPremier, const wchar_t* pszDeuxieme, const wchar_t* pszTroisieme) = 0;

 protected:
  ~SpecialRowHandlerVisitor() = default;
};
}  // namespace ox

// A special-row handler: counted, made for one column (not counted: the column holds the handler), with three
// procedure names, each possibly empty, that are resolved to the application's procedures when first needed.
class CGestionnaireLigneSpeciale {
 public:
  // One reference, the maker's.
  explicit CGestionnaireLigneSpeciale(CColonne* pclColonne) : m_pclColonne(pclColonne) {}
  CGestionnaireLigneSpeciale(const CGestionnaireLigneSpeciale&) = delete;
  CGestionnaireLigneSpeciale& operator=(const CGestionnaireLigneSpeciale&) = delete;

  int32_t nAjouteReference() { return ++m_nReferences; }
  // Deletes the handler at zero.
  int32_t nLibereReference();

  CColonne* pclGetColonne() const { return m_pclColonne; }
  const CChaine& sGetTexte(int32_t n) const { return m_tabTextes[n]; }
  CChaine& sTexte(int32_t n) { return m_tabTextes[n]; }
  void SetTextes(const wchar_t* pszPremier, const wchar_t* pszDeuxieme, const wchar_t* pszTroisieme);

 private:
  ~CGestionnaireLigneSpeciale() = default;

  int32_t m_nReferences = 1;
  CColonne* m_pclColonne;
  CChaine m_tabTextes[ox::kSpecialRowHandlerTexts];
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_SPECIAL_ROW_HANDLER_H_
