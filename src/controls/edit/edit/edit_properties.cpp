// The edit's properties: its table over the common layer's. The value's rows come first, then the edit's others
// by family. Several numbers bear names from other controls: 23 is the selection end, 43 the password, 149 and
// 268 the left and right text margins, 303 word wrap.
#include <windows.h>

#include <stdint.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "bridge/values/value_result.h"
#include "bridge/values/vm_calc_binding.h"
#include "controls/base/control_display_state.h"
#include "controls/base/control_focus.h"
#include "controls/base/control_geometry.h"
#include "controls/base/control_property_fields.h"
#include "controls/base/control_warnings.h"
#include "controls/base/property_not_implemented.h"
#include "controls/base/property_table.h"
#include "controls/edit/edit/edit.h"
#include "controls/edit/edit/edit_currency.h"
#include "controls/edit/edit/edit_html_view.h"
#include "controls/edit/edit/edit_rich_view.h"
#include "controls/edit/edit/edit_view.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/errors/error_definitions.h"
#include "core/system/owned_handle.h"
#include "core/system/windows_version.h"
#include "draw/elements/edit_element.h"
#include "draw/markup/markup_drawing.h"
#include "masks/date_mask.h"
#include "masks/mask.h"
#include "masks/relative_duration_mask.h"
#include "masks/text_mask.h"

