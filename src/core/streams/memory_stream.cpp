/*
 * Keeps a growable block of bytes that is written and read at one moving position, and whose part
 * past a leading length can be packed into a dictionary-coded block. m_packed says that the body
 * is closed, m_bodyCompressed that its bytes are really coded; without compression the first can
 * be set alone. Ecrit and nLit pass through VerifieLecture, which unpacks when they reach a closed
 * body, while nRembobine closes it again. m_position and the coder hold raw pointers into the
 * block, so whatever moves or resizes it must set the position anew and call MajEntreeCodeur.
 */
#include "core/streams/memory_stream.h"

#include <windows.h>

#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include <ox220obj/stream.h>

#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/numbers/number_text.h"
#include "core/streams/dictionary_coder.h"
#include "core/strings/wide_string.h"

namespace {

constexpr uint32_t kBlockHeaderMinimum = 12;  // {header size, version, lowest reader version}
constexpr uint32_t kFontNumericBytes = 28;    // the numeric fields of a LOGFONTW
constexpr int32_t kFaceNameUnits = LF_FACESIZE;

// The reference count is taken to be the LONG right after the object's first pointer, 4 bytes in
// on a 32-bit build. Release and AjouteReference depend on that layout.
volatile LONG* CountOf(COXUnknown* object) {
  return reinterpret_cast<volatile LONG*>(reinterpret_cast<char*>(object) + sizeof(void*));
}

// Goes through memcpy because an item can start at an odd address in the stream.
uint32_t ReadWord(const uint8_t* at) {
  uint32_t value;
  memcpy(&value, at, sizeof value);
  return value;
}

// When realloc fails the old block is still allocated, so the caller's pointer stays valid after
// the throw.
void* Reallocate(void* block, size_t bytes) {
  void* result = block ? realloc(block, bytes) : malloc(bytes);
  if (!result && bytes) throw std::bad_alloc();
  return result;
}

// UTF-16 units of 8-bit text: code page 1252 by the library's own table, others through the system.
std::wstring Widen(const char* bytes, uint32_t length, uint32_t codePage) {
  std::wstring text;
  if (length == 0) return text;
  if (codePage == ox::kLegacyCodePage) {
    text.resize(length);
    for (uint32_t i = 0; i < length; ++i) text[i] = cCaractereDepuis1252(uint8_t(bytes[i]));
    return text;
  }
  // The first call measures and the second converts. The length is given explicitly, so no
  // terminating zero is expected or counted.
  const int units = MultiByteToWideChar(codePage, 0, bytes, int(length), nullptr, 0);
  if (units <= 0) return text;
  text.resize(size_t(units));
  MultiByteToWideChar(codePage, 0, bytes, int(length), text.data(), units);
  return text;
}

}  // namespace

CFluxMemoire::CFluxMemoire() { Initialise(0, ox::kCompressionNone, 0); }

CFluxMemoire::CFluxMemoire(int32_t, int32_t) { Initialise(0, ox::kCompressionNone, 0); }

CFluxMemoire::CFluxMemoire(const CFluxMemoire& other) : COXUnknown(other) {
  Initialise(other.m_modeWord, other.m_compression, other.m_capacity, other.m_growthBlock);
  CopieContenu(const_cast<CFluxMemoire&>(other));  // unpacking the other keeps its content
}

CFluxMemoire::~CFluxMemoire() {
  Libere();
  DetruitCodeur();
}

// Bit 0 of the flags destroys and frees the object, which is what Release asks for; without it the
// destructor runs and the memory is left allocated.
void OXTHISCALL CFluxMemoire::Detruit(uint32_t flags) {
  if (flags & 1)
    delete this;
  else
    this->~CFluxMemoire();
}

int32_t OXTHISCALL CFluxMemoire::Release() {
  // The count is kept in a local because the object is gone once Detruit(1) returns.
  const LONG count = InterlockedDecrement(CountOf(this));
  if (count == 0) Detruit(1);
  return count;
}

void CFluxMemoire::AjouteReference() { InterlockedIncrement(CountOf(this)); }

