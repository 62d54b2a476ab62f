// The pages of an internal-window control bound to a data source: one page per record, read a few at a time, each
// page keeping the saved position of its record so that turning to it makes that record current.
#ifndef CONTROLS_CONTAINER_INTERNAL_WINDOW_BINDING_H_
#define CONTROLS_CONTAINER_INTERNAL_WINDOW_BINDING_H_

#include <stdint.h>

#include "controls/base/data/source_binding.h"

class CChampFenInterne;

// What a paged internal window answers to the binding that reads its pages' records: every record read becomes
// a page of the control's window name holding the record's saved position; no value is read or written back.
class CProprietairePagesFenInterne : public CProprietaireLiaison {
 public:
  explicit CProprietairePagesFenInterne(CChampFenInterne& champ) : m_champ(champ) {}

  int32_t nGetEcritureAuto() override { return 0; }
  bool bSourceVariable() override { return false; }
  // The records read at once: the first one and this many after it.
  int64_t nGetNbLignesMax() override;
  int32_t nGetNbValeurs() override { return 0; }
  int64_t nAjouteLigne(CTableauValeurs& valeurs, int32_t nValeurs, int32_t nPosition, intptr_t nElement) override;
  bool bMajLigne(int64_t nLigne, CTableauValeurs& valeurs, int32_t nValeurs, int32_t nPosition,
                 intptr_t nElement) override;
  const wchar_t* pszGetSource(int64_t nLigne1, int64_t nLigne2) override;
  // The sort key without the "-" that asks for the descending order.
  const wchar_t* pszGetRubrique() override;
  bool bOrdreInverse() override;
  bool bAccepteContexte(CContexteQF* /*pclContexte*/) override { return true; }
  void LitEnregistrement(CContexteQF*, CTableauValeurs&, int32_t, int32_t) override {}
  bool bEcritEnregistrement(CContexteQF*, int64_t, CXError*) override { return false; }
  int32_t nGetPositionLigne(int64_t nLigne, int32_t& nPosition) override;
  bool bModifieEnregistrement(CContexteQF*, const wchar_t*) override { return false; }
  bool bAjouteEnregistrement(CContexteQF*, const wchar_t*) override { return false; }
  bool bSupprimeEnregistrement(CContexteQF*, const wchar_t*) override { return false; }
  bool bParcoursEtendu() override { return false; }
  bool bExigeParcoursEtendu() override { return false; }
  IMachineVirtuelle* pclGetMachine() override;
  const wchar_t* pszGetNomChamp() override;
  bool bDebutElement(void*, CXError*) override { return true; }
  void FinElement() override {}
  bool bLitElement(CTableauValeurs&, int32_t, void*, CXError*) override { return false; }
  bool bLieElementLigne(int64_t, void*, CXError*) override { return false; }
  bool bEcritLigneElement(int64_t, void*, CXError*) override { return false; }
  int32_t nGetElementLigne(int64_t, void*& pElement) override {
    pElement = nullptr;
    return -1;
  }
  CDescriptionHierarchie* pclGetDescriptionHierarchie() override { return nullptr; }
  void SignaleErreur(int32_t nMode, uint32_t nNumero, ox::MessageArguments arguments) override;
  COXUnknown* pclGetObjetLiaison() override { return nullptr; }

 private:
  CChampFenInterne& m_champ;
};

#endif  // CONTROLS_CONTAINER_INTERNAL_WINDOW_BINDING_H_
