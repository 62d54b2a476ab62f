// The edit's properties: its table over the common layer's. The value's rows come first, then the edit's others
// in the order of their numbers.
#include "controls/base/property_table.h"
#include "controls/edit/edit/edit.h"

const ox::PropertyTable& CChampSaisie::ProprietesClasse() {
  static const ox::PropertyTable table = ox::PropertyTable::De<CChampSaisie>(
      CChampWin32::ProprietesClasse(),
      // Laying out: the text rectangle follows the frames and the margins.
      [](CChampSaisie& saisie) {
        if (saisie.hGetHwnd()) saisie.MetAJourZoneTexteVue();
      },
      [](CChampSaisie& saisie) {
        if (const HWND hwnd = saisie.hGetHwnd()) ::InvalidateRect(hwnd, nullptr, TRUE);
      },
      {
          // ---- Value and displayed text

          // The value: a value put from another thread than the window's is put by the window's thread; the
          // reading of a rich-text or HTML edit is, too.
          {Property::Value, [](CChampSaisie& saisie, CValeur& resultat) { saisie.GetValeur(resultat); },
           [](CChampSaisie& saisie, CValeur& valeur) {
             if (saisie.hGetHwnd() && saisie.bRedirigeEcriture(Property::Value, valeur)) return;
             saisie.SetValeur(valeur);
           }},

          // ---- The edit's other properties
      });
  return table;
}
