#include "controls/media/image/image_interface.h"

#include <ox220obj/painter_image.h>

#include "controls/media/image/image.h"

CInterfaceChampImage::CInterfaceChampImage(CChampImage& image) : CInterfaceChamp(image) {}

CChampImage& CInterfaceChampImage::Image() const { return static_cast<CChampImage&>(Champ()); }

void CInterfaceChampImage::SetNomImage(const wchar_t* pszNom) { Image().SetNomImage(pszNom ? pszNom : L""); }

void CInterfaceChampImage::SetRectSourcePixels(const RECT* prc) {
  if (prc) Image().SetRectSourcePixels(*prc);
}

void CInterfaceChampImage::GetRectSourcePixels(RECT* prc) {
  if (prc) *prc = Image().GetRectSourcePixels();
}

void CInterfaceChampImage::CalculeRectSource() { Image().CalculeRectSource(); }
void CInterfaceChampImage::SetModeAffichage(uint32_t nMode) { Image().SetModeAffichage(nMode); }
uint32_t CInterfaceChampImage::nGetModeAffichage() { return Image().ParamImage().nGetOptions(); }
void CInterfaceChampImage::SetParametreAffichage(int32_t nGenre) { Image().SetParametreAffichage(nGenre); }

// The display parameters' own accessors, on the control's parameters.
int32_t CInterfaceChampImage::SetGenre(int32_t nGenre) { return Image().ParamImage().SetGenre(nGenre); }
int32_t CInterfaceChampImage::nGetGenre() { return Image().ParamImage().nGetGenre(); }
void CInterfaceChampImage::SetNombreDessins(int32_t nTravers, int32_t nHaut) {
  Image().ParamImage().SetNombreDessins(nTravers, nHaut);
}
int32_t CInterfaceChampImage::nGetDessinsX() { return Image().ParamImage().nGetDessinsX(); }
int32_t CInterfaceChampImage::nGetDessinsY() { return Image().ParamImage().nGetDessinsY(); }
int32_t CInterfaceChampImage::nGetReglageA() { return Image().ParamImage().nGetReglageA(); }
int32_t CInterfaceChampImage::SetReglageA(int32_t n) { return Image().ParamImage().SetReglageA(n); }
int32_t CInterfaceChampImage::SetDessinCourant(int32_t n) { return Image().ParamImage().SetDessinCourant(n); }
int32_t CInterfaceChampImage::nGetDessinCourant() { return Image().ParamImage().nGetDessinCourant(); }
int32_t CInterfaceChampImage::SetReglageB(int32_t n) { return Image().ParamImage().SetReglageB(n); }
int32_t CInterfaceChampImage::nGetReglageB() { return Image().ParamImage().nGetReglageB(); }
void CInterfaceChampImage::SetOrigine(PointPeintre origine) { Image().ParamImage().SetOrigine(origine); }
void CInterfaceChampImage::GetOrigine(PointPeintre* pOrigine) {
  if (pOrigine) Image().ParamImage().GetOrigine(pOrigine);
}
int32_t CInterfaceChampImage::SetEtendueX(int32_t n) { return Image().ParamImage().SetEtendueX(n); }
int32_t CInterfaceChampImage::SetEtendueY(int32_t n) { return Image().ParamImage().SetEtendueY(n); }
int32_t CInterfaceChampImage::nGetEtendueX() { return Image().ParamImage().nGetEtendueX(); }
int32_t CInterfaceChampImage::nGetReglageD() { return Image().ParamImage().nGetReglageD(); }
int32_t CInterfaceChampImage::SetReglageD(int32_t n) { return Image().ParamImage().SetReglageD(n); }
int32_t CInterfaceChampImage::nGetReglageE() { return Image().ParamImage().nGetReglageE(); }
int32_t CInterfaceChampImage::SetReglageE(int32_t n) { return Image().ParamImage().SetReglageE(n); }
int32_t CInterfaceChampImage::nGetReglageF() { return Image().ParamImage().nGetReglageF(); }
int32_t CInterfaceChampImage::SetReglageF(int32_t n) { return Image().ParamImage().SetReglageF(n); }
int32_t CInterfaceChampImage::nGetReglageG() { return Image().ParamImage().nGetReglageG(); }
int32_t CInterfaceChampImage::SetReglageG(int32_t n) { return Image().ParamImage().SetReglageG(n); }

void CInterfaceChampImage::Reserve157() {}

IParamImage* CInterfaceChampImage::pclGetParamImage() {
  CParamImage& parametres = Image().ParamImage();
  parametres.nAjouteReference();
  return &parametres;
}

void CInterfaceChampImage::SetCliquable(OXBOOL bCliquable) { Image().SetCliquable(bCliquable != OXFALSE); }
OXBOOL CInterfaceChampImage::bGetCliquable() { return Booleen(Image().bEstCliquable()); }

