#include <string.h>
// Opening and closing the branches of a hierarchical table: the procedures and callbacks that fill a branch the
// first time it opens, the toggle, the collapse and the expand of one node, of a branch and of the whole tree, the
// event raised before a node changes, and the one refresh that follows every change.
#include <algorithm>
#include <utility>

#include "bridge/values/value_readers.h"
#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/tree/tree_table/tree_table.h"
#include "core/errors/error.h"

// ---- Expansion procedures and callbacks

bool CChampTableHierarchique::bSetProcedureExpansion(int64_t nLigne, const CValeur& valeur) {
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return false;
  auto pclHolder = std::make_unique<CProcedureExpansion>();
  void* pclObjet = nullptr;
  if (valeur.nCode() == ox::kTreeProcedureType && !valeur.bNull()) {
    // The value holds the procedure's source; the holder takes its own use of it.
    memcpy(&pclObjet, valeur.pZone(), sizeof(pclObjet));
    pclHolder->SetSource(static_cast<ISourceProcedureVM*>(pclObjet));
  }
  pclNoeud->pclProcedure = std::move(pclHolder);
  if (hGetHwnd()) RedessineLigne(nLigne, 0);
  return true;
}

void CChampTableHierarchique::GetProcedureExpansion(int64_t nLigne, CValeur& resultat) {
  const CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  ISourceProcedureVM* pclSource = pclNoeud && pclNoeud->pclProcedure ? pclNoeud->pclProcedure->pclGetSource() : nullptr;
  resultat.Vide();
  resultat.FixeType(ox::kTreeProcedureType);
  memcpy(resultat.pZone(), &pclSource, sizeof(pclSource));
}

void CChampTableHierarchique::SetRappelExpansion(int64_t nLigne, IRappelExpansion* pclRappel) {
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return;
  if (IRappelExpansion* pclAncien = std::exchange(pclNoeud->pclRappel, pclRappel)) pclAncien->Libere();
  if (hGetHwnd()) RedessineLigne(nLigne, 0);
}

void CChampTableHierarchique::PrepareAppelExpansion(CNoeudTableHierarchique* pclNoeud, int64_t nLigne) {
  if (pclNoeud && pclNoeud->pclProcedure) pclNoeud->pclProcedure->SetParametre(nLigne + 1);
}

bool CChampTableHierarchique::bExecuteExpansion(CNoeudTableHierarchique* pclNoeud, int64_t nLigne) {
  if (!pclNoeud) return false;
  if (IRappelExpansion* pclRappel = std::exchange(pclNoeud->pclRappel, nullptr)) {
    // A callback runs once, whatever it does.
    pclRappel->RemplitBranche(nLigne);
    pclRappel->Libere();
    return true;
  }
  if (!pclNoeud->pclProcedure) return true;
  // The procedure may close the window or delete the row: the control is held, the node checked afterwards. The
  // holder leaves the node while its procedure runs, so that neither the row's deletion nor a new procedure given
  // to the row destroys the call under way.
  const ox::KeepAlive alive(*this);
  pclNoeud->SetDeplie(false);
  PrepareAppelExpansion(pclNoeud, nLigne);
  std::unique_ptr<CProcedureExpansion> pclProcedure = std::move(pclNoeud->pclProcedure);
  CProcedureExpansion& procedure = *pclProcedure;
  CXError erreur;
  CValeur resultat;
  bool bReussi = false;
  if (procedure.bAProcedure()) {
    CAppelProcedureVM& appel = procedure.Appel();
    appel.SetObjetAppelant(pclGetInterfaceExistante());
    const bool bArgument =
        appel.bPrepare(&erreur) &&
        (procedure.bParametreTexte() ? appel.bAjouteTexte(procedure.sGetParametre().pszOuVide(), &erreur)
                                     : appel.bAjouteEntier(static_cast<int32_t>(procedure.nGetParametre())));
    bReussi = bArgument && appel.nExecute(&erreur, &resultat) != 0;
  }
  if (alive.ObjectGone()) return false;
  const bool bMemeNoeud =
      bVerifieIndiceLigne(nLigne, ox::kRowCheckMustExist, nullptr) && pclGetNoeudLigne(nLigne) == pclNoeud;
  // A boolean result must be true; any other result counts as a success. The procedure then runs once; a failed
  // one stays with its node for the next attempt, unless the run gave the node another.
  const bool bSucces = bReussi && alive.Continue() && alive.HasNativeWindow() &&
                       !(resultat.nCode() == uint8_t(ox::TypeCode::kBoolean) && !bValeurBooleen(resultat));
  if (!bSucces) {
    if (bMemeNoeud && !pclNoeud->pclProcedure) pclNoeud->pclProcedure = std::move(pclProcedure);
    return false;
  }
  return bMemeNoeud;
}

