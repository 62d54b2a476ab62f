// The saved block of controls and each control's description record, pinned by blocks assembled by hand: the
// current version loads and saves back byte for byte, older ones load, bad counts and sizes are refused, and a
// tolerant load drops a corrupt child and keeps the others.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "container_fixture.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/data_link.h"
#include "controls/base/mouse_cursor.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/style_element.h"

using ox::test::ChampSimple;
using ox::test::ConteneurTest;
using ox::test::FenetreTest;

namespace {

// Little-endian bytes, written one field at a time.
class Octets {
 public:
  // Each number is appended as it lies in memory, so the little-endian order comes from the
  // machine that runs the tests.
  Octets& u16(uint16_t v) { return Brut(&v, 2); }
  Octets& u32(uint32_t v) { return Brut(&v, 4); }
  Octets& i32(int32_t v) { return Brut(&v, 4); }
  Octets& u64(uint64_t v) { return Brut(&v, 8); }
  Octets& u8(uint8_t v) { return Brut(&v, 1); }
  // A text item: the byte 0 when empty, else the marked UTF-8 form (ASCII texts here).
  Octets& texte(const char* psz) {
    const std::string s(psz);
    if (s.empty()) return u8(0);
    // The size word counts the whole item: the characters, their terminating zero and 12 bytes for
    // the two markers and the size word itself. "Nom" gives 3 + 1 + 12 = 16.
    u32(0xF188CEFF).u32(uint32_t(s.size() + 1 + 12));
    Brut(s.c_str(), uint32_t(s.size() + 1));
    return u32(0xE198EDFE);
  }
  // The bytes go in as they are, with no count or size before them; a caller that needs one writes
  // it first.
  Octets& octets(const std::vector<uint8_t>& autres) {
    m_octets.insert(m_octets.end(), autres.begin(), autres.end());
    return *this;
  }
  // Patches a size word at `debut` with the bytes from it to the end.
  void Taille(size_t debut) {
    // The size includes the four bytes of the size word itself. The caller must already have
    // written a placeholder word at `debut`, which is an offset rather than a pointer because the
    // vector may move as it grows.
    const uint32_t n = uint32_t(m_octets.size() - debut);
    memcpy(&m_octets[debut], &n, 4);
  }
  size_t nPosition() const { return m_octets.size(); }
  const std::vector<uint8_t>& donnees() const { return m_octets; }

