#include "draw/fonts/font_settings.h"

#include <wchar.h>

#include "bridge/context/text_hash_table.h"
#include "draw/text/text_style.h"

uint8_t gnJeuCaracteresApplication = ox::kAucunJeuForce;

namespace ox {
namespace {
constexpr int32_t kPointsParPouce = 72;
constexpr int32_t kPetitePoliceGrasse = 8;  // points at or below which a bold Chinese font grows
constexpr int32_t kCroissancePetitePolice = 2;
constexpr wchar_t kToutesPolices[] = L"*";
}  // namespace

ReglagesPolices& Polices() {
  static ReglagesPolices settings;
  return settings;
}

namespace {
bool bChercheRemplacement(CTableHachageTexte* table, const wchar_t* face, const wchar_t** replacement) {
  CTableHachage::Valeur value = 0;
  if (!table->bChercheValeur(CTableHachage::Cle(face), &value)) return false;
  // Each pair is {face text, replacement text}.
  const auto* pair = reinterpret_cast<const wchar_t* const*>(value);
  *replacement = pair ? pair[1] : nullptr;
  return true;
}
}  // namespace
}  // namespace ox

int32_t SubstituePolice(CTableHachageTexte* table, LOGFONTW& font) {
  const bool hasPairs = table && table->nNombre() > 0;
  if (font.lfWeight > FW_NORMAL && ox::nPageCodeExecution() == ox::kPageCodeChinoisSimplifie && hasPairs &&
      abs(MulDiv(font.lfHeight, ox::kPointsParPouce, 96)) <= ox::kPetitePoliceGrasse) {
    font.lfHeight += font.lfHeight < 0 ? -ox::kCroissancePetitePolice : ox::kCroissancePetitePolice;
  }
  if (!hasPairs) return 0;
  const wchar_t* replacement = nullptr;
  if (!ox::bChercheRemplacement(table, font.lfFaceName, &replacement) &&
      !ox::bChercheRemplacement(table, ox::kToutesPolices, &replacement)) {
    return 0;
  }
  wcsncpy(font.lfFaceName, replacement ? replacement : L"", LF_FACESIZE - 1);
  font.lfFaceName[LF_FACESIZE - 1] = 0;
  return 1;
}
