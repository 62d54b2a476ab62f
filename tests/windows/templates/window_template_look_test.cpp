// What a window takes over from a style template besides its colours: its frame picture and shape, how its
// background picture is displayed, its own drawn frame, its sizing margins and its menus' look. The template is a
// window's description block that the VM hands out by name, as the application's elements would.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <ox220obj/window_description_request.h>

// The window fixture first: it names the test framework's namespace before the fakes' own `ox::testing` exists.
#include "core/system/owned_handle.h"
#include "windows/window/window_fixture.h"
// clang-format off
#include "bridge/context/context_fakes.h"
// clang-format on
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "core/system/desktop_composition.h"
#include "draw/elements/menu_option_element.h"
#include "draw/images/image_parameters.h"
#include "windows/menu/menu.h"
#include "windows/templates/style_templates.h"
#include "windows/window/window_description.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_menus.h"

namespace ox::test {
namespace {

// A VM whose application has one template element, "Look", of the bytes it is given.
class UnGabarit : public ox::testing::FakeRuntime {
 public:
  UnGabarit() { introuvable.nIdentifiant = static_cast<uint32_t>(ox::DescriptionAnswer::kNotFound); }
  CXError* OXSTDCALL pclChercheDescription(DemandeDescription* demande) override {
    if (!demande->pszNom || std::wstring(demande->pszNom) != L"Look") return &introuvable;
    demande->pclTampon->Alloue(uint32_t(octets.size()));
    std::memcpy(demande->pclTampon->pDonnees, octets.data(), octets.size());
    return nullptr;
  }
  CXError introuvable;
  std::vector<uint8_t> octets;
};

// Flags of the template application: light, and keep the name.
constexpr int32_t kLeger = 1, kGarde = 2;
constexpr int32_t kSansBordure = 2;
constexpr int32_t kEtatBarreMenu = 1;

class WindowTemplateLook : public WindowTest {
 protected:
  void SetUp() override { gpclContexteApplication->pclRemplaceRuntimeVM(&vm); }
  void TearDown() override {
    LibereGabaritGarde();
    gpclContexteApplication->pclRemplaceRuntimeVM(nullptr);
    gpclContexteApplication->SetMenusClassiques(0);
    WindowTest::TearDown();
  }
  // The template: a window object set up by `regle`, written as its description block.
  void Gabarit(const std::function<void(CFenetre&)>& regle) {
    LibereGabaritGarde();
    CObjet* objet = nullptr;
    ASSERT_EQ(pclCreeChampParType(static_cast<int32_t>(ox::ControlType::Window), &objet), S_OK);
    auto* gabarit = dynamic_cast<CFenetre*>(objet);
    regle(*gabarit);
    CFluxMemoire flux;
    gabarit->EcritBloc(flux, false);
    const uint32_t taille = flux.nRembobine();
    vm.octets.assign(static_cast<const uint8_t*>(flux.pDonnees()),
                     static_cast<const uint8_t*>(flux.pDonnees()) + taille);
    gabarit->nLibereReference();
  }
  // A borderless window that its user sizes through its message bar.
  CFenetre* SansBordure() {
    CFenetre* fenetre = Fenetre(200, 100, WS_POPUP);
    fenetre->Cadre().nCadre = kSansBordure;
    fenetre->Cadre().bRedimensionnable = 1;
    fenetre->Menus().bPoigneeTaille = 1;
    return fenetre;
  }
  static bool Egal(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != 0; }