 private:
  Octets& Brut(const void* p, uint32_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    m_octets.insert(m_octets.end(), b, b + n);
    return *this;
  }
  std::vector<uint8_t> m_octets;
};

// The style element's own record, as a control that has none writes it.
std::vector<uint8_t> StyleParDefaut() {
  CFluxMemoire flux;
  // The expected style bytes come from the element's own writer, so these tests check that a style
  // record survives inside a control's record, not what its layout is.
  CElementStyle style(nullptr);
  style.Ecrit(flux);
  return std::vector<uint8_t>(flux.pDonnees(), flux.pDonnees() + flux.nTaille());
}

// What one control's record holds.
struct Controle {
  // The tests fill this structure by position, as in {4, "Corrompu", 2, 2, 1, 999}, so moving or
  // inserting a field silently changes what those lists mean.
  int32_t nType = ChampSimple::kType;
  const char* pszNom = "Nom";
  uint64_t nIdentifiant = 0x1122334455667788;
  int32_t nPlan = 1;
  int32_t nOrdre = 3;
  // 602 selects the oldest layout in Bloc1701. Another value only changes the version word over a
  // body laid out as 621, which is how a record with the unknown version 999 is made.
  int32_t nVersion = 621;
  bool bRegles = false;  // a formatting-rule list of no rules and four bytes it does not know
  int32_t nCouche = 2;   // with its further layers 3 and 5; 0 is every layer, written without a set
};

// The common part, version 621, with a value in every field.
void EcritControle621(Octets& o, const Controle& c) {
  o.i32(c.nType).u32(uint32_t(c.nVersion));
  // The size is measured from here, after the type and the version, so those eight bytes are not
  // counted in it.
  const size_t debut = o.nPosition();
  o.u32(0).octets(StyleParDefaut());
  // Base part 607.
  o.u32(607).texte(c.pszNom).u64(c.nIdentifiant);
  // The first four numbers are x, y, width and height. The geometry test searches for 10, 20, 30,
  // 40 in a row, so these values must stay distinctive. The 400 is the maximum height.
  o.i32(10).i32(20).i32(30).i32(40).i32(5).i32(6).i32(0x7FFFFFFF).i32(400).i32(1);
  o.texte("b13").texte("").texte("menu").i32(29).texte("bulle").texte("b18").texte("b19");
  o.texte("b20").texte("b21").i32(134).texte("b23");
  o.u16(32512).texte("main.cur").u32(4);
  o.i32(10).i32(20).texte("Bonjour").u32(uint32_t(c.nCouche)).texte("42").u16(0x000A).texte("CLIENT.NOM");
  o.i32(1).i32(0).i32(0xFFFF).i32(1).i32(c.nOrdre);
  o.texte("Alias").i32(c.nPlan).i32(13).i32(14);
  o.i32(100).i32(500).i32(250).i32(1000).i32(1).u32(0).texte("t28").texte("lien");
  // Bit 3 gives 0x08 and bit 40 gives 0x10000000000. The same two members are written again as a
  // list near the end of the record.
  o.u64(0x0000010000000008);  // members 3 and 40
  if (c.bRegles) {
    // The 12 covers its own word, the count of zero rules and the four unknown bytes, so a reader
    // can step over what it does not know and still find the layers.
    o.u32(1).u32(1501).u32(12).u32(0).u32(0xDEADBEEF);
  } else {
    o.u32(0);  // no formatting rules
  }
  // The set is left out altogether for main layer 0, not written with a count of zero, so a reader
  // has to look at the main layer before it expects a count here.
  if (c.nCouche != 0) o.u32(2).u32(3).u32(5);  // the further layers of a main layer
  // A count of 2 comes first, then the pane numbers counted from zero: 0 and 2 stand for panes 1
  // and 3.
  o.u32(2).u32(0).u32(2);                      // panes 1 and 3
  o.i32(7).i32(11).i32(12);
  // A count byte, then one byte for each member; it names the same members, 3 and 40, as the
  // 64-bit mask above.
  o.u8(2).u8(3).u8(40);  // the blocked members in full
  o.u32(1).texte("note");
  // This must come last, since the size runs to whatever the end of the bytes is at the time of
  // the call.
  o.Taille(debut);
}

// The oldest common part, 602: no fields after the tab number, a base part without its later texts.
void EcritControle602(Octets& o, const Controle& c) {
  o.i32(c.nType).u32(602);
  const size_t debut = o.nPosition();
  o.u32(0).octets(StyleParDefaut());
  o.u32(602).texte(c.pszNom).u64(c.nIdentifiant);
  o.i32(1).i32(2).i32(3).i32(4).i32(0).i32(0).i32(0x7FFFFFFF).i32(0x7FFFFFFF).i32(1);
  o.texte("").texte("").texte("").i32(0).texte("").texte("").texte("");
  // The 4 before the empty text is the main layer. The anchoring flags are 0xF004, to show that
  // only the low twelve bits, 0x0004, are kept on loading.
  o.i32(1).i32(2).texte("Vieux").u32(4).texte("").u16(0xF004).texte("");
  // The last number is the tab number; -5 lies below the lowest value that is kept, so that its
  // correction can be tested.
  o.i32(1).i32(0xFFFF).i32(0).i32(-5);
  o.Taille(debut);
}

// A block of the current version: one sized record per control.
Octets Bloc1701(const std::vector<Controle>& controles) {
  Octets o;
  // The header takes 12 bytes. The first record's size word is therefore at offset 12, its type at
  // 16 and its version at 20, and the tests use these offsets directly.
  o.u32(0xB3F4F2A7).u32(1701).u32(uint32_t(controles.size()));
  for (const Controle& c : controles) {
    // This outer size covers the type and the version too, unlike the one inside the record. It is
    // patched after the record is written, when its length is known.
    const size_t debut = o.nPosition();
    o.u32(0);
    if (c.nVersion == 602) {
      EcritControle602(o, c);
    } else {
      EcritControle621(o, c);
    }
    o.Taille(debut);
  }
  return o;
}

void Charge(CConteneurChamps& conteneur, const Octets& octets, bool bTolerant) {
  CFluxMemoire flux;
  flux.Ecrit(octets.donnees().data(), uint32_t(octets.donnees().size()));
  // Writing leaves the stream at its end, so it has to be rewound before the container reads from
  // it.
  flux.Positionne(0, ox::kSeekFromStart);
  conteneur.ChargeChamps(flux, bTolerant);
}

std::vector<uint8_t> Sauve(CConteneurChamps& conteneur) {
  CFluxMemoire flux;
  conteneur.SauveChamps(flux);
  return std::vector<uint8_t>(flux.pDonnees(), flux.pDonnees() + flux.nTaille());
}

uint32_t NumeroErreur(const CXError& erreur) { return erreur.nIdentifiant; }

class ContainerRecords : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in the reverse one: the types are registered
  // before the window exists and until it is gone, and the reference below needs the window to be
  // built first.
  ox::test::TypesDeTest types;
  FenetreTest fenetre;
  CConteneurChamps& c = fenetre.Conteneur();
};

