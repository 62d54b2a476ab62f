/*
 * Builds and manages reference-counted error objects whose memory layout matches the shared
 * ErrorLayout, which the compile-time checks enforce. Each text field owns its own malloc block,
 * so the text methods must allocate, resize and free with the same C heap functions. An object
 * starts with one reference; the last Release goes through Detruit to the destructor, which frees
 * the texts.
 */
#include "runtime/host_error.h"

#include <windows.h>

#include <stddef.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

namespace ox::host {

namespace {
// Null stays null, and a failed allocation gives null too. The size counts the terminator: "abc"
// takes (3 + 1) * 2 = 8 bytes.
wchar_t* Copy(const wchar_t* text) {
  if (!text) return nullptr;
  const size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
  auto* block = static_cast<wchar_t*>(malloc(bytes));
  if (block) memcpy(block, text, bytes);
  return block;
}

// The object keeps the shared layout: each field at the offset that readers of the boundary use. The class has a
// table of virtual operations, so it is not standard-layout; its fields are still laid out in order.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winvalid-offsetof"
#define OX_SAME_OFFSET(field) static_assert(offsetof(HostError, field) == offsetof(ErrorLayout, field), #field)
OX_SAME_OFFSET(nNiveau);
OX_SAME_OFFSET(nIdentifiant);
OX_SAME_OFFSET(pszMessage);
OX_SAME_OFFSET(bMarque);
OX_SAME_OFFSET(nCodeDefinition);
OX_SAME_OFFSET(tabIdTextes);
OX_SAME_OFFSET(nErreurSysteme);
OX_SAME_OFFSET(ptabErreursLiees);
OX_SAME_OFFSET(nComplement);
#undef OX_SAME_OFFSET
#pragma clang diagnostic pop
// Catches what the offset checks miss, such as a field added at the end.
static_assert(sizeof(HostError) == sizeof(ErrorLayout));
}  // namespace

HostError::HostError(uint32_t identifier, const std::wstring& message) : nIdentifiant(identifier) {
  nRef = 1;
  pszMessage.psz = Copy(message.c_str());
  pszNomModule.psz = Copy(L"ox220vm.dll");
}

HostError::~HostError() { FreeTexts(); }

void HostError::FreeTexts() {
  for (ErrorText* field : {&pszMessage, &pszDebug, &pszComplement, &pszNomModule, &pszVersionModule, &pszErreurSysteme,
                           &pszComplement2, &pszComplement3})
    LibereTexte(field);
}

// Bit 0 asks for the object's own memory to go as well. Without it only the texts go, and their
// pointers become null, so a later destructor run frees nothing twice.
void OXTHISCALL HostError::Detruit(uint32_t flags) {
  if (flags & 1) {
    delete this;
  } else {
    FreeTexts();
  }
}

int32_t OXTHISCALL HostError::Release() {
  const LONG count = InterlockedDecrement(reinterpret_cast<volatile LONG*>(&nRef));
  if (count == 0) {
    Detruit(1);
    // The object is gone here, so no member may be read.
    return 0;
  }
  return count;
}

wchar_t* OXTHISCALL HostError::pszDuplique(ErrorText* field, const wchar_t* text) {
  field->psz = text ? Copy(text) : nullptr;
  return field->psz;
}

// The size excludes the terminator: 5 units allocate 12 bytes and put the zero at index 5. If
// realloc fails, the old block stays in place and is returned.
wchar_t* OXTHISCALL HostError::pszRedimensionne(ErrorText* field, int32_t units) {
  if (units < 0) units = 0;
  void* block = realloc(field->psz, (size_t(units) + 1) * sizeof(wchar_t));
  if (!block) return field->psz;
  field->psz = static_cast<wchar_t*>(block);
  field->psz[units] = 0;
  return field->psz;
}

wchar_t* OXTHISCALL HostError::pszAffecteTexte(ErrorText* field, const wchar_t* text) {
  if (field->psz == text) return field->psz;
  // Copying before freeing lets the text point inside the field's current block.
  wchar_t* copy = Copy(text);
  free(field->psz);
  field->psz = copy;
  return copy;
}

wchar_t* OXTHISCALL HostError::pszAjouteTexte(ErrorText* field, const wchar_t* text) {
  if (!text) return field->psz;
  if (!field->psz) return pszAffecteTexte(field, text);
  std::wstring joined = std::wstring(field->psz) + text;
  return pszAffecteTexte(field, joined.c_str());
}

void OXTHISCALL HostError::LibereTexte(ErrorText* field) {
  free(field->psz);
  field->psz = nullptr;
}

void OXTHISCALL HostError::AjouteErreurLiee(ErrorInterface*, int32_t, int32_t) {}

void OXTHISCALL HostError::LibereErreursLiees() {}

ErrorInterface* OXTHISCALL HostError::pclAssigne(const ErrorInterface* source) {
  if (!source || source == this) return this;
  // These text pointers still belong to the source, so each one is duplicated below. This object
  // keeps its own reference count.
  ErrorLayout fields;
  memcpy(&fields, static_cast<const void*>(source), sizeof fields);
  nNiveau = fields.nNiveau;
  nIdentifiant = fields.nIdentifiant;
  nCodeDefinition = fields.nCodeDefinition;
  nErreurSysteme = fields.nErreurSysteme;
  pszAffecteTexte(&pszMessage, fields.pszMessage.psz);
  pszAffecteTexte(&pszDebug, fields.pszDebug.psz);
  pszAffecteTexte(&pszNomModule, fields.pszNomModule.psz);
  pszAffecteTexte(&pszVersionModule, fields.pszVersionModule.psz);
  pszAffecteTexte(&pszErreurSysteme, fields.pszErreurSysteme.psz);
  return this;
}

}  // namespace ox::host
