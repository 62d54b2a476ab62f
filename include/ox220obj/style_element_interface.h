// The interface objects of style elements, through which other modules reach an element's name, frame,
// option and animation settings, and each kind's own accessors. Every kind's table starts with the slots that
// all elements share (0 to 16), goes on with its own from slot 17 and ends with the deleting destructor.
// Each is made on the element's first request and handed out with a reference added to the element; the last
// release of the element destroys it with its interface object. Calling convention: thiscall. Booleans are
// 32-bit. The animation settings' interface is our own numbering.
//
// OX220OBJ_STYLE_ELEMENT_SLOTS(X) and OX220OBJ_SLIDER_ELEMENT_SLOTS(X) list shared slots as
// X(slot, result, name, parameters, arguments), so that the forwarders are generated from the same lists.
#ifndef OX220OBJ_STYLE_ELEMENT_INTERFACE_H
#define OX220OBJ_STYLE_ELEMENT_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>

class ICadre;         // <ox220obj/frame_interface.h>
class IFond;          // <ox220obj/fill_interface.h>
class IImageCadre;    // <ox220obj/nine_zone_interface.h>
class ICadreLibelle;  // <ox220obj/frame_interface.h>
class IParamImage;    // <ox220obj/image_parameters.h>
class IStyleTexte;    // <ox220obj/text_style_interface.h>
class ITampon;        // <ox220obj/byte_buffer.h>

// The per-event animation settings of an element: {event, first value, second value} entries.
class IParamAnimations {
 public:
  OX_SLOTS_BEGIN();
  OX_SLOT(0) virtual int32_t OXTHISCALL nAjouteReference() = 0;
  // The last release deletes the settings.
  OX_SLOT(1) virtual int32_t OXTHISCALL nLibere() = 0;
  OX_SLOT(2) virtual int32_t OXTHISCALL nGetNombre() = 0;
  // False for an index out of range.
  OX_SLOT(3)
  virtual OXBOOL OXTHISCALL bGetEntree(int32_t nIndex, int32_t* pnEvenement, int32_t* pnValeur1,
                                       int32_t* pnValeur2) = 0;
  // False when the event has no entry.
  OX_SLOT(4) virtual OXBOOL OXTHISCALL bCherche(int32_t nEvenement, int32_t* pnValeur1, int32_t* pnValeur2) = 0;
  // Replaces the event's values, or adds an entry for it.
  OX_SLOT(5) virtual void OXTHISCALL SetValeurs(int32_t nEvenement, int32_t nValeur1, int32_t nValeur2) = 0;
  OX_SLOTS_END(6);

  OX_INTERFACE_BODY(IParamAnimations)
};

#define OX220OBJ_STYLE_ELEMENT_SLOTS(X)                                                              \
  /* Destroys the interface object through its last slot; the element lives on. */                   \
  X(0, void, Detruit, (), ())                                                                        \
  X(1, void, AjouteReference, (), ())                                                                \
  /* The last release destroys the element and this object with it. */                               \
  X(2, void, Libere, (), ())                                                                         \
  X(3, void*, pclGetElement, (), ())                                                                 \
  X(4, void, SetNom, (const wchar_t* pszNom), (pszNom))                                              \
  /* The interface object of the element's frame with caption, with a reference added. */            \
  X(5, ICadreLibelle*, pclGetInterfaceCadre, (), ())                                                 \
  X(6, void, SetOption, (OXBOOL bOption), (bOption))                                                 \
  X(7, OXBOOL, bOption, (), ())                                                                      \
  /* The animation settings (made, and filled with the kind's events, when missing or empty), with a \
     reference added. */                                                                             \
  X(8, IParamAnimations*, pclGetAnimations, (), ())                                                  \
  /* The empty text for none. */                                                                     \
  X(9, const wchar_t*, pszGetNom, (), ())                                                            \
  X(10, void, Neutre10, (), ())                                                                      \
  X(11, void, Neutre11, (), ())                                                                      \
  X(12, void, Neutre12, (), ())                                                                      \
  X(13, void, Neutre13, (), ())                                                                      \
  X(14, void, Neutre14, (), ())                                                                      \
  X(15, void, Neutre15, (), ())                                                                      \
  X(16, void, Neutre16, (), ())

// Slots 17 to 22 of the slider elements.
#define OX220OBJ_SLIDER_ELEMENT_SLOTS(X)                                                   \
  /* The display parameters of the track's and of the thumb's picture. */                  \
  X(17, IParamImage*, pclGetParamImage1, (), ())                                           \
  X(18, IParamImage*, pclGetParamImage2, (), ())                                           \
  X(19, uint32_t, nGetCouleur, (), ())                                                     \
  X(20, void, SetCouleur, (uint32_t nCouleur), (nCouleur))                                 \
  /* The track frame's and the thumb frame's interface objects, with a reference added. */ \
  X(21, ICadre*, pclGetInterfaceCadre1, (), ())                                            \
  X(22, ICadre*, pclGetInterfaceCadre2, (), ())

