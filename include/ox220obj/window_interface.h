// IInterfaceFenetre: the type table of a window's interface object, CInterfaceFenetre. It starts with the head of
// 65 slots that every control type's table starts with (`IInterfaceChampTete`, <ox220obj/control_type_interface.h>),
// acting on the window as on any control, and goes on from slot 65 with the window's own operations in their known
// order: loading, opening and running the window, the fields of its description, its menus, groups, status-bar panes,
// named sub-objects and registrations, closing; slot 279 deletes the interface object, and one more slot of ours hands
// out a host object of internal windows. Getters and setters read or write one field of the window; a text getter
// answers the empty text for none. The library implements it (windows/window: CInterfaceFenetre); the VM and the
// language functions call it by place. Calling convention: stdcall with the object first. The names of the operations
// that only answer 0 or do nothing are ours; so are the argument lists where the window's own operation has none that
// callers could rely on.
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
class IHoteFenetreInterne;  // <ox220obj/internal_window_host.h>

// Called on each control of the window (slot of AppliqueATousChamps) with the control's interface object.
typedef void(OXSTDCALL* OXPFN_RappelChampFenetre)(void* pInterfaceChamp, OXMOT nArgument);
// Called with each of the window's group names (slot of EnumereGroupes), as a language text.
typedef void(OXSTDCALL* OXPFN_RappelGroupe)(CChaineVM* psGroupe, OXMOT nArgument);

namespace ox {
inline constexpr int32_t kWindowTypeSlotCount = 281;
}  // namespace ox

