/*
 * Implements an error object that carries a level, an identifier, message and debug texts, keyed
 * information items and a list of linked errors. Raising an error looks up its definition, loads
 * and formats the message text, then sets the level; failures on the way are written to the debug
 * text. Each object owns its texts, items and linked errors, and `Reinitialise` gives them all
 * back. `Affecte` makes a deep copy through the shared field layout, while `Transfere` takes over
 * the pointers when both objects have the same module number. That number therefore has to be set
 * before either is called.
 */
#include "core/errors/error.h"

#include <windows.h>

#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include <new>
#include <string>

#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"
#include "core/text/host_texts.h"

namespace {

// The reference count of a shared object; it lies on its natural boundary although the record is packed.
volatile LONG* CountOf(COXUnknown* object) {
  // The count is read as the field right after the slot table pointer, at offset 8 in a 64-bit
  // build and 4 in a 32-bit one.
  return reinterpret_cast<volatile LONG*>(reinterpret_cast<char*>(object) + sizeof(void*));
}

constexpr wchar_t kLineBreak[] = L"\r\n";

enum class ItemKind { kText, kValue64, kValue32, kLibraryObject, kPointer, kComInterface, kNothing };

// Decides how an item's 64-bit value is stored and released. `StoreItemValue` and `LibereInfo`
// both rely on it, so a key moved to another kind changes its ownership as well. Keys not listed
// count as text, whose pointer is freed.
ItemKind KindOf(int32_t key) {
  switch (key) {
    case 12:
    case 36:
      return ItemKind::kValue64;
    case 15:
    case 16:
    case 17:
    case 30:
    case 37:
    case 41:
    case 42:
    case 44:
      return ItemKind::kValue32;
    case ox::kInfoLibraryObject:
      return ItemKind::kLibraryObject;
    case 29:
      return ItemKind::kPointer;
    case 38:
    case 43:
      return ItemKind::kComInterface;
    case 34:
    case 35:
      return ItemKind::kNothing;
    default:
      return ItemKind::kText;
  }
}

void* PointerOf(const ox::ErrorInfoItem& item) { return reinterpret_cast<void*>(uintptr_t(item.value)); }

// Whether an error object is a plain `CXError` of this library: its slot table is the class's own. Any other object,
// of this library's derived classes or of another module, is read only through the shared fields.
bool bErreurDeCetteClasse(const ox::ErrorInterface* error) {
  // The model is built on the first call and kept for the life of the process, so its slot table
  // pointer can be compared at any time.
  static const CXError* const modele = new CXError;
  return ox::ErrorFields(error).vtable == ox::ErrorFields(modele).vtable;
}

// Empties another module's error object through its own slots: its texts and linked errors, then its level and
// identifier. Its arrays stay, as only its module can free them.
void ViderParSesSlots(ox::ErrorInterface& error) {
  auto& champs = const_cast<ox::ErrorLayout&>(ox::ErrorFields(&error));
  for (ox::ErrorText* texte :
       {&champs.pszMessage, &champs.pszDebug, &champs.pszComplement, &champs.pszNomModule, &champs.pszVersionModule,
        &champs.pszErreurSysteme, &champs.pszComplement2, &champs.pszComplement3})
    error.LibereTexte(texte);
  error.LibereErreursLiees();
  champs.nNiveau = ox::kErrorLevelNone;
  champs.nIdentifiant = 0;
}

}  // namespace

CXError::CXError() : tabIdTextes(1), tabInfos(1) {
  Initialise();
  nNumeroModule = ox::kThisModuleNumber;
}

CXError::CXError(const CXError& source) : ErrorInterface(source), tabIdTextes(1), tabInfos(1) {
  // The text and link pointers must be null before `Affecte`, which resizes or frees whatever they
  // hold.
  Initialise();
  nNumeroModule = ox::kThisModuleNumber;
  Affecte(source);
}

