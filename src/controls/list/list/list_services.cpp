// The list's smaller services: the extra first row, the caret's redraw, the scroll bar's repaint, the content
// rectangle and the small tests that other parts ask.
#include <wchar.h>

#include <ox220obj/control_reference.h>
#include <ox220obj/vm_elements.h>

#include <algorithm>
#include <string>
#include <utility>

#include "bridge/values/value_readers.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_scroll_bars.h"
#include "controls/base/control_search.h"
#include "controls/base/control_services.h"
#include "controls/base/control_warnings.h"
#include "controls/base/focus_change.h"
#include "controls/base/keep_alive.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"
#include "controls/list/list/list_items.h"
#include "controls/list/list/list_painter.h"
#include "controls/simple/scroll_bar/scroll_bar.h"
#include "controls/simple/scroll_bar/scroll_bar_view.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/objects/counted_reference.h"
#include "core/records/error_detail.h"
#include "core/system/owned_handle.h"
#include "draw/context/drawing_context.h"
#include "draw/elements/list_element.h"
#include "draw/text/text_style.h"
#include "windows/window/window.h"

namespace {
// The list-based control with sub-controls, which tracks its single selection by default.
constexpr int32_t kTypeListeSousChamps = 97;
// The notification that tells the application of one row (the pending current row meanwhile).
constexpr int32_t kNotificationLigne = 224;
constexpr int32_t kOpaciteEntiere = 100;
// Invalidation mode of the focus mark alone.
constexpr uint32_t kRedessinFocus = 0x100;
// The image list view is a plain list too.
constexpr int32_t kTypeVueImages = 27;
// The focus that a navigation brings (Tab and the like).
constexpr int32_t kRaisonFocusSuivi = 5;
// The displayed text of a row as the name of its image.
constexpr uint32_t kTexteNomImage = 0x20000;
// The focus reason after which a list entered without a caret row always places it.
constexpr int32_t kRaisonFocusPlaceCurseur = 6;
bool bSansCouleur(uint32_t nCouleur) { return nCouleur == ox::kCouleurDefaut || nCouleur == ox::kSansCouleur; }
}  // namespace

void CChampListe::GetLigneVide(bool& bAffichee, CChaine& sTexte, CChaine& sValeur) {
  bAffichee = m_bLigneVide != 0;
  sTexte.Affecte(m_sTexteLigneVide.pszOuVide());
  sValeur.Affecte(m_sValeurLigneVide.pszOuVide());
}

void CChampListe::SetLigneVide(bool bAffichee, const wchar_t* pszTexte, const wchar_t* pszValeur) {
  m_bLigneVide = bAffichee ? 1 : 0;
  m_sTexteLigneVide.Affecte(pszTexte ? pszTexte : L"");
  m_sValeurLigneVide.Affecte(pszValeur ? pszValeur : L"");
}

bool CChampListe::bEstListeSimple() { return nGetType() == ox::kListType || nGetType() == kTypeVueImages; }

bool CChampListe::bDerniereLigneEntiereCourante() { return bDerniereLigneEntiere(m_nPremiereLigneVisible); }

void CChampListe::RedessineCurseur() {
  if (m_nLigneCurseur < 0 || !bLigneVisible(m_nLigneCurseur)) return;
  RECT rect{};
  RectangleLigne(m_nLigneCurseur, rect);
  Invalide(&rect, kRedessinFocus);
}

