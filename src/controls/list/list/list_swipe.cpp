// The row swipe: a pan across a row slides it aside over an internal window, which opens for good past half its
// width.
#include "controls/list/list/list_swipe.h"

#include <stdlib.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "bridge/values/value_readers.h"
#include "controls/base/control_animation.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/container/internal_window.h"
#include "controls/list/list/list.h"
#include "controls/table/table/table_details.h"
#include "core/objects/counted_reference.h"
#include "draw/effects/value_list.h"
#include "draw/transitions/property_transition.h"
#include "draw/transitions/transition_runner.h"
#include "draw/transitions/transition_settings.h"

namespace {
// The anchoring that a row's window takes: it follows the row's width and keeps its height.
constexpr uint16_t kAncrageFenetreLigne = 10;

// A row's window: an internal-window control owned by the list, in the list's native window.
class FenetreLigneInterne : public ox::RowWindow {
 public:
  explicit FenetreLigneInterne(CChamp& champ) : m_pclChamp(&champ) {}
  // After Ferme the pointer is already null, so the one reference is given up once, whichever of
  // the two runs first.
  ~FenetreLigneInterne() override { ox::LibereFenInterneHote(std::exchange(m_pclChamp, nullptr)); }
  FenetreLigneInterne(const FenetreLigneInterne&) = delete;
  FenetreLigneInterne& operator=(const FenetreLigneInterne&) = delete;

  int32_t nGetLargeur() override { return m_pclChamp ? m_pclChamp->Geometrie().nLargeur : 0; }
  // The designed width is stored for 96 DPI and converted here. Without a positive one the current
  // width stands in; a closed window, or a control of another type, gives 0.
  int32_t nGetLargeurConception() override {
    auto* pclInterne = dynamic_cast<CChampFenInterne*>(m_pclChamp);
    if (!pclInterne) return 0;
    const int32_t w96 = pclInterne->EtatFenetre().nLargeurVirtuelle96;
    return w96 > 0 ? pclInterne->nDpiDepuis96(w96) : nGetLargeur();
  }
  void Deplace(const RECT& rect) override { ox::PlaceFenInterneHote(m_pclChamp, rect); }
  void SetZoneVisible(const RECT& zone) override {
    const HWND hWnd = m_pclChamp ? m_pclChamp->hGetHwnd() : nullptr;
    // The window owns the region from here on.
    if (hWnd) SetWindowRgn(hWnd, CreateRectRgnIndirect(&zone), TRUE);
  }
  void Montre() override { ox::AfficheFenInterneHote(m_pclChamp, true); }
  bool bAFenetreSysteme() override { return m_pclChamp && m_pclChamp->hGetHwnd(); }
  void Ferme() override { ox::LibereFenInterneHote(std::exchange(m_pclChamp, nullptr)); }
  CChamp* pclGetChamp() override { return m_pclChamp; }

 private:
  CChamp* m_pclChamp;  // one reference, null once closed
};
}  // namespace

CGestionFenetresLignes::~CGestionFenetresLignes() {
  delete std::exchange(m_pclFenetreGauche, nullptr);
  delete std::exchange(m_pclFenetreDroite, nullptr);
}

// A non-zero width is the one that bCreeFenetre kept for a window with its own width; it also
// bounds the pan, sets the half-way mark and scales the animation.
int32_t CGestionFenetresLignes::nLargeur() { return m_nLargeur != 0 ? m_nLargeur : m_pclListe->nGetLargeurColonne(); }

// ---- The pan

int64_t CGestionFenetresLignes::nLigneEnPoint(POINT point) { return m_pclListe->nGetLigneEnPoint(point.x, point.y); }

int64_t CGestionFenetresLignes::nLigneAppui() { return nLigneEnPoint(m_pclListe->m_ptDebutClic); }

// Called for each move of the pan. The pan counts only if it starts on the row of the last press,
// and a window already open ignores it. The first accepted move picks the side and creates the
// window; later ones only shift the row.
void CGestionFenetresLignes::Geste(const ox::SwipeGesture& geste) {
  const ox::KeepAlive vivante(*m_pclListe);
  const int64_t nLigne = nLigneEnPoint(geste.debut);
  if (nLigne < 0) return;
  if (!m_pclListe->bBalayageLigne(nLigne)) return;
  m_nLigne = nLigne;
  if (nLigne != nLigneAppui() || m_nMode != ox::kSwipeOn) return;
  if (m_nEtat == ox::kSwipeLeftOpen || m_nEtat == ox::kSwipeRightOpen) return;
  if (m_nEtat == ox::kSwipeNone)
    DebuteGlissement(geste);
  else
    SuitGeste(geste);
}

