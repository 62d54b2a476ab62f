// The interface objects of the list-like style elements: the list's, the image list view's (the list's slots,
// then its tiles and colours), the combo box's, the table's (the list's slots, then its headers, frames and
// cell kinds), the tree table's (the table's slots, then four settings and the buffer form) and the tree
// view's, which keeps only what a tree view draws. Each starts with the slots that every element shares
// (<ox220obj/style_element_interface.h>) and ends with the deleting destructor. Interfaces of sub-objects are
// handed out with a reference added. Calling convention: thiscall. Booleans are 32-bit.
//
// OX220OBJ_LIST_ELEMENT_SLOTS(X) and OX220OBJ_TABLE_ELEMENT_SLOTS(X) list the slots that the derived kinds
// share, as X(slot, result, name, parameters, arguments).
#ifndef OX220OBJ_LIST_ELEMENT_INTERFACE_H
#define OX220OBJ_LIST_ELEMENT_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/style_element_interface.h>

class ICadre;         // <ox220obj/frame_interface.h>
class ICadreLibelle;  // <ox220obj/frame_interface.h>
class IStyleTexte;    // <ox220obj/text_style_interface.h>
class ITampon;        // <ox220obj/byte_buffer.h>

// Slots 17 to 40 of the list and of the kinds built on it.
#define OX220OBJ_LIST_ELEMENT_SLOTS(X)                                                        \
  X(17, ICadre*, pclGetInterfaceCadreLigne, (), ())                                           \
  /* The default row's normal and second text styles. */                                      \
  X(18, IStyleTexte*, pclGetInterfaceStyleNormal, (), ())                                     \
  X(19, IStyleTexte*, pclGetInterfaceStyleSecond, (), ())                                     \
  X(20, IElementStyleEtats*, pclGetInterfaceEtats, (), ())                                    \
  /* The row height at the owning control's resolution; a height below 1 counts as 1. */      \
  X(21, int32_t, nGetHauteurLigne, (), ())                                                    \
  X(22, void, SetHauteurLigne, (int32_t nHauteur), (nHauteur))                                \
  /* The text margin at 96 DPI; setting it answers the margin at the owning control's DPI. */ \
  X(23, int32_t, SetMargeTexte, (int32_t nMarge), (nMarge))                                   \
  X(24, int32_t, nGetMargeTexte, (), ())                                                      \
  X(25, void, Neutre25, (), ())                                                               \
  X(26, void, Neutre26, (), ())                                                               \
  X(27, void, Neutre27, (), ())                                                               \
  X(28, void, Neutre28, (), ())                                                               \
  X(29, void, Neutre29, (), ())                                                               \
  X(30, void, Neutre30, (), ())                                                               \
  X(31, void, Neutre31, (), ())                                                               \
  X(32, void, Neutre32, (), ())                                                               \
  X(33, void, Neutre33, (), ())                                                               \
  X(34, void, Neutre34, (), ())                                                               \
  X(35, void, Neutre35, (), ())                                                               \
  X(36, void, Neutre36, (), ())                                                               \
  X(37, void, Neutre37, (), ())                                                               \
  X(38, void, Neutre38, (), ())                                                               \
  X(39, void, Neutre39, (), ())                                                               \
  X(40, void, Neutre40, (), ())

