/*
 * Runs step-by-step animations from a window timer and stores their options. A start arms the
 * timer; a tick stops it, advances through bAvance or bAvanceTexte, and arms it again while steps
 * remain, so the delay can differ from step to step. bAvanceEtape moves m_nEtape, counted from 1,
 * according to the loop, reverse and two-way options. Parameters share one index space, base rows
 * first and the derived level's after them, while a level's saved record encloses the base record.
 * The image strip and the reveal add their own fields and repainting on top.
 */
#include "draw/effects/timed_animation.h"

#include <wchar.h>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/streams/memory_stream.h"
#include "core/strings/wide_string.h"
#include "core/text/host_texts.h"
#include "draw/images/animation_frames.h"
#include "draw/styles/versioned_record.h"

CAnimation::CAnimation() = default;

CAnimation::~CAnimation() {
  if (m_nMinuterie) Arrete();
}

void CAnimation::AjouteReference() { InterlockedIncrement(&m_nReferences); }

int32_t CAnimation::Release() {
  const LONG n = InterlockedDecrement(&m_nReferences);
  if (n == 0) delete this;
  return int32_t(n);
}

// Rewinds to the first step in playing order: with 5 steps that is step 5 when reversed, else step
// 1.
void CAnimation::Reinitialise() {
  m_bRetour = 0;
  m_nEtape = m_bInverse ? m_nEtapes : 1;
}

void CAnimation::Demarre(HWND hFenetre, uint32_t nIdentifiant, uint32_t nPeriode) {
  if (m_nMinuterie) Arrete();
  Reinitialise();
  if (m_nEtapes < 2) return;
  // Set before nPeriodeCourante, which reads the slow-down factor from this window.
  m_hFenetre = hFenetre;
  const uint32_t nDuree = nPeriode ? nPeriode : nPeriodeCourante();
  m_nIdentifiant = nIdentifiant;
  m_nMinuterie = SetTimer(hFenetre, nIdentifiant, nDuree, nullptr);
}

// The slow-down property goes too, so a factor must be set again after the animation is stopped.
// The window is cleared last, as the property and the timer are both reached through it.
void CAnimation::Arrete() {
  if (m_hFenetre && IsWindow(m_hFenetre) && GetPropW(m_hFenetre, ox::kProprieteRalenti))
    RemovePropW(m_hFenetre, ox::kProprieteRalenti);
  if (m_nMinuterie && m_hFenetre) KillTimer(m_hFenetre, m_nIdentifiant);
  m_nMinuterie = 0;
  m_nIdentifiant = 0;
  Reinitialise();
  m_hFenetre = nullptr;
}

bool CEffetAnimation::bOnTimerSiActif(uint32_t nIdentifiant, void* pDessin) {
  if (!m_nIdentifiant || m_nIdentifiant != nIdentifiant) return false;
  // Stopping the timer makes it a one-shot; the next delay is worked out after the step.
  if (m_hFenetre) KillTimer(m_hFenetre, m_nIdentifiant);
  m_nMinuterie = 0;
  // The step may stop the animation (the control's code runs in its repaint); only a live animation re-arms.
  AjouteReference();
  const bool bSuite = bAvanceTexte(m_hFenetre, pDessin);
  if (bSuite && m_hFenetre && m_nIdentifiant == nIdentifiant && IsWindow(m_hFenetre))
    m_nMinuterie = SetTimer(m_hFenetre, m_nIdentifiant, nPeriodeCourante(), nullptr);
  // May delete the object if the step dropped the last other reference, so no member is used after
  // it.
  Release();
  return true;
}

