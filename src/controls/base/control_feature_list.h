// The optional features that a control type describes: numbered entries with a label and a picture, each of
// which the end user can switch on or off for a control. The control holds the on and off state; the list asks
// and tells it, and saves the features that are off as the set of members they block.
#ifndef CONTROLS_BASE_CONTROL_FEATURE_LIST_H_
#define CONTROLS_BASE_CONTROL_FEATURE_LIST_H_

#include <stdint.h>

#include "bridge/context/feature_set.h"
#include "core/containers/growable_array.h"
#include "core/objects/reference_counted.h"
#include "core/strings/wide_string.h"
#include "draw/images/image_parameters.h"

class CFluxMemoire;
class ICompagnonImage;
class IImagePeintre;

namespace ox {
// The state record of a list.
inline constexpr uint32_t kFeatureListVersion = 140202;  // the first that lists members 64 to 127
inline constexpr uint32_t kFeatureListOldestReadable = 140201;
inline constexpr uint32_t kFeatureListNewestReadable = 140301;
inline constexpr int32_t kFeatureListGrowStep = 20;

// Who holds the on and off state of a control's features: the control itself, or a standalone list.
class IEtatFonctionnalites {
 public:
  virtual bool bFonctionnaliteActive(int32_t nNumero) = 0;
  virtual void SetFonctionnaliteActive(int32_t nNumero, bool bActive) = 0;

 protected:
  ~IEtatFonctionnalites() = default;
};

// One row of a control type's table of features; the table ends with a number 0.
struct FeatureRow {
  int32_t nNumero;
  uint32_t nTexteHote;       // 0 for no label
  uint32_t nRessourceImage;  // 0 for no picture
};
}  // namespace ox

// One feature of a control: its number (the key of the entry), label and picture. Whether it is on is asked of
// the state holder, and is true when there is none.
class CFonctionnaliteChamp : public CObjetReference {
 public:
  CFonctionnaliteChamp(ox::IEtatFonctionnalites* pclEtat, int32_t nNumero);
  ~CFonctionnaliteChamp() override;

  int32_t nGetNumero() const { return m_nNumero; }
  const wchar_t* pszGetLibelle() const { return m_sLibelle.pszOuVide(); }
  void SetLibelle(const wchar_t* pszLibelle) { m_sLibelle.Affecte(pszLibelle); }
  uint32_t nGetRessourceImage() const { return m_nRessourceImage; }
  // The picture's companion object; null without a picture.
  ICompagnonImage* pclGetImage();
  // The picture with a reference; null without one.
  IImagePeintre* pclGetObjetImage();
  bool bEstActive();
  void SetActive(bool bActive);
  // Loads the picture from this library's resources, releasing the previous one.
  void ChargeImage(uint32_t nRessource);

 private:
  ox::IEtatFonctionnalites* m_pclEtat;  // not owned
  int32_t m_nNumero;
  CChaine m_sLibelle;
  uint32_t m_nRessourceImage = 0;
  CParamImage m_parametres;
  IImagePeintre* m_pclImage = nullptr;  // one reference
};

// The features of one control, in the order of the type's table. The blocked members are those of the features
// that are off, computed when the list is saved.
class CListeFonctionnalitesChamp : public CObjetReference, public ox::IEtatFonctionnalites {
 public:
  explicit CListeFonctionnalitesChamp(ox::IEtatFonctionnalites* pclEtat);
  ~CListeFonctionnalitesChamp() override;

  // The list of a control type's table for the state holder; null without a table or a holder.
  static CListeFonctionnalitesChamp* pclConstruit(const ox::FeatureRow* pTable, ox::IEtatFonctionnalites* pclEtat);

  CFonctionnaliteChamp* pclAjoute(int32_t nNumero);
  CFonctionnaliteChamp* pclCherche(int32_t nNumero) const;
  void Supprime(int32_t nNumero);
  // Appends to the other list a copy of each entry whose number it lacks.
  void Complete(CListeFonctionnalitesChamp& autre) const;
  void Copie(CListeFonctionnalitesChamp& autre) const;
  // A new standalone list holding copies of every entry, and the on and off state itself.
  CListeFonctionnalitesChamp* pclClone() const;
  int32_t nGetNombre() const { return m_tabEntrees.nNombre(); }
  // The i-th entry with a reference, null outside the list.
  CFonctionnaliteChamp* pclGetEntree(int32_t i) const;

  // The members blocked by the entries that are off.
  const CEnsemble128& pclEnsembleBloque();
  // Every entry is on exactly when its members miss the set.
  void Applique(const CEnsemble128& ensemble);

  // The state record; loading an empty buffer does nothing. A record of another version range raises
  // 10014 or 10084.
  void Sauve(CTampon& tampon);
  void Charge(const void* pOctets, uint32_t nTaille);

  // The standalone list's own state.
  bool bFonctionnaliteActive(int32_t nNumero) override;
  void SetFonctionnaliteActive(int32_t nNumero, bool bActive) override;

 private:
  CFonctionnaliteChamp* pclAjouteCopie(const CFonctionnaliteChamp& source);

  ox::IEtatFonctionnalites* m_pclEtat;  // not owned; this list itself when standalone
  CTableau<CFonctionnaliteChamp*> m_tabEntrees{ox::kFeatureListGrowStep};  // owned
  CEnsemble128 m_ensembleBloque;
};

#endif  // CONTROLS_BASE_CONTROL_FEATURE_LIST_H_
