// CLiaisonParcours: the binding of a list-like control that shows the records of a data file or query without
// loading them all, and the operations of the control that it calls.
#ifndef CONTROLS_BASE_DATA_BROWSING_BINDING_H_
#define CONTROLS_BASE_DATA_BROWSING_BINDING_H_

#include <windows.h>

#include <stdint.h>

#include <ox220obj/private_messages.h>

#include <functional>
#include <vector>

#include "bridge/values/value.h"
#include "controls/base/data/bound_row.h"
#include "controls/base/data/source_binding.h"

class CChamp;
class CTableauValeurs;

namespace ox {
// The progressive loading's timer on the control's window.
inline constexpr UINT_PTR kLoadingTimer = 7899;
inline constexpr UINT kLoadingPeriod = 50;
// The control's content mode that holds every row itself.
inline constexpr int32_t kContentModeMemory = 2;
inline constexpr int32_t kContentModeFile = 1;
// Event codes of the application's code that the binding runs: the record filter and the programmed browse.
inline constexpr int32_t kEventRecordFilter = 45;
inline constexpr int32_t kEventProgrammedBrowse = 22;
// Notifications of a programmed browse, in the source's order.
inline constexpr int32_t kProgrammedFirst = 25;
inline constexpr int32_t kProgrammedLast = 22;
inline constexpr int32_t kProgrammedNext = 24;
inline constexpr int32_t kProgrammedPrevious = 23;
// Redraw flags of a row the binding stored.
inline constexpr uint32_t kRowRedrawStored = 0x10;
inline constexpr uint32_t kRowRedrawRead = 0x80;
inline constexpr uint32_t kRowRedrawReread = 0x100;
// Answers of the record filter.
inline constexpr int32_t kFilterSkip = 0;
inline constexpr int32_t kFilterKeep = 1;
inline constexpr int32_t kFilterStop = 2;
inline constexpr int32_t kFilterError = 4;
// Results of `CLiaisonParcours::nDefile`.
inline constexpr int32_t kScrollAllRead = 0;
inline constexpr int32_t kScrollNoPosition = 1;
inline constexpr int32_t kScrollEndMet = 2;
inline constexpr int32_t kScrollUnbound = 999;
// Distances beyond this are crossed by proportion.
inline constexpr int64_t kLargestWalk = 5000;
// The largest 64-bit row count: a control that loads rows on demand and has not met the end.
inline constexpr int64_t kCountUnknown = 0x7FFFFFFFFFFFFFFF;

// What a list-like control answers and does for its browsing binding (the list box implements it; the table,
// tree view, list view, looper and tree table inherit or override it).
class BoundList {
 public:
  virtual CChamp& Champ() = 0;
  virtual CProprietaireLiaison& Proprietaire() = 0;
  virtual int32_t nGetModeContenu() = 0;
  // Row -1: the second source name, else the first.
  virtual const wchar_t* pszGetSourceListe(int64_t nLigne) = 0;
  virtual void SetSourceListe(const wchar_t* pszSource) = 0;
  // The current record's values.
  virtual void LitValeurs(CTableauValeurs& valeurs, CContexteQF* pclContexte) = 0;
  // New row data built from values, which the control owns.
  virtual void* pCreeDonnees(CTableauValeurs& valeurs) = 0;
  // Memory mode: the row record of a row, null when there is none.
  virtual ox::RowRecord* pclGetLigne(int64_t nLigne) = 0;
  virtual int64_t nGetNbLignes() = 0;
  virtual bool bLigneSupplementaire() = 0;  // an extra first row above the records
  virtual bool bChargeADemande() = 0;       // rows loaded on demand
  // The most records that the control keeps loaded, -1 for no limit; whether the fill reads every record at once
  // instead of block by block.
  virtual int64_t nGetLimiteEnregistrements() { return -1; }
  virtual bool bChargeToutMaintenant() { return false; }
  // The control's own filter of rows: active, and its judgement of a record's values (1 keeps).
  virtual bool bFiltreLignes() = 0;
  virtual int32_t nJugeValeurs(CTableauValeurs& valeurs) = 0;
  // Sorting in memory mode.
  virtual int32_t nGetColonneTri(const wchar_t* pszRubrique) = 0;
  virtual void Trie(const wchar_t* pszRubrique, int32_t nSens) = 0;
  virtual bool bOrdrePropre() = 0;
  virtual bool bOrdreTransmissible(const wchar_t* pszRubrique) = 0;
  virtual void PrepareOrdre(const wchar_t* pszRubrique) = 0;
  virtual void AppliqueOrdre(const wchar_t* pszRubrique, int32_t nSens) = 0;
  virtual void EchangeLignes(int64_t nLigne1, int64_t nLigne2) = 0;
  // Memory mode: a new row of data at a row (-1 at the end); its row, -1 on failure.
  virtual int64_t nInsereDonnees(int64_t nLigne, void* pDonnees, int32_t nPosition) = 0;
  virtual void RemplaceDonnees(int64_t nLigne, void* pDonnees) = 0;
  virtual void SupprimeLigneMemoire(int64_t nLigne) = 0;
  // Frees a row record's data.
  virtual void LibereLigne(ox::RowRecord& ligne, int32_t nDrapeau) = 0;
  virtual void RedessineLigne(int64_t nLigne, int32_t nColonne, uint32_t nDrapeaux) = 0;
  // Whether a row record must be replaced for new row data; the replacement, with flag 1.
  virtual bool bRemplaceEnregistrement(ox::RowRecord& ligne, void* pDonnees) = 0;
  virtual void RemplaceEnregistrement(int64_t nLigne, CEntreeParcours& entree, int32_t nDrapeau) = 0;
  // Told that the binding replaced the record of a row in its window.
  virtual void EnregistrementRemplace(int64_t nLigne) = 0;
  virtual void PrepareRelecture(int64_t nLigne) = 0;
  // The re-read that the preparation began is over, the row read or not: a tree-like control puts back what the
  // preparation changed.
  virtual void FinRelecture(int64_t /*nLigne*/) {}
  // A tree-like control: the column that shows the records of the level being read takes the level's shown item,
  // in the level's file or in `pszSource` (the variable that the binding walks; null for the level's file). Flat
  // controls have no such column.
  virtual void LieColonneNiveau(int32_t /*nNiveau*/, const wchar_t* /*pszSource*/) {}
  virtual void ChargeBlocSuivant() = 0;
  virtual void ReinitialiseAffichage() = 0;
  // The engine has started the browse of a fill: the rows that the records read replace go now, not before, so that
  // a refused browse leaves the rows shown as they were.
  virtual void VideAvantRemplissage() {}
  virtual void TraiteLigne(ox::RowRecord& ligne, intptr_t nMot1, intptr_t nMot2) = 0;
  virtual int64_t nGetLigneCourante() = 0;
  // The forced current row and its flag: held when the row is not -1 and the flag is 0.
  virtual int64_t nGetLigneForcee() = 0;
  virtual int32_t nGetDrapeauLigneForcee() = 0;
  // The control's own record count, -1 when it holds none.
  virtual int64_t nGetNbEnregistrementsPropre() = 0;
  // The description's settings.
  virtual int32_t nGetSens() = 0;
  virtual const wchar_t* pszGetRubriqueParcours() = 0;
  virtual const wchar_t* pszGetRubriqueFiltre() = 0;
  virtual bool bFiltreSurRubrique() = 0;
  virtual int32_t nGetTailleBloc() = 0;
  virtual void SetCapacite(int64_t nCapacite) = 0;
  // Whether a backward read from row 1 of a two-row window may read the last record instead.
  virtual bool bAccepteRelectureDerniere() = 0;
  // The re-entrancy flag of the load-next-block operation.
  virtual bool& bChargementEnCours() = 0;
  // The name used in messages.
  virtual const wchar_t* pszGetNomVisible() = 0;
  // Whether the application has code for the control's event of that number (in its window context).
  virtual bool bACodeEvenement(int32_t nEvenement) = 0;
  // Whether the control's window is running processing calls (its count of them is above 0).
  virtual bool bFenetreOccupee() = 0;
  // Runs the application's record filter (event 45) on the current record; the value it returned, when it
  // returned one. False when the control or its window went during the code.
  virtual bool bExecuteFiltre(bool& bRetour, int32_t& nRetour, CXError& erreur) = 0;