CXError::CXError(int32_t moduleNumber, CXError& source, bool move) : tabIdTextes(1), tabInfos(1) {
  Initialise();
  // Set before the copy or move, because both compare it with the source's number: `Affecte` to
  // decide whether library objects may be shared, `Transfere` to decide whether pointers may be
  // taken over.
  nNumeroModule = moduleNumber;
  if (move)
    Transfere(source);
  else
    Affecte(source);
}

CXError::~CXError() {
  Reinitialise();
  nNumeroModule = 0;
}

void OXTHISCALL CXError::Detruit(uint32_t flags) {
  // Runs this class's destructor without virtual dispatch; bit 0 of `flags` then frees the
  // storage. A derived class needs its own override for its destructor to run.
  this->CXError::~CXError();
  if (flags & 1) ::operator delete(this);
}

int32_t OXTHISCALL CXError::Release() {
  const LONG count = InterlockedDecrement(CountOf(this));
  if (count == 0) {
    Detruit(1);
    return 0;
  }
  return count;
}

void CXError::AjouteReference() { InterlockedIncrement(CountOf(this)); }

// Texts.

wchar_t* OXTHISCALL CXError::pszDuplique(ox::ErrorText* field, const wchar_t* text) {
  // Overwrites the pointer without freeing the old one, so the field must not own a text when this
  // is called.
  field->psz = pszDupliqueTexte(text);
  return field->psz;
}

// Makes room for `units` characters plus the terminator: 5 units take 12 bytes with two-byte
// characters. A new block is zeroed, while a grown one keeps its text and has undefined contents
// beyond it. On failure the old text is freed and the field becomes null, so callers must not go
// on using the earlier pointer.
wchar_t* OXTHISCALL CXError::pszRedimensionne(ox::ErrorText* field, int32_t units) {
  if (units < 0) units = 0;
  const size_t bytes = (size_t(units) + 1) * sizeof(wchar_t);
  void* block = field->psz ? realloc(field->psz, bytes) : calloc(1, bytes);
  if (!block) {
    free(field->psz);
    field->psz = nullptr;
    return nullptr;
  }
  field->psz = static_cast<wchar_t*>(block);
  return field->psz;
}

wchar_t* OXTHISCALL CXError::pszAffecteTexte(ox::ErrorText* field, const wchar_t* text) {
  // Assigning a field its own pointer changes nothing; a pointer further inside the same block
  // takes the copy below.
  if (field->psz == text) return field->psz;
  if (!text) {
    LibereTexte(field);
    return nullptr;
  }
  const std::wstring copy(text);  // the text may lie in the field's own block
  if (!pszRedimensionne(field, int32_t(copy.size()))) return nullptr;
  memcpy(field->psz, copy.c_str(), (copy.size() + 1) * sizeof(wchar_t));
  return field->psz;
}

wchar_t* OXTHISCALL CXError::pszAjouteTexte(ox::ErrorText* field, const wchar_t* text) {
  if (!text || !text[0]) return field->psz;
  if (!field->psz || !field->psz[0]) return pszAffecteTexte(field, text);
  // Copied first because resizing may move the block that `text` points into.
  const std::wstring copy(text);
  const size_t length = wcslen(field->psz);
  if (!pszRedimensionne(field, int32_t(length + copy.size()))) return nullptr;
  memcpy(field->psz + length, copy.c_str(), (copy.size() + 1) * sizeof(wchar_t));
  return field->psz;
}

void OXTHISCALL CXError::LibereTexte(ox::ErrorText* field) {
  free(field->psz);
  field->psz = nullptr;
}

// Puts the newest text on top: a message "B" prefixed with "A" becomes "A", a line break, then
// "B". An empty message takes the text with no line break.
void CXError::PrefixeTexte(const wchar_t* text) {
  if (!text || !text[0]) return;
  if (!pszMessage.psz || !pszMessage.psz[0]) {
    pszAffecteTexte(&pszMessage, text);
    return;
  }
  std::wstring whole(text);
  whole += kLineBreak;
  whole += pszMessage.psz;
  pszAffecteTexte(&pszMessage, whole.c_str());
}