// Slots 41 to 105 of the table and of the tree table.
#define OX220OBJ_TABLE_ELEMENT_SLOTS(X)                                                                        \
  /* The font colours, then the text (background) colours, of the first and second header text styles. */      \
  X(41, void, SetCouleursPoliceEntete, (uint32_t nPremiere, uint32_t nSeconde), (nPremiere, nSeconde))         \
  X(42, void, GetCouleursPoliceEntete, (uint32_t* pnPremiere, uint32_t* pnSeconde), (pnPremiere, pnSeconde))   \
  X(43, void, SetCouleursTexteEntete, (uint32_t nPremiere, uint32_t nSeconde), (nPremiere, nSeconde))          \
  X(44, void, GetCouleursTexteEntete, (uint32_t* pnPremiere, uint32_t* pnSeconde), (pnPremiere, pnSeconde))    \
  X(45, void, SetCouleurs12, (uint32_t nCouleur1, uint32_t nCouleur2), (nCouleur1, nCouleur2))                 \
  X(46, void, GetCouleurs12, (uint32_t* pnCouleur1, uint32_t* pnCouleur2), (pnCouleur1, pnCouleur2))           \
  /* The six layout words. */                                                                                  \
  X(47, void, SetMotsDisposition,                                                                              \
    (int32_t nMot1, int32_t nMot2, int32_t nMot3, int32_t nMot4, int32_t nMot5, int32_t nMot6),                \
    (nMot1, nMot2, nMot3, nMot4, nMot5, nMot6))                                                                \
  X(48, void, GetMotsDisposition,                                                                              \
    (int32_t* pnMot1, int32_t* pnMot2, int32_t* pnMot3, int32_t* pnMot4, int32_t* pnMot5, int32_t* pnMot6),    \
    (pnMot1, pnMot2, pnMot3, pnMot4, pnMot5, pnMot6))                                                          \
  /* The column header frame. */                                                                               \
  X(49, ICadreLibelle*, pclGetInterfaceCadreEntete, (), ())                                                    \
  X(50, void, SetMotA, (int32_t nMot), (nMot))                                                                 \
  X(51, int32_t, nGetMotA, (), ())                                                                             \
  X(52, ICadre*, pclGetInterfaceCadre5, (), ())                                                                \
  X(53, void, SetCouleur3, (uint32_t nCouleur), (nCouleur))                                                    \
  X(54, uint32_t, nGetCouleur3, (), ())                                                                        \
  X(55, void, SetMotB, (int32_t nMot), (nMot))                                                                 \
  X(56, int32_t, nGetMotB, (), ())                                                                             \
  /* The header frame's caption word and its text field. */                                                    \
  X(57, void, SetMotLibelleEntete, (int32_t nMot), (nMot))                                                     \
  X(58, int32_t, nGetMotLibelleEntete, (), ())                                                                 \
  X(59, void, SetMotC, (int32_t nMot), (nMot))                                                                 \
  X(60, int32_t, nGetMotC, (), ())                                                                             \
  X(61, void, SetTexteCadreEntete, (const wchar_t* pszTexte), (pszTexte))                                      \
  X(62, const wchar_t*, pszGetTexteCadreEntete, (), ())                                                        \
  X(63, ICadre*, pclGetInterfaceCadre2, (), ())                                                                \
  X(64, ICadre*, pclGetInterfaceCadre3, (), ())                                                                \
  /* The style elements of the progress bar cells and of the check box cells. */                               \
  X(65, IElementStyleJauge*, pclGetInterfaceJauges, (), ())                                                    \
  X(66, IElementStyleInterrupteur*, pclGetInterfaceInterrupteurs, (), ())                                      \
  X(67, ICadreLibelle*, pclGetInterfaceCadreLibelle, (), ())                                                   \
  X(68, ICadre*, pclGetInterfaceCadre6, (), ())                                                                \
  X(69, void, SetCouleur4, (uint32_t nCouleur), (nCouleur))                                                    \
  X(70, uint32_t, nGetCouleur4, (), ())                                                                        \
  /* Frame 4 becomes an image frame of that picture; the empty text when it is no image frame. */              \
  X(71, void, SetNomImageCadre4, (const wchar_t* pszNom), (pszNom))                                            \
  X(72, const wchar_t*, pszGetNomImageCadre4, (), ())                                                          \
  /* The header glyphs' placements (0 left or top, 1 centred, 2 right or bottom); each setter marks the header \
     frame changed. */                                                                                         \
  X(73, void, SetPlacementRechercheV, (int32_t nPlacement), (nPlacement))                                      \
  X(74, int32_t, nGetPlacementRechercheV, (), ())                                                              \
  X(75, void, SetPlacementRechercheH, (int32_t nPlacement), (nPlacement))                                      \
  X(76, int32_t, nGetPlacementRechercheH, (), ())                                                              \
  X(77, void, SetPlacementTriableV, (int32_t nPlacement), (nPlacement))                                        \
  X(78, int32_t, nGetPlacementTriableV, (), ())                                                                \
  X(79, void, SetPlacementTriableH, (int32_t nPlacement), (nPlacement))                                        \
  X(80, int32_t, nGetPlacementTriableH, (), ())                                                                \
  X(81, void, SetPlacementTriV, (int32_t nPlacement), (nPlacement))                                            \
  X(82, int32_t, nGetPlacementTriV, (), ())                                                                    \
  X(83, void, SetPlacementTriH, (int32_t nPlacement), (nPlacement))                                            \
  X(84, int32_t, nGetPlacementTriH, (), ())                                                                    \
  X(85, void, SetTexte1, (const wchar_t* pszTexte), (pszTexte))                                                \
  X(86, const wchar_t*, pszGetTexte1, (), ())                                                                  \
  /* The style element of the planning cells with progress, made when missing. */                              \
  X(87, IElementStyleCommun*, pclGetInterfaceCellules, (), ())                                                 \
  X(88, IStyleTexte*, pclGetInterfaceStyleEntete, (), ())                                                      \
  X(89, IStyleTexte*, pclGetInterfaceStyleEntete2, (), ())                                                     \
  X(90, ICadre*, pclGetInterfaceCadre4, (), ())                                                                \
  X(91, void, SetTexte2, (const wchar_t* pszTexte), (pszTexte))                                                \
  X(92, const wchar_t*, pszGetTexte2, (), ())                                                                  \
  X(93, void, Neutre93, (), ())                                                                                \
  X(94, void, Neutre94, (), ())                                                                                \
  X(95, void, Neutre95, (), ())                                                                                \
  X(96, void, Neutre96, (), ())                                                                                \
  X(97, void, Neutre97, (), ())                                                                                \
  X(98, void, Neutre98, (), ())                                                                                \
  X(99, void, Neutre99, (), ())                                                                                \
  X(100, void, Neutre100, (), ())                                                                              \
  X(101, void, Neutre101, (), ())                                                                              \
  X(102, void, Neutre102, (), ())                                                                              \
  X(103, void, Neutre103, (), ())                                                                              \
  X(104, void, Neutre104, (), ())                                                                              \
  X(105, void, Neutre105, (), ())

