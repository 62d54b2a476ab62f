// The message bar of a window: the cells it shows at the bottom of the window and their record.
#ifndef WINDOWS_MESSAGE_BAR_MESSAGE_BAR_H_
#define WINDOWS_MESSAGE_BAR_MESSAGE_BAR_H_

#include <stdint.h>

#include <vector>

#include "windows/native_window/native_window.h"

class CCaseBarreEtat;
class CChamp;
class CFluxMemoire;

namespace ox {
inline constexpr int32_t kMaxMessageBarCells = 256;
inline constexpr uint32_t kMessageBarRecordVersion = 1;
inline constexpr uint32_t kMessageBarRecordNewest = 101;
// The cell that a window gets when its description gives none.
inline constexpr wchar_t kDefaultCellName[] = L"Case1";
inline constexpr int32_t kDefaultCellWidth = 100;
inline constexpr uint32_t kDefaultCellColour = 0xF2000000;
inline constexpr int32_t kDefaultCellWeight = 1000;
}  // namespace ox

// The native status bar of a window and its cells. The window makes one with itself and keeps it for its life;
// the native status window exists only while the window shows its message bar. The bar owns its cells.
class CBarreMessage : public CFenetreWinAutonome {
 public:
  explicit CBarreMessage(CChamp* pclFenetre);
  ~CBarreMessage() override;

  // A new cell (a width below 0 counts as 0) with its name and text colour; its index, or -1 when the bar already
  // has 256 cells.
  int32_t nAjouteCase(const wchar_t* pszNom, int32_t nLargeur, uint32_t nCouleurTexte);
  // When the bar has no cell: the cell "Case1" that fills the bar, with the given identifier.
  void AjouteCaseParDefaut(uint64_t nIdentifiant);
  // The index of the first cell with that name (case-insensitive), or -1.
  int32_t nChercheCase(const wchar_t* pszNom) const;
  int32_t nIndiceCase(const CCaseBarreEtat* pclCase) const;
  int32_t nCaseDeGenre(int32_t nGenre) const;
  // The cell, or null outside 0 .. count - 1.
  CCaseBarreEtat* pclGetCase(int32_t nIndice) const;
  int32_t nGetNbCases() const { return static_cast<int32_t>(m_cases.size()); }
  // Releases every cell.
  void VideCases();

  // The record of the cells in the window's description; reading replaces the cells.
  void Ecrit(CFluxMemoire& flux);
  void Lit(CFluxMemoire& flux);

  CChamp* pclGetFenetre() const { return m_pclFenetre; }
  int32_t bAffichee = 0;     // the window shows its message bar
  int32_t bAutomatique = 1;  // the window manages the bar itself

 private:
  CChamp* m_pclFenetre;  // not a reference
  std::vector<CCaseBarreEtat*> m_cases;
};

#endif  // WINDOWS_MESSAGE_BAR_MESSAGE_BAR_H_
