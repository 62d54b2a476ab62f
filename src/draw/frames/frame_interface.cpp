// The interface objects of frame styles: the frame's slots, shared by frames with captions, forward to the
// frame; the caption's slots forward to the caption frame and its text style.
#include <ox220obj/fill_interface.h>

#include <ox220obj/byte_buffer.h>

#include <cstring>
#include <utility>

#include <ox220obj/frame_interface.h>
#include <ox220obj/model_module.h>
#include <ox220obj/nine_zone_interface.h>

#include "core/containers/growable_array.h"
#include "draw/fills/fill.h"
#include "draw/frames/frame_caption.h"
#include "draw/frames/frame_caption_extended.h"
#include "draw/frames/frame_style.h"
#include "draw/frames/nine_zone_image.h"
#include "draw/text/text_style_interface.h"

namespace {
// A null destination is skipped, so a caller of the getters below can pass null for each value it
// does not need. The two overloads keep colours unsigned and lengths signed without a cast at the
// call.
void Ecrit(uint32_t* destination, uint32_t valeur) {
  if (destination) *destination = valeur;
}
void Ecrit(int32_t* destination, int32_t valeur) {
  if (destination) *destination = valeur;
}

// The slots that every frame's interface object has, forwarding to a frame of class `Cadre`.
template <class Interface, class Cadre>
class InterfaceCadreDe : public Interface {
 public:
  // Only the pointer is stored, without a reference on the frame, so holding this object alone
  // does not keep the frame alive. A holder needs the reference that `CCadre::pclGetInterface`
  // adds.
  explicit InterfaceCadreDe(Cadre* cadre) : m_cadre(cadre) {}
  virtual ~InterfaceCadreDe() = default;