#define OX220OBJ_ELEMENT_SLOT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXTHISCALL name parameters = 0;

// The slots that every element's interface object has.
class IElementStyleCommun {
 public:
  OX_SLOTS_BEGIN();
  OX220OBJ_STYLE_ELEMENT_SLOTS(OX220OBJ_ELEMENT_SLOT_)
  OX_SLOTS_END(17);

  OX_INTERFACE_BODY(IElementStyleCommun)
};

// An element of a kind without accessors of its own.
class IElementStyle : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX_SLOT(17) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(18);

  OX_INTERFACE_BODY(IElementStyle)
};

// The scroll bar element, also embedded in the scrollable kinds.
class IElementStyleEtats : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  // The arrows' and the thumb's background; their line colour is its second shade.
  OX_SLOT(17) virtual void OXTHISCALL SetCouleurBoutons(uint32_t nCouleur) = 0;
  OX_SLOT(18) virtual ICadre* OXTHISCALL pclGetInterfacePiste() = 0;
  OX_SLOT(19) virtual void OXTHISCALL SetMarges(int32_t nHorizontale, int32_t nVerticale) = 0;
  OX_SLOT(20) virtual void OXTHISCALL GetMarges(int32_t* pnHorizontale, int32_t* pnVerticale) = 0;
  OX_SLOT(21) virtual ICadre* OXTHISCALL pclGetInterfaceFleche2() = 0;
  OX_SLOT(22) virtual ICadre* OXTHISCALL pclGetInterfaceFleche1() = 0;
  OX_SLOT(23) virtual ICadre* OXTHISCALL pclGetInterfaceCurseur() = 0;
  OX_SLOT(24) virtual void OXTHISCALL SetCouleurFleches(uint32_t nCouleur) = 0;
  OX_SLOT(25) virtual uint32_t OXTHISCALL nGetCouleurFleches() = 0;
  OX_SLOT(26) virtual void OXTHISCALL Neutre26() = 0;
  OX_SLOT(27) virtual void OXTHISCALL Neutre27() = 0;
  OX_SLOT(28) virtual int32_t OXTHISCALL nZero28() = 0;
  OX_SLOT(29) virtual int32_t OXTHISCALL nZero29() = 0;
  // The skin pictures by orientation; setting one has the skin applied again.
  OX_SLOT(30) virtual void OXTHISCALL SetImageVerticale(const wchar_t* pszNom) = 0;
  OX_SLOT(31) virtual const wchar_t* OXTHISCALL pszGetImageVerticale() = 0;
  OX_SLOT(32) virtual void OXTHISCALL SetImageHorizontale(const wchar_t* pszNom) = 0;
  OX_SLOT(33) virtual const wchar_t* OXTHISCALL pszGetImageHorizontale() = 0;
  OX_SLOT(34) virtual void OXTHISCALL SetHabillage(OXBOOL bHabillage) = 0;
  OX_SLOT(35) virtual OXBOOL OXTHISCALL bHabillage() = 0;
  OX_SLOT(36) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(37);

  OX_INTERFACE_BODY(IElementStyleEtats)
};

// The label element.
class IElementStyleFenetre : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX_SLOT(17) virtual void OXTHISCALL SetEffet(OXBOOL bEffet) = 0;
  OX_SLOT(18) virtual OXBOOL OXTHISCALL bEffet() = 0;
  // The effect's six setting words, or null without effect (our form).
  OX_SLOT(19) virtual int32_t* OXTHISCALL pnGetEffet() = 0;
  OX_SLOT(20) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(21);

  OX_INTERFACE_BODY(IElementStyleFenetre)
};

// The bar code element: the label's effect slots, its scroll bars' element, then nine slots that do nothing.
class IElementStyleCodeBarre : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX_SLOT(17) virtual void OXTHISCALL SetEffet(OXBOOL bEffet) = 0;
  OX_SLOT(18) virtual OXBOOL OXTHISCALL bEffet() = 0;
  // The effect's six setting words, or null without effect (our form).
  OX_SLOT(19) virtual int32_t* OXTHISCALL pnGetEffet() = 0;
  // The embedded scroll bar element's interface object, with a reference added.
  OX_SLOT(20) virtual IElementStyleEtats* OXTHISCALL pclGetInterfaceEtats() = 0;
  OX_SLOT(21) virtual void OXTHISCALL Neutre21() = 0;
  OX_SLOT(22) virtual void OXTHISCALL Neutre22() = 0;
  OX_SLOT(23) virtual void OXTHISCALL Neutre23() = 0;
  OX_SLOT(24) virtual void OXTHISCALL Neutre24() = 0;
  OX_SLOT(25) virtual void OXTHISCALL Neutre25() = 0;
  OX_SLOT(26) virtual void OXTHISCALL Neutre26() = 0;
  OX_SLOT(27) virtual void OXTHISCALL Neutre27() = 0;
  OX_SLOT(28) virtual void OXTHISCALL Neutre28() = 0;
  OX_SLOT(29) virtual void OXTHISCALL Neutre29() = 0;
  OX_SLOT(30) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(31);

  OX_INTERFACE_BODY(IElementStyleCodeBarre)
};

