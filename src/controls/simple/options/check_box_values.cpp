// The check box's value and remembered text, the toggle and the click of an option, its automatic context-menu
// entries, the copy of another check box's style and the comparison of a candidate glyph image.
#include <algorithm>
#include <vector>

#include <ox220obj/painter_image.h>

#include "bridge/values/value_readers.h"
#include "bridge/values/value_receiver.h"
#include "controls/base/action_stopwatch.h"
#include "controls/base/change_observer.h"
#include "controls/base/control_hierarchy.h"
#include "controls/base/control_remembered_value.h"
#include "controls/base/data_link.h"
#include "controls/base/keep_alive.h"
#include "controls/base/standard_control.h"
#include "controls/simple/options/check_box.h"
#include "controls/simple/options/option.h"
#include "controls/simple/options/recorded_action.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "draw/elements/check_box_element.h"
#include "draw/images/image_parameters.h"
#include "windows/window/window.h"

namespace {
// The remembered text: one character per option, joined by commas.
constexpr wchar_t kMemoCoche = L'x';
constexpr wchar_t kMemoTroisieme = L'?';
constexpr wchar_t kMemoDecoche = L' ';
constexpr wchar_t kMemoSeparateur = L',';
// The value text of several options bound to data, and the empty value of table columns.
constexpr wchar_t kSeparateurValeurs = L';';
// How much a candidate glyph image may differ from the current glyph.
constexpr int32_t kEcartLargeurImage = 12;
constexpr int32_t kEcartHauteurImage = 7;
// Texts of the automatic entries in the runtime's message table.
constexpr int32_t kTexteToutCocher = 8187;
constexpr int32_t kTexteToutDecocher = 8188;
constexpr int32_t kTexteEntreeCommune = 4670;
// The kind of action that the stopwatch of an option's change reports.
constexpr int32_t kGenreChronoOption = 3;

// One option's state as its character of the remembered text. Any state other than checked or
// third gives the space, so three options that are checked, unchecked and in the third state are
// remembered as "x, ,?". SetValeurChamp reads the same characters back.
wchar_t cMemo(int32_t nValeur) {
  return nValeur == ox::kOptionChecked ? kMemoCoche : nValeur == ox::kOptionThirdState ? kMemoTroisieme : kMemoDecoche;
}

// The pieces of a text between separators.
std::vector<CChaine> Decoupe(const wchar_t* pszTexte, wchar_t cSeparateur) {
  std::vector<CChaine> pieces;
  if (!pszTexte) return pieces;
  // Each separator opens another piece even when nothing follows it, so "1;;0" gives "1", "" and
  // "0", and "1;" gives "1" and "". Empty pieces are kept because the callers match pieces to
  // options by position.
  for (const wchar_t* p = pszTexte;;) {
    const wchar_t* pszFin = wcschr(p, cSeparateur);
    CChaine sPiece;
    sPiece.AffecteN(p, pszFin ? int32_t(pszFin - p) : int32_t(wcslen(p)));
    pieces.push_back(sPiece);
    if (!pszFin) break;
    p = pszFin + 1;
  }
  return pieces;
}
}  // namespace

// ---- Value

void CChampInterrupteur::LitValeur(CRecepteurValeur& recepteur) {
  if (m_options.empty()) {
    recepteur.Cible().Vide();
    return;
  }
  if (m_options.size() < 2 || !bALiaison()) {
    m_options.front()->LitValeur(recepteur);
    return;
  }
  CChaine sTexte;
  for (size_t i = 0; i < m_options.size(); ++i) {
    CValeur valeur;
    CRecepteurValeur option(valeur);
    m_options[i]->LitValeur(option);
    CValeur porteur;
    if (i > 0) sTexte.AjouteCaractere(kSeparateurValeurs);
    sTexte.Ajoute(pszValeurEnChaine(valeur, porteur));
  }
  recepteur.SetTexte(sTexte.pszOuVide());
}

