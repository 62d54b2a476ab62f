// The application-wide registry of message events: procedures of the application that run when a window message
// reaches every object of a kind (every object, every window, every control of a window or of one of its groups).
// A registration that names one object goes to that object's own table instead.
#ifndef BRIDGE_CONTEXT_MESSAGE_EVENT_REGISTRY_H_
#define BRIDGE_CONTEXT_MESSAGE_EVENT_REGISTRY_H_

#include <windows.h>

#include <stdint.h>

class CFenetre;
class IProcedureVM;

namespace ox {

// The kinds of objects that a registry record concerns (there is no kind 4).
enum class MessageEventKind : int32_t {
  kEveryObject = 1,     // every object of the registering thread ("*.*")
  kWindowControls = 2,  // every control of one window (".*", or a window name followed by ".*")
  kEveryWindow = 3,     // every window ("*.")
  kGroupControls = 5,   // every control of the current window that belongs to a group
};

// Registry events carry their registration number with this bit.
inline constexpr uint32_t kRegistryEventBit = 0x40000000;

}  // namespace ox

// What an event lookup answers: the procedure (the block holds a reference of it), the event's number, the thread
// that registered it and a zero word.
struct BlocProcedure {
  IProcedureVM* pclProcedure = nullptr;
  uint32_t nEvenement = 0;
  DWORD nThread = 0;
  uint32_t nZero = 0;
};

// One record of the registry. The window is null for kind 1; the group name, a private copy, only for kind 5.
struct CEnregistrementEvenement {
  BlocProcedure bloc;
  int32_t nGenre = 0;  // `ox::MessageEventKind`
  CFenetre* pclFenetre = nullptr;
  UINT nMessage = 0;  // 0: every message
  DWORD nThread = 0;
  wchar_t* pszGroupe = nullptr;
};

// Frees a record: its group name, its procedure's reference and the record.
void LibereEnregistrementEvenement(CEnregistrementEvenement* pclEnregistrement);

#endif  // BRIDGE_CONTEXT_MESSAGE_EVENT_REGISTRY_H_
