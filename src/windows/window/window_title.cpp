// The window's title and icons. Every change of the title goes through `SetTitre`, which derives the caption's
// title from the given text (project name, second-title prefix, modified marker) and applies it: a plain title goes
// to the window's own WM_SETTEXT and the system draws it; a tagged title (one holding ESC, marked up for the tagged
// text renderer) gives the system a plain text and is drawn over the caption by the library.
#include <ox220obj/vm_window_object.h>

#include "bridge/context/application_context.h"
#include "bridge/images/icon_files.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_type.h"
#include "controls/base/property.h"
#include "core/errors/error.h"
#include "core/system/desktop_composition.h"
#include "core/system/windows_version.h"
#include "core/text/host_texts.h"
#include "draw/context/drawing_context.h"
#include "draw/images/theme_loader.h"
#include "draw/markup/markup_drawing.h"
#include "draw/services/library_module.h"
#include "draw/text/text_style.h"
#include "windows/window/window.h"
#include "windows/window/window_description.h"
#include "windows/window/window_focus.h"
#include "windows/window/window_frame.h"
#include "windows/window/window_links.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_painting.h"
#include "windows/window/window_title.h"

namespace {
// The escape character that starts a mark-up in a text.
constexpr wchar_t kEchappement = 0x1B;
// A title that begins with this character asks for the second title in front of the rest.
constexpr wchar_t kPrefixeTitreSecondaire = 0x0004;
// The separator around the arguments of a tagged run.
constexpr wchar_t kSeparateurBalise = 0x1E;
// The project-name tokens, found only with this letter case.
constexpr const wchar_t* kJetonsNomProjet[] = {L"[%Nom du Projet%]", L"[%Project Name%]"};
// The modified marker of an MDI child's title.
constexpr const wchar_t* kMarqueModifie = L" *";
constexpr int32_t kLongueurMarqueModifie = 2;
// The MDI frame's suffix with its maximised child's title, and the host message of a running recording.
constexpr const wchar_t* kFormatSuffixeMdi = L" - [%s]";
constexpr uint32_t kMessageEnregistrement = 6426;
// The title label of a window without caption.
constexpr int32_t kTypeLibelle = ox::nIdType(ox::ControlType::Label);
constexpr uint32_t kOptionLibelleNonTitre = 0x20;
constexpr const wchar_t* kNomsLibelleTitre[] = {L"RADTITRE", L"RADTITLE"};
// Icon size kinds: large, small.
constexpr int32_t kIconeGrande = 1;
constexpr int32_t kIconePetite = 2;
// The library's own default icon.
constexpr WORD kIconeBibliotheque = 112;
constexpr int32_t kTaillePetiteIcone = 16;
constexpr int32_t kTailleGrandeIcone = 48;
// The tagged-text interpreter's plain-text mode, and the text kind of the window's marked-up drawing.
constexpr uint32_t kModeTextePlain = 0x1000;
constexpr uint32_t kGenreTexteFenetre = 3;

bool bContientBalise(const CChaine& texte) { return texte.nChercheCaractere(kEchappement) >= 0; }

bool bTitreBaliseDe(CFenetre* pclFenetre) { return pclFenetre && bContientBalise(pclFenetre->TitreIcones().sTitre); }
}  // namespace

void CFenetre::SetTitre(const wchar_t* pszTexte) {
  ox::WindowTitle& titre = m_titre;
  CChaine texte;
  texte.Affecte(pszTexte);
  if (bContientBalise(texte) && !bContientBalise(titre.sTitre)) titre.sTitreSecondaire.AffecteChaine(titre.sTitre);
  RemplaceNomProjet(texte);
  titre.sTitre.AffecteChaine(texte);
  PrefixeTitreSecondaire(texte.pszOuVide());
  MetAJourMarqueModifie();

  const HWND hFenetre = hGetHwnd();
  bool bBalise = bContientBalise(titre.sTitre);
  if (!bBalise && hFenetre && Mdi().bFilleMdi() && IsZoomed(hFenetre)) bBalise = bTitreBaliseDe(Mdi().pclPremierActif);
  if (bBalise) {
    AppliqueTitreBalise();
    return;
  }
  if (!hFenetre) return;
  SendMessageW(hFenetre, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(titre.sTitre.pszOuVide()));
  if (CChamp* pclLibelle = pclGetLibelleTitre()) {
    CValeur valeur(titre.sTitre.pszOuVide());
    pclLibelle->bSetProprieteParId(Property::Caption, valeur, nullptr);
  }
}

bool CFenetre::bPrendTitreCommun() {
  auto* pclObjet = static_cast<IObjetFenetreVM*>(m_liens.pclProjet);
  return pclObjet && pclObjet->bPrendTitreCommun() != 0;
}

