// The language functions that give the user feedback in the current window's status bar: a message, a message in a
// named pane (added when the bar has none of that name), and a progress gauge with its percentage.
#include <ox220obj/control_reference.h>

#include <stdint.h>

#include <algorithm>

#include "bridge/context/application_context.h"
#include "bridge/values/value.h"
#include "controls/base/control.h"
#include "controls/base/property.h"
#include "core/colours/colour.h"
#include "core/errors/error.h"
#include "functions/frame/adapters.h"
#include "functions/frame/call_frame.h"
#include "functions/frame/families.h"
#include "functions/frame/lookups.h"
#include "windows/message_bar/message_bar.h"
#include "windows/message_bar/status_bar_pane.h"
#include "windows/window/window.h"
#include "windows/window/window_menus.h"
#include "windows/window/window_taskbar.h"

namespace {

using ox::fn::Fonction;

// The width of a pane that function 242 adds without one.
constexpr int32_t kLargeurCaseDefaut = 50;
// The message pane, chosen by the window.
constexpr int32_t kCaseMessages = -1;
// A pane of text.
constexpr int32_t kGenreTexte = 0;
constexpr int32_t kMaximumJaugeDefaut = 100;

// ---- Bodies

// The option that the status callback of a host receives with a message.
constexpr int32_t kOptionMessageHote = 1;

void AfficheMessageBarre(CObjetComposante& appelant, const wchar_t* pszTexte) {
  if (CFenetre* pclFenetre = pclGetFenetreCouranteOuProjet(appelant)) {
    pclFenetre->AfficheMessage(pszOuVide(pszTexte), true, kCaseMessages);
    return;
  }
  // Without a window, a host that runs the application without windows receives the message.
  CContexteApplication* pclContexte = gpclContexteApplication;
  if (pclContexte != nullptr && pclContexte->bEstRappelStatutHoteActif() &&
      pclContexte->pfnGetRappelStatutHote() != nullptr)
    pclContexte->pfnGetRappelStatutHote()(pclContexte->pGetDonneesRappelStatutHote(), kOptionMessageHote,
                                          pszOuVide(pszTexte));
}

void EffaceMessageBarre(CObjetComposante& appelant) { AfficheMessageBarre(appelant, L""); }

// The message in the pane that a reference designates by its name.
void AfficheMessageCaseReference(CObjetComposante& appelant, IReferenceChamp* pclReference, const wchar_t* pszTexte) {
  const wchar_t* pszNom = pclReference != nullptr ? pszOuVide(pclReference->pszGetNom()) : L"";
  CObjet* pclElement = pclReference != nullptr ? pclReference->pclGetElement() : nullptr;
  CFenetre* pclFenetre = nullptr;
  if (pclElement != nullptr && pclElement->nGetType() == ox::kPaneType) {
    CBarreMessage* pclBarre = static_cast<CCaseBarreEtat*>(pclElement)->pclBarre;
    pclFenetre = pclBarre != nullptr ? pclFenetreDeChamp(pclBarre->pclGetFenetre()) : nullptr;
  } else if (pclElement != nullptr) {
    pclFenetre = pclFenetreDeChamp(pclElement->pclGetChamp());
  }
  const int32_t nCase = pclFenetre != nullptr ? pclFenetre->nChercheIndicePanneau(pszNom) : -1;
  if (nCase < 0) {
    SignaleErreur(appelant, ox::kErrorStatusPaneUnknown, pszNom);
    return;
  }
  pclFenetre->AfficheMessage(pszOuVide(pszTexte), true, nCase);
}

// The pane of that name takes the width and, unless it is the default colour, the colour; a missing pane is added.
void AfficheMessageCase(CObjetComposante& appelant, const wchar_t* pszNom, int32_t nLargeur, uint32_t nCouleur) {
  CFenetre* pclFenetre = pclGetFenetreCouranteOuProjet(appelant);
  if (pclFenetre == nullptr) return;
  pszNom = pszOuVide(pszNom);
  int32_t nCase = pclFenetre->nChercheIndicePanneau(pszNom);
  const bool bNouvelle = nCase < 0;
  if (bNouvelle) nCase = pclFenetre->AjoutePanneau(pszNom, kGenreTexte, nCouleur);
  CBarreMessage* pclBarre = pclFenetre->Menus().pclBarreEtat;
  CCaseBarreEtat* pclCase = pclBarre != nullptr && nCase >= 0 ? pclBarre->pclGetCase(nCase) : nullptr;
  if (pclCase == nullptr) return;
  CValeur largeur(nLargeur);
  pclCase->SetProprieteParId(Property::Width, largeur);
  if (!bNouvelle && nCouleur != ox::kCouleurDefaut) {
    CValeur couleur(static_cast<int32_t>(nCouleur));
    pclCase->SetProprieteParId(Property::BackgroundColour, couleur);
  }
}

void AfficheMessageCaseNom(CObjetComposante& appelant, const wchar_t* pszNom) {
  AfficheMessageCase(appelant, pszNom, kLargeurCaseDefaut, ox::kCouleurDefaut);
}
void AfficheMessageCaseLargeur(CObjetComposante& appelant, const wchar_t* pszNom, int32_t nLargeur) {
  AfficheMessageCase(appelant, pszNom, nLargeur, ox::kCouleurDefaut);
}
void AfficheMessageCaseCouleur(CObjetComposante& appelant, const wchar_t* pszNom, int32_t nLargeur, int32_t nCouleur) {
  AfficheMessageCase(appelant, pszNom, nLargeur, static_cast<uint32_t>(nCouleur));
}

// The gauge at the value bounded to 0..maximum, with the text, or without one its percentage (truncated).
void AfficheJaugeBarre(CObjetComposante& appelant, int32_t nValeur, int32_t nMaximum, const wchar_t* pszTexte,
                       uint32_t nCouleur) {
  CFenetre* pclFenetre = pclGetFenetreCouranteOuProjet(appelant);
  if (pclFenetre == nullptr) return;
  const int32_t m = nMaximum > 0 ? nMaximum : 1;
  const int32_t v = std::clamp(nValeur, 0, m);
  CChaine sTexte;
  sTexte.Affecte(pszOuVide(pszTexte));
  if (sTexte.bVide()) sTexte.AjouteFormate(L"%d %%", static_cast<int32_t>(static_cast<double>(v) * 100.0 / m));
  pclFenetre->AfficheJauge(v, m, sTexte.pszOuVide(), nCouleur);
  // The taskbar button's progress follows the gauge.
  pclFenetre->MetAJourJaugeBarreTaches(nullptr, 0);
}

// The gauge goes and the window's message pane comes back.
void SupprimeJaugeFenetre(CObjetComposante& appelant) {
  CFenetre* pclFenetre = pclGetFenetreCouranteOuProjet(appelant);
  if (pclFenetre == nullptr) return;
  // The taskbar button's progress goes too.
  pclFenetre->MetAJourJaugeBarreTaches(nullptr, ox::kTaskbarGaugeFinished);
  pclFenetre->SupprimeJaugeBarreEtat();
  // The bar shows the window's own message again, where the gauge stood.
  CFenetre* pclBarre = pclFenetre->pclFenetreBarreEtat();
  CChaine sMessage;
  if (pclBarre != nullptr) sMessage.AffecteChaine(pclBarre->Menus().sDernierMessage);
  pclFenetre->AfficheMessage(sMessage.pszOuVide(), true, kCaseMessages);
}

void Jauge(CObjetComposante& a, int32_t v) { AfficheJaugeBarre(a, v, kMaximumJaugeDefaut, L"", ox::kCouleurNonFixee); }
void JaugeMax(CObjetComposante& a, int32_t v, int32_t m) { AfficheJaugeBarre(a, v, m, L"", ox::kCouleurNonFixee); }
void JaugeTexte(CObjetComposante& a, int32_t v, int32_t m, const wchar_t* t) {
  AfficheJaugeBarre(a, v, m, t, ox::kCouleurNonFixee);
}
void JaugeTexteCouleur(CObjetComposante& a, int32_t v, int32_t m, const wchar_t* t, int32_t c) {
  AfficheJaugeBarre(a, v, m, t, static_cast<uint32_t>(c));
}
void JaugeTexteCouleurIgnore(CObjetComposante& a, int32_t v, int32_t m, const wchar_t* t, int32_t c, int32_t) {
  AfficheJaugeBarre(a, v, m, t, static_cast<uint32_t>(c));
}
void JaugeCentTexteCouleur(CObjetComposante& a, int32_t v, const wchar_t* t, int32_t c) {
  AfficheJaugeBarre(a, v, kMaximumJaugeDefaut, t, static_cast<uint32_t>(c));
}
void JaugeCentTexteCouleurIgnore(CObjetComposante& a, int32_t v, const wchar_t* t, int32_t c, int32_t) {
  AfficheJaugeBarre(a, v, kMaximumJaugeDefaut, t, static_cast<uint32_t>(c));
}
void JaugeCouleur(CObjetComposante& a, int32_t v, int32_t m, int32_t c) {
  AfficheJaugeBarre(a, v, m, L"", static_cast<uint32_t>(c));
}
void JaugeCouleurIgnore(CObjetComposante& a, int32_t v, int32_t m, int32_t c, int32_t) {
  AfficheJaugeBarre(a, v, m, L"", static_cast<uint32_t>(c));
}

// ---- The table

using ox::fn::Syntaxe;
using namespace ox::fn::code;
constexpr uint32_t kRien = ox::arg::kNone, kEntier = ox::arg::kInteger, kTexteValeur = ox::arg::kTextValue;
constexpr uint32_t kReference = ox::arg::kControlReference;

constexpr DescSyntaxe k14[] = {
    Syntaxe<Fonction::kStatusMessage, EffaceMessageBarre, kRien>(),
    Syntaxe<Fonction::kStatusMessage, AfficheMessageBarre, kRien, kOptionalTextValue>(),
    Syntaxe<Fonction::kStatusMessage, AfficheMessageCaseReference, kRien, kReference, kTexteValeur>()};
constexpr DescSyntaxe k76[] = {
    Syntaxe<Fonction::kGauge, SupprimeJaugeFenetre, kRien>(),
    Syntaxe<Fonction::kGauge, Jauge, kRien, kOptionalInteger>(),
    Syntaxe<Fonction::kGauge, JaugeMax, kRien, kOptionalInteger, kEntier>(),
    Syntaxe<Fonction::kGauge, JaugeTexte, kRien, kOptionalInteger, kEntier, kTexteValeur>(),
    Syntaxe<Fonction::kGauge, JaugeTexteCouleur, kRien, kOptionalInteger, kEntier, kTexteValeur, kEntier>(),
    Syntaxe<Fonction::kGauge, JaugeTexteCouleurIgnore, kRien, kOptionalInteger, kEntier, kTexteValeur, kEntier,
            kEntier>(),
    Syntaxe<Fonction::kGauge, JaugeCentTexteCouleur, kRien, kOptionalInteger, kTexteValeur, kEntier>(),
    Syntaxe<Fonction::kGauge, JaugeCentTexteCouleurIgnore, kRien, kOptionalInteger, kTexteValeur, kEntier, kEntier>(),
    Syntaxe<Fonction::kGauge, JaugeCouleur, kRien, kOptionalInteger, kEntier, kEntier>(),
    Syntaxe<Fonction::kGauge, JaugeCouleurIgnore, kRien, kOptionalInteger, kEntier, kEntier, kEntier>()};
constexpr DescSyntaxe k242[] = {
    Syntaxe<Fonction::kStatusPane, AfficheMessageCaseNom, kRien, kOptionalText>(),
    Syntaxe<Fonction::kStatusPane, AfficheMessageCaseLargeur, kRien, kOptionalText, kEntier>(),
    Syntaxe<Fonction::kStatusPane, AfficheMessageCaseCouleur, kRien, kOptionalText, kEntier, kEntier>()};

constexpr ox::fn::LigneFonction kLignes[] = {
    ox::fn::Ligne(Fonction::kStatusMessage, k14),
    ox::fn::Ligne(Fonction::kGauge, k76),
    ox::fn::Ligne(Fonction::kStatusPane, k242),
};

}  // namespace

namespace ox::fn {
extern const Famille kFamilleBarreEtat = {"status bar and gauge", kLignes};
}  // namespace ox::fn
