// Requests that one thread of the library sends to a window of another with the address of its data.
#ifndef CORE_SYSTEM_SENT_REQUESTS_H_
#define CORE_SYSTEM_SENT_REQUESTS_H_

#include <windows.h>

#include <utility>

namespace ox {
// A private message that carries an address reaches the window from any sender, another program's included, and
// the system passes the address on as it stands. The library registers the address of each request for the time
// of its sending, and the window's thread serves a request only when its address is registered for that message:
// any other is ignored, whatever it points to.
class RequeteEnvoyee {
 public:
  // Registers the address for the message until the destructor; a message may carry more than one.
  RequeteEnvoyee(UINT nMessage, const void* pDonnees);
  ~RequeteEnvoyee();
  RequeteEnvoyee(const RequeteEnvoyee&) = delete;
  RequeteEnvoyee& operator=(const RequeteEnvoyee&) = delete;

 private:
  std::pair<UINT, const void*> m_cle;
};

// Sends the message, pDonnees (the address that wParam or lParam carries) registered until the answer.
LRESULT nEnvoieRequete(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, const void* pDonnees);
// Whether this process is sending a request of the message with that address now.
bool bRequeteEnregistree(UINT nMessage, const void* pDonnees);

// Posts the message, pDonnees registered until the receiving thread takes the request out; false, with nothing
// registered, when the message could not be posted.
bool bPosteRequete(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, const void* pDonnees);
// Takes a posted request out: true when this process posted the message with that address and no receiver took
// it yet, so that the receiver serves it once.
bool bRetireRequetePostee(UINT nMessage, const void* pDonnees);
}  // namespace ox

#endif  // CORE_SYSTEM_SENT_REQUESTS_H_
