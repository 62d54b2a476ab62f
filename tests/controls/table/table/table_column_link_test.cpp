// A table's columns without a window: their handlers of the special rows that the application fills, kept by row,
// listed and read from a description record made by hand; their link to an item of the table's source; and the
// properties that they keep themselves or pass to their cell control.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <ox220obj/drawing_module.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/property.h"
#include "controls/edit/edit/edit.h"
#include "controls/simple/label/label.h"
#include "controls/table/table/source_description_fake.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_total_procedures.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_module_request.h"
#include "draw/styles/versioned_record.h"
#include "support/fake_picture.h"

namespace ox::test {
namespace {

// Gives a test one fresh table, made through the control type factory, holding a single edit
// column COL at index 0. Columns that a test adds with AjouteNouvelleColonne come after it, which
// the order-dependent tests on binding and merging rely on. The fixture releases the table and no
// test releases COL; objects that a test makes with new are released by that test.
class ColumnLinkTest : public ::testing::Test {
 protected:
  // A fatal assertion here skips the test body but TearDown still runs, so table has to start null
  // and be checked before its release.
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    // The factory's object is not released through pclObjet: the one release that ends it goes
    // through table, in TearDown.
    table = pclObjet->pclGetChamp()->pclGetChampTable();
    ASSERT_NE(table, nullptr);
    column = table->AjouteNouvelleColonne(L"COL", kColumnKindEdit);
    ASSERT_NE(column, nullptr);
  }
  void TearDown() override {
    if (table) table->nLibereReference();
  }
  CChampTable* table = nullptr;
  CColonne* column = nullptr;
};

// Collects the handlers' names as "first|second|third".
class Names : public SpecialRowHandlerVisitor {
 public:
  // The three names must not be null, as they are turned into or appended to a std::wstring. An
  // empty name leaves nothing between the bars, so "0", "" and "Take" give "0||Take".
  void Gestionnaire(const wchar_t* a, const wchar_t* b, const wchar_t* c) override {
    seen.push_back(std::wstring(a) + L"|" + b + L"|" + c);
  }
  std::vector<std::wstring> seen;
};

TEST_F(ColumnLinkTest, HandlersAreKeptByTheirSpecialRowOnly) {
  EXPECT_EQ(column->pclGetGestionnaireLigne(kSpecialRowHandledFirst), nullptr);
  auto* handler = new CTotalParProcedures(column);
  // Setting the third slot of an empty list makes the count 3 with one handler: the two slots
  // before it are filled with null. The count is therefore the highest used slot plus one, not the
  // number of handlers, and a lookup inside it can still give null.
  column->SetGestionnaireLigne(kSpecialRowHandledFirst + 2, handler);
  // The rows just outside the handled range are ignored on both sides: the count stays 3 and no
  // slot changes.
  column->SetGestionnaireLigne(kSpecialRowHandledFirst - 1, handler);
  column->SetGestionnaireLigne(kSpecialRowHandledLast + 1, handler);
  EXPECT_EQ(column->nGetNombreGestionnairesLignes(), 3);
  EXPECT_EQ(column->pclGetGestionnaireLigne(kSpecialRowHandledFirst), nullptr);
  EXPECT_EQ(column->pclGetGestionnaireLigne(kSpecialRowHandledFirst + 1), nullptr);
  EXPECT_EQ(column->pclGetGestionnaireLigne(kSpecialRowHandledFirst + 2), handler);
  EXPECT_EQ(column->pclGetGestionnaireLigne(kSpecialRowHandledFirst + 3), nullptr);
  EXPECT_EQ(column->pclGetGestionnaireLigne(kSpecialRowHandledLast + 1), nullptr);
  EXPECT_EQ(column->pclGetGestionnaireLigne(2), nullptr);
  // The column's reference and ours: clearing drops only the column's.
  handler->nAjouteReference();
  column->EffaceGestionnairesLignes();
  EXPECT_EQ(column->nGetNombreGestionnairesLignes(), 0);
  // Two references remain after the clear, so the releases answer 1 and then 0. Had a refused
  // SetGestionnaireLigne kept a reference, these numbers would be higher.
  EXPECT_EQ(handler->nLibereReference(), 1);
  EXPECT_EQ(handler->nLibereReference(), 0);
}

TEST_F(ColumnLinkTest, AddingHandlersStopsAtFiveAndTheyAreListedInOrder) {
  // The sixth call, with the name "5", is dropped silently: the first five stay in place and
  // nothing is thrown.
  for (int i = 0; i < 6; ++i) column->AjouteGestionnaireLigne(std::to_wstring(i).c_str(), L"", L"Take");
  Names names;
  column->EnumereGestionnairesLignes(names);
  EXPECT_EQ(names.seen, (std::vector<std::wstring>{L"0||Take", L"1||Take", L"2||Take", L"3||Take", L"4||Take"}));
  // Five additions reach the slot of the last handled row, and a handler made by
  // AjouteGestionnaireLigne already knows the column that made it.
  EXPECT_EQ(column->pclGetGestionnaireLigne(kSpecialRowHandledLast)->pclGetColonne(), column);
}

TEST_F(ColumnLinkTest, HandlersOfARecordMadeByHandReplaceTheColumnsWithNoLimitOfFive) {
  column->AjouteGestionnaireLigne(L"Old", L"", L"");
  CFluxMemoire flux;
  // The record is a count, then for each handler one reserved word and its three names. Seven is
  // chosen to pass the five at which AjouteGestionnaireLigne stops, as reading does not apply that
  // limit.
  EcritSigne(flux, 7);
  for (int i = 0; i < 7; ++i) {
    EcritSigne(flux, 0x55);  // reserved, skipped
    // The accented name takes five bytes in UTF-8 for four characters, so a reader that mixed up
    // bytes and characters would lose its place in the records after it.
    flux.EcritChaineUTF8(i == 3 ? L"Calé" : L"", true);
    flux.EcritChaineUTF8(L"", true);
    flux.EcritChaineUTF8(L"Total", true);
  }
  // A marker to find the reader's end position: it comes back whole from nLitMot only if exactly
  // seven handlers were consumed, no byte more or less.
  EcritSigne(flux, 0x12345678);  // what follows stays unread
  // Writing leaves the stream at its end, so it has to be rewound before the column can read it.
  flux.Positionne(0, kSeekFromStart);
  column->LitGestionnairesLignes(flux);
  EXPECT_EQ(nLitMot(flux), 0x12345678u);
  Names names;
  column->EnumereGestionnairesLignes(names);
  ASSERT_EQ(names.seen.size(), 7u);
  EXPECT_EQ(names.seen[0], L"||Total");
  EXPECT_EQ(names.seen[3], L"Calé||Total");

  // Written back: the same length, the reserved words as 0.
  CFluxMemoire again;
  column->EcritGestionnairesLignes(again);
  // The four bytes of difference are the marker, which is no part of the handlers' record.
  ASSERT_EQ(again.nTaille(), flux.nTaille() - 4);
}

TEST_F(ColumnLinkTest, AHandlersCountBeyondTheRecordFailsAndKeepsNone) {
  column->AjouteGestionnaireLigne(L"Old", L"", L"");
  CFluxMemoire flux;
  // The count announces 1000 handlers but a single word follows, so the record runs out during the
  // read. After the throw the count is 0: the column keeps neither "Old" nor a partly read list.
  EcritSigne(flux, 1000);
  EcritSigne(flux, 0);
  flux.Positionne(0, kSeekFromStart);
  EXPECT_ANY_THROW(column->LitGestionnairesLignes(flux));
  EXPECT_EQ(column->nGetNombreGestionnairesLignes(), 0);
}

TEST_F(ColumnLinkTest, ALinkTextWithoutASourceTakesTheTablesSource) {
  table->m_sSource.Affecte(L"Customer");
  struct Case {
    const wchar_t* text;
    const wchar_t* source;
    const wchar_t* item;
  };
  // "Name" has no dot, so the source comes from the table; "Order.Date" is split at its dot and
  // its own source wins over Customer. In both cases m_sLiaison keeps the text as it was given,
  // not the completed form.
  for (const Case& c : {Case{L"Name", L"Customer", L"Name"}, Case{L"Order.Date", L"Order", L"Date"}}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
    column->SetLiaison(c.text);
    EXPECT_TRUE(column->bEstLiee());
    EXPECT_TRUE(column->bALiaison());
    EXPECT_STREQ(column->m_clLien.sFichier().pszOuVide(), c.source);
    EXPECT_STREQ(column->pszGetNomLiaison(), c.item);
    EXPECT_STREQ(column->m_sLiaison.pszOuVide(), c.text);
  }
  EXPECT_STREQ(column->pszGetRubriqueLiee(-1), L"");  // Order is not the table's source
  column->SetLiaison(L"Name");
  EXPECT_STREQ(column->pszGetRubriqueLiee(-1), L"Name");
  // An empty text is the way to unlink: it clears the text, the link and the source name together,
  // so nothing of Customer stays behind.
  column->SetLiaison(L"");
  EXPECT_FALSE(column->bEstLiee());
  EXPECT_FALSE(column->bALiaison());
  EXPECT_STREQ(column->m_sLiaison.pszOuVide(), L"");
  EXPECT_TRUE(column->m_clLien.sFichier().bVide());
}

TEST_F(ColumnLinkTest, ATextThatNamesNoItemKeepsTheTextUnlinked) {
  // The two questions differ here: bALiaison asks whether there is a link text, bEstLiee whether
  // it was resolved to an item. Code that needs the item must ask the second.
  column->SetLiaison(L"Name");  // the table has no source
  EXPECT_FALSE(column->bEstLiee());
  EXPECT_TRUE(column->bALiaison());
  EXPECT_STREQ(column->m_sLiaison.pszOuVide(), L"Name");
  EXPECT_EQ(column->m_bLiee, 0);
}

TEST_F(ColumnLinkTest, AColumnWithoutATableKeepsAVariableLinkAsItStands) {
  // Made directly with no table, so no table will let it go and the test has to release it.
  CColonne* alone = new CColonne(nullptr, L"ALONE", kColumnKindEdit);
  alone->SetLiaison(L":gtabCustomers.Name");
  // For a variable link m_bLiee is set although bEstLiee answers false and no source name is
  // stored, so the field cannot stand in for the method.
  EXPECT_EQ(alone->m_bLiee, 1);
  EXPECT_TRUE(alone->m_clLien.sFichier().bVide());
  EXPECT_FALSE(alone->bEstLiee());
  alone->nLibereReference();
}

TEST_F(ColumnLinkTest, AVariableSourceIsRecognisedPartByPart) {
  struct Case {
    const wchar_t* link;
    bool on;
  };
  // The index and the case of letters do not count, but the number of parts does: "Sub" between
  // the source and the item makes it another source. Without the leading colon the text names no
  // variable, and ".Name" has no source part.
  for (const Case& c : {Case{L":gtabCustomers.Name", true}, Case{L":gtabCustomers[3].Name", true},
                        Case{L":GTABCUSTOMERS.Name", true}, Case{L":gtabOther.Name", false},
                        Case{L":gtabCustomers.Sub.Name", false}, Case{L"Name", false}, Case{L".Name", false}}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.link)));
    // The text is put straight into the field, without SetLiaison, because bLiaisonSurSource
    // answers from the text alone.
    column->m_sLiaison.Affecte(c.link);
    EXPECT_EQ(column->bLiaisonSurSource(L"gtabCustomers"), c.on);
  }
  column->m_sLiaison.Affecte(L":win.gtab[2].Name");
  // Indexes are ignored on both sides and on a part after the first: [2] against [1] and "win"
  // against "WIN" still match.
  EXPECT_TRUE(column->bLiaisonSurSource(L"WIN.gtab[1]"));
}

