// The data link of an ordinary control run through the stand-in VM: an expression link evaluated by the
// application with the data context current, and a file-to-screen move that makes the context current while it
// reads.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/data_link.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "data/data_engine.h"
#include "runtime/host_runtime.h"
#include "variables/language_variables.h"

#include "../standard_fixture.h"

namespace ox::test {
namespace {

namespace data = ox::host::data;

// A control whose code runs in the stand-in VM, on a data context of its own when it is given one.
class LinkedControl : public ChampStandardTest {
 public:
  void* pclGetContexteExecution() override { return ox::host::Runtime(); }
  void* pclGetContexteDonnees() override {
    return context ? static_cast<IContexteDonnees*>(context) : ChampStandardTest::pclGetContexteDonnees();
  }
  CContexteQF* context = nullptr;
};

std::wstring Text(const CValeur& value) {
  CChaine text;
  nTexteValeur(text, &value);
  return text.pszOuVide();
}

class DataLinkRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    data::ResetDatabase();
    ASSERT_TRUE(data::GenerateOrders(L"ORDERS", 10, 5));
    context_ = data::NewContext();
  }
  void TearDown() override {
    ox::host::SetExpression(17, {});
    context_->nLibereReference();
    data::ResetDatabase();
  }

  // An expression link of number 17 on the control.
  void LoadExpression(CFormuleLiee& link) {
    CFluxMemoire stream;
    stream.EcritChaineUTF8(L"#FORMULE#=", true);
    stream.EcritChaineUTF8(L"QUANTITY * 2", true);
    stream.EcritEntier(1000);
    stream.EcritEntier(8);
    stream.EcritEntier(17);
    stream.Positionne(0, ox::kSeekFromStart);
    link.Charge(stream, control_.get());
    ASSERT_TRUE(link.bEstExpression());
  }

  CContexteQF* context_ = nullptr;
  std::unique_ptr<LinkedControl, Libere> control_{new LinkedControl};
};

TEST_F(DataLinkRun, AnExpressionLinkGivesWhatTheApplicationsExpressionComputesWithTheContextCurrent) {
  CFormuleLiee link;
  LoadExpression(link);
  CContexteQF* seen = nullptr;
  ox::host::SetExpression(17, [&](CContexteQF* context, std::wstring& text) {
    seen = ox::host::CurrentDataContext();
    text = context == context_ ? L"34" : L"wrong context";
    return true;
  });
  CValeur value;
  EXPECT_TRUE(link.bLitValeurDescription(context_, &value));
  EXPECT_EQ(Text(value), L"34");
  EXPECT_EQ(seen, context_);
  EXPECT_EQ(ox::host::CurrentDataContext(), nullptr);  // put back after the run

  // A failing expression, and one that the application does not have, give no value.
  ox::host::SetExpression(17, [](CContexteQF*, std::wstring&) { return false; });
  EXPECT_FALSE(link.bLitValeurDescription(context_, &value));
  ox::host::SetExpression(17, {});
  EXPECT_FALSE(link.bLitValeurDescription(context_, &value));
  EXPECT_FALSE(link.bLitValeurDescription(nullptr, &value));
}

TEST_F(DataLinkRun, FileToScreenMakesTheContextCurrentWhileItReads) {
  ASSERT_TRUE(context_->bLitPremier(L"ORDERS", L"ID", 0x80));
  CFormuleLiee link;
  link.SetLien(L"ORDERS", L"CUSTOMER", -1);
  const size_t before = ox::host::DataContextsMadeCurrent().size();
  link.FichierVersChamp(control_.get(), context_);
  EXPECT_EQ(Text(control_->m_valeur), data::ReadItem(L"ORDERS", 1, L"CUSTOMER"));
  const std::vector<CContexteQF*> made = ox::host::DataContextsMadeCurrent();
  ASSERT_EQ(made.size(), before + 1);
  EXPECT_EQ(made.back(), context_);
  EXPECT_EQ(ox::host::CurrentDataContext(), nullptr);
}

// A named link's mover that answers as it is told and counts its moves.
class Mover : public ox::NamedLinkMover {
 public:
  explicit Mover(bool succeeds, int* moves) : succeeds_(succeeds), moves_(moves) {}
  bool bFichierVersChamp(CChamp&, CXError*) override { return ++*moves_, succeeds_; }
  bool bChampVersFichier(CChamp&, CXError*) override { return ++*moves_, succeeds_; }
  bool bFichierVersElement(CChamp&, void*, int32_t, CXError*) override { return ++*moves_, succeeds_; }
  bool bElementVersFichier(CChamp&, void*, int32_t, CXError*) override { return ++*moves_, succeeds_; }

