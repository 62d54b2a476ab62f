// What a message bar pane shows: its text, its live values, its width and its properties.
#include <windows.h>

#include <wchar.h>

#include <algorithm>
#include <utility>

#include <ox220obj/painter_image.h>
#include <ox220obj/user_rights.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "bridge/values/value_readers.h"
#include "controls/base/control.h"
#include "controls/base/control_services.h"
#include "controls/base/control_type.h"
#include "controls/base/event_raising.h"
#include "controls/base/property_table.h"
#include "controls/base/type_labels.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "core/system/owned_handle.h"
#include "core/text/host_texts.h"
#include "windows/message_bar/message_bar.h"
#include "windows/message_bar/status_bar_pane.h"
#include "windows/window/window.h"

namespace {

// Host texts of the key-state and caret panes.
constexpr uint32_t kTexteMajuscules = 3608;
constexpr uint32_t kTexteInsertion = 3609;
constexpr uint32_t kMessagePositionCurseur = 3610;
// The control type of an edit field.
constexpr int32_t kTypeSaisie = ox::nIdType(ox::ControlType::Edit);
// The margin around a measured text, at 96 DPI.
constexpr int32_t kMargeContenu96 = 4;

// Both colour properties read through here, so a default shade comes back as -1 and not as
// whatever nCouleurRGB would make of it.
int32_t nLitCouleur(uint32_t nCouleur) {
  if (bCouleurParDefaut(nCouleur)) return -1;  // reads back as no colour
  return static_cast<int32_t>(nCouleurRGB(nCouleur));
}

}  // namespace

namespace {
// Gives null for a pane that no bar holds. Callers test the result, then do nothing or fall back
// on the unscaled value.
CChamp* pclFenetreDe(const CCaseBarreEtat& cellule) {
  return cellule.pclBarre ? cellule.pclBarre->pclGetFenetre() : nullptr;
}
// Null both when no bar holds the pane and when the bar has no window yet, so one test covers the
// two cases.
HWND hBarreDe(const CCaseBarreEtat& cellule) { return cellule.pclBarre ? cellule.pclBarre->hGetHwnd() : nullptr; }
}  // namespace

// ---- Text

void CCaseBarreEtat::SetTexte(const wchar_t* pszTexte) {
  // A null text counts as the empty one, so the comparison and the copy below have a string to
  // work on.
  const wchar_t* psz = pszTexte ? pszTexte : L"";
  // An unchanged text stops here. A refresh that finds the same content, such as a caret that has
  // not moved, then costs no message to the bar and no new layout.
  if (wcscmp(sTexte.pszOuVide(), psz) == 0) return;
  sTexte.Affecte(psz);
  // The text is stored before this test: a pane whose bar has no window yet keeps it, and only the
  // display is skipped.
  if (!hBarreDe(*this)) return;
  const int32_t nIndice = pclBarre->nIndiceCase(this);
  if (nIndice < 0) return;
  pclBarre->EnvoieTexteCase(nIndice);
  // Only a pane sized by its content changes width with its text, so the other modes skip the new
  // layout.
  if (nModeLargeur == static_cast<int32_t>(ox::PaneWidthMode::kContent)) pclBarre->Dispose();
}

// Without an application context, active groupware, a user or an answer, sNom stays empty and the
// pane is blanked instead of keeping an older name.
void CCaseBarreEtat::LitNomUtilisateur() {
  CChaine sNom;
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte && pclContexte->bGroupwareActif()) {
    if (IUtilisateurGroupware* pclUtilisateur = pclContexte->pclGetUtilisateurGroupware()) {
      wchar_t szNom[ox::kUserAnswerLength] = {};
      CXError erreur;
      if (pclUtilisateur->bInterroge(ox::kUserQueryName, szNom, ox::kUserAnswerLength, &erreur)) {
        // Ends the buffer by force, so that an answer filling all of it is still a terminated
        // string.
        szNom[ox::kUserAnswerLength - 1] = L'\0';
        sNom.Affecte(szNom);
      }
      // The user object is released on both outcomes of the query.
      pclUtilisateur->nLibere();
    }
  }
  SetTexte(sNom.pszOuVide());
}

// The date and the user name answer false here although MetAJourContenu can fill them. A new kind
// whose content changes by itself has to be added to both switches.
bool CCaseBarreEtat::bContenuVivant() const {
  switch (static_cast<ox::PaneContent>(nGenreContenu)) {
    case ox::PaneContent::kTime:
    case ox::PaneContent::kCaret:
    case ox::PaneContent::kCapsLock:
    case ox::PaneContent::kInsert:
    case ox::PaneContent::kApplication:
      return true;
    default:
      return false;
  }
}

