// A window restyled by a style template: the choice of the application's template when the window is made, the
// runtime's internal windows, the copy of the template's look onto the window and its controls, the match of a
// control with its model control in the template, and the template's pictures.
#include <windows.h>

#include <cwchar>
#include <iterator>
#include <string>

#include <ox220obj/painter_image.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_measure.h"
#include "controls/base/control_services.h"
#include "controls/base/control_type.h"
#include "controls/base/control_warnings.h"
#include "controls/container/tab.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/files/file_system.h"
#include "core/objects/reference_snapshot.h"
#include "draw/elements/button_element.h"
#include "draw/elements/style_element.h"
#include "draw/elements/window_elements.h"
#include "draw/images/image_parameters.h"
#include "draw/services/module_buffer.h"
#include "windows/menu/menu.h"
#include "windows/templates/style_templates.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_menus.h"

using ox::GabaritTenu;

namespace {
// Flags of `CFenetre::AppliqueGabarit`.
constexpr int32_t kGabaritLeger = 0x1;  // the light application: look and controls, not the frame
constexpr int32_t kGabaritGarde = 0x2;  // keep the name and the companion
constexpr int32_t kTypeBouton = ox::nIdType(ox::ControlType::Button);
constexpr int32_t kTypeTable = ox::nIdType(ox::ControlType::Table);
constexpr int32_t kTypeTableHierarchique = ox::nIdType(ox::ControlType::HierarchicalTable);
constexpr int32_t kTypeOnglet = ox::nIdType(ox::ControlType::Tab);
// A push button model narrower than this fits any button; a button this wide takes any model.
constexpr int32_t kLargeurBoutonEtroit = 32;
// A push button model lower than its control by more than this is no model for it.
constexpr int32_t kEcartHauteurBouton = 10;
// Display modes of a background picture: at its own size; the mode that a window shaped by its picture takes.
constexpr int32_t kImageTailleReelle = 1, kImageDecoupee = 2;
// The model search modes by type: any control, or a visible one.
constexpr int32_t kModeTous = 0, kModeVisible = 1;

// The runtime's internal windows of the automatic features that may come from its component library.
constexpr const wchar_t* kFenetresInternes[] = {
    L"OmbrixLockApp",
    L"OmbrixXev_MdpExport",
    L"OmbrixXev_RaccourciBtn",
    L"OmbrixVex_BtnShortcut",
    L"OmbrixXev_FenetreAtteindreLigne",
    L"OmbrixXev_FenetreMinuterie",
    L"OmbrixXev_FenetreJournalQF",
    L"OmbrixVex_QFLogWindow",
    L"OmbrixXev_Entre2Bornes",
    L"OmbrixXev_Between2Bounds",
    L"OmbrixXev_Calculatrice",
    L"OmbrixVex_Calculator",
    L"OmbrixXev_EditTCD",
    L"OmbrixXEV_TCDSelPeriode",
    L"FEN_SelecteurCouleur",
    L"OmbrixXev_ParamImpressionTcd",
    L"OmbrixXEV_RechercherRemplacer",
    L"OmbrixXev_SelInterligne",
};

// A button style whose background adapts to the button's height: drawn in its second background mode, or from a
// nine-zone picture.
bool bFondBoutonEtirable(CChamp& bouton) {
  const auto* pclStyle = dynamic_cast<CElementStyleBouton*>(bouton.pclGetStyle());
  return pclStyle && (pclStyle->nModeFond == ox::kFondBouton2 || pclStyle->nModeFond == ox::kFondNeufZones);
}

bool bMemeTypeModele(int32_t a, int32_t b) {
  auto normal = [](int32_t t) { return t == kTypeTableHierarchique ? kTypeTable : t; };
  return normal(a) == normal(b);
}

// The text before the first ".", or all of it.
std::wstring sAvantPoint(const wchar_t* psz) {
  std::wstring s = psz ? psz : L"";
  const size_t n = s.find(L'.');
  return n == std::wstring::npos ? s : s.substr(0, n);
}

const wchar_t* pszNomStyle(CChamp& champ) {
  CElementStyle* pclStyle = champ.pclGetStyle();
  return pclStyle ? pclStyle->nom().pszOuVide() : L"";
}

// The virtual machine that serves the window's templates: its own, else the application's runtime.
IMachineVirtuelle* pclSourceGabarits(CFenetre& fenetre) {
  if (IMachineVirtuelle* pclVM = ox::ContexteExecution(fenetre)) return pclVM;
  return gpclContexteApplication ? gpclContexteApplication->pclGetRuntimeVM() : nullptr;
}
// Whether the user sizes the window through its message bar: a resizable window without border that wants a size
// grip, and is not maximised.
bool bTailleParBarreMessage(CFenetre& fenetre) {
  const ox::WindowFrame& cadre = fenetre.Cadre();
  if (!cadre.bRedimensionnable || !cadre.bSansBordure() || !fenetre.Menus().bPoigneeTaille) return false;
  const HWND hWnd = fenetre.hGetHwnd();
  return !hWnd || !IsZoomed(hWnd);
}

// The menu takes the look of the template's main menu: its style, and whether the library draws it (never while the
// application forces the classic menus).
void DonneStyleMenu(CMenu& menu, CMenu& modele) {
  menu.CopieStyle(modele.Style());
  const bool bClassiques = gpclContexteApplication && gpclContexteApplication->bEstMenusClassiques();
  menu.SetEtatStyle(bClassiques ? 0 : modele.nGetAspect());
}

// The window's main menu, and with `bAutres` the other menus it lists, take the template's menu look; the menu bar
// is drawn again.
void AppliqueStyleMenus(CFenetre& fenetre, CFenetre& gabarit, bool bAutres) {
  CMenu* pclModele = gabarit.Menus().pclMenuPrincipal;
  if (!pclModele) return;
  CMenu* pclMenu = fenetre.Menus().pclMenuPrincipal;
  if (pclMenu) DonneStyleMenu(*pclMenu, *pclModele);
  if (bAutres) {
    for (CMenu* pclAutre : fenetre.Menus().lstMenusSupplementaires)
      if (pclAutre) DonneStyleMenu(*pclAutre, *pclModele);
  }
  const HWND hWnd = fenetre.hGetHwnd();
  if (!hWnd || !pclMenu || pclMenu->nGetNbOptions() == 0) return;
  // The bar may change from the system's to the library's, or back.
  if (gpclContexteApplication && gpclContexteApplication->bEstMenusClassiques()) fenetre.AppliqueMenu();
  DrawMenuBar(hWnd);
  RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE);
}
}  // namespace

