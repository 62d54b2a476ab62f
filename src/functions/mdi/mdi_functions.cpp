// The language functions of the application's MDI frame: opening a child under an alias, the active child, the
// frame's name, the children in z-order, the MDI area's top margin, and arranging, closing, minimising or restoring
// them all.
#include "functions/mdi/mdi_functions.h"

#include <ox220obj/vm_runtime.h>

#include "core/errors/error_definitions.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "functions/opening/window_designation.h"
#include "functions/opening/window_opening_by_name.h"
#include "windows/window/open_windows.h"
#include "windows/window/window.h"
#include "windows/window/window_mdi.h"
#include "windows/window/window_opening.h"
#include "windows/window/window_remembered.h"
#include "windows/window/window_size.h"

namespace {

using ox::fn::Fonction;

// The first parameter of the window that function 83 opens: after its name, alias and title.
constexpr int32_t kPremierParametreFille = 4;

// The child windows of an MDI client in z-order, from the top.
template <typename Visiteur>
void ParcourtFenetresFilles(HWND hClient, Visiteur&& visiteur) {
  for (HWND h = hClient ? GetWindow(hClient, GW_CHILD) : nullptr; h;) {
    const HWND hSuivante = GetWindow(h, GW_HWNDNEXT);  // the visitor may close this one
    visiteur(h);
    h = hSuivante;
  }
}

// The name that the functions give a window: its alias when it has one, else its name.
const wchar_t* pszNomFenetre(CFenetre* pclFenetre) {
  return pclFenetre != nullptr ? pszOuVide(pclFenetre->pszGetNomOuAlias()) : L"";
}

// The MDI frame, or null after error 10004.
CFenetre* pclParentMDIOuErreur(CObjetComposante& appelant) {
  CFenetre* pclParent = pclParentMDI();
  if (pclParent == nullptr) SignaleErreur(appelant, ox::kErrorNoMdiFrame);
  return pclParent;
}

// ---- 83: opening a child

void sOuvreFilleMDINommee(CObjetComposante& appelant, CChaineVM& sResultat, CChaineVM sNom, const wchar_t* pszAlias,
                          const wchar_t* pszTitre) {
  const CChaine sAlias = sOuvreFilleMDI(appelant, sNom.pszTexte(), pszAlias, pszTitre, kPremierParametreFille, nullptr);
  sResultat.nAffecte(sAlias.pszOuVide());
}
void sOuvreFilleMDINom(CObjetComposante& a, CChaineVM& r, CChaineVM n) {
  sOuvreFilleMDINommee(a, r, n, nullptr, nullptr);
}
void sOuvreFilleMDIAlias(CObjetComposante& a, CChaineVM& r, CChaineVM n, const wchar_t* pszAlias) {
  sOuvreFilleMDINommee(a, r, n, pszAlias, nullptr);
}

// ---- 89: the active child

void sGetFilleMDIActive(CObjetComposante& appelant, CChaineVM& sResultat) {
  CFenetre* pclParent = pclParentMDIOuErreur(appelant);
  if (pclParent == nullptr) return;
  sResultat.nAffecte(pszNomFenetre(pclParent->pclGetFilleMDIActive(false)));
}

void sActiveFilleMDI(CObjetComposante& appelant, CChaineVM& sResultat, const wchar_t* pszNom) {
  CFenetre* pclParent = pclParentMDIOuErreur(appelant);
  if (pclParent == nullptr) return;
  CFenetre* pclFenetre = pclChercheFenetre(appelant, pszOuVide(pszNom));
  if (pclFenetre == nullptr) {
    SignaleErreur(appelant, ox::kErrorNoWindowOfThatName, pszOuVide(pszNom));
    return;
  }
  // The former name is taken before the activation changes it.
  sResultat.nAffecte(pszNomFenetre(pclParent->pclGetFilleMDIActive(false)));
  pclParent->ActiveFilleMDI(pclFenetre);
}

// ---- 176 and 202: the frame's name and the n-th child

void sGetNomParentMDI(CObjetComposante& /*appelant*/, CChaineVM& sResultat) {
  CFenetre* pclParent = pclParentMDI();
  sResultat.nAffecte(pclParent != nullptr ? pclParent->pszGetNom() : L"");
}

void sGetNiemeFilleMDI(CObjetComposante& /*appelant*/, CChaineVM& sResultat, int32_t n) {
  CFenetre* pclParent = pclParentMDI();
  if (pclParent == nullptr || n < 1) return;
  int32_t i = 0;
  HWND hTrouvee = nullptr;
  ParcourtFenetresFilles(pclParent->hGetClientMDI(), [&](HWND h) {
    if (++i == n) hTrouvee = h;
  });
  if (CFenetre* pclFille = pclGetFenetreParente(hTrouvee)) sResultat.nAffecte(pszNomFenetre(pclFille));
}

// ---- 201: the MDI area's top margin

// The frame's top margin before the call (0 without a frame); a new margin of 0 or more then replaces it.
int32_t nMargeHautZoneMDI(CObjetComposante& /*appelant*/, int32_t nMarge) {
  CFenetre* pclParent = pclParentMDI();
  if (pclParent == nullptr) return 0;
  RECT marges = pclParent->Taille().rcZoneChamps;
  const int32_t nAvant = marges.top;
  if (nMarge >= 0) {
    marges.top = nMarge;
    pclParent->SetZoneChamps(marges);
  }
  return nAvant;
}
int32_t nGetMargeHautZoneMDI(CObjetComposante& appelant) { return nMargeHautZoneMDI(appelant, -1); }

// ---- 58: arranging

// ASCII letters compare without case; anything else as it is.
bool bMotEst(const wchar_t* pszMot, const wchar_t* pszAttendu) {
  for (;; ++pszMot, ++pszAttendu) {
    const auto majuscule = [](wchar_t c) { return c >= L'a' && c <= L'z' ? wchar_t(c - L'a' + L'A') : c; };
    if (majuscule(*pszMot) != *pszAttendu) return false;
    if (*pszMot == 0) return true;
  }
}

void ArrangeFillesMDI(CObjetComposante& appelant, const wchar_t* pszOption) {
  CFenetre* pclParent = pclParentMDIOuErreur(appelant);
  if (pclParent == nullptr) return;
  const wchar_t* pszMot = pszOuVide(pszOption);
  const HWND hClient = pclParent->hGetClientMDI();
  if (bMotEst(pszMot, L"CASCADE")) {
    if (hClient) SendMessageW(hClient, WM_MDICASCADE, 0, 0);
  } else if (bMotEst(pszMot, L"MOSAIQUE") || bMotEst(pszMot, L"TILE")) {
    if (hClient) SendMessageW(hClient, WM_MDITILE, MDITILE_VERTICAL, 0);
  } else if (bMotEst(pszMot, L"MOSAIQUEH") || bMotEst(pszMot, L"TILEH")) {
    if (hClient) SendMessageW(hClient, WM_MDITILE, MDITILE_HORIZONTAL, 0);
  } else if (bMotEst(pszMot, L"ARRANGE")) {
    if (hClient) SendMessageW(hClient, WM_MDIICONARRANGE, 0, 0);
  } else if (bMotEst(pszMot, L"FERMETOUT") || bMotEst(pszMot, L"CLOSEALL")) {
    ParcourtFenetresFilles(hClient, [](HWND h) { SendMessageW(h, WM_CLOSE, 0, 0); });
  } else if (bMotEst(pszMot, L"ICONISETOUT") || bMotEst(pszMot, L"MINIMIZEALL")) {
    ParcourtFenetresFilles(hClient, [](HWND h) { ShowWindow(h, SW_MINIMIZE); });
  } else if (bMotEst(pszMot, L"RESTAURETOUT") || bMotEst(pszMot, L"RESTOREALL")) {
    pclParent->RestaureFillesMDI();
  } else {
    SignaleErreur(appelant, ox::kErrorUnknownOptionWord, pszMot);
  }
}

// ---- The table

using ox::fn::Syntaxe;
using ox::fn::SyntaxeVariable;
constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger, kTexte = ox::arg::kText,
                   kValeurTexte = ox::arg::kTextValue, kChaine = ox::arg::kString79;
constexpr uint32_t kNom = ox::arg::kWindowName;

constexpr DescSyntaxe k58[] = {Syntaxe<Fonction::kArrangeMdiChildren, ArrangeFillesMDI, kRien, kTexte>()};
constexpr DescSyntaxe k83[] = {
    Syntaxe<Fonction::kOpenNamedMdiChild, sOuvreFilleMDINom, kChaine, kNom>(),
    Syntaxe<Fonction::kOpenNamedMdiChild, sOuvreFilleMDIAlias, kChaine, kNom, kTexte>(),
    SyntaxeVariable<Fonction::kOpenNamedMdiChild, sOuvreFilleMDINommee, kChaine, kNom, kTexte, kValeurTexte>()};
constexpr DescSyntaxe k89[] = {Syntaxe<Fonction::kMdiActiveChild, sGetFilleMDIActive, kChaine>(),
                               Syntaxe<Fonction::kMdiActiveChild, sActiveFilleMDI, kChaine, kTexte>()};
constexpr DescSyntaxe k176[] = {Syntaxe<Fonction::kMdiFrameName, sGetNomParentMDI, kChaine>()};
constexpr DescSyntaxe k201[] = {Syntaxe<Fonction::kMdiTopMargin, nGetMargeHautZoneMDI, kEntier>(),
                                Syntaxe<Fonction::kMdiTopMargin, nMargeHautZoneMDI, kEntier, kEntier>()};
constexpr DescSyntaxe k202[] = {Syntaxe<Fonction::kNthMdiChild, sGetNiemeFilleMDI, kChaine, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kArrangeMdiChildren, k58), ox::fn::Ligne(Fonction::kOpenNamedMdiChild, k83),
    ox::fn::Ligne(Fonction::kMdiActiveChild, k89),     ox::fn::Ligne(Fonction::kMdiFrameName, k176),
    ox::fn::Ligne(Fonction::kMdiTopMargin, k201),      ox::fn::Ligne(Fonction::kNthMdiChild, k202),
};

}  // namespace

