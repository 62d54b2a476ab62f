// CDispositionTitres: a table's titles laid out on several lines, group titles above the column titles, like the
// merged header cells of a spreadsheet; CCelluleTitre: one cell of that grid.
#ifndef CONTROLS_TABLE_TABLE_TABLE_TITLES_LAYOUT_H_
#define CONTROLS_TABLE_TABLE_TABLE_TITLES_LAYOUT_H_

#include <windows.h>

#include <stdint.h>

#include "core/containers/growable_array.h"
#include "core/strings/wide_string.h"
#include "draw/frames/frame_caption_extended.h"

class CChampTable;
class CColonne;
class CDispositionTitres;
class CFluxMemoire;
class CTampon;

namespace ox {
// The stored form of a title layout, and the version that brought the cells' own frames.
inline constexpr uint32_t kTitlesLayoutVersion = 1002;
inline constexpr uint32_t kTitlesLayoutVersionFrames = 1002;
inline constexpr int32_t kTitlesLayoutGrowStep = 20;
// A total height that leaves each line the table's title height.
inline constexpr int32_t kTitlesLayoutLineHeights = -1;
// The flags of a title cell: merged with the next position, with the next line; covered from the left, from above.
inline constexpr uint32_t kTitleMergedRight = 0x2;
inline constexpr uint32_t kTitleMergedDown = 0x4;
inline constexpr uint32_t kTitleCoveredLeft = 0x4000;
inline constexpr uint32_t kTitleCoveredAbove = 0x8000;
}  // namespace ox

// One cell of the title layout: its line and the column displayed at its position, its flags, its caption (a cell
// of the last line without one shows its column's title) and its own caption frame, which overrides parts of the
// table's title frame. Counted; the layout holds one reference.
class CCelluleTitre {
 public:
  CCelluleTitre(CDispositionTitres* pclDisposition, int32_t nLigne, int32_t nColonne, CColonne* pclColonne);
  CCelluleTitre(const CCelluleTitre&) = delete;
  CCelluleTitre& operator=(const CCelluleTitre&) = delete;

  void AjouteReference() { ++m_nReferences; }
  void Libere();

  // Shown unless covered from the left or from above.
  bool bAffichee() const { return !(nDrapeaux & (ox::kTitleCoveredLeft | ox::kTitleCoveredAbove)); }
  // The caption to draw: its own, else on the last line its column's title.
  const wchar_t* pszGetLibelle() const;
  // Takes the column now displayed at its position; a new top cell starts plain.
  void Initialise();

  int32_t nLigne;
  int32_t nColonne;  // the display position
  CColonne* pclColonne;
  CDispositionTitres* pclDisposition;
  uint32_t nDrapeaux = 0;
  CChaine sLibelle;
  CCadreLibelleEtendu cadre;

 private:
  ~CCelluleTitre() = default;
  int32_t m_nReferences = 1;
};

// What a walk over the shown title cells calls for each: the cell and its rectangle; false stops the walk.
class VisiteurTitres {
 public:
  virtual bool bVisite(CCelluleTitre& cellule, const RECT& rect) = 0;

 protected:
  ~VisiteurTitres() = default;
};

// The grid of title cells, one per line and display position; the bottom line holds the column titles and lines
// are added and removed at the top. It follows the table's columns (`SynchroniseColonnes`, `DeplaceColonne`),
// walks its shown cells for the painter and the hit test, and is kept in the table's description. Counted,
// created with one reference that the table holds.
class CDispositionTitres {
 public:
  // A one-line grid over the table's columns.
  explicit CDispositionTitres(CChampTable* pclTable);
  CDispositionTitres(const CDispositionTitres&) = delete;
  CDispositionTitres& operator=(const CDispositionTitres&) = delete;

  // ---- The operations that the table and the painter use.
  void AjouteReference() { InterlockedIncrement(&m_nReferences); }
  void Libere();
  int32_t nGetNbLignes() const { return m_tabLignes.nNombre(); }
  // Grows or shrinks the grid at its top, then the table lays its titles out again.
  void SetNbLignes(int32_t n);
  int32_t nGetNbColonnes() const { return m_nNbColonnes; }
  // The cell at a display position of a line, with a reference for the caller; the caller checks both.
  CCelluleTitre* pclGetCellule(int32_t nPosition, int32_t nLigne);
  void Sauve(CTampon& tampon);
  void Charge(const CTampon& tampon);
  // The rectangle of a shown cell, empty when it is not shown; and the shown cell at a point.
  void GetRectCellule(int32_t nPosition, int32_t nLigne, RECT& rect);
  bool bCelluleEnPoint(int32_t x, int32_t y, int32_t& nPosition, int32_t& nLigne);

  // ---- The table's own operations.
  void AjouteLignes(int32_t n);
  void SupprimeLignes(int32_t n);
  // The table now has `nNbColonnes` columns; mode 1 with a position: the one at that position was removed.
  void SynchroniseColonnes(int32_t nNbColonnes, int32_t nMode, int32_t nPosition);
  // A column moved from one display position to another, one step (+1 or -1) at a time: the cells keep their
  // captions, flags and frames, their columns move.
  void DeplaceColonne(int32_t nDepuis, int32_t nVers, int32_t nPas);
  // Walks the shown cells line by line from the title area (moved by `decalage` when given).
  void Visite(VisiteurTitres& visiteur, const POINT* pDecalage);
  // One line's height and the grid's, in pixels.
  int32_t nGetHauteurLigne();
  int32_t nGetHauteur();
  // Whether some cell merges with or is covered by another.
  bool bAFusions() const;
  // Whether the cell lies on the last line or is merged down to it: then it is its column's title.
  bool bAtteintDerniereLigne(const CCelluleTitre& cellule) const;
  // The cell's size: the visible columns and the lines that it spans.
  SIZE GetTailleCellule(const CCelluleTitre& cellule);
  void Ecrit(CFluxMemoire& flux);
  void Lit(CFluxMemoire& flux);
  CChampTable* pclGetTable() const { return m_pclTable; }
  int32_t m_nHauteurTotale = ox::kTitlesLayoutLineHeights;  // at 96 dpi

 private:
  ~CDispositionTitres();
  using Ligne = CTableau<CCelluleTitre*>;
  Ligne* pclNouvelleLigne(int32_t nLigne);
  static void LibereLigne(Ligne* pclLigne);
  CColonne* pclColonneA(int32_t nPosition) const;
  // Reads the lines and cells of a record made for the grid's column count; false when it was made for another
  // count or holds no line (the block is then skipped).
  bool bLitCellules(CFluxMemoire& flux);
  bool bVisiteLigne(VisiteurTitres& visiteur, Ligne& ligne, const RECT& zone, int32_t& x, int32_t& y);

  volatile LONG m_nReferences = 1;
  int32_t m_nNbColonnes = 0;
  CChampTable* m_pclTable;
  CTableau<Ligne*> m_tabLignes{ox::kTitlesLayoutGrowStep};
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_TITLES_LAYOUT_H_
