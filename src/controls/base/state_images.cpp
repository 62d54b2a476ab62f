/*
 * Cuts a strip of state pictures into cells of the host's content size and chooses which cell is
 * drawn as the host's state and the clock move on. The animation table gives the frame counts and
 * timings; the player reads it through the host and needs `AttacheHote` first. The first `Dessine`
 * calls `Prepare`, which cuts the cells and starts the current state. From there `DemarreEtat`
 * picks an animation, `JoueEtat` starts the timer, each tick goes through `SurMinuterie` to
 * `Etape`, and the counter left there is turned into a cell by `GetCelluleCourante` at the next
 * paint.
 */
#include "controls/base/state_images.h"

#include <math.h>

#include <algorithm>
#include <utility>

#include <ox220obj/painter.h>
#include <ox220obj/painter_image.h>

#include "core/containers/growable_array.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/files/path_split.h"
#include "core/streams/memory_stream.h"
#include "draw/context/drawing_context.h"
#include "draw/context/drawing_module_request.h"
#include "draw/images/image_parameters.h"
#include "draw/styles/versioned_record.h"

namespace {
// Keys of the visual states: hover and default play the normal state's animation.
constexpr int32_t kKeyNormal = 0;
// Keys share the numbering of the host's visual states: a visual state other than hover and
// default is used unchanged as its key.
constexpr int32_t kKeyPressed = 2;
constexpr int32_t kVisualHover = 1;
constexpr int32_t kVisualDefault = 3;
// Asked of the host when it chooses an animation.
constexpr int32_t kRequestText = 3;
// How often the frames of a running animation are looked at.
constexpr uint32_t kTickDefault = 40;

// Null and a count of 0 both mean a still picture, so a record that passes this test can be
// divided by its frame count.
bool bUneImage(const CAnimationEtat* pclEtat) { return !pclEtat || pclEtat->nGetImages() <= 1; }
}  // namespace

// ---- The five records

CAnimationEtat* CAnimationsEtats::pclGetEtat(int32_t nEtat) {
  return nEtat >= 1 && nEtat <= ox::kStateRecords ? &m_etats[nEtat - 1] : nullptr;
}

const CAnimationEtat* CAnimationsEtats::pclGetEtat(int32_t nEtat) const {
  return nEtat >= 1 && nEtat <= ox::kStateRecords ? &m_etats[nEtat - 1] : nullptr;
}

bool CAnimationsEtats::bEstAnimee() const {
  return std::any_of(std::begin(m_etats), std::end(m_etats),
                     [](const CAnimationEtat& e) { return e.nGetImages() > 1; });
}

// The greatest count is also the number of rows in the strip: the columns share one grid, and a
// state with fewer frames leaves its lower rows unused.
int32_t CAnimationsEtats::nGetImagesMax() const {
  int32_t nMax = 0;
  for (const CAnimationEtat& etat : m_etats) nMax = std::max(nMax, etat.nGetImages());
  return nMax;
}

