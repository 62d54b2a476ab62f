// The image control as a picture source: its rendering, bitmaps and size for the modules that take its picture,
// and the throttle of their redraw requests.
#include "controls/media/image/image_source.h"

#include <windows.h>

#include <utility>

#include <ox220obj/image_editor_module.h>
#include <ox220obj/module_manager.h>
#include <ox220obj/painter_image.h>

#include "bridge/context/application_context.h"
#include "bridge/context/display_services.h"
#include "controls/base/control_display_state.h"
#include "controls/media/image/image.h"
#include "core/errors/error.h"

namespace {
HBITMAP hBitmapDe(IImagePeintre* pclImage) {
  const HDC hdc = pclImage ? pclImage->hGetDC() : nullptr;
  return hdc ? static_cast<HBITMAP>(GetCurrentObject(hdc, OBJ_BITMAP)) : nullptr;
}
}  // namespace

int32_t CSourceImage::nAjouteReference() { return m_image.AjouteReference(); }
int32_t CSourceImage::nLibere() { return m_image.nLibereReference(); }
// TODO(windows): a control removed from outside its window goes with its native window only.
void CSourceImage::DetruitControle() { m_image.DetruitFenetre(); }

IImagePeintre* CSourceImage::pclGetRendu(uint32_t nDrapeaux) {
  m_nDrapeauxRendu = nDrapeaux & ox::kSourceRenderingFlags;
  IImagePeintre* pclRendu = m_image.pclGetImageRendue((nDrapeaux & ox::kSourceRenderingMode) ? 1 : 0);
  if (pclRendu) pclRendu->nAjouteReference();
  return pclRendu;
}

HBITMAP CSourceImage::hGetBitmap(uint32_t nDrapeaux, int32_t nFormat) {
  return hGetBitmapFormat(nDrapeaux, nFormat, 0);
}

void CSourceImage::Dessine(HDC hdc) {
  if (!hdc) return;
  const HWND hWnd = m_image.hGetHwnd();
  // A rendering asked for ends the drawing: the control paints from its picture.
  if (m_image.m_pclImageRendue) m_image.FinDessin();
  // The rendering stays aside while the control paints for the caller, so that the paint is the control's own.
  IImagePeintre* pclRendu = std::exchange(m_image.m_pclImageRendue, nullptr);
  // A control without a window of its own (a table's cell, a looper's row) paints through its view.
  if (hWnd)
    SendMessageW(hWnd, WM_PRINT, reinterpret_cast<WPARAM>(hdc), PRF_CLIENT | PRF_ERASEBKGND | PRF_NONCLIENT);
  else
    m_image.DessineParVue(hdc);
  if (IImagePeintre* pclAutre = std::exchange(m_image.m_pclImageRendue, pclRendu)) pclAutre->nLibere();
  m_image.Invalide(nullptr, ox::kRepaintWhole);
}

void CSourceImage::DemandeInvalidation(uint32_t nDrapeaux, OXBOOL bForce) {
  m_image.DemandeInvalidation(nDrapeaux, bForce != OXFALSE);
}

int32_t CSourceImage::nGetLargeur() {
  SIZE taille{};
  m_image.GetTailleClient(taille);
  return taille.cx;
}

int32_t CSourceImage::nGetHauteur() {
  SIZE taille{};
  m_image.GetTailleClient(taille);
  return taille.cy;
}

void CSourceImage::SetConsommateur(IUnknown* pConsommateur) {
  if (pConsommateur) pConsommateur->AddRef();
  if (IUnknown* pclAncien = std::exchange(m_pclConsommateur, pConsommateur)) pclAncien->Release();
}

void CSourceImage::Libere() {
  if (IUnknown* pclAncien = std::exchange(m_pclConsommateur, nullptr)) pclAncien->Release();
}

HBITMAP CSourceImage::hGetBitmapRendu(uint32_t nDrapeaux) {
  IImagePeintre* pclRendu = pclGetRendu(nDrapeaux);
  const HBITMAP hBitmap = hBitmapDe(pclRendu);
  if (pclRendu) pclRendu->nLibere();
  return hBitmap;
}

