// Anchoring of the children of a container, and of a container control's descendants when it is resized.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "controls/base/anchoring_from_place.h"
#include "controls/base/container_control.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "core/objects/reference_snapshot.h"
#include "core/system/deferred_window_positions.h"
#include "draw/services/deferred_updates.h"

namespace {

// Flags of `CChampConteneur::RedimensionneEnfants`.
enum RedimensionnementEnfants : uint32_t {
  kGardeReferences = 0x1,  // the references stay where they were
  kTousDescendants = 0x2,  // every descendant, and growth in width
  kDeplaceDroite = 0x4,
  kCroitHauteur = 0x8,
};
// The looper and the splitter answer for themselves in a resize.
constexpr int32_t kTypeZoneRepetee = ox::nIdType(ox::ControlType::Looper);
constexpr int32_t kTypeSeparateur = ox::nIdType(ox::ControlType::Splitter);
constexpr uint16_t kSeparateurRedimensionne = 0x300;

}  // namespace

// Gives the growth that this control takes from a change of its parent's size. An axis without its
// anchoring flag stays 0, and so do both without an anchoring record.
void CChamp::CalculeDecalageAncrage(int32_t dx, int32_t dy, POINT& decalage) {
  decalage = POINT{};
  const ox::Anchoring* pclAncrage = pclGetAncrage();
  if (!pclAncrage) return;
  ox::AnchoringPositions positions;
  positions.dx = dx;
  positions.dy = dy;
  // The splitters' correction comes first, so that the shares below are taken of the corrected
  // change and not of the raw dx and dy.
  CorrigeAncrageSeparateurs(positions);
  if (pclAncrage->nDrapeaux & ox::kAnchorWidth) decalage.x = ox::nPartAncree(pclAncrage->nTauxLargeur, positions.dx);
  if (pclAncrage->nDrapeaux & ox::kAnchorHeight) decalage.y = ox::nPartAncree(pclAncrage->nTauxHauteur, positions.dy);
}

// ---- The container's pass

void CConteneurChamps::AppliqueAncrageEnfants(const CParamAncrage& parametres) {
  ox::ReferenceSnapshot<CChamp> enfants;
  CopieListeChamps(enfants);
  const bool bDroiteAGauche = parametres.hParent && CChamp::bFenetreDroiteAGauche(parametres.hParent);
  for (CChamp* pclEnfant : enfants) {
    // An earlier child's move may have removed it; its container link says so without a walk of the list.
    if (pclEnfant->pclGetConteneur() != this) continue;
    // Under a right-to-left parent the children that are not anchored go through the pass too. A
    // child without a system window is passed over in either case.
    if ((pclEnfant->bEstAncre() || bDroiteAGauche) && pclEnfant->bAFenetreSysteme())
      pclEnfant->AppliqueAncrage(parametres);
  }
}

// Runs the pass for a container with its own list of deferred updates. Without bLot the parameters
// carry a null batch.
void CConteneurChamps::AppliqueAncrageDiffere(HWND hParent, int32_t dx, int32_t dy, bool bLot) {
  CListeMajDifferee maj;
  std::unique_ptr<CDeferWindowPos> pLot;
  if (bLot) pLot = std::make_unique<CDeferWindowPos>(nGetNbChamps());
  const CParamAncrage parametres{pLot.get(), hParent, dx, dy, &maj};
  AppliqueAncrageEnfants(parametres);
  // The batch is applied before the deferred updates run, so that these find the windows in their
  // new places.
  if (pLot) pLot->Applique();
  maj.Execute();
}

// ---- A container control

void CChampConteneur::AppliqueAncrage(const CParamAncrage& parametres) {
  // The control takes its own place first. Its children then get the growth worked out for this
  // control, not the parent's change: when the parent grows by 100 and this control has no width
  // anchoring, they receive 0 in width.
  CChampWin32::AppliqueAncrage(parametres);
  POINT croissance{};
  CalculeDecalageAncrage(parametres.nVariationLargeur, parametres.nVariationHauteur, croissance);
  AppliqueAncrageDesEnfants(parametres, croissance.x, croissance.y);
}

void CChampConteneur::AppliqueAncrageDesEnfants(const CParamAncrage& parametres, int32_t dx, int32_t dy) {
  // The children's windows have this control's window for parent, not the one of the caller's batch: they move in
  // a batch of their own, and their repaints join the caller's list when it has one.
  CListeMajDifferee majLocale;
  CListeMajDifferee* pclMaj = parametres.pclMaj ? parametres.pclMaj : &majLocale;
  CDeferWindowPos lot(m_conteneur.nGetNbChamps());
  const CParamAncrage enfants{&lot, hGetHwnd(), dx, dy, pclMaj};
  m_conteneur.AppliqueAncrageEnfants(enfants);
  lot.Applique();
  // A list borrowed from the caller is left for the caller to execute, after its own windows have
  // moved; executing it here would run those updates too early.
  if (!parametres.pclMaj) majLocale.Execute();
}

