/*
 * Passes the calls of other modules straight to the slider behind the interface. It keeps no state
 * of its own, converting only booleans and optional pointers on the way.
 */
#include "controls/simple/slider/slider_interface.h"

#include "controls/simple/slider/slider.h"

CInterfaceChampPotentiometre::CInterfaceChampPotentiometre(CChampPotentiometre& curseur) : CInterfaceChamp(curseur) {}

// The cast holds because the constructor accepts nothing but a slider.
CChampPotentiometre& CInterfaceChampPotentiometre::Curseur() const {
  return static_cast<CChampPotentiometre&>(Champ());
}

OXBOOL CInterfaceChampPotentiometre::bGetGraduationsAvant() { return Curseur().bGraduationsAvant() ? OXTRUE : OXFALSE; }
OXBOOL CInterfaceChampPotentiometre::bGetGraduationsApres() { return Curseur().bGraduationsApres() ? OXTRUE : OXFALSE; }
int32_t CInterfaceChampPotentiometre::nGetPas() { return Curseur().Plage().Pas(); }
// Any value other than OXFALSE turns the row on, so callers need not pass exactly OXTRUE.
void CInterfaceChampPotentiometre::SetGraduationsAvant(OXBOOL b) { Curseur().SetGraduationsAvant(b != OXFALSE); }
void CInterfaceChampPotentiometre::SetGraduationsApres(OXBOOL b) { Curseur().SetGraduationsApres(b != OXFALSE); }

void CInterfaceChampPotentiometre::SetTypeCurseur(int32_t nType) {
  Curseur().SetTypeCurseur(nType);
  // Before the window exists there is nothing to repaint, and the kind is just stored.
  if (const HWND hWnd = Curseur().hGetHwnd()) InvalidateRect(hWnd, nullptr, TRUE);
}

int32_t CInterfaceChampPotentiometre::nGetTypeCurseur() { return Curseur().nGetTypeCurseur(); }
void CInterfaceChampPotentiometre::SetPas(int32_t nPas) { Curseur().SetPas(nPas); }
void CInterfaceChampPotentiometre::SetDelais(int32_t nDelai, int32_t nIntervalle) {
  Curseur().SetDelais(nDelai, nIntervalle);
}

// Either pointer may be null when the caller wants only one delay. These getters are not the ones
// the repeat timer reads, nGetDelaiInitial and nGetIntervalle.
void CInterfaceChampPotentiometre::GetDelais(int32_t* pnDelai, int32_t* pnIntervalle) {
  if (pnDelai) *pnDelai = Curseur().nGetDelaiInitialReglage();
  if (pnIntervalle) *pnIntervalle = Curseur().nGetIntervalleReglage();
}

void CInterfaceChampPotentiometre::Neutre1() {}
void CInterfaceChampPotentiometre::SetOptionA(int32_t n) { Curseur().SetOptionA(n); }
int32_t CInterfaceChampPotentiometre::nGetOptionA() { return Curseur().nGetOptionA(); }
void CInterfaceChampPotentiometre::SetOptionB(int32_t n) { Curseur().SetOptionB(n); }
int32_t CInterfaceChampPotentiometre::nGetOptionB() { return Curseur().nGetOptionB(); }
int32_t CInterfaceChampPotentiometre::nUn() { return 1; }

// Bit 0 asks for the object to be deleted; Detruit passes 1. With that bit clear nothing happens.
// After the deletion no member may be touched.
void CInterfaceChampPotentiometre::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
