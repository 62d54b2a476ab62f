#include "core/records/border.h"

#include "core/colours/colour.h"
#include "core/records/drawing_descriptions.h"

namespace {
constexpr double kValeursDifferentes = -1.0;

template <typename T, typename Lire>
T Commun(IElementBordure* const (&elements)[4], T manquant, T different, Lire lire) {
  T valeurs[4];
  for (int i = 0; i < 4; ++i) valeurs[i] = elements[i] ? lire(*elements[i]) : manquant;
  for (int i = 1; i < 4; ++i)
    if (valeurs[i] != valeurs[0]) return different;
  return valeurs[0];
}

// The kind of a side record for a line style, and the width it implies.
void GenreDeStyle(int32_t style, int32_t& genre, int32_t& largeur) {
  if (largeur == 0) largeur = 1;
  switch (style) {
    case 2:
    case 10:
      genre = 2;
      break;
    case 3:
      genre = 3;
      break;
    case 4:
      genre = 4;
      break;
    case 5:
      genre = 1, largeur = 3;
      break;
    case 6:
      genre = 1, largeur = 2;
      break;
    case 8:
    case 9:
      genre = 4, largeur = 2;
      break;
    case 11:
      genre = 3, largeur = 2;
      break;
    case 12:
      genre = 2, largeur = 2;
      break;
    default:
      genre = 1;
      break;
  }
}

int32_t StyleDeGenre(int32_t genre) { return genre >= 2 && genre <= 4 ? genre : 1; }
}  // namespace

CBordure::~CBordure() {
  if (bCotesPresents()) Libere(pCotes);
  if (bCoinsPresents()) Libere(pCoins);
  // Elements made but never all four: they are still ours to release.
  for (IElementBordure*& e : pCotes)
    if (e) e->Libere(), e = nullptr;
  for (IElementBordure*& e : pCoins)
    if (e) e->Libere(), e = nullptr;
}

void CBordure::Libere(IElementBordure* (&elements)[4]) {
  for (IElementBordure*& e : elements) {
    if (e) e->Libere();
    e = nullptr;
  }
}

bool CBordure::bCotesPresents() const {
  return nMot1 == 1 && nMot2 >= 1 && pCotes[0] && pCotes[1] && pCotes[2] && pCotes[3];
}

bool CBordure::bCoinsPresents() const {
  return nMot1 == 1 && nMot2 >= 1 && pCoins[0] && pCoins[1] && pCoins[2] && pCoins[3];
}

void CBordure::CreeElements(ISourceElementsBordure* source) {
  if (source == nullptr) return;
  for (IElementBordure*& cote : pCotes) {
    if (cote) cote->Libere();
    cote = source->pclCreeElement(kCleCote);
    if (cote && cote->nVersion() > 1) cote->SetProprietaire(this);
  }
  for (IElementBordure*& coin : pCoins) {
    if (coin) coin->Libere();
    coin = source->pclCreeElement(kCleCoin);
    if (coin && coin->nVersion() > 1) coin->SetProprietaire(this);
  }
}

void CBordure::Initialise() {
  nCouleurBordure = 0;
  dEpaisseurBordure = 0.0;
  nStyleBordure = 1;
  nMasqueCotes = 15;
  dCoin1 = dCoin2 = 0.0;
  if (bCotesPresents())
    for (IElementBordure* e : pCotes) e->Reinitialise();
  if (bCoinsPresents())
    for (IElementBordure* e : pCoins) e->Reinitialise();
}

uint32_t CBordure::nCouleur() const {
  if (!bCotesPresents()) return nCouleurBordure;
  return Commun<uint32_t>(pCotes, kCouleursDifferentes, kCouleursDifferentes,
                          [](IElementBordure& e) { return e.nCouleur(); });
}

void CBordure::SetCouleur(uint32_t couleur) {
  nCouleurBordure = couleur;
  if (bCotesPresents() && couleur != kCouleursDifferentes)
    for (IElementBordure* e : pCotes) e->SetCouleur(couleur);
  Notifie();
}

double CBordure::dEpaisseur() const {
  if (!bCotesPresents()) return dEpaisseurBordure;
  return Commun<double>(pCotes, kValeursDifferentes, kValeursDifferentes,
                        [](IElementBordure& e) { return e.dValeur2(); });
}

void CBordure::SetEpaisseur(double epaisseur) {
  dEpaisseurBordure = epaisseur;
  if (bCotesPresents())
    for (IElementBordure* e : pCotes) e->SetValeur2(epaisseur);
  Notifie();
}

int32_t CBordure::nStyle() const {
  if (!bCotesPresents()) return nStyleBordure;
  return Commun<int32_t>(pCotes, -1, -1, [](IElementBordure& e) { return int32_t(e.dValeur1()); });
}

void CBordure::SetStyle(int32_t style) {
  nStyleBordure = style;
  if (bCotesPresents())
    for (IElementBordure* e : pCotes) e->SetValeur1(style);
  Notifie();
}

double CBordure::dMesureCoin1() const {
  if (!bCoinsPresents()) return dCoin1;
  return Commun<double>(pCoins, kValeursDifferentes, kValeursDifferentes,
                        [](IElementBordure& e) { return e.dValeur1(); });
}

