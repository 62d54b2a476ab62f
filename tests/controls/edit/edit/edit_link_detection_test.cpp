// Which stretches of an edit's text are links: web addresses after their prefixes, drive and network paths that
// the file system confirms, and where the scan looks for them.
#include "controls/edit/edit/edit_link_detection.h"

#include "controls/base/text_link.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace ox::test {
namespace {

// A file system that knows a few paths, and remembers what it was asked.
struct FichiersConnus {
  std::set<std::wstring> chemins;
  std::vector<std::wstring> demandes;
  CheminExiste Existe() {
    return [this](std::wstring_view chemin) {
      demandes.emplace_back(chemin);
      return chemins.count(std::wstring(chemin)) != 0;
    };
  }
};

std::vector<std::wstring> Liens(const std::wstring& texte, FichiersConnus& fichiers,
                                const std::vector<LienTrouve>& zones = {}) {
  std::vector<std::wstring> textes;
  for (const LienTrouve& lien : TrouveLiens(texte, zones, fichiers.Existe()))
    textes.push_back(texte.substr(static_cast<size_t>(lien.nDebut), static_cast<size_t>(lien.nLongueur)));
  return textes;
}

using Textes = std::vector<std::wstring>;

TEST(LinkDetectionTest, WebAddressesRunToTheirTerminator) {
  FichiersConnus aucun;
  const struct {
    const wchar_t* texte;
    Textes liens;
  } cas[] = {
      {L"see www.example.org/a b", {L"www.example.org/a"}},
      {L"WWW.abcd", {}},                   // four units after the prefix
      {L"WWW.abcdefg", {L"WWW.abcdefg"}},  // seven
      {L"http://host.org/x?a=1,b", {L"http://host.org/x?a=1,b"}},
      {L"http://host.org/x,b", {}},  // a comma before any question mark
      {L"(https://example.com)", {L"https://example.com"}},
      {L"ftp://files.example.net'", {L"ftp://files.example.net"}},
      {L"xwww.example.org", {}},  // not at a word start
      {L"a www.example.org www.example.com", {L"www.example.org", L"www.example.com"}},
      {L"mail@www.example.org", {L"www.example.org"}},  // a new word after the at sign
      {L"HTTP:\\\\host.example.org", {L"HTTP:\\\\host.example.org"}},
  };
  for (const auto& c : cas) EXPECT_EQ(Liens(c.texte, aucun), c.liens) << c.texte;
}

TEST(LinkDetectionTest, DrivePathsAskTheFileSystem) {
  FichiersConnus fichiers;
  fichiers.chemins = {L"C:\\dossier", L"C:\\dossier\\notes.txt", L"D:\\Mes documents\\rapport.pdf", L"C:\\dossier\\"};
  const struct {
    const wchar_t* texte;
    Textes liens;
  } cas[] = {
      {L"open C:\\dossier\\notes.txt now", {L"C:\\dossier\\notes.txt"}},
      // The longest existing prefix, ending at a separator.
      {L"C:\\dossier\\absent\\x.txt", {L"C:\\dossier\\"}},
      {L"A:\\dossier\\notes.txt", {}},
      {L"b:\\dossier\\notes.txt", {}},
      {L"C:\\nowhere\\at\\all", {}},
      // A known extension after a space keeps the space in the path.
      {L"D:\\Mes documents\\rapport.pdf", {L"D:\\Mes documents\\rapport.pdf"}},
      {L"C:\\dossier\\notes.txt)", {L"C:\\dossier\\notes.txt"}},
  };
  for (const auto& c : cas) EXPECT_EQ(Liens(c.texte, fichiers), c.liens) << c.texte;
}

TEST(LinkDetectionTest, QuotedAndNetworkPaths) {
  FichiersConnus fichiers;
  fichiers.chemins = {L"\\\\serveur\\partage\\doc.txt", L"\\\\serveur\\partage"};
  const struct {
    const wchar_t* texte;
    Textes liens;
  } cas[] = {
      {L"\\\\serveur\\partage\\doc.txt", {L"\\\\serveur\\partage\\doc.txt"}},
      {L"\"\\\\serveur\\partage\\doc.txt\"", {L"\"\\\\serveur\\partage\\doc.txt\""}},
      // Without its closing quote the quoted path is none: the path after the quote is.
      {L"\"\\\\serveur\\partage\\doc.txt", {L"\\\\serveur\\partage\\doc.txt"}},
      {L"\\\\ser;veur\\partage", {}},
      {L"\\\\serveur", {}},
  };
  for (const auto& c : cas) EXPECT_EQ(Liens(c.texte, fichiers), c.liens) << c.texte;
}

TEST(LinkDetectionTest, ZonesKeptAreNotOverlapped) {
  FichiersConnus aucun;
  const std::wstring texte = L"www.example.org and www.example.com";
  EXPECT_EQ(Liens(texte, aucun, {{0, 5}}), Textes{L"www.example.com"});
  EXPECT_EQ(Liens(texte, aucun, {{25, 2}}), Textes{L"www.example.org"});
}

TEST(LinkDetectionTest, ScanStopsAtTheZoneLimit) {
  FichiersConnus aucun;
  std::wstring texte;
  for (int i = 0; i < kZonesLiensMax + 5; ++i) texte += L"www.example.org ";
  EXPECT_EQ(TrouveLiens(texte, {}, aucun.Existe()).size(), static_cast<size_t>(kZonesLiensMax));
  EXPECT_EQ(TrouveLiens(texte, std::vector<LienTrouve>(10, LienTrouve{0, 1}), aucun.Existe()).size(),
            static_cast<size_t>(kZonesLiensMax - 10));
}

TEST(LinkDetectionTest, APathLinkOpensInItsOwnFolder) {
  const struct {
    const wchar_t* lien;
    const wchar_t* cible;
    const wchar_t* dossier;
  } cas[] = {
      {L"C:\\dossier\\notes.txt", L"C:\\dossier\\notes.txt", L"C:\\dossier"},
      {L"C:\\notes.txt", L"C:\\notes.txt", L"C:\\"},
      {L"\"\\\\serveur\\partage\\doc.txt\"", L"\\\\serveur\\partage\\doc.txt", L"\\\\serveur\\partage"},
      {L"www.example.org/a", L"www.example.org/a", L""},
      {L"file://C:/x/y", L"file://C:/x/y", L""},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(CibleDuLien(c.lien), c.cible) << c.lien;
    EXPECT_EQ(DossierDuLien(c.lien), c.dossier) << c.lien;
  }
}

}  // namespace
}  // namespace ox::test