// The offset is the pan's opposite, held to the side chosen at the start. With a width of 100 on
// the left side, dx = -30 gives 30, dx = -140 gives 100 and dx = 20 gives 0: turning back never
// uncovers the other side.
void CGestionFenetresLignes::SuitGeste(const ox::SwipeGesture& geste) {
  const int32_t w = nLargeur();
  const int32_t nDecalage =
      m_nEtat == ox::kSwipeLeftSliding ? std::clamp(-geste.dx, 0, w) : std::clamp(-geste.dx, -w, 0);
  SetDecalage(nDecalage);
  m_pclListe->MetAJourFenetre();
}

void CGestionFenetresLignes::DebuteGlissement(const ox::SwipeGesture& geste) {
  RetireFenetres();
  m_bOuverte = 0;
  // The state comes before bCreeFenetre, which reads the side from it. A dx of 0 counts as left.
  // If creation fails the state returns to none, so the next move tries again.
  m_nEtat = geste.dx < 1 ? ox::kSwipeLeftSliding : ox::kSwipeRightSliding;
  if (!bCreeFenetre()) {
    m_nEtat = ox::kSwipeNone;
    return;
  }
  SuitGeste(geste);
}

bool CGestionFenetresLignes::bFinGeste(const ox::SwipeGesture& geste) {
  if (m_nMode != ox::kSwipeOn) return false;
  if (m_nEtat != ox::kSwipeLeftSliding && m_nEtat != ox::kSwipeRightSliding) return false;
  // Integer half, strictly passed: for a width of 100, a pan of 50 slides back and one of 51
  // opens.
  if (abs(geste.dx) > nLargeur() / 2) {
    Ouvre();
  } else {
    // The slide back comes first because Ferme deletes the window that is still showing behind the
    // row.
    AnimeVers(0);
    Ferme();
  }
  return true;
}

// ---- The row and its window

void CGestionFenetresLignes::SetDecalage(int32_t nDecalage) {
  // An unchanged offset costs nothing, so callers may repeat the final one after an animation.
  if (m_nMode != ox::kSwipeOn || nDecalage == m_nDecalage) return;
  const int32_t nDelta = nDecalage - m_nDecalage;
  m_nDecalage = nDecalage;
  const int32_t w = nLargeur();
  ox::RowWindow* pclFenetre = bGauche() ? m_pclFenetreGauche : m_pclFenetreDroite;
  // The clip follows the offset only while sliding; an open window keeps its last one.
  if (pclFenetre && (m_nEtat == ox::kSwipeLeftSliding || m_nEtat == ox::kSwipeRightSliding)) {
    // What the slid row uncovers: the left window from its left edge, the right one up to its right edge.
    const int32_t h = m_pclListe->nHauteurLigne(m_nLigne);
    // For a width of 100, an offset of 30 shows 0 to 30 of the left window, and -30 shows 70 to
    // 100 of the right one.
    const RECT zone = m_nEtat == ox::kSwipeLeftSliding ? RECT{0, 0, nDecalage, h} : RECT{w + nDecalage, 0, w, h};
    if (pclFenetre->bAFenetreSysteme()) pclFenetre->SetZoneVisible(zone);
  }
  m_pclListe->DecaleFenetreLigne(m_nLigne, nDelta, nDecalage);
  m_pclListe->RedessineLigne(m_nLigne, 0);
}

