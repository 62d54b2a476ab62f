#include "runtime/persistence_store.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

namespace ox::host {

int32_t OXSTDCALL PersistenceStore::nEcrit(const wchar_t* cle, const wchar_t* nom, const wchar_t* valeur, OXMOT,
                                           void*) {
  std::lock_guard guard(m_lock);
  m_values[Key(cle, nom)] = valeur ? valeur : L"";
  Save();
  return 0;
}

OXBOOL OXSTDCALL PersistenceStore::bLit(const wchar_t* cle, const wchar_t* nom, wchar_t** valeur, const wchar_t* defaut,
                                        OXMOT, void*) {
  std::lock_guard guard(m_lock);
  auto it = m_values.find(Key(cle, nom));
  *valeur = _wcsdup(it != m_values.end() ? it->second.c_str() : (defaut ? defaut : L""));
  return *valeur != nullptr;
}

void OXSTDCALL PersistenceStore::LibereTexte(wchar_t* texte) { free(texte); }

int32_t OXSTDCALL PersistenceStore::nEcritAnsi(const wchar_t* cle, const wchar_t* nom, const char* valeur, uint32_t,
                                               OXMOT, void*) {
  std::lock_guard guard(m_lock);
  m_ansi[Key(cle, nom)] = valeur ? valeur : "";
  Save();
  return 0;
}

OXBOOL OXSTDCALL PersistenceStore::bLitAnsi(const wchar_t* cle, const wchar_t* nom, char** valeur, uint32_t,
                                            const char* defaut, OXMOT, void*) {
  std::lock_guard guard(m_lock);
  auto it = m_ansi.find(Key(cle, nom));
  *valeur = _strdup(it != m_ansi.end() ? it->second.c_str() : (defaut ? defaut : ""));
  return *valeur != nullptr;
}

void OXSTDCALL PersistenceStore::LibereTexteAnsi(char* texte) { free(texte); }

void PersistenceStore::Open(const std::wstring& file) {
  std::lock_guard guard(m_lock);
  m_file = file;
  m_values.clear();
  m_ansi.clear();
  Load();
}

std::wstring PersistenceStore::Key(const wchar_t* cle, const wchar_t* nom) {
  return std::wstring(cle ? cle : L"") + L'\x1F' + (nom ? nom : L"");
}

void PersistenceStore::Save() const {
  FILE* file = _wfopen(m_file.c_str(), L"wb");
  if (!file) return;
  auto put = [file](const void* bytes, uint32_t size) {
    fwrite(&size, sizeof size, 1, file);
    if (size) fwrite(bytes, 1, size, file);
  };
  for (const auto& [key, value] : m_values) {
    fputc(0, file);
    put(key.data(), static_cast<uint32_t>(key.size() * sizeof(wchar_t)));
    put(value.data(), static_cast<uint32_t>(value.size() * sizeof(wchar_t)));
  }
  for (const auto& [key, value] : m_ansi) {
    fputc(1, file);
    put(key.data(), static_cast<uint32_t>(key.size() * sizeof(wchar_t)));
    put(value.data(), static_cast<uint32_t>(value.size()));
  }
  fclose(file);
}

void PersistenceStore::Load() {
  FILE* file = _wfopen(m_file.c_str(), L"rb");
  if (!file) return;
  auto get = [file](std::string& bytes) {
    uint32_t size = 0;
    if (fread(&size, sizeof size, 1, file) != 1 || size > (1u << 24)) return false;
    bytes.resize(size);
    return size == 0 || fread(bytes.data(), 1, size, file) == size;
  };
  for (int kind; (kind = fgetc(file)) != EOF;) {
    std::string key;
    std::string value;
    if (!get(key) || !get(value) || key.size() % 2) break;
    std::wstring wideKey(key.size() / 2, L'\0');
    memcpy(wideKey.data(), key.data(), key.size());
    if (kind == 1) {
      m_ansi[wideKey] = value;
    } else if (value.size() % 2 == 0) {
      std::wstring wide(value.size() / 2, L'\0');
      memcpy(wide.data(), value.data(), value.size());
      m_values[wideKey] = wide;
    }
  }
  fclose(file);
}

PersistenceStore& ThePersistence() {
  static PersistenceStore persistence;
  return persistence;
}

}  // namespace ox::host
