// Finding rows by text or by value, the text shown for a row and the value of a row, and sorting the memory rows.
//
// A row text may carry escape sequences, each an ESC character and a letter: the list's own hidden value
// between two ESC 'K' marks and value parts between ESC 'V' marks; every other sequence is a style of the
// marked-up text drawing, whose plain text is what the row shows and what a search compares.
#include <string.h>
#include <wchar.h>
#include <wctype.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/values/value_readers.h"
#include "controls/base/control_warnings.h"
#include "controls/base/value_conversion.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "core/strings/text_compare.h"
#include "draw/markup/markup_drawing.h"
#include "draw/markup/markup_reading.h"

namespace {
constexpr wchar_t kEsc = ox::kEchappement;
// The comparison flags of CompareStringW that ignore case and non-spacing marks.
constexpr uint32_t kSansCasseNiAccents = NORM_IGNORECASE | NORM_IGNORENONSPACE;
constexpr uint32_t kFlagsDichotomie = 0x10001003;  // linguistic casing, string sort, no accents, no case
constexpr uint32_t kFlagsDichotomieStricte = SORT_STRINGSORT;
constexpr uint32_t kCasseLinguistique = 0x10000000;
// The bits that a list's sort option loses for a search that respects case and accents.
constexpr uint32_t kSortSansCasse = 0x4 | 0x10;
// The mode of the texts returned unchanged, sequences and all.
constexpr uint32_t kModeTexteBrut = 0x20000;
// The runtime's 32-bit integer type: a row number.
constexpr int32_t kTypeEntier = 8;

// The text between the mark ESC letter at `p` and the next one; false when the text has no such pair.
bool bPartieEntre(const wchar_t* p, wchar_t cLettre, const wchar_t*& pDebut, const wchar_t*& pFin) {
  for (; *p; ++p) {
    if (p[0] != kEsc || p[1] != cLettre) continue;
    pDebut = p + 2;
    for (const wchar_t* q = pDebut; *q; ++q)
      if (q[0] == kEsc && q[1] == cLettre) {
        pFin = q;
        return true;
      }
    return false;
  }
  return false;
}

bool bAEchappement(const wchar_t* psz) { return psz && wcschr(psz, kEsc) != nullptr; }

bool bEstBlancRecherche(wchar_t c) { return c != 0xA0 && iswspace(c); }

// Leading and trailing white space removed; the searched text keeps a non-breaking space.
void Rogne(CChaine& s, bool bGardeInsecable) {
  const wchar_t* p = s.pszOuVide();
  int32_t n = s.nLongueur();
  int32_t i = 0;
  auto bBlanc = [&](wchar_t c) { return bGardeInsecable ? bEstBlancRecherche(c) : iswspace(c) != 0; };
  while (i < n && bBlanc(p[i])) ++i;
  while (n > i && bBlanc(p[n - 1])) --n;
  CChaine rognee;
  rognee.AffecteN(p + i, n - i);
  s.AffecteChaine(rognee);
}

int32_t nSigne(int32_t n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

// The text that a row holds, null for none. The rows of a table, a tree table or a looper hold their cells in their
// data word, never a text: they give none.
const wchar_t* pszTexteDeLigne(CChampListe& liste, int64_t nLigne) {
  return nLigne == -1 || liste.pclGetChampTable() ? nullptr : liste.pszGetTexteLigne(nLigne);
}
}  // namespace

// The hidden value of a text, its escapes resolved: "\0" stands for nothing, "\\" for one backslash, "\n" for a
// line feed; a backslash before any other character stays.
bool ox::bValeurCacheeTexte(const wchar_t* pszTexte, CChaine& sValeur) {
  const wchar_t* pDebut = nullptr;
  const wchar_t* pFin = nullptr;
  if (!pszTexte || !bPartieEntre(pszTexte, L'K', pDebut, pFin)) return false;
  std::wstring s;
  s.reserve(static_cast<size_t>(pFin - pDebut));
  for (const wchar_t* p = pDebut; p < pFin; ++p) {
    if (*p == L'\\' && p + 1 < pFin) {
      if (p[1] == L'0') {
        ++p;
        continue;
      }
      if (p[1] == L'\\' || p[1] == L'n') {
        s.push_back(p[1] == L'n' ? L'\n' : L'\\');
        ++p;
        continue;
      }
    }
    s.push_back(*p);
  }
  sValeur.Affecte(s.c_str());
  return true;
}

// ---- Texts and values of rows

void CChampListe::GetTexteAfficheLigne(int64_t nLigne, CChaine& sTexte) {
  GetTexteAfficheLigne(nLigne, sTexte, ox::kExtraitSansSeparateurs, nullptr);
}

void CChampListe::GetTexteAfficheLigne(int64_t nLigne, CChaine& sTexte, uint32_t nMode, bool* pbSequences) {
  if (pbSequences) *pbSequences = false;
  const wchar_t* psz = pszTexteDeLigne(*this, nLigne);
  if (!psz) {
    sTexte.Affecte(L"");
    return;
  }
  if (!bAEchappement(psz) || nMode == kModeTexteBrut) {
    sTexte.Affecte(psz);
    return;
  }
  ExtraitTexteBalise(psz, sTexte, hGetFenetreParente(), nMode);
  if (!sTexte.psz()) sTexte.Affecte(L"");
  if (pbSequences) *pbSequences = true;
}

void CChampListe::GetValeurTexte(const wchar_t* pszTexte, CValeur& valeur, bool bSansCachee, uint32_t nMode) {
  CChaine s(pszTexte ? pszTexte : L"");
  CChaine sCachee;
  const wchar_t* pDebut = nullptr;
  const wchar_t* pFin = nullptr;
  if (m_bValeurCachee && !bSansCachee && ox::bValeurCacheeTexte(pszTexte, sCachee)) {
    s.AffecteChaine(sCachee);
  } else if (pszTexte && bPartieEntre(pszTexte, L'V', pDebut, pFin)) {
    // The first part, then the part between the next two marks when the text goes on.
    CChaine sParties;
    sParties.AffecteN(pDebut, static_cast<int32_t>(pFin - pDebut));
    const wchar_t* pDebut2 = nullptr;
    const wchar_t* pFin2 = nullptr;
    if (bPartieEntre(pFin + 2, L'V', pDebut2, pFin2)) sParties.AjouteN(pDebut2, static_cast<int32_t>(pFin2 - pDebut2));
    if (!sParties.psz()) sParties.Affecte(L"");
    s.AffecteChaine(sParties);
  }
  if (bAEchappement(s.psz())) {
    CChaine sSimple;
    ExtraitTexteBalise(s.psz(), sSimple, hGetFenetreParente(), nMode);
    s.Affecte(sSimple.pszOuVide());
  }
  valeur.SetChaine(s.pszOuVide());
}

void CChampListe::GetTexteComparaison(const wchar_t* pszTexte, CChaine& sResultat, bool bSansCachee, uint32_t nMode) {
  CValeur valeur;
  GetValeurTexte(pszTexte, valeur, bSansCachee, nMode);
  CValeur porteur;
  const wchar_t* psz = pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(nGetPageCodeListe()));
  sResultat.Affecte(psz ? psz : L"");
}

