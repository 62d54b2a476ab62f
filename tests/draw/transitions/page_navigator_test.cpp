// The swipe page navigator over a page source in memory: which pages it keeps loaded, what a release after a drag
// decides, and what removing pages does to the current one. The source records each page's loads, unloads and
// activations.
#include "draw/transitions/page_navigator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors/error.h"

namespace {

class Source;

// A page that tells the source what happens to it.
class Page : public CPageDefilement {
 public:
  // A page holds its source by reference and writes to it from its destructor, so the source must
  // outlive every page. The tests declare the source before the navigator, which destroys the
  // navigator first.
  explicit Page(Source& source) : source_(source) {}
  void Dessine(int32_t, CContexteDessin&, int32_t, int32_t) override {}
  void Decharge(int32_t index) override;
  void Active(int32_t index) override;
  void Desactive(int32_t index) override;
  bool bCharge(int32_t index, CXError*) override;
  void Replace(int32_t) override {}

 protected:
  // Being protected, it keeps the tests from deleting a page or putting one on the stack.
  ~Page() override;

 private:
  Source& source_;
};

class Source : public CSourcePages {
 public:
  bool bDefilementActif() override { return true; }
  CEffetTransition* pclCreeEffet() override { return nullptr; }
  int32_t nNbPages() override { return pages; }
  bool bPageIndisponible(int32_t) override { return false; }
  // The new page is handed over to the caller, and no test frees it. It is not counted in alive
  // until bCharge runs.
  CPageDefilement* pclCreePage(int32_t, CXError*) override { return new Page(*this); }
  int32_t nTailleCache() override { return cache; }
  // With 300 pixels to a page, half a page is 150, the boundary that the release cases test from
  // both sides.
  int32_t nTaillePage() override { return 300; }
  void CaptureSouris() override {}
  void LibereCaptureSouris() override {}
  void SignaleErreur(const CXError&) override {}
  void OnChangementPage(int32_t index, CPageDefilement*, int32_t reason) override {
    log.push_back("changed " + std::to_string(index) + " " + std::to_string(reason));
  }
  void OnRetour(int32_t reason) override { log.push_back("back " + std::to_string(reason)); }
  const uint32_t* pGetCouleurFond(uint32_t&) override { return nullptr; }
  void DebutChargement(int32_t&) override {}
  void FinChargement(int32_t) override {}
  bool bVertical() override { return false; }