ox::CompagnonGabarit::~CompagnonGabarit() { Remplace(nullptr); }

void ox::CompagnonGabarit::Remplace(CFenetre* pclNouveau) {
  if (CFenetre* pclAncien = std::exchange(pclFenetre, pclNouveau)) pclAncien->nLibereReference();
}

// ---- The template's side: which of its controls is a control's model

bool CFenetre::bModeleCorrespond(CChamp* pclChamp, const wchar_t* pszNom) {
  if (!pclChamp || !pszNom) return false;
  if (_wcsicmp(sAvantPoint(pszNomStyle(*pclChamp)).c_str(), pszNom) == 0) return true;
  return _wcsicmp(pclChamp->pszGetNomModele(), pszNom) == 0;
}

CChamp* CFenetre::pclChercheModele(const wchar_t* pszNom, int32_t nType) {
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclModele : champs)
    if (bMemeTypeModele(pclModele->nGetType(), nType) && bModeleCorrespond(pclModele, pszNom)) return pclModele;
  return nullptr;
}

CChamp* CFenetre::pclChercheModeleParStyle(CChamp* pclChamp) {
  if (!pclChamp || !pclChamp->pclGetStyle()) return nullptr;
  const std::wstring sStyle = sAvantPoint(pszNomStyle(*pclChamp));
  if (sStyle.empty()) return nullptr;
  return pclChercheModele(sStyle.c_str(), pclChamp->nGetType());
}

