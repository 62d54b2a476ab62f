// Cursors and icons from files: the entry chosen for the screen, and files whose words do not fit their size.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "bridge/context/application_context.h"
#include "bridge/images/icon_files.h"
#include "core/system/owned_handle.h"

namespace {

// Builds icon and cursor files in memory and runs the loading functions over them. FichierIcone
// lays out a well-formed file; the tests use its bytes as they are, with one word overwritten, or
// cut short on disk. The pixels are all zero, since the checks look at the chosen index, the
// handle and the hot spot. The test that loads from disk goes through the application context, so
// it creates the context first and releases it last.
struct Entree {
  uint8_t largeur;
  uint8_t hauteur;
  // Goes into the directory entry of an icon; the image itself has 32 bits whatever this says, and
  // a cursor file ignores it.
  uint16_t bits;
};

// An icon (type 1) or cursor (type 2) file whose entries each hold a real 32-bit image of their size.
std::vector<uint8_t> FichierIcone(uint16_t type, const std::vector<Entree>& entrees) {
  // Header and directory get their final size here and the images are appended behind them, so
  // octets.size() is the offset of the next image.
  std::vector<uint8_t> octets(6 + 16 * entrees.size());
  // Writes the low n bytes of v, lowest first, as the file format stores its words.
  auto mot = [&](size_t at, uint32_t v, int n) {
    for (int i = 0; i < n; ++i) octets[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  mot(2, type, 2);
  mot(4, static_cast<uint32_t>(entrees.size()), 2);
  for (size_t i = 0; i < entrees.size(); ++i) {
    const Entree& e = entrees[i];
    const uint32_t pixels = e.largeur * e.hauteur * 4;
    // One bit per pixel, each row padded to 4 bytes: 4 bytes for a width of 32, 8 for 48. A 32 by
    // 32 image takes 40 + 4096 + 128 = 4264 bytes.
    const uint32_t masque = ((e.largeur + 31) / 32 * 4) * e.hauteur;
    const uint32_t taille = 40 + pixels + masque;
    const size_t at = 6 + 16 * i;
    octets[at] = e.largeur;
    octets[at + 1] = e.hauteur;
    mot(at + 4, type == 1 ? 1 : 3, 2);       // planes, or the hot spot x of a cursor
    mot(at + 6, type == 1 ? e.bits : 5, 2);  // bit count, or the hot spot y
    mot(at + 8, taille, 4);
    mot(at + 12, static_cast<uint32_t>(octets.size()), 4);
    std::vector<uint8_t> image(taille, 0);
    BITMAPINFOHEADER entete = {};
    entete.biSize = sizeof entete;
    entete.biWidth = e.largeur;
    // The height counts the colour rows and the mask rows together, hence the double.
    entete.biHeight = e.hauteur * 2;
    entete.biPlanes = 1;
    entete.biBitCount = 32;
    memcpy(image.data(), &entete, sizeof entete);
    octets.insert(octets.end(), image.begin(), image.end());
  }
  return octets;
}

// The tests keep no pointer to this block, so none of them frees it, whether the call succeeds or
// refuses.
uint8_t* Copie(const std::vector<uint8_t>& octets) {
  auto* bloc = static_cast<uint8_t*>(malloc(octets.size()));
  memcpy(bloc, octets.data(), octets.size());
  return bloc;
}

TEST(IconFiles, TheEntryChosenSuitsTheScreen) {
  const auto unique = FichierIcone(1, {{48, 48, 32}});
  EXPECT_EQ(nChoisitImageIcone(unique.data(), static_cast<uint32_t>(unique.size()), 1), 0);
  const auto plusieurs = FichierIcone(1, {{16, 16, 8}, {48, 48, 32}, {32, 32, 32}, {16, 16, 32}});
  const uint32_t taille = static_cast<uint32_t>(plusieurs.size());
  EXPECT_EQ(nChoisitImageIcone(plusieurs.data(), taille, 1), 1);
  // Both 16 by 16 entries have the right size; the 32-bit one at index 3 wins over the 8-bit one
  // at index 0.
  EXPECT_EQ(nChoisitImageIcone(plusieurs.data(), taille, 2), 3);
  EXPECT_EQ(nChoisitImageIcone(plusieurs.data(), taille, 7), 0);
  const auto sansPetite = FichierIcone(1, {{32, 32, 32}, {48, 48, 32}});
  // Without a 16 by 16 entry the answer is 0, here both the first and the smaller entry.
  EXPECT_EQ(nChoisitImageIcone(sansPetite.data(), static_cast<uint32_t>(sansPetite.size()), 2), 0);
}

TEST(IconFiles, IconsAndCursorsAreMadeFromTheirFiles) {
  int32_t partage = 0;
  const auto icone = FichierIcone(1, {{32, 32, 32}});
  const ox::NativeIcon icon(
      static_cast<HICON>(hCreeCurseurOuIcone(Copie(icone), static_cast<uint32_t>(icone.size()), nullptr, 1, &partage)));
  ASSERT_TRUE(icon);
  EXPECT_EQ(partage, 1);

  const auto curseur = FichierIcone(2, {{32, 32, 32}});
  const ox::NativeCursor cursor(static_cast<HCURSOR>(
      hCreeCurseurOuIcone(Copie(curseur), static_cast<uint32_t>(curseur.size()), nullptr, 0, &partage)));
  ASSERT_TRUE(cursor);
  ICONINFO info = {};
  ASSERT_TRUE(GetIconInfo(cursor.get(), &info));
  // GetIconInfo creates two bitmaps that the caller must delete; these owners do so.
  const ox::GdiObject<HBITMAP> mask(info.hbmMask), colour(info.hbmColor);
  EXPECT_EQ(info.xHotspot, 3u);
  EXPECT_EQ(info.yHotspot, 5u);
}

TEST(IconFiles, WordsThatDoNotFitTheFileAreRefused) {
  const auto bon = FichierIcone(1, {{32, 32, 32}});
  struct Cas {
    const char* quoi;
    size_t at;
    uint32_t valeur;
  };
  // The good file has 4286 bytes. In the wrapping case 0xFFFFFFFF + 4264 comes to 4263 in 32 bits,
  // which looks inside the file, so testing the sum alone would not catch it.
  const Cas cas[] = {
      {"offset past the end", 6 + 12, 0x7FFFFFF0},
      {"size past the end", 6 + 8, 0xFFFFFFF0},
      {"offset plus size wraps", 6 + 12, 0xFFFFFFFF},
      {"more entries than the file holds", 4, 500},
  };
  for (const Cas& c : cas) {
    auto octets = bon;
    // The entry count has two bytes; writing four would also change the width and height of the
    // first entry.
    for (int i = 0; i < (c.at == 4 ? 2 : 4); ++i) octets[c.at + i] = static_cast<uint8_t>(c.valeur >> (8 * i));
    int32_t partage = 0;
    EXPECT_EQ(hCreeCurseurOuIcone(Copie(octets), static_cast<uint32_t>(octets.size()), nullptr, 1, &partage), nullptr)
        << c.quoi;
    EXPECT_EQ(partage, 0) << c.quoi;
  }
  // Picture data of another kind in a file of another type.
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 2, 0, 1, 0};
  // At 64 bytes the two entries its words claim would fit (6 + 2 * 16 = 38), so the count alone
  // cannot explain the refusal.
  png.resize(64, 0);
  EXPECT_EQ(hCreeCurseurOuIcone(Copie(png), static_cast<uint32_t>(png.size()), nullptr, 1, nullptr), nullptr);
}

TEST(IconFiles, AShortFileIsRefusedWithoutCreatingAnything) {
  ASSERT_NE(CContexteApplication::pclCree(), nullptr);
  wchar_t dossier[MAX_PATH];
  GetTempPathW(MAX_PATH, dossier);
  const std::wstring chemin = std::wstring(dossier) + L"ox_court.cur";
  const auto bon = FichierIcone(2, {{32, 32, 32}});
  // 21 is one byte less than the header and one entry need (6 + 16); the second round loads the
  // whole file from the same path.
  for (const size_t taille : {size_t{21}, bon.size()}) {
    {
      // Opened without sharing, so the inner block must close the handle before the cursor is
      // loaded from the path.
      const ox::FileHandle fichier(CreateFileW(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
      DWORD ecrits = 0;
      WriteFile(fichier.get(), bon.data(), static_cast<DWORD>(taille), &ecrits, nullptr);
    }
    int32_t partage = 0;
    const ox::NativeCursor curseur(
        static_cast<HCURSOR>(gpclContexteApplication->nChargeCurseur(chemin.c_str(), 0, nullptr, &partage)));
    EXPECT_EQ(bool(curseur), taille != 21) << taille;
  }
  EXPECT_EQ(gpclContexteApplication->nChargeCurseur(L"", 0, nullptr, nullptr), nullptr);
  DeleteFileW(chemin.c_str());
  gpclContexteApplication->nLibereReference();
}

TEST(IconFiles, PathsSplitIntoFolderAndName) {
  wchar_t dossier[MAX_PATH];
  wchar_t nom[MAX_PATH];
  SepareNomFichier(L"C:\\Images\\Curseurs\\fleche.ani", dossier, nom);
  EXPECT_STREQ(dossier, L"C:\\Images\\Curseurs\\");
  EXPECT_STREQ(nom, L"fleche.ani");
  // One character more than MAX_PATH (260), the size of both buffers: the two results come back
  // empty rather than cut.
  const std::wstring long_(261, L'a');
  SepareNomFichier(long_.c_str(), dossier, nom);
  EXPECT_STREQ(dossier, L"");
  EXPECT_STREQ(nom, L"");
}

}  // namespace
