// The parts of a window's caption that the library draws itself: a tagged title over the system's caption, the
// button of the host's activity module, and the default processing that keeps the system from painting its caption
// over them.
#include <windows.h>

#include <utility>

#include <ox220obj/activity_module.h>

#include "bridge/context/application_context.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "core/colours/colour.h"
#include "core/system/desktop_composition.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "draw/context/drawing_context.h"
#include "draw/images/theme_loader.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/text_style.h"
#include "windows/window/window.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_messages.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_title.h"

namespace {

// The character that starts a tag of a tagged title.
constexpr wchar_t kEchappement = 0x1B;
// The theme class of the window frame, its caption part and the part whose face the caption button borrows.
constexpr wchar_t kClasseThemeFenetre[] = L"WINDOW";
constexpr int32_t kPartieTitre = 1;
constexpr int32_t kEtatTitreActif = 1;
constexpr int32_t kEtatTitreInactif = 2;
constexpr int32_t kPartieBoutonIconiser = 15;
constexpr int32_t kEtatBoutonNormal = 1;
constexpr int32_t kEtatBoutonSurvole = 2;
constexpr int32_t kEtatBoutonInactif = 4;
// The text kind of a title drawn as a tagged text.
constexpr uint32_t kGenreTexteTitre = 1;
// The style bits that a maximised shaped window or MDI frame loses while the system repaints its caption:
// WS_MAXIMIZE, WS_CAPTION and WS_MAXIMIZEBOX.
constexpr LONG_PTR kMasqueSansTitre = static_cast<LONG_PTR>(static_cast<int32_t>(0xFE3EFFFF));
// The predefined action of a button that stands for the activity module's caption button.
constexpr int32_t kActionBoutonQRV = 34;
// The colour of the caption button's face without themes.
constexpr uint32_t kCouleurFaceBouton = ox::kCouleur3DFace;
// A window parked off-screen stands at this position.
constexpr LONG kPositionHorsEcran = -4000;

DWORD nStyle(HWND hWnd) { return static_cast<DWORD>(GetWindowLongPtrW(hWnd, GWL_STYLE)); }

// The character set of a code page, for a font.
BYTE nJeuCaracteresDe(int32_t nPageCode) {
  CHARSETINFO info{};
  if (TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<uintptr_t>(nPageCode)), &info, TCI_SRCCODEPAGE))
    return static_cast<BYTE>(info.ciCharset);
  return DEFAULT_CHARSET;
}

// A copy of a region, which the system may take for a window while the original stays the caller's.
HRGN hCopieRegion(HRGN hRegion) {
  if (!hRegion) return nullptr;
  HRGN hCopie = CreateRectRgn(0, 0, 0, 0);
  CombineRgn(hCopie, hRegion, nullptr, RGN_COPY);
  return hCopie;
}

// Where the client area starts in the window: the frame offsets.
POINT OrigineClient(HWND hWnd) {
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  POINT origine{};
  ClientToScreen(hWnd, &origine);
  return POINT{origine.x - fenetre.left, origine.y - fenetre.top};
}

}  // namespace

// ---- The tagged title

bool CFenetre::bPageCodeTitre() {
  const int32_t nPageCode = Liens().nPageCode;
  return nPageCode != -1 && nPageCode != 0;
}

bool CFenetre::bTitreParBibliotheque() {
  const bool bForces = gpclContexteApplication && gpclContexteApplication->bEstTitresBalisesForces();
  return TitreIcones().sTitre.nChercheCaractere(kEchappement) >= 0 || (bForces && !::bThemeActif()) || bPageCodeTitre();
}

bool CFenetre::bTitreBalise() {
  const bool bForces = gpclContexteApplication && gpclContexteApplication->bEstTitresBalisesForces();
  return TitreIcones().sTitre.nChercheCaractere(kEchappement) >= 0 || (bForces && !::bThemeActif()) ||
         bPeintBarreMenu();
}

bool CFenetre::bFormeSansTitre() {
  const HWND hWnd = hGetHwnd();
  const bool bSansTitre = !Cadre().bBarreTitre || Cadre().bSansBordure();
  return Cadre().regionFenetre && bSansTitre && hWnd && !IsIconic(hWnd);
}

