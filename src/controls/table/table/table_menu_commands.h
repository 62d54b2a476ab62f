// The identifiers of the table's automatic menu options, the runtime's texts of their labels and the runtime's images
// beside them, shared by the automatic menu and the header's filter menu.
#ifndef CONTROLS_TABLE_TABLE_TABLE_MENU_COMMANDS_H
#define CONTROLS_TABLE_TABLE_TABLE_MENU_COMMANDS_H

#include <stdint.h>

namespace ox::table_menu {
// Options. A column c of the columns sub-menu is kIdColonnes + c.
inline constexpr int32_t kIdColonnes = 30000;
inline constexpr int32_t kIdPremiereOptionAutomatique = 31901;
inline constexpr int32_t kIdCopier = 31901;
inline constexpr int32_t kIdCouper = 31902;
inline constexpr int32_t kIdColler = 31903;
inline constexpr int32_t kIdExportTableur = 31904;
inline constexpr int32_t kIdExportTexte = 31905;
inline constexpr int32_t kIdExportXml = 31906;
inline constexpr int32_t kIdCopierTout = 31911;
inline constexpr int32_t kIdGraphe = 31922;
inline constexpr int32_t kIdCopierCellule = 31924;
inline constexpr int32_t kIdTotaux = 31931;
inline constexpr int32_t kIdImprimer = 31940;
inline constexpr int32_t kIdJournal = 31947;
inline constexpr int32_t kIdRecherche = 31974;
inline constexpr int32_t kIdFiltre = 31975;
inline constexpr int32_t kIdSupprimeFiltre = 31976;
inline constexpr int32_t kIdMemoFiltre = 32036;
inline constexpr int32_t kIdMemoTri = 32037;
inline constexpr int32_t kIdValeurVide = 32048;
inline constexpr int32_t kIdCopieColonne = 32052;
inline constexpr int32_t kIdOptionDerivee = 32053;
inline constexpr int32_t kIdMultiligne = 32054;
inline constexpr int32_t kIdCopieLigneCellule = 32063;
inline constexpr int32_t kIdEntreDeuxBornes = 32082;
inline constexpr int32_t kIdZoom100 = 32105;
inline constexpr int32_t kIdMemoRupture = 32110;
inline constexpr int32_t kIdCocheTout = 32153;
inline constexpr int32_t kIdDecocheTout = 32154;
// The colour sub-menu: its palette colours, one identifier each from the first, and the colour's reset.
inline constexpr int32_t kIdCouleurs = 32078;
inline constexpr int32_t kIdCouleurPremiere = 29800;
inline constexpr int32_t kCouleursMenu = 10;
inline constexpr int32_t kIdCouleurDefaut = 32079;
// The value list (and a check-box column's two values), and the rating options (one star first).
inline constexpr int32_t kIdValeurListe = 29900;
inline constexpr int32_t kValeursListeMax = 10;
inline constexpr int32_t kIdNotation = 32022;
inline constexpr int32_t kEtoilesMax = 10;

// Texts.
inline constexpr int32_t kTextColumns = 3937;
inline constexpr int32_t kTextCut = 1947;
inline constexpr int32_t kTextCopyCells = 1946;
inline constexpr int32_t kTextCopyRow = 4101;
inline constexpr int32_t kTextCopyRows = 4166;
inline constexpr int32_t kTextCopyColumnTransposed = 5619;
inline constexpr int32_t kTextCopyColumnsTransposed = 5618;
inline constexpr int32_t kTextCopyCell = 4102;
inline constexpr int32_t kTextCopyAll = 2639;
inline constexpr int32_t kTextPaste = 1948;
inline constexpr int32_t kTextZoom100 = 8083;
inline constexpr int32_t kTextMultiline = 7328;
inline constexpr int32_t kTextLog = 4670;
inline constexpr int32_t kTextPrint = 4671;
// The exports' labels: in a table, then in a looper or a tree view; each with the program that Windows associates
// with the file type or without one.
inline constexpr int32_t kTextExportSpreadsheet = 1949;
inline constexpr int32_t kTextExportSpreadsheetAssociated = 4874;
inline constexpr int32_t kTextExportDocument = 1950;
inline constexpr int32_t kTextExportDocumentAssociated = 4873;
inline constexpr int32_t kTextExportXml = 2110;
inline constexpr int32_t kTextExportSpreadsheetList = 4681;
inline constexpr int32_t kTextExportSpreadsheetAssociatedList = 4875;
inline constexpr int32_t kTextExportDocumentList = 4682;
inline constexpr int32_t kTextExportDocumentAssociatedList = 4876;
inline constexpr int32_t kTextExportXmlList = 4683;
inline constexpr int32_t kTextChart = 4052;
inline constexpr int32_t kTextCopyColumn = 7323;
inline constexpr int32_t kTextCopyColumnTransposed2 = 7324;
inline constexpr int32_t kTextTotals = 4507;
inline constexpr int32_t kTextTotalSum = 4508;
inline constexpr int32_t kTextTotalAverage = 4509;
inline constexpr int32_t kTextTotalCount = 4510;
inline constexpr int32_t kTextTotalMinimum = 9039;
inline constexpr int32_t kTextTotalMaximum = 9040;
inline constexpr int32_t kTextRememberFilter = 7057;
inline constexpr int32_t kTextRememberSort = 7058;
inline constexpr int32_t kTextRememberBreaks = 8181;
inline constexpr int32_t kTextColours = 7663;
inline constexpr int32_t kTextColourReset = 7664;
inline constexpr int32_t kTextSearch = 5534;
inline constexpr int32_t kTextFilter = 5535;
inline constexpr int32_t kTextRemoveFilter = 5536;
// The filter kinds' labels in the filter sub-menu, "=" first (5537), then "!=" (5541) and the orderings (5546).
inline constexpr int32_t kTextFilterEqual = 5537;
inline constexpr int32_t kTextFilterStartsWith = 5538;
inline constexpr int32_t kTextFilterContains = 5539;
inline constexpr int32_t kTextFilterEndsWith = 5540;
inline constexpr int32_t kTextFilterDifferent = 5541;
inline constexpr int32_t kTextFilterNotStartsWith = 5542;
inline constexpr int32_t kTextFilterNotContains = 5543;
inline constexpr int32_t kTextFilterNotEndsWith = 5544;
inline constexpr int32_t kTextFilterGreater = 5546;
inline constexpr int32_t kTextFilterGreaterOrEqual = 5547;
inline constexpr int32_t kTextFilterLess = 5548;
inline constexpr int32_t kTextFilterLessOrEqual = 5549;
inline constexpr int32_t kTextFilterValue = 5567;
inline constexpr int32_t kTextFilterEmpty = 7183;
inline constexpr int32_t kTextFilterBetween = 7671;
inline constexpr int32_t kTextFilterChecked = 7670;
inline constexpr int32_t kTextFilterUnchecked = 7669;
inline constexpr int32_t kTextCheckAll = 9060;
inline constexpr int32_t kTextUncheckAll = 9061;

// Images.
inline constexpr int32_t kImageColumns = 6842;
inline constexpr int32_t kImageCut = 6840;
inline constexpr int32_t kImageCopy = 6838;
inline constexpr int32_t kImageCopyAll = 6841;
inline constexpr int32_t kImagePaste = 6839;
inline constexpr int32_t kImageTotals = 6837;
inline constexpr int32_t kImagePrint = 6827;
inline constexpr int32_t kImageExportSpreadsheet = 6832;
inline constexpr int32_t kImageExportSpreadsheetAssociated = 6835;
inline constexpr int32_t kImageExportDocument = 6834;
inline constexpr int32_t kImageExportDocumentAssociated = 6836;
inline constexpr int32_t kImageExportXml = 6833;
inline constexpr int32_t kImageChart = 6843;
inline constexpr int32_t kImageSearch = 6825;
inline constexpr int32_t kImageFilter = 6826;

// The mark of the columns sub-menu, by which the table finds it again in the menu it shows.
inline constexpr int32_t kMarqueMenuColonnes = 30000;
}  // namespace ox::table_menu

#endif  // CONTROLS_TABLE_TABLE_TABLE_MENU_COMMANDS_H