// Begins by freeing, so m_data, m_coderOutput and m_method must be null or owned on entry. Alloue
// comes last because it reads the new m_compression and hands its block to the coder made just
// before.
void CFluxMemoire::Initialise(uint32_t modeWord, int32_t compression, uint32_t initialCapacity, uint32_t growthBlock) {
  Libere();
  DetruitCodeur();
  m_modeWord = modeWord;
  m_compression = compression;
  m_forcePacked = 0;
  m_bodyCompressed = 0;
  m_packed = 0;
  m_leadingLength = 0;
  m_growthBlock = growthBlock ? growthBlock : ox::kDefaultGrowthBlock;
  m_textMode = 0;
  if (m_compression != ox::kCompressionNone) CreeCodeur();
  Alloue(initialCapacity);
}

// Does not free an earlier block, so Libere must have run. The n zero bytes count as data at once,
// not just as capacity; n = 0 gives a null block.
void CFluxMemoire::Alloue(uint32_t n) {
  m_data = n ? static_cast<uint8_t*>(calloc(n, 1)) : nullptr;
  if (n && !m_data) throw std::bad_alloc();
  m_position = m_data;
  m_dataSize = n;
  m_capacity = n;
  if (m_compression != ox::kCompressionNone) {
    AlloueSortieCodeur();
    MajEntreeCodeur();
  }
}

void CFluxMemoire::Realloue(uint32_t n) {
  // The position is kept as an offset, since realloc may move the block and leave the old pointer
  // dangling.
  const uint32_t offset = nPosition();
  auto* data = static_cast<uint8_t*>(Reallocate(m_data, n));
  if (n > m_capacity) memset(data + m_capacity, 0, n - m_capacity);
  // The coder's buffer follows the capacity, plus 7 bytes, so that the largest block that the body
  // can give fits.
  if (m_compression != ox::kCompressionNone) {
    m_coderOutput = static_cast<uint8_t*>(Reallocate(m_coderOutput, size_t(n) + ox::kBlockOverhead));
  }
  m_data = data;
  m_capacity = n;
  m_position = m_data + (offset <= n ? offset : 0);
  if (m_dataSize > n) m_dataSize = n;
}

void CFluxMemoire::Libere() {
  free(m_data);
  m_data = nullptr;
  m_position = nullptr;
  m_capacity = 0;
  m_dataSize = 0;
  if (m_compression != ox::kCompressionNone) LibereSortieCodeur();
}

// Keeps the memory for reuse and drops the content. Clearing the packed flags matters as much as
// the size: a later write would otherwise try to unpack what is no longer there.
void CFluxMemoire::Vide() {
  m_dataSize = 0;
  MajEntreeCodeur();
  m_position = m_data;
  m_forcePacked = 0;
  m_bodyCompressed = 0;
  m_packed = 0;
}

void CFluxMemoire::Redimensionne(uint32_t n) {
  if (n == m_dataSize) return;
  // Size 0 gives the memory back, unlike Vide. With compression on, Libere has also freed the
  // coder's buffer, and Alloue(0) makes a new one of 7 bytes.
  if (n == 0) {
    Libere();
    Alloue(0);
    return;
  }
  FixeTaille(n);
}

void CFluxMemoire::FixeTaille(uint32_t n) {
  if (n == m_dataSize) return;
  const uint32_t oldSize = m_dataSize;
  if (n > m_dataSize) {
    // Small growth is rounded up to a whole growth block, so that many short writes do not each
    // reallocate. With capacity 1000 and a growth block of 256, n = 1010 gives 1256, while n =
    // 5000 gives exactly 5000.
    if (n > m_capacity) Realloue(n - m_capacity < m_growthBlock ? m_capacity + m_growthBlock : n);
    // The bytes between the old end and the new one are zeros, never what the block held before.
    memset(m_data + oldSize, 0, n - oldSize);
    m_dataSize = n;
  } else if (m_capacity - n >= m_growthBlock) {
    m_dataSize = n;
    Realloue(n);
  } else {
    m_dataSize = n;
    // A position equal to the new end also goes back to the start here, while Realloue keeps it.
    // Code that needs its position across a shrink saves the offset first, as bDecompresse does.
    if (nPosition() >= n) m_position = m_data;
  }
  MajEntreeCodeur();
}

