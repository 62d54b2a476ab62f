// The layouts of a window: their list and record, the choice of a layout, the animated change.
#include "draw/layouts/window_layouts.h"

#include <windows.h>

#include <climits>
#include <memory>
#include <utility>

#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_geometry.h"
#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"
#include "draw/layouts/control_layout.h"
#include "draw/layouts/layout_host.h"
#include "draw/styles/versioned_record.h"

namespace ox {
namespace {
// Keeps a window's alternative layouts, chooses the one that suits a size, reads and writes their
// record, and carries out the animated change between two of them. A choice is a single pass over
// the list, with the pairwise comparison deciding whether the next layout replaces the best so
// far. An animated change pairs the control records of two layouts by index, so the edits made
// across the layouts keep those records parallel, and Prepare must have bound them to their
// controls first. Transition then builds the start and end values, the host's ticks call
// AppliqueEtape, and FinTransition restores opacity and frees the records.
constexpr int32_t kPasAgencements = 20;
// The smallest record of a layout (version, name, sizes, five words, count): what bounds the count read.
constexpr uint32_t kOctetsMinAgencement = 37;
// Version 1 records are still read; they end after the layouts and carry no current index.
constexpr uint32_t kVersionListeMin = 1;
constexpr int32_t kOpaciteEntiere = 100;
// Modes of a change that never animate: the opening, and the changes the language asks for without an effect.
constexpr int32_t kModesSansAnimation[] = {0, 3, 4, 5, 6};

// One side is widened before the product, so large sizes do not overflow: 50000 × 50000 is
// 2,500,000,000, above the 32-bit limit.
int64_t nAire(int32_t nLargeur, int32_t nHauteur) { return int64_t(nLargeur) * nHauteur; }
}  // namespace

// A kind without a mask, such as 3 or kCritereTaille, gives 0, and against 0 only a layout with no
// condition at all is suitable.
int32_t nMasqueDeGenre(int32_t nGenre) {
  switch (nGenre) {
    case 1:
      return kMasqueGenre1;
    case 2:
      return kMasqueGenre2;
    case 4:
      return kMasqueGenre4;
    case 5:
      return kMasqueGenre5;
    case 6:
      return kMasqueGenreToutEcran;
    default:
      return 0;
  }
}
}  // namespace ox

namespace {
// The size a layout is chosen by: 0 × 0 for one meant for any size, else its outer reference size at 96 DPI.
SIZE TailleChoix(CDispositionChamps& agencement) {
  // Only the width is tested: a layout with a height but no width is still one for any size.
  if (agencement.nGetLargeur() == 0) return SIZE{0, 0};
  int32_t nLargeur = 0;
  int32_t nHauteur = 0;
  agencement.GetTailleReference(&nLargeur, &nHauteur);
  return SIZE{nLargeur, nHauteur};
}

// A layout mask of 0 sets no condition; otherwise one common bit is enough. With 0x60, kind mask
// 0x40 passes and 0x80 does not.
bool bMasqueConvient(int32_t nMasque, int32_t nMasqueGenre) { return nMasque == 0 || (nMasque & nMasqueGenre) != 0; }
}  // namespace

CListeAgencements::CListeAgencements(ox::IHoteAgencements* pclHote)
    : m_tabAgencements(ox::kPasAgencements), m_pclHote(pclHote) {}

// Adopt takes over the list's own reference without adding one, so each layout loses exactly that
// reference at the end of its turn. A caller may still hold the layout, which is why its pointer
// back to this list is cleared first.
CListeAgencements::~CListeAgencements() {
  LibereTransitions();
  for (CDispositionChamps* pclTenu : m_tabAgencements) {
    const auto pclAgencement = ox::Reference<CDispositionChamps>::Adopt(pclTenu);
    pclAgencement->SetGestionnaire(nullptr);
  }
}

