// The VM's own error objects: what the stand-in VM answers when it refuses a request of the library (a window
// description it does not hold, a window object it cannot make). They have the shared layout of error objects,
// and their texts live on the VM's heap.
#ifndef OX220VM_RUNTIME_HOST_ERROR_H
#define OX220VM_RUNTIME_HOST_ERROR_H

#include <stdint.h>

#include <memory>
#include <string>

#include <ox220obj/error.h>

namespace ox::host {

#pragma pack(push, 1)
class HostError final : public ErrorInterface {
 public:
  HostError(uint32_t identifier, const std::wstring& message);
  ~HostError();
  HostError(const HostError&) = delete;
  HostError& operator=(const HostError&) = delete;

  void OXTHISCALL Detruit(uint32_t flags) override;
  int32_t OXTHISCALL Release() override;
  wchar_t* OXTHISCALL pszDuplique(ErrorText* field, const wchar_t* text) override;
  wchar_t* OXTHISCALL pszRedimensionne(ErrorText* field, int32_t units) override;
  wchar_t* OXTHISCALL pszAffecteTexte(ErrorText* field, const wchar_t* text) override;
  wchar_t* OXTHISCALL pszAjouteTexte(ErrorText* field, const wchar_t* text) override;
  void OXTHISCALL LibereTexte(ErrorText* field) override;
  // The VM keeps no linked errors: a linked error is dropped.
  void OXTHISCALL AjouteErreurLiee(ErrorInterface* source, int32_t move, int32_t noMessage) override;
  void OXTHISCALL LibereErreursLiees() override;
  ErrorInterface* OXTHISCALL pclAssigne(const ErrorInterface* source) override;

  // The fields after the count, in the shared order.
  int32_t nNiveau = kErrorLevelFailure;
  uint32_t nIdentifiant = 0;
  ErrorText pszMessage{};
  ErrorText pszDebug{};
  ErrorText pszComplement{};
  ErrorText pszNomModule{};
  ErrorText pszVersionModule{};
  uint8_t bMarque = 0;
  int32_t nCodeDefinition = 0;
  ArrayLayout tabIdTextes{nullptr, sizeof(uint32_t), 0, 0, 1, 0, nullptr};
  ArrayLayout tabInfos{nullptr, sizeof(ErrorInfoItem), 0, 0, 1, 0, nullptr};
  int32_t nErreurSysteme = 0;
  ErrorText pszErreurSysteme{};
  ErrorText pszComplement2{};
  uint16_t nMot1 = 0;
  uint16_t nMot2 = 0;
  ArrayLayout* ptabErreursLiees = nullptr;
  ErrorText pszComplement3{};
  int32_t nNumeroModule = kVmModuleNumber;
  int32_t nComplement = 0;

  // The number of the module that builds these objects.
  static constexpr int32_t kVmModuleNumber = 2;

 private:
  void FreeTexts();
};
#pragma pack(pop)

// Owns one reference to a VM error object: the reference is given back when the holder goes or takes another.
struct HostErrorRelease {
  void operator()(HostError* error) const { error->Release(); }
};
using OwnedHostError = std::unique_ptr<HostError, HostErrorRelease>;

}  // namespace ox::host

#endif  // OX220VM_RUNTIME_HOST_ERROR_H