void CXError::AjouteDebugTexte(const wchar_t* text) {
  if (!text || !text[0]) return;
  // If adding the line break fails, the resize has already dropped the field's text, so the new
  // line is abandoned too.
  if (pszDebug.psz && pszDebug.psz[0] && !pszAjouteTexte(&pszDebug, kLineBreak)) return;
  pszAjouteTexte(&pszDebug, text);
}

void CXError::AjouteDebug(CXError* error, const wchar_t* format, ...) {
  CChaine line;
  va_list arguments;
  va_start(arguments, format);
  line.FormateListe(format, arguments);
  va_end(arguments);
  error->AjouteDebugTexte(line.psz());
}

// Raising.

void CXError::SetErreurArgs(const stDescripteurModule* descriptor, uint32_t identifier,
                            ox::MessageArguments arguments) {
  // Starts from an empty object. `SetErreurV` alone keeps what is there and puts its message above
  // the existing one.
  Reinitialise();
  SetErreurV(descriptor, identifier, arguments);
}

void CXError::SetErreurV(const stDescripteurModule* descriptor, uint32_t identifier, ox::MessageArguments arguments) {
  // Forced, so the module names are those of the latest raise even when an earlier error had
  // filled them.
  FixeModule(descriptor, true);
  const stErrorDef* definition =
      descriptor ? pclChercheDefinition(descriptor->pDefinitions, descriptor->nDefinitions, identifier) : nullptr;
  // Without a definition the object still reports a failure level, and the identifier is named
  // only in the debug text; `nIdentifiant` keeps its previous value.
  if (!definition) {
    nNiveau = ox::kErrorLevelFailure;
    AjouteDebug(this, L"##(CXError)-Pas de definition d'erreur dans gstErrorDef pour l'identifiant <%u>##", identifier);
    return;
  }
  nIdentifiant = identifier;
  SetMessageV(descriptor, definition->nIdTexte, arguments);
  nCodeDefinition = definition->nCodeDefinition;
  // The level is set last because changing it to none clears the whole object, message included.
  SetNiveau(definition->nNiveau);
}

// Takes a message that is already formatted and looks the identifier up in `gstErrorDef` instead
// of a descriptor's table. The module names and the list of text identifiers are left as they are.
void CXError::SetErreurTexte(uint32_t identifier, const wchar_t* message) {
  const stErrorDef* definition = pclChercheDefinition(gstErrorDef.data(), int32_t(gstErrorDef.size()), identifier);
  if (!definition) {
    nNiveau = ox::kErrorLevelFailure;
    AjouteDebug(this, L"##(CXError)-Pas de definition d'erreur dans gstErrorDef pour l'identifiant <%u>##", identifier);
    return;
  }
  nIdentifiant = identifier;
  PrefixeTexte(message);
  nCodeDefinition = definition->nCodeDefinition;
  SetNiveau(definition->nNiveau);
}

namespace {

enum class Fetch { kMissing, kEmpty, kDone };

// Loads and formats a message text; `text` receives the formatted message.
Fetch FetchMessage(const stDescripteurModule* descriptor, uint32_t textIdentifier, ox::MessageArguments arguments,
                   CChaine& text) {
  CChaine raw;
  // A text that cannot be loaded is told apart from one that loads but is empty, or is empty after
  // formatting, so that `bMessageCharge` can write a different debug line for each.
  if (!bChargeTexteHote(descriptor, textIdentifier, raw)) return Fetch::kMissing;
  if (raw.bVide()) return Fetch::kEmpty;
  const int32_t length = FormateMessageSysteme(raw.psz(), text, arguments);
  return length > 0 && !text.bVide() ? Fetch::kDone : Fetch::kEmpty;
}

}  // namespace

bool CXError::bMessageCharge(const stDescripteurModule* descriptor, uint32_t textIdentifier,
                             ox::MessageArguments arguments, CChaine& text) {
  switch (FetchMessage(descriptor, textIdentifier, arguments, text)) {
    case Fetch::kMissing:
      AjouteDebug(this, L"##(CXError)-Ressource <%u> non chargée##", textIdentifier);
      return false;
    case Fetch::kEmpty:
      AjouteDebug(this, L"##(CXError)-Ressource <%u> vide. LastError = <%u>##", textIdentifier,
                  unsigned(GetLastError()));
      return false;
    case Fetch::kDone:
      break;
  }
  return true;
}

