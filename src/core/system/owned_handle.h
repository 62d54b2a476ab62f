// The one way the library owns a kernel, GDI, USER or COM resource: a move-only holder that frees it once.
//
//   ox::KernelHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
//   ox::GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(dc, 16, 16));
//   ox::WindowDc screen(nullptr);  ox::MemoryDc memory(CreateCompatibleDC(screen.get()));
//   const ox::ScopedSelect select(memory.get(), bitmap.get());
//   ox::ComPtr<IStream> stream;  CreateStreamOnHGlobal(nullptr, TRUE, stream.put());
//   const ox::LockedGlobal<wchar_t> text(block);
//   ox::RegistryKey key;  RegOpenKeyExW(root, name, 0, KEY_READ, key.put());
//   const ox::ScopeExit restore([&] { SetCursor(previous); });
//
// Where ownership passes on (to the system, to another owner, to a caller), `release()` (`detach()` for a COM
// reference) gives the resource up, and a comment there says who owns it now.
#ifndef CORE_SYSTEM_OWNED_HANDLE_H_
#define CORE_SYSTEM_OWNED_HANDLE_H_

#include <windows.h>

#include <unknwn.h>

#include <utility>

namespace ox {

// Traits: `Type`, `Invalid()` and `Close(Type)`.
template <typename Traits>
class Owned {
 public:
  using Type = typename Traits::Type;

  Owned() = default;
  explicit Owned(Type value) : value_(value) {}
  Owned(Owned&& other) noexcept : value_(other.release()) {}
  Owned& operator=(Owned&& other) noexcept {
    reset(other.release());
    return *this;
  }
  Owned(const Owned&) = delete;
  Owned& operator=(const Owned&) = delete;
  ~Owned() { reset(); }

  Type get() const { return value_; }
  explicit operator bool() const { return value_ != Traits::Invalid(); }
  Type release() { return std::exchange(value_, Traits::Invalid()); }
  void reset(Type value = Traits::Invalid()) {
    const Type old = std::exchange(value_, value);
    if (old != Traits::Invalid()) Traits::Close(old);
  }
  // For functions that hand back a new resource through a pointer: frees the one held first.
  Type* put() {
    reset();
    return &value_;
  }

 private:
  Type value_ = Traits::Invalid();
};

struct KernelHandleTraits {
  using Type = HANDLE;
  static Type Invalid() { return nullptr; }
  static void Close(Type handle) { CloseHandle(handle); }
};
// Files answer INVALID_HANDLE_VALUE, not null, when they fail to open.
struct FileHandleTraits {
  using Type = HANDLE;
  static Type Invalid() { return INVALID_HANDLE_VALUE; }
  static void Close(Type handle) { CloseHandle(handle); }
};
template <typename T>
struct GdiObjectTraits {
  using Type = T;
  static Type Invalid() { return nullptr; }
  static void Close(Type object) { DeleteObject(object); }
};
struct MemoryDcTraits {
  using Type = HDC;
  static Type Invalid() { return nullptr; }
  static void Close(Type dc) { DeleteDC(dc); }
};
struct ModuleTraits {
  using Type = HMODULE;
  static Type Invalid() { return nullptr; }
  static void Close(Type module) { FreeLibrary(module); }
};
struct GlobalMemoryTraits {
  using Type = HGLOBAL;
  static Type Invalid() { return nullptr; }
  static void Close(Type memory) { GlobalFree(memory); }
};

struct NativeMenuTraits {
  using Type = HMENU;
  static Type Invalid() { return nullptr; }
  static void Close(Type menu) { DestroyMenu(menu); }
};
// An icon or a cursor that was made or loaded unshared: a shared one (LR_SHARED) is the system's and never held.
struct NativeIconTraits {
  using Type = HICON;
  static Type Invalid() { return nullptr; }
  static void Close(Type icon) { DestroyIcon(icon); }
};
struct NativeCursorTraits {
  using Type = HCURSOR;
  static Type Invalid() { return nullptr; }
  static void Close(Type cursor) { DestroyCursor(cursor); }
};
struct WindowsHookTraits {
  using Type = HHOOK;
  static Type Invalid() { return nullptr; }
  static void Close(Type hook) { UnhookWindowsHookEx(hook); }
};
// A registry key opened or created by the caller. The predefined roots (HKEY_CURRENT_USER and the rest), which
// an opening may answer for an empty subkey, are the system's and never closed.
struct RegistryKeyTraits {
  using Type = HKEY;
  static Type Invalid() { return nullptr; }
  static void Close(Type key) {
    for (HKEY root : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS, HKEY_CURRENT_CONFIG})
      if (key == root) return;
    RegCloseKey(key);
  }
};
struct EnhancedMetafileTraits {
  using Type = HENHMETAFILE;
  static Type Invalid() { return nullptr; }
  static void Close(Type metafile) { DeleteEnhMetaFile(metafile); }
};

