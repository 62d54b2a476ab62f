// A language function's error goes into the error object of the object through which the VM called it.
#include "core/errors/calling_object_error.h"

#include <gtest/gtest.h>

#include <string>

#include "bridge/component/component_object.h"
#include "core/errors/error_definitions.h"

namespace {

std::wstring Message(const CXError& error) {
  const wchar_t* text = error.pszMessage;
  return text ? text : L"";
}

TEST(CallingObjectError, FillsTheCallersErrorObjectAfresh) {
  IObjetComposante* appelant = new CObjetComposanteBase();
  SignaleErreurObjet(appelant, &gstDescripteurModule, ox::kErrorBlockOverrun, L"10", 8);
  const CXError& error = *appelant->pclGetErreur();
  EXPECT_EQ(error.nNiveau, ox::kErrorLevelFailure);
  EXPECT_EQ(error.nIdentifiant, uint32_t(ox::kErrorBlockOverrun));
  const std::wstring first = Message(error);
  EXPECT_NE(first.find(L"10"), std::wstring::npos) << first;
  EXPECT_NE(first.find(L"8"), std::wstring::npos) << first;

  // A second report replaces the first rather than adding to it; missing arguments read nothing.
  SignaleErreurObjet(appelant, &gstDescripteurModule, 10001u);
  EXPECT_EQ(error.nIdentifiant, 10001u);
  EXPECT_EQ(Message(error).find(L"10 bytes"), std::wstring::npos);
  EXPECT_EQ(error.tabIdTextes.nNombre(), 1);
  appelant->Detruit(1);

  SignaleErreurObjet(nullptr, &gstDescripteurModule, 10001u, L"nobody");  // no caller: nothing to fill
}

}  // namespace