// Builds the text for the pane's kind and hands it to SetTexte. The application kind sets no text
// itself: it raises the refresh event and leaves the content to the code that answers it. A kind
// not listed keeps the text it has.
void CCaseBarreEtat::MetAJourContenu() {
  switch (static_cast<ox::PaneContent>(nGenreContenu)) {
    case ox::PaneContent::kDate:
    case ox::PaneContent::kTime: {
      // The system's own date or time format.
      SYSTEMTIME maintenant{};
      GetLocalTime(&maintenant);
      wchar_t szTexte[128] = {};
      const bool bDate = nGenreContenu == static_cast<int32_t>(ox::PaneContent::kDate);
      // Both functions return the number of characters written, or 0 on failure, so a failed
      // format blanks the pane.
      const int nLongueur =
          bDate ? GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &maintenant, nullptr, szTexte, 128, nullptr)
                : GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &maintenant, nullptr, szTexte, 128);
      SetTexte(nLongueur > 0 ? szTexte : L"");
      return;
    }
    case ox::PaneContent::kCaret: {
      // The bar belongs to a window object.
      auto* pclFenetre = static_cast<CFenetre*>(pclFenetreDe(*this));
      CChamp* pclCourant = pclFenetre ? pclFenetre->pclGetChampEnCours() : nullptr;
      // Only an edit field can answer the EM_ messages below. With another control current, or
      // none, the text is emptied so that the last field's position does not stay on show.
      const HWND hSaisie = pclCourant && pclCourant->nGetType() == kTypeSaisie ? pclCourant->hGetHwnd() : nullptr;
      if (!hSaisie) {
        SetTexte(L"");
        return;
      }
      DWORD nFin = 0;
      // Only the end of the selection is asked for, so with text selected the position shown is
      // the one where the selection ends.
      SendMessageW(hSaisie, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&nFin));
      const int32_t nLigne = static_cast<int32_t>(SendMessageW(hSaisie, EM_LINEFROMCHAR, nFin, 0));
      // The column is the distance from the line's first character. If the selection ends at
      // offset 12 and line index 1 starts at offset 10, the column is 2. The floor of 0 keeps a
      // negative difference from showing.
      const int32_t nDebutLigne = static_cast<int32_t>(SendMessageW(hSaisie, EM_LINEINDEX, nLigne, 0));
      const int32_t nColonne = std::max(0, static_cast<int32_t>(nFin) - nDebutLigne);
      CChaine sTexte;
      // The edit control counts lines and columns from 0 and the message shows them from 1, so
      // line index 1 and column 2 appear as 2 and 3.
      if (!bFormateMessageHote(nullptr, kMessagePositionCurseur, &sTexte, nLigne + 1, nColonne + 1)) sTexte.Vide();
      SetTexte(sTexte.pszOuVide());
      return;
    }
    case ox::PaneContent::kCapsLock:
    case ox::PaneContent::kInsert: {
      const bool bMajuscules = nGenreContenu == static_cast<int32_t>(ox::PaneContent::kCapsLock);
      CChaine sTexte;
      // Bit 0 of GetKeyState is the key's toggle state, not whether it is held down. With the
      // toggle off the load is skipped and sTexte stays empty, which blanks the pane.
      if ((GetKeyState(bMajuscules ? VK_CAPITAL : VK_INSERT) & 1) &&
          !bChargeTexteModule(bMajuscules ? kTexteMajuscules : kTexteInsertion, sTexte))
        sTexte.Vide();
      SetTexte(sTexte.pszOuVide());
      return;
    }
    case ox::PaneContent::kUserName:
      LitNomUtilisateur();
      return;
    case ox::PaneContent::kApplication:
      DeclencheEvenement(ox::kPaneEventRefresh);
      return;
    default:
      return;
  }
}

// ---- Width

int32_t CCaseBarreEtat::nGetLargeurPixels() {
  // nLargeur is kept at 96 DPI and scaled to the window here: 100 becomes 150 at 144 DPI. Without
  // a window to give the DPI it is returned as stored.
  CChamp* pclReference = pclFenetreDe(*this);
  return pclReference ? pclReference->nDpiDepuis96(nLargeur) : nLargeur;
}

