// The conditional formatting rules of a control: a rule set holds rules, each made of conditions that must all
// hold and of actions applied when they do (a property gets another value, or a decoration image is shown).
#ifndef CONTROLS_BASE_FORMATTING_RULES_H_
#define CONTROLS_BASE_FORMATTING_RULES_H_

#include <stdint.h>

#include "bridge/values/value.h"
#include "core/containers/growable_array.h"
#include "core/objects/reference_counted.h"

class CActionMef;
class CCibleMef;
class CConditionMef;
class CEffetMef;
class CEffetsMefActifs;
class CListeEffetsMef;
class CFluxMemoire;
class CRegleMef;
class CReglesMef;
class CTampon;

namespace ox {
// Versions written, and the ranges read, of the four records of a rule set.
inline constexpr uint32_t kRuleSetVersion = 1501;
inline constexpr uint32_t kRuleSetNewestReadable = 1601;
inline constexpr uint32_t kRuleVersion = 15201;
inline constexpr uint32_t kRuleNewestReadable = 15301;
inline constexpr uint32_t kConditionVersion = 15401;
inline constexpr uint32_t kConditionNewestReadable = 15501;
inline constexpr uint32_t kActionOldestReadable = 15501;
inline constexpr uint32_t kActionVersion = 15502;  // the first one with the image option
inline constexpr uint32_t kActionNewestReadable = 15601;

// Kinds of a condition and of an action.
enum ConditionKind : int32_t {
  kConditionState = 0,     // the parameter is a state number, 0 to 5
  kConditionProperty = 1,  // the parameter is a property compared with the reference value
};
enum ActionKind : int32_t {
  kActionNone = -1,
  kActionProperty = 0,  // the property gets the action's value
  kActionImage = 1,     // a decoration image is shown; a text value names it
};
// Defaults of a new condition and of a new action.
inline constexpr int32_t kNewConditionState = -1;
inline constexpr int32_t kNewConditionProperty = 1;
inline constexpr int32_t kNewActionProperty = 21;
inline constexpr int32_t kNewActionImageOption = -1;
// The decoration image that an action of kind 1 shows when its value names none.
inline constexpr wchar_t kDefaultDecorationImage[] = L"OmbrixMef_Etoile.png";
// Versions of the four public interfaces.
inline constexpr int32_t kRuleSetInterfaceVersion = 1;
inline constexpr int32_t kRuleInterfaceVersion = 2;
inline constexpr int32_t kConditionInterfaceVersion = 1;
inline constexpr int32_t kActionInterfaceVersion = 1;
}  // namespace ox

// The public interfaces through which the language and other modules edit the rules. Objects that a get or
// create operation answers carry a new reference that the caller releases; an index outside the array answers
// null.
class IConditionMef {
 public:
  virtual int32_t nGetVersionInterface() = 0;
  virtual void AjouteReference() = 0;
  virtual int32_t nLibereReference() = 0;
  virtual CConditionMef* pclObjet() = 0;
  virtual int32_t nGetGenre() = 0;
  virtual int32_t nGetParametre() = 0;
  virtual int32_t nGetOperateur() = 0;
  virtual void GetValeur(CValeur& valeur) = 0;
  virtual void Set(int32_t nGenre, int32_t nParametre, int32_t nOperateur, const CValeur& valeur) = 0;

 protected:
  ~IConditionMef() = default;
};

class IActionMef {
 public:
  virtual int32_t nGetVersionInterface() = 0;
  virtual void AjouteReference() = 0;
  virtual int32_t nLibereReference() = 0;
  virtual CActionMef* pclObjet() = 0;
  virtual int32_t nGetGenre() = 0;
  virtual int32_t nGetParametre() = 0;
  virtual void GetValeur(CValeur& valeur) = 0;
  virtual void Set(int32_t nGenre, const CValeur& parametre, const CValeur& valeur) = 0;

 protected:
  ~IActionMef() = default;
};

