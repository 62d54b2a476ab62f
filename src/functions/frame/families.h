// The families of language functions that the table gathers; each is defined beside its bodies.
#ifndef FUNCTIONS_FRAME_FAMILIES_H
#define FUNCTIONS_FRAME_FAMILIES_H

#include "functions/frame/function_table.h"

namespace ox::fn {
// Functions that the VM or another component carries out, with the syntaxes that the library declares for them.
extern const Famille kFamilleRedirections;
// Message, question and dialog boxes (dialogs/boxes).
extern const Famille kFamilleBoites;
// Dialog boxes with buttons of the programmer's choice (dialogs/boxes).
extern const Famille kFamilleDialogues;
// Lookups of windows and controls by name or state (functions/lookups).
extern const Famille kFamilleRecherche;
// Opening, closing, size, position and state of windows (functions/windows).
extern const Famille kFamilleFenetres;
// Windows opened as the pop-up of a control, waited for (functions/windows).
extern const Famille kFamillePopups;
// Controls made, copied and deleted at run time (functions/controls).
extern const Famille kFamilleChamps;
// The pages of paged internal-window controls added, inserted, deleted, counted and gone to (functions/controls).
extern const Famille kFamillePagesFenInterne;
extern const Famille kFamilleListePanneaux;
// The dynamic panes of tab controls opened, closed, listed in their configuration text and counted
// (functions/controls).
extern const Famille kFamilleOngletsDynamiques;
// Options, sub-menus and separators of the windows' menus (functions/menus).
extern const Famille kFamilleMenus;
// Walks through the objects of a window, occurrence counts and current indexes (functions/controls).
extern const Famille kFamilleEnumeration;
// The MDI frame and its children (functions/mdi).
extern const Famille kFamilleMDI;
// Waits that keep the windows alive, and the wait cursor (functions/waiting).
extern const Famille kFamilleAttente;
// The status bar's messages, panes and gauge (functions/status).
extern const Famille kFamilleBarreEtat;
// Toasts shown and closed (dialogs/toasts).
extern const Famille kFamilleToasts;
// Searches of the texts of a window's controls, their highlights and occurrences (functions/search).
extern const Famille kFamilleRechercheTexte;
// The running window's title and a window's background text (functions/titles).
extern const Famille kFamilleTitres;
// Codes of the marked-up text syntax built as strings (functions/markup).
extern const Famille kFamilleBalises;
// Application display settings (effects, greying) and window utilities (functions/display).
extern const Famille kFamilleAffichage;
// The series of automatic colours handed to the application (functions/display).
extern const Famille kFamilleCouleursAutomatiques;
// The keyboard focus given to a control, a column or a window (functions/focus).
extern const Famille kFamilleFocus;
// Actions of the automatic features run on an object, and numbered features forbidden for an object or the
// application (functions/features).
extern const Famille kFamilleFonctionnalites;
// The focused control, a window's current control, an object's parent and a control's pane (functions/controls).
extern const Famille kFamilleDesignations;
// The mouse position of the running event, and the control under the mouse cursor or a point (functions/pointer).
extern const Famille kFamilleSousPoint;
// Controls shown, hidden, greyed out and moved with an animation, and the application's switch (functions/animation).
extern const Famille kFamilleAnimations;
// The application's or a window's protection of its data from exports and screen captures (functions/protection).
extern const Famille kFamilleProtection;
// A control given the look of a style template's model control (functions/templates).
extern const Famille kFamilleGabarits;
// A window's form copied to the clipboard and pasted back (functions/form_copy).
extern const Famille kFamilleCopieFormulaire;
// The scrollable size of a window and the scroll-bar controls that a control carries (functions/scrolling).
extern const Famille kFamilleDefilement;
// Window messages sent and posted, beeps and system sounds, the count of open windows (functions/messages).
extern const Famille kFamilleMessages;
// Bound data moved between windows and their data items, and control values reset.
extern const Famille kFamilleDonneesLiees;
// The rows of the list-like controls added, inserted, changed, deleted, counted and selected (functions/lists).
extern const Famille kFamilleLignesListe;
// The list-like controls scrolled, searched, sorted, coloured and rearranged, and a combo box's list (functions/lists).
extern const Famille kFamilleAffichageListe;
// The rows of the tables added, inserted, changed, deleted, moved and saved, what lies under a point and the
// numbered columns (functions/tables).
extern const Famille kFamilleLignesTable;
// The looper's rows, attributes, searches and point information (functions/tables).
extern const Famille kFamilleZoneRepetee;
// The tables sorted, their columns described, frozen and entered (functions/tables).
extern const Famille kFamilleTriTable;
extern const Famille kFamilleRupturesTable;
// The rows of a table deleted, counted and displayed, and the record behind its current row (functions/tables).
extern const Famille kFamilleAffichageTable;
// Where a table's columns are shown, their moves, and the table's current sort (functions/tables).
extern const Famille kFamillePlaceColonnes;
// The effect of a drop, the formats of its data read, and formats put on a drag that the code starts
// (functions/drag_drop).
extern const Famille kFamilleDonneesGlisser;
// The selected columns and cells of a table, the selected rows of a tree view, the selection put in row order
// (functions/tables).
extern const Famille kFamilleSelectionTable;
extern const Famille kFamilleFiltresTable;
// The columns of the tables grouped under captions, a refresh and a load of extra rows marked as running, and the
// tables linked to a data source (functions/tables).
extern const Famille kFamilleGroupesTable;
// The items of the tree views added, changed, moved, walked through, searched, expanded and selected by path
// (functions/trees).
extern const Famille kFamilleArbres;
// The nodes of the hierarchical tables added, inserted, deleted and read by row or path (functions/trees).
extern const Famille kFamilleTablesHierarchiques;
// The rows of an edit's pop-up list, and the list opened and closed (functions/edits).
extern const Famille kFamillePopupsSaisie;
extern const Famille kFamilleTexteRiche;
extern const Famille kFamilleZonesSaisie;
// The separators of the numeric masks and the date edit's calendar (functions/edits).
extern const Famille kFamilleSaisieMasques;
// The ends of a shape control's line moved to points of its window (functions/controls).
extern const Famille kFamilleFormes;
// The items of a tree map added, found, counted, highlighted and deleted (functions/controls).
extern const Famille kFamilleTreeMap;
// The options of check boxes and radio buttons added, inserted, deleted and counted (functions/controls).
extern const Famille kFamilleOptions;
// Words checked, suggested and ignored by the spell checker (functions/spelling).
extern const Famille kFamilleOrthographe;
// A control's drawing saved as a picture, pictures described, copied and tinted, and the animation of labels and
// images chosen by name (functions/pictures).
extern const Famille kFamilleImages;
}  // namespace ox::fn

#endif  // FUNCTIONS_FRAME_FAMILIES_H