#define OX220OBJ_LIST_SLOT_(slot, result, name, parameters, arguments) \
  OX_SLOT(slot) virtual result OXTHISCALL name parameters = 0;

// The list element (list boxes, the combo box's drop-down list).
class IElementStyleListe : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX220OBJ_LIST_ELEMENT_SLOTS(OX220OBJ_LIST_SLOT_)
  OX_SLOT(41) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(42);

  OX_INTERFACE_BODY(IElementStyleListe)
};

// The image list view element: the list's slots, then its three tile frames and its colours.
class IElementStyleVueImages : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX220OBJ_LIST_ELEMENT_SLOTS(OX220OBJ_LIST_SLOT_)
  OX_SLOT(41) virtual ICadreLibelle* OXTHISCALL pclGetInterfaceTuile1() = 0;
  OX_SLOT(42) virtual ICadreLibelle* OXTHISCALL pclGetInterfaceTuile2() = 0;
  OX_SLOT(43) virtual ICadreLibelle* OXTHISCALL pclGetInterfaceTuile3() = 0;
  OX_SLOT(44) virtual void OXTHISCALL SetCouleursA(uint32_t nPremiere, uint32_t nSeconde) = 0;
  OX_SLOT(45) virtual void OXTHISCALL GetCouleursA(uint32_t* pnPremiere, uint32_t* pnSeconde) = 0;
  OX_SLOT(46) virtual void OXTHISCALL SetCouleursE(uint32_t nPremiere, uint32_t nSeconde) = 0;
  OX_SLOT(47) virtual void OXTHISCALL GetCouleursE(uint32_t* pnPremiere, uint32_t* pnSeconde) = 0;
  OX_SLOT(48) virtual void OXTHISCALL SetCouleurC(uint32_t nCouleur) = 0;
  OX_SLOT(49) virtual uint32_t OXTHISCALL nGetCouleurC() = 0;
  OX_SLOT(50) virtual void OXTHISCALL SetCouleurD(uint32_t nCouleur) = 0;
  OX_SLOT(51) virtual uint32_t OXTHISCALL nGetCouleurD() = 0;
  OX_SLOT(52) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(53);

  OX_INTERFACE_BODY(IElementStyleVueImages)
};

