// What a combo box and an edit share about the earlier inputs that their drop-down list offers: the history text
// (the entries, most recent first, joined by line feeds), its rows in the list, its saved form and where the list
// drops down.
#ifndef CONTROLS_LIST_LIST_DROP_DOWN_HISTORY_H_
#define CONTROLS_LIST_LIST_DROP_DOWN_HISTORY_H_

#include <windows.h>

#include <stdint.h>

#include <string>
#include <vector>

class CChamp;
class CChampListe;

namespace ox {

// The setting that holds a control's input history, under its settings key.
inline constexpr wchar_t kSettingInputHistory[] = L"ListeHistoriqueSaisie";
// The separator of the history's entries.
inline constexpr wchar_t kHistorySeparator = L'\n';

// The entries of a history text, in its order; none for an empty text.
std::vector<std::wstring> EntreesHistorique(const wchar_t* pszHistorique);

// The owner's value, as text, becomes the first row of the list and the history's first entry: true when it made a
// new entry of the history text. An empty text changes nothing. A text that a row shows already (compared whole, in
// its case) only moves to the top, in the rows and in the history alike. The history text is a block of new[].
bool bAjouteHistorique(const wchar_t* pszTexte, CChampListe& liste, wchar_t*& pszHistorique);

// The saved history under that settings key, when the owner's identification under the same key holds: a non-empty one
// becomes the history text, clears the changed flag and fills the list's rows in order. The list holds only the
// history's rows: those of a history read before go, so that a history read again shows each entry once.
void ChargeHistorique(CChamp& proprietaire, const wchar_t* pszCle, CChampListe& liste, wchar_t*& pszHistorique,
                      bool& bModifie);

// Where a drop-down of that size goes under an owner's screen rectangle: below it; above when the room below is
// short; below again, cut to the room, when the room above is short too; moved left to stay on the screen, never
// past its left edge.
RECT CalculePositionDeroulante(const RECT& proprietaire, SIZE taille);

}  // namespace ox

#endif  // CONTROLS_LIST_LIST_DROP_DOWN_HISTORY_H_