void CSourceImage::LibereRendu(OXBOOL bRendu) {
  m_image.LibereImageZoomee();
  if (bRendu) m_image.LibereRenduEtRedessine();
}

HWND CSourceImage::hGetFenetre() { return m_image.hGetHwnd(); }
uint32_t CSourceImage::nGetPageCode() { return nPageCodeApplication ? nPageCodeApplication : GetACP(); }

OXBOOL CSourceImage::bRenduDisponible() {
  return m_nDrapeauxRendu != 0 && (m_image.m_pclImageRendue != nullptr || m_image.pclGetImage() != nullptr) ? OXTRUE
                                                                                                            : OXFALSE;
}

HBITMAP CSourceImage::hGetBitmapFormat(uint32_t nDrapeaux, int32_t /*nFormat*/, int32_t /*nZero*/) {
  // A copy for the caller: the picture's own bitmap, or the rendering drawn on the control's background.
  IImagePeintre* pclSource =
      (nDrapeaux & ox::kSourcePictureBitmap) ? m_image.pclGetImage() : m_image.pclGetImageRendue(0);
  const HBITMAP hBitmap = hBitmapDe(pclSource);
  BITMAP infos{};
  if (!hBitmap || !GetObjectW(hBitmap, sizeof infos, &infos)) return nullptr;
  return static_cast<HBITMAP>(CopyImage(hBitmap, IMAGE_BITMAP, 0, 0, 0));
}

void* CSourceImage::pclGetContexte() { return m_image.pclGetContexteOuDefaut(); }
double CSourceImage::dGetEchelle() { return double(m_image.nGetDpi(0)) / 96.0; }

IProprietaireSourceImage* CSourceImage::pclGetProprietaire() {
  m_image.AjouteReference();
  return &m_image.m_clProprietaire;
}

IImagePeintre* CSourceImage::pclGetImage() {
  IImagePeintre* pclImage = m_image.pclGetImage();
  if (pclImage) pclImage->nAjouteReference();
  return pclImage;
}

// ---- The owner interface

int32_t CProprietaireSourceImage::nAjouteReference() { return m_image.AjouteReference(); }
int32_t CProprietaireSourceImage::nLibere() { return m_image.nLibereReference(); }

void CProprietaireSourceImage::Redessine(OXBOOL bImmediat) {
  m_image.Invalide(nullptr, 0);
  if (bImmediat && m_image.hGetHwnd()) UpdateWindow(m_image.hGetHwnd());
}

int32_t CProprietaireSourceImage::nGetTaille(SIZE* pTaille) {
  if (pTaille) m_image.GetTailleClient(*pTaille);
  return 1;
}

HWND CProprietaireSourceImage::hGetFenetre() { return m_image.hGetHwnd(); }
HWND CProprietaireSourceImage::hGetFenetreParente() { return m_image.hGetFenetreParente(); }

void CProprietaireSourceImage::AttacheSource(IUnknown* pSource) {
  // Detaching a source that was never attached changes nothing.
  if (pSource) pSource->AddRef();
  if (IUnknown* pclAncienne = std::exchange(m_pclSource, pSource)) pclAncienne->Release();
}

void CProprietaireSourceImage::Libere() {
  if (IUnknown* pclAncienne = std::exchange(m_pclSource, nullptr)) pclAncienne->Release();
}

void CProprietaireSourceImage::LibereImage() { m_image.LibereImage(); }

IImagePeintre* CProprietaireSourceImage::pclGetImage() {
  IImagePeintre* pclImage = m_image.pclGetImage();
  if (pclImage) pclImage->nAjouteReference();
  return pclImage;
}

double CProprietaireSourceImage::dGetEchelleDpi() { return double(m_image.nGetDpi(0)) / 96.0; }
HBITMAP CProprietaireSourceImage::hGetBitmapImage() { return hBitmapDe(m_image.pclGetImage()); }

