// Project element files from untrusted bytes: the generic header, the chain of versioned element headers and their
// element tables, every version asked for and every element read. Links, counts and sizes that lie end in an
// error, never in a read elsewhere.
#include <windows.h>

#include <string>
#include <vector>

#include "core/files/file_system.h"
#include "core/files/project_element_file.h"
#include "core/streams/memory_stream.h"
#include "support/fuzz.h"

namespace {

// The file's bytes, written as the layout stands, independent of the library's writer.
struct Layout {
  std::vector<uint8_t> bytes;
  void U8(uint8_t x) { bytes.push_back(x); }
  void U16(uint16_t x) { U8(uint8_t(x)), U8(uint8_t(x >> 8)); }
  void U32(uint32_t x) { U16(uint16_t(x)), U16(uint16_t(x >> 16)); }
  void U64(uint64_t x) { U32(uint32_t(x)), U32(uint32_t(x >> 32)); }
  void Text(const std::string& text) { bytes.insert(bytes.end(), text.begin(), text.end()); }
  void Patch64(size_t at, uint64_t x) {
    for (int i = 0; i < 8; ++i) bytes[at + size_t(i)] = uint8_t(x >> (8 * i));
  }
};

constexpr uint32_t kProjectType = 260;
constexpr uint32_t kHeaderVersion = 0x00110000;  // 17.0
constexpr uint32_t kReaderVersion = 0x00108000;
constexpr uint8_t kElementKind = 7;

void GenericHeader(Layout& out) {
  out.Text(std::string("BRW\0", 4));
  out.U32(ox::kTailleEnteteFichier);
  out.U32(kProjectType);
  out.U16(0);                   // sub-version
  out.U8(ox::kVersionProduit);  // version
  out.U8(0);                    // product
  out.U16(0);
  out.U16(0x409);  // language
  out.U32(1);
}

// One element header with its table and elements; answers where it starts, for the chain's links.
size_t Block(Layout& out, const std::vector<std::string>& elements) {
  constexpr uint32_t kFixedPart = 53, kPerElement = 13;
  const size_t start = out.bytes.size();
  const auto count = uint32_t(elements.size());
  out.U64(0);  // the link to the next (older) header
  out.U32(kFixedPart + kPerElement * count);
  out.U32(kHeaderVersion);
  out.U64(57);
  out.U64(0);
  out.U32(kReaderVersion);
  for (const uint16_t word : {22, 0, 475, 8, 0}) out.U16(word);
  out.Text(std::string("BUILD-0001\0", 11));
  out.U32(count);
  for (const std::string& element : elements) out.U8(kElementKind), out.U32(uint32_t(element.size()));
  for (uint32_t i = 0; i < count; ++i) out.U64(0x1111111111111111ull * (i + 1));
  for (const std::string& element : elements) out.Text(element);
  return start;
}

std::vector<uint8_t> ThreeVersions() {
  Layout out;
  GenericHeader(out);
  const size_t newest = Block(out, {"third", "3b"});
  const size_t middle = Block(out, {"second"});
  const size_t oldest = Block(out, {"first!"});
  out.Patch64(newest, middle - newest);
  out.Patch64(middle, oldest - middle);
  return out.bytes;
}

const bool gSeeds = [] {
  static const std::vector<uint8_t> file = ThreeVersions();
  return ox::fuzz::RegisterSeed("ReadingAnElementFile", file.data(), file.size());
}();

// The file that every input is written to, removed when the program ends.
struct ScratchFile {
  ScratchFile() { bNomFichierTemporaire(path, L"oxf"); }
  ~ScratchFile() { bSupprimeFichier(path); }
  wchar_t path[MAX_PATH] = {};
};

constexpr uint32_t kVersionsAsked = 4;  // the newest (0), then versions 1 to 3

}  // namespace

OX_FUZZ(ReadingAnElementFile) {
  static ScratchFile scratch;
  const HANDLE file = CreateFileW(scratch.path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, data, DWORD(size), &written, nullptr);
  CloseHandle(file);
  for (uint32_t version = 0; version < kVersionsAsked; ++version) {
    CEltProjetFile elements;
    elements.nVersionDemandee = version;
    if (!elements.bOuvreLecture(scratch.path)) continue;
    for (int32_t index = -1; index <= int32_t(elements.nElements); ++index) {
      CFluxMemoire stream;
      elements.nTailleElement(index);
      elements.nPositionElement(index);
      elements.bLitElement(index, stream);
    }
    elements.Ferme();
  }
}
