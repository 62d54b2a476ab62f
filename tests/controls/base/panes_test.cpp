// The panes of a tab in which a control shows: numbers checked against the tab, lists of panes, the move into the
// pane the control must sit in, the property's reading and the stored record.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_panes.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "geometry_fixture.h"

using ox::test::ChampAncre;
using ox::test::ProprietaireGeometrie;

namespace {

// Checks how a control keeps track of the panes of a tab, on a stub tab of three panes that has no
// native windows behind it. Two numberings run side by side: the property and the number checks
// count panes from 1, while the lists, the stored record and the stub's own lookups count from 0.
// The tab owns its panes, and each pane owns a container whose owner object names that pane, so a
// control added to the container can learn where it sits. A control starts outside any tab, and a
// test puts it in one through SetVolet or through a pane's container.
class OngletTest;

// The owner of a pane container: the window answers for it, and it is that pane of the tab.
class ProprietaireVolet final : public ProprietaireGeometrie {
 public:
  // The pane passed in is still being constructed at this point, so its reference is stored and
  // nothing is called on it.
  ProprietaireVolet(CChamp& champ, ox::IVoletOnglet& volet) : ProprietaireGeometrie(champ), m_volet(volet) {}
  ox::IVoletOnglet* pclGetVoletPropre() override { return &m_volet; }

 private:
  ox::IVoletOnglet& m_volet;
};

// One pane container of the test tab.
class VoletTest final : public ox::IVoletOnglet {
 public:
  VoletTest(OngletTest& onglet, int32_t nIndice, CChamp& champ)
      : m_onglet(onglet), m_nIndice(nIndice), m_proprietaire(champ, *this), m_conteneur(m_proprietaire) {}
  ox::IOngletVolets* pclGetOnglet() override;
  int32_t nGetIndiceVolet() override { return m_nIndice; }
  CConteneurChamps& ConteneurVolet() override { return m_conteneur; }
  HWND hGetHwndVolet() override { return nullptr; }
  HWND hPlaceNouvelEnfant(CChamp&, const POINT*) override { return nullptr; }

 private:
  OngletTest& m_onglet;
  int32_t m_nIndice;
  // Must stay declared before the container: members are built in declaration order, and the
  // container's constructor is given this owner.
  ProprietaireVolet m_proprietaire;
  CConteneurChamps m_conteneur;
};

// A tab of three panes named "TAB_Orders".
class OngletTest : public ox::IOngletVolets {
 public:
  explicit OngletTest(CChamp& champ) {
    // Each pane keeps a reference to this tab and its owner keeps one to the pane, so neither may
    // change address. Holding the panes by pointer keeps them in place.
    for (int32_t i = 0; i < 3; ++i) m_volets[i] = std::make_unique<VoletTest>(*this, i, champ);
  }
  const wchar_t* pszGetNomOnglet() override { return L"TAB_Orders"; }
  int32_t nGetNombreVolets() override { return 3; }
  ox::IVoletOnglet* pclGetVolet(int32_t nIndice) override {
    return nIndice >= 0 && nIndice < 3 ? m_volets[nIndice].get() : nullptr;
  }
  int32_t nGetVoletAffiche() override { return m_nAffiche; }
  int32_t m_nAffiche = 0;

