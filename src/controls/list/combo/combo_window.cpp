// What the combo changes of the windowed-control layer so that the system "ComboBox", its two children and the
// library's look fit together: class and styles, message map, focus and window tests that count the children as
// the combo's, colours and theme states, the layout of the edit part, and what it hands on to its two parts.
#include <stdio.h>

#include <utility>

#include "controls/base/control_geometry.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "core/colours/colour.h"
#include "draw/elements/edit_element.h"
#include "draw/elements/list_element.h"
#include "draw/frames/frame_style.h"

namespace {
// The system combo's kinds, in the two low bits of its style.
constexpr DWORD kGenresCombo = CBS_SIMPLE | CBS_DROPDOWN | CBS_DROPDOWNLIST;
// The theme states of the field.
enum EtatThemeCombo : int32_t {
  kEtatNormal = 0,
  kEtatEnfonce = 1,
  kEtatGrise = 2,
  kEtatFocus = 3,
  kEtatSurvol = 4,
};
// The repaint codes of the combo's state changes.
constexpr uint32_t kRepeintEtat = 0x5;
constexpr uint32_t kRepeintSurvol = 0x10;
// A rectangle's inside keeps at least this height.
constexpr int32_t kHauteurInterieureMin = 2;
// A move that changes the width repaints this much more on the right.
constexpr int32_t kBandeDroiteMouvement = 2;
// The checksum's weights of the designed sizes.
constexpr int32_t kPoidsHauteurCombo = 160;
constexpr int32_t kPoidsSomme = 200;
constexpr int32_t kPoidsHauteurListe = 20000;
// A text of "%d".
constexpr size_t kLongueurEntier = 16;
// The memory reports' options (none).
constexpr uint32_t kSansOption = 0;

int32_t nAdditionne(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }
int32_t nMultiplie(int32_t a, int32_t b) { return int32_t(uint32_t(a) * uint32_t(b)); }
}  // namespace

const wchar_t* CChampCombo::pszGetNomClasse() const { return L"ComboBox"; }

void CChampCombo::AjusteStyles(DWORD& nStyle, DWORD& nStyleEtendu) {
  CChampWin32::AjusteStyles(nStyle, nStyleEtendu);
  nStyle &= ~kGenresCombo;
  nStyle |= (m_bSaisissable ? DWORD(CBS_DROPDOWN) : DWORD(CBS_DROPDOWNLIST)) | ox::kComboStylesAlways;
  if (bEstDroiteAGauche()) nStyleEtendu |= ox::kComboRightToLeftExStyles;
}

const CChampCombo::Carte& CChampCombo::CarteMessages() const {
  static const Carte carte(CChampWin32::CarteMessages(), {
                                                             Entree(WM_CREATE, &CChampCombo::nSurCreation),
                                                             Entree(WM_DESTROY, &CChampCombo::nSurDestruction),
                                                             Entree(WM_SIZE, &CChampCombo::nSurTaille),
                                                         });
  return carte;
}

CChamp* CChampCombo::pclEnTantQueSaisie() { return m_bSaisissable ? this : nullptr; }

bool CChampCombo::bAFocus() {
  if (bEtatChargementLigne()) return false;
  const HWND hFocus = GetFocus();
  if (!hFocus) return false;
  if (hFocus == hGetHwnd()) return true;
  return m_pclSaisie && hFocus == m_pclSaisie->hGetHwnd();
}

bool CChampCombo::bPossedeFenetreSysteme(HWND hWnd) {
  if (!hWnd) return false;
  if (hWnd == hGetHwnd()) return true;
  if (m_pclListe && m_pclListe->bPossedeFenetreSysteme(hWnd)) return true;
  return m_pclSaisie && m_pclSaisie->bPossedeFenetreSysteme(hWnd);
}

bool CChampCombo::bDonneCouleurFond(uint32_t& nCouleur) {
  CElementStyleCombo* pclStyle = pclGetStyleCombo();
  if (!pclStyle) return false;
  nCouleur = m_bSaisissable ? pclStyle->partieSaisie().cadre().nCouleurFond : pclStyle->liste().cadre().nCouleurFond;
  if (m_bSaisissable && m_pclSaisie && pclGetTableParente()) {
    uint32_t nPropre = 0;
    if (m_pclSaisie->bDonneCouleurFond(nPropre)) nCouleur = nPropre;
  }
  if (nCouleur == ox::kCouleurFondFenetre && bEstInactif()) nCouleur = ox::kCouleur3DFace;
  return true;
}