// Each layout keeps its own plain pointer to the host, so a change has to be passed on to all of
// them.
void CListeAgencements::SetHote(ox::IHoteAgencements* pclHote) {
  m_pclHote = pclHote;
  for (CDispositionChamps* pclAgencement : m_tabAgencements) pclAgencement->SetHote(pclHote);
}

// The caller must release the layout it receives.
CDispositionChamps* CListeAgencements::pclAgencement(int32_t nIndice) const {
  if (nIndice < 0 || nIndice >= nNombre()) return nullptr;
  CDispositionChamps* pclAgencement = m_tabAgencements[nIndice];
  if (pclAgencement) pclAgencement->AjouteReference();
  return pclAgencement;
}

int32_t CListeAgencements::nIndice(const CDispositionChamps* pclAgencement) const {
  for (int32_t i = 0; i < nNombre(); ++i)
    if (m_tabAgencements[i] == pclAgencement) return i;
  return -1;
}

// The list keeps the reference the object is created with; the one added afterwards is the
// caller's to release.
CDispositionChamps* CListeAgencements::pclNouvelAgencement() {
  auto* pclAgencement = new CDispositionChamps(m_pclHote, this);
  m_tabAgencements.Ajoute(pclAgencement);
  pclAgencement->AjouteReference();
  return pclAgencement;
}

void CListeAgencements::SupprimeAgencement(int32_t nIndice) {
  if (nIndice < 0 || nIndice >= nNombre()) return;
  {
    // The adopted reference keeps the layout alive after its place is removed, long enough to
    // clear its pointer to the list; the end of the block drops it.
    const auto pclAgencement = ox::Reference<CDispositionChamps>::Adopt(m_tabAgencements[nIndice]);
    m_tabAgencements.Supprime(nIndice);
    pclAgencement->SetGestionnaire(nullptr);
  }
  // The current index must go on naming the same layout. With 3 current, removing 1 gives 2, and
  // removing 3 gives -1, which the next test leaves alone because the index removed is at least 0.
  if (m_nCourant == nIndice) m_nCourant = -1;
  if (m_nCourant > nIndice) --m_nCourant;
}

void CListeAgencements::InsereAgencement(CDispositionChamps* pclAgencement, int32_t nIndice) {
  if (!pclAgencement) return;
  pclAgencement->SetGestionnaire(this);
  pclAgencement->SetHote(m_pclHote);
  pclAgencement->AjouteReference();
  // An index out of range means the end. The count is taken before the insertion, so it is itself
  // a valid place.
  if (nIndice < 0 || nIndice > nNombre()) nIndice = nNombre();
  m_tabAgencements.Insere(pclAgencement, nIndice);
  // A current layout at or after the place moves up by one: with 2 current, inserting at 2 makes
  // it 3. With none current, -1 stays as it is.
  if (m_nCourant >= nIndice) ++m_nCourant;
}

// The first layout answers for the whole set, which holds as long as every layout has a record for
// the same controls.
int32_t CListeAgencements::nNombreEntrees() const { return nNombre() > 0 ? m_tabAgencements[0]->nGetNbChamps() : 0; }

// Null stands both for an index out of range and for a record not yet bound to its control.
CChamp* CListeAgencements::pclEntree(int32_t nIndice) const {
  const CValeursChamp* pclValeurs = nNombre() > 0 ? m_tabAgencements[0]->pclGetChamp(nIndice) : nullptr;
  return pclValeurs ? pclValeurs->pclChamp : nullptr;
}

bool CListeAgencements::bAPropriete(CChamp* pclChamp, int32_t nPropriete) const {
  const CValeursChamp* pclValeurs = nNombre() > 0 ? m_tabAgencements[0]->pclChercheChamp(pclChamp) : nullptr;
  return pclValeurs && pclValeurs->pclCherche(nPropriete);
}

