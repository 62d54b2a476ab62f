// CFluxCommun: the common part of every stream of the library. It creates and owns the stream's error object
// and gives the operations that every stream shares: formatted writing, line reading, and reading or writing
// at a position. The interface itself is `IXStream` (<ox220obj/stream.h>), also known as `CFichierBase`.
#ifndef CORE_FILES_BYTE_STREAM_H_
#define CORE_FILES_BYTE_STREAM_H_

#include <windows.h>

#include <stdarg.h>
#include <stdint.h>

#include <ox220obj/stream.h>

class CXError;

// The drawing code's name for the stream interface.
using CFichierBase = IXStream;

namespace ox {
// Origins of `bPositionne`.
inline constexpr int32_t kStreamFromStart = 0;
inline constexpr int32_t kStreamFromCurrent = 1;
inline constexpr int32_t kStreamFromEnd = 2;
// Flag of the line readers: a lone CR or LF stays inside the line.
inline constexpr DWORD kLineEndsOnlyWithCrLf = 1;
}  // namespace ox

class CFluxCommun : public IXStream {
 public:
  // Formatted output longer than this is cut to it (characters for UTF-16, bytes for 8-bit text).
  static constexpr int32_t kTailleFormat = 1024;
  // The line readers read blocks of this many characters.
  static constexpr int32_t kBlocLigne = 80;

  int32_t OXTHISCALL Release() override;
  void AjouteReference();

  OXBOOL OXTHISCALL bEcritA(uint64_t position, const void* data, uint32_t count, uint32_t* written) override;
  OXBOOL OXTHISCALL bLitA(uint64_t position, void* buffer, uint32_t count, uint32_t* read) override;
  OXBOOL OXCDECL bEcritFormat(const wchar_t* format, ...) override;
  OXBOOL OXCDECL bEcritFormatA(const char* format, ...) override;
  OXBOOL OXTHISCALL bEcritFormatListe(const wchar_t* format, va_list arguments) override;
  OXBOOL OXTHISCALL bEcritFormatListeA(const char* format, va_list arguments) override;
  // One line into the buffer: false at the end of the data. A line longer than the buffer comes back in
  // pieces of capacity - 1 characters with `cut` set.
  OXBOOL OXTHISCALL bLitLigneBase(wchar_t* buffer, int32_t capacity, OXBOOL* cut, DWORD flags) override;
  OXBOOL OXTHISCALL bLitLigneBaseA(char* buffer, int32_t capacity, OXBOOL* cut, DWORD flags) override;
  CXError* OXTHISCALL pclErreur() override { return pclErreurFlux; }
  CXError* OXTHISCALL pclErreur2() override { return pclErreurFlux; }
  IXStream* OXTHISCALL pclGetThis() override { return this; }

  // The stream's error object.
  CXError& Erreur() const { return *pclErreurFlux; }

 protected:
  // No reference yet: whoever keeps the stream adds one. The error object is created with one reference.
  CFluxCommun();
  CFluxCommun(const CFluxCommun&) = delete;
  CFluxCommun& operator=(const CFluxCommun&) = delete;
  // Streams are destroyed through slot 0 (`Detruit`), or as local objects.
  ~CFluxCommun();
};

// Lengths of NUL-terminated texts; 0 for a null pointer.
int32_t nLongueurChaine(const wchar_t* texte);
int32_t nLongueurChaineA(const char* texte);

#endif  // CORE_FILES_BYTE_STREAM_H_
