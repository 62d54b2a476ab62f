// The optional list of style items that a window's description may carry.
#ifndef DRAW_STYLES_STYLE_LIST_H_
#define DRAW_STYLES_STYLE_LIST_H_

#include <stdint.h>

#include <vector>

class CFluxMemoire;

namespace ox {
inline constexpr uint32_t kStyleListRecordVersion = 1;
}  // namespace ox

// A table of 32-bit style items. Its record is a version word, the count and the items.
class CListeStyles {
 public:
  std::vector<int32_t>& Entrees() { return m_entrees; }
  const std::vector<int32_t>& Entrees() const { return m_entrees; }
  bool bVide() const { return m_entrees.empty(); }

  void Ecrit(CFluxMemoire& flux) const;
  // Replaces the items with those read; a record cut anywhere is an error and leaves the list as it was.
  void Lit(CFluxMemoire& flux);

 private:
  std::vector<int32_t> m_entrees;
};

#endif  // DRAW_STYLES_STYLE_LIST_H_
