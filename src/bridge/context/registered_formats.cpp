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

// The shortcut tables that the library also builds when it is loaded are constant tables of their controls: each
// record is a handler of the control's class, a command (0 for none) and a key with its modifiers in the top bits
// (Shift 0x10000000, Ctrl 0x20000000, Alt 0x40000000); a control's keyboard code calls the first record whose key is
// the key pressed.
// TODO(schedule): the agenda's table of 2 records (Ctrl+Z, Ctrl+Y).
// TODO(sheet): the spreadsheet's table of 42 records (clipboard, undo and redo, moves and others).
// TODO(usermodif): the end-user window modification's table of 29 records (Escape, undo, redo, the arrows with
// modifiers and others).
// TODO(dialogs): the automatic text toolbar's table of 6 records (cut, copy and paste, each by two keys); the
// toolbar's commands act on the rich-text edit that it formats.