// Unpacks the source so that plain bytes are copied, and leaves both streams at their start. Vide
// must precede Ecrit, which would otherwise unpack and extend the old content.
void CFluxMemoire::CopieContenu(CFluxMemoire& other) {
  if (&other == this) return;
  if (other.m_packed) other.bDeplie();
  Vide();
  if (other.m_dataSize) Ecrit(other.m_data, other.m_dataSize);
  m_position = m_data;
  other.m_position = other.m_data;
}

// Computes in 64 bits so that position plus offset cannot wrap. A target before the start becomes
// 0: position 10 with offset -25 gives 0. An unknown origin is refused, and the callers then do
// not move.
bool CFluxMemoire::bCible(int32_t offset, int32_t origin, int64_t* target) const {
  if (origin == ox::kSeekFromStart)
    *target = offset;
  else if (origin == ox::kSeekFromCurrent)
    *target = int64_t(nPosition()) + offset;
  else
    return false;
  if (*target < 0) *target = 0;
  return true;
}

void CFluxMemoire::Positionne(int32_t offset, int32_t origin) {
  int64_t target = 0;
  if (!bCible(offset, origin, &target)) return;
  // Seeking past the end extends the stream with zeros: in 100 bytes, a target of 150 makes the
  // size 150. PositionneBorne would stop at 100.
  if (uint64_t(target) > m_dataSize) Redimensionne(uint32_t(target));
  SetPosition(uint32_t(target));
}

void CFluxMemoire::PositionneBorne(int32_t offset, int32_t origin) {
  int64_t target = 0;
  if (!bCible(offset, origin, &target)) return;
  SetPosition(uint32_t(std::min<int64_t>(target, m_dataSize)));
}

// The size returned is taken after packing, so it is that of the stored form and not of the plain
// content.
uint32_t CFluxMemoire::nRembobine() {
  if (!m_packed) Plie();
  m_position = m_data;
  return m_dataSize;
}

// Unpacks when the next n bytes reach past the leading part. With a leading length of 16 and
// position 8, 8 bytes leave the stream packed and 9 unpack it. True does not mean that n bytes
// exist; callers compare with nReste afterwards.
bool CFluxMemoire::VerifieLecture(uint32_t n) {
  if (m_packed && uint64_t(nPosition()) + n > m_leadingLength) return bDeplie();
  return true;
}

void CFluxMemoire::Ecrit(const void* bytes, uint32_t n) {
  VerifieLecture(n);
  WriteAtPosition(bytes, n);
}

void CFluxMemoire::PlieSiEcritureCorps(uint32_t n) {
  if (!m_packed && uint64_t(nPosition()) + n > m_leadingLength) Plie();
}

// Unlike Ecrit, a write that reaches the body closes the stream first and then puts the bytes in
// as they stand, without unpacking.
void CFluxMemoire::EcritPlie(const void* bytes, uint32_t n) {
  PlieSiEcritureCorps(n);
  WriteAtPosition(bytes, n);
}

void CFluxMemoire::WriteAtPosition(const void* bytes, uint32_t n) {
  if (n == 0) return;
  const uint32_t offset = nPosition();
  // Offsets are 32-bit, so offset + n must not wrap; a wrapped sum would look small, and the copy
  // would run past the block.
  if (uint64_t(offset) + n > 0xFFFFFFFFu) throw std::bad_alloc();
  // The source may lie in this stream's own block, which may move.
  std::vector<uint8_t> copy;
  if (bytes >= static_cast<const void*>(m_data) && bytes < static_cast<const void*>(m_data + m_capacity)) {
    copy.assign(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + n);
    bytes = copy.data();
  }
  if (offset + n > m_dataSize) FixeTaille(offset + n);
  memcpy(m_data + offset, bytes, n);
  // Built again from m_data because FixeTaille may have moved the block or reset the position.
  m_position = m_data + offset + n;
}

