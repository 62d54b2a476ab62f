// IXStream: the common part of every stream of the library. It owns the stream's error object and gives the
// operations that every stream shares: formatted writing, line reading, and reading or writing at a
// position. `CFichierBase` is the same interface under the name the drawing code uses.
#ifndef CORE_FILES_BYTE_STREAM_H_
#define CORE_FILES_BYTE_STREAM_H_

#include <stdarg.h>
#include <stdint.h>

#include <ox220obj/stream.h>

class CXError;

class IXStream : public ox::StreamInterface {
 public:
  // Formatted output longer than this is cut to it (characters for UTF-16, bytes for 8-bit text).
  static constexpr int32_t kTailleFormat = 1024;
  // The line readers read blocks of this many characters.
  static constexpr int32_t kBlocLigne = 80;

  int32_t OXTHISCALL Release() override;
  void AjouteReference();

  int32_t OXTHISCALL bEcritA(uint64_t position, const void* data, uint32_t count, uint32_t* written) override;
  int32_t OXTHISCALL bLitA(uint64_t position, void* buffer, uint32_t count, uint32_t* read) override;
  int32_t bEcritFormat(const wchar_t* format, ...) override;
  int32_t bEcritFormatA(const char* format, ...) override;
  int32_t OXTHISCALL bEcritFormatListe(const wchar_t* format, va_list arguments) override;
  int32_t OXTHISCALL bEcritFormatListeA(const char* format, va_list arguments) override;
  // One line into the buffer: false at the end of the data. A line longer than the buffer comes back in
  // pieces of capacity - 1 characters with `cut` set.
  int32_t OXTHISCALL bLitLigneBase(wchar_t* buffer, int32_t capacity, int32_t* cut, uint32_t flags) override;
  int32_t OXTHISCALL bLitLigneBaseA(char* buffer, int32_t capacity, int32_t* cut, uint32_t flags) override;
  ox::ErrorInterface* OXTHISCALL pclErreur() override;
  ox::ErrorInterface* OXTHISCALL pclErreurBis() override;
  void* OXTHISCALL pclGetThis() override { return this; }
  void OXTHISCALL Reserve38() override {}
  void OXTHISCALL Reserve39() override {}
  void OXTHISCALL Reserve40() override {}
  void OXTHISCALL Reserve41() override {}
  void OXTHISCALL Reserve42() override {}
  void OXTHISCALL Reserve43() override {}
  void OXTHISCALL Reserve44() override {}
  void OXTHISCALL Reserve45() override {}
  void OXTHISCALL Reserve46() override {}
  void OXTHISCALL Reserve47() override {}
  void OXTHISCALL Reserve48() override {}
  void OXTHISCALL Reserve49() override {}
  void OXTHISCALL Reserve50() override {}

  // The stream's error object, as the library's own type.
  CXError& Erreur() const { return *m_pclErreur; }

 protected:
  // No reference yet: whoever keeps the stream adds one. The error object is created with one reference.
  IXStream();
  IXStream(const IXStream&) = delete;
  IXStream& operator=(const IXStream&) = delete;
  // Streams are destroyed through slot 0 (`Detruit`), or as local objects.
  ~IXStream();

 private:
  CXError* m_pclErreur;
};

using CFichierBase = IXStream;

// Lengths of NUL-terminated texts; 0 for a null pointer.
int32_t nLongueurChaine(const wchar_t* texte);
int32_t nLongueurChaineA(const char* texte);

#endif  // CORE_FILES_BYTE_STREAM_H_
