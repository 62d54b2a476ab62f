// The interface objects of style elements: the slots that every element shares forward to the element; each
// kind's own slots forward to its frames, text styles, display parameters and words.
#include <string.h>

#include <utility>

#include <ox220obj/byte_buffer.h>
#include <ox220obj/frame_interface.h>
#include <ox220obj/nine_zone_interface.h>
#include <ox220obj/style_element_interface.h>
#include <ox220obj/text_style_interface.h>

#include "core/containers/growable_array.h"
#include "draw/elements/barcode_element.h"
#include "draw/elements/button_element.h"
#include "draw/elements/check_box_element.h"
#include "draw/elements/control_elements.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/element_interface_base.h"
#include "draw/elements/menu_option_element.h"
#include "draw/elements/scroll_bar_element.h"
#include "draw/elements/style_element.h"
#include "draw/elements/window_elements.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/text/text_style_interface.h"

namespace {
using ox::elements::pclCadre;
using ox::elements::Sortie;

// Display parameters handed out "with a reference added": embedded ones are not counted.
IParamImage* pclParametres(CParamImage& parametres) {
  // The count goes up before the pointer leaves, as in pclGetAnimations, so a caller can release
  // what it receives. The parameters are part of the element, so the pointer is good for no longer
  // than the element itself.
  parametres.nAjouteReference();
  return &parametres;
}

using InterfaceElement = InterfaceElementDe<IElementStyle, CElementStyle>;

// This is the table that the bar code, container and internal window elements hand out for their
// own `etats` member. Those callers downcast with static_cast, which checks nothing at run time,
// so CElementStyleEtats::CreeInterface has to go on producing an object that implements
// IElementStyleEtats.
class InterfaceEtats final : public InterfaceElementDe<IElementStyleEtats, CElementStyleEtats> {
 public:
  using InterfaceElementDe::InterfaceElementDe;
  void OXTHISCALL SetCouleurBoutons(uint32_t couleur) override { m_element->SetCouleurBoutons(couleur); }
  // The frame's interface comes back with a reference added, as in the other slots that return an
  // ICadre through pclCadre, so each call leaves the caller one reference to give back.
  ICadre* OXTHISCALL pclGetInterfacePiste() override { return pclCadre(m_element->piste); }
  void OXTHISCALL SetMarges(int32_t horizontale, int32_t verticale) override {
    m_element->nMargeH = horizontale;
    m_element->nMargeV = verticale;
  }
  // Sortie skips a null pointer, so a caller can ask for one margin alone: GetMarges(&h, nullptr)
  // writes the horizontal margin and nothing else.
  void OXTHISCALL GetMarges(int32_t* horizontale, int32_t* verticale) override {
    Sortie(horizontale, m_element->nMargeH);
    Sortie(verticale, m_element->nMargeV);
  }
  ICadre* OXTHISCALL pclGetInterfaceFleche2() override { return pclCadre(m_element->fleche2); }
  ICadre* OXTHISCALL pclGetInterfaceFleche1() override { return pclCadre(m_element->fleche1); }
  ICadre* OXTHISCALL pclGetInterfaceCurseur() override { return pclCadre(m_element->curseur); }
  // The arrow colour is a plain field write, whereas the button colour above goes through the
  // element's setter. Keep that split when adding a colour, since a direct write bypasses whatever
  // the setter does besides storing.
  void OXTHISCALL SetCouleurFleches(uint32_t couleur) override { m_element->nCouleurFleches = couleur; }
  uint32_t OXTHISCALL nGetCouleurFleches() override { return m_element->nCouleurFleches; }
  void OXTHISCALL Neutre26() override {}
  void OXTHISCALL Neutre27() override {}
  int32_t OXTHISCALL nZero28() override { return 0; }
  int32_t OXTHISCALL nZero29() override { return 0; }
  void OXTHISCALL SetImageVerticale(const wchar_t* nom) override { m_element->SetImageVerticale(nom); }
  const wchar_t* OXTHISCALL pszGetImageVerticale() override { return m_element->pszImageVerticale(); }
  void OXTHISCALL SetImageHorizontale(const wchar_t* nom) override { m_element->SetImageHorizontale(nom); }
  const wchar_t* OXTHISCALL pszGetImageHorizontale() override { return m_element->pszImageHorizontale(); }
  // OXBOOL is an integer type, so the test against zero turns it into a real bool before it
  // reaches the element: 2 and -1 both count as true.
  void OXTHISCALL SetHabillage(OXBOOL habillage) override { m_element->SetHabillage(habillage != 0); }
  OXBOOL OXTHISCALL bHabillage() override { return m_element->bHabillage(); }
};

// The label's and the bar code's effect slots.
template <class Face, class Element>
class InterfaceEffet : public InterfaceElementDe<Face, Element> {
 public:
  using InterfaceElementDe<Face, Element>::InterfaceElementDe;
  // The base class depends on the template parameters, so m_element has to be named through this->
  // here. Without it the compiler would not look into the base and the name would not be found.
  void OXTHISCALL SetEffet(OXBOOL effet) override { this->m_element->SetEffet(effet != 0); }
  OXBOOL OXTHISCALL bEffet() override { return this->m_element->bEffet(); }
  // The caller gets the effect's own settings and not a copy, so writing through the pointer
  // changes the element directly. An element without an effect object answers null, which the
  // caller must test before indexing. Nothing is counted here, so the pointer must not be kept
  // beyond the effect.
  int32_t* OXTHISCALL pnGetEffet() override {
    CParamEffet* effet = this->m_element->pclEffet();
    return effet ? effet->reglages : nullptr;
  }
};

// Adds no slot of its own: the shared element slots and the effect slots already fill the whole
// label table. It is a separate class so that CElementStyleFenetre has a concrete type to create.
class InterfaceFenetre final : public InterfaceEffet<IElementStyleFenetre, CElementStyleFenetre> {
 public:
  using InterfaceEffet::InterfaceEffet;
};

class InterfaceCodeBarre final : public InterfaceEffet<IElementStyleCodeBarre, CElementStyleCodeBarre> {
 public:
  using InterfaceEffet::InterfaceEffet;
  IElementStyleEtats* OXTHISCALL pclGetInterfaceEtats() override {
    // pclGetInterface returns the common base type, so the cast restores the states table. It also
    // adds a reference to `etats`, not to the bar code element that contains it; a later Libere on
    // the result therefore acts on `etats`.
    return static_cast<IElementStyleEtats*>(m_element->etats.pclGetInterface());
  }
  void OXTHISCALL Neutre21() override {}
  void OXTHISCALL Neutre22() override {}
  void OXTHISCALL Neutre23() override {}
  void OXTHISCALL Neutre24() override {}
  void OXTHISCALL Neutre25() override {}
  void OXTHISCALL Neutre26() override {}
  void OXTHISCALL Neutre27() override {}
  void OXTHISCALL Neutre28() override {}
  void OXTHISCALL Neutre29() override {}
};

class InterfaceBarreOutils final : public InterfaceElementDe<IElementStyleBarreOutils, CElementStyleBarreOutils> {
 public:
  using InterfaceElementDe::InterfaceElementDe;
  ICadre* OXTHISCALL pclGetInterfaceCadre1() override { return pclCadre(m_element->cadre1); }
};

class InterfaceFondFenetre final : public InterfaceElementDe<IElementStyleFondFenetre, CElementStyleFondFenetre> {
 public:
  using InterfaceElementDe::InterfaceElementDe;
  // The option, kind and extent slots all act on image1. The second image has no such shortcuts in
  // this table and is reached through pclGetParamImage2.
  void OXTHISCALL SetOptionsImage(uint32_t options) override { m_element->image1.SetOptions(options); }
  uint32_t OXTHISCALL nGetOptionsImage() override { return m_element->image1.nGetOptions(); }
  void OXTHISCALL SetGenreImage(int32_t genre) override { m_element->image1.SetGenre(genre); }
  int32_t OXTHISCALL nGetGenreImage() override { return m_element->image1.nGetGenre(); }
  void OXTHISCALL SetEtendues(int32_t x, int32_t y) override {
    m_element->image1.SetEtendueX(x);
    m_element->image1.SetEtendueY(y);
  }
  void OXTHISCALL GetEtendues(int32_t* x, int32_t* y) override {
    Sortie(x, m_element->image1.nGetEtendueX());
    Sortie(y, m_element->image1.nGetEtendueY());
  }
  IParamImage* OXTHISCALL pclGetParamImage1() override { return pclParametres(m_element->image1); }
  IParamImage* OXTHISCALL pclGetParamImage2() override { return pclParametres(m_element->image2); }
  void OXTHISCALL SetCouleurEspaceTravail(uint32_t couleur) override { m_element->nCouleurEspaceTravail = couleur; }
  uint32_t OXTHISCALL nGetCouleurEspaceTravail() override { return m_element->nCouleurEspaceTravail; }
  ICadre* OXTHISCALL pclGetInterfaceFond() override { return pclCadre(m_element->fond); }
};

// The internal window and the container elements share one table.
template <class Element>
class InterfaceConteneur final : public InterfaceElementDe<IElementStyleConteneur, Element> {
 public:
  using InterfaceElementDe<IElementStyleConteneur, Element>::InterfaceElementDe;
  // Element can be any class that has an `etats` member and an nCouleur field, because the
  // template uses them by name. That is how two element classes can share one table without this
  // code needing a common base for those members.
  IElementStyleEtats* OXTHISCALL pclGetInterfaceEtats() override {
    return static_cast<IElementStyleEtats*>(this->m_element->etats.pclGetInterface());
  }
  uint32_t OXTHISCALL nGetCouleur() override { return this->m_element->nCouleur; }
  void OXTHISCALL SetCouleur(uint32_t couleur) override { this->m_element->nCouleur = couleur; }
};

class InterfaceOptionMenu final : public InterfaceElementDe<IElementStyleOptionMenu, CElementStyleOptionMenu> {
 public:
  using InterfaceElementDe::InterfaceElementDe;
  // The Etat1 and Etat2 slots return the same objects as Style1 and Style2 further down: both
  // pairs read etat(1) and etat(2). A change made through one slot is therefore seen through the
  // other. States 3 and 4 have a Style slot alone.
  IStyleTexte* OXTHISCALL pclGetInterfaceEtat1() override { return m_element->etat(1).pclGetInterface(); }
  IStyleTexte* OXTHISCALL pclGetInterfaceEtat2() override { return m_element->etat(2).pclGetInterface(); }
  void OXTHISCALL EcritTampon(ITampon* tampon) override {
    // Leaving early saves serialising the element for nobody. CopieVersTampon makes the same test,
    // but by then the work would be done.
    if (!tampon) return;
    CTampon octets;
    m_element->EcritTampon(octets);
    // The bytes are gathered in a local buffer first, because the VM's buffer must be sized before
    // it is filled. If the element writes 40 bytes and the allocation leaves nTaille at anything
    // but 40, nothing is copied, so memcpy cannot run past the end.
    CopieVersTampon(octets, tampon);
  }
  void OXTHISCALL LitTampon(const ITampon* tampon) override {
    // A missing buffer, or one without data, leaves the element as it was. A buffer that has a
    // data pointer but a size of zero does pass this test, so the element's own LitTampon has to
    // cope with an empty input.
    if (!tampon || !tampon->pDonnees) return;
    m_element->LitTampon(CTampon(tampon->pDonnees, tampon->nTaille));
  }
  // The option that owns the element hands the flag on to it unchanged.
  void OXTHISCALL SetEtatsDerivesOption(OXBOOL derives) override { m_element->SetEtatsDerives(derives != 0); }
  OXBOOL OXTHISCALL bEtatsDerives() override { return m_element->bDerives(); }
  // Has the same effect as SetEtatsDerivesOption above: both slots exist in the table and end in
  // the same element method, so a change to one must be made to the other.
  void OXTHISCALL SetEtatsDerives(OXBOOL derives) override { m_element->SetEtatsDerives(derives != 0); }
  IStyleTexte* OXTHISCALL pclGetInterfaceStyle1() override { return m_element->etat(1).pclGetInterface(); }
  IStyleTexte* OXTHISCALL pclGetInterfaceStyle2() override { return m_element->etat(2).pclGetInterface(); }
  IStyleTexte* OXTHISCALL pclGetInterfaceStyle3() override { return m_element->etat(3).pclGetInterface(); }
  IStyleTexte* OXTHISCALL pclGetInterfaceStyle4() override { return m_element->etat(4).pclGetInterface(); }
};

// Slots 17 to 22 of the slider kinds.
template <class Interface, class Element>
class InterfaceCurseurDe : public InterfaceElementDe<Interface, Element> {
 public:
  using InterfaceElementDe<Interface, Element>::InterfaceElementDe;
  IParamImage* OXTHISCALL pclGetParamImage1() override { return pclParametres(this->m_element->image1); }
  IParamImage* OXTHISCALL pclGetParamImage2() override { return pclParametres(this->m_element->image2); }
  uint32_t OXTHISCALL nGetCouleur() override { return this->m_element->nCouleur; }
  void OXTHISCALL SetCouleur(uint32_t couleur) override { this->m_element->nCouleur = couleur; }
  // cadre1 and cadre2 must be members of every Element this template is used with, along with
  // image1, image2 and nCouleur. The rotary slider inherits these slots and adds just its three
  // words.
  ICadre* OXTHISCALL pclGetInterfaceCadre1() override { return pclCadre(this->m_element->cadre1); }
  ICadre* OXTHISCALL pclGetInterfaceCadre2() override { return pclCadre(this->m_element->cadre2); }
};

using InterfaceCurseur = InterfaceCurseurDe<IElementStyleCurseur, CElementStyleCurseur>;

class InterfaceCurseurRotatif final
    : public InterfaceCurseurDe<IElementStyleCurseurRotatif, CElementStyleCurseurRotatif> {
 public:
  using InterfaceCurseurDe::InterfaceCurseurDe;
  void OXTHISCALL SetMot1(int32_t mot) override { m_element->nMot1 = mot; }
  void OXTHISCALL SetMot2(int32_t mot) override { m_element->nMot2 = mot; }
  void OXTHISCALL SetMot3(int32_t mot) override { m_element->nMot3 = mot; }
  int32_t OXTHISCALL nGetMot1() override { return m_element->nMot1; }
  int32_t OXTHISCALL nGetMot2() override { return m_element->nMot2; }
  int32_t OXTHISCALL nGetMot3() override { return m_element->nMot3; }
};

class InterfaceOnglet final : public InterfaceElementDe<IElementStyleOnglet, CElementStyleOnglet> {
 public:
  using InterfaceElementDe::InterfaceElementDe;
  IStyleTexte* OXTHISCALL pclGetInterfaceStyle(int32_t index) override {
    // Indexes 0 and 1 pick style1 and style2, and any other value, negative ones included, gives
    // null. The result has to be tested before use, since index 2 is not an error that is reported
    // in another way.
    CStyleTexte* style = index == 0 ? &m_element->style1 : index == 1 ? &m_element->style2 : nullptr;
    return style ? style->pclGetInterface() : nullptr;
  }
  ICadre* OXTHISCALL pclGetInterfaceCadreN(int32_t index) override {
    CCadre* cadre = pclCadre(index);
    // The qualification is needed: the private pclCadre(int32_t) below hides the namespace
    // function of the same name inside this class, and an unqualified call with a CCadre would not
    // compile.
    return cadre ? ox::elements::pclCadre(*cadre) : nullptr;
  }
  ICadre* OXTHISCALL pclGetInterfaceCadre3() override { return ox::elements::pclCadre(m_element->cadre3); }
  void OXTHISCALL SetCouleurFondCadre(int32_t index, uint32_t couleur) override {
    // An index other than 0 or 1 is ignored without a sign to the caller. cadre3 cannot be reached
    // by index 2; it has its own slot, pclGetInterfaceCadre3.
    if (CCadre* cadre = pclCadre(index)) cadre->nCouleurFond = couleur;
  }
  void OXTHISCALL SetCouleurLigneCadre(int32_t index, uint32_t couleur) override {
    // The line colour goes through the frame's SetCouleur, while the matching getter reads
    // nCouleurLigne directly. The background colour above is a direct write in both directions.
    if (CCadre* cadre = pclCadre(index)) cadre->SetCouleur(couleur);
  }
  uint32_t OXTHISCALL nGetCouleurFondCadre(int32_t index) override {
    CCadre* cadre = pclCadre(index);
    // An unknown index answers 0, which is also a possible colour value, so the caller cannot tell
    // a bad index from a frame whose colour is 0.
    return cadre ? cadre->nCouleurFond : 0;
  }
  uint32_t OXTHISCALL nGetCouleurLigneCadre(int32_t index) override {
    CCadre* cadre = pclCadre(index);
    return cadre ? cadre->nCouleurLigne : 0;
  }
  void OXTHISCALL SetMot3(int32_t mot) override { m_element->nMot3 = mot; }
  int32_t OXTHISCALL nGetMot3() override { return m_element->nMot3; }
  void OXTHISCALL SetMot4(int32_t mot) override { m_element->nMot4 = mot; }
  int32_t OXTHISCALL nGetMot4() override { return m_element->nMot4; }

