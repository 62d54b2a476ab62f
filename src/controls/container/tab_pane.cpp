#include "controls/container/tab_pane.h"

#include <stdio.h>
#include <wchar.h>

#include <new>
#include <utility>
#include <vector>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_anchoring.h"
#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_factory.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_images.h"
#include "controls/base/control_panes.h"
#include "controls/base/keep_alive.h"
#include "controls/base/object_creator.h"
#include "controls/container/internal_window.h"
#include "controls/container/tab.h"
#include "controls/container/tab_base.h"
#include "controls/container/tab_style.h"
#include "core/errors/error.h"
#include "core/objects/reference_snapshot.h"
#include "core/records/drawing_descriptions.h"
#include "core/streams/memory_stream.h"
#include "core/system/deferred_window_positions.h"
#include "draw/context/drawing_module_request.h"
#include "draw/effects/value_list.h"
#include "draw/elements/control_elements.h"
#include "draw/services/deferred_updates.h"
#include "draw/styles/versioned_record.h"
#include "ox220obj/painter_image.h"
#include "windows/window/image_value.h"

namespace {

const ox::FactoryRegistration gEnregistrement(ox::kTabPaneType, &CChampVolet::hrCree);

// The escape that starts an image given through the caption, and the marks around the image's name.
constexpr wchar_t kEchappement = 0x1B;
constexpr wchar_t kDebutImage[] =
    L"\x1B"
    L"BN";
constexpr wchar_t kFinImage[] = L"[]";

}  // namespace

HRESULT CChampVolet::hrCree(CObjet** ppObjet) {
  return ox::hrCreeObjet<CChampVolet>(ppObjet, &CChampVolet::hrInitialise);
}

CChampVolet::CChampVolet() { NommeDapresIndice(); }

void CChampVolet::NommeDapresIndice() {
  wchar_t szAlias[32];
  swprintf(szAlias, 32, ox::kTabPaneAliasFormat, nGetIndice() + 1);
  m_sAlias.Affecte(szAlias);
}

CChampVolet::~CChampVolet() {
  if (m_pclImage) std::exchange(m_pclImage, nullptr)->nLibere();
  DetruitFenetre();
}

IImagePeintre* CChampVolet::pclImageEntete(SIZE& taille) {
  if (!m_sNomImage.bEgalChaine(m_sImageChargee)) {
    if (m_pclImage) std::exchange(m_pclImage, nullptr)->nLibere();
    m_tailleImage = SIZE{};
    m_sImageChargee = m_sNomImage;
    if (!m_sNomImage.bVide()) m_pclImage = ChargeImagePeintre(m_sNomImage.psz(), 0, m_tailleImage);
  }
  taille = m_tailleImage;
  return m_pclImage;
}

HRESULT CChampVolet::hrInitialise() { return FAILED(hrInitialiseStyle()) ? E_FAIL : S_OK; }

HRESULT CChampVolet::hrCreeStyle() {
  auto* pclStyle = new (std::nothrow) CElementStyleConteneurBase(pclGetMesure());
  if (!pclStyle) return E_FAIL;
  // The page shows the face shade of the tab's pane area unless the pane has a colour of its own.
  pclStyle->nCouleur = ox::kCouleur3DFace;
  pclStyle->cadre().SetGenre(ox::kFrameBackground);
  pclStyle->cadre().nCouleurFond = ox::kCouleur3DFace;
  pclStyle->cadre().SetLibelleVisible(false);
  AdopteStyle(pclStyle);
  return S_OK;
}

void CChampVolet::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChampVoletBase::AjusteStyles(nStyle, nStyleEtendu);
  nStyle |= WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  // Only the current pane's page shows.
  if (!m_bPageAffichee) nStyle &= ~WS_VISIBLE;
}

ox::IOngletVolets* CChampVolet::pclGetOnglet() { return pclGetOngletBase(); }

CChamp* CChampVolet::pclGetProprietaireVolet() { return pclGetOngletBase(); }

void CChampVolet::SetAlias(const wchar_t* pszAlias) {
  m_sAlias.Affecte(pszAlias);
  m_sAlias.RemplaceCaractere(L'.', L'_');
}

