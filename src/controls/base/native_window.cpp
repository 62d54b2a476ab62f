#include "controls/base/native_window.h"

#include <stdlib.h>
#include <wchar.h>

#include <exception>
#include <memory>
#include <typeinfo>
#include <utility>

#if !defined(NDEBUG)
#include <cxxabi.h>
#endif

#include "controls/base/paint_options.h"
#include "controls/base/pointer_message.h"
#include "controls/base/window_thunk.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"
#include "draw/text/text_style.h"

namespace {
// The longest class name that the creation hook compares.
constexpr int kClassNameCapacity = 256;
// Style bit that the library's window class never takes: the class belongs to the library's module alone.
constexpr UINT kClassStyleGlobal = CS_GLOBALCLASS;

// The thread's innermost creation in progress, one slot for the whole library.
DWORD gnSlotCreation = TLS_OUT_OF_INDEXES;
// The instance that registered the library's window class.
HINSTANCE ghInstanceClasse = nullptr;
// Set while a matched creation hook passes a notification on, so that a nested hook call does not pass it twice.
bool gbTransmissionEnCours = false;

CFenetreWin::EnregistrementCreation* pEnregistrementCourant() {
  if (gnSlotCreation == TLS_OUT_OF_INDEXES) return nullptr;
  return static_cast<CFenetreWin::EnregistrementCreation*>(TlsGetValue(gnSlotCreation));
}

void SetEnregistrementCourant(CFenetreWin::EnregistrementCreation* enregistrement) {
  if (gnSlotCreation != TLS_OUT_OF_INDEXES) TlsSetValue(gnSlotCreation, enregistrement);
}

WNDPROC pfnProcedureActuelle(HWND hWnd) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(hWnd, GWLP_WNDPROC)); }

// The pointer message being processed on the thread, and the one it interrupted, put back when it is over.
thread_local ox::PointerMessage gMessagePointeur;
class MessagePointeurTenu {
 public:
  MessagePointeurTenu(UINT nMessage, LPARAM lParam) : m_bTenu(ox::bEstMessagePointeur(nMessage)) {
    if (m_bTenu) m_precedent = std::exchange(gMessagePointeur, ox::PointerMessage{nMessage, lParam});
  }
  ~MessagePointeurTenu() {
    if (m_bTenu) gMessagePointeur = m_precedent;
  }
  MessagePointeurTenu(const MessagePointeurTenu&) = delete;
  MessagePointeurTenu& operator=(const MessagePointeurTenu&) = delete;

 private:
  bool m_bTenu;
  ox::PointerMessage m_precedent;
};

void InstalleProcedure(HWND hWnd, WNDPROC pfn) {
  SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfn));
}

// DestroyWindow on the window's own thread; from any other, WM_CLOSE sent to the owning thread.
void DetruitFenetre(HWND hWnd) {
  if (GetWindowThreadProcessId(hWnd, nullptr) == GetCurrentThreadId())
    DestroyWindow(hWnd);
  else
    SendMessageW(hWnd, WM_CLOSE, 0, 0);
}

// A UTF-16 text in the application's code page, or null when it has none.
std::unique_ptr<char[]> pszVersAnsi(const wchar_t* pszTexte) {
  if (!pszTexte) return nullptr;
  const UINT nPage = ox::nPageCodeExecution();
  const int nOctets = WideCharToMultiByte(nPage, 0, pszTexte, -1, nullptr, 0, nullptr, nullptr);
  if (nOctets <= 0) return nullptr;
  auto texte = std::make_unique<char[]>(size_t(nOctets));
  if (WideCharToMultiByte(nPage, 0, pszTexte, -1, texte.get(), nOctets, nullptr, nullptr) <= 0) return nullptr;
  return texte;
}

// The temporary object that answers the base's class name.
class CFenetreWinTemporaire : public CFenetreWinAutonome {};

