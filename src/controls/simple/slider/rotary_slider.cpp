/*
 * Converts between a knob's value, its indicator's angle and the mouse position, and keeps the
 * settings behind them. Both directions share the range and the start and end angles and leave the
 * rotation out: the view adds it when drawing, and dAngleSouris takes it away. The layout turns
 * the client size into the centre, radius and tick length that painting and mouse handling read.
 * The full record is the linear slider's followed by the knob's own words, while the buffer
 * functions exchange the slider's part alone.
 */
#include "controls/simple/slider/rotary_slider.h"

#include <math.h>
#include <string.h>

#include <algorithm>
#include <new>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/simple/slider/rotary_slider_interface.h"
#include "controls/simple/slider/rotary_slider_view.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/control_elements.h"
#include "draw/styles/versioned_record.h"

namespace {
constexpr double kDegresParRadian = 57.29577951471995;
constexpr int32_t kTour = 360;
// The ticks take a fifth of the knob's radius.
constexpr double kPartGraduations = 0.2;
// The update flags of a value change: the whole control is redrawn.
constexpr uint32_t kRedessinIndicateur = 1;

const ox::FactoryRegistration gEnregistrement(ox::kRotarySliderType, &CChampPotentiometreRotatif::hrCree);

// Brings an angle into 0 to 359: -90 becomes 270 and 360 becomes 0.
int32_t nNormalise(int32_t nAngle) {
  while (nAngle > kTour - 1) nAngle -= kTour;
  while (nAngle < 0) nAngle += kTour;
  return nAngle;
}
}  // namespace

HRESULT CChampPotentiometreRotatif::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampPotentiometreRotatif>(ppObjet, &CChampPotentiometreRotatif::hrInitialise);
}

// This flag governs the ticks drawn on the knob itself, which turn with the value; they start
// switched off.
CChampPotentiometreRotatif::CChampPotentiometreRotatif() { m_bGraduationsApres = false; }

CChampPotentiometreRotatif::~CChampPotentiometreRotatif() = default;

// pclGetStyleRotatif casts without a check, so the style adopted here must be of the rotary class.
HRESULT CChampPotentiometreRotatif::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleCurseurRotatif(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  return S_OK;
}

HRESULT CChampPotentiometreRotatif::hrInitialise() {
  if (FAILED(CChampPotentiometre::hrInitialise())) return E_FAIL;
  return S_OK;
}

CElementStyleCurseurRotatif* CChampPotentiometreRotatif::pclGetStyleRotatif() const {
  return static_cast<CElementStyleCurseurRotatif*>(pclGetStyle());
}

// The slider's type is answered only while a buffer function has set bSerialisation; otherwise, or
// without a style, the knob's own.
int32_t CChampPotentiometreRotatif::nGetTypeSauvegarde() {
  const CElementStyleCurseurRotatif* pclStyle = pclGetStyleRotatif();
  return pclStyle && pclStyle->bSerialisation ? ox::kSliderType : ox::kRotarySliderType;
}

void* CChampPotentiometreRotatif::pclCreeInterface() {
  // The cast comes before the conversion to void*, so that the pointer holds the address of the
  // CInterfaceChamp part.
  return static_cast<CInterfaceChamp*>(new CInterfaceChampPotentiometreRotatif(*this));
}

CVueChamp* CChampPotentiometreRotatif::pclCreeVue() { return new CVueChampPotentiometreRotatif_Win32(this); }

CControleur* CChampPotentiometreRotatif::pclCreeControleur(int32_t nGenre) {
  if (nGenre != ox::kCompanionKindOwn && nGenre != 3) return nullptr;
  return new CControleurPotentiometreRotatif(this);
}

// A dial has no track whose thumb and ticks the rectangle must hold: the plain control's limits only.
void CChampPotentiometreRotatif::LimiteRectangle(RECT& rc) {
  CChampWin32::LimiteRectangle(rc);  // NOLINT(bugprone-parent-virtual-call): past the linear slider's limits
}

