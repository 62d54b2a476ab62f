// The window's palette on a display of 256 colours or fewer: one logical palette made from the colours that the
// window, its menu and its controls use, which every painting of the window and its controls selects first. An MDI
// child uses its MDI parent's.
#include <windows.h>

#include <vector>

#include <ox220obj/image_module.h>

#include "bridge/context/application_context.h"
#include "core/colours/colour.h"
#include "core/objects/reference_snapshot.h"
#include "core/records/drawing_descriptions.h"
#include "core/system/owned_handle.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/palette/palette_colours.h"
#include "windows/mdi/mdi_client.h"
#include "windows/menu/menu.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_remembered.h"

namespace {

constexpr int32_t kMaxCouleursPalette = 256;
// The colour that the window's pictures leave transparent is kept faithful too.
constexpr uint32_t kMagenta = 0xFF00FF;
// The mode word with which the image module takes a window's palette.
constexpr int32_t kPaletteModuleImage = 1;

}  // namespace

void CFenetre::CreePalette() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  const int32_t nCouleurs = GetDeviceCaps(ox::WindowDc(hWnd).get(), NUMCOLORS);
  // A true-colour display answers -1: no palette.
  if (nCouleurs < 0 || nCouleurs > kMaxCouleursPalette) return;
  // 1. An MDI child has its parent build the palette again.
  if (Mdi().bFilleMdi() && Mdi().pclFenetreParente) {
    Mdi().pclFenetreParente->LiberePalette();
    Mdi().pclFenetreParente->CreePalette();
    return;
  }
  // 2. Plain colours are drawn relative to the palette from now on.
  ox::gnDrapeauPalette = ox::kDrapeauPalette;
  // 3.
  CListeCouleursPalette liste;
  liste.LitPaletteSysteme();
  // The library's own colours come first: the veil of unreachable windows and the colour drawn by default.
  liste.Ajoute(nCouleurRGB(ox::gnCouleurGrisage));
  liste.Ajoute(nCouleurRGB(ox::gnCouleurParDefaut));
  CollecteCouleurs(liste, true);
  liste.AjouteCubeCouleurs();
  LiberePalette();
  PeintureFenetre().palette.reset(liste.hCreePalette());
  // 4. The application's pictures are drawn in it too.
  if (!PeintureFenetre().palette || !gpclContexteApplication) return;
  if (IModuleImage* pclModule = gpclContexteApplication->pclGetModuleImage())
    pclModule->SetPalette(kPaletteModuleImage, PeintureFenetre().palette.get());
}

void CFenetre::CollecteCouleurs(CListeCouleursPalette& liste, bool bEnfants) {
  CFenetre* pclParente = Mdi().pclFenetreParente;
  const auto ajoute = [&liste](uint32_t nCouleur) { liste.Ajoute(nCouleurRGB(nCouleur)); };
  const auto ajouteChamps = [&] {
    const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
    for (CChamp* pclChamp : champs) pclChamp->AjouteCouleurs(liste);
  };
  uint32_t nFond = ox::kCouleurDefaut;
  GetCouleurFondFenetre(nFond);
  if (Mdi().bFilleMdi()) {
    if (!bEnfants) {
      ajoute(nFond);
      ajouteChamps();
    } else if (pclParente) {
      pclParente->CollecteCouleurs(liste, false);
    }
    return;
  }
  if (pclParente) pclParente->CollecteCouleurs(liste, false);
  ajoute(nFond);
  // An MDI parent's client shows the workspace colour of the window's style.
  if (Mdi().bParentMdi())
    ajoute(Mdi().pclClientMDI ? Mdi().pclClientMDI->nGetCouleurFond() : ox::kCouleurEspaceTravail);
  liste.Ajoute(kMagenta);
  // The main menu's text and background colours of each of its states.
  if (CMenu* pclMenu = Menus().pclMenuPrincipal) {
    std::vector<uint32_t> couleurs;
    pclMenu->AjouteCouleurs(couleurs);
    for (uint32_t nCouleur : couleurs) liste.Ajoute(nCouleur);
  }
  ajouteChamps();
  if (Mdi().bParentMdi() && bEnfants) {
    std::vector<CChamp*> filles;
    ListeFillesMDI(filles);
    const ox::ReferenceSnapshot<CChamp> instantane(filles);
    for (CChamp* pclChamp : instantane)
      if (auto* pclFille = dynamic_cast<CFenetre*>(pclChamp)) pclFille->CollecteCouleurs(liste, false);
  }
}

HPALETTE CFenetre::hGetPalette() {
  CFenetre* pclFenetre = this;
  while (pclFenetre && pclFenetre->Mdi().bFilleMdi()) pclFenetre = pclFenetre->Mdi().pclFenetreParente;
  return pclFenetre ? pclFenetre->PeintureFenetre().palette.get() : nullptr;
}

bool CFenetre::bAPalette() { return hGetPalette() != nullptr; }

void CFenetre::LiberePalette() { PeintureFenetre().palette.reset(); }

void CFenetre::SetAlias(const wchar_t* pszAlias) {
  CChaine sAlias;
  sAlias.Affecte(pszAlias);
  sAlias.Remplace(L".", L"_");
  Memorisation().sAlias = sAlias;
}
