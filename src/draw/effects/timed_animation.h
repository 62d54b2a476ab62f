// Timed animations: CAnimation, the base that counts steps on a window timer (loop, reverse, two-way, a duration
// per step, a slow-down factor kept as the window property "OXSlowFactor") and keeps its options as named
// parameters; CEffetAnimation, the timer-driven animation of a control (an image control's strip or reveal, a
// label's scrolling or blinking text), which re-arms its timer after each step.
#ifndef DRAW_EFFECTS_TIMED_ANIMATION_H_
#define DRAW_EFFECTS_TIMED_ANIMATION_H_

#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <vector>

class CChaine;
class CFluxMemoire;
class CParamImage;
class CTampon;
class CValeur;
class IImagePeintre;

namespace ox {
// The window property whose integer multiplies the periods of the animations of that window.
inline constexpr const wchar_t* kProprieteRalenti = L"OXSlowFactor";
inline constexpr int32_t kPeriodeAnimationDefaut = 300;
// Kind indexes that an animation reports (`nGetGenre`).
enum AnimationKindIndex : int32_t { kAnimationImage = 0, kAnimationDefilement = 1, kAnimationClignotement = 2 };
// Kind numbers (an index plus one), and the control types that accept them.
enum AnimationKind : int32_t { kGenreImageAnimee = 1, kGenreDefilement = 2, kGenreClignotement = 3 };
inline constexpr int32_t kAnimationKindCount = 3;
inline constexpr int32_t kAnimationTypeLabel = 3;
inline constexpr int32_t kAnimationTypeImage = 8;

// The global indexes of the parameters: the base's four, then a strip's frames across and down (a reveal's
// direction and step count).
enum AnimationParameter : int32_t {
  kParameterLoop = 0,
  kParameterReverse = 1,
  kParameterTwoWay = 2,
  kParameterDuration = 3,
  kParameterFramesAcross = 4,
  kParameterFramesDown = 5,
};

// One named parameter of an animation: French name, English name, the runtime's text number of its label.
struct ParametreAnimation {
  const wchar_t* pszNomFrancais;
  const wchar_t* pszNomAnglais;
  int32_t nTexte;
};
// Directions of a reveal (bits): from the left, the right, the bottom, the top.
enum RevealDirection : int32_t { kRevealLeft = 1, kRevealRight = 2, kRevealBottom = 4, kRevealTop = 8 };

// The picture of an image control as its strip animation sees it: a grid of sub-images of which one shows.
class AnimatedPicture {
 public:
  virtual void SetGrille(int32_t nColonnes, int32_t nLignes) = 0;
  virtual void SelectionneImage(int32_t nImage) = 0;  // from 1
  // The rectangle (client coordinates) that the picture draws itself in.
  virtual RECT RectImage() = 0;

 protected:
  ~AnimatedPicture() = default;
};
}  // namespace ox

// CAnimation: the base of every timed animation: the step counter with its loop, reverse and two-way options and a
// duration per step, a window timer on the control's window, a slow-down factor kept as the window property
// "OXSlowFactor", named parameters by index and by name, the kinds, and the versioned record. Its reference
// count starts at 1; the last `Release` deletes it.
class CAnimation {
 public:
  CAnimation();
  CAnimation(const CAnimation&) = delete;
  CAnimation& operator=(const CAnimation&) = delete;
  virtual ~CAnimation();

  void AjouteReference();
  int32_t Release();

  // The kinds: their count, the localised name of a kind index (null outside 0 to 2), and whether a control type
  // accepts a kind (a kind number, or with `bParGenre` false a kind index).
  static int32_t nGetNbGenres() { return ox::kAnimationKindCount; }
  static bool bNomGenre(int32_t nIndice, CChaine& sNom);
  static bool bGenreAccepte(int32_t nGenre, int32_t nTypeChamp, bool bParGenre);
  // The class of the animation for its users (the image animation answers 0).
  virtual int32_t nGetClasse() const { return -1; }