namespace {

// The code that follows the escape character at the start of a marked-up text.
constexpr wchar_t kCodeBaliseTexte = L'H';
// What property 2 answers for each value kind (property 61's numbering).
constexpr int32_t kGenreTexte = 20001;
constexpr int32_t kGenreDate = 20002;
constexpr int32_t kGenreHeure = 20003;
constexpr int32_t kGenreNumerique = 20004;
constexpr int32_t kGenreDecimal = 20005;
constexpr int32_t kGenreDuree = 20006;
// Property 61's value for a numeric edit whose VM type is the decimal one.
constexpr int32_t kSaisieDecimale = 7;

// The ellipsis styles that property 125 accepts: the system's text-drawing flags.
constexpr int32_t kEllipses[] = {0, DT_PATH_ELLIPSIS, DT_END_ELLIPSIS, DT_WORD_ELLIPSIS};
// Property 338's answer, and the value that stops using the secondary text style.
constexpr int32_t kSansStyleSecondaire = -3;
// Property 22: the bit that shows the control first.
constexpr int32_t kEtatMontre = 0x4000;
// Property 184: an HTML edit's font is at least this high.
constexpr int32_t kHauteurHTML = 16;
// The refresh flags of `CChampSaisie::Rafraichit` for a whole redraw.
constexpr uint32_t kRafraichitTout = 1;
// The mode of `CChampSaisie::MetAJourAffichage` after a change of the margins.
constexpr int32_t kAffichageApresMarges = 1;
// Property 198's message to the HTML view: take the option again.
constexpr UINT kMessageOptionHTML = 0xC6;

// Bits of property 65 beyond the control layer's two.
enum OptionBit : int32_t {
  kOptionAscenseurV = 0x4,
  kOptionAscenseurH = 0x8,
  kOptionDefilementV = 0x10,
  kOptionDefilementH = 0x20,
  kOptionChampSuivant = 0x40,
  kOptionObligatoire = 0x80,
  kOptionConversion = 0x100,
  kOptionCompletion = 0x200,
};

bool bBooleen(const CValeur& valeur) { return bValeurBooleen(valeur) != 0; }

// A stored or shown length, and its value in the properties' unit.
int32_t nLongueur(CChampSaisie& saisie, const CValeur& valeur) {
  return std::max(0, saisie.nValeurEnLongueur(valeur, 0));
}

void Recree(CChampSaisie& saisie) {
  if (saisie.bAFenetreSysteme()) saisie.RecreeFenetre();
}
void Redessine(CChampSaisie& saisie) {
  if (saisie.bAFenetreSysteme()) saisie.Rafraichit(nullptr, kRafraichitTout);
}
// The control layer makes a new system window for a new kind of text (rich text, HTML).
void RecreeSysteme(CChampSaisie& saisie) {
  if (const HWND hwnd = saisie.hGetHwnd()) saisie.CChamp::RecreeFenetre(GetParent(hwnd));
}

// The completion from the bound file starts again: active as requested, its file to be found.
void RelanceCompletion(CChampSaisie& saisie) {
  saisie.m_bCompletionFichierActive = saisie.m_bCompletionFichier;
  saisie.m_pclFichierCompletion = nullptr;
}

int32_t nGenreValeur(const CChampSaisie& saisie) {
  switch (saisie.eGetTypeSaisie()) {
    case ox::kEditDate:
      return kGenreDate;
    case ox::kEditTime:
      return kGenreHeure;
    case ox::kEditNumeric:
      return kGenreNumerique;
    case ox::kEditCurrency:
      return kGenreDecimal;
    case ox::kEditDuration:
      return kGenreDuree;
    default:
      return kGenreTexte;
  }
}

// A bound as read: a copy converted to the VM type of the stored value; empty when none is set.
void LitBorne(CChampSaisie& saisie, const CValeur& borne, CValeur& resultat) {
  if (borne.bNull() || borne.nCode() == 0) {
    resultat.SetChaine(L"");
    return;
  }
  resultat = borne;
  CValeur porteur;
  if (resultat.bEstChaine() && *pszValeurEnChaine(resultat, porteur) == L'\0') {
    resultat.SetChaine(L"");
    return;
  }
  if (resultat.nCode() != saisie.m_clValeur.nCode()) resultat.nConvertitType(saisie.m_clValeur.nCode());
}

// A bound as written: an empty text is no bound, and a numeric edit takes a decimal comma as a point.
void EcritBorne(CChampSaisie& saisie, const CValeur& valeur, CValeur& borne) {
  borne = valeur;
  if (valeur.bEstChaine()) {
    CValeur porteur;
    std::wstring sTexte = pszValeurEnChaine(valeur, porteur);
    if (sTexte.empty()) {
      borne.Vide();
      borne.FixeType(static_cast<uint16_t>(borne.nType() | VAL_NULL));
    } else if (saisie.m_eTypeSaisie == ox::kEditNumeric && sTexte.find(L',') != std::wstring::npos) {
      std::replace(sTexte.begin(), sTexte.end(), L',', L'.');
      borne.SetChaine(sTexte.c_str());
    }
  }
  if (saisie.m_pclMasque) saisie.m_pclMasque->SetBornes(saisie.m_clValeurMin, saisie.m_clValeurMax);
  // The automatic cue text shows the bounds.
  if (saisie.bIndicationAutomatique()) Redessine(saisie);
}

// A new mask (property 16) or display mask (218): the value is shown again through it.
void ChangeMasque(CChampSaisie& saisie, const CValeur& masque) {
  CValeur actuelle;
  saisie.GetValeur(actuelle);
  const CValeur copie(masque);
  CXError erreur;
  if (saisie.AppliqueMasque(copie, &erreur, nullptr, 0) == 0) throw erreur;
  if (saisie.bAFenetreSysteme() && !saisie.m_bChargement) saisie.SetValeur(actuelle);
}

// A margin (149 left, 268 right): the left one changes nothing when it stays the same.
ox::PropertyChange SetMarge(CChampSaisie& saisie, const CValeur& valeur, bool bGauche) {
  CElementStyleSaisie* pclStyle = saisie.pclGetStyleSaisie();
  if (!pclStyle) return ox::PropertyChange::Unchanged;
  const int32_t nMarge = nLongueur(saisie, valeur);
  int32_t& nStockee = bGauche ? pclStyle->nMargeGauche : pclStyle->nMargeDroite;
  if (bGauche && nMarge == nStockee) return ox::PropertyChange::Unchanged;
  nStockee = nMarge;
  if (saisie.bAFenetreSysteme()) {
    saisie.ActualisePlacement();
    saisie.MetAJourAffichage(kAffichageApresMarges, 0, 0);
    saisie.RafraichitCadre();
  }
  return ox::PropertyChange::Changed;
}

// The most blanks that a table's editor takes for a caret put past its text: the edit's maximum length, else the
// system edit's own default limit, so that a program's integer never makes a text of billions of blanks.
constexpr int32_t kBlancsSansLongueurMax = 32767;
int32_t nBlancsMax(CChampSaisie& saisie) {
  const int32_t nMax = saisie.nGetTailleSaisieMax();
  return nMax > 0 ? nMax : kBlancsSansLongueurMax;
}

// Whether the table whose column the edit edits keeps the cell's text when a caret is put past its end; it then
// gets no blanks.
bool bTableGardeTexte(CChamp* /*pclTable*/) {
  // No table keeps such a setting: every one lets its editor fill the text with blanks.
  return false;
}

// The currency conversion while it is on.
CConvertisseurMonetaire* pclConversionActive(CChampSaisie& saisie) {
  return saisie.m_nConversion != 0 ? saisie.m_pclConversion : nullptr;
}

// Whether the edit has the focus and its whole text selected, as it selects it on entry.
bool bToutSelectionneEnEntree(CChampSaisie& saisie) {
  if (!saisie.bAFocus() || !saisie.bSelectionTotaleEnEntree()) return false;
  int32_t nDebut = 0, nFin = 0;
  saisie.GetSelection(nDebut, nFin);
  return nDebut == 0 && nFin >= saisie.nGetLongueurTexte();
}

// A marked-up text (ESC and 'H' first) is laid out once on a screen context in the edit's font, so that its
// pictures are loaded and its layout is known before it is first drawn.
void PrepareTexteBalise(CChampSaisie& saisie, const CValeur& valeur) {
  if (!valeur.bEstChaine()) return;
  CValeur porteur;
  const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
  if (pszTexte[0] != ox::kCaractereBalise || pszTexte[1] != kCodeBaliseTexte) return;
  CStyleTexte style;
  if (CElementStyleSaisie* pclStyle = saisie.pclGetStyleSaisie()) {
    LOGFONTW police{};
    pclStyle->GetLogFont(police);
    style.SetPolice(police);
  }
  DessineTexteBaliseEcran(&style, pszTexte);
}

// The value written by the program (property 1).
void EcritValeur(CChampSaisie& saisie, CValeur& valeur) {
  if (saisie.hGetHwnd() && saisie.bRedirigeEcriture(Property::Value, valeur)) return;
  if (!saisie.m_bTextesUTF8 && CChamp::bFenetreActive(&saisie) &&
      valeur.nCode() == static_cast<uint8_t>(ox::TypeCode::kVmBytes)) {
    // The bytes of an 8-bit window are a text in the edit's code page.
    CValeur porteur;
    CValeur texte;
    texte.SetChaine(pszValeurEnChaine(valeur, porteur, static_cast<int32_t>(saisie.nGetPageCode()), 1));
    EcritValeur(saisie, texte);
    return;
  }
  const bool bToutSelectionne = bToutSelectionneEnEntree(saisie);
  // A rich-text or HTML edit given the path of a file of its format shows the file's content.
  CValeur contenu;
  if ((saisie.bEstRTF() || saisie.bEstHTML()) && saisie.bChargeFichierSiChemin(valeur, contenu)) {
    saisie.SetValeur(contenu);
  } else {
    // A transfer of bound data that asks for it leaves an equal value as it is: no modification runs.
    if (saisie.m_bIgnoreSiEgal && !valeur.bNull() && saisie.bEgaleValeurCourante(valeur)) return;
    saisie.SetValeur(valeur);
    PrepareTexteBalise(saisie, valeur);
  }
  CValeur porteur;
  if (saisie.bEstDateOuHeure() && valeur.bEstChaine() && *pszValeurEnChaine(valeur, porteur) != L'\0') {
    // A text that is no real date or time is reported; it stays the value.
    CMasqueDate* pclDate = saisie.m_pclMasque ? saisie.m_pclMasque->pclGetMasqueDate() : nullptr;
    CChaine sLu;
    if (pclDate && !pclDate->bLitSaisie(pszValeurEnChaine(valeur, porteur), sLu, ox::kValeurStricte))
      ErreurAvertissement(&saisie, saisie.bAvertissementParFenetre(), ox::kWarningInvalidDateValue,
                          pszValeurEnChaine(valeur, porteur));
    // The value is then what the window shows, except under a relative duration, which shows no date.
    if (saisie.hGetHwnd() && !dynamic_cast<CMasqueDureeRelative*>(saisie.m_pclMasque)) saisie.MajValeurDepuisFenetre();
  }
  if (bToutSelectionne && saisie.bAFocus() && saisie.bSelectionTotaleEnEntree())
    saisie.SelectionneSansDefilement(0, -1);
  // A change by the program.
  saisie.OnModification(false, 0, nullptr, nullptr, -1);
  // A value that may stay empty keeps saying so, even in a free text, which the change processing cleared.
  if (valeur.nType() & VAL_BLANC) saisie.m_clValeur.AjouteDrapeaux(VAL_BLANC);
}

// After a move: the formatting toolbar that shows for a rich or HTML edit follows it.
void ReplaceBarre(CChampSaisie& saisie) {
  if (saisie.bEtatFenetre() || !saisie.bEstTexteMisEnForme() || !saisie.pclGetFenetreMere()) return;
  if (saisie.m_bBarreOutils && saisie.bBarreMiseEnFormeAttachee()) saisie.AfficheBarreMiseEnForme();
}

// The kind of text changes (rich text, HTML): a formatting toolbar attached to this edit goes first when the
// formatted kind is switched off.
void DetacheBarreSiArret(CChampSaisie& saisie, bool bActive) {
  if (!bActive && saisie.bBarreMiseEnFormeAttachee()) saisie.MasqueBarreMiseEnForme(0);
}
}  // namespace