// Any direction other than 0 reads. The backward flag of a record is not part of the block, so
// reading leaves it as it stands.
void CAnimationsEtats::Serialise(CFluxMemoire& flux, int32_t nSens) {
  if (nSens == 0) {
    ox::BlocEcrit bloc(flux);
    flux.EcritEntier(ox::kStateAnimationVersion);
    flux.EcritEntier(ox::kStateRecords);
    for (const CAnimationEtat& etat : m_etats) {
      flux.EcritEntier(ox::kStateAnimationVersion);
      flux.EcritEntier(uint32_t(etat.nGetImages()));
      flux.EcritEntier(etat.bGetAllerRetour() ? 1 : 0);
      flux.EcritEntier(etat.bGetBoucle() ? 1 : 0);
      flux.EcritEntier(uint32_t(etat.nGetDuree()));
    }
    return;
  }
  const uint32_t nDebut = flux.nPosition();
  const uint32_t nTaille = ox::nLitMot(flux);
  // The size counts from its own word: 3 header words and 5 records of 5 words make 28 words, 112
  // bytes. A size of 0 is accepted and turns off both this check and the jump to the block's end.
  if (nTaille != 0 && (nTaille < ox::kRecordWordSize || uint64_t(nDebut) + nTaille > flux.nTaille()))
    ox::ThrowRecordCut(nTaille, flux.nTaille() - nDebut);
  ox::nLitMot(flux);  // the version, which readers do not check
  const int32_t nNombre = ox::nLitMotSigne(flux);
  // The loop below fills exactly the five records, so another count would leave the stream out of
  // step; it is refused before a record is changed.
  if (nNombre != ox::kStateRecords) {
    wchar_t szNombre[16];
    _itow_s(nNombre, szNombre, 10);
    throw _CXErrorModule1(ox::kErrorInvalidDescription, szNombre);
  }
  for (CAnimationEtat& etat : m_etats) {
    ox::nLitMot(flux);  // the record's version
    etat.SetImages(ox::nLitMotSigne(flux));
    etat.SetAllerRetour(ox::nLitMotSigne(flux) != 0);
    etat.SetBoucle(ox::nLitMotSigne(flux) != 0);
    etat.SetDuree(ox::nLitMotSigne(flux));
  }
  // Going to the declared end skips whatever a longer block holds after the five records.
  if (nTaille != 0) flux.FinBloc(nDebut, nTaille);
}

void CAnimationsEtats::Sauve(CTampon& tampon) {
  CFluxMemoire flux;
  Serialise(flux, 0);
  tampon.AffecteOctets(flux.pDonnees(), flux.nTaille());
}

void CAnimationsEtats::Charge(const CTampon& tampon) {
  CFluxMemoire flux;
  flux.Ecrit(tampon.pOctets(), tampon.nTaille());
  // Writing leaves the position after the bytes, and reading has to start at the size word.
  flux.nRembobine();
  Serialise(flux, 1);
}

// ---- Playing

CImagesEtats::CImagesEtats() { m_minuterie.AttacheRappel(this); }

// The timer stops before the cells go, and the callback is withdrawn last. The timer holds no
// reference that keeps this object alive, since `AjouteReference` and `Release` do nothing here.
CImagesEtats::~CImagesEtats() {
  ArreteMinuterie();
  LibereCellules();
  m_minuterie.SetRappel(nullptr);
}

// A refused host changes nothing: a null one does not detach the host already attached.
void CImagesEtats::AttacheHote(CHoteImagesEtats* pclHote, bool bFixes) {
  CAnimationsEtats* pclAnimations = pclHote ? pclHote->pclGetAnimations() : nullptr;
  if (!pclAnimations || (!bFixes && !pclAnimations->bEstAnimee())) return;
  m_pclHote = pclHote;
  m_nLignes = pclAnimations->nGetImagesMax();
}

void CImagesEtats::DetacheHote() {
  ArreteMinuterie();
  LibereCellules();
  m_pclHote = nullptr;
  m_tailleSource = SIZE{};
  m_nLignes = 0;
  m_tailleDecoupe = SIZE{};
  m_pclAnimation = nullptr;
  m_nEtatAnimation = 0;
  m_bInverse = false;
  m_nCompteur = 0;
  m_nImageFixe = -1;
  m_nCleCourante = -1;
  m_bRelachement = false;
  m_bPrepare = false;
  m_nIntervalle = m_nDuree = 0;
  m_bBoucle = false;
}

// With the prepared flag down, the next `Dessine` cuts the cells again.
void CImagesEtats::Arrete() {
  ArreteMinuterie();
  LibereCellules();
  m_bPrepare = false;
}

void CImagesEtats::LibereCellules() {
  for (auto& cellules : m_cellules) {
    for (IImagePeintre* pclImage : cellules)
      if (pclImage) pclImage->nLibere();
    cellules.clear();
  }
}