int64_t CChampTableHierarchique::nGetNbDescendants(int64_t nLigne) {
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return -1;
  if (pclNoeud->bExpansionEnAttente()) {
    const ox::KeepAlive alive(*this);
    bExecuteExpansion(pclNoeud, nLigne);
    if (!alive.Continue()) return -1;
    pclNoeud = pclGetNoeudLigne(nLigne);
    if (!pclNoeud) return -1;
  }
  return pclNoeud->nDescendants;
}

void CChampTableHierarchique::AfficheLigne(int64_t nLigne) {
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (pclNoeud && !pclNoeud->bAscendantsDeplies()) {
    for (CNoeudTableHierarchique* p = pclNoeud->pclParent; p; p = p->pclParent) p->SetDeplie(true);
    RafraichitApresChangement(-1, true, false, true);
  }
  AmeneLigneEnVue(nLigne, 0);
}

void CChampTableHierarchique::DefileApresDeroulement(CNoeudTableHierarchique* pclNoeud, int64_t nLigne) {
  InvalideHauteurTotale();
  RecalculeAffichage(0, nullptr);
  if (!hGetHwnd()) return;
  // The rows that opened are brought into view, as far as the opened row itself stays in view.
  const int64_t nPremiere = m_nPremiereLigneVisible;
  if (nLigne < nPremiere) return;
  int32_t nHaut = 0;
  for (int64_t r = nPremiere; r < nLigne; r = nLigneSuivante(r, 0)) nHaut += nHauteurLigne(r);
  int32_t nBas = nHaut + nHauteurLigne(nLigne);
  const int64_t nLignes = nGetNbLignes();
  for (int64_t r = nLigneSuivante(nLigne, 0); r < nLignes; r = nLigneSuivante(r, 0)) {
    const CNoeudTableHierarchique* pclSuivant = pclGetNoeudLigne(r);
    if (!pclSuivant || !pclSuivant->bEstDescendantDe(pclNoeud)) break;
    nBas += nHauteurLigne(r);
    if (nBas > Geometrie().nHauteurClient + nHaut) break;
  }
  int32_t nDepassement = std::min(nBas - Geometrie().nHauteurClient, nHaut);
  if (nDepassement <= 0) return;
  // The scroll may hand the focus to another window (an editor it moves or hides): the control takes it back when
  // it had it.
  const HWND hwnd = hGetHwnd();
  const bool bFocus = GetFocus() == hwnd;
  int64_t r = nPremiere;
  while (nDepassement > 0 && r < nLigne) {
    nDepassement -= nHauteurLigne(r);
    r = nLigneSuivante(r, 0);
  }
  SetPremiereLigne(r, 0);
  m_nAfficheesAuDessus = -1;
  if (bFocus && hGetHwnd() == hwnd && GetFocus() != hwnd) SetFocus(hwnd);
}

// ---- One node

void CChampTableHierarchique::BasculeNoeud(int64_t nLigne, bool bEvenement) {
  if (bEvenement) {
    const ox::KeepAlive alive(*this);
    if (!bAvantChangementEtat(nLigne) || !alive.Continue()) return;
    if (m_bEnSaisie && m_nLigneCurseur > nLigne) TermineSaisieCellule(0);
  }
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud || !pclNoeud->bAEnfants()) return;
  if (!pclNoeud->bDeplie()) {
    pclNoeud->SetDeplie(true);
    if (bEvenement) {
      InvalideHauteurTotale();
      if (nLigne < m_nPremiereLigneVisible) m_nAfficheesAuDessus = -1;
      DefileApresDeroulement(pclNoeud, nLigne);
      pclNoeud->nDrapeaux |= ox::kNodeOpenedOnce;
    }
    ApresDeroulement();
  } else {
    pclNoeud->SetDeplie(false);
  }
  RafraichitApresChangement(nLigne, true, true, false);
}

void CChampTableHierarchique::DeplacePremiereApresRepli(int64_t nLigne, int32_t nDescendants) {
  // The rows above the first shown one stay where they are on screen.
  const int64_t nPremiere = m_nPremiereLigneVisible;
  if (nLigne >= nPremiere) return;
  SetPremiereLigne(nLigne + nDescendants < nPremiere ? nPremiere - nDescendants : nLigne, 0);
}

void CChampTableHierarchique::EnrouleNoeud(int64_t nLigne, bool bEvenement) {
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return;
  if (!pclNoeud->bAEnfants()) {
    pclNoeud->SetDeplie(false);
    return;
  }
  if (!pclNoeud->bDeplie()) return;
  if (bEvenement) {
    const ox::KeepAlive alive(*this);
    if (!bAvantChangementEtat(nLigne) || !alive.Continue()) return;
    pclNoeud = pclGetNoeudLigne(nLigne);
    if (!pclNoeud) return;
  }
  pclNoeud->SetDeplie(false);
  DeplacePremiereApresRepli(nLigne, pclNoeud->nDescendants);
  InvalideHauteurTotale();
  if (nLigne < m_nPremiereLigneVisible) m_nAfficheesAuDessus = -1;
  RecalculeAffichage(0, nullptr);
  Rafraichit();
  InvalideTout(0);
  MetAJourFenetre();
}

