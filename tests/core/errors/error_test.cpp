// The error object: setting errors from definitions, messages with inserts, copies, moves, items, links.
#include "core/errors/error.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/errors/error_definitions.h"
#include "core/strings/wide_string.h"
#include "core/text/host_texts.h"
#include "core/text/packed_text.h"

namespace {

// A module whose text table holds a few packed texts, looked up like the library's own.
struct TextTable {
  std::map<uint32_t, std::vector<uint8_t>> packed;
  // PackBytes runs twice: without a buffer it returns the packed size, then it fills a vector of
  // exactly that size.
  void Add(uint32_t identifier, const char* utf8) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8);
    const uint32_t n = uint32_t(strlen(utf8));
    std::vector<uint8_t> out(ox::PackBytes(bytes, n, nullptr, 0));
    ox::PackBytes(bytes, n, out.data(), uint32_t(out.size()));
    packed[identifier] = out;
  }
};
TextTable gTexts;

// Looks the text up by the low 16 bits of the identifier and points the request at the bytes
// inside gTexts without copying them, so the table must not change while a text is being read.
// Returns 0 when the text is missing.
int32_t FindText(stRequeteTexte* request) {
  const auto found = gTexts.packed.find(request->nIdentifiant & 0xFFFF);
  if (found == gTexts.packed.end()) return 0;
  request->pOctets = found->second.data();
  request->nLongueur = uint32_t(found->second.size());
  request->nForme = ox::kPackedUtf8;
  request->nGenre = 0;
  return 1;
}

// Both descriptors below share the definitions and the texts and differ in number, name and
// version. The descriptor keeps bare pointers, so the strings passed in must outlive it, as
// literals do.
stDescripteurModule Module(int32_t number, const wchar_t* name, const wchar_t* version) {
  stDescripteurModule module{};
  module.pDefinitions = gstErrorDef.data();
  module.nDefinitions = int32_t(gstErrorDef.size());
  module.nNumeroModule = number;
  module.pszNomModule = name;
  module.pszVersionModule = version;
  module.pfnTrouveTexte = FindText;
  return module;
}
const stDescripteurModule kModule = Module(1, L"ox220obj.dll", L"22.0.475.8");
const stDescripteurModule kOtherModule = Module(7, L"other.dll", L"1.0");

class ErrorTest : public testing::Test {
 protected:
  // The texts serve the definitions 10001, 10002, 10011 and 10042. Text 20042 is present but
  // empty, a different case from one that is absent, such as 20004.
  static void SetUpTestSuite() {
    gTexts.Add(596, "The window %1 does not exist.");
    gTexts.Add(597, "Window %1 (%2!d!) cannot be opened.");
    gTexts.Add(20011, "A block was read past its end: %1 bytes read, %2 declared.");
    gTexts.Add(20042, "");
  }
  // Tests install their own host callback in this global pointer; left in place, it would answer
  // for the texts of the tests that follow.
  void TearDown() override { pfnChargeTexteHote = nullptr; }
};

// Fields of the packed error object are read by value.
const wchar_t* Psz(const ox::ErrorText& text) { return text; }
std::wstring Text(const ox::ErrorText& text) { return Psz(text) ? Psz(text) : L"<null>"; }
std::vector<uint32_t> TextIds(const CXError& error) {
  return std::vector<uint32_t>(error.tabIdTextes.begin(), error.tabIdTextes.end());
}

TEST_F(ErrorTest, SetFromADefinitionWithItsInserts) {
  CXError error;
  // The identifier leads to its definition, the definition to text 596, and the argument replaces
  // %1 in that text.
  CXError::SetErreur(&error, &kModule, 10001, L"Order");
  EXPECT_EQ(error.nNiveau, ox::kErrorLevelFailure);
  EXPECT_EQ(error.nIdentifiant, 10001u);
  EXPECT_EQ(int32_t(error.nCodeDefinition), 10001);
  EXPECT_EQ(Text(error.pszNomModule), L"ox220obj.dll");
  EXPECT_EQ(Text(error.pszVersionModule), L"22.0.475.8");
  EXPECT_EQ(TextIds(error), (std::vector<uint32_t>{596}));
  EXPECT_EQ(Text(error.pszMessage), L"The window Order does not exist.");

  CXError numbers;
  CXError::SetErreur(&numbers, &kModule, 10011, L"10", L"8");
  EXPECT_EQ(Text(numbers.pszMessage), L"A block was read past its end: 10 bytes read, 8 declared.");
  EXPECT_EQ(int32_t(numbers.nErreurSysteme), 0);
}