void CXError::SetMessageV(const stDescripteurModule* descriptor, uint32_t textIdentifier,
                          ox::MessageArguments arguments) {
  // Not forced: a module name already set stays, so adding a message does not change where the
  // error is said to come from.
  FixeModule(descriptor, false);
  // The identifier goes to the front to match the message, which is prefixed. It is recorded even
  // when the text then fails to load.
  tabIdTextes.Insere(textIdentifier, 0);
  CChaine text;
  if (bMessageCharge(descriptor, textIdentifier, arguments, text)) PrefixeTexte(text.psz());
}

void CXError::AjouteMessageV(const stDescripteurModule* descriptor, uint32_t textIdentifier,
                             ox::MessageArguments arguments) {
  FixeModule(descriptor, false);
  // Appended at the end, as the message itself is, so both lists keep the same order.
  tabIdTextes.Ajoute(textIdentifier);
  CChaine text;
  if (!bMessageCharge(descriptor, textIdentifier, arguments, text)) return;
  if (pszMessage.psz && pszMessage.psz[0] && !pszAjouteTexte(&pszMessage, kLineBreak)) return;
  pszAjouteTexte(&pszMessage, text.psz());
}

void CXError::SetNiveau(int32_t level) {
  // An unchanged level returns first, so asking for none on an object already at none clears
  // nothing.
  if (level == nNiveau) return;
  if (level == ox::kErrorLevelNone) {
    Reinitialise();
    return;
  }
  nNiveau = level;
}

// Fills the module name and version from the descriptor. A null descriptor changes nothing, and
// without `force` a name that is not empty is kept.
void CXError::FixeModule(const stDescripteurModule* descriptor, bool force) {
  if (!descriptor) return;
  if (!force && pszNomModule.psz && pszNomModule.psz[0]) return;
  pszAffecteTexte(&pszNomModule, descriptor->pszNomModule);
  pszAffecteTexte(&pszVersionModule, descriptor->pszVersionModule);
}

void CXError::Reinitialise() {
  LibereTexte(&pszMessage);
  LibereTexte(&pszDebug);
  LibereTexte(&pszComplement);
  LibereTexte(&pszNomModule);
  LibereTexte(&pszVersionModule);
  LibereTexte(&pszErreurSysteme);
  LibereTexte(&pszComplement2);
  LibereTexte(&pszComplement3);
  tabIdTextes.Libere();
  VideInfos();
  LibereErreursLiees();
  // Comes after the releases, since `Initialise` sets the pointers to null without freeing them.
  Initialise();
}

// Resets the plain fields only and frees nothing: on an object that still owns texts or linked
// errors they would leak. The module number, the reference count and the two arrays are not
// touched.
void CXError::Initialise() {
  nNiveau = ox::kErrorLevelNone;
  nIdentifiant = 0;
  nComplement = 0;
  nCodeDefinition = 0;
  nErreurSysteme = 0;
  bMarque = 0;
  nMot1 = 0;
  nMot2 = 0;
  ptabErreursLiees = nullptr;
  pszMessage.psz = nullptr;
  pszDebug.psz = nullptr;
  pszComplement.psz = nullptr;
  pszNomModule.psz = nullptr;
  pszVersionModule.psz = nullptr;
  pszErreurSysteme.psz = nullptr;
  pszComplement2.psz = nullptr;
  pszComplement3.psz = nullptr;
}

ox::ErrorInterface* OXTHISCALL CXError::pclAssigne(const ox::ErrorInterface* source) {
  // The source may be another module's object (the virtual machine's, the host's): only the shared fields are known.
  if (source && source != this) Affecte(ox::ErrorFields(source));
  return this;
}

void CXError::Affecte(const CXError& source) { Affecte(ox::ErrorFields(&source)); }