void CChampConteneur::AncreEnfantsDepuisPlace(int32_t dx, int32_t dy) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || (dx == 0 && dy == 0)) return;
  ox::ReferenceSnapshot<CChamp> descendants;
  m_conteneur.CopieDescendants(descendants);
  // The snapshot holds descendants of every depth, while the pass itself starts from the direct
  // children; a nested container carries it further down through its own AppliqueAncrage.
  ox::AncreDepuisPlaceActuelle(descendants, [&] { m_conteneur.AppliqueAncrageDiffere(hWnd, dx, dy, true); });
}

// Reuses the ordinary anchoring pass for a resize: it records geometry and flags, lends the
// controls temporary flags, runs the pass, then gives the flags back and rewrites the references
// from what each control moved.
void CChampConteneur::RedimensionneEnfants(int32_t dw, int32_t dh, uint32_t nDrapeaux) {
  struct Releve {
    CChamp* pclChamp;
    ox::ControlGeometry geometrie;
    uint16_t nAncrage;
  };
  ox::ReferenceSnapshot<CChamp> descendants;
  m_conteneur.CopieDescendants(descendants);
  std::vector<Releve> releves;
  for (CChamp* pclDescendant : descendants) {
    ox::Anchoring* pclAncrage = pclDescendant->pclGetAncrage();
    if (!pclAncrage) continue;
    CObjet* pclElement = nullptr;
    // With kTousDescendants an anchoring record is enough. Otherwise the control must also have a
    // window, sit in no cell and belong to no selection element; one that is left out keeps its
    // own flags during the pass.
    const bool bQualifie =
        (nDrapeaux & kTousDescendants) || (!pclDescendant->pclGetCellule() && pclDescendant->bAFenetreSysteme() &&
                                           !pclDescendant->bDansElementSelection(0, pclElement));
    if (!bQualifie) continue;
    // The geometry is copied by value, since the pass changes the live one and the two are
    // compared afterwards.
    releves.push_back(Releve{pclDescendant, pclDescendant->Geometrie(), pclAncrage->nDrapeaux});
    const bool bZone = pclDescendant->nGetTypeChamp() == kTypeZoneRepetee;
    // With nDrapeaux 0xA, a looper starts from (0xA & 6) | 1 = 3 and another control from 0; both
    // then gain the height and width bits below.
    uint16_t nTemporaire = bZone ? uint16_t((nDrapeaux & 6) | 1) : 0;
    if (nDrapeaux & kDeplaceDroite) nTemporaire |= ox::kAnchorLeft;
    if (nDrapeaux & kCroitHauteur) nTemporaire |= ox::kAnchorHeight;
    if (nDrapeaux & kTousDescendants) nTemporaire |= ox::kAnchorWidth;
    // A splitter keeps its own flags and only has bits added; releves.back() is the record pushed
    // for it just above.
    pclAncrage->nDrapeaux = pclDescendant->nGetTypeChamp() == kTypeSeparateur
                                ? uint16_t(releves.back().nAncrage | kSeparateurRedimensionne)
                                : nTemporaire;
  }
  CListeMajDifferee maj;
  {
    // The inner block ends the batch's life before the deferred updates are executed.
    CDeferWindowPos lot(m_conteneur.nGetNbChamps());
    const CParamAncrage parametres{&lot, hGetHwnd(), dw, dh, &maj};
    m_conteneur.AppliqueAncrageEnfants(parametres);
    lot.Applique();
  }
  maj.Execute();
  for (const Releve& releve : releves) {
    CChamp* pclChamp = releve.pclChamp;
    // avant is the recorded copy and apres the live geometry after the pass; their difference is
    // what the control really moved and grew.
    const ox::ControlGeometry& avant = releve.geometrie;
    const ox::ControlGeometry& apres = pclChamp->Geometrie();
    const bool bGarde = (nDrapeaux & kGardeReferences) != 0;
    // A child that goes from x 10 to x 30 with a reference of 8 gets 8 + 20 = 28. With
    // kGardeReferences the difference counts as 0 and the recorded 8 is written back.
    const int32_t dx = bGarde ? 0 : apres.nX - avant.nX;
    const int32_t dy = bGarde ? 0 : apres.nY - avant.nY;
    const int32_t dl = bGarde ? 0 : apres.nLargeur - avant.nLargeur;
    const int32_t dhh = bGarde ? 0 : apres.nHauteur - avant.nHauteur;
    uint32_t nGarde = pclChamp->nGetTypeChamp() == kTypeZoneRepetee ? 1u : 0u;
    if (nDrapeaux & kDeplaceDroite) nGarde |= ox::kKeepFirst;
    if (nDrapeaux & kCroitHauteur) nGarde |= ox::kKeepSecond;
    if (nDrapeaux & kTousDescendants) nGarde |= 0x8;
    // The temporary flags end here. An exit added between their setting and this loop would leave
    // controls anchored by them.
    if (ox::Anchoring* pclAncrage = pclChamp->pclGetAncrage()) pclAncrage->nDrapeaux = releve.nAncrage;
    pclChamp->SetReferencePosition(avant.ptReferenceHautGauche.x + dx, avant.ptReferenceHautGauche.y + dy, nGarde);
    pclChamp->SetReferenceTaille(avant.nLargeurReference + dl, avant.nHauteurReference + dhh, nGarde);
  }
}