// A step's own duration wins over m_nPeriode. The product is taken in 64 bits and capped: 100 with
// a factor of 3 gives 300, while 2000000000 with a factor of 2 gives USER_TIMER_MAXIMUM. A
// negative duration counts as 0.
uint32_t CAnimation::nPeriodeCourante() const {
  int32_t nDuree = m_nPeriode;
  if (!m_tabDurees.empty() && m_nEtape >= 1 && size_t(m_nEtape) <= m_tabDurees.size())
    nDuree = m_tabDurees[size_t(m_nEtape - 1)];
  const int64_t nTotal = int64_t(nDuree < 0 ? 0 : nDuree) * nGetFacteurRalenti();
  return uint32_t(nTotal > USER_TIMER_MAXIMUM ? USER_TIMER_MAXIMUM : nTotal);
}

int32_t CAnimation::nGetFacteurRalenti() const {
  if (!m_hFenetre) return 1;
  // The property holds the factor itself in place of a handle. A missing property reads as 0 and
  // so gives 1, and animations on the same window share the factor.
  const intptr_t nFacteur = reinterpret_cast<intptr_t>(GetPropW(m_hFenetre, ox::kProprieteRalenti));
  return nFacteur > 0 ? int32_t(nFacteur) : 1;
}

void CAnimation::SetFacteurRalenti(int32_t nFacteur) {
  if (!m_hFenetre) return;
  RemovePropW(m_hFenetre, ox::kProprieteRalenti);
  SetPropW(m_hFenetre, ox::kProprieteRalenti, reinterpret_cast<HANDLE>(intptr_t(nFacteur)));
}

// Gives the steps the new duration and, through SetNbImages, also rewinds; SetDureeEtapes does the
// first without the second.
void CAnimation::SetPeriode(int32_t nPeriode) {
  m_nPeriode = nPeriode;
  SetNbImages(m_nEtapes);
}

// Discards the durations per step and rewinds. With fewer than 2 steps the table stays empty and
// nPeriodeCourante falls back to m_nPeriode.
void CAnimation::SetNbImages(int32_t nEtapes) {
  m_nEtapes = nEtapes;
  m_tabDurees.clear();
  if (nEtapes > 1) m_tabDurees.assign(size_t(nEtapes), m_nPeriode);
  Reinitialise();
}

void CAnimation::EcritBase(CFluxMemoire& flux) const {
  flux.EcritEntier(0);
  ox::BlocEcrit bloc(flux);
  flux.EcritEntier(uint32_t(m_bAllerRetour));
  flux.EcritEntier(uint32_t(m_bBoucle));
  flux.EcritEntier(uint32_t(m_bInverse));
  flux.EcritEntier(uint32_t(m_nPeriode));
}

// Reads the words in the order EcritBase writes them, which is not the order of the parameter
// indices, and returns them without touching the animation.
CAnimation::ChampsBase CAnimation::LitBase(CFluxMemoire& flux) {
  ox::nLitMot(flux);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  ChampsBase champs;
  champs.bAllerRetour = ox::nLitMotSigne(flux);
  champs.bBoucle = ox::nLitMotSigne(flux);
  champs.bInverse = ox::nLitMotSigne(flux);
  champs.nPeriode = ox::nLitMotSigne(flux);
  bloc.Ferme();
  return champs;
}

void CAnimation::AppliqueBase(const ChampsBase& champs) {
  m_bAllerRetour = champs.bAllerRetour;
  m_bBoucle = champs.bBoucle;
  m_bInverse = champs.bInverse;
  m_nPeriode = champs.nPeriode;
  // Comes after the assignments: it refills the durations from the new period and picks the
  // starting step from the new m_bInverse.
  SetNbImages(m_nEtapes);
}

// A derived level writes {0, size from the size word, the base record, its own fields}.
void CAnimation::Ecrit(CFluxMemoire& flux) const {
  // A null table means that the class adds no fields, and the base record stands alone.
  if (!pGetTableNiveau()) {
    EcritBase(flux);
    return;
  }
  flux.EcritEntier(0);
  ox::BlocEcrit bloc(flux);
  EcritBase(flux);
  EcritChampsNiveau(flux);
}

