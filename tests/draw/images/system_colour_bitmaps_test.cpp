// The library's recoloured pictures: key colours replaced at chosen pixels, one shared bitmap or file per
// resource and colour set while the image module allows it, and the per-owner image caches.
#include <gtest/gtest.h>

#include <ox220obj/image_module.h>
#include <ox220obj/module_manager.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/vm_module_service.h>

#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "core/colours/colour.h"
#include "core/system/owned_handle.h"
#include "draw/images/system_colour_bitmaps.h"
#include "draw/images/system_image_caches.h"

namespace {

// Checks the recoloured strips by reading a row of a holder's pixels and comparing it with tables
// of expected colours. Plain tests run without an application context, where each holder makes its
// own bitmap; SystemBitmapTest installs a HostModuleManager in a context, so that the image module
// can allow or refuse sharing. Sharing shows in equal shared handles and in the global counts of
// shared bitmaps and files. Those counts span the process, so a holder that outlived its test
// would upset the next one.
constexpr uint32_t kPaletteStrip = 7901;  // also the "BIN" file
constexpr uint32_t kTrueColourStrip = 7902;
constexpr uint32_t kMissing = 7999;
constexpr int kStripWidth = 8;

// Seven distinct replacements, in replacement order.
constexpr uint32_t kColours[ox::kReplacementCount] = {RGB(1, 2, 3),      RGB(10, 20, 30),    RGB(40, 50, 60),
                                                      RGB(70, 80, 90),   RGB(100, 110, 120), RGB(130, 140, 150),
                                                      RGB(160, 170, 180)};
// What each column of the strip becomes with them: the first white is not the last one and stays white.
constexpr COLORREF kRecoloured[kStripWidth] = {kColours[1], RGB(255, 255, 255), kColours[2], kColours[3],
                                               kColours[4], kColours[5],        kColours[6], kColours[0]};
// The strip's own colours, column by column. The palette strip's entries 0 to 7 follow the same
// order, which lets the file test compare palette entries with columns.
constexpr COLORREF kOriginal[kStripWidth] = {RGB(128, 128, 128), RGB(255, 255, 255), RGB(192, 192, 192),
                                             RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(255, 0, 0),
                                             RGB(0, 0, 0),       RGB(255, 255, 255)};

HINSTANCE Self() { return GetModuleHandleW(nullptr); }

// Reads row 1 through a memory context, where GetPixel gives RGB values even for a palette bitmap.
// The selection is declared after the context, so it is undone first and the bitmap is free again
// before the context goes.
std::vector<COLORREF> Row(HBITMAP bitmap) {
  std::vector<COLORREF> row;
  const ox::MemoryDc dc(CreateCompatibleDC(nullptr));
  const ox::ScopedSelect selected(dc.get(), bitmap);
  for (int x = 0; x < kStripWidth; ++x) row.push_back(GetPixel(dc.get(), x, 1));
  return row;
}

std::vector<COLORREF> Expected(const COLORREF* colours) { return {colours, colours + kStripWidth}; }

// The host's modules, asked afresh at each request as the library's module manager does; the image module can be
// made to refuse sharing.
IServiceModulesVM* HostModules() {
  // Loaded once and not freed, so the function pointer found below stays valid for the whole run.
  // A null result makes the fixture skip its tests.
  static HMODULE host = LoadLibraryW(L"ox220vm.dll");
  if (!host) return nullptr;
  using ModuleServiceFunction = IServiceModulesVM* (*)();
  // The lookup uses the mangled C++ name, which does not encode the return type: a change of that
  // type in the host would still be found here and called wrongly.
  static auto service = reinterpret_cast<ModuleServiceFunction>(GetProcAddress(host, "_ZN2ox4host13ModuleServiceEv"));
  return service ? service() : nullptr;
}

// Wraps the host's image module and forwards the loading calls, but answers 1 to nRefusePartage,
// which stops sharing. Saving, encoding and the filter text are stubs that return 0 or null
// without reaching the inner module.
class RefusingImageModule final : public IModuleImage {
 public:
  explicit RefusingImageModule(IModuleImage* inner) : inner_(inner) {}
  // The wrapper keeps no count of its own: one call gives back the inner module and deletes the
  // wrapper, so it must be called exactly once for each wrapper handed out.
  void OXSTDCALL Libere() override {
    inner_->Libere();
    delete this;
  }
  IImageChargee* OXSTDCALL pclChargeImage(const wchar_t* name, int32_t zero) override {
    return inner_->pclChargeImage(name, zero);
  }
  IImageChargee* OXSTDCALL pclChargeImageDrapeaux(const wchar_t* name, uint32_t flags, int32_t zero) override {
    return inner_->pclChargeImageDrapeaux(name, flags, zero);
  }
  const wchar_t* OXSTDCALL pszChargeOctets(const void* bytes, uint32_t size) override {
    return inner_->pszChargeOctets(bytes, size);
  }
  const wchar_t* OXSTDCALL pszChargeBloc(const void* block, uint32_t size, int32_t format) override {
    return inner_->pszChargeBloc(block, size, format);
  }
  const wchar_t* OXSTDCALL pszChargeFichier(const wchar_t* name) override { return inner_->pszChargeFichier(name); }
  const wchar_t* OXSTDCALL pszChargeSource(void* source, const wchar_t* name) override {
    return inner_->pszChargeSource(source, name);
  }
  IImageChargee* OXSTDCALL pclChargeImageSource(void* source, const wchar_t* name, uint32_t flags,
                                                CXError* error) override {
    return inner_->pclChargeImageSource(source, name, flags, error);
  }
  int32_t OXSTDCALL nRefusePartage() override { return 1; }
  IImagePeintre* OXSTDCALL pclCreeImageBitmap(HBITMAP bitmap) override { return inner_->pclCreeImageBitmap(bitmap); }
  void OXSTDCALL SetPalette(int32_t mode, HPALETTE palette) override { inner_->SetPalette(mode, palette); }
  int32_t OXSTDCALL nSauveBitmap(HBITMAP, const wchar_t*, int32_t, OXMOT, CXError*) override { return 0; }
  int32_t OXSTDCALL nEncodeBitmap(HBITMAP, int32_t, OXMOT, ITampon*, CXError*) override { return 0; }
  const wchar_t* OXSTDCALL pszGetFiltre(int32_t) override { return nullptr; }