TEST_F(ContainerRecords, CurrentRecordsLoadAndSaveBackByteForByte) {
  // The stacking places 2, 1, 3 and the tab numbers 3, 0, 1 differ from the order of the records,
  // which shows that the container's index follows the records and that the other two orders are
  // kept separately.
  const Octets bloc = Bloc1701({{4, "Nom", 0x1122334455667788, 2, 3},
                                {4, "Deux", 0x0102030405060708, 1, 0},
                                {2, "Trois", 0x0A0B0C0D0E0F1011, 3, 1}});
  Charge(c, bloc, true);
  ASSERT_EQ(c.nGetNbChamps(), 3);
  auto* nom = static_cast<ChampSimple*>(c.pclGetChampI(0));
  EXPECT_STREQ(nom->pszGetNom(), L"Nom");
  EXPECT_EQ(nom->nGetIdentifiant(), 0x1122334455667788u);
  EXPECT_EQ(nom->Geometrie().nLargeur96, 30);
  EXPECT_EQ(nom->Geometrie().nHauteurMax96, 400);
  EXPECT_EQ(nom->Geometrie().nX, 10);
  EXPECT_EQ(nom->Ancrage().nDrapeaux, 0x000A);
  EXPECT_EQ(nom->Ancrage().nTauxLargeur, 500);
  EXPECT_EQ(nom->Ancrage().nTauxHauteurVertical, 12);
  EXPECT_TRUE(nom->Focus().bDansOrdreTab);
  EXPECT_EQ(nom->nOrdre(), 3);
  EXPECT_EQ(nom->nPlan(), 2);
  EXPECT_EQ(nom->Empilement().nCouche, 2);
  EXPECT_EQ(nom->Empilement().tabCouches, (std::vector<int32_t>{3, 5}));
  EXPECT_EQ(nom->Empilement().tabVolets, (std::vector<int32_t>{0, 2}));
  EXPECT_TRUE(nom->EnsembleBloque().bContient(40));
  EXPECT_STREQ(nom->FormuleLiee().sFichier().pszOuVide(), L"CLIENT");
  EXPECT_STREQ(nom->Description().sTexteAttache.pszOuVide(), L"note");
  EXPECT_STREQ(nom->pszGetBulle(), L"bulle");
  EXPECT_EQ(nom->Curseur().nGetIdentifiant(), 32512);
  // The name was saved as "Trois", so the search by name ignores case.
  EXPECT_EQ(c.pclChercheParNom(L"trois"), c.pclGetChampI(2));
  // Comparing the whole block also covers the fields that have no expectation of their own above.
  EXPECT_EQ(Sauve(c), bloc.donnees());
}

TEST_F(ContainerRecords, ARecordOnEveryLayerLeavesNoFurtherLayersBehind) {
  // The inner braces are one control with its default values: main layer 2 with the further layers
  // 3 and 5.
  Charge(c, Bloc1701({{}}), true);
  ASSERT_EQ(c.nGetNbChamps(), 1);
  auto* champ = static_cast<ChampSimple*>(c.pclGetChampI(0));
  ASSERT_EQ(champ->Empilement().tabCouches, (std::vector<int32_t>{3, 5}));
  // The same control reads a record of main layer 0 over its description.
  Octets o;
  Controle partout;
  partout.nCouche = 0;
  EcritControle621(o, partout);
  // The buffer holds a bare record that starts at its type, without the block header or the outer
  // size word.
  const CTampon tampon(o.donnees().data(), uint32_t(o.donnees().size()));
  champ->ChargeEnregistrementDepuisTampon(tampon);
  EXPECT_EQ(champ->Empilement().nCouche, 0);
  EXPECT_TRUE(champ->Empilement().tabCouches.empty());
}

