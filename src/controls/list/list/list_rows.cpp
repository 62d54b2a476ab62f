// The rows of a list: where each content mode keeps them, their records and texts, deleting them (also from
// another thread), the selection list and its operations, the current row and the check of a row number.
#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "controls/base/control_hierarchy.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_painter.h"
#include "controls/list/list/list_recent.h"
#include "controls/list/list/list_source.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/system/sent_requests.h"
#include "draw/elements/list_element.h"

// ---- Row texts

wchar_t* ox::pszNouveauTexteLigne(const wchar_t* pszTexte) {
  const size_t n = pszTexte ? wcslen(pszTexte) : 0;
  auto* psz = new wchar_t[n + 1];
  if (n) memcpy(psz, pszTexte, n * sizeof(wchar_t));
  psz[n] = 0;
  return psz;
}

void ox::LibereTexteLigne(wchar_t* pszTexte) { delete[] pszTexte; }

// ---- Row access

int64_t CChampListe::nGetNbLignes() {
  return m_nNbLignes + (m_nModeContenu == ox::kListRowsBound && m_bLigneVide ? 1 : 0);
}

int64_t CChampListe::nGetNbLignesAvecHistorique() {
  return nGetNbLignes() + (m_pclHistoriqueSelection ? m_pclHistoriqueSelection->nGetNbEntrees() : 0);
}

ox::RowRecord* CChampListe::pclGetLigne(int64_t nLigne) {
  if (m_nModeContenu == ox::kListRowsBound) {
    if (m_nLigneForcee != -1 && !m_bAttenteAutreLigne) {
      // While the row iterator stands on a row, every row reads the record of the first visible one, unless the
      // pending row was set to another row since the iterator's last step.
      CEntreeParcours* pclEntree = m_clLiaison.pclGetEntree(m_nPremiereLigneVisible - (m_bLigneVide ? 1 : 0), 0);
      return pclEntree ? &pclEntree->ligne : nullptr;
    }
    if (m_bLigneVide) {
      if (nLigne == 0) {
        m_stLigneVide = ox::RowRecord{};
        m_stLigneVide.pDonnees = const_cast<wchar_t*>(m_sTexteLigneVide.pszOuVide());
        m_stLigneVide.nObjet2 = 0;
        return &m_stLigneVide;
      }
      --nLigne;
    }
    if (nLigne < 0) return nullptr;
    CEntreeParcours* pclEntree = m_clLiaison.pclGetEntree(nLigne, 0);
    return pclEntree ? &pclEntree->ligne : nullptr;
  }
  if (nLigne < 0 || nLigne >= m_tabLignes.nNombre()) return nullptr;
  return &m_tabLignes[static_cast<int32_t>(nLigne)];
}

const wchar_t* CChampListe::pszGetTexteLigne(int64_t nLigne) {
  if (m_nModeContenu == ox::kListRowsBound && m_bLigneVide && nLigne == 0) return m_sTexteLigneVide.pszOuVide();
  const ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  return pclLigne ? static_cast<const wchar_t*>(pclLigne->pDonnees) : nullptr;
}

void CChampListe::SetTexteLigne(int64_t nLigne, const wchar_t* pszTexte) {
  auto* psz = const_cast<wchar_t*>(pszTexte);
  if (bThreadDifferent() && hGetHwnd()) {
    ox::nEnvoieRequete(hGetHwnd(), ox::kMessageListSetRowText, static_cast<WPARAM>(static_cast<int32_t>(nLigne)),
                       reinterpret_cast<LPARAM>(psz), psz);
    return;
  }
  if (!bLignesTexte()) {
    // Rows that hold a record of their own in place of a text take the new text through their own replacement.
    ModifieTexteLigne(nLigne, psz ? psz : L"");
    ox::LibereTexteLigne(psz);
    return;
  }
  ox::RowRecord* pclLigne = nullptr;
  if (m_nModeContenu == ox::kListRowsBound)
    pclLigne = pclGetLigne(nLigne);
  else if (nLigne >= 0 && nLigne < m_tabLignes.nNombre())
    pclLigne = &m_tabLignes[static_cast<int32_t>(nLigne)];
  if (!pclLigne || pclLigne == &m_stLigneVide) {
    ox::LibereTexteLigne(psz);
    return;
  }
  ox::LibereTexteLigne(static_cast<wchar_t*>(std::exchange(pclLigne->pDonnees, psz)));
  pclLigne->nReserve = 0;  // measured again
  LigneModifiee(nLigne, ox::kRowChangeText);
}

uint32_t CChampListe::nGetDrapeauxLigne(int64_t nLigne) {
  if (nLigne == -1) return 0;
  const ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  return pclLigne ? pclLigne->nDrapeaux : 0;
}

