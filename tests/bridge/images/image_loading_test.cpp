// The application context's loaders that go through the image module: which of its operations each kind of
// request reaches, with what, and what the caller gets back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ox220obj/drawing_module.h>
#include <ox220obj/image_module.h>
#include <ox220obj/module_manager.h>
#include <ox220obj/picture_loading_source.h>

#include "bridge/context/application_context.h"
#include "bridge/context/context_fakes.h"
#include "bridge/images/image_filters.h"
#include "bridge/images/image_record.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/vm/vm_string.h"
#include "bridge/vm/vm_string_buffer.h"
#include "draw/context/drawing_module_request.h"
#include "support/fake_picture.h"

namespace {

// A picture of the module that records what it is told.
class ImageRecue final : public IImageChargee {
 public:
  int32_t* vivantes;
  uint32_t drapeaux = 0;
  RectPeintre rect{-1, -1, -1, -1};
  explicit ImageRecue(int32_t* compteur) : vivantes(compteur) { ++*vivantes; }
  int32_t OXSTDCALL nLibere() override {
    --*vivantes;
    delete this;
    return 0;
  }
  void OXSTDCALL AppliqueDrapeaux(uint32_t d) override { drapeaux = d; }
  void OXSTDCALL SetRectangle(const RectPeintre* r) override { rect = *r; }
  void OXSTDCALL GetTaille(int32_t* l, int32_t* h) override { *l = 12, *h = 8; }
  double OXSTDCALL rGetEchelle() override { return 1.0; }
};

// An image module that records the operations asked of it and answers a picture or a text.
class ModuleEnregistreur final : public IModuleImage {
 public:
  std::vector<std::wstring> appels;
  std::vector<uint8_t> octets;  // what slot 53 or 54 received
  int32_t vivantes = 0;
  bool repond = true;
  ImageRecue* derniere = nullptr;

  void OXSTDCALL Libere() override { appels.push_back(L"6"); }
  IImageChargee* OXSTDCALL pclChargeImage(const wchar_t* nom, int32_t zero) override {
    appels.push_back(L"7 " + std::wstring(nom) + L" " + std::to_wstring(zero));
    return Image();
  }
  IImageChargee* OXSTDCALL pclChargeImageDrapeaux(const wchar_t* nom, uint32_t drapeaux, int32_t) override {
    appels.push_back(L"16 " + std::wstring(nom) + L" " + std::to_wstring(drapeaux));
    return Image();
  }
  const wchar_t* OXSTDCALL pszChargeOctets(const void* p, uint32_t n) override {
    appels.push_back(L"53");
    octets.assign(static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
    return Texte();
  }
  const wchar_t* OXSTDCALL pszChargeBloc(const void* p, uint32_t n, int32_t format) override {
    appels.push_back(L"54 " + std::to_wstring(n) + L" " + std::to_wstring(format));
    octets.assign(static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
    return Texte();
  }
  const wchar_t* OXSTDCALL pszChargeFichier(const wchar_t* nom) override {
    appels.push_back(L"55 " + std::wstring(nom));
    return Texte();
  }
  const wchar_t* OXSTDCALL pszChargeSource(void* source, const wchar_t* nom) override {
    appels.push_back(L"56 " + std::wstring(nom) + (source ? L" source" : L""));
    return Texte();
  }
  IImageChargee* OXSTDCALL pclChargeImageSource(void* source, const wchar_t* nom, uint32_t drapeaux,
                                                CXError* erreur) override {
    appels.push_back(L"61 " + std::wstring(nom) + L" " + std::to_wstring(drapeaux) + (source ? L" source" : L"") +
                     (erreur ? L" erreur" : L""));
    return Image();
  }
  int32_t OXSTDCALL nRefusePartage() override { return 0; }
  IImagePeintre* OXSTDCALL pclCreeImageBitmap(HBITMAP) override { return nullptr; }
  void OXSTDCALL SetPalette(int32_t, HPALETTE) override {}
  int32_t OXSTDCALL nSauveBitmap(HBITMAP, const wchar_t*, int32_t, OXMOT, CXError*) override { return 0; }
  int32_t OXSTDCALL nEncodeBitmap(HBITMAP, int32_t, OXMOT, ITampon*, CXError*) override { return 0; }
  const wchar_t* OXSTDCALL pszGetFiltre(int32_t genre) override {
    static const wchar_t* const kFiltres[] = {L"Pictures|*.png||", L"PNG|*.png||", L"Bitmaps|*.bmp;*.dib||"};
    return repond && genre >= 0 && genre < 3 ? kFiltres[genre] : nullptr;
  }

 private:
  IImageChargee* Image() { return repond ? (derniere = new ImageRecue(&vivantes)) : nullptr; }
  const wchar_t* Texte() { return repond ? L"described" : nullptr; }
};

class ImageModuleLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    gestionnaire.modules[ox::kModuleImage.pszCle] = &module;
    gpclContexteApplication->pclRemplaceGestionnaireModules(&gestionnaire);
  }
  void TearDown() override {
    gpclContexteApplication->nLibereReference();
    EXPECT_EQ(module.vivantes, 0);
  }

