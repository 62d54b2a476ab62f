// IGestionnaireEtats: the host's report engine manager ("ManagerEtatExe"), which the module manager hands out at
// each request (slot 13 with 90, 21, 8, 1, the key and 1). Through it the library asks for the report that the
// application made for a control and has a report made for one; the reports themselves are the runtime's. The
// host implements it; the library calls it. Calling convention: stdcall with the object first. The library neither
// references nor releases it: the manager stays the host's.
//
// The first and second values of slots 17 and 23 are, for a table's report, the runtime interface that the
// table runs under and the table's full name; slot 18 takes the same two and the path of the report file to make
// (those meanings are our choice). A VM string answered by slots 17 and 23 belongs to the caller.
#ifndef OX220OBJ_REPORT_MANAGER_H
#define OX220OBJ_REPORT_MANAGER_H

#include <ox220obj/abi.h>

namespace ox {
// The module manager's key and numbers of the report manager.
inline constexpr wchar_t kReportManagerKey[] = L"ManagerEtatExe";
inline constexpr int32_t kReportManagerNumbers[4] = {90, 21, 8, 1};
}  // namespace ox

class IGestionnaireEtats {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_16(OXSTDCALL, 0);
  OX_RESERVED_1(OXSTDCALL, 16);
  // The name of the report of a control into a new VM string (null for none); non-zero when there is one.
  OX_SLOT(17)
  virtual int32_t OXSTDCALL nCherche(OXMOT nValeur1, OXMOT nValeur2, wchar_t** ppChaineVM, OXMOT nZero) = 0;
  // Makes a report for a control into a file.
  OX_SLOT(18) virtual int32_t OXSTDCALL nExecute(OXMOT nValeur1, OXMOT nValeur2, OXMOT nValeur3) = 0;
  OX_RESERVED_4(OXSTDCALL, 19);
  // The same search for a kind of control: 1 most controls, 2 a planning, 3 a pivot table, 4 a spreadsheet.
  OX_SLOT(23)
  virtual int32_t OXSTDCALL nChercheGenre(OXMOT nValeur1, OXMOT nValeur2, int32_t nGenre, wchar_t** ppChaineVM) = 0;
  OX_SLOTS_END(24);

  OX_INTERFACE_BODY(IGestionnaireEtats)
};

#endif  // OX220OBJ_REPORT_MANAGER_H
