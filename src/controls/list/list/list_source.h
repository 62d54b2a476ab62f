// What a list box answers for its browsing binding: the list's target of its data binding, kept by the list.
#ifndef CONTROLS_LIST_LIST_LIST_SOURCE_H_
#define CONTROLS_LIST_LIST_LIST_SOURCE_H_

#include <stdint.h>

#include "bridge/values/value.h"
#include "controls/base/data/browsing_binding.h"
#include "core/containers/growable_array.h"

class CChampListe;

// `CChampListe::m_bChargementEnCours` while `ChargeLignesJusqua` reads the rows up to a row: each row is only
// counted as it comes, and the count, the layout and the caption are applied once, at the end.
inline constexpr int32_t kChargementEnBloc = 2;

namespace ox {
// The grow step of a list's row records for the count they hold: bigger as they grow, so that a fill of n rows,
// by a program or from a source, copies the records a bounded number of times.
void FixePasLignes(CTableau<RowRecord>& lignes);
}  // namespace ox

// The list box as its binding's list and owner: the source and its items, the rows read into memory rows
// (content mode 2) or into the binding's window of records (1) or from a variable (3), each row's text made from
// the displayed item. Derived lists keep it: their own rows come through the list's operations.
class CCibleParcoursListe : public ox::BoundList, public CProprietaireLiaison {
 public:
  explicit CCibleParcoursListe(CChampListe& liste) : m_liste(liste) {}
  virtual ~CCibleParcoursListe() = default;

  // ox::BoundList
  CChamp& Champ() override;
  CProprietaireLiaison& Proprietaire() override { return *this; }
  int32_t nGetModeContenu() override;
  const wchar_t* pszGetSourceListe(int64_t nLigne) override;
  void SetSourceListe(const wchar_t* pszSource) override;
  void LitValeurs(CTableauValeurs& valeurs, CContexteQF* pclContexte) override;
  void* pCreeDonnees(CTableauValeurs& valeurs) override;
  ox::RowRecord* pclGetLigne(int64_t nLigne) override;
  int64_t nGetNbLignes() override;
  bool bLigneSupplementaire() override;
  bool bChargeADemande() override { return false; }
  int64_t nGetLimiteEnregistrements() override;
  bool bChargeToutMaintenant() override;
  bool bFiltreLignes() override { return false; }
  int32_t nJugeValeurs(CTableauValeurs& /*valeurs*/) override { return ox::kFilterKeep; }
  int32_t nGetColonneTri(const wchar_t* /*pszRubrique*/) override { return -1; }
  void Trie(const wchar_t* /*pszRubrique*/, int32_t /*nSens*/) override {}
  bool bOrdrePropre() override { return false; }
  bool bOrdreTransmissible(const wchar_t* /*pszRubrique*/) override { return true; }
  void PrepareOrdre(const wchar_t* /*pszRubrique*/) override {}
  void AppliqueOrdre(const wchar_t* /*pszRubrique*/, int32_t /*nSens*/) override {}
  void EchangeLignes(int64_t nLigne1, int64_t nLigne2) override;
  int64_t nInsereDonnees(int64_t nLigne, void* pDonnees, int32_t nPosition) override;
  void RemplaceDonnees(int64_t nLigne, void* pDonnees) override;
  void SupprimeLigneMemoire(int64_t nLigne) override;
  void LibereLigne(ox::RowRecord& ligne, int32_t nDrapeau) override;
  void RedessineLigne(int64_t nLigne, int32_t nColonne, uint32_t nDrapeaux) override;
  bool bRemplaceEnregistrement(ox::RowRecord& /*ligne*/, void* /*pDonnees*/) override { return false; }
  void RemplaceEnregistrement(int64_t /*nLigne*/, CEntreeParcours& /*entree*/, int32_t /*nDrapeau*/) override {}
  void EnregistrementRemplace(int64_t nLigne) override;
  void PrepareRelecture(int64_t /*nLigne*/) override {}
  void ChargeBlocSuivant() override;
  void ReinitialiseAffichage() override {}
  void VideAvantRemplissage() override;
  void TraiteLigne(ox::RowRecord& /*ligne*/, intptr_t /*nMot1*/, intptr_t /*nMot2*/) override {}
  int64_t nGetLigneCourante() override;
  int64_t nGetLigneForcee() override;
  int32_t nGetDrapeauLigneForcee() override { return 0; }
  int64_t nGetNbEnregistrementsPropre() override { return -1; }
  int32_t nGetSens() override;
  const wchar_t* pszGetRubriqueParcours() override;
  const wchar_t* pszGetRubriqueFiltre() override { return L""; }
  bool bFiltreSurRubrique() override { return false; }
  int32_t nGetTailleBloc() override;
  void SetCapacite(int64_t /*nCapacite*/) override {}
  bool bAccepteRelectureDerniere() override { return false; }
  bool& bChargementEnCours() override { return m_bChargement; }
  const wchar_t* pszGetNomVisible() override;
  bool bACodeEvenement(int32_t /*nEvenement*/) override { return false; }
  bool bFenetreOccupee() override { return false; }
  bool bExecuteFiltre(bool& bRetour, int32_t& /*nRetour*/, CXError& /*erreur*/) override {
    bRetour = false;
    return true;
  }

