// The value of a list as the language sees it: the row that a value designates, the value that a row gives, the
// value, displayed-value and stored-value properties; and the deferred reading of a bound drop-down list, which
// answers from its pending values until it reads its rows.
#include <wchar.h>

#include <utility>

#include "bridge/foundation/value_tables.h"
#include "bridge/values/value_readers.h"
#include "controls/base/data_link.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "core/errors/error.h"
#include "draw/services/value_pictures.h"

namespace {
// Options of `nGetLigneValeurLiee`: the source's current element is not noted, and the search forms of a combo.
constexpr uint32_t kBoundValueNoNote = 0x100;
constexpr uint32_t kBoundValueSearch = 0x1;
constexpr uint32_t kBoundValueCombo = 0x181;
// `SetLigneCurseur`: the caret is set again on its own row.
constexpr uint32_t kCaretAgain = 0x2;
// The refresh that the deferred reading runs.
constexpr uint32_t kDeferredRefresh = 0x11;
}  // namespace

bool CChampListe::bLectureDiffereeEnAttente() {
  return m_nModeContenu != ox::kListRowsInMemory && !bEstSourceVariable() && m_pclComboProprietaire &&
         nGetTypeChamp() != ox::nIdType(ox::ControlType::Table) && !m_sRubriqueMemorisee.bVide() &&
         nGetLigneEnCoursValide() == -1 && hGetHwnd() && !m_sSource.bVide() && !m_clLiaison.bEstLiee();
}

void CChampListe::ReporteSelectionDansCombo() {
  if (!bLectureDiffereeEnAttente()) return;
  CChampCombo* pclCombo = m_pclComboProprietaire;
  const ox::KeepAlive alive(*this);
  // The typing in an editable combo survives the reading, which shows the combo's row.
  CChampSaisie* pclSaisie = pclCombo && pclCombo->bEstSaisissable() ? pclCombo->pclGetSaisie() : nullptr;
  if (pclSaisie && !pclSaisie->hGetHwnd()) pclSaisie = nullptr;
  CChaine sTexte;
  int32_t nDebut = 0, nFin = 0;
  if (pclSaisie) {
    pclSaisie->GetTexteFenetre(sTexte, 0);
    pclSaisie->GetSelection(nDebut, nFin);
  }
  // A source that cannot be read (the refresh reports why) leaves the pending values: the combo's value stays.
  const bool bLu = RafraichitDepuisSource(kDeferredRefresh);
  if (!bLu || !alive.HasNativeWindow()) return;
  SetValeur(m_valEnAttente);
  if (pclCombo) pclCombo->MajLigneCourante();
  if (pclSaisie && pclSaisie->hGetHwnd()) {
    pclSaisie->SetTexteFenetre(sTexte.pszOuVide());
    pclSaisie->SetSelection(nDebut, nFin, false);
  }
  m_valEnAttente.SetChaine(L"");
  m_valAfficheEnAttente.SetChaine(L"");
  if (pclCombo && alive.HasNativeWindow()) pclCombo->PlaceListe();
}

int64_t CChampListe::nGetLigneValeurLiee(const CValeur& valeur, uint32_t nOptions) {
  if (valeur.nCode() == 0) return -1;
  if (m_bLigneVide) {
    CValeur vide(m_sValeurLigneVide.pszOuVide());
    if (bValeursEgales(valeur, vide)) return 0;
  }
  // Rows that the binding keeps in its window of records are not memory rows: their values are looked up in the
  // source whatever item orders the browse.
  const bool bParSource = m_nModeContenu == ox::kListRowsBound || m_clLiaison.pszGetRubrique() == nullptr ||
                          m_clLiaison.pszGetRubrique()[0] == 0;
  const int32_t nNote = (!(nOptions & kBoundValueNoNote) && bParSource) ? m_clLiaison.nSauvePosition(true) : -1;
  if (m_nModeContenu == ox::kListRowsFromSource) ChargeLignesJusqua(-1);
  if (!bParSource) return nChercheLigneMemoireParValeur(valeur, nOptions);
  const int64_t nLigne = nChercheLigneLiee(m_sRubriqueMemorisee.pszOuVide(), valeur, nOptions);
  if (nNote != -1) m_clLiaison.bEcritElement(nNote, ox::kQfRestoreRelease, 0);
  return nLigne;
}

