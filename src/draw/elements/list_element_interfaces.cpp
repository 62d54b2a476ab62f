// The interface objects of the list-like style elements: the list's slots forward to the default row, the row
// frame and the scroll bars; the table's add its headers, frames and cell kinds; the tree table's its settings
// and buffer form; the tree view's and the combo box's are tables of their own.
#include <ox220obj/byte_buffer.h>
#include <ox220obj/frame_interface.h>
#include <ox220obj/list_element_interface.h>
#include <ox220obj/text_style_interface.h>

#include "core/containers/growable_array.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/element_interface_base.h"
#include "draw/elements/list_element.h"
#include "draw/elements/list_element_interface_base.h"
#include "draw/elements/table_element.h"
#include "draw/text/text_style_interface.h"

namespace {
using ox::elements::InterfaceListeDe;
using ox::elements::pclCadre;
using ox::elements::pclCadreLibelle;
using ox::elements::pclEtats;
using ox::elements::pclStyle;
using ox::elements::Sortie;

using InterfaceListe = InterfaceListeDe<IElementStyleListe, CElementStyleListe>;

class InterfaceVueImages final : public InterfaceListeDe<IElementStyleVueImages, CElementStyleVueImages> {
 public:
  using InterfaceListeDe::InterfaceListeDe;
  ICadreLibelle* OXTHISCALL pclGetInterfaceTuile1() override { return pclCadreLibelle(m_element->tuile1); }
  ICadreLibelle* OXTHISCALL pclGetInterfaceTuile2() override { return pclCadreLibelle(m_element->tuile2); }
  ICadreLibelle* OXTHISCALL pclGetInterfaceTuile3() override { return pclCadreLibelle(m_element->tuile3); }
  void OXTHISCALL SetCouleursA(uint32_t premiere, uint32_t seconde) override {
    m_element->couleursA[0] = premiere;
    m_element->couleursA[1] = seconde;
  }
  void OXTHISCALL GetCouleursA(uint32_t* premiere, uint32_t* seconde) override {
    Sortie(premiere, m_element->couleursA[0]);
    Sortie(seconde, m_element->couleursA[1]);
  }
  void OXTHISCALL SetCouleursE(uint32_t premiere, uint32_t seconde) override {
    m_element->couleursE[0] = premiere;
    m_element->couleursE[1] = seconde;
  }
  void OXTHISCALL GetCouleursE(uint32_t* premiere, uint32_t* seconde) override {
    Sortie(premiere, m_element->couleursE[0]);
    Sortie(seconde, m_element->couleursE[1]);
  }
  void OXTHISCALL SetCouleurC(uint32_t couleur) override { m_element->nCouleurC = couleur; }
  uint32_t OXTHISCALL nGetCouleurC() override { return m_element->nCouleurC; }
  void OXTHISCALL SetCouleurD(uint32_t couleur) override { m_element->nCouleurD = couleur; }
  uint32_t OXTHISCALL nGetCouleurD() override { return m_element->nCouleurD; }
};

// Slots 41 to 105: the table's part of the table and tree table kinds.
template <class Interface, class Element>
class InterfaceTableDe : public InterfaceListeDe<Interface, Element> {
 public:
  using InterfaceListeDe<Interface, Element>::InterfaceListeDe;
  void OXTHISCALL SetCouleursPoliceEntete(uint32_t premiere, uint32_t seconde) override {
    table().styleEntete.SetCouleur(premiere);
    table().styleEntete2.SetCouleur(seconde);
  }
  void OXTHISCALL GetCouleursPoliceEntete(uint32_t* premiere, uint32_t* seconde) override {
    Sortie(premiere, table().styleEntete.nGetCouleur());
    Sortie(seconde, table().styleEntete2.nGetCouleur());
  }
  void OXTHISCALL SetCouleursTexteEntete(uint32_t premiere, uint32_t seconde) override {
    table().SetCouleursTexteEntete(premiere, seconde);
  }
  void OXTHISCALL GetCouleursTexteEntete(uint32_t* premiere, uint32_t* seconde) override {
    Sortie(premiere, table().styleEntete.nGetCouleurFond());
    Sortie(seconde, table().styleEntete2.nGetCouleurFond());
  }
  void OXTHISCALL SetCouleurs12(uint32_t couleur1, uint32_t couleur2) override {
    table().nCouleur1 = couleur1;
    table().nCouleur2 = couleur2;
  }
  void OXTHISCALL GetCouleurs12(uint32_t* couleur1, uint32_t* couleur2) override {
    Sortie(couleur1, table().nCouleur1);
    Sortie(couleur2, table().nCouleur2);
  }
  void OXTHISCALL SetMotsDisposition(int32_t mot1, int32_t mot2, int32_t mot3, int32_t mot4, int32_t mot5,
                                     int32_t mot6) override {
    const int32_t mots[6] = {mot1, mot2, mot3, mot4, mot5, mot6};
    table().SetMotsDisposition(mots);
  }
  void OXTHISCALL GetMotsDisposition(int32_t* mot1, int32_t* mot2, int32_t* mot3, int32_t* mot4, int32_t* mot5,
                                     int32_t* mot6) override {
    int32_t* sorties[6] = {mot1, mot2, mot3, mot4, mot5, mot6};
    for (int32_t i = 0; i < 6; ++i) Sortie(sorties[i], table().motsDisposition[i]);
  }
  ICadreLibelle* OXTHISCALL pclGetInterfaceCadreEntete() override { return pclCadreLibelle(table().cadreEntete); }
  void OXTHISCALL SetMotA(int32_t mot) override { table().nMotA = mot; }
  int32_t OXTHISCALL nGetMotA() override { return table().nMotA; }
  ICadre* OXTHISCALL pclGetInterfaceCadre5() override { return pclCadre(table().cadre5); }
  void OXTHISCALL SetCouleur3(uint32_t couleur) override { table().nCouleur3 = couleur; }
  uint32_t OXTHISCALL nGetCouleur3() override { return table().nCouleur3; }
  void OXTHISCALL SetMotB(int32_t mot) override { table().nMotB = mot; }
  int32_t OXTHISCALL nGetMotB() override { return table().nMotB; }
  void OXTHISCALL SetMotLibelleEntete(int32_t mot) override { table().nMotLibelleEntete = mot; }
  int32_t OXTHISCALL nGetMotLibelleEntete() override { return table().nMotLibelleEntete; }
  void OXTHISCALL SetMotC(int32_t mot) override { table().nMotC = mot; }
  int32_t OXTHISCALL nGetMotC() override { return table().nMotC; }
  void OXTHISCALL SetTexteCadreEntete(const wchar_t* texte) override { table().sTexteCadreEntete.Affecte(texte); }
  const wchar_t* OXTHISCALL pszGetTexteCadreEntete() override { return table().sTexteCadreEntete.pszOuVide(); }
  ICadre* OXTHISCALL pclGetInterfaceCadre2() override { return pclCadre(table().cadre2); }
  ICadre* OXTHISCALL pclGetInterfaceCadre3() override { return pclCadre(table().cadre3); }
  IElementStyleJauge* OXTHISCALL pclGetInterfaceJauges() override {
    return static_cast<IElementStyleJauge*>(table().jauges.pclGetInterface());
  }
  IElementStyleInterrupteur* OXTHISCALL pclGetInterfaceInterrupteurs() override {
    return static_cast<IElementStyleInterrupteur*>(table().interrupteurs.pclGetInterface());
  }
  ICadreLibelle* OXTHISCALL pclGetInterfaceCadreLibelle() override { return pclCadreLibelle(table().cadreLibelle); }
  ICadre* OXTHISCALL pclGetInterfaceCadre6() override { return pclCadre(table().cadre6); }
  void OXTHISCALL SetCouleur4(uint32_t couleur) override { table().nCouleur4 = couleur; }
  uint32_t OXTHISCALL nGetCouleur4() override { return table().nCouleur4; }
  void OXTHISCALL SetNomImageCadre4(const wchar_t* nom) override { table().SetNomImageCadre4(nom); }
  const wchar_t* OXTHISCALL pszGetNomImageCadre4() override { return table().sGetNomImageCadre4(); }
  void OXTHISCALL SetPlacementRechercheV(int32_t placement) override { SetPlacement(kRechercheV, placement); }
  int32_t OXTHISCALL nGetPlacementRechercheV() override { return table().cadreEntete.placements[kRechercheV]; }
  void OXTHISCALL SetPlacementRechercheH(int32_t placement) override { SetPlacement(kRechercheH, placement); }
  int32_t OXTHISCALL nGetPlacementRechercheH() override { return table().cadreEntete.placements[kRechercheH]; }
  void OXTHISCALL SetPlacementTriableV(int32_t placement) override { SetPlacement(kTriableV, placement); }
  int32_t OXTHISCALL nGetPlacementTriableV() override { return table().cadreEntete.placements[kTriableV]; }
  void OXTHISCALL SetPlacementTriableH(int32_t placement) override { SetPlacement(kTriableH, placement); }
  int32_t OXTHISCALL nGetPlacementTriableH() override { return table().cadreEntete.placements[kTriableH]; }
  void OXTHISCALL SetPlacementTriV(int32_t placement) override { SetPlacement(kTriV, placement); }
  int32_t OXTHISCALL nGetPlacementTriV() override { return table().cadreEntete.placements[kTriV]; }
  void OXTHISCALL SetPlacementTriH(int32_t placement) override { SetPlacement(kTriH, placement); }
  int32_t OXTHISCALL nGetPlacementTriH() override { return table().cadreEntete.placements[kTriH]; }
  void OXTHISCALL SetTexte1(const wchar_t* texte) override { table().sTexte1.Affecte(texte); }
  const wchar_t* OXTHISCALL pszGetTexte1() override { return table().sTexte1.pszOuVide(); }
  IElementStyleCommun* OXTHISCALL pclGetInterfaceCellules() override {
    // TODO(schedule): the planning cells' element, made when missing, answers through its interface object.
    return nullptr;
  }
  IStyleTexte* OXTHISCALL pclGetInterfaceStyleEntete() override { return pclStyle(table().styleEntete); }
  IStyleTexte* OXTHISCALL pclGetInterfaceStyleEntete2() override { return pclStyle(table().styleEntete2); }
  ICadre* OXTHISCALL pclGetInterfaceCadre4() override { return pclCadre(table().cadre4); }
  void OXTHISCALL SetTexte2(const wchar_t* texte) override { table().sTexte2.Affecte(texte); }
  const wchar_t* OXTHISCALL pszGetTexte2() override { return table().sTexte2.pszOuVide(); }
  void OXTHISCALL Neutre93() override {}
  void OXTHISCALL Neutre94() override {}
  void OXTHISCALL Neutre95() override {}
  void OXTHISCALL Neutre96() override {}
  void OXTHISCALL Neutre97() override {}
  void OXTHISCALL Neutre98() override {}
  void OXTHISCALL Neutre99() override {}
  void OXTHISCALL Neutre100() override {}
  void OXTHISCALL Neutre101() override {}
  void OXTHISCALL Neutre102() override {}
  void OXTHISCALL Neutre103() override {}
  void OXTHISCALL Neutre104() override {}
  void OXTHISCALL Neutre105() override {}

