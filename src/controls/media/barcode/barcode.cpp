// The bar-code control: creation, its parameter set, the making of its symbol, its properties, colours and
// description record.
#include "controls/media/barcode/barcode.h"

#include <new>
#include <utility>

#include <ox220obj/painter_image.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/media/barcode/barcode_interface.h"
#include "controls/media/barcode/barcode_view.h"
#include "core/colours/colour.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/elements/barcode_element.h"
#include "draw/styles/versioned_record.h"

namespace {
// Constructed during static initialisation, which ties control type 26 to its creation function
// without a call from elsewhere in this file.
const ox::FactoryRegistration gEnregistrement(ox::kBarcodeType, &CChampCodeBarre::hrCree);
constexpr wchar_t kTexteExempleInitial[] = L"01234567890";
// The white the drawing picture is cleared to before the symbol is drawn on it.
constexpr uint32_t kBlanc = 0xFFFFFF;
// The text of a value: what the parameter set and property 34 keep.
const wchar_t* pszTexteDe(const CValeur& valeur, CValeur& porteur) {
  // A value with no text form gives "" rather than null, so the callers pass the result on
  // untested. They keep `porteur` in scope until the text has been stored.
  const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
  return psz ? psz : L"";
}
// A colour as the engine takes it: its RGB value; the role's own (black bars on white) for the default colour, no
// colour, or a description's colour that no description gave.
uint32_t nCouleurResolue(uint32_t nCouleur, uint32_t nDefautRole) {
  // Three markers fall back to the role's colour; the rest are reduced to RGB. For the bars,
  // `kCouleurDefautRole` (0xFFFFFFFD) gives 0x000000; for the background it gives 0xFFFFFF.
  if (nCouleur == ox::kCouleurDefautRole || nCouleur == ox::kCouleurNonFixee || bCouleurParDefaut(nCouleur))
    return nDefautRole;
  return nCouleurRGB(nCouleur);
}
}  // namespace

// The array counts from 0 while the setters used below count from 1: the option word is
// `anMots[3]` here and is written with `SetMot4`.
CParamCodeBarre::CParamCodeBarre() {
  anMots[0] = int32_t(ox::kBarcodeDefaultBars);
  anMots[1] = int32_t(ox::kBarcodeDefaultBackground);
  anMots[2] = ox::kBarcodeDefaultKind;
  anMots[3] = int32_t(ox::kBarcodeDefaultOptions);
  anMots[6] = -1;
}

// ---- Creation and life

HRESULT CChampCodeBarre::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampCodeBarre>(ppObjet, &CChampCodeBarre::hrInitialise);
}

CChampCodeBarre::CChampCodeBarre() : m_sTexteExemple(kTexteExempleInitial) {}

CChampCodeBarre::~CChampCodeBarre() = default;

HRESULT CChampCodeBarre::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleCodeBarre(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  return S_OK;
}

// The cast is unchecked and relies on the style being the one that `hrCreeStyle` installs. A null
// style stays null, which `pclGetStyleBarres` tests for.
CElementStyleCodeBarre* CChampCodeBarre::pclGetStyleCodeBarre() const {
  return static_cast<CElementStyleCodeBarre*>(pclGetStyle());
}

CElementStyleEtats* CChampCodeBarre::pclGetStyleBarres() const {
  CElementStyleCodeBarre* pclStyle = pclGetStyleCodeBarre();
  return pclStyle ? &pclStyle->etats : nullptr;
}

// Cast to the base before the conversion to `void*`: the type is lost there, so the address handed
// out has to be that of the `CInterfaceChamp` part.
void* CChampCodeBarre::pclCreeInterface() { return static_cast<CInterfaceChamp*>(new CInterfaceChampCodeBarre(*this)); }

CVueChamp* CChampCodeBarre::pclCreeVue() { return new CRenduCodeBarre(this); }

void CChampCodeBarre::OnFenetreCreee() {
  Regenere();
  CChampImage::OnFenetreCreee();
}