void CChampListe::RedessineAscenseurVisible(int32_t nGenre) {
  CChamp* pclBarre = pclGetBarreDefilement(nGenre);
  if (!pclBarre) return;
  const HWND hBarre = pclBarre->hGetHwnd();
  if (hBarre && !IsWindowVisible(hBarre)) {
    InvalidateRect(hBarre, nullptr, FALSE);
    return;
  }
  // Repainted now: a scroll that moved the rows must not leave the thumb behind.
  if (hBarre) {
    RedrawWindow(hBarre, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return;
  }
  pclBarre->Invalide(nullptr, 0);
}

void CChampListe::InvalideAscenseurVertical(bool bPisteSeule) {
  CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical);
  if (!pclBarre) return;
  const HWND hBarre = pclBarre->hGetHwnd();
  if (!hBarre) {
    pclBarre->Invalide(nullptr, 0);
    return;
  }
  // Painted by the message loop, once for all the changes made meanwhile. When only the thumb moved or changed its
  // length, and the track's opaque parts cover it, the track alone waits to be painted: the arrows stay as they are.
  // A bar that cannot be seen, or whose painting is frozen or another's, waits whole, and the theme is not asked
  // about its parts for it.
  const bool bSeDessine = IsWindowVisible(hBarre) && !pclBarre->bPeintureGelee() && !pclBarre->bPeintParPeintre();
  CVueChampAscenseur_Win32* pclVue = bPisteSeule && bSeDessine && pclBarre->bEstAscenseur()
                                         ? static_cast<CChampAscenseur*>(pclBarre)->pclGetVueAscenseur()
                                         : nullptr;
  RECT piste{};
  const bool bPiste = pclVue && pclVue->bPisteCouverte(piste);
  InvalidateRect(hBarre, bPiste ? &piste : nullptr, FALSE);
}

void CChampListe::GetRectInterieur(RECT& rect) { GetRectangleInterieur(rect); }

void CChampListe::SetFenetreMere(CChamp* pclFenetre) {
  const CChamp* pclAncienne = pclGetChampFenetreMere();
  CChampWin32::SetFenetreMere(pclFenetre);
  // The scroll bars belong to the same window as their list.
  for (int32_t nGenre : {ox::kScrollBarVertical, ox::kScrollBarHorizontal})
    if (CChamp* pclBarre = pclGetBarreDefilement(nGenre)) pclBarre->SetFenetreMere(pclFenetre);
  // So do the windows that a row swipe uncovered: a list deleted or moved while one shows leaves its old window
  // listing none of their controls.
  if (pclAncienne != pclFenetre) m_clFenetresLignes.SuitFenetreListe(pclFenetre);
}

ox::RowRecord* CChampListe::pclGetEnregistrementLigne(int64_t nLigne) {
  if (m_nModeContenu == ox::kListRowsBound) return pclGetLigne(nLigne);
  return nLigne >= 0 && nLigne < m_tabLignes.nNombre() ? &m_tabLignes[static_cast<int32_t>(nLigne)] : nullptr;
}

void CChampListe::SetLigneEnAttente(int64_t nLigne) {
  m_nLigneEnAttente = nLigne;
  m_bAttenteAutreLigne = nLigne != m_nLigneForcee ? 1 : 0;
  // A bound list fetches the row's record when its cache does not hold it; the extra first row is no record.
  if (m_nModeContenu != ox::kListRowsBound) return;
  const int64_t nEnregistrement = m_bLigneVide ? nLigne - 1 : nLigne;
  if (nEnregistrement >= 0 && m_clLiaison.nGetIndiceCache(nEnregistrement) < 0) m_clLiaison.bVaALigne(nEnregistrement);
}

bool CChampListe::bRemplitSiVide() {
  if (m_nModeContenu != ox::kListRowsBound || m_clLiaison.nGetHauteur() > 0) return false;
  RafraichitDepuisSource(0);
  return true;
}

void CChampListe::AfficheAide() {
  // A drop-down's help is its owner's, shown by the owner.
  if (bEstDeroulanteOuPopup() || !hGetHwnd()) return;
  AfficheMessageBarre();
}

bool CChampListe::bVerifieLiaison(CInfoErreur& info) {
  // A bound list that shows records must reach the first one shown; the extra first row is no record. An execution
  // context out of its checking mode asks for no check.
  if (m_nModeContenu == ox::kListRowsInMemory) return true;
  if (ox::ContexteExecution(*this) && !ox::bAvertissementsActifs(this)) return true;
  const int64_t nEnregistrement = std::max<int64_t>(m_nPremiereLigneVisible - (m_bLigneVide ? 1 : 0), 0);
  if (m_clLiaison.bLigneExiste(nEnregistrement)) return true;
  info.AjouteMessage(ox::kErrorRecordNotReached);
  info.tabEntrees[info.tabEntrees.nNombre() - 1]->sDetail.Affecte(pszGetNomVisible());
  CXError erreur(&gstDescripteurModule, ox::kErrorRecordNotReached, pszGetNomVisible());
  SignaleErreurSource(erreur, 0);
  return false;
}