// Debug builds tell the debugger's output what a window procedure swallowed: the exception's type and text, and
// the message it broke off. Called from within the catch-all, while the exception is being handled; nothing
// leaves it.
void SignaleExceptionAvalee([[maybe_unused]] HWND hWnd, [[maybe_unused]] UINT nMessage) {
#if !defined(NDEBUG)
  try {
    const std::type_info* type = abi::__cxa_current_exception_type();
    int etat = 0;
    const std::unique_ptr<char, decltype(&free)> nomType(
        type ? abi::__cxa_demangle(type->name(), nullptr, nullptr, &etat) : nullptr, &free);
    const char* nom = nomType && etat == 0 ? nomType.get() : type ? type->name() : "an exception of no known type";
    const char* quoi = nullptr;
    const wchar_t* texte = nullptr;
    try {
      throw;
    } catch (const std::exception& e) {
      quoi = e.what();
    } catch (const CXError& e) {
      texte = e.pszMessage.psz ? e.pszMessage.psz : e.pszDebug.psz;
    } catch (...) {
    }
    const CChaine ligne(L"ox220obj: a window procedure caught %hs%hs%hs%ls%ls (message 0x%04X, window %p)\n", nom,
                        quoi ? ": " : "", quoi ? quoi : "", texte ? L": " : L"", texte ? texte : L"", nMessage,
                        static_cast<void*>(hWnd));
    OutputDebugStringW(ligne.pszOuVide());
  } catch (...) {
  }
#endif
}
}  // namespace

CFenetreWin::CFenetreWin() = default;

CFenetreWin::~CFenetreWin() {
  // The derived parts are gone: the window's last messages go to its previous procedure, never to this object.
  if (m_hWnd && IsWindow(m_hWnd)) {
    const HWND hWnd = m_hWnd;
    Detache();
    DetruitFenetre(hWnd);
  }
  m_hWnd = nullptr;
  if (m_pclThunk) m_pclThunk->Libere();
}

bool CFenetreWin::bProcedureBibliotheque(WNDPROC pfnProcedure) const {
  if (!pfnProcedure) return false;
  if (pfnProcedure == DefWindowProcW || pfnProcedure == ProcClasse) return true;
  return m_pclThunk && pfnProcedure == m_pclThunk->Procedure();
}

WNDPROC CFenetreWin::pfnThunk() {
  if (!m_pclThunk) m_pclThunk = ox::WindowThunk::Cree(this);
  return m_pclThunk ? m_pclThunk->Procedure() : nullptr;
}

void CFenetreWin::Attache(HWND hWnd) {
  if (!hWnd || !IsWindow(hWnd)) return;
  // A window that an object of this process already owns stays its.
  if (pclGetObjetFenetre(hWnd)) return;
  const WNDPROC pfn = pfnThunk();
  if (!pfn) return;
  // One object, one window: the thunk answers for the window that the object holds.
  Detache();
  m_pfnProcedurePrecedente = pfnProcedureActuelle(hWnd);
  m_hWnd = hWnd;
  // A window that already exists may hold the focus already: its WM_SETFOCUS went to its old procedure.
  m_bFocusSignale = GetFocus() == hWnd;
  InstalleProcedure(hWnd, pfn);
}

void CFenetreWin::Detache() {
  if (!m_hWnd) return;
  InstalleProcedure(m_hWnd, DefWindowProcW);
  if (m_pfnProcedurePrecedente) InstalleProcedure(m_hWnd, m_pfnProcedurePrecedente);
  m_hWnd = nullptr;
  m_pfnProcedurePrecedente = nullptr;
  m_bFocusSignale = false;
}

void CFenetreWin::Detruit() {
  if (m_hWnd) DetruitFenetre(m_hWnd);
}

bool CFenetreWin::bSousClasseeParAutre() const {
  if (!m_hWnd) return false;
  const WNDPROC pfn = pfnProcedureActuelle(m_hWnd);
  return pfn != reinterpret_cast<WNDPROC>(&ProcFenetre) && pfn != ProcClasse &&
         !(m_pclThunk && pfn == m_pclThunk->Procedure());
}

void CFenetreWin::SousClasse(HWND hWnd) {
  m_hWnd = hWnd;
  m_bFocusSignale = false;  // a window being created has not taken the focus yet
  const WNDPROC pfnAvant = pfnProcedureActuelle(hWnd);
  const WNDPROC pfn = pfnThunk();
  if (!pfn) {
    // Without a thunk the window cannot reach the object: leave it to its class.
    m_hWnd = nullptr;
    return;
  }
  InstalleProcedure(hWnd, pfn);
  // A window of the library's class ends in DefWindowProcW; one of a system class in that class's procedure.
  const bool bDeLaBibliotheque =
      pfnAvant == reinterpret_cast<WNDPROC>(&ProcFenetre) || pfnAvant == ProcClasse || pfnAvant == pfn;
  m_pfnProcedurePrecedente = bDeLaBibliotheque ? nullptr : pfnAvant;
}

