// A looper in the process: its description block read from records assembled by hand, its lines and the
// neighbours of its rows, its attributes and the grip on a repetition's edge.
#include <windows.h>
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/looper/looper.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_painter.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/table_element.h"
#include "draw/styles/versioned_record.h"

namespace ox::test {
namespace {

class Looper : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kLooperType, &pclObjet), S_OK);
    zone = dynamic_cast<CChampZoneRepetee*>(pclObjet->pclGetChamp());
    ASSERT_NE(zone, nullptr);
  }
  void TearDown() override { zone->nLibereReference(); }
  void AddRows(int n) {
    for (int r = 0; r < n; ++r) zone->nAjouteLigneTexte(L"", 0);
  }

  CChampZoneRepetee* zone = nullptr;
};

TEST_F(Looper, IsTheFactorysTypeThirty) { EXPECT_EQ(zone->nGetType(), 30); }

// ---- The description block

class LooperBlock : public Looper {
 protected:
  // The head of a block: the version, the row-size modes and sizes, then the block's own size word.
  static void Head(CFluxMemoire& flux, uint32_t version, uint32_t lineHeight) {
    flux.EcritEntier(version);
    flux.EcritEntier(0);
    flux.EcritEntier(150);
    flux.EcritEntier(lineHeight);
    flux.EcritEntier(0);
  }
  // Reads the bytes; the error number, 0 when read.
  uint32_t Read(CFluxMemoire& flux) {
    flux.Positionne(0, kSeekFromStart);
    try {
      zone->LitDescriptionZoneRepetee(flux);
    } catch (const CXError& erreur) {
      return erreur.nIdentifiant;
    }
    return 0;
  }
  static void Block(CFluxMemoire& flux, const std::vector<uint8_t>& fields) {
    flux.EcritEntier(uint32_t(4 + fields.size()));
    flux.Ecrit(fields.data(), uint32_t(fields.size()));
  }
  static std::vector<uint8_t> Words(std::initializer_list<uint32_t> words) {
    std::vector<uint8_t> bytes;
    for (uint32_t w : words)
      for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(w >> (8 * i)));
    return bytes;
  }
  static std::vector<uint8_t> EmptyText() {
    CFluxMemoire flux;
    ox::EcritTexteCompact(flux, CChaine());
    return std::vector<uint8_t>(flux.pDonnees(), flux.pDonnees() + flux.nTaille());
  }
};

TEST_F(LooperBlock, VersionsOutsideTheRangeAreRefused) {
  for (const auto& [version, error] : {std::pair<uint32_t, uint32_t>{1000, 10014}, {1101, 10084}}) {
    CFluxMemoire flux;
    Head(flux, version, 40);
    Block(flux, {});
    EXPECT_EQ(Read(flux), error) << version;
    EXPECT_EQ(zone->nGetHauteurLigne96(), kLooperLineHeight) << "nothing after the version is read";
  }
}

TEST_F(LooperBlock, AFirstVersionRecordIsReadWithItsLineHeightOnly) {
  CFluxMemoire flux;
  Head(flux, 1001, 40);
  Block(flux, {});
  EXPECT_EQ(Read(flux), 0u);
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_EQ(zone->nGetHauteurLigne96(), 40);
  EXPECT_FALSE(zone->bGetRedimTransversal());
}

TEST_F(LooperBlock, Version1002SkipsTwentyFourBytesInPlaceOfTheCarets) {
  std::vector<uint8_t> fields = Words({0, 0});
  const std::vector<uint8_t> text = EmptyText();
  fields.insert(fields.end(), text.begin(), text.end());
  const std::vector<uint8_t> last = Words({0});
  fields.insert(fields.end(), last.begin(), last.end());
  fields.insert(fields.end(), 24, 0xEE);
  CFluxMemoire flux;
  Head(flux, 1002, 50);
  Block(flux, fields);
  flux.EcritEntier(0xC0FFEE);  // what follows the block
  EXPECT_EQ(Read(flux), 0u);
  EXPECT_EQ(flux.nReste(), 4u);
  EXPECT_EQ(zone->nGetHauteurLigne96(), 50);
}

TEST_F(LooperBlock, ABlockShorterThanItsFieldsIsACutRecord) {
  CFluxMemoire flux;
  Head(flux, 1013, 50);
  flux.EcritEntier(8);  // the size says one field; version 1013 reads many
  flux.EcritEntier(0);
  EXPECT_EQ(Read(flux), 10011u);
}