// All or nothing: with 3 bytes left, a request for 4 returns 0 and does not move, where
// nLitJusqua4 would give the 3.
uint32_t CFluxMemoire::nLit(void* destination, uint32_t n) {
  if (!VerifieLecture(n) || n > nReste()) return 0;
  if (n) memcpy(destination, m_position, n);
  m_position += n;
  return n;
}

uint32_t CFluxMemoire::nLitJusqua4(void* destination) {
  if (!VerifieLecture(4)) return 0;
  const uint32_t count = std::min<uint32_t>(4, nReste());
  if (count) memcpy(destination, m_position, count);
  m_position += count;
  return count;
}

void CFluxMemoire::EcritEntier(uint32_t value) { Ecrit(&value, sizeof value); }

void CFluxMemoire::EcritEntier64(uint64_t value) {
  // Low half first, the order in which LitEntier64 puts the halves together.
  EcritEntier(uint32_t(value));
  EcritEntier(uint32_t(value >> 32));
}

void CFluxMemoire::EcritDouble(double value) { Ecrit(&value, sizeof value); }

void CFluxMemoire::EcritRect(const RECT& rect) {
  for (LONG n : {rect.left, rect.top, rect.right, rect.bottom}) EcritEntier(uint32_t(n));
}

void CFluxMemoire::LitRect(RECT& rect) {
  constexpr uint32_t kRectBytes = 4 * sizeof(int32_t);
  // Unpacking precedes the size check, since the packed size says nothing about the plain bytes
  // left. The check precedes the read, so a throw leaves the rectangle untouched.
  VerifieLecture(kRectBytes);
  if (nReste() < kRectBytes) {
    wchar_t wanted[ox::kInteger64TextCapacity], left[ox::kInteger64TextCapacity];
    throw _CXErrorModule1(ox::kErrorBlockOverrun, pszEntier64VersTexte(wanted, kRectBytes),
                          pszEntier64VersTexte(left, nReste()));
  }
  int32_t words[4];
  nLit(words, kRectBytes);
  rect = RECT{words[0], words[1], words[2], words[3]};
}

// A short read gives 0, just like a stored 0, so callers that must tell them apart check nReste
// first, as nLitEnTeteBloc does.
uint32_t CFluxMemoire::LitEntier() {
  uint32_t value = 0;
  if (nLit(&value, sizeof value) != sizeof value) return 0;
  return value;
}

uint64_t CFluxMemoire::LitEntier64() {
  uint32_t words[2] = {0, 0};
  if (nLit(words, sizeof words) != sizeof words) return 0;
  return uint64_t(words[0]) | (uint64_t(words[1]) << 32);
}

bool CFluxMemoire::bLitDepuisFichier(IXStream* file, uint32_t n, uint64_t position, uint32_t* count) {
  if (count) *count = 0;
  if (!file) return false;
  Redimensionne(n);
  uint32_t read = 0;
  if (n && !file->bLitA(position, m_data, n, &read)) return false;
  if (read > n) read = n;
  // The bytes are held in their stored form, so the stream is marked packed and the first access
  // to the body opens it. Whether they are coded is told by m_bodyCompressed, which
  // PrepareLectureCompressee can set.
  m_packed = 1;
  if (read != n) Redimensionne(read);
  m_position = m_data;
  if (count) *count = read;
  return true;
}

// Texts.

void CFluxMemoire::EcritChaineUTF8(const wchar_t* text, bool compactEmpty) {
  if ((!text || !text[0]) && compactEmpty) {
    const uint8_t empty = 0;
    Ecrit(&empty, 1);
    return;
  }
  std::string bytes(1, '\0');
  if (text && text[0]) {
    const int needed = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) throw std::bad_alloc();
    bytes.assign(size_t(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), needed, nullptr, nullptr);
  }
  EcritEntier(ox::kTextStartTag);
  // The size covers the whole item, both tags and itself included: "abc" has 4 bytes with its
  // zero, so 4 + 12 = 16 is written.
  EcritEntier(uint32_t(bytes.size()) + ox::kTaggedTextOverhead);
  Ecrit(bytes.data(), uint32_t(bytes.size()));
  EcritEntier(ox::kTextEndTag);
}