// Needs a sliding state and m_nLigne already set. False, with no window made, when the side has no
// name or creation fails.
bool CGestionFenetresLignes::bCreeFenetre() {
  const bool bCoteGauche = m_nEtat == ox::kSwipeLeftSliding;
  const CChaine& sNom = bCoteGauche ? m_sFenetreGauche : m_sFenetreDroite;
  if (sNom.bVide()) return false;
  const int32_t w = nLargeur();
  RECT rect{};
  // The window lies against its side of the row: for a row from 0 to 300 and a width of 100, the
  // left one takes 0 to 100 and the right one 200 to 300.
  m_pclListe->RectangleLigne(m_nLigne, rect);
  if (bCoteGauche)
    rect.right = rect.left + w;
  else
    rect.left = rect.right - w;
  ox::RowWindow* pclFenetre = pclCreeFenetre(sNom.pszOuVide(), rect, m_nLigne);
  if (!pclFenetre) return false;
  ox::RowWindow*& pclCote = bCoteGauche ? m_pclFenetreGauche : m_pclFenetreDroite;
  delete std::exchange(pclCote, pclFenetre);

  const bool bLargeurPropre = (bCoteGauche ? m_bLargeurPropreGauche : m_bLargeurPropreDroite) != 0;
  if (!bLargeurPropre) {
    m_nLargeur = 0;
    if (pclFenetre->nGetLargeur() != rect.right - rect.left) pclFenetre->Deplace(rect);
  } else {
    const int32_t nActuelle = pclFenetre->nGetLargeur();
    // A width other than the requested one is taken as the window's own. If it matches the
    // request, the designed width is used instead: asked for 100, a window measuring 80 keeps 80,
    // one measuring 100 takes its design width.
    m_nLargeur = nActuelle != rect.right - rect.left ? nActuelle : pclFenetre->nGetLargeurConception();
    if (bCoteGauche)
      rect.right = rect.left + m_nLargeur;
    else
      rect.left = rect.right - m_nLargeur;
    pclFenetre->Deplace(rect);
  }
  pclFenetre->Montre();
  return true;
}

ox::RowWindow* CGestionFenetresLignes::pclCreeFenetre(const wchar_t* pszNom, const RECT& rect, int64_t nLigne) {
  // The window's initialisation gets the list's full name and the row, counted from 1.
  CChaine sNomComplet;
  m_pclListe->GetNomComplet(sNomComplet);
  CListeValeurs parametres;
  parametres.Ajoute(CValeur(sNomComplet.pszOuVide()));
  CValeur ligne;
  ligne.SetEntier64(nLigne + 1);
  parametres.Ajoute(ligne);
  CXError erreur;
  // Creating the window can end the list's life. In that case the new control is released and no
  // member is touched again.
  const ox::KeepAlive vivante(*m_pclListe);
  CChamp* pclChamp = ox::pclCreeFenInterneHote(*m_pclListe, pszNom, 0, &parametres, &erreur);
  if (!vivante.Continue()) {
    ox::LibereFenInterneHote(pclChamp);
    return nullptr;
  }
  if (!pclChamp) {
    if (!erreur.bVide()) m_pclListe->RemonteErreur(erreur);
    return nullptr;
  }
  if (ox::Anchoring* pclAncrage = pclChamp->pclGetAncrage()) pclAncrage->nDrapeaux = kAncrageFenetreLigne;
  ox::PlaceFenInterneHote(pclChamp, rect);
  // The wrapper takes over the reference obtained at creation.
  return new FenetreLigneInterne(*pclChamp);
}

void CGestionFenetresLignes::SuitFenetreListe(CChamp* pclFenetre) {
  std::vector<CChamp*> champs;
  for (ox::RowWindow* pclFenetreLigne : {m_pclFenetreGauche, m_pclFenetreDroite})
    if (CChamp* pclChamp = pclFenetreLigne ? pclFenetreLigne->pclGetChamp() : nullptr) champs.push_back(pclChamp);
  if (!champs.empty()) ox::SuitFenetreFenInternesHote(*m_pclListe, pclFenetre, champs);
}

// Each field is cleared before its window closes, so code reached during the closing finds no
// window there. State and offset are left to the caller.
void CGestionFenetresLignes::RetireFenetres() {
  for (ox::RowWindow** ppclFenetre : {&m_pclFenetreGauche, &m_pclFenetreDroite}) {
    ox::RowWindow* pclFenetre = std::exchange(*ppclFenetre, nullptr);
    if (!pclFenetre) continue;
    if (pclFenetre->bAFenetreSysteme()) pclFenetre->Ferme();
    delete pclFenetre;
  }
}

// ---- Opening and closing

void CGestionFenetresLignes::Ouvre() {
  // The row is copied because the calls below can close the swipe, which resets m_nLigne to -1.
  const int64_t nLigne = m_nLigne;
  const bool bCoteGauche = m_nEtat == ox::kSwipeLeftSliding;
  m_pclListe->SelectionneEtMontre(nLigne);
  // The state is still sliding here, which SetDecalage needs to widen the visible part at each
  // step.
  AnimeVers(bCoteGauche ? nLargeur() : -nLargeur());
  m_bOuverte = 1;
  if (m_nMode == ox::kSwipeOn) {
    if ((bCoteGauche ? m_bLiaisonGauche : m_bLiaisonDroite) != 0)
      m_pclListe->AppelLiaison(static_cast<intptr_t>(nLigne), 0);
    else
      m_pclListe->NotifieLigne(nLigne);
  }
  // The state is read afresh: it becomes open only if the slide is still current after the
  // selection, the animation and the notice.
  if (m_nEtat == ox::kSwipeLeftSliding)
    m_nEtat = ox::kSwipeLeftOpen;
  else if (m_nEtat == ox::kSwipeRightSliding)
    m_nEtat = ox::kSwipeRightOpen;
  else
    Ferme();
}

