// The predefined text masks: the numbered masks that an edit can be given instead of a mask text, each a set of
// patterns with their replacements, a maximum length and the identifier of the message shown on refusal.
#include <string>

#include "core/errors/error.h"
#include "masks/text_mask.h"
#include "masks/text_patterns.h"
#include "top_level_domains.inc"

namespace {

using namespace ox;

// One row of the table below. pclCreeMasqueTexte hands the fields, in this order, to the
// CMasqueTexte constructor. A null field means that the mask has no such step, except for the
// complete pattern, which may be built in code.
struct PredefinedMask {
  // Compared with the requested type, never used as an index: the numbers jump from 65 to 75. The
  // search stops at the first match, so each number must stay unique in the table.
  int32_t kind;
  // Must accept each unfinished state of a valid entry, or the user could not type it one
  // character at a time. Kind 24 takes [0-9]{0,9} here but wants [0-9]{9} when complete. Kind 34
  // lists one alternative per stage, so "123", "123-4" and "123-45-6" all match. Kinds 1, 2, 3 and
  // 18 have no typing pattern.
  const wchar_t* typing;
  // The edit pattern and its replacement are either both set or both null. Kind 15, for example,
  // finds "&" and replaces it with "1". A row that sets only one of the two would break this
  // pairing.
  const wchar_t* edit;
  // A percent sign with a number refers to a group of the pattern. Kinds 28, 33 and 42 use %A1
  // here: their typing pattern takes small and capital letters, while their complete pattern takes
  // capitals only, so the two columns must be changed together.
  const wchar_t* editReplacement;
  // Stricter than the typing pattern: it describes the finished value, with the separators still
  // optional where the row allows them. Kind 55 takes both "12345678" and "12345-678". A pattern
  // written in the row wins, because BuiltComplete is asked only when this field is null.
  const wchar_t* complete;  // null: built below, or none
  // Splits the value into the groups that the replacement puts back together. The optional
  // separators stand outside the groups, so whatever was typed between them is dropped. Kind 26
  // reads "0a-1b-2c-3d-4e-5f" as six pairs.
  const wchar_t* display;
  // Writes the groups with the row's own separators: kind 26 shows "0a:1b:2c:3d:4e:5f", and kind
  // 24 turns "123456789" into "123 456 789". The group numbers must match the parentheses of the
  // display pattern, so adding a pair of parentheses there shifts them.
  const wchar_t* displayReplacement;
  // Counts the separators that the typing pattern allows: kind 31 has 16 digits and 3 spaces, so
  // 19, and kind 61 has 5 + 5 + 11 + 2 = 23 characters and 3 spaces, so 26. Kind 24 stays at 9
  // although its display form has 11 characters, because its typing pattern takes no spaces.
  int32_t maximumLength;
  // Rows may share an identifier: 17, 27, 62 and 63 use the same one, as do 44 and 60. Rows
  // without a message of their own use the general kMessageSaisieInvalide.
  int32_t message;
};

// A single-character domain label is allowed while one address is typed ("a@x.com"), as the complete pattern
// allows it; the list of addresses keeps its own typing pattern, which wants labels of two characters or more
// before a dot. A pasted or typed national identity number keeps the dash that its display form writes.
constexpr PredefinedMask
    kMasks
        [] =
            {
                {1, nullptr, LR"~(^(.)(.*))~", LR"~(%A1%2)~", nullptr, LR"~(^(.)(.*))~", LR"~(%A1%2)~",
                 ox::kLongueurIllimitee, ox::kMessageSaisieInvalide},
                {2, nullptr, LR"~((.*))~", LR"~(%A1)~", nullptr, LR"~((.*))~", LR"~(%A1)~", ox::kLongueurIllimitee,
                 ox::kMessageSaisieInvalide},
                {3, nullptr, LR"~((.*))~", LR"~(%a1)~", nullptr, LR"~((.*))~", LR"~(%a1)~", ox::kLongueurIllimitee,
                 ox::kMessageSaisieInvalide},
                {4, LR"~([[:alpha:] ]*)~", nullptr, nullptr, nullptr, nullptr, nullptr, ox::kLongueurIllimitee,
                 ox::kMessageSaisieInvalide},
                {5, LR"~([0-9 ]*)~", nullptr, nullptr, nullptr, nullptr, nullptr, ox::kLongueurIllimitee,
                 ox::kMessageSaisieInvalide},
                {6, LR"~([[:alnum:] ]*)~", nullptr, nullptr, nullptr, nullptr, nullptr, ox::kLongueurIllimitee,
                 ox::kMessageSaisieInvalide},
                {7, LR"~([[:alpha:] ]*)~", LR"~((.*))~", LR"~(%A1)~", nullptr, nullptr, nullptr, ox::kLongueurIllimitee,
                 ox::kMessageSaisieInvalide},
                {8, LR"~([[:alnum:] ]*)~", LR"~((.*))~", LR"~(%A1)~", nullptr, nullptr, nullptr, ox::kLongueurIllimitee,
                 ox::kMessageSaisieInvalide},
                {9, LR"~([0-9 ().+-]*)~", nullptr, nullptr, nullptr, nullptr, nullptr, ox::kLongueurIllimitee,
                 ox::kMessageSaisieInvalide},
                {10, LR"~([^*?|"<>]*)~", nullptr, nullptr, nullptr, nullptr, nullptr, 260, ox::kMessageSaisieInvalide},
                {11,
                 LR"~([12][[:digit:]]?[[:digit:]]?[[:digit:]]?[[:digit:]]?[[:digit:]]?[[:digit:]AB]?[[:digit:]]*|)~",
                 nullptr, nullptr, nullptr, nullptr, nullptr, 13, 5948},
                {12,
                 LR"~([12][[:digit:]]?[[:digit:]]?[[:digit:]]?[[:digit:]]?[[:digit:]]?[[:digit:]AB]?[[:digit:]]*|)~",
                 nullptr, nullptr, nullptr, nullptr, nullptr, 15, 5949},
                {13, LR"~([[:alpha:] ][[:alnum:]]*|)~", nullptr, nullptr, nullptr, nullptr, nullptr,
                 ox::kLongueurIllimitee, ox::kMessageSaisieInvalide},
                {14, LR"~([[:alpha:]][[:alnum:]]*|)~", LR"~((.*))~", LR"~(%A1)~", nullptr, nullptr, nullptr,
                 ox::kLongueurIllimitee, ox::kMessageSaisieInvalide},
                {15, LR"~([0-9,.+ &-]*)~", LR"~(&)~", LR"~(1)~", nullptr, nullptr, nullptr, ox::kLongueurIllimitee,
                 ox::kMessageSaisieInvalide},
                {16, LR"~([^*?<>"|:\\/]*)~", nullptr, nullptr, nullptr, nullptr, nullptr, 260,
                 ox::kMessageSaisieInvalide},
                {17, LR"~([^\(\)<>,;:\\\" @]*@?[^\(\)<>,;:\\\" @]*)~", nullptr, nullptr, nullptr, nullptr, nullptr, 260,
                 5950},
                {18, nullptr, LR"~((.*))~", LR"~(%A1)~", nullptr, LR"~((.*))~", LR"~(%A1)~", ox::kLongueurIllimitee,
                 ox::kMessageSaisieInvalide},
                {19, LR"~([[:alnum:] '-]*)~", nullptr, nullptr, nullptr, nullptr, nullptr, ox::kLongueurIllimitee,
                 ox::kMessageSaisieInvalide},
                {20, LR"~([[:alnum:] '-]*)~", LR"~((.*))~", LR"~(%A1)~", nullptr, nullptr, nullptr,
                 ox::kLongueurIllimitee, ox::kMessageSaisieInvalide},
                {21, LR"~([0-9 .-]*)~", nullptr, nullptr, nullptr, nullptr, nullptr, 14, ox::kMessageSaisieInvalide},
                {22, LR"~((25[0-5]|2[0-4][0-9]|[0-1]?[0-9]?[0-9])?([.](25[0-5]|2[0-4][0-9]|[0-1]?[0-9]?[0-9])?){0,3})~",
                 nullptr, nullptr,
                 LR"~((25[0-5]|2[0-4][0-9]|[0-1]?[0-9]?[0-9])(\.(25[0-5]|2[0-4][0-9]|[0-1]?[0-9]?[0-9])){3})~", nullptr,
                 nullptr, 15, 5951},
                {23,
                 LR"~((([0-9a-fA-F]{1,4}:){0,7}[0-9a-fA-F]{0,4})|(:{0,2})|(:(:[0-9a-fA-F]{1,4}){0,6}(|:[0-9a-fA-F]{0,4}))|(([0-9a-fA-F]{1,4}:){1}(:[0-9a-fA-F]{1,4}){0,5}(|:[0-9a-fA-F]{0,4}))|(([0-9a-fA-F]{1,4}:){2}(:[0-9a-fA-F]{1,4}){0,4}(|:[0-9a-fA-F]{0,4}))|(([0-9a-fA-F]{1,4}:){3}(:[0-9a-fA-F]{1,4}){0,3}(|:[0-9a-fA-F]{0,4}))|(([0-9a-fA-F]{1,4}:){4}(:[0-9a-fA-F]{1,4}){0,2}(|:[0-9a-fA-F]{0,4}))|(([0-9a-fA-F]{1,4}:){5}(:[0-9a-fA-F]{1,4}){0,1}(|:[0-9a-fA-F]{0,4}))|(([0-9a-fA-F]{1,4}:){6}(|:[0-9a-fA-F]{0,4}))|(([0-9a-fA-F]{1,4}:){7}:?)|)~",
                 nullptr, nullptr,
                 LR"~((([0-9a-fA-F]{1,4}:){7}[0-9a-fA-F]{1,4})|(::)|(:(:[0-9a-fA-F]{1,4}){0,7})|(([0-9a-fA-F]{1,4}:){1}(:[0-9a-fA-F]{1,4}){0,6})|(([0-9a-fA-F]{1,4}:){2}(:[0-9a-fA-F]{1,4}){0,5})|(([0-9a-fA-F]{1,4}:){3}(:[0-9a-fA-F]{1,4}){0,4})|(([0-9a-fA-F]{1,4}:){4}(:[0-9a-fA-F]{1,4}){0,3})|(([0-9a-fA-F]{1,4}:){5}(:[0-9a-fA-F]{1,4}){0,2})|(([0-9a-fA-F]{1,4}:){6}(:[0-9a-fA-F]{1,4}){0,1})|(([0-9a-fA-F]{1,4}:){7}:))~",
                 nullptr, nullptr, 39, 5952},
                {24, LR"~([0-9]{0,9})~", nullptr, nullptr, LR"~([0-9]{9})~", LR"~(([0-9]{3})([0-9]{3})([0-9]{3}))~",
                 LR"~(%1 %2 %3)~", 9, 5953},
                {25, LR"~([0-9]{0,14})~", nullptr, nullptr, LR"~([0-9]{14})~",
                 LR"~(([0-9]{3})([0-9]{3})([0-9]{3})([0-9]{5}))~", LR"~(%1 %2 %3 %4)~", 14, 5954},
                {26,
                 LR"~(((([0-9a-fA-F]{2})[:-]?){0,5}([0-9a-fA-F]{0,2}))|(([0-9a-fA-F]{2})[:-]?([0-9a-fA-F]{2})[:-]?([0-9a-fA-F]{2})[:-]?([0-9a-fA-F]{2})[:-]?([0-9a-fA-F]{2})[:-]?([0-9a-fA-F]{2})))~",
                 nullptr, nullptr, LR"~((([0-9a-fA-F]{2})[:-]?){5}([0-9a-fA-F]{2}))~",
                 LR"~(([0-9a-fA-F]{2})[:-]?([0-9a-fA-F]{2})[:-]?([0-9a-fA-F]{2})[:-]?([0-9a-fA-F]{2})[:-]?([0-9a-fA-F]{2})[:-]?([0-9a-fA-F]{2}))~",
                 LR"~(%1:%2:%3:%4:%5:%6)~", 17, 5955},
                {27,
                 LR"~((|([A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+\.?)+(@([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?\.)*(|[A-Za-z0-9]|[A-Za-z0-9]([A-Za-z0-9-]*)|[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])))?))~",
                 LR"~((.))~", LR"~(%a1)~", nullptr, nullptr, nullptr, ox::kLongueurIllimitee, 5950},
                {28, LR"~([MDCLXVImdclxvi]*)~", LR"~((.*))~", LR"~(%A1)~",
                 LR"~(M{0,4}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3}))~", nullptr, nullptr,
                 ox::kLongueurIllimitee, 5956},
                {29, LR"~([0-9]{0,5})~", nullptr, nullptr, LR"~([0-9]{5})~", nullptr, nullptr, 5, 5957},
                {30,
                 LR"~(([A-Za-z]{0,2})|([A-Za-z]{2}[0-9]{0,2})|([A-Za-z]{2}[0-9]{2} ?[A-Za-z0-9]{0,4})|([A-Za-z]{2}[0-9]{2} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{0,4})|([A-Za-z]{2}[0-9]{2} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{0,4})|([A-Za-z]{2}[0-9]{2} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{0,4})|([A-Za-z]{2}[0-9]{2} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{0,4})|([A-Za-z]{2}[0-9]{2} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{0,4})|([A-Za-z]{2}[0-9]{2} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{0,4})|([A-Za-z]{2}[0-9]{2} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{4} ?[A-Za-z0-9]{0,2}))~",
                 LR"~((.*))~", LR"~(%A1)~",
                 LR"~(([A-Za-z]{2}[0-9]{2} ?[A-Za-z0-9]{0,4} ?[A-Za-z0-9]{0,4} ?[A-Za-z0-9]{0,4} ?[A-Za-z0-9]{0,4} ?[A-Za-z0-9]{0,4} ?[A-Za-z0-9]{0,4} ?[A-Za-z0-9]{0,4} ?[A-Za-z0-9]{0,2}))~",
                 LR"~((.*))~", LR"~(%1)~", 42, 5958},
                {31, LR"~(([0-9]{4} ?){0,3}[0-9]{0,4})~", nullptr, nullptr, LR"~(([0-9]{4} ?){3}[0-9]{4})~",
                 LR"~(([0-9]{4}) ?([0-9]{4}) ?([0-9]{4}) ?([0-9]{4}))~", LR"~(%1 %2 %3 %4)~", 19, 5959},
                {32, LR"~(([0-9]{0,4})|([0-9]{4} ?[0-9]{0,6})|([0-9]{4} ?[0-9]{6} ?[0-9]{0,5}))~", nullptr, nullptr,
                 LR"~([0-9]{4} ?[0-9]{6} ?[0-9]{5})~", LR"~(([0-9]{4}) ?([0-9]{6}) ?([0-9]{5}))~", LR"~(%1 %2 %3)~", 17,
                 5960},
                {33,
                 LR"~([A-Za-z]{0,2}|[A-Za-z]{2} ?[0-9]{0,2}|[A-Za-z]{2} ?[0-9]{2} ?[0-9]{0,2}|[A-Za-z]{2} ?[0-9]{2} ?[0-9]{2} ?[0-9]{0,2}|[A-Za-z]{2} ?[0-9]{2} ?[0-9]{2} ?[0-9]{2} ?[A-Za-z])~",
                 LR"~((.*))~", LR"~(%A1)~", LR"~([A-Z]{2} ?[0-9]{2} ?[0-9]{2} ?[0-9]{2} ?[A-Z])~",
                 LR"~(([A-Z]{2}) ?([0-9]{2}) ?([0-9]{2}) ?([0-9]{2}) ?([A-Z]))~", LR"~(%1 %2 %3 %4 %5)~", 13, 5961},
                {34, LR"~([0-9]{0,3}|[0-9]{3}-?[0-9]{0,2}|[0-9]{3}-?[0-9]{2}-?[0-9]{0,4})~", nullptr, nullptr,
                 LR"~([0-9]{3}-?[0-9]{2}-?[0-9]{4})~", LR"~(([0-9]{3})-?([0-9]{2})-?([0-9]{4}))~", LR"~(%1-%2-%3)~", 11,
                 5962},
                {35, LR"~([0-9]{0,3}|[0-9]{3}-?[0-9]{0,3}|[0-9]{3}-?[0-9]{3}-?[0-9]{0,3})~", nullptr, nullptr,
                 LR"~([0-9]{3}-?[0-9]{3}-?[0-9]{3})~", LR"~(([0-9]{3})-?([0-9]{3})-?([0-9]{3}))~", LR"~(%1-%2-%3)~", 11,
                 5963},
                {36, LR"~([0-9]{0,10})~", nullptr, nullptr, LR"~([0-9]{9,10})~", nullptr, nullptr, 10, 5964},
                {37, LR"~([0-9]{0,6}|[0-9]{6} ?[0-9]{0,3}|[0-9]{6} ?[0-9]{3} ?[0-9]{0,2})~", nullptr, nullptr,
                 LR"~([0-9]{6} ?[0-9]{3} ?[0-9]{2})~", LR"~(([0-9]{6}) ?([0-9]{3}) ?([0-9]{2}))~", LR"~(%1 %2 %3)~", 13,
                 5965},
                {38, LR"~([0-9]{0,8}|[0-9]{8}-?[A-Za-z]|[xX][0-9]{0,7}|[xX][0-9]{7}-?[A-Za-z])~", LR"~((.*))~",
                 LR"~(%A1)~", LR"~([0-9]{8}-?[A-Z]|X[0-9]{7}-?[A-Z])~", LR"~((X?[0-9]{7,8})-?([A-Z]))~", LR"~(%1-%2)~",
                 10, 5966},
                {39, LR"~([A-Za-z]?|[A-Za-z]-?[0-9]{0,5})~", LR"~((.*))~", LR"~(%A1)~", LR"~([A-Z]-?[0-9]{5})~",
                 LR"~(([A-Z])-?([0-9]{5}))~", LR"~(%1-%2)~", 7, 5967},
                {40,
                 LR"~([BCDEFGHJKLMNPQRSTVWXZbcdefghjklmnpqrstvwxz]{0,3}|[BCDEFGHJKLMNPQRSTVWXZbcdefghjklmnpqrstvwxz]{3} ?[BCDEFGHJKLMNPQRSTVWXZbcdefghjklmnpqrstvwxz]{0,3}|[BCDEFGHJKLMNPQRSTVWXZbcdefghjklmnpqrstvwxz]{3} ?[BCDEFGHJKLMNPQRSTVWXZbcdefghjklmnpqrstvwxz]{3} ?[0-9]{0,2}|[BCDEFGHJKLMNPQRSTVWXZbcdefghjklmnpqrstvwxz]{3} ?[BCDEFGHJKLMNPQRSTVWXZbcdefghjklmnpqrstvwxz]{3} ?[0-9]{2}[A-Za-z]?|[BCDEFGHJKLMNPQRSTVWXZbcdefghjklmnpqrstvwxz]{3} ?[BCDEFGHJKLMNPQRSTVWXZbcdefghjklmnpqrstvwxz]{3} ?[0-9]{2}[A-Za-z][0-9]{0,2}|[BCDEFGHJKLMNPQRSTVWXZbcdefghjklmnpqrstvwxz]{3} ?[BCDEFGHJKLMNPQRSTVWXZbcdefghjklmnpqrstvwxz]{3} ?[0-9]{2}[A-Za-z][0-9]{2} ?[A-Za-z]?|[BCDEFGHJKLMNPQRSTVWXZbcdefghjklmnpqrstvwxz]{3} ?[BCDEFGHJKLMNPQRSTVWXZbcdefghjklmnpqrstvwxz]{3} ?[0-9]{2}[A-Za-z][0-9]{2} ?[A-Za-z][0-9]{0,3}|[BCDEFGHJKLMNPQRSTVWXZbcdefghjklmnpqrstvwxz]{3} ?[BCDEFGHJKLMNPQRSTVWXZbcdefghjklmnpqrstvwxz]{3} ?[0-9]{2}[A-Za-z][0-9]{2} ?[A-Za-z][0-9]{3} ?[A-Za-z]?)~",
                 LR"~((.*))~", LR"~(%A1)~",
                 LR"~([A-Za-z]{3} ?[A-Za-z]{3} ?[0-9]{2} ?[A-Za-z] ?[0-9]{2} ?[A-Za-z][0-9]{3} ?[A-Za-z])~",
                 LR"~(([A-Z]{3}) ?([A-Z]{3}) ?([0-9]{2}[A-Z][0-9]{2}) ?([A-Z][0-9]{3}) ?([A-Z]))~",
                 LR"~(%1 %2 %3 %4 %5)~", 20, 5968},
                {41, LR"~([0-9]{0,9})~", nullptr, nullptr, LR"~([0-9]{9})~", nullptr, nullptr, 9, 5969},
                {42, LR"~([SFTGsftg]?|[SFTGsftg] ?[0-9]{0,7}|[SFTGsftg] ?[0-9]{7} ?[A-Za-z])~", LR"~((.*))~",
                 LR"~(%A1)~", LR"~([SFTG] ?[0-9]{7} ?[A-Z])~", LR"~(([SFTG]) ?([0-9]{7}) ?([A-Z]))~", LR"~(%1 %2 %3)~",
                 11, 5970},
                {43, LR"~([0-9]{0,11})~", nullptr, nullptr, LR"~([0-9]{11})~", nullptr, nullptr, 11, 5971},
                {44, LR"~([0-9X\-]{0,13})~", nullptr, nullptr, nullptr, nullptr, nullptr, 13, 5972},
                {45, LR"~([0-9]{0,5}|[oOwW]-?|[oOwW]-[0-9]{0,4})~", LR"~((.*))~", LR"~(%A1)~",
                 LR"~([0-9]{4,5}|[OW]-[0-9]{4})~", nullptr, nullptr, 6, 5973},
                {46, LR"~([0-9]{0,4})~", nullptr, nullptr, LR"~([0-9]{4})~", nullptr, nullptr, 4, 5974},
                {47, LR"~([0-9]{0,4})~", nullptr, nullptr, LR"~([0-9]{4})~", nullptr, nullptr, 4, 5975},
                {48, LR"~([0-9]{0,4})~", nullptr, nullptr, LR"~([0-9]{4})~", nullptr, nullptr, 4, 5976},
                {49,
                 LR"~([ABCEGHJKLMNPRSTUVXYabceghjklmnprstuvxy]?|[ABCEGHJKLMNPRSTUVXYabceghjklmnprstuvxy][0-9]?|[ABCEGHJKLMNPRSTUVXYabceghjklmnprstuvxy][0-9][ABCEGHJKLMNPRSTUVWXYZabceghjklmnprstuvwxyz]?|[ABCEGHJKLMNPRSTUVXYabceghjklmnprstuvxy][0-9][ABCEGHJKLMNPRSTUVWXYZabceghjklmnprstuvwxyz] ?[0-9]?|[ABCEGHJKLMNPRSTUVXYabceghjklmnprstuvxy][0-9][ABCEGHJKLMNPRSTUVWXYZabceghjklmnprstuvwxyz] ?[0-9][ABCEGHJKLMNPRSTUVWXYZabceghjklmnprstuvwxyz]?|[ABCEGHJKLMNPRSTUVXYabceghjklmnprstuvxy][0-9][ABCEGHJKLMNPRSTUVWXYZabceghjklmnprstuvwxyz] ?[0-9][ABCEGHJKLMNPRSTUVWXYZabceghjklmnprstuvwxyz][0-9]?)~",
                 LR"~((.*))~", LR"~(%A1)~", LR"~([A-Z][0-9][A-Z] ?[0-9][A-Z][0-9])~",
                 LR"~(([A-Z0-9]{3}) ?([A-Z0-9]{3}))~", LR"~(%1 %2)~", 7, 5978},
                {50, LR"~([1-9]?|[1-9][0-9]{0,3}|[1-9][0-9]{3} ?[A-Za-z]{0,2})~", LR"~((.*))~", LR"~(%A1)~",
                 LR"~([1-9][0-9]{3} ?[A-Z]{2})~", LR"~(([1-9][0-9]{3}) ?([A-Z]{2}))~", LR"~(%1 %2)~", 7, 5979},
                {51, LR"~([0-9]{0,5})~", nullptr, nullptr, LR"~([0-9]{5})~", nullptr, nullptr, 5, 5980},
                {52, LR"~([0-9]{0,5})~", nullptr, nullptr, LR"~([0-9]{5})~", nullptr, nullptr, 5, 5981},
                {53,
                 LR"~([A-Za-z]?|[A-Za-z][0-9]?|[A-Za-z][0-9][A-Za-z0-9]|[A-Za-z][A-Za-z][0-9]?|[A-Za-z][A-Za-z][0-9][A-Za-z0-9]?|[A-Za-z][0-9] ?[0-9]?|[A-Za-z][0-9][A-Za-z0-9] ?[0-9]?|[A-Za-z][A-Za-z][0-9] ?[0-9]?|[A-Za-z][A-Za-z][0-9][A-Za-z0-9] ?[0-9]?|[A-Za-z][0-9] ?[0-9][A-Za-z]{1,2}|[A-Za-z][0-9][A-Za-z0-9] ?[0-9][A-Za-z]{1,2}|[A-Za-z][A-Za-z][0-9] ?[0-9][A-Za-z]{1,2}|[A-Za-z][A-Za-z][0-9][A-Za-z0-9] ?[0-9][A-Za-z]{1,2}|)~",
                 LR"~((.*))~", LR"~(%A1)~",
                 LR"~(([A-Z]{1,2}[0-9]{1,2} ?[0-9][A-Z]{2})|([A-Z]{1,2}[0-9][A-Z] ?[0-9][A-Z]{2}))~",
                 LR"~(([A-Z]{1,2}[0-9]{1,2}|[A-Z]{1,2}[0-9][A-Z]) ?([0-9][A-Z]{2}))~", LR"~(%1 %2)~", 8, 5983},
                {54, LR"~([0-9]{0,5}|[0-9]{5}-?[0-9]{0,4})~", nullptr, nullptr, LR"~([0-9]{5}|[0-9]{5}-?[0-9]{4})~",
                 nullptr, nullptr, 10, 5984},
                {55, LR"~([0-9]{0,5}|[0-9]{5}-?[0-9]{0,3})~", nullptr, nullptr, LR"~([0-9]{5}-?[0-9]{3})~",
                 LR"~(([0-9]{5})-?([0-9]{3}))~", LR"~(%1-%2)~", 9, 5985},
                {56, LR"~([0-9]{0,5})~", nullptr, nullptr, LR"~([0-9]{5})~", nullptr, nullptr, 5, 5982},
                {57, LR"~([0-9]{0,4}|[0-9]{4}-?[0-9]{0,3}|)~", LR"~((.*))~", LR"~(%A1)~", LR"~([0-9]{4}-?[0-9]{3})~",
                 LR"~(([0-9]{4})-?([0-9]{3}))~", LR"~(%1-%2)~", 38, 5986},
                {58, LR"~([0-9]{0,6})~", nullptr, nullptr, LR"~([0-9]{6})~", nullptr, nullptr, 6, 5987},
                {59, LR"~([0-9]{0,4})~", nullptr, nullptr, LR"~([0-9]{4})~", nullptr, nullptr, 4, 5977},
                {60, LR"~([0-9\-]{0,17})~", nullptr, nullptr, nullptr, nullptr, nullptr, 17, 5972},
                {61,
                 LR"~([0-9]{0,5}|[0-9]{5} ?[0-9]{0,5}|[0-9]{5} ?[0-9]{5} ?[A-Za-z0-9]{0,11}|[0-9]{5} ?[0-9]{5} ?[A-Za-z0-9]{11} ?[0-9]{0,2})~",
                 LR"~((.*))~", LR"~(%A1)~", LR"~([0-9]{5} ?[0-9]{5} ?[A-Za-z0-9]{11} ?[0-9]{2})~",
                 LR"~(([0-9]{5}) ?([0-9]{5}) ?([A-Za-z0-9]{11}) ?([0-9]{2}))~", LR"~(%1 %2 %3 %4)~", 26, 6004},
                {62, LR"~([^\(\)<>,:\\\" @]*@?[^\(\)<>,:\\\" @]*(;[^\(\)<>,:\\\" @]*@?[^\(\)<>,:\\\" @]*)*;?)~",
                 nullptr, nullptr, nullptr, nullptr, nullptr, ox::kLongueurIllimitee, 5950},
                {63,
                 LR"~((|([A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+\.?)+(@([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])\.)*(|[A-Za-z0-9]|[A-Za-z0-9]([A-Za-z0-9-]*)|[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])))?)(;(|([A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+\.?)+(@([A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])\.)*(|[A-Za-z0-9]|[A-Za-z0-9]([A-Za-z0-9-]*)|[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])))?))*;?)~",
                 LR"~((.))~", LR"~(%a1)~", nullptr, nullptr, nullptr, ox::kLongueurIllimitee, 5950},
                {64, LR"~(([A-Za-z0-9\-\.\,\?\#\\/\:\;\=\@\_\&\%\+\=-])*)~", nullptr, nullptr,
                 LR"~(((http:)|(https:)|(ftp:))?(//)?.(\.[A-Za-z0-9])*([A-Za-z0-9\-\.\,\?\#\\/\:\;\=\@\_\&\%\+\=-]*)?)~",
                 nullptr, nullptr, ox::kLongueurIllimitee, 7055},
                {65, LR"~([^*?|"<>]*)~", nullptr, nullptr, nullptr, nullptr, nullptr, 260, ox::kMessageSaisieInvalide},
                {75, LR"~([0-9 .-]*)~", nullptr, nullptr, nullptr, nullptr, nullptr, 14, ox::kMessageSaisieInvalide},
                {76, LR"~([0-9 .-]*)~", nullptr, nullptr, nullptr, nullptr, nullptr, 14, ox::kMessageSaisieInvalide},
                {77, LR"~([0-9 .-]*)~", nullptr, nullptr, nullptr, nullptr, nullptr, 14, ox::kMessageSaisieInvalide},
};

