// The shape control: creation, its figure's values and value text, properties and description record.
#include "controls/simple/shape/shape.h"

#include <wchar.h>

#include <algorithm>
#include <new>
#include <utility>

#include <ox220obj/painter_image.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_images.h"
#include "controls/base/interface_object.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/simple/shape/shape_interface.h"
#include "controls/simple/shape/shape_view.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/style_element.h"
#include "draw/styles/versioned_record.h"

namespace {
// The shape's own part of its description. Version 1203 adds value 7 at the end of the block, and writes the list
// count one above the number of list values, so that a reader of version 1202, which reads one value fewer than
// the count, still gets every value.
constexpr uint32_t kVersionForme = 1203;
constexpr uint32_t kVersionLissage = 1199;
constexpr uint32_t kVersionListe = 1201;
constexpr uint32_t kVersionImage = 1202;
constexpr uint32_t kVersionValeur7 = 1203;
constexpr uint32_t kVersionFormeMax = 1300;

const ox::FactoryRegistration gEnregistrement(ox::kShapeType, &CChampForme::hrCree);
}  // namespace

HRESULT CChampForme::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampForme>(ppObjet, &CChampForme::hrInitialise);
}

CChampForme::CChampForme() { Focus().bDansOrdreTab = false; }

CChampForme::~CChampForme() {
  DetruitFenetre();
  if (m_pclImage) std::exchange(m_pclImage, nullptr)->nLibere();
  LibereRendu();
}

HRESULT CChampForme::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyle(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  return S_OK;
}

HRESULT CChampForme::hrInitialise() { return FAILED(hrInitialiseStyle()) ? E_FAIL : S_OK; }

void* CChampForme::pclCreeInterface() { return static_cast<CInterfaceChamp*>(new CInterfaceChampForme(*this)); }

CVueChamp* CChampForme::pclCreeVue() { return new CVueChampForme_Win32(this); }

void CChampForme::OnFenetreCreee() {
  ChargeImage();
  CChampWin32::OnFenetreCreee();
}

// ---- Values

int32_t CChampForme::nNombreValeurs() const {
  if (m_nGenre != ox::kShapePolygon) return ox::kShapeFixedValues;
  // A point count outside what a polygon can have gives no more values than the most points.
  const int32_t n = std::clamp(m_anValeurs[1], 0, ox::kShapePointsHighest);
  return 2 * n + 2;
}

int32_t CChampForme::GetValeur(int32_t i) const {
  if (i < 0 || i >= nNombreValeurs()) return 0;
  if (i < ox::kShapeFixedValues) return m_anValeurs[i];
  const size_t k = size_t(i - ox::kShapeFixedValues);
  return k < m_valeurs.size() ? m_valeurs[k] : 0;
}

bool CChampForme::SetValeur(int32_t i, int32_t nValeur) {
  if (!bRetientValeur(i, nValeur)) return false;
  Redessine();
  return true;
}

bool CChampForme::bRetientValeur(int32_t i, int32_t nValeur) {
  if (i < 0 || i >= ox::kShapeValuesHighest) return false;
  if (i < ox::kShapeFixedValues) {
    m_anValeurs[i] = nValeur;
  } else {
    const size_t k = size_t(i - ox::kShapeFixedValues);
    if (k >= m_valeurs.size()) m_valeurs.resize(k + 1, 0);
    m_valeurs[k] = nValeur;
  }
  return true;
}

void CChampForme::GetTexteValeur(CChaine& sTexte) const {
  sTexte.AffecteEntier(m_nGenre);
  const int32_t n = nNombreValeurs();
  for (int32_t i = 0; i < n; ++i) {
    sTexte.AjouteCaractere(L',');
    sTexte.AjouteEntier(GetValeur(i));
  }
}

void CChampForme::SetTexteValeur(const wchar_t* pszTexte) {
  std::vector<int32_t> champs;
  const wchar_t* p = pszTexte ? pszTexte : L"";
  for (;;) {
    champs.push_back(int32_t(wcstol(p, nullptr, 10)));
    const wchar_t* pszVirgule = wcschr(p, L',');
    if (!pszVirgule) break;
    p = pszVirgule + 1;
  }
  auto champ = [&champs](size_t i) { return i < champs.size() ? champs[i] : 0; };
  m_nGenre = champ(0);
  m_anValeurs[1] = champ(2);
  const int32_t n = nNombreValeurs();
  for (int32_t i = 0; i < n; ++i) bRetientValeur(i, champ(size_t(i) + 1));
}

void CChampForme::DevientPolygone(const POINT* pPoints, int32_t n) {
  int32_t nLargeur = 1;
  switch (m_nGenre) {
    case ox::kShapeDiamond:
    case ox::kShapePolygon:
      nLargeur = m_anValeurs[0];
      break;
    case ox::kShapeSeparator:
      break;
    default:
      nLargeur = m_anValeurs[4];
  }
  n = std::clamp(n, 0, ox::kShapePointsHighest);
  m_nGenre = ox::kShapePolygon;
  SetValeur(0, nLargeur);
  SetValeur(1, n);
  for (int32_t i = 0; i < n; ++i) {
    SetValeur(2 + 2 * i, pPoints[i].x);
    SetValeur(3 + 2 * i, pPoints[i].y);
  }
}

void CChampForme::Redessine() {
  if (const HWND hWnd = hGetHwnd()) InvalidateRect(hWnd, nullptr, TRUE);
}

