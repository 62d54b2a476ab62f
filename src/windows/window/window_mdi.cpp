// A window's parent, the windows that depend on it, and the MDI children of an MDI parent: walking, activating,
// restoring and asking them whether they accept to close.
#include <windows.h>

#include <utility>
#include <vector>

#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/base/keep_alive.h"
#include "core/objects/reference_snapshot.h"
#include "windows/mdi/mdi_client.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_closing.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_mdi.h"

namespace {

// The flag of `Invalide` that erases the background too.
constexpr uint32_t kInvalidateErase = 0x1;

}  // namespace

CFenetre* pclGetFenetreParente(HWND hWnd) {
  if (!hWnd) return nullptr;
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(hWnd);
  if (!pclChamp || pclChamp->nGetType() != static_cast<int32_t>(ox::ControlType::Window)) return nullptr;
  return static_cast<CFenetre*>(pclChamp);
}

// ---- The MDI client

HWND CFenetre::hGetClientMDI() {
  return m_mdi.bParentMdi() && m_mdi.pclClientMDI ? m_mdi.pclClientMDI->hGetHwnd() : nullptr;
}

void CFenetre::CreeClientMDI() {
  if (!m_mdi.bParentMdi()) return;
  LibereClientMDI();
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  auto* pclClient = new CFenetreMDI(this);
  m_mdi.pclClientMDI = pclClient;
  pclClient->ChargeImageFond(m_mdi.sImageMDI.pszOuVide());
  RECT rcZone{};
  GetRectZoneChamps(rcZone);
  if (!pclClient->bCreeClient(rcZone)) {
    LibereClientMDI();
    return;
  }
  pclClient->AppliqueStyleFenetre();
  ShowWindow(pclClient->hGetHwnd(), SW_SHOW);
}

void CFenetre::LibereClientMDI() {
  CFenetreMDI* pclClient = std::exchange(m_mdi.pclClientMDI, nullptr);
  if (!pclClient) return;
  pclClient->DetruitFenetre();
  pclClient->nLibereReference();
}

