// The combo's value: its edit part's text for a combo whose value is what the user types, else the value of its
// current row; the displayed value, the null rules, the text shown for a value, the editable switch at run time,
// and the row that a typed text names.
#include <utility>

#include "bridge/values/value_readers.h"
#include "controls/base/change_observer.h"
#include "controls/base/control_search.h"
#include "controls/base/value_conversion.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_occurrences.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_recent.h"
#include "core/objects/counted_reference.h"
#include "draw/elements/edit_element.h"
#include "draw/markup/markup_drawing.h"

namespace {
// The searches of a value among the rows: whole text, with its hidden value; and the same respecting case.
constexpr uint32_t kRechercheValeur = 0x1;
constexpr uint32_t kRechercheValeurDeLigne = 0x11;
constexpr uint32_t kRechercheTexteExact = 0x15;
constexpr uint32_t kRechercheTexte = 0x5;
// The repaint of the combo's value.
constexpr uint32_t kRedessinValeur = 0x20;
// A row number's type code, without its flags.
constexpr uint16_t kTypeLigne = 9;
constexpr uint16_t kDrapeauxLigne = 0x0500;
constexpr wchar_t kEchappement = 0x1B;
}  // namespace

bool CChampCombo::bValeurDeLigneActive() {
  return m_ligne.bValeurDeLigne && !m_bSaisissable && m_pclListe && m_pclListe->m_sRubriqueMemorisee.bVide();
}

void CChampCombo::SetValeur(const CValeur& valeur) {
  if (bEtatChargementLigne()) {
    // A table pushes a row's values into its column controls: the combo keeps the value and draws it.
    if (bValeurSaisie()) {
      if (CChampSaisie* pclSaisie = pclSaisieActive()) pclSaisie->SetValeur(valeur);
      SynchroniseLigneSurTexte();
      m_ligne.clValeur2 = valeur;
      return;
    }
    m_ligne.clValeur2 = valeur;
    CChamp* pclParent = pclGetChampParent();
    const bool bDansTable = pclParent && bEstDeType(pclParent, ox::ControlType::Table);
    if (m_ligne.bTexteBalise && m_pclListe && m_pclListe->m_bValeurCachee &&
        m_pclListe->nGetModeContenu() == ox::kListRowsInMemory && !bDansTable &&
        (!m_pclListe->m_bValeurMemorisee || bEstDeType(m_pclListe, ox::ControlType::Table))) {
      const int64_t nLigne = m_pclListe->nChercheLigne(valeur, kRechercheValeur, 0);
      if (!(nLigne < 0 && valeur.bEstNumerique() && m_pclListe->m_sRubriqueMemorisee.bVide()))
        m_ligne.clValeur2 = CValeur(int32_t(nLigne + 1));
    }
    return;
  }

  if (bValeurSaisie()) {
    if (CChampSaisie* pclSaisie = pclSaisieActive()) pclSaisie->SetValeur(valeur);
    SynchroniseLigneSurTexte();
  } else if (m_pclListe) {
    CValeur copie(valeur);
    if (bValeurDeLigneActive()) {
      copie.SetEntier64(nChercheValeur(valeur, kRechercheValeurDeLigne, 0));
      copie.FixeType(uint16_t(kTypeLigne & ~kDrapeauxLigne));
    }
    CChamp* pclParent = pclGetChampParent();
    const bool bDansTable = pclParent && bEstDeType(pclParent, ox::ControlType::Table);
    if (m_ligne.bTexteBalise && m_pclListe->m_bValeurCachee && m_pclListe->nGetModeContenu() == ox::kListRowsInMemory &&
        !bDansTable) {
      SelectionneValeurCherchee(copie);
    } else {
      SelectionneValeur(copie);
    }
    MajLigneCourante();
    // TODO(windows): in the pop-up window mode, the object that displays the combo refreshes it.
  }
  if (hGetHwnd()) Invalide(nullptr, kRedessinValeur);
  NotifieLiaisons(ox::kBindingValueChanged);
}

