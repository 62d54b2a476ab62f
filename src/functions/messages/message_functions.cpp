// The language functions that an adapter carries out with one system call: a window message sent or posted (by
// number or by registered name), the message beep, the system sounds, the frequency beep, the count of the
// application's open windows, the help context number of an element and the opening of a help file.
#include <windows.h>

#include <mmsystem.h>
#include <stdint.h>

#include <iterator>

#include <ox220obj/control_reference.h>

#include "bridge/context/application_context.h"
#include "controls/base/control.h"
#include "controls/table/table/table_column.h"
#include "core/system/system_sounds.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "functions/messages/help_files.h"

namespace {

using ox::fn::Fonction;

// The system sounds of function 62 by their language code, as system alias identifiers.
constexpr DWORD kSonDefaut = 'S' | ('D' << 8);
constexpr DWORD kSonsSysteme[] = {
    kSonDefaut,        // 0: the default sound
    'S' | ('*' << 8),  // 1: asterisk
    'S' | ('!' << 8),  // 2: exclamation
    'S' | ('?' << 8),  // 3: question
    'S' | ('H' << 8),  // 4: critical stop
    'S' | ('E' << 8),  // 5: exit
};
// A system alias identifier, played without waiting.
constexpr DWORD kDrapeauxSonSysteme = SND_ALIAS_ID;

// The message number of a name; the system's 0 for a name it refuses is sent as it is.
UINT nMessageNomme(const wchar_t* pszNom) { return RegisterWindowMessageW(pszNom != nullptr ? pszNom : L""); }

// The message and the result are 32-bit values whatever the platform's word.
LPARAM nParametre(OXMOT n) { return static_cast<LPARAM>(static_cast<int32_t>(n)); }

// No check is made on the handle: a window of another thread or process is the system's to reach.
OXMOT nEnvoieMessage(CObjetComposante&, OXMOT hFenetre, int32_t nMessage, OXMOT wParam, OXMOT lParam) {
  return static_cast<OXMOT>(SendMessageW(reinterpret_cast<HWND>(hFenetre), static_cast<UINT>(nMessage),
                                         static_cast<WPARAM>(static_cast<uint32_t>(wParam)), nParametre(lParam)));
}
OXMOT nEnvoieMessageNomme(CObjetComposante& appelant, OXMOT hFenetre, const wchar_t* pszMessage, OXMOT wParam,
                          OXMOT lParam) {
  return nEnvoieMessage(appelant, hFenetre, static_cast<int32_t>(nMessageNomme(pszMessage)), wParam, lParam);
}
OXMOT nPosteMessage(CObjetComposante&, OXMOT hFenetre, int32_t nMessage, OXMOT wParam, OXMOT lParam) {
  return PostMessageW(reinterpret_cast<HWND>(hFenetre), static_cast<UINT>(nMessage),
                      static_cast<WPARAM>(static_cast<uint32_t>(wParam)), nParametre(lParam)) != 0;
}
OXMOT nPosteMessageNomme(CObjetComposante& appelant, OXMOT hFenetre, const wchar_t* pszMessage, OXMOT wParam,
                         OXMOT lParam) {
  return nPosteMessage(appelant, hFenetre, static_cast<int32_t>(nMessageNomme(pszMessage)), wParam, lParam);
}

void EmetBipMessage(CObjetComposante&) { MessageBeep(0); }

void JoueSonSysteme(CObjetComposante&, int32_t nCode) {
  const DWORD nSon =
      nCode >= 0 && nCode < static_cast<int32_t>(std::size(kSonsSysteme)) ? kSonsSysteme[nCode] : kSonDefaut;
  ox::bJoueSonAsynchrone(reinterpret_cast<LPCWSTR>(static_cast<uintptr_t>(nSon)), kDrapeauxSonSysteme);
}

bool bEmetBipFrequence(CObjetComposante&, int32_t nFrequence, int32_t nMillisecondes) {
  return Beep(static_cast<DWORD>(nFrequence), static_cast<DWORD>(nMillisecondes)) != 0;
}

// The windows of the application's list.
// TODO(dialogs): the application's trace window, once it has a native window, is not counted; the trace window
// comes with the tool windows (its list is built).
int32_t nCompteFenetresOuvertes(CObjetComposante&) {
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte == nullptr) return 0;
  const ox::WindowListLock verrou(*pclContexte);
  return verrou.Windows().nNombre();
}

// 60: the help context number of an element (the object whose code runs for a null reference); a column answers
// its cells' control's. Anything else answers 0.
// TODO(simple): an option of a check box or radio button answers its own number, once options keep one.
int32_t nGetNumeroAideContexte(CObjetComposante& appelant, IReferenceChamp* pclReference) {
  // The running object itself, so that a column's code finds its column (a control lookup would answer none).
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : pclGetObjetCourant(appelant);
  if (pclElement == nullptr) return 0;
  if (auto* pclColonne = dynamic_cast<CColonne*>(pclElement->pclCommeColonne())) {
    CChamp* pclCellule = pclColonne->pclGetChampCellule();
    return pclCellule != nullptr ? pclCellule->nGetContexteAide() : 0;
  }
  CChamp* pclChamp = pclElement->pclCommeChamp();
  return pclChamp != nullptr ? pclChamp->nGetContexteAide() : 0;
}