TEST_F(ColumnLinkTest, ASourceRenamedReachesTheLinks) {
  // A table without a window shows its rules, and keeps its variable links as they stand.
  column->m_sLiaison.Affecte(L":gtabCustomers.Name");
  column->RebaseLiaison(L"gtabCustomers", L"gtabClients");
  EXPECT_STREQ(column->m_sLiaison.pszOuVide(), L":gtabCustomers.Name");
  // With no table the same call does rewrite the variable's name, keeping the colon and the item.
  CColonne* alone = new CColonne(nullptr, L"ALONE", kColumnKindEdit);
  alone->SetLiaison(L":gtabCustomers.Name");
  alone->RebaseLiaison(L"gtabCustomers", L"gtabClients");
  EXPECT_STREQ(alone->m_sLiaison.pszOuVide(), L":gtabClients.Name");
  alone->nLibereReference();

  table->m_sSource.Affecte(L"Customer");
  column->SetLiaison(L"Name");
  // For a link to an item the old name is compared without regard to case, and only the source
  // changes; the item Name stays.
  column->RebaseLiaison(L"CUSTOMER", L"Client");
  EXPECT_STREQ(column->m_clLien.sFichier().pszOuVide(), L"Client");
  EXPECT_STREQ(column->pszGetNomLiaison(), L"Name");
  // The link is on Client by now, so an old name that is not its source must leave it alone.
  column->RebaseLiaison(L"Other", L"Elsewhere");
  EXPECT_STREQ(column->m_clLien.sFichier().pszOuVide(), L"Client");
}

