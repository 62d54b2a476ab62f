// IInterfaceFenetre: the type table of a window's interface object, CInterfaceFenetre. It starts with the 118 slots
// that every control type shares (<ox220obj/control_type_interface.h>), acting on the window as on any control,
// and goes on from slot 118 with the window's own operations in their known order: loading, opening and running
// the window, the fields of its description, its menus, groups, status-bar panes, named sub-objects and
// registrations, closing; the last one deletes the interface object. Getters and setters read or write one field
// of the window; a text getter answers the empty text for none. The library implements it (windows/window:
// CInterfaceFenetre); the VM and the language functions call it by place. Calling convention: stdcall with the
// object first. The names of the operations that only answer 0 or do nothing are ours; so are the argument lists
// where the window's own operation has none that callers could rely on.
//
// OX220OBJ_WINDOW_TYPE_SLOTS(X) lists the window's slots as X(slot, result, name, parameters, arguments).
#ifndef OX220OBJ_WINDOW_INTERFACE_H
#define OX220OBJ_WINDOW_INTERFACE_H

#include <windows.h>

#include <ox220obj/abi.h>
#include <ox220obj/byte_buffer.h>
#include <ox220obj/control_type_interface.h>

class CChaineVM;  // <ox220obj/vm_string.h>
class CChamp;     // a control of the library; opaque to the host
class CObjet;

// Called on each control of the window (slot of AppliqueATousChamps) with the control's interface object.
typedef void(OXSTDCALL* OXPFN_RappelChampFenetre)(void* pInterfaceChamp, OXMOT nArgument);
// Called with each of the window's group names (slot of EnumereGroupes), as a language text.
typedef void(OXSTDCALL* OXPFN_RappelGroupe)(CChaineVM* psGroupe, OXMOT nArgument);

namespace ox {
inline constexpr int32_t kWindowTypeSlotCount = 333;
}  // namespace ox

