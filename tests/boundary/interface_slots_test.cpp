// The places of the interface objects' slots that callers outside the library rely on, one table, checked against
// the boundary headers: a slot declared at another number fails here.
#include <gtest/gtest.h>

#include <ox220obj/button_interface.h>
#include <ox220obj/check_box_interface.h>
#include <ox220obj/column_interface.h>
#include <ox220obj/control_type_interface.h>
#include <ox220obj/edit_interface.h>
#include <ox220obj/internal_window_host.h>
#include <ox220obj/label_interface.h>
#include <ox220obj/list_element_interface.h>
#include <ox220obj/procedure_call.h>
#include <ox220obj/progress_bar_interface.h>
#include <ox220obj/rating_interface.h>
#include <ox220obj/rotary_slider_interface.h>
#include <ox220obj/scroll_bar_interface.h>
#include <ox220obj/shape_interface.h>
#include <ox220obj/slider_interface.h>
#include <ox220obj/spin_interface.h>
#include <ox220obj/splitter_interface.h>
#include <ox220obj/stream.h>
#include <ox220obj/style_element_interface.h>
#include <ox220obj/tab_interface.h>
#include <ox220obj/tree_map_interface.h>
#include <ox220obj/vm_array.h>
#include <ox220obj/vm_runtime.h>
#include <ox220obj/vm_writable_object.h>
#include <ox220obj/window_interface.h>

#include "slot_of.h"

