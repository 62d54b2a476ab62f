// The VM's "Execution" entry and the services it answers, as the library uses them.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include <ox220obj/vm_execution.h>

#include "host.h"
#include "support/leak_check.h"
#include "vm_exports.h"
#include <ox220obj/component_description.h>
#include <ox220obj/error.h>
#include <ox220obj/functions.h>
#include <ox220obj/value.h>
#include <ox220obj/vm_allocator.h>
#include <ox220obj/vm_module_service.h>
#include <ox220obj/vm_name_service.h>
#include <ox220obj/vm_number_service.h>
#include <ox220obj/vm_string.h>
#include <ox220obj/vm_string_service.h>
#include <ox220obj/vm_type_object.h>
#include <ox220obj/vm_type_service.h>

namespace ox::host::test {
namespace {

// Every test of this program must leave the VM's counts as it found them.
const bool countersRegistered = (RegisterLeakCounters(&ox::test::RegisterLeakCounter), true);

// Sends the "get service" command and casts the integer answer to the interface asked for. An
// answer of 0 becomes a null pointer, which is how a service the host does not offer shows up.
// Nothing checks that Service matches the number, so each caller must pair them correctly.
// Services that answer plain values are called through Execution directly instead.
template <typename Service>
Service* Ask(VmService number) {
  return reinterpret_cast<Service*>(
      Execution(static_cast<int32_t>(VmCommand::kGetService), static_cast<OXMOT>(number)));
}

TEST(Execution, RecordsEveryCommandAndAnswersServices) {
  ClearRecordedCalls();
  EXPECT_NE(Ask<void>(VmService::kStrings), nullptr);
  EXPECT_EQ(Ask<void>(static_cast<VmService>(6)), nullptr);  // no such service
  EXPECT_EQ(Execution(static_cast<int32_t>(VmCommand::kLibraryLeaving), 0), 1);
  // An unknown command answers 0 but is still recorded with its argument.
  EXPECT_EQ(Execution(1234, 5), 0);
  const std::vector<VmCall> expected = {{3053, 12}, {3053, 6}, {3052, 0}, {1234, 5}};
  EXPECT_EQ(RecordedCalls(), expected);
  // Keeps only the arguments of the 3053 commands, in order, including number 6 that was refused.
  EXPECT_EQ(RequestedServices(), (std::vector<int32_t>{12, 6}));
  ClearRecordedCalls();
  EXPECT_TRUE(RecordedCalls().empty());
}

TEST(Execution, ValueServicesAnswerTheSettings) {
  // The values set here differ from the ones expected after ResetSettings (9 and 22 for language
  // and version), so a reset that did nothing would be noticed.
  Settings().applicationLanguage = 12;
  Settings().versionLevel = 23;
  Settings().runType = 30;
  Settings().options = 4;
  EXPECT_EQ(Execution(3053, 2), 12);
  EXPECT_EQ(Execution(3053, 8), 23);
  EXPECT_EQ(Execution(3053, 1), 30);
  EXPECT_EQ(Execution(3053, 4), 4);
  // This service answers an address rather than a value. The holder reads the setting through it,
  // so a later change is seen without asking again.
  auto* marker = reinterpret_cast<volatile LONG*>(Execution(3053, 14));
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(*marker, 0);
  Settings().multiThreadMarker = 1;
  EXPECT_EQ(*marker, 1);
  Settings().offerModuleService = false;
  EXPECT_EQ(Execution(3053, 7), 0);
  ResetSettings();
  EXPECT_NE(Execution(3053, 7), 0);
  EXPECT_EQ(Execution(3053, 2), 9);
  EXPECT_EQ(Execution(3053, 8), 22);
  EXPECT_EQ(*marker, 0);
  // A reset must restore the content in place: the address handed out earlier has to stay valid
  // and remain the one answered.
  EXPECT_EQ(reinterpret_cast<volatile LONG*>(Execution(3053, 14)), marker);
}

TEST(StringAllocator, CountsLiveBlocksAndKeepsTheHeader) {
  auto* allocator = Ask<IAllocateurVM>(VmService::kStringAllocator);
  ASSERT_NE(allocator, nullptr);
  const int32_t before = LiveVmBlocks();
  void* text = nullptr;
  ASSERT_EQ(allocator->nAlloue(&text, 10, 0), 0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(LiveVmBlocks(), before + 1);
  // Callers hold a pointer to the characters; the header with count, capacity and length lies
  // immediately before them.
  const auto* header = static_cast<const EnteteChaineVM*>(text) - 1;
  EXPECT_EQ(header->nRef, 1);
  EXPECT_EQ(header->nCapacite, 10u);
  EXPECT_EQ(header->nLongueur, 0u);
  // Eight bytes are the four UTF-16 units without their terminator. The comparison of 10 bytes
  // further down therefore also checks a terminator that this test never wrote.
  memcpy(text, L"abcd", 8);
  const_cast<EnteteChaineVM*>(header)->nLongueur = 8;
  // Growing from 10 to 4000 bytes may move the block, so the pointer is passed by address and the
  // header has to be found again afterwards. It stays one live block.
  ASSERT_EQ(allocator->nRealloue(&text, 4000, 0), 0);
  header = static_cast<const EnteteChaineVM*>(text) - 1;
  EXPECT_EQ(header->nCapacite, 4000u);
  EXPECT_EQ(header->nLongueur, 8u);
  EXPECT_EQ(memcmp(text, L"abcd", 10), 0);  // text and terminator kept
  EXPECT_EQ(LiveVmBlocks(), before + 1);
  allocator->Libere(text);
  EXPECT_EQ(LiveVmBlocks(), before);
}

TEST(StringAllocator, VmStringsForTestsShareOneBlockUntilTheLastRelease) {
  const int32_t before = LiveVmBlocks();
  void* text = MakeVmString(L"d\u00e9j\u00e0");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(VmStringText(text), L"d\u00e9j\u00e0");
  // The length is in bytes, not characters: four units of two bytes make 8.
  EXPECT_EQ(static_cast<const EnteteChaineVM*>(text)[-1].nLongueur, 8u);
  ++static_cast<EnteteChaineVM*>(text)[-1].nRef;  // a second holder
  ReleaseVmStringReference(text);
  // The first release only lowers the count from 2 to 1, so the block is still alive.
  EXPECT_EQ(LiveVmBlocks(), before + 1);
  ReleaseVmStringReference(text);
  EXPECT_EQ(LiveVmBlocks(), before);
  // An empty text is represented by a null pointer and takes no block at all.
  EXPECT_EQ(MakeVmString(L""), nullptr);
  // The length is given explicitly because the data begins with a zero byte, which would otherwise
  // end the string at once.
  void* bytes = MakeVmBytes(std::string("\0\1\2", 3));
  EXPECT_EQ(VmStringBytes(bytes), std::string("\0\1\2", 3));
  ReleaseVmStringReference(bytes);
  EXPECT_EQ(LiveVmBlocks(), before);
}

TEST(StringAllocator, RefusesStringsAtTheLimit) {
  auto* allocator = Ask<IAllocateurVM>(VmService::kStringAllocator);
  void* text = nullptr;
  // A request of 2,147,483,392 bytes is refused with code 108 and leaves the output pointer null.
  EXPECT_EQ(allocator->nAlloue(&text, 0x7FFFFF00u, 0), 108);
  EXPECT_EQ(text, nullptr);
}

TEST(StringService, ComparesIgnoringCaseAndAccentsOnRequest) {
  auto* strings = Ask<IServiceChainesVM>(VmService::kStrings);
  ASSERT_NE(strings, nullptr);
  // Bit 1 ignores case and bit 2 ignores accents, so 3 makes the two words equal while 1 alone, on
  // the next line, still sees the accent. A count of -1 means the text runs to its terminator.
  EXPECT_EQ(strings->nCompareLocaleW(0x400, 3, L"\u00C9lan", -1, L"elan", -1), 0);
  EXPECT_NE(strings->nCompareLocaleW(0x400, 1, L"\u00C9lan", -1, L"elan", -1), 0);
  EXPECT_EQ(strings->nCompareLocaleW(0x400, 1, L"ABC", -1, L"abc", -1), 0);
  EXPECT_LT(strings->nCompareW(0x10000000, L"abc", -1, L"abd", -1), 0);
  // With counts of 3 the trailing X is outside the comparison, and the low bit still ignores case
  // beside the high flag.
  EXPECT_EQ(strings->nCompareW(0x20000000 | 1, L"abcX", 3, L"ABC", 3), 0);
  EXPECT_EQ(strings->nCompareLocaleA(0x400, 0x40000000 | 3, "\xC9T\xC9", -1, "ete", -1), 0);
}

// The comparison folds the texts as the mapping does (case lowered, accents and symbols removed on request), then
// compares their units, the shorter first when one begins the other: checked against the mapping of both texts.
TEST(StringService, ComparesAsTheMappedTextsCompare) {
  auto* strings = Ask<IServiceChainesVM>(VmService::kStrings);
  ASSERT_NE(strings, nullptr);
  // Translates comparison flags into mapping flags: bit 1 becomes 0x100, the lower-casing bit of
  // the mapping, while 2 and 4 are carried over unchanged. Flags 7, for example, give 0x106 before
  // the extra bit 1 is added in the call.
  const auto mapped = [&](uint32_t flags, const std::wstring& text) {
    const uint32_t mapping = ((flags & 1) ? 0x100u : 0u) | (flags & 6);
    // One spare unit keeps the destination from being empty when the text is; the result is then
    // cut to the length the service answered.
    std::wstring result(text.size() + 1, L'\0');
    const int32_t length = strings->nMappeW(mapping | 1, result.data(), static_cast<int32_t>(result.size()),
                                            text.c_str(), static_cast<int32_t>(text.size()));
    result.resize(static_cast<size_t>(length));
    return result;
  };
  // The pairs cover prefixes, empty texts, accents, symbols, Greek, a sharp s that could expand,
  // full-width letters, and letters outside the basic plane that take two UTF-16 units each.
  const std::pair<std::wstring, std::wstring> pairs[] = {
      {L"B", L"a"},
      {L"abc", L"ABCD"},
      {L"", L""},
      {L"", L"a"},
      {L"\u00C9t\u00E9", L"ete"},
      {L"O'Neil", L"oneil"},
      {L"a b-c", L"ABC"},
      {L"\u03A9mega", L"\u03C9MEGA"},
      {L"Stra\u00DFe", L"STRASSE"},
      {L"z", L"\u00E9"},
      {L"\uFF21", L"\uFF41"},
      {L"x\U00010400", L"X\U00010428"},
      {L"x\U00010400a", L"x\U00010400B"},
  };
  for (const uint32_t flags : {0u, 1u, 2u, 3u, 4u, 7u})
    for (const auto& [a, b] : pairs) {
      const int expected = mapped(flags, a).compare(mapped(flags, b));
      // The standard comparison promises only a sign, whereas the service is held to exactly -1, 0
      // or 1, so the expected value is reduced first.
      const int32_t sign = expected == 0 ? 0 : (expected < 0 ? -1 : 1);
      EXPECT_EQ(strings->nCompareW(flags, a.c_str(), -1, b.c_str(), -1), sign) << flags << " " << a << " " << b;
      // The operands are swapped and the counts given explicitly, so this call must answer the
      // opposite sign and agree with the zero-terminated form.
      EXPECT_EQ(strings->nCompareLocaleW(0x400, flags, b.c_str(), static_cast<int32_t>(b.size()), a.c_str(),
                                         static_cast<int32_t>(a.size())),
                -sign)
          << flags << " " << b << " " << a;
    }
  // A count that takes in the terminator compares as the text without it; units after a terminator inside the
  // count are compared.
  EXPECT_EQ(strings->nCompareW(1, L"abc", 4, L"ABC", 3), 0);
  EXPECT_LT(strings->nCompareW(0, L"ab\0c", 4, L"ab\0d", 4), 0);
}

TEST(StringService, MapsInPlaceWithoutAccents) {
  auto* strings = Ask<IServiceChainesVM>(VmService::kStrings);
  wchar_t text[] = L"\u00C9t\u00E9 \u00E0 No\u00EBl";
  const int32_t length = static_cast<int32_t>(wcslen(text));
  // The same block as source (with its terminator) and destination.
  EXPECT_EQ(strings->nMappeLocaleW(0x40C, 3, text, length + 1, text, length), length);
  // Without 0x100 in the flags the capitals survive and only the accents go.
  EXPECT_STREQ(text, L"Ete a Noel");
  wchar_t lower[16];
  // The answer counts 3 units without the terminator, although the terminator is written as well.
  EXPECT_EQ(strings->nMappeW(0x100, lower, 16, L"ABC", -1), 3);
  EXPECT_STREQ(lower, L"abc");
  // A null destination of size 0 asks for the length alone. Flag 4 drops the comma, the space and
  // the exclamation mark, which leaves "ab".
  EXPECT_EQ(strings->nMappeW(4, nullptr, 0, L"a, b!", -1), 2);  // only the length
}

TEST(StringService, ReportsTheCodePageItsEightBitTextsAreIn) {
  // Byte 0xA8 is a diaeresis in code page 1252 and a capital Cyrillic IO in 1251, whose small letter is 0xB8.
  auto* strings = Ask<IServiceChainesVM>(VmService::kStrings);
  ASSERT_NE(strings, nullptr);
  char lowered[8] = {};
  EXPECT_EQ(strings->nGetPageCodeAnsi(), 1252u);
  EXPECT_EQ(strings->nMappeA(0x100, lowered, 8, "\xA8", -1), 1);
  EXPECT_STREQ(lowered, "\xA8");
  EXPECT_NE(strings->nCompareA(1, "\xA8", -1, "\xB8", -1), 0);
  // The service is not fetched again: the pointer already held follows the setting, so the same
  // byte now maps to a different letter.
  Settings().ansiCodePage = 1251;
  EXPECT_EQ(strings->nGetPageCodeAnsi(), 1251u);
  EXPECT_EQ(strings->nMappeA(0x100, lowered, 8, "\xA8", -1), 1);
  EXPECT_STREQ(lowered, "\xB8");
  EXPECT_EQ(strings->nCompareA(1, "\xA8", -1, "\xB8", -1), 0);
  ResetSettings();
  EXPECT_EQ(strings->nGetPageCodeAnsi(), 1252u);
}

TEST(NameService, MakesNamesFromTheRecordsNumber) {
  auto* names = Ask<IServiceNomsVM>(VmService::kNames);
  ASSERT_NE(names, nullptr);
  const uint32_t property26[7] = {0x6AF + 26, 0, 0, 0x01000000, 0x80, 8, 0x1001A};
  // The number is written with three digits, 26 giving "026". The last argument picks the word's
  // language: 0 French, 1 English, 2 Chinese, and -1 the application's own language, set to 9
  // (English) below.
  EXPECT_STREQ(names->pszNomPropriete(reinterpret_cast<const DescProprietes*>(property26), 0), L"Propriete026");
  EXPECT_STREQ(names->pszNomPropriete(reinterpret_cast<const DescProprietes*>(property26), 1), L"Property026");
  EXPECT_STREQ(names->pszNomPropriete(reinterpret_cast<const DescProprietes*>(property26), 2), L"\u5C5E\u6027026");
  const int32_t saved = Settings().applicationLanguage;
  Settings().applicationLanguage = 9;
  EXPECT_STREQ(names->pszNomPropriete(reinterpret_cast<const DescProprietes*>(property26), -1), L"Property026");
  const uint32_t function5[7] = {5, 0, 0, 0, 0x81, 0x01010004, 0};
  EXPECT_STREQ(names->pszNomFonction(reinterpret_cast<const DescFonctions*>(function5), -1), L"Function005");
  Settings().applicationLanguage = saved;
  // Compares the pointers, not the characters: a repeated request must give back the same stored
  // text.
  EXPECT_EQ(names->pszNomPropriete(reinterpret_cast<const DescProprietes*>(property26), 0),
            names->pszNomPropriete(reinterpret_cast<const DescProprietes*>(property26), 0));  // one text per name
}

TEST(TypeService, FindsKnownLanguageTypes) {
  auto* types = Ask<IServiceTypesVM>(VmService::kTypes);
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(types->nGetVersion(), Settings().typeServiceVersion);
  void* frame = types->pclGetType("+:000:0:VM:Cadre", nullptr);
  EXPECT_NE(frame, nullptr);
  // A type is identified by its address, so asking twice must not create a second one.
  EXPECT_EQ(types->pclGetType("+:000:0:VM:Cadre", nullptr), frame);
  // The key is an eight-bit text, so the accented letter is the single byte 0xE9.
  EXPECT_NE(types->pclGetType("+:010:13:COM:g\xE9oPosition", nullptr), nullptr);
  EXPECT_EQ(types->pclGetType("+:999:0:VM:Nothing", nullptr), nullptr);
  // Hides a type the host otherwise knows. The list is cleared again below, or later tests would
  // miss the type too.
  Settings().missingLanguageTypes = {"+:070:11:MODEL:Marqueur"};
  EXPECT_EQ(types->pclGetType("+:070:11:MODEL:Marqueur", nullptr), nullptr);
  Settings().missingLanguageTypes.clear();
  EXPECT_NE(types->pclGetType("+:070:11:MODEL:Marqueur", nullptr), nullptr);
}

TEST(TypeService, ClientObjectsAreCountedAndReleased) {
  auto* types = Ask<IServiceTypesVM>(VmService::kTypes);
  const int32_t clients = LiveTypeClientObjects();
  const int32_t blocks = LiveVmBlocks();
  int holder = 0;
  IObjetTypesVM* object = types->pclCreeObjetClient(&holder);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(LiveTypeClientObjects(), clients + 1);
  // Answers the new count, 2, so two releases are needed before the object goes.
  EXPECT_EQ(object->nAjouteReference(), 2);
  EXPECT_EQ(object->nAppelle10(0, 0), 1);
  wchar_t* text = nullptr;
  // The text comes back as a VM string that the caller owns. It has to be returned to the string
  // allocator, or the block count at the end would be one too high.
  ASSERT_EQ(object->nTexte(&text, L"current", L"", 0), 0);
  EXPECT_EQ(std::wstring(text, (reinterpret_cast<EnteteChaineVM*>(text) - 1)->nLongueur / 2), L"current");
  auto* allocator = Ask<IAllocateurVM>(VmService::kStringAllocator);
  allocator->Libere(text);
  EXPECT_EQ(object->nLibereReference(), 1);
  EXPECT_EQ(object->nLibereReference(), 0);
  EXPECT_EQ(LiveTypeClientObjects(), clients);
  EXPECT_EQ(LiveVmBlocks(), blocks);
}

TEST(ModuleService, AnswersNullForModulesTheHostLacksAndRecordsTheKeys) {
  auto* modules = Ask<IServiceModulesVM>(VmService::kModules);
  ASSERT_NE(modules, nullptr);
  EXPECT_EQ(modules->pclGetInterface(42, 6, L"GrfGate", nullptr), nullptr);
  ASSERT_FALSE(RequestedModules().empty());
  // The last entry is examined because the list may already hold keys from earlier requests.
  EXPECT_EQ(RequestedModules().back(), L"GrfGate");
}

TEST(NumberService, NumbersHoldTheirDataAndRefuseBytesThatAreNoNumber) {
  // The number service is reached through pQueryProxy by name, not through an Execution service
  // number.
  auto* service = static_cast<IServiceNombresVM*>(pQueryProxy(kVmNumberServiceProxy));
  ASSERT_NE(service, nullptr);
  const int32_t numbers = LiveNumberObjects();
  INombreVM* number = service->pclCreeNombre(0);
  EXPECT_EQ(LiveNumberObjects(), numbers + 1);
  uint8_t data[kVmNumberDataSize] = {};
  number->LitDonnees(data);
  EXPECT_EQ(std::count(std::begin(data), std::end(data), 0), kVmNumberDataSize);  // zero
  EXPECT_TRUE(number->bEstPositif());
  uint8_t minusOneAndAHalf[kVmNumberDataSize] = {15};  // mantissa 15, one decimal, negative
  minusOneAndAHalf[16] = 1;
  minusOneAndAHalf[17] = 1;
  number->EcritDonnees(minusOneAndAHalf);
  EXPECT_FALSE(number->bEstPositif());
  uint8_t tooManyDecimals[kVmNumberDataSize] = {1};
  // Byte 16 holds the count of decimals and 39 is refused. The refusal leaves the number as it
  // was, so the next read still gives the -1.5 written before.
  tooManyDecimals[16] = 39;
  number->EcritDonnees(tooManyDecimals);
  number->LitDonnees(data);
  EXPECT_EQ(memcmp(data, minusOneAndAHalf, sizeof data), 0);
  service->LibereNombre(number);
  EXPECT_EQ(LiveNumberObjects(), numbers);
}

TEST(ReadError, ReadsTheFieldsTheLibraryFills) {
  // Zero initialisation leaves the pointers that are not set below null, and ReadError turns a
  // null text into an empty one, as the debug field shows.
  ErrorLayout error{};
  error.nRef = 1;
  error.nNiveau = 3;
  error.nIdentifiant = 10001;
  error.pszMessage.psz = const_cast<wchar_t*>(L"The window \"Order\" does not exist.");
  error.pszNomModule.psz = const_cast<wchar_t*>(L"ox220obj.dll");
  error.pszVersionModule.psz = const_cast<wchar_t*>(L"22.0.475.8");
  error.nCodeDefinition = 10001;
  const ErrorReport report = ReadError(&error);
  EXPECT_EQ(report.level, 3);
  EXPECT_EQ(report.number, 10001u);
  EXPECT_EQ(report.definitionCode, 10001);
  EXPECT_EQ(report.message, L"The window \"Order\" does not exist.");
  EXPECT_EQ(report.debug, L"");
  EXPECT_EQ(report.moduleName, L"ox220obj.dll");
  EXPECT_EQ(report.moduleVersion, L"22.0.475.8");
}

TEST(ReadValue, ReadsTheTypeWordAndTheTextOfALibraryValue) {
  DispositionValeur value{};
  value.nType = 8;
  const int32_t number = -42;
  memcpy(value.abDonnee, &number, sizeof number);
  ValueReport report = ReadValue(&value);
  EXPECT_EQ(report.code, 8);
  EXPECT_FALSE(report.null);
  EXPECT_EQ(report.conversion, 0);
  EXPECT_EQ(report.text, L"-42");
  // The null mark is a flag added to the type code. The data area still holds the bytes of -42, so
  // the reader has to look at the flag before taking them for a text pointer.
  value.nType = 110 | VAL_NULL;
  report = ReadValue(&value);
  EXPECT_EQ(report.code, 110);
  EXPECT_TRUE(report.null);
  EXPECT_EQ(report.text, L"");
  value.nType = 30;  // an object has no text
  report = ReadValue(&value);
  // The failed conversion is reported through its code rather than through a text.
  EXPECT_EQ(report.conversion, 122);
}

TEST(Library, AFailedLoadSaysWhichStepFailedAndLeavesNothingLoaded) {
  Library library;
  EXPECT_FALSE(library.Load(L"no_such_library.dll"));
  EXPECT_FALSE(library.Loaded());
  EXPECT_EQ(library.Failure(), "LoadLibrary failed");
  EXPECT_EQ(library.Entry("CheckVersion"), nullptr);
}

TEST(Library, LoadsAndUnloadsTheLibraryAsTheVmDoesTwice) {
  // The service numbers the library asks for while loading, in the exact order. The second cycle
  // must show the same list, so the library has to start afresh after being unloaded.
  const std::vector<int32_t> order = {9, 10, 12, 13, 15, 14, 17, 7, 1, 5, 2, 3, 4, 8};
  for (int cycle = 0; cycle < 2; ++cycle) {
    ClearRecordedCalls();
    Library library;
    ASSERT_TRUE(library.Load()) << library.Failure();
    EXPECT_EQ(RequestedServices(), order) << "cycle " << cycle;
    EXPECT_NE(library.Entry("InfoComposante"), nullptr);
    // Drops the loading requests so that only the commands sent while unloading are compared.
    ClearRecordedCalls();
    library.Unload();
    EXPECT_FALSE(library.Loaded());
    EXPECT_EQ(RecordedCalls(), (std::vector<VmCall>{{3052, 0}})) << "cycle " << cycle;
  }
}

TEST(Library, LeavingTheLinkFirstClosesItWithoutTellingTheVm) {
  Library library;
  ASSERT_TRUE(library.Load()) << library.Failure();
  ClearRecordedCalls();
  // A plain Unload records {3052, 0}; after leaving the link first, the same call must record
  // nothing.
  library.LeaveLink();
  library.Unload();
  EXPECT_TRUE(RecordedCalls().empty());
}

TEST(Library, TheVmModuleAndItsModuleServiceCanBeHandedOver) {
  // GetModuleHandleW takes no reference on the module, so there is nothing to release afterwards.
  EXPECT_EQ(VmModule(), GetModuleHandleW(L"ox220vm.dll"));
  EXPECT_EQ(reinterpret_cast<OXMOT>(ModuleService()), Execution(3053, 7));
}

}  // namespace
}  // namespace ox::host::test