bool CChampListe::bSelectionParSuivi() {
  // Never with several rows selectable; else the description's choice, which by default holds for the list-based
  // control with sub-controls alone.
  if (m_bMultiSelection) return false;
  if (m_nSelectionSurvol != -1) return m_nSelectionSurvol != 0;
  return nGetType() == kTypeListeSousChamps;
}

// ---- The frames, the drawing and the row notification

bool CChampListe::bCadreOpaque() {
  if (bCadreStyleOpaque()) return true;
  // The theme's edit frame fills the background under the rows, so the client paint draws the frame. A combo's
  // drop-down or an edit's pop-up list keeps its owner's look instead: the client paint fills it with the
  // background colour that the owner gave it.
  if (bEstDeroulanteOuPopup()) return false;
  CPeintreListe* pclPeintre = pclGetPeintre();
  return pclGetStyleListe() && pclPeintre && pclPeintre->bCadreTheme();
}

bool CChampListe::bCadreStyleOpaque() {
  CElementStyleListe* pclStyle = pclGetStyleListe();
  return pclStyle && (pclStyle->cadre().bEstOpaque() || pclStyle->cadreLigne.bEstOpaque());
}

bool CChampListe::bDessinComplet(CContexteDessin& contexte) {
  // A table or a looper that fills this list as the column control of one of its rows has it draw its rows itself
  // meanwhile.
  return bChargeParLigne() || bHistoriqueSelectionAffichee() || m_pclSaisieProprietaire || bDessineDansFenetre(false) ||
         bDefilementPixelActif() || (contexte.nDrapeaux & ox::kListDrawDetached) || nGetOpacite() < kOpaciteEntiere;
}

void CChampListe::NotifieLigne(int64_t nLigne) {
  const ox::KeepAlive vivante(*this);
  // The row is the pending current row for the time of the notification only.
  m_nLigneEnAttente = nLigne;
  nEnvoieNotification(kNotificationLigne);
  if (!vivante.ObjectGone()) m_nLigneEnAttente = -1;
}

void CChampListe::AppelLiaison(intptr_t a, intptr_t b) {
  if (m_nModeContenu == ox::kListRowsInMemory) return;
  // No binding takes the two words: the bindings of this library answer through their own operations.
  (void)a;
  (void)b;
}

// ---- The bars' look, the style's values and widths

void CChampListe::AttacheStyleAscenseur() {
  if (CChamp* pclBarre = pclGetBarreDefilement(ox::kScrollBarVertical)) ChargeBarreDefilement(pclBarre);
}

void CChampListe::ChargeBarreDefilement(CChamp* pclBarre) {
  CElementStyleListe* pclStyle = pclGetStyleListe();
  auto* pclAscenseur = dynamic_cast<CChampAscenseur*>(pclBarre);
  if (!pclStyle || !pclAscenseur) return;
  // A copy made for the list rather than the element itself: the element is a part of the list's style and goes
  // with it, while the program may hold a bar longer than its list.
  auto* pclEtats = new CElementStyleEtats(pclGetMesure());
  pclEtats->Copie(pclStyle->etats);
  pclAscenseur->SetObjetAttache(pclEtats);
  pclEtats->nLibereReference();  // the bar holds it now
}

bool CChampListe::nGetValeurStyle(int32_t nCle, int32_t nDefaut, int32_t& nValeur, int32_t* pnSecond) {
  if (bEstDeroulanteOuPopup()) {
    nValeur = nDefaut;
    return false;
  }
  return CChampWin32::nGetValeurStyle(nCle, nDefaut, nValeur, pnSecond);
}

