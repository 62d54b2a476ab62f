// The breaks of a table: groups of consecutive rows that share the value of a column, each with a header zone above
// its first row and a footer zone below its last row. `CRuptureTable` is one break, `CZoneRupture` one of its two
// zones, and `ox::EtatRupturesTable` the table's own state for them.
#ifndef CONTROLS_TABLE_TABLE_TABLE_BREAKS_H_
#define CONTROLS_TABLE_TABLE_TABLE_BREAKS_H_

#include <windows.h>

#include <stdint.h>

#include <memory>
#include <vector>

#include "controls/base/container_table_holder.h"
#include "controls/base/control_container.h"
#include "controls/base/element.h"
#include "controls/base/property_table.h"
#include "controls/table/table/table_row_values_host.h"
#include "core/containers/growable_array.h"
#include "core/strings/wide_string.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_caption.h"

class CAppelProcedureVM;
class CCacheRupture;
class CChamp;
class CChampTable;
class CFluxMemoire;
class CRuptureTable;
class CZoneRupture;
class ISourceProcedureVM;

namespace ox {
// The element type of a zone and the type that a break answers.
inline constexpr int32_t kBreakZoneType = 65;
inline constexpr int32_t kBreakRecordType = 71;
// The zone record: its version, and the versions that a reader accepts.
inline constexpr uint32_t kBreakZoneVersion = 1005;
inline constexpr uint32_t kBreakZoneVersionLowest = 1001;
inline constexpr uint32_t kBreakZoneVersionHighest = 1100;
inline constexpr uint32_t kBreakZoneVersionFrameBefore = 1002;  // the frame came before the block size
inline constexpr uint32_t kBreakZoneVersionOldFrame = 1003;     // a block of this size holds an old plain frame
inline constexpr uint32_t kBreakZoneOldFrameBlock = 36;
inline constexpr uint32_t kBreakZoneVersionReserved = 1005;  // the reserved word follows the frame
// A new zone: 24 pixels high at 96 dpi, on the shade that follows the table's rows.
inline constexpr int32_t kBreakZoneHeight96 = 24;
inline constexpr uint32_t kBreakZoneShade = 0xF1000000;
// Bit of a header zone's reserved word: the header stays at the top while its group scrolls under it.
inline constexpr int32_t kBreakZonePinned = 0x1;
// The calculation state of a zone: never computed, nothing to compute, computed.
inline constexpr int32_t kBreakZoneNotComputed = 0;
inline constexpr int32_t kBreakZoneNothingToCompute = 1;
inline constexpr int32_t kBreakZoneComputed = 2;
// A zone whose state is this one is inactive.
inline constexpr int32_t kBreakZoneInactive = 1;
// The notification of the application's zone event (a footer to compute, a header to fill).
inline constexpr int32_t kBreakZoneEvent = 0x15;

// Row marks of the breaks (the flags word of a memory row).
inline constexpr uint32_t kRowBreakValuesComputed = 0x40;
inline constexpr uint32_t kRowInCollapsedGroup = 0x400;
inline constexpr uint32_t kRowCollapsedFirst = 0x1000;
inline constexpr uint32_t kRowCollapsedLast = 0x2000;
inline constexpr uint32_t kRowCollapsedMarks = kRowInCollapsedGroup | kRowCollapsedFirst | kRowCollapsedLast;
inline constexpr uint32_t kRowInsertedInGroup = 0x4000;

// The flags of `CChampTable::bEstBorne`: a start (else an end), and even when the zone is not shown.
inline constexpr uint32_t kBreakStart = 0x1;
inline constexpr uint32_t kBreakEvenHidden = 0x2;
// The modes of the header heights and rectangles: the whole gap, below the pinned headers, the pinned headers only.
inline constexpr int32_t kBreakGapWhole = 0;
inline constexpr int32_t kBreakGapBelowPinned = 1;
inline constexpr int32_t kBreakGapPinnedOnly = 2;
// The flags of `CChampTable::ChangeEtatGroupe`: bit 1 leaves the rows and the scroll range as they are.
inline constexpr uint32_t kBreakChangeNoLayout = 0x2;
// The modes of `CChampTable::SupprimeRupture`: the zones stay attached; detached; detached and out of the focus
// lists too.
inline constexpr intptr_t kBreakRemoveKeep = 0;
inline constexpr intptr_t kBreakRemoveDetach = 1;
inline constexpr intptr_t kBreakRemoveFocus = 2;
// The row that parks every zone control out of sight, and the place where they are parked.
inline constexpr int64_t kBreakRowNone = -2;
inline constexpr int32_t kBreakParkedAt = -4000;
// The collapse box of a header: 5 pixels from the zone's left at 96 dpi, 9 pixels square.
inline constexpr int32_t kBreakBoxMargin96 = 5;
inline constexpr int32_t kBreakBoxSide96 = 9;
// The automatic feature that the break-state memory needs, and its settings.
inline constexpr int32_t kFeatureBreakMemory = 32110;
inline constexpr wchar_t kSettingBreakMemory[] = L"MemoriseEtatRupture";
inline constexpr wchar_t kSettingBreakState[] = L"EtatRupture";
// The record of a break in the table's description: the break block's first word.
inline constexpr uint32_t kBreakBlockWord = 1012;
// The element that names a zone at a row: its type and kind text.
inline constexpr int32_t kBreakZoneRowType = 54;
inline constexpr int32_t kBreakZoneRowKindText = 747;

// A pinned header shown at the top of the rows: the first row of its group, its level, and where it shows.
struct EnteteFixeTable {
  int64_t nLigne = -1;
  int32_t nNiveau = -1;
  RECT rect{};
};

// A break group about to open or close, as the table tells its control before and after the change: the group's
// first row, its level, whether it closes and the change's flags (`kBreakChangeNoLayout`...). A control that keeps
// its view in place notes there, before the change, the first row and offset to bring back after it.
struct ChangementGroupe {
  int64_t nLigne = -1;
  int32_t nNiveau = -1;
  bool bEnroule = false;
  uint32_t nDrapeaux = 0;
  bool bPlace = false;        // a place to bring back was noted
  bool bFait = false;         // and it was brought back
  int64_t nLigneRetour = -1;  // the first row to show
  int32_t nDecalage = 0;      // the pixel offset of that row
};

// The table's state for its breaks: the breaks in level order (level 0 the outermost), the pending footer update,
// the row and zone for which the zone controls are placed, and the flags of the walks over the zones.
struct EtatRupturesTable {
  CTableau<CRuptureTable*> tabRuptures{4};  // one reference on each
  int32_t bPiedEnAttente = 0;               // a footer computation is pending
  int64_t nLignePiedEnAttente = -1;
  int64_t nDerniereLigneRupture = -1;
  int64_t nLignePlacee = kBreakRowNone;  // the zone controls are placed for this row
  int64_t nLigneZonesRemplies = -1;      // the zones' bound controls show this row's groups
  CZoneRupture* pclZonePlacee = nullptr;
  int32_t bBoitesRepli = 1;         // the headers show collapse boxes
  int32_t bRemplissage = 0;         // the zone controls are being filled from a row
  int32_t bPlacement = 0;           // the zone controls are being placed
  int32_t bGarde = 0;               // the deferred footer update runs
  int32_t bTransmission = 0;        // a press over a zone goes on to one of its controls
  int32_t bSauvegardeSaisie = 0;    // the hosted controls' input state is being kept
  int64_t nLigneRestauration = -1;  // the row whose values they hold while it is given back
  // The answers of the rule already computed, kept only while a looper keeps a window for each row it shows; made
  // on the first question, destroyed whenever the rows change.
  CCacheRupture* pclCache = nullptr;
};
}  // namespace ox

