// Alternative layouts of a window: the layout's record (pinned byte for byte, and its older versions), its values,
// the choice of the layout that suits a size, applying one, and the steps of the animated change.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "bridge/vm/vm_string_buffer.h"
#include "controls/base/container_fixture.h"
#include "controls/base/control_geometry.h"
#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"
#include "draw/layouts/control_layout.h"
#include "draw/layouts/layout_host.h"
#include "draw/layouts/window_layouts.h"

using ox::test::ChampSimple;

namespace {

using Bytes = std::vector<uint8_t>;

// Puts the lowest byte first whatever the machine's own order, so the expected records are fixed
// byte for byte.
void Word(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
void Word64(Bytes& b, uint64_t v) {
  Word(b, uint32_t(v));
  Word(b, uint32_t(v >> 32));
}

// A host with a frame of 16 × 39 and the controls it is given.
struct HoteTest : ox::IHoteAgencements {
  // Keyed by control identifier. The pointers are borrowed: each Champ releases its own control.
  std::map<uint64_t, CChamp*> champs;
  int32_t nDpi = 96;
  int32_t nLargeur = 640;
  int32_t nHauteur = 480;
  bool bApercu = false;
  int nReplacements = 0;
  int nRedessins = 0;
  // The answer given to every animation request; a test changes it to choose between an animated
  // change and an immediate one.
  int32_t nEffet = ox::kEffetDeplacementChamps;
  int32_t nTransitionLancee = 0;

  CFenetre* pclGetFenetreHote() override { return reinterpret_cast<CFenetre*>(this); }
  CChamp* pclChampIdentifiant(uint64_t n) override {
    auto it = champs.find(n);
    return it == champs.end() ? nullptr : it->second;
  }
  void ListeChamps(std::vector<CChamp*>& liste) override {
    for (auto& [n, pclChamp] : champs) liste.push_back(pclChamp);
  }
  int32_t nGetDpiHote() override { return nDpi; }
  void GetLongueursCadre(int32_t& l, int32_t& h) override {
    l = 16;
    h = 39;
  }
  bool bModeApercu() override { return bApercu; }
  void AppliqueTailleAgencement(int32_t l, int32_t h) override {
    nLargeur = l;
    nHauteur = h;
  }
  void ReplaceChamps() override { ++nReplacements; }
  void GetTailleCourante(int32_t& l, int32_t& h) override {
    l = nLargeur;
    h = nHauteur;
  }
  bool bAnimationsPermises() override { return true; }
  int32_t nRequeteAnimation(int32_t, int32_t& v) override {
    v = 0;
    return nEffet;
  }
  // Only notes the timer code. No timer runs, so the tests play the steps themselves through
  // AppliqueEtape.
  void LanceTransition(int32_t, int32_t, int32_t nMinuterie) override { nTransitionLancee = nMinuterie; }
  void Redessine() override { ++nRedessins; }
};

struct Champ {
  explicit Champ(uint64_t n) {
    p->SetIdentifiant(n);
    p->SetNom(L"C");
  }
  ~Champ() { p->nLibereReference(); }
  // This initializer runs before the constructor's body, although it stands last, so p is valid
  // there. The reference it starts with is the one the destructor releases.
  ChampSimple* p = new ChampSimple;
};

// Version 6, as written: name "Wide", 800 × 560 at 96 DPI, options 0x20, the reserved word, DPI 96, two words 3 and 4,
// two controls: one placed (x 10, width 200) and one with a description buffer of three bytes; the closing block
// with the animation mode 1.
Bytes Version6(uint32_t nReserve) {
  Bytes b;
  Word(b, 6);
  // The name goes through the stream's own writer to get its compact form; the rest is laid out by
  // hand.
  CFluxMemoire nom;
  nom.EcritChaineUTF8(L"Wide", true);
  b.insert(b.end(), nom.pDonnees(), nom.pDonnees() + nom.nTaille());
  for (uint32_t v : {800u, 560u, 0x20u, nReserve, 96u, 3u, 4u, 2u}) Word(b, v);
  Word64(b, 0x11);
  Word(b, 2);
  // Pairs of key and value: key 30 holds the x of 10, key 32 the width of 200. The word 2 before
  // them is the number of pairs.
  for (uint32_t v : {30u, 10u, 32u, 200u}) Word(b, v);
  Word64(b, 0x22);
  Word(b, 1);
  // A buffer value has its length between the key and the bytes, and the bytes are not padded.
  Word(b, 284);
  Word(b, 3);
  for (uint8_t o : {0xAA, 0xBB, 0xCC}) b.push_back(o);
  // The first word is the size of the block in bytes and counts itself: five words of 4 make 20.
  for (uint32_t v : {20u, 1u, 0u, 0u, 0u}) Word(b, v);
  return b;
}

CFluxMemoire Flux(const Bytes& b) {
  CFluxMemoire flux;
  flux.Ecrit(b.data(), uint32_t(b.size()));
  // Writing leaves the position at the end, so without this a reader would find nothing.
  flux.Positionne(0, ox::kSeekFromStart);
  return flux;
}

Bytes Contenu(CFluxMemoire& flux) { return Bytes(flux.pDonnees(), flux.pDonnees() + flux.nTaille()); }

class LayoutTest : public ::testing::Test {
 protected:
  void SetUp() override { ox::test::Allocateur(); }
  HoteTest hote;
  // Declared after the host it points to, so that it is destroyed before it.
  CListeAgencements liste{&hote};
};

TEST_F(LayoutTest, TheVersion6RecordReadsItsFieldsAndWritesTheSameBytes) {
  // The reserved word is 7 rather than 0, so that a reader that kept it would be noticed.
  const Bytes octets = Version6(7);
  CFluxMemoire flux = Flux(octets);
  const auto d = ox::Reference<CDispositionChamps>::Adopt(liste.pclNouvelAgencement());
  d->Lit(flux);
  // Nothing may remain: a record is followed directly by other data, so the reader must consume
  // exactly its own bytes.
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_STREQ(d->pszGetNom(), L"Wide");
  EXPECT_EQ(d->nGetLargeur(), 800);
  EXPECT_EQ(d->nGetOptions(), 0x20);
  EXPECT_EQ(d->nGetModeAnimation(), 1);
  ParametresDisposition p{};
  d->GetParametres(&p);
  EXPECT_EQ(p.nReserve, 0) << "the reserved word is not read back";
  EXPECT_EQ(p.nMot1, 3);
  EXPECT_EQ(p.nMot2, 4);
  ASSERT_EQ(d->nGetNbChamps(), 2);
  EXPECT_FALSE(d->bTrie()) << "records read stay unsorted until they are bound";
  const CValeursChamp& tampon = *d->pclGetChamp(1);
  EXPECT_EQ(tampon.nIdentifiant, 0x22u);
  CChaineVMA lu;
  ASSERT_EQ(tampon.tabValeurs[0]->valeur.nGetTamponVM(lu), 0);
  ASSERT_EQ(lu.nLongueur(), 3);
  // Where char is signed, 0xCC would read as a negative number and never equal the constant
  // without the cast.
  EXPECT_EQ(uint8_t(lu.pTexte()[2]), 0xCC);

  CFluxMemoire ecrit;
  d->Ecrit(ecrit);
  EXPECT_EQ(Contenu(ecrit), Version6(0)) << "the same bytes, but the reserved word, which a layout read holds as 0";
}

TEST_F(LayoutTest, OlderRecordsTranslateTheirKindAndKeepWhatTheyLack) {
  struct Cas {
    // Versions 1 to 5 hold a kind where version 6 holds options, and the reader turns one into the
    // other.
    uint32_t nVersion;
    uint32_t nGenre;
    uint32_t nMot4;
    int32_t nOptions;
  };
  // The same kind can mean different things: 2 gives 0x40 in version 3 but nothing in version 1.
  // In version 4, kind 5 gives 0x200 only while the extra word is 0, and an unlisted kind such as
  // 9 gives no options.
  for (const Cas& c : {Cas{1, 2, 0, 0}, Cas{2, 4, 0, 0}, Cas{3, 2, 0, 0x40}, Cas{4, 5, 0, 0x200}, Cas{4, 5, 1, 0},
                       Cas{5, 6, 0, 0x10}, Cas{5, 9, 0, 0}}) {
    Bytes b;
    Word(b, c.nVersion);
    b.push_back(0);  // the compact empty name
    for (uint32_t v : {400u, 300u, c.nGenre, 0u, 96u}) Word(b, v);
    // Version 1 lacks these two words; a reader that expected them would take the control count
    // from the wrong place.
    if (c.nVersion >= 2) Word(b, 0), Word(b, 0);
    Word(b, 0);  // no controls
    if (c.nVersion >= 3) {
      // Each comparison adds 0 or 1, so the block has 3 words in version 3, 4 in version 4 and 5
      // in version 5: 12, 16 and 20 bytes, the size word included.
      const uint32_t nMots = 3 + (c.nVersion >= 4) + (c.nVersion >= 5);
      Word(b, 4 * nMots);
      Word(b, 5);  // the animation mode
      Word(b, 0);
      if (c.nVersion >= 4) Word(b, c.nMot4);
      if (c.nVersion >= 5) Word(b, 0);
    }
    b.push_back(0x5A);  // what follows the record
    CFluxMemoire flux = Flux(b);
    const auto d = ox::Reference<CDispositionChamps>::Adopt(liste.pclNouvelAgencement());
    d->Lit(flux);
    EXPECT_EQ(d->nGetOptions(), c.nOptions) << "version " << c.nVersion;
    // Versions 1 and 2 have no closing block, so the mode keeps its default of 2.
    EXPECT_EQ(d->nGetModeAnimation(), c.nVersion >= 3 ? 5 : 2) << "version " << c.nVersion;
    // Only the trailing byte may be left, which shows that each version stops exactly at its own
    // end.
    EXPECT_EQ(flux.nReste(), 1u) << "version " << c.nVersion;
  }
}

TEST_F(LayoutTest, AValueSetTwiceIsKeptOnceAndANewControlJoinsEveryLayout) {
  Champ a(1), b(2);
  const auto large = ox::Reference<CDispositionChamps>::Adopt(liste.pclNouvelAgencement());
  const auto etroit = ox::Reference<CDispositionChamps>::Adopt(liste.pclNouvelAgencement());
  const CValeur dix(10), vingt(20);
  large->SetValeur(a.p, ox::kCleX, &dix);
  large->SetValeur(a.p, ox::kCleX, &vingt);
  // The second call replaces the value under the same key instead of adding another, so the count
  // stays 1 and 20 is read back.
  EXPECT_EQ(large->nGetNbValeurs(a.p), 1);
  int32_t nCle = 0;
  CValeur lu;
  ASSERT_TRUE(large->GetValeur(a.p, 0, &nCle, &lu));
  EXPECT_EQ(nCle, ox::kCleX);
  EXPECT_EQ(nValeurEntier(lu), 20);
  EXPECT_NE(etroit->pclChercheChamp(a.p), nullptr) << "the other layout has a record for the control too";
  etroit->SetValeur(b.p, ox::kCleY, &dix);
  EXPECT_NE(large->pclChercheChamp(b.p), nullptr);
  liste.SupprimePropriete(a.p, ox::kCleX);
  EXPECT_EQ(large->pclChercheChamp(a.p), nullptr) << "a record left empty goes";
}

// The entries of the first layout answer for the list; removing an entry by its place removes it from every
// layout, bound or just read; inserting and removing layouts keep the current one.
TEST_F(LayoutTest, EntriesAreRemovedByPlaceFromEveryLayoutAndTheCurrentLayoutIsKept) {
  Champ a(1), b(2);
  EXPECT_EQ(liste.nNombreEntrees(), 0);
  EXPECT_EQ(liste.pclEntree(0), nullptr);
  const auto premier = ox::Reference<CDispositionChamps>::Adopt(liste.pclNouvelAgencement());
  const CValeur dix(10);
  premier->SetValeur(a.p, ox::kCleX, &dix);
  premier->SetValeur(b.p, ox::kCleY, &dix);
  EXPECT_EQ(liste.nNombreEntrees(), 2);
  EXPECT_TRUE(liste.bAPropriete(b.p, ox::kCleY));
  EXPECT_FALSE(liste.bAPropriete(b.p, ox::kCleX));
  CChamp* const premiere = liste.pclEntree(0);
  // The order of the entries is not that in which values were set, so either control may come
  // first; the checks below use whichever it was.
  ASSERT_TRUE(premiere == a.p || premiere == b.p);
  EXPECT_EQ(liste.pclEntree(2), nullptr);

  // A layout read from its record: its entries are not bound to their controls yet.
  CFluxMemoire flux = Flux(Version6(0));
  // Made outside the list and joined to it by InsereAgencement, so the test owns the first
  // reference and has to release it.
  auto* lu = new CDispositionChamps(&hote, nullptr);
  lu->Lit(flux);
  ASSERT_EQ(lu->nGetNbChamps(), 2);
  // After reading, an entry knows its control only by identifier; the pointer stays null until it
  // is bound.
  ASSERT_EQ(lu->pclGetChamp(0)->pclChamp, nullptr);
  liste.SetCourant(0);
  liste.InsereAgencement(lu, 0);
  lu->Release();  // the list holds its own reference
  EXPECT_EQ(liste.nIndice(lu), 0);
  EXPECT_EQ(liste.nGetCourant(), 1) << "the current layout moved one place on";
  EXPECT_EQ(liste.nNombreEntrees(), 2) << "now the read layout is the first";

  // The read layout has identifiers 0x11 and 0x22, the other one 1 and 2. No identifier is shared,
  // so the entry lost by each layout is the one at the same place.
  liste.SupprimeEntree(0);
  EXPECT_EQ(lu->nGetNbChamps(), 1) << "an entry not bound yet goes too";
  EXPECT_EQ(lu->pclGetChamp(0)->nIdentifiant, 0x22u);
  ASSERT_EQ(premier->nGetNbChamps(), 1);
  EXPECT_NE(premier->pclGetChamp(0)->pclChamp, premiere);
  liste.SupprimeEntree(5);  // no such place: nothing

  liste.SupprimeControle(premier->pclGetChamp(0)->pclChamp);
  EXPECT_EQ(premier->nGetNbChamps(), 0);
  // This removal goes by control, so the entry for 0x22, which belongs to another identifier,
  // stays.
  EXPECT_EQ(lu->nGetNbChamps(), 1);

  liste.SupprimeAgencement(0);
  EXPECT_EQ(liste.nNombre(), 1);
  EXPECT_EQ(liste.nGetCourant(), 0) << "the current layout moved back";
}

TEST_F(LayoutTest, TheChoiceTakesTheLayoutThatSuitsTheSize) {
  auto cree = [&](std::initializer_list<SIZE> tailles) {
    while (liste.nNombre()) liste.SupprimeAgencement(0);
    for (SIZE t : tailles) {
      const auto d = ox::Reference<CDispositionChamps>::Adopt(liste.pclNouvelAgencement());
      // Reference sizes given as outer sizes: the frame of the host is taken off.
      d->SetTaille96(t.cx ? t.cx - 16 : 0, t.cy ? t.cy - 39 : 0);
    }
  };
  cree({{800, 600}});
  EXPECT_EQ(liste.nChoisit(0, 0, 0, true, 100, 100), 0) << "one layout is always layout 0";
  cree({{800, 600}, {1280, 1024}});
  EXPECT_EQ(liste.nChoisit(0, 0, 0, true, 1024, 768), 0) << "the larger does not fit";
  // Both layouts fit here, and the larger one wins.
  EXPECT_EQ(liste.nChoisit(0, 0, 0, true, 1600, 1200), 1);
  cree({{1280, 1024}, {0, 0}});
  EXPECT_EQ(liste.nChoisit(0, 0, 0, true, 640, 480), 1) << "a layout for any size fits every screen";

  // A window's choice by its size: the largest layout that fits its outer size.
  cree({{400, 300}, {900, 600}, {600, 400}});
  ox::ContexteChoix c;
  c.nMasqueGenre = ox::nMasqueDeGenre(ox::kCritereTaille);
  // At 950 x 650 all three fit and 900 x 600 is the largest. At 899 x 700 that one is a single
  // pixel too wide, so 600 x 400 is taken although the height would do.
  for (auto [w, h, attendu] : {std::tuple{950, 650, 1}, {650, 450, 2}, {420, 320, 0}, {899, 700, 2}}) {
    c.nLargeur = w;
    c.nHauteur = h;
    c.bPaysage = w >= h;
    EXPECT_EQ(liste.nMeilleur(c), attendu) << w << " x " << h;
  }
  // Chosen without the size (width and height 0): nothing fits, so the largest wins.
  c.nLargeur = c.nHauteur = 0;
  EXPECT_EQ(liste.nMeilleur(c), 1);
  // The window's orientation counts before the size: a square window, which counts as landscape, takes the wide
  // layout over a tall one of the same area; a tall window takes the tall one.
  cree({{480, 300}, {300, 480}});
  // Both layouts fit each of these windows and have an area of 144,000, so the orientation alone
  // decides. The context carries it separately and it has to be set along with the size.
  for (auto [w, h, attendu] : {std::tuple{520, 520, 0}, {520, 600, 1}, {600, 520, 0}}) {
    c.nLargeur = w;
    c.nHauteur = h;
    c.bPaysage = h <= w;
    EXPECT_EQ(liste.nMeilleur(c), attendu) << w << " x " << h;
  }
}

TEST_F(LayoutTest, ApplyingPlacesTheControlsAndTellsTheHost) {
  Champ a(1);
  a.p->SetPosition(5, 5);
  a.p->SetTaille(50, 20);
  hote.champs[1] = a.p;
  const auto d = ox::Reference<CDispositionChamps>::Adopt(liste.pclNouvelAgencement());
  for (auto [nCle, n] : {std::pair{ox::kCleX, 100}, {ox::kCleY, 40}, {ox::kCleLargeur, 200}}) {
    const CValeur v(n);
    d->SetValeur(a.p, nCle, &v);
  }
  d->Applique();
  EXPECT_EQ(a.p->Geometrie().nX, 100);
  EXPECT_EQ(a.p->Geometrie().nY, 40);
  EXPECT_EQ(a.p->Geometrie().nLargeur, 200);
  // The layout has no value for the height, so the control keeps its own 20.
  EXPECT_EQ(a.p->Geometrie().nHauteur, 20);
  EXPECT_EQ(liste.nGetCourant(), 0);
  EXPECT_EQ(hote.nReplacements, 1);
  // The flag is true only while a layout is being applied and must be down again once the call
  // returns.
  EXPECT_FALSE(liste.bApplique());
}

TEST_F(LayoutTest, TheAnimatedChangeMovesControlsStepByStepAndHidesWhatLeaves) {
  Champ a(1);
  a.p->SetTaille(50, 20);
  hote.champs[1] = a.p;
  const auto de = ox::Reference<CDispositionChamps>::Adopt(liste.pclNouvelAgencement());
  const auto vers = ox::Reference<CDispositionChamps>::Adopt(liste.pclNouvelAgencement());
  // The control is at 0 and visible in the first layout, at 200 and hidden in the second, so one
  // change covers both a move and a disappearance.
  for (auto [d, x, visible] : {std::tuple{de, 0, 1}, {vers, 200, 0}}) {
    const CValeur vx(x), vv(visible);
    d->SetValeur(a.p, ox::kCleX, &vx);
    d->SetValeur(a.p, ox::kCleVisible, &vv);
  }
  EXPECT_FALSE(liste.bPeutAnimer(0, 0, 2));
  // An index of -1 means there is no layout to start from.
  EXPECT_FALSE(liste.bPeutAnimer(-1, 1, 2));
  EXPECT_FALSE(liste.bPeutAnimer(0, 1, 0)) << "the opening never animates";
  EXPECT_TRUE(liste.bPeutAnimer(0, 1, 2));
  liste.Transition(0, 1);
  EXPECT_EQ(hote.nTransitionLancee, ox::kCodeTransitionAgencement);
  ASSERT_NE(liste.pGetTransitions(), nullptr);
  liste.AppliqueEtape(0.5);
  // Halfway from 0 to 200 is 100, and the control that is leaving has faded from 100 to 50.
  EXPECT_EQ(a.p->Geometrie().nX, 100);
  EXPECT_EQ(a.p->nGetOpacite(), 50);
  liste.AppliqueEtape(1);
  liste.FinTransition();
  EXPECT_EQ(a.p->Geometrie().nX, 200);
  // The opacity returns to 100 at the end: the control is hidden by its visibility, and would
  // otherwise come back transparent.
  EXPECT_EQ(a.p->nGetOpacite(), 100);
  EXPECT_EQ(liste.pGetTransitions(), nullptr);

  hote.nEffet = ox::kEffetSansAnimation;
  // The count is taken beforehand because the earlier transition may have laid the controls out
  // too; only the one added by the next call matters.
  const int nAvant = hote.nReplacements;
  liste.Transition(1, 0);
  EXPECT_EQ(hote.nReplacements, nAvant + 1) << "no effect: laid out at once";
}

}  // namespace