void CFenetre::RemplaceNomProjet(CChaine& sTexte) {
  if (!gpclContexteApplication) return;
  bool bTrouve = false;
  for (const wchar_t* pszJeton : kJetonsNomProjet) bTrouve = bTrouve || sTexte.nCherche(pszJeton, 0) >= 0;
  if (!bTrouve) return;
  const CChaine nom = gpclContexteApplication->pszNomProjet();
  for (const wchar_t* pszJeton : kJetonsNomProjet) sTexte.Remplace(pszJeton, nom.pszOuVide());
}

void CFenetre::PrefixeTitreSecondaire(const wchar_t* pszTexte) {
  if (!pszTexte || pszTexte[0] != kPrefixeTitreSecondaire) return;
  ox::WindowTitle& titre = m_titre;
  const wchar_t* pszReste = pszTexte + 1;
  const bool bCadreSysteme = Cadre().nCadre == 0 || bModeCadreEtendu();
  if (titre.sTitreSecondaire.bVide() ||
      (bEstWindowsVista() && bAFenetreSysteme() && bRenduNonClientDWM() && bCadreSysteme)) {
    titre.sTitre.Affecte(pszReste);
    return;
  }
  // ESC "CGV(" 0x1E second title 0x1E ")" then the rest: the tagged run that puts the second title in front.
  CChaine balise;
  balise.AjouteCaractere(kEchappement);
  balise.Ajoute(L"C");
  balise.Ajoute(L"G");
  balise.Ajoute(L"V(");
  balise.AjouteCaractere(kSeparateurBalise);
  balise.Ajoute(titre.sTitreSecondaire.pszOuVide());
  balise.AjouteCaractere(kSeparateurBalise);
  balise.Ajoute(L")");
  balise.Ajoute(pszReste);
  titre.sTitre = std::move(balise);
}

void CFenetre::MetAJourMarqueModifie() {
  if (!Mdi().bFilleMdi()) return;
  CChaine& sTitre = m_titre.sTitre;
  const int32_t nLongueur = sTitre.nLongueur();
  const bool bMarque =
      nLongueur >= kLongueurMarqueModifie && sTitre.Droite(kLongueurMarqueModifie).bEgalSansCasse(kMarqueModifie);
  if (bMarque && !m_titre.bModifie)
    sTitre.Tronque(nLongueur - kLongueurMarqueModifie);
  else if (!bMarque && m_titre.bModifie)
    sTitre.Ajoute(kMarqueModifie);
}

void CFenetre::AppliqueTitreBalise() {
  ox::WindowTitle& titre = m_titre;
  const HWND hFenetre = hGetHwnd();
  CFenetre* pclCadreMdi = nullptr;
  if (hFenetre && Mdi().bFilleMdi() && IsZoomed(hFenetre) && bTitreBaliseDe(Mdi().pclPremierActif))
    pclCadreMdi = Mdi().pclPremierActif;
  if (hFenetre) {
    if (!::bThemeActif()) {
      CChaine affiche;
      GetTitreComplet(affiche);
      SetWindowTextW(hFenetre, affiche.pszOuVide());
    } else {
      if (bEstWindowsVista() && bRenduNonClientDWM() && bChargeDWM()) {
        const DWORD nPolitique = ox::kDwmNonClientRenderingDisabled;
        ox::bDwmSetAttribut(hFenetre, ox::kDwmNonClientRenderingPolicy, &nPolitique, sizeof(nPolitique));
      }
      CChaine texte;
      if (!titre.sTitreSecondaire.bVide())
        texte.AffecteChaine(titre.sTitreSecondaire);
      else
        CDessinTexteBalise::ExtraitTexte(titre.sTitre.pszOuVide(), texte, kModeTextePlain);
      // The default procedure only: the window's own WM_SETTEXT handling must not run for the plain text.
      DefWindowProcW(hFenetre, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(texte.pszOuVide()));
    }
  }
  ExecuteRafraichissementCadre();
  if (pclCadreMdi && pclCadreMdi->bAFenetreSysteme()) {
    POINT decalage{};
    pclCadreMdi->GetDecalageCadre(decalage);
    const RECT bande{-decalage.x, -decalage.y, pclCadreMdi->Geometrie().nLargeur - decalage.x, 0};
    pclCadreMdi->Redessine(&bande);
  }
  if (CChamp* pclLibelle = pclGetLibelleTitre()) {
    CValeur valeur(titre.sTitre.pszOuVide());
    pclLibelle->bSetProprieteParId(Property::Caption, valeur, nullptr);
  }
}

bool CFenetre::bTitreParLibelle() { return Cadre().bSansBordure(); }

CChamp* CFenetre::pclGetLibelleTitre() {
  if (!Cadre().bSansBordure()) return nullptr;
  std::vector<ox::Reference<CChamp>> champs;
  for (CChamp* pclChamp : FocusFenetre().lstChamps) champs.emplace_back(pclChamp);
  for (const ox::Reference<CChamp>& champ : champs) {
    if (champ->nGetTypeChamp() != kTypeLibelle || (champ->nGetOptionsLibelle() & kOptionLibelleNonTitre)) continue;
    for (const wchar_t* pszNom : kNomsLibelleTitre)
      if (champ->bEstNomme(pszNom)) return champ.Get();
  }
  return nullptr;
}