#define OX220OBJ_WINDOW_TYPE_SLOTS(X)                                                                              \
  /* The window, its description and its controls as bytes, into the caller's buffer. */                           \
  X(65, void, EcritDansTampon, (ITampon * pTampon), (pTampon))                                                     \
  X(66, void, LitDepuisTampon, (ITampon * pTampon), (pTampon))                                                     \
  /* Creates the native window and completes the opening; 1, or 0 when an error was raised on the way. */          \
  X(67, int32_t, bCreeEtOuvre, (OXBOOL bFenetrePrincipale, void* pContexteAppelant),                               \
    (bFenetrePrincipale, pContexteAppelant))                                                                       \
  X(68, void, BoucleModale, (), ())                                                                                \
  X(69, void, DeplaceChampOrdre, (CObjet * pChamp, int32_t nPosition, int32_t nMode), (pChamp, nPosition, nMode))  \
  X(70, void, SetEtatOuverture, (int32_t nEtat), (nEtat))                                                          \
  X(71, int32_t, nGetEtatOuverture, (), ())                                                                        \
  X(72, CObjet*, pclGetFenetreMere, (), ())                                                                        \
  /* The print-preview marker. */                                                                                  \
  X(73, void, SetApercu, (OXBOOL bApercu), (bApercu))                                                              \
  X(74, void, SetImageCadre, (const wchar_t* pszImage), (pszImage))                                                \
  X(75, const wchar_t*, pszGetImageCadre, (), ())                                                                  \
  X(76, void, ChargeImageCadre, (), ())                                                                            \
  /* The style element's interface object, with a reference added. */                                              \
  X(77, void*, pclGetInterfaceStyle, (), ())                                                                       \
  /* Only a different text is stored; a native window takes the new icon at once. */                               \
  X(78, void, SetIcone, (const wchar_t* pszIcone), (pszIcone))                                                     \
  X(79, const wchar_t*, pszGetIcone, (), ())                                                                       \
  X(80, void, SetBarreEtat, (OXBOOL bActive), (bActive))                                                           \
  X(81, OXBOOL, bGetBarreEtat, (), ())                                                                             \
  /* Each frame option stores only a change, then restyles the window. */                                          \
  X(82, void, SetBarreTitre, (OXBOOL bActive), (bActive))                                                          \
  X(83, OXBOOL, bGetBarreTitre, (), ())                                                                            \
  X(84, void, SetMenuSysteme, (OXBOOL bActive), (bActive))                                                         \
  X(85, OXBOOL, bGetMenuSysteme, (), ())                                                                           \
  X(86, void, SetBoutonIconiser, (OXBOOL bActive), (bActive))                                                      \
  X(87, OXBOOL, bGetBoutonIconiser, (), ())                                                                        \
  X(88, void, SetBoutonAgrandir, (OXBOOL bActive), (bActive))                                                      \
  X(89, OXBOOL, bGetBoutonAgrandir, (), ())                                                                        \
  X(90, void, SetAscenseurs, (OXBOOL bAscenseurs), (bAscenseurs))                                                  \
  X(91, OXBOOL, bGetAscenseurs, (), ())                                                                            \
  /* Plain, MDI parent or MDI child. */                                                                            \
  X(92, void, SetTypeFenetre, (int32_t nType), (nType))                                                            \
  X(93, int32_t, nGetTypeFenetre, (), ())                                                                          \
  X(94, void*, pclGetInterfaceMenuPrincipal, (), ())                                                               \
  /* The extra menu of that name (and of that owner when one is given); null when none. */                         \
  X(95, void*, pclGetInterfaceMenuSupplementaire, (const wchar_t* pszNom, void* pProprietaire),                    \
    (pszNom, pProprietaire))                                                                                       \
  /* Takes a reference on the menu behind the interface object and appends it. */                                  \
  X(96, void, AjouteMenuSupplementaire, (void* pInterfaceMenu), (pInterfaceMenu))                                  \
  X(97, void, GetRectZoneChamps, (RECT * prc), (prc))                                                              \
  X(98, void, SetOptionA, (int32_t nOption), (nOption))                                                            \
  X(99, int32_t, nGetOptionA, (), ())                                                                              \
  X(100, void, SetFenetreParente, (void* pInterfaceFenetre), (pInterfaceFenetre))                                  \
  /* The name of the n-th extra menu; null past the last. */                                                       \
  X(101, const wchar_t*, pszGetMenuSupplementaire, (int32_t nIndice), (nIndice))                                   \
  /* Negative right and bottom offsets count as 0. */                                                              \
  X(102, void, SetRectZoneChamps, (const RECT* prc), (prc))                                                        \
  X(103, OXBOOL, bRetireMenuSupplementaire, (const wchar_t* pszNom), (pszNom))                                     \
  X(104, void, AppliqueMenu, (), ())                                                                               \
  X(105, void, AjouteGroupe, (const wchar_t* pszNom), (pszNom))                                                    \
  X(106, void, RetireGroupe, (const wchar_t* pszNom), (pszNom))                                                    \
  X(107, void, RenommeGroupe, (const wchar_t* pszAncien, const wchar_t* pszNouveau), (pszAncien, pszNouveau))      \
  X(108, const wchar_t*, pszGetGroupe, (int32_t nIndice), (nIndice))                                               \
  X(109, OXBOOL, bEstGroupe, (const wchar_t* pszNom), (pszNom))                                                    \
  X(110, int32_t, nGetHauteurBarreEtatVisible, (), ())                                                             \
  X(111, OXBOOL, bGetRedimensionnable, (), ())                                                                     \
  X(112, void, SetRedimensionnable, (OXBOOL bRedimensionnable), (bRedimensionnable))                               \
  X(113, void, SetCadre, (int32_t nCadre), (nCadre))                                                               \
  X(114, int32_t, nGetCadre, (), ())                                                                               \
  /* Closes every open window whose parent window is this one. */                                                  \
  X(115, void, FermeFenetresFilles, (), ())                                                                        \
  X(116, void, SetPoigneeTaille, (OXBOOL bPoignee), (bPoignee))                                                    \
  X(117, OXBOOL, bGetPoigneeTaille, (), ())                                                                        \
  X(118, void, SetSuitDpiMoniteur, (OXBOOL bSuit), (bSuit))                                                        \
  X(119, OXBOOL, bGetSuitDpiMoniteur, (), ())                                                                      \
  X(120, void, SetImageCadreActive, (OXBOOL bActive), (bActive))                                                   \
  X(121, OXBOOL, bGetImageCadre, (), ())                                                                           \
  X(122, void*, pclGetInterfaceImageCadre, (), ())                                                                 \
  X(123, void, SetOptionB, (int32_t nOption), (nOption))                                                           \
  X(124, int32_t, nGetOptionB, (), ())                                                                             \
  /* The window behind the other interface object reads this window's plain description and controls. */           \
  X(125, void, Duplique, (void* pInterfaceCible), (pInterfaceCible))                                               \
  X(126, void, SetBoutonAide, (OXBOOL bActive), (bActive))                                                         \
  X(127, OXBOOL, bGetBoutonAide, (), ())                                                                           \
  X(128, void, SetFichierAide, (const wchar_t* pszFichier), (pszFichier))                                          \
  X(129, const wchar_t*, pszGetFichierAide, (), ())                                                                \
  X(130, void, SetPoigneeSansDessin, (OXBOOL bSansDessin), (bSansDessin))                                          \
  X(131, OXBOOL, bGetPoigneeSansDessin, (), ())                                                                    \
  /* One value for both directions; the getter answers the vertical one. */                                        \
  X(132, void, SetDpi, (int32_t nDpi), (nDpi))                                                                     \
  X(133, int32_t, nGetDpi, (), ())                                                                                 \
  X(134, void, SetValidationAuto, (const wchar_t* pszBouton, int32_t nDelai), (pszBouton, nDelai))                 \
  X(135, int32_t, nGetDelaiValidationAuto, (), ())                                                                 \
  X(136, const wchar_t*, pszGetBoutonValidationAuto, (), ())                                                       \
  /* The size grip's square at the bottom-right corner of the client size, at the window's DPI. */                 \
  X(137, void, GetRectPoignee, (RECT * prc), (prc))                                                                \
  X(138, void, SetMemoriseTaillePosition, (OXBOOL bMemorise), (bMemorise))                                         \
  X(139, OXBOOL, bGetMemoriseTaillePosition, (), ())                                                               \
  X(140, void, SetGroupeCadreMDI, (const wchar_t* pszGroupe), (pszGroupe))                                         \
  X(141, const wchar_t*, pszGetGroupeCadreMDI, (), ())                                                             \
  X(142, void, Marque, (), ())                                                                                     \
  X(143, void, SetValidationAutoActive, (OXBOOL bActive), (bActive))                                               \
  X(144, OXBOOL, bGetValidationAutoActive, (), ())                                                                 \
  X(145, void, SetImagePoignee, (const wchar_t* pszImage), (pszImage))                                             \
  X(146, const wchar_t*, pszGetImagePoignee, (), ())                                                               \
  /* Status-bar panes. */                                                                                          \
  X(147, int32_t, nAjoutePanneau, (const wchar_t* pszNom, int32_t nLargeur, uint32_t nCouleur),                    \
    (pszNom, nLargeur, nCouleur))                                                                                  \
  X(148, void, SupprimePanneau, (int32_t nIndice), (nIndice))                                                      \
  X(149, int32_t, nChercheIndicePanneau, (const wchar_t* pszNom), (pszNom))                                        \
  X(150, int32_t, nGetNbPanneaux, (), ())                                                                          \
  X(151, void*, pclGetInterfacePanneau, (int32_t nIndice), (nIndice))                                              \
  /* All zero for an index out of range; unchanged without a native status window. */                              \
  X(152, void, GetRectPanneau, (int32_t nIndice, RECT* prc), (nIndice, prc))                                       \
  X(153, void, SetFormePersonnalisee, (OXBOOL bForme), (bForme))                                                   \
  X(154, OXBOOL, bGetFormePersonnalisee, (), ())                                                                   \
  /* Kinds 1, 3 and 4; others are ignored. */                                                                      \
  X(155, void, SetGenreCadrePanneau, (int32_t nIndice, int32_t nGenre), (nIndice, nGenre))                         \
  /* 1 for a missing pane. */                                                                                      \
  X(156, int32_t, nGetGenreCadrePanneau, (int32_t nIndice), (nIndice))                                             \
  X(157, void, AjouteObjetPanneau, (void* pInterfacePanneau), (pInterfacePanneau))                                 \
  X(158, void*, pclGetObjetEdite, (), ())                                                                          \
  /* Named sub-objects: made for a non-empty name; names compare as the language's texts. */                       \
  X(159, CObjet*, pclAjouteObjetNomme, (const wchar_t* pszNom), (pszNom))                                          \
  X(160, CObjet*, pclChercheObjetNomme, (const wchar_t* pszNom), (pszNom))                                         \
  X(161, OXBOOL, bRetireObjetNomme, (const wchar_t* pszNom), (pszNom))                                             \
  X(162, int32_t, nGetNbObjetsNommes, (), ())                                                                      \
  X(163, CObjet*, pclGetObjetNomme, (int32_t nIndice), (nIndice))                                                  \
  X(164, int32_t, nChercheIndiceObjetNomme, (const wchar_t* pszNom), (pszNom))                                     \
  X(165, void, SetModeAffichage, (int32_t nMode), (nMode))                                                         \
  X(166, int32_t, nGetModeAffichage, (), ())                                                                       \
  X(167, void, SetValeur2Version7016, (int32_t nValeur), (nValeur))                                                \
  X(168, int32_t, nGetValeur2Version7016, (), ())                                                                  \
  /* While set, the controls are not re-anchored when the window's size changes. */                                \
  X(169, void, SetSansAncrage, (OXBOOL bSansAncrage), (bSansAncrage))                                              \
  /* The given outer size less the window's frame becomes the layout's reference client size. */                   \
  X(170, void, SetTailleReference, (int32_t nLargeur, int32_t nHauteur), (nLargeur, nHauteur))                     \
  X(171, void, EnregistreChampQRV, (uint32_t nIdBas, uint32_t nIdHaut, uint32_t nOptions, int32_t nValeur),        \
    (nIdBas, nIdHaut, nOptions, nValeur))                                                                          \
  X(172, void, SetActiveQRV, (OXBOOL bActive), (bActive))                                                          \
  X(173, OXBOOL, bGetActiveQRV, (), ())                                                                            \
  X(174, void, RetireChampQRV, (uint32_t nIdBas, uint32_t nIdHaut, uint32_t nOptions, int32_t nValeur),            \
    (nIdBas, nIdHaut, nOptions, nValeur))                                                                          \
  /* The control, else the main menu's option, of a shortcut; its name into the caller's text when asked. */       \
  X(175, OXBOOL, bChercheChampRaccourci, (int32_t nTouche, int32_t nOptions, CChaineVM* psNom),                    \
    (nTouche, nOptions, psNom))                                                                                    \
  X(176, void, Neutre1, (intptr_t nArgument), (nArgument))                                                         \
  X(177, void, GetRectNonClient, (RECT * prc), (prc))                                                              \
  X(178, void, SetEffetOuverture, (int32_t nEffet), (nEffet))                                                      \
  X(179, int32_t, nGetEffetOuverture, (), ())                                                                      \
  /* Durations in hundredths of a second. */                                                                       \
  X(180, void, SetDureeEffetOuverture, (int32_t nCentiemes), (nCentiemes))                                         \
  X(181, int32_t, nGetDureeEffetOuverture, (), ())                                                                 \
  X(182, void, SetEffetFermeture, (int32_t nEffet), (nEffet))                                                      \
  X(183, int32_t, nGetEffetFermeture, (), ())                                                                      \
  X(184, void, SetDureeEffetFermeture, (int32_t nCentiemes), (nCentiemes))                                         \
  X(185, int32_t, nGetDureeEffetFermeture, (), ())                                                                 \
  X(186, void, SetTailleAuContenu, (OXBOOL bActive), (bActive))                                                    \
  X(187, OXBOOL, bGetTailleAuContenu, (), ())                                                                      \
  X(188, void, SetDZRActif, (OXBOOL bActive), (bActive))                                                           \
  X(189, OXBOOL, bGetDZRActif, (), ())                                                                             \
  X(190, void, SetTexteVersion7023, (const wchar_t* pszTexte), (pszTexte))                                         \
  X(191, const wchar_t*, pszGetTexteVersion7023, (), ())                                                           \
  X(192, void, SetMargesForme, (int32_t x, int32_t y), (x, y))                                                     \
  X(193, void, GetMargesForme, (int32_t* px, int32_t* py), (px, py))                                               \
  X(194, void, GetRectZoneClient, (RECT * prc), (prc))                                                             \
  X(195, void, SetSourisSurBoutonDefaut, (OXBOOL bActive), (bActive))                                              \
  X(196, OXBOOL, bGetSourisSurBoutonDefaut, (), ())                                                                \
  X(197, void, SetCadreVista, (OXBOOL bActive), (bActive))                                                         \
  X(198, OXBOOL, bGetCadreVista, (), ())                                                                           \
  X(199, void, SetMargesCadre, (const RECT* prc), (prc))                                                           \
  X(200, void, GetMargesCadre, (RECT * prc), (prc))                                                                \
  /* False without a project object, else that object's answer. */                                                 \
  X(201, OXBOOL, bInterrogeProjet, (intptr_t nQuestion), (nQuestion))                                              \
  X(202, void, SetFenetresLiees, (const wchar_t* pszNoms), (pszNoms))                                              \
  X(203, const wchar_t*, pszGetFenetresLiees, (), ())                                                              \
  X(204, void, Neutre2, (intptr_t nArgument), (nArgument))                                                         \
  X(205, int32_t, nZero3, (), ())                                                                                  \
  X(206, OXBOOL, bGetCadreEtendu, (), ())                                                                          \
  X(207, void, SetCadreEtendu, (OXBOOL bEtendu), (bEtendu))                                                        \
  X(208, OXBOOL, bGetApercu, (), ())                                                                               \
  X(209, void, SetFond, (OXBOOL bFond), (bFond))                                                                   \
  X(210, OXBOOL, bGetFond, (), ())                                                                                 \
  X(211, void*, pclGetInterfaceFond, (), ())                                                                       \
  /* The rules-display flag, which only this interface sets: while it is set, the window's controls show the       \
     pictures of their formatting rules and run none of them (its meaning here is our reading). */                 \
  X(212, void, SetAffichageRegles, (OXBOOL bAffichage), (bAffichage))                                              \
  X(213, OXBOOL, bGetAffichageRegles, (), ())                                                                      \
  /* Stored in the application context. */                                                                         \
  X(214, void, SetValeurApplication, (int32_t nValeur), (nValeur))                                                 \
  X(215, void, Neutre4, (intptr_t nArgument), (nArgument))                                                         \
  X(216, void, SetRectVersion7032, (const RECT* prc), (prc))                                                       \
  X(217, void, GetRectVersion7032, (RECT * prc), (prc))                                                            \
  /* The style-item list's entries, made on first use with its first items. */                                     \
  X(218, const int32_t*, pclGetListeStyles, (), ())                                                                \
  X(219, void, SetZonesAncrage, (OXBOOL bZones), (bZones))                                                         \
  X(220, OXBOOL, bGetZonesAncrage, (), ())                                                                         \
  X(221, OXBOOL, bContientBarreAncrable, (), ())                                                                   \
  X(222, void, SetOptionBarreTaches, (int32_t nOption), (nOption))                                                 \
  X(223, void, AppliqueATousChamps, (OXPFN_RappelChampFenetre pfnRappel, OXMOT nArgument), (pfnRappel, nArgument)) \
  X(224, void, Neutre5, (intptr_t nArgument), (nArgument))                                                         \
  X(225, void, DessineTexteBalise, (HDC hdc, const wchar_t* pszTexte, const RECT* prc, uint32_t nOptions),         \
    (hdc, pszTexte, prc, nOptions))                                                                                \
  X(226, void, SetPageCodeFenetre, (uint32_t nPageCode), (nPageCode))                                              \
  X(227, void, Neutre6, (intptr_t nArgument), (nArgument))                                                         \
  X(228, int32_t, nZero7, (), ())                                                                                  \
  X(229, void, Neutre8, (intptr_t nArgument), (nArgument))                                                         \
  X(230, int32_t, nZero9, (), ())                                                                                  \
  X(231, void, Ferme, (), ())                                                                                      \
  X(232, void, MetAuPremierPlan, (), ())                                                                           \
  X(233, void, Neutre10, (intptr_t nArgument), (nArgument))                                                        \
  X(234, int32_t, nZero11, (), ())                                                                                 \
  X(235, void, Neutre12, (intptr_t nArgument), (nArgument))                                                        \
  X(236, int32_t, nZero13, (), ())                                                                                 \
  X(237, int32_t, nZero14, (), ())                                                                                 \
  X(238, int32_t, nGetValeurVersion7117, (), ())                                                                   \
  X(239, void, SetValeurVersion7117, (int32_t nValeur), (nValeur))                                                 \
  X(240, void, SetValeurVersion7127, (int32_t nValeur), (nValeur))                                                 \
  X(241, int32_t, nZero15, (), ())                                                                                 \
  X(242, int32_t, nGetValeurVersion7120, (), ())                                                                   \
  X(243, void, SetValeurVersion7120, (int32_t nValeur), (nValeur))                                                 \
  X(244, int32_t, nGetValeurVersion7121, (), ())                                                                   \
  X(245, void, SetValeurVersion7121, (int32_t nValeur), (nValeur))                                                 \
  X(246, const wchar_t*, pszGetTexteVersion7121, (), ())                                                           \
  X(247, void, SetTexteVersion7121, (const wchar_t* pszTexte), (pszTexte))                                         \
  X(248, int32_t, nGetPourcentage, (), ())                                                                         \
  /* Kept only between 100 and 200. */                                                                             \
  X(249, void, SetPourcentage, (int32_t nPourcentage), (nPourcentage))                                             \
  X(250, void, Neutre16, (intptr_t nArgument), (nArgument))                                                        \
  X(251, void*, pclGetEnsembleAgencements, (), ())                                                                 \
  X(252, void*, pclNul17, (intptr_t nArgument), (nArgument))                                                       \
  X(253, int32_t, nZero18, (), ())                                                                                 \
  X(254, int32_t, nZero19, (), ())                                                                                 \
  X(255, void, SetValeurVersion7125, (int32_t nValeur), (nValeur))                                                 \
  X(256, int32_t, nGetValeurVersion7125, (), ())                                                                   \
  X(257, void*, pclNouvelleListeValeurs, (), ())                                                                   \
  X(258, void, Neutre20, (intptr_t nArgument), (nArgument))                                                        \
  /* A nonzero argument gives the text "?", zero the empty text. */                                                \
  X(259, void, SetTexteVersion7126, (int32_t nValeur), (nValeur))                                                  \
  X(260, void, Neutre21, (intptr_t nArgument), (nArgument))                                                        \
  /* Each line of the window's groups, as a language text. */                                                      \
  X(261, void, EnumereGroupes, (OXPFN_RappelGroupe pfnRappel, OXMOT nArgument), (pfnRappel, nArgument))            \
  X(262, void*, pclGetObjetTransmis, (), ())                                                                       \
  X(263, int32_t, nGetDpiEcran, (), ())                                                                            \
  X(264, void*, pclNul22, (intptr_t nArgument), (nArgument))                                                       \
  X(265, int32_t, nZero23, (intptr_t a, intptr_t b), (a, b))                                                       \
  /* Mode 1 adds the frame offsets, mode 2 removes them; other modes change nothing. */                            \
  X(266, void, ConvertitPoint, (POINT * pPoint, int32_t nMode), (pPoint, nMode))                                   \
  X(267, void, ConvertitRect, (RECT * prc, int32_t nMode), (prc, nMode))                                           \
  X(268, int32_t, nZero24, (intptr_t a, intptr_t b, intptr_t c), (a, b, c))                                        \
  X(269, void, SetConfigTelemetrie, (void* pConfiguration), (pConfiguration))                                      \
  X(270, int32_t, nGetModeHauteResolution, (), ())                                                                 \
  /* A length at 96 dpi at the window's DPI. */                                                                    \
  X(271, int32_t, nEchelleDpi, (int32_t nValeur), (nValeur))                                                       \
  X(272, void, EchelleRectDpi, (RECT * prc), (prc))                                                                \
  X(273, void*, pclNouveauDessin, (intptr_t a, intptr_t b, intptr_t c), (a, b, c))                                 \
  X(274, void, Neutre25, (intptr_t a, intptr_t b), (a, b))                                                         \
  X(275, int32_t, nGetValeurVersion7154, (), ())                                                                   \
  X(276, void, SetValeurVersion7154, (int32_t nValeur), (nValeur))                                                 \
  X(277, int32_t, nGetValeurVersion7255, (), ())                                                                   \
  X(278, void, SetValeurVersion7255, (int32_t nValeur), (nValeur))                                                 \
  /* Deletes the interface object when bit 0 of the flags is set (slot 0 calls it with 1). */                      \
  X(279, void, DetruitInterface, (uint32_t nDrapeaux), (nDrapeaux))                                                \
  /* A new host object of internal windows for the window (<ox220obj/internal_window_host.h>), with one reference  \
     that the caller releases; null when the window is being destroyed. The slot is our choice. */                 \
  X(280, IHoteFenetreInterne*, pclCreeHoteFenetreInterne, (), ())

class IInterfaceFenetre : public IInterfaceChampTete {
 public:
  OX220OBJ_TYPE_OWN_SLOTS_FROM(65, OX220OBJ_WINDOW_TYPE_SLOTS, 281);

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
  OX_RESERVED_4(OXSTDCALL, 17);
  OX_SLOTS_END(21);

  OX_INTERFACE_BODY(IConteneurFenetre)
};

#endif  // OX220OBJ_WINDOW_INTERFACE_H