bool CChampListe::bLigneAvecAttributs(int64_t nLigne) { return (nGetDrapeauxLigne(nLigne) & ox::kRowAttributes) != 0; }

CAttributsLigne* CChampListe::pclGetAttributsLigne(int64_t nLigne) {
  ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  if (!pclLigne) return nullptr;
  if (!pclLigne->pObjet) {
    auto* pclAttributs = new CAttributsLigne(pclGetMesure());
    if (CElementStyleListe* pclStyle = pclGetStyleListe()) pclAttributs->Copie(pclStyle->ligne);
    pclAttributs->nHauteur = nHauteurAttributsNeufs96();  // kept at 96 dpi, scaled when read
    pclLigne->pObjet = pclAttributs;
  }
  return static_cast<CAttributsLigne*>(pclLigne->pObjet);
}

bool CChampListe::bEstLigneMarquee(int64_t nLigne) {
  if (bGetEtatHerite()) return false;
  if (nLigne < 0 || nLigne >= nGetNbLignes()) return false;
  if (m_nModeContenu == ox::kListRowsBound) {
    const ox::RowRecord* pclLigne = pclGetLigne(nLigne);
    return pclLigne && (pclLigne->nDrapeaux & ox::kRowMarked);
  }
  if (nLigne >= m_tabLignes.nNombre()) return false;
  return (m_tabLignes[static_cast<int32_t>(nLigne)].nDrapeaux & ox::kRowMarked) != 0;
}

void CChampListe::MarqueLigne(int64_t nLigne, bool bMarque) {
  ox::RowRecord* pclLigne = pclGetLigne(nLigne);
  if (!pclLigne || pclLigne == &m_stLigneVide) return;
  if (bMarque) {
    pclLigne->nDrapeaux |= ox::kRowMarked;
    m_bLignesMarquees = 1;
  } else {
    pclLigne->nDrapeaux &= ~ox::kRowMarked;
  }
}

void CChampListe::MarqueLigneDesignee(int64_t nLigne) {
  m_bLigneDesignee = 1;
  m_nLigneDesignee = nLigne;
  RedessineLigne(nLigne, 0);
}

void CChampListe::EffaceLigneDesignee() {
  const int64_t nLigne = m_nLigneDesignee;
  m_bLigneDesignee = 0;
  m_nLigneDesignee = -1;
  if (nLigne >= 0) RedessineLigne(nLigne, 0);
}

// ---- Freeing and copying records

void CChampListe::LibereLigne(ox::RowRecord& ligne, int32_t nMode) {
  delete static_cast<CAttributsLigne*>(std::exchange(ligne.pObjet, nullptr));
  ox::LibereTexteLigne(static_cast<wchar_t*>(std::exchange(ligne.pDonnees, nullptr)));
  const wchar_t* pszSource = m_clLiaison.pszGetSource();
  if (pszSource && *pszSource && ligne.nObjet2 != -1) {
    if (auto* pclObjet = reinterpret_cast<IUnknown*>(ligne.nObjet2)) pclObjet->Release();
    ligne.nObjet2 = -1;
  } else if (nMode == 2 && ligne.nPosition != -1) {
    m_clLiaison.pclLitElement(ligne.nPosition);
    ligne.nPosition = -1;
  }
}

void CChampListe::LibereLigneLiee(ox::RowRecord& ligne, int32_t nMode) {
  if (m_clLiaison.bLieeFichier() && ligne.nPosition != -1) {
    m_clLiaison.pclLitElement(ligne.nPosition);
    ligne.nPosition = -1;
  }
  LibereLigne(ligne, nMode);
}

void CChampListe::CopieLigne(const ox::RowRecord& source, ox::RowRecord& destination) {
  destination.pDonnees =
      source.pDonnees ? ox::pszNouveauTexteLigne(static_cast<const wchar_t*>(source.pDonnees)) : nullptr;
  destination.nPosition = -1;
  if (m_nModeContenu != ox::kListRowsInMemory && !bEstSourceVariable() && source.nPosition != -1 &&
      !m_clLiaison.bSourceATexte()) {
    int32_t nCopie = -1;
    m_clLiaison.bDupliquePosition(nCopie, source.nPosition);
    destination.nPosition = nCopie;
  }
  destination.pObjet = nullptr;
  if (source.pObjet) {
    auto* pclAttributs = new CAttributsLigne(pclGetMesure());
    if (CElementStyleListe* pclStyle = pclGetStyleListe()) pclAttributs->Copie(pclStyle->ligne);
    pclAttributs->Copie(*static_cast<const CAttributsLigne*>(source.pObjet));
    destination.pObjet = pclAttributs;
  }
  destination.nDrapeaux = source.nDrapeaux;
}

