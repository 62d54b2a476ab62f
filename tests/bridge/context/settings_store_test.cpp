// The settings store: the registry below the project's settings root, or the host's persistence service.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/settings/text_conversions.h"
#include "bridge/settings/user_registry.h"
#include "context_fakes.h"
#include "core/containers/growable_array.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"

namespace {

using ox::testing::FakeDirectory;
using ox::testing::FakeModuleManager;
using ox::testing::FakePersistence;
using ox::testing::FakeProjectSettings;
using ox::testing::FakeRuntime;

// Runs the context's settings calls against the real registry of the current user and against a
// fake persistence service. The fixture deletes this key before and after each test, creates the
// context and gives it a fake module manager, project and runtime. Tests write through the
// context, then read back through it or straight from the store to fix the stored form. The
// registry is used unless a test calls OfferPersistence.
constexpr wchar_t kRacineTests[] = L"Software\\OmbrixSettingsTest";

// A context whose module manager answers a project object with the test's settings root, and no persistence
// service unless the test offers one.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Removes what an interrupted run may have left; several tests take the absence of this key as
    // proof that nothing was written.
    RegDeleteTreeW(HKEY_CURRENT_USER, kRacineTests);
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    contexte = gpclContexteApplication;
    // One level below the test key, so deleting that key takes every setting with it.
    projet.root = std::wstring(kRacineTests) + L"\\App";
    gestionnaire.projectSettings = &projet;
    // The project's main module is this library: the host's persistence service may be used.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<const wchar_t*>(&pclGetContexteApplication), &gestionnaire.projectModule);
    contexte->SetGestionnaireModules(&gestionnaire);
    contexte->SetRuntimeVM(&runtime);
  }
  void TearDown() override {
    // The global is null if a test stopped between releasing its context and creating another. The
    // fakes are members of the fixture, so they still exist while the context goes.
    if (gpclContexteApplication) gpclContexteApplication->nLibereReference();
    RegDeleteTreeW(HKEY_CURRENT_USER, kRacineTests);
  }
  // The context already holds the address of the runtime, so filling these two links is enough for
  // it to reach the service.
  void OfferPersistence() {
    directory.service = &persistence;
    runtime.repertoire = &directory;
  }
  // A missing value and an empty one both come back as an empty text; pass trouve to tell them
  // apart.
  std::wstring Read(const wchar_t* cle, const wchar_t* nom, bool* trouve = nullptr) {
    CChaine texte;
    const bool lu = contexte->bLitParametre(nullptr, cle, nom, texte);
    if (trouve) *trouve = lu;
    return texte.pszOuVide();
  }

  // Borrowed from the global: TearDown releases the global, so a test that replaces the context
  // must renew this pointer too.
  CContexteApplication* contexte = nullptr;
  FakeRuntime runtime;
  FakeModuleManager gestionnaire;
  FakeProjectSettings projet;
  FakeDirectory directory;
  FakePersistence persistence;
};

TEST_F(SettingsTest, FullKeyJoinsTheRootAndTheRelativeKey) {
  struct Cas {
    const wchar_t* racine;
    const wchar_t* relative;
    const wchar_t* cle;
  };
  // Whichever side brings a backslash, one separates the two parts, even when both bring it. An
  // empty root gives an empty key, not the relative key alone.
  const Cas cas[] = {
      {L"Software\\App\\", L"FEN\\TABLE", L"Software\\App\\FEN\\TABLE"},
      {L"Software\\App", L"FEN\\TABLE", L"Software\\App\\FEN\\TABLE"},
      {L"Software\\App\\", L"\\FEN", L"Software\\App\\FEN"},
      {L"", L"FEN", L""},
  };
  for (const Cas& c : cas) {
    projet.root = c.racine;
    CChaine cle;
    contexte->CleParametres(c.relative, cle);
    EXPECT_STREQ(cle.pszOuVide(), c.cle) << c.racine << L" + " << c.relative;
  }
  projet.hasRoot = false;
  CChaine cle;
  contexte->CleParametres(L"FEN", cle);
  EXPECT_TRUE(cle.bVide());
  // One release for each of the five calls, including the one whose project has no root.
  EXPECT_EQ(projet.released, 5);
}