int32_t CChampCombo::nGetEtatImage() {
  // Each later rule overrides the earlier ones: a greyed combo is always drawn greyed.
  int32_t nEtat = bAFocus() ? kEtatFocus : kEtatNormal;
  if (bSourisDessus()) nEtat = (bEstActif() || bAFocus()) ? kEtatSurvol : kEtatNormal;
  if (m_deroulement.bBoutonEnfonce && !bEtatChargementLigne()) nEtat = kEtatEnfonce;
  if (bEstInactif()) nEtat = kEtatGrise;
  return nEtat;
}

bool CChampCombo::bApparenceSelonEtat() {
  if (!bEstActif()) return false;
  if (bCadreAPlusieursEtats()) return true;
  CElementStyleCombo* pclStyle = pclGetStyleCombo();
  if (!pclStyle) return false;
  if (pclStyle->cadreBouton.nLargeurBordure() > 0) return true;
  for (const CCadre* pclCadre :
       {&pclStyle->cadreBouton, static_cast<CCadre*>(&pclStyle->cadre()), &pclStyle->cadreChamp}) {
    if (pclCadre->bAPlusieursEtats()) return true;
  }
  return false;
}

bool CChampCombo::bApparenceSuitEtat() { return (bEstActif() || bAFocus()) && bApparenceSelonEtat(); }

void CChampCombo::RepeintApresEtat() {
  // Both repaints go through the one invalidation; the direct one and the ordinary one share its code here.
  Invalide(nullptr, kRepeintEtat);
}

bool CChampCombo::bFondParentRequis() {
  if (CChampWin32::bFondParentRequis()) return true;
  if (bFondTransparent() && bApparenceSuitEtat()) return true;
  CElementStyleCombo* pclStyle = pclGetStyleCombo();
  return pclStyle && pclStyle->cadre().nGenre == ox::kFrameImage;
}

void CChampCombo::LimiteRectangle(RECT& rc) {
  CChampWin32::LimiteRectangle(rc);
  RECT interieur = rc;
  if (CElementStyleCombo* pclStyle = pclGetStyleCombo()) pclStyle->cadre().GetRectInterieur(rc, &interieur);
  if (interieur.right < interieur.left) rc.right += interieur.left - interieur.right;
  if (interieur.bottom - interieur.top < kHauteurInterieureMin)
    rc.bottom += kHauteurInterieureMin - (interieur.bottom - interieur.top);
}

void CChampCombo::CalculeRectsValides(const RECT& ancienClient, const RECT& nouveauClient, RECT& destination,
                                      RECT& source) {
  CChampWin32::CalculeRectsValides(ancienClient, nouveauClient, destination, source);
  if (ancienClient.right - ancienClient.left != nouveauClient.right - nouveauClient.left)
    destination.right -= kBandeDroiteMouvement;
}

void CChampCombo::ChangeEchelle(const stEchelle& changement) {
  // The button width and the drop-down size that the user gave are pixels at the old scale, like the geometry.
  AdapteValeurDpi(m_nLargeurBouton, changement);
  AdapteValeurDpi(m_tailleListe.nLargeurListeUtilisateur, changement);
  AdapteValeurDpi(m_tailleListe.nHauteurListeUtilisateur, changement);
  if (m_pclListe) m_pclListe->ChangeEchelle(changement);
  if (m_pclSaisie) m_pclSaisie->ChangeEchelle(changement);
  CChampWin32::ChangeEchelle(changement);
}