TEST_F(ErrorTest, AnUnknownIdentifierLeavesADebugLine) {
  CXError error;
  // No definition has this identifier. The error still gets level 3, but the identifier stays 0,
  // there is no message, and the debug text alone says why.
  CXError::SetErreur(&error, &kModule, 10022);
  EXPECT_EQ(error.nNiveau, 3);
  EXPECT_EQ(error.nIdentifiant, 0u);
  EXPECT_EQ(Psz(error.pszMessage), nullptr);
  EXPECT_EQ(Text(error.pszDebug),
            L"##(CXError)-Pas de definition d'erreur dans gstErrorDef pour l'identifiant <10022>##");
}

TEST_F(ErrorTest, MissingAndEmptyTextsLeaveDebugLines) {
  CXError error;
  CXError::SetErreur(&error, &kModule, 10004);  // text 20004 is not in the table
  // A missing text does not undo the error: the identifier is kept and only the message stays
  // null.
  EXPECT_EQ(error.nIdentifiant, 10004u);
  EXPECT_EQ(Psz(error.pszMessage), nullptr);
  EXPECT_EQ(Text(error.pszDebug), L"##(CXError)-Ressource <20004> non chargée##");
  CXError::AjouteErreur(&error, &kModule, 10042);  // text 20042 is empty
  const std::wstring debug = Text(error.pszDebug);
  // Only the beginning is compared, because the line goes on with the last system error, whose
  // value is not fixed.
  EXPECT_EQ(
      debug.find(L"##(CXError)-Ressource <20004> non chargée##\r\n##(CXError)-Ressource <20042> vide. LastError = <"),
      0u);
}

TEST_F(ErrorTest, AFurtherErrorGoesInFrontAndMessagesCanBeAppended) {
  CXError error;
  CXError::SetErreur(&error, &kModule, 10001, L"A");
  // The newer error puts its message and its text identifier in front and takes over the error's
  // own identifier. AjouteMessage below adds at the end instead and brings no identifier of its
  // own.
  CXError::AjouteErreur(&error, &kModule, 10002, L"B", 2);
  EXPECT_EQ(Text(error.pszMessage), L"Window B (2) cannot be opened.\r\nThe window A does not exist.");
  EXPECT_EQ(TextIds(error), (std::vector<uint32_t>{597, 596}));
  EXPECT_EQ(error.nIdentifiant, 10002u);
  CXError::AjouteMessage(&error, &kModule, 596, L"C");
  EXPECT_EQ(TextIds(error), (std::vector<uint32_t>{597, 596, 596}));
  EXPECT_EQ(Text(error.pszMessage),
            L"Window B (2) cannot be opened.\r\nThe window A does not exist.\r\nThe window C does not exist.");
  // The given text replaces the one from the table, while the code still comes from the
  // definition: 2397 for 10094.
  error.SetErreurTexte(10094, L"Given text");
  EXPECT_EQ(int32_t(error.nCodeDefinition), 2397);
  EXPECT_EQ(Text(error.pszMessage).rfind(L"Given text\r\n", 0), 0u);
  // Going back to level 1 empties the error: identifier, message and text identifiers.
  error.SetNiveau(1);
  EXPECT_EQ(error.nIdentifiant, 0u);
  EXPECT_EQ(Psz(error.pszMessage), nullptr);
  EXPECT_EQ(error.tabIdTextes.nNombre(), 0);
}

