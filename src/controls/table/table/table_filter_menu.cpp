// The header's filter menu of a column: the filter kinds that its kind of cells offers, the values that it holds, its
// check-box and rating options, and the commands that set, type or remove the column's condition. The values that a
// menu offered are kept with the menu, and the command chosen reads its value from that list.
#include <windows.h>

#include <stdint.h>

#include <algorithm>

#include <wchar.h>

#include <string>
#include <unordered_set>

#include <ox220obj/vm_runtime.h>
#include <ox220obj/window_description_request.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value_readers.h"
#include "bridge/vm/vm_services.h"
#include "controls/base/control_services.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/simple/rating/rating.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_data_source.h"
#include "controls/table/table/table_menu_commands.h"
#include "controls/table/table/table_titles_layout.h"
#include "core/strings/text_compare.h"
#include "windows/menu/menu.h"
#include "windows/menu/menu_option.h"
#include "windows/templates/style_templates.h"

namespace {
using namespace ox::table_menu;

// How long the value list of a menu may take to collect, and how many values it offers.
constexpr DWORD kDureeMaxValeursMs = 2000;
constexpr size_t kNbValeursMax = kValeursListeMax;
// The modes of the collection: for the menu, or for the command.
constexpr int32_t kModeMenu = 1;
constexpr int32_t kModeCommande = 2;
// The label's marks of the check-box options.
constexpr wchar_t kMarqueCochee[] = L"\t\u2611";
constexpr wchar_t kMarqueDecochee[] = L"\t\u2610";
// One star of a rating option.
constexpr wchar_t kEtoile[] = L"\u272D ";
// The between window of the automatic features, under its English name (taken when the project knows it) and its
// French one, and the runtime's built-in that opens a window modally.
constexpr wchar_t kFenetreBornes[] = L"OmbrixXev_Between2Bounds";
constexpr wchar_t kFenetreBornesFrancais[] = L"OmbrixXev_Entre2Bornes";
constexpr int32_t kFamilleFenetres = 1;
constexpr int32_t kFonctionOuvreModale = 1;
constexpr int32_t kModeOuvertureBornes = 0;
// The version level of the virtual machine from which a text column's filter offers the empty value.
constexpr uint32_t kNiveauFiltreValeurVide = 18;
// The header zones that open the filter menu.
constexpr int32_t kZoneBoutonFiltre = ox::kTableZoneTitleButton;

// A filter kind offered in the filter sub-menu, and the classes of columns that it is offered for.
enum Offre : uint32_t { kTous = 0, kTexte = 1, kOrdre = 2 };
struct GenreMenu {
  int32_t nTexte;
  int32_t nGenre;
  uint32_t nOffre;
};
constexpr GenreMenu kGenresEgal[] = {{kTextFilterEqual, ox::kFilterEqual, kTous},
                                     {kTextFilterStartsWith, ox::kFilterStartsWith, kTexte},
                                     {kTextFilterContains, ox::kFilterContains, kTexte},
                                     {kTextFilterEndsWith, ox::kFilterEndsWith, kTexte}};
constexpr GenreMenu kGenresOrdre[] = {{kTextFilterGreater, ox::kFilterGreater, kOrdre},
                                      {kTextFilterGreaterOrEqual, ox::kFilterGreaterOrEqual, kOrdre},
                                      {kTextFilterLess, ox::kFilterLess, kOrdre},
                                      {kTextFilterLessOrEqual, ox::kFilterLessOrEqual, kOrdre}};
constexpr GenreMenu kGenresDifferent[] = {{kTextFilterDifferent, ox::kFilterDifferent, kTous},
                                          {kTextFilterNotStartsWith, ox::kFilterNotStartsWith, kTexte},
                                          {kTextFilterNotContains, ox::kFilterNotContains, kTexte},
                                          {kTextFilterNotEndsWith, ox::kFilterNotEndsWith, kTexte}};

void AjouteSeparateurUnique(CMenu* pclMenu) {
  if (!pclMenu) return;
  const int32_t n = pclMenu->nGetNbOptions();
  if (n == 0 || pclMenu->pclGetOption(n - 1)->bSeparateur()) return;
  pclMenu->AjouteSeparateur(ox::kPositionFin);
}

// Texts compared without regard to the case of A to Z.
struct CleSansCasse {
  size_t operator()(const std::wstring& s) const {
    std::wstring t = s;
    for (wchar_t& c : t)
      if (c >= L'A' && c <= L'Z') c = wchar_t(c - L'A' + L'a');
    return std::hash<std::wstring>()(t);
  }
};
struct EgalSansCasse {
  bool operator()(const std::wstring& a, const std::wstring& b) const {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      wchar_t x = a[i], y = b[i];
      if (x >= L'A' && x <= L'Z') x = wchar_t(x - L'A' + L'a');
      if (y >= L'A' && y <= L'Z') y = wchar_t(y - L'A' + L'a');
      if (x != y) return false;
    }
    return true;
  }
};

