// The boundary headers: every slot of an interface sits at its number in the real table, records have their
// sizes and offsets on both targets, and the export list is in ordinal order.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <ox220obj/abi.h>
#include <ox220obj/activity_module.h>
#include <ox220obj/application_observer.h>
#include <ox220obj/barcode_description.h>
#include <ox220obj/barcode_engine.h>
#include <ox220obj/border_elements.h>
#include <ox220obj/button_frames_interface.h>
#include <ox220obj/byte_buffer.h>
#include <ox220obj/component_description.h>
#include <ox220obj/component_object.h>
#include <ox220obj/context_interface.h>
#include <ox220obj/control_reference.h>
#include <ox220obj/drawing_module.h>
#include <ox220obj/error.h>
#include <ox220obj/event_observer.h>
#include <ox220obj/exports.h>
#include <ox220obj/fill_interface.h>
#include <ox220obj/frame_interface.h>
#include <ox220obj/functions.h>
#include <ox220obj/host_window.h>
#include <ox220obj/image_interface.h>
#include <ox220obj/image_module.h>
#include <ox220obj/image_parameters.h>
#include <ox220obj/interception.h>
#include <ox220obj/menu_interface.h>
#include <ox220obj/model_module.h>
#include <ox220obj/module_manager.h>
#include <ox220obj/module_object.h>
#include <ox220obj/nine_zone_interface.h>
#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>
#include <ox220obj/painter_records.h>
#include <ox220obj/painter_text.h>
#include <ox220obj/persistence.h>
#include <ox220obj/procedure_call.h>
#include <ox220obj/progress_bar_interface.h>
#include <ox220obj/progress_interface.h>
#include <ox220obj/project_settings.h>
#include <ox220obj/root_object.h>
#include <ox220obj/shadow_interface.h>
#include <ox220obj/spin_interface.h>
#include <ox220obj/status_bar_pane_interface.h>
#include <ox220obj/stream.h>
#include <ox220obj/style_element_interface.h>
#include <ox220obj/value.h>
#include <ox220obj/value_converter.h>
#include <ox220obj/vm_allocator.h>
#include <ox220obj/vm_calc.h>
#include <ox220obj/vm_code_context.h>
#include <ox220obj/vm_composite_object.h>
#include <ox220obj/vm_execution.h>
#include <ox220obj/vm_interface_object.h>
#include <ox220obj/vm_module_directory.h>
#include <ox220obj/vm_module_service.h>
#include <ox220obj/vm_name_service.h>
#include <ox220obj/vm_number_service.h>
#include <ox220obj/vm_object.h>
#include <ox220obj/vm_procedure.h>
#include <ox220obj/vm_project.h>
#include <ox220obj/vm_runtime.h>
#include <ox220obj/vm_string.h>
#include <ox220obj/vm_string_service.h>
#include <ox220obj/vm_type_object.h>
#include <ox220obj/vm_type_service.h>
#include <ox220obj/vm_window_listener.h>
#include <ox220obj/vm_window_object.h>
#include <ox220obj/vm_writable_object.h>
#include <ox220obj/vm_write_record.h>
#include <ox220obj/window_description_request.h>

#include "slot_of.h"