// The dockable bar element.
class IElementStyleBarreOutils : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX_SLOT(17) virtual ICadre* OXTHISCALL pclGetInterfaceCadre1() = 0;
  OX_SLOT(18) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(19);

  OX_INTERFACE_BODY(IElementStyleBarreOutils)
};

// The window background element.
class IElementStyleFondFenetre : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  // The first display parameters' options word and layout kind.
  OX_SLOT(17) virtual void OXTHISCALL SetOptionsImage(uint32_t nOptions) = 0;
  OX_SLOT(18) virtual uint32_t OXTHISCALL nGetOptionsImage() = 0;
  OX_SLOT(19) virtual void OXTHISCALL SetGenreImage(int32_t nGenre) = 0;
  OX_SLOT(20) virtual int32_t OXTHISCALL nGetGenreImage() = 0;
  // The first display parameters' extents.
  OX_SLOT(21) virtual void OXTHISCALL SetEtendues(int32_t nX, int32_t nY) = 0;
  OX_SLOT(22) virtual void OXTHISCALL GetEtendues(int32_t* pnX, int32_t* pnY) = 0;
  OX_SLOT(23) virtual IParamImage* OXTHISCALL pclGetParamImage1() = 0;
  OX_SLOT(24) virtual IParamImage* OXTHISCALL pclGetParamImage2() = 0;
  OX_SLOT(25) virtual void OXTHISCALL SetCouleurEspaceTravail(uint32_t nCouleur) = 0;
  OX_SLOT(26) virtual uint32_t OXTHISCALL nGetCouleurEspaceTravail() = 0;
  OX_SLOT(27) virtual ICadre* OXTHISCALL pclGetInterfaceFond() = 0;
  OX_SLOT(28) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(29);

  OX_INTERFACE_BODY(IElementStyleFondFenetre)
};

// The internal window and container elements.
class IElementStyleConteneur : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  // The embedded scroll bar element's interface object, with a reference added.
  OX_SLOT(17) virtual IElementStyleEtats* OXTHISCALL pclGetInterfaceEtats() = 0;
  OX_SLOT(18) virtual uint32_t OXTHISCALL nGetCouleur() = 0;
  OX_SLOT(19) virtual void OXTHISCALL SetCouleur(uint32_t nCouleur) = 0;
  OX_SLOT(20) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(21);

  OX_INTERFACE_BODY(IElementStyleConteneur)
};

// The menu option element: four state text styles.
class IElementStyleOptionMenu : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX_SLOT(17) virtual IStyleTexte* OXTHISCALL pclGetInterfaceEtat1() = 0;
  OX_SLOT(18) virtual IStyleTexte* OXTHISCALL pclGetInterfaceEtat2() = 0;
  // The states' record as bytes, and back.
  OX_SLOT(19) virtual void OXTHISCALL EcritTampon(ITampon* pTampon) = 0;
  OX_SLOT(20) virtual void OXTHISCALL LitTampon(const ITampon* pTampon) = 0;
  // Through the option that owns the element, which hands the flag to the element.
  OX_SLOT(21) virtual void OXTHISCALL SetEtatsDerivesOption(OXBOOL bDerives) = 0;
  OX_SLOT(22) virtual OXBOOL OXTHISCALL bEtatsDerives() = 0;
  OX_SLOT(23) virtual void OXTHISCALL SetEtatsDerives(OXBOOL bDerives) = 0;
  OX_SLOT(24) virtual IStyleTexte* OXTHISCALL pclGetInterfaceStyle1() = 0;
  OX_SLOT(25) virtual IStyleTexte* OXTHISCALL pclGetInterfaceStyle2() = 0;
  OX_SLOT(26) virtual IStyleTexte* OXTHISCALL pclGetInterfaceStyle3() = 0;
  OX_SLOT(27) virtual IStyleTexte* OXTHISCALL pclGetInterfaceStyle4() = 0;
  OX_SLOT(28) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(29);

  OX_INTERFACE_BODY(IElementStyleOptionMenu)
};

// The slider element.
class IElementStyleCurseur : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX220OBJ_SLIDER_ELEMENT_SLOTS(OX220OBJ_ELEMENT_SLOT_)
  OX_SLOT(23) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(24);

  OX_INTERFACE_BODY(IElementStyleCurseur)
};

// The rotary slider element: the slider's slots, then three words.
class IElementStyleCurseurRotatif : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX220OBJ_SLIDER_ELEMENT_SLOTS(OX220OBJ_ELEMENT_SLOT_)
  OX_SLOT(23) virtual void OXTHISCALL SetMot1(int32_t nMot) = 0;
  OX_SLOT(24) virtual void OXTHISCALL SetMot2(int32_t nMot) = 0;
  OX_SLOT(25) virtual void OXTHISCALL SetMot3(int32_t nMot) = 0;
  OX_SLOT(26) virtual int32_t OXTHISCALL nGetMot1() = 0;
  OX_SLOT(27) virtual int32_t OXTHISCALL nGetMot2() = 0;
  OX_SLOT(28) virtual int32_t OXTHISCALL nGetMot3() = 0;
  OX_SLOT(29) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(30);

  OX_INTERFACE_BODY(IElementStyleCurseurRotatif)
};