// Looks without moving; the caller adds itemSize to the position. The stream must already be
// unpacked, since the bytes are read straight from m_position.
bool CFluxMemoire::bTrouveChaineUTF8(const char** text, uint32_t* itemSize, bool compactAccepted) {
  const uint32_t left = nReste();
  if (left == 0) return false;
  if (compactAccepted && m_position[0] == 0) {
    if (text) *text = reinterpret_cast<const char*>(m_position);
    if (itemSize) *itemSize = 1;
    return true;
  }
  // The smallest tagged item is the empty text (its zero byte alone, 13 bytes), which the writer gives when it is
  // not asked for the compact form: it is found whether or not the compact form is accepted, else an 8-bit reader
  // would take the tag and size bytes for a text and every field after it would be read shifted.
  const uint32_t minimum = ox::kTaggedTextOverhead + 1;
  if (left < minimum || ReadWord(m_position) != ox::kTextStartTag) return false;
  const uint32_t total = ReadWord(m_position + 4);
  // The total must be checked before it is used to find the end tag, or the read could fall
  // outside the data.
  if (total < minimum || total > left) return false;
  if (ReadWord(m_position + total - 4) != ox::kTextEndTag) return false;
  const char* bytes = reinterpret_cast<const char*>(m_position + 8);
  const uint32_t length = total - ox::kTaggedTextOverhead - 1;
  // The first zero must be the last text byte. For a total of 16 the text starts at 8, the end tag
  // at 12, and the length must be 3; an earlier zero or a missing one refuses the item.
  if (strnlen(bytes, length + 1) != length) return false;
  if (text) *text = bytes;
  if (itemSize) *itemSize = total;
  return true;
}

// Returns the UTF-16 units including the zero, -1 when no text is found, or 0 when it was cut to
// fit. A negative capacity measures without moving; 0 or a null destination skips the item.
// "hello" into capacity 4 stores "hel", moves past the whole text and returns 0.
int32_t CFluxMemoire::nLitTexte(wchar_t* destination, int32_t capacity, int32_t mode, uint32_t codePage) {
  if (m_packed && !bDeplie()) return -1;
  if (mode < 0 || mode > ox::kTextPlainUtf8) mode = ox::kTextTaggedOrLegacy;
  const char* bytes = nullptr;
  uint32_t length = 0;
  uint32_t itemSize = 0;
  uint32_t textCodePage = CP_UTF8;
  const bool tagged = mode != ox::kTextLegacyOnly && mode != ox::kTextPlainUtf8;
  if (tagged && bTrouveChaineUTF8(&bytes, &itemSize, mode != ox::kTextTaggedOnly)) {
    length = itemSize == 1 ? 0 : itemSize - ox::kTaggedTextOverhead - 1;
  } else if (mode == ox::kTextTaggedOrEmpty || mode == ox::kTextTaggedOnly) {
    return -1;
  } else {
    // An 8-bit text up to its zero byte, which must lie within the data.
    bytes = reinterpret_cast<const char*>(m_position);
    const uint32_t left = nReste();
    length = uint32_t(strnlen(bytes, left));
    // No zero byte before the end of the data means that this is not a complete text; the position
    // has not moved.
    if (length == left) return -1;
    itemSize = length + 1;
    if (mode != ox::kTextPlainUtf8) textCodePage = codePage;
  }
  const std::wstring text =
      textCodePage == CP_UTF8 ? Widen(bytes, length, CP_UTF8) : Widen(bytes, length, textCodePage);
  const int32_t count = int32_t(text.size()) + 1;
  if (capacity < 0) return count;
  m_position += itemSize;
  if (capacity == 0 || !destination) return count;
  const int32_t copied = std::min<int32_t>(count - 1, capacity - 1);
  if (copied > 0) memcpy(destination, text.data(), size_t(copied) * sizeof(wchar_t));
  destination[copied] = 0;
  destination[capacity - 1] = 0;
  return count <= capacity ? count : 0;
}

int32_t CFluxMemoire::nLitTexteCP(wchar_t* destination, int32_t capacity, uint32_t codePage) {
  return nLitTexte(destination, capacity, ox::kTextLegacyOnly, codePage);
}

