// The capture of a control's drawing: which controls can be captured, the extensions that a path gets, the bitmap
// that the image module receives for a file or for the memory, and the buffer that comes back.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/image_module.h>

#include "bridge/context/application_context.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/values/value_result.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control_factory.h"
#include "controls/media/capture/control_capture.h"
#include "controls/media/image/image.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/strings/wide_string.h"
#include "draw/context/drawing_context.h"
#include "support/fake_picture.h"
#include "support/memory_bitmap.h"
#include "windows/window/window_fixture.h"

namespace {

using ox::test::ChampTest;

constexpr COLORREF kRouge = RGB(220, 20, 20);

// A chart of the test's own: red wherever it paints.
class GrapheTest : public ChampTest {
 public:
  int32_t nGetType() const override { return 33; }
  void PeintContenu(CContexteDessin& contexte) override {
    const RECT rect{0, 0, Geometrie().nLargeur, Geometrie().nHauteur};
    const HBRUSH rouge = CreateSolidBrush(kRouge);
    FillRect(contexte.hDC, &rect, rouge);
    DeleteObject(rouge);
  }
};

// An image module that records what it is asked to write, and the colour at the bitmap's centre.
class ModuleTemoin final : public IModuleImage {
 public:
  std::vector<std::wstring> appels;
  COLORREF centre = 0;
  int32_t largeur = 0, hauteur = 0, bits = 0;
  std::vector<int32_t> options;  // the option record, for formats 8 and 101

  void OXSTDCALL Libere() override {}
  IImageChargee* OXSTDCALL pclChargeImage(const wchar_t*, int32_t) override { return nullptr; }
  IImageChargee* OXSTDCALL pclChargeImageDrapeaux(const wchar_t*, uint32_t, int32_t) override { return nullptr; }
  const wchar_t* OXSTDCALL pszChargeOctets(const void*, uint32_t) override { return nullptr; }
  const wchar_t* OXSTDCALL pszChargeBloc(const void*, uint32_t, int32_t) override { return nullptr; }
  const wchar_t* OXSTDCALL pszChargeFichier(const wchar_t*) override { return nullptr; }
  const wchar_t* OXSTDCALL pszChargeSource(void*, const wchar_t*) override { return nullptr; }
  IImageChargee* OXSTDCALL pclChargeImageSource(void*, const wchar_t*, uint32_t, CXError*) override { return nullptr; }
  int32_t OXSTDCALL nRefusePartage() override { return 0; }
  IImagePeintre* OXSTDCALL pclCreeImageBitmap(HBITMAP) override { return nullptr; }
  void OXSTDCALL SetPalette(int32_t, HPALETTE) override {}
  int32_t OXSTDCALL nSauveBitmap(HBITMAP bitmap, const wchar_t* path, int32_t format, OXMOT option, CXError*) override {
    Lit(bitmap, format, option);
    appels.push_back(L"save " + std::to_wstring(format) + L" " + path);
    return 1;
  }
  int32_t OXSTDCALL nEncodeBitmap(HBITMAP bitmap, int32_t format, OXMOT option, ITampon* buffer, CXError*) override {
    Lit(bitmap, format, option);
    appels.push_back(L"encode " + std::to_wstring(format));
    buffer->Alloue(4);
    memcpy(buffer->pDonnees, "PIC!", 4);
    return 1;
  }
  const wchar_t* OXSTDCALL pszGetFiltre(int32_t) override { return nullptr; }