 protected:
  BoundList() = default;
  ~BoundList() = default;
};
}  // namespace ox

// A placed record: a record added or changed by the user, which stays between the records shown around it until
// the next reload. Positions, -1 for none.
struct stEnregistrementPlace {
  int32_t nEnregistrement = -1;
  int32_t nApres = -1;
  int32_t nAvant = -1;
};

// Keeps a window of consecutive rows (the row cache) around what the control displays, each row with a saved
// position of its record, and moves it by walking the source from the nearest known position. In memory mode
// (content mode 2) the control holds every row and the binding keeps no cache.
class CLiaisonParcours : public CLiaisonSource {
 public:
  CLiaisonParcours();
  ~CLiaisonParcours() override;

  // The virtual operations it replaces.
  void SetNoms(const wchar_t* pszSource, const wchar_t* pszRubrique) override;
  const wchar_t* pszGetSource() override;
  const wchar_t* pszGetRubrique() override;
  int32_t nSauvePosition(bool bSansRubrique) override;
  void LitValeurRubrique(CValeur& valeur, const wchar_t* pszRubrique, int32_t nIndice) override;
  bool bFiltreActif() override;
  void ContinueRemplissage(int32_t nLus) override;
  // The levels of a tree-like control: a level's first or next record read through the browse (filtered one by
  // one; a first read under a parent row leaves the first-read-empty flag as it was), its values read through the
  // control, and, unless option 8, its node added under the parent row. A variable's elements are read as the
  // base reads them.
  bool bLitPremierElementNiveau(uint32_t nOptions, int64_t nParent, int64_t& nLigne, CXError* pclErreur) override;
  bool bLitSuivantElementNiveau(uint32_t nOptions, int64_t nParent, int64_t& nLigne, CXError* pclErreur) override;
  // With a hierarchy description, the control's column of the level is named "File.Item" from the level's file
  // and item (level 0's for a recursive description); a level that names no item is refused (its records read
  // without rows) when the next level names one, and its column gets no name.
  void AccepteElement(int32_t nNiveau, int32_t& bAccepte) override;

