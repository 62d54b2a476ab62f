#include "core/system/sent_requests.h"

#include <mutex>
#include <set>

namespace {
// A multiset: two threads may send the same object (a control to copy) at once.
using Requetes = std::multiset<std::pair<UINT, const void*>>;

std::mutex& Verrou() {
  static std::mutex verrou;
  return verrou;
}

Requetes& EnCours() {
  static Requetes requetes;
  return requetes;
}

// Posted requests wait in the queue: the receiver takes each out.
Requetes& Postees() {
  static Requetes requetes;
  return requetes;
}

}  // namespace

ox::RequeteEnvoyee::RequeteEnvoyee(UINT nMessage, const void* pDonnees) : m_cle(nMessage, pDonnees) {
  const std::lock_guard verrou(Verrou());
  EnCours().insert(m_cle);
}

ox::RequeteEnvoyee::~RequeteEnvoyee() {
  const std::lock_guard verrou(Verrou());
  Requetes& requetes = EnCours();
  requetes.erase(requetes.find(m_cle));
}

LRESULT ox::nEnvoieRequete(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, const void* pDonnees) {
  const RequeteEnvoyee requete(nMessage, pDonnees);
  return SendMessageW(hWnd, nMessage, wParam, lParam);
}

bool ox::bRequeteEnregistree(UINT nMessage, const void* pDonnees) {
  if (!pDonnees) return false;
  const std::lock_guard verrou(Verrou());
  return EnCours().count({nMessage, pDonnees}) != 0;
}

bool ox::bPosteRequete(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, const void* pDonnees) {
  {
    const std::lock_guard verrou(Verrou());
    Postees().emplace(nMessage, pDonnees);
  }
  if (PostMessageW(hWnd, nMessage, wParam, lParam)) return true;
  bRetireRequetePostee(nMessage, pDonnees);
  return false;
}

bool ox::bRetireRequetePostee(UINT nMessage, const void* pDonnees) {
  if (!pDonnees) return false;
  const std::lock_guard verrou(Verrou());
  Requetes& requetes = Postees();
  const auto it = requetes.find({nMessage, pDonnees});
  if (it == requetes.end()) return false;
  requetes.erase(it);
  return true;
}