DWORD CFenetreWin::bCreeEx(const wchar_t* pszTitre, DWORD nStyle, HWND hParent, HMENU hMenuOuId, HINSTANCE hInstance,
                           RECT rect) {
  DWORD nStyleEtendu = 0;
  AjusteStyles(nStyle, nStyleEtendu);
  const int nLargeur = rect.right - rect.left;
  const int nHauteur = rect.bottom - rect.top;
  // Before the library's start-up there is no creation slot: the hook could bind nothing.
  if (gnSlotCreation == TLS_OUT_OF_INDEXES) return ERROR_NOT_READY;
  if (!pfnThunk()) return ERROR_NOT_ENOUGH_MEMORY;

  EnregistrementCreation* const pExterieur = pEnregistrementCourant();
  EnregistrementCreation enregistrement{};
  InstalleCrochet(this, enregistrement);

  SetLastError(0);
  // A window made while its object is already marked (a bar given its window by its control) stays marked after.
  const bool bMarqueAvant = SetEnCreation(true);
  HWND hCree = nullptr;
  if (bCreeAnsi()) {
    // A text that does not convert reaches the system as null.
    const auto classe = pszVersAnsi(pszGetNomClasse());
    const auto titre = pszVersAnsi(pszTitre);
    hCree = CreateWindowExA(nStyleEtendu, classe.get(), titre.get(), nStyle, rect.left, rect.top, nLargeur, nHauteur,
                            hParent, hMenuOuId, hInstance, pGetParamCreation());
  } else {
    hCree = CreateWindowExW(nStyleEtendu, pszGetNomClasse(), pszTitre, nStyle, rect.left, rect.top, nLargeur, nHauteur,
                            hParent, hMenuOuId, hInstance, pGetParamCreation());
  }
  SetEnCreation(bMarqueAvant);
  const DWORD nResultat = GetLastError();
  // A creation that a hook refused after the object took the window: the handle is gone, the object has no window.
  if (!hCree && m_hWnd && !IsWindow(m_hWnd)) {
    m_hWnd = nullptr;
    m_pfnProcedurePrecedente = nullptr;
    m_bFocusSignale = false;
  }

  // No window of the object's class was seen: the hook is still there.
  if (enregistrement.crochet) RetireCrochet(enregistrement);
  SetEnregistrementCourant(pExterieur);
  return nResultat;
}

void CFenetreWin::InstalleCrochet(CFenetreWin* pclObjet, EnregistrementCreation& enregistrement) {
  SetEnregistrementCourant(&enregistrement);
  enregistrement.pclObjet = pclObjet;
  enregistrement.bApparie = false;
  enregistrement.crochet.reset(SetWindowsHookExW(WH_CBT, CrochetCBT, nullptr, GetCurrentThreadId()));
}

CFenetreWin::CrochetCreationTemporaire::CrochetCreationTemporaire(CFenetreWin* pclObjet)
    : m_pclPrecedent(pEnregistrementCourant()) {
  InstalleCrochet(pclObjet, m_enregistrement);
}

void CFenetreWin::CrochetCreationTemporaire::Termine() {
  if (!std::exchange(m_bActif, false)) return;
  if (m_enregistrement.crochet) RetireCrochet(m_enregistrement);
  SetEnregistrementCourant(m_pclPrecedent);
}

void CFenetreWin::RetireCrochet(EnregistrementCreation& enregistrement) {
  enregistrement.crochet.reset();
  enregistrement.pclObjet = nullptr;
}