#define OX220OBJ_WINDOW_TYPE_SLOTS(X)                                                                              \
  /* The window, its description and its controls as bytes, into the caller's buffer. */                           \
  X(118, void, EcritDansTampon, (ITampon * pTampon), (pTampon))                                                    \
  X(119, void, LitDepuisTampon, (ITampon * pTampon), (pTampon))                                                    \
  /* Creates the native window and completes the opening; 1, or 0 when an error was raised on the way. */          \
  X(120, int32_t, bCreeEtOuvre, (OXBOOL bFenetrePrincipale, void* pContexteAppelant),                              \
    (bFenetrePrincipale, pContexteAppelant))                                                                       \
  X(121, void, BoucleModale, (), ())                                                                               \
  X(122, void, DeplaceChampOrdre, (CObjet * pChamp, int32_t nPosition, int32_t nMode), (pChamp, nPosition, nMode)) \
  X(123, void, SetEtatOuverture, (int32_t nEtat), (nEtat))                                                         \
  X(124, int32_t, nGetEtatOuverture, (), ())                                                                       \
  X(125, CObjet*, pclGetFenetreMere, (), ())                                                                       \
  /* The print-preview marker. */                                                                                  \
  X(126, void, SetApercu, (OXBOOL bApercu), (bApercu))                                                             \
  X(127, void, SetImageCadre, (const wchar_t* pszImage), (pszImage))                                               \
  X(128, const wchar_t*, pszGetImageCadre, (), ())                                                                 \
  X(129, void, ChargeImageCadre, (), ())                                                                           \
  /* The style element's interface object, with a reference added. */                                              \
  X(130, void*, pclGetInterfaceStyle, (), ())                                                                      \
  /* Only a different text is stored; a native window takes the new icon at once. */                               \
  X(131, void, SetIcone, (const wchar_t* pszIcone), (pszIcone))                                                    \
  X(132, const wchar_t*, pszGetIcone, (), ())                                                                      \
  X(133, void, SetBarreEtat, (OXBOOL bActive), (bActive))                                                          \
  X(134, OXBOOL, bGetBarreEtat, (), ())                                                                            \
  /* Each frame option stores only a change, then restyles the window. */                                          \
  X(135, void, SetBarreTitre, (OXBOOL bActive), (bActive))                                                         \
  X(136, OXBOOL, bGetBarreTitre, (), ())                                                                           \
  X(137, void, SetMenuSysteme, (OXBOOL bActive), (bActive))                                                        \
  X(138, OXBOOL, bGetMenuSysteme, (), ())                                                                          \
  X(139, void, SetBoutonIconiser, (OXBOOL bActive), (bActive))                                                     \
  X(140, OXBOOL, bGetBoutonIconiser, (), ())                                                                       \
  X(141, void, SetBoutonAgrandir, (OXBOOL bActive), (bActive))                                                     \
  X(142, OXBOOL, bGetBoutonAgrandir, (), ())                                                                       \
  X(143, void, SetAscenseurs, (OXBOOL bAscenseurs), (bAscenseurs))                                                 \
  X(144, OXBOOL, bGetAscenseurs, (), ())                                                                           \
  /* Plain, MDI parent or MDI child. */                                                                            \
  X(145, void, SetTypeFenetre, (int32_t nType), (nType))                                                           \
  X(146, int32_t, nGetTypeFenetre, (), ())                                                                         \
  X(147, void*, pclGetInterfaceMenuPrincipal, (), ())                                                              \
  /* The extra menu of that name (and of that owner when one is given); null when none. */                         \
  X(148, void*, pclGetInterfaceMenuSupplementaire, (const wchar_t* pszNom, void* pProprietaire),                   \
    (pszNom, pProprietaire))                                                                                       \
  /* Takes a reference on the menu behind the interface object and appends it. */                                  \
  X(149, void, AjouteMenuSupplementaire, (void* pInterfaceMenu), (pInterfaceMenu))                                 \
  X(150, void, GetRectZoneChamps, (RECT * prc), (prc))                                                             \
  X(151, void, SetOptionA, (int32_t nOption), (nOption))                                                           \
  X(152, int32_t, nGetOptionA, (), ())                                                                             \
  X(153, void, SetFenetreParente, (void* pInterfaceFenetre), (pInterfaceFenetre))                                  \
  /* The name of the n-th extra menu; null past the last. */                                                       \
  X(154, const wchar_t*, pszGetMenuSupplementaire, (int32_t nIndice), (nIndice))                                   \
  /* Negative right and bottom offsets count as 0. */                                                              \
  X(155, void, SetRectZoneChamps, (const RECT* prc), (prc))                                                        \
  X(156, OXBOOL, bRetireMenuSupplementaire, (const wchar_t* pszNom), (pszNom))                                     \
  X(157, void, AppliqueMenu, (), ())                                                                               \
  X(158, void, AjouteGroupe, (const wchar_t* pszNom), (pszNom))                                                    \
  X(159, void, RetireGroupe, (const wchar_t* pszNom), (pszNom))                                                    \
  X(160, void, RenommeGroupe, (const wchar_t* pszAncien, const wchar_t* pszNouveau), (pszAncien, pszNouveau))      \
  X(161, const wchar_t*, pszGetGroupe, (int32_t nIndice), (nIndice))                                               \
  X(162, OXBOOL, bEstGroupe, (const wchar_t* pszNom), (pszNom))                                                    \
  X(163, int32_t, nGetHauteurBarreEtatVisible, (), ())                                                             \
  X(164, OXBOOL, bGetRedimensionnable, (), ())                                                                     \
  X(165, void, SetRedimensionnable, (OXBOOL bRedimensionnable), (bRedimensionnable))                               \
  X(166, void, SetCadre, (int32_t nCadre), (nCadre))                                                               \
  X(167, int32_t, nGetCadre, (), ())                                                                               \
  /* Closes every open window whose parent window is this one. */                                                  \
  X(168, void, FermeFenetresFilles, (), ())                                                                        \
  X(169, void, SetPoigneeTaille, (OXBOOL bPoignee), (bPoignee))                                                    \
  X(170, OXBOOL, bGetPoigneeTaille, (), ())                                                                        \
  X(171, void, SetSuitDpiMoniteur, (OXBOOL bSuit), (bSuit))                                                        \
  X(172, OXBOOL, bGetSuitDpiMoniteur, (), ())                                                                      \
  X(173, void, SetImageCadreActive, (OXBOOL bActive), (bActive))                                                   \
  X(174, OXBOOL, bGetImageCadre, (), ())                                                                           \
  X(175, void*, pclGetInterfaceImageCadre, (), ())                                                                 \
  X(176, void, SetOptionB, (int32_t nOption), (nOption))                                                           \
  X(177, int32_t, nGetOptionB, (), ())                                                                             \
  /* The window behind the other interface object reads this window's plain description and controls. */           \
  X(178, void, Duplique, (void* pInterfaceCible), (pInterfaceCible))                                               \
  X(179, void, SetBoutonAide, (OXBOOL bActive), (bActive))                                                         \
  X(180, OXBOOL, bGetBoutonAide, (), ())                                                                           \
  X(181, void, SetFichierAide, (const wchar_t* pszFichier), (pszFichier))                                          \
  X(182, const wchar_t*, pszGetFichierAide, (), ())                                                                \
  X(183, void, SetPoigneeSansDessin, (OXBOOL bSansDessin), (bSansDessin))                                          \
  X(184, OXBOOL, bGetPoigneeSansDessin, (), ())                                                                    \
  /* One value for both directions; the getter answers the vertical one. */                                        \
  X(185, void, SetDpi, (int32_t nDpi), (nDpi))                                                                     \
  X(186, int32_t, nGetDpi, (), ())                                                                                 \
  X(187, void, SetValidationAuto, (const wchar_t* pszBouton, int32_t nDelai), (pszBouton, nDelai))                 \
  X(188, int32_t, nGetDelaiValidationAuto, (), ())                                                                 \
  X(189, const wchar_t*, pszGetBoutonValidationAuto, (), ())                                                       \
  /* The size grip's square at the bottom-right corner of the client size, at the window's DPI. */                 \
  X(190, void, GetRectPoignee, (RECT * prc), (prc))                                                                \
  X(191, void, SetMemoriseTaillePosition, (OXBOOL bMemorise), (bMemorise))                                         \
  X(192, OXBOOL, bGetMemoriseTaillePosition, (), ())                                                               \
  X(193, void, SetGroupeCadreMDI, (const wchar_t* pszGroupe), (pszGroupe))                                         \
  X(194, const wchar_t*, pszGetGroupeCadreMDI, (), ())                                                             \
  X(195, void, Marque, (), ())                                                                                     \
  X(196, void, SetValidationAutoActive, (OXBOOL bActive), (bActive))                                               \
  X(197, OXBOOL, bGetValidationAutoActive, (), ())                                                                 \
  X(198, void, SetImagePoignee, (const wchar_t* pszImage), (pszImage))                                             \
  X(199, const wchar_t*, pszGetImagePoignee, (), ())                                                               \
  /* Status-bar panes. */                                                                                          \
  X(200, int32_t, nAjoutePanneau, (const wchar_t* pszNom, int32_t nLargeur, uint32_t nCouleur),                    \
    (pszNom, nLargeur, nCouleur))                                                                                  \
  X(201, void, SupprimePanneau, (int32_t nIndice), (nIndice))                                                      \
  X(202, int32_t, nChercheIndicePanneau, (const wchar_t* pszNom), (pszNom))                                        \
  X(203, int32_t, nGetNbPanneaux, (), ())                                                                          \
  X(204, void*, pclGetInterfacePanneau, (int32_t nIndice), (nIndice))                                              \
  /* All zero for an index out of range; unchanged without a native status window. */                              \
  X(205, void, GetRectPanneau, (int32_t nIndice, RECT* prc), (nIndice, prc))                                       \
  X(206, void, SetFormePersonnalisee, (OXBOOL bForme), (bForme))                                                   \
  X(207, OXBOOL, bGetFormePersonnalisee, (), ())                                                                   \
  /* Kinds 1, 3 and 4; others are ignored. */                                                                      \
  X(208, void, SetGenreCadrePanneau, (int32_t nIndice, int32_t nGenre), (nIndice, nGenre))                         \
  /* 1 for a missing pane. */                                                                                      \
  X(209, int32_t, nGetGenreCadrePanneau, (int32_t nIndice), (nIndice))                                             \
  X(210, void, AjouteObjetPanneau, (void* pInterfacePanneau), (pInterfacePanneau))                                 \
  X(211, void*, pclGetObjetEdite, (), ())                                                                          \
  /* Named sub-objects: made for a non-empty name; names compare as the language's texts. */                       \
  X(212, CObjet*, pclAjouteObjetNomme, (const wchar_t* pszNom), (pszNom))                                          \
  X(213, CObjet*, pclChercheObjetNomme, (const wchar_t* pszNom), (pszNom))                                         \
  X(214, OXBOOL, bRetireObjetNomme, (const wchar_t* pszNom), (pszNom))                                             \
  X(215, int32_t, nGetNbObjetsNommes, (), ())                                                                      \
  X(216, CObjet*, pclGetObjetNomme, (int32_t nIndice), (nIndice))                                                  \
  X(217, int32_t, nChercheIndiceObjetNomme, (const wchar_t* pszNom), (pszNom))                                     \
  X(218, void, SetModeAffichage, (int32_t nMode), (nMode))                                                         \
  X(219, int32_t, nGetModeAffichage, (), ())                                                                       \
  X(220, void, SetValeur2Version7016, (int32_t nValeur), (nValeur))                                                \
  X(221, int32_t, nGetValeur2Version7016, (), ())                                                                  \
  /* While set, the controls are not re-anchored when the window's size changes. */                                \
  X(222, void, SetSansAncrage, (OXBOOL bSansAncrage), (bSansAncrage))                                              \
  /* The given outer size less the window's frame becomes the layout's reference client size. */                   \
  X(223, void, SetTailleReference, (int32_t nLargeur, int32_t nHauteur), (nLargeur, nHauteur))                     \
  X(224, void, EnregistreChampQRV, (uint32_t nIdBas, uint32_t nIdHaut, uint32_t nOptions, int32_t nValeur),        \
    (nIdBas, nIdHaut, nOptions, nValeur))                                                                          \
  X(225, void, SetActiveQRV, (OXBOOL bActive), (bActive))                                                          \
  X(226, OXBOOL, bGetActiveQRV, (), ())                                                                            \
  X(227, void, RetireChampQRV, (uint32_t nIdBas, uint32_t nIdHaut, uint32_t nOptions, int32_t nValeur),            \
    (nIdBas, nIdHaut, nOptions, nValeur))                                                                          \
  /* The control, else the main menu's option, of a shortcut; its name into the caller's text when asked. */       \
  X(228, OXBOOL, bChercheChampRaccourci, (int32_t nTouche, int32_t nOptions, CChaineVM* psNom),                    \
    (nTouche, nOptions, psNom))                                                                                    \
  X(229, void, Neutre1, (intptr_t nArgument), (nArgument))                                                         \
  X(230, void, GetRectNonClient, (RECT * prc), (prc))                                                              \
  X(231, void, SetEffetOuverture, (int32_t nEffet), (nEffet))                                                      \
  X(232, int32_t, nGetEffetOuverture, (), ())                                                                      \
  /* Durations in hundredths of a second. */                                                                       \
  X(233, void, SetDureeEffetOuverture, (int32_t nCentiemes), (nCentiemes))                                         \
  X(234, int32_t, nGetDureeEffetOuverture, (), ())                                                                 \
  X(235, void, SetEffetFermeture, (int32_t nEffet), (nEffet))                                                      \
  X(236, int32_t, nGetEffetFermeture, (), ())                                                                      \
  X(237, void, SetDureeEffetFermeture, (int32_t nCentiemes), (nCentiemes))                                         \
  X(238, int32_t, nGetDureeEffetFermeture, (), ())                                                                 \
  X(239, void, SetTailleAuContenu, (OXBOOL bActive), (bActive))                                                    \
  X(240, OXBOOL, bGetTailleAuContenu, (), ())                                                                      \
  X(241, void, SetDZRActif, (OXBOOL bActive), (bActive))                                                           \
  X(242, OXBOOL, bGetDZRActif, (), ())                                                                             \
  X(243, void, SetTexteVersion7023, (const wchar_t* pszTexte), (pszTexte))                                         \
  X(244, const wchar_t*, pszGetTexteVersion7023, (), ())                                                           \
  X(245, void, SetMargesForme, (int32_t x, int32_t y), (x, y))                                                     \
  X(246, void, GetMargesForme, (int32_t* px, int32_t* py), (px, py))                                               \
  X(247, void, GetRectZoneClient, (RECT * prc), (prc))                                                             \
  X(248, void, SetSourisSurBoutonDefaut, (OXBOOL bActive), (bActive))                                              \
  X(249, OXBOOL, bGetSourisSurBoutonDefaut, (), ())                                                                \
  X(250, void, SetCadreVista, (OXBOOL bActive), (bActive))                                                         \
  X(251, OXBOOL, bGetCadreVista, (), ())                                                                           \
  X(252, void, SetMargesCadre, (const RECT* prc), (prc))                                                           \
  X(253, void, GetMargesCadre, (RECT * prc), (prc))                                                                \
  /* False without a project object, else that object's answer. */                                                 \
  X(254, OXBOOL, bInterrogeProjet, (intptr_t nQuestion), (nQuestion))                                              \
  X(255, void, SetFenetresLiees, (const wchar_t* pszNoms), (pszNoms))                                              \
  X(256, const wchar_t*, pszGetFenetresLiees, (), ())                                                              \
  X(257, void, Neutre2, (intptr_t nArgument), (nArgument))                                                         \
  X(258, int32_t, nZero3, (), ())                                                                                  \
  X(259, OXBOOL, bGetCadreEtendu, (), ())                                                                          \
  X(260, void, SetCadreEtendu, (OXBOOL bEtendu), (bEtendu))                                                        \
  X(261, OXBOOL, bGetApercu, (), ())                                                                               \
  X(262, void, SetFond, (OXBOOL bFond), (bFond))                                                                   \
  X(263, OXBOOL, bGetFond, (), ())                                                                                 \
  X(264, void*, pclGetInterfaceFond, (), ())                                                                       \
  /* A 32-bit value of the window that only this interface sets and reads; only a change is stored. */             \
  X(265, void, SetValeurLibre, (int32_t nValeur), (nValeur))                                                       \
  X(266, int32_t, nGetValeurLibre, (), ())                                                                         \
  /* Stored in the application context. */                                                                         \
  X(267, void, SetValeurApplication, (int32_t nValeur), (nValeur))                                                 \
  X(268, void, Neutre4, (intptr_t nArgument), (nArgument))                                                         \
  X(269, void, SetRectVersion7032, (const RECT* prc), (prc))                                                       \
  X(270, void, GetRectVersion7032, (RECT * prc), (prc))                                                            \
  /* The style-item list's entries, made on first use with its first items. */                                     \
  X(271, const int32_t*, pclGetListeStyles, (), ())                                                                \
  X(272, void, SetZonesAncrage, (OXBOOL bZones), (bZones))                                                         \
  X(273, OXBOOL, bGetZonesAncrage, (), ())                                                                         \
  X(274, OXBOOL, bContientBarreAncrable, (), ())                                                                   \
  X(275, void, SetOptionBarreTaches, (int32_t nOption), (nOption))                                                 \
  X(276, void, AppliqueATousChamps, (OXPFN_RappelChampFenetre pfnRappel, OXMOT nArgument), (pfnRappel, nArgument)) \
  X(277, void, Neutre5, (intptr_t nArgument), (nArgument))                                                         \
  X(278, void, DessineTexteBalise, (HDC hdc, const wchar_t* pszTexte, const RECT* prc, uint32_t nOptions),         \
    (hdc, pszTexte, prc, nOptions))                                                                                \
  X(279, void, SetPageCodeFenetre, (uint32_t nPageCode), (nPageCode))                                              \
  X(280, void, Neutre6, (intptr_t nArgument), (nArgument))                                                         \
  X(281, int32_t, nZero7, (), ())                                                                                  \
  X(282, void, Neutre8, (intptr_t nArgument), (nArgument))                                                         \
  X(283, int32_t, nZero9, (), ())                                                                                  \
  X(284, void, Ferme, (), ())                                                                                      \
  X(285, void, MetAuPremierPlan, (), ())                                                                           \
  X(286, void, Neutre10, (intptr_t nArgument), (nArgument))                                                        \
  X(287, int32_t, nZero11, (), ())                                                                                 \
  X(288, void, Neutre12, (intptr_t nArgument), (nArgument))                                                        \
  X(289, int32_t, nZero13, (), ())                                                                                 \
  X(290, int32_t, nZero14, (), ())                                                                                 \
  X(291, int32_t, nGetValeurVersion7117, (), ())                                                                   \
  X(292, void, SetValeurVersion7117, (int32_t nValeur), (nValeur))                                                 \
  X(293, void, SetValeurVersion7127, (int32_t nValeur), (nValeur))                                                 \
  X(294, int32_t, nZero15, (), ())                                                                                 \
  X(295, int32_t, nGetValeurVersion7120, (), ())                                                                   \
  X(296, void, SetValeurVersion7120, (int32_t nValeur), (nValeur))                                                 \
  X(297, int32_t, nGetValeurVersion7121, (), ())                                                                   \
  X(298, void, SetValeurVersion7121, (int32_t nValeur), (nValeur))                                                 \
  X(299, const wchar_t*, pszGetTexteVersion7121, (), ())                                                           \
  X(300, void, SetTexteVersion7121, (const wchar_t* pszTexte), (pszTexte))                                         \
  X(301, int32_t, nGetPourcentage, (), ())                                                                         \
  /* Kept only between 100 and 200. */                                                                             \
  X(302, void, SetPourcentage, (int32_t nPourcentage), (nPourcentage))                                             \
  X(303, void, Neutre16, (intptr_t nArgument), (nArgument))                                                        \
  X(304, void*, pclGetEnsembleAgencements, (), ())                                                                 \
  X(305, void*, pclNul17, (intptr_t nArgument), (nArgument))                                                       \
  X(306, int32_t, nZero18, (), ())                                                                                 \
  X(307, int32_t, nZero19, (), ())                                                                                 \
  X(308, void, SetValeurVersion7125, (int32_t nValeur), (nValeur))                                                 \
  X(309, int32_t, nGetValeurVersion7125, (), ())                                                                   \
  X(310, void*, pclNouvelleListeValeurs, (), ())                                                                   \
  X(311, void, Neutre20, (intptr_t nArgument), (nArgument))                                                        \
  /* A nonzero argument gives the text "?", zero the empty text. */                                                \
  X(312, void, SetTexteVersion7126, (int32_t nValeur), (nValeur))                                                  \
  X(313, void, Neutre21, (intptr_t nArgument), (nArgument))                                                        \
  /* Each line of the window's groups, as a language text. */                                                      \
  X(314, void, EnumereGroupes, (OXPFN_RappelGroupe pfnRappel, OXMOT nArgument), (pfnRappel, nArgument))            \
  X(315, void*, pclGetObjetTransmis, (), ())                                                                       \
  X(316, int32_t, nGetDpiEcran, (), ())                                                                            \
  X(317, void*, pclNul22, (intptr_t nArgument), (nArgument))                                                       \
  X(318, int32_t, nZero23, (intptr_t a, intptr_t b), (a, b))                                                       \
  /* Mode 1 adds the frame offsets, mode 2 removes them; other modes change nothing. */                            \
  X(319, void, ConvertitPoint, (POINT * pPoint, int32_t nMode), (pPoint, nMode))                                   \
  X(320, void, ConvertitRect, (RECT * prc, int32_t nMode), (prc, nMode))                                           \
  X(321, int32_t, nZero24, (intptr_t a, intptr_t b, intptr_t c), (a, b, c))                                        \
  X(322, void, SetConfigTelemetrie, (void* pConfiguration), (pConfiguration))                                      \
  X(323, int32_t, nGetModeHauteResolution, (), ())                                                                 \
  /* A length at 96 dpi at the window's DPI. */                                                                    \
  X(324, int32_t, nEchelleDpi, (int32_t nValeur), (nValeur))                                                       \
  X(325, void, EchelleRectDpi, (RECT * prc), (prc))                                                                \
  X(326, void*, pclNouveauDessin, (intptr_t a, intptr_t b, intptr_t c), (a, b, c))                                 \
  X(327, void, Neutre25, (intptr_t a, intptr_t b), (a, b))                                                         \
  X(328, int32_t, nGetValeurVersion7154, (), ())                                                                   \
  X(329, void, SetValeurVersion7154, (int32_t nValeur), (nValeur))                                                 \
  X(330, int32_t, nGetValeurVersion7255, (), ())                                                                   \
  X(331, void, SetValeurVersion7255, (int32_t nValeur), (nValeur))                                                 \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */                      \
  X(332, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))

