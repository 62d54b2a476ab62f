#include "controls/base/keep_alive.h"

#include "controls/base/control.h"

namespace ox {

namespace {
// The window's control interface of an object, when it is not the object itself.
CChamp* FenetreDe(CObjet& objet) {
  CChamp* pclChamp = objet.pclGetChamp();
  CChamp* pclFenetre = pclChamp ? pclChamp->pclGetChampFenetreMere() : nullptr;
  return static_cast<CObjet*>(pclFenetre) == &objet ? nullptr : pclFenetre;
}
}  // namespace

KeepAlive::KeepAlive(CObjet& objet) : m_objet(&objet), m_fenetre(FenetreDe(objet)) {
  m_objet->AjouteReference();
  if (m_fenetre) m_fenetre->AjouteReference();
}

KeepAlive::~KeepAlive() {
  // The object first: its destruction may still reach its window.
  m_objet->nLibereReference();
  if (m_fenetre) m_fenetre->nLibereReference();
}

bool KeepAlive::ObjectGone() const { return m_objet->bAbandonne(); }

bool KeepAlive::WindowGone() const { return m_fenetre && m_fenetre->bAbandonne(); }

}  // namespace ox