// ---- Deleting

void CChampListe::SupprimeLigne(int64_t nLigne, int32_t nMode) {
  if (bThreadDifferent() && hGetHwnd()) {
    Sleep(0);
    ox::nEnvoieRequete(hGetHwnd(), ox::kMessageListDeleteRow, reinterpret_cast<WPARAM>(this),
                       static_cast<LPARAM>(static_cast<int32_t>(nLigne)), this);
    return;
  }
  if (bSupprimeLignesElleMeme()) {
    SupprimeLigneElleMeme(nLigne, nMode);
    return;
  }
  RetireLigneMemoire(nLigne, nMode);
}

void CChampListe::RetireLigneMemoire(int64_t nLigne, int32_t nMode) {
  if (m_nModeContenu == ox::kListRowsBound || nLigne < 0 || nLigne >= m_tabLignes.nNombre()) return;
  const int64_t n = nGetNbLignes();
  LibereLigne(m_tabLignes[static_cast<int32_t>(nLigne)], nMode);
  m_tabLignes.Supprime(static_cast<int32_t>(nLigne));
  --m_nNbLignes;
  m_bHauteurTotaleValide = 0;
  if (m_nLigneCurseur == nLigne)
    m_nLigneCurseur = -1;
  else if (m_nLigneCurseur > nLigne)
    --m_nLigneCurseur;
  DecaleSelectionApresSuppression(nLigne);
  MetAJourNbLignes(1, n, 0, 0);
  LigneMemoireSupprimee(nLigne);
  LignesMemoireSupprimees();
  if (CRafraichissementListe* pclEcouteur = hGetHwnd() ? pclGetEcouteurLignes() : nullptr)
    pclEcouteur->LigneSupprimee(nLigne);
}

void CChampListe::SupprimePlageLignes(int64_t nPremiere, int64_t nNombre, int32_t nMode) {
  if (m_nModeContenu == ox::kListRowsBound || nPremiere < 0 || nNombre <= 0) return;
  const int64_t nMemoire = m_tabLignes.nNombre();
  if (nPremiere >= nMemoire) return;
  nNombre = std::min(nNombre, nMemoire - nPremiere);
  const int64_t nFin = nPremiere + nNombre;
  const int64_t n = nGetNbLignes();
  for (int64_t r = nFin - 1; r >= nPremiere; --r) LibereLigne(m_tabLignes[static_cast<int32_t>(r)], nMode);
  m_tabLignes.SupprimePlage(static_cast<int32_t>(nPremiere), static_cast<int32_t>(nNombre));
  m_nNbLignes -= nNombre;
  m_bHauteurTotaleValide = 0;
  if (m_nLigneCurseur >= nPremiere && m_nLigneCurseur < nFin)
    m_nLigneCurseur = -1;
  else if (m_nLigneCurseur >= nFin)
    m_nLigneCurseur -= nNombre;
  int32_t i = 0;
  for (auto it = m_lstSelection.begin(); it != m_lstSelection.end();) {
    if (*it >= nPremiere && *it < nFin) {
      ++it;
      m_lstSelection.pVaA(i);
      m_lstSelection.SupprimeCourant();
      continue;
    }
    if (*it >= nFin) *it -= nNombre;
    ++it;
    ++i;
  }
  m_bSelectionTrieeValide = 0;
  MetAJourNbLignes(1, n, 0, 0);
  for (int64_t r = nFin - 1; r >= nPremiere; --r) LigneMemoireSupprimee(r);
  LignesMemoireSupprimees();
  if (CRafraichissementListe* pclEcouteur = hGetHwnd() ? pclGetEcouteurLignes() : nullptr)
    for (int64_t r = nFin - 1; r >= nPremiere; --r) pclEcouteur->LigneSupprimee(r);
}

void CChampListe::SupprimeTout() {
  if (m_nModeContenu == ox::kListRowsBound) return;
  if (bThreadDifferent() && hGetHwnd()) {
    SendMessageW(hGetHwnd(), ox::kMessageListDeleteAll, reinterpret_cast<WPARAM>(this), 0);
    return;
  }
  LibereLignes(true, false);
  m_bHauteurTotaleValide = 0;
  ReinitialiseApresVidage();
  m_nLargeurContenu = 0;
  if (CRafraichissementListe* pclEcouteur = hGetHwnd() ? pclGetEcouteurLignes() : nullptr)
    pclEcouteur->LignesEffacees();
}

void CChampListe::LibereLignes(bool bTout, bool bVideCache) {
  for (int32_t i = m_tabLignes.nNombre() - 1; i >= 0; --i) LibereLigne(m_tabLignes[i], 0);
  if (bVideCache) m_clLiaison.VideCache();
  if (bTout)
    m_tabLignes.Libere();
  else
    for (int32_t i = m_tabLignes.nNombre() - 1; i >= 0; --i) m_tabLignes.Supprime(i);
}

