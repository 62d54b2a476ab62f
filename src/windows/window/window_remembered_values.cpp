// The runtime's built-in boxes recognised by their window names, and the window's list of the controls whose
// remembering of their value was set for them ("ListeMemoriserValeur"), which the window walks at the start of its
// use so that each of them reads its choice again.
#include <windows.h>

#include <string>
#include <vector>

#include <ox220obj/activity_module.h>

#include "controls/base/root_object.h"
#include "core/strings/wide_string.h"
#include "windows/window/window.h"
#include "windows/window/window_links.h"

namespace {

// The built-in message, question and dialog boxes, the two message boxes among them, and the groupware login.
constexpr const wchar_t* kBoitesIntegrees[] = {L"OmbrixMessageBox", L"OmbrixQuestionDefaut", L"OmbrixDialogBox",
                                               L"OmbrixMobileDialogBox", L"OmbrixMobileMessageBox"};
constexpr const wchar_t* kBoitesMessage[] = {L"OmbrixMessageBox", L"OmbrixMobileMessageBox"};
constexpr wchar_t kFenetreLogin[] = L"FEN_LBU_Login";

// The setting of the window that lists the controls, one name a line.
constexpr wchar_t kParametreListe[] = L"ListeMemoriserValeur";
constexpr wchar_t kSeparateurListe = L'\n';
constexpr wchar_t kRetourChariot = L'\r';
constexpr wchar_t kSeparateurNom = L'.';

// Equal when the ASCII letters differ only in case; every other character compares as it is.
bool bMemeNomAscii(const wchar_t* pszA, const wchar_t* pszB) {
  const auto minuscule = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? wchar_t(c - L'A' + L'a') : c; };
  for (;; ++pszA, ++pszB) {
    if (minuscule(*pszA) != minuscule(*pszB)) return false;
    if (!*pszA) return true;
  }
}

template <size_t N>
bool bNomParmi(const wchar_t* pszNom, const wchar_t* const (&noms)[N]) {
  for (const wchar_t* pszCandidat : noms)
    if (bMemeNomAscii(pszNom, pszCandidat)) return true;
  return false;
}

// The elements of a list, without their carriage returns; empty elements are skipped.
std::vector<std::wstring> ElementsListe(const wchar_t* pszListe) {
  std::vector<std::wstring> elements;
  std::wstring courant;
  for (const wchar_t* p = pszListe ? pszListe : L"";; ++p) {
    if (*p == kSeparateurListe || !*p) {
      if (!courant.empty()) elements.push_back(std::move(courant));
      courant.clear();
      if (!*p) break;
    } else if (*p != kRetourChariot) {
      courant.push_back(*p);
    }
  }
  return elements;
}

}  // namespace

// ---- Built-in boxes

bool CFenetre::bEstBoiteMessage() { return bNomParmi(pszGetNom(), kBoitesIntegrees); }

bool CFenetre::bEstBoiteMessageSimple() { return bNomParmi(pszGetNom(), kBoitesMessage); }

bool CFenetre::bEstFenetreLogin() { return bMemeNomAscii(pszGetNom(), kFenetreLogin); }

// ---- The list of remembered values

void CVisiteurLitMemoriserValeur::Visite(CChamp& champ) { champ.LitMemoriserValeur(); }

void CFenetre::MemoriseValeurListe(CChamp* pclChamp) {
  if (!pclChamp) return;
  CChaine sNomChamp, sNomFenetre;
  pclChamp->GetNomComplet(sNomChamp);
  if (sNomChamp.bVide()) return;
  GetNomComplet(sNomFenetre);
  // The name relative to the window: what follows the window's name and its separator.
  const int32_t nDebut = sNomFenetre.nLongueur() + 1;
  const std::wstring sRelatif = nDebut < sNomChamp.nLongueur() ? std::wstring(sNomChamp.pszOuVide() + nDebut) : L"";
  if (sRelatif.empty()) return;

  const wchar_t* pszCle = pszGetNomSauvegarde();
  CChaine sListe;
  nChargeParametreTexte(pszCle, kParametreListe, sListe);
  bool bPresent = false;
  for (const std::wstring& sElement : ElementsListe(sListe.pszOuVide())) bPresent = bPresent || sElement == sRelatif;
  if (!bPresent) {
    if (!sListe.bVide()) sListe.AjouteCaractere(kSeparateurListe);
    sListe.Ajoute(sRelatif.c_str());
  }
  SauveParametreTexte(pszCle, kParametreListe, sListe.pszOuVide());
}

void CFenetre::ParcourtValeursMemorisees(ox::ControlVisitor& visiteur) {
  // While the window's activity link is on, the activity module keeps the list; otherwise the window's setting does.
  CChaine sListe;
  if (m_liens.bActiveQRV && m_liens.pclFenetreQRV) {
    const wchar_t* pszListe = m_liens.pclFenetreQRV->pszGetValeursMemorisees();
    if (!pszListe) return;
    sListe.Affecte(pszListe);
  } else if (!nChargeParametreTexte(pszGetNomSauvegarde(), kParametreListe, sListe)) {
    return;
  }
  for (const std::wstring& sNom : ElementsListe(sListe.pszOuVide())) {
    if (CChamp* pclChamp = pclChercheChampVM(sNom.c_str())) visiteur.Visite(*pclChamp);
  }
}

CChamp* CFenetre::pclChercheChampVM(const wchar_t* pszNom) {
  // The names are those that the window's code knows its controls by: a control of the window, or of a
  // container, as "Container.Control".
  if (!m_liens.pclProjet || !pszNom || !*pszNom) return nullptr;
  CObjet* pclCourant = this;
  const wchar_t* pszReste = pszNom;
  while (pclCourant && *pszReste) {
    const wchar_t* pszFin = wcschr(pszReste, kSeparateurNom);
    const std::wstring sPartie = pszFin ? std::wstring(pszReste, pszFin) : std::wstring(pszReste);
    CObjet* pclTrouve = sPartie.empty() ? nullptr : pclCourant->pclChercheEnfant(sPartie.c_str(), ox::kFindChildren);
    if (pclTrouve == pclCourant) pclTrouve = nullptr;
    pclCourant = pclTrouve;
    pszReste = pszFin ? pszFin + 1 : pszReste + sPartie.size();
  }
  if (!pclCourant) return nullptr;
  // A column stands for the control that shows it.
  CChamp* pclChamp = pclCourant->pclCommeChamp();
  return pclChamp ? pclChamp : pclCourant->pclGetChamp();
}