bool CChampVolet::bEstNomVolet(const wchar_t* pszNom) {
  if (!pszNom) return false;
  if (!m_sAlias.bVide() && _wcsicmp(m_sAlias.psz(), pszNom) == 0) return true;
  return pszGetNom() && _wcsicmp(pszGetNom(), pszNom) == 0;
}

void CChampVolet::GetNomComplet(CChaine& sDestination) {
  auto* pclOnglet = dynamic_cast<CChampOnglet*>(pclGetOngletBase());
  if (!pclOnglet || !pclOnglet->bModeDynamique()) {
    CChampVoletBase::GetNomComplet(sDestination);
    return;
  }
  CChaine sOnglet;
  pclOnglet->GetNomComplet(sOnglet);
  sDestination.Formate(L"%s.%s", sOnglet.pszOuVide(), m_sAlias.pszOuVide());
}

CConteneurChamps* CChampVolet::pclGetConteneurParent() { return pclGetConteneur(); }

bool CChampVolet::bProprietaireVisible() {
  // A pane without a tab is never shown.
  return pclGetOngletBase() && m_bPageAffichee && EtatAffichage().bVisible;
}

void CChampVolet::ReprendEtatInitial() {
  // The window's creation takes the state and visibility from the initial ones, under the restriction level that the
  // outside put on the pane.
  ox::DisplayState& etat = EtatAffichage();
  etat.bVisibiliteInitiale = m_bVisibleInitial;
  etat.bVisible = m_bVisibleInitial && nGetNiveauRestriction() != ox::kPaneRestrictionHidden;
  if (ox::bEtatValide(m_nEtatInitial)) {
    etat.nEtatInitial = m_nEtatInitial;
    etat.nEtat = nEtatRestreint(nGetNiveauRestriction(), m_nEtatInitial);
  }
}

void CChampVolet::MontrePage(bool bAffiche) {
  m_bPageAffichee = bAffiche;
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return;
  // A page that its tab hid had its controls hide their own windows: they come back with it.
  if (bAffiche) AfficheOuMasqueDescendants(true);
  if (bool(IsWindowVisible(hWnd)) == bAffiche &&
      (GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE) == (bAffiche ? WS_VISIBLE : 0))
    return;
  ShowWindow(hWnd, bAffiche ? SW_SHOWNA : SW_HIDE);
}

void CChampVolet::PlaceDans(const RECT& rect) {
  m_rectPage = rect;
  SetPosition(rect.left, rect.top);
  SetTaille(rect.right - rect.left, rect.bottom - rect.top);
  if (hGetHwnd() && !m_bZoomEnCours) RepositionneEnfantsExterieurs();
}

void CChampVolet::DebutZoom() {
  CChampVoletBase::DebutZoom();
  m_bZoomEnCours = true;
}

void CChampVolet::FinZoom() {
  CChampVoletBase::FinZoom();
  m_bZoomEnCours = false;
  if (hGetHwnd()) RepositionneEnfantsExterieurs();
}

void CChampVolet::RepositionneEnfantsExterieurs() {
  std::vector<CChamp*> exterieurs;
  GetEnfantsExterieurs(exterieurs);
  CChampOngletBase* pclOnglet = pclGetOngletBase();
  const HWND hOnglet = pclOnglet ? pclOnglet->hGetHwnd() : nullptr;
  const HWND hParent = hOnglet ? GetParent(hOnglet) : nullptr;
  if (!hParent) return;
  const RECT taille{0, 0, m_rectPage.right - m_rectPage.left, m_rectPage.bottom - m_rectPage.top};
  if (IsRectEmpty(&m_rectReferenceExterieurs)) {
    // The windows were made before the tab's first layout: the page's first real place is where the controls
    // beside it were meant to stand from, and their anchoring starts from its size, whether the page has such
    // controls yet or they come later.
    if (IsRectEmpty(&taille)) return;
    POINT origine{};
    GetOrigine(origine);
    const POINT d{origine.x - m_ptOrigineExterieurs.x, origine.y - m_ptOrigineExterieurs.y};
    m_rectReferenceExterieurs = taille;
    m_ptOrigineExterieurs = origine;
    if (exterieurs.empty() || (d.x == 0 && d.y == 0)) return;
    const ox::KeepAlive alive(*this);
    for (CChamp* pclChamp : exterieurs) {
      if (!alive.Continue()) return;
      RECT rect{};
      pclChamp->GetRectangleDpi(rect);
      pclChamp->SetPositionDpi(rect.left + d.x, rect.top + d.y, 0);
      pclChamp->SetPosition(rect.left + d.x, rect.top + d.y);
    }
    return;
  }
  if (exterieurs.empty()) return;
  const int32_t dx = taille.right - m_rectReferenceExterieurs.right;
  const int32_t dy = taille.bottom - m_rectReferenceExterieurs.bottom;
  const bool bDroiteAGauche = CChamp::bFenetreDroiteAGauche(hParent);
  CListeMajDifferee maj;
  {
    CDeferWindowPos lot(int32_t(exterieurs.size()));
    const CParamAncrage parametres{&lot, hParent, dx, dy, &maj};
    const ox::KeepAlive alive(*this);
    for (CChamp* pclChamp : exterieurs) {
      if (!alive.Continue()) break;
      if ((pclChamp->bEstAncre() || bDroiteAGauche) && pclChamp->bAFenetreSysteme())
        pclChamp->AppliqueAncrage(parametres);
    }
    lot.Applique();
  }
  // The updates that follow the moves are for a page that shows: the current pane's, or a floating one's.
  if (bEstVoletCourant() || bEstFlottant()) maj.Execute();
}