// The tab element: two text styles and three frames.
class IElementStyleOnglet : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  // Text style and frame 0 or 1 (null for another index), with a reference added.
  OX_SLOT(17) virtual IStyleTexte* OXTHISCALL pclGetInterfaceStyle(int32_t nIndex) = 0;
  OX_SLOT(18) virtual ICadre* OXTHISCALL pclGetInterfaceCadreN(int32_t nIndex) = 0;
  OX_SLOT(19) virtual ICadre* OXTHISCALL pclGetInterfaceCadre3() = 0;
  // Frame 0 or 1; another index does nothing (and reads 0).
  OX_SLOT(20) virtual void OXTHISCALL SetCouleurFondCadre(int32_t nIndex, uint32_t nCouleur) = 0;
  // The second line colour is derived.
  OX_SLOT(21) virtual void OXTHISCALL SetCouleurLigneCadre(int32_t nIndex, uint32_t nCouleur) = 0;
  OX_SLOT(22) virtual uint32_t OXTHISCALL nGetCouleurFondCadre(int32_t nIndex) = 0;
  OX_SLOT(23) virtual uint32_t OXTHISCALL nGetCouleurLigneCadre(int32_t nIndex) = 0;
  OX_SLOT(24) virtual void OXTHISCALL SetMot3(int32_t nMot) = 0;
  OX_SLOT(25) virtual int32_t OXTHISCALL nGetMot3() = 0;
  OX_SLOT(26) virtual void OXTHISCALL SetMot4(int32_t nMot) = 0;
  OX_SLOT(27) virtual int32_t OXTHISCALL nGetMot4() = 0;
  OX_SLOT(28) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(29);

  OX_INTERFACE_BODY(IElementStyleOnglet)
};

// The spin button element.
class IElementStyleSpin : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX_SLOT(17) virtual void OXTHISCALL SetCouleur1(uint32_t nCouleur) = 0;
  OX_SLOT(18) virtual void OXTHISCALL SetCouleurs23(uint32_t nCouleur2, uint32_t nCouleur3) = 0;
  // Colour 2, with colour 3 derived from it.
  OX_SLOT(19) virtual void OXTHISCALL SetCouleur2(uint32_t nCouleur) = 0;
  OX_SLOT(20) virtual void OXTHISCALL GetCouleurs(uint32_t* pnCouleur2, uint32_t* pnCouleur3, uint32_t* pnCouleur1) = 0;
  OX_SLOT(21) virtual void OXTHISCALL SetCouleur4(uint32_t nCouleur) = 0;
  OX_SLOT(22) virtual uint32_t OXTHISCALL nGetCouleur4() = 0;
  OX_SLOT(23) virtual void OXTHISCALL SetTexte(const wchar_t* pszTexte) = 0;
  OX_SLOT(24) virtual const wchar_t* OXTHISCALL pszGetTexte() = 0;
  OX_SLOT(25) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(26);

  OX_INTERFACE_BODY(IElementStyleSpin)
};