  // CProprietaireLiaison
  int32_t nGetEcritureAuto() override { return 0; }  // a list box writes nothing back
  bool bSourceVariable() override;
  int64_t nGetNbLignesMax() override;
  int32_t nGetNbValeurs() override;
  int64_t nAjouteLigne(CTableauValeurs& valeurs, int32_t nValeurs, int32_t nPosition, intptr_t nElement) override;
  bool bMajLigne(int64_t nLigne, CTableauValeurs& valeurs, int32_t nValeurs, int32_t nPosition,
                 intptr_t nElement) override;
  const wchar_t* pszGetSource(int64_t nLigne1, int64_t nLigne2) override;
  const wchar_t* pszGetRubrique() override { return pszGetRubriqueParcours(); }
  bool bOrdreInverse() override { return nGetSens() != 0; }
  bool bAccepteContexte(CContexteQF* pclContexte) override;
  void LitEnregistrement(CContexteQF* pclContexte, CTableauValeurs& valeurs, int32_t nValeurs,
                         int32_t nOption) override;
  bool bEcritEnregistrement(CContexteQF* /*pclContexte*/, int64_t /*nLigne*/, CXError* /*pclErreur*/) override {
    return false;
  }
  int32_t nGetPositionLigne(int64_t nLigne, int32_t& nPosition) override;
  bool bModifieEnregistrement(CContexteQF* /*pclContexte*/, const wchar_t* /*pszSource*/) override { return false; }
  bool bAjouteEnregistrement(CContexteQF* /*pclContexte*/, const wchar_t* /*pszSource*/) override { return false; }
  bool bSupprimeEnregistrement(CContexteQF* /*pclContexte*/, const wchar_t* /*pszSource*/) override { return false; }
  bool bParcoursEtendu() override { return false; }
  bool bExigeParcoursEtendu() override { return false; }
  // The runtime of the list's window, through which its variable is found and walked; null outside one.
  IMachineVirtuelle* pclGetMachine() override;
  const wchar_t* pszGetNomChamp() override;
  bool bDebutElement(void* /*pElement*/, CXError* /*pclErreur*/) override { return true; }
  void FinElement() override {}
  bool bLitElement(CTableauValeurs& valeurs, int32_t nValeurs, void* pElement, CXError* pclErreur) override;
  bool bLieElementLigne(int64_t nLigne, void* pElement, CXError* pclErreur) override;
  bool bEcritLigneElement(int64_t /*nLigne*/, void* /*pElement*/, CXError* /*pclErreur*/) override { return false; }
  int32_t nGetElementLigne(int64_t nLigne, void*& pElement) override;
  CDescriptionHierarchie* pclGetDescriptionHierarchie() override { return nullptr; }
  void SignaleErreur(int32_t nMode, uint32_t nNumero, ox::MessageArguments arguments) override;
  COXUnknown* pclGetObjetLiaison() override { return nullptr; }

 private:
  CChampListe& m_liste;
  CValeur m_valMemoriseeLue;  // the stored item of the record read last, for the memory row made from it
  bool m_bChargement = false;
};

#endif  // CONTROLS_LIST_LIST_LIST_SOURCE_H_