void CGestionFenetresLignes::AnimeVers(int32_t nCible) {
  int32_t nDuree = 0;
  if (m_pclListe->nGenreAnimation(ox::kSwipeAnimationKind, &nDuree) != ox::kTransitionNone) {
    const int32_t w = nLargeur();
    const int32_t nDistance = abs(abs(m_nDecalage) - abs(nCible));
    // The duration shrinks with the distance left: 300 for a full width of 100 becomes 120 from
    // offset 60 to 100.
    if (nDistance <= w && w > 0) nDuree = MulDiv(nDuree, nDistance, w);
    // The row slides over the duration before the swipe goes on; each step hands the offset to the list's row
    // windows. A press or the wheel ends the slide at once.
    if (nCible != m_nDecalage) {
      auto* pclHote = new CHoteTransitionChamp(*m_pclListe, false);
      CTransitionVue* pclTransition =
          new CTransitionPropriete(pclHote, ox::kNotificationSwipeOffset, m_nDecalage, nCible, 0);
      ox::Reference<CHoteTransitionChamp>::Adopt(pclHote).Reset();
      const auto runner = ox::Reference<CMinuterieRappels>::Adopt(new CMinuterieRappels);
      runner->SetHote(new CHoteTransitionChamp(*m_pclListe, false));
      runner->SetDuree(static_cast<uint32_t>(nDuree));
      runner->AjouteTransition(pclTransition);
      runner->bJoue();
    }
  }
  // Sets the exact target when there is no animation or it stopped early.
  SetDecalage(nCible);
}

void CGestionFenetresLignes::Ferme() {
  if (m_nEtat == ox::kSwipeNone) return;
  RetireFenetres();
  // The state is cleared before the offset, so SetDecalage looks for no window to clip, and
  // m_nLigne is reset after it, since the row to move back is found through it.
  m_nEtat = ox::kSwipeNone;
  SetDecalage(0);
  m_nLigne = -1;
  m_pclListe->Invalide(nullptr, 0);
}

void CGestionFenetresLignes::FermeSiOuverte() {
  if (m_nMode != ox::kSwipeOn) return;
  if (m_nEtat == ox::kSwipeLeftOpen || m_nEtat == ox::kSwipeRightOpen) {
    const bool bCoteGauche = m_nEtat == ox::kSwipeLeftOpen;
    const ox::RowWindow* pclFenetre = bCoteGauche ? m_pclFenetreGauche : m_pclFenetreDroite;
    // Only a side that reports its opening to the data binding sends this notice on closing. It
    // goes out before Ferme, which forgets the row.
    if (pclFenetre && (bCoteGauche ? m_bLiaisonGauche : m_bLiaisonDroite) != 0) m_pclListe->NotifieLigne(m_nLigne);
  }
  Ferme();
}

bool CGestionFenetresLignes::bFermePourAutreLigne(int64_t nLigne) {
  if (m_nMode != ox::kSwipeOn || m_nEtat == ox::kSwipeNone || m_nLigne == nLigne) return false;
  // Ferme does not reset this flag, so it is cleared here.
  m_bOuverte = 0;
  FermeSiOuverte();
  return true;
}

// ---- The list's side

void CChampListe::SurNotificationFenetresLignes(const CValeur& valeur) {
  // Each step of a row's slide hands its offset. The slide plays to its end before any message is read again: each
  // step shows at once, with the part of the row window that it uncovers.
  m_clFenetresLignes.SetDecalage(nValeurEntier(valeur));
  // Without RDW_INVALIDATE, this paints at once only what is already marked for redrawing, child
  // windows included.
  if (const HWND hWnd = hGetHwnd()) RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The animation started by AnimeVers delivers its steps here as an extended property; other
// identifiers go to the base class.
bool CChampListe::bSetValeurEtendue(int32_t nIdentifiant, const CValeur& valeur) {
  if (nIdentifiant != ox::kNotificationSwipeOffset) return CChampWin32::bSetValeurEtendue(nIdentifiant, valeur);
  SurNotificationFenetresLignes(valeur);
  return true;
}
