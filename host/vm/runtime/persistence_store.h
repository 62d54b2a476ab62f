// The stand-in VM's persistence service: text values by (relative key, name), kept in a file that every write
// rewrites, so that a later process (or a later offer of the service) reads them back.
#ifndef OX220VM_RUNTIME_PERSISTENCE_STORE_H
#define OX220VM_RUNTIME_PERSISTENCE_STORE_H

#include <stdint.h>

#include <map>
#include <mutex>
#include <string>

#include <ox220obj/persistence.h>

namespace ox::host {

// The one store that the module directory hands out under "Persistance".
class PersistenceStore final : public IPersistance {
 public:
  int32_t OXSTDCALL nLibere() override { return 0; }
  int32_t OXSTDCALL nEcrit(const wchar_t* cle, const wchar_t* nom, const wchar_t* valeur, OXMOT, void*) override;
  // A missing value answers the caller's default.
  OXBOOL OXSTDCALL bLit(const wchar_t* cle, const wchar_t* nom, wchar_t** valeur, const wchar_t* defaut, OXMOT,
                        void*) override;
  void OXSTDCALL LibereTexte(wchar_t* texte) override;
  void OXSTDCALL DebutGroupe() override {}
  void OXSTDCALL FinGroupe() override {}
  int32_t OXSTDCALL nEcritAnsi(const wchar_t* cle, const wchar_t* nom, const char* valeur, uint32_t, OXMOT,
                               void*) override;
  OXBOOL OXSTDCALL bLitAnsi(const wchar_t* cle, const wchar_t* nom, char** valeur, uint32_t, const char* defaut, OXMOT,
                            void*) override;
  void OXSTDCALL LibereTexteAnsi(char* texte) override;

  // The store now kept in the file: what it holds is read from it.
  void Open(const std::wstring& file);

 private:
  static std::wstring Key(const wchar_t* cle, const wchar_t* nom);
  // Records: kind byte (0 text, 1 8-bit), then the key and the value, each a 32-bit byte count and its bytes.
  void Save() const;
  void Load();

  std::mutex m_lock;
  std::wstring m_file;
  std::map<std::wstring, std::wstring> m_values;
  std::map<std::wstring, std::string> m_ansi;
};

PersistenceStore& ThePersistence();

}  // namespace ox::host

#endif  // OX220VM_RUNTIME_PERSISTENCE_STORE_H
