// The clipboard and drag formats that the library registers when it is loaded, and the two neutral values of
// the 128-member sets.
#ifndef BRIDGE_CONTEXT_REGISTERED_FORMATS_H_
#define BRIDGE_CONTEXT_REGISTERED_FORMATS_H_

#include <stdint.h>

#include "bridge/context/feature_set.h"

// The system's number for each format name (0 when the registration failed): the same in every process of
// the session.
extern uint16_t gnFormatCopieFormulaire;      // "Format Interne CopieFormulaire Ombrix": forms on the clipboard
extern uint16_t gnFormatElementArbre;         // "Ombrix Treeview Item": tree view items dragged
extern uint16_t gnFormatListeImageOccurence;  // "Ombrix ListeImage Occurence"
extern uint16_t gnFormatListeImageSource;     // "Ombrix ListeImage Source"
extern uint16_t gnFormatListeImageImage;      // "Ombrix ListeImage Image"

extern const CEnsemble128 gensVide;   // no member
extern const CEnsemble128 gensPlein;  // all 128 members

#endif  // BRIDGE_CONTEXT_REGISTERED_FORMATS_H_
