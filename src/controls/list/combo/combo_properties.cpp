// The combo's properties: most go to its drop-down or its edit part, a few stay in its own fields.
#include "bridge/values/value_readers.h"
#include "controls/base/property_table.h"
#include "controls/base/value_conversion.h"
#include "controls/edit/edit/edit.h"
#include "controls/list/combo/combo.h"
#include "controls/list/list/list.h"

namespace {
// The kinds of the combo that property 2 answers.
constexpr int32_t kGenreSaisissable = 10001;
// Type answers this whenever m_bSaisissable is zero and kGenreSaisissable otherwise. The kind is
// worked out at each read and is not stored, so it follows the field as soon as that changes.
constexpr int32_t kGenreListe = 10002;
// The bits of property 65 that the combo keeps.
constexpr int32_t kOptionSaisissable = 0x40;
// The reader of Options adds these two bits to what the base class answers, and the writer copies
// them into the combo's fields. The two must stay distinct bits, because they are tested and set
// separately.
constexpr int32_t kOptionCompletion = 0x80;
// The input type that the edit part answers as its own.
constexpr int32_t kTypeSaisieEdition = 7;
// The ellipsis modes that property 125 takes.
constexpr int32_t kEllipsesAdmises[] = {0, 0x4000, 0x8000, 0x40000};
constexpr uint32_t kRedessin = 0x20;

// Gives the edit part only while the combo takes typing. The answer can be null in both modes, so
// callers test it. Code that must reach an edit part kept by a combo not taking typing calls
// pclGetSaisie directly instead: choosing between the two decides whether a write is dropped or
// kept.
CChampSaisie* pclSaisieSi(CChampCombo& combo) { return combo.m_bSaisissable ? combo.pclGetSaisie() : nullptr; }

// Without a drop-down the write is dropped silently and nothing is kept for later, so a property
// that must survive that case needs its own field in the combo.
void EcritListe(CChampCombo& combo, Property propriete, CValeur& valeur) {
  if (CChampListe* pclListe = combo.pclGetListe()) pclListe->SetProprieteParId(propriete, valeur);
}
// Without a drop-down the result is left exactly as the caller passed it. Entries that owe a
// definite answer in that case, such as BindingValue or DisplayFormat, test the drop-down
// themselves before coming here.
void LitListe(CChampCombo& combo, Property propriete, CValeur& resultat) {
  if (CChampListe* pclListe = combo.pclGetListe()) pclListe->GetProprieteParId(propriete, resultat);
}
// Drops the write when the combo does not take typing, even if an edit part exists.
// kEcritSaisiePresente is the variant that writes to it anyway.
void EcritSaisie(CChampCombo& combo, Property propriete, CValeur& valeur) {
  if (CChampSaisie* pclSaisie = pclSaisieSi(combo)) pclSaisie->SetProprieteParId(propriete, valeur);
}
// The same as lambdas, which the table takes.
constexpr auto kLitListe = [](CChampCombo& combo, Property propriete, CValeur& resultat) {
  // Sets no default of its own: with no drop-down, the entries that use this reader leave the
  // result as it came in.
  LitListe(combo, propriete, resultat);
};
constexpr auto kEcritListe = [](CChampCombo& combo, Property propriete, CValeur& valeur) {
  EcritListe(combo, propriete, valeur);
};
// The edit part's, when the combo takes typing; else the integer 0, and writing changes nothing.
constexpr auto kLitSaisieOuZero = [](CChampCombo& combo, Property propriete, CValeur& resultat) {
  // The return ends the reader, so the 0 below is set only when there is no edit part to ask and
  // cannot overwrite its answer.
  if (CChampSaisie* pclSaisie = pclSaisieSi(combo)) return pclSaisie->GetProprieteParId(propriete, resultat);
  resultat.SetEntier(0);
};
// The edit part's, when the combo takes typing; else the empty text.
constexpr auto kLitSaisieOuTexteVide = [](CChampCombo& combo, Property propriete, CValeur& resultat) {
  if (CChampSaisie* pclSaisie = pclSaisieSi(combo)) return pclSaisie->GetProprieteParId(propriete, resultat);
  // The fallback is a text and not the integer 0 of the reader above, so that a caller expecting
  // text gets that type even from a combo that does not take typing.
  resultat = CValeur(L"");
};
constexpr auto kEcritSaisie = [](CChampCombo& combo, Property propriete, CValeur& valeur) {
  EcritSaisie(combo, propriete, valeur);
};
// The edit part's whenever it exists, the combo taking typing or not; else the empty text, and writing changes
// nothing: what the edit part keeps for later, a combo switched to typing finds there.
constexpr auto kLitSaisiePresenteOuTexteVide = [](CChampCombo& combo, Property propriete, CValeur& resultat) {
  // m_bSaisissable is deliberately not consulted here, unlike in kLitSaisieOuTexteVide. Using
  // pclSaisieSi instead would hide a text already written through kEcritSaisiePresente until the
  // combo took typing.
  if (CChampSaisie* pclSaisie = combo.pclGetSaisie()) return pclSaisie->GetProprieteParId(propriete, resultat);
  resultat = CValeur(L"");
};
constexpr auto kEcritSaisiePresente = [](CChampCombo& combo, Property propriete, CValeur& valeur) {
  // The null test is the only condition. With no edit part at all the value is lost, since this
  // writer creates none and the combo keeps no copy.
  if (CChampSaisie* pclSaisie = combo.pclGetSaisie()) pclSaisie->SetProprieteParId(propriete, valeur);
};
void RedessineSiFenetre(CChampCombo& combo) {
  // Properties can be set before the window is made. There is nothing to repaint then, so the
  // handle is tested first.
  if (combo.hGetHwnd()) combo.Invalide(nullptr, kRedessin);
}
}  // namespace

