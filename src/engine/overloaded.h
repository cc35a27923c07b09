#pragma once
// Lambdas joined into one visitor for std::visit over the event variants.
namespace Lumora {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace Lumora