// The combo box element: the closed combo's parts, its edit part's, its drop-down button's and its list's.
class IElementStyleCombo : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  // The edit part's text font, and its colour.
  OX_SLOT(17) virtual void OXTHISCALL SetLogFontSaisie(const LOGFONTW* pFont) = 0;
  OX_SLOT(18) virtual void OXTHISCALL GetLogFontSaisie(LOGFONTW* pFont) = 0;
  OX_SLOT(19) virtual void OXTHISCALL SetCouleurPoliceSaisie(uint32_t nCouleur) = 0;
  OX_SLOT(20) virtual uint32_t OXTHISCALL nGetCouleurPoliceSaisie() = 0;
  // The caption rectangle of the closed combo's frame with caption.
  OX_SLOT(21)
  virtual void OXTHISCALL GetRectLibelle(int32_t* pnGauche, int32_t* pnHaut, int32_t* pnDroite, int32_t* pnBas) = 0;
  OX_SLOT(22) virtual void OXTHISCALL SetRectLibelle(int32_t nGauche, int32_t nHaut, int32_t nDroite, int32_t nBas) = 0;
  // Setting goes to the closed combo and to the edit part; reading answers the closed combo's.
  OX_SLOT(23) virtual void OXTHISCALL SetCouleurTexte(uint32_t nCouleur) = 0;
  OX_SLOT(24) virtual uint32_t OXTHISCALL nGetCouleurTexte() = 0;
  OX_SLOT(25) virtual ICadre* OXTHISCALL pclGetInterfaceCadreChamp() = 0;
  OX_SLOT(26) virtual IElementStyleEtats* OXTHISCALL pclGetInterfaceEtats() = 0;
  // Setting the flag makes the second text style; its interface is null while the flag is clear.
  OX_SLOT(27) virtual void OXTHISCALL SetStyleSecondaire(OXBOOL bStyle) = 0;
  OX_SLOT(28) virtual OXBOOL OXTHISCALL bStyleSecondaire() = 0;
  OX_SLOT(29) virtual IStyleTexte* OXTHISCALL pclGetInterfaceStyleSecondaire() = 0;
  OX_SLOT(30) virtual void OXTHISCALL SetMotChamp(int32_t nMot) = 0;
  OX_SLOT(31) virtual int32_t OXTHISCALL nGetMotChamp() = 0;
  // The frame that shows the field's picture, and that picture's name.
  OX_SLOT(32) virtual ICadre* OXTHISCALL pclGetInterfaceCadreImage() = 0;
  OX_SLOT(33) virtual const wchar_t* OXTHISCALL pszGetNomImage() = 0;
  OX_SLOT(34) virtual void OXTHISCALL SetNomImage(const wchar_t* pszNom) = 0;
  OX_SLOT(35) virtual void OXTHISCALL Neutre35() = 0;
  OX_SLOT(36) virtual void OXTHISCALL Neutre36() = 0;
  OX_SLOT(37) virtual void OXTHISCALL Neutre37() = 0;
  OX_SLOT(38) virtual void OXTHISCALL Neutre38() = 0;
  OX_SLOT(39) virtual void OXTHISCALL Neutre39() = 0;
  OX_SLOT(40) virtual uint32_t OXTHISCALL nGetCouleurTexteSaisie() = 0;
  OX_SLOT(41) virtual void OXTHISCALL SetReglage(int32_t nReglage) = 0;
  OX_SLOT(42) virtual int32_t OXTHISCALL nGetReglage() = 0;
  OX_SLOT(43) virtual ICadre* OXTHISCALL pclGetInterfaceCadreBouton() = 0;
  OX_SLOT(44) virtual void OXTHISCALL SetCouleurFleche(uint32_t nCouleur) = 0;
  OX_SLOT(45) virtual uint32_t OXTHISCALL nGetCouleurFleche() = 0;
  // The drop-down list's interface (an `IElementStyleListe`, or an `IElementStyleVueImages` for an image list
  // view) and the edit part's.
  OX_SLOT(46) virtual IElementStyleCommun* OXTHISCALL pclGetInterfaceListe() = 0;
  OX_SLOT(47) virtual IElementStyleCommun* OXTHISCALL pclGetInterfaceSaisie() = 0;
  OX_SLOT(48) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(49);

  OX_INTERFACE_BODY(IElementStyleCombo)
};

