// Project element files from untrusted bytes: the generic header, the chain of versioned element headers and their
// element tables, every version asked for and every element read. Links, counts and sizes that lie end in an
// error, never in a read elsewhere.
#include <windows.h>

#include <string>
#include <vector>

#include "core/files/file_system.h"
#include "core/files/project_element_file.h"
#include "core/files/project_element_layout.h"
#include "core/streams/memory_stream.h"
#include "core/system/owned_handle.h"
#include "support/fuzz.h"

namespace {

constexpr uint32_t kProjectType = 260;

// Three versions, newest first in the chain.
std::vector<uint8_t> ThreeVersions() {
  ox::test::Octets out;
  ox::test::EnteteGenerique(out, kProjectType);
  const size_t newest = ox::test::Bloc(out, {"third", "3b"});
  const size_t middle = ox::test::Bloc(out, {"second"});
  const size_t oldest = ox::test::Bloc(out, {"first!"});
  out.patch64(newest, middle - newest);
  out.patch64(middle, oldest - middle);
  return out.v;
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
  {
    const ox::FileHandle file(CreateFileW(scratch.path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    if (!file) return;
    DWORD written = 0;
    WriteFile(file.get(), data, DWORD(size), &written, nullptr);
  }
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
