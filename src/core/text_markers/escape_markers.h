// Sections of texts delimited by markers of the escape character (unit 27) and a capital letter, in captions
// and list items: a marker flags the text, or delimits a section that carries a value (ESC K).
#ifndef CORE_TEXT_MARKERS_ESCAPE_MARKERS_H_
#define CORE_TEXT_MARKERS_ESCAPE_MARKERS_H_

#include <string>

class CChaine;

namespace ox {
inline constexpr const wchar_t* kMarqueC =
    L"\x1B"
    L"C";
inline constexpr const wchar_t* kMarqueB =
    L"\x1B"
    L"B";
inline constexpr const wchar_t* kMarqueK =
    L"\x1B"
    L"K";
inline constexpr const wchar_t* kMarqueV =
    L"\x1B"
    L"V";
inline constexpr const wchar_t* kMarqueA =
    L"\x1B"
    L"A(";
}  // namespace ox

bool bContientMarqueC(const wchar_t* texte);
bool bContientMarqueB(const wchar_t* texte);
// The units between the opening marker and the next closing marker after it; the destination is left alone
// when either is missing.
bool bExtraitEntreMarques(const wchar_t* texte, CChaine& destination, const wchar_t* ouverture,
                          const wchar_t* fermeture);
// The ESC K section with its backslash sequences decoded (\0 a unit 0, \\ a backslash, \n a line feed; any
// other backslash kept) into `section`, which may then hold units 0. The typed-value forms
// (`bExtraitValeurMarqueK`, `bExtraitTexteMarqueK`) are the bridge's.
bool bDecodeSectionMarqueK(const wchar_t* texte, std::wstring& section);
// The first ESC V section, followed by a second one when it comes right after the first.
bool bExtraitMarqueV(const wchar_t* texte, CChaine& destination);
// "ESC A(" at the start, then the units up to the first ")".
bool bExtraitMarqueA(const wchar_t* texte, CChaine* destination);

#endif  // CORE_TEXT_MARKERS_ESCAPE_MARKERS_H_