CChamp* CFenetre::pclChercheModeleParType(CChamp* pclChamp, int32_t nMode) {
  if (!pclChamp) return nullptr;
  const int32_t nType = pclChamp->nGetType();
  SIZE tailleChamp{};
  pclChamp->GetTaille96(tailleChamp);
  const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
  for (CChamp* pclModele : champs) {
    if (!bMemeTypeModele(pclModele->nGetType(), nType)) continue;
    if (nType == kTypeBouton) {
      SIZE tailleModele{};
      pclModele->GetTaille96(tailleModele);
      if (tailleChamp.cx < kLargeurBoutonEtroit && tailleModele.cx >= kLargeurBoutonEtroit) continue;
      // A model much lower than the button fits it only when its background stretches to any height.
      if (tailleModele.cy + kEcartHauteurBouton < tailleChamp.cy && !bFondBoutonEtirable(*pclModele)) continue;
      // A button inside a container control takes the model as any other: no container refuses one.
    } else if (nType == kTypeOnglet) {
      // A tab takes only a model that lays its headers out the same way.
      const auto* pclOnglet = dynamic_cast<const CChampOnglet*>(pclChamp);
      const auto* pclOngletModele = dynamic_cast<const CChampOnglet*>(pclModele);
      if (pclOnglet && pclOngletModele && pclOnglet->nGenreBandeau() != pclOngletModele->nGenreBandeau()) continue;
    }
    if (nMode == kModeVisible && !pclModele->EtatAffichage().bVisibiliteInitiale) continue;
    return pclModele;
  }
  return nullptr;
}

CChamp* CFenetre::pclGetModele(CChamp* pclChamp) {
  if (CChamp* pclModele = pclChercheModeleParStyle(pclChamp)) return pclModele;
  if (CChamp* pclModele = pclChercheModeleParType(pclChamp, kModeVisible)) return pclModele;
  return pclChercheModeleParType(pclChamp, kModeTous);
}

void CFenetre::AppliqueModele(CChamp* pclChamp) {
  if (!pclChamp) return;
  if (CChamp* pclModele = pclGetModele(pclChamp)) CopieStyleModele(*pclChamp, *pclModele, 0);
}

// ---- The application window's side

void CFenetre::AppliqueGabaritChamp(CChamp* pclChamp) {
  const wchar_t* pszNom = m_liens.sNomGabarit.pszOuVide();
  CContexteApplication* pclCtx = gpclContexteApplication;
  // Without a template of its own, the window takes the application's current template. The application's title
  // is no template name, and the current template serves windows of a component project as well as the others.
  if (!*pszNom && pclCtx) pszNom = pclCtx->pszGabaritCourant();
  if (!*pszNom) return;
  const GabaritTenu gabarit{pclGetGabarit(pclSourceGabarits(*this), pszNom, nullptr)};
  if (!gabarit.p) return;
  gabarit.p->AppliqueModele(pclChamp);
}

bool CFenetre::bAppliqueModeleNomme(CChamp* pclChamp, const wchar_t* pszModele, const wchar_t* pszArgument,
                                    CXError* pclErreur) {
  IMachineVirtuelle* pclVM = pclSourceGabarits(*this);
  if (!pclVM || !pclChamp) return false;
  const wchar_t* pszNom = m_liens.sNomGabarit.bVide() && gpclContexteApplication
                              ? gpclContexteApplication->pszGabaritCourant()
                              : m_liens.sNomGabarit.pszOuVide();
  const GabaritTenu gabarit{pclGetGabarit(pclVM, pszNom, pclErreur)};
  if (!gabarit.p) return false;
  CChamp* pclModele = gabarit.p->pclChercheModele(pszModele, pclChamp->nGetType());
  if (!pclModele) {
    if (pclErreur)
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorModelNotFound, pszModele ? pszModele : L"",
                         pszArgument ? pszArgument : L"");
    return false;
  }
  CopieStyleModele(*pclChamp, *pclModele, 1);
  pclChamp->RafraichitCadre();
  pclChamp->Invalide(nullptr, 0);
  return true;
}