// The progress bar element: the value text, the bar's colours and the whole dial. Image names load their picture
// again when they change.
class IElementStyleJauge : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX_SLOT(17) virtual void OXTHISCALL SetPolice(const LOGFONTW* pPolice) = 0;
  OX_SLOT(18) virtual void OXTHISCALL GetPolice(LOGFONTW* pPolice) = 0;
  // Both with a reference added.
  OX_SLOT(19) virtual IParamImage* OXTHISCALL pclGetParamFond() = 0;
  OX_SLOT(20) virtual IParamImage* OXTHISCALL pclGetParamBarre() = 0;
  OX_SLOT(21) virtual void OXTHISCALL SetSurimpression(OXBOOL bSurimpression) = 0;
  OX_SLOT(22) virtual OXBOOL OXTHISCALL bGetSurimpression() = 0;
  OX_SLOT(23) virtual void OXTHISCALL SetTexteDeuxCouleurs(OXBOOL bDeuxCouleurs) = 0;
  OX_SLOT(24) virtual OXBOOL OXTHISCALL bGetTexteDeuxCouleurs() = 0;
  OX_SLOT(25) virtual OXBOOL OXTHISCALL bGetDegrade() = 0;
  OX_SLOT(26) virtual void OXTHISCALL SetCouleurFinDegrade(uint32_t nCouleur) = 0;
  OX_SLOT(27) virtual uint32_t OXTHISCALL nGetCouleurFinDegrade() = 0;
  // The positive, negative and centre-line colours together.
  OX_SLOT(28)
  virtual void OXTHISCALL GetCouleursBarre(uint32_t* pnPositive, uint32_t* pnNegative, uint32_t* pnCentre) = 0;
  OX_SLOT(29) virtual void OXTHISCALL SetCouleursBarre(uint32_t nPositive, uint32_t nNegative, uint32_t nCentre) = 0;
  OX_SLOT(30) virtual void OXTHISCALL SetFormeAiguille(int32_t nForme) = 0;
  OX_SLOT(31) virtual int32_t OXTHISCALL nGetFormeAiguille() = 0;
  // The style of the dial's labels, with a reference added.
  OX_SLOT(32) virtual IStyleTexte* OXTHISCALL pclGetStyleCadran() = 0;
  OX_SLOT(33) virtual void OXTHISCALL SetCouleurAiguille(uint32_t nCouleur) = 0;
  OX_SLOT(34) virtual uint32_t OXTHISCALL nGetCouleurAiguille() = 0;
  OX_SLOT(35) virtual void OXTHISCALL SetLargeurAiguille(int32_t nLargeur) = 0;
  OX_SLOT(36) virtual int32_t OXTHISCALL nGetLargeurAiguille() = 0;
  // Fractions of the radius, and of the needle's length behind the hub.
  OX_SLOT(37) virtual void OXTHISCALL SetLongueurAiguille(double dLongueur) = 0;
  OX_SLOT(38) virtual double OXTHISCALL dGetLongueurAiguille() = 0;
  OX_SLOT(39) virtual void OXTHISCALL SetQueueAiguille(double dQueue) = 0;
  OX_SLOT(40) virtual double OXTHISCALL dGetQueueAiguille() = 0;
  OX_SLOT(41) virtual void OXTHISCALL SetImageAiguille(const wchar_t* pszNom) = 0;
  OX_SLOT(42) virtual const wchar_t* OXTHISCALL pszGetImageAiguille() = 0;
  OX_SLOT(43) virtual void OXTHISCALL SetReliefAiguille(OXBOOL bRelief) = 0;
  OX_SLOT(44) virtual OXBOOL OXTHISCALL bGetReliefAiguille() = 0;
  // Degrees, 0 pointing right, growing clockwise.
  OX_SLOT(45) virtual void OXTHISCALL SetAngleDebut(double dAngle) = 0;
  OX_SLOT(46) virtual void OXTHISCALL SetAngleFin(double dAngle) = 0;
  OX_SLOT(47) virtual double OXTHISCALL dGetAngleDebut() = 0;
  OX_SLOT(48) virtual double OXTHISCALL dGetAngleFin() = 0;
  // Thousandths of the control's width and height.
  OX_SLOT(49) virtual void OXTHISCALL SetCentreX(int32_t nCentre) = 0;
  OX_SLOT(50) virtual void OXTHISCALL SetCentreY(int32_t nCentre) = 0;
  OX_SLOT(51) virtual int32_t OXTHISCALL nGetCentreX() = 0;
  OX_SLOT(52) virtual int32_t OXTHISCALL nGetCentreY() = 0;
  OX_SLOT(53) virtual void OXTHISCALL SetOptionsCadran(uint32_t nOptions) = 0;
  OX_SLOT(54) virtual uint32_t OXTHISCALL nGetOptionsCadran() = 0;
  OX_SLOT(55) virtual void OXTHISCALL SetCouleurGraduation(uint32_t nCouleur) = 0;
  OX_SLOT(56) virtual uint32_t OXTHISCALL nGetCouleurGraduation() = 0;
  OX_SLOT(57) virtual void OXTHISCALL SetCouleurGraduationMineure(uint32_t nCouleur) = 0;
  OX_SLOT(58) virtual uint32_t OXTHISCALL nGetCouleurGraduationMineure() = 0;
  OX_SLOT(59) virtual void OXTHISCALL SetRayonBande(double dRayon) = 0;
  OX_SLOT(60) virtual double OXTHISCALL dGetRayonBande() = 0;
  OX_SLOT(61) virtual void OXTHISCALL SetCouleurMoyeu(uint32_t nCouleur) = 0;
  OX_SLOT(62) virtual uint32_t OXTHISCALL nGetCouleurMoyeu() = 0;
  OX_SLOT(63) virtual void OXTHISCALL SetImageMoyeu(const wchar_t* pszNom) = 0;
  OX_SLOT(64) virtual const wchar_t* OXTHISCALL pszGetImageMoyeu() = 0;
  // The fill of the cumulative band, with a reference added.
  OX_SLOT(65) virtual IFond* OXTHISCALL pclGetFondCadran() = 0;
  OX_SLOT(66) virtual void OXTHISCALL SetImageDevant(const wchar_t* pszNom) = 0;
  OX_SLOT(67) virtual const wchar_t* OXTHISCALL pszGetImageDevant() = 0;
  OX_SLOT(68) virtual void OXTHISCALL SetImageFace(const wchar_t* pszNom) = 0;
  OX_SLOT(69) virtual const wchar_t* OXTHISCALL pszGetImageFace() = 0;
  // The outline of the dial's circle, with a reference added.
  OX_SLOT(70) virtual ICadre* OXTHISCALL pclGetCadreCadran() = 0;
  // The getter answers 0.1 while the ratio is not set.
  OX_SLOT(71) virtual void OXTHISCALL SetRatioMoyeu(double dRatio) = 0;
  OX_SLOT(72) virtual double OXTHISCALL dGetRatioMoyeu() = 0;
  OX_SLOT(73) virtual void OXTHISCALL SetRatioLargeurBande(double dRatio) = 0;
  OX_SLOT(74) virtual double OXTHISCALL dGetRatioLargeurBande() = 0;
  OX_SLOT(75) virtual void OXTHISCALL SetNeufZonesBarre(OXBOOL bNeufZones) = 0;
  OX_SLOT(76) virtual OXBOOL OXTHISCALL bGetNeufZonesBarre() = 0;
  OX_SLOT(77) virtual IImageCadre* OXTHISCALL pclGetNeufZonesBarre() = 0;
  OX_SLOT(78) virtual void OXTHISCALL SetNeufZonesFond(OXBOOL bNeufZones) = 0;
  OX_SLOT(79) virtual OXBOOL OXTHISCALL bGetNeufZonesFond() = 0;
  OX_SLOT(80) virtual IImageCadre* OXTHISCALL pclGetNeufZonesFond() = 0;
  OX_SLOT(81) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(82);

  OX_INTERFACE_BODY(IElementStyleJauge)
};