  ox::testing::FakeModuleManager gestionnaire;
  ModuleEnregistreur module;
  ox::test::AllocateurTest& allocateur = ox::test::Allocateur();
};

TEST_F(ImageModuleLoadingTest, NamesReachTheOperationThatTheFlagsAndTheSourceChoose) {
  CContexteApplication& contexte = *gpclContexteApplication;
  IImageChargee* image = nullptr;
  SIZE taille{};
  int source = 0;
  struct Cas {
    bool interne;
    void* source;
    uint32_t drapeaux;
    const wchar_t* appel;
  };
  const Cas cas[] = {
      {false, nullptr, 0, L"7 a.png 0"},
      {false, nullptr, 4, L"7 a.png 0"},  // flags of a call that is not internal go to the picture only
      {false, &source, 0, L"61 a.png 0 source erreur"},
      {true, nullptr, 0, L"7 a.png 0"},
      {true, nullptr, 4, L"16 a.png 4"},
      {true, &source, 4, L"61 a.png 4 source"},
  };
  for (const Cas& c : cas) {
    contexte.SetAppelInterne(c.interne);
    module.appels.clear();
    ASSERT_EQ(contexte.nChargeImage(c.source, L"a.png", &image, &taille, c.drapeaux), 1);
    ASSERT_EQ(module.appels.size(), 1u);
    EXPECT_EQ(module.appels[0], c.appel);
    EXPECT_EQ(module.vivantes, 1);  // the one held before was released
    EXPECT_EQ(module.derniere->drapeaux, c.drapeaux);
    EXPECT_EQ(module.derniere->rect.nLargeur, 12);
    EXPECT_EQ(module.derniere->rect.nHauteur, 8);
    EXPECT_EQ(taille.cx, 12);
  }
  contexte.SetAppelInterne(0);
  module.repond = false;
  EXPECT_EQ(contexte.nChargeImage(nullptr, L"a.png", &image, nullptr, 0), 0);
  EXPECT_EQ(image, nullptr);
  EXPECT_EQ(module.vivantes, 0);
  module.appels.clear();
  EXPECT_EQ(contexte.nChargeImage(nullptr, L"", &image, nullptr, 0), 0);
  EXPECT_TRUE(module.appels.empty());
  // The module was asked of the manager once, and is released with the context.
  EXPECT_EQ(gestionnaire.asked.size(), 1u);
}

TEST_F(ImageModuleLoadingTest, RecordsReachTheOperationOfWhatTheyHold) {
  CContexteApplication& contexte = *gpclContexteApplication;
  CChaine texte;
  const uint8_t bloc[] = {1, 2, 3, 4, 5};
  stEnregistrementImage enregistrement;
  enregistrement.pBloc = bloc;
  enregistrement.nValeur1 = 5;
  enregistrement.nValeur2 = 7;
  enregistrement.pszFichier = L"ignored.png";  // a block comes first
  ASSERT_EQ(contexte.nChargeImageModule(enregistrement, nullptr, texte), 1);
  EXPECT_STREQ(texte.pszOuVide(), L"described");
  EXPECT_EQ(module.appels.back(), L"54 5 7");
  enregistrement.pBloc = nullptr;
  ASSERT_EQ(contexte.nChargeImageModule(enregistrement, nullptr, texte), 1);
  EXPECT_EQ(module.appels.back(), L"55 ignored.png");
  int source = 0;
  ASSERT_EQ(contexte.nChargeImageModule(enregistrement, &source, texte), 1);
  EXPECT_EQ(module.appels.back(), L"56 ignored.png source");

  // The bytes of a virtual-machine text, an odd count of them included.
  CChaineVM octets;
  ASSERT_EQ(nChaineVMAlloueOctets(octets.ppVariable(), 3, "\x89PN", 3), 0);
  enregistrement.pszFichier = nullptr;
  enregistrement.pOctets = &octets;
  ASSERT_EQ(contexte.nChargeImageModule(enregistrement, nullptr, texte), 1);
  EXPECT_EQ(module.appels.back(), L"53");
  EXPECT_EQ(module.octets, (std::vector<uint8_t>{0x89, 'P', 'N'}));
  octets.Libere();
}

// The file dialogs' filters are the module's; without it, a bitmap is the one format named.
TEST_F(ImageModuleLoadingTest, TheFiltersAreTheModulesOrTheLibrarysOwn) {
  CModuleImage avecModule;
  EXPECT_EQ(avecModule.pclGetModuleImage(), &module);
  EXPECT_STREQ(avecModule.pszGetFiltreOuverture(), L"Pictures|*.png||");
  EXPECT_STREQ(avecModule.pszGetFiltreEnregistrement(), L"PNG|*.png||");
  EXPECT_STREQ(avecModule.pszGetFiltreBitmap(), L"Bitmaps|*.bmp;*.dib||");
  module.repond = false;
  EXPECT_STREQ(avecModule.pszGetFiltreBitmap(), L"") << "a module without a filter gives none";

  CModuleImage sansModule(nullptr);
  EXPECT_STREQ(sansModule.pszGetFiltreBitmap(), L"Bitmap (*.bmp)|*.bmp||");
  EXPECT_NE(sansModule.pszGetFiltreOuverture(), nullptr);
  EXPECT_NE(sansModule.pszGetFiltreEnregistrement(), nullptr);
}

}  // namespace

