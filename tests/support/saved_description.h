// What in-process tests of a control's description record read back: the part the control writes after the common
// one, and a value as its text.
#ifndef TESTS_SUPPORT_SAVED_DESCRIPTION_H_
#define TESTS_SUPPORT_SAVED_DESCRIPTION_H_

#include <stdint.h>

#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "core/streams/memory_stream.h"

namespace ox::test {

// The control's own part of its description, as the library writes it: the whole description less its common part.
inline std::vector<uint8_t> Saved(CChamp& control) {
  CFluxMemoire complet;
  control.SauveDescriptionType(complet);
  CFluxMemoire commun;
  control.SauveDescription(commun, &control);
  const uint8_t* p = complet.pDonnees();
  return std::vector<uint8_t>(p + commun.nTaille(), p + complet.nTaille());
}

// A value as its text; the empty text when it has none.
inline std::wstring Text(const CValeur& value) {
  CValeur holder;
  const wchar_t* text = pszValeurEnChaine(value, holder);
  return text ? text : L"";
}

}  // namespace ox::test

#endif  // TESTS_SUPPORT_SAVED_DESCRIPTION_H_
