// The state of a window's closing and destruction.
#ifndef WINDOWS_WINDOW_WINDOW_CLOSING_H_
#define WINDOWS_WINDOW_WINDOW_CLOSING_H_

#include <windows.h>

#include <stdint.h>

namespace ox {

// Closing and destruction.
struct WindowClosing {
  int32_t bTraitementFermeture = 0;  // a close request is being processed
  int32_t bFermetureEnCours = 0;
  int32_t bEnDestruction = 0;  // set first thing by the destructor
  // When 0, a close is accepted as soon as the MDI children and dependent windows accept it.
  int32_t bEvenementFermeture = 1;
  int32_t bEtatSauve = 0;
  int32_t nArgFermeture = 0;  // the value that the closing returns

  constexpr bool bFerme() const { return bFermetureEnCours != 0 || bEnDestruction != 0; }
};

}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_CLOSING_H_
