// CMasqueDate: the mask of dates, times and timestamps. One class serves three kinds: a date mask (date flag set;
// stored values "AAAAMMJJ" by default), a time mask (date flag clear; "HHMMSS" by default) and a date-time mask
// (the storage format is one of the six timestamp formats, whatever the flag). A mask text made of mask letters
// says how a value looks; the storage format, itself a mask text, says how it is stored.
//
// Decomposed values travel as a SYSTEMTIME whose fields hold ox::kNonDonne when not given.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "masks/mask.h"

namespace ox {
inline constexpr WORD kNonDonne = 0xFFFF;
inline constexpr wchar_t kPlaceholder = L'_';

// Token codes of date mask texts.
enum JetonDate : uint8_t {
  kFinMasque = 0,
  kLitteral = 1,
  kJour = 2,  // one or two digits
  kJour2 = 3,
  kInitialeJour = 4,  // "L"
  kJourCourt = 5,
  kJourCourtMaj = 6,
  kJourCourtMin = 7,
  kNomJour = 8,
  kNomJourMaj = 9,
  kNomJourMin = 10,
  kMois = 11,  // one or two digits
  kMois2 = 12,
  kMoisCourt = 13,
  kMoisCourtMaj = 14,
  kMoisCourtMin = 15,
  kNomMois = 16,
  kNomMoisMaj = 17,
  kNomMoisMin = 18,
  kAnnee2 = 19,
  kAnnee4 = 20,
  kHeure2 = 21,
  kHeure = 22,  // one or two digits
  kMinute = 23,
  kSeconde = 24,
  kCentieme = 25,
  kMilliseconde = 26,
  kDesignateur = 27,
  kLitteralMasque = 28,  // a literal that the edit form drops
};

// Formatter flags.
inline constexpr uint32_t kFormeEdition = 0x1;
inline constexpr uint32_t kLettresMinuscules = 0x8;
inline constexpr uint32_t kAbreviationsSysteme = 0x20;
// Reader flags (kFormeEdition is shared).
inline constexpr uint32_t kLitterauxExacts = 0x2;
inline constexpr uint32_t kSiecleGlissant = 0x4;
inline constexpr uint32_t kLectureStricte = 0x10;
// Flag of the conversions: the value must be a real date and time.
inline constexpr uint32_t kValeurStricte = 0x40;

// One token of a mask text: its code, the characters it takes in a text and where it lies in the mask.
struct DateToken {
  uint8_t code;
  uint8_t width;
  uint16_t start;
  uint16_t length;
};

// What bInfoChampAPosition answers: the field of the edit form under a position.
struct InfoChamp {
  uint8_t code = kFinMasque;
  int32_t debut = 0;
  wchar_t texte[6] = {};
  int32_t longueur = 0;
  int32_t decalage = 0;
};

bool bEstMasqueHorodatage(std::wstring_view format);
SYSTEMTIME DateVide();
}  // namespace ox

class CMasqueDate : public CMasque {
 public:
  // `format` is the storage format, or null for the kind's default.
  CMasqueDate(const wchar_t* masque, bool date, const wchar_t* format = nullptr);
  ~CMasqueDate() override;

  bool bFormateAffichage(const wchar_t* valeur, CChaine& resultat, CControleMasque* controle) override;
  void SetBornes(const CValeur& minimum, const CValeur& maximum) override;
  void FormateEdition(const wchar_t* valeur, CChaine& resultat) override;
  bool bTraiteCaractere(wchar_t& caractere, int32_t& debut, int32_t& fin, CChaine& texte, int32_t& traite) override;
  bool bGereSuppression() override { return true; }
  bool bSupprime(bool retourArriere, int32_t& debut, int32_t& fin, CChaine& texte) override;
  void SetMasques(const wchar_t* edition, const wchar_t* affichage) override;
  void SetContexte(CParametresRegionaux* contexte, uint32_t options, uint32_t pageCode) override;
  bool bGetMasque(CChaine& resultat) override;
  CMasqueDate* pclGetMasqueDate() override { return this; }

