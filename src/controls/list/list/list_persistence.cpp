// The value that a list remembers between two runs and the text that a row shows for a value.
//
// A single-selection list remembers its value ("Val", the row number counted from 1) and, for the list box itself,
// the text of that row ("ValAff"): a remembered value whose row shows another text at the next run is not applied.
// A multiple-selection list remembers its selected rows, counted from 0, in the order of choice.
#include <stdlib.h>
#include <wchar.h>

#include <string>

#include "bridge/foundation/value_tables.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_remembered_value.h"
#include "controls/list/list/list.h"
#include "draw/markup/markup_drawing.h"
#include "draw/markup/markup_reading.h"

namespace {
constexpr wchar_t kSettingShownText[] = L"ValAff";
// A larger selection is not remembered.
constexpr int32_t kRememberedRowsMax = 2000;
// Told to the control after a remembered value was applied.
constexpr int32_t kNotificationValueRestored = 33;
// The binding goes back to a noted position and forgets the note.
constexpr uint32_t kRestoreAndForget = 4;
}  // namespace

void ox::AjouteValeurCachee(CChaine& sTexte, const wchar_t* pszValeur) {
  std::wstring s;
  s.push_back(kEchappement);
  s.push_back(L'K');
  for (const wchar_t* p = pszValeur ? pszValeur : L""; *p; ++p) {
    if (*p == L'\\') {
      s.append(L"\\\\");
    } else if (*p == L'\n') {
      s.append(L"\\n");
    } else if (*p == kEchappement && p[1] == L'K') {
      // "\0" stands for nothing: it keeps a mark inside the value from closing it.
      s.push_back(kEchappement);
      s.append(L"\\0");
    } else {
      s.push_back(*p);
    }
  }
  s.push_back(kEchappement);
  s.push_back(L'K');
  sTexte.Ajoute(s.c_str());
}

// ---- The remembered value

void CChampListe::GetTexteValeurSauvee(CValeur& resultat) {
  if (!m_bMultiSelection) {
    GetValeurChamp(resultat);
    return;
  }
  if (m_lstSelection.nNombre() > kRememberedRowsMax) return;
  std::wstring s;
  wchar_t szLigne[16];
  for (int64_t nLigne : m_lstSelection) {
    if (!s.empty()) s.push_back(L',');
    swprintf(szLigne, 16, L"%d", static_cast<int32_t>(nLigne));
    s.append(szLigne);
  }
  resultat.SetChaine(s.c_str());
}

void CChampListe::SauveValeur() { SauveValeurMemorisee(); }

void CChampListe::SauveValeurMemorisee() {
  if (nGetModeMemorisation() == ox::kRememberNever || !pclGetChampFenetreMere() || !nGetContexteSauvegarde()) return;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  EcritIdentification();
  CValeur valeur;
  GetTexteValeurSauvee(valeur);
  CValeur porteur;
  SauveParametreTexte(sCle.pszOuVide(), ox::kSettingValue, pszValeurEnChaine(valeur, porteur));
  if (m_bMultiSelection || nGetType() != ox::kListType) return;
  CValeur relue;
  GetTexteValeurSauvee(relue);
  const int64_t nLigne = static_cast<int64_t>(nValeurEntier(relue)) - 1;
  if (!bVerifieIndiceLigne(nLigne, ox::kRowCheckNumber, nullptr)) return;
  CChaine sAffiche;
  if (!bLitTexteAfficheLigne(nLigne, sAffiche)) return;
  SauveParametreTexte(sCle.pszOuVide(), kSettingShownText, sAffiche.pszOuVide());
}

bool CChampListe::bIdentificationValide() {
  if (!CChampWin32::bIdentificationValide()) return false;
  if (m_bMultiSelection || nGetType() != ox::kListType) return true;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  CChaine sValeur;
  if (!nChargeParametreTexte(sCle.pszOuVide(), ox::kSettingValue, sValeur)) return false;
  const int64_t nLigne = static_cast<int64_t>(static_cast<int32_t>(wcstol(sValeur.pszOuVide(), nullptr, 10))) - 1;
  if (!bVerifieIndiceLigne(nLigne, ox::kRowCheckNumber, nullptr)) return false;
  CChaine sAffiche;
  if (!nChargeParametreTexte(sCle.pszOuVide(), kSettingShownText, sAffiche)) return true;
  CChaine sActuel;
  if (!bLitTexteAfficheLigne(nLigne, sActuel)) return false;
  return wcscmp(sActuel.pszOuVide(), sAffiche.pszOuVide()) == 0;
}

