// The gallery. Until there are controls to show, it loads the library and prints its version.
// usage: gallery [--screenshots FOLDER]
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

using CheckVersionFunction = int(__cdecl*)();

int Run() {
  HMODULE library = LoadLibraryW(L"ox220obj.dll");
  if (!library) {
    fprintf(stderr, "gallery: cannot load ox220obj.dll (error %lu)\n", GetLastError());
    return 1;
  }
  const auto checkVersion = reinterpret_cast<CheckVersionFunction>(GetProcAddress(library, "CheckVersion"));
  if (!checkVersion) {
    fprintf(stderr, "gallery: ox220obj.dll has no CheckVersion\n");
    return 1;
  }
  printf("ox220obj.dll: interface version %d\n", checkVersion());
  FreeLibrary(library);
  return 0;
}

}  // namespace

int main() { return Run(); }