void CChampListe::ReinitialiseApresVidage() {
  const int64_t nAncien = nGetNbLignes();
  m_nNbLignes = 0;
  m_nNbLignesAffichees = 0;
  m_nDecalagePixels = 0;
  m_nPositionHorizontale = 0;
  m_lstSelection.Vide();
  VideSelectionTriee();
  if (m_nModeContenu == ox::kListRowsBound) m_clLiaison.VideSelection();
  m_nLigneCurseur = -1;
  m_bGroupes = 0;
  m_nPremiereLigneVisible = 0;
  PlacePositionVerticale();
  PlacePositionHorizontale();
  MetAJourNbLignes(1, nAncien, 0, 0);
}

void CChampListe::ReinitialiseValeur(int32_t nMode) {
  if (nMode & ox::kListResetSelection) {
    DeselectionneTout();
    if (m_nModeContenu == ox::kListRowsBound) RafraichitDepuisSource(0);
  }
  CChampWin32::ReinitialiseValeur(nMode);
}

void CChampListe::SupprimeSelection(bool bSelectionneSuivante) {
  if (m_lstSelection.nNombre() == 0) return;
  if (bSupprimeLignesElleMeme() && m_nModeContenu != ox::kListRowsBound) {
    // Each selected row is the list's to delete, from the last, so that the rows before it keep their numbers.
    std::vector<int64_t> lignes;
    for (int32_t i = 0; i < m_tabLignes.nNombre(); ++i)
      if (m_tabLignes[i].nDrapeaux & ox::kRowSelected) lignes.push_back(i);
    const ox::KeepAlive vivante(*this);
    for (auto it = lignes.rbegin(); it != lignes.rend() && !vivante.ObjectGone(); ++it) SupprimeLigneElleMeme(*it, 0);
    return;
  }
  const bool bCurseurSelectionne = m_nLigneCurseur >= 0 && bEstLigneSelectionnee(m_nLigneCurseur);
  // The last row handled is the first one chosen.
  int64_t nDerniere = *m_lstSelection.begin();
  // Bound rows are the binding's: none is deleted here.
  if (m_nModeContenu != ox::kListRowsBound) {
    // One pass over the records: the selected ones are freed and the others close up, so that deleting many
    // rows costs one walk of the array, not one shift per row.
    const int64_t n = nGetNbLignes();
    const int32_t nRecords = m_tabLignes.nNombre();
    CTableau<int64_t> tabSupprimees(64);
    tabSupprimees.Reserve(m_lstSelection.nNombre());
    CTableau<ox::RowRecord> tabGardees(m_tabLignes.nPas());
    tabGardees.Reserve(nRecords);
    for (int32_t i = 0; i < nRecords; ++i) {
      ox::RowRecord& ligne = m_tabLignes[i];
      if (ligne.nDrapeaux & ox::kRowSelected) {
        LibereLigne(ligne, 0);
        tabSupprimees.Ajoute(i);
      } else {
        tabGardees.Ajoute(ligne);
      }
    }
    m_tabLignes = std::move(tabGardees);
    m_nNbLignes -= tabSupprimees.nNombre();
    m_bHauteurTotaleValide = 0;
    // The caret and the stored rows follow: each loses the number of deleted rows before it.
    auto nAvant = [&](int64_t r) {
      return static_cast<int64_t>(std::lower_bound(tabSupprimees.begin(), tabSupprimees.end(), r) -
                                  tabSupprimees.begin());
    };
    if (m_nLigneCurseur >= 0) {
      const int64_t k = nAvant(m_nLigneCurseur);
      if (k < tabSupprimees.nNombre() && tabSupprimees[static_cast<int32_t>(k)] == m_nLigneCurseur)
        m_nLigneCurseur = -1;
      else
        m_nLigneCurseur -= k;
    }
    m_lstSelection.Vide();
    VideSelectionTriee();
    MetAJourNbLignes(1, n, 0, 0);
    // The listener hears of each deleted row, the last first, as if they had gone one by one: the rows are drawn
    // again and the list moves up by as many rows as the room they left at its bottom.
    for (int32_t i = tabSupprimees.nNombre() - 1; i >= 0; --i) LigneMemoireSupprimee(tabSupprimees[i]);
    LignesMemoireSupprimees();
    if (CRafraichissementListe* pclEcouteur = hGetHwnd() ? pclGetEcouteurLignes() : nullptr)
      for (int32_t i = tabSupprimees.nNombre() - 1; i >= 0; --i) pclEcouteur->LigneSupprimee(tabSupprimees[i]);
  }
  const int64_t nTotal = nGetNbLignes();
  if (!bSelectionneSuivante || nTotal == 0) return;
  if (nDerniere >= nTotal) nDerniere = nTotal - 1;
  SelectionneLigne(nDerniere);
  if (bCurseurSelectionne) SetLigneCurseur(nDerniere, 0);
}

