// In-process tests of a control's description record that read it back into a new control of the same type: the
// whole description copied, and the control's common part read with another version word after it.
#ifndef TESTS_SUPPORT_DESCRIPTION_COPY_H_
#define TESTS_SUPPORT_DESCRIPTION_COPY_H_

#include <gtest/gtest.h>

#include <stdint.h>

#include "controls/base/control.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"
#include "support/new_control.h"

namespace ox::test {

// A new control of the control's type that has read the control's whole description, as a window's loader hands it
// over (after the type word), with one reference for the caller; every byte must be read. Null, and a failure that
// names the error and where the reading stood, when the description is refused.
template <class Control>
Control* CopyThroughDescription(Control& control) {
  CFluxMemoire stream;
  control.SauveDescriptionType(stream);
  stream.Positionne(0, ox::kSeekFromStart);
  ox::nLitMot(stream);  // the type word, which whoever makes a control reads
  auto* copy = static_cast<Control*>(NewControl(control.nGetTypeChamp()));
  if (!copy) return nullptr;
  try {
    copy->ChargeDescriptionType(stream);
  } catch (CXError& error) {
    copy->nLibereReference();
    ADD_FAILURE() << error.nIdentifiant << " at " << stream.nPosition() << " of " << stream.nTaille();
    return nullptr;
  }
  EXPECT_EQ(stream.nReste(), 0u);
  return copy;
}

// The error's number when a new control of the control's type reads the control's common part followed by that
// version word and nothing more; 0 when it reads it.
inline uint32_t VersionAloneError(CChamp& control, uint32_t version) {
  CFluxMemoire stream;
  control.SauveDescription(stream, &control);
  stream.EcritEntier(version);
  stream.Positionne(0, ox::kSeekFromStart);
  ox::nLitMot(stream);
  CChamp* other = NewControl(control.nGetTypeChamp());
  if (!other) return ~0u;
  uint32_t error = 0;
  try {
    other->ChargeDescriptionType(stream);
  } catch (CXError& e) {
    error = e.nIdentifiant;
  }
  other->nLibereReference();
  return error;
}

}  // namespace ox::test

#endif  // TESTS_SUPPORT_DESCRIPTION_COPY_H_
