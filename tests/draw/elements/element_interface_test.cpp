// The interface objects of style elements: the shared slots and each kind's accessors reach the element.
#include <gtest/gtest.h>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/frame_interface.h>
#include <ox220obj/style_element_interface.h>
#include <ox220obj/text_style_interface.h>

#include "core/colours/colour.h"
#include "draw/elements/control_elements.h"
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
