// The dockable bar's interface object: its docking places and sizes asked at a point of a window, and its settings.
#include "controls/base/interface_object.h"
#include "controls/container/toolbar_dock.h"

CInterfaceChampBarreOutils::CInterfaceChampBarreOutils(CChampBarreOutils& barre) : CInterfaceChampAvecEnfants(barre) {}

// The unchecked downcast holds because the constructor accepts nothing but a CChampBarreOutils.
CChampBarreOutils& CInterfaceChampBarreOutils::Barre() const { return static_cast<CChampBarreOutils&>(Champ()); }

namespace {
// The window of a window's interface object, or the bar's own window when none is given.
CChamp* pclFenetreDe(void* pFenetre, CChampBarreOutils& barre) {
  // The result may be null here, so both callers test it, and its window handle, before use.
  if (!pFenetre) return barre.pclGetChampFenetreMere();
  // The pointer must have been an IInterfaceChampTete* before it became void*. The cast goes back
  // to that exact type first, then down to the class, so that any base offset is applied
  // correctly.
  auto* pclTete = static_cast<CInterfaceChampTete*>(static_cast<IInterfaceChampTete*>(pFenetre));
  CChamp& champ = pclTete->Champ();
  // A control inside a window stands for that window; a control with no parent window is taken as
  // the window itself.
  return champ.pclGetChampFenetreMere() ? champ.pclGetChampFenetreMere() : &champ;
}
}  // namespace

void CInterfaceChampBarreOutils::GetRectAncragePoint(void* pFenetre, int32_t x, int32_t y, RECT* pRect) {
  if (!pRect) return;
  CChamp* pclFenetre = pclFenetreDe(pFenetre, Barre());
  // Without a native window there is nothing to place the point in, so the caller gets an empty
  // rectangle rather than its old contents.
  if (!pclFenetre || !pclFenetre->hGetHwnd()) {
    *pRect = RECT{};
    return;
  }
  int32_t nPosition = Barre().nGetPosition();
  *pRect = Barre().GetRectCible(*pclFenetre, x, y, nPosition);
}

int32_t CInterfaceChampBarreOutils::nGetPositionPoint(void* pFenetre, int32_t x, int32_t y) {
  CChamp* pclFenetre = pclFenetreDe(pFenetre, Barre());
  // With no window to test the point against, the answer is the position the bar already has.
  if (!pclFenetre || !pclFenetre->hGetHwnd()) return Barre().nGetPosition();
  return Barre().nPositionDepuisPoint(*pclFenetre, x, y, true);
}

int32_t CInterfaceChampBarreOutils::nGetPosition() { return Barre().nGetPosition(); }
void CInterfaceChampBarreOutils::AncreEnPoint(int32_t nPosition, int32_t x, int32_t y) {
  Barre().AncreEnPoint(nPosition, x, y);
}
void CInterfaceChampBarreOutils::GetTaille(SIZE* pTaille) {
  if (!pTaille) return;
  // The success flag is not passed on. Starting from zero gives the caller 0 by 0 whenever
  // bGetTailleAncree leaves the size unwritten.
  SIZE taille{};
  Barre().bGetTailleAncree(Barre().nGetPosition(), taille);
  *pTaille = taille;
}
int32_t CInterfaceChampBarreOutils::nGetEspacement() { return Barre().nGetEspacement(); }
void CInterfaceChampBarreOutils::SetEspacement(int32_t n) { Barre().SetEspacement(n); }
void CInterfaceChampBarreOutils::SetPositionAncrage(int32_t n) { Barre().SetPositionInterface(n); }
void CInterfaceChampBarreOutils::SetPositionsAutorisees(int32_t n) { Barre().SetPositionsAutorisees(n); }
int32_t CInterfaceChampBarreOutils::nGetPositionsAutorisees() { return Barre().nGetPositionsAutorisees(); }
void CInterfaceChampBarreOutils::RepositionneChamps() { Barre().RepositionneChamps(); }
int32_t CInterfaceChampBarreOutils::nGetPositionInitiale() { return Barre().nGetPositionInitiale(); }
void CInterfaceChampBarreOutils::SetPositionInitiale(int32_t n) { Barre().SetPositionInitiale(n); }
int32_t CInterfaceChampBarreOutils::bGetDecaleChamps() { return Booleen(Barre().bDecaleChamps()); }
// Any nonzero integer counts as true, here and in the other boolean setters below; the getters
// convert back through Booleen.
void CInterfaceChampBarreOutils::SetDecaleChamps(int32_t b) { Barre().SetDecaleChamps(b != 0); }
int32_t CInterfaceChampBarreOutils::bGetTailleAuto() { return Booleen(Barre().bTailleAuto()); }
void CInterfaceChampBarreOutils::SetTailleAuto(int32_t b) { Barre().SetTailleAuto(b != 0); }
int32_t CInterfaceChampBarreOutils::bGetMemorisePosition() { return Booleen(Barre().bMemorisePosition()); }
void CInterfaceChampBarreOutils::SetMemorisePosition(int32_t b) { Barre().SetMemorisePosition(b != 0); }
int32_t CInterfaceChampBarreOutils::bGetInverseDeplacement() { return Booleen(Barre().bInverseDeplacement()); }
void CInterfaceChampBarreOutils::SetInverseDeplacement(int32_t b) { Barre().SetInverseDeplacement(b != 0); }

void CInterfaceChampBarreOutils::DetruitInterface(uint32_t nDrapeaux) {
  // Bit 0 asks for the object to be deleted; with that bit clear the call does nothing. After a
  // deletion the caller must not use the pointer again.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
