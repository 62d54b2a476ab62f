// The error-detail object: its versioned blocks, entries and copies.
#include "core/records/error_detail.h"

#include <gtest/gtest.h>

#include <string>

#include "core/errors/error.h"
#include "core/indexed/indexed_hash_map.h"
#include "core/streams/memory_stream.h"

namespace {

// A versioned block written by hand: size, header size 12, version, lowest reader version, body.
struct Bloc {
  CFluxMemoire& flux;
  uint32_t debut;
  Bloc(CFluxMemoire& f, uint32_t version, uint32_t lecteur) : flux(f), debut(f.nPosition()) {
    // The size goes out as 0 because it is not known yet; the destructor fills it in.
    f.EcritEntier(0), f.EcritEntier(12), f.EcritEntier(version), f.EcritEntier(lecteur);
  }
  // Closes the block: goes back to its start, writes the distance to the current end over the 0,
  // then returns to that end so later writes append. Nested blocks work because the inner one
  // closes first.
  ~Bloc() {
    const uint32_t fin = flux.nPosition();
    flux.Positionne(int32_t(debut), ox::kSeekFromStart);
    flux.EcritEntier(fin - debut);
    flux.Positionne(int32_t(fin), ox::kSeekFromStart);
  }
};

// The order of the writes is the format: 22 is read into nMot2b before 11 is read into nMot2a.
// Higher versions append to the body, and plus adds one more word that the block's size still
// covers.
void EcritInfo(CFluxMemoire& f, uint32_t version, uint32_t lecteur, int entrees, bool tampon, bool plus = false) {
  Bloc bloc(f, version, lecteur);
  f.EcritEntier64(77);
  f.EcritChaineUTF8(L"first", false);
  f.EcritEntier(5);
  f.EcritChaineUTF8(L"second", false);
  f.EcritEntier(22);
  f.EcritEntier(11);
  f.EcritEntier(uint32_t(entrees));
  for (int i = 0; i < entrees; ++i) {
    // Closed at the end of each iteration, so the size of an entry covers its two texts and its
    // number.
    Bloc entree(f, 0, 0);
    f.EcritChaineUTF8((L"message " + std::to_wstring(i)).c_str(), false);
    f.EcritChaineUTF8(L"detail", false);
    f.EcritEntier(uint32_t(i + 1));
  }
  if (version >= 1) {
    f.EcritEntier(tampon ? 1 : 0);
    if (tampon) f.EcritEntier(3), f.Ecrit("abc", 3);
  }
  if (version >= 2) f.EcritEntier(0xDEADBEEF);
  if (plus) f.EcritEntier(0x12345678);  // a newer writer's field
}

TEST(ErrorDetail, ReadsEachVersionAndSkipsWhatItDoesNotKnow) {
  struct Cas {
    uint32_t version;
    bool tampon, plus;
  };
  for (const Cas c : {Cas{0, false, false}, Cas{1, false, false}, Cas{1, true, false}, Cas{2, true, true}}) {
    CFluxMemoire flux;
    EcritInfo(flux, c.version, 0, 2, c.tampon, c.plus);
    // A marker right after the block: reading it back shows that bLit stopped exactly at the end,
    // even with the extra words of the last case.
    flux.EcritEntier(0xCAFE);
    flux.Positionne(0, ox::kSeekFromStart);
    CInfoErreur info;
    CXError erreur;
    ASSERT_TRUE(info.bLit(flux, &erreur)) << c.version;
    EXPECT_EQ(info.nValeur, 77);
    EXPECT_STREQ(info.sTexte2.psz(), L"second");
    EXPECT_EQ(info.nMot2b, 22);
    EXPECT_EQ(info.nMot2a, 11);
    ASSERT_EQ(info.tabEntrees.nNombre(), 2);
    EXPECT_STREQ(info.tabEntrees[1]->sMessage.psz(), L"message 1");
    EXPECT_EQ(info.tampon.nTaille(), c.tampon ? 3u : 0u);
    EXPECT_EQ(flux.LitEntier(), 0xCAFEu) << c.version;  // the block's end
  }
}

TEST(ErrorDetail, AByteCountPastTheBlockTakesNothingOfTheNextOne) {
  CFluxMemoire flux;
  {
    Bloc bloc(flux, 1, 0);
    flux.EcritEntier64(1);
    flux.EcritChaineUTF8(L"first", false);
    flux.EcritEntier(3);
    flux.EcritChaineUTF8(L"second", false);
    flux.EcritEntier(0);
    flux.EcritEntier(0);
    flux.EcritEntier(0);
    // Announces a byte buffer; the count that follows then promises more than the block holds.
    flux.EcritEntier(1);
    flux.EcritEntier(8);  // eight bytes said, none in this block
  }
  flux.Ecrit("next blk", 8);
  flux.Positionne(0, ox::kSeekFromStart);
  CInfoErreur info;
  CXError erreur;
  ASSERT_TRUE(info.bLit(flux, &erreur));
  EXPECT_EQ(info.tampon.nTaille(), 0u);
  char suite[8] = {};
  ASSERT_EQ(flux.nLit(suite, 8), 8u);
  EXPECT_EQ(std::string(suite, 8), "next blk");
}

TEST(ErrorDetail, ANewerReaderIsNeeded) {
  CFluxMemoire flux;
  // The block asks for a reader of at least version 2. A newer version alone is not refused: the
  // first test reads a version 2 block whose lowest reader is 0.
  EcritInfo(flux, 3, 2, 1, false);
  flux.Positionne(0, ox::kSeekFromStart);
  CInfoErreur info;
  CXError erreur;
  EXPECT_FALSE(info.bLit(flux, &erreur));
  uint32_t identifiant = 0;
  std::memcpy(&identifiant, &erreur.nIdentifiant, sizeof identifiant);
  EXPECT_EQ(identifiant, uint32_t(ox::kErreurVersionBloc));
  // A refused block leaves the object as it was built, with no entries and no text.
  EXPECT_EQ(info.tabEntrees.nNombre(), 0);
  EXPECT_EQ(info.sTexte1.psz(), nullptr);
}

TEST(ErrorDetail, EntriesAndCopies) {
  CInfoErreur a, b;
  a.AjouteEntree(L"one");
  a.AjouteEntree(L"two");
  a.AjouteEntree(L"three");
  EXPECT_EQ(a.tabEntrees[2]->nNumero, 3);
  b.AjouteEntree(L"mine");
  b.nValeur = 5;
  a.nValeur = 9;
  // The entries of a are appended to those of b, 1 + 3 = 4, while b keeps its own nValeur of 5.
  b.Copie(a);
  ASSERT_EQ(b.tabEntrees.nNombre(), 4);
  EXPECT_STREQ(b.tabEntrees[0]->sMessage.psz(), L"mine");
  EXPECT_STREQ(b.tabEntrees[3]->sMessage.psz(), L"three");
  EXPECT_EQ(b.nValeur, 5);
}

TEST(ErrorDetail, AListGoesIntoTheMap) {
  CFluxMemoire flux;
  {
    // The list is itself a block: a count, then that many error-detail blocks.
    Bloc liste(flux, 0, 0);
    flux.EcritEntier(2);
    EcritInfo(flux, 1, 0, 1, false);
    EcritInfo(flux, 0, 0, 0, false);
  }
  flux.Positionne(0, ox::kSeekFromStart);
  CTableHachageIndexee table;
  table.Initialise(7, false);
  table.SetFonctionHachage([](uintptr_t c) { return uint32_t(c >> 4); });
  table.SetFonctionComparaison([](uintptr_t a, uintptr_t b) { return a == b ? 0 : 1; });
  CXError erreur;
  ASSERT_TRUE(bLitListeInfoErreur(table, flux, &erreur));
  EXPECT_EQ(table.nNombre(), 2u);
  // The walk removes each pair as it hands it out. The values are CInfoErreur pointers, and
  // deleting them is left to the caller.
  uint32_t position = 0;
  uintptr_t valeur = 0;
  while (table.bSuivant(position, true, &valeur, nullptr)) delete reinterpret_cast<CInfoErreur*>(valeur);
}

}  // namespace
