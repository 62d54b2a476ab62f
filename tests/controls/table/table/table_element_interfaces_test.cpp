// A container column's interface object, on a table made in the test whose cells' container is a container of the
// test: the column's own slots in their places, then its value child, found by name among the container's controls.
#include <gtest/gtest.h>

#include <string>

#include <ox220obj/container_column_interface.h>

#include "controls/base/container_fixture.h"
#include "controls/base/control_factory.h"
#include "controls/table/table/table.h"
#include "controls/table/table/table_column.h"
#include "controls/table/table/table_container_column.h"

namespace ox::test {
namespace {

std::wstring Text(const wchar_t* text) { return text ? text : L"<null>"; }

class ContainerColumn : public ::testing::Test {
 protected:
  void SetUp() override {
    CObjet* pclObjet = nullptr;
    ASSERT_EQ(pclCreeChampParType(kTableType, &pclObjet), S_OK);
    table = pclObjet->pclGetChamp()->pclGetChampTable();
  }
  void TearDown() override { table->nLibereReference(); }

  TypesDeTest types;  // the container of type 40 that the column's cells need, among others
  CChampTable* table = nullptr;
};

TEST_F(ContainerColumn, ItsValueChildIsTheCellsControlOfTheNameGivenAndNoneBeforeOrForAnUnknownName) {
  CColonne* colonne = table->AjouteNouvelleColonne(L"Box", kColumnKindContainer);
  ASSERT_NE(colonne, nullptr);
  auto* conteneur = dynamic_cast<CColonneConteneur*>(colonne);
  ASSERT_NE(conteneur, nullptr);
  EXPECT_EQ(colonne->pclGetColonneConteneur(), colonne);
  auto* box = dynamic_cast<ConteneurTest*>(colonne->pclGetChampCellule());
  ASSERT_NE(box, nullptr);
  auto* quantity = new ChampSimple;
  quantity->SetNom(L"cellQty");
  box->Conteneur().AjouteChamp(quantity, kOptionIndex);
  quantity->nLibereReference();

  auto* face = static_cast<IInterfaceColonneConteneur*>(static_cast<IReferenceChamp*>(colonne->pclGetInterface()));
  ASSERT_NE(face, nullptr);
  // The column's own slots stay in their places: its title, and its interface as the container column's.
  EXPECT_EQ(Text(face->pszGetTitre()), L"Box");
  auto* self = reinterpret_cast<IReferenceChamp*>(face->nColonne139());
  EXPECT_EQ(self, static_cast<IReferenceChamp*>(face));
  if (self) self->nLibere();

  EXPECT_EQ(face->pclGetInterfaceEnfantValeur(), nullptr) << "no value child before one is named";
  EXPECT_EQ(Text(face->pszGetNomEnfantValeur()), L"");
  face->SetNomEnfantValeur(L"cellTown");
  EXPECT_EQ(face->pclGetInterfaceEnfantValeur(), nullptr) << "a name that no control bears names none";
  EXPECT_EQ(Text(face->pszGetNomEnfantValeur()), L"cellTown");
  face->SetNomEnfantValeur(L"cellQty");
  EXPECT_EQ(conteneur->pclGetEnfantValeur(), quantity);
  auto* child = static_cast<IReferenceChamp*>(face->pclGetInterfaceEnfantValeur());
  ASSERT_NE(child, nullptr);
  child->nLibere();
  face->SetNomEnfantValeur(nullptr);
  EXPECT_EQ(face->pclGetInterfaceEnfantValeur(), nullptr);
  face->nLibere();

  // A plain column is no container column: its slot answers none.
  CColonne* plain = table->AjouteNouvelleColonne(L"Code", kColumnKindEdit);
  ASSERT_NE(plain, nullptr);
  auto* column = static_cast<IInterfaceColonne*>(static_cast<IReferenceChamp*>(plain->pclGetInterface()));
  EXPECT_EQ(column->nColonne139(), 0);
  EXPECT_EQ(column->nColonne142(), 0);
  column->nLibere();
}

// A progress-planning column never answers the flag of property 83, whatever it keeps; another column answers it.
TEST_F(ContainerColumn, APlanningColumnAnswersNoFlagOfProperty83) {
  static constexpr int32_t kPlanning = kColumnKindPlanning;
  const FactoryRegistration planning(kPlanning, [](CObjet** ppObjet) -> HRESULT {
    *ppObjet = new ChampSimple(kPlanning);
    return S_OK;
  });
  for (const int32_t kind : {kPlanning, static_cast<int32_t>(kColumnKindEdit)}) {
    CColonne* colonne = table->AjouteNouvelleColonne(L"Plan", kind);
    ASSERT_NE(colonne, nullptr) << kind;
    auto* face = static_cast<IInterfaceColonne*>(static_cast<IReferenceChamp*>(colonne->pclGetInterface()));
    face->SetOption83(OXTRUE);
    EXPECT_EQ(face->bGetOption83() != OXFALSE, kind != kPlanning) << kind;
    EXPECT_EQ(colonne->m_bDrapeau16, 1) << "the flag is kept as it was set";
    face->nLibere();
  }
}

}  // namespace
}  // namespace ox::test
