// The currency conversion of a numeric edit: the user types and sees an amount in the entry currency, the value is
// held in the value currency, and the runtime's exchange rates convert between them.
#ifndef CONTROLS_EDIT_EDIT_EDIT_CURRENCY_H_
#define CONTROLS_EDIT_EDIT_EDIT_CURRENCY_H_

#include <stdint.h>

#include <ox220obj/exchange_rates.h>

#include "core/numbers/currency.h"
#include "core/strings/wide_string.h"

class CChampSaisie;
class CChampTable;
class CFluxMemoire;
class CMasque;
class CValeur;
class IInterfaceConvertisseurMonetaire;

namespace ox {
// The record's version; a record without it is of version 700.
inline constexpr uint32_t kCurrencyRecordVersion = 701;
// The answer of a rate lookup that finds no rate.
inline constexpr uint32_t kNoRate = 0xFFFFFFFE;
// What `nGetMontant` answers for a null value and for a value that holds no amount.
inline constexpr int32_t kAmountNull = 103;
inline constexpr int32_t kAmountNotCurrency = 105;
}  // namespace ox

// The amount of a currency value (type 10): 0, or `ox::kAmountNull` / `ox::kAmountNotCurrency`.
int32_t nGetMontant(const CValeur& valeur, CMonetaire& montant);
// Makes the value a currency value holding the amount, its null and blank flags cleared.
void SetMontant(CValeur& valeur, const CMonetaire& montant);
// The invalid amount: zero with the sign bit set.
CMonetaire MontantInvalide();
// Whether a chain of names, each ended by a comma ("EUROS,DOLLARS,"), holds that name as a whole entry.
bool bChaineContientNom(const wchar_t* pszChaine, const wchar_t* pszNom);

// The conversion object of one edit (`CChampSaisie::m_pclConversion`), counted: the edit releases it, so that a
// holder of a reference keeps it.
class CConvertisseurMonetaire {
 public:
  explicit CConvertisseurMonetaire(const TableTauxDeChange* pclTable) : m_pclTable(pclTable) {}
  CConvertisseurMonetaire(const CConvertisseurMonetaire&) = delete;
  CConvertisseurMonetaire& operator=(const CConvertisseurMonetaire&) = delete;

  // Takes the runtime's rate table; false when the runtime gives no module of rates (an entry point that is
  // missing leaves the object without a table).
  bool bRelieTable();
  // Whether the runtime gave its rates: without them the object keeps its settings and converts nothing.
  bool bATable() const { return m_pclTable != nullptr; }
  int32_t AjouteReference();
  int32_t nLibere();
  // The interface object, made on first request, with a reference added to the conversion.
  IInterfaceConvertisseurMonetaire* pclGetInterface();
  // The interface object deleted by its holder is forgotten.
  void OublieInterface(const IInterfaceConvertisseurMonetaire* pclInterface);

  // Rate (times 1,000,000) and symbol of a currency number; 0xFFFF is default A (bPremier) or B.
  uint32_t nTaux(uint16_t nDevise, bool bPremier) const;
  // The currencies of the table, 0 without one.
  uint16_t nNombreDevises() const { return m_pclTable ? m_pclTable->nNombre : 0; }
  // Null without a table; the empty text for an unknown currency.
  const wchar_t* pszSymbole(uint16_t nDevise, bool bPremier) const;

  // From one currency to another; nPremier 0: the target takes the first default, 1: the source does.
  void Convertit(const CValeur& montant, uint16_t nDe, CValeur& resultat, uint16_t nVers, int32_t nPremier) const;
  // From the entry currency to the value currency, rounded to the decimals.
  void ConvertitSaisie(const CValeur& montant, CValeur& resultat) const;
  // From a given currency to the value currency, rounded to the decimals.
  void ConvertitDepuis(const CValeur& montant, uint16_t nDevise, CValeur& resultat) const;
  // Half away from zero to n decimals (0 to 5); a non-currency value and n of 6 or more are left.
  static void Arrondit(CValeur& montant, int32_t nDecimales);

  // The tooltip's "= amount symbol", or the empty text.
  void sTexteBulle(const CValeur& montant, CChaine& sTexte) const;
  CChampSaisie* pclGetChampLie(CChampSaisie& saisie) const;
  void PropageChampLie(CChampSaisie& saisie, const CValeur& montant, const wchar_t* pszChaine) const;
  // Run on the conversion of a table's edit column for the column nLiee linked to it: the amount, in this
  // conversion's value currency (0 when it reads as no amount), goes to that column's current row with the chain
  // of the columns it went through, each name ended by a comma; a column already in the chain stops it.
  void PropageColonneLiee(CChampTable& table, int32_t nLiee, const CValeur& montant, const wchar_t* pszChaine) const;
  // The difference with the linked edit, and the currency it is counted in.
  void CalculeEcart(CChampSaisie& saisie, CMonetaire& ecart, uint16_t& nDevise) const;
  void AfficheEcart(CChampSaisie& saisie) const;
  // A "~" before a text that shows the conversion of the entered amount.
  void MarqueApproximation(CChampSaisie& saisie, const CValeur& montantSaisi, CChaine& sTexte) const;
  void MetAJourAffichages(CChampSaisie& saisie, const CValeur& montant, const wchar_t* pszChaine) const;
  void AppliqueSymbole(CMasque& masque) const;

  void Sauve(CFluxMemoire& flux) const;
  // Code page of an 8-bit text in the record.
  void Charge(CFluxMemoire& flux, uint32_t nPageCode);

  uint16_t m_nDeviseSaisie = 0;
  uint16_t m_nDeviseValeur = 0;
  uint16_t m_nDeviseBulle = ox::kDeviseDefaut;  // 0xFFFF: the value currency
  int32_t m_nOption1 = 1;                       // kept in the record, read by nothing
  int32_t m_bBulle = 1;
  int32_t m_bEcart = 1;
  CChaine m_sChampLie;
  int32_t m_bApproximation = 0;
  int32_t m_nDecimales = 6;  // 6 keeps them all

 private:
  // Destroys the interface object with it.
  ~CConvertisseurMonetaire();
  // The amount converted from one rate to another; false on overflow.
  static bool bConvertitTaux(CMonetaire& montant, uint32_t nDe, uint32_t nVers);

  volatile long m_nReferences = 1;
  IInterfaceConvertisseurMonetaire* m_pclInterface = nullptr;
  const TableTauxDeChange* m_pclTable;
};

#endif  // CONTROLS_EDIT_EDIT_EDIT_CURRENCY_H_