void CChampInterrupteur::SetValeur(CValeur& valeur) {
  if (m_options.empty()) return;
  if (m_options.size() < 2 || !bALiaison()) {
    m_options.front()->SetValeurPropriete(valeur);
  } else {
    CValeur porteur;
    const std::vector<CChaine> pieces = Decoupe(pszValeurEnChaine(valeur, porteur), kSeparateurValeurs);
    for (size_t i = 0; i < m_options.size(); ++i) {
      CValeur piece;
      // An option past the last piece is handed an empty text and not skipped, and its own
      // conversion decides what that means. With three options, "1;0" hands out "1", "0" and "".
      // Pieces beyond the last option are ignored.
      piece.SetChaine(i < pieces.size() ? pieces[i].pszOuVide() : L"");
      m_options[i]->SetValeurPropriete(piece);
    }
  }
  // A value that the owner gives for a row, or given while the control's updates are suspended, is no change of
  // the control's own.
  if (bALiaison() && !bChargeParLigne() && !bEstSuspendu()) NotifieLiaisons(ox::kBindingValueChanged);
}

void CChampInterrupteur::GetValeurChamp(CValeur& valeur) {
  if (m_options.size() == 1) {
    CChampWin32::GetValeurChamp(valeur);
    return;
  }
  CChaine sTexte;
  for (size_t i = 0; i < m_options.size(); ++i) {
    if (i > 0) sTexte.AjouteCaractere(kMemoSeparateur);
    sTexte.AjouteCaractere(cMemo(m_options[i]->nGetValeur()));
  }
  valeur.SetChaine(sTexte.pszOuVide());
}

void CChampInterrupteur::SetValeurChamp(CValeur& valeur) {
  const ox::KeepAlive alive(*this);
  if (m_options.size() == 1) {
    CChampWin32::SetValeurChamp(valeur);
  } else {
    CValeur porteur;
    const std::vector<CChaine> pieces = Decoupe(pszValeurEnChaine(valeur, porteur), kMemoSeparateur);
    for (size_t i = 0; i < pieces.size() && i < m_options.size(); ++i) {
      const wchar_t c = pieces[i].bVide() ? 0 : pieces[i].psz()[0];
      const int32_t nValeur = c == kMemoCoche       ? ox::kOptionChecked
                              : c == kMemoTroisieme ? ox::kOptionThirdState
                              : c == kMemoDecoche   ? ox::kOptionUnchecked
                                                    : 0;
      // 0 marks an empty or unknown piece, whose option is left as it is: "x,,x" sets the first
      // and third options and leaves the second. This relies on none of the three state constants
      // being 0.
      if (nValeur == 0) continue;
      SetEtatCoche(int32_t(i), nValeur);
    }
  }
  // A restored value reaches the application as a change of the user's.
  if (alive.Continue()) SignaleModification();
}

void CChampInterrupteur::ReinitialiseValeur(int32_t nMode) {
  // Zero converts to the unchecked state and also clears an option's null mark, since the mark is
  // taken from the value written. It cannot meet the refusal of the third state, which is for -1
  // only.
  CValeur zero(0);
  for (COptionInterrupteur* pclOption : m_options) pclOption->SetValeurPropriete(zero);
  CChampWin32::ReinitialiseValeur(nMode);
}

// Sets one option without telling the application. Callers that set several options go through
// here for each and then call SignaleModification once, so that a change of the whole control is
// one event. An index without an option is ignored, and nothing is repainted before there is a
// window.
void CChampInterrupteur::SetEtatCoche(int32_t nIndice, int32_t nValeur) {
  COptionInterrupteur* pclOption = pclGetOption(nIndice);
  if (!pclOption) return;
  pclOption->SetValeur(nValeur);
  pclOption->MetAJourEtat({});
  if (hGetHwnd()) InvalideTout(0, ox::kRedrawOptionWhole);
}

// ---- Toggle and click

void CChampInterrupteur::BasculeOption(int32_t nIndice) {
  COptionInterrupteur* pclOption = pclGetOption(nIndice);
  if (!pclOption) return;
  // A two-state option goes from unchecked to checked and from any other state to unchecked. A
  // three-state one runs unchecked, checked, third state, unchecked, so three toggles bring it
  // back.
  const int32_t nValeur = pclOption->nGetValeur();
  if (!pclOption->bTroisEtats())
    pclOption->SetValeur(nValeur == ox::kOptionUnchecked ? ox::kOptionChecked : ox::kOptionUnchecked);
  else
    pclOption->SetValeur(nValeur == ox::kOptionChecked     ? ox::kOptionThirdState
                         : nValeur == ox::kOptionUnchecked ? ox::kOptionChecked
                                                           : ox::kOptionUnchecked);
  pclOption->ImageAnimee().SetEtatPrecedent(0);
  // Built after the change because the recorded action carries the option's new value. The toggle
  // does not signal the change itself; ClicOption does that once the option's state is updated.
  CActionBascule action(this, nIndice, pclOption->nGetValeur());
  EnregistreActionUtilisateur(action);
}