bool CFluxMemoire::bSauteTexte(int32_t mode) {
  if (m_packed && !bDeplie()) return false;
  uint32_t itemSize = 0;
  // The compact empty text is not looked for here: in the modes that go on to the 8-bit branch,
  // its lone zero byte is skipped as a text of length 0.
  if (mode != ox::kTextLegacyOnly && bTrouveChaineUTF8(nullptr, &itemSize, false) && itemSize > 1) {
    m_position += itemSize;
    return true;
  }
  if (mode == ox::kTextTaggedOrEmpty || mode == ox::kTextTaggedOnly) return false;
  const uint32_t left = nReste();
  const uint32_t length = uint32_t(strnlen(reinterpret_cast<const char*>(m_position), left));
  if (length == left) return false;
  m_position += length + 1;
  return true;
}

// Measures first, then reads into a buffer of that size, so nothing is cut. On failure neither the
// string nor the position changes.
bool CFluxMemoire::bLitChaineCP(CChaine& text, int32_t mode, uint32_t codePage) {
  const int32_t count = nLitTexte(nullptr, -1, mode, codePage);
  if (count <= 0) return false;
  if (count == 1) {
    text.Vide();
    nLitTexte(nullptr, 0, mode, codePage);  // skips the item
    return true;
  }
  text.Redimensionne(count - 1);
  nLitTexte(text.pszTampon(), count, mode, codePage);
  return true;
}

void CFluxMemoire::LitChaine(CChaine& text) { bLitChaineCP(text, m_textMode, ox::kLegacyCodePage); }

void CFluxMemoire::LitPolice(LOGFONTW& font) {
  // Five 4-byte and eight 1-byte fields, 28 bytes in all, come before the face name, which is
  // either a tagged text or a fixed 8-bit field of 32 bytes.
  nLit(&font, kFontNumericBytes);
  if (m_packed) bDeplie();
  if (bTrouveChaineUTF8(nullptr, nullptr, false)) {
    nLitTexte(font.lfFaceName, kFaceNameUnits, ox::kTextTaggedOnly, CP_UTF8);
    return;
  }
  char face[kFaceNameUnits] = {};
  if (nLit(face, sizeof face) != sizeof face) return;
  for (int32_t i = 0; i < kFaceNameUnits; ++i) font.lfFaceName[i] = cCaractereDepuis1252(uint8_t(face[i]));
  // A fixed field can be full, with no zero of its own.
  font.lfFaceName[kFaceNameUnits - 1] = 0;
}

// Blocks.

uint32_t CFluxMemoire::nEcritTailleBloc(uint32_t start) {
  const uint32_t end = nPosition();
  if (start > end || uint64_t(start) + 4 > m_dataSize) return 0;
  const uint32_t size = end - start;
  SetPosition(start);
  EcritEntier(size);
  SetPosition(end);
  return size;
}

// Brings the position to the declared end whatever was read. For start 100 and size 40, a reader
// at 130 skips to 140, which passes over fields it does not know; one at 150 is put back to 140
// and the error reports 50 against 40.
void CFluxMemoire::FinBloc(uint32_t start, uint32_t expectedSize) {
  const uint32_t position = nPosition();
  const uint32_t consumed = position - start;
  if (position >= start && consumed == expectedSize) return;
  const uint64_t end = std::min<uint64_t>(uint64_t(start) + expectedSize, m_dataSize);
  SetPosition(uint32_t(end));
  if (position >= start && consumed > expectedSize) {
    // Message arguments are texts, so that any wording of the message can take them.
    wchar_t read[ox::kInteger64TextCapacity], declared[ox::kInteger64TextCapacity];
    throw _CXErrorModule1(ox::kErrorBlockOverrun, pszEntier64VersTexte(read, consumed),
                          pszEntier64VersTexte(declared, expectedSize));
  }
}

// Gives the end offset and leaves the position after the size field. The size counts from that
// field, as nEcritTailleBloc writes it: 40 read at 100 gives 140.
uint32_t CFluxMemoire::nLitFinBloc() {
  const uint32_t start = nPosition();
  if (nReste() < 4) {
    SetPosition(m_dataSize);
    return m_dataSize;
  }
  const uint32_t size = LitEntier();
  // A block never ends past the data.
  return uint32_t(std::min<uint64_t>(uint64_t(start) + size, m_dataSize));
}