// The base's options take effect only once the level's fields have been read and accepted, so that a refused
// record leaves the animation as it was.
void CAnimation::Lit(CFluxMemoire& flux) {
  if (!pGetTableNiveau()) {
    AppliqueBase(LitBase(flux));
    return;
  }
  ox::nLitMot(flux);
  ox::BlocLu bloc(flux);
  bloc.Ouvre();
  const ChampsBase champs = LitBase(flux);
  LitChampsNiveau(flux);
  bloc.Ferme();
  AppliqueBase(champs);
}

// The cases follow the rows of kTableBase. Changing m_bInverse or m_bAllerRetour does not move the
// current step, but a new period rewinds through SetPeriode.
void CAnimation::SetParametreBase(int32_t nIndice, const CValeur& valeur) {
  switch (nIndice) {
    case 0:
      m_bBoucle = nValeurEntier(valeur);
      break;
    case 1:
      m_bInverse = nValeurEntier(valeur);
      break;
    case 2:
      m_bAllerRetour = nValeurEntier(valeur);
      break;
    case 3:
      SetPeriode(nValeurEntier(valeur));
      break;
    default:
      break;
  }
}

void CAnimation::GetParametreBase(int32_t nIndice, CValeur& valeur) const {
  switch (nIndice) {
    case 0:
      valeur.SetType1(m_bBoucle);
      break;
    case 1:
      valeur.SetType1(m_bInverse);
      break;
    case 2:
      valeur.SetType1(m_bAllerRetour);
      break;
    case 3:
      valeur.SetEntier(m_nPeriode);
      break;
    default:
      valeur.Vide();
      break;
  }
}

// The table must end with a row whose pszNomFrancais is null, since no count is passed. Case is
// ignored, and -1 means not found.
int32_t nChercheParametreAnimation(const ox::ParametreAnimation* pTable, const wchar_t* pszNom) {
  if (!pszNom) return -1;
  for (int32_t n = 0; pTable[n].pszNomFrancais; ++n) {
    if (_wcsicmp(pszNom, pTable[n].pszNomFrancais) == 0 || _wcsicmp(pszNom, pTable[n].pszNomAnglais) == 0) return n;
  }
  return -1;
}

// ---- Kinds

namespace {
struct GenreAnimation {
  int32_t nGenre;
  const wchar_t* pszNomFrancais;
  const wchar_t* pszNomAnglais;
  uint32_t nTexte;
};
// bNomGenre and bGenreAccepte index this table up to ox::kAnimationKindCount, so its rows must
// keep up with that count.
constexpr GenreAnimation kGenres[] = {
    {ox::kGenreImageAnimee, L"Image \u00E0 animer", L"Ombrix Animation", 3347},
    {ox::kGenreDefilement, L"D\u00E9filement", L"Scrolling", 3348},
    {ox::kGenreClignotement, L"Clignotement", L"Blinking", 3398},
};

constexpr ox::ParametreAnimation kTableBase[] = {
    {L"Boucle", L"Loop", 3373},
    {L"Inverse", L"Reverse", 3374},
    {L"AllerRetour", L"Two-Ways", 3375},
    {L"Dur\u00E9e", L"Duration", 3376},
};
constexpr ox::ParametreAnimation kParametresPlanche[] = {
    {L"NombreImageX", L"NumberOfImagesX", 3377},
    {L"NombreImageY", L"NumberOfImagesY", 3378},
};
constexpr ox::ParametreAnimation kParametresDevoilement[] = {
    {L"Sens", L"Direction", 3372},
    {L"NombreEtape", L"NumberOfSteps", 3371},
};

int32_t nEntierDe(const CValeur& valeur) {
  int32_t n = 0;
  if (nValeurVersEntier(valeur, &n) != 0) n = nValeurEntier(valeur);
  return n;
}
}  // namespace

bool CAnimation::bNomGenre(int32_t nIndice, CChaine& sNom) {
  if (nIndice < 0 || nIndice >= ox::kAnimationKindCount) return false;
  sNom.Vide();
  bChargeTexteHote(&gstDescripteurModule, kGenres[nIndice].nTexte, sNom);
  return true;
}