void CChampListe::AffecteValeurRestauree(const CValeur& valeur) {
  if (!m_bMultiSelection) {
    CValeur copie(valeur);
    SetValeurChamp(copie);
    return;
  }
  DeselectionneTout();
  CValeur porteur;
  const wchar_t* psz = pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(nGetPageCodeListe()));
  if (!psz) return;
  for (const wchar_t* p = psz;;) {
    const int64_t nLigne = static_cast<int32_t>(wcstol(p, nullptr, 10));
    if (bVerifieIndiceLigne(nLigne, ox::kRowCheckNumber, nullptr)) AjouteSelection(nLigne);
    p = wcschr(p, L',');
    if (!p) break;
    ++p;
  }
}

bool CChampListe::bRestaureValeur() {
  if (nGetModeMemorisation() == ox::kRememberNever || !pclGetChampFenetreMere() || !nGetContexteSauvegarde())
    return false;
  if (!bIdentificationValide()) return false;
  CChaine sCle;
  sGetCleSauvegarde(sCle);
  CChaine sTexte;
  if (!nChargeParametreTexte(sCle.pszOuVide(), ox::kSettingValue, sTexte)) return false;
  CValeur valeur;
  valeur.SetChaine(sTexte.pszOuVide());
  AffecteValeurRestauree(valeur);
  nEnvoieNotification(kNotificationValueRestored);
  return true;
}

void CChampListe::RestaureValeur() { bRestaureValeur(); }

// ---- The text of a value and the row of a value

int64_t CChampListe::nChercheLigneMemoireParValeur(const CValeur& valeur, uint32_t /*nOptions*/) {
  const int64_t nLignes = m_tabLignes.nNombre();
  for (int64_t nLigne = 0; nLigne < nLignes; ++nLigne) {
    CValeur valeurLigne;
    GetValeurLigne(nLigne, valeurLigne, false, 0);
    if (bValeursEgales(valeurLigne, valeur)) return nLigne;
  }
  return -1;
}

bool CChampListe::bGetTexteAfficheValeur(const CValeur& valeur, CChaine& sTexte) {
  if (m_nModeContenu == ox::kListRowsInMemory || bEstSourceVariable()) {
    // The row that the value designates: a row number counted from 1, or a stored value.
    bool bAuDela = false;
    const int64_t nLigne = nGetLigneDeValeur(valeur, bAuDela);
    if (nLigne < 0) return false;
    GetTexteAfficheLigne(nLigne, sTexte);
    return true;
  }
  if (!m_pclCacheAffichage) m_pclCacheAffichage = new ox::CacheTextesAffiches();
  CValeur porteur;
  const wchar_t* pszCle = pszValeurEnChaine(valeur, porteur);
  const std::wstring cle = std::to_wstring(valeur.nType()) + L':' + (pszCle ? pszCle : L"");
  if (const auto it = m_pclCacheAffichage->find(cle); it != m_pclCacheAffichage->end()) {
    if (!it->second) return false;
    sTexte.Affecte(it->second->c_str());
    return true;
  }
  if (!nGetContexteSauvegarde()) return false;
  CChaine sTrouve;
  const bool bTrouve = bChercheTexteAfficheSource(valeur, sTrouve);
  if (bTrouve)
    (*m_pclCacheAffichage)[cle] = std::wstring(sTrouve.pszOuVide());
  else
    (*m_pclCacheAffichage)[cle] = std::nullopt;
  if (bTrouve) sTexte.AffecteChaine(sTrouve);
  return bTrouve;
}

