// The transition settings: defaults, categories, allowed kinds, and the records pinned by hand.
#include "draw/transitions/transition_settings.h"

#include <gtest/gtest.h>

#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"

namespace {

// A settings object of the test's own, released with the holder.
struct Settings : ox::Reference<CParametresTransition> {
  // The host number selects the defaults. With 0, situation 20 has a kind of its own; with the two
  // named hosts it has none.
  explicit Settings(int32_t host = 0) : Reference(Adopt(new CParametresTransition(host))) {}
};

// Sizes are not worked out here: each caller writes them by hand, so a record may also be made
// wrong on purpose.
void Words(CFluxMemoire& stream, std::initializer_list<uint32_t> words) {
  for (uint32_t w : words) stream.EcritEntier(w);
}

TEST(TransitionSettings, DefaultsByHostAndSituation) {
  Settings settings;
  ASSERT_NE(settings->pclCherche(3), nullptr);
  EXPECT_EQ(settings->pclCherche(3)->nGenre, 1);
  EXPECT_EQ(settings->pclCherche(3)->nDuree, 1500);
  EXPECT_EQ(settings->pclCherche(25)->nGenre, 26);
  EXPECT_EQ(settings->pclCherche(18)->nGenre, 19);
  EXPECT_EQ(settings->pclCherche(2)->nNombreProprietes(), 0) << "no transition, no duration to show";
  EXPECT_EQ(settings->pclCherche(17), nullptr);
  EXPECT_EQ(settings->Liste().nNombre(), 31);
  // Position 4 holds situation 9, so the list is not sorted by situation and a position must not
  // be taken for one.
  EXPECT_EQ(settings->Liste().Entree(4)->nSituation, 9) << "the order of the defaults";
  for (int32_t host : {ox::kTransitionNoHost, ox::kTransitionHostWithoutPageEffects}) {
    Settings without(host);
    EXPECT_EQ(without->pclCherche(20)->nGenre, ox::kTransitionNone);
    // The duration stays in the table even where the kind is none.
    EXPECT_EQ(without->pclCherche(20)->nDuree, 300);
    EXPECT_EQ(without->pclCherche(24)->nDuree, 600);
  }
  // Situation 3 is among the defaults already; adding it again must not change what a lookup
  // finds.
  settings->Ajoute(3, 7, 10);
  EXPECT_EQ(settings->pclCherche(3)->nGenre, 1) << "the first entry stays";
}

TEST(TransitionSettings, CategoriesAndAllowedKinds) {
  EXPECT_EQ(ox::nCategorieSituation(33), 1);
  EXPECT_EQ(ox::nCategorieSituation(29), 14);
  EXPECT_EQ(ox::nCategorieSituation(17), 0);
  // The second argument is a position: a caller counts up from 0 until it meets
  // kTransitionListEnd. Situation 18 allows a single kind, while 13 goes on into the common list.
  EXPECT_EQ(ox::nGenrePermis(18, 0), 19);
  EXPECT_EQ(ox::nGenrePermis(18, 1), ox::kTransitionListEnd);
  EXPECT_EQ(ox::nGenrePermis(13, 1), 1) << "the common list follows";
  EXPECT_EQ(ox::nGenrePermis(5, 10), 10);
  EXPECT_EQ(ox::nGenrePermis(5, 33), ox::kTransitionListEnd);
  Settings settings;
  {
    const auto list = ox::Reference<CListeSituations>::Adopt(settings->pclListeCategorie(4));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->nNombre(), 4);
    EXPECT_EQ(ox::Reference<CEntreeTransition>::Adopt(list->pclGetEntree(0))->nSituation, 5);
    // A position equal to the count gives null, so a loop may run until null.
    EXPECT_EQ(list->pclGetEntree(4), nullptr);
  }
  EXPECT_EQ(settings->pclListeCategorie(17), nullptr);
}