void CImagesEtats::ArreteMinuterie() {
  if (m_minuterie.bEnMarche()) m_minuterie.Arrete();
}

// The clamp keeps the column division in `Prepare` away from zero and the state loops within the
// five cell lists.
int32_t CImagesEtats::nGetNombreEtats() {
  if (!m_pclHote) return 1;
  return std::clamp(m_pclHote->nGetNombreEtatsImage(), 1, ox::kStateRecords);
}

void CImagesEtats::Prepare() {
  // Set before the strip is loaded, so a strip that fails to load is not tried again at every
  // paint.
  m_bPrepare = true;
  if (!m_pclHote) return;
  IImagePeintre* pclSource = m_pclHote->pclChargeSource();
  if (!pclSource) return;
  m_tailleSource = SIZE{pclSource->nGetLargeur(), pclSource->nGetHauteur()};
  CAnimationsEtats* pclAnimations = m_pclHote->pclGetAnimations();
  LibereCellules();
  // The frame counts come from the description: a state has no more cells than the strip has rows of pixels
  // for it, so that a count out of all proportion never sizes an allocation.
  const int32_t nCellulesMax = std::clamp<int32_t>(m_tailleSource.cy, 1, ox::kStateFramesMaximum);
  for (int32_t s = 1; s <= ox::kStateRecords; ++s) {
    const CAnimationEtat* pclEtat = pclAnimations ? pclAnimations->pclGetEtat(s) : nullptr;
    const int32_t nImages = std::clamp(pclEtat ? pclEtat->nGetImages() : 0, 1, nCellulesMax);
    m_cellules[s - 1].assign(size_t(nImages), nullptr);
  }
  const int32_t n = nGetNombreEtats();
  const int32_t nLignes = std::clamp(m_nLignes, 1, nCellulesMax);
  // A strip of 500 by 240 with 5 states and 4 rows gives cells of 100 by 60. Integer division
  // leaves surplus pixels at the right and bottom out of the cells.
  const int32_t nLargeurCellule = m_tailleSource.cx / n;
  const int32_t nHauteurCellule = m_tailleSource.cy / nLignes;
  SIZE contenu{};
  m_pclHote->GetTailleContenu(contenu);
  // With an empty content size the cells stay null; `VerifieTaille` cuts them once the host has a
  // size.
  if (nLargeurCellule > 0 && nHauteurCellule > 0 && contenu.cx > 0 && contenu.cy > 0) {
    CParamImage parametres;
    parametres.nOptions = ox::kImageModeStretched | ox::kImageOptionQuality;
    for (int32_t s = 1; s <= n; ++s) {
      for (size_t f = 0; f < m_cellules[s - 1].size(); ++f) {
        IImagePeintre* pclCellule = pclCreeImagePeintre();
        if (!pclCellule) continue;
        // A cell whose surface cannot be made stays null, and `Dessine` then falls back on frame 0
        // of the state.
        if (!pclCellule->bCreeSurface(contenu.cx, contenu.cy)) {
          pclCellule->nLibere();
          continue;
        }
        if (IPeintre* pclPeintre = pclCellule->pclGetPeintre()) {
          // States count from 1 and frames from 0: with cells of 100 by 60, state 2 frame 3 starts
          // at x = 100, y = 180.
          const RectPeintre source{(s - 1) * nLargeurCellule, int32_t(f) * nHauteurCellule, nLargeurCellule,
                                   nHauteurCellule};
          const RectPeintre cible{0, 0, contenu.cx, contenu.cy};
          pclPeintre->DessinePartieImage(pclSource, &source, &cible, &parametres);
          pclPeintre->nLibere();
        }
        if (IImagePeintre* pclAncienne = std::exchange(m_cellules[s - 1][f], pclCellule)) pclAncienne->nLibere();
      }
    }
  }
  // Gives back the reference that `pclChargeSource` handed over; the cells hold their own scaled
  // pixels.
  pclSource->nLibere();
  m_tailleDecoupe = contenu;
  // Forgetting the key makes `DemarreEtat` choose again even when the visual state has not changed
  // since the last cut.
  m_nCleCourante = -1;
  DemarreEtat(m_pclHote->nGetEtatVisuelHote(kRequestText), 0);
  m_pclHote->RecalculeDisposition();
}