  // Parameters by global index: the base's four (loop, reverse, two-way, period), then each derived level's own.
  // An index of no level sets nothing and reads an empty value; the name is the localised label of its row.
  virtual void SetParametre(int32_t nIndice, const CValeur& valeur);
  virtual void GetParametre(int32_t nIndice, CValeur& valeur);
  bool bNomParametre(int32_t nIndice, CChaine& sNom) const;
  int32_t nGetNbParametres() const { return kParametresBase + nGetNbParametresNiveau(); }
  // The global index of a French or English name, ignoring the case of letters; -1 when none matches.
  int32_t nChercheParametre(const wchar_t* pszNom) const;
  // Sets a parameter of the animation's own level, by its index there, from a text.
  void SetParametreTexte(int32_t nIndice, const wchar_t* pszTexte);

  // Whether the animation has steps to play, and whether it stands on its last step.
  bool bAnime() const { return m_nEtapes > 1; }
  bool bTermine() const;
  bool bDerniereImage() const { return bTermine(); }
  // Whether the animation stands where a pass of its run ends, loop or not: the last step going forward, the first
  // going back, and for a two-way run only once it has turned back.
  bool bFinDeParcours() const;
  // Whether the source can be animated: an image that plays frames of its own, or more than one step here.
  bool bAnimable(IImagePeintre* pclSource) const;
  // One step forward or back with the loop, reverse and two-way options; false when a run that does not loop
  // ends.
  bool bAvanceEtape();
  // Every step takes this duration, and so does the period.
  void SetDureeEtapes(int32_t nDuree);

  // The record through a caller's buffer.
  void Sauve(CTampon& tampon) const;
  void Charge(const CTampon& tampon);

  // Starts the timer on the window with the identifier; the period when non-zero, else the current one. Nothing
  // runs for an animation of fewer than two steps.
  void Demarre(HWND hFenetre, uint32_t nIdentifiant, uint32_t nPeriode);
  // Shows the next step of the source on the animation's window, then, unless it was the last, starts the timer
  // with the identifier and the period (0: the current step's). Nothing without a source.
  void Demarre(uint32_t nIdentifiant, IImagePeintre* pclSource, CParamImage* pclParametres, uint32_t nPeriode);
  // The step and its display: with `bAvance`, the next step is shown through the display parameters; true while
  // the animation goes on. The base has no step of its own to show.
  virtual bool bEtapeAffiche(HWND /*hFenetre*/, bool bAvance, CParamImage* /*pclParametres*/) { return !bAvance; }
  // Kills the timer and forgets the window (and its slow-down property).
  void Arrete();

  uint32_t nGetIdMinuterie() const { return m_nIdentifiant; }
  bool bEnMarche() const { return m_nMinuterie != 0; }
  HWND hGetFenetre() const { return m_hFenetre; }
  void SetFenetre(HWND hFenetre) { m_hFenetre = hFenetre; }
  // The duration of the current step, times the slow-down factor.
  uint32_t nPeriodeCourante() const;
  int32_t nGetFacteurRalenti() const;
  void SetFacteurRalenti(int32_t nFacteur);

  int32_t nGetPeriode() const { return m_nPeriode; }
  void SetPeriode(int32_t nPeriode);
  int32_t nGetNbImages() const { return m_nEtapes; }
  void SetNbImages(int32_t nEtapes);
  int32_t nGetImageCourante() const { return m_nEtape; }
  bool bGetBoucle() const { return m_bBoucle != 0; }
  void SetBoucle(bool b) { m_bBoucle = b ? 1 : 0; }
  bool bGetInverse() const { return m_bInverse != 0; }
  void SetInverse(bool b) { m_bInverse = b ? 1 : 0; }
  bool bGetAllerRetour() const { return m_bAllerRetour != 0; }
  void SetAllerRetour(bool b) { m_bAllerRetour = b ? 1 : 0; }
  // 0 on the outward run, 1 on the way back of a two-way run.
  void SetPhase(int32_t n) { m_bRetour = n; }
  void Reinitialise();

  // The animation's record: {0, size from the size word, two-way, loop, reverse, period}.
  void Ecrit(CFluxMemoire& flux) const;
  void Lit(CFluxMemoire& flux);