void CXError::Affecte(const ox::ErrorLayout& source) {
  // Copying an object onto itself would empty its own lists before reading them.
  if (&source == &ox::ErrorFields(this)) return;
  nNiveau = source.nNiveau;
  nIdentifiant = source.nIdentifiant;
  nComplement = source.nComplement;
  pszAffecteTexte(&pszMessage, source.pszMessage.psz);
  pszAffecteTexte(&pszNomModule, source.pszNomModule.psz);
  pszAffecteTexte(&pszVersionModule, source.pszVersionModule.psz);
  pszAffecteTexte(&pszDebug, source.pszDebug.psz);
  pszAffecteTexte(&pszComplement, source.pszComplement.psz);
  nErreurSysteme = source.nErreurSysteme;
  pszAffecteTexte(&pszErreurSysteme, source.pszErreurSysteme.psz);
  pszAffecteTexte(&pszComplement2, source.pszComplement2.psz);
  pszAffecteTexte(&pszComplement3, source.pszComplement3.psz);
  nCodeDefinition = source.nCodeDefinition;
  bMarque = source.bMarque;
  nMot1 = source.nMot1;
  nMot2 = source.nMot2;
  tabIdTextes.Libere();
  const ox::ArrayLayout identifiants = source.tabIdTextes;
  // The source's arrays are read through their raw count and data pointer, because the source may
  // have been built by another module.
  for (int32_t i = 0; i < identifiants.count; ++i)
    tabIdTextes.Ajoute(static_cast<const uint32_t*>(identifiants.data)[i]);
  VideInfos();
  const ox::ArrayLayout infos = source.tabInfos;
  for (int32_t i = 0; i < infos.count; ++i) {
    const ox::ErrorInfoItem item = static_cast<const ox::ErrorInfoItem*>(infos.data)[i];
    // A library object is shared only between errors with the same module number; otherwise the
    // item is left out of the copy.
    if (item.key == ox::kInfoLibraryObject && source.nNumeroModule != nNumeroModule) continue;
    // `SetInfo` reads numbers through a pointer, so their address is passed, while other kinds
    // pass the stored pointer itself. A 32-bit number lies in the low half of the value, which
    // comes first in little-endian memory, so the first four bytes give it back.
    if (KindOf(item.key) == ItemKind::kValue64 || KindOf(item.key) == ItemKind::kValue32)
      SetInfo(item.key, &item.value);
    else
      SetInfo(item.key, PointerOf(item));
  }
  LibereErreursLiees();
  if (const ox::ArrayLayout* liees = source.ptabErreursLiees) {
    // Linked errors are copied, not moved, and with `noMessage` set, because the message copied
    // above already holds whatever the first link added to it. Their own links follow by
    // recursion.
    for (int32_t i = 0; i < liees->count; ++i)
      AjouteErreurLiee(static_cast<ox::ErrorInterface* const*>(liees->data)[i], 0, 1);
  }
}

void CXError::Transfere(CXError& source) {
  if (&source == this) return;
  if (source.nNumeroModule != nNumeroModule) {
    // Texts belong to the heap of the module that built the object: copy them across, then clear the source.
    Affecte(source);
    source.Reinitialise();
    return;
  }
  // Frees what this object owns before its pointers are replaced.
  Reinitialise();
  nNiveau = source.nNiveau;
  nIdentifiant = source.nIdentifiant;
  nComplement = source.nComplement;
  nCodeDefinition = source.nCodeDefinition;
  nErreurSysteme = source.nErreurSysteme;
  bMarque = source.bMarque;
  nMot1 = source.nMot1;
  nMot2 = source.nMot2;
  // Each exchange leaves the source's pointer null, so the final `Reinitialise` on the source
  // cannot free a text that now belongs here.
  pszMessage = std::exchange(source.pszMessage, {});
  pszDebug = std::exchange(source.pszDebug, {});
  pszComplement = std::exchange(source.pszComplement, {});
  pszNomModule = std::exchange(source.pszNomModule, {});
  pszVersionModule = std::exchange(source.pszVersionModule, {});
  pszErreurSysteme = std::exchange(source.pszErreurSysteme, {});
  pszComplement2 = std::exchange(source.pszComplement2, {});
  pszComplement3 = std::exchange(source.pszComplement3, {});
  tabIdTextes = std::move(source.tabIdTextes);
  tabInfos = std::move(source.tabInfos);
  ptabErreursLiees = source.ptabErreursLiees;
  // Must precede the reset of the source, which would otherwise destroy the linked errors just
  // taken over.
  source.ptabErreursLiees = nullptr;
  source.Reinitialise();
}

