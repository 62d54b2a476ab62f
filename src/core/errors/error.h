// The library's error object, the exception type of its errors and the module descriptor through which a
// module takes part in the error system.
#ifndef CORE_ERRORS_ERROR_H_
#define CORE_ERRORS_ERROR_H_

#include <stdarg.h>
#include <stdint.h>

#include <ox220obj/error.h>

#include "core/containers/growable_array.h"
#include "core/text/message_arguments.h"

class CChaine;
struct stErrorDef;

// Fetches a text of a module's text table: fills the request and answers true when found.
struct stRequeteTexte;
using PFN_TROUVE_TEXTE = int32_t (*)(stRequeteTexte* request);

// The descriptor of a module in the error system. Its first six fields serve the errors; the rest belong to
// the component description that the library hands to the virtual machine.
struct stDescripteurModule {
  const stErrorDef* pDefinitions;
  int32_t nDefinitions;
  int32_t nNumeroModule;
  const wchar_t* pszNomModule;
  const wchar_t* pszVersionModule;
  PFN_TROUVE_TEXTE pfnTrouveTexte;
  void* pfnInitialise;
  void* pfnTermine;
  int32_t nUn;
  void* pfnObjet;
  int32_t nZero;
  void* pfnInfo;
  void* pfnExecution;
  int32_t nReserve[3];
};

// This library's descriptor (module number 1, "ox220obj.dll", "22.0.475.8"); defined with the component
// description.
extern const stDescripteurModule gstDescripteurModule;

namespace ox {
constexpr int32_t kThisModuleNumber = 1;
constexpr uint32_t kLocaleUserDefaultLanguage = 0x400;  // the language of system error texts
// The keys of the information items whose value the error object manages itself.
enum ErrorInfoKey : int32_t {
  kInfoFileName = 1,        // the file whose operation failed
  kInfoLibraryObject = 21,  // a reference-counted object; crosses only between errors of one module
  kInfoFirstKey = 1,
  kInfoLastKey = 44,
};
}  // namespace ox

#pragma pack(push, 1)

