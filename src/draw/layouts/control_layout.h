// CDispositionChamps: one alternative layout of a window's controls. It keeps, for each control it concerns, the
// property values that the layout gives it (its place, size, visibility, anchoring), the window size it is meant
// for, and its saved record; its layout set applies it when the window's size calls for it.
#ifndef DRAW_LAYOUTS_CONTROL_LAYOUT_H_
#define DRAW_LAYOUTS_CONTROL_LAYOUT_H_

#include <stdint.h>

#include <functional>

#include <ox220obj/layout_interface.h>

#include "bridge/values/value.h"
#include "core/containers/growable_array.h"
#include "core/objects/reference_counted.h"
#include "core/strings/wide_string.h"

class CChamp;
class CFluxMemoire;
class CListeAgencements;

namespace ox {
class IHoteAgencements;

// The version of the layout's record as written; older ones are read.
inline constexpr uint32_t kVersionDisposition = 6;
// From this version on the record carries the two further words, the closing block, and `nOptions` in place of
// the old kind word.
inline constexpr uint32_t kVersionDispositionMots = 2;
inline constexpr uint32_t kVersionDispositionBloc = 3;
inline constexpr uint32_t kVersionDispositionOptions = 6;
inline constexpr int32_t kModeAnimationDefaut = 2;

// Keys of a layout's values.
enum CleDisposition : int32_t {
  kCleX = 30,
  kCleY = 31,
  kCleLargeur = 32,
  kCleHauteur = 33,
  kCleAncrage = 47,
  kCleVisible = 74,
  kCleTauxDeplacementX = 92,
  kCleTauxLargeur = 93,
  kCleTauxDeplacementY = 94,
  kCleTauxHauteur = 95,
  kCleDescription = 284,  // the control's description, as a byte buffer
};
// The control property that a key sets.
int32_t nProprieteDeCle(int32_t nCle);
}  // namespace ox

// One value of a layout: a key and what it gives.
struct CValeurCle {
  int32_t nCle = 0;
  CValeur valeur;
};

// The values of one control. The control is null for a record read from a stream and not yet bound.
struct CValeursChamp {
  CValeursChamp() : tabValeurs(20) {}
  CValeursChamp(const CValeursChamp&) = delete;
  CValeursChamp& operator=(const CValeursChamp&) = delete;
  ~CValeursChamp();
  void Lie(CChamp* pclNouveau);
  CValeurCle* pclCherche(int32_t nCle) const;

  CChamp* pclChamp = nullptr;  // one reference held
  uint64_t nIdentifiant = 0;
  CTableau<CValeurCle*> tabValeurs;  // owned
};

class CDispositionChamps : public CObjetReference, public CInterfaceDisposition {
 public:
  CDispositionChamps(ox::IHoteAgencements* pclHote, CListeAgencements* pclGestionnaire);

  // CInterfaceDisposition.
  void OXSTDCALL AjouteReference() override { CObjetReference::AjouteReference(); }
  int32_t OXSTDCALL Release() override { return CObjetReference::Release(); }
  const wchar_t* OXSTDCALL pszGetNom() override { return m_sNom.pszOuVide(); }
  void OXSTDCALL SetNom(const wchar_t* pszNom) override { m_sNom.Affecte(pszNom); }
  void OXSTDCALL Applique() override;
  void OXSTDCALL SetValeur(CObjet* pclChamp, int32_t nCle, const CValeur* pValeur) override;
  int32_t OXSTDCALL nGetNbValeurs(CObjet* pclChamp) override;
  OXBOOL OXSTDCALL GetValeur(CObjet* pclChamp, int32_t nIndice, int32_t* pnCle, CValeur* pValeur) override;
  void* OXSTDCALL pclGetGestionnaire() override { return m_pclGestionnaire; }
  void OXSTDCALL SetTailleReference(int32_t nLargeur, int32_t nHauteur) override;
  void OXSTDCALL GetTailleReference(int32_t* pnLargeur, int32_t* pnHauteur) override;
  void OXSTDCALL SetModeAnimation(int32_t nMode) override { m_nModeAnimation = nMode; }
  int32_t OXSTDCALL nGetModeAnimation() override { return m_nModeAnimation; }
  int32_t OXSTDCALL nGetDpi() override { return m_nDpi; }
  void OXSTDCALL GetParametres(ParametresDisposition* pParametres) override;
  void OXSTDCALL SetOptions(int32_t nOptions) override { m_nOptions = nOptions; }
  int32_t OXSTDCALL nGetOptions() override { return m_nOptions; }

