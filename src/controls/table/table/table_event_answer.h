// The value that the application's event code returns, lent to the runtime for the length of one event of a table
// or of one of its columns, and how the table's events read it.
#ifndef CONTROLS_TABLE_TABLE_TABLE_EVENT_ANSWER_H_
#define CONTROLS_TABLE_TABLE_TABLE_EVENT_ANSWER_H_

#include <ox220obj/vm_runtime.h>

#include "bridge/values/value.h"
#include "bridge/values/value_result.h"
#include "controls/base/control_services.h"

namespace ox {
// Lends the runtime an empty value that receives what the event's code returns, until `Rend` or the end of scope.
class ReponseEvenement {
 public:
  explicit ReponseEvenement(CChamp& champ) : m_pclVM(ox::ContexteExecution(champ)) {
    if (m_pclVM) m_pclVM->SetReceptacleResultat(&m_valeur);
  }
  ~ReponseEvenement() { Rend(); }
  ReponseEvenement(const ReponseEvenement&) = delete;
  ReponseEvenement& operator=(const ReponseEvenement&) = delete;
  void Rend() {
    if (m_pclVM) m_pclVM->SetReceptacleResultat(nullptr);
    m_pclVM = nullptr;
  }
  // The column exit's reading: a value of an integer-like type (codes 2 to 9 and 14) refuses when it is 0 or does
  // not convert; any other value, or none, accepts.
  bool bAccepteStrict() const {
    const uint8_t nCode = m_valeur.nCode();
    if (nCode < 2 || (nCode > 9 && nCode != 14)) return true;
    int32_t n = 0;
    return m_valeur.nGetEntierType(&n) == ox::kResultOk && n != 0;
  }
  // The other events' reading: only a returned value that converts to the integer 0 refuses.
  bool bAccepte() const {
    if (m_valeur.nCode() == 0) return true;
    int32_t n = 1;
    return m_valeur.nGetEntierType(&n) != ox::kResultOk || n != 0;
  }
  // The refresh's reading: a number or a boolean that is 0 refuses; nothing, or a text, does not.
  bool bRefuseParZero() const {
    if (m_valeur.nCode() != static_cast<uint8_t>(TypeCode::kBoolean) && !m_valeur.bEstNumerique()) return false;
    int32_t n = 1;
    return m_valeur.nGetEntierType(&n) == ox::kResultOk && n == 0;
  }
  // Whether the code returned a value that reads as true: one that converts to an integer other than 0.
  bool bRepondVrai() const {
    if (m_valeur.nCode() == 0) return false;
    int32_t n = 0;
    return m_valeur.nGetEntierType(&n) == ox::kResultOk && n != 0;
  }

 private:
  IMachineVirtuelle* m_pclVM;
  CValeur m_valeur;
};
}  // namespace ox

#endif  // CONTROLS_TABLE_TABLE_TABLE_EVENT_ANSWER_H_