 private:
  bool succeeds_;
  int* moves_;
};

TEST(NamedLink, TheTransfersAnswerByTheNamedLinksMoverAndAFailedOneSaysWhichControl) {
  struct Case {
    const wchar_t* namedLink;
    int mover;  // 0 none, 1 one that succeeds, 2 one that fails
    bool answer;
    int moves;
  };
  const Case cases[] = {
      {L"", 2, true, 0}, {L"CLIENT.NOM", 0, true, 0}, {L"CLIENT.NOM", 1, true, 2}, {L"CLIENT.NOM", 2, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::wstring(c.namedLink) << " mover " << c.mover);
    std::unique_ptr<LinkedControl, Libere> control{new LinkedControl};
    control->SetNom(L"EDT_Customer");
    control->Description().sLiaison.Affecte(c.namedLink);
    int moves = 0;
    if (c.mover) control->SetObjetLiaison(std::make_unique<Mover>(c.mover == 1, &moves));
    CXError toScreen, toFile;
    EXPECT_EQ(control->bFichierVersEcran(0, &toScreen), c.answer);
    EXPECT_EQ(control->bEcranVersFichier(&toFile), c.answer);
    EXPECT_EQ(moves, c.moves);
    EXPECT_EQ(toFile.nNiveau, c.answer ? ox::kErrorLevelNone : ox::kErrorLevelFailure);
    for (const CXError* error : {&toScreen, &toFile}) {
      const std::wstring message = error->pszMessage.psz ? error->pszMessage.psz : L"";
      EXPECT_EQ(message.find(L"EDT_Customer") != std::wstring::npos, !c.answer) << message;
    }
  }
}

struct LinkTextCase {
  const wchar_t* text;
  bool valid;
  const wchar_t* file;
  const wchar_t* item;
  int32_t index;
  const wchar_t* linked;  // "FILE KEY VALUE INDEX" of the first linked file, empty for none
};

TEST(DataLinkText, ALinkTextGivesItsFileItemIndexAndLinkedFilesOrIsRefusedWholly) {
  const LinkTextCase cases[] = {
      {L"", true, L"", L"", -1, L""},
      {L"CLIENT.NOM", true, L"CLIENT", L"NOM", -1, L""},
      {L"CLIENT.NOM[3]", true, L"CLIENT", L"NOM", 3, L""},
      {L"ORDER.CUSTOMER\tCLIENT.ID.NOM", true, L"ORDER", L"CUSTOMER", -1, L"CLIENT ID NOM -1"},
      {L"ORDER.CUSTOMER\tCLIENT.ID:NOM[2]", true, L"ORDER", L"CUSTOMER", -1, L"CLIENT ID NOM 2"},
      {L"ORDER.CUSTOMER\t", true, L"ORDER", L"CUSTOMER", -1, L""},
      {L"CLIENT", false, L"", L"", -1, L""},
      {L"CLIENT.NOM[3", false, L"", L"", -1, L""},
      {L"ORDER.CUSTOMER\tCLIENT.ID", false, L"", L"", -1, L""},
      {L"ORDER.CUSTOMER\tCLIENT.ID.NOM[1", false, L"", L"", -1, L""},
  };
  for (const LinkTextCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::wstring(c.text));
    CFormuleLiee link;
    link.SetTexteLien(L"OLD.ITEM\tOLDER.K.V", nullptr);
    CXError error;
    EXPECT_EQ(link.SetTexteLien(c.text, &error), c.valid);
    EXPECT_EQ(error.nIdentifiant == ox::kErrorLinkInvalid, !c.valid);
    EXPECT_STREQ(link.sTexteLien().pszOuVide(), c.text);  // the text stays as it was given
    EXPECT_STREQ(link.sFichier().pszOuVide(), c.file);
    EXPECT_STREQ(link.sRubrique().pszOuVide(), c.item);
    EXPECT_EQ(link.nIndice(), c.index);
    std::wstring linked;
    if (c.valid && link.bALienIntermediaire())
      linked = std::wstring(link.sFichierLie(0).pszOuVide()) + L" " + link.sCleLiee(0).pszOuVide() + L" " +
               link.sRubriqueLiee(0).pszOuVide() + L" " + std::to_wstring(link.nIndiceLie(0));
    EXPECT_EQ(linked, c.linked);
  }
}