// Information items.

bool CXError::bChercheInfo(int32_t key, int32_t* index) const {
  // `index` may be null when only the presence of the key matters; it is not written when the key
  // is absent.
  for (int32_t i = 0; i < tabInfos.nNombre(); ++i)
    if (tabInfos[i].key == key) {
      if (index) *index = i;
      return true;
    }
  return false;
}

void CXError::LibereInfo(ox::ErrorInfoItem& item) {
  switch (KindOf(item.key)) {
    case ItemKind::kText: {
      ox::ErrorText text{static_cast<wchar_t*>(PointerOf(item))};
      LibereTexte(&text);
      break;
    }
    case ItemKind::kLibraryObject:
      // `Adopt` takes over the reference the item holds without adding one, and `Reset` gives it
      // back, balancing the increment made in `StoreItemValue`.
      ox::Reference<COXUnknown>::Adopt(static_cast<COXUnknown*>(PointerOf(item))).Reset();
      break;
    case ItemKind::kComInterface:
      // The item's reference ends here.
      ox::ComPtr<IUnknown>(static_cast<IUnknown*>(PointerOf(item))).reset();
      break;
    default:
      break;
  }
  // Leaves no stale pointer behind. The key stays, so `SetInfo` can refill the same slot.
  item.value = 0;
}

// Fills an item without releasing what it held, so a reused item must go through `LibereInfo`
// first. `value` is a string for text, the address of the number for the two numeric kinds, and
// the object or pointer itself for the others.
void CXError::StoreItemValue(ox::ErrorInfoItem& item, int32_t key, const void* value) {
  item.key = key;
  item.reserved = 0;
  switch (KindOf(key)) {
    case ItemKind::kText: {
      ox::ErrorText text{nullptr};
      pszDuplique(&text, static_cast<const wchar_t*>(value));
      item.value = int64_t(uintptr_t(text.psz));
      break;
    }
    case ItemKind::kValue64:
      memcpy(&item.value, value, sizeof(int64_t));
      break;
    case ItemKind::kValue32: {
      int32_t word;
      memcpy(&word, value, sizeof word);
      // Widening keeps the sign: -1 is stored as a 64-bit -1.
      item.value = word;
      break;
    }
    case ItemKind::kLibraryObject:
      InterlockedIncrement(CountOf(const_cast<COXUnknown*>(static_cast<const COXUnknown*>(value))));
      item.value = int64_t(uintptr_t(value));
      break;
    case ItemKind::kPointer:
      item.value = int64_t(uintptr_t(value));
      break;
    case ItemKind::kComInterface:
      const_cast<IUnknown*>(static_cast<const IUnknown*>(value))->AddRef();
      item.value = int64_t(uintptr_t(value));
      break;
    case ItemKind::kNothing:
      break;
  }
}

void CXError::SetInfo(int32_t key, const void* value) {
  // Null values and keys outside the accepted range are ignored, so an existing item cannot be
  // removed by passing null.
  if (!value || key < ox::kInfoFirstKey || key > ox::kInfoLastKey) return;
  if (KindOf(key) == ItemKind::kNothing) return;
  int32_t index = -1;
  if (bChercheInfo(key, &index)) {
    ox::ErrorInfoItem& item = tabInfos[index];
    // Releasing before storing could destroy the object if the item held its last reference, so
    // setting the same object again changes nothing.
    if (key == ox::kInfoLibraryObject && PointerOf(item) == value) return;
    LibereInfo(item);
    StoreItemValue(item, key, value);
    return;
  }
  ox::ErrorInfoItem item{};
  StoreItemValue(item, key, value);
  try {
    tabInfos.Ajoute(item);
  } catch (...) {
    // The item already owns a text copy or a reference at this point; a failed append must give it
    // back before the exception goes on.
    LibereInfo(item);
    throw;
  }
}

