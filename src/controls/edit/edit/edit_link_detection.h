// Finding web addresses and file paths in an edit's text: where a link starts and how far it runs. The text is
// looked at from a position on; whether a path exists is asked of the caller, which keeps the answers.
#ifndef CONTROLS_EDIT_EDIT_EDIT_LINK_DETECTION_H_
#define CONTROLS_EDIT_EDIT_EDIT_LINK_DETECTION_H_

#include <stdint.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ox {
// Whether the file or folder of a path exists.
using CheminExiste = std::function<bool(std::wstring_view)>;

// The longest path that is a link, and the fewest units of a path link and of a web address after its prefix.
inline constexpr int32_t kLongueurMaxCheminLien = 260;
inline constexpr int32_t kLongueurMinCheminLien = 6;
inline constexpr int32_t kLongueurMinAdresseLien = 7;
// A detection run adds no links once this many zones exist.
inline constexpr int32_t kZonesLiensMax = 1000;

// A web address or a path that starts the text; its length (quotes included) in nLongueur.
bool bDetecteLien(std::wstring_view texte, const CheminExiste& existe, int32_t& nLongueur);
// The address after a web prefix of nPrefixe units.
bool bDetecteURL(std::wstring_view texte, int32_t nPrefixe, int32_t& nLongueur);
// A path from nDebut on: after "\\" (bUNC: a server and a share come first) or a drive's "X:\"; a text that starts
// with a double quote is a quoted path, whose length leaves both quotes out.
bool bDetecteChemin(std::wstring_view texte, bool bUNC, int32_t nDebut, const CheminExiste& existe, int32_t& nLongueur);

// A link found in a text: [nDebut, nDebut + nLongueur).
struct LienTrouve {
  int32_t nDebut = 0;
  int32_t nLongueur = 0;
};
// The links of a whole text that overlap none of the zones given (which the caller keeps), in order; the scan
// ends once the zones and the links found make kZonesLiensMax.
std::vector<LienTrouve> TrouveLiens(std::wstring_view texte, const std::vector<LienTrouve>& zones,
                                    const CheminExiste& existe);

}  // namespace ox

#endif  // CONTROLS_EDIT_EDIT_EDIT_LINK_DETECTION_H_