namespace {
// The drive and folder of a name text, then the picture's own file name and extension.
std::wstring sFichierDansDossierDe(const std::wstring& sTexteDossier, const std::wstring& sImage) {
  const size_t nFinDossier = sTexteDossier.find_last_of(L"\\/:");
  const std::wstring sDossier = nFinDossier == std::wstring::npos ? L"" : sTexteDossier.substr(0, nFinDossier + 1);
  const size_t nFinImage = sImage.find_last_of(L"\\/:");
  return sDossier + (nFinImage == std::wstring::npos ? sImage : sImage.substr(nFinImage + 1));
}
}  // namespace

bool ox::bResoutNomImageFenetre(CChamp& champ, CChaine& sNom) {
  auto* pclFenetre = dynamic_cast<CFenetre*>(&champ);
  if (!pclFenetre) pclFenetre = dynamic_cast<CFenetre*>(champ.Hierarchie().pclFenetreMere);
  if (!pclFenetre) return false;
  const CChaine& sTexte = pclFenetre->Liens().sTexteDescription;
  if (sTexte.bVide()) return false;
  if (!sNom.bVide()) sNom.Affecte(sFichierDansDossierDe(sTexte.pszOuVide(), sNom.pszOuVide()).c_str());
  return true;
}

void CFenetre::ResoutCheminImageGabarit(CValeur& valeur, CChaine& sChemin) {
  CValeur porteur;
  const std::wstring sTexte = pszValeurEnChaine(valeur, porteur);
  if (sTexte.empty()) {
    sChemin.Vide();
    return;
  }
  const CChaine& sNomTexte = m_liens.sTexteDescription;
  if (sNomTexte.bVide()) {
    sChemin.Affecte(sTexte.c_str());
    return;
  }
  const std::wstring sResultat = sFichierDansDossierDe(sNomTexte.pszOuVide(), sTexte);
  sChemin.Affecte(sResultat.c_str());
  // While the application is being tested, a picture that the application knows but that is missing from the
  // template's folder is worth a warning.
  IMachineVirtuelle* pclVM = pclSourceGabarits(*this);
  if (!pclVM || !pclVM->bAvertissementsActifs()) return;
  ox::TamponModule tampon;
  if (ox::bDemandeReussie(ox::pclDemandeFichier(*pclVM, sResultat.c_str(), tampon)) &&
      !bFichierExiste(sResultat.c_str()))
    ErreurAvertissement(this, false, ox::kWarningTemplateImageMissing, sResultat.c_str(), sNomTexte.pszOuVide());
}

bool CFenetre::bLitTailleImage(const wchar_t* pszImage, SIZE& taille) {
  taille = SIZE{};
  if (!pszImage || !*pszImage || !gpclContexteApplication) return false;
  IImagePeintre* pclImage = nullptr;
  const bool bLue =
      gpclContexteApplication->nChargeImageFichier(nullptr, pszImage, 0, &pclImage, &taille, 0, 0) != 0 && pclImage;
  if (pclImage) pclImage->nLibere();
  return bLue;
}

bool CFenetre::bTailleImageCadreEgale(const wchar_t* pszImage, const wchar_t* pszImageCadre) {
  if (!Cadre().bImageCadre) return true;
  if (!pszImageCadre || !*pszImageCadre) return false;
  SIZE tailleImage{}, tailleCadre{};
  const bool bImage = bLitTailleImage(pszImage, tailleImage);
  const bool bCadre = bLitTailleImage(Cadre().sImageCadre.pszOuVide(), tailleCadre);
  return bImage && bCadre && tailleImage.cx == tailleCadre.cx && tailleImage.cy == tailleCadre.cy;
}

