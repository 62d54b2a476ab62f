#include "draw/fills/fill.h"

#include <wchar.h>

#include <algorithm>
#include <string>

#include "core/colours/colour.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"
#include "draw/context/drawing_context.h"
#include "draw/services/colour_conversion.h"
#include "draw/styles/versioned_record.h"

namespace {
constexpr int32_t kFullAngle = 360;
constexpr int32_t kFullPercent = 100;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kOneWordVersion = 900;
constexpr uint32_t kOneWordNewestReadable = 1000;
constexpr uint32_t kRgbMask = 0x00FFFFFF;
constexpr int kHue = 0, kLuminosity = 1, kSaturation = 2;

// A colour count as the drawing and the writers can use it. Counts read from a description or a record
// are brought back into range, so that no stop beyond the two intermediate ones is ever read or written.
int32_t nNombreBorne(int32_t nombre) { return std::clamp(nombre, ox::kFillMinimumColours, ox::kFillMaximumColours); }

// The colour with C's hue and saturation and C's luminosity less the luminosity step from A to B.
uint32_t nNuance(uint32_t c, uint32_t a, uint32_t b) {
  if ((nCouleurRGB(a) & kRgbMask) == (nCouleurRGB(b) & kRgbMask)) return c;
  double tc[3], ta[3], tb[3];
  CouleurVersTSL(tc, nCouleurRGB(c));
  CouleurVersTSL(ta, nCouleurRGB(a));
  CouleurVersTSL(tb, nCouleurRGB(b));
  const double luminosite = std::clamp(tc[kLuminosity] - (ta[kLuminosity] - tb[kLuminosity]), 0.0, 100.0);
  return nCouleurDepuisTSL(nullptr, tc[kHue], luminosite, tc[kSaturation]);
}
}  // namespace

bool ox::bEstReferenceFond(const wchar_t* pszTexte, CChaine* psDescription) {
  constexpr wchar_t kEchappement = 0x1B;
  if (!pszTexte || wcslen(pszTexte) <= 3 || pszTexte[0] != kEchappement || pszTexte[1] != L'A' || pszTexte[2] != L'(')
    return false;
  const wchar_t* pszFin = wcschr(pszTexte + 3, L')');
  if (!pszFin) return false;
  if (psDescription) psDescription->AffecteN(pszTexte + 3, static_cast<int32_t>(pszFin - (pszTexte + 3)));
  return true;
}

int32_t CFond::nLibere() {
  const int32_t reste = --m_references;
  if (reste <= 0) delete this;
  return reste;
}

int32_t CFond::nStops() const { return nNombreBorne(nNombreCouleurs) - ox::kFillMinimumColours; }

void CFond::Copie(const CFond& source) {
  CChaine description;
  source.GetDescription(&description);
  SetDescription(description.pszOuVide());
  nCouleurReference1 = source.nCouleurReference1;
  nCouleurReference2 = source.nCouleurReference2;
}

void CFond::SetCouleurIntermediaire(int32_t index, uint32_t couleur, int32_t position) {
  if (index < 0 || index >= ox::kFillIntermediateStops || bCouleurParDefaut(couleur)) return;
  anCouleursIntermediaires[index] = couleur;
  anPositions[index] = std::clamp(position, 0, kFullPercent);
  if (nNombreCouleurs < index + 3) nNombreCouleurs = index + 3;
}

void CFond::GetCouleurIntermediaire(int32_t index, uint32_t* couleur, int32_t* position) const {
  if (index < 0 || index >= ox::kFillIntermediateStops) return;
  if (couleur) *couleur = anCouleursIntermediaires[index];
  if (position) *position = anPositions[index];
}

void CFond::SetAngle(int32_t angle) { nAngle = std::clamp(angle, 0, kFullAngle); }

void CFond::SetNombreCouleurs(int32_t nombre) { nNombreCouleurs = nNombreBorne(nombre); }

void CFond::SetCouleur(uint32_t couleur) {
  nCouleur1 = couleur;
  nCouleur2 = nNuance(couleur, nCouleurReference1, nCouleurReference2);
  for (int32_t i = 0; i < ox::kFillIntermediateStops; ++i)
    anCouleursIntermediaires[i] = nNuance(couleur, nCouleurReference1, anCouleursIntermediaires[i]);
}

uint32_t CFond::nCouleurDerivee(uint32_t couleur) const {
  const int32_t stops = nStops();
  if (stops == 0) return nNuance(couleur, nCouleurReference1, nCouleurReference2);
  return nNuance(couleur, nCouleurReference1, anCouleursIntermediaires[stops - 1]);
}

uint32_t CFond::nCouleurArret(int32_t arret) const {
  const int32_t dernier = nNombreBorne(nNombreCouleurs) - 1;
  if (arret <= 0) return nCouleur1;
  if (arret >= dernier) return nCouleur2;
  return anCouleursIntermediaires[arret - 1];
}