void CChampVolet::ChangeEchelle(const stEchelle& changement) {
  CChampVoletBase::ChangeEchelle(changement);
  AdapteRectDpi(reinterpret_cast<int32_t*>(&m_rectPage), changement);
  AdapteRectDpi(reinterpret_cast<int32_t*>(&m_rectReferenceExterieurs), changement);
  RECT origine{m_ptOrigineExterieurs.x, m_ptOrigineExterieurs.y, m_ptOrigineExterieurs.x, m_ptOrigineExterieurs.y};
  AdapteRectDpi(reinterpret_cast<int32_t*>(&origine), changement);
  m_ptOrigineExterieurs = POINT{origine.left, origine.top};
  // The tab, rescaled before its panes, has laid its pages out at the new scale already: rescaled once more, the
  // page would stand twice as far and be twice as large. It goes back to the tab's page.
  auto* pclOnglet = dynamic_cast<CChampOnglet*>(pclGetOngletBase());
  if (!pclOnglet || !pclOnglet->hGetHwnd() || !hGetHwnd() || bEstFlottant()) return;
  RECT page{};
  pclOnglet->GetRectanglePage(page, 2);
  PlaceDans(page);
}

void CChampVolet::SetLibelle(const wchar_t* pszTexte) {
  if (!pszTexte) pszTexte = L"";
  if (wcschr(pszTexte, kEchappement)) {
    // An image given through the caption: the name between the marks; the caption stays.
    const wchar_t* pszDebut = wcsstr(pszTexte, kDebutImage);
    if (!pszDebut) return;
    pszDebut += wcslen(kDebutImage);
    const wchar_t* pszFin = wcsstr(pszDebut, kFinImage);
    CChaine sNom;
    sNom.AffecteN(pszDebut, pszFin ? int32_t(pszFin - pszDebut) : int32_t(wcslen(pszDebut)));
    SetNomImage(sNom.pszOuVide());
    return;
  }
  // A caption of several lines turns both caption styles of the tab to several lines.
  if (wcschr(pszTexte, L'\n')) {
    auto* pclOnglet = dynamic_cast<CChampOnglet*>(pclGetOngletBase());
    if (CElementStyleOngletBase* pclStyle = pclOnglet ? pclOnglet->pclGetStyleOnglet() : nullptr) {
      pclStyle->styleNormal.SetMultiligne(true);
      pclStyle->styleSelection.SetMultiligne(true);
    }
  }
  m_sLibelle.Affecte(pszTexte);
  if (CChampOngletBase* pclOnglet = pclGetOngletBase(); pclOnglet && pclOnglet->hGetHwnd()) {
    pclOnglet->CalculeBandeau();
    pclOnglet->InvalideTout(0, 0);
  }
}

void CChampVolet::SetNomImage(const wchar_t* pszNom) {
  m_sNomImage.Affecte(pszNom);
  RedisposeEntetes();
}