int32_t CChampListe::nLargeurDecoration() {
  CElementStyleListe* pclStyle = pclGetStyleListe();
  if (!pclStyle) return 0;
  const int32_t nLargeur = pclStyle->nDpiDepuis96(pclStyle->nGetMargeTexte());
  if (nLargeur != 0) return nLargeur;
  // A row font of the description's own, rather than the system's, leaves a pixel beside the text.
  return pclStyle->ligne.styleNormal.police().bStock() ? 0 : 1;
}

int32_t CChampListe::nCompareLignesIndirect(int64_t nLigneA, int64_t nLigneB) {
  return nCompareLignes(nLigneA, nLigneB);
}

// ---- The focus and the caret

bool CChampListe::bDoitPlacerCurseur(int32_t nRaison) {
  if (nGetNbLignes() <= 0 || m_nLigneCurseur != -1) return false;
  // A function's focus places nothing, nor does a navigation into a list that selects by tracking.
  if (nRaison == ox::kFocusReasonFunction) return false;
  if (nRaison == kRaisonFocusSuivi && bSelectionParSuivi()) return false;
  return (bEstVisible() || bVisibleHorsRangee()) && bEstActif();
}

// ---- Values written into the members of elements

namespace {
// "Name[3]": the name and 3; a name without "[" has index -1, and a bracket that holds no number is part of the name.
void DecoupeNomIndice(const wchar_t* pszNom, std::wstring& sNom, int32_t& nIndice) {
  sNom = pszNom ? pszNom : L"";
  nIndice = -1;
  const size_t nOuvre = sNom.find(L'[');
  if (nOuvre == std::wstring::npos || sNom.empty() || sNom.back() != L']' || nOuvre + 2 > sNom.size() - 1) return;
  const std::wstring sChiffres = sNom.substr(nOuvre + 1, sNom.size() - nOuvre - 2);
  if (sChiffres.empty() || sChiffres.size() > 9 ||
      !std::all_of(sChiffres.begin(), sChiffres.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
    return;
  nIndice = _wtoi(sChiffres.c_str());
  sNom.resize(nOuvre);
}
}  // namespace

bool CChampListe::bEcritMembre(CValeur& valeur, IElementVM* pclObjet, const wchar_t* pszNom, uint32_t nDrapeaux) {
  std::wstring sMembre;
  int32_t nIndice = -1;
  DecoupeNomIndice(pszNom, sMembre, nIndice);
  const wchar_t* pszSource = pszGetSourceRecherche();
  // TODO(bridge): the second lookup of an element (`ox::kMemberLookup2`) and the write of one entry of an array
  // member ("[n]") come with the virtual machine's element interface; until then a name is looked up by its one
  // lookup, and an indexed member is one the element does not have.
  (void)nDrapeaux;
  CXError erreur;
  const int32_t nMembre = pclObjet && nIndice < 0 ? pclObjet->nIndiceMembre(sMembre.c_str(), &erreur) : -1;
  if (nMembre < 0 || !pclObjet->bEcritMembre(nMembre, &valeur, &erreur)) {
    valeur.Vide();
    ErreurAvertissement(this, false, ox::kWarningItemUnread, sMembre.c_str(), pszSource, m_sSource.pszOuVide());
    return false;
  }
  if (nDrapeaux & ox::kMemberReadBack) {
    // What the element made of the value, as its text.
    CValeur relue;
    if (pclObjet->bLitMembre(nMembre, &relue, &erreur)) {
      CValeur porteur;
      valeur.SetChaine(pszValeurEnChaine(relue, porteur));
    }
  }
  return true;
}

bool CChampListe::bEcritMembreTexte(CValeur& valeur, IElementVM* pclObjet, const wchar_t* pszNom, uint32_t nDrapeaux) {
  if (!bEcritMembre(valeur, pclObjet, pszNom, nDrapeaux)) return false;
  // The text is copied out first: a short text lies inside the value, which its change of kind clears.
  CValeur porteur;
  const CChaine sTexte(pszValeurEnChaine(valeur, porteur));
  valeur.SetChaine(sTexte.pszOuVide());
  return true;
}

bool CChampListe::bEcritMembreDescription(IElementVM* pclObjet, CValeur& valeur, int32_t nDrapeau) {
  return bEcritMembre(valeur, pclObjet, m_sRubriqueAffichee.pszOuVide(),
                      nDrapeau ? ox::kMemberLookup2 | ox::kMemberReadBack : ox::kMemberReadBack);
}

bool CChampListe::bLitMembreNomme(IElementVM* pclElement, const wchar_t* pszNom, CValeur& valeur) {
  if (!pclElement || !pszNom || !*pszNom) return false;
  CXError erreur;
  const int32_t nMembre = pclElement->nIndiceMembre(pszNom, &erreur);
  return nMembre >= 0 && pclElement->bLitMembre(nMembre, &valeur, &erreur);
}

bool CChampListe::bAjouteLigneDepuisSource(IElementVM* pclElement, bool bEnTexte) {
  if (bEnTexte) {
    CValeur valeur;
    if (!bLitMembreNomme(pclElement, pszGetSourceRecherche(), valeur)) return false;
    nAjoute(pszTexteValeur(valeur), ox::kAddCountOnly);
    return true;
  }
  CValeur affichee;
  if (!bLitMembreNomme(pclElement, m_sRubriqueAffichee.pszOuVide(), affichee)) return false;
  const auto texte = [this](const CValeur& valeur) {
    CValeur porteur;
    return std::wstring(
        pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(nGetPageCodeListe()), bFenetreActive(this) ? 1 : 0));
  };
  CChaine sLigne(texte(affichee).c_str());
  // The stored value rides hidden after the displayed text, between two markers, its backslashes, line feeds and
  // markers escaped so that it reads back as it was.
  CValeur memorisee;
  if (!m_sRubriqueMemorisee.bVide() && bLitMembreNomme(pclElement, m_sRubriqueMemorisee.psz(), memorisee))
    ox::AjouteValeurCachee(sLigne, texte(memorisee).c_str());
  nAjoute(ox::pszNouveauTexteLigne(sLigne.pszOuVide()), ox::kAddCountOnly);
  return true;
}

bool CChampListe::bMembreAccepte(IElementVM* pclObjet, const CValeur& /*valeur*/) {
  if (!pclObjet) return false;
  // TODO(bridge): the member is asked whether it takes the value once the element interface can ask it; until
  // then a member of the displayed item's name that the element has is taken to accept it.
  CXError erreur;
  return pclObjet->nIndiceMembre(m_sRubriqueAffichee.pszOuVide(), &erreur) >= 0;
}

wchar_t* CChampListe::pszTexteValeur(const CValeur& valeur) {
  if (valeur.nCode() == 0) return ox::pszNouveauTexteLigne(L"");
  // An 8-bit text becomes UTF-16 in the list's code page when the application works with 8-bit strings.
  CValeur porteur;
  return ox::pszNouveauTexteLigne(
      pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(nGetPageCodeListe()), bFenetreActive(this) ? 1 : 0));
}

