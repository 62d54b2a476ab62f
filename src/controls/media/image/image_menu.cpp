// The image control's automatic menu (copy, save as, open, quality) and its off-screen rendering.
#include <windows.h>

#include <stdio.h>
#include <wchar.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include <ox220obj/drawing_module.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/values/value_result.h"
#include "controls/base/control_display_state.h"
#include "controls/base/keep_alive.h"
#include "controls/base/paint_options.h"
#include "controls/base/text_link.h"
#include "controls/base/type_labels.h"
#include "controls/media/capture/control_capture.h"
#include "controls/media/image/image.h"
#include "controls/media/image/image_view.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/files/file_system.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/services/module_buffer.h"

namespace {
// Host texts and icon of the options.
constexpr int32_t kTexteCopier = 1946;
constexpr int32_t kIconeCopier = 6838;
constexpr int32_t kTexteEnregistrer = 3920;
constexpr int32_t kTexteQualite = 5503;
constexpr int32_t kTexteOuvrir = 5505;
constexpr int32_t kTexteFiltreEnregistrer = 5504;
// The file dialog's flag for a file to write.
constexpr uint32_t kChoixEcriture = 0x2;
constexpr wchar_t kEchappement = 0x1B;
// Flags of `bRendHorsEcran`: no drawing by the view over it, sizes taken as they are.
constexpr uint32_t kRenduSansVue = 0x1;
constexpr uint32_t kRenduSansDpi = 0x2;
// What the control paints into its rendering: its background and content, its client area at the origin, as into
// another picture.
constexpr uint32_t kOptionsRendu = ox::kPaintBackground | ox::kPaintClient | ox::kPaintOriginOuter |
                                   ox::kPaintForAnother | ox::kPaintNoCellClip | ox::kPaintNoVisibilityTest;
// The control-flag bit by which a control keeps its own painting: its parent window does not paint it then.
constexpr uint8_t kPeintureLocale = 0x10;

bool bExtensionEgale(const wchar_t* pszChemin, const wchar_t* pszExtension) {
  const wchar_t* pszPoint = pszChemin ? wcsrchr(pszChemin, L'.') : nullptr;
  return pszPoint && _wcsicmp(pszPoint, pszExtension) == 0;
}
}  // namespace

// ---- The menu

bool CChampImage::bAMenuAutomatique() { return true; }

void CChampImage::AjouteOptionsAutomatiques(CMenu* pclMenu) {
  AjouteOptionMenu(pclMenu, kTexteCopier, ox::kImageCommandCopy, true, kIconeCopier, false);
  AjouteOptionMenu(pclMenu, kTexteEnregistrer, ox::kImageCommandSaveAs, true, 0, false);
  // Only a picture file opens: a folder, a resource or a named picture does not.
  const bool bOuvrir = !m_sNomImage.bVide() && !m_bDessinSuspendu && bFichierExiste(m_sNomImage.psz());
  AjouteOptionMenu(pclMenu, kTexteOuvrir, ox::kImageCommandOpen, bOuvrir, 0, false);
  if (!bOuvrir) return;
  AjouteSeparateurMenu(pclMenu);
  AjouteOptionMenu(pclMenu, kTexteQualite, ox::kImageCommandQuality, true, 0,
                   (m_clParamImage.nGetOptions() & ox::kImageFlagQuality) != 0);
}

bool CChampImage::bTraiteCommandeMenu(UINT nCommande) {
  return bExecuteCommande(nCommande) || CChampWin32::bTraiteCommandeMenu(nCommande);
}

bool CChampImage::bExecuteCommande(UINT nCommande) {
  switch (LOWORD(nCommande)) {
    case ox::kImageCommandCopy:
      CopieDansPressePapier();
      return true;
    case ox::kImageCommandSaveAs:
      EnregistreImageSous();
      return true;
    case ox::kImageCommandQuality:
      BasculeOption200000();
      return true;
    case ox::kImageCommandOpen:
      OuvreImage();
      return true;
    default:
      return false;
  }
}

