#include "controls/base/keep_alive.h"

#include "controls/base/control.h"

namespace ox {

namespace {
// The window's control interface of an object, when it is not the object itself.
CChamp* FenetreDe(CObjet* pclObjet) {
  CChamp* pclChamp = pclObjet ? pclObjet->pclGetChamp() : nullptr;
  CChamp* pclFenetre = pclChamp ? pclChamp->pclGetChampFenetreMere() : nullptr;
  return static_cast<CObjet*>(pclFenetre) == pclObjet ? nullptr : pclFenetre;
}

CObjet* ObjetTenable(CChamp* pclChamp) { return pclChamp && !pclChamp->bAbandonne() ? pclChamp : nullptr; }
}  // namespace

KeepAlive::KeepAlive(CObjet& objet) : m_objet(&objet), m_fenetre(FenetreDe(&objet)) {
  m_objet->AjouteReference();
  if (m_fenetre) m_fenetre->AjouteReference();
}

KeepAlive::KeepAlive(CChamp* pclChamp) : m_objet(ObjetTenable(pclChamp)), m_fenetre(FenetreDe(m_objet)) {
  if (m_objet) m_objet->AjouteReference();
  if (m_fenetre) m_fenetre->AjouteReference();
}

KeepAlive::~KeepAlive() {
  // The object first: its destruction may still reach its window.
  if (m_objet) m_objet->nLibereReference();
  if (m_fenetre) m_fenetre->nLibereReference();
}

bool KeepAlive::ObjectGone() const { return !m_objet || m_objet->bAbandonne(); }

bool KeepAlive::WindowGone() const { return m_fenetre && m_fenetre->bAbandonne(); }

bool KeepAlive::HasNativeWindow() const {
  const CChamp* pclChamp = m_objet ? m_objet->pclGetChamp() : nullptr;
  return pclChamp && pclChamp->bAFenetreSysteme();
}

}  // namespace ox