std::wstring EmailComplete() {
  // The raw string ends only at a closing parenthesis followed by a tilde and a quote, so the
  // tildes inside the character classes are plain text. The domain list is joined at compile time
  // and must therefore expand to wide string literals. The parentheses around it confine its
  // alternatives, which lets BuiltComplete append more pattern after the address.
  return LR"~([A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+(\.[A-Za-z0-9!#$%&'*+/=?^_`{|}~-]+)*@([a-z0-9]([a-z0-9-]*[a-z0-9])?\.)+)~"
         L"((" OX_TOP_LEVEL_DOMAINS L"))";
}

// Digit groups of lengths g, p and t (g + p + t = 9), each followed by an optional dash, then the check character.
std::wstring BookNumberAlternatives(const wchar_t* prefix) {
  std::wstring out;
  // Tries each way to cut nine digits into three groups with a first group of one to five digits.
  // With the pair skipped below, this makes 6 + 6 + 5 + 4 + 3 = 24 alternatives.
  for (int g = 1; g <= 5; ++g) {
    // Stopping at g + p = 8 leaves at least one digit for the third group. For g = 5, p runs from
    // 1 to 3 and t from 3 down to 1.
    for (int p = 1; g + p < 9; ++p) {
      const int t = 9 - g - p;
      // Leaves out the split 1, 1, 7, the only one that the two loops reach but the pattern does
      // not list.
      if (g == 1 && p == 1) continue;
      // The prefix is repeated in each alternative because a bar separates everything on its two
      // sides; written once in front, it would belong to the first alternative only.
      out += prefix;
      // g = 1 and p = 2 give t = 6, which matches "1-23-456789-X" and, since each dash is
      // optional, "123456789X" too. The check character is only tested for its form, a digit or an
      // X; no sum is computed here.
      out += L"[0-9]{" + std::to_wstring(g) + L"}-?[0-9]{" + std::to_wstring(p) + L"}-?[0-9]{" + std::to_wstring(t) +
             L"}-?[0-9Xx]|";
    }
  }
  return out;
}

