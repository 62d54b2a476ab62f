// CFichierMemoire (also CFluxBloc): a stream over a block of memory, so that bytes handed over by the runtime
// (pictures, for one) can be read as any other stream. The block is either attached (the caller's, read in
// place) or the stream's own (it grows on writing and lives until the stream is destroyed, created again or
// attached to another block). CFluxFournisseur reads or writes a named block that a provider keeps.
#ifndef CORE_FILES_MEMORY_FILE_H_
#define CORE_FILES_MEMORY_FILE_H_

#include <stdint.h>

#include <ox220obj/abi.h>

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

class CFichierMemoire : public CFluxCommun {
 public:
  CFichierMemoire();
  ~CFichierMemoire();

  void OXTHISCALL Detruit(uint32_t flags) override;
  // Opens the attached block (OPEN_EXISTING, after `bAttacheTampon`) or a new, empty block of its own
  // (CREATE_ALWAYS); any other disposition fails.
  OXBOOL OXTHISCALL bOuvre(const wchar_t* name, DWORD access, DWORD share, DWORD disposition, DWORD flags,
                           OXBOOL* created) override;
  // State 0; a block of its own stays.
  void OXTHISCALL Ferme() override;
  OXBOOL OXTHISCALL bRouvre(DWORD, DWORD, DWORD, DWORD) override { return 1; }
  OXBOOL OXTHISCALL bEcrit(const void* data, uint32_t count, uint32_t* written) override;
  OXBOOL OXTHISCALL bLit(void* buffer, uint32_t count, uint32_t* read) override;
  OXBOOL OXTHISCALL bPositionne(int64_t distance, int32_t origin) override;
  int64_t OXTHISCALL nTaille() override { return m_nTaille; }
  int64_t OXTHISCALL nAllerALaFin() override { return m_nTaille; }
  OXBOOL OXTHISCALL bVideTampons() override { return 1; }
  OXBOOL OXTHISCALL bTronque(int64_t, int32_t) override { return 1; }
  OXBOOL OXTHISCALL bAgrandit(int64_t) override { return 1; }
  OXBOOL OXTHISCALL bCopieVers(IXStream* destination, int64_t count) override;
  // A block of memory has nothing to lock.
  OXBOOL OXTHISCALL bVerrouille(uint64_t, uint64_t) override { return 1; }
  OXBOOL OXTHISCALL bDeverrouille(uint64_t, uint64_t) override { return 1; }
  OXBOOL OXTHISCALL bVerrouillePlage(uint64_t, uint64_t) override { return 1; }
  OXBOOL OXTHISCALL bDeverrouillePlage(uint64_t, uint64_t) override { return 1; }
  const wchar_t* OXTHISCALL pszChemin() override { return m_sNom.pszOuVide(); }
  uint64_t OXTHISCALL nPosition() override { return uint64_t(m_pPosition - m_pDebut); }
  OXBOOL OXTHISCALL bEstOuvert() override;
  void OXTHISCALL SetNomAffiche(const wchar_t*) override {}
  DWORD OXTHISCALL nAcces() override;
  OXBOOL OXTHISCALL bCheminReel(wchar_t*) override { return 0; }
  OXBOOL OXTHISCALL bVerrouilleTout(OXBOOL, OXBOOL) override { return 1; }
  const wchar_t* OXTHISCALL pszLitLigne(wchar_t*, int32_t, CChaine*, const wchar_t*) override { return nullptr; }
  OXBOOL OXTHISCALL bPreAlloue(uint64_t) override { return 1; }
  // A memory file answers no object here; a disk file answers itself.
  IXStream* OXTHISCALL pclGetThis() override { return nullptr; }

  // Slots of the memory file's own.
  // Attaches the caller's block (only while closed; a block of its own is freed first).
  virtual OXBOOL OXTHISCALL bAttacheTampon(const void* data, uint32_t size);
  virtual uint8_t* OXTHISCALL pDebutTampon() { return m_pDebut; }
  // Frees a block of its own and forgets an attached one.
  virtual void OXTHISCALL LibereTampon();

  uint8_t nEtat() const { return m_nEtat; }

 protected:
  bool bAgranditBloc(uint32_t taille);
  void SetNom(const wchar_t* nom);

  uint8_t m_nEtat = ox::kMemoryFileClosed;
  uint8_t m_nAcces = 0;
  uint8_t* m_pDebut = nullptr;
  uint8_t* m_pPosition = nullptr;
  uint32_t m_nTaille = 0;
  uint32_t m_nCapacite = 0;  // of a block of its own
  CChaine m_sNom;
};

using CFluxBloc = CFichierMemoire;

// The object that keeps named blocks for a CFluxFournisseur; slots 12 and 13 are the ones streams call.
class IFournisseurBlocs {
 public:
  OX_SLOTS_BEGIN();
  OX_RESERVED_8(OXSTDCALL, 0);
  OX_RESERVED_4(OXSTDCALL, 8);
  // Replaces the block kept under the two names.
  OX_SLOT(12)
  virtual OXBOOL OXSTDCALL bStocke(const wchar_t* nom1, const wchar_t* nom2, const void* data, uint32_t size) = 0;
  // The block stays the provider's.
  OX_SLOT(13)
  virtual OXBOOL OXSTDCALL bFournit(const wchar_t* nom1, const wchar_t* nom2, const void** data, uint32_t* size) = 0;

 protected:
  ~IFournisseurBlocs() = default;
};

// Reads a named block that a provider hands over, or writes one to it in a single piece.
class CFluxFournisseur : public CFichierMemoire {
 public:
  CFluxFournisseur(IFournisseurBlocs* fournisseur, const wchar_t* nom1, const wchar_t* nom2);
  void OXTHISCALL Detruit(uint32_t flags) override;
  OXBOOL OXTHISCALL bOuvre(const wchar_t* name, DWORD access, DWORD share, DWORD disposition, DWORD flags,
                           OXBOOL* created) override;
  OXBOOL OXTHISCALL bEcrit(const void* data, uint32_t count, uint32_t* written) override;
  OXBOOL OXTHISCALL bEcritA(uint64_t position, const void* data, uint32_t count, uint32_t* written) override;
  // Reading is the memory file's own, over the block the provider handed over.
  OXBOOL OXTHISCALL bLitA(uint64_t position, void* buffer, uint32_t count, uint32_t* read) override;
  OXBOOL OXTHISCALL bPositionne(int64_t distance, int32_t origin) override;
  OXBOOL OXTHISCALL bCopieVers(IXStream* destination, int64_t count) override;
  OXBOOL OXTHISCALL bEstOuvert() override { return nEtat() == ox::kMemoryFileAttached; }

 private:
  IFournisseurBlocs* m_fournisseur;
  CChaine m_sNom1, m_sNom2;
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