TEST(TransitionSettings, RecordsArePinnedWordByWord) {
  Settings settings;
  CFluxMemoire written;
  settings->Sauve(written);
  // settings {3401, size, list, option}; list {2401, size, count, entries}; entry {1401, size, situation,
  // value}; value {401, 12, kind, duration}; each size counts from itself.
  written.nRembobine();
  EXPECT_EQ(written.LitEntier(), 3401u);
  const uint32_t size = written.LitEntier();
  EXPECT_EQ(written.LitEntier(), 2401u);
  // The list's own size is passed over; the settings size checked below spans the list and covers
  // its length.
  written.LitEntier();
  EXPECT_EQ(written.LitEntier(), 31u);
  EXPECT_EQ(written.LitEntier(), 1401u);
  EXPECT_EQ(written.LitEntier(), 24u);
  EXPECT_EQ(written.LitEntier(), 1u);
  EXPECT_EQ(written.LitEntier(), 401u);
  EXPECT_EQ(written.LitEntier(), 12u);
  EXPECT_EQ(int32_t(written.LitEntier()), 1000);
  EXPECT_EQ(written.LitEntier(), 0u);
  // The size word itself takes 4 bytes, the list's version, size and count 12, the option 4. An
  // entry is its version word plus the 24 bytes its size states, so 31 entries of 28 give 868 and
  // the total is 888.
  EXPECT_EQ(size, 4 + 12 + 31 * 28 + 4);

  // A later version with words of its own at every level is read, its extra words skipped.
  CFluxMemoire later;
  // Counted from the size word itself, 56 bytes are the last 14 words, 40 the list's 10, 28 the
  // entry's 7 and 16 the value's 4. The extra words are 99 at the end of the value and 77 after
  // the option 5; a reader that did not skip 99 would take it for the option.
  Words(later, {3500, 56, 2450, 40, 1, 1450, 28, 7, 450, 16, 12, 900, 99, 5, 77});
  later.nRembobine();
  settings->Charge(later);
  // The loaded list replaces the 31 defaults instead of adding to them.
  ASSERT_EQ(settings->Liste().nNombre(), 1);
  EXPECT_EQ(settings->pclCherche(7)->nGenre, 12);
  EXPECT_EQ(settings->pclCherche(7)->nDuree, 900);
  EXPECT_EQ(settings->nOption, 5);
}

TEST(TransitionSettings, AVersionOutOfRangeStopsTheLoadAndKeepsWhatWasRead) {
  Settings settings;
  CFluxMemoire stream;
  // The sizes are all right; only the second entry's value carries version 600, where 450 was
  // still accepted above. Its neighbour, situation 4 with kind 3, is complete before that point
  // and stays.
  Words(stream, {3401, 76, 2401, 64, 2, 1401, 24, 4, 401, 12, 3, 100, 1401, 24, 5, 600, 12, 3, 100, 0});
  stream.nRembobine();
  try {
    settings->Charge(stream);
    // Reached only if Charge does not throw; without it a silent load would pass.
    ADD_FAILURE() << "a value of version 600 is refused";
  } catch (const CXError& error) {
    EXPECT_EQ(int32_t(error.nIdentifiant), 10084);
  }
  ASSERT_EQ(settings->Liste().nNombre(), 1);
  EXPECT_EQ(settings->pclCherche(4)->nGenre, 3);
  CFluxMemoire old;
  // One below the version that Sauve writes. The settings record's own version is refused with a
  // different error from the value's.
  Words(old, {3400, 8, 0});
  old.nRembobine();
  try {
    settings->Charge(old);
    ADD_FAILURE();
  } catch (const CXError& error) {
    EXPECT_EQ(int32_t(error.nIdentifiant), 10014);
  }
}

TEST(TransitionSettings, ThroughACallersBufferAndTheDurationAsAProperty) {
  Settings settings;
  settings->nOption = 3;
  CTampon buffer;
  settings->Sauve(buffer);
  // This host's default for situation 20 is no transition, so the kind found after the load can
  // only come from the buffer.
  Settings read(ox::kTransitionNoHost);
  read->Charge(buffer);
  EXPECT_EQ(read->nOption, 3);
  ASSERT_EQ(read->Liste().nNombre(), 31);
  EXPECT_EQ(read->pclCherche(20)->nGenre, 1202) << "the saved table, not the host's defaults";

  // A list of one category goes through a buffer too; an empty buffer reads nothing.
  {
    const auto flips = ox::Reference<CListeSituations>::Adopt(settings->pclListeCategorie(7));
    CTampon listed;
    flips->Sauve(listed);
    const auto copy = ox::Reference<CListeSituations>::Adopt(new CListeSituations);
    // Loading from an empty buffer neither throws nor adds entries, and the same list can still be
    // loaded afterwards.
    copy->Charge(CTampon());
    EXPECT_EQ(copy->nNombre(), 0);
    copy->Charge(listed);
    ASSERT_EQ(copy->nNombre(), 2);
    EXPECT_EQ(copy->Entree(1)->nSituation, 19);
  }

  // A value with a transition shows its duration as its one property.
  CValeur duration;
  {
    // The third entry is situation 3. Both getters hand out a reference that the caller has to
    // release, hence the Adopt on each.
    const auto entry = ox::Reference<CEntreeTransition>::Adopt(settings->Liste().pclGetEntree(2));
    const auto value = ox::Reference<CValeurTransition>::Adopt(entry->pclGetValeur());
    ASSERT_TRUE(value->bGetPropriete(0, duration));
    EXPECT_EQ(nValeurEntier(duration), 1500);
    EXPECT_TRUE(value->bSetPropriete(0, CValeur(900)));
    // The value is shared with the settings, not a copy: a change made through the property shows
    // in the table.
    EXPECT_EQ(settings->pclCherche(3)->nDuree, 900);
    EXPECT_FALSE(value->bGetPropriete(1, duration));
  }
  EXPECT_FALSE(settings->pclCherche(2)->bGetPropriete(0, duration)) << "no transition, no duration";
}

}  // namespace