void CXError::VideInfos() {
  // Goes from the end so that removing an item does not shift those still to be visited.
  for (int32_t i = tabInfos.nNombre() - 1; i >= 0; --i) {
    LibereInfo(tabInfos[i]);
    tabInfos.Supprime(i);
  }
  tabInfos.Libere();
}

// Linked errors.

void OXTHISCALL CXError::AjouteErreurLiee(ox::ErrorInterface* source, int32_t move, int32_t noMessage) {
  if (!source) return;
  CXError* linked = nullptr;
  try {
    // The array is created with the first linked error, so a null pointer means there are none.
    if (!ptabErreursLiees) ptabErreursLiees = new CTableau<CXError*>(10);
    if (bErreurDeCetteClasse(source)) {
      linked = new CXError(nNumeroModule, *static_cast<CXError*>(source), move != 0);
    } else {
      // Another module's object: copied through the shared fields; a move then empties its texts and links through
      // its own slots, since they belong to its module's heap.
      linked = new CXError;
      // Replaces the default number before the copy, so that `Affecte` compares the source with
      // the owner's module.
      linked->nNumeroModule = nNumeroModule;
      linked->Affecte(ox::ErrorFields(source));
      if (move) ViderParSesSlots(*source);
    }
    ptabErreursLiees->Ajoute(linked);
  } catch (const std::bad_alloc&) {
    // When memory runs out the new link is destroyed and the call returns without reporting it;
    // links added earlier stay.
    if (linked) linked->Detruit(1);
    return;
  }
  // Only the first linked error adds its message to this one's. With the message "A", a first link
  // "B" gives "A", a line break, then "B"; a second link "C" changes nothing.
  if (!noMessage && ptabErreursLiees->nNombre() == 1 && linked->pszMessage.psz) {
    if (pszMessage.psz && pszMessage.psz[0] && !pszAjouteTexte(&pszMessage, kLineBreak)) return;
    pszAjouteTexte(&pszMessage, linked->pszMessage.psz);
  }
}

void OXTHISCALL CXError::LibereErreursLiees() {
  if (!ptabErreursLiees) return;
  // Destroyed directly instead of through `Release`, since the list owns each linked error
  // whatever its reference count.
  for (CXError* linked : *ptabErreursLiees) linked->Detruit(1);
  delete ptabErreursLiees;
  ptabErreursLiees = nullptr;
}

// System error.

void CXError::SetErreurSysteme(int32_t code) {
  // The code is stored first because `ChargeTexteSysteme` reads it from the field. A code of zero
  // drops the text.
  nErreurSysteme = code;
  if (code)
    ChargeTexteSysteme();
  else
    LibereTexte(&pszErreurSysteme);
}

void CXError::ChargeTexteSysteme() {
  wchar_t* buffer = nullptr;
  // The system allocates the buffer and stores its address through the cast pointer. Inserts are
  // ignored because system messages can contain placeholders such as %1 and no arguments are
  // supplied.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      DWORD(nErreurSysteme), ox::kLocaleUserDefaultLanguage, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (length == 0 || !buffer) {
    if (buffer) LocalFree(buffer);
    LibereTexte(&pszErreurSysteme);
    return;
  }
  // Copied into the field's own block, which is later released with `free`, whereas the system's
  // buffer has to go back through `LocalFree`.
  pszAffecteTexte(&pszErreurSysteme, buffer);
  LocalFree(buffer);
}

// The exception type.

void OXTHISCALL _CXErrorModule1::Detruit(uint32_t flags) {
  // Same protocol as `CXError::Detruit`, repeated here so that destruction through the virtual
  // slot starts at the derived destructor.
  this->_CXErrorModule1::~_CXErrorModule1();
  if (flags & 1) ::operator delete(this);
}
