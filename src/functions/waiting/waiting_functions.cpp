// The language functions that wait and show the wait cursor. The application's code runs on the thread that owns
// the windows, so a wait must keep them alive: it repaints them, runs the application's timers and, depending on
// the wait, lets the user act, or only through the window's cancel button. Durations are hundredths of a second,
// measured with GetTickCount (a wrap of the count is harmless: only differences are compared).
#include <windows.h>

#include <stdint.h>

#include <algorithm>

#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_type.h"
#include "core/errors/error.h"
#include "core/objects/counted_reference.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/window/message_loops.h"
#include "windows/window/window.h"

namespace {

using ox::fn::Fonction;

constexpr int64_t kMillisecondesParCentieme = 10;
// Modes of function 290.
enum ModeAttente : int32_t {
  kAttenteMessages = 0,        // every message goes through
  kAttenteMarquee = 1,         // the same, with the application's waiting flag set (the windows swallow keys)
  kAttentePeinture = 2,        // only painting and timers
  kAttenteSommeil = 3,         // nothing at all
  kAttenteBoutonAnnuler = 710  // painting, activation and what the cancel button takes
};
// The wait of function 30 with -1: one pass of at most this long.
constexpr int32_t kPasseUnique = 20;
// The call of the wait cursor that ends it whatever its nesting.
constexpr int32_t kFinSablierTotale = 65535;
// Bit 29 of a key message's second parameter: Alt is held.
constexpr LPARAM kBitAlt = LPARAM{1} << 29;

// A duration of the language in milliseconds, kept within 32 bits.
int32_t nMillisecondes(int64_t nCentiemes) {
  return static_cast<int32_t>(std::clamp<int64_t>(nCentiemes * kMillisecondesParCentieme, 0, INT32_MAX));
}

bool bDepasse(DWORD nDebut, int32_t nLimite) { return GetTickCount() - nDebut > static_cast<DWORD>(nLimite); }

bool bThreadPrincipal() {
  CContexteApplication* pclContexte = gpclContexteApplication;
  return pclContexte == nullptr || pclContexte->nGetThreadPrincipal() == 0 ||
         pclContexte->nGetThreadPrincipal() == GetCurrentThreadId();
}

// Runs the application's timers of this thread whose period has elapsed.
void ExecuteMinuteriesDues() {
  if (gpclContexteApplication != nullptr) gpclContexteApplication->ExecuteMinuteriesScrutees();
}

// Removes and dispatches every pending message of the thread. A WM_QUIT met is posted again, so that the
// application's own loop sees it, and ends the wait (false).
bool bTraiteTousMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

// A warning of the wait that does not stop the code, when the VM reports warnings.
void SignaleAvertissementVM(IMachineVirtuelle* pclVM, uint32_t nErreur) {
  if (pclVM == nullptr || pclVM->bAvertissementsActifs() == 0) return;
  CXError erreur;
  CXError::SetErreur(&erreur, &gstDescripteurModule, nErreur);
  pclVM->SignaleErreurObjet(&erreur, nullptr);
}

// ---- The waits

// Lets every message through for -m hundredths (m <= 0); 0 and -1 make one round.
void AttenteMessages(CObjetComposante& appelant, int32_t m) {
  const DWORD nDebut = GetTickCount();
  const int32_t nLimite = nMillisecondes(-static_cast<int64_t>(m));
  const bool bFenetre = pclGetFenetreCourante(appelant) != nullptr;
  for (;;) {
    ExecuteMinuteriesDues();
    if (!bFenetre) {
      if (!bTraiteTousMessages()) return;
    } else {
      bTraiteMessagesEnAttente(nLimite, nullptr, false);
    }
    if (m == 0 || m == -1) return;
    Sleep(1);
    if (bDepasse(nDebut, nLimite)) return;
  }
}

// The same wait, with the application's waiting flag set while the main thread waits.
void AttenteMessagesMarquee(CObjetComposante& appelant, int32_t d) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte == nullptr || !bThreadPrincipal()) {
    AttenteMessages(appelant, -d);
    return;
  }
  const int32_t bAvant = pclContexte->SetAttenteAvecMessages(1);
  AttenteMessages(appelant, -d);
  pclContexte->SetAttenteAvecMessages(bAvant);
}

bool bEstMessageSaisie(UINT n) {
  return (n >= WM_KEYFIRST && n <= WM_KEYLAST) || (n >= WM_MOUSEMOVE && n <= WM_MOUSEHWHEEL) ||
         (n >= WM_NCMOUSEMOVE && n <= WM_NCXBUTTONDBLCLK);
}