int64_t CChampListe::nGetLigneDeValeur(const CValeur& valeur, bool& bAuDela) {
  bAuDela = false;
  if (m_nModeContenu != ox::kListRowsInMemory && !bValeurEstNumeroLigne()) {
    if (bEstTexteVide(valeur)) return -1;
    return nGetLigneValeurLiee(valeur, kBoundValueSearch);
  }
  if (m_bValeurMemorisee && m_nModeContenu == ox::kListRowsInMemory &&
      nGetTypeChamp() != ox::nIdType(ox::ControlType::Table))
    return nChercheLigne(valeur, kBoundValueSearch, 0);
  // The value as the virtual machine's 32-bit integer; a value that is none designates no row.
  CValeur entier(valeur);
  if (entier.nConvertitType(static_cast<uint16_t>(ox::TypeCode::kInt32)) != 0) return -1;
  const int64_t n = nValeurEntier(entier);
  if (n == -1) return -1;
  const int64_t nLigne = n - 1;
  if (nLigne < 0) return -1;
  if (nLigne >= static_cast<int32_t>(nGetNbLignes())) {
    bAuDela = true;
    return -1;
  }
  return nLigne;
}

void CChampListe::SetValeur(const CValeur& valeur) {
  bool bAuDela = false;
  int64_t nLigne = nGetLigneDeValeur(valeur, bAuDela);
  if (bAuDela) {
    // A progressively loaded list may hold that row once all are loaded.
    ChargeLignesJusqua(-1);
    nLigne = nGetLigneDeValeur(valeur, bAuDela);
  } else if (nLigne != -1) {
    ChargeLignesJusqua(-1);
  }
  SelectionneEtMontre(nLigne);
}

void CChampListe::SetValeurPropriete(const CValeur& valeur) {
  SetValeur(valeur);
  if (m_nLigneCurseur != -1 && hGetHwnd()) SetLigneCurseur(m_nLigneCurseur, kCaretAgain);
}

void CChampListe::SelectionneValeurCombo(const CValeur& valeur) {
  CValeur porteur;
  if (m_bLigneVide && wcscmp(pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(nGetPageCodeListe())),
                             m_sValeurLigneVide.pszOuVide()) == 0) {
    if (m_pclComboProprietaire) ReporteSelectionDansCombo();
    SelectionneEtMontre(0);
    return;
  }
  if (bEstTexteVide(valeur) && !m_bValeurMemorisee && !m_bValeurCacheeVide) {
    SelectionneEtMontre(-1);
    return;
  }
  if (!bLectureDiffereeEnAttente()) {
    SetValeurPropriete(valeur);
    return;
  }
  // The rows stay unread: the value is looked up in the source itself, and the found record's items are kept.
  CXError erreur;
  m_clLiaison.bLieSiNecessaire(pclGetCibleParcours(), ox::ContexteQF(*this), &erreur);
  const int32_t nNote = m_clLiaison.nSauvePosition(true);
  const int64_t nLigne = nGetLigneValeurLiee(valeur, kBoundValueCombo);
  if (nLigne > 0) {
    m_clLiaison.LitValeurRubrique(m_valEnAttente, m_sRubriqueMemorisee.pszOuVide(), 0);
    m_clLiaison.LitValeurRubrique(m_valAfficheEnAttente, m_sRubriqueAffichee.pszOuVide(), 0);
  }
  if (nNote != -1) m_clLiaison.bEcritElement(nNote, ox::kQfRestoreRelease, ox::kRestoreFlagOption8);
  if (nLigne == 0) SelectionneEtMontre(0);
}

