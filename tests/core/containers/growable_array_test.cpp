// The growable array, the array of owned strings, the byte buffer and the stack.
#include "core/containers/growable_array.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"

namespace {

// Checks the containers' growth, editing, splitting, sorting and streaming by comparing whole
// contents, sizes and capacities with worked results. Arrays are flattened into standard vectors
// first, so one comparison covers both order and count. Most tests carry one container through
// successive edits, so an expected value depends on the steps before it and reordering calls
// changes the results. The byte buffer tests write to a memory stream, go back to its start and
// read in the order of writing.
std::vector<int> Items(const CTableau<int>& array) { return std::vector<int>(array.begin(), array.end()); }

// Capacities are recorded only when they change. Index 100 holds 101 only if the first 101
// additions each grew the array by one; the next two growths add 20, giving 121 and 141.
TEST(GrowableArray, GrowsByItsStepAndByTwentyPastAHundredSmallElements) {
  CTableau<int> small(1);
  std::vector<int> capacities;
  for (int i = 0; i < 141; ++i) {
    small.Ajoute(i);
    if (capacities.empty() || capacities.back() != small.nCapacite()) capacities.push_back(small.nCapacite());
  }
  EXPECT_EQ(capacities[100], 101);
  EXPECT_EQ(capacities[101], 121);
  EXPECT_EQ(capacities[102], 141);

  struct Large {
    char bytes[300];
  };
  CTableau<Large> large(1);
  for (int i = 0; i < 103; ++i) large.Ajoute(Large{});
  EXPECT_EQ(large.nCapacite(), 103);  // elements of more than 256 bytes keep growing by one
}

TEST(GrowableArray, ReservesInWholeSteps) {
  CTableau<int> array(8);
  // Reserve gives exactly the requested 5, without rounding up to the step of 8.
  array.Reserve(5);
  EXPECT_EQ(array.nCapacite(), 5);
  array.ReservePlus(7);  // 2 missing: rounded up to one step of 8
  EXPECT_EQ(array.nCapacite(), 13);
  EXPECT_EQ(array.nPas(), 8);
}

TEST(GrowableArray, AssignsPastTheEndWithFill) {
  CTableau<int> array(5);
  // The arguments are index, value and fill. Index 10 needs 11 elements, which steps of 5 round up
  // to a capacity of 15; the ten slots before it take -1.
  array.AffecteA(10, 7, -1);
  EXPECT_EQ(array.nCapacite(), 15);
  EXPECT_EQ(array.nNombre(), 11);
  EXPECT_EQ(Items(array), (std::vector<int>{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 7}));
  array.AffecteA(0, 3, 0);
  // Index 11 equals the count, so the array grows by one element and there is no gap to fill.
  array.AffecteA(11, 4, 0);
  EXPECT_EQ(array[0], 3);
  EXPECT_EQ(array[11], 4);
}

TEST(GrowableArray, InsertsRemovesMovesAndSwaps) {
  CTableau<int> array(4);
  for (int i : {1, 2, 3, 4, 5}) array.Ajoute(i);
  array.Insere(0, 0);
  // Six elements are present by now, so index 6 is the end: inserting at the count appends.
  array.Insere(6, 6);
  EXPECT_EQ(Items(array), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  array.Supprime(3);
  EXPECT_EQ(Items(array), (std::vector<int>{0, 1, 2, 4, 5, 6}));
  // The destination is the element's final index, counted after its removal: 0 leaves the front
  // and ends at index 4, while 1, 2, 4 and 5 shift down.
  array.Deplace(0, 4);
  EXPECT_EQ(Items(array), (std::vector<int>{1, 2, 4, 5, 0, 6}));
  array.Deplace(5, 1);
  EXPECT_EQ(Items(array), (std::vector<int>{1, 6, 2, 4, 5, 0}));
  array.Echange(0, 5);
  EXPECT_EQ(Items(array), (std::vector<int>{0, 6, 2, 4, 5, 1}));
  // An element taken from the array itself while it grows.
  CTableau<int> full(1);
  full.Ajoute(9);
  // The step of 1 leaves no spare room after the first addition, so this one must grow the
  // storage. The value has to survive that growth even if the argument refers to the old block.
  full.Ajoute(full[0]);
  EXPECT_EQ(Items(full), (std::vector<int>{9, 9}));
}

TEST(GrowableArray, ShrinksOnlyPastTheSlackLimit) {
  CTableau<int> array(100);
  for (int i = 0; i < 100; ++i) array.Ajoute(i);
  while (array.nNombre() > 70) array.SupprimeEtAjuste(0);
  // Thirty unused places are tolerated. The next removal leaves 69 elements and 31 unused places,
  // and the capacity then drops straight to the count.
  EXPECT_EQ(array.nCapacite(), 100);
  array.SupprimeEtAjuste(0);
  EXPECT_EQ(array.nCapacite(), 69);
  EXPECT_EQ(array.Ajuste(), 69);
  while (array.nNombre()) array.Supprime(0);
  // Adjusting an empty array releases its storage altogether, so the data pointer becomes null.
  EXPECT_EQ(array.Ajuste(), 0);
  EXPECT_EQ(array.pDonnees(), nullptr);
}

TEST(GrowableArray, FillsCopiesReordersAndMoves) {
  CTableau<int> array(3);
  array.Remplit(5, 3);
  EXPECT_EQ(Items(array), (std::vector<int>{5, 5, 5}));
  CTableau<int> source(2);
  for (int i = 0; i < 8; ++i) source.Ajoute(i);
  array.Copie(source);
  EXPECT_EQ(Items(array), Items(source));

  // Leading run [0, 2), then the runs {5, 2} and {2, 2}; elements past them keep their places.
  const ox::UntypedArray::Run runs[] = {{5, 2}, {2, 2}};
  // Each run is a start and a count, read from the original contents: 5, 6 overwrite positions 2
  // and 3, yet the second run still yields the old 2, 3. Runs need not form a permutation: here 4
  // disappears and 6 appears twice.
  array.Reordonne(2, runs, 2);
  EXPECT_EQ(Items(array), (std::vector<int>{0, 1, 5, 6, 2, 3, 6, 7}));

  CTableau<int> moved(std::move(array));
  EXPECT_EQ(moved.nNombre(), 8);
  EXPECT_EQ(array.nNombre(), 0);  // NOLINT(bugprone-use-after-move): what a move leaves behind is the point
  EXPECT_EQ(array.pDonnees(), nullptr);
}

std::vector<std::wstring> Strings(const CTableauChaines& array) {
  std::vector<std::wstring> result;
  // A null text gets a visible marker, because a standard string cannot be built from a null
  // pointer and an empty one would hide the difference.
  for (const CChaine* s : array) result.push_back(s->psz() ? s->psz() : L"<null>");
  return result;
}

TEST(StringArray, JoinsAndSplits) {
  CTableauChaines array;
  for (const wchar_t* s : {L"a", L"b", L"c"}) array.Ajoute(s);
  CChaine joined;
  ASSERT_TRUE(array.bJoint(joined, L", "));
  EXPECT_STREQ(joined.psz(), L"a, b, c");

  CTableauChaines one;
  one.Ajoute(L"");
  CChaine single;
  ASSERT_TRUE(one.bJoint(single, nullptr));
  ASSERT_NE(single.psz(), nullptr);  // one empty string gives the one-terminator form
  EXPECT_EQ(single.nLongueur(), 0);
  CChaine untouched(L"keep");
  // Joining no elements succeeds but leaves the destination as it was, so a caller must not expect
  // it to be cleared.
  EXPECT_TRUE(CTableauChaines().bJoint(untouched, L","));
  EXPECT_STREQ(untouched.psz(), L"keep");

  CTableauChaines parts;
  // Two adjacent separators enclose an empty piece, which is kept.
  parts.DecoupeTexte(L"x;;y", L";");
  EXPECT_EQ(Strings(parts), (std::vector<std::wstring>{L"x", L"", L"y"}));
  // Nothing cuts the text at an empty separator (every element would be empty and present, without end).
  for (const wchar_t* separator : {L"", static_cast<const wchar_t*>(nullptr)}) {
    // Splitting replaces the previous contents: the three earlier pieces are gone and only the
    // whole text remains.
    parts.DecoupeTexte(L"x;y", separator);
    EXPECT_EQ(Strings(parts), (std::vector<std::wstring>{L"x;y"}));
  }
  parts.Decoupe(CChaine(), L"");
  EXPECT_EQ(parts.nNombre(), 0);
}

TEST(StringArray, EditsSearchesAndSorts) {
  CTableauChaines array;
  array.AjouteNFois(L"z", 2);
  // Only the first 3 characters are taken, giving "abc".
  array.AjouteN(L"abcdef", 3);
  array.Insere(L"B", 0);
  array.Remplace(L"y", 1);
  EXPECT_EQ(Strings(array), (std::vector<std::wstring>{L"B", L"y", L"z", L"abc"}));
  EXPECT_EQ(array.nCherche(L"z", true, 0), 2);
  // With true as the second argument case counts, so "b" does not match "B". The last argument is
  // the starting index, which is why a search from 3 misses the "z" at 2.
  EXPECT_EQ(array.nCherche(L"b", true, 0), -1);
  EXPECT_EQ(array.nCherche(L"z", true, 3), -1);
  // The plain sort goes by character code, putting "B" (66) before "abc" (97).
  array.Trie();
  EXPECT_EQ(Strings(array), (std::vector<std::wstring>{L"B", L"abc", L"y", L"z"}));
  array.TrieSansCasse();
  EXPECT_EQ(Strings(array), (std::vector<std::wstring>{L"abc", L"B", L"y", L"z"}));
  // Descending order respects case too: "abc" comes before "B", where ignoring case would give the
  // reverse.
  array.TrieDecroissant();
  EXPECT_EQ(Strings(array), (std::vector<std::wstring>{L"z", L"y", L"abc", L"B"}));
  array.SupprimeFin(2);
  array.Supprime(0);
  EXPECT_EQ(Strings(array), (std::vector<std::wstring>{L"y"}));

  CChaine taken(L"taken");
  array.AjoutePrend(taken);
  EXPECT_EQ(taken.psz(), nullptr);
  CTableauChaines copy;
  copy.AjouteTableau(array);
  // Appending an array to itself must copy only the elements present at the start, so two become
  // four and the loop ends.
  copy.AjouteTableau(copy);
  EXPECT_EQ(Strings(copy), (std::vector<std::wstring>{L"y", L"taken", L"y", L"taken"}));
  copy.Vide();
  EXPECT_EQ(copy.nNombre(), 0);
}

TEST(StringArray, TakesStringsAndMovesWhole) {
  CTableauChaines array;
  const CChaine nulle;
  array.AjouteChaine(CChaine(L"b"));
  array.AjouteChaine(nulle);  // a null string goes in as the empty text
  array.InsereChaine(CChaine(L"a"), 0);
  array.InsereChaine(CChaine(L"x"), 9);  // past the end: nothing
  // Insertion accepts an index equal to the count, here 3, whereas replacement at the count, 4
  // below, does nothing.
  array.InsereChaine(CChaine(L"c"), 3);  // at the end
  array.RemplaceChaine(CChaine(L"B"), 1);
  array.RemplaceChaine(CChaine(L"x"), 4);  // past the end: nothing
  array.AjouteNSansErreur(L"defg", 2);
  EXPECT_EQ(Strings(array), (std::vector<std::wstring>{L"a", L"B", L"<null>", L"c", L"de"}));

  CTableauChaines other;
  other.Ajoute(L"old");
  other = std::move(array);
  EXPECT_EQ(Strings(other), (std::vector<std::wstring>{L"a", L"B", L"<null>", L"c", L"de"}));
  EXPECT_EQ(array.nNombre(), 0);  // NOLINT(bugprone-use-after-move): the source is left empty
}

TEST(ByteBuffer, StreamsItsSizeAndBytes) {
  CFluxMemoire stream;
  CTampon empty;
  empty.EcritFlux(stream);
  const uint8_t bytes[] = {1, 2, 3};
  CTampon three(bytes, 3);
  three.EcritFlux(stream);
  // Each buffer is a 4-byte size followed by its bytes: 4 for the empty one plus 4 + 3 for the
  // other makes 11.
  ASSERT_EQ(stream.nTaille(), 11u);
  EXPECT_EQ(std::vector<uint8_t>(stream.pDonnees(), stream.pDonnees() + 4), (std::vector<uint8_t>{0, 0, 0, 0}));

  stream.Positionne(0, ox::kSeekFromStart);
  CTampon read;
  read.LitFlux(stream);
  EXPECT_EQ(read.nTaille(), 0u);
  EXPECT_EQ(read.pOctets(), nullptr);
  // The second read continues where the first stopped, at offset 4, and reuses a buffer that was
  // just read as empty.
  read.LitFlux(stream);
  ASSERT_EQ(read.nTaille(), 3u);
  EXPECT_EQ(read.pOctets()[2], 3);
}

TEST(ByteBuffer, RefusesASizeLargerThanTheBytesThatFollow) {
  CFluxMemoire stream;
  // The size announces 1000 bytes but only the 4 of the next integer follow. The read must throw
  // and leave the buffer empty.
  stream.EcritEntier(1000);
  stream.EcritEntier(7);
  stream.Positionne(0, ox::kSeekFromStart);
  CTampon read;
  try {
    read.LitFlux(stream);
    ADD_FAILURE() << "the size was accepted";
  } catch (const CXError& error) {
    EXPECT_EQ(error.nIdentifiant, 10011u);
  }
  EXPECT_EQ(read.nTaille(), 0u);
}

TEST(ByteBuffer, ReadsItsBytesFromAPackedBodyAfterItsSizeInTheLeadingPart) {
  CFluxMemoire stream;
  stream.Initialise(0, ox::kCompressionBody, 0);
  stream.FixeDebutCompression(4);  // the size word stays plain, the bytes go to the compressed body
  const std::vector<uint8_t> bytes(100, 0x41);
  CTampon(bytes.data(), uint32_t(bytes.size())).EcritFlux(stream);
  stream.nRembobine();
  ASSERT_TRUE(stream.bCorpsCompresse());
  // Stored plainly, the size and bytes would take 4 + 100 = 104, so a smaller total shows the body
  // was packed. The read must therefore not judge the announced 100 against the packed length.
  ASSERT_LT(stream.nTaille(), 104u);

  CTampon read;
  read.LitFlux(stream);
  ASSERT_EQ(read.nTaille(), 100u);
  EXPECT_EQ(std::vector<uint8_t>(read.pOctets(), read.pOctets() + 100), bytes);
}

TEST(Stack, PushesAndPopsRecords) {
  struct Record {
    int a;
    double b;
  };
  CPile<Record> stack;
  stack.pEmpile({1, 1.5});
  stack.pEmpile({2, 2.5});
  EXPECT_EQ(stack.nNombre(), 2);
  EXPECT_EQ(stack.pSommet()->a, 2);
  Record top{};
  // Popping copies the top record out before removing it; bSupprimeSommet removes without copying.
  // Both answer false once the stack is empty.
  ASSERT_TRUE(stack.bDepile(top));
  EXPECT_EQ(top.a, 2);
  EXPECT_TRUE(stack.bSupprimeSommet());
  EXPECT_FALSE(stack.bDepile(top));
  EXPECT_FALSE(stack.bSupprimeSommet());
}

}  // namespace