  // Ends in `delete this` by way of `DetruitInterface`, so the pointer must not be used after the
  // call. The frame itself stays.
  void OXTHISCALL Detruit() override { this->DetruitInterface(); }
  // The object has no count of its own: references taken or released here are the frame's, and
  // mixing calls on the frame and on its interface keeps one balance.
  void OXTHISCALL AjouteReference() override { m_cadre->AjouteReference(); }
  void OXTHISCALL Libere() override { m_cadre->Libere(); }
  void* OXTHISCALL pclGetCadre() override { return m_cadre; }
  void OXTHISCALL SetGenre(int32_t genre) override { m_cadre->SetGenre(genre); }
  int32_t OXTHISCALL nGetGenre() override { return m_cadre->nGenre; }
  void OXTHISCALL SetLargeur(int32_t largeur) override { m_cadre->nLargeur = largeur; }
  void OXTHISCALL SetCouleurFond(uint32_t couleur) override { m_cadre->nCouleurFond = couleur; }
  void OXTHISCALL SetCouleurs(uint32_t ligne, uint32_t seconde) override {
    m_cadre->nCouleurLigne = ligne;
    m_cadre->nCouleur2 = seconde;
  }
  void OXTHISCALL SetCouleur(uint32_t couleur) override { m_cadre->SetCouleur(couleur); }
  void OXTHISCALL GetCouleurs(uint32_t* ligne, uint32_t* seconde, uint32_t* fond) override {
    Ecrit(ligne, m_cadre->nCouleurLigne);
    Ecrit(seconde, m_cadre->nCouleur2);
    Ecrit(fond, m_cadre->nCouleurFond);
  }
  // With either pointer null nothing is computed, and a given `interieur` keeps its former
  // content.
  void OXTHISCALL GetRectInterieur(const RECT* rect, RECT* interieur) override {
    if (rect && interieur) m_cadre->GetRectInterieur(*rect, interieur);
  }
  int32_t OXTHISCALL nLargeurBordure() override { return m_cadre->nLargeurBordure(); }
  void OXTHISCALL SetHauteurCoin(int32_t hauteur) override { m_cadre->nHauteurCoin = hauteur; }
  void OXTHISCALL SetLargeurCoin(int32_t largeur) override { m_cadre->nLargeurCoin = largeur; }
  int32_t OXTHISCALL nGetHauteurCoin() override { return m_cadre->nHauteurCoin; }
  int32_t OXTHISCALL nGetLargeurCoin() override { return m_cadre->nLargeurCoin; }
  void OXTHISCALL SetNomImage(const wchar_t* nom) override { m_cadre->SetNomImage(nom); }
  const wchar_t* OXTHISCALL pszGetNomImage() override { return m_cadre->sNomImage.pszOuVide(); }
  // A frame without an image object answers null; none is created for the question.
  IImageCadre* OXTHISCALL pclGetImageCadre() override {
    return m_cadre->pclImageCadre ? m_cadre->pclImageCadre->pclGetInterface() : nullptr;
  }
  int32_t OXTHISCALL nGetNombreImages() override { return m_cadre->nNombreImages; }
  void OXTHISCALL SetNombreImages(int32_t nombre) override { m_cadre->SetNombreImages(nombre); }
  // Any nonzero host flag counts as true, so 2 or -1 is reduced to plain `true` before it reaches
  // the frame.
  void OXTHISCALL SetAvecFond(OXBOOL avecFond) override { m_cadre->SetAvecFond(avecFond != 0); }
  OXBOOL OXTHISCALL bAvecFond() override { return m_cadre->bAvecFond != 0; }
  IFond* OXTHISCALL pclGetFond() override {
    CFond* fond = m_cadre->pclGetFond();
    return fond ? fond->pclGetInterface() : nullptr;
  }
  // The model leaves with one more reference, which the caller has to release. A null model is
  // passed on without touching a count.
  IModele* OXTHISCALL pclGetModele() override {
    IModele* modele = m_cadre->pclGetModeleCourant();
    if (modele) modele->nAjouteReference();
    return modele;
  }
  int32_t OXTHISCALL nGetCote() override { return m_cadre->nCote; }
  void OXTHISCALL SetCote(int32_t cote) override { m_cadre->nCote = cote; }
  // The `Neutre` slots accept a call and leave the frame as it is.
  void OXTHISCALL Neutre28() override {}
  void OXTHISCALL Neutre29() override {}
  void OXTHISCALL Neutre30() override {}
  void OXTHISCALL Neutre31() override {}
  void OXTHISCALL Neutre32() override {}
  void OXTHISCALL Neutre33() override {}
  void OXTHISCALL Neutre34() override {}
  void OXTHISCALL Neutre35() override {}
  void OXTHISCALL Neutre36() override {}
  void OXTHISCALL Neutre37() override {}
  void OXTHISCALL Neutre38() override {}
  // The frame must forget this object before it is deleted; otherwise its `m_interface` would keep
  // pointing at freed memory and the next `pclGetInterface` would hand that out. No member may be
  // touched after the delete.
  void OXTHISCALL DetruitInterface() override {
    m_cadre->OublieInterface(this);
    delete this;
  }

 protected:
  Cadre* m_cadre;
};

using InterfaceCadre = InterfaceCadreDe<ICadre, CCadre>;

// Adds the caption's slots to the frame's. The base depends on the template parameters, so the
// using declaration for `m_cadre` is what lets the methods name it without `this->`.
template <class Interface, class Cadre>
class InterfaceCadreLibelleDe : public InterfaceCadreDe<Interface, Cadre> {
 public:
  using InterfaceCadreDe<Interface, Cadre>::InterfaceCadreDe;
  using InterfaceCadreDe<Interface, Cadre>::m_cadre;