 private:
  std::array<std::unique_ptr<VoletTest>, 3> m_volets;
};

// Defined after the tab class because turning an OngletTest into its interface needs the complete
// type.
ox::IOngletVolets* VoletTest::pclGetOnglet() { return &m_onglet; }

class ChampAVolets : public ChampAncre {
 public:
  // Hands out the same object that the tests inspect directly, so a write through the property
  // shows up in m_volets.
  CVoletsChamp* pclGetVolets() override { return &m_volets; }
  CVoletsChamp m_volets;
};

class Panes : public testing::Test {
 protected:
  void SetUp() override {
    ox::test::Allocateur();                     // strings of the virtual machine
    champ->Hierarchie().pclFenetreMere = fond;  // an unmarked window: refusals are raised
  }
  void TearDown() override {
    // The links are cleared before the releases, so the control no longer points at the window
    // when either goes.
    champ->Hierarchie() = {};
    champ->nLibereReference();
    fond->nLibereReference();
  }
  int32_t IndexOf(ox::IVoletOnglet* volet) { return volet ? volet->nGetIndiceVolet() : -1; }
  // Copies the stored indexes in their order, counted from 0; a control without a list gives an
  // empty vector.
  std::vector<int32_t> List() {
    std::vector<int32_t> indexes;
    if (const CTableau<int32_t>* liste = champ->m_volets.pclGetListe())
      for (int32_t i : *liste) indexes.push_back(i);
    return indexes;
  }