// The table element (tables, loopers, and the kinds built on the table).
class IElementStyleTable : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX220OBJ_LIST_ELEMENT_SLOTS(OX220OBJ_LIST_SLOT_)
  OX220OBJ_TABLE_ELEMENT_SLOTS(OX220OBJ_LIST_SLOT_)
  OX_SLOT(106) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(107);

  OX_INTERFACE_BODY(IElementStyleTable)
};

// The tree table element: the table's slots, then its four settings and the element as bytes.
class IElementStyleArbreTable : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX220OBJ_LIST_ELEMENT_SLOTS(OX220OBJ_LIST_SLOT_)
  OX220OBJ_TABLE_ELEMENT_SLOTS(OX220OBJ_LIST_SLOT_)
  OX_SLOT(106) virtual void OXTHISCALL SetTexteA(const wchar_t* pszTexte) = 0;
  OX_SLOT(107) virtual const wchar_t* OXTHISCALL pszGetTexteA() = 0;
  // The word 9, then the table's record; loading empties tree text A and text 1.
  OX_SLOT(108) virtual void OXTHISCALL ChargeTampon(const ITampon* pTampon) = 0;
  OX_SLOT(109) virtual void OXTHISCALL SauveTampon(ITampon* pTampon) = 0;
  OX_SLOT(110) virtual int32_t OXTHISCALL nGetMotArbre() = 0;
  OX_SLOT(111) virtual void OXTHISCALL SetMotArbre(int32_t nMot) = 0;
  OX_SLOT(112) virtual void OXTHISCALL SetTexteB(const wchar_t* pszTexte) = 0;
  OX_SLOT(113) virtual const wchar_t* OXTHISCALL pszGetTexteB() = 0;
  OX_SLOT(114) virtual void OXTHISCALL SetTexteC(const wchar_t* pszTexte) = 0;
  OX_SLOT(115) virtual const wchar_t* OXTHISCALL pszGetTexteC() = 0;
  OX_SLOT(116) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(117);

  OX_INTERFACE_BODY(IElementStyleArbreTable)
};

