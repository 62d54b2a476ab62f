// The transition effects of a window: whether one plays when the window opens or closes, which one, the capture of
// the window's picture, and the run of the effect, on a worker thread for an opening and on the caller's thread for a
// closing. The rest of the window code waits for a playing effect (`AttendFinTraitements`) before it needs the window
// on screen as it finally is. Only the window's thread ever waits; the effect's thread reaches the window's thread
// only through its end message, which the waiter's dispatching lets through.
#include <windows.h>

#include <stdint.h>
#include <stdlib.h>

#include <memory>
#include <utility>

#include "bridge/context/application_context.h"
#include "bridge/settings/project_object.h"
#include "controls/base/keep_alive.h"
#include "controls/base/paint_options.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/desktop_composition.h"
#include "core/system/owned_handle.h"
#include "core/system/remote_session.h"
#include "core/system/windows_version.h"
#include "draw/context/drawing_context.h"
#include "draw/effects/off_screen_buffers.h"
#include "draw/effects/transition_effect.h"
#include "draw/images/theme_loader.h"
#include "windows/window/hidden_caption.h"
#include "windows/window/message_loops.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_effects.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_painting.h"

namespace {

// Kinds of effect: never one, none of the window's own, a random one.
constexpr int32_t kJamaisEffet = -1;
constexpr int32_t kEffetAleatoire = 2;
// The family of effects that the window manager's own frame drawing does not allow in every case.
constexpr int32_t kMasqueFamille = 0xF000;
constexpr int32_t kFamilleDix = 0xA000;
constexpr int32_t kDureeFamilleDixMin = 200;
constexpr int32_t kDureeFamilleDixRefusee = 1000;
// Frequency rules of the every-window effects: always, one time in 10, one time in 30, one time in N.
constexpr int32_t kFrequenceToujours = 0;
constexpr int32_t kFrequenceDix = 1;
constexpr int32_t kFrequenceTrente = 2;
// The window manager's attribute that switches its own transitions off for a window.
constexpr DWORD kDwmTransitionsDesactivees = 3;
// The end message of an opening effect, and the show flags of `CFenetre::Affiche` after an effect.
constexpr UINT kMessageFinEffet = ox::kMessageEffectEnded;
constexpr uint32_t kAfficheFinEffet = 0x1;
constexpr uint32_t kAfficheFinEffetActive = 0x3;
// The capture: the screen under the window with what lies over it, and how the window draws itself into it.
constexpr DWORD kCopieEcran = SRCCOPY | CAPTUREBLT;
constexpr int32_t kPartieFenetre = 1;
constexpr int32_t kEtatFenetre = 1;
constexpr uint32_t kOptionsCapture = ox::kPaintForAnother | ox::kPaintChildren | ox::kPaintBackground |
                                     ox::kPaintClient | ox::kPaintNonClient;  // 0x0200001E
// The waits: the message dispatching of each pass, the sleeps between passes, and the most sleeps for a runner.
constexpr int32_t kDispatchMax = 1;
constexpr DWORD kPauseAttente = 10;
constexpr DWORD kPauseArret = 0;
constexpr DWORD kPauseRunner = 1;
constexpr int32_t kPausesRunnerMax = 2001;
// The opening effect starts from a square of this side under the cursor when the window has no origin control.
constexpr int32_t kCoteOrigineCurseur = 16;

// A rule {mode, N} says whether an every-window effect plays this time.
bool bTirageFrequence(int32_t nMode, int32_t nN) {
  int32_t nDiviseur = 1;
  if (nMode == kFrequenceToujours) return true;
  if (nMode == kFrequenceDix)
    nDiviseur = 10;
  else if (nMode == kFrequenceTrente)
    nDiviseur = 30;
  else
    nDiviseur = nN;
  // A rule of one time in none or fewer is taken as every time.
  if (nDiviseur < 1) return true;
  return rand() % nDiviseur == 0;
}

bool bFamilleDix(int32_t nGenre) { return (nGenre & kMasqueFamille) == kFamilleDix; }

// What the worker thread of an opening effect is handed: the window, the picture and the effect. It owns the picture
// and the image record; the runner deletes the effect.
struct TransfertEffet {
  CFenetre* pclFenetre = nullptr;
  std::unique_ptr<CDCMemoire> capture;
  std::unique_ptr<InfoImageEffet> info;
  CEffet* pclEffet = nullptr;
};

// The worker takes no reference on the window: reference counts are the window thread's alone. The window instead
// waits for its runner before its native window goes (`AttendFinExecutionEffet`).
DWORD WINAPI ThreadJoueEffetFenetre(void* pParametre) {
  std::unique_ptr<TransfertEffet> transfert(static_cast<TransfertEffet*>(pParametre));
  CFenetre* pclFenetre = transfert->pclFenetre;
  pclFenetre->ExecuteEffet(transfert->pclEffet, true);
  // The picture goes before the window hears that the runner is done with it.
  transfert.reset();
  pclFenetre->Effets().bExecutionEffet.store(0);
  return 0;
}

// The effect slot that applies {kind, duration, sound} and whether it is an application-wide one.
struct ChoixEffet {
  int32_t nGenre = 0;
  int32_t nDuree = 0;
  CChaine sSon;
  bool bApplication = false;
};

void VideFenetreSuivante(CContexteApplication& contexte) { contexte.SetEffet1(0, 0, L""); }

// TODO(bridge): the project's description gives the first window's closing effect, the switches of opening and
// closing effects (for the first window too) and the frequency rule once the project object answers its effect
// record; until then the application context keeps them at none, off and every time.

}  // namespace