 private:
  // Turns the VM's index into one of the two indexed frames, so that the five slots that use it
  // agree on the range and on null for the rest. The pointer is borrowed: no reference is added
  // here, unlike the namespace function of the same name.
  CCadre* pclCadre(int32_t index) {
    return index == 0 ? &m_element->cadre1 : index == 1 ? &m_element->cadre2 : nullptr;
  }
};

class InterfaceSpin final : public InterfaceElementDe<IElementStyleSpin, CElementStyleSpin> {
 public:
  using InterfaceElementDe::InterfaceElementDe;
  void OXTHISCALL SetCouleur1(uint32_t couleur) override { m_element->nCouleur1 = couleur; }
  // Writes the two fields directly, whereas SetCouleur2 alone goes through the element's own
  // setter. The two paths are not interchangeable, so do not rewrite one in terms of the other
  // without reading that setter.
  void OXTHISCALL SetCouleurs23(uint32_t couleur2, uint32_t couleur3) override {
    m_element->nCouleur2 = couleur2;
    m_element->nCouleur3 = couleur3;
  }
  void OXTHISCALL SetCouleur2(uint32_t couleur) override { m_element->SetCouleur2(couleur); }
  // The order of the parameters is 2, 3, 1, not 1, 2, 3. All three have the same type, so swapping
  // them would compile and silently return the wrong colours.
  void OXTHISCALL GetCouleurs(uint32_t* couleur2, uint32_t* couleur3, uint32_t* couleur1) override {
    Sortie(couleur2, m_element->nCouleur2);
    Sortie(couleur3, m_element->nCouleur3);
    Sortie(couleur1, m_element->nCouleur1);
  }
  void OXTHISCALL SetCouleur4(uint32_t couleur) override { m_element->nCouleur4 = couleur; }
  uint32_t OXTHISCALL nGetCouleur4() override { return m_element->nCouleur4; }
  void OXTHISCALL SetTexte(const wchar_t* texte) override { m_element->sTexte.Affecte(texte); }
  const wchar_t* OXTHISCALL pszGetTexte() override { return m_element->sTexte.pszOuVide(); }
};
class InterfaceBouton final : public InterfaceElementDe<IElementStyleBouton, CElementStyleBouton> {
 public:
  using InterfaceElementDe::InterfaceElementDe;
  void OXTHISCALL SetReglage3(int32_t valeur) override { m_element->nReglage3 = valeur; }
  int32_t OXTHISCALL nGetReglage3() override { return m_element->nReglage3; }
  void OXTHISCALL SetReglage4(int32_t valeur) override { m_element->nReglage4 = valeur; }
  int32_t OXTHISCALL nGetReglage4() override { return m_element->nReglage4; }
  void OXTHISCALL SetReglage2(int32_t valeur) override { m_element->nReglage2 = valeur; }
  int32_t OXTHISCALL nGetReglage2() override { return m_element->nReglage2; }
  IParamImage* OXTHISCALL pclGetParamImage1() override { return pclParametres(m_element->image1); }
  IParamImage* OXTHISCALL pclGetParamImage2() override { return pclParametres(m_element->image2); }
  void OXTHISCALL SetCouleurContour(uint32_t couleur) override { m_element->nCouleurContour = couleur; }
  uint32_t OXTHISCALL nGetCouleurContour() override { return m_element->nCouleurContour; }
  // Modes 1 and 2 are two views of the single field nModeFond, not independent flags. Passing zero
  // asks for kFondBouton0 whatever the mode was, so switching mode 1 off while mode 2 is set also
  // leaves mode 2.
  void OXTHISCALL SetFondMode1(OXBOOL mode) override {
    m_element->SetModeFond(mode ? ox::kFondBouton1 : ox::kFondBouton0);
  }
  OXBOOL OXTHISCALL bFondMode1() override { return m_element->nModeFond == ox::kFondBouton1; }
  void OXTHISCALL SetReglage6(int32_t valeur) override { m_element->nReglage6 = valeur; }
  int32_t OXTHISCALL nGetReglage6() override { return m_element->nReglage6; }
  void OXTHISCALL SetValeursEtats(int32_t valeur1, int32_t valeur2) override {
    // Gives every state the same pair by going through SetValeursEtat, so the later
    // GetValeursEtat0 speaks for all of them until one is changed alone. After SetValeursEtats(5,
    // 7) and SetValeursEtat(1, 9, 9), GetValeursEtat0 still gives 5 and 7.
    for (int32_t etat = 0; etat < ox::kEtatsBouton; ++etat) SetValeursEtat(etat, valeur1, valeur2);
  }
  void OXTHISCALL GetValeursEtat0(int32_t* valeur1, int32_t* valeur2) override { GetValeursEtat(0, valeur1, valeur2); }
  void OXTHISCALL SetFondMode2(OXBOOL mode) override {
    m_element->SetModeFond(mode ? ox::kFondBouton2 : ox::kFondBouton0);
  }
  OXBOOL OXTHISCALL bFondMode2() override { return m_element->nModeFond == ox::kFondBouton2; }
  void OXTHISCALL SetValeursEtat(int32_t etat, int32_t valeur1, int32_t valeur2) override {
    if (!bEtat(etat)) return;
    m_element->etat(etat).valeur1 = valeur1;
    m_element->etat(etat).valeur2 = valeur2;
  }
  void OXTHISCALL GetValeursEtat(int32_t etat, int32_t* valeur1, int32_t* valeur2) override {
    // A state out of range returns before anything is written, so the caller's variables keep what
    // they held. They should be initialised before the call, because no result tells that the
    // state was refused.
    if (!bEtat(etat)) return;
    Sortie(valeur1, m_element->etat(etat).valeur1);
    Sortie(valeur2, m_element->etat(etat).valeur2);
  }
  void OXTHISCALL SetMargeH(int32_t marge) override { m_element->nMargeH = marge; }
  void OXTHISCALL SetMargeV(int32_t marge) override { m_element->nMargeV = marge; }
  int32_t OXTHISCALL nGetMargeH() override { return m_element->nMargeH; }
  int32_t OXTHISCALL nGetMargeV() override { return m_element->nMargeV; }
  void OXTHISCALL SetModeFond(int32_t mode) override { m_element->SetModeFond(mode); }
  int32_t OXTHISCALL nGetModeFond() override { return m_element->nModeFond; }
  IImageCadre* OXTHISCALL pclGetImageCadre() override {
    // Must come before the next line, which dereferences imageCadre. Asking for the image is thus
    // enough to have it exist, which means that this getter can change the element.
    m_element->CreeImageCadre();
    return m_element->imageCadre->pclGetInterface();
  }
  void OXTHISCALL SetEspacementTexte(int32_t espacement) override { m_element->SetEspacementTexte(espacement); }
  int32_t OXTHISCALL nGetEspacementTexte() override { return m_element->nGetEspacementTexte(); }
  void OXTHISCALL SetCouleurSeparateur(uint32_t couleur) override { m_element->nCouleurSeparateur = couleur; }
  uint32_t OXTHISCALL nGetCouleurSeparateur() override { return m_element->nCouleurSeparateur; }
  void OXTHISCALL SetOpaciteSeparateur(int32_t opacite) override { m_element->nOpaciteSeparateur = opacite; }
  int32_t OXTHISCALL nGetOpaciteSeparateur() override { return m_element->nOpaciteSeparateur; }
  void OXTHISCALL SetReglage10(int32_t valeur) override { m_element->nReglage10 = valeur; }
  int32_t OXTHISCALL nGetReglage10() override { return m_element->nReglage10; }
  void OXTHISCALL SetExtras(OXBOOL extras) override { m_element->SetExtras(extras != 0); }
  OXBOOL OXTHISCALL bExtras() override { return m_element->bExtras != 0; }
  // Hands out the state's own settings, so writes through the pointer take effect in the element
  // without a setter. The length is not passed along, and a state out of range gives null.
  int32_t* OXTHISCALL pnGetSupplement1(int32_t etat) override {
    return bEtat(etat) ? m_element->etat(etat).supplement1.reglages : nullptr;
  }
  int32_t* OXTHISCALL pnGetSupplement2(int32_t etat) override {
    return bEtat(etat) ? m_element->etat(etat).supplement2.reglages : nullptr;
  }

