// The SVG picture holder: which paths are SVG files, what it loads, and its cached rendering, drawn through the
// stand-in host's drawing module. That module decodes what GDI+ decodes, not SVG, so the picture loaded here is a
// bitmap's bytes under an SVG file's name: the holder hands the bytes to the module's renderer as they are.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "../frames/frame_fixture.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/images/svg_image.h"
#include "support/bmp_file.h"

namespace ox::test {
namespace {

TEST(SvgFiles, OnlyPathsOfAtMost260CharactersWithTheSvgExtension) {
  const std::wstring longName = std::wstring(257, L'a') + L".svg";  // 261 characters
  struct Case {
    const wchar_t* path;
    bool svg;
  };
  for (const Case& c : {Case{L"logo.svg", true}, Case{L"C:\\Pictures\\LOGO.SvG", true}, Case{L"logo.svg.png", false},
                        Case{L"C:\\x.svg\\logo", false}, Case{L"svg", false}, Case{longName.c_str() + 1, true},
                        Case{longName.c_str(), false}})
    EXPECT_EQ(bEstFichierSVG(c.path), c.svg) << c.path;
  EXPECT_FALSE(bEstFichierSVG(nullptr));
}

class SvgImageTest : public PainterTest {
 protected:
  SvgImageTest() { RemplaceSourceModuleDessin(&HostDrawingModule); }
  ~SvgImageTest() override { RemplaceSourceModuleDessin(nullptr); }
};

TEST_F(SvgImageTest, APictureLoadsOnlyUnderAnSvgNameAndWithBytes) {
  if (!HostDrawingModule()) GTEST_SKIP() << "no drawing module";
  const std::vector<uint8_t> bytes = BmpFile(8, 8, RGB(200, 20, 20));
  CImageSVG image;
  EXPECT_FALSE(image.bCharge(bytes.data(), uint32_t(bytes.size()), L"red.png"));
  EXPECT_FALSE(image.bCharge(nullptr, 0, L"red.svg"));
  const uint8_t junk[] = {1, 2, 3, 4};
  EXPECT_FALSE(image.bCharge(junk, sizeof junk, L"junk.svg")) << "the renderer refuses what it cannot read";
  EXPECT_FALSE(image.bCharge());
  EXPECT_TRUE(image.bCharge(bytes.data(), uint32_t(bytes.size()), L"red.svg"));
  EXPECT_TRUE(image.bCharge());
}

TEST_F(SvgImageTest, TheCacheIsMadeOncePerSizeAndBlendedWhereThePictureDraws) {
  if (!HostDrawingModule()) GTEST_SKIP() << "no drawing module";
  const std::vector<uint8_t> bytes = BmpFile(8, 8, RGB(200, 20, 20));
  CImageSVG image;
  ASSERT_TRUE(image.bCharge(bytes.data(), uint32_t(bytes.size()), L"red.svg"));
  Bitmap target(60, 40, RGB(255, 255, 255));
  CContexteDessin contexte(target.Dc(), POINT{10, 5}, 0);
  image.Dessine(contexte, 40, 20, nullptr, kSvgDrawCached);
  EXPECT_EQ(image.nLargeurCache(), 40);
  EXPECT_EQ(image.nHauteurCache(), 20);
  const HDC cache = image.hCache();
  // The bitmap draws at its own size (an SVG renderer fills the size asked); the rest of the cache is transparent.
  EXPECT_TRUE(target.RegionIs(RECT{10, 5, 18, 13}, RGB(200, 20, 20))) << "the picture, at the context's origin";
  EXPECT_TRUE(target.RegionIs(RECT{18, 5, 60, 40}, RGB(255, 255, 255))) << "the cache's transparent pixels";
  EXPECT_TRUE(target.RegionIs(RECT{0, 0, 60, 5}, RGB(255, 255, 255)));
  image.Dessine(contexte, 40, 20, nullptr, kSvgDrawCached);
  EXPECT_EQ(image.hCache(), cache) << "the same size draws from the same cache";
  image.Dessine(contexte, 30, 10, nullptr, kSvgDrawCached);
  EXPECT_EQ(image.nLargeurCache(), 30);
  image.Dessine(contexte, -1, 10, nullptr, kSvgDrawCached);
  EXPECT_EQ(image.nLargeurCache(), 30) << "a negative size makes no cache";
  image.LibereCache();
  EXPECT_EQ(image.hCache(), nullptr);

  // Straight through the painter: no cache.
  Bitmap direct(60, 40, RGB(255, 255, 255));
  CContexteDessin contexteDirect(direct.Dc(), POINT{0, 0}, 0);
  image.Dessine(contexteDirect, 20, 20, nullptr, kSvgDrawDirect);
  contexteDirect.LiberePeintre();
  EXPECT_EQ(image.hCache(), nullptr);
  EXPECT_TRUE(direct.RegionIs(RECT{0, 0, 8, 8}, RGB(200, 20, 20)));
}

}  // namespace
}  // namespace ox::test