TEST_F(ColumnLinkTest, AnIndexedLinkFormsItsTextFromTheTablesSource) {
  table->m_sSource.Affecte(L"Customer");
  // The index goes into the link only: 2 gives "Customer.Phone[2]", while m_sLiaison stays empty.
  // Code that looks for a link in the text alone would miss this one.
  column->SetLiaisonIndicee(L"Phone", 2);
  EXPECT_TRUE(column->bEstLiee());
  EXPECT_STREQ(column->m_clLien.sTexteLien().pszOuVide(), L"Customer.Phone[2]");
  EXPECT_STREQ(column->m_sLiaison.pszOuVide(), L"");
  // A negative index means the whole item, so no brackets are written.
  column->SetLiaisonIndicee(L"Phone", -1);
  EXPECT_STREQ(column->m_clLien.sTexteLien().pszOuVide(), L"Customer.Phone");
  // An empty item name unlinks the column, whatever the index.
  column->SetLiaisonIndicee(L"", 0);
  EXPECT_FALSE(column->bEstLiee());
}

// A record's items bind the columns in turn, an array item one column per element; an item the description cannot
// give unbinds its column, a column past the items loses its link, the items past the columns bind none, and each
// item given is let go.
TEST_F(ColumnLinkTest, TheColumnsAreBoundInTurnToARecordsItemsAnArrayToOneColumnPerElement) {
  table->m_sSource.Affecte(L"Customer");
  // With COL this makes five columns, the number that the three records below are measured
  // against.
  for (const wchar_t* name : {L"B", L"C", L"D", L"E"})
    ASSERT_NE(table->AjouteNouvelleColonne(name, kColumnKindEdit), nullptr);
  // Gives the link text of the columns in order, "-" for an unlinked one. The same table goes
  // through the three records, so a link left over from an earlier one would show up.
  const auto links = [&] {
    std::vector<std::wstring> texts;
    for (int32_t c = 0; c < table->nGetNbColonnes(); ++c)
      texts.push_back(table->pclGetColonne(c)->bEstLiee() ? table->pclGetColonne(c)->m_clLien.sTexteLien().pszOuVide()
                                                          : L"-");
    return texts;
  };
  const auto record = [](std::vector<std::pair<const wchar_t*, int32_t>> items) {
    FakeSourceDescription description;
    for (const auto& [name, elements] : items) description.Ajoute(name, 2).elements = elements;
    return description;
  };
  // Name takes column 0, the three elements of Phone columns 1 to 3, numbered from 1, and City
  // column 4. An element count of 0 is treated as a plain item, like 1. The three items are let go
  // once each, not once per column, hence 3.
  FakeSourceDescription first = record({{L"Name", 1}, {L"Phone", 3}, {L"City", 0}});
  table->LieColonnesEnregistrement(first);
  EXPECT_EQ(links(), (std::vector<std::wstring>{L"Customer.Name", L"Customer.Phone[1]", L"Customer.Phone[2]",
                                                L"Customer.Phone[3]", L"Customer.City"}));
  EXPECT_EQ(first.liberes, 3);
  // Lines has nine elements but only four columns are left after Code, so it stops at Lines[4].
  // Total is never asked for, which is why two items are let go and not three.
  FakeSourceDescription second = record({{L"Code", 1}, {L"Lines", 9}, {L"Total", 1}});
  table->LieColonnesEnregistrement(second);
  EXPECT_EQ(links(), (std::vector<std::wstring>{L"Customer.Code", L"Customer.Lines[1]", L"Customer.Lines[2]",
                                                L"Customer.Lines[3]", L"Customer.Lines[4]"}));
  EXPECT_EQ(second.liberes, 2);
  // Lost uses up column 1 without binding it, so Town lands in column 2 rather than moving up.
  // Columns 3 and 4 lose the Lines links of the previous record. The missing item was never given,
  // so only two are let go.
  FakeSourceDescription third = record({{L"Code", 1}, {L"Lost", 1}, {L"Town", 1}});
  third.items[1].manquant = true;
  table->LieColonnesEnregistrement(third);
  EXPECT_EQ(links(), (std::vector<std::wstring>{L"Customer.Code", L"-", L"Customer.Town", L"-", L"-"}));
  EXPECT_EQ(third.liberes, 2);
}

