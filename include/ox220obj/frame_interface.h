// ICadre and ICadreLibelle: the interface objects of frame styles, through which other modules set a frame's
// kind, colours, corners, picture and fill instead of using the class. A frame with caption has the frame's
// first 39 slots, then its caption's. Each is made on the frame's first request and handed out with a
// reference added to the frame; frames belong to the object that embeds them, so the release never destroys
// one. Calling convention: thiscall. Booleans are 32-bit; rectangles are {left, top, right, bottom}.
//
// OX220OBJ_FRAME_INTERFACE_SLOTS(X) and OX220OBJ_CAPTION_FRAME_INTERFACE_SLOTS(X) list the slots as
// X(slot, result, name, parameters, arguments), so that the forwarders are generated from the same lists.
#ifndef OX220OBJ_FRAME_INTERFACE_H
#define OX220OBJ_FRAME_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>

class IFond;        // <ox220obj/fill_interface.h>
class IImageCadre;  // <ox220obj/nine_zone_interface.h>
class IModele;      // <ox220obj/model_module.h>
class IStyleTexte;  // <ox220obj/text_style_interface.h>
class ITampon;      // <ox220obj/byte_buffer.h>

#define OX220OBJ_FRAME_INTERFACE_SLOTS(X)                                                                            \
  /* Destroys the interface object through its last slot; the frame lives on. */                                     \
  X(0, void, Detruit, (), ())                                                                                        \
  X(1, void, AjouteReference, (), ())                                                                                \
  X(2, void, Libere, (), ())                                                                                         \
  X(3, void*, pclGetCadre, (), ())                                                                                   \
  /* Kinds 1 to 31; the kind also sets the border width the kind needs. */                                           \
  X(4, void, SetGenre, (int32_t nGenre), (nGenre))                                                                   \
  X(5, int32_t, nGetGenre, (), ())                                                                                   \
  X(6, void, SetLargeur, (int32_t nLargeur), (nLargeur))                                                             \
  X(7, void, SetCouleurFond, (uint32_t nCouleur), (nCouleur))                                                        \
  /* Both colours as given. */                                                                                       \
  X(8, void, SetCouleurs, (uint32_t nLigne, uint32_t nSeconde), (nLigne, nSeconde))                                  \
  /* The line colour; the second colour is derived from it. */                                                       \
  X(9, void, SetCouleur, (uint32_t nCouleur), (nCouleur))                                                            \
  X(10, void, GetCouleurs, (uint32_t* pnLigne, uint32_t* pnSeconde, uint32_t* pnFond), (pnLigne, pnSeconde, pnFond)) \
  X(11, void, GetRectInterieur, (const RECT* pRect, RECT* pInterieur), (pRect, pInterieur))                          \
  /* The border width of the frame's kind. */                                                                        \
  X(12, int32_t, nLargeurBordure, (), ())                                                                            \
  X(13, void, SetHauteurCoin, (int32_t nHauteur), (nHauteur))                                                        \
  X(14, void, SetLargeurCoin, (int32_t nLargeur), (nLargeur))                                                        \
  X(15, int32_t, nGetHauteurCoin, (), ())                                                                            \
  X(16, int32_t, nGetLargeurCoin, (), ())                                                                            \
  X(17, void, SetNomImage, (const wchar_t* pszNom), (pszNom))                                                        \
  /* The empty text when there is none. */                                                                           \
  X(18, const wchar_t*, pszGetNomImage, (), ())                                                                      \
  /* The nine-zone image's interface object with a reference added, or null. */                                      \
  X(19, IImageCadre*, pclGetImageCadre, (), ())                                                                      \
  X(20, int32_t, nGetNombreImages, (), ())                                                                           \
  X(21, void, SetNombreImages, (int32_t nNombre), (nNombre))                                                         \
  /* Setting the fill flag makes the fill object. */                                                                 \
  X(22, void, SetAvecFond, (OXBOOL bAvecFond), (bAvecFond))                                                          \
  X(23, OXBOOL, bAvecFond, (), ())                                                                                   \
  /* The fill's interface object with a reference added, or null. */                                                 \
  X(24, IFond*, pclGetFond, (), ())                                                                                  \
  /* The model of a model frame with a reference added, or null. */                                                  \
  X(25, IModele*, pclGetModele, (), ())                                                                              \
  X(26, int32_t, nGetCote, (), ())                                                                                   \
  X(27, void, SetCote, (int32_t nCote), (nCote))                                                                     \
  X(28, void, Neutre28, (), ())                                                                                      \
  X(29, void, Neutre29, (), ())                                                                                      \
  X(30, void, Neutre30, (), ())                                                                                      \
  X(31, void, Neutre31, (), ())                                                                                      \
  X(32, void, Neutre32, (), ())                                                                                      \
  X(33, void, Neutre33, (), ())                                                                                      \
  X(34, void, Neutre34, (), ())                                                                                      \
  X(35, void, Neutre35, (), ())                                                                                      \
  X(36, void, Neutre36, (), ())                                                                                      \
  X(37, void, Neutre37, (), ())                                                                                      \
  X(38, void, Neutre38, (), ())