void CChampCombo::GetValeur(CValeur& valeur) {
  valeur.Vide();
  if (bValeurSaisie()) {
    if (m_pclSaisie) {
      m_pclSaisie->GetValeur(valeur);
    } else {
      valeur = CValeur(L"");
    }
    return;
  }
  if (!m_pclListe) {
    valeur = CValeur(L"");
    return;
  }
  if (m_pclListe->bLectureDiffereeEnAttente()) {
    valeur = m_pclListe->m_valEnAttente;
    return;
  }
  if (m_ligne.nLigneCourante == -1) {
    if (m_bNullSiVide) {
      valeur = CValeur(L"");
    } else {
      m_pclListe->GetValeurVide(valeur);
    }
    return;
  }
  if (!bEtatChargementLigne() && m_pclListe->nGetLigneEnCoursValide() != m_ligne.nLigneCourante) {
    if (bValeurDeLigneActive()) {
      m_ligne.nLigneCourante = m_pclListe->nGetLigneEnCoursValide();
    } else {
      m_pclListe->GetValeurLigne(m_ligne.nLigneCourante, valeur, false, 0);
      return;
    }
  }
  if (bValeurDeLigneActive()) {
    m_pclListe->GetValeurLigne(m_ligne.nLigneCourante, valeur, false, 0);
    return;
  }
  m_pclListe->GetValeur(valeur);
}

void CChampCombo::TransmetValeur(CValeur& valeur) {
  GetValeur(valeur);
  if (!m_bTextesUtf8 && bEstTypeChaine(valeur) && bFenetreActive(this))
    ConvertitEnAnsi(valeur, int32_t(nGetPageCode()));
  if (m_bNullSiVide && bEstTypeChaine(valeur) && bValeurTexteVide(valeur)) valeur.AjouteDrapeaux(VAL_NULL);
}

bool CChampCombo::bValeurNulle() {
  if (!m_bNullSiVide) return false;
  CValeur valeur;
  GetValeur(valeur);
  return bEstTypeChaine(valeur) && bValeurTexteVide(valeur);
}

void CChampCombo::GetValeurAffichee(CValeur& valeur) {
  valeur.Vide();
  const auto texteVide = [&] {
    valeur = CValeur(L"");
    if (bFenetreActive(this)) ConvertitEnAnsi(valeur, int32_t(nGetPageCode()));
  };
  if (m_bSaisissable) {
    if (m_pclSaisie) {
      m_pclSaisie->GetProprieteParId(Property::DisplayedValue, valeur);
    } else {
      texteVide();
    }
    return;
  }
  if (!m_pclListe) return texteVide();
  if (m_pclListe->bLectureDiffereeEnAttente()) {
    valeur = m_pclListe->m_valAfficheEnAttente;
    return;
  }
  if (m_ligne.nLigneCourante == -1) return texteVide();
  if (m_pclListe->nGetLigneEnCoursValide() != m_ligne.nLigneCourante)
    m_pclListe->SelectionneLigne(m_ligne.nLigneCourante);
  m_pclListe->GetValeurAfficheeCourante(valeur);
}

void CChampCombo::GetTexteAffichePourValeur(const CValeur& valeur, CChaine& sTexte) {
  sTexte.Vide();
  if (!m_pclListe) return;
  int64_t nLigne = -1;
  const bool bIndice = valeur.bEstNumerique() ||
                       (!bValeurSaisie() && m_pclListe->m_sRubriqueMemorisee.bVide() && nValeurEntier(valeur) > 0);
  if (bIndice && !m_ligne.bTexteBalise) {
    // A 1-based subscript.
    nLigne = int64_t(nValeurEntier(valeur)) - 1;
  } else {
    nLigne = nChercheLigneValeur(valeur);
  }
  if (nLigne >= 0) GetTexteAfficheLigne(nLigne, sTexte);
}

void CChampCombo::SelectionneValeurCherchee(const CValeur& valeur) {
  if (!m_pclListe) return;
  const int64_t nLigne = nChercheLigneValeur(valeur);
  // A value that no row holds leaves no row chosen, rather than the row chosen before.
  if (nLigne < 0)
    m_pclListe->DeselectionneTout();
  else
    m_pclListe->SelectionneLigne(nLigne);
  m_ligne.nLigneCourante = nLigne;
}

