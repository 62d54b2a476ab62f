// The adapters of the language functions, derived from each syntax's type list: `Syntaxe<number, body, result,
// parameters...>()` makes the syntax record, whose adapter reads every parameter as its code says, calls the body
// with the calling object first and hands the result back with the syntax's result code. A family's table is
// then a list of such records beside its bodies (see function_table.h).
//
// A body takes the calling object, then the parameters in the order of the type list. A string result (0x79,
// 0x7E, 0x82) or a typed-value result (0x1F) is an object that the adapter provides and the body fills, passed
// right after the calling object; any other result is the body's return value.
#ifndef FUNCTIONS_FRAME_ADAPTERS_H
#define FUNCTIONS_FRAME_ADAPTERS_H

#include <stdint.h>

#include <utility>

#include <ox220obj/functions.h>
#include <ox220obj/vm_runtime.h>

#include "bridge/component/component_object.h"
#include "core/errors/error.h"
#include "functions/frame/argument_codes.h"
#include "functions/frame/function_numbers.h"

namespace ox::fn {

// The type list of a syntax: the result code, the parameter codes, then a 0 word.
template <uint32_t... Codes>
inline constexpr uint32_t kListeTypes[] = {Codes..., 0};

// Makes the call context the calling object's current one for the adapter's duration.
class ContexteCourant {
 public:
  ContexteCourant(CObjetComposante& appelant, CContexteAppel* pContexte)
      : m_appelant(appelant), m_pPrecedent(appelant.pclSetContexteAppel(pContexte)) {}
  ~ContexteCourant() { m_appelant.pclSetContexteAppel(m_pPrecedent); }
  ContexteCourant(const ContexteCourant&) = delete;
  ContexteCourant& operator=(const ContexteCourant&) = delete;

 private:
  CObjetComposante& m_appelant;
  CContexteAppel* m_pPrecedent;
};

// Hands a result to the VM of the call: (call handle, address of the value, code).
void RemetResultat(const CContexteAppel* pContexte, const void* pValeur, uint32_t nCode);
// An error object thrown by an operation that a body called goes into the calling object's error record.
void RecueilleErreur(CObjetComposante& appelant, const CXError& erreur);

template <Fonction N, auto Corps, uint32_t Resultat, uint32_t... Parametres>
struct Adaptateur {
  static constexpr Range kRange = RangeOf(static_cast<int32_t>(N));

  template <typename... Avant, size_t... I>
  static decltype(auto) Appelle(CObjetComposante& appelant, void** ppArguments, std::index_sequence<I...>,
                                Avant&... avant) {
    return Corps(appelant, avant..., ArgumentCode<Parametres, kRange>::Read(ppArguments[I])...);
  }