bool CChampVolet::bPrendImageValeur(const CValeur& valeur) {
  IImagePeintre* pclImage = nullptr;
  if (const CImageValeur* pclObjet = CImageValeur::pclDepuisValeur(valeur)) {
    // An image object's own picture, shared with it.
    pclImage = pclObjet->pclGetImage();
    if (pclImage) pclImage->nAjouteReference();
  } else if (valeur.nCode() == uint8_t(ox::TypeCode::kVmBytes)) {
    pclImage = pclCreeImageDepuisValeur(valeur);
  } else {
    return false;
  }
  // The picture stands without a name, which the header's loader then leaves alone.
  m_sNomImage.Vide();
  m_sImageChargee.Vide();
  if (m_pclImage) std::exchange(m_pclImage, nullptr)->nLibere();
  m_pclImage = pclImage;
  m_tailleImage = pclImage ? SIZE{pclImage->nGetLargeur(), pclImage->nGetHauteur()} : SIZE{};
  RedisposeEntetes();
  return true;
}

void CChampVolet::RedisposeEntetes() {
  // The header is measured again with its picture.
  if (CChampOngletBase* pclOnglet = pclGetOngletBase(); pclOnglet && pclOnglet->hGetHwnd()) {
    pclOnglet->CalculeBandeau();
    pclOnglet->InvalideTout(0, 0);
  }
}

void CChampVolet::TraiteCreationFenetre(bool& bTraite, WPARAM wPremier, LPARAM lSecond) {
  CChampConteneur::TraiteCreationFenetre(bTraite, wPremier, lSecond);
  m_nCouleurFondInitiale = m_nCouleurFond;
  m_nCouleurLibelleInitiale = m_nCouleurLibelle;
  m_rectReferenceExterieurs = RECT{0, 0, m_rectPage.right - m_rectPage.left, m_rectPage.bottom - m_rectPage.top};
  GetOrigine(m_ptOrigineExterieurs);
  // No exception leaves a window procedure: a child whose window cannot be made stays without one, and the
  // children after it get none.
  ox::ReferenceSnapshot<CChamp> ordre;
  Conteneur().TriEmpilementNatif(ordre);
  for (CChamp* pclChamp : ordre) {
    if (pclChamp->bAFenetreSysteme()) continue;
    if (!bCreeFenetreEnfant(*pclChamp, nullptr)) break;
  }
}

bool CChampVolet::bHorsVolet(CChamp& champ) {
  if (champ.nGetTypeChamp() == ox::nIdType(ox::ControlType::Note)) return false;
  RECT zone{0, 0, m_rectPage.right - m_rectPage.left, m_rectPage.bottom - m_rectPage.top};
  // A page whose tab has no size yet (its windows are made before its first layout) is taken as large as the tab.
  if (!hGetHwnd() || IsRectEmpty(&zone))
    if (CChampOngletBase* pclOnglet = pclGetOngletBase())
      zone = RECT{0, 0, pclOnglet->nDpiDepuis96(pclOnglet->Geometrie().nLargeur96),
                  pclOnglet->nDpiDepuis96(pclOnglet->Geometrie().nHauteur96)};
  RECT rect{};
  champ.GetRectangleDpi(rect);
  if (champ.Hierarchie().bHorsVolet) {
    POINT origine{};
    GetOrigine(origine);
    OffsetRect(&rect, -origine.x, -origine.y);
  }
  RECT commun{};
  return !IntersectRect(&commun, &rect, &zone) || IsRectEmpty(&commun);
}

bool CChampVolet::bCreeFenetreEnfant(CChamp& champ, CChaine* psRaison) {
  const HWND hParent = hPlaceEnfant(champ, false);
  if (champ.Hierarchie().bHorsVolet) {
    const bool bVisible = champ.bVisibleHorsRangee() && bEstVoletCourant() && m_bPageAffichee;
    return champ.bCreeFenetre(hParent, bVisible ? 1 : 0, psRaison, nullptr);
  }
  const int32_t nMode = champ.bCreationDiffereePossible() ? 1 : 0;
  return champ.bCreeFenetre(hParent, nMode, psRaison, nullptr);
}

// ---- Colours

void CChampVolet::SetCouleurPage(uint32_t nCouleur) {
  m_nCouleurPage = bCouleurParDefaut(nCouleur) || nCouleur == ox::kSansCouleur ? ox::kCouleurNonFixee : nCouleur;
  AppliqueCouleurFond();
}

