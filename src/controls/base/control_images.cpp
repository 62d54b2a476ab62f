// Image loading of a control: one path for every control's pictures, with the same name redirection, image
// module and warnings.
#include <windows.h>

#include <wchar.h>

#include <memory>
#include <utility>

#include <ox220obj/image_module.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_images.h"
#include "controls/base/control_warnings.h"
#include "controls/base/window_display_services.h"
#include "core/errors/error_definitions.h"
#include "core/system/clock.h"
#include "draw/images/svg_image.h"

namespace {

constexpr int32_t kDesignDpi = 96;
constexpr double kMillisecondsPerSecond = 1000.0;

int32_t nReference(double rEchelle) { return rEchelle > 0 ? static_cast<int32_t>(kDesignDpi * rEchelle) : kDesignDpi; }

}  // namespace

void CChamp::SetSourceImage(IUnknown* pclSource, const CValeur& valeur) {
  // The new source is held before the old one goes: they may be the same object.
  if (pclSource) pclSource->AddRef();
  if (IUnknown* pclAncienne = std::exchange(m_pclSourceImage, pclSource)) pclAncienne->Release();
  if (m_pclValeurSourceImage)
    *m_pclValeurSourceImage = valeur;
  else
    m_pclValeurSourceImage = std::make_unique<CValeur>(valeur);
  if (bAFenetreSysteme()) Invalide(nullptr, 0);
}

void CChamp::ChargeImageChamp(const wchar_t* pszNom, IImageChargee*& pclImage, SIZE* pTaille, int32_t nMode,
                              int32_t /*nDensite*/) {
  CChaine sTraduit;
  if (bTraduitNomImage(pszNom, sTraduit)) pszNom = sTraduit.pszOuVide();
  if (!pszNom) pszNom = L"";
  ox::WindowDisplayServices* pclServices = pclGetServicesAffichageMere();
  if (pclServices && pclServices->bSansImages()) {
    if (IImageChargee* pclAncienne = std::exchange(pclImage, nullptr)) pclAncienne->nLibere();
    return;
  }
  SIZE taille{};
  const uint64_t nDebut = ox::Horloge().TickCount();
  if (gpclContexteApplication)
    gpclContexteApplication->nChargeImage(nullptr, pszNom, &pclImage, pTaille ? pTaille : &taille,
                                          static_cast<uint32_t>(nMode));
  if (pclImage) return;
  const double rSecondes = static_cast<double>(ox::Horloge().TickCount() - nDebut) / kMillisecondsPerSecond;
  if (ox::bAvertissementsActifs(this)) {
    wchar_t szSecondes[32];
    _snwprintf(szSecondes, 31, L"%1.3f", rSecondes);
    szSecondes[31] = 0;
    ErreurAvertissement(this, false, ox::kWarningImageSlow, pszNom, szSecondes);
  }
  if (*pszNom && !bEstFichierSVG(pszNom))
    ErreurAvertissement(this, bAvertissementParFenetre(), ox::kWarningImageMissing, pszNom);
}

void CChamp::ChargeImageDpi(const wchar_t* pszNom, IImageChargee*& pclImage, SIZE& taille, int32_t nMode) {
  ChargeImageChamp(pszNom, pclImage, &taille, nMode, nGetIndiceDensite());
  if (!pclImage) {
    taille = SIZE{};
    return;
  }
  const double rEchelle = pclImage->rGetEchelle();
  taille.cx = nDpiDepuisEchelle(rEchelle, taille.cx);
  taille.cy = nDpiDepuisEchelle(rEchelle, taille.cy);
}

bool CChamp::bImageExiste(const wchar_t* pszNom) {
  CChaine sTraduit;
  if (bTraduitNomImage(pszNom, sTraduit)) pszNom = sTraduit.pszOuVide();
  if (!gpclContexteApplication || !pszNom) return false;
  IImageChargee* pclImage = nullptr;
  SIZE taille{};
  gpclContexteApplication->nChargeImage(nullptr, pszNom, &pclImage, &taille, 0);
  if (!pclImage) return false;
  pclImage->nLibere();
  return true;
}

void CChamp::ChargeImageApplication(const wchar_t* pszNom, IImageChargee*& pclImage) {
  if (!gpclContexteApplication) return;
  SIZE taille{};
  gpclContexteApplication->nChargeImage(nullptr, pszNom ? pszNom : L"", &pclImage, &taille, 0);
}

int32_t CChamp::nEchelleImageVers96(double rEchelle, int32_t nValeur) {
  return MulDiv(nValeur, kDesignDpi, nReference(rEchelle));
}

int32_t CChamp::nInverseEchelleImage(double rEchelle, int32_t nValeur) {
  const int32_t nDiviseur = rEchelle > 0 ? static_cast<int32_t>(kDesignDpi / rEchelle) : kDesignDpi;
  return MulDiv(nValeur, kDesignDpi, nDiviseur > 0 ? nDiviseur : kDesignDpi);
}

void CChamp::RectEchelleImage(double rEchelle, CRectangle& rc) {
  rc.x = nInverseEchelleImage(rEchelle, rc.x);
  rc.y = nInverseEchelleImage(rEchelle, rc.y);
  rc.nLargeur = nInverseEchelleImage(rEchelle, rc.nLargeur);
  rc.nHauteur = nInverseEchelleImage(rEchelle, rc.nHauteur);
}

IImagePeintre* ChargeImagePeintre(const wchar_t* pszNom, uint32_t nMode, SIZE& taille) {
  taille = SIZE{};
  if (!gpclContexteApplication || !pszNom || !*pszNom) return nullptr;
  IImagePeintre* pclImage = nullptr;
  if (!gpclContexteApplication->nChargeImageFichier(nullptr, pszNom, 0, &pclImage, &taille, 0, nMode)) return nullptr;
  return pclImage;
}

IImageChargee* ChargeImageModule(const wchar_t* pszNom, uint32_t nMode, SIZE& taille, uint32_t nOption) {
  taille = SIZE{};
  if (!gpclContexteApplication) return nullptr;
  IImageChargee* pclImage = nullptr;
  if (!gpclContexteApplication->nChargeImage(nullptr, pszNom, &pclImage, &taille, nMode) || !pclImage) return nullptr;
  if (nOption) {
    pclImage->AppliqueDrapeaux(nOption);
    int32_t nLargeur = 0, nHauteur = 0;
    pclImage->GetTaille(&nLargeur, &nHauteur);
    taille = SIZE{nLargeur, nHauteur};
  }
  return pclImage;
}