// A header or footer zone of a break: a container of controls with a height (kept at 96 dpi), a frame that carries
// its background colour and image, and a reserved word whose bit `ox::kBreakZonePinned` pins a header. The zone
// answers the table's questions and forwards its controls' questions about windows and geometry to the table.
class IElementsConteneur;

class CZoneRupture : public CObjetElement, public ox::IProprietaireConteneur {
 public:
  // The resolution source given to the zone's style: its table's when a break makes the zone, none for the factory.
  explicit CZoneRupture(CSourceDPI* pclSource = nullptr);
  ~CZoneRupture() override;
  int32_t nGetType() const override { return ox::kBreakZoneType; }
  // A zone has no kind text of its own.
  int32_t nGetIdTexteType() const override { return 0; }
  OX_PROPERTY_TABLE
  // The zone's parent is its table (none before the zone is attached): its full name and data context go through
  // the table.
  CObjet* pclGetParent() override;
  // The zone's interface object `CInterfaceZoneRupture`, and the table of its controls inside it (made with the
  // interface object when asked first).
  void* OXTHISCALL pclCreeInterface() override;
  void* pclGetInterfaceConteneur() override;
  // The window that holds the zone is its table's (none before the zone is attached). The root's own query goes
  // through the zone's control, and a zone is none.
  CChamp* pclGetFenetreTable();
  // A name under the zone is looked up in its table: its columns, its breaks' zones and their controls. A zone that
  // no table holds answers its own name only.
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;
  // The zone's events: reset, the zone's own event (a footer to compute, a header to fill) and the generic one;
  // nothing in the second list.
  const int32_t* pnGetListeNumeros1() const override;

