// CFichierMemoire: a file over a block of memory, so that bytes handed over by the runtime (pictures, for
// one) can be read as any other stream. The block is either attached (the caller's, read in place) or the
// file's own (it grows on writing and is freed on closing).
#ifndef CORE_FILES_MEMORY_FILE_H_
#define CORE_FILES_MEMORY_FILE_H_

#include <stdint.h>

#include "core/containers/growable_array.h"
#include "core/files/byte_stream.h"
#include "core/strings/wide_string.h"

namespace ox {
enum MemoryFileState : uint8_t {
  kMemoryFileClosed = 0,
  kMemoryFileAttached = 1,  // closed, with a block attached
  kMemoryFileOpenOwn = 2,   // open on a block of its own
  kMemoryFileOpenAttached = 3,
};
enum MemoryFileAccess : uint8_t {
  kMemoryFileRead = 1,
  kMemoryFileWrite = 2,
  kMemoryFileOnAttached = 4,
  kMemoryFileOwnsBlock = 8,
  kMemoryFileSeekGrows = 16,
};
}  // namespace ox

class CFichierMemoire : public IXStream {
 public:
  CFichierMemoire();
  ~CFichierMemoire();

  void OXTHISCALL Detruit(uint32_t flags) override;
  // Opens the attached block (OPEN_EXISTING, after `bAttacheTampon`) or a new block of its own
  // (CREATE_ALWAYS or CREATE_NEW).
  int32_t OXTHISCALL bOuvre(const wchar_t* name, uint32_t access, uint32_t share, uint32_t disposition, uint32_t flags,
                            int32_t* created) override;
  void OXTHISCALL Ferme() override;
  int32_t OXTHISCALL bRouvre(uint32_t, uint32_t, uint32_t, uint32_t) override { return 1; }
  int32_t OXTHISCALL bEcrit(const void* data, uint32_t count, uint32_t* written) override;
  int32_t OXTHISCALL bLit(void* buffer, uint32_t count, uint32_t* read) override;
  int32_t OXTHISCALL bPositionne(int64_t distance, int32_t origin) override;
  int64_t OXTHISCALL nTaille() override { return m_nTaille; }
  int64_t OXTHISCALL nAllerALaFin() override { return m_nTaille; }
  int32_t OXTHISCALL bVideTampons() override { return 1; }
  int32_t OXTHISCALL bTronque(int64_t, int32_t) override { return 1; }
  int32_t OXTHISCALL bAgrandit(int64_t) override { return 1; }
  int32_t OXTHISCALL bCopieVers(ox::StreamInterface* destination, int64_t count) override;
  // A block of memory has nothing to lock.
  int32_t OXTHISCALL bVerrouille(uint64_t, uint64_t) override { return 1; }
  int32_t OXTHISCALL bDeverrouille(uint64_t, uint64_t) override { return 1; }
  int32_t OXTHISCALL bVerrouillePlage(uint64_t, uint64_t) override { return 1; }
  int32_t OXTHISCALL bDeverrouillePlage(uint64_t, uint64_t) override { return 1; }
  const wchar_t* OXTHISCALL pszChemin() override { return m_sNom.pszOuVide(); }
  uint64_t OXTHISCALL nPosition() override { return uint64_t(m_pPosition - m_pDebut); }
  int32_t OXTHISCALL bEstOuvert() override;
  void OXTHISCALL SetNomAffiche(const wchar_t*) override {}
  uint32_t OXTHISCALL nAcces() override;
  int32_t OXTHISCALL bCheminReel(wchar_t*) override { return 0; }
  int32_t OXTHISCALL bVerrouilleTout(int32_t, int32_t) override { return 1; }
  const wchar_t* OXTHISCALL pszLitLigne(wchar_t*, int32_t, CChaine*, const wchar_t*) override { return nullptr; }
  int32_t OXTHISCALL bPreAlloue(int64_t) override { return 1; }

  // Slots of the memory file's own.
  // Attaches the caller's block (only while closed; a block of its own is freed first).
  virtual int32_t OXTHISCALL bAttacheTampon(const void* data, uint32_t size);
  virtual uint8_t* OXTHISCALL pDebutTampon() { return m_pDebut; }
  // Frees a block of its own and forgets an attached one.
  virtual void OXTHISCALL LibereTampon();

  uint8_t nEtat() const { return m_nEtat; }

 private:
  int32_t nEchec(const wchar_t* raison);
  bool bAgranditBloc(uint32_t taille);

  uint8_t m_nEtat = ox::kMemoryFileClosed;
  uint8_t m_nAcces = 0;
  uint8_t* m_pDebut = nullptr;
  uint8_t* m_pPosition = nullptr;
  uint32_t m_nTaille = 0;
  uint32_t m_nCapacite = 0;  // of a block of its own
  CChaine m_sNom;
};

// A memory file that keeps the bytes it reads in a buffer of its own.
class CFichierMemoireTampon : public CFichierMemoire {
 public:
  CFichierMemoireTampon() = default;
  ~CFichierMemoireTampon();
  void OXTHISCALL Detruit(uint32_t flags) override;
  // Copies the bytes into the buffer, attaches it and opens the file on it for reading.
  bool bOuvreCopie(const void* data, uint32_t size);
  CTampon& Tampon() { return m_tampon; }

 private:
  CTampon m_tampon;
};

#endif  // CORE_FILES_MEMORY_FILE_H_