void CChampCombo::SetSaisissable(bool bSaisissable) {
  if (bSaisissable == (m_bSaisissable != 0)) return;
  int64_t nLigne = -1;
  if (!bSaisissable) nLigne = nChercheTexteSaisie();
  m_bSaisissable = bSaisissable ? 1 : 0;
  CValeur texte;
  if (bSaisissable) {
    CreeChampSaisie();
    GetTexteLigneCourante(texte);
  }
  if (hGetHwnd()) RecreeFenetre();
  if (!bSaisissable) {
    if (nLigne >= 0) SelectionneLigne(int32_t(nLigne));
    if (m_pclListe && nLigne >= 0) m_pclListe->SelectionneLigne(nLigne);
    if (hGetHwnd()) Invalide(nullptr, kRedessinValeur);
  } else if (m_pclSaisie && m_pclSaisie->hGetHwnd()) {
    CValeur porteur;
    m_pclSaisie->SetTexteFenetre(pszValeurEnChaine(texte, porteur));
  }
}

int32_t CChampCombo::nRechercheTexte(RequeteRecherche& requete) {
  if (!bCouvertParRecherche()) return 0;
  int32_t nTotal = CChampWin32::nRechercheTexte(requete);
  if (bSansSaisie()) {
    SetSurlignageValeur(nullptr);
    CValeur valeur;
    GetValeurAffichee(valeur);
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurTexte(valeur, porteur, nullptr);
    if (pszTexte && *pszTexte) {
      DescRechercheTexte description;
      description.sTexte.Affecte(requete.sTexte.pszOuVide());
      description.nDrapeaux = requete.nOptions;
      description.nCouleur = requete.nCouleur;
      description.pclEcouteur = requete.pclReceveur;
      if (!m_pclOccurrencesValeur) m_pclOccurrencesValeur = std::make_unique<CRechercheValeurCombo>(*this);
      CSurlignageRecherche* pclSurlignage = nullptr;
      nTotal += nCreeSurlignageRecherche(
          pszTexte, description, &Recherche(),
          reinterpret_cast<intptr_t>(static_cast<IObjetOccurrences*>(m_pclOccurrencesValeur.get())),
          ox::kOccurrenceKeyDisplayedValue, pclSurlignage);
      SetSurlignageValeur(pclSurlignage);
    }
    if (hGetHwnd()) Invalide(nullptr, 0);
  } else if (m_pclSaisie) {
    nTotal += m_pclSaisie->nRechercheTexte(requete);
  }
  if (m_pclListe) {
    const int32_t nListe = m_pclListe->nRechercheTexte(requete);
    nTotal += nListe;
    // Matches in the drop-down list show on the closed combo too: its value's highlight is drawn again, or, without
    // one, its caption's is made again to stay even with no match of its own (that answer is already counted).
    if (nListe > 0 && m_pclObjet1) {
      if (hGetHwnd()) Invalide(nullptr, 0);
    } else if (nListe > 0) {
      // The caption's occurrences are collected already: the second search reports none.
      const uint32_t nOptions = std::exchange(requete.nOptions, requete.nOptions | ox::kSearchPulse);
      CListeOccurrences* pclReceveur = std::exchange(requete.pclReceveur, nullptr);
      CChampWin32::nRechercheTexte(requete);
      requete.nOptions = nOptions;
      requete.pclReceveur = pclReceveur;
    }
  }
  return nTotal;
}

void CChampCombo::NotifieImage(int32_t nGenre, int32_t nDebut, int32_t nLongueur, uint32_t nCouleur) {
  if (nGenre != ox::kOccurrenceKeyDisplayedValue) return;
  if (!bSansSaisie()) {
    // A combo that takes typing shows its value in its edit part: the mark is that of the edit part's text.
    if (CRechercheSaisie* pclOccurrences = m_pclSaisie ? m_pclSaisie->m_pclOccurrences : nullptr)
      pclOccurrences->MontreOccurrence(ox::kOccurrenceKeyEditText, nDebut, nLongueur, nCouleur);
    return;
  }
  if (!m_pclObjet1) return;
  m_pclObjet1->nDebutCourant = nDebut;
  m_pclObjet1->nLongueurCourante = nLongueur;
  m_pclObjet1->nCouleurCourante = nCouleur;
  if (hGetHwnd()) Invalide(nullptr, 0);
}

