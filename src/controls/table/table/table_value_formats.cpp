// A value written as a column would show it under a display mask of the caller's (the totals, the rows' texts): a
// linked edit column's value through its edit, a duration in a duration column under a duration mask, any other
// value under a numeric mask.
#include <windows.h>

#include <ox220obj/value.h>

#include "bridge/values/value_readers.h"
#include "controls/base/control_display_state.h"
#include "controls/edit/edit/edit.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "masks/duration_mask.h"
#include "masks/numeric_mask.h"

namespace {
// The option words that the masks receive with their regional settings: a display mask, and that of a currency
// column.
constexpr uint32_t kOptionsMasqueAffichage = 0x4;
constexpr uint32_t kOptionsMasqueMonnaie = 0x6;
// The decimals of a real written for a mask without a decimal part of its own.
constexpr int32_t kDecimalesDefaut = 2;

bool bEstReel(const CValeur& valeur) {
  const uint8_t nCode = valeur.nCode();
  return nCode == uint8_t(ox::TypeCode::kCurrency) || nCode == uint8_t(ox::TypeCode::kReal32) ||
         nCode == uint8_t(ox::TypeCode::kReal64);
}
}  // namespace

void CChampTable::FormateValeurColonne(int32_t nColonne, const CValeur& valeur, const wchar_t* pszMasque,
                                       CChaine& sTexte) {
  sTexte.Vide();
  if (!bIndiceColonneValide(nColonne)) return;
  CColonne& colonne = *m_tabColonnes[nColonne];
  auto* pclSaisie = colonne.nGetTypeCellule() == ox::kColumnKindEdit
                        ? dynamic_cast<CChampSaisie*>(colonne.pclGetChampCellule())
                        : nullptr;
  const wchar_t* pszMasqueSur = pszMasque ? pszMasque : L"";
  // A linked edit writes the value as it shows it, in its entry currency, with the caller's mask for the time of
  // the call; the table does not draw meanwhile.
  if (pclSaisie && pclSaisie->pclGetConversionLiee()) {
    const bool bBloque = (EtatAffichage().nDrapeauxAffichage & ox::kDisplayRedrawBlocked) != 0;
    SetRedessinBloque(true);
    pclSaisie->FormateSousMasquePrete(valeur, pszMasqueSur, sTexte);
    SetRedessinBloque(bBloque);
    return;
  }
  const int32_t eType = pclSaisie ? pclSaisie->eGetTypeSaisie() : -1;
  // The masks format with the regional settings of the table's language context when it has one.
  // TODO(sheet): the masks take the settings object of the table's window, operation 123 (0, 0) of the control's
  // runtime call object (CChamp::pclGetAppelVM). Until then they keep their built-in settings, as with a context that
  // has no settings object.
  CParametresRegionaux* const pclParametres = nullptr;
  CValeur porteur;
  if (valeur.nCode() == uint8_t(ox::TypeCode::kDuration) && eType == ox::kEditDuration) {
    CMasqueDuree masque(pszMasqueSur);
    masque.SetContexte(pclParametres, kOptionsMasqueAffichage, ox::kPageCodeUtf8);
    masque.bFormateAffichage(pszValeurEnChaine(valeur, porteur), sTexte, nullptr);
    return;
  }
  CMasqueNumerique masque(pszMasqueSur);
  masque.SetContexte(pclParametres, eType == ox::kEditCurrency ? kOptionsMasqueMonnaie : kOptionsMasqueAffichage,
                     ox::kPageCodeUtf8);
  CChaine sNombre;
  if (bEstReel(valeur)) {
    const int32_t nDecimales = masque.bAPartieDecimale(false);
    sValeurNumeriqueEnTexte(valeur, sNombre, nDecimales > 0 ? nDecimales : kDecimalesDefaut);
  } else {
    sNombre.Affecte(pszValeurEnChaine(valeur, porteur));
  }
  masque.FormateTexte(sNombre.pszOuVide(), sTexte, false, nullptr);
}
