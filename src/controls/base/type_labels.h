// The words that name the kinds of objects in messages, from the host's texts or ours.
#ifndef CONTROLS_BASE_TYPE_LABELS_H_
#define CONTROLS_BASE_TYPE_LABELS_H_

#include <stdint.h>

class CChaine;

// Loads the text of that number of this library into the string: the host's text service first, else the
// library's own text table. False, the string left as it was, when neither has it.
bool bChargeTexteModule(uint32_t nIdTexte, CChaine& sTexte);

#endif  // CONTROLS_BASE_TYPE_LABELS_H_
