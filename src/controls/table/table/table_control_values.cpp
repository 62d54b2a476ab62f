// The changes that a table's cell controls and its header entry report while the user types or clicks in them:
// the header entry searches or filters, a cell control's value goes at once into the cell of the current row (the
// blank input row becoming a row first), the column's own notification runs for the application, and a multi-line
// editor that grows makes its row taller.
#include <windows.h>

#include <algorithm>

#include <richedit.h>

#include <ox220obj/events.h>

#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_currency.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "windows/window/window.h"

namespace {
// The two change notices of a cell control.
constexpr int32_t kNoticeModification = ox::kEventModified;
constexpr int32_t kNoticeSecondChange = ox::kEventListSelection;
// The control type of an edit.
constexpr int32_t kTypeSaisie = ox::nIdType(ox::ControlType::Edit);
// The row-height fit asked for while an editor grows.
constexpr uint32_t kAjustementSaisie = 0x4;

// The conversion of a column's currency edit when it names a linked control, else null.
CConvertisseurMonetaire* pclConversionLiee(CColonne& colonne) {
  CChamp* pclChamp = colonne.pclGetChampCellule();
  if (!pclChamp || pclChamp->nGetType() != kTypeSaisie) return nullptr;
  return static_cast<CChampSaisie*>(pclChamp)->pclGetConversionLiee();
}

// The conversion of a column's currency edit, linked or not, else null.
CConvertisseurMonetaire* pclConversion(CColonne& colonne) {
  CChamp* pclChamp = colonne.pclGetChampCellule();
  if (!pclChamp || pclChamp->nGetType() != kTypeSaisie) return nullptr;
  auto* pclSaisie = static_cast<CChampSaisie*>(pclChamp);
  return pclSaisie->m_nConversion ? pclSaisie->m_pclConversion : nullptr;
}

bool bTexteVide(const CValeur& valeur) { return valeur.bEstChaine() && bValeurTexteVide(valeur); }

// No value at all, a null or blank one, or the empty text.
bool bValeurVide(const CValeur& valeur) {
  return valeur.nCode() == 0 || (valeur.nType() & (VAL_NULL | VAL_BLANC)) != 0 || bTexteVide(valeur);
}
}  // namespace

// ---- Linked currency columns

void CChampTable::RemplitValeurLiee(int32_t nColonne, const CValeur& valeur, const wchar_t* pszChaine) {
  if (!bIndiceColonneValide(nColonne)) return;
  CConvertisseurMonetaire* pclSource = pclConversionLiee(*m_tabColonnes[nColonne]);
  if (!pclSource) return;
  const int32_t nLiee = nChercheColonne(pclSource->m_sChampLie.psz());
  if (nLiee < 0 || nLiee == nColonne) return;
  CChaine sChaine;
  if (pszChaine == nullptr || *pszChaine == L'\0') {
    sChaine.Affecte(m_tabColonnes[nColonne]->pszGetNom());
    sChaine.AjouteCaractere(L',');
    pszChaine = sChaine.psz();
  }
  pclSource->PropageColonneLiee(*this, nLiee, valeur, pszChaine);
}

void CChampTable::SetMontantColonne(int32_t nColonne, const CValeur& montant, uint16_t nDevise,
                                    const wchar_t* pszChaine) {
  if (!bIndiceColonneValide(nColonne)) return;
  // The column takes the amount in its own currency, as a linked edit does.
  CConvertisseurMonetaire* pclCible = pclConversion(*m_tabColonnes[nColonne]);
  const int64_t nLigne = m_nLigneForcee >= 0 ? m_nLigneForcee : m_nLigneCurseur;
  if (!pclCible || nLigne < 0 || nLigne >= nGetNbLignes()) return;
  CValeur converti;
  pclCible->ConvertitDepuis(montant, nDevise, converti);
  SetValeurCellule(nColonne, nLigne, converti);
  RemplitValeurLiee(nColonne, converti, pszChaine);
}

void CChampTable::CompleteValeursLiees(const CValeur* pValeurs, int64_t nLigne) {
  if (!pValeurs || nLigne < 0 || nLigne >= nGetNbLignes()) return;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne& colonne = *m_tabColonnes[c];
    if (colonne.nGetTypeCellule() != ox::kColumnKindEdit || bTexteVide(pValeurs[c])) continue;
    CConvertisseurMonetaire* pclSource = pclConversionLiee(colonne);
    if (!pclSource) continue;
    // Only a linked cell that the row leaves empty is filled: a value given for it stays.
    const int32_t nLiee = nChercheColonne(pclSource->m_sChampLie.psz());
    if (nLiee < 0 || nLiee == c || !bValeurVide(pValeurs[nLiee])) continue;
    m_nLigneForcee = nLigne;
    RemplitValeurLiee(c, pValeurs[c]);
    m_nLigneForcee = -1;
  }
}