// The control leaves every layout at once; removing it from one alone would give the layouts
// different record counts, and bConstruitTransitions refuses such a pair.
void CListeAgencements::SupprimeControle(CChamp* pclChamp) {
  for (CDispositionChamps* pclAgencement : m_tabAgencements) pclAgencement->SupprimeChamp(pclChamp);
}

void CListeAgencements::SupprimePropriete(CChamp* pclChamp, int32_t nPropriete) {
  for (CDispositionChamps* pclAgencement : m_tabAgencements) pclAgencement->SupprimeValeur(pclChamp, nPropriete);
}

// The same index is used in each layout, so it names one control only while their records are in
// the same order. Prepare brings that about by sorting them by control.
void CListeAgencements::SupprimeEntree(int32_t nIndice) {
  for (CDispositionChamps* pclAgencement : m_tabAgencements) pclAgencement->SupprimeEntree(nIndice);
}

void CListeAgencements::AjouteChampPartout(CChamp* pclChamp) {
  for (CDispositionChamps* pclAgencement : m_tabAgencements)
    if (!pclAgencement->pclChercheChamp(pclChamp)) pclAgencement->AjouteChamp(pclChamp);
}

// ---- Choice.

int32_t CListeAgencements::nChoisit(int32_t nGenre, int32_t nValeur1, int32_t nValeur2, bool bPaysage, int32_t nLargeur,
                                    int32_t nHauteur) const {
  // The options stay at 0, so orientation and both size fits all count.
  ox::ContexteChoix contexte;
  contexte.nMasqueGenre = ox::nMasqueDeGenre(nGenre);
  contexte.nValeur1 = nValeur1;
  contexte.nValeur2 = nValeur2;
  contexte.nLargeur = nLargeur;
  contexte.nHauteur = nHauteur;
  contexte.bPaysage = bPaysage;
  return nMeilleur(contexte);
}

int32_t CListeAgencements::nMeilleur(const ox::ContexteChoix& contexte) const {
  // An empty list also answers 0, so the caller must check that there is a layout before using the
  // index.
  if (nNombre() < 2) return 0;
  int32_t nMeilleur = 0;
  for (int32_t i = 1; i < nNombre(); ++i)
    if (bMeilleur(*m_tabAgencements[nMeilleur], *m_tabAgencements[i], contexte)) nMeilleur = i;
  return nMeilleur;
}