TEST_F(ErrorTest, TheHostCallbackWinsAndIsAskedAgainForLongTexts) {
  // Static because a lambda used as a plain function pointer cannot capture locals; cleared so
  // that a repeated run starts empty.
  static std::vector<int32_t> capacities;
  capacities.clear();
  // The callback returns the full length of its text, even when that exceeds the buffer, or 0 when
  // it has none.
  pfnChargeTexteHote = [](uint32_t identifier, wchar_t* buffer, int32_t capacity) -> int32_t {
    capacities.push_back(capacity);
    if (identifier == 596) {
      static const wchar_t kText[] = L"Host: %1";
      CopieTexteN(buffer, capacity, kText, -1);
      return int32_t(wcslen(kText));
    }
    if (identifier == 597) {
      // Writes no more than the capacity, yet reports 300, which makes the caller come back with a
      // larger buffer.
      for (int32_t i = 0; i < capacity && i < 300; ++i) buffer[i] = L'x';
      return 300;
    }
    return 0;
  };
  CXError error;
  CXError::SetErreur(&error, &kModule, 10001, L"W");
  EXPECT_EQ(Text(error.pszMessage), L"Host: W");
  CChaine text;
  ASSERT_TRUE(bChargeTexteHote(&kModule, 597, text));
  EXPECT_EQ(text.nLongueur(), 300);
  // One call with 256 is enough for text 596. Text 597 first gets 256 too, reports 300 and is
  // asked again with exactly that.
  EXPECT_EQ(capacities, (std::vector<int32_t>{256, 256, 300}));
  ASSERT_TRUE(bChargeTexteHote(&kModule, 20011, text));  // the callback has none: the table answers
  EXPECT_EQ(std::wstring(text.psz()).find(L"A block"), 0u);
}

// A message text, from the host above all, may ask for more arguments than the raise gave, or read them in a
// form that does not suit them: only the given arguments are read, each in a form its kind allows.
TEST_F(ErrorTest, InsertsReadOnlyTheArgumentsGivenInAFormThatSuitsThem) {
  struct Case {
    const wchar_t* message;
    std::wstring expected;
  };
  const Case cases[] = {
      {L"[%1|%2|%3|%99]", L"[A|7||]"},     // inserts past the last argument are empty
      {L"%2 then %1", L"7 then A"},        // a number read as text is shown as a number
      {L"%1!d! %2!s!", L"A 7"},            // a text read as a number stays a text, and the reverse
      {L"%2!04x! %1!5s!", L"0007     A"},  // formats that suit the argument are kept
      {L"%2!*d! %3!*.*s!", L"7 "},         // widths taken from the arguments are not honoured
      {L"%1!s %2", L"A!s 7"},              // an unclosed format is text
      {L"100%% %n%1", L"100% \r\nA"},      // escapes stay as they are
  };
  for (const Case& c : cases) {
    CChaine text;
    // The cases share two arguments, the text A as %1 and the number 7 as %2, so %3 and beyond
    // have nothing to read.
    text.FormateMessage(c.message, L"A", 7);
    EXPECT_EQ(std::wstring(text.pszOuVide()), c.expected) << c.message;
  }
  CChaine numbers;
  // Each number keeps its own signedness: 4000000000 does not fit a signed 32-bit integer and
  // would come out negative if read as one. The constant is 10011, which is 271B in hexadecimal.
  numbers.FormateMessage(L"%1 %2 %3!X!", -5, 4000000000u, ox::kErrorBlockOverrun);
  EXPECT_EQ(std::wstring(numbers.pszOuVide()), L"-5 4000000000 271B");
  CChaine none;
  none.FormateMessage(L"<%1><%2!d!>");
  EXPECT_EQ(std::wstring(none.pszOuVide()), L"<><>");
  CChaine nullText;
  // A null text argument is shown as empty, and the surplus number is ignored.
  nullText.FormateMessage(L"<%1>", static_cast<const wchar_t*>(nullptr), -3);
  EXPECT_EQ(std::wstring(nullText.pszOuVide()), L"<>");

  pfnChargeTexteHote = [](uint32_t identifier, wchar_t* buffer, int32_t capacity) -> int32_t {
    if (identifier != 596) return 0;
    static const wchar_t kText[] = L"Host: %1, %2, %3!s!";
    CopieTexteN(buffer, capacity, kText, -1);
    return int32_t(wcslen(kText));
  };
  CXError error;
  // The raise gives one argument while the host's text asks for three, so the other two inserts
  // are empty. The throw below gives none at all.
  CXError::SetErreur(&error, &kModule, 10001, L"W");
  EXPECT_EQ(Text(error.pszMessage), L"Host: W, , ");
  CXError thrown;
  try {
    throw _CXErrorModule1(10001u);
  } catch (const CXError& caught) {
    thrown = caught;
  }
  EXPECT_EQ(Text(thrown.pszMessage), L"Host: , , ");
}