 private:
  // Indexes of the header frame's placements.
  enum : int32_t { kRechercheV = 0, kTriableV = 1, kTriV = 2, kRechercheH = 3, kTriableH = 4, kTriH = 5 };
  CElementStyleTable& table() { return *this->m_element; }
  void SetPlacement(int32_t index, int32_t placement) {
    table().cadreEntete.placements[index] = placement;
    table().cadreEntete.nDrapeau = 1;
  }
};

using InterfaceTable = InterfaceTableDe<IElementStyleTable, CElementStyleTable>;

// The tree settings that the tree table's and the tree view's tables share.
template <class Base>
class ReglagesArbreDe : public Base {
 public:
  using Base::Base;
  void OXTHISCALL SetTexteA(const wchar_t* texte) override { this->m_element->sTexteA.Affecte(texte); }
  const wchar_t* OXTHISCALL pszGetTexteA() override { return this->m_element->sTexteA.pszOuVide(); }
  int32_t OXTHISCALL nGetMotArbre() override { return this->m_element->nMotArbre; }
  void OXTHISCALL SetMotArbre(int32_t mot) override { this->m_element->nMotArbre = mot; }
  void OXTHISCALL SetTexteB(const wchar_t* texte) override { this->m_element->sTexteB.Affecte(texte); }
  const wchar_t* OXTHISCALL pszGetTexteB() override { return this->m_element->sTexteB.pszOuVide(); }
  void OXTHISCALL SetTexteC(const wchar_t* texte) override { this->m_element->sTexteC.Affecte(texte); }
  const wchar_t* OXTHISCALL pszGetTexteC() override { return this->m_element->sTexteC.pszOuVide(); }
};

class InterfaceArbreTable final
    : public ReglagesArbreDe<InterfaceTableDe<IElementStyleArbreTable, CElementStyleArbreTable>> {
 public:
  using ReglagesArbreDe::ReglagesArbreDe;
  void OXTHISCALL ChargeTampon(const ITampon* tampon) override {
    if (!tampon || !tampon->pDonnees) return;
    m_element->ChargeTampon(CTampon(tampon->pDonnees, tampon->nTaille));
  }
  void OXTHISCALL SauveTampon(ITampon* tampon) override {
    CTampon octets;
    m_element->SauveTampon(octets);
    CopieVersTampon(octets, tampon);
  }
};

class InterfaceArbre final : public ReglagesArbreDe<InterfaceElementDe<IElementStyleArbre, CElementStyleArbre>> {
 public:
  using ReglagesArbreDe::ReglagesArbreDe;
  int32_t OXTHISCALL nUn17() override { return 1; }
  void OXTHISCALL Neutre18() override {}
  int32_t OXTHISCALL nUn19() override { return 1; }
  void OXTHISCALL Neutre20() override {}
  OXBOOL OXTHISCALL bDrapeauArbre() override { return m_element->bDrapeau; }
  void OXTHISCALL SetDrapeauArbre(int32_t drapeau) override { m_element->bDrapeau = drapeau != 0 ? 1 : 0; }
  void OXTHISCALL SetCouleurFondCadreLigne(uint32_t couleur) override { m_element->cadreLigne.nCouleurFond = couleur; }
  uint32_t OXTHISCALL nGetCouleurFondCadreLigne() override { return m_element->cadreLigne.nCouleurFond; }
  void OXTHISCALL SetLogFontEntete(const LOGFONTW* font) override {
    if (font) m_element->SetLogFontEntete(*font);
  }
  void OXTHISCALL GetLogFontEntete(LOGFONTW* font) override {
    if (font) m_element->GetLogFontEntete(*font);
  }
  void OXTHISCALL SetCouleurPoliceEntetes(uint32_t couleur) override {
    SetCouleurPoliceEntete1(couleur);
    SetCouleurPoliceEntete2(couleur);
  }
  uint32_t OXTHISCALL nGetCouleurPoliceEntete() override { return nGetCouleurPoliceEntete1(); }
  void OXTHISCALL SetCouleurTexteEntetes(uint32_t couleur) override {
    m_element->SetCouleursTexteEntete(couleur, couleur);
  }
  uint32_t OXTHISCALL nGetCouleurTexteEntete() override { return nGetCouleurTexteEntete1(); }
  void OXTHISCALL SetLogFontLigne(const LOGFONTW* font) override {
    if (font) m_element->ligne.styleSecond.SetPolice(*font);
  }
  void OXTHISCALL GetLogFontLigne(LOGFONTW* font) override {
    if (font) m_element->ligne.styleSecond.GetLogFont(*font);
  }
  void OXTHISCALL SetCouleurPoliceLigne(uint32_t couleur) override { m_element->ligne.styleSecond.SetCouleur(couleur); }
  uint32_t OXTHISCALL nGetCouleurPoliceLigne() override { return m_element->ligne.styleSecond.nGetCouleur(); }
  void OXTHISCALL SetCouleurTexteLigne(uint32_t couleur) override {
    m_element->ligne.styleSecond.SetCouleurFond(couleur);
  }
  uint32_t OXTHISCALL nGetCouleurTexteLigne() override { return m_element->ligne.styleSecond.nGetCouleurFond(); }
  ICadre* OXTHISCALL pclGetInterfaceCadreLigne() override { return pclCadre(m_element->cadreLigne); }
  IElementStyleEtats* OXTHISCALL pclGetInterfaceEtats() override { return pclEtats(m_element->etats); }
  IElementStyleInterrupteur* OXTHISCALL pclGetInterfaceInterrupteurs() override {
    return static_cast<IElementStyleInterrupteur*>(m_element->interrupteurs.pclGetInterface());
  }
  int32_t OXTHISCALL nGetHauteurLigne() override { return m_element->nGetHauteurLigne(); }
  void OXTHISCALL SetHauteurLigne(int32_t hauteur) override { m_element->SetHauteurLigne(hauteur); }
  ICadre* OXTHISCALL pclGetInterfaceCadre2() override { return pclCadre(m_element->cadre2); }
  ICadre* OXTHISCALL pclGetInterfaceCadre3() override { return pclCadre(m_element->cadre3); }
  uint32_t OXTHISCALL nGetCouleurTexteEntete1() override { return m_element->styleEntete.nGetCouleurFond(); }
  void OXTHISCALL SetCouleurTexteEntete1(uint32_t couleur) override { m_element->styleEntete.SetCouleurFond(couleur); }
  uint32_t OXTHISCALL nGetCouleurTexteEntete2() override { return m_element->styleEntete2.nGetCouleurFond(); }
  void OXTHISCALL SetCouleurTexteEntete2(uint32_t couleur) override { m_element->styleEntete2.SetCouleurFond(couleur); }
  uint32_t OXTHISCALL nGetCouleurPoliceEntete2() override { return m_element->styleEntete2.nGetCouleur(); }
  void OXTHISCALL SetCouleurPoliceEntete2(uint32_t couleur) override { m_element->styleEntete2.SetCouleur(couleur); }
  uint32_t OXTHISCALL nGetCouleurPoliceEntete1() override { return m_element->styleEntete.nGetCouleur(); }
  void OXTHISCALL SetCouleurPoliceEntete1(uint32_t couleur) override { m_element->styleEntete.SetCouleur(couleur); }
  int32_t OXTHISCALL nGetOption3() override { return m_element->nOption3; }
  void OXTHISCALL SetOption3(int32_t option) override { m_element->nOption3 = option; }
  IStyleTexte* OXTHISCALL pclGetInterfaceStyleEntete() override { return pclStyle(m_element->styleEntete); }
  IStyleTexte* OXTHISCALL pclGetInterfaceStyleEntete2() override { return pclStyle(m_element->styleEntete2); }
};

class InterfaceCombo final : public PartieSaisieDe<InterfaceElementDe<IElementStyleCombo, CElementStyleCombo>> {
 public:
  using PartieSaisieDe::PartieSaisieDe;
  void OXTHISCALL SetLogFontSaisie(const LOGFONTW* font) override {
    if (font) saisie().police.SetLogFont(font);
  }
  void OXTHISCALL GetLogFontSaisie(LOGFONTW* font) override {
    if (font) saisie().GetLogFont(*font);
  }
  void OXTHISCALL SetCouleurPoliceSaisie(uint32_t couleur) override { saisie().police.SetCouleur(couleur); }
  uint32_t OXTHISCALL nGetCouleurPoliceSaisie() override { return saisie().police.nGetCouleur(); }
  void OXTHISCALL GetRectLibelle(int32_t* gauche, int32_t* haut, int32_t* droite, int32_t* bas) override {
    const RECT& rect = m_element->cadre().styleLibelle.rect();
    Sortie(gauche, int32_t(rect.left));
    Sortie(haut, int32_t(rect.top));
    Sortie(droite, int32_t(rect.right));
    Sortie(bas, int32_t(rect.bottom));
  }
  void OXTHISCALL SetRectLibelle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas) override {
    m_element->cadre().styleLibelle.SetRect(RECT{gauche, haut, droite, bas});
  }
  void OXTHISCALL SetCouleurTexte(uint32_t couleur) override {
    m_element->nCouleurTexte = couleur;
    saisie().nCouleurTexte = couleur;
  }
  uint32_t OXTHISCALL nGetCouleurTexte() override { return m_element->nCouleurTexte; }
  uint32_t OXTHISCALL nGetCouleurTexteSaisie() override { return saisie().nCouleurTexte; }
  void OXTHISCALL SetReglage(int32_t reglage) override { m_element->nReglage = reglage; }
  int32_t OXTHISCALL nGetReglage() override { return m_element->nReglage; }
  ICadre* OXTHISCALL pclGetInterfaceCadreBouton() override { return pclCadre(m_element->cadreBouton); }
  void OXTHISCALL SetCouleurFleche(uint32_t couleur) override { m_element->nCouleurFleche = couleur; }
  uint32_t OXTHISCALL nGetCouleurFleche() override { return m_element->nCouleurFleche; }
  IElementStyleCommun* OXTHISCALL pclGetInterfaceListe() override { return m_element->liste().pclGetInterface(); }
  IElementStyleCommun* OXTHISCALL pclGetInterfaceSaisie() override {
    return m_element->partieSaisie().pclGetInterface();
  }

 private:
  CElementStyleSaisie& saisie() { return m_element->partieSaisie(); }
};
}  // namespace

IElementStyleCommun* CElementStyleListe::CreeInterface() { return new InterfaceListe(this); }
IElementStyleCommun* CElementStyleVueImages::CreeInterface() { return new InterfaceVueImages(this); }
IElementStyleCommun* CElementStyleTable::CreeInterface() { return new InterfaceTable(this); }
IElementStyleCommun* CElementStyleArbreTable::CreeInterface() { return new InterfaceArbreTable(this); }
IElementStyleCommun* CElementStyleArbre::CreeInterface() { return new InterfaceArbre(this); }
IElementStyleCommun* CElementStyleCombo::CreeInterface() { return new InterfaceCombo(this); }
