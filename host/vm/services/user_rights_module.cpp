// The groupware user object "LbkUtilisateur": absent unless a test gives the rights of the current user, then one
// object per request that lists, for a window name (case ignored), the controls and their states.
#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

#include <ox220obj/module_manager.h>
#include <ox220obj/user_rights.h>

#include "runtime/host_runtime.h"
#include "services/module_registry.h"

namespace ox::host {
namespace {

struct Droits {
  std::mutex lock;
  bool actif = false;
  std::vector<UserRight> droits;
  int32_t requetes = 0;
};
// The static is built at the first call, under the language's own guard, so it is ready whichever
// thread or static initialiser asks first.
Droits& LesDroits() {
  static Droits droits;
  return droits;
}

class Utilisateur final : public IUtilisateurGroupware {
 public:
  int32_t OXSTDCALL nLibere() override {
    delete this;
    return 0;
  }
  OXBOOL OXSTDCALL bDroitSuivant(const wchar_t* fenetre, int32_t, const wchar_t** champ, int32_t* etat) override {
    // A window name starts a new listing, and null carries on with the current one. With two
    // rights for a window, the call that names it and the next with null answer 1, and a third
    // answers 0. The matches are copied under the lock, so a later SetUserRights does not change a
    // listing under way.
    if (fenetre) {
      m_liste.clear();
      m_suivant = 0;
      Droits& droits = LesDroits();
      std::lock_guard guard(droits.lock);
      for (const UserRight& droit : droits.droits)
        if (_wcsicmp(droit.window.c_str(), fenetre) == 0) m_liste.push_back(droit);
    }
    if (m_suivant >= m_liste.size()) return 0;
    const UserRight& droit = m_liste[m_suivant++];
    // The pointer leads into m_liste, so it holds until the next call that names a window, or
    // until nLibere.
    if (champ) *champ = droit.control.c_str();
    if (etat) *etat = droit.state;
    return 1;
  }
  // The user is the one that runs the process.
  OXBOOL OXSTDCALL bInterroge(int32_t question, wchar_t* buffer, int32_t taille, CXError*) override {
    if (question != ox::kUserQueryName || !buffer || taille <= 0) return 0;
    DWORD longueur = static_cast<DWORD>(taille);
    // The size counts the terminator; a buffer too small makes the system call fail, and the
    // answer is 0.
    return GetUserNameW(buffer, &longueur) ? 1 : 0;
  }

 private:
  std::vector<UserRight> m_liste;
  size_t m_suivant = 0;
};

void* MakeUserObject(int32_t first, int32_t second, CXError*) {
  Droits& droits = LesDroits();
  std::lock_guard guard(droits.lock);
  if (!droits.actif || first != ox::kModuleUserGroupware.nNombre1 || second != ox::kModuleUserGroupware.nNombre2)
    return nullptr;
  // Counts the requests that get an object; refused ones have already left. SetUserRights starts
  // the count again.
  ++droits.requetes;
  return static_cast<IUtilisateurGroupware*>(new Utilisateur);
}

[[maybe_unused]] const bool registered = (RegisterModule(ox::kModuleUserGroupware.pszCle, &MakeUserObject), true);

}  // namespace

void SetUserRights(bool on, std::vector<UserRight> rights) {
  Droits& droits = LesDroits();
  std::lock_guard guard(droits.lock);
  droits.actif = on;
  droits.droits = std::move(rights);
  droits.requetes = 0;
}

bool UserRightsOn() {
  Droits& droits = LesDroits();
  std::lock_guard guard(droits.lock);
  return droits.actif;
}

int32_t UserRightRequests() {
  Droits& droits = LesDroits();
  std::lock_guard guard(droits.lock);
  return droits.requetes;
}

}  // namespace ox::host