TEST_F(ErrorTest, CopiesKeepTheModuleNumberAndSelfCopyChangesNothing) {
  CXError source(&kOtherModule, 10001, L"X");
  source.bMarque = 1;
  source.nMot2 = 9;
  EXPECT_EQ(int32_t(source.nNumeroModule), 7);
  CXError copy;
  copy.Affecte(source);
  // The copy keeps its own module number, 1, although the source has 7. The texts are equal but
  // separately allocated, so each error can free its own.
  EXPECT_EQ(int32_t(copy.nNumeroModule), 1);
  EXPECT_EQ(Text(copy.pszMessage), Text(source.pszMessage));
  EXPECT_NE(Psz(copy.pszMessage), Psz(source.pszMessage));
  EXPECT_EQ(copy.bMarque, 1);
  EXPECT_EQ(int32_t(copy.nMot2), 9);
  EXPECT_EQ(TextIds(copy), TextIds(source));

  const std::wstring before = Text(copy.pszMessage);
  // Assigning an error to itself must not release the texts it is about to copy.
  ox::ErrorSlots(&copy)->pclAssigne(ox::ErrorSlots(&copy));
  EXPECT_EQ(Text(copy.pszMessage), before);
  EXPECT_EQ(uint32_t(ox::ErrorFields(&copy).nIdentifiant), 10001u);
  EXPECT_EQ(std::wstring(ox::ErrorFields(&copy).pszMessage), before);

  CXError moved;
  // A move hands over the contents and leaves the source as an empty error of level 1.
  moved.Transfere(copy);
  EXPECT_EQ(Text(moved.pszMessage), before);
  EXPECT_EQ(copy.nNiveau, 1);
  EXPECT_EQ(Psz(copy.pszMessage), nullptr);
  EXPECT_EQ(copy.tabIdTextes.nNombre(), 0);
}

class alignas(void*) Object : public COXUnknown {
 public:
  // Destruction is only recorded, because the test's objects live on the stack and must not be
  // freed.
  void OXTHISCALL Detruit(uint32_t) override { destroyed = true; }
  int32_t OXTHISCALL Release() override {
    if (--nRef == 0) Detruit(1);
    return nRef;
  }
  bool destroyed = false;
};

// Counts references without ever deleting itself, as the test keeps it on the stack. The count
// starts at 1 for the test's own reference.
class Com : public IUnknown {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(++count); }
  ULONG STDMETHODCALLTYPE Release() override { return ULONG(--count); }
  int count = 1;
};

