// The window as the owner of its child container: what the container asks of it (visibility, state, native
// window, client origin) and its own steps around an addition and after a load.
#include <windows.h>

#include "controls/base/control_container.h"
#include "controls/base/control_display_state.h"
#include "core/objects/reference_snapshot.h"
#include "windows/window/window.h"
#include "windows/window/window_links.h"

namespace {
// `CChamp::AppliqueJeuCaracteres` mode that leaves the control unpainted: a control being added has not drawn yet.
constexpr int32_t kJeuSansRedessin = 1;
}  // namespace

// A window's children are visible as far as the window goes: the window's own visible flag, whether or not its
// native window is on screen yet.
bool CFenetre::bProprietaireVisible() { return EtatAffichage().bVisible; }

bool CFenetre::bProprietaireAffiche() { return EtatAffichage().bVisible; }

bool CFenetre::bProprietaireActif() { return EtatAffichage().nEtat == ox::kStateActive; }

bool CFenetre::bProprietaireInactif() {
  const int32_t nEtat = EtatAffichage().nEtat;
  return nEtat == ox::kStateGreyed || nEtat == ox::kStateNoInputGreyed;
}

HWND CFenetre::hGetHwndProprietaire() { return hGetHwnd(); }

// Positions of the window's children are in its client area already.
void CFenetre::AjouteOrigineClient(POINT& /*point*/) {}

bool CFenetre::bSansIndexation(int32_t) { return false; }

bool CFenetre::bSansInscription() { return false; }

uint32_t CFenetre::nOptionsAjoutSimple() { return ox::kOptionWindowAdd; }

void CFenetre::PrepareAjout(CChamp& champ, uint32_t /*nOptions*/) { champ.SetFenetreMere(this); }

void CFenetre::TermineAjout(CChamp& champ, uint32_t /*nOptions*/) {
  // The window's code page, when one is set, becomes the control's: its text style first takes the character set
  // that goes with it, then its texts and fonts the code page.
  const int32_t nPageCode = Liens().nPageCode;
  if (nPageCode != -1 && nPageCode != 0) {
    champ.AppliqueJeuCaracteres(static_cast<uint32_t>(nPageCode), kJeuSansRedessin);
    champ.SetPageCode(static_cast<uint32_t>(nPageCode), false);
  }
  // A window that does not follow the monitor's DPI answers 96 for itself and for its controls (`nGetDpi`), and
  // every control of a window that follows it is scaled with the window, at its load and at each DPI change: a
  // control added is at its window's DPI already, and scaling it to the screen's would set it apart from its
  // neighbours.
}

void CFenetre::FinChargement(CConteneurChamps& conteneur) {
  // Topmost controls (the status bar, dock bars...) take the highest stacking numbers, in their order.
  if (!Liens().bFenetreMarquee) {
    ox::ReferenceSnapshot<CChamp> enfants;
    conteneur.CopieListeChamps(enfants);
    for (CChamp* pclEnfant : enfants)
      if (pclEnfant->bToujoursEnHaut()) conteneur.ChangeOrdreEmpilement(pclEnfant, conteneur.nGetNbChamps());
  }
  ox::IProprietaireConteneur::FinChargement(conteneur);
}

void CFenetre::NotifieCreation(CChamp&) {}