// ---- The effect state, under the window's lock

int32_t CFenetre::nGetNbTraitementsEnCours() {
  EnterCriticalSection(&m_sectionEffet);
  const int32_t n = m_effets.nEtatEffet;
  LeaveCriticalSection(&m_sectionEffet);
  return n;
}

void CFenetre::SetNbTraitementsEnCours(int32_t n) {
  EnterCriticalSection(&m_sectionEffet);
  m_effets.nEtatEffet = n;
  if (n == 0) m_effets.pclEffetCourant = nullptr;
  LeaveCriticalSection(&m_sectionEffet);
}

// ---- Which effect applies

void CFenetre::GetParamEffetOuverture(int32_t& nGenre, int32_t& nDuree, CChaine& sSon) {
  nGenre = m_effets.nEffetOuverture;
  nDuree = m_effets.nDureeEffetOuverture;
  sSon.Vide();
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte) return;
  const ox::DelaySetting* pclSlot = &pclContexte->EffetTransition(0);
  if (pclSlot->nValeur == 0 && pclContexte->EffetTransition(1).nValeur > 0) pclSlot = &pclContexte->EffetTransition(1);
  if (pclSlot->nValeur <= 0) return;
  nGenre = pclSlot->nValeur;
  nDuree = pclSlot->nDelaiMs;
  sSon.AffecteChaine(pclSlot->sTexte);
}

bool CFenetre::bEffetOuvertureAJouer() {
  if (m_liens.bFenetreMarquee || m_peinture.bRefuseEffets || bEstFenetreErreur() ||
      m_effets.nEffetOuverture == kJamaisEffet)
    return false;
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte || pclContexte->bEstEffetsTransitionDesactives() || pclContexte->bEstSansEffetOuverture())
    return false;
  if (m_ouverture.bPremiereFenetre && pclContexte->bEstSansEffetOuverturePremiere()) return false;
  CFenetre* pclParente = m_mdi.pclFenetreParente;
  if ((pclParente && pclParente->bEstApercuAutreThread()) || bSessionDistante() || bEstApercuAutreThread())
    return false;

  int32_t nGenre = 0;
  if (pclContexte->EffetTransition(0).nValeur > 0) {
    nGenre = pclContexte->EffetTransition(0).nValeur;
  } else if (pclContexte->EffetTransition(1).nValeur > 0) {
    // An every-window effect plays for a window that the application's code runs, and as often as its rule says.
    if (!m_liens.pclProjet ||
        !bTirageFrequence(pclContexte->nGetModeFrequenceEffets(), pclContexte->nGetFrequenceEffets()))
      return false;
    nGenre = pclContexte->EffetTransition(1).nValeur;
  } else {
    nGenre = m_effets.nEffetOuverture;
    if (nGenre == 0) return false;
  }
  if (!bEstWindowsVista() || !bAFenetreSysteme() || !::bRenduNCActif(hGetHwnd())) return true;
  if (bFamilleDix(nGenre)) {
    if (m_description.bCadreEtendu) return false;
    int32_t nGenreApplique = 0;
    int32_t nDuree = 0;
    CChaine sSon;
    GetParamEffetOuverture(nGenreApplique, nDuree, sSon);
    const bool bCadreSansTitre = m_cadre.nCadre == static_cast<int32_t>(ox::WindowFrameKind::kBorderless);
    if (!bCadreSansTitre && (nDuree <= kDureeFamilleDixMin || nDuree == kDureeFamilleDixRefusee)) return false;
  }
  // The effect stands for the window manager's own transition.
  const BOOL bDesactive = TRUE;
  ox::bDwmSetAttribut(hGetHwnd(), kDwmTransitionsDesactivees, &bDesactive, sizeof bDesactive);
  return true;
}