// A dial has neither a thumb's picture, a track's background nor an orientation.
const ox::PropertyTable& CChampPotentiometreRotatif::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampPotentiometreRotatif>(
      CChampPotentiometre::ProprietesClasse(), {
                                                   {Property::Image, ox::kRefused, ox::kRefused},
                                                   {Property::ImageStateCount, ox::kRefused, ox::kRefused},
                                                   {Property::ButtonImage, ox::kRefused, ox::kRefused},
                                                   {Property::Vertical, ox::kRefused, ox::kRefused},
                                               });
  return table;
}

// ---- Angles

int32_t CChampPotentiometreRotatif::nAngleDepuisValeur(int64_t nValeur) const {
  // An empty range would divide by zero below; its values all lie at the start angle.
  if (m_plage.Maximum() == m_plage.Minimum()) return m_nAngleDebut;
  // In 64 bits: the sweep times the distance from the minimum overflows 32 bits for wide ranges.
  const int64_t nAngle64 = m_nAngleDebut + (int64_t(m_nAngleFin) - m_nAngleDebut) * (nValeur - m_plage.Minimum()) /
                                               (int64_t(m_plage.Maximum()) - m_plage.Minimum());
  // Values outside the range are accepted, because the view asks for ticks relative to the current
  // value. The result is brought between the start angle and a full turn later, both included.
  // With angles 225 to 495 and a range of 0 to 100, value 50 gives 360, while -10 gives 198, which
  // becomes 558.
  int64_t nAngle = nAngle64;
  const int64_t nHaut = int64_t(m_nAngleDebut) + kTour;
  if (nAngle > nHaut) nAngle -= (nAngle - nHaut + kTour - 1) / kTour * kTour;
  if (nAngle < m_nAngleDebut) nAngle += (m_nAngleDebut - nAngle + kTour - 1) / kTour * kTour;
  return static_cast<int32_t>(nAngle);
}

int64_t CChampPotentiometreRotatif::nValeurDepuisAngle(double dAngle) const {
  if (m_nAngleFin == m_nAngleDebut) return m_plage.Minimum();
  const double dProduit = double(int64_t(m_plage.Maximum()) - m_plage.Minimum()) * (dAngle - m_nAngleDebut);
  // Converting a double that does not fit 64 bits is undefined, hence the clamp before the cast.
  // The answer is not held to the bounds: with angles 225 to 495 and a range of 0 to 100, 360
  // degrees gives 50 but 585 gives 133, so a caller that needs a value in range clamps it.
  const int64_t nProduit = static_cast<int64_t>(std::clamp(dProduit, -9.0e18, 9.0e18));
  return m_plage.Minimum() + nProduit / (int64_t(m_nAngleFin) - m_nAngleDebut);
}

double CChampPotentiometreRotatif::dAngleSouris(int32_t x, int32_t y) const {
  if (x == m_nCentreX && y == m_nCentreY) return 0.0;
  // Client y grows downward, so atan2 already counts clockwise. Straight above the centre it gives
  // -90; less a rotation of -90 that is 0, which a start angle of 225 turns into 360, the middle
  // of the default sweep.
  double a = atan2(double(y - m_nCentreY), double(x - m_nCentreX)) * kDegresParRadian - m_nRotation;
  while (a > m_nAngleDebut + kTour) a -= kTour;
  while (a < m_nAngleDebut) a += kTour;
  return a;
}

// The end angle stays as it is. SetAngleFin places the end relative to the start, so the start is
// to be set first.
void CChampPotentiometreRotatif::SetAngleDebut(int32_t nAngle) { m_nAngleDebut = nNormalise(nAngle); }

void CChampPotentiometreRotatif::SetAngleFin(int32_t nAngle) {
  // The end is kept between the start and a full turn after it: with a start of 225, 135 becomes
  // 495. An end equal to the start remains so, and nValeurDepuisAngle then answers the minimum.
  m_nAngleFin = nAngle;
  while (m_nAngleFin > m_nAngleDebut + kTour) m_nAngleFin -= kTour;
  while (m_nAngleFin < m_nAngleDebut) m_nAngleFin += kTour;
}

void CChampPotentiometreRotatif::SetRotation(int32_t nRotation) { m_nRotation = nNormalise(nRotation); }

// ---- Layout

