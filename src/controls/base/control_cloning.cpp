#include "controls/base/control_cloning.h"

#include <algorithm>

#include "bridge/values/value.h"
#include "controls/base/container_child_fields.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_messages.h"
#include "controls/base/control_panes.h"
#include "controls/base/internal_window_host.h"
#include "controls/base/standard_control.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"
#include "core/system/sent_requests.h"

namespace {

// Placed after its preceding sibling as every re-stacking is: no move, no size, no redraw, no activation, and no
// WM_WINDOWPOSCHANGING sent.
constexpr UINT kPlacementEmpilement = SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOSENDCHANGING;
// The creation modes of the copy's window: shown as its state says, or made hidden (a transition's copy is drawn
// by the effect, never shown as a control).
constexpr int32_t kFenetreSelonEtat = 1;
constexpr int32_t kFenetreCachee = 0;

// Creation options of each mode when the copy is read from the stream.
uint32_t nOptionsLecture(int32_t nMode) {
  switch (nMode) {
    case ox::kCopieSousChamp:
      return ox::kLoadNoIndex | ox::kLoadRepeated | ox::kLoadRepeatedByRow;
    case ox::kCopieRangee:
      return ox::kLoadNoIndex | ox::kLoadRepeated;
    case ox::kCopieListe:
      return 0;
    case ox::kCopieTransition:
      return ox::kLoadStackingIsCount | ox::kLoadNoIndex;
    default:
      return ox::kLoadNoIndex;
  }
}

template <typename... Args>
void Signale(CXError* pclErreur, uint32_t nNumero, const Args&... arguments) {
  if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, nNumero, arguments...);
}

// Takes the copy out of its container again when a later step failed: no half-made copy stays visible.
void RetireCopie(CConteneurChamps& conteneur, CChamp* pclCopie) {
  if (pclCopie->bAFenetreSysteme()) pclCopie->CFenetreWin::Detruit();
  if (conteneur.bContient(pclCopie)) conteneur.RetireArborescence(pclCopie, ox::kOptionStrict);
}

// The child that comes before the copy in its container's list, or null.
CChamp* pclPrecedent(CConteneurChamps& conteneur, CChamp* pclCopie) {
  CChamp* pclAvant = nullptr;
  for (int32_t i = 0; i < conteneur.nGetNbChamps(); ++i) {
    CChamp* pclEnfant = conteneur.pclGetChampI(i);
    if (pclEnfant == pclCopie) return pclAvant;
    pclAvant = pclEnfant;
  }
  return pclAvant;
}

// The steps of a copy once it is made and held by the target: names, place, order, window, size and settings.
CChamp* pclTermineCopie(CChamp& source, const CDemandeDuplication& demande, CConteneurChamps& conteneurSource,
                        CConteneurChamps& cible, CChamp& copie, CXError* pclErreur);

}  // namespace

CChamp* pclDupliqueChamp(CChamp& source, const CDemandeDuplication& demande, CXError* pclErreur) {
  const int32_t nMode = demande.nMode;
  // The source's container; a control that none holds is not copied, and that is no error.
  CConteneurChamps* pclConteneurSource = source.pclGetConteneur();
  if (pclConteneurSource == nullptr) return nullptr;
  CConteneurChamps& cible = demande.pclConteneur != nullptr ? *demande.pclConteneur : *pclConteneurSource;
  if (nMode != ox::kCopieTransition && demande.pszNom != nullptr && demande.pszNom[0] != L'\0' &&
      cible.pclChercheParNom(demande.pszNom) != nullptr) {
    Signale(pclErreur, ox::kErrorNameAlreadyUsed, demande.pszNom);
    return nullptr;
  }

  CFluxMemoire flux;
  CChamp* pclCopie = nullptr;
  try {
    source.SauveEnregistrement(flux);
    flux.nRembobine();
    pclCopie = cible.pclCreeChampType(flux, nOptionsLecture(nMode), cible.nGetNbChamps() + 1);
  } catch (const CXError& erreur) {
    if (pclErreur) pclErreur->Affecte(erreur);
    return nullptr;
  }
  if (pclCopie == nullptr) return nullptr;
  const ox::Reference<CChamp> garde(pclCopie);
  try {
    return pclTermineCopie(source, demande, *pclConteneurSource, cible, *pclCopie, pclErreur);
  } catch (const CXError& erreur) {
    // Whatever failed once the copy was made, the caller gets the error and no half-made copy stays.
    if (pclErreur) pclErreur->Affecte(erreur);
    RetireCopie(cible, pclCopie);
    return nullptr;
  }
}

