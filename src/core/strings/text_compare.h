// Comparison and mapping of texts through the virtual machine's string service, so that comparisons that
// ignore case or accents follow the language's own rules, and the natural-order and option comparisons built
// on them.
//
// Locale 0x400 (the user's default) is used, or 0x40C for the accent mapping, unless the caller's flags hold
// `ox::kFlagCurrentLocale`, which asks for the service's current locale and is removed before the flags are
// passed on. A length of -1 means NUL-terminated. 0 means equal.
#ifndef CORE_STRINGS_TEXT_COMPARE_H_
#define CORE_STRINGS_TEXT_COMPARE_H_

#include <stdint.h>

#include <ox220obj/vm_string_service.h>

// The virtual machine's string service; null until the link binds. Without it the comparisons go to
// CompareStringW with the same locale and flags, and the mappings copy the text.
extern IServiceChainesVM* pclServiceChainesVM;

namespace ox {
// The flags with which the library compares texts ignoring case and accents.
constexpr uint32_t kIgnoreCaseAndWidth = 3;
constexpr uint32_t kFlagMappingDefault = 0x100;  // the flags of `nServiceChaineMappe14`

// Options of `nCompareTexteOptions`.
enum CompareOption : uint32_t {
  kCompareTrimEnds = 0x1,
  kCompareMapsWithFlag4 = 0x2,  // the texts are mapped by the string service with its flag 4
  kCompareMapsWithFlag2 = 0x4,  // ... with its flag 2
  kCompareLinguistic = 0x8,
  kCompareMapsWithFlag1 = 0x10,     // ... with its flag 1, unless `kCompareMapsWithFlag100` is set
  kCompareMapsWithFlag1Too = 0x20,  // the same
  kCompareMapsWithFlag100 = 0x40,   // ... with its flag 0x100
  kCompareNatural = 0x80,
  kCompareRemoveInnerBlanks = 0x100,
  kCompareServiceFlag80000000 = 0x80000000,  // passed on to the service's comparison
};
}  // namespace ox

int32_t nServiceChaineInfo();
// The ANSI code page that the string service reports for the runtime's 8-bit texts; 0 when no service is bound.
uint32_t nPageCodeAnsiVM();
int32_t nCompareTexteVM(const wchar_t* text1, const wchar_t* text2, uint32_t flags);
int32_t nCompareTexteVMA(const char* text1, const char* text2, uint32_t flags);
int32_t nCompareTexteLongueurVM(const wchar_t* text1, int32_t length1, const wchar_t* text2, int32_t length2,
                                uint32_t flags);
int32_t nCompareCaractereVM(wchar_t unit1, wchar_t unit2, uint32_t flags);
int32_t nCompareCaractereSansCasse(wchar_t unit1, wchar_t unit2);
int32_t nMappeTexteVM(uint32_t flags, const wchar_t* source, int32_t sourceLength, wchar_t* destination,
                      int32_t destinationLength);
wchar_t cSansAccent(wchar_t* out, wchar_t unit);
int32_t nServiceChaineMappe14(const wchar_t* text, intptr_t argument1, intptr_t argument2);

// CompareStringW over at most `maxLength` units of each text (the whole texts when it is negative); -1, 0 or 1.
int32_t nCompareTextes(const wchar_t* text1, const wchar_t* text2, int32_t maxLength, uint32_t flags);
// Whether two texts are equal as the comparisons above find them with case and accents respected (`ignoreCase`
// false) or ignored, answered without the comparisons where the texts allow it: 1 equal, 0 different, -1 when the
// comparison must decide. They allow it when both are printable ASCII but for the hyphen and the apostrophe, which
// a word sort passes over: such texts are equal exactly when their units are, folded to lower case when case is
// ignored. `maxLength` bounds both texts as in `nCompareTextes` (-1: the whole texts). A search over many rows asks
// this first: the system comparison costs many times more.
int32_t nEgaliteTexteSimple(const wchar_t* text1, const wchar_t* text2, int32_t maxLength, bool ignoreCase);
int32_t nCompareTexteOptions(const wchar_t* text1, int32_t length1, const wchar_t* text2, int32_t length2,
                             uint32_t options);
int32_t nCompareTexteOptionsA(const char* text1, int32_t length1, const char* text2, int32_t length2, uint32_t options);
// Natural order: runs of digits compare by value ("a2" before "a10"; "a01" before "a1").
int32_t nCompareNaturel(const wchar_t* text1, int32_t length1, const wchar_t* text2, int32_t length2, uint32_t flags);
int32_t nCompareNaturelA(const char* text1, int32_t length1, const char* text2, int32_t length2, uint32_t flags);

#endif  // CORE_STRINGS_TEXT_COMPARE_H_
