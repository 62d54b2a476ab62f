// The root's shared services: font properties on an object's font, copying a property, comma lists, the system
// error text, type labels, the broadcaster, the component-call scope and the value helpers.
#include <gtest/gtest.h>

#include <string.h>

#include <cmath>

#include <string>

#include <ox220obj/vm_object.h>

#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/vm_calc_binding.h"
#include "controls/base/broadcaster.h"
#include "controls/base/component_call_scope.h"
#include "controls/base/control_display_state.h"
#include "controls/base/integer_hash_table.h"
#include "controls/base/property_not_implemented.h"
#include "controls/base/root_accessors.h"
#include "controls/base/root_services.h"
#include "controls/base/type_labels.h"
#include "controls/base/value_conversion.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/records/drawing_descriptions.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "draw/fonts/font.h"
#include "test_control.h"

using ox::test::ControleTest;

namespace {

// A control with a font of its own.
class ControlePolice : public ControleTest {
 public:
  // The starting font is bold Tahoma with a height of -16 pixels, which is 12 points at 96 dots
  // per inch; the font-object test below reads that 12 back.
  ControlePolice() {
    LOGFONTW police{};
    police.lfHeight = -16;
    police.lfWeight = FW_BOLD;
    wcscpy(police.lfFaceName, L"Tahoma");
    m_police.SetLogFont(&police);
  }
  CPolice* pclGetPolice() override { return &m_police; }
  // Writes the height straight to the font, past the property and its size check, so a test can
  // bring back a known height between cases.
  void SetLogFontPropre(int32_t height) {
    LOGFONTW police = LogFont();
    police.lfHeight = height;
    m_police.SetLogFont(&police);
  }
  // Answers a copy: a change to it reaches the font only through `SetLogFont`.
  LOGFONTW LogFont() {
    LOGFONTW police{};
    m_police.GetLogFont(police);
    return police;
  }