CChaine sTexteCondition(const ox::CConditionFiltre* pclCondition) {
  CChaine s;
  if (!pclCondition) return s;
  CValeur porteur;
  s.Affecte(pszValeurTexte(pclCondition->valeur, porteur, nullptr));
  return s;
}
}  // namespace

// ---- The filter's operations on a column

bool CChampTable::bAvecGroupesColonnes() { return bTitresDisposes(); }

int32_t CChampTable::nGetColonneMenu(int32_t nColonne) { return bIndiceColonneValide(nColonne) ? nColonne : -1; }

int32_t CChampTable::nGetOperateurFiltreDefaut(int32_t nColonne) {
  // A bound table's source filters its records: the table offers no default command.
  if (!bIndiceColonneValide(nColonne) || nGetModeContenu() == ox::kListRowsBound) return 0;
  // No column carries a default command of its own: the table's applies to every column that it suits.
  const int32_t nGenre = m_nGenreFiltreDefaut;
  if (nGenre == -1 || !bOperateurFiltreApplicable(nGenre, nColonne)) return 0;
  return nGenre;
}

bool CChampTable::bOperateurFiltreApplicable(int32_t nCommande, int32_t nColonne) {
  if (nCommande == -1 || nCommande == 0) return true;
  if (nCommande < ox::kFilterEqual || nCommande > ox::kFilterLessOrEqual || !bIndiceColonneValide(nColonne))
    return false;
  if (nCommande == ox::kFilterEqual || nCommande == ox::kFilterDifferent) return true;
  CColonne& colonne = *m_tabColonnes[nColonne];
  if (nCommande < ox::kFilterGreater) return colonne.bEstTexte();
  return colonne.bEstNumerique() || colonne.bEstDateHeure();
}

void CChampTable::SetFiltre(int32_t nColonne, int32_t nGenre, const CValeur& valeur) {
  if (!bIndiceColonneValide(nColonne)) return;
  if (m_bEnSaisie) TermineSaisieCellule(0);
  FiltreColonne(nColonne, nGenre, valeur);
}

void CChampTable::SupprimeFiltre(int32_t nColonne) { SupprimeFiltreColonne(nColonne); }

// ---- The commands of the filter menu

void CChampTable::SupprimeFiltreColonne() {
  const int32_t nColonne = nGetColonneMenu(m_tabEtatMenuXev[0]);
  FermeSaisieEntete();
  if (!bIndiceColonneValide(nColonne)) return;
  bool bSansReserve = false;
  if (m_filtre.bSupprime(nColonne)) {
    // A bound table never sets rows aside; the store of a memory table holds every row, the visible ones too.
    bSansReserve = nGetModeContenu() == ox::kListRowsBound || !m_bReserveActive ||
                   m_tabLignesEcartees.nNombre() <= m_tabLignes.nNombre();
    AppliqueFiltre();
    if (hGetHwnd()) InvalideTout(0);
  }
  m_saisieEntete.bFrappeSaisie = false;
  m_saisieEntete.nGenre = nGetOperateurFiltreDefaut(nColonne);
  // Without rows set aside to put back, the rows come from their source again.
  if (bSansReserve) RechargeDepuisLiaison(ox::kReloadRows, nullptr, 0);
}

