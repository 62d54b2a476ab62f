// CBordure: the border of a cell, a tile or a drawn element, with four sides and four corners that can each
// look different. The sides and corners are element objects of the host's drawing module; without them the
// border keeps the same values in its own fields. It converts to and from a description of four side
// records and four corner records.
#ifndef CORE_RECORDS_BORDER_H_
#define CORE_RECORDS_BORDER_H_

#include <stdint.h>

class CBordure;

// A side or a corner element of the drawing module (a side uses the style, thickness and colour operations,
// a corner the two measures).
class IElementBordure {
 public:
  virtual void Libere() = 0;
  virtual void Reinitialise() = 0;
  virtual int32_t nVersion() = 0;
  // Side: line style; corner: first measure.
  virtual double dValeur1() = 0;
  virtual void SetValeur1(double valeur) = 0;
  // Side: thickness; corner: second measure.
  virtual double dValeur2() = 0;
  virtual void SetValeur2(double valeur) = 0;
  // Sides only.
  virtual uint32_t nCouleur() = 0;
  virtual void SetCouleur(uint32_t couleur) = 0;
  virtual void SetProprietaire(CBordure* bordure) = 0;
  virtual void CopieDe(IElementBordure& autre) = 0;

 protected:
  ~IElementBordure() = default;
};

// Makes the element objects from their class keys.
class ISourceElementsBordure {
 public:
  virtual IElementBordure* pclCreeElement(const wchar_t* cle) = 0;

 protected:
  ~ISourceElementsBordure() = default;
};

struct stCoteBordure {
  int32_t nGenre;  // 1 to 4
  double dLargeur;
  uint32_t nCouleur;
  int32_t bTrace;
  uint8_t nOpacite;
};

struct stCoinBordure {
  int32_t bPresent;
  double d1, d2;
};

// The description a border is exported to and imported from.
class IDescriptionBordure {
 public:
  // Sides by mask 1, 4, 2, 8; corners 0 to 3.
  virtual const stCoteBordure* pLitCote(uint32_t masque) = 0;
  virtual void EcritCote(uint32_t masque, const stCoteBordure& cote) = 0;
  virtual const stCoinBordure* pLitCoin(int32_t index) = 0;
  virtual void EcritCoin(int32_t index, const stCoinBordure& coin) = 0;
  // The two yes/no queries that steer an import (operations 25 and 30 of the description).
  virtual bool bQuestion25() = 0;
  virtual bool bQuestion30() = 0;

 protected:
  ~IDescriptionBordure() = default;
};

class CBordure {
 public:
  static constexpr uint32_t kCouleursDifferentes = 0xFBADC0DE;
  static constexpr const wchar_t* kCleCote = L"+:061:5:PNT:Trait";
  static constexpr const wchar_t* kCleCoin = L"+:061:6:PNT:Coin";
  // The side masks of sides 1 to 4.
  static constexpr uint32_t kMasques[4] = {1, 4, 2, 8};

  CBordure() { Initialise(); }
  virtual ~CBordure();
  CBordure(const CBordure&) = delete;
  CBordure& operator=(const CBordure&) = delete;

  void CreeElements(ISourceElementsBordure* source);
  void Initialise();
  // Called after every change; does nothing here.
  virtual void Notifie() {}

  uint32_t nCouleur() const;
  void SetCouleur(uint32_t couleur);
  double dEpaisseur() const;
  void SetEpaisseur(double epaisseur);
  int32_t nStyle() const;
  void SetStyle(int32_t style);
  double dMesureCoin1() const;
  void SetMesureCoin1(double mesure);
  double dMesureCoin2() const;
  void SetMesureCoin2(double mesure);
  void CopieDe(const CBordure& autre);
  void ExporteDescription(IDescriptionBordure* description) const;
  void ImporteDescription(IDescriptionBordure* description, ISourceElementsBordure* source);

  bool bCotesPresents() const;
  bool bCoinsPresents() const;

  uint32_t nCouleurBordure = 0;
  double dEpaisseurBordure = 0;
  int32_t nStyleBordure = 1;
  uint32_t nMasqueCotes = 15;
  double dCoin1 = 0, dCoin2 = 0;
  int32_t nMot1 = 1, nMot2 = 1;
  IElementBordure* pCotes[4] = {};
  IElementBordure* pCoins[4] = {};

 private:
  static void Libere(IElementBordure* (&elements)[4]);
};

#endif  // CORE_RECORDS_BORDER_H_
