// The font properties that every object with a font answers by number, on the object's font.
#include <windows.h>

#include <math.h>
#include <string.h>
#include <wchar.h>

#include <cmath>
#include <iterator>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/property_table.h"
#include "controls/base/root_object.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/numbers/number_text.h"
#include "core/records/drawing_descriptions.h"
#include "core/strings/wide_string.h"
#include "draw/fonts/font.h"
#include "draw/fonts/font_settings.h"

namespace {

constexpr int32_t kPointsPerInch = 72;
constexpr int32_t kDesignDpi = 96;
constexpr int32_t kPresetBasePoints = 8;
constexpr size_t kTexteReel = 32;  // a number written with %g
constexpr int32_t kPercent = 100;
// The size presets, in percent of 8 points.
constexpr int32_t kPresetSmall = 60;
constexpr int32_t kPresetNormal = 100;
constexpr int32_t kPresetLarge = 120;
constexpr int32_t kPresetVeryLarge = 140;
constexpr int32_t kBoldWeight = FW_BOLD;
constexpr int32_t kNormalWeight = FW_NORMAL;
// A character-set value that keeps the current one.
constexpr int32_t kKeepCharacterSet = 65001;
constexpr int32_t kNoCharacterSet = -1;

// The language's font object: its colour word -3 keeps the current colour.
constexpr uint8_t kFontObjectType = 65;
constexpr int32_t kFontObjectKeepColour = -3;
// Colour codes that the font object does not receive.

// The height of a preset at 96 DPI: p percent of 8 points.
int32_t nHauteurPreset(int32_t nPourcentage) {
  return -MulDiv(kPresetBasePoints * nPourcentage, kDesignDpi, kPointsPerInch * kPercent);
}

int32_t nPresetDe(Property nPropriete) {
  switch (nPropriete) {
    case Property::FontSmall:
      return kPresetSmall;
    case Property::FontLarge:
      return kPresetLarge;
    default:
      return kPresetVeryLarge;
  }
}

// A font size beyond any screen is refused with 10042, naming the value given: the font stays as it is.
[[noreturn]] void RefuseTaille(const wchar_t* pszValeur) { throw _CXErrorModule1(ox::kErrorInvalidValue, pszValeur); }

void VerifieTaille(const LOGFONTW& police) {
  for (const LONG nTaille : {police.lfHeight, police.lfWidth}) {
    if (ox::bTaillePoliceAdmise(nTaille)) continue;
    wchar_t texte[ox::kInteger64TextCapacity];
    RefuseTaille(pszEntier64VersTexte(texte, nTaille));
  }
}

}  // namespace

CPolice* CObjet::pclGetPolice() { return nullptr; }

void CObjet::SetPolice(const LOGFONTW& police, uint32_t nCouleur) {
  CPolice* pclPolice = pclGetPolice();
  if (!pclPolice) return;
  pclPolice->SetLogFont(&police);
  if (nCouleur != ox::kKeepColour) pclPolice->SetCouleur(nCouleur);
}

bool CObjet::bGetLogFont(LOGFONTW& police, int32_t* pnDpi) {
  police = LOGFONTW{};
  CPolice* pclPolice = pclGetPolice();
  if (!pclPolice) return false;
  pclPolice->GetLogFont(police);
  if (pnDpi) *pnDpi = pclPolice->nGetDPI();
  return true;
}

HFONT CObjet::hGetPoliceEtCouleur(int32_t* pnDpi, uint32_t* pnCouleur) {
  CPolice* pclPolice = pclGetPolice();
  if (pnDpi) *pnDpi = pclPolice ? pclPolice->nGetDPI() : kDesignDpi;
  if (pnCouleur) *pnCouleur = pclPolice ? pclPolice->nGetCouleur() : 0;
  return pclPolice ? pclPolice->hGetFont() : nullptr;
}

void CObjet::SetPageCode(uint32_t nPageCode, bool /*bForce*/) {
  const int32_t nJeu = nCharsetDePageCode(static_cast<int32_t>(nPageCode));
  if (nJeu == kNoCharacterSet) return;
  CValeur valeur;
  valeur.SetEntier(nJeu);
  // The root's own setter, whatever the class's table says of the property.
  ProprietesClasse().Ecrit(*this, Property::CharacterSet, valeur);
}