int32_t CChampCombo::nGetTailleMemoire(uint32_t nDrapeaux) {
  int32_t nTaille = CChampWin32::nGetTailleMemoire(nDrapeaux) + int32_t(sizeof(CChampCombo) - sizeof(CChampWin32));
  if (m_pclSaisie) nTaille += m_pclSaisie->nGetTailleMemoire(kSansOption);
  if (m_pclListe) nTaille += m_pclListe->nGetTailleMemoire(kSansOption);
  for (const CChaine* ps : {&m_sMasqueSaisie, &m_deroulement.sTexteAvantOuverture, &m_deroulement.sFenetrePopup,
                            &m_historiques.sHistoriqueSaisie, &m_completion.sTexteSaisi})
    nTaille += int32_t(ps->nLongueur() * sizeof(wchar_t));
  return nTaille;
}

void CChampCombo::sGetChecksum(CChaine& sTexte) {
  int32_t nSomme = int32_t(nGetChecksumBase());
  if (m_tailleListe.bMemoriserTailleListe && m_pclListe) {
    const ox::ControlGeometry& combo = Geometrie();
    const ox::ControlGeometry& liste = m_pclListe->Geometrie();
    const int32_t nTailles =
        nAdditionne(nMultiplie(nAdditionne(nMultiplie(combo.nHauteur96, kPoidsHauteurCombo), liste.nX96), kPoidsSomme),
                    combo.nLargeur96);
    nSomme = nAdditionne(nSomme, nAdditionne(nTailles, nMultiplie(liste.nY96, kPoidsHauteurListe)));
  }
  wchar_t szTexte[kLongueurEntier] = {};
  swprintf(szTexte, kLongueurEntier, L"%d", nSomme);
  sTexte.Affecte(szTexte);
}

void CChampCombo::SetSurvol(bool bSurvol) {
  if ((m_deroulement.bSurvol != 0) == bSurvol) return;
  m_deroulement.bSurvol = bSurvol ? 1 : 0;
  CChampWin32::SetSurvol(bSurvol);
  if (bApparenceSuitEtat()) Invalide(nullptr, kRepeintSurvol);
}

CObjet* CChampCombo::pclGetElement(int32_t nIndice, CXError* pclErreur) {
  if (!m_pclListe) return CChampWin32::pclGetElement(nIndice, pclErreur);
  m_pclListe->ReporteSelectionDansCombo();
  return m_pclListe->pclGetElement(nIndice, pclErreur);
}

void CChampCombo::ExclutSaisieDuContexte(HDC hdc, int32_t nMode) {
  if (nMode == 1 || !m_bSaisissable || !m_pclSaisie || !m_pclSaisie->hGetHwnd() || !hGetHwnd()) return;
  RECT rect{};
  GetWindowRect(m_pclSaisie->hGetHwnd(), &rect);
  MapWindowPoints(nullptr, hGetHwnd(), reinterpret_cast<POINT*>(&rect), 2);
  ExcludeClipRect(hdc, rect.left, rect.top, rect.right, rect.bottom);
}

void CChampCombo::AppliqueStyleFenetre() {
  CChampWin32::AppliqueStyleFenetre();
  // The drop-down's and the edit part's windows are the system combo's children, whose own styles the system
  // keeps (and the edit's lost ES_NOHIDESEL at creation, for good): the parts take again the extended styles that
  // their settings give.
  if (m_pclListe && m_pclListe->hGetHwnd()) m_pclListe->AppliqueStyleEtenduFenetre();
  if (m_bSaisissable && m_pclSaisie && m_pclSaisie->hGetHwnd()) {
    m_pclSaisie->AppliqueStyleEtenduFenetre();
    // The combo's size handling lays the edit part out again.
    if (HWND hWnd = hGetHwnd())
      SendMessageW(hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(Geometrie().nLargeur, Geometrie().nHauteur));
  }
}

void CChampCombo::RelitDonneesLiees() {
  if (!m_pclListe) return;
  m_pclListe->Rafraichit();
  if (hGetHwnd() && m_pclListe->bEstLiee()) nEnvoieNotification(ox::kEventComboRefreshed);
}

void CChampCombo::SetAlignementTexte(int32_t nAlignement) {
  if (CElementStyleCombo* pclStyle = pclGetStyleCombo()) {
    pclStyle->liste().ligne.styleNormal.SetAlignement(uint32_t(nAlignement), ox::kAlignementInchange);
    pclStyle->liste().ligne.styleSecond.SetAlignement(uint32_t(nAlignement), ox::kAlignementInchange);
  }
  if (m_bSaisissable && m_pclSaisie) {
    CValeur alignement(nAlignement);
    m_pclSaisie->SetProprieteParId(Property::HorizontalAlignment, alignement);
  }
}

