#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/records/drawing_descriptions.h"
#include "core/system/product_registry.h"
#include "core/system/system_helpers.h"

namespace {

const wchar_t kChaine[] = L"SOFTWARE\\Brantwick\\OMBRIX\\22.0\\Common\\Folders";

TEST(ProductRegistry, TheTemplatesFolder) {
  RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\Brantwick");
  wchar_t dossier[CCleRegistreProduit::kTailleDossier];
  EXPECT_FALSE(bDossierModeles(dossier));
  HKEY cle = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kChaine, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &cle, nullptr),
            ERROR_SUCCESS);
  const wchar_t valeur[] = L"C:\\Templates";
  RegSetValueExW(cle, L"Templates", 0, REG_SZ, reinterpret_cast<const BYTE*>(valeur), sizeof valeur);
  ASSERT_TRUE(bDossierModeles(dossier));
  EXPECT_STREQ(dossier, valeur);
  const std::wstring longue(300, L'x');
  RegSetValueExW(cle, L"Templates", 0, REG_SZ, reinterpret_cast<const BYTE*>(longue.c_str()),
                 DWORD((longue.size() + 1) * 2));
  EXPECT_FALSE(bDossierModeles(dossier));  // more than 522 bytes
  RegCloseKey(cle);
  CCleRegistreProduit produit;
  ASSERT_NE(produit.hOuvreVersion(), nullptr);
  ASSERT_NE(produit.hOuvreVersion(), nullptr);  // the first chain is closed before the second
  EXPECT_EQ(produit.hCourante, produit.hVersion);
  RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\Brantwick");
}

TEST(SystemHelpers, SessionDibAndBstr) {
  EXPECT_EQ(bSessionDistante(), bCalculeSessionDistante());
  EXPECT_EQ(bSessionDistante(), GetSystemMetrics(SM_REMOTESESSION) > 0);

  HDC ecran = GetDC(nullptr);
  HBITMAP ddb = CreateCompatibleBitmap(ecran, 3, 2);
  ReleaseDC(nullptr, ecran);
  HGLOBAL dib = hDIBDepuisBitmap(ddb);
  ASSERT_NE(dib, nullptr);
  const auto* entete = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib));
  EXPECT_EQ(entete->biBitCount, 24);
  EXPECT_EQ(entete->biHeight, 2);       // bottom-up
  EXPECT_EQ(entete->biSizeImage, 24u);  // rows of 12 bytes
  EXPECT_GE(GlobalSize(dib), 40u + 24u);
  GlobalUnlock(dib);
  GlobalFree(dib);
  DeleteObject(ddb);

  BITMAPINFO infos{};
  infos.bmiHeader = {sizeof(BITMAPINFOHEADER), 3, 2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  uint8_t* bits = nullptr;
  HBITMAP section = CreateDIBSection(nullptr, &infos, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
  for (int i = 0; i < 24; ++i) bits[i] = uint8_t(i * 7);
  dib = hDIBDepuisBitmap(section);
  ASSERT_NE(dib, nullptr);
  const auto* octets = static_cast<const uint8_t*>(GlobalLock(dib));
  // The pixels of both rows, 9 bytes each; the padding after them is not the picture's.
  EXPECT_EQ(std::memcmp(octets + 40, bits, 9), 0);
  EXPECT_EQ(std::memcmp(octets + 40 + 12, bits + 12, 9), 0);
  GlobalUnlock(dib);
  GlobalFree(dib);
  DeleteObject(section);
  EXPECT_EQ(hDIBDepuisBitmap(nullptr), nullptr);

  const CChaineBSTR chaine(L"text");
  EXPECT_EQ(SysStringLen(chaine.bstr), 4u);
}

TEST(SystemHelpers, DibAtAnotherDepthCarriesItsColourTable) {
  HDC ecran = GetDC(nullptr);
  HBITMAP ddb = CreateCompatibleBitmap(ecran, 5, 3);
  ReleaseDC(nullptr, ecran);
  HGLOBAL dib = hDIBDepuisBitmap(ddb, 8);
  ASSERT_NE(dib, nullptr);
  const auto* entete = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib));
  EXPECT_EQ(entete->biBitCount, 8);
  EXPECT_EQ(entete->biSizeImage, 24u);  // rows of 5 bytes padded to 8
  EXPECT_GE(GlobalSize(dib), 40u + nTailleTableCouleurs(*entete) + 24u);
  GlobalUnlock(dib);
  GlobalFree(dib);
  DeleteObject(ddb);
}