void CChampListe::GetValeurAffichee(int64_t nLigne, CValeur& valeur, uint32_t nMode) {
  CChaine s;
  GetTexteAfficheLigne(nLigne, s, nMode, nullptr);
  // An application that runs with 8-bit strings gets the text in the control's code page.
  SetTexteDansValeur(valeur, s.pszOuVide());
}

void CChampListe::GetValeurLigne(int64_t nLigne, CValeur& valeur, bool bTexteAffiche, uint32_t nMode) {
  if (bTexteAffiche) {
    GetValeurAffichee(nLigne, valeur, nMode);
    return;
  }
  if (m_nModeContenu == ox::kListRowsBound && !m_sRubriqueMemorisee.bVide() && m_bLigneVide && nLigne == 0) {
    GetValeurDeLigne(0, valeur, 0);
    return;
  }
  if (bSourceAvecValeur()) {
    bGetValeurMemoriseeLigne(nLigne, valeur);
    return;
  }
  const wchar_t* psz = pszTexteDeLigne(*this, nLigne);
  GetValeurTexte(psz ? psz : L"", valeur, false, nMode);
  // A combo box whose empty value is null reads an empty row text as null.
  if (m_pclComboProprietaire && m_pclComboProprietaire->m_bNullSiVide && bEstTypeChaine(valeur) &&
      bValeurTexteVide(valeur))
    valeur.AjouteDrapeaux(VAL_NULL);
}

