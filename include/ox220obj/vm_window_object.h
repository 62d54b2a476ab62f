// IObjetFenetreVM: a window's object in the VM, the window as the application's code sees it. The library asks
// the runtime interface for one when it binds a window (IMachineVirtuelle::pclCreeObjetFenetre) and keeps it as
// the window's `pclProjet` until the window lets it go: then it ends it with code 13, undoes the binding and
// releases it. The host implements it; the library calls it. Calling convention: stdcall with the object first
// (our choice, as the VM's other objects). Every slot number is our choice.
#ifndef OX220OBJ_VM_WINDOW_OBJECT_H
#define OX220OBJ_VM_WINDOW_OBJECT_H

#include <windows.h>

#include <stdint.h>

#include <ox220obj/abi.h>

namespace ox {
// Modes of the creation request: 1 a main or pop-up window, 2 any other, 8 a preview or wait window that runs on
// another thread than the interface's.
enum class WindowObjectMode : int32_t { kMain = 1, kOther = 2, kOtherThread = 8 };
// The end code of a window that lets its object go.
inline constexpr int32_t kWindowObjectReleased = 13;
}  // namespace ox

class IProjetVM;           // <ox220obj/vm_project.h>
class ISourceProcedureVM;  // <ox220obj/procedure_call.h>
class IStatistiquesVM;     // <ox220obj/vm_statistics.h>

// A request for a procedure that a window's object can run (slot 8): the record's size, the procedure's name, the
// compiled component that holds it (null: the window's own code), and the flags of the search (3 for a
// component's procedure, 0 for the window's own).
struct DemandeProcedureFenetre {
  uint32_t nTaille;
  const wchar_t* pszProcedure;
  const wchar_t* pszComposant;
  int32_t nDrapeaux;
  int32_t nReserve;  // 0
};

class IObjetFenetreVM {
 public:
  OX_SLOTS_BEGIN();
  // Drops one reference; the last one frees the object. Answers the references left.
  OX_SLOT(0) virtual int32_t OXSTDCALL nLibere() = 0;
  // Binds the object to the window's execution context (the runtime interface that serves the window) with the
  // creation's argument; non-zero when the binding holds. (null, 0) undoes it.
  OX_SLOT(1) virtual OXBOOL OXSTDCALL bLie(void* pContexteExecution, OXMOT nArgument) = 0;
  // The end of the window's run, with its code (ox::kWindowObjectReleased when the window lets its object go).
  OX_SLOT(2) virtual void OXSTDCALL Termine(int32_t nCode) = 0;
  // The window's modal run starts, and has ended.
  OX_SLOT(3) virtual void OXSTDCALL DebutBoucleModale() = 0;
  OX_SLOT(4) virtual void OXSTDCALL FinBoucleModale() = 0;
  // The modal run is idle (no input and no posted message waits), with the application's active native window or
  // null.
  OX_SLOT(5) virtual void OXSTDCALL Inactivite(HWND hFenetreActive) = 0;
  // A task that the application posted to the interface thread (message 0x74A) reached the run, with its value.
  OX_SLOT(6) virtual void OXSTDCALL TacheInactivite(OXMOT nValeur) = 0;
  // The window's opening is over and the window is on screen.
  OX_SLOT(7) virtual void OXSTDCALL Affichee() = 0;
  // The procedure that the request names, as a source that the caller releases; null when the window's code has
  // none. The window's object is to be made the current object before the call.
  OX_SLOT(8) virtual ISourceProcedureVM* OXSTDCALL pclChercheProcedure(const DemandeProcedureFenetre* pDemande) = 0;
  // Non-zero when the window's title follows the application's common title: the title that the application gives
  // those windows all at once replaces the window's own.
  OX_SLOT(9) virtual OXBOOL OXSTDCALL bPrendTitreCommun() = 0;
  // The project's groupware manager: non-zero when the users' rights do not concern this name (of a window, or of
  // the window whose rights a window takes); then, when pnValeur is given, it receives the manager's value for the
  // name.
  OX_SLOT(10) virtual OXBOOL OXSTDCALL bNomHorsDroits(const wchar_t* pszNom, int32_t* pnValeur) = 0;
  // The project's owner object, by its name: null when the project has none. The text stays the object's.
  OX_SLOT(11) virtual const wchar_t* OXSTDCALL pszGetNomProprietaire() = 0;
  // The project object that the window's code belongs to, or null; the library passes 0 and does not release it.
  OX_SLOT(12) virtual IProjetVM* OXSTDCALL pclGetProjet(int32_t nZero) = 0;
  // Non-zero when the application keeps usage statistics of this window.
  OX_SLOT(13) virtual OXBOOL OXSTDCALL bStatistiquesActives() = 0;
  // The window's usage statistics, with a reference that the caller drops; null when it keeps none.
  OX_SLOT(14) virtual IStatistiquesVM* OXSTDCALL pclGetStatistiques() = 0;
  // The identification of the window's code, which the description request of a window opened with this one as its
  // parent hands back to the VM; 0 when the VM gives none.
  OX_SLOT(15) virtual int32_t OXSTDCALL nGetIdentification() = 0;

  OX_INTERFACE_BODY(IObjetFenetreVM)
};

#endif  // OX220OBJ_VM_WINDOW_OBJECT_H