void CChampCodeBarre::OnTailleImage() {
  CChampImage::OnTailleImage();
  Regenere();
  // `Regenere` returns before its own invalidation when there is no view or no device context;
  // this call has the control repainted at its new size in those cases too.
  Invalide(nullptr, 0);
}

bool CChampCodeBarre::bAppliqueValeurInitiale(uint32_t nDrapeaux) {
  CValeur exemple;
  exemple.SetChaine(m_sTexteExemple.pszOuVide());
  // The sample replaces whatever value the control had, and does so before the image control
  // handles the flags.
  SetValeur(exemple);
  return CChampImage::bAppliqueValeurInitiale(nDrapeaux);
}

// ---- The symbol

CInterfaceCodeBarre* CChampCodeBarre::pclGetInterfaceVue() const {
  CRenduControle* pclVue = pclGetRendu();
  return pclVue ? pclVue->pclGetCodeBarre() : nullptr;
}

IImagePeintre* CChampCodeBarre::pclGetImageDessin() {
  // The symbol is drawn into it at each regeneration, never the control's paint; a picture of another size is made
  // again, so that the symbol follows the control's size.
  const SIZE taille = TailleImageDessin();
  // A control that goes from 200 by 80 to 300 by 80 no longer matches its picture's width, so the
  // picture is dropped and made again. The local pointer is cleared with it, because the old
  // picture must not be used after `PrendImageDessin(nullptr)`.
  IImagePeintre* pclDessin = pclImageDessinCourante();
  if (pclDessin && (pclDessin->nGetLargeur() != taille.cx || pclDessin->nGetHauteur() != taille.cy)) {
    PrendImageDessin(nullptr);
    pclDessin = nullptr;
  }
  if (!pclDessin) {
    pclDessin = pclCreeImageDessin(false);
    PrendImageDessin(pclDessin);
  }
  return pclDessin;
}

// Has the view prepare the symbol, then draws it into the drawing picture. False means that there
// was no view, no picture to draw on, or that the view did not draw; the parameter set keeps its
// content in each case, so a later call can still succeed.
bool CChampCodeBarre::Regenere(const CValeur* pValeur) {
  CInterfaceCodeBarre* pclVue = pclGetInterfaceVue();
  if (!pclVue) return false;
  // The result is not tested: the picture is cleared and drawn even after a failed preparation, so
  // an older symbol does not stay in it. `pszGetErreur` gives the reason.
  pclVue->bPrepare(pValeur);
  IImagePeintre* pclImage = pclGetImageDessin();
  const HDC hdc = pclImage ? pclImage->hGetDC() : nullptr;
  if (!hdc) return false;
  CContexteDessin contexte(hdc, POINT{0, 0}, 0);
  contexte.RemplitRect(RECT{0, 0, pclImage->nGetLargeur(), pclImage->nGetHauteur()}, kBlanc);
  const bool bDessine = pclVue->bDessine(contexte);
  contexte.LiberePeintre();
  // The window shows the new symbol at its next paint.
  if (hGetHwnd()) Invalide(nullptr, 0);
  return bDessine;
}

void CChampCodeBarre::RedessineMaintenant() {
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  Invalide(nullptr, 0);
  // Sends the paint message at once instead of leaving it to the message loop, so the change shows
  // before the caller goes on.
  UpdateWindow(hWnd);
}

void CChampCodeBarre::AppliqueExempleEnModeInerte() {
  if (!bModeInerte()) return;
  CValeur exemple;
  exemple.SetChaine(m_sTexteExemple.pszOuVide());
  SetValeur(exemple);
}

void CChampCodeBarre::SetValeur(const CValeur& valeur) {
  // The parameter set keeps the text, so that a view made later encodes it too.
  CValeur porteur;
  // Two forms of the value are used: the parameter set stores its text, "" when it has none, while
  // the view receives the value itself. The text is stored first because `Regenere` stops early
  // without a view.
  m_clParamCodeBarre.SetTexte(pszTexteDe(valeur, porteur));
  Regenere(&valeur);
  if (hGetHwnd()) Invalide(nullptr, 0);
}

