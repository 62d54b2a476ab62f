/*
 * Checks the path object and the free functions around it against the real file system of the
 * machine. The path cases move one object back and forth over the limit between inline text and a
 * separately held long form, then look at sharing, at sources lying in the object's own text, and
 * at the absolute form. The file system cases create real folders and files under the temporary
 * directory and remove them themselves, so an assertion that stops a case early leaves its files
 * behind. The last case works on plain strings, apart from a few questions about drive C and the
 * Windows folder.
 */
#include "core/files/path.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/file_system.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"

namespace {

std::wstring Repete(wchar_t c, size_t n) { return std::wstring(n, c); }

TEST(Path, ShortPathsStayInsideLongOnesMoveOut) {
  // 3 characters of root and 257 letters make 260, the greatest length still held inline; the
  // letter added for long_ makes 261 and moves the text out.
  const std::wstring court = L"C:\\" + Repete(L'a', 257);
  CChemin chemin(court.c_str());
  EXPECT_EQ(chemin.nLongueur(), 260);
  EXPECT_FALSE(chemin.bLong());
  const std::wstring long_ = court + L"b";
  chemin.Affecte(long_.c_str());
  EXPECT_TRUE(chemin.bLong());
  EXPECT_EQ(chemin.psz(), long_);
  chemin.Affecte(L"x");
  EXPECT_FALSE(chemin.bLong());
  EXPECT_STREQ(chemin.psz(), L"x");
}

TEST(Path, CopiesShareTheLongFormUntilOneChanges) {
  const std::wstring long_ = L"C:\\" + Repete(L'a', 300);
  CChemin a(long_.c_str());
  CChemin b(a);
  EXPECT_EQ(a.psz(), b.psz());  // one block
  b.Ajoute(L"\\z");
  EXPECT_NE(a.psz(), b.psz());
  // Pointer against pointer compares addresses, pointer against std::wstring compares characters:
  // the two paths no longer share a block, yet a has kept its text.
  EXPECT_EQ(a.psz(), long_);
  EXPECT_EQ(b.psz(), long_ + L"\\z");

  // Assignment shares the same way, lets the old long form go and takes a short path inline.
  CChemin c(L"C:\\short");
  c = a;
  EXPECT_EQ(c.psz(), a.psz());
  const CChemin& meme = c;
  // Assigning c to itself through another name must keep the shared text, which would be lost if
  // the old form were let go before the new one was held.
  c = meme;
  EXPECT_EQ(c.psz(), long_);
  c = CChemin(L"D:\\x");
  EXPECT_FALSE(c.bLong());
  EXPECT_STREQ(c.psz(), L"D:\\x");
  b = a;
  // Emptying one sharer gives up only its own hold; b must still read the block they had in
  // common.
  a.Vide();
  EXPECT_EQ(b.psz(), long_);
}

// A path may be given a part of its own text: the part is read before the old form is let go.
TEST(Path, TakesAPartOfItsOwnText) {
  // 4 characters of prefix and 3 of root put the first a at 7; the 200 of them end at 206, the
  // backslash is at 207 and the first b at 208, for 308 characters in all. Starting at 4 without a
  // count thus leaves 304, still long, while 250 characters from there, or the 100 from 208 on,
  // fit inline.
  const std::wstring long_ = L"\\\\?\\C:\\" + Repete(L'a', 200) + L"\\" + Repete(L'b', 100);
  struct Cas {
    size_t debut;
    int32_t n;
  };
  for (const Cas& c : {Cas{4, -1}, Cas{4, 250}, Cas{7, -1}, Cas{208, -1}, Cas{1, 100}, Cas{2, 50}}) {
    CChemin chemin(long_.c_str());
    ASSERT_TRUE(chemin.bLong());
    chemin.Affecte(chemin.psz() + c.debut, c.n);
    // A negative count means up to the end of the text, as npos does for substr.
    const std::wstring attendu = long_.substr(c.debut, c.n < 0 ? std::wstring::npos : size_t(c.n));
    EXPECT_EQ(chemin.psz(), attendu) << c.debut;
    EXPECT_EQ(chemin.nLongueur(), int32_t(attendu.size())) << c.debut;
  }
  CChemin court(L"C:\\dir\\name");
  // Source and destination overlap inside the inline text here, with no separate block involved.
  court.Affecte(court.psz() + 3);
  EXPECT_STREQ(court.psz(), L"dir\\name");

  // The same for the absolute form of a part of its own text, short or long.
  for (const std::wstring& texte : {std::wstring(L"C:\\dir\\..\\x\\name"), long_}) {
    CChemin chemin(texte.c_str());
    // Offset 7 falls just after the second backslash of the short text, giving "..\x\name", and on
    // the first a of the long one. Both are relative, so the answer depends on the current
    // directory.
    const wchar_t* partie = chemin.psz() + 7;
    const std::wstring copie(partie);
    // The expected text comes from a separate copy through the same call, so the two can differ
    // only by where the source lies.
    CChemin attendu;
    ASSERT_TRUE(attendu.SetCheminComplet(copie.c_str()));
    ASSERT_TRUE(chemin.SetCheminComplet(partie));
    EXPECT_STREQ(chemin.psz(), attendu.psz()) << texte.size();
  }
}

TEST(Path, AppendingAndSeparators) {
  CChemin chemin(L"C:\\dir");
  chemin.AjouteAntiSlash();
  EXPECT_STREQ(chemin.psz(), L"C:\\dir\\");
  chemin.AjouteAntiSlash();
  EXPECT_STREQ(chemin.psz(), L"C:\\dir\\");
  // A forward slash at the end already counts as a separator, so nothing is added.
  CChemin slash(L"C:/dir/");
  slash.AjouteAntiSlash();
  EXPECT_STREQ(slash.psz(), L"C:/dir/");
  // An empty path stays empty: a backslash alone would name the root of the current drive.
  CChemin vide;
  vide.AjouteAntiSlash();
  EXPECT_STREQ(vide.psz(), L"");
  CChemin soi(L"C:\\dir\\name");
  soi.Ajoute(soi.psz() + 7);  // a part of its own text
  EXPECT_STREQ(soi.psz(), L"C:\\dir\\namename");
  const std::wstring long_ = L"C:\\" + Repete(L'q', 280);
  CChemin grand(long_.c_str());
  // The source lies in the long form that has to grow from 283 to 563 characters, so it must still
  // be readable while the text is extended.
  grand.Ajoute(grand.psz() + 3);
  EXPECT_EQ(grand.psz(), long_ + Repete(L'q', 280));
  grand.Tronque(5);
  EXPECT_STREQ(grand.psz(), L"C:\\qq");
  grand.Tronque(0);
  EXPECT_STREQ(grand.psz(), L"");
}

TEST(Path, FullPathAndTheLongPrefix) {
  wchar_t dossier[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, dossier);
  CChemin chemin;
  ASSERT_TRUE(chemin.SetCheminComplet(L"name.txt"));
  std::wstring attendu = dossier;
  // The system ends the current directory with a backslash only when it is a root such as C:\.
  if (attendu.back() != L'\\') attendu += L'\\';
  EXPECT_EQ(chemin.psz(), attendu + L"name.txt");

  // At 260 characters the absolute path is still left without a prefix; the 300 of the next one
  // become 304 with the four characters of \\?\.
  const std::wstring juste = L"C:\\" + Repete(L'a', 257);
  ASSERT_TRUE(chemin.SetCheminComplet(juste.c_str()));
  EXPECT_EQ(chemin.psz(), juste);
  const std::wstring trois_cents = L"C:\\" + Repete(L'b', 297);
  ASSERT_TRUE(chemin.SetCheminComplet(trois_cents.c_str()));
  EXPECT_EQ(chemin.nLongueur(), 304);
  EXPECT_EQ(chemin.psz(), L"\\\\?\\" + trois_cents);
  ASSERT_TRUE(chemin.SetCheminComplet(chemin.psz()));  // its own text, already prefixed
  EXPECT_EQ(chemin.psz(), L"\\\\?\\" + trois_cents);
  // A network path takes the form the system understands, not a prefix in front of its two backslashes.
  const std::wstring reseau = L"\\\\server\\share\\" + Repete(L'c', 290);
  ASSERT_TRUE(chemin.SetCheminComplet(reseau.c_str()));
  EXPECT_EQ(chemin.psz(), L"\\\\?\\UNC\\server\\share\\" + Repete(L'c', 290));
}

TEST(FileSystem, ExistenceAndFolders) {
  wchar_t temporaire[MAX_PATH + 1];
  ASSERT_TRUE(bRepertoireTemporaire(temporaire));
  const std::wstring base = std::wstring(temporaire) + L"ox_fs_test";
  // Three missing levels and a doubled backslash at the end: each level has to be made in turn,
  // and the empty last part must not count as a name.
  const std::wstring profond = base + L"\\a\\b\\c\\\\";
  EXPECT_FALSE(bFichierExiste(base.c_str()));
  EXPECT_FALSE(bRepertoireExiste(base.c_str()));
  ASSERT_TRUE(bCreeRepertoire(profond.c_str()));
  EXPECT_TRUE(bRepertoireExiste((base + L"\\a\\b\\c").c_str()));
  EXPECT_TRUE(bCreeRepertoire(profond.c_str()));  // already there
  EXPECT_TRUE(bCheminExiste(base.c_str()));
  EXPECT_FALSE(bFichierExiste(base.c_str()));

  const std::wstring fichier = base + L"\\file.txt";
  // The handle is a temporary closed within this statement; kept open with a share mode of 0, it
  // would make the deletion below fail.
  ASSERT_TRUE(ox::FileHandle(CreateFileW(fichier.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)));
  EXPECT_TRUE(bFichierExiste(fichier.c_str()));
  EXPECT_FALSE(bRepertoireExiste(fichier.c_str()));
  EXPECT_FALSE(bCreeRepertoire((fichier + L"\\sub").c_str()));  // its parent is a file
  EXPECT_TRUE(bSupprimeFichier(fichier.c_str()));
  EXPECT_FALSE(bFichierExiste(fichier.c_str()));

  wchar_t nom[MAX_PATH];
  ASSERT_TRUE(bNomFichierTemporaire(nom, L"ox"));
  // Asking for a temporary name also creates the file, which is why it exists here and has to be
  // deleted.
  EXPECT_TRUE(bFichierExiste(nom));
  bSupprimeFichier(nom);
  EXPECT_FALSE(bCreeRepertoire(L"\\\\server"));
  EXPECT_FALSE(bCreeRepertoire(L""));
  // Deepest first, since RemoveDirectoryW takes only empty folders; the empty string stands for
  // the base folder itself. The first checks of this case need the folder gone from earlier runs.
  for (const wchar_t* d : {L"\\a\\b\\c", L"\\a\\b", L"\\a", L""}) RemoveDirectoryW((base + d).c_str());
}

// A whole file is read when it holds at least one byte and fewer than the bound; an empty, a larger or a missing
// file is refused.
TEST(FileSystem, WholeFileWithinItsBound) {
  wchar_t nom[MAX_PATH];
  ASSERT_TRUE(bNomFichierTemporaire(nom, L"ox"));
  std::vector<uint8_t> octets;
  EXPECT_FALSE(bLitFichierEntier(nom, octets, 100)) << "empty";
  {
    // The block closes this unshared handle before the file is read back by name.
    const ox::FileHandle fichier(CreateFileW(nom, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(fichier);
    DWORD nEcrits = 0;
    ASSERT_TRUE(WriteFile(fichier.get(), "abc", 3, &nEcrits, nullptr));
  }
  ASSERT_TRUE(bLitFichierEntier(nom, octets, 4));
  EXPECT_EQ(octets, (std::vector<uint8_t>{'a', 'b', 'c'}));
  EXPECT_FALSE(bLitFichierEntier(nom, octets, 3)) << "the bound is excluded";
  bSupprimeFichier(nom);
  EXPECT_FALSE(bLitFichierEntier(nom, octets, 100)) << "missing";
  EXPECT_FALSE(bLitFichierEntier(nullptr, octets, 100));
}

TEST(FileSystem, PathTexts) {
  wchar_t texte[16] = L"";
  AjouteAntiSlash(texte);
  EXPECT_STREQ(texte, L"");
  wcscpy(texte, L"C:\\d");
  AjouteAntiSlash(texte);
  EXPECT_STREQ(texte, L"C:\\d\\");
  AjouteAntiSlash(texte);
  EXPECT_STREQ(texte, L"C:\\d\\");
  // A mixed run of both separators is cut as a whole here, unlike the string form below, which
  // takes one backslash.
  wcscpy(texte, L"C:\\d\\/\\");
  SupprimeSeparateursFinaux(texte);
  EXPECT_STREQ(texte, L"C:\\d");
  // The string forms add or cut one trailing backslash, never more.
  struct Cas {
    const wchar_t* texte;
    const wchar_t* ajoute;
    const wchar_t* supprime;
  };
  for (const Cas& c : {Cas{L"", L"", L""}, Cas{L"a", L"a\\", L"a"}, Cas{L"a\\", L"a\\", L"a"},
                       Cas{L"a\\\\", L"a\\\\", L"a\\"}, Cas{L"\\", L"\\", L""}}) {
    CChaine chaine;
    // EXPECT_STREQ holds null and an empty string to be different, so a null psz() is turned into
    // empty text first.
    const auto texte = [&chaine] { return chaine.psz() ? chaine.psz() : L""; };
    chaine.Affecte(c.texte);
    AjouteAntiSlash(chaine);
    EXPECT_STREQ(texte(), c.ajoute) << c.texte;
    chaine.Affecte(c.texte);
    SupprimeAntiSlash(chaine);
    EXPECT_STREQ(texte(), c.supprime) << c.texte;
    EXPECT_EQ(chaine.nLongueur(), int32_t(wcslen(c.supprime)));
  }
  // The colon of a drive ends the folder part as a separator does.
  EXPECT_STREQ(pszNomFichier(L"C:name.txt"), L"name.txt");
  EXPECT_STREQ(pszNomFichier(L"C:\\a/b\\c.txt"), L"c.txt");
  EXPECT_STREQ(pszNomFichier(L"plain"), L"plain");
  // Case and trailing spaces do not count in the comparison, but a trailing backslash does, and
  // null equals empty.
  EXPECT_TRUE(bMemeChemin(L"c:\\Dir\\File  ", L"C:\\DIR\\FILE"));
  EXPECT_FALSE(bMemeChemin(L"C:\\dir\\", L"C:\\dir"));
  EXPECT_TRUE(bMemeChemin(nullptr, L""));
  EXPECT_TRUE(bCheminUNC(L"\\\\server\\share"));
  EXPECT_FALSE(bCheminUNC(L"\\\\server"));
  EXPECT_TRUE(bCheminRelatif(L""));
  EXPECT_TRUE(bCheminRelatif(L"file.txt"));
  EXPECT_FALSE(bCheminRelatif(L"COM1:"));
  EXPECT_FALSE(bCheminRelatif(L"\\root"));
  EXPECT_FALSE(bCheminRelatif(L"C:file"));
  // Needs a machine whose C: is a fixed disk.
  EXPECT_EQ(nTypeLecteur(L"C:"), UINT(DRIVE_FIXED));
  EXPECT_TRUE(bCheminDistant(L"\\\\server\\share\\x"));
  EXPECT_FALSE(bCheminDistant(L"C:\\windows"));
  EXPECT_FALSE(bDossierDistantAbsent(L"C:\\windows\\x.txt"));
  EXPECT_FALSE(bDossierDistantAbsent(L""));
}

}  // namespace
