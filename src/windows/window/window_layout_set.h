// A window's side of its alternative layouts: the answers the layout set asks of its window, the switching and
// choosing guards, and the animated change that moves the controls from one layout's places to the other's.
#ifndef WINDOWS_WINDOW_WINDOW_LAYOUT_SET_H_
#define WINDOWS_WINDOW_WINDOW_LAYOUT_SET_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/events.h>

#include "draw/layouts/layout_host.h"

class CFenetre;
class CListeAgencements;

namespace ox {
// The modes in which a window applies a layout: at opening, at creation before it shows, after a size change.
enum ModeAgencement : int32_t { kAgencementOuverture = 0, kAgencementCreation = 1, kAgencementTaille = 2 };
// The window's notification that its layout was chosen.
inline constexpr int32_t kNotificationAgencement = kEventLayout;
// How long the animated change of layout lasts when its setting gives no duration, and the period of its steps
// (milliseconds).
inline constexpr uint32_t kDureeTransitionAgencement = 250;
inline constexpr uint32_t kPeriodeTransitionAgencement = 15;

struct WindowLayouts : IHoteAgencements {
  CFenetre* pclFenetre = nullptr;  // set when the window's layout set is read
  int32_t bChangement = 0;         // a layout is being applied
  int32_t bChoix = 0;              // `CFenetre::AppliqueAgencementOptimal` runs
  // The window keeps its size when a layout is applied at opening. No description option sets it yet.
  int32_t bGardeTaille = 0;
  // The animated change under way: its set and when it started.
  CListeAgencements* pclTransition = nullptr;
  uint64_t nDebutTransition = 0;
  uint32_t nDureeTransition = kDureeTransitionAgencement;

  CFenetre* pclGetFenetreHote() override { return pclFenetre; }
  CChamp* pclChampIdentifiant(uint64_t nIdentifiant) override;
  void ListeChamps(std::vector<CChamp*>& champs) override;
  int32_t nGetDpiHote() override;
  void GetLongueursCadre(int32_t& nLargeur, int32_t& nHauteur) override;
  bool bModeApercu() override;
  void AppliqueTailleAgencement(int32_t nLargeur, int32_t nHauteur) override;
  void ReplaceChamps() override;
  void GetTailleCourante(int32_t& nLargeur, int32_t& nHauteur) override;
  bool bAnimationsPermises() override;
  int32_t nRequeteAnimation(int32_t nRequete, int32_t& nValeur) override;
  void LanceTransition(int32_t nEffet, int32_t nValeur, int32_t nMinuterie) override;
  void Redessine() override;

  // One step of the animated change; ends it once its time is up. The timer's procedure calls it.
  void EtapeTransition();
  // Ends the change at once (the controls at their final places); nothing when none runs.
  void TermineTransition();
};
}  // namespace ox

#endif  // WINDOWS_WINDOW_WINDOW_LAYOUT_SET_H_