// Computes in pixels the width that the pane's content needs. A gauge has a fixed width whatever
// its text. Other kinds are measured on the bar's device context, so without a bar window the
// answer is 0.
int32_t CCaseBarreEtat::nGetLargeurContenu() {
  CChamp* pclReference = pclFenetreDe(*this);
  if (nGenreContenu == static_cast<int32_t>(ox::PaneContent::kGauge))
    return pclReference ? pclReference->nDpiDepuis96(ox::kPaneGaugeWidth96) : ox::kPaneGaugeWidth96;
  const HWND hBarre = hBarreDe(*this);
  if (!hBarre) return 0;
  int32_t nLargeurTexte = 0;
  int32_t nHauteurTexte = 0;
  // The font has to be at the window's DPI before it is measured, or the width would belong to
  // another scale.
  pclBarre->MetADpi(styleTexte);
  styleTexte.MesureHDC(ox::WindowDc(hBarre).get(), sTexte.pszOuVide(), &nLargeurTexte, &nHauteurTexte);
  if (nLargeurTexte < 0) return 0;
  const int32_t nMarge = pclReference ? pclReference->nDpiDepuis96(kMargeContenu96) : kMargeContenu96;
  int32_t nLargeurImage = 0;
  if (!sImage.bVide()) {
    // The image property loads nothing while the bar has no window, so a pane set up earlier gets
    // its picture here, at its first measure.
    if (!m_pclImage) ChargeImage();
    if (m_pclImage) nLargeurImage = m_pclImage->nGetLargeur();
  }
  // A text of 60 pixels with a 16 pixel image gives 80 at 96 DPI. The margin of 4 is counted once,
  // with or without an image.
  return nLargeurTexte + nMarge + nLargeurImage;
}

// ---- Image

void CCaseBarreEtat::ChargeImage() {
  // The former image is released and the member cleared before any return, so a pane whose image
  // name was emptied ends up with no picture.
  if (IImagePeintre* pclAncienne = std::exchange(m_pclImage, nullptr)) pclAncienne->nLibere();
  CChamp* pclFenetre = pclFenetreDe(*this);
  if (!pclFenetre || sImage.bVide()) return;
  ParamImage();
  IImagePeintre* pclImage = nullptr;
  SIZE taille{};
  pclFenetre->ChargeImageAvecTaille(sImage.psz(), 0, 0, pclImage, taille);
  // A picture file that the window's loader does not give is the application's to load.
  if (!pclImage && gpclContexteApplication)
    gpclContexteApplication->nChargeImageFichier(nullptr, sImage.psz(), 0, &pclImage, &taille, 0, 0);
  // The pane now owns this reference, or holds null if neither loader gave a picture. The exchange
  // at the top releases it at the next load.
  m_pclImage = pclImage;
}

int32_t CCaseBarreEtat::nGetLargeur() {
  CChamp* pclReference = pclFenetreDe(*this);
  // With no window there is no length unit to convert to, so the stored number is returned as it
  // is.
  if (!pclReference) return nLargeur;
  int32_t nPixels = nGetLargeurPixels();
  // In a mode other than 0 the bar works out the width, which needs its window; until then the
  // stored width is used. pclBarre cannot be null here, because pclReference was reached through
  // it.
  if (nModeLargeur != 0 && pclBarre->hGetHwnd()) nPixels = pclBarre->nLargeurCase(*this, pclBarre->nGetLargeurBarre());
  // In the window's length unit, as the controls' widths read.
  return pclReference->nLongueurDepuisEcran(nPixels);
}

// ---- Relatives and font

CObjet* CCaseBarreEtat::pclGetParent() { return pclFenetreDe(*this); }

CObjet* CCaseBarreEtat::pclChercheObjet(const wchar_t* pszNom, int32_t nGenre) {
  CChamp* pclFenetre = pclFenetreDe(*this);
  return pclFenetre ? pclFenetre->pclChercheObjet(pszNom, nGenre) : nullptr;
}

void* CCaseBarreEtat::pclGetInterfaceConteneur() {
  CChamp* pclFenetre = pclFenetreDe(*this);
  return pclFenetre ? pclFenetre->pclGetInterfaceConteneur() : nullptr;
}

// The pointer leads into styleTexte. A change made through it does not repaint the bar, as
// SetPolice does.
CPolice* CCaseBarreEtat::pclGetPolice() { return &styleTexte.police(); }

