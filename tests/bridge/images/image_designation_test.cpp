// The image designation record: its texts, value and providers.
#include "bridge/images/image_designation.h"

#include <gtest/gtest.h>

#include <string>

#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"
#include "core/objects/counted_reference.h"

namespace {

class Provider : public IFournisseurImage {
 public:
  Provider(int32_t version, const wchar_t* text) : version(version), text(text) {}
  void AjouteReference() override { ++references; }
  void Libere() override { --references; }
  int32_t nVersion() override { return version; }
  void FournitValeur(CDesignationImage& record) override {
    ++calls;
    record.ValeurAFournir().nAffecte(text);
  }
  int32_t version;
  const wchar_t* text;
  int references = 1;
  int calls = 0;
};

std::wstring Value(CDesignationImage& record) {
  const CChaineVM* value = record.pValeur();
  return std::wstring(value->pszTexte(), size_t(value->nLongueur()));
}

class DesignationTest : public testing::Test {
 protected:
  ox::test::AllocateurTest& allocator = ox::test::Allocateur();
};

TEST_F(DesignationTest, ANewRecordIsEmpty) {
  CDesignationImage* record = new CDesignationImage;
  EXPECT_EQ(record->nPremierDePaire(), -1);
  EXPECT_EQ(record->nSecondDePaire(), -1);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(record->pszTexte(i), nullptr);
  EXPECT_EQ(Value(*record), L"");
  record->SetTexte1(L"photo.png");
  record->SetTexte1(nullptr);
  EXPECT_EQ(record->pszTexte(1), nullptr);
  record->AjouteReference();
  EXPECT_EQ(record->Release(), 0);
}

TEST_F(DesignationTest, TheValueComesFromTheFirstSourceThatHasOne) {
  static int routineCalls = 0;
  routineCalls = 0;
  Provider a(7, L"from A"), c(1, L"from C");
  CDesignationImage* record = new CDesignationImage;
  record->AjouteReference();
  record->SetFournisseurs(&a, &c);
  EXPECT_EQ(record->nDrapeaux(), uint32_t(ox::kDesignationProviderA | ox::kDesignationProviderC));
  EXPECT_EQ(Value(*record), L"from C");  // provider A answers version 7: not asked
  EXPECT_EQ(a.calls, 0);
  a.version = 8;
  EXPECT_EQ(Value(*record), L"from A");
  record->SetRoutineValeur([](CDesignationImage* r) {
    ++routineCalls;
    r->ValeurAFournir().nAffecte(L"from the routine");
  });
  EXPECT_EQ(Value(*record), L"from the routine");
  EXPECT_EQ(c.calls, 1);
  EXPECT_EQ(routineCalls, 1);
  CChaineVM explicitValue(L"set");
  record->SetValeur(explicitValue);
  EXPECT_EQ(Value(*record), L"set");
  EXPECT_EQ(routineCalls, 1);
  EXPECT_EQ(record->Release(), 0);
  EXPECT_EQ(a.references, 1);  // the record released what it took
  EXPECT_EQ(c.references, 1);
}

TEST_F(DesignationTest, CopiesDuplicateTextsAndTakeReferences) {
  Provider b(1, L"b"), c(1, L"c");
  ox::Reference<CDesignationImage> source(new CDesignationImage);
  source->SetTexte1(L"one");
  source->SetTexte5(L"five");
  source->SetNombre2(2);
  source->SetPaire(3, 4);
  source->SetMot(9);
  source->SetFournisseur(&b);
  source->SetFournisseurs(nullptr, &c);
  CChaineVM bytes(L"bytes");
  source->SetValeur(bytes);

  ox::Reference<CDesignationImage> copy(new CDesignationImage);
  copy->Copie(*source);
  source->SetTexte1(L"changed");
  EXPECT_STREQ(copy->pszTexte(1), L"one");
  EXPECT_STREQ(copy->pszTexte(5), L"five");
  EXPECT_EQ(copy->nNombre(2), 2);
  EXPECT_EQ(copy->nSecondDePaire(), 4);
  EXPECT_EQ(copy->nMot(), 9u);
  EXPECT_EQ(copy->nDrapeaux(), source->nDrapeaux());
  EXPECT_EQ(copy->pclFournisseurB(), &b);
  EXPECT_EQ(b.references, 3);
  EXPECT_EQ(c.references, 3);
  EXPECT_EQ(Value(*copy), L"bytes");
  copy.Reset();
  source.Reset();
  EXPECT_EQ(b.references, 1);
  EXPECT_EQ(c.references, 1);
}

TEST_F(DesignationTest, ATypedValueGivesANewDesignationOfItsBytesOrOfItsText) {
  CChaineVMA bytes;
  bytes.nAffecte("\x89PNG", 4);
  CValeur picture;
  picture.SetType28(bytes);
  CDesignationImage* made = pclDesignationDepuisValeur(picture);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->nReferences(), 0);
  const ox::Reference<CDesignationImage> fromBytes(made);
  EXPECT_TRUE(fromBytes->nDrapeaux() & ox::kDesignationValueSet);
  // The designation shares the value's buffer: the bytes are not copied.
  EXPECT_EQ(static_cast<const void*>(fromBytes->pValeur()->pTexte()), static_cast<const void*>(bytes.pTexte()));
  EXPECT_EQ(fromBytes->pszTexte(1), nullptr);

  const ox::Reference<CDesignationImage> fromText(pclDesignationDepuisValeur(CValeur(L"photo.png")));
  ASSERT_TRUE(fromText);
  EXPECT_EQ(std::wstring(fromText->pszTexte(1)), L"photo.png");
  EXPECT_FALSE(fromText->nDrapeaux() & ox::kDesignationValueSet);
}

}  // namespace
