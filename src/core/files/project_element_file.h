// The files of project elements: a 20-byte generic header (COXFile), then a chain of versioned element
// headers, each with a table of stored elements (CEltProjetFile). One element at a time is read into a
// memory stream, where its own reader takes over. Every count, size and link read from the file is checked
// against the file's size, so that a damaged file fails with an error instead of reading elsewhere.
#ifndef CORE_FILES_PROJECT_ELEMENT_FILE_H_
#define CORE_FILES_PROJECT_ELEMENT_FILE_H_

#include <stdint.h>

#include <vector>

#include "core/files/stream_holder.h"

class CFluxMemoire;

namespace ox {
// The generic header's signature: "BRW" and a zero byte.
inline constexpr uint32_t kSignatureFichier = 0x00575242;
inline constexpr uint32_t kTailleEnteteFichier = 20;
// Requested type that accepts the project-element family.
inline constexpr uint32_t kFamilleEltProjet = 0x20001;
inline constexpr uint32_t kVersionEnteteMax = 0x00110000;   // 17.0, also written
inline constexpr uint32_t kVersionLecteurMin = 0x00108000;  // written as the minimum reader version
inline constexpr uint8_t kVersionProduit = 22;
// Message text identifiers (the texts are the host's).
enum ProjectFileMessage : uint32_t {
  kMessageEcritureEntete = 28009,
  kMessageLectureMot = 28010,
  kMessageTailleEntete = 28011,
  kMessageEnteteIllisible = 28238,
  kMessageElementIllisible = 28239,
  kMessageChaineVersions = 28240,
  kMessageTypeFichier = 28259,
  kMessageVersionAbsente = 28428,
  kMessageSignature = 28555,
  kMessageProduit = 28901,
  kMessageProduitSousVersion = 28902,
};
// The product code written in generic headers: 0 for the main product.
extern uint8_t gnCodeProduit;
}  // namespace ox

// The generic header common to the environment's files.
class COXFile : public CEnveloppeObjet {
 public:
  // Opens for reading (shared, existing file, random access) and reads the headers at position 0.
  bool bOuvreLecture(const wchar_t* nom);
  bool bLitEnteteFichier(uint64_t& position);
  bool bEcritEnteteFichier(uint64_t& position, uint8_t entete[20]);
  virtual bool bEstType(uint32_t type) { return type == nTypeDemande; }
  void CopieEntete(const uint8_t entete[20]);
  virtual bool bLitEntete(uint64_t& position) = 0;

  uint32_t nTypeDemande = 0;
  uint8_t nCodeProduit = 0;
  uint16_t nVersionProduit = 0;
  uint16_t nSousVersionProduit = 0;
  uint32_t nTailleEntete = 0;
  uint16_t nMotReserve = 0;
  uint16_t nLangue = 0;

 protected:
  // Fills the file's error object: cleared first unless empty, this module, the level, no system error,
  // the debug line (or none), the message with its texts, and the file's name as item 1 when asked.
  void Signale(int32_t niveau, const wchar_t* debug, uint32_t message, bool nom, const wchar_t* a1 = nullptr,
               const wchar_t* a2 = nullptr, const wchar_t* a3 = nullptr);
  const wchar_t* pszNom();
};

class CEltProjetFile : public COXFile {
 public:
  CEltProjetFile() = default;
  ~CEltProjetFile() override;

  void Ferme() override;
  bool bLitEntete(uint64_t& position) override;
  bool bEcritEntete(uint64_t& position);
  uint32_t nTailleElement(int32_t index) const;
  uint64_t nPositionElement(int32_t index) const;
  bool bLitElement(int32_t index, CFluxMemoire& flux);

  uint16_t nVersionMineure = 0;
  uint16_t nVersionMajeure = 0;
  uint32_t nMotElements = 0;
  uint64_t nPositionChaine = 0;
  uint32_t nElements = 0;
  uint32_t nVersionDemandee = 0;  // 0: the newest
  uint32_t nTailleBloc = 0;
  uint64_t nPositionBloc = 0;
  uint64_t nPositionTable = 0;
  uint64_t nMotBloc = 0;
  uint16_t nVersionProgramme[5] = {};
  wchar_t szIdentifiant[11] = {};
  uint32_t nVersionMax = ox::kVersionEnteteMax;
  uint32_t nVersionLecteur = ox::kVersionLecteurMin;
  uint8_t* pTailles = nullptr;  // 5 bytes per element
  uint8_t* pValeurs = nullptr;  // 8 bytes per element, from major 10 on

 private:
  bool bLitChaineVersions(uint64_t position, std::vector<uint64_t>& blocs);
  bool bLitBlocEntete(uint64_t position);
  bool bEcritBlocEntete(uint64_t position);
  bool bErreurBloc(const wchar_t* debug);
  void LibereTables();
  bool bLitExact(void* tampon, uint32_t n);
  int64_t m_nTailleFichier = 0;
};

#endif  // CORE_FILES_PROJECT_ELEMENT_FILE_H_