  // The edit mask when asked for and set, else the display mask.
  const wchar_t* pszGetMasque(bool edition) const;
  // Reads a stored value and writes it through the mask (flag kFormeEdition: the edit mask).
  bool bLitSaisie(const wchar_t* valeur, CChaine& resultat, uint32_t flags);
  // Reads a text written through the mask and writes the stored value (through `format`, or the storage format).
  void sFormate(const wchar_t* saisie, CChaine& resultat, uint32_t flags, const wchar_t* format = nullptr);
  // Length of the current date and time written through the edit mask.
  int32_t nLongueurSaisie();
  bool bContientJeton(int32_t codeA, int32_t codeB);
  // Writes a date record through the display mask (flag kFormeEdition: the edit mask).
  void FormateDate(const SYSTEMTIME& date, CChaine& resultat, uint32_t flags);
  // The morning or afternoon designator of the context, else "AM" or "PM".
  void GetDesignateur(bool matin, CChaine& resultat);
  // Day names (0 Sunday to 6 Saturday) and month names (1 to 12); flags 1 short, 2 system abbreviation,
  // 4 capitalised, 8 first letter lower case.
  int32_t nGetNomJour(int32_t jour, uint32_t flags, wchar_t* tampon, int32_t capacite);
  void GetNomMois(int32_t mois, uint32_t flags, wchar_t tampon[31]);

  void SetBornesAnnees(int32_t minimum, int32_t maximum) {
    m_nAnneeMin = minimum;
    m_nAnneeMax = maximum;
  }
  void SetDroiteAGauche(bool set) { m_bDroiteAGauche = set; }
  bool bDroiteAGauche() const { return m_bDroiteAGauche; }
  bool bEstDate() const { return m_bDate; }
  const wchar_t* pszGetFormatStockage() const { return m_sFormat.pszOuVide(); }
  bool bHorodatage() const { return m_bHorodatage; }

  // The formatter and the reader, on any mask text of this object's kind.
  void Formate(std::wstring_view masque, const SYSTEMTIME& date, std::wstring& resultat, uint32_t flags);
  bool bLitDate(std::wstring_view texte, std::wstring_view masque, SYSTEMTIME& date, uint32_t flags);
  bool bInfoChampAPosition(std::wstring_view texte, int32_t position, ox::InfoChamp& info);
  // Writes a date or timestamp (empty when the year, month or day is missing) and a time (empty without the hour
  // or the minute).
  std::wstring EcritDate(SYSTEMTIME date, std::wstring_view format, uint32_t flags);
  std::wstring EcritHeure(SYSTEMTIME date, std::wstring_view format);

 protected:
  // Tokens of a mask text, read once and kept: formatting a table's cells reads the same masks again and again.
  const std::vector<ox::DateToken>& Jetons(std::wstring_view masque, bool edition);
  uint8_t nLitJeton(std::wstring_view masque, size_t& position, uint8_t* largeur) const;
  std::wstring ResoutMasqueSysteme(std::wstring_view masque);
  std::wstring GetMasqueSystemeHeure();
  std::wstring GetMasqueSystemeDate();
  std::wstring GetMasqueSysteme();
  void Resout();
  std::wstring NomJour(int32_t jour, uint32_t flags);
  std::wstring NomMois(int32_t mois, uint32_t flags);
  std::wstring Designateur(bool matin);
  bool bMasque12Heures(std::wstring_view masque) const;
  void NormaliseMinuscules(std::wstring& masque);
  bool bLitSaisieTexte(std::wstring_view valeur, std::wstring& resultat, uint32_t flags);
  std::wstring FormeEditionVide();

  // Keystroke helpers.
  int nSaisieJour(wchar_t chiffre, int32_t decalage, std::wstring& champ);
  int nSaisieMois(wchar_t chiffre, int32_t decalage, std::wstring& champ);
  int nSaisieAnnee(wchar_t chiffre, int32_t decalage, std::wstring& champ);
  int nSaisieBornee(wchar_t chiffre, int32_t decalage, std::wstring& champ, std::wstring_view bas,
                    std::wstring_view haut);
  int nSaisieHeure(wchar_t chiffre, int32_t decalage, std::wstring& champ, uint8_t code);
  bool SelectionneChampSuivant(int32_t avant, int32_t longueurChamp, int32_t& debut, int32_t& fin,
                               std::wstring_view texte);
  bool SelectionneChampPrecedent(int32_t avant, int32_t& debut, int32_t& fin, std::wstring_view texte);

  CChaine m_sMasque;
  bool m_bDate;
  int32_t m_nAnneeMin = 1900;
  int32_t m_nAnneeMax = 2999;
  CChaine m_sFormat;
  CChaine m_sMasqueFourni;
  bool m_bDroiteAGauche = false;
  CChaine m_sMasqueEdition;
  CChaine m_sMasqueEditionFourni;
  bool m_bHorodatage = false;

 private:
  struct TokenCache {
    std::wstring masque;
    bool edition = false;
    bool douzeHeures = false;  // a twelve-hour mask
    bool nomJour = false;      // names or initials of days, which need the day of the week
    std::vector<ox::DateToken> jetons;
  };
  const TokenCache& Analyse(std::wstring_view masque, bool edition);
  TokenCache m_cache[4];
  std::wstring m_sortie;  // reused by every formatting call
  int m_nProchainCache = 0;
};