const wchar_t* CChampCodeBarre::pszGetErreur() {
  CInterfaceCodeBarre* pclVue = pclGetInterfaceVue();
  return pclVue ? pclVue->pszGetErreur() : L"";
}

// ---- Placement, options, kind

void CChampCodeBarre::SetCadrageHorizontal(int32_t nCode) {
  if (nCode < 0 || nCode > 2) return;
  // Clearing the whole mask first leaves one horizontal bit set and the other axis untouched. With
  // the default word 0x12400000, code 2 gives 0x10400000 after the mask and 0x18400000 at the end.
  const uint32_t nOptions = (GetOptions() & ~ox::kBarcodeHorizontalMask) | ox::kBarcodeHorizontalBits[nCode];
  m_clParamCodeBarre.SetMot4(int32_t(nOptions));
  Regenere();
}

// The bit of code 0 wins over the others, and code 2 needs its bit alone. Everything else reads as
// centred, including no bit at all: 0x12400000 keeps 0x02000000 under the mask and gives 1.
int32_t CChampCodeBarre::GetCadrageHorizontal() const {
  const uint32_t nOptions = m_clParamCodeBarre.nOptions();
  if (nOptions & ox::kBarcodeHorizontalBits[0]) return 0;
  if ((nOptions & ox::kBarcodeHorizontalMask) == ox::kBarcodeHorizontalBits[2]) return 2;
  return 1;
}

void CChampCodeBarre::SetCadrageVertical(int32_t nCode) {
  if (nCode < 0 || nCode > 2) return;
  // Same scheme on the vertical bits: code 0 turns the default 0x12400000 into 0x12000000, then
  // into 0x13000000.
  const uint32_t nOptions = (GetOptions() & ~ox::kBarcodeVerticalMask) | ox::kBarcodeVerticalBits[nCode];
  m_clParamCodeBarre.SetMot4(int32_t(nOptions));
  Regenere();
}

// Reads like the horizontal axis: 0x13000000 gives 0, the default 0x12400000 gives 1, and a word
// without vertical bits gives 1 as well.
int32_t CChampCodeBarre::GetCadrageVertical() const {
  const uint32_t nOptions = m_clParamCodeBarre.nOptions();
  if (nOptions & ox::kBarcodeVerticalBits[0]) return 0;
  if ((nOptions & ox::kBarcodeVerticalMask) == ox::kBarcodeVerticalBits[2]) return 2;
  return 1;
}

void CChampCodeBarre::SetOptions(uint32_t nOptions) {
  if (nOptions == GetOptions()) return;
  m_clParamCodeBarre.SetMot4(int32_t(nOptions));
  Regenere();
}

void CChampCodeBarre::SetGenre(int32_t nGenre) {
  m_clParamCodeBarre.SetMot3(nGenre);
  // In inert mode this already makes the symbol again through `SetValeur`. The call after it is
  // needed for the other modes, where the last value is encoded in the new kind.
  AppliqueExempleEnModeInerte();
  Regenere();
}

void CChampCodeBarre::SetOption(int32_t nNumero, int32_t nValeur) {
  // Stores the option without making the symbol again, so it shows at the next `Regenere`. Numbers
  // other than 1, 2 and 3 change nothing.
  if (nNumero == 1)
    m_clParamCodeBarre.SetMot5(nValeur);
  else if (nNumero == 2)
    m_clParamCodeBarre.SetMot6(nValeur);
  else if (nNumero == 3)
    m_clParamCodeBarre.SetMot9(nValeur);
}

// ---- Colours

void CChampCodeBarre::SetCouleurTrait(uint32_t nCouleur) {
  // The control's own colour for the role is the ordinary layer's first colour.
  if (nCouleur == ox::kCouleurDefautRole) nCouleur = Transparence().nCouleur1;
  // Resolved before the comparison, since the parameter set holds plain RGB: asking for the
  // default while the bars are black ends here without a redraw, if the layer's first colour is
  // black or a default.
  nCouleur = nCouleurResolue(nCouleur, ox::kBarcodeDefaultBars);
  if (nCouleur == m_clParamCodeBarre.nCouleurBarres()) return;
  m_clParamCodeBarre.SetMot1(int32_t(nCouleur));
  CInterfaceCodeBarre* pclVue = pclGetInterfaceVue();
  // The colour is in the parameter set by now, whether or not a view exists; only a view that
  // accepts it has the symbol made again.
  if (pclVue && pclVue->bSetCouleurBarres(nCouleur)) {
    Regenere();
    if (hGetHwnd()) Invalide(nullptr, 0);
  }
}