namespace {

using ox::test::Slot;
using ox::test::SlotOf;

// Every control type's table: identity, the type number, the window operations one to one, the empty ranges, the
// slots with fixed answers, and where a type's own operations start.
TEST(InterfaceSlots, TheSharedPartOfEveryControlTypesTableKeepsItsPlaces) {
  const Slot cases[] = {
      OX_SLOT_CASE(IInterfaceChampType, Detruit, 0),
      OX_SLOT_CASE(IInterfaceChampType, nAjouteReference, 1),
      OX_SLOT_CASE(IInterfaceChampType, nLibere, 2),
      OX_SLOT_CASE(IInterfaceChampType, pclGetElement, 3),
      OX_SLOT_CASE(IInterfaceChampType, nGetTypeChamp, 6),
      OX_SLOT_CASE(IInterfaceChampType, hGetHwnd, 7),
      OX_SLOT_CASE(IInterfaceChampType, bEditionEnCours, 37),
      OX_SLOT_CASE(IInterfaceChampType, nReserveType50, 50),
      OX_SLOT_CASE(IInterfaceChampType, nReserveType64, 64),
      // Two constants.
      OX_SLOT_CASE(IInterfaceChampType, nConstanteA, 80),
      OX_SLOT_CASE(IInterfaceChampType, nConstanteB, 81),
      // Our place for the formatting rules' pictures, the first of the reserved description slots.
      OX_SLOT_CASE(IInterfaceChampType, AfficheImagesMef, 83),
      // Empty, and answering 0.
      OX_SLOT_CASE(IInterfaceChampType, nReserveType96, 96),
      OX_SLOT_CASE(IInterfaceChampType, nReserveType97, 97),
      OX_SLOT_CASE(IInterfaceChampType, nReserveType107, 107),
      OX_SLOT_CASE(IInterfaceChampType, nReserveType108, 108),
      OX_SLOT_CASE(IInterfaceChampType, nReserveType109, 109),
      OX_SLOT_CASE(IInterfaceChampType, nReserveType118, 118),
      OX_SLOT_CASE(IInterfaceChampType, nReserveType133, 133),
  };
  for (const Slot& slot : cases) EXPECT_EQ(slot.actual, slot.expected) << slot.name;
  EXPECT_EQ(ox::kControlTypeSharedSlotCount, 134);
  EXPECT_EQ(ox::kControlHeadSlotCount, 65);
  EXPECT_EQ(ox::kControlTypeConstantA, 32);
  EXPECT_EQ(ox::kControlTypeConstantB, 44);
}

// A type's own operations start at 134 and the last one deletes the interface object; a window's own start at 65,
// right after the head that it shares with the controls.
TEST(InterfaceSlots, EachTypesOwnOperationsStartAfterTheSharedPart) {
  const Slot cases[] = {
      OX_SLOT_CASE(IInterfaceChampBouton, bEstBoutonValidation, 134),
      OX_SLOT_CASE(IInterfaceChampBouton, DetruitInterface, 164),
      OX_SLOT_CASE(IInterfaceChampSaisie, SetTypeSaisie, 134),
      OX_SLOT_CASE(IInterfaceChampSaisie, SetConversion, 148),
      OX_SLOT_CASE(IInterfaceChampSaisie, SetModeAscenseur, 169),
      OX_SLOT_CASE(IInterfaceChampSaisie, pszGetTexteMasque, 185),
      OX_SLOT_CASE(IInterfaceChampSaisie, DetruitInterface, 194),
      OX_SLOT_CASE(IInterfaceChampLibelle, pclGetEffet, 134),
      OX_SLOT_CASE(IInterfaceChampLibelle, DetruitInterface, 139),
      OX_SLOT_CASE(IInterfaceChampInterrupteur, SetNbOptions, 134),
      OX_SLOT_CASE(IInterfaceChampInterrupteur, DetruitInterface, 185),
      OX_SLOT_CASE(IInterfaceChampSelecteur, DetruitInterface, 190),
      OX_SLOT_CASE(IInterfaceChampJauge, SetValeur, 134),
      OX_SLOT_CASE(IInterfaceChampNotation, nGetModeValeur, 134),
      OX_SLOT_CASE(IInterfaceChampNotation, DetruitInterface, 145),
      OX_SLOT_CASE(IInterfaceChampAscenseur, SetOrientation, 134),
      OX_SLOT_CASE(IInterfaceChampAscenseur, DetruitInterface, 145),
      OX_SLOT_CASE(IInterfaceChampForme, SetGenreForme, 134),
      OX_SLOT_CASE(IInterfaceChampForme, DetruitInterface, 140),
      OX_SLOT_CASE(IInterfaceChampPotentiometre, bGetGraduationsAvant, 134),
      OX_SLOT_CASE(IInterfaceChampPotentiometre, DetruitInterface, 150),
      OX_SLOT_CASE(IInterfaceChampPotentiometreRotatif, SetAngleDebut, 151),
      OX_SLOT_CASE(IInterfaceChampPotentiometreRotatif, DetruitInterfaceRotatif, 163),
      OX_SLOT_CASE(IInterfaceChampSpin, nGetValeur, 134),
      OX_SLOT_CASE(IInterfaceChampSeparateur, SetMemorisePosition, 134),
      OX_SLOT_CASE(IInterfaceChampSeparateur, DetruitInterface, 137),
      // The tab's and the toolbox's ten pane operations, then the toolbox's own; a pane's.
      OX_SLOT_CASE(IInterfaceChampOnglet, pclCreeVolet, 134),
      OX_SLOT_CASE(IInterfaceChampOnglet, SauveDescription, 143),
      OX_SLOT_CASE(IInterfaceChampOnglet, SetOrientation, 144),
      OX_SLOT_CASE(IInterfaceChampOnglet, SetHauteurOnglet, 145),
      OX_SLOT_CASE(IInterfaceChampOnglet, bGetRectOnglet, 150),
      OX_SLOT_CASE(IInterfaceChampOnglet, nGetNombreRangees, 153),
      OX_SLOT_CASE(IInterfaceChampOnglet, DetruitInterface, 154),
      OX_SLOT_CASE(IInterfaceChampBoiteAOutils, pclCreeVolet, 134),
      OX_SLOT_CASE(IInterfaceChampBoiteAOutils, SetHauteurEntete, 144),
      OX_SLOT_CASE(IInterfaceChampBoiteAOutils, GetRectLibelle, 150),
      OX_SLOT_CASE(IInterfaceChampBoiteAOutils, DetruitInterface, 151),
      OX_SLOT_CASE(IInterfaceChampVolet, hGetHwndVolet, 134),
      OX_SLOT_CASE(IInterfaceChampVolet, bAccueilleChamp, 135),
      OX_SLOT_CASE(IInterfaceChampVolet, DetruitInterface, 137),
      OX_SLOT_CASE(IInterfaceChampTreeMap, nAjouteElement, 134),
      OX_SLOT_CASE(IInterfaceChampTreeMap, DetruitInterface, 143),
      // The window: the head, then its own.
      OX_SLOT_CASE(IInterfaceFenetre, nEnvoieNotification, 49),
      OX_SLOT_CASE(IInterfaceFenetre, nReserveType64, 64),
      OX_SLOT_CASE(IInterfaceFenetre, EcritDansTampon, 65),
      OX_SLOT_CASE(IInterfaceFenetre, LitDepuisTampon, 66),
      OX_SLOT_CASE(IInterfaceFenetre, bCreeEtOuvre, 67),
      OX_SLOT_CASE(IInterfaceFenetre, SetAffichageRegles, 212),
      OX_SLOT_CASE(IInterfaceFenetre, bGetAffichageRegles, 213),
      OX_SLOT_CASE(IInterfaceFenetre, DetruitInterface, 279),
      OX_SLOT_CASE(IInterfaceFenetre, pclCreeHoteFenetreInterne, 280),
      // The host object of internal windows that slot 280 hands out.
      OX_SLOT_CASE(IHoteFenetreInterne, nLibere, 1),
      OX_SLOT_CASE(IHoteFenetreInterne, bOuvreDansFenetre, 2),
      OX_SLOT_CASE(IHoteFenetreInterne, bOuvreFenetreSeparee, 6),
      OX_SLOT_CASE(IHoteFenetreInterne, Neutre7, 7),
  };
  for (const Slot& slot : cases) EXPECT_EQ(slot.actual, slot.expected) << slot.name;
  EXPECT_EQ(ox::kWindowTypeSlotCount, 281);
}

// The window's table over its child controls, and the part that every style element's table shares.
TEST(InterfaceSlots, TheChildTableAndTheStyleElementsSharedPartKeepTheirPlaces) {
  const Slot cases[] = {
      OX_SLOT_CASE(IConteneurFenetre, Detruit, 0),
      OX_SLOT_CASE(IConteneurFenetre, pclGetElement, 3),
      OX_SLOT_CASE(IConteneurFenetre, nGetNbChamps, 4),
      OX_SLOT_CASE(IConteneurFenetre, pclGetChamp, 5),
      OX_SLOT_CASE(IConteneurFenetre, pclChercheParNom, 7),
      OX_SLOT_CASE(IConteneurFenetre, pclGetPremierChamp, 16),
      // Seventeen shared slots: ten operations, seven that do nothing; the tab element's first own four (its
      // sub-styles and its frame's background colour) follow, so that it shares twenty-one with the tab kinds.
      OX_SLOT_CASE(IElementStyle, pszGetNom, 9),
      OX_SLOT_CASE(IElementStyle, Neutre16, 16),
      OX_SLOT_CASE(IElementStyle, DetruitInterface, 17),
      OX_SLOT_CASE(IElementStyleCodeBarre, SetEffet, 17),
      OX_SLOT_CASE(IElementStyleCodeBarre, pclGetInterfaceEtats, 20),
      OX_SLOT_CASE(IElementStyleCodeBarre, Neutre29, 29),
      OX_SLOT_CASE(IElementStyleCodeBarre, DetruitInterface, 30),
      OX_SLOT_CASE(IElementStyleOnglet, pclGetInterfaceStyle, 17),
      OX_SLOT_CASE(IElementStyleOnglet, SetCouleurFondCadre, 20),
      // The edit element: its own from 17, five that do nothing, then the deleting destructor.
      OX_SLOT_CASE(IElementStyleSaisie, SetLogFont, 17),
      OX_SLOT_CASE(IElementStyleSaisie, GetRectLibelle, 21),
      OX_SLOT_CASE(IElementStyleSaisie, pclGetInterfaceEtats, 26),
      OX_SLOT_CASE(IElementStyleSaisie, pclGetInterfaceStyleSecondaire, 29),
      OX_SLOT_CASE(IElementStyleSaisie, pclGetInterfaceCadreImage, 32),
      OX_SLOT_CASE(IElementStyleSaisie, SetNomImage, 34),
      OX_SLOT_CASE(IElementStyleSaisie, Neutre35, 35),
      OX_SLOT_CASE(IElementStyleSaisie, DetruitInterface, 40),
  };
  for (const Slot& slot : cases) EXPECT_EQ(slot.actual, slot.expected) << slot.name;
}

// The list-like style elements: the list's part (shared by the image list view and the table), the table's
// (shared by the tree table), and the tree view's and the combo box's own tables.
TEST(InterfaceSlots, TheListLikeStyleElementsKeepTheirPlaces) {
  const Slot cases[] = {
      OX_SLOT_CASE(IElementStyleListe, pclGetInterfaceCadreLigne, 17),
      OX_SLOT_CASE(IElementStyleListe, pclGetInterfaceEtats, 20),
      OX_SLOT_CASE(IElementStyleListe, nGetMargeTexte, 24),
      OX_SLOT_CASE(IElementStyleListe, DetruitInterface, 41),
      OX_SLOT_CASE(IElementStyleVueImages, pclGetInterfaceTuile1, 41),
      OX_SLOT_CASE(IElementStyleVueImages, nGetCouleurD, 51),
      OX_SLOT_CASE(IElementStyleVueImages, DetruitInterface, 52),
      OX_SLOT_CASE(IElementStyleTable, nGetHauteurLigne, 21),
      OX_SLOT_CASE(IElementStyleTable, SetCouleursPoliceEntete, 41),
      OX_SLOT_CASE(IElementStyleTable, pclGetInterfaceCadreEntete, 49),
      OX_SLOT_CASE(IElementStyleTable, pclGetInterfaceJauges, 65),
      OX_SLOT_CASE(IElementStyleTable, SetPlacementRechercheV, 73),
      OX_SLOT_CASE(IElementStyleTable, nGetPlacementTriH, 84),
      OX_SLOT_CASE(IElementStyleTable, pclGetInterfaceCellules, 87),
      OX_SLOT_CASE(IElementStyleTable, pszGetTexte2, 92),
      OX_SLOT_CASE(IElementStyleTable, DetruitInterface, 106),
      OX_SLOT_CASE(IElementStyleArbreTable, pszGetTexte2, 92),
      OX_SLOT_CASE(IElementStyleArbreTable, SetTexteA, 106),
      OX_SLOT_CASE(IElementStyleArbreTable, SauveTampon, 109),
      OX_SLOT_CASE(IElementStyleArbreTable, DetruitInterface, 116),
      OX_SLOT_CASE(IElementStyleArbre, nUn17, 17),
      OX_SLOT_CASE(IElementStyleArbre, SetLogFontEntete, 25),
      OX_SLOT_CASE(IElementStyleArbre, pclGetInterfaceInterrupteurs, 39),
      OX_SLOT_CASE(IElementStyleArbre, nGetHauteurLigne, 42),
      OX_SLOT_CASE(IElementStyleArbre, SetOption3, 55),
      OX_SLOT_CASE(IElementStyleArbre, DetruitInterface, 64),
      OX_SLOT_CASE(IElementStyleCombo, SetLogFontSaisie, 17),
      OX_SLOT_CASE(IElementStyleCombo, pclGetInterfaceStyleSecondaire, 29),
      OX_SLOT_CASE(IElementStyleCombo, SetNomImage, 34),
      OX_SLOT_CASE(IElementStyleCombo, nGetCouleurTexteSaisie, 40),
      OX_SLOT_CASE(IElementStyleCombo, pclGetInterfaceSaisie, 47),
      OX_SLOT_CASE(IElementStyleCombo, DetruitInterface, 48),
  };
  for (const Slot& slot : cases) EXPECT_EQ(slot.actual, slot.expected) << slot.name;
}

// The VM's runtime interface where the library prepares and runs calls, the call object, and an array of the VM.
TEST(InterfaceSlots, TheRuntimeTheCallObjectAndTheArrayKeepTheirPlaces) {
  const Slot cases[] = {
      OX_SLOT_CASE(IMachineVirtuelle, bEmpileParametre, 55),
      OX_SLOT_CASE(IMachineVirtuelle, SetObjetAppelant, 57),
      OX_SLOT_CASE(IMachineVirtuelle, PrepareResultat, 58),
      OX_SLOT_CASE(IMachineVirtuelle, pclResoutDesignation, 124),
      OX_SLOT_CASE(IMachineVirtuelle, bEmpileTexte, 167),
      OX_SLOT_CASE(IMachineVirtuelle, bEmpileEntierErreur, 168),
      OX_SLOT_CASE(IMachineVirtuelle, bEmpileEntier, 169),
      OX_SLOT_CASE(IMachineVirtuelle, nGetModeExecution, 238),
      OX_SLOT_CASE(IAppelVM, Libere, 52),
      OX_SLOT_CASE(IAppelVM, bAjouteValeur, 55),
      OX_SLOT_CASE(IAppelVM, Debute, 56),
      OX_SLOT_CASE(IAppelVM, SetObjetAppelant, 57),
      OX_SLOT_CASE(IAppelVM, PrepareResultat, 58),
      OX_SLOT_CASE(IAppelVM, nExecute, 132),
      OX_SLOT_CASE(IAppelVM, bAjouteEntier, 168),
      OX_SLOT_CASE(IAppelVM, bAjouteTexte, 251),
      OX_SLOT_CASE(ISourceProcedureVM, pclCreeAppel, 9),
      // Slot 2 releases the array.
      OX_SLOT_CASE(IObjetTableauVM, nLibereReference, 1),
      OX_SLOT_CASE(IObjetTableauVM, nNombreElements, 3),
      OX_SLOT_CASE(IObjetTableauVM, bGetElement, 4),
  };
  for (const Slot& slot : cases) EXPECT_EQ(slot.actual, slot.expected) << slot.name;
}

// A reserved member is named for its slot, nReserve<first>_<k> being slot first + k, whatever file declares it:
// groups at the start of a table, after named slots, following one another, in an extension of another
// interface, of both conventions, and the last slot of a group of 64.
TEST(InterfaceSlots, EachReservedMemberIsNamedForItsSlot) {
  const Slot cases[] = {
      OX_SLOT_CASE(IAppelVM, nReserve0_0, 0),
      OX_SLOT_CASE(IAppelVM, nReserve0_31, 31),
      OX_SLOT_CASE(IAppelVM, nReserve32_15, 47),
      OX_SLOT_CASE(IAppelVM, nReserve48_3, 51),
      OX_SLOT_CASE(IAppelVM, nReserve59_63, 122),
      OX_SLOT_CASE(IAppelVM, nReserve249_1, 250),
      OX_SLOT_CASE(ISourceProcedureVM, nReserve2_0, 2),
      OX_SLOT_CASE(ISourceProcedureVM, nReserve5_3, 8),
      OX_SLOT_CASE(IInterfaceColonne, nReserve147_0, 147),
      OX_SLOT_CASE(IInterfaceColonne, nReserve151_1, 152),
      OX_SLOT_CASE(IObjetVMEnregistrable, nReserve2_0, 2),
      OX_SLOT_CASE(IObjetVMEnregistrable, nReserve100_0, 100),
      OX_SLOT_CASE(IXStream, nReserve38_7, 45),
      OX_SLOT_CASE(IXStream, nReserve50_0, 50),
  };
  for (const Slot& slot : cases) EXPECT_EQ(slot.actual, slot.expected) << slot.name;
}

}  // namespace