void CChampListe::GetValeurVide(CValeur& valeur) {
  if (m_nModeContenu == ox::kListRowsInMemory || m_sRubriqueMemorisee.bVide()) {
    valeur.SetEntier(-1);
    return;
  }
  // The source tells the stored item's type: "no row" is 0 for a numeric item, else the empty text.
  CContexteQF* pclContexte = m_clLiaison.pclGetContexte();
  if (!pclContexte) pclContexte = pclGetSourceLiaison();
  int32_t nType = 0;
  int32_t nCle = 0;
  if (pclContexte &&
      pclContexte->bDecritRubrique(pszGetSourceRecherche(), m_sRubriqueMemorisee.pszOuVide(), &nType, &nCle) &&
      CLiaisonSource::bRubriqueNumerique(nType)) {
    valeur.SetEntier(0);
    return;
  }
  // An application that works with 8-bit strings gets an 8-bit empty text.
  valeur.SetChaine(L"");
  ConvertitValeurSelonMode(this, valeur);
}

int32_t CChampListe::nGetTypeValeur() {
  if (m_nModeContenu == ox::kListRowsInMemory || m_sRubriqueMemorisee.bVide()) return kTypeEntier;
  CValeur valeur;
  GetValeur(valeur);
  return valeur.nType();
}

// ---- Searching

int64_t CChampListe::nChercheTexte(const wchar_t* pszTexte, uint32_t nOptions, int64_t nDepuis) {
  CValeur valeur;
  valeur.SetChaine(pszTexte ? pszTexte : L"");
  return nChercheLigne(valeur, nOptions, nDepuis);
}

int64_t CChampListe::nChercheLigne(const CValeur& valeur, uint32_t nOptions, int64_t nDepuis) {
  if (m_nModeContenu == ox::kListRowsBound) {
    const CChaine& sRubrique = (nOptions & ox::kSearchIgnoreHidden) ? m_sRubriqueAffichee : m_sRubriqueParcours;
    return nChercheLigneLiee(sRubrique.pszOuVide(), valeur, nOptions & ox::kSearchWhole);
  }
  CValeur porteur;
  const wchar_t* psz = pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(nGetPageCodeListe()));
  if (!psz) return -1;
  return nChercheTexteMemoire(psz, nOptions, nDepuis);
}

int64_t CChampListe::nChercheTexteMemoire(const wchar_t* pszTexte, uint32_t nOptions, int64_t nDepuis) {
  // A table's rows hold no text to compare (`pszTexteDeLigne`): its own searches look in its columns.
  if (pclGetChampTable()) return -1;
  if (m_bTrie && !m_bValeurCachee && !(nOptions & ox::kSearchPlainText) && (nOptions & ox::kSearchWhole))
    return nChercheDichotomie(pszTexte, nOptions, nDepuis, false);
  if (nDepuis < 0) nDepuis = 0;
  CChaine sCherche(pszTexte ? pszTexte : L"");
  if (nOptions & ox::kSearchTrim) Rogne(sCherche, true);
  const wchar_t* pszSource = m_clLiaison.pszGetSource();
  if (pszSource && *pszSource && !m_sRubriqueMemorisee.bVide() &&
      !m_sRubriqueMemorisee.bEgalChaine(m_sRubriqueAffichee) && !(nOptions & ox::kSearchIgnoreHidden)) {
    // The rows show one item and hold another: the text is the value searched for.
    CValeur valeur;
    valeur.SetChaine(sCherche.pszOuVide());
    return nChercheLigneMemoireParValeur(valeur, nOptions);
  }
  const uint32_t nFlags = (nOptions & ox::kSearchExactCase) ? 0 : kSansCasseNiAccents;
  const wchar_t* pszCherche = sCherche.pszOuVide();
  const int32_t nLongueur = sCherche.nLongueur();
  const bool bEntier = (nOptions & ox::kSearchWhole) != 0;
  const uint32_t nModeSequences = (nOptions & ox::kSearchPlainText) ? ox::kExtraitSansSeparateurs : 0;
  const int32_t nLignes = m_tabLignes.nNombre();
  CChaine sLigne;
  for (int32_t i = static_cast<int32_t>(std::min<int64_t>(nDepuis, nLignes)); i < nLignes; ++i) {
    const wchar_t* psz = pszGetTexteLigne(i);
    if (!psz) continue;
    if (bAEchappement(psz) || (nOptions & ox::kSearchTrim)) {
      if (bAEchappement(psz))
        GetTexteComparaison(psz, sLigne, (nOptions & ox::kSearchIgnoreHidden) != 0, nModeSequences);
      else
        sLigne.Affecte(psz);
      if (nOptions & ox::kSearchTrim) Rogne(sLigne, false);
      psz = sLigne.pszOuVide();
    }
    // Plain texts are told equal or not without the system comparison, which costs many times more.
    const int32_t nSimple = nEgaliteTexteSimple(psz, pszCherche, bEntier ? -1 : nLongueur, nFlags != 0);
    if (nSimple == 1) return i;
    if (nSimple == 0) continue;
    const int32_t c =
        bEntier ? nCompareTexteVM(psz, pszCherche, nFlags) : nCompareTextes(psz, pszCherche, nLongueur, nFlags);
    if (c == 0) return i;
  }
  return -1;
}