// ---- The row-number check

bool CChampListe::bVerifieIndiceLigne(int64_t nLigne, int32_t nGenre, CXError* pclErreur) {
  if (m_nModeContenu == ox::kListRowsBound) {
    if (nLigne == m_nLigneForcee && nLigne != -1) return true;
    int64_t nLiee = nLigne;
    if (m_bLigneVide) {
      if (nLigne == 0) return true;
      --nLiee;
    }
    if (nLiee >= 0 && m_clLiaison.nGetIndiceCache(nLiee) >= 0) return true;
    // The row being added has no record yet, so no entry in the cache: it is a row all the same, to read and write.
    if (m_clLiaison.bEstLigneAjout(nLiee)) return true;
    if (bParcoursSansFinActif()) {
      if (nLigne == -1 && nGenre != ox::kRowCheckMustExist) return true;
      if (nLigne == m_nNbLignesAffichees) return true;
    }
    if (nGenre == ox::kRowCheckNoFetch) return false;
    // A row that the binding holds outside its window (the row it last went to, a selected or kept row) keeps what
    // was written into it. Any other row of the count that must exist is read in: the binding walks the source to
    // it. The other kinds take a row of the count below anyway, so they spare that walk past the rows known.
    if (nLiee >= 0 && nLiee < m_nNbLignes && m_clLiaison.pclGetEntree(nLiee, 0)) return true;
    const int64_t nBorne = nGenre == ox::kRowCheckMustExist ? m_nNbLignes : m_clLiaison.nGetNbLignesConnues();
    if (nLiee >= 0 && nLiee < nBorne && m_clLiaison.bLigneExiste(nLiee)) return true;
    if (nGenre == ox::kRowCheckMustExist) {
      if (pclErreur)
        CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNoSuchRow, int32_t(nLigne + 1),
                           pszGetNomVisible());
      return false;
    }
  } else if (m_nModeContenu == ox::kListRowsFromSource && nGenre != ox::kRowCheckNoFetch &&
             nGenre != ox::kRowCheckNoLoading && (bChargementProgressif() || m_clLiaison.bChargementActif()) &&
             nLigne >= m_nNbLignes) {
    // The rows still to come in blocks are rows all the same: those up to this one are read now, and reading them
    // scrolls nothing.
    ChargeLignesJusqua(nLigne, false);
  }
  const int64_t nTotal = nGetNbLignes();
  if (nLigne >= 0 && nLigne < nTotal) return true;
  // A blank row shown after the rows for typing a new one may be selected, never read.
  if (nLigne >= nTotal && nLigne < nGetNbLignesAffichage() && nGenre != ox::kRowCheckMustExist) return true;
  if (pclErreur) {
    const int32_t nNumero = static_cast<int32_t>(nLigne + 1);
    if (nTotal == 0)
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorListEmpty, nNumero, pszGetNomVisible());
    else if (nGenre == ox::kRowCheckMustExist)
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorElementNumberOutOfRange, nNumero,
                         pszGetNomVisible(), static_cast<int32_t>(nTotal));
    else if (nGenre == ox::kRowCheckNumber)
      CXError::SetErreur(pclErreur, &gstDescripteurModule, ox::kErrorNumberNotValid, nNumero, pszGetNomVisible(),
                         static_cast<int32_t>(nTotal));
  }
  return false;
}

// ---- The selection

bool CChampListe::bEstLigneSelectionnee(int64_t nLigne) {
  if (nLigne < 0) return false;
  if (m_nModeContenu != ox::kListRowsBound && nLigne < m_tabLignes.nNombre())
    return (m_tabLignes[static_cast<int32_t>(nLigne)].nDrapeaux & ox::kRowSelected) && nLigne < nGetNbLignes();
  // In row order, either way, the selection is searched by halving; in the order of choice, row by row.
  if (m_bSelectionTrieeValide && m_bSelectionTrieeDecroissante)
    return std::binary_search(m_tabSelectionTriee.begin(), m_tabSelectionTriee.end(), nLigne, std::greater<>());
  if (m_bSelectionTrieeValide)
    return std::binary_search(m_tabSelectionTriee.begin(), m_tabSelectionTriee.end(), nLigne);
  for (int64_t r : m_lstSelection)
    if (r == nLigne) return true;
  return false;
}

