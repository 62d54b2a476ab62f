// A reference that does not keep its object alive and reads null once the object died.
#ifndef CORE_OBJECTS_WEAK_REFERENCE_H_
#define CORE_OBJECTS_WEAK_REFERENCE_H_

#include <windows.h>

#include <stdint.h>

#include <utility>

namespace ox {

// The block that an object and its weak references share: the object clears it when it dies, and the last of
// them frees it. Made on first need by the object (`CObjet::pclAncreFaible`).
class WeakAnchor {
 public:
  explicit WeakAnchor(void* target) : m_target(target) {}
  WeakAnchor(const WeakAnchor&) = delete;
  WeakAnchor& operator=(const WeakAnchor&) = delete;

  void Acquire() { InterlockedIncrement(&m_count); }
  void Release() {
    if (InterlockedDecrement(&m_count) == 0) delete this;
  }
  void* Target() const { return m_target; }
  // Called by the object's destructor, then it releases its own share.
  void Clear() { m_target = nullptr; }

 private:
  ~WeakAnchor() = default;
  volatile LONG m_count = 1;
  void* volatile m_target;
};

// Used where a holder must not keep its target alive and must not dangle: an element that the VM holds refers to
// its owner control this way. T is a class with `WeakAnchor* pclAncreFaible()`.
template <typename T>
class WeakReference {
 public:
  WeakReference() = default;
  explicit WeakReference(T* target) { Reset(target); }
  WeakReference(const WeakReference& other) : m_anchor(other.m_anchor) {
    if (m_anchor) m_anchor->Acquire();
  }
  WeakReference(WeakReference&& other) noexcept : m_anchor(std::exchange(other.m_anchor, nullptr)) {}
  WeakReference& operator=(WeakReference other) noexcept {
    std::swap(m_anchor, other.m_anchor);
    return *this;
  }
  ~WeakReference() {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete): the anchor has a count of its own, past its object's.
    if (m_anchor) m_anchor->Release();
  }

  void Reset(T* target = nullptr) {
    WeakAnchor* anchor = target ? target->pclAncreFaible() : nullptr;
    if (anchor) anchor->Acquire();
    if (m_anchor) m_anchor->Release();
    m_anchor = anchor;
  }
  // The object, or null once it died. Objects die on their own thread: read this on that thread.
  T* Get() const { return m_anchor ? static_cast<T*>(m_anchor->Target()) : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  WeakAnchor* m_anchor = nullptr;
};

}  // namespace ox

#endif  // CORE_OBJECTS_WEAK_REFERENCE_H_