void CChampCodeBarre::SetCouleurFond(uint32_t nCouleur) {
  // The control's own colour for the role is the ordinary layer's second colour; the frame keeps the colour too, for
  // the property's reading.
  if (nCouleur == ox::kCouleurDefautRole) nCouleur = Transparence().nCouleur2;
  // Called before the colour is resolved, so the frame keeps markers such as "no colour" while the
  // engine gets a real RGB value. It also comes before the early return, so the frame is updated
  // even when the engine's colour stays the same.
  CChampImage::SetCouleurFond(nCouleur);
  nCouleur = nCouleurResolue(nCouleur, ox::kBarcodeDefaultBackground);
  if (nCouleur == m_clParamCodeBarre.nCouleurFond()) return;
  m_clParamCodeBarre.SetMot2(int32_t(nCouleur));
  CInterfaceCodeBarre* pclVue = pclGetInterfaceVue();
  if (pclVue && pclVue->bSetCouleurFond(nCouleur)) {
    Regenere();
    if (hGetHwnd()) Invalide(nullptr, 0);
  }
}

// ---- Properties

const ox::PropertyTable& CChampCodeBarre::ProprietesClasse() {
  using ox::PropertyChange;
  // Built once, on the first call, and shared by all bar codes; hence the accessors capture
  // nothing and receive the control as an argument.
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampCodeBarre>(
      CChampImage::ProprietesClasse(), [](CChampCodeBarre&) {},
      [](CChampCodeBarre& code) { code.Invalide(nullptr, 0); },
      {
          // The value is the text encoded.
          {Property::Value,
           [](CChampCodeBarre& code, CValeur& resultat) { resultat.SetChaine(code.m_clParamCodeBarre.pszGetTexte()); },
           [](CChampCodeBarre& code, CValeur& valeur) { code.SetValeur(valeur); }},
          {Property::Type, [](CChampCodeBarre& code, CValeur& resultat) { resultat.SetEntier(code.nGetType()); },
           nullptr},
          // The caption is the control's caption, not a picture.
          {Property::Caption, nullptr,
           [](CChampCodeBarre& code, CValeur& valeur) {
             // Goes straight to the `CChampWin32` table, past the image control's own handling of
             // the caption.
             CChampWin32::ProprietesClasse().Ecrit(code, Property::Caption, valeur);
             code.RedessineMaintenant();
           }},
          {Property::UserValue,
           [](CChampCodeBarre& code, CValeur& resultat) { resultat.SetChaine(code.m_sTexteExemple.pszOuVide()); },
           [](CChampCodeBarre& code, CValeur& valeur) {
             CValeur porteur;
             // Writing the sample also replaces the current value, so the new sample is seen at
             // once.
             code.m_sTexteExemple.Affecte(pszTexteDe(valeur, porteur));
             code.SetValeur(valeur);
           }},
          {Property::HorizontalAlignment,
           [](CChampCodeBarre& code, CValeur& resultat) { resultat.SetEntier(code.GetCadrageHorizontal()); },
           [](CChampCodeBarre& code, CValeur& valeur) {
             // The setter ignores codes outside 0 to 2, so the change is judged by reading back:
             // writing 7 over code 1 leaves 1 and reports `Unchanged`.
             const int32_t nAvant = code.GetCadrageHorizontal();
             code.SetCadrageHorizontal(nValeurEntier(valeur));
             return code.GetCadrageHorizontal() == nAvant ? PropertyChange::Unchanged : PropertyChange::Changed;
           },
           ox::PropertyEffect::Repaint},
          {Property::VerticalAlignment,
           [](CChampCodeBarre& code, CValeur& resultat) { resultat.SetEntier(code.GetCadrageVertical()); },
           [](CChampCodeBarre& code, CValeur& valeur) {
             // Read back for the same reason as the horizontal code; comparing with the written
             // value would report a change for a refused code.
             const int32_t nAvant = code.GetCadrageVertical();
             code.SetCadrageVertical(nValeurEntier(valeur));
             return code.GetCadrageVertical() == nAvant ? PropertyChange::Unchanged : PropertyChange::Changed;
           },
           ox::PropertyEffect::Repaint},
          {Property::Options,
           [](CChampCodeBarre& code, CValeur& resultat) { resultat.SetEntier(int32_t(code.GetOptions())); },
           [](CChampCodeBarre& code, CValeur& valeur) {
             const uint32_t nOptions = uint32_t(nValeurEntier(valeur));
             // Compared before the write, because `SetOptions` does not tell its caller whether
             // the word changed.
             if (nOptions == code.GetOptions()) return PropertyChange::Unchanged;
             code.SetOptions(nOptions);
             return PropertyChange::Changed;
           },
           ox::PropertyEffect::Repaint},
      });
  return table;
}