// The button element: four states, each a frame, a text style and two records of ten extra settings.
class IElementStyleBouton : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX_SLOT(17) virtual void OXTHISCALL SetReglage3(int32_t nValeur) = 0;
  OX_SLOT(18) virtual int32_t OXTHISCALL nGetReglage3() = 0;
  OX_SLOT(19) virtual void OXTHISCALL SetReglage4(int32_t nValeur) = 0;
  OX_SLOT(20) virtual int32_t OXTHISCALL nGetReglage4() = 0;
  OX_SLOT(21) virtual void OXTHISCALL SetReglage2(int32_t nValeur) = 0;
  OX_SLOT(22) virtual int32_t OXTHISCALL nGetReglage2() = 0;
  OX_SLOT(23) virtual IParamImage* OXTHISCALL pclGetParamImage1() = 0;
  OX_SLOT(24) virtual IParamImage* OXTHISCALL pclGetParamImage2() = 0;
  OX_SLOT(25) virtual void OXTHISCALL SetCouleurContour(uint32_t nCouleur) = 0;
  OX_SLOT(26) virtual uint32_t OXTHISCALL nGetCouleurContour() = 0;
  // Background mode 1 when set, else 0; whether the mode is 1.
  OX_SLOT(27) virtual void OXTHISCALL SetFondMode1(OXBOOL bMode) = 0;
  OX_SLOT(28) virtual OXBOOL OXTHISCALL bFondMode1() = 0;
  OX_SLOT(29) virtual void OXTHISCALL SetReglage6(int32_t nValeur) = 0;
  OX_SLOT(30) virtual int32_t OXTHISCALL nGetReglage6() = 0;
  // Both values of every state; those of the first state.
  OX_SLOT(31) virtual void OXTHISCALL SetValeursEtats(int32_t nValeur1, int32_t nValeur2) = 0;
  OX_SLOT(32) virtual void OXTHISCALL GetValeursEtat0(int32_t* pnValeur1, int32_t* pnValeur2) = 0;
  OX_SLOT(33) virtual void OXTHISCALL SetFondMode2(OXBOOL bMode) = 0;
  OX_SLOT(34) virtual OXBOOL OXTHISCALL bFondMode2() = 0;
  // One state's two values (states 0 to 3; another state does nothing).
  OX_SLOT(35) virtual void OXTHISCALL SetValeursEtat(int32_t nEtat, int32_t nValeur1, int32_t nValeur2) = 0;
  OX_SLOT(36) virtual void OXTHISCALL GetValeursEtat(int32_t nEtat, int32_t* pnValeur1, int32_t* pnValeur2) = 0;
  // Inner margins at 96 DPI.
  OX_SLOT(37) virtual void OXTHISCALL SetMargeH(int32_t nMarge) = 0;
  OX_SLOT(38) virtual void OXTHISCALL SetMargeV(int32_t nMarge) = 0;
  OX_SLOT(39) virtual int32_t OXTHISCALL nGetMargeH() = 0;
  OX_SLOT(40) virtual int32_t OXTHISCALL nGetMargeV() = 0;
  // Mode 3 makes the nine-zone image.
  OX_SLOT(41) virtual void OXTHISCALL SetModeFond(int32_t nMode) = 0;
  OX_SLOT(42) virtual int32_t OXTHISCALL nGetModeFond() = 0;
  // The nine-zone image's interface object (the image made first), with a reference added.
  OX_SLOT(43) virtual IImageCadre* OXTHISCALL pclGetImageCadre() = 0;
  OX_SLOT(44) virtual void OXTHISCALL SetEspacementTexte(int32_t nEspacement) = 0;
  OX_SLOT(45) virtual int32_t OXTHISCALL nGetEspacementTexte() = 0;
  OX_SLOT(46) virtual void OXTHISCALL SetCouleurSeparateur(uint32_t nCouleur) = 0;
  OX_SLOT(47) virtual uint32_t OXTHISCALL nGetCouleurSeparateur() = 0;
  OX_SLOT(48) virtual void OXTHISCALL SetOpaciteSeparateur(int32_t nOpacite) = 0;
  OX_SLOT(49) virtual int32_t OXTHISCALL nGetOpaciteSeparateur() = 0;
  OX_SLOT(50) virtual void OXTHISCALL SetReglage10(int32_t nValeur) = 0;
  OX_SLOT(51) virtual int32_t OXTHISCALL nGetReglage10() = 0;
  OX_SLOT(52) virtual void OXTHISCALL SetExtras(OXBOOL bExtras) = 0;
  OX_SLOT(53) virtual OXBOOL OXTHISCALL bExtras() = 0;
  // The ten words of a state's first and second extra records; null for another state.
  OX_SLOT(54) virtual int32_t* OXTHISCALL pnGetSupplement1(int32_t nEtat) = 0;
  OX_SLOT(55) virtual int32_t* OXTHISCALL pnGetSupplement2(int32_t nEtat) = 0;
  OX_SLOT(56) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(57);

  OX_INTERFACE_BODY(IElementStyleBouton)
};