  void OXTHISCALL SetLibelleVisible(OXBOOL visible) override { m_cadre->SetLibelleVisible(visible != 0); }
  OXBOOL OXTHISCALL bLibelleVisible() override { return m_cadre->bLibelleVisible != 0; }
  void OXTHISCALL SetCouleurTexte(uint32_t couleur) override { Style().SetCouleur(couleur); }
  void OXTHISCALL GetCouleurTexte(uint32_t* couleur) override { Ecrit(couleur, Style().nGetCouleur()); }
  void OXTHISCALL SetCouleurFondLibelle(uint32_t couleur) override { Style().SetCouleurFond(couleur); }
  void OXTHISCALL GetCouleurFondLibelle(uint32_t* couleur) override { Ecrit(couleur, Style().nGetCouleurFond()); }
  // Alignment is set through the frame, although the two getters below read it back from the
  // style; calling the style directly would bypass whatever the frame does with the change.
  void OXTHISCALL SetAlignement(uint32_t vertical, uint32_t horizontal) override {
    m_cadre->SetAlignement(vertical, horizontal);
  }
  int32_t OXTHISCALL nGetAlignementV() override { return Style().nGetAlignementV(); }
  int32_t OXTHISCALL nGetAlignementH() override { return Style().nGetAlignementH(); }
  void OXTHISCALL SetModeLibelle(int32_t mode) override { m_cadre->SetModeLibelle(mode); }
  int32_t OXTHISCALL nGetModeLibelle() override { return m_cadre->nModeLibelle; }
  void OXTHISCALL SetLogFont(const LOGFONTW* police) override {
    if (police) m_cadre->SetLogFont(*police);
  }
  void OXTHISCALL GetLogFont(LOGFONTW* police) override {
    if (police) Style().GetLogFont(*police);
  }
  // The frame measures into two locals that start at 0, so it always gets valid pointers even when
  // the caller wants only the width or only the height.
  void OXTHISCALL MesureLibelleLimite(HDC hdc, const wchar_t* texte, int32_t* largeur, int32_t* hauteur) override {
    int32_t l = 0, h = 0;
    m_cadre->MesureLibelleLimite(hdc, texte, &l, &h);
    Ecrit(largeur, l);
    Ecrit(hauteur, h);
  }
  void OXTHISCALL SetLargeurLibelle(int32_t largeur) override { m_cadre->SetLargeurLibelle(largeur); }
  int32_t OXTHISCALL nGetLargeurLibelle() override { return m_cadre->nLargeurLibelle(); }
  void OXTHISCALL SetMultiligne(OXBOOL multiligne) override { Style().SetMultiligne(multiligne != 0); }
  OXBOOL OXTHISCALL bMultiligne() override { return Style().bMultiligne(); }
  void OXTHISCALL GetMargesInterieures(int32_t* gauche, int32_t* haut, int32_t* droite, int32_t* bas) override {
    EcritMarges(m_cadre->margesInterieures, gauche, haut, droite, bas);
  }
  // The RECT holds four margins here, not two corners: 2, 3, 4, 5 gives left 2, top 3, right 4 and
  // bottom 5. The layout is computed again at once, because it depends on them.
  void OXTHISCALL SetMargesInterieures(int32_t gauche, int32_t haut, int32_t droite, int32_t bas) override {
    m_cadre->margesInterieures = RECT{gauche, haut, droite, bas};
    m_cadre->CalculeDisposition();
  }
  void OXTHISCALL SetPrefixe(OXBOOL prefixe) override { Style().SetPrefixe(prefixe != 0); }
  OXBOOL OXTHISCALL bPrefixe() override { return Style().bPrefixe(); }
  IStyleTexte* OXTHISCALL pclGetStyleLibelle() override { return Style().pclGetInterface(); }
  void OXTHISCALL SetRect(const RECT* rect) override {
    if (rect) m_cadre->SetRectExterieur(*rect);
  }
  // The layout is computed before the style's rectangle is read, so the answer reflects the
  // frame's current settings. This happens even when `rect` is null.
  void OXTHISCALL GetRectLibelle(RECT* rect) override {
    m_cadre->CalculeDisposition();
    if (rect) *rect = Style().rect();
  }
  void OXTHISCALL GetLogFont96(LOGFONTW* police) override {
    if (police) Style().GetLogFont96(*police);
  }
  void OXTHISCALL GetMargesLibelle(int32_t* gauche, int32_t* haut, int32_t* droite, int32_t* bas) override {
    EcritMarges(m_cadre->margesLibelle, gauche, haut, droite, bas);
  }
  // Same order as for the inner margins: store all four, then compute the layout once.
  void OXTHISCALL SetMargesLibelle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas) override {
    m_cadre->margesLibelle = RECT{gauche, haut, droite, bas};
    m_cadre->CalculeDisposition();
  }
  void OXTHISCALL Neutre67() override {}
  void OXTHISCALL Neutre68() override {}
  void OXTHISCALL Neutre69() override {}
  void OXTHISCALL Neutre70() override {}
  void OXTHISCALL Neutre71() override {}
  void OXTHISCALL Neutre72() override {}