TEST_F(ContainerRecords, OlderRecordsLoadWithTheirMissingFieldsConstructed) {
  // A block of version 1700: the count first, records without size words.
  Octets o;
  // There is no marker or version word here; the first word is the count itself, and each record
  // begins directly with its type.
  o.u32(2);
  EcritControle602(o, {4, "Vieux"});
  EcritControle602(o, {4, "Ancien"});
  Charge(c, o, false);
  ASSERT_EQ(c.nGetNbChamps(), 2);
  auto* vieux = static_cast<ChampSimple*>(c.pclGetChampI(0));
  EXPECT_STREQ(vieux->pszGetNom(), L"Vieux");
  EXPECT_EQ(vieux->Geometrie().nHauteur96, 4);
  EXPECT_EQ(vieux->Ancrage().nDrapeaux, 0x0004);  // the high four bits are dropped
  // A 602 record has no field for this rate, so 1000 is the value the control was constructed
  // with.
  EXPECT_EQ(vieux->Ancrage().nTauxLargeur, 1000);
  EXPECT_EQ(vieux->Empilement().nCouche, 4);
  EXPECT_TRUE(vieux->Empilement().tabCouches.empty());
  EXPECT_EQ(vieux->Description().nEntier302, ox::kProperty302Unset);
  // A tab number below -1 reads as -1, which the container turns into the next free number.
  EXPECT_EQ(vieux->nOrdre(), 0);
  // Both records hold -5. The first control has already taken 0, so the next free number is 1.
  EXPECT_EQ(static_cast<ChampSimple*>(c.pclGetChampI(1))->nOrdre(), 1);
  // Saved again, the records are of the current version.
  const std::vector<uint8_t> octets = Sauve(c);
  CFluxMemoire flux;
  flux.Ecrit(octets.data(), uint32_t(octets.size()));
  // Twelve bytes of header, four of record size and four of type lead to the version word at
  // offset 20.
  flux.Positionne(20, ox::kSeekFromStart);
  EXPECT_EQ(flux.LitEntier(), 621u);
}

TEST_F(ContainerRecords, TolerantLoadDropsACorruptMiddleChildAndKeepsTheOthers) {
  ChampSimple* ancien = new ChampSimple;
  // This control is there before the load and must be gone after it, since loading replaces what
  // the container holds.
  c.AjouteChamp(ancien, 0);
  ancien->nLibereReference();
  // The middle record has version 999 and is otherwise well formed, so its size word still leads
  // to the third record.
  const Octets bloc = Bloc1701({{4, "Un", 1, 1, 0}, {4, "Corrompu", 2, 2, 1, 999}, {4, "Trois", 3, 3, 2}});
  Charge(c, bloc, true);
  ASSERT_EQ(c.nGetNbChamps(), 2);
  EXPECT_STREQ(c.pclGetChampI(0)->pszGetNom(), L"Un");
  EXPECT_STREQ(c.pclGetChampI(1)->pszGetNom(), L"Trois");
  EXPECT_EQ(c.pclGetChampI(0)->nGetOrdreEmpilement(), 1);
  // The record says 3. With the dropped child's place closed up, the two that remain are numbered
  // 1 and 2 without a gap.
  EXPECT_EQ(c.pclGetChampI(1)->nGetOrdreEmpilement(), 2);
  EXPECT_EQ(c.pclChercheParNom(L"Corrompu"), nullptr);

  try {
    Charge(c, bloc, false);
    ADD_FAILURE() << "a strict load lets the error through";
  } catch (const CXError& erreur) {
    EXPECT_EQ(NumeroErreur(erreur), uint32_t(ox::kErrorRecordTooNew));
  }
}

TEST_F(ContainerRecords, StoredCountsAndSizesAreBoundedByTheBytesThatRemain) {
  Charge(c, Bloc1701({{4, "Garde"}}), false);
  ASSERT_EQ(c.nGetNbChamps(), 1);
  // A count that the bytes cannot hold is refused before the container changes.
  Octets compte;
  // The count is followed by only four bytes. Even a tolerant load must throw here, and the
  // control already loaded must still be in place.
  compte.u32(0xB3F4F2A7).u32(1701).u32(0x7FFFFFFF).u32(16);
  EXPECT_THROW(Charge(c, compte, true), CXError);
  EXPECT_STREQ(c.pclGetChampI(0)->pszGetNom(), L"Garde");

  // A record that claims more bytes than there are.
  Octets taille = Bloc1701({{4, "A"}});
  std::vector<uint8_t> octets = taille.donnees();
  // Offset 12 is the low end of the first record's size word, so the record now claims at least
  // 65535 bytes. Tolerance does not extend to a wrong outer size: the load fails as a whole.
  octets[12] = 0xFF;
  octets[13] = 0xFF;
  Octets tronque;
  tronque.octets(octets);
  EXPECT_THROW(Charge(c, tronque, true), CXError);

  // A layer count past the record inside a tolerant load drops that child only.
  Octets o;
  // The count is already 2 because a second, good record is appended after the first has been
  // damaged.
  o.u32(0xB3F4F2A7).u32(1701).u32(2);
  size_t debut = o.nPosition();
  o.u32(0);
  EcritControle621(o, {4, "Mauvais"});
  o.Taille(debut);
  std::vector<uint8_t> mauvais = o.donnees();
  // The layer count follows the member words and the rule flag; find it by its value.
  const uint8_t couches[] = {2, 0, 0, 0, 3, 0, 0, 0, 5, 0, 0, 0};
  // The pattern is the count 2 followed by layers 3 and 5. Setting the count's highest byte to
  // 0x40 makes it 0x40000002 without moving a byte, so both size words stay right and only the
  // layer count lies.
  auto it = std::search(mauvais.begin(), mauvais.end(), std::begin(couches), std::end(couches));
  ASSERT_NE(it, mauvais.end());
  *(it + 3) = 0x40;
  Octets suite;
  suite.octets(mauvais);
  debut = suite.nPosition();
  suite.u32(0);
  EcritControle621(suite, {4, "Bon"});
  suite.Taille(debut);
  Charge(c, suite, true);
  ASSERT_EQ(c.nGetNbChamps(), 1);
  EXPECT_STREQ(c.pclGetChampI(0)->pszGetNom(), L"Bon");
}

