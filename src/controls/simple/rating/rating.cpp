// The rating control: creation, its value model, properties, tooltip texts and description record.
#include "controls/simple/rating/rating.h"

#include <math.h>
#include <stdio.h>

#include <algorithm>
#include <new>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_view.h"
#include "controls/base/interface_object.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/base/property_table.h"
#include "controls/base/window_event_host.h"
#include "controls/simple/rating/rating_controller.h"
#include "controls/simple/rating/rating_interface.h"
#include "controls/simple/rating/rating_view.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"
#include "windows/window/window.h"

namespace {
// The rating's own part of its description.
constexpr uint32_t kVersionNotation = 17006;
constexpr uint32_t kVersionNotationMin = 17001;
constexpr uint32_t kVersionNotationMax = 17201;
// The first versions that carry each later field. A record of version 17002 has the two mark
// options but neither minimum nor factor; 17003 adds the minimum and 17006 the factor.
constexpr uint32_t kVersionOptionsMarques = 17002;
constexpr uint32_t kVersionMinimum = 17003;
constexpr uint32_t kVersionFacteur = 17006;
// A minimum other than 0 or 1.
// The word that tells the hover event's call record from the others.
constexpr OXMOT kMotEvenementSurvol = 140014;

// The list has no count and ends at its last entry, so a new event goes before that one.
const int32_t kEvenementsNotation[] = {ox::kEventReset, ox::kEventRatingChanged, ox::kEndOfIdentifierList};

const ox::FactoryRegistration gEnregistrement(ox::kRatingType, &CChampNotation::hrCree);

// The lines of a text separated by "\r\n".
std::vector<CChaine> Lignes(const wchar_t* psz) {
  // Only the pair "\r\n" separates; a lone "\n" stays inside its line. An empty text gives one
  // empty line, and a text ending in "\r\n" gives an empty last line. Both matter to
  // bTexteBulleValeur, which compares the number of lines with the number of marks.
  std::vector<CChaine> lignes;
  const wchar_t* pszDebut = psz;
  for (const wchar_t* p = psz;; ++p) {
    // p[1] is read only when p[0] is a carriage return, so the test never looks past the
    // terminating zero.
    if (*p == 0 || (p[0] == L'\r' && p[1] == L'\n')) {
      CChaine ligne;
      ligne.AffecteN(pszDebut, int32_t(p - pszDebut));
      lignes.push_back(ligne);
      if (*p == 0) break;
      // Moves onto the "\n"; the loop's own increment then steps past it, to the start of the next
      // line.
      ++p;
      pszDebut = p + 1;
    }
  }
  return lignes;
}
}  // namespace

// ---- Creation and life

HRESULT CChampNotation::hrCree(CObjet** ppObjet) {
  // Creation has two steps because a constructor cannot return a failure: the object is built,
  // then hrInitialise sets up the style and reports through its result.
  return ox::hrCreeObjet<CChampNotation>(ppObjet, &CChampNotation::hrInitialise);
}

CChampNotation::CChampNotation() {
  Focus().bFocusAuClic = true;
  SetDansOrdreTab(true);
}

// Both calls are made while the CChampNotation part still exists; the base destructors run only
// after this body.
CChampNotation::~CChampNotation() {
  DetruitFenetre();
  LibereRendu();
}

