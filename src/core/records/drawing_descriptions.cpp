/*
 * Fills the records that describe a drawing: colours, fills, text, images, figures and fonts. A
 * figure is kept as a list of operation codes beside a flat list of numbers, so both must be read
 * in the order they were added. The font record counts its own references and converts to and from
 * `LOGFONTW`, turning points into pixels at 96 DPI and degrees into tenths.
 */
#include "core/records/drawing_descriptions.h"

#include <cstdlib>
#include <cwchar>

#include "core/colours/colour.h"

uint32_t ox::gnCouleurParDefaut = ox::kCouleurDefaut;

namespace {
constexpr int kPointsParPouce = 72;
constexpr int kDpiReference = 96;
constexpr LONG kGraisseGras = FW_BOLD;
}  // namespace

CDescCouleur::CDescCouleur() : nCouleur(ox::gnCouleurParDefaut) {}
CDescCouleur::CDescCouleur(const uint32_t* couleur) : nCouleur(couleur ? *couleur : ox::gnCouleurParDefaut) {}

CDescRemplissage::CDescRemplissage() : tabPoints(1), nCouleur(0), nOpacite(255), mTransformation(*pMatriceIdentite()) {}

// A null `couleur` gives 0 here, whereas `CDescCouleur` falls back to the default colour.
CDescRemplissage::CDescRemplissage(const uint32_t* couleur, uint8_t opacite)
    : tabPoints(1), nCouleur(couleur ? *couleur : 0), nOpacite(opacite), mTransformation(3) {}

CParamDessinTexte::CParamDessinTexte(int32_t a, int32_t b)
    : nTaille(sizeof(CParamDessinTexte)), nB(b), nA(a), nCouleur(ox::gnCouleurParDefaut) {}

void CParamImageSource::LibereTexte() {
  free(pszTexte);
  pszTexte = nullptr;
}

void CDescFigure::FermeFigure() { tabOperations.Ajoute(kFerme); }

void CDescFigure::AjouteLigne(double x1, double y1, double x2, double y2) {
  tabOperations.Ajoute(kLigne);
  tabValeurs.ReservePlus(4);
  for (const double v : {x1, y1, x2, y2}) tabValeurs.Ajoute(v);
}

void CDescFigure::AjouteArc(double gauche, double haut, double largeur, double hauteur, double debut, double balayage) {
  tabOperations.Ajoute(kArc);
  tabValeurs.ReservePlus(6);
  for (const double v : {gauche, haut, largeur, hauteur, debut, balayage}) tabValeurs.Ajoute(v);
}

void CDescFigure::AjoutePolygone(const stPointReel* points, int32_t n) {
  tabOperations.Ajoute(kPolygone);
  if (2 * int64_t(n) + 1 > 0) tabValeurs.ReservePlus(2 * n + 1);
  // The count comes first so that a reader knows how many pairs follow. A rectangle at 10, 20 of
  // 30 by 40 adds nine values: 4, 10, 20, 40, 20, 40, 60, 10, 60.
  tabValeurs.Ajoute(double(n));
  for (int32_t i = 0; i < n; ++i) {
    tabValeurs.Ajoute(points[i].x);
    tabValeurs.Ajoute(points[i].y);
  }
}

void CDescFigure::AjouteRectangle(int32_t x, int32_t y, int32_t largeur, int32_t hauteur) {
  // Converted to double before the addition, so that a far edge beyond the 32-bit range does not
  // overflow.
  const stPointReel coins[4] = {
      {double(x), double(y)},
      {double(x) + largeur, double(y)},
      {double(x) + largeur, double(y) + hauteur},
      {double(x), double(y) + hauteur},
  };
  AjoutePolygone(coins, 4);
}

CEnregPolice::CEnregPolice() {
  // A new record has no owner yet: the first one must add its reference, since a `Release` from 0
  // gives -1 and destroys nothing.
  nRef = 0;
  SetNom(L"Arial");
}

void CEnregPolice::Detruit(uint32_t flags) {
  this->CEnregPolice::~CEnregPolice();
  if (flags & 1) ::operator delete(this);
}

int32_t CEnregPolice::Release() {
  const int32_t reste = InterlockedDecrement(reinterpret_cast<volatile LONG*>(&nRef));
  if (reste == 0) Detruit(1);
  return reste;
}

void CEnregPolice::SetNom(const wchar_t* nom) {
  wcsncpy(szNomPolice, nom ? nom : L"", kTailleNom);
  // `wcsncpy` writes no terminator when the name fills the buffer.
  szNomPolice[kTailleNom - 1] = L'\0';
}

void CEnregPolice::Copie(const CEnregPolice& autre) {
  // The record keeps its own size, and its reference count is not copied either.
  const uint32_t taille = nTailleEnreg;
  wmemcpy(szNomPolice, autre.szNomPolice, kTailleNom);
  nStylePolice = autre.nStylePolice;
  nTaillePoints = autre.nTaillePoints;
  nAnglePolice = autre.nAnglePolice;
  nMot = autre.nMot;
  nJeuCaracteresPolice = autre.nJeuCaracteresPolice;
  for (int i = 0; i < 3; ++i) nMots[i] = autre.nMots[i];
  nTailleEnreg = taille;
}

void CEnregPolice::VersLogFont(LOGFONTW& police) const {
  police = LOGFONTW{};
  // A negative height asks for the character height without internal leading: 12 points give -16,
  // and `DepuisLogFont` turns -16 back into 12.
  police.lfHeight = -MulDiv(nTaillePoints, kDpiReference, kPointsParPouce);
  police.lfEscapement = police.lfOrientation = 10 * nAnglePolice;
  police.lfWeight = (nStylePolice & kGras) ? kGraisseGras : FW_NORMAL;
  police.lfItalic = (nStylePolice & kItalique) != 0;
  police.lfUnderline = (nStylePolice & kSouligne) != 0;
  police.lfStrikeOut = (nStylePolice & kBarre) != 0;
  police.lfCharSet = nJeuCaracteresPolice == DEFAULT_CHARSET ? DEFAULT_CHARSET : BYTE(nJeuCaracteresPolice & 0xFF);
  wcsncpy(police.lfFaceName, szNomPolice, LF_FACESIZE - 1);
  police.lfFaceName[LF_FACESIZE - 1] = L'\0';
}

void CEnregPolice::DepuisLogFont(const LOGFONTW& police) {
  SetNom(police.lfFaceName);
  nStylePolice = (police.lfStrikeOut ? kBarre : 0) | (police.lfUnderline ? kSouligne : 0) |
                 (police.lfItalic ? kItalique : 0) | (police.lfWeight >= kGraisseGras ? kGras : 0);
  nTaillePoints = -MulDiv(police.lfHeight, kPointsParPouce, kDpiReference);
  nJeuCaracteresPolice = (nJeuCaracteresPolice & ~0xFF) | police.lfCharSet;
  nAnglePolice = police.lfOrientation / 10;
}

void CEnregPolice::VersLogFontMoyen(LOGFONTW& police) const {
  VersLogFont(police);
  // Medium (500) is below the bold threshold (700), so `DepuisLogFont` still reads the result as
  // not bold.
  if (!(nStylePolice & kGras)) police.lfWeight = FW_MEDIUM;
}

void CEnregPolice::DepuisLogFontBis(const LOGFONTW& police) {
  DepuisLogFont(police);
  nMot = 0;
}