void CChampTable::FiltreValeurListe(int32_t nIdentifiant) {
  const int32_t nColonne = nGetColonneMenu(m_tabEtatMenuXev[0]);
  if (!bIndiceColonneValide(nColonne)) return;
  CValeur valeur;
  if (nIdentifiant == kIdValeurVide) {
    valeur.SetChaine(L"");
    SetFiltre(nColonne, ox::kFilterEqual, valeur);
    return;
  }
  const int32_t nIndice = nIdentifiant - kIdValeurListe;
  if (nIndice < 0 || nIndice >= kValeursListeMax) return;
  if (m_tabColonnes[nColonne]->nGetTypeCellule() == ox::kColumnKindCheckBox) {
    valeur.SetChaine(nIndice == 0 ? L"1" : L"0");
    SetFiltre(nColonne, ox::kFilterEqual, valeur);
    return;
  }
  // The value that the menu offered at that place: its list is the menu's own, not one collected again.
  std::vector<std::wstring> valeurs;
  if (m_menu.nColonneValeurs == nColonne) {
    valeurs = m_menu.tabValeurs;
  } else {
    RempliValeursColonne(nColonne, valeurs, kModeCommande);
  }
  if (size_t(nIndice) >= valeurs.size()) return;
  valeur.SetChaine(valeurs[size_t(nIndice)].c_str());
  SetFiltre(nColonne, ox::kFilterEqual, valeur);
}

void CChampTable::FiltreNotation(int32_t nIdentifiant) {
  const int32_t nColonne = nGetColonneMenu(m_tabEtatMenuXev[0]);
  if (!bIndiceColonneValide(nColonne)) return;
  const int32_t nEtoiles = nIdentifiant - kIdNotation + 1;
  if (nEtoiles < 1 || nEtoiles > kEtoilesMax) return;
  SetFiltre(nColonne, ox::kFilterEqual, CValeur(static_cast<double>(nEtoiles)));
}

void CChampTable::DebutSaisieFiltre(int32_t nGenre) {
  const int32_t nColonne = nGetColonneMenu(m_tabEtatMenuXev[0]);
  if (!bIndiceColonneValide(nColonne)) return;
  const ox::KeepAlive alive(*this);
  SupprimeFiltre(nColonne);
  if (!alive.Continue()) return;
  m_saisieEntete.bFrappeSaisie = true;
  m_saisieEntete.nGenre = nGenre;
  if (!OuvreSaisieEntete(nColonne, -1, false, ox::kTableHeaderEntryFilter) || !alive.Continue()) return;
  // "=" and "!=" filter at once on the value that the entry opens with.
  if (nGenre == ox::kFilterEqual || nGenre == ox::kFilterDifferent) ValideSaisieFiltre(nColonne, -1, false, 1);
}

void CChampTable::RechercheDansColonne() {
  const int32_t nColonne = nGetColonneMenu(m_tabEtatMenuXev[0]);
  if (!bIndiceColonneValide(nColonne)) return;
  const ox::KeepAlive alive(*this);
  SupprimeFiltre(nColonne);
  if (!alive.Continue()) return;
  m_saisieEntete.nGenre = 0;
  m_saisieEntete.bFrappeSaisie = false;
  OuvreSaisieEntete(nColonne, -1, false, ox::kTableHeaderEntrySearch);
}

void CChampTable::ValideSaisieFiltre(int32_t nColonne, int32_t nLigneEntete, bool bGroupe, uint32_t nOptions) {
  static bool sbEnCours = false;
  if (!dynamic_cast<CChampSaisie*>(m_pclChampEntete) || !m_pclChampEntete->hGetHwnd() || sbEnCours ||
      !bIndiceColonneValide(nColonne))
    return;
  const bool bLiee = m_nModeContenu == ox::kListRowsBound;
  if (bLiee) {
    // A bound table reads its rows as the user types: the keys already queued reach the entry first, so that the
    // condition holds the whole text typed.
    const ox::KeepAlive alive(*this);
    sbEnCours = true;
    AttendFrappeSuivante();
    sbEnCours = false;
    if (!alive.Continue()) return;
  }
  auto* pclEntete = dynamic_cast<CChampSaisie*>(m_pclChampEntete);
  if (!pclEntete || !pclEntete->hGetHwnd() || !bIndiceColonneValide(nColonne)) return;
  // The entry's value, not its text: a masked entry gives the value that its text stands for.
  CValeur valeur;
  pclEntete->GetValeur(valeur);
  CValeur porteur;
  const wchar_t* pszValeur = valeur.nCode() == 0 ? L"" : pszValeurEnChaine(valeur, porteur);
  const bool bVide = !pszValeur || !*pszValeur;
  if ((nOptions & 1) && bLiee && bVide) return;
  if (!m_saisieEntete.bFrappeSaisie && bVide) {
    SupprimeFiltre(nColonne);
    return;
  }
  if (bVide) valeur.SetChaine(L"");
  // Typed over a group's header, the condition holds when one of the group's columns passes.
  if (bGroupe && bAvecGroupesColonnes()) {
    const int32_t nDerniere = std::min(nColonne + nGetNbColonnesGroupe(nColonne, nLigneEntete), m_nNbColonnes) - 1;
    if (m_bEnSaisie) TermineSaisieCellule(0);
    FiltrePlageColonnes(nColonne, nDerniere, m_saisieEntete.nGenre, valeur);
    return;
  }
  SetFiltre(nColonne, m_saisieEntete.nGenre, valeur);
}

