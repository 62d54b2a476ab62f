// An owning pointer to an object of an interface table that is destroyed through its first operation.
#ifndef CORE_OBJECTS_OWNING_POINTER_H_
#define CORE_OBJECTS_OWNING_POINTER_H_

#include "core/objects/reference_counted.h"

// Destroys the held object (its first operation, freeing its block) with itself.
template <typename T>
class CPointeurPossesseur {
 public:
  explicit CPointeurPossesseur(T* objet = nullptr) : pclObjet(objet) {}
  ~CPointeurPossesseur() {
    if (pclObjet) pclObjet->Detruit(ox::kDestroyFree);
  }
  CPointeurPossesseur(const CPointeurPossesseur&) = delete;
  CPointeurPossesseur& operator=(const CPointeurPossesseur&) = delete;
  T* operator->() const { return pclObjet; }

  T* pclObjet;
};

#endif  // CORE_OBJECTS_OWNING_POINTER_H_
