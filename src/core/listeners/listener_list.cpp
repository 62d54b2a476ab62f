#include "core/listeners/listener_list.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/system/sent_requests.h"

int32_t CTableauPointeurs::nAjoute(void* pointeur) {
  const int32_t index = nNombre;
  FixeNombre(nNombre + 1);
  pDonnees[index] = pointeur;  // NOLINT(clang-analyzer-core.NullDereference): the count is never below 0
  return index;
}

void** CTableauPointeurs::pElement(int32_t index) {
  if (index >= nNombre) FixeNombre(index + 1);
  return &pDonnees[index];
}

void CTableauPointeurs::FixeNombre(int32_t n) {
  if (n <= 0) {
    Libere();
    return;
  }
  if (n > nCapacite) {
    const int32_t capacite = n + (nPas > 0 ? nPas : 1);
    auto* bloc = static_cast<void**>(std::realloc(pDonnees, sizeof(void*) * size_t(capacite)));
    if (bloc == nullptr) throw std::bad_alloc();
    std::memset(bloc + nCapacite, 0, sizeof(void*) * size_t(capacite - nCapacite));
    pDonnees = bloc;
    nCapacite = capacite;
  }
  nNombre = n;
}

void CTableauPointeurs::Libere() {
  std::free(pDonnees);
  pDonnees = nullptr;
  // No slot is left: a later growth starts from nothing rather than writing into the freed block.
  nCapacite = 0;
  nNombre = 0;
}

CListeEcouteurs::~CListeEcouteurs() {
  for (CTableauPointeurs* liste : {&m_listeA, &m_listeB})
    for (int32_t i = 0; i < liste->nNombre; ++i) static_cast<IEcouteur*>((*liste)[i])->Relache();
}

void CListeEcouteurs::AjouteReference() { InterlockedIncrement(&m_nRef); }

void CListeEcouteurs::LibereReference() {
  if (InterlockedDecrement(&m_nRef) == 0) delete this;
}

void CListeEcouteurs::Ajoute(CTableauPointeurs& liste, IEcouteur* ecouteur) {
  ecouteur->Prend();
  liste.nAjoute(ecouteur);
}

void CListeEcouteurs::AjouteEcouteurA(IEcouteur* ecouteur) {
  if (ecouteur == nullptr) return;
  Ajoute(m_listeA, ecouteur);
  SignaleA();
}

void CListeEcouteurs::AjouteEcouteurB(IEcouteur* ecouteur) {
  if (ecouteur == nullptr) return;
  Ajoute(m_listeB, ecouteur);
  SignaleB();
}

void CListeEcouteurs::DiffuseListe(CTableauPointeurs& liste) {
  // A listener's notification may add listeners to this list: they are notified in this pass too, so that
  // emptying the list afterwards drops none of them unnotified.
  for (int32_t i = 0; i < liste.nNombre; ++i) {
    auto* ecouteur = static_cast<IEcouteur*>(liste[i]);
    ecouteur->Notifie();
    ecouteur->Relache();
  }
  liste.FixeNombre(0);
}

void CListeEcouteurs::Diffuse() {
  DiffuseListe(m_listeA);
  DiffuseListe(m_listeB);
  LibereReference();
}

namespace {
CListeEcouteursApplication::PFN_FENETRE_PRINCIPALE gFenetrePrincipale = nullptr;
}

void CListeEcouteursApplication::FixeFenetrePrincipale(PFN_FENETRE_PRINCIPALE fonction) {
  gFenetrePrincipale = fonction;
}

void CListeEcouteursApplication::Signale() {
  HWND fenetre = gFenetrePrincipale ? gFenetrePrincipale() : nullptr;
  if (fenetre == nullptr) return;
  AjouteReference();
  CListeEcouteurs* pclListe = this;
  if (!ox::bPosteRequete(fenetre, ox::kMessageDiffuseEcouteurs, reinterpret_cast<WPARAM>(pclListe), 0, pclListe))
    LibereReference();
}

void CListeEcouteursApplication::TraiteMessage(WPARAM conteneur) {
  // Any program can post the message: only a list that this process posted is notified.
  auto* pclListe = reinterpret_cast<CListeEcouteurs*>(conteneur);
  if (ox::bRetireRequetePostee(ox::kMessageDiffuseEcouteurs, pclListe)) pclListe->Diffuse();
}

void CListeEcouteursApplication::RetireMessagesEnAttente(HWND fenetre) {
  if (fenetre == nullptr) return;
  MSG message{};
  while (PeekMessageW(&message, fenetre, ox::kMessageDiffuseEcouteurs, ox::kMessageDiffuseEcouteurs, PM_REMOVE)) {
    auto* pclListe = reinterpret_cast<CListeEcouteurs*>(message.wParam);
    if (!ox::bRetireRequetePostee(ox::kMessageDiffuseEcouteurs, pclListe)) continue;
    // The reference that the message held goes with the message posted again.
    const HWND suivante = gFenetrePrincipale ? gFenetrePrincipale() : nullptr;
    if (suivante != nullptr && suivante != fenetre &&
        ox::bPosteRequete(suivante, ox::kMessageDiffuseEcouteurs, message.wParam, 0, pclListe))
      continue;
    pclListe->LibereReference();
  }
}