// True means that b takes the place of a. Each test sees only the pairs that the earlier ones left
// undecided, so their order is their priority; a full tie answers false and keeps the layout that
// comes first in the list.
bool CListeAgencements::bMeilleur(const CDispositionChamps& a, const CDispositionChamps& b,
                                  const ox::ContexteChoix& c) const {
  // The interface's getters are not const, hence the casts.
  auto& ra = const_cast<CDispositionChamps&>(a);
  auto& rb = const_cast<CDispositionChamps&>(b);
  if (bMasqueConvient(ra.nGetOptions(), c.nMasqueGenre) && !bMasqueConvient(rb.nGetOptions(), c.nMasqueGenre))
    return false;
  const SIZE ta = TailleChoix(ra);
  const SIZE tb = TailleChoix(rb);
  if (c.nOptions & ox::kChoixPlusPetit) {
    if (ox::nAire(tb.cx, tb.cy) < ox::nAire(ta.cx, ta.cy)) return true;
  }
  const bool bSansTaille = c.nMasqueGenre == ox::kMasqueGenreToutEcran;
  if (!bSansTaille && !(c.nOptions & ox::kChoixSansOrientation)) {
    const bool bPortraitVoulu = !c.bPaysage;
    // A square or any-size layout counts as landscape here: 0 × 0 matches when landscape is
    // wanted, while 768 × 1024 matches only when portrait is.
    const bool bOrienteA = (ta.cx < ta.cy) == bPortraitVoulu;
    const bool bOrienteB = (tb.cx < tb.cy) == bPortraitVoulu;
    if (bOrienteB && !bOrienteA) return true;
    if (bOrienteA && !bOrienteB) return false;
  }
  auto bTientDans = [](SIZE t, int32_t nLargeur, int32_t nHauteur) { return t.cx <= nLargeur && t.cy <= nHauteur; };
  if (!bSansTaille) {
    // For 1280 × 800, a layout of 1024 × 768 fits and one of 1920 × 1080 does not. When both fit
    // or neither does, the later tests decide.
    const bool bA = bTientDans(ta, c.nLargeur, c.nHauteur);
    const bool bB = bTientDans(tb, c.nLargeur, c.nHauteur);
    if (bA && !bB) return false;
    if (!bA && bB) return true;
  }
  if (!(c.nOptions & ox::kChoixSansDpi)) {
    const int32_t nDpi = m_pclHote ? m_pclHote->nGetDpiHote() : 96;
    // INT32_MAX lets any layout width pass, so only the height can still fail. Without a host the
    // DPI is 96 and the scaling changes nothing.
    const int32_t nLargeur = (c.nOptions & ox::kChoixLargeurLibre) ? INT32_MAX : MulDiv(c.nLargeur, nDpi, 96);
    const int32_t nHauteur = MulDiv(c.nHauteur, nDpi, 96);
    auto bTientDpi = [&](SIZE t) {
      return t.cx == 0 || (MulDiv(t.cx, nDpi, 96) <= nLargeur && MulDiv(t.cy, nDpi, 96) <= nHauteur);
    };
    const bool bA = bTientDpi(ta);
    const bool bB = bTientDpi(tb);
    if (bB && !bA) return true;
    if (bA && !bB) return false;
  }
  // The comparison is strict, so a square, or an any-size layout, is not landscape here, the
  // reverse of the orientation test above.
  const bool bEcranPaysage = c.nLargeur > c.nHauteur;
  const bool bPaysageA = ta.cx > ta.cy;
  const bool bPaysageB = tb.cx > tb.cy;
  const bool bPlusGrand = ox::nAire(tb.cx, tb.cy) > ox::nAire(ta.cx, ta.cy);
  // Between layouts of the same shape the larger area wins: 1024 × 768 beats 800 × 600. An
  // any-size layout has area 0 and so gives way to a sized one. When the shapes differ, the one
  // that matches the screen's wins.
  if (bPaysageA == bPaysageB) return bPlusGrand;
  if (bPaysageB == bEcranPaysage) return true;
  if (bPaysageA == bEcranPaysage) return false;
  return bPlusGrand;
}

// ---- Record.

void CListeAgencements::Ecrit(CFluxMemoire& flux) const {
  flux.EcritEntier(ox::kLayoutListRecordVersion);
  flux.EcritEntier(uint32_t(nNombre()));
  for (const CDispositionChamps* pclAgencement : m_tabAgencements) pclAgencement->Ecrit(flux);
  // No current layout, -1, is written as 0xFFFFFFFF, and Lit reads the word back as signed.
  flux.EcritEntier(uint32_t(m_nCourant));
}

void CListeAgencements::Lit(CFluxMemoire& flux) {
  const uint32_t nVersion = nLitVersion(flux, ox::kVersionListeMin, ox::kLayoutListRecordVersion);
  const uint32_t nNombreLu = ox::nLitNombre(flux, ox::kOctetsMinAgencement);
  // The layouts are read into a local list that owns them, so a read that throws part way frees
  // them and leaves m_tabAgencements untouched.
  std::vector<ox::Reference<CDispositionChamps>> lus;
  for (uint32_t i = 0; i < nNombreLu; ++i) {
    lus.push_back(ox::Reference<CDispositionChamps>::Adopt(new CDispositionChamps(m_pclHote, this)));
    lus.back()->Lit(flux);
  }
  int32_t nCourant = -1;
  if (nVersion >= ox::kLayoutListWithCurrent) nCourant = ox::nLitMotSigne(flux);
  // The old layouts are let go only once the whole record has been read.
  for (CDispositionChamps* pclTenu : m_tabAgencements) {
    const auto pclAgencement = ox::Reference<CDispositionChamps>::Adopt(pclTenu);
    pclAgencement->SetGestionnaire(nullptr);
  }
  m_tabAgencements.Libere();
  // Detach hands the reference over to the list without changing the count.
  for (auto& pclAgencement : lus) m_tabAgencements.Ajoute(pclAgencement.Detach());
  // Tested after the list is refilled, so the bound is the new count: with three layouts, a stored
  // 3 becomes -1.
  m_nCourant = nCourant >= -1 && nCourant < nNombre() ? nCourant : -1;
}