namespace {

// An image object of the drawing module that records how it was made and asked to load.
class ImageDessinEnregistree final : public ox::test::FakePicture {
 public:
  static inline std::vector<std::wstring> appels;
  static inline int32_t vivantes = 0;
  static inline bool charge = true;
  explicit ImageDessinEnregistree(uint32_t drapeaux) {
    ++vivantes;
    appels.push_back(L"cree " + std::to_wstring(drapeaux));
  }
  int32_t OXTHISCALL nLibere() override {
    --vivantes;
    delete this;
    return 0;
  }
  OXBOOL OXTHISCALL bChargeFichier(const wchar_t* nom, int32_t genre, void*) override {
    appels.push_back(L"6 " + std::wstring(nom) + L" " + std::to_wstring(genre));
    return charge;
  }
  OXBOOL OXTHISCALL bChargeSource(ISourceChargementImage* source, const wchar_t* nom, int32_t mode,
                                  int32_t zero) override {
    appels.push_back(L"54 " + std::wstring(nom) + L" " + std::to_wstring(mode) + L" " + std::to_wstring(zero) +
                     (source ? L" source" : L""));
    return charge;
  }
  int32_t OXTHISCALL nGetLargeur() override { return 40; }
  int32_t OXTHISCALL nGetHauteur() override { return 30; }
};

class FabriqueEnregistreuse final : public IFabriquePeintre {
 public:
  void OXSTDCALL Libere() override {}
  IPeintre* OXSTDCALL pclCreePeintre(HDC, uint32_t) override { return nullptr; }
  IPeintre* OXSTDCALL pclCreePeintreDouble(HDC, HDC, uint32_t) override { return nullptr; }
  IImagePeintre* OXSTDCALL pclCreeImage(uint32_t drapeaux) override { return new ImageDessinEnregistree(drapeaux); }
  IClasseElement* OXSTDCALL pclGetClasse(const wchar_t*, int32_t) override { return nullptr; }
};

IFabriquePeintre* Fabrique() {
  static FabriqueEnregistreuse fabrique;
  return &fabrique;
}

// A picture source of a version, that records the values it is handed.
class SourceEnregistreuse final : public ISourceChargementImage {
 public:
  int32_t version;
  std::vector<OXMOT> valeurs;
  explicit SourceEnregistreuse(int32_t v) : version(v) {}
  int32_t OXTHISCALL nGetVersion() override { return version; }
  void OXTHISCALL SetValeur(OXMOT valeur) override { valeurs.push_back(valeur); }
};

class PictureFileLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(CContexteApplication::pclCree(), nullptr);
    ox::RemplaceSourceModuleDessin(&Fabrique);
    ImageDessinEnregistree::appels.clear();
    ImageDessinEnregistree::charge = true;
  }
  void TearDown() override {
    gpclContexteApplication->SetAppelInterne(0);
    gpclContexteApplication->nLibereReference();
    ox::RemplaceSourceModuleDessin(nullptr);
    EXPECT_EQ(ImageDessinEnregistree::vivantes, 0);
  }
};