  int32_t pages = 5;
  int32_t cache = 3;
  // Pages loaded and not yet destroyed: bCharge adds one, the destructor takes one off. It returns
  // to 0 only if each page created was loaded exactly once.
  int32_t alive = 0;
  std::vector<std::string> log;
};

Page::~Page() {
  --source_.alive;
  source_.log.push_back("released");
}
void Page::Decharge(int32_t index) { source_.log.push_back("unload " + std::to_string(index)); }
void Page::Active(int32_t index) { source_.log.push_back("activate " + std::to_string(index)); }
void Page::Desactive(int32_t index) { source_.log.push_back("deactivate " + std::to_string(index)); }
bool Page::bCharge(int32_t index, CXError*) {
  ++source_.alive;
  source_.log.push_back("load " + std::to_string(index));
  return true;
}

// The indexes that the cache holds, in order.
std::vector<int32_t> Cached(const CDefilementPages& navigator) {
  std::vector<int32_t> indexes;
  const CCachePages& cache = navigator.Cache();
  // Slots count from nPremier, so a first page of 1 and three slots give indexes 1, 2 and 3. Slots
  // without a page are skipped.
  for (int32_t i = 0; i < cache.nNombre(); ++i)
    if (cache.pclGetPage(cache.nPremier() + i)) indexes.push_back(cache.nPremier() + i);
  return indexes;
}

TEST(PageNavigator, ACacheOfThreeKeepsTheCurrentPageAndItsNeighboursAndTheLastTwoAtTheEnd) {
  const struct {
    int32_t cache, current;
    std::vector<int32_t> kept;
  } cases[] = {
      {3, 0, {0, 1}}, {3, 2, {1, 2, 3}}, {2, 2, {1, 2, 3}}, {3, 4, {3, 4}}, {-1, 2, {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "cache " << c.cache << ", page " << c.current);
    Source source;
    source.cache = c.cache;
    CDefilementPages navigator(source);
    // Visiting each page in turn gives the cache earlier pages to drop: for page 4 it passes
    // through 0 to 3, and only 3 may remain beside 4.
    for (int32_t i = 0; i <= c.current; ++i) navigator.SetPageCourante(i, ox::kPageFromProgram);
    EXPECT_EQ(navigator.nGetCourante(), c.current);
    // Without a limit the pages already visited stay too, so only a minimum count is checked.
    if (c.cache == -1)
      EXPECT_GE(Cached(navigator).size(), c.kept.size()) << "no limit drops nothing";
    else
      EXPECT_EQ(Cached(navigator), c.kept);
  }
}

TEST(PageNavigator, AReleaseAfterLessThanHalfAPageBouncesAndFromHalfOnTurnsIt) {
  // A positive distance moves the pointer left, toward the next page: 150 takes it from 400 to 250
  // and turns page 1 to 2. A negative one moves it right, toward page 0.
  const struct {
    int32_t distance, current;
    const char* told;
  } cases[] = {{149, 1, "back 1"}, {150, 2, "changed 2 10"}, {-150, 0, "changed 0 10"}, {-149, 1, "back 1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distance);
    Source source;
    CDefilementPages navigator(source);
    navigator.SetPageCourante(1, ox::kPageFromProgram);
    bool handled = false;
    navigator.OnBoutonEnfonce(POINT{400, 10}, handled);
    EXPECT_TRUE(handled);
    // Drops the entries of the set-up and the press, so that what is checked below comes from the
    // move and the release.
    source.log.clear();
    handled = false;
    navigator.OnDeplacement(POINT{400 - c.distance, 10}, handled);
    EXPECT_TRUE(handled);
    navigator.OnBoutonRelache(POINT{400 - c.distance, 10}, handled);
    EXPECT_EQ(navigator.nGetCourante(), c.current);
    ASSERT_FALSE(source.log.empty());
    EXPECT_EQ(source.log.back(), c.told);
    EXPECT_FALSE(navigator.bGlissement());
  }
}

TEST(PageNavigator, ADragTowardAMissingNeighbourBouncesWithItsReasonAndOnePageIgnoresThePress) {
  Source source;
  source.pages = 2;
  CDefilementPages navigator(source);
  navigator.SetPageCourante(1, ox::kPageFromProgram);
  bool handled = false;
  navigator.OnBoutonEnfonce(POINT{400, 10}, handled);
  // No move comes before this release, so its own point must supply the distance: 400 to 100 is a
  // whole page, well past half.
  navigator.OnBoutonRelache(POINT{100, 10}, handled);
  EXPECT_EQ(source.log.back(), "back 2") << "no page after the last";
  navigator.SetPageCourante(0, ox::kPageFromProgram);
  navigator.OnBoutonEnfonce(POINT{100, 10}, handled);
  navigator.OnBoutonRelache(POINT{400, 10}, handled);
  EXPECT_EQ(source.log.back(), "back 4") << "no page before the first";

  source.pages = 1;
  CDefilementPages single(source);
  // The earlier presses share this flag, so it is reset for the check below to mean something.
  handled = false;
  single.OnBoutonEnfonce(POINT{400, 10}, handled);
  EXPECT_FALSE(handled) << "one page cannot be swiped";
}

TEST(PageNavigator, RemovingTheLastCurrentPageMakesTheNewLastCurrentAndRemovingTheOnlyOneLeavesNone) {
  Source source;
  source.pages = 3;
  CDefilementPages navigator(source);
  navigator.SetPageCourante(2, ox::kPageFromProgram);
  // The count drops before the navigator is told, because the notice carries only the removed
  // index and the navigator asks the source for the rest.
  source.pages = 2;
  navigator.OnModificationPages(ox::kPageRemoved, 2);
  EXPECT_EQ(navigator.nGetCourante(), 1);
  source.pages = 1;
  navigator.OnModificationPages(ox::kPageRemoved, 1);
  EXPECT_EQ(navigator.nGetCourante(), 0) << "the flags let a single page be current";
  source.pages = 0;
  navigator.OnModificationPages(ox::kPageRemoved, 0);
  EXPECT_EQ(navigator.nGetCourante(), -1);
  // The navigator still exists here, so the removals themselves released the pages, not its
  // destructor.
  EXPECT_EQ(source.alive, 0) << "every page that left was released";
}

TEST(PageNavigator, EveryPageIsUnloadedBeforeItIsReleasedAlsoAtTheEnd) {
  // Declared outside the block so that the log can still be read once the navigator is gone.
  Source source;
  {
    CDefilementPages navigator(source);
    navigator.SetPageCourante(0, ox::kPageFromProgram);
    // A page placed away from the cached run empties the cache first.
    CPageDefilement* distant = navigator.pclGetPage(4);
    ASSERT_NE(distant, nullptr);
    EXPECT_EQ(Cached(navigator), (std::vector<int32_t>{4}));
    source.log.clear();
  }
  // The whole log is compared: page 4 was fetched but never made current, so no deactivation
  // appears.
  EXPECT_EQ(source.log, (std::vector<std::string>{"unload 4", "released"}));
  EXPECT_EQ(source.alive, 0);
}

}  // namespace