  // Binding.
  bool bLie(ox::BoundList* pclListe, CProprietaireLiaison* pclProprietaire, uint32_t nOptions, CContexteQF* pclSource,
            CXError* pclErreur);
  bool bLieSiNecessaire(ox::BoundList* pclListe, CContexteQF* pclSource, CXError* pclErreur);
  // The binding itself, emptying the records held first when `bVide`, else leaving that to the caller.
  bool bLieSource(ox::BoundList* pclListe, CProprietaireLiaison* pclProprietaire, uint32_t nOptions,
                  CContexteQF* pclSource, CXError* pclErreur, bool bVide);
  // Binds to a language variable and fills a row from each of its elements.
  bool bLieVariable(const wchar_t* pszNom, CXError* pclErreur);
  // A variable walk's elements judged by the control's own filter (through their values) and its filter process.
  int32_t nFiltreElement(CEnumerateur* pEnumerateur, CEnumerateurEtendu* pEtendu, IElementVM*& pElement,
                         CXError* pclErreur) override;
  bool bLieEtRemplit(ox::BoundList* pclListe, uint32_t nOptions, uint32_t nMode, CContexteQF* pclSource,
                     CXError* pclErreur);
  void Ferme();
  void FermeSource();
  void Reinitialise();
  // Forgets the rows read and their count, and stays bound: the rows are read again (a table whose columns
  // changed).
  void OublieLignes();
  int32_t nGetTypeSource();
  bool bSourceType101();