// Without bParGenre, nGenre is a row of kGenres and is turned into the kind first; with it, nGenre
// is the kind already.
bool CAnimation::bGenreAccepte(int32_t nGenre, int32_t nTypeChamp, bool bParGenre) {
  if (!bParGenre) {
    if (nGenre < 0 || nGenre >= ox::kAnimationKindCount) return false;
    nGenre = kGenres[nGenre].nGenre;
  }
  switch (nGenre) {
    case ox::kGenreImageAnimee:
      return nTypeChamp == ox::kAnimationTypeImage;
    case ox::kGenreDefilement:
      return nTypeChamp == ox::kAnimationTypeImage || nTypeChamp == ox::kAnimationTypeLabel;
    case ox::kGenreClignotement:
      return nTypeChamp == ox::kAnimationTypeLabel;
    default:
      return false;
  }
}

int32_t nChercheTypeAnimation(const wchar_t* pszNom) {
  if (!pszNom) return 0;
  for (const GenreAnimation& g : kGenres) {
    if (_wcsicmp(pszNom, g.pszNomFrancais) == 0 || _wcsicmp(pszNom, g.pszNomAnglais) == 0) return g.nGenre;
  }
  return 0;
}

// ---- Parameters by global index

void CAnimation::SetParametre(int32_t nIndice, const CValeur& valeur) {
  // Indices below kParametresBase are the base's, and later ones are made local to the level:
  // kParametresBase + 1 reaches the reveal as 1, its number of steps. An index outside both ranges
  // is ignored.
  if (nIndice >= kParametresBase && nIndice < nGetNbParametres())
    SetParametreLocal(nIndice - kParametresBase, valeur);
  else if (nIndice >= 0 && nIndice < kParametresBase)
    SetParametreBase(nIndice, valeur);
}

void CAnimation::GetParametre(int32_t nIndice, CValeur& valeur) {
  if (nIndice >= kParametresBase && nIndice < nGetNbParametres())
    GetParametreLocal(nIndice - kParametresBase, valeur);
  else if (nIndice >= 0 && nIndice < kParametresBase)
    GetParametreBase(nIndice, valeur);
  else
    valeur.Vide();
}

void CAnimation::GetParametreLocal(int32_t, CValeur& valeur) const { valeur.Vide(); }

bool CAnimation::bNomParametre(int32_t nIndice, CChaine& sNom) const {
  const ox::ParametreAnimation* pLigne = nullptr;
  if (nIndice >= kParametresBase && nIndice < nGetNbParametres() && pGetTableNiveau())
    pLigne = &pGetTableNiveau()[nIndice - kParametresBase];
  else if (nIndice >= 0 && nIndice < kParametresBase)
    pLigne = &kTableBase[nIndice];
  if (!pLigne) return false;
  sNom.Vide();
  bChargeTexteHote(&gstDescripteurModule, uint32_t(pLigne->nTexte), sNom);
  return true;
}

// Compares case exactly, unlike nChercheParametre. The level's table is searched first, so a name
// found in both gives the level's index.
int32_t CEffetAnimation::nChercheParametreGlobal(const wchar_t* pszNom) const {
  if (!pszNom) return -1;
  const auto cherche = [pszNom](const ox::ParametreAnimation* pTable, int32_t nLignes) {
    for (int32_t n = 0; n < nLignes; ++n)
      if (wcscmp(pszNom, pTable[n].pszNomFrancais) == 0 || wcscmp(pszNom, pTable[n].pszNomAnglais) == 0) return n;
    return -1;
  };
  if (const ox::ParametreAnimation* pTable = pGetTableNiveau()) {
    const int32_t n = cherche(pTable, nGetNbParametresNiveau());
    if (n >= 0) return kParametresBase + n;
  }
  return cherche(kTableBase, kParametresBase);
}

// ---- Steps