CRechercheValeurCombo::CRechercheValeurCombo(CChampCombo& combo)
    : CRechercheChamp(combo, ox::kOccurrenceKeyDisplayedValue), m_combo(combo) {}

void CRechercheValeurCombo::MontreOccurrence(int32_t nCle, int32_t nDebut, int32_t nLongueur, uint32_t nCouleur) {
  m_combo.NotifieImage(nCle, nDebut, nLongueur, nCouleur);
}

void CChampCombo::SetSurlignageValeur(CSurlignageRecherche* pclSurlignage) {
  CSurlignageRecherche* pclAncien = std::exchange(m_pclObjet1, pclSurlignage);
  if (pclAncien == pclSurlignage || !pclAncien) return;
  ox::Reference<CSurlignageRecherche>::Adopt(pclAncien)->Libere();
}

void CChampCombo::GetRectangleTexte(RECT& rc, uint32_t nDrapeaux) {
  if (m_pclSaisie && m_pclSaisie->hGetHwnd() && m_pclSaisie->pclGetVue()) {
    m_pclSaisie->GetRectangleTexte(rc, nDrapeaux);
    return;
  }
  RECT client{};
  if (HWND hWnd = hGetHwnd()) GetClientRect(hWnd, &client);
  rc = client;
  if (const CElementStyleCombo* pclStyle = pclGetStyleCombo(); pclStyle && pclStyle->nMotChamp != 0)
    InflateRect(&rc, -1, -1);
}

void CChampCombo::PrepareLectureLignes() {
  if (!m_pclListe) return;
  m_pclListe->ReporteSelectionDansCombo();
  if (m_pclListe->nGetModeContenu() == ox::kListRowsFromSource) m_pclListe->ChargeLignesJusqua(-1);
}

void CChampCombo::SetMarqueOuverture(bool bMarque) {
  CChampWin32::SetMarque(bMarque);
  if (bMarque) m_deroulement.bOuvertureTraitee = 1;
  if (hGetHwnd()) Invalide(nullptr, 0);
}

void CChampCombo::SynchroniseLigneSurTexte() {
  m_deroulement.bTexteAvantOuverture = 0;
  if (!m_pclListe || !m_pclSaisie || !m_pclSaisie->hGetHwnd()) return;
  // The text is the current row's own, put there by the combo.
  if (m_completion.bTexteDeLaLigne) return;
  m_pclListe->ReporteSelectionDansCombo();
  CChaine sTexte;
  m_pclSaisie->GetTexteFenetre(sTexte, 0);
  if (sTexte.nChercheCaractere(kEchappement) >= 0) {
    CChaine sBrut;
    ExtraitTexteBalise(sTexte.pszOuVide(), sBrut, nullptr, ox::kExtraitSansSeparateurs);
    sTexte.Affecte(sBrut.pszOuVide());
  }
  const int64_t nLigne = nChercheLigneTexte(sTexte.pszOuVide());
  if (nLigne < 0) {
    m_ligne.nLigneCourante = -1;
    m_pclListe->SelectionneLigne(-1);
    return;
  }
  // A row that the recent-selection band holds is shown there: the list goes back to its top, on that entry.
  if (CBandeHistoriqueListe* pclBande = m_pclListe->m_pclHistoriqueSelection) {
    const int32_t nEntree = pclBande->nIndexDe(nLigne);
    if (nEntree >= 0) {
      m_pclListe->DefileDebut();
      pclBande->m_nCourante = nEntree;
    }
  }
  m_pclListe->SelectionneLigne(nLigne);
  m_ligne.nLigneCourante = nLigne;
}

int64_t CChampCombo::nChercheLigneTexte(const wchar_t* pszTexte) {
  const CValeur texte(pszTexte ? pszTexte : L"");
  const int64_t nLigne = nChercheValeur(texte, kRechercheTexteExact, 0);
  return nLigne >= 0 ? nLigne : nChercheValeur(texte, kRechercheTexte, 0);
}
