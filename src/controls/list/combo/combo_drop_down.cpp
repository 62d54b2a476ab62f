// The combo's drop-down: its opening and closing with their reasons, its size and its place on the screen, the
// button's pressed state, the edit text kept while it is open, and the value that a pop-up window hands back.
#include <algorithm>

#include <ox220obj/events.h>

#include "bridge/values/value_readers.h"
#include "controls/base/control_container.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_painter.h"
#include "controls/table/table/table.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/list_element.h"
#include "draw/frames/frame_style.h"
#include "windows/window/window.h"

namespace {
// The repaints of the button's state: a change, and a look that follows the state.
constexpr uint32_t kRepeintBouton = 0x40;
constexpr uint32_t kRepeintEtatBouton = 0x10;
constexpr uint32_t kRepeintValeur = 0x20;
// The drop-down opens at most this many default rows high when it has no designed height.
constexpr int32_t kLignesMax = 25;
// The combo's private closed notification.
constexpr UINT kMessageFermeture = 0x762;
// The search modes of a value handed back by the pop-up window.
constexpr uint32_t kRechercheValeur = 1;
constexpr uint32_t kRechercheAffichee = 5;
constexpr uint32_t kRechercheMarquee = 8;
constexpr wchar_t kEchappement = L'\x1B';

// Whether an opening reason raises the opening event, and whether a closing reason raises the closed one.
bool bEvenementOuverture(int32_t nRaison) { return nRaison != ox::kComboReasonProgram; }
bool bEvenementFermeture(int32_t nRaison) {
  switch (nRaison) {
    case ox::kComboReasonKeyboard:
    case ox::kComboReasonMouse:
    case ox::kComboReasonEscape:
    case ox::kComboReasonProgram:
    case ox::kComboReasonFrame:
    case ox::kComboReasonPopupEnded:
      return true;
    default:
      return false;
  }
}

RECT ZoneTravail(HWND hWnd) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (hWnd && GetMonitorInfoW(MonitorFromWindow(hWnd, MONITOR_DEFAULTTONEAREST), &info)) return info.rcWork;
  RECT rc{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &rc, 0);
  return rc;
}
}  // namespace

// ---- Opening and closing

void CChampCombo::OuvreListeDeroulante(int32_t nRaison) {
  if (!bEstActif() || !bEstVisible()) return;
  const ox::KeepAlive alive(*this);
  if (!bAFocus() && !DonneFocus(nRaison, nullptr)) return;
  if (!alive.HasNativeWindow()) return;
  if (bEvenementOuverture(nRaison)) {
    m_deroulement.bOuvertureTraitee = 0;
    nEnvoieNotification(ox::kEventDropDownOpening);
    if (!alive.HasNativeWindow()) return;
    if (bAPopup() && m_deroulement.bOuvertureTraitee) return;
  }
  MemoriseTexteAvantOuverture();
  const HWND hWnd = hGetHwnd();
  if (bAPopup()) {
    SendMessageW(hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd), HTCLIENT);
    AfficheListe(true);
    return;
  }
  if (m_pclListe) {
    if (m_deroulement.bListeAPreparer) {
      m_deroulement.bListeAPreparer = 0;
      m_pclListe->CalculeLargeurMax();
    }
    m_pclListe->ReporteSelectionDansCombo();
    const int32_t nHauteur =
        m_tailleListe.bTailleListeRestauree ? m_tailleListe.nHauteurListeUtilisateur : nHauteurEcran() / 2;
    m_pclListe->RemplitJusquaHauteur(nHauteur);
  }
  PlaceListe();
  if (!alive.HasNativeWindow()) return;
  SendMessageW(hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hWnd), HTCLIENT);
  SendMessageW(hWnd, CB_SHOWDROPDOWN, TRUE, 0);
}