TEST_F(SettingsTest, WritingCreatesEveryMissingLevelAndStoresUtf16Text) {
  // None of App, Fenetre and Champ exists yet.
  contexte->EcritParametre(nullptr, L"Fenetre\\Champ", L"Nom", L"Valeur \u00e9t\u00e9");
  ox::RegistryKey cle;
  ASSERT_EQ(
      RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\OmbrixSettingsTest\\App\\Fenetre\\Champ", 0, KEY_READ, cle.put()),
      ERROR_SUCCESS);
  wchar_t texte[64] = {};
  DWORD type = 0;
  DWORD taille = sizeof texte;
  EXPECT_EQ(RegQueryValueExW(cle.get(), L"Nom", nullptr, &type, reinterpret_cast<BYTE*>(texte), &taille),
            ERROR_SUCCESS);
  cle.reset();
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  // The stored size includes the final zero: 10 characters and the zero make 22 bytes.
  EXPECT_EQ(taille, (wcslen(L"Valeur \u00e9t\u00e9") + 1) * sizeof(wchar_t));
  EXPECT_STREQ(texte, L"Valeur \u00e9t\u00e9");
  EXPECT_EQ(Read(L"Fenetre\\Champ", L"Nom"), L"Valeur \u00e9t\u00e9");
}

TEST_F(SettingsTest, RegistryRulesForMissingAndEmptyValues) {
  // Starts as true so that the false below must have been written by the read.
  bool trouve = true;
  EXPECT_EQ(Read(L"Fenetre", L"Absent", &trouve), L"");
  EXPECT_FALSE(trouve);
  contexte->EcritParametre(nullptr, L"Fenetre", L"Vide", L"");
  Read(L"Fenetre", L"Vide", &trouve);
  // An empty text is stored, but the registry path reports it as not found.
  EXPECT_FALSE(trouve);
  // Through the registry a "Val" never written reads as found and empty: the registry cannot hold the marker.
  Read(L"Fenetre", L"Val", &trouve);
  EXPECT_TRUE(trouve);
  // A value of another type reads as absent.
  contexte->EcritParametre(nullptr, L"Fenetre", L"Autre", L"x");
  {
    ox::RegistryKey cle;
    RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\OmbrixSettingsTest\\App\\Fenetre", 0, KEY_ALL_ACCESS, cle.put());
    // Written directly, since EcritParametre stores REG_SZ. The 14 bytes are the six characters
    // and the final zero, two bytes each.
    RegSetValueExW(cle.get(), L"Etendu", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(L"%PATH%"), 14);
  }
  Read(L"Fenetre", L"Etendu", &trouve);
  EXPECT_FALSE(trouve);
}

TEST_F(SettingsTest, IntegersAreDecimalText) {
  contexte->EcritParametreEntier(nullptr, L"Fenetre", L"X", -12);
  EXPECT_EQ(Read(L"Fenetre", L"X"), L"-12");
  EXPECT_EQ(contexte->nLitParametreEntier(nullptr, L"Fenetre", L"X", 5), -12);
  // The default 5 comes back because the value is absent.
  EXPECT_EQ(contexte->nLitParametreEntier(nullptr, L"Fenetre", L"Absent", 5), 5);
  contexte->EcritParametre(nullptr, L"Fenetre", L"Y", L"  12abc");
  // Leading spaces are skipped and reading stops at the first character that is not a digit.
  EXPECT_EQ(contexte->nLitParametreEntier(nullptr, L"Fenetre", L"Y", 5), 12);
  contexte->EcritParametre(nullptr, L"Fenetre", L"Z", L"abc");
  // A value that is present but has no digits gives 0; the default does not replace it.
  EXPECT_EQ(contexte->nLitParametreEntier(nullptr, L"Fenetre", L"Z", 5), 0);
}

TEST_F(SettingsTest, WithoutRootNothingIsWrittenAndReadsFail) {
  projet.hasRoot = false;
  contexte->EcritParametre(nullptr, L"Fenetre", L"Nom", L"x");
  bool trouve = true;
  Read(L"Fenetre", L"Nom", &trouve);
  EXPECT_FALSE(trouve);
  HKEY cle = nullptr;
  // Even the parent of the root is absent, so the write created no level at all.
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, kRacineTests, 0, KEY_READ, &cle), ERROR_SUCCESS);
}

TEST_F(SettingsTest, PersistenceReceivesTheRelativeKeyAndMarksAMissingVal) {
  OfferPersistence();
  contexte->EcritParametre(nullptr, L"Fenetre\\Champ", L"Nom", L"Texte");
  // The service gets the key without the project's root, unlike the registry, where the root comes
  // first.
  EXPECT_EQ(persistence.values[FakePersistence::Key(L"Fenetre\\Champ", L"Nom")], L"Texte");
  EXPECT_TRUE(directory.numbersRight);
  bool trouve = false;
  EXPECT_EQ(Read(L"Fenetre\\Champ", L"Nom", &trouve), L"Texte");
  EXPECT_TRUE(trouve);
  EXPECT_EQ(Read(L"Fenetre\\Champ", L"Val", &trouve), L"");
  EXPECT_FALSE(trouve);
  // With the service an empty "Val" that was written is found, while one never written is not;
  // through the registry both read as found.
  contexte->EcritParametre(nullptr, L"Fenetre\\Champ", L"Val", L"");
  Read(L"Fenetre\\Champ", L"Val", &trouve);
  EXPECT_TRUE(trouve);
  // Nothing went to the registry, and the service was looked up once.
  HKEY cle = nullptr;
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, kRacineTests, 0, KEY_READ, &cle), ERROR_SUCCESS);
  // Five settings calls went through the context, so it keeps the service after the first lookup.
  EXPECT_EQ(directory.asked, 1);
}

