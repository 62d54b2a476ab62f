#include "core/files/file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/errors/error.h"
#include "core/files/file_system.h"
#include "core/files/memory_file.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"

namespace {

// The error object's arrays sit unaligned in its packed layout: read them through a copy of their header.
template <typename T>
std::vector<T> Elements(const void* tableau) {
  ox::ArrayLayout entete;
  std::memcpy(&entete, tableau, sizeof entete);
  const T* debut = static_cast<const T*>(entete.data);
  return std::vector<T>(debut, debut + entete.count);
}

// A field of the packed error object, copied out.
template <typename T>
T Lit(const T* champ) {
  T valeur;
  std::memcpy(&valeur, static_cast<const void*>(champ), sizeof valeur);
  return valeur;
}

const wchar_t* NomDuFichier(const CXError& erreur) {
  for (const ox::ErrorInfoItem& item : Elements<ox::ErrorInfoItem>(&erreur.tabInfos))
    if (item.key == ox::kInfoFileName) return reinterpret_cast<const wchar_t*>(static_cast<intptr_t>(item.value));
  return nullptr;
}

class FileTest : public testing::Test {
 protected:
  void SetUp() override {
    wchar_t temporaire[MAX_PATH + 1];
    ASSERT_TRUE(bRepertoireTemporaire(temporaire));
    dossier_ = std::wstring(temporaire) + L"ox_file_test";
    ASSERT_TRUE(bCreeRepertoire(dossier_.c_str()));
  }
  void TearDown() override {
    for (const std::wstring& f : crees_) DeleteFileW(f.c_str());
    RemoveDirectoryW(dossier_.c_str());
  }
  std::wstring Nom(const wchar_t* nom) {
    crees_.push_back(dossier_ + L"\\" + nom);
    return crees_.back();
  }
  // A file holding these bytes.
  std::wstring Fichier(const wchar_t* nom, const void* octets, size_t n) {
    const std::wstring chemin = Nom(nom);
    const ox::FileHandle h(CreateFileW(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD ecrits = 0;
    WriteFile(h.get(), octets, DWORD(n), &ecrits, nullptr);
    return chemin;
  }
  std::wstring Texte(const wchar_t* nom, const std::wstring& texte) {
    return Fichier(nom, texte.data(), texte.size() * sizeof(wchar_t));
  }

  std::wstring dossier_;
  std::vector<std::wstring> crees_;
};

TEST_F(FileTest, ALongPathIsWrittenAndReadBack) {
  // Names of folders and files stay below the file system's limit of 255 bytes; the path is longer.
  std::wstring chemin = dossier_;
  std::vector<std::wstring> dossiers;
  while (chemin.size() < 200) {
    chemin += L"\\" + std::wstring(60, L'd');
    dossiers.push_back(L"\\\\?\\" + chemin);
    ASSERT_TRUE(CreateDirectoryW(dossiers.back().c_str(), nullptr));
  }
  chemin += L"\\" + std::wstring(300 - chemin.size() - 5, L'n') + L".bin";
  ASSERT_EQ(chemin.size(), 300u);
  const char donnees[] = "written through a long path";
  {
    CFichier fichier;
    int32_t cree = 0;
    ASSERT_TRUE(fichier.bOuvre(chemin.c_str(), GENERIC_WRITE, 0, CREATE_ALWAYS, 0, &cree));
    EXPECT_EQ(cree, 1);
    EXPECT_EQ(std::wstring(fichier.pszChemin()), L"\\\\?\\" + chemin);
    ASSERT_TRUE(fichier.bEcrit(donnees, sizeof donnees, nullptr));
    EXPECT_EQ(fichier.nPosition(), sizeof donnees);
  }
  CFichier lecture;
  ASSERT_TRUE(lecture.bOuvre(chemin.c_str(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, 0, nullptr));
  char lu[sizeof donnees] = {};
  ASSERT_TRUE(lecture.bLit(lu, sizeof lu, nullptr));
  EXPECT_STREQ(lu, donnees);
  lecture.Ferme();
  EXPECT_TRUE(DeleteFileW((L"\\\\?\\" + chemin).c_str()));
  for (auto d = dossiers.rbegin(); d != dossiers.rend(); ++d) RemoveDirectoryW(d->c_str());
}

TEST_F(FileTest, AFailedOpenCarriesTheNameAndTheSystemError) {
  const std::wstring chemin = dossier_ + L"\\missing.txt";
  for (const DWORD disposition : {DWORD(OPEN_EXISTING), DWORD(TRUNCATE_EXISTING)}) {
    CFichier fichier;
    EXPECT_FALSE(fichier.bOuvre(chemin.c_str(), GENERIC_READ, 0, disposition, 0, nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_FILE_NOT_FOUND));
    const CXError& erreur = fichier.Erreur();
    EXPECT_EQ(Lit(&erreur.nNiveau), ox::kErrorLevelFailure);
    EXPECT_EQ(Lit(&erreur.nErreurSysteme), ERROR_FILE_NOT_FOUND);
    EXPECT_NE(Lit(&erreur.pszErreurSysteme).psz, nullptr);
    ASSERT_NE(Lit(&erreur.pszDebug).psz, nullptr);
    EXPECT_NE(std::wstring(Lit(&erreur.pszDebug).psz).find(L"##(IXStream)-Handle=<"), std::wstring::npos);
    ASSERT_NE(NomDuFichier(erreur), nullptr);
    EXPECT_EQ(NomDuFichier(erreur), chemin);
    const std::vector<uint32_t> messages = Elements<uint32_t>(&erreur.tabIdTextes);
    if (disposition == OPEN_EXISTING)
      EXPECT_EQ(messages, std::vector<uint32_t>{ox::kMessageOpenExistingFailed});
    else
      EXPECT_TRUE(messages.empty());
  }
  CFichier nomme;
  nomme.SetNomAffiche(L"Shown name");
  EXPECT_FALSE(nomme.bOuvre(chemin.c_str(), GENERIC_READ, 0, OPEN_EXISTING, 0, nullptr));
  EXPECT_STREQ(NomDuFichier(nomme.Erreur()), L"Shown name");
}

TEST_F(FileTest, OpenAlwaysTellsWhetherItCreated) {
  const std::wstring chemin = Nom(L"always.txt");
  CFichier fichier;
  int32_t cree = -1;
  ASSERT_TRUE(fichier.bOuvre(chemin.c_str(), GENERIC_WRITE, 0, OPEN_ALWAYS, 0, &cree));
  EXPECT_EQ(cree, 1);
  fichier.Ferme();
  ASSERT_TRUE(fichier.bOuvre(chemin.c_str(), GENERIC_WRITE, 0, OPEN_ALWAYS, 0, &cree));
  EXPECT_EQ(cree, 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_ALREADY_EXISTS));
  fichier.Ferme();
  ASSERT_TRUE(fichier.bRouvre(GENERIC_READ, 0, OPEN_EXISTING, 0));  // the kept path
  EXPECT_TRUE(fichier.bEstOuvert());
}

TEST_F(FileTest, ReadsWritesAndPositions) {
  std::vector<uint8_t> octets(140);
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = uint8_t(i);
  const std::wstring chemin = Fichier(L"data.bin", octets.data(), octets.size());
  CFichier fichier;
  ASSERT_TRUE(fichier.bOuvre(chemin.c_str(), GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING, 0, nullptr));
  EXPECT_EQ(fichier.nTaille(), 140);
  EXPECT_EQ(fichier.nPosition(), 0u);
  uint8_t tampon[100];
  // An exact read past the end fails, says what it read, and still moves by it.
  ASSERT_TRUE(fichier.bPositionne(100, ox::kStreamFromStart));
  EXPECT_FALSE(fichier.bLit(tampon, 100, nullptr));
  EXPECT_EQ(fichier.nPosition(), 140u);
  EXPECT_EQ(Lit(&fichier.Erreur().nErreurSysteme), 0);
  const std::wstring debug = Lit(&fichier.Erreur().pszDebug).psz;
  EXPECT_NE(debug.find(L"##(IXStream)-bExact=<1>##"), std::wstring::npos);
  EXPECT_NE(debug.find(L"##(IXStream)-A lire=<100>, lu=<40>##"), std::wstring::npos);
  uint32_t lus = 0;
  ASSERT_TRUE(fichier.bLitA(100, tampon, 100, &lus));
  EXPECT_EQ(lus, 40u);
  EXPECT_EQ(tampon[0], 100);
  EXPECT_TRUE(fichier.Erreur().bVide());

  uint32_t ecrits = 7;
  EXPECT_TRUE(fichier.bEcrit(tampon, 0, &ecrits));
  EXPECT_EQ(ecrits, 0u);
  ASSERT_TRUE(fichier.bEcritA(10, "xyz", 3, &ecrits));
  EXPECT_EQ(fichier.nPosition(), 13u);
  EXPECT_EQ(fichier.nTaille(), 140);
  EXPECT_EQ(fichier.nPosition(), 13u);  // the size leaves the position alone
  EXPECT_FALSE(fichier.bTronque(0, 2));
  EXPECT_TRUE(fichier.Erreur().bVide());
  ASSERT_TRUE(fichier.bTronque(-20, 1));  // 20 bytes before the end
  EXPECT_EQ(fichier.nTaille(), 120);
  ASSERT_TRUE(fichier.bAgrandit(5));
  EXPECT_EQ(fichier.nTaille(), 125);
  EXPECT_EQ(fichier.nPosition(), 125u);
  EXPECT_EQ(fichier.nAllerALaFin(), 125);
  EXPECT_EQ(fichier.bPreAlloue(0), 0);
  EXPECT_EQ(fichier.nTaille(), 0);
  ASSERT_TRUE(fichier.bPreAlloue(300));
  EXPECT_EQ(fichier.nTaille(), 300);
  EXPECT_TRUE(fichier.bVideTampons());
}

TEST_F(FileTest, AWriteToAReadOnlyFileFailsWithTheAccessLine) {
  const std::wstring chemin = Fichier(L"ro.bin", "abc", 3);
  CFichier fichier;
  ASSERT_TRUE(fichier.bOuvre(chemin.c_str(), GENERIC_READ, 0, OPEN_EXISTING, 0, nullptr));
  uint32_t ecrits = 9;
  EXPECT_FALSE(fichier.bEcrit("x", 1, &ecrits));
  EXPECT_EQ(ecrits, 0u);
  EXPECT_NE(Lit(&fichier.Erreur().nErreurSysteme), 0);
  EXPECT_NE(std::wstring(Lit(&fichier.Erreur().pszDebug).psz).find(L"##(IXStream)-Access=<80000000>##"),
            std::wstring::npos);
}

TEST_F(FileTest, CopiesBetweenStreams) {
  std::vector<uint8_t> octets(100'000);
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = uint8_t(i * 7);
  const std::wstring source = Fichier(L"source.bin", octets.data(), octets.size());
  CFichier lecture;
  ASSERT_TRUE(lecture.bOuvre(source.c_str(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, 0, nullptr));
  CFichierMemoire memoire;
  ASSERT_TRUE(memoire.bOuvre(L"memory", GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS, 0, nullptr));
  ASSERT_TRUE(lecture.bCopieVers(&memoire, 10));
  EXPECT_EQ(lecture.nPosition(), 10u);
  ASSERT_TRUE(lecture.bPositionne(30'000, ox::kStreamFromStart));
  ASSERT_TRUE(lecture.bCopieVers(&memoire, 100'000));  // only 70,000 remain
  EXPECT_EQ(memoire.nTaille(), 70'010);
  EXPECT_EQ(memcmp(memoire.pDebutTampon() + 10, octets.data() + 30'000, 70'000), 0);

  const std::wstring extrait = Nom(L"extract.bin");
  ASSERT_TRUE(lecture.bExtraitVersFichier(extrait.c_str(), 99'990, 10));
  CFichier ajout;
  ASSERT_TRUE(ajout.bOuvre(extrait.c_str(), GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(ajout.bAjouteDepuisFichier(source.c_str(), 0, 5));
  EXPECT_EQ(ajout.nTaille(), 15);
  uint8_t lu[15];
  ASSERT_TRUE(ajout.bLitA(0, lu, 15, nullptr));
  EXPECT_EQ(memcmp(lu, octets.data() + 99'990, 10), 0);
  EXPECT_EQ(memcmp(lu + 10, octets.data(), 5), 0);
  // A copy into a stream that refuses the bytes fails.
  CFichierMemoire fermee;
  ASSERT_TRUE(lecture.bPositionne(0, ox::kStreamFromStart));
  EXPECT_FALSE(lecture.bCopieVers(&fermee, -1));
}

TEST_F(FileTest, LineReader) {
  struct Cas {
    std::wstring texte;
    std::vector<std::wstring> lignes;
  };
  const Cas cas[] = {
      {L"a\r\nb\r\n", {L"a", L"b"}},
      {L"a\nb", {L"a", L"b"}},
      {L"x\ry\nz\r", {L"x", L"y\nz"}},
      {L"", {}},
  };
  int n = 0;
  for (const Cas& c : cas) {
    const std::wstring chemin = Texte((L"lines" + std::to_wstring(n++) + L".txt").c_str(), c.texte);
    CFichier fichier;
    ASSERT_TRUE(fichier.bOuvre(chemin.c_str(), GENERIC_READ, 0, OPEN_EXISTING, 0, nullptr));
    wchar_t tampon[64];
    CChaine longue;
    std::vector<std::wstring> lues;
    while (const wchar_t* ligne = fichier.pszLitLigne(tampon, 64, &longue, nullptr)) lues.push_back(ligne);
    EXPECT_EQ(lues, c.lignes) << n;
  }
}

TEST_F(FileTest, LineReaderLongLinesAndBlockEdges) {
  // A CR LF pair split between two blocks of the reader is one line end.
  const size_t bloc = CFichier::kTailleBloc / sizeof(wchar_t);
  std::wstring texte = std::wstring(bloc - 1, L'a') + L"\r\nnext\r\n" + std::wstring(200, L'b') + L"|sep|tail";
  const std::wstring chemin = Texte(L"long.txt", texte);
  CFichier fichier;
  ASSERT_TRUE(fichier.bOuvre(chemin.c_str(), GENERIC_READ, 0, OPEN_EXISTING, 0, nullptr));
  wchar_t tampon[100];
  CChaine longue;
  const wchar_t* ligne = fichier.pszLitLigne(tampon, 100, &longue, nullptr);
  ASSERT_NE(ligne, nullptr);
  EXPECT_EQ(ligne, longue.psz());
  EXPECT_EQ(std::wstring(ligne), std::wstring(bloc - 1, L'a'));
  ligne = fichier.pszLitLigne(tampon, 100, &longue, nullptr);
  ASSERT_NE(ligne, nullptr);
  EXPECT_STREQ(ligne, L"next");
  CChaine autre;
  ligne = fichier.pszLitLigne(tampon, 100, &autre, L"|sep|");
  ASSERT_NE(ligne, nullptr);
  EXPECT_EQ(std::wstring(ligne), std::wstring(200, L'b'));
  ligne = fichier.pszLitLigne(tampon, 100, &autre, L"|sep|");
  ASSERT_NE(ligne, nullptr);
  EXPECT_STREQ(ligne, L"tail");
  EXPECT_EQ(fichier.pszLitLigne(tampon, 100, &autre, L"|sep|"), nullptr);
}

// The shared line reader of every stream, on a memory file.
class LineTest : public testing::Test {
 protected:
  void Ouvre(const std::string& texte) {
    texte_ = texte;
    ASSERT_TRUE(fichier_.bAttacheTampon(texte_.data(), uint32_t(texte_.size())));
    ASSERT_TRUE(fichier_.bOuvre(L"lines", GENERIC_READ, 0, OPEN_EXISTING, 0, nullptr));
  }
  std::vector<std::string> Lignes(uint32_t drapeaux, int32_t capacite = 200) {
    std::vector<std::string> lignes;
    std::vector<char> tampon(static_cast<size_t>(capacite));
    int32_t coupe = 0;
    while (fichier_.bLitLigneBaseA(tampon.data(), capacite, &coupe, drapeaux)) {
      lignes.push_back(tampon.data());
      if (lignes.size() > 20) break;
    }
    return lignes;
  }
  std::string texte_;
  CFichierMemoire fichier_;
};

TEST_F(LineTest, LineEnds) {
  using L = std::vector<std::string>;
  struct Cas {
    std::string texte;
    uint32_t drapeaux;
    L lignes;
  };
  const Cas cas[] = {
      {"abc\r\ndef", 0, {"abc", "def"}},
      {"ab\ncd\r\n", 0, {"ab\ncd"}},
      {std::string(79, 'x') + "\r\nnext", 0, {std::string(79, 'x'), "next"}},
      {"a\rb\r\n", ox::kLineEndsOnlyWithCrLf, {"a\rb"}},
      {std::string(79, 'y') + "\r\nz", ox::kLineEndsOnlyWithCrLf, {std::string(79, 'y'), "z"}},
      {"last\r", 0, {"last"}},
      // A last line that fills a block exactly, without an end, still comes back.
      {std::string(80, 'q'), 0, {std::string(80, 'q')}},
      {std::string(160, 'r'), 0, {std::string(160, 'r')}},
  };
  for (const Cas& c : cas) {
    fichier_.Ferme();
    Ouvre(c.texte);
    EXPECT_EQ(Lignes(c.drapeaux), c.lignes) << c.texte;
  }
}

TEST_F(LineTest, ALongLineComesInPieces) {
  Ouvre(std::string(100, 'm') + "\r\n");
  char tampon[50];
  int32_t coupe = 0;
  ASSERT_TRUE(fichier_.bLitLigneBaseA(tampon, 50, &coupe, 0));
  EXPECT_EQ(std::string(tampon), std::string(49, 'm'));
  EXPECT_EQ(coupe, 1);
  ASSERT_TRUE(fichier_.bLitLigneBaseA(tampon, 50, &coupe, 0));
  EXPECT_EQ(std::string(tampon), std::string(49, 'm'));
  ASSERT_TRUE(fichier_.bLitLigneBaseA(tampon, 50, &coupe, 0));
  EXPECT_EQ(std::string(tampon), "mm");
  EXPECT_EQ(coupe, 0);
  EXPECT_FALSE(fichier_.bLitLigneBaseA(tampon, 50, &coupe, 0));
}

TEST(MemoryFile, WideLinesFormattedTextAndStates) {
  CFichierMemoire fichier;
  EXPECT_EQ(nLongueurChaine(nullptr), 0);
  EXPECT_FALSE(fichier.bEstOuvert());
  ASSERT_TRUE(fichier.bOuvre(L"w", GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS, 0, nullptr));
  EXPECT_EQ(fichier.nAcces(), uint32_t(GENERIC_READ | GENERIC_WRITE));
  EXPECT_EQ(fichier.pclGetThis(), nullptr);
  ASSERT_TRUE(fichier.bEcritFormat(L"%s=%d\r\n", L"one", 1));
  ASSERT_TRUE(fichier.bEcritFormat(L"%s", L"two"));
  ASSERT_TRUE(fichier.bPositionne(0, ox::kStreamFromStart));
  wchar_t ligne[32];
  int32_t coupe = 0;
  ASSERT_TRUE(fichier.bLitLigneBase(ligne, 32, &coupe, 0));
  EXPECT_STREQ(ligne, L"one=1");
  ASSERT_TRUE(fichier.bLitLigneBase(ligne, 32, &coupe, 0));
  EXPECT_STREQ(ligne, L"two");
  EXPECT_FALSE(fichier.bLitLigneBase(ligne, 32, &coupe, 0));
  char octet = 0;
  EXPECT_FALSE(fichier.bLit(&octet, 1, nullptr));  // past the end, exact
  fichier.Ferme();
  EXPECT_FALSE(fichier.bOuvre(L"w", GENERIC_READ, 0, OPEN_EXISTING, 0, nullptr));  // nothing attached

  CFichierMemoireTampon tampon;
  ASSERT_TRUE(tampon.bOuvreCopie("copy", 4));
  char lu[4];
  ASSERT_TRUE(tampon.bLit(lu, 4, nullptr));
  EXPECT_EQ(memcmp(lu, "copy", 4), 0);
  EXPECT_FALSE(tampon.bEcrit("x", 1, nullptr));  // opened for reading
}

}  // namespace

namespace {

TEST(BlockStream, OwnAndAttachedBlocks) {
  CFluxBloc flux;
  ASSERT_TRUE(flux.bOuvre(L"b", GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS, 0, nullptr));
  ASSERT_TRUE(flux.bEcrit("0123456789", 10, nullptr));
  ASSERT_TRUE(flux.bPositionne(0, ox::kStreamFromStart));
  char tampon[20];
  uint32_t lus = 0;
  EXPECT_TRUE(flux.bLit(tampon, 20, &lus));
  EXPECT_EQ(lus, 10u);
  ASSERT_TRUE(flux.bPositionne(0, ox::kStreamFromStart));
  EXPECT_FALSE(flux.bLit(tampon, 20, nullptr));
  EXPECT_FALSE(flux.bPositionne(11, ox::kStreamFromStart));  // seeking past the end does not grow it

  std::vector<uint8_t> bloc(100, 1);
  CFluxBloc attache;
  ASSERT_TRUE(attache.bAttacheTampon(bloc.data(), 100));
  ASSERT_TRUE(attache.bOuvre(L"a", GENERIC_WRITE, 0, OPEN_EXISTING, 0, nullptr));
  EXPECT_FALSE(attache.bAttacheTampon(bloc.data(), 100));  // only while closed
  ASSERT_TRUE(attache.bPositionne(90, ox::kStreamFromStart));
  uint32_t ecrits = 0;
  EXPECT_TRUE(attache.bEcrit(std::string(30, 'x').data(), 30, &ecrits));
  EXPECT_EQ(ecrits, 10u);
  ASSERT_TRUE(attache.bPositionne(90, ox::kStreamFromStart));
  EXPECT_FALSE(attache.bEcrit(std::string(30, 'x').data(), 30, nullptr));
  EXPECT_EQ(attache.nTaille(), 100);
  for (const int64_t d : {int64_t(10), int64_t(-10)}) {
    ASSERT_TRUE(attache.bPositionne(d, ox::kStreamFromEnd));
    EXPECT_EQ(attache.nPosition(), 90u);
  }
  ASSERT_TRUE(attache.bPositionne(7, 5));
  EXPECT_EQ(attache.nPosition(), 0u);
  EXPECT_EQ(attache.nAcces(), DWORD(GENERIC_WRITE));
}

TEST(BlockStream, CopiesInPieces) {
  std::vector<uint8_t> octets(1500);
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = uint8_t(i * 3);
  CFluxBloc source;
  ASSERT_TRUE(source.bAttacheTampon(octets.data(), 1500));
  ASSERT_TRUE(source.bOuvre(nullptr, GENERIC_READ, 0, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(source.bPositionne(900, ox::kStreamFromStart));
  CFluxBloc cible;
  ASSERT_TRUE(cible.bOuvre(nullptr, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS, 0, nullptr));
  ASSERT_TRUE(source.bCopieVers(&cible, 1000));  // 600 remain
  EXPECT_EQ(cible.nTaille(), 600);
  EXPECT_EQ(std::memcmp(cible.pDebutTampon(), octets.data() + 900, 600), 0);
  ASSERT_TRUE(source.bPositionne(100, ox::kStreamFromStart));
  ASSERT_TRUE(source.bCopieVers(&cible, 700));
  EXPECT_EQ(source.nPosition(), 800u);
  EXPECT_EQ(cible.nTaille(), 1300);
}

class Fournisseur : public IFournisseurBlocs {
 public:
  OXBOOL OXSTDCALL bStocke(const wchar_t* a, const wchar_t* b, const void* data, uint32_t size) override {
    cle = std::wstring(a) + L"/" + b;
    bloc.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    return 1;
  }
  OXBOOL OXSTDCALL bFournit(const wchar_t* a, const wchar_t* b, const void** data, uint32_t* size) override {
    if (std::wstring(a) + L"/" + b != cle) return 0;
    *data = bloc.data();
    *size = uint32_t(bloc.size());
    return 1;
  }
  std::wstring cle;
  std::vector<uint8_t> bloc;
};

TEST(ProviderStream, WritesWholeBlocksAndReadsThemBack) {
  Fournisseur fournisseur;
  {
    CFluxFournisseur ecriture(&fournisseur, L"images", L"logo");
    ASSERT_TRUE(ecriture.bOuvre(nullptr, GENERIC_WRITE, 0, OPEN_EXISTING, 0, nullptr));
    EXPECT_TRUE(ecriture.bEstOuvert());
    ASSERT_TRUE(ecriture.bEcrit("first", 5, nullptr));
    ASSERT_TRUE(ecriture.bEcrit("second", 6, nullptr));  // replaces the block
    EXPECT_FALSE(ecriture.bEcritA(3, "x", 1, nullptr));
  }
  EXPECT_EQ(fournisseur.bloc.size(), 6u);
  CFluxFournisseur lecture(&fournisseur, L"images", L"logo");
  ASSERT_TRUE(lecture.bOuvre(nullptr, GENERIC_READ, 0, OPEN_EXISTING, 0, nullptr));
  EXPECT_FALSE(lecture.bPositionne(6, ox::kStreamFromStart));  // exactly the end
  ASSERT_TRUE(lecture.bPositionne(5, ox::kStreamFromStart));
  char c = 0;
  ASSERT_TRUE(lecture.bLitA(0, &c, 1, nullptr));
  EXPECT_EQ(c, 's');
  CFluxFournisseur absent(&fournisseur, L"images", L"none");
  EXPECT_FALSE(absent.bOuvre(nullptr, GENERIC_READ, 0, OPEN_EXISTING, 0, nullptr));
  EXPECT_FALSE(absent.bLit(&c, 1, nullptr));

  // Opened again once the provider no longer has the block: nothing of the first opening is read.
  lecture.Ferme();
  fournisseur.cle.clear();
  fournisseur.bloc.clear();
  EXPECT_FALSE(lecture.bOuvre(nullptr, GENERIC_READ, 0, OPEN_EXISTING, 0, nullptr));
  EXPECT_FALSE(lecture.bLit(&c, 1, nullptr));
  EXPECT_EQ(lecture.nTaille(), 0);
}

TEST(ProviderStream, CopiesAPartOfItsBlockAndStopsWhereThePartEnds) {
  Fournisseur fournisseur;
  fournisseur.cle = L"images/logo";
  fournisseur.bloc.resize(1500);
  for (size_t i = 0; i < fournisseur.bloc.size(); ++i) fournisseur.bloc[i] = uint8_t(i * 7);
  CFluxFournisseur source(&fournisseur, L"images", L"logo");
  ASSERT_TRUE(source.bOuvre(nullptr, GENERIC_READ, 0, OPEN_EXISTING, 0, nullptr));
  CFluxBloc cible;
  ASSERT_TRUE(cible.bOuvre(nullptr, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS, 0, nullptr));
  // Each case: the start, the count asked, the bytes that reach the target and where the source is left.
  struct Cas {
    int64_t debut, nombre, copies, fin;
  };
  int64_t total = 0;
  for (const Cas& cas : {Cas{100, 700, 700, 800}, Cas{988, 100, 100, 1088}, Cas{1200, -1, 300, 1500},
                         Cas{1400, 5000, 100, 1500}, Cas{10, 0, 0, 10}}) {
    ASSERT_TRUE(source.bPositionne(cas.debut, ox::kStreamFromStart)) << cas.debut;
    ASSERT_TRUE(source.bCopieVers(&cible, cas.nombre)) << cas.debut;
    EXPECT_EQ(int64_t(source.nPosition()), cas.fin) << cas.debut;
    ASSERT_EQ(cible.nTaille(), total + cas.copies) << cas.debut;
    EXPECT_EQ(std::memcmp(cible.pDebutTampon() + total, fournisseur.bloc.data() + cas.debut, size_t(cas.copies)), 0)
        << cas.debut;
    total += cas.copies;
  }
}

}  // namespace

TEST_F(FileTest, WholeFileLocksTakeTheFirstBytes) {
  const std::wstring chemin = Fichier(L"locked.bin", "abcd", 4);
  CFichier fichier;
  ASSERT_TRUE(fichier.bOuvre(chemin.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             OPEN_EXISTING, 0, nullptr));
  const ox::FileHandle autre(CreateFileW(chemin.c_str(), GENERIC_READ | GENERIC_WRITE,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_NE(autre.get(), INVALID_HANDLE_VALUE);
  // Whether another handle can take a shared or an exclusive lock of one byte at this offset.
  const auto prend = [&](DWORD offset, bool exclusif) {
    OVERLAPPED o{};
    o.Offset = offset;
    const DWORD drapeaux = LOCKFILE_FAIL_IMMEDIATELY | (exclusif ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (!LockFileEx(autre.get(), drapeaux, 0, 1, 0, &o)) return false;
    UnlockFileEx(autre.get(), 0, 1, 0, &o);
    return true;
  };
  struct Cas {
    bool exclusif;
    bool partageOctet0, exclusifOctet0, exclusifOctet1;
  };
  for (const Cas& c : {Cas{false, true, false, true}, Cas{true, false, false, false}}) {
    SCOPED_TRACE(c.exclusif ? "exclusive" : "shared");
    ASSERT_TRUE(fichier.bVerrouilleTout(1, c.exclusif));
    EXPECT_EQ(prend(0, false), c.partageOctet0);
    EXPECT_EQ(prend(0, true), c.exclusifOctet0);
    EXPECT_EQ(prend(1, true), c.exclusifOctet1);
    EXPECT_TRUE(prend(2, true));
    EXPECT_EQ(fichier.bVerrouilleTout(0, c.exclusif), 1);
    EXPECT_TRUE(prend(0, true));
    EXPECT_TRUE(prend(1, true));
  }
  // Unlocking what was never locked still answers 1.
  EXPECT_EQ(fichier.bVerrouilleTout(0, 1), 1);
}

TEST_F(FileTest, RealPathNamesTheDriveOfTheHandle) {
  const std::wstring chemin = Fichier(L"real.bin", "x", 1);
  CFichier fichier;
  ASSERT_TRUE(fichier.bOuvre(chemin.c_str(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, 0, nullptr));
  wchar_t reel[260];
  ASSERT_TRUE(fichier.bCheminReel(reel));
  wchar_t complet[MAX_PATH];
  ASSERT_GT(GetFullPathNameW(chemin.c_str(), MAX_PATH, complet, nullptr), 0u);
  EXPECT_EQ(_wcsicmp(reel, complet), 0) << reel << L" / " << complet;

  // A stream with no file behind it has no real path.
  CFichier ferme;
  EXPECT_EQ(ferme.bCheminReel(reel), 0);
}
