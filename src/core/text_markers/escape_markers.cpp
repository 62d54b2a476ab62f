#include "core/text_markers/escape_markers.h"

#include <cwchar>

#include "core/strings/wide_string.h"

namespace {
// The section after the opening marker up to the closing one: its start and length, or false.
bool bTrouveSection(const wchar_t* texte, const wchar_t* ouverture, const wchar_t* fermeture, const wchar_t** debut,
                    size_t* longueur) {
  if (texte == nullptr) return false;
  const wchar_t* ouvre = wcsstr(texte, ouverture);
  if (ouvre == nullptr) return false;
  const wchar_t* apres = ouvre + wcslen(ouverture);
  const wchar_t* ferme = wcsstr(apres, fermeture);
  if (ferme == nullptr) return false;
  *debut = apres;
  *longueur = size_t(ferme - apres);
  return true;
}
}  // namespace

bool bContientMarqueC(const wchar_t* texte) { return texte && wcsstr(texte, ox::kMarqueC); }
bool bContientMarqueB(const wchar_t* texte) { return texte && wcsstr(texte, ox::kMarqueB); }

bool bExtraitEntreMarques(const wchar_t* texte, CChaine& destination, const wchar_t* ouverture,
                          const wchar_t* fermeture) {
  const wchar_t* debut = nullptr;
  size_t longueur = 0;
  if (!bTrouveSection(texte, ouverture, fermeture, &debut, &longueur)) return false;
  destination.AffecteN(debut, int32_t(longueur));
  return true;
}

bool bDecodeSectionMarqueK(const wchar_t* texte, std::wstring& section) {
  const wchar_t* debut = nullptr;
  size_t longueur = 0;
  if (!bTrouveSection(texte, ox::kMarqueK, ox::kMarqueK, &debut, &longueur)) return false;
  section.clear();
  for (size_t i = 0; i < longueur; ++i) {
    const wchar_t unite = debut[i];
    if (unite == L'\\' && i + 1 < longueur) {
      const wchar_t suivante = debut[i + 1];
      if (suivante == L'0' || suivante == L'\\' || suivante == L'n') {
        section += suivante == L'0' ? L'\0' : suivante == L'n' ? L'\n' : L'\\';
        ++i;
        continue;
      }
    }
    section += unite;
  }
  return true;
}

bool bExtraitMarqueV(const wchar_t* texte, CChaine& destination) {
  const wchar_t* debut = nullptr;
  size_t longueur = 0;
  if (!bTrouveSection(texte, ox::kMarqueV, ox::kMarqueV, &debut, &longueur)) return false;
  destination.AffecteN(debut, int32_t(longueur));
  // The first section with its markers, then a second section right after it.
  const std::wstring premiere = std::wstring(ox::kMarqueV) + std::wstring(debut, longueur) + ox::kMarqueV;
  const wchar_t* trouvee = wcsstr(texte, premiere.c_str());
  const wchar_t* suite = trouvee ? trouvee + premiere.size() : nullptr;
  const wchar_t* debut2 = nullptr;
  size_t longueur2 = 0;
  if (suite && bTrouveSection(suite, ox::kMarqueV, ox::kMarqueV, &debut2, &longueur2))
    destination.AjouteN(debut2, int32_t(longueur2));
  return true;
}

bool bExtraitMarqueA(const wchar_t* texte, CChaine* destination) {
  if (texte == nullptr || wcslen(texte) < 4 || wcsncmp(texte, ox::kMarqueA, 3) != 0) return false;
  const wchar_t* ferme = wcschr(texte + 3, L')');
  if (ferme == nullptr) return false;
  if (destination) destination->AffecteN(texte + 3, int32_t(ferme - (texte + 3)));
  return true;
}