void CFenetre::GetRectTexteTitre(RECT& rect) {
  rect = RECT{};
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  const DWORD nStyleFenetre = nStyle(hWnd);
  const DWORD nStyleEtendu = static_cast<DWORD>(GetWindowLongPtrW(hWnd, GWL_EXSTYLE));
  // The border: a modal dialog frame and a fixed frame have the fixed one, a sizing frame its own.
  const bool bBordDimensionnement = !(nStyleEtendu & WS_EX_DLGMODALFRAME) && (nStyleFenetre & WS_THICKFRAME);
  const int32_t cx = GetSystemMetrics(bBordDimensionnement ? SM_CXSIZEFRAME : SM_CXFIXEDFRAME);
  const int32_t cy = GetSystemMetrics(bBordDimensionnement ? SM_CYSIZEFRAME : SM_CYFIXEDFRAME);
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  rect = RECT{cx, cy, (fenetre.right - fenetre.left) - cx, cy + GetSystemMetrics(SM_CYSIZE)};
  // The system buttons' room, and the system menu's.
  const int32_t nBouton = GetSystemMetrics(SM_CXSIZE) + 1;
  if (nStyleFenetre & WS_SYSMENU) rect.right -= nBouton + 2;
  rect.right -= 2 * nBouton;
  // The icon's room.
  const bool bIcone = (nStyleFenetre & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) ? (nStyleFenetre & WS_SYSMENU) != 0
                                                                          : !(nStyleFenetre & WS_POPUP);
  if (bIcone) rect.left += ::bThemeActif() ? GetSystemMetrics(SM_CXSMICON) + 4 : GetSystemMetrics(SM_CXSIZE) + 2;
}

void CFenetre::DessineTitreBalise(HDC hdc) {
  const HWND hWnd = hGetHwnd();
  if (!hdc || !hWnd) return;
  CStyleTexte style;
  NONCLIENTMETRICSW metriques{};
  metriques.cbSize = ox::kTailleMetriquesNonClient;
  LOGFONTW police{};
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, ox::kTailleMetriquesNonClient, &metriques, 0))
    police = metriques.lfCaptionFont;
  if (bPageCodeTitre()) {
    style.SetPageCode(Liens().nPageCode);
    police.lfCharSet = nJeuCaracteresDe(Liens().nPageCode);
  }
  style.SetPolice(police);
  style.SetCouleur(GetSysColor(COLOR_CAPTIONTEXT));

  RECT zone{};
  GetRectTexteTitre(zone);
  if (bEstWindowsVista() && !bRenduNonClientDWM()) zone.left += IsZoomed(hWnd) ? 6 : 2;
  if (bEstWindows7()) zone.top += 3;

  const ox::ScopedDcState sauvegarde(hdc);
  IntersectClipRect(hdc, zone.left, zone.top, zone.right, zone.bottom);
  // The caption's background under the text, except on Windows Vista itself, whose caption takes no overdrawing.
  if (::bThemeActif() && (!bEstWindowsVista() || bEstWindows7())) {
    CTheme theme;
    if (bOuvreTheme(theme, hWnd, kClasseThemeFenetre)) {
      RECT fenetre{};
      GetWindowRect(hWnd, &fenetre);
      const RECT fond{0, 0, fenetre.right - fenetre.left, zone.bottom};
      nDessineFondTheme(theme, hdc, kPartieTitre, GetActiveWindow() == hWnd ? kEtatTitreActif : kEtatTitreInactif,
                        fond);
    }
  }
  style.SetRect(zone);
  CDessinTexteBalise dessin(&style, TitreIcones().sTitre.pszOuVide());
  CContexteDessin contexte(hdc, POINT{}, 0);
  dessin.Dessine(&contexte, kGenreTexteTitre, 0, &zone);
  contexte.LiberePeintre();
}

void CFenetre::PeintAjoutsTitre(HDC hdc) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || bFormeSansTitre()) return;
  const ox::WindowDc propre = hdc ? ox::WindowDc() : ox::WindowDc::Whole(hWnd);
  const HDC hCible = hdc ? hdc : propre.get();
  if (!hCible) return;
  // A lone internal window shown in the window paints its own caption.
  const CChamp* pclInterne = pclGetFenInterneSupportee();
  const bool bInterneSeule =
      pclInterne && pclInterne->nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::InternalWindowLocked);
  const int32_t nCadre = Cadre().nCadre;
  if (bTitreParBibliotheque() && Cadre().bBarreTitre && nCadre != static_cast<int32_t>(ox::WindowFrameKind::kThin) &&
      nCadre != static_cast<int32_t>(ox::WindowFrameKind::kBorderless) && !bInterneSeule)
    DessineTitreBalise(hCible);
  if (bBoutonQRVNonClient()) DessineBoutonQRV(hCible, true);
}