HRESULT CChampNotation::hrCreeStyle() {
  // The allocation does not throw, so running out of memory for the style object itself comes back
  // as E_FAIL.
  auto* pclStyle = new (std::nothrow) CElementStyleNotation(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  AdopteStyle(pclStyle);
  return S_OK;
}

HRESULT CChampNotation::hrInitialise() { return FAILED(hrInitialiseStyle()) ? E_FAIL : S_OK; }

const int32_t* CChampNotation::pnGetListeNumeros1() const { return kEvenementsNotation; }

// The cast to CInterfaceChamp* comes before the conversion to void*, since a base can lie at
// another address than the derived object. Code that gets this pointer must cast it back to
// CInterfaceChamp* and nothing else.
void* CChampNotation::pclCreeInterface() { return static_cast<CInterfaceChamp*>(new CInterfaceChampNotation(*this)); }

CVueChamp* CChampNotation::pclCreeVue() { return new CVueChampNotation_Win32(this); }

CControleur* CChampNotation::pclCreeControleur(int32_t nGenre) {
  // Any other kind gets null, so callers must be ready for no controller.
  return nGenre == ox::kCompanionKindOwn ? new CControleurNotation(this) : nullptr;
}

// The cast is unchecked and holds because pclCreeVue makes this view type. A null view stays null.
CVueChampNotation_Win32* CChampNotation::pclGetVueNotation() const {
  return static_cast<CVueChampNotation_Win32*>(pclGetVue());
}

CControleurNotation* CChampNotation::pclGetControleurNotation() const {
  return static_cast<CControleurNotation*>(pclGetControleur());
}

void CChampNotation::TransmetVue(Property nCode, uint32_t nDrapeaux) {
  // Without a view nothing is sent and nothing is lost: the setters have already stored their
  // value in the control.
  if (CVueChamp* pclVue = pclGetVue()) pclVue->Redessine(nCode, nDrapeaux, 0);
}

// ---- The value model

double CChampNotation::ArrondiValeur(double x) const {
  // The value is first brought between 0 and the maximum, then rounded down, never up. With five
  // marks, 3.7 gives 3 in whole mode, 3.5 in halves (floor of 7.4, times 0.5) and 3.7 otherwise;
  // 6.2 gives 5. The lower bound here is 0; the setters apply the minimum themselves.
  const double y = std::min(m_plage.Maximum(), std::max(0.0, x));
  switch (m_nModeValeur) {
    case ox::kRatingWhole:
      return floor(y);
    case ox::kRatingHalves:
      return floor(2 * y) * 0.5;
    default:
      return y;
  }
}

// The stored value is not rounded again, as the mode is applied on reading. A stored 3.7 reads as
// 3 in whole mode and as 3.7 once the mode is free.
void CChampNotation::SetModeValeur(int32_t nMode) {
  m_nModeValeur = nMode;
  TransmetVue(Property::Value);
}

void CChampNotation::SetImageParMarque(bool bParMarque) {
  m_bImageParMarque = bParMarque ? 1 : 0;
  TransmetVue(Property::ImageStateCount);
}

void CChampNotation::SetMarqueUnique(bool bUnique) {
  m_bMarqueUnique = bUnique ? 1 : 0;
  TransmetVue(Property::ImageStateCount);
}

void CChampNotation::SetNombreMarques(int32_t nNombre) {
  // A count out of range is brought to the nearest limit without an error.
  m_plage.SetMaximum(double(std::clamp(nNombre, ox::kRatingMarksLowest, ox::kRatingMarksHighest)));
}

void CChampNotation::SetMinimum(int32_t nMinimum) {
  m_plage.SetMinimum(double(nMinimum));
  // Raising the minimum pulls a lower value up with it; lowering it leaves the value alone.
  if (m_plage.Valeur() < m_plage.Minimum()) m_plage.SetValeur(m_plage.Minimum());
}

void CChampNotation::SetFacteur(double dFacteur) {
  // Zero and negative factors are ignored and the earlier one stays, because SetValeurApplication
  // divides by it.
  if (dFacteur > 0) m_dFacteur = dFacteur;
}

void CChampNotation::SetValeurApplication(double dValeur) {
  // The minimum holds for the value in marks, as it does for the user's input.
  m_plage.SetValeur(std::max(m_plage.Minimum(), dValeur / m_dFacteur));
  // The value is kept in marks: with a factor of 2, an application value of 7 is stored as 3.5. It
  // is stored unrounded, and unlike the user's path this one sends no event.
  TransmetVue(Property::Value);
}

void CChampNotation::SetValeurUtilisateur(double v) {
  // The owner, the notification and the window below can each run code that destroys the rating,
  // so every use of a member after them first asks alive.
  const ox::KeepAlive alive(*this);
  const double dAncienne = ArrondiValeur(m_plage.Valeur());
  m_plage.SetValeur(std::max(ArrondiValeur(v), m_plage.Minimum()));
  // Old and new are compared as rounded values. In whole mode, going from 3 to 3.8 gives 3 again,
  // so there is no repaint, no modified flag and no event.
  if (ArrondiValeur(m_plage.Valeur()) == dAncienne) return;
  TransmetVue(Property::Value);
  SetModifie(true);
  // The owner (a table's cell control, a looper's row) hears of the change first; its code may let the rating go.
  if (CChamp* pclProprietaire = Hierarchie().pclProprietaire) {
    pclProprietaire->SousChampModifie(this, ox::kEventRatingChanged);
    if (!alive.Continue()) return;
  }
  // Without a window the value, the modified flag and the owner's notice are already done; only
  // the timed notification and the parent window's notice are left out.
  if (!hGetHwnd()) return;
  CChronoAction chrono;
  chrono.nCodeAction = 14;
  chrono.nCodeSecond = ox::kEventRatingChanged;
  chrono.Demarre(this);
  nEnvoieNotification(ox::kEventRatingChanged);
  if (!alive.Continue()) {
    // The measurement is dropped rather than ended, since the control it was started for is gone.
    chrono.Annule();
    return;
  }
  // The window hears that one of its controls was changed by the user, and may run code that closes it.
  if (CFenetre* pclFenetre = pclGetFenetreMere()) pclFenetre->SignaleModificationChamp(this, ox::kChangeStarts);
  if (alive.Continue()) chrono.Arrete();
}

void CChampNotation::SetApercu(double dValeur) {
  if (CVueChampNotation_Win32* pclVue = pclGetVueNotation()) pclVue->SetApercu(dValeur);
  // UpdateWindow paints the invalid area at once instead of waiting for the message queue, so the
  // preview keeps up with the mouse.
  if (const HWND hWnd = hGetHwnd()) UpdateWindow(hWnd);
}

// ---- Texts

void CChampNotation::TexteValeur(double v, CChaine& sTexte) const {
  // v is in marks and the text shows it times the factor: in free mode 3.75 with a factor of 2
  // gives 7.50. The fraction test is made on v before the factor is applied.
  const int32_t n = int32_t(v);
  const bool bFraction = double(n) != v;
  wchar_t szTexte[64];
  if (m_nModeValeur == ox::kRatingFree && bFraction)
    swprintf(szTexte, 64, L" %.2f ", v * m_dFacteur);
  else if (m_nModeValeur == ox::kRatingHalves && bFraction)
    swprintf(szTexte, 64, L" %d.5 ", int32_t(n * m_dFacteur));
  else
    swprintf(szTexte, 64, L" %d ", int32_t(n * m_dFacteur));
  sTexte.Affecte(szTexte);
  // The tooltip replaces the number where it has a text for the value. The number stays when there
  // is no tooltip, or when the tooltip has one line per mark and the value is below 1.
  bTexteBulleValeur(sTexte, v);
}

bool CChampNotation::bTexteBulleValeur(CChaine& sTexte, double v) const {
  const wchar_t* pszBulle = pszGetBulle();
  if (!*pszBulle) return false;
  const std::vector<CChaine> lignes = Lignes(pszBulle);
  const int32_t nLignes = int32_t(lignes.size());
  const int32_t n = int32_t(v);
  const int32_t nMarques = int32_t(m_plage.Maximum());
  // One line per mark: the first line belongs to mark 1, so 3.5 is cut to 3 and takes lignes[2]. A
  // value below 1 has no line and leaves sTexte as the caller filled it, though the result is
  // still true.
  if (nLignes == nMarques) {
    if (n >= 1 && n <= nMarques) sTexte.Affecte(lignes[size_t(n - 1)].pszOuVide());
  } else if (nLignes == nMarques + 1) {
    if (n >= 0 && n < nMarques) sTexte.Affecte(lignes[size_t(n)].pszOuVide());
  } else {
    sTexte.Affecte(pszBulle);
  }
  return true;
}

const wchar_t* CChampNotation::pszGetBulleAffichee() const {
  if (CControleurNotation* pclControleur = pclGetControleurNotation()) {
    const wchar_t* pszCourante = pclControleur->pszGetBulleCourante();
    if (*pszCourante) return pszCourante;
  }
  // The whole tooltip goes in first, so it is what shows when no single line fits the value. The
  // returned pointer belongs to m_sBulleValeur and lasts only until the next call writes there; a
  // current text of the controller takes precedence.
  m_sBulleValeur.Affecte(pszGetBulle());
  bTexteBulleValeur(m_sBulleValeur, ArrondiValeur(m_plage.Valeur()));
  return m_sBulleValeur.pszOuVide();
}

// ---- Hover event

OXMOT CChampNotation::nGetProcedureSurvol() {
  ox::WindowEventHost* pclServices = pclGetEvenementsFenetreMere();
  // Zero means no procedure, and DeclencheSurvol then does nothing.
  return pclServices ? pclServices->nGetProcedureEvenement(*this, ox::kEventRatingHover, 0) : 0;
}

void CChampNotation::DeclencheSurvol(double v, double dPrecedent, OXMOT nProcedure) {
  if (!nProcedure) return;
  m_bEnEvenement = 1;
  // The arguments are integers, so the two values travel in thousandths: 3.5 marks becomes 3500.
  const OXMOT anArguments[] = {kMotEvenementSurvol, OXMOT(lround(v * 1000)), OXMOT(lround(dPrecedent * 1000))};
  // TODO(bridge): the window's lookup of the application's procedure for an event (`nGetProcedureSurvol` finds
  // none until the window has it), then the call record with the two values as real numbers, run by the view's
  // drawing host over the client rectangle; until the runtime runs such records the event goes out as a
  // notification.
  nEnvoieNotificationArgs(ox::kEventRatingHover, 3, anArguments);
  m_bEnEvenement = 0;
}

// ---- Properties

const ox::PropertyTable& CChampNotation::ProprietesClasse() {
  using ox::PropertyEffect;
  // Built once, at the first call, and shared by all ratings. The functions therefore capture
  // nothing and work on the rating they are given.
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampNotation>(
      CChampStandard::ProprietesClasse(), [](CChampNotation&) {},
      // The view is told which property changed; the bounds change the marks at once.
      [](CChampNotation& notation, Property propriete) {
        const bool bBorne = propriete == Property::Minimum || propriete == Property::Maximum;
        notation.TransmetVue(propriete, bBorne ? uint32_t(ox::kViewPaintNow) : 0u);
      },
      {
          // The value and the factor tell the view themselves (`SetValeurApplication`, `SetFacteur`), as the
          // interface's writers do.
          {Property::Value,
           [](CChampNotation& notation, CValeur& resultat) {
             // Gives the rounded value in the application's unit: 3.7 stored in halves mode with a
             // factor of 2 reads as 3.5 * 2 = 7. Whole mode returns an integer, the other modes a
             // real.
             const double dValeur = notation.ArrondiValeur(notation.m_plage.Valeur()) * notation.m_dFacteur;
             if (notation.m_nModeValeur == ox::kRatingWhole)
               resultat.SetEntier(int32_t(dValeur));
             else
               resultat.SetType12(dValeur);
           },
           [](CChampNotation& notation, CValeur& valeur) { notation.SetValeurApplication(rValeurReel(valeur)); }},
          {Property::Factor,
           [](CChampNotation& notation, CValeur& resultat) { resultat.SetType12(notation.m_dFacteur); },
           [](CChampNotation& notation, CValeur& valeur) { notation.SetFacteur(rValeurReel(valeur)); }},
          {Property::Image,
           [](CChampNotation& notation, CValeur& resultat) { resultat.SetChaine(notation.m_sNomImage.pszOuVide()); },
           [](CChampNotation& notation, CValeur& valeur) {
             // Declared outside the call so that it outlives the copy into m_sNomImage; a text
             // converted into it stays valid until then.
             CValeur porteur;
             notation.m_sNomImage.Affecte(pszValeurEnChaine(valeur, porteur));
           },
           PropertyEffect::Repaint},
          {Property::ImageStateCount,
           [](CChampNotation& notation, CValeur& resultat) { resultat.SetEntier(notation.m_nNombreEtats); },
           [](CChampNotation& notation, CValeur& valeur) {
             // A count out of range is corrected silently, while a wrong minimum below raises an
             // error.
             notation.m_nNombreEtats = std::clamp(nValeurEntier(valeur), 1, ox::kRatingStatesHighest);
           },
           PropertyEffect::Repaint},
          // The lowest value is 0 or 1.
          {Property::Minimum,
           [](CChampNotation& notation, CValeur& resultat) { resultat.SetEntier(int32_t(notation.m_plage.Minimum())); },
           [](CChampNotation& notation, CValeur& valeur) {
             const int32_t nMinimum = nValeurEntier(valeur);
             // The test comes before any change, so a refused value leaves the minimum and the
             // rating's value as they were.
             if (nMinimum != 0 && nMinimum != 1)
               throw _CXErrorModule1(ox::kErrorNumberNotValid, nMinimum, notation.CObjet::pszGetNom());
             notation.SetMinimum(nMinimum);
           },
           PropertyEffect::Repaint},
          // The maximum is the number of marks.
          {Property::Maximum,
           [](CChampNotation& notation, CValeur& resultat) { resultat.SetEntier(int32_t(notation.m_plage.Maximum())); },
           [](CChampNotation& notation, CValeur& valeur) { notation.SetNombreMarques(nValeurEntier(valeur)); },
           PropertyEffect::Repaint},
      });
  return table;
}

// ---- Description record

void CChampNotation::SauveDescriptionType(CFluxMemoire& flux) {
  // The shared description comes first, then the version, then the rating's fields.
  // ChargeDescriptionType reads them in exactly this order, so a new field belongs after the
  // factor, with a version of its own to test on loading.
  SauveDescription(flux, this);
  flux.EcritEntier(kVersionNotation);
  const ox::BlocEcrit bloc(flux);
  // The value passes through int32_t because converting a negative real straight to an unsigned
  // type is undefined in C++.
  flux.EcritEntier(uint32_t(int32_t(m_plage.Maximum())));
  flux.EcritEntier(uint32_t(m_nModeValeur));
  flux.EcritChaineUTF8(m_sNomImage.psz(), true);
  flux.EcritEntier(uint32_t(m_nNombreEtats));
  flux.EcritEntier(uint32_t(m_bImageParMarque));
  flux.EcritEntier(uint32_t(m_bMarqueUnique));
  flux.EcritEntier(uint32_t(int32_t(m_plage.Minimum())));
  ox::EcritReel(flux, m_dFacteur);
}

void CChampNotation::ChargeDescriptionType(CFluxMemoire& flux) {
  ChargeDescription(flux, this);
  const uint32_t nVersion = nLitVersion(flux, kVersionNotationMin, kVersionNotationMax);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  SetNombreMarques(ox::nLitMotSigne(flux));
  // The fields are written directly, without telling the view. Values outside the known modes go
  // to the nearest one.
  m_nModeValeur = std::clamp(ox::nLitMotSigne(flux), int32_t(ox::kRatingWhole), int32_t(ox::kRatingFree));
  ox::LitTexte(flux, m_sNomImage);
  m_nNombreEtats = std::clamp(ox::nLitMotSigne(flux), 1, ox::kRatingStatesHighest);
  // An older record does not contain these words: reading them anyway would take the wrong bytes.
  // The members then keep the values they had before loading.
  if (nVersion >= kVersionOptionsMarques) {
    m_bImageParMarque = ox::nLitMotSigne(flux) != 0;
    m_bMarqueUnique = ox::nLitMotSigne(flux) != 0;
  }
  // Anything but 1 becomes 0, so a strange record still loads, where the property would raise an
  // error.
  if (nVersion >= kVersionMinimum) SetMinimum(ox::nLitMotSigne(flux) == 1 ? 1 : 0);
  if (nVersion >= kVersionFacteur) SetFacteur(ox::dLitReel(flux));
  if (bloc.nTaille() != 0) bloc.Ferme();
}