namespace {

// Applies a change to the font's description through the object's `SetPolice`, keeping its colour; an object
// without a font keeps nothing, so nothing changes. The change answers false to leave the font as it is.
template <class Change>
void ModifiePolice(CObjet& objet, Change change) {
  LOGFONTW police;
  if (!objet.bGetLogFont(police, nullptr)) return;
  if (change(police)) objet.SetPolice(police, ox::kKeepColour);
}

// The font's description, cleared without a font.
LOGFONTW Police(CObjet& objet) {
  LOGFONTW police;
  objet.bGetLogFont(police, nullptr);
  return police;
}

void SetFont(CObjet& objet, CValeur& valeur) {
  if (valeur.nCode() == kFontObjectType) {
    void* pObjet = nullptr;
    valeur.Conv().nLitStockage(&pObjet);
    const auto* pclEnreg = static_cast<const CEnregPolice*>(static_cast<COXUnknown*>(pObjet));
    if (!pclEnreg) return;
    LOGFONTW police;
    pclEnreg->VersLogFont(police);
    VerifieTaille(police);
    objet.SetPolice(police,
                    pclEnreg->nMot == kFontObjectKeepColour ? ox::kKeepColour : static_cast<uint32_t>(pclEnreg->nMot));
    return;
  }
  // Any other value is a font handle: its description comes from the DPI of the object's font to 96.
  LOGFONTW police{};
  const auto hPolice = reinterpret_cast<HFONT>(static_cast<intptr_t>(nValeurEntier(valeur)));
  if (!hPolice || !GetObjectW(hPolice, sizeof police, &police)) return;
  int32_t nDpi = kDesignDpi;
  if (CPolice* pclPolice = objet.pclGetPolice()) nDpi = pclPolice->nGetDPI();
  police.lfHeight = MulDiv(police.lfHeight, kDesignDpi, nDpi > 0 ? nDpi : kDesignDpi);
  VerifieTaille(police);
  objet.SetPolice(police, ox::kKeepColour);
}

void GetFont(CObjet& objet, CValeur& resultat) {
  const LOGFONTW police = Police(objet);
  auto* pclEnreg = new CEnregPolice;
  pclEnreg->DepuisLogFont(police);
  if (CPolice* pclPolice = objet.pclGetPolice()) {
    const uint32_t nCouleur = pclPolice->nGetCouleur();
    if (nCouleur != ox::kCouleurDefaut2 && !bCouleurParDefaut(nCouleur))
      pclEnreg->nMot = static_cast<int32_t>(nCouleurRGB(nCouleur));
  }
  resultat.ChangeType(kFontObjectType, 0);
  // A font object is born without reference: the value takes the first one.
  resultat.Convertisseur().EcritDonneesPtr(pclEnreg);
}

// The size presets: true sets the preset's height, false the normal one; they read true while the font has it.
void SetPreset(CObjet& objet, Property nPropriete, CValeur& valeur) {
  ModifiePolice(objet, [&](LOGFONTW& police) {
    police.lfHeight = nHauteurPreset(bValeurBooleen(valeur) ? nPresetDe(nPropriete) : kPresetNormal);
    return true;
  });
}

void GetPreset(CObjet& objet, Property nPropriete, CValeur& resultat) {
  LOGFONTW police;
  const bool bPolice = objet.bGetLogFont(police, nullptr);
  resultat.SetType1(bPolice && police.lfHeight == nHauteurPreset(nPresetDe(nPropriete)));
}

void SetFontSize(CObjet& objet, CValeur& valeur) {
  // A size that is no number leaves the font as it is; one beyond any screen is refused.
  ModifiePolice(objet, [&](LOGFONTW& police) {
    const double rPoints = rValeurReel(valeur);
    const double rHauteur = floor(rPoints * kDesignDpi / kPointsPerInch + 0.5);
    if (std::isnan(rHauteur)) return false;
    if (!(std::fabs(rHauteur) <= ox::kTaillePoliceLaPlusGrande)) {
      wchar_t texte[kTexteReel];
      swprintf(texte, std::size(texte), L"%g", rPoints);
      RefuseTaille(texte);
    }
    police.lfHeight = -static_cast<int32_t>(rHauteur);
    return true;
  });
}

void SetFontName(CObjet& objet, CValeur& valeur) {
  ModifiePolice(objet, [&](LOGFONTW& police) {
    CChaine sNom;
    nTexteValeur(sNom, &valeur);
    wcsncpy(police.lfFaceName, sNom.pszOuVide(), LF_FACESIZE - 1);
    police.lfFaceName[LF_FACESIZE - 1] = 0;
    if (police.lfCharSet == SYMBOL_CHARSET) police.lfCharSet = ANSI_CHARSET;
    return true;
  });
}

void SetCharacterSet(CObjet& objet, CValeur& valeur) {
  LOGFONTW police;
  if (!objet.bGetLogFont(police, nullptr)) return;
  const int32_t nJeu = nValeurEntier(valeur);
  if (nJeu != kKeepCharacterSet) police.lfCharSet = static_cast<BYTE>(nJeu);
  // The application's forced character set stays off while the description is applied.
  const uint8_t nForce = gnJeuCaracteresApplication;
  gnJeuCaracteresApplication = ox::kAucunJeuForce;
  objet.SetPolice(police, ox::kKeepColour);
  if (nForce != ox::kAucunJeuForce) {
    objet.hGetPoliceEtCouleur(nullptr, nullptr);
    gnJeuCaracteresApplication = nForce;
  }
}

// A flag of the description read and written as a boolean.
template <BYTE LOGFONTW::* Champ>
void GetFlag(CObjet& objet, CValeur& resultat) {
  resultat.SetType1(Police(objet).*Champ != 0);
}
template <BYTE LOGFONTW::* Champ>
void SetFlag(CObjet& objet, CValeur& valeur) {
  ModifiePolice(objet, [&](LOGFONTW& police) {
    police.*Champ = bValeurBooleen(valeur) ? 1 : 0;
    return true;
  });
}

}  // namespace

