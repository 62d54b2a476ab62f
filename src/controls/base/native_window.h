// CFenetreWin: the base of every object of the library that owns a native window.
#ifndef CONTROLS_BASE_NATIVE_WINDOW_H_
#define CONTROLS_BASE_NATIVE_WINDOW_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/abi.h>
#include <ox220obj/private_messages.h>

#include "core/containers/message_map.h"
#include "core/system/owned_handle.h"

namespace ox {
class WindowThunk;

// The library's window class.
inline constexpr wchar_t kWindowClassName[] = L"OmbrixObject";
// Answers to the private query `kMessageQueryObject` below this are no object.
inline constexpr LRESULT kFirstObjectAddress = 4096;
// Extra bytes of the library's window class.
inline constexpr int kWindowClassExtraBytes = 4;
}  // namespace ox

// Binds one native window to one object, so that every message of the window reaches the object's own handler
// with the object at hand and no lookup: each object owns a thunk (`ox::WindowThunk`, on executable pages of its
// own, never on the heap) installed as the window's procedure. Windows are created under a thread CBT hook so
// that the object is bound before its first message.
//
// The object's reference count is not here: the derived class has it (a control's is its root's, one count per
// object), and this base reaches it through `AjouteReference` / `nLibereReference`, to keep itself alive while
// it handles a message and to drop the reference it holds on itself after WM_NCDESTROY when asked to.
//
// Messages: `ProcFenetre` hands each message to `TraiteMessage`; what that leaves goes to `ProcDefaut`, the
// previous procedure. A class's message map is `CarteMessages`, the class's table of {message, handler} over its
// base's (`ox::MessageMap`), in which a message is found with one search.
class CFenetreWin {
 public:
  // A message handler of a class's map: takes wParam and lParam, answers the message's result. A message that
  // has a handler in the map is handled.
  using Traitement = LRESULT (CFenetreWin::*)(WPARAM, LPARAM);
  using Carte = ox::MessageMap<Traitement>;
  // An entry of a class's map, from a handler of that class.
  template <typename Classe>
  static ox::MessageEntry<Traitement> Entree(UINT nMessage, LRESULT (Classe::*pfnHandler)(WPARAM, LPARAM)) {
    return {nMessage, static_cast<Traitement>(pfnHandler)};
  }

  CFenetreWin(const CFenetreWin&) = delete;
  CFenetreWin& operator=(const CFenetreWin&) = delete;

  virtual int32_t OXTHISCALL AjouteReference() = 0;
  virtual int32_t OXTHISCALL nLibereReference() = 0;

  HWND hGetHwnd() const { return m_hWnd; }
  WNDPROC pfnGetProcedurePrecedente() const { return m_pfnProcedurePrecedente; }
  // What the window's own handling leaves goes to DefWindowProcW from now on, not to the procedure it had before
  // being bound: that procedure failed and is no longer trusted.
  void OublieProcedurePrecedente() { m_pfnProcedurePrecedente = nullptr; }
  // Whether a window procedure is one of the library's: the default one, the class's, or this object's thunk.
  bool bProcedureBibliotheque(WNDPROC pfnProcedure) const;
  bool bEnCreation() const { return m_bEnCreation; }
  // Whether the window was told that it took the keyboard focus (WM_SETFOCUS) and not yet that it lost it
  // (WM_KILLFOCUS). Without that the window cannot have the focus, and the system need not be asked; with it the
  // system still says, as the window may have lost the focus silently (hidden, or its thread deactivated).
  bool bFocusSignale() const { return m_bFocusSignale; }
  // When set, the object drops one reference of itself after its window received WM_NCDESTROY.
  void SetLibereADestruction(bool bLibere) { m_bLibereADestruction = bLibere; }

  // Binding.
  // Binds an existing window (subclassing it), unless the window is already bound to an object of this process.
  void Attache(HWND hWnd);
  // Puts the previous procedure back and forgets the window.
  void Detache();
  // Destroys the window: DestroyWindow on its own thread, else WM_CLOSE sent to the owning thread.
  void Detruit();
  // True when other code subclassed the window after this object.
  bool bSousClasseeParAutre() const;

