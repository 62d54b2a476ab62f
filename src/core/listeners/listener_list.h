// CTableauPointeurs, a small array of pointers, and CListeEcouteurs, which collects listeners in two lists
// and notifies them later on the main window's thread: adding one signals the container, and the
// application's container answers by posting message 1924 to the main thread's window, whose handler
// notifies and releases every listener.
#ifndef CORE_LISTENERS_LISTENER_LIST_H_
#define CORE_LISTENERS_LISTENER_LIST_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/private_messages.h>

class CTableauPointeurs {
 public:
  explicit CTableauPointeurs(int16_t pas = 1) : nPas(pas) {}
  ~CTableauPointeurs() { Libere(); }
  CTableauPointeurs(const CTableauPointeurs&) = delete;
  CTableauPointeurs& operator=(const CTableauPointeurs&) = delete;

  int32_t nAjoute(void* pointeur);
  // The slot's address; past the count, the count first grows to i + 1.
  void** pElement(int32_t index);
  void* operator[](int32_t index) const { return pDonnees[index]; }
  // Slots added by growth are zeroed; 0 frees the block.
  void FixeNombre(int32_t n);
  // Frees the block; the count is the caller's.
  void Libere();

  int32_t nNombre = 0;
  void** pDonnees = nullptr;
  int32_t nCapacite = 0;
  int16_t nPas;
};

// A listener: taken when added, notified, then released.
class IEcouteur {
 public:
  virtual void Prend() = 0;
  virtual void Relache() = 0;
  virtual void Notifie() = 0;

 protected:
  ~IEcouteur() = default;
};

namespace ox {
// The private message that carries a container to the main thread's window.
inline constexpr UINT kMessageDiffuseEcouteurs = kMessageNotifyListeners;
}  // namespace ox

class CListeEcouteurs {
 public:
  CListeEcouteurs() = default;
  CListeEcouteurs(const CListeEcouteurs&) = delete;
  CListeEcouteurs& operator=(const CListeEcouteurs&) = delete;

  virtual void AjouteEcouteurB(IEcouteur* ecouteur);
  virtual void AjouteEcouteurA(IEcouteur* ecouteur);
  void AjouteReference();
  void LibereReference();
  virtual void SignaleA() = 0;
  virtual void SignaleB() = 0;
  // Notifies then releases every listener of the first list, then of the second, empties both and drops the
  // reference that the signal took.
  void Diffuse();

  int32_t nReferences() const { return m_nRef; }
  const CTableauPointeurs& ListeA() const { return m_listeA; }
  const CTableauPointeurs& ListeB() const { return m_listeB; }

 protected:
  // Releases the listeners that were never notified.
  virtual ~CListeEcouteurs();

 private:
  void Ajoute(CTableauPointeurs& liste, IEcouteur* ecouteur);
  static void DiffuseListe(CTableauPointeurs& liste);

  volatile LONG m_nRef = 1;
  CTableauPointeurs m_listeA;
  CTableauPointeurs m_listeB;
};

// The application's container: a signal posts message 1924 with the container to the main thread's window.
class CListeEcouteursApplication : public CListeEcouteurs {
 public:
  // The native window of the main thread's window; null while there is none. Set by the window code.
  using PFN_FENETRE_PRINCIPALE = HWND (*)();
  static void FixeFenetrePrincipale(PFN_FENETRE_PRINCIPALE fonction);

  void SignaleA() override { Signale(); }
  void SignaleB() override { Signale(); }
  void Signale();
  // What the main window's handler of message 1924 calls; 0 is ignored.
  static void TraiteMessage(WPARAM conteneur);
  // Called on the thread of a window that is being destroyed, once it is no longer the main thread's window: the
  // system would drop the containers still posted to it, with the reference that each holds for its message.
  // Each is taken out of the queue and posted to the main thread's window that remains, or, when there is none,
  // released with the listeners it never notified.
  static void RetireMessagesEnAttente(HWND fenetre);
};

#endif  // CORE_LISTENERS_LISTENER_LIST_H_