void CCaseBarreEtat::SetPolice(const LOGFONTW& police, uint32_t nCouleur) {
  // A pane that no bar holds yet keeps its font as it is.
  if (!pclBarre) return;
  styleTexte.SetPolice(police);
  // kKeepColour lets a caller change the font and leave the text colour alone.
  if (nCouleur != ox::kKeepColour) styleTexte.SetCouleur(nCouleur);
  if (const HWND hBarre = hBarreDe(*this)) InvalidateRect(hBarre, nullptr, TRUE);
}

// ---- Events

void CCaseBarreEtat::DeclencheEvenement(int32_t nEvenement) {
  // An event needs a window with a handle, its consent and an execution context. If one of them is
  // missing the event is dropped without an error.
  CChamp* pclFenetre = pclFenetreDe(*this);
  // The window lets events through only once its controls are initialised, as for its controls.
  if (!pclFenetre || !pclFenetre->hGetHwnd() || !pclFenetre->bAccepteNotification(pclFenetre, nEvenement)) return;
  IMachineVirtuelle* pclRuntime = ox::ContexteExecution(*pclFenetre);
  if (!pclRuntime) return;
  // This call can run application code, so it comes last and nothing here uses the pane after it.
  // Callers that go on working with the pane hold a KeepAlive on it.
  NotifieElement(nEvenement, *this, *pclFenetre, *pclRuntime, 0);
}

// ---- Properties