// ---- Description record

void CChampCodeBarre::SauveDescriptionType(CFluxMemoire& flux) {
  // The image's record comes first and the bar-code block after it; `ChargeDescriptionType` must
  // read in the same order.
  CChampImage::SauveDescriptionType(flux);
  EcritDescriptionCodeBarre(flux);
}

void CChampCodeBarre::ChargeDescriptionType(CFluxMemoire& flux) {
  CChampImage::ChargeDescriptionType(flux);
  LitDescriptionCodeBarre(flux);
}

void CChampCodeBarre::EcritDescriptionCodeBarre(CFluxMemoire& flux) {
  // The version stands ahead of the block, so the reader knows which fields to expect before
  // opening it. Kind, options, sample and the three engine options follow in the order that
  // `LitDescriptionCodeBarre` reads; a new field needs a higher version and a matching test there.
  flux.EcritEntier(uint32_t(ox::kBarcodeRecordVersion));
  const ox::BlocEcrit bloc(flux);
  ox::EcritSigne(flux, m_clParamCodeBarre.nGenre());
  flux.EcritEntier(m_clParamCodeBarre.nOptions());
  ox::EcritTexte(flux, m_sTexteExemple);
  ox::EcritSigne(flux, m_clParamCodeBarre.nOption1());
  ox::EcritSigne(flux, m_clParamCodeBarre.nOption2());
  ox::EcritSigne(flux, m_clParamCodeBarre.nOption3());
}

// Fills the parameter set and the sample only; the symbol is not drawn here but at a later
// `Regenere`, such as the one at window creation.
void CChampCodeBarre::LitDescriptionCodeBarre(CFluxMemoire& flux) {
  const int32_t nVersion = nLitVersionSignee(flux, ox::kBarcodeRecordLowest, ox::kBarcodeRecordHighest);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  m_clParamCodeBarre.SetMot3(ox::nLitMotSigne(flux));
  m_clParamCodeBarre.SetMot4(ox::nLitMotSigne(flux));
  ox::LitTexte(flux, m_sTexteExemple);
  // Fields that the version lacks keep their present values: a version 1 record ends after the
  // sample, and a version 2 record gives the first two options but leaves the third alone.
  if (nVersion >= ox::kBarcodeVersionOptions) {
    m_clParamCodeBarre.SetMot5(ox::nLitMotSigne(flux));
    m_clParamCodeBarre.SetMot6(ox::nLitMotSigne(flux));
  }
  if (nVersion >= ox::kBarcodeVersionOption3) m_clParamCodeBarre.SetMot9(ox::nLitMotSigne(flux));
  bloc.Ferme();
  // The sample is the value until the program gives one, as it is the initial value.
  m_clParamCodeBarre.SetTexte(m_sTexteExemple.pszOuVide());
}