void CChampListe::PoseBitSelection(int64_t nLigne, bool bSelectionnee) {
  if (m_nModeContenu == ox::kListRowsBound || nLigne < 0 || nLigne >= m_tabLignes.nNombre()) return;
  uint32_t& nDrapeaux = m_tabLignes[static_cast<int32_t>(nLigne)].nDrapeaux;
  nDrapeaux = bSelectionnee ? (nDrapeaux | ox::kRowSelected) : (nDrapeaux & ~ox::kRowSelected);
}

void CChampListe::SelectionneLigne(int64_t nLigne) {
  if (!bVerifieIndiceLigne(nLigne, ox::kRowCheckNumber, nullptr)) return;
  if (m_lstSelection.nNombre() == 1 && *m_lstSelection.begin() == nLigne) return;
  DeselectionneTout();
  AjouteEnFinSelection(nLigne);
  PoseBitSelection(nLigne, true);
  // The binding numbers its selection as the list does, the extra first row included.
  if (m_nModeContenu == ox::kListRowsBound && m_bMultiSelection && !(m_bLigneVide && nLigne == 0))
    m_clLiaison.bSelectionne(nLigne, nullptr);
}

void CChampListe::AjouteEnFinSelection(int64_t nLigne) {
  if (m_lstSelection.nNombre() == 0)
    m_lstSelection.pInsere(nLigne, false);
  else {
    m_lstSelection.pVaA(m_lstSelection.nNombre() - 1);
    m_lstSelection.pInsere(nLigne, false);
  }
  // A row after every selected one keeps the selection in row order as it stands, and a row before every one keeps
  // it in reverse row order, so that a range chosen downwards or upwards, or the whole list, never sorts it again;
  // any other row leaves it to be sorted when asked.
  const int32_t n = m_tabSelectionTriee.nNombre();
  if (!m_bSelectionTrieeValide) return;
  if (n > 0) {
    const int64_t nDerniere = m_tabSelectionTriee[n - 1];
    if (n == 1) m_bSelectionTrieeDecroissante = nLigne < nDerniere ? 1 : 0;
    if (m_bSelectionTrieeDecroissante ? nLigne >= nDerniere : nLigne <= nDerniere) {
      m_bSelectionTrieeValide = 0;
      return;
    }
  }
  if (n == m_tabSelectionTriee.nCapacite()) m_tabSelectionTriee.Reserve(std::max(2 * n, 64));
  m_tabSelectionTriee.Ajoute(nLigne);
}

void CChampListe::VideSelectionTriee() {
  m_tabSelectionTriee.Libere();
  m_bSelectionTrieeValide = 1;
  m_bSelectionTrieeDecroissante = 0;
}

void CChampListe::AjouteSelection(int64_t nLigne) {
  if (!bMultiSelectionPossible() || nLigne < 0 || bEstLigneSelectionnee(nLigne)) return;
  if (m_nModeContenu == ox::kListRowsBound && !(m_bLigneVide && nLigne == 0) &&
      !m_clLiaison.bSelectionne(nLigne, nullptr))
    return;
  AjouteEnFinSelection(nLigne);
  PoseBitSelection(nLigne, true);
  if (CRafraichissementListe* pclEcouteur = pclGetEcouteurLignes()) pclEcouteur->SelectionModifiee(nLigne, 0);
}

void CChampListe::DeselectionneLigne(int64_t nLigne) {
  int32_t i = 0;
  for (auto it = m_lstSelection.begin(); it != m_lstSelection.end(); ++it, ++i) {
    if (*it != nLigne) continue;
    m_lstSelection.pVaA(i);
    m_lstSelection.SupprimeCourant();
    m_bSelectionTrieeValide = 0;
    if (m_nModeContenu == ox::kListRowsBound) m_clLiaison.DeselectionneLigne(nLigne);
    PoseBitSelection(nLigne, false);
    if (CRafraichissementListe* pclEcouteur = pclGetEcouteurLignes()) pclEcouteur->SelectionModifiee(nLigne, 1);
    return;
  }
}

void CChampListe::DeselectionneTout() {
  CRafraichissementListe* pclEcouteur = pclGetEcouteurLignes();
  for (int64_t r : m_lstSelection) {
    PoseBitSelection(r, false);
    if (pclEcouteur) pclEcouteur->SelectionModifiee(r, 1);
  }
  m_lstSelection.Vide();
  VideSelectionTriee();
  if (m_nModeContenu == ox::kListRowsBound) m_clLiaison.VideSelection();
}

bool CChampListe::bMultiSelectionPossible() { return m_bMultiSelection && !bEstDeroulanteOuPopup(); }