void CChampImage::CopieDansPressePapier() {
  if (!bFonctionnaliteAutorisee(int32_t(ox::kImageCommandCopy))) return;
  const bool bAvait = m_pclImageRendue != nullptr;
  IImagePeintre* pclRendu = pclGetImageRendue(0);
  const ox::ScopeExit libere([this, bAvait] {
    if (!bAvait) LibereRenduImage();
  });
  const HDC hdcRendu = pclRendu ? pclRendu->hGetDC() : nullptr;
  const HBITMAP hBitmap = hdcRendu ? static_cast<HBITMAP>(GetCurrentObject(hdcRendu, OBJ_BITMAP)) : nullptr;
  // Only a device-independent section is copied: the clipboard is left as it is for anything else.
  DIBSECTION section{};
  if (!hBitmap || GetObjectW(hBitmap, sizeof section, &section) != int(sizeof section)) return;
  const int32_t nLargeur = section.dsBm.bmWidth, nHauteur = std::abs(section.dsBm.bmHeight);
  const ox::WindowDc ecran(nullptr);
  ox::GdiObject<HBITMAP> copie(CreateCompatibleBitmap(ecran.get(), nLargeur, nHauteur));
  if (!copie) return;
  {
    const ox::MemoryDc dc(CreateCompatibleDC(ecran.get()));
    const ox::ScopedSelect choix(dc.get(), copie.get());
    BitBlt(dc.get(), 0, 0, nLargeur, nHauteur, hdcRendu, 0, 0, SRCCOPY);
  }
  // The control's window owns the clipboard, so that the data can be set once it is emptied.
  if (!OpenClipboard(hGetHwnd())) return;
  EmptyClipboard();
  if (SetClipboardData(CF_BITMAP, copie.get())) copie.release();
  CloseClipboard();
}

bool CChampImage::bEnregistreImage(const wchar_t* pszChemin) {
  // The control is captured as it paints and the image module writes the format; a name with any other extension
  // saves nothing.
  using Capture = void (*)(CXError*, CChamp&, const wchar_t*, CValeur&);
  Capture pfnCapture = nullptr;
  if (bExtensionEgale(pszChemin, L".bmp")) pfnCapture = &clCaptureChampBmp;
  if (bExtensionEgale(pszChemin, L".jpg")) pfnCapture = &clCaptureChampJpeg;
  if (bExtensionEgale(pszChemin, L".gif")) pfnCapture = &clCaptureChampGif;
  if (bExtensionEgale(pszChemin, L".png")) pfnCapture = &clCaptureChampPng;
  if (!pfnCapture) return false;
  CXError erreur;
  CValeur resultat;
  pfnCapture(&erreur, *this, pszChemin, resultat);
  int32_t nSauve = 0;
  return resultat.nCode() == 1 && !ox::bEchec(resultat.nGetEntierType(&nSauve)) && nSauve != 0;
}

void CChampImage::EnregistreImageSous() {
  if (!bFonctionnaliteAutorisee(int32_t(ox::kImageCommandSaveAs))) return;
  // The host's filter text, one format a line, as the file dialog takes it: its parts separated by tabs.
  CChaine sFiltre;
  bChargeTexteModule(kTexteFiltreEnregistrer, sFiltre);
  sFiltre.Remplace(L"\r\n", L"\t");
  sFiltre.Remplace(L"\n", L"\t");
  // The dialog proposes the picture file's own name in its own folder, else the control's name in the user's
  // folder.
  std::wstring sPropose = pszGetNom();
  std::wstring sDossier;
  if (!m_sNomImage.bVide() && !wcschr(m_sNomImage.psz(), kEchappement) && !bEstURL(m_sNomImage.psz())) {
    const std::wstring nom(m_sNomImage.psz());
    const size_t nFin = nom.find_last_of(L"\\/:");
    const size_t nDebut = nFin == std::wstring::npos ? 0 : nFin + 1;
    const size_t nPoint = nom.find_last_of(L'.');
    const std::wstring base =
        nom.substr(nDebut, nPoint == std::wstring::npos || nPoint < nDebut ? std::wstring::npos : nPoint - nDebut);
    if (!base.empty()) sPropose = base;
    // The folder without its last separator; a drive's letter and colon alone stand for the drive.
    if (nFin != std::wstring::npos) sDossier = nom.substr(0, nom[nFin] == L':' ? nFin + 1 : nFin);
  }
  CChaine sChemin;
  const ox::KeepAlive alive(*this);
  if (!bSelectionneFichier(sFiltre.bVide() ? nullptr : sFiltre.psz(), L"jpg", sChemin, sPropose.c_str(), nullptr,
                           kChoixEcriture, nullptr, sDossier.c_str()) ||
      !alive.Continue())
    return;
  bEnregistreImage(sChemin.pszOuVide());
}

