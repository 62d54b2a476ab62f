// The guard that event code runs under.
#ifndef CONTROLS_BASE_KEEP_ALIVE_H_
#define CONTROLS_BASE_KEEP_ALIVE_H_

#include <utility>

class CChamp;
class CObjet;

namespace ox {

// Keeps an object and its window alive across a call that may run application code, and says afterwards whether
// to go on. Application code may destroy anything during any event: a control that closes its own window, a
// handler that deletes the control that raised it. The guard holds one reference on the object and one on its
// window, so that neither is freed before the guard dies; `ObjectGone` and `WindowGone` then tell whether their
// owners let them go (`CObjet::bAbandonne`) while the call ran, and `HasNativeWindow` whether the control still
// has the native window that the call may have destroyed (the object itself then lives on).
//
//   const KeepAlive alive(m_button);
//   m_button.nEnvoieNotification(Event::Click);
//   if (!alive.Continue() || !alive.HasNativeWindow()) return;
//
// It is the one guard of the library: controllers, whose control may be missing or let go already when a message
// comes, hold it from a pointer, and then hold nothing and say stop.
class KeepAlive {
 public:
  explicit KeepAlive(CObjet& objet);
  // Holds a control that may be null, or let go already: then it holds nothing, `ObjectGone` is true and
  // `HasNativeWindow` false.
  explicit KeepAlive(CChamp* pclChamp);
  KeepAlive(const KeepAlive&) = delete;
  KeepAlive& operator=(const KeepAlive&) = delete;
  ~KeepAlive();

  bool ObjectGone() const;
  bool WindowGone() const;
  bool Continue() const { return !ObjectGone() && !WindowGone(); }
  // Whether the held object is a control that has its native window now.
  bool HasNativeWindow() const;

 private:
  CObjet* m_objet;    // null when nothing is held
  CChamp* m_fenetre;  // the window's control interface, or null
};

// Sets a word of a guarded object for a scope and puts it back as it was when the scope ends, also when an
// exception passes, unless the object or its window went meanwhile (the word is then left alone).
//
//   const KeepAlive alive(*this);
//   const Restaure<int32_t> garde(alive, m_bEnCours, 1);
template <typename T>
class Restaure {
 public:
  Restaure(const KeepAlive& alive, T& mot, T nouveau)
      : m_alive(alive), m_mot(mot), m_avant(std::exchange(mot, nouveau)) {}
  Restaure(const Restaure&) = delete;
  Restaure& operator=(const Restaure&) = delete;
  ~Restaure() {
    if (m_alive.Continue()) m_mot = m_avant;
  }

 private:
  const KeepAlive& m_alive;
  T& m_mot;
  T m_avant;
};

}  // namespace ox

#endif  // CONTROLS_BASE_KEEP_ALIVE_H_