bool CAnimation::bAvanceEtape() {
  for (;;) {
    // Works as an exclusive or, given flags of 0 or 1: the return leg of a reversed animation goes
    // forward. Three steps played two-way in a loop show 1, 2, 3, 2, 1, 2, 3; one-way they show 1,
    // 2, 3, 1.
    const bool bArriere = m_bRetour != m_bInverse;
    if (bArriere) {
      if (m_nEtape > 1) {
        --m_nEtape;
        return true;
      }
    } else if (m_nEtape < m_nEtapes) {
      ++m_nEtape;
      return true;
    }
    // At the end of a run a two-way animation turns back at once, so that its end step shows once.
    if (m_bAllerRetour && !m_bRetour) {
      m_bRetour = 1;
      continue;
    }
    if (!m_bBoucle) return false;
    // With fewer than 2 steps no move is possible, and the count test below is what ends a two-way
    // loop that would otherwise spin here.
    Reinitialise();
    // A two-way loop does not show its first step twice.
    if (!m_bAllerRetour || m_nEtapes < 2) return true;
  }
}

bool CAnimation::bTermine() const { return m_nEtapes < 2 || (!m_bBoucle && bFinDeParcours()); }

// Answers for the current leg without moving; a two-way animation on its outward leg still has the
// return to play.
bool CAnimation::bFinDeParcours() const {
  if (m_nEtapes < 2) return true;
  if (m_bAllerRetour && !m_bRetour) return false;
  const bool bArriere = m_bRetour != m_bInverse;
  return bArriere ? m_nEtape <= 1 : m_nEtape >= m_nEtapes;
}

bool CAnimation::bAnimable(IImagePeintre* pclSource) const {
  if (pclSource && nNombreImagesBouton(pclSource, nullptr)) return true;
  return m_nEtapes > 1;
}

// Unlike the start that is given a window, this one keeps m_hFenetre and its slow-down property,
// so the window has to be known already. The timer is armed only if bEtapeAffiche succeeds, and a
// null source merely stops the timer.
void CAnimation::Demarre(uint32_t nIdentifiant, IImagePeintre* pclSource, CParamImage* pclParametres,
                         uint32_t nPeriode) {
  if (m_nMinuterie && m_hFenetre) KillTimer(m_hFenetre, m_nIdentifiant);
  m_nMinuterie = 0;
  if (!pclSource) return;
  if (!bEtapeAffiche(m_hFenetre, true, pclParametres) || !m_hFenetre) return;
  m_nIdentifiant = nIdentifiant;
  m_nMinuterie = SetTimer(m_hFenetre, nIdentifiant, nPeriode ? nPeriode : nPeriodeCourante(), nullptr);
}

void CAnimation::SetParametreTexte(int32_t nIndice, const wchar_t* pszTexte) {
  if (nIndice < 0 || nIndice >= nGetNbParametresNiveau()) return;
  // The levels' parameters are whole numbers.
  SetParametreLocal(nIndice, CValeur(int32_t(pszTexte ? wcstol(pszTexte, nullptr, 10) : 0)));
}

int32_t CAnimation::nChercheParametre(const wchar_t* pszNom) const {
  if (!pszNom) return -1;
  if (const ox::ParametreAnimation* pTable = pGetTableNiveau()) {
    for (int32_t n = 0; n < nGetNbParametresNiveau(); ++n)
      if (_wcsicmp(pszNom, pTable[n].pszNomFrancais) == 0 || _wcsicmp(pszNom, pTable[n].pszNomAnglais) == 0)
        return kParametresBase + n;
  }
  for (int32_t n = 0; n < kParametresBase; ++n)
    if (_wcsicmp(pszNom, kTableBase[n].pszNomFrancais) == 0 || _wcsicmp(pszNom, kTableBase[n].pszNomAnglais) == 0)
      return n;
  return -1;
}

void CAnimation::SetDureeEtapes(int32_t nDuree) {
  m_nPeriode = nDuree;
  for (int32_t& n : m_tabDurees) n = nDuree;
}