void CChampImage::OuvreImage() {
  // The runtime opens the file with the program the system gives its kind.
  auto* pclVM = static_cast<IMachineVirtuelle*>(pclGetContexteExecution());
  if (!pclVM || m_sNomImage.bVide()) return;
  CXError erreur;
  CValeur nom(m_sNomImage.pszOuVide());
  if (!pclVM->bEmpileParametre(&nom, &erreur)) return;
  pclVM->nAppelleFonction(ox::kOpenDocumentFamily, ox::kOpenDocumentFunction, pclVM->nGetModeChaine(), 1, &erreur);
}

void CChampImage::BasculeOption200000() {
  m_clParamImage.SetOptions(m_clParamImage.nGetOptions() ^ ox::kImageFlagQuality);
  ChargeImage();
  Invalide(nullptr, 0);
}

// ---- Off-screen rendering

bool CChampImage::bRendHorsEcran(int32_t nLargeur, int32_t nHauteur, uint32_t nDrapeaux) {
  if (nLargeur < 0 || nHauteur < 0) return false;
  LibereRenduImage();
  // Unless told otherwise, the size is in 96-dpi units and is scaled to the control's DPI.
  if (!(nDrapeaux & kRenduSansDpi)) {
    nLargeur = nDpiDepuis96(nLargeur);
    nHauteur = nDpiDepuis96(nHauteur);
  }
  IImagePeintre* pclRendu = pclCreeImagePeintre();
  if (!pclRendu) return false;
  if (!pclRendu->bCreeSurface(nLargeur, nHauteur) || !pclRendu->hGetDC()) {
    pclRendu->nLibere();
    return false;
  }
  // Its resolution factor tells those who draw on it how large a 96-dpi pixel is.
  pclRendu->SetEchelle(double(nGetDpi(0)) / 96.0);
  m_pclImageRendue = pclRendu;
  const HDC hdc = pclRendu->hGetDC();
  // A control that sticks out of its parent window is not painted by that window meanwhile: the window would
  // paint it clipped to its own client area.
  uint8_t& nDrapeauxChamp = EtatAffichage().nDrapeauxChamp;
  const uint8_t nDrapeauxAvant = nDrapeauxChamp;
  if (bDepasseFenetreParente()) nDrapeauxChamp |= kPeintureLocale;
  m_bRendu = 1;
  const ox::ScopeExit retablit([this, &nDrapeauxChamp, nDrapeauxAvant] {
    m_bRendu = 0;
    nDrapeauxChamp = uint8_t((nDrapeauxChamp & ~kPeintureLocale) | (nDrapeauxAvant & kPeintureLocale));
  });
  {
    // An opaque background under the picture, then the control as it paints itself.
    const RECT rect{0, 0, nLargeur, nHauteur};
    ox::GdiObject<HBRUSH> fond(CreateSolidBrush(GetSysColor(COLOR_WINDOW)));
    FillRect(hdc, &rect, fond.get());
    CContexteDessin contexte(hdc, POINT{0, 0}, 0);
    PeintDans(contexte, 0, 0, 0, kOptionsRendu);
    if (!(nDrapeaux & kRenduSansVue))
      if (CRenduControle* pclVue = pclGetRendu()) pclVue->DessineContenu(contexte);
    contexte.LiberePeintre();
  }
  return true;
}

bool CChampImage::bDepasseFenetreParente() {
  const HWND hWnd = hGetHwnd();
  const HWND hParent = hWnd ? GetParent(hWnd) : nullptr;
  if (!hParent) return false;
  RECT rect{};
  RECT client{};
  if (!GetWindowRect(hWnd, &rect) || !GetClientRect(hParent, &client)) return false;
  MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rect), 2);
  return rect.left < 0 || rect.top < 0 || rect.right > client.right || rect.bottom > client.bottom;
}

