// The font properties that every object with a font answers by number, on the object's font.
#include <windows.h>

#include <math.h>
#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <cmath>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/root_object.h"
#include "core/colours/colour.h"
#include "core/records/drawing_descriptions.h"
#include "core/strings/wide_string.h"
#include "draw/fonts/font.h"
#include "draw/fonts/font_settings.h"

namespace {

constexpr int32_t kPointsPerInch = 72;
constexpr int32_t kDesignDpi = 96;
// The tallest font, in pixels at 96 DPI, that a size written by the application gives.
constexpr double kPlusGrandeHauteurPolice = 1 << 24;
constexpr int32_t kPresetBasePoints = 8;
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
  bSetProprietePolice(Property::CharacterSet, valeur);
}

bool CObjet::bSetProprietePolice(Property nPropriete, CValeur& valeur) {
  if (nPropriete == Property::Font) {
    if (valeur.nCode() == kFontObjectType) {
      void* pObjet = nullptr;
      valeur.Conv().nLitStockage(&pObjet);
      const auto* pclEnreg = static_cast<const CEnregPolice*>(static_cast<COXUnknown*>(pObjet));
      if (!pclEnreg) return true;
      LOGFONTW police;
      pclEnreg->VersLogFont(police);
      SetPolice(police,
                pclEnreg->nMot == kFontObjectKeepColour ? ox::kKeepColour : static_cast<uint32_t>(pclEnreg->nMot));
      return true;
    }
    // Any other value is a font handle: its description comes from the DPI of the object's font to 96.
    LOGFONTW police{};
    const auto hPolice = reinterpret_cast<HFONT>(static_cast<intptr_t>(nValeurEntier(valeur)));
    if (!hPolice || !GetObjectW(hPolice, sizeof police, &police)) return true;
    int32_t nDpi = kDesignDpi;
    if (CPolice* pclPolice = pclGetPolice()) nDpi = pclPolice->nGetDPI();
    police.lfHeight = MulDiv(police.lfHeight, kDesignDpi, nDpi > 0 ? nDpi : kDesignDpi);
    SetPolice(police, ox::kKeepColour);
    return true;
  }
  if (nPropriete < Property::StrikeOut || nPropriete > Property::CharacterSet) return false;
  LOGFONTW police;
  if (!bGetLogFont(police, nullptr)) return true;  // no font: nothing to change
  switch (nPropriete) {
    case Property::StrikeOut:
      police.lfStrikeOut = bValeurBooleen(valeur) ? 1 : 0;
      break;
    case Property::FontSmall:
    case Property::FontLarge:
    case Property::FontVeryLarge:
      police.lfHeight = nHauteurPreset(bValeurBooleen(valeur) ? nPresetDe(nPropriete) : kPresetNormal);
      break;
    case Property::Bold:
      police.lfWeight = bValeurBooleen(valeur) ? kBoldWeight : kNormalWeight;
      break;
    case Property::Italic:
      police.lfItalic = bValeurBooleen(valeur) ? 1 : 0;
      break;
    case Property::FontName: {
      CChaine sNom;
      nTexteValeur(sNom, &valeur);
      wcsncpy(police.lfFaceName, sNom.pszOuVide(), LF_FACESIZE - 1);
      police.lfFaceName[LF_FACESIZE - 1] = 0;
      if (police.lfCharSet == SYMBOL_CHARSET) police.lfCharSet = ANSI_CHARSET;
      break;
    }
    case Property::Underline:
      police.lfUnderline = bValeurBooleen(valeur) ? 1 : 0;
      break;
    case Property::FontSize: {
      // A size that is no number leaves the font as it is; one beyond any screen is brought within bounds, so
      // that the height stays a 32-bit number.
      const double rHauteur = floor(rValeurReel(valeur) * kDesignDpi / kPointsPerInch + 0.5);
      if (std::isnan(rHauteur)) return true;
      police.lfHeight =
          -static_cast<int32_t>(std::clamp(rHauteur, -kPlusGrandeHauteurPolice, kPlusGrandeHauteurPolice));
      break;
    }
    case Property::CharacterSet: {
      const int32_t nJeu = nValeurEntier(valeur);
      if (nJeu != kKeepCharacterSet) police.lfCharSet = static_cast<BYTE>(nJeu);
      // The application's forced character set stays off while the description is applied.
      const uint8_t nForce = gnJeuCaracteresApplication;
      gnJeuCaracteresApplication = ox::kAucunJeuForce;
      SetPolice(police, ox::kKeepColour);
      if (nForce != ox::kAucunJeuForce) {
        hGetPoliceEtCouleur(nullptr, nullptr);
        gnJeuCaracteresApplication = nForce;
      }
      return true;
    }
    default:
      break;
  }
  SetPolice(police, ox::kKeepColour);
  return true;
}

bool CObjet::bGetProprietePolice(Property nPropriete, CValeur& resultat) {
  if (nPropriete == Property::Font) {
    LOGFONTW police;
    bGetLogFont(police, nullptr);
    auto* pclEnreg = new CEnregPolice;
    pclEnreg->DepuisLogFont(police);
    if (CPolice* pclPolice = pclGetPolice()) {
      const uint32_t nCouleur = pclPolice->nGetCouleur();
      if (nCouleur != ox::kCouleurDefaut2 && !bCouleurParDefaut(nCouleur))
        pclEnreg->nMot = static_cast<int32_t>(nCouleurRGB(nCouleur));
    }
    resultat.ChangeType(kFontObjectType, 0);
    // A font object is born without reference: the value takes the first one.
    resultat.Convertisseur().EcritDonneesPtr(pclEnreg);
    return true;
  }
  if (nPropriete < Property::StrikeOut || nPropriete > Property::CharacterSet) return false;
  LOGFONTW police;
  const bool bPolice = bGetLogFont(police, nullptr);
  switch (nPropriete) {
    case Property::StrikeOut:
      resultat.SetType1(police.lfStrikeOut != 0);
      break;
    case Property::FontSmall:
    case Property::FontLarge:
    case Property::FontVeryLarge:
      resultat.SetType1(bPolice && police.lfHeight == nHauteurPreset(nPresetDe(nPropriete)));
      break;
    case Property::Bold:
      resultat.SetType1(police.lfWeight >= kBoldWeight);
      break;
    case Property::Italic:
      resultat.SetType1(police.lfItalic != 0);
      break;
    case Property::FontName:
      resultat.SetChaine(police.lfFaceName);
      break;
    case Property::Underline:
      resultat.SetType1(police.lfUnderline != 0);
      break;
    case Property::FontSize:
      resultat.SetType12(static_cast<double>(police.lfHeight) * kPointsPerInch / -kDesignDpi);
      break;
    default:
      resultat.SetEntier(police.lfCharSet);
      break;
  }
  return true;
}