int64_t CChampListe::nGetLigneSelectionnee(int64_t i) {
  if (i < 0 || i >= m_lstSelection.nNombre()) return -1;
  const int64_t* pn = m_lstSelection.pVaA(static_cast<int32_t>(i));
  return pn ? *pn : -1;
}

int64_t CChampListe::nGetNiemeSelectionOrdonnee(int64_t i) {
  const int32_t n = m_lstSelection.nNombre();
  if (i < 0 || i >= n) return -1;
  if (n == 1) return *m_lstSelection.begin();
  // The selection in row order, sorted once after each change rather than found by a walk of every row.
  if (!m_bSelectionTrieeValide) {
    m_tabSelectionTriee = CTableau<int64_t>(64);
    m_tabSelectionTriee.Reserve(n);
    for (int64_t r : m_lstSelection) m_tabSelectionTriee.Ajoute(r);
    std::sort(m_tabSelectionTriee.begin(), m_tabSelectionTriee.end());
    m_bSelectionTrieeValide = 1;
  } else if (m_bSelectionTrieeDecroissante) {
    std::reverse(m_tabSelectionTriee.begin(), m_tabSelectionTriee.end());
  }
  m_bSelectionTrieeDecroissante = 0;
  return m_tabSelectionTriee[static_cast<int32_t>(i)];
}

bool CChampListe::CacheLignes(int64_t nLigne) {
  if (m_nModeContenu != ox::kListRowsBound) return true;
  const int64_t nLiee = nLigne - (m_bLigneVide ? 1 : 0);
  if (nLiee < 0) return nLigne == 0 && m_bLigneVide;
  return m_clLiaison.nGetIndiceCache(nLiee) >= 0 || m_clLiaison.bLigneExiste(nLiee);
}

void CChampListe::SelectionnePlage(int64_t nDe, int64_t nA, uint32_t nOptions) {
  const uint32_t nPas = ox::kRowStepPlain | (nOptions & ox::kRowStepSkipRange);
  const bool bSauteMarquees = (nOptions & ox::kRangeSkipFlagged) != 0;
  auto bSautee = [&](int64_t r) { return bSauteMarquees && (nGetDrapeauxLigne(r) & ox::kRowSkippedByRange); };
  const bool bAvant = nDe < nA;
  const int32_t bAvantEnCours = m_bRemplissageEnCours;
  m_bRemplissageEnCours = 1;
  int64_t nLigne = nDe;
  while (nLigne != -1 && nLigne != nA) {
    if (m_nModeContenu == ox::kListRowsBound) {
      MSG msg;
      if (PeekMessageW(&msg, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE)) break;
      CacheLignes(nLigne);
    }
    if (!bSautee(nLigne)) {
      AjouteSelection(nLigne);
      RedessineLigne(nLigne, 0);
    }
    nLigne = bAvant ? nLigneSuivante(nLigne, nPas) : nLignePrecedente(nLigne, nPas);
  }
  // The end row is fetched as the others were: a bound row that the cache lacks cannot be selected.
  if (nLigne == nA && m_nModeContenu == ox::kListRowsBound) CacheLignes(nA);
  if (nLigne == nA && !bSautee(nA)) {
    AjouteSelection(nA);
    RedessineLigne(nA, 0);
  }
  m_bRemplissageEnCours = bAvantEnCours;
}

void CChampListe::SelectionneTout(uint32_t nOptions) {
  const int64_t n = nGetNbLignes();
  if (n == 0 || !bMultiSelectionPossible()) return;
  DeselectionneTout();
  if (m_nModeContenu == ox::kListRowsBound && m_clLiaison.nGetIndiceCache(0) < 0) m_clLiaison.bLigneExiste(0);
  int64_t nPremiere = 0;
  if (m_bGroupes)
    while (nPremiere < n && (nGetDrapeauxLigne(nPremiere) & ox::kRowHiddenInGroup)) ++nPremiere;
  if (nPremiere >= n) return;
  AjouteSelection(nPremiere);
  SelectionnePlage(nPremiere, n - 1, nOptions);
}

// ---- The current row

int64_t CChampListe::nGetLigneEnCours() {
  if (m_nLigneForcee != -1) return m_nLigneForcee;
  if (m_nLigneEnAttente != -1) return m_nLigneEnAttente;
  if (m_lstSelection.nNombre() != 0) return *m_lstSelection.begin();
  return m_nLigneCurseur;
}

int64_t CChampListe::nGetLigneEnCoursValide() {
  const int64_t nLigne = nGetLigneEnCours();
  if (nLigne == -1) return -1;
  if (nLigne >= nGetNbLignes() && m_nLigneEnAttente == -1) return -1;
  return pszGetTexteLigne(nLigne) ? nLigne : -1;
}

