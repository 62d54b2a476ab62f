// PosteAppelMembre: runs a member function later, on the application's main thread. The call travels in a call
// batch of the application context (a listener container), which posts the main thread's window (the current
// window when it is the main thread's) its private message; the window's handler runs the batch's calls in
// order. A call whose batch can't be posted (no such window) is dropped unrun when the batch goes. A batch still
// waiting when its window is destroyed moves to the main thread's window that remains, or, with none, is dropped
// unrun then. The call keeps a reference on its target, so the target outlives the posted message even when the
// application destroys it meanwhile.
#ifndef BRIDGE_CONTEXT_POSTED_CALLS_H_
#define BRIDGE_CONTEXT_POSTED_CALLS_H_

#include <windows.h>

#include <stdint.h>

#include "bridge/context/application_context.h"
#include "core/listeners/listener_list.h"
#include "core/objects/counted_reference.h"

// One posted call of a member function of a counted target with one argument.
template <typename T, typename A>
class CAppelDiffere : public IEcouteur {
 public:
  using Membre = void (T::*)(A);
  CAppelDiffere(T* pclCible, Membre pfnMembre, A argument)
      : m_cible(pclCible), m_pfnMembre(pfnMembre), m_argument(argument) {}
  CAppelDiffere(const CAppelDiffere&) = delete;
  CAppelDiffere& operator=(const CAppelDiffere&) = delete;

  void Prend() override { InterlockedIncrement(&m_references); }
  void Relache() override {
    if (InterlockedDecrement(&m_references) == 0) delete this;
  }
  void Notifie() override {
    if (m_cible) (m_cible.Get()->*m_pfnMembre)(m_argument);
  }

 private:
  virtual ~CAppelDiffere() = default;

  volatile LONG m_references = 1;
  ox::Reference<T> m_cible;
  Membre m_pfnMembre;
  A m_argument;
};

// Posts the call; false when there is no application context to carry it (nothing is then called).
template <typename T, typename A>
bool PosteAppelMembre(T* pclCible, void (T::*pfnMembre)(A), A argument) {
  if (gpclContexteApplication == nullptr || pclCible == nullptr) return false;
  auto* pclAppel = new CAppelDiffere<T, A>(pclCible, pfnMembre, argument);
  CListeEcouteursApplication* pclLot = gpclContexteApplication->pclCreeConteneurEcouteurs();
  pclLot->AjouteEcouteurA(pclAppel);
  pclLot->LibereReference();
  pclAppel->Relache();
  return true;
}

#endif  // BRIDGE_CONTEXT_POSTED_CALLS_H_