bool CChampInterrupteur::bDemarreTransition(int32_t nIndice) {
  COptionInterrupteur* pclOption = pclGetOption(nIndice);
  if (!pclOption || m_bCocheOptionEntiere) return false;
  // The direction is read from the value before the toggle: unchecked means that checking is about
  // to happen, and both other states use the unchecking transition, even where a three-state
  // option goes from checked to the third state.
  const int32_t nTransition =
      pclOption->nGetValeur() == ox::kOptionUnchecked ? ox::kTransitionChecking : ox::kTransitionUnchecking;
  return bDemarreAnimation(nTransition, pclOption->GetRectOption());
}

void CChampInterrupteur::TermineTransition() { TermineAnimation(); }

void CChampInterrupteur::ClicOption(int32_t nIndice) {
  COptionInterrupteur* pclOption = pclGetOption(nIndice);
  if (!pclOption || !pclOption->bEnfonce()) return;
  // Must come before the toggle, which changes the value that the direction is taken from. The
  // result is kept so that TermineTransition runs only for an animation that was started.
  const bool bTransition = bDemarreTransition(nIndice);
  BasculeOption(m_nCourante);
  pclOption->MetAJourEtat({.bSurvol = true, .enfonce = true, .bSuivi = true, .nRedessin = ox::kRedrawOptionPress});
  if (bTransition) TermineTransition();
  // Comes last because handlers run from it may let the control go; neither the option nor the
  // control is touched afterwards.
  SignaleModification();
}

void CChampInterrupteur::SignaleModification() {
  // The stopwatch is a local and not a member, so it can still be cancelled after the control has
  // gone. Each early return cancels it, and only a notification that ran to its end stops it
  // normally.
  CChronoAction chrono;
  chrono.nCodeAction = ox::kEventOptionChanged;
  chrono.nCodeSecond = kGenreChronoOption;
  chrono.Demarre(this);
  const ox::KeepAlive alive(*this);
  m_bNull = false;
  nEnvoieNotification(ox::kEventOptionChanged);
  if (!alive.Continue()) {
    chrono.Annule();
    return;
  }
  // The control's owner, or else its window, hears that the user changed the control; either may run code that
  // lets the control go.
  if (hGetHwnd()) {
    if (CChamp* pclProprietaire = Hierarchie().pclProprietaire)
      pclProprietaire->SousChampModifie(this, ox::kEventOptionChanged);
    else if (CFenetre* pclFenetre = pclGetFenetreMere())
      pclFenetre->SignaleModificationChamp(this, ox::kChangeStarts);
    if (!alive.Continue()) {
      chrono.Annule();
      return;
    }
  }
  chrono.Arrete();
}

// ---- Data items

namespace {
// Moves the options' values between the control and its data in the direction of bVersEcran, by
// one of two ways: the linked formula when bALiaison is false, the named link's mover when it is
// true. A control without support or mover has nothing to exchange, which counts as success.
bool bEchangeOptions(CChampInterrupteur& champ, bool bVersEcran, CXError* pclErreur) {
  CChampStandard* pclStandard = champ.pclGetSupport();
  if (!pclStandard) return true;
  if (!champ.bALiaison()) {
    // The link gets its own element number back also when an option refuses the item's value (a third state
    // for a two-state option throws): the next exchange must read and write the elements that the link names.
    struct IndiceRetabli {
      CFormuleLiee& lien;
      const int32_t nIndice;
      ~IndiceRetabli() { lien.SetIndice(nIndice); }
    };
    CFormuleLiee& lien = pclStandard->FormuleLiee();
    const IndiceRetabli retabli{lien, lien.nIndice()};
    const int32_t nOptions = champ.nGetNbOptions();
    for (int32_t i = 0; i < nOptions; ++i) {
      // Link elements are numbered from 1, so options 0, 1 and 2 use elements 1, 2 and 3. A single
      // option leaves the number alone and exchanges with the element that the link already names.
      if (nOptions > 1) lien.SetIndice(i + 1);
      COptionInterrupteur& option = *champ.pclGetOption(i);
      if (bVersEcran)
        lien.FichierVersElement(&champ, option, nullptr);
      else
        lien.ElementVersFichier(&champ, option);
    }
    return true;
  }
  ox::NamedLinkMover* pclMover = pclStandard->pclGetObjetLiaison();
  if (!pclMover) return true;
  // The mover is the application's: it may take options away, or the control, while it runs.
  const ox::KeepAlive alive(champ);
  for (int32_t i = 0; i < champ.nGetNbOptions() && alive.Continue(); ++i) {
    auto* pclInterface = static_cast<IReferenceChamp*>(champ.pclGetOption(i)->pclGetInterface());
    const bool bReussi = bVersEcran ? pclMover->bFichierVersElement(champ, pclInterface, i, pclErreur)
                                    : pclMover->bElementVersFichier(champ, pclInterface, i, pclErreur);
    pclInterface->nLibere();
    if (bReussi) continue;
    if (pclErreur) {
      // A level that the mover has set is kept; only an error without one becomes a failure. The
      // message is set in both cases. The first failure ends the exchange, and options already
      // moved are not moved back.
      if (pclErreur->nNiveau == ox::kErrorLevelNone) pclErreur->nNiveau = ox::kErrorLevelFailure;
      CXError::SetMessage(pclErreur, &gstDescripteurModule, ox::kMessageTransferFailed, champ.pszGetNom());
    }
    return false;
  }
  return true;
}
}  // namespace