 private:
  CPolice m_police;
};

// The identifier of the error that an action raises, 0 for none.
template <class Action>
uint32_t ErrorOf(Action action) {
  // Only a `CXError` is turned into a number; any other exception passes on and fails the test
  // that called.
  try {
    action();
  } catch (const CXError& error) {
    return error.nIdentifiant;
  }
  return 0;
}

class RootFonts : public testing::Test {
 protected:
  void SetUp() override { ox::test::Allocateur(); }
  void TearDown() override { champ->nLibereReference(); }
  // The value is taken by copy, so a test can write a temporary in the call while
  // `SetProprieteParId` still receives a named object.
  void Set(Property property, CValeur value) { champ->SetProprieteParId(property, value); }
  CValeur Get(Property property) {
    CValeur value;
    champ->GetProprieteParId(property, value);
    return value;
  }
  ControlePolice* champ = new ControlePolice;
};

TEST_F(RootFonts, AttributesGoToTheObjectsFont) {
  Set(Property::Bold, CValeur(0));
  EXPECT_EQ(champ->LogFont().lfWeight, FW_NORMAL);  // not the weight it had before it was bold
  EXPECT_FALSE(bValeurBooleen(Get(Property::Bold)));
  Set(Property::Italic, CValeur(1));
  Set(Property::Underline, CValeur(1));
  Set(Property::StrikeOut, CValeur(1));
  const LOGFONTW font = champ->LogFont();
  EXPECT_TRUE(font.lfItalic && font.lfUnderline && font.lfStrikeOut);
  EXPECT_TRUE(bValeurBooleen(Get(Property::Italic)));

  // 40 characters go in and 31 come back: `lfFaceName` holds 32 characters, the last of them the
  // terminating zero.
  Set(Property::FontName, CValeur(L"ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ"));
  CChaine name;
  CValeur read = Get(Property::FontName);
  nTexteValeur(name, &read);
  EXPECT_STREQ(name.pszOuVide(), L"ABCDEFGHIJABCDEFGHIJABCDEFGHIJA");
}

TEST_F(RootFonts, SizesInPointsAndPresets) {
  // 10.2 points at 96 dots per inch are 10.2 * 96 / 72 = 13.6 pixels, rounded to 14. The size read
  // back comes from that whole height, 14 * 72 / 96 = 10.5, so a size need not read back as it was
  // set.
  Set(Property::FontSize, CValeur(10.2));
  EXPECT_EQ(champ->LogFont().lfHeight, -14);
  EXPECT_DOUBLE_EQ(rValeurReel(Get(Property::FontSize)), 10.5);
  Set(Property::FontLarge, CValeur(1));
  EXPECT_TRUE(bValeurBooleen(Get(Property::FontLarge)));
  EXPECT_FALSE(bValeurBooleen(Get(Property::FontSmall)));
  // False always means the normal preset, 8 points.
  Set(Property::FontSmall, CValeur(0));
  // 8 points are 10.67 pixels, rounded to 11.
  EXPECT_EQ(champ->LogFont().lfHeight, -11);
  Set(Property::FontLarge, CValeur(0));
  EXPECT_EQ(champ->LogFont().lfHeight, -11);
}

// A size whose height passes 4,096 pixels is refused with 10042 and leaves the font as it is, whether given in
// points or in a font object; one that is no number leaves the font as it is too.
TEST_F(RootFonts, SizesThatNoScreenShowsAreRefused) {
  struct Case {
    double points;
    int32_t height;  // the font's height after the size is set
    bool refused;
  };
  // The limit is on pixels, a third more than the points: 3072 gives exactly 4096 and passes, 3073
  // gives 4097.3 and is refused. The sign is turned over, so negative points give a positive
  // height, and the limit holds on both sides. Not a number is the odd one out: nothing changes,
  // yet no error is raised.
  const Case cases[] = {{std::nan(""), -16, false}, {1e308, -16, true},   {-1e308, -16, true}, {3073, -16, true},
                        {3072, -4096, false},       {-3072, 4096, false}, {9.75, -13, false}};
  for (const Case& c : cases) {
    // Each case starts from -16 again, since an accepted size changes the font; a refused one must
    // then still show -16.
    champ->SetLogFontPropre(-16);
    EXPECT_EQ(ErrorOf([&] { Set(Property::FontSize, CValeur(c.points)); }),
              c.refused ? uint32_t(ox::kErrorInvalidValue) : 0u)
        << c.points;
    EXPECT_EQ(champ->LogFont().lfHeight, c.height) << c.points;
  }
}

TEST_F(RootFonts, CharacterSetAndCodePage) {
  Set(Property::CharacterSet, CValeur(204));
  EXPECT_EQ(nValeurEntier(Get(Property::CharacterSet)), 204);
  // `lfCharSet` is a single byte, so a plain cast of 65001 would store 233 instead of leaving 204.
  Set(Property::CharacterSet, CValeur(65001));  // keeps the current one
  EXPECT_EQ(champ->LogFont().lfCharSet, 204);
  // The character set follows the code page: 1253 is the Greek one of Windows, and 161 is
  // `GREEK_CHARSET`.
  champ->SetPageCode(1253, true);
  EXPECT_EQ(champ->LogFont().lfCharSet, 161);
  champ->SetPageCode(12345, true);  // no character set: nothing changes
  EXPECT_EQ(champ->LogFont().lfCharSet, 161);
}

TEST(RootFontsWithoutFont, ReadsAnswerZeroValuesAndWritesDoNothing) {
  ox::test::Allocateur();
  auto* champ = new ControleTest;
  for (Property property : {Property::Bold, Property::FontSize, Property::CharacterSet, Property::FontName}) {
    CValeur value(1);
    EXPECT_NO_THROW(champ->SetProprieteParId(property, value));
    CValeur read;
    champ->GetProprieteParId(property, read);
    EXPECT_EQ(nValeurEntier(read), 0) << static_cast<int>(property);
  }
  // Both start at values the call must replace, which shows that it fills its outputs even when it
  // has no font handle to answer.
  int32_t dpi = 0;
  uint32_t colour = 1;
  EXPECT_EQ(champ->hGetPoliceEtCouleur(&dpi, &colour), nullptr);
  EXPECT_EQ(dpi, 96);
  EXPECT_EQ(colour, 0u);
  champ->nLibereReference();
}

// The VM's equality of two integers.
int32_t OXCDECL EgaliteEntiers(const void* a, int32_t, const void* b, int32_t, int32_t* answer, int32_t, int32_t) {
  int32_t x = 0, y = 0;  // the value areas are often unaligned
  memcpy(&x, a, sizeof x);
  memcpy(&y, b, sizeof y);
  *answer = x == y;
  // The outcome is in `answer`; the return value is 0 for equal and unequal integers alike.
  return 0;
}

TEST(RootAccessors, ACopyHappensOnlyWhenTargetAndReferenceDiffer) {
  ox::test::Allocateur();
  // The comparison function is a pointer shared by the whole process, so the last line puts the
  // former one back. The checks in between are `EXPECT`, which carry on after a failure; an
  // `ASSERT` would return early and leave this function in place for later tests.
  const OXPFN_ComparaisonVM before = std::exchange(ox::gpfn_nEgaliteEx, &EgaliteEntiers);
  auto* cible = new ControleTest;
  auto* reference = new ControleTest;
  auto* source = new ControleTest;
  source->m_nEtat = ox::kStateGreyed;
  bool changed = true;
  // The test for a difference is between target and reference, both still active here. The source
  // is greyed, but that alone does not cause a copy.
  CObjet::CopieProprieteSiDifferente(Property::State, *cible, *reference, *source, &changed);
  EXPECT_FALSE(changed);
  EXPECT_EQ(cible->m_nEtat, ox::kStateActive);
  reference->m_nEtat = ox::kStateNoInput;
  // Target and reference now differ, and what the target receives is the source's state, not the
  // reference's.
  CObjet::CopieProprieteSiDifferente(Property::State, *cible, *reference, *source, &changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(cible->m_nEtat, ox::kStateGreyed);
  // A property that one of them lacks stops quietly.
  CObjet::CopieProprieteSiDifferente(Property::Caption, *cible, *reference, *source, &changed);
  EXPECT_FALSE(changed);
  for (ControleTest* c : {cible, reference, source}) c->nLibereReference();
  ox::gpfn_nEgaliteEx = before;
}

TEST(RootAccessors, CommaListsColourValuesAndImageSizes) {
  // The comparison ignores case but takes whole items, so "A" is not found in "AB". An empty item
  // between two commas counts as an item and matches the empty text.
  EXPECT_TRUE(bDansListeVirgules(L"A,b,C", L"B"));
  EXPECT_TRUE(bDansListeVirgules(L"AB", L"ab"));
  EXPECT_FALSE(bDansListeVirgules(L"AB", L"A"));
  EXPECT_FALSE(bDansListeVirgules(L"A,,C", L"B"));
  EXPECT_TRUE(bDansListeVirgules(L"A,,C", L""));
  // -3 gives the colour passed as the last argument, -2 gives a fixed value, and the other two
  // come through with their bits unchanged.
  const struct {
    int32_t value;
    uint32_t expected;
  } colours[] = {{-3, 0x123456}, {-2, 0xF2000000}, {-1, 0xFFFFFFFF}, {0xFF, 0xFF}};
  for (const auto& c : colours) {
    uint32_t colour = 0;
    CValeur value;
    value.SetEntier(c.value);
    nCouleurDepuisValeur(colour, value, 0x123456);
    EXPECT_EQ(colour, c.expected) << c.value;
  }
  // The bits of the whole image are added up before the division by 8, which rounds down: 3 * 3 *
  // 1 = 9 bits give 1 byte. Rows are not padded, so this is not the size of a Windows bitmap,
  // whose rows are filled to four bytes.
  EXPECT_EQ(nTailleImage(3, 3, 1), 1);
  EXPECT_EQ(nTailleImage(100, 50, 32), 20000);
}

TEST(RootServices, SystemErrorTextHoldsTheCodeInOneSharedBuffer) {
  const wchar_t* first = pszTexteErreurSysteme(ERROR_FILE_NOT_FOUND);
  EXPECT_NE(std::wstring(first).find(L"(2)"), std::wstring::npos);
  // This call overwrites the text that `first` points to, so a caller that needs a text for longer
  // must copy it before asking for another.
  const wchar_t* second = pszTexteErreurSysteme(ERROR_ACCESS_DENIED);
  EXPECT_EQ(first, second);
  EXPECT_NE(std::wstring(second).find(L"(5)"), std::wstring::npos);
  EXPECT_LT(wcslen(second), 700u);
}

TEST(RootServices, TypeLabelsComeFromTheTextsOrStayEmpty) {
  CChaine text(L"kept");
  EXPECT_TRUE(bChargeTexteModule(737, text));
  EXPECT_STREQ(text.pszOuVide(), L"window");
  CChaine missing(L"kept");
  // An unknown number leaves the caller's text as it was instead of emptying it, so the answer has
  // to be checked.
  EXPECT_FALSE(bChargeTexteModule(999999, missing));
  EXPECT_STREQ(missing.pszOuVide(), L"kept");
}

// A listener that counts what it hears and may remove itself.
class Ecouteur : public ox::IEcouteurDiffusion {
 public:
  // The count is only kept, and nothing is deleted at zero, because the listeners are local
  // variables of the test. It starts at 1 for the test's own hold.
  int32_t AjouteReference() override { return ++references; }
  int32_t nLibereReference() override { return --references; }
  void Notifie(intptr_t a) override {
    heard += static_cast<int>(a);
    if (diffuseur) diffuseur->Retire(this);
  }
  // The product shows that both arguments arrive.
  void Notifie2(intptr_t a, intptr_t b) override { heard += static_cast<int>(a * b); }
  int references = 1;
  int heard = 0;
  CDiffuseur* diffuseur = nullptr;
};

TEST(Broadcaster, EveryListenerHearsInOrderAndRemovalDropsTheListsReference) {
  // The listeners are declared outside the block so that they outlive the broadcaster, which still
  // holds a reference to `b` when it is destroyed.
  Ecouteur a, b;
  {
    CDiffuseur diffuseur;
    diffuseur.Ajoute(&a);
    diffuseur.Ajoute(&b);
    diffuseur.Ajoute(nullptr);
    EXPECT_EQ(a.references, 2);
    a.diffuseur = &diffuseur;  // a removes itself while it is notified
    // The list shrinks while it is being walked: `a` leaves during its own notification, and `b`
    // must still be reached, once.
    EXPECT_EQ(diffuseur.NotifieTous(3), 0);
    EXPECT_EQ(a.heard, 3);
    EXPECT_EQ(b.heard, 3);
    EXPECT_EQ(a.references, 1);
    EXPECT_EQ(diffuseur.nNombre(), 1);
    diffuseur.NotifieTous2(2, 5);
    EXPECT_EQ(a.heard, 3);
    // 3 from the first round plus 2 * 5 from the second.
    EXPECT_EQ(b.heard, 13);
    diffuseur.Retire(&a);  // absent: nothing
  }
  EXPECT_EQ(b.references, 1);
}

// A VM that records the scope's calls: the function answers the setting's state and takes the new one.
class RuntimeScope : public ox::testing::FakeRuntime {
 public:
  void OXSTDCALL DebutAcces() override { calls += "D"; }
  void OXSTDCALL FinAcces() override { calls += "F"; }
  void OXSTDCALL SetAppelComposant(int32_t active) override { calls += active ? "1" : "0"; }
  OXBOOL OXSTDCALL bEmpileEntier(int32_t value, int32_t zero) override {
    EXPECT_EQ(zero, 0);
    argument = value;
    return 1;
  }
  void OXSTDCALL PrepareResultat(CValeur* result) override { this->result = result; }
  int32_t OXSTDCALL nAppelleFonction(int32_t family, int32_t number, int32_t, int32_t, CXError*) override {
    calls += "C" + std::to_string(family) + ":" + std::to_string(number) + "(" + std::to_string(argument) + ")";
    // The old setting is answered before the new one replaces it. In the other order the scope
    // would read back its own 0 and later restore that instead of 1.
    result->SetType1(setting);
    setting = argument;
    return 0;
  }
  std::string calls;
  // -1 would show up in the recorded calls if the function were called with no argument pushed.
  int32_t argument = -1;
  int32_t setting = 1;
  CValeur* result = nullptr;
};

TEST(ComponentCallScope, EnteringSwitchesTheSettingAndTheDestructorPutsItBack) {
  ox::test::Allocateur();
  RuntimeScope vm;
  {
    CPorteeAppelComposant scope(&vm);
    scope.Entre();
    EXPECT_TRUE(scope.bActive());
    EXPECT_EQ(vm.setting, 0);
  }
  // In order: access begins, the component call is switched on, function 134 of family 0 takes 0
  // and answers the old 1. On leaving, the component call is switched off first, then the function
  // gets the 1 back, and access ends last.
  EXPECT_EQ(vm.calls, "D1C0:134(0)0C0:134(1)F");
  EXPECT_EQ(vm.setting, 1);
}

TEST(ComponentCallScope, WithoutAVmNothingHappens) {
  CPorteeAppelComposant scope(nullptr);
  scope.Entre();
  EXPECT_FALSE(scope.bActive());
  // Leaving without having entered is allowed too.
  scope.Sort();
}

TEST(ValueHelpers, NumericTypesStringTwinsAndObjectValues) {
  ox::test::Allocateur();
  CValeur value;
  EXPECT_FALSE(bTypeValeur2a15(value));
  value.SetType1(1);
  EXPECT_FALSE(bTypeValeur2a15(value));
  value.SetEntier(3);
  EXPECT_TRUE(bTypeValeur2a15(value));
  // The null flag sits in the type word beside the type code, and the range check has to look past
  // it.
  value.FixeType(static_cast<uint16_t>(value.nType() | VAL_NULL));
  EXPECT_TRUE(bTypeValeur2a15(value));
  value.SetChaine(L"abc");
  EXPECT_TRUE(bEstTypeChaine(value));
  EXPECT_FALSE(bTypeValeur2a15(value));
  EXPECT_EQ(nTypeChaineAnsi(16), 19);
  EXPECT_EQ(nTypeChaineAnsi(110), 18);
  EXPECT_EQ(nTypeChaineAnsi(8), 0);

  struct ObjetVM : IObjetVM {
    int32_t OXSTDCALL nAjouteReference() override { return ++references; }
    int32_t OXSTDCALL nLibereReference() override { return --references; }
    int32_t references = 1;
  } object;
  {
    CValeur objectValue;
    // The value takes a reference of its own, 1 to 2, and gives it up when it is destroyed at the
    // end of the block. The code 108 is the 6C of the method's name in decimal.
    objectValue.SetType6C(&object);
    EXPECT_EQ(objectValue.nCode(), 108);
    EXPECT_EQ(objectValue.nType() & (VAL_NULL | VAL_BLANC), 0);
    EXPECT_EQ(object.references, 2);
  }
  EXPECT_EQ(object.references, 1);
}

TEST(StreamWords, ReadingNeedsTwoBytesAndWritingGrows) {
  CFluxMemoire stream;
  stream.EcritMot(0x1234);
  stream.EcritMot(0xABCD);
  EXPECT_EQ(stream.nTaille(), 4u);
  stream.Positionne(0, 0);
  EXPECT_EQ(stream.LitMot(), 0x1234);
  EXPECT_EQ(stream.LitMot(), 0xABCD);
  // At the end a read answers 0 and does not move, so a caller can tell this from a stored zero
  // only by the position.
  EXPECT_EQ(stream.LitMot(), 0);
  EXPECT_EQ(stream.nPosition(), 4u);
}

}  // namespace

namespace {

TEST_F(RootFonts, TheFontObjectCarriesTheDescriptionAndTheColour) {
  champ->pclGetPolice()->SetCouleur(0x00123456);
  CValeur font = Get(Property::Font);
  ASSERT_EQ(font.nCode(), 65);
  void* object = nullptr;
  font.Conv().nLitStockage(&object);
  // The stored pointer has lost its type and goes back to the base class first; from there the
  // compiler can adjust the address to the derived record. `record` is the object inside `font`,
  // so the changes below travel with `font` when it is set again.
  auto* record = static_cast<CEnregPolice*>(static_cast<COXUnknown*>(object));
  EXPECT_STREQ(record->szNomPolice, L"Tahoma");
  EXPECT_EQ(record->nTaillePoints, 12);
  EXPECT_TRUE(record->nStylePolice & CEnregPolice::kGras);
  EXPECT_EQ(record->nMot, 0x00123456);

  // Written back with another face, its colour -3 keeps the current colour.
  wcscpy(record->szNomPolice, L"Arial");
  // Italic replaces the whole style, so bold goes as well and the weight drops to normal.
  record->nStylePolice = CEnregPolice::kItalique;
  record->nMot = -3;
  Set(Property::Font, font);
  EXPECT_STREQ(champ->LogFont().lfFaceName, L"Arial");
  EXPECT_TRUE(champ->LogFont().lfItalic);
  EXPECT_EQ(champ->LogFont().lfWeight, FW_NORMAL);
  EXPECT_EQ(champ->pclGetPolice()->nGetCouleur(), 0x00123456u);

  // A font handle gives its description.
  LOGFONTW description{};
  description.lfHeight = -20;
  wcscpy(description.lfFaceName, L"Courier New");
  {
    const ox::GdiObject<HFONT> handle(CreateFontIndirectW(&description));
    // The handle travels as a 32-bit integer, which loses nothing because Windows handles have
    // only 32 significant bits. The handle is deleted at the end of this block, and the checks
    // after it show that the control's font does not depend on it.
    Set(Property::Font, CValeur(static_cast<int32_t>(reinterpret_cast<intptr_t>(handle.get()))));
  }
  EXPECT_STREQ(champ->LogFont().lfFaceName, L"Courier New");
  EXPECT_EQ(champ->LogFont().lfHeight, -20);

  // A font object or a font handle of a size beyond any screen is refused (10042) and changes nothing.
  wcscpy(record->szNomPolice, L"Verdana");
  record->nTaillePoints = 100000;
  EXPECT_EQ(ErrorOf([&] { Set(Property::Font, font); }), uint32_t(ox::kErrorInvalidValue));
  description.lfHeight = -100000;
  {
    const ox::GdiObject<HFONT> handle(CreateFontIndirectW(&description));
    EXPECT_EQ(
        ErrorOf([&] { Set(Property::Font, CValeur(static_cast<int32_t>(reinterpret_cast<intptr_t>(handle.get())))); }),
        uint32_t(ox::kErrorInvalidValue));
  }
  // The face name was acceptable in both refused fonts, yet it was not taken over: the size is
  // refused before any part of the description is applied.
  EXPECT_STREQ(champ->LogFont().lfFaceName, L"Courier New");
  EXPECT_EQ(champ->LogFont().lfHeight, -20);
}

TEST(IntegerHashTable, KeysAreTheirOwnHash) {
  CTableHachageEntiers table;
  table.Alloue();
  table.Ajoute(7, 70);
  // The key with all bits set is an ordinary key, not a marker for a free place.
  table.Ajoute(static_cast<CTableHachage::Cle>(0xFFFFFFFF), 1);
  CTableHachage::Valeur value = 0;
  EXPECT_TRUE(table.bChercheValeur(7, &value));
  EXPECT_EQ(value, 70u);
  EXPECT_EQ(table.nHache(7), 7u);
  EXPECT_TRUE(table.bChercheValeur(static_cast<CTableHachage::Cle>(0xFFFFFFFF), &value));
  EXPECT_FALSE(table.bChercheValeur(8, &value));
  table.Libere();
}

}  // namespace
