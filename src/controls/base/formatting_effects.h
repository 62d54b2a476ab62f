// What a control's formatting rules do to what they format: the target that the rules read and change, the
// effects that rules whose conditions hold put in force, and the record of the effects in force, so that the
// next evaluation keeps, replaces or takes back what they changed.
#ifndef CONTROLS_BASE_FORMATTING_EFFECTS_H_
#define CONTROLS_BASE_FORMATTING_EFFECTS_H_

#include <stdint.h>

#include <vector>

#include "bridge/values/value.h"
#include "core/strings/wide_string.h"

class IImagePeintre;

namespace ox {
// Properties that effects never write, neither when applied nor when taken back.
inline constexpr int32_t kProprietesSansEffet[] = {39, 40, 42, 184};
// The state numbers that a state condition tests.
enum RuleState : int32_t { kEtatFocus = 0, kEtat1 = 1, kEtat2 = 2, kEtat3 = 3, kEtat4 = 4, kEtat5 = 5 };
// The comparisons of a property condition: the property's value on the left, the reference on the right.
enum RuleOperator : int32_t {
  kOperateurEgal = 0,
  kOperateurDifferent = 1,
  kOperateurSuperieur = 2,
  kOperateurSuperieurEgal = 3,
  kOperateurInferieur = 4,
  kOperateurInferieurEgal = 5,
  kOperateurCommencePar = 6,
  kOperateurContient = 7,  // case-sensitive, on the two values as text
};
// Why the rules are evaluated: 0 makes them live, the others follow changes that a condition may observe and
// do nothing until the rules are live.
enum RuleReason : int32_t {
  kRaisonMiseEnRoute = 0,
  kRaisonValeur = 1,      // the value was written, or the control reported a modification
  kRaisonFocusRecu = 2,   // the control took the focus
  kRaisonFocusPerdu = 3,  // the control lost the focus
  kRaisonEtat = 4,        // the control's state (active, greyed...) changed
  kRaisonCellule = 5,     // a table cell's value was loaded into the cell control
};
}  // namespace ox

// What formatting rules format: a control, or the cell element of one row of a table's column.
class CCibleMef {
 public:
  virtual void SetPropriete(int32_t property, const CValeur& value, int32_t flags) = 0;
  // False when the property cannot be read.
  virtual bool bGetPropriete(int32_t property, CValeur& value, int32_t flags) = 0;
  // The named picture with a reference for the caller, or null.
  virtual IImagePeintre* pclChargeImage(const wchar_t* name) = 0;
  virtual bool bEtat2() { return false; }
  virtual bool bEtat3() { return false; }
  virtual bool bEtat4() { return false; }
  virtual bool bEtat5() { return false; }
  virtual bool bAFocus() = 0;
  virtual bool bEtat1() = 0;
  // Shows the picture (its own reference kept) as the decoration, with the option; null removes it.
  virtual void SetImageMef(IImagePeintre* image, bool option) = 0;

 protected:
  ~CCibleMef() = default;
};

class CEffetMefPropriete;
class CEffetMefImage;

// One change that a rule puts in force on a target. Counted: one reference at creation.
class CEffetMef {
 public:
  CEffetMef(const CEffetMef&) = delete;
  CEffetMef& operator=(const CEffetMef&) = delete;
  void AjouteReference() { ++m_references; }
  int32_t nLibereReference();
  virtual void Applique() = 0;
  virtual void Retablit() = 0;
  // True when both act on the same thing of the same target.
  virtual bool bMemeCible(CEffetMef& other) = 0;
  // Records what the target shows before the effect.
  virtual void MemoriseOrigine() = 0;
  // Takes over what an earlier effect on the same thing recorded.
  virtual void RepriseOrigine(CEffetMef& earlier) = 0;
  virtual CEffetMefPropriete* pclCommePropriete() { return nullptr; }
  virtual CEffetMefImage* pclCommeImage() { return nullptr; }

 protected:
  CEffetMef() = default;
  virtual ~CEffetMef() = default;

 private:
  int32_t m_references = 1;
};

// A property given the action's value; the value it had before is put back when the effect ends.
class CEffetMefPropriete : public CEffetMef {
 public:
  CEffetMefPropriete(CCibleMef* target, int32_t property, const CValeur& value);
  void Applique() override;
  void Retablit() override;
  bool bMemeCible(CEffetMef& other) override;
  void MemoriseOrigine() override;
  void RepriseOrigine(CEffetMef& earlier) override;
  CEffetMefPropriete* pclCommePropriete() override { return this; }

  CCibleMef* pclCible() const { return m_cible; }
  int32_t nPropriete() const { return m_propriete; }

 private:
  bool bEcrit() const;
  CCibleMef* m_cible;  // not counted
  int32_t m_propriete;
  CValeur m_valeur;
  CValeur m_origine;
};

// A decoration picture shown on the target.
class CEffetMefImage : public CEffetMef {
 public:
  CEffetMefImage(CCibleMef* target, const wchar_t* name, bool option);
  void Applique() override;
  void Retablit() override;
  bool bMemeCible(CEffetMef& other) override;
  void MemoriseOrigine() override {}
  void RepriseOrigine(CEffetMef&) override {}
  CEffetMefImage* pclCommeImage() override { return this; }
  CCibleMef* pclCible() const { return m_cible; }

 private:
  CCibleMef* m_cible;  // not counted
  CChaine m_nom;
  bool m_option;
};

// An ordered list of effects, one reference each; emptying it releases them without taking them back.
class CListeEffetsMef {
 public:
  CListeEffetsMef() = default;
  CListeEffetsMef(const CListeEffetsMef&) = delete;
  CListeEffetsMef& operator=(const CListeEffetsMef&) = delete;
  ~CListeEffetsMef() { Vide(); }
  // Takes the caller's reference.
  void Ajoute(CEffetMef* effect) { m_effets.push_back(effect); }
  void Vide();
  std::vector<CEffetMef*>& effets() { return m_effets; }

 private:
  std::vector<CEffetMef*> m_effets;
};

// The effects in force of a control's rules, and whether its rules are live.
class CEffetsMefActifs {
 public:
  int32_t bVivant = 0;
  CListeEffetsMef actifs;
};

#endif  // CONTROLS_BASE_FORMATTING_EFFECTS_H_