// Needed after reading, since records come from the stream without their controls; sorting them by
// control also puts the layouts' records in the same order.
void CListeAgencements::Prepare() {
  for (CDispositionChamps* pclAgencement : m_tabAgencements) pclAgencement->Lie();
}

// ---- Animated change.

bool CListeAgencements::bPeutAnimer(int32_t nDe, int32_t nVers, int32_t nMode) const {
  // An animation needs two different layouts, so the first layout a window takes, coming from -1,
  // is applied without one.
  if (nDe == nVers || nDe == -1 || nVers == -1) return false;
  for (int32_t nSans : ox::kModesSansAnimation)
    if (nMode == nSans) return false;
  if (!m_pclHote || !m_pclHote->pclGetFenetreHote() || !m_pclHote->bAnimationsPermises()) return false;
  int32_t nValeur = 0;
  return m_pclHote->nRequeteAnimation(ox::kRequeteAnimationAgencement, nValeur) != ox::kEffetSansAnimation;
}

// A null m_pTransitions means that no records are held, which AppliqueEtape and FinTransition test
// before doing anything.
void CListeAgencements::LibereTransitions() {
  if (!m_pTransitions) return;
  for (ox::TransitionChamp& t : *m_pTransitions)
    if (t.pclChamp) t.pclChamp->nLibereReference();
  delete std::exchange(m_pTransitions, nullptr);
}