class IInterfaceFenetre : public IInterfaceChampType {
 public:
  OX220OBJ_TYPE_OWN_SLOTS(OX220OBJ_WINDOW_TYPE_SLOTS, 333);

  OX_INTERFACE_BODY(IInterfaceFenetre)
};

// IConteneurFenetre: the third table of a window's interface object, over the window's child controls. The
// common table's container slot (22) answers it for a window, without a reference. Positions count from 0 unless
// said otherwise; a position outside the children gives null.
class IConteneurFenetre {
 public:
  OX_SLOTS_BEGIN();
  // Deletes the window's interface object; the window lives on.
  OX_SLOT(0) virtual void OXSTDCALL Detruit() = 0;
  // Add and drop a reference of the window.
  OX_SLOT(1) virtual int32_t OXSTDCALL nAjouteReference() = 0;
  OX_SLOT(2) virtual int32_t OXSTDCALL nLibere() = 0;
  OX_SLOT(3) virtual CObjet* OXSTDCALL pclGetElement() = 0;
  OX_SLOT(4) virtual int32_t OXSTDCALL nGetNbChamps() = 0;
  OX_SLOT(5) virtual CChamp* OXSTDCALL pclGetChamp(int32_t nIndice) = 0;
  // The child after the given one in the list; the first for null; null after the last or for a stranger.
  OX_SLOT(6) virtual CChamp* OXSTDCALL pclGetChampSuivant(CChamp* pclChamp) = 0;
  // A control of that name among the window's controls and their own, or null.
  OX_SLOT(7) virtual CChamp* OXSTDCALL pclChercheParNom(const wchar_t* pszNom) = 0;
  // The control that is that object, when it is one of the window's controls or their own, else null.
  OX_SLOT(8) virtual CChamp* OXSTDCALL pclChercheParObjet(CObjet* pclObjet) = 0;
  // A direct child of that name, or null; the children's own controls are not searched.
  OX_SLOT(9) virtual CChamp* OXSTDCALL pclChercheEnfantParNom(const wchar_t* pszNom) = 0;
  // Indexes every child by name again, and takes one out of the indexes.
  OX_SLOT(10) virtual void OXSTDCALL IndexeEnfants() = 0;
  OX_SLOT(11) virtual void OXSTDCALL DesindexeChamp(CChamp* pclChamp) = 0;
  // The children and their own controls, depth first.
  OX_SLOT(12) virtual int32_t OXSTDCALL nCompteChamps() = 0;
  // The child at a position counted from 1.
  OX_SLOT(13) virtual CChamp* OXSTDCALL pclGetChampNumero(int32_t nNumero) = 0;
  // The children's saved block, as bytes into the caller's buffer.
  OX_SLOT(14) virtual void OXSTDCALL SauveChamps(ITampon* pTampon) = 0;
  // Adds a child without indexing its name now.
  OX_SLOT(15) virtual void OXSTDCALL AjouteChampSimple(CChamp* pclChamp) = 0;
  OX_SLOT(16) virtual CChamp* OXSTDCALL pclGetPremierChamp() = 0;
  OX_RESERVED_4(OXSTDCALL);  // 17 to 20
  OX_SLOTS_END(21);

  OX_INTERFACE_BODY(IConteneurFenetre)
};

#endif  // OX220OBJ_WINDOW_INTERFACE_H
