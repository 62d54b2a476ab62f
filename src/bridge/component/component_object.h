// CObjetComposante: the component object that pQueryProxy(60) and the description's factory create. Its base
// part, CObjetComposanteBase, keeps the current call context, an error object and two words, and gives the
// neutral answers; the derived part (the drop and drag state of the standard dialogs) completes it.
#ifndef BRIDGE_COMPONENT_COMPONENT_OBJECT_H
#define BRIDGE_COMPONENT_COMPONENT_OBJECT_H

#include <windows.h>

#include <ox220obj/component_object.h>

class CXError;

class CObjetComposanteBase : public IObjetComposante {
 public:
  CObjetComposanteBase();

  int32_t OXTHISCALL nValeur7() override { return 7; }
  int32_t OXTHISCALL nValeur2() override { return 2; }
  int32_t OXTHISCALL nValeur1() override { return 1; }
  void OXTHISCALL Neutre3() override {}
  void OXTHISCALL Neutre4() override {}
  void OXTHISCALL Neutre5() override {}
  int32_t OXTHISCALL nDetruitObjet(IObjetComposante* pObjet) override;
  int32_t OXTHISCALL nNeutre7(OXMOT, OXMOT) override { return 0; }
  void OXTHISCALL Neutre8(OXMOT) override {}
  int32_t OXTHISCALL nNeutre9(OXMOT) override { return -1; }
  int32_t OXTHISCALL nNeutre10(OXMOT) override { return -1; }
  int32_t OXTHISCALL nNeutre11(OXMOT) override { return -1; }
  void OXTHISCALL Neutre12(OXMOT, OXMOT, OXMOT) override {}
  void OXTHISCALL Neutre13(OXMOT, OXMOT, OXMOT) override {}
  const wchar_t* OXTHISCALL pszTexteVide() override { return L""; }
  CXError* OXTHISCALL pclGetErreur() override { return m_pclErreur; }
  void OXTHISCALL SetMot(OXMOT nMot) override { m_nMot = nMot; }
  int32_t OXTHISCALL nAppelle28(IObjetComposante* pObjet) override { return pObjet->nValeur28(); }
  void OXTHISCALL Appelle29(IObjetComposante* pObjet) override { pObjet->LibereRessources(); }
  int32_t OXTHISCALL nSetOption(int32_t nOption, OXMOT nValeur) override;
  OXMOT OXTHISCALL nInfoComposante(int32_t nChamp, int32_t nIndice) override;
  CContexteAppel* OXTHISCALL pclSetContexteAppel(CContexteAppel* pContexte) override;
  void* OXTHISCALL pExecuteChamp(CContexteAppel* pContexte) override;
  OXBOOL OXTHISCALL bExecute(CContexteAppel* pContexte) override;
  void OXTHISCALL Appelle32(OXMOT nValeur) override { Execute32(nValeur); }
  void OXTHISCALL Neutre25() override {}
  void OXTHISCALL Neutre26() override {}
  void OXTHISCALL Detruit(uint32_t nFlags) override;
  int32_t OXTHISCALL nValeur28() override { return 1; }
  void OXTHISCALL LibereRessources() override {}
  void* OXTHISCALL pGetChamp(int32_t) override { return nullptr; }
  void OXTHISCALL Execute31(OXMOT, OXMOT) override {}
  void OXTHISCALL Execute32(OXMOT) override {}

  CContexteAppel* pclContexteAppel() const { return m_pclContexte; }
  OXMOT nOption() const { return m_nOption; }

 protected:
  virtual ~CObjetComposanteBase();

 private:
  CContexteAppel* m_pclContexte = nullptr;
  CXError* m_pclErreur = nullptr;  // one reference held
  OXMOT m_nMot = 0;
  OXMOT m_nOption = 0;
  DWORD m_nThreadAppel = 0;
};

// TODO(dialogs): the derived component object, with its drop and drag fields.
class CObjetComposante : public CObjetComposanteBase {};

// The description's factory of component objects.
IObjetComposante* OXCDECL pclCreeObjetComposante();

#endif  // BRIDGE_COMPONENT_COMPONENT_OBJECT_H