void CChampTableHierarchique::DerouleNoeud(int64_t nLigne, bool bEvenement) {
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return;
  if (pclNoeud->bExpansionEnAttente()) {
    const ox::KeepAlive alive(*this);
    if (!bExecuteExpansion(pclNoeud, nLigne) || !alive.Continue()) return;
    pclNoeud = pclGetNoeudLigne(nLigne);
    if (!pclNoeud) return;
  }
  bool bChange = false;
  if (pclNoeud->bAEnfants()) {
    for (CNoeudTableHierarchique* p = pclNoeud->pclParent; p; p = p->pclParent)
      if (!p->bDeplie()) {
        p->SetDeplie(true);
        bChange = true;
      }
    if (!pclNoeud->bDeplie()) {
      if (bEvenement) {
        const ox::KeepAlive alive(*this);
        const bool bAccepte = bAvantChangementEtat(nLigne);
        if (!alive.Continue()) return;
        pclNoeud = pclGetNoeudLigne(nLigne);
        if (!bAccepte || !pclNoeud) {
          RafraichitApresChangement(nLigne, bChange, false, false);
          return;
        }
      }
      pclNoeud->SetDeplie(true);
      bChange = true;
    }
  }
  RafraichitApresChangement(nLigne, bChange, false, false);
}

void CChampTableHierarchique::BasculeNoeudInterface(int64_t nLigne, int32_t /*nIgnore*/, bool bEvenement,
                                                    int32_t* pnResultat) {
  if (pnResultat) *pnResultat = 0;
  BasculeNoeud(nLigne, bEvenement);
}

bool CChampTableHierarchique::bAvantChangementEtat(int64_t nLigne) {
  const ox::KeepAlive alive(*this);
  // The event reads the row that changes as the current row, and only while it runs.
  const int64_t nAvant = std::exchange(m_nLigneEnAttente, nLigne);
  nEnvoieNotification(ox::kEventBranchChanging);
  if (alive.ObjectGone()) return false;
  m_nLigneEnAttente = nAvant;
  return alive.Continue() && alive.HasNativeWindow();
}

// ---- Every node, and whole branches

void CChampTableHierarchique::EnrouleTout() {
  const int64_t nLignes = nGetNbLignes();
  for (int64_t r = 0; r < nLignes; ++r) {
    CNoeudTableHierarchique* pclNoeud = pclNoeudMemoire(r);
    if (!pclNoeud) continue;
    pclNoeud->SetDeplie(false);
    if (r < m_nPremiereLigneVisible) DeplacePremiereApresRepli(r, pclNoeud->nDescendants);
  }
  RafraichitApresChangement(-1, true, true, true);
}

void CChampTableHierarchique::DerouleTout() {
  const ox::KeepAlive alive(*this);
  for (int64_t r = 0; r < nGetNbLignes(); ++r) {
    CNoeudTableHierarchique* pclNoeud = pclNoeudMemoire(r);
    if (!pclNoeud) continue;
    // The row count is read again at each step: a procedure may have added the branch below.
    if (pclNoeud->bExpansionEnAttente()) {
      if (!bExecuteExpansion(pclNoeud, r) || !alive.Continue()) return;
      pclNoeud = pclNoeudMemoire(r);
      if (!pclNoeud) continue;
    }
    pclNoeud->SetDeplie(true);
  }
  RafraichitApresChangement(-1, true, true, false);
}

void CChampTableHierarchique::EnrouleBranche(int64_t nLigne) {
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return;
  pclNoeud->ReplieTout();
  RafraichitApresChangement(-1, true, true, false);
}

void CChampTableHierarchique::DerouleBranche(int64_t nLigne) {
  CNoeudTableHierarchique* pclNoeud = pclGetNoeudLigne(nLigne);
  if (!pclNoeud) return;
  pclNoeud->DeplieTout();
  RafraichitApresChangement(-1, true, true, false);
}

void CChampTableHierarchique::RafraichitApresChangement(int64_t nLigne, bool bChange, bool bMetAJourFenetre,
                                                        bool bRecalculeAscenseur) {
  InvalideHauteurTotale();
  if (nLigne < m_nPremiereLigneVisible) m_nAfficheesAuDessus = -1;
  if (bRecalculeAscenseur) MetAJourAscenseurs();
  if (!bChange) return;
  RecalculeAffichage(0, nullptr);
  Rafraichit();
  if (bMetAJourFenetre) PosteMessageUnique();
  InvalideTout(0);
  MetAJourFenetre();
}
