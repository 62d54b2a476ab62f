// CFichier: the library's disk file, a byte stream over one Win32 file handle with a 64-bit position of its
// own. Every failure of the system is reported into the stream's error object (level 3, the system error,
// debug lines, a message and the file's name) and answered with 0; nothing is thrown.
#ifndef CORE_FILES_FILE_H_
#define CORE_FILES_FILE_H_

#include <windows.h>

#include <stdint.h>

#include "core/files/byte_stream.h"
#include "core/files/path.h"
#include "core/system/owned_handle.h"

class CChaine;

namespace ox {
// Message text identifiers of the file errors (the texts are the host's).
enum FileMessage : uint32_t {
  kMessageFlushFailed = 28001,
  kMessageOpenAlwaysFailed = 28002,
  kMessageReadFailed = 28003,
  kMessageTruncateFailed = 28004,
  kMessageSeekFailed = 28005,
  kMessageWriteFailed = 28008,
  kMessageOpenExistingFailed = 28139,
  kMessageCreateFailed = 28140,
  kMessageLockFailed = 28145,
  kMessageUnlockFailed = 28146,
};
}  // namespace ox

class CFichier : public CFluxCommun {
 public:
  // The copy and line buffers' block size.
  static constexpr uint32_t kTailleBloc = 65'536;
  // Output of `bCheminReel`.
  static constexpr int32_t kTailleCheminReel = 260;

  CFichier();
  ~CFichier();

  void OXTHISCALL Detruit(uint32_t flags) override;
  OXBOOL OXTHISCALL bOuvre(const wchar_t* name, DWORD access, DWORD share, DWORD disposition, DWORD flags,
                           OXBOOL* created) override;
  void OXTHISCALL Ferme() override;
  OXBOOL OXTHISCALL bRouvre(DWORD access, DWORD share, DWORD disposition, DWORD flags) override;
  // A short write is a failure: the disk is full or the handle refused the rest.
  OXBOOL OXTHISCALL bEcrit(const void* data, uint32_t count, uint32_t* written) override;
  // Without `read` the read is exact; with it, a short read (the end of the file) succeeds.
  OXBOOL OXTHISCALL bLit(void* buffer, uint32_t count, uint32_t* read) override;
  OXBOOL OXTHISCALL bPositionne(int64_t distance, int32_t origin) override;
  int64_t OXTHISCALL nTaille() override;
  int64_t OXTHISCALL nAllerALaFin() override;
  OXBOOL OXTHISCALL bVideTampons() override;
  OXBOOL OXTHISCALL bTronque(int64_t position, int32_t fromEnd) override;
  OXBOOL OXTHISCALL bAgrandit(int64_t count) override;
  OXBOOL OXTHISCALL bCopieVers(IXStream* destination, int64_t count) override;
  OXBOOL OXTHISCALL bVerrouille(uint64_t offset, uint64_t length) override;
  OXBOOL OXTHISCALL bDeverrouille(uint64_t offset, uint64_t length) override;
  OXBOOL OXTHISCALL bVerrouillePlage(uint64_t offset, uint64_t length) override;
  OXBOOL OXTHISCALL bDeverrouillePlage(uint64_t offset, uint64_t length) override;
  const wchar_t* OXTHISCALL pszChemin() override { return clChemin.psz(); }
  uint64_t OXTHISCALL nPosition() override { return nPositionFichier; }
  OXBOOL OXTHISCALL bEstOuvert() override { return bool(hFichier); }
  // The name shown in messages in place of the path; null shows the path again.
  void OXTHISCALL SetNomAffiche(const wchar_t* name) override;
  DWORD OXTHISCALL nAcces() override { return nAccesFichier; }
  // The path with its drive letter, rebuilt from the handle; false for a network path.
  OXBOOL OXTHISCALL bCheminReel(wchar_t* output) override;
  // Locks the first byte (shared) or two bytes (exclusive) of the file, waiting until granted.
  OXBOOL OXTHISCALL bVerrouilleTout(OXBOOL lock, OXBOOL exclusive) override;
  // The next UTF-16 line, read through a block buffer; null at the end. A line that does not fit in the
  // buffer comes back in `longLine`.
  const wchar_t* OXTHISCALL pszLitLigne(wchar_t* buffer, int32_t capacity, CChaine* longLine,
                                        const wchar_t* separator) override;
  OXBOOL OXTHISCALL bPreAlloue(uint64_t count) override;

  // Slots of the file's own.
  // Copies a range of this file into a new file, deleted again when the copy fails.
  virtual OXBOOL OXTHISCALL bExtraitVersFichier(const wchar_t* name, uint64_t offset, int64_t count);
  // Appends a range of a named file to this one.
  virtual OXBOOL OXTHISCALL bAjouteDepuisFichier(const wchar_t* name, uint64_t offset, int64_t count);

  const wchar_t* pszNomAffiche() const { return m_pszNomAffiche ? m_pszNomAffiche : clChemin.psz(); }

 private:
  // The failure report: level 3, this module, the system error (or none), the handle line, the operation's
  // own lines (`lignes`), the message (0: none) with the name, and the name as information item 1.
  template <typename Lignes>
  int32_t nEchec(uint32_t message, bool erreurSysteme, Lignes lignes);
  int32_t nEchec(uint32_t message) {
    return nEchec(message, true, [] {});
  }
  void EffaceErreur();
  bool bLitBloc();

  CChemin clChemin;
  ox::FileHandle hFichier;
  uint64_t nPositionFichier = 0;
  wchar_t* pLigne = nullptr;
  wchar_t* pLigneCourante = nullptr;
  uint32_t nAccesFichier = 0;
  wchar_t* m_pszNomAffiche = nullptr;
  // The last block ended with a CR: an LF that starts the next block belongs to it.
  bool m_bCRFinBloc = false;
};

#endif  // CORE_FILES_FILE_H_
