/*
 * Forwards the operations of the interface object to the spin it was built with. Value, bounds and
 * step go through the spin's Plage(), the other settings through the spin itself, and booleans are
 * converted between OXBOOL and bool on the way. A few operations do not touch the spin: they
 * answer 0 or drop their argument.
 */
#include "controls/simple/spin/spin_interface.h"

#include "controls/base/control_hierarchy.h"
#include "controls/base/focus_change.h"
#include "controls/simple/spin/spin.h"

namespace {
// The focus request of the interface object.
constexpr int32_t kModeFocusDemande = 1;
}  // namespace

CInterfaceChampSpin::CInterfaceChampSpin(CChampSpin& spin) : CInterfaceChamp(spin) {}

// The constructor takes only a CChampSpin, so the control behind Champ() can be cast without a
// check.
CChampSpin& CInterfaceChampSpin::Spin() const { return static_cast<CChampSpin&>(Champ()); }

int32_t CInterfaceChampSpin::nGetValeur() { return Spin().Plage().Valeur(); }
int32_t CInterfaceChampSpin::nGetMaximum() { return Spin().Plage().Maximum(); }
int32_t CInterfaceChampSpin::nGetMinimum() { return Spin().Plage().Minimum(); }
int32_t CInterfaceChampSpin::nGetPas() { return Spin().Plage().Pas(); }
OXBOOL CInterfaceChampSpin::bGetBoucle() { return Spin().bGetBoucle() ? OXTRUE : OXFALSE; }
int32_t CInterfaceChampSpin::nGetDelaiRepetition() { return Spin().nGetDelaiRepetitionReglage(); }
int32_t CInterfaceChampSpin::nGetIntervalleRepetition() { return Spin().nGetIntervalleRepetitionReglage(); }
const wchar_t* CInterfaceChampSpin::pszGetTexte() { return Spin().sGetTexte().pszOuVide(); }
int32_t CInterfaceChampSpin::nGetRequete1() { return 0; }
int32_t CInterfaceChampSpin::nGetRequete2() { return 0; }
int32_t CInterfaceChampSpin::nGetReserve() { return Spin().nGetReserve(); }
int32_t CInterfaceChampSpin::nGetOrientation() { return Spin().nGetOrientation(); }
void CInterfaceChampSpin::SetValeur(int32_t nValeur) { Spin().Plage().SetValeur(nValeur); }
void CInterfaceChampSpin::SetMaximum(int32_t nMaximum) { Spin().Plage().SetMaximum(nMaximum); }
void CInterfaceChampSpin::SetMinimum(int32_t nMinimum) { Spin().Plage().SetMinimum(nMinimum); }
void CInterfaceChampSpin::SetPas(int32_t nPas) { Spin().Plage().SetPas(nPas); }
void CInterfaceChampSpin::SetBoucle(OXBOOL bBoucle) { Spin().SetBoucle(bBoucle != OXFALSE); }
void CInterfaceChampSpin::SetDelaiRepetition(int32_t nDelai) { Spin().SetDelaiRepetition(nDelai); }
void CInterfaceChampSpin::SetIntervalleRepetition(int32_t nIntervalle) { Spin().SetIntervalleRepetition(nIntervalle); }
// The header declares these slots as virtual functions, so one that does nothing still needs a
// body to link. Its place in the table also keeps the later slots where callers expect them.
void CInterfaceChampSpin::SetOption1(int32_t) {}
void CInterfaceChampSpin::SetBorneAvantPas(OXBOOL bBorne) { Spin().SetBorneAvantPas(bBorne != OXFALSE); }
void CInterfaceChampSpin::SetOption2(int32_t) {}
void CInterfaceChampSpin::SetOption3(int32_t) {}
void CInterfaceChampSpin::SetOrientation(int32_t nOrientation) { Spin().SetOrientation(nOrientation); }

IInterfaceChampType* CInterfaceChampSpin::pclGetInterfaceProprietaire() {
  CChamp* pclProprietaire = Spin().Hierarchie().pclProprietaire;
  return pclProprietaire ? static_cast<IInterfaceChampType*>(pclProprietaire->pclGetInterface()) : nullptr;
}

void CInterfaceChampSpin::DetruitInterface(uint32_t nDrapeaux) {
  // Only the lowest bit counts: 1 or 3 deletes the object, 0 or 2 leaves it. Detruit passes 1, so
  // the object must not be used after that call.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}

// The result of DonneFocus is dropped, so the caller is not told whether the spin took the focus.
void CInterfaceChampSpin::PrendFocus() { Spin().DonneFocus(kModeFocusDemande, nullptr); }