TEST_F(SettingsTest, AProjectWhoseMainModuleIsTheHostHasNoPersistence) {
  OfferPersistence();
  // Replaces the module set by SetUp with one that does not contain the context's code. The
  // service is still offered, but settings now go to the registry.
  gestionnaire.projectModule = GetModuleHandleW(L"kernel32.dll");
  EXPECT_EQ(contexte->pclGetPersistance(), nullptr);
  contexte->EcritParametre(nullptr, L"Fenetre", L"Nom", L"Registre");
  EXPECT_EQ(Read(L"Fenetre", L"Nom"), L"Registre");
}

TEST_F(SettingsTest, UserModificationsRoundTripAsBase64InBothStores) {
  // 1 and 2 need padding and 3 does not; 240 bytes fill exactly one line of 80 groups, and 241
  // starts a second line.
  const uint32_t tailles[] = {1, 2, 3, 4, 240, 241};
  // The registry pass comes first, because nothing here withdraws the service once it is offered.
  for (const bool avecPersistance : {false, true}) {
    if (avecPersistance) OfferPersistence();
    for (const uint32_t taille : tailles) {
      std::vector<uint8_t> octets(taille);
      // 37 is odd, so the pattern does not repeat within 256 bytes and a moved or lost byte shows
      // in the comparison.
      for (uint32_t i = 0; i < taille; ++i) octets[i] = static_cast<uint8_t>(i * 37 + 11);
      CTampon ecrit(octets.data(), taille);
      contexte->EcritModifUtilisateur(nullptr, L"Fenetre", nullptr, ecrit);
      CTampon lu;
      ASSERT_TRUE(contexte->bLitModifUtilisateur(nullptr, L"Fenetre", nullptr, lu)) << taille;
      ASSERT_EQ(lu.nTaille(), taille);
      EXPECT_EQ(memcmp(lu.pOctets(), octets.data(), taille), 0) << taille;
    }
  }
}

TEST_F(SettingsTest, UserModificationsAreEightyGroupsALine) {
  std::vector<uint8_t> octets(241, 0xAB);
  const std::string texte = ox::EncodeBase64Lignes(octets.data(), 241, 80);
  // 240 bytes make 80 groups of 4 characters, then come the line end and one padded group for the
  // last byte.
  ASSERT_EQ(texte.size(), 320u + 2u + 4u);
  EXPECT_EQ(texte.substr(320, 2), "\r\n");
  EXPECT_EQ(texte.substr(322), "qw==");
  std::string decode;
  // The decoder must pass over the line end, or the byte behind it would be lost.
  EXPECT_TRUE(ox::bDecodeBase64(texte, decode));
  EXPECT_EQ(decode.size(), 241u);
  // The padding is not kept as bytes.
  EXPECT_TRUE(ox::bDecodeBase64("qw==", decode));
  EXPECT_EQ(decode, "\xAB");
  EXPECT_TRUE(ox::bDecodeBase64("q6s=", decode));
  EXPECT_EQ(decode, "\xAB\xAB");

  CTampon vide;
  contexte->EcritModifUtilisateur(nullptr, L"Fenetre", nullptr, vide);
  CTampon lu(octets.data(), 3);
  // An empty buffer written reads back as no modification, and the caller's buffer keeps its three
  // bytes.
  EXPECT_FALSE(contexte->bLitModifUtilisateur(nullptr, L"Fenetre", nullptr, lu));
  EXPECT_EQ(lu.nTaille(), 3u);  // untouched
}

// Settings outlive the context: a new context reads them again from the registry.
TEST_F(SettingsTest, ANewContextReadsWhatTheLastOneWrote) {
  contexte->EcritParametre(nullptr, L"Fenetre", L"Position", L"10,20");
  // This must be the last reference: the global has to be null before pclCree makes a new context.
  contexte->nLibereReference();
  ASSERT_EQ(gpclContexteApplication, nullptr);
  ASSERT_NE(CContexteApplication::pclCree(), nullptr);
  contexte = gpclContexteApplication;
  // The new context knows none of the fakes; without the module manager it would have no root to
  // read below.
  contexte->SetGestionnaireModules(&gestionnaire);
  EXPECT_EQ(Read(L"Fenetre", L"Position"), L"10,20");
}

}  // namespace
