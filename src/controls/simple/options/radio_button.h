// CChampSelecteur: the radio button, control type 6.
#ifndef CONTROLS_SIMPLE_OPTIONS_RADIO_BUTTON_H_
#define CONTROLS_SIMPLE_OPTIONS_RADIO_BUTTON_H_

#include <windows.h>

#include <stdint.h>

#include <vector>

#include "controls/base/controller.h"
#include "controls/simple/options/check_box.h"

namespace ox {
// The automatic-menu texts of the radio button.
inline constexpr int32_t kTextRememberedChoice = 4862;
}  // namespace ox

// A group of options of which one, or none, is selected: a check box whose options are `COptionSelecteur` and
// whose value is the selection (the selected option's number, or its return value) instead of the check states.
// The current option of the check box is the selection; -2 is no selection.
class CChampSelecteur : public CChampInterrupteur {
 public:
  static HRESULT hrCree(CObjet** ppObjet);
  CChampSelecteur();

  int32_t nGetType() const override { return ox::kRadioButtonType; }
  int32_t nGetIdTexteType() const override { return ox::kRadioButtonKindText; }
  int32_t nGetTypeDescription() override { return m_bAliasInterrupteur ? ox::kCheckBoxType : nGetType(); }
  int32_t nGetTypeSauvegarde() override { return nGetTypeDescription(); }
  void* OXTHISCALL pclCreeInterface() override;
  HRESULT hrInitialise() override;
  CControleur* pclCreeControleur(int32_t nGenre) override;
  COptionInterrupteur* pclCreeOption(int32_t nIndice) override;
  int32_t nGetStyleCoche() const override { return 0; }
  void VerifieSelection() override;
  // Takes the focus as a plain control does, whether or not one of its options can be chosen.
  bool bPeutPrendreFocus() override {
    return CChampWin32::bPeutPrendreFocus();  // NOLINT(bugprone-parent-virtual-call): past the check boxes' rule
  }
  // The selection is exchanged with the data item as one value, by the common exchange, not option by option.
  bool bFichierVersEcran(int32_t nInutilise, CXError* pclErreur) override {
    return CChampWin32::bFichierVersEcran(nInutilise, pclErreur);  // NOLINT(bugprone-parent-virtual-call)
  }
  bool bEcranVersFichier(CXError* pclErreur) override {
    return CChampWin32::bEcranVersFichier(pclErreur);  // NOLINT(bugprone-parent-virtual-call)
  }

  // The selection.
  int32_t nGetSelection() const { return m_nCourante; }
  // The first checked option, or -1.
  int32_t nGetOptionCochee() const;
  void LitValeur(CRecepteurValeur& recepteur) override;
  void SetValeur(CValeur& valeur) override;
  void SetValeurSelection(const CValeur& valeur, bool bDepuisReinitialisation);
  void SynchroniseOptions();
  void SelectionneOption(int32_t nIndice, bool bParUtilisateur);
  bool bTraiteClavier(ox::KeyEvent& evenement);
  void ReinitialiseValeur(int32_t nMode) override;
  void PositionneOptions(bool bRedessine, bool bForce) override;
  void GetValeurChamp(CValeur& valeur) override;
  void SetValeurChamp(CValeur& valeur) override;
  void SauveValeur() override;
  void BasculeMemorisation();
  void AjouteOptionsMenuXev(CMenu* pclMenu) override;
  bool bTraiteCommandeMenu(UINT nCommande) override;
  bool bAMenuAutomatique() override;
  void ChargeDescriptionType(CFluxMemoire& flux) override;

  // The check-box block, read from and written to the caller's bytes.
  void ImporteBlocInterrupteur(const uint8_t* pOctets, uint32_t nTaille);
  void ExporteBlocInterrupteur(std::vector<uint8_t>& octets);

 private:
  // Gives every option the active state and the check state of the selection, its drawing recomputed.
  void AppliqueSelection(bool bReinitialiseEtats);

  bool m_bAliasInterrupteur = false;
};

#endif  // CONTROLS_SIMPLE_OPTIONS_RADIO_BUTTON_H_