namespace {
// The hosted controls that draw through their own process or engine, which an off-screen picture cannot take.
constexpr int32_t kTypeActiveX = 17;
constexpr int32_t kTypeHtml = 23;
}  // namespace

bool CChampVolet::bAccepteTransition() {
  const int32_t nEnfants = Conteneur().nGetNbChamps();
  if (nEnfants == 0) {
    // An empty pane may still show controls of another pane of the owner: those move when the pane changes.
    CChampOngletBase* pclOnglet = pclGetOngletBase();
    if (!pclOnglet) return true;
    for (int32_t i = 0; i < pclOnglet->nGetNombreVoletsListe(); ++i) {
      CChampVolet* pclAutre = pclOnglet->pclGetVoletListe(i);
      if (!pclAutre || pclAutre == this) continue;
      for (int32_t j = 0; j < pclAutre->Conteneur().nGetNbChamps(); ++j) {
        CChamp* pclChamp = pclAutre->Conteneur().pclGetChamp(j);
        const CVoletsChamp* pclVolets = pclChamp ? pclChamp->pclGetVolets() : nullptr;
        if (pclVolets && pclVolets->pclGetListe() && pclVolets->bContientVolet(nGetIndice())) return false;
      }
    }
    return true;
  }
  if (nEnfants == 1) {
    const CChamp* pclSeul = Conteneur().pclGetChamp(0);
    const int32_t nType = pclSeul ? pclSeul->nGetTypeChamp() : 0;
    if (nType == kTypeActiveX || nType == kTypeHtml) return false;
  }
  return true;
}

bool CChampVolet::bPageDuProprietaire() const {
  // Neither the pane nor its owner's page has a colour: the owner draws what shows (a theme's page, or what lies
  // behind the owner). A floating pane has no owner behind it, and a tab's dynamic pane is opaque.
  return m_nCouleurFond == ox::kCouleurNonFixee && m_nCouleurPage == ox::kCouleurNonFixee && !bEstFlottant() &&
         !bEstVoletOnglet() && pclGetOngletBase() != nullptr;
}

bool CChampVolet::bFondTransparent() { return bPageDuProprietaire() || CChampVoletBase::bFondTransparent(); }

void CChampVolet::AppliqueCouleurFond() {
  auto* pclStyle = dynamic_cast<CElementStyleConteneurBase*>(pclGetStyle());
  if (!pclStyle) return;
  uint32_t nFond = m_nCouleurFond == ox::kCouleurNonFixee ? m_nCouleurPage : m_nCouleurFond;
  // A page whose owner draws it fills nothing of its own; a floating or dynamic pane takes the face shade.
  if (nFond == ox::kCouleurNonFixee) nFond = bPageDuProprietaire() ? ox::kCouleurDefaut : ox::kCouleur3DFace;
  pclStyle->nCouleur = nFond;
  pclStyle->cadre().nCouleurFond = nFond;
}

uint32_t CChampVolet::nCouleurDepuisValeur(int32_t nValeur, uint32_t nInitiale) {
  if (nValeur == ox::kTabPaneColourInitial) return nInitiale;
  if (nValeur == ox::kTabPaneColourFace) return ox::kCouleur3DFace;
  return uint32_t(nValeur);
}

int32_t CChampVolet::nValeurDepuisCouleur(uint32_t nCouleur) {
  if (nCouleur == ox::kCouleurDefaut || nCouleur == ox::kSansCouleur) return ox::kTabPaneColourDefault;
  return int32_t(nCouleurRGB(nCouleur));
}

// ---- The description

void CChampVolet::SauveDescriptionVolet(CFluxMemoire& flux, bool bAvecEnfants) {
  flux.EcritEntier(ox::kTabPaneVersion);
  SauveContenuVolet(flux, bAvecEnfants);
}

void CChampVolet::SauveContenuVolet(CFluxMemoire& flux, bool bAvecEnfants) {
  ox::EcritTexteCompact(flux, m_sLibelle);
  ox::EcritTexteCompact(flux, m_sNomImage);
  flux.EcritEntier(uint32_t(m_nEtatInitial));
  ox::EcritTexteCompact(flux, m_sTexte);
  flux.EcritEntier(m_bVisibleInitial ? 1u : 0u);
  if (bAvecEnfants)
    Conteneur().SauveChamps(flux);
  else
    flux.EcritEntier(0u);
}

