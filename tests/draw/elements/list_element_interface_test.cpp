// The interface objects of the list, image list view, table, tree table, tree view and combo box elements: each
// slot reaches the part of the element it names.
#include <gtest/gtest.h>

#include <string.h>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/frame_interface.h>
#include <ox220obj/list_element_interface.h>
#include <ox220obj/text_style_interface.h>

#include "core/colours/colour.h"
#include "core/containers/growable_array.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/list_element.h"
#include "draw/elements/table_element.h"

namespace {

// A frame's interface reaches that frame; the reference it added is given back.
bool bAtteint(ICadreCommun* face, const CCadre& cadre) {
  const bool reached = face && face->pclGetCadre() == &cadre;
  if (face) face->Libere();
  return reached;
}
bool bAtteint(IStyleTexte* face, const CStyleTexte& style) {
  const bool reached = face && face->pclGetStyle() == &style;
  if (face) face->nOteReference();
  return reached;
}
bool bAtteint(IElementStyleCommun* face, const CElementStyle& element) {
  const bool reached = face && face->pclGetElement() == &element;
  if (face) face->Libere();
  return reached;
}

// A byte buffer of the kind the VM hands over.
class Tampon final : public ITampon {
 public:
  Tampon() {
    pDonnees = nullptr;
    nTaille = 0;
  }
  ~Tampon() { free(pDonnees); }
  void OXTHISCALL Detruit(uint32_t) override {}
  void OXTHISCALL Alloue(uint32_t taille) override {
    if (taille == nTaille) return;
    free(pDonnees);
    nTaille = taille;
    pDonnees = taille ? malloc(taille) : nullptr;
  }
};

TEST(ListElementInterface, ListAndImageListViewReachTheirParts) {
  CElementStyleListe list(nullptr);
  auto* face = static_cast<IElementStyleListe*>(list.pclGetInterface());
  EXPECT_TRUE(bAtteint(face->pclGetInterfaceCadreLigne(), list.cadreLigne));
  EXPECT_TRUE(bAtteint(face->pclGetInterfaceStyleNormal(), list.ligne.styleNormal));
  EXPECT_TRUE(bAtteint(face->pclGetInterfaceStyleSecond(), list.ligne.styleSecond));
  EXPECT_TRUE(bAtteint(face->pclGetInterfaceEtats(), list.etats));
  face->SetHauteurLigne(0);
  EXPECT_EQ(face->nGetHauteurLigne(), 1);
  EXPECT_EQ(face->SetMargeTexte(6), 6);
  EXPECT_EQ(face->nGetMargeTexte(), 6);
  EXPECT_EQ(list.ligne.styleSecond.nGetMarge(), 6);
  face->Neutre40();
  face->Libere();

  CElementStyleVueImages images(nullptr);
  auto* tiles = static_cast<IElementStyleVueImages*>(images.pclGetInterface());
  tiles->SetHauteurLigne(30);
  EXPECT_EQ(images.ligne.nHauteur, 30);
  EXPECT_TRUE(bAtteint(tiles->pclGetInterfaceTuile1(), images.tuile1));
  EXPECT_TRUE(bAtteint(tiles->pclGetInterfaceTuile3(), images.tuile3));
  tiles->SetCouleursA(1, 2);
  tiles->SetCouleursE(3, 4);
  tiles->SetCouleurC(5);
  tiles->SetCouleurD(6);
  uint32_t first = 0, second = 0;
  tiles->GetCouleursE(&first, &second);
  EXPECT_EQ(first * 10 + second, 34u);
  tiles->GetCouleursA(&first, nullptr);
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(tiles->nGetCouleurC() * 10 + tiles->nGetCouleurD(), 56u);
  EXPECT_EQ(images.couleursA[1], 2u);
  tiles->Libere();
}

TEST(ListElementInterface, TableReachesItsHeadersFramesAndCellKinds) {
  CElementStyleTable table(nullptr);
  auto* face = static_cast<IElementStyleTable*>(table.pclGetInterface());
  EXPECT_TRUE(bAtteint(face->pclGetInterfaceCadreLigne(), table.cadreLigne));
  face->SetCouleursPoliceEntete(0x11, 0x22);
  face->SetCouleursTexteEntete(0x33, 0x44);
  EXPECT_EQ(table.styleEntete2.nGetCouleur(), 0x22u);
  EXPECT_EQ(table.styleEntete.nGetCouleurFond(), 0x33u);
  uint32_t first = 0, second = 0;
  face->GetCouleursPoliceEntete(&first, &second);
  EXPECT_EQ(first * 0x100 + second, 0x1122u);
  face->GetCouleursTexteEntete(&first, &second);
  EXPECT_EQ(first * 0x100 + second, 0x3344u);
  face->SetMotsDisposition(6, 5, 4, 3, 2, 1);
  int32_t words[6] = {};
  face->GetMotsDisposition(&words[0], &words[1], &words[2], &words[3], &words[4], nullptr);
  EXPECT_EQ(table.motsDisposition[5], 1);
  EXPECT_EQ(words[0] * 10 + words[4], 62);

  // The glyph placements, in the order search, sortable mark and sort arrow, each vertical then horizontal; each
  // setter marks the header frame changed.
  table.cadreEntete.nDrapeau = 0;
  face->SetPlacementRechercheV(10);
  face->SetPlacementRechercheH(13);
  face->SetPlacementTriableV(11);
  face->SetPlacementTriableH(14);
  face->SetPlacementTriV(12);
  face->SetPlacementTriH(15);
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(table.cadreEntete.placements[i], 10 + i) << i;
  EXPECT_EQ(face->nGetPlacementTriableH(), 14);
  EXPECT_EQ(table.cadreEntete.nDrapeau, 1);

  EXPECT_TRUE(bAtteint(face->pclGetInterfaceCadreEntete(), table.cadreEntete));
  EXPECT_TRUE(bAtteint(face->pclGetInterfaceCadre4(), table.cadre4));
  EXPECT_TRUE(bAtteint(face->pclGetInterfaceCadre6(), table.cadre6));
  EXPECT_TRUE(bAtteint(face->pclGetInterfaceCadreLibelle(), table.cadreLibelle));
  EXPECT_TRUE(bAtteint(face->pclGetInterfaceJauges(), table.jauges));
  EXPECT_TRUE(bAtteint(face->pclGetInterfaceInterrupteurs(), table.interrupteurs));
  EXPECT_TRUE(bAtteint(face->pclGetInterfaceStyleEntete2(), table.styleEntete2));
  EXPECT_EQ(face->pclGetInterfaceCellules(), nullptr) << "no planning cells' element yet";
  face->SetNomImageCadre4(L"rows.png");
  EXPECT_EQ(table.cadre4.nGenre, ox::kFrameImage);
  EXPECT_STREQ(face->pszGetNomImageCadre4(), L"rows.png");
  face->SetMotC(700);
  face->SetTexte2(L"two");
  face->SetTexteCadreEntete(L"frame");
  EXPECT_EQ(table.nMotC, 700);
  EXPECT_STREQ(table.sTexte2.psz(), L"two");
  EXPECT_STREQ(face->pszGetTexteCadreEntete(), L"frame");
  face->Libere();
}

TEST(ListElementInterface, TreeTableSavesAndLoadsThroughABuffer) {
  CElementStyleArbreTable source(nullptr);
  source.nMotB = 77;
  auto* face = static_cast<IElementStyleArbreTable*>(source.pclGetInterface());
  face->SetTexteA(L"a");
  face->SetTexte1(L"one");
  face->SetMotArbre(4);
  face->SetTexteC(L"c");
  EXPECT_EQ(face->nGetMotB(), 77) << "the table's slots come first";
  Tampon buffer;
  face->SauveTampon(&buffer);
  ASSERT_GE(buffer.nTaille, 8u);
  uint32_t word = 0;
  memcpy(&word, buffer.pDonnees, 4);
  EXPECT_EQ(word, 9u);
  face->Libere();

  CElementStyleArbreTable target(nullptr);
  target.sTexteA.Affecte(L"emptied");
  target.sTexteC.Affecte(L"kept");
  auto* loader = static_cast<IElementStyleArbreTable*>(target.pclGetInterface());
  loader->ChargeTampon(&buffer);
  EXPECT_EQ(target.nMotB, 77);
  EXPECT_STREQ(loader->pszGetTexteA(), L"");
  EXPECT_STREQ(loader->pszGetTexte1(), L"");
  EXPECT_STREQ(loader->pszGetTexteC(), L"kept") << "the buffer holds the table's record alone";
  loader->Libere();
}

TEST(ListElementInterface, TreeViewReachesWhatATreeDraws) {
  auto* tree = new CElementStyleArbre(nullptr);
  auto* face = static_cast<IElementStyleArbre*>(tree->pclGetInterface());
  EXPECT_EQ(face->nUn17() + face->nUn19(), 2);
  face->SetDrapeauArbre(5);
  EXPECT_EQ(face->bDrapeauArbre(), 1);
  face->SetCouleurPoliceEntetes(0x123);
  face->SetCouleurTexteEntetes(0x456);
  EXPECT_EQ(tree->styleEntete2.nGetCouleur(), 0x123u);
  EXPECT_EQ(tree->styleEntete2.nGetCouleurFond(), 0x456u);
  face->SetCouleurPoliceEntete2(0x789);
  face->SetCouleurTexteEntete1(0xABC);
  EXPECT_EQ(face->nGetCouleurPoliceEntete(), 0x123u);
  EXPECT_EQ(face->nGetCouleurPoliceEntete2(), 0x789u);
  EXPECT_EQ(face->nGetCouleurTexteEntete(), 0xABCu);
  face->SetCouleurTexteLigne(0x1);
  face->SetCouleurPoliceLigne(0x2);
  EXPECT_EQ(tree->ligne.styleSecond.nGetCouleurFond() * 0x10 + tree->ligne.styleSecond.nGetCouleur(), 0x12u);
  LOGFONTW font = {};
  font.lfHeight = -20;
  wcscpy(font.lfFaceName, L"Arial");
  face->SetLogFontEntete(&font);
  LOGFONTW read = {};
  face->GetLogFontEntete(&read);
  EXPECT_STREQ(read.lfFaceName, L"Arial");
  face->SetCouleurFondCadreLigne(0x55);
  EXPECT_EQ(tree->cadreLigne.nCouleurFond, 0x55u);
  EXPECT_TRUE(bAtteint(face->pclGetInterfaceInterrupteurs(), tree->interrupteurs));
  EXPECT_TRUE(bAtteint(face->pclGetInterfaceStyleEntete(), tree->styleEntete));
  face->SetOption3(3);
  face->SetTexteB(L"b");
  EXPECT_EQ(tree->nOption3, 3);
  EXPECT_STREQ(face->pszGetTexteB(), L"b");
  face->Libere();
  face->Libere();  // the creator's reference: the element goes, its interface object first
}

TEST(ListElementInterface, ComboReachesItsClosedEditAndListParts) {
  CElementStyleCombo combo(nullptr);
  auto* face = static_cast<IElementStyleCombo*>(combo.pclGetInterface());
  face->SetCouleurTexte(0x10);
  EXPECT_EQ(combo.partieSaisie().nCouleurTexte, 0x10u);
  EXPECT_EQ(face->nGetCouleurTexte(), 0x10u);
  combo.partieSaisie().nCouleurTexte = 0x20;
  EXPECT_EQ(face->nGetCouleurTexteSaisie(), 0x20u);
  face->SetCouleurPoliceSaisie(0x30);
  EXPECT_EQ(combo.partieSaisie().police.nGetCouleur(), 0x30u);
  EXPECT_NE(combo.police.nGetCouleur(), 0x30u);
  face->SetRectLibelle(1, 2, 3, 4);
  int32_t left = 0, bottom = 0;
  face->GetRectLibelle(&left, nullptr, nullptr, &bottom);
  EXPECT_EQ(left * 10 + bottom, 14);
  EXPECT_EQ(face->pclGetInterfaceStyleSecondaire(), nullptr);
  face->SetStyleSecondaire(OXTRUE);
  EXPECT_TRUE(bAtteint(face->pclGetInterfaceStyleSecondaire(), *combo.pclStyleSecondaireExistant()));
  face->SetNomImage(L"field.png");
  EXPECT_STREQ(face->pszGetNomImage(), L"field.png");
  face->SetReglage(2);
  face->SetCouleurFleche(0x40);
  EXPECT_EQ(combo.nReglage, 2);
  EXPECT_EQ(face->nGetCouleurFleche(), 0x40u);
  EXPECT_TRUE(bAtteint(face->pclGetInterfaceCadreBouton(), combo.cadreBouton));
  EXPECT_TRUE(bAtteint(face->pclGetInterfaceSaisie(), combo.partieSaisie()));
  combo.SetListeImages(true);
  IElementStyleCommun* list = face->pclGetInterfaceListe();
  EXPECT_TRUE(bAtteint(list, combo.liste()));
  face->Libere();
}

}  // namespace