#define OX220OBJ_CAPTION_FRAME_INTERFACE_SLOTS(X)                                                              \
  X(39, void, SetLibelleVisible, (OXBOOL bVisible), (bVisible))                                                \
  X(40, OXBOOL, bLibelleVisible, (), ())                                                                       \
  /* The caption's text colour (its font's colour). */                                                         \
  X(41, void, SetCouleurTexte, (uint32_t nCouleur), (nCouleur))                                                \
  X(42, void, GetCouleurTexte, (uint32_t* pnCouleur), (pnCouleur))                                             \
  X(43, void, SetCouleurFondLibelle, (uint32_t nCouleur), (nCouleur))                                          \
  X(44, void, GetCouleurFondLibelle, (uint32_t* pnCouleur), (pnCouleur))                                       \
  X(45, void, SetAlignement, (uint32_t nVertical, uint32_t nHorizontal), (nVertical, nHorizontal))             \
  X(46, int32_t, nGetAlignementV, (), ())                                                                      \
  X(47, int32_t, nGetAlignementH, (), ())                                                                      \
  /* Placement of the caption: 0 above or below, 1 beside, 2 across the border, 3 and 4 inside. */             \
  X(48, void, SetModeLibelle, (int32_t nMode), (nMode))                                                        \
  X(49, int32_t, nGetModeLibelle, (), ())                                                                      \
  X(50, void, SetLogFont, (const LOGFONTW* pPolice), (pPolice))                                                \
  X(51, void, GetLogFont, (LOGFONTW * pPolice), (pPolice))                                                     \
  /* The caption's size within the caption width. */                                                           \
  X(52, void, MesureLibelleLimite, (HDC hdc, const wchar_t* pszTexte, int32_t* pnLargeur, int32_t* pnHauteur), \
    (hdc, pszTexte, pnLargeur, pnHauteur))                                                                     \
  X(53, void, SetLargeurLibelle, (int32_t nLargeur), (nLargeur))                                               \
  X(54, int32_t, nGetLargeurLibelle, (), ())                                                                   \
  X(55, void, SetMultiligne, (OXBOOL bMultiligne), (bMultiligne))                                              \
  X(56, OXBOOL, bMultiligne, (), ())                                                                           \
  X(57, void, GetMargesInterieures, (int32_t* pnGauche, int32_t* pnHaut, int32_t* pnDroite, int32_t* pnBas),   \
    (pnGauche, pnHaut, pnDroite, pnBas))                                                                       \
  X(58, void, SetMargesInterieures, (int32_t nGauche, int32_t nHaut, int32_t nDroite, int32_t nBas),           \
    (nGauche, nHaut, nDroite, nBas))                                                                           \
  X(59, void, SetPrefixe, (OXBOOL bPrefixe), (bPrefixe))                                                       \
  X(60, OXBOOL, bPrefixe, (), ())                                                                              \
  /* The caption style's interface object with a reference added. */                                           \
  X(61, IStyleTexte*, pclGetStyleLibelle, (), ())                                                              \
  /* The outer rectangle; the frame lays itself out in it. */                                                  \
  X(62, void, SetRect, (const RECT* pRect), (pRect))                                                           \
  /* The caption's rectangle once the frame is laid out again. */                                              \
  X(63, void, GetRectLibelle, (RECT * pRect), (pRect))                                                         \
  /* The caption font at 96 DPI. */                                                                            \
  X(64, void, GetLogFont96, (LOGFONTW * pPolice), (pPolice))                                                   \
  X(65, void, GetMargesLibelle, (int32_t* pnGauche, int32_t* pnHaut, int32_t* pnDroite, int32_t* pnBas),       \
    (pnGauche, pnHaut, pnDroite, pnBas))                                                                       \
  X(66, void, SetMargesLibelle, (int32_t nGauche, int32_t nHaut, int32_t nDroite, int32_t nBas),               \
    (nGauche, nHaut, nDroite, nBas))                                                                           \
  X(67, void, Neutre67, (), ())                                                                                \
  X(68, void, Neutre68, (), ())                                                                                \
  X(69, void, Neutre69, (), ())                                                                                \
  X(70, void, Neutre70, (), ())                                                                                \
  X(71, void, Neutre71, (), ())                                                                                \
  X(72, void, Neutre72, (), ())

