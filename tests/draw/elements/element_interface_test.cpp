// The interface objects of style elements: the shared slots and each kind's accessors reach the element.
#include <gtest/gtest.h>

#include <vector>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/frame_interface.h>
#include <ox220obj/style_element_interface.h>
#include <ox220obj/text_style_interface.h>

#include "core/colours/colour.h"
#include <ox220obj/nine_zone_interface.h>

#include "draw/elements/barcode_element.h"
#include "draw/elements/button_element.h"
#include "draw/elements/check_box_element.h"
#include "draw/elements/control_elements.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/menu_option_element.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/elements/window_elements.h"
#include "draw/services/module_buffer.h"

namespace {

TEST(ElementInterface, SharedSlotsReachTheElement) {
  auto* label = new CElementStyleFenetre(nullptr);
  auto* face = static_cast<IElementStyleFenetre*>(label->pclGetInterface());
  EXPECT_EQ(face->pclGetElement(), label);
  EXPECT_STREQ(face->pszGetNom(), L"");
  face->SetNom(L"Title");
  EXPECT_STREQ(label->nom().pszOuVide(), L"Title");
  face->SetOption(OXFALSE);
  EXPECT_FALSE(face->bOption());
  ICadreLibelle* frame = face->pclGetInterfaceCadre();
  EXPECT_EQ(frame->pclGetCadre(), &label->cadre());
  frame->Libere();

  // The label's animation settings come filled with its events.
  IParamAnimations* animations = face->pclGetAnimations();
  ASSERT_NE(animations, nullptr);
  ASSERT_EQ(animations->nGetNombre(), 1);
  int32_t event = 0, first = 0, second = 0;
  EXPECT_TRUE(animations->bGetEntree(0, &event, &first, &second));
  EXPECT_EQ(event, ox::kEvenementAnimationLibelle);
  EXPECT_FALSE(animations->bGetEntree(1, &event, &first, &second));
  animations->SetValeurs(event, 3, 250);
  EXPECT_TRUE(animations->bCherche(event, &first, &second));
  EXPECT_EQ(second, 250);
  animations->SetValeurs(99, 1, 2);
  EXPECT_EQ(animations->nGetNombre(), 2);

  EXPECT_FALSE(face->bEffet());
  EXPECT_EQ(face->pnGetEffet(), nullptr);
  face->SetEffet(OXTRUE);
  ASSERT_NE(face->pnGetEffet(), nullptr);
  face->pnGetEffet()[0] = 7;
  EXPECT_EQ(label->pclEffet()->reglages[0], 7);

  face->Libere();  // the request's reference
  face->Libere();  // the creator's: the element and its interface object go
  EXPECT_EQ(animations->nLibere(), 0) << "the settings outlive the element while held";
}

TEST(ElementInterface, ScrollBarAndContainerKinds) {
  CElementStyleConteneur container(nullptr);
  auto* face = static_cast<IElementStyleConteneur*>(container.pclGetInterface());
  face->SetCouleur(RGB(1, 2, 3));
  EXPECT_EQ(container.nCouleur, RGB(1, 2, 3));
  IElementStyleEtats* bar = face->pclGetInterfaceEtats();
  ASSERT_EQ(bar->pclGetElement(), &container.etats);
  bar->SetMarges(3, 4);
  int32_t h = 0, v = 0;
  bar->GetMarges(&h, &v);
  EXPECT_EQ(h + v, 7);
  bar->SetCouleurBoutons(RGB(100, 100, 100));
  EXPECT_EQ(container.etats.curseur.nCouleurFond, RGB(100, 100, 100));
  EXPECT_EQ(container.etats.fleche1.nCouleurLigne, nCouleurNuance2(RGB(100, 100, 100)));
  bar->SetImageVerticale(L"skin.png");
  EXPECT_STREQ(bar->pszGetImageVerticale(), L"skin.png");
  EXPECT_STREQ(bar->pszGetImageHorizontale(), L"");
  bar->SetHabillage(OXFALSE);
  EXPECT_FALSE(bar->bHabillage());
  EXPECT_EQ(bar->nZero28(), 0);
  ICadre* track = bar->pclGetInterfacePiste();
  EXPECT_EQ(track->pclGetCadre(), &container.etats.piste);
  track->Libere();
  ICadre* thumb = bar->pclGetInterfaceCurseur();
  EXPECT_EQ(thumb->pclGetCadre(), &container.etats.curseur);
  thumb->Libere();
  bar->Libere();
  face->Libere();
}

// The bar code's own slots: the effect flag and its settings, and the embedded scroll bars' element.
TEST(ElementInterface, BarcodeKind) {
  CElementStyleCodeBarre barcode(nullptr);
  auto* face = static_cast<IElementStyleCodeBarre*>(barcode.pclGetInterface());
  EXPECT_FALSE(face->bEffet());
  EXPECT_EQ(face->pnGetEffet(), nullptr);
  face->SetEffet(OXTRUE);
  ASSERT_NE(face->pnGetEffet(), nullptr);
  EXPECT_EQ(face->pnGetEffet()[0], 50);
  face->pnGetEffet()[5] = 8;
  EXPECT_EQ(barcode.pclEffet()->reglages[5], 8);
  face->SetEffet(OXFALSE);
  EXPECT_FALSE(barcode.bEffet());
  IElementStyleEtats* bar = face->pclGetInterfaceEtats();
  ASSERT_EQ(bar->pclGetElement(), &barcode.etats);
  bar->SetMarges(2, 5);
  EXPECT_EQ(barcode.etats.nMargeV, 5);
  bar->Libere();
  face->Neutre21();
  face->Neutre29();
  face->Libere();
}

TEST(ElementInterface, ControlKinds) {
  CElementStyleOnglet tab(nullptr);
  auto* tabFace = static_cast<IElementStyleOnglet*>(tab.pclGetInterface());
  EXPECT_EQ(tabFace->pclGetInterfaceStyle(2), nullptr);
  EXPECT_EQ(tabFace->pclGetInterfaceCadreN(-1), nullptr);
  tabFace->SetCouleurLigneCadre(1, RGB(200, 200, 200));
  EXPECT_EQ(tabFace->nGetCouleurLigneCadre(1), RGB(200, 200, 200));
  EXPECT_EQ(tab.cadre2.nCouleur2, RGB(72, 72, 72)) << "its second colour derived";
  tabFace->SetCouleurFondCadre(2, 5);  // another index does nothing
  EXPECT_EQ(tabFace->nGetCouleurFondCadre(2), 0u);
  tabFace->SetMot4(9);
  EXPECT_EQ(tab.nMot4, 9);
  IStyleTexte* second = tabFace->pclGetInterfaceStyle(1);
  EXPECT_EQ(second->pclGetStyle(), &tab.style2);
  second->nOteReference();
  tabFace->Libere();

  CElementStyleSpin spin(nullptr);
  auto* spinFace = static_cast<IElementStyleSpin*>(spin.pclGetInterface());
  spinFace->SetCouleur2(RGB(200, 200, 200));
  uint32_t c1 = 0, c2 = 0, c3 = 0;
  spinFace->GetCouleurs(&c2, &c3, &c1);
  EXPECT_EQ(c2, RGB(200, 200, 200));
  EXPECT_EQ(c3, RGB(72, 72, 72));
  EXPECT_EQ(c1, 0xF2000000u);
  spinFace->SetTexte(L"12");
  EXPECT_STREQ(spinFace->pszGetTexte(), L"12");
  spinFace->Libere();

  CElementStyleCurseurRotatif dial(nullptr);
  auto* dialFace = static_cast<IElementStyleCurseurRotatif*>(dial.pclGetInterface());
  EXPECT_EQ(dialFace->nGetMot1(), 4);
  dialFace->SetMot3(8);
  EXPECT_EQ(dial.nMot3, 8);
  EXPECT_EQ(dialFace->pclGetParamImage2(), &dial.image2);
  ICadre* thumb = dialFace->pclGetInterfaceCadre2();
  EXPECT_EQ(thumb->pclGetCadre(), &dial.cadre2);
  thumb->Libere();
  dialFace->Libere();

  CElementStyleFondFenetre background(nullptr);
  auto* backgroundFace = static_cast<IElementStyleFondFenetre*>(background.pclGetInterface());
  backgroundFace->SetEtendues(30, 40);
  int32_t x = 0, y = 0;
  backgroundFace->GetEtendues(&x, &y);
  EXPECT_EQ(x + y, 70);
  backgroundFace->SetGenreImage(9);  // outside 0 to 6: ignored
  EXPECT_EQ(backgroundFace->nGetGenreImage(), background.image1.nGenre);
  backgroundFace->Libere();
}

TEST(ElementInterface, ButtonAndCheckBoxKinds) {
  CElementStyleBouton button(nullptr);
  auto* face = static_cast<IElementStyleBouton*>(button.pclGetInterface());
  EXPECT_EQ(face->pclGetInterfaceCadre(), nullptr) << "buttons give no caption frame";
  face->SetValeursEtats(5, 6);
  face->SetValeursEtat(2, 7, 8);
  face->SetValeursEtat(4, 9, 9);  // no such state
  int32_t first = 0, second = 0;
  face->GetValeursEtat0(&first, &second);
  EXPECT_EQ(first * 10 + second, 56);
  face->GetValeursEtat(2, &first, &second);
  EXPECT_EQ(first * 10 + second, 78);
  face->SetFondMode2(OXTRUE);
  EXPECT_TRUE(face->bFondMode2());
  EXPECT_FALSE(face->bFondMode1());
  EXPECT_EQ(button.imageCadre.get(), nullptr);
  IImageCadre* nineZone = face->pclGetImageCadre();
  ASSERT_NE(nineZone, nullptr) << "made on the request";
  EXPECT_EQ(nineZone->pclGetImageCadre(), button.imageCadre.get());
  face->SetExtras(OXTRUE);
  ASSERT_NE(face->pnGetSupplement2(3), nullptr);
  EXPECT_EQ(face->pnGetSupplement2(3)[0], 24);
  EXPECT_EQ(face->pnGetSupplement1(-1), nullptr);
  face->Libere();
  // The nine-zone image's interface object still holds its frame when the button goes; released last.
  {
    auto* held = new CElementStyleBouton(nullptr);
    held->SetModeFond(ox::kFondNeufZones);
    IImageCadre* kept = held->imageCadre->pclGetInterface();
    held->nLibereReference();
    kept->SetMarges(1, 1, 1, 1);
    kept->Libere();
  }
  nineZone->Libere();

  CElementStyleInterrupteur box(nullptr);
  auto* boxFace = static_cast<IElementStyleInterrupteur*>(box.pclGetInterface());
  boxFace->SetCouleur3(RGB(200, 200, 200));
  uint32_t c3 = 0, c4 = 0;
  boxFace->GetCouleurs34(&c3, &c4);
  EXPECT_EQ(c4, RGB(72, 72, 72));
  boxFace->SetNombre(0);
  EXPECT_EQ(boxFace->nGetNombre(), 1);
  boxFace->SetRectangle(1, 2, 3, 4);
  int32_t l = 0, t = 0, r = 0, b = 0;
  boxFace->GetRectangle(&l, &t, &r, &b);
  EXPECT_EQ(b, 4);
  EXPECT_STREQ(boxFace->pszGetNomImage(), L"");
  EXPECT_EQ(boxFace->nGetMot5(), 2);
  EXPECT_EQ(boxFace->nGetCouleur7(), 0xFBADC0DEu);
  ICadre* second2 = boxFace->pclGetInterfaceCadre2();
  EXPECT_EQ(second2->pclGetCadre(), &box.cadre2);
  second2->Libere();
  boxFace->Libere();
}

TEST(ElementInterface, MenuOptionStatesThroughABuffer) {
  CElementStyleOptionMenu source(nullptr);
  source.etat(2).SetCouleur(RGB(10, 20, 30));
  auto* face = static_cast<IElementStyleOptionMenu*>(source.pclGetInterface());
  ox::TamponModule bytes;
  face->EcritTampon(&bytes);
  ASSERT_GT(bytes.nTaille, 0u);
  face->SetEtatsDerives(OXTRUE);
  EXPECT_TRUE(face->bEtatsDerives());
  IStyleTexte* third = face->pclGetInterfaceStyle3();
  EXPECT_EQ(third->pclGetStyle(), &source.etat(3));
  third->nOteReference();
  face->Libere();

  CElementStyleOptionMenu target(nullptr);
  auto* targetFace = static_cast<IElementStyleOptionMenu*>(target.pclGetInterface());
  targetFace->LitTampon(&bytes);
  EXPECT_EQ(target.etat(2).nGetCouleur(), RGB(10, 20, 30));
  targetFace->Libere();
}

}  // namespace