 private:
  // Guards the calls to etat() that take an index from the VM. The index is signed, so both ends
  // are tested: -1 and kEtatsBouton are refused, 0 and kEtatsBouton - 1 are accepted.
  static bool bEtat(int32_t etat) { return etat >= 0 && etat < ox::kEtatsBouton; }
};

class InterfaceInterrupteur final : public InterfaceElementDe<IElementStyleInterrupteur, CElementStyleInterrupteur> {
 public:
  using InterfaceElementDe::InterfaceElementDe;
  ICadre* OXTHISCALL pclGetInterfaceCadre1() override { return pclCadre(m_element->cadre1); }
  IStyleTexte* OXTHISCALL pclGetInterfaceStyle1() override { return m_element->style1.pclGetInterface(); }
  // The cast keeps the low eight bits of the VM's value: 257 becomes 1 and -1 becomes 255. Values
  // from 0 to 255 pass unchanged.
  void OXTHISCALL SetGenre(int32_t genre) override { m_element->nGenre = uint8_t(genre); }
  int32_t OXTHISCALL nGetGenre() override { return m_element->nGenre; }
  void OXTHISCALL SetCouleur2(uint32_t couleur) override { m_element->nCouleur2 = couleur; }
  uint32_t OXTHISCALL nGetCouleur2() override { return m_element->nCouleur2; }
  void OXTHISCALL SetCouleur1(uint32_t couleur) override { m_element->nCouleur1 = couleur; }
  uint32_t OXTHISCALL nGetCouleur1() override { return m_element->nCouleur1; }
  void OXTHISCALL SetCouleur3(uint32_t couleur) override { m_element->SetCouleur3(couleur); }
  // Stores both colours directly, while SetCouleur3 passes through the element's setter, the same
  // split as in the spin's table.
  void OXTHISCALL SetCouleurs34(uint32_t couleur3, uint32_t couleur4) override {
    m_element->nCouleur3 = couleur3;
    m_element->nCouleur4 = couleur4;
  }
  void OXTHISCALL GetCouleurs34(uint32_t* couleur3, uint32_t* couleur4) override {
    Sortie(couleur3, m_element->nCouleur3);
    Sortie(couleur4, m_element->nCouleur4);
  }
  void OXTHISCALL SetDrapeau1(int32_t drapeau) override { m_element->nDrapeau1 = drapeau; }
  int32_t OXTHISCALL nGetDrapeau1() override { return m_element->nDrapeau1; }
  ICadre* OXTHISCALL pclGetInterfaceCadre2() override { return pclCadre(m_element->cadre2); }
  IStyleTexte* OXTHISCALL pclGetInterfaceStyle2() override { return m_element->style2.pclGetInterface(); }
  IParamImage* OXTHISCALL pclGetParamImage() override { return pclParametres(m_element->image); }
  int32_t OXTHISCALL nGetMot2() override { return m_element->nMot2; }
  void OXTHISCALL SetMot2(int32_t mot) override { m_element->nMot2 = mot; }
  int32_t OXTHISCALL nGetMot3() override { return m_element->nMot3; }
  void OXTHISCALL SetMot3(int32_t mot) override { m_element->nMot3 = mot; }
  int32_t OXTHISCALL nGetMot1() override { return m_element->nMot1; }
  void OXTHISCALL SetMot1(int32_t mot) override { m_element->nMot1 = mot; }
  int32_t OXTHISCALL nGetTaille() override { return m_element->nTaille; }
  void OXTHISCALL SetTaille(int32_t taille) override { m_element->nTaille = taille; }
  // The count is set through the element but read straight from nNombre, so the getter reports
  // what the element kept, which need not be taken as an echo of the argument.
  void OXTHISCALL SetNombre(int32_t nombre) override { m_element->SetNombre(nombre); }
  int32_t OXTHISCALL nGetNombre() override { return m_element->nNombre; }
  void OXTHISCALL SetNomImage(const wchar_t* nom) override { m_element->sImage.Affecte(nom); }
  const wchar_t* OXTHISCALL pszGetNomImage() override { return m_element->sImage.pszOuVide(); }
  void OXTHISCALL SetCouleur5(uint32_t couleur) override { m_element->nCouleur5 = couleur; }
  uint32_t OXTHISCALL nGetCouleur5() override { return m_element->nCouleur5; }
  void OXTHISCALL SetCouleur6(uint32_t couleur) override { m_element->nCouleur6 = couleur; }
  uint32_t OXTHISCALL nGetCouleur6() override { return m_element->nCouleur6; }
  int32_t OXTHISCALL nGetMot4() override { return m_element->nMot4; }
  void OXTHISCALL SetMot4(int32_t mot) override { m_element->nMot4 = mot; }
  void OXTHISCALL GetRectangle(int32_t* gauche, int32_t* haut, int32_t* droite, int32_t* bas) override {
    Sortie(gauche, m_element->rect.left);
    Sortie(haut, m_element->rect.top);
    Sortie(droite, m_element->rect.right);
    Sortie(bas, m_element->rect.bottom);
  }
  void OXTHISCALL SetRectangle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas) override {
    // The braces fill RECT in its declared order, left, top, right, bottom, which matches the
    // parameters. Nothing is reordered or checked: SetRectangle(30, 0, 10, 5) stores a right edge
    // smaller than the left one.
    m_element->rect = RECT{gauche, haut, droite, bas};
  }
  int32_t OXTHISCALL nGetMot5() override { return m_element->nMot5; }
  void OXTHISCALL SetMot5(int32_t mot) override { m_element->nMot5 = mot; }
  uint32_t OXTHISCALL nGetCouleur7() override { return m_element->nCouleur7; }
  void OXTHISCALL SetCouleur7(uint32_t couleur) override { m_element->nCouleur7 = couleur; }
  int32_t OXTHISCALL nGetMot6() override { return m_element->nMot6; }
  void OXTHISCALL SetMot6(int32_t mot) override { m_element->nMot6 = mot; }
};
// The layers stack from the shared element slots, through the slots common with the combo box, to
// the font and label slots below. The inherited constructor carries the element pointer down
// through all of them.
class InterfaceSaisie final : public PartieSaisieDe<InterfaceElementDe<IElementStyleSaisie, CElementStyleSaisie>> {
 public:
  using PartieSaisieDe::PartieSaisieDe;
  void OXTHISCALL SetLogFont(const LOGFONTW* font) override {
    // The element's method takes a reference, so a null pointer has to be stopped here. The font
    // then stays as it was; in GetLogFont a null pointer likewise makes the call do nothing.
    if (font) m_element->SetLogFont(*font);
  }
  void OXTHISCALL GetLogFont(LOGFONTW* font) override {
    if (font) m_element->GetLogFont(*font);
  }
  void OXTHISCALL SetCouleurPolice(uint32_t couleur) override { m_element->police.SetCouleur(couleur); }
  uint32_t OXTHISCALL nGetCouleurPolice() override { return m_element->police.nGetCouleur(); }
  void OXTHISCALL GetRectLibelle(int32_t* gauche, int32_t* haut, int32_t* droite, int32_t* bas) override {
    // These values live in the element's label frame, not in the element itself, so a change made
    // to that frame by another route shows up here too.
    const RECT& rect = m_element->cadre().margesLibelle;
    Sortie(gauche, rect.left);
    Sortie(haut, rect.top);
    Sortie(droite, rect.right);
    Sortie(bas, rect.bottom);
  }
  void OXTHISCALL SetRectLibelle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas) override {
    m_element->cadre().margesLibelle = RECT{gauche, haut, droite, bas};
  }
  // This colour is a field of the element and is separate from the one that SetCouleurPolice gives
  // to the font object. Setting one through these slots does not set the other.
  void OXTHISCALL SetCouleurTexte(uint32_t couleur) override { m_element->nCouleurTexte = couleur; }
  uint32_t OXTHISCALL nGetCouleurTexte() override { return m_element->nCouleurTexte; }
};
}  // namespace