// A name given with a source loads through it: a source that takes values gets the caller's first, and the mode
// tells the application's loads from the library's own.
TEST_F(PictureFileLoadingTest, ANameWithASourceLoadsThroughItInTheModeOfTheCall) {
  struct Cas {
    int32_t version;
    int32_t interne;
    uint32_t drapeaux;
    bool valeurDonnee;
    const wchar_t* chargement;
  } const cas[] = {
      {3, 0, 0, true, L"54 a.png 0 0 source"},
      {3, 0, 0x10000, true, L"54 a.png 0 0 source"},  // the flag counts for internal loads only
      {3, 1, 0, true, L"54 a.png 1 0 source"},
      {3, 1, 0x10004, true, L"54 a.png 2 0 source"},
      {2, 0, 0, false, L"54 a.png 0 0 source"},  // an older source takes no value
      {7, 1, 4, true, L"54 a.png 1 0 source"},
  };
  CContexteApplication& contexte = *gpclContexteApplication;
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << " internal " << c.interne << " flags " << c.drapeaux);
    ImageDessinEnregistree::appels.clear();
    contexte.SetAppelInterne(c.interne);
    SourceEnregistreuse source(c.version);
    IImagePeintre* image = nullptr;
    SIZE taille{};
    ASSERT_EQ(contexte.nChargeImageFichier(&source, L"a.png", 99, &image, &taille, 77, c.drapeaux), 1);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(taille.cx, 40);
    EXPECT_EQ(taille.cy, 30);
    EXPECT_EQ(source.valeurs, c.valeurDonnee ? std::vector<OXMOT>{77} : std::vector<OXMOT>{});
    EXPECT_EQ(ImageDessinEnregistree::appels,
              (std::vector<std::wstring>{L"cree " + std::to_wstring(c.drapeaux), c.chargement}));
    image->nLibere();
  }
}

TEST_F(PictureFileLoadingTest, WithoutASourceTheFileLoadsAndAFailureGivesNothing) {
  CContexteApplication& contexte = *gpclContexteApplication;
  IImagePeintre* image = nullptr;
  SIZE taille{};
  ASSERT_EQ(contexte.nChargeImageFichier(nullptr, L"b.ico", 0, &image, &taille, 5, 0), 1);
  EXPECT_EQ(ImageDessinEnregistree::appels, (std::vector<std::wstring>{L"cree 1", L"6 b.ico 2"}));

  // A failed load releases the new image and the one the caller held, and answers no size.
  ImageDessinEnregistree::charge = false;
  SourceEnregistreuse source(3);
  taille = SIZE{};
  EXPECT_EQ(contexte.nChargeImageFichier(&source, L"missing.png", 0, &image, &taille, 5, 0), 0);
  EXPECT_EQ(image, nullptr);
  EXPECT_EQ(taille.cx, 0);
  EXPECT_EQ(contexte.nChargeImageFichier(&source, L"", 0, &image, &taille, 5, 0), 0);
  EXPECT_EQ(ImageDessinEnregistree::appels.back(), L"54 missing.png 0 0 source") << "an empty name loads nothing";
}

// Without the image module, a record's name given with a source loads through the source too.
TEST_F(PictureFileLoadingTest, ARecordsNameWithASourceFallsBackToTheSource) {
  CContexteApplication& contexte = *gpclContexteApplication;
  ox::testing::FakeModuleManager gestionnaire;
  contexte.pclRemplaceGestionnaireModules(&gestionnaire);
  stEnregistrementImage enregistrement;
  enregistrement.pszFichier = L"c.png";
  SourceEnregistreuse source(3);
  CChaine texte;
  ASSERT_EQ(contexte.nChargeImageModule(enregistrement, &source, texte), 1);
  EXPECT_EQ(ImageDessinEnregistree::appels.back(), L"54 c.png 0 0 source");
  ASSERT_EQ(contexte.nChargeImageModule(enregistrement, nullptr, texte), 1);
  EXPECT_EQ(ImageDessinEnregistree::appels.back(), L"6 c.png 2");
}

}  // namespace