 protected:
  // Returned by reference, so the setters above change the frame's own caption style and not a
  // copy.
  CStyleTexte& Style() { return m_cadre->styleLibelle; }
  static void EcritMarges(const RECT& marges, int32_t* gauche, int32_t* haut, int32_t* droite, int32_t* bas) {
    Ecrit(gauche, marges.left);
    Ecrit(haut, marges.top);
    Ecrit(droite, marges.right);
    Ecrit(bas, marges.bottom);
  }
};
using InterfaceCadreLibelle = InterfaceCadreLibelleDe<ICadreLibelle, CCadreLibelle>;

// The extended caption frame's: the caption frame's slots, then its mask's and its record's.
class InterfaceCadreLibelleEtendu final : public InterfaceCadreLibelleDe<ICadreLibelleEtendu, CCadreLibelleEtendu> {
 public:
  using InterfaceCadreLibelleDe::InterfaceCadreLibelleDe;

  void OXTHISCALL ModifieMasque(uint32_t bits, OXBOOL ajoute) override {
    if (ajoute)
      m_cadre->AjouteMasque(bits);
    else
      m_cadre->SetMasque(bits);
  }
  // One shared bit is enough. With an effective mask of 5, testing 6 gives 4 and so true, testing
  // 2 gives 0 and so false; testing 0 is false for every mask.
  OXBOOL OXTHISCALL bTesteMasque(uint32_t bits) override { return (m_cadre->nMasqueEffectif() & bits) != 0; }
  // The record is first written to a local buffer, because its size must be known before the
  // host's buffer can be allocated. The copy is skipped for an empty record, where there may be no
  // bytes to point at. The answer is 1 on every normal return, also without a buffer.
  OXBOOL OXTHISCALL SauveDansTampon(ITampon* tampon) override {
    CTampon octets;
    m_cadre->SauveDansTampon(octets);
    if (tampon) {
      tampon->Alloue(octets.nTaille());
      if (octets.nTaille() != 0) std::memcpy(tampon->pDonnees, octets.pOctets(), octets.nTaille());
    }
    return 1;
  }
  // A null buffer leaves the frame unchanged and still answers 1, so the result does not tell
  // whether anything was loaded.
  OXBOOL OXTHISCALL ChargeDepuisTampon(const ITampon* tampon) override {
    if (!tampon) return 1;
    const CTampon octets(tampon->pDonnees, tampon->nTaille);
    m_cadre->ChargeDepuisTampon(octets);
    return 1;
  }
  // Answers the frame itself, like `pclGetCadre`, and adds no reference here.
  void* OXTHISCALL pclVideMasque() override {
    m_cadre->VideMasque();
    return m_cadre;
  }
};
}  // namespace

// Each frame class builds the interface object made for its own type, so `m_cadre` has the exact
// class and needs no cast, while `pclGetInterface` is written once in the base.
ICadreCommun* CCadreLibelleEtendu::CreeInterface() { return new InterfaceCadreLibelleEtendu(this); }

// The object is made at the first request and then reused: two calls return the same pointer but
// add two references to the frame, and each must be given back with `Libere`.
ICadreCommun* CCadre::pclGetInterface() {
  if (!m_interface) m_interface = CreeInterface();
  AjouteReference();
  return m_interface;
}

ICadreCommun* CCadre::CreeInterface() { return new InterfaceCadre(this); }

// The comparison keeps an object that is no longer the registered one from clearing the entry of
// another.
void CCadre::OublieInterface(ICadreCommun* face) {
  if (m_interface == face) m_interface = nullptr;
}

// The field is emptied before `Detruit` runs. That call comes back through `DetruitInterface` to
// `OublieInterface`, which then finds null, matches nothing and lets the object delete itself
// once.
void CCadre::DetruitInterfaceObjet() {
  if (ICadreCommun* face = std::exchange(m_interface, nullptr)) face->Detruit();
}

ICadreCommun* CCadreLibelle::CreeInterface() { return new InterfaceCadreLibelle(this); }
