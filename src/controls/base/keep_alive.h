// The guard that event code runs under.
#ifndef CONTROLS_BASE_KEEP_ALIVE_H_
#define CONTROLS_BASE_KEEP_ALIVE_H_

class CChamp;
class CObjet;

namespace ox {

// Keeps an object and its window alive across a call that may run application code, and says afterwards whether
// to go on. Application code may destroy anything during any event: a control that closes its own window, a
// handler that deletes the control that raised it. The guard holds one reference on the object and one on its
// window, so that neither is freed before the guard dies; `ObjectGone` and `WindowGone` then tell whether their
// owners let them go (`CObjet::bAbandonne`) while the call ran.
//
//   const KeepAlive alive(m_button);
//   m_button.nEnvoieNotification(Event::Click);
//   if (!alive.Continue()) return;
class KeepAlive {
 public:
  explicit KeepAlive(CObjet& objet);
  KeepAlive(const KeepAlive&) = delete;
  KeepAlive& operator=(const KeepAlive&) = delete;
  ~KeepAlive();

  bool ObjectGone() const;
  bool WindowGone() const;
  bool Continue() const { return !ObjectGone() && !WindowGone(); }

 private:
  CObjet* m_objet;
  CChamp* m_fenetre;  // the window's control interface, or null
};

}  // namespace ox

#endif  // CONTROLS_BASE_KEEP_ALIVE_H_
