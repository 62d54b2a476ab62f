// The host's stand-in for the shell "DemandesShell": absent unless a test switches it on, then one object per
// request of the library, which records what it was asked and opens nothing.
#include <windows.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <ox220obj/module_manager.h>
#include <ox220obj/shell_requests.h>

#include "runtime/host_runtime.h"
#include "services/module_registry.h"

namespace ox::host {
namespace {

// Switch and record sit behind one lock, outside the Shell objects, so requests stay readable
// after the object that took them is deleted.
struct Demandes {
  std::mutex lock;
  bool actif = false;
  std::vector<ShellRequest> demandes;
};
Demandes& LesDemandes() {
  static Demandes demandes;
  return demandes;
}

// Keeps a null argument apart from an empty one: null gives nullopt, L"" gives an empty string.
std::optional<std::wstring> Texte(const wchar_t* texte) {
  if (!texte) return std::nullopt;
  return std::wstring(texte);
}

class Shell final : public IDemandesShell {
 public:
  void OXSTDCALL Libere() override { delete this; }
  OXBOOL OXSTDCALL bExecute(HWND owner, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                            const wchar_t* folder, int32_t show) override {
    // The current directory can change later, so it is captured during the call.
    wchar_t current[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, current);
    Demandes& demandes = LesDemandes();
    std::lock_guard guard(demandes.lock);
    demandes.demandes.push_back(
        ShellRequest{owner, Texte(verb), Texte(file), Texte(parameters), Texte(folder), show, current});
    // Answers success whatever was asked, and without looking at actif: an object made before the
    // switch went off still records.
    return 1;
  }
};

void* MakeShell(int32_t first, int32_t second, CXError*) {
  Demandes& demandes = LesDemandes();
  std::lock_guard guard(demandes.lock);
  if (!demandes.actif || first != ox::kModuleShellRequests.nNombre1 || second != ox::kModuleShellRequests.nNombre2)
    return nullptr;
  // The pointer travels as void*, so it must be converted from the interface type that the
  // receiver casts back to.
  return static_cast<IDemandesShell*>(new Shell);
}

// RegisterModule returns void; the comma expression supplies the value that lets it run during
// static initialisation.
[[maybe_unused]] const bool registered = (RegisterModule(ox::kModuleShellRequests.pszCle, &MakeShell), true);

}  // namespace

// Switching either way empties the record, so read ShellRequests before switching off.
void RecordShellRequests(bool on) {
  Demandes& demandes = LesDemandes();
  std::lock_guard guard(demandes.lock);
  demandes.actif = on;
  demandes.demandes.clear();
}

std::vector<ShellRequest> ShellRequests() {
  Demandes& demandes = LesDemandes();
  std::lock_guard guard(demandes.lock);
  return demandes.demandes;
}

// Unlike RecordShellRequests, leaves the switch as it is.
void ClearShellRequests() {
  Demandes& demandes = LesDemandes();
  std::lock_guard guard(demandes.lock);
  demandes.demandes.clear();
}

}  // namespace ox::host
