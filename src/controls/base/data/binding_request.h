// CDescLiaison: the request that a binding hands to the data source of the database engine when it binds a
// control to a data file or query.
#ifndef CONTROLS_BASE_DATA_BINDING_REQUEST_H_
#define CONTROLS_BASE_DATA_BINDING_REQUEST_H_

#include <stdint.h>

#include <ox220obj/database_manager.h>

#include "core/strings/wide_string.h"

// The data file or query, the browsed item, the constant 0x80 (whatever the third argument) and two option words.
class CDescLiaison final : public IDescLiaison {
 public:
  CDescLiaison(const wchar_t* pszSource, const wchar_t* pszRubrique, uint32_t nIgnore, uint32_t nOptions,
               uint32_t nOptions2);
  CDescLiaison(const CDescLiaison&) = delete;
  CDescLiaison& operator=(const CDescLiaison&) = delete;
  ~CDescLiaison() = default;

  OXBOOL OXSTDCALL bReserve0() override { return 1; }
  OXBOOL OXSTDCALL bReserve1() override { return 1; }
  OXBOOL OXSTDCALL bReserve2() override { return 1; }
  void OXSTDCALL Reserve3() override {}
  void OXSTDCALL Reserve4() override {}
  void OXSTDCALL Reserve5() override {}
  const wchar_t* OXSTDCALL pszGetSource() override { return m_sSource.pszOuVide(); }
  uint32_t OXSTDCALL nGetOptions() override { return m_nOptions; }
  uint32_t OXSTDCALL nGetOptions2() override { return m_nOptions2; }
  const wchar_t* OXSTDCALL pszGetRubrique() override { return m_sRubrique.pszOuVide(); }
  uint32_t OXSTDCALL nGetConstante() override { return m_nConstante; }

 private:
  CChaine m_sSource;
  CChaine m_sRubrique;
  uint32_t m_nConstante;
  uint32_t m_nOptions;
  uint32_t m_nOptions2;
};

#endif  // CONTROLS_BASE_DATA_BINDING_REQUEST_H_