 private:
  IModuleImage* inner_;
};

class HostModuleManager : public ox::testing::FakeModuleManager {
 public:
  bool refuseSharing = false;
  // Needs the host to be loaded, which SetUp has checked. The key is compared by its text, not its
  // address, and the cast from void* is right only for the image module's key. Each request under
  // refuseSharing gets a new wrapper, which the caller ends with Libere.
  void* OXSTDCALL pclGetInterface(int32_t n1, int32_t n2, const wchar_t* key, CXError* error) override {
    void* module = HostModules()->pclGetInterface(n1, n2, key, error);
    if (module && refuseSharing && std::wstring(key) == ox::kModuleImage.pszCle)
      return new RefusingImageModule(static_cast<IModuleImage*>(module));
    return module;
  }
};

// An application context whose module manager hands out the host's modules.
class SystemBitmapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HostModules()) GTEST_SKIP() << "no stand-in host";
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    gpclContexteApplication->pclRemplaceGestionnaireModules(&modules);
  }
  // GoogleTest calls this even when SetUp has skipped, hence the test for a context. The manager
  // is a member of the fixture, so it is taken out of the context before the context's reference
  // is released and the fixture dies.
  void TearDown() override {
    if (!gpclContexteApplication) return;
    gpclContexteApplication->pclRemplaceGestionnaireModules(nullptr);
    gpclContexteApplication->nLibereReference();
  }
  HostModuleManager modules;
};

TEST(SystemColourBitmaps, KeyColoursTakeTheirReplacements) {
  CBitmapCouleursSysteme bitmap(Self(), kPaletteStrip, kColours);
  ASSERT_NE(bitmap.hGetBitmap(), nullptr);
  // The replacements do not follow the order of the columns: the first, RGB(1, 2, 3), lands in
  // column 7 and the second, RGB(10, 20, 30), in column 0.
  EXPECT_EQ(Row(bitmap.hGetBitmap()), Expected(kRecoloured));
  // Grey, white (its later entry), silver, yellow, green, red, magenta (absent), black.
  const int32_t indices[ox::kKeyColourCount] = {0, 7, 2, 3, 4, 5, -1, 6};
  for (int key = 0; key < ox::kKeyColourCount; ++key) EXPECT_EQ(bitmap.nIndiceCle(key), indices[key]) << key;
}

TEST(SystemColourBitmaps, DefaultReplacementsAreTheSchemesShades) {
  // Null asks for the default replacements. They go through nCouleurRGB before the comparison
  // because pixels hold plain RGB values.
  CBitmapCouleursSysteme bitmap(Self(), kPaletteStrip, nullptr);
  const std::vector<COLORREF> row = Row(bitmap.hGetBitmap());
  EXPECT_EQ(row[7], nCouleurRGB(ox::kDefaultReplacements[0]));
  EXPECT_EQ(row[0], nCouleurRGB(ox::kDefaultReplacements[1]));
  EXPECT_EQ(row[6], nCouleurRGB(ox::kDefaultReplacements[6]));
}