// The slots that an extended caption frame adds after the caption's (our choice of argument types: the byte buffer
// is the library's `ITampon`).
#define OX220OBJ_EXTENDED_CAPTION_FRAME_SLOTS(X)                                                       \
  /* bAjoute non-zero: the bits, less the two derived ones, join the stored mask; 0: they leave it. */ \
  X(73, void, ModifieMasque, (uint32_t nBits, OXBOOL bAjoute), (nBits, bAjoute))                       \
  /* 1 when the effective mask has any of the bits. */                                                 \
  X(74, OXBOOL, bTesteMasque, (uint32_t nBits), (nBits))                                               \
  /* The frame's record into the buffer; 1. */                                                         \
  X(75, OXBOOL, SauveDansTampon, (ITampon * pTampon), (pTampon))                                       \
  /* The frame read from the buffer's record; 1. */                                                    \
  X(76, OXBOOL, ChargeDepuisTampon, (const ITampon* pTampon), (pTampon))                               \
  /* Empties the stored mask and answers the frame. */                                                 \
  X(77, void*, pclVideMasque, (), ())

#define OX220OBJ_FRAME_SLOT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXTHISCALL name parameters = 0;

// The slots that every frame's interface object has.
class ICadreCommun {
 public:
  OX_SLOTS_BEGIN();
  OX220OBJ_FRAME_INTERFACE_SLOTS(OX220OBJ_FRAME_SLOT_)
  OX_SLOTS_END(39);

  OX_INTERFACE_BODY(ICadreCommun)
};

class ICadre : public ICadreCommun {
 public:
  OX_SLOTS_CONTINUE(39);
  OX_SLOT(39) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(40);

  OX_INTERFACE_BODY(ICadre)
};

class ICadreLibelle : public ICadreCommun {
 public:
  OX_SLOTS_CONTINUE(39);
  OX220OBJ_CAPTION_FRAME_INTERFACE_SLOTS(OX220OBJ_FRAME_SLOT_)
  OX_SLOT(73) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(74);

  OX_INTERFACE_BODY(ICadreLibelle)
};

// An extended caption frame: the caption frame's slots, its mask's, then its destroying slot.
class ICadreLibelleEtendu : public ICadreCommun {
 public:
  OX_SLOTS_CONTINUE(39);
  OX220OBJ_CAPTION_FRAME_INTERFACE_SLOTS(OX220OBJ_FRAME_SLOT_)
  OX220OBJ_EXTENDED_CAPTION_FRAME_SLOTS(OX220OBJ_FRAME_SLOT_)
  OX_SLOT(78) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(79);

  OX_INTERFACE_BODY(ICadreLibelleEtendu)
};

#undef OX220OBJ_FRAME_SLOT_

#endif  // OX220OBJ_FRAME_INTERFACE_H