CFenetre* pclParentMDI() {
  ox::ReferenceSnapshot<CFenetre> fenetres;
  InstantaneFenetres(fenetres);
  for (CFenetre* pclFenetre : fenetres)
    if (pclFenetre->Mdi().bParentMdi()) return pclFenetre;
  return nullptr;
}

CChaine sOuvreFilleMDI(CObjetComposante& appelant, const wchar_t* pszNom, const wchar_t* pszAlias,
                       const wchar_t* pszTitre, int32_t nPremierParametre, const OptionsOuverture* pOptions) {
  CFenetre* pclParent = pclParentMDIOuErreur(appelant);
  if (pclParent == nullptr) return {};
  CChaine sAlias;
  if (pOptions != nullptr && !pOptions->sAlias.bVide())
    sAlias = pOptions->sAlias;
  else if (pszAlias != nullptr && *pszAlias != 0)
    sAlias.Affecte(pszAlias);
  else
    sAlias = sGenereAlias(appelant);
  CFenetre* pclFenetre = nullptr;
  try {
    pclFenetre = pclCreeFenetreTitree(&appelant, pszOuVide(pszNom), pclParent);
    if (pclFenetre == nullptr) throw _CXErrorModule1(ox::kErrorWindowNotFound, pszOuVide(pszNom));
    if (!pclFenetre->Mdi().bFilleMdi()) throw _CXErrorModule1(ox::kErrorNotAnMdiChild, pszOuVide(pszNom));
    if (pOptions != nullptr) AppliqueOptionsOuverture(*pclFenetre, *pOptions);
    pclFenetre->Ouverture().bDrapeauOuverture = 1;
    // The alias names the window as the application's code knows it, with every "." as "_".
    for (wchar_t* p = sAlias.pszTampon(); p != nullptr && *p != 0; ++p)
      if (*p == L'.') *p = L'_';
    pclFenetre->Memorisation().sAlias = sAlias;
    if (pszTitre != nullptr && *pszTitre != 0) pclFenetre->SetTitre(pszTitre);
    OuvreObjetFenetre(&appelant, *pclFenetre, nPremierParametre, appelant.pclGetVM(), false);
    // The frame's cached background no longer matches what its client shows.
    pclParent->LiberePixFond();
    if (const HWND hCadre = pclParent->hGetHwnd()) InvalidateRect(hCadre, nullptr, TRUE);
  } catch (const CXError& erreur) {
    if (pclFenetre != nullptr) pclFenetre->nLibereReference();
    ox::fn::RecueilleErreur(appelant, erreur);
    return {};
  }
  // The open child lives until its native window goes.
  if (pclFenetre->hGetHwnd() != nullptr)
    pclFenetre->SetLibereADestruction(true);
  else
    pclFenetre->nLibereReference();
  return sAlias;
}

namespace ox::fn {
extern const Famille kFamilleMDI = {"MDI windows", kLignes};
}  // namespace ox::fn