TEST(SystemHelpers, TopDownSectionComesOutBottomUp) {
  BITMAPINFO infos{};
  infos.bmiHeader = {sizeof(BITMAPINFOHEADER), 1, -2, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  uint8_t* bits = nullptr;
  HBITMAP section = CreateDIBSection(nullptr, &infos, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
  ASSERT_NE(section, nullptr);
  const uint8_t haut[4] = {1, 2, 3, 0}, bas[4] = {4, 5, 6, 0};
  std::memcpy(bits, haut, 4);
  std::memcpy(bits + 4, bas, 4);
  HGLOBAL dib = hDIBDepuisBitmap(section);
  ASSERT_NE(dib, nullptr);
  const auto* octets = static_cast<const uint8_t*>(GlobalLock(dib));
  EXPECT_EQ(reinterpret_cast<const BITMAPINFOHEADER*>(octets)->biHeight, 2);
  EXPECT_EQ(std::memcmp(octets + 40, bas, 3), 0);  // the first row of a packed DIB is the bottom one
  EXPECT_EQ(std::memcmp(octets + 44, haut, 3), 0);
  GlobalUnlock(dib);
  GlobalFree(dib);
  DeleteObject(section);
}

TEST(SystemHelpers, ColourTableSizes) {
  struct Cas {
    DWORD taille;
    WORD bits;
    DWORD utilisees;
    uint32_t octets;
  };
  const Cas cas[] = {
      {sizeof(BITMAPINFOHEADER), 1, 0, 8},    {sizeof(BITMAPINFOHEADER), 4, 0, 64},
      {sizeof(BITMAPINFOHEADER), 8, 0, 1024}, {sizeof(BITMAPINFOHEADER), 24, 0, 0},
      {sizeof(BITMAPINFOHEADER), 8, 3, 12},   {0, 8, 0, 1024},
      {sizeof(BITMAPCOREHEADER), 8, 8, 24},   {sizeof(BITMAPCOREHEADER), 4, 0, 48},
  };
  for (const Cas& c : cas) {
    BITMAPINFOHEADER h{};
    h.biSize = c.taille;
    h.biBitCount = c.bits;
    h.biClrUsed = c.utilisees;
    EXPECT_EQ(nTailleTableCouleurs(h), c.octets) << c.taille << " " << c.bits << " " << c.utilisees;
  }
}

TEST(SystemHelpers, ClipboardTextInBothFormats) {
  for (const wchar_t* texte : {L"", L"caf\u00e9"}) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CopieTexteClipboard(texte);
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE large = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(large, nullptr);
    EXPECT_STREQ(static_cast<const wchar_t*>(GlobalLock(large)), texte);
    GlobalUnlock(large);
    HANDLE ansi = GetClipboardData(CF_TEXT);
    ASSERT_NE(ansi, nullptr);
    const char* octets = static_cast<const char*>(GlobalLock(ansi));
    EXPECT_EQ(strlen(octets), wcslen(texte));
    GlobalUnlock(ansi);
    CloseClipboard();
  }
}

TEST(FontRecord, MediumWeightConversion) {
  CEnregPolice police;
  LOGFONTW lf;
  police.VersLogFontMoyen(lf);
  EXPECT_EQ(lf.lfWeight, 500);
  police.VersLogFont(lf);
  EXPECT_EQ(lf.lfWeight, 400);
  lf.lfWeight = 700;
  police.DepuisLogFontBis(lf);
  EXPECT_EQ(police.nStylePolice, CEnregPolice::kGras);
  EXPECT_EQ(police.nMot, 0);
}

}  // namespace