TEST_F(ContainerRecords, PositionsAndSizesBeyondAnyScreenAreRefused) {
  constexpr int32_t kLimit = 1 << 24;
  // x, y, width and height follow the identifier; find them by their values.
  const uint8_t geometrie[] = {10, 0, 0, 0, 20, 0, 0, 0, 30, 0, 0, 0, 40, 0, 0, 0};
  struct Cas {
    int champ;  // 0 x, 1 y, 2 width, 3 height
    int32_t valeur;
    bool refuse;
  };
  // Both sides of the limit are tried: 16777216 and its negative load, while 16777217 is refused.
  // The lowest 32-bit value is written as a subtraction because its magnitude does not fit a
  // positive int32_t.
  const Cas cas[] = {{0, 0x7FFFFFFF, true}, {2, 0x7FFFFFFF, true}, {1, -0x7FFFFFFF - 1, true},
                     {3, kLimit + 1, true}, {0, kLimit, false},    {1, -kLimit, false}};
  for (const Cas& un : cas) {
    std::vector<uint8_t> octets = Bloc1701({{4, "Loin"}}).donnees();
    auto it = std::search(octets.begin(), octets.end(), std::begin(geometrie), std::end(geometrie));
    ASSERT_NE(it, octets.end());
    // `champ` counts four-byte words from x, so the width, field 2, is 8 bytes further on. The
    // value is copied bytewise because its place in the block need not be aligned.
    memcpy(&*(it + 4 * un.champ), &un.valeur, 4);
    Octets bloc;
    bloc.octets(octets);
    if (un.refuse) {
      try {
        Charge(c, bloc, false);
        ADD_FAILURE() << "loaded " << un.valeur << " in field " << un.champ;
      } catch (const CXError& erreur) {
        EXPECT_EQ(NumeroErreur(erreur), 10013u) << un.valeur;
      }
    } else {
      Charge(c, bloc, false);
      // A load replaces the controls of the case before it, so the count stays at 1 instead of
      // growing.
      ASSERT_EQ(c.nGetNbChamps(), 1) << un.valeur;
    }
  }
}

TEST_F(ContainerRecords, OnlyEditsAndCombosKeepTheirFormattingRules) {
  Charge(c, Bloc1701({{4, "Bouton", 1, 1, 0, 621, true}, {2, "Edit", 2, 2, 1, 621, true}}), false);
  ASSERT_EQ(c.nGetNbChamps(), 2);
  // The button's record carries the same rule list and loads without an error; the list is just
  // not kept.
  EXPECT_EQ(c.pclGetChampI(0)->pclGetSupport()->pclGetDecorations(), nullptr);
  EXPECT_NE(c.pclGetChampI(1)->pclGetSupport()->pclGetDecorations(), nullptr);
  // The note is stored after the rule list, so reading it correctly shows that the four unknown
  // bytes at the end of the list were stepped over.
  EXPECT_STREQ(c.pclGetChampI(1)->pszGetTexteAttache(), L"note");
}

