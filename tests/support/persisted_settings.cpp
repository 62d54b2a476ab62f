#include "support/persisted_settings.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace ox::test {

std::wstring Persisted(const std::wstring& file, const std::wstring& name) {
  FILE* f = _wfopen(file.c_str(), L"rb");
  if (!f) return L"(no file)";
  auto get = [f](std::string& bytes) {
    uint32_t size = 0;
    if (fread(&size, sizeof size, 1, f) != 1 || size > (1u << 20)) return false;
    bytes.resize(size);
    return size == 0 || fread(bytes.data(), 1, size, f) == size;
  };
  std::wstring found = L"(none)";
  for (int kind; (kind = fgetc(f)) != EOF;) {
    std::string key;
    std::string value;
    if (!get(key) || !get(value)) break;
    if (kind != 0) continue;
    const std::wstring wideKey(reinterpret_cast<const wchar_t*>(key.data()), key.size() / 2);
    const std::wstring suffix = L'\x1F' + name;
    if (wideKey.size() >= suffix.size() && wideKey.compare(wideKey.size() - suffix.size(), suffix.size(), suffix) == 0)
      found.assign(reinterpret_cast<const wchar_t*>(value.data()), value.size() / 2);
  }
  fclose(f);
  return found;
}

}  // namespace ox::test