// Reads through the general property entry and converts to an integer, so a test sees the
// converted value rather than the field behind it.
int32_t Read(CColonne* column, Property property) {
  CValeur value;
  column->GetProprieteParId(property, value);
  return nValeurEntier(value);
}
void Write(CColonne* column, Property property, int32_t n) {
  CValeur value;
  value.SetEntier(n);
  column->SetProprieteParId(property, value);
}

TEST_F(ColumnLinkTest, KeptPropertiesTakeOnlyTheirAcceptedValues) {
  struct Case {
    Property property;
    int32_t initial;
    int32_t accepted;
    int32_t refused;
  };
  // The accepted value differs from the initial one on purpose: a refusal that fell back to the
  // initial value instead of keeping the last accepted one would be caught. Refusals are silent
  // here, as Write returns normally.
  for (const Case& c : {Case{Property::Ellipsis, 0, 0x40000, 1}, Case{Property::TriState326, -1, 1, 2},
                        Case{Property::Integer176, -1, 0, 7}}) {
    SCOPED_TRACE(int(c.property));
    EXPECT_EQ(Read(column, c.property), c.initial);
    Write(column, c.property, c.accepted);
    EXPECT_EQ(Read(column, c.property), c.accepted);
    Write(column, c.property, c.refused);
    EXPECT_EQ(Read(column, c.property), c.accepted);
  }
  EXPECT_EQ(column->m_nEllipse, 0x40000u);
  Write(column, Property::Integer154, 123456);
  EXPECT_EQ(Read(column, Property::Integer154), 123456);
}

