// CAnimationDeplacementColonne: the animated move of a column, whose gap opens where the column lands.
#ifndef CONTROLS_TABLE_TABLE_TABLE_COLUMN_MOVE_ANIMATION_H_
#define CONTROLS_TABLE_TABLE_TABLE_COLUMN_MOVE_ANIMATION_H_

#include <windows.h>

#include <stdint.h>

class CChampTable;

namespace ox {
// The table's value that carries the animation's progress, a real number from 0 to 1.
inline constexpr int32_t kTableValueColumnMoveRatio = 140021;
// The animation setting of a column move, and the run's duration when the setting gives none.
inline constexpr int32_t kTableColumnMoveAnimation = 31;
}  // namespace ox

// While a column is dragged by its title, the other columns part where it would land: at each new drop position a
// gap as wide as the column opens there while the gap left at the previous one (or the column itself, at the first
// step) closes, the progress moving from 0 to 1 on the window's timer. The painter and the titles read the
// geometry from the table (`AjusteLargeurDeplacement`, `AjustePositionDeplacement`). The release ends the run and
// the column goes to its destination. One per table, made on first request; counted.
class CAnimationDeplacementColonne {
 public:
  explicit CAnimationDeplacementColonne(CChampTable& table) : m_table(table) {}
  CAnimationDeplacementColonne(const CAnimationDeplacementColonne&) = delete;
  CAnimationDeplacementColonne& operator=(const CAnimationDeplacementColonne&) = delete;

  int32_t AjouteReference() { return ++m_nReferences; }
  int32_t nLibereReference();

  // A step of the drag of a column: the gap goes to the display position (before which the column would land; -1:
  // back to the column's own place). The first step starts the run from the column's place.
  void Avance(int32_t nColonne, int32_t nDestination);
  // The run ends where it is; the moving column and its destination stay for the caller, until `Oublie`.
  void TermineAnimation();
  void Oublie();
  // Whether the run is under way: started and not finished.
  bool bAnimationEnCours() const { return m_bEnCours && !m_bTermine; }
  // Whether a gap opens or closes before the display position: the destination's, or the opening's.
  bool bDansDeplacement(int32_t nPosition) const;
  // The progress, from the table's value 140021: the table is redrawn.
  void SetRatio(double dRatio);

  int32_t nGetColonne() const { return m_nColonne; }
  int32_t nGetDestination() const { return m_nDestination; }
  int32_t nGetOuverture() const { return m_nOuverture; }
  double dGetRatio() const { return m_dRatio; }
  bool bEnCours() const { return m_bEnCours != 0; }
  bool bTermine() const { return m_bTermine != 0; }

 private:
  ~CAnimationDeplacementColonne() = default;
  // The progress runs from 0 to 1 on the table's timer; at once when the application has its animations off.
  void LanceProgression();

  int32_t m_nReferences = 1;
  CChampTable& m_table;
  int32_t m_nColonne = -1;
  int32_t m_bEnCours = 0;
  int32_t m_bTermine = 0;
  int32_t m_nDestination = -1;
  double m_dRatio = -1.0;
  int32_t m_nOuverture = -1;
  // The run's start (GetTickCount) and duration in milliseconds.
  DWORD m_nDebut = 0;
  int32_t m_nDuree = 0;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_COLUMN_MOVE_ANIMATION_H_