int32_t CFluxMemoire::nLitEnTeteBloc(int32_t highestAccepted, int32_t* version, int32_t* lowestReader) {
  if (nReste() < 4) return ox::kHeaderTruncated;
  const uint32_t headerSize = LitEntier();
  if (headerSize < kBlockHeaderMinimum) return ox::kHeaderInvalid;
  if (nReste() < 4) return ox::kHeaderTruncated;
  const int32_t readVersion = int32_t(LitEntier());
  if (version) *version = readVersion;
  if (nReste() < 4) return ox::kHeaderTruncated;
  const int32_t lowest = int32_t(LitEntier());
  if (lowestReader) *lowestReader = lowest;
  if (headerSize > kBlockHeaderMinimum) {
    // A longer header is accepted and its extra bytes are skipped: a size of 20 passes over 8.
    PositionneBorne(int32_t(headerSize - kBlockHeaderMinimum), ox::kSeekFromCurrent);
    if (nReste() == 0) return ox::kHeaderInvalid;
  }
  // The block's lowest reader version decides, not its own version: a lowest of 3 is refused when
  // 2 is the highest accepted. Both outputs are already filled in by then.
  if (lowest > highestAccepted) return ox::kHeaderTooNew;
  return ox::kHeaderRead;
}

// Compression.

void CFluxMemoire::AlloueSortieCodeur() {
  free(m_coderOutput);
  // Sized from the capacity rather than the data, so that growth within the block needs no new
  // buffer.
  m_coderOutput = static_cast<uint8_t*>(malloc(size_t(m_capacity) + ox::kBlockOverhead));
  if (!m_coderOutput) throw std::bad_alloc();
}

void CFluxMemoire::LibereSortieCodeur() {
  free(m_coderOutput);
  m_coderOutput = nullptr;
}

void CFluxMemoire::CreeCodeur() {
  if (m_method) return;
  m_method = new CMethodeCompression;
  m_method->FixeMethode(ox::kMethodCoded);
}

void CFluxMemoire::DetruitCodeur() {
  delete m_method;
  m_method = nullptr;
  LibereSortieCodeur();
}

// Points the coder at the body and at its output. With 100 bytes and a leading length of 16, the
// input is the 84 bytes from offset 16 and the output capacity is 107.
void CFluxMemoire::MajEntreeCodeur() {
  if (!m_method) return;
  const uint32_t body = m_dataSize > m_leadingLength ? m_dataSize - m_leadingLength : 0;
  m_method->FixeEntree(m_data ? m_data + std::min(m_leadingLength, m_dataSize) : nullptr, body);
  m_method->FixeSortie(m_coderOutput, m_dataSize + ox::kBlockOverhead);
}

void CFluxMemoire::FixeCompression(int32_t mode) {
  if (mode != m_compression && m_method) DetruitCodeur();
  m_compression = mode;
  if (mode != ox::kCompressionNone && !m_method) {
    CreeCodeur();
    AlloueSortieCodeur();
    MajEntreeCodeur();
  }
}

bool CFluxMemoire::bFixeCompression(int32_t mode) {
  if (mode == m_compression) return true;
  // Unpacks under the old mode, because once the mode is none bDeplie clears the flag without
  // decoding.
  if (m_packed && !bDeplie()) return false;
  FixeCompression(mode);
  return true;
}

// Records how the stored bytes are to be read without touching them; decoding waits for the first
// access to the body. Nothing changes if the mode is already kCompressionBody.
void CFluxMemoire::PrepareLectureCompressee(int32_t, int32_t bodyCompressed) {
  if (m_compression == ox::kCompressionBody) return;
  m_bodyCompressed = bodyCompressed;
  m_packed = (bodyCompressed || m_forcePacked) ? 1 : 0;
  FixeCompression(ox::kCompressionBody);
}

// The coded block is looked for at this offset, so the length must be the same when unpacking as
// it was when packing.
void CFluxMemoire::FixeDebutCompression(uint32_t length) {
  m_leadingLength = length;
  if (m_compression != ox::kCompressionNone && m_dataSize > length) MajEntreeCodeur();
}