// Compares with the size of the last cut, 0 by 0 before the first one, so a paint at an unchanged
// size costs no new cut.
void CImagesEtats::VerifieTaille() {
  if (!m_pclHote) return;
  SIZE contenu{};
  m_pclHote->GetTailleContenu(contenu);
  if (contenu.cx == m_tailleDecoupe.cx && contenu.cy == m_tailleDecoupe.cy) return;
  LibereCellules();
  Prepare();
}

// Turns a visual state into a key and acts only when the key changes: going from normal to hover
// keeps key 0 and lets the running animation go on.
void CImagesEtats::DemarreEtat(int32_t nEtat, int32_t nDrapeau) {
  if (!m_pclHote) return;
  int32_t nCle = nEtat == kVisualHover || nEtat == kVisualDefault ? kKeyNormal : nEtat;
  bool bCoche = false;
  const bool bInterrupteur = m_pclHote->bEtatInterrupteur(bCoche);
  // A checked toggle counts as pressed whatever its visual state, so hovering it does not bring
  // the normal picture back.
  if (bInterrupteur && bCoche) nCle = kKeyPressed;
  if (nCle == m_nCleCourante || m_pclHote->bHotePasPret()) return;
  CAnimationsEtats* pclAnimations = m_pclHote->pclGetAnimations();
  if (!pclAnimations) return;
  const CAnimationEtat* pclAppui = pclAnimations->pclGetEtat(ox::kImagePressed);
  // A press that runs once, neither looping nor going back and forth, and has several frames. Only
  // such a press is replayed on release.
  const bool bAppuiUnique = pclAppui && !pclAppui->bGetAllerRetour() && !pclAppui->bGetBoucle() && nDrapeau == 0 &&
                            pclAppui->nGetImages() > 1;
  int32_t nEtatImage = nCle == kKeyPressed ? ox::kImagePressed : ox::kImageNormal;
  bool bInverse = false;
  // Leaving the press plays the press again: backwards for a toggle that is now unchecked.
  if (m_nCleCourante == kKeyPressed && nCle == kKeyNormal && bAppuiUnique) {
    nEtatImage = ox::kImagePressed;
    bInverse = bInterrupteur;
  }
  // Stored before the early return below: the release recognises a held press by finding the
  // pressed key here.
  m_nCleCourante = nCle;
  if (nCle == kKeyPressed && bAppuiUnique && !bInterrupteur) return;  // it plays at the release
  JoueEtat(nEtatImage, bInverse);
}

// Leaves the current key alone, so a later `DemarreEtat` for the same key does not replace the
// picture chosen here.
void CImagesEtats::SelectionneEtat(int32_t nEtatImage) {
  if (!m_pclHote || nEtatImage < 1 || nEtatImage > ox::kStateRecords) return;
  ArreteMinuterie();
  m_bRelachement = false;
  JoueEtat(nEtatImage, false);
}

// Keeps the current animation and its direction: at counter 0 a backward run shows its last frame.
void CImagesEtats::Reinitialise() {
  ArreteMinuterie();
  m_bRelachement = false;
  m_nCompteur = 0;
}