// Describes one failure: a level, an error number and its definition code, the user's message (several joined
// by CR LF), the developer's debug lines, the module that set it, the message text identifiers, typed
// information items, the system error behind it and the errors linked to it.
//
// The object's fields are the byte-packed layout shared by every module of the runtime (`ox::ErrorLayout`),
// and its texts are allocated through its own slots. It is raised in two ways: by filling an error object that
// the caller gave (`SetErreur`), or by throwing `_CXErrorModule1`. Handlers catch `CXError&`.
//
// The fields are packed: read them by value (`int32_t(error.nCodeDefinition)`), never through a reference or
// a pointer to one, since most of them are not on their natural boundary. The object itself is.
class alignas(void*) CXError : public ox::ErrorInterface {
 public:
  CXError();
  CXError(const CXError& source);
  template <typename... Args>
  CXError(const stDescripteurModule* descriptor, uint32_t identifier, const Args&... args) : CXError() {
    nNumeroModule = descriptor->nNumeroModule;
    ox::AvecArgumentsMessage([&](ox::MessageArguments list) { SetErreurArgs(descriptor, identifier, list); }, args...);
  }
  // A linked error: built for module `moduleNumber`, moved out of `source` when `move` is set, else copied.
  CXError(int32_t moduleNumber, CXError& source, bool move);
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): Affecte returns at once on itself.
  CXError& operator=(const CXError& source) {
    Affecte(source);
    return *this;
  }
  ~CXError();

  // Slots.
  void OXTHISCALL Detruit(uint32_t flags) override;
  int32_t OXTHISCALL Release() override;
  wchar_t* OXTHISCALL pszDuplique(ox::ErrorText* field, const wchar_t* text) override;
  wchar_t* OXTHISCALL pszRedimensionne(ox::ErrorText* field, int32_t units) override;
  wchar_t* OXTHISCALL pszAffecteTexte(ox::ErrorText* field, const wchar_t* text) override;
  wchar_t* OXTHISCALL pszAjouteTexte(ox::ErrorText* field, const wchar_t* text) override;
  void OXTHISCALL LibereTexte(ox::ErrorText* field) override;
  void OXTHISCALL AjouteErreurLiee(ox::ErrorInterface* source, int32_t move, int32_t noMessage) override;
  void OXTHISCALL LibereErreursLiees() override;
  ox::ErrorInterface* OXTHISCALL pclAssigne(const ox::ErrorInterface* source) override;
  void AjouteReference();

  // Raising. The message arguments, texts or integers, are taken in order by the message text's inserts %1,
  // %2 ...; the call passes their count along, so that a text asking for more than were given reads no
  // garbage (`FormateMessageSysteme`).
  // Clears the error, then sets it from the definition of the identifier.
  template <typename... Args>
  static void SetErreur(CXError* error, const stDescripteurModule* descriptor, uint32_t identifier,
                        const Args&... args) {
    ox::AvecArgumentsMessage([&](ox::MessageArguments list) { error->SetErreurArgs(descriptor, identifier, list); },
                             args...);
  }
  void SetErreurArgs(const stDescripteurModule* descriptor, uint32_t identifier, ox::MessageArguments arguments);
  // Sets a further error without clearing: its message goes in front of the messages already there.
  template <typename... Args>
  static void AjouteErreur(CXError* error, const stDescripteurModule* descriptor, uint32_t identifier,
                           const Args&... args) {
    ox::AvecArgumentsMessage([&](ox::MessageArguments list) { error->SetErreurV(descriptor, identifier, list); },
                             args...);
  }
  void SetErreurV(const stDescripteurModule* descriptor, uint32_t identifier, ox::MessageArguments arguments);
  // As `SetErreurV` on this library's definitions, with the given text as the message.
  void SetErreurTexte(uint32_t identifier, const wchar_t* message);
  // Fetches, formats and puts a message in front of the message (`SetMessage`) or after it (`AjouteMessage`).
  template <typename... Args>
  static void SetMessage(CXError* error, const stDescripteurModule* descriptor, uint32_t textIdentifier,
                         const Args&... args) {
    ox::AvecArgumentsMessage([&](ox::MessageArguments list) { error->SetMessageV(descriptor, textIdentifier, list); },
                             args...);
  }
  void SetMessageV(const stDescripteurModule* descriptor, uint32_t textIdentifier, ox::MessageArguments arguments);
  template <typename... Args>
  static void AjouteMessage(CXError* error, const stDescripteurModule* descriptor, uint32_t textIdentifier,
                            const Args&... args) {
    ox::AvecArgumentsMessage(
        [&](ox::MessageArguments list) { error->AjouteMessageV(descriptor, textIdentifier, list); }, args...);
  }
  void AjouteMessageV(const stDescripteurModule* descriptor, uint32_t textIdentifier, ox::MessageArguments arguments);
  // Appends a printf-style debug line (`%s` is UTF-16 text).
  static void AjouteDebug(CXError* error, const wchar_t* format, ...);
  void AjouteDebugTexte(const wchar_t* text);
  void PrefixeTexte(const wchar_t* text);
  void SetNiveau(int32_t level);
  void FixeModule(const stDescripteurModule* descriptor, bool force);
  // Frees everything and returns to the cleared state (level 1, no identifier).
  void Reinitialise();
  void Initialise();
  void Affecte(const CXError& source);
  // Copies an error object of any module, read through the fields that every module's object shares.
  void Affecte(const ox::ErrorLayout& source);
  // Moves the source's content here; the source is left cleared.
  void Transfere(CXError& source);

  // Information items, linked errors and system error.
  void SetInfo(int32_t key, const void* value);
  bool bChercheInfo(int32_t key, int32_t* index) const;
  void LibereInfo(ox::ErrorInfoItem& item);
  void VideInfos();
  void SetErreurSysteme(int32_t code);
  void ChargeTexteSysteme();

  bool bEchec() const { return nNiveau == ox::kErrorLevelFailure; }
  bool bVide() const { return nNiveau == ox::kErrorLevelNone; }
  int32_t nNombreErreursLiees() const { return ptabErreursLiees ? ptabErreursLiees->nNombre() : 0; }
  CXError* pclErreurLiee(int32_t index) const { return (*ptabErreursLiees)[index]; }

  // The shared fields, in their fixed order (see `ox::ErrorLayout`).
  int32_t nNiveau;
  uint32_t nIdentifiant;
  ox::ErrorText pszMessage;
  ox::ErrorText pszDebug;
  ox::ErrorText pszComplement;
  ox::ErrorText pszNomModule;
  ox::ErrorText pszVersionModule;
  uint8_t bMarque;
  int32_t nCodeDefinition;
  CTableau<uint32_t> tabIdTextes;
  CTableau<ox::ErrorInfoItem> tabInfos;
  int32_t nErreurSysteme;
  ox::ErrorText pszErreurSysteme;
  ox::ErrorText pszComplement2;
  uint16_t nMot1;
  uint16_t nMot2;
  CTableau<CXError*>* ptabErreursLiees;
  ox::ErrorText pszComplement3;
  int32_t nNumeroModule;
  int32_t nComplement;

 private:
  // The formatted message text, or a debug line saying why there is none.
  bool bMessageCharge(const stDescripteurModule* descriptor, uint32_t textIdentifier, ox::MessageArguments arguments,
                      CChaine& text);
  void StoreItemValue(ox::ErrorInfoItem& item, int32_t key, const void* value);
};

// The exception type of this library's errors, thrown by value and caught as `CXError&`.
class _CXErrorModule1 : public CXError {
 public:
  template <typename... Args>
  explicit _CXErrorModule1(uint32_t identifier, const Args&... args) {
    Reinitialise();
    ox::AvecArgumentsMessage([&](ox::MessageArguments list) { SetErreurV(&gstDescripteurModule, identifier, list); },
                             args...);
  }
  _CXErrorModule1(const _CXErrorModule1&) = default;
  void OXTHISCALL Detruit(uint32_t flags) override;
};

#pragma pack(pop)

#endif  // CORE_ERRORS_ERROR_H_