void CFenetre::RedessineChampsSousClientMDI() {
  const HWND hClient = hGetClientMDI();
  if (!hClient) return;
  RECT rcClient{};
  GetWindowRect(hClient, &rcClient);
  ox::ReferenceSnapshot<CChamp> champs;
  for (CChamp* pclChamp : m_focus.lstChamps) champs.Add(pclChamp);
  for (CChamp* pclChamp : champs) {
    const HWND hChamp = pclChamp->hGetHwnd();
    RECT rcChamp{}, commun{};
    if (!hChamp || !IsWindowVisible(hChamp) || !GetWindowRect(hChamp, &rcChamp)) continue;
    if (!IntersectRect(&commun, &rcClient, &rcChamp)) continue;
    RedrawWindow(hChamp, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
}

// ---- The maximised child's caption buttons

bool CFenetre::bBoutonsFilleMDI() { return m_mdi.bParentMdi() && hGetHwnd() && bMenuDessine() && bFilleMDIAgrandie(); }

namespace {
// The system commands of the minimise, restore and close buttons.
constexpr WPARAM kCommandesBoutons[3] = {SC_MINIMIZE, SC_RESTORE, SC_CLOSE};
}  // namespace

// Where the client area begins in the window, as the drawn menu bar places itself.
POINT CFenetre::OrigineClientBarre() {
  POINT origine{};
  GetDecalageCadre(origine);
  if (hGetHwnd() && !IsIconic(hGetHwnd()) && !bEstDroiteAGauche()) origine = Geometrie().ptOrigineClient;
  return origine;
}

void CFenetre::GetRectBoutonsFilleMDI(RECT& rc) {
  GetRectBoutonsFille(rc);
  const POINT origine = OrigineClientBarre();
  OffsetRect(&rc, -origine.x, -origine.y);
}

bool CFenetre::bPresseBoutonsFilleMDI(int32_t x, int32_t y) {
  if (!bBoutonsFilleMDI()) return false;
  RECT rc{};
  GetRectBoutonsFilleMDI(rc);
  if (!PtInRect(&rc, POINT{x, y})) return false;
  Invalide(&rc, kInvalidateErase);
  return true;
}

bool CFenetre::bSurvoleBoutonsFilleMDI(int32_t x, int32_t y) {
  if (!bBoutonsFilleMDI()) return false;
  RECT rc{};
  GetRectBoutonsFilleMDI(rc);
  if (PtInRect(&rc, POINT{x, y})) {
    Redessine(&rc);
    return true;
  }
  if (GetCapture() != hGetHwnd()) return false;
  // The cursor left the buttons that a press captured it for.
  ReleaseCapture();
  Redessine(&rc);
  return true;
}

bool CFenetre::CliqueBoutonsFilleMDI(int32_t x, int32_t y) {
  if (!bBoutonsFilleMDI()) return false;
  RECT rc{};
  GetRectBoutonsFilleMDI(rc);
  if (!PtInRect(&rc, POINT{x, y})) return false;
  Redessine(&rc);
  CFenetre* pclFille = pclGetFilleMDIActive(false);
  const HWND hFille = pclFille ? pclFille->hGetHwnd() : nullptr;
  if (!hFille) return true;
  const POINT origine = OrigineClientBarre();
  const POINT point{x + origine.x, y + origine.y};
  RECT boutons[3]{};
  GetRectBoutonIconiserFille(boutons[0]);
  GetRectBoutonRestaurerFille(boutons[1]);
  GetRectBoutonFermerFille(boutons[2]);
  for (int32_t i = 0; i < 3; ++i) {
    if (!PtInRect(&boutons[i], point)) continue;
    SendMessageW(hFille, WM_SYSCOMMAND, kCommandesBoutons[i], 0);
    break;
  }
  return true;
}

bool CFenetre::bPresseNonClientFilleMDI(int32_t x, int32_t y) {
  if (!bBoutonsFilleMDI()) return false;
  RECT fenetre{};
  GetWindowRect(hGetHwnd(), &fenetre);
  const POINT point{x - fenetre.left, y - fenetre.top};
  RECT bloc{};
  GetRectBoutonsFille(bloc);
  if (PtInRect(&bloc, point)) {
    SetCapture(hGetHwnd());
    RECT rc{};
    GetRectBoutonsFilleMDI(rc);
    Redessine(&rc);
    return true;
  }
  RECT icone{};
  GetRectIconeFille(0, icone);
  return PtInRect(&icone, point) != FALSE;
}

// ---- MDI children

void CFenetre::MasqueClientMDI(bool bMasque) {
  const HWND hClient = hGetClientMDI();
  if (!Mdi().bParentMdi() || !hClient) return;
  if (bMasque) {
    SetWindowRgn(hClient, CreateRectRgn(0, 0, 0, 0), FALSE);
    return;
  }
  // The suspension of the window's drawing hides the client in the same way, until it ends.
  if (bEstSuspendu()) return;
  SetWindowRgn(hClient, nullptr, TRUE);
}

CFenetre* CFenetre::pclGetFilleMDIActive(bool bMemeEnFermeture) {
  const HWND hClient = hGetClientMDI();
  if (!hClient) return nullptr;
  const HWND hActive = reinterpret_cast<HWND>(SendMessageW(hClient, WM_MDIGETACTIVE, 0, 0));
  CFenetre* pclActive = pclGetFenetreParente(hActive);
  if (!pclActive || bMemeEnFermeture || !pclActive->m_fermeture.bFermetureEnCours) return pclActive;
  // A closing child still counts while another child can take its place.
  return GetWindow(hActive, GW_HWNDNEXT) || GetWindow(hActive, GW_HWNDPREV) ? pclActive : nullptr;
}

void CFenetre::ListeFillesMDI(std::vector<CChamp*>& filles) {
  const HWND hClient = hGetClientMDI();
  if (!hClient) return;
  for (HWND h = GetWindow(hClient, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
    if (CFenetre* pclFille = pclGetFenetreParente(h)) filles.push_back(pclFille);
}

CFenetre* CFenetre::pclGetFilleMDI(int32_t n) {
  const HWND hClient = hGetClientMDI();
  if (!hClient || n < 1) return nullptr;
  int32_t i = 1;
  for (HWND h = GetWindow(hClient, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT), ++i)
    if (i == n) return pclGetFenetreParente(h);
  return nullptr;
}

void CFenetre::InvalideFillesMDI() {
  std::vector<CChamp*> filles;
  ListeFillesMDI(filles);
  for (CChamp* pclFille : filles) static_cast<CFenetre*>(pclFille)->Invalide(nullptr, 0);
}

void CFenetre::RestaureFillesMDI() {
  const HWND hClient = hGetClientMDI();
  if (!hClient) return;
  for (HWND h = GetWindow(hClient, GW_CHILD); h;) {
    const HWND hSuivante = GetWindow(h, GW_HWNDNEXT);
    SendMessageW(hClient, WM_MDIRESTORE, reinterpret_cast<WPARAM>(h), 0);
    h = hSuivante;
  }
}

void CFenetre::ActiveFilleMDI(CFenetre* pclFille) {
  const HWND hClient = hGetClientMDI();
  if (hClient && pclFille && pclFille->hGetHwnd())
    SendMessageW(hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pclFille->hGetHwnd()), 0);
}

bool CFenetre::bActiveFilleMDISuivante() {
  const HWND hClient = hGetClientMDI();
  if (!hClient) return false;
  BOOL bAgrandie = FALSE;
  const HWND hActive =
      reinterpret_cast<HWND>(SendMessageW(hClient, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&bAgrandie)));
  const HWND hSuivante = hActive ? GetWindow(hActive, GW_HWNDNEXT) : nullptr;
  if (!hActive || !hSuivante || hActive == hSuivante) return false;
  CFenetre* pclActive = pclGetFenetreParente(hActive);
  const ox::KeepAlive garde(*this);
  // Switching between maximised children would show each step: the frame and the child hold their drawing.
  const bool bSuspendu = bAgrandie != 0;
  if (bSuspendu) {
    SuspendDessin(true);
    if (pclActive) pclActive->SuspendDessin(true);
  }
  SendMessageW(hClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(hSuivante), 0);
  if (!garde.Continue()) return true;
  if (bSuspendu) {
    if (pclActive && IsWindow(hActive)) pclActive->SuspendDessin(false);
    SuspendDessin(false);
    // The drawn menu bar shows the buttons of the child that is maximised now.
    if (hGetHwnd() && bMenuDessine()) {
      RECT barre{};
      GetRectZoneClient(barre, true);
      const POINT origine = OrigineClientBarre();
      OffsetRect(&barre, -origine.x, -origine.y);
      RedrawWindow(hGetHwnd(), &barre, nullptr, RDW_INVALIDATE | RDW_FRAME);
    }
  }
  return true;
}

// ---- Closing questions

bool CFenetre::bFillesMDIAcceptentFermeture() {
  std::vector<CChamp*> liste;
  ListeFillesMDI(liste);
  ox::ReferenceSnapshot<CFenetre> filles;
  for (CChamp* pclFille : liste) filles.Add(static_cast<CFenetre*>(pclFille));
  for (CFenetre* pclFille : filles) {
    if (!pclFille->bAccepteFermeture(true)) return false;
    if (!hGetHwnd()) return false;
  }
  return true;
}

void CFenetre::SauveEtLibereFillesMDI() {
  std::vector<CChamp*> liste;
  ListeFillesMDI(liste);
  ox::ReferenceSnapshot<CFenetre> filles;
  for (CChamp* pclFille : liste) filles.Add(static_cast<CFenetre*>(pclFille));
  for (CFenetre* pclFille : filles) {
    pclFille->SauveEtatFermeture();
    pclFille->LibereObjetVM();
  }
}

bool CFenetre::bFenetresDependantesAcceptentFermeture() {
  // Every kept window holds a reference until the walk ends, whatever answer ends it.
  ox::ReferenceSnapshot<CFenetre> toutes;
  InstantaneFenetres(toutes);
  ox::ReferenceSnapshot<CFenetre> dependantes;
  for (CFenetre* pclFenetre : toutes)
    if (pclFenetre != this && pclFenetre->m_mdi.pclFenetreParente == this && !pclFenetre->m_mdi.bFilleMdi())
      dependantes.Add(pclFenetre);
  toutes.Clear();

  const DWORD nThread = hGetHwnd() ? GetWindowThreadProcessId(hGetHwnd(), nullptr) : GetCurrentThreadId();
  for (CFenetre* pclFenetre : dependantes) {
    if (pclFenetre->m_fermeture.bTraitementFermeture) continue;
    const HWND hDependante = pclFenetre->hGetHwnd();
    const bool bAutreThread = hDependante && GetWindowThreadProcessId(hDependante, nullptr) != nThread;
    bool bAccepte = true;
    if (bAutreThread) {
      // A window of another thread answers on its own thread.
      // A thread that does not answer keeps its window, and so this one, open: nothing is lost unasked.
      DWORD_PTR nReponse = 0;
      bAccepte = SendMessageTimeoutW(hDependante, ox::kMessageCloseQuestion, ox::kCloseQuestionAskOnly, 0, SMTO_NORMAL,
                                     ox::kCloseQuestionTimeout, &nReponse) != 0 &&
                 nReponse != 0;
    } else {
      bAccepte = pclFenetre->bAccepteFermeture(true);
    }
    if (!bAccepte) return false;
    if (!hGetHwnd()) return false;
  }
  return true;
}

void CFenetre::FermeDependantesAutresThreads() {
  ox::ReferenceSnapshot<CFenetre> toutes;
  InstantaneFenetres(toutes);
  std::vector<HWND> fenetres;
  const DWORD nThread = hGetHwnd() ? GetWindowThreadProcessId(hGetHwnd(), nullptr) : GetCurrentThreadId();
  for (CFenetre* pclFenetre : toutes) {
    const HWND hDependante = pclFenetre->hGetHwnd();
    if (pclFenetre == this || pclFenetre->m_mdi.pclFenetreParente != this || pclFenetre->m_mdi.bFilleMdi()) continue;
    if (hDependante && GetWindowThreadProcessId(hDependante, nullptr) != nThread) fenetres.push_back(hDependante);
  }
  toutes.Clear();
  // Each closes on its own thread; one that does not answer is not waited for longer than a question.
  for (const HWND hDependante : fenetres) {
    DWORD_PTR nReponse = 0;
    if (IsWindow(hDependante))
      SendMessageTimeoutW(hDependante, ox::kMessageCloseQuestion, 0, 0, SMTO_NORMAL, ox::kCloseQuestionTimeout,
                          &nReponse);
  }
}
