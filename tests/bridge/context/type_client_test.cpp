// The holder of an object of the virtual machine's type service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ox220obj/vm_type_object.h>
#include <ox220obj/vm_type_service.h>

#include "bridge/types/type_client.h"
#include "bridge/vm/vm_services.h"
#include "core/strings/wide_string.h"

namespace {

class FakeTypeObject : public IObjetTypesVM {
 public:
  virtual ~FakeTypeObject() = default;
  int32_t OXSTDCALL nAjouteReference() override { return ++references; }
  int32_t OXSTDCALL nLibereReference() override { return --references; }
  int32_t OXSTDCALL nAppelle7(OXMOT a, void* contexte, OXMOT) override {
    contexteRecu = contexte;
    return static_cast<int32_t>(a) + 1;
  }
  int32_t OXSTDCALL nAppelle8(OXMOT a, OXMOT b, OXMOT c, void* contexte, OXMOT d) override {
    Recoit({a, b, c, d});
    contexteRecu = contexte;
    return 8;
  }
  void OXSTDCALL AvantLiberation() override { ++avertie; }
  int32_t OXSTDCALL nAppelle10(OXMOT, OXMOT) override { return 10; }
  int32_t OXSTDCALL nAppelle11(OXMOT a, OXMOT b, OXMOT c, OXMOT zero) override {
    Recoit({a, b, c, zero});
    return 11;
  }
  int32_t OXSTDCALL nAppelle17(OXMOT a, OXMOT zero) override {
    Recoit({a, zero});
    return 17;
  }
  int32_t OXSTDCALL nAppelle18(OXMOT a, OXMOT b, OXMOT c, OXMOT zero) override {
    Recoit({a, b, c, zero});
    return 18;
  }
  void Recoit(std::vector<OXMOT> arguments) { argumentsRecus = std::move(arguments); }
  std::vector<OXMOT> argumentsRecus;
  int32_t OXSTDCALL nTexte(wchar_t**, const wchar_t*, const wchar_t*, OXMOT) override {
    ++textes;
    return 0;
  }
  int references = 1;
  int avertie = 0;
  int textes = 0;
  void* contexteRecu = nullptr;
};

class FakeTypeService : public IServiceTypesVM {
 public:
  virtual ~FakeTypeService() = default;
  int32_t OXSTDCALL nGetVersion() override { return version; }
  void* OXSTDCALL pclGetTypeHandle(const void*) override { return nullptr; }
  IObjetTypesVM* OXSTDCALL pclCreeObjetInterface(void*) override { return &objet; }
  IObjetTypesVM* OXSTDCALL pclCreeObjetClient(void*) override {
    ++crees;
    return &objet;
  }
  void* OXSTDCALL pclGetType(const char*, void*) override { return nullptr; }
  int32_t OXSTDCALL nTexte(wchar_t**, const wchar_t*, const wchar_t*, OXMOT) override {
    ++textes;
    return 0;
  }
  int32_t version = 3;
  int crees = 0;
  int textes = 0;
  FakeTypeObject objet;
};

class TypeClientTest : public ::testing::Test {
 protected:
  void TearDown() override { pclServiceTypesVM = nullptr; }
  FakeTypeService service;
};

TEST_F(TypeClientTest, WithoutServiceNothingIsCalled) {
  CClientTypesVM client;
  EXPECT_EQ(client.pclGetObjet(), nullptr);
  EXPECT_EQ(client.nAppelle7(1, 2), 0);
  client.Libere();
}

TEST_F(TypeClientTest, ObjectIsMadeOnFirstNeedAndReleasedWithTheHolder) {
  pclServiceTypesVM = &service;
  {
    CClientTypesVM client;
    EXPECT_EQ(client.nAppelle10(1), 1);  // not made for this operation
    EXPECT_EQ(service.crees, 0);
    CChaine texte;
    client.Texte(texte, L"", L"", 0);  // version 3: the service makes the text
    EXPECT_EQ(service.textes, 1);
    EXPECT_EQ(service.crees, 0);
    EXPECT_EQ(client.nAppelle7(4, 0), 5);
    EXPECT_NE(service.objet.contexteRecu, nullptr);
    EXPECT_EQ(client.nAppelle10(1), 10);
    client.Libere();
    EXPECT_EQ(service.objet.avertie, 1);
    EXPECT_EQ(service.objet.references, 0);
    client.pclGetObjet();
    EXPECT_EQ(service.crees, 2);
    service.version = 2;
    client.Texte(texte, L"", L"", 0);
    EXPECT_EQ(service.objet.textes, 1);
  }
  EXPECT_EQ(service.objet.references, -1);  // the holder released its object
}

TEST_F(TypeClientTest, OperationsHandTheirArgumentsOnInOrder) {
  pclServiceTypesVM = &service;
  CClientTypesVM client;
  using Mots = std::vector<OXMOT>;
  // Operation 8 makes the object; 11, 17 and 18 only use one already made.
  EXPECT_EQ(client.nAppelle11(1, 2, 3), 1);
  EXPECT_EQ(client.nAppelle17(1), 1);
  EXPECT_EQ(client.nAppelle18(1, 2, 3), 1);
  EXPECT_TRUE(service.objet.argumentsRecus.empty());
  EXPECT_EQ(client.nAppelle8(1, 2, 3, 4), 8);
  EXPECT_EQ(service.objet.argumentsRecus, (Mots{1, 2, 3, 4}));
  EXPECT_NE(service.objet.contexteRecu, nullptr);
  EXPECT_EQ(client.nAppelle11(5, 6, 7), 11);
  EXPECT_EQ(service.objet.argumentsRecus, (Mots{5, 6, 7, 0}));
  EXPECT_EQ(client.nAppelle17(8), 17);
  EXPECT_EQ(service.objet.argumentsRecus, (Mots{8, 0}));
  EXPECT_EQ(client.nAppelle18(9, 10, 11), 18);
  EXPECT_EQ(service.objet.argumentsRecus, (Mots{9, 10, 11, 0}));
  client.Libere();
}

TEST_F(TypeClientTest, ASecondaryInterfaceMakesItsObjectOnceAndAddsAReferenceForTheCaller) {
  // The interface pointer, then the object word.
  void* interfaceSecondaire[2] = {nullptr, nullptr};
  EXPECT_EQ(pclGetObjetVM(interfaceSecondaire), nullptr) << "no service, no object";
  pclServiceTypesVM = &service;
  EXPECT_EQ(pclGetObjetVM(interfaceSecondaire), &service.objet);
  EXPECT_EQ(interfaceSecondaire[1], &service.objet);
  EXPECT_EQ(service.objet.references, 2);
  pclServiceTypesVM = nullptr;
  EXPECT_EQ(pclGetObjetVM(interfaceSecondaire), &service.objet) << "the object kept is answered";
  EXPECT_EQ(service.objet.references, 3);
}

}  // namespace

