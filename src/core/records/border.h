// CBordure: the border of a cell, a tile or a drawn element, with four sides and four corners that can each
// look different. The sides and corners are element objects of the host's drawing module; without them the
// border keeps the same values in its own fields. It converts to and from a description of four side
// records and four corner records.
#ifndef CORE_RECORDS_BORDER_H_
#define CORE_RECORDS_BORDER_H_

#include <stdint.h>

#include <ox220obj/border_elements.h>

#include "core/colours/colour.h"

class CBordure;
class COXUnknown;
class IFabriquePeintre;

// One of the two interfaces through which the border's elements hold it: a reference on the border.
class CInterfaceProprietaireElement : public IProprietaireElement {
 public:
  explicit CInterfaceProprietaireElement(CBordure& bordure) : m_bordure(bordure) {}
  int32_t OXTHISCALL nAjouteReference() override;
  int32_t OXTHISCALL nLibere() override;
  void* OXTHISCALL pclGetProprietaire() override;

 private:
  CBordure& m_bordure;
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

// Reference counted (1 after construction): the elements may hold the border through its owner interfaces, and
// the release that brings the count to 0 destroys it. A border on the stack or inside another object is never
// released that way.
class CBordure {
 public:
  static constexpr uint32_t kCouleursDifferentes = ox::kCouleurNonFixee;
  // The side masks of sides 1 to 4.
  static constexpr uint32_t kMasques[4] = {1, 4, 2, 8};

  CBordure();
  virtual ~CBordure();
  CBordure(const CBordure&) = delete;
  CBordure& operator=(const CBordure&) = delete;

  // Makes the four sides and the four corners through the drawing module's factory; without one, or for a
  // class it does not know, the elements stay missing.
  void CreeElements(IFabriquePeintre* fabrique);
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
  // Reads the description back; the elements are made anew from the border's factory first (see
  // CBordureSource) unless the description's two queries both answer yes. A border without a factory keeps the
  // elements it has.
  void ImporteDescription(IDescriptionBordure* description);

  bool bCotesPresents() const;
  bool bCoinsPresents() const;

  // Interlocked; the release that brings the count to 0 destroys the border.
  int32_t nAjouteReference();
  int32_t nLibereReference();
  int32_t nReferences() const { return m_nReferences; }

  // An object the border's owner may hand it; the border releases it when it dies.
  COXUnknown* pclObjet = nullptr;
  uint32_t nCouleurBordure = 0;
  double dEpaisseurBordure = 0;
  int32_t nStyleBordure = 1;
  uint32_t nMasqueCotes = 15;
  double dCoin1 = 0, dCoin2 = 0;
  // The elements are used only while the first word is 1 and the second at least 1.
  int32_t nMot1 = 1, nMot2 = 1;
  IElementTrait* pCotes[4] = {};
  IElementCoin* pCoins[4] = {};

 protected:
  // The factory that an import makes the elements with; none for a plain border.
  virtual IFabriquePeintre* pclFabriqueElements() const { return nullptr; }

 private:
  template <typename T>
  static void Libere(T* (&elements)[4]);

  CInterfaceProprietaireElement m_proprietaireCotes{*this};
  CInterfaceProprietaireElement m_proprietaireCoins{*this};
  volatile long m_nReferences = 1;
};

// A border that keeps the drawing module's factory, from which an import makes its elements. The factory is its
// user's, who keeps it alive as long as the border.
class CBordureSource : public CBordure {
 public:
  explicit CBordureSource(IFabriquePeintre* fabrique) : pclFabrique(fabrique) {}

  IFabriquePeintre* pclFabrique;

 protected:
  IFabriquePeintre* pclFabriqueElements() const override { return pclFabrique; }
};

#endif  // CORE_RECORDS_BORDER_H_