// A picture of the drawing module that loads any name but those ending in ".missing", and counts its loads.
class CountedPicture final : public ox::test::FakePicture {
 public:
  // Both counters are shared by all the pictures. The test resets loads only; alive goes back to 0
  // by itself if all the pictures made are released.
  static inline int32_t loads = 0;
  static inline int32_t alive = 0;
  CountedPicture() { ++alive; }
  // One release destroys the picture, as there is no reference count: the caller must not use it
  // afterwards, and a second release would touch freed memory.
  int32_t OXTHISCALL nLibere() override {
    --alive;
    delete this;
    return 0;
  }
  // Both ways of loading go through Load, so the count holds whichever one the column's image
  // uses.
  OXBOOL OXTHISCALL bChargeFichier(const wchar_t* name, int32_t, void*) override { return Load(name); }
  OXBOOL OXTHISCALL bChargeSource(ISourceChargementImage*, const wchar_t* name, int32_t, int32_t) override {
    return Load(name);
  }
  int32_t OXTHISCALL nGetLargeur() override { return 16; }
  int32_t OXTHISCALL nGetHauteur() override { return 16; }

 private:
  static bool Load(const wchar_t* name) {
    ++loads;
    // A null name is read as an empty one, which loads.
    const std::wstring text(name ? name : L"");
    // The length is tested first because size() is unsigned: for a shorter name size() - 8 would
    // wrap round and compare would throw.
    return text.size() < 8 || text.compare(text.size() - 8, 8, L".missing") != 0;
  }
};

