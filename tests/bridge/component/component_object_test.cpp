// The component object's base operations: its constant answers, its option, and the calls it runs with a call
// context made current for their time.
#include "bridge/component/component_object.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <ox220obj/component_object.h>
#include <ox220obj/error.h>
#include <ox220obj/functions.h>

#include "bridge/component/resource_data.h"
#include "bridge/values/value.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"

namespace {

// A derived object that records what the base hands to its operations 29 to 32.
class ObjetDerive final : public CObjetComposanteBase {
 public:
  // Answers the address of its own nIndiceVu, a non-null pointer the test can recognise, and notes
  // which call context is current at that moment, which is the only time it can be observed.
  void* OXTHISCALL pGetChamp(int32_t nIndice) override {
    nIndiceVu = nIndice;
    pContexteVu = pclContexteAppel();
    return &nIndiceVu;
  }
  // bExecute arrives here with two words taken from the call context. There is no return value, so
  // a failure is told through the level of the object's error object, which bExecute turns into
  // its false answer.
  void OXTHISCALL Execute31(OXMOT n1, OXMOT n2) override {
    anVus[0] = n1;
    anVus[1] = n2;
    pContexteVu = pclContexteAppel();
    if (bEchoue) pclGetErreur()->nNiveau = ox::kErrorLevelFailure;
  }
  void OXTHISCALL Execute32(OXMOT n) override { anVus[2] = n; }
  void OXTHISCALL LibereRessources() override { ++nLiberations; }
  int32_t OXTHISCALL nValeur28() override { return 5; }