HBITMAP CInterfaceChampImage::hGetBitmapDessin() { return Image().hGetBitmapDessin(); }
void CInterfaceChampImage::FinDessin() { Image().FinDessin(); }
void CInterfaceChampImage::RafraichitDessin() { Image().Invalide(nullptr, 0); }
IImagePeintre* CInterfaceChampImage::pclGetImageDessin() { return Image().pclGetImageDessin(); }
void CInterfaceChampImage::FinDessin2() { FinDessin(); }

int32_t CInterfaceChampImage::nGetOptionCliquable() { return Image().m_nOptionCliquable; }
void CInterfaceChampImage::SetOptionCliquable(int32_t nOption) { Image().m_nOptionCliquable = nOption; }
void CInterfaceChampImage::Redessine() { Image().Invalide(nullptr, 0); }

CEffetAnimation* CInterfaceChampImage::pclGetAnimation() { return Image().pclGetAnimation(); }

// The slot takes the animation's kind: 0 the cells of a strip, 1 the steps; -1 changes nothing.
void CInterfaceChampImage::SetModeAnimation(int32_t nGenre) {
  if (nGenre != -1) Image().SetModeAnimation(nGenre + 1);
}
void CInterfaceChampImage::SetCadreImage(OXBOOL bCadre) { Image().SetCadreImage(bCadre != OXFALSE); }
OXBOOL CInterfaceChampImage::bGetCadreImage() { return Booleen(Image().bCadreImage()); }
IParamImage* CInterfaceChampImage::pclGetParamCadre() { return &Image().CadreImage().paramImage; }
void CInterfaceChampImage::ChoisitImageIcone() { Image().ChoisitImageIcone(); }

IImagePeintre* CInterfaceChampImage::pclGetDecodeur() {
  IImagePeintre* pclImage = Image().pclGetImage();
  if (pclImage) pclImage->nAjouteReference();
  return pclImage;
}

HBITMAP CInterfaceChampImage::hCaptureControle() { return Image().hCaptureControle(); }
int32_t CInterfaceChampImage::nGetOptionSansEditeur() { return Image().m_nOptionSansEditeur; }
void CInterfaceChampImage::SetOptionSansEditeur(int32_t nOption) { Image().m_nOptionSansEditeur = nOption; }
OXBOOL CInterfaceChampImage::bGetDefilement() { return Booleen(Image().bDefilementActif()); }
void CInterfaceChampImage::SetDefilement(OXBOOL bDefilement) { Image().SetDefilement(bDefilement != OXFALSE); }
void CInterfaceChampImage::ReinitialiseDefilement() { Image().ReinitialiseDefilement(); }
void CInterfaceChampImage::Reserve188() {}

intptr_t CInterfaceChampImage::nReserve191() { return 0; }
intptr_t CInterfaceChampImage::nReserve192() { return 0; }
double CInterfaceChampImage::dReserve193() { return 100.0; }
intptr_t CInterfaceChampImage::nReserve194() { return 0; }
double CInterfaceChampImage::dReserve195() { return 100.0; }
intptr_t CInterfaceChampImage::nReserve196() { return 0; }
intptr_t CInterfaceChampImage::nReserve197() { return 0; }
intptr_t CInterfaceChampImage::nReserve198() { return 0; }

OXBOOL CInterfaceChampImage::bGetSuiviRechargement() { return Booleen(Image().m_bSuiviRechargement != 0); }
void CInterfaceChampImage::SetSuiviRechargement(OXBOOL bSuivi) { Image().m_bSuiviRechargement = bSuivi != OXFALSE; }
OXBOOL CInterfaceChampImage::bGetChargementAsynchrone() { return Booleen(Image().m_bChargementAsynchrone != 0); }
void CInterfaceChampImage::SetChargementAsynchrone(OXBOOL bAsynchrone) {
  Image().m_bChargementAsynchrone = bAsynchrone != OXFALSE;
}

void CInterfaceChampImage::SetImageObjet(IImagePeintre* pImage) {
  if (pImage)
    Image().SetImageObjet(pImage);
  else
    Image().LibereImage();
}

#define OX_IMAGE_RESERVE_(slot) \
  intptr_t CInterfaceChampImage::nReserve##slot() { return 0; }
OX_IMAGE_RESERVE_(204)
OX_IMAGE_RESERVE_(205)
OX_IMAGE_RESERVE_(206)
OX_IMAGE_RESERVE_(207)
OX_IMAGE_RESERVE_(208)
OX_IMAGE_RESERVE_(209)
OX_IMAGE_RESERVE_(210)
OX_IMAGE_RESERVE_(211)
OX_IMAGE_RESERVE_(212)
OX_IMAGE_RESERVE_(213)
OX_IMAGE_RESERVE_(214)
OX_IMAGE_RESERVE_(215)
OX_IMAGE_RESERVE_(216)
OX_IMAGE_RESERVE_(217)
OX_IMAGE_RESERVE_(218)
#undef OX_IMAGE_RESERVE_

void CInterfaceChampImage::DetruitInterface(uint32_t nDrapeaux) {
  if (nDrapeaux & 1) ox::DeleteInterfaceObject(this);
}