void CChampCombo::SetEtat(int32_t nEtat) {
  const ox::KeepAlive alive(*this);
  CChampWin32::SetEtat(nEtat);
  if (alive.ObjectGone()) return;
  // Only the extended styles: the edit window's own style lost ES_NOHIDESEL at creation, for good.
  if (m_bSaisissable && !bEtatChargementLigne() && hGetHwnd() && m_pclSaisie) m_pclSaisie->AppliqueStyleEtenduFenetre();
}

CPolice* CChampCombo::pclGetPolice() {
  if (m_bSaisissable && m_pclSaisie) return m_pclSaisie->pclGetPolice();
  return m_pclListe ? m_pclListe->pclGetPolice() : nullptr;
}

void CChampCombo::SetPolice(const LOGFONTW& police, uint32_t nCouleur) {
  const ox::KeepAlive alive(*this);
  if (m_bSaisissable && m_pclSaisie) m_pclSaisie->SetPolice(police, nCouleur);
  if (alive.ObjectGone()) return;
  if (m_pclListe) m_pclListe->SetPolice(police, nCouleur);
  if (hGetHwnd()) Invalide(nullptr, kRepeintEtat);
}

bool CChampCombo::bAppliqueCurseurSouris(int32_t nZone) {
  if (pclGetTableParente()) return bAppliqueCurseur(HTCLIENT);
  return CChampWin32::bAppliqueCurseurSouris(nZone);
}

void CChampCombo::GetRectBouton(RECT& rect) {
  RECT client{0, 0, Geometrie().nLargeur, Geometrie().nHauteur};
  rect = client;
  if (CElementStyleCombo* pclStyle = pclGetStyleCombo()) pclStyle->cadre().GetRectInterieur(client, &rect);
  rect.left = rect.right - m_nLargeurBouton;
}

void CChampCombo::PlaceChampSaisie() {
  if (!m_pclSaisie || !m_pclSaisie->hGetHwnd()) return;
  CElementStyleCombo* pclStyle = pclGetStyleCombo();
  RECT client{0, 0, Geometrie().nLargeur, Geometrie().nHauteur};
  RECT r = client;
  if (pclStyle) {
    pclStyle->cadre().SetDroiteAGauche(bEstDroiteAGauche());
    pclStyle->cadre().GetRectInterieur(client, &r);
  }
  r.right -= m_nLargeurBouton;
  POINT decalage{};
  GetDecalageCadre(decalage);
  OffsetRect(&r, -decalage.x, -decalage.y);
  // A style that asks for the field's inner border keeps a pixel free around the edit part, as the closed field's
  // own text rectangle does.
  if (pclStyle && pclStyle->nMotChamp != 0) InflateRect(&r, -nDpiDepuis96(1), -nDpiDepuis96(1));
  // The text's line inside the field, placed as the drop-down's rows place theirs, with the room that the edit
  // part's own frame takes above and below its text: without it the text would stand low and lose its descenders.
  int32_t nLigne = m_pclSaisie->nGetHauteurLigne();
  if (CCadre* pclCadre = m_pclSaisie->pclGetCadre()) {
    const RECT exterieur{0, 0, r.right - r.left, r.bottom - r.top};
    RECT interieur = exterieur;
    pclCadre->GetRectInterieur(exterieur, &interieur);
    nLigne += (interieur.top - exterieur.top) + (exterieur.bottom - interieur.bottom);
  }
  if (pclStyle && r.bottom - r.top > nLigne) {
    const int32_t nVertical = pclStyle->liste().ligne.styleNormal.nGetAlignementV();
    if (nVertical == ox::kMilieu) {
      r.top += (r.bottom - r.top - nLigne) / 2;
      r.bottom = r.top + nLigne;
    } else if (nVertical == ox::kBas) {
      r.top = r.bottom - nLigne;
    }
  }
  SetWindowPos(m_pclSaisie->hGetHwnd(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  m_pclSaisie->SetTaille(r.right - r.left, r.bottom - r.top);
}
