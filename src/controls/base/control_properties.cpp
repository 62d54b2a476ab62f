// The common layer's properties: position, size, limits and anchoring, read and written in the application's
// length units. Each case hands the value to a named accessor; every other number goes to the root.
#include <algorithm>
#include <cwchar>
#include <limits>
#include <string>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "bridge/vm/vm_string.h"
#include "controls/base/control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_description.h"
#include "controls/base/control_panes.h"
#include "controls/base/control_stacking.h"
#include "controls/base/control_type.h"
#include "controls/base/control_view.h"
#include "controls/base/control_warnings.h"
#include "controls/base/standard_control.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/streams/memory_stream.h"
#include "draw/elements/style_element.h"
#include "draw/frames/frame_caption.h"

namespace {
// The limits that read back as they are stored.
bool bLimiteBrute(int32_t nLimite) { return nLimite == ox::kNoMaximumLength; }

constexpr int32_t kCommandSecondState = 2;
constexpr int32_t kCommandGreyedState = 3;
constexpr int32_t kCommandPlain = 1;
// Bit of a written display state that shows the control first.
constexpr int32_t kStateShowBit = 0x4000;

// The new display state when property 211 (greyed) or 212 (enabled) changes, from the current one.
int32_t nEtatGrise(int32_t nEtat, bool bGrise) {
  if (nEtat == ox::kStateNoInputGreyed || nEtat == ox::kStateNoInput)
    return bGrise ? ox::kStateNoInputGreyed : ox::kStateNoInput;
  return bGrise ? ox::kStateGreyed : ox::kStateActive;
}
int32_t nEtatActif(int32_t nEtat, bool bActif) {
  if (nEtat == ox::kStateGreyed || nEtat == ox::kStateNoInputGreyed)
    return bActif ? ox::kStateGreyed : ox::kStateNoInputGreyed;
  return bActif ? ox::kStateActive : ox::kStateNoInput;
}
}  // namespace

void CChamp::GetCouleurTrait(uint32_t& nCouleur) {
  nCouleur = m_pclStyle ? m_pclStyle->cadre().nCouleurLigne : ox::kCouleurDefaut;
}

void CChamp::SetCouleurTrait(uint32_t nCouleur) {
  if (m_pclStyle) m_pclStyle->cadre().nCouleurLigne = nCouleur;
}

void CChamp::SetCouleurFond(uint32_t nCouleur) {
  if (!m_pclStyle) return;
  m_pclStyle->cadre().nCouleurFond = nCouleur;
  m_pclStyle->cadre().styleLibelle.SetCouleurFond(nCouleur);
}

void CChamp::ExecuteCommande(int32_t /*nCommande*/) {}

bool CChamp::bNomControleValide(const wchar_t* pszNom) {
  CChamp* pclFenetre = m_hierarchie.pclFenetreMere;
  if (!pclFenetre || !pclFenetre->bVerifieNomsPropre()) return true;
  // The parent's children are the control's own container's.
  CConteneurChamps* pclConteneur = m_hierarchie.pclConteneur;
  return pclConteneur && pszNom[0] && pclConteneur->pclChercheObjet(pszNom, ox::kFindChildren) != nullptr;
}

uint32_t CChamp::nCouleurArgument(int32_t nArgument, bool bFond) {
  if (nArgument == ox::kColourArgumentLibraryDefault) return ox::kCouleurDefaut;
  if (nArgument != ox::kColourArgumentDescription) return static_cast<uint32_t>(nArgument);
  CChampStandard* pclStandard = pclGetSupport();
  if (!pclStandard) return ox::kCouleurDefaut;
  return bFond ? pclStandard->Transparence().nCouleurFondDescription
               : pclStandard->Transparence().nCouleurTraitDescription;
}

int32_t CChamp::nEntierPropriete(const CValeur& valeur) { return nValeurEnEntier(this, true, valeur, 0); }