namespace {

CChamp* pclTermineCopie(CChamp& source, const CDemandeDuplication& demande, CConteneurChamps& conteneurSource,
                        CConteneurChamps& cible, CChamp& copie, CXError* pclErreur) {
  const int32_t nMode = demande.nMode;
  CChamp* const pclCopie = &copie;
  CConteneurChamps* const pclConteneurSource = &conteneurSource;

  // A copy of a copy names the first control of the chain.
  pclCopie->Hierarchie().sNomModele.Affecte(source.pszGetNomModele()[0] != L'\0' ? source.pszGetNomModele()
                                                                                 : pclCopie->pszGetNom());
  if (demande.pclFenetreProprietaire != nullptr) pclCopie->SetFenetreMere(demande.pclFenetreProprietaire);
  // The copy's window is made at its owner's resolution.
  if (demande.pclProprietaire != nullptr) pclCopie->SetProprietaire(demande.pclProprietaire);
  if (nMode == ox::kCopieRangee && source.pclGetChampFenetreMere() != nullptr)
    pclCopie->SetFenetreMere(source.pclGetChampFenetreMere());
  if (demande.pszNom != nullptr && demande.pszNom[0] != L'\0') pclCopie->SetNom(demande.pszNom);
  // The host's options decide how the window first opens and what it is called: they come before it is made.
  if (demande.nOptionsHote != 0)
    if (auto* pclHebergee = dynamic_cast<ox::FenetreInterneHebergee*>(pclCopie))
      pclHebergee->AjouteOptionsHote(demande.nOptionsHote);
  if (nMode != ox::kCopieSousChamp && nMode != ox::kCopieRangee && nMode != ox::kCopieListe)
    cible.IndexeChamp(pclCopie);

  // A copy that stays beside a tab's page, as its source does, keeps its window beside the page too, and its
  // position in the tab's coordinates, until its own place says otherwise.
  pclCopie->Hierarchie().bHorsVolet = &cible == pclConteneurSource && source.Hierarchie().bHorsVolet;
  // A copy made on a tab's pane whose page has its window lies on the side of the page where its place falls; the
  // repeated copies stay with their rows.
  const bool bRepetee = nMode == ox::kCopieSousChamp || nMode == ox::kCopieRangee || nMode == ox::kCopieListe;
  ox::IVoletOnglet* pclVolet =
      bRepetee || demande.hParent != nullptr ? nullptr : cible.Proprietaire().pclGetVoletPropre();
  if (pclVolet != nullptr && pclVolet->hGetHwndVolet() == nullptr) pclVolet = nullptr;
  HWND hParentVolet = nullptr;
  const bool bPositionDonnee = demande.x != ox::kPositionSource && demande.y != ox::kPositionSource;
  // Position: the container's offset of the source comes off when the copy stays beside it; beside a page, the
  // offset of the tab's own container.
  if (bPositionDonnee && pclVolet != nullptr && nMode == ox::kCopieLangage && &cible == pclConteneurSource) {
    const POINT dansFenetre{demande.x, demande.y};
    hParentVolet = pclVolet->hPlaceNouvelEnfant(*pclCopie, &dansFenetre);
  } else if (bPositionDonnee) {
    int32_t x = demande.x, y = demande.y;
    if (nMode == ox::kCopieLangage && &cible == pclConteneurSource) {
      POINT decalage{};
      if (pclCopie->Hierarchie().bHorsVolet)
        decalage = POINT{pclCopie->nGetBordureX(), pclCopie->nGetBordureY()};
      else
        pclConteneurSource->Proprietaire().GetDecalageOrigine(decalage);
      x -= decalage.x;
      y -= decalage.y;
    }
    pclCopie->SetPositionDpi(x, y, 0);
  }
  if (pclVolet != nullptr && hParentVolet == nullptr) hParentVolet = pclVolet->hPlaceNouvelEnfant(*pclCopie, nullptr);
  const bool bHorsVolet = pclCopie->Hierarchie().bHorsVolet;

  // Navigation order: after the last child that takes part in it.
  if (ox::bDansOrdreTab(*pclCopie)) {
    int32_t nMax = -1;
    for (int32_t i = 0; i < cible.nGetNbChamps(); ++i) {
      CChamp* pclEnfant = cible.pclGetChampI(i);
      if (pclEnfant != pclCopie && ox::bDansOrdreTab(*pclEnfant)) nMax = std::max(nMax, ox::nNumeroOrdre(*pclEnfant));
    }
    ox::FixeNumeroOrdre(*pclCopie, ox::kTabNumberOutside);
    ox::FixeNumeroOrdre(*pclCopie, nMax + 1);
  }
  if (nMode != ox::kCopieListe) pclCopie->SetOrdreEmpilement(cible.nGetNbChamps() + 1, false);

  // The parent of the copy's native window.
  HWND hParent = demande.hParent != nullptr ? demande.hParent : hParentVolet;
  if (hParent == nullptr && (nMode == ox::kCopieSousChamp || nMode == ox::kCopieRangee)) {
    if (CChamp* pclHote = source.pclGetRangeeHote()) hParent = pclHote->hGetHwnd();
  }
  if (hParent == nullptr && source.hGetHwnd() != nullptr) hParent = GetParent(source.hGetHwnd());

  pclCopie->InitialiseApresCreation();
  if (CChampStandard* pclStandard = pclCopie->pclGetSupport()) pclStandard->AppliqueDPI();
  if (hParent != nullptr) {
    if (source.bThreadDifferent()) {
      ox::nEnvoieRequete(hParent, ox::kMessageRemoteWindowCreation, reinterpret_cast<WPARAM>(pclCopie), 1, pclCopie);
    } else {
      CChaine sRaison;
      // A copy of a hidden control is made hidden: its description only knows how the source was at first.
      const bool bSourceVisible = source.EtatAffichage().bVisible;
      // Beside a page that does not show, the window waits hidden for its pane, which shows it with the others.
      const bool bPageCachee = bHorsVolet && !cible.Proprietaire().bProprietaireAffiche();
      const int32_t nCreation =
          nMode == ox::kCopieTransition || !bSourceVisible || bPageCachee ? kFenetreCachee : kFenetreSelonEtat;
      if (!pclCopie->bCreeFenetre(hParent, nCreation, &sRaison, nullptr)) {
        Signale(pclErreur, ox::kErrorWindowNotCreated, demande.pszNom != nullptr ? demande.pszNom : L"",
                sRaison.pszOuVide());
        RetireCopie(cible, pclCopie);
        return nullptr;
      }
      if (!bSourceVisible && nMode != ox::kCopieTransition) {
        CValeur cache(0);
        pclCopie->bSetProprieteParId(Property::Visible, cache, nullptr);
      }
    }
    // Stacked after the child that precedes it.
    if (pclCopie->hGetHwnd() != nullptr) {
      CChamp* pclAvant = pclPrecedent(cible, pclCopie);
      const HWND hApres = pclAvant != nullptr && pclAvant->hGetHwnd() != nullptr ? pclAvant->hGetHwnd() : HWND_TOP;
      SetWindowPos(pclCopie->hGetHwnd(), hApres, 0, 0, 0, 0, kPlacementEmpilement);
    }
    // Every splitter of the container takes the copy on the side where it lies.
    for (int32_t i = 0; i < cible.nGetNbChamps(); ++i) {
      CChamp* pclEnfant = cible.pclGetChampI(i);
      if (pclEnfant != nullptr && pclEnfant != pclCopie) pclEnfant->ControleAjoute(*pclCopie);
    }
  }
  // In a scrolled container the copy stands where its place is in the scrolled content: its container displaces it.
  if (pclCopie->hGetHwnd() != nullptr) {
    POINT decalage{};
    pclCopie->GetDecalageConteneur(decalage);
    if (decalage.x != 0 || decalage.y != 0) pclCopie->DeplacePourDefilement(-decalage.x, -decalage.y, false);
  }
  // The copy takes the source's size as it is now, and stretches from where the source started: a later resize of
  // the window moves both alike. A table cell's content keeps the designed size its window opened at, whatever
  // size the cell gave its source meanwhile.
  const ox::ControlGeometry& geometrieSource = source.Geometrie();
  const bool bTailleDessinee = (demande.nOptionsHote & ox::kOptionFenInterneCellule) != 0 &&
                               dynamic_cast<ox::FenetreInterneHebergee*>(pclCopie) != nullptr;
  if (nMode != ox::kCopieListe && !bTailleDessinee)
    pclCopie->SetTaille(geometrieSource.nLargeur, geometrieSource.nHauteur);
  pclCopie->SetReferenceTaille(geometrieSource.nLargeurReference, geometrieSource.nHauteurReference, 0);
  if (nMode != ox::kCopieSousChamp && nMode != ox::kCopieRangee) pclCopie->RestaureEtatMemorise();
  // TODO(usermodif): the window's end-user edit layer comes back above the controls.
  return pclCopie;
}

}  // namespace