bool CFenetre::bEffetFermetureAJouer() {
  if (m_liens.bFenetreMarquee || m_peinture.bRefuseEffets || bEstFenetreErreur() ||
      m_effets.nEffetFermeture == kJamaisEffet)
    return false;
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (!pclContexte || bSessionDistante() || pclContexte->bEstEffetsTransitionDesactives() ||
      pclContexte->bEstSansEffetFermeture())
    return false;
  CFenetre* pclParente = m_mdi.pclFenetreParente;
  if ((pclParente && pclParente->bEstApercuAutreThread()) || bEstApercuAutreThread()) return false;
  if (m_ouverture.bPremiereFenetre && pclContexte->bEstSansEffetFermeturePremiere()) return false;
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !IsWindowVisible(hWnd) || IsIconic(hWnd)) return false;

  int32_t nGenre = pclContexte->EffetTransition(0).nValeur > 0 ? pclContexte->EffetTransition(0).nValeur : 0;
  if (pclContexte->EffetTransition(2).nValeur > 0) {
    // Every closing plays for an application that has its project, as often as the project's rule says.
    if (!ox::ProjectObject(pclContexte->pclGetGestionnaireModules()).get() ||
        !bTirageFrequence(pclContexte->nGetModeFrequenceEffets(), pclContexte->nGetFrequenceEffets()))
      return false;
    if (nGenre == 0) nGenre = pclContexte->EffetTransition(2).nValeur;
  }
  if (m_ouverture.bPremiereFenetre && pclContexte->EffetFermeturePremiere().nValeur > 0)
    nGenre = pclContexte->EffetFermeturePremiere().nValeur;
  if (nGenre == 0) nGenre = m_effets.nEffetFermeture;
  if (nGenre == 0) return false;
  if (bFamilleDix(nGenre))
    return !bEstWindowsVista() || m_cadre.nCadre == static_cast<int32_t>(ox::WindowFrameKind::kThin);
  return true;
}

void CFenetre::GetRectOrigineEffet(RECT& rect) {
  CChamp* pclOrigine = m_effets.pclChampOrigineEffet;
  if (pclOrigine && pclOrigine->hGetHwnd() && GetWindowRect(pclOrigine->hGetHwnd(), &rect)) return;
  POINT curseur{};
  GetCursorPos(&curseur);
  rect = RECT{curseur.x, curseur.y, curseur.x + kCoteOrigineCurseur, curseur.y + kCoteOrigineCurseur};
}

// ---- The picture