void CChampImage::AgranditRendu() {
  BITMAP ancien{};
  if (!bInfoBitmapRendu(ancien)) return;
  SIZE client{};
  GetTailleClient(client);
  IImagePeintre* pclAncien = std::exchange(m_pclImageRendue, nullptr);
  if (!bRendHorsEcran(client.cx, client.cy, kRenduSansVue | kRenduSansDpi)) {
    m_pclImageRendue = pclAncien;
    return;
  }
  BitBlt(m_pclImageRendue->hGetDC(), 0, 0, ancien.bmWidth, std::abs(ancien.bmHeight), pclAncien->hGetDC(), 0, 0,
         SRCCOPY);
  pclAncien->nLibere();
}

void CChampImage::RedimensionneRendu(int32_t nDeltaLargeur, int32_t nDeltaHauteur, IImagePeintre* pclImage) {
  BITMAP ancien{};
  const bool bAncien = bInfoBitmapRendu(ancien);
  if (!pclImage && !bAncien) return;
  SIZE client{};
  GetTailleClient(client);
  IImagePeintre* pclAncien = std::exchange(m_pclImageRendue, nullptr);
  if (!bRendHorsEcran(client.cx, client.cy, kRenduSansDpi)) {
    m_pclImageRendue = pclAncien;
    return;
  }
  // The given picture, or the former rendering, stretched smoothly over the new size less the change.
  IImagePeintre* pclSource = pclImage ? pclImage : pclAncien;
  const HDC hdcSource = pclSource ? pclSource->hGetDC() : nullptr;
  int32_t nLargeurSource = pclImage ? pclImage->nGetLargeur() : ancien.bmWidth;
  int32_t nHauteurSource = pclImage ? pclImage->nGetHauteur() : std::abs(ancien.bmHeight);
  const int32_t nLargeur = client.cx - nDeltaLargeur, nHauteur = client.cy - nDeltaHauteur;
  if (hdcSource && nLargeurSource > 0 && nHauteurSource > 0 && nLargeur > 0 && nHauteur > 0) {
    const HDC hdc = m_pclImageRendue->hGetDC();
    const int nModeAvant = SetStretchBltMode(hdc, HALFTONE);
    SetBrushOrgEx(hdc, 0, 0, nullptr);
    StretchBlt(hdc, 0, 0, nLargeur, nHauteur, hdcSource, 0, 0, nLargeurSource, nHauteurSource, SRCCOPY);
    SetStretchBltMode(hdc, nModeAvant);
  }
  if (pclAncien) pclAncien->nLibere();
}

HBITMAP CChampImage::hConvertitDIB(HBITMAP hDib) {
  BITMAP info{};
  if (!hDib || !GetObjectW(hDib, sizeof info, &info)) return nullptr;
  const int32_t nLargeur = info.bmWidth, nHauteur = std::abs(info.bmHeight);
  HBITMAP hBitmap = nullptr;
  {
    const ox::WindowDc ecran(nullptr);
    hBitmap = CreateCompatibleBitmap(ecran.get(), nLargeur, nHauteur);
    if (hBitmap) {
      const ox::MemoryDc source(CreateCompatibleDC(ecran.get()));
      const ox::MemoryDc destination(CreateCompatibleDC(ecran.get()));
      const ox::ScopedSelect choixSource(source.get(), hDib);
      const ox::ScopedSelect choixDestination(destination.get(), hBitmap);
      BitBlt(destination.get(), 0, 0, nLargeur, nHauteur, source.get(), 0, 0, SRCCOPY);
    }
  }
  DeleteObject(hDib);
  return hBitmap;
}

