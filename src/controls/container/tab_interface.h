// The interface objects of the controls with panes and of their panes: CInterfaceChampOnglet (the tab),
// CInterfaceChampBoiteAOutils (the toolbox) and CInterfaceChampVolet (a pane of either).
#ifndef CONTROLS_CONTAINER_TAB_INTERFACE_H_
#define CONTROLS_CONTAINER_TAB_INTERFACE_H_

#include <stdint.h>

#include <ox220obj/tab_interface.h>

#include "controls/base/interface_object.h"

class CChampBoiteAOutils;
class CChampOnglet;
class CChampOngletBase;
class CChampVolet;
class CChampVoletBase;

namespace ox::tab {
// The pane behind an interface object that other modules hand over, when it is one this control can take: a pane
// of its kind that belongs to no control yet. Null otherwise.
CChampVolet* pclVoletLibre(CChampOngletBase& onglet, void* pInterface);
// The interface object of a pane, with one reference for the caller; null for none.
void* pclInterfaceVolet(CChampVolet* pclVolet);
// The ten pane operations that the tab's and the toolbox's interface objects share.
void* pclCreeVolet(CChampOngletBase& onglet);
OXBOOL bAjouteVolet(CChampOngletBase& onglet, void* pVolet);
void* pclAjouteNouveauVolet(CChampOngletBase& onglet, const wchar_t* pszLibelle);
OXBOOL bInsereVolet(CChampOngletBase& onglet, int32_t nIndice, void* pVolet);
void* pclInsereNouveauVolet(CChampOngletBase& onglet, int32_t nIndice, const wchar_t* pszLibelle);
OXBOOL bSupprimeVolet(CChampOngletBase& onglet, int32_t nIndice, uint32_t nDrapeaux);
void SupprimeTousVolets(CChampOngletBase& onglet);
void* pclGetInterfaceVolet(CChampOngletBase& onglet, int32_t nIndice);
OXBOOL bEchangeVolets(CChampOngletBase& onglet, int32_t a, int32_t b);
void SauveDescription(CChampOngletBase& onglet, ITampon* pTampon);
}  // namespace ox::tab

// The tab's interface object: the pane operations, then the strip's side, row height, mode, arrows, headers and
// rows, which act on a tab control and answer nothing for another control with panes.
class CInterfaceChampOnglet : public CInterfaceChamp {
 public:
  explicit CInterfaceChampOnglet(CChampOngletBase& onglet);
  CChampOngletBase& Onglet() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_TAB_TYPE_SLOTS, 155);

 private:
  CChampOnglet* pclBandeau() const;
};

// The toolbox's: the pane operations, then its headers' height, the panes' places, the header image's states,
// the slide, and the rectangles of a pane's body and caption.
class CInterfaceChampBoiteAOutils : public CInterfaceChamp {
 public:
  explicit CInterfaceChampBoiteAOutils(CChampBoiteAOutils& boite);
  CChampBoiteAOutils& Boite() const;
  CChampOngletBase& Onglet() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_TOOLBOX_TYPE_SLOTS, 152);
};

// A pane's: its own window, a control made at run time put on it, and its kind.
class CInterfaceChampVolet : public CInterfaceChamp {
 public:
  explicit CInterfaceChampVolet(CChampVoletBase& volet);
  CChampVoletBase& Volet() const;

  void OXSTDCALL Detruit() override { DetruitInterface(1); }

  OX_TYPE_OWN_SLOTS(OX220OBJ_PANE_TYPE_SLOTS, 138);
};

#endif  // CONTROLS_CONTAINER_TAB_INTERFACE_H_