  // Attaches the zone to its break: the table is taken from the break.
  void SetRupture(CRuptureTable* pclRupture, bool bEntete, int32_t nIndice);
  // Gives the zone's style its table again: the style's frames load their pictures through the table's window.
  void AttacheStyle();
  CRuptureTable* pclGetRupture() const { return m_pclRupture; }
  CChampTable* pclGetTable() const { return m_pclTable; }
  bool bEstEntete() const { return m_bEntete != 0; }
  // The background is the default colour or none: the rows under the zone show through.
  bool bFondAbsent() const;
  // The height in pixels at the table's resolution, and its setter from pixels (the table moves what follows).
  int32_t nHauteurPixels();
  void SetHauteurPixels(int32_t nPixels);
  int32_t nGetHauteur96() const { return m_nHauteur; }
  void SetHauteur96(int32_t n) { m_nHauteur = n; }
  uint32_t nGetCouleurFond() const { return m_pclStyle->cadre().nCouleurFond; }
  void SetCouleurFond(uint32_t nCouleur);
  bool bEpinglee() const { return (m_nReserve & ox::kBreakZonePinned) != 0; }
  void SetEpinglee(bool b);
  int32_t nGetEtatZone() const { return m_nEtat; }
  int32_t nGetEtatCalcul() const { return m_nEtatCalcul; }
  CCadreLibelle& Cadre() { return m_pclStyle->cadre(); }
  CElementStyle& Style() { return *m_pclStyle; }
  CConteneurChamps& Conteneur() { return m_conteneur; }
  // The zone computes its calculated controls for a row (-1 for any column): 1 when done or nothing to do.
  int32_t bCalcule(int64_t nLigne, int32_t nColonne);
  // Tells the table's window of the zone's event, when the window asks for notifications.
  void Notifie(int32_t nCode);
  // The procedure that a header runs before a click on its collapse box changes its group: the zone holds the
  // source given from now on (null for none, the source held before is let go); the call that runs it, null when
  // the zone has none.
  void SetProcedure(ISourceProcedureVM* pclSource);
  CAppelProcedureVM* pclGetProcedure() const { return m_pclProcedure.get(); }
  // The zone's control of that name, or an object that the zone's index answers for it; null when none.
  CObjet* pclChercheChamp(const wchar_t* pszNom, int32_t nMode);
  // Moves every control of the zone down by dy pixels of the table's resolution: through its 96-dpi placement, by
  // its current vertical coordinate, or by its current and its anchoring reference's.
  void DecaleChamps(int32_t dy);
  void DecaleChampsCourants(int32_t dy);
  void DecaleChampsEtReferences(int32_t dy);
  // Moves every control of the zone down by dy96 at 96 dpi, as a description places it: its current place and its
  // anchoring reference follow by the same distance at the table's resolution.
  void DecaleChampsDescription(int32_t dy96);
  // Moves every control of the zone sideways by dx pixels of the table's resolution: its place in the zone, its
  // current place and its anchoring reference alike.
  void DecaleChampsLateralement(int32_t dx);
  // Adds the zone's controls to a list, each with the controls that it contains, or its own controls only.
  void AjouteChampsDans(ox::ReferenceSnapshot<CChamp>& liste) const { m_conteneur.CopieDescendants(liste); }
  void AjouteChampsDansListe(ox::ReferenceSnapshot<CChamp>& liste) const { m_conteneur.CopieListeChamps(liste); }
  // Gives every control its window under the table's.
  void CreeFenetresChamps(HWND hParent);
  // Gives every control the parent window; with a registering window the controls also join its list of controls,
  // or leave it when the parent window is null.
  void SetFenetreChamps(CChamp* pclFenetre, CChamp* pclFenetreInscription);
  void DetruitFenetres();

  // The zone record.
  void Ecrit(CFluxMemoire& flux);
  void Lit(CFluxMemoire& flux);

  // ---- ox::IProprietaireConteneur: the table answers for the zone.
  CChamp* pclGetChampProprietaire() override;
  // The keyboard leaves the zone past its last control (forwards) or its first (backwards): the table takes it on.
  bool bDonneFocusPremier(int32_t nMode) override;
  bool bDonneFocusDernier() override;
  bool bProprietaireVisible() override;
  HWND hGetHwndProprietaire() override;
  void AjouteOrigineClient(POINT& point) override;
  // The zone's controls show its table's rows: the table's own row element (none before the zone is attached).
  void* pclGetElementLigneListe(int64_t nIndice, CXError* pclErreur) override;
  // The zone is the caret-and-selection element of its controls; its table hosts it.
  CObjet* pclGetElementPositionSelection() override { return this; }
  // A control added takes the table's window (unless `ox::kOptionKeepWindow` is set) and the table as its owner,
  // then joins that window's list of controls as any container's child does; once removed, it has no owner, and no
  // window unless it keeps it.
  void PrepareAjout(CChamp& champ, uint32_t nOptions) override;
  void TermineRetrait(CChamp& champ, uint32_t nOptions) override;