LRESULT CALLBACK CFenetreWin::CrochetCBT(int nCode, WPARAM wParam, LPARAM lParam) {
  EnregistrementCreation* const pEnregistrement = pEnregistrementCourant();
  if (!pEnregistrement) return CallNextHookEx(nullptr, nCode, wParam, lParam);
  if (pEnregistrement->bApparie) {
    if (gbTransmissionEnCours) return 0;
    gbTransmissionEnCours = true;
    const LRESULT lSuivant = CallNextHookEx(pEnregistrement->crochet.get(), nCode, wParam, lParam);
    gbTransmissionEnCours = false;
    return lSuivant;
  }
  if (nCode != HCBT_CREATEWND || !pEnregistrement->pclObjet)
    return CallNextHookEx(pEnregistrement->crochet.get(), nCode, wParam, lParam);

  const HWND hWnd = reinterpret_cast<HWND>(wParam);
  wchar_t szClasse[kClassNameCapacity] = {};
  GetClassNameW(hWnd, szClasse, kClassNameCapacity);
  const wchar_t* const pszAttendue = pEnregistrement->pclObjet->pszGetNomClasse();
  // Someone else's window, such as one that a system component creates first. Class names ignore case, as the
  // system's own do: a control that wraps "BUTTON" gets a window whose class reads "Button".
  if (!pszAttendue || _wcsicmp(szClasse, pszAttendue) != 0)
    return CallNextHookEx(pEnregistrement->crochet.get(), nCode, wParam, lParam);

  pEnregistrement->pclObjet->SousClasse(hWnd);
  pEnregistrement->bApparie = true;
  const LRESULT lSuivant = CallNextHookEx(pEnregistrement->crochet.get(), nCode, wParam, lParam);
  pEnregistrement->crochet.reset();
  pEnregistrement->pclObjet = nullptr;
  return lSuivant;
}

LRESULT CALLBACK CFenetreWin::ProcFenetre(CFenetreWin* pclObjet, HWND hWnd, UINT nMessage, WPARAM wParam,
                                          LPARAM lParam) {
  if (nMessage == ox::kMessageQueryObject) return reinterpret_cast<LRESULT>(pclObjet);

  // Application code may destroy the object during any message: it lives until this call is over.
  pclObjet->AjouteReference();
  const MessagePointeurTenu messagePointeur(nMessage, lParam);
  // The focus messages are noted before anything handles them, so that a handler asking already sees the change.
  if (nMessage == WM_SETFOCUS) pclObjet->m_bFocusSignale = true;
  if (nMessage == WM_KILLFOCUS) pclObjet->m_bFocusSignale = false;
  LRESULT lResultat = 0;
  bool bTraite = false;
  try {
    bTraite = pclObjet->TraiteMessage(nMessage, wParam, lParam, lResultat) == ox::Handled::Yes;
    if (!bTraite) lResultat = pclObjet->ProcDefaut(hWnd, nMessage, wParam, lParam);
  } catch (...) {
    // No exception crosses a window procedure: the system's frames below cannot unwind. The message counts as
    // answered with 0; the window's last message still unbinds it below.
    SignaleExceptionAvalee(hWnd, nMessage);
    lResultat = 0;
  }

  // The window's last message unbinds it. A derived class that handles WM_NCDESTROY unbinds itself; one that
  // handled it and left the binding in place still loses it here, for the handle is about to be stale.
  if (nMessage == WM_NCDESTROY && (!bTraite || pclObjet->m_hWnd == hWnd)) {
    InstalleProcedure(hWnd, DefWindowProcW);
    if (pclObjet->m_hWnd == hWnd) {
      pclObjet->m_hWnd = nullptr;
      pclObjet->m_pfnProcedurePrecedente = nullptr;
      pclObjet->m_bFocusSignale = false;
    }
    if (!bTraite && std::exchange(pclObjet->m_bLibereADestruction, false)) pclObjet->nLibereReference();
  }
  pclObjet->nLibereReference();
  return lResultat;
}

ox::PointerMessage ox::MessagePointeurEnCours() { return gMessagePointeur; }

LRESULT CALLBACK CFenetreWin::ProcClasse(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  if (GetWindowLongPtrW(hWnd, GWL_EXSTYLE) & WS_EX_MDICHILD) return DefMDIChildProcW(hWnd, nMessage, wParam, lParam);
  return DefWindowProcW(hWnd, nMessage, wParam, lParam);
}

LRESULT CFenetreWin::ProcDefaut(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam) {
  if (m_pfnProcedurePrecedente) return CallWindowProcW(m_pfnProcedurePrecedente, hWnd, nMessage, wParam, lParam);
  return DefWindowProcW(hWnd, nMessage, wParam, lParam);
}

