// The image designation record: its texts, value and providers.
#include "bridge/images/image_designation.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"
#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"
#include "windows/window/image_value.h"

namespace {

// A provider on the stack that counts instead of deleting itself. The count starts at 1 for the
// test's own hold, so a return to 1 shows that the records gave back every reference they took.
class Provider : public IFournisseurImage {
 public:
  Provider(int32_t version, const wchar_t* text) : version(version), text(text) {}
  void AjouteReference() override { ++references; }
  void Libere() override { --references; }
  int32_t nVersion() override { return version; }
  void FournitValeur(CDesignationImage& record) override {
    ++calls;
    // The answer is not returned: the provider writes it into the record, which then reads it from
    // there.
    record.ValeurAFournir().nAffecte(text);
  }
  int32_t version;
  const wchar_t* text;
  int references = 1;
  int calls = 0;
};

// Asking for the value may call a provider or the routine, so each use of this helper can raise
// their counters. The text is built with its length, which keeps zeros inside it.
std::wstring Value(CDesignationImage& record) {
  const CChaineVM* value = record.pValeur();
  return std::wstring(value->pszTexte(), size_t(value->nLongueur()));
}

class DesignationTest : public testing::Test {
 protected:
  ox::test::AllocateurTest& allocator = ox::test::Allocateur();
};

TEST_F(DesignationTest, ANewRecordIsEmpty) {
  CDesignationImage* record = new CDesignationImage;
  EXPECT_EQ(record->nPremierDePaire(), -1);
  EXPECT_EQ(record->nSecondDePaire(), -1);
  // The texts are numbered from 1 to 5. An unset one is a null pointer, not an empty text.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(record->pszTexte(i), nullptr);
  EXPECT_EQ(Value(*record), L"");
  record->SetTexte1(L"photo.png");
  // Setting null takes the text away again.
  record->SetTexte1(nullptr);
  EXPECT_EQ(record->pszTexte(1), nullptr);
  // A new record has no reference. The first is taken here so that Release can bring the count
  // back to 0 and end the record's life.
  record->AjouteReference();
  EXPECT_EQ(record->Release(), 0);
}

// The order is a value set explicitly, then the routine, then provider A if its version is at
// least 8, then provider C. A value obtained from a source is not kept as final: each stronger
// source added later takes over at the next request.
TEST_F(DesignationTest, TheValueComesFromTheFirstSourceThatHasOne) {
  // Static because the lambda has no capture and could not reach a local variable. It is reset on
  // the next line so that a repeated run of the test starts from 0.
  static int routineCalls = 0;
  routineCalls = 0;
  Provider a(7, L"from A"), c(1, L"from C");
  CDesignationImage* record = new CDesignationImage;
  record->AjouteReference();
  record->SetFournisseurs(&a, &c);
  EXPECT_EQ(record->nDrapeaux(), uint32_t(ox::kDesignationProviderA | ox::kDesignationProviderC));
  EXPECT_EQ(Value(*record), L"from C");  // provider A answers version 7: not asked
  EXPECT_EQ(a.calls, 0);
  a.version = 8;
  EXPECT_EQ(Value(*record), L"from A");
  record->SetRoutineValeur([](CDesignationImage* r) {
    ++routineCalls;
    r->ValeurAFournir().nAffecte(L"from the routine");
  });
  EXPECT_EQ(Value(*record), L"from the routine");
  // C was asked once, before A became acceptable: a source that gives way to a stronger one is not
  // called.
  EXPECT_EQ(c.calls, 1);
  EXPECT_EQ(routineCalls, 1);
  CChaineVM explicitValue(L"set");
  record->SetValeur(explicitValue);
  EXPECT_EQ(Value(*record), L"set");
  // Still 1: an explicit value is returned without running the routine.
  EXPECT_EQ(routineCalls, 1);
  EXPECT_EQ(record->Release(), 0);
  EXPECT_EQ(a.references, 1);  // the record released what it took
  EXPECT_EQ(c.references, 1);
}

TEST_F(DesignationTest, CopiesDuplicateTextsAndTakeReferences) {
  Provider b(1, L"b"), c(1, L"c");
  ox::Reference<CDesignationImage> source(new CDesignationImage);
  source->SetTexte1(L"one");
  source->SetTexte5(L"five");
  source->SetNombre2(2);
  source->SetPaire(3, 4);
  source->SetMot(9);
  source->SetFournisseur(&b);
  source->SetFournisseurs(nullptr, &c);
  CChaineVM bytes(L"bytes");
  source->SetValeur(bytes);

  ox::Reference<CDesignationImage> copy(new CDesignationImage);
  copy->Copie(*source);
  // Changed after the copy to show that the copy has its own characters and not the pointer of the
  // source.
  source->SetTexte1(L"changed");
  EXPECT_STREQ(copy->pszTexte(1), L"one");
  EXPECT_STREQ(copy->pszTexte(5), L"five");
  EXPECT_EQ(copy->nNombre(2), 2);
  EXPECT_EQ(copy->nSecondDePaire(), 4);
  EXPECT_EQ(copy->nMot(), 9u);
  EXPECT_EQ(copy->nDrapeaux(), source->nDrapeaux());
  EXPECT_EQ(copy->pclFournisseurB(), &b);
  // One reference for the test, one for the source and one for the copy make 3.
  EXPECT_EQ(b.references, 3);
  EXPECT_EQ(c.references, 3);
  EXPECT_EQ(Value(*copy), L"bytes");
  copy.Reset();
  source.Reset();
  EXPECT_EQ(b.references, 1);
  EXPECT_EQ(c.references, 1);
}

TEST_F(DesignationTest, ATypedValueGivesANewDesignationOfItsBytesOrOfItsText) {
  CChaineVMA bytes;
  bytes.nAffecte("\x89PNG", 4);
  CValeur picture;
  picture.SetType28(bytes);
  CDesignationImage* made = pclDesignationDepuisValeur(picture);
  ASSERT_NE(made, nullptr);
  // The designation is returned without a reference, so the caller must take the first one, as the
  // holder on the next line does.
  EXPECT_EQ(made->nReferences(), 0);
  const ox::Reference<CDesignationImage> fromBytes(made);
  EXPECT_TRUE(fromBytes->nDrapeaux() & ox::kDesignationValueSet);
  // The designation shares the value's buffer: the bytes are not copied.
  EXPECT_EQ(static_cast<const void*>(fromBytes->pValeur()->pTexte()), static_cast<const void*>(bytes.pTexte()));
  EXPECT_EQ(fromBytes->pszTexte(1), nullptr);

  // A text is taken as the name of an image and goes to text 1, and the value flag stays off.
  const ox::Reference<CDesignationImage> fromText(pclDesignationDepuisValeur(CValeur(L"photo.png")));
  ASSERT_TRUE(fromText);
  EXPECT_EQ(std::wstring(fromText->pszTexte(1)), L"photo.png");
  EXPECT_FALSE(fromText->nDrapeaux() & ox::kDesignationValueSet);
}

// An image value travels by the name its picture came from; one made in memory designates nothing (another library
// object of the same code is no image value: see the image value's own tests).
TEST_F(DesignationTest, AnImageValueGivesADesignationOfItsNameAndANamelessOneNone) {
  auto* named = new CImageValeur(nullptr);
  named->SetNom(L"C:\\photos\\sea.png");
  auto* nameless = new CImageValeur(nullptr);
  CValeur typedNamed, typedNameless;
  // The typed values take hold of the objects before the test releases its own references, so the
  // objects are still there when the designations are made.
  named->StockeDans(typedNamed);
  nameless->StockeDans(typedNameless);
  named->Release();
  nameless->Release();
  const ox::Reference<CDesignationImage> fromName(pclDesignationDepuisValeur(typedNamed));
  ASSERT_TRUE(fromName);
  EXPECT_STREQ(fromName->pszTexte(1), L"C:\\photos\\sea.png");
  EXPECT_FALSE(fromName->nDrapeaux() & ox::kDesignationValueSet);
  EXPECT_EQ(pclDesignationDepuisValeur(typedNameless), nullptr);
}

}  // namespace