class CountedPictures final : public IFabriquePeintre {
 public:
  // Nothing to free: the one factory is the static object in Pictures, which outlives its users.
  void OXSTDCALL Libere() override {}
  IPeintre* OXSTDCALL pclCreePeintre(HDC, uint32_t) override { return nullptr; }
  IPeintre* OXSTDCALL pclCreePeintreDouble(HDC, HDC, uint32_t) override { return nullptr; }
  // The caller owns the new picture and ends it with nLibere. The other makers give null, as this
  // test needs images only.
  IImagePeintre* OXSTDCALL pclCreeImage(uint32_t) override { return new CountedPicture(); }
  IClasseElement* OXSTDCALL pclGetClasse(const wchar_t*, int32_t) override { return nullptr; }
};

IFabriquePeintre* Pictures() {
  static CountedPictures pictures;
  return &pictures;
}

// The column's picture is loaded through its table when it gets a new name; the same file written in other letters
// keeps the picture it has, a name that loads nothing leaves none, and the description carries the name.
TEST_F(ColumnLinkTest, TheColumnsPictureLoadsWhenItsNameChanges) {
  // The context is made only if there is none, and remembered so that the end of the test releases
  // its own and leaves alone one that was already there.
  const bool ownContext = gpclContexteApplication == nullptr;
  if (ownContext) ASSERT_NE(CContexteApplication::pclCree(), nullptr);
  // The replacement has to be in place before a name is given, since the picture is loaded during
  // the property write itself.
  ox::RemplaceSourceModuleDessin(&Pictures);
  CountedPicture::loads = 0;
  const std::wstring path = L"C:\\Pictures\\Town.png";
  // The text may belong to value or holder, so it is copied into a std::wstring before both go out
  // of scope.
  const auto name = [&] {
    CValeur value, holder;
    column->GetProprieteParId(Property::ImageReference, value);
    return std::wstring(pszValeurEnChaine(value, holder));
  };
  const auto give = [&](const std::wstring& text) {
    CValeur value;
    value.SetChaine(text.c_str());
    column->SetProprieteParId(Property::ImageReference, value);
  };
  EXPECT_EQ(name(), L"");
  EXPECT_EQ(column->m_clImage.hGetImage(), nullptr);

  give(path);
  EXPECT_EQ(name(), path);
  EXPECT_EQ(CountedPicture::loads, 1) << "loaded as the name is given";
  IImagePeintre* loaded = column->m_clImage.hGetImage();
  EXPECT_NE(loaded, nullptr);
  // Besides the case of the letters, the trailing space is ignored too. The unchanged pointer and
  // load count show that the picture was neither replaced nor loaded again.
  give(L"c:\\pictures\\TOWN.PNG ");
  EXPECT_EQ(name(), path) << "the same file keeps its first name";
  EXPECT_EQ(column->m_clImage.hGetImage(), loaded);
  EXPECT_EQ(CountedPicture::loads, 1);

  CFluxMemoire flux;
  // The description carries the name and not the picture, so the copy loads its own when it reads
  // it: the second load.
  column->EcritDescription(flux);
  flux.Positionne(0, kSeekFromStart);
  CColonne* copy = table->AjouteNouvelleColonne(L"COPY", kColumnKindEdit);
  ASSERT_NE(copy, nullptr);
  copy->LitDescription(flux);
  EXPECT_STREQ(copy->m_clImage.sGetNom().pszOuVide(), path.c_str());
  EXPECT_NE(copy->m_clImage.hGetImage(), nullptr);
  EXPECT_EQ(CountedPicture::loads, 2);

  // A failed load still replaces the old state: the new name is kept, the previous picture is
  // released and no image remains.
  give(path + L".missing");
  EXPECT_EQ(name(), path + L".missing");
  EXPECT_EQ(column->m_clImage.hGetImage(), nullptr);
  give(L"");
  EXPECT_EQ(name(), L"");
  EXPECT_EQ(CountedPicture::alive, 1) << "only the copy's picture is left";
  // Released by hand so that the count can be checked while the table, which would otherwise still
  // hold the copy, is alive.
  copy->m_clImage.Libere();
  EXPECT_EQ(CountedPicture::alive, 0);
  ox::RemplaceSourceModuleDessin(nullptr);
  if (ownContext) gpclContexteApplication->nLibereReference();
}