void CChampTable::OnModificationControle(CChamp* pclChamp) {
  const ox::KeepAlive alive(*this);
  auto* pclSaisie = pclChamp && pclChamp->nGetType() == kTypeSaisie ? dynamic_cast<CChampSaisie*>(pclChamp) : nullptr;
  // The editor's selection, given back if the row grows under it.
  int32_t nDebut = 0, nFin = 0;
  if (pclSaisie && pclSaisie->hGetHwnd()) pclSaisie->GetSelection(nDebut, nFin);
  // The row's height before the change: the refresh that stores the value may already fit the row to it.
  const int64_t nLigneAvant = m_nLigneCurseur;
  const int32_t hAvant = nLigneAvant >= 0 ? nHauteurLigne(nLigneAvant) : 0;
  const ox::Reference<CChamp> garde(pclChamp);
  OnNotificationControle(pclChamp, kNoticeModification);
  // A multi-line editor that needs more lines makes its row taller while the user types, and grows with it.
  if (!pclSaisie || pclSaisie == m_pclChampEntete || !pclSaisie->m_bMultiligne) return;
  const int64_t nLigne = m_nLigneCurseur;
  if (!alive.Continue() || !hGetHwnd() || nLigne < 0 || bEstLigneSaisie(nLigne) || !pclSaisie->hGetHwnd()) return;
  const int32_t h0 = nLigne == nLigneAvant ? std::min(hAvant, nHauteurLigne(nLigne)) : nHauteurLigne(nLigne);
  AjusteHauteurLigne(nLigne, kAjustementSaisie, nGetIndiceColonneDuChamp(pclChamp));
  if (!alive.Continue() || !pclSaisie->hGetHwnd()) return;
  const int32_t h1 = nHauteurLigne(nLigne);
  if (h1 <= h0) return;
  // An editor whose redraw is switched off is left where it is until it draws again.
  if (!(pclSaisie->EtatAffichage().nDrapeauxAffichage & ox::kDisplayRedrawBlocked)) {
    Invalide(nullptr, 0);
    ReplaceControlesEdition(0);
    if (!alive.Continue() || !pclSaisie->hGetHwnd()) return;
    pclSaisie->SetSelection(nDebut, nFin, false);
  }
  // A rich editor scrolled down to the new line while it was short shows its first line again.
  if (pclSaisie->bEstRTF()) {
    POINT origine{0, 0};
    SendMessageW(pclSaisie->hGetHwnd(), EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&origine));
    pclSaisie->SetSelection(nDebut, nFin, false);
  }
}

void CChampTable::OnSortieControle(CChamp* pclChamp) {
  const ox::Reference<CChamp> garde(pclChamp);
  OnNotificationControle(pclChamp, kNoticeSecondChange);
}

void CChampTable::OnNotificationControle(CChamp* pclChamp, int32_t nCode) {
  if (!pclChamp) return;
  const ox::KeepAlive alive(*this);
  if (pclChamp == m_pclChampEntete) {
    // A key that the table hands to the entry searches once, where it is handed.
    if (m_bFrappeVersEntete || !m_saisieEntete.bAffichee) return;
    if (m_saisieEntete.nGenre != 0)
      ValideSaisieFiltre(m_saisieEntete.nColonne, m_saisieEntete.nLigneEntete, m_saisieEntete.bGroupe, 0);
    else
      nRechercheEntreeModifiee(false);
    return;
  }
  int64_t nLigne = m_nLigneCurseur;
  const bool bLigneSaisie = nLigne >= 0 && bEstLigneSaisie(nLigne);
  int32_t nColonne = nGetIndiceColonneDuChamp(pclChamp);
  // Under column groups a control that no column holds is its column's by name.
  if (nColonne < 0 && bAvecGroupesColonnes() && pclChamp->pszGetNom() && *pclChamp->pszGetNom())
    nColonne = nChercheColonne(pclChamp->pszGetNom());
  if (nColonne < 0) {
    if (nLigne >= 0) RafraichitLigne(nLigne, -1, 0);
    return;
  }
  // The user changed the table.
  SetModifie(true);
  bool bCreee = false;
  if (bLigneSaisie) {
    // The first change in the blank input row makes it a row; its editors are laid out again over the new row's
    // empty cells, so the control gets what the user typed back.
    CValeur valeur;
    pclChamp->GetValeurChamp(valeur);
    auto* pclSaisie = dynamic_cast<CChampSaisie*>(pclChamp);
    int32_t nDebut = 0, nFin = 0;
    if (pclSaisie && pclSaisie->hGetHwnd()) pclSaisie->GetSelection(nDebut, nFin);
    const int64_t nAvant = nGetNbLignes();
    nLigne = nCreeLigneSiVide(nLigne);
    if (!alive.Continue() || nLigne < 0) return;
    bCreee = nGetNbLignes() > nAvant;
    m_nLigneSaisie = nLigne;
    pclChamp->SetValeurChamp(valeur);
    if (pclSaisie && pclSaisie->hGetHwnd()) pclSaisie->SetSelection(nDebut, nFin, false);
  }
  CopieValeurControle(pclChamp, nColonne, nLigne);
  if (!bEvenementColonneApres(nColonne, nCode) || !alive.Continue()) return;
  if (bCreee && (!bValideLigneAjout(nLigne) || !alive.Continue())) return;
  RafraichitLigne(nLigne, nColonne, 0);
}