void CChampCombo::FermeListeDeroulante(int32_t nRaison) {
  const HWND hWnd = hGetHwnd();
  if (!hWnd || !bListeOuverte()) return;
  const ox::KeepAlive alive(*this);
  m_deroulement.bFermetureEnCours = 1;
  // A table column's combo tells its window that it is closing its drop-down, for as long as the system hides the
  // list; the window is held, since the close-up's notifications run code.
  CFenetre* pclFenetre = bEstControleDeColonne() ? pclGetFenetreMere() : nullptr;
  const ox::KeepAlive fenetre(pclFenetre);
  if (pclFenetre) pclFenetre->SetEditionColonne(true);
  HWND hListe = nullptr;
  if (!bAPopup()) {
    hListe = m_pclListe ? m_pclListe->hGetHwnd() : nullptr;
    SendMessageW(hWnd, CB_SHOWDROPDOWN, FALSE, 0);
    if (m_pclListe && nRaison != ox::kComboReasonMouse && nRaison != ox::kComboReasonProgram) {
      if (m_ligne.nLigneCourante >= 0)
        m_pclListe->SelectionneLigne(m_ligne.nLigneCourante);
      else
        m_pclListe->DeselectionneTout();
    }
  } else {
    AfficheListe(false);
  }
  if (pclFenetre && !fenetre.ObjectGone()) pclFenetre->SetEditionColonne(false);
  if (alive.ObjectGone()) return;
  if (hListe && GetCapture() == hListe) ReleaseCapture();
  SetBoutonEnfonce(false);
  m_deroulement.bFermetureEnCours = 0;
  m_deroulement.bListeOuverte = bListeOuverte() ? 1 : 0;
  if (!m_deroulement.bListeOuverte && !NotifieFermeture(nRaison)) return;
  FermeFenetreProprietaire();
}

bool CChampCombo::bEstControleDeColonne() {
  // Tables, tree tables and tree views show their columns with controls; the combo must be one of those.
  CChamp* pclProprietaire = Hierarchie().pclProprietaire;
  if (!bEstDeType(pclProprietaire, ox::ControlType::Table) &&
      !bEstDeType(pclProprietaire, ox::ControlType::HierarchicalTable) &&
      !bEstDeType(pclProprietaire, ox::ControlType::TreeView))
    return false;
  auto* pclTable = dynamic_cast<CChampTable*>(pclProprietaire);
  return pclTable && pclTable->nGetIndiceColonneDuChamp(this) >= 0;
}

void CChampCombo::FermeFenetreProprietaire() {
  // A container that stands for another control (none of the ordinary ones) makes the drop-down's end that
  // control's end: the window that holds it closes.
  CConteneurChamps* pclConteneur = Hierarchie().pclConteneur;
  CObjet* pclObjet = pclConteneur ? pclConteneur->Proprietaire().pclGetObjetProprietaire() : nullptr;
  CChamp* pclChamp = pclObjet ? pclObjet->pclGetChamp() : nullptr;
  if (CFenetre* pclFenetre = pclChamp ? pclChamp->pclGetFenetreMere() : nullptr) pclFenetre->Ferme(nullptr);
}

bool CChampCombo::bFermeListeOuverte(int32_t nRaison) {
  if (!m_deroulement.bListeOuverte) return false;
  FermeListeDeroulante(nRaison);
  return true;
}

bool CChampCombo::bFermePopup(int32_t nRaison) { return bFermeListeOuverte(nRaison); }

bool CChampCombo::NotifieFermeture(int32_t nRaison) {
  const ox::KeepAlive alive(*this);
  SendMessageW(hGetHwnd(), kMessageFermeture, WPARAM(nRaison), 0);
  if (!alive.HasNativeWindow()) return false;
  if (bEvenementFermeture(nRaison)) {
    nEnvoieNotification(ox::kEventDropDownClosed);
    if (!alive.HasNativeWindow()) return false;
  }
  return true;
}

bool CChampCombo::bBoutonEnfonceAffiche() { return m_deroulement.bBoutonEnfonce && !bEtatChargementLigne(); }

bool CChampCombo::bListeOuverteAffichee() { return m_deroulement.bListeOuverte && !bEtatChargementLigne(); }

void CChampCombo::SetBoutonEnfonce(bool bEnfonce) {
  if ((m_deroulement.bBoutonEnfonce != 0) != bEnfonce) {
    m_deroulement.bBoutonEnfonce = bEnfonce ? 1 : 0;
    if (hGetHwnd()) {
      Invalide(nullptr, kRepeintBouton);
      MetAJourFenetre();
    }
  } else if (hGetHwnd() && bApparenceSuitEtat()) {
    Invalide(nullptr, kRepeintEtatBouton);
  }
}

// ---- The edit text while the drop-down is open

void CChampCombo::MemoriseTexteAvantOuverture() {
  if (!m_bSaisissable || !m_pclSaisie) return;
  m_pclSaisie->GetTexteFenetre(m_deroulement.sTexteAvantOuverture, 0);
  m_deroulement.bTexteAvantOuverture = 1;
}