// Invoices that keep a customer's number, shown through the customers' file as the customer's name.
class LinkedFileRun : public DataLinkRun {
 protected:
  void SetUp() override {
    DataLinkRun::SetUp();
    ASSERT_TRUE(data::CreateDataFile(L"CUSTOMER", {{.name = L"ID", .type = QfType::kInt32, .key = QfKey::kUnique},
                                                   {.name = L"NAME", .key = QfKey::kDuplicates}}));
    ASSERT_TRUE(data::AddRecord(L"CUSTOMER", {L"1", L"Ada"}));
    ASSERT_TRUE(data::AddRecord(L"CUSTOMER", {L"2", L"Blaise"}));
    ASSERT_TRUE(data::CreateDataFile(L"INVOICE", {{.name = L"NUMBER", .type = QfType::kInt32, .key = QfKey::kUnique},
                                                  {.name = L"CUSTOMER", .type = QfType::kInt32}}));
    for (const wchar_t* customer : {L"2", L"0", L"7"})
      ASSERT_TRUE(data::AddRecord(L"INVOICE", {std::to_wstring(data::RecordCount(L"INVOICE") + 10), customer}));
    ASSERT_TRUE(link_.SetTexteLien(L"INVOICE.CUSTOMER\tCUSTOMER.ID.NAME", nullptr));
    control_->context = context_;
  }
  void TearDown() override {
    control_->context = nullptr;
    DataLinkRun::TearDown();
  }
  CFormuleLiee link_;
};

TEST_F(LinkedFileRun, AKeyShowsItsLinkedRecordsValueAKeyOf0ShowsNothingAndAMissingOneShowsTheMissingMark) {
  ASSERT_TRUE(context_->bLitPremier(L"INVOICE", L"NUMBER", 0x80));
  const wchar_t* expected[] = {L"Blaise", L"", ox::kLinkMissing};
  for (const wchar_t* shown : expected) {
    SCOPED_TRACE(::testing::Message() << std::wstring(shown));
    link_.FichierVersChamp(control_.get(), nullptr);
    EXPECT_EQ(Text(control_->m_valeur), shown);
    context_->bLitSuivant(L"INVOICE", L"NUMBER", 0x80);
  }
  EXPECT_EQ(data::EngineCounts().livePositions, 0);  // the linked file's saved positions are all given back
}

TEST_F(LinkedFileRun, ADisplayedValueIsWrittenBackAsItsKeyAndAnUnknownOneIsRefused) {
  ASSERT_TRUE(context_->bLitPremier(L"INVOICE", L"NUMBER", 0x80));
  CValeur name;
  name.SetChaine(L"Ada");
  CXError error;
  EXPECT_FALSE(link_.bAffecteParLiens(name, context_, control_.get(), &error));  // the engine refuses it unbracketed
  EXPECT_EQ(error.nIdentifiant, 0u);
  ASSERT_TRUE(context_->bDebutEcriture(L"INVOICE", 0));
  name.SetChaine(L"Ada");  // the refused write left the key in the value
  EXPECT_TRUE(link_.bAffecteParLiens(name, context_, control_.get(), &error));
  ASSERT_TRUE(context_->bModifie(L"INVOICE"));
  link_.FichierVersChamp(control_.get(), nullptr);
  EXPECT_EQ(Text(control_->m_valeur), L"Ada");

  CValeur unknown;
  unknown.SetChaine(L"Nobody");
  EXPECT_FALSE(link_.bAffecteParLiens(unknown, context_, control_.get(), &error));
  EXPECT_EQ(error.nIdentifiant, static_cast<uint32_t>(ox::kErrorDisplayedValueUnknown));
  link_.FichierVersChamp(control_.get(), nullptr);
  EXPECT_EQ(Text(control_->m_valeur), L"Ada");  // the record keeps its key
}

