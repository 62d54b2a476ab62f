// Planes of a window: the window shows one plane at a time, and the controls of the other planes are hidden. A
// control whose plane is 0 shows on every plane. Changing the displayed plane shows and hides the native windows of
// the controls concerned in one batch of deferred window positions, then moves the focus off a control that the
// change hid.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <utility>

#include <ox220obj/image_module.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_stacking.h"
#include "controls/base/keep_alive.h"
#include "controls/base/paint_options.h"
#include "controls/base/windowed_control.h"
#include "core/errors/error.h"
#include "core/files/path_split.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "windows/window/hidden_caption.h"
#include "windows/window/window.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"

namespace {

// The focus mode with which a plane change moves the focus off a control it hid.
constexpr int32_t kFocusApresPlan = 6;
// Invalidation that erases the background too.
constexpr uint32_t kInvalideEfface = 0x1;

// The control is on the plane: its main plane is 0 (every plane) or the plane, or the plane is one of its others.
bool bSurPlan(const ox::Stacking& empilement, int32_t nPlan) {
  if (empilement.nCouche == ox::kEveryLayer || nPlan == ox::kEveryLayer || empilement.nCouche == nPlan) return true;
  return std::find(empilement.tabCouches.begin(), empilement.tabCouches.end(), nPlan) != empilement.tabCouches.end();
}

// A plane change from one plane to another shows or hides the control.
bool bConcerneParPlan(CChamp& champ, int32_t nAncien, int32_t nNouveau) {
  const ox::Stacking* pclEmpilement = champ.pclGetEmpilement();
  if (!pclEmpilement || pclEmpilement->nCouche == ox::kEveryLayer) return false;
  return bSurPlan(*pclEmpilement, nAncien) != bSurPlan(*pclEmpilement, nNouveau);
}

// What a window's image holds: its frame, client area, background and child windows.
// The extension that a single window image keeps as it is; any other gets ".BMP".
constexpr const wchar_t* kExtensionImage = L".bmp";
constexpr const wchar_t* kExtensionAjoutee = L".BMP";
// The name of the image of plane p: the file name and p + 1 on two digits.
constexpr const wchar_t* kFormatImagePlan = L"%s.B%02d";

}  // namespace

int32_t CFenetre::nGetCoucheCourantePropre() { return PeintureFenetre().nPlanAffiche; }

void CFenetre::ChangePlan(int32_t nNouveau) {
  // 1.
  const int32_t nAncien = PeintureFenetre().nPlanAffiche;
  if (nNouveau == nAncien) return;
  const ox::KeepAlive alive(*this);
  // 2. While the window's drawing is suspended the controls act on their windows at once.
  const bool bSuspendu = bEstSuspendu();
  HDWP hLot = BeginDeferWindowPos(std::max(FocusFenetre().lstChamps.nNombre(), 1));
  HDWP* phLot = !bSuspendu && hLot ? &hLot : nullptr;
  // 3. A window that may be captured for an effect suspends its own drawing for the change.
  const bool bAutoSuspension = bPeutCapturerPourEffet(false) && !bSuspendu;
  if (bAutoSuspension) SetSuspendu(true);
  // 4.
  PeintureFenetre().nPlanAffiche = nNouveau;
  // 5.
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclChamp : champs) {
    if (!pclChamp->bAFenetreSysteme()) continue;
    const HWND hChamp = pclChamp->hGetHwnd();
    if (pclChamp->pclGetConteneurControleEnglobant(true, nullptr)) {
      // Inside a container control: the effective visibility decides.
      const bool bVoulu = pclChamp->bEstVisible();
      if (bVoulu != (IsWindowVisible(hChamp) != 0)) pclChamp->MontreFenetre(bVoulu ? SW_SHOW : SW_HIDE);
    } else if (bConcerneParPlan(*pclChamp, nAncien, nNouveau)) {
      if (CChampWin32* pclWin32 = pclChamp->pclGetChampWin32()) {
        // The control's own plane change: a list, for one, takes up the room that it finds under its rows.
        pclWin32->ChangeCouche(nAncien, nNouveau, phLot, ox::kLayerOfTheWindow);
      } else {
        const ox::Stacking& empilement = *pclChamp->pclGetEmpilement();
        const bool bVoulu = bSurPlan(empilement, nNouveau) && pclChamp->EtatAffichage().bVisible;
        pclChamp->SetVisibiliteFenetre(bVoulu ? SW_SHOW : SW_HIDE, phLot, GetParent(hChamp));
      }
    }
    if (!alive.Continue()) break;
  }
  // 6.
  if (hLot) EndDeferWindowPos(hLot);
  // 7.
  if (bAutoSuspension && alive.Continue()) {
    SuspendDessin(false);
    Invalide(nullptr, kInvalideEfface);
    if (EtatAffichage().bVisible) RedessineMaintenant(nullptr);
  }
}