void CBordure::SetMesureCoin1(double mesure) {
  dCoin1 = mesure;
  if (bCoinsPresents())
    for (IElementBordure* e : pCoins) e->SetValeur1(mesure);
  Notifie();
}

double CBordure::dMesureCoin2() const {
  if (!bCoinsPresents()) return dCoin2;
  return Commun<double>(pCoins, kValeursDifferentes, kValeursDifferentes,
                        [](IElementBordure& e) { return e.dValeur2(); });
}

void CBordure::SetMesureCoin2(double mesure) {
  dCoin2 = mesure;
  if (bCoinsPresents())
    for (IElementBordure* e : pCoins) e->SetValeur2(mesure);
  Notifie();
}

void CBordure::CopieDe(const CBordure& autre) {
  const bool cotes = bCotesPresents() && autre.bCotesPresents();
  const bool coins = bCoinsPresents() && autre.bCoinsPresents();
  if (cotes || coins) {
    nCouleurBordure = autre.nCouleurBordure;
    dEpaisseurBordure = autre.dEpaisseurBordure;
    nStyleBordure = autre.nStyleBordure;
    nMasqueCotes = autre.nMasqueCotes;
    dCoin1 = autre.dCoin1;
    dCoin2 = autre.dCoin2;
  } else {
    SetCouleur(autre.nCouleur());
    SetEpaisseur(autre.dEpaisseur());
    SetStyle(autre.nStyle());
    nMasqueCotes = autre.nMasqueCotes;
    Notifie();
    SetMesureCoin1(autre.dMesureCoin1());
    SetMesureCoin2(autre.dMesureCoin2());
  }
  if (cotes)
    for (int i = 0; i < 4; ++i) pCotes[i]->CopieDe(*autre.pCotes[i]);
  if (coins)
    for (int i = 0; i < 4; ++i) pCoins[i]->CopieDe(*autre.pCoins[i]);
}

void CBordure::ExporteDescription(IDescriptionBordure* description) const {
  if (description == nullptr) return;
  for (int i = 0; i < 4; ++i) {
    stCoteBordure cote{1, 0.0, ox::gnCouleurParDefaut, (nMasqueCotes & kMasques[i]) ? 1 : 0, 255};
    int32_t largeur = int32_t(dEpaisseurBordure);
    uint32_t couleur = nCouleurBordure;
    int32_t style = nStyleBordure;
    double reelle = -1.0;
    if (IElementBordure* e = pCotes[i]) {
      couleur = e->nCouleur();
      reelle = e->dValeur2();
      largeur = int32_t(reelle);
      style = int32_t(e->dValeur1());
    }
    GenreDeStyle(style, cote.nGenre, largeur);
    cote.nCouleur = couleur;
    cote.dLargeur = (largeur == 1 && reelle == 0.0) ? 0.0 : double(largeur);
    description->EcritCote(kMasques[i], cote);
  }
  if (dCoin1 == 0.0 && !bCoinsPresents()) return;
  for (int i = 0; i < 4; ++i) {
    stCoinBordure coin{0, 0.0, 0.0};
    double m1 = dCoin1, m2 = dCoin2;
    bool present = m1 != 0.0 && m2 != 0.0;
    if (IElementBordure* e = pCoins[i]) {
      m1 = e->dValeur1();
      m2 = e->dValeur2();
      present = m1 > 0.0 || m2 > 0.0;
    }
    if (present) coin = {1, m2, m1};
    description->EcritCoin(i, coin);
  }
}

void CBordure::ImporteDescription(IDescriptionBordure* description, ISourceElementsBordure* source) {
  if (description == nullptr) return;
  if (const stCoteBordure* deuxieme = description->pLitCote(4)) dEpaisseurBordure = deuxieme->dLargeur;
  if (!(description->bQuestion30() && description->bQuestion25())) CreeElements(source);
  for (int i = 0; i < 4; ++i) {
    const stCoteBordure* cote = description->pLitCote(kMasques[i]);
    if (cote == nullptr) continue;
    if (cote->bTrace)
      nMasqueCotes |= kMasques[i];
    else
      nMasqueCotes &= ~kMasques[i];
    const int32_t style = StyleDeGenre(cote->nGenre);
    if (IElementBordure* e = pCotes[i]) {
      e->SetCouleur(cote->nCouleur);
      e->SetValeur2(cote->dLargeur);
      e->SetValeur1(style);
    } else {
      nCouleurBordure = cote->nCouleur;
      nStyleBordure = style;
    }
  }
  if (!description->bQuestion25()) {
    for (int i = 0; i < 4; ++i) {
      IElementBordure* e = pCoins[i];
      const stCoinBordure* coin = description->pLitCoin(i);
      if (e == nullptr || coin == nullptr) continue;
      e->SetValeur1(coin->bPresent ? coin->d2 : 0.0);
      e->SetValeur2(coin->bPresent ? coin->d1 : 0.0);
    }
  } else if (const stCoinBordure* premier = description->pLitCoin(0)) {
    dCoin1 = premier->bPresent ? premier->d2 : 0.0;
    dCoin2 = premier->bPresent ? premier->d1 : 0.0;
  }
  Notifie();
}
