// What in-process tests of a control's description record write and read back: a whole description made of a new
// control's common part and an own part written by an authored part, its loading, the part the control writes after
// the common one, and a value as its text.
#ifndef TESTS_SUPPORT_SAVED_DESCRIPTION_H_
#define TESTS_SUPPORT_SAVED_DESCRIPTION_H_

#include <gtest/gtest.h>

#include <stdint.h>

#include <string>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_factory.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"
#include "record_writer.h"
#include "support/property_access.h"

namespace ox::test {

// A whole description: the common part that a new control of the kind (the blank) writes, then the given own part;
// the stream is left after the type word, where the window's loader hands it over.
inline void Describe(CFluxMemoire& flux, CChamp& blank, const std::vector<uint8_t>& own) {
  blank.SauveDescription(flux, &blank);
  if (!own.empty()) flux.Ecrit(own.data(), uint32_t(own.size()));
  flux.nRembobine();
  nLitMot(flux);
}

// Loads the own part into the control after the blank's common part; the error's number, 0 when it loaded. The
// bytes left unread go to `reste` when it is given; otherwise none may be left.
inline uint32_t LoadOwnPart(CChamp& control, CChamp& blank, const std::vector<uint8_t>& own,
                            uint32_t* reste = nullptr) {
  CFluxMemoire flux;
  Describe(flux, blank, own);
  try {
    control.ChargeDescriptionType(flux);
  } catch (CXError& e) {
    return e.nIdentifiant;
  }
  if (reste)
    *reste = flux.nReste();
  else
    EXPECT_EQ(flux.nReste(), 0u);
  return 0;
}

// The same after the common part of a new control of the control's type.
inline uint32_t Load(CChamp& control, const std::vector<uint8_t>& own, uint32_t* reste = nullptr) {
  CObjet* pclObjet = nullptr;
  EXPECT_EQ(pclCreeChampParType(control.nGetTypeChamp(), &pclObjet), S_OK);
  if (!pclObjet) return ~0u;
  CChamp* blank = pclObjet->pclGetChamp();
  const uint32_t error = LoadOwnPart(control, *blank, own, reste);
  blank->nLibereReference();
  return error;
}

// The own part that an authored part writes, after the common part.
template <class Part>
std::vector<uint8_t> OwnPart(const Part& part) {
  ox::authoring::RecordWriter out;
  part.WriteOwn(out);
  return out.Take();
}

// The control's own part of its description, as the library writes it: the whole description less its common part.
inline std::vector<uint8_t> Saved(CChamp& control) {
  CFluxMemoire complet;
  control.SauveDescriptionType(complet);
  CFluxMemoire commun;
  control.SauveDescription(commun, &control);
  const uint8_t* p = complet.pDonnees();
  return std::vector<uint8_t>(p + commun.nTaille(), p + complet.nTaille());
}

}  // namespace ox::test

#endif  // TESTS_SUPPORT_SAVED_DESCRIPTION_H_