int64_t CChampListe::nChercheDichotomie(const wchar_t* pszTexte, uint32_t nOptions, int64_t nDepuis, bool bPosition) {
  int32_t nOptionTri = -1;
  uint32_t nFlags = (nOptions & ox::kSearchExactCase) ? kFlagsDichotomieStricte : kFlagsDichotomie;
  if (nOptions & ox::kSearchWhole) {
    nOptionTri = nGetOptionsTri();
    if (nOptionTri != -1) {
      nFlags = static_cast<uint32_t>(nOptionTri);
      if (nOptions & ox::kSearchExactCase) nFlags &= ~kSortSansCasse;
    }
  }
  const bool bTexteSimple = nOptionTri != -1 && (nOptionTri & ox::kSortPlainText);
  CChaine sCherche(pszTexte ? pszTexte : L"");
  if (bTexteSimple) {
    if (bAEchappement(sCherche.psz())) {
      CChaine s;
      ExtraitTexteBalise(sCherche.psz(), s, hGetFenetreParente(), ox::kExtraitSansSeparateurs);
      sCherche.Affecte(s.pszOuVide());
    }
    nFlags &= ~ox::kSortPlainText;
  }
  const int64_t nTotal = m_tabLignes.nNombre();
  if (nTotal == 0) return bPosition ? 0 : -1;
  int64_t lo = std::max<int64_t>(nDepuis, 0);
  int64_t hi = nTotal - 1;
  if (lo > hi) return bPosition ? nTotal : -1;
  int64_t mid = (lo + hi) / 2;
  const wchar_t* pszCherche = sCherche.pszOuVide();
  const int32_t nLongueur = sCherche.nLongueur();
  CChaine sLigne;
  for (;;) {
    const wchar_t* psz = pszGetTexteLigne(mid);
    if (!psz) psz = L"";
    if (bAEchappement(psz)) {
      if (bTexteSimple)
        ExtraitTexteBalise(psz, sLigne, hGetFenetreParente(), ox::kExtraitSansSeparateurs);
      else
        GetTexteComparaison(psz, sLigne, true, ox::kExtraitSansSeparateurs);
      psz = sLigne.pszOuVide();
    }
    int32_t c;
    if (!(nOptions & ox::kSearchWhole))
      c = nCompareTextes(psz, pszCherche, nLongueur, nFlags | kCasseLinguistique);
    else if (nOptionTri == -1)
      c = nSigne(nCompareTexteVM(psz, pszCherche, nFlags));
    else
      c = nCompareTextes(psz, pszCherche, -1, nFlags);
    if (c == 0) return mid;
    if (c < 0)
      lo = mid;
    else
      hi = mid;
    if (lo != hi) {
      if (hi == lo + 1 && c < 0) {
        mid = hi;
        lo = lo + 1;
      } else {
        mid = (lo + hi) / 2;
      }
      continue;
    }
    return bPosition ? mid + (c < 0 ? 1 : 0) : -1;
  }
}

int64_t CChampListe::nChercheLigneLiee(const wchar_t* pszRubrique, const CValeur& valeur, uint32_t nOptions) {
  if (m_nModeContenu == ox::kListRowsInMemory) return -1;
  int64_t nPremiere = -1;
  int64_t nLigne = m_clLiaison.nCherche(pszRubrique, valeur, nOptions, &nPremiere);
  if ((nOptions & ox::kSearchBoundNoScroll) == ox::kSearchBoundNoScroll) return nLigne;
  if (nLigne != -1 && m_nModeContenu == ox::kListRowsBound) {
    if (m_bLigneVide) {
      ++nLigne;
      ++nPremiere;
    }
    // A list with several rows a line shows the found row's line from its start: the binding's window of records
    // moves back with the first row shown.
    if (nPremiere >= 0) AfficheLigneLiee(nDebutDeLigneAffichee(nPremiere));
  }
  return nLigne;
}