void CChamp::SetChampDescription(ox::DescriptionFields& champs, Property nPropriete, const CValeur& valeur) {
  const int32_t n = nEntierPropriete(valeur);
  switch (nPropriete) {
    case Property::InitialState:
      if (ox::bEtatValide(n)) champs.nEntier29 = n;
      return;
    case Property::StoredInteger13:
      champs.nEntier13 = n;
      return;
    case Property::StoredInteger14:
      champs.nEntier14 = n;
      return;
    case Property::StoredInteger134:
      champs.nEntier134 = n;
      return;
    case Property::Alias: {
      CValeur porteur;
      champs.sTexte79.Affecte(pszValeurEnChaine(valeur, porteur));
      return;
    }
    case Property::Limit:
      champs.nEntier302 = n == 1 ? ox::kLimitLargest : n == 0 ? ox::kLimitSmallest : n;
      return;
    default:
      return;
  }
}

void CChamp::GetChampDescription(const ox::DescriptionFields& champs, Property nPropriete, CValeur& resultat) {
  switch (nPropriete) {
    case Property::InitialState:
      resultat.SetEntier(champs.nEntier29);
      return;
    case Property::StoredInteger13:
      resultat.SetEntier(champs.nEntier13);
      return;
    case Property::StoredInteger14:
      resultat.SetEntier(champs.nEntier14);
      return;
    case Property::StoredInteger134:
      resultat.SetEntier(champs.nEntier134);
      return;
    case Property::Alias:
      resultat.SetChaine(champs.sTexte79.pszOuVide());
      return;
    case Property::Limit:
      resultat.SetEntier(champs.nEntier302);
      return;
    default:
      return;
  }
}

bool CChamp::bAccepteVisibiliteRepetee() { return false; }

void CChamp::StyleModifie() {}

void CChamp::SetLargeurLibelleCadre(int32_t nLargeur96) {
  CCadreLibelle& cadre = m_pclStyle->cadre();
  cadre.SetLargeurLibelle(nLargeur96);
  if (!bFenetreMarquee() && cadre.nModeLibelle != ox::kCaptionModeFixed) cadre.SetLibelleVisible(nLargeur96 > 0);
  cadre.CalculeDisposition();
  if (!hGetHwnd()) return;
  CalculeTailleClient();
  CadreModifie(0, 0);
  Invalide(nullptr, 0);
}

void CChamp::GetDescriptionBuffer(CValeur& resultat) {
  // The description record starts with the control's type number, which the reading side checks.
  CFluxMemoire flux;
  SauveDescription(flux, this);
  const uint32_t nOctets = flux.nRembobine();
  CChaineVMA sOctets;
  if (nOctets == 0 || sOctets.nAlloue(nOctets, reinterpret_cast<const char*>(flux.pDonnees()), nOctets) != 0) {
    resultat.SetType28(CChaineVMA());
    return;
  }
  resultat.SetType28(sOctets);
}

void CChamp::ChargeDescriptionBuffer(const CValeur& valeur, uint32_t nOptions) {
  CChaineVMA sOctets;
  if (valeur.nGetTamponVM(sOctets) != ox::kResultOk) throw _CXErrorModule1(ox::kErrorDescriptionBuffer);
  CFluxMemoire flux;
  flux.Alloue(static_cast<uint32_t>(sOctets.nLongueur()));
  flux.Ecrit(sOctets.pszTexte(), static_cast<uint32_t>(sOctets.nLongueur()));
  flux.nRembobine();
  // A description of another type of control is refused.
  if (flux.nReste() < sizeof(uint32_t) || static_cast<int32_t>(flux.LitEntier()) != nGetTypeSauvegarde())
    throw _CXErrorModule1(ox::kErrorDescriptionBuffer);
  // The frame's caption width stays what it is across the read.
  const int32_t nLargeurLibelle = m_pclStyle ? m_pclStyle->cadre().nLargeurLibelleStockee : 0;
  ChargeDescription(flux, this);
  if (m_pclStyle) m_pclStyle->cadre().nLargeurLibelleStockee = nLargeurLibelle;
  if (!hGetHwnd()) return;
  constexpr uint32_t kOptionQuiet = 0x1;
  if (!(nOptions & kOptionQuiet) && bPeintParDelegue()) {
    // The object that paints the control takes the new description through the window's update.
    MetAJourFenetre();
    Invalide(nullptr, 0);
    CalculeTailleClient();
    ApresChargementDescription();
    return;
  }
  if (CVueChamp* pclVue = pclGetVue()) pclVue->Redessine(Property(-1), ox::kViewForce, 0);
  if (nOptions & kOptionQuiet) return;
  CalculeTailleClient();
  Invalide(nullptr, 0);
}

