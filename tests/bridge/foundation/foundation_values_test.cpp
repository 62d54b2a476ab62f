#include <windows.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bridge/foundation/column_value_index.h"
#include "bridge/foundation/foundation_values.h"
#include "bridge/support/test_vm_services.h"
#include "bridge/values/value.h"
#include "bridge/vm/vm_string.h"
#include "core/files/file_system.h"
#include "core/strings/wide_string.h"
#include "core/system/owned_handle.h"

namespace {

class FoundationValuesTest : public ::testing::Test {
 protected:
  ox::test::AllocateurTest& allocateur = ox::test::Allocateur();
};

TEST_F(FoundationValuesTest, AWholeFileIntoAByteString) {
  wchar_t nom[MAX_PATH];
  ASSERT_TRUE(bNomFichierTemporaire(nom, L"oxv"));
  {
    const ox::FileHandle h(CreateFileW(nom, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD ecrits = 0;
    WriteFile(h.get(), "bytes\0here", 10, &ecrits, nullptr);
  }
  {
    CChaineVMA octets;
    ASSERT_TRUE(bChargeFichierChaineVMA(octets, nom));
    ASSERT_EQ(octets.nLongueur(), 10);
    EXPECT_EQ(std::string(octets.pszTexte(), 10), std::string("bytes\0here", 10));
    CChaineVMA absent;
    EXPECT_FALSE(bChargeFichierChaineVMA(absent, L"C:\\no\\such\\file.bin"));
  }
  bSupprimeFichier(nom);
}

TEST_F(FoundationValuesTest, TheValueOfAnEscKSection) {
  CChaine texte;
  ASSERT_TRUE(bExtraitTexteMarqueK(L"item\x1BKa\\nb\x1BK", texte));
  EXPECT_STREQ(texte.psz(), L"a\nb");
  CValeur valeur;
  ASSERT_TRUE(bExtraitValeurMarqueK(L"\x1BK\x1BK", valeur));
  CChaineVM chaine;
  valeur.nGetChaineVM(chaine);
  EXPECT_EQ(chaine.nLongueur(), 0);
  EXPECT_FALSE(bExtraitValeurMarqueK(L"no section", valeur));
}

TEST_F(FoundationValuesTest, SharingAssignmentOfVmStrings) {
  CChaineVM a(L"shared"), b, vide;
  ChaineVMAffecte(b, a);
  EXPECT_EQ(b.pTexte(), a.pTexte());
  ChaineVMAffecte(b, b);
  EXPECT_EQ(b.pTexte(), a.pTexte());
  ChaineVMAffecte(b, vide);
  EXPECT_EQ(b.pTexte(), nullptr);
  EXPECT_STREQ(pszTexteDebordement(9), L"");
}

}  // namespace

#include "bridge/direct3d/shared_direct3d.h"
#include "bridge/foundation/direct3d_textures.h"

namespace {

TEST(Direct3DTextures, SizesAndPresentation) {
  struct Cas {
    uint32_t taille, attendu;
  };
  for (const Cas c : {Cas{1, 32}, Cas{33, 64}, Cas{512, 512}, Cas{513, 1024}, Cas{5000, 1024}})
    EXPECT_EQ(nTailleTexture(c.taille), c.attendu) << c.taille;
  D3DPRESENT_PARAMETERS p{};
  RemplitMultiEchantillon(p, D3DMULTISAMPLE_4_SAMPLES, 3);
  EXPECT_EQ(p.MultiSampleQuality, 2u);
  EXPECT_EQ(p.SwapEffect, D3DSWAPEFFECT_DISCARD);
  EXPECT_EQ(p.PresentationInterval, 1u);
  RemplitMultiEchantillon(p, D3DMULTISAMPLE_NONE, 0);
  EXPECT_EQ(p.SwapEffect, D3DSWAPEFFECT_COPY);
}

// A device and a texture, or a clean failure when the system has no Direct3D.
void DeviceEtTexture() {
  HWND fenetre = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(fenetre, nullptr);
  EXPECT_TRUE(bFenetreDansMoniteur(fenetre));
  EXPECT_EQ(pCreePeripherique(fenetre), nullptr);  // no use of Direct3D taken yet
  if (bAcquiertDirect3D()) {
    if (const ox::ComPtr<IDirect3DDevice9> peripherique(pCreePeripheriqueProtege(fenetre)); peripherique) {
      const ox::WindowDc dc(fenetre);
      ox::ComPtr<IDirect3DTexture9> texture;
      if (nCreeTextureDepuisDC(peripherique.get(), dc.get(), 100, 40, texture.put()) == 0) {
        D3DSURFACE_DESC desc{};
        texture->GetLevelDesc(0, &desc);
        EXPECT_EQ(desc.Width, 128u);
        EXPECT_EQ(desc.Height, 64u);
      }
    }
  }
  LibereDirect3D();
  DestroyWindow(fenetre);
}

// The system's Direct3D keeps GDI objects of its own from the first device on.
TEST(WarmUp, Direct3DDevice) { DeviceEtTexture(); }

TEST(Direct3DDevice, ADeviceAndATextureOrACleanFailure) { DeviceEtTexture(); }

}  // namespace

#include "bridge/foundation/value_tables.h"
#include "bridge/values/vm_calc_binding.h"

namespace {

TEST_F(FoundationValuesTest, ValueKeyedTables) {
  CValeur texte(L"7"), entier(int32_t(7)), vide;
  EXPECT_EQ(nHacheValeurOctets(vide), 0u);
  EXPECT_FALSE(bValeursEgales(texte, entier));  // different types never match
  EXPECT_TRUE(bValeursEgales(vide, CValeur()));
  {
    CTableHachageValeurTexte table(13);
    table.Alloue();
    table.Ajoute(entier, L"seven");
    table.Ajoute(texte, L"text seven");
    EXPECT_EQ(table.nNombre(), 2);
    // Equality is the virtual machine's: lookups answer only where its entries are bound.
    int32_t reponse = 0;
    if (nEgaliteValeurs(entier, entier, &reponse) == 0) {
      EXPECT_STREQ(table.pszCherche(CValeur(int32_t(7))), L"seven");
      EXPECT_STREQ(table.pszCherche(CValeur(L"7")), L"text seven");
      EXPECT_EQ(table.pszCherche(CValeur(int32_t(8))), nullptr);
    } else {
      EXPECT_EQ(table.pszCherche(CValeur(int32_t(7))), nullptr);  // a refused comparison is no match
    }
  }
  CTableHachageValeur entiers(CTableHachageValeur::kModeEntier);
  EXPECT_EQ(entiers.nHache(reinterpret_cast<uintptr_t>(&entier)), 7u);
  CTableHachageValeur textes(0);
  CValeur espaces(L"  AB"), simple(L"AB");
  EXPECT_EQ(textes.nHache(reinterpret_cast<uintptr_t>(&espaces)), textes.nHache(reinterpret_cast<uintptr_t>(&simple)));
  EXPECT_TRUE(textes.bEgal(reinterpret_cast<uintptr_t>(&espaces), reinterpret_cast<uintptr_t>(&simple)));
}

// A column of texts, row by row; a missing text is a cell without a value.
class ColonneTextes : public ox::SourceValeursColonne {
 public:
  static constexpr int32_t kColonne = 2;
  explicit ColonneTextes(std::initializer_list<const wchar_t*> textes) {
    for (const wchar_t* texte : textes) Insere(int64_t(lignes.size()), texte);
  }
  ~ColonneTextes() {
    for (CValeur* valeur : lignes) delete valeur;
  }
  void Insere(int64_t ligne, const wchar_t* texte) {
    lignes.insert(lignes.begin() + ligne, texte ? new CValeur(texte) : nullptr);
  }
  int64_t nGetNbLignes() override { return int64_t(lignes.size()); }
  const CValeur* pclGetValeurCellule(int32_t colonne, int64_t ligne) override {
    EXPECT_EQ(colonne, kColonne);
    return ligne >= 0 && ligne < int64_t(lignes.size()) ? lignes[size_t(ligne)] : nullptr;
  }
  bool bIndiceColonneValide(int32_t colonne) override { return colonne == kColonne && colonneValide; }

  std::vector<CValeur*> lignes;
  bool colonneValide = true;
};

int64_t Ligne(CIndexValeurLigne& index, const wchar_t* texte) {
  int64_t ligne = -2;
  EXPECT_TRUE(index.bCherche(CValeur(texte), ligne)) << texte;
  return ligne;
}

TEST_F(FoundationValuesTest, TheColumnIndexFindsTheFirstRowOfAValueAndFollowsInsertedRows) {
  ColonneTextes colonne{L"X", L"Y", L" X", nullptr, L"W"};
  CIndexValeurLigne index(colonne, ColonneTextes::kColonne, 0);
  index.Construit();
  EXPECT_EQ(index.nNombre(), 3);  // " X" is "X" once leading spaces are set aside; the empty cell has none
  EXPECT_EQ(Ligne(index, L"X"), 0);
  EXPECT_EQ(Ligne(index, L"  Y"), 1);
  EXPECT_EQ(Ligne(index, L"y"), 1) << "texts are compared without case, with or without the VM's string service";
  EXPECT_EQ(Ligne(index, L"W"), 4);
  EXPECT_EQ(Ligne(index, L"V"), -1);  // not indexed: found nowhere, and that is an answer

  // A row inserted at 1 moves the rows after it; its value is indexed at its row.
  colonne.Insere(1, L"Z");
  index.Ajoute(1, true);
  EXPECT_EQ(Ligne(index, L"X"), 0);
  EXPECT_EQ(Ligne(index, L"Z"), 1);
  EXPECT_EQ(Ligne(index, L"Y"), 2);
  EXPECT_EQ(Ligne(index, L"W"), 5);
  // One inserted at the very start with a value already indexed renumbers everything and keeps the first row.
  colonne.Insere(0, L"W");
  index.Ajoute(0, true);
  EXPECT_EQ(Ligne(index, L"W"), 6);
  EXPECT_EQ(Ligne(index, L"X"), 1);
  // A row without a value is not indexed, yet the rows after it move.
  colonne.Insere(0, nullptr);
  index.Ajoute(0, true);
  EXPECT_EQ(index.nNombre(), 4);
  EXPECT_EQ(Ligne(index, L"X"), 2);
  EXPECT_EQ(Ligne(index, L"W"), 7);

  int64_t ligne = 0;
  // The indexed cell lost its value (the value itself lives on: it is still the index's key).
  std::unique_ptr<CValeur> ancienne(std::exchange(colonne.lignes[2], nullptr));
  EXPECT_FALSE(index.bCherche(CValeur(L"X"), ligne));
  colonne.colonneValide = false;
  EXPECT_FALSE(index.bCherche(CValeur(L"Z"), ligne));

  index.Vide();
  colonne.colonneValide = true;
  EXPECT_EQ(index.nNombre(), 0);
  EXPECT_EQ(Ligne(index, L"Z"), -1);
}

TEST_F(FoundationValuesTest, TheColumnIndexOfManyRowsKeepsEveryRowInOrder) {
  ColonneTextes colonne{};
  for (int i = 0; i < 600; ++i) colonne.Insere(i, std::to_wstring(i).c_str());
  CIndexValeurLigne index(colonne, ColonneTextes::kColonne, 0);
  index.Construit();
  ASSERT_EQ(index.nNombre(), 600);
  for (int i : {0, 1, 299, 512, 599}) EXPECT_EQ(Ligne(index, std::to_wstring(i).c_str()), i) << i;
  colonne.Insere(300, L"new");
  index.Ajoute(300, true);
  EXPECT_EQ(Ligne(index, L"299"), 299);
  EXPECT_EQ(Ligne(index, L"new"), 300);
  EXPECT_EQ(Ligne(index, L"300"), 301);
  EXPECT_EQ(Ligne(index, L"599"), 600);
}

}  // namespace