  // The layout fits a window of that size (at the window's DPI): it has no reference width, or its reference
  // size scaled to the window's DPI is not larger on either side.
  bool bTient(int32_t nLargeur, int32_t nHauteur) const;
  // A square reference size counts as landscape.
  bool bPaysage() const { return m_nHauteur <= m_nLargeur; }
  // Binds every record to the control of its identifier, then sorts the records by control.
  void Lie();
  // The visitor gets (control, value) for every value of every bound record.
  void Parcourt(const std::function<void(CChamp&, CValeurCle&)>& visiteur) const;
  void SupprimeValeur(CChamp* pclChamp, int32_t nCle);
  // Drops the control's record.
  void SupprimeChamp(CChamp* pclChamp);
  // Drops the record at the place, bound to its control or not.
  void SupprimeEntree(int32_t nIndice);
  // The control's anchoring value (key 47), when the layout has one.
  bool pclGetValeurAncrage(CChamp* pclChamp, CValeur& valeur) const;
  CValeursChamp* pclChercheChamp(CChamp* pclChamp) const;
  // Adds an empty record for the control when there is none; answers the record.
  CValeursChamp& AjouteChamp(CChamp* pclChamp);

  void Ecrit(CFluxMemoire& flux) const;
  void Lit(CFluxMemoire& flux);

  int32_t nGetLargeur() const { return m_nLargeur; }
  int32_t nGetHauteur() const { return m_nHauteur; }
  // The reference size at 96 DPI, as stored (without the frame).
  void SetTaille96(int32_t nLargeur, int32_t nHauteur) {
    m_nLargeur = nLargeur;
    m_nHauteur = nHauteur;
  }
  int32_t nGetNbChamps() const { return m_tabChamps.nNombre(); }
  CValeursChamp* pclGetChamp(int32_t nIndice) const {
    return nIndice >= 0 && nIndice < m_tabChamps.nNombre() ? m_tabChamps[nIndice] : nullptr;
  }
  bool bTrie() const { return m_bTrie; }
  void SetGestionnaire(CListeAgencements* pclGestionnaire) { m_pclGestionnaire = pclGestionnaire; }
  void SetHote(ox::IHoteAgencements* pclHote) { m_pclHote = pclHote; }

 protected:
  ~CDispositionChamps() override;

 private:
  // The index at which a record for the control is or would be, by binary search on the control pointer.
  int32_t nPlace(CChamp* pclChamp, bool& bTrouve) const;
  void AppliqueValeurs(CChamp& champ, const CValeursChamp& valeurs, bool bFenetre);
  bool bSuspendAncrage(CChamp& champ, const CValeursChamp& valeurs) const;

  CChaine m_sNom;
  int32_t m_nLargeur = 0;  // 96 DPI, without the frame; 0 = no reference width
  int32_t m_nHauteur = 0;
  int32_t m_nOptions = 0;
  int32_t m_nReserve = 0;
  int32_t m_nDpi = 96;
  int32_t m_nMot1 = 0;
  int32_t m_nMot2 = 0;
  int32_t m_nModeAnimation = ox::kModeAnimationDefaut;
  CTableau<CValeursChamp*> m_tabChamps;  // owned
  IObjetCompte* m_pclLien = nullptr;     // released at destruction
  ox::IHoteAgencements* m_pclHote;
  CListeAgencements* m_pclGestionnaire;
  bool m_bTrie = true;
};

#endif  // DRAW_LAYOUTS_CONTROL_LAYOUT_H_