TEST_F(ContainerRecords, TypeIdsAreCheckedBeforeAControlIsMade) {
  // 93 has a creator but is never made from a record.
  const Octets image = Bloc1701({{93, "Image"}});
  try {
    // The load is tolerant and must still throw: a type that may not be made from a record is not
    // dropped like a corrupt child.
    Charge(c, image, true);
    ADD_FAILURE();
  } catch (const CXError& erreur) {
    EXPECT_EQ(NumeroErreur(erreur), uint32_t(ox::kErrorUnknownTypeId));
  }
  CFluxMemoire flux;
  flux.Ecrit(image.donnees().data(), uint32_t(image.donnees().size()));
  // Offset 16 is past the header and the record's size word, at the type. With the skip option the
  // same record gives a null pointer instead of an error.
  flux.Positionne(16, ox::kSeekFromStart);
  EXPECT_EQ(c.pclCreeChampType(flux, ox::kLoadSkipUnknown, 1), nullptr);

  // The old option type is made as 70.
  Charge(c, Bloc1701({{50, "Option"}}), false);
  ASSERT_EQ(c.nGetNbChamps(), 1);
  // TypesDeTest registers a creator for 70 but none for 50, so the type has to be changed before
  // the creator is looked up.
  EXPECT_EQ(c.pclGetChampI(0)->nGetTypeChamp(), 70);
}

TEST_F(ContainerRecords, ALoopersCopiesAreReadWithTheirRepetitionKind) {
  const Octets bloc = Bloc1701({{4, "Ligne"}});
  struct Cas {
    uint32_t nOptions;
    bool bParRangee;
    bool bAutre;
  };
  for (const Cas& cas : {Cas{ox::kLoadRepeated | ox::kLoadRepeatedByRow, true, false},
                         Cas{ox::kLoadRepeated, false, true}, Cas{0, false, false}}) {
    // The container is emptied first so that a case does not meet the copy made by the one before.
    c.LibereChamps(0);
    CFluxMemoire flux;
    flux.Ecrit(bloc.donnees().data(), uint32_t(bloc.donnees().size()));
    flux.Positionne(16, ox::kSeekFromStart);
    CChamp* pclCopie = c.pclCreeChampType(flux, cas.nOptions | ox::kLoadNoIndex, 1);
    ASSERT_NE(pclCopie, nullptr) << cas.nOptions;
    // The argument picks the kind asked about: 1 is repetition by row, 2 is the other kind, and 0
    // is true for either of them.
    EXPECT_EQ(pclCopie->bEstRepete(1), cas.bParRangee) << cas.nOptions;
    EXPECT_EQ(pclCopie->bEstRepete(2), cas.bAutre) << cas.nOptions;
    EXPECT_EQ(pclCopie->bEstRepete(0), cas.bParRangee || cas.bAutre) << cas.nOptions;
  }
}

TEST_F(ContainerRecords, AContainerControlSavesItsChildrenAfterItsDescription) {
  auto* zone = new ConteneurTest;
  zone->SetNom(L"Zone");
  c.AjouteChamp(zone, ox::kOptionIndex);
  // The creator's reference is given back once the container has the control. The container keeps
  // it alive from then on, which is why `zone` can still be used below.
  zone->nLibereReference();
  for (const wchar_t* pszNom : {L"E1", L"E2"}) {
    auto* enfant = new ChampSimple;
    enfant->SetNom(pszNom);
    zone->Conteneur().AjouteChamp(enfant, ox::kOptionIndex);
    enfant->nLibereReference();
  }
  // A hidden child that leaves hidden controls out of saving is not written.
  auto* cache = new ChampSimple;
  // Both settings are needed for the case: the control is hidden, and its flag says not to save it
  // in that state.
  cache->EtatAffichage().bVisible = false;
  cache->EtatAffichage().nDrapeauxChamp |= ox::kControlFlagUnsavedWhenHidden;
  zone->Conteneur().AjouteChamp(cache, 0);
  cache->nLibereReference();

  const std::vector<uint8_t> octets = Sauve(c);
  FenetreTest copie;
  Octets o;
  o.octets(octets);
  Charge(copie.Conteneur(), o, false);
  ASSERT_EQ(copie.Conteneur().nGetNbChamps(), 1);
  // nGetNbChamps counts only the window's direct children, here the zone. nCompteChamps goes down
  // into it as well: the zone, E1 and E2 make 3, and the hidden child would have made 4.
  EXPECT_EQ(copie.Conteneur().nCompteChamps(), 3);
  EXPECT_NE(copie.Conteneur().pclChercheObjet(L"E2", ox::kFindExact), nullptr);
  EXPECT_EQ(Sauve(copie.Conteneur()), octets);
}

