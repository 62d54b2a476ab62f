/*
 * Builds project element files byte by byte, writes them to temporary files and reads them back
 * through CEltProjetFile. Block offsets returned by the builder let the cases patch links, counts
 * and sizes, or cut the file at a chosen place, and then check which error level and message come
 * out. Opening and reading the header are separate calls where the error itself is examined. The
 * last case goes the other way and reads headers that the library wrote.
 */
#include "core/files/project_element_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/errors/error.h"
#include "core/files/file.h"
#include "core/files/file_system.h"
#include "core/files/project_element_layout.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"

namespace {

using ox::test::Bloc;
using ox::test::EnteteGenerique;
using ox::test::Octets;

// Shares the file building and the access to the reader's error among the cases. Each file that
// Ecrit makes is remembered in fichiers_ and deleted by TearDown, which runs after the locals of
// the test body are destroyed, readers included.
class ProjectFileTest : public testing::Test {
 protected:
  void TearDown() override {
    for (const std::wstring& f : fichiers_) bSupprimeFichier(f.c_str());
  }
  std::wstring Ecrit(const Octets& o) {
    wchar_t nom[MAX_PATH];
    EXPECT_TRUE(bNomFichierTemporaire(nom, L"oxp"));
    {
      // Opened without sharing, so the block has to close it before the name is handed to a
      // reader.
      const ox::FileHandle h(CreateFileW(nom, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
      DWORD ecrits = 0;
      WriteFile(h.get(), o.v.data(), DWORD(o.v.size()), &ecrits, nullptr);
    }
    fichiers_.push_back(nom);
    return nom;
  }
  // Three versions, newest first in the chain.
  Octets TroisVersions(size_t* blocs = nullptr) {
    Octets o;
    EnteteGenerique(o, 260);
    const size_t b1 = Bloc(o, {"third", "3b"});
    const size_t b2 = Bloc(o, {"second"});
    const size_t b3 = Bloc(o, {"first!"});
    // A link is the distance from its own block to the next older one. The first block starts at
    // 24 and takes 61 + 2 * 13 + 7 = 94 bytes, the second starts at 118 and takes 80, the third
    // starts at 198. The links are thus 94 and 80, and the 0 left in the third ends the chain.
    o.patch64(b1, b2 - b1);
    o.patch64(b2, b3 - b2);
    if (blocs) blocs[0] = b1, blocs[1] = b2, blocs[2] = b3;
    return o;
  }
  static std::string Element(CEltProjetFile& fichier, int32_t index) {
    CFluxMemoire flux;
    // A failed read gives a text that no element of these files holds, so it can be compared like
    // any other result.
    if (!fichier.bLitElement(index, flux)) return "<failed>";
    return std::string(reinterpret_cast<const char*>(flux.pDonnees()), flux.nTaille());
  }
  static int32_t Niveau(CEltProjetFile& fichier) {
    int32_t niveau = 0;
    // The level is copied as 32 raw bits, which lets it be compared with the constants as a plain
    // integer.
    std::memcpy(&niveau, &fichier.pclErreur()->nNiveau, sizeof niveau);
    return niveau;
  }
  static std::vector<uint32_t> Messages(CEltProjetFile& fichier) {
    ox::ArrayLayout entete;
    // Reads the table through a copy of its header bytes, so ArrayLayout has to match the layout
    // of tabIdTextes. The numbers are copied out and outlive the error object.
    std::memcpy(&entete, static_cast<const void*>(&fichier.pclErreur()->tabIdTextes), sizeof entete);
    const auto* debut = static_cast<const uint32_t*>(entete.data);
    return std::vector<uint32_t>(debut, debut + entete.count);
  }
  static std::wstring Debug(CEltProjetFile& fichier) {
    ox::ErrorText texte;
    std::memcpy(&texte, static_cast<const void*>(&fichier.pclErreur()->pszDebug), sizeof texte);
    return texte.psz ? texte.psz : L"";
  }
  std::vector<std::wstring> fichiers_;
};

TEST_F(ProjectFileTest, EachOfThreeVersionsIsRead) {
  const std::wstring nom = Ecrit(TroisVersions());
  struct Cas {
    uint32_t demandee;
    std::vector<std::string> elements;
  };
  // Versions are numbered from the oldest, which is 1, although the chain starts with the newest;
  // 0 asks for the newest, here the same as 3.
  const Cas cas[] = {{0, {"third", "3b"}}, {3, {"third", "3b"}}, {2, {"second"}}, {1, {"first!"}}};
  for (const Cas& c : cas) {
    CEltProjetFile fichier;
    fichier.nVersionDemandee = c.demandee;
    ASSERT_TRUE(fichier.bOuvreLecture(nom.c_str())) << c.demandee;
    EXPECT_EQ(fichier.nElements, c.elements.size());
    // No type was asked for, and after opening the field holds the one found in the file.
    EXPECT_EQ(fichier.nTypeDemande, 260u);
    // 17 is the high half of the version 0x00110000 written by Bloc, and 475 below is the third of
    // its five 16-bit words.
    EXPECT_EQ(fichier.nVersionMajeure, 17);
    EXPECT_EQ(fichier.nVersionProgramme[2], 475);
    EXPECT_STREQ(fichier.szIdentifiant, L"BUILD-0001");
    for (size_t i = 0; i < c.elements.size(); ++i) EXPECT_EQ(Element(fichier, int32_t(i)), c.elements[i]);
    // An index just past the last element or below zero answers a size of 0.
    EXPECT_EQ(fichier.nTailleElement(int32_t(c.elements.size())), 0u);
    EXPECT_EQ(fichier.nTailleElement(-1), 0u);
    fichier.Ferme();
  }
  CEltProjetFile trop;
  trop.nVersionDemandee = 4;
  EXPECT_FALSE(trop.bOuvreLecture(nom.c_str()));
}

TEST_F(ProjectFileTest, AMissingVersionIsReportedWithItsNumbers) {
  const std::wstring nom = Ecrit(TroisVersions());
  CEltProjetFile fichier;
  ASSERT_TRUE(fichier.bOuvre(nom.c_str(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, 0, nullptr));
  fichier.nVersionDemandee = 4;
  uint64_t position = 0;
  EXPECT_FALSE(fichier.bLitEntete(position));
  EXPECT_EQ(Niveau(fichier), ox::kErrorLevelMinor);
  EXPECT_NE(Debug(fichier).find(L"Version demandee=<4>, version max=<3>"), std::wstring::npos);
  EXPECT_EQ(Messages(fichier), std::vector<uint32_t>{ox::kMessageVersionAbsente});
}

TEST_F(ProjectFileTest, DamagedFilesFailWithAnError) {
  size_t blocs[3];
  Octets cyclique = TroisVersions(blocs);
  // The distance back is 24 - 198 = -174, stored as its 64-bit two's complement. Followed without
  // a check, it would lead round the three blocks for ever.
  cyclique.patch64(blocs[2], uint64_t(int64_t(blocs[0]) - int64_t(blocs[2])));  // the oldest links to the newest
  Octets dehors = TroisVersions(blocs);
  dehors.patch64(blocs[2], 1'000'000);  // a link past the end
  Octets tronque = TroisVersions(blocs);
  // The file now ends at 84 while the newest block links to 118, so the chain is reported before
  // the cut table matters.
  tronque.v.resize(blocs[0] + 60);  // inside the newest block's table: the chain leaves the file
  Octets tronqueAncien = TroisVersions(blocs);
  // Here all the links stay inside the file, so the fault shows only when version 1, the oldest,
  // is asked for.
  tronqueAncien.v.resize(blocs[2] + 60);  // inside the oldest block's table
  Octets compteEnorme = TroisVersions(blocs);
  // The count is at offset 57 of the block, lowest byte first: FF FF 00 7F reads 0x7F00FFFF, over
  // two billion elements of 13 bytes each.
  compteEnorme.v[blocs[0] + 57] = 0xFF, compteEnorme.v[blocs[0] + 58] = 0xFF, compteEnorme.v[blocs[0] + 60] = 0x7F;
  Octets signature = TroisVersions();
  signature.v[0] = 'X';
  Octets courte;
  // One byte less than the 20 of the fixed fields; the builder writes the same bytes and only the
  // declared size differs.
  EnteteGenerique(courte, 260, 19);
  Octets sansMot;
  EnteteGenerique(sansMot, 260);
  sansMot.v.resize(ox::kTailleEnteteFichier);  // the file ends with its generic header

  struct Cas {
    const char* nom;
    Octets* octets;
    int32_t niveau;
    uint32_t message;
    uint32_t version = 0;
  };
  const Cas cas[] = {
      {"cycle", &cyclique, ox::kErrorLevelMinor, ox::kMessageChaineVersions},
      {"link out of the file", &dehors, ox::kErrorLevelMinor, ox::kMessageChaineVersions},
      {"truncated", &tronque, ox::kErrorLevelMinor, ox::kMessageChaineVersions},
      {"oldest truncated", &tronqueAncien, ox::kErrorLevelMinor, ox::kMessageProduit, 1},
      {"count larger than the file", &compteEnorme, ox::kErrorLevelMinor, ox::kMessageProduit},
      {"signature", &signature, ox::kErrorLevelFailure, ox::kMessageSignature},
      {"header size 19", &courte, ox::kErrorLevelFailure, ox::kMessageTailleEntete},
      {"no word after the generic header", &sansMot, ox::kErrorLevelMinor, ox::kMessageLectureMot},
  };
  for (const Cas& c : cas) {
    const std::wstring nom = Ecrit(*c.octets);
    CEltProjetFile fichier;
    ASSERT_TRUE(fichier.bOuvre(nom.c_str(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, 0, nullptr));
    fichier.nVersionDemandee = c.version;
    uint64_t position = 0;
    EXPECT_FALSE(fichier.bLitEntete(position)) << c.nom;
    EXPECT_EQ(Niveau(fichier), c.niveau) << c.nom;
    const std::vector<uint32_t> messages = Messages(fichier);
    ASSERT_FALSE(messages.empty()) << c.nom;
    // Only the first message is compared, so others may follow it.
    EXPECT_EQ(messages[0], c.message) << c.nom;
    // A failed header must leave no size table behind, even when the failure comes late in the
    // reading.
    EXPECT_EQ(fichier.pTailles, nullptr) << c.nom;
  }
}

TEST_F(ProjectFileTest, AnElementPastTheEndIsRefused) {
  Octets o;
  EnteteGenerique(o, 2);
  const size_t b = Bloc(o, {"abc"});
  // The table entry follows the 4-byte count and begins with one byte before its size. Setting the
  // lowest and highest size bytes turns 3 into 0x7F0000FF.
  o.v[b + 57 + 4 + 1] = 0xFF, o.v[b + 57 + 4 + 4] = 0x7F;  // element 0 claims about 2 GB
  CEltProjetFile fichier;
  fichier.nTypeDemande = ox::kFamilleEltProjet;
  // Opening succeeds because header and table are whole; the size is held against the file only
  // when the element is read.
  ASSERT_TRUE(fichier.bOuvreLecture(Ecrit(o).c_str()));
  EXPECT_EQ(fichier.nTypeDemande, 2u);
  EXPECT_EQ(Element(fichier, 0), "<failed>");
  EXPECT_EQ(Messages(fichier), std::vector<uint32_t>{ox::kMessageElementIllisible});
}

// A file whose reads at a position fail, as a disk that gives way after the headers were read.
class FichierSansLectureA : public CFichier {
 public:
  // Only the read at a given position fails; opening and reading the headers go through the other
  // methods of CFichier, so the case gets as far as the element.
  OXBOOL OXTHISCALL bLitA(uint64_t, void*, uint32_t, uint32_t*) override { return 0; }
};
class EltSansLectureA : public CEltProjetFile {
 public:
  IXStream* pclCreeFlux() override { return new FichierSansLectureA(); }
};

TEST_F(ProjectFileTest, AFailedElementReadSaysNothingOfBytesItNeverGot) {
  Octets o;
  EnteteGenerique(o, 2);
  Bloc(o, {"abc"});
  EltSansLectureA fichier;
  ASSERT_TRUE(fichier.bOuvreLecture(Ecrit(o).c_str()));
  EXPECT_EQ(Element(fichier, 0), "<failed>");
  EXPECT_EQ(Messages(fichier), std::vector<uint32_t>{ox::kMessageElementIllisible});
  // The debug text must not compare an expected byte with one received, since no byte arrived.
  EXPECT_EQ(Debug(fichier).find(L"Octet attendu"), std::wstring::npos) << Debug(fichier);
}

TEST_F(ProjectFileTest, VersionsAndTypesOfTheHeaders) {
  struct Cas {
    uint32_t version, lecteur, type, demande;
    bool lu;
  };
  // A reader version of 0x00110000 is accepted and 0x00110001 is not, whatever the file's own
  // version. The last two rows differ only in the request: type 3 is outside the family but is
  // read when asked for by number.
  const Cas cas[] = {
      {0x00110000, 0x00110001, 2, 0, false},  // needs a newer reader
      {0x00110000, 0x00110000, 2, 0, true},
      {0x001E0000, 0x00108000, 2, 0, true},   // major 30 that older readers may read
      {0x00000005, 0x00108000, 2, 0, false},  // major 0
      {0x00110000, 0x00108000, 3, ox::kFamilleEltProjet, false},
      {0x00110000, 0x00108000, 3, 3, true},
  };
  for (const Cas& c : cas) {
    Octets o;
    // A header of 24 bytes carries four bytes of padding, so the reader has to go by the declared
    // size to find what follows.
    EnteteGenerique(o, c.type, 24);
    Bloc(o, {"x"}, c.version, c.lecteur);
    CEltProjetFile fichier;
    fichier.nTypeDemande = c.demande;
    EXPECT_EQ(fichier.bOuvreLecture(Ecrit(o).c_str()), c.lu) << std::hex << c.version << " " << c.lecteur;
    if (c.lu) {
      EXPECT_EQ(Element(fichier, 0), "x");
    }
  }
  // Version 1.0: the table sits at Q + 32 and the writer's version and identifier are absent.
  Octets o;
  EnteteGenerique(o, 2);
  // The size counts from its own field at Q + 8 to the end of the table: 24 bytes up to Q + 32, 4
  // of count and one entry of 5. The 999 stands where Bloc writes 57, the offset of the count; the
  // element is still found, so version 1.0 does not depend on it.
  o.u64(0), o.u32(24 + 4 + 5), o.u32(0x00010000), o.u64(999), o.u64(0);
  o.u32(1), o.u8(0), o.u32(2), o.texte("v1");
  CEltProjetFile ancien;
  ASSERT_TRUE(ancien.bOuvreLecture(Ecrit(o).c_str()));
  EXPECT_EQ(Element(ancien, 0), "v1");
  EXPECT_EQ(ancien.nVersionProgramme[0], 0);
  EXPECT_STREQ(ancien.szIdentifiant, L"");
}

TEST_F(ProjectFileTest, WrittenHeadersReadBack) {
  wchar_t nom[MAX_PATH];
  ASSERT_TRUE(bNomFichierTemporaire(nom, L"oxw"));
  fichiers_.push_back(nom);
  {
    CEltProjetFile fichier;
    ASSERT_TRUE(fichier.bOuvre(nom, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS, 0, nullptr));
    fichier.nTypeDemande = ox::kFamilleEltProjet;
    // The count is set before the header is written, because the table's room depends on it.
    fichier.nElements = 2;
    uint64_t position = 0;
    ASSERT_TRUE(fichier.bEcritEntete(position));
    // 20 bytes of generic header, 4 of the word after it, 61 of block up to the table and 13 for
    // each of two elements put the first element at 111.
    EXPECT_EQ(fichier.nPositionElement(0), 20u + 4 + 61 + 13 * 2);
  }
  CEltProjetFile lu;
  ASSERT_TRUE(lu.bOuvreLecture(nom));
  EXPECT_EQ(lu.nVersionMajeure, 17);
  EXPECT_EQ(lu.nVersionMineure, 0);
  EXPECT_EQ(lu.nElements, 2u);
  // The family was given when writing, and the file holds type 2.
  EXPECT_EQ(lu.nTypeDemande, 2u);
  EXPECT_EQ(lu.nVersionProgramme[0], 22);
  EXPECT_EQ(lu.nVersionProgramme[3], 8);
  EXPECT_EQ(lu.nPositionElement(0), 20u + 4 + 61 + 13 * 2);
}

}  // namespace
