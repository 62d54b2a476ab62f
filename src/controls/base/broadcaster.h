// CDiffuseur: forwards a notification to a list of listeners.
#ifndef CONTROLS_BASE_BROADCASTER_H_
#define CONTROLS_BASE_BROADCASTER_H_

#include <stdint.h>

#include "core/containers/growable_array.h"

namespace ox {
// What a broadcaster notifies: a counted object with a one-argument and a two-argument notification.
class IEcouteurDiffusion {
 public:
  virtual int32_t AjouteReference() = 0;
  virtual int32_t nLibereReference() = 0;
  virtual void Notifie(intptr_t a) = 0;
  virtual void Notifie2(intptr_t a, intptr_t b) = 0;

 protected:
  ~IEcouteurDiffusion() = default;
};
}  // namespace ox

// A list of listeners that each notification reaches in the order they were added. The list holds one
// reference of each listener.
class CDiffuseur {
 public:
  CDiffuseur() = default;
  CDiffuseur(const CDiffuseur&) = delete;
  CDiffuseur& operator=(const CDiffuseur&) = delete;
  virtual ~CDiffuseur();

  // Adds the listener with a reference of the list's; null does nothing.
  void Ajoute(ox::IEcouteurDiffusion* pclEcouteur);
  // Removes the first occurrence of the listener and drops the list's reference; nothing when it is absent.
  void Retire(ox::IEcouteurDiffusion* pclEcouteur);
  int32_t NotifieTous(intptr_t a);
  int32_t NotifieTous2(intptr_t a, intptr_t b);
  int32_t nNombre() const { return m_ecouteurs.nNombre(); }

 private:
  CTableau<ox::IEcouteurDiffusion*> m_ecouteurs;
};

#endif  // CONTROLS_BASE_BROADCASTER_H_