// Supplies the complete patterns that are assembled from parts instead of being written in the
// table. It runs each time such a mask is created, and nothing is cached.
std::wstring BuiltComplete(int32_t kind) {
  switch (kind) {
    case kMaskEmail:
      return EmailComplete();
    case kMaskEmailList:
      return EmailComplete() + L"(;" + EmailComplete() + L")*";
    case kMaskBookNumber10:
      return BookNumberAlternatives(L"");
    case kMaskBookNumber13:
      // Three digits and an optional dash come before each of the same splits, so the longest form
      // has 13 characters and 4 dashes, which is the 17 allowed by kind 60.
      return BookNumberAlternatives(L"[0-9]{3}-?");
    default:
      // Also reached by rows that have no complete pattern at all, such as kinds 1 to 3. Their
      // mask then receives an empty text for it, not a null pointer.
      return {};
  }
}

}  // namespace

// Creates a new mask on each call, which the caller has to release. An unknown number does not
// fail: it gives a default mask that still carries the requested type, so a caller cannot detect a
// wrong number by testing for null.
CMasqueTexte* pclCreeMasqueTexte(int32_t type) {
  for (const PredefinedMask& m : kMasks) {
    if (m.kind != type) continue;
    // Kept in a named variable because its c_str pointer is passed to the constructor below; the
    // text must live until that call has returned. It stays empty when the row has its own
    // pattern.
    const std::wstring built = m.complete ? std::wstring() : BuiltComplete(type);
    auto* mask = new CMasqueTexte(m.typing, m.edit, m.editReplacement, m.complete ? m.complete : built.c_str(),
                                  m.display, m.displayReplacement, m.maximumLength, m.message);
    mask->SetType(type);
    return mask;
  }
  auto* mask = new CMasqueTexte();
  mask->SetType(type);
  return mask;
}