// ---- A whole window restyled

bool CFenetre::bEstFenetreInterne() {
  if (m_liens.nGenreGabarit == ox::kTemplateKindInternal) return true;
  // TODO(bridge): the project's own list of internal windows is asked by name.
  if (!m_liens.bDeBibliotheque) return false;
  const wchar_t* pszNom = pszGetNom() ? pszGetNom() : L"";
  for (const wchar_t* pszInterne : kFenetresInternes)
    if (_wcsicmp(pszNom, pszInterne) == 0) return true;
  return false;
}

void CFenetre::AppliqueGabaritApplication() {
  // A toast keeps the look of its own window: no template applies to it.
  if (m_liens.nGenreGabarit == ox::kTemplateKindNone || pclGetToast() != nullptr) return;
  CContexteApplication* pclCtx = gpclContexteApplication;
  if (!pclCtx) return;
  pclCtx->LitOptionBoites();
  if (pclSourceGabarits(*this) && !pclCtx->sGetGabaritApplication().bVide()) {
    AppliqueGabarit(pclCtx->sGetGabaritApplication().pszOuVide(), 0, nullptr, nullptr);
  } else if (!pclCtx->sGetGabarit().bVide()) {
    AppliqueGabarit(pclCtx->sGetGabarit().pszOuVide(), 0, nullptr, nullptr);
  } else if (bEstFenetreInterne() && *pclCtx->pszGabaritCourant()) {
    AppliqueGabarit(pclCtx->pszGabaritCourant(), kGabaritLeger, nullptr, nullptr);
  }
}