uint32_t CChampVolet::nPageCodeDescription(const CFluxMemoire& flux) {
  if (flux.nModeTexte() == 1) return ox::kLegacyCodePage;
  CChamp* pclOnglet = pclGetOngletBase();
  return pclOnglet ? pclOnglet->nGetPageCode() : nGetPageCode();
}

void CChampVolet::ChargeDescriptionVolet(CFluxMemoire& flux) {
  const uint32_t nDebut = flux.nPosition();
  uint32_t nVersion = ox::nLitMot(flux);
  if (nVersion != ox::kTabPaneVersion && nVersion != ox::kTabPaneVersionText) {
    flux.Positionne(int32_t(nDebut), ox::kSeekFromStart);
    nVersion = ox::kTabPaneVersionNone;
  }
  // The caption and the text of an older description, in 8-bit characters, are in the tab's code page, unless the
  // stream says they are in the legacy one; the image name is read as the stream reads its names.
  const uint32_t nPageCode = nPageCodeDescription(flux);
  ox::LitTexte(flux, m_sLibelle, nPageCode);
  ox::LitTexte(flux, m_sNomImage);
  m_nEtatInitial = ox::nLitMotSigne(flux);
  if (!ox::bEtatValide(m_nEtatInitial)) m_nEtatInitial = ox::kStateActive;
  if (nVersion >= ox::kTabPaneVersionText) ox::LitTexte(flux, m_sTexte, nPageCode);
  if (nVersion >= ox::kTabPaneVersion) m_bVisibleInitial = ox::nLitMot(flux) != 0;
  // As a window reads its controls: a child whose record is damaged is dropped, the others are kept.
  Conteneur().ChargeChamps(flux, true);
  ReprendEtatInitial();
}

// ---- Properties

