// The language functions that build codes of the marked-up text syntax as strings: a code is the escape character
// followed by a capital letter, and these enclose their content between two such pairs.
#include <stdint.h>

#include <string>

#include <ox220obj/vm_object.h>

#include "bridge/vm/vm_string.h"
#include "core/errors/error.h"
#include "core/strings/wide_string.h"
#include "draw/fills/fill.h"
#include "draw/markup/markup_drawing.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/window/window.h"
#include "windows/window/window_links.h"

namespace {

using ox::fn::Fonction;

constexpr wchar_t kEchappement = L'\x1B';
constexpr wchar_t kCodeLitteral = L'K';
constexpr wchar_t kCodeTexte = L'V';
constexpr wchar_t kCodeLien = L'H';

// The content between two pairs of the code.
void EntoureCode(CChaineVM& sResultat, wchar_t cCode, const std::wstring& sContenu) {
  std::wstring s;
  s.reserve(sContenu.size() + 4);
  s += kEchappement;
  s += cCode;
  s += sContenu;
  s += kEchappement;
  s += cCode;
  sResultat.nAffecte(s.data(), static_cast<int64_t>(s.size()));
}

// 169: the K code around the text with its backslashes, line feeds and NUL characters escaped; the text is taken
// whole, NUL characters included.
void sEchappeTexteBalise(CObjetComposante&, CChaineVM& sResultat, void* pTexte) {
  const auto* pclTexte = static_cast<const CChaineVM*>(pTexte);
  std::wstring sEchappe;
  if (pclTexte != nullptr && pclTexte->pTexte() != nullptr) {
    const wchar_t* p = pclTexte->pTexte();
    const int64_t n = pclTexte->nLongueur();
    sEchappe.reserve(static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) {
      switch (p[i]) {
        case L'\\':
          sEchappe += L"\\\\";
          break;
        case L'\n':
          sEchappe += L"\\n";
          break;
        case L'\0':
          sEchappe += L"\\0";
          break;
        default:
          sEchappe += p[i];
          break;
      }
    }
  }
  EntoureCode(sResultat, kCodeLitteral, sEchappe);
}

// 163: the V code around the text.
void sTexteBaliseV(CObjetComposante&, CChaineVM& sResultat, const wchar_t* pszTexte) {
  EntoureCode(sResultat, kCodeTexte, pszTexte != nullptr ? pszTexte : L"");
}

// 332: the A code of a gradient fill, its description text in parentheses. An intermediate colour without a
// position stands at a third or halfway; the second one at two thirds, or halfway between the first and the end.
void sDegradeBalise(CObjetComposante&, CChaineVM& sResultat, int32_t nCouleur1, int32_t nCouleur2, int32_t nAngle,
                    int32_t nCouleur3, int32_t nPosition3, int32_t nCouleur4, int32_t nPosition4) {
  constexpr int32_t kAbsent = -1;
  constexpr int32_t kTiers = 33, kMoitie = 50, kDeuxTiers = 66, kFin = 100;
  CFond fond;
  fond.SetCouleur1(static_cast<uint32_t>(nCouleur1));
  fond.SetCouleur2(static_cast<uint32_t>(nCouleur2));
  fond.SetAngle(nAngle);
  if (nCouleur3 != kAbsent) {
    const int32_t nPosition =
        nPosition3 != kAbsent ? nPosition3 : (nCouleur4 != kAbsent && nPosition4 == kAbsent ? kTiers : kMoitie);
    fond.SetCouleurIntermediaire(0, static_cast<uint32_t>(nCouleur3), nPosition);
  }
  if (nCouleur4 != kAbsent) {
    const int32_t nPosition = nPosition4 != kAbsent   ? nPosition4
                              : nPosition3 == kAbsent ? kDeuxTiers
                                                      : nPosition3 + (kFin - nPosition3) / 2;
    fond.SetCouleurIntermediaire(1, static_cast<uint32_t>(nCouleur4), nPosition);
  }
  CChaine sDescription;
  fond.GetDescription(&sDescription);
  std::wstring s;
  s += kEchappement;
  s += L'A';
  s += L'(';
  s += sDescription.pszOuVide();
  s += L')';
  sResultat.nAffecte(s.data(), static_cast<int64_t>(s.size()));
}

void sDegrade2(CObjetComposante& a, CChaineVM& r, int32_t c1, int32_t c2) {
  sDegradeBalise(a, r, c1, c2, 0, -1, -1, -1, -1);
}
void sDegrade3(CObjetComposante& a, CChaineVM& r, int32_t c1, int32_t c2, int32_t n) {
  sDegradeBalise(a, r, c1, c2, n, -1, -1, -1, -1);
}
void sDegrade4(CObjetComposante& a, CChaineVM& r, int32_t c1, int32_t c2, int32_t n, int32_t c3) {
  sDegradeBalise(a, r, c1, c2, n, c3, -1, -1, -1);
}
void sDegrade5(CObjetComposante& a, CChaineVM& r, int32_t c1, int32_t c2, int32_t n, int32_t c3, int32_t p3) {
  sDegradeBalise(a, r, c1, c2, n, c3, p3, -1, -1);
}
void sDegrade6(CObjetComposante& a, CChaineVM& r, int32_t c1, int32_t c2, int32_t n, int32_t c3, int32_t p3,
               int32_t c4) {
  sDegradeBalise(a, r, c1, c2, n, c3, p3, c4, -1);
}
void sDegrade7(CObjetComposante& a, CChaineVM& r, int32_t c1, int32_t c2, int32_t n, int32_t c3, int32_t p3, int32_t c4,
               int32_t p4) {
  sDegradeBalise(a, r, c1, c2, n, c3, p3, c4, p4);
}

// 522: the text that the marked-up text interpreter makes of the text: its plain text, without separators or
// picture names.
void sTexteBaliseInterprete(CObjetComposante&, CChaineVM& sResultat, const wchar_t* pszTexte) {
  CChaine sTexte;
  CDessinTexteBalise::ExtraitTexte(pszTexte != nullptr ? pszTexte : L"", sTexte, ox::kExtraitSansSeparateurs);
  sResultat.nAffecte(sTexte.pszOuVide());
}

// A field of a link text: "&#" becomes "&##", then every comma "&#44", so that no field holds a comma.
std::wstring EchappeChampLien(const wchar_t* pszTexte) {
  std::wstring s(pszTexte != nullptr ? pszTexte : L"");
  for (size_t at = 0; (at = s.find(L"&#", at)) != std::wstring::npos; at += 3) s.replace(at, 2, L"&##");
  for (size_t at = 0; (at = s.find(L',', at)) != std::wstring::npos; at += 4) s.replace(at, 1, L"&#44");
  return s;
}

// 645: the H code of a link: the displayed text, the index of the object in the running window's list of link
// objects, the parameter text and the integer; the empty text without a running window. A null object is no
// entry of the list: its link designates nothing (-1).
void sLienBalise(CObjetComposante& appelant, CChaineVM& sResultat, const wchar_t* pszTexte, OXMOT nObjet,
                 const wchar_t* pszParametre, int32_t nEntier) {
  sResultat.nAffecte(L"");
  CFenetre* pclFenetre = pclGetFenetreCourante(appelant);
  if (pclFenetre == nullptr) return;
  auto* pclObjet = reinterpret_cast<IObjetVM*>(nObjet);
  const int32_t nIndice = pclObjet != nullptr ? pclFenetre->Liens().objetsLiens.nEnregistre(pclObjet) : -1;
  std::wstring sContenu = EchappeChampLien(pszTexte);
  sContenu += L',';
  sContenu += std::to_wstring(nIndice);
  sContenu += L',';
  sContenu += EchappeChampLien(pszParametre);
  sContenu += L',';
  sContenu += std::to_wstring(nEntier);
  EntoureCode(sResultat, kCodeLien, sContenu);
}
void sLienBalise2(CObjetComposante& a, CChaineVM& r, const wchar_t* t, OXMOT o) { sLienBalise(a, r, t, o, L"", 0); }
void sLienBalise3(CObjetComposante& a, CChaineVM& r, const wchar_t* t, OXMOT o, const wchar_t* p) {
  sLienBalise(a, r, t, o, p, 0);
}

// ---- The table

using ox::fn::Syntaxe;
constexpr uint32_t kChaine = ox::arg::kString82, kChaine79 = ox::arg::kString79, kEntier = ox::arg::kInteger,
                   kTexteValeur = ox::arg::kTextValue, kChaineParAdresse = ox::arg::kOptional | ox::arg::kString82,
                   kProcedure = 0x8D, kTexteValeurOptionnel = ox::arg::kOptional | ox::arg::kTextValue;

constexpr DescSyntaxe k163[] = {Syntaxe<Fonction::kMarkupText, sTexteBaliseV, kChaine, kTexteValeur>()};
constexpr DescSyntaxe k169[] = {Syntaxe<Fonction::kMarkupLiteral, sEchappeTexteBalise, kChaine, kChaineParAdresse>()};

constexpr DescSyntaxe k332[] = {
    Syntaxe<Fonction::kMarkupGradient, sDegrade2, kChaine79, kEntier, kEntier>(),
    Syntaxe<Fonction::kMarkupGradient, sDegrade3, kChaine79, kEntier, kEntier, kEntier>(),
    Syntaxe<Fonction::kMarkupGradient, sDegrade4, kChaine79, kEntier, kEntier, kEntier, kEntier>(),
    Syntaxe<Fonction::kMarkupGradient, sDegrade5, kChaine79, kEntier, kEntier, kEntier, kEntier, kEntier>(),
    Syntaxe<Fonction::kMarkupGradient, sDegrade6, kChaine79, kEntier, kEntier, kEntier, kEntier, kEntier, kEntier>(),
    Syntaxe<Fonction::kMarkupGradient, sDegrade7, kChaine79, kEntier, kEntier, kEntier, kEntier, kEntier, kEntier,
            kEntier>()};

constexpr DescSyntaxe k522[] = {Syntaxe<Fonction::kMarkupInterpreted, sTexteBaliseInterprete, kChaine, kTexteValeur>()};

constexpr DescSyntaxe k645[] = {
    Syntaxe<Fonction::kMarkupLink, sLienBalise2, kChaine, kTexteValeur, kProcedure>(),
    Syntaxe<Fonction::kMarkupLink, sLienBalise3, kChaine, kTexteValeur, kProcedure, kTexteValeurOptionnel>(),
    Syntaxe<Fonction::kMarkupLink, sLienBalise, kChaine, kTexteValeur, kProcedure, kTexteValeurOptionnel, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kMarkupText, k163),     ox::fn::Ligne(Fonction::kMarkupLiteral, k169),
    ox::fn::Ligne(Fonction::kMarkupGradient, k332), ox::fn::Ligne(Fonction::kMarkupInterpreted, k522),
    ox::fn::Ligne(Fonction::kMarkupLink, k645),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleBalises = {"marked-up text codes", kLignes};
}  // namespace ox::fn