void CChampTable::CopieValeurControle(CChamp* pclChamp, int32_t nColonne, int64_t nLigne) {
  if (!pclChamp || !bIndiceColonneValide(nColonne) || nLigne < 0 || bEstLigneSaisie(nLigne)) return;
  if (!pclGetCelluleStockee(nColonne, nLigne)) return;
  CValeur valeur;
  GetValeurControleCellule(pclChamp, valeur);
  SetValeurCellule(nColonne, nLigne, valeur);
  RedessineLigne(nLigne, 0);
  // A memory table's totals follow every change; a bound table's come from its source.
  if (m_bTotauxActifs && nGetModeContenu() != ox::kListRowsBound) {
    m_bTotauxPerimes = 1;
    RecalculeTotaux();
    if (hGetHwnd()) RedessineZoneTotaux();
  }
}

bool CChampTable::bEvenementColonneApres(int32_t nColonne, int32_t nCode) {
  if (!bIndiceColonneValide(nColonne)) return false;
  CChamp* pclChamp = m_tabColonnes[nColonne]->pclGetChampCellule();
  if (!pclChamp) return false;
  const int64_t nLigne = m_nLigneCurseur;
  const HWND hTable = hGetHwnd();
  const ox::KeepAlive alive(*this);
  const ox::Reference<CChamp> champ(pclChamp);
  pclChamp->bNotifie(nCode, 0, 0, nullptr);
  if (!alive.Continue() || !hTable || !IsWindow(hTable)) return false;
  // The window hears of the user's change of the table (a cell's control tells it nothing itself), once: a change
  // that the window's own code makes in a cell meanwhile does not tell it again.
  if (CFenetre* pclFenetre = pclGetFenetreMere(); pclFenetre && !m_bFenetreTraiteTable) {
    {
      const ox::Restaure<int32_t> garde(alive, m_bFenetreTraiteTable, 1);
      pclFenetre->SignaleModificationChamp(this, ox::kChangeStarts);
    }
    if (!alive.Continue() || !IsWindow(hTable)) return false;
  }
  // The code may have moved to another row or ended the editing: the change goes no further.
  return m_nLigneCurseur == nLigne && m_bEnSaisie;
}

void CChampTable::CopieValeursControles(int64_t nLigne) {
  if (nLigne < 0) return;
  for (int32_t c = 0; c < m_nNbColonnes; ++c) {
    CColonne* pclColonne = m_tabColonnes[c];
    CChamp* pclChamp = pclColonne->pclGetChampCellule();
    if (!pclChamp || pclChamp->nGetType() != kTypeSaisie || !pclColonne->bSaisissable(1)) continue;
    if (!pclColonne->bEstNumerique()) continue;
    const CValeur* pclValeur = pclGetValeurCellule(c, nLigne, 1);
    if (!pclValeur || !pclValeur->bEstChaine() || !bValeurTexteVide(*pclValeur)) continue;
    CopieValeurControle(pclChamp, c, nLigne);
  }
}

void CChampTable::MajCelluleDepuisChamp(CChamp* pclChamp) {
  if (!pclChamp || !pclChamp->hGetHwnd()) return;
  const int32_t nColonne = nGetIndiceColonneDuChamp(pclChamp);
  const int64_t nLigne = m_nLigneCurseur;
  if (nColonne < 0 || nLigne < 0 || bEstLigneSaisie(nLigne)) return;
  if (nGetNbLignes() == 0 && !bLigneSaisieVisible()) return;
  CopieValeurControle(pclChamp, nColonne, nLigne);
  RafraichitLigne(nLigne, nColonne, 0);
}