void CFenetre::GetTitreComplet(CChaine& sTitre) {
  sTitre.AffecteChaine(m_titre.sTitre);
  if (Mdi().bParentMdi()) {
    const HWND hClient = ox::hClientMdi(hGetHwnd());
    BOOL bAgrandie = FALSE;
    const HWND hActive =
        hClient ? reinterpret_cast<HWND>(SendMessageW(hClient, WM_MDIGETACTIVE, 0, LPARAM(&bAgrandie))) : nullptr;
    CChamp* pclActive = hActive ? CChamp::pclGetChampParHwnd(hActive) : nullptr;
    if (pclActive && bAgrandie && pclActive->nGetTypeChamp() == nGetType()) {
      CChaine suffixe;
      suffixe.Formate(kFormatSuffixeMdi, static_cast<CFenetre*>(pclActive)->TitreIcones().sTitre.pszOuVide());
      sTitre.Ajoute(suffixe.pszOuVide());
    }
  }
  if (m_titre.bEnregistrementVM) {
    CChaine message;
    if (bChargeTexteHote(&gstDescripteurModule, kMessageEnregistrement, message)) sTitre.Ajoute(message.pszOuVide());
  }
}

CChaine CFenetre::sGetTitre() {
  CChaine titre;
  titre.AffecteChaine(m_titre.sTitre);
  return titre;
}

const wchar_t* CFenetre::pszGetTitre() { return m_titre.sTitre.pszOuVide(); }

HICON CFenetre::hGetIconeDefaut(int32_t nGenre, int32_t& bPropre) {
  bPropre = 0;
  if (Liens().pclProjet) {
    // The application's icon in its executable: shared for the large kinds, a copy for the small one.
    if (const HICON hIcone = hChargeIconeApplication(nGenre, &bPropre)) return hIcone;
    bPropre = 0;
  }
  const int32_t nTaille = nGenre == kIconeGrande ? kTailleGrandeIcone : kTaillePetiteIcone;
  bPropre = 1;
  return static_cast<HICON>(
      LoadImageW(hInstanceBibliotheque(), MAKEINTRESOURCEW(kIconeBibliotheque), IMAGE_ICON, nTaille, nTaille, 0));
}

HICON CFenetre::hChargeIcone(int32_t& bPropre, int32_t nGenre) {
  bPropre = 0;
  const CChaine& sIcone = m_titre.sIcone;
  if (sIcone.bVide()) return nullptr;
  // The application's icon loader reads the icon file for the size kind; the one icon of older systems is a large
  // one. Without an application context, nothing loads.
  if (!gpclContexteApplication) return nullptr;
  // The name redirected as every picture name of the window is, when the redirection applies.
  CChaine sResolu;
  const wchar_t* pszIcone = bTraduitNomImage(sIcone.pszOuVide(), sResolu) ? sResolu.pszOuVide() : sIcone.pszOuVide();
  const int32_t nGenreFichier = nGenre == kIconePetite ? ox::kKindIconSmall : ox::kKindIconLargest;
  int32_t bAppelant = 0;
  const HICON hIcone =
      static_cast<HICON>(gpclContexteApplication->nChargeCurseur(pszIcone, nGenreFichier, nullptr, &bAppelant));
  if (hIcone) bPropre = bAppelant;
  return hIcone;
}

void CFenetre::DessineTexteBaliseDC(HDC hdc, const wchar_t* pszTexte, const RECT& rect, int32_t /*nInutilise*/) {
  if (!hdc || !pszTexte) return;
  CStyleTexte style;
  LOGFONTW police{};
  if (GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(police), &police)) style.SetPolice(police);
  // The window's own font when its native window has one.
  if (const HWND hFenetre = hGetHwnd()) {
    const HFONT hPolice = reinterpret_cast<HFONT>(SendMessageW(hFenetre, WM_GETFONT, 0, 0));
    if (hPolice && GetObjectW(hPolice, sizeof(police), &police)) style.SetPolice(police);
  }
  style.SetRect(rect);
  CDessinTexteBalise dessin(&style, pszTexte);
  dessin.SetCoupure(true);
  CContexteDessin contexte(hdc, POINT{}, 0);
  dessin.Dessine(&contexte, kGenreTexteFenetre, 0, &rect);
  contexte.LiberePeintre();
}

bool CFenetre::bRenduNonClientDWM() { return bAFenetreSysteme() && bRenduNCActif(); }

bool CFenetre::bModeCadreEtendu() {
  const RECT& marges = Cadre().rcMargesCadre;
  if (marges.left == 0 || marges.top == 0 || marges.right == 0 || marges.bottom == 0) return false;
  if (Mdi().bFilleMdi()) return Cadre().bFormePersonnalisee != 0;
  return Description().bCadreEtendu && bEstWindowsVista() && bCompositionDWMActive() && !Liens().bFenetreMarquee;
}