// Builds a mask from a pattern given by the caller, who receives a new object to release, or null
// when the pattern is refused. Unlike pclCreeMasqueTexte, the result must be tested before use.
CMasqueTexte* pclCreeMasqueExpressionReguliere(const wchar_t* motif, CXError* erreur) {
  // Serves only to try the pattern before a mask is made from it, and is discarded on return. The
  // mask is given the pattern text, not this compiled object.
  CExpressionReguliere test;
  // An empty pattern is refused without being compiled; otherwise any result but 0 counts as a
  // failure.
  if (Vue(motif).empty() || nCompileTexte(test, motif) != 0) {
    // The error object is optional. With a null one the caller learns of the refusal only through
    // the null result. An empty pattern is reported with an empty text, so a null pointer is never
    // passed on.
    if (erreur)
      CXError::SetErreur(erreur, &gstDescripteurModule, kErreurExpressionInvalide, Vue(motif).empty() ? L"" : motif);
    return nullptr;
  }
  // The pattern is used for typing alone: there is no replacement, complete pattern or display
  // form. It must therefore accept unfinished text as well. For instance, [0-9]{4} would not match
  // after the first digit, whereas [0-9]{0,4} matches at each step.
  auto* mask =
      new CMasqueTexte(motif, nullptr, nullptr, nullptr, nullptr, nullptr, kLongueurIllimitee, kMessageSaisieInvalide);
  // The same type that picture masks give themselves, so code that looks only at the type sees
  // both as expression masks.
  mask->SetType(kTypeExpression);
  return mask;
}