#include "core/files/file_system.h"
#include "core/records/shared_helpers.h"
#include "core/strings/wide_string.h"
#include "core/system/office_suite.h"

namespace {

void Ecrit(HKEY racine, const wchar_t* cle, const wchar_t* nom, const wchar_t* valeur) {
  HKEY h = nullptr;
  ASSERT_EQ(RegCreateKeyExW(racine, cle, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr), ERROR_SUCCESS);
  RegSetValueExW(h, nom, 0, REG_SZ, reinterpret_cast<const BYTE*>(valeur), DWORD((wcslen(valeur) + 1) * 2));
  RegCloseKey(h);
}

TEST(OfficeSuite, DecidesFromTheRegistry) {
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
  Ecrit(HKEY_CLASSES_ROOT, L".xls", nullptr, L"Excel.Sheet.8");
  EXPECT_FALSE(bSuiteBureautiquePourExport(ox::kExportTableur));
  Ecrit(HKEY_CLASSES_ROOT, L".xls", nullptr, L"OpenOffice.Calc");
  RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\OpenOffice.org");
  EXPECT_TRUE(bSuiteBureautiquePourExport(ox::kExportTableur));  // without looking at the installation
  Ecrit(HKEY_CLASSES_ROOT, L".xls", nullptr, L"Other.Sheet");
  Ecrit(HKEY_CLASSES_ROOT, L".xls\\OpenWithProgIDs", L"opendocument.CalcDocument.1", L"");
  EXPECT_FALSE(bSuiteBureautiquePourExport(ox::kExportTableur));  // not installed
  Ecrit(HKEY_CURRENT_USER, L"SOFTWARE\\OpenOffice.org\\UNO\\InstallPath", nullptr, dossier);
  EXPECT_TRUE(bSuiteBureautiquePourExport(ox::kExportTableur));
  Ecrit(HKEY_CLASSES_ROOT, L".rtf", nullptr, L"Word.RTF.8");
  Ecrit(HKEY_CLASSES_ROOT, L".rtf\\OpenWithProgIDs", L"opendocument.WriterDocument.1", L"");
  EXPECT_FALSE(bSuiteBureautiquePourExport(ox::kExportTraitementTexte));
  for (const wchar_t* cle : {L".xls", L".rtf"}) RegDeleteTreeW(HKEY_CLASSES_ROOT, cle);
  RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\OpenOffice.org");
  EXPECT_TRUE(bCleMachineExiste(L"SOFTWARE"));
  EXPECT_FALSE(bCleMachineExiste(L"SOFTWARE\\NoSuchVendorKey"));
}

TEST(SharedHelpers, RecordKeysTextTableAndOwners) {
  const uint32_t a[8] = {1, 2, 3, 4, 5, 6, 7, 8}, b[8] = {9, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_TRUE(bEgaliteCleEnregistrement7(a, b));
  EXPECT_EQ(nHacheCleEnregistrement(a), 4u);
  EXPECT_EQ(nHacheCleEnregistrement(b), 12u);
  CTableHachageTextesPossedes table(7);
  table.AjouteTexte(L"one", L"1");
  table.AjouteTexte(L"two", L"2");
  const wchar_t autre[] = L"two";
  ASSERT_NE(table.pclCherche(autre), nullptr);
  EXPECT_STREQ(table.pclCherche(autre)->psz(), L"2");
  table.Vide();
  EXPECT_EQ(table.nNombre(), 0);
  struct Objet final : CObjetPartage {
    explicit Objet(int& d) : detruits(d) {}
    void Detruit(uint32_t) override {
      ++detruits;
      delete this;
    }
    int& detruits;
  };
  int detruits = 0;
  auto* objet = new Objet(detruits);
  objet->AjouteReference();
  EXPECT_EQ(objet->Release(), 1);
  EXPECT_EQ(objet->Release(), 0);
  EXPECT_EQ(detruits, 1);
  {
    CPointeurPossesseur<Objet> possesseur(new Objet(detruits));
  }
  EXPECT_EQ(detruits, 2);
}

}  // namespace
