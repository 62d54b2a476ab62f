// The holder of one reference to a counted object.
#ifndef CORE_OBJECTS_COUNTED_REFERENCE_H_
#define CORE_OBJECTS_COUNTED_REFERENCE_H_

#include <utility>

namespace ox {

// Holds one reference to a counted object of the library (`CObjet`, `CChamp`, `CFenetreWin` and whatever has
// `AjouteReference` and `nLibereReference`; the small shared objects, `CObjetReference` and the interfaces with
// `AjouteReference` and `Release`), dropped when the holder dies or lets go. `Adopt` takes over a
// reference that the caller already owns (a creator's result, `pclGetInterface`'s reference); the constructor
// from a pointer takes a new one.
template <typename T>
class Reference {
 public:
  Reference() = default;
  explicit Reference(T* object) : m_object(object) {
    if (m_object) m_object->AjouteReference();
  }
  static Reference Adopt(T* object) {
    Reference reference;
    reference.m_object = object;
    return reference;
  }
  Reference(const Reference& other) : Reference(other.m_object) {}
  Reference(Reference&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
  Reference& operator=(Reference other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }
  ~Reference() { Reset(); }

  void Reset() {
    if (T* object = std::exchange(m_object, nullptr)) {
      if constexpr (requires { object->nLibereReference(); })
        object->nLibereReference();
      else
        object->Release();
    }
  }
  // Gives the reference up to the caller.
  T* Detach() { return std::exchange(m_object, nullptr); }

  T* Get() const { return m_object; }
  T* operator->() const { return m_object; }
  T& operator*() const { return *m_object; }
  explicit operator bool() const { return m_object != nullptr; }

 private:
  T* m_object = nullptr;
};

}  // namespace ox

#endif  // CORE_OBJECTS_COUNTED_REFERENCE_H_