void CChamp::SetLien(CChampStandard& standard, const wchar_t* pszTexte) {
  constexpr wchar_t kNamedLinkMark = L':';
  if (pszTexte[0] == kNamedLinkMark) {
    standard.Description().sLiaison.Affecte(pszTexte + 1);
    standard.FormuleLiee().SetTexteLien(L"", nullptr);
    // TODO(list): on a window that is not being marked the named link is loaded (its failure raised), and the
    // control's cell is told; data binding comes with lists.
    return;
  }
  standard.Description().sLiaison.Affecte(L"");
  // A text that does not analyse stays as it was written; the link then binds nothing.
  standard.FormuleLiee().SetTexteLien(pszTexte, nullptr);
  // TODO(list): the control's data link, when it has one, is bound again.
}

void CChamp::SetEtatPropriete(CValeur& valeur) {
  // Another thread's write runs on the window's thread.
  if (bRedirigeEcriture(Property::State, valeur)) return;
  int32_t nEtat = nEntierPropriete(valeur);
  if (nEtat & kStateShowBit) {
    ErreurAvertissement(this, false, ox::kWarningStateShowBit);
    SetVisible(true, {}, nullptr);
    nEtat &= ~kStateShowBit;
  }
  if (ox::bEtatValide(nEtat)) {
    SetEtat(nEtat);
    return;
  }
  // The state is unchanged.
  ErreurAvertissement(this, false, ox::kWarningInvalidState, nEtat);
}

void CChampStandard::SetDansOrdreTab(bool bDans) {
  if (nGetTypeChamp() == static_cast<int32_t>(ox::ControlType::Label)) bDans = false;
  ox::FocusState& focus = Focus();
  if (bDans == focus.bDansOrdreTab) return;
  CConteneurChamps* pclConteneur = Hierarchie().pclConteneur;
  if (!pclConteneur) {
    focus.bDansOrdreTab = bDans;
    return;
  }
  if (bDans) {
    focus.bDansOrdreTab = true;
    pclConteneur->EntreOrdre(this);
  } else {
    pclConteneur->QuitteOrdre(this);
    focus.bDansOrdreTab = false;
  }
}

void CChampStandard::SetNumeroTab(int32_t n) {
  ox::FocusState& focus = Focus();
  // Outside the order the number waits until the control enters it.
  if (!focus.bDansOrdreTab) return;
  // Numbers count from 1, places from 0; the lowest number stays the lowest place.
  const int32_t nPlace = n == std::numeric_limits<int32_t>::min() ? n : n - 1;
  if (!pclGetChampFenetreMere() || bFenetreMarquee()) {
    focus.nNumeroOrdre = nPlace;
    return;
  }
  SetNumeroOrdre(nPlace);
}

void CChampStandard::SetNumeroOrdre(int32_t nNumero) {
  ox::FocusState& focus = Focus();
  CConteneurChamps* pclConteneur = Hierarchie().pclConteneur;
  if (!pclGetChampFenetreMere() || !pclConteneur) {
    focus.nNumeroOrdre = nNumero;
    return;
  }
  nNumero = std::clamp(nNumero, 0, std::max(pclConteneur->nGetOrdreMax(), 0));
  if (nNumero == focus.nNumeroOrdre) return;
  // The container shifts the others as the control leaves and enters again.
  const bool bDans = focus.bDansOrdreTab;
  if (bDans) pclConteneur->QuitteOrdre(this);
  focus.nNumeroOrdre = nNumero;
  if (bDans) pclConteneur->EntreOrdre(this);
}

