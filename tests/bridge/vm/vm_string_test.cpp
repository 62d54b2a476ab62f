/*
 * Checks the reference-counted wide and byte strings, CChaineVM and CChaineVMA, and the free
 * functions that work on a variable holding a raw text pointer. From that pointer EnteteDe reaches
 * the header with the flags and the capacity, and a null pointer stands for an empty string.
 * Copies share one buffer and a write has to detach first, so several tests make a second holder,
 * write through one and read both. The fixture's tests use one allocator, whose counters and
 * planned failures are shared state: a test has to use up the failures it arms.
 */
#include <gtest/gtest.h>

#include <string>

#include "bridge/context/text_hash_table.h"
#include "bridge/settings/text_conversions.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/vm/vm_string.h"
#include "bridge/vm/vm_string_appends.h"
#include "bridge/vm/vm_string_block.h"
#include "bridge/vm/vm_string_buffer.h"

namespace {

using ox::test::Allocateur;
using ox::test::AllocateurTest;

class ChaineVMTest : public ::testing::Test {
 protected:
  AllocateurTest& allocateur = Allocateur();
};

// Built from the stored length and not from the terminator, so a wrong length shows up in the
// comparison.
std::wstring Texte(const CChaineVM& chaine) { return std::wstring(chaine.pszTexte(), chaine.nLongueur()); }
int32_t nReferences(const void* p) { return ox::nLitReferencesChaineVM(p); }

TEST_F(ChaineVMTest, EmptySourcesEmptyTheStringAndReleaseItsBuffer) {
  for (const wchar_t* pszSource : {static_cast<const wchar_t*>(nullptr), L""}) {
    CChaineVM chaine(L"abc");
    ASSERT_NE(chaine.pTexte(), nullptr);
    // A null pointer and an empty text both leave a null buffer, not a buffer of zero units.
    EXPECT_EQ(chaine.nAffecte(pszSource, -1), 0);
    EXPECT_EQ(chaine.pTexte(), nullptr);
  }
  CChaineVM chaine(L"abc");
  EXPECT_EQ(chaine.nAffecte(L"xyz", 0), 0);
  EXPECT_EQ(chaine.pTexte(), nullptr);
  // The last string is still in scope, so a count of zero shows that the assignment itself freed
  // the buffer, not the destructor.
  EXPECT_EQ(allocateur.nBlocsVivants, 0);
}

TEST_F(ChaineVMTest, AppendingToASharedBufferCopiesItWithItsFlagsThenClearsTheMarker) {
  CChaineVM a(L"abc");
  a.SetMarque(1);
  // A second bit beside the marker makes 0x01 | 0x80 = 0x81. The append below carries both to b's
  // new buffer and then clears the marker alone, which leaves 0x80 in b and 0x81 in a.
  ox::EnteteDe(a.pTexte())->nFlags |= 0x80;
  CChaineVM b(a);
  ASSERT_EQ(nReferences(a.pTexte()), 2);

  EXPECT_EQ(b.nAjoute(L"de", 2), 0);
  EXPECT_EQ(Texte(a), L"abc");
  EXPECT_EQ(a.nFlags(), 0x81u);
  EXPECT_EQ(Texte(b), L"abcde");
  EXPECT_EQ(b.nFlags(), 0x80u);
  EXPECT_EQ(nReferences(a.pTexte()), 1);
  EXPECT_EQ(nReferences(b.pTexte()), 1);
}

TEST_F(ChaineVMTest, AppendingNothingKeepsTheTextAndANullSourceDoesNothing) {
  CChaineVM chaine(L"abc");
  chaine.pTexte()[3] = L'!';  // the terminator, spoilt
  // Even an append of zero units writes the terminator again at index 3.
  EXPECT_EQ(chaine.nAjoute(L"x", 0), 0);
  EXPECT_EQ(chaine.pTexte()[3], 0);
  // The null source is tested before the length counts for anything: five units are announced and
  // none is read.
  EXPECT_EQ(chaine.nAjoute(nullptr, 5), 0);
  EXPECT_EQ(Texte(chaine), L"abc");
}

TEST_F(ChaineVMTest, AppendingAStringToItselfReadsTheTextBeforeItMoves) {
  CChaineVM chaine(L"abcdef");
  // The test allocator always moves a block it resizes, and fills the old one.
  EXPECT_EQ(chaine.nAjoute(chaine.pTexte(), chaine.nLongueur()), 0);
  EXPECT_EQ(Texte(chaine), L"abcdefabcdef");
  // The source is units 2 to 4 of the string's own twelve, "cde". Once the block moves this
  // pointer is stale, so the units have to be found again in the new block or saved beforehand.
  EXPECT_EQ(chaine.nAjoute(chaine.pTexte() + 2, 3), 0);
  EXPECT_EQ(Texte(chaine), L"abcdefabcdefcde");
}

TEST_F(ChaineVMTest, PreparingASharedBufferForFewerUnitsTruncatesTheCopy) {
  CChaineVM a(L"abcdef");
  CChaineVM b(a);
  // Asking for three of six units gives b a buffer of its own with the first three, terminated
  // there. The shared buffer keeps its six.
  EXPECT_EQ(b.nPrepareEcriture(3), 0);
  EXPECT_EQ(Texte(b), L"abc");
  EXPECT_EQ(Texte(a), L"abcdef");
}

TEST_F(ChaineVMTest, AFailedDetachKeepsTheSharedTextAndLosesNothing) {
  CChaineVM a(L"abc");
  CChaineVM b(a);
  // Makes the next allocation fail. The detach has to get its new buffer before it gives up its
  // reference to the shared one, or b would lose its text and the count would fall to 1.
  allocateur.nEchecsAVenir = 1;
  EXPECT_EQ(b.nAjoute(L"d", 1), AllocateurTest::kCodeEchec);
  EXPECT_EQ(Texte(b), L"abc");
  EXPECT_EQ(b.pTexte(), a.pTexte());
  EXPECT_EQ(nReferences(a.pTexte()), 2);
}

TEST_F(ChaineVMTest, AFailedResizeKeepsTheOldContent) {
  CChaineVM chaine(L"abc");
  allocateur.nEchecsAVenir = 1;
  // Eleven units do not fit where three were, so the buffer has to grow. The failure reaches the
  // caller as the allocator's own code, and the old text stays in place.
  EXPECT_EQ(chaine.nAffecte(L"longer text", -1), AllocateurTest::kCodeEchec);
  EXPECT_EQ(Texte(chaine), L"abc");
}

TEST_F(ChaineVMTest, SizesAtTheLimitAreRefusedBeforeAnyAllocation) {
  const int32_t nAvant = allocateur.nAllocations;
  CChaineVM chaine;
  EXPECT_EQ(chaine.nAlloue(0x7FFFFF00, nullptr, 0), 108);
  EXPECT_EQ(chaine.nAlloue(-1, nullptr, 0), 108);
  // A length of zero is not an error, even with a source and a source length of 1: the answer is 0
  // and no buffer is made.
  EXPECT_EQ(chaine.nAlloue(0, L"x", 1), 0);
  EXPECT_EQ(chaine.pTexte(), nullptr);
  CChaineVM texte(L"a");
  // The refusal with 108 also has to come before the existing buffer is touched, since the text is
  // read back just after.
  EXPECT_EQ(texte.nPrepareEcriture(0x7FFFFF00), 108);
  EXPECT_EQ(Texte(texte), L"a");
  void* pOctets = nullptr;
  EXPECT_EQ(nChaineVMAlloueOctets(&pOctets, 0x7FFFFF00, nullptr, 0), 108);
  EXPECT_EQ(allocateur.nAllocations, nAvant + 1);  // only "a"
}

TEST_F(ChaineVMTest, FormattingTakesPercentSAsUtf16Text) {
  CChaineVM chaine;
  EXPECT_EQ(chaine.nFormate(L"%s=%d;%c", L"caf\u00e9", 42, L'x'), 0);
  EXPECT_EQ(Texte(chaine), L"caf\u00e9=42;x");
  // A result of no characters releases the buffer left by the previous call.
  EXPECT_EQ(chaine.nFormate(L"%s", L""), 0);
  EXPECT_EQ(chaine.pTexte(), nullptr);
  // The string's own text may be an argument: it is read before the old buffer goes.
  CChaineVM soi(L"ab");
  EXPECT_EQ(soi.nFormate(L"<%s|%s>", soi.pszTexte(), soi.pszTexte()), 0);
  EXPECT_EQ(Texte(soi), L"<ab|ab>");
}

TEST_F(ChaineVMTest, ConcatenationSkipsNullTextsAndMayReadItsOwnText) {
  CChaineVM chaine(L"old");
  // The count comes first because a null text is skipped and so cannot end the list. With nothing
  // but nulls the old text is still replaced, by an empty string.
  EXPECT_EQ(chaine.nConcateneN(3, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(chaine.pTexte(), nullptr);
  EXPECT_EQ(chaine.nConcateneN(3, L"a", nullptr, L"b"), 0);
  EXPECT_EQ(Texte(chaine), L"ab");
  // Both outer texts point into the buffer being replaced, so it has to outlive the copying.
  EXPECT_EQ(chaine.nConcateneN(3, chaine.pszTexte(), L"-", chaine.pszTexte()), 0);
  EXPECT_EQ(Texte(chaine), L"ab-ab");
}

TEST_F(ChaineVMTest, ByteHelpersResizeConvertAndAppendToTheCapture) {
  CChaineVMA octets;
  EXPECT_EQ(ChaineVMRedimensionne(octets.ppVariable(), nullptr, 5), 0);
  EXPECT_EQ(octets.nLongueur(), 5);
  EXPECT_EQ(ChaineVMRedimensionne(octets.ppVariable(), nullptr, 3), 0);
  EXPECT_EQ(octets.nLongueur(), 5);  // without a source, the bytes already there stay

  CChaineVMA texte;
  EXPECT_EQ(ChaineVMAffecteN(texte.ppVariable(), L"abc", -1, 10, 1252), 0);
  EXPECT_EQ(texte.nLongueur(), 3);
  // Three letters, the 10 extra units asked for and one terminator make 14. The length stays 3, as
  // spare room does not count in it.
  EXPECT_GE(ox::EnteteDe(texte.pTexte())->nCapacite, 14u);
  EXPECT_EQ(std::string(texte.pszTexte()), "abc");

  CChaineVM large;
  EXPECT_EQ(nChaineVMAffecteDepuisCP(large.ppVariable(), "\xe9t\xe9", -1, 0, 1252), 0);
  EXPECT_EQ(Texte(large), L"\u00e9t\u00e9");
  // The euro sign and a byte that the code page leaves undefined, which keeps its own code point.
  EXPECT_EQ(nChaineVMAffecteDepuisCP(large.ppVariable(), "\x80\x81\x9d", 3, 0, 1252), 0);
  EXPECT_EQ(Texte(large), L"\u20ac\u0081\u009d");

  // Texts assigned through a code page replace the buffer; nothing to convert leaves none.
  CChaineVMA ansi;
  ansi.nAffecte("old", 3);
  // Only the first two units are converted, so the x stays out: the euro sign becomes 0x80 and the
  // accented letter 0xE9.
  EXPECT_EQ(nChaineVMAAffecte1252(ansi.ppVariable(), L"\u20ac\u00e9x", 2), 0);
  // Reading one byte past the length takes in the terminator, which is checked as the third byte.
  EXPECT_EQ(std::string(ansi.pszTexte(), ansi.nLongueur() + 1), std::string("\x80\xe9\0", 3));
  EXPECT_EQ(nChaineVMAAffecte1252(ansi.ppVariable(), L"abc", 0), 0);
  EXPECT_EQ(ansi.pTexte(), nullptr);
  EXPECT_EQ(nChaineVMAAffecte1252(ansi.ppVariable(), nullptr, 3), 0);
  EXPECT_EQ(ansi.pTexte(), nullptr);
  // The source has only four units, terminator included, so the length must be refused before
  // anything is read.
  EXPECT_EQ(nChaineVMAAffecte1252(ansi.ppVariable(), L"abc", 0x7FFFFF00), 108);

  // A length of -1 runs to the terminator; others count bytes, not characters. The five UTF-8
  // bytes give three characters, and four bytes in page 932 give two.
  const struct {
    const char* pszOctets;
    int64_t nLongueur;
    uint32_t nPageCode;
    std::wstring sAttendu;
  } cas[] = {
      {"\x93\xfa\x96\x7b", -1, 932, L"\u65e5\u672c"},
      {"\xc3\xa9t\xc3\xa9", 5, CP_UTF8, L"\u00e9t\u00e9"},
      {"abcdef", 3, 1252, L"abc"},
      {"\x80", -1, 1252, L"\u20ac"},
      {"", -1, 1252, L""},
  };
  for (const auto& c : cas) {
    CChaineVM cible;
    // An old text is put in first, so the row with the empty source shows that it gets cleared.
    cible.nAffecte(L"old", 3);
    EXPECT_EQ(ChaineVMAffecteAnsi(cible.ppVariable(), c.pszOctets, c.nLongueur, c.nPageCode), 0) << c.pszOctets;
    EXPECT_EQ(Texte(cible), c.sAttendu) << c.pszOctets;
  }
  CChaineVM cible;
  cible.nAffecte(L"old", 3);
  EXPECT_EQ(ChaineVMAffecteAnsi(cible.ppVariable(), nullptr, 3, 1252), 0);
  EXPECT_EQ(cible.pTexte(), nullptr);

  // A text given to a variable may be a part of the variable's own text.
  void* pVariable = nullptr;
  EXPECT_EQ(ChaineVMAffecteSz(&pVariable, L"abcdef"), 0);
  EXPECT_EQ(ChaineVMAffecteSz(&pVariable, static_cast<wchar_t*>(pVariable) + 2), 0);
  EXPECT_EQ(std::wstring(static_cast<wchar_t*>(pVariable)), L"cdef");
  EXPECT_EQ(ChaineVMAffecteSz(&pVariable, nullptr), 0);
  // Either a null variable or an empty text is accepted here.
  EXPECT_EQ(pVariable == nullptr ? std::wstring() : std::wstring(static_cast<wchar_t*>(pVariable)), L"");
  // A bare variable has no destructor to release its text, so it is done by hand.
  LibereChaineVM(pVariable);

  CChaineVMA capture;
  capture.nAffecte("ab", 2);
  // A second holder of the same buffer: the append to the capture has to detach, or "cd" would
  // show up in this string too.
  CChaineVMA autre(capture);
  gpclCibleCaptureMemoire = &capture;
  EXPECT_EQ(nAjouteCaptureMemoire("cd", 2), 0);
  // The global points at a local string, so it is cleared before that string goes out of scope.
  gpclCibleCaptureMemoire = nullptr;
  EXPECT_EQ(std::string(capture.pszTexte()), "abcd");
  EXPECT_EQ(std::string(autre.pszTexte()), "ab");
}

}  // namespace

namespace {

std::string Octets(const CChaineVMA& chaine) { return std::string(chaine.pszTexte(), chaine.nLongueur()); }

TEST_F(ChaineVMTest, ByteStringsShareAdoptAndConcatenateTheirBuffers) {
  CChaineVMA a;
  ASSERT_EQ(a.nAffecte("ab", 2), 0);
  CChaineVMA& memeChaine = a;
  // The count is one here: releasing the old buffer before taking the new one would free the very
  // text being assigned.
  a = memeChaine;  // assigned to itself, the string keeps its one reference
  EXPECT_EQ(nReferences(a.pTexte()), 1);
  CChaineVMA b;
  b = a;
  EXPECT_EQ(nReferences(a.pTexte()), 2);
  // The cast selects the move constructor, which takes b's pointer and its reference with it. The
  // count therefore stays at 2.
  CChaineVMA c(static_cast<CChaineVMA&&>(b));
  EXPECT_EQ(b.pTexte(), nullptr);
  EXPECT_EQ(c.pTexte(), a.pTexte());
  EXPECT_EQ(nReferences(a.pTexte()), 2);

  CChaineVMA d;
  d.PartageTexte(a.pTexte());
  EXPECT_EQ(nReferences(a.pTexte()), 3);
  // Adopting the pointer it already holds gives the caller's surplus reference back.
  ox::AjouteReferenceChaineVM(a.pTexte());
  // The count went from 3 to 4 with the reference added above. Adoption takes that one over, and
  // as d already holds its own, it drops back to 3.
  d.AdopteTexte(a.pTexte());
  EXPECT_EQ(nReferences(a.pTexte()), 3);

  // An empty destination shares the source; otherwise the destination gets a copy of its own with both texts.
  CChaineVMA vide;
  EXPECT_EQ(bConcateneA(vide, a), 0);
  EXPECT_EQ(vide.pTexte(), a.pTexte());
  CChaineVMA suite;
  suite.nAffecte("cd", 2);
  EXPECT_EQ(bConcateneA(d, suite), 0);
  EXPECT_EQ(Octets(d), "abcd");
  EXPECT_EQ(Octets(a), "ab");
  // Source and destination are the same string, so the four bytes to add have to survive the
  // growth of their own buffer.
  EXPECT_EQ(bConcateneA(d, d), 0);
  EXPECT_EQ(Octets(d), "abcdabcd");
  EXPECT_EQ(bConcateneA(d, CChaineVMA()), 0);
  EXPECT_EQ(Octets(d), "abcdabcd");
}

TEST_F(ChaineVMTest, CuttingAByteStringLeavesItsOtherHoldersWhole) {
  CChaineVMA a;
  ASSERT_EQ(a.nAffecte("abcdef", 6), 0);
  a.SetMarque(1);
  CChaineVMA b(a);
  b.Tronque(3);
  EXPECT_EQ(Octets(a), "abcdef");
  EXPECT_EQ(Octets(b), "abc");
  // Two zero bytes follow the three that are kept, at indexes 3 and 4.
  EXPECT_EQ(b.pTexte()[3], 0);
  EXPECT_EQ(b.pTexte()[4], 0);
  EXPECT_EQ(b.nFlags() & 1u, 0u) << "the cut string loses the marker";
  EXPECT_EQ(a.nFlags() & 1u, 1u);
  EXPECT_EQ(nReferences(a.pTexte()), 1);

  // A negative length, the current length and a longer one all leave the text alone; Tronque never
  // lengthens.
  for (int64_t n : {int64_t{-1}, int64_t{6}, int64_t{9}}) {
    a.Tronque(n);
    EXPECT_EQ(Octets(a), "abcdef") << n;
  }
  // Cutting to zero releases the buffer instead of keeping an empty one.
  a.Tronque(0);
  EXPECT_EQ(a.pTexte(), nullptr);
  CChaineVMA vide;
  vide.Tronque(0);
  vide.AjusteLongueur();
  EXPECT_EQ(vide.pTexte(), nullptr);
}

TEST_F(ChaineVMTest, AdjustingTheLengthStopsAtTheFirstZeroByteWritten) {
  CChaineVMA chaine;
  ASSERT_EQ(chaine.nAffecte("........", 8), 0);
  // The zero at index 2 sets the new length to 2; the d and the dots after it drop out of the
  // text.
  memcpy(chaine.pTexte(), "ab\0d", 4);
  chaine.AjusteLongueur();
  EXPECT_EQ(Octets(chaine), "ab");
  ASSERT_EQ(chaine.nAffecte("xyz", 3), 0);
  chaine.AjusteLongueur();
  EXPECT_EQ(Octets(chaine), "xyz") << "no zero byte within the length: nothing changes";
}

TEST_F(ChaineVMTest, ACharacterReplacedByUnderscoresInItsOwnCopy) {
  CChaineVM chaine(L"a[b]c[");
  CChaineVM partage(chaine);
  EXPECT_EQ(RemplaceCaractereVM(chaine, L'['), 2);
  EXPECT_STREQ(chaine.pszTexte(), L"a_b]c_");
  EXPECT_STREQ(partage.pszTexte(), L"a[b]c[") << "a shared buffer is copied first";
  // The text now holds two underscores, yet the answer is 0: replacing an underscore by itself
  // does not count.
  EXPECT_EQ(RemplaceCaractereVM(chaine, L'_'), 0);
  EXPECT_STREQ(chaine.pszTexte(), L"a_b]c_");
  CChaineVM vide;
  EXPECT_EQ(RemplaceCaractereVM(vide, L'['), 0);
}

}  // namespace