bool bMemeMessage(const MSG& a, const MSG& b) {
  return a.hwnd == b.hwnd && a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam &&
         a.time == b.time && a.pt.x == b.pt.x && a.pt.y == b.pt.y;
}

// Takes the next message that a cancellable wait lets through: painting, activation, input, timers of the cancel
// button, in this order of ranges.
bool bRetireMessageAutorise(MSG& message, HWND hBouton) {
  struct Plage {
    UINT premier;
    UINT dernier;
  };
  static constexpr Plage kPlages[] = {
      {WM_NCPAINT, WM_NCPAINT},
      {WM_ERASEBKGND, WM_ERASEBKGND},
      {WM_PAINT, WM_PAINT},
      {WM_SYNCPAINT, WM_SYNCPAINT},
      {ox::kMessageMouseLeft, ox::kMessageMouseLeft},
      {WM_MOUSEMOVE, WM_MOUSEMOVE},
      {WM_KEYFIRST, WM_KEYLAST},
      {WM_MOUSEMOVE, 0x20D},
      {WM_NCMOUSEMOVE, 0xA9},
      {WM_NCACTIVATE, WM_NCACTIVATE},
      {WM_ACTIVATE, WM_ACTIVATE},
      {WM_SETFOCUS, WM_SETFOCUS},
      {WM_KILLFOCUS, WM_KILLFOCUS},
      {ox::kMessageUnknown77F, ox::kMessageUnknown77F},
  };
  for (const Plage& plage : kPlages)
    if (PeekMessageW(&message, nullptr, plage.premier, plage.dernier, PM_REMOVE)) return true;
  return hBouton != nullptr && PeekMessageW(&message, hBouton, WM_TIMER, WM_TIMER, PM_REMOVE);
}

// The library control that a native window belongs to: its own, or that of the nearest parent that has one.
CChamp* pclChampProprietaire(HWND hFenetre) {
  for (HWND h = hFenetre; h != nullptr; h = GetParent(h))
    if (CChamp* pclChamp = CChamp::pclGetChampParHwnd(h)) return pclChamp;
  return nullptr;
}

// Whether an input message of a cancellable wait is meant for the cancel button (or is a key that cancels).
bool bMessagePourBoutonAnnuler(const MSG& message) {
  CChamp* pclProprietaire = pclChampProprietaire(message.hwnd);
  CFenetre* pclFenetre = pclProprietaire != nullptr ? pclFenetreDeChamp(pclProprietaire) : nullptr;
  if (pclFenetre == nullptr) return false;
  CChamp* pclBouton = pclFenetre->pclGetBoutonFermeture();
  CChamp* pclChamp = CChamp::pclGetChampParHwnd(message.hwnd);
  const bool bSurBouton = pclBouton != nullptr && pclChamp == pclBouton;
  if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return bSurBouton;
    switch (message.wParam) {
      case VK_ESCAPE:
      case VK_RETURN:
        return true;
      case VK_F4:
        return (message.lParam & kBitAlt) != 0;
      case VK_SPACE:
        return bSurBouton;
      default:
        return false;
    }
  }
  return bSurBouton;
}

// A wait that the user can only end through the window's cancel button (or Escape, Enter, Alt+F4): every other
// click or key pressed meanwhile is lost.
void AttenteBoutonAnnuler(CObjetComposante& appelant, int32_t d) {
  d = std::max(d, 0);
  const int32_t nLimite = nMillisecondes(d);
  const DWORD nDebut = GetTickCount();
  CFenetre* pclFenetre = pclGetFenetreCourante(appelant);
  CChamp* pclBouton = pclFenetre != nullptr ? pclFenetre->pclGetBoutonFermeture() : nullptr;
  const HWND hBouton = pclBouton != nullptr ? pclBouton->hGetHwnd() : nullptr;
  do {
    MSG precedent{};
    MSG message{};
    while (bRetireMessageAutorise(message, hBouton) && !bMemeMessage(message, precedent)) {
      precedent = message;
      if (!bEstMessageSaisie(message.message) || bMessagePourBoutonAnnuler(message)) TraiteMessage(message);
    }
    if (d > 0) Sleep(1);
  } while (!bDepasse(nDebut, nLimite));
}

