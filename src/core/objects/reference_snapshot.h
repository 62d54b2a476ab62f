// A walk over objects that application code may destroy while the walk runs.
#ifndef CORE_OBJECTS_REFERENCE_SNAPSHOT_H_
#define CORE_OBJECTS_REFERENCE_SNAPSHOT_H_

#include <stdint.h>

#include <utility>
#include <vector>

namespace ox {

// A copy of a list of counted objects that holds one reference to each, taken before a walk whose steps may
// run application code (events, closing, layout): an object removed or released during the walk stays valid
// until the snapshot dies. Whether a removed object should still be visited is the walker's question (ask the
// object or its container); the snapshot only keeps it alive.
//
// T is any class with `AjouteReference()` and `nLibereReference()` (`CObjet`, `CChamp`, `CFenetreWin`).
template <typename T>
class ReferenceSnapshot {
 public:
  ReferenceSnapshot() = default;
  // From any range of T* (nulls are skipped).
  template <typename Range>
  explicit ReferenceSnapshot(const Range& range) {
    for (T* object : range) Add(object);
  }
  ReferenceSnapshot(const ReferenceSnapshot&) = delete;
  ReferenceSnapshot& operator=(const ReferenceSnapshot&) = delete;
  ReferenceSnapshot(ReferenceSnapshot&& other) noexcept : m_objects(std::move(other.m_objects)) {}
  ~ReferenceSnapshot() { Clear(); }

  void Add(T* object) {
    if (!object) return;
    object->AjouteReference();
    m_objects.push_back(object);
  }
  // Drops every reference, last taken first.
  void Clear() {
    while (!m_objects.empty()) {
      T* object = m_objects.back();
      m_objects.pop_back();
      object->nLibereReference();
    }
  }

  int32_t Count() const { return static_cast<int32_t>(m_objects.size()); }
  bool Empty() const { return m_objects.empty(); }
  T* operator[](int32_t index) const { return m_objects[static_cast<size_t>(index)]; }
  auto begin() const { return m_objects.begin(); }
  auto end() const { return m_objects.end(); }

 private:
  std::vector<T*> m_objects;
};

}  // namespace ox

#endif  // CORE_OBJECTS_REFERENCE_SNAPSHOT_H_
