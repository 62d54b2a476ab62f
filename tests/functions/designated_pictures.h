// Picture files that the language functions are given as the VM designates files: a red and a blue one written to
// the temporary folder, and a designation of a block in memory, which the functions do not read.
#ifndef FUNCTIONS_DESIGNATED_PICTURES_H_
#define FUNCTIONS_DESIGNATED_PICTURES_H_

#include <windows.h>

#include <string>

#include <ox220obj/file_designation.h>
#include <ox220obj/functions.h>

#include "calls/function_calls.h"
#include "support/bmp_file.h"

namespace ox::test {

// The files are named after `prefix` and deleted with the object.
struct DesignatedPictures {
  explicit DesignatedPictures(const std::wstring& prefix)
      : redPath(WriteTemporaryFile(prefix + L"_red.bmp", BmpFile(16, 16, RGB(255, 0, 0)))),
        bluePath(WriteTemporaryFile(prefix + L"_blue.bmp", BmpFile(16, 16, RGB(0, 0, 255)))) {
    red.pszChemin = redPath.c_str();
    blue.pszChemin = bluePath.c_str();
    inMemory.nDrapeaux = kDesignationBlocMemoire;
  }
  ~DesignatedPictures() {
    for (const std::wstring* path : {&redPath, &bluePath})
      if (!path->empty()) DeleteFileW(path->c_str());
  }
  DesignatedPictures(const DesignatedPictures&) = delete;
  DesignatedPictures& operator=(const DesignatedPictures&) = delete;

  bool Written() const { return !redPath.empty() && !bluePath.empty(); }
  // A designation as the argument of a call.
  static ox::host::Argument File(const DesignationFichierVM& designation) {
    return ox::host::Argument::Object(&designation, arg::kFileDesignation);
  }

  const std::wstring redPath;
  const std::wstring bluePath;
  DesignationFichierVM red{};
  DesignationFichierVM blue{};
  DesignationFichierVM inMemory{};
};

}  // namespace ox::test

#endif  // FUNCTIONS_DESIGNATED_PICTURES_H_