namespace {

// An owner whose pictures never load, counting what it is asked for.
class CountingOwner : public ox::FrameOwner {
 public:
  int32_t nDpiDepuis96(int32_t longueur) const override { return longueur; }
  bool bAFenetreSysteme() const override { return true; }
  // Names resolve in the window's folder "skins" when it has one.
  bool bResoutNomImage(CChaine& nom) const override {
    if (!folder) return false;
    CChaine resolved;
    resolved.Affecte(L"skins\\");
    resolved.Ajoute(nom.pszOuVide());
    nom = resolved;
    return true;
  }
  IImagePeintre* pclChargeImage(const wchar_t*, CParamImage&) const override {
    ++loads;
    return nullptr;
  }
  mutable int loads = 0;
  bool folder = false;
};

TEST(ElementOwner, ImageFramesLoadForTheirOwnerUnlessASkinStandsForThem) {
  CountingOwner owner;
  CElementStyle element(nullptr);
  element.cadre().SetGenre(ox::kFrameImage);
  element.cadre().SetNomImage(L"frame.png");
  element.SetChampProprietaire(&owner);
  EXPECT_EQ(owner.loads, 1);
  EXPECT_EQ(element.cadre().pclProprietaire, &owner);
  element.RechargeImages();
  EXPECT_EQ(owner.loads, 2);
  element.DeclareImages(nullptr);  // no collector: nothing

  CElementStyleEtats bar(nullptr);
  bar.piste.SetGenre(ox::kFrameImage);
  bar.piste.SetNomImage(L"track.png");
  bar.SetImageVerticale(L"skin.png");
  bar.SetChampProprietaire(&owner);
  EXPECT_EQ(owner.loads, 2) << "the skin stands for the frames' pictures";
  EXPECT_EQ(bar.piste.pclProprietaire, &owner);
  EXPECT_EQ(bar.pclProprietaire(), &owner);
  CElementStyleEtats copy(nullptr);
  owner.folder = true;
  copy.Copie(bar);
  EXPECT_STREQ(copy.pszImageVerticale(), L"skins\\skin.png") << "resolved in the owner's window folder";
  owner.folder = false;

  bar.SetImageVerticale(nullptr);
  bar.SetChampProprietaire(&owner);
  EXPECT_EQ(owner.loads, 3);

  CElementStyleConteneur container(nullptr);
  container.SetChampProprietaire(&owner);
  EXPECT_EQ(container.etats.pclProprietaire(), &owner) << "the embedded scroll bar element is told too";
}

// The edit element's own slots reach its font, colours, caption rectangle, frames, second style and picture name.
TEST(ElementInterface, EditKind) {
  auto* edit = new CElementStyleSaisie(nullptr);
  auto* face = static_cast<IElementStyleSaisie*>(edit->pclGetInterface());
  LOGFONTW font{};
  font.lfHeight = -15;
  wcscpy(font.lfFaceName, L"Tahoma");
  face->SetLogFont(&font);
  LOGFONTW back{};
  face->GetLogFont(&back);
  EXPECT_STREQ(back.lfFaceName, L"Tahoma");
  face->SetCouleurPolice(0x112233);
  EXPECT_EQ(edit->police.nGetCouleur(), 0x112233u);
  EXPECT_EQ(face->nGetCouleurPolice(), 0x112233u);
  face->SetRectLibelle(1, 2, 3, 4);
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  face->GetRectLibelle(&left, &top, &right, &bottom);
  EXPECT_EQ((std::vector<int32_t>{left, top, right, bottom}), (std::vector<int32_t>{1, 2, 3, 4}));
  face->SetCouleurTexte(0x445566);
  EXPECT_EQ(edit->nCouleurTexte, 0x445566u);
  face->SetMotChamp(9);
  EXPECT_EQ(face->nGetMotChamp(), 9);

  ICadre* field = face->pclGetInterfaceCadreChamp();
  EXPECT_EQ(field->pclGetCadre(), &edit->cadreChamp);
  field->Libere();
  ICadre* picture = face->pclGetInterfaceCadreImage();
  EXPECT_EQ(picture->pclGetCadre(), &edit->cadreImage);
  picture->Libere();
  IElementStyleEtats* bars = face->pclGetInterfaceEtats();
  EXPECT_EQ(bars->pclGetElement(), &edit->etats);
  bars->Libere();

  // The second style's interface exists only while its flag is set; setting the flag makes the style.
  EXPECT_EQ(face->pclGetInterfaceStyleSecondaire(), nullptr);
  EXPECT_EQ(edit->pclStyleSecondaireExistant(), nullptr);
  face->SetStyleSecondaire(OXTRUE);
  EXPECT_TRUE(face->bStyleSecondaire());
  ASSERT_NE(edit->pclStyleSecondaireExistant(), nullptr);
  IStyleTexte* second = face->pclGetInterfaceStyleSecondaire();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->pclGetStyle(), edit->pclStyleSecondaireExistant());
  second->nOteReference();

  // The same picture name keeps the picture loaded; another has it loaded again.
  EXPECT_STREQ(face->pszGetNomImage(), L"");
  face->SetNomImage(L"field.png");
  edit->cadreImage.bCharge = 1;
  face->SetNomImage(L"field.png");
  EXPECT_EQ(edit->cadreImage.bCharge, 1);
  face->SetNomImage(L"other.png");
  EXPECT_EQ(edit->cadreImage.bCharge, 0);
  EXPECT_STREQ(face->pszGetNomImage(), L"other.png");
  face->Neutre35();

  face->Libere();
  face->Libere();
}

}  // namespace