TEST(SystemColourBitmaps, TrueColourAndMissingResourcesAreNotRecoloured) {
  CBitmapCouleursSysteme trueColour(Self(), kTrueColourStrip, kColours);
  EXPECT_EQ(Row(trueColour.hGetBitmap()), Expected(kOriginal));
  // A true-colour strip has no palette entry to match, so each key gives -1 and the pixels stay as
  // they were.
  for (int key = 0; key < ox::kKeyColourCount; ++key) EXPECT_EQ(trueColour.nIndiceCle(key), -1);
  CBitmapCouleursSysteme missing(Self(), kMissing, kColours);
  EXPECT_EQ(missing.hGetBitmap(), nullptr);
  CFichierBMPCouleursSysteme missingFile(Self(), kMissing, kColours);
  EXPECT_EQ(missingFile.pbGetOctets(), nullptr);
  EXPECT_EQ(missingFile.nGetTaille(), 0u);
}

TEST(SystemColourBitmaps, WithoutAnImageModuleEveryHolderMakesItsOwn) {
  // The rest of the test relies on this: with no context there is no module manager to ask for the
  // image module.
  ASSERT_EQ(gpclContexteApplication, nullptr);
  CBitmapCouleursSysteme first(Self(), kPaletteStrip, kColours), second(Self(), kPaletteStrip, kColours);
  EXPECT_NE(first.hGetBitmapPartage(), second.hGetBitmapPartage());
  EXPECT_EQ(ox::nBitmapsPartages(), 0);
  EXPECT_EQ(Row(second.hGetBitmap()), Expected(kRecoloured));
}

TEST_F(SystemBitmapTest, HoldersOfOneColourSetShareOneBitmap) {
  {
    CBitmapCouleursSysteme first(Self(), kPaletteStrip, kColours);
    // Made on the heap so that it can be released before the first holder, while the shared bitmap
    // is still in use.
    auto* second = new CBitmapCouleursSysteme(Self(), kPaletteStrip, kColours);
    EXPECT_EQ(first.hGetBitmapPartage(), second->hGetBitmapPartage());
    // Only the shared handle is common; hGetBitmap gives each holder a bitmap of its own.
    EXPECT_NE(first.hGetBitmap(), second->hGetBitmap());
    EXPECT_EQ(ox::nBitmapsPartages(), 1);
    uint32_t others[ox::kReplacementCount];
    std::copy(std::begin(kColours), std::end(kColours), others);
    // One differing colour is enough for a separate set. Replacement 0 is the one that shows in
    // column 7.
    others[0] = RGB(9, 9, 9);
    CBitmapCouleursSysteme third(Self(), kPaletteStrip, others);
    EXPECT_NE(third.hGetBitmapPartage(), first.hGetBitmapPartage());
    EXPECT_EQ(ox::nBitmapsPartages(), 2);
    EXPECT_EQ(Row(third.hGetBitmap())[7], RGB(9, 9, 9));
    // The default shades and the same colours given by hand are one set.
    uint32_t shades[ox::kReplacementCount];
    // Resolving the shades by hand gives the same set as null, so sets are matched by their final
    // RGB values and not by the codes they came from.
    for (int i = 0; i < ox::kReplacementCount; ++i) shades[i] = nCouleurRGB(ox::kDefaultReplacements[i]);
    CBitmapCouleursSysteme byDefault(Self(), kPaletteStrip, nullptr), byHand(Self(), kPaletteStrip, shades);
    EXPECT_EQ(byDefault.hGetBitmapPartage(), byHand.hGetBitmapPartage());
    EXPECT_EQ(ox::nBitmapsPartages(), 3);
    // The last reference ends this holder, yet the count stays at 3 because the first holder still
    // uses the same bitmap.
    EXPECT_EQ(second->nLibereReference(), 0);
    EXPECT_EQ(ox::nBitmapsPartages(), 3);
    EXPECT_EQ(Row(first.hGetBitmap()), Expected(kRecoloured));  // the shared one outlives its other holder
  }
  EXPECT_EQ(ox::nBitmapsPartages(), 0);  // the leak check sees that each shared bitmap went
}

TEST_F(SystemBitmapTest, AChangedColourSchemeGivesNewBitmaps) {
  const int element = COLOR_BTNHIGHLIGHT;  // the shade that replaces white by default
  const COLORREF saved = GetSysColor(element);
  // Picks a colour that is sure to differ from the current one: if that is already RGB(20, 40,
  // 60), the other is taken.
  const COLORREF changed = saved == RGB(20, 40, 60) ? RGB(60, 40, 20) : RGB(20, 40, 60);
  CBitmapCouleursSysteme before(Self(), kPaletteStrip, nullptr);
  ASSERT_TRUE(SetSysColors(1, &element, &changed));
  CBitmapCouleursSysteme after(Self(), kPaletteStrip, nullptr);
  // SetSysColors changes the whole desktop, so the saved colour is put back as soon as the second
  // holder exists, ahead of the checks that could end the test.
  SetSysColors(1, &element, &saved);
  EXPECT_NE(after.hGetBitmapPartage(), before.hGetBitmapPartage());
  EXPECT_EQ(Row(after.hGetBitmap())[7], changed);
  EXPECT_EQ(Row(before.hGetBitmap())[7], saved) << "a holder keeps the colours it was made with";
  EXPECT_EQ(ox::nBitmapsPartages(), 2);
}