int32_t CChampTable::nGetNbColonnesGroupe(int32_t nColonne, int32_t nLigneEntete) {
  CDispositionTitres* pclGroupes = m_pclDispositionTitres;
  if (!pclGroupes || !bIndiceColonneValide(nColonne) || nLigneEntete < 0 || nLigneEntete >= pclGroupes->nGetNbLignes())
    return 1;
  int32_t n = 0;
  for (int32_t p = nGetPositionAffichageColonne(nColonne); p >= 0 && p < pclGroupes->nGetNbColonnes(); ++p) {
    CCelluleTitre* pclCellule = pclGroupes->pclGetCellule(p, nLigneEntete);
    if (!pclCellule) break;
    const uint32_t nDrapeaux = pclCellule->nDrapeaux;
    pclCellule->Libere();
    ++n;
    if (!(nDrapeaux & ox::kTitleMergedRight)) break;
  }
  return std::max(n, 1);
}

void CChampTable::FiltreEntreDeuxBornes() {
  const int32_t nColonne = nGetColonneMenu(m_tabEtatMenuXev[0]);
  if (!bIndiceColonneValide(nColonne)) return;
  // The window takes the bounds as the column's edit takes its values: with its input mask and display format.
  CColonne& colonne = *m_tabColonnes[nColonne];
  CValeur masque, format;
  colonne.GetMasqueSaisie(masque);
  colonne.GetFormatAffichage(format);
  IMachineVirtuelle* pclVM = ox::ContexteExecution(*this);
  if (!pclVM || !gpclContexteApplication || !gpclContexteApplication->bChargeRessourceBibliotheque()) return;
  const int32_t nInterne = static_cast<int32_t>(ox::DescriptionKind::kInternalWindow);
  CValeur fenetre(hGetFenetreProprietaire() && ox::bFenetreRuntimeExiste(*pclVM, kFenetreBornes, nInterne)
                      ? kFenetreBornes
                      : kFenetreBornesFrancais);
  const ox::KeepAlive alive(*this);
  void* pclInterface = pclGetInterface();
  pclVM->SetObjetAppelant(pclInterface);
  CXError erreur;
  for (const CValeur* pValeur : {&fenetre, &masque, &format}) pclVM->bEmpileParametre(pValeur, &erreur);
  CValeur bornes;
  pclVM->PrepareResultat(&bornes);
  // The window is modal: it answers the two bounds, the lower one, a tab, the upper one.
  const bool bOuverte =
      pclVM->nAppelleFonction(kFamilleFenetres, kFonctionOuvreModale, kModeOuvertureBornes, 3, &erreur) == 0 &&
      !erreur.bEchec();
  pclVM->SetObjetAppelant(nullptr);
  // The interface object's reference, which the guard outlives.
  if (pclInterface) nLibereReference();
  if (!alive.Continue() || !bOuverte || bornes.nCode() == 0 || bValeurTexteVide(bornes)) return;
  if (!bIndiceColonneValide(nColonne)) return;
  FiltrePlageColonnes(nColonne, nColonne, ox::kFilterBetween, bornes);
}

