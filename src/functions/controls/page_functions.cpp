// The language functions on the pages of a paged internal-window control: pages added, inserted, deleted and
// counted, the page shown, the previous and next page, and the pages read again from the bound source. The program
// numbers pages from 1.
#include <stdint.h>

#include <wchar.h>

#include <algorithm>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/container/internal_window.h"
#include "core/errors/error_definitions.h"
#include "draw/effects/value_list.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/opening/window_opening_by_name.h"

namespace {

using ox::fn::Fonction;

// The first further argument of the calls that add a page (after the control and the window), and of the call that
// inserts one (after the control, the position and the window).
constexpr int32_t kPremierParametreAjout = 2;
constexpr int32_t kPremierParametreInsertion = 3;
// The options of the refresh from the source.
constexpr wchar_t kRelitSource[] = L"I";
constexpr wchar_t kRelitSurPage[] = L"P";
constexpr wchar_t kSansRelecture[] = L"*";
// The refresh modes of the binding: the pages read again, and read again keeping the page shown.
constexpr int32_t kRelectureSimple = 1;
constexpr int32_t kRelecturePage = 2;

// The paged control that the argument designates, or null after the error: 7299 for a control that is no internal
// window, 10474 for one without pages. A page control stands for its paging host.
CChampFenInterne* pclVerifieFenInternePages(CObjetComposante& appelant, CObjet* pclObjet) {
  CChamp* pclChamp = pclObjet != nullptr ? pclObjet->pclCommeChamp() : nullptr;
  auto* pclFenInterne = dynamic_cast<CChampFenInterne*>(pclChamp);
  if (pclFenInterne == nullptr) {
    SignaleErreurMessage(appelant, pclChamp, ox::kInternalWindowTypeText);
    return nullptr;
  }
  if (CChampFenInterne* pclHote = pclFenInterne->pclGetHotePagination()) return pclHote;
  if (pclFenInterne->bEstHotePages()) return pclFenInterne;
  SignaleErreur(appelant, ox::kErrorInternalWindowNoPages, pszOuVide(pclFenInterne->pszGetNom()));
  return nullptr;
}

// Whether the program may change the pages: not those that come from the bound source (10479).
bool bPagesModifiables(CObjetComposante& appelant, CChampFenInterne& champ) {
  if (!champ.bPagesDeSource()) return true;
  SignaleErreur(appelant, ox::kErrorInternalWindowPagesShown, pszOuVide(champ.pszGetNom()));
  return false;
}

// The call's further arguments from the index on.
void LitParametres(CObjetComposante& appelant, int32_t nPremier, CListeValeurs& parametres) {
  for (int32_t n = nPremier; n <= ox::kLastWindowParameter; ++n) {
    CValeur valeur;
    if (!bLitParametreAppel(appelant, n, valeur)) break;
    parametres.Ajoute(valeur);
  }
}

// The window that a page is to show, when a description of that name exists.
bool bFenetreInterneExiste(CObjetComposante& appelant, const wchar_t* pszNom) {
  IMachineVirtuelle* pclSource = appelant.pclGetVM();
  if (!pclSource && gpclContexteApplication) pclSource = gpclContexteApplication->pclGetRuntimeVM();
  return bDescriptionFenetreInterneTrouvee(pszNom, pclSource);
}

const wchar_t* pszMot(OXMOT nMot) { return pszOuVide(reinterpret_cast<const wchar_t*>(nMot)); }

// 527: appends a page showing the window; its number, 0 when nothing was added.
int32_t nFenInterneAjoutePage(CObjetComposante& appelant, CObjet* pclObjet, OXMOT nFenetre) {
  CChampFenInterne* pclChamp = pclVerifieFenInternePages(appelant, pclObjet);
  if (pclChamp == nullptr || !bPagesModifiables(appelant, *pclChamp)) return 0;
  CListeValeurs parametres;
  LitParametres(appelant, kPremierParametreAjout, parametres);
  const wchar_t* pszFenetre = pszMot(nFenetre);
  if (!bFenetreInterneExiste(appelant, pszFenetre)) return 0;
  return pclChamp->nAjoutePage(pszFenetre, &parametres) + 1;
}

// 565: inserts a page at the position (the front for a position below 1).
void FenInterneInserePage(CObjetComposante& appelant, CObjet* pclObjet, int32_t nPosition, OXMOT nFenetre) {
  CChampFenInterne* pclChamp = pclVerifieFenInternePages(appelant, pclObjet);
  if (pclChamp == nullptr || !bPagesModifiables(appelant, *pclChamp)) return;
  CListeValeurs parametres;
  LitParametres(appelant, kPremierParametreInsertion, parametres);
  const wchar_t* pszFenetre = pszMot(nFenetre);
  if (!bFenetreInterneExiste(appelant, pszFenetre)) return;
  pclChamp->InserePage(pszFenetre, std::max(nPosition - 1, 0), &parametres);
}

// 528: the number of pages.
int32_t nNombrePages(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampFenInterne* pclChamp = pclVerifieFenInternePages(appelant, pclObjet);
  if (pclChamp == nullptr) return 0;
  // A control whose pages come from its bound source counts the source's records, read as pages or not yet.
  return pclChamp->nGetNbPagesSource();
}

// 529: the page shown, or a page to show (clamped to the pages).
int32_t nPageCourante(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampFenInterne* pclChamp = pclVerifieFenInternePages(appelant, pclObjet);
  return pclChamp != nullptr ? pclChamp->nGetPageCourante() + 1 : 0;
}
void AffichePageNumero(CObjetComposante& appelant, CObjet* pclObjet, int32_t nPage) {
  if (CChampFenInterne* pclChamp = pclVerifieFenInternePages(appelant, pclObjet)) pclChamp->AllerPage(nPage - 1);
}

// 530 and 531: slides to the previous or the next page.
bool bPagePrecedente(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampFenInterne* pclChamp = pclVerifieFenInternePages(appelant, pclObjet);
  return pclChamp != nullptr && pclChamp->nPageSuivantePrecedente(0) != 0;
}
bool bPageSuivante(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampFenInterne* pclChamp = pclVerifieFenInternePages(appelant, pclObjet);
  return pclChamp != nullptr && pclChamp->nPageSuivantePrecedente(1) != 0;
}

// 532: deletes the current page, or the numbered one (0 and -1 mean the current page).
bool bSupprimePageNumero(CObjetComposante& appelant, CObjet* pclObjet, int32_t nPage) {
  CChampFenInterne* pclChamp = pclVerifieFenInternePages(appelant, pclObjet);
  if (pclChamp == nullptr || !bPagesModifiables(appelant, *pclChamp)) return false;
  return pclChamp->bSupprimePage(nPage == -1 ? -1 : nPage - 1);
}
bool bSupprimePageCourante(CObjetComposante& appelant, CObjet* pclObjet) {
  return bSupprimePageNumero(appelant, pclObjet, -1);
}

// 533: deletes every page.
void SupprimeToutesPages(CObjetComposante& appelant, CObjet* pclObjet) {
  CChampFenInterne* pclChamp = pclVerifieFenInternePages(appelant, pclObjet);
  if (pclChamp == nullptr || !bPagesModifiables(appelant, *pclChamp)) return;
  pclChamp->SupprimeToutesPages();
}

// 535: the pages read again from the bound source ("I"), keeping the page shown ("P"), not at all ("*"), or the
// page of the source's current record shown (any other option).
void FenInterneRelitSource(CObjetComposante& appelant, CObjet* pclObjet, const wchar_t* pszOption) {
  CChampFenInterne* pclChamp = pclVerifieFenInternePages(appelant, pclObjet);
  if (pclChamp == nullptr) return;
  const wchar_t* pszTexte = pszOuVide(pszOption);
  if (wcscmp(pszTexte, kRelitSource) == 0) {
    pclChamp->bRelitSource(kRelectureSimple);
  } else if (wcscmp(pszTexte, kRelitSurPage) == 0) {
    const int32_t nPage = pclChamp->nGetPageCourante();
    pclChamp->bRelitSource(kRelecturePage);
    if (nPage != -1) pclChamp->AllerPage(nPage);
  } else if (wcscmp(pszTexte, kSansRelecture) != 0) {
    const int32_t nPage = pclChamp->nPageElementCourant();
    if (nPage != -1) pclChamp->AllerPage(nPage);
  }
}
void FenInterneRelitImmediat(CObjetComposante& appelant, CObjet* pclObjet) {
  FenInterneRelitSource(appelant, pclObjet, kRelitSource);
}

using ox::fn::Syntaxe;
using ox::fn::SyntaxeVariable;
constexpr uint32_t kAucun = ox::arg::kNone, kEntier = ox::arg::kInteger, kBooleen = ox::arg::kBoolean,
                   kTexte = ox::arg::kText, kChamp = ox::arg::kControlDesignation, kMotFenetre = 0x5B;

constexpr DescSyntaxe k527[] = {
    SyntaxeVariable<Fonction::kInternalWindowAddPage, nFenInterneAjoutePage, kEntier, kChamp, kMotFenetre>()};
constexpr DescSyntaxe k528[] = {Syntaxe<Fonction::kInternalWindowPageCount, nNombrePages, kEntier, kChamp>()};
constexpr DescSyntaxe k529[] = {Syntaxe<Fonction::kInternalWindowPage, AffichePageNumero, kAucun, kChamp, kEntier>(),
                                Syntaxe<Fonction::kInternalWindowPage, nPageCourante, kEntier, kChamp>()};
constexpr DescSyntaxe k530[] = {Syntaxe<Fonction::kInternalWindowPreviousPage, bPagePrecedente, kBooleen, kChamp>()};
constexpr DescSyntaxe k531[] = {Syntaxe<Fonction::kInternalWindowNextPage, bPageSuivante, kBooleen, kChamp>()};
constexpr DescSyntaxe k532[] = {
    Syntaxe<Fonction::kInternalWindowDeletePage, bSupprimePageCourante, kBooleen, kChamp>(),
    Syntaxe<Fonction::kInternalWindowDeletePage, bSupprimePageNumero, kBooleen, kChamp, kEntier>()};
constexpr DescSyntaxe k533[] = {
    Syntaxe<Fonction::kInternalWindowDeleteAllPages, SupprimeToutesPages, kAucun, kChamp>()};
constexpr DescSyntaxe k535[] = {
    Syntaxe<Fonction::kInternalWindowRereadSource, FenInterneRelitImmediat, kAucun, kChamp>(),
    Syntaxe<Fonction::kInternalWindowRereadSource, FenInterneRelitSource, kAucun, kChamp, kTexte>()};
constexpr DescSyntaxe k565[] = {
    SyntaxeVariable<Fonction::kInternalWindowInsertPage, FenInterneInserePage, kAucun, kChamp, kEntier, kMotFenetre>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kInternalWindowAddPage, k527),
    ox::fn::Ligne(Fonction::kInternalWindowPageCount, k528),
    ox::fn::Ligne(Fonction::kInternalWindowPage, k529),
    ox::fn::Ligne(Fonction::kInternalWindowPreviousPage, k530),
    ox::fn::Ligne(Fonction::kInternalWindowNextPage, k531),
    ox::fn::Ligne(Fonction::kInternalWindowDeletePage, k532),
    ox::fn::Ligne(Fonction::kInternalWindowDeleteAllPages, k533),
    ox::fn::Ligne(Fonction::kInternalWindowRereadSource, k535),
    ox::fn::Ligne(Fonction::kInternalWindowInsertPage, k565),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamillePagesFenInterne = {"internal-window pages", kLignes};
}  // namespace ox::fn