void CChamp::SetPlans(ox::Stacking& empilement, const CValeur& valeur) {
  const int32_t nAncien = empilement.nPlan;
  const std::vector<int32_t> tabAnciens = empilement.tabPlans;
  const bool bPossibleAvant = bCreationDiffereePossible();
  CValeur porteur;
  const wchar_t* pszTexte = valeur.bEstNumerique() ? nullptr : pszValeurEnChaine(valeur, porteur);
  empilement.tabPlans.clear();
  if (pszTexte && wcschr(pszTexte, L',')) {
    for (const wchar_t* p = pszTexte; p; p = wcschr(p, L',')) {
      if (*p == L',') ++p;
      empilement.tabPlans.push_back(static_cast<int32_t>(wcstol(p, nullptr, 10)));
    }
    empilement.nPlan = empilement.tabPlans.front();
  } else {
    empilement.nPlan = nEntierPropriete(valeur);
  }
  if (empilement.nPlan == nAncien && empilement.tabPlans == tabAnciens) return;
  if (!hGetHwnd()) return;
  const bool bPossible = bCreationDiffereePossible();
  if (bPossible == bPossibleAvant) return;
  // TODO(windows): the control refreshes with its window's font (option 0x12 when it could be shown before,
  // 2 otherwise).
  if (bPossible && m_etat.bVisible) {
    MontreFenetre(SW_SHOW);
  } else if (bPossibleAvant) {
    MontreFenetre(SW_HIDE);
  }
}

void CChamp::GetPlans(const ox::Stacking& empilement, CValeur& resultat) {
  if (empilement.tabPlans.empty()) {
    resultat.SetEntier(empilement.nPlan);
    return;
  }
  std::wstring sTexte;
  for (size_t i = 0; i < empilement.tabPlans.size(); ++i) {
    if (i) sTexte += L',';
    sTexte += std::to_wstring(empilement.tabPlans[i]);
  }
  resultat.SetChaine(sTexte.c_str());
}

void CChamp::SetPlan(int32_t nPlan) {
  ox::Stacking& empilement = *pclGetEmpilement();
  // TODO(table): a control owned by another that refuses the change and has no cell keeps its plane.
  if (nPlan == empilement.nNumeroPlan || !m_hierarchie.pclConteneur) return;
  m_hierarchie.pclConteneur->ChangeOrdreEmpilement(this, nPlan);
  if (m_hierarchie.pclFenetreMere) AppliqueOrdreEmpilement();
}

bool CChamp::bSetProprieteParIdFiltre(Property nPropriete, CValeur& valeur, CXError* pclErreur) {
  if (nPropriete == Property::Tooltip) {
    // TODO(base): the write is skipped (answer false, no error) when the control's associated object has
    // an owner that refuses it; until controls have associated objects, every write goes through.
  }
  return bSetProprieteParId(nPropriete, valeur, pclErreur);
}