void CChampCombo::RestaureTexteAvantOuverture() {
  if (!m_bSaisissable || !m_pclSaisie || !m_deroulement.bTexteAvantOuverture) return;
  m_deroulement.bTexteAvantOuverture = 0;
  CChaine sTexte;
  m_pclSaisie->GetTexteFenetre(sTexte, 0);
  if (wcscmp(sTexte.pszOuVide(), m_deroulement.sTexteAvantOuverture.pszOuVide()) == 0) return;
  m_pclSaisie->SetTexteFenetre(m_deroulement.sTexteAvantOuverture.pszOuVide());
  m_pclSaisie->SetSelection(0, -1, true);
  SurModificationSaisie(m_pclSaisie);
}

// ---- Size and place

int32_t CChampCombo::nHauteurEcran() {
  const HWND hWnd = hGetHwnd();
  RECT ecran{};
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // The monitor of the combo's client origin, its top-right corner in a right-to-left layout.
  POINT origine{bEstDroiteAGauche() ? Geometrie().nLargeurClient : 0, 0};
  if (hWnd) ClientToScreen(hWnd, &origine);
  if (hWnd && GetMonitorInfoW(MonitorFromPoint(origine, MONITOR_DEFAULTTONEAREST), &info))
    ecran = info.rcMonitor;
  else
    ecran = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return ecran.bottom - ecran.top;
}

void CChampCombo::GetRectChampEcran(RECT& rect) {
  RECT client{0, 0, Geometrie().nLargeur, Geometrie().nHauteur};
  rect = client;
  if (CElementStyleCombo* pclStyle = pclGetStyleCombo()) pclStyle->cadre().GetRectInterieur(client, &rect);
  POINT origine{};
  if (HWND hWnd = hGetHwnd()) ClientToScreen(hWnd, &origine);
  POINT decalage{};
  GetDecalageCadre(decalage);
  OffsetRect(&rect, origine.x - decalage.x, origine.y - decalage.y);
}

bool CChampCombo::bLargeurListePropre() { return m_deroulement.bLargeurListePropre != 0; }

int32_t CChampCombo::nLargeurListe() {
  const int32_t w = Geometrie().nLargeur;
  if (m_tailleListe.bTailleListeRestauree) return std::max(m_tailleListe.nLargeurListeUtilisateur, w);
  if (bLargeurListePropre() && m_pclListe) return std::max(nDpiDepuis96(m_pclListe->Geometrie().nX96), w);
  return w;
}

int32_t CChampCombo::nHauteurListe() {
  if (!m_pclListe) return 0;
  CChampListe& liste = *m_pclListe;
  // The frame overhead: the list style's frame, and a table's band of column titles, lie outside the client
  // area, which the rows take whole.
  int32_t f = 0;
  if (const HWND hListe = liste.hGetHwnd()) {
    RECT fenetre{}, client{};
    GetWindowRect(hListe, &fenetre);
    GetClientRect(hListe, &client);
    if (client.bottom > client.top) {
      f = (fenetre.bottom - fenetre.top) - (client.bottom - client.top);
    } else {
      // A window not yet opened has no rows' height to measure: its borders are as wide as they are high, and a
      // table's band of column titles lies in its frame above them.
      f = (fenetre.right - fenetre.left) - (client.right - client.left);
      if (CChampTable* pclTable = liste.pclGetChampTable(); pclTable && pclTable->bEnteteAffichee())
        f += pclTable->m_nHauteurEntete;
    }
  }
  int32_t m = 0;
  if (liste.Geometrie().nY96 != 0) {
    m = nDpiDepuis96(liste.Geometrie().nY96);
  } else {
    const RECT travail = ZoneTravail(hGetHwnd());
    m = std::min(kLignesMax * liste.nHauteurLigneDefaut() + f,
                 int32_t((travail.bottom - travail.top - Geometrie().nHauteur) / 2));
  }
  if (m_tailleListe.bTailleListeRestauree) m = m_tailleListe.nHauteurListeUtilisateur;
  if (liste.bLectureDiffereeEnAttente()) return m;
  if (m_nTypeListe != 0) {
    SIZE taille{liste.Geometrie().nLargeur, 0};
    if (liste.bGetTailleIdeale(taille, m)) return std::min(m, int32_t(taille.cy) + f + liste.nHauteurReserveePoignee());
    return m;
  }
  const int64_t nLignes = liste.nGetNbLignes();
  if (nLignes <= 0) return liste.nHauteurLigneDefaut();
  const int64_t nPas = std::max(1, liste.m_nNbColonnes);
  int64_t nSomme = 0;
  for (int64_t r = 0; r < nLignes && nSomme <= m; r += nPas) nSomme += liste.nHauteurLigne(r);
  // A resizable drop-down keeps room under its rows for its grip.
  return int32_t(std::min<int64_t>(nSomme + f + liste.nHauteurReserveePoignee(), m));
}