void CChampTable::CocheTout(bool bCoche) {
  const int32_t nColonne = nGetColonneMenu(m_tabEtatMenuXev[0]);
  if (!bIndiceColonneValide(nColonne) || m_tabColonnes[nColonne]->nGetTypeCellule() != ox::kColumnKindCheckBox) return;
  const ox::KeepAlive alive(*this);
  const int32_t v = bCoche ? 1 : 0;
  for (int64_t nLigne = 0; nLigne < nGetNbLignes() && alive.Continue(); ++nLigne) {
    const CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 1);
    if (!pclCellule) continue;
    // A box already in that state is left alone, without a notification; the others keep the form of their value.
    bool bON = false;
    bool b10 = false;
    if (nValeurCaseACocher(pclCellule->valeur, bON, b10) == v) continue;
    const uint32_t nDrapeaux = ox::kCheckWriteEvent | (bON ? ox::kCheckWriteON : 0) | (b10 ? ox::kCheckWrite10 : 0);
    EcritCaseACocher(nColonne, nLigne, CValeur(v), nDrapeaux);
  }
}

// ---- The menu

bool CChampTable::bAfficheMenuFiltre(int32_t x, int32_t y, int32_t nZone) {
  const bool bUneOption =
      bFonctionnaliteAutorisee(kIdFiltre) || bColonnesMasquables() || bFonctionnaliteAutorisee(kIdCopier);
  // A table that reads its rows straight from its source holds no rows to filter.
  if (!bUneOption || !bIndiceColonneValide(m_tabEtatMenuXev[0]) || bLectureDirecte()) return false;
  const ox::KeepAlive alive(*this);
  CMenu* pclMenu = pclCreeMenu();
  RempliMenuFiltre(pclMenu, nZone);
  if (alive.Continue()) AfficheMenuTable(*pclMenu, POINT{x, y});
  pclMenu->nLibereReference();
  return true;
}

