#include "bridge/foundation/direct3d_textures.h"

#include "bridge/direct3d/shared_direct3d.h"
#include "core/system/owned_handle.h"

namespace {
constexpr DWORD kCreation = D3DCREATE_SOFTWARE_VERTEXPROCESSING | D3DCREATE_FPU_PRESERVE;
constexpr uint32_t kTaillesTexture[] = {32, 64, 128, 256, 512};
constexpr uint32_t kTailleTextureMax = 1024;
}  // namespace

bool bFenetreDansMoniteur(HWND fenetre) {
  HMONITOR moniteur = hMoniteurDeFenetre(fenetre);
  MONITORINFO infos{sizeof(MONITORINFO), {}, {}, 0};
  if (moniteur == nullptr || !bInfoMoniteur(moniteur, &infos)) return true;
  RECT rect{};
  GetWindowRect(fenetre, &rect);
  return rect.left >= infos.rcMonitor.left && rect.top >= infos.rcMonitor.top && rect.right <= infos.rcMonitor.right &&
         rect.bottom <= infos.rcMonitor.bottom;
}

void RemplitMultiEchantillon(D3DPRESENT_PARAMETERS& parametres, D3DMULTISAMPLE_TYPE type, DWORD qualites) {
  parametres.MultiSampleType = type;
  if (type == D3DMULTISAMPLE_NONE)
    parametres.MultiSampleQuality = 0;
  else if (qualites != 0)
    parametres.MultiSampleQuality = qualites - 1;
  parametres.SwapEffect = type != D3DMULTISAMPLE_NONE ? D3DSWAPEFFECT_DISCARD : D3DSWAPEFFECT_COPY;
  parametres.PresentationInterval = type != D3DMULTISAMPLE_NONE ? D3DPRESENT_INTERVAL_ONE : D3DPRESENT_INTERVAL_DEFAULT;
}

bool bParametresPresentation(D3DPRESENT_PARAMETERS& parametres, HWND fenetre) {
  IDirect3D9* d3d = pclDirect3D();
  if (d3d == nullptr || ox::nNiveauDirect3D() <= 0) return false;
  D3DDISPLAYMODE mode{};
  if (FAILED(d3d->GetAdapterDisplayMode(nAdaptateurDeFenetre(fenetre), &mode))) return false;
  RECT client{};
  GetClientRect(fenetre, &client);
  parametres = D3DPRESENT_PARAMETERS{};
  parametres.BackBufferWidth = UINT(client.right - client.left);
  parametres.BackBufferHeight = UINT(client.bottom - client.top);
  parametres.BackBufferFormat = mode.Format;
  parametres.BackBufferCount = 1;
  parametres.hDeviceWindow = fenetre;
  parametres.Windowed = TRUE;
  parametres.EnableAutoDepthStencil = TRUE;
  parametres.AutoDepthStencilFormat = D3DFMT_D16;
  parametres.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
  RemplitMultiEchantillon(parametres, D3DMULTISAMPLE_NONE, 0);
  return true;
}

IDirect3DDevice9* pCreePeripherique(HWND fenetre) {
  if (ox::nUsagesDirect3D() < 1) return nullptr;
  IDirect3D9* d3d = pclDirect3D();
  D3DPRESENT_PARAMETERS parametres{};
  if (d3d == nullptr || !bParametresPresentation(parametres, fenetre)) return nullptr;
  IDirect3DDevice9* peripherique = nullptr;
  if (FAILED(d3d->CreateDevice(nAdaptateurDeFenetre(fenetre), D3DDEVTYPE_HAL, fenetre, kCreation, &parametres,
                               &peripherique)))
    return nullptr;
  peripherique->SetRenderState(D3DRS_MULTISAMPLEANTIALIAS, FALSE);
  return peripherique;
}

IDirect3DDevice9* pCreePeripheriqueProtege(HWND fenetre) {
  try {
    return pCreePeripherique(fenetre);
  } catch (...) {
    return nullptr;
  }
}

uint32_t nTailleTexture(uint32_t taille) {
  for (const uint32_t t : kTaillesTexture)
    if (taille <= t) return t;
  return kTailleTextureMax;
}

HRESULT nCreeTextureDepuisDC(IDirect3DDevice9* peripherique, HDC source, int largeur, int hauteur,
                             IDirect3DTexture9** texture) {
  UINT w = nTailleTexture(uint32_t(largeur)), h = nTailleTexture(uint32_t(hauteur));
  ox::ComPtr<IDirect3DTexture9> nouvelle;
  HRESULT resultat = peripherique->CreateTexture(w, h, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED, nouvelle.put(), nullptr);
  if (FAILED(resultat)) {
    w /= 2;
    h /= 2;
    resultat = peripherique->CreateTexture(w, h, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED, nouvelle.put(), nullptr);
    if (FAILED(resultat)) return resultat;
  }
  ox::ComPtr<IDirect3DSurface9> surface;
  if (FAILED(nouvelle->GetSurfaceLevel(0, surface.put())) || !surface) return -1;
  HDC dc = nullptr;
  resultat = surface->GetDC(&dc);
  if (FAILED(resultat)) return resultat;
  {
    const ox::ScopeExit rendu([&] { surface->ReleaseDC(dc); });
    StretchBlt(dc, 0, 0, int(w), int(h), source, 0, 0, largeur, hauteur, SRCCOPY);
  }
  surface.reset();
  nouvelle->PreLoad();
  // The caller owns the texture now.
  *texture = nouvelle.detach();
  return 0;
}
