// CObjetComposante: the component object that pQueryProxy(60) and the description's factory create. Its base
// part, CObjetComposanteBase, keeps the current call context, an error object and two words, and gives the
// neutral answers; the derived part (the drop and drag state of the standard dialogs) completes it.
#ifndef BRIDGE_COMPONENT_COMPONENT_OBJECT_H
#define BRIDGE_COMPONENT_COMPONENT_OBJECT_H

#include <windows.h>

#include <ox220obj/component_object.h>

#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"
#include "core/strings/wide_string.h"

class CChampSaisie;
class CXError;
class IMachineVirtuelle;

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

// The identity record of the process that the component object and the control core keep: the process id, then
// words and texts that the VM reads by index.
struct STIdentiteProcessus {
  uint32_t nProcessus = 0;
  uint32_t anZero[3] = {};
  CChaine sTexte1;
  CChaine sTexte2;
  uint32_t nMot1 = 0;
  CChaine sTexte3;
  uint32_t nMot2 = 0;
  uint32_t nMot3 = 0;
};
void InitIdentiteProcessus(STIdentiteProcessus& identite);

// The component object as the language functions see it: besides the call context and the error object of the
// base, the state that lasts from one call to the next for the program that uses the library. Bodies of language
// functions take it as their first argument (the calling object).
class CObjetComposante : public CObjetComposanteBase {
 public:
  CObjetComposante();
  CObjetComposante(const CObjetComposante&) = delete;
  CObjetComposante& operator=(const CObjetComposante&) = delete;

  // Ends the help resources that the help functions opened and releases the two held objects.
  void OXTHISCALL LibereRessources() override;
  // The address of field 0 to 23 (the VM reads and writes them by index); 0 outside.
  void* OXTHISCALL pGetChamp(int32_t nIndice) override;

  // ---- The running call
  // The VM interface of the running call (word 0 of its context), or null outside a call.
  IMachineVirtuelle* pclGetVM() const;
  // The call handle of the running call (word 4 of its context), or 0.
  OXMOT nGetAppel() const;
  // The running function's index (its number - 1), or -1 outside a call.
  int32_t nGetIndiceFonction() const;

  // ---- Window opening (the window functions)
  // The title of the next window that this object opens, used once.
  CChaine sTitreFenetreEnAttente;
  // The opening context handed to the next window, and whether an opening runs.
  void* pclContexteOuverture = nullptr;
  int32_t bOuvertureEnCours = 0;
  // Counter of the automatic window aliases.
  int32_t nCompteurAlias = 0;

  // ---- Built-in boxes
  // The caption of the next box, used once and emptied by every box.
  CChaine sTitreBoiteEnAttente;
  // The input mask of the next dialog box; flag VAL_NULL marks it used. Owned.
  CValeur* pclMasqueSaisieEnAttente = nullptr;
  // The caption of the check box of the next dialog box, released after every dialog box.
  CChaineVM sLibelleCaseEnAttente;

  // ---- Help resources (the help functions)
  HMODULE hModuleAideHtml = nullptr;
  OXMOT nCookieAideHtml = 0;
  using PFN_AideHtml = HWND(WINAPI*)(HWND, const wchar_t*, UINT, DWORD_PTR);
  PFN_AideHtml pfnAideHtml = nullptr;
  // A hosted help object (released through its slot 2 after its closing slot 1) and its window.
  void* pclAideHebergee = nullptr;
  HWND hFenetreAideHebergee = nullptr;
  // Two objects held for the program (released through slot 2).
  void* apclObjetsGardes[2] = {};

  // ---- Plain-text conversion (the rich-text functions)
  // The hidden rich-text edit that turns this object's rich texts into plain text, and its hidden parent window:
  // made on the first conversion, reused by the next ones and destroyed with the object.
  CChampSaisie* pclSaisieConversion = nullptr;
  HWND hParentConversion = nullptr;

 protected:
  ~CObjetComposante() override;

 private:
  DWORD m_nThreadCreation = 0;
  // The fields that the VM reads and writes by index (see pGetChamp).
  uint32_t m_nChampA = 0;                  // 0
  CChaine m_sChampB;                       // 1
  uint32_t m_anChampsDG[4] = {};           // 2 to 5
  uint32_t m_nChampC = 0;                  // 6
  STIdentiteProcessus m_identite;          // 7 to 13: its fourth to tenth words
  uint32_t m_anChampsHIJ[3] = {};          // 16, 18, 17
  uint64_t m_anChampsKN[4] = {};           // 19 to 22
  CValeur* m_pclValeurDemandee = nullptr;  // 14, made on the first request
  CChaineVM m_sChaineVM;                   // 15
  uint32_t m_nChampO = 0;                  // 23
};

// The description's factory of component objects.
IObjetComposante* OXCDECL pclCreeObjetComposante();

#endif  // BRIDGE_COMPONENT_COMPONENT_OBJECT_H