void CChampTable::RempliMenuFiltre(CMenu* pclMenu, int32_t nZone) {
  const int32_t nColonne = nGetColonneMenu(m_tabEtatMenuXev[0]);
  if (!pclMenu || !bIndiceColonneValide(nColonne)) return;
  CColonne& colonne = *m_tabColonnes[nColonne];
  const bool bVide = bEstVide();
  const bool bCaseACocher = colonne.nGetTypeCellule() == ox::kColumnKindCheckBox;
  const bool bFiltreAutorise = bFonctionnaliteAutorisee(kIdFiltre);
  bool bValeurs = !bVide && (bColonneFiltrable(nColonne) || bCaseACocher) && bFiltreAutorise;
  const bool bCondition = m_filtre.pclCherche(nColonne) != nullptr;
  const bool bTexte = colonne.bEstTexte();
  const bool bOrdre = colonne.bEstNumerique() || colonne.bEstDateHeure();
  const bool bSurGroupe = bAvecGroupesColonnes() && m_menu.bSurGroupe;
  const auto Genre = [&](CMenu* pclSous, const GenreMenu& genre) {
    if (genre.nOffre == kTous || (genre.nOffre == kTexte && bTexte) || (genre.nOffre == kOrdre && bOrdre))
      AjouteOptionMenu(pclSous, genre.nTexte, uint32_t(genre.nGenre), true, 0, false);
  };
  bool bEtape5 = bSurGroupe || !bFiltreAutorise;
  if (bSurGroupe) AjouteOptionMenu(pclMenu, kTextRemoveFilter, kIdSupprimeFiltre, bCondition, 0, false);
  if (!bEtape5 && nGetType() != ox::nIdType(ox::ControlType::TreeView) && colonne.pclGetChampCellule() &&
      bEstDeType(colonne.pclGetChampCellule(), ox::ControlType::Rating)) {
    // A rating column: the remove option, then one option per number of stars.
    AjouteOptionMenu(pclMenu, kTextRemoveFilter, kIdSupprimeFiltre, bCondition, 0, false);
    if (!bFonctionnaliteAutorisee(ox::kFilterEqual)) return;
    auto* pclNotation = static_cast<CChampNotation*>(colonne.pclGetChampCellule());
    const ox::CConditionFiltre* pclActuelle = m_filtre.pclCherche(nColonne);
    const int32_t nActuelle = pclActuelle ? nValeurEntier(pclActuelle->valeur) : 0;
    for (int32_t n = 1; n <= pclNotation->nGetNombreEtats() && n <= kEtoilesMax; ++n) {
      std::wstring sEtoiles;
      for (int32_t k = 0; k < n; ++k) sEtoiles += kEtoile;
      pclAjouteOptionTexte(pclMenu, sEtoiles.c_str(), uint32_t(kIdNotation + n - 1), true, n == nActuelle);
    }
    return;
  }
  if (!bEtape5 && !bColonneFiltrable(nColonne)) bEtape5 = true;
  if (!bEtape5) {
    AjouteOptionMenu(pclMenu, kTextSearch, kIdRecherche, !bVide, kImageSearch, false);
    bValeurs = bValeurs || (m_bReserveActive && m_tabLignesEcartees.nNombre() != m_tabLignes.nNombre());
    CChaine sTexte;
    ChargeTexteOption(kTextFilter, kIdFiltre, sTexte);
    if (!sTexte.bVide() && bFonctionnaliteAutorisee(kIdFiltre)) {
      COptionMenu* pclOption = pclMenu->pclAjouteOption(sTexte.pszOuVide(), kIdFiltre, true, ox::kPositionFin);
      pclOption->ChargeImage(kImageFilter);
      if (!bValeurs) pclOption->SetEtat(CValeur(ox::kOptionGrisee));
      CMenu* pclSous = pclOption->pclGetMenu();
      if (bValeurs && pclSous) {
        for (const GenreMenu& genre : kGenresEgal) Genre(pclSous, genre);
        // A text column offers the empty value from the virtual machine's level 18 on.
        if (bTexte && nNiveauVersionVM >= kNiveauFiltreValeurVide)
          AjouteOptionMenu(pclSous, kTextFilterEmpty, kIdValeurVide, true, 0, false);
        for (const GenreMenu& genre : kGenresOrdre) Genre(pclSous, genre);
        if (bTexte) AjouteSeparateurUnique(pclSous);
        for (const GenreMenu& genre : kGenresDifferent) Genre(pclSous, genre);
        if (colonne.bEstDateHeure()) AjouteOptionMenu(pclSous, kTextFilterBetween, kIdEntreDeuxBornes, true, 0, false);
      }
    }
    AjouteOptionMenu(pclMenu, kTextRemoveFilter, kIdSupprimeFiltre, bCondition, 0, false);
    AjouteOptionMenu(pclMenu, kTextRememberFilter, kIdMemoFiltre, true, 0, m_bMemoriseFiltres != 0);
  }
  // Step 5: the values, or a check-box column's options. A check-box column's first two options are checked then
  // unchecked, whatever its rows hold first: its button offers them rather than the values met.
  if (nZone == kZoneBoutonFiltre && bValeurs && !bSurGroupe && !bCaseACocher) {
    AjouteMenuValeurs(pclMenu, nColonne);
  } else if (bCaseACocher) {
    AjouteMenuFiltreInterrupteur(pclMenu, nColonne, !bVide && bFiltreAutorise);
    AjouteOptionMenu(pclMenu, kTextRemoveFilter, kIdSupprimeFiltre, bCondition, 0, false);
    AjouteOptionMenu(pclMenu, kTextRememberFilter, kIdMemoFiltre, true, 0, m_bMemoriseFiltres != 0);
    if (m_nModeContenu != ox::kListRowsBound) {
      AjouteSeparateurUnique(pclMenu);
      const bool bCoche =
          !bVide && bFonctionnaliteAutorisee(kIdCocheTout) && !bEstSansSaisie() && bColonneCaseACocher(nColonne);
      CChaine sCoche, sDecoche;
      ChargeTexteOption(kTextCheckAll, kIdCocheTout, sCoche);
      ChargeTexteOption(kTextUncheckAll, kIdDecocheTout, sDecoche);
      if (!sCoche.bVide()) {
        sCoche.Ajoute(kMarqueCochee);
        pclAjouteOptionTexte(pclMenu, sCoche.pszOuVide(), kIdCocheTout, bCoche, false);
      }
      if (!sDecoche.bVide()) {
        sDecoche.Ajoute(kMarqueDecochee);
        pclAjouteOptionTexte(pclMenu, sDecoche.pszOuVide(), kIdDecocheTout, bCoche, false);
      }
      AjouteSeparateurUnique(pclMenu);
    }
  }
  AjouteSeparateurUnique(pclMenu);
  AjouteOptionMenu(pclMenu, kTextRememberSort, kIdMemoTri, true, 0, m_bMemoriseTri != 0);
  AjouteSeparateurUnique(pclMenu);
  bool bAjout = false;
  if (bFonctionnaliteAutorisee(kIdCopier))
    bAjout = AjouteOptionMenu(pclMenu, m_bTransposee ? kTextCopyColumnTransposed2 : kTextCopyColumn, kIdCopieColonne,
                              true, kImageCopy, false) != nullptr;
  if (colonne.nGetTypeCellule() == ox::kColumnKindEdit && !colonne.bMotDePasse() && colonne.bEstTexte())
    bAjout = AjouteOptionMenu(pclMenu, kTextMultiline, kIdMultiligne, true, 0, colonne.bEstMultiligne()) || bAjout;
  if (bAjout) AjouteSeparateurUnique(pclMenu);
  AjouteMenuColonnes(pclMenu);
  AjouteSeparateurUnique(pclMenu);
  // The colour sub-menu ends the menu: on a title it colours that column's texts.
  AjouteMenuCouleur(pclMenu);
  const int32_t nDerniere = pclMenu->nGetNbOptions() - 1;
  if (nDerniere >= 0 && pclMenu->pclGetOption(nDerniere)->bSeparateur()) pclMenu->SupprimeOption(nDerniere);
}

