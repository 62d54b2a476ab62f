// The rows of a list of panes, kept apart from any window: which rows are designed and which were added at run
// time as copies of the template pane, where the template stands, how many panes were added, and what an add, an
// insertion or a deletion asks of the list that shows them (its growth, the panes it moves, the controls below it
// that follow). The control owns one and answers its `ProprietairePanneaux` requests.
#ifndef CONTROLS_LIST_PANES_PANE_ROWS_H_
#define CONTROLS_LIST_PANES_PANE_ROWS_H_

#include <stdint.h>

#include <vector>

class CXError;

namespace ox {

// Errors of the list of panes.
enum PaneListError : uint32_t {
  kErrorPaneListNoTemplate = 10465,     // %1 control name: a list of panes without a template pane
  kErrorPaneListFull = 10466,           // %1 control name, %2 the most added panes it holds
  kErrorPaneListRowOutside = 10467,     // %1 the row, %2 and %3 the first and last rows an added pane may take
  kErrorPaneListDescribedPane = 10468,  // %1 the row: a designed pane is not deleted
};
// Dynamic panes that one list may hold.
inline constexpr int32_t kMaxDynamicPanes = 300;
// No template.
inline constexpr int32_t kNoTemplate = -1;
// Ways a row is deleted: the host deletes it (its controls' windows go), or the pane is deleted for good (the
// window forgets its controls and the list shrinks).
inline constexpr int32_t kPaneDeleteByHost = 1;
inline constexpr int32_t kPaneDeleteForGood = 2;
// Flags of a move of the panes' controls: their native windows follow, their anchoring reference becomes the new
// position.
inline constexpr uint32_t kPaneMoveWindows = 1;
inline constexpr uint32_t kPaneMoveAnchoring = 2;

// What the rows ask of the list that shows them. Heights are device pixels at the list's DPI.
class ProprietairePanneaux {
 public:
  virtual ~ProprietairePanneaux() = default;
  // The list's name as messages show it.
  virtual const wchar_t* pszNomComplet() = 0;
  // The window is displayed for editing: the template is a row like the others and nothing grows.
  virtual bool bEdition() = 0;
  // The template's height and the default row height, at the list's DPI.
  virtual int32_t nHauteurModele() = 0;
  virtual int32_t nHauteurLigneDefaut() = 0;
  // A new row at that place, before the copy; false when the list refused it.
  virtual bool bInsereLigne(int32_t nLigne, int32_t nHauteur) = 0;
  // The template's controls copied into the pane of that row; false when a copy failed.
  virtual bool bCopieModele(int32_t nLigne) = 0;
  // The row's controls leave the window (by mode), then the row leaves the list.
  virtual void RetireLigne(int32_t nLigne, int32_t nMode) = 0;
  // The list grows (or shrinks, negative) and moves the controls below it (run time only).
  virtual void ModifieHauteur(int32_t nDelta) = 0;
  // The controls of the panes from that row on move vertically.
  virtual void DeplacePanneauxApres(int32_t nPremiere, int32_t nDelta, uint32_t nDrapeaux) = 0;
  // The detached template's controls move vertically (at run time, when rows before its place change).
  virtual void DeplaceModele(int32_t nDelta, uint32_t nDrapeaux) = 0;
  // The template's reference is let go (the list deleted the template's row).
  virtual void LacheModele() = 0;
  virtual void Redessine() = 0;
  // After a row's height or visibility changed: the list lays its rows out again and redraws the row; with
  // `bControles`, the row's controls are shown or hidden by where they now stand.
  virtual void ApresChangementLigne(int32_t nLigne, bool bControles) = 0;
  // A row whose height was set now: its pane's controls follow the change of height.
  virtual void AjustePanneau(int32_t nLigne, int32_t dy) = 0;
};

// Why a row's height changes: its pane's windows were made, the row changed, the height was set now, the pane was
// inserted (nothing moves), the host set it.
enum class RaisonHauteur : int32_t { Fenetres = 2, LigneModifiee = 3, Immediate = 4, Insertion = 5, Hote = 6 };

// A row: a designed pane or an added one, its height at the list's DPI and whether it is hidden.
struct RangeePanneau {
  bool bDecrit = true;
  int32_t nHauteur = 0;
  bool bCache = false;
};

}  // namespace ox

class CRangeesPanneaux {
 public:
  explicit CRangeesPanneaux(ox::ProprietairePanneaux& proprietaire) : m_proprietaire(proprietaire) {}

