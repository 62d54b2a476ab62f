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
  EXPECT_EQ(std::memcmp(octets + 40, bits, 24), 0);
  GlobalUnlock(dib);
  GlobalFree(dib);
  DeleteObject(section);
  EXPECT_EQ(hDIBDepuisBitmap(nullptr), nullptr);
  BITMAPINFOHEADER h{};
  h.biBitCount = 8;
  EXPECT_EQ(nTailleTableCouleurs(h), 1024u);
  h.biClrUsed = 3;
  EXPECT_EQ(nTailleTableCouleurs(h), 12u);

  const CChaineBSTR chaine(L"text");
  EXPECT_EQ(SysStringLen(chaine.bstr), 4u);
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