  // Rows and the window.
  int32_t nGetIndiceCache(int64_t nLigne) const;
  int64_t nGetLigneDeIndice(int32_t nIndice) const;
  int64_t nGetNbLignesConnues() const;
  CEntreeParcours* pclGetEntree(int64_t nLigne, uint32_t nDrapeaux);
  int32_t nGetPositionLigne(int64_t nLigne);
  int64_t nGetIdentifiantLigne(int64_t nLigne);
  bool bVaALigne(int64_t nLigne);
  bool bLigneExiste(int64_t nLigne);
  bool bRestaureLigne(int64_t nLigne);
  bool bSetLigneCourante(int64_t nLigne, uint32_t nDrapeaux);
  bool bRelitLigne(int64_t nLigne, uint32_t nOptions);
  void PlaceDebut(int64_t nLigne);
  bool bRedimensionne(int32_t nHauteur);
  int32_t nDefile(int32_t nNombre, int32_t* pnAjoutees, bool bSansRestaurer);
  bool bSupprimeLigne(int64_t nLigne, int32_t* pbRecule, CXError* pclErreur);
  void DecaleMarqueurs(int64_t nDelta, int64_t nDepuis);
  void DiffuseLignes(intptr_t nMot1, intptr_t nMot2);
  int64_t nGetNbEnregistrements();
  bool bComptageFinal();
  bool bLigneMarquee(int64_t nLigne) const;
  void PlaceCourantEnTete();
  void AvanceDebut(int64_t nLigne);
  bool bReculeDebut();
  bool bReculeDebutAgrandi();
  // The rows of a refresh that keeps its place: the window starts again at the source's current record, which
  // takes that row, and holds as many rows as before; the n rows before it were deleted from the source, and the
  // marks of the rows after it move up by n.
  void RelitFenetreDepuisCourant(int64_t nLigne, int64_t nSupprimees);
  // Browsing without a row count: the window starts at the source's current record, as row 0, with up to n rows;
  // the record before the first row, added as row 0 (the others move down by one): false at the start.
  void PlaceFenetreSurCourant(int32_t n);
  bool bAjoutePrecedentEnTete();
  // The same browsing: the window of records moves by n records (down for n > 0), its first record staying row 0:
  // records are read past its end (before its start) and as many leave the other end, the marks following their
  // rows. The number of records it moved, less than n where the data ends.
  int32_t nDecaleFenetre(int32_t n);
  int64_t nGetPremiereLigne() const { return m_nPremiereLigne; }
  int32_t nGetHauteur() const { return m_nEntrees; }
  CEntreeParcours* pclGetEntreeIndice(int32_t nIndice) const { return m_tabCache[static_cast<size_t>(nIndice)]; }
  const CIndicePaire& MarqueurCourant() const { return m_courant; }
  bool bFinAtteinte() const { return m_bFinAtteinte != 0; }

  // Progressive loading.
  void ArreteTimer();
  void ArreteChargement();
  void FinChargement();
  void SauvePositionChargement();
  void RemplacePositionChargement(int32_t nPosition);
  int32_t nChargeBloc();
  bool bVerifieComptage();
  bool bDeplaceRelatif(int64_t nNombre, int64_t nDepuis);
  int64_t nAvance(int64_t nNombre);
  bool bChargementActif() const { return m_bChargementActif != 0; }
  UINT_PTR nGetTimer() const { return m_nTimer; }
  int64_t nGetLignesChargees() const { return m_nLignesChargees; }
  int32_t nGetTailleBloc() const { return m_nLimiteRemplissage; }
  bool bBesoinChargement() const { return m_bBesoinChargement != 0; }
  void CalculeBesoinChargement();
  // The block size after a tick that took `nEcoule` milliseconds.
  static int32_t nAdapteBloc(int32_t nBloc, uint32_t nEcoule);
  // Starting again from the first record with a window of h rows; reloading from the first record or the end.
  // The first two answer false when the first record can no longer be read.
  bool RepartDuDebut(int32_t nHauteur);
  bool RechargeDuDebut();
  void RechargeDeLaFin(int32_t nHauteur);

