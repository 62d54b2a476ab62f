// The rules of a window's style template that the screen does not show: the warning of a template that the
// application does not know, the runtime's internal windows, and the windows that take no template when made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ox220obj/window_description_request.h>

// The window fixture first: it names the test framework's namespace before the fakes' own `ox::testing` exists.
#include "windows/window/window_fixture.h"
// clang-format off
#include "bridge/context/context_fakes.h"
// clang-format on
#include "bridge/values/value.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/property.h"
#include "controls/simple/button/button.h"
#include "controls/simple/options/check_box.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/system/owned_handle.h"
#include "draw/elements/button_element.h"
#include "draw/elements/check_box_element.h"
#include "windows/templates/style_templates.h"
#include "windows/window/window_links.h"

namespace ox::test {
namespace {

// A VM that knows no template and records the warnings it is given.
class SansGabarits : public ox::testing::FakeRuntime {
 public:
  // The same error object answers each refused search, and its identifier is what marks that
  // answer as "not found". It has to be set before the first search, hence here in the
  // constructor.
  SansGabarits() { introuvable.nIdentifiant = static_cast<uint32_t>(ox::DescriptionAnswer::kNotFound); }
  // Read afresh at each call, so a test can switch warnings on and off between two steps on the
  // same VM.
  OXBOOL OXSTDCALL bAvertissementsActifs() override { return bEnTest ? 1 : 0; }
  // Both ways of reporting an error feed one list, so a test counts warnings without caring which
  // way the library took.
  void OXSTDCALL SignaleErreurObjet(CXError* erreur, void*) override { numeros.push_back(erreur->nIdentifiant); }
  void OXSTDCALL SignaleErreurDirecte(CXError* erreur) override { numeros.push_back(erreur->nIdentifiant); }
  // A request with a name is refused whatever the flags say; one without it is taken as a search
  // by path, whose text is in pszNomAlternatif. One of the two must be non-null, as a std::wstring
  // cannot be built from a null pointer.
  CXError* OXSTDCALL pclChercheDescription(DemandeDescription* demande) override {
    // Recorded before the answer is chosen, so refused requests are in the list too.
    demandes.emplace_back(demande->pszNom ? demande->pszNom : demande->pszNomAlternatif);
    // The condition groups as (bConnaitFichiers && !pszNom) ? nullptr : &introuvable. A null
    // answer means found, but the request's buffer is not filled, so it can serve a test of
    // existence and not a real load. The error stays owned by this object.
    return bConnaitFichiers && !demande->pszNom ? nullptr : &introuvable;
  }
  bool bEnTest = true;
  // The application knows every file asked by path.
  bool bConnaitFichiers = false;
  CXError introuvable;
  std::vector<uint32_t> numeros;
  std::vector<std::wstring> demandes;
};

class WindowTemplateRules : public ox::test::WindowTest {
 protected:
  void SetUp() override { gpclContexteApplication->pclRemplaceRuntimeVM(&vm); }
  // The context is global and outlives the test, while vm is a member of the fixture: the context
  // must let go of it here or it would keep a dangling pointer. The application's template name is
  // emptied for the same reason, so that the next test does not start with "Blue".
  void TearDown() override {
    gpclContexteApplication->pclRemplaceRuntimeVM(nullptr);
    gpclContexteApplication->SetGabaritApplication(L"");
    WindowTest::TearDown();
  }
  SansGabarits vm;
};

TEST_F(WindowTemplateRules, AnUnknownTemplateIsAWarningAndKeepsNoName) {
  CFenetre* fenetre = Fenetre(200, 100);
  // Flag 2 asks for the template's name to be kept, so the empty name checked below comes from the
  // failed search and not from a call that would not have stored it.
  EXPECT_FALSE(fenetre->AppliqueGabarit(L"Missing", 2, nullptr, nullptr));
  ASSERT_EQ(vm.numeros.size(), 1u);
  EXPECT_EQ(vm.numeros[0], static_cast<uint32_t>(ox::kWarningTemplateNotFound));
  EXPECT_TRUE(fenetre->Liens().sNomGabarit.bVide());
  EXPECT_EQ(fenetre->Liens().nGabaritsAppliques, 0);
}

TEST_F(WindowTemplateRules, InTestsAPictureThatTheApplicationKnowsButTheTemplatesFolderLacksIsAWarning) {
  wchar_t dossier[MAX_PATH]{};
  GetTempPathW(MAX_PATH, dossier);
  const std::wstring present = std::wstring(dossier) + L"template-rules-present.bmp";
  // An empty file, closed at once.
  ox::FileHandle(CreateFileW(present.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)).reset();
  auto* gabarit = new CFenetreGabarit;
  // GetTempPathW ends its answer with a backslash, so "Blue" is appended directly. The template's
  // folder is what precedes that last part, here the temporary folder itself.
  gabarit->Liens().sTexteDescription.Affecte((std::wstring(dossier) + L"Blue").c_str());
  struct Cas {
    bool bEnTest, bConnu;
    const wchar_t* image;
    size_t avertissements;
  };
  // A warning needs three things at once: warnings on, a picture the VM knows, and no such file in
  // the template's folder. Case 1 has them all: C:\Art\template-rules-missing.bmp becomes
  // template-rules-missing.bmp in the temporary folder, which is not there. Each later case
  // removes one: the file exists, the VM does not know it, or warnings are off.
  for (const Cas& c :
       {Cas{true, true, L"C:\\Art\\template-rules-missing.bmp", 1}, Cas{true, true, L"template-rules-present.bmp", 0},
        Cas{true, false, L"template-rules-missing.bmp", 0}, Cas{false, true, L"template-rules-missing.bmp", 0}}) {
    // The list grows across calls; without this, the warning of case 1 would be counted again in
    // case 2, which expects 0.
    vm.numeros.clear();
    vm.bEnTest = c.bEnTest;
    vm.bConnaitFichiers = c.bConnu;
    CValeur valeur(c.image);
    CChaine chemin;
    gabarit->ResoutCheminImageGabarit(valeur, chemin);
    EXPECT_EQ(vm.numeros.size(), c.avertissements) << c.image << c.bEnTest << c.bConnu;
    if (!vm.numeros.empty()) EXPECT_EQ(vm.numeros[0], static_cast<uint32_t>(ox::kWarningTemplateImageMissing));
    // Searching backwards from position 0 can match at the start alone, so a result of 0 means
    // that the path begins with the folder.
    EXPECT_EQ(std::wstring(chemin.pszOuVide()).rfind(dossier, 0), 0u) << "the path is answered in every case";
  }
  gabarit->nLibereReference();
  DeleteFileW(present.c_str());
}

TEST_F(WindowTemplateRules, InternalWindowsAreTheRuntimesOwnByKindOrByNameFromItsLibrary) {
  CFenetre* fenetre = Fenetre(200, 100);
  fenetre->SetNom(L"OMBRIXXEV_CALCULATRICE");
  EXPECT_FALSE(fenetre->bEstFenetreInterne()) << "the name alone, in the application's own windows";
  fenetre->Liens().bDeBibliotheque = 1;
  EXPECT_TRUE(fenetre->bEstFenetreInterne()) << "from the runtime's library, in any letter case";
  // The library mark stays set from above, so this shows that it is not enough without the name
  // either.
  fenetre->SetNom(L"Order");
  EXPECT_FALSE(fenetre->bEstFenetreInterne());
  // The name is still "Order", which was just answered as not internal, so the change of kind is
  // what tips the answer.
  fenetre->Liens().nGenreGabarit = ox::kTemplateKindInternal;
  EXPECT_TRUE(fenetre->bEstFenetreInterne());
}

TEST_F(WindowTemplateRules, AWindowOfKindTwoAsksForNoTemplateWhenMade) {
  // Set before both halves of the test: with no template to ask for, an empty request list would
  // prove nothing about the window's kind.
  gpclContexteApplication->SetGabaritApplication(L"Blue");
  CFenetre* fenetre = Fenetre(200, 100);
  fenetre->Liens().nGenreGabarit = ox::kTemplateKindNone;
  fenetre->AppliqueGabaritApplication();
  EXPECT_TRUE(vm.demandes.empty());
  // Same window and same call, with the kind alone changed, as the counter-check to the empty list
  // above. The first request is compared, and others may follow it.
  fenetre->Liens().nGenreGabarit = ox::kTemplateKindOrdinary;
  fenetre->AppliqueGabaritApplication();
  ASSERT_FALSE(vm.demandes.empty());
  EXPECT_EQ(vm.demandes[0], L"Blue");
}

// What a model gives depends on who chose it: the model that a template finds for a control gives a button its
// picture but not its content image, and leaves a check box its caption font; a model that the application names
// gives both.
TEST_F(WindowTemplateRules, AModelNamedByTheApplicationGivesMoreThanOneATemplateFinds) {
  // Hands its caller a reference to release. The later casts give null for an object of another
  // class, which the ASSERT_TRUE lines catch before use.
  auto cree = [](ox::ControlType type) {
    CObjet* objet = nullptr;
    EXPECT_EQ(pclCreeChampParType(static_cast<int32_t>(type), &objet), S_OK);
    return dynamic_cast<CChamp*>(objet);
  };
  auto* modele = dynamic_cast<CChampBouton*>(cree(ox::ControlType::Button));
  auto* bouton = dynamic_cast<CChampBouton*>(cree(ox::ControlType::Button));
  ASSERT_TRUE(modele && bouton);
  CValeur fond(L"template-rules-back.png");
  CValeur contenu(L"template-rules-content.png");
  modele->SetProprieteParId(Property::ButtonImage, fond);
  modele->SetProprieteParId(Property::Image, contenu);
  // The last argument tells who chose the model: 0 for a template, 1 for the application. The 0
  // copy must come first, because both go to the same button and a content image left by the 1
  // copy would spoil the check that it is empty.
  CopieStyleModele(*bouton, *modele, 0);
  EXPECT_STREQ(bouton->sGetNomImage().pszOuVide(), L"template-rules-back.png");
  EXPECT_TRUE(bouton->sGetNomImageValeur().bVide());
  CopieStyleModele(*bouton, *modele, 1);
  EXPECT_STREQ(bouton->sGetNomImageValeur().pszOuVide(), L"template-rules-content.png");

  auto* source = dynamic_cast<CChampInterrupteur*>(cree(ox::ControlType::CheckBox));
  auto* coche = dynamic_cast<CChampInterrupteur*>(cree(ox::ControlType::CheckBox));
  ASSERT_TRUE(source && coche);
  LOGFONTW police{};
  // Starting from the check box's own font makes the source differ by its height alone, whatever
  // the default is: a height of -13 would become -22.
  coche->pclGetStyleInterrupteur()->style1.GetLogFont96(police);
  const LONG nHauteur = police.lfHeight;
  police.lfHeight = nHauteur - 9;
  source->pclGetStyleInterrupteur()->style1.SetPolice(police);
  // The colour is a witness: it must arrive with the first copy, so an unchanged font there cannot
  // be mistaken for a copy that did nothing.
  source->pclGetStyleInterrupteur()->nCouleur1 = 0x123456;
  CopieStyleModele(*coche, *source, 0);
  coche->pclGetStyleInterrupteur()->style1.GetLogFont96(police);
  EXPECT_EQ(police.lfHeight, nHauteur) << "a template's model leaves the caption font";
  EXPECT_EQ(coche->pclGetStyleInterrupteur()->nCouleur1, 0x123456u);
  CopieStyleModele(*coche, *source, 1);
  coche->pclGetStyleInterrupteur()->style1.GetLogFont96(police);
  EXPECT_EQ(police.lfHeight, nHauteur - 9);

  // The type of the list is spelled out because the pointers are of two classes and a plain braced
  // list would not find a common one.
  for (CChamp* champ : std::initializer_list<CChamp*>{modele, bouton, source, coche}) champ->nLibereReference();
}

// A model that sits in a window hands over its picture under the name that window gives it, and a frame image of
// kind 2 comes with its margins: the copy makes the button a frame image of its own. A check box takes its glyph
// the same way.
TEST_F(WindowTemplateRules, AModelInAWindowGivesItsPictureByThatWindowsNameAndItsFrameImage) {
  auto cree = [](ox::ControlType type) {
    CObjet* objet = nullptr;
    EXPECT_EQ(pclCreeChampParType(static_cast<int32_t>(type), &objet), S_OK);
    return dynamic_cast<CChamp*>(objet);
  };
  CFenetre* fenetre = Fenetre(200, 100);
  auto* modele = dynamic_cast<CChampBouton*>(cree(ox::ControlType::Button));
  auto* bouton = dynamic_cast<CChampBouton*>(cree(ox::ControlType::Button));
  ASSERT_TRUE(modele && bouton);
  // The link is set by hand, and it is what lets the copy reach the window that names the picture.
  modele->Hierarchie().pclFenetreMere = fenetre;
  CValeur fond(L"template-rules-skin.png");
  modele->SetProprieteParId(Property::ButtonImage, fond);
  CElementStyleBouton* pclModele = modele->pclGetStyleBouton();
  pclModele->SetModeFond(ox::kFondBouton2);
  pclModele->CreeImageCadre();
  pclModele->imageCadre->SetMarges(7, 8, 9, 10);
  pclModele->imageCadre->paramImage.SetGenre(5);
  // The starting point matters: a frame image found on the button afterwards can then only come
  // from the copy.
  ASSERT_FALSE(bouton->pclGetStyleBouton()->imageCadre);

  CopieStyleModele(*bouton, *modele, 0);
  CChaine sAttendu;
  fenetre->TraduitNomImage(fond, sAttendu);
  EXPECT_STREQ(sAttendu.pszOuVide(), L"template-rules-skin.png") << "the window redirects no image here";
  EXPECT_STREQ(bouton->sGetNomImage().pszOuVide(), sAttendu.pszOuVide());
  CElementStyleBouton* pclStyle = bouton->pclGetStyleBouton();
  EXPECT_EQ(pclStyle->nModeFond, ox::kFondBouton2);
  ASSERT_TRUE(pclStyle->imageCadre) << "the button makes a frame image of its own";
  // Different objects with equal content: the button must keep its frame image when the model is
  // released, and a later change to one must not show in the other.
  EXPECT_NE(pclStyle->imageCadre.get(), pclModele->imageCadre.get());
  EXPECT_TRUE(pclStyle->imageCadre->bEgal(pclModele->imageCadre.get()));
  EXPECT_EQ(pclStyle->imageCadre->paramImage.nGetGenre(), 5);

  auto* source = dynamic_cast<CChampInterrupteur*>(cree(ox::ControlType::CheckBox));
  auto* coche = dynamic_cast<CChampInterrupteur*>(cree(ox::ControlType::CheckBox));
  ASSERT_TRUE(source && coche);
  source->Hierarchie().pclFenetreMere = fenetre;
  source->pclGetStyleInterrupteur()->sImage.Affecte(L"template-rules-glyph.png");
  CopieStyleModele(*coche, *source, 1);
  EXPECT_STREQ(coche->pclGetStyleInterrupteur()->sImage.pszOuVide(), L"template-rules-glyph.png");

  // The links set by hand are taken back first, so the controls are released as they were created,
  // without a parent window.
  modele->Hierarchie().pclFenetreMere = nullptr;
  source->Hierarchie().pclFenetreMere = nullptr;
  for (CChamp* champ : std::initializer_list<CChamp*>{modele, bouton, source, coche}) champ->nLibereReference();
}

}  // namespace
}  // namespace ox::test
