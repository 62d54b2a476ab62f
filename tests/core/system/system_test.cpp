/*
 * Runs the Windows helpers against the real registry, clipboard and window manager. The registry
 * tests first create the state they need, ask a helper, change a value and ask again, so the order
 * of writes and checks within a test matters. The ProductSuite value is saved and put back; the
 * other key trees used are deleted, not restored. The remaining tests check a kept answer against
 * a fresh one, a BSTR, a font record and a deferred window move.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/records/drawing_descriptions.h"
#include "core/strings/bstr_holder.h"
#include "core/system/clipboard_text.h"
#include "core/system/owned_handle.h"
#include "core/system/product_registry.h"
#include "core/system/remote_session.h"
#include "support/clipboard.h"

namespace {

// The key below HKEY_CURRENT_USER in which bDossierModeles finds its Templates value.
const wchar_t kChaine[] = L"SOFTWARE\\Brantwick\\OMBRIX\\22.0\\Common\\Folders";

TEST(ProductRegistry, TheTemplatesFolder) {
  // Starts without the key, so that the first question must fail.
  RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\Brantwick");
  wchar_t dossier[CCleRegistreProduit::kTailleDossier];
  EXPECT_FALSE(bDossierModeles(dossier));
  {
    // The block ends the life of this key before the product's own chain is opened and the tree
    // deleted.
    ox::RegistryKey cle;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kChaine, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, cle.put(), nullptr),
              ERROR_SUCCESS);
    const wchar_t valeur[] = L"C:\\Templates";
    // The size is in bytes and includes the terminator, as REG_SZ data should.
    RegSetValueExW(cle.get(), L"Templates", 0, REG_SZ, reinterpret_cast<const BYTE*>(valeur), sizeof valeur);
    ASSERT_TRUE(bDossierModeles(dossier));
    EXPECT_STREQ(dossier, valeur);
    // 300 units and a terminator make 602 bytes; a folder that does not fit is refused, not cut.
    const std::wstring longue(300, L'x');
    RegSetValueExW(cle.get(), L"Templates", 0, REG_SZ, reinterpret_cast<const BYTE*>(longue.c_str()),
                   DWORD((longue.size() + 1) * 2));
    EXPECT_FALSE(bDossierModeles(dossier));  // more than 522 bytes
  }
  CCleRegistreProduit produit;
  ASSERT_NE(produit.hOuvreVersion(), nullptr);
  ASSERT_NE(produit.hOuvreVersion(), nullptr);  // the first chain is closed before the second
  EXPECT_EQ(produit.hCourante, produit.hVersion);
  RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\Brantwick");
}

TEST(RemoteSession, KeptAnswerIsTheSystemMetric) {
  // Compares the kept answer with a fresh calculation, then with the metric itself.
  EXPECT_EQ(bSessionDistante(), bCalculeSessionDistante());
  EXPECT_EQ(bSessionDistante(), GetSystemMetrics(SM_REMOTESESSION) > 0);
}

TEST(RemoteSession, TheTerminalServerSuiteIsFoundInTheProductSuiteWhateverItsCase) {
  ox::RegistryKey cle;
  // Writing under HKEY_LOCAL_MACHINE takes rights that the account may not have; the test is then
  // skipped, not failed.
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\ProductOptions", 0, nullptr, 0,
                      KEY_ALL_ACCESS, nullptr, cle.put(), nullptr) != ERROR_SUCCESS)
    GTEST_SKIP() << "the machine's product options cannot be written";
  DWORD type = 0, taille = 0;
  // The first query, without a buffer, gives the type and size; the second reads the data. Both
  // are kept so that the value can be put back exactly.
  const bool avait = RegQueryValueExW(cle.get(), L"ProductSuite", nullptr, &type, nullptr, &taille) == ERROR_SUCCESS;
  std::vector<BYTE> ancienne(taille);
  if (avait) RegQueryValueExW(cle.get(), L"ProductSuite", nullptr, &type, ancienne.data(), &taille);
  // Takes the number of units from the caller, because a list has nulls inside it and wcslen would
  // stop at the first.
  const auto ecrit = [&](const wchar_t* liste, size_t unites, DWORD genre) {
    RegSetValueExW(cle.get(), L"ProductSuite", 0, genre, reinterpret_cast<const BYTE*>(liste),
                   DWORD(unites * sizeof(wchar_t)));
  };
  // 10 and 15 units, each with its null, make 27, and the literal's own terminator closes the list
  // as the 28th.
  ecrit(L"Enterprise\0terminal server\0", 28, REG_MULTI_SZ);
  EXPECT_TRUE(bSuiteTerminalServer());
  // An entry has to match as a whole: "Terminal" alone is not enough.
  ecrit(L"Enterprise\0Terminal\0", 21, REG_MULTI_SZ);
  EXPECT_FALSE(bSuiteTerminalServer());
  ecrit(L"Terminal Server", 16, REG_SZ);  // a single text is no list
  EXPECT_FALSE(bSuiteTerminalServer());
  // A value that did not exist before is deleted, not left behind.
  if (avait)
    RegSetValueExW(cle.get(), L"ProductSuite", 0, type, ancienne.data(), taille);
  else
    RegDeleteValueW(cle.get(), L"ProductSuite");
}

TEST(BstrHolder, MakesTheTextsBstr) {
  const CChaineBSTR chaine(L"text");
  // SysStringLen reads the length stored with the BSTR, which leaves out the terminator.
  EXPECT_EQ(SysStringLen(chaine.bstr), 4u);
  EXPECT_STREQ(chaine.bstr, L"text");
}

TEST(ClipboardText, PutInBothFormats) {
  for (const wchar_t* texte : {L"", L"caf\u00e9"}) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Empties the clipboard so that whatever is found afterwards was put there by this call.
    EmptyClipboard();
    CopieTexteClipboard(texte);
    EXPECT_EQ(ox::test::ClipboardText(), texte);
    const std::wstring ansi = ox::test::ClipboardText(CF_TEXT);
    // Tells a missing format from an empty text, which is one of the two cases.
    ASSERT_NE(ansi, L"(nothing)");
    // Each character becomes one ANSI byte, the accented one too, so the lengths agree.
    EXPECT_EQ(ansi.size(), wcslen(texte));
  }
}

TEST(FontRecord, MediumWeightConversion) {
  CEnregPolice police;
  LOGFONTW lf;
  // The same default record gives weight 500 through this conversion and 400 through the plain
  // one.
  police.VersLogFontMoyen(lf);
  EXPECT_EQ(lf.lfWeight, 500);
  police.VersLogFont(lf);
  EXPECT_EQ(lf.lfWeight, 400);
  // On the way back, weight 700 becomes the bold style.
  lf.lfWeight = 700;
  police.DepuisLogFontBis(lf);
  EXPECT_EQ(police.nStylePolice, CEnregPolice::kGras);
  EXPECT_EQ(police.nMot, 0);
}

}  // namespace

#include "core/files/file_system.h"
#include "core/strings/wide_string.h"
#include "core/system/office_suite.h"

namespace {

// Creates the key if needed and writes one text; a null name writes the key's default value. A
// failed assertion leaves only this function, not the test that called it.
void Ecrit(HKEY racine, const wchar_t* cle, const wchar_t* nom, const wchar_t* valeur) {
  ox::RegistryKey h;
  ASSERT_EQ(RegCreateKeyExW(racine, cle, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, h.put(), nullptr), ERROR_SUCCESS);
  RegSetValueExW(h.get(), nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(valeur), DWORD((wcslen(valeur) + 1) * 2));
}

TEST(OfficeSuite, DecidesFromTheRegistry) {
  // Clears the file types and both installation keys, so that the first answer does not depend on
  // the machine.
  for (const wchar_t* cle : {L".xls", L".rtf"}) RegDeleteTreeW(HKEY_CLASSES_ROOT, cle);
  RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\OpenOffice.org");
  RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\OpenOffice.org");
  EXPECT_FALSE(bSuiteBureautiquePourExport(ox::kExportTableur));
  wchar_t dossier[MAX_PATH + 1];
  ASSERT_TRUE(bRepertoireTemporaire(dossier));
  Ecrit(HKEY_CURRENT_USER, L"SOFTWARE\\OpenOffice.org\\UNO\\InstallPath", nullptr, dossier);
  CChaine chemin;
  ASSERT_TRUE(bCheminSuiteBureautique(chemin));  // found under the user's key only
  EXPECT_STREQ(chemin.psz(), dossier);
  EXPECT_TRUE(bSuiteBureautiquePourExport(7));  // any other kind: the installation alone
  // The suite is installed, but another program owns the file type, which is enough for a refusal.
  Ecrit(HKEY_CLASSES_ROOT, L".xls", nullptr, L"Excel.Sheet.8");
  EXPECT_FALSE(bSuiteBureautiquePourExport(ox::kExportTableur));
  Ecrit(HKEY_CLASSES_ROOT, L".xls", nullptr, L"OpenOffice.Calc");
  RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\OpenOffice.org");
  EXPECT_TRUE(bSuiteBureautiquePourExport(ox::kExportTableur));  // without looking at the installation
  // With an owner of neither kind, the suite must be listed under OpenWithProgIDs and also be
  // installed: false here, true once the path is written again.
  Ecrit(HKEY_CLASSES_ROOT, L".xls", nullptr, L"Other.Sheet");
  Ecrit(HKEY_CLASSES_ROOT, L".xls\\OpenWithProgIDs", L"opendocument.CalcDocument.1", L"");
  EXPECT_FALSE(bSuiteBureautiquePourExport(ox::kExportTableur));  // not installed
  Ecrit(HKEY_CURRENT_USER, L"SOFTWARE\\OpenOffice.org\\UNO\\InstallPath", nullptr, dossier);
  EXPECT_TRUE(bSuiteBureautiquePourExport(ox::kExportTableur));
  // The suite is listed and installed at this point, yet the owner of the type still decides
  // against it.
  Ecrit(HKEY_CLASSES_ROOT, L".rtf", nullptr, L"Word.RTF.8");
  Ecrit(HKEY_CLASSES_ROOT, L".rtf\\OpenWithProgIDs", L"opendocument.WriterDocument.1", L"");
  EXPECT_FALSE(bSuiteBureautiquePourExport(ox::kExportTraitementTexte));
  for (const wchar_t* cle : {L".xls", L".rtf"}) RegDeleteTreeW(HKEY_CLASSES_ROOT, cle);
  RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\OpenOffice.org");
  EXPECT_TRUE(bCleMachineExiste(L"SOFTWARE"));
  EXPECT_FALSE(bCleMachineExiste(L"SOFTWARE\\NoSuchVendorKey"));
}

}  // namespace

#include "core/system/deferred_window_positions.h"

// A move given no flags keeps the window's place among its siblings: it is not brought to the top.
TEST(DeferredWindowPositions, AMoveWithoutFlagsKeepsTheZOrder) {
  const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
  const HWND first = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 50, 50, parent, nullptr, nullptr, nullptr);
  const HWND second = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 50, 50, parent, nullptr, nullptr, nullptr);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Puts the second child at the bottom, so that a move that raised it would change the first
  // child returned by GW_CHILD.
  SetWindowPos(second, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  const HWND top = GetWindow(parent, GW_CHILD);
  {
    CDeferWindowPos batch(2);
    // The rectangle holds edges in the parent's coordinates, not a size: the window runs from 20
    // down to 90. The flags are 0, the case under test.
    batch.Ajoute(second, RECT{10, 20, 70, 90}, 0);
    batch.Applique();
  }
  RECT moved{};
  GetWindowRect(second, &moved);
  // GetWindowRect answers in screen coordinates; the rectangle is converted as two points to
  // compare it with the one asked for.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&moved), 2);
  EXPECT_EQ(moved.left, 10);
  EXPECT_EQ(moved.bottom, 90);
  EXPECT_EQ(GetWindow(parent, GW_CHILD), top) << "the moved window stays below its sibling";
  // Destroying the parent destroys both children.
  DestroyWindow(parent);
}