// ---- Searches of the rows' texts

int32_t CChampListe::nRechercheTexte(RequeteRecherche& requete) {
  const int32_t nPropre = CChampWin32::nRechercheTexte(requete);
  if (!bCouvertParRecherche()) return nPropre;
  return nPropre + nChargeImagesLignes(requete);
}

int32_t CChampListe::nChargeImageLigne(int64_t nLigne, const RequeteRecherche& requete) {
  // The highlight that the row held goes, whatever comes next; a row without attributes held none.
  if (ox::RowRecord* pclLigne = pclGetLigne(nLigne); pclLigne && pclLigne->pObjet)
    static_cast<CAttributsLigne*>(pclLigne->pObjet)->SetSurlignage(nullptr);
  if (requete.sTexte.bVide()) return 0;
  // A row without a text of its own (every row of a list of panes) has nothing to search.
  if (const wchar_t* psz = pszGetTexteLigne(nLigne); !psz || !*psz) return 0;
  CChaine sTexte;
  GetTexteAfficheLigne(nLigne, sTexte, kTexteNomImage, nullptr);
  if (sTexte.bVide()) return 0;
  DescRechercheTexte description;
  description.sTexte.Affecte(requete.sTexte.pszOuVide());
  description.nDrapeaux = requete.nOptions;
  description.nCouleur = requete.nCouleur;
  description.pclEcouteur = requete.pclReceveur;
  // The row's item stands for it among the window's occurrences, when they are collected; a pulsing highlight
  // repaints the list.
  ox::Reference<CElementListe> element;
  if (requete.pclReceveur) element = ox::Reference<CElementListe>::Adopt(new CElementListe(this, nLigne));
  CSurlignageRecherche* pclSurlignage = nullptr;
  const int32_t nNombre =
      nCreeSurlignageRecherche(sTexte.psz(), description, &Recherche(),
                               reinterpret_cast<intptr_t>(static_cast<IObjetOccurrences*>(element.Get())),
                               ox::kHighlightListenerValue, pclSurlignage);
  if (pclSurlignage) {
    if (CAttributsLigne* pclAttributs = pclGetAttributsLigne(nLigne))
      pclAttributs->SetSurlignage(pclSurlignage);
    else
      ox::Reference<CSurlignageRecherche>::Adopt(pclSurlignage)->Libere();
  }
  return nNombre;
}

