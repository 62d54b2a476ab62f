#include "controls/list/panes/pane_rows.h"

#include <algorithm>
#include <utility>

#include "core/errors/error.h"

namespace ox {
namespace {
// The area below a list of panes in which controls follow it: from this far left of the container's origin to this
// far right of the list's left edge, and down to here.
constexpr int32_t kFollowSpan = 30000;
}  // namespace

bool bSuitLaListe(const ChampSousListe& champ, int32_t nGaucheListe, int32_t nHautListe, int32_t nHauteurInitiale,
                  int32_t nHauteurConcue) {
  if (champ.bEstLaListe || champ.bBarreAncrable || champ.bMemeGroupe || champ.bPlaceParConteneur ||
      champ.bGardeSaPlace || champ.bEtat0)
    return false;
  if (champ.y < nHautListe) return false;
  const int32_t nHautZone = nHautListe + (nHauteurInitiale != -1 ? nHauteurInitiale : nHauteurConcue);
  return champ.x >= -kFollowSpan && champ.x < nGaucheListe + kFollowSpan && champ.y >= nHautZone &&
         champ.y < kFollowSpan;
}

}  // namespace ox

void CRangeesPanneaux::AjouteRangeeDecrite(int32_t nHauteur) { m_rangees.push_back({true, nHauteur}); }

void CRangeesPanneaux::SetModele(int32_t nPosition, bool bPresent, int32_t nHauteur) {
  m_nPositionModele = nPosition;
  m_bModele = bPresent && nPosition != ox::kNoTemplate;
  m_nHauteurModele = nHauteur;
  // While the window is displayed for editing the template is a row like the others.
  if (m_bModele && m_proprietaire.bEdition()) {
    const size_t nPlace = size_t(nPosition) > m_rangees.size() ? m_rangees.size() : size_t(nPosition);
    m_rangees.insert(m_rangees.begin() + std::ptrdiff_t(nPlace), ox::RangeePanneau{true, nHauteur});
  }
}

void CRangeesPanneaux::SetPositionModele(int32_t nPosition) {
  if (nPosition < ox::kNoTemplate) nPosition = ox::kNoTemplate;
  if (nPosition > nGetNbLignes()) nPosition = nGetNbLignes();
  m_nPositionModele = nPosition;
}

void CRangeesPanneaux::DesigneModele(int32_t nPosition) {
  if (nPosition < 0 || nPosition >= nGetNbLignes()) nPosition = ox::kNoTemplate;
  m_nPositionModele = nPosition;
  m_bModele = nPosition != ox::kNoTemplate;
  m_nHauteurModele = m_bModele ? m_rangees[size_t(nPosition)].nHauteur : 0;
}

void CRangeesPanneaux::InsereRangee(int32_t nLigne, const ox::RangeePanneau& rangee) {
  nLigne = std::clamp(nLigne, 0, nGetNbLignes());
  m_rangees.insert(m_rangees.begin() + nLigne, rangee);
  if (!rangee.bDecrit) ++m_nNbDynamiques;
  if (m_bModele && nLigne <= m_nPositionModele) ++m_nPositionModele;
}

void CRangeesPanneaux::Renumerote(const std::vector<int32_t>& nouvelles) {
  const size_t n = m_rangees.size();
  if (nouvelles.size() != n) return;
  std::vector<ox::RangeePanneau> rangees(n);
  std::vector<bool> prises(n, false);
  for (size_t i = 0; i < n; ++i) {
    const int32_t r = nouvelles[i];
    // Anything but a permutation leaves the rows as they were.
    if (r < 0 || size_t(r) >= n || prises[size_t(r)]) return;
    prises[size_t(r)] = true;
    rangees[size_t(r)] = m_rangees[i];
  }
  m_rangees = std::move(rangees);
  // The template stays with its pane.
  if (m_nPositionModele >= 0 && size_t(m_nPositionModele) < n) m_nPositionModele = nouvelles[size_t(m_nPositionModele)];
}

void CRangeesPanneaux::Vide() {
  if (m_bModele) m_proprietaire.LacheModele();
  m_rangees.clear();
  m_bModele = false;
  m_nPositionModele = ox::kNoTemplate;
  m_nNbDynamiques = 0;
}