bool CChampListe::bValideLigneModifiee(ox::RowCheckReason /*nRaison*/) {
  // A list has no row being edited: only the window's mode can refuse, and only rows that no binding holds.
  return nGetModeContenu() == ox::kListRowsBound || !bModeFenetre();
}

const wchar_t* CChampListe::pszGetNomVisible() {
  if (m_pclComboProprietaire) return m_pclComboProprietaire->pszGetNom();
  if (m_pclSaisieProprietaire) return m_pclSaisieProprietaire->pszGetNom();
  return CObjet::pszGetNom();
}

CRafraichissementListe* CChampListe::pclGetEcouteurLignes() {
  CPeintreListe* pclPeintre = pclGetPeintre();
  return pclPeintre ? pclPeintre->pclGetRafraichissement() : nullptr;
}

// ---- Content mode and progressive loading

bool CChampListe::bEstSourceVariable() {
  if (m_nModeContenu == ox::kListRowsOfVariable) return true;
  return m_nModeContenu != ox::kListRowsInMemory && m_sSource.pszOuVide()[0] == L':';
}

void CChampListe::SetModeContenu(int32_t nMode) {
  if (nMode == m_nModeContenu) return;
  DeselectionneTout();
  SetLigneCurseur(-1, 0);
  m_nLigneEnAttente = -1;
  // The rows that the source gave go with the mode that read them.
  if (m_nModeContenu == ox::kListRowsFromSource) SupprimeTout();
  SetPremiereLigneVisible(0, 0);
  m_nPositionHorizontale = 0;
  m_nModeContenu = nMode;
  if (nMode != ox::kListRowsInMemory)
    m_clLiaison.Reinitialise();
  else
    VideAffichage(true);
  ActualiseNbLignes(1);
  RecalculeAffichage(0, nullptr);
}

void CChampListe::ChargeLignesJusqua(int64_t nLigne, bool bSuitFin) {
  // Memory rows read from a source come chunk by chunk whether or not the source needs it: both load here.
  if (m_nModeContenu == ox::kListRowsInMemory || m_bChargementEnCours ||
      !(bChargementProgressif() || m_clLiaison.bChargementActif()))
    return;
  m_bChargementEnCours = 1;
  const int64_t nAvant = nGetNbLignes();
  const bool bEtaitEnBas = bSuitFin && bEstEnBas();
  // Each row read is only counted (see `AjouteDonneesSource`): the count goes to the display once, at the end.
  m_bChargementEnCours = kChargementEnBloc;
  // The caption shows the count while chunks remain, a few times a second during a long load, and its plain text
  // once the last is read.
  constexpr ULONGLONG kPasLibelleMs = 250;
  ULONGLONG nLibelle = GetTickCount64();
  int32_t r = 0;
  while ((r = nLitBlocSuivant()) > 0) {
    if (nLigne > 0 && nLigne < nGetNbLignes()) break;
    if (GetTickCount64() - nLibelle >= kPasLibelleMs) {
      MetAJourLibelleCompte(true, true);
      nLibelle = GetTickCount64();
    }
  }
  m_bChargementEnCours = 0;
  const int64_t n = nGetNbLignes();
  if (n > nAvant) {
    // The rows read, at once: the count and the bars, the new rows in view, and the last row kept in view by a
    // list that was showing it.
    MetAJourNbLignes(ox::kCountRowAdded, nAvant, 1, 0);
    const int64_t nFinVue = std::min(n, m_nPremiereLigneVisible + std::max(m_nNbLignesAffichees, 1) + 1);
    for (int64_t l = std::max(nAvant, m_nPremiereLigneVisible); l < nFinVue; ++l)
      RedessineLigne(l, ox::kRedrawRowAdded);
    if (bEtaitEnBas && !bLigneVisible(n - 1)) AmeneLigneEnVue(n - 1, 0);
  }
  MetAJourLibelleCompte(r != 0, true);
}

void CChampListe::ChargeLignesVisibles() {
  if (m_pclComboProprietaire && !bEstAffiche()) return;
  if (m_nModeContenu != ox::kListRowsInMemory && bChargementProgressif() &&
      m_nPremiereLigneVisible + m_nNbLignesAffichees >= m_nNbLignes) {
    if (m_nModeContenu == ox::kListRowsFromSource)
      ChargeLignesJusqua(m_nPremiereLigneVisible + 10 * int64_t{std::max(m_nNbLignesAffichees, 1)});
    else
      ChargeLignesJusqua(-1);
  }
  SetPremiereLigneVisible(m_nPremiereLigneVisible, 0);
  RecalculeAffichage(0, nullptr);
}

bool CChampListe::bChargementProgressif() { return m_clLiaison.bBesoinChargement(); }