void CObjet::DeclareProprietesPolice(ox::PropertyTable& table) {
  const auto getPreset = [](CObjet& objet, Property nPropriete, CValeur& resultat) {
    GetPreset(objet, nPropriete, resultat);
  };
  const auto setPreset = [](CObjet& objet, Property nPropriete, CValeur& valeur) {
    SetPreset(objet, nPropriete, valeur);
  };
  table.Declare<CObjet>({
      {Property::Font, [](CObjet& objet, CValeur& resultat) { GetFont(objet, resultat); },
       [](CObjet& objet, CValeur& valeur) { SetFont(objet, valeur); }},
      {Property::StrikeOut, [](CObjet& objet, CValeur& resultat) { GetFlag<&LOGFONTW::lfStrikeOut>(objet, resultat); },
       [](CObjet& objet, CValeur& valeur) { SetFlag<&LOGFONTW::lfStrikeOut>(objet, valeur); }},
      {Property::FontSmall, getPreset, setPreset},
      {Property::FontLarge, getPreset, setPreset},
      {Property::FontVeryLarge, getPreset, setPreset},
      {Property::Bold,
       [](CObjet& objet, CValeur& resultat) { resultat.SetType1(Police(objet).lfWeight >= kBoldWeight); },
       [](CObjet& objet, CValeur& valeur) {
         ModifiePolice(objet, [&](LOGFONTW& police) {
           police.lfWeight = bValeurBooleen(valeur) ? kBoldWeight : kNormalWeight;
           return true;
         });
       }},
      {Property::Italic, [](CObjet& objet, CValeur& resultat) { GetFlag<&LOGFONTW::lfItalic>(objet, resultat); },
       [](CObjet& objet, CValeur& valeur) { SetFlag<&LOGFONTW::lfItalic>(objet, valeur); }},
      {Property::FontName,
       [](CObjet& objet, CValeur& resultat) {
         const LOGFONTW police = Police(objet);
         resultat.SetChaine(police.lfFaceName);
       },
       [](CObjet& objet, CValeur& valeur) { SetFontName(objet, valeur); }},
      {Property::Underline, [](CObjet& objet, CValeur& resultat) { GetFlag<&LOGFONTW::lfUnderline>(objet, resultat); },
       [](CObjet& objet, CValeur& valeur) { SetFlag<&LOGFONTW::lfUnderline>(objet, valeur); }},
      {Property::FontSize,
       [](CObjet& objet, CValeur& resultat) {
         resultat.SetType12(static_cast<double>(Police(objet).lfHeight) * kPointsPerInch / -kDesignDpi);
       },
       [](CObjet& objet, CValeur& valeur) { SetFontSize(objet, valeur); }},
      {Property::CharacterSet, [](CObjet& objet, CValeur& resultat) { resultat.SetEntier(Police(objet).lfCharSet); },
       [](CObjet& objet, CValeur& valeur) { SetCharacterSet(objet, valeur); }},
  });
}