// Unlike bOnTimerSiActif, takes any identifier and adopts it when it arms the next timer. Both
// returns give true, so the result does not tell whether the animation goes on.
bool CEffetAnimation::bOnTimer(uint32_t nIdentifiant, void* pDessin, uint32_t nPeriode) {
  // The window and its slow-down property stay: only the timer stops.
  if (m_nMinuterie && m_hFenetre) KillTimer(m_hFenetre, m_nIdentifiant);
  m_nMinuterie = 0;
  if (!pDessin) return true;
  AjouteReference();
  const bool bSuite = bAvance(m_hFenetre, pDessin);
  if (bSuite && m_hFenetre && IsWindow(m_hFenetre)) {
    m_nIdentifiant = nIdentifiant;
    m_nMinuterie = SetTimer(m_hFenetre, nIdentifiant, nPeriode ? nPeriode : nPeriodeCourante(), nullptr);
  }
  Release();
  return true;
}

// ---- The record through a buffer

void CAnimation::Sauve(CTampon& tampon) const {
  CFluxMemoire flux;
  Ecrit(flux);
  tampon.AffecteOctets(flux.pDonnees(), flux.nTaille());
}

void CAnimation::Charge(const CTampon& tampon) {
  CFluxMemoire flux;
  flux.Ecrit(tampon.pOctets(), tampon.nTaille());
  // Writing leaves the position at the end, so reading needs the rewind.
  flux.nRembobine();
  Lit(flux);
}

// ---- The image strip

const ox::ParametreAnimation* ox::pTableGrilleAnimation() { return kParametresPlanche; }

void ox::GrilleAnimation::SetParametre(int32_t nIndice, const CValeur& valeur, CAnimation& animation) {
  switch (nIndice) {
    case 0:
      nImagesX = nEntierDe(valeur);
      // The step count is derived from the grid, and updating it also rewinds the animation.
      animation.SetNbImages(nEtapes());
      break;
    case 1:
      nImagesY = nEntierDe(valeur);
      animation.SetNbImages(nEtapes());
      break;
    case 2:
      nPas = nEntierDe(valeur);
      break;
    case 3:
      nPremiere = nEntierDe(valeur);
      break;
    default:
      break;
  }
}

void ox::GrilleAnimation::GetParametre(int32_t nIndice, CValeur& valeur) const {
  if (nIndice == 0)
    valeur.SetEntier(nImagesX);
  else if (nIndice == 1)
    valeur.SetEntier(nImagesY);
  else
    valeur.Vide();
}

void ox::GrilleAnimation::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(uint32_t(nImagesX));
  flux.EcritEntier(uint32_t(nImagesY));
}

// An axis below 1 gives 0 steps, too few for a timer to be worth arming. The product is 64-bit, so
// 70000 by 70000 is capped and does not wrap.
int32_t ox::GrilleAnimation::nEtapes() const {
  if (nImagesX < 1 || nImagesY < 1) return 0;
  return int32_t(std::min<int64_t>(int64_t(nImagesX) * nImagesY, kMostSteps));
}

// Counts below 0, or more frames than any strip holds, are a damaged record: refused before the grid changes.
void ox::GrilleAnimation::Lit(CFluxMemoire& flux) {
  const int32_t nX = ox::nLitMotSigne(flux);
  const int32_t nY = ox::nLitMotSigne(flux);
  if (nX < 0) ox::ThrowInvalidRecord(uint32_t(nX));
  if (nY < 0 || int64_t(nX) * nY > kMostSteps) ox::ThrowInvalidRecord(uint32_t(nY));
  nImagesX = nX;
  nImagesY = nY;
}

void CAnimationPlanche::Prepare(ox::AnimatedPicture* pclImage) const {
  if (!pclImage) return;
  pclImage->SetGrille(m_grille.nColonnes(), m_grille.nImagesY);
  pclImage->SelectionneImage(nImageCourante());
}