  int32_t nGetNbLignes() const { return int32_t(m_rangees.size()); }
  const ox::RangeePanneau& Rangee(int32_t nLigne) const { return m_rangees[size_t(nLigne)]; }
  int32_t nGetPositionModele() const { return m_nPositionModele; }
  int32_t nGetNbDynamiques() const { return m_nNbDynamiques; }
  bool bAModele() const { return m_bModele; }
  // The list started empty at its first display (its height was below a pixel).
  void SetDebutVide(bool bVide) { m_bDebutVide = bVide; }
  bool bDebutVide() const { return m_bDebutVide; }
  // The first display at run time, with the list's client height then: without an added pane, the list gives
  // back the template's place designed in the window. Answers the client height after that, which the list keeps
  // as its height at first display; a list that has it already (`nHauteurInitiale` not -1) changes nothing.
  int32_t nPremierAffichage(int32_t nHauteurInitiale, int32_t nHauteurClient);

  // Rows read from the description: the designed panes, then the template at its position (a row of its own only
  // while the window is displayed for editing).
  void AjouteRangeeDecrite(int32_t nHauteur);
  void SetModele(int32_t nPosition, bool bPresent, int32_t nHauteur);
  // The host's setting of the template position, kept within the rows.
  void SetPositionModele(int32_t nPosition);
  // The host names the row that holds the template (-1: none); the list holds that row's pane as the template.
  void DesigneModele(int32_t nPosition);
  // The host's rows: one inserted at a row (the template's place follows it down).
  void InsereRangee(int32_t nLigne, const ox::RangeePanneau& rangee);
  // The list's rows moved, swapped or sorted: row i is row `nouvelles[i]` now (a permutation of the rows). The
  // template's place follows the row that stood there.
  void Renumerote(const std::vector<int32_t>& nouvelles);
  // Everything goes: the rows, the template, the count of added panes.
  void Vide();

  // The language's operations: a pane added after the last added one, or inserted at a 0-based row among the
  // added ones; the row, or -1 with the error set.
  int32_t nAjoutePanneau(CXError* pclErreur);
  int32_t nInserePanneau(int32_t nLigne, CXError* pclErreur);
  // Only an added pane is deleted; false with the error set for a designed one, false without one for no row.
  bool bSupprimePanneau(int32_t nLigne, CXError* pclErreur);
  // Every added pane, from the last.
  void SupprimePanneauxDynamiques();
  // A row deleted by the host (mode 1) or for good (mode 2).
  void SupprimeLigne(int32_t nLigne, int32_t nMode);
  // Whether a row may be deleted: only an added pane.
  bool bLigneSupprimable(int32_t nLigne) const;
  // A row's height changed: at run time the list grows by the difference (but for the windows' creation), the
  // panes after it follow when the height was set now or by the host, and a height set now moves the pane's own
  // controls too.
  void ChangeHauteurLigne(int32_t nLigne, int32_t nNouvelle, ox::RaisonHauteur raison);
  // A pane shown or hidden at run time: the list grows or shrinks by its row and the panes after it follow. The
  // same visibility again changes nothing but the controls' windows.
  void MontrePanneau(int32_t nLigne, bool bVisible);
  // The height of the list without rows: the template's at run time, a default row's otherwise.
  int32_t nHauteurVideListe();

 private:
  // The panes from that row on move; their windows follow while the window is edited, and at run time the
  // detached template follows a change before its place.
  void DeplacePanneaux(int32_t nPremiere, int32_t nDelta, uint32_t nDrapeaux);

  ox::ProprietairePanneaux& m_proprietaire;
  std::vector<ox::RangeePanneau> m_rangees;
  int32_t m_nPositionModele = ox::kNoTemplate;
  int32_t m_nNbDynamiques = 0;
  bool m_bModele = false;
  int32_t m_nHauteurModele = 0;
  bool m_bDebutVide = false;
};

namespace ox {
// A control that may follow a list of panes down when the list grows.
struct ChampSousListe {
  int32_t x = 0, y = 0;      // its top-left corner in the list's container, device pixels
  bool bEstLaListe = false;  // the list itself
  bool bBarreAncrable = false;
  bool bMemeGroupe = false;  // shares a control group with the list
  bool bPlaceParConteneur = false;
  bool bGardeSaPlace = false;
  bool bEtat0 = false;  // bit 0 of its state flags
};
// Whether it moves: below the list's first-display bottom, right of x -30000 and less than 30000 pixels right of
// the list's left edge, and free to move.
// `nHauteurInitiale` is the list's height at first display (-1: the designed height is given instead).
bool bSuitLaListe(const ChampSousListe& champ, int32_t nGaucheListe, int32_t nHautListe, int32_t nHauteurInitiale,
                  int32_t nHauteurConcue);

}  // namespace ox

#endif  // CONTROLS_LIST_PANES_PANE_ROWS_H_