// The check box element.
class IElementStyleInterrupteur : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX_SLOT(17) virtual ICadre* OXTHISCALL pclGetInterfaceCadre1() = 0;
  OX_SLOT(18) virtual IStyleTexte* OXTHISCALL pclGetInterfaceStyle1() = 0;
  OX_SLOT(19) virtual void OXTHISCALL SetGenre(int32_t nGenre) = 0;
  OX_SLOT(20) virtual int32_t OXTHISCALL nGetGenre() = 0;
  OX_SLOT(21) virtual void OXTHISCALL SetCouleur2(uint32_t nCouleur) = 0;
  OX_SLOT(22) virtual uint32_t OXTHISCALL nGetCouleur2() = 0;
  OX_SLOT(23) virtual void OXTHISCALL SetCouleur1(uint32_t nCouleur) = 0;
  OX_SLOT(24) virtual uint32_t OXTHISCALL nGetCouleur1() = 0;
  // Colour 3, with colour 4 derived from it.
  OX_SLOT(25) virtual void OXTHISCALL SetCouleur3(uint32_t nCouleur) = 0;
  OX_SLOT(26) virtual void OXTHISCALL SetCouleurs34(uint32_t nCouleur3, uint32_t nCouleur4) = 0;
  OX_SLOT(27) virtual void OXTHISCALL GetCouleurs34(uint32_t* pnCouleur3, uint32_t* pnCouleur4) = 0;
  OX_SLOT(28) virtual void OXTHISCALL SetDrapeau1(int32_t nDrapeau) = 0;
  OX_SLOT(29) virtual int32_t OXTHISCALL nGetDrapeau1() = 0;
  OX_SLOT(30) virtual ICadre* OXTHISCALL pclGetInterfaceCadre2() = 0;
  OX_SLOT(31) virtual IStyleTexte* OXTHISCALL pclGetInterfaceStyle2() = 0;
  OX_SLOT(32) virtual IParamImage* OXTHISCALL pclGetParamImage() = 0;
  OX_SLOT(33) virtual int32_t OXTHISCALL nGetMot2() = 0;
  OX_SLOT(34) virtual void OXTHISCALL SetMot2(int32_t nMot) = 0;
  OX_SLOT(35) virtual int32_t OXTHISCALL nGetMot3() = 0;
  OX_SLOT(36) virtual void OXTHISCALL SetMot3(int32_t nMot) = 0;
  OX_SLOT(37) virtual int32_t OXTHISCALL nGetMot1() = 0;
  OX_SLOT(38) virtual void OXTHISCALL SetMot1(int32_t nMot) = 0;
  OX_SLOT(39) virtual int32_t OXTHISCALL nGetTaille() = 0;
  OX_SLOT(40) virtual void OXTHISCALL SetTaille(int32_t nTaille) = 0;
  // A count below 1 counts as 1.
  OX_SLOT(41) virtual void OXTHISCALL SetNombre(int32_t nNombre) = 0;
  OX_SLOT(42) virtual int32_t OXTHISCALL nGetNombre() = 0;
  OX_SLOT(43) virtual void OXTHISCALL SetNomImage(const wchar_t* pszNom) = 0;
  OX_SLOT(44) virtual const wchar_t* OXTHISCALL pszGetNomImage() = 0;
  OX_SLOT(45) virtual void OXTHISCALL SetCouleur5(uint32_t nCouleur) = 0;
  OX_SLOT(46) virtual uint32_t OXTHISCALL nGetCouleur5() = 0;
  OX_SLOT(47) virtual void OXTHISCALL SetCouleur6(uint32_t nCouleur) = 0;
  OX_SLOT(48) virtual uint32_t OXTHISCALL nGetCouleur6() = 0;
  OX_SLOT(49) virtual int32_t OXTHISCALL nGetMot4() = 0;
  OX_SLOT(50) virtual void OXTHISCALL SetMot4(int32_t nMot) = 0;
  OX_SLOT(51)
  virtual void OXTHISCALL GetRectangle(int32_t* pnGauche, int32_t* pnHaut, int32_t* pnDroite, int32_t* pnBas) = 0;
  OX_SLOT(52) virtual void OXTHISCALL SetRectangle(int32_t nGauche, int32_t nHaut, int32_t nDroite, int32_t nBas) = 0;
  OX_SLOT(53) virtual int32_t OXTHISCALL nGetMot5() = 0;
  OX_SLOT(54) virtual void OXTHISCALL SetMot5(int32_t nMot) = 0;
  OX_SLOT(55) virtual uint32_t OXTHISCALL nGetCouleur7() = 0;
  OX_SLOT(56) virtual void OXTHISCALL SetCouleur7(uint32_t nCouleur) = 0;
  OX_SLOT(57) virtual int32_t OXTHISCALL nGetMot6() = 0;
  OX_SLOT(58) virtual void OXTHISCALL SetMot6(int32_t nMot) = 0;
  OX_SLOT(59) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(60);

  OX_INTERFACE_BODY(IElementStyleInterrupteur)
};

