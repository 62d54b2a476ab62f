// The text of a looper's row, made of its controls' values, the tooltip that follows the control under the mouse
// from row to row, and the automatic menu that copies the rows.
#include <windows.h>
#include <windowsx.h>

#include <string>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_hierarchy.h"
#include "controls/looper/looper.h"
#include "controls/table/table/table_attribute_columns.h"
#include "controls/table/table/table_breaks.h"
#include "controls/table/table/table_menu_commands.h"
#include "core/objects/reference_snapshot.h"
#include "core/strings/wide_string.h"
#include "draw/markup/markup_drawing.h"
#include "draw/text/text_style.h"
#include "draw/tooltips/tooltip.h"
#include "windows/menu/menu.h"

namespace {
constexpr int32_t kProprieteBulle = 4;
// The automatic menu's options: the list's two copy commands, with the texts of rows or of repetitions.
constexpr UINT kCommandeCopieSelection = 0x7C9D;
constexpr UINT kCommandeCopieTout = 0x7CA7;
constexpr int32_t kTexteCopieLigne = 0x1005, kTexteCopieLignes = 0x1046;
constexpr int32_t kTexteCopieRepetition = 0x121A, kTexteCopieRepetitions = 0x121B;
constexpr int32_t kTexteCopieTout = 0x0A4F;
constexpr int32_t kImageCopie = 0x1AB6, kImageCopieTout = 0x1AB9;
// The clipboard option of the list that allows the copies.
constexpr int32_t kOptionCopie = 0x2;
constexpr wchar_t kSeparateurTextes = L'\t';
}  // namespace

// ---- The text of a row

void CChampZoneRepetee::sGetTexteLigne(CChaine& sTexte, int64_t nLigne, uint32_t nDrapeaux) {
  sTexte.Vide();
  // Only a looper on a window that runs the program's code has values to give: a window in design mode has none.
  if (!pclGetChampFenetreMere() || !pclGetContexteExecution()) return;
  const bool bAffiche = (nDrapeaux & ox::kLooperTextDisplayed) != 0;
  // The template controls and those of the break zones, in the order the looper lists them.
  ox::ReferenceSnapshot<CChamp> champs;
  m_clConteneurModeles.CopieDescendants(champs);
  for (int32_t n = 0; n < nGetNbRuptures(); ++n)
    for (bool bEntete : {true, false}) pclGetRupture(n)->Zone(bEntete).Conteneur().CopieDescendants(champs);
  std::wstring sLigne;
  bool bPremier = true;
  for (CChamp* pclChamp : champs) {
    int32_t nAttribut = -1;
    if (!pclGetAttributDuChamp(pclChamp, ox::kAttributeValue, &nAttribut) || nAttribut < 0) continue;
    // The display form leaves out what the user does not see.
    if (bAffiche && !pclChamp->EtatAffichage().bVisible) continue;
    CValeur valeur;
    if (const CCelluleTable* pclCellule = pclGetCellule(nAttribut, nLigne, 1)) valeur = pclCellule->valeur;
    CChaine sValeur;
    if (bAffiche) {
      TexteValeurPourChamp(pclChamp, valeur, sValeur);
    } else {
      CValeur porteur;
      sValeur.Affecte(pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(nGetPageCodeListe())));
    }
    if ((nDrapeaux & ox::kLooperTextPlainRich) && bEstTexteRTF(sValeur.pszOuVide())) bTexteBrutRiche(sValeur);
    if ((nDrapeaux & ox::kLooperTextPlainMarkup) && wcschr(sValeur.pszOuVide(), ox::kCaractereBalise)) {
      CChaine sBrut;
      ExtraitTexteBalise(sValeur.pszOuVide(), sBrut, nullptr, ox::kExtraitSansSeparateurs);
      sValeur.Affecte(sBrut.pszOuVide());
    }
    if (!std::exchange(bPremier, false)) sLigne += kSeparateurTextes;
    sLigne += sValeur.pszOuVide();
  }
  sTexte.Affecte(sLigne.c_str());
}

void CChampZoneRepetee::GetValeurLigne(int64_t nLigne, CValeur& resultat, uint32_t nOptions) {
  CChaine sTexte;
  sGetTexteLigne(sTexte, nLigne, nOptions != 0 ? ox::kLooperTextDisplayed : 0);
  resultat.SetChaine(sTexte.pszOuVide());
}

// ---- The tooltip