TEST_F(ErrorTest, InformationItemsByKind) {
  CXError error;
  error.SetInfo(5, L"first");
  // An item is keyed by its kind, so setting the same kind again replaces the value and does not
  // add a second entry.
  error.SetInfo(5, L"second");
  EXPECT_EQ(error.tabInfos.nNombre(), 1);
  // The value is an integer wide enough for the numbers below; for a text item it holds the
  // address of the string.
  EXPECT_STREQ(reinterpret_cast<const wchar_t*>(uintptr_t(error.tabInfos[0].value)), L"second");

  // Needs more than 32 bits, so a shortened copy would be noticed.
  const int64_t big = 0x123456789LL;
  const int32_t small = -5;
  error.SetInfo(12, &big);
  error.SetInfo(15, &small);
  error.SetInfo(34, &small);
  error.SetInfo(45, &small);
  error.SetInfo(3, nullptr);
  // Only kinds 5, 12 and 15 are stored. Kinds 34 and 45 were refused although a value was given,
  // and kind 3 came with a null pointer.
  EXPECT_EQ(error.tabInfos.nNombre(), 3);
  int32_t index = -1;
  ASSERT_TRUE(error.bChercheInfo(12, &index));
  EXPECT_EQ(error.tabInfos[index].value, big);
  ASSERT_TRUE(error.bChercheInfo(15, &index));
  EXPECT_EQ(error.tabInfos[index].value, -5);

  Object a, b;
  a.nRef = 1;
  b.nRef = 1;
  error.SetInfo(21, &a);
  error.SetInfo(21, &a);
  EXPECT_EQ(a.nRef, 2);  // the same object keeps one reference
  // Replacing the object releases the old one and takes a reference on the new one.
  error.SetInfo(21, &b);
  EXPECT_EQ(a.nRef, 1);
  EXPECT_EQ(b.nRef, 2);

  Com first, second;
  error.SetInfo(38, &first);
  error.SetInfo(38, &second);
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(second.count, 2);
  ASSERT_TRUE(error.bChercheInfo(38, &index));

  // An object item crosses only to an error of the same module.
  CXError other(&kOtherModule, 10001, L"x");
  other.Affecte(error);
  EXPECT_FALSE(other.bChercheInfo(21, nullptr));
  EXPECT_TRUE(other.bChercheInfo(38, nullptr));
  // Three references: the test's own, the one in error and the one in other.
  EXPECT_EQ(second.count, 3);
  CXError same;
  same.Affecte(error);
  EXPECT_TRUE(same.bChercheInfo(21, nullptr));
  EXPECT_EQ(b.nRef, 3);

  // The items have to go before the test ends: error was declared before the objects it refers to,
  // so it is destroyed after them and would otherwise release objects that no longer exist.
  error.VideInfos();
  other.VideInfos();
  same.VideInfos();
  EXPECT_EQ(b.nRef, 1);
  EXPECT_EQ(second.count, 1);
  EXPECT_EQ(error.tabInfos.pDonnees(), nullptr);
}