void CFenetre::RepeintTitre(HRGN hRegion) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || bFormeSansTitre()) return;
  if (!bEstSuspendu() || bForcePeintureCadre() || (Mdi().bParentMdi() && bFilleMDIAgrandie())) {
    PeintNonClient(hRegion, nullptr);
    PeintAjoutsTitre(nullptr);
    return;
  }
  // Drawing is suspended: only the system's caption is painted, when it shows the window's title.
  if (Mdi().bFilleMdi()) {
    if (bEnFermeture()) return;
    if (const CFenetre* pclParent = Mdi().pclPremierActif; pclParent && pclParent->bEstSuspendu()) return;
  } else if (!bEstWindowsVista() || !bRenduNonClientDWM() ||
             !(bTitreBalise() || Cadre().nCadre == static_cast<int32_t>(ox::WindowFrameKind::kNormal))) {
    return;
  }
  const int32_t bAvant = std::exchange(TitreIcones().bPeintureNonClientEnCours, 1);
  ProcDefaut(hWnd, WM_NCPAINT, reinterpret_cast<WPARAM>(hRegion), 0);
  TitreIcones().bPeintureNonClientEnCours = bAvant;
}

// ---- The protected default processing

LRESULT CFenetre::nTraiteDefautProtege(UINT nMessage, WPARAM wParam, LPARAM lParam, bool& bDefautSeul) {
  bDefautSeul = true;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return 0;
  if (IsIconic(hWnd) && !GetParent(hWnd)) return ProcDefaut(hWnd, nMessage, wParam, lParam);
  // A borderless window with caption buttons keeps the system from drawing a caption over its shape.
  const bool bFormeAvecBoutons =
      (nStyle(hWnd) & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) && Cadre().bSansBordure();
  if (bFormeSansTitre() && !IsZoomed(hWnd) && !bFormeAvecBoutons) return ProcDefaut(hWnd, nMessage, wParam, lParam);
  const bool bProtection = (bEstSuspendu() && !bModeCadreEtendu()) ||
                           (!Cadre().regionFenetre && bTitreParBibliotheque()) || bBoutonQRVNonClient() ||
                           bPeintBarreMenu() || bMaximiseeSansCadre() || bFormeAvecBoutons;
  if (!bProtection) return ProcDefaut(hWnd, nMessage, wParam, lParam);

  // What waits to be painted now is painted after the default processing, whatever the protection hid meanwhile.
  const ox::GdiObject<HRGN> miseAJour(CreateRectRgn(0, 0, 0, 0));
  GetUpdateRgn(hWnd, miseAJour.get(), FALSE);
  ox::EtatProtectionTitre etat;
  const bool bProtege = bProtegeTitre(etat, nMessage);
  const int32_t bAvant = std::exchange(TitreIcones().bPeintureNonClientEnCours, 1);
  const LRESULT lResultat = ProcDefaut(hWnd, nMessage, wParam, lParam);
  TitreIcones().bPeintureNonClientEnCours = bAvant;
  if (bProtege) RestaureTitre(etat);
  if (IsWindow(hWnd)) InvalidateRgn(hWnd, miseAJour.get(), FALSE);
  bDefautSeul = false;
  return lResultat;
}