const ox::PropertyTable& CCaseBarreEtat::ProprietesClasse() {
  using ox::PropertyEffect;
  // Laying a pane out lays its bar's panes out again; repainting it repaints the bar. Neither happens before the
  // bar has its window. An image changes the width only of a pane sized by its content.
  static const ox::PropertyTable table = ox::PropertyTable::De<CCaseBarreEtat>(
      CObjetElement::ProprietesClasse(),
      [](CCaseBarreEtat& cellule, Property nPropriete) {
        if (!hBarreDe(cellule)) return;
        if (nPropriete == Property::Image && cellule.nModeLargeur != static_cast<int32_t>(ox::PaneWidthMode::kContent))
          return;
        cellule.pclBarre->Dispose();
      },
      [](CCaseBarreEtat& cellule) {
        if (HWND hBarre = hBarreDe(cellule)) InvalidateRect(hBarre, nullptr, TRUE);
      },
      {
          {Property::Value, [](CCaseBarreEtat& cellule, CValeur& resultat) { cellule.LitTexte(resultat); },
           [](CCaseBarreEtat& cellule, CValeur& valeur) { cellule.EcritTexte(valeur); }},
          {Property::Caption, [](CCaseBarreEtat& cellule, CValeur& resultat) { cellule.LitTexte(resultat); },
           [](CCaseBarreEtat& cellule, CValeur& valeur) { cellule.EcritTexte(valeur); }},
          {Property::Type, [](CCaseBarreEtat&, CValeur& resultat) { resultat.SetEntier(ox::kPanePropertyType); },
           nullptr},
          {Property::Width,
           [](CCaseBarreEtat& cellule, CValeur& resultat) { resultat.SetEntier(cellule.nGetLargeur()); },
           [](CCaseBarreEtat& cellule, CValeur& valeur) {
             // A length in the window's unit, kept at 96 DPI; a pane without a window takes the integer.
             CChamp* pclReference = pclFenetreDe(cellule);
             const int32_t nValeur = pclReference ? pclReference->nValeurEnLongueur(valeur, 0) : nValeurEntier(valeur);
             // A negative width is stored as 0.
             cellule.nLargeur = std::max(0, nValeur);
           },
           PropertyEffect::Layout},
          {Property::TextColour,
           [](CCaseBarreEtat& cellule, CValeur& resultat) {
             resultat.SetEntier(nLitCouleur(cellule.styleTexte.nGetCouleur()));
           },
           [](CCaseBarreEtat& cellule, CValeur& valeur) {
             // The colour passed along is the one from the pane's description, which the written
             // value can ask to bring back. The background setter passes its own.
             cellule.styleTexte.SetCouleur(cellule.nCouleurEcrite(valeur, cellule.nCouleurTexteDescription));
           },
           PropertyEffect::Repaint},
          {Property::BackgroundColour,
           [](CCaseBarreEtat& cellule, CValeur& resultat) {
             resultat.SetEntier(nLitCouleur(cellule.styleTexte.nGetCouleurFond()));
           },
           [](CCaseBarreEtat& cellule, CValeur& valeur) {
             cellule.styleTexte.SetCouleurFond(cellule.nCouleurEcrite(valeur, cellule.nCouleurFondDescription));
           },
           PropertyEffect::LayoutAndRepaint},
          // The horizontal alignment of the pane's text in its part.
          {Property::HorizontalAlignment,
           [](CCaseBarreEtat& cellule, CValeur& resultat) { resultat.SetEntier(cellule.styleTexte.nGetAlignementH()); },
           [](CCaseBarreEtat& cellule, CValeur& valeur) {
             // The first argument leaves the other alignment as it is; only the horizontal one
             // changes.
             cellule.styleTexte.SetAlignement(ox::kAlignementInchange, static_cast<uint32_t>(nValeurEntier(valeur)));
           },
           PropertyEffect::Layout},
          {Property::InitialWidth,
           [](CCaseBarreEtat& cellule, CValeur& resultat) { resultat.SetEntier(cellule.nLargeurInitiale); },
           [](CCaseBarreEtat& cellule, CValeur& valeur) { cellule.nLargeurInitiale = nValeurEntier(valeur); }},
          {Property::UserValue,
           [](CCaseBarreEtat& cellule, CValeur& resultat) { resultat.SetChaine(cellule.sTexteInitial.pszOuVide()); },
           [](CCaseBarreEtat& cellule, CValeur& valeur) {
             CValeur porteur;
             // psz may point into porteur, so the text is copied while porteur is still in scope.
             const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
             cellule.sTexteInitial.Affecte(psz ? psz : L"");
           }},
          {Property::Image,
           [](CCaseBarreEtat& cellule, CValeur& resultat) { resultat.SetChaine(cellule.sImage.pszOuVide()); },
           [](CCaseBarreEtat& cellule, CValeur& valeur) {
             CValeur porteur;
             const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
             cellule.sImage.Affecte(psz ? psz : L"");
             // Without a bar window only the name is kept. If no picture is loaded by then,
             // nGetLargeurContenu loads it when it measures the pane.
             if (hBarreDe(cellule)) cellule.ChargeImage();
           },
           PropertyEffect::LayoutAndRepaint},
          {Property::Visible,
           [](CCaseBarreEtat& cellule, CValeur& resultat) { resultat.SetEntier(cellule.bVisible ? 1 : 0); },
           [](CCaseBarreEtat& cellule, CValeur& valeur) { cellule.bVisible = bValeurBooleen(valeur) ? 1 : 0; },
           PropertyEffect::Layout},
          {Property::InitialVisible,
           [](CCaseBarreEtat& cellule, CValeur& resultat) { resultat.SetEntier(cellule.bVisibleInitial ? 1 : 0); },
           [](CCaseBarreEtat& cellule, CValeur& valeur) { cellule.bVisibleInitial = bValeurBooleen(valeur) ? 1 : 0; }},
          {Property::WidthRate, [](CCaseBarreEtat& cellule, CValeur& resultat) { resultat.SetEntier(cellule.nPoids); },
           [](CCaseBarreEtat& cellule, CValeur& valeur) {
             const int32_t nValeur = nValeurEntier(valeur);
             // A negative rate is ignored and the former one stays; 0 is accepted.
             if (nValeur >= 0) cellule.nPoids = nValeur;
           }},
      });
  // One table serves every pane: its functions receive the pane as an argument and hold nothing of
  // it.
  return table;
}

void CCaseBarreEtat::LitTexte(CValeur& resultat) const { resultat.SetChaine(sTexte.pszOuVide()); }

// The value and caption properties and the typing in the pane's edit all arrive here. Going
// through SetTexte shows the text at once and gives a content-sized pane its new width.
void CCaseBarreEtat::EcritTexte(CValeur& valeur) {
  CValeur porteur;
  const wchar_t* psz = pszValeurEnChaine(valeur, porteur);
  SetTexte(psz ? psz : L"");
}

// Two reserved values are not colours: one brings back the colour of the pane's description, the
// other selects the default shade. Anything else is stored as the colour itself.
uint32_t CCaseBarreEtat::nCouleurEcrite(CValeur& valeur, uint32_t nCouleurDescription) const {
  const int32_t nValeur = nValeurEntier(valeur);
  if (nValeur == ox::kPaneColourDescription) return nCouleurDescription;
  if (nValeur == ox::kPaneColourDefault) return ox::kPaneDefaultShade;
  return static_cast<uint32_t>(nValeur);
}