int32_t CChampListe::nChargeImagesLignes(const RequeteRecherche& requete) {
  // A bound list has only the rows shown at hand.
  const bool bLiee = m_nModeContenu == ox::kListRowsBound;
  const int64_t nDe = bLiee ? m_nPremiereLigneVisible : 0;
  const int64_t nA = bLiee ? std::min<int64_t>(nDe + m_nNbLignesAffichees, nGetNbLignes()) : nGetNbLignes();
  int64_t nTotal = 0;
  // Each row is searched as the list's kind reads its rows: a table's hold cells, not a text.
  for (int64_t i = nDe; i < nA; ++i) nTotal += nChargeImageLigne(i, requete);
  m_nTotalImagesLignes = static_cast<int32_t>(std::clamp<int64_t>(nTotal, INT32_MIN, INT32_MAX));
  return m_nTotalImagesLignes;
}

// ---- Fonts, colours, the frame and the control's small answers

CPolice* CChampListe::pclGetPolice() {
  CElementStyleListe* pclStyle = pclGetStyleListe();
  return pclStyle ? &pclStyle->ligne.styleNormal.police() : nullptr;
}

void CChampListe::SetPolice(const LOGFONTW& police, uint32_t nCouleur) {
  CElementStyleListe* pclStyle = pclGetStyleListe();
  if (!pclStyle) return;
  // Selected rows keep their own text colour: only the font is theirs too.
  pclStyle->ligne.styleNormal.SetPolice(police);
  pclStyle->ligne.styleSecond.SetPolice(police);
  if (nCouleur != ox::kKeepColour) pclStyle->ligne.styleNormal.SetCouleur(nCouleur);
  if (!hGetHwnd()) return;
  Invalide(nullptr, 0);
  DemandeRedessin();
}

void CChampListe::AppliqueDPI() {
  CChampWin32::AppliqueDPI();
  CElementStyleListe* pclStyle = pclGetStyleListe();
  if (!pclStyle) return;
  const int32_t nDpi = nGetDpi(0);
  pclStyle->ligne.styleNormal.police().SetDPI(nDpi);
  pclStyle->ligne.styleSecond.police().SetDPI(nDpi);
}

void CChampListe::ExecuteRafraichissementCadre() {
  CChampWin32::ExecuteRafraichissementCadre();
  // The frame is made now: a bar that painting held back is in it, and takes its range and position.
  if (std::exchange(m_bCadreEnAttente, 0)) Rafraichit();
}

CObjet* CChampListe::pclGetElementIndice(int32_t nIndice) {
  CXError erreur;
  void* pclInterface = pclGetElementLigne(nIndice, &erreur);
  if (!pclInterface) {
    if (uint32_t(erreur.nIdentifiant) != 0) throw erreur;
    return nullptr;
  }
  // The interface's reference on the item becomes the caller's.
  return static_cast<IReferenceChamp*>(pclInterface)->pclGetElement();
}

