// CLienVM: the library's link with the virtual machine, one per process. The virtual machine creates it with
// command 3985 of the export Execution; binding it looks up the virtual machine's own "Execution" entry and asks
// it for its services (command 3053), which are kept in the globals of vm_services.h. Command 4875 releases a
// user, and the last one closes and destroys the link; library shutdown tells the virtual machine (3052).
#ifndef BRIDGE_VM_VM_LINK_H
#define BRIDGE_VM_VM_LINK_H

#include <windows.h>

#include <stdint.h>

#include <ox220obj/vm_execution.h>

class IServiceModulesVM;

// The link's interface: defaults that answer true, false or nothing.
class CLienVMBase {
 public:
  virtual ~CLienVMBase() = default;
  virtual bool bEstValide() { return true; }
  virtual void Connecte(int32_t, int32_t) {}
  virtual void Deconnecte() {}
  virtual void Evenement1() {}
  virtual void Evenement2() {}
  virtual void Evenement3() {}
  virtual bool bChargeTypes(void*) { return true; }
  virtual bool bRapporteFenetres(void*) { return false; }
};

class CLienVM : public CLienVMBase {
 public:
  // Keeps the module, looks its "Execution" entry up and asks for the services; false without the entry.
  bool bInitialise(HMODULE hModuleVM, IServiceModulesVM* pclServiceModules);
  bool bChargeTypes(void* pContexteVM) override;
  bool bRapporteFenetres(void* pVisiteur) override;

  HMODULE hModule() const { return m_hModule; }
  // The virtual machine's "Execution" entry, null until bound.
  OXPFN_ExecutionVM pfnExecutionVM() const { return m_pfnEntree; }
  // True when the virtual machine can still be told something: the link is open and holds the entry.
  bool bJoignable() const { return !bFerme() && m_pfnEntree != nullptr; }
  bool bFerme() const { return m_bFerme != 0; }
  void Ferme() { m_bFerme = 1; }

 private:
  HMODULE m_hModule = nullptr;
  OXPFN_ExecutionVM m_pfnEntree = nullptr;
  int32_t m_bFerme = 0;
};

extern CLienVM* gpclLienVM;
extern uint32_t nUtilisateursLien;

// The language types that the link binds (null until bound).
extern void* pclTypeCadre;
extern void* pclTypeGeoPosition;
extern void* pclTypeMarqueur;
extern void* pclTypeAdresse;

// Looks up the virtual machine's "Execution" entry in its module; null when it has none.
OXPFN_ExecutionVM pfnLieExecutionVM(HMODULE hModuleVM);

// Walks an open window for a visitor of command 5238.
// TODO(windows): set to CFenetre::ParcoursPourVM, which describes the window and its controls to the visitor, once
// the visitor's operations are known; until then the walk visits no window.
using PFN_PARCOURS_FENETRE = void (*)(void* pFenetre, void* pVisiteur);
extern PFN_PARCOURS_FENETRE gpfnParcoursFenetrePourVM;

// The export Execution.
int32_t nExecuteCommandeLien(int32_t nCommande, void* pParametre);
// Destroys the link, clears the global and forgets the link's users.
void DetruitLienVM();

#endif  // BRIDGE_VM_VM_LINK_H
