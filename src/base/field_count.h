#pragma once
// The number of fields of a plain record, counted by the compiler: how many
// initialisers a braced initialisation of it takes. A std::array field counts
// its elements one by one (each takes an initialiser of its own), so a record
// of 16-bit numbers, 16-bit arrays and texts counts one per number and one per
// text. The duel's compared slot layouts check their runs against it.

#include <array>
#include <cstddef>
#include <type_traits>

namespace morvask::base {

namespace field_count_detail {

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

// Stands for any field's value but a whole std::array, so that an array's
// elements are taken one by one. Only named in unevaluated checks.
struct AnyField {
  template <class T>
    requires(!IsStdArray<T>::value)
  constexpr operator T() const;  // NOLINT: converts to every field type
};

}  // namespace field_count_detail

template <class T, class... Taken>
consteval std::size_t FieldCount() {
  using field_count_detail::AnyField;
  if constexpr (requires { T{Taken{}..., AnyField{}}; })
    return FieldCount<T, Taken..., AnyField>();
  else
    return sizeof...(Taken);
}

}  // namespace morvask::base
