// Intercepted window messages: the application's own procedures for the messages of a control.
#ifndef CONTROLS_BASE_CONTROL_INTERCEPTIONS_H_
#define CONTROLS_BASE_CONTROL_INTERCEPTIONS_H_

#include <windows.h>

#include <stdint.h>

#include <functional>
#include <unordered_map>
#include <vector>

class CChamp;
class ISourceProcedureVM;

namespace ox {

// The identifier of an interception made by the control operation rather than by a language function, and the
// bit that marks a global interception's identifier.
inline constexpr int32_t kInterceptionOfControl = -1;
inline constexpr int32_t kGlobalInterceptionBit = 0x40000000;
// The message number that stands for every message.
inline constexpr UINT kEveryMessage = 0;
// Registration modes: refuse a second record for the message, or append to its chain.
inline constexpr int32_t kInterceptionRefuseDuplicate = 2;
inline constexpr int32_t kInterceptionAppend = 0;
// Bits of the application's blocked-input word.
inline constexpr uint32_t kInputBlocked = 0x1;
inline constexpr uint32_t kInputBlockedButClose = 0x2;

// One procedure registered for a message: owned by the table that holds it, and owning its procedure.
struct InterceptionRecord {
  ISourceProcedureVM* pclProcedure = nullptr;  // released with the record
  int32_t nIdentifiant = kInterceptionOfControl;
  uint32_t nThread = 0;
  InterceptionRecord* pclSuivant = nullptr;  // the next record of the same message

  InterceptionRecord() = default;
  InterceptionRecord(const InterceptionRecord&) = delete;
  InterceptionRecord& operator=(const InterceptionRecord&) = delete;
  ~InterceptionRecord();
};

// The next identifier handed back to the application for a registration.
int32_t nNouvelIdentifiantInterception();

// A control's interceptions: for each message number, the chain of its records in registration order.
class InterceptionTable {
 public:
  InterceptionTable() = default;
  InterceptionTable(const InterceptionTable&) = delete;
  InterceptionTable& operator=(const InterceptionTable&) = delete;
  ~InterceptionTable();

  bool bVide() const { return m_chaines.empty(); }
  bool bContient(UINT nMessage) const { return m_chaines.count(nMessage) != 0; }
  InterceptionRecord* pclPremier(UINT nMessage) const;
  InterceptionRecord* pclDernier(UINT nMessage) const;
  // Mode `kInterceptionRefuseDuplicate` frees the record when the message has one; any other appends it.
  bool bAjoute(UINT nMessage, InterceptionRecord* pclEnregistrement, int32_t nMode);
  // Removes and frees the first record found with that identifier.
  bool bSupprime(int32_t nIdentifiant);

 private:
  std::unordered_map<UINT, InterceptionRecord*> m_chaines;
};

}  // namespace ox

// The interceptions that are bound to no one control: each has a matching rule (any object of the registering
// thread, the objects of one window, windows only...) that the language function which made it gives. They are
// consulted in registration order after the control's own.
class CInterceptionsGlobales {
 public:
  using Correspondance = std::function<bool(CChamp& champ, UINT nMessage)>;

  CInterceptionsGlobales() = default;
  CInterceptionsGlobales(const CInterceptionsGlobales&) = delete;
  CInterceptionsGlobales& operator=(const CInterceptionsGlobales&) = delete;
  ~CInterceptionsGlobales();

  // Takes the record; its identifier gets the global bit. Answers the identifier.
  int32_t nAjoute(ox::InterceptionRecord* pclEnregistrement, Correspondance correspondance);
  bool bSupprime(int32_t nIdentifiant);
  bool bCorrespond(CChamp& champ, UINT nMessage) const;
  // Runs `action` on each record that matches, in order, until it answers true.
  bool bPourChaque(CChamp& champ, UINT nMessage, const std::function<bool(ox::InterceptionRecord&)>& action);

 private:
  struct Entree {
    ox::InterceptionRecord* pclEnregistrement;
    Correspondance correspondance;
  };
  std::vector<Entree> m_entrees;
};

#endif  // CONTROLS_BASE_CONTROL_INTERCEPTIONS_H_