// The interface object is made on first demand and then reused, so two calls return the same
// pointer. It has no count of its own: the reference goes to the element, where the object's
// AjouteReference and Libere also forward. Two calls therefore need two Libere calls to balance.
IElementStyleCommun* CElementStyle::pclGetInterface() {
  if (!m_interface) m_interface = CreeInterface();
  AjouteReference();
  return m_interface;
}

void CElementStyle::OublieInterface(IElementStyleCommun* face) {
  // DetruitInterface calls this just before it deletes the object; otherwise m_interface would
  // dangle and the next pclGetInterface would return freed memory. Once cleared, that call builds
  // a new object. The comparison keeps an object that is not the cached one from clearing the
  // cache.
  if (m_interface == face) m_interface = nullptr;
}

// The cast is unchecked, so m_cadre must be a frame whose interface object implements
// ICadreLibelle, the wider table that an element's main frame offers.
ICadreLibelle* CElementStyle::pclGetInterfaceCadre() { return static_cast<ICadreLibelle*>(m_cadre.pclGetInterface()); }

// This is the fallback for a kind that has no slots beyond the shared ones. The new object stores
// a bare pointer to the element and adds no reference, so creating it does not keep the element
// alive; pclGetInterface adds the caller's reference separately.
IElementStyleCommun* CElementStyle::CreeInterface() { return new InterfaceElement(this); }
IElementStyleCommun* CElementStyleEtats::CreeInterface() { return new InterfaceEtats(this); }
IElementStyleCommun* CElementStyleFenetre::CreeInterface() { return new InterfaceFenetre(this); }
IElementStyleCommun* CElementStyleCodeBarre::CreeInterface() { return new InterfaceCodeBarre(this); }
IElementStyleCommun* CElementStyleBarreOutils::CreeInterface() { return new InterfaceBarreOutils(this); }
IElementStyleCommun* CElementStyleFondFenetre::CreeInterface() { return new InterfaceFondFenetre(this); }
IElementStyleCommun* CElementStyleConteneur::CreeInterface() {
  // The two container classes get separate instantiations because m_element is typed by class, yet
  // both present the IElementStyleConteneur table to the VM.
  return new InterfaceConteneur<CElementStyleConteneur>(this);
}
IElementStyleCommun* CElementStyleConteneurBase::CreeInterface() {
  return new InterfaceConteneur<CElementStyleConteneurBase>(this);
}
IElementStyleCommun* CElementStyleOptionMenu::CreeInterface() { return new InterfaceOptionMenu(this); }
IElementStyleCommun* CElementStyleCurseur::CreeInterface() { return new InterfaceCurseur(this); }
IElementStyleCommun* CElementStyleCurseurRotatif::CreeInterface() { return new InterfaceCurseurRotatif(this); }
IElementStyleCommun* CElementStyleOnglet::CreeInterface() { return new InterfaceOnglet(this); }
IElementStyleCommun* CElementStyleSpin::CreeInterface() { return new InterfaceSpin(this); }
IElementStyleCommun* CElementStyleBouton::CreeInterface() { return new InterfaceBouton(this); }
IElementStyleCommun* CElementStyleInterrupteur::CreeInterface() { return new InterfaceInterrupteur(this); }
// A class that derives from the edit element but offers another table must override this too, or
// it would hand out the edit's table and callers that downcast to the other one would go through
// the wrong slots.
IElementStyleCommun* CElementStyleSaisie::CreeInterface() { return new InterfaceSaisie(this); }
