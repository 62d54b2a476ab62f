// The internal window's interface object: the control's own slots over the window it shows, its pages and its
// layouts.
#include "controls/container/internal_window.h"

CInterfaceChampFenInterne::CInterfaceChampFenInterne(CChampFenInterne& fenetre) : CInterfaceChampAvecEnfants(fenetre) {}

// The static downcast holds because the constructor accepts only a CChampFenInterne and passes it
// to the base as its control. The slots below reach the control through here, so an interface
// built over another kind of control would break them.
CChampFenInterne& CInterfaceChampFenInterne::Fenetre() const { return static_cast<CChampFenInterne&>(Champ()); }

// Flags cross the interface as int32_t: a nonzero value counts as true on the way in, and Booleen
// turns the bool back into an integer on the way out.
void CInterfaceChampFenInterne::SetDefilementActif(int32_t bActif) { Fenetre().SetDefilementActif(bActif != 0); }
int32_t CInterfaceChampFenInterne::bGetDefilementActif() { return Booleen(Fenetre().bDefilementActif()); }
void CInterfaceChampFenInterne::SetTailleVirtuelle(int32_t nLargeur, int32_t nHauteur) {
  ox::container::SetTailleVirtuelle(Fenetre(), nLargeur, nHauteur);
}
void CInterfaceChampFenInterne::GetTailleVirtuelle(int32_t* pnLargeur, int32_t* pnHauteur) {
  ox::container::GetTailleVirtuelle(Fenetre(), pnLargeur, pnHauteur);
}
int32_t CInterfaceChampFenInterne::nTestBarres(int32_t x, int32_t y) {
  return ox::container::nTestBarres(Fenetre(), x, y);
}
void* CInterfaceChampFenInterne::pclGetBarreDefilementH() { return ox::container::pclGetBarre(Fenetre(), false); }
void* CInterfaceChampFenInterne::pclGetBarreDefilementV() { return ox::container::pclGetBarre(Fenetre(), true); }
void CInterfaceChampFenInterne::SetModeAffichage(int32_t nMode) { Fenetre().SetModeAffichage(nMode); }
int32_t CInterfaceChampFenInterne::nGetModeAffichage() { return Fenetre().nGetModeAffichage(); }
void CInterfaceChampFenInterne::Reserve1() {}
void CInterfaceChampFenInterne::Reserve2() {}
void CInterfaceChampFenInterne::Reserve3() {}
void CInterfaceChampFenInterne::Reserve4() {}
void CInterfaceChampFenInterne::Reserve5() {}
void CInterfaceChampFenInterne::Reserve6() {}
void CInterfaceChampFenInterne::SetIncorpore(int32_t bIncorpore) { Fenetre().SetIncorpore(bIncorpore != 0); }
int32_t CInterfaceChampFenInterne::bGetIncorpore() { return Booleen(Fenetre().bIncorpore()); }
void CInterfaceChampFenInterne::ChargeFenetreNommee(const wchar_t* pszNom) { Fenetre().ChargeFenetreNommee(pszNom); }
const wchar_t* CInterfaceChampFenInterne::pszGetNomFenetre() { return Fenetre().pszGetNomFenetre(); }
void CInterfaceChampFenInterne::SetOptionGabarit(int32_t nOption) { Fenetre().EtatFenetre().nOptionGabarit = nOption; }
int32_t CInterfaceChampFenInterne::nGetOptionGabarit() { return Fenetre().EtatFenetre().nOptionGabarit; }
// The integer is reduced to a bool, so setting 5 is kept as plain true. SetOptionGabarit and
// SetOptionFacade, by contrast, keep the number as given.
void CInterfaceChampFenInterne::SetContexteIndependant(int32_t bIndependant) {
  Fenetre().EtatFenetre().bContexteIndependant = bIndependant != 0;
}
int32_t CInterfaceChampFenInterne::bGetContexteIndependant() {
  return Booleen(Fenetre().EtatFenetre().bContexteIndependant);
}
void CInterfaceChampFenInterne::SetOptionFacade(int32_t nOption) { Fenetre().EtatFenetre().nOptionFacade = nOption; }
int32_t CInterfaceChampFenInterne::nGetOptionFacade() { return Fenetre().EtatFenetre().nOptionFacade; }
// A reference control that is set is still not enough: with no control left in the container the
// answer is null, and the stored pointer is not followed.
void* CInterfaceChampFenInterne::pclGetInterfaceReference() {
  CChamp* pclReference = Fenetre().EtatFenetre().pclChampReference;
  if (!pclReference || Fenetre().Conteneur().nGetNbChamps() == 0) return nullptr;
  return pclReference->pclGetInterface();
}
void CInterfaceChampFenInterne::SetPagine(int32_t bPagine) { Fenetre().EtatFenetre().bPagine = bPagine != 0; }
int32_t CInterfaceChampFenInterne::bGetPagine() { return Booleen(Fenetre().EtatFenetre().bPagine); }
// CSourcePagesFenInterne::nTailleCache returns this same field, so a new transition kind also
// changes how many pages stay loaded.
void CInterfaceChampFenInterne::SetGenreTransition(int32_t nGenre) {
  Fenetre().EtatFenetre().nGenreTransition = nGenre;
}
int32_t CInterfaceChampFenInterne::nGetGenreTransition() { return Fenetre().EtatFenetre().nGenreTransition; }
// bRelitSource reads this flag to choose between the two kinds of page binding; setting it does
// not bind again by itself.
void CInterfaceChampFenInterne::SetOptionElementCourant(int32_t bOption) {
  Fenetre().EtatFenetre().bOptionElementCourant = bOption != 0;
}
int32_t CInterfaceChampFenInterne::bGetOptionElementCourant() {
  return Booleen(Fenetre().EtatFenetre().bOptionElementCourant);
}
int32_t CInterfaceChampFenInterne::nGetModeEnfants() { return Fenetre().nGetModeEnfants(); }
void CInterfaceChampFenInterne::SetModeEnfants(int32_t nMode) { Fenetre().SetModeEnfants(nMode); }
// The first call makes the list and its host, and later calls return the same list. The control
// keeps ownership: LitAgencements and CopieAgencements destroy it when they are given no usable
// set of layouts, so a pointer kept across them would dangle.
void* CInterfaceChampFenInterne::pclCreeAgencements() { return &Fenetre().Agencements(); }

void CInterfaceChampFenInterne::DetruitInterface(uint32_t nDrapeaux) {
  // Only bit 0 asks for deletion: 1 and 3 delete the object, 2 leaves it alone.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