TEST_F(LinkedFileRun, ScreenToFileWritesTheControlsValueIntoAPlainLinkOnly) {
  ASSERT_TRUE(context_->bLitPremier(L"INVOICE", L"NUMBER", 0x80));
  control_->m_valeur.SetChaine(L"1");
  link_.ChampVersFichier(control_.get());  // through a linked file nothing is written
  CFormuleLiee plain;
  plain.SetLien(L"INVOICE", L"CUSTOMER", -1);
  plain.FichierVersChamp(control_.get(), nullptr);
  EXPECT_EQ(Text(control_->m_valeur), L"2");

  control_->m_valeur.SetChaine(L"1");
  ASSERT_TRUE(context_->bDebutEcriture(L"INVOICE", 0));
  plain.ChampVersFichier(control_.get());
  ASSERT_TRUE(context_->bModifie(L"INVOICE"));
  control_->m_valeur.Vide();
  link_.FichierVersChamp(control_.get(), nullptr);
  EXPECT_EQ(Text(control_->m_valeur), L"Ada");
}

// The host's converter of a key part that holds an object of the VM: here, its number as a text.
class ObjectPartConverter final : public IConvertisseurPartieQF {
 public:
  OXBOOL OXSTDCALL bVersValeur(const void* bytes, uint32_t count, CValeur* value) override {
    if (count < 2) return 0;
    const auto* p = static_cast<const uint8_t*>(bytes);
    value->SetChaine((L"object " + std::to_wstring(p[0] | (p[1] << 8))).c_str());
    return 1;
  }
};

TEST(CompositeKey, EachPartBecomesTheTextOfItsValueInOrder) {
  ASSERT_TRUE(BindHostValues());
  data::ResetDatabase();
  ObjectPartConverter converter;
  data::ItemSpec key;
  key.name = L"KEY";
  key.type = QfType::kBytes;
  key.parts = {
      {L"COUNT", int32_t(QfType::kInt32), 4, false, nullptr}, {L"NAME", int32_t(QfType::kText8), 8, true, nullptr},
      {L"AT", int32_t(QfType::kTime), 4, false, nullptr},     {L"SHARE", int32_t(QfType::kNumber), 6, false, nullptr},
      {L"CODE", int32_t(QfType::kText), 3, false, nullptr},   {L"OWNER", 32, 2, false, &converter},
      {L"LONG", int32_t(QfType::kTime), 9, false, nullptr}};
  ASSERT_TRUE(data::CreateDataFile(L"KEYS", {key}));
  CContexteQF* context = data::NewContext();
  CFormuleLiee link;
  link.SetLien(L"KEYS", L"KEY", -1);

  // Each part's bytes, and the text that it gives.
  struct Part {
    std::string bytes;
    const wchar_t* text;
  } const parts[] = {
      {std::string("\xD2\x04\x00\x00", 4), L"1234"},  // an integer, little-endian
      {std::string("\x03\x00"
                   "abc",
                   5),
       L"abc"},                                            // a text of variable length
      {std::string("\x95\x2C\xB3\x02", 4), L"123456789"},  // a time of 4 bytes: 12:34:56.789
      {std::string("-12.50", 6), L"-12.5"},                // a number as its decimal text
      {std::string("x\0y\0z\0", 6), L"xyz"},               // a UTF-16 text of 3 characters
      {std::string("\x07\x00", 2), L"object 7"},           // an object, through the engine's converter
      {std::string("235959999", 9), L"235959999"},         // a time of 9 bytes: its text as it is
  };
  std::string all;
  std::wstring expected;
  for (const Part& part : parts) {
    all += part.bytes;
    expected += (expected.empty() ? L"" : L",") + std::wstring(part.text);
  }
  CChaineVMA bytes;
  bytes.nAjoute(all.data(), static_cast<int32_t>(all.size()));
  CValeur value;
  value.SetType28(bytes);
  CChaine text;
  EXPECT_TRUE(link.bDecomposeCle(context, value, text));
  EXPECT_EQ(std::wstring(text.pszOuVide()), expected);

  // Bytes that end inside a part: the parts that are left are empty, none reads past the end.
  CChaineVMA shorter;
  shorter.nAjoute(all.data(), 6);
  CValeur cut;
  cut.SetType28(shorter);
  EXPECT_TRUE(link.bDecomposeCle(context, cut, text));
  EXPECT_EQ(std::wstring(text.pszOuVide()), L"1234,,,,,,");
  context->nLibereReference();
  data::ResetDatabase();
}

}  // namespace
}  // namespace ox::test