bool CListeAgencements::bConstruitTransitions(int32_t nDe, int32_t nVers) {
  LibereTransitions();
  CDispositionChamps* pclSource = nDe >= 0 && nDe < nNombre() ? m_tabAgencements[nDe] : nullptr;
  CDispositionChamps* pclCible = nVers >= 0 && nVers < nNombre() ? m_tabAgencements[nVers] : nullptr;
  if (!pclSource || !pclCible || !m_pclHote) return false;
  const int32_t nEntrees = pclSource->nGetNbChamps();
  // Records are paired by index, so differing counts make the pairing impossible and the caller
  // lays the controls out at once.
  if (nEntrees == 0 || nEntrees != pclCible->nGetNbChamps()) return false;
  const int32_t nDpi = m_pclHote->nGetDpiHote();
  int32_t nLargeurFenetre = 0;
  int32_t nHauteurFenetre = 0;
  m_pclHote->GetTailleCourante(nLargeurFenetre, nHauteurFenetre);

  auto transitions = std::make_unique<std::vector<ox::TransitionChamp>>();
  for (int32_t i = 0; i < nEntrees; ++i) {
    const CValeursChamp& de = *pclSource->pclGetChamp(i);
    const CValeursChamp& vers = *pclCible->pclGetChamp(i);
    CChamp* pclChamp = de.pclChamp;
    if (!pclChamp) continue;
    ox::TransitionChamp t;
    const ox::ControlGeometry& g = pclChamp->Geometrie();
    // Both ends start from the control's present state, so whatever the layouts do not give stays
    // still. This matters because one flag covers two coordinates: a layout giving only X still
    // has AppliqueEtape set Y.
    t.xDebut = t.xFin = g.nX;
    t.yDebut = t.yFin = g.nY;
    t.nLargeurDebut = t.nLargeurFin = g.nLargeur;
    t.nHauteurDebut = t.nHauteurFin = g.nHauteur;
    t.nOpaciteDebut = t.nOpaciteFin = pclChamp->nGetOpacite();
    const ox::Anchoring* pclAncrage = pclChamp->pclGetAncrage();
    // A coordinate of a layout, at the window's DPI, moved by the anchoring for the window's current size.
    auto coordonnee = [&](CDispositionChamps& agencement, const CValeur& valeur, int32_t nCle) {
      // The layout's own anchoring value takes precedence over the control's.
      int32_t nBits = pclChamp->nGetAncrage();
      CValeur ancrage;
      if (agencement.pclGetValeurAncrage(pclChamp, ancrage)) nBits = nValeurEntier(ancrage);
      int32_t nLargeurRef = 0;
      int32_t nHauteurRef = 0;
      agencement.GetTailleReference(&nLargeurRef, &nHauteurRef);
      // How much the window differs from the layout's reference size, at the window's DPI. At 144
      // DPI a reference width of 700 becomes 1050, so a window 1200 wide gives 150.
      const int32_t dw = nLargeurFenetre - MulDiv(nLargeurRef, nDpi, 96);
      const int32_t dh = nHauteurFenetre - MulDiv(nHauteurRef, nDpi, 96);
      int32_t n = MulDiv(nValeurEntier(valeur), nDpi, 96);
      // Without anchoring, or without a reference width to compare with, the scaled value is
      // final.
      if (!pclAncrage || agencement.nGetLargeur() == 0) return n;
      switch (nCle) {
        case ox::kCleX:
          if (nBits & ox::kAnchorLeft) n += ox::nPartAncree(pclAncrage->nTauxDeplacementX, dw);
          break;
        case ox::kCleLargeur:
          if (nBits & ox::kAnchorWidth) n += ox::nPartAncree(pclAncrage->nTauxLargeur, dw);
          break;
        case ox::kCleY:
          if (nBits & ox::kAnchorTop) n += ox::nPartAncree(pclAncrage->nTauxDeplacementY, dh);
          break;
        case ox::kCleHauteur:
          if (nBits & ox::kAnchorHeight) n += ox::nPartAncree(pclAncrage->nTauxHauteur, dh);
          break;
        default:
          break;
      }
      return n;
    };
    for (int32_t j = 0; j < de.tabValeurs.nNombre(); ++j) {
      const CValeurCle& source = *de.tabValeurs[j];
      // Values are paired by their place, not looked up by key, so both layouts must hold a
      // control's values in the same order. Where the target has fewer, the rest are left out and
      // keep the present state.
      if (j >= vers.tabValeurs.nNombre()) break;
      const CValeurCle& cible = *vers.tabValeurs[j];
      switch (source.nCle) {
        case ox::kCleX:
          t.nDrapeaux |= ox::kTransitionPosition;
          t.xDebut = coordonnee(*pclSource, source.valeur, ox::kCleX);
          t.xFin = coordonnee(*pclCible, cible.valeur, ox::kCleX);
          break;
        case ox::kCleY:
          t.nDrapeaux |= ox::kTransitionPosition;
          t.yDebut = coordonnee(*pclSource, source.valeur, ox::kCleY);
          t.yFin = coordonnee(*pclCible, cible.valeur, ox::kCleY);
          break;
        case ox::kCleLargeur:
          t.nDrapeaux |= ox::kTransitionTaille;
          t.nLargeurDebut = coordonnee(*pclSource, source.valeur, ox::kCleLargeur);
          t.nLargeurFin = coordonnee(*pclCible, cible.valeur, ox::kCleLargeur);
          break;
        case ox::kCleHauteur:
          t.nDrapeaux |= ox::kTransitionTaille;
          t.nHauteurDebut = coordonnee(*pclSource, source.valeur, ox::kCleHauteur);
          t.nHauteurFin = coordonnee(*pclCible, cible.valeur, ox::kCleHauteur);
          break;
        case ox::kCleVisible:
          t.nDrapeaux |= ox::kTransitionOpacite;
          // Visibility becomes a fade between 0 and 100, so hiding a control runs from 100 down to
          // 0.
          t.nOpaciteDebut = nValeurEntier(source.valeur) ? ox::kOpaciteEntiere : 0;
          t.nOpaciteFin = nValeurEntier(cible.valeur) ? ox::kOpaciteEntiere : 0;
          break;
        default:
          break;
      }
    }
    // The reference keeps the control alive between ticks, even if the window drops it meanwhile;
    // LibereTransitions gives it back.
    pclChamp->AjouteReference();
    t.pclChamp = pclChamp;
    transitions->push_back(t);
  }
  m_pTransitions = transitions.release();
  return true;
}