TEST_F(SystemBitmapTest, ARefusingImageModuleStopsSharing) {
  // Has to be set before the holders are made, since they settle on sharing or not as they are
  // built.
  modules.refuseSharing = true;
  CBitmapCouleursSysteme first(Self(), kPaletteStrip, kColours), second(Self(), kPaletteStrip, kColours);
  EXPECT_NE(first.hGetBitmapPartage(), second.hGetBitmapPartage());
  EXPECT_EQ(ox::nBitmapsPartages(), 0);
}

TEST_F(SystemBitmapTest, BitmapFilesAreRecolouredAndShared) {
  // The colour table follows the 14-byte file header and the 40-byte information header.
  constexpr uint32_t kColourTable = 54;
  CFichierBMPCouleursSysteme first(Self(), kPaletteStrip, kColours), second(Self(), kPaletteStrip, kColours);
  ASSERT_NE(first.pbGetOctets(), nullptr);
  EXPECT_EQ(first.pbGetOctetsPartages(), second.pbGetOctetsPartages());
  EXPECT_NE(first.pbGetOctets(), second.pbGetOctets());
  EXPECT_EQ(ox::nFichiersPartages(), 1);
  const uint8_t* bytes = first.pbGetOctets();
  EXPECT_EQ(bytes[0], 'B');
  for (int entry = 0; entry < kStripWidth; ++entry) {
    // Each entry takes four bytes, in the order blue, green, red, reserved, so entry 1 starts at
    // byte 58 and its red is byte 60. The bytes are therefore passed to RGB in reverse.
    const uint8_t* rgbq = bytes + kColourTable + entry * 4;
    EXPECT_EQ(RGB(rgbq[2], rgbq[1], rgbq[0]), kRecoloured[entry]) << entry;
  }
}

TEST_F(SystemBitmapTest, ImageCachesShareOneImagePerColourSet) {
  CCacheImagesSysteme bitmaps;
  CCacheImagesBIN files;
  // The cast gives both pointers one type, so the same steps run on the cache of bitmaps and on
  // the cache of files.
  for (CCacheImagesSysteme* cache : {&bitmaps, static_cast<CCacheImagesSysteme*>(&files)}) {
    bool created = false;
    CEntreeCacheImage* first = cache->pclImage(kPaletteStrip, kColours, &created);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(created);
    EXPECT_EQ(first->pclImage->nGetLargeur(), kStripWidth);
    EXPECT_EQ(first->pclImage->nGetHauteur(), 2);
    CEntreeCacheImage* again = cache->pclImage(kPaletteStrip, kColours, &created);
    EXPECT_EQ(again, first);
    EXPECT_FALSE(created);
    // Each successful request adds a use and needs its own Libere, with the same resource and
    // colours.
    EXPECT_EQ(first->nUtilisations, 2);
    EXPECT_EQ(cache->nEntrees(), 1);
    EXPECT_EQ(cache->pclImage(kMissing, kColours, &created), nullptr);
    EXPECT_EQ(cache->nEntrees(), 1) << "a failed image leaves the cache alone";
    // The first release takes the uses from 2 to 1 and keeps the entry; the second one removes it.
    cache->Libere(kPaletteStrip, kColours, again);
    EXPECT_EQ(cache->nEntrees(), 1);
    cache->Libere(kPaletteStrip, kColours, first);
    EXPECT_EQ(cache->nEntrees(), 0);
  }
  // Both caches are still alive here, so the shared pictures went with the last release and not
  // with the caches.
  EXPECT_EQ(ox::nBitmapsPartages(), 0);
  EXPECT_EQ(ox::nFichiersPartages(), 0);
}

TEST_F(SystemBitmapTest, ImageCachesWithoutSharingMakeAnImageEachTime) {
  modules.refuseSharing = true;
  CCacheImagesSysteme cache;
  bool created = false;
  CEntreeCacheImage* first = cache.pclImage(kPaletteStrip, kColours, &created);
  CEntreeCacheImage* second = cache.pclImage(kPaletteStrip, kColours, &created);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_TRUE(created);
  // Unshared entries are not listed in the cache, so the caller's pointers are the only hold on
  // them.
  EXPECT_EQ(cache.nEntrees(), 0);
  // Resource and colours are the same for both images; only the entry passed tells which one to
  // release.
  cache.Libere(kPaletteStrip, kColours, first);
  cache.Libere(kPaletteStrip, kColours, second);
}

}  // namespace
