/*
 * Builds the library's error definition table at compile time from compact lists of number ranges,
 * and searches such tables by number. The range lists decide whether a number has a definition,
 * its level and its code; short exception lists then override single codes and text identifiers.
 * One pass over the number interval joins these into rows, after a fixed group of leading rows.
 * The lookup takes a table and its length as arguments, so it does not depend on the table built
 * here.
 */
#include "core/errors/error_definitions.h"

#include <ox220obj/error.h>

namespace {

// Both bounds are inclusive, so a lone number is written with equal bounds, as in {10103, 10103}.
struct Range {
  uint32_t first;
  uint32_t last;
};

// The identifiers of each level.
constexpr Range kFailures[] = {
    {10001, 10021}, {10023, 10024}, {10027, 10030}, {10034, 10035}, {10037, 10047}, {10049, 10051}, {10053, 10064},
    {10066, 10070}, {10072, 10074}, {10077, 10082}, {10084, 10085}, {10089, 10101}, {10103, 10103}, {10106, 10106},
    {10108, 10108}, {10110, 10111}, {10115, 10115}, {10119, 10119}, {10122, 10126}, {10128, 10130}, {10132, 10133},
    {10136, 10136}, {10138, 10140}, {10142, 10146}, {10148, 10158}, {10165, 10166}, {10168, 10172}, {10175, 10175},
    {10200, 10207}, {10300, 10302}, {10401, 10401}, {10403, 10417}, {10419, 10420}, {10422, 10427}, {10430, 10431},
    {10434, 10439}, {10441, 10442}, {10444, 10445}, {10449, 10449}, {10453, 10456}, {10458, 10458}, {10462, 10477},
    {10479, 10479}, {10482, 10482}, {10486, 10486}, {10643, 10647}, {10649, 10654}, {10656, 10657}, {10659, 10660},
    {10662, 10662}, {10666, 10668}, {10673, 10675}, {10678, 10680}, {10682, 10682}, {10691, 10692}, {10696, 10699},
    {10702, 10703}, {10705, 10707}, {10712, 10719}, {10722, 10722}, {10726, 10726}, {10732, 10733}, {10735, 10735},
    {10739, 10740}, {10744, 10746}, {10748, 10750}, {10754, 10754}};
constexpr Range kMinors[] = {
    {10075, 10076}, {10083, 10083}, {10086, 10087}, {10102, 10102}, {10104, 10105}, {10107, 10107}, {10112, 10114},
    {10116, 10118}, {10120, 10121}, {10127, 10127}, {10131, 10131}, {10135, 10135}, {10141, 10141}, {10147, 10147},
    {10159, 10164}, {10173, 10174}, {10400, 10400}, {10402, 10402}, {10418, 10418}, {10421, 10421}, {10428, 10429},
    {10432, 10433}, {10440, 10440}, {10443, 10443}, {10446, 10448}, {10459, 10461}, {10478, 10478}, {10480, 10481},
    {10483, 10485}, {10661, 10661}, {10665, 10665}, {10669, 10670}, {10672, 10672}, {10676, 10677}, {10681, 10681},
    {10683, 10686}, {10688, 10688}, {10700, 10701}, {10704, 10704}, {10708, 10711}, {10720, 10721}, {10723, 10725},
    {10738, 10738}, {10741, 10741}, {10747, 10747}, {10751, 10752}, {10757, 10757}};
constexpr Range kExtended1[] = {{10600, 10600}, {10602, 10614}, {10616, 10631}, {10634, 10638},
                                {10640, 10642}, {10655, 10655}, {10671, 10671}, {10687, 10687},
                                {10695, 10695}, {10730, 10730}, {10734, 10734}, {10755, 10755}};
constexpr Range kExtended2[] = {{10601, 10601}, {10632, 10633}, {10639, 10639},
                                {10694, 10694}, {10753, 10753}, {10756, 10756}};

// The identifiers whose definition code is the identifier itself; 10094 and 10128 have their own codes.
constexpr Range kCodeIsIdentifier[] = {{10001, 10021}, {10023, 10024}, {10027, 10030}, {10034, 10035}, {10037, 10047},
                                       {10049, 10051}, {10053, 10064}, {10066, 10070}, {10072, 10087}, {10089, 10093},
                                       {10095, 10108}, {10110, 10127}, {10129, 10133}, {10135, 10136}, {10141, 10145},
                                       {10158, 10158}, {10200, 10204}, {10300, 10302}, {10703, 10703}};
// Pairs an identifier with a replacement value: a definition code in `kOwnCodes`, but a message
// text identifier in `kKnownTexts`.
struct Code {
  uint32_t identifier;
  int32_t code;
};
constexpr Code kOwnCodes[] = {{10094, 2397}, {10128, 10127}};

// Message texts whose identifiers are known; every other definition's message is text 20000 + (number - 10000).
constexpr Code kKnownTexts[] = {{10001, 596}, {10002, 597}, {10003, 615}, {10676, 8006}};
constexpr uint32_t kGeneratedTextBase = 20000;

// The table begins in this order; the other definitions follow by number.
constexpr uint32_t kLeadingOrder[] = {10001, 10002, 10003, 10004, 10005, 10010, 10008, 10006};
constexpr uint32_t kDefinedTwice = 10676;

template <size_t N>
constexpr bool In(const Range (&ranges)[N], uint32_t identifier) {
  for (const Range& range : ranges)
    if (identifier >= range.first && identifier <= range.last) return true;
  return false;
}

// The lists are tried in turn, so a number put in two of them would take the level of the earlier
// one. The result 0 means that no list holds the number, as with 10022, and `BuildDefinitions`
// then gives it no row.
constexpr int32_t LevelOf(uint32_t identifier) {
  if (In(kFailures, identifier)) return ox::kErrorLevelFailure;
  if (In(kMinors, identifier)) return ox::kErrorLevelMinor;
  if (In(kExtended1, identifier)) return ox::kErrorLevelExtended1;
  if (In(kExtended2, identifier)) return ox::kErrorLevelExtended2;
  return 0;
}

constexpr stErrorDef DefinitionOf(uint32_t identifier) {
  // A number outside these ranges keeps code 0 unless `kOwnCodes` names it: 10138 gets 0, 10128
  // gets 10127.
  int32_t code = In(kCodeIsIdentifier, identifier) ? int32_t(identifier) : 0;
  for (const Code& own : kOwnCodes)
    if (own.identifier == identifier) code = own.code;
  // With `kErrorFirst` at 10001, identifier 10004 gives 20000 + 3 + 1 = 20004. The loop below
  // replaces this for the known texts, so 10676 ends with 8006.
  uint32_t text = kGeneratedTextBase + (identifier - ox::kErrorFirst + 1);
  for (const Code& known : kKnownTexts)
    if (known.identifier == identifier) text = uint32_t(known.code);
  return stErrorDef{identifier, text, code, LevelOf(identifier)};
}

constexpr bool Leading(uint32_t identifier) {
  for (uint32_t leading : kLeadingOrder)
    if (leading == identifier) return true;
  return false;
}

constexpr std::array<stErrorDef, ox::kErrorDefinitionCount> BuildDefinitions() {
  std::array<stErrorDef, ox::kErrorDefinitionCount> table{};
  size_t count = 0;
  // These rows are written without a level check, so each leading number must also stand in a
  // level list or its row would carry level 0.
  for (uint32_t identifier : kLeadingOrder) table[count++] = DefinitionOf(identifier);
  for (uint32_t identifier = ox::kErrorFirst; identifier <= ox::kErrorLast; ++identifier) {
    // Leading numbers already have their row; after 10006 the table therefore goes on with 10007,
    // 10009 and 10011.
    if (Leading(identifier) || LevelOf(identifier) == 0) continue;
    table[count++] = DefinitionOf(identifier);
    if (identifier == kDefinedTwice) table[count++] = DefinitionOf(identifier);
  }
  // Reaching the throw during constant evaluation stops the build, so a number added to or removed
  // from the level lists requires `kErrorDefinitionCount` to change with it.
  return count == table.size() ? table : throw "the level tables do not give 396 definitions";
}

}  // namespace

// The header's extern declaration, included above, gives this constant external linkage; a
// namespace-scope constexpr variable would otherwise be local to this source.
constexpr std::array<stErrorDef, ox::kErrorDefinitionCount> gstErrorDef = BuildDefinitions();

const stErrorDef* pclChercheDefinition(const stErrorDef* definitions, int32_t count, uint32_t identifier) {
  // A scan is needed because the rows are not sorted. A count of zero or less reads nothing and
  // gives null; a match is returned as a pointer into the caller's table, valid only as long as
  // that table.
  for (int32_t i = 0; i < count; ++i)
    if (definitions[i].nIdentifiant == identifier) return &definitions[i];
  return nullptr;
}
