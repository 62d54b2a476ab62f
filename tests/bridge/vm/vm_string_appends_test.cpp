// Appending to VM strings and the set of words.
#include <gtest/gtest.h>

#include <string>

#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"
#include "bridge/vm/vm_string_appends.h"

namespace {

// The VM's allocator of the test, installed by the fixture; every block comes back by the end of a test.
class ChaineVMAjout : public ::testing::Test {
 protected:
  // Runs after the test's strings and values have left scope, so a count above zero means a block
  // that was not given back.
  ~ChaineVMAjout() override { EXPECT_EQ(allocateur.nBlocsVivants, 0); }
  ox::test::AllocateurTest& allocateur = ox::test::Allocateur();
};
using EnsembleMots = ChaineVMAjout;
using ValeurTampon = ChaineVMAjout;

// Built from the length rather than up to a zero unit, so units after an inner zero would be
// compared too.
std::wstring Texte(const CChaineVM& chaine) { return std::wstring(chaine.pszTexte(), chaine.nLongueur()); }

// The answer is 0 with or without a change, so the test must read the content to tell whether
// anything was appended.
TEST_F(ChaineVMAjout, NullOrEmptyAppendsChangeNothing) {
  CChaineVM chaine(L"abc");
  EXPECT_EQ(bAjouteChaine(chaine, nullptr), 0);
  EXPECT_EQ(bAjouteChaine(chaine, L""), 0);
  EXPECT_EQ(bConcatene(chaine, CChaineVM()), 0);
  EXPECT_EQ(Texte(chaine), L"abc");
  EXPECT_EQ(bAjouteChaine(chaine, L"de"), 0);
  EXPECT_EQ(Texte(chaine), L"abcde");
  CChaineVMA octets;
  EXPECT_EQ(bAjouteChaineA(octets, "xy"), 0);
  EXPECT_EQ(std::string(octets.pszTexte(), octets.nLongueur()), "xy");
}

TEST_F(ChaineVMAjout, ConcatenatingOntoAnEmptyStringSharesTheSourceUntilAWrite) {
  CChaineVM source(L"abc");
  CChaineVM destination;
  EXPECT_EQ(bConcatene(destination, source), 0);
  EXPECT_EQ(destination.pTexte(), source.pTexte());
  // One reference for each string shows that the block was shared rather than copied; the next
  // append then needs a buffer of its own, which keeps source at abc.
  EXPECT_EQ(ox::nLitReferencesChaineVM(source.pTexte()), 2);
  EXPECT_EQ(bConcatene(destination, source), 0);
  EXPECT_EQ(Texte(destination), L"abcabc");
  EXPECT_EQ(Texte(source), L"abc");  // the first write copied the shared buffer
  EXPECT_NE(destination.pTexte(), source.pTexte());
}

// The destination already holds text, so the marker cannot come from sharing the source's block:
// the append must carry bit 0 over itself.
TEST_F(ChaineVMAjout, TheDestinationTakesTheSourcesMarker) {
  CChaineVM source(L"b");
  source.SetMarque(1);
  CChaineVM destination(L"a");
  EXPECT_EQ(bConcatene(destination, source), 0);
  EXPECT_EQ(destination.nFlags() & 1u, 1u);
  EXPECT_EQ(Texte(destination), L"ab");
}

// Each addition counts: alpha added twice can be removed twice and the third attempt fails, as
// does removing a word never added.
TEST_F(EnsembleMots, AWordAddedTwiceIsRemovedOnceAtATime) {
  CEnsembleMots ensemble;
  AjouteMotEnsemble(ensemble, L"alpha");
  AjouteMotEnsemble(ensemble, L"alpha");
  AjouteMotEnsemble(ensemble, L"beta");
  EXPECT_TRUE(bRetireMotEnsemble(ensemble, L"alpha"));
  EXPECT_TRUE(bRetireMotEnsemble(ensemble, L"alpha"));
  EXPECT_FALSE(bRetireMotEnsemble(ensemble, L"alpha"));
  EXPECT_FALSE(bRetireMotEnsemble(ensemble, L"gamma"));
  EXPECT_TRUE(bRetireMotEnsemble(ensemble, L"beta"));
}

TEST_F(ValeurTampon, ATextBecomesABufferOfItsBytesWithoutTerminator) {
  CValeur valeur;
  valeur.SetBufferChaine(L"ab");
  EXPECT_EQ(valeur.nCode(), 16);
  CChaineVM contenu;
  EXPECT_EQ(valeur.nLitType16(contenu), 0);
  EXPECT_EQ(contenu.nLongueur() * 2, 4);  // two characters, four bytes
  CValeur vide;
  // A null text still gives a value of code 16, without the null flag.
  vide.SetBufferChaine(nullptr);
  EXPECT_EQ(vide.nCode(), 16);
  EXPECT_FALSE(vide.bNull());
}

}  // namespace
