// The names a style template is searched under, and where its pictures are looked for.
#include <gtest/gtest.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/control_measure.h"
#include "windows/templates/style_templates.h"
#include "windows/window/window_links.h"

namespace {

TEST(StyleTemplateNames, TheExtensionGoesAndALeadingNumberIsDroppedForTheFileName) {
  EXPECT_EQ(ox::sNomSansExtension(L"Blue.oxy"), L"Blue");
  EXPECT_EQ(ox::sNomSansExtension(L"Blue.OXY"), L"Blue");
  EXPECT_EQ(ox::sNomSansExtension(L"OXY"), L"OXY");
  struct Cas {
    const wchar_t* nom;
    const wchar_t* fichier;
  };
  for (const Cas& c : {Cas{L"100 Blue", L"Blue.OXY"}, Cas{L"200 Blue", L"Blue.OXY"}, Cas{L"99 Blue", L"Blue.OXY"},
                       Cas{L"2000Blue", L"0Blue.OXY"}, Cas{L"Blue", L"Blue.OXY"}, Cas{L"1ab", L"1ab.OXY"}})
    EXPECT_EQ(ox::sFichierGabarit(c.nom), c.fichier) << c.nom;
}

}  // namespace

namespace {

// A picture named by a template resolves against the folder of the template's name text.
class StyleTemplatePictures : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!gpclContexteApplication) CContexteApplication::pclCree();
  }
};

TEST_F(StyleTemplatePictures, APictureIsLookedForInTheTemplatesOwnFolder) {
  CFenetreGabarit* gabarit = new CFenetreGabarit;
  struct Cas {
    const wchar_t* nomTexte;
    const wchar_t* image;
    const wchar_t* chemin;
  };
  for (const Cas& c :
       {Cas{L"D:\\Templates\\Blue\\Blue", L"C:\\Images\\logo.png", L"D:\\Templates\\Blue\\logo.png"},
        Cas{L"Blue", L"C:\\Images\\logo.png", L"logo.png"}, Cas{L"", L"C:\\Images\\logo.png", L"C:\\Images\\logo.png"},
        Cas{L"D:\\Templates\\Blue\\Blue", L"", L""}}) {
    gabarit->Liens().sTexteDescription.Affecte(c.nomTexte);
    CValeur valeur(c.image);
    CChaine chemin;
    chemin.Affecte(L"old");
    gabarit->ResoutCheminImageGabarit(valeur, chemin);
    EXPECT_STREQ(chemin.pszOuVide(), c.chemin) << c.nomTexte << L" " << c.image;
  }
  // A window without a frame image of its own accepts any frame image.
  EXPECT_TRUE(gabarit->bTailleImageCadreEgale(L"anything.png", L"other.png"));
  gabarit->nLibereReference();
}

// The image folder of a window, for the frames of its controls and its own: the folder of its description text.
// Without that text the window has no folder and the name stays as it is.
TEST_F(StyleTemplatePictures, AFramesPictureResolvesInTheFolderOfItsWindowsDescriptionText) {
  CFenetreGabarit* fenetre = new CFenetreGabarit;
  struct Cas {
    const wchar_t* texte;
    const wchar_t* image;
    bool resolu;
    const wchar_t* nom;
  };
  for (const Cas& c :
       {Cas{L"D:\\App\\Order", L"C:\\Art\\frame.png", true, L"D:\\App\\frame.png"},
        Cas{L"D:\\App\\Order", L"frame.png", true, L"D:\\App\\frame.png"}, Cas{L"D:\\App\\Order", L"", true, L""},
        Cas{L"", L"C:\\Art\\frame.png", false, L"C:\\Art\\frame.png"}}) {
    fenetre->Liens().sTexteDescription.Affecte(c.texte);
    CChaine nom;
    nom.Affecte(c.image);
    EXPECT_EQ(ox::bResoutNomImageFenetre(*fenetre, nom), c.resolu) << c.texte << L" " << c.image;
    EXPECT_STREQ(nom.pszOuVide(), c.nom) << c.texte << L" " << c.image;
    // The window's own frames are resolved through the window itself.
    CChaine propre;
    propre.Affecte(c.image);
    EXPECT_EQ(ox::pclProprietaireCadres(*fenetre)->bResoutNomImage(propre), c.resolu);
  }
  fenetre->nLibereReference();
}

}  // namespace