int32_t CFond::nPositionArret(int32_t arret) const {
  const int32_t dernier = nNombreBorne(nNombreCouleurs) - 1;
  if (arret <= 0) return 0;
  if (arret >= dernier) return kFullPercent;
  return anPositions[arret - 1];
}

void CFond::GetCouleurA(uint32_t* resultat, CContexteDessin* /*contexte*/, int32_t position) const {
  if (nNombreCouleurs < ox::kFillMinimumColours) {
    *resultat = nCouleur1;
    return;
  }
  const int32_t dernier = nNombreBorne(nNombreCouleurs) - 1;
  int32_t segment = -1;
  for (int32_t j = 0; j < dernier; ++j) {
    if (nPositionArret(j) <= position && position <= nPositionArret(j + 1)) {
      segment = j;
      break;
    }
  }
  int32_t debut, fin;
  if (segment < 0) {
    segment = dernier;
    debut = nPositionArret(dernier - 1);
    fin = nPositionArret(dernier);
  } else {
    debut = nPositionArret(segment);
    fin = nPositionArret(segment + 1);
  }
  const int32_t local = (position - debut) * kFullPercent / (fin == debut ? 1 : fin - debut);
  // Colours that are no plain RGB value resolve as the system shows them; those that paint nothing as white.
  auto rgb = [](uint32_t couleur) {
    const uint32_t resolue = nCouleurRGB(couleur);
    return resolue > kRgbMask ? kWhite : resolue;
  };
  *resultat = nMelangeCouleurs(rgb(nCouleurArret(segment + 1)), rgb(nCouleurArret(segment)), local);
}

void CFond::GetDescription(CChaine* texte) const {
  std::wstring description = std::to_wstring(int32_t(nCouleur1)) + L"," + std::to_wstring(int32_t(nCouleur2)) + L"," +
                             std::to_wstring(nAngle) + L"," + std::to_wstring(nNombreCouleurs);
  for (int32_t i = 0; i < nStops(); ++i)
    description +=
        L"," + std::to_wstring(int32_t(anCouleursIntermediaires[i])) + L"," + std::to_wstring(anPositions[i]);
  texte->Affecte(description.c_str());
}

void CFond::SetDescription(const wchar_t* texte) {
  // The comma-separated pieces as decimal integers; a missing piece reads 0.
  int32_t pieces[4 + 2 * ox::kFillIntermediateStops] = {};
  const int32_t capacite = int32_t(sizeof pieces / sizeof pieces[0]);
  const wchar_t* curseur = texte ? texte : L"";
  for (int32_t i = 0; i < capacite && *curseur; ++i) {
    pieces[i] = int32_t(wcstol(curseur, nullptr, 10));
    const wchar_t* virgule = wcschr(curseur, L',');
    if (!virgule) break;
    curseur = virgule + 1;
  }
  auto couleurExtreme = [](int32_t valeur) {
    const uint32_t couleur = uint32_t(valeur);
    return bCouleurParDefaut(couleur) ? kWhite : couleur;
  };
  nCouleur1 = couleurExtreme(pieces[0]);
  nCouleur2 = couleurExtreme(pieces[1]);
  nAngle = pieces[2];
  nNombreCouleurs = nNombreBorne(pieces[3]);
  for (int32_t i = 2; i < nNombreCouleurs; ++i) {
    anCouleursIntermediaires[i - 2] = uint32_t(pieces[2 * i]);
    anPositions[i - 2] = pieces[2 * i + 1];
  }
}

void CFond::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kFillRecordVersion);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(nCouleur1);
  flux.EcritEntier(nCouleur2);
  flux.EcritEntier(uint32_t(nAngle));
  flux.EcritEntier(uint32_t(nNombreCouleurs));
  for (int32_t i = 0; i < nStops(); ++i) {
    flux.EcritEntier(anCouleursIntermediaires[i]);
    flux.EcritEntier(uint32_t(anPositions[i]));
  }
}

void CFond::Lit(CFluxMemoire& flux) {
  const uint32_t version = nLitVersion(flux, ox::kFillOldestRecordVersion, ox::kFillNewestReadableVersion);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  nCouleur1 = nCouleurReference1 = ox::nLitMot(flux);
  nCouleur2 = nCouleurReference2 = ox::nLitMot(flux);
  nAngle = ox::nLitMotSigne(flux);
  nNombreCouleurs = nNombreBorne(ox::nLitMotSigne(flux));
  if (version >= ox::kFillRecordVersion) {
    for (int32_t i = 0; i < nStops(); ++i) {
      anCouleursIntermediaires[i] = ox::nLitMot(flux);
      anPositions[i] = ox::nLitMotSigne(flux);
    }
  }
  bloc.Ferme();
}

void EcritEntierVersionne(CFluxMemoire& flux, int32_t valeur) {
  flux.EcritEntier(kOneWordVersion);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(valeur));
}

void LitEntierVersionne(CFluxMemoire& flux, int32_t* valeur) {
  nLitVersion(flux, kOneWordVersion, kOneWordNewestReadable);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  *valeur = ox::nLitMotSigne(flux);
  bloc.Ferme();
}