bool CChampListe::bChercheTexteAfficheSource(const CValeur& valeur, CChaine& sTexte) {
  if (valeur.nCode() == 0) return false;
  if (!m_sRubriqueMemorisee.bVide()) {
    if (wcscmp(m_sRubriqueMemorisee.pszOuVide(), m_sRubriqueAffichee.pszOuVide()) == 0) {
      CValeur porteur;
      const wchar_t* psz = pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(nGetPageCodeListe()));
      sTexte.Affecte(psz ? psz : L"");
      return true;
    }
    // The record whose stored item equals the value exactly, its displayed item read from the source: the rows
    // shown do not move, and the binding goes back to where it stood.
    const int32_t nNote = m_clLiaison.nSauvePosition(true);
    bool bTrouve = false;
    if (m_clLiaison.nCherche(m_sRubriqueMemorisee.pszOuVide(), valeur, ox::kSearchBoundNoScroll, nullptr) != -1)
      bTrouve = bLitTexteAfficheCourant(sTexte);
    if (nNote != -1) m_clLiaison.bEcritElement(nNote, kRestoreAndForget, 0);
    return bTrouve;
  }
  // Without a stored item the value is a row number counted from 1.
  const int64_t nLigne = static_cast<int64_t>(nValeurEntier(valeur)) - 1;
  if (nLigne < 0) return false;
  // Memory rows that the source still feeds are read on as far as the row.
  if (m_nModeContenu == ox::kListRowsFromSource && nLigne >= nGetNbLignes()) ChargeLignesJusqua(nLigne);
  if (nLigne >= nGetNbLignes()) return false;
  if (!bVerifieIndiceLigne(nLigne, ox::kRowCheckNoLoading, nullptr)) return false;
  return bLitTexteAfficheLigne(nLigne, sTexte);
}

bool CChampListe::bLitTexteAfficheLigne(int64_t nLigne, CChaine& sTexte) {
  if (m_nModeContenu != ox::kListRowsBound || pszGetTexteLigne(nLigne)) {
    GetTexteAfficheLigne(nLigne, sTexte);
    return true;
  }
  // A row that the binding does not hold: its record's displayed item, the binding put back where it stood.
  const int32_t nNote = m_clLiaison.nSauvePosition(true);
  bool bLu = m_clLiaison.bVaALigne(nLigne - (m_bLigneVide ? 1 : 0));
  if (bLu) {
    // A record whose displayed item has no value shows an empty row.
    if (!bLitTexteAfficheCourant(sTexte)) sTexte.Affecte(L"");
  }
  if (nNote != -1) m_clLiaison.bEcritElement(nNote, kRestoreAndForget, 0);
  return bLu;
}

bool CChampListe::bLitTexteAfficheCourant(CChaine& sTexte) {
  CValeur affichee;
  m_clLiaison.LitValeurRubrique(affichee, m_sRubriqueAffichee.pszOuVide(), 0);
  if (affichee.nCode() == 0) return false;
  // The text as a row made of the value holds it, shown as the row shows it.
  wchar_t* pszTexte = pszTexteValeur(affichee);
  if (wcschr(pszTexte, ox::kEchappement))
    ExtraitTexteBalise(pszTexte, sTexte, hGetFenetreParente(), ox::kExtraitSansSeparateurs);
  else
    sTexte.Affecte(pszTexte);
  if (!sTexte.psz()) sTexte.Affecte(L"");
  ox::LibereTexteLigne(pszTexte);
  return true;
}

void CChampListe::LibereCacheAffichage() {
  delete m_pclCacheAffichage;
  m_pclCacheAffichage = nullptr;
}

// ---- Rows of a source element and the change of source

void CChampListe::AjouteLigneAvecValeur(const wchar_t* pszAffiche, const wchar_t* pszValeur) {
  CChaine sTexte(pszAffiche ? pszAffiche : L"");
  if (pszValeur) ox::AjouteValeurCachee(sTexte, pszValeur);
  nAjouteTexte(sTexte.pszOuVide(), ox::kAddCountOnly);
}

void CChampListe::ChangeSource(const wchar_t* pszSource) {
  CChaine sAncienne;
  sAncienne.AffecteChaine(m_sSource);
  m_sSource.Affecte(pszSource ? pszSource : L"");
  if (hGetHwnd()) m_clLiaison.SetNoms(pszGetSourceRecherche(), m_clLiaison.pszGetRubrique());
  if (!bEstSourceVariable()) return;
  // TODO(bridge): the item names are rewritten for the new source by the virtual machine's name service.
  if (!m_sRubriqueMemorisee.bVide() && !bEtatFenetre() &&
      wcscmp(m_sRubriqueMemorisee.pszOuVide(), sAncienne.pszOuVide()) == 0)
    m_sRubriqueMemorisee.Affecte(m_sSource.pszOuVide());
}
