// The one way a step refuses: it gives an Outcome, which holds either what
// the step made or why it could not make it. Nothing else says "no" below the
// command line's edge: no bool beside an error string, no optional text that
// means success, no object whose problem is asked for afterwards. Only the
// command line turns a refusal into a message and an exit status.
//
// Outcome is shaped as std::expected (has_value, value, error, operator*) so
// that it gives way to it when the project's language level reaches it.
#pragma once

#include <cstdlib>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace halvarin {

// Why a step could not do its job, in words a person can read. A step whose
// callers must tell refusals apart gives a refusal of its own with a kind
// beside the message (the library's StoreRefusal, the request's
// RequestRefusal); the message is always there.
struct Refusal {
  std::string message;

  bool operator==(const Refusal&) const = default;
};

// A refusal on its way into an Outcome, as std::unexpected is.
template <class E>
struct Refused {
  E why;
};
template <class E>
Refused(E) -> Refused<E>;

// The common case: a refusal that is only its message.
inline Refused<Refusal> Refuse(std::string message) { return {Refusal{std::move(message)}}; }

template <class T, class E = Refusal>
class [[nodiscard]] Outcome {
 public:
  using value_type = T;
  using error_type = E;

  Outcome(const T& value) : held_(std::in_place_index<0>, value) {}
  Outcome(T&& value) : held_(std::in_place_index<0>, std::move(value)) {}
  template <class U>
  requires std::is_constructible_v<E, U&&> Outcome(Refused<U> refused)
      : held_(std::in_place_index<1>, std::move(refused.why)) {}

  bool has_value() const { return held_.index() == 0; }
  explicit operator bool() const { return has_value(); }

  // Asking for the value of a refusal (or the refusal of a value) is a fault
  // in the caller, never a thing a person can cause: the program stops.
  T& value() & { return Held<0>(); }
  const T& value() const& { return Held<0>(); }
  T&& value() && { return std::move(Held<0>()); }
  T& operator*() & { return Held<0>(); }
  const T& operator*() const& { return Held<0>(); }
  T&& operator*() && { return std::move(Held<0>()); }
  T* operator->() { return &Held<0>(); }
  const T* operator->() const { return &Held<0>(); }

  E& error() & { return Held<1>(); }
  const E& error() const& { return Held<1>(); }
  E&& error() && { return std::move(Held<1>()); }

  // Equal to a value when it holds one equal to it, as std::expected is.
  template <class U>
  requires(!std::is_same_v<std::remove_cvref_t<U>, Outcome>) friend bool operator==(
      const Outcome& outcome, const U& value) {
    return outcome.has_value() && *outcome == value;
  }

 private:
  template <std::size_t I>
  auto& Held() {
    if (held_.index() != I) std::abort();
    return std::get<I>(held_);
  }
  template <std::size_t I>
  const auto& Held() const {
    if (held_.index() != I) std::abort();
    return std::get<I>(held_);
  }

  std::variant<T, E> held_;
};

// A step that makes nothing but can refuse: done, or why not.
template <class E>
class [[nodiscard]] Outcome<void, E> {
 public:
  using value_type = void;
  using error_type = E;

  Outcome() = default;
  template <class U>
  requires std::is_constructible_v<E, U&&> Outcome(Refused<U> refused)
      : refused_(true), why_(std::move(refused.why)) {}

  bool has_value() const { return !refused_; }
  explicit operator bool() const { return has_value(); }

  const E& error() const& {
    if (!refused_) std::abort();
    return why_;
  }
  E&& error() && {
    if (!refused_) std::abort();
    return std::move(why_);
  }

 private:
  bool refused_ = false;
  E why_{};
};

// Done: what a step that makes nothing gives when it did its job.
using Check = Outcome<void>;

}  // namespace halvarin