  // Starts at -1 so that the 41 read later can only have been written by pGetChamp.
  int32_t nIndiceVu = -1;
  OXMOT anVus[3] = {};
  CContexteAppel* pContexteVu = nullptr;
  bool bEchoue = false;
  int nLiberations = 0;
};

// The object is on the heap because Detruit(1) at the end destroys and frees it. The calls go
// through the interface reference, so they take the virtual table as an outside caller would.
TEST(ComponentObject, BaseOperationsAnswerTheirConstantsAndStoreTheOption) {
  auto* pObjet = new CObjetComposanteBase();
  CObjetComposanteBase& objet = *pObjet;
  IObjetComposante& i = objet;
  EXPECT_EQ(i.nValeur7(), 7);
  EXPECT_EQ(i.nValeur2(), 2);
  EXPECT_EQ(i.nValeur1(), 1);
  EXPECT_EQ(i.nNeutre7(3, 4), 0);
  EXPECT_EQ(i.nNeutre9(1), -1);
  EXPECT_EQ(i.nNeutre10(1), -1);
  EXPECT_EQ(i.nNeutre11(1), -1);
  EXPECT_STREQ(i.pszTexteVide(), L"");
  EXPECT_EQ(i.nValeur28(), 1);
  EXPECT_EQ(i.pGetChamp(0), nullptr);
  // An option number that is not the known one answers 0 and stores nothing; the known one answers
  // 1 and keeps the 9.
  EXPECT_EQ(i.nSetOption(2, 9), 0);
  EXPECT_EQ(objet.nOption(), 0);
  EXPECT_EQ(i.nSetOption(ox::kComponentObjectOptionValue, 9), 1);
  EXPECT_EQ(objet.nOption(), 9);
  EXPECT_EQ(i.nInfoComposante(0, 0), 14);
  EXPECT_EQ(i.nInfoComposante(34, 0), 735);
  i.Detruit(1);
}

// Each run follows the same path: the given context becomes current, the virtual operation runs,
// then the context that was current before is put back. The derived object samples the context in
// the middle, and the test reads it again afterwards.
TEST(ComponentObject, CallsRunWithTheirContextAndPutThePreviousOneBack) {
  ObjetDerive objet;
  IObjetComposante& i = objet;
  CContexteAppel precedent{};
  CContexteAppel appel{};
  appel.nFonction = 41;
  appel.nNonUtilise = 7;
  // Setting a context answers the one it replaces, here none. Having precedent in place lets the
  // later checks tell "put back" from "cleared to null".
  EXPECT_EQ(i.pclSetContexteAppel(&precedent), nullptr);

  // The field index handed to pGetChamp is the context's nFonction, 41, and its answer comes back
  // unchanged.
  EXPECT_EQ(i.pExecuteChamp(&appel), &objet.nIndiceVu);
  EXPECT_EQ(objet.nIndiceVu, 41);
  EXPECT_EQ(objet.pContexteVu, &appel);
  EXPECT_EQ(objet.pclContexteAppel(), &precedent);

  EXPECT_TRUE(i.bExecute(&appel)) << "the error object is at level 1";
  // The two words are nFonction and nNonUtilise of the context, 41 and 7, in that order.
  EXPECT_EQ(objet.anVus[0], OXMOT{41});
  EXPECT_EQ(objet.anVus[1], OXMOT{7});
  EXPECT_EQ(objet.pContexteVu, &appel);
  EXPECT_EQ(objet.pclContexteAppel(), &precedent);
  objet.bEchoue = true;
  EXPECT_FALSE(i.bExecute(&appel));

  i.Appelle32(12);
  EXPECT_EQ(objet.anVus[2], OXMOT{12});
  // Operations 17 and 18 ask the given object's 28 and 29.
  ObjetDerive autre;
  // The 5 is the override of autre; the base class would answer 1, so this shows that the call is
  // made on the given object through its virtual table.
  EXPECT_EQ(i.nAppelle28(&autre), 5);
  i.Appelle29(&autre);
  EXPECT_EQ(autre.nLiberations, 1);
  // The answer shows that the calls in between left precedent in place, and the null takes the
  // pointer to this local context out of the object.
  EXPECT_EQ(i.pclSetContexteAppel(nullptr), &precedent);
}

TEST(ComponentObject, TheProgramsFieldsHaveAnAddressEachFrom0To23) {
  IObjetComposante* pObjet = pclCreeObjetComposante();
  std::set<void*> adresses;
  for (int32_t nIndice = 0; nIndice <= 23; ++nIndice) {
    void* p = pObjet->pGetChamp(nIndice);
    // An assertion rather than an expectation, because p is read through just below.
    ASSERT_NE(p, nullptr) << nIndice;
    // The insertion reports false when the address is already in the set, which would mean that
    // two indices share storage.
    EXPECT_TRUE(adresses.insert(p).second) << "field " << nIndice << " shares its address";
    // Each index is read at the type and width of its field: strings at 1, 8, 9 and 11, a typed
    // value at 14, a pointer at 15, 64 bits at 19 to 22 and 32 bits elsewhere. A new field must
    // join the right group, or it is read at the wrong width.
    switch (nIndice) {
      case 1:
      case 8:
      case 9:
      case 11:
        EXPECT_EQ(static_cast<CChaine*>(p)->nLongueur(), 0) << nIndice;
        break;
      case 14:
        EXPECT_EQ(static_cast<CValeur*>(p)->nType(), 0);
        break;
      case 15:
        EXPECT_EQ(*static_cast<void**>(p), nullptr);
        break;
      case 19:
      case 20:
      case 21:
      case 22:
        EXPECT_EQ(*static_cast<uint64_t*>(p), 0u) << nIndice;
        break;
      default:
        EXPECT_EQ(*static_cast<uint32_t*>(p), 0u) << nIndice;
        break;
    }
  }
  // The typed value is made on the first request and kept.
  EXPECT_EQ(pObjet->pGetChamp(14), pObjet->pGetChamp(14));
  // Written through one request and read through another: code 12 comes back only if both answer
  // the same value object.
  static_cast<CValeur*>(pObjet->pGetChamp(14))->SetType12(1.5);
  EXPECT_EQ(static_cast<CValeur*>(pObjet->pGetChamp(14))->nCode(), 12);
  // One below the first index, one past the last and one far beyond: each answers null rather than
  // an address outside the object.
  for (int32_t nIndice : {-1, 24, 1000}) EXPECT_EQ(pObjet->pGetChamp(nIndice), nullptr) << nIndice;
  pObjet->Detruit(1);
}

TEST(ComponentObject, DestroysAGivenObjectThroughItsDeletingDestructor) {
  IObjetComposante* pObjet = new CObjetComposanteBase();
  ObjetDerive objet;
  // The call frees pObjet, so it must not be touched afterwards. A null object is accepted and
  // gives the same 0.
  EXPECT_EQ(objet.nDetruitObjet(pObjet), 0);
  EXPECT_EQ(objet.nDetruitObjet(nullptr), 0);
}

TEST(ResourceData, AResourceIsLoadedInPlaceWithItsSize) {
  // The library's manifest, which every program made of its objects carries.
  const HMODULE hModule = GetModuleHandleW(nullptr);
  // Type 24 is RT_MANIFEST. The program's own module is searched, so the test depends on no other
  // file.
  const HRSRC hRessource = FindResourceW(hModule, L"MANIFEST", MAKEINTRESOURCEW(24));
  ASSERT_NE(hRessource, nullptr);
  DWORD nTaille = 0;
  const void* pDonnees = bChargeRessource(hModule, &nTaille, hRessource);
  ASSERT_NE(pDonnees, nullptr);
  EXPECT_EQ(nTaille, SizeofResource(hModule, hRessource));
  EXPECT_EQ(std::string(static_cast<const char*>(pDonnees), 5), "<?xml");
  // Loading the same resource again gives the same address, since the data is read where the
  // module is mapped and not copied.
  EXPECT_EQ(bChargeRessource(hModule, nullptr, hRessource), pDonnees) << "the size is optional";
  nTaille = 7;
  // Without a resource the answer is null and the size variable is not written: the 7 put there
  // just before survives.
  EXPECT_EQ(bChargeRessource(hModule, &nTaille, nullptr), nullptr);
  EXPECT_EQ(nTaille, 7u);
}

}  // namespace