void CChamp::SetProprieteParId(Property nPropriete, CValeur& valeur) {
  ox::ControlGeometry& g = m_geometrie;
  switch (nPropriete) {
    case Property::X: {
      const int32_t x = nValeurEnLongueurEchelle(valeur) - nGetBordureX();
      const int32_t dx = x - g.nX;
      SetPosition(x, g.nY);
      g.ptReferenceHautGauche.x += dx;
      return;
    }
    case Property::Y: {
      const int32_t y = nValeurEnLongueurEchelle(valeur) - nGetBordureY();
      const int32_t dy = y - g.nY;
      SetPosition(g.nX, y);
      g.ptReferenceHautGauche.y += dy;
      return;
    }
    case Property::Height: {
      const int32_t nHauteur = nValeurEnLongueurEchelle(valeur);
      const int32_t dh = nHauteur - g.nHauteur;
      SetTaille(g.nLargeur, nHauteur);
      SetReferenceTaille(g.nLargeurReference, g.nHauteurReference + dh, ox::kKeepFirst);
      return;
    }
    case Property::Width: {
      const int32_t nLargeur = nValeurEnLongueurEchelle(valeur);
      const int32_t dw = nLargeur - g.nLargeur;
      SetTaille(nLargeur, g.nHauteur);
      SetReferenceTaille(g.nLargeurReference + dw, g.nHauteurReference, ox::kKeepSecond);
      return;
    }
    case Property::LayoutX:
      SetPositionDpi(nValeurEnLongueurEchelle(valeur) - nGetBordureX(), nDpiDepuis96(g.nY96), ox::kKeepSecond);
      return;
    case Property::LayoutY:
      SetPositionDpi(nDpiDepuis96(g.nX96), nValeurEnLongueurEchelle(valeur) - nGetBordureY(), ox::kKeepFirst);
      return;
    case Property::InitialWidth:
      SetTaille96(nValeurEnLongueur(valeur, 0), g.nHauteur96);
      return;
    case Property::InitialHeight:
      SetTaille96(g.nLargeur96, nValeurEnLongueur(valeur, 0));
      return;
    case Property::MinimumWidth:
      SetLargeurMin(nValeurEnLongueur(valeur, 0));
      return;
    case Property::MinimumHeight:
      SetHauteurMin(nValeurEnLongueur(valeur, 0));
      return;
    case Property::MaximumWidth: {
      const int32_t nLimite = nEntierPropriete(valeur);
      SetLargeurMax(bLimiteBrute(nLimite) ? nLimite : nValeurEnLongueur(valeur, 0));
      return;
    }
    case Property::MaximumHeight: {
      const int32_t nLimite = nEntierPropriete(valeur);
      SetHauteurMax(bLimiteBrute(nLimite) ? nLimite : nValeurEnLongueur(valeur, 0));
      return;
    }
    case Property::InitialVisible:
      m_etat.bVisibiliteInitiale = nEntierPropriete(valeur) == 1;
      return;
    case Property::Anchoring:
      SetDrapeauxAncrage(nEntierPropriete(valeur));
      return;
    case Property::HorizontalMoveRate:
    case Property::WidthRate:
    case Property::VerticalMoveRate:
    case Property::HeightRate:
    case Property::VerticalHeightRate:
    case Property::VerticalRowMoveRate:
      SetTauxAncrage(nPropriete, nEntierPropriete(valeur));
      return;
    case Property::InitialState:
    case Property::StoredInteger13:
    case Property::StoredInteger14:
    case Property::StoredInteger134:
    case Property::Alias:
    case Property::Limit:
      if (CChampStandard* pclStandard = pclGetSupport()) {
        SetChampDescription(pclStandard->Description(), nPropriete, valeur);
        return;
      }
      break;
    case Property::Shortcut:
      m_proprietes.nEntier264 = nEntierPropriete(valeur);
      return;
    case Property::StoredBoolean265:
      m_proprietes.bBooleen265 = bValeurBooleen(valeur) != 0;
      return;
    case Property::TextColour:
      SetCouleurTrait(nCouleurArgument(nEntierPropriete(valeur), false));
      if (hGetHwnd()) Invalide(nullptr, 0);
      return;
    case Property::BackgroundColour: {
      const int32_t nCouleur = nEntierPropriete(valeur);
      if (static_cast<uint32_t>(nCouleur) == ox::kCouleurDefaut2) return;
      SetCouleurFond(nCouleurArgument(nCouleur, true));
      if (hGetHwnd()) Invalide(nullptr, 0);
      return;
    }
    case Property::CommandWord: {
      int32_t nMot = nEntierPropriete(valeur);
      if (nMot == m_proprietes.nMotCommande) return;
      if (nMot & ox::kCommandOnceByState) {
        const int32_t nEtat = m_etat.nEtat;
        if (nEtat == ox::kStateNoInput || nEtat == ox::kStateNoInputGreyed) ExecuteCommande(kCommandSecondState);
        if (nEtat == ox::kStateGreyed || nEtat == ox::kStateNoInputGreyed) ExecuteCommande(kCommandGreyedState);
        nMot &= ~ox::kCommandOnceByState;
      }
      if (nMot & ox::kCommandOnce) {
        ExecuteCommande(kCommandPlain);
        nMot &= ~ox::kCommandOnce;
      }
      m_proprietes.nMotCommande = nMot;
      if (hGetHwnd()) Invalide(nullptr, ox::kInvalidateErase);
      return;
    }
    case Property::SavedWhenHidden:
      if (bValeurBooleen(valeur)) {
        m_etat.nDrapeauxChamp |= ox::kControlFlagSavedWhenHidden;
      } else {
        m_etat.nDrapeauxChamp &= static_cast<uint8_t>(~ox::kControlFlagSavedWhenHidden);
      }
      return;
    case Property::Greyed:
    case Property::Enabled: {
      // Another thread's call runs on the window's thread; there the state goes through the class's own state
      // property.
      if (bRedirigeEcriture(nPropriete, valeur)) return;
      const bool b = bValeurBooleen(valeur) != 0;
      CValeur etat;
      GetProprieteParId(Property::State, etat);
      const int32_t nEtat = nValeurEntier(etat);
      CValeur nouveau(nPropriete == Property::Greyed ? nEtatGrise(nEtat, b) : nEtatActif(nEtat, b));
      SetProprieteParId(Property::State, nouveau);
      return;
    }
    case Property::State:
      SetEtatPropriete(valeur);
      return;
    case Property::Opacity:
      SetOpacite(std::clamp(nEntierPropriete(valeur), 0, ox::kOpaquePercent));
      return;
    case Property::Link:
      if (CChampStandard* pclStandard = pclGetSupport()) {
        CValeur porteur;
        SetLien(*pclStandard, pszValeurEnChaine(valeur, porteur));
        return;
      }
      break;
    case Property::SecondText:
    case Property::ExtraText:
    case Property::CellText59:
      if (CChampStandard* pclStandard = pclGetSupport()) {
        CValeur porteur;
        ox::DescriptionFields& champs = pclStandard->Description();
        CChaine& sTexte = nPropriete == Property::SecondText  ? champs.sTexte3
                          : nPropriete == Property::ExtraText ? champs.sTexte7
                                                              : champs.sTexte59;
        sTexte.Affecte(pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(nGetPageCode())));
        return;
      }
      break;
    case Property::Text37: {
      CValeur porteur;
      m_proprietes.sNomControle37.Affecte(pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(nGetPageCode())));
      return;
    }
    case Property::Tooltip: {
      CValeur porteur;
      const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
      // While the window is being marked the text is only kept.
      // TODO(table): a column whose owner's edit layer refuses the change keeps it only too.
      if (bFenetreMarquee()) {
        SetBulle(pszTexte, 0);
      } else {
        SetTexteBulle(pszTexte);
      }
      return;
    }
    case Property::FrameCaptionWidth:
      if (m_pclStyle) {
        SetLargeurLibelleCadre(nDpiVers96(nLongueurVersEcran(nEntierPropriete(valeur))));
        return;
      }
      break;
    case Property::UserValue:
      if (CChampStandard* pclStandard = pclGetSupport()) {
        pclStandard->ValeurUtilisateur().Affecte(valeur);
        return;
      }
      break;
    case Property::Description:
      ChargeDescriptionBuffer(valeur, 0);
      return;
    case Property::Checked:
      SetMarque(bValeurBooleen(valeur) != 0);
      return;
    case Property::Visible:
      // A repeated control changes its visibility only when its type takes the change.
      if (bEstRepete(1) && !bAccepteVisibiliteRepetee()) return;
      SetVisible(bValeurBooleen(valeur) != 0, {}, nullptr);
      return;
    case Property::Options:
      if (CChampStandard* pclStandard = pclGetSupport(); pclStandard && valeur.bEstNumerique()) {
        const int32_t nOptions = nEntierPropriete(valeur);
        pclStandard->SetDansOrdreTab((nOptions & ox::kTabOrderInOrder) != 0);
        pclStandard->Focus().bSecondDrapeauOrdre = (nOptions & ox::kTabOrderSecond) != 0;
        return;
      }
      break;
    case Property::TabNumber:
      if (CChampStandard* pclStandard = pclGetSupport()) {
        pclStandard->SetNumeroTab(nEntierPropriete(valeur));
        return;
      }
      break;
    case Property::Planes:
      if (ox::Stacking* pclEmpilement = pclGetEmpilement()) {
        SetPlans(*pclEmpilement, valeur);
        return;
      }
      break;
    case Property::Plane:
      if (pclGetEmpilement()) {
        SetPlan(nEntierPropriete(valeur));
        return;
      }
      break;
    case Property::ReadingOrder: {
      const int32_t nOrdre = nEntierPropriete(valeur);
      const bool bChange = nOrdre != m_geometrie.nOrdreLecture;
      m_geometrie.nOrdreLecture = nOrdre;
      if (hGetHwnd()) {
        AppliqueStyleFenetre();
        if (bChange) StyleModifie();
      }
      return;
    }
    case Property::Panes:
      if (CVoletsChamp* pclVolets = pclGetVolets()) {
        CXError erreur;
        if (!pclVolets->bFixeVolets(*this, valeur, &erreur) && !bFenetreMarquee()) throw erreur;
        return;
      }
      break;
    case Property::DisplayActive:
      SetAffichageActif(nValeurEntier(valeur) != 0);
      return;
    default:
      break;
  }
  // What this layer does not answer for this control goes to the root.
  CObjet::SetProprieteParId(nPropriete, valeur);
}