 protected:
  static constexpr int32_t kParametresBase = 4;
  // The derived level's own table (its count and the row's names), and its values by own index.
  virtual const ox::ParametreAnimation* pGetTableNiveau() const { return nullptr; }
  virtual int32_t nGetNbParametresNiveau() const { return 0; }
  virtual void SetParametreLocal(int32_t /*nIndice*/, const CValeur& /*valeur*/) {}
  virtual void GetParametreLocal(int32_t /*nIndice*/, CValeur& valeur) const;
  // The derived record's fields after the base record.
  virtual void EcritChampsNiveau(CFluxMemoire& /*flux*/) const {}
  virtual void LitChampsNiveau(CFluxMemoire& /*flux*/) {}

  // The base's parameters by number: 0 loop, 1 reverse, 2 two-way, 3 period.
  void SetParametreBase(int32_t nIndice, const CValeur& valeur);
  void GetParametreBase(int32_t nIndice, CValeur& valeur) const;

  HWND m_hFenetre = nullptr;
  uint32_t m_nIdentifiant = 0;
  UINT_PTR m_nMinuterie = 0;

 private:
  // The base record's options, read apart from the animation until the whole record is accepted.
  struct ChampsBase {
    int32_t bAllerRetour = 0;
    int32_t bBoucle = 1;
    int32_t bInverse = 0;
    int32_t nPeriode = 0;
  };
  void EcritBase(CFluxMemoire& flux) const;
  static ChampsBase LitBase(CFluxMemoire& flux);
  // Takes the read options and remakes the step records with the read period.
  void AppliqueBase(const ChampsBase& champs);

  volatile LONG m_nReferences = 1;
  int32_t m_nPeriode = ox::kPeriodeAnimationDefaut;
  int32_t m_bBoucle = 1;
  int32_t m_bInverse = 0;
  int32_t m_bAllerRetour = 0;
  int32_t m_nEtapes = 1;
  int32_t m_bRetour = 0;
  int32_t m_nEtape = 1;
  std::vector<int32_t> m_tabDurees;  // one duration per step, while there are two steps or more
};

// CEffetAnimation: the timed animation of a control (an image control's strip or reveal, a label's scrolling or
// blinking text), stepped by its owner on each tick of its timer.
class CEffetAnimation : public CAnimation {
 public:
  virtual int32_t nGetGenre() const = 0;

  // The global index of a French or English name (exact comparison), -1 when none matches.
  int32_t nChercheParametreGlobal(const wchar_t* pszNom) const;

  // The image-control cycle: a tick kills the timer, advances and draws, and re-arms while the animation goes on.
  bool bOnTimer(uint32_t nIdentifiant, void* pDessin, uint32_t nPeriode);
  // The image's step: true while the animation goes on. The base has none.
  virtual bool bAvance(HWND /*hFenetre*/, void* /*pDessin*/) { return false; }
  // The part of the picture's rectangle that the current step shows; the base shows it whole.
  virtual void DecoupeRect(RECT& /*rect*/) const {}
  // Shows the current step on the picture before the first tick; the base has nothing to show.
  virtual void Prepare(ox::AnimatedPicture* /*pclImage*/) const {}

  // A tick of the identifier: when it is this animation's, the timer stops, the text step runs and, when it asks
  // for more, the timer is set again. True when the tick was this animation's.
  bool bOnTimerSiActif(uint32_t nIdentifiant, void* pDessin);
  // The step of a text animation; true to go on. The base has none.
  virtual bool bAvanceTexte(HWND /*hFenetre*/, void* /*pDessin*/) { return false; }
};

// Finds a parameter by name in a table ended by an entry with null names: the French, then the English name of
// each entry in order, ignoring case; -1 when none matches.
int32_t nChercheParametreAnimation(const ox::ParametreAnimation* pTable, const wchar_t* pszNom);
// The kind number whose French or English name is the text, in any letter case; 0 for none.
int32_t nChercheTypeAnimation(const wchar_t* pszNom);

