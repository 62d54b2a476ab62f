// CActionEnregistree: the record of one user action that a control hands to the application's action recorder.
#ifndef CONTROLS_SIMPLE_OPTIONS_RECORDED_ACTION_H_
#define CONTROLS_SIMPLE_OPTIONS_RECORDED_ACTION_H_

#include <stdint.h>

#include "bridge/values/value.h"
#include "core/strings/wide_string.h"

class CChamp;

namespace ox {
// The kinds of recorded actions of the option controls.
inline constexpr int32_t kRecordedRadioSelection = 13;
inline constexpr int32_t kRecordedCheckBoxToggle = 14;
}  // namespace ox

// A user action: its kind, the control it was made on and a value, the index of the option it touched. It is
// built on the caller's stack, handed to the recorder (`IEnregistreurActions::EnregistreAction`), which copies what
// it keeps, and destroyed at once. The recorder reads it through these operations only.
class CActionEnregistree {
 public:
  CActionEnregistree(int32_t nGenre, CChamp* pclChamp, int32_t nIndice);
  virtual ~CActionEnregistree();
  CActionEnregistree(const CActionEnregistree&) = delete;
  CActionEnregistree& operator=(const CActionEnregistree&) = delete;

  int32_t nGetGenre() const { return m_nGenre; }
  // The control's interface object, with one reference on the control that the caller owns, and the control's
  // name; none without a control.
  void* pclGetInterfaceChamp() const;
  const wchar_t* pszGetNomChamp() const;
  const CValeur& GetValeur() const { return m_valeur; }
  // The control's full name, asked of the control once and then kept; the empty text without one.
  const wchar_t* pszGetNomComplet();
  // The data that a kind of record adds; none for this one.
  virtual const void* pGetDonnees() const { return nullptr; }
  // Three answers that the recorder may ask for: the first is always true, the other two false.
  bool bReponse1() const { return true; }
  bool bReponse2() const { return false; }
  bool bReponse3() const { return false; }

 private:
  int32_t m_nGenre;
  CChamp* m_pclChamp;
  CChaine m_sNomComplet;
  bool m_bNomLu = false;
  CValeur m_valeur;
};

// A check box's toggle: the record adds the option's new check state.
class CActionBascule : public CActionEnregistree {
 public:
  // What `pGetDonnees` points to.
  struct Donnees {
    int32_t nNouvelEtat;
  };
  CActionBascule(CChamp* pclChamp, int32_t nIndice, int32_t nNouvelEtat)
      : CActionEnregistree(ox::kRecordedCheckBoxToggle, pclChamp, nIndice), m_donnees{nNouvelEtat} {}
  const void* pGetDonnees() const override { return &m_donnees; }

 private:
  Donnees m_donnees;
};

// Hands the action to the application's recorder when there is one.
void EnregistreActionUtilisateur(CActionEnregistree& action);

#endif  // CONTROLS_SIMPLE_OPTIONS_RECORDED_ACTION_H_