  static int32_t OXCDECL Entree(CContexteAppel* pContexte, IObjetComposante* pclAppelant, void** ppArguments) {
    CObjetComposante& appelant = *static_cast<CObjetComposante*>(pclAppelant);
    const ContexteCourant courant(appelant, pContexte);
    constexpr ResultForm kForme = FormOf(Resultat);
    constexpr auto kIndices = std::make_index_sequence<sizeof...(Parametres)>();
    if constexpr (kForme == ResultForm::kNone) {
      try {
        Appelle(appelant, ppArguments, kIndices);
      } catch (const CXError& erreur) {
        RecueilleErreur(appelant, erreur);
      }
    } else if constexpr (kForme == ResultForm::kString) {
      CChaineVM resultat;
      try {
        Appelle(appelant, ppArguments, kIndices, resultat);
      } catch (const CXError& erreur) {
        RecueilleErreur(appelant, erreur);
      }
      RemetResultat(pContexte, resultat.ppVariable(), Resultat);
    } else if constexpr (kForme == ResultForm::kTypedValue) {
      CValeur resultat;
      try {
        Appelle(appelant, ppArguments, kIndices, resultat);
      } catch (const CXError& erreur) {
        RecueilleErreur(appelant, erreur);
      }
      RemetResultat(pContexte, &resultat, Resultat);
    } else {
      using Stockage = std::conditional_t<
          kForme == ResultForm::kWord32, int32_t,
          std::conditional_t<kForme == ResultForm::kWord, OXMOT,
                             std::conditional_t<kForme == ResultForm::kWord64, int64_t,
                                                std::conditional_t<kForme == ResultForm::kReal, double, void*>>>>;
      Stockage resultat{};
      try {
        if constexpr (kForme == ResultForm::kPointer) {
          resultat = (void*)(Appelle(appelant, ppArguments, kIndices));
        } else if constexpr (Resultat == arg::kBoolean) {
          // A boolean reaches the VM as 0 or 1, whatever word the body answered.
          resultat = static_cast<bool>(Appelle(appelant, ppArguments, kIndices)) ? 1 : 0;
        } else {
          resultat = static_cast<Stockage>(Appelle(appelant, ppArguments, kIndices));
        }
      } catch (const CXError& erreur) {
        RecueilleErreur(appelant, erreur);
      }
      RemetResultat(pContexte, &resultat, HandedCode(Resultat));
    }
    return kAdapterDone;
  }
};

// A syntax carried out by a body.
template <Fonction N, auto Corps, uint32_t Resultat, uint32_t... Parametres>
constexpr DescSyntaxe Syntaxe() {
  return {&Adaptateur<N, Corps, Resultat, Parametres...>::Entree, 0, 0, kListeTypes<Resultat, Parametres...>,
          static_cast<uint32_t>(sizeof...(Parametres))};
}
// The same with a variable argument list after the listed parameters (the body reads them).
template <Fonction N, auto Corps, uint32_t Resultat, uint32_t... Parametres>
constexpr DescSyntaxe SyntaxeVariable() {
  DescSyntaxe syntaxe = Syntaxe<N, Corps, Resultat, Parametres...>();
  syntaxe.nParametres |= kVariableArguments;
  return syntaxe;
}

// A syntax whose work this library does not carry out yet: the call fails with "not available" (error 10016 with
// the function's name) and hands the neutral result of its code.
void SignaleNonDisponible(CObjetComposante& appelant);
struct Neutre {
  template <typename T>
  constexpr operator T() const {
    return T{};
  }
};
inline constexpr auto kCorpsNonDisponible = [](CObjetComposante& appelant, auto&&...) {
  SignaleNonDisponible(appelant);
  return Neutre{};
};
// Records the adapter of such a syntax, so that the list of functions can tell it apart.
bool bInscritAdaptateurNonDisponible(OXPFN_Adaptateur pfnAdaptateur);
// Whether the adapter is that of a syntax whose work is not carried out yet.
bool bAdaptateurNonDisponible(OXPFN_Adaptateur pfnAdaptateur);
template <Fonction N, uint32_t Resultat, uint32_t... Parametres>
struct AdaptateurNonDisponible {
  static int32_t OXCDECL Entree(CContexteAppel* pContexte, IObjetComposante* pclAppelant, void** ppArguments) {
    static_cast<void>(kInscrit);
    return Adaptateur<N, kCorpsNonDisponible, Resultat, Parametres...>::Entree(pContexte, pclAppelant, ppArguments);
  }
  static inline const bool kInscrit = bInscritAdaptateurNonDisponible(&Entree);
};
template <Fonction N, uint32_t Resultat, uint32_t... Parametres>
constexpr DescSyntaxe SyntaxeNonDisponible() {
  return {&AdaptateurNonDisponible<N, Resultat, Parametres...>::Entree, 0, 0, kListeTypes<Resultat, Parametres...>,
          static_cast<uint32_t>(sizeof...(Parametres))};
}

// A syntax that the library does not carry out: its record has no adapter.
template <bool Variable, uint32_t Resultat, uint32_t... Parametres>
constexpr DescSyntaxe SansAdaptateur() {
  return {nullptr, 0, 0, kListeTypes<Resultat, Parametres...>,
          static_cast<uint32_t>(sizeof...(Parametres)) | (Variable ? kVariableArguments : 0u)};
}

// The shared adapter that does nothing and hands no result.
int32_t OXCDECL nAdaptateurVide(CContexteAppel*, IObjetComposante*, void**);
template <uint32_t... Parametres>
constexpr DescSyntaxe SyntaxeVide() {
  return {&nAdaptateurVide, 0, 0, kListeTypes<0u, Parametres...>, static_cast<uint32_t>(sizeof...(Parametres))};
}

// Redirection: the VM runs its own function (family, number) with the same arguments.
int32_t nRedirigeAppel(CContexteAppel* pContexte, IObjetComposante* pclAppelant, int32_t nFamille, int32_t nNumero);
template <int32_t Famille, int32_t Numero>
int32_t OXCDECL nAdaptateurRedirige(CContexteAppel* pContexte, IObjetComposante* pclAppelant, void**) {
  return nRedirigeAppel(pContexte, pclAppelant, Famille, Numero);
}
template <int32_t Famille, int32_t Numero, bool Variable, uint32_t Resultat, uint32_t... Parametres>
constexpr DescSyntaxe Redirection() {
  return {&nAdaptateurRedirige<Famille, Numero>, 0, 0, kListeTypes<Resultat, Parametres...>,
          static_cast<uint32_t>(sizeof...(Parametres)) | (Variable ? kVariableArguments : 0u)};
}

}  // namespace ox::fn

#endif  // FUNCTIONS_FRAME_ADAPTERS_H