bool CChampInterrupteur::bFichierVersEcran(int32_t nInutilise, CXError* pclErreur) {
  if (bALiaison() && nGetNbOptions() == 1) return CChampWin32::bFichierVersEcran(nInutilise, pclErreur);
  return bEchangeOptions(*this, true, pclErreur);
}

bool CChampInterrupteur::bEcranVersFichier(CXError* pclErreur) {
  if (bALiaison() && nGetNbOptions() == 1) return CChampWin32::bEcranVersFichier(pclErreur);
  return bEchangeOptions(*this, false, pclErreur);
}

// ---- Automatic menu

bool CChampInterrupteur::bAMenuAutomatique() {
  if (bALiaison()) return false;
  // Must agree with AjouteOptionsMenuXev, which adds its entries under these same two conditions;
  // otherwise a menu could be announced and come out empty.
  return bMemoriserValeurDisponible() || (nGetNbOptions() >= 2 && nGetType() == ox::kCheckBoxType);
}

void CChampInterrupteur::AjouteOptionsMenuXev(CMenu* pclMenu) {
  if (!pclMenu) return;
  const bool bActif = CChamp::bEstActif() && !bEstInactif();
  if (nGetNbOptions() >= 2 && nGetType() == ox::kCheckBoxType) {
    AjouteOptionMenu(pclMenu, kTexteToutCocher, ox::kCommandCheckAll, bActif, 0, false);
    AjouteOptionMenu(pclMenu, kTexteToutDecocher, ox::kCommandUncheckAll, bActif, 0, false);
  }
  if (bMemoriserValeurDisponible()) {
    // While the end user rearranges the window, what the control remembers is not changed from its menu.
    CFenetre* pclFenetre = pclGetFenetreMere();
    const bool bMemoriserActif = bActif && !(pclFenetre && pclFenetre->bModeModificationActif());
    AjouteSeparateurMenu(pclMenu);
    AjouteOptionMenu(pclMenu, ox::kTextRememberValue, ox::kCommandRememberValue, bMemoriserActif, 0,
                     nGetModeMemorisation() != ox::kRememberNever);
  }
  (void)kTexteEntreeCommune;
}

bool CChampInterrupteur::bExecuteCommandeXev(uint16_t nCommande) {
  switch (nCommande) {
    case ox::kCommandCheckAll:
    case ox::kCommandCheckAllBis:
    case ox::kCommandUncheckAll:
    case ox::kCommandUncheckAllBis: {
      const bool bCoche = nCommande == ox::kCommandCheckAll || nCommande == ox::kCommandCheckAllBis;
      for (int32_t i = 0; i < nGetNbOptions(); ++i) SetEtatCoche(i, bCoche ? ox::kOptionChecked : ox::kOptionUnchecked);
      SignaleModification();
      return true;
    }
    case ox::kCommandCheckOnly:
      for (int32_t i = 0; i < nGetNbOptions(); ++i)
        SetEtatCoche(i, i == m_nOptionMenu ? ox::kOptionChecked : ox::kOptionUnchecked);
      SignaleModification();
      return true;
    case ox::kCommandRememberValue:
      BasculeMemoriserValeur();
      return true;
    case ox::kCommandForcedValue:
      BasculeValForce();
      return true;
    default:
      return false;
  }
}