int32_t CFenetre::nGetPlanMax() {
  int32_t nMax = 0;
  for (CChamp* pclChamp : FocusFenetre().lstChamps) {
    const ox::Stacking* pclEmpilement = pclChamp->pclGetEmpilement();
    if (!pclEmpilement) continue;
    nMax = std::max(nMax, pclEmpilement->nCouche);
    for (int32_t nPlan : pclEmpilement->tabCouches) nMax = std::max(nMax, nPlan);
  }
  return nMax;
}

void CFenetre::SetPlan(CValeur& valeur) {
  // 1, 2.
  const int32_t nPlan = nEntierPropriete(valeur);
  if (!hGetHwnd()) return;
  // 3. A window that only carries an internal window hands the plane to it and changes nothing of its own, unless
  // its control is of kind 42, which the window's own planes show and hide.
  if (gpclContexteApplication && gpclContexteApplication->bEstFenetresInternesHebergees() &&
      bNommeSupportFenInterne() && !bSupportFenInterne42()) {
    if (CChamp* pclInterne = pclGetFenInterneSupportee()) {
      const ox::KeepAlive interne(*pclInterne);
      pclInterne->SetProprieteParId(Property::Planes, valeur);
    }
    return;
  }
  // 4. Where the focus was, and whether it showed.
  const HWND hFocusAvant = GetFocus();
  const bool bFocusVisible = hFocusAvant && IsWindowVisible(hFocusAvant);
  // 5. The plane change's transition is captured before the change and played after it.
  const int32_t nAncien = PeintureFenetre().nPlanAffiche;
  const bool bCapture = bPrepareEffetPlan(nAncien, nPlan);
  // 6.
  const ox::KeepAlive alive(*this);
  ChangePlan(nPlan);
  if (!alive.Continue() || !hGetHwnd()) return;
  // 7.
  if (bCapture) {
    LanceEffetPlan(nAncien, nPlan);
    if (!alive.Continue() || !hGetHwnd()) return;
  }
  // 8. The focus leaves a control that the change hid.
  if (bFocusVisible && GetFocus() == hFocusAvant && !IsWindowVisible(hFocusAvant)) {
    CChamp* pclFocus = CChamp::pclGetChampParHwnd(hFocusAvant);
    Conteneur().DeplaceFocusInverse(pclFocus, kFocusApresPlan);
  }
  // 9.
  if (!bEstSuspendu() && gpclContexteApplication) gpclContexteApplication->MetAJourFenetres();
}

void CFenetre::GetPlan(CValeur& resultat) { resultat.SetEntier(PeintureFenetre().nPlanAffiche); }

