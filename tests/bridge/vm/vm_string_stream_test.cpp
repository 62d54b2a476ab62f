// Virtual-machine strings read from a memory stream.
#include <gtest/gtest.h>

#include <string>

#include "bridge/support/test_vm_services.h"
#include "bridge/vm/vm_string.h"
#include "core/streams/memory_stream.h"

namespace {

TEST(VmStringStream, ReadsTaggedLegacyAndEmptyTexts) {
  ox::test::Allocateur();
  CFluxMemoire stream;
  // The two writes differ in their flag as well as their text, and the reads below have to take
  // back both forms.
  stream.EcritChaineUTF8(L"caf\x00E9", false);
  stream.EcritChaineUTF8(L"", true);
  const char legacy[] = "old\xE9";
  // sizeof counts the terminating zero, so five bytes go out: o, l, d, 0xE9 and 0.
  stream.Ecrit(legacy, sizeof legacy);
  stream.Positionne(0, ox::kSeekFromStart);

  // The target starts with a text, so the first read has to replace it and the second has to empty
  // it.
  CChaineVM text(L"previous");
  ASSERT_TRUE(stream.bLitChaineVM(text));
  EXPECT_EQ(std::wstring(text.pszTexte(), size_t(text.nLongueur())), L"caf\x00E9");
  ASSERT_TRUE(stream.bLitChaineVM(text));
  EXPECT_TRUE(text.bEstVide());
  ASSERT_TRUE(stream.bLitChaineVM(text));
  EXPECT_EQ(std::wstring(text.pszTexte(), size_t(text.nLongueur())), L"old\x00E9");
  EXPECT_FALSE(stream.bLitChaineVM(text));  // nothing left
  EXPECT_EQ(stream.nPosition(), stream.nTaille());
}

}  // namespace
