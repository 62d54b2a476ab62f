// Parsing a window designation and applying what it asks.
#include "functions/opening/window_designation.h"

#include <wchar.h>
#include <wctype.h>

#include "controls/base/control_geometry.h"
#include "windows/window/window.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"

namespace {

// Turns the text that designates a window into a bare name plus option bits and values, then
// writes those onto a window object. AnalyseNomOuverture strips the marker characters first, then
// splits what is left at its commas and equals sign. In pclOuvreFenetre the window is created from
// that name before AppliqueOptionsOuverture runs, so the designation's values replace those the
// new window already had. OptionsOuverture links the two steps, and its bits tell which values
// were given.
struct Marqueur {
  wchar_t cMarqueur;
  uint32_t nOption;
};
// The markers in the order they are looked for; U+0003 is only removed.
constexpr Marqueur kMarqueurs[] = {
    {L'\x1', ox::kOpeningOnTop},
    {L'\x2', ox::kOpeningTopmost},
    {L'\x4', ox::kOpeningUnused},
    {L'\x5', ox::kOpeningCodeFlag},
    {L'\x3', 0},
};
constexpr int32_t kOrdreZHaut = 1;
constexpr int32_t kOrdreZPremierPlan = 2;

// The text between two positions, without white space at either end.
CChaine sSansBlancs(const wchar_t* pszDebut, const wchar_t* pszFin) {
  while (pszDebut < pszFin && iswspace(*pszDebut)) ++pszDebut;
  while (pszFin > pszDebut && iswspace(pszFin[-1])) --pszFin;
  CChaine s;
  // Text of white space alone brings the two pointers together, which gives length 0.
  s.AffecteN(pszDebut, static_cast<int32_t>(pszFin - pszDebut));
  return s;
}

// The leading decimal integer of a text (0 when there is none).
int32_t nEntierEnTete(const wchar_t* psz) { return static_cast<int32_t>(wcstol(psz, nullptr, 10)); }

}  // namespace

bool RetireMarqueurNom(CChaine& sTexte, wchar_t cMarqueur) {
  const wchar_t* psz = sTexte.pszOuVide();
  const wchar_t* pszTrouve = wcschr(psz, cMarqueur);
  if (!pszTrouve) return false;
  const int32_t nPosition = static_cast<int32_t>(pszTrouve - psz);
  // Built in a second string because psz and pszTrouve point into sTexte, which must stay intact
  // until both parts are copied.
  CChaine sReste;
  sReste.AffecteN(psz, nPosition);
  if (pszTrouve[1] != 0) sReste.Ajoute(pszTrouve + 1);
  sTexte = sReste;
  return true;
}

// Height comes before width: "A1 = WIN_X,300,400" gives alias "A1", name "WIN_X", height 300 and
// width 400. Bits are added to options.nOptions without clearing it, so callers pass a fresh
// object.
void AnalyseNomOuverture(const wchar_t* pszDesignation, CChaine& sNom, OptionsOuverture& options) {
  CChaine sTexte;
  sTexte.Affecte(pszDesignation);
  for (const Marqueur& marqueur : kMarqueurs)
    if (RetireMarqueurNom(sTexte, marqueur.cMarqueur)) options.nOptions |= marqueur.nOption;

  const wchar_t* psz = sTexte.pszOuVide();
  const wchar_t* pszVirgule1 = wcschr(psz, L',');
  const wchar_t* pszVirgule2 = pszVirgule1 ? wcschr(pszVirgule1 + 1, L',') : nullptr;
  if (pszVirgule2) {
    options.nOptions |= ox::kOpeningWidth;
    options.nLargeur = nEntierEnTete(pszVirgule2 + 1);
  }
  if (pszVirgule1) {
    // The comma alone sets the bit: "WIN_X,,400" asks for height 0 and width 400.
    options.nOptions |= ox::kOpeningHeight;
    options.nHauteur = nEntierEnTete(pszVirgule1 + 1);
  }
  const wchar_t* pszFinFenetre = pszVirgule1 ? pszVirgule1 : psz + wcslen(psz);
  const wchar_t* pszEgal = wcschr(psz, L'=');
  // An equals sign after the first comma does not introduce an alias.
  if (pszEgal && pszEgal < pszFinFenetre) {
    sNom = sSansBlancs(pszEgal + 1, pszFinFenetre);
    options.sAlias = sSansBlancs(psz, pszEgal);
    options.nOptions |= ox::kOpeningAlias;
  } else {
    // Without an alias the name keeps its surrounding spaces.
    sNom.AffecteN(psz, static_cast<int32_t>(pszFinFenetre - psz));
  }
}

void AppliqueOptionsOuverture(CFenetre& fenetre, const OptionsOuverture& options) {
  const auto RemetEtatOuverture = [&fenetre] {
    const int32_t nEtat = fenetre.Ouverture().nEtatOuverture;
    // A size given at opening only holds for a window that opens at a normal display.
    if (nEtat == static_cast<int32_t>(ox::OpeningState::kMaximised))
      fenetre.Ouverture().nEtatOuverture = static_cast<int32_t>(ox::OpeningState::kSystemDefault);
  };
  ox::ControlGeometry& g = fenetre.Geometrie();
  if (options.nOptions & ox::kOpeningWidth) {
    // The size stored is the result of the DPI round trip, not the raw number.
    g.nLargeur96 = fenetre.nDpiVers96(fenetre.nDpiDepuis96(options.nLargeur));
    fenetre.Taille().nLargeurDescription = g.nLargeur96;
    RemetEtatOuverture();
  }
  if (options.nOptions & ox::kOpeningHeight) {
    g.nHauteur96 = fenetre.nDpiVers96(fenetre.nDpiDepuis96(options.nHauteur));
    fenetre.Taille().nHauteurDescription = g.nHauteur96;
    RemetEtatOuverture();
  }
  // With "=WIN_X" the alias is empty and the window's own stays.
  if ((options.nOptions & ox::kOpeningAlias) && !options.sAlias.bVide()) fenetre.Memorisation().sAlias = options.sAlias;
  if (options.nOptions & ox::kOpeningOnTop) fenetre.Ouverture().nOrdreZ = kOrdreZHaut;
  // Tested after kOpeningOnTop, so topmost wins when both bits are set.
  if (options.nOptions & ox::kOpeningTopmost) fenetre.Ouverture().nOrdreZ = kOrdreZPremierPlan;
  if (options.nOptions & ox::kOpeningCodeFlag) fenetre.Ouverture().bOptionCode = 1;
}
