// Interfaces and bytes that objects of the virtual machine give through a typed value.
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include <ox220obj/vm_composite_object.h>
#include <ox220obj/vm_writable_object.h>

#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_string.h"

namespace {

// The count starts at 1 for the reference that the test itself holds, so it reads 1 again once
// each reference taken by the tested code has been given back.
struct Compteur {
  int32_t nReferences = 1;
};

struct SousObjet : IObjetVMInterface {
  int32_t OXSTDCALL nAjouteReference() override { return ++compte.nReferences; }
  int32_t OXSTDCALL nLibereReference() override { return --compte.nReferences; }
  void* OXSTDCALL pGetInterface() override { return pInterface; }
  Compteur compte;
  void* pInterface = nullptr;
};

struct ObjetComposite : IObjetVMComposite {
  int32_t OXSTDCALL nAjouteReference() override { return ++compte.nReferences; }
  int32_t OXSTDCALL nLibereReference() override { return --compte.nReferences; }
  // The answer carries a reference that the caller must give back; without a sub-object the answer
  // is null and no count moves.
  IObjetVMInterface* OXSTDCALL pclGetSousObjet() override {
    if (!bAvecSousObjet) return nullptr;
    sousObjet.nAjouteReference();
    return &sousObjet;
  }
  int32_t OXSTDCALL nGetVersion() override { return nVersion; }
  Compteur compte;
  SousObjet sousObjet;
  int32_t nVersion = 8;
  bool bAvecSousObjet = true;
};

// Two conditions decide the outcome: version 7 is refused even with an interface to give, while 8
// and 9 pass; at version 8 a missing sub-object or a null interface is still a refusal.
TEST(ValueObjectsTest, AnObjectFromVersion8GivesItsSubObjectsInterface) {
  int interfaceDonnee = 0;
  struct Cas {
    int32_t nVersion;
    bool bAvecSousObjet;
    void* pInterface;
    int32_t bAttendu;
  } cas[] = {
      {8, true, &interfaceDonnee, 1}, {9, true, &interfaceDonnee, 1}, {7, true, &interfaceDonnee, 0},
      {8, true, nullptr, 0},          {8, false, nullptr, 0},
  };
  for (const Cas& c : cas) {
    ObjetComposite objet;
    objet.nVersion = c.nVersion;
    objet.bAvecSousObjet = c.bAvecSousObjet;
    objet.sousObjet.pInterface = c.pInterface;
    {
      CValeur valeur;
      valeur.SetType6F(&objet);
      void* pInterface = &objet;  // to see it cleared
      EXPECT_EQ(bValeurVersInterface(valeur, &pInterface), c.bAttendu) << c.nVersion;
      EXPECT_EQ(pInterface, c.bAttendu ? c.pInterface : nullptr);
    }
    // Read after the value's scope has closed, so a reference that it held is back too; a leak
    // would show as 2, a double release as 0.
    EXPECT_EQ(objet.compte.nReferences, 1);
    EXPECT_EQ(objet.sousObjet.compte.nReferences, 1) << "the sub-object is dropped";
  }
  // Starts non-null, so that the null found below proves that a value of another type clears the
  // output too.
  void* pInterface = &interfaceDonnee;
  EXPECT_EQ(bValeurVersInterface(CValeur(12), &pInterface), 0);
  EXPECT_EQ(pInterface, nullptr);
  EXPECT_EQ(bValeurVersInterface(CValeur(), &pInterface), 0);
}

struct ObjetEcrit : IObjetVMEnregistrable {
  int32_t OXSTDCALL nAjouteReference() override { return 2; }
  int32_t OXSTDCALL nLibereReference() override { return 1; }
  int32_t OXSTDCALL nGetVersionEcriture() override { return 5; }
  // Hands over 3, 0 and 2 bytes: the expected five-byte result shows that an empty piece is
  // accepted and that a zero byte inside a piece does not end it.
  int32_t OXSTDCALL nEcrit(EnregistrementEcritureVM* p) override {
    vu = *p;
    for (const std::string& morceau : {std::string("ab\0", 3), std::string(), std::string("cd")})
      if (!p->pfnEcrit(p, morceau.data(), static_cast<uint32_t>(morceau.size()))) return 1;
    // Given only after the three pieces are written, so a nonzero answer tests a failure that
    // comes when bytes have already been handed over.
    return nAnswer;
  }
  EnregistrementEcritureVM vu{};
  int32_t nAnswer = 0;
};

TEST(ValueObjectsTest, AnObjectWritesItselfIntoAByteString) {
  ox::test::AllocateurTest& allocateur = ox::test::Allocateur();
  {
    ObjetEcrit objet;
    CValeur appelant(3);
    CChaineVMA octets;
    ASSERT_EQ(bObjetVersOctets(&appelant, &objet, octets), 1);
    EXPECT_EQ(std::string(octets.pszTexte(), octets.nLongueur()), std::string("ab\0cd", 5));
    EXPECT_EQ(objet.vu.nTaille, 92u);
    EXPECT_EQ(objet.vu.nVersionEcriture, 5);
    EXPECT_EQ(objet.vu.pValeurAppelant, &appelant);
    EXPECT_NE(objet.vu.pTampon, nullptr);
    for (uint32_t n : objet.vu.anReserve) EXPECT_EQ(n, 0u);

    // A failed write leaves the string as it was.
    objet.nAnswer = 7;
    EXPECT_EQ(bObjetVersOctets(nullptr, &objet, octets), 0);
    EXPECT_EQ(std::string(octets.pszTexte(), octets.nLongueur()), std::string("ab\0cd", 5));
    EXPECT_EQ(bObjetVersOctets(nullptr, nullptr, octets), 0);
  }
  EXPECT_EQ(allocateur.nBlocsVivants, 0);
}

}  // namespace