int32_t CRangeesPanneaux::nAjoutePanneau(CXError* pclErreur) {
  if (!m_bModele) {
    if (pclErreur)
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorPaneListNoTemplate,
                         m_proprietaire.pszNomComplet());
    return -1;
  }
  return nInserePanneau(m_nPositionModele + m_nNbDynamiques, pclErreur);
}

int32_t CRangeesPanneaux::nInserePanneau(int32_t nLigne, CXError* pclErreur) {
  if (!m_bModele) {
    if (pclErreur)
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorPaneListNoTemplate,
                         m_proprietaire.pszNomComplet());
    return -1;
  }
  if (m_nNbDynamiques >= ox::kMaxDynamicPanes) {
    if (pclErreur)
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorPaneListFull, m_proprietaire.pszNomComplet(),
                         ox::kMaxDynamicPanes);
    return -1;
  }
  if (nLigne < 0 || nLigne < m_nPositionModele || nLigne > m_nPositionModele + m_nNbDynamiques ||
      nLigne > nGetNbLignes()) {
    if (pclErreur)
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorPaneListRowOutside, nLigne + 1,
                         m_nPositionModele + 1, m_nPositionModele + m_nNbDynamiques + 1);
    return -1;
  }
  const bool bEdition = m_proprietaire.bEdition();
  const bool bVide = m_rangees.empty();
  const bool bPremierEnExecution = m_nNbDynamiques == 0 && !bEdition;
  const int32_t nHauteur = m_nHauteurModele;
  if (!m_proprietaire.bInsereLigne(nLigne, nHauteur)) return -1;
  m_rangees.insert(m_rangees.begin() + nLigne, ox::RangeePanneau{false, nHauteur});
  // Counted at once, so that a failed copy deletes it as the added pane it is.
  ++m_nNbDynamiques;
  if (!bEdition) {
    if (bVide && !bPremierEnExecution) {
      // The empty list already takes the height of a row: it grows by what the pane adds to it.
      const int32_t nHauteurVide = nHauteurVideListe();
      if (nHauteur - nHauteurVide != 0) m_proprietaire.ModifieHauteur(nHauteur - nHauteurVide);
    } else {
      m_proprietaire.ModifieHauteur(nHauteur);
      DeplacePanneaux(nLigne + 1, nHauteur, 0);
    }
  } else {
    DeplacePanneaux(nLigne + 1, nHauteur, 0);
  }
  if (!m_proprietaire.bCopieModele(nLigne)) {
    SupprimeLigne(nLigne, ox::kPaneDeleteForGood);
    return -1;
  }
  m_proprietaire.Redessine();
  return nLigne;
}

int32_t CRangeesPanneaux::nHauteurVideListe() {
  return m_bModele && !m_proprietaire.bEdition() ? m_proprietaire.nHauteurModele()
                                                 : m_proprietaire.nHauteurLigneDefaut();
}

void CRangeesPanneaux::DeplacePanneaux(int32_t nPremiere, int32_t nDelta, uint32_t nDrapeaux) {
  // The panes' controls live in the list's client area: their windows move with their rows, at run time too.
  const bool bEdition = m_proprietaire.bEdition();
  m_proprietaire.DeplacePanneauxApres(nPremiere, nDelta, nDrapeaux | ox::kPaneMoveWindows);
  // The template's place is the top of the row at its position: it moves when that row does.
  if (!bEdition && m_bModele && nPremiere <= m_nPositionModele)
    m_proprietaire.DeplaceModele(nDelta, ox::kPaneMoveWindows);
}

bool CRangeesPanneaux::bLigneSupprimable(int32_t nLigne) const {
  return nLigne >= 0 && nLigne < nGetNbLignes() && !m_rangees[size_t(nLigne)].bDecrit;
}

bool CRangeesPanneaux::bSupprimePanneau(int32_t nLigne, CXError* pclErreur) {
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return false;
  if (m_rangees[size_t(nLigne)].bDecrit) {
    if (pclErreur) CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorPaneListDescribedPane, nLigne + 1);
    return false;
  }
  SupprimeLigne(nLigne, ox::kPaneDeleteForGood);
  return true;
}

void CRangeesPanneaux::SupprimePanneauxDynamiques() {
  for (int32_t nLigne = nGetNbLignes() - 1; nLigne >= 0; --nLigne)
    if (!m_rangees[size_t(nLigne)].bDecrit) bSupprimePanneau(nLigne, nullptr);
}