bool CAnimationPlanche::bAvance(HWND hFenetre, void* pDessin) {
  auto* pclImage = static_cast<ox::AnimatedPicture*>(pDessin);
  // Without a picture the step does not advance, but true keeps the timer running.
  if (!pclImage) return true;
  const bool bSuite = bAvanceEtape();
  if (bSuite) {
    Prepare(pclImage);
    // A hidden window still advances; only the repaint is skipped.
    if (hFenetre && IsWindowVisible(hFenetre)) {
      const RECT rect = pclImage->RectImage();
      InvalidateRect(hFenetre, &rect, FALSE);
    }
  }
  return bSuite;
}

// ---- The reveal

CAnimationDevoilement::CAnimationDevoilement() {
  // With a period of 0, SetTimer applies its own minimum delay.
  SetPeriode(0);
  SetNbImages(m_nNombreEtapes);
}

const ox::ParametreAnimation* CAnimationDevoilement::pGetTableNiveau() const { return kParametresDevoilement; }

void CAnimationDevoilement::SetParametreLocal(int32_t nIndice, const CValeur& valeur) {
  if (nIndice == 0) {
    m_nSens = nEntierDe(valeur);
  } else if (nIndice == 1) {
    m_nNombreEtapes = nEntierDe(valeur);
    SetNbImages(m_nNombreEtapes);
  }
}

void CAnimationDevoilement::GetParametreLocal(int32_t nIndice, CValeur& valeur) const {
  if (nIndice == 0)
    valeur.SetEntier(m_nSens);
  else if (nIndice == 1)
    valeur.SetEntier(m_nNombreEtapes);
  else
    valeur.Vide();
}

bool CAnimationDevoilement::bAvance(HWND hFenetre, void*) {
  const bool bSuite = bAvanceEtape();
  if (bSuite && hFenetre) InvalidateRect(hFenetre, nullptr, FALSE);
  return bSuite;
}

// Cuts rect down to the part revealed at the current step. With 5 steps at step 3, c is 4 and n is
// 2: a width of 100 opened from the left shows 50, and opened from both sides it measures 75 from
// either edge, leaving 25 to 75.
void CAnimationDevoilement::DecoupeRect(RECT& rect) const {
  const int32_t c = nGetNbImages() - 1, n = nGetImageCourante() - 1;
  // With one step or none the rectangle stays whole; c is also the divisor below.
  if (c <= 0) return;
  const int32_t w = rect.right - rect.left, h = rect.bottom - rect.top;
  // An axis whose two edges move opens from its middle line.
  const auto part = [&](int32_t longueur, bool bDeuxCotes) {
    return bDeuxCotes ? MulDiv(longueur, c + n, 2 * c) : MulDiv(longueur, n, c);
  };
  const bool bHorizontal = (m_nSens & ox::kRevealLeft) && (m_nSens & ox::kRevealRight);
  const bool bVertical = (m_nSens & ox::kRevealBottom) && (m_nSens & ox::kRevealTop);
  // The original edges are kept because a cut from one side moves the edge that the opposite cut
  // measures from.
  const RECT origine = rect;
  if (m_nSens & ox::kRevealLeft) rect.right = origine.left + part(w, bHorizontal);
  if (m_nSens & ox::kRevealRight) rect.left = origine.right - part(w, bHorizontal);
  if (m_nSens & ox::kRevealTop) rect.bottom = origine.top + part(h, bVertical);
  if (m_nSens & ox::kRevealBottom) rect.top = origine.bottom - part(h, bVertical);
}

void CAnimationDevoilement::EcritChampsNiveau(CFluxMemoire& flux) const {
  flux.EcritEntier(uint32_t(m_nSens));
  flux.EcritEntier(uint32_t(m_nNombreEtapes));
}

void CAnimationDevoilement::LitChampsNiveau(CFluxMemoire& flux) {
  m_nSens = ox::nLitMotSigne(flux);
  m_nNombreEtapes = ox::nLitMotSigne(flux);
  // Fills the durations with the old period; Lit then calls AppliqueBase, which refills them with
  // the new one.
  SetNbImages(m_nNombreEtapes);
}