bool CChampInterrupteur::bTraiteCommandeMenu(UINT nCommande) {
  if (bExecuteCommandeXev(uint16_t(nCommande & 0xFFFF))) return true;
  return CChampWin32::bTraiteCommandeMenu(nCommande);
}

// ---- Glyph images and style

bool CChampInterrupteur::bImageCompatible(const wchar_t* pszNom) {
  SIZE reference{};
  // The candidate is measured against the glyph in use: the custom image if one is loaded, else
  // the built-in bitmap. With the bitmap in use an empty name is accepted at once, since it asks
  // for no image.
  if (m_pclImageCoche) {
    reference = m_tailleImageCoche;
  } else {
    if (!pszNom || !pszNom[0]) return true;
    BITMAP info{};
    if (!hGetBitmapCoche() || !GetObjectW(hGetBitmapCoche(), sizeof info, &info)) return false;
    reference = SIZE{info.bmWidth, info.bmHeight};
  }
  IImagePeintre* pclImage = nullptr;
  SIZE taille{};
  ChargeImageAvecTaille(pszNom, 0, 0, pclImage, taille);
  if (!pclImage) return false;
  pclImage->nLibere();
  // The width may differ by up to 12 but the height by less than 7. Against a glyph of 60 by 20, a
  // candidate of 72 by 26 is accepted, while 73 by 26 and 72 by 27 are refused.
  return std::abs(taille.cx - reference.cx) <= kEcartLargeurImage &&
         std::abs(taille.cy - reference.cy) < kEcartHauteurImage;
}

void CChampInterrupteur::CopieStyle(CChampInterrupteur& source, uint32_t nDrapeaux) {
  CElementStyleInterrupteur* pclStyle = pclGetStyleInterrupteur();
  CElementStyleInterrupteur* pclSource = source.pclGetStyleInterrupteur();
  if (!pclStyle || !pclSource) return;
  CopieApparence(source, static_cast<int32_t>(nDrapeaux));
  pclStyle->style1.SetCouleurFond(pclSource->style1.nGetCouleurFond());
  pclStyle->style1.SetCouleur(pclSource->style1.nGetCouleur());
  pclStyle->nCouleur1 = pclSource->nCouleur1;
  pclStyle->nCouleur2 = pclSource->nCouleur2;
  // The font is copied only for the exact flag value 1, whereas the glyph below looks at bit 0
  // alone: flags of 3 take the glyph over without a size test but leave the font.
  if (nDrapeaux == 1) {
    LOGFONTW police{};
    pclSource->style1.GetLogFont96(police);
    pclStyle->style1.SetPolice(police);
  }
  pclStyle->nCouleur3 = pclSource->nCouleur3;
  pclStyle->nCouleur4 = pclSource->nCouleur4;
  pclStyle->cadre1.Copie(pclSource->cadre1);
  pclStyle->style2.Copie(pclSource->style2);
  // A source in another window names its glyph as that window's project sees it.
  CChaine sImage;
  if (CFenetre* pclFenetre = source.pclGetFenetreMere())
    pclFenetre->TraduitNomImage(CValeur(pclSource->sImage.pszOuVide()), sImage);
  else
    sImage.Affecte(pclSource->sImage.pszOuVide());
  const wchar_t* pszImage = sImage.pszOuVide();
  // With bit 0 clear the name must pass the size test, which has to run before the new image is
  // loaded because it measures the glyph still in place. If it fails, the name, the image record
  // and m_nLignesImage all stay as they were, so the three keep belonging together.
  if ((nDrapeaux & 1) || bImageCompatible(pszImage)) {
    pclStyle->sImage.Affecte(pszImage);
    pclStyle->image.Copie(pclSource->image);
    m_nLignesImage = source.m_nLignesImage;
    if (hGetHwnd()) ChargeImageCoche();
    if (m_pclBitmap) ConstruitImageCoche();
  }
  pclStyle->nMot1 = pclSource->nMot1;
  pclStyle->nMot2 = pclSource->nMot2;
  pclStyle->nMot3 = pclSource->nMot3;
  pclStyle->nMot4 = pclSource->nMot4;
  pclStyle->nMot5 = pclSource->nMot5;
  pclStyle->nMot6 = pclSource->nMot6;
  for (COptionInterrupteur* pclOption : m_options) pclOption->MetAJourEtat({});
  Repositionne();
}