// The callers have checked the host. The new state and counter are in place before the repaint is
// asked for, so a paint finds the new picture.
void CImagesEtats::JoueEtat(int32_t nEtatImage, bool bInverse) {
  CAnimationsEtats* pclAnimations = m_pclHote->pclGetAnimations();
  if (!pclAnimations) return;
  const CAnimationEtat* pclEtat = pclAnimations->pclGetEtat(nEtatImage);
  m_pclAnimation = pclEtat;
  m_nEtatAnimation = nEtatImage;
  m_bInverse = bInverse;
  m_nCompteur = 0;
  m_pclHote->RedessineHote();
  if (bUneImage(pclEtat)) {
    ArreteMinuterie();
    m_bRelachement = false;
    return;
  }
  m_nDuree = pclEtat->nGetDuree();
  m_bBoucle = pclEtat->bGetBoucle();
  // 1000 ms over 20 frames gives 50 ms, over 200 frames 10 ms instead of 5. The timer itself ticks
  // at least every 40 ms; extra ticks do no harm, since the frame comes from the elapsed time and
  // not from the number of ticks.
  m_nIntervalle = std::max(m_nDuree / pclEtat->nGetImages(), ox::kStateAnimationMinimumInterval);
  m_bRelachement = bInverse && nEtatImage == ox::kImagePressed;
  ArreteMinuterie();
  m_nDebut = GetTickCount();
  m_minuterie.hFenetre = m_pclHote->hGetFenetreMinuterie();
  m_minuterie.Demarre(uint32_t(std::min<int32_t>(m_nIntervalle, int32_t(kTickDefault))));
}

void CImagesEtats::SurMinuterie() {
  // The unsigned difference stays right when the tick count wraps round to 0. A duration of 0
  // counts as a completed pass.
  const double rFraction = m_nDuree > 0 ? double(GetTickCount() - m_nDebut) / double(m_nDuree) : 1.0;
  // A loop keeps the fractional part: 2250 ms into a pass of 1000 ms gives 0.25. A single run
  // stops at 1.0.
  Etape(m_bBoucle ? rFraction - floor(rFraction) : std::min(rFraction, 1.0));
}

void CImagesEtats::Etape(double rFraction) {
  if (!m_pclAnimation || !m_pclHote) return;
  const int32_t n = m_pclAnimation->nGetImages();
  // Back and forth takes two steps per frame: 4 frames make a pass of 8.
  const int32_t nPasse = n <= 1 ? 1 : (m_pclAnimation->bGetAllerRetour() ? 2 * n : n);
  m_nCompteur = int32_t(floor(double(nPasse) * rFraction));
  bool bFini = false;
  // A single run ends as soon as its last step is reached: with 4 frames, at counter 3, from
  // fraction 0.75 on.
  if (!m_bBoucle && m_nCompteur >= nPasse - 1) {
    m_nCompteur = nPasse - 1;
    bFini = true;
  }
  m_pclHote->RedessineHote();
  if (!bFini) return;
  ArreteMinuterie();
  CAnimationsEtats* pclAnimations = m_pclHote->pclGetAnimations();
  const CAnimationEtat* pclNormal = pclAnimations ? pclAnimations->pclGetEtat(ox::kImageNormal) : nullptr;
  if (m_bRelachement && pclNormal && pclNormal->nGetImages() > 1) {
    // The key has been the normal one since the release began, so `DemarreEtat` would ignore the
    // request. Clearing it also keeps the press from being replayed, and the normal animation
    // starts.
    m_nCleCourante = -1;
    m_bRelachement = false;
    DemarreEtat(m_pclHote->nGetEtatVisuelHote(kRequestText), 0);
  } else {
    m_bRelachement = false;
  }
}

void CImagesEtats::GetCelluleCourante(int32_t& nEtat, int32_t& nImage) {
  nEtat = m_nEtatAnimation > 0 ? m_nEtatAnimation : ox::kImageNormal;
  nImage = 0;
  if (!m_pclAnimation) return;
  const int32_t n = m_pclAnimation->nGetImages();
  if (n <= 1) return;
  const int32_t nPasse = m_pclAnimation->bGetAllerRetour() ? 2 * n : n;
  int32_t f = m_nCompteur % nPasse;
  // The record's own backward setting and a reversed run cancel each other out.
  if (m_pclAnimation->bGetInverse() != m_bInverse) f = nPasse - f - 1;
  // Folds the second half back: with 4 frames, steps 0 to 7 show 0, 1, 2, 3, 3, 2, 1, 0.
  if (m_pclAnimation->bGetAllerRetour() && f >= n) f = 2 * n - f - 1;
  nImage = f;
}