// The edit field element: the typed text's font and colours, the frame with caption's caption rectangle, the
// input zone's frame, the scroll bars' element, the optional second text style, a word and the picture's frame.
// Interface objects are handed out with a reference added; a text getter answers the empty text for none.
class IElementStyleSaisie : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX_SLOT(17) virtual void OXTHISCALL SetLogFont(const LOGFONTW* pFont) = 0;
  OX_SLOT(18) virtual void OXTHISCALL GetLogFont(LOGFONTW* pFont) = 0;
  // The colour of the text font.
  OX_SLOT(19) virtual void OXTHISCALL SetCouleurPolice(uint32_t nCouleur) = 0;
  OX_SLOT(20) virtual uint32_t OXTHISCALL nGetCouleurPolice() = 0;
  // The caption rectangle of the frame with caption.
  OX_SLOT(21)
  virtual void OXTHISCALL GetRectLibelle(int32_t* pnGauche, int32_t* pnHaut, int32_t* pnDroite, int32_t* pnBas) = 0;
  OX_SLOT(22) virtual void OXTHISCALL SetRectLibelle(int32_t nGauche, int32_t nHaut, int32_t nDroite, int32_t nBas) = 0;
  OX_SLOT(23) virtual void OXTHISCALL SetCouleurTexte(uint32_t nCouleur) = 0;
  OX_SLOT(24) virtual uint32_t OXTHISCALL nGetCouleurTexte() = 0;
  OX_SLOT(25) virtual ICadre* OXTHISCALL pclGetInterfaceCadreChamp() = 0;
  OX_SLOT(26) virtual IElementStyleEtats* OXTHISCALL pclGetInterfaceEtats() = 0;
  // Setting the flag makes the second text style; its interface is null while the flag is clear.
  OX_SLOT(27) virtual void OXTHISCALL SetStyleSecondaire(OXBOOL bActif) = 0;
  OX_SLOT(28) virtual OXBOOL OXTHISCALL bStyleSecondaire() = 0;
  OX_SLOT(29) virtual IStyleTexte* OXTHISCALL pclGetInterfaceStyleSecondaire() = 0;
  OX_SLOT(30) virtual void OXTHISCALL SetMotChamp(int32_t nMot) = 0;
  OX_SLOT(31) virtual int32_t OXTHISCALL nGetMotChamp() = 0;
  OX_SLOT(32) virtual ICadre* OXTHISCALL pclGetInterfaceCadreImage() = 0;
  // The picture's name; a different one has the picture loaded again.
  OX_SLOT(33) virtual const wchar_t* OXTHISCALL pszGetNomImage() = 0;
  OX_SLOT(34) virtual void OXTHISCALL SetNomImage(const wchar_t* pszNom) = 0;
  OX_SLOT(35) virtual void OXTHISCALL Neutre35() = 0;
  OX_SLOT(36) virtual void OXTHISCALL Neutre36() = 0;
  OX_SLOT(37) virtual void OXTHISCALL Neutre37() = 0;
  OX_SLOT(38) virtual void OXTHISCALL Neutre38() = 0;
  OX_SLOT(39) virtual void OXTHISCALL Neutre39() = 0;
  OX_SLOT(40) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(41);

  OX_INTERFACE_BODY(IElementStyleSaisie)
};

#undef OX220OBJ_ELEMENT_SLOT_

#endif  // OX220OBJ_STYLE_ELEMENT_INTERFACE_H