  // Search, filtering and placed records.
  void SetFiltre(const CValeur& valeur);
  bool bFiltreValeur() const;
  // The linked item, through which the rows follow a parent record: the item that the filter value is searched on,
  // and that value. False without a filter value.
  bool bGetLien(CChaine& sRubrique, CValeur& valeur);
  int32_t nFiltreEnregistrement(CXError* pclErreur);
  bool bAccepteCourant(bool bArriere, CXError* pclErreur);
  bool bMetFiltre(const wchar_t* pszSource);
  // Whether the filter compares the item as a text: an item of a text type, or a key whose first part is one.
  bool bRubriqueTexte(const wchar_t* pszSource, const wchar_t* pszRubrique);
  void RetireFiltre();
  int64_t nCherche(const wchar_t* pszRubrique, const CValeur& valeur, uint32_t nMode, int64_t* pnPremiere);
  int64_t nGetLigneCourante(const wchar_t* pszRubrique, uint32_t nOptions, int32_t* pbExacte);
  void PlaceEnregistrement(int64_t nLigne, bool bAjoute);
  // A placed record's neighbour that a deletion takes away: the place, the side, and the deleted row's own neighbour
  // on that side that stands in for it.
  struct stVoisinReporte {
    size_t nPlace;
    bool bAvant;
    int32_t nPosition;
  };
  std::vector<stVoisinReporte> VoisinsAReporter(int64_t nLigne);
  // After the deletion each such neighbour is replaced; when the deletion failed the copies are only freed.
  void ReporteVoisins(const std::vector<stVoisinReporte>& voisins, bool bSupprime);
  void OubliePlaces(bool bAvecAttente);
  bool bSelectionne(int64_t nLigne, CEntreeParcours** ppclEntree);
  // Takes a row (numbered as `bSelectionne` numbers it) out of the selection, or every row.
  void DeselectionneLigne(int64_t nLigne);
  void VideSelection() { m_tabSelection.ViderListeObjets(); }
  bool bEstCourant(int64_t nLigne, int32_t* pbIndecis);
  bool bEstFiltreExact(CValeur& valeur);
  int32_t nCompare(const CValeur& valeur1, const CValeur& valeur2, const wchar_t* pszRubrique);
  bool bPlaceAutour(int64_t nLigne, uint32_t nMode, int64_t* pnPremiere);
  // A row inserted by the control at a row, whose record is not in the source order yet.
  void SetLigneEnAttente(int64_t nLigne, int32_t nApres, int32_t nAvant);
  int64_t nGetLigneEnAttente() const { return m_nLigneEnAttente; }
  // The row that the control is adding, which has no record until it is written (-1 for none): it is a row of the
  // control all the same, at its place or after the last one.
  void SetLigneAjout(int64_t nLigne) { m_nLigneAjout = nLigne; }
  bool bEstLigneAjout(int64_t nLigne) const {
    return nLigne >= 0 && (nLigne == m_nLigneAjout || nLigne == m_nLigneEnAttente);
  }
  // The records kept for rows drawn while they are not loaded (a list's recent-selection band): keeping a row's
  // record (nothing without one, once per row), forgetting one row's, forgetting all.
  void GardeLigne(int64_t nLigne);
  void OublieLigneGardee(int64_t nLigne) { m_tabGardees.Supprime(nLigne); }
  void OublieLignesGardees() { m_tabGardees.ViderListeObjets(); }
  // Frees every record of the window of records; the owner asks it when it frees its rows with their records.
  void VideCache();
  void DemandeArret() { m_bArretDemande = 1; }
  // The binding's own typed value, which the control's description keeps (a list's property 62).
  CValeur& ValeurPropre() { return m_valeurPropre; }

  // The control's switch that its program fills it (it is not filled when its window opens), copied by each fill
  // of a list that reads its rows through the binding.
  void SetRemplissageManuel(bool bManuel) { m_bRemplissageManuel = bManuel ? 1 : 0; }
  bool bRemplissageManuel() const { return m_bRemplissageManuel != 0; }

  // The programmed-browse flag, set by the control when it reloads its rows.
  void SetParcoursProgramme(bool bProgramme) { m_bParcoursProgramme = bProgramme ? 1 : 0; }

  // The timer procedure of the progressive loading.
  static void CALLBACK ProcTimer(HWND hWnd, UINT nMessage, UINT_PTR nIdentifiant, DWORD nTemps);

 private:
  friend class CEntreeParcours;

