#include "support/persisted_settings.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace ox::test {
namespace {

// Calls `use` with the key (its setting's name cut off) and the value of each text setting of that name in the
// file; false when there is no file.
template <class Use>
bool ForEachSetting(const std::wstring& file, const std::wstring& name, Use use) {
  FILE* f = _wfopen(file.c_str(), L"rb");
  if (!f) return false;
  auto get = [f](std::string& bytes) {
    uint32_t size = 0;
    if (fread(&size, sizeof size, 1, f) != 1 || size > (1u << 20)) return false;
    bytes.resize(size);
    return size == 0 || fread(bytes.data(), 1, size, f) == size;
  };
  const std::wstring suffix = L'\x1F' + name;
  for (int kind; (kind = fgetc(f)) != EOF;) {
    std::string key;
    std::string value;
    if (!get(key) || !get(value)) break;
    if (kind != 0) continue;
    const std::wstring wideKey(reinterpret_cast<const wchar_t*>(key.data()), key.size() / 2);
    if (wideKey.size() >= suffix.size() && wideKey.compare(wideKey.size() - suffix.size(), suffix.size(), suffix) == 0)
      use(wideKey.substr(0, wideKey.size() - suffix.size()),
          std::wstring(reinterpret_cast<const wchar_t*>(value.data()), value.size() / 2));
  }
  fclose(f);
  return true;
}

}  // namespace

std::wstring Persisted(const std::wstring& file, const std::wstring& name) {
  std::wstring found = L"(none)";
  if (!ForEachSetting(file, name, [&](const std::wstring&, const std::wstring& value) { found = value; }))
    return L"(no file)";
  return found;
}

std::wstring PersistedKey(const std::wstring& file, const std::wstring& name) {
  std::wstring found;
  ForEachSetting(file, name, [&](const std::wstring& key, const std::wstring&) { found = key; });
  return found;
}

}  // namespace ox::test