// The tree view element: the header and second row styles, the row frame, the scroll bars, the check box
// cells, the row height and the tree's settings.
class IElementStyleArbre : public IElementStyleCommun {
 public:
  OX_SLOTS_CONTINUE(17);
  OX_SLOT(17) virtual int32_t OXTHISCALL nUn17() = 0;
  OX_SLOT(18) virtual void OXTHISCALL Neutre18() = 0;
  OX_SLOT(19) virtual int32_t OXTHISCALL nUn19() = 0;
  OX_SLOT(20) virtual void OXTHISCALL Neutre20() = 0;
  // Any value other than 0 stores 1.
  OX_SLOT(21) virtual OXBOOL OXTHISCALL bDrapeauArbre() = 0;
  OX_SLOT(22) virtual void OXTHISCALL SetDrapeauArbre(int32_t nDrapeau) = 0;
  OX_SLOT(23) virtual void OXTHISCALL SetCouleurFondCadreLigne(uint32_t nCouleur) = 0;
  OX_SLOT(24) virtual uint32_t OXTHISCALL nGetCouleurFondCadreLigne() = 0;
  // Both header text styles' font (the second one's is read), font colour and text colour (the first one's).
  OX_SLOT(25) virtual void OXTHISCALL SetLogFontEntete(const LOGFONTW* pFont) = 0;
  OX_SLOT(26) virtual void OXTHISCALL GetLogFontEntete(LOGFONTW* pFont) = 0;
  OX_SLOT(27) virtual void OXTHISCALL SetCouleurPoliceEntetes(uint32_t nCouleur) = 0;
  OX_SLOT(28) virtual uint32_t OXTHISCALL nGetCouleurPoliceEntete() = 0;
  OX_SLOT(29) virtual void OXTHISCALL SetCouleurTexteEntetes(uint32_t nCouleur) = 0;
  OX_SLOT(30) virtual uint32_t OXTHISCALL nGetCouleurTexteEntete() = 0;
  // The second row text style's font, font colour and text colour.
  OX_SLOT(31) virtual void OXTHISCALL SetLogFontLigne(const LOGFONTW* pFont) = 0;
  OX_SLOT(32) virtual void OXTHISCALL GetLogFontLigne(LOGFONTW* pFont) = 0;
  OX_SLOT(33) virtual void OXTHISCALL SetCouleurPoliceLigne(uint32_t nCouleur) = 0;
  OX_SLOT(34) virtual uint32_t OXTHISCALL nGetCouleurPoliceLigne() = 0;
  OX_SLOT(35) virtual void OXTHISCALL SetCouleurTexteLigne(uint32_t nCouleur) = 0;
  OX_SLOT(36) virtual uint32_t OXTHISCALL nGetCouleurTexteLigne() = 0;
  OX_SLOT(37) virtual ICadre* OXTHISCALL pclGetInterfaceCadreLigne() = 0;
  OX_SLOT(38) virtual IElementStyleEtats* OXTHISCALL pclGetInterfaceEtats() = 0;
  OX_SLOT(39) virtual IElementStyleInterrupteur* OXTHISCALL pclGetInterfaceInterrupteurs() = 0;
  OX_SLOT(40) virtual void OXTHISCALL SetTexteA(const wchar_t* pszTexte) = 0;
  OX_SLOT(41) virtual const wchar_t* OXTHISCALL pszGetTexteA() = 0;
  OX_SLOT(42) virtual int32_t OXTHISCALL nGetHauteurLigne() = 0;
  OX_SLOT(43) virtual void OXTHISCALL SetHauteurLigne(int32_t nHauteur) = 0;
  OX_SLOT(44) virtual ICadre* OXTHISCALL pclGetInterfaceCadre2() = 0;
  OX_SLOT(45) virtual ICadre* OXTHISCALL pclGetInterfaceCadre3() = 0;
  // Each header text style's text and font colours on their own.
  OX_SLOT(46) virtual uint32_t OXTHISCALL nGetCouleurTexteEntete1() = 0;
  OX_SLOT(47) virtual void OXTHISCALL SetCouleurTexteEntete1(uint32_t nCouleur) = 0;
  OX_SLOT(48) virtual uint32_t OXTHISCALL nGetCouleurTexteEntete2() = 0;
  OX_SLOT(49) virtual void OXTHISCALL SetCouleurTexteEntete2(uint32_t nCouleur) = 0;
  OX_SLOT(50) virtual uint32_t OXTHISCALL nGetCouleurPoliceEntete2() = 0;
  OX_SLOT(51) virtual void OXTHISCALL SetCouleurPoliceEntete2(uint32_t nCouleur) = 0;
  OX_SLOT(52) virtual uint32_t OXTHISCALL nGetCouleurPoliceEntete1() = 0;
  OX_SLOT(53) virtual void OXTHISCALL SetCouleurPoliceEntete1(uint32_t nCouleur) = 0;
  OX_SLOT(54) virtual int32_t OXTHISCALL nGetOption3() = 0;
  OX_SLOT(55) virtual void OXTHISCALL SetOption3(int32_t nOption) = 0;
  OX_SLOT(56) virtual IStyleTexte* OXTHISCALL pclGetInterfaceStyleEntete() = 0;
  OX_SLOT(57) virtual IStyleTexte* OXTHISCALL pclGetInterfaceStyleEntete2() = 0;
  OX_SLOT(58) virtual int32_t OXTHISCALL nGetMotArbre() = 0;
  OX_SLOT(59) virtual void OXTHISCALL SetMotArbre(int32_t nMot) = 0;
  OX_SLOT(60) virtual void OXTHISCALL SetTexteB(const wchar_t* pszTexte) = 0;
  OX_SLOT(61) virtual const wchar_t* OXTHISCALL pszGetTexteB() = 0;
  OX_SLOT(62) virtual void OXTHISCALL SetTexteC(const wchar_t* pszTexte) = 0;
  OX_SLOT(63) virtual const wchar_t* OXTHISCALL pszGetTexteC() = 0;
  OX_SLOT(64) virtual void OXTHISCALL DetruitInterface() = 0;
  OX_SLOTS_END(65);

  OX_INTERFACE_BODY(IElementStyleArbre)
};

#undef OX220OBJ_LIST_SLOT_

#endif  // OX220OBJ_LIST_ELEMENT_INTERFACE_H