  // Creation. Answers the last-error code read right after CreateWindowEx (0 when nothing failed); the window
  // handle is set only when the hook bound a window.
  DWORD bCreeEx(const wchar_t* pszTitre, DWORD nStyle, HWND hParent, HMENU hMenuOuId, HINSTANCE hInstance, RECT rect);
  virtual void AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu);
  virtual void* pGetParamCreation();
  virtual const wchar_t* pszGetNomClasse() const;
  virtual bool bCreeAnsi() const;

  // Painting helpers.
  virtual void Invalide(const RECT* pRect, uint32_t nDrapeaux);
  void DessineFocus(HDC hdc, int32_t nRetrait);

  // Messages.
  // The object's own handling, with the result in lResultat when handled. The base runs the handler of the
  // class's map.
  virtual ox::Handled TraiteMessage(UINT nMessage, WPARAM wParam, LPARAM lParam, LRESULT& lResultat);
  // The class's message map: its own entries over its base's. The base's map is empty.
  virtual const Carte& CarteMessages() const;
  // The handler of a message in the class's map, or null.
  Traitement pfnGetTraitement(UINT nMessage) const { return CarteMessages().pfnCherche(nMessage); }
  // The previous procedure, or DefWindowProcW; the window object adds the MDI procedures.
  virtual LRESULT ProcDefaut(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
  // For messages: the object's name; "?" in the base.
  virtual const wchar_t* pszGetNom() const;

  // The object bound to a window of this process (0x7F3), or null.
  static CFenetreWin* pclGetObjetFenetre(HWND hWnd);

  // The shared procedure that every thunk leads to, with the object.
  static LRESULT CALLBACK ProcFenetre(CFenetreWin* pclObjet, HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);
  // The class's registered procedure, for messages before the window is bound.
  static LRESULT CALLBACK ProcClasse(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam);

  // Process set-up: the creation slot and the window class; undone at shutdown.
  static bool bInitFenetresWin(HINSTANCE hInstance);
  static void TermineFenetresWin();
  static bool bEnregistreClasse(HINSTANCE hInstance, const wchar_t* pszClasse, UINT nStyleClasse);

  // The hook half of creation, for callers that create a window of the object's class themselves.
  struct EnregistrementCreation {
    CFenetreWin* pclObjet;
    ox::WindowsHook crochet;
    bool bApparie;
  };
  static void InstalleCrochet(CFenetreWin* pclObjet, EnregistrementCreation& enregistrement);
  static void RetireCrochet(EnregistrementCreation& enregistrement);
  // The hook for the time of a scope, inside another window's creation: a hook that bound no window is removed at
  // the end, and the thread's record of the creation around it comes back.
  class CrochetCreationTemporaire {
   public:
    explicit CrochetCreationTemporaire(CFenetreWin* pclObjet);
    CrochetCreationTemporaire(const CrochetCreationTemporaire&) = delete;
    CrochetCreationTemporaire& operator=(const CrochetCreationTemporaire&) = delete;
    ~CrochetCreationTemporaire() { Termine(); }
    // Removes the hook if it is still there and restores the thread's record; later calls do nothing.
    void Termine();
    bool bInstalle() const { return m_enregistrement.crochet.get() != nullptr; }

   private:
    EnregistrementCreation m_enregistrement{};
    EnregistrementCreation* m_pclPrecedent = nullptr;
    bool m_bActif = true;
  };
  // Binds a window that the system is creating, from a creation hook, before it receives its first message; the
  // previous procedure is kept unless it is one of the library's.
  void AttacheEnCreation(HWND hWnd) { SousClasse(hWnd); }

 protected:
  CFenetreWin();
  // Destroys the window when it still exists.
  virtual ~CFenetreWin();
  // Marks the object as being created outside `bCreeEx` (while another object makes its window for it); answers
  // the mark it had.
  bool SetEnCreation(bool bEnCreation) {
    const bool bAvant = m_bEnCreation;
    m_bEnCreation = bEnCreation;
    return bAvant;
  }

 private:
  // The hook that binds a window of the object's class when the system creates it.
  static LRESULT CALLBACK CrochetCBT(int nCode, WPARAM wParam, LPARAM lParam);
  // Binds a window being created: the handle first, then the thunk as its procedure.
  void SousClasse(HWND hWnd);
  // The object's thunk, made on first use; null when the system gave no memory for it.
  WNDPROC pfnThunk();

  ox::WindowThunk* m_pclThunk = nullptr;  // made on first binding
  HWND m_hWnd = nullptr;
  WNDPROC m_pfnProcedurePrecedente = nullptr;
  bool m_bLibereADestruction = false;
  bool m_bEnCreation = false;
  bool m_bFocusSignale = false;
};

// A native-window object that is no control (shadow, tooltip, popup menu, image windows): it counts its own
// references.
class CFenetreWinAutonome : public CFenetreWin {
 public:
  int32_t OXTHISCALL AjouteReference() override;
  int32_t OXTHISCALL nLibereReference() override;

 protected:
  CFenetreWinAutonome() = default;
  ~CFenetreWinAutonome() override = default;

 private:
  volatile int32_t m_nReferences = 1;
};

#endif  // CONTROLS_BASE_NATIVE_WINDOW_H_