// Whichever way it goes, the controls end up placed: at once through ReplaceChamps when there is
// no effect or the layouts cannot be paired, otherwise through the host's timed steps. Only
// kEffetDeplacementChamps needs records built beforehand.
void CListeAgencements::Transition(int32_t nDe, int32_t nVers) {
  if (!m_pclHote) return;
  int32_t nValeur = 0;
  const int32_t nEffet = m_pclHote->nRequeteAnimation(ox::kRequeteAnimationAgencement, nValeur);
  if (nEffet == ox::kEffetSansAnimation) {
    m_pclHote->ReplaceChamps();
    return;
  }
  if (nEffet == ox::kEffetDeplacementChamps && !bConstruitTransitions(nDe, nVers)) {
    LibereTransitions();
    m_pclHote->ReplaceChamps();
    return;
  }
  m_pclHote->LanceTransition(nEffet, nValeur, ox::kCodeTransitionAgencement);
}

void CListeAgencements::AppliqueEtape(double rProgres) {
  if (!m_pTransitions) return;
  if (rProgres < 0) rProgres = 0;
  if (rProgres > 1) rProgres = 1;
  // The moved part is cut to a whole number: from 10 to 25 at 0.5 gives 10 + 7 = 17. At 1 the
  // result is exactly the end value, so no rounding remains.
  auto entre = [rProgres](int32_t a, int32_t b) { return a + int32_t((b - a) * rProgres); };
  for (ox::TransitionChamp& t : *m_pTransitions) {
    CChamp& champ = *t.pclChamp;
    if (t.nDrapeaux & ox::kTransitionPosition) champ.SetPosition(entre(t.xDebut, t.xFin), entre(t.yDebut, t.yFin));
    if (t.nDrapeaux & ox::kTransitionTaille)
      champ.SetTaille(entre(t.nLargeurDebut, t.nLargeurFin), entre(t.nHauteurDebut, t.nHauteurFin));
    if (t.nDrapeaux & ox::kTransitionOpacite) {
      // A control that fades out stays shown until its fade ends.
      if (t.nOpaciteFin == 0 && !champ.bEstVisible()) champ.SetVisible(true, nullptr, nullptr);
      champ.SetOpacite(entre(t.nOpaciteDebut, t.nOpaciteFin));
    }
  }
  // One redraw after all the controls have moved, rather than one for each.
  if (m_pclHote) m_pclHote->Redessine();
}

void CListeAgencements::FinTransition() {
  if (!m_pTransitions) return;
  for (ox::TransitionChamp& t : *m_pTransitions) {
    // A control whose visibility the layouts do not give keeps its own opacity.
    if (!(t.nDrapeaux & ox::kTransitionOpacite)) continue;
    // Hidden before its opacity goes back to 100; the other order could show it at full strength
    // for a moment. The restored opacity lets it appear normally when it is next shown.
    if (t.nOpaciteFin == 0) t.pclChamp->SetVisible(false, nullptr, nullptr);
    t.pclChamp->SetOpacite(ox::kOpaciteEntiere);
  }
  LibereTransitions();
}
