// Direct3D 9 on the shared object: presentation parameters and a device for a window, a texture made from a
// GDI device context and the power-of-two rule of texture sizes. Without Direct3D every call fails cleanly.
#ifndef BRIDGE_FOUNDATION_DIRECT3D_TEXTURES_H
#define BRIDGE_FOUNDATION_DIRECT3D_TEXTURES_H

#include <windows.h>

#include <d3d9.h>

#include <stdint.h>

// True when the window lies wholly inside its monitor, or when no monitor is known.
bool bFenetreDansMoniteur(HWND fenetre);
void RemplitMultiEchantillon(D3DPRESENT_PARAMETERS& parametres, D3DMULTISAMPLE_TYPE type, DWORD qualites);
bool bParametresPresentation(D3DPRESENT_PARAMETERS& parametres, HWND fenetre);
// The caller owns the device's reference; null without Direct3D or when it cannot be made.
IDirect3DDevice9* pCreePeripherique(HWND fenetre);
IDirect3DDevice9* pCreePeripheriqueProtege(HWND fenetre);
// 32, 64 ... 1024: the texture side for a picture side.
uint32_t nTailleTexture(uint32_t taille);
// The picture of the context scaled into a new managed texture: 0, or the failing call's code.
HRESULT nCreeTextureDepuisDC(IDirect3DDevice9* peripherique, HDC source, int largeur, int hauteur,
                             IDirect3DTexture9** texture);

#endif  // BRIDGE_FOUNDATION_DIRECT3D_TEXTURES_H