void CChampPotentiometreRotatif::CalculeDisposition(int32_t W, int32_t H) {
  m_nCentreX = W / 2;
  m_nCentreY = H / 2;
  // One pixel is left free on each side. A client area of 102 by 80 gives r = 39, ticks of 7 and a
  // radius of 32; a very small one gives a radius of zero or less, for which the view draws
  // nothing.
  const int32_t r = (std::min(W, H) - 2) / 2;
  m_nAngleValeur = nAngleDepuisValeur(m_plage.Valeur());
  m_nLongueurGraduation = (m_bGraduationsAvant || m_bGraduationsApres) ? static_cast<int32_t>(r * kPartGraduations) : 0;
  m_nRayon = r - m_nLongueurGraduation;
}

void CChampPotentiometreRotatif::InvalideCurseur() {
  if (!hGetHwnd()) return;
  m_nAngleValeur = nAngleDepuisValeur(m_plage.Valeur());
  InvalideTout(0, kRedessinIndicateur);
}

// ---- Description record

void CChampPotentiometreRotatif::SauveDescriptionType(CFluxMemoire& flux) {
  // ChargeDescriptionType reads these nine words in this same order, so a change here needs the
  // same change there.
  CChampPotentiometre::SauveDescriptionType(flux);
  for (const int32_t nMot : {0, m_nAngleDebut, m_nAngleFin, m_nRotation, m_bCercleInterieur, m_bContourAnneau,
                             m_nLongueurGraduation, m_nRayon, m_nGenreIndicateur})
    flux.EcritEntier(uint32_t(nMot));
}

void CChampPotentiometreRotatif::ChargeDescriptionType(CFluxMemoire& flux) {
  CChampPotentiometre::ChargeDescriptionType(flux);
  // The leading word is read only to step over it. The angles are then taken as stored, without
  // the setters' normalising.
  ox::nLitMot(flux);
  m_nAngleDebut = ox::nLitMotSigne(flux);
  m_nAngleFin = ox::nLitMotSigne(flux);
  m_nRotation = ox::nLitMotSigne(flux);
  m_bCercleInterieur = ox::nLitMotSigne(flux);
  m_bContourAnneau = ox::nLitMotSigne(flux);
  m_nLongueurGraduation = ox::nLitMotSigne(flux);
  m_nRayon = ox::nLitMotSigne(flux);
  m_nGenreIndicateur = ox::nLitMotSigne(flux);
  CalculeDisposition();
}

int32_t CChampPotentiometreRotatif::nEcritDescriptionTampon(uint8_t* pOctets, int32_t nCapacite) {
  CElementStyleCurseurRotatif* pclStyle = pclGetStyleRotatif();
  if (!pclStyle) return 0;
  CFluxMemoire flux;
  // While the flag is set, nGetTypeSauvegarde answers the slider's type. It must be cleared on
  // both ways out, or later saves would carry that type too. The qualified call leaves out the
  // knob's nine words.
  pclStyle->bSerialisation = true;
  try {
    CChampPotentiometre::SauveDescriptionType(flux);
  } catch (...) {
    pclStyle->bSerialisation = false;
    throw;
  }
  pclStyle->bSerialisation = false;
  const int32_t nTaille = static_cast<int32_t>(flux.nTaille());
  // Nothing is copied when the buffer is null or too small; the size is still returned, so a
  // caller can ask for it first.
  if (pOctets && nCapacite >= nTaille) memcpy(pOctets, flux.pDonnees(), size_t(nTaille));
  return nTaille;
}

bool CChampPotentiometreRotatif::bLitDescriptionTampon(const uint8_t* pOctets, int32_t nTaille) {
  CElementStyleCurseurRotatif* pclStyle = pclGetStyleRotatif();
  // Four bytes are the least that can hold the type word, which is read and not compared.
  if (!pclStyle || !pOctets || nTaille < 4) return false;
  CFluxMemoire flux;
  flux.Ecrit(pOctets, uint32_t(nTaille));
  flux.nRembobine();
  ox::nLitMot(flux);  // the type
  pclStyle->bSerialisation = true;
  try {
    CChampPotentiometre::ChargeDescriptionType(flux);
  } catch (...) {
    pclStyle->bSerialisation = false;
    // A failed read is answered with false here, whereas writing passes the exception on.
    return false;
  }
  pclStyle->bSerialisation = false;
  CalculeDisposition();
  if (hGetHwnd()) InvalideRect(nullptr, true);
  return true;
}