void CChampListe::GetValeurDeLigne(int64_t nLigne, CValeur& resultat, uint32_t nOptions) {
  const bool bLieeMemorisee = m_nModeContenu != ox::kListRowsInMemory && !m_sRubriqueMemorisee.bVide();
  if (!bLieeMemorisee) {
    if (m_nModeContenu == ox::kListRowsInMemory && m_bValeurMemorisee &&
        nGetTypeChamp() != ox::nIdType(ox::ControlType::Table)) {
      // The stored value of the row, with the hidden-value option on for this reading only.
      const int32_t bCachee = std::exchange(m_bValeurCachee, 1);
      GetValeurLigne(nLigne, resultat, false, 0);
      m_bValeurCachee = bCachee;
    } else {
      resultat.SetEntier64(nLigne + 1);
    }
    return;
  }
  const bool bParSource = m_clLiaison.pszGetRubrique() == nullptr || m_clLiaison.pszGetRubrique()[0] == 0;
  if (bParSource && !(nOptions & 1)) {
    if (m_nLigneForcee != -1) return resultat.SetEntier64(m_nLigneForcee + 1);
    if (m_nLigneEnAttente != -1) return resultat.SetEntier64(m_nLigneEnAttente + 1);
  }
  int64_t nLigneSource = nLigne;
  if (m_bLigneVide) {
    if (nLigne == 0) return resultat.SetChaine(m_sValeurLigneVide.pszOuVide());
    if (m_nModeContenu == ox::kListRowsBound) --nLigneSource;
  }
  if (!bParSource) {
    bGetValeurMemoriseeLigne(nLigne, resultat);
    return;
  }
  const int32_t nNote = m_clLiaison.MarqueurCourant().bEgal(nLigneSource) ? -1 : m_clLiaison.nSauvePosition(true);
  if (nNote != -1) m_clLiaison.bVaALigne(nLigneSource);
  m_clLiaison.LitValeurRubrique(resultat, m_sRubriqueMemorisee.pszOuVide(), 0);
  // A stored value that names an image resource answers the picture itself.
  if (ox::RessourceImage* pclRessource = ox::pclRessourceImage(resultat))
    ox::bChargeRessourceImageDe(pclRessource, resultat, 0, nullptr, 0, 0);
  if (nNote != -1) m_clLiaison.bEcritElement(nNote, ox::kQfRestoreRelease, 0);
}

void CChampListe::GetValeur(CValeur& resultat) {
  if (bLectureDiffereeEnAttente()) {
    resultat = m_valEnAttente;
    return;
  }
  const int64_t nLigne = nGetLigneEnCours();
  if (nLigne == -1) {
    GetValeurVide(resultat);
    return;
  }
  GetValeurDeLigne(nLigne, resultat, 0);
}

void CChampListe::GetValeurAfficheeCourante(CValeur& resultat) {
  if (bLectureDiffereeEnAttente()) {
    resultat = m_valAfficheEnAttente;
  } else if (const int64_t nLigne = nGetLigneEnCours(); nLigne == -1) {
    resultat.SetChaine(L"");
  } else {
    GetValeurLigne(nLigne, resultat, true, 0);
  }
  // A runtime that works with 8-bit strings takes the text in the control's code page.
  if (bFenetreActive(this)) resultat.bConvertitType13(nGetPageCodeListe());
}

void CChampListe::GetValeurMemoriseeCourante(CValeur& resultat) {
  if (bLectureDiffereeEnAttente()) {
    resultat = m_valEnAttente;
  } else if (const int64_t nLigne = nGetLigneEnCours(); nLigne == -1) {
    resultat.SetChaine(L"");
  } else if (m_nModeContenu != ox::kListRowsInMemory && !m_sRubriqueMemorisee.bVide()) {
    GetValeurDeLigne(nLigne, resultat, 1);
  } else {
    const int32_t bCachee = std::exchange(m_bValeurCachee, 1);
    GetValeurLigne(nLigne, resultat, false, 0);
    m_bValeurCachee = bCachee;
  }
  if (bFenetreActive(this)) resultat.bConvertitType13(nGetPageCodeListe());
}