class IRegleMef {
 public:
  virtual int32_t nGetVersionInterface() = 0;
  virtual void AjouteReference() = 0;
  virtual int32_t nLibereReference() = 0;
  virtual CRegleMef* pclObjet() = 0;
  virtual IConditionMef* pclGetCondition(int32_t nIndice) = 0;
  virtual IConditionMef* pclCreeCondition() = 0;
  virtual bool bAjouteCondition(IConditionMef* pclCondition) = 0;
  virtual bool bSupprimeCondition(IConditionMef* pclCondition) = 0;
  virtual void SupprimeConditions() = 0;
  virtual IActionMef* pclGetAction(int32_t nIndice) = 0;
  virtual IActionMef* pclCreeAction() = 0;
  virtual bool bAjouteAction(IActionMef* pclAction) = 0;
  virtual bool bSupprimeAction(IActionMef* pclAction) = 0;
  virtual void SupprimeActions() = 0;
  virtual bool bEgale(IRegleMef* pclRegle) = 0;

 protected:
  ~IRegleMef() = default;
};

class IReglesMef {
 public:
  virtual int32_t nGetVersionInterface() = 0;
  virtual void AjouteReference() = 0;
  virtual int32_t nLibereReference() = 0;
  virtual IRegleMef* pclGetRegle(int32_t nIndice) = 0;
  virtual IRegleMef* pclCreeRegle() = 0;
  virtual bool bAjouteRegle(IRegleMef* pclRegle) = 0;
  virtual bool bSupprimeRegle(IRegleMef* pclRegle) = 0;
  virtual void SauveTampon(CTampon& tampon) = 0;
  virtual void ChargeTampon(const CTampon* pTampon) = 0;
  virtual int32_t nGetNbRegles() = 0;

 protected:
  ~IReglesMef() = default;
};

// One condition of a rule: a state test (kind 0) or a property compared with a reference value (kind 1).
class CConditionMef : public CObjetReference, public IConditionMef {
 public:
  CConditionMef();

  int32_t nGetVersionInterface() override { return ox::kConditionInterfaceVersion; }
  void AjouteReference() override { CObjetReference::AjouteReference(); }
  int32_t nLibereReference() override { return Release(); }
  CConditionMef* pclObjet() override { return this; }
  int32_t nGetGenre() override { return m_nGenre; }
  // The state number for kind 0, the property for kind 1, 0 for another kind.
  int32_t nGetParametre() override;
  int32_t nGetOperateur() override { return m_nOperateur; }
  void GetValeur(CValeur& valeur) override { valeur.Affecte(m_valeur); }
  void Set(int32_t nGenre, int32_t nParametre, int32_t nOperateur, const CValeur& valeur) override;

  // Equal kinds and parameters, and for kind 1 equal operators and values by the virtual machine's equality.
  bool bEgale(CConditionMef& autre);
  // -1, 0 or 1: by kind, parameter, then for kind 1 by operator and value.
  int32_t nCompare(CConditionMef& autre);
  // Whether the condition holds for the target; a read, conversion or comparison that fails makes it false.
  bool bEvalue(CCibleMef& cible) const;
  // Kind 1: the property read, compared with the reference converted to the type read.
  bool bEvalueComparaison(CCibleMef& cible) const;

  void Sauve(CFluxMemoire& flux) const;
  void Charge(CFluxMemoire& flux);

 private:
  int32_t m_nGenre = ox::kConditionState;
  int32_t m_nEtat = ox::kNewConditionState;
  int32_t m_nPropriete = ox::kNewConditionProperty;
  int32_t m_nOperateur = 0;
  CValeur m_valeur;
};

// One action of a rule: a property given a value (kind 0) or a decoration image (kind 1).
class CActionMef : public CObjetReference, public IActionMef {
 public:
  CActionMef();

  int32_t nGetVersionInterface() override { return ox::kActionInterfaceVersion; }
  void AjouteReference() override { CObjetReference::AjouteReference(); }
  int32_t nLibereReference() override { return Release(); }
  CActionMef* pclObjet() override { return this; }
  int32_t nGetGenre() override { return m_nGenre; }
  // The property for kind 0, the image option for kind 1, -1 for another kind.
  int32_t nGetParametre() override;
  void GetValeur(CValeur& valeur) override { valeur.Affecte(m_valeur); }
  // The parameter is read as an integer; kind 1 keeps the value it had.
  void Set(int32_t nGenre, const CValeur& parametre, const CValeur& valeur) override;
  // The effect of the action on the target (one reference for the caller), or null for none.
  CEffetMef* pclCreeEffet(CCibleMef* cible) const;
  bool bEstImage() const;

