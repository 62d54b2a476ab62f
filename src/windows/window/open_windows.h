// The application's open windows: the list that the windows join when they are created and leave when they go,
// the lookups by name, and the current window.
#ifndef WINDOWS_WINDOW_OPEN_WINDOWS_H_
#define WINDOWS_WINDOW_OPEN_WINDOWS_H_

#include <ox220obj/byte_buffer.h>
#include <ox220obj/context_interface.h>

#include "core/objects/reference_snapshot.h"

class CFenetre;

// The window joins the open windows, the newest last; nothing when it is there already.
void AjouteFenetreOuverte(CFenetre& fenetre);
// The window leaves the open windows; nothing when it is not there.
void RetireFenetre(CFenetre& fenetre);
bool bContientFenetre(const CFenetre* pclFenetre);
// Every open window with one reference each, the newest last: windows that close during a walk over it stay valid
// until the snapshot goes, and the list itself is never walked.
void InstantaneFenetres(ox::ReferenceSnapshot<CFenetre>& fenetres);
// The first open window that is not closing, or null.
CFenetre* pclPremierActif();
// The newest open window whose native window exists, that is not kept out of the lookups and whose alias, or
// else name, is the name (a "." of the name counts as "_"; case and accents ignored); null when none.
CFenetre* pclTrouveFenetre(const wchar_t* pszNom);
// The current window, which holds one reference; a window being destroyed is refused. Null clears it.
void SetFenetreEnCours(CFenetre* pclFenetre);
// The current window when its native window belongs to the main thread, else the first open window whose native
// window does; null when none.
CFenetre* pclFenetreThreadPrincipal();
// The host's modal opening of a window from its description bytes: the callback, when given, is told the window's
// interface object before and after its native window is made; the window is shown and runs until it closes.
// Answers 1, or 0 when nothing was opened.
int32_t nOuvreFenetreModale(ITampon* pclDescription, OXPFN_RappelFenetreModale pfnRappel, OXMOT nArgument);
// The open windows, MDI children excepted, that go back to maximised when they are restored: their placement says
// so while they are not maximised, or they were maximised when they were minimised with their owner.
void ListeFenetresAgrandies(ox::ReferenceSnapshot<CFenetre>& fenetres);
// After a group of windows minimised with their owner came back: the windows of the group that are still
// minimised, MDI children excepted, are shown again in their place, without taking the activation.
void RestaureFenetres();
// The kind of value that the transition effects pass to the windows through NotifieFenetres.
inline constexpr int32_t kNotificationEffets = 2;
// Passes the number of transition effects that run (0 when the last one ended) to every open window.
void NotifieFenetres(int32_t nValeur);
// After windows were enabled for a restore or a minimise with their owner: every open window that is not closing
// disables again the windows that it disabled while modal. A window whose owner is minimised, and was not maximised
// before, is left alone.
void DesactiveFenetresListees();
// Switches the tooltips of every open window on or off, and keeps the switch for the windows to come.
void SetInfoBullesActives(bool bActives);
// Every open window leaves the masked state.
void DemasqueFenetres();
// Waits until no open window plays a transition effect any more.
void AttendFinEffets();
// Closes every open window: those of this thread through their close, the others by a posted close message.
void FermeToutesFenetres();

#endif  // WINDOWS_WINDOW_OPEN_WINDOWS_H_