 private:
  void Lit(HBITMAP bitmap, int32_t format, OXMOT option) {
    DIBSECTION section{};
    ASSERT_EQ(GetObjectW(bitmap, sizeof section, &section), int(sizeof section)) << "a device-independent bitmap";
    largeur = section.dsBm.bmWidth;
    hauteur = std::abs(section.dsBm.bmHeight);
    bits = section.dsBm.bmBitsPixel;
    const auto* ligne = static_cast<const uint8_t*>(section.dsBm.bmBits) + (hauteur / 2) * section.dsBm.bmWidthBytes;
    const uint8_t* pixel = ligne + (largeur / 2) * (bits / 8);
    centre = RGB(pixel[2], pixel[1], pixel[0]);
    options.clear();
    if (format == ox::kImageFilePng || format == ox::kImageFileJpegRecord)
      options.assign(reinterpret_cast<const int32_t*>(option), reinterpret_cast<const int32_t*>(option) + 5);
  }
};

class ControlCaptureTest : public ox::test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_NE(gpclContexteApplication, nullptr);
    precedent = gpclContexteApplication->pclRemplaceModuleImage(&module);
    ox::test::Allocateur();  // the buffers of the memory captures
  }
  void TearDown() override {
    gpclContexteApplication->pclRemplaceModuleImage(precedent);
    WindowTest::TearDown();
  }
  template <typename T>
  T* Place(CFenetre* fenetre, T* champ, int32_t w, int32_t h) {
    AjouteChamp(fenetre, champ, 10, 10, w, h);
    ox::ControlGeometry& g = champ->Geometrie();
    g.nX = 10;
    g.nY = 10;
    g.nLargeur = w;
    g.nHauteur = h;
    g.nLargeurClient = w;
    g.nHauteurClient = h;
    return champ;
  }

  ModuleTemoin module;
  IModuleImage* precedent = nullptr;
};

TEST_F(ControlCaptureTest, APathGetsItsFormatsExtensionOnlyWhenItHasNone) {
  struct Cas {
    const wchar_t* chemin;
    int32_t format;
    const wchar_t* attendu;
  };
  const Cas cas[] = {
      {L"C:\\out\\picture", ox::kImageFileGif, L"C:\\out\\picture.gif"},
      {L"C:\\out\\picture", ox::kImageFileJpegRecord, L"C:\\out\\picture.jpg"},
      {L"C:\\out\\picture", ox::kImageFilePng, L"C:\\out\\picture.png"},
      {L"C:\\out\\picture.txt", ox::kImageFileGif, L"C:\\out\\picture.txt"},
      {L"C:\\out.d\\picture", ox::kImageFileBmp, L"C:\\out.d\\picture.bmp"},  // a dot in a folder is no extension
      {L"C:\\out\\picture", 7, L"C:\\out\\picture"},                          // a format without an extension
  };
  for (const Cas& c : cas) {
    CChaine chemin;
    chemin.Affecte(c.chemin);
    CompleteExtensionImage(chemin, c.format);
    EXPECT_STREQ(chemin.pszOuVide(), c.attendu) << c.chemin << " " << c.format;
  }
}

TEST_F(ControlCaptureTest, TheControlsDrawingReachesTheModuleAsAFileOrAsBytes) {
  CFenetre* fenetre = Fenetre(200, 120);
  GrapheTest* graphe = Place(fenetre, new GrapheTest, 60, 40);
  CXError erreur;
  CValeur resultat;

  // The memory: the module's bytes come back as a buffer value.
  clCaptureChampJpeg(&erreur, *graphe, ox::kCaptureToMemory, resultat);
  ASSERT_EQ(module.appels, std::vector<std::wstring>{L"encode 101"});
  EXPECT_EQ(resultat.nCode(), 28);
  CChaineVMA octets;
  ASSERT_EQ(resultat.nGetTamponVM(octets), ox::kResultOk);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(octets.pTexte()), size_t(octets.nLongueur())), "PIC!");
  EXPECT_EQ(module.largeur, 60);
  EXPECT_EQ(module.hauteur, 40);
  EXPECT_EQ(module.bits, 24);
  EXPECT_EQ(module.centre, kRouge);
  EXPECT_EQ(module.options, (std::vector<int32_t>{16, 80, 0, 0, 0}));

  // The same text in lower case is a file's name, given the format's extension.
  module.appels.clear();
  clCaptureChampGif(&erreur, *graphe, L"*en memoire*", resultat);
  EXPECT_EQ(module.appels, std::vector<std::wstring>{L"save 3 *en memoire*.gif"});
  EXPECT_EQ(resultat.nCode(), 1);

  // A PNG is drawn over the record's colour; a BMP at 32 bits.
  module.appels.clear();
  clCaptureChampPng(&erreur, *graphe, L"C:\\out\\chart", resultat);
  EXPECT_EQ(module.appels, std::vector<std::wstring>{L"save 8 C:\\out\\chart.png"});
  EXPECT_EQ(module.options, (std::vector<int32_t>{1, 0, int32_t(ox::kImageColourUnset), 0, 0}));
  clCaptureChampBmp(&erreur, *graphe, L"C:\\out\\chart", resultat);
  EXPECT_EQ(module.bits, 32);
  EXPECT_EQ(uint32_t(erreur.nIdentifiant), 0u);
}