const ox::PropertyTable& CChampVolet::ProprietesClasse() {
  using ox::PropertyChange;
  using ox::PropertyEffect;
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampVolet>(
      CChampStandard::ProprietesClasse(),
      {
          {Property::Caption, [](CChampVolet& v, CValeur& resultat) { resultat.SetChaine(v.m_sLibelle.pszOuVide()); },
           [](CChampVolet& v, CValeur& valeur) {
             CValeur porteur;
             v.SetLibelle(pszValeurEnChaine(valeur, porteur));
           }},
          // The pane's text, which its description keeps and the toolbox shows as its header's tooltip.
          {Property::Tooltip, [](CChampVolet& v, CValeur& resultat) { resultat.SetChaine(v.m_sTexte.pszOuVide()); },
           [](CChampVolet& v, CValeur& valeur) {
             CValeur porteur;
             v.m_sTexte.Affecte(pszValeurEnChaine(valeur, porteur));
           }},
          {Property::Text67, [](CChampVolet& v, CValeur& resultat) { resultat.SetChaine(v.m_sAlias.pszOuVide()); },
           [](CChampVolet& v, CValeur& valeur) {
             CValeur porteur;
             v.SetAlias(pszValeurEnChaine(valeur, porteur));
           }},
          {Property::Image, [](CChampVolet& v, CValeur& resultat) { resultat.SetChaine(v.m_sNomImage.pszOuVide()); },
           [](CChampVolet& v, CValeur& valeur) {
             if (v.bPrendImageValeur(valeur)) return;
             CValeur porteur;
             v.SetNomImage(pszValeurEnChaine(valeur, porteur));
           }},
          {Property::TextColour,
           [](CChampVolet& v, CValeur& resultat) {
             resultat.SetEntier(v.m_nCouleurLibelle == ox::kCouleurNonFixee
                                    ? int32_t(ox::kCouleurDefaut2)
                                    : nValeurDepuisCouleur(v.m_nCouleurLibelle));
           },
           [](CChampVolet& v, CValeur& valeur) {
             v.m_nCouleurLibelle = nCouleurDepuisValeur(nValeurEntier(valeur), v.m_nCouleurLibelleInitiale);
             // None of its own: the library's default text colour, which leaves the style's.
             if (v.m_nCouleurLibelle == ox::kCouleurNonFixee) v.m_nCouleurLibelle = ox::gnCouleurParDefaut;
             if (v.pclGetOngletBase()) v.pclGetOngletBase()->InvalideTout(0, 0);
           }},
          {Property::BackgroundColour,
           [](CChampVolet& v, CValeur& resultat) { resultat.SetEntier(nValeurDepuisCouleur(v.m_nCouleurFond)); },
           [](CChampVolet& v, CValeur& valeur) {
             v.m_nCouleurFond = nCouleurDepuisValeur(nValeurEntier(valeur), v.m_nCouleurFondInitiale);
             v.AppliqueCouleurFond();
             if (v.pclGetOngletBase()) v.pclGetOngletBase()->InvalideTout(0, 0);
             v.InvalideTout(1, 0);
           }},
          // The state: the show bit makes the pane visible first; 2 hides the pane as well.
          {Property::State, [](CChampVolet& v, CValeur& resultat) { resultat.SetEntier(v.nGetEtatVolet()); },
           [](CChampVolet& v, CValeur& valeur) {
             int32_t nEtat = nValeurEntier(valeur);
             const ox::KeepAlive alive(v);
             if (nEtat & ox::kPaneStateShowBit) {
               v.SetVisibiliteVolet(true, false);
               nEtat &= ~ox::kPaneStateShowBit;
             }
             if (alive.Continue() && nEtat == ox::kStateHidden) v.SetVisibiliteVolet(false, false);
             if (alive.Continue() && nEtat >= 0 && nEtat < 5) v.SetEtatVolet(nEtat);
           }},
          {Property::InitialState, [](CChampVolet& v, CValeur& resultat) { resultat.SetEntier(v.m_nEtatInitial); },
           [](CChampVolet& v, CValeur& valeur) {
             const int32_t nEtat = nValeurEntier(valeur);
             if (nEtat < 5 && nEtat != 3) v.m_nEtatInitial = nEtat;
           }},
          {Property::Visible, [](CChampVolet& v, CValeur& resultat) { resultat.SetType1(v.bVisibleVolet() ? 1 : 0); },
           [](CChampVolet& v, CValeur& valeur) { v.SetVisibiliteVolet(bValeurBooleen(valeur) != 0, false); }},
          // The name as the program reads it: the tab's name and the pane's number.
          {Property::Name,
           [](CChampVolet& v, CValeur& resultat) {
             CChaine sNom;
             v.GetNomVolet(sNom);
             resultat.SetChaine(sNom.pszOuVide());
           },
           ox::kRefused},
          {Property::InitialVisible,
           [](CChampVolet& v, CValeur& resultat) { resultat.SetType1(v.m_bVisibleInitial ? 1 : 0); },
           [](CChampVolet& v, CValeur& valeur) { v.m_bVisibleInitial = bValeurBooleen(valeur) != 0; }},
      });
  return table;
}

// ---- Dynamic panes

HRESULT CVoletOnglet::hrCreeDynamique(CObjet** ppObjet) {
  return ox::hrCreeObjet<CVoletOnglet>(ppObjet, &CVoletOnglet::hrInitialise);
}

CVoletOnglet::CVoletOnglet() : m_pclParametres(new CListeValeurs()) {}

CVoletOnglet::~CVoletOnglet() {
  // The pane's window goes before its frame, which would otherwise take it along as its child.
  if (m_pclCadre) DetruitFenetre();
  LibereCadre();
  delete m_pclParametres;
}