void CFluxMemoire::Compresse() {
  if (m_bodyCompressed || m_dataSize <= m_leadingLength || !m_method) return;
  MajEntreeCodeur();
  const int32_t blockSize = m_method->nCompresse();
  if (blockSize <= 0) throw std::bad_alloc();
  // The block is copied out first: resizing may move the coder's buffer.
  const std::vector<uint8_t> block(m_coderOutput, m_coderOutput + blockSize);
  m_bodyCompressed = 1;
  // Resized before the copy, since a block that did not pay is larger than the body it replaces.
  FixeTaille(m_leadingLength + uint32_t(blockSize));
  memcpy(m_data + m_leadingLength, block.data(), block.size());
}

bool CFluxMemoire::bDecompresse() {
  if (!m_bodyCompressed) return true;
  if (m_dataSize <= m_leadingLength) {
    m_bodyCompressed = 0;
    return true;
  }
  const uint32_t stored = m_dataSize - m_leadingLength;
  const uint8_t* body = m_data + m_leadingLength;
  const int32_t total = CCompresseurLZW::nTailleBloc(body, stored);
  const int32_t original = CCompresseurLZW::nTailleOrigine(body, stored);
  if (total < 0 || original < 0 || uint32_t(total) > stored) return false;
  // The announced size is room to make, so it must be one that the stored codes can give.
  if (uint64_t(original) > CCompresseurLZW::nTailleDecodeeMax(body, uint32_t(total))) return false;
  const uint32_t offset = nPosition();
  const std::vector<uint8_t> block(body, body + stored);
  FixeTaille(m_leadingLength + std::max<uint32_t>(uint32_t(total), uint32_t(original)));
  // Must follow FixeTaille, which points the coder back at the body and may have moved
  // m_coderOutput. The input is the copied block, because the resize can move or trim the original
  // bytes.
  m_method->FixeEntree(block.data(), m_compression == ox::kCompressionBodySized ? stored : uint32_t(total));
  m_method->FixeSortie(m_coderOutput, m_dataSize + ox::kBlockOverhead);
  const int32_t decoded = m_method->nDecompresse();
  if (decoded != original) {
    // A bad block leaves the stream as it was: packed, with its stored bytes.
    FixeTaille(m_leadingLength + stored);
    memcpy(m_data + m_leadingLength, block.data(), block.size());
    SetPosition(std::min(offset, m_dataSize));
    return false;
  }
  FixeTaille(m_leadingLength + uint32_t(decoded));
  if (decoded) memcpy(m_data + m_leadingLength, m_coderOutput, size_t(decoded));
  m_bodyCompressed = 0;
  SetPosition(std::min(offset, m_dataSize));
  // Needed even though FixeTaille refreshes the coder: it returns early when the size does not
  // change, and the coder would keep pointing into the local block, which is about to be freed.
  MajEntreeCodeur();
  return true;
}

// m_packed is set even when there is nothing to code, so that the next access to the body passes
// through bDeplie. If coding throws, the stream is left marked as open.
void CFluxMemoire::Plie() {
  if (m_compression != ox::kCompressionNone) {
    try {
      Compresse();
    } catch (...) {
      if (m_bodyCompressed) bDecompresse();
      m_packed = 0;
      throw;
    }
  }
  m_packed = 1;
}

bool CFluxMemoire::bDeplie() {
  if (m_compression != ox::kCompressionNone) {
    try {
      if (!bDecompresse()) return false;
    } catch (...) {
      // If the body was already decoded when the exception came, it is coded again so that it
      // agrees with m_packed.
      if (!m_bodyCompressed) Compresse();
      m_packed = 1;
      throw;
    }
  }
  m_packed = 0;
  return true;
}

// Gives 0 without moving when fewer than 2 bytes are left.
uint16_t CFluxMemoire::LitMot() {
  uint16_t value = 0;
  nLit(&value, sizeof value);
  return value;
}

void CFluxMemoire::EcritMot(uint16_t value) { Ecrit(&value, sizeof value); }