bool CFenetre::bProtegeTitre(ox::EtatProtectionTitre& etat, UINT nMessage) {
  etat = ox::EtatProtectionTitre{};
  const HWND hWnd = hGetHwnd();
  ox::WindowTitle& titre = TitreIcones();
  if ((gpclContexteApplication && gpclContexteApplication->bEstSansProtectionTitre()) || bEnCreation() || !hWnd ||
      !IsWindowVisible(hWnd) || titre.bProtectionEnCours)
    return false;
  RECT fenetre{};
  GetWindowRect(hWnd, &fenetre);
  if (fenetre.left == kPositionHorsEcran && fenetre.top == kPositionHorsEcran) return false;

  titre.bProtectionEnCours = 1;
  etat.bSuspendu = bEstSuspendu();
  SetSuspendu(true);
  etat.nStyle = static_cast<LONG_PTR>(nStyle(hWnd));
  const bool bZoom = IsZoomed(hWnd) != 0;
  const HRGN hRegion = Cadre().regionFenetre.get();
  const bool bCadreSysteme = Cadre().nCadre == static_cast<int32_t>(ox::WindowFrameKind::kNormal);
  if ((bEstWindowsVista() && bRenduNonClientDWM() && bCadreSysteme) ||
      (bModeCadreEtendu() && bPeintBarreMenu() && bMenuDessine() && !bMenuDansForme())) {
    // The whole window is held still while the system paints.
    LockWindowUpdate(hWnd);
    etat.bMiseAJourVerrouillee = 1;
  } else if ((bZoom && hRegion) || (bZoom && Mdi().bParentMdi())) {
    // Without its caption bits for the time of it, the system paints no caption.
    SetStyleFenetre(static_cast<DWORD>(etat.nStyle & kMasqueSansTitre));
    etat.bStyleChange = 1;
  } else if (!hRegion && bEstWindowsXPMin() && bRenduNonClientDWM() && !bCompositionDWMActive() &&
             (nMessage == WM_NCACTIVATE || nMessage == WM_ACTIVATE)) {
    etat.bTitreARepeindre = 1;
  } else if (Cadre().bSansBordure() && !bModeCadreEtendu()) {
    // The window's region is limited to its client area for the time of it.
    ox::GdiObject<HRGN> precedente(CreateRectRgn(0, 0, fenetre.right - fenetre.left, fenetre.bottom - fenetre.top));
    const bool bIconiqueAuDebut = EtatMessages().bCommandeSystemeEnCours && EtatMessages().bCommandeIconique;
    if (GetWindowRgn(hWnd, precedente.get()) == ERROR || bIconiqueAuDebut) precedente.reset();
    // During a restore from the minimised state the window keeps its region: only its caption is repainted.
    if (!bIconiqueAuDebut) {
      const POINT origine = OrigineClient(hWnd);
      RECT client{origine.x, origine.y, origine.x + Geometrie().nLargeurClient + Memorisation().nExtensionLargeur,
                  origine.y + Geometrie().nHauteurClient + Memorisation().nExtensionHauteur};
      if (bEstWindowsVista() && Cadre().bFormePersonnalisee)
        InflateRect(&client, -GetSystemMetrics(SM_CXSIZEFRAME), -GetSystemMetrics(SM_CXSIZEFRAME));
      ox::GdiObject<HRGN> temporaire(CreateRectRgnIndirect(&client));
      if (precedente) CombineRgn(temporaire.get(), temporaire.get(), precedente.get(), RGN_AND);
      // The system owns the region from here on.
      if (SetWindowRgn(hWnd, temporaire.get(), FALSE)) static_cast<void>(temporaire.release());
      etat.bRegionChangee = 1;
      etat.regionPrecedente = std::move(precedente);
    }
    etat.bTitreARepeindre = 1;
  }
  return true;
}

void CFenetre::RestaureTitre(ox::EtatProtectionTitre& etat) {
  ox::WindowTitle& titre = TitreIcones();
  if (!titre.bProtectionEnCours) return;
  const HWND hWnd = hGetHwnd();
  SetSuspendu(etat.bSuspendu != 0);
  if (hWnd && etat.bRegionChangee) {
    // The region before, or the custom shape's, or none; the system takes it.
    ox::GdiObject<HRGN> region = std::move(etat.regionPrecedente);
    if (!region && Cadre().bFormePersonnalisee) region.reset(hCopieRegion(Cadre().regionFenetre.get()));
    if (SetWindowRgn(hWnd, region.get(), FALSE)) static_cast<void>(region.release());
  }
  etat.regionPrecedente.reset();
  if (hWnd && etat.bStyleChange) SetStyleFenetre(static_cast<DWORD>(etat.nStyle));
  if (etat.bMiseAJourVerrouillee) LockWindowUpdate(nullptr);
  if (hWnd && etat.bTitreARepeindre) {
    RECT texte{};
    GetRectTexteTitre(texte);
    const int32_t nLargeur = Geometrie().nLargeurClient;
    const int32_t nHauteur = Geometrie().nHauteurClient;
    const LONG nBande = texte.bottom + 8;
    RECT zone{0, 0, nLargeur, nBande};
    const POINT origine = OrigineClient(hWnd);
    if (origine.x == 0 && origine.y == 0) {
      Invalide(&zone, 1);
      // A caption-less borderless window draws its frame bands along the client area's edges too.
      const bool bSansTitre = !(etat.nStyle & WS_CAPTION) || IsZoomed(hWnd);
      if (Cadre().bSansBordure() && bSansTitre) {
        const RECT bandes[] = {{0, nHauteur - nBande, nLargeur, nHauteur},
                               {0, 0, nBande, nHauteur},
                               {nLargeur - nBande, 0, nLargeur, nHauteur}};
        for (const RECT& bande : bandes) Invalide(&bande, 1);
        if (CChamp* pclPoignee = Menus().pclPoignee) pclPoignee->Invalide(nullptr, ox::kInvalidateErase);
      }
    } else {
      OffsetRect(&zone, -origine.x, -origine.y);
      Redessine(&zone);
    }
  }
  titre.bProtectionEnCours = 0;
}

