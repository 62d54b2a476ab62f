// The host's stand-in for the e-mail program "ExportVersMail": absent unless a test switches it on, then one object
// per request of the library, which says that e-mail can be sent and records what it was asked to send.
#include <windows.h>

#include <mutex>
#include <string>
#include <vector>

#include <ox220obj/mail_export.h>
#include <ox220obj/module_manager.h>

#include "host.h"
#include "runtime/host_runtime.h"
#include "services/module_registry.h"

namespace ox::host {
namespace {

struct Envois {
  std::mutex lock;
  bool actif = false;
  std::vector<MailExport> envois;
};
Envois& LesEnvois() {
  static Envois envois;
  return envois;
}

class Messagerie final : public IExportVersMail {
 public:
  void OXSTDCALL Libere() override { delete this; }
  OXBOOL OXSTDCALL bDisponible() override { return 1; }
  void OXSTDCALL Exporte(const CValeur* donnees, HWND fenetre) override {
    const ValueReport valeur = ReadValue(donnees);
    Envois& envois = LesEnvois();
    std::lock_guard guard(envois.lock);
    envois.envois.push_back(MailExport{valeur.text, fenetre});
  }
};

void* MakeMessagerie(int32_t first, int32_t second, CXError*) {
  Envois& envois = LesEnvois();
  std::lock_guard guard(envois.lock);
  if (!envois.actif || first != ox::kModuleMailExport.nNombre1 || second != ox::kModuleMailExport.nNombre2)
    return nullptr;
  return static_cast<IExportVersMail*>(new Messagerie);
}

[[maybe_unused]] const bool registered = (RegisterModule(ox::kModuleMailExport.pszCle, &MakeMessagerie), true);

}  // namespace

void OfferMailExport(bool on) {
  Envois& envois = LesEnvois();
  std::lock_guard guard(envois.lock);
  envois.actif = on;
  envois.envois.clear();
}

std::vector<MailExport> MailExports() {
  Envois& envois = LesEnvois();
  std::lock_guard guard(envois.lock);
  return envois.envois;
}

}  // namespace ox::host