void CChampCombo::CalculePositionListe(int32_t nLargeur, int32_t& nHauteur, int32_t& x, int32_t& y, bool& bAuDessus) {
  bAuDessus = false;
  const HWND hWnd = hGetHwnd();
  const bool bDroiteAGauche = bEstDroiteAGauche();
  POINT p{bDroiteAGauche ? Geometrie().nLargeurClient : 0, 0};
  if (hWnd) ClientToScreen(hWnd, &p);
  POINT o{};
  GetDecalageCadre(o);
  RECT client{0, 0, Geometrie().nLargeur, Geometrie().nHauteur};
  RECT champ = client;
  if (CElementStyleCombo* pclStyle = pclGetStyleCombo()) pclStyle->cadre().GetRectInterieur(client, &champ);
  x = bDroiteAGauche ? p.x - o.x - nLargeur + Geometrie().nLargeur : p.x + champ.left - o.x;
  y = p.y + champ.bottom - o.y;
  const RECT travail = ZoneTravail(hWnd);
  if (y + nHauteur > travail.bottom) {
    const int32_t yAuDessus = p.y - o.y - nHauteur;
    if (yAuDessus < travail.top) {
      nHauteur = travail.bottom - y;
    } else {
      y = yAuDessus;
      bAuDessus = true;
    }
  }
  if (x + nLargeur > travail.right) x = std::max(int32_t(travail.right - nLargeur), int32_t(travail.left));
}

void CChampCombo::PlaceListe() {
  if (!m_pclListe || !m_pclListe->hGetHwnd()) return;
  int32_t w = nLargeurListe();
  int32_t h = nHauteurListe();
  SIZE utilisateur{};
  if ((!m_tailleListe.bTailleListeRestauree || m_tailleListe.bTailleListeModifiee) &&
      m_pclListe->bGetTailleUtilisateur(utilisateur)) {
    w = utilisateur.cx;
    h = utilisateur.cy;
  }
  int32_t x = 0, y = 0;
  bool bAuDessus = false;
  CalculePositionListe(w, h, x, y, bAuDessus);
  m_pclListe->m_rcDeroulante = RECT{x, y, x + w, y + h};
  if (CPeintreListe* pclPeintre = m_pclListe->pclGetPeintre()) pclPeintre->m_bAuDessus = bAuDessus ? 1 : 0;
  m_pclListe->SetTaille(w, h);
}

// ---- The pop-up window's value

bool CChampCombo::bAppliqueValeurPopup(const CValeur& valeur) {
  if (valeur.nType() == 0) return false;
  if (!m_bSaisissable) {
    LibereEnregistrementCourant();
    if (!m_pclListe) return false;
    CValeur porteur;
    const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur, nGetPageCode());
    CChaine sCachee;
    const bool bCachee = pszTexte && ox::bValeurCacheeTexte(pszTexte, sCachee);
    uint32_t nMode = bCachee ? kRechercheValeur : kRechercheAffichee;
    if (pszTexte && wcschr(pszTexte, kEchappement)) nMode |= kRechercheMarquee;
    m_ligne.nLigneCourante = nChercheValeur(valeur, nMode, 0);
    if (m_ligne.nLigneCourante >= 0) {
      if (m_pclListe->nGetModeContenu() == ox::kListRowsInMemory) {
        ox::RowRecord enregistrement = ox::EnregistrementLigneVide();
        enregistrement.pDonnees = const_cast<wchar_t*>(m_pclListe->pszGetTexteLigne(m_ligne.nLigneCourante));
        CopieEnregistrementCourant(enregistrement);
      } else {
        const ox::RowRecord* pclEnregistrement = m_pclListe->pclGetLigne(m_ligne.nLigneCourante);
        if (!pclEnregistrement) return false;
        CopieEnregistrementCourant(*pclEnregistrement);
      }
    }
  } else if (CChampSaisie* pclSaisie = pclSaisieActive()) {
    pclSaisie->SetValeur(valeur);
  }
  if (m_ligne.nLigneCourante == -1 && m_pclListe && m_pclListe->nGetModeContenu() == ox::kListRowsInMemory) {
    CValeur porteur;
    const int64_t nLigne = nAjouteLigne(pszValeurEnChaine(valeur, porteur, nGetPageCode()), 1);
    if (nLigne >= 0) SelectionneLigne(int32_t(nLigne));
  }
  if (hGetHwnd()) Invalide(nullptr, kRepeintValeur);
  return true;
}