// Gives the combo's property table, laid over that of CChampWin32. An entry holds a property, its
// reader and its writer, and either function may be nullptr. Functions that pass the property on
// to another part take it as a parameter; the others leave it out. A writer returns either nothing
// or a PropertyChange that tells whether it changed something.
const ox::PropertyTable& CChampCombo::ProprietesClasse() {
  // Built on the first call and kept until the program ends, so the reference returned stays
  // valid. The functions capture nothing and get the combo as a parameter: one table serves all
  // combos and must hold no state of a single one.
  static const ox::PropertyTable table =
      ox::PropertyTable::De<CChampCombo>(
          CChampWin32::ProprietesClasse(), {
                                               {Property::Value,
                                                [](CChampCombo& combo, CValeur& resultat) {
                                                  combo.TransmetValeur(resultat);
                                                },
                                                [](CChampCombo& combo, CValeur& valeur) { combo.SetValeur(valeur); }},
                                               {Property::Type,
                                                [](CChampCombo& combo, CValeur& resultat) {
                                                  resultat.SetEntier(combo.m_bSaisissable ? kGenreSaisissable
                                                                                          : kGenreListe);
                                                },
                                                nullptr},
                                               {Property::PopupMenu, nullptr,
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  // Calls the base class's own entry by name, so this
                                                  // writer adds to the base behaviour rather than
                                                  // replacing it. The edit part then gets the same
                                                  // value, but only while the combo takes typing.
                                                  CChampWin32::ProprietesClasse().Ecrit(combo, propriete, valeur);
                                                  EcritSaisie(combo, propriete, valeur);
                                                }},
                                               {Property::InputMask,
                                                [](CChampCombo& combo, CValeur& resultat) {
                                                  // Answered from the combo's own field and not from
                                                  // the edit part, so a mask written while the combo
                                                  // did not take typing can still be read back.
                                                  resultat = combo.m_valParametreSaisie;
                                                  // A value of code 0 is answered as the empty text,
                                                  // so the caller gets a text rather than that bare
                                                  // value.
                                                  if (resultat.nCode() == 0) {
                                                    resultat = CValeur(L"");
                                                  } else if (bEstTypeChaine(resultat) && bFenetreActive(&combo)) {
                                                    // Conversion happens on reading, with the combo's
                                                    // code page, and only for a text while
                                                    // bFenetreActive holds for this combo. A value of
                                                    // another type goes out as it was stored.
                                                    ConvertitEnAnsi(resultat, int32_t(combo.nGetPageCode()));
                                                  }
                                                },
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  // The field is filled before the edit part is
                                                  // called. EcritSaisie drops the value when the combo
                                                  // does not take typing, and it takes it by non-const
                                                  // reference, so storing first keeps the value as it
                                                  // was given.
                                                  combo.m_valParametreSaisie = valeur;
                                                  EcritSaisie(combo, propriete, valeur);
                                                }},
                                               {Property::MaximumLength,
                                                [](CChampCombo& combo, Property propriete, CValeur& resultat) {
                                                  // Asks the edit part whenever it exists, because the
                                                  // writer below can create one for a combo that does
                                                  // not take typing. Testing m_bSaisissable here would
                                                  // answer 0 for a length that had just been set.
                                                  if (CChampSaisie* pclSaisie = combo.pclGetSaisie()) {
                                                    pclSaisie->GetProprieteParId(propriete, resultat);
                                                  } else {
                                                    resultat.SetEntier(0);
                                                  }
                                                },
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  // A combo that does not take typing may have no edit
                                                  // part to hold the length, so one is created when
                                                  // bEtatFenetre allows it. In the other cases nothing
                                                  // is created, and the write depends on a part that
                                                  // is already there.
                                                  if (!combo.m_bSaisissable && combo.bEtatFenetre())
                                                    combo.CreeChampSaisie();
                                                  // Fetched after the possible creation, so that a new
                                                  // edit part receives the length too. It is still
                                                  // tested, since the branch above does not run in all
                                                  // cases.
                                                  if (CChampSaisie* pclSaisie = combo.pclGetSaisie())
                                                    pclSaisie->SetProprieteParId(propriete, valeur);
                                                }},
                                               {Property::BlankFill, kLitSaisieOuZero, kEcritSaisie},
                                               {Property::ColumnValue28, kLitSaisieOuZero, kEcritSaisie},
                                               {Property::Empty,
                                                [](CChampCombo& combo, Property propriete, CValeur& resultat) {
                                                  CChampListe* pclListe = combo.pclGetListe();
                                                  if (!pclListe) {
                                                    // With no drop-down there is nothing to judge, so
                                                    // the answer is 0 and the selection step below is
                                                    // skipped.
                                                    resultat.SetType1(0);
                                                    return;
                                                  }
                                                  // Reading this property has an effect: the drop-down
                                                  // first runs ReporteSelectionDansCombo and is asked
                                                  // only afterwards. Swapping the two calls would give
                                                  // an answer taken from the state before that step.
                                                  pclListe->ReporteSelectionDansCombo();
                                                  pclListe->GetProprieteParId(propriete, resultat);
                                                },
                                                nullptr},
                                               {Property::DisplayedValue,
                                                [](CChampCombo& combo,
                                                   CValeur& resultat) { combo.GetValeurAffichee(resultat); },
                                                nullptr},
                                               {Property::InputType,
                                                [](CChampCombo& combo, Property propriete, CValeur& resultat) {
                                                  // The pointer is kept for the whole reader because
                                                  // the last line needs to know whether the edit part
                                                  // has already answered.
                                                  CChampSaisie* pclSaisie = pclSaisieSi(combo);
                                                  if (pclSaisie) {
                                                    pclSaisie->GetProprieteParId(propriete, resultat);
                                                    // Only the value 7 from the edit part is final. If
                                                    // it answers 3, a drop-down that exists is asked and
                                                    // its answer replaces the 3; with no drop-down the 3
                                                    // stands.
                                                    if (nValeurEntier(resultat) == kTypeSaisieEdition) return;
                                                  }
                                                  if (combo.pclGetListe()) return LitListe(combo, propriete, resultat);
                                                  // Reached only without a drop-down. -1 is set when
                                                  // there was no edit part either, so the result is
                                                  // not left unset and an answer given by the edit
                                                  // part is not overwritten.
                                                  if (!pclSaisie) resultat.SetEntier(-1);
                                                },
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  // Both parts get the type, so that the reader, which
                                                  // may answer from one or the other, finds the
                                                  // written value in either.
                                                  EcritListe(combo, propriete, valeur);
                                                  EcritSaisie(combo, propriete, valeur);
                                                }},
                                               {Property::BindingValue,
                                                [](CChampCombo& combo, Property propriete, CValeur& resultat) {
                                                  // This test is needed because LitListe would leave
                                                  // the caller's old value in the result when there is
                                                  // no drop-down.
                                                  if (!combo.pclGetListe()) {
                                                    resultat = CValeur(L"");
                                                    return;
                                                  }
                                                  LitListe(combo, propriete, resultat);
                                                },
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  EcritListe(combo, propriete, valeur);
                                                  // Must follow the write to the drop-down, since the
                                                  // current row is brought up to date after the new
                                                  // value is in place. A combo that takes typing skips
                                                  // this step.
                                                  if (!combo.m_bSaisissable) combo.MajLigneCourante();
                                                }},
                                               {Property::Options,
                                                [](CChampCombo& combo, Property propriete, CValeur& resultat) {
                                                  // The base class supplies the other bits and the
                                                  // combo adds its two. If the base answers 0x05, with
                                                  // typing on and completion off, the result is 0x05 |
                                                  // 0x40 = 0x45.
                                                  CChampWin32::ProprietesClasse().Lit(combo, propriete, resultat);
                                                  int32_t nOptions = nValeurEntier(resultat);
                                                  if (combo.m_bSaisissable) nOptions |= kOptionSaisissable;
                                                  if (combo.m_completion.bCompletionAuto) nOptions |= kOptionCompletion;
                                                  resultat.SetEntier(nOptions);
                                                },
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  // The base class receives the whole value, including
                                                  // the two bits that the combo then copies into its
                                                  // own fields.
                                                  CChampWin32::ProprietesClasse().Ecrit(combo, propriete, valeur);
                                                  const int32_t nOptions = nValeurEntier(valeur);
                                                  // Both fields are replaced on every write. Writing
                                                  // 0x40 turns typing on and completion off, and
                                                  // writing 0 turns both off, so a caller that wants
                                                  // to change one bit must read the options first and
                                                  // write them back whole. The field is set directly
                                                  // here, whereas Editable goes through
                                                  // SetSaisissable.
                                                  combo.m_bSaisissable = (nOptions & kOptionSaisissable) ? 1 : 0;
                                                  combo.m_completion.bCompletionAuto =
                                                      (nOptions & kOptionCompletion) ? 1 : 0;
                                                }},
                                               {Property::DisplayFormat,
                                                [](CChampCombo& combo, Property propriete, CValeur& resultat) {
                                                  // The drop-down has priority even when the combo
                                                  // takes typing; the edit part is asked only when
                                                  // there is no drop-down. HorizontalAlignment relies
                                                  // on this reader to save the format before it makes
                                                  // the window again.
                                                  if (combo.pclGetListe()) return LitListe(combo, propriete, resultat);
                                                  if (CChampSaisie* pclSaisie = pclSaisieSi(combo))
                                                    return pclSaisie->GetProprieteParId(propriete, resultat);
                                                  resultat = CValeur(L"");
                                                },
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  EcritListe(combo, propriete, valeur);
                                                  EcritSaisie(combo, propriete, valeur);
                                                }},
                                               {Property::StoredValue,
                                                [](CChampCombo& combo, Property propriete, CValeur& resultat) {
                                                  CChampListe* pclListe = combo.pclGetListe();
                                                  // Without a drop-down the result stays as the caller
                                                  // passed it; no default is set.
                                                  if (!pclListe) return;
                                                  // -1 means that the combo has no current row. The
                                                  // empty answer is given only if the drop-down has no
                                                  // deferred read waiting; if one is waiting, the
                                                  // drop-down is asked below even though the row is
                                                  // still -1.
                                                  if (combo.m_ligne.nLigneCourante == -1 &&
                                                      !pclListe->bLectureDiffereeEnAttente()) {
                                                    // This is where the EmptyIfNull setting takes
                                                    // effect: the empty text when it is on, otherwise
                                                    // whatever GetValeurVide supplies.
                                                    if (combo.m_bNullSiVide) {
                                                      resultat = CValeur(L"");
                                                    } else {
                                                      combo.GetValeurVide(resultat);
                                                    }
                                                    return;
                                                  }
                                                  // The drop-down answers for its own row, so it is
                                                  // first brought to the combo's. With the combo on
                                                  // row 2 and the drop-down on row 5, row 2 is
                                                  // selected before the read; when they agree, no
                                                  // selection is made. Reading can therefore move the
                                                  // drop-down's row.
                                                  if (pclListe->nGetLigneEnCoursValide() !=
                                                      combo.m_ligne.nLigneCourante)
                                                    pclListe->SelectionneLigne(combo.m_ligne.nLigneCourante);
                                                  pclListe->GetProprieteParId(propriete, resultat);
                                                },
                                                nullptr},
                                               {Property::DropDownText107,
                                                [](CChampCombo& combo, Property propriete, CValeur& resultat) {
                                                  // With a list type of 0 the drop-down is not
                                                  // consulted, even if it exists, and the answer is
                                                  // the empty text.
                                                  if (combo.m_nTypeListe != 0)
                                                    return LitListe(combo, propriete, resultat);
                                                  resultat = CValeur(L"");
                                                },
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  // Same condition as the reader: with a list type of
                                                  // 0 the value is dropped and stored nowhere.
                                                  if (combo.m_nTypeListe != 0) EcritListe(combo, propriete, valeur);
                                                }},
                                               {Property::DropDownText109,
                                                [](CChampCombo& combo, Property propriete, CValeur& resultat) {
                                                  if (combo.m_nTypeListe != 0)
                                                    return LitListe(combo, propriete, resultat);
                                                  // The fallback is the type 1 value 0, not the empty
                                                  // text that DropDownText107 gives under the same
                                                  // condition.
                                                  resultat.SetType1(0);
                                                },
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  if (combo.m_nTypeListe != 0) EcritListe(combo, propriete, valeur);
                                                }},
                                               {Property::CharacterSet, nullptr,
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  // The base class is served first, then the edit part
                                                  // whenever it exists, so an edit part kept by a
                                                  // combo that does not take typing has the same
                                                  // character set as the combo.
                                                  CChampWin32::ProprietesClasse().Ecrit(combo, propriete, valeur);
                                                  if (combo.pclGetSaisie())
                                                    combo.pclGetSaisie()->SetProprieteParId(propriete, valeur);
                                                }},
                                               {Property::Ellipsis,
                                                [](CChampCombo& combo, Property propriete, CValeur& resultat) {
                                                  // Only the drop-down is read, so the writer must
                                                  // keep it supplied for the mode to be read back.
                                                  LitListe(combo, propriete, resultat);
                                                },
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  const int32_t nMode = nValeurEntier(valeur);
                                                  bool bAdmis = false;
                                                  // The mode must equal one entry exactly; this is not
                                                  // a bit test. 0x4000 is accepted, but 0xC000, which
                                                  // combines two accepted modes, matches none and is
                                                  // refused.
                                                  for (int32_t n : kEllipsesAdmises) bAdmis = bAdmis || n == nMode;
                                                  // Refused before any part is touched, so the edit
                                                  // part and the drop-down keep their former mode and
                                                  // no repaint is asked for.
                                                  if (!bAdmis) return ox::PropertyChange::Unchanged;
                                                  EcritSaisie(combo, propriete, valeur);
                                                  EcritListe(combo, propriete, valeur);
                                                  // Comes after both writes, so that the repaint is
                                                  // requested once the new mode is in place.
                                                  RedessineSiFenetre(combo);
                                                  return ox::PropertyChange::Changed;
                                                }},
                                               {Property::Opacity, nullptr,
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  CChampWin32::ProprietesClasse().Ecrit(combo, propriete, valeur);
                                                  if (combo.pclGetSaisie())
                                                    combo.pclGetSaisie()->SetProprieteParId(propriete, valeur);
                                                }},
                                               {Property::RichTextSwitch,
                                                [](CChampCombo& combo, CValeur& resultat) {
                                                  const CChampListe* pclListe = combo.pclGetListe();
                                                  // The null test comes first in the condition, so
                                                  // without a drop-down the answer is 0 and the field
                                                  // is not read.
                                                  resultat.SetType1(pclListe && pclListe->m_bRenduRiche);
                                                },
                                                [](CChampCombo& combo, CValeur& valeur) {
                                                  // The drop-down's field is the only place where this
                                                  // switch is kept: written without a drop-down, it is
                                                  // lost and reads back as 0.
                                                  if (CChampListe* pclListe = combo.pclGetListe())
                                                    pclListe->m_bRenduRiche = bValeurBooleen(valeur) ? 1 : 0;
                                                  RedessineSiFenetre(combo);
                                                }},
                                               {Property::StyleLength,
                                                [](CChampCombo& combo, Property propriete, CValeur& resultat) {
                                                  LitListe(combo, propriete, resultat);
                                                },
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  // The drop-down and any existing edit part get the
                                                  // value before the repaint. The edit part is written
                                                  // even when the combo does not take typing, but the
                                                  // reader asks the drop-down alone.
                                                  EcritListe(combo, propriete, valeur);
                                                  kEcritSaisiePresente(combo, propriete, valeur);
                                                  RedessineSiFenetre(combo);
                                                }},
                                               {Property::CueText, kLitSaisiePresenteOuTexteVide, kEcritSaisiePresente},
                                               {Property::SavedWhenHidden, nullptr,
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  // Reduced to 0 or 1 so that the comparison with the
                                                  // stored flag is exact whatever form the true value
                                                  // takes.
                                                  const int32_t b = bValeurBooleen(valeur) ? 1 : 0;
                                                  // Writing the value already held stops here, which
                                                  // spares the window from being made again for
                                                  // nothing.
                                                  if (b == combo.m_bTextesUtf8) return ox::PropertyChange::Unchanged;
                                                  // The combo, its edit part and its drop-down all get
                                                  // the flag before RecreeFenetre, so the windows are
                                                  // made again with the new value in each of them.
                                                  // Moving that call up would rebuild them with the
                                                  // old one.
                                                  combo.m_bTextesUtf8 = b;
                                                  kEcritSaisiePresente(combo, propriete, valeur);
                                                  if (CChampListe* pclListe = combo.pclGetListe())
                                                    pclListe->m_bTextesUtf8 = b;
                                                  combo.RecreeFenetre();
                                                  return ox::PropertyChange::Changed;
                                                }},
                                               {Property::SelectedText, kLitSaisieOuTexteVide, kEcritSaisiePresente},
                                               {Property::BindingMode,
                                                [](CChampCombo& combo, Property propriete, CValeur& resultat) {
                                                  LitListe(combo, propriete, resultat);
                                                },
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  EcritListe(combo, propriete, valeur);
                                                  // The condition here is bValeurSaisie, not the
                                                  // m_bSaisissable test that BindingValue uses. As
                                                  // there, the row is updated only after the drop-down
                                                  // has the new mode.
                                                  if (!combo.bValeurSaisie()) combo.MajLigneCourante();
                                                }},
                                               {Property::DisplayMask,
                                                [](CChampCombo& combo, CValeur& resultat) {
                                                  resultat = CValeur(combo.m_sMasqueSaisie.pszOuVide());
                                                },
                                                [](CChampCombo& combo, CValeur& valeur) {
                                                  // Declared here and handed to the conversion, so it
                                                  // is still alive while Affecte uses the pointer that
                                                  // the conversion returns.
                                                  CValeur porteur;
                                                  combo.m_sMasqueSaisie.Affecte(pszValeurEnChaine(valeur, porteur));
                                                  // TransmetMasque takes no argument and so can work
                                                  // only from what the combo holds. The field must be
                                                  // set before this call.
                                                  combo.TransmetMasque();
                                                }},
                                               {Property::Editable,
                                                [](CChampCombo& combo, CValeur& resultat) {
                                                  resultat.SetType1(combo.m_bSaisissable != 0);
                                                },
                                                [](CChampCombo& combo, CValeur& valeur) {
                                                  // Goes through SetSaisissable rather than writing
                                                  // m_bSaisissable, so whatever a change of mode
                                                  // involves stays in that one method.
                                                  combo.SetSaisissable(bValeurBooleen(valeur) != 0);
                                                }},
                                               {Property::ZeroIsEmpty,
                                                [](CChampCombo& combo, Property propriete, CValeur& resultat) {
                                                  // The default is set first and the edit part, if
                                                  // there is one, then replaces it. The result is thus
                                                  // defined in both cases.
                                                  resultat.SetType1(0);
                                                  if (CChampSaisie* pclSaisie = combo.pclGetSaisie())
                                                    pclSaisie->GetProprieteParId(propriete, resultat);
                                                },
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  if (CChampSaisie* pclSaisie = combo.pclGetSaisie())
                                                    pclSaisie->SetProprieteParId(propriete, valeur);
                                                }},
                                               {Property::EmptyIfNull, nullptr,
                                                [](CChampCombo& combo, CValeur& valeur) {
                                                  // Kept in the combo alone and passed to neither
                                                  // part. StoredValue uses it when there is no current
                                                  // row.
                                                  combo.m_bNullSiVide = bValeurBooleen(valeur) ? 1 : 0;
                                                }},
                                               // The background the combo answers is its drop-down's; the write
                                               // goes through the common layer's colour operations.
                                               {Property::BackgroundColour,
                                                [](CChampCombo& combo, Property propriete, CValeur& resultat) {
                                                  // The base class's own colour is only the fallback
                                                  // for a combo without a drop-down.
                                                  if (CChampListe* pclListe = combo.pclGetListe())
                                                    return pclListe->GetProprieteParId(propriete, resultat);
                                                  CChampWin32::ProprietesClasse().Lit(combo, propriete, resultat);
                                                },
                                                nullptr},
                                               // The caption is the combo's, then its edit part's whenever it exists.
                                               {Property::Caption, nullptr,
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  CChampWin32::ProprietesClasse().Ecrit(combo, propriete, valeur);
                                                  if (CChampSaisie* pclSaisie = combo.pclGetSaisie())
                                                    pclSaisie->SetProprieteParId(propriete, valeur);
                                                }},
                                               // What the drop-down alone answers: its source, browse and shown items,
                                               // content, sorting and rows.
                                               {Property::Source, kLitListe, kEcritListe},
                                               {Property::BrowseItem, kLitListe, kEcritListe},
                                               {Property::DisplayedItem, kLitListe, kEcritListe},
                                               {Property::StoredItem, kLitListe, kEcritListe},
                                               {Property::MemoryContent, kLitListe, kEcritListe},
                                               {Property::AutomaticFill, kLitListe, kEcritListe},
                                               {Property::Sorted, kLitListe, kEcritListe},
                                               {Property::RowHeight, kLitListe, kEcritListe},
                                               {Property::Integer154, kLitListe, kEcritListe},
                                               {Property::CellList164, kLitListe,
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  // While a row is loading and the drop-down is
                                                  // closing, the new content is not written at all:
                                                  // the parent table is redrawn and the writer stops.
                                                  // Both conditions are needed; either one alone lets
                                                  // the write go through.
                                                  if (combo.bEtatChargementLigne() &&
                                                      combo.m_deroulement.bFermetureEnCours) {
                                                    combo.RedessineTableParente();
                                                    return;
                                                  }
                                                  EcritListe(combo, propriete, valeur);
                                                  // When the combo's value was typed, the content is
                                                  // replaced but neither the combo's current row nor
                                                  // the drop-down's selection is adjusted from here.
                                                  if (combo.bValeurSaisie()) return;
                                                  // Outside a row load, the combo updates its own
                                                  // current row after the change. During a load the
                                                  // combo's row is the reference instead: if it is 3,
                                                  // the drop-down is made to select row 3 in its new
                                                  // content.
                                                  if (!combo.bEtatChargementLigne()) {
                                                    combo.MajLigneCourante();
                                                  } else if (CChampListe* pclListe = combo.pclGetListe()) {
                                                    pclListe->SelectionneLigne(combo.m_ligne.nLigneCourante);
                                                  }
                                                }},
                                               {Property::InitialContent, kLitListe, kEcritListe},
                                               {Property::HorizontalAlignment,
                                                [](CChampCombo& combo, Property propriete, CValeur& resultat) {
                                                  if (!combo.m_bSaisissable)
                                                    return LitListe(combo, propriete, resultat);
                                                  // Set before the edit part is asked, so a combo that
                                                  // takes typing but has no edit part answers 0. The
                                                  // drop-down's alignment is not used as a fallback in
                                                  // that mode.
                                                  resultat.SetEntier(0);
                                                  if (CChampSaisie* pclSaisie = combo.pclGetSaisie())
                                                    pclSaisie->GetProprieteParId(propriete, resultat);
                                                },
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  // The drop-down gets the alignment in both modes.
                                                  // For a combo that does not take typing the work
                                                  // ends there, and no window is made again.
                                                  EcritListe(combo, propriete, valeur);
                                                  if (!combo.m_bSaisissable) return;
                                                  EcritSaisie(combo, propriete, valeur);
                                                  // The edit window takes its alignment from its styles: it is made
                                                  // again, keeping its display format.
                                                  if (!combo.hGetHwnd()) return;
                                                  // The format is read before the window is made again
                                                  // and written back after it. It comes from the
                                                  // drop-down if there is one, and writing it back
                                                  // reaches both the drop-down and the edit part.
                                                  // Reading it after RecreeFenetre would defeat the
                                                  // saving.
                                                  CValeur format;
                                                  combo.GetProprieteParId(Property::DisplayFormat, format);
                                                  combo.RecreeFenetre(true);
                                                  combo.SetProprieteParId(Property::DisplayFormat, format);
                                                }},
                                               {Property::VerticalAlignment, kLitListe,
                                                [](CChampCombo& combo, Property propriete, CValeur& valeur) {
                                                  // Only the drop-down receives the value. The edit
                                                  // part is not sent the property; it is placed again
                                                  // instead, once the drop-down has the new alignment.
                                                  EcritListe(combo, propriete, valeur);
                                                  // Placing the edit part makes sense only when the
                                                  // combo takes typing and has a window. Otherwise the
                                                  // value is simply kept by the drop-down, with no
                                                  // repaint asked for here.
                                                  if (combo.m_bSaisissable && combo.hGetHwnd()) {
                                                    RedessineSiFenetre(combo);
                                                    combo.PlaceChampSaisie();
                                                  }
                                                }},
                                           });
  return table;
}