const ox::PropertyTable& CVoletOnglet::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<CVoletOnglet>(
      CChampVolet::ProprietesClasse(),
      {
          // A floating pane's frame shows its caption, and shows or hides with it.
          {Property::Caption, [](CVoletOnglet& v, CValeur& resultat) { resultat.SetChaine(v.sLibelle().pszOuVide()); },
           [](CVoletOnglet& v, CValeur& valeur) {
             CValeur porteur;
             v.SetLibelle(pszValeurEnChaine(valeur, porteur));
             if (v.m_bFlottant && v.m_pclCadre && v.m_pclCadre->hGetHwnd())
               SetWindowTextW(v.m_pclCadre->hGetHwnd(), v.sLibelle().pszOuVide());
           }},
          {Property::Visible, [](CVoletOnglet& v, CValeur& resultat) { resultat.SetType1(v.bVisibleVolet() ? 1 : 0); },
           [](CVoletOnglet& v, CValeur& valeur) {
             const ox::KeepAlive alive(v);
             v.SetVisibiliteVolet(bValeurBooleen(valeur) != 0, false);
             if (alive.Continue() && v.m_bFlottant && v.m_pclCadre && v.m_pclCadre->hGetHwnd())
               ShowWindow(v.m_pclCadre->hGetHwnd(), v.bVisibleVolet() ? SW_SHOWNA : SW_HIDE);
           }},
          // The mark goes to every control inside the pane, whatever its depth.
          {Property::Checked, nullptr,
           [](CVoletOnglet& v, CValeur& valeur) {
             const bool bMarque = bValeurBooleen(valeur) != 0;
             ox::ReferenceSnapshot<CChamp> champs;
             v.Conteneur().CopieDescendants(champs);
             for (CChamp* pclChamp : champs) pclChamp->SetMarque(bMarque);
           }},
      });
  return table;
}

bool CVoletOnglet::bChargeFenetreInterne(const wchar_t* pszFenetre, const CListeValeurs* pclParametres,
                                         CXError* pclErreur) {
  SetParametres(pclParametres);
  if (!m_pclFenInterne) {
    CObjet* pclObjet = nullptr;
    if (FAILED(CChampFenInterne::hrCree(&pclObjet)) || !pclObjet) throw std::bad_alloc();
    m_pclFenInterne = static_cast<CChampFenInterne*>(pclObjet);
    Conteneur().AjouteChamp(m_pclFenInterne, ox::kOptionIndex);
    m_pclFenInterne->nLibereReference();
    const RECT& page = RectPage();
    m_pclFenInterne->SetPosition(0, 0);
    m_pclFenInterne->SetTaille(page.right - page.left, page.bottom - page.top);
    if (const HWND hWnd = hGetHwnd()) m_pclFenInterne->CreeFenetreSysteme(true, hWnd, nullptr);
  }
  // The pane keeps its parameters for its saved configuration; its internal window's initialisation takes them.
  return m_pclFenInterne->bChargeFenetre(pszFenetre, nullptr, pclParametres, pclErreur);
}

void CVoletOnglet::SetParametres(const CListeValeurs* pclParametres) {
  if (pclParametres)
    m_pclParametres->Copie(*pclParametres);
  else
    m_pclParametres->Vide();
}

bool CChampVolet::bUnChampMarque() { return Conteneur().bUnEnfantMarque(); }

bool CVoletOnglet::bUnChampMarque() {
  ox::ReferenceSnapshot<CChamp> champs;
  Conteneur().CopieDescendants(champs);
  for (CChamp* pclChamp : champs)
    if (pclChamp->EtatAffichage().nDrapeauxFenetre & ox::kWindowFlagMark) return true;
  return false;
}

bool CVoletOnglet::bEstNomVolet(const wchar_t* pszNom) {
  return pszNom && !sAlias().bVide() && _wcsicmp(sAlias().psz(), pszNom) == 0;
}

bool CVoletOnglet::bContientPoint(int32_t x, int32_t y) {
  if (!m_bFlottant) return CChampVolet::bContientPoint(x, y);
  const HWND hWnd = hGetHwnd();
  if (!hWnd) return false;
  // The pane's window in the coordinates of its tab's window, where the point is given.
  RECT rect{};
  GetWindowRect(hWnd, &rect);
  CChampOngletBase* pclOnglet = pclGetOngletBase();
  CChamp* pclFenetre = pclOnglet ? pclOnglet->pclGetChampFenetreMere() : nullptr;
  if (pclFenetre && pclFenetre->hGetHwnd())
    MapWindowPoints(nullptr, pclFenetre->hGetHwnd(), reinterpret_cast<POINT*>(&rect), 2);
  return PtInRect(&rect, POINT{x, y}) != FALSE;
}

bool CVoletOnglet::bDechargeFenetreInterne() { return !m_pclFenInterne || m_pclFenInterne->bLibereFenetre(); }

void CVoletOnglet::PlaceDans(const RECT& rect) {
  CChampVolet::PlaceDans(rect);
  if (m_pclFenInterne) m_pclFenInterne->SetTaille(rect.right - rect.left, rect.bottom - rect.top);
}