bool CChampListe::bDonneCouleurFond(uint32_t& nCouleur) {
  CElementStyleListe* pclStyle = pclGetStyleListe();
  uint32_t nFond = pclStyle ? pclStyle->cadre().nCouleurFond : ox::kCouleurDefaut;
  // A drop-down without a background of its own is painted like the window it opens over.
  if (bSansCouleur(nFond) && bEstDeroulanteOuPopup())
    if (CFenetre* pclFenetre = pclGetFenetreMere()) pclFenetre->GetCouleurFond(nFond);
  if (bSansCouleur(nFond)) return false;
  nCouleur = nFond;
  return true;
}

bool CChampListe::bPeutRecevoirFocus(int32_t nRaison) {
  if (!CChampWin32::bPeutRecevoirFocus(nRaison)) return false;
  if ((nRaison != kRaisonFocusPlaceCurseur && !bIndicateurFocus2()) || !bDoitPlacerCurseur(nRaison)) return true;
  const int64_t nSelectionnee = nGetLigneSelectionnee(0);
  const int64_t nLigne = nSelectionnee >= 0 ? nSelectionnee : m_nPremiereLigneVisible;
  // After a focus that the user types on (a combo box's typing reasons) the caret move is timed; after any other
  // it runs without the action's stopwatch.
  const uint32_t nDrapeaux = CChampCombo::bEstModeSaisissable(nRaison)
                                 ? ox::kActionReducedHandling
                                 : ox::kActionReducedHandling | ox::kActionUntimed;
  const ox::KeepAlive vivante(*this);
  ExecuteAction(bMultiSelectionPossible() ? &CChampListe::AjouteEtAffiche : &CChampListe::SelectionneEtAffiche, nLigne,
                nDrapeaux);
  // The selection's event may have closed the window.
  return !vivante.ObjectGone() && hGetHwnd();
}

void CChampListe::PeintCadre(CContexteDessin& contexte) {
  CElementStyleListe* pclStyle = pclGetStyleListe();
  CPeintreListe* pclPeintre = pclGetPeintre();
  const bool bTheme = pclPeintre && pclPeintre->bCadreTheme();
  const bool bCadreTransparent = !pclStyle || (!pclStyle->cadre().bEstOpaque() && pclStyle->cadre().bEstTransparent());
  if (!pclStyle || !contexte.hDC || (bCadreTransparent && !bTheme)) {
    CChampWin32::PeintCadre(contexte);
    return;
  }
  // Laid out from the client origin, as the core lays out its frame; the painter lays them out again for itself.
  POINT decalage{};
  GetDecalageCadre(decalage);
  const ox::ControlGeometry& g = Geometrie();
  CCadreLibelle& cadre = pclStyle->cadre();
  const RECT exterieur = cadre.GetRect();
  const RECT ligne = pclStyle->cadreLigne.GetRect();
  {
    const ox::ScopedDcState etat(contexte.hDC);
    // A transparent frame with its caption: the core's frame paint, whose frame is drawn without its fill.
    if (bCadreTransparent) CChampWin32::PeintCadre(contexte);
    cadre.SetRect(-decalage.x, -decalage.y, g.nLargeur - decalage.x, g.nHauteur - decalage.y);
    RECT interieur{};
    cadre.GetRectInterieur(cadre.GetRect(), &interieur);
    pclStyle->cadreLigne.SetRect(interieur);
    if (!bCadreTransparent) cadre.Dessine(contexte);
    // The border of the rows, in the list's state where the list draws with the system's look.
    if (pclPeintre)
      pclPeintre->DessineCadreListe(contexte);
    else
      pclStyle->cadreLigne.Dessine(contexte);
  }
  cadre.SetRect(exterieur);
  pclStyle->cadreLigne.SetRect(ligne);
}

void CChampListe::sGetChecksum(CChaine& sTexte) {
  if (m_pclComboProprietaire) {
    m_pclComboProprietaire->sGetChecksum(sTexte);
    return;
  }
  if (m_pclSaisieProprietaire) {
    m_pclSaisieProprietaire->sGetChecksum(sTexte);
    return;
  }
  CChampWin32::sGetChecksum(sTexte);
}