TEST_F(ErrorTest, LinkedErrorsAndTheSystemText) {
  CXError error(&kModule, 10001, L"Main");
  CXError first(&kModule, 10001, L"First");
  CXError second(&kModule, 10001, L"Second");
  // With 0 as second argument the linked error is copied; with 1, as on the next line, its
  // contents are moved out. Both are linked, but here only the first adds its message to the
  // parent's.
  error.AjouteErreurLiee(&first, 0, 0);
  error.AjouteErreurLiee(&second, 1, 0);
  EXPECT_EQ(error.nNombreErreursLiees(), 2);
  EXPECT_EQ(Text(error.pszMessage), L"The window Main does not exist.\r\nThe window First does not exist.");
  EXPECT_EQ(Psz(second.pszMessage), nullptr);  // moved out
  EXPECT_EQ(Text(error.pclErreurLiee(1)->pszMessage), L"The window Second does not exist.");

  CXError copy(error);
  EXPECT_EQ(copy.nNombreErreursLiees(), 2);
  EXPECT_EQ(Text(copy.pszMessage), Text(error.pszMessage));  // linked messages are not appended again
  error.LibereErreursLiees();
  EXPECT_EQ(error.nNombreErreursLiees(), 0);

  error.SetErreurSysteme(ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(int32_t(error.nErreurSysteme), 2);
  // Only the presence of the text is checked, because its wording depends on the language of the
  // system.
  EXPECT_NE(Psz(error.pszErreurSysteme), nullptr);
  error.SetErreurSysteme(0);
  EXPECT_EQ(int32_t(error.nErreurSysteme), 0);
  EXPECT_EQ(Psz(error.pszErreurSysteme), nullptr);
}

TEST_F(ErrorTest, CountedAndDestroyedThroughItsSlots) {
  auto* error = new CXError(&kModule, 10001, L"Heap");
  // A new error starts without references: two are added here, the first Release leaves 1, and the
  // last one brings it to 0 and destroys the object. That is why the test has no delete.
  error->AjouteReference();
  error->AjouteReference();
  ox::ErrorInterface* slots = ox::ErrorSlots(error);
  EXPECT_EQ(slots->Release(), 1);
  ox::ErrorText field{nullptr};
  EXPECT_STREQ(slots->pszAjouteTexte(&field, L"ab"), L"ab");
  EXPECT_STREQ(slots->pszAjouteTexte(&field, L"cd"), L"abcd");
  // The new text lies inside the field being replaced, so it has to be copied before the old
  // buffer is freed.
  EXPECT_STREQ(slots->pszAffecteTexte(&field, field.psz + 2), L"cd");
  // Shrinking the text to one character keeps its beginning.
  EXPECT_EQ(slots->pszRedimensionne(&field, 1)[0], L'c');
  // Freed through the slots that allocated it, and before the last Release, after which the slots
  // can no longer be called.
  slots->LibereTexte(&field);
  EXPECT_EQ(field.psz, nullptr);
  EXPECT_EQ(slots->Release(), 0);
}

// Another module's error object: only the slots and the shared fields are in common with the library's.
#pragma pack(push, 1)
class ErreurEtrangere final : public ox::ErrorInterface {
 public:
  ErreurEtrangere() = default;
  ~ErreurEtrangere() {
    // Frees the text fields only; the arrays may point at memory the object does not own.
    for (ox::ErrorText* texte : {&pszMessage, &pszDebug, &pszComplement, &pszNomModule, &pszVersionModule,
                                 &pszErreurSysteme, &pszComplement2, &pszComplement3})
      LibereTexte(texte);
  }
  // Bit 0 of the flags asks for the memory to be freed as well; without it only the destructor
  // runs.
  void OXTHISCALL Detruit(uint32_t flags) override {
    this->~ErreurEtrangere();
    if (flags & 1) ::operator delete(this);
  }
  // Counts down without destroying anything, since the test's object is a local variable.
  int32_t OXTHISCALL Release() override { return --nRef; }
  // Overwrites the pointer without freeing what it held, so callers release the field first, as
  // pszAffecteTexte does.
  wchar_t* OXTHISCALL pszDuplique(ox::ErrorText* field, const wchar_t* text) override {
    field->psz = text ? _wcsdup(text) : nullptr;
    return field->psz;
  }
  wchar_t* OXTHISCALL pszRedimensionne(ox::ErrorText* field, int32_t) override { return field->psz; }
  // The old text is freed before the new one is copied, so the argument must not point into the
  // same field.
  wchar_t* OXTHISCALL pszAffecteTexte(ox::ErrorText* field, const wchar_t* text) override {
    LibereTexte(field);
    return pszDuplique(field, text);
  }
  // The joined text is built in a temporary string that lives until the call is over, so freeing
  // the old text does not touch it.
  wchar_t* OXTHISCALL pszAjouteTexte(ox::ErrorText* field, const wchar_t* text) override {
    return pszAffecteTexte(field, (std::wstring(field->psz ? field->psz : L"") + text).c_str());
  }
  void OXTHISCALL LibereTexte(ox::ErrorText* field) override {
    free(field->psz);
    field->psz = nullptr;
  }
  void OXTHISCALL AjouteErreurLiee(ox::ErrorInterface*, int32_t, int32_t) override {}
  // Only counted, so that the test can see that the library emptied the error through this slot.
  void OXTHISCALL LibereErreursLiees() override { ++liberationsLiees; }
  ox::ErrorInterface* OXTHISCALL pclAssigne(const ox::ErrorInterface*) override { return this; }

  int32_t nNiveau = 0;
  uint32_t nIdentifiant = 0;
  ox::ErrorText pszMessage{}, pszDebug{}, pszComplement{}, pszNomModule{}, pszVersionModule{};
  uint8_t bMarque = 0;
  int32_t nCodeDefinition = 0;
  ox::ArrayLayout tabIdTextes{};
  ox::ArrayLayout tabInfos{};
  int32_t nErreurSysteme = 0;
  ox::ErrorText pszErreurSysteme{}, pszComplement2{};
  uint16_t nMot1 = 0, nMot2 = 0;
  ox::ArrayLayout* ptabErreursLiees = nullptr;
  ox::ErrorText pszComplement3{};
  int32_t nNumeroModule = 0;
  int32_t nComplement = 0;
  int liberationsLiees = 0;
};
#pragma pack(pop)

TEST_F(ErrorTest, AnotherModulesErrorIsCopiedThroughTheSharedFields) {
  ErreurEtrangere source;
  source.nNiveau = ox::kErrorLevelFailure;
  source.nIdentifiant = 77;
  source.nNumeroModule = 9;
  source.nErreurSysteme = 5;
  source.pszAffecteTexte(&source.pszMessage, L"The record is locked.");
  source.pszAffecteTexte(&source.pszDebug, L"line 12");
  source.pszAffecteTexte(&source.pszErreurSysteme, L"Access is denied.");
  uint32_t identifiants[2] = {596, 597};
  source.tabIdTextes.count = 2;
  // The array is lent from the stack, and its pointer is taken back at the end of the test.
  source.tabIdTextes.data = identifiants;

  CXError erreur;
  // The target already holds an error, so the assignment has to replace and not append: the text
  // identifiers end as 596 and 597, without the old 596 in front.
  CXError::SetErreur(&erreur, &kModule, 10001, L"old");
  ox::ErrorInterface* slots = ox::ErrorSlots(&erreur);
  EXPECT_EQ(slots->pclAssigne(&source), slots);
  EXPECT_EQ(int32_t(erreur.nNiveau), ox::kErrorLevelFailure);
  EXPECT_EQ(uint32_t(erreur.nIdentifiant), 77u);
  EXPECT_EQ(int32_t(erreur.nErreurSysteme), 5);
  EXPECT_STREQ(erreur.pszMessage.psz, L"The record is locked.");
  EXPECT_STREQ(erreur.pszDebug.psz, L"line 12");
  EXPECT_STREQ(erreur.pszErreurSysteme.psz, L"Access is denied.");
  EXPECT_NE(Psz(erreur.pszMessage), Psz(source.pszMessage)) << "the texts are the library's own copies";
  EXPECT_EQ(TextIds(erreur), (std::vector<uint32_t>{596, 597}));
  EXPECT_EQ(int32_t(erreur.nNumeroModule), 1) << "the module number is never copied";

  // Linked with a move, the other module's error is copied and emptied through its own slots.
  CXError parent;
  ox::ErrorSlots(&parent)->AjouteErreurLiee(&source, 1, 0);
  ASSERT_EQ(parent.nNombreErreursLiees(), 1);
  EXPECT_STREQ(parent.pclErreurLiee(0)->pszMessage.psz, L"The record is locked.");
  // The parent had no message of its own, so that of the linked error stands alone, without a line
  // break before it.
  EXPECT_STREQ(parent.pszMessage.psz, L"The record is locked.");
  EXPECT_EQ(Psz(source.pszMessage), nullptr);
  EXPECT_EQ(uint32_t(source.nIdentifiant), 0u);
  EXPECT_EQ(int(source.liberationsLiees), 1);
  source.tabIdTextes.data = nullptr;
}

TEST_F(ErrorTest, ThrownByValueAndCaughtAsItsBases) {
  try {
    throw _CXErrorModule1(ox::kErrorBlockOverrun, L"3", L"2");
  } catch (const COXUnknown& caught) {
    // The cast is valid because the thrown object derives from CXError. Its reference count is 0:
    // the exception machinery owns it, and it is not held through AjouteReference.
    const auto& error = static_cast<const CXError&>(caught);
    EXPECT_EQ(error.nIdentifiant, 10011u);
    EXPECT_EQ(int32_t(error.nNumeroModule), 1);
    EXPECT_EQ(error.nRef, 0);
  }
}

}  // namespace