int64_t CChampListe::nChercheDebutTexte(const wchar_t* pszTexte, int64_t nDepuis, uint32_t nOptions) {
  if (!pszTexte || !*pszTexte) return -1;
  if (nOptions & ox::kSearchTrim) {
    // Blanks alone begin no text: trimmed to nothing, they would find the first row.
    CChaine sRogne(pszTexte);
    Rogne(sRogne, true);
    if (sRogne.bVide()) return -1;
  }
  int64_t nDe = std::max<int64_t>(nDepuis, 0);
  if ((nOptions & ox::kSearchAfterCurrent) && m_nModeContenu != ox::kListRowsBound) {
    const int64_t nCourante = nGetLigneEnCours();
    nDe = nCourante == -1 ? 0 : nCourante + 1;
  }
  if (m_nModeContenu == ox::kListRowsFromSource) ChargeLignesJusqua(-1);
  const uint32_t nRecherche =
      (nOptions & ~(ox::kSearchAfterCurrent | ox::kSearchNoSelect)) | ox::kSearchIgnoreHidden | ox::kSearchPlainText;
  int64_t r = nChercheTexte(pszTexte, nRecherche, nDe);
  if (r == -1 && !(nOptions & ox::kSearchExactCase)) {
    CChaine s(pszTexte);
    wchar_t* p = s.pszTampon();
    wchar_t& c = p[s.nLongueur() - 1];
    c = iswupper(c) ? static_cast<wchar_t>(towlower(c)) : static_cast<wchar_t>(towupper(c));
    r = nChercheTexte(s.psz(), nRecherche, nDe);
    if (r == -1) return -1;
  }
  if (r == -1) return -1;
  if (bLigneAvecAttributs(r)) r = nLigneSuivante(r, ox::kRowStepSkipAttributes | ox::kRowStepSkipAttributesToo | 0x10);
  if (r == -1) return -1;
  if (!(nOptions & ox::kSearchNoSelect)) SelectionneEtMontre(r);
  return r;
}

// ---- Sorting

void CChampListe::Trie(uint32_t nDrapeaux, int32_t nOptionTri) {
  if (m_nModeContenu == ox::kListRowsBound) return;
  if (nOptionTri != -1) m_nOptionTriCourante = nOptionTri;
  const int32_t n = m_tabLignes.nNombre();
  if (n > 1) {
    // The records are sorted through their old numbers, so that every stored row number can follow its row.
    std::vector<int32_t> ordre(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) ordre[static_cast<size_t>(i)] = i;
    const bool bCroissant = (nDrapeaux & ox::kSortAscending) != 0;
    // Equal rows keep their order.
    std::sort(ordre.begin(), ordre.end(), [&](int32_t a, int32_t b) {
      const int32_t c = nCompareLignes(a, b);
      if (c == 0) return a < b;
      return bCroissant ? c < 0 : c > 0;
    });
    ReordonneLignes(ordre.data());
  }
  m_nOptionTriCourante = -1;
  if (m_pclComboProprietaire && !(nDrapeaux & ox::kSortNoComboRefresh)) m_pclComboProprietaire->MajLigneCourante();
  if ((nDrapeaux & ox::kSortRedraw) && hGetHwnd()) Invalide(nullptr, 0);
}

void CChampListe::ReordonneLignes(const int32_t* pnOrdre) {
  const int32_t n = m_tabLignes.nNombre();
  std::vector<int64_t> nouvelle(static_cast<size_t>(n));
  CTableau<ox::RowRecord> tabTriees(m_tabLignes.nPas());
  tabTriees.Reserve(n);
  for (int32_t i = 0; i < n; ++i) {
    tabTriees.Ajoute(m_tabLignes[pnOrdre[i]]);
    nouvelle[static_cast<size_t>(pnOrdre[i])] = i;
  }
  m_tabLignes = std::move(tabTriees);
  struct Contexte {
    const std::vector<int64_t>& nouvelle;
    int64_t n;
  } contexte{nouvelle, n};
  RenumeroteLignes(
      [](const void* p, int64_t r) {
        const auto& c = *static_cast<const Contexte*>(p);
        return r >= 0 && r < c.n ? c.nouvelle[static_cast<size_t>(r)] : r;
      },
      &contexte);
}
