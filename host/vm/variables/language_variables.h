// The language variables of the stand-in VM that controls are bound to: arrays, lists of values, sequences that
// can only be walked, and plain values that cannot be walked at all. A test makes them, binds a control to one by
// name and reads back what the control wrote into its elements. The library reaches them through the runtime
// interface (find by name, append an element) and the element interfaces of <ox220obj/vm_elements.h>; they fail
// honestly: an unknown name, an index out of range, an element whose variable went or shrank.
#ifndef OX220VM_VARIABLES_LANGUAGE_VARIABLES_H
#define OX220VM_VARIABLES_LANGUAGE_VARIABLES_H

#include <stdint.h>

#include <functional>
#include <string>
#include <vector>

#include "host.h"

class CContexteQF;
class CValeur;
class CXError;
class IElementVM;
class ISourceVM;
class IVariableVM;

namespace ox::host {

// What a variable offers to a walk:
// - an array: indexed collection A (version 4 by default);
// - a list of values: indexed collection B (version 3 by default);
// - a sequence: the VM's enumerator-like interface and its extended enumerator, nothing indexed;
// - a plain value: nothing.
enum class VariableKind { kArray, kList, kSequence, kPlainValue };

struct LanguageVariable {
  VariableKind kind = VariableKind::kArray;
  // The members of each element, as texts (a simple value has one member).
  std::vector<std::vector<std::wstring>> elements;
  // The names of the members, in order; a member that has none is reached by its index only.
  std::vector<std::wstring> memberNames;
  // The collection's version, 0 for the kind's own; the capability words that it answers from version 4 (an array)
  // or 3 (a list) on.
  int32_t version = 0;
  int32_t capability1 = 1;
  int32_t capability2 = 1;
  // The size that the variable's description declares, 0 for none.
  int32_t declaredSize = 0;
};

// Makes or replaces a variable (the name compared without case); elements handed out of a replaced one fail from
// then on. A name "Parent[i].Member" makes the array held by the member of the parent's i-th element (from 1); a
// member array that was never made is empty.
OX_HOST_API void SetVariable(const std::wstring& name, LanguageVariable variable);
OX_HOST_API void ClearVariables();
// The count of elements, -1 for an unknown variable.
OX_HOST_API int32_t VariableCount(const std::wstring& name);
// A member of an element as a text; empty when there is none.
OX_HOST_API std::wstring VariableMember(const std::wstring& name, int32_t element, int32_t member = 0);
// Keeps the first `count` elements, as code of the application would while a control walks it.
OX_HOST_API void ShrinkVariable(const std::wstring& name, int32_t count);
// The variables' objects alive: variables, walks, collections and elements handed to the library.
OX_HOST_API int32_t LiveVariableObjects();

// ---- The data links of controls
// The expressions of the application that controls' data links run, by number: given the data context that is
// current, the text of the value, or false with the reason. An empty function withdraws it.
using Expression = std::function<bool(CContexteQF* context, std::wstring& text)>;
OX_HOST_API void SetExpression(int32_t number, Expression code);
// The data context that the library made current for the code that runs, null for none.
OX_HOST_API CContexteQF* CurrentDataContext();
// The current data context of each expression that ran and of each read that a control made with the context
// current (the library's calls that make one current), in order.
OX_HOST_API std::vector<CContexteQF*> DataContextsMadeCurrent();

// The runtime interface's side. The application's data sources are its array variables: each element a record,
// its members the items.
IVariableVM* FindVariable(const wchar_t* name);
ISourceVM* FindSource(const wchar_t* name, CXError* error);
CXError* VariableError();
int32_t AppendElement(IVariableVM* variable, IElementVM** element, CXError* error);
CContexteQF* ExchangeDataContext(CContexteQF* context);
void RunExpression(int32_t number, CContexteQF* context, CValeur* destination, CXError* error);

}  // namespace ox::host

#endif  // OX220VM_VARIABLES_LANGUAGE_VARIABLES_H
