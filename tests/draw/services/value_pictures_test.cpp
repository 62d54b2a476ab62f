// Pictures that values refer to: the standard icons cut from the library's strip, the object operation of a
// value, and image resources replaced by their bytes.
#include <gtest/gtest.h>

#include <stdio.h>

#include <string>
#include <vector>

#include <ox220obj/vm_composite_object.h>

#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_module_request.h"
#include "draw/frames/frame_fixture.h"
#include "draw/services/standard_icons.h"
#include "draw/services/value_pictures.h"

namespace ox::test {
namespace {

// Pictures reach a value as bytes, and these tests read them back through BytesOf to see which
// picture or source was used. Icon tests need a painter and an installed drawing module: they draw
// the saved icon and compare it with the strip it was cut from. Resource tests use fakes whose
// sources each give a different three-letter text, so the text that arrives names the source that
// won. The object test follows reference counts instead of bytes.
std::vector<uint8_t> BytesOf(const CValeur& value) {
  CChaineVMA bytes;
  if (value.nGetTamponVM(bytes) != 0) return {};
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.pTexte());
  return std::vector<uint8_t>(data, data + bytes.nLongueur());
}

TEST(StandardIcons, CodesPickTheirCellOfTheStrip) {
  const struct {
    int32_t code, cell;
  } cases[] = {{0, 0},      {2, 3},      {14, 23},    {55, 39},    {110, 142},  {112, 144},  {119, 0},
               {10001, 23}, {10002, 23}, {20001, 3},  {20006, 3},  {30001, 8},  {40001, 39}, {40002, 0},
               {-1, -1},    {120, -1},   {10000, -1}, {10003, -1}, {20007, -1}, {30002, -1}, {40003, -1}};
  // Codes do not map to cells by arithmetic: 2 gives 3 and 110 gives 142. The cases on both sides
  // of a range's end, such as 119 and 120 or 20006 and 20007, fix where the codes stop; -1 means
  // no cell.
  for (const auto& c : cases) EXPECT_EQ(nCelluleIconeStandard(c.code), c.cell) << c.code;
}

class StandardIconTest : public PainterTest {
 protected:
  void SetUp() override {
    if (!painter) GTEST_SKIP() << "no drawing module";
    Allocateur();
    RemplaceSourceModuleDessin(&HostDrawingModule);
  }
  // GoogleTest runs this even after a skip or a failed test, so the replaced source does not stay
  // behind for later tests.
  void TearDown() override { RemplaceSourceModuleDessin(nullptr); }
};

// The icon of code 40001 is cell 39 of the strip: its saved picture shows the same pixels as that cell of the
// bitmap resource.
TEST_F(StandardIconTest, AnIconIsItsCellSavedInTheFormat) {
  CValeur icon;
  ASSERT_TRUE(pclImageIconeStandard(40001, kImageFormatMemory, icon));
  const std::vector<uint8_t> png = BytesOf(icon);
  // Also guards the index below: a PNG signature is 8 bytes long and has 'P' as its second.
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');

  IImagePeintre* decoded = pclCreeImagePeintre();
  ASSERT_NE(decoded, nullptr);
  ASSERT_TRUE(decoded->bChargeMemoire(png.data(), uint32_t(png.size()), kImageFormatMemory, 0));
  EXPECT_EQ(decoded->nGetLargeur(), 16);
  EXPECT_EQ(decoded->nGetHauteur(), 16);
  // The same rectangle serves as source and destination, so pixels land one to one and can be
  // compared without scaling.
  const RectPeintre zone{0, 0, 16, 16};
  painter->DessinePartieImage(decoded, &zone, &zone, nullptr);
  decoded->nLibere();

  // LR_CREATEDIBSECTION keeps the resource's own colours instead of mapping them to the display,
  // which the exact comparison needs.
  const ox::GdiObject<HBITMAP> strip(static_cast<HBITMAP>(LoadImageW(
      GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kBitmapIconesStandard), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  ASSERT_TRUE(strip);
  const ox::MemoryDc stripMemory(CreateCompatibleDC(nullptr));
  const HDC stripDc = stripMemory.get();
  const ox::ScopedSelect selected(stripDc, strip.get());
  int same = 0, drawn = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Cells are 16 pixels wide, so cell 39 starts at x = 624.
      const COLORREF expected = GetPixel(stripDc, 39 * 16 + x, y);
      if (expected == RGB(0, 0, 0)) continue;  // transparent: what was there shows
      ++drawn;
      if (bitmap.Pixel(x, y) == expected) ++same;
    }
  }
  // Without a minimum, a strip cell that is entirely black would make the equality below pass with
  // 0 of 0.
  EXPECT_GT(drawn, 20);
  EXPECT_EQ(same, drawn);
}

TEST_F(StandardIconTest, UnknownCodesAndFormatsLeaveTheValue) {
  CValeur value;
  // An integer has type code 8; reading that code after the refusals shows that the value was not
  // turned into a byte string.
  value.SetEntier(7);
  EXPECT_FALSE(pclImageIconeStandard(120, kImageFormatMemory, value));
  EXPECT_FALSE(pclImageIconeStandard(40001, 99, value)) << "a format no saver knows";
  EXPECT_EQ(value.nCode(), 8);
  RemplaceSourceModuleDessin(nullptr);
  // Code 0 does have a cell, so the refusal can come only from the missing module.
  EXPECT_FALSE(pclImageIconeStandard(0, kImageFormatMemory, value)) << "no drawing module";
}

// Counts references without deleting itself at zero, because it lives inside a Composite on the
// test's stack.
struct SubObject : IObjetVMInterface {
  int32_t OXSTDCALL nAjouteReference() override { return ++references; }
  int32_t OXSTDCALL nLibereReference() override { return --references; }
  void* OXSTDCALL pGetInterface() override { return nullptr; }
  int32_t references = 1;
};

struct Composite : IObjetVMComposite {
  int32_t OXSTDCALL nAjouteReference() override { return ++references; }
  int32_t OXSTDCALL nLibereReference() override { return --references; }
  IObjetVMInterface* OXSTDCALL pclGetSousObjet() override {
    // The caller receives its own reference and must release it.
    sub.nAjouteReference();
    return &sub;
  }
  int32_t OXSTDCALL nGetVersion() override { return 8; }
  int32_t references = 1;
  SubObject sub;
};

TEST(ValueObjectOperation, AnswersTheThirdOperationOfTheHeldObject) {
  Composite object;
  {
    CValeur value;
    value.SetType6F(&object);
    // The answer is the sub-object's address as a number, and it carries a reference: the count
    // goes from 1 to 2, and the release below brings it back to 1.
    EXPECT_EQ(nOperationObjetValeur(value), reinterpret_cast<OXMOT>(&object.sub));
    object.sub.nLibereReference();
  }
  EXPECT_EQ(object.sub.references, 1);
  EXPECT_EQ(nOperationObjetValeur(CValeur()), OXMOT(0));
  CValeur number;
  number.SetEntier(3);
  EXPECT_EQ(nOperationObjetValeur(number), OXMOT(0));
}

// An archive and a resource whose every source can be switched on and off.
struct FakeArchive : ArchiveRessources {
  // Fills the bytes whatever flags it returns, so a loader that ignored a refusal would show MOD
  // instead of the entry's ENT.
  uint32_t nChargeImageModule(const wchar_t* name, int64_t, const SIZE& size, int32_t format,
                              std::vector<uint8_t>& bytes) override {
    asked = std::wstring(name) + L"@" + std::to_wstring(size.cx) + L"x" + std::to_wstring(size.cy) + L"/" +
            std::to_wstring(format);
    bytes = {'M', 'O', 'D'};
    return moduleFlags;
  }
  bool bLitEntree(const wchar_t*, int64_t, std::vector<uint8_t>& bytes) override {
    if (!entryOpens) return false;
    bytes = {'E', 'N', 'T'};
    return true;
  }
  uint32_t moduleFlags = 1;
  bool entryOpens = true;
  std::wstring asked;
};

struct FakeResource : RessourceImage {
  const wchar_t* pszFichier() const override { return file.c_str(); }
  const wchar_t* pszNomArchive() const override { return L"logo.png"; }
  int64_t nPositionArchive() const override { return 0; }
  ArchiveRessources* pclArchive() const override { return archive; }
  uint8_t nDrapeaux() const override { return flags; }
  const std::vector<uint8_t>& OctetsIntegres() const override { return embedded; }
  const std::vector<uint8_t>& OctetsMemoire() const override { return memory; }
  std::wstring file;
  ArchiveRessources* archive = nullptr;
  uint8_t flags = 0;
  std::vector<uint8_t> embedded{'I', 'N', 'T'};
  std::vector<uint8_t> memory{'M', 'E', 'M'};
};

// The value starts as text so that its change to a byte string is visible even when nothing loads.
// Format 3 is fixed here, which is why the archive's record of the request ends in "/3".
std::string Loaded(RessourceImage* resource, uint32_t options, uint32_t kind, const SIZE* size, bool* result) {
  CValeur value;
  value.SetChaine(L"logo");
  *result = bChargeRessourceImageDe(resource, value, 3, size, options, kind);
  EXPECT_EQ(value.nCode(), 28) << "the value always becomes a byte string";
  const std::vector<uint8_t> bytes = BytesOf(value);
  return std::string(bytes.begin(), bytes.end());
}

TEST(ImageResources, TheFirstSourceThatGivesBytesWins) {
  Allocateur();
  const SIZE size{32, 24};
  FakeArchive archive;
  FakeResource resource;
  resource.archive = &archive;
  bool result = false;

  EXPECT_EQ(Loaded(nullptr, 0, 0, nullptr, &result), "");
  EXPECT_FALSE(result) << "no resource object";

  // The flag and the option must both be present: with both, MEM comes before the archive; with
  // the flag alone, the archive answers.
  resource.flags = kRessourceImageEnMemoire;
  EXPECT_EQ(Loaded(&resource, kOptionImageMemoire, 3, &size, &result), "MEM");
  EXPECT_TRUE(result);
  EXPECT_EQ(Loaded(&resource, 0, 3, &size, &result), "MOD") << "the in-memory image needs the option";
  EXPECT_EQ(archive.asked, L"logo.png@32x24/3");
  resource.flags = 0;

  // The module is asked when a size is given and the kind is not 4, and its bytes count with flags
  // 0x01. With 0x101 or 0x200, without a size, or for kind 4, the archive's entry is read instead.
  const struct {
    uint32_t kind, moduleFlags;
    bool withSize;
    const char* expected;
  } archiveCases[] = {
      {7, 0x01, true, "MOD"},  {0x20005, 0x01, true, "MOD"}, {4, 0x01, true, "ENT"},
      {3, 0x01, false, "ENT"}, {3, 0x101, true, "ENT"},      {3, 0x200, true, "ENT"},
  };
  for (const auto& c : archiveCases) {
    archive.moduleFlags = c.moduleFlags;
    EXPECT_EQ(Loaded(&resource, 0, c.kind, c.withSize ? &size : nullptr, &result), c.expected)
        << c.kind << " " << c.moduleFlags;
    EXPECT_TRUE(result);
  }
  archive.entryOpens = false;
  // The embedded bytes are still INT here, yet the result is empty: a resource with an archive
  // does not fall back on them.
  EXPECT_EQ(Loaded(&resource, 0, 4, &size, &result), "");
  EXPECT_FALSE(result) << "an entry that does not open";

  // Without an archive the order becomes the file, then the embedded bytes.
  resource.archive = nullptr;
  wchar_t path[MAX_PATH];
  GetTempPathW(MAX_PATH, path);
  resource.file = std::wstring(path) + L"ox_image_resource.bin";
  FILE* file = _wfopen(resource.file.c_str(), L"wb");
  ASSERT_NE(file, nullptr);
  fwrite("FIL", 1, 3, file);
  fclose(file);
  EXPECT_EQ(Loaded(&resource, 0, 3, &size, &result), "FIL");
  EXPECT_TRUE(result);
  DeleteFileW(resource.file.c_str());
  EXPECT_EQ(Loaded(&resource, 0, 3, nullptr, &result), "INT") << "a missing file falls back on the embedded bytes";
  EXPECT_EQ(Loaded(&resource, 0, 3, &size, &result), "INT") << "the drawing module cannot scale a missing file either";
  EXPECT_TRUE(result);
  // With the file gone and no embedded bytes, no source is left, and the load reports failure with
  // an empty byte string.
  resource.embedded.clear();
  EXPECT_EQ(Loaded(&resource, 0, 3, nullptr, &result), "");
  EXPECT_FALSE(result);
}

}  // namespace
}  // namespace ox::test