// ---- The caption button of the activity module

bool CFenetre::bBoutonQRVVisible() {
  return Liens().pclFenetreQRV && Cadre().bBarreTitre && !Cadre().bFormePersonnalisee && !Ouverture().bFenetrePopup &&
         !Liens().bBoutonQRV;
}

bool CFenetre::bBoutonQRVNonClient() { return bBoutonQRVVisible() && !bRenduNonClientDWM(); }

bool CFenetre::bBoutonQRVClient() {
  if (!bBoutonQRVVisible() || bBoutonQRVNonClient()) return false;
  int32_t& nCache = TitreIcones().nBoutonQRVClient;
  if (nCache == 0) {
    // A button of the window that stands for it, or a control lying where it would go, keeps it out.
    CChamp* pclBouton = pclChercheBoutonParCode(kActionBoutonQRV);
    bool bLibre = !(pclBouton && pclBouton->bEstVisible());
    if (bLibre) {
      RECT rc{};
      GetRectBoutonQRVClient(rc);
      const POINT points[] = {
          {rc.left, rc.top}, {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}, {rc.right - 1, rc.bottom - 1}};
      for (const POINT& point : points) bLibre = bLibre && !Conteneur().pclChampEnPoint(point);
    }
    nCache = bLibre ? 1 : -1;
  }
  return nCache > 0;
}

void CFenetre::GetRectBoutonQRVTitre(RECT& rect) {
  rect = RECT{};
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  const DWORD nStyleFenetre = nStyle(hWnd);
  const int32_t W = GetSystemMetrics(SM_CXSIZE) - 1;
  RECT client{};
  GetClientRect(hWnd, &client);
  // The room of the system buttons on the caption's right.
  int32_t X = 0;
  if (nStyleFenetre & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))
    X = 3 * (W + 2);
  else if (nStyleFenetre & WS_SYSMENU)
    X = Cadre().bBoutonAide ? 2 * W + 6 : W + 6;
  const POINT origine = OrigineClient(hWnd);
  // Its top follows the caption's: 2 pixels below the top of the caption's text zone.
  RECT texte{};
  GetRectTexteTitre(texte);
  rect.left = client.right - X - W + origine.x - 2;
  rect.top = texte.top + 2;
  rect.right = rect.left + W;
  rect.bottom = rect.top + GetSystemMetrics(SM_CYCAPTION) - 5;
}

void CFenetre::GetRectBoutonQRVClient(RECT& rect) {
  const int32_t W = GetSystemMetrics(SM_CXSIZE) - 1;
  RECT client{};
  if (const HWND hWnd = hGetHwnd()) GetClientRect(hWnd, &client);
  rect.left = client.right - W - 2;
  rect.top = 2;
  rect.right = rect.left + W;
  rect.bottom = GetSystemMetrics(SM_CYCAPTION) - 3;
}

bool CFenetre::bDessineFondBoutonQRVTheme(HDC hdc, const RECT* pRect, bool bEnfonce, int32_t x, int32_t y) {
  const HWND hWnd = hGetHwnd();
  if (!hdc || !pRect || !hWnd || !::bThemeActif()) return false;
  CTheme theme;
  if (!bOuvreTheme(theme, hWnd, kClasseThemeFenetre)) return false;
  int32_t nEtat = kEtatBoutonNormal;
  if (PtInRect(pRect, POINT{x, y}))
    nEtat = kEtatBoutonSurvole + (bEnfonce ? 1 : 0);
  else if (GetActiveWindow() != hWnd)
    nEtat = kEtatBoutonInactif;
  nDessineFondTheme(theme, hdc, kPartieBoutonIconiser, nEtat, *pRect);
  // The minimise glyph is covered with the face's own colour: the button is empty for the module's glyph.
  RECT glyphe = *pRect;
  InflateRect(&glyphe, -4, -3);
  const COLORREF nFace = GetPixel(hdc, glyphe.right - 1, glyphe.top);
  if (nFace != CLR_INVALID) FillRect(hdc, &glyphe, ox::GdiObject<HBRUSH>(CreateSolidBrush(nFace)).get());
  return true;
}

