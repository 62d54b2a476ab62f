#include "functions/controls/control_cloning.h"

#include <ox220obj/control_reference.h>
#include <ox220obj/vm_runtime.h>

#include <algorithm>

#include "controls/base/container_child_fields.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_messages.h"
#include "controls/base/control_type_kinds.h"
#include "controls/base/standard_control.h"
#include "controls/simple/splitter/splitter.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"
#include "core/streams/memory_stream.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/lookups.h"
#include "windows/window/window.h"

namespace {

using namespace ox::fn;

// Placed after its preceding sibling, with no move, no size, no redraw, no activation and no owner change.
constexpr UINT kPlacementEmpilement = SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
// The notification that a control made at run time is complete.
constexpr int32_t kNotificationCreation = 14;

// Creation options of each mode when the copy is read from the stream.
uint32_t nOptionsLecture(int32_t nMode) {
  switch (nMode) {
    case kCopieSousChamp:
      return ox::kLoadNoIndex | ox::kLoadRepeated | ox::kLoadRepeatedByRow;
    case kCopieRangee:
      return ox::kLoadNoIndex | ox::kLoadRepeated;
    case kCopieListe:
      return 0;
    case kCopieTransition:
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

// A length in the control's units (96-DPI pixels) as device pixels at its DPI.
int32_t nUnitesEnPixels(CChamp& champ, int32_t nLongueur) {
  return MulDiv(nLongueur, champ.nGetDpi(0), ox::kDesignDpi);
}

}  // namespace

bool bCoupeAuPoint(const wchar_t* pszTexte, CChaine& sAvant) {
  if (pszTexte == nullptr) return false;
  const wchar_t* pszPoint = wcschr(pszTexte, L'.');
  if (pszPoint == nullptr) return false;
  sAvant.AffecteN(pszTexte, static_cast<int32_t>(pszPoint - pszTexte));
  return true;
}

CChamp* pclDupliqueChamp(CChamp& source, const CDemandeDuplication& demande, CXError* pclErreur) {
  const int32_t nMode = demande.nMode;
  // The source's container; a control that none holds is not copied, and that is no error.
  CConteneurChamps* pclConteneurSource = source.pclGetConteneur();
  if (pclConteneurSource == nullptr) return nullptr;
  CConteneurChamps& cible = demande.pclConteneur != nullptr ? *demande.pclConteneur : *pclConteneurSource;
  if (nMode != kCopieTransition && demande.pszNom != nullptr && demande.pszNom[0] != L'\0' &&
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

  // A copy of a copy names the first control of the chain.
  pclCopie->Hierarchie().sNomModele.Affecte(source.pszGetNomModele()[0] != L'\0' ? source.pszGetNomModele()
                                                                                 : pclCopie->pszGetNom());
  if (demande.pclFenetreProprietaire != nullptr) pclCopie->SetFenetreMere(demande.pclFenetreProprietaire);
  if (nMode == kCopieRangee && source.pclGetChampFenetreMere() != nullptr)
    pclCopie->SetFenetreMere(source.pclGetChampFenetreMere());
  if (demande.pszNom != nullptr && demande.pszNom[0] != L'\0') pclCopie->SetNom(demande.pszNom);
  if (nMode != kCopieSousChamp && nMode != kCopieRangee && nMode != kCopieListe) cible.IndexeChamp(pclCopie);

  // Position: the container's offset of the source comes off when the copy stays beside it.
  if (demande.x != kPositionSource && demande.y != kPositionSource) {
    int32_t x = demande.x, y = demande.y;
    if (nMode == kCopieLangage && &cible == pclConteneurSource) {
      POINT decalage{};
      pclConteneurSource->Proprietaire().GetDecalageOrigine(decalage);
      x -= decalage.x;
      y -= decalage.y;
    }
    pclCopie->SetPositionDpi(x, y, 0);
  }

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
  if (nMode != kCopieListe) pclCopie->SetOrdreEmpilement(cible.nGetNbChamps() + 1, false);

  // The parent of the copy's native window.
  HWND hParent = demande.hParent;
  if (hParent == nullptr && (nMode == kCopieSousChamp || nMode == kCopieRangee)) {
    if (CChamp* pclHote = source.pclGetRangeeHote()) hParent = pclHote->hGetHwnd();
  }
  if (hParent == nullptr && source.hGetHwnd() != nullptr) hParent = GetParent(source.hGetHwnd());

  pclCopie->InitialiseApresCreation();
  if (CChampStandard* pclStandard = pclCopie->pclGetSupport()) pclStandard->AppliqueDPI();
  if (hParent != nullptr) {
    if (source.bThreadDifferent()) {
      SendMessageW(hParent, ox::kMessageRemoteWindowCreation, reinterpret_cast<WPARAM>(pclCopie), 1);
    } else {
      CChaine sRaison;
      if (!pclCopie->bCreeFenetre(hParent, 1, &sRaison, nullptr)) {
        Signale(pclErreur, ox::kErrorWindowNotCreated, demande.pszNom != nullptr ? demande.pszNom : L"",
                sRaison.pszOuVide());
        RetireCopie(cible, pclCopie);
        return nullptr;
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
      if (pclEnfant == nullptr || pclEnfant == pclCopie || pclEnfant->nGetType() != ox::kSplitterType) continue;
      auto* pclSeparateur = static_cast<CChampSeparateur*>(pclEnfant);
      pclSeparateur->CollecteControles(ox::kSplitterSideBefore);
      pclSeparateur->CollecteControles(ox::kSplitterSideAfter);
    }
  }
  // In a scrolled window the copy stands where its place is in the scrolled content.
  if (auto* pclFenetreCible = dynamic_cast<CFenetre*>(&cible.ChampProprietaire());
      pclFenetreCible != nullptr && pclCopie->hGetHwnd() != nullptr) {
    POINT defilement{};
    pclFenetreCible->GetPositionsDefilement(defilement);
    if (defilement.x != 0 || defilement.y != 0) pclCopie->DeplacePourDefilement(defilement.x, defilement.y, false);
  }
  // The copy takes the source's size.
  if (nMode != kCopieListe) {
    int32_t nLargeur = 0, nHauteur = 0;
    source.GetTailleDpi(nLargeur, nHauteur);
    pclCopie->SetTailleDpi(nLargeur, nHauteur);
  }
  if (nMode != kCopieSousChamp && nMode != kCopieRangee) pclCopie->RestaureEtatMemorise();
  // TODO(usermodif): the window's end-user edit layer comes back above the controls.
  return pclCopie;
}

IReferenceChamp* pclDupliqueObjet(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszNom,
                                  int32_t x, int32_t y) {
  pclReference = pclReferenceOuCourante(appelant, pclReference);
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  const wchar_t* pszReference =
      pclReference != nullptr && pclReference->pszGetNom() != nullptr ? pclReference->pszGetNom() : L"";
  if (pclElement == nullptr) {
    SignaleErreur(appelant, ox::kErrorCopySourceInvalid, pszReference);
    return nullptr;
  }
  if (pszNom == nullptr || pszNom[0] == L'\0') {
    SignaleErreur(appelant, ox::kErrorCopyNameMissing);
    return nullptr;
  }
  if (pclElement->pclCommeColonne() != nullptr) {
    // Table columns come with the tables.
    SignaleErreur(appelant, ox::kErrorNotAvailable, pszReference);
    return nullptr;
  }
  CChamp* pclSource = pclElement->pclCommeChamp();
  // Windows are not copied.
  if (pclSource == nullptr || !ox::bEstTypeChamp(pclSource->nGetTypeChamp())) {
    SignaleErreur(appelant, ox::kErrorCopySourceInvalid, pszReference);
    return nullptr;
  }

  CDemandeDuplication demande;
  CChaine sFenetre;
  const wchar_t* pszNouveau = pszNom;
  if (bCoupeAuPoint(pszNom, sFenetre)) {
    CChamp* pclCible = nullptr;
    if (IMachineVirtuelle* pclVM = appelant.pclGetVM()) {
      if (IReferenceChamp* pclTrouve = pclVM->pclChercheReference(sFenetre.pszOuVide())) {
        if (CObjet* pclObjet = pclTrouve->pclGetElement()) pclCible = pclObjet->pclGetChamp();
        pclTrouve->nLibere();
      }
    }
    // Without a VM's answer, a window of that name.
    if (pclCible == nullptr) pclCible = pclChercheFenetre(appelant, sFenetre.pszOuVide());
    CConteneurChamps* pclConteneur = pclCible != nullptr ? pclCible->pclGetConteneurEnfants() : nullptr;
    if (pclConteneur == nullptr) {
      SignaleErreur(appelant, ox::kErrorCopyTargetInvalid, sFenetre.pszOuVide(), pclSource->pszGetNom());
      return nullptr;
    }
    pszNouveau = wcschr(pszNom, L'.') + 1;
    demande.pclConteneur = pclConteneur;
    demande.hParent = pclConteneur->Proprietaire().hGetHwndProprietaire();
    if (demande.hParent == nullptr) demande.hParent = pclCible->hGetHwnd();
  }
  if (pclSource->pclGetFenetreMere() == nullptr) return nullptr;

  // The position comes in the program's units: device pixels of the source from here on.
  demande.pszNom = pszNouveau;
  demande.x = x == kPositionSource ? kPositionSource : nUnitesEnPixels(*pclSource, x);
  demande.y = y == kPositionSource ? kPositionSource : nUnitesEnPixels(*pclSource, y);
  demande.nMode = kCopieLangage;
  CChamp* pclCopie = pclDupliqueChamp(*pclSource, demande, appelant.pclGetErreur());
  if (pclCopie == nullptr) return nullptr;
  pclCopie->nEnvoieNotification(kNotificationCreation);
  pclCopie->FinCreation();
  return pclCopie->pclGetReference();
}