void CChampTable::AjouteMenuValeurs(CMenu* pclMenu, int32_t nColonne) {
  std::vector<std::wstring> libelles, valeurs;
  RempliValeursColonne(nColonne, libelles, kModeMenu, &valeurs);
  m_menu.nColonneValeurs = nColonne;
  m_menu.tabValeurs = valeurs;
  if (libelles.empty()) return;
  AjouteSeparateurUnique(pclMenu);
  for (size_t i = 0; i < libelles.size(); ++i)
    AjouteOptionMenuTexte(pclMenu, kTextFilterValue, libelles[i].c_str(), uint32_t(kIdValeurListe + int32_t(i)), true,
                          0, false);
}

namespace {
// The drop-down list of a combo column, when it holds rows whose first has a text.
CChampListe* pclListeComboRemplie(CColonne& colonne) {
  CChamp* pclChamp = colonne.pclGetChampCellule();
  if (!pclChamp || pclChamp->nGetType() != ox::kComboType) return nullptr;
  CChampListe* pclListe = static_cast<CChampCombo*>(pclChamp)->pclGetListe();
  if (!pclListe) return nullptr;
  if (pclListe->m_nModeContenu != ox::kListRowsInMemory) pclListe->bRemplitSiVide();
  if (pclListe->nGetNbLignes() <= 0) return nullptr;
  const wchar_t* pszPremiere = pclListe->pszGetTexteLigne(0);
  return pszPremiere && *pszPremiere ? pclListe : nullptr;
}
}  // namespace

bool CColonne::bComboAvecTextes() {
  const CChampListe* pclListe = pclListeComboRemplie(*this);
  return pclListe && pclListe->m_bValeurMemorisee;
}

bool CColonne::bComboListeLiee() {
  const CChampListe* pclListe = pclListeComboRemplie(*this);
  return pclListe && pclListe->m_nModeContenu != ox::kListRowsInMemory;
}