void CFenetre::DessineBoutonQRV(HDC hdc, bool bDansTitre) {
  const HWND hWnd = hGetHwnd();
  IFenetreActivite* pclQRV = Liens().pclFenetreQRV;
  if (!hdc || !hWnd || !pclQRV) return;
  RECT rc{};
  POINT curseur{};
  GetCursorPos(&curseur);
  if (bDansTitre) {
    GetRectBoutonQRVTitre(rc);
    RECT fenetre{};
    GetWindowRect(hWnd, &fenetre);
    curseur.x -= fenetre.left;
    curseur.y -= fenetre.top;
  } else {
    GetRectBoutonQRVClient(rc);
    ScreenToClient(hWnd, &curseur);
  }
  const bool bEnfonce = TitreIcones().bBoutonQRVEnfonce != 0;
  if (!bDessineFondBoutonQRVTheme(hdc, &rc, bEnfonce, curseur.x, curseur.y)) {
    const bool bPresse = bEnfonce && PtInRect(&rc, curseur);
    DrawFrameControl(hdc, &rc, DFC_CAPTION, DFCS_CAPTIONRESTORE | (bPresse ? DFCS_PUSHED : 0));
    RECT face = rc;
    InflateRect(&face, -2, -2);
    FillRect(hdc, &face, ox::GdiObject<HBRUSH>(CreateSolidBrush(nCouleurRGB(kCouleurFaceBouton))).get());
  }
  pclQRV->DessineBouton(hdc, &rc, 0);
}

// ---- Pressing and releasing the caption button

void CFenetre::RedessineBoutonQRV(const RECT& rect, bool bDansTitre) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  if (!bDansTitre) {
    InvalidateRect(hWnd, &rect, TRUE);
    return;
  }
  // The caption button's rectangle is in window coordinates; the redraw takes client ones.
  RECT rc = rect;
  const POINT origine = OrigineClient(hWnd);
  OffsetRect(&rc, -origine.x, -origine.y);
  Redessine(&rc);
}

bool CFenetre::bPlaceBoutonQRV(POINT& point, RECT& rect) {
  const HWND hWnd = hGetHwnd();
  const bool bDansTitre = bBoutonQRVNonClient();
  if (!bDansTitre) {
    GetRectBoutonQRVClient(rect);
    return false;
  }
  const POINT origine = OrigineClient(hWnd);
  point.x += origine.x;
  point.y += origine.y;
  GetRectBoutonQRVTitre(rect);
  return true;
}

bool CFenetre::bEnfonceBoutonTitre(int32_t x, int32_t y) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !bBoutonQRVVisible()) return false;
  POINT point{x, y};
  if (bBoutonQRVNonClient()) ScreenToClient(hWnd, &point);
  RECT rc{};
  const bool bDansTitre = bPlaceBoutonQRV(point, rc);
  if (!PtInRect(&rc, point)) return false;
  SetCapture(hWnd);
  TitreIcones().bBoutonQRVEnfonce = 1;
  RedessineBoutonQRV(rc, bDansTitre);
  return true;
}

bool CFenetre::bRelacheBoutonTitre(int32_t x, int32_t y) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !bBoutonQRVVisible()) return false;
  POINT point{x, y};
  RECT rc{};
  const bool bDansTitre = bPlaceBoutonQRV(point, rc);
  ox::WindowTitle& titre = TitreIcones();
  // The capture is the caller's to release.
  if (!PtInRect(&rc, point)) {
    if (std::exchange(titre.bBoutonQRVEnfonce, 0)) RedessineBoutonQRV(rc, bDansTitre);
    return false;
  }
  titre.bBoutonQRVEnfonce = 0;
  RedessineBoutonQRV(rc, bDansTitre);
  if (IFenetreActivite* pclQRV = Liens().pclFenetreQRV) pclQRV->ActionBouton(hWnd);
  return true;
}