bool CChampSaisie::bEgaleValeurCourante(const CValeur& valeur) {
  CValeur courante;
  GetValeur(courante);
  if (courante.nCode() != valeur.nCode()) courante.nConvertitType(valeur.nCode());
  if (courante.nCode() != valeur.nCode()) return false;
  int32_t nEgales = 0;
  return nEgaliteValeurs(courante, valeur, &nEgales) == ox::kResultOk && nEgales != 0;
}

int32_t CChampSaisie::nGetTailleSaisieMax() {
  if (m_pclMasque && m_pclMasque->nGetTailleMax() != ox::kLongueurIllimitee) {
    const int32_t nGenre = m_pclMasque->nGetType();
    const bool bTexteLong = nGenre == ox::kMaskPath || nGenre == ox::kMaskFileName || nGenre == ox::kMaskEmailTyped;
    if (bTexteLong && m_nLongueurMax > 0) return m_nLongueurMax;
    return m_pclMasque->nGetTailleMax();
  }
  return m_eTypeSaisie == ox::kEditNumeric ? 0 : m_nLongueurMax;
}

void CChampSaisie::AppliqueEtat(int32_t nEtat) {
  const bool bSansSaisie = nEtat == ox::kStateNoInputGreyed || nEtat == ox::kStateGreyed;
  if (bAFenetreSysteme() && bSansSaisie && bAFocus()) QuitteFormeSaisie();
  CChamp::SetEtat(nEtat);
  if (!bAFenetreSysteme()) return;
  if (bEstHTML() && bEstWindows8() && m_bOptionHTML) {
    // The document's host takes a new state only with a new window.
    if (EtatAffichage().nEtat != nEtat) RecreeFenetre();
    return;
  }
  AppliqueLectureSeule();
  const int32_t nTenu = EtatAffichage().nEtat;
  const bool bInactif = nTenu == ox::kStateNoInput || nTenu == ox::kStateNoInputGreyed || nTenu == ox::kStateGreyed;
  if (bEstRTF() || (bInactif && m_bFondInactifStyle)) AppliqueCouleurFond();
  if (CVueChamp* pclVue = pclGetVue()) pclVue->Redessine(Property::State, 0, 0);
  // With formatted display, a field that takes no input shows its value as it is displayed, focus or not.
  if (EtatAffichage().bAffichageFormate && nEtat != ox::kStateActive) AfficheValeur(false, false);
}