TEST(DataLink, LinkTextsAreBuiltAndAnalysed) {
  CFormuleLiee lien;
  // An index of -1 means that there is none, and the text is built without brackets.
  lien.SetLien(L"CLIENT", L"NOM", -1);
  EXPECT_STREQ(lien.sTexteLien().pszOuVide(), L"CLIENT.NOM");
  lien.SetLien(L"CLIENT", L"NOM", 3);
  EXPECT_STREQ(lien.sTexteLien().pszOuVide(), L"CLIENT.NOM[3]");

  // Tabs separate the main link from the linked files, which are numbered from 0. A linked part is
  // file, key and item, and the item may follow a point or a colon: "PAYS.CODE:LIBELLE[4]" gives
  // key CODE, item LIBELLE and index 4.
  EXPECT_TRUE(lien.SetTexteLien(L"COMMANDE.CLIENT[2]\tCLIENT.NUMERO.NOM\tPAYS.CODE:LIBELLE[4]", nullptr));
  EXPECT_STREQ(lien.sFichier().pszOuVide(), L"COMMANDE");
  EXPECT_EQ(lien.nIndice(), 2);
  EXPECT_STREQ(lien.sFichierLie(0).pszOuVide(), L"CLIENT");
  EXPECT_STREQ(lien.sCleLiee(0).pszOuVide(), L"NUMERO");
  EXPECT_STREQ(lien.sRubriqueLiee(1).pszOuVide(), L"LIBELLE");
  EXPECT_EQ(lien.nIndiceLie(1), 4);

  CXError erreur;
  EXPECT_FALSE(lien.SetTexteLien(L"CLIENT.NOM[3", &erreur));
  EXPECT_EQ(NumeroErreur(erreur), uint32_t(ox::kErrorLinkInvalid));
  // A text that cannot be analysed clears the link; the COMMANDE set just before does not survive
  // the failure.
  EXPECT_TRUE(lien.sFichier().bVide());
  lien.SetLien(L"A", L"X", -1);
  lien.RenommeFichier(L"BB");
  EXPECT_STREQ(lien.sTexteLien().pszOuVide(), L"BB.X");
}

TEST(DataLink, AnExpressionLinkKeepsItsTextAndNumber) {
  Octets o;
  // The first text marks the link as an expression and the second is the expression itself. The 8
  // equals the bytes of its own word and of the number 17 after it.
  o.texte("#FORMULE#=").texte("PRIX * 2").u32(1000).u32(8).i32(17);
  CFluxMemoire flux;
  flux.Ecrit(o.donnees().data(), uint32_t(o.donnees().size()));
  flux.Positionne(0, ox::kSeekFromStart);
  CFormuleLiee lien;
  lien.Charge(flux, nullptr);
  ASSERT_TRUE(lien.bEstExpression());
  EXPECT_EQ(lien.pclExpression()->nNumero, 17);
  EXPECT_STREQ(lien.sTexteLien().pszOuVide(), L"PRIX * 2");
  CFluxMemoire copie;
  lien.Sauve(copie);
  // The sizes must agree before the bytes are compared, or the comparison could read past the
  // shorter buffer.
  ASSERT_EQ(copie.nTaille(), o.donnees().size());
  EXPECT_EQ(memcmp(copie.pDonnees(), o.donnees().data(), copie.nTaille()), 0);
}

}  // namespace