bool CFenetre::bCaptureImage(CDCMemoire& capture, int32_t& nLargeur, int32_t& nHauteur) {
  const HWND hWnd = hGetHwnd();
  RECT rect{};
  if (!hWnd || !GetWindowRect(hWnd, &rect)) return false;
  const int32_t w = rect.right - rect.left;
  const int32_t h = rect.bottom - rect.top;
  if (w <= 0 || h <= 0) return false;
  const ox::WindowDc ecran(GetDesktopWindow());
  const HDC hEcran = ecran.get();
  if (!hEcran) return false;
  if (!capture.bCree(hEcran, w, h, GetDeviceCaps(hEcran, BITSPIXEL), 0)) return false;
  const HDC hdc = capture.hDC;
  const bool bForme = m_cadre.bFormePersonnalisee != 0;
  const bool bTheme = bThemeActif();
  // What lies outside the window's shape, or under a themed frame's rounded corners, shows the desktop.
  if (bForme || bTheme) BitBlt(hdc, 0, 0, w, h, hEcran, rect.left, rect.top, kCopieEcran);
  const bool bDroiteAGauche = (GetWindowLongW(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
  if (bDroiteAGauche) SetLayout(hdc, LAYOUT_RTL);
  {
    const ox::ScopedDcState etat(hdc);
    if (bForme) {
      const ox::GdiObject<HRGN> forme(CreateRectRgn(0, 0, 0, 0));
      if (GetWindowRgn(hWnd, forme.get()) != ERROR) ExtSelectClipRgn(hdc, forme.get(), RGN_COPY);
    } else if (bTheme) {
      CTheme theme;
      if (bOuvreTheme(theme, hWnd, L"WINDOW") && ox::gTheme.GetThemeBackgroundRegion) {
        const RECT zone{0, 0, w, h};
        ox::GdiObject<HRGN> region;
        if (SUCCEEDED(ox::gTheme.GetThemeBackgroundRegion(theme.hTheme, hdc, kPartieFenetre, kEtatFenetre, &zone,
                                                          region.put())) &&
            region)
          ExtSelectClipRgn(hdc, region.get(), RGN_COPY);
      }
    }
    // The window draws itself whole while it may still be hidden: its frame, its background, its client area and
    // its controls, as into another control's picture.
    m_ouverture.bCaptureEnCours = 1;
    const int32_t bImageAvant = std::exchange(m_peinture.bImageEnCours, 1);
    CContexteDessin contexte(hdc, POINT{0, 0}, 0);
    PeintAvecOptions(contexte, kOptionsCapture, nullptr);
    contexte.LiberePeintre();
    ox::PeintTitreFenetreCachee(hWnd, hdc, rect);
    m_peinture.bImageEnCours = bImageAvant;
    m_ouverture.bCaptureEnCours = 0;
  }
  if (bDroiteAGauche) SetLayout(hdc, 0);
  nLargeur = w;
  nHauteur = h;
  return true;
}

// ---- Playing

void CFenetre::JoueEffet(bool bOuverture) {
  CFenetre* pclParente = m_mdi.pclFenetreParente;
  if (pclParente && pclParente->nGetNbTraitementsEnCours()) pclParente->AttendFinTraitements();
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  auto capture = std::make_unique<CDCMemoire>();
  int32_t w = 0;
  int32_t h = 0;
  if (!bCaptureImage(*capture, w, h)) return;
  if (nGetNbTraitementsEnCours()) return;  // an effect already plays: the new picture goes
  SetNbTraitementsEnCours(1);

  auto info = std::make_unique<InfoImageEffet>();
  info->pclCapture = capture.get();
  info->nLargeur = w;
  info->nHauteur = h;
  GetWindowRect(hWnd, &info->rcFenetre);
  info->hFenetre = hWnd;
  if (bOuverture) {
    GetRectOrigineEffet(info->rcOrigine);
    m_effets.rectOrigineEffet = info->rcOrigine;
  } else {
    info->rcOrigine = m_effets.rectOrigineEffet;
  }

  auto effet = std::make_unique<CEffet>();
  CContexteApplication* pclContexte = gpclContexteApplication;
  ChoixEffet choix;
  const ox::DelaySetting* pclSlot = nullptr;
  if (pclContexte) {
    pclSlot = &pclContexte->EffetTransition(0);
    const ox::DelaySetting& chaque = pclContexte->EffetTransition(bOuverture ? 1 : 2);
    if (pclSlot->nValeur == 0 && chaque.nValeur > 0) pclSlot = &chaque;
  }
  bool bPropre = false;
  if (!bOuverture && m_ouverture.bPremiereFenetre && (!pclSlot || pclSlot->nValeur == 0)) {
    if (pclContexte && pclContexte->EffetFermeturePremiere().nValeur > 0) {
      choix.nGenre = pclContexte->EffetFermeturePremiere().nValeur;
      choix.nDuree = pclContexte->EffetFermeturePremiere().nDelaiMs;
      choix.bApplication = choix.nDuree > 0;
      pclSlot = nullptr;
      bPropre = !choix.bApplication;
    } else {
      bPropre = true;
    }
  } else if (pclSlot && pclSlot->nValeur > 0 && pclSlot->nDelaiMs > 0) {
    choix.nGenre = pclSlot->nValeur;
    choix.nDuree = pclSlot->nDelaiMs;
    choix.sSon.AffecteChaine(pclSlot->sTexte);
    choix.bApplication = true;
  } else {
    bPropre = true;
  }
  if (bPropre || !choix.bApplication) {
    choix.nGenre = bOuverture ? m_effets.nEffetOuverture : m_effets.nEffetFermeture;
    choix.nDuree = bOuverture ? m_effets.nDureeEffetOuverture : m_effets.nDureeEffetFermeture;
    choix.sSon.Vide();
    choix.bApplication = false;
  }
  // An application-wide effect is used once for the next window.
  if (choix.bApplication && pclContexte) VideFenetreSuivante(*pclContexte);
  if (choix.nGenre == kEffetAleatoire)
    effet->ChoisitAleatoire();
  else
    effet->nCode = choix.nGenre;
  effet->nDuree = choix.nDuree;
  effet->sSon.AffecteChaine(choix.sSon);
  effet->bFermeture = bOuverture ? 0 : 1;
  effet->pInfo = info.get();
  effet->CalculeZone();
  if (!effet->Prepare()) {
    // Nothing plays: the state goes back so that waits end.
    SetNbTraitementsEnCours(0);
    return;
  }
  EnterCriticalSection(&m_sectionEffet);
  m_effets.pclEffetCourant = effet.get();
  LeaveCriticalSection(&m_sectionEffet);

  if (!bOuverture) {
    m_ouverture.bEffetLance = 1;
    const ox::KeepAlive garde(*this);
    ExecuteEffet(effet.release(), false);
    return;
  }
  auto transfert = std::make_unique<TransfertEffet>();
  transfert->pclFenetre = this;
  transfert->capture = std::move(capture);
  transfert->info = std::move(info);
  transfert->pclEffet = effet.get();
  m_effets.bExecutionEffet.store(1);
  const ox::KernelHandle thread(CreateThread(nullptr, 0, ThreadJoueEffetFenetre, transfert.get(), 0, nullptr));
  if (!thread) {
    // Without its thread the effect never plays: everything goes back so that waits end and the window shows.
    m_effets.bExecutionEffet.store(0);
    SetNbTraitementsEnCours(0);
    return;
  }
  m_ouverture.bEffetLance = 1;
  // The thread owns them from here: it frees the transfer, and the effect is run and freed by ExecuteEffet.
  static_cast<void>(transfert.release());
  static_cast<void>(effet.release());
}

void CFenetre::ExecuteEffet(CEffet* pclEffet, bool bOuverture) {
  m_effets.bExecutionEffet.store(1);
  const bool bJoue = pclEffet->Joue();
  const HWND hWnd = hGetHwnd();
  if (!m_effets.bAttenteEffet.load()) {
    SetNbTraitementsEnCours(0);
    if (bOuverture && hWnd) {
      m_effets.bEnvoiFinEffet.store(1);
      SendMessageW(hWnd, kMessageFinEffet, 0, 0);
      m_effets.bEnvoiFinEffet.store(0);
    }
  } else {
    // The waiting thread shows the window itself.
    SetNbTraitementsEnCours(0);
  }
  // Where the window manager draws the frame, the picture stays until the window has been drawn (Vista to 8.1).
  if (bOuverture && bJoue && !pclEffet->bArretDemande() && bEstWindowsVista() && !bEstWindows10() && hWnd &&
      ::bRenduNCActif(hWnd)) {
    // Bounded: a thread that waits for this runner's end must never wait for it in return.
    for (int32_t i = 0; i < kPausesRunnerMax && m_effets.bAttenteEffet.load(); ++i) Sleep(kPauseRunner);
    for (int32_t i = 0; i < kPausesRunnerMax && IsWindow(hWnd); ++i) {
      if (IsWindowVisible(hWnd) && !m_peinture.bSansClipEnfants) break;
      Sleep(kPauseRunner);
    }
    pclEffet->CacheCalque();
  }
  delete pclEffet;
  // An opening's worker says it is done once it has released the picture too.
  if (!bOuverture) m_effets.bExecutionEffet.store(0);
}

// ---- Waiting and stopping

void CFenetre::AttendFinTraitements() {
  const ox::KeepAlive garde(*this);
  m_effets.bAttenteEffet.store(1);
  for (bool bPremier = true;; bPremier = false) {
    // Dispatching lets the effect thread's end message through; input stays queued for after the effect.
    if (!bPremier || m_effets.bEnvoiFinEffet.load()) TraiteMessagesHorsSaisie(kDispatchMax);
    if (nGetNbTraitementsEnCours() == 0) break;
    Sleep(kPauseAttente);
  }
  m_effets.bAttenteEffet.store(0);
  if (!garde.Continue()) return;
  SuspendDessinEx(false, 0);
  Affiche(m_ouverture.bActivationEnAttente ? kAfficheFinEffetActive : kAfficheFinEffet);
  // The runner may have seen no waiter and be sending its end message now, after the loop above saw the state at 0:
  // the message is let through here too, or the runner would stay blocked for the whole wait.
  for (int32_t i = 0; i < kPausesRunnerMax && m_effets.bExecutionEffet.load(); ++i) {
    TraiteMessagesHorsSaisie(kDispatchMax);
    Sleep(kPauseRunner);
  }
  if (!garde.Continue() || !hGetHwnd()) return;
  if (bEstWindowsVista() && bCompositionDWMActive() && bMenuDessine()) {
    // The menu bar that the library draws over the composed frame is drawn again, on this window.
    RECT zone{};
    GetRectZoneClient(zone, false);
    Redessine(&zone);
  }
  if (m_ouverture.bActivationEnAttente && hGetHwnd()) {
    SetActiveWindow(hGetHwnd());
    m_ouverture.bActivationEnAttente = 0;
  }
}

void CFenetre::InterromptEffet() {
  const ox::KeepAlive garde(*this);
  EnterCriticalSection(&m_sectionEffet);
  if (m_effets.pclEffetCourant) m_effets.pclEffetCourant->DemandeArret();
  LeaveCriticalSection(&m_sectionEffet);
  m_effets.bAttenteEffet.store(1);
  for (bool bPremier = true;; bPremier = false) {
    if (!bPremier || m_effets.bEnvoiFinEffet.load()) TraiteMessagesHorsSaisie(kDispatchMax);
    if (nGetNbTraitementsEnCours() == 0) break;
    Sleep(kPauseArret);
  }
  m_effets.bAttenteEffet.store(0);
  if (garde.Continue()) Affiche(kAfficheFinEffet);
}

void CFenetre::ArreteEffetsFenetres() {
  const ox::KeepAlive garde(*this);
  if (nGetNbTraitementsEnCours() != 0) {
    InterromptEffet();
  } else if (m_ouverture.bActivationEnAttente) {
    Affiche(kAfficheFinEffet);
  }
  if (!garde.Continue()) return;
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres)
    if (pclFenetre != this && pclFenetre->m_mdi.pclFenetreParente == this) pclFenetre->ArreteEffetsFenetres();
}

void CFenetre::AttendFinExecutionEffet() {
  if (!m_effets.bExecutionEffet.load()) return;
  EnterCriticalSection(&m_sectionEffet);
  if (m_effets.pclEffetCourant) m_effets.pclEffetCourant->DemandeArret();
  LeaveCriticalSection(&m_sectionEffet);
  // The runner stops at its next step; its end message, if it sends one now, is answered while this thread waits
  // (and shows nothing on a window that goes).
  while (m_effets.bExecutionEffet.load()) {
    TraiteMessagesHorsSaisie(kDispatchMax);
    Sleep(kPauseRunner);
  }
}
