// A source description made in a test: its items in order, each answering the fields it was given.
#pragma once

#include <string>
#include <vector>

#include "controls/table/table/table_source_description.h"

namespace ox::test {

// One item of a description, answering what it was given.
struct FakeSourceItem final : IRubriqueDescription {
  std::wstring nom;
  int32_t type = 2;  // a text
  int32_t taille = 11;
  int32_t elements = 1;
  int32_t rang = 0;
  std::wstring libelle;
  int32_t sousType = 0;
  bool drapeau = false;
  bool sansSaisie = false;
  bool manquant = false;  // the description cannot give it
  int32_t entiers = 0;    // a decimal item's integer and decimal digits
  int32_t decimales = 0;
  int32_t* liberes = nullptr;

  const wchar_t* pszGetNom() override { return nom.c_str(); }
  int32_t nGetNbElements() override { return elements; }
  int32_t nGetTaille() override { return taille; }
  int32_t nGetType() override { return type; }
  int32_t nGetRang() override { return rang; }
  const wchar_t* pszGetLibelle() override { return libelle.c_str(); }
  int32_t nGetChiffresEntiers() override { return entiers; }
  int32_t nGetChiffresDecimaux() override { return decimales; }
  int32_t nGetSousType() override { return sousType; }
  bool bDrapeauCopie() override { return drapeau; }
  bool bSansSaisie() override { return sansSaisie; }
  void Libere() override { ++*liberes; }
};

// A description whose items are held in order; it counts the items let go.
struct FakeSourceDescription final : IDescriptionSource {
  std::vector<FakeSourceItem> items;
  int32_t liberes = 0;
  FakeSourceItem& Ajoute(const wchar_t* nom, int32_t type) {
    FakeSourceItem& item = items.emplace_back();
    item.nom = nom;
    item.type = type;
    item.rang = static_cast<int32_t>(items.size()) - 1;
    return item;
  }
  int32_t nGetNbRubriques() override { return static_cast<int32_t>(items.size()); }
  IRubriqueDescription* pclGetRubrique(int32_t i) override {
    if (i < 0 || i >= nGetNbRubriques() || items[static_cast<size_t>(i)].manquant) return nullptr;
    items[static_cast<size_t>(i)].liberes = &liberes;
    return &items[static_cast<size_t>(i)];
  }
  IRubriqueDescription* pclGetRubriqueCle(int32_t) override { return nullptr; }
  int32_t nGetGenre() override { return 0; }
};

}  // namespace ox::test
