// IXStream: the byte-stream interface of every stream of the library (files, memory-block streams): the error
// object's reference-counted base COXUnknown (<ox220obj/error.h>), the stream's own error object, then 51 slots
// in one fixed order; a class's own operations follow from slot 51 on. Streams cross the boundary as objects that
// either side may read, write and release. The library implements them (core: CFichier and the block streams);
// the library and the host call them. Calling convention: thiscall, as COXUnknown; the two variable-argument
// slots use the C convention. Positions and sizes are 64-bit (on i686, two 32-bit words, low word first).
// Booleans answer 1 for success; a failure is described in the stream's error object, never thrown.
#ifndef OX220OBJ_STREAM_H
#define OX220OBJ_STREAM_H

#include <windows.h>

#include <stdarg.h>

#include <ox220obj/abi.h>
#include <ox220obj/error.h>

class CChaine;  // the library's string; opaque to the host

namespace ox {
enum class StreamOrigin : int32_t { kStart = 0, kCurrent = 1, kEnd = 2 };
inline constexpr int32_t kStreamSlotCount = 51;
}  // namespace ox

class IXStream : public COXUnknown {
 public:
  OX_SLOTS_CONTINUE(2);
  // Opens or creates a file (the CreateFileW values); *pbCree tells whether it was created (may be null).
  OX_SLOT(2)
  virtual OXBOOL OXTHISCALL bOuvre(const wchar_t* pszNom, DWORD nAcces, DWORD nPartage, DWORD nDisposition,
                                   DWORD nAttributs, OXBOOL* pbCree) = 0;
  OX_SLOT(3) virtual void OXTHISCALL Ferme() = 0;
  OX_SLOT(4) virtual OXBOOL OXTHISCALL bRouvre(DWORD nAcces, DWORD nPartage, DWORD nDisposition, DWORD nAttributs) = 0;
  OX_SLOT(5) virtual OXBOOL OXTHISCALL bEcrit(const void* pDonnees, uint32_t nOctets, uint32_t* pnEcrits) = 0;
  OX_SLOT(6)
  virtual OXBOOL OXTHISCALL bEcritA(uint64_t nPosition, const void* pDonnees, uint32_t nOctets, uint32_t* pnEcrits) = 0;
  OX_SLOT(7) virtual OXBOOL OXTHISCALL bLit(void* pBuffer, uint32_t nOctets, uint32_t* pnLus) = 0;
  OX_SLOT(8) virtual OXBOOL OXTHISCALL bLitA(uint64_t nPosition, void* pBuffer, uint32_t nOctets, uint32_t* pnLus) = 0;
  // Moves the position by a signed distance from an origin (ox::StreamOrigin).
  OX_SLOT(9) virtual OXBOOL OXTHISCALL bPositionne(int64_t nDistance, int32_t nOrigine) = 0;
  // The size; -1 on failure.
  OX_SLOT(10) virtual int64_t OXTHISCALL nTaille() = 0;
  // Moves to the end; the new position, -1 on failure.
  OX_SLOT(11) virtual int64_t OXTHISCALL nAllerALaFin() = 0;
  OX_SLOT(12) virtual OXBOOL OXTHISCALL bVideTampons() = 0;
  // Sets the end: nOrigine 0 counts from the start, 1 from the end.
  OX_SLOT(13) virtual OXBOOL OXTHISCALL bTronque(int64_t nPosition, int32_t nOrigine) = 0;
  OX_SLOT(14) virtual OXBOOL OXTHISCALL bAgrandit(int64_t nOctets) = 0;
  // printf-style texts, UTF-16 and 8-bit.
  OX_SLOT(15) virtual OXBOOL OXCDECL bEcritFormat(const wchar_t* pszFormat, ...) = 0;
  OX_SLOT(16) virtual OXBOOL OXCDECL bEcritFormatA(const char* pszFormat, ...) = 0;
  OX_SLOT(17) virtual OXBOOL OXTHISCALL bEcritFormatListe(const wchar_t* pszFormat, va_list arguments) = 0;
  OX_SLOT(18) virtual OXBOOL OXTHISCALL bEcritFormatListeA(const char* pszFormat, va_list arguments) = 0;
  // A line into a caller buffer of nCapacite units; a longer line comes in pieces with *pbCoupe set. With
  // bit 0 of nDrapeaux only CR LF ends a line.
  OX_SLOT(19)
  virtual OXBOOL OXTHISCALL bLitLigneBase(wchar_t* pBuffer, int32_t nCapacite, OXBOOL* pbCoupe, DWORD nDrapeaux) = 0;
  OX_SLOT(20)
  virtual OXBOOL OXTHISCALL bLitLigneBaseA(char* pBuffer, int32_t nCapacite, OXBOOL* pbCoupe, DWORD nDrapeaux) = 0;
  // Copies bytes to another stream; a negative count copies up to the end.
  OX_SLOT(21) virtual OXBOOL OXTHISCALL bCopieVers(IXStream* pDestination, int64_t nOctets) = 0;
  // Byte-range locks: with an error report (22, 23) or answering the system's result (24, 25).
  OX_SLOT(22) virtual OXBOOL OXTHISCALL bVerrouille(uint64_t nDebut, uint64_t nLongueur) = 0;
  OX_SLOT(23) virtual OXBOOL OXTHISCALL bDeverrouille(uint64_t nDebut, uint64_t nLongueur) = 0;
  OX_SLOT(24) virtual OXBOOL OXTHISCALL bVerrouillePlage(uint64_t nDebut, uint64_t nLongueur) = 0;
  OX_SLOT(25) virtual OXBOOL OXTHISCALL bDeverrouillePlage(uint64_t nDebut, uint64_t nLongueur) = 0;
  OX_SLOT(26) virtual const wchar_t* OXTHISCALL pszChemin() = 0;
  OX_SLOT(27) virtual uint64_t OXTHISCALL nPosition() = 0;
  OX_SLOT(28) virtual OXBOOL OXTHISCALL bEstOuvert() = 0;
  // The stream's error object (both slots).
  OX_SLOT(29) virtual CXError* OXTHISCALL pclErreur() = 0;
  OX_SLOT(30) virtual CXError* OXTHISCALL pclErreur2() = 0;
  // The name shown in messages; null clears it.
  OX_SLOT(31) virtual void OXTHISCALL SetNomAffiche(const wchar_t* pszNom) = 0;
  OX_SLOT(32) virtual DWORD OXTHISCALL nAcces() = 0;
  // The real drive-letter path into a buffer of 260 units.
  OX_SLOT(33) virtual OXBOOL OXTHISCALL bCheminReel(wchar_t* pBuffer) = 0;
  OX_SLOT(34) virtual OXBOOL OXTHISCALL bVerrouilleTout(OXBOOL bVerrouille, OXBOOL bExclusif) = 0;
  // A buffered UTF-16 line: into the buffer, or into *pLongue for longer lines; null at the end.
  OX_SLOT(35)
  virtual const wchar_t* OXTHISCALL pszLitLigne(wchar_t* pBuffer, int32_t nCapacite, CChaine* pLongue,
                                                const wchar_t* pszSeparateur) = 0;
  OX_SLOT(36) virtual OXBOOL OXTHISCALL bPreAlloue(uint64_t nOctets) = 0;
  OX_SLOT(37) virtual IXStream* OXTHISCALL pclGetThis() = 0;
  OX_RESERVED_8(OXTHISCALL, 38);
  OX_RESERVED_4(OXTHISCALL, 46);
  OX_RESERVED_1(OXTHISCALL, 50);  // 38 to 50: no operation in any stream
  OX_SLOTS_END(51);

  CXError* pclErreurFlux;  // the stream's error object, one reference held by the stream

 protected:
  IXStream() = default;
  ~IXStream() = default;
  IXStream(const IXStream&) = default;
  IXStream& operator=(const IXStream&) = default;
};

#endif  // OX220OBJ_STREAM_H