  UnGabarit vm;
};

TEST_F(WindowTemplateLook, AFullApplicationGivesTheSizingMarginsAndThePicturesDisplay) {
  const RECT marges{7, 60, 6, 30};
  Gabarit([&](CFenetre& g) {
    g.Cadre().rcMargesCadre = marges;
    g.pclGetHoteImageCadre()->SetModeAffichage(3);
    g.pclGetHoteImageCadre()->SetGenre(5);
  });
  CFenetre* parBarre = SansBordure();
  CFenetre* encadree = Fenetre(200, 100);
  CFenetre* legere = SansBordure();
  ASSERT_TRUE(parBarre->AppliqueGabarit(L"Look", kGarde, nullptr, nullptr));
  ASSERT_TRUE(encadree->AppliqueGabarit(L"Look", kGarde, nullptr, nullptr));
  ASSERT_TRUE(legere->AppliqueGabarit(L"Look", kLeger, nullptr, nullptr));

  EXPECT_TRUE(Egal(parBarre->Cadre().rcMargesCadre, marges));
  EXPECT_TRUE(Egal(encadree->Cadre().rcMargesCadre, RECT{})) << "a window with a system frame keeps its own";
  EXPECT_TRUE(Egal(legere->Cadre().rcMargesCadre, RECT{})) << "the light application leaves the frame";
  for (CFenetre* fenetre : {parBarre, encadree, legere}) {
    EXPECT_EQ(fenetre->pclGetHoteImageCadre()->nGetModeAffichage(), 3);
    EXPECT_EQ(fenetre->pclGetHoteImageCadre()->nGetGenre(), 5);
  }
}

TEST_F(WindowTemplateLook, ACutOutTemplateShapesTheWindowsThatMayTakeItAndStretchesTheirPicture) {
  Gabarit([](CFenetre& g) {
    g.Cadre().bFormePersonnalisee = 1;
    g.Cadre().sImageCadre.Affecte(L"template-picture.bmp");
    g.pclGetHoteImageCadre()->SetModeAffichage(1);
  });
  struct Cas {
    int32_t nCadre;
    int32_t bDecoupee;
    const wchar_t* image;  // the picture name afterwards
    int32_t bDecoupeeApres;
  };
  // A plain window that is no cut-out itself keeps its picture and its outline; any other takes the template's.
  for (const Cas& c : {Cas{0, 0, L"own-picture.bmp", 0}, Cas{kSansBordure, 0, L"template-picture.bmp", 1},
                       Cas{0, 1, L"template-picture.bmp", 1}}) {
    CFenetre* fenetre = Fenetre(200, 100);
    fenetre->Cadre().nCadre = c.nCadre;
    fenetre->Cadre().bFormePersonnalisee = c.bDecoupee;
    fenetre->Cadre().sImageCadre.Affecte(L"own-picture.bmp");
    fenetre->Cadre().bImageCadre = 1;
    ASSERT_TRUE(fenetre->AppliqueGabarit(L"Look", kGarde, nullptr, nullptr));
    EXPECT_STREQ(fenetre->Cadre().sImageCadre.pszOuVide(), c.image) << c.nCadre << c.bDecoupee;
    EXPECT_EQ(fenetre->Cadre().bImageCadre, 0) << "the template's frame applies even where its picture does not";
    EXPECT_EQ(fenetre->Cadre().bFormePersonnalisee, c.bDecoupeeApres) << c.nCadre << c.bDecoupee;
    EXPECT_EQ(fenetre->pclGetHoteImageCadre()->nGetModeAffichage(), 2) << "a picture shown at its size is fitted";
  }
}

TEST_F(WindowTemplateLook, AWindowLosesItsOutlineAndItsRegionToATemplateWithout) {
  Gabarit([](CFenetre&) {});
  CFenetre* fenetre = Fenetre(200, 100, WS_POPUP);
  fenetre->Cadre().nCadre = kSansBordure;
  fenetre->Cadre().bFormePersonnalisee = 1;
  SetWindowRgn(fenetre->hGetHwnd(), CreateRectRgn(0, 0, 50, 50), FALSE);
  ASSERT_TRUE(fenetre->AppliqueGabarit(L"Look", kGarde, nullptr, nullptr));
  EXPECT_EQ(fenetre->Cadre().bFormePersonnalisee, 0);
  const ox::GdiObject<HRGN> regionHeld(CreateRectRgn(0, 0, 0, 0));
  const HRGN region = regionHeld.get();
  EXPECT_EQ(GetWindowRgn(fenetre->hGetHwnd(), region), ERROR) << "the region goes with the outline";
}

TEST_F(WindowTemplateLook, AWindowThatDrawsItsOwnFrameGivesItUpWhenTheTemplatesWindowsDoNot) {
  const int32_t bCadreVista = gpclContexteApplication->SetCadreVista(1);
  // The frame is drawn by the window where the desktop is composed.
  const ox::ScopedComposition composition(true);
  for (const int32_t bGabarit : {1, 0}) {
    Gabarit([&](CFenetre& g) { g.Description().bCadreVista = bGabarit; });
    CFenetre* fenetre = Fenetre(200, 100, WS_POPUP);
    fenetre->Cadre().nCadre = kSansBordure;
    fenetre->Description().bCadreVista = 1;
    EXPECT_TRUE(fenetre->bCadreVerreEmule(0));
    ASSERT_TRUE(fenetre->AppliqueGabarit(L"Look", kGarde, nullptr, nullptr));
    EXPECT_EQ(fenetre->Description().bCadreVista, bGabarit);
  }
  gpclContexteApplication->SetCadreVista(bCadreVista);
}

TEST_F(WindowTemplateLook, TheMenusTakeTheTemplatesMenuLook) {
  constexpr uint32_t kBarre = 0x00336699;
  Gabarit([&](CFenetre& g) {
    CMenu* menu = g.Menus().pclMenuPrincipal;
    menu->Style().etat(kEtatBarreMenu).SetCouleurFond(kBarre);
    menu->SetEtatStyle(1);
  });
  CFenetre* fenetre = Fenetre(200, 100);
  CMenu* principal = fenetre->Menus().pclMenuPrincipal;
  ASSERT_EQ(principal->nGetAspect(), 0);
  ASSERT_TRUE(fenetre->AppliqueGabarit(L"Look", kGarde, nullptr, nullptr));
  EXPECT_EQ(principal->Style().etat(kEtatBarreMenu).nGetCouleurFond(), kBarre);
  EXPECT_EQ(principal->nGetAspect(), 1) << "drawn by the library, as the template's";

  // An application that forces the classic menus keeps the system's drawing, with the template's colours.
  gpclContexteApplication->SetMenusClassiques(1);
  CFenetre* classique = Fenetre(200, 100);
  ASSERT_TRUE(classique->AppliqueGabarit(L"Look", kGarde, nullptr, nullptr));
  EXPECT_EQ(classique->Menus().pclMenuPrincipal->nGetAspect(), 0);
  EXPECT_EQ(classique->Menus().pclMenuPrincipal->Style().etat(kEtatBarreMenu).nGetCouleurFond(), kBarre);
}

}  // namespace
}  // namespace ox::test