namespace ox {
// The grid of an image strip: frames across and down (their product is the step count), the sub-images of one
// frame (one per control state) and the sub-image of the frame that shows (from 0).
struct GrilleAnimation {
  int32_t nImagesX = 1;
  int32_t nImagesY = 1;
  int32_t nPas = 1;
  int32_t nPremiere = 0;
  // The sub-image of a step, from 1.
  int32_t nImageCourante(int32_t nEtape) const { return nPremiere + 1 + (nEtape - 1) * nPas; }
  int32_t nColonnes() const { return int32_t(std::clamp<int64_t>(int64_t(nImagesX) * nPas, 0, kMostSteps)); }
  // The steps of the grid: frames across times frames down, none when either is below 1, at most kMostSteps.
  int32_t nEtapes() const;
  static constexpr int32_t kMostSteps = 1 << 20;
  // The level's parameters: 0 frames across, 1 frames down (each sets the animation's step count), 2 sub-images
  // per frame, 3 the sub-image that shows.
  void SetParametre(int32_t nIndice, const CValeur& valeur, CAnimation& animation);
  void GetParametre(int32_t nIndice, CValeur& valeur) const;
  void Ecrit(CFluxMemoire& flux) const;
  void Lit(CFluxMemoire& flux);
};
// The level table of an image strip: "NombreImageX" and "NombreImageY".
const ParametreAnimation* pTableGrilleAnimation();
inline constexpr int32_t kParametresGrille = 2;
}  // namespace ox

// The level of an animation whose steps are the frames of a grid, on any animation base: its parameters and its
// record are the grid's.
template <class Base>
class CNiveauGrille : public Base {
 public:
  // The sub-image of the current step, from 1.
  int32_t nImageCourante() const { return m_grille.nImageCourante(this->nGetImageCourante()); }
  int32_t nGetImagesX() const { return m_grille.nImagesX; }
  int32_t nGetImagesY() const { return m_grille.nImagesY; }

 protected:
  const ox::ParametreAnimation* pGetTableNiveau() const override { return ox::pTableGrilleAnimation(); }
  int32_t nGetNbParametresNiveau() const override { return ox::kParametresGrille; }
  void SetParametreLocal(int32_t nIndice, const CValeur& valeur) override {
    m_grille.SetParametre(nIndice, valeur, *this);
  }
  void GetParametreLocal(int32_t nIndice, CValeur& valeur) const override { m_grille.GetParametre(nIndice, valeur); }
  void EcritChampsNiveau(CFluxMemoire& flux) const override { m_grille.Ecrit(flux); }
  // A read strip plays as many steps as its grid has frames.
  void LitChampsNiveau(CFluxMemoire& flux) override {
    m_grille.Lit(flux);
    this->SetNbImages(m_grille.nEtapes());
  }

  ox::GrilleAnimation m_grille;
};

// The image strip of an image control: frames laid out as a grid of sub-images, played one step at a time.
class CAnimationPlanche : public CNiveauGrille<CEffetAnimation> {
 public:
  int32_t nGetGenre() const override { return ox::kAnimationImage; }
  // Gives the image its grid and selects the current step's sub-image.
  void Prepare(ox::AnimatedPicture* pclImage) const override;
  bool bAvance(HWND hFenetre, void* pDessin) override;
};

// The step-by-step reveal of an image control's picture, from one or two sides.
class CAnimationDevoilement : public CEffetAnimation {
 public:
  // Made for the image control's reveal mode: period 0, from the left, 100 steps.
  CAnimationDevoilement();
  int32_t nGetGenre() const override { return ox::kAnimationDefilement; }
  bool bAvance(HWND hFenetre, void* pDessin) override;
  void DecoupeRect(RECT& rect) const override;
  int32_t nGetSens() const { return m_nSens; }

 protected:
  const ox::ParametreAnimation* pGetTableNiveau() const override;
  int32_t nGetNbParametresNiveau() const override { return 2; }
  void SetParametreLocal(int32_t nIndice, const CValeur& valeur) override;
  void GetParametreLocal(int32_t nIndice, CValeur& valeur) const override;
  void EcritChampsNiveau(CFluxMemoire& flux) const override;
  void LitChampsNiveau(CFluxMemoire& flux) override;

 private:
  int32_t m_nSens = 1;
  int32_t m_nNombreEtapes = 100;
};

#endif  // DRAW_EFFECTS_TIMED_ANIMATION_H_