// The wait of function 30: n hundredths; 0 handles painting and timers only; -1 one short pass; below, every
// message goes through for |n| hundredths while the current window lives.
void AttendAvecMessages(CObjetComposante& appelant, int32_t n) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (!bThreadPrincipal()) SignaleAvertissementVM(pclVM, ox::kWarningWaitOffMainThread);
  if (gpclContexteApplication != nullptr && gpclContexteApplication->bEstDansMinuterie())
    SignaleAvertissementVM(pclVM, ox::kWarningWaitInTimer);
  if (n == 0) {
    ExecuteMinuteriesDues();
    bTraiteMessagesPeinture(true);
    return;
  }
  if (n > 0) {
    AttenteMessagesMarquee(appelant, n);
    return;
  }
  const int32_t nLimite = n == -1 ? kPasseUnique : nMillisecondes(-static_cast<int64_t>(n));
  const DWORD nDebut = GetTickCount();
  const ox::Reference<CFenetre> fenetre(pclGetFenetreCourante(appelant));
  for (;;) {
    ExecuteMinuteriesDues();
    if (fenetre.Get() == nullptr) {
      if (!bTraiteTousMessages()) return;
    } else {
      bTraiteMessagesEnAttente(nLimite, nullptr, false);
      if (fenetre.Get()->hGetHwnd() == nullptr) return;
    }
    if (n == -1) {
      Sleep(0);
      return;
    }
    Sleep(1);
    if (bDepasse(nDebut, nLimite)) return;
  }
}

// ---- Bodies

void Attente(CObjetComposante& appelant, int32_t d, int32_t nMode) {
  if (d < 0) return;
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM != nullptr) pclVM->SignaleDebutAttente();
  switch (nMode) {
    case kAttenteMessages:
      AttenteMessages(appelant, -d);
      break;
    case kAttenteMarquee:
      AttenteMessagesMarquee(appelant, d == 0 ? 1 : d);
      break;
    case kAttentePeinture: {
      const DWORD nDebut = GetTickCount();
      const int32_t nLimite = nMillisecondes(d);
      do {
        ExecuteMinuteriesDues();
        bTraiteMessagesPeinture(true);
        Sleep(1);
      } while (!bDepasse(nDebut, nLimite));
      break;
    }
    case kAttenteSommeil:
      Sleep(static_cast<DWORD>(nMillisecondes(d)));
      break;
    case kAttenteBoutonAnnuler:
      AttenteBoutonAnnuler(appelant, d);
      break;
    default:
      SignaleErreur(appelant, ox::kErrorInvalidValue, nMode);
      break;
  }
  if (pclVM != nullptr) pclVM->SignaleFinAttente();
}

void AttenteMarquee(CObjetComposante& appelant, int32_t d) { Attente(appelant, d, kAttenteMarquee); }

void TraiteMessagesZL(CObjetComposante& appelant, int32_t nCentiemes) {
  IMachineVirtuelle* pclVM = appelant.pclGetVM();
  if (pclVM != nullptr) pclVM->SignaleDebutAttente();
  AttendAvecMessages(appelant, nCentiemes);
  if (pclVM != nullptr) pclVM->SignaleFinAttente();
}

void TraiteMessagesEnAttente(CObjetComposante& appelant) { TraiteMessagesZL(appelant, 0); }

void DebutSablier(CObjetComposante&) {
  if (gpclContexteApplication != nullptr) gpclContexteApplication->DebutSablier();
}

// Shows the wait cursor (n not 0), ends one level of it (0), or ends it whatever its nesting (65535), putting back
// the cursor remembered at its first level.
void AfficheSablier(CObjetComposante&, int32_t n) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte == nullptr) return;
  if (n == kFinSablierTotale) {
    pclContexte->TermineSablier();
  } else if (n != 0) {
    pclContexte->DebutSablier();
  } else {
    pclContexte->FinSablier();
  }
}

// ---- The table

using ox::fn::Syntaxe;
using namespace ox::fn::code;
constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger;
constexpr uint32_t kCentiemes = ox::arg::kDurationHundredths;

constexpr DescSyntaxe k30[] = {Syntaxe<Fonction::kProcessMessages, TraiteMessagesEnAttente, kRien>(),
                               Syntaxe<Fonction::kProcessMessages, TraiteMessagesZL, kRien, kCentiemes>()};
constexpr DescSyntaxe k91[] = {Syntaxe<Fonction::kHourglass, DebutSablier, kRien>(),
                               Syntaxe<Fonction::kHourglass, AfficheSablier, kRien, kOptionalInteger>()};
constexpr DescSyntaxe k290[] = {Syntaxe<Fonction::kWait, AttenteMarquee, kRien, kEntier>(),
                                Syntaxe<Fonction::kWait, Attente, kRien, kEntier, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kProcessMessages, k30),
    ox::fn::Ligne(Fonction::kHourglass, k91),
    ox::fn::Ligne(Fonction::kWait, k290),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleAttente = {"waits and the wait cursor", kLignes};
}  // namespace ox::fn