namespace {
// The bytes of a record assembled by hand: little-endian words, tagged UTF-8 texts.
struct Bytes {
  std::vector<uint8_t> data;
  // Lowest byte first: 0x1234 becomes 34 12 00 00. Returning the object lets a record be written
  // as one chain of calls.
  Bytes& Word(uint32_t value) {
    for (int i = 0; i < 4; ++i) data.push_back(uint8_t(value >> (8 * i)));
    return *this;
  }
  Bytes& Byte(uint8_t value) {
    data.push_back(value);
    return *this;
  }
  Bytes& Tagged(const char* utf8) {
    // The terminating zero counts as part of the text.
    const uint32_t length = uint32_t(strlen(utf8)) + 1;
    // The size covers the whole block, that is the text plus 12 bytes for the opening tag, the
    // size itself and the closing tag. For "sea.png" it is 8 + 12 = 20.
    Word(0xF188CEFF).Word(length + 12);
    data.insert(data.end(), utf8, utf8 + length);
    return Word(0xE198EDFE);
  }
  // The older form has no tag and no size: the zero at the end is what marks where the text stops.
  Bytes& Legacy(const char* text) {
    data.insert(data.end(), text, text + strlen(text) + 1);
    return *this;
  }
};

// A stream that holds the bytes, positioned at their start.
struct StreamOf {
  explicit StreamOf(const Bytes& bytes) {
    stream.Initialise(0, 0, 0);
    stream.Ecrit(bytes.data.data(), uint32_t(bytes.data.size()));
    // Writing leaves the position after the last byte, so it goes back for the reader.
    stream.Positionne(0, ox::kSeekFromStart);
  }
  CFluxMemoire stream;
};

// Holds one reference for the length of a scope, so the record is released even when a failed
// ASSERT leaves the test early.
struct Held {
  Held() : record(new CDesignationImage) { record->AjouteReference(); }
  ~Held() { record->Release(); }
  CDesignationImage* record;
};
}  // namespace