// 61: the boolean of the help call is dropped.
void AfficheIndexAide(CObjetComposante& appelant, const wchar_t* pszFichier) {
  bAfficheAide(appelant, pszFichier, HELP_INDEX, 0);
}
void AfficheContexteAide(CObjetComposante& appelant, const wchar_t* pszFichier, int32_t nContexte) {
  bAfficheAide(appelant, pszFichier, HELP_CONTEXT, static_cast<DWORD_PTR>(static_cast<uint32_t>(nContexte)));
}

// ---- The table

using ox::fn::Syntaxe;
using ox::fn::SyntaxeNonDisponible;
using namespace ox::fn::code;
constexpr uint32_t kRien = ox::arg::kNone, kBooleen = ox::arg::kBoolean, kEntier = ox::arg::kInteger;
constexpr uint32_t kEntierSysteme = ox::arg::kSystemInteger, kParametreMessage = ox::arg::kMessageParameter;
constexpr uint32_t kTexte = ox::arg::kText, kFichier = ox::arg::kFileDesignation;
constexpr uint32_t kMillisecondes = ox::arg::kDurationMilliseconds;

constexpr DescSyntaxe k32[] = {Syntaxe<Fonction::kSendMessage, nEnvoieMessage, kEntierSysteme, kEntierSysteme, kEntier,
                                       kParametreMessage, kParametreMessage>(),
                               Syntaxe<Fonction::kSendMessage, nEnvoieMessageNomme, kEntierSysteme, kEntierSysteme,
                                       kTexte, kParametreMessage, kParametreMessage>()};
constexpr DescSyntaxe k33[] = {Syntaxe<Fonction::kPostMessage, nPosteMessage, kEntierSysteme, kEntierSysteme, kEntier,
                                       kParametreMessage, kParametreMessage>(),
                               Syntaxe<Fonction::kPostMessage, nPosteMessageNomme, kEntierSysteme, kEntierSysteme,
                                       kTexte, kParametreMessage, kParametreMessage>()};
constexpr DescSyntaxe k34[] = {Syntaxe<Fonction::kBeep, EmetBipMessage, kRien>()};
constexpr DescSyntaxe k60[] = {
    Syntaxe<Fonction::kHelpContextNumber, nGetNumeroAideContexte, kEntier, ox::arg::kControlReference>()};
constexpr DescSyntaxe k61[] = {Syntaxe<Fonction::kShowHelp, AfficheAideSurAide, kRien>(),
                               Syntaxe<Fonction::kShowHelp, AfficheIndexAide, kRien, kTexte>(),
                               Syntaxe<Fonction::kShowHelp, AfficheAideMotCle, kRien, kTexte, kTexte>(),
                               Syntaxe<Fonction::kShowHelp, AfficheContexteAide, kRien, kTexte, kEntier>()};
// TODO(functions): a sound file by its name or designation, with its flags (1, asynchronous, when omitted):
// the sound-file bodies (`JoueSonFichier`, `JoueSonRessource`) are not built yet.
constexpr DescSyntaxe k62[] = {SyntaxeNonDisponible<Fonction::kPlaySound, kRien, kTexte>(),
                               SyntaxeNonDisponible<Fonction::kPlaySound, kRien, kTexte, kEntier>(),
                               SyntaxeNonDisponible<Fonction::kPlaySound, kRien, kFichier>(),
                               SyntaxeNonDisponible<Fonction::kPlaySound, kRien, kFichier, kEntier>(),
                               Syntaxe<Fonction::kPlaySound, JoueSonSysteme, kRien, kEntier>(),
                               Syntaxe<Fonction::kPlaySound, bEmetBipFrequence, kBooleen, kEntier, kMillisecondes>()};
// TODO(functions): 84 and 85 attach the application's
// procedures to the messages of a control, a window, a group or every object and take them off again, with the
// other functions on procedures for messages and events.
constexpr DescSyntaxe k78[] = {Syntaxe<Fonction::kOpenWindowCount, nCompteFenetresOuvertes, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kSendMessage, k32),
    ox::fn::Ligne(Fonction::kPostMessage, k33),
    ox::fn::Ligne(Fonction::kBeep, k34),
    ox::fn::Ligne(Fonction::kHelpContextNumber, k60),
    ox::fn::Ligne(Fonction::kShowHelp, k61),
    ox::fn::Ligne(Fonction::kPlaySound, k62),
    ox::fn::Ligne(Fonction::kOpenWindowCount, k78),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleMessages = {"window messages, sounds and help", kLignes};
}  // namespace ox::fn