  void Sauve(CFluxMemoire& flux) const;
  void Charge(CFluxMemoire& flux);

 private:
  int32_t m_nGenre = ox::kActionNone;
  int32_t m_nPropriete = ox::kNewActionProperty;
  int32_t m_nOptionImage = ox::kNewActionImageOption;
  CValeur m_valeur;
};

// A rule: conditions that must all hold, and the actions applied when they do. Two rules are equal when they
// hold equal conditions, in any order; their actions are not compared.
class CRegleMef : public CObjetReference, public IRegleMef {
 public:
  CRegleMef() = default;
  ~CRegleMef() override;

  int32_t nGetVersionInterface() override { return ox::kRuleInterfaceVersion; }
  void AjouteReference() override { CObjetReference::AjouteReference(); }
  int32_t nLibereReference() override { return Release(); }
  CRegleMef* pclObjet() override { return this; }
  IConditionMef* pclGetCondition(int32_t nIndice) override;
  IConditionMef* pclCreeCondition() override;
  // Refuses a condition equal to one the rule holds.
  bool bAjouteCondition(IConditionMef* pclCondition) override;
  bool bSupprimeCondition(IConditionMef* pclCondition) override;
  void SupprimeConditions() override;
  IActionMef* pclGetAction(int32_t nIndice) override;
  IActionMef* pclCreeAction() override;
  bool bAjouteAction(IActionMef* pclAction) override;
  // Removes the very object given, not an equal one.
  bool bSupprimeAction(IActionMef* pclAction) override;
  void SupprimeActions() override;
  bool bEgale(IRegleMef* pclRegle) override;
  // True when the rule has conditions and all of them hold.
  bool bConditionsVraies(CCibleMef& cible) const;
  void CreeEffets(CCibleMef* cible, CListeEffetsMef& effets) const;
  // Shows the image actions of the rule, its conditions untested.
  void AfficheImages(CCibleMef* cible) const;

  int32_t nGetNbConditions() const { return m_tabConditions.nNombre(); }

  void Sauve(CFluxMemoire& flux) const;
  void Charge(CFluxMemoire& flux);

 private:
  CTableau<CConditionMef*> m_tabConditions{8};  // one reference each
  CTableau<CActionMef*> m_tabActions{8};        // one reference each
};

// The rule set of a control, evaluated in order. The control layer also knows it as its decoration list
// (`CListeDecorations`): the decorations that a control shows are those of its formatting rules.
class CReglesMef : public CObjetReference, public IReglesMef {
 public:
  CReglesMef() = default;
  ~CReglesMef() override;

  int32_t nGetVersionInterface() override { return ox::kRuleSetInterfaceVersion; }
  void AjouteReference() override { CObjetReference::AjouteReference(); }
  int32_t nLibereReference() override { return Release(); }
  IRegleMef* pclGetRegle(int32_t nIndice) override;
  IRegleMef* pclCreeRegle() override;
  // Refuses a rule equal to one the set holds, and a null one.
  bool bAjouteRegle(IRegleMef* pclRegle) override;
  bool bSupprimeRegle(IRegleMef* pclRegle) override;
  void SauveTampon(CTampon& tampon) override;
  // An empty or missing buffer changes nothing.
  void ChargeTampon(const CTampon* pTampon) override;
  int32_t nGetNbRegles() override { return m_tabRegles.nNombre(); }

  void Vide();
  // Puts in force the effects of every rule whose conditions hold, keeping the values that the effects already
  // in force recorded, and takes back those that no rule asks for any more.
  void Evalue(CCibleMef* cible, CEffetsMefActifs& enregistrement);
  static void ReconcilieEffets(CEffetsMefActifs& enregistrement, CListeEffetsMef& nouveaux);
  void AfficheImages(CCibleMef* cible);
  void Sauve(CFluxMemoire& flux) const;
  // Replaces the rules with those read. A record refused midway raises its error; the rules read before it
  // stay in the set.
  void Charge(CFluxMemoire& flux);

 private:
  CTableau<CRegleMef*> m_tabRegles{8};  // one reference each
};

using CListeDecorations = CReglesMef;

#endif  // CONTROLS_BASE_FORMATTING_RULES_H_