  // Reads.
  bool bLitPremier(uint32_t nOptions, CXError* pclErreur);
  bool bLitSuivant(uint32_t nForme, int32_t* pbReessai, CXError* pclErreur);
  bool bLitPrecedent(uint32_t nForme, CXError* pclErreur);
  bool bLitDernier(CXError* pclErreur);
  // The source's first record or, with `bDernier`, its last, under the filter value; `nMot` is the read's option word.
  bool bLitExtremite(bool bDernier, uint32_t nMot);
  bool bLitProgramme(int32_t nCode);
  // A read that failed on an error of the source: the error goes to the caller's when one is given, and is shown to
  // the user on the list.
  void SignaleErreurLecture(CXError* pclErreur);
  // A level's first or next record read, filtered and added (`bLitPremierElementNiveau`).
  bool bLitEnregistrementNiveau(bool bPremier, uint32_t nOptions, int64_t nParent, int64_t& nLigne, CXError* pclErreur);
  // With a filter value searched by the source: whether the record read still matches it.
  bool bResultatFiltre();
  // The next or previous record from a row, through the placed records; false at the end.
  bool bLitSuivantDepuis(int64_t nLigne, bool bArriere, CXError* pclErreur);
  bool bLitSuivantFiltre(bool bArriere, CXError* pclErreur);
  bool bLitLigne(int32_t nIndice, uint32_t nOptions);
  bool bLitLignePrecedente(int32_t nIndice);
  // Stores the row data of the source's current record at index i, then redraws its row unless told not to.
  bool bStockeLigne(int32_t nIndice, void* pDonnees, uint32_t nOptions, bool bRedessine = true);
  void* pLitDonnees();
  CEntreeParcours* pclNouvelleEntree(void* pDonnees);
  CEntreeParcours* pclEntreeRecord(int64_t nLigne, const CListePaires& liste) const;
  void AjouteEntreeVide();
  void LibereMarqueurs();
  bool bAtteintDernier();
  bool bForcee();
  bool bRemplitFichier(uint32_t nMode, CXError* pclErreur);
  bool bRemplitMemoire(uint32_t nMode, CXError* pclErreur);
  // Reads nBloc more memory rows; with bCourantLu the first of them is the record the source stands on.
  bool bChargeLignesMemoire(int32_t nBloc, CXError* pclErreur, bool bCourantLu = false);
  // A memory loading whose position's record went finds the first record no loaded row holds; false when none.
  bool bRetrouveChargementMemoire();
  bool bPeutCompter();
  // A loading whose position's record went finds its place again by the records it counted; false at the end.
  bool bRetrouveChargement(const std::function<bool()>& litSuivant);
  bool bBesoinChargementSource();
  int64_t nCompteDepuisDebut(uint32_t nOptions);
  // Moves the source to its current record again, in the order of an item.
  void RepositionneDansOrdre(const wchar_t* pszRubrique);
  // Whether an item of the source is a key made of several parts.
  bool bRubriqueComposee(const wchar_t* pszRubrique);
  bool bProgrammeEnCours() const { return m_bParcoursProgramme != 0; }
  const wchar_t* pszRubriqueOuMarqueur(bool bSansRubrique);
  stEnregistrementPlace* pclPlaceDe(int32_t nPosition, int nChamp);

  std::vector<CEntreeParcours*> m_tabCache;
  int64_t m_nPremiereLigne = 0;
  int32_t m_nEntrees = 0;
  ox::BoundList* m_pclListe = nullptr;
  CChaine m_sNomSource;
  int32_t m_nValeursParEnregistrement = 0;
  CValeur m_valeurFiltre;
  CValeur m_valeurPropre;
  int32_t m_bParcoursProgramme = 0;
  CIndicePaire m_courant;
  CListePaires m_tabSelection;
  CIndicePaire m_positionne;
  CListePaires m_tabGardees;
  int32_t m_bPositionApprochee = 0;
  std::vector<stEnregistrementPlace> m_places;
  stEnregistrementPlace m_attente;
  int64_t m_nLigneEnAttente = -1;
  int64_t m_nLigneAjout = -1;
  int32_t m_bArretDemande = 0;
  int32_t m_bProcedureEnCours = 0;
  // Progressive loading.
  int32_t m_bChargementPermis = 1;
  int32_t m_bChargementActif = 0;
  int32_t m_nPositionChargement = -1;
  UINT_PTR m_nTimer = 0;
  HWND m_hFenetreTimer = nullptr;
  int64_t m_nLignesChargees = 0;
  int64_t m_nPlusHauteLigne = 0;
  int32_t m_bFinAtteinte = 0;
  int64_t m_nLignesALaFin = -1;
  CChaine m_sRubriqueProgramme;
  int32_t m_bPremiereLectureVide = 1;
  int32_t m_bBesoinChargement = 0;
  CChaine m_sFichierFiltre;
  CChaine m_sRubriqueFiltre;
  int32_t m_nPositionFiltre = -1;
  int64_t m_nNbEnregistrements = -1;
  int32_t m_bModeMemoire = 0;
  int32_t m_bProcedureFiltre = 0;
  int32_t m_bRemplissageManuel = 0;
  // The last row stored was refused its position by the engine (it is not the end of the source).
  int32_t m_bPositionRefusee = 0;
};

#endif  // CONTROLS_BASE_DATA_BROWSING_BINDING_H_