TEST_F(LooperBlock, TheCurrentVersionIsWrittenAndReadBackByteForByte) {
  zone->SetRedimTransversal(true);
  zone->SetHauteurLigneZR(48);
  CFluxMemoire flux;
  try {
    zone->EcritDescriptionZoneRepetee(flux);
  } catch (const CXError& erreur) {
    FAIL() << "error " << erreur.nIdentifiant;
  }
  const std::vector<uint8_t> first(flux.pDonnees(), flux.pDonnees() + flux.nTaille());
  ASSERT_GE(first.size(), 24u);
  uint32_t version = 0, size = 0;
  memcpy(&version, first.data(), 4);
  memcpy(&size, first.data() + 20, 4);
  EXPECT_EQ(version, kLooperVersion);
  EXPECT_EQ(size, first.size() - 20) << "the block size counts itself and what follows";

  CObjet* pclObjet = nullptr;
  ASSERT_EQ(pclCreeChampParType(kLooperType, &pclObjet), S_OK);
  auto* autre = dynamic_cast<CChampZoneRepetee*>(pclObjet->pclGetChamp());
  flux.Positionne(0, kSeekFromStart);
  try {
    autre->LitDescriptionZoneRepetee(flux);
  } catch (const CXError& erreur) {
    ADD_FAILURE() << "error " << erreur.nIdentifiant;
  }
  EXPECT_EQ(flux.nReste(), 0u);
  EXPECT_EQ(autre->nGetHauteurLigne96(), 48);
  EXPECT_TRUE(autre->bGetRedimTransversal());
  CFluxMemoire again;
  autre->EcritDescriptionZoneRepetee(again);
  EXPECT_EQ(std::vector<uint8_t>(again.pDonnees(), again.pDonnees() + again.nTaille()), first);
  autre->nLibereReference();
}

// ---- Lines and neighbours

TEST_F(Looper, NeighboursStepByALineWithSeveralRepetitionsPerLine) {
  AddRows(12);
  struct Case {
    int perLine;
    int64_t from;
    uint32_t flags;
    int64_t next, previous;
  };
  const Case cases[] = {
      {1, 4, kLooperAcrossLines, 5, 3},   // one a line: row by row either way
      {3, 4, kLooperAcrossLines, 7, 1},   // three a line: down and up by a line
      {3, 1, kLooperAcrossLines, 4, -2},  // above the first line lies no row
      {3, 4, 0, 5, 3},                    // along the line: row by row
  };
  for (const Case& c : cases) {
    zone->SetNbRepetitionsParLigne(c.perLine);
    EXPECT_EQ(zone->nLigneSuivante(c.from, c.flags), c.next) << c.perLine << " " << c.from;
    EXPECT_EQ(zone->nLignePrecedente(c.from, c.flags), c.previous) << c.perLine << " " << c.from;
  }
  // Without breaks no row opens a group: every line start is 0, asked as often as wished.
  for (int64_t r = 0; r < 12; ++r) EXPECT_EQ(zone->nGetDebutDeLigne(r), 0);
  EXPECT_EQ(zone->nGetDebutLigneGrille(7), 6);
}

TEST_F(Looper, ChangingTheRepetitionsToTheSameNumberOrZeroDoesNothing) {
  zone->SetNbRepetitionsParLigne(3);
  zone->SetNbRepetitionsParLigne(0);
  EXPECT_EQ(zone->nGetNbRepetitionsParLigne(), 3);
  zone->SetNbRepetitionsParLigne(-2);
  EXPECT_EQ(zone->nGetNbRepetitionsParLigne(), 3);
}

TEST_F(Looper, AHeightTestBelowOnePixelAnswersAtOnce) {
  AddRows(3);
  EXPECT_EQ(zone->nInterrogeMiseEnPage(LooperQuery::kTallerThan, 0, 0, nullptr), 1);
}

TEST_F(Looper, AGreyedLooperPaintsRowsOfTheWindowsBackgroundInTheGreyedFacesColour) {
  AddRows(2);
  CElementStyleTable* style = zone->pclGetStyleTable();
  ASSERT_NE(style, nullptr);
  ox::styleLigne(*style).SetCouleurFond(kCouleurFondFenetre);
  ox::styleLigneImpaire(*style).SetCouleurFond(RGB(1, 2, 3));
  const auto background = [&](int64_t row) {
    uint32_t colour = kCouleurDefaut;
    zone->GetCouleurFondLigne(row, colour);
    return colour;
  };
  const uint32_t even = background(0), odd = background(1);
  ASSERT_TRUE(even == kCouleurFondFenetre || odd == kCouleurFondFenetre);
  for (const int32_t state : {kStateGreyed, kStateNoInputGreyed}) {
    zone->EtatAffichage().nEtat = state;
    EXPECT_EQ(background(0), even == kCouleurFondFenetre ? kCouleur3DFace : even) << state;
    EXPECT_EQ(background(1), odd == kCouleurFondFenetre ? kCouleur3DFace : odd) << state;
  }
  zone->EtatAffichage().nEtat = kStateActive;
  EXPECT_EQ(background(0), even);
}

// ---- Attributes

TEST_F(Looper, AttributesAreFoundByNameAndCountedByValue) {
  int32_t a = -1, b = -1;
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Name", &a, false), nullptr);
  ASSERT_NE(zone->pclAjouteAttribut(L"ATT_Town", &b, false), nullptr);
  EXPECT_EQ(zone->nChercheAttribut(L"ATT_Town"), b);
  EXPECT_EQ(zone->nChercheAttribut(L"att_name"), a) << "names compare without case";
  EXPECT_EQ(zone->nChercheAttribut(L"Nothing"), -1);
  EXPECT_EQ(zone->pclGetAttribut(-1), nullptr);
  EXPECT_EQ(zone->nGetNbAttributs(), 2);
  EXPECT_EQ(zone->nCompteAttributsValeur(), 2) << "a new attribute binds the value";
  EXPECT_EQ(zone->nCompteAttributsDecrits(), 2);
}

}  // namespace
}  // namespace ox::test