// The layout is the version, five texts each led by a presence byte, the two numbers of the pair
// and the word. A missing text is a single 0. With the texts used here the record is 4 + 21 + 1 +
// 2 + 1 + 19 + 12 = 60 bytes.
TEST_F(DesignationTest, ItsStreamRecordCarriesTheFiveTextsThePairAndTheWord) {
  Held source;
  source.record->SetTexte1(L"sea.png");
  source.record->SetTexte3(L"");
  source.record->SetTexte5(L"\u00e9t\u00e9");
  source.record->SetPaire(7, -2);
  source.record->SetMot(0x1234);
  CFluxMemoire written;
  written.Initialise(0, 0, 0);
  EcritEnregistrementDesignation(written, source.record);
  const Bytes expected = Bytes()
                             .Word(2)
                             .Byte(1)
                             .Tagged("sea.png")
                             .Byte(0)
                             .Byte(1)
                             .Byte(0)  // an empty text is one byte
                             .Byte(0)
                             .Byte(1)
                             .Tagged("\xc3\xa9t\xc3\xa9")
                             .Word(7)
                             .Word(0xFFFFFFFE)
                             .Word(0x1234);
  const uint32_t size = written.nRembobine();
  // Fatal, because the comparison below reads that many bytes from the buffer.
  ASSERT_EQ(size, expected.data.size());
  EXPECT_EQ(std::vector<uint8_t>(written.pDonnees(), written.pDonnees() + size), expected.data);

  // Read back through the setters; version 1 has no word, and texts without the tag are in code page 1252.
  StreamOf stream(expected);
  Held read;
  ASSERT_TRUE(bLitEnregistrementDesignation(stream.stream, *read.record));
  // Nothing may be left over, or whatever follows the record in a larger stream would be read from
  // the wrong place.
  EXPECT_EQ(stream.stream.nReste(), 0u);
  EXPECT_EQ(std::wstring(read.record->pszTexte(1)), L"sea.png");
  // Absent and empty stay distinct on the way back: text 2 is null, text 3 is an empty string.
  EXPECT_EQ(read.record->pszTexte(2), nullptr);
  EXPECT_EQ(std::wstring(read.record->pszTexte(3)), L"");
  EXPECT_EQ(std::wstring(read.record->pszTexte(5)), L"\u00e9t\u00e9");
  EXPECT_EQ(read.record->nSecondDePaire(), -2);
  EXPECT_EQ(read.record->nMot(), 0x1234u);

  StreamOf older(Bytes().Word(1).Byte(0).Byte(1).Legacy("caf\xe9").Byte(0).Byte(0).Byte(0).Word(3).Word(4));
  Held old;
  ASSERT_TRUE(bLitEnregistrementDesignation(older.stream, *old.record));
  EXPECT_EQ(std::wstring(old.record->pszTexte(2)), L"caf\u00e9");
  EXPECT_EQ(old.record->nPremierDePaire(), 3);
  // The word keeps its initial 0, since a record of version 1 ends after the pair.
  EXPECT_EQ(old.record->nMot(), 0u);
  EXPECT_EQ(older.stream.nReste(), 0u);
}

TEST_F(DesignationTest, AnEmptyRecordSetsNothingAndACutOneFails) {
  CFluxMemoire written;
  written.Initialise(0, 0, 0);
  EcritEnregistrementDesignation(written, nullptr);
  // No record at all is written as a single zero word, in the place of the version.
  ASSERT_EQ(written.nRembobine(), 4u);
  Held empty;
  StreamOf stream(Bytes().Word(0));
  // Reading that zero succeeds and leaves the record as it was created, so the caller cannot tell
  // it from a record with nothing set by the result alone.
  EXPECT_TRUE(bLitEnregistrementDesignation(stream.stream, *empty.record));
  EXPECT_EQ(empty.record->pszTexte(1), nullptr);
  EXPECT_EQ(empty.record->nPremierDePaire(), -1);

  // A text announced and missing, half the pair, the word missing, the version cut.
  const Bytes noTexts = Bytes().Word(2).Byte(0).Byte(0).Byte(0).Byte(0).Byte(0);
  // Each case copies noTexts before adding to it, because Word changes the object it is called on.
  // The last case offers one byte where the version needs four.
  for (const Bytes& cut :
       {Bytes().Word(2).Byte(1), Bytes(noTexts).Word(1), Bytes(noTexts).Word(1).Word(2), Bytes().Byte(2)}) {
    StreamOf partial(cut);
    Held record;
    EXPECT_FALSE(bLitEnregistrementDesignation(partial.stream, *record.record));
  }
}