namespace {

using ox::test::Slot;
using ox::test::SlotOf;

TEST(BoundarySlots, EveryContextInterfaceSlotIsAtItsNumber){
#define OX_CHECK_CONTEXT_SLOT(slot, result, name, parameters, arguments) \
  EXPECT_EQ(SlotOf(&IInterfaceContexte::name), slot) << #name;
    OX220OBJ_CONTEXT_INTERFACE_SLOTS(OX_CHECK_CONTEXT_SLOT)
#undef OX_CHECK_CONTEXT_SLOT
}

TEST(BoundarySlots, EveryFrameInterfaceSlotIsAtItsNumber) {
#define OX_CHECK_FRAME_SLOT(slot, result, name, parameters, arguments) \
  EXPECT_EQ(SlotOf(&ICadre::name), slot) << #name;                     \
  EXPECT_EQ(SlotOf(&ICadreLibelle::name), slot) << #name;
  OX220OBJ_FRAME_INTERFACE_SLOTS(OX_CHECK_FRAME_SLOT)
#undef OX_CHECK_FRAME_SLOT
#define OX_CHECK_CAPTION_SLOT(slot, result, name, parameters, arguments) \
  EXPECT_EQ(SlotOf(&ICadreLibelle::name), slot) << #name;                \
  EXPECT_EQ(SlotOf(&ICadreLibelleEtendu::name), slot) << #name;
  OX220OBJ_CAPTION_FRAME_INTERFACE_SLOTS(OX_CHECK_CAPTION_SLOT)
#undef OX_CHECK_CAPTION_SLOT
#define OX_CHECK_EXTENDED_SLOT(slot, result, name, parameters, arguments) \
  EXPECT_EQ(SlotOf(&ICadreLibelleEtendu::name), slot) << #name;
  OX220OBJ_EXTENDED_CAPTION_FRAME_SLOTS(OX_CHECK_EXTENDED_SLOT)
#undef OX_CHECK_EXTENDED_SLOT
  EXPECT_EQ(SlotOf(&ICadre::DetruitInterface), 39);
  EXPECT_EQ(SlotOf(&ICadreLibelle::DetruitInterface), 73);
  EXPECT_EQ(SlotOf(&ICadreLibelleEtendu::DetruitInterface), 78);
}

TEST(BoundarySlots, EveryStyleElementInterfaceSlotIsAtItsNumber) {
#define OX_CHECK_ELEMENT_SLOT(slot, result, name, parameters, arguments) \
  EXPECT_EQ(SlotOf(&IElementStyle::name), slot) << #name;                \
  EXPECT_EQ(SlotOf(&IElementStyleOnglet::name), slot) << #name;
  OX220OBJ_STYLE_ELEMENT_SLOTS(OX_CHECK_ELEMENT_SLOT)
#undef OX_CHECK_ELEMENT_SLOT
#define OX_CHECK_SLIDER_SLOT(slot, result, name, parameters, arguments) \
  EXPECT_EQ(SlotOf(&IElementStyleCurseur::name), slot) << #name;        \
  EXPECT_EQ(SlotOf(&IElementStyleCurseurRotatif::name), slot) << #name;
  OX220OBJ_SLIDER_ELEMENT_SLOTS(OX_CHECK_SLIDER_SLOT)
#undef OX_CHECK_SLIDER_SLOT
  const Slot cases[] = {
      OX_SLOT_CASE(IElementStyle, DetruitInterface, 17),
      OX_SLOT_CASE(IElementStyleEtats, SetCouleurBoutons, 17),
      OX_SLOT_CASE(IElementStyleEtats, SetImageVerticale, 30),
      OX_SLOT_CASE(IElementStyleEtats, DetruitInterface, 36),
      OX_SLOT_CASE(IElementStyleFenetre, DetruitInterface, 20),
      OX_SLOT_CASE(IElementStyleBarreOutils, DetruitInterface, 18),
      OX_SLOT_CASE(IElementStyleFondFenetre, pclGetInterfaceFond, 27),
      OX_SLOT_CASE(IElementStyleConteneur, DetruitInterface, 20),
      OX_SLOT_CASE(IElementStyleOptionMenu, pclGetInterfaceStyle4, 27),
      OX_SLOT_CASE(IElementStyleCurseur, DetruitInterface, 23),
      OX_SLOT_CASE(IElementStyleCurseurRotatif, DetruitInterface, 29),
      OX_SLOT_CASE(IElementStyleOnglet, nGetMot4, 27),
      OX_SLOT_CASE(IElementStyleSpin, pszGetTexte, 24),
      OX_SLOT_CASE(IElementStyleJauge, pclGetStyleCadran, 32),
      OX_SLOT_CASE(IElementStyleJauge, pclGetFondCadran, 65),
      OX_SLOT_CASE(IElementStyleJauge, DetruitInterface, 81),
      OX_SLOT_CASE(IParamAnimations, SetValeurs, 5),
      OX_SLOT_CASE(IElementStyleBouton, pclGetImageCadre, 43),
      OX_SLOT_CASE(IElementStyleBouton, DetruitInterface, 56),
      OX_SLOT_CASE(IElementStyleInterrupteur, pclGetParamImage, 32),
      OX_SLOT_CASE(IElementStyleInterrupteur, DetruitInterface, 59),
  };
  for (const Slot& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

TEST(BoundarySlots, NamedSlotsSitAtTheirNumbers) {
  const Slot cases[] = {
      OX_SLOT_CASE(IModuleOX, Detruit, 0),
      OX_SLOT_CASE(IInterfaceProgression, SetValeur, 3),
      OX_SLOT_CASE(IInterfaceProgression, nLibere, 6),
      OX_SLOT_CASE(IInterfaceChampSpin, nGetValeur, 134),
      OX_SLOT_CASE(IInterfaceChampSpin, SetValeur, 146),
      OX_SLOT_CASE(IInterfaceChampSpin, DetruitInterface, 159),
      OX_SLOT_CASE(IInterfaceOptionMenu, SetIdentifiant, 102),
      OX_SLOT_CASE(IInterfaceOptionMenu, SetPageCodeOption, 122),
      OX_SLOT_CASE(IInterfaceOptionMenu, DetruitInterface, 136),
      OX_SLOT_CASE(IInterfaceMenu, bCreeMenuNatif, 136),
      OX_SLOT_CASE(IInterfaceMenu, pclGetOption, 144),
      OX_SLOT_CASE(IInterfaceMenu, DetruitInterface, 155),
      OX_SLOT_CASE(IInterfaceCaseBarreEtat, pclGetStyle, 102),
      OX_SLOT_CASE(IInterfaceCaseBarreEtat, SetGenreContenu, 107),
      OX_SLOT_CASE(IInterfaceCaseBarreEtat, DetruitInterface, 113),
      OX_SLOT_CASE(IInterfaceChampJauge, SetValeur, 134),
      OX_SLOT_CASE(IInterfaceChampJauge, DetruitInterface, 154),
      OX_SLOT_CASE(IImageCadre, SetMarges, 4),
      OX_SLOT_CASE(IImageCadre, GetZones, 13),
      OX_SLOT_CASE(IImageCadre, DetruitInterface, 14),
      OX_SLOT_CASE(IFond, SetAngle, 8),
      OX_SLOT_CASE(IFond, GetCouleurIntermediaire, 13),
      OX_SLOT_CASE(IFond, DetruitInterface, 14),
      OX_SLOT_CASE(IOmbre, SetDecalageX, 8),
      OX_SLOT_CASE(IOmbre, DetruitInterface, 12),
      OX_SLOT_CASE(ICadresBouton, pclGetInterfaceCadre, 4),
      OX_SLOT_CASE(ICadresBouton, pclGetInterfaceStyle, 11),
      OX_SLOT_CASE(ICadresBouton, DetruitInterface, 19),
      OX_SLOT_CASE(IModuleOX, SetPropriete, 3),
      OX_SLOT_CASE(IModuleOX, GetVersions, 9),
      OX_SLOT_CASE(IModuleOX, bGetProprieteControle, 11),
      OX_SLOT_CASE(IModuleOX, LitPropriete, 20),
      OX_SLOT_CASE(IModuleOX, bProprieteDisponibleEx, 26),
      OX_SLOT_CASE(IModuleOX, CreeTrace, 27),
      OX_SLOT_CASE(IMachineVirtuelle, nOperation3, 3),
      OX_SLOT_CASE(IMachineVirtuelle, nChargeBibliotheque, 7),
      OX_SLOT_CASE(IMachineVirtuelle, nCreationEtatsInterdite, 20),
      OX_SLOT_CASE(IMachineVirtuelle, bLitTexte, 21),
      OX_SLOT_CASE(IMachineVirtuelle, nGetValeurImages, 24),
      OX_SLOT_CASE(IMachineVirtuelle, nOperation52, 52),
      OX_SLOT_CASE(IMachineVirtuelle, bEmpileParametre, 55),
      OX_SLOT_CASE(IMachineVirtuelle, PrepareResultat, 58),
      OX_SLOT_CASE(IMachineVirtuelle, nAppelleFonction, 72),
      OX_SLOT_CASE(IMachineVirtuelle, pclGetService, 80),
      OX_SLOT_CASE(IMachineVirtuelle, Veille, 107),
      OX_SLOT_CASE(IMachineVirtuelle, pclResoutDesignation, 124),
      OX_SLOT_CASE(IMachineVirtuelle, pGetReglages, 130),
      OX_SLOT_CASE(IMachineVirtuelle, pclGetReferenceChampCourant, 138),
      OX_SLOT_CASE(IMachineVirtuelle, bGetParametre, 143),
      OX_SLOT_CASE(IMachineVirtuelle, SetResultat, 149),
      OX_SLOT_CASE(IMachineVirtuelle, bEmpileEntier, 169),
      OX_SLOT_CASE(IMachineVirtuelle, pclGetProjet, 210),
      OX_SLOT_CASE(IMachineVirtuelle, bExecuteProcedureChamp, 237),
      OX_SLOT_CASE(IMachineVirtuelle, nGetModeExecution, 238),
      OX_SLOT_CASE(IMachineVirtuelle, pclCreeListeValeurs, 273),
      OX_SLOT_CASE(IMachineVirtuelle, SetValeurListe, 274),
      OX_SLOT_CASE(IMachineVirtuelle, pclGetContexteCode, 275),
      OX_SLOT_CASE(IMachineVirtuelle, pclGetErreurAppel, 314),
      OX_SLOT_CASE(IMachineVirtuelle, pclCreeObjetFenetre, 328),
      OX_SLOT_CASE(IMachineVirtuelle, bGabaritsInactifs, 329),
      OX_SLOT_CASE(IMachineVirtuelle, pszGetRepertoireEtats, 336),
      OX_SLOT_CASE(IMachineVirtuelle, pszGetRepertoireApplication, 337),
      OX_SLOT_CASE(IMachineVirtuelle, bDrapeauEtats, 338),
      OX_SLOT_CASE(IMachineVirtuelle, LibereContexte, 339),
      OX_SLOT_CASE(IMachineVirtuelle, pclGetObservateurApplication, 340),
      OX_SLOT_CASE(IMachineVirtuelle, bACodeEvenement, 341),
      OX_SLOT_CASE(IObservateurApplication, Notifie, 0),
      OX_SLOT_CASE(IObjetFenetreVM, nLibere, 0),
      OX_SLOT_CASE(IObjetFenetreVM, Termine, 2),
      OX_SLOT_CASE(IObjetFenetreVM, Affichee, 7),
      OX_SLOT_CASE(IObjetFenetreVM, pclChercheProcedure, 8),
      OX_SLOT_CASE(IObjetFenetreVM, bPrendTitreCommun, 9),
      OX_SLOT_CASE(IObjetFenetreVM, pszGetNomProprietaire, 11),
      OX_SLOT_CASE(IModuleActivite, pclGetFenetre, 0),
      OX_SLOT_CASE(IModuleActivite, Libere, 1),
      OX_SLOT_CASE(IAppelVM, Libere, 52),
      OX_SLOT_CASE(IAppelVM, bAjouteValeur, 55),
      OX_SLOT_CASE(IAppelVM, SetObjetAppelant, 57),
      OX_SLOT_CASE(IAppelVM, PrepareResultat, 58),
      OX_SLOT_CASE(IAppelVM, nExecute, 132),
      OX_SLOT_CASE(IAppelVM, bAjouteEntier, 168),
      OX_SLOT_CASE(IAppelVM, bAjouteTexte, 251),
      OX_SLOT_CASE(ISourceProcedureVM, Libere, 1),
      OX_SLOT_CASE(ISourceProcedureVM, pclCreeAppel, 9),
      OX_SLOT_CASE(IGestionnaireModules, pclGetInterface, 7),
      OX_SLOT_CASE(IGestionnaireModules, hGetModuleProjet, 11),
      OX_SLOT_CASE(IGestionnaireModules, hGetModuleExecution, 12),
      OX_SLOT_CASE(IGestionnaireModules, pclGetInterfaceProjet, 13),
      OX_SLOT_CASE(IServiceModulesVM, pclGetInterface, 7),
      OX_SLOT_CASE(IAllocateurVM, Libere, 3),
      OX_SLOT_CASE(IAllocateurVM, nRealloue, 5),
      OX_SLOT_CASE(IServiceChainesVM, nInfo, 3),
      OX_SLOT_CASE(IServiceChainesVM, nCompareLocaleA, 8),
      OX_SLOT_CASE(IServiceChainesVM, nMappeW, 11),
      OX_SLOT_CASE(IServiceChainesVM, nMappe14, 14),
      OX_SLOT_CASE(IServiceNomsVM, pszNomFonction, 1),
      OX_SLOT_CASE(IServiceNomsVM, pszNomPropriete, 4),
      OX_SLOT_CASE(IServiceTypesVM, nGetVersion, 0),
      OX_SLOT_CASE(IServiceTypesVM, nTexte, 5),
      OX_SLOT_CASE(IObjetTypesVM, nAppelle7, 7),
      OX_SLOT_CASE(IObjetTypesVM, nAppelle11, 11),
      OX_SLOT_CASE(IObjetTypesVM, nAppelle17, 17),
      OX_SLOT_CASE(IObjetTypesVM, nTexte, 39),
      OX_SLOT_CASE(IServiceNombresVM, LibereNombre, 1),
      OX_SLOT_CASE(IProjetVM, nGetVersion, 2),
      OX_SLOT_CASE(IProjetVM, nChangementLangue, 13),
      OX_SLOT_CASE(IProjetVM, pGetListeCollection, 33),
      OX_SLOT_CASE(IConvertisseurValeur, Detruit, 0),
      OX_SLOT_CASE(IConvertisseurValeur, EcritDonneesPtr, 9),
      OX_SLOT_CASE(IConvertisseurValeur, bEstPositif, 13),
      OX_SLOT_CASE(IConvertisseurValeur, EcritDonneesOption, 26),
      OX_SLOT_CASE(IConvertisseurTexteValeur, EcritTexteN, 27),
      OX_SLOT_CASE(IConvertisseurTexteValeur, LibereTexte, 29),
      OX_SLOT_CASE(IObjetComposante, pclGetErreur, 15),
      OX_SLOT_CASE(IObjetComposante, nInfoComposante, 20),
      OX_SLOT_CASE(IObjetComposante, Detruit, 27),
      OX_SLOT_CASE(IObjetComposante, Execute32, 32),
      OX_SLOT_CASE(IReferenceChamp, pclGetElement, 3),
      OX_SLOT_CASE(IReferenceChamp, nGetTypeChamp, 21),
      OX_SLOT_CASE(IReferenceChamp, pclGetObjet, 70),
      OX_SLOT_CASE(IReferenceChamp, nSetPropriete, 89),
      OX_SLOT_CASE(IReferenceChamp, GetPropriete, 90),
      OX_SLOT_CASE(ITampon, Alloue, 1),
      OX_SLOT_CASE(IEcouteurFenetresVM, Libere, 1),
      OX_SLOT_CASE(IContexteCode, bCreationRefusee, 4),
      OX_SLOT_CASE(INombreVM, bEstPositif, 2),
      OX_SLOT_CASE(IPeintre, Ligne, 3),
      OX_SLOT_CASE(IPeintre, Rectangle, 6),
      OX_SLOT_CASE(IPeintre, Ellipse, 12),
      OX_SLOT_CASE(IPeintre, DessineTexteParametres, 17),
      OX_SLOT_CASE(IPeintre, SetDecoupe, 19),
      OX_SLOT_CASE(IPeintre, pclGetImage, 25),
      OX_SLOT_CASE(IPeintre, DessineImage, 35),
      OX_SLOT_CASE(IPeintre, Polyligne, 48),
      OX_SLOT_CASE(IPeintre, SetObjetsDessin, 56),
      OX_SLOT_CASE(IPeintre, DessineTexte, 65),
      OX_SLOT_CASE(IImagePeintre, nGetLargeur, 15),
      OX_SLOT_CASE(IImagePeintre, bChargeRessource, 39),
      OX_SLOT_CASE(IImagePeintre, pclGetSourceImages, 48),
      OX_SLOT_CASE(IImagePeintre, pszGetFormat, 35),
      OX_SLOT_CASE(IImagePeintre, dGetEchelle, 57),
      OX_SLOT_CASE(IImagePeintre, bChargeFichier, 6),
      OX_SLOT_CASE(IImagePeintre, bChargeFlux, 9),
      OX_SLOT_CASE(IImagePeintre, bChargeMemoire, 10),
      OX_SLOT_CASE(IImagePeintre, pclGetCompagnon, 18),
      OX_SLOT_CASE(IImagePeintre, pclCopie, 45),
      OX_SLOT_CASE(IImagePeintre, bEstVectorielle, 49),
      OX_SLOT_CASE(IImagePeintre, bChargeDescriptionRessource, 55),
      OX_SLOT_CASE(ICompagnonImage, GetTaille, 7),
      OX_SLOT_CASE(ICompagnonImage, nGetGenre, 40),
      OX_SLOT_CASE(ICompagnonImage, pclCreeVignette, 43),
      OX_SLOT_CASE(ICompagnonImage, bEstVectoriel, 54),
      OX_SLOT_CASE(IPeintre, nResoutCouleur, 49),
      OX_SLOT_CASE(IFabriquePeintre, pclGetClasse, 232),
      OX_SLOT_CASE(IClasseElement, pclCreeElement, 24),
      OX_SLOT_CASE(IElementTrait, pclGetCopie, 6),
      OX_SLOT_CASE(IElementTrait, nVersion, 8),
      OX_SLOT_CASE(IElementTrait, pclGetCouleur, 13),
      OX_SLOT_CASE(IElementTrait, SetProprietaire, 14),
      OX_SLOT_CASE(IElementCoin, SetProprietaire, 13),
      OX_SLOT_CASE(ICouleurElement, SetCouleur, 23),
      OX_SLOT_CASE(ICopieElement, CopieDe, 25),
      OX_SLOT_CASE(IDescriptionCodeBarre, bCopieDe, 2),
      OX_SLOT_CASE(IDescriptionCodeBarre, pnGetRectangle, 12),
      OX_SLOT_CASE(IDescriptionCodeBarre, nGetMot9, 28),
      OX_SLOT_CASE(IDescriptionCodeBarre, SetTexte, 11),
      OX_SLOT_CASE(IDescriptionCodeBarre, SetRectangle, 13),
      OX_SLOT_CASE(IDescriptionCodeBarre, SetMot9, 29),
      OX_SLOT_CASE(IMoteurCodeBarre, nAppliqueParametres, 6),
      OX_SLOT_CASE(IMoteurCodeBarre, nDessine, 8),
      OX_SLOT_CASE(IFabriqueObjetsVM, pclCree, 0),
      OX_SLOT_CASE(IInterfaceChampImage, DetruitInterface, 219),
      OX_SLOT_CASE(IInterfaceChampCodeBarre, pclGetDecodeur, 180),
      OX_SLOT_CASE(IInterfaceChampCodeBarre, nGetTypeCodeBarre, 219),
      OX_SLOT_CASE(IInterfaceChampCodeBarre, DetruitInterface, 230),
      OX_SLOT_CASE(IModuleImage, pclChargeImage, 7),
      OX_SLOT_CASE(IModuleImage, pclChargeImageDrapeaux, 16),
      OX_SLOT_CASE(IModuleImage, pszChargeOctets, 53),
      OX_SLOT_CASE(IModuleImage, pszChargeSource, 56),
      OX_SLOT_CASE(IModuleImage, pclChargeImageSource, 61),
      OX_SLOT_CASE(IImageChargee, nLibere, 2),
      OX_SLOT_CASE(IImageChargee, GetTaille, 7),
      OX_SLOT_CASE(IFluxHote, nGenre, 5),
      OX_SLOT_CASE(IFabriquePeintre, pclCreePeintre, 7),
      OX_SLOT_CASE(IFabriquePeintre, pclCreePeintreDouble, 23),
      OX_SLOT_CASE(IParamImage, SetDessinCourant, 13),
      OX_SLOT_CASE(IParamImage, nLibereImplementation, 41),
      OX_SLOT_CASE(IRenduModele, DessineFond, 7),
      OX_SLOT_CASE(IModele, SetForme, 22),
      OX_SLOT_CASE(IModele, bCharge, 40),
      OX_SLOT_CASE(IModuleModele, pclGetRendu, 11),
      OX_SLOT_CASE(IModuleImage, Libere, 6),
      OX_SLOT_CASE(IModuleImage, pclCreeImageBitmap, 63),
      OX_SLOT_CASE(IModuleImage, SetPalette, 64),
      OX_SLOT_CASE(IModuleImage, nSauveBitmap, 65),
      OX_SLOT_CASE(IEchelleModele, dUn14, 14),
      OX_SLOT_CASE(IObjetRacine, pclCreeInterface, 5),
      OX_SLOT_CASE(IPersistance, nLibere, 7),
      OX_SLOT_CASE(IPersistance, DebutGroupe, 13),
      OX_SLOT_CASE(IPersistance, LibereTexteAnsi, 17),
      OX_SLOT_CASE(IProjetParametres, pszGetRacineParametres, 10),
      OX_SLOT_CASE(IProjetParametres, pszGetTitre, 15),
      OX_SLOT_CASE(IRepertoireModulesVM, pclCherche, 7),
      OX_SLOT_CASE(IProcedureVM, nExecute, 61),
      OX_SLOT_CASE(IProcedureVM, nAjouteReference, 113),
      OX_SLOT_CASE(IProcedureVM, bHorsThreadPrincipal, 140),
      OX_SLOT_CASE(IInterception, bRestreintFonctionsAuto, 33),
      OX_SLOT_CASE(IObjetVM, nLibereReference, 1),
      OX_SLOT_CASE(IObjetVMComposite, pclGetSousObjet, 2),
      OX_SLOT_CASE(IObjetVMComposite, nGetVersion, 6),
      OX_SLOT_CASE(IObjetVMInterface, pGetInterface, 41),
      OX_SLOT_CASE(IObjetVMEnregistrable, nEcrit, 11),
      OX_SLOT_CASE(IObjetVMEnregistrable, nGetVersionEcriture, 101),
      OX_SLOT_CASE(IXStream, Release, 1),
      OX_SLOT_CASE(IXStream, bOuvre, 2),
      OX_SLOT_CASE(IXStream, bEcritFormat, 15),
      OX_SLOT_CASE(IXStream, pclErreur2, 30),
      OX_SLOT_CASE(IXStream, pclGetThis, 37),
  };
  for (const Slot& slot : cases) EXPECT_EQ(slot.actual, slot.expected) << slot.name;
}

// A converter with every slot, to look at where the fields land in a real object.
struct ConvertisseurEssai : IConvertisseurValeur {
  void OXTHISCALL Detruit(uint32_t) override {}
  void OXTHISCALL CopieVers(CValeur*) override {}
  int32_t OXTHISCALL nGetTailleStockage(uint32_t*) override { return 0; }
  int32_t OXTHISCALL nGetAdresseStockage(void**) override { return 0; }
  int32_t OXTHISCALL nLitStockage(void*) override { return 0; }
  int32_t OXTHISCALL nGetTailleDonnees(uint32_t*) override { return 0; }
  int32_t OXTHISCALL nGetAdresseDonnees(const void**) override { return 0; }
  int32_t OXTHISCALL nLitDonnees(void*) override { return 0; }
  void OXTHISCALL EcritDonnees(const void*, uint32_t) override {}
  void OXTHISCALL EcritDonneesPtr(const void*) override {}
  int32_t OXTHISCALL nGetTexteA(const char**) override { return 0; }
  int32_t OXTHISCALL nGetTexteW(const wchar_t**) override { return 0; }
  int32_t OXTHISCALL nGetLongueurTexte(uint32_t*) override { return 0; }
  OXBOOL OXTHISCALL bEstPositif() override { return OXTRUE; }
  int32_t OXTHISCALL nGetTailleDonneesSansFin(uint32_t*) override { return 0; }
  int32_t OXTHISCALL nLitDonneesSansFin(void*) override { return 0; }
  int32_t OXTHISCALL nIncremente() override { return 0; }
  int32_t OXTHISCALL nDecremente() override { return 0; }
  void OXTHISCALL EcritTexteA(const char*, int32_t) override {}
  void OXTHISCALL EcritTexteAsz(const char*) override {}
  void OXTHISCALL EcritTexteW(const wchar_t*, int32_t) override {}
  void OXTHISCALL EcritTexteWsz(const wchar_t*) override {}
  void OXTHISCALL EcritTexteACodePage(uint32_t, const char*, int32_t) override {}
  void OXTHISCALL EcritTexteAszCodePage(uint32_t, const char*) override {}
  void OXTHISCALL EcritTexteWCodePage(uint32_t, const wchar_t*, int32_t) override {}
  void OXTHISCALL EcritTexteWszCodePage(uint32_t, const wchar_t*) override {}
  void OXTHISCALL EcritDonneesOption(const void*, uint32_t, uint32_t) override {}
};

TEST(BoundaryRecords, ConverterFieldsFollowTheInterfacePointerAsInAValue) {
  struct Valeur {
    uint32_t nEntete;
    ConvertisseurEssai clConvertisseur;
  } valeur{};
  const auto base = reinterpret_cast<const char*>(&valeur);
  EXPECT_EQ(reinterpret_cast<const char*>(&valeur.clConvertisseur) - base,
            offsetof(ox::DispositionValeur, pInterfaceConvertisseur));
  EXPECT_EQ(reinterpret_cast<const char*>(&valeur.clConvertisseur.nType) - base,
            offsetof(ox::DispositionValeur, nType));
  EXPECT_EQ(reinterpret_cast<const char*>(&valeur.clConvertisseur.abDonnee) - base,
            offsetof(ox::DispositionValeur, abDonnee));
  EXPECT_EQ(sizeof valeur, sizeof(ox::DispositionValeur));
}

// Records hold pointer-sized words where they hold pointers; on x86_64 the offsets follow from that.
TEST(BoundaryRecords, OffsetsFollowThePointerWidth) {
  constexpr size_t p = sizeof(void*);
  EXPECT_EQ(offsetof(ox::DispositionValeur, nType), 2 * p);
  EXPECT_EQ(offsetof(DemandeDescription, nGenre), 3 * p);
  EXPECT_EQ(offsetof(DemandeDescription, pclTampon), 4 * p);
  EXPECT_EQ(offsetof(ZLE_Resultat, nGenreRetour), 3 * p);
  EXPECT_EQ(offsetof(CContexteAppel, nFamille), p);
  EXPECT_EQ(offsetof(CContexteAppel, nAppel), p + 12 + (p == 8 ? 4 : 0));
  EXPECT_EQ(offsetof(DescSyntaxe, pTypes), p == 8 ? 16u : 12u);
  EXPECT_EQ(offsetof(DemandeCreationLienVM, hModuleVM), p);
  EXPECT_EQ(sizeof(EnteteChaineVM), 16u);  // the same on both targets
  EXPECT_EQ(sizeof(VersionsModule), 72u);
  EXPECT_EQ(offsetof(DescConstante, nType), 20 + p);  // packed
}

TEST(BoundaryRecords, VmStringHeaderLiesJustBeforeTheText) {
  struct {
    EnteteChaineVM entete;
    wchar_t texte[4];
  } bloc{{1, 2, 8, 6}, L"abc"};
  EXPECT_EQ(ox::VmStringHeader(bloc.texte), &bloc.entete);
  EXPECT_EQ(ox::VmStringHeaderConst(bloc.texte)->nRef, 2);
  EXPECT_EQ(*reinterpret_cast<const int32_t*>(reinterpret_cast<const char*>(bloc.texte) + ox::kVmStringRefOffset), 2);
  EXPECT_EQ(*reinterpret_cast<const uint32_t*>(reinterpret_cast<const char*>(bloc.texte) + ox::kVmStringLengthOffset),
            6u);
}

TEST(BoundaryExports, OrdinalsFollowTheByteOrderOfTheExportedNames) {
  std::vector<std::pair<std::string, int>> exports;
#define OX_LIST_EXPORT(ordinal, name, result, parameters) \
  exports.emplace_back(std::string(#name) == "pclCreateFactory" ? ox::kCreateFactoryExportName : #name, ordinal);
  OX220OBJ_EXPORTS(OX_LIST_EXPORT)
#undef OX_LIST_EXPORT
  ASSERT_EQ(static_cast<int>(exports.size()), ox::kExportCount);
  std::vector<std::pair<std::string, int>> sorted = exports;
  std::sort(sorted.begin(), sorted.end());
  for (size_t i = 0; i < sorted.size(); ++i) {
    EXPECT_EQ(sorted[i].second, static_cast<int>(i + 1)) << sorted[i].first;
  }
}

TEST(BoundaryServices, TheRequestOrderAsksEveryServiceOnce) {
  std::vector<int> numbers;
  for (ox::VmService service : ox::kServiceRequestOrder) numbers.push_back(static_cast<int>(service));
  EXPECT_EQ(numbers, (std::vector<int>{9, 10, 12, 13, 15, 14, 17, 7, 1, 5, 2, 3, 4, 8}));
}

}  // namespace