void CChampTable::RempliValeursColonne(int32_t nColonne, std::vector<std::wstring>& valeurs, int32_t nMode,
                                       std::vector<std::wstring>* pValeursBrutes) {
  valeurs.clear();
  if (pValeursBrutes) pValeursBrutes->clear();
  if (!bIndiceColonneValide(nColonne)) return;
  CColonne& colonne = *m_tabColonnes[nColonne];
  std::unordered_set<std::wstring, CleSansCasse, EgalSansCasse> vues;
  const DWORD nDebut = GetTickCount();
  const bool bAffichage = nMode == kModeMenu && (colonne.bEstNumerique() || colonne.bEstDateHeure());
  const bool bRiche = colonne.bEstSaisieRTF();
  const bool bComboLiee = colonne.bComboListeLiee();
  const bool bComboTextes = !bComboLiee && colonne.bComboAvecTextes();
  CChamp* pclChamp = colonne.pclGetChampCellule();
  auto* pclCombo = (bComboLiee || bComboTextes) ? static_cast<CChampCombo*>(pclChamp) : nullptr;
  for (int64_t nLigne = 0; nLigne < nGetNbLignes(); ++nLigne) {
    // A browsed table's row outside its binding's window is read from the source for its value; a row the source
    // cannot give is skipped. A row marked for a later fill is filled first; a fill that fails ends the collection.
    if (m_nModeContenu == ox::kListRowsBound && !CacheLignes(nLigne)) continue;
    if (!bPrepareLigne(nLigne, 0)) break;
    if (nMode == kModeMenu && GetTickCount() - nDebut > kDureeMaxValeursMs) break;
    CCelluleTable* pclCellule = pclGetCellule(nColonne, nLigne, 1);
    if (!pclCellule || pclCellule->valeur.nCode() == 0) continue;
    CValeur porteur;
    const wchar_t* pszBrut = pszValeurTexte(pclCellule->valeur, porteur, nullptr);
    std::wstring sBrut = pszBrut ? pszBrut : L"";
    if (sBrut.empty()) continue;
    std::wstring sTexte = sBrut;
    if (bRiche) {
      CChaine sPlat(sBrut.c_str());
      if (bTexteBrutDeRTF(sPlat)) sTexte = sPlat.pszOuVide();
    }
    // A combo filled by the program offers, and filters on, the texts that it shows for its values.
    if (bComboTextes) {
      CChaine sAffiche;
      pclCombo->GetTexteAfficheValeur(pclCellule->valeur, sAffiche);
      sTexte = sAffiche.pszOuVide();
      if (sTexte.empty()) continue;
    }
    // What a value command filters on; the menu may show it otherwise.
    const std::wstring sCommande = sTexte;
    if (bAffichage) {
      CChaine sAffiche;
      sGetTexteCellule(nLigne, nColonne, sAffiche, ox::kTableTextShown);
      if (!sAffiche.bVide()) sTexte = sAffiche.pszOuVide();
    }
    // A combo filled from a source shows its entries' texts, and filters on the values.
    if (bComboLiee && nMode == kModeMenu) {
      CChaine sAffiche;
      pclCombo->pclGetListe()->bGetTexteAfficheValeur(pclCellule->valeur, sAffiche);
      if (!sAffiche.bVide()) sTexte = sAffiche.pszOuVide();
    }
    if (sTexte.find(L'\n') != std::wstring::npos || !vues.insert(sTexte).second) continue;
    valeurs.push_back(sTexte);
    if (pValeursBrutes) pValeursBrutes->push_back(sCommande);
    if (valeurs.size() >= kNbValeursMax) break;
  }
}

void CChampTable::AjouteMenuFiltreInterrupteur(CMenu* pclMenu, int32_t nColonne, bool bActif) {
  CChaine sTexte;
  ChargeTexteOption(kTextFilter, kIdFiltre, sTexte);
  if (!pclMenu || sTexte.bVide() || !bFonctionnaliteAutorisee(kIdFiltre)) return;
  COptionMenu* pclOption = pclMenu->pclAjouteOption(sTexte.pszOuVide(), kIdFiltre, true, ox::kPositionFin);
  pclOption->ChargeImage(kImageFilter);
  if (!bActif) pclOption->SetEtat(CValeur(ox::kOptionGrisee));
  CMenu* pclSous = pclOption->pclGetMenu();
  const ox::CConditionFiltre* pclCondition = m_filtre.pclCherche(nColonne);
  const CChaine sValeur = sTexteCondition(pclCondition);
  const bool bVrai = pclCondition && sValeur.bEgal(L"1");
  const bool bFaux = pclCondition && !bVrai;
  CChaine sCochee, sDecochee;
  ChargeTexteOption(kTextFilterChecked, kIdValeurListe, sCochee);
  ChargeTexteOption(kTextFilterUnchecked, kIdValeurListe + 1, sDecochee);
  sCochee.Ajoute(kMarqueCochee);
  sDecochee.Ajoute(kMarqueDecochee);
  pclAjouteOptionTexte(pclSous, sCochee.pszOuVide(), kIdValeurListe, true, bVrai);
  pclAjouteOptionTexte(pclSous, sDecochee.pszOuVide(), kIdValeurListe + 1, true, bFaux);
}
