// The open windows' answers to the application context.
#include "bridge/context/open_window_services.h"

namespace ox {

OpenWindowServices& ServicesFenetresOuvertes() {
  static OpenWindowServices services;
  return services;
}

}  // namespace ox
