/*
 * Takes and drops references with interlocked operations for several object layouts; when a count
 * reaches 0, the object is destroyed through its first virtual operation with the free flag. The
 * static variants find the count by pointer arithmetic from the interface they are given, so each
 * one fits only the layout it is meant for. A separate global counter follows live objects for the
 * leak check.
 */
#include "core/objects/reference_counted.h"

#include <windows.h>

namespace {

volatile LONG gLiveObjects = 0;

// The count of an object with two interfaces follows its second interface pointer.
volatile LONG* DoubleCount(void* primary) {
  // With 8-byte pointers the count is at offset 16, with 4-byte pointers at offset 8.
  return reinterpret_cast<volatile LONG*>(static_cast<char*>(primary) + 2 * sizeof(void*));
}

// The count that lies right before an interface pointer (in the pointer-sized slot before it).
volatile LONG* CountBefore(void* counted) {
  return reinterpret_cast<volatile LONG*>(static_cast<char*>(counted) - sizeof(void*));
}

struct DestroyableSlot {
  virtual void Detruit(uint32_t flags) = 0;
};

}  // namespace

namespace ox {
int32_t LiveCountedObjects() { return gLiveObjects; }
void NoteCountedObjectBorn() { InterlockedIncrement(&gLiveObjects); }
void NoteCountedObjectDied() { InterlockedDecrement(&gLiveObjects); }
}  // namespace ox

CObjetReference::CObjetReference() { InterlockedIncrement(&gLiveObjects); }

CObjetReference::~CObjetReference() { InterlockedDecrement(&gLiveObjects); }

void CObjetReference::Detruit(uint32_t flags) {
  // Both branches run the virtual destructor, so derived parts are torn down too; without the flag
  // the block stays allocated for its owner.
  if (flags & ox::kDestroyFree)
    delete this;
  else
    this->~CObjetReference();
}

int32_t CObjetReference::Release() {
  const LONG count = InterlockedDecrement(reinterpret_cast<volatile LONG*>(&nRef));
  if (count == 0) Detruit(ox::kDestroyFree);
  // Answered from the local copy, because the object may be gone by now.
  return count;
}

void CObjetReference::AjouteReference() { InterlockedIncrement(reinterpret_cast<volatile LONG*>(&nRef)); }

int32_t CObjetReference::ReleaseDouble(void* primary) {
  const LONG count = InterlockedDecrement(DoubleCount(primary));
  if (count == 0) static_cast<DestroyableSlot*>(primary)->Detruit(ox::kDestroyFree);
  return count;
}

void CObjetReference::AjouteReferenceDouble(void* primary) { InterlockedIncrement(DoubleCount(primary)); }

int32_t CObjetReference::ReleaseInterface(void* counted) {
  const LONG count = InterlockedDecrement(CountBefore(counted));
  if (count == 0) {
    // The object starts with its interface and its count, right before this interface.
    auto* object = reinterpret_cast<DestroyableSlot*>(static_cast<char*>(counted) - 2 * sizeof(void*));
    object->Detruit(ox::kDestroyFree);
  }
  return count;
}

void CObjetReference::AjouteReferenceInterface(void* counted) { InterlockedIncrement(CountBefore(counted)); }

int32_t CObjetPartage::Release() {
  const LONG reste = InterlockedDecrement(&nRef);
  if (reste == 0) Detruit(ox::kDestroyFree);
  return reste;
}

void CObjetPartage::AjouteReference() { InterlockedIncrement(&nRef); }

void LibereDetenu(CObjetReference* const* holder) {
  if (holder && *holder) (*holder)->Release();
}

void LibereEtVideDetenu(IObjetCompte** holder) {
  if (!holder || !*holder) return;
  (*holder)->nRelache();
  *holder = nullptr;
}

CTableauObjets::~CTableauObjets() { Vide(); }

void CTableauObjets::Vide() {
  for (IObjetCompte* object : *this)
    if (object) object->nRelache();
  Libere();
}

bool bPasseSuivante(stPasseTableau& pass) {
  // The increment happens whatever the other tests say: a first call with a null array or an index
  // at the count answers false and still uses up the pass.
  return pass.nPasse++ == 0 && pass.pTableau && pass.nIndex < pass.pTableau->nNombre();
}