void CChampConteneur::Redimensionne(int32_t nLargeur, int32_t nHauteur, uint32_t nDrapeaux) {
  if (bFenetreMarquee()) {
    // In design mode the splitters among the children attach their sides again from the current layout first.
    ox::ReferenceSnapshot<CChamp> enfants;
    m_conteneur.CopieListeChamps(enfants);
    for (CChamp* pclEnfant : enfants) pclEnfant->PrepareRedimensionnement();
  }
  // The old size is read before SetTaille replaces it. The children receive the requested size
  // less the old one: from 200 to 260 wide, dw is 60.
  const int32_t nAncienneLargeur = Geometrie().nLargeur;
  const int32_t nAncienneHauteur = Geometrie().nHauteur;
  SetTaille(nLargeur, nHauteur);
  RedimensionneEnfants(nLargeur - nAncienneLargeur, nHauteur - nAncienneHauteur, nDrapeaux);
  if (!bFenetreMarquee()) return;
  // The list is copied again, because the resize in between may have changed the children.
  ox::ReferenceSnapshot<CChamp> enfants;
  m_conteneur.CopieListeChamps(enfants);
  for (CChamp* pclEnfant : enfants) pclEnfant->SetTailleEtPosition();
}

// The default answer: no minimum of its own and the size left as it came, so that a container's
// computation passes over this control.
bool CChamp::bCalculeTailleMinimale(SIZE&, int32_t, int32_t, int32_t) { return false; }

// Adds to the current client size the largest extra width and the largest extra height that one
// child asks for; the children's needs are not summed. On a false answer the size still holds the
// current client size.
bool CChampConteneur::bCalculeTailleMinimaleEnfants(SIZE& taille, int32_t x, int32_t y, int32_t z) {
  taille = SIZE{Geometrie().nLargeurClient, Geometrie().nHauteurClient};
  // The control counts as visible for the time of the computation, so that its children do.
  const bool bVisible = std::exchange(EtatAffichage().bVisible, true);
  bool bReponse = false;
  // Starting from 0 keeps a child that needs less than it has from shrinking the result.
  int32_t nExtraLargeur = 0;
  int32_t nExtraHauteur = 0;
  ox::ReferenceSnapshot<CChamp> enfants;
  m_conteneur.CopieListeChamps(enfants);
  for (CChamp* pclEnfant : enfants) {
    const ox::Anchoring* pclAncrage = pclEnfant->pclGetAncrage();
    if (!pclAncrage || !pclEnfant->bEstVisible()) continue;
    const uint16_t nDrapeaux = pclAncrage->nDrapeaux;
    if (!(nDrapeaux & (ox::kAnchorWidth | ox::kAnchorHeight))) continue;
    // A splitter after the child on either axis must itself move with the control.
    bool bSeparateursSuivent = true;
    for (int32_t nAxe : {ox::kSplitterAxisVertical, ox::kSplitterAxisHorizontal}) {
      CChamp* pclSeparateur = pclEnfant->pclGetSeparateurAncrage(nAxe, ox::kSplitterAfter);
      if (pclSeparateur && !(pclSeparateur->nGetAncrage() & ox::kAnchorTop)) bSeparateursSuivent = false;
    }
    // With both rates at 0 the child takes no share of the control's growth, so enlarging the
    // control would not help it.
    if (!bSeparateursSuivent || (pclAncrage->nTauxLargeur == 0 && pclAncrage->nTauxHauteur == 0)) continue;
    const ox::ControlGeometry& g = pclEnfant->Geometrie();
    SIZE besoin{g.nLargeurClient, g.nHauteurClient};
    if (!pclEnfant->bCalculeTailleMinimale(besoin, x, y, z)) continue;
    bReponse = true;
    const auto extra = [](int32_t nBesoin, int32_t nActuel, int32_t nTaux) {
      // Turns the child's shortage into growth of the control. A child 100 wide that needs 130 at
      // half of the full rate asks for 30 * 2 = 60. The product is made in 64 bits so that it
      // cannot overflow, and a rate of 0 counts as the full rate, which also avoids a division by
      // zero.
      return static_cast<int32_t>(int64_t(nBesoin - nActuel) * ox::kFullRate / (nTaux ? nTaux : ox::kFullRate));
    };
    if (nDrapeaux & ox::kAnchorWidth)
      nExtraLargeur = std::max(nExtraLargeur, extra(besoin.cx, g.nLargeurClient, pclAncrage->nTauxLargeur));
    if (nDrapeaux & ox::kAnchorHeight)
      nExtraHauteur = std::max(nExtraHauteur, extra(besoin.cy, g.nHauteurClient, pclAncrage->nTauxHauteur));
  }
  // The loop above has no return, so the real visibility is put back on both the true and the
  // false answer.
  EtatAffichage().bVisible = bVisible;
  if (!bReponse) return false;
  taille.cx += nExtraLargeur;
  taille.cy += nExtraHauteur;
  return true;
}
