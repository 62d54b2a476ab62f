/*
 * Holds the settings of the two text effects, saves and loads them, and runs their ticks.
 * CEffetTexte keeps the shared part: parameter 0, which it passes to the base animation, and the
 * framing of the saved block; the derived classes add their name table, parameters and fields. A
 * tick draws nothing itself: it changes nPhase in the label's view and asks for a repaint, and the
 * next paint reads the phase.
 */
#include "controls/simple/label/label_effects.h"

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/simple/label/label.h"
#include "controls/simple/label/label_view.h"
#include "core/streams/memory_stream.h"
#include "draw/styles/versioned_record.h"

namespace {
// The base animation's parameter that the effects show as their own parameter 0.
constexpr int32_t kParametreBaseDuree = 3;
// These numbers follow the order of the rows in the tables below, so a row and its number must
// move together.
constexpr int32_t kParametreDuree = 0;
constexpr int32_t kParametreSens = 1;
constexpr int32_t kParametrePas = 2;
// Number 1 is also kParametreSens; the two never meet, as they belong to different effects.
constexpr int32_t kParametreCouleur = 1;
// The blink colour -1 of the language is the default colour.
constexpr int32_t kCouleurParDefautLangage = -1;

// The search is given no length, so the row of nulls marks the end of the table.
constexpr ox::ParametreAnimation kParametresDefilement[] = {
    {L"Durée", L"Duration", 3376},
    {L"Sens", L"Direction", 3372},
    {L"NombrePixel", L"NumberOfPixels", 3412},
    {nullptr, nullptr, 0},
};
constexpr ox::ParametreAnimation kParametresClignotement[] = {
    {L"Durée", L"Duration", 3376},
    {L"Couleur", L"Color", 3411},
    {nullptr, nullptr, 0},
};
}  // namespace

CEffetTexte::CEffetTexte() { SetNbImages(ox::kEtapesEffetTexte); }

int32_t CEffetTexte::nChercheParametre(const wchar_t* pszNom) const {
  return nChercheParametreAnimation(pGetTableParametres(), pszNom);
}

void CEffetTexte::SetParametre(int32_t nParametre, const CValeur& valeur) {
  if (nParametre == kParametreDuree) SetParametreBase(kParametreBaseDuree, valeur);
}

// An unknown number empties the result, so the caller is not left with an earlier value.
void CEffetTexte::GetParametre(int32_t nParametre, CValeur& resultat) {
  if (nParametre == kParametreDuree)
    GetParametreBase(kParametreBaseDuree, resultat);
  else
    resultat.Vide();
}

void CEffetTexte::EcritParametres(CFluxMemoire& flux) const {
  flux.EcritEntier(0);
  ox::BlocEcrit bloc(flux);
  Ecrit(flux);
  EcritChamps(flux);
}

// Reads in the order EcritParametres writes: a leading word whose value is dropped, then the block
// with the animation's record and the derived class's fields.
void CEffetTexte::LitParametres(CFluxMemoire& flux) {
  ox::nLitMot(flux);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  Lit(flux);
  LitChamps(flux);
  bloc.Ferme();
}

// ---- Scrolling

CEffetTexteDefilant::CEffetTexteDefilant() { SetPeriode(ox::kPeriodeDefilement); }

const ox::ParametreAnimation* CEffetTexteDefilant::pGetTableParametres() const { return kParametresDefilement; }

void CEffetTexteDefilant::SetParametre(int32_t nParametre, const CValeur& valeur) {
  switch (nParametre) {
    case kParametreSens:
      // The renderer copies the direction in CDefilementLibelle::Initialise, so a new value
      // reaches it at the next Initialise.
      SetSens(nValeurEntier(valeur));
      return;
    case kParametrePas:
      SetPas(nValeurEntier(valeur));
      return;
    default:
      CEffetTexte::SetParametre(nParametre, valeur);
  }
}

void CEffetTexteDefilant::GetParametre(int32_t nParametre, CValeur& resultat) {
  switch (nParametre) {
    case kParametreSens:
      resultat.SetEntier(m_nSens);
      return;
    case kParametrePas:
      resultat.SetEntier(m_nPas);
      return;
    default:
      CEffetTexte::GetParametre(nParametre, resultat);
  }
}

// The casts keep the bits, so a step of -3 is read back as -3 by the signed reader in LitChamps.
void CEffetTexteDefilant::EcritChamps(CFluxMemoire& flux) const {
  flux.EcritEntier(uint32_t(m_nSens));
  flux.EcritEntier(uint32_t(m_nPas));
}

void CEffetTexteDefilant::LitChamps(CFluxMemoire& flux) {
  m_nSens = ox::nLitMotSigne(flux);
  // Goes through the setter so that a stored step of 0 becomes 1 and the text still moves.
  SetPas(ox::nLitMotSigne(flux));
}

bool CEffetTexteDefilant::bAvanceTexte(HWND hFenetre, void* pDessin) {
  // A cast from void* adjusts nothing: the caller must pass the CChampLibelle pointer itself, as
  // OnMinuterie does.
  auto* pclLibelle = static_cast<CChampLibelle*>(pDessin);
  // The phase is not limited here; CDefilementLibelle::Dessine wraps it, as it knows the sizes of
  // the text and its area.
  if (CVueChampLibelle_Win32* pclVue = pclLibelle ? pclLibelle->pclGetVueLibelle() : nullptr) pclVue->nPhase += m_nPas;
  if (hFenetre) InvalidateRect(hFenetre, nullptr, FALSE);
  return true;
}

// ---- Blinking

CEffetTexteClignotant::CEffetTexteClignotant() { SetPeriode(ox::kPeriodeClignotement); }

const ox::ParametreAnimation* CEffetTexteClignotant::pGetTableParametres() const { return kParametresClignotement; }

void CEffetTexteClignotant::SetParametre(int32_t nParametre, const CValeur& valeur) {
  if (nParametre == kParametreCouleur) {
    // -1 becomes 0xFFFFFFFF, which SetCouleur turns into the default colour; GetParametre makes
    // the reverse change.
    SetCouleur(uint32_t(nValeurEntier(valeur)));
    return;
  }
  CEffetTexte::SetParametre(nParametre, valeur);
}

void CEffetTexteClignotant::GetParametre(int32_t nParametre, CValeur& resultat) {
  if (nParametre == kParametreCouleur) {
    resultat.SetEntier(m_nCouleur == ox::kCouleurClignotementDefaut ? kCouleurParDefautLangage : int32_t(m_nCouleur));
    return;
  }
  CEffetTexte::GetParametre(nParametre, resultat);
}

void CEffetTexteClignotant::EcritChamps(CFluxMemoire& flux) const { flux.EcritEntier(m_nCouleur); }

void CEffetTexteClignotant::LitChamps(CFluxMemoire& flux) { SetCouleur(ox::nLitMot(flux)); }

bool CEffetTexteClignotant::bAvanceTexte(HWND hFenetre, void* pDessin) {
  auto* pclLibelle = static_cast<CChampLibelle*>(pDessin);
  CVueChampLibelle_Win32* pclVue = pclLibelle ? pclLibelle->pclGetVueLibelle() : nullptr;
  // The phase runs 0, 1, 0, 1; the view uses the blink colour at 1.
  if (pclVue) pclVue->nPhase = (pclVue->nPhase + 1) % 2;
  if (pclLibelle && pclLibelle->bAFenetreSysteme())
    pclLibelle->Repeint(false);
  else if (hFenetre)
    InvalidateRect(hFenetre, nullptr, FALSE);
  return true;
}
