// The host's text callback against the library's own message texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/component/message_table.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/vm/vm_string.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"
#include "core/text/host_texts.h"

namespace {

// The library has a text of its own for this number, so the same request can show either source,
// depending on whether the fake host answers.
constexpr uint32_t kTexteFenetre = 596;
const std::wstring kTexteBibliotheque = L"The window \"%1\" was not found.";

// A host that knows one text of a given length and records the capacities it was asked with.
struct HoteTextes {
  // Static, because the host's callback is a plain function pointer and carries no object; SetUp
  // therefore empties the record before each test.
  static inline std::vector<int32_t> capacites;
  static inline int32_t longueur = 0;
  // Answers the full length of the text even when the buffer is smaller, which is how the caller
  // learns how much room to ask for. It writes at most nCapacite characters and no terminator, and
  // 0 means that the host has no such text.
  static int32_t Charge(uint32_t nIdTexte, wchar_t* pBuffer, int32_t nCapacite) {
    capacites.push_back(nCapacite);
    if (nIdTexte != kTexteFenetre) return 0;
    // The letters repeat every 26 positions, so a position tells its letter: 299 % 26 is 13, an
    // 'n'. A text cut or shifted at the second request would show a different one.
    for (int32_t i = 0; i < longueur && i < nCapacite; ++i) pBuffer[i] = static_cast<wchar_t>(L'a' + i % 26);
    return longueur;
  }
};

class TexteHoteTest : public testing::Test {
 protected:
  void SetUp() override {
    HoteTextes::capacites.clear();
    pfnChargeTexteHote = HoteTextes::Charge;
  }
  // The callback is a global of the library; left set, it would answer in tests that expect no
  // host.
  void TearDown() override { pfnChargeTexteHote = nullptr; }
};

// The first request offers 256 characters and the host answers 300, so a second one follows with
// exactly 300. A text that fits would be asked for once.
TEST_F(TexteHoteTest, ALongTextIsAskedAgainWithRoomForAllOfIt) {
  HoteTextes::longueur = 300;
  CChaine texte;
  ASSERT_TRUE(bChargeTexteRappel(kTexteFenetre, texte));
  EXPECT_EQ(HoteTextes::capacites, (std::vector<int32_t>{256, 300}));
  // Asserted before position 299 is read, since a shorter string would be read past its end.
  ASSERT_EQ(wcslen(texte.pszOuVide()), 300u);
  EXPECT_EQ(texte.pszOuVide()[299], static_cast<wchar_t>(L'a' + 299 % 26));
}

TEST_F(TexteHoteTest, WhenTheHostHasNoTextTheLibrarysOwnIsTaken) {
  HoteTextes::longueur = 0;
  CChaine texte;
  // The callback's own loader reports the missing text as false; only the combined loader below
  // goes on to the library's table.
  EXPECT_FALSE(bChargeTexteRappel(kTexteFenetre, texte));
  ASSERT_TRUE(bChargeTexteHote(&gstDescripteurModule, kTexteFenetre, texte));
  EXPECT_EQ(std::wstring(texte.pszOuVide()), kTexteBibliotheque);

  wchar_t buffer[64] = {};
  // The answer is the number of characters without the terminator, and the buffer still ends up as
  // a terminated string.
  EXPECT_EQ(nChargeTexteComposante(kTexteFenetre, buffer, 64), static_cast<int32_t>(kTexteBibliotheque.size()));
  EXPECT_EQ(std::wstring(buffer), kTexteBibliotheque);
  // A text that neither has leaves the string as it was.
  CChaine garde(L"kept");
  EXPECT_FALSE(bChargeTexteHote(&gstDescripteurModule, 1, garde));
  EXPECT_EQ(std::wstring(garde.pszOuVide()), L"kept");
}

TEST_F(TexteHoteTest, TextsAndMessagesGoIntoStringsOfTheVirtualMachineToo) {
  ox::test::Allocateur();
  // Builds the text from pointer and length, so a wrong stored length shows even where the
  // characters are right.
  auto texteVM = [](const CChaineVM& chaine) { return std::wstring(chaine.pszTexte(), chaine.nLongueur()); };
  HoteTextes::longueur = 300;
  CChaineVM texte;
  ASSERT_TRUE(bChargeTexteRappelVM(kTexteFenetre, texte));
  EXPECT_EQ(texte.nLongueur(), 300);
  EXPECT_EQ(texte.pszTexte()[299], static_cast<wchar_t>(L'a' + 299 % 26));
  EXPECT_TRUE(bChargeTexteHoteVM(&gstDescripteurModule, kTexteFenetre, texte)) << "the host's text comes first";
  EXPECT_EQ(texte.nLongueur(), 300);

  HoteTextes::longueur = 0;
  // Puts a known content back, so that a failed load can be seen to leave the string alone.
  texte.nAffecte(L"kept", 4);
  EXPECT_FALSE(bChargeTexteRappelVM(kTexteFenetre, texte));
  EXPECT_EQ(texteVM(texte), L"kept");
  ASSERT_TRUE(bChargeTexteHoteVM(&gstDescripteurModule, kTexteFenetre, texte));
  EXPECT_EQ(texteVM(texte), kTexteBibliotheque);
  texte.nAffecte(L"kept", 4);
  EXPECT_FALSE(bChargeTexteHoteVM(&gstDescripteurModule, 1, texte));
  EXPECT_EQ(texteVM(texte), L"kept");

  // A message's inserts take the arguments given, and those past the last one are empty.
  const int32_t nLongueur = ox::AvecArgumentsMessage(
      [&](ox::MessageArguments arguments) { return FormateMessageSystemeVM(L"%1 is %2!d!%3.", texte, arguments); },
      L"Order", -7);
  // %1 takes the text, %2!d! formats the number, and %3 has no argument and vanishes: "Order is
  // -7." has 12 characters, the length returned.
  EXPECT_EQ(texteVM(texte), L"Order is -7.");
  EXPECT_EQ(nLongueur, 12);
}

// Looks up each row of the table by its own number. A search that relied on sorted rows would miss
// some of them here if they were not in order.
TEST_F(TexteHoteTest, EveryMessageOfTheLibraryIsFoundWhateverTheOrderOfItsRows) {
  // With length 0 the host answers nothing, so each text found must come from the library's table.
  HoteTextes::longueur = 0;
  for (int32_t i = 0; i < ox::kMessageTextCount; ++i) {
    const uint32_t nIdTexte = ox::kMessageTexts[i].nIdTexte;
    CChaine texte;
    EXPECT_TRUE(bChargeTexteHote(&gstDescripteurModule, nIdTexte, texte)) << nIdTexte;
  }
}

}  // namespace
