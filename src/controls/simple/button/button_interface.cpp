/*
 * Carries out what other modules ask of a push button through its interface object by passing the
 * call on to the CChampBouton that the object holds; no state of its own is kept here. Truth
 * values cross as OXBOOL and are converted on the way, and texts come back through pszOuVide.
 * Results written through a pointer are skipped when that pointer is null. The text and image
 * rectangles come from the button's view and are empty while the button has none.
 */
#include "controls/simple/button/button_interface.h"

#include <algorithm>

#include "controls/simple/button/button.h"
#include "controls/simple/button/button_view.h"

CInterfaceChampBouton::CInterfaceChampBouton(CChampBouton& bouton) : CInterfaceChamp(bouton) {}

CChampBouton& CInterfaceChampBouton::Bouton() const { return static_cast<CChampBouton&>(Champ()); }

OXBOOL CInterfaceChampBouton::bEstBoutonValidation() { return Booleen(Bouton().bEstBoutonValidation()); }
void CInterfaceChampBouton::SetOptionVue(int32_t nOption) { Bouton().SetOptionVue(nOption); }
void CInterfaceChampBouton::SetModeVue(int32_t nMode) { Bouton().SetModeVue(nMode); }
int32_t CInterfaceChampBouton::nGetModeVue() { return Bouton().nGetModeVue(); }
void CInterfaceChampBouton::SetGenre(int32_t nGenre) { Bouton().SetGenre(nGenre); }
int32_t CInterfaceChampBouton::nGetGenre() { return Bouton().nGetGenre(); }
// The caller gives the state alone; the rule, the point and the redraw of the change stay at the
// defaults of ButtonStateChange.
void CInterfaceChampBouton::SetEtatSouris(int32_t nEtat) { Bouton().MetAJourEtatSouris({.nEtat = nEtat}); }
int32_t CInterfaceChampBouton::nGetEtatForce() { return Bouton().nGetEtatForce(); }

void CInterfaceChampBouton::SetInterrupteur(OXBOOL bInterrupteur) {
  Bouton().SetInterrupteur(bInterrupteur != OXFALSE);
}

OXBOOL CInterfaceChampBouton::bGetInterrupteur() { return Booleen(Bouton().bEstInterrupteur()); }

void CInterfaceChampBouton::SetImagesParEtat(int32_t nImages) {
  // The arrow image plays with the button image's frames: both holders keep the same counts.
  Bouton().ImageAnimee().SetNombreImages(nImages);
  Bouton().ImageFlecheAnimee().SetNombreImages(nImages);
  Bouton().ReinitialiseImagesAnimees();
}

int32_t CInterfaceChampBouton::nGetImagesParEtat() { return Bouton().nGetImagesParEtat(); }

void CInterfaceChampBouton::GetRectTexte(RECT* prc) {
  if (!prc) return;
  *prc = RECT{};
  if (CVueChampBouton_Win32* pclVue = Bouton().pclGetVueBouton()) *prc = pclVue->GetRectTexte();
}

void CInterfaceChampBouton::GetRectImage(RECT* prc) {
  if (!prc) return;
  *prc = RECT{};
  CVueChampBouton_Win32* pclVue = Bouton().pclGetVueBouton();
  if (!pclVue) return;
  *prc = pclVue->GetRectImage();
  // An empty image rectangle is grown around its own position by half the largest image side: with
  // a side of 32, the point (40, 12) becomes 24 to 56 across and -4 to 28 down.
  if (prc->right <= prc->left || prc->bottom <= prc->top) {
    const int32_t nDemi = pclVue->nGetCoteImageMax() / 2;
    InflateRect(prc, nDemi, nDemi);
  }
}

void CInterfaceChampBouton::GetRectZone(int32_t nEtat, const RECT* prc, RECT* prcResultat) {
  if (!prc || !prcResultat) return;
  Bouton().GetRectZone(nEtat, *prc, *prcResultat);
}

void CInterfaceChampBouton::SetModeMenu(int32_t nMode) { Bouton().SetModeMenu(nMode); }
int32_t CInterfaceChampBouton::nGetModeMenu() { return Bouton().nGetModeMenu(); }

void CInterfaceChampBouton::SetOptionZone1(int32_t nOption) {
  Bouton().SetOptionZone1(nOption);
  // TODO(windows): a button lying in a closing owner window has that owner's control laid out again.
}

int32_t CInterfaceChampBouton::nGetOptionZone1() { return Bouton().nGetOptionZone1(); }
void CInterfaceChampBouton::SetNomMenu(const wchar_t* pszNom) { Bouton().SetNomMenu(pszNom); }
const wchar_t* CInterfaceChampBouton::pszGetNomMenu() { return Bouton().sGetNomMenu().pszOuVide(); }
void CInterfaceChampBouton::SetProcedure(const wchar_t* pszNom) { Bouton().SetProcedure(pszNom); }
const wchar_t* CInterfaceChampBouton::pszGetProcedure() { return Bouton().sGetProcedure().pszOuVide(); }
void CInterfaceChampBouton::SetOptionZone2(int32_t nOption) { Bouton().SetOptionZone2(nOption); }
int32_t CInterfaceChampBouton::nGetOptionZone2() { return Bouton().nGetOptionZone2(); }
// Passing true creates the animations object on the first request. The button keeps owning it, so
// the caller must not delete it.
void* CInterfaceChampBouton::pclGetAnimationsEtats() { return Bouton().pclGetAnimationsEtats(true); }

void CInterfaceChampBouton::GetTailleContenu(SIZE* pTaille) {
  if (!pTaille) return;
  CChampBouton& bouton = Bouton();
  // A content image that is not loaded yet is loaded before it is measured. Mode 0 leaves the face
  // image to be loaded when it is next needed.
  if (!bouton.pclGetImageValeur()) bouton.ChargeImages(0);
  bouton.GetTailleImageValeur(*pTaille);
  pTaille->cx = bouton.nDpiVers96(pTaille->cx);
  pTaille->cy = bouton.nDpiVers96(pTaille->cy);
}

void* CInterfaceChampBouton::pclGetDessinImagesEtats() {
  CImagesEtats* pclImages = nullptr;
  return Bouton().bGetImagesEtats(&pclImages) ? pclImages : nullptr;
}

void CInterfaceChampBouton::AttacheImagesEtats() { Bouton().AttacheImagesEtats(); }

void CInterfaceChampBouton::SetEtatImagesEtats(int32_t nEtat) {
  if (Bouton().ImagesEtats().bAttache()) Bouton().ImagesEtats().DemarreEtat(nEtat, 1);
}

void CInterfaceChampBouton::DetruitInterface(uint32_t nDrapeaux) {
  // Bit 0 asks for the object itself to be deleted, and Detruit passes 1; with that bit clear the
  // call does nothing.
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