namespace {

TEST(SharedOperations, TextForAnotherThreadIsCutAtTheCapacity) {
  ChampSimple champ;
  champ.m_sLibelle.Affecte(L"abcde");
  wchar_t tampon[8] = {L'x', L'x', L'x', L'x', L'x', L'x', L'x', L'x'};
  // Capacities and results are in bytes, two for each wide character. Six bytes hold "ab" and the
  // terminating zero. Without a buffer, or with enough room, the answer is the full text without
  // its terminator, 5 * 2 = 10.
  EXPECT_EQ(champ.nLitTexteDansTampon(tampon, 6), 6);
  EXPECT_STREQ(tampon, L"ab");
  EXPECT_EQ(champ.nLitTexteDansTampon(nullptr, 0), 10);
  EXPECT_EQ(champ.nLitTexteDansTampon(tampon, 16), 10);
  EXPECT_STREQ(tampon, L"abcde");
  EXPECT_TRUE(champ.bATexte());
}

TEST(SharedOperations, SignatureOfEndUserModification) {
  ChampSimple champ;
  champ.Geometrie().nX96 = 10;
  champ.Geometrie().nY96 = 20;
  champ.Geometrie().nLargeur96 = 30;
  champ.Geometrie().nHauteur96 = 40;
  CChaine sSignature;
  champ.sGetSignatureModif(sSignature);
  // The order is top, left, right, bottom: y 20, x 10, 10 + 30 = 40 and 20 + 40 = 60. The last
  // number is 0 while there is no tooltip.
  EXPECT_STREQ(sSignature.pszOuVide(), L"20,10,40,60 0");
  champ.SetBulle(L"ab", 0);
  champ.sGetSignatureModif(sSignature);
  // The last number is now the sum of the tooltip's character codes, 97 + 98 = 195.
  EXPECT_STREQ(sSignature.pszOuVide(), L"20,10,40,60 195");
}

TEST(SharedOperations, ARecordCopiedIntoAMarkedWindowKeepsTheTargetsName) {
  ox::test::TypesDeTest types;
  FenetreTest fenetre;
  auto* source = new ChampSimple;
  source->SetNom(L"Source");
  source->Ancrage().nTauxLargeur = 321;
  fenetre.Conteneur().AjouteChamp(source, ox::kOptionIndex);
  source->nLibereReference();
  auto* cible = new ChampSimple;
  cible->SetNom(L"Cible");
  fenetre.Conteneur().AjouteChamp(cible, ox::kOptionIndex);
  cible->nLibereReference();

  CTampon tampon;
  source->CopieEnregistrementVersTampon(tampon);
  // Marking the window puts it in design mode. The record is then applied without its name, so the
  // target remains "Cible" but takes the rate 321.
  fenetre.m_bMarquee = true;
  cible->ChargeEnregistrementDepuisTampon(tampon);
  EXPECT_STREQ(cible->pszGetNom(), L"Cible");
  EXPECT_EQ(cible->Ancrage().nTauxLargeur, 321);
  fenetre.m_bMarquee = false;
  cible->ChargeEnregistrementDepuisTampon(tampon);
  EXPECT_STREQ(cible->pszGetNom(), L"Source");
  // Once the window is unmarked the name is loaded too, and the control must leave the name index
  // under its old name.
  EXPECT_EQ(fenetre.Conteneur().pclChercheParNom(L"Cible"), nullptr);

  // Three bytes cannot even hold the type word.
  CTampon court(tampon.pOctets(), 3);
  cible->ChargeEnregistrementDepuisTampon(court);  // no record: nothing changes
  EXPECT_STREQ(cible->pszGetNom(), L"Source");
}

}  // namespace

namespace {

TEST(DataLink, TheControlRenamesItsLinksFileAndKnowsItsNamedLink) {
  ChampSimple champ;
  champ.FormuleLiee().SetLien(L"A", L"X", -1);
  // The text reads new=old: a link on file A moves to B and keeps its item X.
  EXPECT_TRUE(champ.bAffecteLien(L"B=A", nullptr));
  EXPECT_STREQ(champ.FormuleLiee().sTexteLien().pszOuVide(), L"B.X");
  // The link is on B, not on C, so nothing is renamed, and the call still succeeds.
  EXPECT_TRUE(champ.bAffecteLien(L"D=C", nullptr));
  EXPECT_STREQ(champ.FormuleLiee().sFichier().pszOuVide(), L"B");
  champ.Description().sLienCharge.Affecte(L"COMMANDE.DATE");
  // The link is set again from the text kept in the description, which replaces the renamed one.
  champ.RetablitLien();
  EXPECT_STREQ(champ.FormuleLiee().sRubrique().pszOuVide(), L"DATE");

  EXPECT_FALSE(champ.bEstLieA(L"CLIENT"));
  champ.Description().sLiaison.Affecte(L"CLIENT.NOM");
  for (const wchar_t* pszNom : {L"CLIENT.NOM", L"client", L":CLIENT.NOM"})
    EXPECT_TRUE(champ.bEstLieA(pszNom)) << pszNom;
  // A bare file name has to match the whole file part, so a prefix of CLIENT is not enough.
  EXPECT_FALSE(champ.bEstLieA(L"CLI"));
}

}  // namespace

namespace {

TEST(SharedOperations, AControlTakesTheOtherVersionsCaptionWhereItStillHasTheFirsts) {
  ChampSimple champ, a, b;
  a.m_sLibelle.Affecte(L"Save");
  b.m_sLibelle.Affecte(L"Enregistrer");
  champ.m_sLibelle.Affecte(L"Save");
  // The caption changes only where it equals the first version's: "Save" becomes "Enregistrer",
  // while "Mine", set below, differs from it and is kept.
  champ.ReporteProprietes(&a, &b);
  EXPECT_STREQ(champ.m_sLibelle.pszOuVide(), L"Enregistrer");
  champ.m_sLibelle.Affecte(L"Mine");
  champ.ReporteProprietes(&a, &b);
  EXPECT_STREQ(champ.m_sLibelle.pszOuVide(), L"Mine");
  // Without a second version there is nothing to take over, and the caption stays.
  champ.ReporteProprietes(&a, nullptr);
  EXPECT_STREQ(champ.m_sLibelle.pszOuVide(), L"Mine");
}

}  // namespace