using KernelHandle = Owned<KernelHandleTraits>;
using FileHandle = Owned<FileHandleTraits>;
template <typename T>
using GdiObject = Owned<GdiObjectTraits<T>>;
using MemoryDc = Owned<MemoryDcTraits>;
using LoadedModule = Owned<ModuleTraits>;
using GlobalMemory = Owned<GlobalMemoryTraits>;
using NativeMenu = Owned<NativeMenuTraits>;
using NativeIcon = Owned<NativeIconTraits>;
using NativeCursor = Owned<NativeCursorTraits>;
using EnhancedMetafile = Owned<EnhancedMetafileTraits>;
using WindowsHook = Owned<WindowsHookTraits>;
using RegistryKey = Owned<RegistryKeyTraits>;

// A device context borrowed from a window, given back to it (ReleaseDC) by the holder's end. A null window
// borrows the screen's.
class WindowDc {
 public:
  WindowDc() = default;
  // The window's client area (GetDC).
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  // Takes over a context already borrowed from the window (GetDCEx, or GetDC on another thread's behalf).
  WindowDc(HWND window, HDC borrowed) : window_(window), dc_(borrowed) {}
  // The whole window, frame included (GetWindowDC).
  static WindowDc Whole(HWND window) { return WindowDc(window, GetWindowDC(window)); }

  WindowDc(WindowDc&& other) noexcept
      : window_(std::exchange(other.window_, nullptr)), dc_(std::exchange(other.dc_, nullptr)) {}
  WindowDc& operator=(WindowDc&& other) noexcept {
    if (this != &other) {
      reset();
      window_ = std::exchange(other.window_, nullptr);
      dc_ = std::exchange(other.dc_, nullptr);
    }
    return *this;
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  ~WindowDc() { reset(); }

  HDC get() const { return dc_; }
  HWND window() const { return window_; }
  explicit operator bool() const { return dc_ != nullptr; }
  void reset() {
    if (HDC old = std::exchange(dc_, nullptr)) ReleaseDC(window_, old);
    window_ = nullptr;
  }
  // Hands the context over to whoever will give it back to `window()`.
  HDC release() { return std::exchange(dc_, nullptr); }

 private:
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};

// The bytes of a movable memory block, locked for the guard's life (GlobalLock) and unlocked at its end
// (GlobalUnlock), or earlier by `reset()`, before the block is handed on. `get()` is null when the block could not
// be locked (or for a null block), and then nothing is unlocked. The block itself stays its owner's.
template <typename T = void>
class LockedGlobal {
 public:
  explicit LockedGlobal(HGLOBAL memory)
      : memory_(memory), data_(memory ? static_cast<T*>(GlobalLock(memory)) : nullptr) {}
  ~LockedGlobal() { reset(); }
  LockedGlobal(const LockedGlobal&) = delete;
  LockedGlobal& operator=(const LockedGlobal&) = delete;

  T* get() const { return data_; }
  explicit operator bool() const { return data_ != nullptr; }
  void reset() {
    if (std::exchange(data_, nullptr)) GlobalUnlock(memory_);
  }

 private:
  HGLOBAL memory_;
  T* data_;
};

// Selects an object into a device context for the guard's life; the previous one comes back at its end. A null
// object selects nothing.
class ScopedSelect {
 public:
  ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
  ~ScopedSelect() {
    if (previous_) SelectObject(dc_, previous_);
  }
  ScopedSelect(const ScopedSelect&) = delete;
  ScopedSelect& operator=(const ScopedSelect&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// The whole state of a device context (objects, clip, modes, colours, origins), saved for the guard's life
// (SaveDC) and restored at its end (RestoreDC). A null context saves nothing.
class ScopedDcState {
 public:
  explicit ScopedDcState(HDC dc) : dc_(dc), saved_(dc ? SaveDC(dc) : 0) {}
  // Takes over a state that was saved already (SaveDC's answer, handed back by a function that changes the
  // context for its caller), or none (0).
  ScopedDcState(HDC dc, int saved) : dc_(dc), saved_(saved) {}
  ~ScopedDcState() {
    if (saved_ != 0) RestoreDC(dc_, saved_);
  }
  ScopedDcState(const ScopedDcState&) = delete;
  ScopedDcState& operator=(const ScopedDcState&) = delete;

 private:
  HDC dc_;
  int saved_;
};

// Runs an action at the end of the scope, for a pairing that has no holder of its own (a hook to unhook, a
// count to give back). `release()` drops the action.
template <typename Action>
class ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ~ScopeExit() {
    if (active_) action_();
  }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  void release() { active_ = false; }

 private:
  Action action_;
  bool active_ = true;
};

// One reference to a COM object.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  // Takes over a reference the caller already holds.
  explicit ComPtr(T* adopted) : p_(adopted) {}
  // Takes a reference of its own to an object that someone else holds.
  static ComPtr Share(T* object) {
    if (object) object->AddRef();
    return ComPtr(object);
  }
  ComPtr(const ComPtr& other) : p_(other.p_) {
    if (p_) p_->AddRef();
  }
  ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }
  ~ComPtr() { reset(); }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void reset() {
    if (T* old = std::exchange(p_, nullptr)) old->Release();
  }
  T** put() {
    reset();
    return &p_;
  }
  void** put_void() { return reinterpret_cast<void**>(put()); }
  T* detach() { return std::exchange(p_, nullptr); }

 private:
  T* p_ = nullptr;
};

}  // namespace ox

#endif  // CORE_SYSTEM_OWNED_HANDLE_H_