#include "bridge/types/barcode_description.h"

namespace {

// A description of another version, with a field in each reading slot.
class SourceCodeBarre : public CDescriptionCodeBarre {
 public:
  explicit SourceCodeBarre(int32_t version) : m_version(version) {
    for (int i = 0; i < 9; ++i) anMots[i] = 10 + i;
    sTexte.Affecte(L"EAN-13");
    const int32_t rectangle[4] = {1, 2, 30, 40};
    for (int i = 0; i < 4; ++i) anRectangle[i] = rectangle[i];
    dReel1 = 0.5;
    dReel2 = 2.25;
  }
  int32_t OXSTDCALL nGetVersion() override { return m_version; }

 private:
  int32_t m_version;
};

}  // namespace

TEST(BarcodeDescription, ACopyTakesEveryFieldAndTheLastOneOnlyFromVersion3) {
  for (int32_t version : {2, 3}) {
    CDescriptionCodeBarre copie;
    copie.anMots[8] = -7;
    SourceCodeBarre source(version);
    IDescriptionCodeBarre& vue = copie;
    ASSERT_EQ(vue.bCopieDe(&source), OXTRUE);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(copie.anMots[i], 10 + i) << i;
    EXPECT_EQ(copie.anMots[8], version >= 3 ? 18 : -7) << version;
    EXPECT_STREQ(copie.pszGetTexte(), L"EAN-13");
    EXPECT_EQ(copie.anRectangle[2], 30);
    EXPECT_EQ(copie.anRectangle[3], 40);
    EXPECT_EQ(copie.dGetReel1(), 0.5);
    EXPECT_EQ(copie.dGetReel2(), 2.25);
  }
  // Each setter of the interface writes the field its getter reads.
  CDescriptionCodeBarre description;
  IDescriptionCodeBarre& vue = description;
  vue.SetMot1(1);
  vue.SetMot2(2);
  vue.SetMot3(3);
  vue.SetMot4(4);
  vue.SetMot5(5);
  vue.SetMot6(6);
  vue.SetMot7(7);
  vue.SetMot8(8);
  vue.SetMot9(9);
  vue.SetReel1(1.5);
  vue.SetReel2(-2.5);
  vue.SetTexte(L"QR");
  const int32_t rectangle[4] = {5, 6, 7, 8};
  vue.SetRectangle(rectangle);
  const int32_t lus[9] = {vue.nGetMot1(), vue.nGetMot2(), vue.nGetMot3(), vue.nGetMot4(), vue.nGetMot5(),
                          vue.nGetMot6(), vue.nGetMot7(), vue.nGetMot8(), vue.nGetMot9()};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(lus[i], i + 1) << i;
  EXPECT_EQ(vue.dGetReel1(), 1.5);
  EXPECT_EQ(vue.dGetReel2(), -2.5);
  EXPECT_STREQ(vue.pszGetTexte(), L"QR");
  EXPECT_EQ(vue.pnGetRectangle()[3], 8);

  CDescriptionCodeBarre vide;
  EXPECT_EQ(vide.bCopieDe(nullptr), OXFALSE);
  EXPECT_EQ(vide.nGetVersion(), 3);
}

#include "bridge/context/text_hash_table.h"

namespace {

TEST(TextHashTable, FindsTextsByContentWhateverTheirAddress) {
  CTableHachageTexte table;
  EXPECT_EQ(table.nNombreSeaux(), 43u);
  std::wstring cles[140];
  for (int i = 0; i < 140; ++i) {
    cles[i] = L"nom" + std::to_wstring(i);
    table.AjouteAvecCroissance(reinterpret_cast<uintptr_t>(cles[i].c_str()), static_cast<uintptr_t>(i));
  }
  EXPECT_GT(table.nNombreSeaux(), 43u);  // grown past three pairs a bucket
  const std::wstring cherche = L"nom42";
  CTableHachage::Valeur valeur = 0;
  EXPECT_TRUE(table.bChercheValeur(reinterpret_cast<uintptr_t>(cherche.c_str()), &valeur));
  EXPECT_EQ(valeur, 42u);
  EXPECT_EQ(table.nHache(reinterpret_cast<uintptr_t>(L"")), 0u);
  EXPECT_EQ(table.nHache(reinterpret_cast<uintptr_t>(L"ab")), static_cast<uint32_t>(L'a' + L'b'));
}

}  // namespace