// The field holds the opposite of the property: it starts at 0 and reads as 1, and writing 0
// stores 1. Code that uses m_bNonProp170 directly must invert it.
TEST_F(ColumnLinkTest, Property170ReadsTrueUntilSetFalse) {
  EXPECT_EQ(Read(column, Property::Inverted170), 1);
  Write(column, Property::Inverted170, 0);
  EXPECT_EQ(Read(column, Property::Inverted170), 0);
  EXPECT_EQ(column->m_bNonProp170, 1);
}

TEST_F(ColumnLinkTest, AColourWithoutANumberIsTheUnsetColour) {
  Write(column, Property::ColourCode329, 0x123456);
  EXPECT_EQ(Read(column, Property::ColourCode329), 0x123456);
  CValeur empty;
  // A text with no number in it is not taken as 0, which would be a real colour, but brings back
  // the unset value.
  empty.SetChaine(L"");
  column->SetProprieteParId(Property::ColourCode329, empty);
  EXPECT_EQ(uint32_t(Read(column, Property::ColourCode329)), kColumnColourUnset);
  EXPECT_EQ(uint32_t(Read(column, Property::ColourCode345)), kColumnColourUnset);
  // A negative number is not stored as given: -3 also reads back as unset.
  Write(column, Property::ColourCode345, -3);
  EXPECT_EQ(uint32_t(Read(column, Property::ColourCode345)), kColumnColourUnset);
}

TEST_F(ColumnLinkTest, MergingWithTheNextDisplayedColumnMarksBoth) {
  CColonne* next = table->AjouteNouvelleColonne(L"NEXT", kColumnKindEdit);
  ASSERT_NE(next, nullptr);
  // The merge is kept in the two low bits of m_nLienColonne: 1 on the column that merges, 2 on the
  // one it merges with. The property reads 2 when the first bit is set, so both columns have to be
  // changed together.
  Write(column, Property::MergeWithNext, 2);
  EXPECT_EQ(Read(column, Property::MergeWithNext), 2);
  EXPECT_EQ(column->m_nLienColonne & 3, 1u);
  EXPECT_EQ(next->m_nLienColonne & 3, 2u);
  Write(next, Property::MergeWithNext, 2);  // the last column: nothing
  // The last column reads 0 although it carries the bit 2 from its neighbour: being merged into is
  // not the same as merging with the next.
  EXPECT_EQ(Read(next, Property::MergeWithNext), 0);
  Write(column, Property::MergeWithNext, 5);  // neither 0 nor 2: nothing
  EXPECT_EQ(column->m_nLienColonne & 3, 1u);
  // Written on the first column, 0 takes the marks off both; a mark left on the second would make
  // it look merged with nothing.
  Write(column, Property::MergeWithNext, 0);
  EXPECT_EQ(column->m_nLienColonne & 3, 0u);
  EXPECT_EQ(next->m_nLienColonne & 3, 0u);
}

TEST_F(ColumnLinkTest, AnEditColumnsZeroIsEmptyReadsFalseAndItsSpacingStartsAtThree) {
  CValeur value;
  column->GetProprieteParId(Property::ZeroIsEmpty, value);
  EXPECT_EQ(bValeurBooleen(value), 0);
  EXPECT_EQ(Read(column, Property::Spacing), 3);
  // A negative spacing is raised to 0 rather than refused: -4 reads back as 0, not as the 3 it
  // had.
  Write(column, Property::Spacing, -4);
  EXPECT_EQ(Read(column, Property::Spacing), 0);
  EXPECT_TRUE(column->bEstColonnePlanning() == false);
}

