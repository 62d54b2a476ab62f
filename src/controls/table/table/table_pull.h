// Pull-to-refresh of a table: its settings, and the names and numbers of the pull zone.
#ifndef CONTROLS_TABLE_TABLE_TABLE_PULL_H_
#define CONTROLS_TABLE_TABLE_TABLE_PULL_H_

#include <stdint.h>

#include "core/strings/wide_string.h"

class CFluxMemoire;

namespace ox {
// The pull zone's height at 96 dpi when its window asks for none.
inline constexpr int32_t kPullZoneHeight96 = 69;
// The options with which the pull window is asked for, first and again when the first did not load it.
inline constexpr uint32_t kPullWindowOptions = 0x24;
inline constexpr uint32_t kPullWindowOptionsAgain = 0x5;
// The display mode of the pull window while a refresh that the program signalled runs.
inline constexpr int32_t kPullWindowModeRefreshing = 3;
}  // namespace ox

// The pull-to-refresh settings of a table, which the table owns while the feature is described: whether it is on
// and the internal window that shows the pull zone (empty for the library's default).
class CParamTirerRafraichir {
 public:
  int32_t bActif() const { return m_bActif; }
  void SetActif(int32_t bActif) { m_bActif = bActif; }
  const wchar_t* pszGetNomFenetre() const { return m_sNomFenetre.pszOuVide(); }
  void SetNomFenetre(const wchar_t* pszNom) { m_sNomFenetre.Affecte(pszNom ? pszNom : L""); }
  static const wchar_t* pszGetNomFenetreDefaut() { return L"FI_PULL_TO_REFRESH"; }

  // The record in the table's description: its version, a block size patched after writing, the enabled word and
  // the window's name. The reader skips the version and, when the size is not 0, what a later version added after
  // the fields it knows; a size that the stream cannot hold, or one shorter than the fields, raises 10011.
  void Ecrit(CFluxMemoire& flux) const;
  void Lit(CFluxMemoire& flux);

 private:
  int32_t m_bActif = 0;
  CChaine m_sNomFenetre;
};

#endif  // CONTROLS_TABLE_TABLE_TABLE_PULL_H_