void CRangeesPanneaux::SupprimeLigne(int32_t nLigne, int32_t nMode) {
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return;
  const ox::RangeePanneau rangee = m_rangees[size_t(nLigne)];
  // A row before the template's place: the detached template's place rises with the rows after it.
  const bool bAvantModele = m_bModele && nLigne < m_nPositionModele;
  m_proprietaire.RetireLigne(nLigne, nMode);
  m_rangees.erase(m_rangees.begin() + nLigne);
  const bool bEdition = m_proprietaire.bEdition();
  if (!rangee.bDecrit && m_nNbDynamiques > 0) --m_nNbDynamiques;
  if (m_bModele && nLigne <= m_nPositionModele) {
    if (bEdition && nLigne == m_nPositionModele) {
      // The template's own row went: its reference goes with it.
      m_proprietaire.LacheModele();
      m_bModele = false;
      m_nPositionModele = ox::kNoTemplate;
    } else if (nLigne < m_nPositionModele) {
      // A row before the template: the template keeps its pane and stands one row higher.
      --m_nPositionModele;
    }
  }
  // A hidden pane's row held no room: the list shrank when it was hidden.
  const int32_t nHauteur = rangee.bCache ? 0 : rangee.nHauteur;
  int32_t nRetrait = nHauteur;
  if (m_rangees.empty() && !m_bDebutVide) nRetrait -= nHauteurVideListe();
  if (nMode == ox::kPaneDeleteForGood && !bEdition && nRetrait != 0) m_proprietaire.ModifieHauteur(-nRetrait);
  if (nHauteur != 0) {
    m_proprietaire.DeplacePanneauxApres(nLigne, -nHauteur, ox::kPaneMoveWindows);
    if (!bEdition && bAvantModele) m_proprietaire.DeplaceModele(-nHauteur, ox::kPaneMoveWindows);
  }
}

void CRangeesPanneaux::ChangeHauteurLigne(int32_t nLigne, int32_t nNouvelle, ox::RaisonHauteur raison) {
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return;
  ox::RangeePanneau& rangee = m_rangees[size_t(nLigne)];
  const int32_t d = nNouvelle - rangee.nHauteur;
  rangee.nHauteur = nNouvelle;
  if (raison == ox::RaisonHauteur::Insertion || d == 0) return;
  const bool bEdition = m_proprietaire.bEdition();
  const bool bSuit = !rangee.bCache || bEdition;
  if (raison != ox::RaisonHauteur::Fenetres && bSuit) {
    if (!bEdition) m_proprietaire.ModifieHauteur(d);
    if (raison == ox::RaisonHauteur::Immediate || raison == ox::RaisonHauteur::Hote)
      DeplacePanneaux(nLigne + 1, d, ox::kPaneMoveAnchoring);
    if (raison == ox::RaisonHauteur::Immediate) m_proprietaire.AjustePanneau(nLigne, d);
  }
  m_proprietaire.ApresChangementLigne(nLigne, raison != ox::RaisonHauteur::Fenetres);
}

void CRangeesPanneaux::MontrePanneau(int32_t nLigne, bool bVisible) {
  if (nLigne < 0 || nLigne >= nGetNbLignes() || m_proprietaire.bEdition()) return;
  ox::RangeePanneau& rangee = m_rangees[size_t(nLigne)];
  if (rangee.bCache == !bVisible) {
    m_proprietaire.ApresChangementLigne(nLigne, true);
    return;
  }
  rangee.bCache = !bVisible;
  const int32_t d = bVisible ? rangee.nHauteur : -rangee.nHauteur;
  m_proprietaire.ModifieHauteur(d);
  DeplacePanneaux(nLigne + 1, d, ox::kPaneMoveAnchoring);
  m_proprietaire.ApresChangementLigne(nLigne, true);
}

int32_t CRangeesPanneaux::nPremierAffichage(int32_t nHauteurInitiale, int32_t nHauteurClient) {
  if (nHauteurInitiale != -1 || !m_bModele || m_proprietaire.bEdition()) return nHauteurInitiale;
  if (m_nNbDynamiques == 0) {
    m_proprietaire.ModifieHauteur(-m_nHauteurModele);
    nHauteurClient -= m_nHauteurModele;
  }
  m_bDebutVide = nHauteurClient < 1;
  return nHauteurClient;
}
