// A combo box whose rows carry hidden values, bound to an item of the stand-in host's data engine: what its
// screen-to-file stores from the chosen row, with and without a named link.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../../base/standard_fixture.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/data_link.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "data/data_engine.h"
#include "hidden_value_rows.h"

namespace ox::test {
namespace {

namespace data = ox::host::data;

// A named link's mover that answers as it is told and counts its moves to the data.
class Mover : public ox::NamedLinkMover {
 public:
  Mover(bool succeeds, int* moves) : succeeds_(succeeds), moves_(moves) {}
  bool bFichierVersChamp(CChamp&, CXError*) override { return true; }
  bool bChampVersFichier(CChamp&, CXError*) override { return ++*moves_, succeeds_; }
  bool bFichierVersElement(CChamp&, void*, int32_t, CXError*) override { return true; }
  bool bElementVersFichier(CChamp&, void*, int32_t, CXError*) override { return ++*moves_, succeeds_; }

 private:
  bool succeeds_;
  int* moves_;
};

class BoundCombo : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BindHostValues());
    data::ResetDatabase();
    ASSERT_TRUE(data::CreateDataFile(
        L"CLIENT", {{.name = L"NUMBER", .type = QfType::kInt32, .key = QfKey::kUnique}, {.name = L"TOWN"}}));
    ASSERT_TRUE(data::AddRecord(L"CLIENT", {L"1", L"ZZ"}));
    context_ = data::NewContext();
    window_ = new WindowWithData(context_);
    CObjet* object = nullptr;
    ASSERT_EQ(pclCreeChampParType(kComboType, &object), S_OK);
    combo_ = static_cast<CChampCombo*>(object->pclGetChamp());
    combo_->SetNom(L"COMBO_Town");
    combo_->SetFenetreMere(window_);
    CChampListe* list = combo_->pclGetListe();
    ASSERT_NE(list, nullptr);
    list->m_bValeurCachee = 1;
    AddTownsWithHiddenValues(*combo_);
    ASSERT_EQ(combo_->m_ligne.bTexteBalise, 1);
    combo_->FormuleLiee().SetLien(L"CLIENT", L"TOWN", -1);
    ASSERT_TRUE(context_->bLitPremier(L"CLIENT", L"NUMBER", 0x80));
    ASSERT_TRUE(context_->bDebutEcriture(L"CLIENT", 0));
  }
  void TearDown() override {
    if (combo_) {
      combo_->SetFenetreMere(nullptr);
      combo_->nLibereReference();
    }
    if (window_) window_->nLibereReference();
    if (context_) context_->nLibereReference();
    data::ResetDatabase();
  }
  // The bound item of the record once the write is saved.
  std::wstring Stored() {
    EXPECT_TRUE(context_->bModifie(L"CLIENT"));
    return data::ReadItem(L"CLIENT", 1, L"TOWN");
  }

  CContexteQF* context_ = nullptr;
  WindowWithData* window_ = nullptr;
  CChampCombo* combo_ = nullptr;
};

// The chosen row's hidden value is what the item keeps, whether the combo takes typing or not; with no chosen row
// the item keeps what it held.
TEST_F(BoundCombo, TheDataLinkStoresTheChosenRowsHiddenValueAndNothingWithoutARow) {
  struct Case {
    bool typing;
    int64_t row;
    const wchar_t* stored;
  };
  for (const Case& c : {Case{false, -1, L"ZZ"}, Case{true, -1, L"ZZ"}, Case{false, 1, L"CK"}, Case{true, 2, L"DX"}}) {
    SCOPED_TRACE(::testing::Message() << "typing " << c.typing << " row " << c.row);
    combo_->m_bSaisissable = c.typing ? 1 : 0;
    combo_->SelectionneLigne(static_cast<int32_t>(c.row));
    ASSERT_EQ(combo_->m_ligne.nLigneCourante, c.row);
    CXError error;
    EXPECT_TRUE(combo_->bEcranVersFichier(&error));
    EXPECT_EQ(error.nNiveau, ox::kErrorLevelNone);
    EXPECT_EQ(combo_->pclGetListe()->nGetLigneEnCours(), c.row);
    EXPECT_EQ(Stored(), c.stored);
    ASSERT_TRUE(context_->bDebutEcriture(L"CLIENT", 0));
  }
}

// With a named link the base's move runs after the data link; a refused move answers false with message 5898 and
// the combo's name; no chosen row moves nothing.
TEST_F(BoundCombo, ANamedLinkMovesThroughTheBaseAndARefusalSaysWhichCombo) {
  combo_->Description().sLiaison.Affecte(L"CLIENT.TOWN");
  struct Case {
    bool succeeds;
    int64_t row;
    bool answer;
    int moves;
  };
  for (const Case& c : {Case{true, 0, true, 1}, Case{false, 0, false, 1}, Case{false, -1, true, 0}}) {
    SCOPED_TRACE(::testing::Message() << "succeeds " << c.succeeds << " row " << c.row);
    int moves = 0;
    combo_->SetObjetLiaison(std::make_unique<Mover>(c.succeeds, &moves));
    combo_->SelectionneLigne(static_cast<int32_t>(c.row));
    CXError error;
    EXPECT_EQ(combo_->bEcranVersFichier(&error), c.answer);
    EXPECT_EQ(moves, c.moves);
    EXPECT_EQ(error.nNiveau, c.answer ? ox::kErrorLevelNone : ox::kErrorLevelFailure);
    const std::wstring message = error.pszMessage.psz ? error.pszMessage.psz : L"";
    EXPECT_EQ(message.find(L"COMBO_Town") != std::wstring::npos, !c.answer) << message;
  }
}

}  // namespace
}  // namespace ox::test