const ox::PropertyTable& CChampSaisie::ProprietesClasse() {
  // The selected text; written, it replaces the selection as a paste would.
  const auto getSelection = [](CChampSaisie& saisie, CValeur& resultat) {
    CChaine sTexte;
    saisie.GetTexteSelection(sTexte);
    resultat.SetChaine(sTexte.pszOuVide());
  };
  const auto setSelection = [](CChampSaisie& saisie, CValeur& valeur) {
    CValeur porteur;
    saisie.InsereTexte(pszValeurEnChaine(valeur, porteur));
  };
  const auto getOrdreSecond = [](CChampSaisie& saisie, CValeur& resultat) {
    resultat.SetType1(saisie.Focus().bSecondDrapeauOrdre);
  };
  const auto setOrdreSecond = [](CChampSaisie& saisie, CValeur& valeur) {
    saisie.Focus().bSecondDrapeauOrdre = bBooleen(valeur);
  };
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampSaisie>(
      CChampWin32::ProprietesClasse(),
      // Laying out: the control's placement through the control layer, which serves other threads.
      [](CChampSaisie& saisie) { saisie.ActualisePlacement(); },
      [](CChampSaisie& saisie) { Redessine(saisie); },
      {
          // The background is the style's, where the write puts it; the write is the common layer's.
          {Property::BackgroundColour,
           [](CChampSaisie& saisie, CValeur& resultat) {
             const uint32_t nCouleur = saisie.nGetCouleurFondStockee();
             resultat.SetEntier(bCouleurParDefaut(nCouleur) ? ox::kColourReadDefault
                                                            : static_cast<int32_t>(nCouleurRGB(nCouleur)));
           },
           nullptr},

          // ---- Value and displayed text

          // The value: a value put from another thread than the window's is put by the window's thread; the
          // reading of a rich-text or HTML edit is, too.
          {Property::Value, [](CChampSaisie& saisie, CValeur& resultat) { saisie.GetValeur(resultat); },
           [](CChampSaisie& saisie, CValeur& valeur) { EcritValeur(saisie, valeur); }},
          {Property::Type, [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetEntier(nGenreValeur(saisie)); },
           nullptr},
          // The text the window shows, in the window's 8-bit form when it runs one.
          {Property::DisplayedValue,
           [](CChampSaisie& saisie, CValeur& resultat) {
             CChaine sTexte;
             if (saisie.bAFenetreSysteme()) saisie.GetTexteFenetre(sTexte, 0);
             resultat.SetChaine(sTexte.pszOuVide());
             if (!saisie.m_bTextesUTF8) ConvertitValeurSelonMode(&saisie, resultat);
           },
           nullptr},
          {Property::Text196,
           [](CChampSaisie& saisie, CValeur& resultat) {
             CChaine sTexte;
             saisie.GetTexteFenetre(sTexte, ox::kTexteLignesSimples);
             resultat.SetChaine(sTexte.pszOuVide());
           },
           nullptr},
          // The selected text; written, it replaces the selection as a paste would.
          {Property::SelectedText,
           getSelection, setSelection},
          // The selection in the edit's own format: RTF for a rich edit, HTML for an HTML one, else its text.
          {Property::EditProperty197,
           [](CChampSaisie& saisie, CValeur& resultat) {
             if (saisie.bEstHTML()) {
               CVueChampSaisieHTML_Win32* pclHTML = saisie.pclGetVueHTML();
               resultat.SetChaine(pclHTML ? pclHTML->GetHTMLSelection().c_str() : L"");
             } else if (auto* pclRiche = dynamic_cast<CVueChampSaisieRTF_Win32*>(saisie.pclGetFenetreVue())) {
               CChaine sRTF;
               pclRiche->GetRTFSelection(sRTF);
               resultat.SetChaine(sRTF.pszOuVide());
             } else {
               CChaine sTexte;
               saisie.GetTexteSelection(sTexte);
               resultat.SetChaine(sTexte.pszOuVide());
             }
           },
           setSelection},
          // The background image of an HTML edit's document; without a document it reads empty and takes nothing.
          {Property::ButtonImage,
           [](CChampSaisie& saisie, CValeur& resultat) {
             std::wstring sImage;
             CVueChampSaisieHTML_Win32* pclHTML = saisie.bEstHTML() ? saisie.pclGetVueHTML() : nullptr;
             if (!pclHTML || !pclHTML->bGetImageFond(sImage)) sImage.clear();
             resultat.SetChaine(sImage.c_str());
           },
           [](CChampSaisie& saisie, CValeur& valeur) {
             CVueChampSaisieHTML_Win32* pclHTML = saisie.bEstHTML() ? saisie.pclGetVueHTML() : nullptr;
             CValeur porteur;
             if (!pclHTML || !pclHTML->bSetImageFond(pszValeurEnChaine(valeur, porteur)))
               return ox::PropertyChange::Unchanged;
             return ox::PropertyChange::Changed;
           }},

          // ---- Caret, selection and length

          // The caret, 1-based. Another thread's write is placed by the window's thread.
          {Property::ColumnValue28,
           [](CChampSaisie& saisie, CValeur& resultat) {
             int32_t nDebut = 0, nFin = 0;
             saisie.GetSelection(nDebut, nFin);
             resultat.SetEntier(nDebut + 1);
           },
           [](CChampSaisie& saisie, CValeur& valeur) {
             if (saisie.hGetHwnd() && saisie.bRedirigeEcriture(Property::ColumnValue28, valeur)) return;
             const int32_t n = std::max(1, saisie.nEntierPropriete(valeur));
             const bool bFocus = saisie.bAFocus();
             if (!bFocus && !(saisie.hGetHwnd() && IsWindowVisible(saisie.hGetHwnd()))) saisie.m_bCurseurAPlacer = true;
             saisie.SetPositionCurseur(n - 1);
             if (!bFocus) {
               saisie.m_nSelDebutSauve = n - 1;
               saisie.m_nSelFinSauve = n - 1;
               if (saisie.bDansEntree()) {
                 // The entry's code places the caret in the text that the edit is about to show for editing.
                 saisie.AfficheValeur(true, false);
                 saisie.SetPositionCurseur(n - 1);
                 saisie.SauveTexteEtSelection();
                 saisie.AfficheValeur(false, false);
                 saisie.SetSelection(saisie.m_nSelDebutSauve, saisie.m_nSelFinSauve, true);
                 return;
               }
             }
             if (saisie.bEstEditeurDeColonne()) saisie.SauveTexteEtSelection();
           }},
          // The selection end, 1-based: the end saved at the focus loss while the edit has not the focus.
          {Property::BlankFill,
           [](CChampSaisie& saisie, CValeur& resultat) {
             if (!saisie.bEstRTF() && !saisie.bEstHTML() && !saisie.bAFocus()) {
               resultat.SetEntier(saisie.m_nSelFinSauve + 1);
               return;
             }
             int32_t nDebut = 0, nFin = 0;
             saisie.GetSelection(nDebut, nFin);
             resultat.SetEntier(nFin + 1);
           },
           [](CChampSaisie& saisie, CValeur& valeur) {
             int32_t nDebut = 0, nFin = 0;
             saisie.GetSelection(nDebut, nFin);
             const bool bFocus = saisie.bAFocus();
             const int32_t nLongueurTexte = saisie.nGetLongueurTexte();
             // The blanks that a table's editor fills in stop at the longest text the edit takes.
             const int64_t nDemande = static_cast<int64_t>(saisie.nEntierPropriete(valeur)) - 1;
             int32_t e = static_cast<int32_t>(std::max<int64_t>({nDemande, 0, nDebut}));
             CChamp* pclTable = nullptr;
             const bool bEditeur = saisie.bEstEditeurDeColonne(&pclTable);
             if (bEditeur && !bFocus && e > nLongueurTexte + 1 && !bTableGardeTexte(pclTable)) {
               e = std::min(e, nBlancsMax(saisie));
               saisie.SetTexteFenetre(std::wstring(static_cast<size_t>(e), L' ').c_str(), true);
             }
             const int32_t nFinNouvelle = std::min(e, saisie.nGetLongueurTexte() + 1);
             saisie.SetSelection(nDebut, nFinNouvelle, true);
             saisie.m_nSelFinSauve = nFinNouvelle;
             if (!bFocus) saisie.m_nSelDebutSauve = nDebut;
             if (bEditeur) saisie.SauveTexteEtSelection();
           }},
          // The maximum length: a numeric edit answers the one stored, any other the one in force.
          {Property::MaximumLength,
           [](CChampSaisie& saisie, CValeur& resultat) {
             resultat.SetEntier(saisie.m_eTypeSaisie == ox::kEditNumeric ? saisie.m_nLongueurMax
                                                                         : saisie.nGetTailleSaisieMax());
           },
           [](CChampSaisie& saisie, CValeur& valeur) {
             saisie.m_nLongueurMax = std::max(0, saisie.nEntierPropriete(valeur));
             if (saisie.bAFenetreSysteme()) saisie.AppliqueTailleSaisieMax();
           }},

          // ---- Layout and presentation of the text

          {Property::Multiline, [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetType1(saisie.m_bMultiligne); },
           [](CChampSaisie& saisie, CValeur& valeur) {
             const bool b = bBooleen(valeur);
             if (b == saisie.m_bMultiligne) return ox::PropertyChange::Unchanged;
             saisie.m_bMultiligne = b;
             if (b) saisie.m_bDefilementAutoV = true;
             Recree(saisie);
             return ox::PropertyChange::Changed;
           }},
          // The combo box's edit part keeps the window its combo made.
          {Property::HorizontalAlignment,
           [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetEntier(saisie.m_eCadrage); },
           [](CChampSaisie& saisie, CValeur& valeur) {
             const int32_t n = saisie.nEntierPropriete(valeur);
             if (n == saisie.m_eCadrage) return ox::PropertyChange::Unchanged;
             saisie.m_eCadrage = n;
             if (!saisie.bEstPartieCombo()) Recree(saisie);
             return ox::PropertyChange::Changed;
           }},
          // The vertical placement of a single line: 0 top, 2 bottom, any other value centred.
          {Property::VerticalAlignment, nullptr,
           [](CChampSaisie& saisie, CValeur& valeur) {
             const int32_t n = saisie.nEntierPropriete(valeur);
             const bool bChange = n != saisie.m_eCadrageV;
             saisie.m_eCadrageV = n;
             return bChange && saisie.bAFenetreSysteme() && !saisie.m_bMultiligne ? ox::PropertyChange::Changed
                                                                                  : ox::PropertyChange::Unchanged;
           },
           ox::PropertyEffect::Layout},
          // Word wrap: automatic horizontal scrolling off.
          {Property::CellProperty303,
           [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetType1(!saisie.m_bDefilementAutoH); },
           [](CChampSaisie& saisie, CValeur& valeur) {
             const bool bDefilement = !bBooleen(valeur);
             if (bDefilement == saisie.m_bDefilementAutoH) return;
             saisie.m_bDefilementAutoH = bDefilement;
             if (saisie.m_bMultiligne && !saisie.bEstRTF() && !saisie.bEstHTML() && saisie.bAFenetreSysteme()) {
               saisie.RecreeFenetre();
               saisie.MajAscenseursAuto();
             }
           }},
          // Values that are not one of the system's ellipsis styles are ignored.
          {Property::Ellipsis, [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetEntier(saisie.m_eEllipse); },
           [](CChampSaisie& saisie, CValeur& valeur) {
             const int32_t n = saisie.nEntierPropriete(valeur);
             if (std::find(std::begin(kEllipses), std::end(kEllipses), n) == std::end(kEllipses))
               return ox::PropertyChange::Unchanged;
             saisie.m_eEllipse = n;
             return ox::PropertyChange::Changed;
           },
           ox::PropertyEffect::Repaint},
          // The options: the control layer's two bits, then the edit's. No window is made again: the styles take
          // effect when it next is.
          {Property::Options,
           [](CChampSaisie& saisie, CValeur& resultat) {
             CValeur base;
             CChampWin32::ProprietesClasse().Lit(saisie, Property::Options, base);
             int32_t n = nValeurEntier(base);
             if (saisie.bAscenseurVAffiche()) n |= kOptionAscenseurV;
             if (saisie.bAscenseurHAffiche()) n |= kOptionAscenseurH;
             if (saisie.m_bDefilementAutoV) n |= kOptionDefilementV;
             if (saisie.m_bDefilementAutoH) n |= kOptionDefilementH;
             if (saisie.m_bChampSuivantAuto) n |= kOptionChampSuivant;
             if (saisie.m_bObligatoire) n |= kOptionObligatoire;
             if (saisie.m_nConversion != 0) n |= kOptionConversion;
             if (saisie.m_bCompletionFichier) n |= kOptionCompletion;
             resultat.SetEntier(n);
           },
           [](CChampSaisie& saisie, CValeur& valeur) {
             CChampWin32::ProprietesClasse().Ecrit(saisie, Property::Options, valeur);
             const int32_t n = saisie.nEntierPropriete(valeur);
             saisie.m_eAscenseurV = (n & kOptionAscenseurV) ? ox::kScrollBarAlways : ox::kScrollBarNone;
             saisie.m_eAscenseurH = (n & kOptionAscenseurH) ? ox::kScrollBarAlways : ox::kScrollBarNone;
             saisie.m_bDefilementAutoV = (n & kOptionDefilementV) != 0;
             saisie.m_bDefilementAutoH = (n & kOptionDefilementH) != 0;
             saisie.m_bChampSuivantAuto = (n & kOptionChampSuivant) != 0;
             saisie.m_bObligatoire = (n & kOptionObligatoire) != 0;
             saisie.SetConversionMonetaire((n & kOptionConversion) != 0);
             saisie.m_bCompletionFichier = (n & kOptionCompletion) != 0;
             RelanceCompletion(saisie);
           }},
          {Property::ClearButtonMode,
           [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetEntier(saisie.m_eBoutonEffacer); },
           [](CChampSaisie& saisie, CValeur& valeur) { saisie.m_eBoutonEffacer = nValeurEntier(valeur); },
           ox::PropertyEffect::Layout},
          {Property::CueText,
           [](CChampSaisie& saisie, CValeur& resultat) {
             resultat.SetChaine(saisie.m_pszTexteInvite ? saisie.m_pszTexteInvite : L"");
           },
           [](CChampSaisie& saisie, CValeur& valeur) {
             CValeur porteur;
             const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
             delete[] saisie.m_pszTexteInvite;
             saisie.m_pszTexteInvite = nullptr;
             if (*pszTexte) {
               const size_t n = wcslen(pszTexte) + 1;
               saisie.m_pszTexteInvite = new wchar_t[n];
               std::copy(pszTexte, pszTexte + n, saisie.m_pszTexteInvite);
             }
           },
           ox::PropertyEffect::Repaint},
          // The colour of the secondary text style, -3 while it is not in use.
          {Property::Unknown338,
           [](CChampSaisie& saisie, CValeur& resultat) {
             CElementStyleSaisie* pclStyle = saisie.pclGetStyleSaisie();
             if (!pclStyle || !pclStyle->bStyleSecondaire()) {
               resultat.SetEntier(kSansStyleSecondaire);
               return;
             }
             resultat.SetEntier(static_cast<int32_t>(nCouleurRGB(pclStyle->pclGetStyleSecondaire()->nGetCouleur())));
           },
           [](CChampSaisie& saisie, CValeur& valeur) {
             CElementStyleSaisie* pclStyle = saisie.pclGetStyleSaisie();
             const int32_t n = saisie.nEntierPropriete(valeur);
             if (!pclStyle) return ox::PropertyChange::Unchanged;
             if (n == kSansStyleSecondaire) {
               pclStyle->SetStyleSecondaire(false);
               return ox::PropertyChange::Unchanged;
             }
             pclStyle->SetStyleSecondaire(true);
             pclStyle->pclGetStyleSecondaire()->SetCouleur(static_cast<uint32_t>(n));
             return ox::PropertyChange::Changed;
           },
           ox::PropertyEffect::Repaint},
          {Property::StyleLength,
           [](CChampSaisie& saisie, CValeur& resultat) {
             CElementStyleSaisie* pclStyle = saisie.pclGetStyleSaisie();
             saisie.SetLongueurDansValeur(resultat, pclStyle ? pclStyle->nMargeGauche : 0);
           },
           [](CChampSaisie& saisie, CValeur& valeur) { return SetMarge(saisie, valeur, true); }},
          {Property::Spacing,
           [](CChampSaisie& saisie, CValeur& resultat) {
             CElementStyleSaisie* pclStyle = saisie.pclGetStyleSaisie();
             saisie.SetLongueurDansValeur(resultat, pclStyle ? pclStyle->nMargeDroite : 0);
           },
           [](CChampSaisie& saisie, CValeur& valeur) { return SetMarge(saisie, valeur, false); }},

          // ---- Value kind, masks and checks

          {Property::InputType,
           [](CChampSaisie& saisie, CValeur& resultat) {
             const bool bDecimal = saisie.m_eTypeSaisie == ox::kEditNumeric && saisie.m_wTypeVM == ox::kVmTypeDecimal;
             resultat.SetEntier(bDecimal ? kSaisieDecimale : saisie.eGetTypeSaisie());
           },
           [](CChampSaisie& saisie, CValeur& valeur) {
             const int32_t n = nValeurEntier(valeur);
             if (n == kSaisieDecimale) {
               saisie.SetTypeSaisie(ox::kEditNumeric);
               saisie.SetSousTypeNumerique(ox::kVmTypeDecimal);
               return;
             }
             if (n < ox::kEditText || n > ox::kEditKindLast || n == saisie.eGetTypeSaisie()) return;
             // The control is laid out again for each embedded button (calendar, calculator, password reveal)
             // that the new kind brings or takes away: each takes or gives back its room beside the text.
             const bool bAvant[] = {saisie.bBoutonCalendrier(), saisie.bBoutonCalculatrice(),
                                    saisie.bBoutonRevelation()};
             saisie.SetTypeSaisie(n);
             const bool bApres[] = {saisie.bBoutonCalendrier(), saisie.bBoutonCalculatrice(),
                                    saisie.bBoutonRevelation()};
             for (size_t i = 0; i < std::size(bAvant); ++i)
               if (bAvant[i] != bApres[i]) saisie.ActualisePlacement();
           }},
          {Property::InputMask,
           [](CChampSaisie& saisie, CValeur& resultat) {
             resultat = saisie.m_clMasqueSaisie;
             if (resultat.bEstChaine()) ConvertitValeurSelonMode(&saisie, resultat);
           },
           [](CChampSaisie& saisie, CValeur& valeur) { ChangeMasque(saisie, valeur); }},
          {Property::DisplayMask,
           [](CChampSaisie& saisie, CValeur& resultat) {
             resultat.SetChaine(saisie.m_pszOptionMasque ? saisie.m_pszOptionMasque : L"");
           },
           [](CChampSaisie& saisie, CValeur& valeur) {
             CValeur porteur;
             const wchar_t* pszTexte = pszValeurEnChaine(valeur, porteur);
             delete[] saisie.m_pszOptionMasque;
             const size_t n = wcslen(pszTexte) + 1;
             saisie.m_pszOptionMasque = new wchar_t[n];
             std::copy(pszTexte, pszTexte + n, saisie.m_pszOptionMasque);
             const CValeur masque(saisie.m_clMasqueSaisie);
             ChangeMasque(saisie, masque);
           }},
          // The storage format of a date, time or duration mask; other kinds refuse it with a warning.
          {Property::DisplayFormat,
           [](CChampSaisie& saisie, CValeur& resultat) {
             const bool bDateHeure = CChampSaisie::bEstTypeDateHeure(saisie.m_eTypeSaisie) && saisie.m_pclMasque;
             const wchar_t* pszFormat = bDateHeure ? saisie.pszGetFormatStockage() : nullptr;
             resultat.SetChaine(pszFormat ? pszFormat : L"");
           },
           [](CChampSaisie& saisie, CValeur& valeur) {
             if (!CChampSaisie::bEstTypeDateHeure(saisie.m_eTypeSaisie)) {
               ErreurAvertissement(&saisie, false, ox::kWarningStorageFormatKind);
               return;
             }
             if (!saisie.m_pclMasque) return;
             CValeur porteur;
             saisie.SetFormatStockage(pszValeurEnChaine(valeur, porteur));
           }},
          {Property::Minimum,
           [](CChampSaisie& saisie, CValeur& resultat) { LitBorne(saisie, saisie.m_clValeurMin, resultat); },
           [](CChampSaisie& saisie, CValeur& valeur) { EcritBorne(saisie, valeur, saisie.m_clValeurMin); }},
          {Property::Maximum,
           [](CChampSaisie& saisie, CValeur& resultat) { LitBorne(saisie, saisie.m_clValeurMax, resultat); },
           [](CChampSaisie& saisie, CValeur& valeur) { EcritBorne(saisie, valeur, saisie.m_clValeurMax); }},
          {Property::SelectAllOnFocus,
           [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetType1(saisie.m_bSelectionneTout); },
           [](CChampSaisie& saisie, CValeur& valeur) { saisie.m_bSelectionneTout = bBooleen(valeur); }},
          {Property::ZeroIsEmpty, [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetType1(saisie.m_bZeroEstVide); },
           [](CChampSaisie& saisie, CValeur& valeur) {
             saisie.m_bZeroEstVide = bBooleen(valeur);
             if (saisie.bAFenetreSysteme()) saisie.AfficheValeur(saisie.bAFocus(), false);
           }},
          {Property::EmptyIfNull, [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetType1(saisie.m_bVideSiNull); },
           [](CChampSaisie& saisie, CValeur& valeur) { saisie.m_bVideSiNull = bBooleen(valeur); }},

          // ---- Currency conversion and character set

          // The entry (18) and value (19) currencies of the conversion; 0 while it is off. A new entry currency
          // gives its symbol to the mask, and the value is shown again in it.
          {Property::CurrencyCode,
           [](CChampSaisie& saisie, CValeur& resultat) {
             const CConvertisseurMonetaire* pclConversion = pclConversionActive(saisie);
             resultat.SetEntier(pclConversion ? pclConversion->m_nDeviseSaisie : 0);
           },
           [](CChampSaisie& saisie, CValeur& valeur) {
             const int32_t n = saisie.nEntierPropriete(valeur);
             CConvertisseurMonetaire* pclConversion = pclConversionActive(saisie);
             if (!pclConversion) return;
             pclConversion->m_nDeviseSaisie = static_cast<uint16_t>(n);
             if (saisie.m_pclMasque) pclConversion->AppliqueSymbole(*saisie.m_pclMasque);
             if (saisie.bAFenetreSysteme()) saisie.AfficheValeur(saisie.bAFocus(), false);
           }},
          {Property::Integer19,
           [](CChampSaisie& saisie, CValeur& resultat) {
             const CConvertisseurMonetaire* pclConversion = pclConversionActive(saisie);
             resultat.SetEntier(pclConversion ? pclConversion->m_nDeviseValeur : 0);
           },
           [](CChampSaisie& saisie, CValeur& valeur) {
             const int32_t n = saisie.nEntierPropriete(valeur);
             if (CConvertisseurMonetaire* pclConversion = pclConversionActive(saisie))
               pclConversion->m_nDeviseValeur = static_cast<uint16_t>(n);
           }},
          // The character set also gives the edit's code page.
          {Property::CharacterSet, nullptr,
           [](CChampSaisie& saisie, Property propriete, CValeur& valeur) {
             const int32_t n = saisie.nEntierPropriete(valeur);
             if (n != saisie.m_nJeuCaracteres) {
               saisie.m_nJeuCaracteres = n;
               saisie.m_nPageCode = n == static_cast<int32_t>(ox::kPageCodeUtf8) ? n : nPageCodeDeCharset(n);
             }
             CChampWin32::ProprietesClasse().Ecrit(saisie, propriete, valeur);
           }},
          // The texts are UTF-8. The combo box's edit part keeps its window.
          {Property::SavedWhenHidden, [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetType1(saisie.m_bTextesUTF8); },
           [](CChampSaisie& saisie, CValeur& valeur) {
             const bool b = bBooleen(valeur);
             if (b == saisie.m_bTextesUTF8) return;
             saisie.m_bTextesUTF8 = b;
             if (!saisie.bEstPartieCombo()) Recree(saisie);
           }},

          // ---- Rich text and HTML

          {Property::RichText, [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetType1(saisie.bEstRTF()); },
           [](CChampSaisie& saisie, CValeur& valeur) {
             const bool b = bBooleen(valeur) && saisie.m_eTypeSaisie == ox::kEditText;
             if (b == saisie.bEstRTF() || !saisie.bAFenetreSysteme()) {
               saisie.m_bRTF = b;
               return;
             }
             DetacheBarreSiArret(saisie, b);
             CChaine sTexte;
             saisie.GetTexteFenetre(sTexte, 0);
             saisie.m_bRTF = b;
             RecreeSysteme(saisie);
             saisie.SetTexteFenetre(sTexte.pszOuVide());
           }},
          {Property::TextKindOption, [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetType1(saisie.bEstHTML()); },
           [](CChampSaisie& saisie, CValeur& valeur) {
             const bool bDemande = bBooleen(valeur);
             if (bDemande == saisie.bEstHTML()) return;
             const bool bAvant = saisie.bEstHTML();
             saisie.m_bHTML = bDemande && saisie.m_eTypeSaisie == ox::kEditText;
             if (saisie.bEstHTML() != bAvant && saisie.bAFenetreSysteme()) {
               DetacheBarreSiArret(saisie, saisie.bEstHTML());
               RecreeSysteme(saisie);
             }
             CElementStyleSaisie* pclStyle = saisie.pclGetStyleSaisie();
             if (saisie.bEstHTML() && pclStyle && std::abs(pclStyle->police.nGetHauteur()) <= kHauteurHTML)
               pclStyle->police.SetHauteur(-kHauteurHTML);
           }},
          {Property::RestrictedMode, [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetEntier(saisie.m_bOptionHTML); },
           [](CChampSaisie& saisie, CValeur& valeur) {
             saisie.m_bOptionHTML = bBooleen(valeur);
             if (const HWND hwnd = saisie.hGetHwnd()) SendMessageW(hwnd, kMessageOptionHTML, 0, 0);
           }},
          {Property::LinkDetection, [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetType1(saisie.m_bLiens); },
           [](CChampSaisie& saisie, CValeur& valeur) { saisie.SetOptionLiens(bBooleen(valeur)); }},
          {Property::SpellingOption,
           [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetType1(saisie.m_bCorrectionAuto); },
           [](CChampSaisie& saisie, CValeur& valeur) { saisie.SetOptionOrthographe(bBooleen(valeur)); }},

          // ---- Embedded buttons and the drop-down calendar

          {Property::DropDownCalendar, [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetType1(saisie.m_bCalendrier); },
           [](CChampSaisie& saisie, CValeur& valeur) {
             const bool b = bBooleen(valeur);
             if (b == saisie.m_bCalendrier) return ox::PropertyChange::Unchanged;
             saisie.m_bCalendrier = b;
             // TODO(schedule): switching the button on makes the drop-down calendar when the edit has none.
             return ox::PropertyChange::Changed;
           },
           ox::PropertyEffect::Layout},
          {Property::CalculatorButton,
           [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetType1(saisie.m_bCalculatrice); },
           [](CChampSaisie& saisie, CValeur& valeur) { saisie.m_bCalculatrice = bBooleen(valeur); },
           ox::PropertyEffect::Layout},
          // The drop-down calendar's own answer; -1 without a calendar.
          {Property::FirstDayOfWeek,
           [](CChampSaisie& saisie, Property propriete, CValeur& resultat) {
             if (!saisie.m_pclCalendrier) {
               resultat.SetEntier(-1);
               return;
             }
             reinterpret_cast<CObjet*>(saisie.m_pclCalendrier)->GetProprieteParId(propriete, resultat);
           },
           [](CChampSaisie& saisie, Property propriete, CValeur& valeur) {
             if (saisie.m_pclCalendrier)
               reinterpret_cast<CObjet*>(saisie.m_pclCalendrier)->SetProprieteParId(propriete, valeur);
           }},

          // ---- Window, placement and state

          // A move of a rich or HTML edit places its formatting toolbar again when the toolbar shows for it.
          {Property::X, nullptr,
           [](CChampSaisie& saisie, Property propriete, CValeur& valeur) {
             CChampWin32::ProprietesClasse().Ecrit(saisie, propriete, valeur);
             ReplaceBarre(saisie);
           }},
          {Property::Y, nullptr,
           [](CChampSaisie& saisie, Property propriete, CValeur& valeur) {
             CChampWin32::ProprietesClasse().Ecrit(saisie, propriete, valeur);
             ReplaceBarre(saisie);
           }},

          {Property::Height, nullptr,
           [](CChampSaisie& saisie, Property propriete, CValeur& valeur) {
             const bool bAvant = saisie.bAscenseurVAffiche();
             CChampWin32::ProprietesClasse().Ecrit(saisie, propriete, valeur);
             if (!bAvant && saisie.bAscenseurVAffiche() && saisie.Geometrie().nHauteurClient > 0)
               saisie.ActualiseBarresDefilement(false);
           }},
          {Property::State, nullptr,
           [](CChampSaisie& saisie, CValeur& valeur) {
             if (saisie.bRedirigeEcriture(Property::State, valeur)) return;
             int32_t nEtat = nValeurEntier(valeur);
             if (nEtat & kEtatMontre) {
               saisie.SetVisible(true, nullptr, nullptr);
               nEtat &= ~kEtatMontre;
             }
             if (!ox::bEtatValide(nEtat)) {
               ErreurAvertissement(&saisie, false, ox::kWarningInvalidState, saisie.pszGetNom(), nEtat);
               return;
             }
             saisie.AppliqueEtat(nEtat);
             Redessine(saisie);
           }},
          // The reading order: a window made again in the new order, its cached frames drawn again unless the
          // order becomes right to left.
          {Property::ReadingOrder, nullptr,
           [](CChampSaisie& saisie, CValeur& valeur) {
             const int32_t n = saisie.nEntierPropriete(valeur);
             const bool bChange = n != saisie.Geometrie().nOrdreLecture;
             saisie.Geometrie().nOrdreLecture = n;
             if (!saisie.bAFenetreSysteme()) return;
             // The frames keep no drawing of their own to reset, whatever the order.
             if (bChange) saisie.RecreeFenetre();
             saisie.RafraichitCadre();
           }},
          {Property::SelectionKeptShown,
           [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetType1(saisie.m_bMotDePasse); },
           [](CChampSaisie& saisie, CValeur& valeur) {
             saisie.m_bMotDePasse = bBooleen(valeur);
             Recree(saisie);
           }},
          {Property::Link, nullptr,
           [](CChampSaisie& saisie, Property propriete, CValeur& valeur) {
             CChampWin32::ProprietesClasse().Ecrit(saisie, propriete, valeur);
             RelanceCompletion(saisie);
           }},
          // The control layer's second order flag, the one that bit 0x2 of the options sets, under two numbers.
          {Property::Unknown202, getOrdreSecond, setOrdreSecond},
          {Property::Unknown343, getOrdreSecond, setOrdreSecond},
          {Property::InkInput, [](CChampSaisie& saisie, CValeur& resultat) { resultat.SetType1(saisie.m_bEncreActive); },
           [](CChampSaisie& saisie, CValeur& valeur) { saisie.SetSaisieEncre(bBooleen(valeur)); }},
      });
  return table;
}