bool CFenetre::AppliqueGabarit(const wchar_t* pszGabarit, int32_t nDrapeaux, const std::vector<CChamp*>* pChamps,
                               const wchar_t* pszCompagnon) {
  IMachineVirtuelle* pclVM = pclSourceGabarits(*this);
  if (!pclVM) return false;
  // The project's templates switched off: the window keeps its look, and that is no failure.
  if (pclVM->bGabaritsInactifs()) return true;
  const GabaritTenu gabarit{pclGetGabarit(pclVM, pszGabarit, nullptr)};
  if (!gabarit.p) {
    ErreurAvertissement(this, false, ox::kWarningTemplateNotFound, pszGabarit ? pszGabarit : L"");
    return false;
  }
  CFenetre& modele = *gabarit.p;
  if (nDrapeaux & kGabaritGarde) {
    m_liens.sNomGabarit.Affecte(pszGabarit);
    if (pszCompagnon && *pszCompagnon) {
      CFenetre* pclCompagnon = pclGetGabarit(pclVM, pszCompagnon, nullptr);
      m_liens.pclCompagnonGabarit.Remplace(pclCompagnon);
    }
  }
  const bool bSuspendu = bEstSuspendu();
  SuspendDessin(true);

  // The background colour.
  if (auto* pclStyle = dynamic_cast<CElementStyleFondFenetre*>(pclGetStyle()))
    if (auto* pclStyleModele = dynamic_cast<CElementStyleFondFenetre*>(modele.pclGetStyle()))
      pclStyle->fond.nCouleurFond = pclStyleModele->fond.nCouleurFond;

  // The background picture and its frame: taken when the template has no frame, or when the template's picture has
  // the size of the window's own frame picture (a window without a frame image takes any); otherwise the window
  // keeps its own. A cut-out template gives no picture to a plain window that has no frame of its own, but its
  // frame still applies.
  ox::WindowFrame& cadre = Cadre();
  const ox::WindowFrame& cadreModele = modele.Cadre();
  const bool bDecoupeRefusee = cadreModele.bFormePersonnalisee && !cadre.bFormePersonnalisee && cadre.nCadre == 0;
  if (!cadreModele.bImageCadre ||
      bTailleImageCadreEgale(cadreModele.sImageCadre.pszOuVide(), cadreModele.sImageCadre.pszOuVide())) {
    cadre.bImageCadre = cadreModele.bImageCadre;
    if (cadreModele.bImageCadre) cadre.imageCadre.Copie(cadreModele.imageCadre);
    if (!bDecoupeRefusee) cadre.sImageCadre.AffecteChaine(cadreModele.sImageCadre);
    ChargeImageCadre(1);
  }
  // The size grip, and how the background picture is displayed.
  Menus().bPoigneeTaille = modele.Menus().bPoigneeTaille;
  CParamImage* pclParamImage = pclGetHoteImageCadre();
  CParamImage* pclParamImageModele = modele.pclGetHoteImageCadre();
  if (pclParamImage && pclParamImageModele) pclParamImage->Copie(*pclParamImageModele);

  // A window that draws its own frame gives it up when the template's windows do not draw theirs.
  if (bCadreVerreEmule(0)) {
    if (!modele.Description().bCadreVista) Description().bCadreVista = 0;
    if (hGetHwnd()) RedessineCadre();
  }

  // The menus take the template's menu look.
  AppliqueStyleMenus(*this, modele, (nDrapeaux & kGabaritGarde) != 0);

  // The controls: each takes the style of its model in the template.
  if (pChamps) {
    for (CChamp* pclChamp : *pChamps) modele.AppliqueModele(pclChamp);
  } else {
    const ox::ReferenceSnapshot<CChamp> champs(FocusFenetre().lstChamps);
    for (CChamp* pclChamp : champs) modele.AppliqueModele(pclChamp);
  }
  LiberePalette();
  CreePalette();

  if (!(nDrapeaux & kGabaritLeger)) {
    // A window that the user sizes through its message bar takes the template's sizing frame.
    if (bTailleParBarreMessage(*this)) {
      const RECT ancien = cadre.rcMargesCadre;
      cadre.rcMargesCadre = cadreModele.rcMargesCadre;
      if (hGetHwnd() && !EqualRect(&ancien, &cadre.rcMargesCadre))
        SetWindowPos(hGetHwnd(), nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // A cut-out template whose picture shows at its own size gives the window the display mode of shaped windows.
    if (cadreModele.bFormePersonnalisee && pclParamImageModele && pclParamImage &&
        pclParamImageModele->nGetModeAffichage() == kImageTailleReelle)
      pclParamImage->SetModeAffichage(kImageDecoupee);
    if (!bDecoupeRefusee && cadre.bFormePersonnalisee != cadreModele.bFormePersonnalisee)
      SetFormePersonnalisee(cadreModele.bFormePersonnalisee != 0);
    else if (hGetHwnd())
      MetAJourRegion(true);
  } else if (cadreModele.bFormePersonnalisee) {
    // The light application of a cut-out template leaves no picture that would shape the window.
    cadre.sImageCadre.Vide();
    ChargeImageCadre(1);
  }
  ++m_liens.nGabaritsAppliques;

  SuspendDessin(bSuspendu);
  if (HWND hWnd = hGetHwnd()) {
    InvalidateRect(hWnd, nullptr, TRUE);
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  return true;
}

// ---- The application's templates

bool ox::bAppliqueGabaritTout(const wchar_t* pszGabarit, bool bFenetresGabarit) {
  CContexteApplication* pclCtx = gpclContexteApplication;
  if (!pclCtx) return false;
  if (bFenetresGabarit)
    pclCtx->SetGabaritFenetresGabarit(pszGabarit);
  else
    pclCtx->SetGabaritApplication(pszGabarit);
  if (!pszGabarit || !*pszGabarit) return true;
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres) {
    if (bFenetresGabarit && pclFenetre->Liens().nGabaritsAppliques <= 0) continue;
    if (!pclFenetre->AppliqueGabarit(pszGabarit, 0, nullptr, nullptr)) return false;
  }
  return true;
}