  ChampAVolets* champ = new ChampAVolets;
  ox::test::FenetreGeometrie* fond = new ox::test::FenetreGeometrie;
  // Declared after fond, whose object it takes when the fixture is built.
  OngletTest onglet{*fond};
};

TEST_F(Panes, NumbersAreCheckedAgainstTheTab) {
  CXError error;
  EXPECT_TRUE(champ->m_volets.bVerifieNumeroVolet(0, &error)) << "outside any tab, 0 passes the check";
  EXPECT_FALSE(champ->m_volets.bSetVolet(*champ, 0, &error)) << "but cannot be applied";
  EXPECT_EQ(error.nIdentifiant, ox::kErrorNotInTab);
  CXError outside;
  EXPECT_FALSE(champ->m_volets.bVerifieNumeroVolet(2, &outside));
  EXPECT_EQ(outside.nIdentifiant, ox::kErrorNotInTab);

  champ->m_volets.SetVolet(onglet.pclGetVolet(0));
  // Once in a tab, the valid numbers are 1 to 3, so 0 is now refused although it passed outside. A
  // fresh error record for each number keeps an earlier identifier from satisfying the check.
  for (int32_t refused : {4, 0, -1}) {
    CXError beyond;
    EXPECT_FALSE(champ->m_volets.bVerifieNumeroVolet(refused, &beyond)) << refused;
    EXPECT_EQ(beyond.nIdentifiant, ox::kErrorNumberNotValid) << refused;
  }
  EXPECT_TRUE(champ->m_volets.bVerifieNumeroVolet(3, nullptr));
}

TEST_F(Panes, AControlPutInAPaneContainerBelongsToThatPane) {
  CConteneurChamps& second = onglet.pclGetVolet(1)->ConteneurVolet();
  // No SetVolet here: joining the container is what sets the pane. Index 1 reads back as number 2.
  second.AjouteChamp(champ, ox::kPaneMoveOptions);
  CValeur read;
  champ->GetProprieteParId(Property::Panes, read);
  EXPECT_EQ(nValeurEntier(read), 2);
  EXPECT_TRUE(champ->m_volets.bVerifieNumeroVolet(3, nullptr)) << "checked against its tab";

  second.RetireChamp(champ, ox::kPaneMoveOptions);
  EXPECT_EQ(champ->m_volets.pclGetVolet(), nullptr) << "out of the pane, out of the tab";
  CXError error;
  EXPECT_FALSE(champ->m_volets.bVerifieNumeroVolet(2, &error));
  EXPECT_EQ(error.nIdentifiant, ox::kErrorNotInTab);
}

TEST_F(Panes, ANumberMovesTheControlToThatPane) {
  champ->m_volets.SetVolet(onglet.pclGetVolet(0));
  CValeur three(3);
  champ->SetProprieteParId(Property::Panes, three);
  EXPECT_EQ(IndexOf(champ->m_volets.pclGetVolet()), 2);
  CValeur read;
  champ->GetProprieteParId(Property::Panes, read);
  EXPECT_EQ(nValeurEntier(read), 3);

  CValeur bad(7);
  // The property write throws on a refused number, where bSetVolet and bVerifieNumeroVolet answer
  // false and fill the error record.
  EXPECT_THROW(champ->SetProprieteParId(Property::Panes, bad), CXError) << "the window is not being marked";
}

TEST_F(Panes, ListsKeepTheOtherPanesAndPlaceTheControl) {
  struct Case {
    const char* what;
    int32_t sitsIn;
    int32_t shown;
    const wchar_t* list;
    int32_t movesTo;
    std::vector<int32_t> keeps;
    const wchar_t* reads;
  };
  // In the first case "1,3" means indexes 0 and 2: the control leaves pane 1 for pane 0, and the
  // list keeps just 2, which reads "3". In the other two the control's pane is itself listed, and
  // it stays in the list.
  const Case cases[] = {
      {"own pane not listed: to the first listed", 1, 0, L"1,3", 0, {2}, L"3"},
      {"own pane listed, the shown one too: to the shown one", 1, 2, L"2,3", 2, {1, 2}, L"2,3"},
      {"own pane listed, the shown one not: stays", 1, 0, L"2,3", 1, {1, 2}, L"2,3"},
  };
  for (const Case& c : cases) {
    champ->m_volets.SetVolet(onglet.pclGetVolet(c.sitsIn));
    // Set before the write, because the displayed pane decides where the control goes when its own
    // pane is listed too.
    onglet.m_nAffiche = c.shown;
    CValeur list(c.list);
    champ->SetProprieteParId(Property::Panes, list);
    EXPECT_EQ(IndexOf(champ->m_volets.pclGetVolet()), c.movesTo) << c.what;
    EXPECT_EQ(List(), c.keeps) << c.what;
    CValeur read;
    champ->GetProprieteParId(Property::Panes, read);
    CValeur holder;
    EXPECT_STREQ(pszValeurEnChaine(read, holder), c.reads) << c.what;
  }
  CXError error;
  EXPECT_FALSE(champ->m_volets.bSetVoletsListe(*champ, L"1,9,2", &error));
  EXPECT_EQ(error.nIdentifiant, ox::kErrorNumberNotValid);
  // The 1 was stored as index 0, then 9 stopped the reading, so the final 2 never got in. The list
  // left by the last case is gone as well.
  EXPECT_EQ(List(), std::vector<int32_t>{0}) << "filled up to the refused number";
}

TEST_F(Panes, TheRecordIsACountAndItsIndexes) {
  CFluxMemoire empty;
  champ->m_volets.SauveVolets(empty);
  EXPECT_EQ(empty.nRembobine(), 4u) << "a control without further panes writes a single 0 word";
  EXPECT_EQ(empty.LitEntier(), 0u);

  // The control is in no tab here, and indexes are added without a check against one: 4 would be
  // beyond the three panes of the stub.
  for (int32_t i : {0, 2, 4}) champ->m_volets.AjouteIndiceVolet(i);
  CValeur read;
  champ->GetProprieteParId(Property::Panes, read);
  CValeur holder;
  EXPECT_STREQ(pszValeurEnChaine(read, holder), L"1,3,5");

  auto* copie = new ChampAVolets;
  copie->m_volets.CopieVolets(champ->m_volets);
  EXPECT_TRUE(copie->m_volets.bContientVolet(2));
  EXPECT_FALSE(copie->m_volets.bContientVolet(1));
  copie->nLibereReference();

  // A count beyond the bytes that remain reads what is there.
  CFluxMemoire corrupt;
  // The record announces a million indexes but holds one. Loading must stop at the end of the
  // stream, and it replaces the 0, 2, 4 added earlier, leaving 1.
  corrupt.EcritEntier(1000000);
  corrupt.EcritEntier(1);
  corrupt.nRembobine();
  champ->m_volets.ChargeVolets(corrupt);
  EXPECT_EQ(List(), std::vector<int32_t>{1});
}

}  // namespace
