// Small helpers that controls of every family share: picture extensions of paths, a stopwatch on the tick count,
// and rectangles and reals in memory streams.
#include <gtest/gtest.h>

#include <string>

#include "core/containers/pointer_table.h"
#include "core/errors/error.h"
#include "core/files/file_extensions.h"
#include "core/streams/memory_stream.h"
#include "core/system/key_messages.h"
#include "core/time/stopwatch.h"
#include "support/stepped_clock.h"

namespace {

TEST(FileExtensions, AnswerForTheLastExtensionIgnoringCaseAndRefuseLongPaths) {
  EXPECT_TRUE(bExtensionPng(L"C:\\pictures\\logo.PNG"));
  EXPECT_TRUE(bExtensionIco(L"app.ico"));
  EXPECT_TRUE(bExtensionSvg(L"\\\\server\\share\\a.b.Svg"));
  // Only what follows the last dot counts, a name without a dot has no extension, and a dot in a
  // folder name is not one either.
  EXPECT_FALSE(bExtensionPng(L"logo.png.bak"));
  EXPECT_FALSE(bExtensionPng(L"png"));
  EXPECT_FALSE(bExtensionSvg(L"C:\\dir.svg\\picture"));
  EXPECT_FALSE(bExtensionPng(nullptr));
  // 3 + 300 + 4 = 307 characters are refused although the extension is right; 256 + 4 = 260,
  // below, is the longest length tried that is accepted.
  const std::wstring longPath = L"C:\\" + std::wstring(300, L'a') + L".png";
  EXPECT_FALSE(bExtensionPng(longPath.c_str()));
  const std::wstring justFits = std::wstring(256, L'a') + L".png";
  EXPECT_TRUE(bExtensionPng(justFits.c_str()));
}

TEST(Stopwatch, GrowsWhileRunningAndHoldsStillOnceStopped) {
  ox::test::SteppedClock clock(0, 0xFFFFFF00ull);  // just before the 32-bit tick count wraps
  const ox::ScopedClock useClock{clock};
  stChrono chrono;
  DemarreChrono(chrono);
  EXPECT_EQ(nDureeEcoulee(chrono), 0u);
  // The clock goes to 0x100000100, whose low 32 bits are 0x100. Subtracting 0xFFFFFF00 modulo 2^32
  // still gives 0x200, so the duration holds across the wrap.
  clock.now += 0x200;
  EXPECT_EQ(nDureeEcoulee(chrono), 0x200u);
  ArreteChrono(chrono);
  clock.now += 5000;
  // The end was fixed by the stop, so the 5000 ticks added since do not count.
  EXPECT_EQ(nDureeEcoulee(chrono), 0x200u);
  DemarreChrono(chrono);
  EXPECT_EQ(nDureeEcoulee(chrono), 0u) << "a new start forgets the old stop";
}

TEST(MemoryStreamRecords, RectanglesAndRealsGoAsTheirBytes) {
  CFluxMemoire flux;
  flux.EcritRect(RECT{-1, 2, 300, -40000});
  flux.EcritDouble(1.5);
  ASSERT_EQ(flux.nTaille(), 24u);
  const uint8_t* bytes = flux.pDonnees();
  // Four 32-bit values, lowest byte first, then the 8 bytes of the real: 300 is 0x012C, -40000 is
  // 0xFFFF63C0 and 1.5 is 0x3FF8000000000000.
  const uint8_t expected[24] = {0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0x2C, 1, 0,    0,
                                0xC0, 0x63, 0xFF, 0xFF, 0, 0, 0, 0, 0,    0, 0xF8, 0x3F};
  EXPECT_EQ(std::basic_string<uint8_t>(bytes, 24), std::basic_string<uint8_t>(expected, 24));

  flux.nRembobine();
  RECT read{};
  flux.LitRect(read);
  EXPECT_EQ(read.left, -1);
  EXPECT_EQ(read.bottom, -40000);
  // Eight bytes are left: a rectangle is refused whole, and the real after it still reads.
  RECT untouched{7, 7, 7, 7};
  // The position is 16 of 24. The refusal has to leave both the rectangle and this position as
  // they were, or the real could not be read afterwards.
  const uint32_t before = flux.nPosition();
  try {
    flux.LitRect(untouched);
    ADD_FAILURE() << "a cut rectangle was read";
  } catch (const CXError& erreur) {
    EXPECT_EQ(erreur.nIdentifiant, 10011u);
  }
  EXPECT_EQ(untouched.left, 7);
  EXPECT_EQ(flux.nPosition(), before);
  double real = 0;
  EXPECT_EQ(flux.nLit(&real, 8), 8u);
  EXPECT_EQ(real, 1.5);
}

TEST(PointerTable, FindsAnObjectByItsAddressOnly) {
  // Both integers hold 1, so a search by content would wrongly find b.
  CTablePointeurs table;
  int a = 1, b = 1;
  table.Ajoute(reinterpret_cast<uintptr_t>(&a), 10);
  CTableHachage::Valeur found = 0;
  EXPECT_TRUE(table.bChercheValeur(reinterpret_cast<uintptr_t>(&a), &found));
  EXPECT_EQ(found, 10u);
  EXPECT_FALSE(table.bChercheValeur(reinterpret_cast<uintptr_t>(&b), &found)) << "an equal object is another key";
}

TEST(KeyMessages, EnterIsTheReturnKeyPressedOrTyped) {
  EXPECT_TRUE(bEstToucheEntree(MSG{nullptr, WM_KEYDOWN, VK_RETURN, 0, 0, {}}));
  EXPECT_TRUE(bEstToucheEntree(MSG{nullptr, WM_CHAR, 13, 0, 0, {}}));
  // The release of the key does not count, nor does a typed line feed, 10, as opposed to the
  // carriage return, 13.
  EXPECT_FALSE(bEstToucheEntree(MSG{nullptr, WM_KEYUP, VK_RETURN, 0, 0, {}}));
  EXPECT_FALSE(bEstToucheEntree(MSG{nullptr, WM_CHAR, 10, 0, 0, {}}));
}

}  // namespace