bool CChampImage::bCopieVersDC(HDC hdc, int32_t nLargeur, int32_t nHauteur, uint32_t /*nDrapeaux*/) {
  if (!hdc) return false;
  SIZE client{};
  GetTailleClient(client);
  if (!bADessin() || (nLargeur <= client.cx && nHauteur <= client.cy)) {
    IImagePeintre* pclRendu = pclGetImageRendue(0);
    const HDC hdcRendu = pclRendu ? pclRendu->hGetDC() : nullptr;
    return hdcRendu && BitBlt(hdc, 0, 0, nLargeur, nHauteur, hdcRendu, 0, 0, SRCCOPY);
  }
  // Larger than the control: the picture itself is drawn at the size asked. Neither the picture nor its bitmap
  // part comes with a reference of ours: the control keeps both.
  IImagePeintre* pclImage = pclGetImageRendue(1);
  ICompagnonImage* pclCompagnon = pclImage ? pclImage->pclGetCompagnon() : nullptr;
  if (!pclCompagnon) return false;
  const RectPeintre source{0, 0, pclImage->nGetLargeur(), pclImage->nGetHauteur()};
  const RectPeintre destination{0, 0, nLargeur, nHauteur};
  pclCompagnon->DessineZone(hdc, &source, &destination, nullptr);
  return true;
}

IImagePeintre* CChampImage::pclGetImageRendue(int32_t nMode) {
  if (nMode == 1) return pclGetImageZoomee();
  if (!m_pclImageRendue) {
    SIZE client{};
    GetTailleClient(client);
    bRendHorsEcran(client.cx, client.cy, kRenduSansDpi);
  }
  return m_pclImageRendue;
}

IImagePeintre* CChampImage::pclGetRenduVerifie(bool bErreur) {
  SIZE client{};
  GetTailleClient(client);
  if ((client.cx < 1 || client.cy < 1) && bErreur) {
    CChaine sNom;
    GetNomComplet(sNom);
    throw _CXErrorModule1(ox::kErrorImageRenderingEmpty, sNom.pszOuVide());
  }
  return pclGetImageRendue(0);
}

void CChampImage::LibereRenduImage() {
  if (m_pclImageRendue) std::exchange(m_pclImageRendue, nullptr)->nLibere();
  LibereImageZoomee();
}

// ---- Pixel access

uint8_t* CChampImage::pOctetsRendu(uint32_t& nTaille) {
  nTaille = 0;
  BITMAP bitmap{};
  if (!bInfoBitmapRendu(bitmap) || !bitmap.bmBits) return nullptr;
  GdiFlush();
  nTaille = uint32_t(bitmap.bmWidthBytes) * uint32_t(std::abs(bitmap.bmHeight));
  return static_cast<uint8_t*>(bitmap.bmBits);
}

// The section's bits stay where they are: nothing to give back but the drawing that waited on them.
void CChampImage::LibereOctetsRendu() { GdiFlush(); }

bool CChampImage::bInfoBitmapRendu(BITMAP& bitmap) {
  const HDC hdc = m_pclImageRendue ? m_pclImageRendue->hGetDC() : nullptr;
  const HGDIOBJ hBitmap = hdc ? GetCurrentObject(hdc, OBJ_BITMAP) : nullptr;
  return hBitmap && GetObjectW(hBitmap, sizeof bitmap, &bitmap) == int(sizeof bitmap);
}

void CChampImage::RendOpaque(int32_t nLargeur, int32_t nHauteur) {
  RendOpaqueRect(RECT{0, 0, nLargeur, nHauteur}, nLargeur, nHauteur);
}

void CChampImage::RendOpaqueRect(const RECT& rect, int32_t nLargeur, int32_t nHauteur) {
  BITMAP bitmap{};
  uint32_t nTaille = 0;
  uint8_t* pOctets = pOctetsRendu(nTaille);
  if (!pOctets || !bInfoBitmapRendu(bitmap) || bitmap.bmBitsPixel != 32) return;
  // A size given by the caller never reaches past the rendering's own pixels.
  nLargeur = std::min<int32_t>(nLargeur, bitmap.bmWidth);
  nHauteur = std::min<int32_t>(nHauteur, std::abs(bitmap.bmHeight));
  RECT zone{};
  const RECT image{0, 0, nLargeur, nHauteur};
  if (!IntersectRect(&zone, &rect, &image)) return;
  // Rows are the section's own, 32-bit pixels padded to 4 bytes.
  const uint32_t nPas = uint32_t(bitmap.bmWidthBytes);
  for (LONG y = zone.top; y < zone.bottom; ++y) {
    uint8_t* pLigne = pOctets + uint32_t(y) * nPas;
    for (LONG x = zone.left; x < zone.right; ++x) pLigne[x * 4 + 3] = 0xFF;
  }
  LibereOctetsRendu();
}