void CProprietaireSourceImage::GetEchelles(double* pdX, double* pdY) {
  const double dEchelle = m_image.ParamImage().nGetModeAffichage() == 0 ? m_image.dGetZoom() / 100.0 : dGetEchelleDpi();
  if (pdX) *pdX = dEchelle;
  if (pdY) *pdY = dEchelle;
}

// ---- The control's side

void CChampImage::EditeImage() {
  IGestionnaireModules* pclModules =
      gpclContexteApplication ? gpclContexteApplication->pclGetGestionnaireModules() : nullptr;
  const ox::ModuleKey& cle = ox::kModulePainting;
  CXError erreur;
  auto* pclEditeur = pclModules ? static_cast<IModuleEditeurImage*>(
                                      pclModules->pclGetInterface(cle.nNombre1, cle.nNombre2, cle.pszCle, &erreur))
                                : nullptr;
  // Without the editor the picture stays: nobody would take it.
  if (!pclEditeur) return;
  pclEditeur->EditeSource(&m_clSource);
  pclEditeur->Libere();
  // The editor holds the picture now, through the source.
  LibereImage();
  Invalide(nullptr, 0);
}

ISourceImage* CChampImage::pclGetSousInterface(int32_t nNumero) {
  if (nNumero != 1) return nullptr;
  m_clSource.nAjouteReference();
  return &m_clSource;
}

void CChampImage::DemandeInvalidation(uint32_t nDrapeaux, bool bForce) {
  LimiteurInvalidation& limiteur = m_limiteur;
  // Tripped: the paint already asked for shows this request too, and takes requests again.
  if (limiteur.bDeclenche) return;
  // A forced request for a control drawn translucent (it, or its window) redraws it the ordinary way, which
  // blends it again with what lies under it.
  if (bForce && bRenduAjuste()) nDrapeaux = 0;
  const DWORD nMaintenant = GetTickCount();
  if (limiteur.nDemandes == 0) limiteur.nDebut = nMaintenant;
  if (limiteur.nDemandes >= ox::kInvalidationBurst && nMaintenant - limiteur.nDebut < ox::kInvalidationWindowMs) {
    Invalide(nullptr, 0);
    limiteur.bDeclenche = true;
    return;
  }
  ++limiteur.nDemandes;
  const HWND hWnd = hGetHwnd();
  if (nDrapeaux == 0 || EtatAffichage().nDemandeRepeint != 0 || !hWnd) {
    Invalide(nullptr, nDrapeaux);
    return;
  }
  InvalidateRect(hWnd, nullptr, TRUE);
  EtatAffichage().nDemandeRepeint = ox::kRepaintWhole;
}

bool CChampImage::bRenduAjuste() {
  if (nGetOpacite() != ox::kOpaquePercent) return true;
  CChamp* pclFenetre = pclGetChampFenetreMere();
  return pclFenetre && pclFenetre != this && pclFenetre->nGetOpacite() != ox::kOpaquePercent;
}

void CChampImage::ReprendInvalidations() {
  if (m_limiteur.bDeclenche) m_limiteur = LimiteurInvalidation{};
}

HBITMAP CChampImage::hCaptureControle() {
  const HWND hWnd = hGetHwnd();
  RECT rect{};
  if (!hWnd || !GetWindowRect(hWnd, &rect) || rect.right <= rect.left || rect.bottom <= rect.top) return nullptr;
  const HDC hdcEcran = GetDC(nullptr);
  const HDC hdc = CreateCompatibleDC(hdcEcran);
  HBITMAP hBitmap = CreateCompatibleBitmap(hdcEcran, rect.right - rect.left, rect.bottom - rect.top);
  ReleaseDC(nullptr, hdcEcran);
  if (hBitmap) {
    const HGDIOBJ hAncien = SelectObject(hdc, hBitmap);
    SendMessageW(hWnd, WM_PRINT, reinterpret_cast<WPARAM>(hdc), PRF_CLIENT | PRF_ERASEBKGND | PRF_NONCLIENT);
    SelectObject(hdc, hAncien);
  }
  DeleteDC(hdc);
  return hBitmap;
}