// The pointer is lent without a new reference and lasts until the cells are freed. Null also
// covers a frame beyond the cells cut, as the record's count may exceed the limit set in
// `Prepare`.
IImagePeintre* CImagesEtats::pclCellule(int32_t nEtat, int32_t nImage) const {
  if (nEtat < 1 || nEtat > ox::kStateRecords) return nullptr;
  const auto& cellules = m_cellules[nEtat - 1];
  return nImage >= 0 && size_t(nImage) < cellules.size() ? cellules[size_t(nImage)] : nullptr;
}

void CImagesEtats::Dessine(CContexteDessin& contexte, const RECT& rect) {
  if (!m_pclHote) return;
  if (!m_bPrepare) Prepare();
  int32_t nEtat = ox::kImageNormal, nImage = 0;
  if (m_nImageFixe >= 0)
    nImage = m_nImageFixe;
  else if (!m_pclHote->bHotePasPret())
    GetCelluleCourante(nEtat, nImage);
  IImagePeintre* pclImage = pclCellule(nEtat, nImage);
  if (!pclImage) pclImage = pclCellule(nEtat, 0);
  IPeintre* pclPeintre = contexte.pclGetPeintre();
  if (!pclImage || !pclPeintre) return;
  RECT cible = rect;
  contexte.DecaleRect(cible);
  // Cells have the size of the last cut, which may differ from the rectangle asked for; the
  // drawing stretches them to fit.
  const RectPeintre source{0, 0, m_tailleDecoupe.cx, m_tailleDecoupe.cy};
  const RectPeintre destination{cible.left, cible.top, cible.right - cible.left, cible.bottom - cible.top};
  CParamImage parametres;
  parametres.nOptions = ox::kImageModeStretched | ox::kImageOptionQuality;
  pclPeintre->DessinePartieImage(pclImage, &source, &destination, &parametres);
}

// The last number is the state's frame count, not a frame index: name part "save", state 2 and 4
// frames give "save_2_04" followed by the extension. Without a source name the result is empty.
void CImagesEtats::sGetNomImage(int32_t nEtat, int32_t nImages, CChaine& sNom) {
  sNom.Vide();
  const wchar_t* pszSource = m_pclHote ? m_pclHote->pszGetNomSource() : nullptr;
  if (!pszSource || !*pszSource) return;
  wchar_t szLecteur[ox::kPathPartCapacity] = {}, szNom[ox::kPathPartCapacity] = {},
          szExtension[ox::kPathPartCapacity] = {};
  SepareCheminDansChaine(pszSource, szLecteur, szNom, szExtension);
  sNom = CChaine(L"%s_%d_%02d%s", szNom, nEtat, nImages, szExtension);
}

// Calls back once per state, not per frame, with the state's first cell, which is null while
// nothing is cut. The cell is lent, and the name lasts only for the call.
void CImagesEtats::EnumereImages(const std::function<void(int32_t, int32_t, IImagePeintre*, const wchar_t*)>& rappel) {
  if (!rappel || !m_pclHote) return;
  CAnimationsEtats* pclAnimations = m_pclHote->pclGetAnimations();
  const wchar_t* pszSource = m_pclHote->pszGetNomSource();
  if (!pclAnimations || !pszSource || !*pszSource) return;
  for (int32_t s = 1; s <= nGetNombreEtats(); ++s) {
    const CAnimationEtat* pclEtat = pclAnimations->pclGetEtat(s);
    const int32_t k = std::max(pclEtat ? pclEtat->nGetImages() : 0, 1);
    CChaine sNom;
    sGetNomImage(s, k, sNom);
    rappel(s, k, pclCellule(s, 0), sNom.pszOuVide());
  }
}
