// The application's action recorder: when the application records what its user does, the controls hand it a
// record of each action (a check box toggled, a radio button's option selected) and it keeps a copy.
#ifndef BRIDGE_CONTEXT_ACTION_RECORDER_H_
#define BRIDGE_CONTEXT_ACTION_RECORDER_H_

class CActionEnregistree;

// What the recorder offers the controls. The record is the caller's and lives on its stack: the recorder copies
// what it keeps before it returns.
class IEnregistreurActions {
 public:
  virtual void EnregistreAction(CActionEnregistree& action) = 0;

 protected:
  ~IEnregistreurActions() = default;
};

// The application context's action recorder, or none when there is no context or no recorder.
IEnregistreurActions* pclGetEnregistreurActions();

#endif  // BRIDGE_CONTEXT_ACTION_RECORDER_H_