bool CFenetre::bEnregistreImagePlan(const wchar_t* pszFichier, int32_t nPlan) {
  const ox::KeepAlive vivante(*this);
  ChangePlan(nPlan);
  const HWND hWnd = hGetHwnd();
  if (!vivante.Continue() || !hWnd) return false;
  RECT rc{};
  GetWindowRect(hWnd, &rc);
  const ox::WindowDc fenetre = ox::WindowDc::Whole(hWnd);
  const HDC hdcFenetre = fenetre.get();
  if (!hdcFenetre) return false;
  bool bEcrit = false;
  {
    CDCMemoire memoire;
    if (memoire.bCree(hdcFenetre, rc.right - rc.left, rc.bottom - rc.top, 0, 0)) {
      // The window draws itself while it is hidden: its frame by the system, its content and every control by the
      // library, as a capture whose controls paint as usual.
      const int32_t bCaptureAvant = std::exchange(m_ouverture.bCaptureEnCours, 1);
      const int32_t bImageAvant = std::exchange(PeintureFenetre().bImageEnCours, 1);
      SendMessageW(hWnd, WM_PRINT, reinterpret_cast<WPARAM>(memoire.hDC), PRF_NONCLIENT | PRF_ERASEBKGND);
      ox::PeintTitreFenetreCachee(hWnd, memoire.hDC, rc);
      POINT client{0, 0};
      ClientToScreen(hWnd, &client);
      POINT avant{};
      SetViewportOrgEx(memoire.hDC, client.x - rc.left, client.y - rc.top, &avant);
      PeintDansDC(memoire.hDC, 0, nullptr);
      SetViewportOrgEx(memoire.hDC, avant.x, avant.y, nullptr);
      PeintureFenetre().bImageEnCours = bImageAvant;
      m_ouverture.bCaptureEnCours = bCaptureAvant;
      // The module reads the bitmap once it is out of the memory context.
      GdiFlush();
      SelectObject(memoire.hDC, memoire.hAncien);
      IModuleImage* pclModule = gpclContexteApplication ? gpclContexteApplication->pclGetModuleImage() : nullptr;
      if (pclModule && vivante.Continue())
        bEcrit = pclModule->nSauveBitmap(memoire.hBitmap, pszFichier, ox::kImageFileBmp, 0, nullptr) != 0;
      memoire.hAncien = SelectObject(memoire.hDC, memoire.hBitmap);
    }
  }
  return bEcrit;
}

int32_t CFenetre::nEnregistreImages(const wchar_t* pszFichier) {
  if (!pszFichier || !pszFichier[0]) return 0;
  try {
    bCree(false, nullptr, true, nullptr);
  } catch (const CXError&) {
    return 0;
  }
  if (!hGetHwnd()) return 0;
  const int32_t nPlanMax = nGetPlanMax();
  if (nPlanMax == 0) {
    wchar_t szExtension[ox::kPathPartCapacity] = {};
    SepareChemin(pszFichier, nullptr, nullptr, nullptr, szExtension);
    CChaine sFichier;
    sFichier.Affecte(pszFichier);
    if (_wcsicmp(szExtension, kExtensionImage) != 0) sFichier.Ajoute(kExtensionAjoutee);
    return bEnregistreImagePlan(sFichier.pszOuVide(), 0) ? 1 : 0;
  }
  int32_t nEcrits = 0;
  for (int32_t nPlan = 0; nPlan <= nPlanMax; ++nPlan) {
    CChaine sFichier;
    sFichier.AjouteFormate(kFormatImagePlan, pszFichier, nPlan + 1);
    if (!bEnregistreImagePlan(sFichier.pszOuVide(), nPlan)) break;
    ++nEcrits;
  }
  return nEcrits;
}

void ox::PeintTitreFenetreCachee(HWND hWnd, HDC hdc, const RECT& rcFenetre) {
  constexpr UINT kDessinTitre = DC_ACTIVE | DC_TEXT | DC_ICON | DC_GRADIENT;
  if ((GetWindowLongW(hWnd, GWL_STYLE) & WS_CAPTION) != WS_CAPTION || IsWindowVisible(hWnd)) return;
  POINT client{0, 0};
  ClientToScreen(hWnd, &client);
  const int32_t nBord = client.x - rcFenetre.left;
  const RECT titre{nBord, nBord, (rcFenetre.right - rcFenetre.left) - nBord, client.y - rcFenetre.top};
  if (titre.bottom > titre.top) DrawCaption(hWnd, hdc, &titre, kDessinTitre);
}