CFenetreWin* CFenetreWin::pclGetObjetFenetre(HWND hWnd) {
  if (!hWnd) return nullptr;
  DWORD nProcessus = 0;
  if (!GetWindowThreadProcessId(hWnd, &nProcessus) || nProcessus != GetCurrentProcessId()) return nullptr;
  const LRESULT lObjet = SendMessageW(hWnd, ox::kMessageQueryObject, 0, 0);
  // Windows that do not know the query answer 0, or some other small number.
  if (lObjet < ox::kFirstObjectAddress) return nullptr;
  return reinterpret_cast<CFenetreWin*>(lObjet);
}

bool CFenetreWin::bEnregistreClasse(HINSTANCE hInstance, const wchar_t* pszClasse, UINT nStyleClasse) {
  WNDCLASSW classe{};
  // A class of that name that other code registered is not ours to use.
  if (GetClassInfoW(hInstance, pszClasse, &classe)) return classe.lpfnWndProc == ProcClasse;
  classe = {};
  classe.style = (nStyleClasse & ~kClassStyleGlobal) | CS_DBLCLKS;
  classe.lpfnWndProc = ProcClasse;
  classe.cbWndExtra = ox::kWindowClassExtraBytes;
  classe.hInstance = hInstance;
  // No cursor: windows of the class set their own.
  classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  classe.lpszClassName = pszClasse;
  return RegisterClassW(&classe) != 0;
}

bool CFenetreWin::bInitFenetresWin(HINSTANCE hInstance) {
  if (gnSlotCreation == TLS_OUT_OF_INDEXES) gnSlotCreation = TlsAlloc();
  if (gnSlotCreation == TLS_OUT_OF_INDEXES) return false;
  auto* pclTemporaire = new CFenetreWinTemporaire;
  const bool bEnregistree = bEnregistreClasse(hInstance, pclTemporaire->pszGetNomClasse(), 0);
  pclTemporaire->nLibereReference();
  if (bEnregistree) ghInstanceClasse = hInstance;
  return bEnregistree;
}

void CFenetreWin::TermineFenetresWin() {
  if (gnSlotCreation != TLS_OUT_OF_INDEXES) TlsFree(gnSlotCreation);
  gnSlotCreation = TLS_OUT_OF_INDEXES;
  auto* pclTemporaire = new CFenetreWinTemporaire;
  UnregisterClassW(pclTemporaire->pszGetNomClasse(), ghInstanceClasse);
  pclTemporaire->nLibereReference();
  ghInstanceClasse = nullptr;
}

void CFenetreWin::AjusteStyles(DWORD&, DWORD&) {}

void* CFenetreWin::pGetParamCreation() { return nullptr; }

const wchar_t* CFenetreWin::pszGetNomClasse() const { return ox::kWindowClassName; }

bool CFenetreWin::bCreeAnsi() const { return false; }

void CFenetreWin::Invalide(const RECT* pRect, uint32_t nDrapeaux) {
  if (m_hWnd) InvalidateRect(m_hWnd, pRect, (nDrapeaux & ox::kInvalidateErase) != 0);
}

void CFenetreWin::DessineFocus(HDC hdc, int32_t nRetrait) {
  if (!m_hWnd) return;
  RECT rect{};
  GetClientRect(m_hWnd, &rect);
  InflateRect(&rect, -nRetrait, -nRetrait);
  DrawFocusRect(hdc, &rect);
}

ox::Handled CFenetreWin::TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat) {
  const Traitement pfnTraitement = pfnGetTraitement(nMessage);
  if (!pfnTraitement) return ox::Handled::No;
  lResultat = (this->*pfnTraitement)(wParam, lParam);
  return ox::Handled::Yes;
}

const CFenetreWin::Carte& CFenetreWin::CarteMessages() const {
  static const Carte carte;
  return carte;
}

const wchar_t* CFenetreWin::pszGetNom() const { return L"?"; }

namespace {
// What a dying object's count holds: whatever its destructors take and drop never reaches 0 again.
constexpr LONG kReferencesWhileDying = INT32_MIN / 2;
}  // namespace

int32_t CFenetreWinAutonome::AjouteReference() {
  return InterlockedIncrement(reinterpret_cast<volatile LONG*>(&m_nReferences));
}

int32_t CFenetreWinAutonome::nLibereReference() {
  const LONG count = InterlockedDecrement(reinterpret_cast<volatile LONG*>(&m_nReferences));
  if (count == 0) {
    m_nReferences = kReferencesWhileDying;
    delete this;
  }
  return count;
}
