/*
 * Reads the recorder through the global context, which may be null.
 */
#include "bridge/context/action_recorder.h"

#include "bridge/context/application_context.h"

IEnregistreurActions* pclGetEnregistreurActions() {
  return gpclContexteApplication ? gpclContexteApplication->pclGetEnregistreurActions() : nullptr;
}