bool CChampZoneRepetee::bAttributBulle() {
  for (int32_t c = 0; c < nGetNbColonnes(); ++c) {
    const CElementBase907* pclAttribut = pclGetColonne(c)->pclEstAttribut();
    if (pclAttribut && pclAttribut->m_nProprieteLiee == kProprieteBulle) return true;
  }
  return false;
}

void CChampZoneRepetee::SetBulleZone(CValeur& valeur) {
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(nGetPageCodeListe()));
  if (bFenetreMarquee())
    SetBulle(pszTexte, 0);
  else
    SetTexteBulle(pszTexte);
}

void CChampZoneRepetee::MontreBulleZone(const wchar_t* pszTexte) {
  if (m_bBulleCouranteFixee && m_sBulleCourante.bEgal(pszTexte)) return;
  m_bBulleCouranteFixee = 1;
  m_sBulleCourante.Affecte(pszTexte);
  // An empty text is a tip of its own: nothing is shown, not the looper's text in its place.
  if (pszTexte[0])
    MontreTexteBulle(pszTexte);
  else
    SupprimeBulle();
}

const wchar_t* CChampZoneRepetee::pszGetBulleAffichee() const {
  return m_bBulleCouranteFixee ? m_sBulleCourante.pszOuVide() : CChampTable::pszGetBulleAffichee();
}

void CChampZoneRepetee::RelaieBulle(UINT nMessage, WPARAM wParam, LPARAM lParam) {
  // Each row of the per-row mode has windows of its own, and their tips.
  if (bAvecFenetresSupport()) return;
  const int32_t x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
  const int64_t nLigne = nGetLigneAuPoint(x, y);
  CChamp* pclChamp = nLigne >= 0 ? pclGetChampAuPoint(nLigne, x, y) : nullptr;
  if (!pclChamp && !bAttributBulle()) {
    MontreBulleZone(pszGetBulle());
    return;
  }
  int32_t nAttribut = -1;
  CElementBase907* pclAttribut = pclChamp ? pclGetAttributDuChamp(pclChamp, kProprieteBulle, &nAttribut) : nullptr;
  CChaine sTexte;
  if (nLigne < 0 || !pclAttribut || nAttribut < 0) {
    sTexte.Affecte(pclChamp && pclChamp->pszGetBulle()[0] ? pclChamp->pszGetBulle() : pszGetBulle());
  } else {
    const CCelluleTable* pclCellule = pclGetCellule(nAttribut, nLigne, 1);
    // A row without a value of its own leaves the tip as it is.
    if (!pclCellule || pclCellule->valeur.nCode() == 0) return;
    CValeur porteur;
    sTexte.Affecte(pszValeurEnChaine(pclCellule->valeur, porteur, static_cast<int32_t>(nGetPageCodeListe())));
  }
  MontreBulleZone(sTexte.pszOuVide());
  if (!sTexte.bVide()) RelaieMessageBulle(nMessage, wParam, lParam);
}

// ---- The automatic menu

void CChampZoneRepetee::AjouteOptionsMenuAuto(CMenu* pclMenu) {
  if (!pclMenu) return;
  const bool bCopie = (m_nOptionsPressePapier & kOptionCopie) != 0;
  const int64_t nSelection = m_lstSelection.nNombre();
  const int32_t nTexte = bPlusieursParLigne() ? (nSelection > 1 ? kTexteCopieRepetitions : kTexteCopieRepetition)
                                              : (nSelection > 1 ? kTexteCopieLignes : kTexteCopieLigne);
  AjouteOptionMenu(pclMenu, nTexte, kCommandeCopieSelection, bCopie && nSelection > 0, kImageCopie, false);
  // The value of the attribute under the pointer, when it has a text.
  if (bOptionDisponible(ox::table_menu::kIdCopierCellule)) AjouteOptionCopieCellule(pclMenu);
  AjouteOptionMenu(pclMenu, kTexteCopieTout, kCommandeCopieTout, bCopie && nGetNbLignes() > 0, kImageCopieTout, false);
  // The breaks' collapsed groups remembered from one opening to the next, checked while they are.
  if (bRupturesActives() && !m_bTransposee) {
    pclMenu->AjouteSeparateurFinal();
    AjouteOptionMenu(pclMenu, ox::table_menu::kTextRememberBreaks, ox::table_menu::kIdMemoRupture, true, 0,
                     m_bMemoriseRuptures != 0);
  }
  // The table's exports, for the rows' values.
  if (nCompteAttributsValeur() > 0) AjouteMenuExport(pclMenu);
}
