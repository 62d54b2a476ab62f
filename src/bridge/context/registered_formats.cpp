#include "bridge/context/registered_formats.h"

#include <windows.h>

namespace {

uint16_t nEnregistre(const wchar_t* nom) { return static_cast<uint16_t>(RegisterClipboardFormatW(nom)); }

}  // namespace

// Built when the library is loaded, in this order, ahead of any entry point.
const CEnsemble128 gensVide(0, 0, 0, 0);
const CEnsemble128 gensPlein(~0u, ~0u, ~0u, ~0u);
uint16_t gnFormatCopieFormulaire = nEnregistre(L"Format Interne CopieFormulaire Ombrix");
uint16_t gnFormatElementArbre = nEnregistre(L"Ombrix Treeview Item");
uint16_t gnFormatListeImageOccurence = nEnregistre(L"Ombrix ListeImage Occurence");
uint16_t gnFormatListeImageSource = nEnregistre(L"Ombrix ListeImage Source");
uint16_t gnFormatListeImageImage = nEnregistre(L"Ombrix ListeImage Image");
