// Small objects shared by several owners, that die with their last reference.
#ifndef CORE_OBJECTS_REFERENCE_COUNTED_H_
#define CORE_OBJECTS_REFERENCE_COUNTED_H_

#include <stdint.h>

#include "core/containers/growable_array.h"

namespace ox {
// Counts the live objects of the shapes below, and of the root objects of controls and elements, so that a test
// can fail on a leak.
int32_t LiveCountedObjects();
// Called by the constructor and the destructor of every other counted class that the leak check follows.
void NoteCountedObjectBorn();
void NoteCountedObjectDied();

// Bit of `Detruit`'s flags that frees the object's block after its destructors.
inline constexpr uint32_t kDestroyFree = 0x1;
}  // namespace ox

// The shape of the library's small shared objects: an interface whose first operation destroys the object,
// then a count that starts at 1. References are always taken and dropped with interlocked operations.
class CObjetReference {
 public:
  // Destroys the object; `ox::kDestroyFree` frees its block.
  virtual void Detruit(uint32_t flags);
  // Drops one reference; the last one destroys the object. Answers the new count.
  int32_t Release();
  void AjouteReference();
  int32_t nReferences() const { return nRef; }

  // The same on an object with two interfaces whose count follows the second interface pointer, called on
  // its primary interface (`Double`) or on an interface placed right after the count (`Interface`).
  static int32_t ReleaseDouble(void* primary);
  static void AjouteReferenceDouble(void* primary);
  static int32_t ReleaseInterface(void* counted);
  static void AjouteReferenceInterface(void* counted);

 protected:
  CObjetReference();
  CObjetReference(const CObjetReference&) = delete;
  CObjetReference& operator=(const CObjetReference&) = delete;
  virtual ~CObjetReference();

  volatile int32_t nRef = 1;
};

// An interface whose second operation drops a reference (the shape of the library's and its peers' counted
// interfaces).
class IObjetCompte {
 public:
  virtual void Premier() = 0;
  virtual int32_t nRelache() = 0;

 protected:
  ~IObjetCompte() = default;
};

// An object of an interface table whose reference count is its fifth 32-bit word: three words of its own
// follow the interface pointer.
class CObjetPartage {
 public:
  virtual void Detruit(uint32_t flags) = 0;
  // Interlocked; at 0 the object is destroyed through its first operation and 0 is answered.
  int32_t Release();
  void AjouteReference();

 protected:
  ~CObjetPartage() = default;
  int32_t nMots[3] = {};
  volatile long nRef = 1;
};

// `CObjetReference::Release` on the held object, when there is one; the holder keeps its pointer.
void LibereDetenu(CObjetReference* const* holder);
// Drops the held interface's reference (its second operation) and empties the holder.
void LibereEtVideDetenu(IObjetCompte** holder);

// An array of counted objects that holds one reference to each element.
class CTableauObjets : public CTableau<IObjetCompte*> {
 public:
  static constexpr int32_t kGrowStep = 20;

  CTableauObjets() : CTableau(kGrowStep) {}
  CTableauObjets(CTableauObjets&&) noexcept = default;
  ~CTableauObjets() override;

  // Releases every element that is not null, then frees the buffer.
  void Vide();
};

// A walk guard for a nested one-pass loop: answers true on the first call only, while the index is below the
// array's count.
struct stPasseTableau {
  int32_t nPasse;
  const ox::UntypedArray* pTableau;
  int32_t nIndex;
};
bool bPasseSuivante(stPasseTableau& pass);

#endif  // CORE_OBJECTS_REFERENCE_COUNTED_H_
