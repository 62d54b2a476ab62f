// The language functions that retitle the window of the running code and give a window its background text.
#include <stdint.h>

#include "bridge/values/value.h"
#include "controls/base/property.h"
#include "core/errors/error.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/window/window.h"
#include "windows/window/window_title.h"

namespace {

using ox::fn::Fonction;

// A title that starts with the escape character and one of these letters is a background text of that kind.
constexpr wchar_t kEchappement = L'\x1B';
// A title that starts with this character becomes the window's base title as well.
constexpr wchar_t kTitreDeBase = L'\x04';

// The kind of background text that a letter names; 0 for a letter that names none. S is a kind of the
// retitling function only.
int32_t nGenreTexteFond(wchar_t c, bool bAvecS) {
  switch (c) {
    case L'C':
      return 2;
    case L'E':
      return 3;
    case L'S':
      return bAvecS ? 3 : 0;
    case L'H':
      return 6;
    case L'M':
      return 4;
    case L'N':
      return 1;
    default:
      return 0;
  }
}

// 98: the window of the running code (in the project's code, the main window) takes the text as its caption, as
// its title and base title, or as its background text.
void SetTitreFenetreCourante(CObjetComposante& appelant, const wchar_t* pszTexte) {
  CFenetre* pclFenetre = pclGetFenetreCouranteOuProjet(appelant);
  if (pclFenetre == nullptr) return;
  const wchar_t* psz = pszTexte != nullptr ? pszTexte : L"";
  if (psz[0] == kEchappement && psz[1] != L'\0') {
    if (const int32_t nGenre = nGenreTexteFond(psz[1], true)) {
      pclFenetre->bSetTexteFond(psz + 2, nGenre);
      return;
    }
  }
  if (psz[0] == kTitreDeBase) {
    pclFenetre->SetTitre(psz);
    pclFenetre->TitreIcones().sTitreDescription.AffecteChaine(pclFenetre->TitreIcones().sTitre);
    return;
  }
  CValeur valeur(psz);
  pclFenetre->SetProprieteParId(Property::Caption, valeur);
}

// 141: the named window's background text, with the kind that a letter code names or the code itself.
bool bTexteFondFenetre(CObjetComposante& appelant, CChaineVM sNom, const wchar_t* pszTexte, int32_t nCode) {
  CFenetre* pclFenetre = pclChercheFenetre(appelant, sNom.pszTexte());
  if (pclFenetre == nullptr) {
    SignaleErreur(appelant, ox::kErrorWindowNotFound, sNom.pszTexte());
    return false;
  }
  const bool bLettre = nCode > 0 && nCode < 0x10000;
  const int32_t nGenre = bLettre ? nGenreTexteFond(static_cast<wchar_t>(nCode), false) : 0;
  return pclFenetre->bSetTexteFond(pszTexte != nullptr ? pszTexte : L"", nGenre != 0 ? nGenre : nCode);
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kRien = ox::arg::kNone, kBooleen = ox::arg::kBoolean, kEntier = ox::arg::kInteger,
                   kTexte = ox::arg::kText, kTexteValeur = ox::arg::kTextValue;
constexpr uint32_t kNom = ox::arg::kWindowName;

constexpr DescSyntaxe k98[] = {Syntaxe<Fonction::kCurrentWindowTitle, SetTitreFenetreCourante, kRien, kTexteValeur>()};
constexpr DescSyntaxe k141[] = {
    Syntaxe<Fonction::kWindowTextOperation, bTexteFondFenetre, kBooleen, kNom, kTexte, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kCurrentWindowTitle, k98),
    ox::fn::Ligne(Fonction::kWindowTextOperation, k141),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleTitres = {"window titles and background texts", kLignes};
}  // namespace ox::fn
