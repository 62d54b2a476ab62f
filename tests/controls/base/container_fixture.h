// Small controls, a container control and a window stand-in for the tests of children, names, stacking and
// saved lists: ordinary controls of a registered type, and an owner that holds a container as a window does.
#pragma once

#include <functional>

#include "bridge/values/value_readers.h"
#include "controls/base/container_control.h"
#include "controls/base/control_container.h"
#include "controls/base/control_factory.h"
#include "controls/base/standard_control.h"

namespace ox::test {

// An ordinary control of any type id, focusable when it is in the tab order, that counts the focus it gets.
class ChampSimple : public CChampStandard {
 public:
  explicit ChampSimple(int32_t nType = kType) : m_nType(nType) {}
  static constexpr int32_t kType = ox::nIdType(ox::ControlType::Button);

  int32_t nGetType() const override { return m_nType; }
  int32_t nGetIdTexteType() const override { return 738; }
  bool DonneFocus(int32_t, CChamp**) override {
    ++m_nFocus;
    return true;
  }
  // An edit control's bracketed names ("E[2]") are keyed under the part before the bracket too.
  const wchar_t* pszGetNomIndex() override {
    const wchar_t* pszNom = pszGetNom();
    const wchar_t* pszCrochet = wcschr(pszNom, L'[');
    if (!m_bCrochets || !pszCrochet) return pszNom;
    m_sNomIndex.AffecteN(pszNom, static_cast<int32_t>(pszCrochet - pszNom));
    return m_sNomIndex.pszOuVide();
  }
  bool bNomAvecIndice() override { return m_bCrochets && wcschr(pszGetNom(), L'[') != nullptr; }

  void DansOrdre(int32_t nNumero) {
    Focus().bDansOrdreTab = true;
    Focus().nNumeroOrdre = nNumero;
  }
  int32_t nOrdre() { return Focus().nNumeroOrdre; }
  // The caption (property 5).
  void GetProprieteParId(Property nPropriete, CValeur& resultat) override {
    if (nPropriete == Property::Caption) {
      resultat.SetChaine(m_sLibelle.pszOuVide());
      return;
    }
    CChampStandard::GetProprieteParId(nPropriete, resultat);
  }
  void SetProprieteParId(Property nPropriete, CValeur& valeur) override {
    if (nPropriete == Property::Caption) {
      CValeur porteur;
      m_sLibelle.Affecte(pszValeurEnChaine(valeur, porteur));
      return;
    }
    CChampStandard::SetProprieteParId(nPropriete, valeur);
  }
  CChaine m_sLibelle;
  // The minimum client size the control asks for, when it has one; and whether a window keeps it on top.
  bool bCalculeTailleMinimale(SIZE& taille, int32_t, int32_t, int32_t) override {
    if (!m_bMinimum) return false;
    taille = m_minimum;
    return true;
  }
  bool bToujoursEnHaut() override { return m_bToujoursEnHaut; }
  bool m_bMinimum = false;
  SIZE m_minimum{};
  bool m_bToujoursEnHaut = false;
  int32_t nPlan() { return nGetOrdreEmpilement(); }

  int32_t m_nType;
  int m_nFocus = 0;
  bool m_bCrochets = false;

 private:
  CChaine m_sNomIndex;
};

// A container control; as a container base (type 40) it is the control whose name its children may not bear to
// be seen above it.
class ConteneurTest : public CChampConteneur {
 public:
  explicit ConteneurTest(int32_t nType = 34) : m_nType(nType) {}
  int32_t nGetType() const override { return m_nType; }
  int32_t nGetIdTexteType() const override { return 738; }
  CChamp* pclGetChampConteneurBase() override { return m_nType == 40 ? this : nullptr; }
  void DansOrdre(int32_t nNumero) {
    Focus().bDansOrdreTab = true;
    Focus().nNumeroOrdre = nNumero;
  }
  int32_t m_nType;
};

// The window's part for these tests: it owns a container, is the window of everything added to it, and is in
// design mode only when marked.
class FenetreTest : public CChamp, public IProprietaireConteneur {
 public:
  FenetreTest() : m_conteneur(*this) {}
  int32_t nGetType() const override { return 1; }
  int32_t nGetIdTexteType() const override { return 737; }
  CConteneurChamps* pclGetConteneurEnfants() override { return &m_conteneur; }
  bool bEtatMarque() override { return m_bMarquee; }
  CObjet* pclChercheObjet(const wchar_t* pszNom, int32_t nMode) override {
    return m_conteneur.pclChercheObjet(pszNom, nMode);
  }

  CChamp* pclGetChampProprietaire() override { return this; }
  bool bProprietaireVisible() override { return true; }
  void AjouteOrigineClient(POINT&) override {}
  CChamp* pclGetFenetre() override { return this; }
  void PrepareAjout(CChamp& champ, uint32_t) override { champ.SetFenetreMere(this); }

  CConteneurChamps& Conteneur() { return m_conteneur; }
  bool m_bMarquee = false;

 private:
  CConteneurChamps m_conteneur;
};

// Registers the test classes under their type ids for the length of a test.
class TypesDeTest {
 public:
  TypesDeTest()
      : m_simple(ChampSimple::kType, &Cree<ChampSimple, ChampSimple::kType>),
        m_edit(2, &Cree<ChampSimple, 2>),
        m_combo(70, &Cree<ChampSimple, 70>),
        m_colonne(56, &Cree<ChampSimple, 56>),
        m_zone(34, &Cree<ConteneurTest, 34>),
        m_base(40, &Cree<ConteneurTest, 40>),
        m_image(93, &Cree<ChampSimple, 93>) {}

 private:
  template <typename T, int32_t nType>
  static HRESULT Cree(CObjet** ppObjet) {
    *ppObjet = new T(nType);
    return S_OK;
  }
  FactoryRegistration m_simple, m_edit, m_combo, m_colonne, m_zone, m_base, m_image;
};

}  // namespace ox::test