 private:
  CConteneurChamps m_conteneur;
  CChampTable* m_pclTable = nullptr;
  CRuptureTable* m_pclRupture = nullptr;
  int32_t m_bEntete = 1;
  int32_t m_nIndice = -1;
  int32_t m_nHauteur = ox::kBreakZoneHeight96;
  CElementStyle* m_pclStyle;                // owned: one reference
  CTableConteneurRetenue m_tableControles;  // the table of the interface object
  int32_t m_nReserve = 0;
  int32_t m_nEtatCalcul = ox::kBreakZoneNotComputed;
  int32_t m_nEtat = 0;
  std::unique_ptr<CAppelProcedureVM> m_pclProcedure;  // holds the procedure's source
};

// One break of a table: its two zones, whether each is shown, the column or data item whose value defines the
// groups, and whether the language added it. Counted: the table holds one reference. It keeps its zones' controls'
// per-row values in the table's hidden attribute columns, as the row host of the member elements that name one of
// those controls at a row.
class CRuptureTable final : public CHoteValeursTable {
 public:
  explicit CRuptureTable(CChampTable* pclTable);
  CRuptureTable(const CRuptureTable&) = delete;
  CRuptureTable& operator=(const CRuptureTable&) = delete;

  void AjouteReference() { ++m_nReferences; }
  void Libere();
  int32_t nGetType() const { return ox::kBreakRecordType; }

  CZoneRupture& Entete() { return *m_pclEntete; }
  CZoneRupture& Pied() { return *m_pclPied; }
  CZoneRupture& Zone(bool bEntete) { return bEntete ? *m_pclEntete : *m_pclPied; }
  CChampTable* pclGetTable() override { return m_pclTable; }
  // Attaches the break to a table at a level: both zones follow.
  void Attache(CChampTable* pclTable, int32_t nIndice);
  // The column of the break: the forced column, else the resolved or described one while the table has it; -1.
  int32_t nGetColonne() const;

  // The top band when it answers to the name, else a control of it by that name; then the same for the bottom band.
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode);
  // Appends every control of the shown header, then of the shown footer.
  void CollecteChamps(std::vector<CChamp*>& champs);
  // Both zones' controls get their windows on a parent window, or lose them when it is null.
  void AttacheBandes(HWND hParent);
  // Both zones' controls leave the list of the window that may list them (none for none) and take the new window,
  // whose list they join (none: they have no window).
  void SuitFenetre(CChamp* pclAncienne, CChamp* pclNouvelle);

  // The break record of the table's description.
  void SauveDescription(CFluxMemoire& flux);
  void ChargeDescription(CFluxMemoire& flux);

  // ---- CHoteValeursTable: the zone controls' slots are the table's attribute columns; a write shows at once in
  // the zones that the table shows for that row. The break places no control per row.
  void SetValeurCellule(int32_t nIndice, int64_t nLigne, const CValeur& valeur) override;
  void GetXEnfantLigne(CChamp* pclChamp, int64_t nLigne, CValeur& valeur) override;

  int32_t bEnteteAffiche = 1;
  int32_t bPiedAffiche = 1;
  CChaine sRubrique;  // the item whose value defines the groups; empty: the column below
  int32_t nColonne = -1;
  int32_t bEnteteSecond = 1;  // the zones' second flags (their property 74)
  int32_t bPiedSecond = 1;
  int32_t nColonneResolue = -1;  // the column found for the item name, -1 until then
  int32_t bParProgramme = 0;     // added by the language

 private:
  ~CRuptureTable();

  int32_t m_nReferences = 1;
  CZoneRupture* m_pclEntete = nullptr;  // one reference each
  CZoneRupture* m_pclPied = nullptr;
  CChampTable* m_pclTable = nullptr;
};

// A break zone at a row, as the language writes "row.zone": its controls are members of that row, and it tells
// whether the row lies in a collapsed group of the zone's break. It holds a reference on the zone.
class CElementZoneRuptureLigne : public CObjetElement {
 public:
  CElementZoneRuptureLigne(CZoneRupture* pclZone, int64_t nLigne);
  ~CElementZoneRuptureLigne() override;
  int32_t nGetType() const override { return ox::kBreakZoneRowType; }
  int32_t nGetIdTexteType() const override { return ox::kBreakZoneRowKindText; }
  OX_PROPERTY_TABLE

  // "row.zone.control": a new member element of the control at the row, without a reference; null for a name that
  // names no control of the zone, or once the zone has left its table.
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override;
  CZoneRupture* pclGetZone() const { return m_pclZone; }
  int64_t nGetLigne() const { return m_nLigne; }
  // The row lies in a collapsed group of the zone's break; false while the zone is hidden.
  bool bReplie() const;

 private:
  CZoneRupture* m_pclZone;
  int64_t m_nLigne;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_BREAKS_H_