TEST_F(ColumnLinkTest, AnAttributeBelongsOnlyToTheContainerColumnThatAskedForIt) {
  CColonne* other = table->AjouteNouvelleColonne(L"OTHER", kColumnKindEdit);
  ASSERT_NE(other, nullptr);
  // The third argument is the column that asked for the attribute, and the relation goes one way:
  // sharing the table is not enough, and null matches nothing. The test releases this column
  // itself.
  auto* attribute = new CColonneTable907(table, L"ATT_CHILD", column);
  EXPECT_TRUE(attribute->bEstAttributDe(column));
  EXPECT_FALSE(attribute->bEstAttributDe(other));
  EXPECT_FALSE(attribute->bEstAttributDe(nullptr));
  EXPECT_FALSE(other->bEstAttributDe(column));
  attribute->nLibereReference();
}

TEST_F(ColumnLinkTest, ACellTypeGivesItsValuesTypeAndItsEmptyValue) {
  struct Case {
    int32_t kind;
    uint16_t type;
    int32_t input;
  };
  // The control is null, so for these kinds the answers rest on the kind number alone.
  for (const Case& c : {Case{kColumnKindCheckBox, 1, 6}, Case{kColumnKindProgress, 12, 6}, Case{85, 12, 6},
                        Case{31, 31, 6}, Case{8, 110, 6}}) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(nTypeValeurTypeCellule(c.kind, nullptr), c.type);
    EXPECT_EQ(nGenreSaisieCellule(c.kind, nullptr), c.input);
  }
  CValeur value;
  column->GetValeurDefautCellule(value, nullptr, kColumnKindCheckBox);
  // The empty value need not have the type of the cell's values: a check box has type 1 above, yet
  // its empty value has code 8. For a progress bar both are 12. The same CValeur is reused, so
  // each call must replace what it held.
  EXPECT_EQ(value.nCode(), 8);  // the integer 0
  EXPECT_EQ(nValeurEntier(value), 0);
  column->GetValeurDefautCellule(value, nullptr, kColumnKindProgress);
  EXPECT_EQ(value.nCode(), 12);
  column->GetValeurDefautCellule(value, nullptr, 8);
  EXPECT_TRUE(value.bEstChaine());
  EXPECT_TRUE(column->bCelluleEnTexte(column->nGetTypeCellule(), column->pclGetChampCellule()));
  EXPECT_FALSE(column->bCelluleNumerique(column->nGetTypeCellule(), column->pclGetChampCellule()));
  EXPECT_TRUE(column->bSaisissable(0));
  CColonne* progress = table->AjouteNouvelleColonne(L"PROGRESS", kColumnKindProgress);
  ASSERT_NE(progress, nullptr);
  EXPECT_FALSE(progress->bSaisissable(0));
  // A label's cells take the kind of its display mask: dates and numbers sort and convert as such.
  CColonne* label = table->AjouteNouvelleColonne(L"LABEL", kTypeLibelle);
  ASSERT_NE(label, nullptr);
  // The cast is checked so that a cell control of another class fails the test here instead of
  // being used as a label.
  auto* labelControl = dynamic_cast<CChampLibelle*>(label->pclGetChampCellule());
  ASSERT_NE(labelControl, nullptr);
  EXPECT_EQ(nGenreSaisieCellule(kTypeLibelle, labelControl), kEditText);
  // The mask is changed on the control after the column was made, and the column's answers follow
  // at once.
  labelControl->SetGenreMasque(kMasqueDate);
  EXPECT_EQ(nGenreSaisieCellule(kTypeLibelle, labelControl), kEditDate);
  EXPECT_TRUE(label->bEstDateHeure());
  labelControl->SetGenreMasque(kMasqueMonetaire);
  // Numeric and text are both true for this column, so one answer does not exclude the other, and
  // code that branches on them depends on which it asks first.
  EXPECT_TRUE(label->bEstNumerique());
  EXPECT_TRUE(label->bEstTexte()) << "a label's cells are texts whatever they show";
}

}  // namespace
}  // namespace ox::test