// A loaded picture with transparent pixels: green, 8 by 6, in a bitmap of its own.
class PictureTransparente : public ox::test::FakePicture {
 public:
  int32_t OXTHISCALL nGetLargeur() override { return 8; }
  int32_t OXTHISCALL nGetHauteur() override { return 6; }
  OXBOOL OXTHISCALL bEstTransparent() override { return transparente ? 1 : 0; }
  HDC OXTHISCALL hGetDC() override { return bitmap.Dc(); }
  bool transparente = true;
  ox::test::MemoryBitmap bitmap{8, 6, RGB(0, 200, 0)};
};

// An image that shows a transparent picture saves that picture's own pixels as a PNG, and says so in the record;
// an opaque one is drawn at the control's size. A JPEG's record carries the image's description value.
TEST_F(ControlCaptureTest, AnImagesTransparentPictureIsSavedAsItsOwnPixels) {
  CFenetre* fenetre = Fenetre(200, 120);
  CObjet* objet = nullptr;
  ASSERT_EQ(pclCreeChampParType(ox::kImageType, &objet), S_OK);
  auto* image = Place(fenetre, static_cast<CChampImage*>(objet->pclGetChamp()), 60, 40);
  PictureTransparente picture;
  image->SetImageObjet(&picture);
  CXError erreur;
  CValeur resultat;

  clCaptureChampPng(&erreur, *image, L"C:\\out\\own", resultat);
  ASSERT_EQ(module.appels, std::vector<std::wstring>{L"save 8 C:\\out\\own.png"});
  EXPECT_EQ(module.largeur, 8);
  EXPECT_EQ(module.hauteur, 6);
  EXPECT_EQ(module.centre, RGB(0, 200, 0));
  EXPECT_EQ(module.options, (std::vector<int32_t>{1, 0, int32_t(ox::kImageColourUnset), 1, 0}));

  picture.transparente = false;
  clCaptureChampPng(&erreur, *image, L"C:\\out\\drawn", resultat);
  EXPECT_EQ(module.largeur, 60);
  EXPECT_EQ(module.hauteur, 40);
  EXPECT_EQ(module.options[3], 0);

  clCaptureChampJpeg(&erreur, *image, L"C:\\out\\drawn", resultat);
  EXPECT_EQ(module.options, (std::vector<int32_t>{16, 80, 0, ox::kImageDescriptionValueDefault, 0}));
  image->LibereImage();
  clCaptureChampJpeg(&erreur, *image, L"C:\\out\\drawn", resultat);
  EXPECT_EQ(module.options[3], 0) << "without a loaded picture";
  EXPECT_EQ(uint32_t(erreur.nIdentifiant), 0u);
}

TEST_F(ControlCaptureTest, AControlThatIsNoPictureOrHasNoSizeIsRefused) {
  CFenetre* fenetre = Fenetre(200, 120);
  ChampTest* bouton = Place(fenetre, new ChampTest, 60, 40);
  CXError erreur;
  CValeur resultat;
  clCaptureChampBmp(&erreur, *bouton, ox::kCaptureToMemory, resultat);
  EXPECT_EQ(uint32_t(erreur.nIdentifiant), uint32_t(ox::kErrorImageOperationRefused));
  EXPECT_EQ(resultat.nCode(), 1);
  EXPECT_TRUE(module.appels.empty());

  GrapheTest* plat = Place(fenetre, new GrapheTest, 0, 40);
  clCaptureChampBmp(&erreur, *plat, L"C:\\out\\flat", resultat);
  EXPECT_EQ(uint32_t(erreur.nIdentifiant), uint32_t(ox::kErrorCaptureWithoutSize));
  EXPECT_TRUE(module.appels.empty());

  // Without an image module nothing is written, and no error is made up.
  gpclContexteApplication->pclRemplaceModuleImage(nullptr);
  CXError sansModule;
  GrapheTest* graphe = Place(fenetre, new GrapheTest, 30, 30);
  clCaptureChampBmp(&sansModule, *graphe, L"C:\\out\\chart", resultat);
  EXPECT_EQ(uint32_t(sansModule.nIdentifiant), 0u);
  gpclContexteApplication->pclRemplaceModuleImage(&module);
}

}  // namespace