void CChamp::GetProprieteParId(Property nPropriete, CValeur& resultat) {
  const ox::ControlGeometry& g = m_geometrie;
  switch (nPropriete) {
    case Property::Type:
      resultat.SetEntier(nGetTypeChamp());
      return;
    case Property::X:
      SetEcranDansValeur(resultat, g.nX + nGetBordureX());
      return;
    case Property::Y:
      SetEcranDansValeur(resultat, g.nY + nGetBordureY());
      return;
    case Property::Height:
      SetEcranDansValeur(resultat, g.nHauteur);
      return;
    case Property::Width:
      SetEcranDansValeur(resultat, g.nLargeur);
      return;
    case Property::LayoutX:
      SetEcranDansValeur(resultat, nDpiDepuis96(g.nX96) + nGetBordureX());
      return;
    case Property::LayoutY:
      SetEcranDansValeur(resultat, nDpiDepuis96(g.nY96) + nGetBordureY());
      return;
    case Property::InitialWidth:
      SetLongueurDansValeur(resultat, g.nLargeur96);
      return;
    case Property::InitialHeight:
      SetLongueurDansValeur(resultat, g.nHauteur96);
      return;
    case Property::MinimumWidth:
      SetLongueurDansValeur(resultat, g.nLargeurMin96);
      return;
    case Property::MinimumHeight:
      SetLongueurDansValeur(resultat, g.nHauteurMin96);
      return;
    case Property::MaximumWidth:
      if (bLimiteBrute(g.nLargeurMax96)) {
        resultat.SetEntier(g.nLargeurMax96);
      } else {
        SetLongueurDansValeur(resultat, g.nLargeurMax96);
      }
      return;
    case Property::MaximumHeight:
      if (bLimiteBrute(g.nHauteurMax96)) {
        resultat.SetEntier(g.nHauteurMax96);
      } else {
        SetLongueurDansValeur(resultat, g.nHauteurMax96);
      }
      return;
    case Property::InitialVisible:
      resultat.SetType1(m_etat.bVisibiliteInitiale);
      return;
    case Property::Anchoring:
      resultat.SetEntier(nGetAncrage() & ox::kAnchorEdgeMask);
      return;
    case Property::WidthRate:
    case Property::VerticalMoveRate:
    case Property::HeightRate:
    case Property::VerticalHeightRate:
    case Property::VerticalRowMoveRate:
      resultat.SetEntier(nGetTauxAncrage(nPropriete));
      return;
    case Property::InitialState:
    case Property::StoredInteger13:
    case Property::StoredInteger14:
    case Property::StoredInteger134:
    case Property::Alias:
    case Property::Limit:
      if (CChampStandard* pclStandard = pclGetSupport()) {
        GetChampDescription(pclStandard->Description(), nPropriete, resultat);
        return;
      }
      break;
    case Property::Shortcut:
      resultat.SetEntier(m_proprietes.nEntier264);
      return;
    case Property::StoredBoolean265:
      resultat.SetType1(m_proprietes.bBooleen265);
      return;
    case Property::TextColour: {
      uint32_t nCouleur = ox::kCouleurDefaut;
      GetCouleurTrait(nCouleur);
      resultat.SetEntier(static_cast<int32_t>(nCouleur));
      return;
    }
    case Property::BackgroundColour: {
      uint32_t nCouleur = ox::kCouleurDefaut;
      GetCouleurFond(nCouleur);
      resultat.SetEntier(bCouleurParDefaut(nCouleur) ? ox::kColourReadDefault
                                                     : static_cast<int32_t>(nCouleurRGB(nCouleur)));
      return;
    }
    case Property::CommandWord:
      resultat.SetEntier(m_proprietes.nMotCommande);
      return;
    case Property::Greyed:
    case Property::Enabled: {
      CValeur etat;
      GetProprieteParId(Property::State, etat);
      const int32_t nEtat = nValeurEntier(etat);
      resultat.SetType1(nPropriete == Property::Greyed ? nEtat == ox::kStateNoInputGreyed || nEtat == ox::kStateGreyed
                                                       : nEtat == ox::kStateActive || nEtat == ox::kStateGreyed);
      return;
    }
    case Property::State:
      resultat.SetEntier(m_etat.nEtat);
      return;
    case Property::Opacity:
      resultat.SetEntier(nGetOpacite());
      return;
    case Property::Link:
      if (CChampStandard* pclStandard = pclGetSupport()) {
        const CChaine& sNom = pclStandard->Description().sLiaison;
        if (!sNom.bVide()) {
          const std::wstring sTexte = std::wstring(L":") + sNom.pszOuVide();
          resultat.SetChaine(sTexte.c_str());
        } else {
          resultat.SetChaine(pclStandard->FormuleLiee().sTexteLien().pszOuVide());
        }
        return;
      }
      break;
    case Property::SecondText:
    case Property::ExtraText:
    case Property::CellText59:
      if (CChampStandard* pclStandard = pclGetSupport()) {
        const ox::DescriptionFields& champs = pclStandard->Description();
        const CChaine& sTexte = nPropriete == Property::SecondText  ? champs.sTexte3
                                : nPropriete == Property::ExtraText ? champs.sTexte7
                                                                    : champs.sTexte59;
        resultat.SetChaine(sTexte.pszOuVide());
        return;
      }
      break;
    case Property::Text37:
      resultat.SetChaine(
          bNomControleValide(m_proprietes.sNomControle37.pszOuVide()) ? m_proprietes.sNomControle37.pszOuVide() : L"");
      return;
    case Property::Tooltip:
      resultat.SetChaine(pszGetBulle());
      return;
    case Property::FrameCaptionWidth:
      if (m_pclStyle) {
        resultat.SetEntier(nLongueurDepuisEcran(nDpiDepuis96(m_pclStyle->cadre().nLargeurLibelleStockee)));
        return;
      }
      break;
    case Property::UserValue:
      if (CChampStandard* pclStandard = pclGetSupport()) {
        resultat.Affecte(pclStandard->ValeurUtilisateur());
        return;
      }
      break;
    case Property::Description:
      GetDescriptionBuffer(resultat);
      return;
    case Property::Options:
      if (CChampStandard* pclStandard = pclGetSupport()) {
        const ox::FocusState& focus = pclStandard->Focus();
        resultat.SetEntier((focus.bDansOrdreTab ? ox::kTabOrderInOrder : 0) |
                           (focus.bSecondDrapeauOrdre ? ox::kTabOrderSecond : 0));
        return;
      }
      break;
    case Property::TabNumber:
      if (CChampStandard* pclStandard = pclGetSupport()) {
        const ox::FocusState& focus = pclStandard->Focus();
        resultat.SetEntier(focus.bDansOrdreTab ? focus.nNumeroOrdre + 1 : ox::kTabNumberNone);
        return;
      }
      break;
    case Property::Planes:
      if (const ox::Stacking* pclEmpilement = pclGetEmpilement()) {
        GetPlans(*pclEmpilement, resultat);
        return;
      }
      break;
    case Property::Plane:
      if (const ox::Stacking* pclEmpilement = pclGetEmpilement()) {
        resultat.SetEntier(pclEmpilement->nNumeroPlan);
        return;
      }
      break;
    case Property::ReadingOrder:
      resultat.SetEntier(m_geometrie.nOrdreLecture);
      return;
    case Property::Panes:
      if (const CVoletsChamp* pclVolets = pclGetVolets()) {
        pclVolets->GetVolets(resultat);
        return;
      }
      break;
    case Property::DisplayActive:
      resultat.SetType1(GetAffichageActif());
      return;
    default:
      break;
  }
  CObjet::GetProprieteParId(nPropriete, resultat);
}