void CChampForme::CadreModifie(int32_t dx, int32_t dy) {
  CChampWin32::CadreModifie(dx, dy);
  Redessine();
  if ((m_nGenre != ox::kShapeLine && m_nGenre != ox::kShapeArrow) || m_nReserve != 0) return;
  // The placement that creates the window is not a resize: the described points stand as they are.
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !IsWindowVisible(hWnd)) return;
  // A horizontal or vertical line keeps reaching across the control.
  if (m_anValeurs[1] == m_anValeurs[3])
    m_anValeurs[bEstDroiteAGauche() ? 0 : 2] += dx;
  else if (m_anValeurs[0] == m_anValeurs[2])
    m_anValeurs[3] += dy;
}

bool CChampForme::bCadreOpaque() {
  CElementStyle* pclStyle = pclGetStyle();
  if (m_nGenre >= ox::kShapeRectangle && m_nGenre <= ox::kShapeRoundRectangle && pclStyle &&
      pclStyle->cadre().bAvecFond)
    return false;
  return CChampWin32::bCadreOpaque();
}

// ---- Image

void CChampForme::ChargeImage() {
  if (m_pclImage) std::exchange(m_pclImage, nullptr)->nLibere();
  if (m_sNomImage.bVide()) return;
  SIZE taille{};
  m_pclImage = ChargeImagePeintre(m_sNomImage.psz(), 0, taille);
}

// ---- Properties

const ox::PropertyTable& CChampForme::ProprietesClasse() {
  // The value and the user value are both the figure as a text: its kind, then its values.
  const auto getTexte = [](CChampForme& forme, CValeur& resultat) {
    CChaine sTexte;
    forme.GetTexteValeur(sTexte);
    resultat.SetChaine(sTexte.pszOuVide());
  };
  const auto setTexte = [](CChampForme& forme, CValeur& valeur) {
    CValeur porteur;
    forme.SetTexteValeur(pszValeurEnChaine(valeur, porteur));
  };
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampForme>(
      CChampWin32::ProprietesClasse(),
      // No entry of the shape lays it out.
      [](CChampForme&) {}, [](CChampForme& forme) { forme.Redessine(); },
      {
          {Property::Value, getTexte, setTexte, ox::PropertyEffect::Repaint},
          {Property::UserValue, getTexte, setTexte, ox::PropertyEffect::Repaint},
          // The background image; without a window it is loaded when the window comes.
          {Property::ButtonImage,
           [](CChampForme& forme, CValeur& resultat) { resultat.SetChaine(forme.m_sNomImage.pszOuVide()); },
           [](CChampForme& forme, CValeur& valeur) {
             CValeur porteur;
             forme.m_sNomImage.Affecte(pszValeurEnChaine(valeur, porteur));
             if (forme.hGetHwnd()) forme.ChargeImage();
           },
           ox::PropertyEffect::Repaint},
          {Property::PopupMenu, ox::kRefused, ox::kRefused},
      });
  return table;
}

// ---- Description record

void CChampForme::SauveDescriptionType(CFluxMemoire& flux) {
  SauveDescription(flux, this);
  flux.EcritEntier(uint32_t(m_nGenre));
  for (int32_t i = 0; i < ox::kShapeFixedValues - 1; ++i) flux.EcritEntier(uint32_t(m_anValeurs[i]));
  const ox::BlocEcrit bloc(flux);
  flux.EcritEntier(kVersionForme);
  flux.EcritEntier(uint32_t(m_bLissage));
  flux.EcritEntier(uint32_t(m_valeurs.size() + 1));
  for (const int32_t n : m_valeurs) flux.EcritEntier(uint32_t(n));
  flux.EcritChaineUTF8(m_sNomImage.psz(), true);
  flux.EcritEntier(uint32_t(m_anValeurs[7]));
}

void CChampForme::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  m_tailleDecrite = SIZE{Geometrie().nLargeur96, Geometrie().nHauteur96};
  m_nGenre = ox::nLitMotSigne(flux);
  for (int32_t i = 0; i < ox::kShapeFixedValues - 1; ++i) m_anValeurs[i] = ox::nLitMotSigne(flux);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  if (bloc.nTaille() == 0) return;
  const uint32_t nPosition = flux.nPosition();
  const uint32_t nVersion = ox::nLitMot(flux);
  if (nVersion > kVersionFormeMax) ox::ThrowVersionOutOfRange(false);
  if (nVersion < kVersionLissage) {
    // Not a version: an older record that has nothing more of its own; what follows belongs to the next reader.
    flux.Positionne(int32_t(nPosition), ox::kSeekFromStart);
    return;
  }
  m_bLissage = ox::nLitMotSigne(flux);
  m_valeurs.clear();
  if (nVersion >= kVersionListe) {
    // The count is checked against the bytes that remain before anything is allocated for it.
    const uint32_t n = ox::nLitMot(flux);
    const uint64_t nOctets = n > 0 ? uint64_t(n - 1) * 4 : 0;
    if (nOctets > flux.nReste())
      ox::ThrowRecordCut(nOctets > UINT32_MAX ? UINT32_MAX : uint32_t(nOctets), flux.nReste());
    if (n > uint32_t(ox::kShapeValuesHighest) + 1) ox::ThrowInvalidRecord(n);
    m_valeurs.assign(n, 0);
    for (uint32_t k = 0; k + 1 < n; ++k) m_valeurs[k] = ox::nLitMotSigne(flux);
    // The count is one above the values written: the last element is the reader's own.
    if (!m_valeurs.empty()) m_valeurs.pop_back();
  }
  if (nVersion >= kVersionImage) ox::LitTexte(flux, m_sNomImage);
  if (nVersion >= kVersionValeur7) m_anValeurs[7] = ox::nLitMotSigne(flux);
  bloc.Ferme();
}
